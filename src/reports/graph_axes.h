#pragma once
// Ticks and tick values of the report graphs' axes, scaled by print::ComputeGraphAxisScale.
#include "platform/runtime/vb_types.h"

namespace reports {

// Ticks from startY to endY by step (negative: upwards); every tenth tick is long and carries its
// value (plus GraphAxisBase on a level axis). Side "L": ticks and values left of the axis at x.
void PrintGraphVerticalAxisLabels(const vb::String& side, vb::Single startY, vb::Single endY, vb::Single step,
                                  vb::Single x);
// Ticks along the axis at y; every fifth is long and carries its value. Side "U" above, "D" below;
// verticalText 1 prints the values at -90 degrees. At most 10 001 ticks.
void PrintGraphHorizontalAxisLabels(const vb::String& side, vb::Single y, vb::Single startX, vb::Single endX,
                                    vb::Single step, vb::Single verticalText);

}  // namespace reports
