// Whole network runs through the calculation command and the routing engine, from hand-made data.
#include <cmath>

#include "driver_fixture.h"
#include "engine/routing_globals.h"

namespace enginetest {
namespace {

class NetworkTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    TimeStepMinutes = 1;
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  }

  // A pond of straight walls (1000 m² from 10 m to 13 m), a rectangular orifice 0.3 × 0.3 m at
  // 10 m and a rectangular weir 5 m wide at 12 m as its spillway; 1-hour front-loaded storm.
  void Pond(int s, int c, float arrival = 10, double area = 2) {
    PondFileNames(s, c) = "p" + std::to_string(s) + std::to_string(c) + ".dat";
    PondArrivalTime(s, c) = arrival;
    PondRainDurationHours(s, c) = 1;
    PondDurationChoice(s, c) = 1;
    PondRainWaveform(s, c) = 1;
    PondTiUnitFactor(s, c) = 1;
    PondMergedFormulaA(s, c) = 5000;
    PondMergedFormulaB(s, c) = 40;
    PondExponentNMerged(s, c) = 1;
    PondExponentMMerged(s, c) = 1;
    PondRunoffCoef(s, c) = 0.9f;
    PondCatchmentArea(s, c) = area;
    PondTankKind(s, c) = 1;
    PondDesignKind(s, c) = 1;
    PondHasOutlets(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondCaseCount(s, c) = 1;
    PondAllowableDischarge(s, c) = 0.5f;
    PondPeakCutMethod(s, c) = 2;
    PondDataVersion(s, c) = 6.02f;
    PondHvInputMethod(s, c) = 1;
    PondVolumePitchMode(s, c) = 1;
    PondBottomLevel(s, c) = 10;
    PondRiverLevelEffect(s, c) = 2;
    PondHfvRecalcRows(s, c) = 2;
    PondHfvCalcRows(s, c) = 2;
    PondWorkLevel(s, c, 1) = 10;
    PondWorkArea(s, c, 1) = 1000;
    PondWorkLevel(s, c, 2) = 13;
    PondWorkArea(s, c, 2) = 1000;
    SetOutlet(s, c, 1, 1, 10.0, 0.3f, 0.3f, 0.6, 1.6f);
    SetOutlet(s, c, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
  }
  void SetOutlet(int s, int c, int slot, int type, double sill, float w, float h, double c1, float c2) {
    const int working = slot == 11 ? PondOutletCount(s, c) + 1 : slot;
    PondOutletType(s, c, slot, 1) = static_cast<vb::Integer>(type);
    PondOutletWidth(s, c, slot, 1) = w;
    PondOutletHeight(s, c, slot, 1) = h;
    PondFacilityCoef(s, c, slot, 1) = c1;
    PondOutletC2(s, c, slot, 1) = c2;
    PondSillHeight(s, c, slot) = sill;
    PondCalcSillHeight(s, c, working) = sill;
    PondCalcOutletType(s, c, working, 1) = static_cast<vb::Integer>(type);
  }

  // Inflow volume against outflow volume and storage change of case 1 of the pond routed last
  // (trapezoidal in time, as the storage equation).
  void ExpectContinuity(int s, int c) {
    const int n = PondOutletCount(s, c);
    const long end = PondCaseEndStep(s, c, 1);
    ASSERT_GT(end, 2);
    const double dt = TimeStepMinutes * 60.0;
    double in = 0, out = 0;
    for (long t = 2; t <= end; ++t) {
      in += (PondInflowSeries(s, c, t - 1) + PondInflowSeries(s, c, t)) / 2 * dt;
      out += (RouteOutflowItems(n + 2, t - 1, 1) + RouteOutflowItems(n + 2, t, 1)) / 2 * dt;
    }
    // a drained pond's last step is reset to empty
    const long last = end < PondStepCount(s, c) ? end - 1 : end;
    const double stored = RouteStorageSeries(last, 1) - RouteStorageSeries(1, 1);
    EXPECT_GT(in, 0);
    EXPECT_NEAR(in, out + stored, in * 2e-3) << s << "-" << c;
  }
  // The handed-over outflow of a pond is its total outflow of case 1, rounded.
  void ExpectHandOverIsOutflow(int s, int c) {
    for (long t = 1; t <= PondStepCount(s, c); ++t)
      ASSERT_NEAR(PondUndelayedOutflow(s, c, t), PondRoutedOutflow(s, c, 1, t), 1.5e-4) << t;
  }
};

TEST_F(NetworkTest, SinglePond) {
  Pond(1, 1);
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondStepCount(1, 1), 71);
  EXPECT_GT(PondMaxInflow(1, 1), 0.3);
  EXPECT_GT(PondMaxLevel(1, 1, 1), 10.0);
  EXPECT_LT(PondMaxDischarge(1, 1, 1), PondMaxInflow(1, 1));
  ExpectContinuity(1, 1);
  EXPECT_EQ(PondOptimalCase(1, 1) == 1, PondMaxLevel(1, 1, 1) <= 12.0 && PondMaxDischarge(1, 1, 1) <= 0.5f);
  EXPECT_DOUBLE_EQ(PondNetworkInflow(1, 1), PondMaxInflow(1, 1));
  EXPECT_DOUBLE_EQ(PondNetworkDischarge(1, 1), PondMaxDischarge(1, 1, 1));
  // the working table is back to its entered rows after the routing
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 2);
}

TEST_F(NetworkTest, TwoStagesHandOverTheDelayedOutflow) {
  SetUpGrid({2, 1});
  TimeStepMinutes = 1;
  Pond(1, 1);
  Pond(1, 2, 10, 1.5);
  Pond(2, 1, 10, 0.5);
  PondPositionOfIndex(2, 1) = 5;
  PondCombinedUse(2, 1) = 1;
  PondDownstreamArrivalMinutes(1, 1) = 10;
  PondDownstreamArrivalMinutes(1, 2) = 5;
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(StageHasCombinedPond(2), 1);
  // the hand-over is the rounded sum of the orifice and the spillway, delayed by the travel time
  const long Ls = PondStepCount(2, 1);
  for (int p = 1; p <= 2; ++p) {
    const long L = p == 1 ? 10 : 5;
    for (long k = L + 1; k <= Ls - L + 1; ++k) {
      ASSERT_DOUBLE_EQ(PondGivenInflowSeries(1, p, k), PondUndelayedOutflow(1, p, k - L)) << p << " " << k;
    }
    for (long k = 1; k <= L; ++k) EXPECT_EQ(PondGivenInflowSeries(1, p, k), 0);
  }
  for (long k = 1; k <= Ls; ++k)
    ASSERT_DOUBLE_EQ(StageGivenInflowTotal(1, k), PondGivenInflowSeries(1, 1, k) + PondGivenInflowSeries(1, 2, k)) << k;
  // the collecting pond receives its own runoff plus the upstream inflow
  for (long k = 1; k <= Ls; ++k)
    ASSERT_NEAR(PondInflowSeries(2, 1, k),
                std::floor((PondEnteredInflowSeries(2, 1, k) + StageGivenInflowTotal(1, k)) * 10000 + 0.5) / 10000, 1e-12);
  ExpectHandOverIsOutflow(1, 1);
  ExpectHandOverIsOutflow(1, 2);
  ExpectContinuity(2, 1);
  // recomputing from the collecting pond delays the upstream outflows once only
  std::vector<double> before;
  for (long k = 1; k <= Ls; ++k) before.push_back(PondGivenInflowSeries(1, 1, k));
  CurrentStage = 2;
  CurrentColumn = 1;
  RunModelCalculationFromMenu(0);
  for (long k = 1; k <= Ls; ++k) ASSERT_DOUBLE_EQ(PondGivenInflowSeries(1, 1, k), before[k - 1]) << k;
}

TEST_F(NetworkTest, InfiltrationFacilityPond) {
  Pond(1, 1);
  // an infiltration trench below the orifice: 1 m wide, 20 m long, 1 m deep, porosity 0.4
  PondOutletCount(1, 1) = 2;
  SetOutlet(1, 1, 1, 5, 10.0, 1.0f, 1.0f, 0.0, 0.0f);
  PondOutletLength(1, 1, 1, 1) = 20;
  PondOutletSlope(1, 1, 1, 1) = 0.4f;
  PondFacilityCoef(1, 1, 1, 1) = 0.01;  // unit infiltration
  SetOutlet(1, 1, 2, 1, 10.2, 0.3f, 0.3f, 0.6, 1.6f);
  SetOutlet(1, 1, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondCaseHasTrench(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondCalcTrenchStorage(1, 1, 1, 1), 8.0f);
  EXPECT_FLOAT_EQ(PondCaseTrenchStorage(1, 1, 1), 8.0f);
  EXPECT_DOUBLE_EQ(PondRouteLevel(1, 1, 1), 9.0);  // the trench bottom below the pond
  EXPECT_GT(PondMaxLevel(1, 1, 1), 9.0);
  ExpectContinuity(1, 1);
  // the trench is not handed over as discharge
  EXPECT_EQ(PondHydroOutputItems(1, 1, 1), 2);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 2), 1);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(NetworkTest, TwoTankPond) {
  Pond(1, 1);
  // the regulating pond: 8 m to 11 m, its orifice at 8 m and its spillway at 10.5 m
  PondWorkLevel(1, 1, 1) = 8;
  PondWorkLevel(1, 1, 2) = 11;
  PondBottomLevel(1, 1) = 8;
  SetOutlet(1, 1, 1, 1, 8.0, 0.3f, 0.3f, 0.6, 1.6f);
  SetOutlet(1, 1, 11, 8, 10.5, 5.0f, 1.0f, 0.6, 1.8f);
  PondTankKind(1, 1) = 2;
  PondTwoTankCaseCount(1, 1) = 1;
  PondTwoTankFacilityCount(1, 1, 1) = 1;
  PondTwoTankFacilityKind(1, 1, 1, 1) = 1;
  PondTwoTankSavedWidth(1, 1, 1, 1) = 0.2f;
  PondTwoTankSavedHeight(1, 1, 1, 1) = 0.2f;
  PondTwoTankSillHeight(1, 1, 1, 1) = 10.0;
  PondTwoTankC1(1, 1, 1, 1) = 0.6;
  PondTwoTankC2(1, 1, 1, 1) = 1.6f;
  PondTwoTankFacilityKind(1, 1, 11, 1) = 13;
  PondTwoTankSavedWidth(1, 1, 11, 1) = 3.0f;
  PondTwoTankSavedHeight(1, 1, 11, 1) = 1.0f;
  PondTwoTankSillHeight(1, 1, 11, 1) = 10.5;
  PondTwoTankC1(1, 1, 11, 1) = 0.6;
  PondTwoTankC2(1, 1, 11, 1) = 1.8f;
  PondInflowTankRows(1, 1, 1) = 2;
  PondInflowTankLevel(1, 1, 1, 1) = 10;
  PondInflowTankArea(1, 1, 1, 1) = 100;
  PondInflowTankLevel(1, 1, 2, 1) = 12;
  PondInflowTankArea(1, 1, 2, 1) = 100;
  PondInflowTankVolume(1, 1, 2, 1) = 200;
  EnsureSteps(PondInflowTankOverflowSeries, 10);
  EnsureSteps(PondInflowTankLevelSeries, 10);
  TimeStepMinutes = 1;
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages.back());
  EXPECT_EQ(TimeStepMinutes, 0.1f);
  EXPECT_EQ(PondStepCount(1, 1), 701);
  EXPECT_GT(PondMaxLevel(1, 1, 2), 8.0);
  // the working rows: the orifice in row 1, the weir between the tanks after it
  EXPECT_EQ(PondCalcTwoTankFacilityKind(1, 1, 2, 1), 13);
  EXPECT_FLOAT_EQ(PondTwoTankWidth(1, 1, 1, 1), 0.2f);
  // the handed-over series is the selected sum the writer kept in item m + 3
  for (long t = 1; t <= HydroValueCount; ++t)
    ASSERT_FLOAT_EQ(static_cast<float>(PondUndelayedOutflow(1, 1, t)),
                    static_cast<float>(std::floor(RouteOutflowItems(4, t, 1) * 10000 + 0.5) / 10000))
        << t;
  const bool over = PondMaxLevel(1, 1, 2) > 10.5;
  EXPECT_EQ(PondCaseLevelOver(1, 1, 1), over ? "Over" : "    ");
}

}  // namespace
}  // namespace enginetest
