/*
 * Drives the file dialog screen with a scripted driver and checks both what its controls show and
 * what it leaves in the global model variables. SetUp puts those globals into a known state, a
 * test then overrides the few it needs, and Open shows the form, runs the test's script on it and
 * returns the name of the stub screen it led to. Because the model outlives a showing, several
 * tests open the dialog twice and compare what the second showing finds with what the first one
 * left.
 */
#include "ui/pond/file_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screen_table.h"
#include "app/sekkeishurui.h"
#include "app/startup.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/probability_paper.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

namespace {

using ::ui::FileDialogForm;
using Strings = std::vector<std::string>;

class FileDialogTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();
    ui::StubbedScreens().insert({"Sekkeishurui", "hfv", "RitInput"});
    apptest::OnePond();
    // Leaves the simple method's criterion unset, so that a first showing takes it from
    // DefaultSimpleCriterion.
    model::OptionSetZero();
    // Group 2 in context 4 is the simple method; a test that sets no group of its own runs as that
    // calculation.
    model::CalcGroupKind = 2;
    model::CalcContext = 4;
    model::LeavingByButton = 0;
    model::ToolCallerCode = 0;
    model::LevelVolumeToolCall = 0;
    model::InputStartMode = 0;
    model::DataFileName.clear();
    model::SimpleFilePath.clear();
    model::SkipResultPreview = 0;
  }
  void TearDown() override {
    // The model is global, so a mode or group set here would leak into the next test unless it is
    // put back.
    model::DesignMode = 2;
    model::CalcGroupKind = 1;
    apptest::AppTest::TearDown();
  }
  // The name is cleared first, so "" means that no stub was opened. The stub's handler must be
  // registered before ShowModal, which runs the script and whatever it opens before it returns.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(FileDialogForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<FileDialogForm>(::ui::FileDialog, [&](FileDialogForm& f) {
      script(f);
      // A click in the script may have closed the form already; one that is still open is unloaded
      // here so that the showing ends.
      if (f.Loaded()) f.Unload();
    });
    return ui::LastScreenName;
  }
};

// The area 5 is planted before both showings. With LeavingByButton at 0 from SetUp the showing
// wipes it to 0; with -1 it is still 5 afterwards.
TEST_F(FileDialogTest, TarvoTwoStartsANewInputOnlyOnAFirstShowing) {
  model::DesignMode = 1;
  model::CalcGroupKind = 1;
  model::CalcContext = 14;
  model::PondCatchmentArea(1, 1) = 5;
  vb::ScreenDriver ui;
  Open(ui, [&](FileDialogForm& f) {
    EXPECT_EQ(f.Caption(), "横越流計算データ入力");
    EXPECT_TRUE(f.Frame21.Visible());
    EXPECT_TRUE(f.Text5.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
  });
  EXPECT_EQ(model::PondCatchmentArea(1, 1), 0);
  EXPECT_EQ(model::InputStartMode, 2);
  EXPECT_EQ(model::RiverLevelConsidered, 2);
  // Reached back from the chain, the unsaved data stay.
  model::PondCatchmentArea(1, 1) = 5;
  model::LeavingByButton = -1;
  Open(ui, [&](FileDialogForm&) {});
  EXPECT_EQ(model::PondCatchmentArea(1, 1), 5);
}

TEST_F(FileDialogTest, TheCriteriaOptionsWriteTheDataValues) {
  model::DesignMode = 1;
  model::CalcGroupKind = 1;
  model::DefaultInflowFormula = 2;
  vb::ScreenDriver ui;
  Open(ui, [&](FileDialogForm& f) {
    EXPECT_TRUE(f.Option9.Value());
    ui.Click(f.Option4);
    EXPECT_TRUE(f.Option15.Value());
    ui.Click(f.Option3);
    EXPECT_FALSE(f.Option16.Enabled());
  });
  EXPECT_EQ(model::FujiOutletCriterion, 0);
  EXPECT_EQ(model::MieFlowFormula, 1);
  EXPECT_EQ(model::InflowFormula, 0);
  // A choice made on the screen belongs to the current data: InflowFormula ends at 0 while the
  // default is still the 2 set above.
  EXPECT_EQ(model::DefaultInflowFormula, 2);
  EXPECT_EQ(model::DefaultFujiOutletCriterion, 0);
}

TEST_F(FileDialogTest, NextByKind) {
  vb::ScreenDriver ui;
  // A pond of mode TARVO1 with no file chosen is refused; the other kinds go on.
  model::CalcGroupKind = 1;
  model::DesignMode = 2;
  EXPECT_EQ(Open(ui, [&](FileDialogForm& f) {
              EXPECT_FALSE(f.Frame21.Visible());
              EXPECT_FALSE(f.Text5.Visible());
              ui.Click(f.Command21);
              EXPECT_TRUE(f.Loaded());
            }),
            "");
  EXPECT_EQ(ui.MessageTexts(), (Strings{"ファイル名を選択してください"}));
  const struct {
    vb::Integer kind, criterion;
    const char* next;
  } cases[] = {{2, 0, "Gkanshurui"}, {2, 1, "Gkaninp2"}, {5, 0, "Ptaisashurui"}, {7, 0, "Ssintoshurui"},
               {9, 0, "RitInput"},   {3, 0, ""}};
  // The criterion goes into both the current value and the default, so the result does not depend
  // on which of them the showing uses. It decides between two screens for kind 2. Kind 3 opens
  // nothing and leaves SkipResultPreview at 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    model::CalcGroupKind = c.kind;
    model::SimpleCriterion = c.criterion;
    model::DefaultSimpleCriterion = c.criterion;
    model::SkipResultPreview = 0;
    EXPECT_EQ(Open(ui, [&](FileDialogForm& f) { ui.Click(f.Command21); }), c.next);
    EXPECT_EQ(model::SkipResultPreview, c.kind == 3 ? 0 : 1);
  }
  EXPECT_FLOAT_EQ(model::RainProbGumbelMeanTable(1), 0.5128f);
  EXPECT_FLOAT_EQ(model::RainProbGumbelStdDevTable(66), 1.2065f);
  EXPECT_EQ(model::RainProbGumbelSampleSizes(47), 62);
  EXPECT_FLOAT_EQ(model::RainProbPaperPosition(35), 350);
  EXPECT_NEAR(model::RainProbLogAxisLog10(30), 3, 1e-6);
}

// The script clicks nothing: the showing alone turns the stored 0 into 1 and selects Option13.
TEST_F(FileDialogTest, ProbabilityRainfallShowsThePlottingChoice) {
  model::CalcGroupKind = 9;
  model::RainProbPlotting = 0;
  vb::ScreenDriver ui;
  Open(ui, [&](FileDialogForm& f) {
    EXPECT_TRUE(f.Frame5.Visible());
    EXPECT_TRUE(f.Option13.Value());
    EXPECT_FALSE(f.Frame22.Visible());
    // The caption ends in two spaces because an opened file's name follows them, as in "設計浸透量の計算
    // sed.dat" further down.
    EXPECT_EQ(f.Caption(), "確率雨量・降雨強度式の計算  ");
  });
  EXPECT_EQ(model::RainProbPlotting, 1);
}

// In mode 1 a stored criterion of 1 cannot stand: its option is disabled and the showing puts 0
// back. In mode 2 the stored intensity standard 3 gives way to the default 1.
TEST_F(FileDialogTest, SimpleMethodCriteriaByMode) {
  model::DesignMode = 1;
  model::SimpleCriterion = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](FileDialogForm& f) {
    EXPECT_TRUE(f.Frame22.Visible());
    EXPECT_FALSE(f.Option1.Enabled());
    EXPECT_TRUE(f.Option6.Value());
  });
  EXPECT_EQ(model::SimpleCriterion, 0);
  model::DesignMode = 2;
  model::SimpleIntensityStandard = 3;
  model::DefaultIntensityStandard = 1;
  Open(ui, [&](FileDialogForm& f) { EXPECT_TRUE(f.Option18.Value()); });
  EXPECT_EQ(model::SimpleIntensityStandard, 1);
}

// The choice clicked is 0 while the default is 1, so a chosen 0 must not be mistaken for an unset
// value; otherwise the second showing would select Option1 again.
TEST_F(FileDialogTest, AChosenGeneralSimpleCriterionSurvivesTheNextShowing) {
  model::CalcGroupKind = 2;
  model::DesignMode = 2;
  model::DefaultSimpleCriterion = 1;
  vb::ScreenDriver ui;
  Open(ui, [&](FileDialogForm& f) {
    EXPECT_TRUE(f.Option1.Value());  // unset: the default
    ui.Click(f.Option6);
  });
  EXPECT_EQ(model::SimpleCriterion, 0);
  Open(ui, [&](FileDialogForm& f) { EXPECT_TRUE(f.Option6.Value()); });
  EXPECT_EQ(model::SimpleCriterion, 0);
  // The main window's reset makes it unset again.
  model::OptionSetZero();
  Open(ui, [&](FileDialogForm& f) { EXPECT_TRUE(f.Option1.Value()); });
  EXPECT_EQ(model::SimpleCriterion, 1);
}

TEST_F(FileDialogTest, TheSimpleMethodAskedFromTheLevelTableStartsFromThePond) {
  model::ToolCallerCode = 9;
  model::PondDesignKind(1, 1) = 6;
  model::PondCatchmentArea(1, 1) = 3.5;
  model::PondRainDurationHours(1, 1) = 1.5f;
  model::TimeStepMinutes = 2;
  vb::ScreenDriver ui;
  EXPECT_EQ(Open(ui, [&](FileDialogForm& f) {
              EXPECT_EQ(f.ActiveControl(), &f.Command7);
              ui.Click(f.Command20);
            }),
            "hfv");
  EXPECT_EQ(model::SimpleOnSite, 1);
  EXPECT_DOUBLE_EQ(model::SimpleArea, 3.5);
  // The pond keeps hours and the simple method minutes: 1.5 h * 60 = 90.
  EXPECT_FLOAT_EQ(model::SimpleDurationMinutes, 90);
  EXPECT_FLOAT_EQ(model::SimpleArrivalPitchMinutes, 2);
  EXPECT_EQ(model::SimpleStartMode, 2);
  // The caller code has to survive the way back, since the level table's screen shows the simple
  // method's volume when it opens with 9.
  EXPECT_EQ(model::ToolCallerCode, 9);
}

TEST_F(FileDialogTest, ANewInputNamesNoFile) {
  struct Case {
    vb::Integer kind;
    vb::String* path;
  } cases[] = {{2, &model::SimpleFilePath}, {5, &model::SedimentFilePath}, {7, &model::InfilFilePath}};
  vb::ScreenDriver ui;
  for (const Case& c : cases) {
    model::CalcGroupKind = c.kind;
    model::CalcContext = 0;
    *c.path = "/data/last_saved.dat";  // the file saved before
    // Without the clearing, the new input would still carry the name of the file saved before.
    Open(ui, [&](FileDialogForm& f) { Release(ui, f.Command7); });
    EXPECT_EQ(*c.path, "") << c.kind;
  }
}

TEST_F(FileDialogTest, OpeningAFileOfTheWrongKind) {
  const std::string folder = scratch_.MakeFolder("Tools") + "/";
  // The tag in the first field tells the kind of calculation; the third and fourth fields come
  // back in Text4 and Text5 below.
  vb::WriteCp932Lines(folder + "sed.dat", {"\"TA-TAISA\",2.7,\"題\",\"所\",1,1,2,2", "\"宅地\",1.5", "10", "20"});
  model::CalcGroupKind = 7;
  model::InfilTitle = "前";
  vb::ScreenDriver ui;
  ui.AnswerFile(folder + "sed.dat");
  Open(ui, [&](FileDialogForm& f) {
    Release(ui, f.Command6);
    EXPECT_EQ(f.Caption(), "設計浸透量の計算  sed.dat");
    EXPECT_EQ(f.ActiveControl(), &f.Command6);
  });
  EXPECT_EQ(ui.MessageTexts(), (Strings{"'sed.dat'は､\r\n設計浸透量の計算データではありません"}));
  EXPECT_EQ(model::InfilTitle, "前");
  vb::String f, n;
  // The refusal leaves the infiltration data alone, yet the file's folder and name are still
  // remembered for the next choice.
  ASSERT_TRUE(model::ReadLastFolderRecord(model::kLastFolderInfiltration, f, n));
  EXPECT_EQ(n, "sed.dat");
  // The same file for the sediment calculation is read and shown.
  model::CalcGroupKind = 5;
  // Drops the refusal recorded above, so that the empty message list below speaks for the second
  // opening alone.
  ui.ClearRecord();
  ui.AnswerFile(folder + "sed.dat");
  Open(ui, [&](FileDialogForm& f) {
    Release(ui, f.Command6);
    EXPECT_EQ(f.Text4.Text(), "題");
    EXPECT_EQ(f.Text5.Text(), "所");
  });
  EXPECT_TRUE(ui.MessageTexts().empty());
  EXPECT_EQ(model::SedimentStartMode, 1);
  EXPECT_EQ(model::SedimentItemCount, 1);
}

}  // namespace
