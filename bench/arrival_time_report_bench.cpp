// The longest arrival-time sheet: Rziha's formula over 50 reaches, drawn on the preview's target
// and saved as PDF. Target: under 1 s.
#include <benchmark/benchmark.h>

#include "model/arrival_results.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/tool_record_data.h"
#include "pdf_step.h"
#include "print/report_chapters.h"
#include "calc/arrival_reach_methods.h"

namespace {

using namespace model;

// 50 reaches of 1 km falling 10 m in an urbanised basin, t1 10 min, calculated as the screen does.
bool FiftyRzihaReaches() {
  ArrivalMethod = 3;
  for (long i = 1; i <= 50; ++i) {
    ArrivalReachLength(i) = 1000;
    ArrivalReachHeight(i) = 10;
    ArrivalReachBasinKind(i) = 1;
  }
  ArrivalReachCount = 50;
  ArrivalInflowMinutes = 10;
  if (!calc::ComputeReachArrival(3).Completed()) return false;
  ArrivalResultCurrent = 1;
  return true;
}

void BM_FiftyRzihaReachesToPdf(benchmark::State& state) {
  if (!FiftyRzihaReaches()) {
    state.SkipWithError("not calculated");
    return;
  }
  benchpdf::TimeDrawAndSave(state, "tarvo_arrival_rziha_bench", [](printer::ControlTarget& t) {
    benchpdf::StartReport(t);
    DimensionPageTable(60);
    PrintCurrentLine = 0;
    print::PrintArrivalTimeRzihaReport(t);
    return benchpdf::EndReport(t);
  });
}
BENCHMARK(BM_FiftyRzihaReachesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
