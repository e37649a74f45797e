#include "engine/lateral_channel_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_fixture.h"

namespace enginetest {
namespace {

class LateralTables : public LateralFixture {
 protected:
  void SetUp() override {
    LateralFixture::SetUp();
    EnsureLateralSeries(5, 2);
  }
  void StartTable(const std::vector<std::pair<float, double>>& rows) {
    PondStartSectionRows(1, 1, 1) = static_cast<Single>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      PondStartSectionLevel(1, 1, 1, static_cast<long>(i + 1)) = rows[i].first;
      PondStartSectionDischarge(1, 1, 1, static_cast<long>(i + 1)) = rows[i].second;
    }
  }
  Single StartLevel(double q) {
    PondCalcSectionDischarge(1, 1, 1) = q;
    ComputeStartSectionLevel(1);
    return PondSectionLevelSeries(1, 1, 1, 1);
  }
  void WorkTable(int method, const std::vector<std::array<double, 3>>& rows) {
    PondHvInputMethod(1, 1) = static_cast<Integer>(method);
    PondVolumePitchMode(1, 1) = 1;
    PondHfvRecalcRows(1, 1) = static_cast<Integer>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      PondWorkLevel(1, 1, static_cast<long>(i + 1)) = rows[i][0];
      PondWorkArea(1, 1, static_cast<long>(i + 1)) = rows[i][1];
      PondWorkVolume(1, 1, static_cast<long>(i + 1)) = rows[i][2];
    }
  }
};

TEST_F(LateralTables, StartSectionLevelFromItsTable) {
  StartTable({{10.0f, 0}, {10.5f, 5}, {11.0f, 15}, {11.5f, 30}});
  EXPECT_FLOAT_EQ(StartLevel(0), 10.0f);
  EXPECT_FLOAT_EQ(StartLevel(15), 11.0f);  // a row's own discharge gives its level
  EXPECT_FLOAT_EQ(StartLevel(10), 10.75f);
  // From the dry bed to the second row the depth follows uniform flow, Q ~ h^(5/3): it stays
  // at a sensible depth for small flows instead of vanishing in proportion to Q.
  EXPECT_FLOAT_EQ(StartLevel(5), 10.5f);
  EXPECT_NEAR(StartLevel(5 * std::pow(0.2, 5.0 / 3)), 10.1, 1e-5);
  EXPECT_NEAR(StartLevel(5e-4), 10 + 0.5 * std::pow(1e-4, 0.6), 1e-5);
  // Above the table: mean steps 0.5 m per 10 m3/s.
  EXPECT_FLOAT_EQ(StartLevel(40), 11.5f + 10 * 0.5f / 10);
  StartTable({{10.0f, 0}});
  EXPECT_THROW(StartLevel(1), CalculationStopped);
  StartTable({{10.0f, 0}, {10.5f, 0}});
  EXPECT_THROW(StartLevel(1), CalculationStopped);  // mean discharge step 0
}

TEST_F(LateralTables, OverflowStartAtTheTiltingLevel) {
  PondSecondHqRows(1, 1, 1) = 3;
  const float levels[] = {10, 11, 12};
  const double flows[] = {0, 10, 30};
  for (int i = 0; i < 3; ++i) {
    PondSecondHqLevel(1, 1, 1, i + 1) = levels[i];
    PondSecondHqDischarge(1, 1, 1, i + 1) = flows[i];
  }
  PondTiltGateLevel(1, 1, 1) = 11.5f;
  CheckOverflowStart(15);
  EXPECT_EQ(LateralOverflowState, 0);
  CheckOverflowStart(20);
  EXPECT_EQ(LateralOverflowState, 1);
  CheckOverflowStart(50);  // above the table along the last two rows
  EXPECT_EQ(LateralOverflowState, 1);
  CheckOverflowStart(5);  // set afresh at every call
  EXPECT_EQ(LateralOverflowState, 0);
}

TEST_F(LateralTables, StorageTableGetsARowAboveTheCrest) {
  PondSideWeirCrestHeight(1, 1) = 12.0f;
  WorkTable(1, {{10, 100, 0}, {12, 200, 0}});
  BuildLateralPondStorageTable();
  EXPECT_EQ(PondHfvCalcRows(1, 1), 2);
  ASSERT_EQ(PondHqvRowCount(1, 1), 3);
  EXPECT_DOUBLE_EQ(PondRouteLevel(1, 1, 3), 13.0);
  EXPECT_DOUBLE_EQ(PondRouteArea(1, 1, 3), 200);
  EXPECT_DOUBLE_EQ(PondRouteVolume(1, 1, 2), 300);
  EXPECT_DOUBLE_EQ(PondRouteVolume(1, 1, 3), 500);
  // Already a metre above the crest: nothing is added.
  WorkTable(1, {{10, 100, 0}, {13, 100, 0}});
  BuildLateralPondStorageTable();
  EXPECT_EQ(PondHqvRowCount(1, 1), 2);
  // Volumes entered: the added row takes the volume per metre of the last segment once.
  WorkTable(2, {{10, 0, 0}, {11, 0, 100}, {11.5, 0, 300}});
  BuildLateralPondStorageTable();
  ASSERT_EQ(PondHqvRowCount(1, 1), 4);
  EXPECT_DOUBLE_EQ(PondRouteVolume(1, 1, 4), 300 + 200 / 0.5);
  WorkTable(2, {{10, 0, 0}});
  BuildLateralPondStorageTable();
  EXPECT_EQ(PondHqvRowCount(1, 1), 1);
}

TEST_F(LateralTables, PitchLevelsMergeWithoutDuplicates) {
  PondSideWeirCrestHeight(1, 1) = 10.0f;
  WorkTable(1, {{10, 100, 0}, {11, 100, 0}, {12, 400, 0}});
  PondVolumePitchMode(1, 1) = 2;
  PondLevelPitch(1, 1) = 0.5f;
  PondLevelTableExtraRows(1, 1) = 3;
  BuildLateralPondStorageTable();
  ASSERT_EQ(PondHqvRowCount(1, 1), 5);  // 11.0 is already a working level
  EXPECT_DOUBLE_EQ(PondRouteLevel(1, 1, 2), 10.5);
  EXPECT_DOUBLE_EQ(PondRouteLevel(1, 1, 4), 11.5);
  EXPECT_DOUBLE_EQ(PondRouteArea(1, 1, 4), 225);  // square roots interpolated: (10 + 5)^2
  EXPECT_DOUBLE_EQ(PondRouteVolume(1, 1, 4), 100 + 0.5 * (225 + 100) / 2);
}

TEST_F(LateralTables, TooManyRowsStopWithAMessage) {
  PondSideWeirCrestHeight(1, 1) = 200.0f;
  std::vector<std::array<double, 3>> rows;
  for (int i = 0; i < 100; ++i) rows.push_back({10.0 + i, 100, 0});
  WorkTable(1, rows);
  EXPECT_THROW(BuildLateralPondStorageTable(), CalculationStopped);
}

TEST_F(LateralTables, PondLevelFromVolume) {
  PondSideWeirCrestHeight(1, 1) = 10.0f;
  WorkTable(1, {{10, 100, 0}, {11, 100, 0}, {12, 300, 0}});
  BuildLateralPondStorageTable();
  EXPECT_EQ(LateralPondLevelFromVolume(0, 2), 1);
  EXPECT_FLOAT_EQ(PondLevelSeries(1, 1, 2), 10.0f);
  LateralPondLevelFromVolume(150, 2);
  EXPECT_FLOAT_EQ(PondLevelSeries(1, 1, 2), 11.25f);
  EXPECT_NEAR(RouteAreaSeries(2, 1), 150, 1e-9);
  EXPECT_EQ(LateralPondLevelFromVolume(1e6, 2), 0);  // above the table: its top
  EXPECT_FLOAT_EQ(PondLevelSeries(1, 1, 2), 12.0f);
  EXPECT_DOUBLE_EQ(RouteAreaSeries(2, 1), 300);
}

}  // namespace
}  // namespace enginetest
