#pragma once
// The infiltration pond the report tests and the report benchmark print: 10 ha at runoff 0.9
// through a 500 m² bottom with k 0.01, under a/(ti^(3/4) + b) with a 3000, ti in minutes.
#include "model/tool_record_data.h"
#include "model/simple_method_results.h"
#include "model/settings_record.h"

namespace simpletest {

inline void InfiltrationPondInputs(double rainB) {
  using namespace model;
  SimpleCalcType = 2;
  SimpleTiUnit = 1;
  SimpleTiUnitFactor = 1;
  SimpleDurationUnitText = "　分";
  SimpleIntensityStandard = 0;
  SimpleRainA = 3000;
  SimpleRainB = rainB;
  SimpleExponentN = 3;
  SimpleExponentM = 4;
  FormulaBFormat = "##0.000";
  SimpleRunoffCoef = 0.9f;
  SimpleArea = 10;
  SimpleInfilCoefK = 0.01f;
  SimpleInfilBottomArea = 500;
  SimpleDurationMinutes = 60;
}

}  // namespace simpletest
