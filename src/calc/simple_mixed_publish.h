#pragma once
// Hands a mixed-area run over to the model, where the report and the runoff system diagram read it.
#include <vector>

#include "calc/simple_mixed_areas.h"

namespace calc {

// The sub-area table's half: the rows (zone, area as rounded, coefficient, facilities and their
// infiltration; rows past `rows` cleared) and the zone totals with f, Fc and Rcc. Call after every
// ComputeMixedAreaTotals. The facility names stay the caller's.
void PublishMixedAreaTotals(const std::vector<MixedAreaRow>& rows, const MixedAreaTotals& totals);
// The zone totals alone, with f, Fc and Rcc, for a screen that keeps its own rows while they are
// being typed.
void PublishMixedTotals(const MixedAreaTotals& totals);

// The run's half: the unit and duration texts, the flows, the need of a pond and, per zone, rc, the
// cut intensity, the quadratic, the roots, their durations and the volumes. Call after every
// RunMixedVolumes whatever the stop (`stopZone` as RunMixedVolumes names it); zones the run did
// not reach (no pond, a stop before them) are cleared so that no earlier run's roots or volumes
// are handed on. NotReady and Bracket leave no flows either.
void PublishMixedRun(const MixedVolumeInput& in, const MixedVolumeResult& result, MixedVolumeStop stop,
                     int stopZone = 0);

// Both halves, for a caller that holds the table and the run together.
void PublishMixedResults(const std::vector<MixedAreaRow>& rows, const MixedAreaTotals& totals,
                         const MixedVolumeInput& in, const MixedVolumeResult& result, MixedVolumeStop stop,
                         int stopZone = 0);

}  // namespace calc
