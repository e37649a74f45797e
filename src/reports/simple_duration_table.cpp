// The volume at every calculation pitch of the simple method, as blocks of the page table that
// fill the page from left to right and go on on new pages.
#include <cmath>

#include "model/number_format.h"
#include "model/print_state.h"
#include "model/simple_method_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/report_common.h"
#include "reports/simple_method_sheets.h"

namespace reports {

using namespace model;

namespace {

void SetCell(long row, long col, const vb::String& text) {
  if (PrintTableCells.Contains(row, col)) PrintTableCells(row, col) = text;
}

// Has to run again after each ClearPageTable, so that every block carries its own headings.
void WriteHeadings() {
  SetCell(1, 1, " No  ");
  SetCell(1, 2, "    時間ti   ");
  SetCell(1, 3, " 容量Ｖｉ ");
  SetCell(2, 1, "");
  SetCell(2, 2, "(" + SimpleDurationUnitText + ")");
  SetCell(2, 3, "(m3)");
}

}  // namespace

// The second text is the first with its two numbers swapped. Only the first has its byte length
// stored, so the length must be renewed whenever that text changes.
void SetSimpleExponentTexts() {
  SimpleExponentText = vb::NumText(SimpleExponentN) + "/" + vb::NumText(SimpleExponentM);
  SimpleExponentTextBytes = static_cast<vb::Integer>(vb::AnsiByteLength(SimpleExponentText));
  SimpleInverseExponentText = vb::NumText(SimpleExponentM) + "/" + vb::NumText(SimpleExponentN);
}

void PrintDurationVolumeTable(print::ReportTarget& t) {
  DrawTargetScope scope(t);
  PrintCurrentLine = 0;
  PrintText = "  tiとViの関係";
  PrintCurrentLine += 1;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
  print::ClearPageTable();
  PrintTableFontSize = 4.0f;
  WriteHeadings();

  int block = 0, across = 1, rows = 0;
  const auto printBlock = [&] {
    ++block;
    const vb::Single pitch = PrintTableRight - PrintTableLeft + 10;
    // The pitch comes from the edges of the table drawn last, so the number of blocks across is
    // worked out at the second block. The first is placed with a factor of 0 and needs no pitch.
    if (block == 2) {
      // The 0.1 admits a block that falls short by up to a tenth of the pitch: a width of 175 at
      // pitch 60 gives 3.02, so three blocks.
      across = static_cast<int>(std::floor(PrintTableAreaWidth / pitch + 0.1));
      if (across < 1) across = 1;
    }
    print::SetPageTableRows(2, rows);
    // The page is ended only when a further block needs room, so a full last page is not followed
    // by an empty one.
    if (block > across) {
      block = 1;
      EndPage(t);
      PrintCurrentLine = 0;
    }
    vb::Single left = PrintLeftX + static_cast<vb::Single>(vb::Round(pitch * (block - 1) + 6));
    vb::Single size = PrintTableFontSize, rule = 0;
    vb::Integer pitchFlag = 0;
    print::PrintPageTable(left, size, rule, pitchFlag);
    rows = 0;
    // Once a page row is full the next block starts a page and may use its whole height.
    if (block > 1 && block % across == 0) PrintCurrentLine = 0;
    print::ClearPageTable();
    WriteHeadings();
  };

  const long last = SimplePitchRows;
  for (long i = 1; i <= last; ++i) {
    // Tested before the row is added: with 50 lines per page and the current line at 1, a block is
    // printed once it holds 45 rows.
    if (rows + PrintCurrentLine + 4 >= PrintLinesPerPage) printBlock();
    const vb::Double ti = static_cast<vb::Double>(SimplePitchMinutes) / SimpleTiUnitFactor * i;
    const vb::Double vi = Get(SimplePitchVolumes, i);
    if (vi != 0) {
      const long row = rows + 3;
      SetCell(row, 1, FormatNumberPadded(i, "###0 "));
      SetCell(row, 2, FormatNumberPadded(ti, "####0.00000"));
      SetCell(row, 3, FormatNumberPadded(std::floor(vi), "####,##0"));
    }
    // Counted even when the volume is 0, so such a pitch leaves a blank row and the later ones
    // keep their places.
    ++rows;
  }
  // Prints the last, partly filled block.
  if (rows > 0) printBlock();
  vb::Integer mode = 1;
  print::PrintPageNumber(mode);
}

}  // namespace reports
