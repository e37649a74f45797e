#pragma once
// Water-surface profile of the channel along the side weir for one step, and the critical level
// of supercritical sections.
#include "engine/lateral_state.h"

namespace engine {

// Levels PondSectionLevelSeries(t, 2..n), discharges and overflows of the sections above the
// start section for its level (t, 1) and discharge, against the pond level of step t; a is
// alpha / g. Returns the overflow summed along the reach in totalOverflow.
void ComputeWeirReachProfile(Long t, Single a, Double& totalOverflow);

// Section properties of form 1 at LateralChannelLevel into PondCalcSectionArea ... (k).
void ComputeSectionPropertiesByShape(Long k);

// Replaces the level of a supercritical section of form 1 by its critical level and evaluates the
// section and its overflow again.
void ApplyCriticalLevel(Long k, Long t);

// The critical level of flow Q in section k, in the zone of level Z (form 1; else Z).
Single CriticalLevelOf(Long k, Double Q, Single Z);

// Critical level (bed + critical depth) of a trapezoid (mode 1) or compound section (mode 2, the
// zone of y0 choosing the flow-area shape); 0 for another mode.
Double ComputeCriticalLevel(Integer mode, Single y0, Double Q, Single H1, Single H2, Single m1, Single m2, Single W1,
                            Single W2, Single u1, Single u2, Single bed, Single B);

}  // namespace engine
