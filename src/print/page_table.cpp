/*
 * Prints ruled tables from the shared cell grid, page numbers at the foot, and notes at the
 * current line. PrintPageTable works in passes, one for each upper heading row and a last one for
 * the block starting at row 1; a pass measures its columns, places the texts and then draws the
 * rules. Widths of upper headings are derived from row 1, so row 1 must be filled before printing.
 * FitCellToHeading applies the same width rule to a body cell beforehand. Tables and notes share
 * PrintCurrentLine, which PrintPageTable does not move past the body rows.
 */
#include "print/page_table.h"

#include <algorithm>
#include <array>

#include "model/model_state.h"
#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace print {

using namespace model;

namespace {

constexpr int kColumns = 20;

// A cell of the table; rows outside the dimensioned grid read as empty.
const vb::String& Cell(long row, long col) {
  static const vb::String kNone;
  return PrintTableCells.Contains(row, col) ? PrintTableCells(row, col) : kNone;
}

int RoundMm(vb::Double mm) { return static_cast<int>(vb::Round(mm)); }

vb::Single HeadingWidth(const vb::String& t, vb::Single size) {
  vb::Long bytes = vb::AnsiByteLength(t);
  // A heading with "**" counts one byte less: 10 bytes at size 4 and scale 1 give 18 mm, not 20.
  // PageTableTextWidth makes no such deduction, so at that size the heading measures wider than
  // its own column and is printed by the shrinking branch.
  if (t.find("**") != vb::String::npos) --bytes;
  return static_cast<vb::Single>(bytes * 2 * size / 4 * PrintFontScale);
}

vb::Single BaseHeadingWidth(long col, vb::Single size) { return HeadingWidth(Cell(1, col), size); }

int UsedColumns(long row) {
  // Scanning from the right makes empty cells between filled ones count as columns, with their own
  // width and rules.
  for (int c = kColumns; c >= 1; --c) {
    if (!Cell(row, c).empty()) return c;
  }
  return 0;
}

int HeadSpan(long row, int cell) {
  if (cell < 1 || cell > 14) return 0;
  const vb::Single span = PrintTableHeadSpans(row, cell);
  return span > 0 ? static_cast<int>(vb::Round(span)) : 0;
}

vb::Single FittedSize() {
  vb::Long total = 0;
  for (int c = 1; c <= kColumns; ++c) total += vb::AnsiByteLength(Cell(1, c));
  // Takes the largest size at which row 1 fits the line. With 40 characters per line, scale 1 and
  // 90 bytes, 320 / 3.6 = 88.9 is too little and 320 / 3.55 = 90.1 is enough, so the size is 3.55.
  // The tolerance in the loop test lets 1.0 be tried despite rounding in the repeated subtraction.
  for (vb::Single s = 4.0f; s >= 1.0f - 1e-4f; s -= 0.05f) {
    if (PrintCharsPerLine * 2.0f * 4 / s / PrintFontScale > total) return s;
  }
  return 1.0f;
}

}  // namespace

vb::Single PageTableTextWidth(const vb::String& text, vb::Single size) {
  return static_cast<vb::Single>(vb::AnsiByteLength(text) * 2 * size / 4 * PrintFontScale);
}

vb::String FitCellToHeading(const vb::String& cell, const vb::String& heading, vb::Single size) {
  // PrintPageTable leaves a text unshrunk up to 1 mm less than the column width. Two blanks and
  // "12" under a 4-byte heading at size 4 and scale 1 measure 8 mm against 7, so one blank goes
  // and 6 mm remain. Only blanks are removed, and the last character stays.
  const double room = RoundMm(HeadingWidth(heading, size)) - 1;
  std::size_t from = 0, to = cell.size();
  const auto wide = [&] { return PageTableTextWidth(cell.substr(from, to - from), size) > room; };
  while (from + 1 < to && cell[from] == ' ' && wide()) ++from;
  while (to > from + 1 && cell[to - 1] == ' ' && wide()) --to;
  return cell.substr(from, to - from);
}

void PrintPageTable(vb::Single& left, vb::Single& size, vb::Single& columnRule, vb::Integer& pitchFlag) {
  std::array<int, 36> widths{};
  // The fitted size goes back through the reference, so a variable reused for the next table is no
  // longer 0 and is not fitted again.
  if (size == 0) size = FittedSize();
  int mode = !Cell(0, 1).empty() || !Cell(0, 2).empty() ? 1 : 0;
  // Text in row -1 selects three passes even when row 0 is empty; the empty row draws nothing but
  // still takes its line.
  if (!Cell(-1, 1).empty() || !Cell(-1, 2).empty()) mode = 2;
  const int rule = static_cast<int>(vb::Round(columnRule));
  // groupRows has slots for groups 1 to 30, hence the upper bound.
  const int groups = std::clamp<int>(PrintTableRowGroups, 0, 30);
  bool singleSpans = false;

  double right = left, top = PrintTopY + PrintCurrentLine * 5, bottom = top;
  for (int pass = 0; pass <= mode; ++pass) {
    const long r = pass - mode + 1;  // -1, 0, then 1
    if (pass > 0) PrintCurrentLine += 1;
    const int used = UsedColumns(r);

    int rows = 1, passGroups = 1;
    std::array<int, 31> groupRows{};
    if (r == 1) {
      rows = 0;
      passGroups = groups;
      for (int g = 1; g <= groups; ++g) rows += groupRows[g] = std::max<int>(PrintTableGroupRows(g), 0);
    } else {
      groupRows[1] = 1;
    }
    if (mode == 1 && pass == 0) {
      // When each row 0 heading stands over exactly one column, its own box is left out and the
      // row 1 pass draws one box around both, with no rule between them.
      singleSpans = true;
      for (int c = 1; c <= used; ++c) singleSpans = singleSpans && HeadSpan(0, c) == 1;
    }

    widths.fill(0);
    for (int c = 1; c <= used; ++c) {
      if (r == 1) {
        if (rule == 1) widths[c] = RoundMm(c <= 2 ? PageTableTextWidth(Cell(1, c), size) : 20 * size / 2 * PrintFontScale);
        else widths[c] = RoundMm(BaseHeadingWidth(c, size));
      } else {
        int end = 0;
        // Spans are cumulative: spans of 2 and 3 put cell 1 over columns 1-2 and cell 2 over
        // columns 3-5. Rounding after each addition follows the row 1 widths, which are rounded
        // singly: three columns of 10.4 mm give 30 both ways, where one final rounding would give
        // 31.
        for (int k = 1; k <= c; ++k) end += HeadSpan(r, k);
        const int start = end - HeadSpan(r, c) + 1;
        for (int k = std::max(start, 1); k <= std::min(end, kColumns); ++k) {
          widths[c] = RoundMm(widths[c] + BaseHeadingWidth(k, size));
        }
      }
    }

    const vb::Single pitch = pitchFlag == 1 ? (CalcGroupKind == 1 ? size + 0.5f : size * 1.25f) : 5.0f;
    // With CalcGroupKind 1 the top counts in 5 mm lines whatever the pitch; otherwise the pitch
    // also decides where the current line lies.
    top = CalcGroupKind == 1 ? PrintTopY + PrintCurrentLine * 5 : PrintTopY + PrintCurrentLine * pitch;
    right = left;
    for (int c = 1; c <= used; ++c) right += widths[c];
    bottom = top + rows * pitch;
    if (used == 0) {
      bottom = top;
      continue;
    }

    for (int k = 1; k <= rows; ++k) {
      const long row = r == 1 ? k : r;
      double x = left;
      for (int c = 1; c <= used; ++c) {
        const vb::String& cell = Cell(row, c);
        // Set afresh for each cell before its text is printed, and cleared after the pass so that
        // the last cell's mark does not carry over to later text.
        PrintUnderlineNext = cell.starts_with("%U") ? 1 : 0;
        const vb::String underlined = PrintUnderlineNext == 1 ? cell.substr(2) : vb::String();
        const vb::String& text = PrintUnderlineNext == 1 ? underlined : cell;
        // The underline mark takes no room: the text is centred by what is printed.
        const double w = PageTableTextWidth(text, size);
        const vb::Long colour = text.find("Over") != vb::String::npos ? CurveColours(7) : CurveColours(6);
        const vb::Single y = static_cast<vb::Single>(top + k * pitch);
        const int inner = std::max(widths[c] - 1, 1);
        if (w > widths[c]) {
          // A text wider than its cell starts 0.5 mm in and shrinks to end 0.5 mm before the rule.
          PrintRichTextAt(static_cast<vb::Single>(x + 0.5), y, inner, text, 0, size, colour);
        } else if (w > widths[c] - 1) {
          // One about as wide as its cell (a heading the cell is measured by) is centred as printed
          // between 0.5 mm from either rule and shrinks to fit there: printed characters may run
          // wider than the width rule counts them.
          PrintRichTextAt(static_cast<vb::Single>(x + 0.5), y, inner, text, 9, size, colour);
        } else {
          PrintRichTextAt(static_cast<vb::Single>(x + (widths[c] - w) / 2), y, widths[c], text, 0, size, colour);
        }
        if (rule == 2 && k == 2) {
          // Only the row 1 block has a second row. The pad repeats the offset of a centred or
          // overwide text, so the bar moves with the text it belongs to.
          const vb::Single barY = static_cast<vb::Single>(top + 10);
          const double pad = w > widths[c] ? 0.5 : (widths[c] - w) / 2;
          if (c == 3) PrintUnderlineSegment(static_cast<vb::Single>(x + pad + 4.5), barY, 13.3f);
          if (c == 6) PrintUnderlineSegment(static_cast<vb::Single>(x + pad + 4), barY, 7.0f);
          if (c == 7) PrintUnderlineSegment(static_cast<vb::Single>(x + pad + 5), barY, 7.0f);
        }
        x += widths[c];
      }
    }

    const vb::Single pen = PrintPenWidth;
    // Rules lie 0.5 mm below the computed row edges; PrintTableBottom includes the same shift.
    auto line = [pen](double x1, double y1, double x2, double y2) {
      PrintLine(static_cast<vb::Single>(x1), static_cast<vb::Single>(y1 + 0.5), static_cast<vb::Single>(x2),
                static_cast<vb::Single>(y2 + 0.5), pen, 0, 0);
    };
    auto box = [pen](double x1, double y1, double x2, double y2) {
      PrintRectangleOutline(static_cast<vb::Single>(x1), static_cast<vb::Single>(y1 + 0.5), static_cast<vb::Single>(x2),
                            static_cast<vb::Single>(y2 + 0.5), pen, 0, 0);
    };
    if (mode == 2 && r == 1) {
      // Under two upper heading rows the top rule starts after column 1, leaving that column open
      // towards the row above.
      line(left + widths[1], top, right, top);
      line(right, top, right, bottom);
      line(right, bottom, left, bottom);
      line(left, bottom, left, top);
    } else if (mode == 1 && singleSpans) {
      if (r == 1) box(left, top - pitch, right, bottom);
    } else {
      box(left, top, right, bottom);
    }
    double x = left;
    for (int c = 1; c < used; ++c) {
      x += widths[c];
      line(x, top, x, bottom);
    }
    // Horizontal rules separate groups, not rows: groups of 2 and 8 rows at a 5 mm pitch get a
    // single inner rule, 10 mm below the top.
    int below = 0;
    for (int g = 1; g < passGroups; ++g) {
      below += groupRows[g];
      line(left, top + below * pitch, right, top + below * pitch);
    }
    PrintUnderlineNext = 0;
  }
  PrintTableLeft = left;
  PrintTableRight = static_cast<vb::Single>(right);
  PrintTableBottom = static_cast<vb::Single>(bottom + 0.5);
}

void SetPageTableRows(vb::Integer headingRows, vb::Integer bodyRows) {
  PrintTableRowGroups = 2;
  PrintTableGroupRows(1) = headingRows;
  PrintTableGroupRows(2) = bodyRows;
}

void ClearPageTable() {
  PrintTableCells.Clear();
  PrintTableHeadSpans.Clear();
}

void PrintPageNumber(vb::Integer& mode) {
  PrintUnderlineNext = 0;
  if (mode == 3) {
    if (PrintPendingChapter > 0 && PrintPendingChapter <= 10) {
      // The page in progress is counted only when it ends, hence the + 1. With the counter at 4, a
      // chapter starting here is recorded on page 5, the same number mode 1 records after its
      // increment. Clearing the pending chapter prevents a second record.
      PrintChapterStartPages(PrintPendingChapter) = static_cast<vb::Integer>(vb::Round(PrintPageCounter + 1));
      PrintPendingChapter = 0;
    }
    return;
  }
  if (mode != 1) return;
  PrintPageCounter += 1;
  if (PrintPendingChapter > 0 && PrintPendingChapter <= 10) {
    PrintChapterStartPages(PrintPendingChapter) = static_cast<vb::Integer>(vb::Round(PrintPageCounter));
    PrintPendingChapter = 0;
  }
  // Counting and chapter records come first, so they go on even when no number is printed.
  if (PrintPageNumbers != 1) return;
  if (PrintStartNumber <= 1 && PrintFirstNumberedPage <= 1 && PageNumberStyle <= 1 && PageNumberPosition <= 1) return;
  vb::String text;
  // PrintStartNumber only delays the first printed number and does not enter its value. With start
  // 1 and first numbered page 3, page 3 prints 1 and page 5 prints 3; earlier pages get an empty
  // text.
  if (PrintPageCounter - PrintStartNumber + 1 >= PrintFirstNumberedPage) {
    const vb::Double n = PrintPageCounter - PrintFirstNumberedPage + 1;
    switch (PageNumberStyle) {
      case 2: text = "-" + vb::Format(n, "##0") + "-"; break;
      case 3: text = "(" + vb::Format(n, "##0") + ")"; break;
      default: text = FormatNumberPadded(n, "##0"); break;
    }
  }
  vb::Single x = PrintRightX - 10;
  if (PageNumberPosition == 2) x = PrintLeftX + (PrintRightX - PrintLeftX) / 2 - 7;
  else if (PageNumberPosition == 3) x = PrintLeftX;
  PrintTextAt(x, PrintBottomY, 0, text, 0, 4, 0);
}

void PrintWrappedNote(vb::String& text, vb::Single& indent) {
  const vb::Single limit = static_cast<vb::Single>(PrintCharsPerLine + 2);
  auto y = [] { return static_cast<vb::Single>(PrintTopY + PrintCurrentLine * 5); };
  if (vb::AnsiByteLength(text) / 2.0 <= limit) {
    PrintTextAt(PrintLeftX, y(), 0, text, 0, 4, 0);
    return;
  }
  vb::String first;
  for (vb::Long n = 1; n <= 80; ++n) {
    // Length is measured in code-page bytes but cut in characters. With 40 characters per line the
    // limit is 42, so a text of 50 two-byte characters breaks after 42 and the other 8 go on the
    // next line. No character is dropped at the break.
    if (vb::AnsiByteLength(vb::Left(text, n)) / 2.0 > limit) {
      first = vb::Left(text, n - 1);
      break;
    }
  }
  PrintTextAt(PrintLeftX, y(), 0, first, 0, 4, 0);
  PrintCurrentLine += 1;
  PrintTextAt(PrintLeftX + 2 * indent, y(), 0, vb::Mid(text, vb::Len(first) + 1), 0, 4, 0);
}

}  // namespace print
