/*
 * Drives the inflow entry screen with a scripted user and checks what it shows, what it leaves in
 * the global model arrays and which screen comes next. A test fills the globals for pond (1, 1),
 * opens the screen with a script that clicks and types, then reads the globals again once the
 * screen has closed. Grid rows count from 0 while series steps count from 1, so row r shows step r
 * + 1. The stored count is separate from the bound of the series: the count says how many steps
 * hold data, and the bound changes while the screen is open and when it is left by Next.
 */
#include "ui/pond/tarvo2_iryuryo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "lateral_screen_fixture.h"
#include "model/lateral_overflow_block.h"
#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/pagemodel/document_target.h"
#include "print/report_dispatcher.h"
#include "platform/runtime/vb.h"

namespace {

using ::ui::Tarvo2IryuryoForm;
using Strings = std::vector<std::string>;
using namespace model;

// Because the model lives in globals, a test has to set what it depends on before Open. Changes
// made inside a script reach a screen that has already loaded.
class Tarvo2IryuryoTest : public apptest::LateralScreenTest {
 protected:
  // The base set-up runs first, so the values below override whatever it put in place. The three
  // decimals of DischargeFormat are what the cell texts such as "1.500" and the mask "###0.000"
  // rest on.
  void SetUp() override {
    LateralScreenTest::SetUp();
    DischargeFormat = "0.000";
    GuidelineInfiltration = 1;
    WindowCaption = "river.trv  河道流入";
    // Equal to the default pitch of Given, because Next refuses a pitch that differs from the
    // arrival time. A test that wants the refusal changes this value.
    PondArrivalTime(1, 1) = 10;
    PondEnteredInflowSeries.ReDim(1, 1, 50);
  }
  // Selects flow data entry (method 2) and stores the flows from step 1 on. Steps after the last
  // one handed in are not cleared, so a shorter list given later leaves old values behind unless
  // the series is redimensioned first.
  static void Given(std::initializer_list<double> flows, vb::Integer pitch = 10) {
    PondChannelInflowMethod(1, 1) = 2;
    PondChannelInflowPitch(1, 1) = pitch;
    long k = 1;
    for (double q : flows) PondEnteredInflowSeries(1, 1, k++) = q;
    PondChannelInflowCount(1, 1) = static_cast<vb::Integer>(flows.size());
  }
  // The result is the name of the next screen, or an empty string when the script leads to none.
  // The script runs while the screen is open, so checks on controls belong inside it.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(Tarvo2IryuryoForm&)>& script) {
    return apptest::OpenLateralScreen(ui, ::ui::Tarvo2Iryuryo, script);
  }
  // Column 2 holds the flow, and row counts from 0. Enter commits the text and moves the cursor
  // down, so the row is selected anew on every call.
  static void TypeFlow(vb::ScreenDriver& ui, Tarvo2IryuryoForm& f, long row, const std::string& text) {
    f.fa.Select(row, 2);
    ui.Focus(f.fa);
    ui.Type(f.fa, text);
    ui.Press(vb::vbKeyReturn);
  }
  // Takes the step, counted from 1: Flow(3) is the value shown in grid row 2.
  static double Flow(long k) { return PondEnteredInflowSeries(1, 1, k); }
};

TEST_F(Tarvo2IryuryoTest, MethodZeroOpensOnTheRainfallFormulaAndEmptiesNameAndFile) {
  PondChannelInflowMethod(1, 1) = 0;
  LateralFloodName(1) = "旧洪水";
  PondChannelInflowFile(1, 1) = "/x/old.ame";
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    EXPECT_EQ(f.Caption(), "river.trv  河道流入");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_FALSE(f.Frame3.Visible());
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_EQ(f.fa.Rows(), 300);
    EXPECT_EQ(f.FlowMask, "###0.000");
    ui.SaveScreenshot(f, "Tarvo2Iryuryo-formula");
  });
  // These are read after the screen has closed. Method 0 has become 1, and the name and file set
  // above are gone, since they belong to flow data.
  EXPECT_EQ(PondChannelInflowMethod(1, 1), 1);
  EXPECT_EQ(LateralFloodName(1), "");
  EXPECT_EQ(PondChannelInflowFile(1, 1), "");
}

TEST_F(Tarvo2IryuryoTest, MethodThreeIsFlowDataStoredAsTwoWithItsValues) {
  Given({0, 1.5, 2.5});
  PondChannelInflowMethod(1, 1) = 3;
  LateralFloodName(1) = "洪水A";
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_TRUE(f.Frame3.Visible());
    EXPECT_EQ(f.Text1.Text(), "洪水A");
    EXPECT_EQ(vb::Trim(f.Text2.Text()), "10");
    EXPECT_EQ(f.Label1.Caption(), " t=10分");
    // Column 1 is the duration, row times pitch: row 2 at a pitch of 10 gives 20. Column 0 is the
    // step number, so row 0 shows 1.
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 1)), "20");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 2)), "1.500");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 0)), "1");
    EXPECT_EQ(f.fa.TopRow(), 0);  // the grid opens on its first row
    ui.SaveScreenshot(f, "Tarvo2Iryuryo-flows");
  });
  EXPECT_EQ(PondChannelInflowMethod(1, 1), 2);
  EXPECT_DOUBLE_EQ(Flow(3), 2.5);
}

// With a stored pitch of 0 the screen derives one from the arrival time, and flows left over from
// before are dropped together with their count.
TEST_F(Tarvo2IryuryoTest, ChoosingFlowDataAfterTheFormulaEmptiesFlowsAndTakesTFromT) {
  const struct {
    float t;
    // The halves round to the even neighbour, as VB does when it converts to Integer: 30.5 gives
    // 30 and 31.5 gives 32. Plain rounding up would give 31 in the first case.
    vb::Integer pitch;
  } cases[] = {{30.5F, 30}, {31.5F, 32}};
  for (const auto& c : cases) {
    PondChannelInflowMethod(1, 1) = 1;
    PondChannelInflowPitch(1, 1) = 0;
    PondChannelInflowCount(1, 1) = 2;
    PondEnteredInflowSeries(1, 1, 2) = 7;
    PondArrivalTime(1, 1) = c.t;
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IryuryoForm& f) {
      ui.Click(f.Option2);
      EXPECT_TRUE(f.Frame3.Visible());
    });
    EXPECT_EQ(PondChannelInflowPitch(1, 1), c.pitch) << c.t;
    EXPECT_EQ(PondChannelInflowCount(1, 1), 0);
    EXPECT_EQ(Flow(2), 0);
  }
}

// Here the screen opens on flow data, so passing through the formula option and back must not
// empty the series as a first choice of flow data does.
TEST_F(Tarvo2IryuryoTest, SwitchingBackAndForthKeepsFlowsEnteredBefore) {
  Given({0, 4, 5});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    ui.Click(f.Option1);
    ui.Click(f.Option2);
  });
  EXPECT_DOUBLE_EQ(Flow(3), 5);
  EXPECT_EQ(PondChannelInflowCount(1, 1), 3);
}

// The count is the last step with a flow other than 0, so zeros before it are included. When no
// such step is left, the count keeps its previous value.
TEST_F(Tarvo2IryuryoTest, TypedFlowsFollowTheCountRule) {
  Given({});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    TypeFlow(ui, f, 0, "9");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 2)), "0.000");
    TypeFlow(ui, f, 1, "1.2");
    TypeFlow(ui, f, 2, "0");
    TypeFlow(ui, f, 3, "3.4");
    // Row 3 is step 4. Step 3 was typed as 0 but lies before the last flow, so it counts.
    EXPECT_EQ(PondChannelInflowCount(1, 1), 4);
    EXPECT_EQ(f.fa.Row(), 4);  // Enter moved down
    TypeFlow(ui, f, 3, "0");
    // With step 4 back at 0, the last flow is the 1.2 in step 2.
    EXPECT_EQ(PondChannelInflowCount(1, 1), 2);
    TypeFlow(ui, f, 1, "0");
    EXPECT_EQ(PondChannelInflowCount(1, 1), 2);  // all zero: the count stays
  });
  EXPECT_EQ(Flow(1), 0);
}

// A flow is a number of 0 or more its cell shows; the first stands at duration 0 and is 0. A
// refused one is said and the flow keeps its earlier value; a pasted block with one is refused
// whole, before the table grows.
TEST_F(Tarvo2IryuryoTest, FlowCellsRefuseWhatTheyCannotHoldOrShow) {
  struct Case {
    long row;
    const char* typed;
    std::string message;  // "": taken
    double stored;
  };
  const Case cases[] = {
      {1, "-7", "０以上の数値を入力のこと", 1},
      {1, "abc", "数値を入力のこと", 1},
      {1, "1e39", "9999.999以下の数値を入力のこと", 1},
      {1, "12345", "9999.999以下の数値を入力のこと", 1},
      {1, "1.2\t3.4", "数値を入力のこと", 1},
      {0, "9", "継続時間0分の流量は0を入力のこと", 0},
      {1, "2.5", "", 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Given({0, 1, 2});
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IryuryoForm& f) {
      TypeFlow(ui, f, c.row, c.typed);
      EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Strings{} : Strings{c.message});
      EXPECT_DOUBLE_EQ(Flow(c.row + 1), c.stored);
      // Compared as a number, since the cell shows the stored value with its decimals.
      EXPECT_EQ(vb::Val(f.fa.TextMatrix(c.row, 2)), c.stored);
    });
    EXPECT_EQ(PondChannelInflowCount(1, 1), 3);
  }
  // The bad value is on the second line, aimed at row 2. Flow(3) staying at 2 and the single
  // message show that the block is judged before it is stored.
  for (const char* block : {"1\r\n-7\r\n", "1\r\nabc\r\n", "1\r\n1e39\r\n"}) {
    SCOPED_TRACE(block);
    Given({0, 1, 2});
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IryuryoForm& f) {
      vb::Clipboard.SetText(block);
      f.fa.Select(1, 2);
      // The menu choice is queued before the right click, because the click opens the menu and
      // takes the answer at once.
      ui.ChoosePopup("貼り付け(&P)");
      ui.RightClick(f.fa);
      EXPECT_EQ(ui.MessageTexts().size(), 1u);
      EXPECT_EQ(f.fa.Rows(), 300);  // the steps the screen opened with
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 2)), "1.000");
    });
    EXPECT_DOUBLE_EQ(Flow(2), 1);
    EXPECT_DOUBLE_EQ(Flow(3), 2);
  }
}

TEST_F(Tarvo2IryuryoTest, PitchFieldRefusesWithoutABeep) {
  Given({0, 1, 2});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    for (const char* typed : {"0", "-5"}) {
      ui.Focus(f.Text2);
      f.Text2.SetText(typed);
      ui.Press(f.Text2, vb::vbKeyReturn);
      EXPECT_EQ(vb::Trim(f.Text2.Text()), "10") << typed;  // the earlier T again
      EXPECT_EQ(PondChannelInflowPitch(1, 1), 10) << typed;
    }
    EXPECT_EQ(ui.MessageTexts(), (Strings{"tは、0より大きい値を入力のこと", "tは、0より大きい値を入力のこと"}));
    // Empties the recorded messages, so the next comparison sees just those of the second loop.
    ui.ClearRecord();
    for (const char* typed : {"abc", "1e30"}) {
      f.Text2.SetText(typed);
      ui.Press(f.Text2, vb::vbKeyReturn);
      EXPECT_EQ(PondChannelInflowPitch(1, 1), 10) << typed;
    }
    EXPECT_EQ(ui.MessageTexts(), (Strings{"数値を入力のこと", "9999以下の整数値を入力のこと"}));
    EXPECT_EQ(ui.BeepCount(), 0);
    // The largest pitch taken. Row 2 then shows 2 * 9999 = 19998, which proves the duration column
    // was rewritten with the new pitch.
    f.Text2.SetText("9999");
    ui.Press(f.Text2, vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.fa);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 1)), "19998");
  });
  EXPECT_EQ(PondChannelInflowPitch(1, 1), 9999);
}

TEST_F(Tarvo2IryuryoTest, LeavingTheFloodNameGoesToTheT) {
  Given({0, 1, 2});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    ui.Focus(f.Text1);
    ui.Type(f.Text1, "B");
    // The focus is sent to a button, but leaving the name field redirects it to the pitch field.
    ui.Focus(f.Command13);
    EXPECT_EQ(f.ActiveControl(), &f.Text2);
  });
  EXPECT_EQ(LateralFloodName(1), "B");
}

// The pitch is 10 in all three cases. An arrival time of 10.5 fails the equality check, a single
// step counts as no data, and three steps pass.
TEST_F(Tarvo2IryuryoTest, NextChecksPitchAndCount) {
  struct Case {
    double t;
    std::initializer_list<double> flows;
    std::string message;
    std::string next;
  };
  const Case cases[] = {
      {10.5, {0, 1, 2}, "入力時間ピッチ(T)は\r\n洪水到達時間(t)と同じにすること", ""},
      {10, {5}, "流入データがありません", ""},
      {10, {0, 1, 2}, "", "Tarvo2Isekijoken"},
  };
  for (const Case& c : cases) {
    // Given writes just the steps it is handed, and a passing Next shortens the series, so each
    // case starts from a fresh one.
    PondEnteredInflowSeries.ReDim(1, 1, 50);
    Given(c.flows);
    PondArrivalTime(1, 1) = static_cast<float>(c.t);
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](Tarvo2IryuryoForm& f) { ui.Click(f.Command21); });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(ui.MessageTexts(), c.message.empty() ? Strings{} : Strings{c.message});
    if (!c.next.empty()) {
      // On success the series is cut to the three steps in use.
      EXPECT_EQ(PondEnteredInflowSeries.UBound(3), 3);
      EXPECT_EQ(LeavingByButton, 0);
      EXPECT_EQ(SkipNextRefresh, 1);
    }
  }
}

// The series is shared by the ponds, so its third bound must cover the longest one: pond 1 has 3
// steps, pond 2 has 40, and 40 is kept.
TEST_F(Tarvo2IryuryoTest, NextKeepsTheStepsAnotherPondNeeds) {
  StageCount = 1;
  StagePondCount(1) = 2;
  MaxColumns = 2;
  // The arrays are dimensioned for two ponds before any flow is stored. The arrival time is set
  // again afterwards, since Next compares it with the pitch.
  DimensionPondArrays();
  PondEnteredInflowSeries.ReDim(1, 2, 50);
  PondChannelInflowMethod(1, 2) = 2;
  PondChannelInflowCount(1, 2) = 40;
  PondEnteredInflowSeries(1, 2, 40) = 8;
  Given({0, 1, 2});
  PondArrivalTime(1, 1) = 10;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](Tarvo2IryuryoForm& f) { ui.Click(f.Command21); }), "Tarvo2Isekijoken");
  EXPECT_EQ(PondEnteredInflowSeries.UBound(3), 40);
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(1, 2, 40), 8);
}

// In formula mode Next zeroes the flows and leads to a different screen. The bound of 50 is the
// one the fixture gave, not the 300 steps the open screen works with.
TEST_F(Tarvo2IryuryoTest, NextInFormulaModeZeroesFlowsAndGivesTheStepsBack) {
  Given({0, 1, 2});
  PondChannelInflowMethod(1, 1) = 1;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](Tarvo2IryuryoForm& f) { ui.Click(f.Command21); }), "Kouujoken");
  EXPECT_EQ(PondEnteredInflowSeries.UBound(3), 50);
  EXPECT_EQ(Flow(2), 0);
}

TEST_F(Tarvo2IryuryoTest, RowsInsertDeleteAndClear) {
  Given({0, 1, 2, 3});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    ui.Click(f.fa);  // row 0
    // CursorStep is the step, counted from 1, that insert and delete act on. Inserting at 2 turns
    // 0, 1, 2, 3 into 0, 0, 1, 2, 3.
    f.CursorStep = 2;
    ui.Click(f.Command11);
    EXPECT_EQ(PondChannelInflowCount(1, 1), 5);
    EXPECT_DOUBLE_EQ(Flow(2), 0);
    EXPECT_DOUBLE_EQ(Flow(5), 3);
    // Deleting step 1 gives 0, 1, 2, 3 again. The step that falls free is zeroed and its cell goes
    // blank, not "0.000".
    f.CursorStep = 1;
    ui.Click(f.Command12);
    EXPECT_EQ(PondChannelInflowCount(1, 1), 4);
    EXPECT_DOUBLE_EQ(Flow(1), 0);
    EXPECT_DOUBLE_EQ(Flow(4), 3);
    EXPECT_DOUBLE_EQ(Flow(5), 0);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(4, 2)), "");
    EXPECT_EQ(DataEditedFlag, 1);

    PondEnteredInflowSeries(1, 1, 300) = 6;
    ui.Click(f.Command13);
    EXPECT_DOUBLE_EQ(Flow(4), 0);
    EXPECT_DOUBLE_EQ(Flow(299), 0);
    EXPECT_DOUBLE_EQ(Flow(300), 6);
    EXPECT_EQ(PondChannelInflowCount(1, 1), 4);
  });
}

TEST_F(Tarvo2IryuryoTest, DeleteWithNothingAndInsertAtTheBoundAreRefused) {
  Given({});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    f.CursorStep = 1;
    ui.Click(f.Command12);
    EXPECT_EQ(PondChannelInflowCount(1, 1), 0);
    // Set directly to reach the bound of 300 steps without entering them.
    PondChannelInflowCount(1, 1) = 300;
    ui.Click(f.Command11);
    EXPECT_EQ(PondChannelInflowCount(1, 1), 300);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"削除する行がありません", "これ以上行を追加できません"}));
}

// Unlike a delete on an empty series, which brings a message, this one is ignored silently.
TEST_F(Tarvo2IryuryoTest, DeletingAStepPastTheSeriesKeepsItWhole) {
  // Cursor steps past the four flows: just after the last one, and further down.
  for (vb::Integer step : {5, 10}) {
    SCOPED_TRACE(step);
    Given({0, 1, 2, 3});
    vb::ScreenDriver ui;
    Open(ui, [&](Tarvo2IryuryoForm& f) {
      f.CursorStep = step;
      ui.Click(f.Command12);
      EXPECT_EQ(PondChannelInflowCount(1, 1), 4);
      EXPECT_DOUBLE_EQ(Flow(4), 3);
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 2)), "3.000");
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
  }
}

TEST_F(Tarvo2IryuryoTest, PasteOfFourHundredLinesGrowsTheTable) {
  Given({0, 1});
  std::string text;
  // Line k holds the value k, so after a paste at row 0 step k must hold k, which exposes any
  // shift by one.
  for (int k = 1; k <= 400; ++k) text += std::to_string(k) + "\r\n";
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    vb::Clipboard.SetText(text);
    f.fa.Select(0, 2);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    // Four hundred lines do not fit the 300 rows the screen opens with, so the table grows to
    // 10000.
    EXPECT_EQ(f.fa.Rows(), 10000);
    EXPECT_EQ(f.fa.Row(), 399);
    // A dismissed menu afterwards changes nothing.
    ui.DismissPopup();
    ui.RightClick(f.fa);
    EXPECT_EQ(f.fa.Rows(), 10000);
  });
  EXPECT_EQ(PondChannelInflowCount(1, 1), 400);
  EXPECT_DOUBLE_EQ(Flow(1), 1);  // a pasted first value is kept
  EXPECT_DOUBLE_EQ(Flow(400), 400);
}

TEST_F(Tarvo2IryuryoTest, CutClearsTheFlowsOfItsRows) {
  Given({0, 1, 2, 3});
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    // Rows 2 to 3 are steps 3 and 4. Once they are cleared the last flow is in step 2, so the
    // count drops from 4 to 2.
    f.fa.Select(2, 2);
    f.fa.SetRowSel(3);
    ui.ChoosePopup("切り取り(&T)");
    ui.RightClick(f.fa);
  });
  EXPECT_EQ(vb::Clipboard.GetText(), "2.000\r\n3.000\r\n");
  EXPECT_EQ(Flow(3), 0);
  EXPECT_EQ(PondChannelInflowCount(1, 1), 2);
}

TEST_F(Tarvo2IryuryoTest, FileButtonsWriteAndReadTheHydrograph) {
  Given({0, 12.5, 30});
  LateralFloodName(1) = "A";
  const std::string path = scratch_ / "Flood.AME";
  vb::ScreenDriver ui;
  Open(ui, [&](Tarvo2IryuryoForm& f) {
    ui.AnswerFile(path);
    // Command1 writes on the right button, and Command2 below reads on the left one. The file
    // answer is queued before the click that asks for it.
    ui.MouseUp(f.Command1, vb::vbRightButton, 0, 10, 10);
    EXPECT_EQ(f.Frame3.Caption(), path);  // the name as typed
    // Holds on a file system that distinguishes case, where a lower-cased name would be a second
    // file.
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "flood.ame"));
    // The count and one flow are wiped in the model, so the 12.5 seen afterwards can come only
    // from the file.
    PondChannelInflowCount(1, 1) = 0;
    PondEnteredInflowSeries(1, 1, 2) = 0;
    ui.AnswerFile(path);
    ui.MouseUp(f.Command2, vb::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 2)), "12.500");
    // A cancelled choice must leave the flows, the count and the stored path as the previous read
    // left them.
    ui.CancelFile();
    ui.MouseUp(f.Command2, vb::vbLeftButton, 0, 10, 10);
  });
  EXPECT_EQ(PondChannelInflowCount(1, 1), 3);
  EXPECT_DOUBLE_EQ(Flow(2), 12.5);
  EXPECT_EQ(PondChannelInflowFile(1, 1), path);
}

// Back on the main window the report prepares its pages and walks the ponds with their flood
// names emptied; the next pass through the chain still shows the name entered and saves it.
TEST_F(Tarvo2IryuryoTest, SecondPassKeepsAndSavesTheFloodName) {
  Given({0, 12.5, 30});
  LateralFloodName(1) = "";
  TimeStepMinutes = 10;
  vb::ScreenDriver first;
  EXPECT_EQ(Open(first,
                 [&](Tarvo2IryuryoForm& f) {
                   first.Focus(f.Text1);
                   first.Type(f.Text1, "H30洪水");
                   first.Click(f.Command21);
                 }),
            "Tarvo2Isekijoken");
  ASSERT_EQ(LateralFloodName(1), "H30洪水");

  // The report runs between the two passes because it works on the same globals as the screen.
  PondFileNames(1, 1) = scratch_ / "river.dat";
  CalcGroupKind = 1;
  pagemodel::RecordingTarget page;
  print::ReportCaption caption;
  page.StartDoc();
  print::PrintSelectedCalculationReport(page, caption, 1);

  vb::ScreenDriver second;
  std::string shown;
  Open(second, [&](Tarvo2IryuryoForm& f) {
    shown = f.Text1.Text();
    second.Click(f.Command21);
  });
  EXPECT_EQ(shown, "H30洪水");
  // The pond's lateral-overflow block as the save screen writes it, read back.
  const std::string path = scratch_ / "block.dat";
  OpenDataFile(kDataSlot, path, DataFileMode::Output);
  WriteLateralOverflowSection();
  CloseDataFile(kDataSlot);
  // Emptied after writing, so the name found at the end was read from the block.
  LateralFloodName(1) = "";
  OpenDataFile(kDataSlot, path, DataFileMode::Input);
  ReadLateralOverflowSection();
  CloseDataFile(kDataSlot);
  EXPECT_EQ(LateralFloodName(1), "H30洪水");
}

// Going back depends on the guideline, 1 or 2. The start button in context 14 depends on the
// design mode instead. Both ways set LeavingByButton to -1, where Next sets it to 0.
TEST_F(Tarvo2IryuryoTest, NavigationButtonsFollowTheRoad) {
  struct Case {
    vb::Integer guideline, mode, context;
    bool start;
    const char* next;
  };
  const Case cases[] = {{1, 1, 0, false, "Modelinput"}, {2, 1, 0, false, "ModelinputUsui"},
                        {1, 1, 14, true, "FileDialog"}, {1, 2, 14, true, "ZInput"}};
  for (const Case& c : cases) {
    GuidelineInfiltration = c.guideline;
    DesignMode = c.mode;
    CalcContext = c.context;
    Given({0, 1});
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](Tarvo2IryuryoForm& f) { ui.Click(c.start ? f.Command3 : f.Command20); }), c.next);
    EXPECT_EQ(LeavingByButton, -1);
  }
}

}  // namespace
