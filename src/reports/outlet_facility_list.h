#pragma once
// The outlet facility list of the conditions chapter: its row builders and the facility sheets
// that follow it.
#include "platform/runtime/vb_types.h"
#include "print/report_chapters.h"

namespace reports {

// The cells of facility `facility` in case `caseNo` from column 4 on, starting at `row`; returns
// the last row used. Sets MieFormulaUsed when an orifice with a coefficient rule is listed.
vb::Integer BuildOutletFacilityRows(vb::Integer& caseNo, vb::Integer& facility, vb::Integer& row);
// The same for facility row `facility` of the inflow tank of a two-tank pond (11: the overflow weir).
vb::Integer BuildTwoTankOutletRows(vb::Integer& caseNo, vb::Integer& facility, vb::Integer& row);
// The sheets of the current pond's facilities (tank 1) or of its inflow tank's (tank 2).
void PrintOutletFacilitySheets(print::ReportTarget& t, vb::Integer tank);

}  // namespace reports
