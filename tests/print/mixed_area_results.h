#pragma once
// Results of the mixed-area simple method as its calculation leaves them: A1 12,345 m2 treated,
// A2 5,000 m2 direct, a pond needed, every flow and storage different.
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"

namespace printtest {

inline void FillMixedAreaResults() {
  using namespace model;
  SimpleInfilArea = 12345;
  SimpleDirectArea = 5000;
  SimpleComboAreaTotal = 17345;
  SimpleInfilAreaRunoffCoef = 0.11f;
  SimpleDirectAreaRunoffCoef = 0.9f;
  SimpleMixedRunoffCoef = 0.338f;
  SimpleOutflow1 = 0.5f;
  SimpleInfilFlow = 0.1f;
  SimpleOutflow2 = 0.4f;
  SimpleOutflow3 = 0.2f;
  SimpleOutflow4 = 0.6f;
  SimpleAllowableDischarge = 0.3f;
  SimplePondNeeded = 1;
  SimpleVolume1 = 100;
  SimpleVolume2 = 250;
  SimpleMaxVi = 350;
}

}  // namespace printtest
