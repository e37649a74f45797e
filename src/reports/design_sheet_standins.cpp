// Blocks of the facility sheets not built yet: each prints nothing. Building one deletes it here.
#include "reports/design_sheets.h"
#include "reports/formula_sheets.h"

namespace reports {

void PrintWatershedInfiltrationTable(print::ReportTarget&, vb::Integer&, vb::Integer&, vb::Integer&) {}
void PrintInfiltrationModelTable(print::ReportTarget&, vb::Integer&, vb::Integer&, vb::Integer&) {}
void PrintRainfallConditionSheet(print::ReportTarget&) {}
vb::Integer MieFormulaUsed = 0;
void PrintFacilitySystemDiagram(print::ReportTarget&) {}
void PrintTwoTankPondDrawing(print::ReportTarget&, vb::Integer, vb::Integer, vb::Integer, vb::Integer, vb::Single,
                             vb::Single, vb::Single, vb::Single, vb::Integer, vb::Integer) {}
void PrintOutletFacilityList(print::ReportTarget&) {}
void PrintMieOrificeFormula(print::ReportTarget&) {}
void PrintOutletDischargeFormulas(print::ReportTarget&, vb::Integer) {}

}  // namespace reports
