/*
 * Drives the print preview window from scripts and checks the pages it builds, the fields and
 * buttons beside them, the PDF it saves and the state it leaves on closing. Settings travel
 * through global variables: the fixture gives them known values, a test changes some, and the
 * window reads them while it builds. What steers the first build must therefore be set before
 * Show, while values set inside a script reach only later actions. Chapters are stood in for by an
 * observer that draws simple pages, so page counts do not depend on real report contents.
 */
#include "print/forms/kprinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "platform/forms/screen_driver.h"
#include "platform/pagemodel/document_target.h"
#include "platform/runtime/vb.h"
#include "print/report_dispatcher.h"

using namespace model;
namespace fs = std::filesystem;

namespace {

// Holds the driver and what Show records, so that a test can still check page count and output
// messages after the window has closed. The settings and the chapter observer are globals; SetUp
// assigns them afresh for each test, after the base class has prepared its own state.
class KPrinterTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    apptest::OnePond();
    PrinterName = "";
    PrinterFontName = kGothicFont;
    PrintOrientation = 1;
    PrintPreview = 1;
    PrintPreviewMaximized = 1;
    PrintFontScale = kDefaultFontScale;
    PrintCoverDate = 1;
    PrintDuplex = 1;
    // With all five at 1 the footer is the print control's own "||%d"; a single other value makes
    // it empty.
    PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;
    PrintInColor = 1;
    PrintRequest = 0;
    PrintPart = 0;
    PrintWholeReportForced = 0;
    ToolCallerCode = 0;
    CalcGroupKind = 7;
    CalcGroupSubKind = 0;
    // The folder has a dot and the file name has no extension, so code that cuts at the last dot
    // of the whole path would damage the folder name.
    DataFileName = "/data/sub.dir/pond";
    WindowCaption = "印刷";
    // Each chapter draws one page with its name, so the document shows what was built.
    print::ReportChapterObserver = [](std::string_view name) {
      pagemodel::PrintTarget& t = *PrintTarget;
      const auto* doc = dynamic_cast<pagemodel::DocumentTarget*>(&t);
      // A new page is started only if the last one already has drawing on it. The first chapter
      // thus uses a blank page that is already there, and no empty page comes before it. Each call
      // then fills two pages, the name on one and a second text on the next, which is why a report
      // of one chapter counts 2.
      if (doc && doc->PageCount() > 0 && !doc->Doc().GetPage(doc->PageCount() - 1).ops.empty()) t.NewPage();
      t.SetFontSize(12);
      t.SetCurrentX(30);
      t.SetCurrentY(40);
      t.Text(std::string(name) + " 計算書");
      t.NewPage();
      t.SetCurrentX(30);
      t.SetCurrentY(40);
      t.Text("二頁目");
    };
  }
  void TearDown() override {
    // The observer is global and may hold references to a test's local variables, so it must be
    // gone before anything else builds a report.
    print::ReportChapterObserver = nullptr;
    AppTest::TearDown();
  }
  // Shows the window with the script and returns what the print control held when it closed.
  void Show(const std::function<void(print::KPrinterForm&)>& script) {
    ui.ShowModal<print::KPrinterForm>(print::KPrinter, [&](print::KPrinterForm& f) {
      f.Printer1.Preview().messageHandler = [this](const std::string& m) { outputMessages.push_back(m); };
      // The count is taken before the script runs, so it describes the first build. A script that
      // causes a rebuild has to ask the control again.
      pages = f.Printer1.PageCount();
      script(f);
    });
  }
  vb::ScreenDriver ui;
  int pages = 0;
  std::vector<std::string> outputMessages;
};

// Only a dot after the last slash starts an extension, and only the last such dot counts:
// "v1.2/pond" gains .pdf, while "pond.a.dat" keeps ".a" and loses ".dat".
TEST(KPrinterNames, ProposedPdfNameReplacesOnlyTheFileNamesExtension) {
  struct Case {
    const char* data;
    const char* pdf;
  } cases[] = {{"/data/pond.trv", "/data/pond.pdf"},
               {"/data/v1.2/pond.trv", "/data/v1.2/pond.pdf"},
               {"/data/v1.2/pond", "/data/v1.2/pond.pdf"},
               {"/data/pond.a.dat", "/data/pond.a.pdf"},
               {"pond", "pond.pdf"}};
  for (const Case& c : cases) EXPECT_EQ(print::ProposedPdfName(c.data), c.pdf) << c.data;
}

TEST(KPrinterNames, FooterIsTheControlsOwnNumberOnlyWithEveryNumberingDefault) {
  PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;
  EXPECT_EQ(print::PageFooterText(), "||%d");
  // One setting at a time goes to 2 and back to 1, so each is shown to be enough by itself to turn
  // the control's footer off.
  for (vb::Integer* setting :
       {&PrintPageNumbers, &PrintStartNumber, &PrintFirstNumberedPage, &PageNumberStyle, &PageNumberPosition}) {
    *setting = 2;
    EXPECT_EQ(print::PageFooterText(), "");
    *setting = 1;
  }
}

TEST_F(KPrinterTest, BuildsTheReportAndWritesTheSettingsFile) {
  std::string footer;
  Show([&](print::KPrinterForm& f) {
    // The footer is copied while the window is open, since the checks run after Cancel has closed
    // it.
    footer = f.Printer1.Target().Footer();
    vb::ScreenDriver::SaveScreenshot(f, "KPrinter");
    ui.Click(f.Cancel);
  });
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(footer, "||%d");
  EXPECT_TRUE(fs::exists(SystemFile("Zedu.prn")));
  EXPECT_TRUE(fs::exists(SystemFile("printdoc.$$$")));
  EXPECT_EQ(PrintAborted, -1);
  EXPECT_EQ(SkipNextRefresh, 1);
}

TEST_F(KPrinterTest, LandscapeRefusedStaysPortrait) {
  std::vector<std::string> shown;
  Show([&](print::KPrinterForm& f) {
    // The refusal is arranged on the document target before the click, because the option asks for
    // landscape at once. Afterwards the portrait option must be on again and the line count must
    // still be portrait's 48, not landscape's 31.
    f.Printer1.Preview().DocTarget().SetLandscapeSupported(false);
    ui.Click(f.Option22);
    shown = ui.MessageTexts();
    EXPECT_TRUE(f.Option21.Value());
    ui.Click(f.Cancel);
  });
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "用紙の位置を横方向に\r\n変更することができませんでした");
  EXPECT_EQ(PrintOrientation, 1);
  EXPECT_EQ(PrintLinesPerPage, 48);
}

TEST_F(KPrinterTest, LandscapeAcceptedRebuildsAndStoresIt) {
  Show([&](print::KPrinterForm& f) {
    ui.Click(f.Option22);
    EXPECT_EQ(f.Printer1.Target().Orientation(), pagemodel::PageOrientation::Landscape);
    EXPECT_EQ(PrintLinesPerPage, 31);
    ui.Click(f.Cancel);
  });
  EXPECT_EQ(PrintOrientation, 2);
  // Reading the file puts its orientation into the variable, so an old 1 left in the file would
  // overwrite the 2 and fail the next check.
  ReadPrintSettingsFile();
  EXPECT_EQ(PrintOrientation, 2);
}

TEST_F(KPrinterTest, ChapterIndexJumpsToTheChaptersPage) {
  CalcGroupKind = 1;
  for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 1;
  // Flags count chapters from 1 and labels from 0: the 2 here takes chapter 2 out of the print,
  // and its label is Label3[1].
  PrintChapterFlags(2) = 2;
  PrintContentFormOpened = 1;
  PrintRequested = 1;
  PondFileNames(1, 1) = "/data/pond.dat";
  PrintPondSelected(1, 1) = 1;
  Show([&](print::KPrinterForm& f) {
    // The start page is written after the build, so the click has a known target: Label3[2] stands
    // for chapter 3 and must lead to page 2.
    PrintChapterStartPages(3) = 2;
    EXPECT_TRUE(ui.Click(f.Label3[2]));
    EXPECT_GE(f.Printer1.PageCount(), 2);
    EXPECT_EQ(f.Printer1.PreviewPage(), 2);
    EXPECT_EQ(f.Label3[2].ForeColor(), vb::QBColor(10));
    EXPECT_EQ(f.Label3[1].ForeColor(), vb::QBColor(8));  // not printed: grey, and no jump
    ui.Click(f.Label3[1]);
    EXPECT_EQ(f.Printer1.PreviewPage(), 2);
    EXPECT_EQ(PrintPreviewChapter, 2);
    vb::ScreenDriver::SaveScreenshot(f, "KPrinter-design-report");
    ui.Click(f.Cancel);
  });
}

TEST_F(KPrinterTest, GraphScaleFieldsAndTheirRefusals) {
  CalcGroupKind = 1;
  PrintContentFormOpened = 1;
  PondFileNames(1, 1) = "/data/pond.dat";
  for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 1;
  Show([&](print::KPrinterForm& f) {
    EXPECT_TRUE(f.Frame7.Visible());
    // Set while the window is open, so the checks below start from known values whatever loading
    // put there.
    GraphUseGivenScale = 0;
    GraphMaxHours = 24;
    ui.Focus(f.Text1);
    ui.Retype(f.Text1, "0");
    ui.Focus(f.Text2);  // leaving with 0: beep, message, the proposed scales stay in use
    EXPECT_EQ(ui.MessageTexts().back(), "横軸Maxは\r\n0より大きく");
    EXPECT_EQ(GraphUseGivenScale, 0);
    EXPECT_FLOAT_EQ(GraphMaxHours, 24);  // a refused maximum is not taken
    GraphUseGivenScale = 1;
    // The beeps so far are noted because this field's refusal shows a message without a beep and
    // leaves the given scales in use, unlike the time maximum above.
    const int beeps = ui.BeepCount();
    ui.Retype(f.Text2, "0");
    ui.Focus(f.Text3);
    EXPECT_EQ(ui.MessageTexts().back(), "縦(雨量Max)は\r\n0より大きい数値を入力のこと");
    EXPECT_EQ(ui.BeepCount(), beeps);
    EXPECT_EQ(GraphUseGivenScale, 1);
    ui.Focus(f.Text2);
    // The limits go straight into the variables, not through the fields. Entering and leaving
    // Text3 without typing then turns the given scales off, and only a typed 16 with Enter turns
    // them on again.
    GraphMaxLevel = 15;
    GraphMinLevel = 10;
    ui.Focus(f.Text3);
    ui.Focus(f.Text4);  // the level maximum left as it was
    EXPECT_EQ(GraphUseGivenScale, 0);
    ui.Focus(f.Text3);
    ui.Retype(f.Text3, "16");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(GraphUseGivenScale, 1);
    EXPECT_FLOAT_EQ(GraphMaxLevel, 16);
    ui.Retype(f.Text4, "17");  // a minimum above the maximum cannot scale a graph
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(GraphUseGivenScale, 0);
    // A level is a number the field shows, of any sign.
    for (const char* refused : {"abc", "1e30"}) {
      ui.Focus(f.Text3);
      ui.Retype(f.Text3, refused);
      ui.Press(vb::vbKeyReturn);
      EXPECT_FLOAT_EQ(GraphMaxLevel, 16) << refused;
    }
    ui.Retype(f.Text3, "-2.5");
    ui.Press(vb::vbKeyReturn);
    EXPECT_FLOAT_EQ(GraphMaxLevel, -2.5f);
    // The accepted span is above 0 and up to the calculation's end, the end included: with 120
    // minutes, 0 and 121 are refused and 120 is taken.
    PrintCalcEndMinutes = 120;
    for (const char* refused : {"0", "121"}) {
      ui.Focus(f.Text6);
      ui.Retype(f.Text6, refused);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts().back(), "指定時間は\r\n0より大きく計算時間より小さい数値を入力のこと");
    }
    ui.Retype(f.Text6, "120");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(PrintGivenEndMinutes, 120);
    ui.Click(f.Cancel);
  });
}

// The print span typed and given back: an emptied field prints every pond to its own end again,
// and a withdrawn run leaves the panel without a time.
TEST_F(KPrinterTest, AnEmptiedPrintSpanGivesEveryPondItsOwnEnd) {
  CalcGroupKind = 1;
  PrintContentFormOpened = 1;
  PondFileNames(1, 1) = "/data/pond.dat";
  for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = i <= 7 ? 1 : 2;  // the chapters, no graphs
  Show([&](print::KPrinterForm& f) {
    PrintCalcEndMinutes = PrintGivenEndMinutes = 120;
    ui.Focus(f.Text6);
    ui.Retype(f.Text6, "60");
    ui.Press(vb::vbKeyReturn);
    // The stored time lies one route pitch beyond the typed one and is rounded to a whole number;
    // a pitch of 10 would give 70 for 60.
    EXPECT_FLOAT_EQ(PrintResultMinutes, vb::CLng(RoutePitchMinutes + 60));
    for (const char* emptied : {"", "   "}) {
      // The record is emptied in each round so that the check for no messages sees only this
      // entry. The front() in the failure text is evaluated only if that check fails, so it never
      // reads an empty list.
      ui.ClearRecord();
      ui.Focus(f.Text6);
      ui.Retype(f.Text6, emptied);
      ui.Press(vb::vbKeyReturn);
      EXPECT_TRUE(ui.MessageTexts().empty()) << ui.MessageTexts().front();
      EXPECT_FLOAT_EQ(PrintResultMinutes, 0);
      EXPECT_EQ(PrintGivenEndMinutes, 120);
      EXPECT_EQ(vb::Trim(f.Text6.Text()), "120");
    }
    // Leaving an emptied field gives the span back as Enter does.
    ui.Focus(f.Text6);
    // The span is typed again because the loop has already reset it to 0; without this the last
    // check would pass even if leaving the field did nothing.
    ui.Retype(f.Text6, "60");
    ui.Press(vb::vbKeyReturn);
    ui.Focus(f.Text6);
    ui.Retype(f.Text6, "");
    ui.Focus(f.Text5);
    EXPECT_FLOAT_EQ(PrintResultMinutes, 0);

    // Once the results are withdrawn and the view is redrawn, there is no calculation time to
    // measure against, so even 60, accepted before, is refused. Comparing the whole list also
    // proves that exactly one message appeared.
    CalcResultsWithdrawn = 1;
    ui.Click(f.Command3);  // 再表示
    EXPECT_EQ(f.Label7.Caption(), "");
    EXPECT_EQ(f.Text6.Text(), "");
    ui.ClearRecord();
    ui.Focus(f.Text6);
    ui.Retype(f.Text6, "60");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"指定時間は\r\n0より大きく計算時間より小さい数値を入力のこと"});
    EXPECT_FLOAT_EQ(PrintResultMinutes, 0);
    // The flag is a global, so it is put back before the window closes.
    CalcResultsWithdrawn = 0;
    ui.Click(f.Cancel);
  });
}

TEST_F(KPrinterTest, ScriptedPdfGoesToTheChosenFile) {
  const std::string pdf = scratch_ / "out.PDF";
  std::string proposed;
  Show([&](print::KPrinterForm& f) {
    // The chosen name has no extension, and the file is expected as "out.pdf". The answer must be
    // queued before the click that asks for it.
    ui.AnswerFile(scratch_ / "out");
    ui.Click(f.Command1);
    proposed = f.CommonDialog1.FileName;
    ui.Click(f.Cancel);
  });
  EXPECT_TRUE(fs::exists(scratch_ / "out.pdf")) << proposed;
  EXPECT_TRUE(outputMessages.empty());
}

// Every way the window closes gives a tool opened from an input screen its group back.
TEST_F(KPrinterTest, EveryWayOfClosingRestoresTheToolsGroup) {
  struct Way {
    const char* name;
    std::function<void(vb::ScreenDriver&, print::KPrinterForm&)> close;
    // A request of 1 and a preview of 2 make the window finish by itself, so those two rows have
    // empty close actions.
    vb::Integer preview, request;
  } ways[] = {
      {"cancel", [](vb::ScreenDriver& d, print::KPrinterForm& f) { d.Click(f.Cancel); }, 1, 0},
      {"print all", [](vb::ScreenDriver& d, print::KPrinterForm& f) { d.Click(f.Ok); }, 1, 0},
      {"print request", [](vb::ScreenDriver&, print::KPrinterForm&) {}, 1, 1},
      {"direct print", [](vb::ScreenDriver&, print::KPrinterForm&) {}, 2, 0},
  };
  for (const Way& w : ways) {
    // Everything is set again in each round because the previous close changed it: the kind went
    // back to 1 and the request to 0.
    CalcGroupKind = 7;
    CalcGroupSubKind = 0;
    SavedCalcGroupKind = 1;
    SavedCalcGroupSubKind = 3;
    ToolCallerCode = 7;
    PrintPreview = w.preview;
    PrintRequest = w.request;
    Show([&](print::KPrinterForm& f) {
      // The window may already have closed itself by the time the script runs, and then there is
      // nothing left to click.
      if (print::KPrinter.Loaded()) w.close(ui, f);
    });
    EXPECT_EQ(CalcGroupKind, 1) << w.name;
    EXPECT_EQ(CalcGroupSubKind, 3) << w.name;
    EXPECT_EQ(PrintAborted, -1) << w.name;
    EXPECT_EQ(PrintRequest, 0) << w.name;
    EXPECT_FALSE(print::KPrinter.Loaded()) << w.name;
  }
}

TEST_F(KPrinterTest, CloseBoxIsRefusedWhileTheWindowIsOpen) {
  Show([&](print::KPrinterForm& f) {
    ui.CloseWindow(f);
    EXPECT_TRUE(f.Loaded());
    // The refused close leaves the modal window running, so Cancel is still needed to end it.
    ui.Click(f.Cancel);
  });
  EXPECT_FALSE(print::KPrinter.Loaded());
}

TEST_F(KPrinterTest, NoRestoreForTheDesignReportOrAToolOfTheMenu) {
  CalcGroupKind = 7;
  ToolCallerCode = 0;
  // The saved kind differs from the current one, so a restore made by mistake would show as 1
  // instead of 7.
  SavedCalcGroupKind = 1;
  Show([&](print::KPrinterForm& f) { ui.Click(f.Cancel); });
  EXPECT_EQ(CalcGroupKind, 7);
}

// The probability-rainfall report draws its curves with the styles the build sets for colour or black.
TEST_F(KPrinterTest, ProbabilityRainfallBuildSetsTheChartStyles) {
  struct Case {
    vb::Integer colour;
    std::vector<vb::Long> lineColours;
  } cases[] = {{1, {0, 10, 9, 12, 13}}, {2, {0, 0, 0, 0, 0}}};
  // This is a copy of the fixture's observer, taken before the loop replaces the global one. A
  // reference would make the new observer call itself without end.
  const auto drawPages = print::ReportChapterObserver;
  for (const Case& c : cases) {
    CalcGroupKind = 9;
    RainProbGraphColour = c.colour;
    for (long i = 1; i <= 7; ++i) {
      // The 99 occurs in no expected list, so a match can come only from values the build has set,
      // not from leftovers of the previous round.
      RainProbLineColour(i) = 99;
      RainProbLineStyle(i) = 99;
    }
    std::vector<vb::Long> colours;
    std::vector<vb::Integer> styles;
    print::ReportChapterObserver = [&](std::string_view name) {
      drawPages(name);
      // Clearing first keeps just the values of the latest call, so the lists hold five entries
      // however often the observer runs. They are read during the build, when the chapter would
      // use them.
      colours.clear();
      styles.clear();
      for (long i = 1; i <= 5; ++i) {
        colours.push_back(RainProbLineColour(i));
        styles.push_back(RainProbLineStyle(i));
      }
    };
    Show([&](print::KPrinterForm& f) { ui.Click(f.Cancel); });
    EXPECT_EQ(colours, c.lineColours) << c.colour;
    EXPECT_EQ(styles, (std::vector<vb::Integer>{0, 1, 2, 3, 4})) << c.colour;
  }
}

}  // namespace
