// Parts 5 and 6 of the probability-rainfall report: the probability rainfall of every return
// period by method with each method's fitted formula, and the exceedance chart pages, group by
// group of durations.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_format.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/design_sheets.h"
#include "reports/probability_rain_report.h"
#include "reports/report_common.h"
#include "calc/probability_rainfall.h"

namespace print {

using namespace model;
using model::FormatNumberPadded;
using reports::Get;
using vb::String;

namespace {

// Prints the probability rainfall by return period and the exceedance charts, reading the last
// computation and the shared print settings. Durations are handled in groups sized to the page:
// the tables of a group stand side by side, the fitted formulas are written below them, and the
// group's chart pages follow before the next group starts. The x of each table is remembered while
// drawing so that its formulas can be placed under it. The line counter and the last table's edges
// are shared print state, so tables must be drawn before the text that hangs below them.
const calc::ProbRainResult& Result() { return calc::RainProbLastResult; }

void Cell(int row, int col, const String& text) {
  if (PrintTableCells.Contains(row, col)) PrintTableCells(row, col) = text;
}

// Durations count from 1; one without a stored value gives 0.
float At(const std::vector<float>& v, int d) { return d >= 1 && d <= static_cast<int>(v.size()) ? v[d - 1] : 0.0f; }

// The method index counts from 0 here, while duration and period count from 1. Only the duration
// is checked, so callers must keep the method in 0 to 4 and the period in its range.
float Rainfall(int method, int d, int t) {
  const auto& rows = Result().rainfall[static_cast<size_t>(method)];
  if (d < 1 || d > static_cast<int>(rows.size())) return 0;
  return rows[static_cast<size_t>(d - 1)][static_cast<size_t>(t - 1)];
}

// "+" or "-" and the absolute value.
String Signed(double v, const char* mask) { return String(v >= 0 ? "+" : "-") + vb::Format(std::fabs(v), mask); }
template <typename T>
String Plain(T v, const char* mask) {
  return vb::Format(v, mask);
}

// Value 1 selects all five methods side by side; 2 to 6 select a single one.
bool AllMethods() { return RainProbMethod == 1; }

// Called again after each drawn block, because clearing the table also removes the headings.
void Headings(int d) {
  const bool all = AllMethods();
  String group = "(" + vb::Format(static_cast<double>(d), "#0") + ") " +
                 FormatNumberPadded(static_cast<vb::Double>(Get(RainProbDurations, d)), "###0") +
                 Result().durationUnit + "確率雨量";
  if (all) group += "R(mm)";
  Cell(0, 1, group);
  PrintTableHeadSpans(0, 1) = all ? 6 : 2;
  Cell(1, 1, " 確率年 ");
  if (all) {
    // The first method column is fitted through either plotting position, so its heading follows
    // the plotting choice.
    Cell(1, 2, RainProbPlotting == 1 ? " ﾄｰﾏｽﾌﾟﾛｯﾄ法 " : " ﾍｲｽﾞﾝﾌﾟﾛｯﾄ法");
    Cell(1, 3, " ｶﾞﾝﾍﾞﾙ法 ");
    Cell(1, 4, " 対数正規法 ");
    Cell(1, 5, " 岩井法(片側) ");
    Cell(1, 6, " 岩井法(両側) ");
  } else {
    Cell(1, 2, " 確率雨量R(mm) ");
  }
}

// The lines of one method's formula, each with its indent (mm).
struct FormulaLine {
  vb::Single indent;
  String text;
};

// Takes the method as numbered in RainProbMethod, 2 to 6. The method's name is put before the
// formula only when all methods are listed, since a single method is already named in the section
// heading.
std::vector<FormulaLine> FormulaLines(int method, int d, bool all) {
  const auto& r = Result();
  const auto h = [all](const char* heading) { return all ? String(heading) : String(); };
  switch (method) {
    case 2:
      return {{0, h(RainProbPlotting == 1 ? "○トーマス法による対数確率紙上の直線式" : "○ヘイズン法による対数確率紙上の直線式") +
                      " U=" + Plain(At(r.plotSlope, d), "###0.000") + "･LOG(X)" +
                      Signed(At(r.plotIntercept, d), "###0.000")}};
    // Signed supplies the operator itself, so a location of 50.123 and a scale of 12.5 read
    // X=50.123+12.500･Y, and a negative second term gives a minus instead of "+-".
    case 3:
      return {{0, h("○ガンベルの基本推定式") + " X=" + Plain(At(r.gumbelLocation, d), "###0.000") +
                      Signed(At(r.gumbelScale, d), "##0.000") + "･Y"}};
    case 4:
      return {{0, h("○対数正規分布の基本推定式") + " LOG(X)=" + Plain(At(r.logStdDev, d), "###0.000") + "ξ" +
                      Signed(At(r.iwaiLogMean, d), "###0.000")}};
    case 5: {
      // The bound appears twice: with its sign inside the logarithm and as a plain value on a line
      // of its own.
      const float b = At(r.iwaiLowerBound, d);
      const String formula = "LOG(X" + Signed(b, "##0.00") + ")=" + Plain(At(r.iwaiShiftedLogMean, d), "##0.000") +
                             Signed(At(r.iwaiScale, d), "##0.000") + "ξ";
      const String bound = "下限値 B=" + Plain(b, "##0.000");
      if (all) return {{0, "○岩井法（片側）"}, {5, "基本推定式 " + formula}, {5, bound}};
      return {{0, formula}, {5, bound}};
    }
    default: {
      const float go = At(r.iwaiUpperBound, d);
      const String a = Plain(At(r.iwaiTwoSidedA, d), "###0.000"), c = Plain(At(r.iwaiTwoSidedRatio, d), "###0.000");
      const String tail = "･(" + Plain(go, "###0.000") + "-X)}]";
      const String bound = "上限値 Go=" + FormatNumberPadded(go, "###0.000");
      std::vector<FormulaLine> lines;
      // With all methods the formula stays on one line; a single method has more durations side by
      // side, so it is broken into two lines to suit the narrower columns.
      if (all) lines = {{0, "○岩井法（両側）"}, {5, "基本推定式 ξ=" + a + "･LOG[X/{" + c + tail}, {5, bound}};
      else lines = {{0, "ξ=" + a + "･LOG[X/{" + c}, {7, tail}, {5, bound}};
      // on a line of its own: beside the bound it runs into the next duration's column
      if (calc::RainProbMethodUnfit(r, 5, d)) lines.push_back({5, "(年最大値を下回るため適用外)"});
      return lines;
    }
  }
}

// The legend explains just the symbols that the formulas of the chosen method use.
const char* Note() {
  switch (RainProbMethod) {
    case 1: return "注）X:確率雨量(mm) U:規準正規変数 ξ:正規変数 Y:極値変数 LOG(X):常用対数";
    case 2: return "注）X:確率雨量(mm) U:規準正規変数 LOG(X):常用対数";
    case 3: return "注）X:確率雨量(mm) Y:極値変数";
    default: return "注）X:確率雨量(mm) ξ:正規変数 LOG(X):常用対数";
  }
}

// Draws the tables of durations g to last, then the formulas in columns under them and the legend
// at the bottom.
void PrintGroupTables(ReportTarget& t, int g, int last, vb::Single h) {
  const bool all = AllMethods();
  // Left edge of each table by its block number, from 1; entry 0 stays unused. Four are enough
  // because a group holds at most four durations.
  std::array<vb::Single, 5> slot{};
  int blocks = 0;
  reports::PrintTableBlocksAcross = 1;
  PrintTableFontSize = h;
  const int linesOnPage = static_cast<int>(std::floor(4 * PrintLinesPerPage / h));
  for (int d = g; d <= last; ++d) {
    if (d > g) PrintCurrentLine -= 1;  // every table of the group on the same line
    ClearPageTable();
    Headings(d);
    int rows = 0;
    for (int p = 1; p <= calc::kRainProbPeriods; ++p) {
      ++rows;
      // Rows cover the full list of return periods, whether or not a period is selected for the
      // formula part.
      Cell(rows + 1, 1, FormatNumberPadded(calc::kRainProbReturnPeriods[static_cast<size_t>(p - 1)], " ##0 "));
      // a method not applicable at this duration gives no rainfall
      auto rain = [&](int m) {
        // The method index counts from 0 here and RainProbMethodUnfit counts from 1. The words
        // stand in the first row and the rest of the column stays blank.
        if (calc::RainProbMethodUnfit(Result(), m + 1, d)) return String(p == 1 ? "  適用外  " : "");
        return FormatNumberPadded(Rainfall(m, d, p), " ###0.000 ");
      };
      if (all) {
        for (int m = 0; m < 5; ++m) Cell(rows + 1, 2 + m, rain(m));
      } else {
        // Turns methods 2 to 6 into indices 0 to 4: method 4 reads column 2.
        Cell(rows + 1, 2, rain(std::clamp<int>(RainProbMethod - 2, 0, 4)));
      }
      // With 60 lines on the page and the counter at 50, rows are collected while 60 > 55 + rows,
      // so the block is drawn at its fifth row, or earlier at the last period.
      if (linesOnPage > PrintCurrentLine + rows + 5 && p != calc::kRainProbPeriods) continue;
      ++blocks;
      if (blocks == 2) {
        // Counted with a 5 mm gap, placed 10 mm apart.
        const vb::Single w = PrintTableRight - PrintTableLeft + 5;
        // The 0.1 forgives a slight shortfall: a ratio of 2.95 counts as 3 blocks, 2.8 as 2. At
        // least one block is allowed even if the table is wider than the area.
        reports::PrintTableBlocksAcross =
            std::max<vb::Integer>(1, static_cast<vb::Integer>(std::floor(PrintTableAreaWidth / w + 0.1)));
      }
      print::SetPageTableRows(1, rows);
      if (blocks > reports::PrintTableBlocksAcross) {
        blocks = 1;
        reports::EndPage(t);
        PrintCurrentLine = 0;
      }
      const vb::Single x = (PrintTableRight - PrintTableLeft + 10) * static_cast<vb::Single>(blocks - 1) + 30;
      slot[static_cast<size_t>(std::min(blocks, 4))] = x;
      vb::Single left = x, size = h, rule = 0;
      vb::Integer pitch = 1;
      PrintPageTable(left, size, rule, pitch);
      rows = 0;
      if (blocks % reports::PrintTableBlocksAcross == 0 && blocks > 1) PrintCurrentLine = 0;
      ClearPageTable();
      Headings(d);
    }
  }

  const vb::Single pitch = h + h / 4;
  PrintCurrentLine = std::nearbyint((PrintTableBottom - PrintTopY) / pitch + 1);
  const auto text = [&](vb::Single x, const String& s) {
    PrintTextAt(x, PrintTopY + PrintCurrentLine * pitch, 0, s, 0, h, 0);
  };
  const vb::Single line0 = PrintCurrentLine;
  // Formulas can take different numbers of lines, so the deepest column is tracked and the legend
  // goes below it.
  vb::Single deepest = line0;
  for (int d = g, k = 1; d <= last; ++d, ++k) {
    // Each duration's formulas start on the same line, in the column of its own table.
    PrintCurrentLine = line0;
    const vb::Single x = slot[static_cast<size_t>(std::min(k, 4))];
    bool first = true;
    for (int m = 2; m <= 6; ++m) {
      if (!all && m != RainProbMethod) continue;
      for (const FormulaLine& line : FormulaLines(m, d, all)) {
        // Advances before a line rather than after it, so the counter ends on the last line
        // written and not one beyond.
        if (!first) PrintCurrentLine += 1;
        first = false;
        text(x + line.indent, line.text);
      }
    }
    deepest = std::max(deepest, PrintCurrentLine);
  }
  PrintCurrentLine = deepest + 1;
  text(slot[1], Note());
}

}  // namespace

// Both parts run in one loop because the charts of a group directly follow its tables; either part
// can also be printed alone.
void PrintProbabilityRainfallResults(ReportTarget& t) {
  const bool tables = Get(RainProbPrintParts, 5) == 1, charts = Get(RainProbPrintParts, 6) == 1;
  if (!tables && !charts) return;
  const int n = std::clamp<int>(RainProbDurationCount, 0, static_cast<int>(kRainProbDurations));
  const bool portrait = PrintOrientation == 1;
  int k = AllMethods() ? (portrait ? 1 : 2) : (portrait ? 3 : 4);
  // Capped at the number of durations but never below 1, which keeps the step of the group loop
  // positive.
  k = std::max(1, std::min(k, n));
  const vb::Single h = portrait ? 4.0f : 3.1f;
  if (tables) {
    PrintCurrentLine = 0;
    String heading = "確率雨量計算結果";
    if (!AllMethods()) heading += "(" + Get(RainProbMethodNames, RainProbMethod) + ")";
    reports::PrintProbabilityRainSectionHeading(heading);
  }
  // With 7 durations in groups of 3 the groups are 1 to 3, 4 to 6 and 7 alone.
  for (int g = 1; g <= n; g += k) {
    const int last = std::min(g + k - 1, n);
    if (tables) {
      PrintGroupTables(t, g, last, h);
      vb::Integer mode = 1;
      PrintPageNumber(mode);
      // The page change is left out only after the last group, and only if part 5 ends the report;
      // with charts still to come a new page is needed.
      if (!(last == n && PrintLastPartNo == 5)) {
        t.NewPage();
        PrintCurrentLine = 0;
      }
    }
    if (charts) {
      for (int d = g; d <= last; ++d) {
        // The chart call receives only the target, so the duration to draw is passed through these
        // globals.
        RainProbCurrentDuration = static_cast<vb::Integer>(d);
        ReportLoopIndex = static_cast<vb::Integer>(d);
        PrintExceedanceProbabilityChart(t);
        vb::Integer mode = 1;
        PrintPageNumber(mode);
        if (!(d == n && PrintLastPartNo == 6)) {
          t.NewPage();
          PrintCurrentLine = 0;
        }
      }
    }
  }
}

}  // namespace print
