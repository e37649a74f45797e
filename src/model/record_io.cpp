/*
 * Turns counts read from data files into loop bounds and builds SystemData paths.
 */
#include "model/record_io.h"

#include <cmath>

#include "model/model_state.h"
#include "platform/runtime/paths.h"

namespace model::record_io {

void RaiseCountOutOfRange() { vb::Raise(kErrCountOutOfRange, "count in file out of range"); }

long CountWithin(double count, long max) {
  // The negated test also turns NaN into 0. The limit applies after rounding: with max 10, 10.4
  // passes.
  if (!(count > 0)) return 0;
  const double n = std::nearbyint(count);
  if (n > static_cast<double>(max)) RaiseCountOutOfRange();
  return static_cast<long>(n);
}

vb::String SystemDataPath(const char* name) {
  return vb::SystemPath(DataFolder, vb::String("\\SystemData\\") + name);
}

}  // namespace model::record_io
