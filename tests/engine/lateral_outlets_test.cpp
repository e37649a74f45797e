#include "engine/lateral_outlets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_fixture.h"

namespace enginetest {
namespace {

class LateralOutlets : public LateralFixture {
 protected:
  void SetUp() override {
    LateralFixture::SetUp();
    EnsureLateralSeries(3, 2);
    PondOutletCount(1, 1) = 1;
    PondCaseCount(1, 1) = 1;
    PondRouteTopLevel(1, 1) = 20;
    PondTableTopFlag(1, 1) = 0;
    RiverDischargeFormula = 0;
    PondDischargeToChannel(1, 1) = 1;
    Outlet(1, 1, 10.0, 1.0f, 0.5f, 0.6, 1.8f);
    Outlet(2, 8, 15.0, 5.0f, 1.0f, 0.6, 1.8f);
    RouteStorageSeries(1, 1) = 100;
    PondOverflowSeries(1, 1, 2) = 5;
  }
  static void Outlet(int j, int type, double sill, float B, float D, double c1, float c2) {
    PondCalcOutletType(1, 1, j, 1) = static_cast<Integer>(type);
    PondSectionSillHeight(1, 1, j, 1) = sill;
    PondCalcSillHeight(1, 1, j) = sill;
    PondCalcOutletWidth(1, 1, j, 1) = B;
    PondCalcOutletHeight(1, 1, j, 1) = D;
    PondCalcFacilityCoef(1, 1, j, 1) = c1;
    PondCalcOutletC2(1, 1, j, 1) = c2;
  }
  double At(float pond, float river, int j = 1) {
    PondLevelSeries(1, 1, 2) = pond;
    PondRiverLevelSeries(1, 1, 2) = river;
    for (int i = 1; i <= 16; ++i) RouteOutflowItems(i, 2, 1) = 0;
    ComputeLateralPondOutletDischarge(2, 1);
    return RouteOutflowItems(j, 2, 1);
  }
  double Free(int regime, double x) {
    return EvaluateAt(LoadOutletRecord(1, 1), LoadOutletPondRecord(1), PondCalcOutletType(1, 1, 1, 1), regime, x);
  }
};

TEST_F(LateralOutlets, OrificeRegimesAndTheSill) {
  EXPECT_DOUBLE_EQ(At(10.0f, 0), 0);  // at the sill: skipped
  EXPECT_DOUBLE_EQ(RouteOutflowItems(3, 2, 1), 0);
  // Exactly at 1.2 D the free-surface discharge; at 1.8 D the line reaches the pressure discharge.
  const double q12 = At(10.6f, 0);
  EXPECT_NEAR(q12, std::floor(Free(1, 0.6) * 10000 + 0.5) / 10000, 2e-4);
  const double q18 = At(10.9f, 0);
  EXPECT_NEAR(q18, std::floor(Free(2, 0.9) * 10000 + 0.5) / 10000, 2e-4);
  // Totals: item n + 2 the sum, n + 5 the discharge part.
  EXPECT_DOUBLE_EQ(RouteOutflowItems(3, 2, 1), q18);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(6, 2, 1), q18);
  // Above the full level the orifice sees the full-level head only.
  PondRouteTopLevel(1, 1) = 11;
  EXPECT_DOUBLE_EQ(At(12.0f, 0), At(11.5f, 0));
}

TEST_F(LateralOutlets, RiverBackwater) {
  RiverDischargeFormula = 0;
  const double free = At(11.0f, 0);
  EXPECT_DOUBLE_EQ(At(11.0f, 10.5f), free);  // no formula: the free discharge while above the river
  EXPECT_DOUBLE_EQ(At(11.0f, 11.0f), 0);     // river as high as the pond: nothing
  RiverDischargeFormula = 2;
  // The river above the opening's top: the submerged orifice on the level difference.
  EXPECT_NEAR(At(11.0f, 10.8f), std::floor(0.6 * 1 * 0.5 * std::sqrt(19.6 * 0.2) * 10000 + 0.5) / 10000, 1e-4);
  RiverDischargeFormula = 3;
  EXPECT_NEAR(At(11.0f, 10.8f), 0.6 * 1 * 0.5 * std::sqrt(19.6 * 0.2), 1e-4);
  RiverDischargeFormula = 1;
  // Both sides above the opening: B D sqrt(2g dh / K), K = 1 + loss + friction (here 1).
  EXPECT_NEAR(At(11.0f, 10.8f), 1 * 0.5 * std::sqrt(2 * 9.8 * 0.2), 1e-4);
  // A river below the sill leaves the free discharge.
  EXPECT_DOUBLE_EQ(At(11.0f, 9.5f), free);
}

TEST_F(LateralOutlets, RiverRulesOfOneFacility) {
  OutletRecord f;
  f.type = 8;
  f.sill = 10;
  f.width = 1;
  f.height = 0.5f;
  f.c1 = 0.6;
  GuidelineInfiltration = 1;
  EXPECT_DOUBLE_EQ(ApplyRiverBackwater(0.7, f, 10.5f, 10.6f, 10), 0.7);  // a weir without the guideline
  GuidelineInfiltration = 2;
  EXPECT_DOUBLE_EQ(ApplyRiverBackwater(0.7, f, 10.5f, 10.6f, 10), 0);
  // Sluice formula with the river exactly at the top of the opening: the free discharge stands.
  RiverDischargeFormula = 1;
  f.type = 1;
  EXPECT_DOUBLE_EQ(ApplyRiverBackwater(0.7, f, 11.0f, 10.5f, 10), 0.7);
  // Mie-marked coefficients are replaced by the Mie coefficient of the head.
  MieFlowFormula = 1;
  f.c1 = 9.0;
  RiverDischargeFormula = 3;
  const double q = ApplyRiverBackwater(0, f, 11.0f, 10.8f, 10);
  EXPECT_NEAR(q, MieCoefficient(11.0, 10, 0.5f, 9.0) * 0.5 * std::sqrt(19.6 * 0.2), 1e-4);
}

TEST_F(LateralOutlets, SpillwayPumpAndEmptyPond) {
  // A rectangular spillway at the lowest sill flows without practical limit.
  PondTableTopFlag(1, 1) = 1;
  Outlet(2, 1, 10.0, 5.0f, 1.0f, 0.6, 1.8f);
  At(10.2f, 0, 2);
  EXPECT_GT(RouteOutflowItems(2, 2, 1), 1000);
  // At the full level the spillway takes the storage balance, never below 0.
  PondTableTopFlag(1, 1) = 0;
  Outlet(2, 1, 10.5, 5.0f, 1.0f, 0.6, 1.8f);
  PondRouteTopLevel(1, 1) = 10.5;
  PondTopLevelRow(1, 1) = 1;
  PondRouteVolume(1, 1, 1) = 1e6;
  EXPECT_DOUBLE_EQ(At(10.6f, 0, 2), 0);
  // A pump runs below its upper level D and stops at it.
  PondRouteTopLevel(1, 1) = 20;
  Outlet(1, 4, 10.0, 0, 11.0f, 0.3, 0);
  Outlet(2, 1, 15.0, 5.0f, 1.0f, 0.6, 1.8f);
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0.3);
  EXPECT_DOUBLE_EQ(At(11.0f, 0), 0);
  // An empty pond gives out no more than flows in over the weir.
  RouteStorageSeries(1, 1) = 0;
  PondOverflowSeries(1, 1, 2) = 0.1;
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0.1);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(3, 2, 1), 0.1);
}

TEST_F(LateralOutlets, GuidelineFacilitiesAndTheFujiOrifice) {
  // With the guideline a constant infiltration gives its rate and counts as infiltration.
  GuidelineInfiltration = 2;
  Outlet(1, 3, 10.0, 0, 0, 0.05, 0);
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0.05);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(5, 2, 1), 0.05);  // item n + 4
  EXPECT_DOUBLE_EQ(RouteOutflowItems(6, 2, 1), 0);     // item n + 5
  // A pond bottom without outlet gives nothing there; a type beyond 12 neither.
  Outlet(1, 6, 10.0, 0, 0, 0.05, 0);
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0);
  Outlet(1, 13, 10.0, 1, 1, 0.6, 1.8f);
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0);
  // Without the guideline types 8 to 12 give nothing, a constant rate C1 + C2 min(H, D - S1).
  GuidelineInfiltration = 1;
  Outlet(1, 9, 10.0, 1, 1, 0.6, 1.8f);
  EXPECT_DOUBLE_EQ(At(10.5f, 0), 0);
  Outlet(1, 3, 10.0, 0, 10.2f, 0.05, 0.1f);
  EXPECT_NEAR(At(10.5f, 0), 0.05 + 0.1 * 0.2, 1e-4);
  // The Fuji orifice stores the discharge of its second opening height.
  FujiOutletCriterion = 1;
  Outlet(1, 0, 10.0, 1.0f, 0.5f, 0.6, 1.8f);
  PondCalcOutletSlope(1, 1, 1, 1) = 0.2f;
  const double q = At(11.0f, 0);
  const OutletRecord rec = LoadOutletRecord(1, 1);
  EXPECT_NEAR(q, EvaluateAt(rec, LoadOutletPondRecord(1), 0, 2, 1.0), 2e-4);
}

TEST_F(LateralOutlets, TableVariantReadsTheOutletTables) {
  PondStorageTableRows(1, 1) = 3;
  RouteTableLevelSeries.ReDim(5, 3);
  RouteTableValues.ReDim(5, 2, 14, 3);
  const double levels[] = {10, 11, 12}, flows[] = {0, 1.0, 3.0};
  for (int r = 1; r <= 3; ++r) {
    RouteTableLevelSeries(1, r) = levels[r - 1];
    RouteTableValues(1, 1, 1, r) = flows[r - 1];
  }
  PondLevelSeries(1, 1, 2) = 11.5f;
  PondRiverLevelSeries(1, 1, 2) = 0;
  PondOverflowSeries(1, 1, 1) = 5;
  RouteOutflowSeries(1, 1) = 0.5;
  for (int i = 1; i <= 16; ++i) RouteOutflowItems(i, 2, 1) = 0;
  EvaluateLateralTableOutflow(2, 1);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 2, 1), 2.0);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(3, 2, 1), 2.0);
  // Storage by continuity over the step.
  EXPECT_NEAR(RouteStorageSeries(2, 1), 100 + (5 + 5 - 0.5 - 2.0) * 30, 1e-9);
  // Below the river: the river formula, and nothing without one.
  PondRiverLevelSeries(1, 1, 2) = 11.6f;
  for (int i = 1; i <= 16; ++i) RouteOutflowItems(i, 2, 1) = 0;
  EvaluateLateralTableOutflow(2, 1);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 2, 1), 0);
}

TEST_F(LateralOutlets, OutflowDistributionKeepsTheTotal) {
  PondOutletCount(1, 1) = 2;
  PondCaseEndStep(1, 1, 1) = 1;
  RouteOutflowItems(1, 1, 1) = 0.3;
  RouteOutflowItems(2, 1, 1) = 0.5;
  RouteOutflowItems(4, 1, 1) = 0.6;  // total n + 2
  DistributeLateralOutflow(1);
  EXPECT_DOUBLE_EQ(RouteOutflowItems(1, 1, 1), 0.3);
  EXPECT_NEAR(RouteOutflowItems(2, 1, 1), 0.3, 1e-12);
  EXPECT_NEAR(RouteOutflowItems(3, 1, 1), 0, 1e-12);
}

}  // namespace
}  // namespace enginetest
