#pragma once
// Whether a number shows whole through the mask of its field or cell.
#include "platform/runtime/vb_types.h"

namespace model {

// True when value, formatted with mask, is no wider than the mask: a field or cell shown through
// the mask shows it whole. Not-a-number and infinities never fit.
bool FitsMask(vb::Double value, const vb::String& mask);

}  // namespace model
