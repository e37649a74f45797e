#include <gtest/gtest.h>

#include <cmath>

#include "engine/weir_overflow.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

// Inflow tank (200 m2, 0-3 m): an orifice at 0 and the overflow weir at 1 m into the regulating
// pond (2000 m2, 0-4 m), which returns its water through a flap gate at 0; 0.1-minute steps.
class TwoTankPond : public PondFixture {
 protected:
  void Build(long steps) {
    Reset(steps);
    TimeStepMinutes = 0.1f;
    RoutePitchMinutes = 0.1f;
    RainEndMinutes = 60;
    PondTankKind(1, 1) = 2;
    PondTwoTankFacilityCount(1, 1, 1) = 2;
    auto row = [](int j, int kind, double sill, float b, float d, double c1, float c2) {
      PondCalcTwoTankFacilityKind(1, 1, j, 1) = static_cast<vb::Integer>(kind);
      PondCalcTwoTankSillHeight(1, 1, j, 1) = sill;
      PondTwoTankWidth(1, 1, j, 1) = b;
      PondTwoTankHeight(1, 1, j, 1) = d;
      PondCalcTwoTankC1(1, 1, j, 1) = c1;
      PondCalcTwoTankC2(1, 1, j, 1) = c2;
    };
    row(1, 1, 0.0, 0.8f, 0.6f, 0.6, 1.6f);
    row(2, 13, 1.0, 0, 0, 0, 0);
    row(3, 1, 3.0, 0, 0, 0, 0);  // top of the inflow tank
    PondInflowTankRows(1, 1, 1) = 7;
    for (int r = 1; r <= 7; ++r) {
      PondInflowTankLevel(1, 1, r, 1) = (r - 1) * 0.5;
      PondInflowTankArea(1, 1, r, 1) = 200;
      PondInflowTankVolume(1, 1, r, 1) = 200 * (r - 1) * 0.5;
    }
    PondSideWeirCrestHeight(1, 1) = 1.0f;
    PondSideWeirWidth(1, 1) = 5.0f;
    PondSideWeirCoefChoice(1, 1) = 4;
    StraightWalls(0, 4, 0.25, 500);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, 0, 0.6f, 0.6f, 0.6, 1.6f);  // flap gate
    Outlet(2, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);  // spillway
  }
};

TEST_F(TwoTankPond, FloodSpillsIntoThePondAndComesBack) {
  Build(6000);
  ConstantInflow(3.0, 2, 600);
  RouteTwoTankPond(nullptr);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_GT(PondMaxLevel(1, 1, 1), 1.0);  // the inflow tank rises over the crest
  EXPECT_GT(PondMaxVolume(1, 1, 2), 100.0);  // and the pond takes water
  double spilled = 0;
  for (long t = 1; t <= 6000; ++t) spilled = std::max(spilled, PondInflowTankOverflowSeries(1, 1, t));
  EXPECT_GT(spilled, 0.5);
  const long end = PondCaseEndStep(1, 1, 1);
  EXPECT_GT(end, 600);
  EXPECT_LT(end, 6000);
  EXPECT_EQ(PondRoutingEndCode(1, 1), 1);
  // Downstream gets the orifice; the weir's flow is not counted as discharge of the tank.
  EXPECT_NEAR(PondMaxDischarge(1, 1, 1), [] {
    double m = 0;
    for (long t = 2; t <= PondCaseEndStep(1, 1, 1); ++t) m = std::max(m, RouteOutflowItems(1, t, 1));
    return m;
  }(), 1e-9);
  // The pond gives its water back: a return flow after the rain.
  double back = 0;
  for (long t = 700; t <= end; ++t) back = std::max(back, PondTwoTankReturnFlow(1, 1, t));
  EXPECT_GT(back, 0.0);
  // Water is kept: inflow = orifice outflow + pond spillway + what is left in both tanks.
  double in = 0, out = 0;
  const double dt = 6.0;
  for (long t = 2; t <= end; ++t) {
    in += (PondInflowSeries(1, 1, t - 1) + PondInflowSeries(1, 1, t)) / 2 * dt;
    out += (RouteOutflowItems(1, t - 1, 1) + RouteOutflowItems(1, t, 1)) / 2 * dt;
    out += (RouteOutflowItems(2, t - 1, 2) + RouteOutflowItems(2, t, 2)) / 2 * dt;
  }
  const double left = RouteStorageSeries(end - 1, 1) + RouteStorageSeries(end - 1, 2);
  EXPECT_NEAR(in - out - left, 0.0, 0.02 * in);
  EXPECT_DOUBLE_EQ(RouteLevelSeries(end + 1, 1), 0.0);
  EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), 0.1f * end);
  EXPECT_EQ(PondCaseCutOffMark(1, 1, 1), "");
}

TEST_F(TwoTankPond, OneStepHydrograph) {
  Build(1);
  ConstantInflow(0.0, 2, 1);
  RouteTwoTankPond(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), 0.1f);
}

TEST_F(TwoTankPond, RunningThroughEndsOneStepBeforeTheLast) {
  Build(300);
  ConstantInflow(2.0, 2, 300);
  RainEndMinutes = 1000;
  RouteTwoTankPond(nullptr);
  EXPECT_EQ(PondRoutingEndCode(1, 1), 0);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 300);
}

TEST_F(TwoTankPond, CombinedTableHoldsEachLevelOnceUpToTheLowerTop) {
  Build(10);
  ConstantInflow(0.0, 2, 1);
  RouteTwoTankPond(nullptr);
  const int rows = PondCalcInflowTankRows(1, 1, 1);
  // Inflow tank 0..3 by 0.5, pond 0..4 by 0.25: the levels up to 3 m, each once.
  EXPECT_EQ(rows, 13);
  for (int r = 2; r <= rows; ++r) EXPECT_LT(PondCalcInflowTankLevel(1, 1, r - 1, 1), PondCalcInflowTankLevel(1, 1, r, 1));
  EXPECT_DOUBLE_EQ(PondCalcInflowTankLevel(1, 1, rows, 1), 3.0);
  EXPECT_DOUBLE_EQ(PondCalcInflowTankVolume(1, 1, rows, 1), 200 * 3.0 + 500 * 3.0);
}

TEST_F(TwoTankPond, TooManyLevelsAreRefused) {
  Build(10);
  PondHqvRowCount(1, 1) = 100;  // with the tank's 7 rows more than the combined table holds
  for (int r = 1; r <= 100; ++r) PondRouteLevel(1, 1, r) = 0.04 * r;
  RouteTwoTankPond(nullptr);
  EXPECT_EQ(DataErrorState, 2);
}

class TwoTankStep : public TwoTankPond {
 protected:
  void SetUp() override {
    TwoTankPond::SetUp();
    Build(10);
    RouteLevelSeries.ReDim(10, 3);
    RouteStorageSeries.ReDim(10, 3);
    RouteOutflowItems.ReDim(16, 10, 3);
  }
};

TEST_F(TwoTankStep, OutflowLimitOfAnEmptyTank) {
  PondTwoTankFacilityCount(1, 1, 1) = 2;
  PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 3;
  PondCalcTwoTankC1(1, 1, 1, 1) = 0.2;
  PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 3;
  PondCalcTwoTankSillHeight(1, 1, 2, 1) = 0;
  PondCalcTwoTankC1(1, 1, 2, 1) = 0.2;
  PondCalcTwoTankSillHeight(1, 1, 3, 1) = 3.0;
  PondInflowSeries(1, 1, 5) = 0.3;
  RouteLevelSeries(5, 1) = 0.5;
  ComputeTwoTankOutletDischargesPerStep(5, 1, 0);
  EXPECT_NEAR(RouteOutflowItems(1, 5, 1), 0.2, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(2, 5, 1), 0.1, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(4, 5, 1), 0.3, 1e-9);
}

TEST_F(TwoTankStep, FullTankSpillsWhatTheOtherOutletsLeave) {
  PondTwoTankFacilityCount(1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 3;
  PondCalcTwoTankC1(1, 1, 1, 1) = 0.05;
  PondCalcTwoTankFacilityKind(1, 1, 2, 1) = 8;
  PondCalcTwoTankSillHeight(1, 1, 2, 1) = 2.0;
  PondTwoTankWidth(1, 1, 2, 1) = 2.0f;
  PondCalcTwoTankC2(1, 1, 2, 1) = 1.8f;
  PondInflowSeries(1, 1, 5) = 0.2;
  RouteLevelSeries(5, 1) = 2.0;
  RouteStorageSeries(4, 1) = 400;
  RoutePondFull = 1;
  ComputeTwoTankOutletDischargesPerStep(5, 1, 0);
  EXPECT_NEAR(RouteOutflowItems(2, 5, 1), 0.15, 1e-9);
  RoutePondFull = 0;
}

TEST_F(TwoTankStep, FlapGateOnlyWhenThePondStandsHigher) {
  RouteStorageSeries(4, 2) = 100;
  RouteLevelSeries(5, 1) = 0.8;
  RouteLevelSeries(5, 2) = 0.5;
  ComputeTwoTankOutletDischargesPerStep(5, 2, 0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 5, 2), 0.0);
  EXPECT_DOUBLE_EQ(PondTwoTankReturnFlow(1, 1, 6), 0.0);
  RouteLevelSeries(5, 1) = 0.2;
  RouteLevelSeries(5, 2) = 0.9;
  ComputeTwoTankOutletDischargesPerStep(5, 2, 0);
  EXPECT_GT(RouteOutflowItems(1, 5, 2), 0.0);
  EXPECT_DOUBLE_EQ(PondTwoTankReturnFlow(1, 1, 6), RouteOutflowItems(1, 5, 2));
  // An empty pond at the previous step keeps the gate shut.
  RouteStorageSeries(4, 2) = 0;
  ComputeTwoTankOutletDischargesPerStep(5, 2, 0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 5, 2), 0.0);
}

TEST_F(TwoTankStep, FlapGateCircleAboveTheRimRunsAtTheRimHead) {
  // A circular gate computed as a circle, the pond 0.2 m above its rim (4 m), the inflow tank below
  // the gate's sill: pressure flow at the rim head 4 m, C1 x pi R^2 / 4 x sqrt(19.6 (4 - R / 2)).
  CircularOrifice = 2;
  Outlet(1, 2, 0, 0.6f, 0.6f, 0.6, 1.6f);
  RouteStorageSeries(4, 2) = 100;
  RouteLevelSeries(5, 1) = -0.1;
  RouteLevelSeries(5, 2) = 4.2;
  ComputeTwoTankOutletDischargesPerStep(5, 2, 0);
  CircularOrifice = 1;
  const float R = 0.6f;
  const double q = static_cast<float>(0.6 * (3.14159 * R * R / 4) * std::sqrt(19.6 * (4.0 - R / 2)));
  EXPECT_NEAR(RouteOutflowItems(1, 5, 2), std::floor(q * 10000 + 0.5) / 10000, 1e-9);
}

TEST_F(TwoTankStep, OverflowWeirGivesNothingWhileJoined) {
  RouteStorageSeries(4, 1) = 300;
  RouteLevelSeries(5, 1) = 1.5;
  RouteLevelSeries(5, 2) = 0.5;
  ComputeTwoTankOutletDischargesPerStep(5, 1, 0);
  EXPECT_GT(PondInflowTankOverflowSeries(1, 1, 5), 0.0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(2, 5, 1), PondInflowTankOverflowSeries(1, 1, 5) >= 0
                                                   ? std::floor(PondInflowTankOverflowSeries(1, 1, 5) * 10000 + 0.5) / 10000
                                                   : 0);
  ComputeTwoTankOutletDischargesPerStep(5, 1, 1);
  EXPECT_DOUBLE_EQ(PondInflowTankOverflowSeries(1, 1, 5), 0.0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(2, 5, 1), 0.0);
}

TEST_F(TwoTankStep, InfiltrationRowsDischargeNothing) {
  Outlet(1, 9, 0, 2.0f, 1.0f, 100, 0.36f);
  RouteLevelSeries(5, 2) = 0.5;
  RouteStorageSeries(4, 2) = 100;
  ComputeTwoTankOutletDischargesPerStep(5, 2, 0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 5, 2), 0.0);
}

// Weir regimes of coefficient choice 1: h1 = 1 m over a weir 2 m high.
TEST(TrapezoidWeir, RegimesOfChoiceOne) {
  double q = 0;
  const double mu = 0.31 + 0.23 * 1.0 / 2.0;
  ASSERT_TRUE(TrapezoidWeirDischarge(11, 10.65f, 8, 10, 1, 1, 0, q));  // incomplete
  const double alpha = static_cast<float>(-0.03f * static_cast<float>(mu));
  const double beta = static_cast<float>(1.018f * static_cast<float>(mu));
  EXPECT_NEAR(q, (alpha * 0.65 / 1 + beta) * std::sqrt(19.6), 1e-5);
  ASSERT_TRUE(TrapezoidWeirDischarge(11, 10.75f, 8, 10, 1, 1, 0, q));  // submerged, 2.6 mu with mu's h1 / W term
  EXPECT_NEAR(q, 2.6 * static_cast<float>(mu) * 0.75 * std::sqrt(19.6 * 0.25), 1e-5);
  ASSERT_TRUE(TrapezoidWeirDischarge(11, 10.5f, 8, 10, 1, 1, 0, q));  // complete
  EXPECT_NEAR(q, mu * std::sqrt(19.6), 1e-5);
  // With the routing table's first level at the crest everything is complete overflow.
  ASSERT_TRUE(TrapezoidWeirDischarge(11, 10.75f, 8, 10, 1, 1, 10, q));
  EXPECT_NEAR(q, mu * std::sqrt(19.6), 1e-5);
  // Back from the pond: the same with the sign reversed; the crest length multiplies.
  ASSERT_TRUE(TrapezoidWeirDischarge(10.5f, 11, 8, 10, 3, 1, 0, q));
  EXPECT_NEAR(q, -3 * mu * std::sqrt(19.6), 1e-5);
}

TEST(TrapezoidWeir, NoFlowCases) {
  double q = 7;
  ASSERT_TRUE(TrapezoidWeirDischarge(9, 10, 8, 10, 1, 1, 0, q));
  EXPECT_EQ(q, 0);
  ASSERT_TRUE(TrapezoidWeirDischarge(10, 10, 8, 10, 1, 1, 0, q));
  EXPECT_EQ(q, 0);
  ASSERT_TRUE(TrapezoidWeirDischarge(11, 11, 8, 10, 1, 1, 0, q));
  EXPECT_EQ(q, 0);
}

// The law is continuous at the crest: a tank at the crest takes the pond's reverse flow as one a millimetre
// below or above it does, and the tank's overflow into a pond at the crest fades out continuously too.
TEST(TrapezoidWeir, ContinuousAtTheCrest) {
  const double mu = 0.31 + 0.23 * 1.0 / 2.0;
  const double back = -2 * mu * std::sqrt(19.6);  // the pond 1 m over the crest, complete, 2 m of crest
  for (float tank : {9.999f, 10.0f, 10.001f}) {
    double q = 7;
    ASSERT_TRUE(TrapezoidWeirDischarge(tank, 11, 8, 10, 2, 1, 0, q));
    EXPECT_NEAR(q, back, 0.002 * std::fabs(back)) << tank;
  }
  double at = 7, near = 7;
  ASSERT_TRUE(TrapezoidWeirDischarge(10, 10, 8, 10, 2, 1, 0, at));
  ASSERT_TRUE(TrapezoidWeirDischarge(10.001f, 10, 8, 10, 2, 1, 0, near));
  EXPECT_EQ(at, 0);
  EXPECT_GT(near, 0);
  EXPECT_LT(near, 2 * 0.5 * 0.001 * std::sqrt(19.6 * 0.001));
}

TEST(TrapezoidWeir, ChoiceFourAtTwoThirdsIsComplete) {
  double q = 0;
  ASSERT_TRUE(TrapezoidWeirDischarge(11.5f, 11, 8, 10, 1, 4, 0, q));
  EXPECT_NEAR(q, 0.35 * 1.5 * std::sqrt(19.6 * 1.5), 1e-5);
  ASSERT_TRUE(TrapezoidWeirDischarge(11.5f, 11.2f, 8, 10, 1, 4, 0, q));
  EXPECT_NEAR(q, 2.6 * 0.35 * 1.2 * std::sqrt(19.6 * 0.3), 1e-4);
}

TEST_F(TwoTankStep, PondAtItsSillUsesThePreviousPondLevel) {
  PondSectionSillHeight(1, 1, 1, 1) = 0.2;
  RouteLevelSeries(5, 1) = 1.5;
  RouteLevelSeries(5, 2) = 0.2;  // at the lowest sill
  RouteLevelSeries(4, 2) = 1.4;  // previous step above the crest
  ComputeTrapezoidWeirOverflow(5);
  double q = 0;
  TrapezoidWeirDischarge(1.5f, 1.4f, 0, 1.0f, 5.0f, 4, 0, q);
  EXPECT_DOUBLE_EQ(PondInflowTankOverflowSeries(1, 1, 5), q);
}

}  // namespace
}  // namespace enginetest
