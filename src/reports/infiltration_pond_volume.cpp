// The simple method's sheet of an infiltration pond alone: the model and its symbols, the volume
// formula with the user's numbers, how its largest value was found and, when asked for, the
// volume at every calculation pitch. Every number is a stored result of the calculation.
#include <cmath>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/simple_method_sheets.h"

namespace print {

using namespace model;

namespace {

// Prints a derivation as running text: equations (1) to (6) beside a legend, the user's numbers
// put into them, and then the largest storage volume. Data comes from the Simple... results and is
// formatted, not recalculated. The rain intensity form picks the ending: form 0 is solved as a
// quadratic, forms 1 and 2 report the result of a search. Control runs on shared print state:
// PrintCurrentLine is moved before a line is printed, and PrintGraphWidth and PrintGraphHeight
// carry the end of one formula part to the next, so the order of the print calls matters.
constexpr vb::Single kSize = 4.0f;

// Prints on the current line without moving it; callers advance PrintCurrentLine first, otherwise
// two texts land on top of each other. PrintText is overwritten as well.
void Text(const vb::String& text, vb::Single dx = 0) {
  PrintText = text;
  PrintTextAt(PrintLeftX + dx, LineY(), 0, PrintText, 0, kSize, 0);
}

// For texts with markup such as ** and ^^ for powers; otherwise it works as Text does, with no
// offset.
void Rich(const vb::String& text) {
  PrintText = text;
  PrintRichTextAt(PrintLeftX, LineY(), 0, PrintText, 0, kSize, 0);
}

// Plain numbers: the value under its mask, no padding.
vb::String F(vb::Double v, const char* mask) { return vb::Format(v, mask); }
// A separate overload hands a Single to vb::Format in its own type, without widening it to Double
// first.
vb::String F(vb::Single v, const char* mask) { return vb::Format(v, mask); }
// An input among a derivation's factors: the digits it holds, so that the line gives its result.
template <class T>
vb::String Factor(T v, const char* mask) {
  return model::FactorText(v, mask);
}
// b has one shared mask, so it shows the same digits in the legend, the coefficients and the
// formulas.
vb::String FB(vb::Double v) { return vb::Format(v, FormulaBFormat); }

// "+ 12.500" or "- 12.500" as formulas write b after another term.
vb::String SignedB() { return (SimpleRainB < 0 ? "-" : "+") + FB(std::fabs(SimpleRainB)); }

// Unit 2 means ti is in hours, and the formulas then carry an extra ×60 to get to minutes.
bool Hours() { return SimpleTiUnit == 2; }

// The candidate in use, 1 or 2.
long Choice() { return SimpleRecalcValueChoice == 2 ? 2 : 1; }

// Root, sign, ti and volume are all read through the same choice, so the printed figures belong to
// one candidate.
double Candidate(const vb::Array<vb::Double, 1>& a) { return reports::Get(a, Choice()); }

// Narrows the general formula to the parts used here. Layout 1 serves the root of the quadratic
// and layout 2 the intensity with its bracket.
void ThreeBar(pagemodel::PrintTarget& t, vb::Single x, vb::Single y, const vb::String& lhs, vb::String factor,
              const vb::String& radicand, const vb::String& tail, const vb::String& lower, vb::Integer layout) {
  PrintThreeBarFormula(t, x, y, lhs, factor, radicand, "", "", "", tail, lower, "", kSize, 1, layout);
}

// Fills a column 80 to the right of the margin with its own line counter, so the equations on the
// left keep theirs. The counter starts at 1 and stands at 13 after the 13 entries; the caller
// needs that end value to continue below the longer column.
void PrintLegend() {
  const vb::String& u = SimpleDurationUnitText;
  const struct {
    vb::String text;
    bool rich;
  } lines[] = {
      {"Vi :貯水容量 (m3)", true},
      {"Qi :ti" + u + "における雨水流出量 (m3)", true},
      {"qi :ti" + u + "における浸透量 (m3)", true},
      {"f  :流出率（暫定基準:流出係数） f=" + F(SimpleRunoffCoef, "0.000"), false},
      {"ri :ti" + u + "の降雨強度 (mm/hr)", false},
      {"A  :流域面積 (ha)  A=" + F(SimpleArea, "###0.000"), false},
      {"ti :任意の降雨継続時間 (" + u + ")", false},
      {"qo :浸透容量 (m3/s)", true},
      {"K  :浸透係数 (cm/s)  K=" + F(SimpleInfilCoefK, "0.0000000"), false},
      {"a' :浸透池底面積 (m2)  a'=" + F(SimpleInfilBottomArea, "##,###,##0"), true},
      {"a,b,n,m :降雨強度曲線式の定数", false},
      {"  a=" + F(SimpleRainA, "#####0.000") + "  b=" + FB(SimpleRainB), false},
      {"  n=" + F(SimpleExponentN, "####0") + "  m=" + F(SimpleExponentM, "####0"), false},
  };
  PrintLegendLine = 1;
  bool first = true;
  for (const auto& l : lines) {
    if (!first) PrintLegendLine += 1;
    first = false;
    PrintText = l.text;
    const vb::Single x = PrintLeftX + 80, y = PrintTopY + 5 * PrintLegendLine;
    if (l.rich)
      PrintRichTextAt(x, y, 0, PrintText, 0, kSize, 0);
    else
      PrintTextAt(x, y, 0, PrintText, 0, kSize, 0);
  }
}

// The quadratic in X = ti^(n/m) whose root gives the largest volume, with the user's numbers.
void PrintQuadraticMaximum(ReportTarget& t) {
  const bool portrait = PrintOrientation != 2;
  const vb::String qo = F(SimpleInfilQ, "##0.00000"), a = F(SimpleRainA, "#####0.000"),
                   f = Factor(SimpleRunoffCoef, "0.000"), A = Factor(SimpleArea, "###0.000"), b = FB(SimpleRainB);
  // The lines of a block are reserved before its first line is printed, so the count has to follow
  // any change in what the block prints.
  reports::ReserveLines(t, 6, -2);
  PrintCurrentLine += 2;
  Text("貯水容量Viが最大となるのは、dV/dti=0のときであるから(6)式を微分して０とおくと、");
  PrintCurrentLine += 2;
  PrintFractionFormula(t, PrintLeftX, LineY(), "", "dV", "dti", kSize);
  // A fraction leaves its right end in PrintGraphWidth, and the next part starts there. Another
  // formula printed in between would break the chain.
  PrintFractionFormula(t, PrintGraphWidth, LineY(), "=", "1", "6", kSize);
  PrintFractionFormula(t, PrintGraphWidth, LineY(), "･a･f･A･", "b-(n/m-1)･ti**n/m", "(ti**n/m +b)^^2", kSize);
  PrintText = "-60･qo=0";
  PrintTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, kSize, 0);
  PrintCurrentLine += 2;
  Rich("となり、ti**n/m = X とおいて上式を整理すると");
  PrintCurrentLine += 2;
  // Setting the derivative to zero and multiplying by 6·(X+b)^2 gives a·f·A·(b-(n/m-1)·X) =
  // 360·qo·(X+b)^2. Expanding the square and sorting by powers of X yields the three coefficients
  // worked out below.
  Rich("360･qo･X**2 + {720･b･qo+(n/m-1)･a･f･A}･X + b･(360･qo･b-a･f･A) = 0  ･････(7)");

  // Portrait needs 4 lines more, because each of the two coefficients takes three lines there
  // instead of one.
  reports::ReserveLines(t, portrait ? 12 : 8, -2);
  PrintCurrentLine += 2;
  Text("(7)式の各係数を計算");
  PrintCurrentLine += 2;
  Text("  360･qo = 360×" + qo + " = " + F(SimpleQuadA, "###0.000"));
  PrintCurrentLine += 2;
  // Portrait has no room for a coefficient on one line: its substitution and value go below.
  const auto coefficient = [&](const vb::String& p1, const vb::String& p2, const vb::String& p3) {
    if (portrait) {
      Text(p1);
      PrintCurrentLine += 1;
      Text(p2, 10);
      PrintCurrentLine += 1;
      Text(p3, 10);
    } else {
      Text(p1 + p2 + p3);
    }
  };
  coefficient("  {720･b･qo+(n/m-1)･a･f･A}",
              " = {720×" + b + "×" + qo + " + (" + SimpleExponentText + "-1)×" + a + "×" + f + "×" + A + "}",
              " = " + F(SimpleQuadB, "######0.000"));
  PrintCurrentLine += 1;
  coefficient("  b･(360･qo･b-a･f･A)", " = " + b + "×(360×" + qo + "×" + b + " - " + a + "×" + f + "×" + A + ")",
              " = " + F(SimpleQuadC, "######0.000"));

  // The 2 extra lines are for the paragraph on the rain duration, printed further down under the
  // same condition.
  reports::ReserveLines(t, SimpleLongResultTime == 1 ? 14 : 12, -2);
  PrintCurrentLine += 2;
  Text("係数を(7)式に代入すると、");
  PrintCurrentLine += 2;
  // A negative value brings its own minus from the format, so only zero and positive values get a
  // sign here: 3.2 becomes +3.200 and -3.2 stays -3.200.
  const auto sign = [](double v) { return vb::String(v >= 0 ? "+" : ""); };
  Rich("  " + F(SimpleQuadA, "###0.000") + " X**2 " + sign(SimpleQuadB) + F(SimpleQuadB, "####0.000") + " X " +
       sign(SimpleQuadC) + F(SimpleQuadC, "#,###,##0.000") + " = 0");

  PrintCurrentLine += 2;
  const long choice = Choice();
  vb::String roots = "２次方程式より、Viが最大となるtの値は、";
  // A root stored as 0 stands for one that was rejected as negative. When neither this nor two
  // candidates apply, the sentence ends without a remark.
  if (SimpleRoot1 == 0 || SimpleRoot2 == 0)
    roots += "(Xの２値のうち、１つは負の値で不適)";
  else if (SimpleCandidateCount == 2)
    roots += "２値存在(X=" + F(reports::Get(SimpleCandidateRoot, 1), "####0.000") + "､" +
             F(reports::Get(SimpleCandidateRoot, 2), "####0.000") + ")するため、X=" +
             F(Candidate(SimpleCandidateRoot), "####0.000") + "を採用";
  // A double root is the one value there is: nothing to choose between.
  Text(roots);

  PrintCurrentLine += 2;
  const vb::String sqrtSign = reports::Get(SimpleCandidateSign, choice);
  // The root formula (-B ± √(B²-4AC)) / 2A gives X, not t. As X = ti^(n/m), the closing bracket
  // takes the inverse exponent.
  ThreeBar(t, PrintLeftX, LineY(), " t =｛", F(-SimpleQuadB, "######0.000") + sqrtSign,
           "(" + F(SimpleQuadB, "#####0.000") + ")**2-4×(" + F(SimpleQuadA, "###0.000") + ")×(" +
               F(SimpleQuadC, "########0.000") + ")" + vb::Space(6),
           "", "2×" + F(SimpleQuadA, "###0.000"), 1);
  // The exponent goes at the end point and height the root formula left behind, not at the height
  // of the current line.
  PrintText = "｝^^" + SimpleInverseExponentText;
  PrintRichTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, kSize, 0);
  PrintCurrentLine += 1;

  const double ti = Candidate(SimpleCandidateTi);
  // With the long result flag set, the power of the root is shown as the saved time, while ti
  // remains the stored time of the candidate that the volume formula below uses.
  const double shown = SimpleLongResultTime == 1 ? SimpleSavedTi : ti;
  PrintCurrentLine += 2;
  Rich("   = " + F(Candidate(SimpleCandidateRoot), "####0.000") + "^^" + SimpleInverseExponentText + " = " +
       F(shown, "##,###,##0.000 ") + SimpleDurationUnitText);
  if (SimpleLongResultTime == 1) {
    const double T = SimpleDurationTiUnits;
    PrintCurrentLine += 2;
    if (T >= ti)
      Text("  t=" + F(shown, "##,###,##0.000") + "であるが､降雨継続時間" + F(ti, "####,##0.000") + "を使用する。");
    else
      Text("  " + F(T, "####,##0.000") + "(降雨継続時間)<" + F(ti, "##,###,##0.000") + "より、t=" +
           F(T, "####,##0.000") + "を採用する。");
  }

  reports::ReserveLines(t, 10, -2);
  PrintCurrentLine += 2;
  Text("この時の必要調節容量(V)は、(6)式にti=tを代入して、");
  // Besides printing, this stores the time of the chosen candidate in the shared results, so it
  // outlasts the sheet.
  SimpleResultTime = ti;
  PrintCurrentLine += 2;
  const vb::String tt = F(ti, "######0.000");
  // The numerator has to be in minutes: a ti of 2 hours prints as 2.000×60 over 6. The same ×60 is
  // appended to the infiltration term below.
  PrintFractionFormula(t, PrintLeftX, LineY(), "  ", Hours() ? F(ti, "##,##0.000") + "×60" : tt, "6", kSize);
  PrintFractionFormula(t, PrintGraphWidth, LineY(), "×" + f + "×", a,
                       tt + "^^" + SimpleExponentText + " " + SignedB(), kSize);
  PrintText = "×" + A + " - " + qo + "×60×" + tt + (Hours() ? "×60" : "");
  PrintTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, kSize, 0);
  PrintCurrentLine += 2;
  // The stored volume is printed, so it can differ slightly from what the rounded figures in the
  // line above would give.
  const double volume = Candidate(SimpleCandidateVolume);
  Rich("   = " + F(volume, "##,###,##0") + " (m3)");
  // Only the storage sheet reports its volume to the hundred as well.
  if (volume >= 10000 && SimpleCalcType == 1) {
    PrintCurrentLine += 2;
    Rich(vb::Space(5) + F(Candidate(SimpleCandidateVolumeRounded), "##,###,##0") + " (m3) (１００未満四捨五入)");
  }
}

// The bracket forms: the maximum was searched over whole ti, so only the result is shown.
void PrintSearchedMaximum(ReportTarget& t) {
  const vb::String f = Factor(SimpleRunoffCoef, "0.000"), a = F(SimpleRainA, "#####0.000");
  reports::ReserveLines(t, 3, -2);
  PrintCurrentLine += 2;
  Text("(6)式にri及びqoを代入して、");
  PrintCurrentLine += 2;
  PrintFractionFormula(t, PrintLeftX, LineY(), "Vi=", Hours() ? "ti×60" : "ti", "6", kSize);
  // Form 1 raises the bracket to n/m in a plain fraction; form 2 draws its bracket with the
  // three-bar layout, which starts 4 higher than the line.
  if (SimpleIntensityStandard == 1) {
    PrintFractionFormula(t, PrintGraphWidth, LineY(), "×" + f + "×", a, "(ti " + SignedB() + ")^^" + SimpleExponentText,
                         kSize);
  } else {
    PrintGraphHeight = LineY() - 4;
    ThreeBar(t, PrintGraphWidth, PrintGraphHeight, "×" + f + "×", "(", "ti", SignedB() + ")^^" + SimpleExponentText, a,
             2);
  }
  PrintText = "×" + Factor(SimpleArea, "###0.000") + " - " + F(SimpleInfilQ, "##0.00000") + "×60×ti" + (Hours() ? "×60" : "");
  PrintTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, kSize, 0);
  PrintCurrentLine += 2;
  Rich("Viが最大となるtiとViの値は､ti=" + F(SimpleMaxTi, "####,##0") + SimpleDurationUnitText + "､必要調節容量 Vi=" +
       F(SimpleMaxVi, "##,###,##0") + " (m3)である。");
}

}  // namespace

// Prints the part common to all forms first, then branches on the intensity form for the maximum.
// The volume table for each pitch goes on a page of its own when asked for.
void PrintInfiltrationPondVolumeReport(ReportTarget& t) {
  // Has to live until the function returns, since Text and Rich print without being handed a
  // target.
  reports::DrawTargetScope scope(t);
  const int form = SimpleIntensityStandard;
  // For a form outside 0 to 2 the equations (5) and (6) and the maximum are left out, while the
  // legend and qo still print.
  const bool known = form >= 0 && form <= 2;
  const bool hours = Hours();
  PrintCurrentLine = 0;
  Text("浸透池の必要調節容量求める。");
  // Prepares the exponent texts, so it must come before the formulas that insert
  // SimpleExponentText or its inverse.
  reports::SetSimpleExponentTexts();

  const vb::String list[] = {
      "Vi=Qi-qi  ･･･････････････････････(1)",
      vb::String("Qi=1/360･f･ri･A･60･ti") + (hours ? "･60 ････････(2)" : " ･･･････････(2)"),
      hours ? "qi=qo･60･ti･60 ･･････････････････(3)" : "qi=qo･60･ti ･････････････････････(3)",
      "qo=K･a'/100  ････････････････････(4)",
  };
  for (const auto& text : list) {
    PrintCurrentLine += 1;
    Text(text);
  }

  PrintCurrentLine += 1;
  // In form 0 the power belongs to ti alone and b is added afterwards; in the other forms it
  // covers the whole sum.
  const vb::String symbolic = form == 0 ? "ti**n/m + b" : "(ti + b)**n/m";
  if (form == 0 || form == 1) {
    PrintFractionFormula(t, PrintLeftX, LineY(), "ri= ", "a", symbolic, kSize);
    PrintText = "  ････････････････(5)";
    PrintTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, kSize, 0);
  } else if (form == 2) {
    ThreeBar(t, PrintLeftX, LineY(), "ri= ", "(", "ti", "+ b)**n/m", "a", 2);
    PrintText = "  ･･･････････(5)";
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, kSize, 0);
  }

  PrintLegend();
  if (PrintCurrentLine < PrintLegendLine) PrintCurrentLine = PrintLegendLine;
  PrintCurrentLine += 2;
  Text("本計算は任意tiに対するViを求め、最大となる値をもって必要調節容量とするものである。");
  PrintCurrentLine += 1;
  Text("(1)式に(2)及び(3)式を代入する。");

  PrintCurrentLine += 2;
  if (known) {
    // The 6 is what remains of 60/360 once equation (2) is put into (1).
    PrintFractionFormula(t, PrintLeftX, LineY(), "Vi=", hours ? "ti･60" : "ti", "6", kSize);
    if (form == 2) {
      PrintGraphHeight = LineY() - 4;
      ThreeBar(t, PrintGraphWidth, PrintGraphHeight, "･f･", "(", "ti", " + b)**n/m", "a", 2);
    } else {
      PrintFractionFormula(t, PrintGraphWidth, LineY(), "･f･", "a", symbolic, kSize);
      // Sets the height for the closing text in the plain fraction case; in form 2 that height is
      // taken from the three-bar formula.
      PrintGraphHeight = LineY();
    }
    PrintText = vb::String("･A - qo･60･ti") + (hours ? "･60" : "") + " ･････････(6)";
    PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, PrintText, 0, kSize, 0);
  }

  PrintCurrentLine += 2;
  const vb::String a = F(SimpleRainA, "#####0.000");
  if (form == 0) {
    PrintFractionFormula(t, PrintLeftX, LineY(), "ri=", a, "ti^^" + SimpleExponentText + " " + SignedB(), kSize);
  } else if (form == 1) {
    PrintFractionFormula(t, PrintLeftX, LineY(), "ri=", a, "(ti " + SignedB() + ")^^" + SimpleExponentText, kSize);
  } else if (form == 2) {
    ThreeBar(t, PrintLeftX, LineY(), "ri=", "(", "ti", SignedB() + ")^^" + SimpleExponentText, a, 2);
    PrintCurrentLine += 1;  // the root layout is a line taller
  }

  PrintCurrentLine += 2;
  // K is in cm/s, so dividing by 100 gives m/s, and times the bottom area in m2 gives m3/s: K =
  // 0.001 over 500 m2 gives 0.00500.
  Rich("qo=K･a'/100=" + Factor(SimpleInfilCoefK, "0.0000000") + "×" + Factor(SimpleInfilBottomArea, "##,###,##0") + "/100=" +
       F(SimpleInfilQ, "##0.00000") + " (m3/s)");

  if (form == 0) PrintQuadraticMaximum(t);
  if (form == 1 || form == 2) PrintSearchedMaximum(t);

  vb::Integer mode = 1;
  // Comes before the new page, so that the number lands on the sheet just finished.
  PrintPageNumber(mode);
  if (SimplePrintPerPitch == 1) {
    t.NewPage();
    reports::PrintDurationVolumeTable(t);
  }
}

}  // namespace print
