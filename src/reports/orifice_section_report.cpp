// The sheet of the inlet orifice section (calculation kind 4): the orifice formula with the head
// down to the sill, the first size of a rectangular or circular inlet, the second pass with the
// head down to the centre of that opening, the final size and the list of symbols. It prints what
// the calculation left; it computes nothing.
#include "calc/inlet_orifice_section.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace reports {
namespace {

using namespace model;
using vb::Single;
using vb::String;

constexpr Single kSize = 4;

using print::LineY;

template <typename T>
String Plain(T v, const char* mask) {
  return vb::Format(v, mask);
}
// An input in the formulas: the digits it holds, so that each line gives its area from them.
String Factor(double v, const char* mask) { return model::FactorText(v, mask); }
String Qc() { return Factor(OrificeAllowableQ, "##0.000"); }
// The width a rectangle's height is taken from, before its rounding: to the micrometre, so that
// the height line gives its printed height.
String WidthUsed(double area) { return Plain(calc::OrificeRectangleWidth(area), "0.000000"); }
String C1() { return Factor(OrificeC1, "0.000"); }

void Text(Single x, const String& text) { print::PrintTextAt(x, LineY(), 0, text, 0, kSize, 0); }

// Ao = numerator / (lead·√(root)).
void OrificeLayout(const String& lhs, const String& numerator, const String& lead, const String& root) {
  String factor = lead;
  print::PrintThreeBarFormula(*PrintTarget, PrintLeftX, LineY(), lhs, factor, root, "", "", "", "", numerator, "",
                              kSize, 1, 2);
}

// lhs √(numerator / denominator), at x on the current line.
void RootFraction(Single x, const String& lhs, const String& numerator, const String& denominator) {
  print::PrintRootFormula(*PrintTarget, x, LineY(), lhs, numerator, denominator, kSize, 2);
}

void Fraction(Single x, const String& lhs, const String& numerator, const String& denominator) {
  print::PrintFractionFormula(*PrintTarget, x, LineY(), lhs, numerator, denominator, kSize);
}

// The area after an orifice layout, a little below its line so that it stands level with the bar.
void AreaAfterFormula(double area) {
  print::PrintRichTextAt(PrintGraphWidth, LineY() + 2.2f, 0, " = " + Plain(area, "#0.000 ") + "(m2)", 0, kSize, 0);
}

void PageTest(print::ReportTarget& t, int lines) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
}

String SecondHead(const String& firstHeight) {
  return "2×9.8×(" + Factor(OrificeHwl, "###0.000") + "-" + Factor(OrificeSillHeight, "###0.000") + "-" + firstHeight + "/2)";
}

void RectangularInlet(print::ReportTarget& t) {
  const String alpha = Factor(OrificeRatioHeight, "#0.00"), beta = Factor(OrificeRatioWidth, "#0.00");
  PrintCurrentLine += 2;
  Text(PrintLeftX, "  呑口断面を長方形とすると、縦、横(縦横比率α:β=" + alpha + ":" + beta + ")の長さＨ(m)､Ｂ(m)は、");
  PrintCurrentLine += 2;
  Fraction(PrintLeftX, "   Ao =  B×H = B×(B×", "α", "β");
  Text(PrintGraphWidth, ")");
  PrintCurrentLine += 2;
  RootFraction(PrintLeftX, "   B = ", "Ao･β", "α");
  RootFraction(PrintGraphWidth, " = ", Plain(OrificeAreaFirst, "#0.000") + "×" + beta, alpha);
  Text(PrintGraphWidth, " = " + Plain(OrificeWidthFirst, "0.00") + "(m)");
  PrintCurrentLine += 2;
  Fraction(PrintLeftX, "   H = B×", "α", "β");
  Fraction(PrintGraphWidth, " = " + WidthUsed(OrificeAreaFirst) + "×", alpha, beta);
  Text(PrintGraphWidth, " = " + Plain(OrificeHeightFirst, "0.00") + "(m)");
  PrintCurrentLine += 2;
  Text(PrintLeftX, "  このＨの値を第一次近似として再計算すると､");
  PageTest(t, 12);

  PrintCurrentLine += 2;
  OrificeLayout("  Ao = ", Qc(), C1(),
                SecondHead(Plain(OrificeHeightFirst, "##0.00")));
  AreaAfterFormula(OrificeArea);
  PrintCurrentLine += 3;
  RootFraction(PrintLeftX, "   B = ", "Ao･β", "α");
  RootFraction(PrintGraphWidth, " = ", Plain(OrificeArea, "#0.000") + "×" + beta, alpha);
  Text(PrintGraphWidth, " = " + Plain(OrificeWidth, "0.000") + "(m)");
  PrintCurrentLine += 2;
  Fraction(PrintLeftX, "   H = B×", "α", "β");
  Fraction(PrintGraphWidth, " = " + WidthUsed(OrificeArea) + "×", alpha, beta);
  Text(PrintGraphWidth, " = " + Plain(OrificeHeight, "0.000") + "(m)");
  PageTest(t, 2);
  PrintCurrentLine += 2;
  Text(PrintLeftX, "  よって、呑口断面（横×縦）は、" + FormatNumberPadded(OrificeWidth, "0.000 ") + "(m)  × " +
                       FormatNumberPadded(OrificeHeight, "0.000 ") + "(m)  です。");
}

void CircularInlet(print::ReportTarget& t) {
  PrintCurrentLine += 2;
  Text(PrintLeftX, "  呑口断面を円形とすると、直径Ｒ(m)は、");
  PrintCurrentLine += 2;
  print::PrintRichTextAt(PrintLeftX, LineY(), 0, "   Ao = π×r**2    R=r×2(r:半径)", 0, kSize, 0);
  PrintCurrentLine += 2;
  RootFraction(PrintLeftX, "   R =  ", "Ao", "π");
  RootFraction(PrintGraphWidth, "×2 = ", Plain(OrificeAreaFirst, "#0.000"), "3.14159");
  Text(PrintGraphWidth, "×2 = " + Plain(OrificeHeightFirst, "0.00") + "(m)");
  PrintCurrentLine += 2;
  Text(PrintLeftX, "   このＲの値を第一次近似として再計算すると､");
  PrintCurrentLine += 2;
  OrificeLayout("   Ao = ", Qc(), C1(),
                SecondHead(Plain(OrificeHeightFirst, "##0.00")));
  AreaAfterFormula(OrificeArea);
  PrintCurrentLine += 4;
  RootFraction(PrintLeftX, "   R = ", "Ao", "π");
  RootFraction(PrintGraphWidth, "×2 = ", Plain(OrificeArea, "#0.000"), "3.14159");
  Text(PrintGraphWidth, "×2 = " + Plain(OrificeHeight, "0.000") + "(m)");
  PageTest(t, 2);
  PrintCurrentLine += 2;
  Text(PrintLeftX, "  よって、呑口円形断面の直径は、" + FormatNumberPadded(OrificeHeight, "0.000 ") + "(m)  です。");
}

// The symbols with their values, lines s + 1 to s + 7, beside the formulas or below the result.
void SymbolList(bool rectangle) {
  const bool portrait = PrintOrientation == 1;
  const Single s = (rectangle || !portrait) ? 12 : PrintCurrentLine + 1;
  const Single x = PrintLeftX + (!portrait ? 130 : rectangle ? 90 : 30);
  struct Row {
    String text;
    bool rich;
  };
  // The values with the digits the formulas print them with.
  const Row rows[] = {
      {" Ao : 呑口断面積　　 (m2)", true},
      {" Qc : 下流許容放流量 ( " + FactorTextPadded(OrificeAllowableQ, "##0.000") + "m3/s)", true},
      {" HO : 湛水深　　　　 (HHL-HL m)", false},
      {"HHL : 池の計画高水位 (" + FactorTextPadded(OrificeHwl, "###0.000") + "m  HWL)", false},
      {" HL : 呑口の敷高　　 (" + FactorTextPadded(OrificeSillHeight, "###0.000") + "m)", false},
      {" C1 : 流量係数　　　 ( " + FactorTextPadded(OrificeC1, "##0.000") + ")", false},
      {"  g : 重力の加速度　 ( " + FormatNumberPadded(9.8, "##0.0") + "m/s**2)", true},
  };
  Single line = s + 1;
  for (const Row& r : rows) {
    const Single y = PrintTopY + 5 * line;
    if (r.rich)
      print::PrintRichTextAt(x, y, 0, r.text, 0, kSize, 0);
    else
      print::PrintTextAt(x, y, 0, r.text, 0, kSize, 0);
    line += 1;
  }
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;

void PrintOrificeSectionReport(ReportTarget& t) {
  PrintTarget = &t;
  PrintCurrentLine = 0;
  PrintTextAt(PrintLeftX, LineY(), 0, "防災調節池の呑口（オリフィス）断面計算", 0, 5, 0);
  PrintCurrentLine += 3;
  vb::String note = "  下流許容放流量(Ｑｃ)､調節池計画高水位(ＨＨＬ)､呑口(オリフィス)､敷高(ＨＬ)より呑口断面寸法を求める。";
  vb::Single indent = 2;
  PrintWrappedNote(note, indent);
  PrintCurrentLine += 2;
  reports::OrificeLayout("  Ao = ", "Qc", "C1", "2･g･HO");
  PrintCurrentLine += 2;
  reports::OrificeLayout("  Ao = ", reports::Qc(), reports::C1(),
                         "2×9.8×(" + reports::Factor(OrificeHwl, "###0.000") + " -" +
                             reports::Factor(OrificeSillHeight, "###0.000") + ")");
  reports::AreaAfterFormula(OrificeAreaFirst);
  PrintCurrentLine += 1;
  const bool rectangle = OrificeShape == 1;
  if (rectangle)
    reports::RectangularInlet(t);
  else
    reports::CircularInlet(t);
  reports::SymbolList(rectangle);
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace print
