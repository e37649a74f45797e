#pragma once
// The facility table of the combined storage screen's worked example: two facilities on a
// catchment of 10 ha, 5000/(t + 40), T one day, V' 5000 → V 3480.
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/tool_record_data.h"

namespace combotest {

inline void ClearTable() {
  using namespace model;
  for (long i = 1; i <= kSimpleRows; ++i) {
    SimpleFacilityNames(i) = "";
    SimpleComboArea(i) = SimpleComboStorage(i) = SimpleComboInfil(i) = SimpleComboIntensity(i) = 0;
  }
  SimpleCombinedRows = 0;
}

inline void WorkedExample() {
  using namespace model;
  ClearTable();
  SimpleCalcType = 4;
  SimpleFacilityNames(1) = "調整池A";
  SimpleComboArea(1) = 2.0;
  SimpleComboStorage(1) = 500;
  SimpleComboInfil(1) = 0.05;
  SimpleFacilityNames(2) = "浸透桝";
  SimpleComboArea(2) = 1.5;
  SimpleComboInfil(2) = 0.02;
  SimpleCombinedRows = 2;
  SimpleArea = 10;
  SimpleRunoffCoef = 0.8f;
  SimpleRainA = 5000;
  SimpleRainB = 40;
  SimpleExponentN = SimpleExponentM = 1;
  SimpleIntensityStandard = 0;
  SimpleCriterion = 0;
  SimpleTiUnitFactor = 1;
  SimpleDurationTiUnits = 1440;
  SimpleRecalcValueChoice = 1;
  SimpleCandidateVolume(1) = 5000;
}

// The drainage example: T = 887.33 minutes.
inline void DrainageExample() {
  using namespace model;
  SimpleDrainArea = 1000;
  SimpleDrainCoef = 0.6f;
  SimpleDrainOrificeArea = 0.01f;
  SimpleDrainHeadH1 = 2;
  SimpleDrainHeadH2 = 0.5f;
  SimpleDrainTimeMinutes = 0;
  SimpleDrainStale = 1;
}

}  // namespace combotest
