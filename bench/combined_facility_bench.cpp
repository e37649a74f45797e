// The search for t1 of the combined-facility reduction under a bracket intensity formula in its
// worst case: the crossing just before the last step of the first pass, so that all of its
// 1,000,000 steps and the 30 of the finer passes run. The screen recomputes after every stored
// cell, so a run is to stay under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/combined_facility_reduction.h"

namespace {

void BM_ComboT1Search(benchmark::State& state) {
  // a/(t + b)^k with a whole and a fractional exponent (a power of the library either way).
  const bool sqrtForm = false;
  const double ft = 0.8, a = 5000, b = 40, k = state.range(0) == 1 ? 0.75 : 1.0;
  // rc equal to the trial intensity at t = 999,990.
  const double t = 999990, s = (sqrtForm ? std::sqrt(t) : t) + b;
  const double rc = ft * a * (std::pow(s, k) - std::pow(s, k - 1) * k * t) / std::pow(s, 2 * k);
  for (auto _ : state) {
    double t1 = 0, last = 0;
    benchmark::DoNotOptimize(calc::SearchComboT1(ft, a, b, k, rc, sqrtForm, t1, last));
    benchmark::DoNotOptimize(t1);
  }
  state.SetLabel(state.range(0) == 1 ? "k 0.75" : "k 1");
}
BENCHMARK(BM_ComboT1Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
