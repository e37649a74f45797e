#pragma once
// Putting a page-model document out: PDF (our own writer, fonts embedded), the printers CUPS knows
// (QPrinter), PNG pages and the clipboard. "No printer installed" is a normal state: printing
// then fails with a message; PDF, PNG and the preview keep working.
#include <string>
#include <vector>

#include "platform/pagemodel/page_document.h"
#include "platform/printer/pdf_writer.h"

class QPrinter;

namespace printer {

struct OutputResult {
  bool ok = false;
  std::string message;  // why it failed, in the UI language
};

// Installed printers in the system's order, and the default one ("" when there is none).
std::vector<std::string> InstalledPrinterNames();
std::string DefaultPrinterName();
bool PrinterInstalled(const std::string& name);

// The whole document as PDF. Written to a temporary file beside `path` and renamed over it when
// complete; a failure leaves an existing file as it was.
// The title defaults to the file's name.
OutputResult SaveDocumentAsPdf(const pagemodel::Document& doc, const std::string& path,
                               const std::string& title = {});
OutputResult SaveDocumentAsPdf(const pagemodel::Document& doc, const std::string& path, PdfOptions options);

struct PrintJob {
  std::string device;   // "" = the default printer
  int firstPage = 1;    // 1-based, inclusive
  int lastPage = -1;    // -1 = the last page
  int duplex = 1;       // 1 one-sided, 2 long edge, 3 short edge
  std::string title = "tarvo";
};
OutputResult PrintDocument(const pagemodel::Document& doc, const PrintJob& job);
// The same on a printer the caller configured (a PDF-format QPrinter in tests).
OutputResult PrintDocumentOn(QPrinter& printer, const pagemodel::Document& doc, int firstPage, int lastPage);

// Page `page` (0-based) onto the clipboard as an image.
OutputResult CopyPageToClipboard(const pagemodel::Document& doc, int page, double dpi = 150);

// Every page as <dir>/<stem>-<n>.png (n from 1).
OutputResult SaveDocumentAsPngs(const pagemodel::Document& doc, const std::string& dir, const std::string& stem,
                                double dpi = 100);
// For review: when TARVO_REPORT_PNG_DIR is set, saves the document's pages there as PNG (and
// returns true); otherwise does nothing.
bool SaveReviewPngs(const pagemodel::Document& doc, const std::string& stem);

}  // namespace printer
