/*
 * Checks the two stages that turn an entered pond table into the table used for routing.
 * PreparePondRoutingInputs sets the top level, fills in volumes and appends a row above the top;
 * PreparePondStorageArrays then merges the result with rows at a fixed pitch. Tests load the
 * working table through Table, set the spillway sill and run one or both stages in that order.
 */
#include <cmath>

#include "driver_fixture.h"
#include "engine/routing_preparation.h"

namespace enginetest {
namespace {

class PreparationTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondAutoCalcState(1, 1) = 1;
  }
  // Each row is level, area, volume. Method 1 takes levels and areas and has the volumes computed;
  // method 2 takes levels and volumes, so the unused column is left at 0.
  void Table(int method, std::vector<std::array<double, 3>> rows) {
    PondHvInputMethod(1, 1) = static_cast<vb::Integer>(method);
    PondHfvRecalcRows(1, 1) = static_cast<vb::Integer>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      PondWorkLevel(1, 1, static_cast<long>(i + 1)) = rows[i][0];
      PondWorkArea(1, 1, static_cast<long>(i + 1)) = rows[i][1];
      PondWorkVolume(1, 1, static_cast<long>(i + 1)) = rows[i][2];
    }
  }
  // The routing table of a table of levels and areas merged with rows at a pitch.
  static void PrepareAtPitch(float pitch, vb::Integer pitchRows, double spillwaySill) {
    PondVolumePitchMode(1, 1) = 2;
    PondLevelPitch(1, 1) = pitch;
    PondLevelTableExtraRows(1, 1) = pitchRows;
    PondCalcSillHeight(1, 1, 2) = spillwaySill;
    PreparePondRoutingInputs();
    CurrentCase = 1;
    PreparePondStorageArrays();
  }
};

TEST_F(PreparationTest, NoOutletsOnlyRemembersTheRowCount) {
  PondOutletCount(1, 1) = 0;
  Table(1, {{10, 100, 0}, {11, 200, 0}});
  // A marker that shows the top level is not touched when the pond has no outlets.
  PondRouteTopLevel(1, 1) = 7;
  PreparePondRoutingInputs();
  EXPECT_EQ(PondHfvPrintRows(1, 1), 2);
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 2);
  EXPECT_EQ(PondRouteTopLevel(1, 1), 7);
}

TEST_F(PreparationTest, OverflowLevelComparedAtMillimetres) {
  Table(1, {{12.0, 100, 0}, {12.3454, 1000, 0}});
  // Sill and table top differ by 0.0003 but both round to 12.345, so they count as equal and the
  // top level is the sill's own value.
  PondCalcSillHeight(1, 1, 2) = 12.3451;
  PreparePondRoutingInputs();
  EXPECT_DOUBLE_EQ(PondRouteTopLevel(1, 1), 12.3451);
  EXPECT_DOUBLE_EQ(PondWorkLevel(1, 1, 3), 12.3451 + 0.5);
  EXPECT_NEAR(PondEquivalentPerimeter(1, 1), 112.098, 5e-4);  // 2 √(1000 × 3.1415)
  EXPECT_EQ(PondWorkArea(1, 1, 3), 1000);
  // trapezoidal volumes with the level step rounded to 0.001
  EXPECT_NEAR(PondWorkVolume(1, 1, 2), 0.345 * 1100 * 0.5, 1e-9);
}

TEST_F(PreparationTest, SpillwayAboveTheTable) {
  Table(1, {{10, 100, 0}, {11, 400, 0}});
  PondCalcSillHeight(1, 1, 2) = 11.5;
  PreparePondRoutingInputs();
  // The added row lies 0.5 above the sill, not above the table's last level, and repeats the last
  // area.
  EXPECT_DOUBLE_EQ(PondWorkLevel(1, 1, 3), 12.0);
  EXPECT_EQ(PondWorkArea(1, 1, 3), 400);
}

TEST_F(PreparationTest, LevelVolumeTableExtrapolated) {
  Table(2, {{10.0, 0, 0}, {10.5, 0, 1000}, {11.0, 0, 3000}});
  PondCalcSillHeight(1, 1, 2) = 11.0;
  PreparePondRoutingInputs();
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 4);
  EXPECT_DOUBLE_EQ(PondWorkLevel(1, 1, 4), 11.5);
  // The last segment gains 2000 over 0.5, so the added row 0.5 higher holds 3000 + 2000.
  EXPECT_DOUBLE_EQ(PondWorkVolume(1, 1, 4), 5000);
  EXPECT_EQ(PondEquivalentPerimeter(1, 1), 100);

  Table(2, {{11.0, 0, 0}, {11.0, 0, 1000}, {11.0, 0, 3000}});
  PreparePondRoutingInputs();
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 3);  // no row below the top: nothing added
}

TEST_F(PreparationTest, FullTableIsRefused) {
  std::vector<std::array<double, 3>> rows;
  // All 100 rows are taken, which leaves no room for the row the preparation appends.
  for (int i = 0; i < 100; ++i) rows.push_back({10 + i * 0.1, 100, 0});
  Table(1, rows);
  EXPECT_THROW(PreparePondRoutingInputs(), DriverStop);
}

TEST_F(PreparationTest, PitchRowsMergedWithSquareRootAreas) {
  Table(1, {{10.0, 100, 0}, {10.25, 400, 0}, {10.5, 400, 0}});
  PrepareAtPitch(0.1f, 5, 10.5);
  std::vector<double> levels;
  for (int j = 1; j <= PondHqvRowCount(1, 1); ++j) levels.push_back(PondRouteLevel(1, 1, j));
  // The pitch gives 10.1 to 10.5; 10.5 is also an entered level and appears once, and 11.0 is the
  // row added above the sill. The comparison is exact, so levels must come out as clean decimals
  // although 0.1f is not exactly 0.1.
  EXPECT_EQ(levels, (std::vector<double>{10.0, 10.1, 10.2, 10.25, 10.3, 10.4, 10.5, 11.0}));
  // 10.1 lies 0.4 of the way from 100 m² to 400 m²: (10 + 0.4 × 10)²
  EXPECT_NEAR(PondRouteArea(1, 1, 2), 196, 1e-9);
  // Mean area 148 over 0.1 gives 14.8, rounded to three decimals.
  EXPECT_NEAR(PondRouteVolume(1, 1, 2), std::floor((0.1 * (196 + 100) * 0.5) * 1000 + 0.5) / 1000, 1e-9);
  EXPECT_EQ(PondRouteArea(1, 1, 4), 400);
}

// A table whose bottom has no area: the pitch rows above it get the areas and volumes of the
// square-root rule, rising with the level, not the areas of the entered rows that stood at their
// place before the sort.
TEST_F(PreparationTest, PitchRowsAboveABottomOfNoArea) {
  Table(1, {{10.0, 0, 0}, {11.0, 100, 0}, {12.0, 200, 0}});
  PrepareAtPitch(0.1f, 19, 12.0);
  ASSERT_GE(PondHqvRowCount(1, 1), 21);
  EXPECT_EQ(PondRouteLevel(1, 1, 2), 10.1);
  EXPECT_NEAR(PondRouteArea(1, 1, 2), 1, 1e-9);  // (0.1 × √100)²
  EXPECT_NEAR(PondRouteArea(1, 1, 6), 25, 1e-9);  // 10.5: (0.5 × 10)²
  for (int j = 2; j <= PondHqvRowCount(1, 1); ++j) {
    EXPECT_GT(PondRouteVolume(1, 1, j), PondRouteVolume(1, 1, j - 1)) << "row " << j;
    // Areas may be equal, unlike volumes, because the row added at 12.5 repeats the area of 12.0.
    EXPECT_GE(PondRouteArea(1, 1, j), PondRouteArea(1, 1, j - 1)) << "row " << j;
  }
}

TEST_F(PreparationTest, EqualEnteredLevelsTakenInTurn) {
  Table(1, {{10.0, 100, 0}, {10.5, 200, 0}, {10.5, 300, 0}, {11.0, 300, 0}});
  PondVolumePitchMode(1, 1) = 2;
  PondLevelPitch(1, 1) = 0.5f;
  // No pitch rows, so only entered rows are merged. Finding areas by level alone would give both
  // 10.5 rows the same one; each must keep its own, 200 and then 300.
  PondLevelTableExtraRows(1, 1) = 0;
  PondCalcSillHeight(1, 1, 2) = 11.0;
  PreparePondRoutingInputs();
  PreparePondStorageArrays();
  EXPECT_EQ(PondRouteArea(1, 1, 2), 200);
  EXPECT_EQ(PondRouteArea(1, 1, 3), 300);
}

}  // namespace
}  // namespace enginetest
