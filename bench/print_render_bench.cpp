// Rendering speed of the print layer: a 100-page report of 300 text and line operations per page
// saved as PDF, and the recording of such a report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/print_preview.h"

namespace {

// Each of the 50 rows records three lines and three texts, which makes the 300 operations per
// page, or 30,000 for the 100 pages used here.
void DrawReport(pagemodel::PrintTarget& t, int pages) {
  t.SetPaperSize(pagemodel::kPaperA4);
  t.StartDoc();
  t.SetFooter("||%d");
  t.SetFontName("ＭＳ ゴシック");
  t.SetFontSize(10.5);
  t.SetPenWidth(0.1);
  for (int p = 0; p < pages; ++p) {
    // StartDoc has already opened the first page, so a break comes only before the later ones and
    // no empty page is left over.
    if (p > 0) t.NewPage();
    for (int row = 0; row < 50; ++row) {
      const double y = 30 + row * 5;
      t.Line(25, y, 190, y);
      t.Line(25 + row * 3, 30, 25 + row * 3, 280);
      t.Line(100, y, 110, y + 2);
      for (int col = 0; col < 3; ++col) {
        t.SetCurrentX(27 + col * 55);
        t.SetCurrentY(y + 0.5);
        // The numbers keep the six decimals of std::to_string: row 2, column 1 prints 3.500000.
        t.Text(col == 0 ? "No." + std::to_string(row + 1) + " 水位(m)" : std::to_string(row * 1.25 + col));
      }
    }
  }
  t.EndDoc();
}

// Drawn on the first call and then shared. The lambda returns the document by value, because its
// target is gone when it ends.
const pagemodel::Document& Report() {
  static const pagemodel::Document doc = [] {
    printer::ControlTarget t;
    DrawReport(t, 100);
    return t.Doc();
  }();
  return doc;
}

// The report is fetched before the loop, so the time covers the saving alone; each iteration
// overwrites the same file.
void BM_SaveHundredPagesAsPdf(benchmark::State& state) {
  const pagemodel::Document& doc = Report();
  const std::string path = (std::filesystem::temp_directory_path() / "tarvo_print_bench.pdf").string();
  for (auto _ : state) {
    const printer::OutputResult r = printer::SaveDocumentAsPdf(doc, path);
    if (!r.ok) state.SkipWithError(r.message.c_str());
  }
  state.counters["pages"] = doc.PageCount();
  state.counters["ops"] = static_cast<double>(doc.OpCount());
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveHundredPagesAsPdf)->Unit(benchmark::kMillisecond);

void BM_RecordHundredPages(benchmark::State& state) {
  Report();  // fonts loaded outside the timing
  for (auto _ : state) {
    // A new target for each iteration, so that the recordings do not pile up in one document.
    printer::ControlTarget t;
    DrawReport(t, 100);
    benchmark::DoNotOptimize(t.Doc().OpCount());
  }
}
BENCHMARK(BM_RecordHundredPages)->Unit(benchmark::kMillisecond);

// Renders just the first page of the shared report; its drawing stays outside the timing.
void BM_RenderPageAt100Dpi(benchmark::State& state) {
  const pagemodel::Document& doc = Report();
  for (auto _ : state) benchmark::DoNotOptimize(printer::RenderPageImage(doc.GetPage(0), 100));
}
BENCHMARK(BM_RenderPageAt100Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
