#pragma once
// Hands a mixed-area run over to the model, where the report and the runoff system diagram read it.
#include <vector>

#include "tools/core/simple_mixed_areas.h"

namespace tools {

// Writes the rows (zone, area, coefficient, facilities and their infiltration), the zone totals,
// the flows, the need of a pond and, per zone, rc, the cut intensity, the quadratic, the roots,
// their durations and the volumes. Call after every ComputeMixedAreaTotals + RunMixedVolumes
// whatever the stop; zones the run did not reach (no pond, a stop before them) are cleared so
// that no earlier run's roots or volumes are handed on. The facility names stay the caller's.
void PublishMixedResults(const std::vector<MixedAreaRow>& rows, const MixedAreaTotals& totals,
                         const MixedVolumeInput& in, const MixedVolumeResult& result, MixedVolumeStop stop,
                         int stopZone = 0);

}  // namespace tools
