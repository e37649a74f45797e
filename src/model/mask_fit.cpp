#include "model/mask_fit.h"

#include <cmath>

#include "model/number_format.h"

namespace model {

bool FitsMask(vb::Double value, const vb::String& mask) {
  return std::isfinite(value) && FormatNumberPadded(value, mask).size() <= mask.size();
}

}  // namespace model
