// Upstream inflow Qok of a collecting pond: the handed-over outflows of the stage above, each
// delayed by its travel time to the downstream pond.
#include "engine/upstream_hydrograph.h"

#include <cmath>
#include <vector>

#include "engine/driver_state.h"

namespace engine {

using namespace model;

void AddUpstreamHydrographs() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (s < 2) return;
  const Integer su = s - 1;
  const long Ls = PondStepCount(s, c);
  vb::Array<Double, 3>& handover = PondGivenInflowSeries;
  EnsureSteps(handover, Ls);

  // 1. given hydrographs stand for the first stage's outflows
  const bool given = AutoHydroOption == 2 && s == 2;
  if (given) {
    EnsureSteps(PondGivenHydrograph, Ls);
    for (Integer p = 1; p <= StagePondCount(1); ++p)
      for (long k = 1; k <= Ls; ++k) handover(1, p, k) = PondGivenHydrograph(1, p, k);
  }

  // 2. delay
  const float dt = TimeStepMinutes;
  for (Integer p = 1; p <= StagePondCount(su); ++p) {
    long L = 0;
    if (dt > 0) L = static_cast<long>(std::floor(PondDownstreamArrivalMinutes(su, p) / dt));
    // The delay starts from the pond's own outflow every time, so computing the collecting pond
    // again does not delay the upstream outflows twice.
    std::vector<Double> src(static_cast<size_t>(Ls) + 1, 0.0);
    const long held = (!given && PondUndelayedCount.Contains(su, p)) ? PondUndelayedCount(su, p) : 0;
    for (long k = 1; k <= Ls; ++k) {
      if (held > 0)
        src[k] = (k <= held && PondUndelayedOutflow.Contains(su, p, k)) ? PondUndelayedOutflow(su, p, k) : 0;
      else
        src[k] = handover(su, p, k);
    }
    if (L == 0) {
      if (held > 0)
        for (long k = 1; k <= Ls; ++k) handover(su, p, k) = src[k];
      continue;
    }
    long v = 0;
    for (long k = Ls; k >= 1; --k) {
      ++v;
      handover(su, p, k) = (v >= L && k > L) ? src[k - L] : 0;
    }
  }

  // 3.-4. sum over each upstream pond's own steps
  long most = 1;
  for (Integer p = 1; p <= StagePondCount(su); ++p) most = std::max<long>(most, PondStepCount(su, p));
  EnsureSteps(StageGivenInflowTotal, most);
  EnsureSteps(handover, most);
  // the stage's whole sum: a longer run before this one leaves nothing beyond this one's end
  for (long k = 1; k <= StageGivenInflowTotal.UBound(2); ++k) StageGivenInflowTotal(su, k) = 0;
  for (Integer p = 1; p <= StagePondCount(su); ++p)
    for (long k = 1; k <= PondStepCount(su, p); ++k)
      StageGivenInflowTotal(su, k) = StageGivenInflowTotal(su, k) + handover(su, p, k);

  // 5. peaks of the given hydrographs for the evaluation diagram
  if (AutoHydroOption == 2) {
    for (Integer p = 1; p <= StagePondCount(su); ++p) {
      Double peak = 0;
      for (long k = 1; k <= Ls; ++k) peak = std::max(peak, handover(su, p, k));
      PondNetworkDischarge(su, p) = peak;
    }
  }
}

}  // namespace engine
