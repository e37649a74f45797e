/*
 * Runs the recorded-rainfall screen Kadojiseki through a scripted driver and compares what it
 * shows with what it stores. A test puts a period into the model's record, or types one into the
 * fields, and Open then shows the screen, runs the test's script and leaves. Checks on captions
 * and grid cells sit inside the script, while the screen is loaded; those on the record, the
 * messages and the count of returns mostly follow it. The model is global, so a value set before
 * Open is what the screen starts from, and a second Open in the same test continues from what the
 * first one left.
 */
#include "river/kadojiseki.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "river/kadokouu.h"
#include "river_screen_fixture.h"

namespace {

using ::river::KadojisekiForm;
using Strings = std::vector<std::string>;

class KadojisekiTest : public rivertest::RiverScreenTest {
 protected:
  // The reference is const, yet its accessors give write access to the model's own record, so
  // assigning through it changes what the screen will read.
  const model::RecordedRainRecord& rec = model::RiverRecordedRainfall();

  // These globals outlive a test, so each one is set again here. The expected texts depend on
  // them: the step of 10 and the arrival time of 20 appear in the pitch label, and the river's 30
  // becomes the first pitch.
  void SetUp() override {
    RiverScreenTest::SetUp();
    model::InflowFormula = 0;
    model::MieRainPatternUse = 2;
    model::TimeStepMinutes = 10;
    model::GridRefilled = 0;
    model::RainPatternNumber = 3;
    model::WindowCaption = "data.trv  河川実績降雨";
    model::PondArrivalTime(1, 1) = 20;
    model::PondRiverArrivalTime(1, 1) = 30;
    model::PondRiverRainWaveform(1, 1) = 5;
  }
  // Writes straight to the record and so bypasses the tidying done by the fields. That is how a
  // test can hand the screen an unpadded date such as "2008.1.1".
  void Period(const char* d0, const char* t0, const char* d1, const char* t1, float pitch) {
    model::EnsureRecordedRainRows(rec);
    rec.StartDate() = d0;
    rec.StartTime() = t0;
    rec.EndDate() = d1;
    rec.EndTime() = t1;
    rec.Pitch() = pitch;
  }
  // Opens the screen and runs the script; leaves by "Cancel" when the script did not. Counts the
  // returns to the river's rainfall screen.
  void Open(vb::ScreenDriver& ui, const std::function<void(KadojisekiForm&)>& script) {
    // The handler has to be in place before the screen is shown, because the rainfall screen comes
    // up modally while this one is being left.
    ui.OnModal<::river::KadoKouuForm>([&](::river::KadoKouuForm& k) {
      ++returns;
      ui.Click(k.Command1);
    });
    apptest::ShowAndLeave(ui, ::river::Kadojiseki, script, &KadojisekiForm::Command1);
  }
  int returns = 0;
};

TEST_F(KadojisekiTest, OpensWithTheRiversPitchAndNoPatterns) {
  vb::ScreenDriver ui;
  Open(ui, [&](KadojisekiForm& f) {
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.Command3.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(f.Command2.Caption(), "時刻の計算");
    EXPECT_EQ(f.Command1.Caption(), "Cancel");
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    EXPECT_EQ(vb::Trim(f.Text6.Text()), "30");
    EXPECT_EQ(f.Label10.Caption(), "計算時間ﾋﾟｯﾁ Δt=10.0(分)､洪水到達時間t=20(分)で割切れる値");
    EXPECT_EQ(f.fa.TextMatrix(1, 1), "");
    vb::ScreenDriver::SaveScreenshot(f, "Kadojiseki");
  });
  EXPECT_EQ(returns, 1);
  // Without an arrival time of its own the river takes the calculation step.
  model::PondRiverArrivalTime(1, 1) = 0;
  // With both the pitch and the river's arrival time at 0 the screen has to choose again: it takes
  // the 10 minute step and stores it as the arrival time too.
  rec.Pitch() = 0;
  Open(ui, [&](KadojisekiForm& f) { EXPECT_EQ(vb::Trim(f.Text6.Text()), "10"); });
  EXPECT_EQ(model::PondRiverArrivalTime(1, 1), 10);
  // The Mie patterns fix the pitch; the pond's own pattern choice is left alone.
  model::MieRainPatternUse = 1;
  Open(ui, [&](KadojisekiForm& f) {
    EXPECT_FALSE(f.Text6.Enabled());
    EXPECT_EQ(f.Label10.Caption(), "  10分固定");
  });
  EXPECT_EQ(rec.Pitch(), 10);
  EXPECT_EQ(model::RainPatternNumber, 3);
}

TEST_F(KadojisekiTest, FieldsTidyAndRefuse) {
  vb::ScreenDriver ui;
  Open(ui, [&](KadojisekiForm& f) {
    // The start goes in first, since the end is judged against it: 9:00 is before 09:05 on the
    // same day and gives the one order message, then 10:00 is accepted.
    Enter(ui, f.Text2, "2008.1.5");
    Enter(ui, f.Text4, "9:5");
    Enter(ui, f.Text3, "2008.1.5");
    Enter(ui, f.Text5, "9:00");
    Enter(ui, f.Text5, "10:00");
    // Two messages and a final 60 mean that 5 and 30 are refused. 5 is no multiple of the 10
    // minute step; 30 neither divides the arrival time of 20 nor is a multiple of it, whereas 10
    // divides it and passes.
    for (const char* p : {"10", "20", "40", "60", "5", "30"}) Enter(ui, f.Text6, p);
  });
  EXPECT_EQ(rec.StartDate(), "2008.01.05");
  EXPECT_EQ(rec.StartTime(), "09:05");
  EXPECT_EQ(rec.EndTime(), "10:00");
  const std::string pitch = "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと";
  EXPECT_EQ(ui.MessageTexts(), (Strings{"完了時分は\r\n開始時分より後の時分を入力すること", pitch, pitch}));
  EXPECT_EQ(rec.Pitch(), 60);  // a refused pitch leaves the one before
}

TEST_F(KadojisekiTest, StepsOnTheRealCalendar) {
  // The computed rows are the minutes divided by the pitch, plus one for the start: 23:50 to 00:30
  // is 40 / 10 + 1 = 5. The grid rounds up to tens, so 27 rows show as 30. The third case crosses
  // the leap day: 26 hours, hence 27 rows.
  const struct {
    const char *d0, *t0, *d1, *t1;
    float pitch;
    int grid, computed;
    const char* row2;
  } cases[] = {
      {"2008.01.31", "23:50", "2008.02.01", "00:30", 10, 10, 5, "2008.02.01 00:00"},
      {"2008.01.01", "00:00", "2008.01.01", "01:00", 10, 10, 7, "2008.01.01 00:10"},
      {"2008.02.28", "23:00", "2008.03.01", "01:00", 60, 30, 27, "2008.02.29 00:00"},
      {"2008.01.01", "00:00", "2008.01.01", "04:00", 120, 10, 3, "2008.01.01 02:00"},
      // Over 1000 steps the river's rows are cut to the rows there are.
      {"2008.01.01", "00:00", "2008.02.01", "00:00", 10, 1000, 1000, "2008.01.01 00:10"},
  };
  for (const auto& c : cases) {
    Period(c.d0, c.t0, c.d1, c.t1, c.pitch);
    vb::ScreenDriver ui;
    Open(ui, [&](KadojisekiForm& f) {
      EXPECT_EQ(f.fa.TextMatrix(2, 1) + " " + f.fa.TextMatrix(2, 2), c.row2) << c.d0;
    });
    EXPECT_EQ(rec.GridRows(), c.grid) << c.d0;
    EXPECT_EQ(model::RiverRecordedRainComputedRows(1), c.computed) << c.d0;
  }
  // Texts not in their fixed form are refused by the time calculation.
  Period("2008.1.1", "00:00", "2008.01.02", "00:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](KadojisekiForm& f) { ui.Click(f.Command2); });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"実績日時の入力を正しく行って下さい"}));
}

TEST_F(KadojisekiTest, GridInsertionAndTheReturnChecks) {
  Period("2008.01.01", "00:00", "2008.01.01", "01:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](KadojisekiForm& f) {
    f.fa.Select(3, 3);
    ui.Focus(f.fa);
    ui.Type(f.fa, "12.5");
    ui.Press(f.Text, vb::vbKeyReturn);
    EXPECT_EQ(rec.Rain(3), 12.5);
    EXPECT_EQ(vb::Trim(f.fa.TextMatrix(3, 3)), "12.500");
    // The script selects cells without a mouse click, so it sets the row for the insertion itself.
    // Only the rain moves down; row 3 keeps its time, 00:00 plus two steps.
    model::GridCurrentRow = 3;
    ui.Click(f.Command8);
    EXPECT_EQ(rec.Rain(4), 12.5);
    EXPECT_EQ(rec.Rain(3), 0);
    EXPECT_EQ(rec.RowTime(3), "00:20");
    f.fa.Select(4, 3);
    // The menu choice is queued before the right click that opens the menu.
    ui.ChoosePopup("コピー(&C)");
    ui.RightClick(f.fa);
    EXPECT_EQ(vb::Clipboard.GetText(), "  12.500\r\n");
    ui.Click(f.Command21);
  });
  EXPECT_EQ(returns, 1);
  // The record ends at row 4, where the insertion moved the 12.5, although the hour has seven
  // times.
  EXPECT_EQ(rec.Rows(), 4);
  EXPECT_TRUE(ui.MessageTexts().empty());
  // An end before the start keeps the screen, with the field's message; Cancel leaves anyway.
  rec.EndDate() = "2007.12.31";
  Open(ui, [&](KadojisekiForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  // Once by "戻る"; the end date it put the focus on is left as it was shown, which says nothing.
  const std::string order = "完了年月日は\r\n開始年月日より後の年月日を入力すること";
  // The driver keeps its messages across both openings, so a single entry also proves that Cancel
  // added none.
  EXPECT_EQ(ui.MessageTexts(), (Strings{order}));
  EXPECT_EQ(returns, 2);
}

TEST_F(KadojisekiTest, InsertionAtTheLastRowIsRefused) {
  // Seven days at 10 minutes make 1009 times, more than the 1000 rows. Rain in row 1000 would be
  // pushed off the end by an insertion at row 5, which is why the insertion is refused.
  Period("2008.01.01", "00:00", "2008.01.08", "00:00", 10);
  vb::ScreenDriver ui;
  Open(ui, [&](KadojisekiForm& f) {
    EXPECT_EQ(rec.Rows(), 1000);
    rec.Rain(1000) = 9;
    model::GridCurrentRow = 5;
    ui.Click(f.Command8);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"実績降雨は1000行までです\r\n行を追加できません"}));
  EXPECT_EQ(rec.Rain(1000), 9);
}

}  // namespace
