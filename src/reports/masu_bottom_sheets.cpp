// The unit design infiltration sheets of the two masu types infiltrating through the bottom only:
// the masu standing on a filter layer in section and plan, and the Qo formulas by size range.
#include <cmath>

#include "reports/facility_sheet_parts.h"

namespace reports {

using namespace model;

namespace {

// Draws a masu on its filter layer in section and plan, then writes the Qo formulas below. A
// Bottom holds the page origin, the scale and a line counter n: Px and Py turn form units into
// page positions, and Row and Alpha print at n and move it on. Both sheet functions call Place
// first, draw the shared Section, shift the origin right for the plan and shift it back for the
// text. A caller's x of 0 asks for a blank form with symbols instead of figures.
struct Bottom {
  bool filled;
  vb::Single k, x, y, size;
  vb::Integer f, p;
  // Counted in form units below y, not in text lines; the usual row step is 2.
  vb::Integer n = 0;
  vb::Single Px(vb::Single a) const { return x + a * k; }
  vb::Single Py(vb::Single b) const { return y + b * k; }
  // A filled sheet shows the two coefficients as figures, such as 0.900 each, and a blank one
  // their symbols.
  vb::String Coef() const {
    return filled ? "×" + SheetFigure(Get(UnitInfilGroundwaterCoef, f, p), "0.000") + "×" + SheetFigure(Get(UnitInfilCloggingCoef, f, p), "0.000")
                  : vb::String("×Cw×Cm");
  }
  // A row at (X + a·K, line n), n advancing by `advance` after it.
  void Row(vb::Single a, const vb::String& text, int advance = 2, vb::Single height = 0) {
    // A height of 0 means the sheet's own text size. An advance of 0 keeps n where it is, for
    // callers that let Alpha carry on from the same line.
    SheetRichLabel(Px(a), Py(n), text, height > 0 ? height : size);
    n += advance;
  }
  // Takes x0 as a page position, unlike Row, whose offset is in form units. The line returned by
  // the text printer goes back into n, so the next Row continues below however many lines the text
  // had.
  void Alpha(vb::Single x0, vb::Integer shape, vb::Integer form, vb::Integer plan) {
    vb::String text = BuildInfiltrationAlphaText(shape, p, form, 0, 0, 0, 0, 0, 0, 0, 0, plan, 2, 1);
    n = PrintDelimitedTextLines(text, "@", x0, y, n, k, 2, size);
  }
};

// The section both members share: the masu walls over a band of stones and the filter layer.
void Section(print::ReportTarget& t, const Bottom& b, double depth) {
  const vb::Single k = b.k;
  print::PrintLine(b.Px(-5), b.Py(-5), b.Px(30), b.Py(-5), PrintPenWidth, 0, 0);
  print::PrintStrokeSymbol(&t, b.Px(-3), b.Py(-5));
  print::PrintStrokeSymbol(&t, b.Px(24), b.Py(-5));
  print::PrintRectangleOutline(b.Px(0), b.Py(26), b.Px(25), b.Py(33), ThickPenWidth, 0, 0);
  print::PrintRectangleOutline(b.Px(0), b.Py(30), b.Px(25), b.Py(33), ThickPenWidth, 0, 0);
  // Each wall is a pair of lines, 3 and 4 on the left and 21 and 22 on the right, which mirror
  // each other in the width of 25.
  for (const vb::Single wall : {3.0f, 4.0f, 21.0f, 22.0f}) print::PrintLine(b.Px(wall), b.Py(-5), b.Px(wall), b.Py(26), ThickPenWidth, 0, 0);
  print::PrintLine(b.Px(4), b.Py(0), b.Px(21), b.Py(0), PrintPenWidth, 0, 0);
  print::PrintWaterLevelMark(&t, b.Px(12), b.Py(0), " ");
  SheetVerticalDimension(2, b.Px(28), b.Py(0), b.Px(28), b.Py(30), "D=" + SheetFigure(depth, "#0.000") + "(m)", 2, 1, b.size, 0);
  // Two rows of three stones, each mirrored to the other side: for i = 1 and j = 2 the centres are
  // at 2.4 and 22.6, at height 29.25.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      const vb::Single cy = b.Py(30 - 0.75f - 1.5f * (i - 1)), in = 0.9f + 1.5f * (j - 1);
      print::PrintCircleArc(b.Px(in), cy, 0.7f * k, 0, 0, PrintPenWidth, 0, 0);
      print::PrintCircleArc(b.Px(25 - in), cy, 0.7f * k, 0, 0, PrintPenWidth, 0, 0);
    }
  // Dots half a unit apart, x from 0.5 to 5 and y from 30.5 to 32.5, which mark the filter layer
  // at its left end.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 10; ++j) print::PrintCircleArc(b.Px(0.5f * j), b.Py(30 + 0.5f * i), 0.1f * k, 0, 0, PrintPenWidth, 0, 0);
  SheetSectionRight = b.Px(25);
  SheetSectionBottom = b.Py(30);
}

// Four arrows at 14, 17, 20 and 23 units from x. The callers move x left first, which brings the
// arrows under the section.
void Arrows(vb::Single x, vb::Single y, vb::Single k) {
  for (int j = 1; j <= 4; ++j) SheetDownArrow(x + (11 + 3.0f * j) * k, y + 31.5f * k, y + 34 * k, k);
}

// Returns false for layout 1 and changes nothing. Otherwise an x of 0 is replaced, along with y
// and size, by the blank form's own position; these are references, so the caller gets the new
// values too.
bool Place(vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y, vb::Single& size, vb::Single top) {
  if (layout == 1) return false;
  if (x == 0) {
    x = 10 * k;
    y = top * k;
    size = BlankFormTextSize(k);
  }
  return true;
}

}  // namespace

void PrintRectangularMasuBottomSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                                     vb::Single& size, vb::Integer f, vb::Integer position) {
  // Must be read before Place, which overwrites the zero that marks a blank form.
  const bool filled = x != 0;
  if (!Place(layout, k, x, y, size, 15)) return;
  Bottom b{filled, k, x, y, size, f, position};
  const double d = Get(UnitInfilDepth, 3, 2), w = Get(UnitInfilWidth, 3, 2), l = Get(UnitInfilLength, 3, 2);
  Section(t, b, d);
  SheetLabel(x + 5, b.Py(33), "フィルター層", size, 0);
  // The plan, 35 units to the right.
  b.x = x + 35 * k;
  print::PrintRectangleOutline(b.Px(0), b.Py(0), b.Px(25), b.Py(25), ThickPenWidth, 0, 0);
  print::PrintCircleArc(b.Px(12.5f), b.Py(12.5f), 8, 0, 0, ThickPenWidth, 0, 0);
  SheetVerticalDimension(2, b.Px(28), b.Py(0), b.Px(28), b.Py(25), "L=" + SheetFigure(l, "#0.000") + "(m)", 2, 1, size, 0);
  print::PrintDimensionLine(1, b.Px(0), b.Py(30), b.Px(25), b.Py(30), "W=" + SheetFigure(w, "#0.000") + "(m)", 2, 1, size, 0);
  SheetSectionRight = b.Px(25);
  SheetSectionBottom = b.Py(25);
  // The plan had moved the origin 35 units right; the text rows need the left edge again.
  b.x = x;

  // Width and length are compared as thousandths, so a difference too small to show in the printed
  // figures does not turn a square into a rectangle.
  const bool square = SheetThousandth(w) == SheetThousandth(l);
  b.n = 45;
  // A filled sheet prints only the formulas for its own shape. A blank form prints both sets, the
  // rectangle's following on from wherever n stands after the square's.
  if (!filled || square) {
    b.Row(1, "正方形ます(底面浸透の場合)", 4, 3);
    b.Row(1, "単位設計浸透量Qo(m3/hr/個)");
    b.Row(0, "     W(m)≦1   Qo=ko×{(1.676×W-0.137)×D+1.496×W**2+0.671×W-0.015}");
    b.Row(0, vb::Space(18) + b.Coef());
    b.Row(0, "  1＜W(m)≦10  Qo=ko×{(-0.204×W**2+3.166×W-1.936)");
    b.Row(0, vb::Space(18) + "×D+1.345×W**2+0.736×W+0.251}" + b.Coef());
    b.Row(0, "  10＜W(m)≦80 Qo=ko×{(1.265×W-15.670)×D+1.259×W**2+2.336×W");
    b.Row(0, vb::Space(18) + "-8.13}" + b.Coef());
    b.Row(0, "※付加水圧ありの場合は､求めたQoに");
    b.Row(0, "  次の補正係数βをかけて求める｡(h:付加水位(m))", 0);
    b.Alpha(x + 2, 11, 1, 1);
  }
  if (!filled || !square) {
    if (!filled) b.n += 2;
    b.Row(1, "矩形ます(底面浸透の場合)", 4, 3);
    b.Row(1, "単位設計浸透量Qo(m3/hr/個)");
    b.Row(2, "Qo=ko×{(3.297×L+1.971×W+4.663)×D+(1.401×W+0.684)×L+1.214");
    b.Row(1, vb::Space(8) + "×W-0.834}×α×β×Cw×Cm");
    b.Row(2, "付加水圧なしの場合 α(浸透位置による補正係数),β=1", 0);
    b.Alpha(b.Px(4), 11, 1, 2);
    b.n += 2;
    b.Row(2, "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)", 0);
    b.Alpha(b.Px(4), 11, 3, 2);
    b.n += 2;
    b.Row(4, "単位設計浸透量Qoの式にα,βの値を代入して求める｡", 0);
  }
  // The shift is made on the caller's x and y and is still in force after the return.
  x -= 6 * k;
  y += 2 * k;
  Arrows(x, y, k);
}

void PrintCylindricalMasuBottomSheet(print::ReportTarget& t, vb::Integer layout, vb::Single k, vb::Single& x, vb::Single& y,
                                     vb::Single& size, vb::Integer f, vb::Integer position) {
  // As in the rectangular sheet, this has to come before Place fills in x.
  const bool filled = x != 0;
  if (!Place(layout, k, x, y, size, 5)) return;
  Bottom b{filled, k, x, y, size, f, position};
  const double d = Get(UnitInfilDepth, 2, 2), r = Get(UnitInfilWidth, 2, 2);
  Section(t, b, d);
  // One diameter serves both drawings: the text is used above the section and again below the
  // plan.
  const vb::String diameter = "R=" + SheetFigure(r, "#0.000") + "(m)";
  print::PrintDimensionLine(1, b.Px(0), b.Py(-8), b.Px(25), b.Py(-8), diameter, 2, 1, size, 0);
  SheetLabel(b.Px(5), b.Py(33), "フィルター層", 3, 0);
  b.x = x + 35 * k;
  print::PrintCircleArc(b.Px(12.5f), b.Py(12.5f), 12.5f * k, 0, 0, ThickPenWidth, 0, 0);
  print::PrintCircleArc(b.Px(12.5f), b.Py(12.5f), 8 * k, 0, 0, ThickPenWidth, 0, 0);
  print::PrintDimensionLine(1, b.Px(0), b.Py(30), b.Px(25), b.Py(30), diameter, 2, 1, size, 0);
  SheetSectionRight = b.Px(25);
  SheetSectionBottom = b.Py(25);
  b.x = x;

  // The rows start below both drawings, whose lowest parts reach about 34 units.
  b.n = 44;
  b.Row(0, "浸透円筒ます(底面浸透の場合)", 4, 3);
  b.Row(0, "単位設計浸透量Qo(m3/hr/個)");
  b.Row(0, "   0.3≦R(m)≦1  Qo=ko×{(1.497×R-0.100)×D+1.13×R**2+0.638×R-0.011}");
  b.Row(0, vb::Space(22) + b.Coef());
  b.Row(0, "     1＜R(m)≦10 Qo=ko×{(2.556×R-2.052)×D+0.924×R**2+0.993×R-0.087}");
  b.Row(0, vb::Space(22) + b.Coef());
  b.Row(0, "※付加水圧ありの場合は､求めたQoに");
  b.Row(0, "  次の補正係数βをかけて求める｡(h:付加水位(m))", 0);
  b.Alpha(b.Px(2), 10, 1, 0);
  // The arrows stand a fixed 6 mm left and 2 mm down, whatever the scale.
  x -= 6;
  y += 2;
  Arrows(x, y, k);
}

}  // namespace reports
