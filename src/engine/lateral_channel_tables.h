#pragma once
// Look-ups of the lateral-overflow routing in the channel's stage-discharge tables and in the
// pond's storage table.
#include <string>

#include "engine/lateral_state.h"

namespace engine {

// PondSectionLevelSeries(t, 1) := level of the start section for PondCalcSectionDischarge(1).
void ComputeStartSectionLevel(Long t);
// LateralOverflowState := 1 when the level the overflow-start table gives for the discharge Qx
// reaches the tilting level, else 0.
void CheckOverflowStart(Double Qx);

// An empty pond stands at the first level of its table: a first level above the weir crest would
// let the weir give the river water from a pond that holds none.
bool PondStandsAboveCrest(double firstLevel, Single crest);
// The calculation's refusal of such a pond, with both levels.
std::string PondAboveCrestMessage(double firstLevel, Single crest);

// Extends the working level table above the weir crest and builds the routing table from it.
void BuildLateralPondStorageTable();
// PondLevelSeries(t) (and, for ponds given by areas, RouteAreaSeries(t, 1)) for a storage V;
// 1 when a row of the table bracketed it, else 0 (the top row is taken).
Integer LateralPondLevelFromVolume(Double V, Long t);

}  // namespace engine
