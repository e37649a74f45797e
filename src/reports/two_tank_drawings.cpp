// The two-tank pond drawings: the reference drawing (plan and section a-a') of the conditions
// chapter, and the sheets of the inflow-tank orifice, the flap gate and the overflow weir.
#include <cmath>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// Points of the drawing in units of the scale from its origin.
struct Drawing {
  // Origin, scale (print units per drawing unit) and text height. ReferenceDrawing copies the
  // struct and swaps the origin to place its two views, so the members below must work from these
  // four values alone.
  vb::Single x0, y0, s, h;

  // The sum runs in double and is narrowed once at the end. With x0 = 20 and s = 2, a = 10.5 lands
  // at 41.
  vb::Single X(double a) const { return static_cast<vb::Single>(x0 + a * s); }
  vb::Single Y(double b) const { return static_cast<vb::Single>(y0 + b * s); }
  void Thick(double a1, double b1, double a2, double b2) const { print::PrintLine(X(a1), Y(b1), X(a2), Y(b2), ThickPenWidth, 0, 0); }
  void Thin(double a1, double b1, double a2, double b2) const { print::PrintLine(X(a1), Y(b1), X(a2), Y(b2), PrintPenWidth, 0, 0); }
  void ThickBox(double a1, double b1, double a2, double b2) const {
    print::PrintRectangleOutline(X(a1), Y(b1), X(a2), Y(b2), ThickPenWidth, 0, 0);
  }
  void ThinBox(double a1, double b1, double a2, double b2) const {
    print::PrintRectangleOutline(X(a1), Y(b1), X(a2), Y(b2), PrintPenWidth, 0, 0);
  }
  // A size of 0 means the drawing's own h. Either size is in print units and is not multiplied by
  // s.
  void Text(double a, double b, const vb::String& text, vb::Single size = 0) const {
    print::PrintTextAt(X(a), Y(b), 0, text, 0, size > 0 ? size : h, 0);
  }
  void Rich(double a, double b, const vb::String& text) const { print::PrintRichTextAt(X(a), Y(b), 0, text, 0, h, 0); }
  void Mark(double a, double b) const { print::PrintWaterLevelMark(PrintTarget, X(a), Y(b), " "); }
  void Across(double a1, double a2, double b, const vb::String& label) const {
    print::PrintDimensionLine(1, X(a1), Y(b), X(a2), Y(b), label, 2, 1, h, 0);
  }
  // The vertical flag is shared print state. It is cleared to 0 afterwards, not restored, so a
  // caller that had set it must set it again.
  void Down(double a, double b1, double b2, const vb::String& label) const {
    PrintTextVertical = 1;
    print::PrintDimensionLine(2, X(a), Y(b1), X(a), Y(b2), label, 2, 1, h, 0);
    PrintTextVertical = 0;
  }
  // A radical over `radicand` after `lhs`, from x.
  void Root(vb::Single x, double b, const vb::String& lhs, const vb::String& radicand) const {
    // x is a page position already, while b still goes through Y. That lets callers continue a
    // formula behind text; from the drawing's edge they pass X(0).
    print::PrintRootFormula(*PrintTarget, x, Y(b), lhs, radicand, "", h, 1);
  }
};

// Draws the plan, then the section to its right. The origin is passed by reference and stays
// moved: in total 21 scale units right and 1 up, which the caller gets back.
void ReferenceDrawing(vb::Integer kind, vb::Single& originX, vb::Single& originY, const Drawing& base) {
  originX -= 4.5f * base.s;
  originY += base.s;
  // The copy keeps scale and text height; base still holds the origin from before the move.
  Drawing d = base;
  d.x0 = originX, d.y0 = originY;
  d.Text(9, 0, "２槽式洪水調節池参考図" + vb::Space(2) + "(平面図)" + vb::Space(18) + "(a-a'断面図)", 4);
  d.Thin(6.5, 10, 7.7, 10);
  d.Thin(30.5, 10, 31.7, 10);
  d.Thick(9, 1, 9, 6);
  d.Thick(14, 1, 14, 6);
  d.ThickBox(8, 6, 15, 13);
  d.ThickBox(10.5, 12.8, 12.5, 13);
  d.Thick(10, 13, 10, 18);
  d.Thick(13, 13, 13, 18);
  d.ThickBox(15, 3, 30, 16);
  d.ThickBox(14.8, 8.5, 15, 10.5);
  d.Text(5.7, 10.5, "a", 4);
  d.Text(32, 10.5, "a'", 4);
  d.Text(10.5, 3, "水路");
  d.Text(10.5, 16, "水路");
  d.Text(9, 10, "流入槽");
  d.Text(20, 10, "調節池");
  for (double b : {4.0, 12.0, 17.0}) d.Text(11, b, "↓");
  d.Text(10, 12.8, "ｵﾘﾌｨｽ");
  for (double b : {8.0, 9.0, 10.0, 11.0, 12.0}) d.Text(13, b, "→");
  // The flag covers just this label, and must be back at 0 before the arrow below is printed.
  PrintTextVertical = 1;
  d.Text(16, 8, "ﾌﾗｯﾌﾟｹﾞｰﾄ");
  PrintTextVertical = 0;
  d.Text(16, 10, "←");

  // The step is taken from the plan's moved origin, not from the caller's: -4.5 + 25.5 = 21 across
  // and 1 - 2 = -1 down.
  originX += 25.5f * base.s;
  originY -= 2 * base.s;
  d.x0 = originX, d.y0 = originY;
  d.Thick(8, 6, 8, 16);
  d.Thick(8, 16, 15, 16);
  // The partition stops at 14, leaving a gap of 2 above the floor at 16 for the outlet that the
  // branch below draws.
  d.Thick(15, 14, 15, 9);
  d.Thick(15, 16, 29.5, 16);
  d.Thick(29.5, 16, 29.5, 6);
  d.Thin(8, 11, 15, 11);
  d.Mark(10.5, 11);
  d.Thin(15, 10, 29.5, 10);
  d.Mark(21, 10);
  d.ThickBox(10.5, 14, 12.5, 16);
  d.Text(10, 6, "流入槽");
  d.Text(14, 8.5, "越流堰");
  d.Text(20, 6, "調節池");
  d.Text(11, 15, "ｵﾘﾌ");
  d.Text(11, 16, "ｨｽ");
  // Kind 1 leaves the gap open and hangs a slanted flap from its top edge. Any other kind closes
  // the gap and draws a pump with its riser up to 9, the top of the partition.
  if (kind == 1) {
    d.Thick(13.5, 15, 15, 14);
    d.Text(15.5, 16, "ﾌﾟﾗｯﾌﾟｹﾞ-ﾄ(ｵﾘﾌｨｽ)");
  } else {
    d.Thick(15, 14, 15, 16.2);
    print::PrintFilledRectangle(d.X(16), d.Y(15), d.X(18), d.Y(16), 0, 10);
    print::PrintFilledRectangle(d.X(16.5), d.Y(15), d.X(17.5), d.Y(9), 0, 10);
    d.Text(18, 16, "ポンプ");
  }
}

// The argument's type picks the overload: a Single goes through FactorText, a double straight
// through Format. Changing a variable's type can therefore change the printed digits.
vb::String Value(double v) { return vb::Format(v, "#0.000"); }
// An opening or coefficient typed as a Single, a factor of the discharge: the digits it holds.
vb::String Value(vb::Single v) { return model::FactorText(v, "#0.000"); }
vb::String Sill(double v) { return vb::Format(v, "###0.000"); }

// An opening between a1 and a2 from b1 down to the floor at 16: a circle of diameter R, or a box
// BL wide and DL high (DL measured at aDown); its sizes listed at 32, the last on line `listB`.
void Opening(const Drawing& d, bool circle, double a1, double a2, double b1, double aDown, double listB, vb::Single bl,
             vb::Single dl) {
  // For a circle bl holds the diameter and dl is not read. From 10.5 to 12.5 with top 14 the
  // centre is (11.5, 15) and the radius 1, so it rests on the floor; this needs a2 - a1 to equal
  // 16 - b1.
  if (circle) {
    print::PrintCircleArc(d.X((a1 + a2) / 2), d.Y((b1 + 16) / 2), static_cast<vb::Single>((a2 - a1) / 2) * d.s, 0, 6.28f,
                          PrintPenWidth, 0, 0);
    d.Text(32, listB, "直径R=" + Value(bl) + "(m)");
    d.Across(a1, a2, 17, " R");
  } else {
    d.ThinBox(a1, b1, a2, 16);
    // The width goes two lines above listB, so that line must be free: with listB = 11.5 it stands
    // at 9.5.
    d.Text(32, listB - 2, "BL=" + Value(bl) + "(m)");
    d.Across(a1, a2, 17, " BL");
    d.Down(aDown, b1, 16, "   DL");
    d.Text(32, listB, "DL=" + Value(dl) + "(m)");
  }
}

// Draws the tank section shared by the three kinds, then the chosen facility with its sizes and
// sill, then the formula notes. Kind 3 has no formula note.
void FacilitySheet(vb::Integer kind, vb::Integer inflowShape, vb::Integer gateShape, const Drawing& d, int row, int k) {
  // Here s is the stage index, not the scale; the scale is d.s.
  const int s = CurrentStage, c = CurrentColumn;
  static const char* const kTitles[] = {"段目 流入槽内オリフィス", "段目 調節池内フラップゲート(オリフィス)", "段目 流入槽内越流堰"};
  // Leaves before anything is drawn, and keeps kTitles[kind - 1] within its three entries.
  if (kind < 1 || kind > 3) return;
  d.Text(0, 0, "No1-" + vb::NumText(static_cast<long>(row)) + kTitles[kind - 1]);
  d.Thick(8, 6, 8, 16);
  d.Thick(8, 16, 15, 16);
  d.Thick(15, 16, 15, 9);
  d.Thick(15, 16, 29.5, 16);
  d.Thick(29.5, 16, 29.5, 6);
  d.Thin(6, 6, 8, 6);
  d.Thin(8, 11, 15, 11);
  d.Mark(9.5, 11);
  d.Text(2, 7, "HHWL");
  d.Text(9, 5, "流入槽");
  d.Text(12, 8.5, "越流堰");
  d.Text(18, 5, "調節池");

  if (kind == 1) {
    const vb::Single bl = Get(PondTwoTankWidth, s, c, row, k), dl = Get(PondTwoTankHeight, s, c, row, k);
    Opening(d, inflowShape == 2, 10.5, 12.5, 14, 16.5, 11.5, bl, dl);
    d.Thin(6.5, 16, 7.5, 16);
    d.Text(4, 17, "HL");
    d.Text(32, 13.5, "敷高HL=" + Sill(Get(PondCalcTwoTankSillHeight, s, c, row, k)) + "(m)");
  } else if (kind == 3) {
    d.Thin(15.5, 9, 19, 9);
    d.Text(19.5, 10, "HL");
    d.Text(32, 13.5, "敷高HL=" + Sill(Get(PondSideWeirCrestHeight, s, c)) + "(m)");
  } else {
    // The gate is two filled bars at the foot of the partition. Its opening is drawn apart, at 35
    // to 36.5, clear of the section that ends at 29.5.
    print::PrintFilledRectangle(d.X(14.5), d.Y(14.5), d.X(15), d.Y(16), 0, 0);
    print::PrintFilledRectangle(d.X(13), d.Y(14), d.X(15), d.Y(14.5), 0, 0);
    const vb::Single bl = Get(PondOutletWidth, s, c, row, k), dl = Get(PondOutletHeight, s, c, row, k);
    Opening(d, gateShape == 2, 35, 36.5, 14.5, 37.5, 7.5, bl, dl);
    d.Thin(29, 16, 31, 16);
    d.Text(31.5, 17, "HL");
    // The gate's sill is the pond's first facility whatever row the sheet is for.
    d.Text(32, 9.5, "敷高HL=" + Sill(Get(PondSillHeight, s, c, 1)) + "(m)");
    d.Text(32, 13.5, "ﾌﾟﾗｯﾌﾟｹﾞ-ﾄ(ｵﾘﾌｨｽ)断面図");
    d.Text(14, 18.5, "ﾌﾟﾗｯﾌﾟｹﾞ-ﾄ(ｵﾘﾌｨｽ)");
  }

  // The discharge formulas the routing applies.
  if (kind == 1) {
    const vb::String c1 = Value(Get(PondCalcTwoTankC1, s, c, row, k)), c2 = Value(Get(PondCalcTwoTankC2, s, c, row, k));
    // The circle is tested first, so MieFlowFormula matters to box openings alone.
    if (inflowShape == 2) {
      const vb::String first = "(HL+1.8･R≦H) Q=" + c1 + "･π･(R/2)**2･";
      d.Rich(0, 22, first);
      // The root's x is estimated from the text before it, at half a text height per byte, less
      // two heights. With h = 3, 40 bytes give 60 - 6 = 54 from the origin, so a longer text
      // pushes the root along.
      d.Root(static_cast<vb::Single>(d.x0 + vb::AnsiByteLength(first) * d.h / 2 - 2 * d.h), 22, "", "2g(H-HL-0.5･R)");
      const vb::String second = "(H≦HL+R) Q=Σ(" + c2 + "･BL･dZ･";
      d.Rich(0, 27, second);
      d.Root(static_cast<vb::Single>(d.x0 + vb::AnsiByteLength(second) * d.h / 2 - 2), 27, "", "2g･Z");
      // The bracket takes its x from the shared PrintGraphWidth, which this function does not
      // assign. Keep the order of the print calls before it.
      print::PrintRichTextAt(PrintGraphWidth, d.Y(27), 0, ")", 0, d.h, 0);
      d.Rich(5, 31, "(微小ｵﾘﾌｨｽの集合で計算 BL:幅 dZ:高さ Z:水位-ｵﾘﾌｨｽ間の高さ)");
      d.Rich(0, 36, "(HL+R<H<HL+1.8･R) 直線近似");
    } else if (MieFlowFormula == 1) {
      d.Root(d.X(0), 22, "放流量Q (HL≦H≦HL+DL) Q=0.6･", "g");
      print::PrintRichTextAt(PrintGraphWidth, d.Y(22), 0, "･BL(H-HL)**1.5", 0, d.h, 0);
      d.Root(d.X(0), 26, "　　　  (HL+DL＜H) Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
    } else {
      // The ranges must meet without overlap. With HL = 10 and DL = 0.5 the weir form holds up to
      // 10.6, the orifice form from 10.9, and a straight line joins them.
      d.Root(d.X(0), 22, "放流量Q (HL+1.8･DL≦H) Q=" + c1 + "･DL･BL", "2g(H-HL-0.5･DL)");
      d.Rich(0, 26, "　　　  (H≦HL+1.2･DL) Q=" + c2 + "･BL(H-HL)^^3/2 ");
      d.Rich(0, 29, "　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似");
    }
  } else if (kind == 2) {
    if (gateShape == 2) {
      d.Text(5, 22, "微小オリフィスの集合および");
      d.Text(5, 25, "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用");
    } else {
      d.Text(5, 22, "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用");
    }
  }
}

}  // namespace

// Mode 1 draws the reference views and moves the caller's origin; mode 2 draws one facility sheet
// and leaves the origin alone; other modes draw nothing. textHeight is only read. The primitives
// use the shared PrintTarget, not the unnamed argument.
void PrintTwoTankPondDrawing(print::ReportTarget&, vb::Integer mode, vb::Integer kind, vb::Integer inflowShape,
                             vb::Integer gateShape, vb::Single scale, vb::Single& originX, vb::Single& originY,
                             vb::Single& textHeight, vb::Integer facilityRow, vb::Integer caseNo) {
  const Drawing d{originX, originY, scale, textHeight};
  if (mode == 1) {
    ReferenceDrawing(kind, originX, originY, d);
  } else if (mode == 2) {
    FacilitySheet(kind, inflowShape, gateShape, d, facilityRow, caseNo);
  }
}

}  // namespace reports
