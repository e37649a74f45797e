/*
 * Checks the discharges that one routing step gives for a pond's outlets and spillway, against
 * values worked out by hand in the tests. A test sets the working outlet data, the inflow and the
 * storage of step 4, then At puts a level on step 5, runs ComputeOutletDischargesPerStep, and Item
 * reads the results from RouteOutflowItems. The step takes its water from this shared state, so
 * inflow and earlier storage must be in place before the call. Later tests cover memoised
 * discharges, river levels and the peak cut.
 */
#include "engine/outlet_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_fixture.h"

namespace enginetest {
namespace {

// One outlet and a spillway, evaluated at a level through the per-step procedure.
class OutletStep : public PondFixture {
 protected:
  // Levels 0 to 5 at a pitch of 0.1 make 51 rows, hence the top step of 51. In these working
  // arrays the spillway follows the outlets directly, so with one outlet it is slot 2, not slot
  // 11.
  void SetUp() override {
    PondFixture::SetUp();
    StraightWalls(0, 5, 0.1, 1000);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, 0, 0.5f, 0.5f, 0.6, 1.6f);
    Outlet(2, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
    PondTopLevelStep(1, 1) = 51;
  }
  // With n outlets the tests read items 1 to n for the outlets, n + 1 for the spillway, n + 2 for
  // the total, n + 4 for infiltration and n + 5 for the other outflow. For one outlet the total is
  // therefore item 3.
  double Item(int i, long t = 5) const { return RouteOutflowItems(i, t, 1); }
  void At(double level, long t = 5) {
    // A spillway below its sill stores nothing, so without this a second call would still show the
    // discharge of the first.
    for (int i = 1; i <= 6; ++i) RouteOutflowItems(i, t, 1) = 0;
    RouteLevelSeries(t, 1) = level;
    ComputeOutletDischargesPerStep(t);
  }
  // Shifts every level of the pond by d.
  void Shift(double d) {
    // The table, both sets of sills and the top level have to move together to keep every depth
    // the same. River levels and a pump's stop level stay put, and callers rely on that.
    for (int r = 1; r <= PondHqvRowCount(1, 1); ++r) PondRouteLevel(1, 1, r) += d;
    for (int j = 1; j <= 2; ++j) {
      PondSectionSillHeight(1, 1, j, 1) += d;
      PondCalcSillHeight(1, 1, j) += d;
    }
    PondRouteTopLevel(1, 1) += d;
  }
};

TEST_F(OutletStep, OrificeRegimesAndTotals) {
  PondInflowSeries(1, 1, 5) = 1;
  // Inflow and storage leave plenty of water, so the discharge is not trimmed as it is in
  // TrimOfAnEmptyPond.
  RouteStorageSeries(4, 1) = 500;
  At(0.3);
  // The depth 0.3 is below 1.2 D = 0.6, so the weir formula holds: 1.6 × 0.5 × 0.3^1.5 = 0.13145,
  // stored as 0.1315.
  const double weir = std::floor(1.6 * 0.5 * std::pow(0.3, 1.5) * 10000 + 0.5) / 10000;
  EXPECT_DOUBLE_EQ(Item(1), weir);
  EXPECT_DOUBLE_EQ(Item(3), weir);
  EXPECT_DOUBLE_EQ(Item(6), weir);
  EXPECT_DOUBLE_EQ(Item(2), 0.0);  // spillway below its sill: nothing stored
  // In the band between 1.2 D and 1.8 D the straight line.
  At(0.75);
  // The ends are the weir value at 0.6, about 0.3718, and the orifice value at 0.9, about 0.5354.
  // The depth 0.75 lies halfway, giving about 0.4536.
  const double a = 1.6 * 0.5 * std::pow(0.6, 1.5), b = 0.6 * 0.5 * 0.5 * std::sqrt(19.6 * (0.9 - 0.25));
  const double line = static_cast<float>(a) + (0.75 - 0.6) * (static_cast<float>(b) - static_cast<float>(a)) / 0.3;
  EXPECT_NEAR(Item(1), line, 1e-4);
}

// The memo's table is kept from routing to routing: a memo of another pond's outlets, made
// before or while this one lives, never hands its discharges to this one.
TEST_F(OutletStep, AMemoGivesItsOwnOutletsDischargesWhateverAnotherStored) {
  // Without a memo the discharges are computed directly, which gives the reference for each
  // context.
  auto discharges = [](const StepContext& ctx, FacilityDischargeMemo* memo) {
    StepInputs in;
    in.H = 0.3;
    double items[kItems] = {};
    if (memo) memo->Compute(ctx, in, items);
    else ComputeFacilityDischarges(ctx, in, items);
    return std::vector<double>(items, items + kItems);
  };
  StepContext narrow;
  BuildStepContext(narrow);
  FacilityDischargeMemo first(narrow);
  ASSERT_TRUE(first.LevelOnly());
  const std::vector<double> narrowQ = discharges(narrow, nullptr);
  EXPECT_EQ(discharges(narrow, &first), narrowQ);

  Outlet(1, 1, 0, 0.8f, 0.5f, 0.6, 1.6f);  // a wider opening at the same level
  StepContext wide;
  BuildStepContext(wide);
  const std::vector<double> wideQ = discharges(wide, nullptr);
  // If both openings gave the same discharges, a mix-up between the memos would go unnoticed
  // below.
  ASSERT_NE(wideQ, narrowQ);
  FacilityDischargeMemo second(wide);
  EXPECT_EQ(discharges(wide, &second), wideQ);
  EXPECT_EQ(discharges(narrow, &first), narrowQ) << "the first memo after the second stored";
  // Made for a context whose discharges the second memo has already stored, so it covers finding a
  // table already filled.
  FacilityDischargeMemo third(wide);
  EXPECT_EQ(discharges(wide, &third), wideQ);
}

TEST_F(OutletStep, OrificeAboveTheOverflowLevelTakesItsHeadThere) {
  RouteStorageSeries(4, 1) = 500;
  PondInflowSeries(1, 1, 5) = 1;
  // The level is 0.3 above the top of 5.0, but the head is taken from the top: 5.0 - 0.25 = 4.75
  // gives about 1.4473, where 5.3 would give about 1.4923.
  At(5.3);
  const double top = std::floor(0.6 * 0.5 * 0.5 * std::sqrt(19.6 * (5.0 - 0.25)) * 10000 + 0.5) / 10000;
  EXPECT_NEAR(Item(1), top, 1e-4);
}

TEST_F(OutletStep, SpillwayBalanceKeepsThePondAtCapacity) {
  PondInflowSeries(1, 1, 4) = 20;
  PondInflowSeries(1, 1, 5) = 20;
  RouteStorageSeries(4, 1) = 5000;      // full at the previous step
  RouteOutflowItems(3, 4, 1) = 19.0;
  At(5.0);
  // Q = I1 + I2 - O1 - orifice - (Vcap - V1) / (30 dt)
  const double expected = 20 + 20 - 19.0 - Item(1) - 0;
  EXPECT_NEAR(Item(2), std::floor(expected * 10000 + 0.5) / 10000, 1e-9);
  // With the flag set, the earlier step drops out and the spillway passes what the orifice leaves
  // of the present inflow, about 18.55.
  RoutePondFull = 1;
  At(5.0);
  EXPECT_NEAR(Item(2), std::floor((20 - Item(1)) * 10000 + 0.5) / 10000, 1e-9);
  RoutePondFull = 0;
}

TEST_F(OutletStep, PumpRunsFromItsSillAndStopsAtItsStopLevel) {
  // The height argument is the stop level, 2.0. Reaching it exactly already stops the pump, and
  // between sill and stop level it runs at a constant 0.08.
  Outlet(1, 4, 0.5, 0, 2.0f, 0.08, 0);
  RouteStorageSeries(4, 1) = 500;
  PondInflowSeries(1, 1, 5) = 1;
  At(1.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.08);
  At(2.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.0);
  // A stop level of 0 counts only when the lowest sill lies below 0.
  Outlet(1, 4, 0.0, 0, 0.0f, 0.08, 0);
  PondRouteTopLevel(1, 1) = 10;
  At(2.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.08);
  // The sills go to -10 while the stop level remains 0, which now counts as a real level: the pump
  // runs at -8.0 and stops at 0.5.
  Shift(-10);
  At(-8.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.08);
  At(0.5);  // above the stop level 0
  EXPECT_DOUBLE_EQ(Item(1), 0.0);
}

TEST_F(OutletStep, TrimOfAnEmptyPond) {
  PondOutletCount(1, 1) = 2;
  Outlet(1, 3, 0, 0, 0, 0.2, 0);
  Outlet(2, 3, 0, 0, 0, 0.2, 0);
  Outlet(3, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
  // The outlets ask for 0.2 each, but the empty pond has only the inflow of 0.3 to give. The first
  // takes its full 0.2 and the second the remaining 0.1.
  PondInflowSeries(1, 1, 5) = 0.3;
  RouteStorageSeries(4, 1) = 0;
  // A second outlet moves each item after it up by one, so seven are cleared here instead of the
  // six of At.
  for (int i = 1; i <= 7; ++i) RouteOutflowItems(i, 5, 1) = 0;
  RouteLevelSeries(5, 1) = 0.5;
  ComputeOutletDischargesPerStep(5);
  EXPECT_NEAR(RouteOutflowItems(1, 5, 1), 0.2, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(2, 5, 1), 0.1, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(4, 5, 1), 0.3, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(6, 5, 1), 0.3, 1e-9);  // infiltration
  EXPECT_NEAR(RouteOutflowItems(7, 5, 1), 0.0, 1e-9);
}

TEST_F(OutletStep, FujiStoresTheAfterRainOpening) {
  GuidelineInfiltration = 2;
  FujiOutletCriterion = 1;
  Outlet(1, 0, 0, 0.5f, 0.5f, 0.6, 1.6f);
  PondCalcOutletSlope(1, 1, 1, 1) = 0.2f;  // second opening height
  RouteStorageSeries(4, 1) = 500;
  PondInflowSeries(1, 1, 5) = 1;
  At(1.0);
  const double expected = 0.6 * 0.5 * 0.5 * std::sqrt(19.6 * (1.0 - 0.25));  // the orifice formula uses D
  EXPECT_NEAR(Item(1), expected, 1e-4);
  // Without the criterion, shape 0 discharges nothing at the same level.
  FujiOutletCriterion = 0;
  At(1.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.0);
}

TEST_F(OutletStep, RiverAboveThePondStopsTheOutlet) {
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  RouteStorageSeries(4, 1) = 500;
  PondInflowSeries(1, 1, 5) = 1;
  // Higher than the pond level of 1.0, so nothing can flow out.
  PondRiverLevel(1, 1, 5) = 1.2;
  At(1.0);
  EXPECT_DOUBLE_EQ(Item(1), 0.0);
  PondRiverLevel(1, 1, 5) = 0.0;  // at the sill: no effect
  At(1.0);
  EXPECT_GT(Item(1), 0.0);
}

// The river formulas give the same discharge whatever the datum of the pond.
class RiverDatum : public OutletStep, public ::testing::WithParamInterface<int> {};

// Computes each pair of river and pond level at datum 0 and again 100 higher, and expects equal
// discharges. A formula that used a level where it needs a depth would differ.
TEST_P(RiverDatum, SameDischargeAtAnyDatum) {
  RiverLevelConsidered = 1;
  PondRiverLevelEffect(1, 1) = 1;
  RiverDischargeFormula = static_cast<vb::Integer>(GetParam());
  PondCalcOutletPipeLength(1, 1, 1, 1) = 5;
  PondCalcOutletRoughness(1, 1, 1, 1) = 0.025f;
  PondCalcOutletInflowLoss(1, 1, 1, 1) = 0.5f;
  PondCalcOutletC2(1, 1, 1, 1) = 0.6f;
  RouteStorageSeries(4, 1) = 500;
  PondInflowSeries(1, 1, 5) = 1;
  for (double hr : {0.2, 0.4, 0.7, 1.5}) {
    for (double h : {0.5, 0.8, 1.0, 1.6, 2.5}) {
      // Leaves only pairs with the pond above the river; a river at 1.5, for example, keeps 1.6
      // and 2.5.
      if (h <= hr) continue;
      // The previous pair left the pond shifted by 100, so it is rebuilt and the river settings
      // are entered again.
      Reset(600);
      SetUp();
      RiverLevelConsidered = 1;
      PondRiverLevelEffect(1, 1) = 1;
      RiverDischargeFormula = static_cast<vb::Integer>(GetParam());
      PondCalcOutletPipeLength(1, 1, 1, 1) = 5;
      PondCalcOutletRoughness(1, 1, 1, 1) = 0.025f;
      PondCalcOutletInflowLoss(1, 1, 1, 1) = 0.5f;
      PondCalcOutletC2(1, 1, 1, 1) = 0.6f;
      RouteStorageSeries(4, 1) = 500;
      PondInflowSeries(1, 1, 5) = 1;
      PondRiverLevel(1, 1, 5) = hr;
      At(h);
      const double at0 = Item(1);
      Shift(100);
      PondRiverLevel(1, 1, 5) = hr + 100;
      At(h + 100);
      EXPECT_NEAR(Item(1), at0, 2e-4) << "formula " << GetParam() << " river " << hr << " level " << h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formulas, RiverDatum, ::testing::Values(1, 2, 3, 4));

TEST_F(OutletStep, KumamotoPeakCutShiftsTheInflow) {
  PeakCutMethod = 1;
  PondPeakCutMethod(1, 1) = 1;
  PondAllowableDischarge(1, 1) = 0.4f;
  PondOutletCount(1, 1) = 2;
  Outlet(1, 3, 0, 0, 0, 0.2, 0);
  Outlet(2, 3, 0, 0, 0, 0.2, 0);
  Outlet(3, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
  // Of 0.7 the allowable 0.4 is passed by. With no storage the two outlets can then share only
  // 0.3, whereas the full inflow would have let them discharge 0.4.
  PondInflowSeries(1, 1, 5) = 0.7;  // 0.3 enters
  RouteStorageSeries(4, 1) = 0;
  for (int i = 1; i <= 7; ++i) RouteOutflowItems(i, 5, 1) = 0;
  RouteLevelSeries(5, 1) = 0.5;
  ComputeOutletDischargesPerStep(5);
  EXPECT_NEAR(RouteOutflowItems(4, 5, 1), 0.3, 1e-9);
}

}  // namespace
}  // namespace enginetest
