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
    for (Integer p = 1; p <= StagePondCount(1); ++p) {
      const auto to = CheckedSteps(handover, Ls, 1, p);
      const auto from = CheckedSteps(PondGivenHydrograph, Ls, 1, p);
      for (long k = 1; k <= Ls; ++k) to[k] = from[k];
    }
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
    const auto out = CheckedSteps(handover, Ls, su, p);
    if (held > 0) {
      for (long k = 1; k <= Ls; ++k)
        src[k] = (k <= held && PondUndelayedOutflow.Contains(su, p, k)) ? PondUndelayedOutflow(su, p, k) : 0;
    } else {
      for (long k = 1; k <= Ls; ++k) src[k] = out[k];
    }
    if (L == 0) {
      if (held > 0)
        for (long k = 1; k <= Ls; ++k) out[k] = src[k];
      continue;
    }
    long v = 0;
    for (long k = Ls; k >= 1; --k) {
      ++v;
      out[k] = (v >= L && k > L) ? src[k - L] : 0;
    }
  }

  // 3.-4. sum over each upstream pond's own steps
  long most = 1;
  for (Integer p = 1; p <= StagePondCount(su); ++p) most = std::max<long>(most, PondStepCount(su, p));
  EnsureSteps(StageGivenInflowTotal, most);
  EnsureSteps(handover, most);
  // the stage's whole sum: a longer run before this one leaves nothing beyond this one's end
  ClearSteps(StageGivenInflowTotal, su);
  for (Integer p = 1; p <= StagePondCount(su); ++p) {
    const long last = PondStepCount(su, p);
    const auto total = CheckedSteps(StageGivenInflowTotal, last, su);
    const auto from = CheckedSteps(handover, last, su, p);
    for (long k = 1; k <= last; ++k) total[k] = total[k] + from[k];
  }

  // 5. peaks of the given hydrographs for the evaluation diagram
  if (AutoHydroOption == 2) {
    for (Integer p = 1; p <= StagePondCount(su); ++p) {
      Double peak = 0;
      const auto from = CheckedSteps(handover, Ls, su, p);
      for (long k = 1; k <= Ls; ++k) peak = std::max(peak, from[k]);
      PondNetworkDischarge(su, p) = peak;
    }
  }
}

}  // namespace engine
