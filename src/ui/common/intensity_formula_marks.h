#pragma once
// The three intensity formulas drawn after their option buttons with labels and lines: general
// a / (t^(n/m) + b), Nagano a / (t + b)^(n/m), Kinki a / (sqrt t + b)^(n/m).
#include "platform/forms/vbforms.h"

namespace ui {

// Draws into frame the formulas that start at xs[0..2], on the line of options placed at top;
// texts and lines are the frame's control arrays, loaded from index 0.
void DrawIntensityFormulas(vb::Frame& frame, vb::ControlArray<vb::Label>& texts, vb::ControlArray<vb::Line>& lines,
                           const vb::Single xs[3], vb::Single top);

}  // namespace ui
