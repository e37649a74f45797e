#pragma once
// The reference network of the driver benchmarks (3 stages, 7 ponds, direct method, 24-hour
// central storm, Δt = 1 minute), the routing's reference pond, and the first pond of the network
// made for the automatic design. Shared by the engine's benchmarks and those of the main window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>

#include "engine/pond_calculation.h"
#include "model/pond_arrays.h"
#include "tests/engine/one_pond_setup.h"

namespace benchnet {

using namespace engine;
using namespace model;

inline void ResetGlobals() {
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

inline void Grid(std::initializer_list<int> ponds) {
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
inline void ReferencePond(int s, int c, double areaHa) {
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
inline void CountRoutings(int& routings) {
  auto route = Services().dispatchPondRouting;
  Services().dispatchPondRouting = [&routings, route](Integer m, const ProgressCallback& p, Integer f) {
    ++routings;
    route(m, p, f);
  };
}

inline void SetUpNetwork() {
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

// A larger catchment and a lower spillway than the network's own for pond (1, 1): the orifice
// search tries sizes from 0.1 m on and the pond search changes the pond.
inline void SetUpAutoDesignNetwork() {
  SetUpNetwork();
  PondCatchmentArea(1, 1) = 15;
  PondAllowableDischarge(1, 1) = 1.5f;
  PondSillHeight(1, 1, 11) = 1.5;  // the spillway lowered: small openings overtop it
  PondCalcSillHeight(1, 1, 3) = 1.5;
}

// The network computed as entered, pond (1, 1) without automatic design and its table as given:
// the state before a run of the panel.
inline void ComputeEnteredNetwork() {
  CurrentStage = 1;
  CurrentColumn = 1;
  PondAutoCalcState(1, 1) = 1;
  RunModelCalculationFromMenu(1);
  PondAutoTableAdjusted(1, 1) = 0;
}

// The settings of the orifice search: a square opening, under both the HWL and the allowable
// discharge.
inline void SquareOrificeUnderBothLimits() {
  AutoOrificeRatioHeight = 1;
  AutoOrificeRatioWidth = 1;
  AutoCalcLimitMode = 1;
}

// The counters of a run of the automatic design: what it found and the pond's peaks.
inline void CountSearchResults(benchmark::State& state, int routings) {
  state.counters["error"] = DataErrorState;
  state.counters["routings"] = routings;
  state.counters["width"] = PondCalcOutletWidth(1, 1, 1, 1);
  state.counters["rate"] = AutoTableChangeRate;
  state.counters["maxLevel"] = PondMaxLevel(1, 1, 1);
  state.counters["maxDischarge"] = PondMaxDischarge(1, 1, 1);
}

// Each option of the automatic design, by the state it gives the pond: the smallest lowest
// orifice (2), the smallest pond (3) and the result of a given lowest orifice (4).
inline void EachAutoDesignOption(benchmark::internal::Benchmark* b) {
  b->ArgName("state")->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);
}

}  // namespace benchnet
