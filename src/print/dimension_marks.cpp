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

void Stroke(Single x1, Single y1, Single x2, Single y2) { PrintLine(x1, y1, x2, y2, PrintPenWidth, 0, 0); }

// The label x of the last kind-1 dimension, reused by one whose size is not positive.
Single lastLabelX = 0;

}  // namespace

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

void PrintDimensionLine(vb::Integer kind, Single x1, Single y1, Single x2, Single y2, const vb::String& label,
                        vb::Integer sideFlag, vb::Integer belowFlag, Single size, vb::Long colour) {
  const Single ux = Ux(), uy = Uy();
  if (kind == 1) {
    const bool parallel = x1 == x2 || y1 == y2;
    Stroke(x1, y1, x2, y2);
    if (parallel) Stroke(x1, y1 - 2 * uy, x1, y1 + 2 * uy);
    Stroke(x1, y1, x1 + 3 * ux, y1 - uy);
    Stroke(x1, y1, x1 + 3 * ux, y1 + uy);
    if (parallel) Stroke(x2, y2 - 2 * uy, x2, y2 + 2 * uy);
    Stroke(x2, y2, x2 - 3 * ux, y2 - uy);
    Stroke(x2, y2, x2 - 3 * ux, y2 + uy);
    if (size > 0) {
      const Single n = static_cast<Single>(vb::AnsiByteLength(label));
      lastLabelX = x1 + (x2 - x1) / size - n / size;
    }
    const Single lx = lastLabelX;
    Single ly;
    if (sideFlag == 1) {
      ly = parallel ? y1 - uy : y1 - 5 * uy;
    } else if (parallel) {
      ly = y1 + (11 * size / 3) * uy;
    } else {
      if (PrintTextVertical == 2)
        PrintTextAngle = static_cast<Single>(std::atan(std::fabs((y1 - y2) / (x2 - x1))) * 180 / 3.141592654 * 10);
      ly = static_cast<Single>(y1 - (lx - x1) * std::tan(PrintTextAngle / 10 * 3.141592654 / 180) + size + 0.1);
    }
    PrintText = label;
    PrintTextAt(lx, ly, 0, PrintText, 0, size, colour);
    return;
  }
  if (kind != 2) return;
  // Extent and threshold in tenths of a millimetre, as single-precision values.
  const Single extent = std::floor(static_cast<Single>((y2 - y1) * 10)) / 10;
  const Single threshold = std::floor(static_cast<Single>(uy * 10)) * 8 / 10;
  PrintText = label;
  if (threshold <= extent) {
    Stroke(x1, y1, x2, y2);
    Stroke(x1 - 2 * ux, y1, x1 + 2 * ux, y1);
    Stroke(x1 - 2 * ux, y2, x1 + 2 * ux, y2);
    Stroke(x1, y1, x1 - ux, y1 + 3 * uy);
    Stroke(x1, y1, x1 + ux, y1 + 3 * uy);
    Stroke(x2, y2, x2 - ux, y2 - 3 * uy);
    Stroke(x2, y2, x2 + ux, y2 - 3 * uy);
    const Single lx = sideFlag == 1 ? (PrintTextVertical == 0 ? x1 - 40 * uy : x1 - 7 * uy) : x1 + 5 * uy;
    const Single ly = y1 + (y2 - y1) / 2 + 1;
    if (PrintTextVertical == 0)
      PrintTextAt(lx, ly, 0, PrintText, 0, size, colour);
    else
      PrintTextAt(size >= 4 ? lx + 2.5f : lx + 1.5f, ly - 2.6f, 0, PrintText, 0, size, colour);
    return;
  }
  Stroke(x1 - 5 * ux, y1, x1 + 5 * ux, y1);
  Stroke(x1 - 5 * ux, y2, x1 + 5 * ux, y2);
  Stroke(x1, y1, x1 - 3 * ux, y1 - 3 * uy);
  Stroke(x1, y1, x1 + 3 * ux, y1 - 3 * uy);
  Stroke(x1, y1, x1, y1 - 5 * uy);
  Stroke(x1, y2, x1 - 3 * ux, y2 + 3 * uy);
  Stroke(x1, y2, x1 + 3 * ux, y2 + 3 * uy);
  Stroke(x1, y2, x1, y2 + 5 * uy);
  const Single ly = belowFlag == 1 ? y2 + 2 * uy : y1 - 10 * uy;
  if (PrintTextVertical == 0)
    PrintTextAt(x1 + 5 * uy, ly, 0, PrintText, 0, size, colour);
  else
    PrintTextAt(x1 + 5 * uy + 1, ly - 3, 0, PrintText, 0, size, colour);
}

}  // namespace print
