#pragma once
// The item labels of the planned-sediment reports.
#include "platform/runtime/vb_types.h"

namespace reports {

// An item's name from after its last full-width blank within the first ten characters.
vb::String SedimentItemLabel(const vb::String& name);
// The label centred in ten bytes (a longer label unpadded).
vb::String CentredSedimentLabel(const vb::String& label);

}  // namespace reports
