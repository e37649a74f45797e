#include "tools/gteigenryos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "tools/combo_facility_fixture.h"
#include "tools/facility_grid_fixture.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;
using tools::GteigenryosForm;
using gridtest::Edit;
using gridtest::Popup;
using gridtest::Type;

class GteigenryosTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"Gkaninp", "Gkanshurui", "FileDialog"});
    combotest::ClearTable();
    SimpleCalcType = 5;
    SimpleArea = 10;  // the catchment the facility areas lie in
    // Ai, fc, L: rci 4.000 and 0.500.
    const double rows[2][3] = {{1.5, 200, 300}, {2.0, 100, 100}};
    for (long i = 1; i <= 2; ++i) {
      SimpleFacilityNames(i) = "トレンチ" + std::to_string(i);
      SimpleComboArea(i) = rows[i - 1][0];
      SimpleComboStorage(i) = rows[i - 1][1];
      SimpleComboInfil(i) = rows[i - 1][2];
    }
    SimpleCombinedRows = 2;
    SimpleComboAreaTotal = SimpleComboSum = SimpleComboInfilTotal = 99;  // left by another calculation
    CalcContext = 0;
    LevelVolumeToolCall = 0;
    SkipResultPreview = 0;
  }
  void TearDown() override {
    combotest::ClearTable();
    apptest::AppTest::TearDown();
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(GteigenryosForm&)>& script) {
    return gridtest::OpenGridScreen(ui, tools::Gteigenryos, script);
  }
  static void ExpectTotals(GteigenryosForm& f, double area, double sum, double length) {
    EXPECT_DOUBLE_EQ(SimpleComboAreaTotal, area);
    EXPECT_NEAR(SimpleComboSum, sum, 1e-9);
    EXPECT_DOUBLE_EQ(SimpleComboInfilTotal, length);
    EXPECT_EQ(f.Label8.Caption(), FormatNumberPadded(area, "####0.000"));
    EXPECT_EQ(f.Label31.Caption(), FormatNumberPadded(length, "####0.000"));
  }
};

TEST_F(GteigenryosTest, TotalsOnOpeningAndAfterEveryChange) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryosForm& f) {
    ui.SaveScreenshot(f, "Gteigenryos");
    EXPECT_EQ(f.fa.Cols(), 5);
    EXPECT_EQ(f.fa.TextMatrix(0, 3), "       200.000");
    ExpectTotals(f, 3.5, 6 + 1, 400);
    EXPECT_EQ(model::GridCurrentRow, 1);
    // Typing 1.23456 stores it whole and shows three decimals.
    Edit(ui, f, 0, 2, "1.23456");
    EXPECT_EQ(SimpleComboArea(1), 1.23456);
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "    1.235");
    EXPECT_EQ(f.fa.Col(), 3);
    // A third row without L is not counted.
    Edit(ui, f, 2, 2, "1");
    Edit(ui, f, 2, 3, "100");
    EXPECT_EQ(SimpleCombinedRows, 2);
    Edit(ui, f, 2, 4, "50");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(SimpleCombinedRows, 3);
    EXPECT_DOUBLE_EQ(SimpleComboIntensity(3), 0.5);
    ExpectTotals(f, 1.23456 + 2 + 1, std::floor(4.86 * 1.23456 * 1000 + 0.5) / 1000 + 1 + 0.5, 450);
    Edit(ui, f, 6, 1, "");
    EXPECT_EQ(SimpleFacilityNames(7), "施設-7");
  });
}

TEST_F(GteigenryosTest, CutPasteAndClearingKeepTheTotalsCurrent) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryosForm& f) {
    f.fa.Select(1, 4);
    Popup(ui, f, "切り取り(&T)");  // row 2 loses L: one row left
    EXPECT_EQ(SimpleCombinedRows, 1);
    ExpectTotals(f, 1.5, 6, 300);
    vb::Clipboard.SetText("浸透桝\t2\t100\t100\r\n");
    f.fa.Select(1, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(SimpleFacilityNames(2), "浸透桝");
    ExpectTotals(f, 3.5, 7, 400);
    f.fa.Select(0, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command9);
    EXPECT_EQ(SimpleFacilityNames(1), "浸透桝");
    ExpectTotals(f, 2, 1, 100);
    ui.Click(f.Command10);
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
    ExpectTotals(f, 0, 0, 0);
  });
}

TEST_F(GteigenryosTest, NavigationBothWays) {
  struct Case {
    vb::Integer context;
    int button;
    const char* next;
    vb::Integer leaving, skip;
  } cases[] = {{0, 21, "Gkaninp", 0, 0}, {4, 21, "Gkaninp", 0, 1}, {0, 20, "Gkanshurui", -1, 0},
               {4, 20, "Gkanshurui", -1, 1}, {0, 1, "FileDialog", -1, 0}, {0, 4, "", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CalcContext = c.context;
    SkipResultPreview = 0;
    SimpleComboArea(4) = 1;  // an incomplete row behind the last one: dropped by "次画面"
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GteigenryosForm& f) {
      EXPECT_EQ(f.Command1.Visible(), c.context != 4);
      Type(ui, f, 1, 4, "300");  // still open when the button is pressed
      ui.Click(c.button == 1 ? f.Command1 : c.button == 4 ? f.Command4 : c.button == 20 ? f.Command20 : f.Command21);
    });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(LeavingByButton, c.leaving);
    EXPECT_EQ(SkipResultPreview, c.skip);
    EXPECT_EQ(SimpleComboInfil(2), 300);
    if (c.button == 21) {
      EXPECT_EQ(SimpleComboArea(4), 0);
      EXPECT_DOUBLE_EQ(SimpleComboInfilTotal, 600);  // the main screen gets the totals of the open entry
    }
  }
}

// The rows pass the storage grid's checks, and fc and L are not negative: each refusal says why,
// the entry stays in the table for correcting, and "次画面" stays until it is.
// A negative amount or area is refused with the table's word and the row keeps its value; an area
// over the catchment is the table's fault, not the cell's: it is stored, told, and "次画面" refuses.
TEST_F(GteigenryosTest, RowsTheTableCannotTakeAreRefused) {
  const struct {
    long row, col;
    const char* text;
    vb::Array<vb::Double, 1>* column;
    const char* message;
    bool stored;
  } cases[] = {{1, 4, "-100", &SimpleComboInfil, "2行目の単位設計浸透量fc､設置量L≧0の数値を入力のこと", false},
               {1, 3, "-50", &SimpleComboStorage, "2行目の単位設計浸透量fc､設置量L≧0の数値を入力のこと", false},
               {0, 2, "-1.5", &SimpleComboArea, "1行目の集水面積＞0の数値を入力のこと", false},
               {0, 2, "abc", &SimpleComboArea, "数値を入力のこと", false},
               {1, 2, "9", &SimpleComboArea, "面積合計が流域面積をOver\r\nデータを修正すること", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const double kept[3] = {SimpleComboArea(c.row + 1), SimpleComboStorage(c.row + 1), SimpleComboInfil(c.row + 1)};
    const double earlier = (*c.column)(c.row + 1);
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GteigenryosForm& f) {
      Edit(ui, f, c.row, c.col, c.text);
      EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{c.message}));
      EXPECT_EQ((*c.column)(c.row + 1), c.stored ? vb::Val(c.text) : earlier);
      ui.ClearRecord();
      ui.Click(f.Command21);
      if (c.stored) {
        EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{c.message}));
        EXPECT_TRUE(f.Loaded());
      }
    });
    EXPECT_EQ(next, c.stored ? "" : "Gkaninp");
    SimpleComboArea(c.row + 1) = kept[0];
    SimpleComboStorage(c.row + 1) = kept[1];
    SimpleComboInfil(c.row + 1) = kept[2];
  }
}

// A new input's A is entered after the table: until then the area total is not checked.
TEST_F(GteigenryosTest, AreasAreNotCheckedBeforeAIsEntered) {
  SimpleArea = 0;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](GteigenryosForm& f) {
    Edit(ui, f, 1, 2, "9");
    ui.Click(f.Command21);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(next, "Gkaninp");
}

// A row being entered is not counted and shows blank, though it holds what was typed. Focus passing
// through its empty cells stores nothing, however it leaves (Enter, a click on another cell, a
// button): the row keeps its values and, completed, counts with them. An empty name takes its
// default.
TEST_F(GteigenryosTest, FocusPassingThroughAnEmptyCellKeepsTheRowsValues) {
  enum Leave { Enter, OtherCell, Button };
  for (Leave leave : {Enter, OtherCell, Button}) {
    SCOPED_TRACE(leave);
    SimpleComboArea(3) = 1.5;
    SimpleComboStorage(3) = 200;
    SimpleComboInfil(3) = 0;
    SimpleFacilityNames(3) = "";
    SimpleCombinedRows = 2;
    vb::ScreenDriver ui;
    Open(ui, [&](GteigenryosForm& f) {
      // A double click on the cell: the editor opens with the cell's text.
      auto open = [&](vb::Long row, vb::Long col) {
        f.fa.Select(row, col);
        ui.Focus(f.fa);
        ui.Run([&] { f.fa.DblClick(); });
        ASSERT_TRUE(f.Text.Visible());
        EXPECT_EQ(f.Text.Text(), "");
      };
      for (vb::Long col : {1, 2, 3, 4}) EXPECT_EQ(f.fa.TextMatrix(2, col), "");
      open(2, 2);
      if (leave == Enter) {
        ui.Press(vb::vbKeyReturn);
        EXPECT_EQ(f.fa.Col(), 3);
      } else if (leave == OtherCell) {
        vb::Single x = 0, y = 0;
        f.fa.CellMiddle(0, 3, x, y);
        ui.MouseDown(f.fa, vb::vbLeftButton, 0, x, y);
        ui.MouseUp(f.fa, vb::vbLeftButton, 0, x, y);
      } else {
        ui.Click(f.Command20);
        return;
      }
      EXPECT_FALSE(f.Text.Visible());
      EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
      EXPECT_EQ(SimpleCombinedRows, 2);
      ExpectTotals(f, 3.5, 7, 400);
      Edit(ui, f, 2, 4, "300");
      EXPECT_EQ(SimpleCombinedRows, 3);
      ExpectTotals(f, 5, 13, 700);
      open(2, 1);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(SimpleFacilityNames(3), "施設-3");
      EXPECT_EQ(f.fa.TextMatrix(2, 1), "施設-3");
    });
    EXPECT_EQ(SimpleComboArea(3), 1.5);
    EXPECT_EQ(SimpleComboStorage(3), 200);
  }
}

}  // namespace
