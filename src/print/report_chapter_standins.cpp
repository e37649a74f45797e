// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "model/print_state.h"
#include "print/report_chapters.h"

namespace print {

void PrintExceedanceProbabilityChart(ReportTarget&) {}
void PrintIntensityFormulaTableByReturnPeriod(ReportTarget&) {}
void PrintIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawExceedanceProbabilityChart(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}
void DrawIntensityDurationCurves(ReportTarget&, ReportCaption&, ReportCaption&, ReportCaption&) {}

}  // namespace print
