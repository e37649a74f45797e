/*
 * Drives the print-content screen through a screen driver and checks its controls together with
 * the global model variables it reads on opening and writes as it is used. SetUp brings those
 * globals to a fixed start, Network lays out the ponds, and Open shows the screen, runs a test's
 * script and leaves. Since the globals outlive the screen, several tests open it twice to see what
 * the first visit left behind. Network has to run before a test sets per-pond values, because it
 * resets the grid and dimensions the arrays again.
 */
#include "ui/options/zprintout.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QWidget>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/forms/colors.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"
#include "ui/main/print_services.h"

using namespace model;
namespace fs = std::filesystem;
using ZprintOutScreen = ui::ZprintOutForm;

namespace {

// Back colour of a chosen pond's label; kGrey is that of an unchosen one.
constexpr vb::Long kCyan = vb::RGB(0, 255, 255);
constexpr vb::Long kGrey = vb::RGB(192, 192, 192);

class ZprintOutTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    // A single stage is also the last one, so its only pond has index 1 but stands at position 5.
    // Arrays are addressed by index, labels by position.
    Network({1});
    // 0 means no choice yet, which opens as "有"; the screen itself stores 1 for "有" and 2 for "無".
    PrintRequested = 0;
    for (int i = 1; i <= 10; ++i) PrintChapterFlags(i) = 0;
    PrintAllCases = PrintHvTableWithGraph = PrintCoverDate = 0;
    PrintRequest = PrintPart = SkipNextRefresh = OptionsChanged = 0;
    PrintContentFormOpened = 0;
    PrintLevelDecimals = 3;
    GraphUseGivenScale = 0;
    GraphMaxHours = GraphMaxRainfall = GraphMaxLevel = GraphMinLevel = GraphMaxDischarge = 0;
    PrintGraphAxisSpecified = 0;
    HyetographPeak = 0;
    RiverLevelConsidered = 2;
    // With 1, confirming writes no hydrograph file; the hydrograph test switches to 2 to get one.
    AutoHydroOption = 1;
    // These start at 1 so that a test can see them cleared to 0 when the screen closes with
    // nothing to print.
    PrintPageNumbers = PrintStartNumber = PrintFirstNumberedPage = PrintInColor = 1;
  }
  // A network: ponds per stage (the last stage has one, at position 5); upstream ponds stand at
  // positions 1 … n. The final pond is current and calculated with two cases.
  void Network(const std::vector<int>& ponds) {
    ResetPondGrid();
    StageCount = static_cast<vb::Single>(ponds.size());
    MaxColumns = 1;
    for (std::size_t s = 1; s <= ponds.size(); ++s) {
      StagePondCount(static_cast<long>(s)) = static_cast<vb::Integer>(ponds[s - 1]);
      MaxColumns = std::max<vb::Integer>(MaxColumns, static_cast<vb::Integer>(ponds[s - 1]));
      for (int n = 1; n <= ponds[s - 1]; ++n) {
        // For Network({3, 2, 1}) stage 1 fills positions 1 to 3, stage 2 positions 1 and 2, and
        // the final pond goes to position 5.
        const int p = s == ponds.size() ? 5 : n;
        PondPresent(static_cast<long>(s), p) = 1;
        // This map and the next are inverses and must agree: for the final pond, position 5 gives
        // index 1 and index 1 gives position 5.
        PondIndexAtPosition(static_cast<long>(s), p) = static_cast<vb::Integer>(n);
        PondPositionOfIndex(static_cast<long>(s), n) = static_cast<vb::Integer>(p);
      }
    }
    // Dimensioned after the stage and column counts are set, and before the per-pond writes below,
    // which need the arrays in place.
    DimensionPondArrays();
    engine::EnsureDriverArrays();
    // With no pond chosen the screen falls back on its own default, the final pond.
    for (long s = 1; s <= StageBound(); ++s)
      for (int n = 1; n <= StagePondCount(s); ++n) PrintPondSelected(s, n) = 0;
    CurrentStage = static_cast<vb::Integer>(ponds.size());
    CurrentColumn = 1;
    PondDesignKind(CurrentStage, 1) = 1;
    // Two cases make this a multi-case pond, so the case choice in Frame2 appears. Tests that need
    // one case or none overwrite the count after this.
    PondCaseCount(CurrentStage, 1) = 2;
    PondOutletCount(CurrentStage, 1) = 1;
  }
  void Open(const std::function<void(ZprintOutScreen&)>& script) {
    ui.ShowModal<ZprintOutScreen>(ui::ZprintOut, [&](ZprintOutScreen& f) {
      script(f);
      // A script may already have closed the screen, as confirming with "無" does; only a screen
      // still open is left by "戻る".
      if (f.Loaded()) ui.Click(f.Command4);
    });
  }
  // Chapters count from 1, the button arrays from 0. Both buttons of a chapter can be off at once,
  // so a test asks for one of them instead of negating the other.
  static bool Ticked(ZprintOutScreen& f, int chapter, bool yes) {
    return (yes ? f.Option13 : f.Option14)[chapter - 1].Value();
  }
  vb::ScreenDriver ui;
};

TEST_F(ZprintOutTest, CalculatedPondOpensWithEverythingPrinted) {
  PondCaseCount(1, 1) = 1;
  Open([&](ZprintOutScreen& f) {
    EXPECT_EQ(f.Caption(), "結果のプリントアウトの内容指定");
    EXPECT_EQ(PrintContentFormOpened, 1);
    EXPECT_TRUE(f.Option1.Value());
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Ticked(f, i, true)) << i;
    EXPECT_FALSE(f.Command20.Visible());
    EXPECT_FALSE(f.Command7.Visible());
    EXPECT_FALSE(f.Frame2.Visible());  // no pond with more than one case
    EXPECT_FALSE(f.Label11.Visible());
    EXPECT_EQ(f.Command1.Caption(), "表紙の日付あり");
    EXPECT_EQ(f.Command2.Caption(), "有");
    EXPECT_TRUE(f.Option6.Value());
    EXPECT_FALSE(f.Text1.Visible());
    // The index is the number of decimals minus 2, so 3 decimals tick index 1 and index 4 stands
    // for 6.
    EXPECT_TRUE(f.Option7[4].Value() == false && f.Option7[1].Value());  // 3 decimals
    EXPECT_EQ(PrintPondSelected(1, 1), 1);
    EXPECT_EQ(f.Label1[4].BackColor(), kCyan);
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut");
  });
  // SetUp left both at 0, so the values come from this visit. Confirming with "設定了" leaves
  // SkipNextRefresh at 0 and PrintPart at 5 instead.
  EXPECT_EQ(SkipNextRefresh, 1);  // "戻る"
  EXPECT_EQ(PrintPart, 1);
}

// The table button stands in the blanks of chapter 8's caption: it covers neither the words
// before them nor the closing parenthesis.
TEST_F(ZprintOutTest, TableButtonStandsInTheBlanksOfItsCaption) {
  Open([&](ZprintOutScreen& f) {
    const QWidget* label = f.Label49.Widget();
    const QWidget* button = f.Command2.Widget();
    const QFontMetrics fm(label->font());
    // The two bounds are the label's left edge plus the width of its caption, once up to the last
    // word and once with the blanks included, measured in the label's own font.
    const int wordsEnd = label->x() + fm.horizontalAdvance(QStringLiteral("８．Ｈ-Ｖ曲線グラフ(表"));
    const int closing = label->x() + fm.horizontalAdvance(QStringLiteral("８．Ｈ-Ｖ曲線グラフ(表      "));
    EXPECT_GE(button->x(), wordsEnd);
    EXPECT_LE(button->x() + button->width(), closing);
    // x() is relative to the parent widget, so the comparisons above mean something only when both
    // share one parent.
    EXPECT_EQ(button->parentWidget(), label->parentWidget());
  });
}

TEST_F(ZprintOutTest, NoCalculatedPondLeavesChaptersFiveToEightOff) {
  PondCaseCount(1, 1) = 0;
  Open([&](ZprintOutScreen& f) {
    EXPECT_EQ(f.HasCaseResults(), 0);
    for (int i = 5; i <= 8; ++i) {
      // The flag says 2, "無", although neither button of the chapter is ticked: the stored value
      // and the display differ here.
      EXPECT_EQ(PrintChapterFlags(i), 2) << i;
      EXPECT_FALSE(Ticked(f, i, true)) << i;
      EXPECT_FALSE(Ticked(f, i, false)) << i;
      EXPECT_FALSE(f.Option13[i - 1].Enabled()) << i;
      EXPECT_FALSE(f.ChapterLabel(i).Enabled()) << i;
    }
    EXPECT_EQ(f.Option13[7].TabIndex() < f.Option5.TabIndex(), false);  // chapters 8-10 not in the order
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut_no_results");
    // Releasing the mouse on "有" ticks "有" for all ten, the disabled ones too.
    ui.Click(f.Option2);
    ui.Click(f.Option1);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Ticked(f, i, true)) << i;
    EXPECT_EQ(f.ActiveControl(), &f.Option13[0]);
  });
}

TEST_F(ZprintOutTest, LevelTableOfMoreThanTwentyRowsIsNotPrinted) {
  // More than 20 rows force the table off, so 21 turns 1 into 2. Up to 20 rows an earlier choice
  // of 1 or 2 stays, and an unset 0 becomes 1.
  struct Case {
    int rows;
    vb::Integer before, after;
  } cases[] = {{21, 1, 2}, {20, 1, 1}, {20, 2, 2}, {5, 0, 1}};
  for (const Case& c : cases) {
    PondHfvCalcRows(1, 1) = static_cast<vb::Integer>(c.rows);
    PrintHvTableWithGraph = c.before;
    // The limit is applied on opening, so the row count and the earlier choice must be stored
    // before this call.
    Open([&](ZprintOutScreen& f) { EXPECT_EQ(f.Command2.Caption(), c.after == 1 ? "有" : "無") << c.rows; });
    EXPECT_EQ(PrintHvTableWithGraph, c.after) << c.rows;
  }
  Open([&](ZprintOutScreen& f) {
    // The last case above left 5 rows and the value 1, so this one click turns the table from "有"
    // to "無".
    ui.Click(f.Command2);
    EXPECT_EQ(f.Command2.Caption(), "無");
    EXPECT_EQ(f.ActiveControl(), &f.Command3);
  });
  EXPECT_EQ(PrintHvTableWithGraph, 2);
}

TEST_F(ZprintOutTest, LastChapterOffSwitchesPrintingOffAndOneChapterOnAgain) {
  Open([&](ZprintOutScreen& f) {
    // The overall switch turns to "無" only when no chapter is left on, which is after the tenth
    // click.
    for (int i = 1; i <= 10; ++i) ui.Click(f.Option14[i - 1]);
    EXPECT_EQ(PrintRequested, 2);
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    // Index 2 is chapter 3. Turning it on also ticks the overall "有", and that sets the other
    // chapters' flags without moving their buttons, so flag and button disagree for chapter 1.
    ui.Click(f.Option13[2]);
    EXPECT_EQ(PrintRequested, 1);
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(PrintChapterFlags(1), 1);  // set by "有", while chapter 1's buttons stay
    EXPECT_TRUE(Ticked(f, 1, false));
    EXPECT_EQ(PrintChapterFlags(3), 1);
  });
}

TEST_F(ZprintOutTest, CasesFollowTheChoiceWhenAPondHasSeveral) {
  Open([&](ZprintOutScreen& f) {
    // Counts ponds with more than one case, not cases: the one pond with two cases gives 1.
    EXPECT_EQ(f.MultiCasePondCount(), 1);
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_TRUE(f.Option3.Value());
    ui.Click(f.Option4);
    EXPECT_EQ(PrintAllCases, 2);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    // "無" clears both case buttons but the choice survives: turning chapter 10 on afterwards ticks
    // Option4 again, not the Option3 shown on opening.
    ui.Click(f.Option2);
    EXPECT_FALSE(f.Option3.Value());
    EXPECT_FALSE(f.Option4.Value());
    ui.Click(f.Option13[9]);
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_EQ(f.ActiveControl(), &f.Option4);
  });
}

TEST_F(ZprintOutTest, ConfirmWithPrintingKeepsTheScreenForPrintOrPreview) {
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Command21);
    // Confirming is only the first step when something is to be printed: the screen stays and
    // offers Command20 and Command7, which the script goes on to use.
    ASSERT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Command20.Visible());
    EXPECT_TRUE(f.Command7.Visible());
    EXPECT_EQ(PrintPart, 5);
    EXPECT_EQ(SkipNextRefresh, 0);
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut_confirmed");
    ui.Click(f.Command7);
  });
  // Command7 leaves the request 2 and Command20 leaves 1; the reset between the visits keeps the
  // first value from passing for the second.
  EXPECT_EQ(PrintRequest, 2);
  EXPECT_EQ(LeavingByButton, 0);
  PrintRequest = 0;
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Command21);
    ui.Click(f.Command20);
  });
  EXPECT_EQ(PrintRequest, 1);
}

TEST_F(ZprintOutTest, ConfirmWithoutPrintingClosesAndClearsTheSwitches) {
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Option2);
    ui.Click(f.Command21);
    // With printing off there is no second step, so "設定了" closes the screen at once and Open does
    // not press "戻る".
    EXPECT_FALSE(f.Loaded());
  });
  // Closing with nothing to print says what a report needs.
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("「有」を選んでから「設定了」"), std::string::npos);
  EXPECT_EQ(PrintRequested, 2);
  EXPECT_EQ(PrintAnyPondSelected, 2);  // nothing printed
  // SetUp set all four to 1, so a 0 here can only come from closing the screen.
  for (vb::Integer v : {PrintPageNumbers, PrintStartNumber, PrintFirstNumberedPage, PrintInColor}) EXPECT_EQ(v, 0);
  EXPECT_EQ(PrintRequest, 0);
  // The next opening shows "無", whose handling sets every chapter to "無".
  Open([&](ZprintOutScreen& f) {
    EXPECT_TRUE(f.Option2.Value());
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Ticked(f, i, false)) << i;
  });
}

TEST_F(ZprintOutTest, LevelDecimalsOutsideTwoToSixOpenAtSix) {
  // One value below the range and one above it: both tick index 4, the button for 6 decimals.
  for (vb::Integer d : {0, 7}) {
    PrintLevelDecimals = d;
    Open([&](ZprintOutScreen& f) { EXPECT_TRUE(f.Option7[4].Value()) << d; });
  }
  Open([&](ZprintOutScreen& f) {
    // Index 2 stands for 4 decimals, by the same offset of 2.
    ui.Click(f.Option7[2]);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(PrintLevelDecimals, 4);
}

TEST_F(ZprintOutTest, Tarvo2FixesTheCaseAndHidesThePondChoice) {
  // The screen reads these on opening, so they are set before it and after SetUp has built the
  // network.
  DesignMode = 1;
  PondHasOutlets(1, 1) = 2;
  Open([&](ZprintOutScreen& f) {
    EXPECT_FALSE(f.Frame14.Visible());
    EXPECT_FALSE(f.Label20.Visible());
    EXPECT_EQ(f.ChapterLabel(7).Caption(), "７．各河道断面水位");
    EXPECT_TRUE(Ticked(f, 5, false));
    EXPECT_FALSE(f.Frame7[4].Enabled());
    // The pond still has two cases, yet the case is fixed at Option4 and its frame disabled, so
    // the user cannot change it. The value 2 is stored even though the screen is left by "戻る".
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_FALSE(f.Frame2.Enabled());
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut_tarvo2");
  });
  EXPECT_EQ(PrintAllCases, 2);
  EXPECT_EQ(PrintChapterFlags(5), 2);
}

TEST_F(ZprintOutTest, CoverDateToggleWritesTheSettingsLine) {
  PrinterName = "P";
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Command1);
    // PrintCoverDate starts at 0 and opens as "表紙の日付あり", so the first click gives 2. Leaving by
    // "戻る" does not take it back.
    EXPECT_EQ(f.Command1.Caption(), "表紙の日付なし");
  });
  EXPECT_EQ(PrintCoverDate, 2);
  EXPECT_EQ(OptionsChanged, 1);
  EXPECT_EQ(vb::ReadCp932Lines(SystemFile("Zedu.prn")).size(), 1u);
  // The fields are separated by commas, so the new value has to show up as a field of its own.
  EXPECT_NE(vb::ReadCp932Lines(SystemFile("Zedu.prn"))[0].find(",2,"), std::string::npos);
}

// ---- the diagram and the pond choice ----

TEST_F(ZprintOutTest, FrameHeightAndRowsFollowTheStageCount) {
  // Each further stage adds 480 to the height, from 1095 for one stage to 4935 for nine; the tenth
  // adds only 365, giving 5300.
  const int heights[10] = {1095, 1575, 2055, 2535, 3015, 3495, 3975, 4455, 4935, 5300};
  for (int k = 1; k <= 10; ++k) {
    std::vector<int> ponds(static_cast<std::size_t>(k), 1);
    Network(ponds);
    Open([&](ZprintOutScreen& f) {
      EXPECT_EQ(f.Frame14.Height(), heights[k - 1]) << k;
      // Rows 1 to 9 show the final pond in their label at position 5; for ten stages Label10[5]
      // takes that part.
      vb::Label& last = k == 10 ? f.Label10[5] : *f.PondLabel(k, 5);
      EXPECT_TRUE(last.Visible()) << k;
      EXPECT_EQ(last.Caption(), "最終池") << k;
      if (k < 10) {
        EXPECT_EQ(last.Width(), 855) << k;
        EXPECT_EQ(last.Left(), 840) << k;
        EXPECT_FALSE(f.Label10[5].Visible()) << k;
      }
      for (long s = 1; s <= 9; ++s) {
        const bool upstream = s < k;  // its pond at position 1, with its line down
        EXPECT_EQ(f.PondLabel(s, 1)->Visible(), upstream) << k << " row " << s;
        EXPECT_EQ(f.PondLine(s, 1)->Visible(), upstream) << k << " row " << s;
        EXPECT_FALSE(f.PondLabel(s, 2)->Visible()) << k << " row " << s;
        // The line runs down from an upstream pond, so position 5, where the final pond stands,
        // shows none in any row.
        EXPECT_EQ(f.PondLine(s, 5)->Visible(), false) << k << " row " << s;
      }
    });
  }
}

TEST_F(ZprintOutTest, SetteiForASmallerNetworkTurnsTheMiddleLabelsBack) {
  Network({1, 1, 1, 1, 1});
  Open([&](ZprintOutScreen& f) {
    // Only the stage count shrinks while the screen is open; the arrays stay sized for five.
    // Settei must then undo the widened final label of row 5 and hide the middle labels of rows 3
    // to 5.
    StageCount = 2;
    f.Settei();
    for (long s = 3; s <= 5; ++s) {
      vb::Label& l = *f.PondLabel(s, 5);
      EXPECT_FALSE(l.Visible()) << s;
      EXPECT_EQ(l.Caption(), "5") << s;
      EXPECT_EQ(l.Width(), 255) << s;
      EXPECT_EQ(l.Left(), 1080) << s;
    }
    EXPECT_EQ(f.PondLabel(2, 5)->Caption(), "最終池");
    EXPECT_EQ(f.Frame14.Height(), 1575);
    // StageCount is a Single and can hold a fraction. 2.5 matches no row, so row 2 goes back to
    // its plain "5" and no row becomes the final one.
    StageCount = 2.5f;  // not a whole number: the first step alone
    f.Settei();
    EXPECT_EQ(f.PondLabel(2, 5)->Caption(), "5");
    // Set back before the script ends, so that the screen is left with the count its arrays were
    // built for.
    StageCount = 5;
  });
}

TEST_F(ZprintOutTest, PondChoiceByLabelsButtonsAndStage) {
  Network({3, 2, 1});
  // The tooltip is the file name without folder and extension: this gives "pond1", while a name
  // without a dot is kept whole.
  PondFileNames(1, 1) = "/data/x/pond1.dat";
  PondFileNames(1, 2) = "池一二.dat";
  PondFileNames(1, 3) = "/data/noext";
  Open([&](ZprintOutScreen& f) {
    EXPECT_TRUE(f.PondLabel(1, 1)->Visible());
    EXPECT_FALSE(f.PondLabel(1, 4)->Visible());  // no pond there
    EXPECT_FALSE(f.PondLine(1, 4)->Visible());
    EXPECT_EQ(f.PondLabel(1, 1)->ToolTipText(), "pond1");
    EXPECT_EQ(f.PondLabel(1, 2)->ToolTipText(), "池一二");
    EXPECT_EQ(f.PondLabel(1, 3)->ToolTipText(), "noext");
    EXPECT_EQ(PrintPondSelected(3, 1), 1);  // the default: the final pond
    EXPECT_EQ(f.PondLabel(3, 5)->BackColor(), kCyan);
    EXPECT_EQ(f.Combo1.ListCount(), 3);
    EXPECT_EQ(f.Combo1.Text(), "1段目選択");
    ui.Click(f.Command6);
    for (long s = 1; s <= 3; ++s) EXPECT_EQ(f.PondLabel(s, s == 3 ? 5 : 1)->BackColor(), kGrey) << s;
    // Entry 1 is stage 2, as the list starts at 0. It chooses every pond of that stage, here both,
    // and leaves the other stages as "全解除" set them.
    ui.Choose(f.Combo1, 1);
    EXPECT_EQ(PrintPondSelected(2, 1), 1);
    EXPECT_EQ(PrintPondSelected(2, 2), 1);
    EXPECT_EQ(PrintPondSelected(1, 1), 0);
    EXPECT_EQ(PrintPondSelected(3, 1), 0);
    EXPECT_EQ(f.PondLabel(2, 2)->BackColor(), kCyan);
    // A click on a label toggles its pond, so the second click takes the choice back.
    ui.Click(*f.PondLabel(1, 3));
    EXPECT_EQ(PrintPondSelected(1, 3), 1);
    ui.Click(*f.PondLabel(1, 3));
    EXPECT_EQ(PrintPondSelected(1, 3), 0);
    ui.Click(f.Command5);
    EXPECT_EQ(PrintPondSelected(1, 1), 1);
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut_three_stages");
    ui.Click(f.Command6);
  });
  // Reopened after "全解除" and "戻る": the final pond again.
  Open([&](ZprintOutScreen&) {});
  EXPECT_EQ(PrintPondSelected(3, 1), 1);
  // Only stage 2 chosen: kept, nothing added.
  PrintPondSelected(3, 1) = 0;
  // One chosen pond is enough to keep the default away: the final pond, cleared above, must stay
  // at 0 through opening and confirming.
  PrintPondSelected(2, 2) = 1;
  Open([&](ZprintOutScreen& f) { ui.Click(f.Command21); });
  EXPECT_EQ(PrintPondSelected(3, 1), 0);
  EXPECT_EQ(PrintAnyPondSelected, 1);
}

TEST_F(ZprintOutTest, ConfirmChoosesTheFinalPondWhenNoneIsChosen) {
  Network({2, 1});
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Command6);
    // No pond is chosen at this moment, so confirming chooses the final one itself and recolours
    // its label: index 1 of stage 2, shown at position 5.
    ui.Click(f.Command21);
    EXPECT_EQ(f.PondLabel(2, 5)->BackColor(), kCyan);
  });
  EXPECT_EQ(PrintPondSelected(2, 1), 1);
  EXPECT_EQ(PrintAnyPondSelected, 1);
  // Every chapter "無": nothing printed, whatever is chosen.
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Option2);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(PrintRequested, 2);
  // "無" outweighs the pond choice: the first visit left the final pond chosen, yet the result is
  // 2.
  EXPECT_EQ(PrintAnyPondSelected, 2);
}

TEST_F(ZprintOutTest, ConfirmWritesTheHydrographOnlyWithoutTheAutomaticHandOver) {
  // The hydrograph file takes the data file's folder and name with the extension .hdg.
  const std::string data = scratch_ / "pond.dat";
  DataFileName = data;
  PondTankKind(1, 1) = 1;
  PondCaseCount(1, 1) = 1;
  PondAdoptedCase(1, 1) = 1;
  Open([&](ZprintOutScreen& f) { ui.Click(f.Command21); });
  EXPECT_FALSE(fs::exists(scratch_ / "pond.hdg"));
  AutoHydroOption = 2;
  Open([&](ZprintOutScreen& f) { ui.Click(f.Command21); });
  EXPECT_TRUE(fs::exists(scratch_ / "pond.hdg"));
  // Messages add up over all visits of a test, so this covers both confirmations, and the count of
  // 1 below belongs to the failed write alone.
  EXPECT_TRUE(ui.MessageTexts().empty());
  // A file that cannot be written is said.
  DataFileName = scratch_ / "no/such/pond.dat";
  Open([&](ZprintOutScreen& f) { ui.Click(f.Command21); });
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("ファイルの登録ができません"), std::string::npos);
}

// ---- graph limits ----

TEST_F(ZprintOutTest, InitialLimitsOfTheCurrentPond) {
  // 1440 minutes are 24 hours and give an axis of 25; 125 minutes are about 2.08 hours and give
  // 2.1, shown as 2. A peak of 0 still yields 1.02, so the axis keeps a length.
  struct Case {
    vb::Single minutes;
    double rain, inflow;
    std::array<vb::Single, 5> expected;  // hours, rainfall, level top, bottom, discharge
    const char* hoursShown;
    const char* rainShown;
  } cases[] = {
      {1440, 0, 3.2, {25, 1.02f, 0, 0, 3.3f}, "    25", "   1.0"},
      {125, 0, 0, {2.1f, 1.02f, 0, 0, 1.02f}, "     2", "   1.0"},
  };
  for (const Case& c : cases) {
    engine::PondLatestEmptyTime(1, 1) = c.minutes;
    HyetographPeak = c.rain;
    PondMaxInflow(1, 1) = c.inflow;
    Open([&](ZprintOutScreen& f) {
      EXPECT_FLOAT_EQ(f.InitialLimits()[0], c.expected[0]) << c.minutes;
      EXPECT_FLOAT_EQ(f.InitialLimits()[1], c.expected[1]) << c.minutes;
      EXPECT_FLOAT_EQ(f.InitialLimits()[4], c.expected[4]) << c.minutes;
      EXPECT_EQ(f.Label15[0].Caption(), c.hoursShown);
      EXPECT_EQ(f.Label15[1].Caption(), c.rainShown);
      ui.Click(f.Command21);
    });
    EXPECT_EQ(PrintGraphAxisSpecified, 0);
    // The limit is 1.02 but appears as 1.0, and confirming hands over what was shown.
    EXPECT_FLOAT_EQ(PrintGraphRainMax, 1.0f);  // the shown value, rounded by its mask
  }
}

TEST_F(ZprintOutTest, GivenLimitsAreFilledCheckedAndHandedOver) {
  engine::PondLatestEmptyTime(1, 1) = 1440;
  PondMaxInflow(1, 1) = 3.2;
  GraphMaxRainfall = 50;  // one of the three still 0: all five take the initial values
  Open([&](ZprintOutScreen& f) {
    ui.Click(f.Option5);
    EXPECT_EQ(GraphUseGivenScale, 1);
    EXPECT_TRUE(f.Label12[7].Visible());
    EXPECT_EQ(f.Text1.Text(), "    25");
    // The 50 set above is replaced too: a partly filled set of limits is not kept.
    EXPECT_FLOAT_EQ(GraphMaxRainfall, 1.02f);
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    vb::ScreenDriver::SaveScreenshot(f, "ZprintOut_limits");
    // A refused value leaves three things as they were: the focus, the stored 25 and the text in
    // the field.
    ui.Retype(f.Text1, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(ui.MessageTexts().back(), "横軸Maxは､0より大きく");
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    EXPECT_EQ(GraphMaxHours, 25);  // the refused value is not stored
    EXPECT_EQ(f.Text1.Text(), "    25");
    ui.Retype(f.Text1, "30");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
    ui.Focus(f.Text4);
    ui.Retype(f.Text4, "0");
    // Clears the message about the horizontal axis, so that the check below sees only what Enter
    // in Text4 causes.
    ui.ClearRecord();
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(ui.MessageTexts().empty());  // a level bottom of 0 is accepted
    EXPECT_EQ(f.ActiveControl(), &f.Text5);
    ui.Click(f.Command21);
  });
  // -1 marks limits given by the user; the automatic scale hands over 0.
  EXPECT_EQ(PrintGraphAxisSpecified, -1);
  EXPECT_FLOAT_EQ(PrintGraphTimeAxisMax, 30);
  EXPECT_FLOAT_EQ(PrintGraphLevelMin, 0);
  // "なし" sets the limits to 0, so "あり" restores the initial values.
  Open([&](ZprintOutScreen& f) {
    EXPECT_TRUE(f.Option5.Value());
    ui.Click(f.Option6);
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_EQ(GraphMaxHours, 0);
    ui.Click(f.Option5);
    // The 30 typed in the first visit is gone: after "なし" the fields are filled from the initial
    // limits again.
    EXPECT_EQ(f.Text1.Text(), "    25");
  });
}

TEST_F(ZprintOutTest, RiverLevelsAreScannedOnlyInsideTheirArray) {
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  // One step per minute over 100000 minutes makes 100000 steps, while the river array ends at
  // index 3, so the scan has to stop at the array's bound and not at the last step.
  RoutePitchMinutes = 1;
  engine::PondLatestEmptyTime(1, 1) = 100000;  // far more steps than the array holds
  PondRouteLevel(1, 1, 1) = 10;
  PondRiverLevel.ReDimPreserve(3);
  PondRiverLevel(1, 1, 1) = 9;
  // The high stands in the last element: a top of at least 14.2 shows that the scan reaches the
  // bound itself. The 9 in the first element lies below the pond's level of 10 and so sets the
  // bottom.
  PondRiverLevel(1, 1, 3) = 14.2;
  Open([&](ZprintOutScreen& f) {
    EXPECT_FLOAT_EQ(f.InitialLimits()[3], 9);  // the river's low lowers the bottom
    EXPECT_GE(f.InitialLimits()[2], 14.2f);
  });
}

}  // namespace
