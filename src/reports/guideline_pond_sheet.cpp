// The pond sheet of the prefectural land-use guideline: the guideline's methods, the worked
// allowable discharge, orifice, release intensity and flood regulation volume, the spillway and
// the plan summary. Every result comes from the last guideline calculation.
#include <cmath>
#include <string_view>

#include "engine/driver_state.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/simple_method_lines.h"
#include "calc/simple_regional.h"

namespace print {

namespace {

using namespace model;
using namespace reports::simple;
using vb::Space;
using vb::String;

constexpr vb::Long kWarningColour = 12;

// The numbers of the sheet in the forms it prints them.
struct SheetValues {
  // f1 is the runoff coefficient after development and f2 the one before. r1, r2 and r3 are the
  // 50, 1 and 100 year intensities, in the order of RegionalResults.r.
  String f1, f2, a1, a2, a3, r1, r2, r3, ti;
  String warning;     // W: the release falls below 15 mm/hr
  String factor;      // F: "×2" for a development area of 2 ha or more
  vb::Single a2dash = 0;  // A'' = A' + A3

  SheetValues() {
    const auto& r = calc::RegionalResults;
    // the typed factors with the digits they hold, so that each line gives its printed discharge
    f1 = model::FactorText(SimpleRunoffCoefAfter, "0.000");
    f2 = model::FactorText(SimpleRunoffCoefBefore, "0.000");
    a1 = model::FactorText(SimpleRegionA1, "###0.0000");
    a2 = model::FactorText(SimpleRegionA2, "###0.0000");
    a3 = model::FactorText(SimpleRegionA3, "###0.0000");
    r1 = Plain(r.r[0], "##0");
    r2 = Plain(r.r[1], "##0");
    r3 = Plain(r.r[2], "##0");
    ti = Plain(SimpleDurationMinutes, "####0.000");
    // The test uses the rounded intensity, the figure the sheet prints as its result, and exactly
    // 15 gives no warning. Otherwise the text stays empty, so it can be appended without a further
    // test.
    if (r.rcRounded < 15) warning = "(下流放流が降雨強度15mm/hrを下回って危険。)";
    // Only the areas inside the development count, A1 and A3; the off-site A2 does not. With 1.5
    // and 0.5 the sum is 2 and the factor appears; below that the empty string drops it from the
    // formulas.
    if (SimpleRegionA1 + SimpleRegionA3 >= 2) factor = "×2";
    // SimpleArea is printed below as A' = A1 + A2. With A1 = 2, A2 = 1 and A3 = 0.5, A' is 3 and
    // A'' is 3.5.
    a2dash = static_cast<vb::Single>(SimpleArea + SimpleRegionA3);
  }
};

bool Portrait() { return PrintOrientation == 1; }

// One of the three intensity formulas, in symbols and with the data's numbers.
void IntensityFormula(ReportTarget& t, int k) {
  // All the tables here are indexed by k in the order 50, 1 and 100 years. They must keep the
  // order of RegionalResults.r, or a title would stand over another period's result.
  static const char* const kTitles[3] = {"５０年確率短時間降雨強度(mm/h)", "１年確率短時間降雨強度(mm/h)",
                                         "１００年確率短時間降雨強度(mm/h)"};
  static const char* const kR[3] = {"ｒ１", "ｒ２", "ｒ３"};
  static const char* const kA[3] = {"ａ１", "ａ２", "ａ３"};
  static const char* const kB[3] = {"ｂ１", "ｂ２", "ｂ３"};
  static const char* const kT[3] = {"ｔ１", "ｔ２", "ｔ３"};
  static const char* const kNm[3] = {"n1/m1", "n2/m2", "n3/m3"};
  const double a[3] = {SimpleRegionRainA1, SimpleRegionRainA2, SimpleRegionRainA3};
  const double b[3] = {SimpleRegionRainB1, SimpleRegionRainB2, SimpleRegionRainB3};
  const vb::Single n[3] = {SimpleExponentN1, SimpleExponentN2, SimpleExponentN3};
  const vb::Single m[3] = {SimpleExponentM1, SimpleExponentM2, SimpleExponentM3};
  Advance(1);
  Line(kTitles[k], 16);
  Advance(2);
  // The form the guideline calculation computed: a/(t^k + b), a/(t + b)^k or a/(√t + b)^k.
  const String lhs = Space(10) + kR[k] + "=", sym = kT[k], symB = kB[k], symNm = kNm[k];
  // The sign is printed apart from the magnitude, so b = -2 reads as minus 2 and not as plus -2.
  // Zero takes the plus sign.
  const String sign = b[k] < 0 ? "-" : "+", bText = Plain(std::fabs(b[k]), FormulaBFormat);
  const String ti = Plain(SimpleDurationMinutes, "####0.000"), exponent = ExponentText(n[k], m[k]);
  const String numerator = Plain(a[k], "#####0.000");
  // The result is the calculation's own value and is not worked out again from the printed
  // numbers.
  const String value = " = " + Plain(calc::RegionalResults.r[k], "##0") + "(mm/h)";
  // The setting must be the one the calculation ran with, as the forms differ widely. For t = 64,
  // b = 2 and exponent 0.5 the denominator is √(√64 + 2) = 3.16 for 2, √66 = 8.12 for 1, and √64 +
  // 2 = 10 otherwise.
  switch (SimpleIntensityStandard) {
    case 2: {
      // the blank before the sign keeps "m2" of the exponent from reading as a unit
      RootFraction(t, PrintLeftX, LineY(), lhs, "(", sym, " + " + symB + ")^^" + symNm, kA[k]);
      RootFraction(t, PrintGraphWidth, PrintGraphHeight, " = ", "(", ti, " " + sign + bText + ")^^" + exponent,
                   numerator);
      // The root form prints its result here and returns, while the other two forms leave the
      // switch and share the TextAtEnd below.
      print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, value, 0, 4, 0);
      Advance(1);  // the root form is a line taller
      return;
    }
    case 1:
      Fraction(t, PrintLeftX, lhs, kA[k], "(" + sym + " + " + symB + ")^^" + symNm);
      FractionAtEnd(t, " = ", numerator, "(" + ti + " " + sign + bText + ")^^" + exponent);
      break;
    default:
      Fraction(t, PrintLeftX, lhs, kA[k], sym + "^^" + symNm + " + " + symB);
      FractionAtEnd(t, " = ", numerator, ti + "^^" + exponent + " " + sign + bText);
      break;
  }
  TextAtEnd(value);
}

void MethodStatements(ReportTarget& t, const SheetValues& v) {
  const String unit = DurationUnitText();
  // The sheet starts at the top line. The later parts do not reset the counter and carry on from
  // wherever the part before them stopped.
  PrintCurrentLine = 0;
  TextAt(PrintLeftX, LineY(), "防災調整池の計算", 5.0f);
  Advance(3);
  String note =
      "防災調整池の計算は、静岡県及び富士宮市発行の『土地利用事業に関する指導要綱関係資料』（平成７年６月１日施行）中の調整池設計基準に基づいて行う。";
  vb::Single indent = 0;
  PrintWrappedNote(note, indent);
  Advance(2);
  Line("1. 調整池の計算");
  Advance(2);
  Line(Space(2) + "ア 洪水のピーク流出量は、ラショナル式により算定する。");
  Advance(2);
  // 1/360 converts mm/h over hectares to m3/s. With f = 0.9, r = 100 and A = 3.6, Q is 0.9 m3/s.
  Fraction(t, PrintLeftX, Space(5) + "Ｑ=", "1", "360");
  TextAtEnd("×ｆ×ｒ×Ａ");
  Line(Space(12) + "ｆ:流出係数", 55);
  Advance(1);
  Line(Space(12) + "ｒ:到達時間内の１時間降雨強度(mm/h)", 55);
  Advance(1);
  Line(Space(12) + "Ａ:流域面積(ha)", 55);
  Advance(2);
  // The condition is the one that sets the ×2 factor in SheetValues. The two must stay equal, or
  // the heading would contradict the formula below it.
  Line(Space(2) + (SimpleRegionA1 + SimpleRegionA3 >= 2 ? "イ 洪水調節容量の算定方法"
                                                        : "イ 洪水調節容量の算定方法(開発面積が２ha未満の場合)"));
  Advance(2);
  // The formula is drawn in two pieces, since each call sets a single fraction. The second piece
  // continues where the first one ended.
  Fraction(t, PrintLeftX, Space(4) + "Ｖ= (ｒｉ×ｆ１－", "ｒｃ", "2");
  FractionAtEnd(t, "×ｆ２)" + v.factor + "×ｔｉ×60×Ａ×", "1", "360");
  Advance(2);
  RichLine(Space(8) + "　Ｖ:必要調整容量(m3)");
  // These are the padded forms for the legends and hide nothing of `v`, whose unpadded forms go
  // into the formulas.
  const String r1 = Padded(calc::RegionalResults.r[0], "##0"), r2 = Padded(calc::RegionalResults.r[1], "##0");
  const String f1 = model::FactorTextPadded(SimpleRunoffCoefAfter, "0.000"),
               f2 = model::FactorTextPadded(SimpleRunoffCoefBefore, "0.000");
  // The bare literal is wrapped in String because a braced list in a range-for needs elements of
  // one type.
  for (const String& s : {"ｆ１:施行後の流出係数 f1=" + f1, "ｆ２:施行前の流出係数 f2=" + f2, String("　Ａ:流域面積(ha)"),
                          "ｒｉ:1/50確率１時間降雨強度(mm/h)　ｒｉ=" + r1,
                          "ｒｃ:下流無害流量に対応した降雨強度(mm/hr)　ｒｃ=" + r2,
                          "ｔｉ:継続時間(" + unit + ")  ｔｉ=" + Padded(SimpleDurationMinutes, "####0.000")}) {
    Advance(1);
    Line(Space(8) + s);
  }

  // Each ReserveLines call stands before the block it covers, so that a page break comes between
  // blocks. When lines are added to a block, its count has to grow with them.
  reports::ReserveLines(t, 13, -2);
  Advance(2);
  RichLine(Space(2) + "ウ 許容放流量の算定方法");
  reports::ReserveLines(t, 7, -1);
  Advance(2);
  Line(Space(8) + "開発区域内調整池流入面積　　Ａ１=" + Padded(SimpleRegionA1, "###0.0000") + "(ha)");
  Advance(1);
  Line(Space(8) + "開発区域外調整池流入面積　　Ａ２=" + Padded(SimpleRegionA2, "###0.0000") + "(ha)");
  Advance(1);
  Line(Space(8) + "開発区域内直接流出面積　　　Ａ３=" + Padded(SimpleRegionA3, "###0.0000") + "(ha)");
  Advance(1);
  Line(Space(8) + "　　　　調整池流入面積　　　Ａ' =Ａ１＋Ａ２=" + Plain(SimpleArea, "###0.0000") + "(ha)");
  Advance(1);
  Line(Space(8) + "　　　　全体面積　　　　　  Ａ''=Ａ１＋Ａ２＋Ａ３=" + Plain(v.a2dash, "###0.0000") + "(ha)");

  reports::ReserveLines(t, 10, -2);
  Advance(2);
  Line(Space(4) + "開発前流出量 ");
  Advance(2);
  Fraction(t, PrintLeftX, Space(6) + "Ｑ１=", "1", "360");
  TextAtEnd("×ｆ２×ｒ２×Ａ''");
  Advance(2);
  RichLine(Space(8) + "Ｑ１:開発前流出量(m3)");
  for (const String& s : {"ｆ２:開発前の流出係数 f2=" + f2, "ｒ２:下流無害流量に対応した降雨強度(mm/hr)　ｒ２=" + r2,
                          String("Ａ'':全体面積(ha)")}) {
    Advance(1);
    Line(Space(8) + s);
  }

  reports::ReserveLines(t, 15, -1);
  Advance(1);
  for (int k = 0; k < 3; ++k) {
    // IntensityFormula leaves the counter on the line of its formula, so the second and third need
    // this extra line of distance.
    if (k > 0) Advance(1);
    IntensityFormula(t, k);
  }

  reports::ReserveLines(t, 16, -2);
  Advance(2);
  Line(Space(1) + "許容放流量");
  Advance(2);
  // Remembers the line of the first formula so that the legend can be set beside the formulas, 70
  // to the right. No page break may come between here and the legend loop, or the saved line would
  // refer to the previous page.
  const vb::Single z = PrintCurrentLine;
  Line(Space(1) + "Ｑ = Ｑ１ - Ｑ２");
  Advance(2);
  Fraction(t, PrintLeftX, Space(1) + "Ｑ２=", "1", "360");
  TextAtEnd("×ｆ１×ｒ１×Ａ３");
  // `rich` marks entries with raised exponents such as m3; the others go through the plain text
  // call.
  const struct {
    String text;
    bool rich;
  } legend[] = {{"　Ｑ:許容放流量(m3)", true},
                {"Ｑ２:開発後直接流出量(m3)", true},
                {"ｆ１:開発後の流出係数 f1=" + f1, false},
                {"ｒ１:1/50確率１時間降雨強度(mm/h)　ｒ１=" + r1, false},
                {"Ａ３:開発区域内直接流出面積(ha)", false}};
  for (int i = 0; i < 5; ++i) {
    // The y is computed from z at 5 a line and leaves PrintCurrentLine alone. With z = 20 the
    // third entry stands at PrintTopY + 110, while the counter stays on the line of the Ｑ２
    // formula.
    const vb::Single y = PrintTopY + 5 * (z + static_cast<vb::Single>(i));
    if (legend[i].rich) RichAt(PrintLeftX + 70, y, legend[i].text);
    else TextAt(PrintLeftX + 70, y, legend[i].text);
  }
  Advance(2);
  Line("エ オリフィスの算定方法");
  Advance(2);
  PrintRootFormula(t, PrintLeftX, LineY(), Space(1) + "Ｑ=Ｃ×ａ×", "２×ｇ×ｈ１", "", 4.0f, 1);
  const struct {
    const char* text;
    bool rich;
  } orifice[] = {{"　Ｑ:許容放流量(m3/s)", true},
                 {"　Ｃ:流量係数 Ｃ=0.6", false},
                 {"　ａ:放流口の断面積(m2)", true},
                 {"　ｇ:重力の加速度(9.8m/s**2)", true},
                 {"ｈ１:HWLと放流口中心高の高低差(m)", false}};
  // Unlike the legend above, this one advances the counter, so it runs downwards from the line
  // under the root formula.
  for (const auto& o : orifice) {
    Advance(1);
    if (o.rich) RichLine(o.text, 70);
    else Line(o.text, 70);
  }
}

// A result with the warning: under it in red in portrait; in landscape after it on the same line,
// the whole line red.
void WithWarning(vb::Single x, vb::Single y, const String& text, const SheetValues& v, int indent, int portraitAdvance,
                 int landscapeAdvance) {
  // In portrait the counter advances even when the warning is empty, so the layout below is the
  // same with or without it. The result itself stays black here.
  if (Portrait()) {
    TextAt(x, y, text);
    Advance(portraitAdvance);
    TextAt(PrintLeftX, LineY(), Space(indent) + v.warning, 4.0f, kWarningColour);
  } else {
    // An empty warning leaves the line in colour 0. The callers pass different advances because
    // one result stands on a fraction and the other on a plain line.
    TextAt(x, y, text + v.warning, 4.0f, v.warning.empty() ? 0 : kWarningColour);
    Advance(landscapeAdvance);
  }
}

void Calculations(ReportTarget& t, const SheetValues& v) {
  const auto& r = calc::RegionalResults;
  const bool hours = SimpleTiUnit == 2;
  // When ti is given in hours, the volume formulas need a second ×60 to reach seconds: 0.5 × 60 ×
  // 60 is 1800, the same as 30 × 60 from minutes.
  const String hoursFactor = "×" + engine::PlainNumber(vb::Single{60});
  const String q1 = Plain(r.preDischarge, "###0.0000"), q2 = Plain(r.directDischarge, "###0.0000");
  const String q = Plain(SimpleAllowableDischarge, "###0.0000");
  const String qPadded = Padded(SimpleAllowableDischarge, "###0.0000");
  const String h1 = Padded(SimpleOutletHead, "#0.000"), h1Plain = Plain(SimpleOutletHead, "#0.000");
  const String cPadded = Padded(0.6, "0.0"), cPlain = Plain(0.6, "0.0");
  // quadC is the side of the square orifice and is printed as both its width and its height; quadA
  // is the area it comes from.
  const String side = Padded(r.quadC, "#0.000"), sidePlain = Plain(r.quadC, "#0.000");
  const String area = Plain(SimpleArea, "###0.0000");
  const String rc = Plain(r.rcRounded, "###0.0");

  reports::ReserveLines(t, 18, -2);
  Advance(2);
  Line("(1) 許容放流量の算出");
  Advance(2);
  Line(Space(4) + "ア 開発前流出量");
  Advance(2);
  Fraction(t, PrintLeftX, Space(7) + "Ｑ１=", "1", "360");
  FractionAtEnd(t, "×ｆ２×ｒ２×Ａ''= ", "1", "360");
  RichAtEnd("×" + v.f2 + "×" + v.r2 + "×" + Plain(v.a2dash, "###0.0000") + " =" + q1 + " (m3/s)");
  Advance(2);
  Line(Space(4) + "イ 開発後直接流出量");
  Advance(2);
  Fraction(t, PrintLeftX, Space(7) + "Ｑ２=", "1", "360");
  FractionAtEnd(t, "×ｆ１×ｒ１×Ａ３= ", "1", "360");
  RichAtEnd("×" + v.f1 + "×" + v.r1 + "×" + v.a3 + " =" + q2 + " (m3/s)");
  reports::ReserveLines(t, 4, -2);
  Advance(2);
  Line(Space(4) + "ウ 許容放流量");
  Advance(2);
  // Q is the discharge left for the pond once the area that drains past it, A3, has taken its
  // share of the flow before development.
  RichLine(Space(7) + "Ｑ = Ｑ１ - Ｑ２ = " + q1 + " - " + q2 + " = " + q + " (m3/s)");

  reports::ReserveLines(t, 14, -2);
  Advance(2);
  Line("(2) オリフィスの計算");
  Advance(2);
  RichLine(Space(4) + "HWLと放流口中心高の高低差ｈ１=" + h1 + "(m)であるから､オリフィスの断面積ａ(m2)は､");
  Advance(2);
  String lead = "Ｃ×";
  // The orifice formula solved for the area. With h1 = 2.5 the root of 2 × 9.8 × 2.5 is 7, so Q =
  // 0.42 and C = 0.6 need a = 0.42 / 4.2 = 0.1 m2, a square with a side of about 0.316 m.
  PrintThreeBarFormula(t, PrintLeftX, LineY(), Space(4) + "ａ=", lead, "２×ｇ×ｈ１", "", "", "", "", "Ｑ", "", 4.0f, 1,
                       2);
  lead = cPadded + "×";
  PrintThreeBarFormula(t, PrintGraphWidth, LineY(), " = ", lead, "2×9.8×" + h1, "", "", "", "", qPadded, "", 4.0f, 1,
                       2);
  RichAt(PrintGraphWidth, PrintGraphHeight, " = " + Padded(r.quadA, "##0.00000") + " (m2)");
  Advance(3);
  Line(Space(4) + "オリフィスの呑口断面を正方形と仮定すると、Ｂ(横)とＤ(縦)は、" + side + "(m)となる。");
  Advance(2);
  PrintRootFormula(t, PrintLeftX, LineY(), Space(4) + "Ｑ=Ｂ×Ｄ×Ｃ×", "２×ｇ×ｈ１", "", 4.0f, 1);
  // From here on the discharge is that of the chosen square, worked from its printed side, and no
  // longer the allowable one.
  PrintRootFormula(t, PrintGraphWidth, LineY(), "= " + sidePlain + "×" + side + "×" + cPadded + "×",
                   "2×9.8×" + h1Plain, "", 4.0f, 1);
  Advance(2);
  // The sign stands whatever the two discharges are.
  RichLine(Space(4) + "  = " + Plain(r.orificeDischarge, "###0.0000") + " (m3/s)" + " ≦ " + qPadded + " (m3/s)");

  reports::ReserveLines(t, 8, -2);
  Advance(2);
  Line("(3) 決定オリフィスよりの放流量の計算");
  Advance(2);
  // The rational formula turned round to give the intensity that matches the orifice's discharge.
  // Q = 0.1, C = 0.6 and A' = 3 give 0.1 × 360 / 1.8 = 20 mm/h.
  PrintTwoFractionFormula(t, PrintLeftX, LineY(), Space(4) + "ｒｃ=", "Ｑ", "", "", "", "1", "360", "", "×Ｃ×Ａ'",
                          4.0f);
  PrintTwoFractionFormula(t, PrintGraphWidth, LineY(), " = ", Plain(r.orificeDischarge, "###0.0000"), "", "", "", "1",
                          "360", "", "×" + cPlain + "×" + area, 4.0f);
  // The intensity is shown with three decimals and then rounded to one; the rounded figure goes
  // into the volume lines below.
  WithWarning(PrintGraphWidth, PrintGraphHeight, " = " + Plain(r.rc, "###0.000") + " = " + rc + " (mm/h)  ", v, 4, 3,
              2);

  reports::ReserveLines(t, 13, -3);
  Advance(2);
  Line("(4) 洪水調節容量の算出");
  Advance(1);
  // Without an off-site volume there is a single block labelled Ｖ, and both the subheadings and
  // the closing sum are left out.
  const bool offSite = r.v2 != 0;
  if (offSite) {
    Advance(1);
    Line(Space(4) + "洪水調節容量(開発区域内)");
  }
  // One block per part of the area; the off-site one takes f2 in both of its terms.
  const auto volume = [&](const String& label, const String& fFirst, const String& fFirstValue, const String& part,
                          const String& partValue, double value) {
    Advance(2);
    // With ri = 100, f1 = 0.9, rc = 20, f2 = 0.6, the factor ×2, ti = 30 minutes and A = 3.6, the
    // bracket is 90 - 6 = 84 and the volume 84 × 2 × 30 × 60 × 3.6 / 360 = 3024 m3.
    Fraction(t, PrintLeftX, Space(4) + label + "= (ｒｉ×" + fFirst + "－", "ｒｃ", "2");
    FractionAtEnd(t, "×ｆ２)" + v.factor + "×ｔｉ×60×" + part + "×", "1", "360");
    if (hours) TextAtEnd(hoursFactor);
    Advance(2);
    Fraction(t, PrintLeftX, Space(4) + "　　= (" + v.r1 + "×" + fFirstValue + " - ", rc, "2");
    FractionAtEnd(t, "×" + v.f2 + ")" + v.factor + "×" + v.ti + "×60" + "×" + partValue + "×", "1", "360");
    if (hours) TextAtEnd(hoursFactor);
    Advance(2);
    // The value passed in is printed as it is, so a change to the formula text above does not
    // change the result shown.
    RichLine(Space(4) + "　　= " + Plain(value, "##,###,##0") + " (m3)");
  };
  volume(offSite ? "Ｖ１" : "Ｖ　", "ｆ１", v.f1, "Ａ１", v.a1, r.v1);
  if (offSite) {
    reports::ReserveLines(t, 13, -2);
    Advance(2);
    Line(Space(4) + "洪水調節容量(開発区域外)");
    volume("Ｖ２", "ｆ２", v.f2, "Ａ２", v.a2, r.v2);
    reports::ReserveLines(t, 6, -2);
    Advance(2);
    Line(Space(4) + "洪水調節容量");
    Advance(2);
    // The total is taken from the calculation and not added up from the two rounded figures
    // printed before it.
    RichLine(Space(7) + "Ｖ　= Ｖ１+Ｖ２ = " + Plain(r.v1, "##,###,##0") + " + " + Plain(r.v2, "##,###,##0") + " = " +
             Plain(r.volume, "##,###,##0") + " (m3)");
  }
  Advance(2);
  WithWarning(PrintLeftX, LineY(), Space(7) + "ｒｃ(決定オリフィスでの放流量)= " + rc + " (mm/h)  ", v, 8, 1, 0);
}

void Spillway(ReportTarget& t, const SheetValues& v) {
  // Here SimpleRoot1 holds the flood discharge to be passed and SimpleRoot2 the capacity of the
  // spillway.
  const String qp = Plain(SimpleRoot1, "###0.00"), qs = Plain(SimpleRoot2, "###0.00");
  const String h2 = model::FactorText(SimpleOverflowDepth, "#0.000");
  reports::ReserveLines(t, 7, -2);
  Advance(2);
  Line("2. 放流施設の計算");
  Advance(2);
  Line("ア 洪水流出量の算出");
  Advance(2);
  Fraction(t, PrintLeftX, Space(1) + "Ｑｐ=", "1", "360");
  // A3 is absent because it drains directly and not through the pond. With f1 = 0.9, A1 = 3, f2 =
  // 0.6, A2 = 2 and r3 = 120, the terms are 0.9 × 1.5 and 0.4 × 1.5, together 1.95 m3/s.
  FractionAtEnd(t, "×ｆ1×ｒ3×Ａ1×1.5 + ", "1", "360");
  TextAtEnd("×ｆ2×ｒ3×Ａ2×1.5");
  Advance(2);
  Fraction(t, PrintLeftX, Space(5) + "=", "1", "360");
  FractionAtEnd(t, "×" + v.f1 + "×" + v.r3 + "×" + v.a1 + "×1.5 + ", "1", "360");
  TextAtEnd("×" + v.f2 + "×" + v.r3 + "×" + v.a2 + "×1.5");
  Advance(2);
  RichLine(Space(5) + "=" + qp + " (m3/s)");

  reports::ReserveLines(t, 11, -2);
  Advance(2);
  Line("イ 計画洪水吐の計算");
  Advance(2);
  // Weir flow over a trapezoid with bottom width B0 and top width B1. With h2 = 0.4 the root is
  // 2.8, so B0 = 2 and B1 = 2.5 give 2/15 × 0.6 × 0.4 × 2.8 × 11 = 0.99 m3/s.
  Fraction(t, PrintLeftX, Space(1) + "Ｑ=", "2", "15");
  PrintRootFormula(t, PrintGraphWidth, LineY(), "×α×ｈ２×", "２×ｇ×ｈ２", "", 4.0f, 1);
  TextAtEnd("×(３×Ｂ０＋２×Ｂ１)");
  Advance(2);
  Fraction(t, PrintLeftX, Space(1) + "　=", "2", "15");
  PrintRootFormula(t, PrintGraphWidth, LineY(), "×0.6×" + h2 + "×", "２×9.8×" + h2, "", 4.0f, 1);
  TextAtEnd("×(３×" + model::FactorText(SimpleSpillwayBottomWidth, "#0.000") + "＋２×" +
            model::FactorText(SimpleSpillwayTopWidth, "#0.000") + ")");
  // Equal discharges pass. The stored values are compared, not the printed ones, so 1.949 against
  // 1.951 shows 1.95 ＜ 1.95 with the unsuitable mark.
  const bool enough = SimpleRoot2 >= SimpleRoot1;
  Advance(2);
  RichLine(Space(1) + "　　= " + qs + " (m3/s)　" + (enough ? "≧" : "＜") + " " + qp + " (m3/s)  " +
           (enough ? "" : "(不適)"));

  // The legend is reserved as one block, so its nine entries stay with the heading entry above
  // them.
  reports::ReserveLines(t, 11, -2);
  Advance(2);
  RichLine(Space(8) + "Ｑｐ:洪水流出量(m3/s)");
  const struct {
    String text;
    bool rich;
  } legend[] = {{"ｆ１:開発後の流出係数 f1=" + model::FactorTextPadded(SimpleRunoffCoefAfter, "0.000"), false},
                {"ｒ３:1/100確率降雨強度(mm/h)　ｒ３=" + Padded(calc::RegionalResults.r[2], "##0"), false},
                {" Ａ':調整池流入面積(ha)", false},
                {"　Ｑ:計画放流量(m3/s)", true},
                {"　α:越流係数 α=0.6", false},
                {"ｈ２:縮流前の越流水深(m) ｈ２=" + model::FactorTextPadded(SimpleOverflowDepth, "#0.000"), false},
                {"Ｂ０:水通長(底幅 m) Ｂ０=" + model::FactorTextPadded(SimpleSpillwayBottomWidth, "#0.000"), false},
                {"Ｂ１:水通長(上幅 m) Ｂ１=" + model::FactorTextPadded(SimpleSpillwayTopWidth, "#0.000"), false},
                {"　ｇ:重力の加速度(9.8m/s**2)", true}};
  for (const auto& l : legend) {
    Advance(1);
    if (l.rich) RichLine(Space(8) + l.text);
    else Line(Space(8) + l.text);
  }
}

// Repeats results and inputs already shown and calculates nothing, so its figures agree with the
// earlier sections as long as the masks match.
void PlanSummary(ReportTarget& t) {
  const auto& r = calc::RegionalResults;
  const String side = Padded(r.quadC, "#0.000");
  reports::ReserveLines(t, 16, -2);
  Advance(2);
  Line("3. 調整池の計画");
  Advance(2);
  Line(Space(2) + "以上の結果より、");
  Advance(2);
  RichLine(Space(4) + "(1)必要調節容量 Ｖ　= " + Plain(r.volume, "##,###,##0") + " (m3)");
  Advance(2);
  Line(Space(4) + "(2)オリフィス");
  Advance(2);
  Line(Space(7) + "HWLと放流口中心高の高低差(m)ｈ１=" + Padded(SimpleOutletHead, "#0.000") + "(m)");
  Advance(1);
  Line(Space(7) + "呑口断面 Ｂ(横)=" + side + "(m)  Ｄ(縦)=" + side + "(m) ");
  Advance(2);
  Line(Space(4) + "(3)洪水吐");
  Advance(2);
  Line(Space(7) + "越流水深 　　ｈ２=" + Padded(SimpleOverflowDepth, "#0.000") + "(m)");
  Advance(1);
  Line(Space(7) + "水通長(底幅) Ｂ０=" + Padded(SimpleSpillwayBottomWidth, "#0.000") + "(m)");
  Advance(1);
  Line(Space(7) + "水通長(上幅) Ｂ１=" + Padded(SimpleSpillwayTopWidth, "#0.000") + "(m)");
  // The page number comes last, on the page where the summary ends.
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

}  // namespace

void PrintDisasterPreventionPondReport(ReportTarget& t) {
  reports::DrawTargetScope scope(t);
  // The texts are built once, before anything is printed, from the inputs and RegionalResults. The
  // guideline calculation must therefore have run for the current data, and neither may change
  // until the last part is drawn.
  const SheetValues v;
  MethodStatements(t, v);
  Calculations(t, v);
  Spillway(t, v);
  PlanSummary(t);
}

}  // namespace print
