#pragma once
// Overflow per metre over the side weir of a lateral-overflow pond at one calculation section.
#include "engine/lateral_state.h"

namespace engine {

// PondCalcSectionOverflow(k) := overflow per metre of weir at section k, step t (positive from the
// channel into the pond) for the channel level LateralChannelLevel and the pond level
// PondLevelSeries(t).
void ComputeSideWeirOverflow(Long k, Long t);

// What the overflow at section k and step t reads besides the channel level, for the trials of one
// section at one step.
struct SideWeirSite {
  Double Hw = 0;        // weir sill
  Single Hp = 0;        // pond level
  double W = 0;         // weir height above the bed
  bool allRegimes = true;
  bool trapezoidFile = false;  // the coefficient file's formulas
};
SideWeirSite SideWeirSiteAt(Long k, Long t);
// result := the overflow per metre at the site for the channel level Z, as ComputeSideWeirOverflow.
void ComputeSideWeirOverflowAt(const SideWeirSite& site, Single Z, Single& result);

}  // namespace engine
