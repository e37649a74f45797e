/*
 * Drives the PWRI arrival-time screen through a scripted user and checks both what it shows and
 * what it leaves in the model's global variables. A test loads example inputs into those globals,
 * opens the form, types or clicks inside the lambda, then reads labels, messages and globals.
 * Entering a value or changing the basin kind only marks the result stale; a calculation, by its
 * button or on leaving forward, brings it up to date.
 */
#include "tools/tdoken.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/colors.h"
#include "tools/arrival_screen_fixture.h"

namespace {

using namespace model;
using tools::TdokenForm;

class TdokenTest : public arrivaltest::ArrivalScreenTest<TdokenForm, tools::Tdoken> {};

TEST_F(TdokenTest, OpensWithTheInputsAndNoResult) {
  arrivaltest::PwriExample(0);
  struct Case {
    int caller;
    const char* caption;
    bool menu;  // printing on shows "ﾒﾆｭｰ", but never in the catchment mode
  } cases[] = {{0, "洪水到達時間の計算", true}, {3, "pond.dat  流域条件", false}};
  // The caller code has to be set before Open, because the caption and the menu button are decided
  // by the time the script runs.
  for (const auto& c : cases) {
    ToolCallerCode = static_cast<vb::Integer>(c.caller);
    vb::ScreenDriver ui;
    Open(ui, [&](TdokenForm& f) {
      EXPECT_EQ(f.Caption(), c.caption);
      EXPECT_EQ(f.Command4.Visible(), c.menu);
      EXPECT_FALSE(f.Command1.Visible());
      EXPECT_FALSE(f.Frame13.Visible());
      EXPECT_EQ(f.Label1.Caption(), "土研式による洪水到達時間の計算");
      EXPECT_EQ(f.Text1.Text(), " 5000.00");
      EXPECT_EQ(f.Text2.Text(), " 50.00");
      // A basin kind of 0 is taken as natural.
      EXPECT_TRUE(f.Option4.Value());
      EXPECT_EQ(ArrivalReachBasinKind(1), 1);
      // Opening and activation do not calculate.
      EXPECT_EQ(f.Label19.Caption(), "");
      EXPECT_EQ(f.Label14.Caption(), "");
      EXPECT_EQ(f.Label4.Caption(), "平均勾配  Ｓ=1/");
      EXPECT_EQ(f.Label8.Caption(), "4000≦L/SQR(S)≦400000");
      EXPECT_EQ(CalcExecuted, 0);
      if (c.caller == 0) vb::ScreenDriver::SaveScreenshot(f, "tdoken");
    });
    EXPECT_FALSE(RecordWritten());
  }
}

// With L = 5000 and H = 50 the slope is 50/5000 = 1/100, so L/SQR(S) = 5000/0.1 = 50000, which
// lies inside the range. Label4 and Label6 change meaning together: the fall of 50.00 m for kind
// 1, the slope 1/100.00 for kind 2.
TEST_F(TdokenTest, WorkedExampleByBasinKind) {
  arrivaltest::PwriExample(1);
  vb::ScreenDriver ui;
  Open(ui, [&](TdokenForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(CalcExecuted, 1);
    EXPECT_EQ(T(f.Label19), "195.1");
    EXPECT_EQ(T(f.Label12), "5000.00");
    EXPECT_EQ(T(f.Label11), "50000");
    EXPECT_EQ(f.Label4.Caption(), "落差　   H(m)=");
    EXPECT_EQ(T(f.Label6), "50.00");
    EXPECT_EQ(f.Label14.Caption(), "範囲内");
    EXPECT_EQ(f.Label14.ForeColor(), vb::QBColor(10));
    EXPECT_NEAR(LastArrivalTime, 195.1, 0.05);
    EXPECT_EQ(SkipNextRefresh, 1);
    EXPECT_TRUE(RecordWritten());
    // A new basin kind shows nothing until it is computed, but the result is stale.
    ui.Click(f.Option3);
    EXPECT_EQ(ArrivalReachBasinKind(1), 2);
    EXPECT_EQ(T(f.Label19), "195.1");
    EXPECT_EQ(ArrivalResultCurrent, 0);
    ui.Click(f.Command2);
    EXPECT_EQ(T(f.Label19), "28.0");
    EXPECT_EQ(f.Label4.Caption(), "平均勾配 Ｓ=1/");
    EXPECT_EQ(T(f.Label6), "100.00");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

// Both limits count as outside. 400 over 4 and 40000 over 400 have slope 1/100 and give exactly
// 4000 and 400000; 401 over 4 gives about 4015 and is the first case inside.
TEST_F(TdokenTest, RangeEndsAreOutside) {
  struct Case {
    const char* l;
    const char* h;
    const char* verdict;
    int colour;
  } cases[] = {{"400", "4", "範囲外", 12}, {"40000", "400", "範囲外", 12}, {"401", "4", "範囲内", 10}};
  arrivaltest::PwriExample(1);
  vb::ScreenDriver ui;
  Open(ui, [&](TdokenForm& f) {
    for (const auto& c : cases) {
      ui.Retype(f.Text1, c.l);
      ui.Press(vb::vbKeyReturn);
      ui.Retype(f.Text2, c.h);
      ui.Press(vb::vbKeyReturn);
      ui.Click(f.Command2);
      EXPECT_EQ(f.Label14.Caption(), c.verdict) << c.l;
      EXPECT_EQ(f.Label14.ForeColor(), vb::QBColor(c.colour)) << c.l;
    }
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
}

TEST_F(TdokenTest, FieldChecks) {
  struct Case {
    bool length;
    const char* typed;
    bool accepted;
  } cases[] = {{true, "100000", false}, {true, "0", false}, {true, "99999.99", true},
               {false, "1000", false},  {false, "-1", false}, {false, "999.99", true}};
  arrivaltest::PwriExample(1);
  for (const auto& c : cases) {
    vb::ScreenDriver ui;
    Open(ui, [&](TdokenForm& f) {
      vb::TextBox& box = c.length ? f.Text1 : f.Text2;
      // Taken after opening and before typing, so that a refusal can be compared with the value
      // and text the user had.
      const double earlier = c.length ? ArrivalPwriLength : ArrivalPwriHeightDiff;
      const std::string shown = vb::Trim(box.Text());
      ui.Retype(box, c.typed);
      ui.Press(vb::vbKeyReturn);
      if (c.accepted) {
        EXPECT_EQ(c.length ? ArrivalPwriLength : ArrivalPwriHeightDiff, vb::Val(c.typed)) << c.typed;
        EXPECT_TRUE(ui.MessageTexts().empty()) << c.typed;
        // Return moves on from the length to the height, and from the height to the basin kind.
        // The cast gives both branches of the conditional the common type vb::Control.
        EXPECT_TRUE((c.length ? static_cast<vb::Control&>(f.Text2) : f.Option4).HasFocus()) << c.typed;
      } else {
        // Refused: the earlier value stays, and the field shows it.
        EXPECT_EQ(c.length ? ArrivalPwriLength : ArrivalPwriHeightDiff, earlier) << c.typed;
        EXPECT_EQ(vb::Trim(box.Text()), shown) << c.typed;
        ASSERT_EQ(ui.MessageTexts().size(), 1u) << c.typed;
        EXPECT_EQ(ui.MessageTexts()[0], c.length ? "0＜L＜100000の数値を入力のこと" : "0＜H＜1000の数値を入力のこと");
        EXPECT_EQ(ui.BeepCount(), c.length ? 0 : 1) << c.typed;
        EXPECT_TRUE(box.HasFocus());
      }
    });
    // The inputs are globals that outlive the form, so an accepted entry such as 99999.99 would
    // otherwise be the starting value of the next case.
    arrivaltest::PwriExample(1);
  }
}

// Leaving for the catchment screen hands over the t of the inputs shown: stale inputs are computed
// first with the checks, refused ones keep the screen.
TEST_F(TdokenTest, LeavingForwardHandsOverACurrentT) {
  arrivaltest::PwriExample(1);
  ToolCallerCode = 3;
  PrintRequested = 2;
  vb::ScreenDriver ui;
  Record(ui);
  Open(ui, [&](TdokenForm& f) {
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    ui.Click(f.Command2);
    ASSERT_EQ(T(f.Label19), "195.1");
    // The field refuses a height out of range; one read from the tool's file is refused by the
    // forward button's calculation.
    ui.ClearRecord();
    Enter(ui, f.Text2, "1000");
    EXPECT_EQ(ui.MessageTexts(), (arrivaltest::Strings{"0＜H＜1000の数値を入力のこと"}));
    ui.Focus(f.Text1);
    // Written straight to the model to get past the field's own check. Marking the result stale is
    // what makes the forward button calculate again, and so meet the refused 1000.
    ArrivalPwriHeightDiff = 1000;
    tools::MarkArrivalResultStale();
    ui.ClearRecord();
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(ui.MessageTexts(), (arrivaltest::Strings{"0＜H＜1000の数値を入力のこと"}));
    Enter(ui, f.Text2, "80");
    ui.Click(f.Command21);
    EXPECT_FALSE(f.Loaded());
  });
  // One entry proves that the refused click opened no screen. The time is that of H = 80, not the
  // 195.1 calculated first.
  EXPECT_EQ(shown_, (arrivaltest::Strings{"Modelinput"}));
  EXPECT_NEAR(ArrivalTimeMinutes, 165.46, 0.01);
  EXPECT_EQ(LastArrivalTime, ArrivalTimeMinutes);
}

}  // namespace
