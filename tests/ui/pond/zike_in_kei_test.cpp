#include "ui/pond/zike_in_kei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "app/screen_table.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "ui/pond/pond_file_dialog.h"
#include "ui/pond/pond_network_fixture.h"

namespace {

using ::ui::ZikeInKeiForm;
using Strings = std::vector<std::string>;

class ZikeInKeiTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    apptest::AppTest::SetUp();
    app::InstallModelServices();  // the readers' and writers' messages
    ui::StubbedScreens().insert({"ZInput", "HydoGamenInput", "ksogofileout", "ksogofileoutToshiGata"});
    Network(1, 1);
    model::AutoHydroOption = 1;
    model::TimeStepMinutes = 0;
    model::CalcContext = 0;
    model::SkipNextRefresh = 0;
    model::OptionsChanged = 0;
    model::LastFolder.clear();
    model::LastFileName.clear();
    model::DataFileName.clear();
    // The main window's load names the facility kinds before any pond menu opens.
    const char* kinds[] = {"浸透", "貯留", "貯留･浸透", "施設なし"};
    for (int i = 1; i <= 4; ++i) model::FacilityKindTexts(i) = kinds[i - 1];
  }
  // A network of `stages` stages, the current pond at (stage, 1) shown at position 5.
  void Network(int stages, int stage) {
    apptest::OnePondAStage(stages, stage);
    model::MenuStage = stage;
    model::MenuColumn = 5;
    model::PondAutoCalcState(stage, 1) = 1;
  }
  // Opens the menu; the script leaves it, or Cancel does. The screen the menu went on to.
  std::string Open(vb::ScreenDriver& ui, const std::function<void(ZikeInKeiForm&)>& script) {
    ui::LastScreenName.clear();
    ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
    ui.ShowModal<ZikeInKeiForm>(::ui::ZikeInKei, [&](ZikeInKeiForm& f) {
      script(f);
      if (f.Loaded()) ui.Click(f.Command4);
    });
    return ui::LastScreenName;
  }
};

TEST_F(ZikeInKeiTest, PondAndHydrographCellsOfATwoStageNetwork) {
  model::AutoHydroOption = 2;
  Network(2, 1);
  vb::ScreenDriver ui;
  Open(ui, [&](ZikeInKeiForm& f) {
    EXPECT_EQ(f.Caption(), "各池のﾃﾞｰﾀ入力・計算");
    EXPECT_FALSE(f.Combo1.Visible());
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Label16.Caption(), "1段目5番");
    EXPECT_TRUE(f.Text1.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ZikeInKei_hydrograph_cell");
  });
  Network(2, 2);
  Open(ui, [&](ZikeInKeiForm& f) {
    EXPECT_TRUE(f.Combo1.Visible());
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(f.Label16.Caption(), "最終池");
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_FALSE(f.Label23.Visible());
    vb::ScreenDriver::SaveScreenshot(f, "ZikeInKei_final_pond");
  });
  // The cell rule: only stage 1 of two stages without the hand-over is a hydrograph cell.
  const struct {
    vb::Integer option;
    int stages, stage;
    bool hydrograph;
  } cases[] = {{2, 2, 1, true}, {2, 2, 2, false}, {2, 1, 1, false}, {1, 2, 1, false}};
  for (const auto& c : cases) {
    model::AutoHydroOption = c.option;
    model::StageCount = static_cast<vb::Single>(c.stages);
    model::CurrentStage = c.stage;
    EXPECT_EQ(::ui::IsHydrographCell(), c.hydrograph) << c.option << c.stages << c.stage;
  }
}

TEST_F(ZikeInKeiTest, FacilityKindIsShownAndStored) {
  Network(2, 1);
  model::PondFacilityType(1, 1) = 4;
  vb::ScreenDriver ui;
  Open(ui, [&](ZikeInKeiForm& f) {
    EXPECT_EQ(f.Combo1.Text(), "施設なし");
    ui.Choose(f.Combo1, "貯留･浸透");
    EXPECT_EQ(model::PondFacilityType(1, 1), 3);
    ui.Choose(f.Combo1, "施設なし");
    EXPECT_EQ(model::PondFacilityType(1, 1), 5);
  });
  model::PondFacilityType(1, 1) = 0;
  Open(ui, [&](ZikeInKeiForm& f) { EXPECT_EQ(f.Combo1.Text(), "貯留"); });
  EXPECT_EQ(model::PondFacilityType(1, 1), 2);
}

// A refused travel time leaves the earlier one (20).
TEST_F(ZikeInKeiTest, TravelTimeIsCheckedBeforeItIsStored) {
  Network(2, 1);
  const struct {
    float step;
    const char* typed;
    float stored;
    const char* message;
  } cases[] = {
      {10, "0", 20, "0＜HHL≦120の数値を入力のこと"},
      {10, "120", 120, nullptr},
      {10, "25", 20, "計算時間(10分)の倍数を入力すること"},
      {0.5f, "25", 25, nullptr},
      {0.5f, "-1", 20, "0＜HHL≦120の数値を入力のこと"},
      {0, "121", 20, "0＜HHL≦120の数値を入力のこと"},
      {0, "1e30", 20, "0＜HHL≦120の数値を入力のこと"},
      {0, "abc", 20, "数値を入力のこと"},
      {0, "37", 37, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    model::TimeStepMinutes = c.step;
    model::PondDownstreamArrivalMinutes(1, 1) = 20;
    vb::ScreenDriver ui;
    Open(ui, [&](ZikeInKeiForm& f) {
      Enter(ui, f.Text1, c.typed);
      EXPECT_EQ(model::PondDownstreamArrivalMinutes(1, 1), c.stored);
      if (c.message == nullptr) {
        EXPECT_EQ(f.ActiveControl(), &f.Command1);
      }
    });
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.MessageTexts().empty());
    } else {
      ASSERT_FALSE(ui.MessageTexts().empty());
      EXPECT_EQ(ui.MessageTexts().at(0), c.message);
    }
  }
}

// Typed key by key into the four-digit box after a refused entry: what the box kept of a long
// number is refused at once, and the earlier time stays.
TEST_F(ZikeInKeiTest, ALongTravelTimeTypedAfterARefusalIsRefused) {
  Network(2, 1);
  model::TimeStepMinutes = 0;
  model::PondDownstreamArrivalMinutes(1, 1) = 20;
  vb::ScreenDriver ui;
  Open(ui, [&](ZikeInKeiForm& f) {
    for (const char* typed : {"1e30", "12345678901", "0"}) {
      SCOPED_TRACE(typed);
      ui.ClearRecord();
      ui.Focus(f.Text1);
      ui.Type(f.Text1, typed);
      ui.Press(f.Text1, vb::vbKeyReturn);
      EXPECT_EQ(ui.MessageTexts(), Strings{"0＜HHL≦120の数値を入力のこと"});
      EXPECT_EQ(vb::Trim(f.Text1.Text()), "20");
      EXPECT_TRUE(f.Text1.HasFocus());
    }
  });
  EXPECT_EQ(model::PondDownstreamArrivalMinutes(1, 1), 20);
}

TEST_F(ZikeInKeiTest, CancelRecomputesOnlyAfterAChangedTravelTime) {
  Network(2, 1);
  model::PondDownstreamArrivalMinutes(1, 1) = 20;
  model::TimeStepMinutes = 10;
  vb::ScreenDriver ui;
  Open(ui, [&](ZikeInKeiForm& f) {
    ui.Focus(f.Text1);
    ui.Focus(f.Command3);
  });
  EXPECT_EQ(model::OptionsChanged, 0);
  EXPECT_EQ(model::SkipNextRefresh, 1);
  Open(ui, [&](ZikeInKeiForm& f) {
    ui.Focus(f.Text1);
    ui.Retype(f.Text1, "30");
    ui.Focus(f.Command3);
  });
  EXPECT_EQ(model::OptionsChanged, 1);
  EXPECT_EQ(model::SkipNextRefresh, 0);
  // After an input chain run from the menu, Cancel leaves the main window its reload.
  model::OptionsChanged = 0;
  model::SkipNextRefresh = 0;
  model::CalcContext = 14;
  Open(ui, [&](ZikeInKeiForm&) {});
  EXPECT_EQ(model::SkipNextRefresh, 0);
}

TEST_F(ZikeInKeiTest, WaysOut) {
  vb::ScreenDriver ui;
  // Data entry of a pond cell: the menu stays open beneath the chain and is refreshed.
  bool loadedBeneath = false;
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) {
    loadedBeneath = ::ui::ZikeInKei.Loaded();
    ui.Click(s.Command1);
  });
  ui.ShowModal<ZikeInKeiForm>(::ui::ZikeInKei, [&](ZikeInKeiForm& f) {
    ui.Click(f.Command3);
    EXPECT_TRUE(f.Loaded());
    ui.Click(f.Command4);
  });
  EXPECT_TRUE(loadedBeneath);
  EXPECT_EQ(ui::LastScreenName, "ZInput");
  EXPECT_EQ(model::CalcContext, 14);
  EXPECT_EQ(model::CalcGroupKind, 1);
  EXPECT_EQ(model::CalcGroupSubKind, 1);
  EXPECT_EQ(model::SkipNextRefresh, 0);

  // A hydrograph cell goes to the inflow hydrograph screen without a reload on return.
  model::AutoHydroOption = 2;
  Network(2, 1);
  EXPECT_EQ(Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command3); }), "HydoGamenInput");
  EXPECT_EQ(model::CalcContext, 11);
  EXPECT_EQ(model::SkipNextRefresh, 1);

  // Refusals stay in the menu.
  model::AutoHydroOption = 1;
  Network(1, 1);
  model::PondAutoCalcState(1, 1) = 3;
  ui.ClearRecord();
  EXPECT_EQ(Open(ui, [&](ZikeInKeiForm& f) {
              ui.Click(f.Command3);
              ui.Click(f.Command2);
              EXPECT_TRUE(f.Loaded());
            }),
            "");
  EXPECT_EQ(ui.MessageTexts(), (Strings{"自動計算メニューのなし(解除)に設定してください", "ファイルがありません"}));
  EXPECT_EQ(ui.BeepCount(), 2);

  // Hydrograph output by the pond's tank kind.
  model::PondAutoCalcState(1, 1) = 1;
  model::PondFileNames(1, 1) = scratch_ / "pond.dat";
  model::PondTankKind(1, 1) = 1;
  EXPECT_EQ(Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command2); }), "ksogofileout");
  EXPECT_EQ(model::CalcContext, 12);
  EXPECT_EQ(model::CalcGroupSubKind, 2);
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(model::DataFileName, scratch_ / "pond.dat");
  model::PondTankKind(1, 1) = 2;
  model::PondCaseCount(1, 1) = 3;
  model::RouteLevelSeries.Erase();
  EXPECT_EQ(Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command2); }), "ksogofileoutToshiGata");
  EXPECT_EQ(model::RouteLevelSeries.UBound(2), 2);
}

TEST_F(ZikeInKeiTest, FileInputReadsAPondFileOrAHydrograph) {
  const std::string data = std::string(TARVO_TEST_DATA) + "/model/";
  vb::ScreenDriver ui;
  // Cancelled: nothing read, no reload; the dialog offered pond files first.
  ui.CancelFile();
  Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command1); });
  EXPECT_FALSE(::ui::ZikeInKei.Loaded());
  EXPECT_EQ(model::CalcContext, 11);
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(model::LastFileName, "*.dat");
  EXPECT_EQ(model::LastFolder, vb::SystemPath(model::DataFolder, "\\Tarvo1Data\\"));
  ASSERT_FALSE(ui.Shown().empty());
  EXPECT_EQ(ui.Shown().back().text,
            "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|ﾊｲﾄﾞﾛﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*");

  // A pond file chosen in capitals is read and becomes the pond's file, spelt as it is on disk.
  const std::string upper = scratch_.MakeFolder("Ponds") + "/POND_602.DAT";
  {
    std::ifstream in(data + "pond_602.dat", std::ios::binary);
    std::ofstream(upper, std::ios::binary) << in.rdbuf();
  }
  model::SkipNextRefresh = 0;
  ui.AnswerFile(upper);
  Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command1); });
  EXPECT_EQ(model::PondFileNames(1, 1), upper);
  EXPECT_EQ(model::LastFileName, "POND_602.DAT");
  EXPECT_EQ(model::PondTitle(1, 1), "池その1");
  EXPECT_EQ(model::SkipNextRefresh, 0);

  // A hydrograph file chosen for a pond cell is refused by the reader and names nothing.
  ui.ClearRecord();
  ui.AnswerFile(data + "h1.hdg");
  Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command1); });
  EXPECT_EQ(model::PondFileNames(1, 1), upper);
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("総合計算のための流出ハイドロデータです"), std::string::npos);

  // A hydrograph cell reads the chosen hydrograph file; hydrograph files come first.
  model::AutoHydroOption = 2;
  Network(2, 1);
  ui.ClearRecord();
  ui.AnswerFile(data + "h1.hdg");
  Open(ui, [&](ZikeInKeiForm& f) { ui.Click(f.Command1); });
  EXPECT_EQ(model::PondFileNames(1, 1), data + "h1.hdg");
  EXPECT_GT(model::PondGivenHydrographCount(1, 1), 0);
  EXPECT_EQ(model::SkipNextRefresh, 1);
  EXPECT_EQ(ui.Shown().front().text, "ﾊｲﾄﾞﾛﾌｧｲﾙ(*.hdg)|*.hdg|ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");
}

TEST_F(ZikeInKeiTest, PondDialogsStartFromTheLastFolderRecord) {
  vb::String folder, name;
  EXPECT_FALSE(::ui::PondDialogStart(folder, name));
  EXPECT_EQ(folder, "");
  model::WriteLastFolderRecord(model::kLastFolderPond, "/data/", "");
  EXPECT_TRUE(::ui::PondDialogStart(folder, name));
  EXPECT_EQ(folder, "/data/");
  EXPECT_EQ(name, "HEIYO8.dat");
  // A pond with a file of its own starts where that file lies, except on stage 10.
  model::PondFileNames(1, 1) = "/ponds/a.dat";
  model::LastFolder = "/ponds/";
  model::LastFileName = "a.dat";
  EXPECT_TRUE(::ui::PondDialogStart(folder, name));
  EXPECT_EQ(folder + name, "/ponds/a.dat");
}

}  // namespace
