// The calculation sheets of the reach-based flood arrival time methods: uniform flow velocity,
// Kraven formula and Rziha formula. Each prints t1, the flow-time formula, the table of reaches
// with its total and t = t1 + t2 as the method's screen left them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/arrival_results.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;

namespace {

// The values index the titles and closings in ArrivalTimeSheet, so their order has to match those
// arrays.
enum class Member { Uniform, Kraven, Rziha };

// A negative x, the default, stands for the left margin.
void Text(const vb::String& text, vb::Single x = -1) { PrintTextAt(x < 0 ? PrintLeftX : x, LineY(), 0, text, 0, 4, 0); }

// Fills the two heading rows, so the reaches start at table row 3. The loop runs over top alone:
// bottom needs as many entries, and their number has to agree with Columns.
void Headings(Member m) {
  std::vector<const char*> top, bottom;
  switch (m) {
    case Member::Uniform:
      top = {"区間", " 区間距離 ", " 平均流速 ", " 流下時間 "};
      bottom = {"No", "L(m)", "V(m/s)", "t2(分)"};
      break;
    case Member::Kraven:
      top = {"区間", " 区間距離 ", " 標高差 ", " 平均勾配 ", " 平均流速 ", " 流下時間 "};
      bottom = {"No", "L(m)", "H(m)", "H/L", "V(m/s)", "t2(分)"};
      break;
    case Member::Rziha:
      top = {"区間", " 区間距離 ", " 標高差 ", " 平均勾配 ", "  流域条件  ", " 流下時間 "};
      bottom = {"No", "L(m)", "H(m)", "H/L", "", "t2(分)"};
      break;
  }
  for (size_t k = 0; k < top.size(); ++k) {
    PrintTableCells(1, static_cast<long>(k) + 1) = top[k];
    PrintTableCells(2, static_cast<long>(k) + 1) = bottom[k];
  }
}

// Also the number of the flow time column, where the total row puts its sum.
long Columns(Member m) { return m == Member::Uniform ? 4 : 6; }

// Keeps the count within the arrays; a negative count becomes 0 and leaves a table with just its
// total row.
long Reaches() { return std::max<long>(0, std::min<long>(ArrivalReachCount, kArrivalReaches)); }

// A typed column of the reaches with the decimals its finest reach holds in its width, so that
// each row gives its t2 from its printed L and V (a velocity of 0.6665 printed 0.67 beside 51.3).
vb::String ReachColumnMask(const vb::Array<vb::Double, 1>& values, const char* mask,
                           std::vector<vb::Double> more = {}) {
  // All reaches are taken, not just those of one block, so the decimals are the same in each block
  // and on each page.
  for (long i = 1; i <= Reaches(); ++i) more.push_back(Get(values, i));
  return model::FactorColumnMask(mask, more);
}
// The total goes into the mask as well, since it stands in the same column as the lengths.
vb::String LengthMask() { return ReachColumnMask(ArrivalReachLength, "####0.00", {ArrivalTotalLength}); }

// Row is the place in the current block and i the reach; the two part ways once a second block
// begins.
void ReachCells(Member m, long row, long i) {
  auto cell = [row](long col, const vb::String& text) { PrintTableCells(row, col) = text; };
  cell(1, FormatNumberPadded(static_cast<double>(i), "#0"));
  cell(2, FormatNumberPadded(Get(ArrivalReachLength, i), LengthMask()));
  const vb::String time = FormatNumberPadded(Get(ArrivalReachTime, i), "##0.0");
  const vb::String height =
      FormatNumberPadded(Get(ArrivalReachHeight, i), ReachColumnMask(ArrivalReachHeight, "##0.00"));
  switch (m) {
    case Member::Uniform:
      cell(3, FormatNumberPadded(Get(ArrivalReachVelocity, i), ReachColumnMask(ArrivalReachVelocity, "##0.00")));
      cell(4, time);
      break;
    case Member::Kraven: {
      cell(3, height);
      // A flat or rising reach has no reciprocal slope to show.
      const double slope = Get(ArrivalReachSlope, i);
      // A slope of 0.004 reads 1/250. The test also keeps a zero slope out of the division.
      cell(4, slope > 0 ? "1/" + FormatNumberPadded(1 / slope, "###0") : vb::String());
      cell(5, FormatNumberPadded(Get(ArrivalReachKravenVelocity, i), "##0.00"));
      cell(6, time);
      break;
    }
    case Member::Rziha: {
      cell(3, height);
      cell(4, FormatNumberPadded(Get(ArrivalReachSlope, i), "0.0000"));
      const vb::Integer kind = Get(ArrivalReachBasinKind, i);
      // Any other basin kind leaves the cell blank.
      cell(5, kind == 1 ? "自然流域　" : kind == 2 ? "都市化流域" : "");
      cell(6, time);
      break;
    }
  }
}

// The reach table from the current line, in blocks beside each other and on further pages;
// returns the line below the table's last page of blocks.
vb::Single ReachTable(ReportTarget& t, Member m) {
  const long margin = m == Member::Uniform ? 3 : 2;
  const long n = Reaches();
  ClearPageTable();
  long block = 0, across = 1, rows = 0;
  vb::Single closing = PrintCurrentLine;
  PrintTableFontSize = 4;
  Headings(m);
  vb::Single baseLine = PrintCurrentLine + 2;
  // One pass more than there are reaches: the last one writes the total row, so the table is
  // printed even without reaches.
  for (long i = 1; i <= n + 1; ++i) {
    ++rows;
    const long row = rows + 2;
    if (i <= n) {
      ReachCells(m, row, i);
    } else {
      PrintTableCells(row, 1) = "計";
      PrintTableCells(row, 2) = FormatNumberPadded(ArrivalTotalLength, LengthMask());
      PrintTableCells(row, Columns(m)) = FormatNumberPadded(ArrivalFlowMinutes, "##0.0");
    }
    // Goes on collecting until the block is full or the total is in. On a page of 50 lines with
    // baseLine 20 and margin 2, the block closes at its 28th row.
    if (i != n + 1 && rows + baseLine + margin < PrintLinesPerPage) continue;
    ++block;
    if (block == 2) {
      // Worked out when a second block turns up, after one has been printed. A table 80 wide takes
      // 90 with its gap, so an area of 190 holds two. The added 0.1 lets in a block that lacks up
      // to a tenth of its width: 175 still gives two.
      across = static_cast<long>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 10) + 0.1));
      if (across < 1) across = 1;
    }
    const bool last = i == n + 1;
    // The groups are headings, reaches and, in the last block, the total. Rows counts the total
    // too, so 12 reaches and the total give 2, 12 and 1.
    PrintTableRowGroups = last ? 3 : 2;
    PrintTableGroupRows(1) = 2;
    PrintTableGroupRows(2) = static_cast<vb::Integer>(last ? rows - 1 : rows);
    PrintTableGroupRows(3) = static_cast<vb::Integer>(last ? 1 : 0);
    // The page is turned only when there is a further block to print, so a page filled exactly is
    // not followed by an empty one.
    if (block > across) {
      block = 1;
      reports::EndPage(t);
      PrintCurrentLine = 0;
      baseLine = 2;
    }
    if (block == 1) closing = PrintCurrentLine + 2 + PrintTableGroupRows(1) + PrintTableGroupRows(2) + PrintTableGroupRows(3);
    const double offset = std::nearbyint((PrintTableRight - PrintTableLeft + 10) * (block - 1) + 4);
    vb::Single x = PrintLeftX + static_cast<vb::Single>(offset), size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    // PrintCurrentLine is put back after the table, so that the next block starts at the same
    // height beside this one.
    const vb::Single line = PrintCurrentLine;
    PrintPageTable(x, size, rule, pitch);
    PrintCurrentLine = line;
    rows = 0;
    // The page is full across, so the next block opens a new one and its rows are counted from the
    // top. This can also happen after the last block, which is why the closing line is kept in a
    // variable of its own.
    if (block > 1 && block % across == 0) {
      PrintCurrentLine = 0;
      baseLine = 2;
    }
    ClearPageTable();
    Headings(m);
  }
  return closing;
}

// The sheet shared by the three methods. Pieces are placed by moving PrintCurrentLine on and then
// writing at LineY(), so a step left out shifts all that follows. Without a current result it
// returns with PrintTarget set and nothing printed.
void ArrivalTimeSheet(ReportTarget& t, Member m) {
  PrintTarget = &t;
  // A result that does not follow the inputs in memory (or none) is not printed as one.
  if (ArrivalResultCurrent != 1) return;
  PrintCurrentLine = 0;
  const char* titles[3] = {"等流流速法による洪水到達時間計算", "クラーヘン公式による洪水到達時間計算",
                           "ルチハ式による洪水到達時間算定表"};
  PrintTextAt(PrintLeftX, LineY(), 0, titles[static_cast<int>(m)], 0, 5, 0);
  PrintCurrentLine += 3;
  switch (m) {
    case Member::Uniform: Text("1.流入時間 t1=" + FormatNumberPadded(ArrivalInflowMinutes, "##0.0") + "分"); break;
    case Member::Kraven: Text("1.流入時間 t1= " + vb::Format(ArrivalInflowMinutes, "##0.0") + "分"); break;
    case Member::Rziha: Text("1.流入時間 t1=" + FormatNumberPadded(ArrivalInflowMinutes, "##0.0") + "(分)"); break;
  }
  PrintCurrentLine += 2;
  Text("2.流下時間 t2(分)");
  PrintCurrentLine += 2;
  const vb::String four = vb::Space(4);
  if (m == Member::Rziha) {
    const char* kinds[2] = {"(1)自然流域　 t2 = ", "(2)都市化流域 t2 = "};
    const char* numerators[2] = {"0.83･L", "0.36･L"};
    const char* exponents[2] = {" )**0.6･1000", " )**0.5･1000"};
    for (int k = 0; k < 2; ++k) {
      PrintTwoFractionFormula(t, PrintLeftX, LineY(), vb::Space(5) + kinds[k], numerators[k], "", "", "", " H ", " L ",
                              " (", exponents[k], 4);
      // PrintGraphWidth and PrintGraphHeight hold the point where the formula ended, so this has
      // to come directly after it.
      PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, " (分)", 0, 4, 0);
      PrintCurrentLine += 3;
    }
  } else {
    PrintFractionFormula(t, PrintLeftX, LineY(), four + "t2 = ", "L", "60×V", 4);
    if (m == Member::Uniform) {
      PrintCurrentLine += 1;
    } else {
      PrintCurrentLine += 2;
      Text(four + "クラーヘンの経験流速");
      PrintCurrentLine += 2;
      // The velocity rules are text for the reader, from steep to gentle: a slope of 1/150 falls
      // under 3.0 m/s. The velocities in the table come from ArrivalReachKravenVelocity and are
      // not worked out here. Each piece continues at the end of the one before.
      PrintFractionFormula(t, PrintLeftX, LineY(), vb::Space(14), "H", "L", 4);
      PrintFractionFormula(t, PrintGraphWidth, LineY(), " ≧ ", "1", "100", 4);
      Text("    V=3.5(m/s)", PrintGraphWidth);
      PrintCurrentLine += 2;
      PrintFractionFormula(t, PrintLeftX, LineY(), vb::Space(5), "1", "200", 4);
      PrintFractionFormula(t, PrintGraphWidth, LineY(), " ≦ ", "H", "L", 4);
      PrintFractionFormula(t, PrintGraphWidth, LineY(), " ＜ ", "1", "100", 4);
      Text("    V=3.0(m/s)", PrintGraphWidth);
      PrintCurrentLine += 2;
      PrintFractionFormula(t, PrintLeftX, LineY(), vb::Space(14), "H", "L", 4);
      PrintFractionFormula(t, PrintGraphWidth, LineY(), " ＜ ", "1", "200", 4);
      Text("    V=2.1(m/s)", PrintGraphWidth);
      PrintCurrentLine += 2;
    }
  }
  // The returned line is used because the blocks may have left PrintCurrentLine at the top of the
  // table or at 0.
  PrintCurrentLine = ReachTable(t, m);
  const char* closings[3] = {"3.洪水到達時間 t1 + t2= ", "3.洪水到達時間 t1 + t2 = ", "3.洪水到達時間 t1 + t2= "};
  // The total is ArrivalTimeMinutes as it stands, not a sum taken here, shown with one decimal and
  // then in whole minutes: 12.4 = 12.
  PrintText = vb::String(closings[static_cast<int>(m)]) + vb::Format(ArrivalInflowMinutes, "##0.0") + " + " +
              vb::Format(ArrivalFlowMinutes, "##0.0") + " = " + vb::Format(ArrivalTimeMinutes, "##0.0") + " = " +
              vb::Format(ArrivalTimeMinutes, "##0") + " (分)";
  Text(PrintText);
  // Numbers the sheet's last page; earlier ones are closed in ReachTable.
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace

void PrintArrivalTimeUniformVelocityReport(ReportTarget& t) { ArrivalTimeSheet(t, Member::Uniform); }
void PrintArrivalTimeKravenReport(ReportTarget& t) { ArrivalTimeSheet(t, Member::Kraven); }
void PrintArrivalTimeRzihaReport(ReportTarget& t) { ArrivalTimeSheet(t, Member::Rziha); }

}  // namespace print
