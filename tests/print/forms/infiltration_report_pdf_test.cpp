// The unit design infiltration report (calculation kind 12) built by the preview window from
// filled unit tables and saved as PDF from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_fixture.h"
#include "model/infiltration_tables.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "platform/forms/screen_driver.h"
#include "print/forms/kprinter.h"

using namespace model;
namespace fs = std::filesystem;

namespace {

// The unit tables are globals that outlive a test, so the teardown empties them before the base
// class does its own part. A test here can fill them freely without passing rows on to the next
// one.
class InfiltrationReportPdfTest : public apptest::AppTest {
 protected:
  void TearDown() override {
    ClearUnitInfiltrationTables();
    AppTest::TearDown();
  }
};

TEST_F(InfiltrationReportPdfTest, UnitReportSavedAsPdfFromThePreview) {
  PrinterName = "";
  PrinterFontName = kGothicFont;
  PrintOrientation = 1;
  PrintPreview = 1;
  PrintFontScale = kDefaultFontScale;
  PrintPart = 0;
  PrintRequest = 0;
  ToolCallerCode = 0;
  CalcGroupKind = 12;
  CalcGroupSubKind = 0;
  GuidelineInfiltration = 2;
  DataFileName = scratch_ / "unit";
  ClearUnitInfiltrationTables();
  // The three entries differ only in Qo, which becomes 0.13, 0.26 and 0.39. The first formula text
  // matches the depth of 1 and the width of 0.6 set above it: 3.093 + 0.804 + 0.677 = 4.574.
  for (int p = 1; p <= 3; ++p) {
    UnitInfilQo(1, p) = 0.13f * p;
    UnitInfilPermeability(1, p) = 0.036f;
    UnitInfilGroundwaterCoef(1, p) = UnitInfilCloggingCoef(1, p) = 0.9f;
    UnitInfilDepth(1, p) = 1;
    UnitInfilWidth(1, p) = 0.6f;
    UnitInfilFormulaLine1(1, p) = "Kf=3.093×1.000+1.34×0.600+0.677=4.574";
    UnitInfilFormulaLine4(1, p) = "Qo=0.036×4.574×0.900×0.900=0.133(m3/hr･m)";
  }
  // Index 5 gets a Qo and nothing else, so the report also meets an entry without formula texts,
  // after a gap in the first index.
  UnitInfilQo(5, 1) = 0.03f;
  int pages = 0;
  vb::ScreenDriver ui;
  ui.ShowModal<print::KPrinterForm>(print::KPrinter, [&](print::KPrinterForm& f) {
    pages = f.Printer1.PageCount();
    // The file answer has to be waiting before the click, because the button asks for the name
    // while the click is being handled. The answer has no extension; the saved file has .pdf.
    ui.AnswerFile(scratch_ / "unit");
    ui.Click(f.Command1);
    ui.Click(f.Cancel);
  });
  EXPECT_GE(pages, 1);
  ASSERT_TRUE(fs::exists(scratch_ / "unit.pdf"));
  EXPECT_GT(fs::file_size(scratch_ / "unit.pdf"), 2000u);
  // With ToolCallerCode at 0 no caller's group is to be restored, so closing leaves kind 12 in
  // place.
  EXPECT_EQ(CalcGroupKind, 12);
}

}  // namespace
