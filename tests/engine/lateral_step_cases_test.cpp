// Floods through the lateral fixtures at the steps a user picks, each routing step held to the water
// it moves: the pond stays within its table, both balances close at every step, the pond's return
// never takes more than it holds, a step without a solution says so, the pond's peak does not
// depend on the step, and a pond emptied after its flood ends its run.
// TARVO_LATERAL_FIGURES=1 prints each case's figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../model/project_test_support.h"
#include "engine/driver_state.h"
#include "engine/lateral_outlets.h"
#include "engine/lateral_routing_steps.h"
#include "engine/lateral_state.h"
#include "engine/pond_calculation.h"
#include "engine/routing.h"
#include "lateral_run_support.h"
#include "model/pond_arrays.h"
#include "model/settings_record.h"
#include "one_pond_setup.h"

namespace enginetest {
namespace {

using namespace model;
using engine::Controls;

struct StepFlood {
  const char* fixture;
  int pitch;  // T: the arrival time and the entered values' pitch (min)
  bool outlets;
  std::vector<double> inflow;  // at 0, T, 2T, ... (m3/s), 0 after the last
};

struct StepFigures {
  long end = 0;  // steps routed
  double overflow = 0, hmax = 0, vmax = 0, qomax = 0;
  int nonConverged = 0;
};

class LateralStepCases : public model::test::ProjectFileTest {
 protected:
  void SetUp() override {
    ProjectFileTest::SetUp();
    engine::ResetServices();
    Controls() = engine::CalcControls{};
    Controls().message = [this](const std::string& text, engine::MessageButtons) {
      said_ += text + " | ";
      return true;
    };
  }
  void TearDown() override {
    Controls() = engine::CalcControls{};
    ProjectFileTest::TearDown();
  }

  // The fixture as the pond of a network of one, given the flood as entered values, computed at dt
  // as the main window computes it.
  bool Route(const StepFlood& f, float dt) {
    ResetPondGrid();
    DimensionOnePond(1, false);
    CalcContext = 12;
    TimeStepMinutes = 10;
    CutOffMultiple = 2;
    StorageTableOption = tableOption_;  // the settings' exact discharge at every step unless a test asks
    vb::String path = CopyFixture(f.fixture);
    LoadProjectFile(path);
    if (DataErrorState != 0) return false;
    const int s = 1, c = 1;
    PondFileNames(s, c) = path;
    TimeStepMinutes = dt;
    PondArrivalTime(s, c) = static_cast<float>(f.pitch);
    PondStepCount(s, c) = 0;
    PondHasOutlets(s, c) = f.outlets ? 1 : 2;
    PondChannelInflowMethod(s, c) = 2;
    PondRainDurationHours(s, c) = 0;
    PondChannelInflowPitch(s, c) = static_cast<vb::Integer>(f.pitch);
    PondChannelInflowCount(s, c) = static_cast<vb::Integer>(f.inflow.size());
    if (PondEnteredInflowSeries.UBound(3) < static_cast<long>(f.inflow.size()))
      PondEnteredInflowSeries.ReDimPreserve(static_cast<long>(f.inflow.size()));
    for (long i = 1; i <= PondEnteredInflowSeries.UBound(3); ++i)
      PondEnteredInflowSeries(s, c, i) = i <= static_cast<long>(f.inflow.size()) ? f.inflow[i - 1] : 0.0;
    said_.clear();
    DataErrorState = 0;
    engine::RunModelCalculationFromMenu(1);
    return DataErrorState == 0;
  }

  int tableOption_ = 1;

  static StepFigures Read() {
    const int s = 1, c = 1;
    StepFigures g;
    g.end = PondCaseEndStep(s, c, 1) > 0 ? PondCaseEndStep(s, c, 1) : PondStepCount(s, c);
    g.overflow = PondSideWeirMaxOverflow(s, c);
    g.hmax = PondMaxLevel(s, c, 1);
    g.vmax = PondMaxVolume(s, c, 1);
    g.qomax = PondMaxDischarge(s, c, 1);
    g.nonConverged = engine::LateralUnsolvedSteps;
    return g;
  }

  // What every step of the run just computed must hold; the first step that breaks each rule.
  static void CheckSteps(const StepFlood& f, const std::string& at) {
    const int s = 1, c = 1;
    const long end = Read().end;
    const int n = PondOutletCount(s, c);
    const long rows = PondHqvRowCount(s, c);
    const double topLevel = PondRouteLevel(s, c, rows), topVolume = PondRouteVolume(s, c, rows);
    const double rounding = 1 / DischargeRoundScale;
    auto Qi = [&](long t) { return PondChannelInflowSeries(s, c, t); };
    auto Qo = [&](long t) { return PondChannelOutflowSeries(s, c, t); };
    auto q = [&](long t) { return PondOverflowSeries(s, c, t); };
    auto V = [&](long t) { return RouteStorageSeries(t, 1); };
    // the step's flow tolerance, twice for a step without inflow whose trickle below counts as none
    auto slack = [&](long t) { return 2 * engine::LateralFlowTolerance * std::max(Qi(t), 1.0) + rounding; };
    // a run that says a step has no solution has no weir law to hold there (see CheckBalancesAtEveryStep)
    const bool converged = engine::LateralUnsolvedSteps == 0;
    for (long t = 2; t <= end; ++t) {
      const std::string step = at + ", step " + std::to_string(t);
      ASSERT_LE(PondLevelSeries(s, c, t), topLevel + 1e-4) << step << ": the pond stands above its table";
      ASSERT_LE(V(t), topVolume + 0.01) << step << ": the pond holds more than its table";
      if (f.outlets) ASSERT_LE(PondLevelSeries(s, c, t), PondRouteTopLevel(s, c) + 1e-4) << step << ": the pond stands above its top";
      ASSERT_NEAR(PondLevelSeries(s, c, t), LevelOfStorage(V(t)), 2e-3) << step << ": the level is not the table's for the storage " << V(t);
      ASSERT_NEAR(Qi(t), Qo(t) + q(t), slack(t)) << step << ": the river's balance";
      // the step's volumes as the routing takes them: the trapezoid of its ends, its sub-steps' where
      // that would carry the pond past the river or draw more than it holds, or the end's over the
      // whole step where those would too
      const double over = engine::LateralStepOverflowVolume(s, c, t);
      const double out = f.outlets ? engine::LateralStepOutflowVolume(n, t, 1) : 0.0;
      ASSERT_NEAR(V(t) - V(t - 1), over - out, 0.01) << step << ": the pond's balance, to the printed flows";
      // a pond that stood full took no more than the weir would pass into it
      const bool full = engine::LateralSubSteps[static_cast<size_t>(t)].full;
      const bool crossing = engine::LateralSubSteps[static_cast<size_t>(t)].crossing;
      if (converged && full)
        ASSERT_GE(WeirAtStep(t, Qo(t), PondLevelSeries(s, c, t)), q(t) - 0.01 * std::max(Qi(t), 1.0) - rounding)
            << step << ": the full pond takes more than the weir passes";
      if (converged && !full && !crossing)
        ASSERT_NEAR(WeirAtStep(t, Qo(t), PondLevelSeries(s, c, t)), q(t), 0.01 * std::max(Qi(t), 1.0) + rounding)
            << step << ": the weir's overflow at the step's river and pond levels";
      if (converged)
        ASSERT_FALSE(engine::LateralSubStepCount(t) == 0 && CarriedPastRiver(t, slack(t))) << step << ": the pond passed the river's level by its own exchange";
    }
  }

  std::string said_;
};

const StepFlood kIrregular = {"lateral_602_irregular.dat", 20, false,
                          {0, 21, 19.67, 18.33, 17, 15.67, 14.33, 13, 11.67, 10.33, 9, 7.67, 6.33, 5, 3.67, 2.33, 1}};
const StepFlood kQuickFall = {"lateral_602_table.dat", 10, false, {0, 5.8, 11.6, 17.4, 23.2, 29}};
const StepFlood kEmptied = {"lateral_602_table.dat", 20, true, {0, 10, 20, 30}};
// A river that stays high while its pond fills: at a long step the trapezoid of the step's ends
// would lift the pond past the river, which then runs back over the weir.
const StepFlood kSteady = {"lateral_602_irregular.dat", 30, false, {0, 15, 15, 15, 15, 15, 15, 0}};
// A pond with outlets that the flood fills to its top.
const StepFlood kTopped = {"lateral_602_irregular.dat", 30, true, {0, 9.33, 18.67, 28, 24.75, 21.5, 18.25, 15, 11.75, 8.5, 5.25, 2}};
// Ponds with outlets whose level the outlets lower within the step.
const StepFlood kLateRise = {"lateral_602_irregular.dat", 40, true, {0, 0, 0, 0, 2.75, 5.5, 8.25, 11, 13.75, 16.5, 19.25, 22, 11.5, 1}};
const StepFlood kLongRise = {"lateral_602_irregular.dat", 60, true,
                             {0,     0.96,  1.93,  2.89,  3.85,  4.81,  5.78,  6.74,  7.7,   8.67,  9.63,  10.59, 11.56, 12.52, 13.48,
                              14.44, 15.41, 16.37, 17.33, 18.3,  19.26, 20.22, 21.19, 22.15, 23.11, 24.07, 25.04, 26,    13,    0}};
// A flood over the channel's and the pond's tables, and the same halved: at a step of 1 minute most
// of their steps have no solution, as the weir law jumps over its root.
const StepFlood kOvertopping = {"lateral_602_table.dat", 30, true, {0, 6, 18, 35, 52, 61, 58, 47, 34, 22, 12, 5, 0}};
const StepFlood kOvertoppingHalved = {"lateral_602_table.dat", 30, true,
                                      {0, 3, 9, 17.5, 26, 30.5, 29, 23.5, 17, 11, 6, 2.5, 0}};

// Every step within the table at the table's level for its storage, both balances closed, no
// return beyond what the pond holds; in a run whose every step has a solution, the overflow is the
// weir's at the step's recorded levels (for a pond with outlets, those after its outlets) and no
// step's exchange carries the pond past the river; a step the weir law has no solution for says so;
// at a step that the flood's pitch allows, the pond's peak is that of the run at 1 minute.
TEST_F(LateralStepCases, EveryStepHoldsItsWater) {
  struct Case {
    const char* what;
    const StepFlood* flood;
    float dt;
    bool likeOneMinute;  // Vmax and Hmax within 5 % of the run at 1 minute
    int unsolved;        // some step has no solution and is counted: 1, none: 0
  };
  // A step of 10 minutes routes a 20-minute pitch within a few per cent: the steps of 5, 4, 2 and
  // 1 minutes agree within 1 %. The weir's profile follows the flow below the weir without jumps,
  // so that the steps at 20 minutes and the quickly falling flood's peak step have their solution.
  const Case cases[] = {
      {"a pond the river reaches at its peak", &kIrregular, 10, true, 0},
      {"a pond the river reaches at its peak", &kIrregular, 20, false, 0},
      {"a flood that falls within a step", &kQuickFall, 10, false, 0},
      {"a river that stays high at a long step", &kSteady, 30, false, 0},
      {"a pond whose outlets lower it within the step", &kLateRise, 10, false, 0},
      {"a pond whose outlets lower it near its top", &kLongRise, 10, false, 0},
      {"a pond with outlets the flood fills to its top", &kTopped, 10, false, 0},
  };
  const bool print = std::getenv("TARVO_LATERAL_FIGURES") != nullptr;
  for (const Case& k : cases) {
    std::ostringstream o;
    o << k.what << " (" << k.flood->fixture << ", T " << k.flood->pitch << ", dt " << k.dt << ")";
    const std::string at = o.str();
    ASSERT_TRUE(Route(*k.flood, k.dt)) << at << ": " << said_;
    const StepFigures g = Read();
    if (print)
      std::printf("%s: max q %.4f, Hmax %.3f, Vmax %.0f, Qomax %.4f, steps %ld, not converged %d\n", at.c_str(), g.overflow,
                  g.hmax, g.vmax, g.qomax, g.end, g.nonConverged);
    CheckSteps(*k.flood, at);
    EXPECT_EQ(g.nonConverged > 0, k.unsolved == 1) << at << ": " << g.nonConverged << " steps without a solution";
    if (k.likeOneMinute) {
      ASSERT_TRUE(Route(*k.flood, 1)) << at << " at 1 minute: " << said_;
      const StepFigures fine = Read();
      EXPECT_NEAR(g.vmax, fine.vmax, 0.05 * fine.vmax) << at << ": Vmax against the run at 1 minute";
      EXPECT_NEAR(g.hmax, fine.hmax, 0.05 * (fine.hmax - PondRouteLevel(1, 1, 1))) << at << ": Hmax against the run at 1 minute";
    }
  }
}

// A pond with outlets that its return and its outlets drain once the flood has passed ends its
// run when it stands still, not weeks later: its weir's crest and its outlets' sills stand at
// 10.500, so what is left lies below them, the same at either step, and nothing above them is
// left. Its steps hold their water as well.
TEST_F(LateralStepCases, PondDrainedAfterItsFloodEndsItsRun) {
  double left[2] = {};
  int i = 0;
  for (const float dt : {5.0f, 10.0f}) {
    const std::string at = "lateral_602_table.dat, T 20, dt " + std::to_string(dt);
    ASSERT_TRUE(Route(kEmptied, dt)) << at << ": " << said_;
    const StepFigures g = Read();
    EXPECT_EQ(CutOffMark, "E") << at << ": the run ended by its end test";
    EXPECT_GE((g.end - 1) * dt, 80) << at << ": the run's end is after the flood";
    EXPECT_LT(g.end * 10, PondStepCount(1, 1)) << at << ": the run ends at step " << g.end << " of " << PondStepCount(1, 1);
    const double level = PondLevelSeries(1, 1, g.end);
    EXPECT_GE(level, 10.5) << at << ": the pond at the run's end";
    EXPECT_LE(level, 10.501) << at << ": the pond at the run's end";
    left[i++] = RouteStorageSeries(g.end, 1);
    std::printf("%s: ends at %.0f min (step %ld of %ld), level %.4f, holding %.1f m3\n", at.c_str(), (g.end - 1) * dt, g.end,
                static_cast<long>(PondStepCount(1, 1)), level, left[i - 1]);
    CheckSteps(kEmptied, at);
  }
  EXPECT_NEAR(left[0], left[1], 0.01 * left[1]) << "what the pond holds at the run's end, at 5 and 10 minutes";
}

// A pond without outlets that the flood left above the crest gives its water back over the weir
// once the river has emptied, at any step, and ends its run at the crest. Once at 10 and 20
// minutes the river fell to its bed within a step, the step took no return, and the run ended
// with the pond full (11.945 m, 9,449 m3) beside an empty river.
TEST_F(LateralStepCases, APondAboveItsEmptiedRiverReturnsItsWater) {
  const int s = 1, c = 1;
  for (const float dt : {1.0f, 5.0f, 10.0f, 20.0f}) {
    const std::string at = "lateral_602_table.dat, T 10, no outlets, dt " + std::to_string(dt);
    ASSERT_TRUE(Route(kQuickFall, dt)) << at << ": " << said_;
    const StepFigures g = Read();
    CheckSteps(kQuickFall, at);
    long emptied = 0;  // the first step without inflow after the flood
    for (long t = 2; t <= g.end && emptied == 0; ++t)
      if (PondChannelInflowSeries(s, c, t) == 0 && PondChannelInflowSeries(s, c, t - 1) > 0) emptied = t;
    ASSERT_GT(emptied, 0) << at;
    EXPECT_LT(PondOverflowSeries(s, c, emptied), 0) << at << ": the pond returns nothing into the emptied river";
    const double crest = PondSideWeirCrestHeight(s, c), level = PondLevelSeries(s, c, g.end);
    const double left = RouteStorageSeries(g.end, 1) - engine::lateral::VolumeAtLevel(s, c, crest);
    std::printf("%s: Vmax %.0f, at the end (%.0f min) %.4f m, %.0f m3 above the crest\n", at.c_str(), g.vmax,
                (g.end - 1) * dt, level, left);
    EXPECT_GE(level, crest - 1e-3) << at << ": the return took the pond below its crest";
    EXPECT_LE(level, crest + 0.02) << at << ": the pond at the run's end";
    EXPECT_LE(left, 0.01 * g.vmax) << at << ": what the pond holds above its crest at the run's end";
  }
}

// A pond that follows its river's level over a long weir lets its outlets into that river at
// almost no head: their law grows as the root of the levels' difference, and jumps from one level
// of single precision to the next. Every step's outlets let out what their law gives within 10 um
// of the pond's printed level (the digit search once kept a trial's outflow 0.4 mm above a pond
// that stood below its river, 0.016-0.16 m3/s at every such step, and the pond peaked 2 % low).
TEST_F(LateralStepCases, OutletsIntoARiverAtThePondsLevelLetOutWhatTheirLawGives) {
  const int s = 1, c = 1;
  const StepFlood f{"lateral_602_table.dat", 60, true, {0, 0, 7.33, 14.67, 22, 19.25, 16.5, 13.75, 11, 8.25, 5.5, 2.75, 0}};
  for (const float dt : {2.0f, 10.0f}) {
    const std::string at = "lateral_602_table.dat, T 60, outlets, dt " + std::to_string(dt);
    ASSERT_TRUE(Route(f, dt)) << at << ": " << said_;
    const StepFigures g = Read();
    CheckSteps(f, at);
    const int n = PondOutletCount(s, c);
    long near = 0;
    for (long t = 2; t <= g.end; ++t) {
      const Single level = PondLevelSeries(s, c, t);
      const double printed = RouteOutflowItems(n + 2, t, 1);
      std::vector<double> kept;
      for (int j = 1; j <= n + 5; ++j) kept.push_back(RouteOutflowItems(j, t, 1));
      auto law = [&](double z) {
        PondLevelSeries(s, c, t) = static_cast<Single>(z);
        for (int j = 1; j <= n + 5; ++j) RouteOutflowItems(j, t, 1) = 0;
        engine::ComputeLateralPondOutletDischarge(t, 1);
        return RouteOutflowItems(n + 2, t, 1);
      };
      const double low = law(level - 1e-5), high = law(level + 1e-5);
      PondLevelSeries(s, c, t) = level;
      for (int j = 1; j <= n + 5; ++j) RouteOutflowItems(j, t, 1) = kept[static_cast<size_t>(j - 1)];
      if (std::fabs(level - PondRiverLevelSeries(s, c, t)) < 0.001) ++near;
      EXPECT_GE(printed, std::min(low, high) - 1e-4) << at << ", step " << t;
      EXPECT_LE(printed, std::max(low, high) + 1e-4) << at << ", step " << t << ": the pond at " << level
                                                     << ", its river at " << PondRiverLevelSeries(s, c, t);
    }
    std::printf("%s: Vmax %.0f, %ld steps with the pond within 1 mm of its river\n", at.c_str(), g.vmax, near);
    EXPECT_GT(near, 10) << at;
  }
}

// A pond without outlets filled above its crest by a short flood gives its water back to the
// emptied river for hours after the flood: its run goes on past the river's count of steps until
// the pond stands at its crest and nothing moves (it once ended at 35 minutes, 0.24 m above the
// crest and returning 6.4 m3/s), by either routing.
TEST_F(LateralStepCases, APondWithoutOutletsReturnsItsWaterUntilItStandsAtItsCrest) {
  const int s = 1, c = 1;
  const StepFlood f{"lateral_602_irregular.dat", 5, false, {0, 6, 12, 18, 24, 30}};
  for (int option : {1, 2})
    for (const float dt : {1.0f, 5.0f}) {
      const std::string at = "irregular, T 5, no outlets, option " + std::to_string(option) + ", dt " + std::to_string(dt);
      tableOption_ = option;
      ASSERT_TRUE(Route(f, dt)) << at << ": " << said_;
      const StepFigures g = Read();
      CheckSteps(f, at);
      const double crest = PondSideWeirCrestHeight(s, c), level = PondLevelSeries(s, c, g.end);
      if (std::getenv("TARVO_LATERAL_FIGURES"))
        std::printf("%s: Vmax %.0f, Hmax %.3f, the run ends at %.0f min at %.4f m\n", at.c_str(), g.vmax, g.hmax,
                    (g.end - 1) * dt, level);
      EXPECT_GT(g.hmax, crest + 0.2) << at;
      EXPECT_GT(g.end, PondLateralStepCount(s, c)) << at << ": the run ends at the river's count";
      EXPECT_EQ(std::string(engine::CutOffMark), "E") << at << ": the run ran its " << PondStepCount(s, c) << " steps";
      EXPECT_NEAR(level, crest, 1e-3) << at << ": the pond at the run's end";
      EXPECT_EQ(PondOverflowSeries(s, c, g.end), 0) << at;
      EXPECT_EQ(g.nonConverged, 0) << at;
    }
  tableOption_ = 1;
}

// A flood that never reaches the weir's crest leaves nothing to compute once it has passed: with or
// without outlets, by either routing, the run ends one pitch after the flood's last value instead
// of at its step count (once 100,000 steps at 1 minute), with nothing over the weir or in the pond.
TEST_F(LateralStepCases, FloodBelowTheCrestEndsOnePitchAfterIt) {
  for (int option : {1, 2})
    for (bool outlets : {true, false})
      for (float dt : {1.0f, 10.0f}) {
        const StepFlood f{"lateral_602_table.dat", 20, outlets, {0, 3, 0}};
        const std::string at = std::string("T 20, flood 0 3 0, ") + (outlets ? "outlets" : "no outlets") + ", option " +
                               std::to_string(option) + ", dt " + std::to_string(dt);
        tableOption_ = option;
        ASSERT_TRUE(Route(f, dt)) << at << ": " << said_;
        ASSERT_EQ(StorageTableOption, option) << at;
        const StepFigures g = Read();
        EXPECT_EQ(g.overflow, 0) << at;
        EXPECT_EQ(g.vmax, 0) << at;
        // the flood's last value stands at 40 minutes, its pitch after it at 60
        EXPECT_GE((g.end - 1) * dt, 40) << at << ": the run ends at step " << g.end;
        EXPECT_LE((g.end - 1) * dt, 60 + dt) << at << ": the run ends at step " << g.end << " of " << PondStepCount(1, 1);
      }
  tableOption_ = 1;
  // a flood over the crest is not cut short by it: the pond fills and its run goes on past the flood
  ASSERT_TRUE(Route(kEmptied, 10)) << said_;
  const StepFigures g = Read();
  EXPECT_GT(g.vmax, 0);
  EXPECT_GT((g.end - 1) * 10, 80);
}

// A step without a solution costs no more evaluations of the river's profile than one with: the
// search for it is bounded. The pond the flood fills to its table's top drains by its return and its
// outlets once the flood has passed, and its run ends there rather than at the run's step count.
TEST_F(LateralStepCases, StepsWithoutSolutionBoundTheirWork) {
  // The routing's own search halves its bracket of 0 to 10000 m3/s to the tolerance in about 25
  // trials; the sign-change search after it takes at most 64, and the step's levels one more.
  const long bound = 90;
  struct Case {
    const char* what;
    const StepFlood* flood;
  } const cases[] = {
      {"a flood over the tables", &kOvertopping},
      {"the same flood halved", &kOvertoppingHalved},
  };
  for (const Case& k : cases) {
    const std::string at = std::string(k.what) + " (T 30, outlets, dt 1)";
    ASSERT_TRUE(Route(*k.flood, 1)) << at << ": " << said_;
    const StepFigures g = Read();
    if (std::getenv("TARVO_LATERAL_FIGURES") != nullptr)
      std::printf("%s: most trials %ld, max q %.4f, Hmax %.3f, Vmax %.0f, Qomax %.4f, steps %ld, not converged %d\n",
                  at.c_str(), static_cast<long>(engine::LateralMostStepTrials), g.overflow, g.hmax, g.vmax, g.qomax, g.end,
                  g.nonConverged);
    EXPECT_GE(g.end, static_cast<long>(k.flood->inflow.size() - 1) * k.flood->pitch) << at << ": the run covers its flood";
    EXPECT_LT(g.end, PondStepCount(1, 1)) << at << ": the run ends once the flood has passed";
    EXPECT_GT(engine::LateralMostStepTrials, 0) << at << ": the weir's profile was evaluated";
    EXPECT_LE(engine::LateralMostStepTrials, bound) << at << ": evaluations of the profile in one step";
  }
}

// A pond its river fills to its top takes no more: never a level or a storage above its top, by
// either routing and at any step, and the river below never carries more than came down it. Once
// the table routing's pond with outlets stood 267 mm above its top at 10 minutes, and the pond
// without outlets 5 mm by both.
TEST_F(LateralStepCases, APondFullToItsTopTakesNoMore) {
  const StepFlood withOutlets = {"lateral_602_table.dat", 30, true, {0, 20, 40, 61, 40, 20, 0}};
  const StepFlood without = {"lateral_602_table.dat", 30, false, {0, 4, 12, 22, 30, 32, 26, 18, 11, 7, 4, 2, 0}};
  for (const StepFlood* f : {&withOutlets, &without})
    for (int option : {1, 2})
      for (float dt : {5.0f, 10.0f, 20.0f}) {
        const std::string at = std::string(f->outlets ? "outlets" : "no outlets") + ", option " + std::to_string(option) +
                               ", dt " + std::to_string(dt);
        tableOption_ = option;
        ASSERT_TRUE(Route(*f, dt)) << at << ": " << said_;
        const StepFigures g = Read();
        const double top = PondRouteTopLevel(1, 1), full = engine::lateral::TopStorage(1, 1);
        EXPECT_GT(g.vmax, 0.99 * full) << at << ": the flood fills the pond";
        EXPECT_LE(g.hmax, top + 1e-4) << at;
        EXPECT_LE(g.vmax, full + 0.01) << at;
        double qimax = 0;
        for (long t = 1; t <= g.end; ++t) qimax = std::max(qimax, PondChannelInflowSeries(1, 1, t));
        EXPECT_LE(g.qomax, qimax + 2 * engine::LateralFlowTolerance * qimax) << at;
        CheckSteps(*f, at);
      }
  tableOption_ = 1;
}

// A step whose trapezoid would lift the pond past its river is computed in sub-steps, and its
// row says so: the pond's peak at 5 minutes is then that of the run at 1 minute. The row's
// storage was once the end's overflow over the whole step, 27 % short of the peak.
TEST_F(LateralStepCases, AStepThePondWouldPassItsRiverInIsSubdivided) {
  const StepFlood f = {"lateral_602_irregular.dat", 20, false, {0, 0, 17}};
  ASSERT_TRUE(Route(f, 1)) << said_;
  const StepFigures fine = Read();
  ASSERT_TRUE(Route(f, 5)) << said_;
  const StepFigures g = Read();
  CheckSteps(f, "dt 5");
  long divided = 0;
  for (long t = 2; t <= g.end; ++t) divided += engine::LateralSubStepCount(t) > 1;
  EXPECT_GT(divided, 0) << "no step was subdivided";
  EXPECT_EQ(g.nonConverged, 0);
  EXPECT_NEAR(g.vmax, fine.vmax, 0.02 * fine.vmax) << "Vmax at 5 minutes against 1 minute";
}

}  // namespace
}  // namespace enginetest


