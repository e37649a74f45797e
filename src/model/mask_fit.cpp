#include "model/mask_fit.h"

#include <cmath>

#include "model/number_format.h"
#include "platform/runtime/vb.h"

namespace model {

bool FitsMask(vb::Double value, const vb::String& mask) {
  // The padding may set a minus sign before the mask's width; only the number itself must fit.
  return std::isfinite(value) && vb::Trim(FormatNumberPadded(value, mask)).size() <= mask.size();
}

}  // namespace model
