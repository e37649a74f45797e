// Chapters not built yet: each prints nothing. Building a chapter deletes its entry here.
#include "model/print_state.h"
#include "print/report_chapters.h"

namespace print {

void PrintMixedInfiltrationAreaVolumeReport(ReportTarget&) {}

}  // namespace print
