// Properties of a whole routing run over generated ponds: the run covers its flood, its peak is the
// largest inflow it routes, its balances close at every step and two steps that hold the inflow's
// pitch give the same flood. Ponds are read from a fixture of each mode and given generated floods.
// The lateral ponds run at three seeds, a shard of cases to a test; TARVO_PROPERTY_SEED and
// TARVO_PROPERTY_CASES give the TARVO1 ponds' seed and case count and another seed's lateral cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/lateral_state.h"
#include "engine/pond_calculation.h"
#include "engine/routing.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/settings_record.h"
#include "lateral_run_support.h"
#include "one_pond_setup.h"

namespace enginetest {
namespace {

using namespace model;
using engine::Controls;

class RunLengthProperty : public LateralRunFixture {
 protected:
  // Routes the case at its two steps and compares them: both steps hold the entered values'
  // times, so the same peak inflow, and the same flood in the pond within what the coarser step
  // may misplace (PeaksWithin). The catchment's rain is the fixtures' modified RRL runoff, whose
  // peak two steps share within the error of cutting its bands at the step.
  void RouteAtTwoSteps(const LateralCase& lc, const std::string& what) {
    Figures f[2];
    std::vector<double> q[2];
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(ReadLateral(lc, lc.dt[i])) << what;
      f[i] = RunAndCheck(lc, lc.dt[i]);
      for (long t = 1; t <= f[i].end; ++t) q[i].push_back(PondOverflowSeries(1, 1, t));
    }
    if (lc.rain) {
      EXPECT_NEAR(f[0].qimax, f[1].qimax, RrlPeakTolerance(std::max(lc.dt[0], lc.dt[1])) * std::max(f[0].qimax, f[1].qimax)) << what;
      return;
    }
    EXPECT_NEAR(f[0].qimax, f[1].qimax, 1e-4) << what;
    const int fine = lc.dt[0] <= lc.dt[1] ? 0 : 1, coarse = 1 - fine;
    // the finer run's overflow change within one coarse step
    double change = 0;
    const size_t w = static_cast<size_t>(std::lround(lc.dt[coarse] / lc.dt[fine]));
    for (size_t i = 0; i < q[fine].size(); ++i)
      for (size_t j = i; j < q[fine].size() && j <= i + w; ++j) change = std::max(change, std::fabs(q[fine][j] - q[fine][i]));
    const double qmax = std::max(f[0].overflow, f[1].overflow);
    const PeakTolerance tol = PeaksWithin(lc.dt[coarse], std::max(f[0].vmax, f[1].vmax), qmax, change,
                                          DepthPerVolumeAt(std::max(f[0].hmax, f[1].hmax)));
    EXPECT_NEAR(f[0].hmax, f[1].hmax, tol.level) << what << ": Hmax";
    EXPECT_NEAR(f[0].vmax, f[1].vmax, tol.volume) << what << ": Vmax";
    EXPECT_NEAR(f[0].overflow, f[1].overflow, tol.overflow) << what << ": the largest overflow";
  }
};

// A shard of one seed's generated lateral ponds: each case drawn from the seed and its number.
struct Shard {
  unsigned long seed;
  unsigned long first, count;
};
void PrintTo(const Shard& shard, std::ostream* os) {
  *os << "seed " << shard.seed << ", cases " << shard.first << " to " << shard.first + shard.count - 1;
}
constexpr unsigned long kSeeds[] = {20261229, 7, 4242};
constexpr unsigned long kCasesPerSeed = 60, kCasesPerShard = 15;

std::vector<Shard> Shards() {
  std::vector<Shard> all;
  for (unsigned long seed : kSeeds)
    for (unsigned long first = 0; first < kCasesPerSeed; first += kCasesPerShard) all.push_back({seed, first, kCasesPerShard});
  return all;
}

LateralCase CaseOf(unsigned long seed, unsigned long k) {
  std::seed_seq seq{static_cast<unsigned>(seed), static_cast<unsigned>(k)};
  std::mt19937 rng(seq);
  return GenerateLateralCase(rng);
}

class LateralRunProperty : public RunLengthProperty, public ::testing::WithParamInterface<Shard> {};

// Generated lateral ponds, each routed at two steps that hold its inflow's pitch.
TEST_P(LateralRunProperty, RunsCoverTheirFloodCloseTheirBalancesAndAgreeAtTwoSteps) {
  const Shard& shard = GetParam();
  for (unsigned long k = shard.first; k < shard.first + shard.count; ++k) {
    const LateralCase lc = CaseOf(shard.seed, k);
    RouteAtTwoSteps(lc, "seed " + std::to_string(shard.seed) + ", case " + std::to_string(k) + ": " + lc.Describe());
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, LateralRunProperty, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& info) {
                           return "seed" + std::to_string(info.param.seed) + "_cases" + std::to_string(info.param.first) +
                                  "to" + std::to_string(info.param.first + info.param.count - 1);
                         });

// Generated lateral ponds, each routed at two steps that hold its inflow's pitch.
TEST_F(RunLengthProperty, LateralRunsCoverTheirFloodAndAgreeAtTwoSteps) {
  // A pond whose outlets drain it at the coarse step while the flood's recession still runs on
  // below the crest.
  LateralCase drained;
  drained.fixture = "lateral_602_irregular.dat";
  drained.inflow = {0, 2.2, 4.4, 6.6, 8.8, 11, 9.9, 8.8, 7.7, 6.6, 5.5, 4.4, 3.3, 2.2, 1.1, 0};
  drained.dt[0] = 30;
  drained.dt[1] = 6;
  RouteAtTwoSteps(drained, "the drained pond: " + drained.Describe());
  // another seed's cases when asked for
  const unsigned long seed = EnvOr("TARVO_PROPERTY_SEED", 0);
  if (seed == 0) return;
  const unsigned long cases = EnvOr("TARVO_PROPERTY_CASES", 8);
  for (unsigned long k = 0; k < cases; ++k) {
    const LateralCase lc = CaseOf(seed, k);
    RouteAtTwoSteps(lc, "seed " + std::to_string(seed) + ", case " + std::to_string(k) + ": " + lc.Describe());
  }
}

// The fixtures' modified RRL runoff at every step: a discharge whose volume, once the run has
// ended, is the effective rain over the catchment computed here by hand, and whose peak is the same
// at any step within the error of cutting the time–area curve and the storage at the step.
TEST_F(RunLengthProperty, RrlDischargeKeepsItsVolumeAndPeakAtEveryStep) {
  struct Case {
    const char* fixture;
    vb::Integer mode;
    std::vector<float> steps;
  };
  for (const Case& k : {Case{"pond_602.dat", 2, {1, 2, 5, 6, 10, 15}}, Case{"lateral_602_table.dat", 1, {1, 2, 5, 10}}}) {
    double fine = 0;
    for (float dt : k.steps) {
      const std::string what = std::string(k.fixture) + ", dt " + std::to_string(dt);
      ASSERT_TRUE(ReadPond(k.fixture, k.mode, dt, 30)) << what;
      const int s = 1, c = 1;
      if (k.mode == 1) PondChannelInflowMethod(s, c) = 1;
      GiveRrlCatchment();
      said_.clear();
      engine::RunModelCalculationFromMenu(1);
      ASSERT_EQ(DataErrorState, 0) << what << ": " << said_;
      const auto& inflow = k.mode == 1 ? PondChannelInflowSeries : PondInflowSeries;
      const long end = k.mode == 1 ? PondCaseEndStep(s, c, 1) : PondStepCount(s, c);
      double volume = 0, most = 0;
      for (long t = 2; t <= end; ++t) volume += (inflow(s, c, t) + inflow(s, c, t - 1)) * dt * 60 / 2;
      for (long t = 1; t <= end; ++t) most = std::max(most, inflow(s, c, t));
      const double dr = PondRainStepMinutes(s, c);
      double rain = 0, imax = 0;
      for (long i = 1; i <= RainStepCount + 1; ++i) {
        rain += PondIntensitySeries(s, c, i) * dr / 60;
        imax = std::max(imax, PondIntensitySeries(s, c, i));
      }
      const double effective = RrlEffectiveVolume(s, c);
      ASSERT_GT(effective, 0) << what;
      EXPECT_LT(effective, rain * 3.75 * 10) << what;
      EXPECT_NEAR(volume, effective, 1e-4 * effective) << what;
      EXPECT_NEAR(PondMaxInflow(s, c), most, 1e-4) << what;
      // no catchment sends more than the heaviest rain over all of it
      EXPECT_LT(most, imax * 3.75 / 360) << what;
      if (dt == k.steps.front()) fine = most;
      else EXPECT_NEAR(most, fine, RrlPeakTolerance(dt) * fine) << what << ": the peak against " << fine << " at 1 minute";
      // a river that never reaches the weir's crest ends its run once its runoff has (once after
      // 100,000 steps at 1 minute, with nothing over the weir)
      if (k.mode == 1 && PondSideWeirMaxOverflow(s, c) == 0) {
        EXPECT_EQ(inflow(s, c, end), 0) << what << ": the run ends at step " << end;
        EXPECT_GT(inflow(s, c, end - 1), 0) << what << ": the run ends at step " << end;
        std::printf("%s: ends at step %ld of %ld\n", what.c_str(), end, static_cast<long>(PondStepCount(s, c)));
      }
      std::printf("%s: Qimax %.4f, inflow volume %.0f m3 (rain %.1f mm, %.0f m3 effective), over the weir %.4f, Hmax %.4f, Vmax %.0f, Qomax %.4f\n",
                  what.c_str(), PondMaxInflow(s, c), volume, rain, effective,
                  k.mode == 1 ? PondSideWeirMaxOverflow(s, c) : 0.0, PondMaxLevel(s, c, 1), PondMaxVolume(s, c, 1),
                  PondMaxDischarge(s, c, 1));
    }
  }
}

// A pond whose outlets take its whole inflow is empty once the rain has ended, while the modified
// RRL runoff's recession (the bands' lag and the storage correction) still arrives: the run goes on
// until that inflow has passed, so that it routes the whole effective rain. The rational formula's
// runoff, which arrives over the arrival time after the rain, is held to the same.
TEST_F(RunLengthProperty, DrainedPondRoutesTheInflowThatArrivesAfterTheRain) {
  struct Case {
    const char* fixture;
    float dt;
    bool rrl;
    float shrink;  // the catchment area times this: a runoff the outlets pass without storing it
  } cases[] = {
      {"pond_602.dat", 1, true, 1}, {"pond_602.dat", 2, true, 1},   {"pond_602.dat", 5, true, 1},
      {"pond_602.dat", 10, true, 1}, {"pond_602.dat", 15, true, 1}, {"body_300.dat", 1, false, 1},
      {"body_300.dat", 5, false, 1}, {"body_300.dat", 10, false, 1}, {"body_300.dat", 1, false, 0.01f},
      {"body_300.dat", 5, false, 0.01f}, {"body_300.dat", 10, false, 0.01f},
  };
  for (const Case& k : cases) {
    const std::string what = std::string(k.fixture) + ", dt " + std::to_string(k.dt) + ", catchment " + std::to_string(k.shrink) + "x";
    ASSERT_TRUE(ReadPond(k.fixture, 2, k.dt, 30)) << what;
    const int s = 1, c = 1;
    if (k.rrl) GiveRrlCatchment();
    // a storm of an hour, whose runoff goes on for the arrival time after it
    PondRainDurationHours(s, c) = 1;
    PondDurationChoice(s, c) = 2;
    PondCatchmentArea(s, c) *= k.shrink;
    said_.clear();
    engine::RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << what << ": " << said_;
    const long end = PondCaseEndStep(s, c, 1);
    const long last = engine::LastStepWithInflow(s, c, PondStepCount(s, c));
    ASSERT_GT(last, 0) << what;
    EXPECT_GT(end, last) << what << ": the run ends at step " << end << ", the inflow at " << last;
    double routed = 0, whole = 0;
    const double h = k.dt * 60 / 2.0;
    for (long t = 2; t <= PondStepCount(s, c); ++t) {
      const double v = (PondInflowSeries(s, c, t) + PondInflowSeries(s, c, t - 1)) * h;
      whole += v;
      if (t <= end) routed += v;
    }
    EXPECT_NEAR(routed, whole, 1e-9 * whole) << what;
    if (k.rrl) EXPECT_NEAR(routed, RrlEffectiveVolume(s, c), 1e-4 * routed) << what;
    std::printf("%s: the run ends at step %ld, the inflow at %ld; routed %.1f of %.1f m3, Hmax %.4f, Qomax %.4f\n",
                what.c_str(), end, last, routed, whole, PondMaxLevel(s, c, 1), PondMaxDischarge(s, c, 1));
  }
}

// A lateral pond's river under the modified RRL method, with a storage of a long recession: the
// pond fills over its weir, its outlets (if it has any) drain it after the rain, and the runoff
// still arrives below the crest for hours, beyond the count of steps the pond's file gives. Both
// routings go on until that inflow has passed, so that the river takes the whole effective rain (to
// the series' rounding of 0.0001 m³/s, which the long tail adds up).
// The two routings of one pond also end alike: once the pond stands still nothing changes any
// more, and neither goes on for days of steps after it.
TEST_F(RunLengthProperty, LateralRunRoutesTheRrlRecession) {
  const vb::Integer kept = StorageTableOption;
  for (const vb::Integer outlets : {1, 2})
  for (const float dt : {5.0f, 10.0f}) {
    long ends[3] = {};
    for (const vb::Integer routing : {1, 2}) {
      const std::string what = "dt " + std::to_string(dt) + (routing == 1 ? ", direct" : ", table") +
                               (outlets == 1 ? ", outlets" : ", no outlets");
      ASSERT_TRUE(ReadPond("lateral_602_table.dat", 1, dt, 30)) << what;
      StorageTableOption = routing;
      const int s = 1, c = 1;
      GiveRrlCatchment(60);
      PondChannelInflowMethod(s, c) = 1;
      PondHasOutlets(s, c) = outlets;
      PondRainDurationHours(s, c) = 1;
      PondDurationChoice(s, c) = 2;
      PondRrlStorageK(s, c) = 6;
      PondRrlFullPipeStorage(s, c) = 60;
      said_.clear();
      engine::RunModelCalculationFromMenu(1);
      ASSERT_EQ(DataErrorState, 0) << what << ": " << said_;
      const long end = PondCaseEndStep(s, c, 1);
      const long last = engine::LastStepWithInflow(s, c, PondStepCount(s, c));
      ASSERT_GT(PondMaxVolume(s, c, 1), 0) << what << ": the pond fills";
      // the recession outlasts the rain and the arrival time by far
      ASSERT_GT((last - 1) * dt, 4 * (60 + 30)) << what;
      EXPECT_GT(end, last) << what << ": the run ends at step " << end << ", the inflow at " << last;
      double volume = 0;
      for (long t = 2; t <= end; ++t)
        volume += (PondChannelInflowSeries(s, c, t) + PondChannelInflowSeries(s, c, t - 1)) * dt * 60 / 2;
      EXPECT_NEAR(volume, RrlEffectiveVolume(s, c) * 60, 1e-4 * volume) << what;
      std::printf("%s: the run ends at step %ld, the inflow at %ld; the river took %.1f m3 of %.1f effective, Vmax %.0f\n",
                  what.c_str(), end, last, volume, RrlEffectiveVolume(s, c) * 60, PondMaxVolume(s, c, 1));
      ends[routing] = end;
    }
    EXPECT_LE(std::abs(ends[1] - ends[2]), 2) << "dt " << dt << (outlets == 1 ? ", outlets" : ", no outlets")
                                              << ": the direct routing ends at step " << ends[1] << ", the table's at "
                                              << ends[2];
  }
  StorageTableOption = kept;
}

// An infiltration-facility pond under the guideline computed by the modified RRL method: its
// catchment rows hold the blocks' areas and losses, which no calculation writes. Computed twice,
// the blocks are as entered and the figures those of the first run.
TEST_F(RunLengthProperty, RrlInfiltrationPondLeavesItsBlocksAsEntered) {
  const int s = 1, c = 1;
  for (const vb::Integer model : {1, 2, 3}) {
    const std::string what = "model " + std::to_string(model);
    ASSERT_TRUE(ReadPond("pond_602.dat", 2, 5, 30)) << what;
    GiveRrlCatchment();
    GuidelineInfiltration = 2;
    PondFacilityType(s, c) = 1;
    PondDesignKind(s, c) = 9;
    PondCaseCount(s, c) = 0;
    PondInfilOutflowModel(s, c) = model;
    for (const vb::Integer table : {1, 2}) {
      PondInfilTableChoice(s, c) = table;
      const std::string at = what + ", table " + std::to_string(table);
      auto rows = [&] {
        std::vector<double> v;
        for (auto* a : {&PondRowArea, &PondRowMasuInfil, &PondRowTrenchInfil, &PondRowPavingInfil, &PondRowInfilTotal,
                        &PondRowMasuCount, &PondRowTrenchLength, &PondRowPavingArea, &PondRowMasuUnitInfil,
                        &PondRowTrenchUnitInfil, &PondRowPavingUnitInfil})
          v.push_back((*a)(s, c, 1));
        for (auto* a : {&PondCatchmentArea, &PondTreatedArea, &PondDirectArea, &PondInfiltrationRate}) v.push_back((*a)(s, c));
        v.push_back(PondRunoffCoef(s, c));
        return v;
      };
      const std::vector<double> entered = rows();
      double first[4] = {};
      for (int run = 0; run < 2; ++run) {
        said_.clear();
        DataErrorState = 0;
        engine::RunModelCalculationFromMenu(1);
        ASSERT_EQ(DataErrorState, 0) << at << ": " << said_;
        EXPECT_EQ(rows(), entered) << at << ", run " << run + 1;
        const double figures[4] = {PondMaxInflow(s, c), PondMaxDischarge(s, c, 1), PondMaxInfiltration(s, c, 1),
                                   static_cast<double>(PondCaseEndStep(s, c, 1))};
        for (int i = 0; i < 4; ++i) {
          if (run == 0) first[i] = figures[i];
          else EXPECT_EQ(figures[i], first[i]) << at << ", figure " << i;
        }
      }
      EXPECT_GT(first[0], 0) << at << ": the blocks give a runoff";
    }
  }
}

// A catchment that gives no runoff is refused by the calculation, which computes nothing from it.
TEST_F(RunLengthProperty, RrlCatchmentThatGivesNoRunoffIsRefused) {
  struct Case {
    const char* what;
    void (*change)();
    const char* says;
  } cases[] = {
      {"a block whose parts do not make its area", [] {
         GiveRrlCatchment();
         PondRowPavingInfil(1, 1, 1) += 0.1; }, "不浸透域の面積＝直接流出域面積＋凹地貯留域面積"},
      {"bands of 3.75 ha over blocks of 4 ha", [] {
         GiveRrlCatchment();
         PondRowArea(1, 1, 1) = 4;
         PondRowMasuCount(1, 1, 1) += 0.25;
         PondRowTrenchLength(1, 1, 1) += 0.25; }, "等到達時間帯面積の合計(3.750ha)"},
      {"a surface storage that falls", [] {
         GiveRrlCatchment();
         PondRrlS2TableQ(1, 1, 1) = 10; PondRrlS2TableS2(1, 1, 1) = 5;
         PondRrlS2TableQ(1, 1, 2) = 20; PondRrlS2TableS2(1, 1, 2) = 1;
         PondRrlS2RowCount(1, 1) = 2; }, "増えるように"},
  };
  // the TARVO1 pond and the TARVO2 pond whose river takes the catchment's runoff
  for (const vb::Integer mode : {2, 1}) {
    for (const Case& k : cases) {
      const std::string what = std::string(k.what) + (mode == 1 ? ", lateral" : "");
      ASSERT_TRUE(ReadPond(mode == 1 ? "lateral_602_table.dat" : "pond_602.dat", mode, 10, 30)) << what;
      if (mode == 1) PondChannelInflowMethod(1, 1) = 1;
      k.change();
      said_.clear();
      engine::RunModelCalculationFromMenu(1);
      EXPECT_NE(DataErrorState, 0) << what;
      EXPECT_NE(said_.find(k.says), std::string::npos) << what << ": " << said_;
      EXPECT_EQ(PondMaxInflow(1, 1), 0) << what;
    }
  }
}

// Generated TARVO1 ponds fed by their catchment's rain, without a side weir, each routed at two
// steps that hold the arrival time: the run covers the rain and its arrival, its peak is the
// largest inflow it routes.
// pond_602.dat builds its runoff by the modified RRL method: two steps share its peak within the
// error of cutting its bands at the step.
TEST_F(RunLengthProperty, PondRunsCoverTheirRainAtEitherStep) {
  const unsigned long seed = EnvOr("TARVO_PROPERTY_SEED", 20261229);
  const unsigned long cases = EnvOr("TARVO_PROPERTY_CASES", 8);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  unsigned long compared = 0;
  for (unsigned long k = 0; k < cases; ++k) {
    static const int kArrivals[] = {5, 10, 15, 20, 30, 40, 60};
    const int T = kArrivals[pick(0, 6)];
    const float hours = static_cast<float>(pick(1, 6));
    const bool outlets = pick(0, 3) != 0;
    std::vector<int> steps;
    for (int d = 1; d <= 30; ++d)
      if (T % d == 0) steps.push_back(d);
    const float dts[2] = {static_cast<float>(steps[pick(static_cast<int>(steps.size()) / 2, static_cast<int>(steps.size()) - 1)]),
                          static_cast<float>(steps[pick(static_cast<int>(steps.size()) / 2, static_cast<int>(steps.size()) - 1)])};
    std::ostringstream what;
    what << "seed " << seed << ", case " << k << ": pond_602.dat, T " << T << ", rain " << hours << " h, dt " << dts[0]
         << " and " << dts[1] << (outlets ? "" : ", its orifice closed");
    Figures f[2];
    bool topped[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
      const float dt = dts[i];
      ASSERT_TRUE(ReadPond("pond_602.dat", 2, dt, static_cast<float>(T))) << what.str();
      // a catchment twenty times the fixture's: its runoff fills the pond beyond what the pond's
      // infiltration takes, so that the run lasts while the flood passes
      GiveRrlCatchment(60);
      const int s = 1, c = 1;
      PondRainDurationHours(s, c) = hours;
      PondDurationChoice(s, c) = 2;
      // a pond wide enough for the generated rains, so that few reach its top
      for (long r = 1; r <= PondHfvRecalcRows(s, c); ++r) {
        PondWorkArea(s, c, r) *= 50;
        PondWorkVolume(s, c, r) *= 50;
      }
      for (long r = 1; r <= PondHfvInputRows(s, c); ++r) {
        PondHfvArea(s, c, r) *= 50;
        PondHfvVolume(s, c, r) *= 50;
      }
      if (!outlets) PondOutletWidth(s, c, 1, 1) = 0;
      said_.clear();
      engine::RunModelCalculationFromMenu(1);
      const std::string at = what.str() + ", routed at " + std::to_string(dt) + " min";
      ASSERT_EQ(DataErrorState, 0) << at << ": " << said_;
      f[i].end = PondCaseEndStep(s, c, 1) > 0 ? PondCaseEndStep(s, c, 1) : PondStepCount(s, c);
      f[i].qimax = PondMaxInflow(s, c);
      f[i].qomax = PondMaxDischarge(s, c, 1);
      f[i].hmax = PondMaxLevel(s, c, 1);
      f[i].vmax = PondMaxVolume(s, c, 1);
      const long end = f[i].end;
      // a pond that reaches the top of its table ends its run there, its water beyond the table
      topped[i] = f[i].hmax >= PondRouteTopLevel(s, c) - 1e-3;
      if (!topped[i]) EXPECT_GT((end - 1) * dt, hours * 60 + T) << at << ": the run ends at " << (end - 1) * dt << " min";
      double most = 0;
      for (long t = 1; t <= end; ++t) most = std::max(most, PondInflowSeries(s, c, t));
      EXPECT_NEAR(f[i].qimax, most, 1e-4) << at;
    }
    // a run ended at the top of the table may stop before its peak
    if (topped[0] || topped[1] || dts[0] == dts[1]) continue;
    ++compared;
    EXPECT_NEAR(f[0].qimax, f[1].qimax, RrlPeakTolerance(std::max(dts[0], dts[1])) * std::max(f[0].qimax, f[1].qimax))
        << what.str();
  }
  std::printf("the peaks of %lu of %lu cases compared (the others topped their table or ran at one step)\n", compared, cases);
}


// Generated design storms on a TARVO1 pond whose runoff the rational formula gives, routed at
// 1, 2, 5 and 10 minutes: the runoff the run routes is the rain on the catchment, f x rain x A
// (each rainfall block a trapezoid over twice the arrival time, up and down again within the run,
// the last block of a central storm too), and the rain is the formula's depth for the storm.
TEST_F(RunLengthProperty, RationalRunoffCarriesAllTheRainAtEveryStep) {
  const unsigned long seed = EnvOr("TARVO_PROPERTY_SEED", 20261229);
  const unsigned long cases = EnvOr("TARVO_PROPERTY_CASES", 8);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  static const char* const kWaveforms[] = {"", "front", "central", "back"};
  for (unsigned long k = 0; k < cases; ++k) {
    static const int kArrivals[] = {10, 20, 30};
    const int T = kArrivals[pick(0, 2)];
    const float hours = static_cast<float>(pick(1, 4));
    const double a = pick(1000, 6000), b = pick(5, 40);
    const float n = static_cast<float>(pick(50, 100)) / 100;
    const int waveform = pick(1, 3);
    for (const float dt : {1.0f, 2.0f, 5.0f, 10.0f}) {
      std::ostringstream what;
      what << "seed " << seed << ", case " << k << ": T " << T << ", " << kWaveforms[waveform] << " storm of " << hours
           << " h, r = " << a << " / (t^" << n << " + " << b << "), dt " << dt;
      ASSERT_TRUE(ReadPond("body_300.dat", 2, dt, static_cast<float>(T))) << what.str();
      const int s = 1, c = 1;
      ASSERT_EQ(InflowFormula, 0) << what.str();
      IntensityStandard = 0;
      PondRainDurationHours(s, c) = hours;
      PondDurationChoice(s, c) = 2;
      PondRainWaveform(s, c) = waveform;
      PondMergeTwoFormulas(s, c) = 0;
      PondMergedFormulaA(s, c) = a;
      PondMergedFormulaB(s, c) = b;
      PondExponentNMerged(s, c) = n;
      PondExponentMMerged(s, c) = 1;
      PondTiUnitFactor(s, c) = 1;
      said_.clear();
      engine::RunModelCalculationFromMenu(1);
      ASSERT_EQ(DataErrorState, 0) << what.str() << ": " << said_;
      // the rain: the formula's mean intensity over the storm, for its duration
      double rain = 0;  // mm
      for (long i = 1; i <= PondRainSeries.UBound(3); ++i) rain += PondRainSeries(s, c, i);
      const double D = hours * 60;
      EXPECT_NEAR(rain, a / (std::pow(D, static_cast<double>(n)) + b) * D / 60, 1e-3 * D / T) << what.str();
      // the runoff over the run, by the trapezoid rule
      const long steps = PondStepCount(s, c);
      double runoff = 0, rounding = 0;  // m3
      for (long t = 2; t <= steps; ++t) {
        runoff += (PondEnteredInflowSeries(s, c, t) + PondEnteredInflowSeries(s, c, t - 1)) * dt * 30;
        // each step's runoff is rounded to 1/10000 m3/s
        if (PondEnteredInflowSeries(s, c, t) != 0) rounding += 0.5e-4 * dt * 60;
      }
      const double volume = PondRunoffCoef(s, c) * rain / 1000 * PondCatchmentArea(s, c) * 10000;
      EXPECT_NEAR(runoff, volume, rounding + 1e-6 * volume) << what.str() << ": the run of " << steps << " steps";
      EXPECT_EQ(PondEnteredInflowSeries(s, c, steps), 0) << what.str() << ": the run ends before the runoff does";
    }
  }
}

}  // namespace
}  // namespace enginetest

