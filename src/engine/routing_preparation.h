#pragma once
#include "platform/runtime/vb_types.h"

// Preparation of the current pond's level tables and outlet data before the routing of one case.
namespace engine {

// Extends the working level table above its top, fixes the rim overflow level and crest length.
void PreparePondRoutingInputs();
// Builds the routing level table (merged at the level pitch where asked), then the outlet data.
void PreparePondStorageArrays();
// Merges the pitch levels of the current pond into its routing table, whose rows 1..n hold the
// working table: levels sorted, duplicates dropped, areas and volumes interpolated.
void MergeRouteTablePitchLevels(vb::Integer n);
// Working and report copies of the outlets, infiltration void storage in the routing table.
void PreparePondLevelTables();

}  // namespace engine
