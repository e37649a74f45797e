// The calculation driver on a reference network (3 stages, 7 ponds, direct method, 24-hour
// central storm, Δt = 1 minute) and the smallest-pond search on the routing's reference pond
// (30-row level table, circular and rectangular orifices and a spillway, 24-hour inflow at 0.1
// minute).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/reference_network.h"

using namespace engine;
using namespace model;

namespace {

using namespace benchnet;

void BM_ReferenceNetwork(benchmark::State& state) {
  SetUpNetwork();
  for (auto _ : state) {
    RunModelCalculationFromMenu(1);
    benchmark::DoNotOptimize(PondMaxLevel(3, 1, 1));
  }
  state.counters["error"] = DataErrorState;
  state.counters["maxLevel31"] = PondMaxLevel(3, 1, 1);
  state.counters["maxInflow31"] = PondMaxInflow(3, 1);
  state.counters["steps"] = static_cast<double>(PondStepCount(3, 1));
}
BENCHMARK(BM_ReferenceNetwork)->Unit(benchmark::kMillisecond);

// Each option of the automatic-design panel on the first pond of the reference network, through
// the calculation command as the panel's run makes it: the search, then the ponds downstream.
void BM_AutoDesignOnReferenceNetwork(benchmark::State& state) {
  SetUpAutoDesignNetwork();
  const Integer option = static_cast<Integer>(state.range(0));
  int routings = 0;
  CountRoutings(routings);
  for (auto _ : state) {
    state.PauseTiming();
    ComputeEnteredNetwork();
    PondAutoCalcState(1, 1) = option;
    SquareOrificeUnderBothLimits();
    routings = 0;
    state.ResumeTiming();
    RunModelCalculationFromMenu(0);
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  CountSearchResults(state, routings);
}
BENCHMARK(BM_AutoDesignOnReferenceNetwork)->Apply(EachAutoDesignOption);

// The routing reference pond with the inflow of a 24-hour design storm at 0.1 minute.
void SetUpSearchPond() {
  ResetGlobals();
  Grid({1});
  TimeStepMinutes = 0.1f;
  ReferencePond(1, 1, 1);
  CurrentStage = 1;
  CurrentColumn = 1;
  RunModelCalculationFromMenu(1);  // the preceding calculation the search starts from
  const long steps = 14400;
  PondStepCount(1, 1) = steps;
  if (PondInflowSeries.UBound(3) < steps) PondInflowSeries.ReDimPreserve(steps);
  double peak = 0;
  for (long t = 1; t <= steps; ++t) {
    const double x = (t - 1) * 0.1 / 60.0;
    const double q = 3.0 * std::exp(-std::pow((x - 12) / 2.5, 2)) + 0.05;
    PondInflowSeries(1, 1, t) = std::floor(q * 10000 + 0.5) / 10000;
    peak = std::max(peak, PondInflowSeries(1, 1, t));
  }
  PondMaxInflow(1, 1) = peak;
  PondAllowableDischarge(1, 1) = 100;
}

void BM_SmallestPondSearch(benchmark::State& state) {
  SetUpSearchPond();
  int routings = 0;
  CountRoutings(routings);
  for (auto _ : state) {
    state.PauseTiming();
    PondAutoCalcState(1, 1) = 1;
    PondAutoTableAdjusted(1, 1) = 0;
    for (int r = 1; r <= 30; ++r) PondWorkArea(1, 1, r) = 4000 + 400 * (r - 1) * 0.2;
    CurrentCase = 1;
    Services().dispatchPondRouting(1, nullptr, 0);
    PondAutoCalcState(1, 1) = 3;
    routings = 0;
    state.ResumeTiming();
    SearchDesignValues(0);
    benchmark::DoNotOptimize(AutoTableChangeRate);
  }
  state.counters["error"] = DataErrorState;
  state.counters["rate"] = AutoTableChangeRate;
  state.counters["routings"] = routings;
  state.counters["maxLevel"] = PondMaxLevel(1, 1, 1);
}
BENCHMARK(BM_SmallestPondSearch)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
