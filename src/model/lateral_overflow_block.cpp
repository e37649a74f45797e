// Placeholder of the lateral-overflow block until the lateral-overflow data of a pond exist in the
// data model: it writes and reads nothing, so the pond body stays in step for every pond that has
// no lateral-overflow data.
#include "model/lateral_overflow_block.h"

namespace model {

void WriteLateralOverflowSection() {}

void ReadLateralOverflowSection() {}

}  // namespace model
