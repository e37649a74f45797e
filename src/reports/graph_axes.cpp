/*
 * Draws the ticks of a graph axis and prints values at the long ones. Both functions give
 * ForEachTick a lambda that receives a tick's index and position. The position follows from the
 * caller's step, while the printed value is the index times print::GraphAxisTick, so the axis
 * scale must be computed first and the step must match that tick.
 */
#include "reports/graph_axes.h"

#include <cmath>

#include "model/number_format.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/graph_scales.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace reports {

using namespace model;

namespace {

// Tick positions from start to end by step; a small tolerance keeps the end tick that the
// step-by-step sum would just miss.
template <typename Fn>
void ForEachTick(vb::Single start, vb::Single end, vb::Single step, long limit, Fn&& fn) {
  // A zero step would stack every tick up to the limit on one point.
  if (step == 0) return;
  const double tolerance = std::fabs(step) * 1e-3;
  for (long k = 0; k <= limit; ++k) {
    // Each position is computed from the start, so rounding errors do not add up. Start 100, end
    // 50 and step -5 give 11 ticks, k = 0 to 10.
    const double p = start + static_cast<double>(step) * k;
    if (step > 0 ? p > end + tolerance : p < end - tolerance) break;
    fn(k, static_cast<vb::Single>(p));
  }
}

}  // namespace

void PrintGraphVerticalAxisLabels(const vb::String& side, vb::Single startY, vb::Single endY, vb::Single step,
                                  vb::Single x) {
  const vb::Single t = print::GraphAxisTick;
  // Finer ticks need more decimals: 0.005 prints three, 0.05 two and 0.5 one.
  const char* mask = t < 0.01f ? "##0.000" : t < 0.1f ? "##0.00" : "###0.0";
  const bool level = print::GraphAxisKind == 2 || print::GraphAxisKind == 4;
  const bool left = side == "L";
  ForEachTick(startY, endY, step, 100000, [&](long k, vb::Single y) {
    const bool major = k % 10 == 0;
    const vb::Single len = major ? 2.0f : 1.0f;
    print::PrintLine(x, y, left ? x - len : x + len, y, CurvePenWidths(7), 0, 0);
    if (!major) return;
    // On a level axis with base 120 and tick 0.1, the tick k = 10 is labelled 121.0.
    const double value = k * static_cast<double>(t) + (level ? print::GraphAxisBase : 0);
    PrintText = model::FormatNumberPadded(value, mask);
    print::PrintTextAt(left ? x - 8.5f : x + 2.5f, y + 60 * MmPerTwip, 0, PrintText, 0, 2.0f, 0);
  });
}

void PrintGraphHorizontalAxisLabels(const vb::String& side, vb::Single y, vb::Single startX, vb::Single endX,
                                    vb::Single step, vb::Single verticalText) {
  const vb::Single t = print::GraphAxisTick;
  const char* mask = t < 0.01f ? "##0.000" : t < 0.1f ? "##0.00" : t < 1 ? "###0.0" : "###0";
  const bool up = side == "U";
  const bool vertical = verticalText == 1;
  ForEachTick(startX, endX, step, 10000, [&](long k, vb::Single x) {
    const bool major = k % 5 == 0;
    const vb::Single len = major ? 2.0f : 1.0f;
    print::PrintLine(x, y, x, up ? y - len : y + len, CurvePenWidths(7), 0, 0);
    if (!major) return;
    PrintText = vb::Format(k * static_cast<double>(t), mask);
    const vb::Single tx = vertical ? x + 1.0f : x - 0.8f;
    const vb::Single ty = up ? (vertical ? y - 5.0f : y - 2.5f) : y + 5.0f;
    PrintTextVertical = vertical ? 1 : 0;
    print::PrintTextAt(tx, ty, 0, PrintText, 0, 2.0f, 0);
    // Cleared after each label, because the flag is shared with all other text printing.
    PrintTextVertical = 0;
  });
}

}  // namespace reports
