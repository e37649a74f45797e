#pragma once
// The worked example of the design infiltration volume: a trench 30 cm wide, the clogging inputs
// of X = 15 and the factors K3-K5, α, a15, HD and AP.
#include "model/design_infiltration_state.h"

namespace infiltest {

inline void WorkedExample() {
  using namespace model;
  InfilFacilityShape = 1;
  InfilTrenchWidth = 30;
  InfilSuspendedSolids = 0.25f;
  InfilCatchmentArea = 400;
  InfilRunoffCoef = 0.5f;
  InfilSeepageArea = 50;
  InfilAnnualRainfall = 1.5;
  InfilLifeYears = 10;
  InfilK3 = 0.9f;
  InfilK4 = 0.95f;
  InfilK5 = 1.3f;
  InfilSafetyFactor = 1;
  InfilA15 = 0.5f;
  InfilDesignDepth = 1;
  InfilBottomArea = 2;
}

}  // namespace infiltest
