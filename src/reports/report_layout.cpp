/*
 * Plans how a long table is cut into blocks and wraps running notes onto the lines of a page. The
 * plan is left in shared variables, which the caller reads after planning and which a later plan
 * overwrites. Notes advance the shared line counter but do not check for the end of the page.
 */
#include "reports/report_layout.h"

#include <algorithm>
#include <cmath>

#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"

namespace reports {

using namespace model;

vb::Integer TableRowsPerBlock = 0;
vb::Integer TableBlockCount = 0;
vb::Integer TableBlockRemainder = 0;

void PlanTableRowBlocks(const vb::Integer& rowCount) {
  print::ClearPageTable();
  const vb::Integer n = rowCount;
  const bool portrait = PrintOrientation == 1;
  const vb::Integer cap = portrait ? 40 : 25;
  vb::Integer r = TableRowsPerBlock;
  // Short tables take fixed heights: 18 rows give two blocks of 10.
  if (n <= 12) {
    r = 12;
  } else if (n <= 20) {
    r = 10;
  } else if (n <= 30) {
    r = 15;
  } else if (n <= 40) {
    r = 20;
  } else if (n <= 100) {
    // Half the rows in portrait or a third in landscape, rounded up to a multiple of 5 and held to
    // the cap. In portrait 85 rows give 42, then 45, then 40, and so three blocks.
    r = static_cast<vb::Integer>(n / (portrait ? 2 : 3));
    const vb::Integer tens = r / 10 * 10;
    TableBlockRemainder = static_cast<vb::Integer>(r - tens);
    if (TableBlockRemainder >= 1 && TableBlockRemainder <= 5) r = static_cast<vb::Integer>(tens + 5);
    if (TableBlockRemainder >= 6) r = static_cast<vb::Integer>(tens + 10);
    r = std::min(r, cap);
  } else if (r <= 0) {
    // A long routing table with no earlier plan: the widest block that fits a page.
    r = cap;
  }
  TableRowsPerBlock = r;
  // Adding 0.99 rounds a part block up, while an exact fit stays: 40 / 20 gives 2.
  TableBlockCount = static_cast<vb::Integer>(std::floor(static_cast<double>(n) / r + 0.99));
}

void PrintIndentedWrappedNote(const vb::String& text, vb::Integer firstIndent, vb::Integer nextIndent) {
  const vb::Long w =
      PrintCharsPerLine - static_cast<vb::Long>(std::floor(firstIndent * 2 / 4.0 * PrintFontScale));
  // Width in full-width characters, two bytes each. A width of 90 on lines of 40 gives three
  // lines.
  const double width = vb::AnsiByteLength(text) / 2.0;
  auto printLine = [](const vb::String& line) {
    PrintCurrentLine += 1;
    PrintText = line;
    print::PrintTextAt(PrintLeftX, static_cast<vb::Single>(PrintTopY + PrintCurrentLine * 5), 0, PrintText, 0, 4, 0);
  };
  if (width <= w) {
    printLine(vb::Space(firstIndent) + text);
    return;
  }
  // Longer notes than three lines go on in lines of the same width; the last takes the rest.
  const vb::Long lines = std::max<vb::Long>(2, static_cast<vb::Long>(std::floor(width / w + 0.99)));
  printLine(vb::Space(firstIndent) + vb::Mid(text, 1, w));
  for (vb::Long k = 2; k < lines; ++k) printLine(vb::Space(nextIndent) + vb::Mid(text, (k - 1) * w + 1, w));
  printLine(vb::Space(nextIndent) + vb::Mid(text, (lines - 1) * w + 1));
}

}  // namespace reports
