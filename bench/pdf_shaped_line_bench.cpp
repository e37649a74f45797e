// One text of kanji each followed by a tab (the tab sends the line through Qt's shaping) written
// as PDF: mapping the shaped glyphs to their characters takes time in proportion to the line,
// so ten times the pairs take about ten times as long. Each write has a line of its own (Qt's
// shaping of a line is kept for the run).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/pagemodel/page_document.h"
#include "platform/printer/pdf_writer.h"

namespace {

void AppendUtf8(std::string& s, char32_t c) {
  s += static_cast<char>(0xe0 | (c >> 12));
  s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
  s += static_cast<char>(0x80 | (c & 0x3f));
}

pagemodel::Document KanjiAndTabs(int pairs, int start) {
  pagemodel::Document doc;
  pagemodel::DrawOp op;
  op.kind = pagemodel::OpKind::Text;
  op.points = {pagemodel::Point{10, 10}};
  for (int i = 0; i < pairs; ++i) {
    AppendUtf8(op.text, static_cast<char32_t>(0x4e00 + (start + i) % 20000));
    op.text += '\t';
  }
  doc.AddPage(pagemodel::PageSetup{}).ops.push_back(op);
  return doc;
}

void BM_KanjiAndTabLineToPdf(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  static int run = 0;  // over repetitions too
  for (auto _ : state) {
    state.PauseTiming();
    const pagemodel::Document doc = KanjiAndTabs(pairs, run++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(printer::WritePdf(doc));
  }
  state.SetComplexityN(pairs);
  state.counters["pairs"] = pairs;
}
BENCHMARK(BM_KanjiAndTabLineToPdf)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
