// The channel-level table of a lateral-overflow pond of 200 calculation sections, 1,440 steps of
// one minute printed at every step, drawn on the preview's target and saved as PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "pdf_step.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"

namespace {

using namespace model;

constexpr long kSteps = 1440;
constexpr int kSections = 200;

// Fills the globals the channel-level sheet reads, so both benchmarks below draw the same table;
// the series are sized here before they are written.
void SetUpChannel() {
  benchpdf::OnePondGrid(1);
  CurrentStage = CurrentColumn = CurrentCase = 1;
  PondDesignKind(1, 1) = 11;
  DischargeFormat = "##0.000";
  PrintOrientation = 1;
  PrintStagePassCount = 1;
  TimeStepMinutes = RoutePitchMinutes = PrintPitchMinutes = 1;
  PrintPitchSteps = 1;
  // Minutes and steps share one number only because the step is one minute; another step length
  // needs the two set apart.
  PrintResultMinutes = kSteps;
  PrintEndStep = kSteps;
  PrintStepFormatWide = PrintOutputStepFormatWide = "######0";
  PondChannelSectionCountCopy.ReDim(1, 1, 1);
  PondChannelSectionCountCopy(1, 1, 1) = kSections;
  PondSectionLevelSeries.ReDim(1, 1, kSteps, kSections);
  for (auto* a : {&PondChannelInflowSeries, &PondChannelOutflowSeries, &PondOverflowSeries}) a->ReDim(1, 1, kSteps);
  // The step is the first index here, whereas the pond series take it last.
  RouteStorageSeries.ReDim(kSteps, 1);
  for (long i = 1; i <= kSteps; ++i) {
    // Rises linearly to 1 at step 400 and falls to 0 at step 1,440, e.g. step 920 gives 520 / 1040
    // = 0.5; the double operands prevent integer division.
    const double rise = i <= 400 ? i / 400.0 : (kSteps - i) / double(kSteps - 400);
    PondChannelInflowSeries(1, 1, i) = 80 * rise;
    // Outflow and overflow add up to the inflow at each step: 60 + 20 = 80 at the peak.
    PondChannelOutflowSeries(1, 1, i) = 60 * rise;
    PondOverflowSeries(1, 1, i) = 20 * rise;
    RouteStorageSeries(i, 1) = 50000 * rise;
    // At the peak, section 200 gets 10 + 1 + 0.4 = 11.4.
    for (int j = 1; j <= kSections; ++j) PondSectionLevelSeries(1, 1, i, j) = static_cast<vb::Single>(10 + rise + 0.002 * j);
  }
}

int DrawChannelLevels(printer::ControlTarget& t) {
  benchpdf::StartReport(t);
  DimensionPageTable(60);
  PrintSectionNumber = 7;
  print::PrintChannelLevelTimeSeries(t);
  return benchpdf::EndReport(t);
}

void BM_ChannelLevelTableToPdf(benchmark::State& state) {
  SetUpChannel();
  benchpdf::TimeDrawAndSave(state, "tarvo_channel_levels_bench", DrawChannelLevels);
}
BENCHMARK(BM_ChannelLevelTableToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PDF step alone, on the given number of threads.
void BM_ChannelLevelTablePdfStep(benchmark::State& state) {
  SetUpChannel();
  printer::ControlTarget t;
  // Drawn once, ahead of the timing, so that only the saving of the finished document is measured.
  DrawChannelLevels(t);
  benchpdf::TimePdfStep(state, t.Doc(), "tarvo_channel_levels_step");
}
// Wall-clock time, since the main thread's CPU time would leave out work done on other threads.
BENCHMARK(BM_ChannelLevelTablePdfStep)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
