#pragma once
// Infiltration-facility ponds under the infiltration guideline: the catchment's infiltration
// facilities are the facility and one of three models turns each step's rain or inflow into
// infiltration, discharge and storage.
#include "engine/routing_globals.h"

namespace engine {

// Recomputes the catchment totals of the current pond from its catchment table.
void ComputeCatchmentInfiltrationTotals();

// Working values the storage model keeps from step to step.
struct InfiltrationModelState {
  double equivalentArea = 0, depth = 0, perMetre = 0;
};

// One step t of the current case: items 1 .. n + 5 (index 0 unused, cleared here), the storage
// and the level as the model sets them; prevStorage is V(t - 1).
void InfiltrationFacilityStep(long t, int n, double* items, double prevStorage, double& storage, double& level,
                              InfiltrationModelState& st);

}  // namespace engine
