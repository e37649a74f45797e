#pragma once
// The page model written as PDF by our own writer: each page's content stream built and deflated
// on its own thread, texts placed from the faces' character maps and advances (Qt's shaping only
// for what a face lacks), each face embedded once as a TrueType subset that keeps its glyph ids.
// The same document gives the same bytes whatever the thread count or the day.
#include <string>

#include "platform/pagemodel/page_document.h"

namespace printer {

struct PdfOptions {
  int threads = 0;           // 0: DefaultPdfThreads()
  std::string title;         // document information; empty: none
  std::string creationDate;  // a PDF date ("D:20240131120000+09'00'"); empty: none written
};

// The threads a save uses: the cores the calling thread may run on, at most 16.
int DefaultPdfThreads();

// The whole document as PDF bytes; an empty document is one blank A4 page. GUI thread only (the
// fonts come from Qt).
std::string WritePdf(const pagemodel::Document& doc, const PdfOptions& options = {});

}  // namespace printer
