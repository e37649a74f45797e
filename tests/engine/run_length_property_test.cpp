// Properties of a whole routing run over generated ponds: the run covers its flood, its peak is the
// largest inflow it routes, its water balance closes and two steps that hold the inflow's pitch
// give the same flood. Ponds are read from a fixture of each mode and given generated floods.
// TARVO_PROPERTY_SEED and TARVO_PROPERTY_CASES override the seed and the case count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver_state.h"
#include "engine/lateral_state.h"
#include "engine/pond_calculation.h"
#include "engine/routing.h"
#include "model/pond_arrays.h"
#include "model/settings_record.h"
#include "lateral_run_support.h"
#include "one_pond_setup.h"

namespace enginetest {
namespace {

using namespace model;
using engine::Controls;

unsigned long EnvOr(const char* name, unsigned long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoul(v, nullptr, 10) : fallback;
}

LateralCase Generate(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  LateralCase lc;
  lc.fixture = pick(0, 1) ? "lateral_602_table.dat" : "lateral_602_irregular.dat";
  static const int kPitches[] = {5, 10, 15, 20, 30, 40, 60};
  lc.pitch = kPitches[pick(0, 6)];
  lc.outlets = pick(0, 3) != 0;
  lc.rain = pick(0, 4) == 0;
  lc.rainHours = static_cast<float>(pick(1, 4));
  const int n = pick(3, 40);
  // a rise to the peak and a recession, the peak early or late, the flood perhaps starting late
  const int start = pick(0, 2) == 0 ? pick(1, std::max(1, n / 3)) : 0;
  const int peak = pick(0, 1) ? start + pick(1, std::max(1, (n - start) / 3)) : n - 1 - pick(0, std::max(0, (n - start) / 4));
  const double top = pick(5, 30);
  const double last = pick(0, 2) == 0 ? 0.0 : pick(1, 5) * 0.5;
  lc.inflow.assign(n, 0.0);
  for (int i = start + 1; i < n; ++i) {
    const double v = i <= peak ? top * (i - start) / std::max(1, peak - start)
                               : last + (top - last) * (n - 1 - i) / std::max(1, n - 1 - peak);
    lc.inflow[i] = std::round(std::max(v, 0.0) * 100) / 100;
  }
  std::vector<int> steps;
  for (int d = 1; d <= 30; ++d)
    if (lc.pitch % d == 0) steps.push_back(d);
  // the longer steps the more often: a run at 1 minute is long
  lc.dt[0] = static_cast<float>(steps[pick(static_cast<int>(steps.size()) / 2, static_cast<int>(steps.size()) - 1)]);
  lc.dt[1] = static_cast<float>(steps[pick(0, static_cast<int>(steps.size()) - 1)]);
  return lc;
}

class RunLengthProperty : public LateralRunFixture {
 protected:
  // Computes the pond as the main window does and checks what holds of any run; the figures.
  Figures RunAndCheck(const LateralCase& lc, float dt) {
    said_.clear();
    DataErrorState = 0;
    engine::RunModelCalculationFromMenu(1);
    Figures f;
    const int s = 1, c = 1;
    f.end = PondCaseEndStep(s, c, 1);
    f.qimax = PondMaxInflow(s, c);
    f.qomax = PondMaxDischarge(s, c, 1);
    f.overflow = PondSideWeirMaxOverflow(s, c);
    f.hmax = PondMaxLevel(s, c, 1);
    f.vmax = PondMaxVolume(s, c, 1);
    f.said = said_;
    const std::string at = lc.Describe() + ", routed at " + std::to_string(dt) + " min";
    EXPECT_EQ(DataErrorState, 0) << at << ": " << said_;
    if (DataErrorState != 0) return f;
    // the run reaches past the flood
    EXPECT_GT((f.end - 1) * dt, lc.FloodEnd()) << at << ": the run ends at " << (f.end - 1) * dt << " min";
    // the peak is the largest inflow at the run's steps
    double most = 0;
    for (long t = 1; t <= f.end; ++t)
      most = std::max(most, lc.rain ? PondChannelInflowSeries(s, c, t) : lc.At((t - 1) * dt));
    EXPECT_NEAR(f.qimax, most, 1e-4) << at;
    // the water balance: what comes down the river leaves it below the weir or over the weir, and
    // what goes over the weir is held in the pond or let out by its outlets
    const int n = PondOutletCount(s, c);
    // Each step closes to the routing's flow tolerance and the overflow's rounding, which a long
    // run adds up.
    double in = 0, below = 0, over = 0, out = 0, slack = 0;
    const double h = dt * 60 / 2.0;
    for (long t = 2; t <= f.end; ++t) {
      in += (PondChannelInflowSeries(s, c, t) + PondChannelInflowSeries(s, c, t - 1)) * h;
      below += (PondChannelOutflowSeries(s, c, t) + PondChannelOutflowSeries(s, c, t - 1)) * h;
      over += (PondOverflowSeries(s, c, t) + PondOverflowSeries(s, c, t - 1)) * h;
      if (lc.outlets) out += (RouteOutflowItems(n + 2, t, 1) + RouteOutflowItems(n + 2, t - 1, 1)) * h;
      slack += (engine::LateralFlowTolerance * std::max(PondChannelInflowSeries(s, c, t), 1.0) + 1e-4) * 2 * h;
    }
    const double stored = RouteStorageSeries(f.end, 1) - RouteStorageSeries(1, 1);
    EXPECT_NEAR(in, below + over, slack + 0.001 * in) << at << ": the river's balance";
    // Water over the pond's top leaves the series; at a step of more than 10 minutes the return
    // over the weir can outrun what the pond holds, which the pond's balance would show.
    const bool topped = f.hmax >= PondRouteTopLevel(s, c) - 1e-3;
    if (!topped && dt <= 10)
      EXPECT_NEAR(over, out + stored, slack + 0.01 * std::max(f.vmax, 100.0)) << at << ": the pond's balance";
    return f;
  }
};

// Generated lateral ponds, each routed at two steps that hold its inflow's pitch.
TEST_F(RunLengthProperty, LateralRunsCoverTheirFloodAndAgreeAtTwoSteps) {
  const unsigned long seed = EnvOr("TARVO_PROPERTY_SEED", 20261229);
  const unsigned long cases = EnvOr("TARVO_PROPERTY_CASES", 8);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  // Before the generated ponds, a pond whose outlets drain it at the coarse step while the flood's
  // recession still runs on below the crest.
  LateralCase drained;
  drained.fixture = "lateral_602_irregular.dat";
  drained.inflow = {0, 2.2, 4.4, 6.6, 8.8, 11, 9.9, 8.8, 7.7, 6.6, 5.5, 4.4, 3.3, 2.2, 1.1, 0};
  drained.dt[0] = 30;
  drained.dt[1] = 6;
  for (unsigned long k = 0; k <= cases; ++k) {
    const LateralCase lc = k == 0 ? drained : Generate(rng);
    Figures f[2];
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(ReadLateral(lc, lc.dt[i])) << lc.Describe();
      f[i] = RunAndCheck(lc, lc.dt[i]);
    }
    const std::string what = (k == 0 ? "the drained pond" : "seed " + std::to_string(seed) + ", case " + std::to_string(k)) +
                             ": " + lc.Describe();
    // Both steps hold the entered values' times: the same peak, and the same flood in the pond
    // within the routing's error at either step. Not so for the catchment's rain: the fixtures
    // build its runoff by the modified RRL method, whose series is the rain depth of one step
    // (dt x intensity / 60, in mm), so its peak follows the step by design.
    if (lc.rain) continue;
    EXPECT_NEAR(f[0].qimax, f[1].qimax, 1e-4) << what;
    if (lc.dt[0] > 10 || lc.dt[1] > 10) continue;
    // a level over the few cubic metres of a pond's bottom says little
    const double depth = PondRouteTopLevel(1, 1) - PondRouteLevel(1, 1, 1);
    if (std::max(f[0].vmax, f[1].vmax) >= 100) EXPECT_NEAR(f[0].hmax, f[1].hmax, 0.05 * depth) << what << ": Hmax";
    EXPECT_NEAR(f[0].vmax, f[1].vmax, 0.1 * std::max({f[0].vmax, f[1].vmax, 100.0})) << what << ": Vmax";
  }
}

// The fixtures' rain-driven peaks by hand: the modified RRL series peaks at the rain depth of one
// step of the heaviest rainfall block, dt x Imax / 60.
TEST_F(RunLengthProperty, RainDepthPeakFollowsTheStep) {
  struct Case {
    const char* fixture;
    vb::Integer mode;
    float T, dt;
  };
  for (const Case& k : {Case{"pond_602.dat", 2, 60, 15}, Case{"pond_602.dat", 2, 60, 6},
                        Case{"lateral_602_table.dat", 1, 40, 10}, Case{"lateral_602_table.dat", 1, 40, 4}}) {
    const std::string what = std::string(k.fixture) + ", T " + std::to_string(k.T) + ", dt " + std::to_string(k.dt);
    ASSERT_TRUE(ReadPond(k.fixture, k.mode, k.dt, k.T)) << what;
    const int s = 1, c = 1;
    if (k.mode == 1) PondChannelInflowMethod(s, c) = 1;
    ASSERT_EQ(InflowFormula, 2) << what;
    said_.clear();
    engine::RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << what << ": " << said_;
    double imax = 0;
    for (long i = 1; i <= RainStepCount; ++i) imax = std::max(imax, PondIntensitySeries(s, c, i));
    ASSERT_GT(imax, 0) << what;
    double most = 0;
    for (long t = 1; t <= PondInflowSeries.UBound(3); ++t) most = std::max(most, PondInflowSeries(s, c, t));
    EXPECT_NEAR(most, k.dt * imax / 60, 1e-3) << what;
  }
}

// Generated TARVO1 ponds fed by their catchment's rain, without a side weir, each routed at two
// steps that hold the arrival time: the run covers the rain and its arrival, its peak is the
// largest inflow it routes.
// pond_602.dat builds its runoff by the modified RRL method, whose series is the rain depth of one
// step (dt x intensity / 60, in mm), not a discharge: its peak is proportional to the step, and it
// is the peak per minute of step that two steps share.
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
    const double perMinute[2] = {f[0].qimax / dts[0], f[1].qimax / dts[1]};
    EXPECT_NEAR(perMinute[0], perMinute[1], 1e-3 * std::max(perMinute[0], perMinute[1]))
        << what.str() << ": Qimax " << f[0].qimax << " and " << f[1].qimax;
  }
  std::printf("the peaks of %lu of %lu cases compared (the others topped their table or ran at one step)\n", compared, cases);
}

}  // namespace
}  // namespace enginetest
