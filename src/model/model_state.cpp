/*
 * Defines the shared scalars of the data model at their starting values and the test for a usable
 * time step. TimeStepMinutes starts at 0, which that test refuses, so a step has to be set before
 * it passes.
 */
#include "model/model_state.h"

#include <cmath>

namespace model {

vb::Integer CalcContext = 0;
vb::Integer CalcGroupKind = 0;
vb::Integer CalcGroupSubKind = 0;
vb::Single TimeStepMinutes = 0;
vb::Integer DataErrorState = 0;
vb::Integer SkipNextRefresh = 0;
vb::Integer PrintRequest = 0;
vb::Integer PrintPart = 0;
vb::String DataFolder;
vb::Integer ReadingOldProjectPonds = 0;
vb::Integer CalcExecuted = 0;
vb::Integer CalcResultsWithdrawn = 0;
vb::String HydroFloodName;

vb::Integer ReservedInteger = 0;
vb::Single ReservedSingle = 0;
vb::Double ReservedDouble = 0;
vb::String ReservedString;

vb::Integer FujiOutletCriterion = 0;
vb::Integer SpecialCriteriaSet = 0;
vb::Integer MieFlowFormula = 0;
vb::Integer IntensityStandard = 0;
vb::Integer SimpleCriterion = 0;
vb::Integer SimpleCriterionSet = 0;
vb::Integer RiverDischargeFormula = 0;
vb::Integer PeakCutMethod = 0;
vb::Integer StorageMethod = 0;
vb::Integer GuidelineInfiltration = 0;
vb::Integer CircularOrifice = 0;

bool TimeStepFieldAccepts(vb::Single step) {
  if (!(step >= 0.1f && step <= 99999.0f)) return false;  // NaN fails here too
  // From one minute up only whole values pass: 2 does, 2.5 does not.
  if (step >= 1) return step == std::floor(step);
  for (int tenths = 1; tenths <= 9; ++tenths) {
    // Tenths have no exact binary form, so the step is compared with the Single nearest each one:
    // 0.3 matches at tenths = 3, while 0.25 matches none.
    if (step == static_cast<vb::Single>(tenths / 10.0)) return true;
  }
  return false;
}

}  // namespace model
