#pragma once
// Shared values that the pond body reads and sets and that no other part of the data model holds
// yet: settings of the calculation, criteria of the current data, caption texts and the upstream
// list of the oldest bodies.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Caption of the data-entry screens: InputTitle【design type】 file name.
extern vb::String WindowCaption;
extern vb::String InputTitle;
// Tag of the file read last when it was no pond body ("YOKO-K").
extern vb::String ReadDataTag;

// Calculation settings (settings record).
extern vb::Integer LevelPitchOption;   // 1 0.1 m, 2 0.05 m, 3 0.02 m, 4 0.01 m
extern vb::Integer StorageTableOption;  // 1 exact discharge, 2 level-discharge-storage table
extern vb::Integer InitialStageCount;
extern vb::Integer CutOffMultiple;
extern vb::Integer DefaultFujiOutletCriterion;
extern vb::Integer DefaultMieFlowFormula;
extern vb::Integer DefaultSimpleCriterion;
extern vb::Integer DefaultInflowFormula;
extern vb::Integer DefaultRiverLevelConsidered;
extern vb::Integer DefaultRiverDischargeFormula;
extern vb::Integer DefaultPeakCutMethod;
extern vb::Integer DefaultStorageMethod;

// Criteria and rainfall patterns of the current data.
extern vb::Integer MieRainPatternUse;  // 1 the Mie rainfall patterns are used, 2 not, 0 unset
extern vb::Integer RainPatternArea;
extern vb::Integer RainPatternNumber;
extern vb::Single RecordedRainFactor;
extern vb::String RainPatternPlace1;
extern vb::String RainPatternPlace2;
extern vb::Integer SimpleIntensityStandard;
extern vb::Integer SpillwayIntensityStandard;
extern vb::Integer ArrivalKadoyaIntensityStandard;

// Print pitch of the result tables in minutes.
extern vb::Single PrintPitchMinutes;

// Days of the months (1 To 12) for the step labels of recorded rainfall.
extern vb::Array<vb::Integer, 1> MonthDays;

// Upstream ponds listed by bodies older than 3.1 (1 To 12).
extern vb::Integer LegacyUpstreamPondCount;
extern vb::Array<vb::String, 1> LegacyUpstreamPondNames;
extern vb::Array<vb::Single, 1> LegacyUpstreamTravelTimes;

// Whole-multiple test of a time against the calculation step: 1 when step > 0 and value / step,
// in single precision, is not whole.
vb::Integer ArrivalNotMultipleOfStep(vb::Single value, vb::Single step);

// Import of the older lateral-overflow data file (tag "YOKO-K") from the data file in slot 1.
void LoadLateralOverflowDataFile();

}  // namespace model
