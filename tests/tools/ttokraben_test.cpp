#include "tools/ttokraben.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/dialogs/clipboard.h"
#include "tools/arrival_time_fixture.h"

namespace {

using arrivaltest::Strings;
using tools::TtokrabenForm;
using namespace model;

class TtokrabenTest : public arrivaltest::ArrivalTest {
 protected:
  void Open(vb::ScreenDriver& ui, const std::function<void(TtokrabenForm&)>& script) {
    Record(ui);
    RecordToolScreens(ui);
    ShowAndUnload(ui, tools::Ttokraben, script);
  }
  static void Menu(vb::ScreenDriver& ui, TtokrabenForm& f, const std::string& item) {
    if (item.empty())
      ui.DismissPopup();
    else
      ui.ChoosePopup(item);
    ui.RightClick(f.fa);
  }
};

TEST_F(TtokrabenTest, WorkedValuesOfBothMethods) {
  struct Case {
    vb::Integer method;
    std::vector<std::pair<double, double>> reaches;
    vb::Single t1;
    const char *title, *length, *t2, *t;
  };
  const Case cases[] = {
      {1, {{100, 1}}, 0, "等流流速法による洪水到達時間の計算", "100.00", "1.7", "1.7"},
      {1, {{75, 1}, {75, 1}, {75, 1}}, 12.34f, "等流流速法による洪水到達時間の計算", "225.00", "3.9", "16.2"},
      {2, {{1000, 10}, {1000, 7}, {500, 2}}, 10, "クラーヘン公式による洪水到達時間の計算", "2500.00", "14.4", "24.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    SetUp();
    ArrivalMethod = c.method;
    for (size_t i = 0; i < c.reaches.size(); ++i) Reach(static_cast<long>(i) + 1, c.reaches[i].first, c.reaches[i].second);
    ArrivalInflowMinutes = c.t1;
    ArrivalReachCount = static_cast<vb::Integer>(c.reaches.size());
    vb::ScreenDriver ui;
    Open(ui, [&](TtokrabenForm& f) {
      EXPECT_EQ(f.Label1[1].Caption(), c.title);
      EXPECT_EQ(f.Caption(), "洪水到達時間の計算");
      EXPECT_EQ(T(f.Label12), c.length);
      EXPECT_EQ(T(f.Label18), c.t2);
      EXPECT_EQ(T(f.Label19), c.t);
      EXPECT_EQ(Cell(f, 0, 0), "1");
      EXPECT_EQ(Cell(f, 49, 0), "50");
      EXPECT_EQ(Cell(f, static_cast<long>(c.reaches.size()), 1), "");
      EXPECT_FALSE(f.Frame13.Visible());
      EXPECT_FALSE(f.Command1.Visible());
      if (c.method == 1 && c.reaches.size() == 3) {
        EXPECT_EQ(T(f.Text1), "12");
      }
      vb::ScreenDriver::SaveScreenshot(f, c.method == 1 ? "ttokraben_uniform" : "ttokraben_kraven");
    });
    EXPECT_EQ(static_cast<size_t>(ArrivalReachCount), c.reaches.size());
    EXPECT_EQ(CalcExecuted, 1);
    EXPECT_EQ(SkipNextRefresh, 1);
    EXPECT_EQ(LastArrivalTime, ArrivalTimeMinutes);
    EXPECT_TRUE(std::filesystem::exists(SystemFile("Time.$dt")));
  }
  // Kraven's table velocities are its results: the velocities the uniform method takes stay.
  EXPECT_DOUBLE_EQ(ArrivalReachKravenVelocity(1), 3.5);
  EXPECT_DOUBLE_EQ(ArrivalReachKravenVelocity(2), 3.0);
  EXPECT_DOUBLE_EQ(ArrivalReachKravenVelocity(3), 2.1);
}

// The two methods share the reaches' lengths: a Kraven calculation leaves the velocities typed for
// the uniform method, whose t is the same before and after it.
TEST_F(TtokrabenTest, KravenLeavesTheUniformVelocities) {
  ArrivalReachLength(1) = 100;
  ArrivalReachVelocity(1) = 1;
  ArrivalReachHeight(1) = 10;
  ArrivalReachCount = 1;
  vb::ScreenDriver ui;
  for (vb::Integer method : {1, 2, 1}) {
    ArrivalMethod = method;
    Open(ui, [&](TtokrabenForm& f) {
      EXPECT_EQ(T(f.Label19), method == 1 ? "1.7" : "0.5") << method;
      EXPECT_EQ(Cell(f, 0, 2), method == 1 ? "1.00" : "10.00") << method;
    });
  }
  EXPECT_DOUBLE_EQ(ArrivalReachVelocity(1), 1);
  EXPECT_DOUBLE_EQ(ArrivalReachKravenVelocity(1), 3.5);
}

TEST_F(TtokrabenTest, RecordThatCannotBeWrittenKeepsTheResult) {
  std::filesystem::create_directories(SystemFile("Time.$dt"));
  ToolCallerCode = 3;
  Reach(1, 100, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_EQ(T(f.Label19), "1.7");
    ui.Click(f.Command21);
  });
  ASSERT_FALSE(ui.MessageTexts().empty());
  EXPECT_EQ(ui.MessageTexts().back(), "ファイルの登録ができません");
  EXPECT_FLOAT_EQ(ArrivalTimeMinutes, 1.7f);
  EXPECT_EQ(shown_, (Strings{"Modelinput"}));
}

TEST_F(TtokrabenTest, FreshScreenHasFiftyReachesAndNoResult) {
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_EQ(T(f.Label19), "");
    ui.Click(f.Command2);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(ArrivalReachCount, 50);
  EXPECT_EQ(ArrivalTimeMinutes, 0);
  EXPECT_FALSE(std::filesystem::exists(SystemFile("Time.$dt")));
}

TEST_F(TtokrabenTest, RefusalsOfTheInflowTimeAndOfTheReaches) {
  Reach(1, 100, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    for (const char* ok : {"99", "0"}) {
      ui.ClearRecord();
      Enter(ui, f.Text1, ok);
      EXPECT_TRUE(ui.MessageTexts().empty()) << ok;
    }
    for (const char* bad : {"100", "-1", "abc"}) {
      ui.ClearRecord();
      Enter(ui, f.Text1, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      // The earlier time stays, and the field shows it.
      EXPECT_EQ(ArrivalInflowMinutes, 0) << bad;
      EXPECT_EQ(T(f.Text1), "0") << bad;
    }
    EXPECT_EQ(ui.MessageTexts(), (Strings{"数値を入力のこと"}));
    // Leaving forward recalculates with its checks and keeps the screen on a refusal (a time read
    // from the tool's file).
    ui.Focus(f.fa);
    ArrivalInflowMinutes = 100;
    ui.ClearRecord();
    ui.Click(f.Command21);
    ASSERT_FALSE(ui.MessageTexts().empty());
    EXPECT_EQ(ui.MessageTexts().back(), "流入時間は\r\n正の整数で100より小さい数値を入力のこと");
    EXPECT_TRUE(f.Loaded());
    Enter(ui, f.Text1, "5");
    // A negative velocity, or one its cell cannot show, is refused by the cell; the reach keeps
    // the velocity it had, which the calculation refuses naming its reach.
    EditCell(ui, f, 1, 1, "100");
    for (const char* bad : {"-2", "1e30", "123456"}) {
      ui.ClearRecord();
      EditCell(ui, f, 1, 2, bad);
      EXPECT_EQ(ui.MessageTexts(), (Strings{bad[0] == '-' ? "平均流速は\r\n０以上の数値を入力のこと"
                                                          : "平均流速は\r\n99999.99以下の数値を入力のこと"}))
          << bad;
      EXPECT_EQ(ArrivalReachVelocity(2), 0) << bad;
      EXPECT_EQ(Cell(f, 1, 2), "0.00") << bad;
    }
    // A reach without a velocity is not counted.
    ui.ClearRecord();
    ui.Click(f.Command2);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(ArrivalReachCount, 1);
    // Every reach deleted: the reach message.
    ui.ClearRecord();
    GridCurrentRow = 1;
    ui.Click(f.Command9);
    ui.Click(f.Command9);
    ui.Click(f.Command9);
    EXPECT_EQ(ArrivalReachCount, 0);
    ui.Click(f.Command2);
    EXPECT_EQ(ui.MessageTexts().back(), "距離と流速または標高差を\r\n少なくとも１つは入力のこと");
  });
  EXPECT_EQ(ArrivalTimeMinutes, 0);
}

// Every reach deleted after a calculation: the screen, and the menu's summary and preview that
// read the last time, have no t.
TEST_F(TtokrabenTest, ARefusedCalculationLeavesNoTime) {
  Reach(1, 100, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_EQ(T(f.Label19), "1.7");
    EXPECT_FLOAT_EQ(LastArrivalTime, 1.7f);
    GridCurrentRow = 1;
    ui.Click(f.Command9);
    ui.ClearRecord();
    ui.Click(f.Command2);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"距離と流速または標高差を\r\n少なくとも１つは入力のこと"}));
    EXPECT_EQ(T(f.Label19), "");
  });
  EXPECT_EQ(ArrivalTimeMinutes, 0);
  EXPECT_EQ(LastArrivalTime, 0);
}

// A calculation shows the reaches it computed, as an opening does: the fresh list's empty reaches
// past the count blank, a reach begun past it keeps what it holds.
TEST_F(TtokrabenTest, ACalculationBlanksOnlyTheEmptyReachesPastTheCount) {
  ArrivalReachLength(3) = 50;
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_EQ(Cell(f, 4, 1), "0.00");  // the fresh list of 50
    EditCell(ui, f, 0, 1, "100");
    EditCell(ui, f, 0, 2, "1");
    ui.Click(f.Command2);
    EXPECT_EQ(ArrivalReachCount, 1);
    EXPECT_EQ(T(f.Label19), "1.7");
    EXPECT_EQ(Cell(f, 1, 1), "");
    EXPECT_EQ(Cell(f, 2, 1), "50.00");
    EXPECT_EQ(Cell(f, 2, 2), "0.00");
    EXPECT_EQ(Cell(f, 4, 1), "");
  });
  // Opened again: the same grid.
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_EQ(Cell(f, 1, 1), "");
    EXPECT_EQ(Cell(f, 2, 1), "50.00");
    EXPECT_EQ(Cell(f, 4, 1), "");
  });
}

TEST_F(TtokrabenTest, LeavingForwardHandsOverTheCurrentResult) {
  struct Case {
    vb::Integer caller, context, print, preview;
    const char *next;
    bool menu;
    Strings shown;
    bool staysOpen;
  };
  const Case cases[] = {
      {3, 0, 2, 1, "戻る", false, {"Modelinput"}, false},
      {3, 0, 1, 1, "印刷", false, {"KPrinter:3", "Modelinput"}, false},
      {0, 5, 2, 1, "ﾒﾆｭｰ", false, {}, false},
      {0, 5, 1, 1, "印刷", true, {"KPrinter:3"}, true},
      {0, 5, 1, 2, "印刷", true, {}, false},
      {0, 0, 2, 1, "実行", true, {"Timeshurui"}, false},
      {0, 0, 1, 1, "印刷", true, {"KPrinter:3", "Timeshurui"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.caller) + " " + std::to_string(c.context) + " " + c.next);
    SetUp();
    ToolCallerCode = c.caller;
    CalcContext = c.context;
    CalcGroupKind = c.context == 5 ? 3 : 1;
    PrintRequested = c.print;
    PrintPreviewMaximized = c.preview;
    Reach(1, 100, 1);
    vb::ScreenDriver ui;
    bool open = false;
    Open(ui, [&](TtokrabenForm& f) {
      EXPECT_EQ(f.Command21.Caption(), c.next);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      EXPECT_EQ(f.Caption(), c.caller == 3 ? "data.trv  集水域" : "洪水到達時間の計算");
      // An input changed after the activation's calculation goes with the result handed over.
      EditCell(ui, f, 0, 2, "0.5");
      EXPECT_EQ(T(f.Label19), "");
      ui.Click(f.Command21);
      open = f.Loaded();
    });
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(shown_, c.shown);
    EXPECT_EQ(open, c.staysOpen);
    EXPECT_FLOAT_EQ(ArrivalTimeMinutes, 3.3f);
    EXPECT_EQ(ArrivalResultCurrent, 1);
    EXPECT_EQ(CalcGroupKind, c.context == 5 ? 3 : 1);
    EXPECT_EQ(CalcExecuted, c.staysOpen ? 1 : 0);
  }
}

TEST_F(TtokrabenTest, MenuAndPreviousLeaveTheTool) {
  for (int button : {0, 1}) {
    SetUp();
    // The menu button is there only when the tool was not opened from a catchment screen.
    ToolCallerCode = button == 0 ? 0 : 3;
    PrintRequested = 1;
    CalcContext = 5;
    CalcGroupKind = 3;
    vb::ScreenDriver ui;
    Open(ui, [&](TtokrabenForm& f) {
      EXPECT_EQ(f.Command4.Visible(), button == 0);
      ui.Click(button == 0 ? f.Command4 : f.Command20);
    });
    EXPECT_EQ(LeavingByButton, -1);
    if (button == 0) {
      EXPECT_EQ(ToolCallerCode, 0);
      EXPECT_EQ(SkipResultPreview, 0);
      EXPECT_TRUE(shown_.empty());
    } else {
      EXPECT_EQ(ToolCallerCode, 3);
      EXPECT_EQ(SkipResultPreview, 1);
      EXPECT_EQ(shown_, (Strings{"Timeshurui"}));
    }
  }
}

TEST_F(TtokrabenTest, PrintOptionSwitchesPageNumbersOff) {
  PrintRequested = 1;
  PrintPageNumbers = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EXPECT_TRUE(f.Option5.Value());
    EXPECT_TRUE(f.Frame15.Visible());
    ui.Click(f.Option2);
    EXPECT_EQ(PrintRequested, 2);
    EXPECT_EQ(PrintPageNumbers, 2);
    EXPECT_FALSE(f.Frame15.Visible());
    EXPECT_EQ(f.Command21.Caption(), "実行");
    ui.Click(f.Option1);
    EXPECT_EQ(PrintRequested, 1);
    EXPECT_EQ(PrintPageNumbers, 2);
    EXPECT_EQ(f.Command21.Caption(), "印刷");
  });
}

TEST_F(TtokrabenTest, GridEditingInsertDeleteAndClear) {
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    EditCell(ui, f, 3, 1, "12.5");
    EXPECT_DOUBLE_EQ(ArrivalReachLength(4), 12.5);
    EXPECT_EQ(f.fa.TextMatrix(3, 1), "   12.50");
    EXPECT_EQ(f.fa.Row(), 3);
    EXPECT_EQ(f.fa.Col(), 2);
    ui.Type(f.fa, "1");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(f.fa.Row(), 4);
    EXPECT_EQ(f.fa.Col(), 1);
    EXPECT_EQ(ArrivalReachCount, 4);
    EditCell(ui, f, 49, 2, "2");
    EXPECT_EQ(f.fa.Row(), 49);
    EditCell(ui, f, 2, 1, "abc");
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "    0.00");
    EditCell(ui, f, 2, 1, "99", vb::vbKeyEscape);
    EXPECT_DOUBLE_EQ(ArrivalReachLength(3), 0);
    // Five complete reaches, insert above reach 2 (reach 50, typed above, emptied: a reach held
    // there leaves no room to insert).
    Reach(50, 0, 0);
    for (long n = 1; n <= 5; ++n) Reach(n, 100 * n, 1);
    ArrivalReachCount = 5;
    f.Timedisp2(1);
    GridCurrentRow = 2;
    ui.Click(f.Command8);
    EXPECT_EQ(ArrivalReachCount, 6);
    EXPECT_DOUBLE_EQ(ArrivalReachLength(2), 0);
    EXPECT_DOUBLE_EQ(ArrivalReachLength(6), 500);
    EXPECT_EQ(T(f.Label19), "");
    ui.Click(f.Command9);
    EXPECT_EQ(ArrivalReachCount, 5);
    EXPECT_DOUBLE_EQ(ArrivalReachLength(2), 200);
    EXPECT_EQ(T(f.Label19), "25.0");
    // Below the last reach: nothing.
    GridCurrentRow = 9;
    ui.Click(f.Command8);
    EXPECT_EQ(ArrivalReachCount, 5);
    // Fifty reaches: no fifty-first.
    for (long n = 1; n <= 50; ++n) Reach(n, 100, 1);
    ArrivalReachCount = 50;
    GridCurrentRow = 3;
    ui.ClearRecord();
    ui.Click(f.Command8);
    EXPECT_EQ(ArrivalReachCount, 50);
    EXPECT_DOUBLE_EQ(ArrivalReachLength(50), 100);
    EXPECT_EQ(ui.MessageTexts(), (Strings{"区間は50までです\r\n行を追加できません"}));
    ui.Click(f.Command10);
    EXPECT_EQ(Cell(f, 0, 0), "");
    EXPECT_DOUBLE_EQ(ArrivalReachLength(50), 0);
    EXPECT_EQ(ArrivalReachCount, 50);
    EXPECT_EQ(f.fa.Row(), 0);
    EXPECT_EQ(f.fa.Col(), 1);
  });
}

// Reach 4 is typed without its velocity, so the count is 3; the row commands still act on it and
// move it with the others.
TEST_F(TtokrabenTest, RowCommandsActOnAReachPastTheCount) {
  struct Case {
    const char* what;
    bool insert;
    vb::Integer cursor;
    std::vector<double> lengths;  // reaches 1 to 5 after the command
    vb::Integer count;
  };
  const Case cases[] = {
      {"delete the uncounted reach", false, 4, {100, 200, 300, 0, 0}, 3},
      {"insert at the uncounted reach", true, 4, {100, 200, 300, 0, 80}, 3},
      {"delete a counted reach above it", false, 1, {200, 300, 80, 0, 0}, 2},
      {"insert among the counted reaches", true, 2, {100, 0, 200, 300, 80}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (long n = 1; n <= kArrivalReaches; ++n) Reach(n, 0, 0);
    for (long n = 1; n <= 3; ++n) Reach(n, 100 * n, 1);
    ArrivalReachCount = 3;
    vb::ScreenDriver ui;
    Open(ui, [&](TtokrabenForm& f) {
      EditCell(ui, f, 3, 1, "80");
      ASSERT_EQ(ArrivalReachCount, 3);
      GridCurrentRow = c.cursor;
      ui.Click(c.insert ? f.Command8 : f.Command9);
      EXPECT_EQ(ArrivalReachCount, c.count);
      std::vector<double> lengths;
      for (long n = 1; n <= 5; ++n) lengths.push_back(ArrivalReachLength(n));
      EXPECT_EQ(lengths, c.lengths);
      // The typed reach is still shown where it went.
      for (long n = 1; n <= 5; ++n)
        if (c.lengths[n - 1] == 80) EXPECT_EQ(Cell(f, n - 1, 1), "80.00");
      EXPECT_EQ(ArrivalReachLength(6), 0);
    });
  }
}

TEST_F(TtokrabenTest, ClipboardCopyCutAndPaste) {
  Reach(1, 5, 1);
  Reach(2, 10, 2);
  vb::ScreenDriver ui;
  Open(ui, [&](TtokrabenForm& f) {
    f.fa.Select(0, 1, 1, 2);
    Menu(ui, f, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "    5.00\t    1.00\r\n   10.00\t    2.00\r\n");
    vb::Clipboard.SetText("keep");
    f.fa.Select(0, 0, 1, 1);
    Menu(ui, f, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "keep");
    vb::Clipboard.SetText("100\t2\r\n200\t3\r\n");
    f.fa.Select(0, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(ArrivalReachLength(2), 200);
    EXPECT_DOUBLE_EQ(ArrivalReachVelocity(2), 3);
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(f.fa.Col(), 2);
    EXPECT_EQ(T(f.Label19), "");
    // Lines ended by LF alone, three columns of which two are kept, the last line without an end.
    vb::Clipboard.SetText("300\t4\t9\n400\t5");
    f.fa.Select(2, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_DOUBLE_EQ(ArrivalReachLength(4), 400);
    EXPECT_DOUBLE_EQ(ArrivalReachVelocity(4), 5);
    EXPECT_EQ(ArrivalReachCount, 4);
    // Past reach 50: refused whole.
    ui.ClearRecord();
    vb::Clipboard.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    f.fa.Select(45, 1);
    Menu(ui, f, "貼り付け(&P)");
    EXPECT_EQ(ui.MessageTexts(), (Strings{"貼り付ける区間は50までです\r\n貼り付けできません"}));
    EXPECT_DOUBLE_EQ(ArrivalReachLength(46), 0);
    EXPECT_EQ(Cell(f, 45, 1), "");  // as the activation's calculation left it: an empty reach past the count
    // Cut: values to 0, shown again within the count.
    f.fa.Select(3, 1, 3, 2);
    Menu(ui, f, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), "  400.00\t    5.00\r\n");
    EXPECT_DOUBLE_EQ(ArrivalReachLength(4), 0);
    EXPECT_EQ(ArrivalReachCount, 3);
    // A dismissed menu does nothing.
    Menu(ui, f, "");
    EXPECT_EQ(vb::Clipboard.GetText(), "  400.00\t    5.00\r\n");
  });
}

}  // namespace
