// Routing of one reference pond by the direct and the table method: a circular orifice, a
// rectangular orifice and a spillway, a 30-row level table, a 24-hour design-storm inflow at
// 0.1 minute (14,400 steps), five assumed cases.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/array_guard.h"
#include "engine/outlet_step.h"
#include "engine/routing.h"
#include "model/pond_arrays.h"
#include "tests/engine/one_pond_setup.h"

using namespace engine;

namespace {

constexpr long kSteps = 14400;
constexpr int kCases = 5;

// Fills the model's shared arrays for the pond at stage 1, column 1. The dimensioning calls come
// first because every line after them writes into arrays by index. The benchmarks call this once,
// ahead of their timed loop, so its cost stays out of the measured time.
void SetUpPond(int circularOrifice) {
  enginetest::DimensionOnePond(2, true);
  enginetest::PlainRoutingRules(static_cast<Integer>(circularOrifice));
  TimeStepMinutes = 0.1f;
  RoutePitchMinutes = 0.1f;
  RainEndMinutes = 1440;
  enginetest::OnePondFacility();
  PondStepCount(1, 1) = kSteps;
  EnsurePondStepArrays(kSteps);
  PondInflowSeries.ReDimPreserve(kSteps);
  // The maxima are kept per case, with the case as the third index: PondMaxLevel(1, 1, 1) is case
  // 1.
  for (auto* a : {&PondMaxDischarge, &PondQohor, &PondMaxInfiltration, &PondMaxLevel, &PondMaxArea, &PondMaxVolume})
    a->ReDimPreserve(kCases);
  RouteLevelSeries.ReDim(kSteps, kCases);
  RouteAreaSeries.ReDim(kSteps, kCases);
  RouteStorageSeries.ReDim(kSteps, kCases);
  RouteOutflowItems.ReDim(16, kSteps, kCases);
  RouteTableValues.ReDim(kCases, 2, 5, 80);
  RouteTableLevelSeries.ReDim(kCases, 80);
  RouteTableStorageSeries.ReDim(kCases, 80);
  enginetest::OnePondRecord(kCases, 2);
  PondDischargeLevelSteps(1, 1) = 70;
  // 30 rows from 0 to 5.8 m, the pond widening upwards.
  double volume = 0;
  for (int r = 1; r <= 30; ++r) {
    const double level = (r - 1) * 0.2;
    const double area = 4000 + 400 * level;
    // Trapezoid between two rows, which is exact for an area that grows linearly. Row 2 adds (4080
    // + 4000) / 2 * 0.2 = 808, and row 30 ends near 29,928. The lower area is read back from the
    // array, so the rows must be filled upwards.
    if (r > 1) volume += (area + PondRouteArea(1, 1, r - 1)) / 2 * 0.2;
    PondRouteLevel(1, 1, r) = level;
    PondRouteArea(1, 1, r) = area;
    PondRouteVolume(1, 1, r) = volume;
  }
  // The row count and the 5.8 m top level below belong to the loop above: (30 - 1) * 0.2 = 5.8.
  // Change them together.
  PondHqvRowCount(1, 1) = 30;
  PondHfvCalcRows(1, 1) = 1;
  PondWorkLevel(1, 1, 1) = 5.8;
  PondRouteTopLevel(1, 1) = 5.8;
  PondEquivalentPerimeter(1, 1) = 100;
  PondBottomLevel(1, 1) = 0;
  PondOutletCount(1, 1) = 2;
  for (int k = 1; k <= kCases; ++k) {
    // Writes one outlet slot of case k. PondCalcSillHeight has no case index, so each case
    // overwrites it; this holds together because the sills are the same in all five cases.
    auto outlet = [&](int j, int type, double sill, float b, float d, double c1, float c2) {
      PondCalcOutletType(1, 1, j, k) = static_cast<Integer>(type);
      PondSectionSillHeight(1, 1, j, k) = sill;
      PondReportSillHeight(1, 1, j, k) = sill;
      PondCalcSillHeight(1, 1, j) = sill;
      PondCalcOutletWidth(1, 1, j, k) = b;
      PondCalcOutletHeight(1, 1, j, k) = d;
      PondCalcFacilityCoef(1, 1, j, k) = c1;
      PondCalcOutletC2(1, 1, j, k) = c2;
    };
    // Only the first orifice differs between the cases, from 0.45 m in case 1 to 0.65 m in case 5.
    const float diameter = 0.4f + 0.05f * k;
    outlet(1, 2, 0.0, diameter, diameter, 0.6, 1.6f);
    outlet(2, 1, 2.5, 0.8f, 0.4f, 0.6, 1.6f);
    outlet(3, 1, 4.5, 6.0f, 1.0f, 0.6, 1.8f);
  }
  // Central design storm: a smooth flood wave peaking at 3 m3/s at 12 hours.
  double peak = 0;
  for (long t = 1; t <= kSteps; ++t) {
    // Step 1 is hour 0 and step 7201 is hour 12. The constant 0.05 lies on top of the wave, so the
    // largest ordinate is 3.05; ordinates are rounded to four decimals.
    const double x = (t - 1) * 0.1 / 60.0;  // hours
    const double q = 3.0 * std::exp(-std::pow((x - 12) / 2.5, 2)) + 0.05;
    PondInflowSeries(1, 1, t) = std::floor(q * 10000 + 0.5) / 10000;
    peak = std::max(peak, PondInflowSeries(1, 1, t));
  }
  PondMaxInflow(1, 1) = peak;
}

// Routes the cases one after another. The engine takes its case from CurrentCase, and the table is
// built again for each case before it is routed, so the table method's time includes building its
// tables.
void RouteCases(bool table) {
  for (int k = 1; k <= kCases; ++k) {
    CurrentCase = static_cast<Integer>(k);
    if (table) {
      StorageTableOption = 2;
      BuildLevelDischargeStorageTable();
      RoutePondByStorageTable(nullptr);
    } else {
      StorageTableOption = 1;
      RouteSinglePondDirect(nullptr);
    }
  }
}

// A fingerprint of every routed series, to compare two builds of the same routing.
double Fingerprint() {
  // The weights differ by item, 1.5 for item 1 up to 7.5 for item 7, so values that change places
  // between items change the sum. Storage is scaled down to keep it from drowning the levels. The
  // order of addition affects the last digits, so keep it.
  double sum = 0;
  for (int k = 1; k <= kCases; ++k)
    for (long t = 1; t <= kSteps; ++t) {
      sum += RouteLevelSeries(t, k) * 1.0001 + RouteStorageSeries(t, k) * 1e-3;
      for (int i = 1; i <= 7; ++i) sum += RouteOutflowItems(i, t, k) * (i + 0.5);
    }
  return sum;
}

// Each iteration routes the same inputs over the same result arrays, so the counters after the
// loop describe the last pass.
void BM_TableMethodFiveCases(benchmark::State& state) {
  SetUpPond(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RouteCases(true);
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  state.counters["maxLevel1"] = PondMaxLevel(1, 1, 1);
  state.counters["maxQ1"] = PondMaxDischarge(1, 1, 1);
  state.counters["error"] = DataErrorState;
  state.counters["fingerprint"] = Fingerprint();
}
BENCHMARK(BM_TableMethodFiveCases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DirectMethodFiveCases(benchmark::State& state) {
  SetUpPond(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RouteCases(false);
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  state.counters["maxLevel1"] = PondMaxLevel(1, 1, 1);
  state.counters["maxQ1"] = PondMaxDischarge(1, 1, 1);
  state.counters["error"] = DataErrorState;
  state.counters["fingerprint"] = Fingerprint();
}
BENCHMARK(BM_DirectMethodFiveCases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Case 1 alone: a 0.45 m orifice (its equivalent square with argument 1), the rectangular orifice
// and the spillway.
void BM_DirectMethodOneCase(benchmark::State& state) {
  SetUpPond(static_cast<int>(state.range(0)));
  StorageTableOption = 1;
  CurrentCase = 1;
  for (auto _ : state) {
    RouteSinglePondDirect(nullptr);
    benchmark::DoNotOptimize(PondMaxLevel(1, 1, 1));
  }
  // The same weighting as Fingerprint, limited to case 1 because this benchmark routes no other
  // case.
  double sum = 0;
  for (long t = 1; t <= kSteps; ++t) {
    sum += RouteLevelSeries(t, 1) * 1.0001 + RouteStorageSeries(t, 1) * 1e-3;
    for (int i = 1; i <= 7; ++i) sum += RouteOutflowItems(i, t, 1) * (i + 0.5);
  }
  state.counters["maxLevel1"] = PondMaxLevel(1, 1, 1);
  state.counters["error"] = DataErrorState;
  state.counters["fingerprint"] = sum;
}
BENCHMARK(BM_DirectMethodOneCase)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One evaluation of every outlet of the case at a trial level: what the direct search repeats.
void BM_OutletEvaluation(benchmark::State& state) {
  SetUpPond(static_cast<int>(state.range(0)));
  CurrentCase = 1;
  StorageTableOption = 1;
  StepContext ctx;
  // The context is built once, outside the loop: only clearing the items and evaluating the
  // outlets is timed.
  BuildStepContext(ctx);
  StepInputs in;
  in.I1 = 1.0;
  in.I2 = 1.0;
  in.V1 = 5000;
  in.V2 = 5200;
  in.O1 = 0.8;
  double items[17];
  double level = 0.1;
  for (auto _ : state) {
    for (int i = 0; i < 17; ++i) items[i] = 0;
    in.H = level;
    ComputeOutletStepCore(ctx, in, items);
    benchmark::DoNotOptimize(items[4]);
    // The level creeps from 0.1 to 3.0 in about 29,000 evaluations and starts over. It passes the
    // second outlet's sill at 2.5 but stays below the spillway's at 4.5.
    level += 0.0001;
    if (level > 3.0) level = 0.1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutletEvaluation)->Arg(1)->Arg(2);

}  // namespace
