#pragma once
// The pond grid: stages and ponds per stage, the current cell, and the fixed network tables that
// keep their contents across re-dimensioning of the per-pond arrays.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr int kMaxStages = 10;
inline constexpr int kMaxPondsPerStage = 10;

// ---- grid variables ----
extern vb::Single StageCount;                 // 1 to 10, always whole
extern vb::Array<vb::Integer, 1> StagePondCount;  // (1 To 10)
extern vb::Integer MaxColumns;                // largest StagePondCount
extern vb::Integer CurrentStage;
extern vb::Integer CurrentColumn;
extern vb::Integer PondArraysDimensioned;     // 1 once DimensionPondArrays ran
extern vb::Integer DesignMode;                // 1 = TARVO2, 2 = TARVO1
extern vb::Integer RiverLevelConsidered;      // 0 unset, 1 considered, 2 not
extern vb::Integer InflowFormula;             // 1 = triangular unit hydrograph

// ---- fixed network tables, (1 To 10 stage, 1 To 10 column or position) ----
extern vb::Array<vb::Integer, 2> PondPresent;
extern vb::Array<vb::Integer, 2> PondIndexAtPosition;
extern vb::Array<vb::Integer, 2> PondPositionOfIndex;
extern vb::Array<vb::String, 2> PondFileNames;
extern vb::Array<vb::String, 2> PondFileTitles;
extern vb::Array<vb::String, 2> PondFloodName;
extern vb::Array<vb::Integer, 2> PondFacilityType;
extern vb::Array<vb::Integer, 2> PondCombinedUse;
extern vb::Array<vb::Single, 2> PondDownstreamArrivalMinutes;
extern vb::Array<vb::Integer, 2> PrintPondSelected;

extern vb::Array<vb::Integer, 1> StageTimeStepSource;  // (1 To 10) by stage
extern vb::Array<vb::String, 1> CircledNumbers;        // (1 To 10) "①" .. "⑩"
// Flood name of the entered channel inflow, by column (1 To 12).
extern vb::Array<vb::String, 1> LateralFloodName;

// Clears the grid variables and fixed tables to their start values (tests and "new data").
void ResetPondGrid();

// Stage count as the arrays use it: StageCount rounded to a whole number.
long StageBound();

}  // namespace model
