// page_sweep FILE: the page sweep of a document file (the report a road had drawn); prints what it
// finds, one line each, and ends with 1 when it found anything, 2 when the file cannot be read.
#include <cstdio>
#include <string>

#include "platform/pagemodel/page_document.h"
#include "print/page_sweep.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_sweep FILE\n");
    return 2;
  }
  pagemodel::Document doc;
  std::string error;
  if (!doc.LoadFromFile(argv[1], &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  const auto found = pagesweep::Unexcused(doc);
  for (const auto& f : found) std::printf("page %d: %s: %s\n", f.page + 1, pagesweep::FaultName(f.fault), f.message.c_str());
  return found.empty() ? 0 : 1;
}
