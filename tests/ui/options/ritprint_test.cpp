/*
 * Runs the probability rainfall print screen by script and checks how it turns stored choices into
 * controls and, on leaving, the controls back into model variables. SetUp fills fit arrays for 25
 * return periods with known values in row 10, the row the screen adopts by default. Following
 * screens and the preview window add their names to shown, so its order is the route taken. The
 * adopted formula is tested both through closing the form and by calling
 * StoreAdoptedProbabilityFormula directly.
 */
#include "ui/options/ritprint.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/services.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"
#include "print/forms/kprinter.h"

using namespace model;
using RitprintScreen = ui::RitprintForm;

namespace {

class RitprintTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    vb::SetTestPrinters({"LBP-1", "Cups-PDF"}, "Cups-PDF");
    // A blank printer name and a font missing from the screen's list make the screen fall back on
    // its defaults, which the first test checks.
    PrinterName = "";
    PrinterFontName = "Arial";
    PrintPageNumbers = 1;  // as the main window leaves it
    PrintStartNumber = PrintFirstNumberedPage = PrintPreview = PrintOrientation = 0;
    PrintCoverDate = 0;
    RainProbGraphColour = RainProbPrintResults = RainProbShowFormula = 0;
    RainProbSelectedPeriodCount = 0;
    // Model arrays count from 1 and the form's control arrays from 0, so RainProbPeriodSelected(4)
    // goes with Check1[3].
    for (int i = 1; i <= 9; ++i) RainProbPrintParts(i) = 0;
    for (int r = 1; r <= 25; ++r) RainProbPeriodSelected(r) = 0;
    RainProbSelIndex = 0;
    RainProbDurationCount = 6;
    RainProbFormulaKind = 1;
    RainProbSelA = RainProbSelB = RainProbSelReturnPeriod = 0;
    RainProbSelExponent.clear();
    RainProbCaption = "確率雨量  tokyo.rid";
    CalcContext = 13;
    CalcGroupKind = 9;
    SkipResultPreview = 0;
    FormulaBRoundScale = 1000;
    // Indexed by method, return period and exponent. Each period below chooses method 2 and
    // exponent 3, so row 10 reads element (2, 10, 3).
    RainProbFitA.ReDim(5, 25, 3);
    RainProbFitB.ReDim(5, 25, 3);
    RainProbExponentByPeriod.ReDim(5, 25);
    for (int r = 1; r <= 25; ++r) {
      RainProbChosenMethod(r) = 2;
      RainProbChosenExponent(r) = 3;
    }
    // At scale 1000 this is 123.49995; adding 0.5001 gives 124.00005 and so 0.124, where a plain
    // 0.5 would give 123.99995 and end at 0.123.
    RainProbFitA(2, 10, 3) = 0.12349995;  // just under half a unit: up with 0.5001
    RainProbFitB(2, 10, 3) = 12.3455;
    RainProbExponentByPeriod(2, 10) = "0.75";
    // The results screen has its own tests: only the way back to it is followed here.
    ui::StubbedScreens().insert("Ritkotae");
    ui.OnModal<ui::ScreenStubForm>([this](ui::ScreenStubForm& s) {
      shown.push_back(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.OnModal<print::KPrinterForm>([this](print::KPrinterForm& k) {
      shown.push_back("KPrinter");
      k.Unload();
    });
  }
  void TearDown() override {
    vb::ClearTestPrinters();
    AppTest::TearDown();
  }
  void Open(const std::function<void(RitprintScreen&)>& script) {
    ui.ShowModal<RitprintScreen>(ui::Ritprint, [&](RitprintScreen& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command20);
    });
  }
  vb::ScreenDriver ui;
  std::vector<std::string> shown;
};

TEST_F(RitprintTest, OpensWithEveryPartAndPeriodAndRowOneInFifty) {
  Open([&](RitprintScreen& f) {
    EXPECT_EQ(f.Caption(), "確率雨量  tokyo.rid");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Command21.Caption(), "印刷");
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(f.Option13[i].Value()) << i;
    for (int r = 0; r < 25; ++r) EXPECT_EQ(f.Check1[r].Value(), 1) << r;
    // SetUp left 0, which names no row, so the screen took its default: row 10, the 50-year
    // period, whose box is Check2[9].
    EXPECT_EQ(RainProbSelIndex, 10);
    EXPECT_EQ(f.Check2[9].Value(), 1);
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_EQ(f.Combo1.Text(), "Cups-PDF");  // no printer named: the default one
    EXPECT_EQ(PrinterName, "Cups-PDF");
    EXPECT_EQ(PrinterFontName, kGothicFont);
    EXPECT_EQ(PrinterFontIndex, 0);  // the saved font was not in the list
    EXPECT_EQ(f.Text3.Text(), "    1");
    EXPECT_EQ(f.Command4.Caption(), "雨量公式表示有");
    EXPECT_EQ(f.ActiveControl(), &f.Option1);
    vb::ScreenDriver::SaveScreenshot(f, "Ritprint");
  });
  EXPECT_EQ(shown, std::vector<std::string>{"Ritkotae"});
  EXPECT_EQ(SkipResultPreview, 1);
  // Unloading stored the adopted formula of row 10 and wrote the settings.
  EXPECT_FLOAT_EQ(RainProbSelReturnPeriod, 50);
  EXPECT_FLOAT_EQ(RainProbSelA, 0.124f);
  EXPECT_FLOAT_EQ(RainProbSelB, 12.346f);
  EXPECT_EQ(RainProbSelExponent, "0.75");
  EXPECT_TRUE(vb::FileExists(SystemFile("Zedu.prn")));
}

// The formula kind decides which parts of the adopted row are stored. Kind 1 takes B and the
// exponent, kinds 2 and 4 take B and empty the exponent, and kind 3 takes the exponent and sets B
// to 0. Kind 3 comes last, so B still holds 12.346 from the row before and the 0 has to be
// written.
TEST_F(RitprintTest, AdoptedFormulaByFormulaKind) {
  struct Case {
    vb::Integer kind;
    float b;
    const char* exponent;
  } cases[] = {{1, 12.346f, "0.75"}, {2, 12.346f, ""}, {4, 12.346f, ""}, {3, 0, "0.75"}};
  for (const Case& c : cases) {
    RainProbFormulaKind = c.kind;
    RainProbSelIndex = 10;
    // An old text that each kind must replace; without it, an exponent left untouched by kinds 2
    // and 4 could pass as emptied.
    RainProbSelExponent = "old";
    ui::StoreAdoptedProbabilityFormula();
    EXPECT_FLOAT_EQ(RainProbSelB, c.b) << c.kind;
    EXPECT_EQ(RainProbSelExponent, c.exponent) << c.kind;
  }
}

TEST_F(RitprintTest, RowsAndFitsOutsideTheirArraysAdoptNothing) {
  RainProbSelIndex = 30;  // from a damaged project: the row 1/50
  // The fits hold methods up to 5, so row 10 has nothing to read and RainProbSelA must keep the 9
  // set below.
  RainProbChosenMethod(10) = 7;  // no such method in the fits
  RainProbSelA = 9;
  Open([&](RitprintScreen& f) { EXPECT_EQ(f.Check2[9].Value(), 1); });
  EXPECT_EQ(RainProbSelIndex, 10);
  EXPECT_FLOAT_EQ(RainProbSelA, 9);
  RainProbChosenMethod(10) = 2;
  // The method is valid again, so the erased array alone is now the reason nothing is stored.
  RainProbFitA.Erase();
  ui::StoreAdoptedProbabilityFormula();
  EXPECT_FLOAT_EQ(RainProbSelA, 9);
}

// A period whose methods all failed to fit has no formula: its box cannot be ticked, the 1/50
// default is not offered when it is one, and with none at all the column is left out.
TEST_F(RitprintTest, PeriodsWithoutAFormulaOfferNoneToAdopt) {
  // Method 0 stands for a period without a fit. Period 10 tries the default row and period 3 an
  // ordinary one.
  RainProbChosenMethod(10) = 0;
  RainProbChosenMethod(3) = 0;
  RainProbSelA = 9;
  Open([&](RitprintScreen& f) {
    EXPECT_TRUE(f.Frame9.Visible());
    EXPECT_EQ(f.Check2[9].Value(), 0);
    EXPECT_FALSE(f.Check2[9].Enabled());
    EXPECT_FALSE(f.Check2[2].Enabled());
    EXPECT_TRUE(f.Check2[0].Enabled());
  });
  EXPECT_FLOAT_EQ(RainProbSelA, 9);  // nothing adopted

  for (int r = 1; r <= 25; ++r) RainProbChosenMethod(r) = 0;
  Open([&](RitprintScreen& f) {
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_FALSE(f.Label8.Visible());
    // Parts 7 to 9 are Frame7[6] to Frame7[8]. They stay when the fits failed, but are hidden when
    // there is only one duration.
    for (int i = 7; i <= 9; ++i) EXPECT_TRUE(f.Frame7[i - 1].Visible()) << i;  // they print 適用外
    vb::ScreenDriver::SaveScreenshot(f, "Ritprint_no_formula");
  });
  EXPECT_FLOAT_EQ(RainProbSelA, 9);
}

TEST_F(RitprintTest, OneDurationHidesTheFormulaPartsAndKeepsTheFormula) {
  RainProbDurationCount = 1;
  RainProbSelA = 5;
  Open([&](RitprintScreen& f) {
    EXPECT_FALSE(f.Frame9.Visible());
    EXPECT_FALSE(f.Label8.Visible());
    for (int i = 7; i <= 9; ++i) EXPECT_FALSE(f.Frame7[i - 1].Visible()) << i;
    EXPECT_TRUE(f.Frame7[5].Visible());
    vb::ScreenDriver::SaveScreenshot(f, "Ritprint_one_duration");
  });
  EXPECT_FLOAT_EQ(RainProbSelA, 5);
}

TEST_F(RitprintTest, NoPeriodChosenSwitchesPrintingOffOnTheNextButton) {
  Open([&](RitprintScreen& f) {
    ui.Click(f.Command5);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(f.Check1[r].Value(), 0) << r;
    // Printing is still switched on at this point. Leaving with no period ticked turns it off
    // instead, so the results flag and all nine part flags become 2 and the preview is passed
    // over.
    ui.Click(f.Command21);
  });
  EXPECT_EQ(shown, std::vector<std::string>{"fileout"});  // no preview
  EXPECT_EQ(RainProbPrintResults, 2);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(RainProbPrintParts(i), 2) << i;
  EXPECT_EQ(RainProbSelectedPeriodCount, 0);
}

TEST_F(RitprintTest, AllPartsOffTurnsTheButtonAndTheNextButtonFollows) {
  Open([&](RitprintScreen& f) {
    for (int i = 0; i < 9; ++i) ui.Click(f.Option14[i]);
    EXPECT_EQ(f.Command21.Caption(), "次画面");
    EXPECT_FALSE(f.Frame3.Visible());
    // Option1 stays selected although no part is left: the button's caption follows the parts, and
    // so does the 2 stored on leaving.
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "Ritprint_no_print");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(shown, std::vector<std::string>{"fileout"});
  EXPECT_EQ(RainProbPrintResults, 2);
}

TEST_F(RitprintTest, NextShowingChecksThePeriodsAgainAndTheCover) {
  Open([&](RitprintScreen& f) {
    ui.Click(f.Check1[3]);
    EXPECT_EQ(RainProbPeriodSelected(4), 0);
    EXPECT_EQ(f.ActiveControl(), &f.Check1[4]);
    ui.Click(f.Option14[0]);
    ui.Click(f.Check2[9]);  // the adopted row's own box: only its mark goes
    EXPECT_EQ(f.Check2[9].Value(), 0);
    EXPECT_EQ(RainProbSelIndex, 10);
    ui.Click(f.Command4);
    EXPECT_EQ(f.Command4.Caption(), "雨量公式表示無");
  });
  // The second showing ticks the periods and parts afresh and marks row 10 again, because
  // RainProbSelIndex kept it. The formula display switched with Command4 is the one choice here
  // that carries over.
  Open([&](RitprintScreen& f) {
    EXPECT_EQ(f.Check1[3].Value(), 1);
    EXPECT_TRUE(f.Option13[0].Value());
    EXPECT_EQ(f.Check2[9].Value(), 1);
    EXPECT_EQ(f.Command4.Caption(), "雨量公式表示無");
    ui.Click(f.Check2[2]);
    EXPECT_EQ(RainProbSelIndex, 3);
    EXPECT_EQ(f.Check2[9].Value(), 0);
  });
}

TEST_F(RitprintTest, PrintingOffAndOnWithTheMouse) {
  Open([&](RitprintScreen& f) {
    ui.Click(f.Option2);
    EXPECT_EQ(PrintPageNumbers, 2);
    EXPECT_FALSE(f.Frame3.Visible());
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(f.Option14[i].Value()) << i;
    ui.Click(f.Option1);  // the mouse switches every part on
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(f.Option13[i].Value()) << i;
    EXPECT_EQ(f.ActiveControl(), &f.Option13[0]);
    ui.Click(f.Command21);
  });
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(shown, (std::vector<std::string>{"KPrinter", "fileout"}));
  EXPECT_EQ(RainProbSelectedPeriodCount, 25);
  EXPECT_EQ(LeavingByButton, 0);
}

}  // namespace
