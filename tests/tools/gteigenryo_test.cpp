#include "tools/gteigenryo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "tools/combo_facility_fixture.h"
#include "tools/facility_grid_fixture.h"
#include "tools/heading_check.h"
#include "tools/simple_facility_grid.h"
#include "ui/common/show_screen.h"

namespace {

using namespace model;
using tools::GteigenryoForm;
using Strings = std::vector<std::string>;
using gridtest::Edit;
using gridtest::Popup;
using gridtest::Type;

class GteigenryoTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"Gatomenu", "Gkaninp", "FileDialog"});
    combotest::WorkedExample();
    CalcContext = 0;
    LevelVolumeToolCall = 0;
    LevelVolumeToolCall = 0;
    SkipResultPreview = 0;
    GridCurrentRow = 7;  // left by another grid screen
  }
  void TearDown() override {
    combotest::ClearTable();
    apptest::AppTest::TearDown();
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(GteigenryoForm&)>& script) {
    return gridtest::OpenGridScreen(ui, tools::Gteigenryo, script, &GteigenryoForm::Command4);
  }
  static std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a);
  }
  // V shown, V handed on and Vc shown.
  static void ExpectVolume(GteigenryoForm& f, double v, const char* vc) {
    EXPECT_EQ(Trim(f.Label24.Caption()), vb::Format(v, "#,##0"));
    EXPECT_DOUBLE_EQ(SimpleComboVolume, v);
    EXPECT_EQ(Trim(f.Label20.Caption()), vc);
  }
};

TEST_F(GteigenryoTest, ShowsTheWorkedExampleOnOpening) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    ui.SaveScreenshot(f, "Gteigenryo");
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
    EXPECT_EQ(f.fa.TextMatrix(19, 0), "20");
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "調整池A");
    EXPECT_EQ(Trim(f.fa.TextMatrix(0, 2)), "2.000");
    EXPECT_EQ(Trim(f.fa.TextMatrix(0, 5)), "9.000");
    EXPECT_EQ(Trim(f.fa.TextMatrix(1, 5)), "4.800");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "");
    EXPECT_EQ(Trim(f.Label8.Caption()), "3.500");
    EXPECT_EQ(Trim(f.Label9.Caption()), "500.00");
    EXPECT_EQ(Trim(f.Label10.Caption()), "7.200");
    EXPECT_EQ(Trim(f.Label18.Caption()), "500");
    EXPECT_EQ(Trim(f.Label19.Caption()), "1,020");
    EXPECT_EQ(Trim(f.Label21.Caption()), "5,000");
    EXPECT_EQ(Trim(f.Label22.Caption()), "1,520");
    ExpectVolume(f, 3480, "1,520");
    EXPECT_EQ(GridCurrentRow, 1);  // the cursor row of this grid, not the last screen's
    EXPECT_TRUE(f.Command1.Visible());
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(GteigenryoTest, EveryCommittedCellRecomputes) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    Edit(ui, f, 0, 3, "100.6");
    EXPECT_EQ(f.fa.Col(), 4);  // Enter moves one column right
    Edit(ui, f, 2, 3, "200.6");
    EXPECT_EQ(SimpleCombinedRows, 3);
    EXPECT_EQ(Trim(f.Label9.Caption()), "301.00");
    EXPECT_EQ(Trim(f.Label18.Caption()), "301");
    ExpectVolume(f, 5000 - 301 - 1020, "1,321");
    Edit(ui, f, 2, 1, "");
    EXPECT_EQ(SimpleFacilityNames(3), "施設-3");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "施設-3");
    Edit(ui, f, 1, 4, "0");  // row 2 stores no longer infiltrates
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);  // from the last input column to the next row's name
    Edit(ui, f, 0, 4, "abc");  // no number: refused, the value stays
    EXPECT_EQ(ui.MessageTexts().back(), "数値を入力のこと");
    EXPECT_DOUBLE_EQ(SimpleComboInfil(1), 0.05);
    Edit(ui, f, 0, 4, "0");  // storage only now
    EXPECT_EQ(SimpleComboInfil(1), 0);
    EXPECT_EQ(SimpleComboKind, 1);
    EXPECT_EQ(f.Label19.Caption(), "");  // no stale infiltration share
    ExpectVolume(f, 5000 - 301, "301");
    Edit(ui, f, 19, 4, "0.01");
    EXPECT_EQ(f.fa.Row(), 19);  // the last row keeps the cursor
    EXPECT_EQ(f.fa.Col(), 4);
  });
}

TEST_F(GteigenryoTest, RefusedTableClearsTheResultsUntilCorrected) {
  SimpleArea = 3.4;
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    EXPECT_EQ(ui.MessageTexts(), (Strings{"面積合計が流域面積をOver\r\nデータを修正すること"}));
    EXPECT_EQ(f.Label24.Caption(), "");
    EXPECT_EQ(SimpleComboStale, 1);
    // "次画面" hands nothing on while the table is refused.
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    Edit(ui, f, 1, 2, "1.4");
    ExpectVolume(f, 5000 - 500 - SimpleComboInfilReduction, (vb::Format(SimpleComboReduction, "#,##0")).c_str());
    EXPECT_EQ(SimpleComboStale, 0);
    Edit(ui, f, 1, 2, "-1");  // refused with the table's word; the area stays
    EXPECT_EQ(ui.MessageTexts().back(), "2行目の集水面積＞0の数値を入力のこと");
    EXPECT_DOUBLE_EQ(SimpleComboArea(2), 1.4);
    EXPECT_EQ(SimpleComboStale, 0);
  });
}

TEST_F(GteigenryoTest, InsertDeleteAndTwentyRows) {
  for (long i = 3; i <= 5; ++i) {
    SimpleFacilityNames(i) = "池" + std::to_string(i);
    SimpleComboStorage(i) = 100;
  }
  SimpleCombinedRows = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    f.fa.Select(1, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command8);
    EXPECT_EQ(SimpleCombinedRows, 6);
    EXPECT_EQ(SimpleFacilityNames(2), "");
    EXPECT_EQ(SimpleFacilityNames(3), "浸透桝");
    EXPECT_EQ(f.fa.TextMatrix(5, 1), "池5");
    ExpectVolume(f, 5000 - 800 - 1020, "1,820");
    ui.Click(f.Command9);
    ui.Click(f.Command9);  // row 2 again: the infiltration row goes
    EXPECT_EQ(SimpleCombinedRows, 4);
    EXPECT_EQ(SimpleFacilityNames(2), "池3");
    EXPECT_EQ(SimpleComboKind, 3);
    EXPECT_EQ(f.fa.TextMatrix(4, 1), "");
    // An entry still open when a button is pressed is stored first.
    Type(ui, f, 3, 3, "250");
    ui.Click(f.Command8);
    EXPECT_EQ(SimpleComboStorage(5), 250);
    // Below the rows in use nothing moves.
    f.fa.Select(10, 1);
    ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
    ui.Click(f.Command8);
    EXPECT_EQ(SimpleCombinedRows, 5);
  });
  for (long i = 1; i <= kSimpleRows; ++i) SimpleComboStorage(i) = 10;
  SimpleCombinedRows = 20;
  vb::ScreenDriver full;
  Open(full, [&](GteigenryoForm& f) {
    full.Click(f.Command8);
    EXPECT_EQ(full.MessageTexts(), (Strings{tools::kFacilityRowsFullMessage}));
    EXPECT_EQ(SimpleCombinedRows, 20);
    EXPECT_EQ(SimpleComboStorage(20), 10);
  });
}

// Row 3 is typed with its infiltration only, which the table does not count; the row commands
// still act on it and move it with the others.
TEST_F(GteigenryoTest, RowCommandsActOnARowTheTableDoesNotCount) {
  struct Case {
    const char* what;
    long cursorRow;                // 1-based; 一行削除
    std::vector<double> infil;     // rows 1 to 3 after it
    vb::Integer count;
  };
  const Case cases[] = {
      {"the uncounted row", 3, {0.05, 0.02, 0}, 2},
      {"a counted row above it", 1, {0.02, 0.01, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    combotest::WorkedExample();
    vb::ScreenDriver ui;
    Open(ui, [&](GteigenryoForm& f) {
      Edit(ui, f, 2, 4, "0.01");
      ASSERT_EQ(SimpleCombinedRows, 2);
      f.fa.Select(c.cursorRow - 1, 1);
      ui.MouseUp(f.fa, vb::vbLeftButton, 0, 0, 0);
      ui.Click(f.Command9);
      EXPECT_EQ(SimpleCombinedRows, c.count);
      for (long n = 1; n <= 3; ++n) EXPECT_NEAR(SimpleComboInfil(n), c.infil[n - 1], 1e-9) << n;
    });
  }
}

TEST_F(GteigenryoTest, ClipboardCutCopyPasteRecompute) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    f.fa.Select(0, 1, 1, 2);
    Popup(ui, f, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(),
              "調整池A\t" + f.fa.TextMatrix(0, 2) + "\r\n浸透桝\t" + f.fa.TextMatrix(1, 2) + "\r\n");
    EXPECT_EQ(f.fa.TextMatrix(0, 2), "    2.000");
    // Cut of row 2's infiltration: storage and row 1's infiltration remain.
    f.fa.Select(1, 4);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(SimpleComboInfil(2), 0);
    EXPECT_EQ(SimpleComboInfilTotal, 0.05);
    EXPECT_EQ(Trim(f.Label10.Caption()), "9.000");  // the totals follow the cut at once
    f.fa.Select(0, 1);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(SimpleFacilityNames(1), "施設-1");
    // LF-only lines paste as lines; the areas are shown in their mask.
    vb::Clipboard.SetText("貯留槽\t1.25\t300\n浸透池\t0.5\t0\t0.02");
    f.fa.Select(2, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(SimpleFacilityNames(3), "貯留槽");
    EXPECT_EQ(SimpleComboStorage(3), 300);
    EXPECT_EQ(SimpleComboInfil(4), 0);  // beyond the first line's three fields
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 3);
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "    1.250");
    EXPECT_EQ(SimpleCombinedRows, 4);
    EXPECT_EQ(Trim(f.Label18.Caption()), "800");
    // A block running past row 20 is refused whole.
    const double before = SimpleComboArea(19);
    vb::Clipboard.SetText("x\t1\r\ny\t2\r\nz\t3\r\n");
    f.fa.Select(18, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(ui.MessageTexts().back(), tools::kFacilityPasteTooLongMessage);
    EXPECT_EQ(SimpleComboArea(19), before);
    EXPECT_EQ(f.fa.TextMatrix(18, 1), "");
    // The row numbers cannot be cut.
    f.fa.Select(0, 0);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
  });
}

TEST_F(GteigenryoTest, ClearingValuesRecomputesAndKeepsTheRowNumbers) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    ui.Click(f.Command10);
    EXPECT_EQ(SimpleComboArea(1), 0);
    EXPECT_EQ(SimpleCombinedRows, 0);
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "");
    EXPECT_EQ(SimpleComboSum, 0);
    EXPECT_EQ(Trim(f.Label24.Caption()), "5,000");  // nothing reduced any more
  });
}

TEST_F(GteigenryoTest, NavigationBothWays) {
  struct Case {
    vb::Integer context;
    int button;  // 1 当初, 4 ﾒﾆｭｰ, 20 前画面, 21 次画面
    const char* next;
    vb::Integer leaving, skip;
  } cases[] = {
      {0, 21, "Gatomenu", 0, 0}, {4, 21, "Gatomenu", 0, 1}, {0, 20, "Gkaninp", -1, 0},
      {4, 20, "Gkaninp", -1, 1}, {0, 1, "FileDialog", -1, 0}, {0, 4, "", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CalcContext = c.context;
    SkipResultPreview = 0;
    LeavingByButton = 5;
    combotest::WorkedExample();
    SimpleComboInfil(5) = 0.3;  // an infiltration alone behind the rows in use is dropped on leaving
    vb::ScreenDriver ui;
    const std::string next = Open(ui, [&](GteigenryoForm& f) {
      EXPECT_EQ(f.Command1.Visible(), c.context != 4);
      EXPECT_EQ(f.Command4.Visible(), c.context != 4);
      // A change typed but not ended travels with the button.
      Type(ui, f, 0, 3, "700");
      vb::CommandButton* b = c.button == 1 ? &f.Command1 : c.button == 4 ? &f.Command4 : c.button == 20 ? &f.Command20 : &f.Command21;
      ui.Click(*b);
    });
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(LeavingByButton, c.leaving);
    EXPECT_EQ(SkipResultPreview, c.skip);
    EXPECT_EQ(SimpleComboStorage(1), 700);
    if (c.button == 21) {
      EXPECT_EQ(SimpleComboInfil(5), 0);
      EXPECT_DOUBLE_EQ(SimpleComboVolume, 5000 - 700 - 1020);
    }
  }
  // From the level-volume table: no start and no menu button.
  LevelVolumeToolCall = 9;
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    f.Unload();
  });
  LevelVolumeToolCall = 0;
}

// The headings' raised 3 of m3 and m3/s stand in the blank after their m, the captions on one line.
TEST_F(GteigenryoTest, RaisedThreesInTheirBlanks) {
  vb::ScreenDriver ui;
  Open(ui, [&](GteigenryoForm& f) {
    labeltest::ExpectRaisedThreeInItsBlank(f.Label49, f.Label28, "貯留可能容量  (m");
    labeltest::ExpectRaisedThreeInItsBlank(f.Label50, f.Label29, "浸透量 (m");
    ui.SaveScreenshot(f, "Gteigenryo_heads");
  });
}

}  // namespace
