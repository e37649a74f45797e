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

// The widest values the figure's masks print: areas, flows and storages at their last digits.
inline void WidestMixedAreaResults() {
  using namespace model;
  SimpleInfilArea = SimpleDirectArea = 9999999;
  SimpleComboAreaTotal = 19999998;
  SimpleOutflow1 = SimpleInfilFlow = SimpleOutflow2 = SimpleOutflow3 = SimpleOutflow4 = 9999.999f;
  SimpleAllowableDischarge = 9999.999f;
  SimpleVolume1 = SimpleVolume2 = SimpleMaxVi = 999999.9;
  SimpleMixedVolumeTable(3, 1) = 999999.9;
}

// The results a drawing of them is tried with: those above, the widest and no pond needed; each
// changes what FillMixedAreaResults leaves.
struct MixedAreaCase {
  const char* name;
  void (*data)();
};
inline constexpr MixedAreaCase kMixedAreaCases[] = {
    {"worked example", [] {}},
    {"widest values", WidestMixedAreaResults},
    {"no pond", [] { model::SimplePondNeeded = 2; }},
};

}  // namespace printtest
