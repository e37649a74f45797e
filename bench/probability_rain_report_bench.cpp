// The largest probability-rainfall report: 30 durations, 200 years, all five methods, every part
// and every return period, through the report dispatcher onto the recording target and saved as
// PDF (budgets 1 s and 3 s), and onto the preview control's target as the print menu's preview
// rebuilds it (budget 2 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/reports/probability_rain_record.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "pdf_step.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"
#include "print/report_dispatcher.h"
#include "calc/probability_rainfall.h"

namespace {

using namespace model;

bool ComputeLargestRecord() {
  if (!reporttest::FillProbabilityRainRecord(30, 200)) return false;
  RainProbSelectedPeriodCount = 25;
  for (long i = 1; i <= 25; ++i) RainProbPeriodSelected(i) = 1;
  RainProbShowFormula = 1;
  SetProbabilityChartColourStyles();
  CalcGroupKind = 9;
  return true;
}

int DrawReport(pagemodel::DocumentTarget& t) {
  PrintPenWidth = 0.1f;
  benchpdf::StartReport(t);
  print::ReportCaption caption;
  print::PrintSelectedCalculationReport(t, caption, 0);
  return benchpdf::EndReport(t);
}

// The report drawn onto a fresh target of the given kind every iteration.
template <class Target>
void DrawLargestReport(benchmark::State& state) {
  if (!ComputeLargestRecord()) return state.SkipWithError("the record could not be computed");
  int pages = 0;
  for (auto _ : state) {
    Target t;
    DrawReport(t);
    pages = t.PageCount();
  }
  state.counters["pages"] = pages;
}

void BM_LargestProbabilityRainReportRecorded(benchmark::State& state) {
  DrawLargestReport<pagemodel::RecordingTarget>(state);
}
BENCHMARK(BM_LargestProbabilityRainReportRecorded)->Unit(benchmark::kMillisecond);

void BM_LargestProbabilityRainReportToPdf(benchmark::State& state) {
  if (!ComputeLargestRecord()) return state.SkipWithError("the record could not be computed");
  benchpdf::TimeDrawAndSave(state, "tarvo_probability_rain_bench", DrawReport);
}
BENCHMARK(BM_LargestProbabilityRainReportToPdf)->Unit(benchmark::kMillisecond);

void BM_LargestProbabilityRainReportPreview(benchmark::State& state) {
  DrawLargestReport<printer::ControlTarget>(state);
}
BENCHMARK(BM_LargestProbabilityRainReportPreview)->Unit(benchmark::kMillisecond);

}  // namespace
