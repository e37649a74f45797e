// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "model/print_state.h"
#include "print/report_chapters.h"

namespace print {

void PrintSimpleMethodCoverPage(ReportTarget&) {}
void PrintSimpleMethodPondVolumeReport(ReportTarget&) {}
void PrintInfiltrationPondVolumeReport(ReportTarget&) {}
void PrintCombinedFacilityReductionReport(ReportTarget&) {}
void PrintDisasterPreventionPondReport(ReportTarget&) {}
void PrintDurationVolumeTable(ReportTarget&) {}
void PrintExceedanceProbabilityChart(ReportTarget&) {}
void PrintIntensityFormulaTableByReturnPeriod(ReportTarget&) {}
void PrintIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}

}  // namespace print
