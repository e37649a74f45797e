// Lateral-overflow routing of a reference pond: a trapezoidal river of 50 calculation sections
// along a 490 m side weir, a 24-hour flood at 1 minute (1,440 steps), a walled pond with an
// orifice and a spillway; by the outlets' tables and by their discharges at every trial level.
// The same pond fed by an entered flood, for the whole length a run of it counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/array_guard.h"
#include "engine/lateral_routing.h"
#include "engine/routing.h"
#include "engine/routing_preparation.h"
#include "engine/weir_overflow.h"
#include "model/pond_arrays.h"
#include "tests/engine/one_pond_setup.h"

using namespace engine;

namespace {

constexpr long kSteps = 1440;
constexpr long kSections = 50;

void SetUpPond(int option) {
  enginetest::DimensionOnePond(1, false);
  StorageTableOption = static_cast<Integer>(option);
  CutOffMultiple = 1;
  DischargeRoundScale = 10000;
  RunoffRoundScale = 10000;
  VolumeRoundScale = 10000;
  GuidelineInfiltration = 1;
  RiverDischargeFormula = 1;
  SectionExtensionMode = 1;
  StartSectionLevelPitch = 1;
  TimeStepMinutes = 1;
  RoutePitchMinutes = 1;
  RainEndMinutes = 1440;
  LateralPondSide = 1;
  PondDesignKind(1, 1) = 11;
  PondChannelSetCount(1, 1) = 1;
  PondChannelInflowMethod(1, 1) = 1;
  PondStepCount(1, 1) = kSteps;
  PondLateralStepCount(1, 1) = kSteps;
  PondStepsPerInflowPitch(1, 1) = 10;
  PondRainDurationHours(1, 1) = 24;
  EnsurePondStepArrays(kSteps);
  PondInflowSeries.ReDim(1, 1, kSteps);
  for (long t = 1; t <= kSteps; ++t) {
    const double x = (t - 1) / 480.0;  // a gamma-shaped flood peaking at 8 hours
    PondInflowSeries(1, 1, t) = 80 * x * x * std::exp(2 * (1 - x));
  }
  PondSideWeirWidth(1, 1) = 490;
  PondSideWeirCrestHeight(1, 1) = 11.5f;
  PondSideWeirCoefChoice(1, 1) = 1;
  PondSideWeirFroude(1, 1) = 1;
  PondSideWeirVelocityCoef(1, 1) = 1;
  PondSecondHqChoice(1, 1) = 2;
  PondDischargeToChannel(1, 1) = 1;
  PondChannelSectionForm(1, 1, 1) = 1;
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionCountCopy(1, 1, 1) = kSections;
  for (long j = 1; j <= kSections; ++j) {
    PondCalcSectionType(1, 1, 1, j) = 1;
    PondCalcSectionBedWidth(1, 1, 1, j) = 12;
    PondCalcSectionLeftSlope(1, 1, 1, j) = 1.5f;
    PondCalcSectionRightSlope(1, 1, 1, j) = 1.5f;
    PondCalcSectionLeftHeight(1, 1, 1, j) = 4;
    PondCalcSectionRightHeight(1, 1, 1, j) = 4;
    PondCalcSectionBedSlope(1, 1, 1, j) = 1500;
    PondCalcSectionExtra(1, 1, 1, j) = 1500;
    PondCalcSectionRoughness(1, 1, 1, j) = 0.03f;
    PondCalcSectionDistance(1, 1, 1, j) = 10.0 * (j - 1);
  }
  PondChannelHwl(1, 1) = 13.5;
  PondStartSectionHqMode(1, 1) = 1;
  PondRiverBedLevel(1, 1) = 10;
  PondHasOutlets(1, 1) = 1;
  PondOutletCount(1, 1) = 1;
  PondCaseCount(1, 1) = 1;
  PondHvInputMethod(1, 1) = 1;
  PondVolumePitchMode(1, 1) = 1;
  PondHfvRecalcRows(1, 1) = 2;
  PondHfvPrintRows(1, 1) = 2;
  PondWorkLevel(1, 1, 1) = 9;
  PondWorkLevel(1, 1, 2) = 14;
  PondWorkArea(1, 1, 1) = 40000;
  PondWorkArea(1, 1, 2) = 40000;
  PondHfvLevel(1, 1, 1) = 9;
  PondBottomLevel(1, 1) = 9;
  PondDischargePitch(1, 1) = 0.05f;
  auto outlet = [](int j, double sill, float B, float D, float c2) {
    PondCalcOutletType(1, 1, j, 1) = 1;
    PondSectionSillHeight(1, 1, j, 1) = sill;
    PondCalcSillHeight(1, 1, j) = sill;
    PondCalcOutletWidth(1, 1, j, 1) = B;
    PondCalcOutletHeight(1, 1, j, 1) = D;
    PondCalcFacilityCoef(1, 1, j, 1) = 0.6;
    PondCalcOutletC2(1, 1, j, 1) = c2;
  };
  outlet(1, 9.0, 1.0f, 1.0f, 1.7f);
  outlet(2, 13.5, 20.0f, 1.0f, 1.8f);
  RoutingHooks().preparePondRoutingInputs = PreparePondRoutingInputs;
  RoutingHooks().preparePondStorageArrays = PreparePondStorageArrays;
  InstallLateralOverflowHooks();
}

void Route(benchmark::State& state, int option) {
  for (auto _ : state) {
    state.PauseTiming();
    SetUpPond(option);
    state.ResumeTiming();
    DispatchPondRouting(1, nullptr, 0);
    if (DataErrorState != 0) state.SkipWithError("routing stopped");
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
}

// 24 hours of hourly values at a 10-step pitch, routed for the save's cut-off at Δt 1 (5 times a
// day in steps and the step at 0) and two more pitches, as a run counts them.
void BM_LateralEnteredFloodWholeRun(benchmark::State& state) {
  constexpr long kPitch = 10, kValues = 25;
  const long steps = std::min<long>((5L * 24 * 60 + 1 + 2) * kPitch, 100000);
  for (auto _ : state) {
    state.PauseTiming();
    SetUpPond(2);
    PondChannelInflowMethod(1, 1) = 2;
    PondChannelInflowPitch(1, 1) = kPitch;
    PondChannelInflowCount(1, 1) = kValues;
    PondEnteredInflowSeries.ReDim(1, 1, kValues);
    for (long i = 1; i <= kValues; ++i) {
      const double x = (i - 1) / 8.0;
      PondEnteredInflowSeries(1, 1, i) = 80 * x * x * std::exp(2 * (1 - x));
    }
    PondStepCount(1, 1) = steps;
    PondLateralStepCount(1, 1) = steps;
    EnsurePondStepArrays(steps);
    state.ResumeTiming();
    DispatchPondRouting(1, nullptr, 0);
    if (DataErrorState != 0) state.SkipWithError("routing stopped");
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  state.counters["steps"] = static_cast<double>(PondCaseEndStep(1, 1, 1));
}

void BM_LateralTable(benchmark::State& state) { Route(state, 2); }
void BM_LateralDirect(benchmark::State& state) { Route(state, 1); }

}  // namespace

BENCHMARK(BM_LateralTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralEnteredFloodWholeRun)->Unit(benchmark::kMillisecond);
