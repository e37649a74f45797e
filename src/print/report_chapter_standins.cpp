// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "model/print_state.h"
#include "print/report_chapters.h"

namespace print {

void PrintMixedInfiltrationAreaVolumeReport(ReportTarget&) {}
void PrintCombinedFacilityReductionReport(ReportTarget&) {}
void PrintDisasterPreventionPondReport(ReportTarget&) {}
void PrintDurationVolumeTable(ReportTarget&) {}
void PrintProbabilityRainfallCover(ReportTarget&) {}
void PrintAnnualMaxRawTable(ReportTarget&) {}
void PrintAnnualMaxSortedTable(ReportTarget&) {}
void PrintThomasHazenTable(ReportTarget&) {}
void PrintProbabilityRainfallResults(ReportTarget&) {}
void PrintIntensityFormulaComparison(ReportTarget&) {}
void PrintIntensityFormulaTableByReturnPeriod(ReportTarget&) {}
void PrintIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawKimijimaFormulaNumeric(ReportTarget&) {}
void DrawIshiguroFormulaNumeric(ReportTarget&) {}
void DrawShermanFormulaNumeric(ReportTarget&) {}
void DrawTalbotFormulaNumeric(ReportTarget&) {}

}  // namespace print
