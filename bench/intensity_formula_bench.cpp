// The largest merge of two intensity formulas the tool is used with (7,200 minutes at a pitch of
// one minute, ten candidates in double precision), and its sheet drawn and saved as PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "pdf_step.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"
#include "calc/intensity_tool_state.h"

namespace {

using namespace model;

void SetUpMerge() {
  RainMergeMethod = 1;
  RainConversionDirection = 1;
  RainToolDuration = 7200, RainToolJunction = 180, RainToolPitch = 1;
  RainToolA1 = 6000, RainToolB1 = 30, RainToolN1 = 3, RainToolM1 = 4;
  RainToolA2 = 1500, RainToolB2 = 10, RainToolN2 = 1, RainToolM2 = 2;
  FormulaBRoundScale = 1000;
  FormulaBFormat = "####0.000";
}

void BM_LargestMerge(benchmark::State& state) {
  SetUpMerge();
  for (auto _ : state) benchmark::DoNotOptimize(calc::MergeFormulasForTool(calc::CurrentMergeInput()));
}
BENCHMARK(BM_LargestMerge)->Unit(benchmark::kMillisecond);

void BM_LargestMergeSheetToPdf(benchmark::State& state) {
  SetUpMerge();
  calc::RainMergeResult = calc::MergeFormulasForTool(calc::CurrentMergeInput());
  benchpdf::TimeDrawAndSave(state, "tarvo_intensity_merge_bench", [](printer::ControlTarget& t) {
    benchpdf::StartReport(t);
    DimensionPageTable(60);
    print::PrintIntensityFormulaMergeReport(t);
    return benchpdf::EndReport(t);
  });
}
BENCHMARK(BM_LargestMergeSheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
