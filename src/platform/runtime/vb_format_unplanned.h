#pragma once
// Format of a number the general way: the mask parsed afresh and no shortcut for plain masks.
// Format itself keeps the plans of the masks it was last given and writes plain masks ("##0.000",
// "#,##0") directly; the tests hold that to this.
#include <string_view>

#include "platform/runtime/vb_types.h"

namespace vb {

// sig: significant digits of the value's decimal form (15 for a Double, 7 for a Single).
String FormatNumberUnplanned(double value, std::string_view mask, int sig);

}  // namespace vb
