#include "engine/model_pending.h"

namespace model {

vb::Integer DischargeAccuracy = 0;
vb::Single DischargeRoundScale = 10000, VolumeRoundScale = 10000, RunoffRoundScale = 10000;
vb::Integer ReportGraphKind = 0;
vb::Integer OutletScreenCase = 0;

}  // namespace model
