/*
 * Drives the grid screen of the infiltration test points through simulated keys, clicks and menus,
 * then compares the cells, the message boxes and the global model arrays. Grid row r holds point r
 * - 1, so points 1 to 50 fill rows 2 to 51. Columns 1 to 4 take area, depth, discharge and
 * temperature, and the columns from 5 on hold results. The model outlives the form: a test sets it
 * before Open, works on the form inside the script, and reads what the form left once Open has
 * returned.
 */
#include "tools/ssintokeisu.h"

#include <gtest/gtest.h>

#include "platform/dialogs/clipboard.h"
#include "tools/infiltration_fixture.h"

namespace {

using infiltest::Strings;
using tools::SsintokeisuForm;
using namespace model;

class SsintokeisuTest : public infiltest::InfiltrationTest {
 protected:
  // Shows the form modally and runs the script on it. A button in the script may already have
  // closed the form, so it is unloaded only if still loaded; a screen that refused to leave is
  // closed here too.
  void Open(vb::ScreenDriver& ui, const std::function<void(SsintokeisuForm&)>& script) {
    Record(ui);
    ui.ShowModal<SsintokeisuForm>(tools::Ssintokeisu, [&](SsintokeisuForm& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
  // Writes one point straight into the model, n counting from 1. InfilTestPointCount is not
  // touched, so the caller sets it, and may leave it lower to get a point past the counted ones.
  static void Point(long n, double a, double h, double q, float t) {
    InfilTestBottomArea(n) = a;
    InfilTestDepth(n) = h;
    InfilTestQ(n) = q;
    InfilTestTemperature(n) = t;
  }
  // Typing on the grid opens the box Text over the selected cell, so the end key goes to that box
  // and not to the grid. An endKey of 0 leaves the edit open, for tests of what a button does with
  // it.
  static void EditCell(vb::ScreenDriver& ui, SsintokeisuForm& f, long row, long col, const std::string& text,
                       vb::Integer endKey = vb::vbKeyReturn) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    ui.Type(f.fa, text);
    if (endKey) ui.Press(f.Text, endKey);
  }
  // The answer is given before the right click that brings up the menu. An empty item closes the
  // menu without a choice.
  static void Menu(vb::ScreenDriver& ui, SsintokeisuForm& f, const std::string& item) {
    if (item.empty())
      ui.DismissPopup();
    else
      ui.ChoosePopup(item);
    ui.RightClick(f.fa);
  }
  // Select sets the anchor corner first; the two Sel calls then stretch the block from it to the
  // opposite corner.
  static void SelectBlock(SsintokeisuForm& f, long r1, long c1, long r2, long c2) {
    f.fa.Select(r1, c1);
    f.fa.SetRowSel(r2);
    f.fa.SetColSel(c2);
  }
  // Sends a real mouse press and release at the middle of the cell, because the row commands
  // depend on GridCurrentRow: a click on row 6 sets it to 5.
  static void ClickCell(vb::ScreenDriver& ui, SsintokeisuForm& f, long row, long col) {
    vb::Single x = 0, y = 0;
    f.fa.Select(row, col);
    f.fa.CellMiddle(row, col, x, y);
    ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
  }
  static std::string Cell(SsintokeisuForm& f, long r, long c) { return vb::Trim(f.fa.TextMatrix(r, c)); }
};

// With no points stored, rows 2 to 11 are prefilled with an area of 707 and row 12 stays blank.
// Closing leaves those ten as the point count.
TEST_F(SsintokeisuTest, FreshScreenShowsTenPointsOf707) {
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    EXPECT_EQ(f.Caption(), "設計浸透量の計算");
    EXPECT_EQ(f.Label2.Caption(), "１．区分面ごとの円筒型実験施設における平均浸透能力係数(a15)計算");
    EXPECT_EQ(Cell(f, 2, 1), "707");
    EXPECT_EQ(Cell(f, 11, 1), "707");
    EXPECT_EQ(Cell(f, 11, 5), "1.580");
    EXPECT_EQ(Cell(f, 11, 6), "0.000");
    EXPECT_EQ(Cell(f, 12, 1), "");
    EXPECT_EQ(Cell(f, 2, 0), "1");
    EXPECT_EQ(vb::Trim(f.Label5.Caption()), "0.000");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    vb::ScreenDriver::SaveScreenshot(f, "ssintokeisu");
  });
  EXPECT_EQ(InfilTestPointCount, 10);
  EXPECT_EQ(GridCurrentRow, 1);
}

TEST_F(SsintokeisuTest, CellsStoreCalculateAndWalk) {
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    EditCell(ui, f, 2, 2, "10");
    EditCell(ui, f, 2, 3, "3000");
    EXPECT_DOUBLE_EQ(InfilTestQ(1), 3000);
    EXPECT_EQ(f.fa.TextMatrix(2, 3), "      3000.000");
    // Return moves one entered column to the right. From column 4 it skips the results and goes to
    // column 1 of the next row.
    EXPECT_EQ(f.fa.Col(), 4);
    ui.Type(f.fa, "12");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(Cell(f, 2, 7), "0.465");
    EXPECT_EQ(vb::Trim(f.Label5.Caption()), "0.465");
    EXPECT_EQ(vb::Trim(f.Label7.Caption()), "0.465");
    // Row 51 is the last point, so Return in its last entered column has nowhere to go and the
    // cursor stays.
    EditCell(ui, f, 51, 4, "5");
    EXPECT_EQ(f.fa.Row(), 51);
    EXPECT_EQ(f.fa.Col(), 4);
    EditCell(ui, f, 3, 2, "12");
    EXPECT_DOUBLE_EQ(InfilTestDepth(2), 12);
    // Not one number, negative, or wider than the cell shows: refused, the depth stays.
    for (const char* bad : {"12abc", "abc", "-1", "1e30", "12345678"}) {
      // Cleared for each value, so that the single message counted below belongs to this entry
      // alone.
      ui.ClearRecord();
      EditCell(ui, f, 3, 2, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_DOUBLE_EQ(InfilTestDepth(2), 12) << bad;
      EXPECT_EQ(Cell(f, 3, 2), "12.000") << bad;
    }
    ui.ClearRecord();
    // Zero is the lower limit and is accepted, unlike -1 above.
    EditCell(ui, f, 3, 2, "0");
    EXPECT_DOUBLE_EQ(InfilTestDepth(2), 0);
    // The results are the calculation's: no key opens them.
    f.fa.Select(2, 7);
    ui.Focus(f.fa);
    ui.Type(f.fa, "9");
    EXPECT_FALSE(f.Text.Visible());
    EXPECT_EQ(Cell(f, 2, 7), "0.465");
    // Escape drops the typed 99, and the depth keeps the 0 stored before.
    EditCell(ui, f, 3, 2, "99", vb::vbKeyEscape);
    EXPECT_DOUBLE_EQ(InfilTestDepth(2), 0);
    // Points without depth give no a15 and stay out of the mean.
    EXPECT_EQ(Cell(f, 3, 7), "");
  });
  // Point 1 alone has area, depth and discharge, so the count drops from the ten prefilled rows to
  // 1.
  EXPECT_EQ(InfilTestPointCount, 1);
  EXPECT_FLOAT_EQ(InfilA15, 0.465f);
  EXPECT_EQ(SkipNextRefresh, 1);
}

TEST_F(SsintokeisuTest, InsertAndDeletePoints) {
  // Area and discharge differ from point to point, so a shifted point can be recognised by its
  // values.
  for (long n = 1; n <= 12; ++n) Point(n, 700 + n, 10, 1000 * n, 15);
  InfilTestPointCount = 12;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    ClickCell(ui, f, 6, 1);
    EXPECT_EQ(GridCurrentRow, 5);
    // Inserting at point 5 blanks it and moves the later ones down by one: 705 goes from point 5
    // to 6, and the 12000 of point 12 to 13.
    ui.Click(f.Command8);
    EXPECT_EQ(InfilTestPointCount, 13);
    EXPECT_EQ(InfilTestBottomArea(5), 0);
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(6), 705);
    EXPECT_DOUBLE_EQ(InfilTestQ(13), 12000);
    // The cursor is still on the blank point 5, so deleting it undoes the insertion and clears the
    // vacated point 13.
    ui.Click(f.Command9);
    EXPECT_EQ(InfilTestPointCount, 12);
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(5), 705);
    EXPECT_EQ(InfilTestBottomArea(13), 0);
    // A cursor below the last point changes nothing.
    ClickCell(ui, f, 20, 1);
    ui.Click(f.Command8);
    ui.Click(f.Command9);
    EXPECT_EQ(InfilTestPointCount, 12);
  });
}

// A point typed in part past the counted ones is a row of the grid too: the row commands move and
// delete it, and it stays shown.
TEST_F(SsintokeisuTest, APointTypedInPartPastTheCountMovesAndIsDeleted) {
  Point(1, 707, 10, 1000, 15);
  Point(2, 707, 10, 2000, 15);
  Point(3, 600, 8, 0, 15);  // no discharge yet
  InfilTestPointCount = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    EXPECT_EQ(Cell(f, 4, 1), "600");
    ClickCell(ui, f, 4, 1);
    ui.Click(f.Command8);
    // Grid row 4 is point 3: it becomes blank and its 600 and 8 move to point 4. The count stays
    // 2, since the moved point still has no discharge.
    EXPECT_EQ(InfilTestBottomArea(3), 0);
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(4), 600);
    EXPECT_DOUBLE_EQ(InfilTestDepth(4), 8);
    EXPECT_EQ(Cell(f, 5, 1), "600");
    EXPECT_EQ(InfilTestPointCount, 2);
    ClickCell(ui, f, 5, 1);
    ui.Click(f.Command9);
    EXPECT_EQ(InfilTestBottomArea(4), 0);
    EXPECT_EQ(InfilTestDepth(4), 0);
    EXPECT_EQ(Cell(f, 5, 1), "");
    EXPECT_EQ(InfilTestPointCount, 2);
    EXPECT_DOUBLE_EQ(InfilTestQ(2), 2000);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(SsintokeisuTest, FiftyFirstPointIsRefused) {
  for (long n = 1; n <= kInfilTestPoints; ++n) Point(n, 707, 10, 100, 15);
  InfilTestPointCount = 50;
  vb::ScreenDriver ui;
  // All 50 places are taken, so an insertion would push the last point out of the table. The
  // command answers with a message and leaves the points as they are.
  Open(ui, [&](SsintokeisuForm& f) { ui.Click(f.Command8); });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"測点は50点までです\r\n行を追加できません"}));
  EXPECT_EQ(InfilTestPointCount, 50);
  EXPECT_DOUBLE_EQ(InfilTestQ(50), 100);
}

// An edit open when a button acts goes into the cell it covers before the button acts.
TEST_F(SsintokeisuTest, OpenEditIsCommittedBeforeTheButtons) {
  for (long n = 1; n <= 3; ++n) Point(n, 707, 10, 1000 * n, 15);
  InfilTestPointCount = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    ClickCell(ui, f, 3, 3);
    EditCell(ui, f, 3, 3, "5555", 0);
    ui.Click(f.Command8);
    // The 5555 was typed into point 2 and stored there first; the insertion then moved it to point
    // 3 and left point 2 blank. Stored after the insertion, it would have landed in the blank row.
    EXPECT_DOUBLE_EQ(InfilTestQ(3), 5555);
    EXPECT_EQ(InfilTestQ(2), 0);
    EditCell(ui, f, 2, 1, "800", 0);
    // Command10 clears the points, including the 800 that was still being typed.
    ui.Click(f.Command10);
    EXPECT_EQ(InfilTestBottomArea(1), 0);
    EXPECT_EQ(Cell(f, 2, 1), "");
    EditCell(ui, f, 2, 3, "777", 0);
    // The 777 is stored, but a discharge without area and depth makes no point. The calculation
    // refuses and no next screen is shown.
    ui.Click(f.Command21);
  });
  EXPECT_DOUBLE_EQ(InfilTestQ(1), 777);
  EXPECT_EQ(ui.MessageTexts(), (Strings{"測点データは\r\n最低１個は入力のこと"}));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(SsintokeisuTest, NavigationAndCalculation) {
  Point(1, 707, 10, 3000, 12);
  Point(2, 707, 12, 2500, 18);
  Point(3, 707, 8, 4000, 15.5f);
  InfilTestPointCount = 3;
  CalcContext = 9;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    EXPECT_EQ(vb::Trim(f.Label5.Caption()), "0.480");
    // Zeroed behind the form, so the 0.48 found after closing can only come from the calculation
    // that the next button runs.
    InfilA15 = 0;
    ui.Click(f.Command21);
  });
  EXPECT_FLOAT_EQ(InfilA15, 0.48f);
  EXPECT_EQ(shown_, (Strings{"Ssintoryo"}));
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_EQ(LeavingByButton, 0);
  EXPECT_EQ(CalcExecuted, 0);
  Open(ui, [&](SsintokeisuForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(CalcExecuted, 1);
    ui.Click(f.Command20);
  });
  // The list holds just this run's screen, not the Ssintoryo of the run before: Open starts the
  // record anew.
  EXPECT_EQ(shown_, (Strings{"Ssintoshurui"}));
  EXPECT_EQ(LeavingByButton, -1);
  Open(ui, [&](SsintokeisuForm& f) { ui.Click(f.Command4); });
  EXPECT_EQ(SkipResultPreview, 0);
  EXPECT_TRUE(shown_.empty());
  ToolCallerCode = 7;
  Open(ui, [&](SsintokeisuForm& f) {
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_EQ(f.Caption(), WindowCaption);
  });
}

TEST_F(SsintokeisuTest, ClipboardCopyCutAndPaste) {
  for (long n = 1; n <= 3; ++n) Point(n, 100 * n, n, 10 * n, 15);
  InfilTestPointCount = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    SelectBlock(f, 2, 1, 3, 2);
    Menu(ui, f, "コピー(&C)");
    // Cells are copied with the padding they are shown with, a tab between columns and a line end
    // after the last row too.
    EXPECT_EQ(vb::Clipboard.GetText(), "    100\t   1.000\r\n    200\t   2.000\r\n");
    // A block starting in a result column does nothing.
    vb::Clipboard.SetText("keep");
    SelectBlock(f, 2, 5, 3, 6);
    Menu(ui, f, "コピー(&C)");
    Menu(ui, f, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), "keep");
    // Column 4 to 7: the result texts go along and are blanked by the cut.
    SelectBlock(f, 4, 4, 4, 7);
    Menu(ui, f, "切り取り(&T)");
    EXPECT_EQ(InfilTestTemperature(3), 0);
    EXPECT_EQ(Cell(f, 4, 4), "0.0");
    EXPECT_EQ(Cell(f, 4, 7), "");

    // The last line has no line end and still counts as a row. The cursor finishes on the last
    // cell pasted, row 3, column 2.
    vb::Clipboard.SetText("100\t5\r\n200\t6");
    f.fa.Select(2, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(2), 200);
    EXPECT_DOUBLE_EQ(InfilTestDepth(2), 6);
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 2);
    // A dismissed menu repeats nothing.
    InfilTestDepth(2) = 9;
    Menu(ui, f, "");
    EXPECT_DOUBLE_EQ(InfilTestDepth(2), 9);

    // Row 50 is point 49, so the first two lines fill points 49 and 50 and the third is dropped.
    vb::Clipboard.SetText("1\r\n2\r\n3\r\n");
    f.fa.Select(50, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(49), 1);
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(50), 2);
    EXPECT_EQ(f.fa.Row(), 51);

    // Only the entered columns take a paste: the results stay the calculation's.
    vb::Clipboard.SetText("7\t8\t9\t10\t11");
    f.fa.Select(5, 4);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_FLOAT_EQ(InfilTestTemperature(4), 7);
    EXPECT_NE(Cell(f, 5, 7), "10");
    EXPECT_EQ(f.fa.Col(), 4);
    // A block with a number its cell refuses is refused whole.
    vb::Clipboard.SetText("300\t-2\r\n");
    f.fa.Select(5, 1);
    ui.ClearRecord();
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(ui.MessageTexts(), (Strings{"０以上の数値を入力のこと"}));
    EXPECT_NE(InfilTestBottomArea(4), 300);

    // The first line decides the columns; an ending TAB counts an empty one.
    vb::Clipboard.SetText("1\t2\r\n3\t4\t5\r\n");
    f.fa.Select(6, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(InfilTestDepth(6), 4);
    EXPECT_EQ(InfilTestQ(6), 0);
    // A depth to overwrite: the empty field after the tab must set it to 0, not skip it.
    InfilTestDepth(7) = 3;
    vb::Clipboard.SetText("5\t\r\n");
    f.fa.Select(8, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(InfilTestBottomArea(7), 5);
    EXPECT_EQ(InfilTestDepth(7), 0);
  });
}

// Test type 2 changes the headings to those of a model facility.
TEST_F(SsintokeisuTest, ModelTestCaptions) {
  InfilTestType = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](SsintokeisuForm& f) {
    EXPECT_EQ(f.Label1[1].Caption(), "モデル施設による現地浸透実験の場合");
    EXPECT_EQ(f.Label3.Caption(), "実物大モデルにおける試験結果");
  });
}

}  // namespace
