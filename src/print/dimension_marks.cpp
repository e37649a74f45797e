/*
 * Draws a water-level symbol and two kinds of dimension line, with arrows and labels, in symbol
 * units scaled by Ux and Uy. PrintDimensionLine has PrintDimensionStrokes draw the lines first and
 * then places the label; for kind 2 both ask ArrowsInside, so arrows and label agree. Placement
 * also depends on the shared PrintTextVertical and PrintTextAngle, and on a label x kept from an
 * earlier call, so the order of calls can matter.
 */
#include "print/dimension_marks.h"

#include <cmath>

#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace print {

using namespace model;
using vb::Single;

namespace {

Single Ux() { return SymbolUnitX * MmPerTwip; }
Single Uy() { return SymbolUnitY * MmPerTwip; }

// The colour argument is fixed at 0; the colour given to PrintDimensionLine reaches only its
// label.
void Stroke(Single x1, Single y1, Single x2, Single y2) { PrintLine(x1, y1, x2, y2, PrintPenWidth, 0, 0); }

// The label x of the last kind-1 dimension, reused by one whose size is not positive.
Single lastLabelX = 0;

}  // namespace

// The point (x, y) is the left end of a rule 20 units long; the triangle's tip touches it at 9
// units.
void PrintWaterLevelMark(ReportTarget*, Single x, Single y, const vb::String& label) {
  const Single ux = Ux(), uy = Uy();
  const Single thick = 2 * PrintPenWidth;
  const vb::Long rule = CurveColours(1), mark = CurveColours(6);
  auto seg = [&](Single ax, Single ay, Single bx, Single by, Single width, vb::Long colour) {
    PrintLine(x + ax * ux, y + ay * uy, x + bx * ux, y + by * uy, width, 0, colour);
  };
  seg(0, 0, 20, 0, PrintPenWidth, rule);
  seg(9, 0, 2, -3, thick, mark);
  seg(2, -3, 16, -3, thick, mark);
  seg(16, -3, 9, 0, thick, mark);
  seg(3, 2, 17, 2, thick, mark);
  seg(5, 4, 15, 4, thick, mark);
  seg(8, 6, 12, 6, thick, mark);
  PrintText = label;
  PrintTextAt(x + 20 * ux, y + 120 * MmPerTwip, 0, PrintText, 0, 2.6f, mark);
}

namespace {

// A short vertical dimension (under 0.8 symbol units) takes its arrows from outside.
bool ArrowsInside(Single y1, Single y2) {
  // Extent and threshold in tenths of a millimetre, as single-precision values.
  const Single extent = std::floor(static_cast<Single>((y2 - y1) * 10)) / 10;
  // Eight units, after the unit is cut down to tenths: 0.37 gives 3, then 24 / 10 = 2.4.
  const Single threshold = std::floor(static_cast<Single>(Uy() * 10)) * 8 / 10;
  return threshold <= extent;
}

}  // namespace

// When a sink is given, it receives each stroke's end points just after the stroke is drawn.
void PrintDimensionStrokes(vb::Integer kind, Single x1, Single y1, Single x2, Single y2, const StrokeSink& seen) {
  const Single ux = Ux(), uy = Uy();
  auto stroke = [&](Single ax, Single ay, Single bx, Single by) {
    Stroke(ax, ay, bx, by);
    if (seen) seen(ax, ay, bx, by);
  };
  if (kind == 1) {
    const bool parallel = x1 == x2 || y1 == y2;
    stroke(x1, y1, x2, y2);
    if (parallel) stroke(x1, y1 - 2 * uy, x1, y1 + 2 * uy);
    // The heads open along x whatever the slope, so they point outwards only when x1 is less than
    // x2.
    stroke(x1, y1, x1 + 3 * ux, y1 - uy);
    stroke(x1, y1, x1 + 3 * ux, y1 + uy);
    if (parallel) stroke(x2, y2 - 2 * uy, x2, y2 + 2 * uy);
    stroke(x2, y2, x2 - 3 * ux, y2 - uy);
    stroke(x2, y2, x2 - 3 * ux, y2 + uy);
    return;
  }
  if (kind != 2) return;
  if (ArrowsInside(y1, y2)) {
    stroke(x1, y1, x2, y2);
    stroke(x1 - 2 * ux, y1, x1 + 2 * ux, y1);
    stroke(x1 - 2 * ux, y2, x1 + 2 * ux, y2);
    stroke(x1, y1, x1 - ux, y1 + 3 * uy);
    stroke(x1, y1, x1 + ux, y1 + 3 * uy);
    stroke(x2, y2, x2 - ux, y2 - 3 * uy);
    stroke(x2, y2, x2 + ux, y2 - 3 * uy);
    return;
  }
  // Both arrows stand at x1 and x2 is not used; nothing is drawn between y1 and y2.
  stroke(x1 - 5 * ux, y1, x1 + 5 * ux, y1);
  stroke(x1 - 5 * ux, y2, x1 + 5 * ux, y2);
  stroke(x1, y1, x1 - 3 * ux, y1 - 3 * uy);
  stroke(x1, y1, x1 + 3 * ux, y1 - 3 * uy);
  stroke(x1, y1, x1, y1 - 5 * uy);
  stroke(x1, y2, x1 - 3 * ux, y2 + 3 * uy);
  stroke(x1, y2, x1 + 3 * ux, y2 + 3 * uy);
  stroke(x1, y2, x1, y2 + 5 * uy);
}

void PrintDimensionLine(vb::Integer kind, Single x1, Single y1, Single x2, Single y2, const vb::String& label,
                        vb::Integer sideFlag, vb::Integer belowFlag, Single size, vb::Long colour) {
  if (kind != 1 && kind != 2) return;
  const Single uy = Uy();
  PrintDimensionStrokes(kind, x1, y1, x2, y2);
  if (kind == 1) {
    const bool parallel = x1 == x2 || y1 == y2;
    if (size > 0) {
      const Single n = static_cast<Single>(vb::AnsiByteLength(label));
      // With x1 = 10, x2 = 70, size 3 and 6 bytes of label: 10 + 20 - 2 = 28.
      lastLabelX = x1 + (x2 - x1) / size - n / size;
    }
    const Single lx = lastLabelX;
    Single ly;
    if (sideFlag == 1) {
      ly = parallel ? y1 - uy : y1 - 5 * uy;
    } else if (parallel) {
      ly = y1 + (11 * size / 3) * uy;
    } else {
      // The angle is in tenths of a degree, 450 for a 45 degree slope. Unless PrintTextVertical is
      // 2, the value already set is used below. The ends differ in x here, so the divisor is not
      // zero.
      if (PrintTextVertical == 2)
        PrintTextAngle = static_cast<Single>(std::atan(std::fabs((y1 - y2) / (x2 - x1))) * 180 / 3.141592654 * 10);
      ly = static_cast<Single>(y1 - (lx - x1) * std::tan(PrintTextAngle / 10 * 3.141592654 / 180) + size + 0.1);
    }
    PrintText = label;
    PrintTextAt(lx, ly, 0, PrintText, 0, size, colour);
    return;
  }
  PrintText = label;
  if (ArrowsInside(y1, y2)) {
    // Sideways offsets are measured in uy too, not ux.
    const Single lx = sideFlag == 1 ? (PrintTextVertical == 0 ? x1 - 40 * uy : x1 - 7 * uy) : x1 + 5 * uy;
    const Single ly = y1 + (y2 - y1) / 2 + 1;
    if (PrintTextVertical == 0)
      PrintTextAt(lx, ly, 0, PrintText, 0, size, colour);
    else
      PrintTextAt(size >= 4 ? lx + 2.5f : lx + 1.5f, ly - 2.6f, 0, PrintText, 0, size, colour);
    return;
  }
  // belowFlag counts only here, where the arrows are outside.
  const Single ly = belowFlag == 1 ? y2 + 2 * uy : y1 - 10 * uy;
  if (PrintTextVertical == 0)
    PrintTextAt(x1 + 5 * uy, ly, 0, PrintText, 0, size, colour);
  else
    PrintTextAt(x1 + 5 * uy + 1, ly - 3, 0, PrintText, 0, size, colour);
}

}  // namespace print
