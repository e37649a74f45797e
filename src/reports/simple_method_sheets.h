#pragma once
// What the calculation sheets of the simple method share: the exponent texts they set first and
// the table of the volume at every calculation pitch that ends them.
#include "print/report_chapters.h"

namespace reports {

// n/m, its byte length and m/n from the record's n and m, each number in its shortest form.
void SetSimpleExponentTexts();
// "tiとViの関係" from the top of a fresh page: blocks side by side, then on new pages; ends its
// last page with the page number.
void PrintDurationVolumeTable(print::ReportTarget& t);

}  // namespace reports
