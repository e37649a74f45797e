// The routing time series and the outflow per facility of a pond of five cases, 24 hours in
// steps of 0.1 minute printed at every step, drawn on the preview's target and saved as PDF.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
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

constexpr long kSteps = 14400;  // 24 h of 0.1 min
constexpr int kCases = 5;

void SetUpPond() {
  benchpdf::OnePondGrid(2);
  CurrentStage = CurrentColumn = 1;
  DischargeFormat = "##0.000";
  LevelFormat = "##0.000";
  DischargeRoundScale = 10000;
  PrintAllCases = 1;
  PrintOrientation = 1;
  TimeStepMinutes = 0.1f;
  RoutePitchMinutes = 0.1f;
  PrintPitchMinutes = 0.1f;
  PrintPitchSteps = 1;
  PrintResultMinutes = kSteps * 0.1f;
  PrintEndStep = kSteps;
  PrintStepFormat = "###0.0";
  PrintOutputStepFormat = "###0.0";
  PondCaseCount(1, 1) = kCases;
  PondAdoptedCase(1, 1) = 1;
  PondOutletCount(1, 1) = 2;
  PondOutletMix(1, 1) = 3;
  PondBottomLevel(1, 1) = 10;
  PondCalcSillHeight.ReDim(1, 1, 3);
  PondHydroOutputItems.ReDim(1, 1, 7);
  PondInflowSeries.ReDim(1, 1, kSteps);
  RouteOutflowItems.ReDim(7, kSteps, kCases);
  RouteLevelSeries.ReDim(kSteps, kCases);
  RouteAreaSeries.ReDim(kSteps, kCases);
  RouteStorageSeries.ReDim(kSteps, kCases);
  PondMaxVolume.ReDim(1, 1, kCases);
  for (long j = 1; j <= kSteps; ++j) PondInflowSeries(1, 1, j) = 4 * std::exp(-std::pow((j - 3000.0) / 1500, 2));
  for (int k = 1; k <= kCases; ++k) {
    for (int slot = 1; slot <= 3; ++slot) {
      PondCalcOutletType(1, 1, slot, k) = 1;
      PondCalcOutletWidth(1, 1, slot, k) = slot == 3 ? 6.0f : 0.2f + 0.05f * k;
      PondCalcOutletHeight(1, 1, slot, k) = 0.3f;
    }
    for (long j = 1; j <= kSteps; ++j) {
      const double v = 5000 * std::exp(-std::pow((j - 3600.0 - 100 * k) / 2500, 2));
      RouteStorageSeries(j, k) = v;
      RouteLevelSeries(j, k) = 10 + v / 2000;
      RouteOutflowItems(1, j, k) = v / 40000;
      RouteOutflowItems(2, j, k) = v / 50000;
      RouteOutflowItems(4, j, k) = v / 40000 + v / 50000;
      RouteOutflowItems(5, j, k) = RouteOutflowItems(4, j, k);
    }
    PondMaxVolume(1, 1, k) = 5000;
    PondPeakTime(1, 1, k) = kSteps * 0.1f;
  }
}

// Draws both chapters of every case on a fresh preview target; returns its page count.
int DrawChapters(printer::ControlTarget& t) {
  benchpdf::StartReport(t);
  DimensionPageTable(60);
  for (int k = 1; k <= kCases; ++k) {
    CurrentCase = k;
    PrintSectionNumber = 6;
    print::PrintFloodRoutingTimeSeriesReport(t);
    PrintSectionNumber = 7;
    print::PrintFacilityOutflowTimeSeriesReport(t);
  }
  return benchpdf::EndReport(t);
}

void BM_RoutingAndOutflowChaptersToPdf(benchmark::State& state) {
  SetUpPond();
  benchpdf::TimeDrawAndSave(state, "tarvo_result_chapters_bench", DrawChapters);
}
BENCHMARK(BM_RoutingAndOutflowChaptersToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The drawing alone, without the PDF: what the chapters themselves cost.
void BM_RoutingAndOutflowChaptersDrawOnly(benchmark::State& state) {
  SetUpPond();
  int pages = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    pages = DrawChapters(t);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_RoutingAndOutflowChaptersDrawOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PDF step alone, on the given number of threads.
void BM_RoutingAndOutflowChaptersPdfStep(benchmark::State& state) {
  SetUpPond();
  printer::ControlTarget t;
  DrawChapters(t);
  benchpdf::TimePdfStep(state, t.Doc(), "tarvo_result_chapters_step");
}
BENCHMARK(BM_RoutingAndOutflowChaptersPdfStep)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
