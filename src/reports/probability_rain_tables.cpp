// The probability-rainfall report's cover and its three data tables: the annual maxima as entered,
// sorted by size, and the Thomas and Hazen plotting positions. They print the last computation.
#include <algorithm>
#include <cmath>

#include "model/file_names.h"
#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"
#include "reports/design_sheets.h"
#include "reports/probability_rain_report.h"
#include "calc/probability_rainfall.h"

namespace reports {

using namespace model;

// Prints the cover and the data tables of the probability-rainfall report, and holds the helpers
// for headings, page ends and block placement that its parts share. Tables are filled row by row
// into the shared cell buffer, drawn as blocks when the page is full or the data end, and placed
// beside one another as far as the width allows. The width of the last drawn table decides where
// the next block goes, so a block must be drawn before its neighbours can be measured or placed. A
// part closes with its page number, and a new page follows unless it is the last part of the
// report.
void EndProbabilityRainPart(print::ReportTarget& t, int part) {
  vb::Integer mode = 1;
  print::PrintPageNumber(mode);
  if (PrintLastPartNo == part) return;
  t.NewPage();
  PrintCurrentLine = 0;
}

void PrintProbabilityRainSectionHeading(const vb::String& title) {
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                     FormatNumberPadded(static_cast<vb::Double>(PrintSectionNumber), "0") + "." + title, 0, 4, 0);
  PrintCurrentLine = 1;
}

// Call it only after a block has been drawn, since it measures that block. An area of 180 mm and a
// table of 48 mm give 180 / 58 + 0.1 = 3.2, so 3 blocks; a table wider than the area still gives
// 1.
vb::Integer ProbabilityRainBlocksAcross() {
  const vb::Single w = PrintTableRight - PrintTableLeft + 10;
  return std::max<vb::Integer>(1, static_cast<vb::Integer>(std::floor(PrintTableAreaWidth / w + 0.1)));
}

// Width is counted in ANSI bytes, as the fixed-pitch columns are: a date of 4 bytes in a field of
// 10 gets 6 blanks in front.
vb::String RightAligned(const vb::String& text, long width) {
  const long pad = width - vb::AnsiByteLength(text);
  // A text longer than its field is printed whole.
  return pad > 0 ? vb::Space(pad) + text : text;
}

}  // namespace reports

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;

namespace {

const calc::ProbRainResult& Result() { return calc::RainProbLastResult; }
// The entered counts are clamped to the array sizes, so loops up to these values stay inside the
// stored data.
int Durations() { return std::clamp<int>(RainProbDurationCount, 0, static_cast<int>(kRainProbDurations)); }
int Years() { return std::clamp<int>(RainProbYearCount, 0, static_cast<int>(kRainProbYears)); }

// Cells outside the table's bounds are skipped without notice.
void Cell(int row, int col, const vb::String& text) {
  if (PrintTableCells.Contains(row, col)) PrintTableCells(row, col) = text;
}

// The heading row count must match the rows the caller filled: the annual maxima use two below row
// 0, while the Thomas and Hazen table sets its own single row.
void DrawBlock(vb::Single x, vb::Single size, int bodyRows, int headingRows) {
  print::SetPageTableRows(static_cast<vb::Integer>(headingRows), bodyRows);
  vb::Single rule = 0;
  vb::Integer pitch = 1;
  PrintPageTable(x, size, rule, pitch);
}

// The parts' cover entries (2-9).
const char* const kCoverEntries[] = {"",
                                     "",
                                     "年最大雨量の生データ一覧表",
                                     "年最大雨量のソートデータ一覧表",
                                     "ﾄｰﾏｽ､ﾍｲｽﾞﾝの超過確率表",
                                     "確率雨量計算結果一覧表",
                                     "超過確率図",
                                     "確率雨量と降雨強度式の値比較表",
                                     "確率ごとの降雨強度式一覧表",
                                     "確率ごとの降雨強度式グラフ"};

// The x of the next block beside the last one (as wide, 10 mm apart); a block that no longer fits
// across starts a new page. The number across is measured on the first block.
vb::Single NextBlockX(ReportTarget& t, int& blocks) {
  // The caller starts with blocks at 0 and the number across at 1, and draws each block before
  // asking for the next; the count is passed by reference because a page change sets it back to 1.
  ++blocks;
  if (blocks == 2) reports::PrintTableBlocksAcross = reports::ProbabilityRainBlocksAcross();
  if (blocks > reports::PrintTableBlocksAcross) {
    blocks = 1;
    reports::EndPage(t);
    PrintCurrentLine = 0;
  }
  // For the first block the width is multiplied by 0, so it starts at 30 whatever was drawn
  // before. With a table 50 mm wide the third block starts at 60 * 2 + 30 = 150.
  return (PrintTableRight - PrintTableLeft + 10) * static_cast<vb::Single>(blocks - 1) + 30;
}

bool PartOn(int part) { return Get(RainProbPrintParts, part) == 1; }

}  // namespace

// Lays out the cover at fixed line positions: title, input data, list of printed parts, office
// name, optional date and a frame. The line numbers passed to y are the cover's own and do not
// follow the shared line counter.
void PrintProbabilityRainfallCover(ReportTarget& t) {
  if (!PartOn(1)) return;
  PrintPendingChapter = 1;
  PrintCurrentLine = 0;
  const bool portrait = PrintOrientation == 1;
  // Landscape moves the block to the right and up, portrait moves it to the left.
  const vb::Single dx = portrait ? -20.0f : 20.0f, dy = portrait ? 0.0f : 30.0f;

  // The title mentions intensity formulas only from two durations on, the same condition under
  // which parts 7 to 9 are listed below.
  const vb::String title = Durations() >= 2 ? "確率雨量・降雨強度式の計算" : "確率雨量の計算";
  // Text takes 2 mm per byte at a height of 4, scaled here to 6.5: 26 bytes come to 84.5 mm before
  // the font scale.
  const vb::Single w = static_cast<vb::Single>(vb::AnsiByteLength(title)) * 2 * 6.5f / 4 * PrintFontScale;
  // A title wider than the area starts at the left edge instead of getting a negative indent.
  const vb::Single indent = PrintTableAreaWidth - w >= 0 ? std::nearbyint((PrintTableAreaWidth - w) / 2) : 0.0f;
  PrintTextAt(PrintLeftX + indent, PrintTopY + 25 - dy, 0, title, 0, 6.5f, 0);
  PrintCurrentLine += 3;

  const vb::Single x0 = PrintLeftX + 25 + dx;
  const auto y = [&](int line) { return PrintTopY + 35 - dy + 5 * static_cast<vb::Single>(line); };
  const auto valueX = [&](const vb::String& label) { return x0 + 2 * static_cast<vb::Single>(vb::AnsiByteLength(label)); };
  const auto underlined = [&](int line, const vb::String& label, const vb::String& value, vb::Integer limit) {
    PrintTextAt(x0, y(line), 0, label, 0, 4, 0);
    // The label is printed before the underline is switched on, and the switch is reset afterwards
    // so that later text is not underlined too.
    PrintUnderlineNext = 1;
    PrintRichTextAt(valueX(label), y(line), limit, value, 0, 4, 0);
    PrintUnderlineNext = 0;
  };
  const auto labelled = [&](int line, const vb::String& label, const vb::String& value) {
    PrintTextAt(x0, y(line), 0, label, 0, 4, 0);
    PrintTextAt(valueX(label), y(line), 0, value, 0, 4, 0);
  };

  if (!RainProbTitle.empty()) PrintTextAt(x0, y(3), 0, "【タイトル】　" + RainProbTitle, 0, 4, 0);
  underlined(5, "【ファイル名】　", RainProbFileName, 0);
  vb::String methods;
  if (RainProbMethod == 1) {
    // Names 2 to 6 are the five single methods; entry 1 stands for all of them and is left out.
    for (int i = 2; i <= 6; ++i) methods += (i > 2 ? "," : "") + Get(RainProbMethodNames, i);
  } else {
    methods = Get(RainProbMethodNames, RainProbMethod);
  }
  underlined(7, "【確率雨量公式】", methods, 115);
  PrintTextAt(x0, y(9), 0, "【降雨強度式】   " + Result().formulaName, 0, 4, 0);
  const vb::String unit = Result().durationUnit;
  labelled(11, "【継続時間】　", "  単位：" + unit);
  const vb::String perUnit = "  単位時間(" + unit + ")";
  const vb::Single unitX = valueX("【継続時間】　");
  PrintTextAt(unitX, y(12), 0, perUnit, 0, 4, 0);
  vb::String durations;
  for (int d = 1; d <= Durations(); ++d)
    durations += (d > 1 ? "," : "") + vb::Format(static_cast<vb::Double>(Get(RainProbDurations, d)), "##0");
  PrintTextAt(unitX + 2 * static_cast<vb::Single>(vb::AnsiByteLength(perUnit)), y(12), 0, durations, 0, 4, 0);
  labelled(14, "【雨量対象期間】",
           Result().firstYear + "～" + Result().finalYear + "(" +
               vb::Format(static_cast<vb::Double>(RainProbYearCount), "##0") + "年" + ")");

  int line = 16;
  PrintTextAt(x0, y(line), 0, "【プリントアウト内容】", 0, 4, 0);
  const vb::Single entryX = x0 + 2 * static_cast<vb::Single>(vb::AnsiByteLength("【雨量対象期間】"));
  for (int part = 2; part <= 9; ++part) {
    // The line advances only for entries that are printed, so skipped parts leave no gaps in the
    // list.
    if (!PartOn(part) || (part >= 7 && Durations() < 2)) continue;
    ++line;
    PrintTextAt(entryX, y(line), 0, kCoverEntries[part], 0, 4, 0);
  }

  const vb::Single centre = (PrintLeftX + PrintRightX) / 2;
  const vb::Single officeY = PrintTopY + (portrait ? 190.0f : 140.0f);
  // Centred by moving left 1.875 mm for each character, so a name of 8 characters starts 15 mm
  // left of the middle.
  PrintTextAt(centre - 1.875f * static_cast<vb::Single>(vb::Len(RainProbOfficeName)), officeY, 0, RainProbOfficeName,
              0, 4, 0);
  if (PrintCoverDate == 1) {
    PrintText = vb::FormatDateTime(vb::Now(), "ddddd");
    PrintTextAt(centre - static_cast<vb::Single>(vb::Len(PrintText)), officeY + 10, 0, PrintText, 0, 4, 0);
  }
  const vb::Single a = portrait ? 5.0f : 40.0f, b = portrait ? 43.0f : 13.0f, c = portrait ? 70.0f : 22.0f;
  PrintRectangleOutline(PrintLeftX + a, PrintTopY + b, PrintRightX - a - 5, PrintBottomY - c, 0.4f, 0, 0);
  reports::EndProbabilityRainPart(t, 1);
}

namespace {

// The heading rows of one block of the raw or sorted table, for durations first..last.
void FillAnnualMaxTableHeadings(int first, int last) {
  // The j-th duration of the block takes columns 2j and 2j + 1 for date and rainfall: in the block
  // for durations 6 to 10, duration 7 has j = 2 and columns 4 and 5.
  const vb::String unit = Result().durationUnit;
  Cell(0, 1, "継続時間");
  PrintTableHeadSpans(0, 1) = 1;
  Cell(1, 1, " 番　号 ");
  Cell(2, 1, "");
  for (int d = first, j = 1; d <= last; ++d, ++j) {
    Cell(0, 1 + j, FormatNumberPadded(static_cast<vb::Double>(Get(RainProbDurations, d)), "###0 ") + unit);
    // This assignment does not go through Cell, so it makes its own bounds check.
    if (PrintTableHeadSpans.Contains(0, 1 + j)) PrintTableHeadSpans(0, 1 + j) = 2;
    Cell(1, 2 * j, "  月   日  ");
    Cell(1, 2 * j + 1, "  雨  量   ");
    Cell(2, 2 * j, "");
    Cell(2, 2 * j + 1, "(mm)");
  }
}

// Serves both the raw and the sorted table, which differ only in heading, part number and source
// arrays. Durations are printed in sets of five, and the years of a set are broken into blocks.
void PrintAnnualMaxTable(ReportTarget& t, int part, const vb::String& heading, bool sorted) {
  PrintCurrentLine = 0;
  reports::PrintProbabilityRainSectionHeading(heading);
  const int n = Durations();
  vb::Single h = 4.0f;
  // More durations make a wider table, so portrait text shrinks from 4 mm for up to three, to 3.3
  // mm for four and 2.8 mm beyond that.
  if (PrintOrientation == 1) h = n >= 1 && n <= 3 ? 4.0f : n == 4 ? 3.3f : 2.8f;
  PrintTableFontSize = h;
  const int years = Years();
  const int linesOnPage = static_cast<int>(std::floor(4 * PrintLinesPerPage / h));
  // Twelve durations give the sets 1 to 5, 6 to 10 and 11 to 12.
  for (int first = 1; first <= n; first += 5) {
    const int last = std::min(first + 4, n);
    ClearPageTable();
    int blocks = 0, reserve = 2, r = 0;
    reports::PrintTableBlocksAcross = 1;
    FillAnnualMaxTableHeadings(first, last);
    for (int i = 1; i <= years; ++i) {
      ++r;
      Cell(r + 2, 1, FormatNumberPadded(static_cast<vb::Double>(i), "##0"));
      for (int d = first, col = 2; d <= last; ++d, col += 2) {
        // Dates are stored per duration, so in the sorted table one row can show a different date
        // under each duration.
        const vb::String date = sorted ? Get(RainProbSortedDates, d, i) : Get(RainProbDates, d, i);
        const vb::Single value = sorted ? Get(RainProbSortedRainfall, d, i) : Get(RainProbRainfall, d, i);
        Cell(r + 2, col, reports::RightAligned(date, 10));
        Cell(r + 2, col + 1, FormatNumberPadded(value, "###0.000"));
      }
      // With 50 lines on the page, the counter at 1 and a reserve of 2, rows are collected while
      // 50 > r + 6, so the first block takes 44 years. Later blocks reserve one line less.
      if (linesOnPage > PrintCurrentLine + r + reserve + 3 && i != years) continue;
      reserve = 1;
      const vb::Single x = NextBlockX(t, blocks);
      if (blocks % reports::PrintTableBlocksAcross == 0 && blocks > 1) PrintCurrentLine = 0;
      DrawBlock(x, h, r, 2);
      r = 0;
      ClearPageTable();
      FillAnnualMaxTableHeadings(first, last);
    }
    // When this is the report's last part, the final set gets a page number only, so no empty page
    // follows.
    if (first + 5 > n && PrintLastPartNo == part) {
      vb::Integer mode = 1;
      PrintPageNumber(mode);
    } else if (PrintCurrentLine > 0) {
      reports::EndPage(t);
      PrintCurrentLine = 0;
    }
  }
}

}  // namespace

void PrintAnnualMaxRawTable(ReportTarget& t) {
  PrintAnnualMaxTable(t, 2, "年最大単位時間雨量の生データ一覧表", false);
}

void PrintAnnualMaxSortedTable(ReportTarget& t) {
  PrintAnnualMaxTable(t, 3, "年最大単位時間雨量のソートデータ一覧表", true);
}

// Prints both plotting positions by rank, in blocks of one heading row placed side by side.
void PrintThomasHazenTable(ReportTarget& t) {
  PrintCurrentLine = 0;
  reports::PrintProbabilityRainSectionHeading("トーマス、ヘイズンの超過確率表");
  ClearPageTable();
  int blocks = 0, r = 0;
  reports::PrintTableBlocksAcross = 1;
  PrintTableFontSize = 4;
  const auto headings = [] {
    Cell(1, 1, " 順 位 ");
    Cell(1, 2, " トーマス分布 ");
    Cell(1, 3, " ヘイズン分布 ");
  };
  headings();
  const auto& thomas = Result().thomasPosition;
  const auto& hazen = Result().hazenPosition;
  const int years = Years();
  for (int i = 1; i <= years; ++i) {
    ++r;
    // A rank beyond the computed positions shows 0 instead of reading past the vector.
    const auto at = [i](const std::vector<float>& v) { return i <= static_cast<int>(v.size()) ? v[i - 1] : 0.0f; };
    Cell(r + 1, 1, FormatNumberPadded(static_cast<vb::Double>(i), "##0"));
    Cell(r + 1, 2, FormatNumberPadded(static_cast<vb::Single>(at(thomas)), "#0.00000"));
    Cell(r + 1, 3, FormatNumberPadded(static_cast<vb::Single>(at(hazen)), "#0.00000"));
    // With 50 lines per page and the counter at 1, rows are collected while r + 6 < 50, so the
    // block is drawn at row 44 or at the last year.
    if (PrintCurrentLine + r + 5 < PrintLinesPerPage && i != years) continue;
    const vb::Single x = NextBlockX(t, blocks);
    print::SetPageTableRows(1, r);
    vb::Single left = x, size = 4, rule = 0;
    vb::Integer pitch = 0;
    PrintPageTable(left, size, rule, pitch);
    r = 0;
    if (blocks % reports::PrintTableBlocksAcross == 0 && blocks > 1) PrintCurrentLine = 0;
    ClearPageTable();
    headings();
  }
  reports::EndProbabilityRainPart(t, 4);
}

}  // namespace print
