#pragma once
// Routing of a lateral-overflow regulating pond: a river flood past the side weir, the overflow
// into the pond against the channel's water-surface profile, and the pond's outflow.
#include "engine/lateral_state.h"

namespace engine {

// With the outlets' level-discharge-storage tables (the pond level by a decimal search to 0.0001 m).
void RouteLateralOverflowPondTable(const ProgressCallback& progress);
// With the outlets' discharges at every trial level (the pond level to 0.000001 m).
void RouteLateralOverflowPondDirect(const ProgressCallback& progress);

// The first phase of both: tolerances, the start-section table, the weir coefficients, the pond at
// the weir crest and the calculation sections along the weir.
void PrepareLateralOverflowRun();

}  // namespace engine
