#pragma once
// Data-model scalars the engine needs that src/model does not declare yet: calculation settings
// and values shared with the reports. When src/model declares one of them, the duplicate
// definition fails the link and the one here goes.
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Integer DischargeAccuracy;    // 1 four decimals, 2 three
extern vb::Single DischargeRoundScale, VolumeRoundScale, RunoffRoundScale;
extern vb::Integer ReportGraphKind;

}  // namespace model
