#pragma once
// The catchment of a pond under the modified RRL method as the conditions chapter prints it: its
// blocks with their parts and losses, the isochrone bands and the storage–runoff table.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// The area a pond's own runoff comes from (ha): under the modified RRL method the total of its
// counted blocks (the RRL screen leaves the catchment table's totals at zero), else the catchment's.
double PondRunoffArea(int s, int c);

// The blocks, the bands and the storage–runoff conditions of the current pond, from the current
// line; the line is left below the last table.
void PrintRrlCatchmentTables(print::ReportTarget& t);

// The lines under "④流入公式" of the modified RRL method, indented by `indent`.
void PrintRrlInflowFormula(const vb::String& indent);

}  // namespace reports
