/*
 * Drives the print options screen of the simple method by script and checks where each way out
 * leads, what the shared print variables then hold and what is written to the settings file. SetUp
 * puts those variables in a known state, and Open shows the form modally and runs the test's
 * script while it is up. The screens that follow are stubs whose names collect in shown, so checks
 * on controls sit inside the script and checks on the route come after Open returns.
 */
#include "ui/options/gatomenu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/services.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"

using namespace model;
using Form = ui::GatomenuForm;

namespace {

class GatomenuTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ui::StubbedScreens().insert({"fileout", "FileDialog"});  // only the road is followed
    app::InstallModelServices();
    vb::SetTestPrinters({"LBP-1", "Cups-PDF"}, "Cups-PDF");
    PrinterName = "Cups-PDF";
    PrinterFontName = kGothicFont;
    PrintRequested = PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PrintInColor = 0;
    PrintCoverDate = PrintPreview = PrintOrientation = 0;
    PrintPreviewMaximized = PrintDuplex = 1;
    PrintFontScale = kDefaultFontScale;
    CalcContext = LevelVolumeToolCall = SkipResultPreview = 0;
    CalcGroupKind = 2;
    // Criterion 0, type 1 and on-site 0 make Gkaninp the previous screen; a test that needs
    // another way back changes these.
    SimpleCriterion = 0;
    SimpleCalcType = 1;
    SimpleOnSite = 0;
    SimpleWindowCaption = "pond.kan  簡便法";
    ui.OnModal<ui::ScreenStubForm>([this](ui::ScreenStubForm& s) {
      shown.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
  }
  void TearDown() override {
    vb::ClearTestPrinters();
    AppTest::TearDown();
  }
  // Opens the screen; the script leaves it by one of its buttons (or "前画面" when it does not).
  void Open(const std::function<void(Form&)>& script) {
    ui.ShowModal<Form>(ui::Gatomenu, [&](Form& f) {
      script(f);
      // A script that left by a button has already unloaded the form, and a second click would go
      // to a closed screen.
      if (f.Loaded()) ui.Click(f.Command20);
    });
  }
  vb::ScreenDriver ui;
  std::vector<std::string> shown;  // the screens reached through the stand-in
};

TEST_F(GatomenuTest, OpensPrintingWithThePanelFilled) {
  Open([&](Form& f) {
    EXPECT_EQ(f.Caption(), "pond.kan  簡便法");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    EXPECT_EQ(f.Command1.Caption(), "表紙の日付あり");
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Frame15.Visible());
    EXPECT_EQ(f.Combo1.Text(), "Cups-PDF");
    EXPECT_FALSE(f.Frame13.Visible());  // no preview choice
    EXPECT_FALSE(f.Frame7.Visible());   // nor a colour choice
    EXPECT_TRUE(f.Command3.Visible());
    EXPECT_EQ(PrintInColor, 2);
    vb::ScreenDriver::SaveScreenshot(f, "Gatomenu");
  });
  EXPECT_EQ(shown, std::vector<std::string>{"Gkaninp"});
  EXPECT_EQ(LeavingByButton, -1);
}

TEST_F(GatomenuTest, NoPrintingFromAnEarlierShowing) {
  PrintRequested = 2;
  PrintPageNumbers = 2;
  Open([&](Form& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(f.Command21.Caption(), "次画面");
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.Frame15.Visible());
    EXPECT_FALSE(f.Frame14.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "Gatomenu_no_print");
    // Switching printing on again leaves page numbers off and puts the printer back.
    f.Combo1.SetText("");
    // The printer box was emptied first, so the name checked next has to come from this click.
    ui.Click(f.Option1);
    EXPECT_EQ(f.Combo1.Text(), "Cups-PDF");
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_EQ(f.ActiveControl(), &f.Combo1);
    ui.Click(f.Option2);
    EXPECT_EQ(f.Text3.Text(), "");
    EXPECT_EQ(PrintPageNumbers, 2);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(shown, std::vector<std::string>{"fileout"});  // straight to the save screen
  EXPECT_EQ(PrintSectionNumber, 0);
}

TEST_F(GatomenuTest, PrintShowsThePreviewThenTheSaveScreen) {
  bool previewed = false;
  ui.OnModal<print::KPrinterForm>([&](print::KPrinterForm& k) {
    previewed = true;
    // Nothing has reached shown yet, which fixes the order: the preview first, then the save
    // screen.
    EXPECT_TRUE(shown.empty());
    k.Unload();
  });
  CalcContext = 4;
  Open([&](Form& f) {
    EXPECT_FALSE(f.Command3.Visible());  // opened from the other-calculations menu
    EXPECT_FALSE(f.Command4.Visible());
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(previewed);
  EXPECT_EQ(shown, std::vector<std::string>{"fileout"});
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, 0);
}

// Calls the chooser without a form, one row per combination. Criterion 1 outweighs the type: with
// type 4 it gives Gkaninp2, where criterion 0 gives Gteigenryo. For type 3 the on-site value
// decides, 2 giving Gkanoffgraph and 1 Gkaninp, while type 5 goes to Gkaninp even with a 2. Types
// 0 and 6 give an empty name.
TEST_F(GatomenuTest, PreviousScreenByTheKindOfCalculation) {
  struct Case {
    vb::Integer criterion, type, onSite;
    const char* screen;
  } cases[] = {
      {1, 4, 0, "Gkaninp2"}, {0, 1, 0, "Gkaninp"}, {0, 2, 0, "Gkaninp"},    {0, 3, 2, "Gkanoffgraph"},
      {0, 3, 1, "Gkaninp"},  {0, 5, 2, "Gkaninp"}, {0, 4, 0, "Gteigenryo"}, {0, 0, 0, ""},
      {0, 6, 0, ""},
  };
  for (const Case& c : cases) {
    SimpleCriterion = c.criterion;
    SimpleCalcType = c.type;
    SimpleOnSite = c.onSite;
    // A failure prints the three values run together, so 032 is criterion 0, type 3, on-site 2.
    EXPECT_EQ(ui::SimpleMethodPreviousScreen(), c.screen) << c.criterion << c.type << c.onSite;
  }
}

TEST_F(GatomenuTest, ForTheLevelVolumeScreenOnlyTheChainLeads) {
  // The start screen marks the simple method opened by the level-volume screen's "概略容量m3".
  LevelVolumeToolCall = 9;
  SimpleCalcType = 4;
  ui::StubbedScreens().insert("Gteigenryo");  // only the road back is followed
  Open([&](Form& f) {
    EXPECT_FALSE(f.Command3.Visible());  // "当初" and "ﾒﾆｭｰ" would leave the volume behind
    EXPECT_FALSE(f.Command4.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "Gatomenu_level_volume");
    ui.CloseWindow(f);
    EXPECT_TRUE(f.Loaded());  // nor does the close box
    // The form is still open after the refused close, so this click is what leads back to
    // Gteigenryo.
    ui.Click(f.Command20);
  });
  EXPECT_EQ(shown, std::vector<std::string>{"Gteigenryo"});
}

TEST_F(GatomenuTest, CoverDateRewritesTheWholeLineWithThePrinterChosenHere) {
  Open([&](Form& f) {
    ui.Choose(f.Combo1, 0);
    ui.Click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "表紙の日付なし");
    ui.Click(f.Command4);
  });
  // Leaving by Command4 wrote the line, so it is read after Open returns. The first field is entry
  // 0 of the printer list, not the default printer the screen opened with.
  EXPECT_EQ(vb::ReadCp932Lines(SystemFile("Zedu.prn")),
            std::vector<std::string>{"\"LBP-1\",\"ＭＳ ゴシック\",\"\",\"\",1,1,1,.926,2,1"});
  EXPECT_TRUE(shown.empty());  // "ﾒﾆｭｰ" shows nothing
}

TEST_F(GatomenuTest, CloseBoxLeadsNowhereAndWritesNothing) {
  Open([&](Form& f) {
    ui.Click(f.Option2);
    // This unloads the form, so Open adds no click on Command20 and shown stays empty.
    ui.CloseWindow(f);
  });
  EXPECT_TRUE(shown.empty());
  // The click on Option2 stored its choice at once, so it outlives the close box although the file
  // is not written.
  EXPECT_EQ(PrintRequested, 2);
  EXPECT_FALSE(vb::FileExists(SystemFile("Zedu.prn")));
}

}  // namespace
