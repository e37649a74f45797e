/*
 * Drives the inflow entry screen through simulated typing, clicks, popup choices and file answers,
 * then checks both the grid and the model arrays behind it. The fixture prepares one pond, and the
 * tests seed its series, run a script while the modal screen is open, and read the results during
 * the script or after it closes. Grid rows count from 0 and series values from 1, so row r shows
 * value r + 1. The series lives in global model state shared with the screen, so its count and
 * array size matter as much as its values.
 */
#include "ui/pond/hydo_gamen_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"
#include "ui/pond/pond_network_fixture.h"

namespace {

using ::ui::HydoGamenInputForm;
using Strings = std::vector<std::string>;

class HydoGamenInputTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();  // the reader's messages
    apptest::OnePondAStage(2, 1);
    model::MenuStage = 1;
    model::MenuColumn = 5;
    // Maps the menu position set above, stage 1 and column 5, to pond 1; this is why the helpers
    // below read and write index (1, 1).
    model::PondIndexAtPosition(1, 5) = 1;
    model::TimeStepMinutes = 10;
    model::LastFolder.clear();
    model::LastFileName.clear();
  }
  void Open(vb::ScreenDriver& ui, const std::function<void(HydoGamenInputForm&)>& script) {
    ui.ShowModal<HydoGamenInputForm>(::ui::HydoGamenInput, [&](HydoGamenInputForm& f) {
      script(f);
      // The modal call returns once the screen is closed. A script that already left through
      // Command21 has unloaded the form, so the closing click is skipped.
      if (f.Loaded()) ui.Click(f.Command20);
    });
  }
  // Types into the inflow column as a user would: the first character goes to the grid, the rest
  // to whatever then has the input, and Return ends the entry.
  static void TypeCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, const std::string& text) {
    g.Select(row, 2);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    ui.Press(vb::vbKeyReturn);
  }
  // Seeds the series and sets its count. Entries past the count are not cleared, so they may still
  // hold older values.
  static void Values(std::initializer_list<double> v) {
    // Leaving through Command21 can cut the third dimension down to the count, so it is widened
    // again before seeding.
    if (model::PondGivenHydrograph.UBound(3) < 400) model::PondGivenHydrograph.ReDimPreserve(400);
    long i = 0;
    for (double x : v) model::PondGivenHydrograph(1, 1, ++i) = x;
    model::PondGivenHydrographCount(1, 1) = i;
  }
  static long Count() { return model::PondGivenHydrographCount(1, 1); }
  static double Value(long i) { return model::PondGivenHydrograph(1, 1, i); }
};

TEST_F(HydoGamenInputTest, TypedValuesAndTheCountRule) {
  vb::ScreenDriver ui;
  Open(ui, [&](HydoGamenInputForm& f) {
    EXPECT_EQ(f.Caption(), "ハイドロデータ入力");
    EXPECT_EQ(f.fa.Rows(), 400);
    // Row 3 at the 10-minute step: 3 × 10 = 30.
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 1)), "30");
    TypeCell(ui, f.fa, 0, "7");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 2)), "0.0000");  // the inflow at time 0 is always 0
    EXPECT_EQ(ui.MessageTexts(), Strings{"継続時間0分の流量は0を入力のこと"});
    TypeCell(ui, f.fa, 3, "5");
    // Row 3 is the fourth value, so the count reaches 4 although rows 1 and 2 were not typed.
    EXPECT_EQ(Count(), 4);
    TypeCell(ui, f.fa, 3, "0");
    // A typed zero is a flow like another and does not shorten the series.
    EXPECT_EQ(Count(), 4);
    vb::ScreenDriver::SaveScreenshot(f, "HydoGamenInput_typed");
  });
  EXPECT_EQ(Value(1), 0);
  EXPECT_EQ(model::DataEditState, 1);
}

// A flow that is no number, negative or beyond its cell is refused and the earlier one stays; a
// pasted block with one is refused whole.
TEST_F(HydoGamenInputTest, FlowsTheCellsCannotHoldAreRefused) {
  Values({0, 1, 2});
  vb::ScreenDriver ui;
  Open(ui, [&](HydoGamenInputForm& f) {
    for (const char* typed : {"abc", "-7", "1e30", "1.8\t0.6"}) {
      // Without this, messages of the earlier entries would add up and the check for exactly one
      // would fail.
      ui.ClearRecord();
      TypeCell(ui, f.fa, 1, typed);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << typed;
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 2)), "1.0000") << typed;
    }
    // The 5 alone would be acceptable for row 1; the -1 meant for row 2 makes the whole block
    // fail, so value 2 must still be 1 afterwards.
    vb::Clipboard.SetText("5\r\n-1\r\n");
    f.fa.Select(1, 2);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 2)), "2.0000");
  });
  EXPECT_EQ(Value(2), 1);
  EXPECT_EQ(Value(3), 2);
  EXPECT_EQ(Count(), 3);
}

TEST_F(HydoGamenInputTest, DurationsAtAHalfMinuteStep) {
  model::TimeStepMinutes = 0.5f;
  vb::ScreenDriver ui;
  Open(ui, [&](HydoGamenInputForm& f) {
    Strings shown;
    for (long r = 0; r <= 6; ++r) shown.push_back(vb::Trim(f.fa.TextMatrix(r, 1)));
    // The times 0, 0.5, 1, 1.5, 2, 2.5 and 3 are shown rounded half to even: 0.5 gives 0, while
    // 1.5 and 2.5 both give 2.
    EXPECT_EQ(shown, (Strings{"0", "0", "1", "2", "2", "2", "3"}));
  });
}

TEST_F(HydoGamenInputTest, BackNeedsValuesAndASavedFile) {
  const std::string file = scratch_.MakeFolder("Hydro") + "/In.HDG";
  vb::ScreenDriver ui;
  Values({0});
  Open(ui, [&](HydoGamenInputForm& f) {
    // A single zero does not count as inflow data, so the screen stays open.
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    TypeCell(ui, f.fa, 1, "2.5");
    TypeCell(ui, f.fa, 2, "1");
    ui.Click(f.Command21);
    // With values present but not saved, the second attempt is refused too and the focus moves to
    // the save button.
    EXPECT_EQ(f.ActiveControl(), &f.Command1);
    ui.AnswerFile(file);
    ui.MouseUp(f.Command1, vb::vbLeftButton, 0, 10, 10);
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"流入データがありません", "ファイルの保存を行ってください"}));
  // Leaving trims the array from 400 entries to the three in use.
  EXPECT_EQ(model::PondGivenHydrograph.UBound(3), 3);
  EXPECT_EQ(model::PondFacilityType(1, 1), 2);
  EXPECT_EQ(model::LeavingByButton, 0);
  EXPECT_FALSE(vb::FileExists(scratch_ / "Hydro/in.hdg"));  // the name as typed, its extension "hdg"
  const std::vector<vb::String> lines = vb::ReadCp932Lines(scratch_ / "Hydro/In.hdg");
  // The header carries the count 3 and the 10-minute step, followed by one value per line.
  EXPECT_EQ(lines, (std::vector<vb::String>{"\"\",3,10", "0", "2.5", "1"}));
}

TEST_F(HydoGamenInputTest, RowsAreInsertedAndDeletedAtTheCursorWithinTheSeries) {
  vb::ScreenDriver ui;
  Values({0, 1, 2, 3, 4});
  Open(ui, [&](HydoGamenInputForm& f) {
    f.fa.Select(2, 2);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 10, 10);
    f.fa.Select(2, 2);
    ui.Click(f.Command11);
    // Inserting at row 2 turns 0, 1, 2, 3, 4 into 0, 1, 0, 2, 3, 4.
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(Value(3), 0);
    EXPECT_EQ(Value(4), 2);
    ui.Click(f.Command12);
    ui.Click(f.Command12);
    // The first deletion removes the inserted zero, the second the 2, leaving 0, 1, 3, 4 and a
    // blank row 4.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Value(3), 3);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(4, 2)), "");
  });
  // A full series has no room for an inserted value: refused.
  model::PondGivenHydrograph.ReDimPreserve(400);
  for (long i = 1; i <= 400; ++i) model::PondGivenHydrograph(1, 1, i) = 1;
  model::PondGivenHydrographCount(1, 1) = 400;
  ui.ClearRecord();
  Open(ui, [&](HydoGamenInputForm& f) {
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 10, 10);
    ui.Click(f.Command11);
  });
  EXPECT_EQ(Count(), 400);
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(ui.MessageTexts()[0], "流量データは400個までです\r\n行を追加できません");
}

TEST_F(HydoGamenInputTest, DeletingAStepPastTheSeriesKeepsItWhole) {
  // Cursor rows past the five values: just after the last one, and further down.
  for (long row : {5L, 9L}) {
    SCOPED_TRACE(row);
    vb::ScreenDriver ui;
    Values({0, 1, 2, 3, 4});
    Open(ui, [&](HydoGamenInputForm& f) {
      f.fa.Select(row, 2);
      ui.MouseUp(f.fa, vb::vbLeftButton, 0, 10, 10);
      ui.Click(f.Command12);
      // The last value sits in row 4, so rows 5 and 9 have nothing to delete; the count must not
      // drop.
      EXPECT_EQ(Count(), 5);
      EXPECT_EQ(Value(5), 4);
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(4, 2)), "4.0000");
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
  }
}

TEST_F(HydoGamenInputTest, AShorterFileLeavesNoTail) {
  vb::ScreenDriver ui;
  Values({0, 1, 2, 3, 4, 5});
  ui.AnswerFile(std::string(TARVO_TEST_DATA) + "/model/h1.hdg");
  Open(ui, [&](HydoGamenInputForm& f) {
    ui.MouseUp(f.Command2, vb::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.Frame3.Caption(), "h1.hdg");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 2)), "");
    // Read while the screen is open: Command21 then cuts the array to three entries, and index 4
    // would be out of range.
    EXPECT_EQ(Value(4), 0);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(model::PondGivenHydrograph.UBound(3), 3);
  EXPECT_EQ(model::LastFileName, "h1.hdg");
}

TEST_F(HydoGamenInputTest, ClipboardOfTheInflowColumn) {
  vb::ScreenDriver ui;
  Values({0, 1, 2, 3, 4, 5, 6, 7});
  Open(ui, [&](HydoGamenInputForm& f) {
    f.fa.Select(4, 2, 6, 2);
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    // Each value is padded to nine characters with four decimals, and the last line ends with a
    // line break too.
    EXPECT_EQ(vb::Clipboard.GetText(), "   4.0000\r\n   5.0000\r\n   6.0000\r\n");
    f.fa.Select(10, 2);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    // Three lines pasted from row 10 fill rows 10 to 12, and the cursor ends on the last of them.
    EXPECT_EQ(f.fa.Row(), 12);
    // Pasting into a fixed column does nothing.
    f.fa.Select(20, 1);
    ui.ChoosePopup("貼り付け(&P)");
    ui.RightClick(f.fa);
    ui.DismissPopup();
    ui.RightClick(f.fa);
  });
  EXPECT_EQ(Value(11), 4);
  EXPECT_EQ(Value(13), 6);
  // The paste ends at value 13, which extends the count from 8 across the untouched rows 8 and 9.
  // Had the paste at row 20 been taken, the count would be higher.
  EXPECT_EQ(Count(), 13);
  EXPECT_EQ(Value(21), 0);
}

}  // namespace
