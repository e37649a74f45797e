/*
 * Checks the CSV files that WritePondGraphCsvFiles writes for a pond's graphs. GraphExportTest
 * fills the pond and route arrays by hand and compares exact lines, while RoutedGraphFileTest
 * routes a pond with the engine and tests the numbers for physical balance. The argument selects
 * the file: 1 is the level-volume table, 2 and 3 are the routing series. Target names, the export
 * flag and the data all travel through globals in model, so they must be set before the call and
 * reset after it. The last test covers the table interpolation on its own.
 */
#include "print/graph_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/driver_fixture.h"
#include "engine/routing_globals.h"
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
    // The process id keeps test processes running at the same time out of each other's directory;
    // remove_all clears what an aborted run with the same id may have left.
    dir = fs::temp_directory_path() / ("graph_export_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Out");
    ResetPondGrid();
    // The counts have to be set before DimensionPondArrays, which sizes the pond arrays, and the
    // values of the pond are filled in after it.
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
    // More digits than the file prints: the level-volume table shows this area as 150.123.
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
    // The first index is the kind of outflow, the second the step. Item 3 ends up in the total
    // outflow column, items 5 and 6 in the two extra columns of the split layout.
    RouteOutflowItems.ReDim(6, 3, 1);
    RouteOutflowItems(3, 2, 1) = 0.05;
    Ui().message = [this](const vb::String& text, const vb::String&) { messages.push_back(text); };
    Ui().beep = [] {};
  }
  void TearDown() override {
    // The message hook captures this fixture, so the global must let go of it before the fixture
    // is destroyed.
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
  // Lines() returns decoded text without line ends, so the raw bytes are read to check the code
  // page and the CR LF; the 2 added to the length is that line end.
  std::ifstream in(written, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.substr(0, vb::Utf8ToCp932("水位-容量曲線").size() + 2), vb::Utf8ToCp932("水位-容量曲線") + "\r\n");
  EXPECT_FALSE(fs::exists(dir / "Out" / "Pond1_kozuigraph.csv"));
}

TEST_F(GraphExportTest, RoutingFileRowsAndTheRoutedStorage) {
  RouteStorageSeries.ReDim(3, 1);
  // The table gives the same storage for this step: level 10.5 lies halfway between 10 and 11, and
  // half of 125 is 62.5.
  RouteStorageSeries(2, 1) = 62.5;
  RoutingGraphCsvFileName = (dir / "Out" / "p_kozuigraph.csv").string();
  print::WritePondGraphCsvFiles(2);
  const auto lines = Lines(dir / "Out" / "p_kozuigraph.csv");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "継続時間,雨量,水位,流入量,流出量計,貯留量");
  EXPECT_EQ(lines[2], "(min),(mm/10min),(m),(m3/s),(m3/s),(m3)");
  EXPECT_EQ(lines[3], "       0.0000,       0.0000,      10.0000,       0.1235,       0.0000,       0.0000");
  // The first rain value stands in the row of 10 minutes, the end of the step it fell in, while
  // the inflow is a value per point in time, so its second entry belongs to this row.
  EXPECT_EQ(lines[4], "      10.0000,       2.5000,      10.5000,       0.2000,       0.0500,      62.5000");
  EXPECT_EQ(lines[5], "      20.0000,       0.0000,      12.0000,       0.0000,       0.0000,       0.0000");
}

TEST_F(GraphExportTest, SplitLayoutAndAStepWithTenths) {
  // The split layout adds two outflow columns between the total and the storage, which makes eight
  // cells a row instead of six.
  PondOutletMix(1, 1) = 2;
  // A step below one minute has to appear with its decimal in the rain unit, as mm/0.5min.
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
  // The flag is switched on again so that the second call is turned down for its choice alone.
  GraphExportActive = 1;
  print::WritePondGraphCsvFiles(4);
  EXPECT_FALSE(fs::exists(dir / "Out" / "a_hfvgraph.csv"));
}

TEST_F(GraphExportTest, AFileNotWrittenKeepsTheOldOneAndSaysSo) {
  const fs::path target = dir / "Out" / "old_hfvgraph.csv";
  std::ofstream(target) << "old";
  LevelVolumeCsvFileName = target.string();
  // Makes the write step fail as on a full disk. The fault is cleared right after the call, so it
  // cannot hit later file work.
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
  // The arrays are dimensioned again for the changed design mode, so the table and the counts are
  // filled in anew below.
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
  // Three heading lines plus one row for each of the two steps in PondLateralStepCount.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "水位･流入流量曲線");
  EXPECT_EQ(lines[2], "(min),(m),(m),(m3/s),(m3/s),(m3/s),(m3)");
  // The storage is interpolated from the table at the pond level, not at the river level: 10.5 is
  // halfway from 10 to 11, so half of 100 gives 50.
  EXPECT_EQ(lines[4], "      10.000,      12.346,      10.500,       5.500,       4.250,       1.250,      50.0000");
  // a routed run gives its own steps: one that ended before the channel's count, one that went on
  for (auto* a : {&PondChannelInflowSeries, &PondChannelOutflowSeries, &PondOverflowSeries}) a->ReDimPreserve(3);
  for (auto* a : {&PondRiverLevelSeries, &PondLevelSeries}) a->ReDimPreserve(3);
  PondLevelSeries(1, 1, 3) = 10.25f;
  for (const long end : {1L, 3L}) {
    // A nonzero end step takes the place of the channel's count of 2: with 1 the file has four
    // lines, with 3 it has six. The third row shows a storage of 25 for level 10.25.
    PondCaseEndStep(1, 1, 1) = end;
    print::WritePondGraphCsvFiles(2);
    const auto routed = Lines(dir / "Out" / "y_yokograph.csv");
    ASSERT_EQ(routed.size(), static_cast<size_t>(3 + end)) << end;
    if (end == 3) EXPECT_EQ(routed[5], "      20.000,       0.000,      10.250,       0.000,       0.000,       0.000,      25.0000");
  }
  // TearDown does not touch these two globals, so the test puts them back itself.
  PondCaseEndStep(1, 1, 1) = 0;
  DesignMode = 2;
}

// The routing graph file of a pond routed through the calculation command, read back as numbers.
class RoutedGraphFileTest : public enginetest::DriverTest {
 protected:
  void TearDown() override {
    GraphExportActive = 0;
    RoutingGraphCsvFileName.clear();
    DriverTest::TearDown();
  }
  // Routes the pond, writes the routing file and reads it back into lines and rows. An ASSERT that
  // fails in here leaves only this function, and the calling test goes on.
  void Route(float dt, bool trench) {
    engine::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
    RouteTrenchPond(dt, trench);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    const fs::path path = fs::temp_directory_path() / ("routed_graph_" + std::to_string(::getpid()) + ".csv");
    RoutingGraphCsvFileName = path.string();
    GraphExportActive = 1;
    ASSERT_TRUE(print::WritePondGraphCsvFiles(2));
    lines = vb::ReadCp932Lines(path.string());
    fs::remove(path);
    rows.clear();
    // The first three lines are the title, the column names and the units; stod skips the blanks
    // that pad each cell.
    for (size_t i = 3; i < lines.size(); ++i) {
      std::vector<double> cells;
      std::stringstream in(lines[i]);
      for (std::string cell; std::getline(in, cell, ',');) cells.push_back(std::stod(cell));
      rows.push_back(cells);
    }
  }
  std::vector<std::string> lines;
  std::vector<std::vector<double>> rows;  // time, rain, level, inflow, outflow, [infiltration, discharge,] storage
};

// The rain of each row is what fell over its step, in mm per step: the file's rain adds up to the
// storm, and each 20-min block stands over its own 20 minutes, where the report draws it.
TEST_F(RoutedGraphFileTest, TheRainOfEveryRowFellOverItsStep) {
  // the storm of 5000 / (t + 40) mm/h over 2 hours, and its 20-min blocks as depth increments
  const double storm = 5000.0 / (120 + 40) * 2;
  // The depth up to 20k minutes is the mean intensity times k/3 hours, and a block is the
  // difference of two such depths. For k = 1 it is 5000/60/3 = 27.78 mm, for k = 2 it is 41.67 -
  // 27.78 = 13.89 mm. The six blocks add up to the storm of 62.5 mm.
  std::vector<double> increments;
  for (int k = 1; k <= 6; ++k)
    increments.push_back(5000.0 / (20 * k + 40) * k / 3 - 5000.0 / (20 * (k - 1) + 40) * (k - 1) / 3);
  // The storm arranges its blocks in an order of its own, so both sides are sorted and compared by
  // size.
  std::sort(increments.begin(), increments.end());
  for (float dt : {10.0f, 5.0f, 1.0f}) {
    SCOPED_TRACE(dt);
    Route(dt, false);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "(min),(mm/" + vb::NumText(dt) + "min),(m),(m3/s),(m3/s),(m3)");
    std::vector<double> blocks(6, 0.0);
    double total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::vector<double>& row = rows[i];
      ASSERT_NEAR(row[0], static_cast<double>(i) * dt, 1e-9);
      total += row[1];
      // Dry rows have no block: the row at time 0 would give block 0, and rows after the two hours
      // would give 7 or more.
      if (row[1] == 0) continue;
      // the rain of a row fell in the minutes before its time
      const int b = static_cast<int>(std::ceil(row[0] / 20 - 1e-9));
      // The row at 20 min belongs to block 1 and the one at 30 min to block 2; the 1e-9 keeps an
      // exact multiple from being rounded up. The check also guards the index below.
      ASSERT_TRUE(b >= 1 && b <= 6) << "rain at " << row[0] << " min";
      blocks[static_cast<size_t>(b - 1)] += row[1];
      // and is the block's depth in its share of the block
      EXPECT_NEAR(row[1], PondRainSeries(1, 1, b) * dt / 20, 0.5e-4) << row[0];
    }
    EXPECT_NEAR(total, storm, 6 * 0.5e-3 + rows.size() * 0.5e-4);
    std::vector<double> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    // A block sums 20/dt rows, each printed to within 0.5e-4. At 1 min that is 20 rows, so the
    // tolerance is 0.0005 + 0.001 = 0.0015 mm.
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(sorted[k], increments[k], 0.5e-3 + 20 / dt * 0.5e-4) << k;
  }
}

// A trench pond's every row stands at the level of its storage (700 m² above the floor, the
// trench's 0.84 m³ of voids in the 0.4 m below it) and its storage changes by its inflow less its
// outflow, row by row; the file ends with the run, which the report prints.
TEST_F(RoutedGraphFileTest, ATrenchPondsRowsStandAtTheLevelOfTheirStorage) {
  for (float dt : {10.0f, 5.0f, 1.0f}) {
    SCOPED_TRACE(dt);
    Route(dt, true);
    ASSERT_EQ(PondCaseTrenchStorage(1, 1, 1), 0.84f);
    ASSERT_EQ(lines[1], "継続時間,雨量,水位,流入量,流出量計,浸透量,放流量,貯留量");
    ASSERT_EQ(static_cast<long>(rows.size()), PondCaseEndStep(1, 1, 1));
    // a unit of the rounded outflow moves the storage by 30 Δt · 10^-4 m³; the file prints 4 decimals
    const double dV = 30 * 60.0 * dt / 60 * 1e-4 + 0.5e-4;
    // These counters keep the loop from passing on a pond that stays dry: more than 10 rows must
    // stand above 0.01 m, and at most one may be excused from the balance.
    int emptied = 0, risen = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::vector<double>& row = rows[i];
      const double H = row[2], V = row[7];
      ASSERT_GE(V, 0) << row[0];
      // The series counts steps from 1 while the rows count from 0.
      ASSERT_NEAR(V, RouteStorageSeries(static_cast<long>(i) + 1, 1), 0.5e-4) << row[0];
      if (H > 0.01) ++risen;
      // Dividing the storage tolerance by the water area turns it into a level, so the allowance
      // widens where the pond is narrow.
      EXPECT_NEAR(H, TrenchPondLevel(V), 0.5e-4 + dV / TrenchPondArea(H) + 1e-6) << "the level at " << row[0] << " min of " << V << " m³";
      if (i == 0) continue;
      const std::vector<double>& before = rows[i - 1];
      // The storage before plus the mean inflow of the two rows over the step, with 60 · dt
      // turning minutes into seconds.
      const double held = before[7] + (before[3] + row[3]) / 2 * 60 * dt;
      const double out = (before[4] + row[4]) / 2 * 60 * dt;
      // the trapezoid cannot let out the pond's last water where the outflow at the step's start
      // alone takes more than it holds: the step ends empty
      if (V == 0 && held < out) {
        ++emptied;
        continue;
      }
      // Four printed flows are each off by up to 0.5e-4 and count for 30 · dt seconds, which is
      // 0.06 m³ at 10 min; the 1e-4 covers the two printed storages.
      EXPECT_NEAR(V, held - out, 4 * 0.5e-4 * 30 * dt + 1e-4) << "the balance at " << row[0] << " min";
    }
    EXPECT_GT(risen, 10);
    EXPECT_LE(emptied, 1) << "the pond runs empty once";
  }
}

TEST(InterpolateXYTable, BracketsFromIndexZero) {
  vb::Array<vb::Double, 1> xs, ys;
  xs.ReDimBounds({vb::Bounds{0, 3}});
  ys.ReDimBounds({vb::Bounds{0, 3}});
  // The second and third x lie only 5e-6 apart. Inside that gap the lower value is taken:
  // 10.000002 gives 100, where a straight line would give 120.
  const double x[] = {0, 10, 10.000005, 12}, y[] = {0, 100, 150, 350};
  for (int i = 0; i <= 3; ++i) xs(i) = x[i], ys(i) = y[i];
  struct Case {
    // 11.0000025 is the middle of the last bracket, so it gives 150 + 200 / 2 = 250. Both ends of
    // the table belong to it, and a value outside, such as 13 or -1, gives 0 instead of an
    // extrapolation.
    double x, y;
  } cases[] = {{0, 0}, {5, 50}, {10, 100}, {10.000002, 100}, {11.0000025, 250}, {12, 350}, {13, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_NEAR(print::InterpolateXYTable(c.x, xs, ys), c.y, 1e-6) << c.x;
}

}  // namespace
