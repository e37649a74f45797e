// The calculation driver on a reference network (3 stages, 7 ponds, direct method, 24-hour
// central storm, Δt = 1 minute) and the smallest-pond search on the routing's reference pond
// (30-row level table, circular and rectangular orifices and a spillway, 24-hour inflow at 0.1
// minute).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/pond_calculation.h"
#include "model/pond_arrays.h"
#include "tests/engine/one_pond_setup.h"

using namespace engine;
using namespace model;

namespace {

void ResetGlobals() {
  DesignMode = 2;
  RiverLevelConsidered = 2;
  InflowFormula = 0;
  DataErrorState = 0;
  enginetest::PlainRoutingRules(1);
  StorageTableOption = 1;
  IntensityStandard = 0;
  AutoHydroOption = 1;
  LevelPitchOption = 1;
  ResetServices();
  Controls() = CalcControls{};
  SetMessageSink([](const std::string&) {});
}

void Grid(std::initializer_list<int> ponds) {
  ResetPondGrid();
  StageCount = static_cast<Single>(ponds.size());
  int s = 1, most = 1;
  for (int n : ponds) {
    StagePondCount(s++) = static_cast<Integer>(n);
    most = std::max(most, n);
  }
  MaxColumns = static_cast<Integer>(most);
  DimensionPondArrays();
  EnsureDriverArrays();
}

// A pond of 30 rows widening upwards, a circular orifice at its bottom, a rectangular orifice at
// 2.5 m and a spillway at 4.5 m.
void ReferencePond(int s, int c, double areaHa) {
  PondFileNames(s, c) = "pond.dat";
  enginetest::RationalCatchment(s, c, 10, 24, 2, areaHa);
  PondHasOutlets(s, c) = 1;
  PondCaseCount(s, c) = 1;
  PondAllowableDischarge(s, c) = 100;
  PondPeakCutMethod(s, c) = 2;
  PondDataVersion(s, c) = 6.02f;
  PondHvInputMethod(s, c) = 1;
  PondVolumePitchMode(s, c) = 1;
  PondBottomLevel(s, c) = 0;
  PondRiverLevelEffect(s, c) = 2;
  PondAutoCalcState(s, c) = 1;
  PondHfvRecalcRows(s, c) = 30;
  PondHfvCalcRows(s, c) = 30;
  for (int r = 1; r <= 30; ++r) {
    const double level = (r - 1) * 0.2;
    PondWorkLevel(s, c, r) = level;
    PondWorkArea(s, c, r) = 4000 + 400 * level;
  }
  PondOutletCount(s, c) = 2;
  enginetest::SetPondOutlet(s, c, 1, 2, 0.0, 0.45f, 0.45f, 0.6, 1.6f);
  enginetest::SetPondOutlet(s, c, 2, 1, 2.5, 0.8f, 0.4f, 0.6, 1.6f);
  enginetest::SetPondOutlet(s, c, 11, 8, 4.5, 6.0f, 1.0f, 0.6, 1.8f);
}

// The real dispatcher, counting its routings.
void CountRoutings(int& routings) {
  auto route = Services().dispatchPondRouting;
  Services().dispatchPondRouting = [&routings, route](Integer m, const ProgressCallback& p, Integer f) {
    ++routings;
    route(m, p, f);
  };
}

void SetUpNetwork() {
  ResetGlobals();
  Grid({3, 3, 1});
  TimeStepMinutes = 1;
  for (int c = 1; c <= 3; ++c) ReferencePond(1, c, 3);
  for (int c = 1; c <= 3; ++c) ReferencePond(2, c, 2);
  ReferencePond(3, 1, 1);
  PondPositionOfIndex(2, 2) = 5;
  PondCombinedUse(2, 2) = 1;
  PondPositionOfIndex(3, 1) = 5;
  PondCombinedUse(3, 1) = 1;
  for (int c = 1; c <= 3; ++c) {
    PondDownstreamArrivalMinutes(1, c) = 10;
    PondDownstreamArrivalMinutes(2, c) = 20;
  }
  CurrentStage = 1;
  CurrentColumn = 1;
}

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
// A larger catchment and a lower spillway than the network's own make the orifice search try
// sizes from 0.1 m on and the pond search change the pond.
void BM_AutoDesignOnReferenceNetwork(benchmark::State& state) {
  SetUpNetwork();
  PondCatchmentArea(1, 1) = 15;
  PondAllowableDischarge(1, 1) = 1.5f;
  PondSillHeight(1, 1, 11) = 1.5;  // the spillway lowered: small openings overtop it
  PondCalcSillHeight(1, 1, 3) = 1.5;
  const Integer option = static_cast<Integer>(state.range(0));
  int routings = 0;
  CountRoutings(routings);
  for (auto _ : state) {
    state.PauseTiming();
    CurrentStage = 1;
    CurrentColumn = 1;
    PondAutoCalcState(1, 1) = 1;
    RunModelCalculationFromMenu(1);  // the entered network (and table), as before a run of the panel
    PondAutoTableAdjusted(1, 1) = 0;
    PondAutoCalcState(1, 1) = option;
    AutoOrificeRatioHeight = 1;
    AutoOrificeRatioWidth = 1;
    AutoCalcLimitMode = 1;
    routings = 0;
    state.ResumeTiming();
    RunModelCalculationFromMenu(0);
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  state.counters["error"] = DataErrorState;
  state.counters["routings"] = routings;
  state.counters["width"] = PondCalcOutletWidth(1, 1, 1, 1);
  state.counters["rate"] = AutoTableChangeRate;
  state.counters["maxLevel"] = PondMaxLevel(1, 1, 1);
  state.counters["maxDischarge"] = PondMaxDischarge(1, 1, 1);
}
BENCHMARK(BM_AutoDesignOnReferenceNetwork)
    ->ArgName("state")
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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
