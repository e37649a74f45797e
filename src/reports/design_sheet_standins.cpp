// Blocks of the facility sheets not built yet: each prints nothing. Building one deletes it here.
#include "reports/design_sheets.h"

namespace reports {

void PrintWatershedInfiltrationTable(print::ReportTarget&, vb::Integer&, vb::Integer&, vb::Integer&) {}
void PrintInfiltrationModelTable(print::ReportTarget&, vb::Integer&, vb::Integer&, vb::Integer&) {}
void PrintRainfallConditionSheet(print::ReportTarget&) {}
void PrintInflowFormula(print::ReportTarget&, vb::Single) {}
void PrintChannelInflowDataSection(print::ReportTarget&) {}
void PrintConditionsFacilitySections(print::ReportTarget&, vb::Integer) {}

}  // namespace reports
