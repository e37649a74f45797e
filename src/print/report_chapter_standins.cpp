// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "model/print_state.h"
#include "print/report_chapters.h"

namespace print {

void PrintSimpleMethodCoverPage(ReportTarget&) {}
void PrintSimpleMethodPondVolumeReport(ReportTarget&) {}
void PrintInfiltrationPondVolumeReport(ReportTarget&) {}
void PrintMixedInfiltrationAreaVolumeReport(ReportTarget&) {}
void PrintCombinedFacilityReductionReport(ReportTarget&) {}
void PrintDisasterPreventionPondReport(ReportTarget&) {}
void PrintProbabilityRainfallCover(ReportTarget&) {}
void PrintAnnualMaxRawTable(ReportTarget&) {}
void PrintAnnualMaxSortedTable(ReportTarget&) {}
void PrintThomasHazenTable(ReportTarget&) {}
void PrintProbabilityRainfallResults(ReportTarget&) {}
void PrintIntensityFormulaComparison(ReportTarget&) {}
void PrintIntensityFormulaTableByReturnPeriod(ReportTarget&) {}
void PrintIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawExceedanceProbabilityChart(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawKimijimaFormulaSymbolic(ReportTarget&) {}
void DrawIshiguroFormulaSymbolic(ReportTarget&) {}
void DrawShermanFormulaSymbolic(ReportTarget&) {}
void DrawTalbotFormulaSymbolic(ReportTarget&) {}
void DrawKimijimaFormulaNumeric(ReportTarget&) {}
void DrawIshiguroFormulaNumeric(ReportTarget&) {}
void DrawShermanFormulaNumeric(ReportTarget&) {}
void DrawTalbotFormulaNumeric(ReportTarget&) {}

}  // namespace print
