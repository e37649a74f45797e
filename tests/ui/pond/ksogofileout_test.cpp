/*
 * Opens the two hydrograph output forms under a scripted screen driver and checks what they show,
 * refuse, store in the model and write to disk. The fixture fills pond (1, 1) of the global model
 * before each test, a script then acts on the form while it is modal, and stored results are
 * mostly read once it has closed. What one opening leaves in the model is what the next opening in
 * the same test starts from, so the order of steps inside a test matters.
 */
#include "ui/pond/ksogofileout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "engine/driver_state.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

namespace {

using ::ui::HydroOutputForm;
using ::ui::KsogofileoutForm;
using ::ui::KsogofileoutToshiGataForm;
using Strings = std::vector<std::string>;

class HydroOutputTest : public apptest::AppTest {
 protected:
  // The base set-up and OnePond() come first; the assignments after them adjust the pond they
  // leave behind.
  void SetUp() override {
    apptest::AppTest::SetUp();
    apptest::OnePond();
    model::CalcContext = 12;
    // With 1 the form can be left before a file is written; with 2 leaving asks first, as the end
    // of LeavingRecomputesOnlyAfterAChange shows.
    model::AutoHydroOption = 1;
    model::AutoCalcActive = 0;
    model::PeakCutMethod = 2;
    // Starts at 0 so that a 1 found after closing must have been set by the form.
    model::SkipNextRefresh = 0;
    model::DischargeFormat = "###0.000";
    model::LevelFormat = "###0.000";
    model::RainEndMinutes = 1440;
    // The output path follows from this name: Pond.DAT in the scratch folder gives Pond.hdg beside
    // it.
    model::DataFileName = scratch_ / "Pond.DAT";
    model::PondFileNames(1, 1) = model::DataFileName;
    model::PondTankKind(1, 1) = 1;
    model::PondDesignKind(1, 1) = 1;
    model::PondAutoCalcState(1, 1) = 1;
    model::PondAllowableDischarge(1, 1) = 0.5f;
    model::PondPeakCutMethod(1, 1) = 2;
    // The last dimension is the case, sized for the same five cases that Outlets() fills.
    for (auto* a : {&model::PondMaxDischarge, &model::PondMaxLevel, &model::PondMaxVolume}) a->ReDim(1, 1, 5);
    Outlets({1, 1, 5}, 3);
  }
  // n outlets of the given types in `cases` cases, the spillway (a weir) after them.
  void Outlets(const std::vector<vb::Integer>& types, vb::Integer cases) {
    // Also resets the stored choices, end time and adopted case, so a form opened after this call
    // has to work out its first choices again.
    const auto n = static_cast<vb::Integer>(types.size());
    model::PondOutletCount(1, 1) = n;
    model::PondCaseCount(1, 1) = cases;
    for (vb::Integer k = 1; k <= 5; ++k) {
      // Eleven slots hold at most ten outlets and the spillway. Slots past the spillway are zeroed
      // so that a shorter list leaves nothing of a longer one: with three outlets, slot 4 gets 8
      // and slots 5 to 11 get 0.
      for (vb::Integer i = 1; i <= 11; ++i)
        model::PondCalcOutletType(1, 1, i, k) = i <= n ? types[static_cast<size_t>(i - 1)] : (i == n + 1 ? 8 : 0);
      model::PondCaseSelected(1, 1, k) = 0;
      // Peak times of 100, 200, 300 and so on differ per case, so an end time shows which case it
      // was taken from.
      model::PondPeakTime(1, 1, k) = 100.0f * static_cast<float>(k);
    }
    for (vb::Integer i = 1; i <= 11; ++i) model::PondHydroOutputItems(1, 1, i) = 0;
    model::PondHydroFileOutput(1, 1) = 0;
    model::PondHydroOutputEndMinutes(1, 1) = 0;
    // 0 names no case, so the form falls back on the optimal case set next.
    model::PondAdoptedCase(1, 1) = 0;
    model::PondOptimalCase(1, 1) = 1;
  }
  template <class F>
  void Open(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script) {
    // The script runs inside the modal call. The form is unloaded afterwards to end that call,
    // unless the script has already closed it, for instance through Command21.
    ui.ShowModal<F>(screen, [&](F& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
  }
  // Captions of the visible rows from top to bottom; hidden labels are skipped, so the size is the
  // number of rows shown.
  static std::vector<std::string> Rows(HydroOutputForm& f) {
    std::vector<std::string> rows;
    for (int r = 0; r < 11; ++r)
      if (f.Label11[r].Visible()) rows.push_back(f.Label11[r].Caption());
    return rows;
  }
};

TEST_F(HydroOutputTest, ItemRowsAndTheirFirstChoices) {
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    EXPECT_EQ(f.Caption(), "【ハイドロファイル出力】");
    EXPECT_EQ(f.Command21.Caption(), "戻る");
    EXPECT_EQ(Rows(f), (Strings{"ｵﾘﾌｨｽ", "ｵﾘﾌｨｽ", "ﾄﾚﾝﾁ ", "洪水吐"}));
    EXPECT_TRUE(f.Option23.Value());
    EXPECT_TRUE(f.Option1[0].Value());
    // The trench in the third row starts switched off, unlike the orifices and the spillway.
    EXPECT_TRUE(f.Option2[2].Value());
    EXPECT_EQ(f.Combo1.ListCount(), 3);
    vb::ScreenDriver::SaveScreenshot(f, "ksogofileout_three_outlets");
  });
  // Stored items count from 1 while the option buttons count from 0; 1 means the item is written
  // and 2 that it is left out.
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 1), 1);
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 3), 2);
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 4), 1);
  EXPECT_EQ(model::PondAdoptedCase(1, 1), 1);
  // The peak time of case 1, which became the adopted case.
  EXPECT_EQ(model::PondHydroOutputEndMinutes(1, 1), 100);

  // The peak-cut condition adds a row, unless the allowable discharge means no limit or ten
  // outlets and the spillway fill the rows already.
  model::PeakCutMethod = 1;
  model::PondPeakCutMethod(1, 1) = 1;
  const struct {
    float qc;
    int outlets;
    // Three outlets, the spillway and the peak-cut row make 5. An allowable discharge of 0 or 100
    // drops the last one, giving 4, and ten outlets with the spillway already make 11.
    size_t rows;
  } cases[] = {{0.5f, 3, 5}, {0, 3, 4}, {100, 3, 4}, {0.5f, 10, 11}};
  for (const auto& c : cases) {
    model::PondAllowableDischarge(1, 1) = c.qc;
    Outlets(std::vector<vb::Integer>(static_cast<size_t>(c.outlets), 1), 1);
    Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
      const auto rows = Rows(f);
      EXPECT_EQ(rows.size(), c.rows) << c.qc << " " << c.outlets;
      // True only where a row beyond outlets and spillway is expected: 5 == 3 + 2 holds, but 4 ==
      // 3 + 2 and 11 == 10 + 2 do not.
      EXPECT_EQ(rows.back() == "ピークカット", c.rows == static_cast<size_t>(c.outlets) + 2);
      EXPECT_EQ(f.ItemCount(), static_cast<vb::Integer>(c.rows));
    });
  }
}

TEST_F(HydroOutputTest, CaseLinesAndTheAdoptedCase) {
  model::PondHqvRowCount(1, 1) = 2;
  // The volume in the last table row caps what a case line shows. Case 1 gives 1200 - 300 = 900,
  // shown as 800; case 2 gives 100 - 150 = -50, shown as 0.
  model::PondRouteVolume(1, 1, 2) = 800;
  model::PondMaxVolume(1, 1, 1) = 1200;
  model::PondCaseTrenchStorage(1, 1, 1) = 300;
  model::PondMaxVolume(1, 1, 2) = 100;
  model::PondCaseTrenchStorage(1, 1, 2) = 150;
  model::PondMaxDischarge(1, 1, 1) = 0.25;
  model::PondMaxLevel(1, 1, 1) = 11.5;
  // A 2 here makes the case unselectable.
  model::PondCaseSelected(1, 1, 3) = 2;
  model::PondAdoptedCase(1, 1) = 4;  // beyond the three cases: the optimal case is taken
  model::PondOptimalCase(1, 1) = 2;
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    EXPECT_EQ(f.Combo1.List(0), "Case1  Qomax=0.250 Hmax=11.500 Vmax=800.00 不適解");
    EXPECT_EQ(f.Combo1.List(1), "Case2  Qomax=0.000 Hmax=0.000 Vmax=0.00 最適解");
    EXPECT_EQ(f.Combo1.List(2), "Case3  選択不可");
    EXPECT_EQ(f.Combo1.ListIndex(), 1);
    EXPECT_EQ(f.EndTimeLimit(), 200);
    // Choosing the blocked third case brings up the message and moves the list to its first entry,
    // not back to case 2; the end time follows to case 1's 100.
    ui.Choose(f.Combo1, 2);
    EXPECT_EQ(f.Combo1.ListIndex(), 0);
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "100");
    EXPECT_EQ(f.EndTimeLimit(), 200);  // fixed on activation
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{::ui::kCaseNotSelectableMessage}));
  EXPECT_EQ(model::PondAdoptedCase(1, 1), 1);
}

// An end time past the limit, or one that is no number or negative, is refused and the earlier
// one kept; a stored one past the limit is not written out.
TEST_F(HydroOutputTest, EndTimeBeyondItsLimitIsRefusedAndNotWritten) {
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Focus(f.Text5);
    const std::string earlier = f.Text5.Text();
    const float stored = model::PondHydroOutputEndMinutes(1, 1);
    // One value for each refusal: past the limit of 100, not a number, and negative. Focus, text
    // and stored value must all stay as they were.
    for (const char* typed : {"150", "abc", "-1"}) {
      ui.Retype(f.Text5, typed);
      ui.Press(f.Text5, vb::vbKeyReturn);
      EXPECT_EQ(f.ActiveControl(), &f.Text5) << typed;
      EXPECT_EQ(f.Text5.Text(), earlier) << typed;
      EXPECT_EQ(model::PondHydroOutputEndMinutes(1, 1), stored) << typed;
    }
    // Exactly the limit is accepted, and the focus moves on.
    ui.Retype(f.Text5, "100");
    ui.Press(f.Text5, vb::vbKeyReturn);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    // Set directly in the model, this value bypasses the check on Text5, so the write button has
    // to check it again.
    model::PondHydroOutputEndMinutes(1, 1) = 150;  // as a file may hold it
    ui.Click(f.Command1);
    EXPECT_FALSE(f.Frame2.Visible());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{::ui::kEndTimeTooLateMessage, "数値を入力のこと", "０以上の数値を入力のこと",
                                        ::ui::kEndTimeTooLateMessage}));
  EXPECT_FALSE(vb::FileExists(scratch_ / "Pond.hdg"));
}

TEST_F(HydroOutputTest, TheFileHoldsTheChosenItemsUpToTheEndTime) {
  model::RoutePitchMinutes = 50;
  model::TimeStepMinutes = 50;
  model::RunoffRoundScale = 1000;
  model::PondFloodName(1, 1) = "洪水";
  model::RouteOutflowItems.ReDim(16, 5, 5);
  // Five steps are filled but the end time is 100, so steps 4 and 5 must not reach the file.
  for (long t = 1; t <= 5; ++t) {
    model::RouteOutflowItems(1, t, 1) = 0.1 * static_cast<double>(t);
    model::RouteOutflowItems(3, t, 1) = 9;  // the trench: not in the file
    // Item 4 is the spillway, which is added to the outlets' flow.
    model::RouteOutflowItems(4, t, 1) = 0.01;
  }
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Click(f.Command1);
    EXPECT_TRUE(f.Frame2.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_EQ(f.Label13.Caption(), scratch_ / "Pond.hdg");  // Pond.DAT's name as typed
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ksogofileout_written");
  });
  EXPECT_FALSE(vb::FileExists(scratch_ / "pond.hdg"));
  const std::vector<vb::String> lines = vb::ReadCp932Lines(scratch_ / "Pond.hdg");
  // A header and one line for each of the times 0, 50 and 100; the header carries the count 3 and
  // the pitch 50.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "\"洪水\",3,50");
  // The second step: 0.2 from the first orifice plus 0.01 from the spillway. With the trench it
  // would be 9.21.
  EXPECT_EQ(lines[2], ".21");
}

TEST_F(HydroOutputTest, LeavingRecomputesOnlyAfterAChange) {
  model::PondMaxInflow(1, 1) = 3;
  model::PondMaxDischarge(1, 1, 1) = 0.4;
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) { ui.Click(f.Command21); });
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(model::PondNetworkInflow(1, 1), 3);
  EXPECT_EQ(model::PondNetworkDischarge(1, 1), 0.4);
  model::SkipNextRefresh = 0;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Focus(f.Text5);
    ui.Retype(f.Text5, "80");
    // Takes the focus off Text5, so the edit is finished before the button is clicked.
    ui.Focus(f.Combo1);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(model::SkipNextRefresh, 0);
  model::AutoCalcActive = 1;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Focus(f.Text5);
    // Differs from the 80 entered last time, so it counts as a change again.
    ui.Retype(f.Text5, "70");
    ui.Focus(f.Combo1);
    ui.Click(f.Command21);
  });
  EXPECT_EQ(model::SkipNextRefresh, 1);

  // Without the automatic hand-over, leaving before writing asks.
  model::AutoCalcActive = 0;
  model::AutoHydroOption = 2;
  // Drops earlier messages so that the final comparison sees the question alone.
  ui.ClearRecord();
  // Queued before opening, because the question appears while the click is still running.
  // Answering no keeps the form loaded.
  ui.AnswerNo();
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Click(f.Command21);
    EXPECT_TRUE(f.Loaded());
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{::ui::kNoHydrographFileQuestion}));
}

TEST_F(HydroOutputTest, NoneSetsEveryItemOffAndAnItemBringsTheOutputBack) {
  vb::ScreenDriver ui;
  Open<KsogofileoutForm>(ui, ::ui::Ksogofileout, [&](KsogofileoutForm& f) {
    ui.Click(f.Option24);
    EXPECT_EQ(f.Combo1.ListCount(), 0);
    EXPECT_EQ(vb::Trim(f.Text5.Text()), "");
    EXPECT_FALSE(f.Command1.Visible());
    ui.Click(f.Option23);
    // Switching the output back on does not restore the earlier choices, so only the row clicked
    // next ends up on.
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(f.Option2[r].Value()) << r;
    ui.Click(f.Option1[1]);
    EXPECT_TRUE(f.Option23.Value());
  });
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 2), 1);
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 1), 2);
}

TEST_F(HydroOutputTest, TwoTankRowsAndTheFixedLastFacility) {
  model::PondTankKind(1, 1) = 2;
  model::PondTwoTankFacilityCount(1, 1, 1) = 3;
  model::PondTwoTankCaseCount(1, 1) = 2;
  for (vb::Integer k = 1; k <= 2; ++k) {
    model::PondCalcTwoTankFacilityKind(1, 1, 1, k) = 1;
    model::PondCalcTwoTankFacilityKind(1, 1, 2, k) = 2;
    model::PondCalcTwoTankFacilityKind(1, 1, 3, k) = 13;
    // The slot after the last facility holds 8, as with the outlets, but this form captions it 天端.
    model::PondCalcTwoTankFacilityKind(1, 1, 4, k) = 8;
  }
  // Stored as on beforehand, to show that the form turns the locked third row off and saves it as
  // 2.
  model::PondHydroOutputItems(1, 1, 3) = 1;
  model::PondMaxDischarge(1, 1, 1) = 0.3;
  model::PondMaxDischarge(1, 1, 2) = 0.9;
  vb::ScreenDriver ui;
  Open<KsogofileoutToshiGataForm>(ui, ::ui::KsogofileoutToshiGata, [&](KsogofileoutToshiGataForm& f) {
    EXPECT_EQ(Rows(f), (Strings{"ｵﾘﾌｨｽ", "ｵﾘﾌｨｽ", "越流堰", "天端"}));
    EXPECT_FALSE(f.Option1[2].Enabled());
    EXPECT_FALSE(f.Option2[2].Enabled());
    EXPECT_FALSE(f.Command1.Visible());
    // Both lines show the first discharge.
    EXPECT_NE(f.Combo1.List(1).find("Qomax=0.300"), std::string::npos);
    vb::ScreenDriver::SaveScreenshot(f, "ksogofileoutToshiGata");
  });
  EXPECT_EQ(model::PondHydroOutputItems(1, 1, 3), 2);
  // The write button, hidden under option 1, is offered here as long as output is switched on.
  model::AutoHydroOption = 2;
  Open<KsogofileoutToshiGataForm>(ui, ::ui::KsogofileoutToshiGata, [&](KsogofileoutToshiGataForm& f) {
    EXPECT_TRUE(f.Command1.Visible());
    ui.Click(f.Option24);
    EXPECT_FALSE(f.Command1.Visible());
    ui.Click(f.Option23);
    EXPECT_TRUE(f.Command1.Visible());
  });
}

}  // namespace
