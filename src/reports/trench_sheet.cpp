// The sheet of an infiltration trench: an oblique view (layout 1) or a cross-section with its pipe
// and filter layer (layout 2), and the formula block of its design infiltration. The drawing is a
// fixed schematic; the dimensions appear only as labels.
#include "reports/facility_sheet_parts.h"

namespace reports {

using namespace model;

namespace {

// Draws the seepage arrows for the chosen faces: three below the base at x + 11k, 14k and 17k, and
// four on a side at y + 15.5k to y + 23k in steps of 2.5k. The base b is passed separately because
// the cross-section has a filter layer beneath the trench. The last argument of the side arrows, 1
// or -1, mirrors them.
void TrenchArrows(vb::Single x, vb::Single y, vb::Single b, vb::Single k, bool bottom, bool right, bool left) {
  if (bottom)
    for (int i = 1; i <= 3; ++i) SheetDownArrow(x + (8 + 3 * i) * k, b + k, b + 5 * k, k);
  for (int i = 1; i <= 4; ++i) {
    const vb::Single ay = y + (13 + 2.5f * i) * k;
    if (right) SheetSideArrow(x + 32.5f * k, ay, x + 36 * k, ay + 2 * k, k, 1);
    if (left) SheetSideArrow(x - 2.5f * k, ay, x - 6 * k, ay + 2 * k, k, -1);
  }
}

}  // namespace

// Draws the trench and then its formula block below the drawing. An x of 0 on entry asks for the
// blank form: x, y and size are then filled in through the references, so the caller sees the
// defaults. Any other x prints the stored values at the given place. The edges of the drawing are
// left in SheetSectionRight and SheetSectionBottom.
void PrintTrenchSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                      vb::Single& size, vb::Integer f, vb::Integer position) {
  const int s = CurrentStage, c = CurrentColumn;
  const bool sheet = layout == 1;
  vb::Integer p = 1;
  // Set first so that a blank form and the cross-section use option 1; an oblique sheet with a
  // facility number replaces it by the stored option. The formula texts below read it.
  SheetExtraHeadOption = 1;
  if (sheet && f >= 1) {
    p = static_cast<vb::Integer>(Get(PondOutletInfilFaces, s, c, f, 1));
    SheetExtraHeadOption = Get(PondCalcOutletExtraHead, s, c, f, 1);
  } else if (!sheet) {
    p = position;
  }
  // Has to be evaluated before x receives its default, or a blank form would be taken for a filled
  // one.
  const bool filled = x != 0;
  if (!filled) {
    x = (sheet ? 5 : 10) * k;
    // The top margin grows in steps with the scale: 3 up to k = 1, 5 up to k = 2 and 7 beyond.
    y = k <= 1 ? 3.0f : (k <= 2 ? 5.0f : 7.0f);
    size = BlankFormTextSize(k);
  }
  const vb::Long colour = filled ? 0 : 9;
  // Fixed copies, taken after the defaults are in place; the drawing works from them and leaves
  // the caller's variables alone.
  const vb::Single X = x, Y = y, T = size;
  const bool guideline = GuidelineInfiltration == 2;
  const vb::String name = InfiltrationPositionName(p);
  vb::Single R = 0, B = 0;

  if (sheet) {
    SheetLabel(X, Y, filled ? "No1-" + SheetFigure(f, "0") + "段目 浸透トレンチ(敷高=施設上面になるように自動セット)"
                            : vb::String("浸透トレンチの入力項目(適用範囲：設計水頭≦2m)"),
               T, colour);
    // R and B are the right and bottom edges of the front face, 15k wide and 12k high whatever W
    // and D are.
    R = X + 21 * k;
    B = Y + 25 * k;
    print::PrintRectangleOutline(X + 6 * k, Y + 13 * k, X + 21 * k, Y + 25 * k, ThickPenWidth, 0, 0);
    print::PrintCircleArc(X + 14 * k, Y + 19 * k, 2.5f, 0, 0, ThickPenWidth, 0, 0);
    // The top and the side face are both shifted 30k to the right and 10k up from the front face,
    // which gives the oblique view. The arrows follow afterwards, as the visible side arrows start
    // on the side face.
    print::PrintFilledQuadrilateral(X + 6 * k, Y + 13 * k, X + 36 * k, Y + 3 * k, X + 51 * k, Y + 3 * k, X + 21 * k, Y + 13 * k,
                                    ThickPenWidth, 1, 0, 0);
    print::PrintFilledQuadrilateral(X + 21 * k, Y + 13 * k, X + 51 * k, Y + 3 * k, X + 51 * k, Y + 13 * k, X + 21 * k,
                                    Y + 25 * k, ThickPenWidth, 1, 0, 0);
    // Positions 1 to 5 stand for sides and base, base, sides, one side and base, and one side.
    // Base arrows therefore belong to 1, 2 and 4 and side arrows to 1, 3, 4 and 5. The left side
    // is hidden in this view and gets none.
    TrenchArrows(X, Y, B, k, p == 1 || p == 2 || p == 4, p == 1 || p == 3 || p == 4 || p == 5, false);
    print::PrintLine(R + 2 * k, Y + 13 * k, R + 5 * k, Y + 13 * k, PrintPenWidth, 0, 0);
    SheetLabel(R + 6 * k, Y + 14 * k, filled ? "敷高HL=" + SheetFigure(Get(PondReportSillHeight, s, c, f, 1), "###0.000") + "(m)" : vb::String("敷高HL(m)"),
               T, colour);
    const double ratio = Get(PondPrintOutletSlope, s, c, f, 1);
    vb::String voidLabel;
    // The stored value is printed without conversion, so its unit goes with the setting: a
    // percentage such as 35.0 under the guideline, otherwise a ratio such as 0.350.
    if (guideline) voidLabel = filled ? "空隙率=" + SheetFigure(ratio, "##0.0") + "(%)" : vb::String("空隙率(%)");
    else voidLabel = filled ? "空隙率=" + SheetFigure(ratio, "##0.000") : vb::String("空隙率(%)");
    SheetLabel(R + 0.5f * k, B - 4.5f * k, voidLabel, T, colour);
    if (guideline)
      SheetLabel(R + 3 * k, B + 3 * k,
                 filled ? "土壌の飽和透水係数ko(Qt/Kt)=" + SheetFigure(Get(PondPrintOutletC2, s, c, f, 1), "#0.0###") + "(m/hr)"
                        : vb::String("土壌の飽和透水係数ko(Qt/Kt)(m/hr)"),
                 T, colour);
    SheetLabel(X + 2 * k, Y + 3 * k - 1, filled ? name : vb::String("側面･底面､底面､側面､片側面･底面､片側面の浸透別"), T, colour);
    SheetVerticalDimension(2, X + k, Y + 13 * k, X + k, B,
                           filled ? "D=" + SheetFigure(Get(PondPrintOutletHeight, s, c, f, 1), "#0.000") + "(m)" : vb::String("  D(m)≦2"), 1, 1,
                           T, colour);
    print::PrintDimensionLine(1, X + 6 * k, B + 8 * k, R, B + 8 * k,
                              filled ? "W=" + SheetFigure(Get(PondPrintOutletWidth, s, c, f, 1), "###0.000") + "(m)" : vb::String("  W(m)≦1.5"),
                              1, 1, T, colour);
    print::PrintLine(X + 3 * k, Y + 13 * k, X, Y + 13 * k, PrintPenWidth, 0, 0);
    print::PrintLine(X + 33 * k, Y + 3 * k, X + 28 * k, Y + 3 * k, PrintPenWidth, 0, 0);
    if (filled) SheetLabel(X + 2 * k, Y + 8 * k, "L=" + SheetFigure(Get(PondPrintOutletLength, s, c, f, 1), "####0.000") + "(m)", T, colour);
    else SheetLabel(X + 12 * k, Y + 8 * k, "L(m)", T, colour);
    // The dimension has an empty text because the length was already written as a label of its
    // own.
    print::PrintDimensionLine(1, X + k, Y + 13 * k, X + 31 * k, Y + 3 * k, "", 1, 1, T, colour);
    SheetStones(X + 6.9f * k, Y + 13.75f * k, 3, 4, 1.8f * k, 1.5f * k, 0.8f * k, 1, 1);
    // The second group of stones starts from the opposite corner, with both directions reversed.
    SheetStones(R - 0.9f * k, B - 0.75f * k, 3, 4, 1.8f * k, 1.5f * k, 0.8f * k, -1, -1);
  } else {
    R = X + 25 * k;
    B = Y + 25 * k;
    print::PrintLine(X - 5 * k, Y - 5 * k, X + 30 * k, Y - 5 * k, PrintPenWidth, 0, 0);
    print::PrintStrokeSymbol(&t, X - 2 * k, Y - 5 * k);
    print::PrintStrokeSymbol(&t, R - 5 * k, Y - 5 * k);
    print::PrintRectangleOutline(X, Y, R, B, ThickPenWidth, 0, 0);
    // The filter layer is a strip of 3k directly under the trench.
    print::PrintRectangleOutline(X, B, R, B + 3 * k, ThickPenWidth, 0, 0);
    print::PrintCircleArc(X + 12.5f * k, Y + 12.5f * k, 4 * k, 0, 0, ThickPenWidth, 0, 0);
    SheetVerticalDimension(2, R + 3 * k, Y, R + 3 * k, B, "D=" + SheetFigure(Get(UnitInfilDepth, 1, 1), " #0.000") + "(m)", 2, 1, T, 0);
    print::PrintDimensionLine(1, X, B + 8 * k, R, B + 8 * k, "W=" + SheetFigure(Get(UnitInfilWidth, 1, 1), "#0.000") + "(m)", 3, 1, T, 0);
    print::PrintDimensionLine(1, X + 8.5f * k, B - 5 * k, R - 8.5f * k, B - 5 * k,
                              SheetFigure(Get(UnitInfilPipeDiameter, 1, 1), "#0.000") + "(m)", 3, 0, T, 0);
    SheetStones(X + 0.9f * k, Y + 0.75f * k, 3, 4, 1.8f * k, 1.5f * k, 0.8f * k, 1, 1);
    SheetStones(R - 0.9f * k, B - 0.75f * k, 3, 4, 1.8f * k, 1.5f * k, 0.8f * k, -1, -1);
    SheetLabel(X + 2 * k, Y + 12 * k, "砕石", T, 0);
    SheetLabel(X + 4 * k, Y + 7 * k, "空隙率=" + SheetFigure(Get(UnitInfilVoidRatio, 1, 1), "#0.0") + "(%)", T, 0);
    // Five rows of ten dots, half a k apart, fill 5k by 2.5k at the left of the layer, so the
    // label that starts at 5k stays clear of them.
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 10; ++j) print::PrintCircleArc(X + 0.5f * j * k, B + 0.5f * i * k, 0.1f, 0, 0, PrintPenWidth, 0, 0);
    SheetLabel(X + 5 * k, B + 3 * k, "フィルター層", T, 0);
    // With the base given as Y + 27k the arrows begin at Y + 28k, the lower edge of the filter
    // layer. The left side appears for positions 1 and 3, where both sides seep; 4 and 5 show the
    // right side only.
    TrenchArrows(X, Y, Y + 27 * k, k, p == 1 || p == 2 || p == 4, p == 1 || p == 3 || p == 4 || p == 5, p == 1 || p == 3);
    // Moves the reference edge below the filter layer for the formula block. It must come last,
    // because the drawing above uses B as the bottom of the trench itself.
    B = Y + 30 * k;
  }
  // Set before the early return, so the caller gets the edges even when no formulas are printed.
  SheetSectionRight = R;
  SheetSectionBottom = B;
  if (!guideline) return;

  // Places a line of the formula block n steps of k below the drawing. The variable n follows the
  // last line used, because the number of lines in the delimited texts varies.
  const auto line = [&](int n, vb::Single dx, const vb::String& text, vb::Single h) { SheetRichLabel(X + dx * k, B + n * k, text, h); };
  vb::Integer n = 0;
  if (sheet) {
    if (filled) {
      // The factor ko is in m/hr, so the division by 3600 gives m3/s. With H = W = 1 the bracket
      // is 3.093 + 1.34 + 0.677 = 5.11; ko = 0.1, both coefficients 0.9, α = β = 1 and L = 10 give
      // 4.139 m3/hr, or about 0.00115 m3/s.
      line(12, 1,
           "設計浸透量Q(m3/s)=ko×(3.093×H+1.34×W+0.677)×α×β×" + SheetFigure(Get(PondPrintOutletGroundwaterCoef, s, c, f, 1), "0.0##") + "×" +
               SheetFigure(Get(PondPrintOutletCloggingCoef, s, c, f, 1), "0.0##") + "×L/3600",
           T);
      line(14, 2, "(H≦D)の場合 α(" + name + "の補正係数),β=1", T);
      line(16, 4,
           BuildInfiltrationAlphaText(5, p, 2, 0, Get(PondPrintOutletWidth, s, c, f, 1), 0, 0, 0, 0, 0, 0, 0, 1,
                                      SheetExtraHeadOption),
           T);
      n = 16;
      const vb::Integer match = FindMatchingCalcFacility(f);
      // Without a matching calculated facility the flow at H = D is left out and n stays at 16, so
      // the next heading moves up.
      if (match != 0) {
        vb::String text = "H=Dの浸透量Qd=" + Get(PondInfiltrationFormulaText, s, c, match);
        n = PrintDelimitedTextLines(text, "@", X + 4 * k, B, n, k, 2, T);
      }
    } else {
      line(12, 1, "設計浸透量Q(m3/s)=ko×(3.093×H+1.34×W+0.677)×α×β×Cw×Cm×L/3600", T);
      line(14, 2, "(H≦D)の場合 α(浸透位置による補正係数),β=1", T);
      // Position 6 is none of the five cases, as a blank form has no chosen position; the text
      // returned is split at each "@" into lines.
      vb::String list = BuildInfiltrationAlphaText(5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, SheetExtraHeadOption);
      n = PrintDelimitedTextLines(list, "@", X + 4 * k, B, 14, k, 2, T);
    }
    n += 2;
    // Above the trench depth the extra head is h = H - D, for instance 0.5 m for H = 1.5 and D =
    // 1.0, and β takes the place of the fixed 1.
    line(n, 2, "(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D", T);
  } else {
    if (filled) {
      line(10, 1, "浸透トレンチ(" + name + "の場合)", 3);
      // Here the flow is per metre of trench and per hour, so neither L nor the 3600 appears, and
      // D stands in for H.
      line(14, 1,
           "単位設計浸透量Qo(m3/hr/m)=ko×(3.093×D+1.34×W+0.677)×α×β×" + SheetFigure(Get(UnitInfilGroundwaterCoef, f, p), "0.000") + "×" +
               SheetFigure(Get(UnitInfilCloggingCoef, f, p), "0.000"),
           T);
      line(16, 2, "付加水圧なしの場合 α(" + name + "の場合),β=1", T);
      line(18, 4,
           BuildInfiltrationAlphaText(5, p, 2, Get(UnitInfilDepth, f, p), Get(UnitInfilWidth, f, p), 0, 0, 0, 0, 0, 0, 0, 2,
                                      SheetExtraHeadOption),
           T);
      n = 18;
    } else {
      line(14, 1, "単位設計浸透量Qo(m3/hr/m)=ko×(3.093×D+1.34×W+0.677)×α×β×Cw×Cm", T);
      line(16, 2, "付加水圧なしの場合 α(浸透位置による補正係数),β=1", T);
      vb::String alpha = BuildInfiltrationAlphaText(5, p, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, SheetExtraHeadOption);
      n = PrintDelimitedTextLines(alpha, "@", X + 4 * k, B, 16, k, 2, T);
    }
    n += 2;
    line(n, 2, "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)", T);
  }

  vb::String beta;
  if (sheet && f >= 1)
    beta = BuildInfiltrationAlphaText(5, p, 4, Get(PondPrintOutletHeight, s, c, f, 1), Get(PondPrintOutletWidth, s, c, f, 1),
                                      Get(PondPrintOutletLength, s, c, f, 1), 0, 0, 0, 0, 0, 0, layout, SheetExtraHeadOption);
  else if (sheet)
    beta = BuildInfiltrationAlphaText(5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout, SheetExtraHeadOption);
  else
    beta = BuildInfiltrationAlphaText(5, p, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout, SheetExtraHeadOption);
  // Continues from the line where the α part ended, whichever branch printed it, and leaves a gap
  // before the closing sentence.
  n = PrintDelimitedTextLines(beta, "@", X + 4 * k, B, n, k, 2, T) + 2;
  line(n, 4, sheet ? "設計浸透量Qの式にH=Dとα,βの値を代入して求める｡" : "設計浸透量Qoの式にH=Dとα,βの値を代入して求める｡", T);
}

}  // namespace reports
