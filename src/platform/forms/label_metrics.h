#pragma once
// What a label's text measures in its own font, for screens that lay small labels out one after
// another (a formula drawn from pieces).
#include "platform/forms/label.h"

namespace vb {

// Width of text on one line in label's font, in its container's scale.
Single LabelTextWidth(const Label& label, const String& text);

}  // namespace vb
