// The calculation sheet of the flood arrival time by the Kadoya formula: the basin conditions,
// the intensity formula, the Kadoya formula with A and C, the rule of the iteration, the table of
// its rounds up to the converged one and the result.
#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "model/arrival_formula_state.h"
#include "model/arrival_results.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"

namespace print {

using namespace model;

namespace {

const vb::String kIndent = "     ";

// A round's value; 0 where the table does not reach.
vb::Double At(const vb::Array<vb::Double, 1>& a, int i) { return a.Contains(i) ? a(i) : 0.0; }

void EndPage(ReportTarget& t) {
  vb::Integer mode = 1;
  PrintPageNumber(mode);
  t.NewPage();
}

void IntensityFormula(ReportTarget& t) {
  const vb::String nm = engine::PlainNumber(ArrivalKadoyaN) + "/" + engine::PlainNumber(ArrivalKadoyaM);
  const vb::String sign = ArrivalKadoyaB < 0 ? " -" : " +";
  const vb::String b = vb::Format(std::fabs(ArrivalKadoyaB), FormulaBFormat);
  const vb::String a = vb::Format(ArrivalKadoyaA, "#####0.000");
  const vb::Single y = LineY();
  switch (ArrivalKadoyaIntensityStandard) {
    case 0:
      PrintFractionFormula(t, PrintLeftX, y, kIndent + "r(i) = ", "a", "ti**n/m + b", 4);
      PrintFractionFormula(t, PrintGraphWidth, y, " = ", a, "ti^^" + nm + sign + b, 4);
      break;
    case 1:
      PrintFractionFormula(t, PrintLeftX, y, kIndent + "r(i) = ", "a", "(ti + b)**n/m", 4);
      PrintFractionFormula(t, PrintGraphWidth, y, " = ", a, "(ti " + sign + b + ")^^" + nm + " ", 4);
      break;
    case 2: {
      vb::String open = " (";
      PrintThreeBarFormula(t, PrintLeftX, y, kIndent + "r(i) = ", open, "ti", "", "", "", "+ b)**n/m", "a", "", 4, 1, 2);
      PrintGraphHeight = y;
      open = " (";
      PrintThreeBarFormula(t, PrintGraphWidth, PrintGraphHeight, " = ", open, "ti", "", "", "",
                           sign + b + ")^^" + nm, a, "", 4, 1, 2);
      // The root layout is a line taller.
      PrintCurrentLine += 1;
      break;
    }
    default:
      break;
  }
}

// The iteration table from the current line. A table longer than the rest of the page goes on at
// the top of the next page with its headings again.
void IterationTable(ReportTarget& t, int rounds) {
  const bool hours = ArrivalKadoyaTiUnit == 2;
  const char* tpMask = hours ? "#0.000" : "##0.0";
  int first = 1;
  for (;;) {
    // Under the two heading rows, down to the page's last line with the table's foot rule.
    const int room = std::max(1, static_cast<int>(PrintLinesPerPage - PrintCurrentLine) - 1);
    const int rows = std::min(rounds - first + 1, room);
    ClearPageTable();
    auto heading = [](int col, const char* row1, const char* row2) {
      PrintTableCells(1, col) = row1;
      PrintTableCells(2, col) = row2;
    };
    heading(1, "r=r(i-1)", "(mm/hr)");
    heading(2, " re=F･r ", "(mm/hr)");
    heading(3, "  re^^-0.35", "");
    heading(4, "   tp=C･A**0.22×re^^-0.35", hours ? "(時間)" : "(分)");
    heading(5, "r(i)(ti=tp)", "(mm/hr)");
    for (int k = 0; k < rows; ++k) {
      const int i = first + k, row = k + 3;
      PrintTableCells(row, 1) = FormatNumberPadded(At(ArrivalKadoyaIntensity, i), "####0.00");
      PrintTableCells(row, 2) = FormatNumberPadded(At(ArrivalKadoyaEffIntensity, i), "####0.00");
      PrintTableCells(row, 3) = FormatNumberPadded(At(ArrivalKadoyaEffIntensityPow, i), "####0.00");
      PrintTableCells(row, 4) = FormatNumberPadded(At(ArrivalKadoyaTp, i), tpMask);
      PrintTableCells(row, 5) = FormatNumberPadded(At(ArrivalKadoyaIntensityNext, i), "####0.00");
    }
    PrintTableFontSize = 4;
    print::SetPageTableRows(2, rows);
    vb::Single left = PrintLeftX + 10, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    PrintPageTable(left, size, rule, pitch);
    first += rows;
    if (first > rounds) {
      PrintCurrentLine += static_cast<vb::Single>(2 + rows);
      return;
    }
    EndPage(t);
    PrintCurrentLine = 0;
  }
}

}  // namespace

void PrintArrivalTimeKadoyaReport(ReportTarget& t) {
  PrintTarget = &t;
  // Only a result that follows the inputs is printed beside them.
  if (ArrivalResultCurrent != 1) return;
  const vb::Double ca = ArrivalKadoyaTotalArea, ca1 = ArrivalKadoyaDevelopedArea, ca2 = ArrivalKadoyaUndevelopedArea;
  const vb::Single f1 = ArrivalKadoyaCoefDeveloped, f2 = ArrivalKadoyaCoefUndeveloped;
  const vb::String unit = ArrivalKadoyaTimeUnitText;
  const int rounds = std::clamp(static_cast<int>(ArrivalKadoyaRound), 0, static_cast<int>(kKadoyaIterations));

  PrintCurrentLine = 0;
  PrintText = "角屋式による洪水到達時間算定表";
  PrintTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 5, 0);
  PrintCurrentLine += 3;
  PrintLeftLine("  1.流域条件");
  PrintCurrentLine += 2;
  // The areas and coefficients F is weighted from, with the digits they hold, so that the printed
  // ones give the printed F.
  vb::String area = kIndent + "流域面積 CA=" + FactorTextPadded(ca, "###0.00") + "ha";
  if (ca1 != 0 && ca2 != 0)
    area += "(開発流域CA1=" + FactorTextPadded(ca1, "###0.00 ") + "非開発流域CA2=" + FactorTextPadded(ca2, "###0.00");
  PrintLeftLine(area);
  PrintCurrentLine += 2;
  if (f1 != 0 && f2 != 0)
    PrintLeftLine(kIndent + "流出係数  F=" + FormatNumberPadded(ArrivalKadoyaRunoffCoef, "0.000    ") + "(開発流域 F1=" +
         FactorTextPadded(f1, "0.000   ") + "非開発流域 F2=" + FactorTextPadded(f2, "0.000"));
  else
    PrintLeftLine(kIndent + "流出係数  F=" + FormatNumberPadded(ArrivalKadoyaRunoffCoef, "0.000"));
  PrintCurrentLine += 2;
  PrintLeftLine("  2.降雨強度式(ti:" + unit + ")");
  PrintCurrentLine += 2;
  PrintLeftLine(kIndent + "re = F･r(i)");
  PrintCurrentLine += 2;
  IntensityFormula(t);
  PrintCurrentLine += 2;
  PrintLeftLine("  3.洪水到達時間 tp(" + unit + ")");
  PrintCurrentLine += 2;
  PrintRichTextAt(PrintLeftX, LineY(), 0, kIndent + "tp = C･A^^0.22 ", 0, 4, 0);
  PrintRichTextAt(PrintLeftX + 34, LineY(), 0, "×re^^-0.35 ", 0, 4, 0);
  PrintCurrentLine += 2;
  PrintFractionFormula(t, PrintLeftX, LineY(), kIndent + "A(km2) = ", "CA(ha)", "100", 4);
  PrintRichTextAt(PrintGraphWidth, LineY(), 0, " = " + FactorText(ArrivalKadoyaAreaKm2, "#0.0000") + "(km2)", 0, 4, 0);
  PrintCurrentLine += 2;
  vb::String c = kIndent + "係数 C=" + FormatNumberPadded(ArrivalKadoyaC, "##0");
  if (ca1 != 0 && ca2 != 0 && ArrivalKadoyaCMode == 1)
    c += "(開発流域(C=60)､非開発流域(C=180)の流域面積による加重平均)";
  PrintLeftLine(c);
  PrintCurrentLine += 1;
  PrintLeftLine(kIndent + "仮定強度の初期値はr=300とし、その後はr=r(i-1)の値を用いる。");
  PrintCurrentLine += 1;
  PrintLeftLine(kIndent + "仮定強度 r と r(i)の差分の絶対値がIr-r(i)I≦0.05のとき");
  PrintCurrentLine += 1;
  PrintLeftLine(kIndent + "計算は収束したものとみなす。");
  if (PrintCurrentLine + rounds + 4 > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
  PrintCurrentLine += 2;
  PrintLeftLine(kIndent + "仮定強度");
  PrintCurrentLine += 1;
  IterationTable(t, rounds);
  PrintCurrentLine += 2;
  if (rounds > 0) {
    // The result line stays inside the page frame: past the page's last line it opens the next.
    if (PrintCurrentLine > PrintLinesPerPage + 2) {
      EndPage(t);
      PrintCurrentLine = 0;
    }
    const vb::Double tp = At(ArrivalKadoyaTp, rounds);
    if (ArrivalKadoyaTiUnit == 1) {
      PrintLeftLine(kIndent + "計算結果より tp= " + vb::Format(tp, "##0.0") + "=" + vb::Format(tp, "##0  ") + "(" + unit + ")");
    } else {
      const vb::Double minutes = std::floor(tp * 60 + 0.5);
      PrintLeftLine(kIndent + "計算結果より tp= " + vb::Format(tp, "#0.000 ") + "(" + unit + ") =" + vb::Format(minutes, "##0 ") +
           "(分)");
    }
  }
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace print
