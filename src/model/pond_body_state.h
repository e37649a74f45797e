#pragma once
// Shared values that the pond body reads and sets and that no other part of the data model holds
// yet: settings of the calculation, criteria of the current data, caption texts and the upstream
// list of the oldest bodies.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// The caption, the tag read last, the settings and criteria the data carry, the month days and
// the oldest upstream list: declared from the one list of the globals a data file may set.
#define POND_BODY_STATE_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
// Title that heads the caption of the data-entry screens.
extern vb::String InputTitle;

// Calculation settings (settings record).
extern vb::Integer StorageTableOption;  // 1 exact discharge, 2 level-discharge-storage table
extern vb::Integer DefaultFujiOutletCriterion;
extern vb::Integer DefaultMieFlowFormula;
extern vb::Integer DefaultSimpleCriterion;
extern vb::Integer DefaultInflowFormula;
extern vb::Integer DefaultRiverLevelConsidered;
extern vb::Integer DefaultRiverDischargeFormula;
extern vb::Integer DefaultPeakCutMethod;
extern vb::Integer DefaultStorageMethod;

// The pitch the tables and the animation print at: the stored print pitch, or the step when that
// is unset or shorter. The stored pitch is the user's and stays as entered: a step changed and
// changed back prints and saves as before.
vb::Single EffectivePrintPitch();

// Discharge pitch (m) of a level-pitch option 1 to 4 (an unset option 0 counts as 1), as the
// calculation gives every pond it runs; 0 for any other option.
vb::Single DischargePitchOfOption(vb::Integer option);

// Whole-multiple test of a time against the calculation step: 1 when step > 0 and value / step,
// in single precision, is not whole.
vb::Integer ArrivalNotMultipleOfStep(vb::Single value, vb::Single step);

// Import of the older lateral-overflow data file (tag "YOKO-K") from the data file in slot 1.
void LoadLateralOverflowDataFile();

}  // namespace model
