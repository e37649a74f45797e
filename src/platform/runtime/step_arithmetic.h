#pragma once
// Whole-multiple test of a time against a calculation step, shared by the data model's checks and
// the routing engine.
#include <cmath>

#include "platform/runtime/vb_types.h"

namespace vb {

// 1 when value is not a whole multiple of step (in single precision), 0 otherwise; a step of zero
// or less counts as a whole multiple.
inline Integer IsNotMultipleOfStep(Single value, Single step) {
  float q = 0.0f;
  if (step > 0) q = value / step;
  return q != std::floor(q) ? 1 : 0;
}

}  // namespace vb
