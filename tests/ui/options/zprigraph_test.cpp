/*
 * Checks how the graph export screen proposes a file name, writes the current pond's CSV file and
 * tells the user of success or failure. The name proposal is tested as a plain function, the
 * buttons on one small pond filled by hand, and the written figures on a project opened through
 * the main window. Dialog answers are queued, so AnswerFile or CancelFile has to come before the
 * click that opens the dialog. The last CSV names live in model variables and steer the next
 * proposal, so both fixtures clear them before and after each test.
 */
#include "ui/options/zprigraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "ui/main/modelmenu.h"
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
    // Two rows give the level-volume export its data. The maximum inflow is not set here, so a
    // test of the routing export has to set it.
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
    // Command21 is clicked without asking whether the form is still loaded, so a script must leave
    // it open.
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
    // The caption keeps the name as chosen, with .TXT, while the file and the stored name get .csv
    // in its place.
    EXPECT_EQ(f.Caption(), out + "/Result.TXT");
    EXPECT_EQ(f.Command1.Caption(), "済み");
    EXPECT_EQ(f.Command1.BackColor(), vb::QBColor(10));
    EXPECT_EQ(f.ActiveControl(), &f.Command21);
    vb::ScreenDriver::SaveScreenshot(f, "ZPriGraph_saved");
  });
  EXPECT_EQ(LevelVolumeCsvFileName, out + "/Result.csv");  // the name as typed
  EXPECT_TRUE(fs::exists(out + "/Result.csv"));
  // Where file names are case-sensitive, this catches a name that was lower-cased on the way to
  // the disk.
  EXPECT_FALSE(fs::exists(out + "/result.csv"));
  EXPECT_EQ(GraphExportActive, 0);
  // The next export of the run starts from that file.
  Open([&](ui::ZPriGraphForm& f) {
    // The 済み mark belongs to the showing in which the file was written; a new showing starts with
    // 保存.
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
  // The first showing had no maximum inflow and gave the message; with one, the export below goes
  // through.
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
  // Shown() lists file dialogs along with messages, so this proves that neither button got as far
  // as asking for a name.
  for (const vb::ShownMessage& m : ui.Shown()) EXPECT_NE(m.kind, "SaveFile");
}

TEST_F(ZPriGraphTest, FailedWriteIsSaidAndTheButtonStays) {
  Open([&](ui::ZPriGraphForm& f) {
    ui.AnswerFile(out + "/gone/x.csv");  // a folder removed after the choice
    ui.Click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "保存");
  });
  // Stops the test here if there is no message, since the next line reads element 0.
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_NE(ui.MessageTexts()[0].find("ファイルの登録ができません"), std::string::npos);
}

// Every pond of a computed network exported on the screen (洪水調節計算結果グラフデータ出力) as the
// current pond: each file holds the pond's own inflow, level and outflow, whichever pond the
// network routed last.
class NetworkGraphExportTest : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ResetMainWindowState();
    app::InstallModelServices();
    out = scratch_.MakeFolder("Out");
    data = scratch_.MakeFolder("Documents/Norvan/TARVO-2/Data");
    LevelVolumeCsvFileName.clear();
    RoutingGraphCsvFileName.clear();
  }
  void TearDown() override {
    LevelVolumeCsvFileName.clear();
    RoutingGraphCsvFileName.clear();
    AppTest::TearDown();
  }
  // The cells of the file's data rows, as numbers.
  static std::vector<std::vector<double>> Rows(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::vector<double>> rows;
    int line = 0;
    for (std::string l; std::getline(in, l);) {
      // The first three lines are headings. After them std::stod throws on a cell that does not
      // start with a number, so a stray text or empty cell fails the test.
      if (++line <= 3) continue;
      std::vector<double> cells;
      std::stringstream cells_in(l);
      for (std::string cell; std::getline(cells_in, cell, ',');) cells.push_back(std::stod(cell));
      rows.push_back(cells);
    }
    return rows;
  }
  static std::string Line(const std::string& path, int number) {
    std::ifstream in(path, std::ios::binary);
    std::string l;
    // The count is tested before the read, so the loop ends with the wanted line still in l; lines
    // are numbered from 1.
    for (int i = 0; i < number && std::getline(in, l);) ++i;
    // The stream is binary, so a carriage return at the line's end would stay and spoil the
    // comparison.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    return vb::Cp932ToUtf8(l);
  }
  std::string out, data;
  vb::ScreenDriver ui;
};

TEST_F(NetworkGraphExportTest, EveryPondsFileHoldsItsOwnSeries) {
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  const fs::path copy = fs::path(data) / "project_320.trv";
  fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/project_320.trv", copy);
  ui.AnswerFile(copy.string());
  ui.ChooseMenu(m.mnuFileOpen);
  ASSERT_EQ(DataErrorState, 0);
  ASSERT_EQ(StageBound(), 2);
  int exported = 0;
  for (vb::Integer s = 1; s <= 2; ++s)
    for (vb::Integer c = 1; c <= StagePondCount(s); ++c) {
      if (PondFileNames(s, c).empty() || PondMaxInflow(s, c) == 0) continue;
      // The screen exports the current pond, so the pair is set before it is shown.
      // RouteStorageSeries has no pond index, so its check has to follow this pond's export,
      // before the next pass.
      CurrentStage = s;
      CurrentColumn = c;
      const std::string path = out + "/pond" + std::to_string(s) + std::to_string(c) + ".csv";
      ui.ShowModal<ui::ZPriGraphForm>(ui::ZPriGraph, [&](ui::ZPriGraphForm& f) {
        ui.AnswerFile(path);
        ui.Click(f.Command2);
        ui.Click(f.Command21);
      });
      const std::string pond = "pond (" + std::to_string(s) + ", " + std::to_string(c) + ")";
      const std::vector<std::vector<double>> rows = Rows(path);
      // the run's steps, as the report prints them, and the whole inflow within them
      ASSERT_EQ(static_cast<long>(rows.size()), PondCaseEndStep(s, c, 1)) << pond;
      // Steps after the file's last row must have no inflow, otherwise the file would cut the
      // flood short. A step the series does not contain counts as 0.
      for (long t = static_cast<long>(rows.size()) + 1; t <= PondStepCount(s, c); ++t)
        ASSERT_EQ(PondInflowSeries.Contains(s, c, t) ? PondInflowSeries(s, c, t) : 0.0, 0.0) << pond << " " << t;
      // The heading gives the column order used below: time, rain per step, level, inflow, outflow
      // and storage, at indexes 0 to 5.
      EXPECT_EQ(Line(path, 3), "(min),(mm/" + vb::NumText(TimeStepMinutes) + "min),(m),(m3/s),(m3/s),(m3)") << pond;
      double level = 0, outflow = 0, rain = 0, storm = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        const long t = static_cast<long>(i) + 1;
        const double inflow = PondInflowSeries.Contains(s, c, t) ? PondInflowSeries(s, c, t) : 0.0;
        // The tolerance is half a unit in the fourth decimal, the most that rounding to four
        // decimals can shift a value.
        ASSERT_NEAR(rows[i][3], inflow, 5e-5) << pond << ", the inflow at step " << t;
        // the storage the routing balanced beside the level, which the report prints
        ASSERT_NEAR(rows[i][5], RouteStorageSeries(t, 1), 5e-5) << pond << ", the storage at step " << t;
        level = std::max(level, rows[i][2]);
        outflow = std::max(outflow, rows[i][4]);
        rain += rows[i][1];
      }
      for (long b = 1; b <= PondRainSeries.UBound(3); ++b) storm += PondRainSeries(s, c, b);
      // Without some real rain the next check could pass by comparing 0 with 0.
      EXPECT_GT(storm, 10) << pond;
      // Each row's rain may be off by 0.00005 and the errors can add up, so the tolerance grows
      // with the rows: 100 rows allow 0.005.
      EXPECT_NEAR(rain, storm, rows.size() * 0.5e-4) << pond << ": the rain of the file is the storm";
      // the pond's own maxima of case 1, which its page and graph show
      EXPECT_NEAR(level, PondMaxLevel(s, c, 1), 5e-5) << pond << ": the level";
      EXPECT_NEAR(outflow, PondMaxDischarge(s, c, 1), 5e-5) << pond << ": the outflow";
      ++exported;
    }
  // Ponds without a file or inflow are skipped, so this count keeps the test from passing with
  // nothing compared.
  EXPECT_GE(exported, 2) << "a network's ponds";
}

}  // namespace
