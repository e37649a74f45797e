/*
 * Runs the river-conditions screen Kadojoken and checks how its options, fields and three grids
 * write to the model's global arrays, here at pond index (1, 1). A test sets the arrays first,
 * because the screen picks its options and frames from them on opening. It then acts through the
 * driver and reads the arrays back, often while the screen is still loaded. The catchment grid fa,
 * the level grid fb and the channel point grid fc each have their own editor box and row rules.
 * Leaving is checked by the name of the screen that follows, with several followers replaced by
 * stubs.
 */
#include "river/kadojoken.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "calc/river_conditions.h"
#include "river/kadohoryusisetu.h"
#include "river_screen_fixture.h"

namespace {

using river::KadojokenForm;
using Strings = std::vector<std::string>;
using namespace model;

class KadojokenTest : public rivertest::RiverScreenTest {
 protected:
  void SetUp() override {
    RiverScreenTest::SetUp();
    calc::EnsureChannelPoints();
    TimeStepMinutes = 10;
    CalcContext = 14;
    CutOffMultiple = 2;
    MieRainPatternUse = 2;
    RiverDischargeFormula = 2;
    PondRainDurationHours(1, 1) = 2;
    WindowCaption = "data.trv  河川条件";
    // 99 is neither of the values the exits are checked for (0 and -1), so those checks prove that
    // the screen wrote the variable.
    LeavingByButton = 99;
    ui::StubbedScreens().insert("Kadohoryusisetu");
    ui::StubbedScreens().insert("hfv");
    ui::StubbedScreens().insert("KadoKouu");
    ui::StubbedScreens().insert("ZInput");
  }
  // Presses and releases the mouse at the middle of the cell. The tests use this before the row
  // insert and delete buttons, which act on the clicked row; for typing and for the popup menu a
  // plain Select is enough.
  static void ClickCell(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col) {
    vb::Single x = 0, y = 0;
    g.Select(row, col);
    g.CellMiddle(row, col, x, y);
    ui.MouseDown(g, vb::vbLeftButton, 0, x, y);
    ui.MouseUp(g, vb::vbLeftButton, 0, x, y);
  }
  // Returns the name of the screen that follows, or an empty string when none does, as when the
  // input is refused and the screen stays.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(KadojokenForm&)>& script) {
    return apptest::OpenScreen(ui, river::Kadojoken, script);
  }
  // Typing on the grid opens its editor box over the cell, so Return has to go to that box and not
  // to the grid. The editor must match the grid: Text for fa, Text5 for fb, Text18 for fc.
  static void EditCell(vb::ScreenDriver& ui, vb::FlexGrid& g, vb::TextBox& editor, long row, long col,
                       const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text);
    ui.Press(editor, vb::vbKeyReturn);
  }
  // The answer to the popup is set before the right click that opens it. An empty item closes the
  // menu without a choice.
  static void Menu(vb::ScreenDriver& ui, vb::FlexGrid& g, const std::string& item) {
    if (item.empty())
      ui.DismissPopup();
    else
      ui.ChoosePopup(item);
    ui.RightClick(g);
  }
  // Puts the pond in the state "river has an effect, level is computed, rainfall same as the
  // pond's". It must run before Open. A level source of 2 would bring up the level table instead,
  // and an effect of 2 means none.
  static void Computed() {
    PondRiverLevelEffect(1, 1) = 1;
    PondRiverLevelSource(1, 1) = 1;
    PondRiverRainSameAsPond(1, 1) = 1;
  }
};

TEST_F(KadojokenTest, EmptyPondOpensWithoutEffect) {
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Frame5.Visible());
    EXPECT_FALSE(f.Frame8.Visible());
    EXPECT_FALSE(f.Frame7.Visible());
    EXPECT_EQ(f.Caption(), "data.trv  河川条件");
    EXPECT_EQ(f.Label6.Caption(), "10.0の倍数");
    EXPECT_EQ(f.Text3.ToolTipText(), "計算時間ピッチ= 10.0(分)で割り切れる数値");
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_none");
  });
  // The script clicked nothing, so these are defaults that opening alone writes to the model. The
  // arrival time of 10 equals the calculation step.
  EXPECT_EQ(PondRiverCatchmentCount(1, 1), 1);
  EXPECT_FLOAT_EQ(PondChannelRoughness(1, 1, 1, 1), 0.03f);
  EXPECT_EQ(PondChannelSectionType(1, 1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondRiverArrivalTime(1, 1), 10);
  EXPECT_EQ(PondRiverLevelEffect(1, 1), 2);
}

TEST_F(KadojokenTest, OptionCascade) {
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    // An unset rainfall choice opens as "異なる".
    EXPECT_EQ(PondRiverRainSameAsPond(1, 1), 2);
    // Choosing an effect also selects the computed level and the single section, so the frames
    // below them appear without further clicks.
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_TRUE(f.Frame4.Visible());
    EXPECT_TRUE(f.Option8.Value());
    EXPECT_TRUE(f.Command3.Visible());
    // The frame grows with the section type: 4575 for the single section, 5535 for the compound
    // one and 6255 for the point table.
    EXPECT_EQ(f.Frame5.Height(), 4575);
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_single");
    ui.Click(f.Option7);
    EXPECT_FALSE(f.Command3.Visible());
    EXPECT_EQ(PondRiverRainSameAsPond(1, 1), 1);
    ui.Click(f.Option2);
    EXPECT_EQ(f.Frame5.Height(), 5535);
    EXPECT_TRUE(f.Frame3.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_compound");
    ui.Click(f.Option9);
    EXPECT_EQ(f.Frame5.Height(), 6255);
    EXPECT_TRUE(f.Frame12.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_points");
    ui.Click(f.Option6);
    // 1441 levels are time 0 plus 1440 steps of 10 minutes, so the last row reads 14,400. The grid
    // has one row more for its heading.
    EXPECT_EQ(f.RiverLevelStepCount(), 1441);
    EXPECT_EQ(f.fb.Rows(), 1442);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1441, 1)), "14,400");
    // Entered levels need no rainfall choice, so it is reset to 0; going back to the computed
    // level sets it to 1.
    EXPECT_EQ(PondRiverRainSameAsPond(1, 1), 0);
    EXPECT_TRUE(f.Frame8.Visible());
    EXPECT_FALSE(f.Frame1.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_levels");
    ui.Click(f.Option5);
    EXPECT_EQ(PondRiverRainSameAsPond(1, 1), 1);
    // Switching the effect off and on again does not bring back the entered levels: the computed
    // level is selected anew.
    ui.Click(f.Option6);
    ui.Click(f.Option4);
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Frame1.Visible());
  });
  PondRainDurationHours(1, 1) = 48;
  // With this setting the stored choice of 2 is overridden on opening: "same as the pond's" is
  // selected and the other option is disabled. The 48 hours lengthen the level table to 2880 steps
  // plus time 0.
  MieRainPatternUse = 1;
  PondRiverRainSameAsPond(1, 1) = 2;
  Open(ui, [&](KadojokenForm& f) {
    EXPECT_TRUE(f.Option7.Value());
    EXPECT_FALSE(f.Option8.Enabled());
    ui.Click(f.Option6);
    EXPECT_EQ(f.RiverLevelStepCount(), 2881);
  });
}

TEST_F(KadojokenTest, FieldsWarnAndWalk) {
  Computed();
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    // Enter on a field: its message (or none) and where the focus goes.
    auto enter = [&](vb::TextBox& box, const std::string& text, const char* message, vb::Control* focus) {
      ui.Focus(box);
      ui.ClearRecord();
      ui.Retype(box, text);
      ui.Press(box, vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), message ? Strings{message} : Strings{}) << text;
      EXPECT_EQ(f.ActiveControl(), focus) << text;
    };
    enter(f.Text3, "20", nullptr, &f.Text17);
    // The bed level may be left blank, but the bed width after it may not, and a refusal keeps the
    // focus in the field.
    enter(f.Text17, "", nullptr, &f.Text19);
    enter(f.Text19, "", "Ｂは､0より大きい数値を入力のこと", &f.Text19);
    enter(f.Text19, "12abc", "数値を入力のこと", &f.Text19);
    enter(f.Text19, "12", nullptr, &f.Text20);
    EXPECT_FLOAT_EQ(PondChannelBedWidth(1, 1, 1, 1), 12);
    enter(f.Text17, "-1.5", nullptr, &f.Text19);  // the bed is a level
    EXPECT_FLOAT_EQ(PondRiverBedLevel(1, 1), -1.5f);
    enter(f.Text23, "0", "ＨＲは､0より大きい数値を入力のこと", &f.Text23);
    enter(f.Text15, "0", "河床勾配の分母は\r\n0より大きい数値を入力のこと", &f.Text15);
    enter(f.Text16, "0", "粗度係数は､0より大きい数値を入力のこと", &f.Text16);
    enter(f.Text16, "0.025", nullptr, &f.Command21);
    ui.Click(f.Option2);
    // The compound section shows the 12 typed for the single one, since both panels edit the same
    // stored width.
    EXPECT_EQ(vb::Trim(f.Text6.Text()), "12.000");
    enter(f.Text8, "0", "ＨRは､0より大きい数値を入力のこと", &f.Text8);
    enter(f.Text24, "0", "ＨULは､0より大きい数値を入力のこと", &f.Text24);
    enter(f.Text2, "0", "粗度係数は\r\n0より大きい数値を入力のこと", &f.Text2);
    ui.Click(f.Option9);
    // With the point table chosen, Return on the arrival time keeps the focus there instead of
    // moving to the bed level as before.
    enter(f.Text3, "20", nullptr, &f.Text3);
    enter(f.Text34, "0", "粗度係数は\r\n0より大きい数値を入力のこと", &f.Text34);
    // A refused value is not stored: the field shows the earlier one, and leaving says nothing more.
    EXPECT_EQ(vb::Trim(f.Text34.Text()), "0.0250");
    ui.ClearRecord();
    ui.Focus(f.Text33);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_FLOAT_EQ(PondChannelRoughness(1, 1, 1, 1), 0.025f);
  });
}

TEST_F(KadojokenTest, CatchmentGrid) {
  Computed();
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    // Return walks through the cells in reading order: from the area to the coefficient, then to
    // the area of the next row.
    EditCell(ui, f.fa, f.Text, 1, 1, "10");
    EXPECT_EQ(f.fa.Col(), 2);
    ui.Type(f.fa, "0.5");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    EditCell(ui, f.fa, f.Text, 2, 1, "30");
    EditCell(ui, f.fa, f.Text, 2, 2, "0.9");
    EXPECT_EQ(vb::Trim(f.Label15[0].Caption()), "40.000");
    // The mean is weighted by area: (10 x 0.5 + 30 x 0.9) / 40 = 0.8.
    EXPECT_EQ(vb::Trim(f.Label17.Caption()), "0.800");
    // From the last cell, Return wraps to the first. The coefficient entered here has no area, and
    // the count of 1 after the cut below shows that such a row is not counted.
    EditCell(ui, f.fa, f.Text, 10, 2, "1");
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    // A cut updates the count, total and mean at once.
    f.fa.Select(2, 1);
    Menu(ui, f.fa, "切り取り(&T)");
    EXPECT_EQ(PondRiverCatchmentCount(1, 1), 1);
    EXPECT_EQ(vb::Trim(f.Label15[0].Caption()), "10.000");
    EXPECT_FLOAT_EQ(PondRiverRunoffCoefficient(1, 1, 2), 0);
    // The paste of a copied block, and a dismissed menu that repeats nothing.
    vb::Clipboard.SetText("30\t0.9\r\n");
    f.fa.Select(2, 1);
    Menu(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(vb::Trim(f.Label17.Caption()), "0.800");
    Menu(ui, f.fa, "");
    EXPECT_DOUBLE_EQ(PondRiverCatchmentArea(1, 1, 2), 30);
    f.fa.Select(1, 1);
    // The selection is extended only after Select has set its first corner. The copied cells are
    // padded to 14 characters, with a tab between columns and a line end after each row.
    f.fa.SetRowSel(2);
    f.fa.SetColSel(2);
    Menu(ui, f.fa, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "        10.000\t         0.500\r\n        30.000\t         0.900\r\n");
    // Three lines pasted at row 9 of a ten-row grid: the third has no row to go to, and the cursor
    // ends on row 10.
    vb::Clipboard.SetText("1\t0.1\r\n2\t0.2\r\n3\t0.3\r\n");
    f.fa.Select(9, 1);
    Menu(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(f.fa.Row(), 10);
    // A coefficient above 1, a negative area or a text refuses what is typed or pasted.
    for (const char* block : {"5\t1.5\r\n", "-5\t0.5\r\n", "abc\t0.5\r\n"}) {
      ui.ClearRecord();
      vb::Clipboard.SetText(block);
      f.fa.Select(2, 1);
      Menu(ui, f.fa, "貼り付け(&P)");
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << block;
      EXPECT_DOUBLE_EQ(PondRiverCatchmentArea(1, 1, 2), 30) << block;
    }
    struct Typed {
      long col;
      const char* text;
      const char* message;
    };
    for (const Typed& t : {Typed{2, "1.5", "流出係数は\r\n0～1の数値を入力のこと"}, Typed{1, "-1", "０以上の数値を入力のこと"},
                           Typed{1, "1e30", "9999999999.999以下の数値を入力のこと"}}) {
      ui.ClearRecord();
      EditCell(ui, f.fa, f.Text, 2, t.col, t.text);
      EXPECT_EQ(ui.MessageTexts(), Strings{t.message}) << t.text;
    }
    EXPECT_DOUBLE_EQ(PondRiverCatchmentArea(1, 1, 2), 30);
    EXPECT_FLOAT_EQ(PondRiverRunoffCoefficient(1, 1, 2), 0.9f);
  });
}

TEST_F(KadojokenTest, LevelGridRowsAndClipboard) {
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    for (long r = 1; r <= 5; ++r) EditCell(ui, f.fb, f.Text5, r, 2, std::to_string(r));
    EXPECT_EQ(PondRiverLevelCount(1, 1), 5);
    // The count is the row of the last level other than 0, so clearing row 5 brings it down to 4.
    // A 0 further up still counts, as the insertion below shows.
    EditCell(ui, f.fb, f.Text5, 5, 2, "0");
    EXPECT_EQ(PondRiverLevelCount(1, 1), 4);
    EditCell(ui, f.fb, f.Text5, 5, 2, "5");
    EditCell(ui, f.fb, f.Text5, 3, 2, "abc");  // refused: the level stays
    EXPECT_EQ(f.fb.TextMatrix(3, 2), "    3.000000");
    EXPECT_EQ(ui.MessageTexts(), Strings{"数値を入力のこと"});
    ui.ClearRecord();
    EditCell(ui, f.fb, f.Text5, 3, 2, "-0.5");  // a level may be below 0
    EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 3), -0.5);
    EditCell(ui, f.fb, f.Text5, 3, 2, "3");
    ClickCell(ui, f.fb, 3, 2);
    // Inserting at row 3 turns 1, 2, 3, 4, 5 into 1, 2, 0, 3, 4, 5. The two deletions then remove
    // the new 0 and the 3, leaving 1, 2, 4, 5.
    ui.Click(f.Command8);
    EXPECT_EQ(PondRiverLevelCount(1, 1), 6);
    EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 4), 3);
    EXPECT_EQ(PondRiverLevel(1, 1, 3), 0);
    ui.Click(f.Command9);
    ui.Click(f.Command9);
    EXPECT_EQ(PondRiverLevelCount(1, 1), 4);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(5, 2)), "");
    // Row 8 lies past the last level, so an insertion there leaves the count alone.
    ClickCell(ui, f.fb, 8, 2);
    ui.Click(f.Command8);
    EXPECT_EQ(PondRiverLevelCount(1, 1), 4);
    vb::Clipboard.SetText("1.5");
    f.fb.Select(4, 2);
    Menu(ui, f.fb, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(PondRiverLevel(1, 1, 4), 1.5);
    ui.Click(f.Command10);
    EXPECT_EQ(PondRiverLevel(1, 1, 1), 0);
    EXPECT_EQ(PondRiverLevelCount(1, 1), 4);
    EXPECT_EQ(GridValuesEdited, 1);
  });
}

TEST_F(KadojokenTest, FullLevelTableRefusesAnInsertion) {
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 2;
  // The array has to be enlarged before it is filled to the last step. With every row in use, an
  // insertion would push out level 1441, so it is refused and the count stays.
  PondRiverLevel.ReDimPreserve(1441);
  for (long r = 1; r <= 1441; ++r) PondRiverLevel(1, 1, r) = 1;
  PondRiverLevelCount(1, 1) = 1441;
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    ClickCell(ui, f.fb, 1, 2);
    ui.Click(f.Command8);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"河川水位は計算時刻の数までです\r\n行を追加できません"}));
  EXPECT_EQ(PondRiverLevelCount(1, 1), 1441);
}

TEST_F(KadojokenTest, PointGridSketchAndFullTable) {
  Computed();
  PondChannelSectionType(1, 1, 1, 1) = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    EXPECT_TRUE(f.Frame11.Visible());
    const float pts[4][2] = {{0, 3}, {2, 0}, {5, 0}, {7, 3}};
    // Only three of the four points go in here. The fourth is typed while the sketch is open, so
    // editing with the drawing visible is covered too.
    for (long i = 0; i < 3; ++i) {
      EditCell(ui, f.fc, f.Text18, i + 1, 1, vb::Str(pts[i][0]));
      EditCell(ui, f.fc, f.Text18, i + 1, 2, vb::Str(pts[i][1]));
    }
    EXPECT_EQ(PondChannelPointCount(1, 1, 1, 1), 3);
    ui.Click(f.Command7);
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_EQ(f.Command7.Caption(), "当初");
    EditCell(ui, f.fc, f.Text18, 4, 1, "7");
    EditCell(ui, f.fc, f.Text18, 4, 2, "3");
    vb::ScreenDriver::SaveScreenshot(f, "kadojoken_sketch");
    ui.Click(f.Command7);
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_EQ(f.Command7.Caption(), "表示");
    vb::Clipboard.SetText("a\tb\tc");
    f.fc.Select(6, 1);
    Menu(ui, f.fc, "貼り付け(&P)");  // no number: refused whole
    EXPECT_EQ(f.fc.TextMatrix(6, 1), "");
    EXPECT_EQ(PondChannelPointX(1, 1, 1, 1, 6), 0);
    EXPECT_EQ(ui.MessageTexts(), Strings{"数値を入力のこと"});
    ui.ClearRecord();
    // The table is filled directly in the model, behind the open screen. All 50 rows are then
    // taken, and an insertion at row 2 would lose the last point.
    for (long i = 1; i <= 50; ++i) PondChannelPointX(1, 1, 1, 1, i) = 1;
    PondChannelPointCount(1, 1, 1, 1) = 50;
    ClickCell(ui, f.fc, 2, 1);
    ui.Click(f.Command11);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"座標は50点までです\r\n行を追加できません"}));
}

// Insertion and deletion at the cursor move both coordinates of every point below it.
TEST_F(KadojokenTest, PointRowsMoveWithBothCoordinates) {
  Computed();
  PondChannelSectionType(1, 1, 1, 1) = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    const float pts[3][2] = {{1, 3}, {2, 4}, {5, 6}};
    for (long i = 0; i < 3; ++i) {
      EditCell(ui, f.fc, f.Text18, i + 1, 1, vb::Str(pts[i][0]));
      EditCell(ui, f.fc, f.Text18, i + 1, 2, vb::Str(pts[i][1]));
    }
    // The stored points in order, the row after them empty on screen.
    auto expectPoints = [&](std::vector<std::array<float, 2>> rows) {
      EXPECT_EQ(PondChannelPointCount(1, 1, 1, 1), static_cast<float>(rows.size()));
      rows.push_back({0, 0});
      for (long r = 1; r <= static_cast<long>(rows.size()); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(PondChannelPointX(1, 1, 1, 1, r), rows[r - 1][0]);
        EXPECT_EQ(PondChannelPointY(1, 1, 1, 1, r), rows[r - 1][1]);
      }
      EXPECT_EQ(vb::Trim(f.fc.TextMatrix(static_cast<long>(rows.size()), 1)), "");
    };
    ClickCell(ui, f.fc, 2, 1);
    ui.Click(f.Command11);
    expectPoints({{1, 3}, {0, 0}, {2, 4}, {5, 6}});
    // The cursor stays on row 2, so the first click removes the inserted blank and the second
    // removes (2, 4), which had moved up into its place.
    ui.Click(f.Command12);
    ui.Click(f.Command12);
    expectPoints({{1, 3}, {5, 6}});
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// Point 4 lies left of and below the datum (-1, -0.5), which the count rule (a coordinate above 0)
// leaves out; the row commands still act on it and move it with the others.
TEST_F(KadojokenTest, PointRowCommandsActOnAPointPastTheCount) {
  struct Case {
    const char* what;
    bool insert;
    long cursorRow;
    std::vector<std::array<float, 2>> points;  // points 1 to 5 after the command
    float count;
  };
  // The count is the last row with a coordinate above 0. Inserting at row 2 gives 4, since the
  // blank row has counted points below it; deleting row 1 gives 2, with the uncounted point now in
  // row 3.
  const Case cases[] = {
      {"delete the uncounted point", false, 4, {{1, 3}, {2, 4}, {5, 6}, {0, 0}, {0, 0}}, 3},
      {"insert at the uncounted point", true, 4, {{1, 3}, {2, 4}, {5, 6}, {0, 0}, {-1, -0.5f}}, 3},
      {"delete a counted point above it", false, 1, {{2, 4}, {5, 6}, {-1, -0.5f}, {0, 0}, {0, 0}}, 2},
      {"insert among the counted points", true, 2, {{1, 3}, {0, 0}, {2, 4}, {5, 6}, {-1, -0.5f}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Computed();
    PondChannelSectionType(1, 1, 1, 1) = 3;
    // SetUp does not run between the cases of this loop, so the points left by the case before
    // have to be wiped by hand.
    for (long r = 1; r <= 50; ++r) PondChannelPointX(1, 1, 1, 1, r) = PondChannelPointY(1, 1, 1, 1, r) = 0;
    PondChannelPointCount(1, 1, 1, 1) = 0;
    vb::ScreenDriver ui;
    Open(ui, [&](KadojokenForm& f) {
      const float pts[4][2] = {{1, 3}, {2, 4}, {5, 6}, {-1, -0.5f}};
      for (long i = 0; i < 4; ++i) {
        EditCell(ui, f.fc, f.Text18, i + 1, 1, vb::Str(pts[i][0]));
        EditCell(ui, f.fc, f.Text18, i + 1, 2, vb::Str(pts[i][1]));
      }
      // A failed ASSERT inside the lambda ends only the script; the screen is still left and the
      // loop goes on with the next case.
      ASSERT_EQ(PondChannelPointCount(1, 1, 1, 1), 3);
      ClickCell(ui, f.fc, c.cursorRow, 1);
      ui.Click(c.insert ? f.Command11 : f.Command12);
      EXPECT_EQ(PondChannelPointCount(1, 1, 1, 1), c.count);
      for (long r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(PondChannelPointX(1, 1, 1, 1, r), c.points[r - 1][0]);
        EXPECT_EQ(PondChannelPointY(1, 1, 1, 1, r), c.points[r - 1][1]);
        // The point below the datum is still shown where it went.
        if (c.points[r - 1][0] == -1) EXPECT_EQ(vb::Trim(f.fc.TextMatrix(r, 2)), "-0.500");
      }
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
  }
}

TEST_F(KadojokenTest, NextBranches) {
  vb::ScreenDriver ui;
  // No effect: the river is cleared, the chain goes on to the save screen with outlet defaults.
  PondRiverArrivalTime(1, 1) = 30;
  PondOutletCount(1, 1) = 1;
  PondCaseCount(1, 1) = 1;
  PondOutletType(1, 1, 1, 1) = 1;
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) { ui.Click(f.Command21); }), "fileout");
  EXPECT_EQ(PondRiverArrivalTime(1, 1), 0);
  EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 5);
  EXPECT_FLOAT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(PondOutletRoughness(1, 1, 1, 1), 0.025f);
  EXPECT_EQ(LeavingByButton, 0);
  // Computed level without catchments stays with its message.
  Computed();
  // The script runs to its end with the screen still loaded, and the focus goes to the grid where
  // the input is lacking. Open then returns an empty name.
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) {
              ui.Click(f.Command21);
              EXPECT_TRUE(f.Loaded());
              EXPECT_EQ(f.ActiveControl(), &f.fa);
            }),
            "");
  EXPECT_EQ(ui.MessageTexts().back(), "CAr､frが、未入力");
  // Computed level, complete, under the sluice formula: the summary of the outlets.
  PondRiverCatchmentArea(1, 1, 1) = 10;
  PondRiverRunoffCoefficient(1, 1, 1) = 0.5f;
  PondRiverArrivalTime(1, 1) = 20;
  for (auto* a : {&PondChannelBedWidth, &PondChannelLeftHeight, &PondChannelRightHeight, &PondChannelLeftSlope,
                  &PondChannelRightSlope, &PondChannelBedSlope})
    (*a)(1, 1, 1, 1) = 1;
  RiverDischargeFormula = 1;
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) { ui.Click(f.Command21); }), "Kadohoryusisetu");
  EXPECT_FLOAT_EQ(PondRiverTotalArea(1, 1), 10);
  // The same complete input now leads to no next screen, so the outcome depends on this context as
  // well. It is set back to 14 for the exits that follow.
  CalcContext = 0;
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) { ui.Click(f.Command21); }), "");
  CalcContext = 14;
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) { ui.Click(f.Command20); }), "hfv");
  EXPECT_EQ(LeavingByButton, -1);
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) { ui.Click(f.Command1); }), "ZInput");
  EXPECT_EQ(Open(ui, [&](KadojokenForm& f) {
              // Computed chose the pond's rainfall, which hides Command3, so the other option has
              // to be clicked first. The rainfall screen opens with this one still loaded.
              ui.Click(f.Option8);
              ui.Click(f.Command3);
              EXPECT_TRUE(f.Loaded());
            }),
            "KadoKouu");
}

TEST_F(KadojokenTest, LevelFileInputAndOutput) {
  PondRiverLevelEffect(1, 1) = 1;
  PondRiverLevelSource(1, 1) = 2;
  const std::string folder = scratch_.MakeFolder("levels");
  const std::string good = folder + "/good.dat";
  {
    // The inner block closes the stream, so the file is complete before the screen reads it.
    // Binary mode keeps the line ends as written. The layout is a quoted title in code page 932,
    // the number of levels, then one level per line.
    std::ofstream out(good, std::ios::binary);
    out << vb::Utf8ToCp932("\"河川水位\"") << "\r\n3\r\n1.5\r\n2.5\r\n3.5\r\n";
  }
  vb::ScreenDriver ui;
  Open(ui, [&](KadojokenForm& f) {
    ui.AnswerFile(good);
    ui.Click(f.Command5);
    EXPECT_EQ(f.Label12.Caption(), "good.dat");
    EXPECT_EQ(PondRiverLevelCount(1, 1), 3);
    EXPECT_FALSE(vb::Trim(f.fb.TextMatrix(3, 2)).empty());
    EXPECT_TRUE(vb::Trim(f.fb.TextMatrix(4, 2)).empty());
    // The name is given without an extension and gets ".dat", with its capital kept. The check
    // that "out.dat" is absent can hold only where file names are case-sensitive.
    ui.AnswerFile(folder + "/Out");
    ui.Click(f.Command6);
    // A file that cannot be written leaves a message and the data.
    ui.AnswerFile(folder + "/missing/out.dat");
    ui.Click(f.Command6);
    ui.CancelFile();
    ui.Click(f.Command5);
  });
  EXPECT_TRUE(std::filesystem::exists(folder + "/Out.dat"));  // the name as typed
  EXPECT_FALSE(std::filesystem::exists(folder + "/out.dat"));
  // The one message comes from the write into a folder that does not exist. Cancelling the file
  // dialog says nothing and keeps the three levels.
  EXPECT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(PondRiverLevelCount(1, 1), 3);
}

}  // namespace
