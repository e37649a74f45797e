#pragma once
// Pieces of the time tables of a lateral-overflow pond.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace reports {

// The earliest step whose pond volume equals the largest (to three decimals) over steps 1..end.
long LateralPeakStep(int s, int c, long end);
// How many channel levels a cell of the level column holds.
int LevelsPerCell();
// The channel levels of a step, downstream first, LevelsPerCell() to a cell: the first cell, and
// the cells of the continuation rows in `continuation`; empty at step 1 and while the reach is dry.
vb::String SectionLevelCells(int s, int c, long step, std::vector<vb::String>& continuation);

}  // namespace reports
