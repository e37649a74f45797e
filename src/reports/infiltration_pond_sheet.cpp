// The sheet of an infiltration pond: a fixed section with its filling and the bottom infiltration,
// the input items, the design infiltration formula, the worked calculation at H = D and β.
#include <cmath>

#include "model/infiltration_tables.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/facility_sheet_parts.h"
#include "reports/facility_sheets.h"
#include "reports/infiltration_texts.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

// Draws the section of the pond from line primitives, labels it, prints the design infiltration
// formula and ends with the notes on β. Layout 1 takes the stored results of facility f at the
// current stage and column; another layout takes the unit infiltration tables. Either can be
// filled or blank: an x of zero asks for the blank form, and the default position and text size
// are then written back to the caller's x, y and size. The drawing scales by k from that origin,
// and the line counter n carries the text below the formula downwards.
void PrintInfiltrationPondSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                                vb::Single& size, vb::Integer f) {
  const int s = CurrentStage, c = CurrentColumn;
  const bool sheet = layout == 1;
  const auto F = [](auto v, const char* mask) { return vb::Format(v, mask); };
  // Set before the β text is built, since both sheet branches at the end pass it on. With f = 0
  // there is no facility to look up, so it falls back to 1.
  SheetExtraHeadOption = sheet && f >= 1 ? Get(PondCalcOutletExtraHead, s, c, f, 1) : 1;
  const bool filled = x != 0;
  if (!filled) {
    x = 5 * k;
    y = 5 * k;
    size = BlankFormTextSize(k);
  }
  // Copied after the blank form's defaults are in place, because px, py and label work from these
  // values.
  const vb::Single X = x, Y = y, T = size;
  const vb::Long colour = filled ? 0 : 9;
  const auto px = [&](vb::Single a) { return X + a * k; };
  const auto py = [&](vb::Single b) { return Y + b * k; };
  const auto label = [&](vb::Single a, vb::Single b, const vb::String& text, vb::Long col) { SheetLabel(px(a), py(b), text, T, col); };

  if (sheet)
    label(0, 0, filled ? "No1-" + F(f, "0") + "段目 浸透池(敷高=施設上面になるように自動セット)" : vb::String("浸透池の入力項目(適用範囲：設計水頭≦2m)"),
          colour);
  print::PrintLine(px(2), py(7), px(8), py(15), ThickPenWidth, 0, 0);
  print::PrintLine(px(8), py(15), px(23), py(15), ThickPenWidth, 0, 0);
  print::PrintLine(px(23), py(15), px(29), py(7), ThickPenWidth, 0, 0);
  print::PrintLine(px(2), py(7), px(29), py(7), PrintPenWidth, 0, 0);
  print::PrintLine(px(30), py(7), px(32), py(7), PrintPenWidth, 0, 0);
  print::PrintWaterLevelMark(&t, px(22), py(7), " ");
  // The filling: rows from the bottom, the middle one left empty, the top one short of the slope.
  for (int i : {1, 2, 4, 5}) {
    // The rows widen with the slope: 9.25, 10.75, 13.75 and 15.25 round to 9, 11, 14 and 15
    // circles. In row 5 a j above 12.25 is skipped, which leaves 12.
    const double count = (i - 1.5) * 1.5 + 10;
    const int n = vb::CInt(count);
    for (int j = 1; j <= n; ++j) {
      if (i == 5 && j > count - 3) continue;
      print::PrintCircleArc(px(9 + 1.5f * (j - i + 1)), py(15 - 0.75f - 1.5f * (i - 1)), 0.5f * k, 0, 0, PrintPenWidth, 0, 0);
    }
  }
  for (int j = 1; j <= 4; ++j) SheetDownArrow(px(8 + 3.0f * j), py(15.5f), py(18.5f), k);

  const double d = sheet ? Get(PondPrintOutletHeight, s, c, f, 1) : Get(UnitInfilDepth, 5, 1);
  // The pond reuses general columns: the surface area S2 sits in the length or width column, and
  // the bottom area S1 in the C1 or length column.
  const double s2 = sheet ? Get(PondPrintOutletLength, s, c, f, 1) : Get(UnitInfilWidth, 5, 1);
  const double s1 = sheet ? Get(PondPrintOutletC1, s, c, f, 1) : Get(UnitInfilLength, 5, 1);
  const double ratio = sheet ? Get(PondPrintOutletSlope, s, c, f, 1) : Get(UnitInfilVoidRatio, 5, 1);
  const char* dMask = sheet ? "###0.000" : "#0.000";
  const char* aMask = sheet ? "######0.000" : "#0.000";
  if (sheet) label(33, 8, filled ? "敷高HL=" + F(Get(PondReportSillHeight, s, c, f, 1), "###0.000") + "(m)" : vb::String("敷高(HL)"), colour);
  SheetVerticalDimension(2, px(-1), py(7), px(-1), py(15), filled ? "D=" + F(d, dMask) + "(m)" : vb::String(" 高さD(m)≦2"), 1, 1, T, colour);
  label(33, 6, filled ? "池上面水面積S2=" + F(s2, aMask) + "(㎡)" : vb::String("池上面水面積S2(㎡)≧S1"), colour);
  label(25, 16, filled ? "池底面積S1=" + F(s1, aMask) + "(㎡)" : vb::String("池底面積S1(㎡)≧400"), colour);
  if (sheet) label(13, 5, "浸透池", 0);
  label(13, 12.4f, filled ? "空隙率=" + F(ratio, sheet ? "##0.0" : "#0.0") + "(%)" : vb::String("空隙率(%)"), colour);
  if (sheet)
    label(15, 21, filled ? "土壌の飽和透水係数ko(Qt/Kt)=" + F(Get(PondPrintOutletC2, s, c, f, 1), "#0.0###") + "(m/hr)"
                         : vb::String("土壌の飽和透水係数ko(Qt/Kt)(m/hr)"),
          colour);

  if (!sheet && filled) SheetRichLabel(px(0), py(25), "浸透池(底面浸透の場合)", 3);
  vb::String coefficients;
  if (!sheet) coefficients = F(Get(UnitInfilGroundwaterCoef, f, 1), "0.000") + "×" + F(Get(UnitInfilCloggingCoef, f, 1), "0.000");
  else if (f >= 1)
    coefficients = F(Get(PondPrintOutletGroundwaterCoef, s, c, f, 1), "0.0##") + "×" + F(Get(PondPrintOutletCloggingCoef, s, c, f, 1), "0.0##");
  const vb::String result = sheet ? "設計浸透量Q(m3/s)" : "単位設計浸透量Qo(m3/hr/㎡)";
  // ko is in m/hr, so the sheet multiplies by S1 and divides by 3600 to reach m3/s; the unit form
  // stays per hour and square metre.
  const vb::String suffix = sheet ? "×S1/3600" : "";
  SheetRichLabel(px(0), py(29), result + "=ko×(0.014×H+1.287)×" + (filled ? coefficients : vb::String("Cw×Cm")) + suffix, T);
  vb::Integer n = 29;
  if (sheet && filled && f >= 1) {
    const vb::Integer match = FindMatchingCalcFacility(f);
    if (match > 0) {
      vb::String text = "H=Dの浸透量Qd=" + Get(PondInfiltrationFormulaText, s, c, match);
      // The worked text can take several lines, so n takes the line returned and the notes start
      // two below it.
      n = PrintDelimitedTextLines(text, "@", X, Y, n, k, 2, T);
    }
  }
  n += 2;
  SheetRichLabel(px(0), py(n), sheet ? "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに" : "※付加水圧ありの場合は､求めたQoに", T);
  n += 2;
  SheetRichLabel(px(0), py(n), sheet ? "  次の補正係数βをかけて求める｡(h=H-D)" : "  次の補正係数βをかけて求める｡(h:付加水位(m))", T);

  // Only the first facility of a pond gets its β with values; later ones the list line.
  vb::String beta;
  // A blank sheet with f = 0 is not facility 1, so it takes the last branch too.
  if (!sheet) beta = BuildInfiltrationAlphaText(8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout, 1);
  else if (f == 1)
    beta = BuildInfiltrationAlphaText(8, 2, 2, Get(PondPrintOutletHeight, s, c, f, 1), Get(PondPrintOutletWidth, s, c, f, 1), 0, 0, 0,
                                      0, 0, 0, 0, layout, SheetExtraHeadOption);
  else beta = BuildInfiltrationAlphaText(8, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, layout, SheetExtraHeadOption);
  // The 2 is a plain offset from X, not scaled by k as the positions from px are.
  PrintDelimitedTextLines(beta, "@", X + 2, Y, n, k, 2, T);
}

}  // namespace reports
