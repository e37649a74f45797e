#pragma once
// A test reads back the value a screen shows rounded: while a watch is set, every number that
// vb::Format is given is handed to it first.
#include <functional>

#include "platform/runtime/vb_types.h"

namespace vb {

// nullptr: no watch. The caller keeps the function alive while it is set.
void WatchFormattedNumbers(const std::function<void(Double)>* watch);

}  // namespace vb
