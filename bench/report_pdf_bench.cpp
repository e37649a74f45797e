// A design-report-like document of 100 pages drawn through the print primitives (texts placed by
// alignment, table rules, water-level marks and dimension lines), built on the preview's target
// and saved as PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/print_state.h"
#include "pdf_step.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace {

// PrintTextAt and PrintLine are given no target, so the global one must point to t before anything
// is drawn. It still points there on return, and the callers clear it once they are done.
void DrawReportPages(pagemodel::PrintTarget& t, int pages) {
  model::PrintTarget = &t;
  model::SetPrintPageFrame(1);
  print::SetColourLineStyles();
  t.SetPaperSize(pagemodel::kPaperA4);
  t.SetFontName("ＭＳ ゴシック");
  t.SetFooter("||%d");
  t.StartDoc();
  for (int p = 0; p < pages; ++p) {
    if (p > 0) t.NewPage();
    print::PrintTextAt(25, 30, 0, "６．洪水調節計算結果（ケース１）", 0, 5, 0);
    for (int row = 0; row < 45; ++row) {
      // The rows run from y = 40 to 260, and their texts are placed 4 lower, down to 264.
      const vb::Single y = 40 + row * 5;
      print::PrintLine(25, y, 190, y, 0.1f, 0, 0);
      print::PrintTextAt(40, y + 4, 0, std::to_string(row * 10) + " 分", 2, 3, 0);
      print::PrintTextAt(80, y + 4, 0, std::to_string(12.345 + row * 0.01), 2, 3, 0);
      print::PrintTextAt(120, y + 4, 0, std::to_string(0.5 + row * 0.001) + " m3/s", 2, 3, 0);
      // Rows 0, 7, 14 and so on to 42, seven on each page, carry the mark and 12 as the last
      // argument; the others print four blanks, so each row makes the same number of calls.
      print::PrintTextAt(165, y + 4, 0, row % 7 == 0 ? "Over" : "    ", 2, 3, row % 7 == 0 ? 12 : 0);
    }
    print::PrintWaterLevelMark(&t, 150, 270, "H.W.L 12.50");
    print::PrintDimensionLine(1, 30, 272, 120, 272, "L=12.000m", 0, 0, 2.5f, 0);
    print::PrintDimensionLine(2, 140, 255, 140, 270, "H", 0, 0, 2.5f, 0);
  }
  t.EndDoc();
}

// Both the drawing of the 100 pages and the saving are timed, on a new target each time; the page
// count is that of the last iteration.
void BM_HundredReportPagesToPdf(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "tarvo_report_bench.pdf").string();
  int pages = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    DrawReportPages(t, 100);
    const printer::OutputResult r = printer::SaveDocumentAsPdf(t.Doc(), path);
    if (!r.ok) state.SkipWithError(r.message.c_str());
    pages = t.PageCount();
  }
  state.counters["pages"] = pages;
  std::filesystem::remove(path);
  model::PrintTarget = nullptr;
}
BENCHMARK(BM_HundredReportPagesToPdf)->Unit(benchmark::kMillisecond);

// The PDF step alone, on the given number of threads.
void BM_HundredReportPagesPdfStep(benchmark::State& state) {
  // Drawn once, before the timing. The target must outlive the call below, which works on a
  // reference to its document.
  printer::ControlTarget t;
  DrawReportPages(t, 100);
  benchpdf::TimePdfStep(state, t.Doc(), "tarvo_report_step");
  model::PrintTarget = nullptr;
}
// The argument is the thread count that TimePdfStep reads: 1 against 8. Real time is used because
// the main thread's CPU time would leave out work done on other threads.
BENCHMARK(BM_HundredReportPagesPdfStep)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
