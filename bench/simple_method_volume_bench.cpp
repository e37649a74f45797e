// The simple method's volume search as the input screen runs it on every activation: a storage pond
// under a bracket intensity formula, searched over 100,000 steps of ti. A run is to stay under 10 ms.
#include <benchmark/benchmark.h>

#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "calc/simple_method_volume.h"

namespace {

void StoragePond(vb::Integer standard) {
  using namespace model;
  SimpleCalcType = 1;
  SimpleArea = 10;
  SimpleRunoffCoef = 0.9f;
  SimpleRainA = 5000;
  SimpleRainB = 40;
  SimpleExponentN = 3;
  SimpleExponentM = 4;
  SimpleIntensityStandard = standard;  // 1 a/(ti+b)^x, 2 a/(√ti+b)^x: both searched
  SimpleTiUnitFactor = 1;
  SimpleDurationMinutes = 1440;
  SimpleAllowableDischarge = 0.1f;
  SimpleZ = 2;
  SimpleRecalcRc = 2;
  SimpleRecalcTi = 2;
  SimpleRecalcValueChoice = 1;
  SimpleComboSum = 0;
  SimpleComboAreaTotal = 0;
  SimpleNoMaximum = 0;
}

void BM_SimpleVolumeSearch(benchmark::State& state) {
  StoragePond(static_cast<vb::Integer>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::FindSimpleStorageMaximum());
    benchmark::DoNotOptimize(model::SimpleMaxVi);
  }
  state.counters["volume"] = model::SimpleMaxVi;
  state.SetLabel(state.range(0) == 1 ? "(ti+b)^x" : "(sqrt ti+b)^x");
}
BENCHMARK(BM_SimpleVolumeSearch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
