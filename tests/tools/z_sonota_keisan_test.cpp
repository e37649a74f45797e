// The menu of the single calculations: its buttons and what they leave for the screens they open,
// the activation after a calculation returns, the summary with its hand-over to the current pond,
// the preview with its PDF output, and the closing.
#include "tools/z_sonota_keisan.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/design_infiltration_state.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/printer/document_output.h"
#include "platform/runtime/vb.h"
#include "calc/probability_rainfall.h"
#include "tools/single_menu_fixture.h"
#include "ui/main/modelmenu.h"

namespace {

using namespace model;
using tools::ZSonotaKeisanForm;

// Every latest result empty, as in a run in which no single calculation was used.
void ClearLatestResults() {
  LastSimpleVolume = 0;
  LastArrivalTime = 0;
  ArrivalTimeMinutes = 0;
  ArrivalMethod = 0;
  ArrivalKadoyaRound = 0;
  OrificeShape = 0;
  OrificeHeight = OrificeWidth = 0;
  LastSedimentVolume = 0;
  SedimentCalcType = 0;
  SedimentDesignYears = 0;
  for (long i = 1; i <= kSedimentCumYears; ++i) SedimentCumVolume(i) = 0;
  if (SedimentPlannedVolume.Contains(1)) SedimentPlannedVolume(1) = 0;
  RainToolA = RainToolB = RainToolConvA = RainToolConvB = RainCombinedA = RainCombinedB = 0;
  RainCombinedExponentText.clear();
  RainConvertedExponentText.clear();
  InfilDesignQ = 0;
  SpillwayAdoptedNo = 0;
  LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0;
  LastSpillwayUnfit = 0;
  RainProbSelA = RainProbSelB = 0;
  RainProbFormulaKind = 0;
  calc::RainProbAdoptionStale = false;
}

// A design infiltration result of a typed a15 for the preview: QD = 0.0082 m3/s.
void SetUpInfiltrationResult() {
  InfilTestType = 1;
  InfilA15Mode = 2;
  InfilA15 = 0.5f;
  InfilFacilityShape = 1;
  InfilTrenchWidth = 30;
  InfilK1 = InfilK1Computed = 0.333f;
  InfilK2Entered = 0.8f;
  InfilK2 = 0.8f;
  InfilK3 = 0.9f;
  InfilK4 = 0.95f;
  InfilK5 = 1.3f;
  InfilSafetyFactor = 1;
  InfilDesignDepth = 1;
  InfilBottomArea = 200;
  InfilDesignQLh = 1000.0 * 0.333 * 0.8 * 0.9 * 0.95 * 1.3 * 1 * 0.5 * 1 * 200;
  InfilDesignQ = InfilDesignQLh / 3600000.0;
  InfilFilePath.clear();
}

class SingleMenuTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    apptest::OnePond();
    ClearLatestResults();
    // The screens the buttons open are only followed here, whichever of them are built.
    for (const char* name : {"FileDialog", "Timeshurui", "Oorfis", "Kouzibaki", "EtsuryuZeki", "FutoryuKeisan", "Ikyodo1",
                             "Ikyodo2"})
      ui::StubbedScreens().insert(name);
    singlemenutest::MenuOpenedFresh();
  }
  void TearDown() override {
    ClearLatestResults();
    AppTest::TearDown();
  }
  // Opens the menu; `onNext` runs in each screen a button opens (named by LastScreenName).
  void Open(vb::ScreenDriver& ui, const std::function<void(ZSonotaKeisanForm&)>& script,
            const std::function<void(const std::string&)>& onNext = {}) {
    ui.OnModal<ui::ScreenStubForm>([&, onNext](ui::ScreenStubForm& s) {
      opened_.push_back(ui::LastScreenName);
      if (onNext) onNext(ui::LastScreenName);
      ui.Click(s.Command1);
    });
    ui.ShowModal<ZSonotaKeisanForm>(tools::ZSonotaKeisan, [&](ZSonotaKeisanForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command21);
    });
  }
  std::vector<std::string> opened_;
};

TEST_F(SingleMenuTest, OpensEmptyWithTheSettingsOfTheRun) {
  CalcContext = 14;
  SkipNextRefresh = 1;
  SkipResultPreview = 1;
  PrintStartNumber = 7;
  AreaAccuracy = 1;
  PrintOrientation = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    EXPECT_EQ(f.Caption(), "その他計算");
    EXPECT_EQ(CalcContext, 0);
    EXPECT_EQ(SkipNextRefresh, 0);
    EXPECT_EQ(SkipResultPreview, 0);
    EXPECT_EQ(PrintStartNumber, 1);
    EXPECT_EQ(AreaFormat, "##0.0000");
    EXPECT_TRUE(f.Option22.Value());
    EXPECT_EQ(PrintLinesPerPage, 31);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.Label11[i].Caption(), "") << i;
    EXPECT_EQ(f.Printer2.PageCount(), 0);
    // The orientation chosen while opening writes no settings file.
    EXPECT_FALSE(std::filesystem::exists(SystemFile("Zedu.prn")));
    vb::ScreenDriver::SaveScreenshot(f, "zsonotakeisan_open");
  });
}

// Each calculation button: the context and kind it leaves, the screen it opens by name.
TEST_F(SingleMenuTest, ButtonsSetTheirKindAndOpenTheirScreen) {
  struct Case {
    const char* caption;
    std::function<vb::CommandButton&(ZSonotaKeisanForm&)> button;
    int context, kind, subKind;
    const char* screen;
  } cases[] = {
      {"簡便法", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command8; }, 4, 2, 0, "FileDialog"},
      {"洪水到達時間", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command9; }, 5, 3, 0, "Timeshurui"},
      {"呑口断面", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command10; }, 6, 4, 0, "Oorfis"},
      {"堆砂量", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command11; }, 7, 5, 0, "FileDialog"},
      {"洪水吐", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command14; }, 10, 8, 0, "Kouzibaki"},
      {"越流堰", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command4; }, 18, 13, 0, "EtsuryuZeki"},
      {"確率雨量･降雨強度式", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command16; }, 13, 9, 0,
       "FileDialog"},
      {"不等流", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command17; }, 15, 10, 0, "FutoryuKeisan"},
      {"２強度式の合成", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command12[0]; }, 81, 6, 1, "Ikyodo1"},
      {"分･時間式変換", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command12[1]; }, 82, 6, 2, "Ikyodo2"},
      {"設計浸透量", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command13; }, 9, 7, 0, "FileDialog"},
  };
  for (const Case& c : cases) {
    vb::ScreenDriver ui;
    opened_.clear();
    int context = -1, kind = -1, subKind = -1;
    RainProbTitle = "title";
    RainProbFilePath = "/x/rain.rid";
    Open(
        ui,
        [&](ZSonotaKeisanForm& f) {
          vb::CommandButton& b = c.button(f);
          EXPECT_EQ(b.Caption(), c.caption);
          EXPECT_TRUE(b.Enabled()) << c.caption;  // the tests follow the named entries
          ui.Click(b);
        },
        [&](const std::string&) {
          context = CalcContext;
          kind = CalcGroupKind;
          subKind = CalcGroupSubKind;
        });
    EXPECT_EQ(opened_, std::vector<std::string>{c.screen}) << c.caption;
    EXPECT_EQ(context, c.context) << c.caption;
    EXPECT_EQ(kind, c.kind) << c.caption;
    EXPECT_EQ(subKind, c.subKind) << c.caption;
    EXPECT_EQ(tools::ToolOpened, 1);
    // "OK" hands the main window the comprehensive design's kind and the last context.
    EXPECT_EQ(CalcGroupKind, 1);
    EXPECT_EQ(CalcGroupSubKind, 1);
    EXPECT_EQ(CalcContext, c.context);
    EXPECT_EQ(SkipNextRefresh, 0);
    if (c.kind == 9) {
      EXPECT_EQ(RainProbTitle, "");
      EXPECT_EQ(RainProbFilePath, "");
    } else {
      EXPECT_EQ(RainProbTitle, "title") << c.caption;
    }
  }
}

TEST_F(SingleMenuTest, ButtonsTowardsScreensNotBuiltAreDisabledInTheProgram) {
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    EXPECT_TRUE(f.Command13.Enabled());  // the design infiltration tool is there
    EXPECT_TRUE(f.Command8.Enabled());   // and the simple method
    EXPECT_FALSE(f.Command3.Enabled());
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_EQ(f.Command3.Caption(), "単位設計\r\n浸透量");
    EXPECT_EQ(f.Command2.Caption(), "浸透施設\r\n規模決定\r\n(簡便法)");
    EXPECT_EQ(f.Command9.Enabled(), ui::ScreenRegistered("Timeshurui"));
    EXPECT_EQ(f.Command10.Enabled(), ui::ScreenRegistered("Oorfis"));
    EXPECT_EQ(f.Command14.Enabled(), ui::ScreenRegistered("Kouzibaki"));
    EXPECT_EQ(f.Command4.Enabled(), ui::ScreenRegistered("EtsuryuZeki"));
    EXPECT_TRUE(f.Command17.Enabled());  // the non-uniform flow window is there
    EXPECT_FALSE(ui.Click(f.Command3));
  });
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(SkipNextRefresh, 1);  // no button used in this run
}

// What a returning calculation leaves decides whether preview and summary are rebuilt.
TEST_F(SingleMenuTest, ActivationByTheResultOfTheCalculation) {
  struct Case {
    const char* what;
    std::function<vb::CommandButton&(ZSonotaKeisanForm&)> button;
    std::function<void()> result;  // what the calculation leaves (nothing: no result)
    bool rebuilt;
  } cases[] = {
      {"simple method without result", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command8; }, {}, false},
      {"design infiltration", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command13; },
       [] { SetUpInfiltrationResult(); }, true},
      {"design infiltration left without result", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command13; },
       [] { InfilDesignQ = 0; }, false},
      {"design infiltration, its preview skipped", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command13; },
       [] {
         SetUpInfiltrationResult();
         SkipResultPreview = 1;
       },
       false},
      {"non-uniform flow, no result to look at", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command17; },
       [] {}, true},
  };
  for (const Case& c : cases) {
    vb::ScreenDriver ui;
    ClearLatestResults();
    std::filesystem::remove(SystemFile("printdoc.$$$"));  // every build of the preview writes it
    Open(
        ui, [&](ZSonotaKeisanForm& f) { ui.Click(c.button(f)); },
        [&](const std::string&) {
          if (c.result) c.result();
        });
    EXPECT_EQ(std::filesystem::exists(SystemFile("printdoc.$$$")), c.rebuilt) << c.what;
  }
}

TEST_F(SingleMenuTest, TheInfiltrationReportShowsWithItsSummary) {
  vb::ScreenDriver ui;
  Open(
      ui,
      [&](ZSonotaKeisanForm& f) {
        ui.Click(f.Command13);
        EXPECT_EQ(f.Label11[6].Caption(), "0.008");
        EXPECT_EQ(f.Printer2.PageCount(), 1);
        EXPECT_FALSE(f.Ok.Visible());  // one page: no "全印刷"
        EXPECT_FALSE(f.Printer2.Doc().FindText(" １．円筒型施設による設計浸透量ＱD(ι/hr)の計算").empty());
        EXPECT_FALSE(f.Printer2.Doc().FindText("1").empty());  // the page number at the foot
        EXPECT_TRUE(std::filesystem::exists(SystemFile("printdoc.$$$")));
        vb::ScreenDriver::SaveScreenshot(f, "zsonotakeisan_infiltration");
        // Landscape: the preview is built again and the choice reaches the settings file.
        ui.Click(f.Option22);
        EXPECT_EQ(f.Printer2.Doc().GetPage(0).setup.orientation, pagemodel::PageOrientation::Landscape);
        EXPECT_TRUE(std::filesystem::exists(SystemFile("Zedu.prn")));
        // Page numbers off: an empty footer.
        PrintPageNumbers = 2;
        ui.Click(f.Option21);
        EXPECT_TRUE(f.Printer2.Doc().FindText("1").empty());
      },
      [&](const std::string&) { SetUpInfiltrationResult(); });
  EXPECT_EQ(PrintOrientation, 1);
}

// A tool that comes back with no result (it refused its inputs) leaves none of its earlier figures
// in the summary or the preview.
TEST_F(SingleMenuTest, ARefusedCalculationLeavesNoEarlierFigure) {
  struct Case {
    const char* what;
    std::function<vb::CommandButton&(ZSonotaKeisanForm&)> button;
    int label;
    std::function<void()> result, refused;
  } cases[] = {
      {"design infiltration", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command13; }, 6,
       [] { SetUpInfiltrationResult(); }, [] { InfilDesignQ = 0; }},
      {"inlet section", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command10; }, 2,
       [] {
         OrificeShape = 1;
         OrificeRatioHeight = OrificeRatioWidth = 1;
         OrificeHwl = 2;
         OrificeSillHeight = 0.5;
         OrificeAllowableQ = 1.2;
         OrificeC1 = 0.6;
         OrificeHeight = OrificeWidth = 0.534;
       },
       [] { OrificeHeight = OrificeWidth = 0; }},
      {"spillway", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command14; }, 7,
       [] {
         LastSpillwayLength = 7;
         LastSpillwayHead = 0.384f;
         LastSpillwayMargin = 0.616f;
       },
       [] { LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0; }},
      // the data edited and refused after the formula was adopted: the adoption stays, stale
      {"probability rainfall", [](ZSonotaKeisanForm& f) -> vb::CommandButton& { return f.Command16; }, 10,
       [] {
         RainProbSelA = 500;
         RainProbSelB = 2.5f;
         RainProbFormulaKind = 4;
         calc::RainProbAdoptionStale = false;
       },
       [] { calc::MarkProbabilityRainStale(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLatestResults();
    vb::ScreenDriver ui;
    bool refuse = false;
    Open(
        ui,
        [&](ZSonotaKeisanForm& f) {
          ui.Click(c.button(f));
          EXPECT_NE(f.Label11[c.label].Caption(), "");
          EXPECT_GT(f.Printer2.PageCount(), 0);
          refuse = true;
          ui.Click(c.button(f));
          EXPECT_EQ(f.Label11[c.label].Caption(), "");
          EXPECT_EQ(f.Printer2.PageCount(), 0);
        },
        [&](const std::string&) { (refuse ? c.refused : c.result)(); });
  }
}

TEST_F(SingleMenuTest, ClosingPutsThePageNumberingBack) {
  PrintStartNumberBackup = 5;
  PrintFirstNumberedPageBackup = 2;
  PrintSavedPageCounter = 11;
  PrintPart = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    ui.CloseWindow(f);  // the close box does nothing
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(PrintStartNumber, 5);
  EXPECT_EQ(PrintFirstNumberedPage, 2);
  EXPECT_EQ(PrintPageCounter, 11);
  EXPECT_EQ(PrintPart, 0);
  EXPECT_EQ(PrintAborted, -1);
  EXPECT_EQ(SkipNextRefresh, 1);
}

TEST_F(SingleMenuTest, SummaryFieldsAndHandOver) {
  const int s = 1, c = 1;
  PondArrivalTime(s, c) = 0;
  PondSedimentVolume(s, c) = 0;
  PondFormula1A(s, c) = PondFormula1B(s, c) = 0;
  PondExponentN1(s, c) = PondExponentM1(s, c) = 0;
  LastSimpleVolume = 1234567;
  LastArrivalTime = 12.5f;
  ArrivalMethod = 1;
  ArrivalTimeMinutes = 12.5f;
  OrificeShape = 2;
  OrificeHeight = 0.6;
  SedimentCalcType = 1;
  SedimentDesignYears = 3;
  SedimentCumVolume(3) = 120;
  LastSedimentVolume = 120;
  RainCombinedA = 1234.5;
  RainCombinedB = 5.25;
  RainCombinedExponentText = "3/4";
  RainToolConvA = 99;
  RainToolConvB = 1;
  RainConvertedExponentText = "1.0";
  InfilDesignQ = 0.0123;
  SpillwayAdoptedNo = 7;
  LastSpillwayLength = 6.588f;
  LastSpillwayHead = 0.62f;
  LastSpillwayMargin = 0.38f;
  RainProbSelA = 500;
  RainProbSelB = 2.5f;
  RainProbFormulaKind = 3;
  RainProbSelExponent = "0.55";
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    const char* expected[11] = {" 1,234,567 m3",
                                "12.5 (分)",
                                "φ0.600",
                                "     120",
                                "a=1234.500､b=5.250\r\n､n/m=3/4",
                                "a=99.000､b=1.000\r\n､n/m=1.0",
                                "0.012",
                                "L=6.6m",
                                "H=0.62m",
                                "S=0.38m",
                                "a=500.000,n=0.55"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.Label11[i].Caption(), expected[i]) << i;
    vb::ScreenDriver::SaveScreenshot(f, "zsonotakeisan_summary");
  });
  EXPECT_EQ(PondArrivalTime(s, c), 13);  // 12.5 minutes rounded half up
  EXPECT_EQ(PondSedimentVolume(s, c), 120);
  EXPECT_EQ(PondFormula1A(s, c), 1234.5);  // the merged formula, not the converted one
  EXPECT_EQ(PondExponentN1(s, c), 3);
  EXPECT_EQ(PondExponentM1(s, c), 4);
  EXPECT_EQ(LastSpillwayAdoptedNo, 7);
  EXPECT_EQ(LastInletShape, 2);
  EXPECT_EQ(FormulaAnchorX, 300);
  EXPECT_EQ(RainProbDrawA, 500);
}

// A formula adopted before the tool's data were edited belongs to other data: not shown.
TEST_F(SingleMenuTest, AStaleAdoptedFormulaIsNotSummarised) {
  RainProbSelA = 500;
  RainProbSelB = 2.5f;
  RainProbFormulaKind = 4;
  calc::MarkProbabilityRainStale();
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) { EXPECT_EQ(f.Label11[10].Caption(), ""); });
  calc::RainProbAdoptionStale = false;
  Open(ui, [&](ZSonotaKeisanForm& f) { EXPECT_EQ(f.Label11[10].Caption(), "a=500.000,b=2.500"); });
}

// The adopted a and b are Singles: summarised as the results screen and the report print them,
// not through a Single's seven digits (a=13069.780 for 13069.779).
TEST_F(SingleMenuTest, AnAdoptedFormulaIsSummarisedAsItsResultsShowIt) {
  RainProbSelA = 13069.779f;
  RainProbSelB = 12.345f;
  RainProbFormulaKind = 4;
  calc::RainProbAdoptionStale = false;
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) { EXPECT_EQ(f.Label11[10].Caption(), "a=13069.779,b=12.345"); });
}

// A spillway calculation that found no width says so, as its screen does, and claims no row.
TEST_F(SingleMenuTest, ASpillwayWithoutAFittingWidthIsSummarisedAsNone) {
  SpillwayAdoptedNo = 1;
  LastSpillwayUnfit = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    EXPECT_EQ(f.Label11[7].Caption(), "L=なし");
    EXPECT_EQ(f.Label11[8].Caption(), "");
    EXPECT_EQ(f.Label11[9].Caption(), "");
  });
}

TEST_F(SingleMenuTest, HandOverNeverOverwritesAndNeedsAPond) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> check;
  } cases[] = {
      {"pond value kept",
       [] {
         PondArrivalTime(1, 1) = 30;
         PondSedimentVolume(1, 1) = 5;
       },
       [] {
         EXPECT_EQ(PondArrivalTime(1, 1), 30);
         EXPECT_EQ(PondSedimentVolume(1, 1), 5);
       }},
      {"no current pond",
       [] { CurrentStage = 0; },
       [] {
         EXPECT_EQ(PondArrivalTime(1, 1), 0);
         EXPECT_EQ(PondFormula1A(1, 1), 0);
       }},
      {"exponent 1 held as 1.0",
       [] {
         RainCombinedExponentText = "1.0";
         RainCombinedA = 800;
       },
       [] {
         EXPECT_EQ(PondExponentN1(1, 1) / PondExponentM1(1, 1), 1.0f);
         EXPECT_EQ(PondFormula1A(1, 1), 800);
       }},
      // A design year from a file beyond the 21 cumulative volumes reads nothing outside the array.
      {"design year outside the array",
       [] {
         SedimentCalcType = 1;
         SedimentDesignYears = 50;
         LastSedimentVolume = 77;
       },
       [] { EXPECT_EQ(PondSedimentVolume(1, 1), 0); }},
      {"Kadoya without convergence",
       [] {
         ArrivalMethod = 5;
         ArrivalKadoyaRound = 0;
         ArrivalTimeMinutes = 20;
       },
       [] { EXPECT_EQ(PondArrivalTime(1, 1), 0); }},
  };
  for (const Case& k : cases) {
    ClearLatestResults();
    apptest::OnePond();
    LastArrivalTime = 20;
    ArrivalMethod = 1;
    ArrivalTimeMinutes = 20;
    RainCombinedExponentText = "2/3";
    RainCombinedA = 700;
    k.set();
    vb::ScreenDriver ui;
    Open(ui, [&](ZSonotaKeisanForm& f) { EXPECT_EQ(f.Label11[1].Caption(), "20.0 (分)") << k.what; });
    SCOPED_TRACE(k.what);
    k.check();
  }
}

TEST_F(SingleMenuTest, RectangularInletAndSpillwayWithoutLength) {
  OrificeShape = 1;
  OrificeHeight = 0.456;
  OrificeWidth = 1.2;
  LastSpillwayLength = -1;
  vb::ScreenDriver ui;
  Open(ui, [&](ZSonotaKeisanForm& f) {
    EXPECT_EQ(f.Label11[2].Caption(), "縦0.46･横1.20");
    EXPECT_EQ(f.Label11[7].Caption(), "");
  });
}

TEST(SingleMenuPdf, ProposedNameCutsAtTheNamesLastPeriod) {
  struct Case {
    const char* path;
    const char* proposal;
  } cases[] = {{"/home/u/data/sinto.dat", "/home/u/data/sinto.pdf"},
               {"/home/u/v1.2/sinto.dat", "/home/u/v1.2/sinto.pdf"},
               {"/home/u/data/a.b.dat", "/home/u/data/a.b.pdf"},
               {"/home/u/v1.2/sinto", "pdf"},
               {"", "pdf"}};
  for (const Case& c : cases) EXPECT_EQ(tools::ProposedSummaryPdfName(c.path), c.proposal) << c.path;
}

TEST_F(SingleMenuTest, PdfOutput) {
  const std::string folder = scratch_.MakeFolder("out");
  InfilFilePath = folder + "/sinto.dat";
  vb::ScreenDriver ui;
  Open(
      ui,
      [&](ZSonotaKeisanForm& f) {
        ui.Click(f.Command13);
        InfilFilePath = folder + "/sinto.dat";
        // Cancelled: nothing written, the colour back.
        ui.CancelFile();
        ui.Click(f.Command1);
        EXPECT_EQ(f.Command1.BackColor(), vb::QBColor(11));
        EXPECT_FALSE(std::filesystem::exists(folder + "/sinto.pdf"));
        // Chosen without the extension: it is forced.
        ui.AnswerFile(folder + "/result");
        ui.Click(f.Command1);
        EXPECT_TRUE(std::filesystem::exists(folder + "/result.pdf"));
        EXPECT_EQ(f.ActiveControl(), &f.Command21);
        // A folder that cannot take the file: the user is told.
        ui.ClearRecord();
        ui.AnswerFile(folder + "/missing/result.pdf");
        ui.Click(f.Command1);
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(f.Command1.BackColor(), vb::QBColor(11));
      },
      [&](const std::string&) {
        SetUpInfiltrationResult();
        InfilFilePath = folder + "/sinto.dat";
      });
}

// Rebuilding the probability rainfall preview after its arrays were released keeps the document.
TEST_F(SingleMenuTest, ProbabilityPreviewKeptAfterTheRelease) {
  vb::ScreenDriver ui;
  Open(
      ui,
      [&](ZSonotaKeisanForm& f) {
        ui.Click(f.Command16);
        EXPECT_FALSE(RainProbSortedRainfall.Contains(kRainProbDurations, kRainProbYears));  // released
        const int pages = f.Printer2.PageCount();
        const auto before = f.Printer2.Doc().Serialize();
        ui.Click(f.Option22);
        EXPECT_GE(pages, 1);
        EXPECT_EQ(f.Printer2.PageCount(), pages);
        EXPECT_EQ(f.Printer2.Doc().Serialize(), before);  // still the portrait document built from the data
      },
      [&](const std::string&) {
        EXPECT_TRUE(RainProbSortedRainfall.Contains(kRainProbDurations, kRainProbYears));
        RainProbSelA = 400;
        RainProbFormulaKind = 1;
        RainProbSelExponent = "3/4";
      });
}

// The longest report of the menu: 50 test points in landscape, built again as it stands. How fast it
// builds is single_menu_preview_bench's.
TEST_F(SingleMenuTest, FiftyTestPointsInLandscapeBuildAgainTheSame) {
  PrintOrientation = 2;
  vb::ScreenDriver ui;
  Open(
      ui,
      [&](ZSonotaKeisanForm& f) {
        ui.Click(f.Command13);
        EXPECT_GE(f.Printer2.PageCount(), 3);
        EXPECT_TRUE(f.Ok.Visible());
        const auto first = f.Printer2.Doc().Serialize();
        f.Printerprintm();
        EXPECT_EQ(f.Printer2.Doc().Serialize(), first);
        vb::ScreenDriver::SaveScreenshot(f, "zsonotakeisan_fifty_points");
      },
      [&](const std::string&) {
        SetUpInfiltrationResult();
        InfilA15Mode = 1;
        InfilTestPointCount = 50;
        for (int i = 1; i <= 50; ++i) {
          InfilTestBottomArea(i) = 706.5;
          InfilTestDepth(i) = 30;
          InfilTestQ(i) = 1000 + i;
        }
      });
}

// "頁コピー" puts the page on the clipboard; "頁印刷" keeps the menu; "全印刷" prints and closes it as "OK" does. Without a printer both say
// so and nothing else changes.
TEST_F(SingleMenuTest, PrintButtons) {
  vb::ScreenDriver ui;
  bool openAfterPagePrint = false;
  Open(
      ui,
      [&](ZSonotaKeisanForm& f) {
        ui.Click(f.Command13);
        ASSERT_TRUE(f.Ok.Visible());
        QGuiApplication::clipboard()->clear();
        ui.Click(f.CopyPage);
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());  // the page shown, as a picture
        const bool printer = !printer::DefaultPrinterName().empty();
        if (!printer) ui.AnswerOK();
        ui.Click(f.PrintPage);
        openAfterPagePrint = f.Loaded();
        if (!printer) ui.AnswerOK();
        ui.Click(f.Ok);
        EXPECT_FALSE(f.Loaded());
      },
      [&](const std::string&) {
        SetUpInfiltrationResult();
        InfilA15Mode = 1;
        InfilTestPointCount = 50;
      });
  EXPECT_TRUE(openAfterPagePrint);
  EXPECT_EQ(CalcGroupKind, 1);
  EXPECT_EQ(CalcContext, 9);
  EXPECT_EQ(SkipNextRefresh, 0);
  EXPECT_EQ(PrintAborted, -1);
}

TEST_F(SingleMenuTest, MainWindowOpensItWithCtrlY) {
  ResetMainWindowState();
  PrintStartNumber = 3;
  PrintFirstNumberedPage = 2;
  bool shown = false;
  vb::ScreenDriver ui;
  ui.OnModal<ZSonotaKeisanForm>([&](ZSonotaKeisanForm& f) {
    shown = true;
    EXPECT_EQ(PrintStartNumber, 1);
    ui.Click(f.Command21);
  });
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  EXPECT_TRUE(m.mnuAnoKeisan2.Enabled());
  ui.ChooseMenu(m.mnuAnoKeisan2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(PrintStartNumber, 3);
  EXPECT_EQ(PrintFirstNumberedPage, 2);
  EXPECT_EQ(CalcGroupKind, 1);
}

}  // namespace
