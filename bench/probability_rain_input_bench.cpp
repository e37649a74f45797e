// The input screen's recomputation after one changed amount at full size: 30 durations of 200
// years, all five methods and Kimijima's formula, checks and hand-over included (budget 100 ms; the
// computation alone is to stay under 50 ms); and the probability paper's tables (budget 5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "calc/probability_rainfall.h"

namespace {

using namespace model;

void FullRecord() {
  RitTeisu();
  DimensionProbabilityRainArrays(1);
  RainProbDurationCount = kRainProbDurations;
  RainProbYearCount = kRainProbYears;
  RainProbDurationUnitKind = 1;
  RainProbCalendar = 2;
  RainProbMethod = 1;
  RainProbPlotting = 1;
  RainProbPointMode = 1;
  RainProbAnnualMaxAdjust = 2;
  RainProbFormulaKind = 1;
  FormulaBRoundScale = 1000;
  for (long j = 1; j <= kRainProbDurations; ++j) {
    RainProbDurations(j) = static_cast<vb::Integer>(10 * j);
    for (long i = 1; i <= kRainProbYears; ++i) {
      RainProbDates(j, i) = std::to_string(1800 + i) + ".07.01";
      RainProbRainfall(j, i) = static_cast<float>(5 * j + ((i * 37) % 101) * 0.3 * j + i % 7);
    }
  }
}

void BM_RecomputeAfterOneChangedCell(benchmark::State& state) {
  FullRecord();
  float bump = 0;
  for (auto _ : state) {
    RainProbRainfall(7, 123) = 40 + (bump += 0.25f);
    calc::MarkProbabilityRainStale();
    const calc::ProbRainCheck c = calc::RunProbabilityRainfall();
    benchmark::DoNotOptimize(c.ok);
  }
}
BENCHMARK(BM_RecomputeAfterOneChangedCell)->Unit(benchmark::kMillisecond);

// The computation alone on the same record, as the recomputation hands it over.
void BM_ComputationAlone(benchmark::State& state) {
  FullRecord();
  const calc::ProbRainInput in = calc::ProbRainInputFromModel();
  for (auto _ : state) {
    const calc::ProbRainResult r = calc::ComputeProbabilityRainfall(in);
    if (r.outcome != calc::ProbRainOutcome::Done) state.SkipWithError("not done");
  }
}
BENCHMARK(BM_ComputationAlone)->Unit(benchmark::kMillisecond);

void BM_ProbabilityPaperTables(benchmark::State& state) {
  for (auto _ : state) {
    RitTeisu();
    benchmark::DoNotOptimize(RainProbPaperNormalVariate(35));
  }
}
BENCHMARK(BM_ProbabilityPaperTables)->Unit(benchmark::kMicrosecond);

}  // namespace
