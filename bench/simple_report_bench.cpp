// The longest simple-method report: the infiltration pond's cover and sheet followed by the
// volume at each of 1,600 calculation pitches, drawn on the recording target and saved as PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/reports/infiltration_pond_inputs.h"
#include "model/pond_body_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/simple_method_results.h"
#include "model/tool_record_data.h"
#include "pdf_step.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/report_chapters.h"
#include "calc/simple_method_volume.h"

namespace {

using namespace model;

constexpr long kPitches = 1600;

// The inputs must be set before the search, and the search precedes the evaluation. The pitch
// volumes are then filled with a straight line, 25.5 at the first pitch and 40,800 at the last, so
// the table has its full length without a calculation per pitch.
void SetUpInfiltrationPond() {
  simpletest::InfiltrationPondInputs(-12.5);
  calc::FindSimpleInfiltrationMaximum();
  calc::EvaluateSimpleInfiltrationVolume();
  SimplePrintPerPitch = 1;
  SimplePitchMinutes = 1;
  SimplePitchRows = kPitches;
  SimplePitchVolumes.ReDim(kPitches + 41);
  for (long i = 1; i <= kPitches; ++i) SimplePitchVolumes(i) = 25.5 * i;
}

// Takes the base target so that the same drawing serves the recording benchmark and the PDF
// benchmark. StartReport and EndReport enclose all the drawing, and the page count comes from the
// latter.
int DrawReport(pagemodel::DocumentTarget& t) {
  benchpdf::StartReport(t);
  DimensionPageTable(PrintLinesPerPage);
  print::PrintSimpleMethodCoverPage(t);
  print::PrintInfiltrationPondVolumeReport(t);
  return benchpdf::EndReport(t);
}

void BM_SimpleReport1600PitchesRecorded(benchmark::State& state) {
  SetUpInfiltrationPond();
  int pages = 0;
  for (auto _ : state) {
    // A fresh target for each iteration, so pages do not pile up from one run to the next.
    pagemodel::RecordingTarget t;
    pages = DrawReport(t);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SimpleReport1600PitchesRecorded)->Unit(benchmark::kMillisecond);

void BM_SimpleReport1600PitchesToPdf(benchmark::State& state) {
  SetUpInfiltrationPond();
  benchpdf::TimeDrawAndSave(state, "tarvo_simple_report_bench", DrawReport);
}
BENCHMARK(BM_SimpleReport1600PitchesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
