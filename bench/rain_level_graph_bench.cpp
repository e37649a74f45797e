// The rainfall-level-discharge graph of a pond with five outlet-section cases routed at 0.1-minute
// steps over 24 hours (14 400 steps a case), all cases printed, drawn on the preview's target and
// saved as PDF.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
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
#include "print/print_primitives.h"
#include "print/report_chapters.h"

namespace {

using namespace model;

constexpr int kCases = 5;
constexpr long kSteps = 14400;  // 24 h at 0.1 min
constexpr int kRainSteps = 144;  // 10-minute hyetograph

// Fills in both the pond's data and its results from formulas; no routing is run, so the benchmark
// does not depend on the calculation. The grid and the driver arrays are dimensioned before the
// first value is written.
void SetUpPond() {
  benchpdf::OnePondGrid(2);
  engine::EnsureDriverArrays();
  CurrentStage = CurrentColumn = 1;
  const int s = 1, c = 1;
  PondFileTitles(s, c) = "調整池";
  PondDesignKind(s, c) = 1;
  PondTankKind(s, c) = 1;
  PondOutletCount(s, c) = 1;
  PondCaseCount(s, c) = kCases;
  PondAdoptedCase(s, c) = 1;
  PondAllowableDischarge(s, c) = 1.5f;
  PondRainDurationHours(s, c) = 24;
  engine::PondRainStepMinutes(s, c) = 10;
  engine::PondLatestEmptyTime(s, c) = 24 * 60;
  // 24 hours at this pitch are 1440 / 0.1 = 14,400 steps, so it must change together with kSteps.
  TimeStepMinutes = 0.1f;
  RoutePitchMinutes = 0.1f;
  DischargeFormat = "##0.000";
  LevelFormat = "###0.000";
  RunoffRoundScale = 1000;
  VolumeRoundScale = 1000;
  PondHqvRowCount(s, c) = 2;
  // The table spans levels 10 to 14, which encloses the curves below: the highest, case 1, peaks
  // at 12.9, under the sill of 13.5.
  PondRouteLevel(s, c, 1) = 10.0;
  PondRouteLevel(s, c, 2) = 14.0;
  PondCalcSillHeight(s, c, 2) = 13.5;
  // The peak arrays need an entry for each case and the series one for each step, so all are
  // extended before the loops write to them.
  for (auto* a : {&PondMaxDischarge, &PondMaxLevel, &PondMaxInfiltration, &PondQohor}) engine::EnsureSteps(*a, kCases);
  engine::EnsureSteps(PondRainSeries, kRainSteps);
  engine::EnsureSteps(PondInflowSeries, kSteps);
  engine::EnsureSteps(engine::PondCatchmentInfiltration, kSteps);
  RouteLevelSeries.ReDim(kSteps, kCases);
  RouteOutflowItems.ReDim(3, kSteps, kCases);
  RainStepCount = kRainSteps;
  HyetographPeak = 0;
  for (int i = 1; i <= kRainSteps; ++i) {
    // A bell of 20 at its peak, step 72 or 12 hours; twelve steps to either side it has fallen to
    // 20/e, about 7.4.
    PondRainSeries(s, c, i) = 20 * std::exp(-std::pow((i - 72) / 12.0, 2));
    HyetographPeak = std::max<double>(HyetographPeak, PondRainSeries(s, c, i));
  }
  // Starts from zero and is raised in the loop to the largest inflow, so the stored peak agrees
  // with the series: 4, at step 7200.
  PondMaxInflow(s, c) = 0;
  for (long i = 1; i <= kSteps; ++i) {
    const double t = i / static_cast<double>(kSteps);
    PondInflowSeries(s, c, i) = 4 * std::exp(-std::pow((t - 0.5) / 0.08, 2));
    PondMaxInflow(s, c) = std::max<double>(PondMaxInflow(s, c), PondInflowSeries(s, c, i));
  }
  for (int k = 1; k <= kCases; ++k) {
    PondCaseSelected(s, c, k) = 1;
    PondCaseEndStep(s, c, k) = kSteps;
    PondCaseDischargeOver(s, c, k) = "    ";
    PondCaseLevelOver(s, c, k) = "    ";
    PondCalcOutletType(s, c, 1, k) = 1;
    PondCalcOutletWidth(s, c, 1, k) = 0.3f + 0.05f * k;
    PondCalcOutletHeight(s, c, 1, k) = 0.4f;
    // These peaks use the same factors as the curves below and must change with them: case 5 has
    // 1.8 and 12.5, just what its series reach at step 7920, 1.2 hours after the inflow peak.
    PondMaxDischarge(s, c, k) = 0.8 + 0.2 * k;
    PondMaxLevel(s, c, k) = 13.0 - 0.1 * k;
    for (long i = 1; i <= kSteps; ++i) {
      const double t = i / static_cast<double>(kSteps);
      RouteLevelSeries(i, k) = 10 + (3.0 - 0.1 * k) * std::exp(-std::pow((t - 0.55) / 0.12, 2));
      // Of the three outflow items, only the third is given values here.
      RouteOutflowItems(3, i, k) = (0.8 + 0.2 * k) * std::exp(-std::pow((t - 0.55) / 0.12, 2));
    }
  }
  // Works with the selection of each case above, so that all five curves are drawn.
  PrintAllCases = 1;
  ReportGraphKind = 4;
  GraphUseGivenScale = 2;
  GraphFramePenWidth = 0.5f;
  DrawingOnPrinter = 1;
  PrintPart = 0;
  PrintLastPartNo = 9;
  PrintOrientation = 1;
}

// The pond is set up once, outside the timing; each iteration then prepares a new target, draws
// the graph and saves it.
void BM_RainLevelFlowGraphFiveCasesToPdf(benchmark::State& state) {
  SetUpPond();
  const std::string path = (std::filesystem::temp_directory_path() / "tarvo_rain_level_graph_bench.pdf").string();
  long lines = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    // The print state keeps a pointer to the current target, so it has to be set anew for each
    // iteration's own target.
    model::PrintTarget = &t;
    model::SetPrintPageFrame(1);
    model::PrintFontScale = 0.926f;
    model::PrintPenWidth = 0.1f;
    print::SetColourLineStyles();
    t.SetPaperSize(pagemodel::kPaperA4);
    t.StartDoc();
    print::PrintRainLevelFlowGraph(t, 0);
    t.EndDoc();
    const printer::OutputResult r = printer::SaveDocumentAsPdf(t.Doc(), path);
    if (!r.ok) state.SkipWithError(r.message.c_str());
    // Counts all operations on the first page, texts as well as lines; the value of the last
    // iteration is reported.
    lines = static_cast<long>(t.Doc().GetPage(0).ops.size());
  }
  state.counters["ops"] = static_cast<double>(lines);
  std::filesystem::remove(path);
  // The last target ended with its iteration, so the global pointer to it is cleared.
  model::PrintTarget = nullptr;
}
BENCHMARK(BM_RainLevelFlowGraphFiveCasesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
