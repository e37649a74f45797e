#pragma once
// The PDF step of a report benchmark alone: the recorded pages saved as PDF on the number of
// threads the benchmark's argument gives.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/printer/document_output.h"

namespace benchpdf {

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
