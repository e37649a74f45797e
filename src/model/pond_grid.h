#pragma once
// The pond grid: stages and ponds per stage, the current cell, and the fixed network tables that
// keep their contents across re-dimensioning of the per-pond arrays.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr int kMaxStages = 10;
inline constexpr int kMaxPondsPerStage = 10;

// The grid variables and the fixed network tables that reading a data file may set, declared
// from the one list of them; the fixed tables are (1 To 10 stage, 1 To 10 column or position).
#define POND_GRID_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
extern vb::Integer DesignMode;                // 1 = TARVO2, 2 = TARVO1

extern vb::Array<vb::String, 1> CircledNumbers;        // (1 To 10) "①" .. "⑩"

// Clears the grid variables and fixed tables to their start values (tests and "new data").
void ResetPondGrid();

// Stage count as the arrays use it: StageCount rounded to a whole number.
long StageBound();

}  // namespace model
