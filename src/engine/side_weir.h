#pragma once
// Overflow per metre over the side weir of a lateral-overflow pond at one calculation section.
#include "engine/lateral_state.h"

namespace engine {

// PondCalcSectionOverflow(k) := overflow per metre of weir at section k, step t (positive from the
// channel into the pond) for the channel level LateralChannelLevel and the pond level
// PondLevelSeries(t).
void ComputeSideWeirOverflow(Long k, Long t);

}  // namespace engine
