// The mixed-area volume run under a bracket intensity formula, as condition 2 makes it on every
// activation: both zones searched over 100,000 steps of t. A run is to stay under 20 ms.
#include <benchmark/benchmark.h>

#include "calc/simple_mixed_areas.h"

namespace {

void BM_MixedVolumeSearch(benchmark::State& state) {
  calc::MixedVolumeInput in;
  in.area = 10000, in.infilArea = 5000, in.directArea = 5000;
  in.coef = 0.7f, in.infilCoef = 0.9f, in.directCoef = 0.5f;
  in.fc = 5;
  in.rainA = 5000, in.rainB = 40, in.rainN = 3, in.rainM = 4;
  in.standard = static_cast<vb::Integer>(state.range(0));  // 1 a/(t+b)^k, 2 a/(√t+b)^k
  in.tiUnitFactor = 1, in.durationMinutes = 1440, in.arrivalMinutes = 10;
  in.allowable = 0.01f, in.z = 2, in.longResultTime = 1;
  vb::Integer executed = 0;
  vb::Double last = 0;
  for (auto _ : state) {
    calc::MixedVolumeResult r;
    benchmark::DoNotOptimize(calc::RunMixedVolumes(in, r, executed, last, nullptr));
    benchmark::DoNotOptimize(r.maxVi);
  }
  state.SetLabel(state.range(0) == 1 ? "(t+b)^k" : "(sqrt t+b)^k");
}
BENCHMARK(BM_MixedVolumeSearch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
