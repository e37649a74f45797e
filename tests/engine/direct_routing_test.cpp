#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine_fixture.h"

namespace enginetest {
namespace {

// One rectangular orifice 0.5 x 0.5 m (C1 0.6, C2 1.6) and a spillway at 4 m in a pond of straight
// walls (1000 m2, 0 to 5 m), a constant inflow of 0.6 m3/s for 300 minutes.
class OneOrificePond : public PondFixture {
 protected:
  double base = 0;
  void Build(double datum) {
    base = datum;
    StraightWalls(datum, datum + 5, 0.1, 1000);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, datum, 0.5f, 0.5f, 0.6, 1.6f);
    Outlet(2, 1, datum + 4, 5.0f, 1.0f, 0.6, 1.8f);
    ConstantInflow(0.6, 2, 301);
    RainEndMinutes = 300;
  }
  // The orifice's discharge at a depth by its three regimes.
  static double Orifice(double h) {
    const double B = 0.5, D = 0.5, C1 = 0.6, C2 = 1.6;
    auto weir = [&](double y) { return C2 * B * std::pow(y, 1.5); };
    auto pressure = [&](double y) { return C1 * B * D * std::sqrt(19.6 * (y - D / 2)); };
    if (h > 1.8 * D) return pressure(h);
    if (h > 1.2 * D) return weir(1.2 * D) + (h - 1.2 * D) * (pressure(1.8 * D) - weir(1.2 * D)) / (0.6 * D);
    return weir(h);
  }
};

// A routing after a longer one in the same arrays (a search's trials) leaves nothing of it: its
// case's rows past its end and past its items are cleared, the other cases' rows are untouched.
TEST_F(OneOrificePond, ARoutingClearsWhatALongerOneLeft) {
  Reset(3000);
  Build(0);
  ConstantInflow(0.9, 2, 601);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long longEnd = PondCaseEndStep(1, 1, 1);
  const long items = RouteOutflowItems.UBound(1), steps = RouteOutflowItems.UBound(2);
  ASSERT_GT(items, PondOutletCount(1, 1) + 5);
  for (long t = 1; t <= steps; ++t) {  // a value in every item of every row of case 1, and in case 2
    RouteOutflowItems(items, t, 1) = 9;
    RouteOutflowItems(1, t, 2) = 8;
  }
  ConstantInflow(0.3, 2, 101);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  const long end = PondCaseEndStep(1, 1, 1);
  ASSERT_LT(end + 10, longEnd);
  const int n = PondOutletCount(1, 1);
  for (long t = 1; t <= steps; ++t) {
    for (long i = 1; i <= items; ++i) {
      const double v = RouteOutflowItems(i, t, 1);
      if (t == 1 || t > end || i > n + 5) ASSERT_EQ(v, 0.0) << i << " " << t;
      ASSERT_FALSE(std::signbit(v)) << i << " " << t;
    }
    ASSERT_EQ(RouteOutflowItems(1, t, 2), 8) << t;
  }
  EXPECT_GT(RouteOutflowItems(1, end / 2, 1), 0.0);  // the rows it reached hold its outflow
}

TEST_F(OneOrificePond, LevelPoolContinuityAndTheOrificeLaw) {
  Reset(3000);
  Build(0);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  const long end = PondCaseEndStep(1, 1, 1);
  ASSERT_GT(end, 301);
  ASSERT_LT(end, 3000);
  EXPECT_EQ(PondRoutingEndCode(1, 1), 1);
  // Inflow volume = outflow volume + final storage.
  const Balance b = VolumeBalance();
  EXPECT_NEAR(b.in, 0.6 * 300 * 60, 1e-6);
  // The run ends at a standstill with a film of water the end resets to empty.
  EXPECT_DOUBLE_EQ(b.stored, 0.0);
  EXPECT_NEAR(b.in - b.out - RouteStorageSeries(end - 1, 1), 0.0, 1e-3);
  EXPECT_LT(RouteStorageSeries(end - 1, 1), 2.0);
  for (long t = 2; t < end; ++t) {
    const double h = RouteLevelSeries(t, 1);
    EXPECT_NEAR(h, RouteStorageSeries(t, 1) / 1000, 2e-6) << t;
    EXPECT_NEAR(RouteOutflowItems(1, t, 1), Orifice(h), 5e-4) << t;
    EXPECT_DOUBLE_EQ(RouteOutflowItems(3, t, 1), RouteOutflowItems(1, t, 1) + RouteOutflowItems(2, t, 1));
    EXPECT_DOUBLE_EQ(RouteOutflowItems(6, t, 1), RouteOutflowItems(3, t, 1));
  }
  // The level tends to the depth at which the orifice passes the inflow.
  const double hEq = std::pow(0.6 / (0.6 * 0.5 * 0.5), 2) / 19.6 + 0.25;
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), hEq, 0.003);
  EXPECT_LT(PondMaxLevel(1, 1, 1), hEq);
  EXPECT_NEAR(PondMaxDischarge(1, 1, 1), 0.6, 0.002);
  EXPECT_DOUBLE_EQ(PondMaxVolume(1, 1, 1), [] {
    double m = 0;
    for (long t = 1; t <= 3000; ++t) m = std::max(m, RouteStorageSeries(t, 1));
    return m;
  }());
  EXPECT_DOUBLE_EQ(PondMaxArea(1, 1, 1), 1000.0);
  // Steps after the end are cleared; the end takes the starting level.
  EXPECT_DOUBLE_EQ(RouteLevelSeries(end + 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(RouteLevelSeries(end, 1), 0.0);
  EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), static_cast<float>(end - 1));
  EXPECT_EQ(NoOrificeOutlets, 2);
  EXPECT_EQ(PondOutletMix(1, 1), 3);
  for (long t = 2; t <= end; ++t) EXPECT_DOUBLE_EQ(PondRoutedOutflow(1, 1, 1, t), RouteOutflowItems(3, t, 1));
}

TEST_F(OneOrificePond, ResultsDoNotDependOnTheDatum) {
  Build(0);
  RouteSinglePondDirect(nullptr);
  const long end0 = PondCaseEndStep(1, 1, 1);
  std::vector<double> q0, h0;
  for (long t = 1; t <= end0; ++t) {
    q0.push_back(RouteOutflowItems(3, t, 1));
    h0.push_back(RouteLevelSeries(t, 1));
  }
  const double max0 = PondMaxLevel(1, 1, 1);
  Reset(600);
  Build(100);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_NEAR(PondMaxLevel(1, 1, 1) - 100, max0, 1e-5);
  const long end1 = PondCaseEndStep(1, 1, 1);
  EXPECT_NEAR(static_cast<double>(end1), static_cast<double>(end0), 2.0);
  for (long t = 2; t < std::min(end0, end1) - 5; ++t) {
    EXPECT_NEAR(RouteOutflowItems(3, t, 1), q0[t - 1], 3e-4) << t;
    EXPECT_NEAR(RouteLevelSeries(t, 1) - 100, h0[t - 1], 2e-5) << t;
  }
}

TEST_F(OneOrificePond, FullPondIsHeldAtTheOverflowLevelAndSpills) {
  Build(0);
  ConstantInflow(12.0, 2, 301);  // far beyond what the orifice passes
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_NEAR(PondMaxLevel(1, 1, 1), 5.0 + 1e-7, 1e-9);
  EXPECT_DOUBLE_EQ(PondMaxVolume(1, 1, 1), 5000.0);
  // Held full, the spillway passes what the orifice does not.
  const long t = 250;
  EXPECT_NEAR(RouteLevelSeries(t, 1), 5.0 + 1e-7, 1e-9);
  EXPECT_NEAR(RouteOutflowItems(3, t, 1), 12.0, 2e-4);
}

TEST_F(OneOrificePond, KumamotoPeakCutLetsOnlyTheExcessIn) {
  Build(0);
  PeakCutMethod = 1;
  PondPeakCutMethod(1, 1) = 1;
  PondAllowableDischarge(1, 1) = 0.7f;  // above the whole inflow
  RouteSinglePondDirect(nullptr);
  EXPECT_DOUBLE_EQ(PondMaxVolume(1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(PondMaxLevel(1, 1, 1), 0.0);
  Reset(600);
  Build(0);
  PeakCutMethod = 1;
  PondPeakCutMethod(1, 1) = 1;
  PondAllowableDischarge(1, 1) = 0.5f;
  RouteSinglePondDirect(nullptr);
  // 0.1 m3/s enters and leaves through the orifice.
  EXPECT_NEAR(PondMaxDischarge(1, 1, 1), 0.1, 0.002);
}

TEST_F(OneOrificePond, DesignStormCannotEndBeforeTheRain) {
  Build(0);
  ConstantInflow(0.0, 2, 1);  // no inflow at all
  RainEndMinutes = 120;
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 121);
  EXPECT_EQ(PondRoutingEndCode(1, 1), 1);
  // Recorded rainfall: not before the rain-driven inflow ends.
  Reset(600);
  Build(0);
  ConstantInflow(0.0, 2, 1);
  PondRainWaveform(1, 1) = 5;
  RainRunoffEndStep = 50;
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 50);
}

TEST_F(OneOrificePond, OneStepHydrographRoutesNothing) {
  Build(0);
  SetSteps(1);
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), 0.0f);
}

TEST_F(OneOrificePond, RefusalsStopWithAMessage) {
  Build(0);
  TimeStepMinutes = 0;
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_EQ(messages.size(), 1u);
  Reset(600);
  Build(0);
  PondHqvRowCount(1, 1) = 0;
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(DataErrorState, 2);
  Reset(600);
  Build(0);
  PondOutletCount(1, 1) = 11;
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(DataErrorState, 2);
}

TEST_F(OneOrificePond, ProgressReachesAWholePercentage) {
  Build(0);
  std::vector<int> seen;
  RouteSinglePondDirect([&](int p) { seen.push_back(p); });
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 1);  // step 2 of 600 steps over a third of the bar: 1 %
  for (int p : seen) {
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 100);
  }
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(OneOrificePond, BottomWithoutOutletHoldsTheWaterAndEndsWithCodeTwo) {
  Build(0);
  Outlet(1, 6, 0, 0, 0, 0, 0);  // pond bottom without outlet: a single evaluation per step
  ConstantInflow(0.2, 2, 10);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_EQ(PondRoutingEndCode(1, 1), 2);
  const long end = PondCaseEndStep(1, 1, 1);
  EXPECT_EQ(end, 300);  // stops at step 301, the first after the rain, standing still; one back
  EXPECT_NEAR(RouteStorageSeries(end, 1), 0.2 * 9 * 60, 1e-6);
  EXPECT_NEAR(RouteLevelSeries(end, 1), 0.2 * 9 * 60 / 1000, 1e-6);
}

TEST_F(OneOrificePond, DeadStorageOfABottomOutletIsTakenAtTheNextSlotsSill) {
  // With one outlet of kind 6 the next slot is the spillway at 4 m: 1000 m2 x 4 m below it.
  Build(0);
  Outlet(1, 6, 0, 0, 0, 0, 0);
  ConstantInflow(0.2, 2, 10);
  RouteDeadStorage = 123;  // left by another pond
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_DOUBLE_EQ(RouteDeadStorage, 4000);
}

TEST_F(OneOrificePond, TableAndCutOffMarkOfARunThatNeverDrains) {
  Build(0);
  StorageTableOption = 2;
  ConstantInflow(0.6, 2, 600);
  RainEndMinutes = 1000;
  BuildLevelDischargeStorageTable();
  RoutePondByStorageTable(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 600);
  // The level has settled by then, so no mark: the last step's level did not move.
  const double drop = static_cast<float>(RouteLevelSeries(599, 1) - RouteLevelSeries(600, 1));
  EXPECT_EQ(PondCaseCutOffMark(1, 1, 1), drop == 0 ? "" : "*");
  EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), 600.0f);
}

TEST_F(OneOrificePond, ThreeDecimalDischargesSkipTheCorrections) {
  Build(0);
  StorageTableOption = 2;
  DischargeAccuracy = 2;
  DischargeRoundScale = 1000;
  ConstantInflow(12.0, 2, 301);  // fills the pond
  BuildLevelDischargeStorageTable();
  RoutePondByStorageTable(nullptr);
  // No clamp at the overflow level: the storage beyond the table gives the overflow level itself.
  EXPECT_DOUBLE_EQ(PondMaxLevel(1, 1, 1), 5.0);
  DischargeAccuracy = 1;
  DischargeRoundScale = 10000;
  BuildLevelDischargeStorageTable();
  RoutePondByStorageTable(nullptr);
  EXPECT_DOUBLE_EQ(PondMaxLevel(1, 1, 1), 5.0 + 0.0001);
}

TEST_F(OneOrificePond, DispatcherScalesTwoTankGraphsBySlotOne) {
  Build(0);
  PondTankKind(1, 1) = 2;
  PondMaxDischarge(1, 1, 1) = 1.25;
  PondMaxDischarge(1, 1, 2) = 9.0;
  StorageTableOption = 2;  // table routing, which passes a pond without cases through
  PondCaseCount(1, 1) = 0;
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_DOUBLE_EQ(PondMaxDischarge(1, 1, 1), 0.6);
  EXPECT_DOUBLE_EQ(GraphMaxFlow, 0.6);  // slot 1, not the larger slot 2
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A river standing 0.3 m over the outlet's sill slows the pond's discharge, the same at any datum.
class RiverPond : public OneOrificePond {
 protected:
  void Against(double datum, int method) {
    Reset(900);
    Build(datum);
    RiverLevelConsidered = 1;
    PondRiverLevelEffect(1, 1) = 1;
    PondRiverLevelSource(1, 1) = 2;
    RiverDischargeFormula = 2;
    for (long t = 1; t <= 900; ++t) PondRiverLevel(1, 1, t) = datum + 0.3;
    StorageTableOption = static_cast<vb::Integer>(method);
    if (method == 2) {
      BuildLevelDischargeStorageTable();
      RoutePondByStorageTable(nullptr);
    } else {
      RouteSinglePondDirect(nullptr);
    }
  }
};

// The data's river switched off leaves the pond's own river setting in place; it counts for
// nothing then: a trickle that goes on after the flood ends the routing as for a pond without one.
TEST_F(RiverPond, APondsRiverCountsForNothingWhileTheDataIgnoreTheRiver) {
  for (int method : {1, 2}) {
    long end[2] = {};
    for (int effect : {2, 1}) {
      Against(0, method);
      RiverLevelConsidered = 2;
      PondRiverLevelEffect(1, 1) = static_cast<vb::Integer>(effect);
      for (long t = 302; t <= 900; ++t) PondInflowSeries(1, 1, t) = 0.000001;
      if (method == 2) {
        BuildLevelDischargeStorageTable();
        RoutePondByStorageTable(nullptr);
      } else {
        RouteSinglePondDirect(nullptr);
      }
      ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
      end[effect - 1] = PondCaseEndStep(1, 1, 1);
    }
    EXPECT_EQ(end[0], end[1]) << "method " << method;
  }
}

TEST_F(RiverPond, DirectAndTableRouteAgainstTheRiverAtAnyDatum) {
  for (int method : {1, 2}) {
    Against(0, method);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    const double max0 = PondMaxLevel(1, 1, 1), q0 = PondMaxDischarge(1, 1, 1);
    EXPECT_GT(max0, 1.1);  // without the river the level settles at 1.066 m
    const long end0 = PondCaseEndStep(1, 1, 1);
    EXPECT_GT(max0, 0.3);
    EXPECT_GT(q0, 0.0);
    Against(100, method);
    ASSERT_EQ(DataErrorState, 0);
    EXPECT_NEAR(PondMaxLevel(1, 1, 1) - 100, max0, 2e-4) << method;
    EXPECT_NEAR(PondMaxDischarge(1, 1, 1), q0, 3e-4) << method;
    EXPECT_NEAR(static_cast<double>(PondCaseEndStep(1, 1, 1)), static_cast<double>(end0), 2.0) << method;
  }
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// The level search takes shortcuts where the discharges rise with the level (trial levels kept,
// the first trial that falls found from where the last steps point). A side slope below 0, which
// a rectangular orifice never reads, turns them off: every result must stay the same to the bit.
class SearchShortcuts : public OneOrificePond {
 protected:
  std::vector<double> Route(int variant, float orificeSlope) {
    Reset(600);
    Build(variant == 3 ? 12.345 : 0);
    if (variant == 1) {  // a flood wave rising and falling, the pond filling above the spillway
      for (long t = 1; t <= 600; ++t)
        PondInflowSeries(1, 1, t) = std::floor(2.5 * std::exp(-std::pow((t - 150) / 60.0, 2)) * 1e4 + 0.5) / 1e4;
      PondMaxInflow(1, 1) = 2.5;
    }
    if (variant == 2) {  // a trapezoidal weir over a second orifice, Kumamoto storage
      PondOutletCount(1, 1) = 2;
      Outlet(2, 1, base + 1.5, 0.4f, 0.3f, 0.6, 1.6f);
      Outlet(3, 7, base + 3.5, 2.0f, 0.5f, 0.6, 1.8f);
      PondCalcOutletSlope(1, 1, 3, 1) = 0.5f;
      PeakCutMethod = 1;
      PondPeakCutMethod(1, 1) = 1;
      StorageMethod = 2;
    }
    PondCalcOutletSlope(1, 1, 1, 1) = orificeSlope;
    RouteSinglePondDirect(nullptr);
    EXPECT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    const int n = PondOutletCount(1, 1);
    std::vector<double> r;
    for (long t = 1; t <= 600; ++t) {
      for (double v : {RouteLevelSeries(t, 1), RouteAreaSeries(t, 1), RouteStorageSeries(t, 1)}) r.push_back(v);
      for (int i = 1; i <= n + 5; ++i) r.push_back(RouteOutflowItems(i, t, 1));
    }
    for (double v : {PondMaxLevel(1, 1, 1), PondMaxVolume(1, 1, 1), PondMaxDischarge(1, 1, 1),
                     double(PondCaseEndStep(1, 1, 1)), double(PondRoutingEndCode(1, 1))})
      r.push_back(v);
    return r;
  }
};

TEST_F(SearchShortcuts, ChangeNoResult) {
  for (int variant : {0, 1, 2, 3}) {
    SCOPED_TRACE(variant);
    const std::vector<double> fast = Route(variant, 0), full = Route(variant, -1);
    ASSERT_EQ(fast.size(), full.size());
    for (size_t i = 0; i < fast.size(); ++i)
      ASSERT_EQ(std::memcmp(&fast[i], &full[i], sizeof(double)), 0) << i << ": " << fast[i] << " " << full[i];
  }
}

}  // namespace
}  // namespace enginetest
