/*
 * Draws a head-against-length curve from the rows of a sizing table, on the screen or at a fixed
 * place on the printed page. The row numbers are checked first; then the largest length and head
 * of the chosen rows pick the axis bands, whose scales place the curve, the inflection point and
 * the adopted row alike.
 */
#include "print/spillway_hl_curve.h"

#include <cmath>

#include "model/number_format.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "model/ui_hooks.h"
#include "platform/runtime/vb.h"

namespace print {

using namespace model;
using vb::Single;

// Tick times scale is 400 twips in each band, the spacing at which the L ticks are drawn, so a
// changed tick needs a changed scale. A largest length of 10 takes {2, 200}.
AxisBand SpillwayLengthBand(Single l) {
  if (l <= 6) return {1, 400};
  if (l <= 12) return {2, 200};
  if (l <= 24) return {3, 133.333f};
  if (l <= 48) return {5, 80};
  // The printed figure's band for the longest tables: 20 m ticks at 20 twips per metre.
  return {20, 20};
}

// Here tick times scale is 140 twips, the spacing of the H ticks: 0.5 at 280 for a head of 3.
AxisBand SpillwayHeadBand(Single h) {
  if (h <= 1) return {0.1f, 1400};
  if (h <= 5) return {0.5f, 280};
  if (h <= 10) return {1, 140};
  if (h <= 20) return {2, 70};
  return {5, 28};
}

bool SpillwayHLCurve(PictureOps& p) {
  const auto inTable = [](long row) { return row >= 1 && row <= kSpillwayTableRows; };
  const long first = SpillwayTableFirstRow, last = SpillwayTableLastRow, adopted = SpillwayAdoptedNo;
  if (!inTable(first) || !inTable(last) || !inTable(adopted) || first > last) {
    UiBeep();
    UiMessage("採用番号は\r\n1から50までの整数を入力のこと", kMessageTitle);
    return false;
  }
  // The longest and the deepest row are sought separately, as they need not be the same one.
  long rowL = first, rowH = first;
  for (long r = first; r <= last; ++r) {
    if (SpillwayTableLength(r) > SpillwayTableLength(rowL)) rowL = r;
    if (SpillwayTableHead(r) > SpillwayTableHead(rowH)) rowH = r;
  }
  const Single largestL = SpillwayTableLength(rowL), largestH = SpillwayTableHead(rowH);

  const bool printer = DrawingOnPrinter == 1;
  const double X0 = printer ? 9500 : 0, Y0 = printer ? 4000 : 0;
  const vb::Long inflectionColour = printer ? 0 : 12;
  if (printer) {
    p.DrawWidth(1);
    p.DrawStyle(2);
    if (SpillwayRequiredLength <= largestH) {
      p.Line(X0 + 3500, Y0 + 1000, X0 + 4000, Y0 + 1000, 0);
      p.DrawWidth(ThickPenWidth);
      p.DrawStyle(0);
      p.ForeColor(0);
      p.FontSize(7);
      p.Text(X0 + 4100, Y0 + 900,
             "変曲点 L=" + FormatNumberPadded(vb::NumText(SpillwayRequiredLength), "##0.000") + "(m)");
    }
  } else {
    p.Cls();
  }

  p.Line(X0 + 500, Y0 + 100, X0 + 500, Y0 + 1500, 0);
  p.Line(X0 + 500, Y0 + 1500, X0 + 3000, Y0 + 1500, 0);
  p.ForeColor(0);
  p.FontSize(9);
  p.Text(X0 + 3050, Y0 + 1400, "L(m)");
  p.Text(X0 + 70, Y0 + 650, "H");
  p.Text(X0, Y0 + 800, "(m)");

  const AxisBand lb = SpillwayLengthBand(largestL), hb = SpillwayHeadBand(largestH);
  for (int k = 0; k <= 6; ++k) {
    const double x = X0 + 500 + 400 * k;
    p.Line(x, Y0 + 1500, x, Y0 + 1550, 0);
    p.ForeColor(0);
    p.FontSize(7);
    p.Text(x - 50, Y0 + 1550, vb::NumText(static_cast<Single>(k * lb.tick)));
  }
  for (int k = 0; k <= 10; ++k) {
    const double y = Y0 + 1500 - 140 * k;
    p.Line(X0 + 500, y, X0 + 450, y, 0);
    p.ForeColor(0);
    p.FontSize(7);
    p.Text(X0 + 230, y - 60, FormatNumberPadded(static_cast<Single>(k * hb.tick), "#0.0"));
  }

  // The axes cross at (500, 1500) from the figure's corner, and y falls as the head rises. With
  // scales 200 and 280, L = 10 and H = 3 land at X0 + 2500 and Y0 + 660.
  auto px = [&](Single l) { return X0 + 500 + l * lb.scale; };
  auto py = [&](Single h) { return Y0 + 1500 - h * hb.scale; };
  // A row deeper than 10 m starts no segment.
  for (long r = 2; r <= last; ++r) {
    if (SpillwayTableHead(r - 1) > 10) continue;
    p.Line(std::nearbyint(px(SpillwayTableLength(r - 1))), std::nearbyint(py(SpillwayTableHead(r - 1))),
           std::nearbyint(px(SpillwayTableLength(r))), std::nearbyint(py(SpillwayTableHead(r))), 0);
  }

  if (printer) {
    // VB shows a broken line style only at width 1, and the thick pen may still be set from the
    // legend.
    p.DrawWidth(1);
    p.DrawStyle(2);
  } else {
    p.DrawStyle(0);
  }
  const double xi = px(SpillwayRequiredLength), yi = py(SpillwayHead);
  p.Line(xi, yi, xi, Y0 + 1500, inflectionColour);
  // Left out when the point lies right of the L axis's end at 3000; the line down to the L axis is
  // drawn regardless.
  if (xi <= X0 + 3000) p.Line(xi, yi, X0 + 500, yi, inflectionColour);
  p.DrawStyle(0);

  const double xa = px(SpillwayTableLength(adopted)), ya = py(SpillwayTableHead(adopted));
  p.Line(xa, ya, xa, Y0 + 1500, 0);
  p.Line(xa, ya, X0 + 500, ya, 0);
  return true;
}

}  // namespace print
