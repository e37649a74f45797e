#pragma once
// The pieces of the report benchmarks: a report started and ended on a target as the print screens
// do, the draw-and-save loop, and the PDF step alone on the number of threads the benchmark's
// argument gives.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"

namespace benchpdf {

// A fresh network of one pond in the given design mode, its arrays dimensioned.
inline void OnePondGrid(vb::Integer designMode) {
  model::ResetPondGrid();
  model::StageCount = 1;
  model::StagePondCount(1) = 1;
  model::MaxColumns = 1;
  model::DesignMode = designMode;
  model::DimensionPondArrays();
}

// Starts a report on t: A4 portrait at the middle font size, t the print target.
inline void StartReport(pagemodel::PrintTarget& t) {
  model::PrintTarget = &t;
  model::PrintFontScale = 0.926f;
  model::PrintOrientation = 1;
  model::SetPrintPageFrame(1);
  t.SetPaperSize(9);
  t.StartDoc();
}

// Ends the report on t and returns its page count.
inline int EndReport(pagemodel::PrintTarget& t) {
  t.EndDoc();
  model::PrintTarget = nullptr;
  return t.PageCount();
}

// Every iteration draws the report on a fresh preview target (draw returns the page count) and
// saves it as PDF.
template <class Draw>
void TimeDrawAndSave(benchmark::State& state, const std::string& name, Draw draw) {
  const std::string path = (std::filesystem::temp_directory_path() / (name + ".pdf")).string();
  int pages = 0;
  for (auto _ : state) {
    printer::ControlTarget t;
    pages = draw(t);
    const printer::OutputResult r = printer::SaveDocumentAsPdf(t.Doc(), path);
    if (!r.ok) state.SkipWithError(r.message.c_str());
  }
  state.counters["pages"] = pages;
  std::filesystem::remove(path);
}

inline void TimePdfStep(benchmark::State& state, const pagemodel::Document& doc, const std::string& name) {
  const std::string path = (std::filesystem::temp_directory_path() / (name + ".pdf")).string();
  printer::PdfOptions options;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const printer::OutputResult r = printer::SaveDocumentAsPdf(doc, path, options);
    if (!r.ok) state.SkipWithError(r.message.c_str());
  }
  state.counters["pages"] = doc.PageCount();
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
  std::filesystem::remove(path);
}

}  // namespace benchpdf
