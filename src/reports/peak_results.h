#pragma once
// The pond blocks of the peak results chapter: the case table of a pond with outlet cases and the
// item list of a pond without. Each prints at the current line and leaves it unchanged; the result
// is the number of lines the block takes below it.
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace reports {

// The inflow shown: under the Kumamoto peak cut the part above the allowable discharge.
double PeakInflowShown(int s, int c);
// A case is listed when all cases are printed, or it is the adopted one.
bool CaseListed(int s, int c, int caseNo);
// 1 when a listed case of the pond counts the void storage of its infiltration facilities.
int PondVoidStorageFlag(int s, int c);
// 1 when a catchment row of the pond has infiltration facilities.
int PondHasCatchmentInfiltration(int s, int c);
// 1 when the case's row takes a second row for marks, times, catchment infiltration or void storage.
bool CaseNeedsSecondRow(int s, int c, int caseNo);

// Bytes of the widest storage line in the trench column of the pond's case table (0 without).
long PeakTrenchColumnBytes(int s, int c);

int PrintPeakCaseTable(print::ReportTarget& t, vb::Single xOffset, int voidFlag);
int PrintPeakItemTable(print::ReportTarget& t, vb::Single xOffset);

}  // namespace reports
