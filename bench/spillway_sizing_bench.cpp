// The sizing of the spillway and of the overflow weir with their 50-row tables, for the worked
// design flood (T 10 min, A 10 ha, r = 5000 / (t + 40), Qd 3 m3/s). Each run is to stay well under
// a millisecond: the screens size again on every activation and Enter.
#include <benchmark/benchmark.h>

#include "model/pond_body_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "calc/spillway_sizing.h"

namespace {

using namespace model;

void SetUpRecord(float coefficient) {
  SpillwayArrivalTime = 10;
  SpillwayArea = 10;
  SpillwayRunoffCoef = 0.9f;
  SpillwayRainMultiplier = 1.0f;
  SpillwayRainA = 5000;
  SpillwayRainB = 40;
  SpillwayRainN = SpillwayRainM = 1;
  SpillwayIntensityStandard = 0;
  SpillwayFlowMultiplier = 1.2f;
  SpillwayDischargeCoef = coefficient;
  SpillwayBaseFreeboard = 0.6f;
  SpillwayCrestElevation = 101;
  SpillwayOverflowElevation = 100;
}

void BM_SpillwaySizing(benchmark::State& state) {
  const bool weir = state.range(0) == 1;
  SetUpRecord(weir ? 0.35f : 1.8f);
  for (auto _ : state) {
    const calc::SpillwaySizing s = calc::SizeOverflowSection(weir ? calc::OverflowLaw::Weir : calc::OverflowLaw::Spillway);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(SpillwayTableHead(50));
  }
  state.SetLabel(weir ? "weir" : "spillway");
}
BENCHMARK(BM_SpillwaySizing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
