#include "print/graph_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/ui_hooks.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

using namespace model;
namespace fs = std::filesystem;

namespace {

class GraphExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("graph_export_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Out");
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    DimensionPondArrays();
    CurrentStage = CurrentColumn = 1;
    GraphExportActive = 1;
    TimeStepMinutes = 10;
    RunoffRoundScale = 10000;
    PondDesignKind(1, 1) = 1;
    PondOutletCount(1, 1) = 1;
    PondHqvRowCount(1, 1) = 2;
    PondRouteLevel(1, 1, 1) = 10;
    PondRouteArea(1, 1, 1) = 100;
    PondRouteVolume(1, 1, 1) = 0;
    PondRouteLevel(1, 1, 2) = 11;
    PondRouteArea(1, 1, 2) = 150.12345;
    PondRouteVolume(1, 1, 2) = 125;
    PondRainSeries.ReDimPreserve(2);
    PondRainSeries(1, 1, 1) = 2.5;
    PondInflowSeries.ReDimPreserve(2);
    PondInflowSeries(1, 1, 1) = 0.123456;
    PondInflowSeries(1, 1, 2) = 0.2;
    RouteLevelSeries.ReDim(3, 1);
    RouteLevelSeries(1, 1) = 10;
    RouteLevelSeries(2, 1) = 10.5;
    RouteLevelSeries(3, 1) = 12;  // above the table: no storage
    RouteOutflowItems.ReDim(6, 3, 1);
    RouteOutflowItems(3, 2, 1) = 0.05;
    Ui().message = [this](const vb::String& text, const vb::String&) { messages.push_back(text); };
    Ui().beep = [] {};
  }
  void TearDown() override {
    Ui() = ModelUi{};
    GraphExportActive = 0;
    fs::remove_all(dir);
  }
  std::vector<std::string> Lines(const fs::path& p) const { return vb::ReadCp932Lines(p.string()); }
  fs::path dir;
  std::vector<std::string> messages;
};

TEST_F(GraphExportTest, LevelVolumeFileUnderItsNameAsGiven) {
  LevelVolumeCsvFileName = (dir / "Out" / "Pond1_HFVGRAPH.CSV").string();
  print::WritePondGraphCsvFiles(1);
  const fs::path written = dir / "Out" / "Pond1_HFVGRAPH.CSV";
  EXPECT_EQ(LevelVolumeCsvFileName, written.string());
  EXPECT_FALSE(fs::exists(dir / "Out" / "pond1_hfvgraph.csv"));
  EXPECT_EQ(Lines(written), (std::vector<std::string>{"水位-容量曲線", "水位,水面積,容量", "(m),(m2),(m3)",
                                                      "      10.000,     100.000,       0.000",
                                                      "      11.000,     150.123,     125.000"}));
  std::ifstream in(written, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.substr(0, vb::Utf8ToCp932("水位-容量曲線").size() + 2), vb::Utf8ToCp932("水位-容量曲線") + "\r\n");
  EXPECT_FALSE(fs::exists(dir / "Out" / "Pond1_kozuigraph.csv"));
}

TEST_F(GraphExportTest, RoutingFileRowsAndInterpolatedStorage) {
  RoutingGraphCsvFileName = (dir / "Out" / "p_kozuigraph.csv").string();
  print::WritePondGraphCsvFiles(2);
  const auto lines = Lines(dir / "Out" / "p_kozuigraph.csv");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "継続時間,雨量,水位,流入量,流出量計,貯留量");
  EXPECT_EQ(lines[2], "(min),(mm/10min),(m),(m3/s),(m3/s),(m3)");
  EXPECT_EQ(lines[3], "       0.0000,       0.0000,      10.0000,       0.1235,       0.0000,       0.0000");
  EXPECT_EQ(lines[4], "      10.0000,       2.5000,      10.5000,       0.2000,       0.0500,      62.5000");
  EXPECT_EQ(lines[5], "      20.0000,       0.0000,      12.0000,       0.0000,       0.0000,       0.0000");
}

TEST_F(GraphExportTest, SplitLayoutAndAStepWithTenths) {
  PondOutletMix(1, 1) = 2;
  TimeStepMinutes = 0.5f;
  RouteOutflowItems(5, 2, 1) = 0.01;
  RouteOutflowItems(6, 2, 1) = 0.04;
  RoutingGraphCsvFileName = (dir / "Out" / "s_kozuigraph.csv").string();
  print::WritePondGraphCsvFiles(3);
  const auto lines = Lines(dir / "Out" / "s_kozuigraph.csv");
  EXPECT_EQ(lines[2], "(min),(mm/0.5min),(m),(m3/s),(m3/s),(m3/s),(m3/s),(m3)");
  std::vector<std::string> cells;
  std::stringstream row(lines[4]);
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[5], "       0.0100");
  EXPECT_EQ(cells[6], "       0.0400");
}

TEST_F(GraphExportTest, NothingWithoutTheExportFlagOrForAnotherChoice) {
  LevelVolumeCsvFileName = (dir / "Out" / "a_hfvgraph.csv").string();
  GraphExportActive = 0;
  print::WritePondGraphCsvFiles(1);
  GraphExportActive = 1;
  print::WritePondGraphCsvFiles(4);
  EXPECT_FALSE(fs::exists(dir / "Out" / "a_hfvgraph.csv"));
}

TEST_F(GraphExportTest, AFileNotWrittenKeepsTheOldOneAndSaysSo) {
  const fs::path target = dir / "Out" / "old_hfvgraph.csv";
  std::ofstream(target) << "old";
  LevelVolumeCsvFileName = target.string();
  vb::InjectFileFault(vb::FileStep::Write, ENOSPC);
  print::WritePondGraphCsvFiles(1);
  vb::ClearFileFaults();
  std::ifstream in(target);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "old");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ファイルの登録ができません"), std::string::npos);
}

TEST_F(GraphExportTest, LateralOverflowPondSeries) {
  DesignMode = 1;
  DimensionPondArrays();
  PondDesignKind(1, 1) = 11;
  PondHqvRowCount(1, 1) = 2;
  PondRouteLevel(1, 1, 1) = 10;
  PondRouteLevel(1, 1, 2) = 11;
  PondRouteVolume(1, 1, 2) = 100;
  PondLateralStepCount(1, 1) = 2;
  for (auto* a : {&PondChannelInflowSeries, &PondChannelOutflowSeries, &PondOverflowSeries}) a->ReDimPreserve(2);
  for (auto* a : {&PondRiverLevelSeries, &PondLevelSeries}) a->ReDimPreserve(2);
  PondRiverLevelSeries(1, 1, 2) = 12.3456f;
  PondLevelSeries(1, 1, 2) = 10.5f;
  PondChannelInflowSeries(1, 1, 2) = 5.5;
  PondChannelOutflowSeries(1, 1, 2) = 4.25;
  PondOverflowSeries(1, 1, 2) = 1.25;
  RoutingGraphCsvFileName = (dir / "Out" / "y_yokograph.csv").string();
  print::WritePondGraphCsvFiles(2);
  const auto lines = Lines(dir / "Out" / "y_yokograph.csv");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "水位･流入流量曲線");
  EXPECT_EQ(lines[2], "(min),(m),(m),(m3/s),(m3/s),(m3/s),(m3)");
  EXPECT_EQ(lines[4], "      10.000,      12.346,      10.500,       5.500,       4.250,       1.250,      50.0000");
  DesignMode = 2;
}

TEST(InterpolateXYTable, BracketsFromIndexZero) {
  vb::Array<vb::Double, 1> xs, ys;
  xs.ReDimBounds({vb::Bounds{0, 3}});
  ys.ReDimBounds({vb::Bounds{0, 3}});
  const double x[] = {0, 10, 10.000005, 12}, y[] = {0, 100, 150, 350};
  for (int i = 0; i <= 3; ++i) xs(i) = x[i], ys(i) = y[i];
  struct Case {
    double x, y;
  } cases[] = {{0, 0}, {5, 50}, {10, 100}, {10.000002, 100}, {11.0000025, 250}, {12, 350}, {13, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_NEAR(print::InterpolateXYTable(c.x, xs, ys), c.y, 1e-6) << c.x;
}

}  // namespace
