/*
 * Holds the calculation settings, criteria, captions and the oldest upstream list as plain
 * globals, together with three small functions that work out pitches and test times. Numbers start
 * at 0 and texts empty, so each reader must decide what an unset value means.
 */
#include "model/pond_body_state.h"

#include <cmath>

#include "model/array_access.h"
#include "model/model_state.h"

namespace model {

vb::String WindowCaption;
vb::String InputTitle;
vb::String ReadDataTag;

vb::Integer LevelPitchOption = 0;
vb::Integer StorageTableOption = 0;
vb::Integer InitialStageCount = 0;
vb::Integer CutOffMultiple = 0;
vb::Integer DefaultFujiOutletCriterion = 0;
vb::Integer DefaultMieFlowFormula = 0;
vb::Integer DefaultSimpleCriterion = 0;
vb::Integer DefaultInflowFormula = 0;
vb::Integer DefaultRiverLevelConsidered = 0;
vb::Integer DefaultRiverDischargeFormula = 0;
vb::Integer DefaultPeakCutMethod = 0;
vb::Integer DefaultStorageMethod = 0;

vb::Integer MieRainPatternUse = 0;
vb::Integer RainPatternArea = 0;
vb::Integer RainPatternNumber = 0;
vb::Single RecordedRainFactor = 0;
vb::String RainPatternPlace1;
vb::String RainPatternPlace2;
vb::Integer SimpleIntensityStandard = 0;
vb::Integer SpillwayIntensityStandard = 0;
vb::Integer ArrivalKadoyaIntensityStandard = 0;

vb::Single PrintPitchMinutes = 0;

vb::Array<vb::Integer, 1> MonthDays = Dimensioned<vb::Integer>(12);

vb::Integer LegacyUpstreamPondCount = 0;
vb::Array<vb::String, 1> LegacyUpstreamPondNames = Dimensioned<vb::String>(12);
vb::Array<vb::Single, 1> LegacyUpstreamTravelTimes = Dimensioned<vb::Single>(12);

vb::Single EffectivePrintPitch() {
  // With a step of 10, a stored pitch of 0 or 5 gives 10 and a stored pitch of 30 gives 30.
  return PrintPitchMinutes <= 0 || PrintPitchMinutes < TimeStepMinutes ? TimeStepMinutes : PrintPitchMinutes;
}

vb::Single DischargePitchOfOption(vb::Integer option) {
  // Entries 0 and 1 are both 0.1, so an unset option needs no case of its own.
  static const vb::Single pitches[] = {0.1f, 0.1f, 0.05f, 0.02f, 0.01f};
  return option >= 0 && option <= 4 ? pitches[option] : 0;
}

vb::Integer ArrivalNotMultipleOfStep(vb::Single value, vb::Single step) {
  // Written as a negated test so that a NaN step also returns 0 before the division.
  if (!(step > 0)) return 0;
  const vb::Single q = value / step;
  return static_cast<vb::Single>(std::floor(q)) != q ? 1 : 0;
}

}  // namespace model
