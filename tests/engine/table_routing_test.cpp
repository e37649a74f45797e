/*
 * Checks the level-discharge-storage table of a pond and the routing that runs on it. Build lays
 * out a 5 m deep pond in the shared model arrays; a test then overwrites single cells before
 * BuildLevelDischargeStorageTable turns them into rows. That order matters, because Build sets the
 * outlets and their count again. Refusals are read from DataErrorState.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace enginetest {
namespace {

class TablePond : public PondFixture {
 protected:
  void Build(double datum) {
    StorageTableOption = 2;
    StraightWalls(datum, datum + 5, 0.1, 1000);
    // The count leaves out the spillway, which stands in the row after the last counted outlet, so
    // a test that raises the count to 2 has to write the spillway again as row 3.
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, datum, 0.5f, 0.5f, 0.6, 1.6f);
    Outlet(2, 1, datum + 4, 5.0f, 1.0f, 0.6, 1.8f);
    PondDischargeLevelSteps(1, 1) = 10;
  }
  double Row(int r) const { return RouteTableLevelSeries(1, r); }
};

TEST_F(TablePond, LadderSillsAndStorages) {
  Build(0);
  PondSectionSillHeight(1, 1, 2, 1) = 4.05;  // a spillway between two ladder levels
  BuildLevelDischargeStorageTable();
  ASSERT_EQ(DataErrorState, 0);
  // Int(5 / 0.1 + 1.5) = 51 ladder rows, the lowest sill on the ladder, the spillway added.
  EXPECT_EQ(PondStorageTableRows(1, 1), 52);
  EXPECT_EQ(PondTableTopFlag(1, 1), 0);
  for (int r = 2; r <= 52; ++r) EXPECT_LT(Row(r - 1), Row(r));
  EXPECT_DOUBLE_EQ(Row(1), 0.0);
  // Rows 1 to 41 hold 0 to 4.0 m in steps of 0.1 m; the sill takes row 42 and moves 4.1 m to row
  // 43.
  EXPECT_DOUBLE_EQ(Row(42), 4.05);
  EXPECT_DOUBLE_EQ(Row(52), 5.0);
  for (int r = 1; r <= 52; ++r) EXPECT_NEAR(RouteTableStorageSeries(1, r), 1000 * Row(r), 1e-6);
  // Free surface below 1.2 D, pressure above 1.8 D, rounded to the discharge scale.
  const double q03 = std::floor(1.6 * 0.5 * std::pow(0.3, 1.5) * 10000 + 0.5) / 10000;
  EXPECT_NEAR(RouteTableValues(1, 1, 1, 4), q03, 1e-7);
  // Row 21 is 2.0 m, above 1.8 x 0.5 = 0.9 m; the head counts from the orifice's centre, 2.0 -
  // 0.25 = 1.75 m, which gives 0.8785.
  const double q20 = std::floor(0.6 * 0.5 * 0.5 * std::sqrt(19.6 * 1.75) * 10000 + 0.5) / 10000;
  EXPECT_NEAR(RouteTableValues(1, 1, 1, 21), q20, 1e-7);
  EXPECT_DOUBLE_EQ(RouteTableValues(1, 1, 2, 41), 0.0);  // spillway below its sill
  EXPECT_GT(RouteTableValues(1, 1, 2, 43), 0.0);
}

TEST_F(TablePond, SpillwayOnTheLowestSillUsesAFineLadder) {
  Build(0);
  PondSectionSillHeight(1, 1, 2, 1) = 0;
  BuildLevelDischargeStorageTable();
  EXPECT_EQ(PondTableTopFlag(1, 1), 1);
  EXPECT_EQ(PondStorageTableRows(1, 1), 50 - 1 - 1);
  EXPECT_DOUBLE_EQ(Row(2), 0.001);
}

// Both sills at 0.55 m fall between the ladder's 0.5 and 0.6 m and share one row: 51 + 1 = 52.
TEST_F(TablePond, TwoFacilitiesOnOneSillAddOneRow) {
  Build(0);
  PondOutletCount(1, 1) = 2;
  Outlet(2, 1, 0.55, 0.3f, 0.3f, 0.6, 1.6f);
  Outlet(3, 1, 0.55, 5.0f, 1.0f, 0.6, 1.8f);
  BuildLevelDischargeStorageTable();
  EXPECT_EQ(PondStorageTableRows(1, 1), 52);
}

TEST_F(TablePond, PumpStopsAtItsStopLevelButCountsInTheFallingColumn) {
  Build(0);
  PondOutletCount(1, 1) = 2;
  Outlet(1, 4, 0, 0, 1.0f, 0.05, 0);  // pump 0.05 m3/s, stop level 1.0
  Outlet(2, 1, 0.5, 0.3f, 0.3f, 0.6, 1.6f);
  Outlet(3, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
  BuildLevelDischargeStorageTable();
  EXPECT_DOUBLE_EQ(RouteTableValues(1, 1, 1, 6), 0.05);   // 0.5 m
  EXPECT_DOUBLE_EQ(RouteTableValues(1, 1, 1, 12), 0.0);   // 1.1 m
  // Columns 4 and 5 follow the three facilities; above the stop level they differ by just the
  // pump's 0.05.
  EXPECT_NEAR(RouteTableValues(1, 1, 5, 12) - RouteTableValues(1, 1, 4, 12), 0.05, 1e-9);
}

TEST_F(TablePond, PitchZeroIsRefused) {
  Build(0);
  PondDischargePitch(1, 1) = 0;
  BuildLevelDischargeStorageTable();
  EXPECT_EQ(DataErrorState, 2);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(TablePond, RoutingKeepsContinuityToTheTableRounding) {
  Reset(3000);
  Build(0);
  ConstantInflow(0.6, 2, 301);
  RainEndMinutes = 300;
  BuildLevelDischargeStorageTable();
  RoutePondByStorageTable(nullptr);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  EXPECT_GT(end, 301);
  const Balance b = VolumeBalance();
  EXPECT_NEAR(b.in - b.out - b.stored, 0.0, 0.002 * b.in);
  // Level at which the orifice passes the whole inflow: (0.6 / 0.15)^2 / 19.6 + 0.25 = 1.066 m,
  // above 0.9 m, so the pressure formula applies.
  const double hEq = std::pow(0.6 / (0.6 * 0.5 * 0.5), 2) / 19.6 + 0.25;
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), hEq, 0.01);
  EXPECT_NEAR(PondMaxDischarge(1, 1, 1), 0.6, 0.003);
  for (long t = 2; t < end; ++t) EXPECT_NEAR(RouteLevelSeries(t, 1), RouteStorageSeries(t, 1) / 1000, 1e-3) << t;
}

TEST_F(TablePond, TableAndDirectAgree) {
  Reset(1500);
  Build(0);
  ConstantInflow(0.6, 2, 301);
  RainEndMinutes = 300;
  BuildLevelDischargeStorageTable();
  RoutePondByStorageTable(nullptr);
  // Kept before the direct routing, which writes its own maximum to the same cell.
  const double tableMax = PondMaxLevel(1, 1, 1);
  StorageTableOption = 1;
  RouteSinglePondDirect(nullptr);
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), tableMax, 0.01);
}

TEST_F(TablePond, WithoutTableTheRoutingIsRefused) {
  Build(0);
  ConstantInflow(0.6, 2, 301);
  PondStorageTableRows(1, 1) = 0;
  RoutePondByStorageTable(nullptr);
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(TablePond, RectangularWeirAndInfiltrationGetTableRules) {
  Build(0);
  GuidelineInfiltration = 2;
  PondOutletCount(1, 1) = 2;
  Outlet(1, 8, 0, 1.0f, 0.5f, 0, 1.8f);      // rectangular weir
  Outlet(2, 9, 0, 2.0f, 1.0f, 100, 0.36f);   // infiltration pond, 100 m2 bottom, ko 0.36 m/hr
  Outlet(3, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
  PondCalcOutletGroundwaterCoef(1, 1, 2, 1) = 0.9f;
  PondCalcOutletCloggingCoef(1, 1, 2, 1) = 0.9f;
  PondCalcOutletExtraHead(1, 1, 2, 1) = 2;
  BuildLevelDischargeStorageTable();
  // 0.5 m: the weir as a weir, the pond by its design infiltration.
  EXPECT_NEAR(RouteTableValues(1, 1, 1, 6), std::floor(1.8 * 1.0 * std::pow(0.5, 1.5) * 10000 + 0.5) / 10000, 1e-9);
  // At 0.5 m the factor is 1.294; with both 0.9 reductions and 3600 s per hour the pond
  // infiltrates 0.01048, rounded to 0.0105 m3/s.
  const double kf = 0.014 * 0.5 + 1.287;
  EXPECT_NEAR(RouteTableValues(1, 1, 2, 6), std::floor(0.36 * kf * 0.9 * 0.9 * 100 / 3600 * 10000 + 0.5) / 10000, 2e-4);
}

}  // namespace
}  // namespace enginetest
