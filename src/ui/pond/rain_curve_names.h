#pragma once
// The constants of the rain-intensity curve the rainfall screen edits, by their short names in
// namespace ui.
#include "engine/driver_state.h"

namespace ui {

using engine::RainCurA;
using engine::RainCurB;
using engine::RainCurM;
using engine::RainCurN;

}  // namespace ui
