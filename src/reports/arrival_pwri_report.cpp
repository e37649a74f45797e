// The calculation sheet of the flood arrival time by the PWRI formula: L and H, the mean slope,
// the time of the chosen basin kind in hours and minutes, and K against the formula's range.
#include "model/arrival_formula_state.h"
#include "model/arrival_results.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "calc/arrival_pwri.h"

namespace print {

using namespace model;

namespace {

// L over √S after lhs, then the same with the numbers; leaves the end point of the second.
void RootFraction(ReportTarget& t, const vb::String& lhs, const vb::String& numbersLhs, vb::Double s, vb::Double l) {
  vb::String factor;
  PrintThreeBarFormula(t, PrintLeftX, LineY(), lhs, factor, "S", "", "", "", "", "L", "", 4, 1, 2);
  factor.clear();
  PrintThreeBarFormula(t, PrintGraphWidth, LineY(), numbersLhs, factor, vb::Format(s, "0.00000"), "", "", "", "",
                       vb::Format(l, "####0.00"), "", 4, 1, 2);
}

}  // namespace

void PrintArrivalTimeDokenReport(ReportTarget& t) {
  PrintTarget = &t;
  // Only a result that follows the inputs is printed beside them.
  if (ArrivalResultCurrent != 1) return;
  const vb::Double l = ArrivalPwriLength, h = ArrivalPwriHeightDiff, s = ArrivalPwriSlope, k = ArrivalPwriK;
  const vb::Integer kind = ArrivalReachBasinKind(1);
  const vb::Single tc = ArrivalTimeMinutes;

  PrintCurrentLine = 0;
  PrintText = "土研式による洪水到達時間算定表";
  PrintTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 5, 0);
  PrintCurrentLine += 3;
  PrintLeftLine("1.懸案地点から流域最遠点までの距離(m)  L= " + vb::Format(l, "####0.00") + " (m)");
  PrintCurrentLine += 2;
  PrintLeftLine("2.懸案地点と流域最遠点の標高差(m)      H= " + vb::Format(h, "###0.00") + " (m)");
  PrintCurrentLine += 2;
  PrintLeftLine("3.流域平均勾配 S");
  PrintCurrentLine += 2;
  PrintFractionFormula(t, PrintLeftX, LineY(), "  S = ", "H", "L", 4);
  PrintFractionFormula(t, PrintGraphWidth, LineY(), " = ", vb::Format(h, "##0.00"), vb::Format(l, "####0.00"), 4);
  PrintTextAt(PrintGraphWidth, LineY(), 0, " = " + vb::Format(s, "0.00000"), 0, 4, 0);
  PrintCurrentLine += 2;
  PrintLeftLine("4.洪水到達時間(分)");
  PrintCurrentLine += 1;
  if (kind == 1 || kind == 2) {
    const bool natural = kind == 1;
    const vb::String factor = natural ? "1.67×10**-3×(" : "2.40×10**-4×(";
    PrintCurrentLine += 1;
    PrintLeftLine(vb::String("  ") + (natural ? "自然流域における到達時間式" : "都市流域における到達時間式"));
    PrintCurrentLine += 2;
    RootFraction(t, "  tc = " + factor, ")**0.7= " + factor, s, l);
    PrintText = ")**0.7=" + vb::Format(static_cast<vb::Single>(tc / 60), "##0.00") + "(時間)" + " = " +
                vb::Format(tc, "##0") + "(分)";
    PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, 4, 0);
  }
  PrintCurrentLine += 3;
  PrintLeftLine("5.土研式の適用範囲");
  PrintCurrentLine += 2;
  RootFraction(t, "  K = ", " = ", s, l);
  const vb::String verdict = calc::PwriKInRange(k)
                                 ? "(4000≦K=" + vb::Format(k, "#####0") + "≦400000 土研式の範囲内)"
                                 : "K=" + vb::Format(k, "#####0 ") + "(4000～400000)   土研式の範囲外";
  PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, " = " + vb::Format(k, "#####0") + "  " + verdict, 0, 4, 0);
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace print
