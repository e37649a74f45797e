#include "tools/rrl_ryuiki.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "calc/rrl_catchment.h"
#include "model/arrival_formula_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"

namespace {

using tools::RrlRyuikiForm;
using Strings = std::vector<std::string>;
using namespace model;

class RrlRyuikiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    // Only the road onward is followed.
    ui::StubbedScreens().insert({"Kouujoken", "Sekkeishurui", "FileDialog", "ZInput", "Timeshurui"});
    apptest::OnePond();
    DesignMode = 2;
    InflowFormula = 2;
    CalcContext = 14;
    ToolCallerCode = 0;
    TimeStepMinutes = 10;
    PondArrivalTime(1, 1) = 30;
    PondDesignKind(1, 1) = 2;  // storage and infiltration: both classes
    WindowCaption = "pond.trv  修正RRL";
  }
  // An indirect block: total 10 = impervious 6 (4 + 2) + pervious 4 (3 + 1).
  static void Indirect(long r, double total = 10) {
    PondRowDivision(1, 1, r) = 1;
    PondLandUseName(1, 1, r) = "宅地" + std::to_string(r);
    PondRowArea(1, 1, r) = total;
    PondRowMasuInfil(1, 1, r) = 6;
    PondRowTrenchInfil(1, 1, r) = 4;
    PondRowPavingInfil(1, 1, r) = 2;
    PondRowMasuCount(1, 1, r) = 4;
    PondRowTrenchLength(1, 1, r) = 3;
    PondRowMasuUnitInfil(1, 1, r) = 1;
    if (PondCatchmentRowCount(1, 1) < r) PondCatchmentRowCount(1, 1) = static_cast<vb::Integer>(r);
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(RrlRyuikiForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<RrlRyuikiForm>(tools::RRLryuiki, [&](RrlRyuikiForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return ui::LastScreenName;
  }
  static void Edit(vb::ScreenDriver& ui, RrlRyuikiForm& f, long row, long col, const std::string& text) {
    f.fa.Select(row, col);
    ui.Focus(f.fa);
    if (text.empty()) {
      ui.Press(f.fa, vb::vbKeyBack);
      ui.Retype(f.Text, "");
    } else {
      ui.Type(f.fa, text.substr(0, 1));
      if (text.size() > 1) ui.Type(text.substr(1));
    }
    ui.Press(vb::vbKeyReturn);
  }
  static void Popup(vb::ScreenDriver& ui, RrlRyuikiForm& f, const char* item) {
    ui.ChoosePopup(item);
    ui.RightClick(f.fa);
  }
};

TEST_F(RrlRyuikiTest, LoadsTheBlocksByTheFacilityType) {
  const vb::Long green = vb::RGB(0, 255, 0);
  struct Case {
    vb::Integer kind, facility;
    const char* legend;
    vb::Integer cls;       // block 1's class after loading (stored 0)
    bool indirectColours;  // the depression headings green
    bool cleared;          // outlets and level table cleared
  } cases[] = {
      {2, 3, "流域区分　1-間接流出域               2-直接流出域", 1, true, false},
      {1, 2, "流域区分　2-直接流出域", 2, false, false},
      {9, 1, "流域区分　1-間接流出域               2-直接流出域", 1, true, true},
      {10, 5, "流域区分　2-直接流出域", 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PondDesignKind(1, 1) = c.kind;
    Indirect(1);
    PondRowDivision(1, 1, 1) = 0;
    PondOutletCount(1, 1) = 2;
    PondHfvLevel(1, 1, 30) = 3;
    vb::ScreenDriver ui;
    Open(ui, [&](RrlRyuikiForm& f) {
      EXPECT_EQ(CurrentFacilityType, c.facility);
      EXPECT_EQ(f.Label1[1].Caption(), "修正ＲＲＬにおける流域の面積･損失量等の入力");
      EXPECT_EQ(f.Label12.Caption(), c.legend);
      EXPECT_EQ(f.Label27.BackColor(), green);
      EXPECT_EQ(f.Label20.BackColor(), c.indirectColours ? green : f.BackColor());
      EXPECT_EQ(f.fa.TextMatrix(9, 0), "10");
      EXPECT_EQ(f.fa.TextMatrix(0, 1), std::to_string(c.cls));
      EXPECT_EQ(f.fa.TextMatrix(0, 2), "宅地1");
      EXPECT_EQ(vb::Val(f.fa.TextMatrix(0, 3)), 10);  // in the area mask of the settings
      EXPECT_EQ(f.fa.TextMatrix(1, 3), "");
      EXPECT_EQ(vb::Trim(f.Text3.Text()), "30");
      EXPECT_EQ(vb::Trim(f.Label50.Caption()), "10.0");
      EXPECT_FALSE(f.Text4.Visible());
      EXPECT_TRUE(f.Option4.Value());
      EXPECT_FALSE(f.Label34[1].Visible());
      EXPECT_EQ(f.Caption(), WindowCaption);
      if (c.kind == 2) ui.SaveScreenshot(f, "rrl_ryuiki");
    });
    EXPECT_EQ(PondRowDivision(1, 1, 1), c.cls);
    EXPECT_EQ(PondOutletCount(1, 1), c.cleared ? 0 : 2);
    EXPECT_EQ(PondHfvLevel(1, 1, 30), c.cleared ? 0 : 3);
    EXPECT_EQ(AreaTotalsValid, 0);
  }
}

TEST_F(RrlRyuikiTest, ACommittedClassFollowsTheRuleAndAnUnknownOneIsRefused) {
  struct Case {
    vb::Integer kind;
    const char* typed;
    vb::Integer stored;
    bool refused;
  } cases[] = {{1, "1", 2, false}, {2, "0", 2, false}, {2, "x", 1, true},  {2, "1.5", 2, false},
               {2, "2.5", 2, false}, {2, "1", 1, false}, {2, "3", 1, true}, {2, "40000", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PondDesignKind(1, 1) = c.kind;
    Indirect(1);
    vb::ScreenDriver ui;
    Open(ui, [&](RrlRyuikiForm& f) {
      Edit(ui, f, 0, 1, c.typed);
      EXPECT_EQ(f.fa.TextMatrix(0, 1), std::to_string(c.stored));
      EXPECT_EQ(f.fa.Col(), c.refused ? 1 : 2);
    });
    EXPECT_EQ(PondRowDivision(1, 1, 1), c.stored);
    const Strings refusal = c.refused ? Strings{"流域区分は\r\n1か2を入力のこと"} : Strings{};
    EXPECT_EQ(ui.MessageTexts(), refusal);
  }
}

TEST_F(RrlRyuikiTest, CellsStoreTheirBlockValues) {
  PondDesignKind(1, 1) = 1;  // storage only: direct blocks
  Indirect(1);
  Indirect(2);
  Indirect(3);
  Indirect(4);
  for (long r = 1; r <= 4; ++r) PondRowDivision(1, 1, r) = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](RrlRyuikiForm& f) {
    // A direct block: the impervious area is its direct-runoff part too.
    Edit(ui, f, 0, 4, "1.2");
    EXPECT_EQ(f.fa.TextMatrix(0, 4), " 1.200");
    EXPECT_EQ(f.fa.TextMatrix(0, 5), " 1.200");
    EXPECT_EQ(PondRowTrenchInfil(1, 1, 1), 1.2);
    Edit(ui, f, 0, 5, "0.5");
    EXPECT_EQ(PondRowMasuInfil(1, 1, 1), 1.2);
    EXPECT_EQ(PondRowTrenchInfil(1, 1, 1), 0.5);
    // An emptied land use stores the default name; the cell stays empty.
    Edit(ui, f, 3, 2, "");
    EXPECT_EQ(PondLandUseName(1, 1, 4), "区域-4");
    EXPECT_EQ(f.fa.TextMatrix(3, 2), "");
    // A total area of 0 ends the count at that block; later blocks keep their values.
    Edit(ui, f, 1, 3, "0");
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 1);
    EXPECT_EQ(PondRowArea(1, 1, 3), 10);
    // Enter moves: a direct block's last visited column is 10.
    Edit(ui, f, 0, 10, "2");
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 1);
    Edit(ui, f, 0, 12, "2");
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 12);
  });
  // An indirect block goes on to column 13, then to the next row; the last row wraps to row 0.
  PondDesignKind(1, 1) = 2;
  Indirect(2);
  Indirect(10);
  Open(ui, [&](RrlRyuikiForm& f) {
    Edit(ui, f, 1, 13, "1");
    EXPECT_EQ(f.fa.Row(), 2);
    EXPECT_EQ(f.fa.Col(), 1);
    Edit(ui, f, 1, 12, "1");
    EXPECT_EQ(f.fa.Col(), 13);
    Edit(ui, f, 9, 13, "1");
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 1);
  });
}

TEST_F(RrlRyuikiTest, RowCommandsMoveBlocksAndRefuseBeyondTheTable) {
  Indirect(1, 1);
  Indirect(2, 2);
  Indirect(3, 3);
  vb::ScreenDriver ui;
  Open(ui, [&](RrlRyuikiForm& f) {
    GridCurrentRow = 2;
    ui.Click(f.Command8);
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 4);
    EXPECT_EQ(PondRowArea(1, 1, 2), 0);
    EXPECT_EQ(PondRowArea(1, 1, 3), 2);
    EXPECT_EQ(PondRowArea(1, 1, 4), 3);
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "");  // an inserted row has no class: its cell stays empty
    GridCurrentRow = 1;
    ui.Click(f.Command9);
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 3);
    EXPECT_EQ(PondRowArea(1, 1, 1), 0);
    EXPECT_EQ(PondRowArea(1, 1, 2), 2);
    EXPECT_EQ(PondRowArea(1, 1, 4), 0);
    // Below the last block: nothing.
    GridCurrentRow = 7;
    ui.Click(f.Command8);
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 3);
    EXPECT_TRUE(ui.MessageTexts().empty());
    PondCatchmentRowCount(1, 1) = 10;
    GridCurrentRow = 1;
    ui.Click(f.Command8);
    EXPECT_EQ(ui.MessageTexts(), Strings{"流域は10行までです\r\nこれ以上行を追加できません"});
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 10);
    // Blocks the count does not reach are deleted like any other; an empty table has none.
    PondCatchmentRowCount(1, 1) = 0;
    GridCurrentRow = 2;
    ui.Click(f.Command9);
    EXPECT_EQ(PondRowArea(1, 1, 2), 3);
    EXPECT_EQ(PondRowArea(1, 1, 3), 0);
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
    EXPECT_EQ(f.fa.TextMatrix(1, 2), "宅地3");
    EXPECT_EQ(f.fa.TextMatrix(2, 2), "");
    calc::ClearRrlBlocks();
    GridCurrentRow = 0;
    ui.Click(f.Command9);
    EXPECT_EQ(ui.MessageTexts().back(), "削除する流域がありません");
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 0);
    // Data clear: every value 0, the count kept.
    PondCatchmentRowCount(1, 1) = 3;
    ui.Click(f.Command10);
    EXPECT_EQ(PondRowArea(1, 1, 2), 0);
    EXPECT_EQ(PondLandUseName(1, 1, 2), "");
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 3);
    EXPECT_EQ(f.fa.TextMatrix(4, 0), "5");
  });
}

// A number a condition field cannot show is refused with what it shows at most; the value stays.
TEST_F(RrlRyuikiTest, ConditionFieldsRefuseWhatTheyCannotShow) {
  Indirect(1);
  struct Case {
    int field;  // 2 Qc, 3 t
    const char* entry;
    const char* message;
  } cases[] = {{2, "1e30", "999.999以下の数値を入力のこと"}, {2, "abc", "数値を入力のこと"}, {3, "1e3", "999以下の数値を入力のこと"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TimeStepMinutes = 10;
    PondArrivalTime(1, 1) = 30;
    PondAllowableDischarge(1, 1) = 0.5f;
    vb::ScreenDriver ui;
    Open(ui, [&](RrlRyuikiForm& f) {
      vb::TextBox& box = c.field == 2 ? f.Text2 : f.Text3;
      ui.ClearRecord();
      ui.Focus(box);
      ui.Retype(box, c.entry);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), (Strings{c.message}));
    });
    EXPECT_EQ(PondAllowableDischarge(1, 1), 0.5f);
    EXPECT_EQ(PondArrivalTime(1, 1), 30);
  }
}

TEST_F(RrlRyuikiTest, ConditionFieldsRefuseWithTheirRules) {
  Indirect(1);
  const char* multipleT = "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと";
  const char* multipleDt = "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";
  struct Case {
    int field;  // 2 Qc, 3 t, 4 Δt
    const char* entry;
    double area;
    const char* message;
  } cases[] = {
      {2, "-1", 1, "Qc≧0の範囲の数値を入力のこと"}, {2, "0", 1, ""},
      {3, "25", 1, multipleT},                       {3, "5", 1, multipleT},
      {3, "0", 1, "(t)は\r\n０より大きい整数値を入力のこと"}, {3, "20", 1, ""},
      {4, "7", 1, multipleDt},                       {4, "7", 0, ""},
      {4, "0", 1, "(Δt)は\r\n０より大きい整数値を入力のこと"}, {4, "15", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TimeStepMinutes = 10;
    PondArrivalTime(1, 1) = 30;
    PondCatchmentArea(1, 1) = c.area;
    auto value = [&c] {
      return c.field == 2 ? PondAllowableDischarge(1, 1) : c.field == 3 ? PondArrivalTime(1, 1) : TimeStepMinutes;
    };
    const float earlier = value();
    vb::ScreenDriver ui;
    Open(ui, [&](RrlRyuikiForm& f) {
      ui.Click(f.Option3);
      vb::TextBox& box = c.field == 2 ? f.Text2 : c.field == 3 ? f.Text3 : f.Text4;
      ui.Focus(box);
      ui.Retype(box, c.entry);
      ui.Press(vb::vbKeyReturn);
      EXPECT_EQ(box.HasFocus(), *c.message != 0);
      if (c.field == 4 && !*c.message) {
        EXPECT_TRUE(f.Command21.HasFocus());
      }
      if (c.field == 3 && !*c.message) {
        EXPECT_TRUE(f.Option3.HasFocus());
      }
      ui.Focus(f.Command20);  // a refused entry left the earlier value: leaving says no more
      if (c.field == 4 && std::string(c.entry) == "0") {
        EXPECT_EQ(vb::Trim(f.Label50.Caption()), "10.0");
      }
    });
    const Strings once = *c.message ? Strings{c.message} : Strings{};
    EXPECT_EQ(ui.MessageTexts(), once);
    EXPECT_EQ(value(), *c.message ? earlier : static_cast<float>(std::stod(c.entry)));
  }
  // "あり", Δt 5, "なし": the step stays.
  TimeStepMinutes = 10;
  vb::ScreenDriver ui;
  Open(ui, [&](RrlRyuikiForm& f) {
    ui.Click(f.Option3);
    EXPECT_TRUE(f.Text4.Visible());
    ui.Retype(f.Text4, "5");
    ui.Click(f.Option4);
    EXPECT_FALSE(f.Text4.Visible());
  });
  EXPECT_EQ(TimeStepMinutes, 5);
  // An allowable discharge of exactly 100 means none.
  PondAllowableDischarge(1, 1) = 100;
  Open(ui, [&](RrlRyuikiForm& f) { EXPECT_EQ(vb::Trim(f.Text2.Text()), "0.000"); });
  EXPECT_EQ(PondAllowableDischarge(1, 1), 0);
}

TEST_F(RrlRyuikiTest, TheArrivalTimeToolHandsItsResultBack) {
  struct Case {
    vb::Integer caller;
    float t;
    vb::Integer method, round;
    float result, divisor;  // divisor: the Kadoya ti unit in minutes
    const char* shown;      // "" hidden
    float tAfter, dtAfter;
  } cases[] = {
      {3, 0, 1, 0, 23.4f, 0, " 23.4(分)", 23, 23},
      {3, 30, 1, 0, 23.4f, 0, " 23.4(分)", 30, 10},
      {3, 0, 5, 0, 0, 1, "", 0, 10},
      {3, 0, 5, 2, 12.6f, 1, " 12.6(分)", 13, 13},
      {3, 0, 5, 2, 0.5f, 60, " 30.0(分)", 30, 30},  // tp in hours, taken in minutes
      {0, 0, 1, 0, 23.4f, 0, "", 0, 10},             // not opened from this screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " caller " + std::to_string(c.caller));
    PondArrivalTime(1, 1) = c.t;
    TimeStepMinutes = 10;
    ToolCallerCode = c.caller;
    SkipNextRefresh = 1;  // as the tool's calculation leaves it
    ArrivalMethod = c.method;
    ArrivalTimeMinutes = c.method == 5 ? 0 : c.result;
    ArrivalKadoyaRound = c.round;
    ArrivalKadoyaTimeDivisor = c.divisor;
    ArrivalKadoyaTp.ReDim(5);
    if (c.round) ArrivalKadoyaTp(c.round) = c.result;
    vb::ScreenDriver ui;
    Open(ui, [&](RrlRyuikiForm& f) {
      EXPECT_EQ(f.Label34[1].Visible(), *c.shown != 0);
      if (*c.shown) {
        EXPECT_EQ(f.Label34[1].Caption(), c.shown);
      }
      EXPECT_EQ(vb::Trim(f.Text3.Text()), std::to_string(static_cast<int>(c.tAfter)));
    });
    EXPECT_EQ(PondArrivalTime(1, 1), c.tAfter);
    EXPECT_EQ(TimeStepMinutes, c.dtAfter);
    EXPECT_EQ(ToolCallerCode, 0);
    // Back from the tool the pond's data change: the main window must compute them.
    EXPECT_EQ(SkipNextRefresh, c.caller == 3 ? 0 : 1);
  }
  // "洪水到達時間計算" leaves for the tool with the caller's code.
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](RrlRyuikiForm& f) { ui.Click(f.Command3); }), "Timeshurui");
  EXPECT_EQ(ToolCallerCode, 3);
}

TEST_F(RrlRyuikiTest, NextChecksTheBlocksAndTheStep) {
  struct Case {
    double total2;   // block 2's total area
    float t, dt;
    const char* message;
    const char* next;
  } cases[] = {
      {10, 30, 10, "", "Kouujoken"},
      {11, 30, 10, "全体面積＝不浸透域面積＋浸透域面積\r\nになるように入力", ""},
      {10, 30, 20, "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと", ""},
      {10, 0, 10, "(t)は\r\n０より大きい整数値を入力のこと", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Indirect(1);
    Indirect(2, c.total2);
    Indirect(4);
    PondArrivalTime(1, 1) = c.t;
    TimeStepMinutes = c.dt;
    LeavingByButton = 5;
    vb::ScreenDriver ui;
    EXPECT_EQ(Open(ui, [&](RrlRyuikiForm& f) {
                f.fa.Select(3, 5);
                ui.Click(f.Command21);
                if (f.Loaded() && c.total2 != 10) {
                  EXPECT_EQ(f.fa.Row(), 0);  // the first block, whichever failed
                  EXPECT_EQ(f.fa.Col(), 1);
                }
                if (f.Loaded() && c.t == 0) {
                  EXPECT_TRUE(f.Text3.HasFocus());
                }
              }),
              c.next);
    // (Leaving the t field the script put the focus in checks it once more.)
    const Strings shown = ui.MessageTexts();
    EXPECT_EQ(shown.empty() ? "" : shown.front(), c.message);
    // The gap at block 3 ends the count; block 4 is emptied either way.
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 2);
    EXPECT_EQ(PondRowArea(1, 1, 4), 0);
    if (*c.next) {
      EXPECT_EQ(LeavingByButton, 0);
    }
  }
}

TEST_F(RrlRyuikiTest, ClipboardCutCopyPaste) {
  PondDesignKind(1, 1) = 9;  // infiltration: classes 1 and 2
  for (long r = 1; r <= 4; ++r) Indirect(r);
  vb::ScreenDriver ui;
  Open(ui, [&](RrlRyuikiForm& f) {
    f.fa.Select(0, 3, 1, 4);
    Popup(ui, f, "コピー(&C)");
    const std::string a = f.fa.TextMatrix(0, 3), b = f.fa.TextMatrix(0, 4);
    EXPECT_EQ(vb::Clipboard.GetText(), a + "\t" + b + "\r\n" + a + "\t" + b + "\r\n");
    EXPECT_EQ(b, " 6.000");
    ui.DismissPopup();
    ui.RightClick(f.fa);
    // Cut of block 3's class under facility type 1: the class rule makes it 2.
    f.fa.Select(2, 1);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(PondRowDivision(1, 1, 3), 2);
    EXPECT_EQ(PondRowDivision(1, 1, 2), 1);
    f.fa.Select(4, 2);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(PondLandUseName(1, 1, 5), "区域-5");
    // Cut of block 2's total area ends the count; blocks 3 and 4 keep their values.
    f.fa.Select(1, 3);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(PondCatchmentRowCount(1, 1), 1);
    EXPECT_EQ(PondRowArea(1, 1, 3), 10);
    // Paste of one line at block 1.
    vb::Clipboard.SetText("1\t公園\t2.5\r\n");
    f.fa.Select(0, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(PondRowDivision(1, 1, 1), 1);
    EXPECT_EQ(PondLandUseName(1, 1, 1), "公園");
    EXPECT_EQ(PondRowArea(1, 1, 1), 2.5);
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 3);
    // Three rows at grid row 8 would run past the tenth block: refused whole, nothing stored.
    const std::string name9 = PondLandUseName(1, 1, 9), cell9 = f.fa.TextMatrix(8, 2);
    vb::Clipboard.SetText("2\t甲\r\n2\r\n2\t丙\r\n");
    f.fa.Select(8, 1);
    Popup(ui, f, "貼り付け(&P)");
    ASSERT_FALSE(ui.MessageTexts().empty());
    EXPECT_EQ(ui.MessageTexts().back(), "貼り付けるブロックは10までです\r\n貼り付けできません");
    EXPECT_EQ(PondLandUseName(1, 1, 9), name9);
    EXPECT_EQ(f.fa.TextMatrix(8, 2), cell9);
    // Two rows at grid row 8 fill blocks 9 and 10; a short second line empties its cell.
    vb::Clipboard.SetText("2\t甲\r\n2\r\n");
    f.fa.Select(8, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(PondLandUseName(1, 1, 9), "甲");
    EXPECT_EQ(PondLandUseName(1, 1, 10), "区域-10");
    EXPECT_EQ(f.fa.Row(), 9);
    EXPECT_EQ(f.fa.Col(), 2);
    // Lines ended by LF alone are lines too.
    vb::Clipboard.SetText("0\t乙\n2\t丁");
    f.fa.Select(5, 1);
    Popup(ui, f, "貼り付け(&P)");
    EXPECT_EQ(PondRowDivision(1, 1, 6), 2);
    EXPECT_EQ(PondLandUseName(1, 1, 6), "乙");
    EXPECT_EQ(PondLandUseName(1, 1, 7), "丁");
    // The fixed column does nothing.
    f.fa.Select(0, 0);
    Popup(ui, f, "切り取り(&T)");
    EXPECT_EQ(f.fa.TextMatrix(0, 0), "1");
  });
}

}  // namespace
