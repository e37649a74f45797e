#include "ui/options/zprigraph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/report_state.h"
#include "platform/forms/colors.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/vb.h"

using namespace model;
namespace fs = std::filesystem;

namespace {

TEST(GraphCsvProposal, NamesFromTheLastFileOrTheDataFile) {
  struct Case {
    const char* base;
    const char* ending;
    const char* proposed;
  } cases[] = {
      {"/Data/Pond1.old.dat", "_hfvgraph.csv", "/Data/Pond1_hfvgraph.csv"},  // the name keeps its case
      {"/Out/result.csv", "_hfvgraph.csv", "/Out/result_hfvgraph.csv"},
      {"/Out/result_hfvgraph.csv", "_hfvgraph.csv", "/Out/result_hfvgraph.csv"},
      {"/Out/abc_kozuigraph.csv", "_yokograph.csv", "/Out/abc_kozuigraph_yokograph.csv"},
      {"/Out/abc_kozuigraph.csv", "_kozuigraph.csv", "/Out/abc_kozuigraph.csv"},
      {"/Out/NoDot", "_hfvgraph.csv", "/Out/NoDot_hfvgraph.csv"},  // a name without "." is taken whole
      {"Pond2.dat", "_hfvgraph.csv", "Pond2_hfvgraph.csv"},       // no folder: all name
      {"/Out/CaseTest_HFVGRAPH.CSV", "_hfvgraph.csv", "/Out/CaseTest_hfvgraph.csv"},
      {"", "_kozuigraph.csv", "_kozuigraph.csv"},                  // no data file yet
  };
  for (const Case& c : cases) EXPECT_EQ(ui::ProposedGraphCsvPath(c.base, c.ending), c.proposed) << c.base;
}

class ZPriGraphTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::InstallModelServices();
    apptest::OnePond();
    out = scratch_.MakeFolder("Out");
    DataFileName = out + "/Pond1.old.dat";
    LevelVolumeCsvFileName.clear();
    RoutingGraphCsvFileName.clear();
    GraphExportActive = 0;
    PondDesignKind(1, 1) = 1;
    PondHqvRowCount(1, 1) = 2;
    PondRouteLevel(1, 1, 1) = 10;
    PondRouteLevel(1, 1, 2) = 11;
    PondRouteVolume(1, 1, 2) = 125;
  }
  void TearDown() override {
    LevelVolumeCsvFileName.clear();
    RoutingGraphCsvFileName.clear();
    AppTest::TearDown();
  }
  // Shows the screen and runs the script; "戻る" closes it.
  void Open(const std::function<void(ui::ZPriGraphForm&)>& script) {
    ui.ShowModal<ui::ZPriGraphForm>(ui::ZPriGraph, [&](ui::ZPriGraphForm& f) {
      script(f);
      ui.Click(f.Command21);
    });
  }
  std::string out;
  vb::ScreenDriver ui;
};

TEST_F(ZPriGraphTest, LevelVolumeExportProposesWritesAndMarksTheButton) {
  Open([&](ui::ZPriGraphForm& f) {
    EXPECT_EQ(GraphExportActive, 1);
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ZPriGraph");
    ui.AnswerFile(out + "/Result.TXT");
    ui.Click(f.Command1);
    EXPECT_EQ(ui.Shown().back().kind, "SaveFile");
    EXPECT_EQ(f.Caption(), out + "/Result.TXT");
    EXPECT_EQ(f.Command1.Caption(), "済み");
    EXPECT_EQ(f.Command1.BackColor(), vb::QBColor(10));
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ZPriGraph_saved");
  });
  EXPECT_EQ(LevelVolumeCsvFileName, out + "/Result.csv");  // the name as typed
  EXPECT_TRUE(fs::exists(out + "/Result.csv"));
  EXPECT_FALSE(fs::exists(out + "/result.csv"));
  EXPECT_EQ(GraphExportActive, 0);
  // The next export of the run starts from that file.
  Open([&](ui::ZPriGraphForm& f) {
    EXPECT_EQ(f.Command1.Caption(), "保存");
    ui.CancelFile();
    ui.Click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "保存");
  });
  EXPECT_EQ(LevelVolumeCsvFileName, out + "/Result.csv");
}

TEST_F(ZPriGraphTest, FirstExportOfTheRunStartsFromTheDataFile) {
  Open([&](ui::ZPriGraphForm& f) {
    ui.CancelFile();
    ui.Click(f.Command1);
  });
  EXPECT_EQ(LevelVolumeCsvFileName, DataFileName);  // cancelled: nothing written, the base kept
  EXPECT_FALSE(fs::exists(out + "/Pond1_hfvgraph.csv"));
}

TEST_F(ZPriGraphTest, RoutingExportNeedsACalculatedPondAndTakesItsEnding) {
  Open([&](ui::ZPriGraphForm& f) {
    ui.Click(f.Command2);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"グラフデータがありません"});
  });
  PondMaxInflow(1, 1) = 3.2;
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  EXPECT_EQ(ui::RoutingGraphCsvEnding(), "_yokograph.csv");
  PondDesignKind(1, 1) = 13;  // the weir tracing keeps the routing ending
  EXPECT_EQ(ui::RoutingGraphCsvEnding(), "_kozuigraph.csv");
  DesignMode = 2;
  PondDesignKind(1, 1) = 1;
  Open([&](ui::ZPriGraphForm& f) {
    ui.AnswerFile(out + "/route");
    ui.Click(f.Command2);
    EXPECT_EQ(f.Command2.Caption(), "済み");
  });
  EXPECT_EQ(RoutingGraphCsvFileName, out + "/route.csv");
  EXPECT_TRUE(fs::exists(out + "/route.csv"));
}

TEST_F(ZPriGraphTest, NoCurrentPondGivesTheMessageAndNoDialog) {
  CurrentStage = 0;
  Open([&](ui::ZPriGraphForm& f) {
    ui.Click(f.Command1);
    ui.Click(f.Command2);
  });
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{"グラフデータがありません", "グラフデータがありません"}));
  for (const vb::ShownMessage& m : ui.Shown()) EXPECT_NE(m.kind, "SaveFile");
}

TEST_F(ZPriGraphTest, FailedWriteIsSaidAndTheButtonStays) {
  Open([&](ui::ZPriGraphForm& f) {
    ui.AnswerFile(out + "/gone/x.csv");  // a folder removed after the choice
    ui.Click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "保存");
  });
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("ファイルの登録ができません"), std::string::npos);
}

}  // namespace
