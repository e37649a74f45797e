#include "tools/ritinput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/probability_rain_screens.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"
#include "calc/probability_rainfall.h"

namespace {

using tools::RitInputForm;
using Strings = std::vector<std::string>;
using namespace model;

constexpr const char* kMissing = "継続時間10分における\r\n降雨データの一部が未入力";

class RitInputTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    ui::StubbedScreens().insert({"Ritkotae", "FileDialog"});
    CalcGroupKind = 9;
    CalcContext = 13;
    RainProbCaption = "確率雨量  new.rid";
    RainProbPlotting = 1;
    RitTeisu();
    ClearProbabilityRainData();  // new data: every date "0"
    RainProbMethod = RainProbPointMode = RainProbTopPoints = RainProbAnnualMaxAdjust = RainProbFormulaKind = 0;
    RainProbDurationUnitKind = RainProbCalendar = 0;
    RainProbCurrentDuration = 0;
    calc::RainProbResultCurrent = false;
  }
  // Two durations of 15 years, every value distinct.
  static void FifteenYears() {
    RainProbDurationCount = 2;
    RainProbYearCount = 15;
    RainProbDurations(1) = 10;
    RainProbDurations(2) = 60;
    for (long i = 1; i <= 15; ++i) {
      RainProbDates(1, i) = RainProbDates(2, i) = "S" + std::to_string(44 + i) + ".07.01";
      RainProbRainfall(1, i) = 10 + static_cast<float>(i * i % 17) * 1.5f;
      RainProbRainfall(2, i) = 30 + static_cast<float>(i * 7 % 19) * 2.25f;
    }
  }
  std::string Open(vb::ScreenDriver& ui, const std::function<void(RitInputForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<RitInputForm>(tools::RitInput, [&](RitInputForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command20);
    });
    return ui::LastScreenName;
  }
  static void Edit(vb::ScreenDriver& ui, vb::FlexGrid& g, long row, long col, const std::string& text) {
    g.Select(row, col);
    ui.Focus(g);
    ui.Type(g, text.substr(0, 1));
    if (text.size() > 1) ui.Type(text.substr(1));
    ui.Press(vb::vbKeyReturn);
  }
  static void Popup(vb::ScreenDriver& ui, vb::FlexGrid& g, const char* item) {
    ui.ChoosePopup(item);
    ui.RightClick(g);
  }
};

TEST_F(RitInputTest, ANewInputOpensWithTheDefaults) {
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](RitInputForm& f) {
              EXPECT_EQ(f.Caption(), "確率雨量  new.rid");
              EXPECT_EQ(RainProbDurationCount, 2);
              EXPECT_EQ(RainProbYearCount, 10);
              EXPECT_EQ(RainProbMethod, 1);
              EXPECT_EQ(RainProbTopPoints, 10);
              EXPECT_EQ(RainProbAnnualMaxAdjust, 2);
              EXPECT_TRUE(f.Text1.HasFocus());
              EXPECT_EQ(vb::Trim(f.Text1.Text()), "2");
              EXPECT_EQ(f.fa.Rows(), 3);
              EXPECT_EQ(f.fb.Rows(), 11);
              EXPECT_EQ(f.fa.TextMatrix(0, 1), "継続時間(分)");
              EXPECT_EQ(f.fb.TextMatrix(0, 2), "雨量(mm)");
              EXPECT_EQ(f.fb.TextMatrix(10, 0), "10");
              EXPECT_EQ(f.fb.TextMatrix(1, 2), "      0.00");
              // The "0" of a date not entered reads as no date.
              EXPECT_EQ(f.fb.TextMatrix(1, 1), "          ");
              EXPECT_EQ(RainProbDates(2, 200), "");
              EXPECT_TRUE(f.Label5.Visible());
              EXPECT_FALSE(f.Label6.Visible());
              EXPECT_EQ(f.Combo1.Text(), "５公式計算･偏差最小選択");
              EXPECT_EQ(f.Combo1.List(1), "トーマスプロット法");
              EXPECT_TRUE(f.Frame4.Visible());
              EXPECT_TRUE(f.Option6.Value());
              EXPECT_FALSE(f.Text3.Visible());
              EXPECT_TRUE(f.Option12.Value());
              EXPECT_TRUE(f.Option7.Value());
              EXPECT_TRUE(f.Option7.Enabled());
              EXPECT_EQ(f.Label11.Caption().substr(0, 22), "年月日の入力\r\n\r\n");
              EXPECT_EQ(f.Height(), 9720);
              EXPECT_EQ(RainProbReturnPeriodsAscending(25), 500);
              EXPECT_EQ(RainProbMethodShortNames(1), "トーマス");
              vb::ScreenDriver::SaveScreenshot(f, "RitInput");
            }),
            "FileDialog");
  EXPECT_EQ(LeavingByButton, -1);
  EXPECT_EQ(SkipResultPreview, 1);
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// Count, Enter, the durations down the list, the years, then date, Enter, amount, Enter: the next
// year's date is already there.
TEST_F(RitInputTest, EnterRhythmThroughCountsDurationsDatesAndAmounts) {
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Retype(f.Text1, "3");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbDurationCount, 3);
    EXPECT_TRUE(f.fa.HasFocus());
    EXPECT_EQ(f.fa.Rows(), 4);
    Edit(ui, f.fa, 1, 1, "10");
    EXPECT_EQ(f.fa.Row(), 2);
    Edit(ui, f.fa, 2, 1, "20.5");  // halves to even
    EXPECT_EQ(RainProbDurations(2), 20);
    EXPECT_EQ(RainProbCurrentDuration, 2);
    EXPECT_FALSE(f.Text2.Enabled());
    Edit(ui, f.fa, 3, 1, "30");
    // Enter on the last duration wraps to the first, which becomes current.
    EXPECT_EQ(f.fa.Row(), 1);
    EXPECT_EQ(RainProbCurrentDuration, 1);
    EXPECT_TRUE(f.Text2.Enabled());
    EXPECT_EQ(f.Label8.Caption(), " 10分");
    ui.Retype(f.Text2, "12");
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.fb.HasFocus());
    EXPECT_EQ(f.fb.Rows(), 13);
    Edit(ui, f.fb, 1, 1, "s45.5.5");
    EXPECT_EQ(RainProbDates(1, 1), "S45.05.05");
    EXPECT_EQ(f.fb.TextMatrix(1, 1), " S45.05.05");
    EXPECT_EQ(f.fb.Col(), 2);
    ui.Type(f.fb, "1");
    ui.Type("2.5");
    ui.Press(vb::vbKeyReturn);
    EXPECT_FLOAT_EQ(RainProbRainfall(1, 1), 12.5f);
    EXPECT_EQ(f.fb.TextMatrix(1, 2), "     12.50");
    EXPECT_EQ(f.fb.Row(), 2);
    EXPECT_EQ(f.fb.Col(), 1);
    EXPECT_EQ(RainProbDates(1, 2), "S46.05.05");
    // Esc stores nothing.
    f.fb.Select(2, 2);
    ui.Focus(f.fb);
    ui.Type(f.fb, "9");
    ui.Press(vb::vbKeyEscape);
    EXPECT_FLOAT_EQ(RainProbRainfall(1, 2), 0);
    // The amount of the last year keeps the cursor there.
    Edit(ui, f.fb, 12, 2, "40");
    EXPECT_EQ(f.fb.Row(), 12);
    EXPECT_EQ(f.fb.Col(), 2);
    // Not a number, a number with its unit, or more digits than a rainfall keeps: refused, the
    // rainfall stays.
    for (const char* bad : {"abc", "12.5mm", "9999999.99", "-1"}) {
      ui.ClearRecord();
      Edit(ui, f.fb, 3, 2, bad);
      EXPECT_EQ(ui.MessageTexts().size(), 1u) << bad;
      EXPECT_FLOAT_EQ(RainProbRainfall(1, 3), 0) << bad;
      EXPECT_EQ(vb::Trim(f.fb.TextMatrix(3, 2)), "0.00") << bad;
    }
    ui.ClearRecord();
    // The next duration starts at its first year; the next year's date is confirmed with Enter.
    ui.Click(f.Command2);
    EXPECT_EQ(RainProbCurrentDuration, 2);
    EXPECT_EQ(f.fb.Row(), 1);
    Edit(ui, f.fb, 1, 1, "S40.7.1");
    ui.Type(f.fb, "3");
    ui.Press(vb::vbKeyReturn);
    ui.Press(f.fb, vb::vbKeyReturn);
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(f.fb.Col(), 2);
    ui.Type(f.fb, "4");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbDates(2, 2), "S41.07.01");
    EXPECT_FLOAT_EQ(RainProbRainfall(2, 2), 4);
    EXPECT_EQ(RainProbDates(2, 3), "S42.07.01");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// The unit option rewrites the grid's heading only: a duration typed and left open over its cell
// is stored when the grid takes the focus again.
TEST_F(RitInputTest, ADurationLeftOpenSurvivesTheUnitOption) {
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Retype(f.Text1, "3");
    ui.Press(vb::vbKeyReturn);
    Edit(ui, f.fa, 1, 1, "10");
    Edit(ui, f.fa, 2, 1, "20");
    Edit(ui, f.fa, 3, 1, "30");
    ASSERT_EQ(f.fa.Row(), 1);
    ui.Type(f.fa, "1");
    ui.Type("5");
    ASSERT_TRUE(f.Text.Visible());
    ui.Click(f.Option2);
    EXPECT_EQ(f.fa.TextMatrix(0, 1), "継続時間(時間)");
    ui.Focus(f.fa);
    EXPECT_FALSE(f.Text.Visible());
    EXPECT_EQ(RainProbDurations(1), 15);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(1, 1)), "15");
    EXPECT_EQ(RainProbDurations(2), 20);
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(RitInputTest, CountsOutOfRangeAreRefused) {
  const char* kAtLeastOne = "継続時間数は\r\n少なくとも1以上の数値を入力のこと";
  const char* kTooMany = "継続時間数は\r\n30以下の数値を入力のこと";
  const char* kTenYears = "雨量データ数は\r\n少なくとも１０個以上とすること";
  const char* kTooManyYears = "雨量データ数は\r\n200個以下とすること";
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Retype(f.Text1, "31");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbDurationCount, 2);
    EXPECT_TRUE(f.Text1.HasFocus());
    ui.Retype(f.Text1, "99999");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbDurationCount, 2);
    ui.Retype(f.Text1, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbDurationCount, 2);
    EXPECT_EQ(ui.MessageTexts(), (Strings{kTooMany, kTooMany, kAtLeastOne}));
    // A count of 0 read from a file: the next button reports it.
    ui.Focus(f.Text2);
    RainProbDurationCount = 0;
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(ui.MessageTexts(), (Strings{kAtLeastOne}));
    ui.ClearRecord();
    ui.Retype(f.Text1, "30");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(f.fa.Rows(), 31);
    EXPECT_EQ(f.fa.Height(), 4090);
    ui.Retype(f.Text2, "201");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbYearCount, 10);
    ui.Retype(f.Text2, "9");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbYearCount, 10);
    ui.Retype(f.Text2, "200");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(f.fb.Rows(), 201);
    EXPECT_EQ(f.fb.Height(), 3380);
    EXPECT_EQ(ui.MessageTexts(), (Strings{kTooManyYears, kTenYears}));
  });
}

// Lowering the count below the duration on screen brings the current duration down with it.
TEST_F(RitInputTest, LoweringTheCountLowersTheCurrentDuration) {
  RainProbDurationCount = 5;
  for (long j = 1; j <= 5; ++j) RainProbDurations(j) = static_cast<vb::Integer>(10 * j);
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Click(f.Command1);  // from the first to the last
    EXPECT_EQ(RainProbCurrentDuration, 5);
    ui.Click(f.Command2);  // from the last to the first
    EXPECT_EQ(RainProbCurrentDuration, 1);
    ui.Click(f.Command1);
    ui.Retype(f.Text1, "3");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbCurrentDuration, 3);
    EXPECT_EQ(f.Label8.Caption(), " 30分");
    ui.Click(f.Command2);
    EXPECT_EQ(RainProbCurrentDuration, 1);
  });
}

TEST_F(RitInputTest, DatesRefusedCompletedAndGenerated) {
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    Edit(ui, f.fb, 1, 1, "S450505");
    EXPECT_EQ(ui.MessageTexts(), Strings{"年月日を正確に入力して下さい"});
    EXPECT_EQ(RainProbDates(1, 1), "");  // the earlier date stays, no move
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(1, 1)), "");
    EXPECT_EQ(f.fb.Col(), 1);
    Edit(ui, f.fb, 1, 1, "S45.5.5");
    // A month and day alone take the cell's year.
    Edit(ui, f.fb, 1, 1, "6.1");
    EXPECT_EQ(RainProbDates(1, 1), "S45.06.01");
    ui.Click(f.Command3);
    EXPECT_EQ(RainProbDates(1, 10), "S54.06.01");
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(10, 1)), "S54.06.01");
    // The right button over an empty date fills it from the year above.
    RainProbDates(1, 4).clear();
    f.fb.Select(4, 1);
    ui.ChoosePopup("");
    ui.RightClick(f.fb);
    EXPECT_EQ(RainProbDates(1, 4), "S48.06.01");
    ui.Click(f.Command4);
    EXPECT_EQ(RainProbDates(1, 1), "");
    EXPECT_EQ(RainProbDates(1, 10), "");
    // The Western calendar; the tidy run normalises every duration silently.
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Label6.Visible());
    EXPECT_TRUE(f.Text2.HasFocus());
    RainProbDates(1, 1) = "70.5.5";
    RainProbDates(2, 3) = "1970/5/5";
    ui.ClearRecord();
    ui.Click(f.Command5);
    EXPECT_EQ(RainProbDates(1, 1), "0070.05.05");
    EXPECT_EQ(RainProbDates(2, 3), "1970/5/5");
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(RainProbCurrentDuration, 1);
    ui.Click(f.Command4);
    ui.Click(f.Command3);
    EXPECT_EQ(ui.MessageTexts(), Strings{"最初の年月日を\r\n入力して下さい"});
  });
}

TEST_F(RitInputTest, MethodTopPointsAndFormulaOptions) {
  const char* kAboveZero = "上位点数は\r\n0より大きい数値を入力のこと";
  const char* kAboveYears = "上位点数は\r\n継続年数以下の数値を入力のこと";
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Choose(f.Combo1, 2);  // Gumbel
    EXPECT_EQ(RainProbMethod, 3);
    EXPECT_FALSE(f.Frame4.Visible());
    EXPECT_TRUE(f.Option12.HasFocus());
    ui.Choose(f.Combo1, 1);
    EXPECT_TRUE(f.Frame4.Visible());
    ui.Click(f.Option5);
    EXPECT_EQ(RainProbPointMode, 2);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Option5.Caption(), "上位数点(           )");
    EXPECT_TRUE(f.Text3.HasFocus());
    const vb::Integer earlier = RainProbTopPoints;
    ui.Retype(f.Text3, "0");
    ui.Press(vb::vbKeyReturn);
    EXPECT_TRUE(f.Text3.HasFocus());
    EXPECT_EQ(RainProbTopPoints, earlier);
    ui.Retype(f.Text3, "11");  // above the ten years
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbTopPoints, earlier);
    ui.Retype(f.Text3, "8");
    ui.Press(vb::vbKeyReturn);
    EXPECT_EQ(RainProbTopPoints, 8);
    EXPECT_TRUE(f.Option12.HasFocus());
    EXPECT_EQ(ui.MessageTexts(), (Strings{kAboveZero, kAboveYears}));
    ui.Click(f.Option11);
    EXPECT_EQ(RainProbAnnualMaxAdjust, 1);
    EXPECT_TRUE(f.Option7.HasFocus());
    ui.Click(f.Option9);
    EXPECT_EQ(RainProbFormulaKind, 3);
    EXPECT_TRUE(f.Command21.HasFocus());
    // One duration: no formula is fitted, the kind stays shown.
    ui.Retype(f.Text1, "1");
    ui.Press(vb::vbKeyReturn);
    for (vb::OptionButton* o : {&f.Option7, &f.Option8, &f.Option9, &f.Option10}) EXPECT_FALSE(o->Enabled());
    EXPECT_TRUE(f.Option9.Value());
  });
}

TEST_F(RitInputTest, ClipboardExchangeOfBothGrids) {
  const char* kPastTheGrid = "貼り付ける範囲が表を越えています\r\n10行2列までに貼り付けて下さい";
  RainProbDurations(1) = 10;
  RainProbDurations(2) = 20;
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    // Lines from a spreadsheet ending in LF only.
    vb::Clipboard.SetText("S45.5.5\t12.5\nS46.5.5\t20\nS47.5.5\t7.25\n");
    f.fb.Select(5, 1);
    Popup(ui, f.fb, "貼り付け(&P)");
    EXPECT_EQ(RainProbDates(1, 5), "S45.5.5");  // a paste does not normalise
    EXPECT_FLOAT_EQ(RainProbRainfall(1, 7), 7.25f);
    EXPECT_EQ(f.fb.TextMatrix(7, 2), "      7.25");
    EXPECT_EQ(f.fb.Row(), 7);
    EXPECT_EQ(f.fb.Col(), 2);
    // Three lines at year 9 of ten would lose one: nothing is pasted.
    f.fb.Select(9, 1);
    Popup(ui, f.fb, "貼り付け(&P)");
    EXPECT_EQ(RainProbDates(1, 9), "");
    EXPECT_EQ(ui.MessageTexts(), Strings{kPastTheGrid});
    ui.ClearRecord();
    f.fb.Select(5, 1, 6, 2);
    Popup(ui, f.fb, "コピー(&C)");
    EXPECT_EQ(vb::Clipboard.GetText(), "   S45.5.5\t     12.50\r\n   S46.5.5\t     20.00\r\n");
    // A dismissed menu repeats nothing (here: not the copy of another block).
    vb::Clipboard.SetText("kept");
    f.fb.Select(1, 1);
    ui.DismissPopup();
    ui.RightClick(f.fb);
    EXPECT_EQ(vb::Clipboard.GetText(), "kept");
    // Cut durations read 0 and are reported by the next button.
    f.fa.Select(1, 1, 2, 1);
    Popup(ui, f.fa, "切り取り(&T)");
    EXPECT_EQ(vb::Clipboard.GetText(), "    10\r\n    20\r\n");
    EXPECT_EQ(RainProbDurations(1), 0);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(2, 1)), "0");
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), Strings{"継続時間の一部が未入力"});
    ui.ClearRecord();
    // Durations beyond 16 bits are refused whole; the first field of each line is taken.
    vb::Clipboard.SetText("15\n70000\n");
    f.fa.Select(1, 1);
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(RainProbDurations(1), 0);
    EXPECT_EQ(ui.MessageTexts(), Strings{"継続時間は\r\n0～32767の整数を入力のこと"});
    vb::Clipboard.SetText("15\r\n45\tx\ty\r\n");
    Popup(ui, f.fa, "貼り付け(&P)");
    EXPECT_EQ(RainProbDurations(1), 15);
    EXPECT_EQ(RainProbDurations(2), 45);
  });
}

TEST_F(RitInputTest, RainfallsTheirCellCannotShowAreRefused) {
  const char* kLimit = "雨量は\r\n9999999.99以下の数値を入力のこと";
  FifteenYears();
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    Edit(ui, f.fb, 2, 2, "1e9");
    EXPECT_FLOAT_EQ(RainProbRainfall(1, 2), 16);
    EXPECT_EQ(vb::Trim(f.fb.TextMatrix(2, 2)), "16.00");
    EXPECT_EQ(ui.MessageTexts(), Strings{kLimit});
    ui.ClearRecord();
    Edit(ui, f.fb, 2, 2, "9999999");  // the widest the cell shows
    EXPECT_FLOAT_EQ(RainProbRainfall(1, 2), 9999999);
    EXPECT_TRUE(ui.MessageTexts().empty());
    vb::Clipboard.SetText("S45.5.5\t12.5\nS46.5.5\t1e9\n");
    f.fb.Select(5, 1);
    Popup(ui, f.fb, "貼り付け(&P)");
    EXPECT_EQ(RainProbDates(1, 5), "S49.07.01");  // refused whole
    EXPECT_EQ(ui.MessageTexts(), Strings{kLimit});
  });
}

TEST_F(RitInputTest, NextChecksComputesAndLaterEditsMarkTheResultsStale) {
  FifteenYears();
  RainProbDates(1, 9).clear();
  RainProbRainfall(2, 7) = 0;
  vb::ScreenDriver ui;
  const std::string next = Open(ui, [&](RitInputForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(RainProbCurrentDuration, 2);
    ui.Click(f.Command21);
    // The first gap in duration order is reported and its duration shown.
    EXPECT_EQ(ui.MessageTexts(), Strings{kMissing});
    EXPECT_EQ(RainProbCurrentDuration, 1);
    EXPECT_TRUE(f.fb.HasFocus());
    EXPECT_TRUE(f.Loaded());
    RainProbDates(1, 9) = "S53.07.01";
    RainProbRainfall(2, 7) = 31;
    ui.Click(f.Command21);
  });
  EXPECT_EQ(next, "Ritkotae");
  EXPECT_EQ(LeavingByButton, 1);
  EXPECT_TRUE(calc::RainProbResultCurrent);
  EXPECT_GE(RainProbChosenMethod(1), 1);
  // Back on the screen, one changed cell makes the results and the adopted formula stale.
  Open(ui, [&](RitInputForm& f) {
    EXPECT_TRUE(calc::RainProbResultCurrent);
    Edit(ui, f.fb, 3, 2, "44");
    EXPECT_FALSE(calc::RainProbResultCurrent);
    EXPECT_TRUE(calc::RainProbAdoptionStale);
  });
}

TEST_F(RitInputTest, GumbelNeedsFifteenYears) {
  FifteenYears();
  RainProbYearCount = 14;
  RainProbMethod = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](RitInputForm& f) {
    ui.Click(f.Command21);
    EXPECT_EQ(ui.MessageTexts(), Strings{"ガンベル法の場合､年数が１５年未満は計算不可能\r\n公式の再選択を行って下さい"});
    EXPECT_TRUE(f.Loaded());
    ui.Choose(f.Combo1, 3);  // log-normal
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  // The years beyond the count were erased by the check.
  EXPECT_EQ(RainProbDates(1, 15), "");
}

}  // namespace
