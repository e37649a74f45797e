#pragma once
// Numbers right-aligned in the width of their format mask.
#include "platform/runtime/vb_types.h"

namespace ui {

// The value formatted with mask, right-aligned in as many characters as the mask has. A result
// wider than the mask drops decimals to fit, or stands unpadded when it cannot fit; a zero text
// never carries a minus sign.
vb::String FormatNumberFixedWidth(vb::Double value, const vb::String& mask);

}  // namespace ui
