/*
 * Drives the conduit data screen of the outlet facilities with scripted input and checks its grid,
 * the pond arrays behind it and the screen it leads to. The fixture fills the global arrays for
 * one pond, and a test then runs a script on the open form. The script works on the form while the
 * assertions read the same globals the form writes. What one script leaves in them is still there
 * for the next Open within a test, so values a script has cleared must be entered again.
 */
#include "river/kadohoryusisetu.h"

#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "river/kadojoken.h"
#include "river_screen_fixture.h"

namespace {

using river::KadohoryusisetuForm;
using Strings = std::vector<std::string>;
using namespace model;

class KadohoryusisetuTest : public rivertest::RiverScreenTest {
 protected:
  // The outlet arrays are indexed by pond (two indices), facility and case. Facility 1 has a
  // conduit in all three cases; facility 2 is a pump and has none.
  void SetUp() override {
    RiverScreenTest::SetUp();
    CalcContext = 14;
    WindowCaption = "data.trv  放流施設";
    PondOutletCount(1, 1) = 2;
    PondCaseCount(1, 1) = 3;
    for (long k = 1; k <= 3; ++k) {
      PondOutletType(1, 1, 1, k) = 1;
      PondOutletType(1, 1, 2, k) = 4;
      PondFacilityName(1, 1, 1, k) = "ｵﾘﾌｨｽ";
      PondFacilityName(1, 1, 2, k) = "ﾎﾟﾝﾌﾟ";
    }
    // Facility 11 lies outside the count of 2; the first test checks that typing below the last
    // row gives it no pipe length.
    PondOutletType(1, 1, 11, 1) = 8;
    PondSillHeight(1, 1, 1) = 1.5;
    ui::StubbedScreens().insert("kadojoken");
  }
  // Returns the name of the screen the form leads to, or an empty string when the script ends
  // without leaving it.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(KadohoryusisetuForm&)>& script) {
    return apptest::OpenScreen(ui, river::Kadohoryusisetu, script);
  }
  // Typing starts on the grid, but Return goes to the text box that edits the cell. On a cell that
  // takes no input the same keys must leave the array as it was.
  static void EditCell(vb::ScreenDriver& ui, KadohoryusisetuForm& f, long row, long col, const std::string& text) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    ui.Type(f.fa, text);
    ui.Press(f.Text, vb::vbKeyReturn);
  }
  // The choice is set before the right click, because that click opens the menu that uses it.
  static void Menu(vb::ScreenDriver& ui, KadohoryusisetuForm& f, const std::string& item) {
    ui.ChoosePopup(item);
    ui.RightClick(f.fa);
  }
};

TEST_F(KadohoryusisetuTest, RowsEditsAndCases) {
  vb::ScreenDriver ui;
  Open(ui, [&](KadohoryusisetuForm& f) {
    EXPECT_EQ(f.Caption(), "data.trv  放流施設");
    EXPECT_TRUE(f.Label9.Visible());
    EXPECT_FALSE(f.Label10.Visible());
    EXPECT_EQ(f.fa.TextMatrix(0, 3), "矩形断面");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 1)), "1.500");
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 4)), "0.000");
    EXPECT_EQ(f.fa.TextMatrix(1, 4), "");
    // Columns 4 to 6 hold pipe length, inflow loss and roughness, so the cursor starts on the
    // first conduit value of the first facility.
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 4);
    vb::ScreenDriver::SaveScreenshot(f, "kadohoryusisetu");
    // The pump has no conduit: its cells open no editor and take nothing.
    EditCell(ui, f, 1, 4, "3");
    EXPECT_EQ(PondOutletPipeLength(1, 1, 2, 1), 0);
    EXPECT_EQ(f.fa.TextMatrix(1, 4), "");
    EditCell(ui, f, 0, 4, "12");
    EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 12);
    EXPECT_EQ(f.fa.Col(), 5);
    EditCell(ui, f, 0, 6, "0.013");
    // Return moves one column right, and from column 6 to column 4 of the next row.
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 4);
    // A text, a negative value or one the cell cannot show is refused; the value stays.
    for (const char* typed : {"abc", "-0.5", "1e30"}) {
      // Emptied on each pass, so that the count of 1 covers this entry's message alone.
      ui.ClearRecord();
      EditCell(ui, f, 0, 5, typed);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << typed;
      EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 5)), "0.000") << typed;
    }
    EXPECT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0);
    // Below the last facility nothing shows and nothing is taken.
    EditCell(ui, f, 2, 4, "4");
    EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 11, 1), 0);
    EXPECT_EQ(f.fa.TextMatrix(2, 4), "");
    ui.Click(f.Label9);
    EXPECT_EQ(OutletScreenCase, 3);
    EXPECT_EQ(f.Label9.BackColor(), vb::RGB(0, 255, 0));
    EXPECT_EQ(f.Label7.BackColor(), vb::RGB(255, 255, 255));
    EXPECT_EQ(f.fa.Row(), 0);
    // The 12 typed above belongs to case 1; case 3 still has no length.
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 4)), "0.000");
  });
}

TEST_F(KadohoryusisetuTest, NextChecksEveryCase) {
  for (long k = 1; k <= 3; ++k) {
    PondOutletPipeLength(1, 1, 1, k) = 5;
    PondOutletInflowLoss(1, 1, 1, k) = 0.5f;
    PondOutletRoughness(1, 1, 1, k) = 0.025f;
  }
  // The gap is in case 2 while the screen shows case 1, so a check of the shown case alone would
  // let the form go on.
  PondOutletRoughness(1, 1, 1, 2) = 0;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](KadohoryusisetuForm& f) {
              ui.Click(f.Command21);
              EXPECT_TRUE(f.Loaded());
              EXPECT_EQ(f.fa.Row(), 1);
              EXPECT_EQ(f.fa.Col(), 4);
              EXPECT_EQ(OutletScreenCase, 1);
              ui.Click(f.Command10);
              // Clearing reaches the cases not shown too: case 3 loses its length of 5 while case
              // 1 is on the screen.
              EXPECT_EQ(PondOutletPipeLength(1, 1, 1, 3), 0);
              EXPECT_EQ(vb::Trim(f.fa.TextMatrix(0, 5)), "0.000");
              EXPECT_EQ(f.fa.TextMatrix(1, 5), "");
            }),
            "");
  EXPECT_EQ(ui.MessageTexts(), (Strings{"データが、未入力"}));
  PondOutletRoughness(1, 1, 1, 1) = PondOutletRoughness(1, 1, 1, 2) = PondOutletRoughness(1, 1, 1, 3) = 0.02f;
  for (long k = 1; k <= 3; ++k) {
    PondOutletPipeLength(1, 1, 1, k) = 5;
    PondOutletInflowLoss(1, 1, 1, k) = 0.5f;
  }
  EXPECT_EQ(Open(ui, [&](KadohoryusisetuForm& f) { ui.Click(f.Command21); }), "fileout");
  // 0 after going forward, -1 (True in Visual Basic) after going back.
  EXPECT_EQ(LeavingByButton, 0);
  EXPECT_EQ(Open(ui, [&](KadohoryusisetuForm& f) { ui.Click(f.Command20); }), "kadojoken");
  EXPECT_EQ(LeavingByButton, -1);
}

TEST_F(KadohoryusisetuTest, ClipboardAndTypeNames) {
  PondOutletType(1, 1, 2, 1) = 5;
  PondOutletPipeLength(1, 1, 1, 1) = 5;
  PondOutletInflowLoss(1, 1, 1, 1) = 0.5f;
  vb::ScreenDriver ui;
  Open(ui, [&](KadohoryusisetuForm& f) {
    EXPECT_EQ(f.fa.TextMatrix(1, 3), "浸透ﾄﾚﾝﾁ");
    f.fa.Select(0, 5);
    Menu(ui, f, "切り取り(&T)");
    // The cell is copied as shown, padded to eight characters and ended like a row.
    EXPECT_EQ(vb::Clipboard.GetText(), "   0.500\r\n");
    EXPECT_EQ(PondOutletInflowLoss(1, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 5);
    EXPECT_EQ(f.fa.TextMatrix(1, 3), "浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)");
    // Tabs part the columns: from column 4 on, 7 becomes the length, 0.4 the inflow loss and 0.02
    // the roughness, and the cursor ends on column 6.
    vb::Clipboard.SetText("7\t0.4\t0.02\r\n");
    f.fa.Select(0, 4);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(PondOutletPipeLength(1, 1, 1, 1), 7);
    EXPECT_FLOAT_EQ(PondOutletRoughness(1, 1, 1, 1), 0.02f);
    EXPECT_EQ(f.fa.Col(), 6);
    // The clipboard still holds the three numbers, yet a paste starting at the name column must
    // not replace the name.
    f.fa.Select(0, 2);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "ｵﾘﾌｨｽ");
  });
  EXPECT_EQ(river::RiverFacilityTypeName(8, false), "矩形堰");
}

}  // namespace
