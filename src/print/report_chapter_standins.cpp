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
void PrintIntensityFormulaComparison(ReportTarget&) {}

}  // namespace print
