#include "engine/model_pending.h"

namespace model {

// DischargeAccuracy, DischargeRoundScale and VolumeRoundScale live with the settings record.
vb::Single RunoffRoundScale = 10000;
vb::Integer ReportGraphKind = 0;

}  // namespace model
