#pragma once
// The VB types the screens are written in, by their short names in namespace ui.
#include "platform/runtime/vb_types.h"

namespace ui {

using vb::Double;
using vb::Integer;
using vb::Long;
using vb::Single;

}  // namespace ui
