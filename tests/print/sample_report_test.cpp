// A report page drawn through the print primitives, the water-level mark and the dimension lines,
// saved as PNG for review (TARVO_REPORT_PNG_DIR) and as PDF with its fonts embedded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/print_state.h"
#include "platform/gui/print_test_util.h"
#include "platform/printer/document_output.h"
#include "platform/printer/print_preview.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace {

// Runs a shell command and returns what it printed. Error output is merged in, so a missing tool
// shows up as the shell's message in the result, which the callers look for. If the pipe cannot be
// opened the string is empty.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

TEST(SampleReport, FacilitySketchPageAsPngAndPdf) {
  printer::ControlTarget t;
  model::PrintTarget = &t;
  model::SetPrintPageFrame(1);
  model::PrintPenWidth = 0.1f;
  model::SymbolUnitX = 12.7f;
  model::SymbolUnitY = 14.6f;
  // A centimetre has about 567 twips, so one twip is 10 / 567 = 0.0176 mm.
  model::MmPerTwip = 10.0f / 567.0f;
  print::SetColourLineStyles();
  t.SetPaperSize(pagemodel::kPaperA4);
  t.SetFontName("ＭＳ ゴシック");
  t.SetFooter("||%d");
  t.StartDoc();
  print::PrintTextAt(25, 30, 0, "８．放流施設（オリフィス・越流堰）", 0, 5, 0);
  // A pond section: walls, bottom, the orifice and the spillway crest.
  print::PrintLine(40, 60, 40, 160, 0.5f, 0, 0);
  print::PrintLine(40, 160, 160, 160, 0.5f, 0, 0);
  print::PrintLine(160, 160, 160, 60, 0.5f, 0, 0);
  print::PrintRectangleOutline(150, 150, 160, 158, 0.3f, 0, 0);
  print::PrintLine(40, 90, 160, 90, 0.1f, 1, 9);
  // Sits at y = 90, on the thin water line drawn just before.
  print::PrintWaterLevelMark(&t, 60, 90, "H.W.L 12.500");
  print::PrintWaterLevelMark(&t, 60, 140, "L.W.L 10.200");
  // Dimension texts are passed in, not measured: 120 mm on paper is labelled 12.000 m here, while
  // the 70 mm of the next one is labelled 2.300 m.
  print::PrintDimensionLine(1, 40, 170, 160, 170, "B=12.000m", 0, 0, 3, 0);
  print::PrintDimensionLine(2, 170, 90, 170, 160, "H=2.300m", 0, 0, 3, 0);
  // Covers a very short distance, 1.5 mm on paper.
  print::PrintDimensionLine(2, 145, 150, 145, 151.5f, "D=0.15", 0, 1, 2.5f, 0);
  t.EndDoc();
  printer::SaveReviewPngs(t.Doc(), "sample-report");

  // The process number keeps test processes that run side by side from writing to the same file.
  const auto pdf = std::filesystem::temp_directory_path() / ("sample_report_" + std::to_string(::getpid()) + ".pdf");
  ASSERT_TRUE(printer::SaveDocumentAsPdf(t.Doc(), pdf.string()).ok);
  const std::string fonts = Output("pdffonts '" + pdf.string() + "'");
  // The font check runs only if pdffonts printed its table, recognised by the word name in the
  // heading. Without the tool it is skipped.
  if (fonts.find("Syntax Error") == std::string::npos && fonts.find("name") != std::string::npos) {
    const auto ipa = fonts.find("IPA");
    ASSERT_NE(ipa, std::string::npos) << fonts;
    // Cuts out the rest of the first IPA font's row. If no line end follows, the count is still
    // large enough to take everything left.
    const std::string line = fonts.substr(ipa, fonts.find('\n', ipa) - ipa);
    // The yes behind the encoding is the embedded column, so the number of spaces has to match the
    // column width of pdffonts.
    EXPECT_NE(line.find("Identity-H       yes"), std::string::npos) << fonts;  // embedded
  }
  const std::string text = Output("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
  if (text.find("not found") == std::string::npos) {
    EXPECT_NE(text.find("H.W.L 12.500"), std::string::npos) << text;
    EXPECT_NE(text.find("放流施設"), std::string::npos) << text;
  }
  std::filesystem::remove(pdf);
  // The PDF writer and the painter draw the page alike.
  const printtest::TempDir dir("sample_report");
  EXPECT_EQ(printtest::ComparePdfWithPainter(t.Doc(), dir), "");
  // The target ends with this function, so the global must not go on pointing to it.
  model::PrintTarget = nullptr;
}

}  // namespace
