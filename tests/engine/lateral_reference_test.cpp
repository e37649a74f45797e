// Lateral ponds computed as the main window computes them, at the steps a user may choose,
// against the same pond routed apart from the engine's routing (lateral_reference_routing.h):
// the peaks of the pond level, its storage and the overflow agree within what a step may
// misplace (PeaksWithin), and every step of the program's run closes both balances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "lateral_reference_routing.h"
#include "lateral_run_support.h"

namespace enginetest {
namespace {

using namespace model;

// The sub-step of the reference (min): a fiftieth of the default step, and under the pond's own
// time scale (its area over the weir's discharge per metre of head, a few minutes for these
// ponds), so that halving it moves no peak by a tenth of the tolerances below.
constexpr double kSubstep = 0.2;
constexpr float kSteps[] = {1, 2, 5, 10, 20, 30};

class LateralReference : public LateralRunFixture {
 protected:
  // The case at each of the steps that divide its pitch, against the reference. A run that says it
  // converged at every step holds the reference's peaks; where the weir's equations have states
  // without a solution (the reference met one), a run may instead say it did not converge.
  void Compare(const LateralCase& lc, const std::string& what) {
    std::vector<std::pair<float, Figures>> runs;
    for (float dt : kSteps) {
      if (lc.pitch % static_cast<int>(dt) != 0) continue;
      ASSERT_TRUE(ReadLateral(lc, dt)) << what;
      runs.emplace_back(dt, RunAndCheck(lc, dt));
    }
    ASSERT_FALSE(runs.empty()) << what;
    // the program's last run left the pond prepared; its flood has passed once the inflow is none
    const ReferenceFlood ref =
        RouteLateralReference([&](double m) { return lc.At(m); }, lc.FloodEnd() + lc.pitch, kSubstep, lc.outlets);
    EXPECT_LT(ref.clipped, 1.0) << what << ": the reference's sub-steps took more than the pond held";
    std::printf("%s\n  reference: Hmax %.3f, Vmax %.0f, qmax %.4f, qmin %.4f, unsolved %ld of %ld%s\n", what.c_str(),
                ref.hmax, ref.vmax, ref.qmax, ref.qmin, ref.unsolved, 2 * ref.substeps,
                ref.topped ? (", at the table's top, spilled " + std::to_string(std::lround(ref.spilled)) + " m3").c_str() : "");
    for (const auto& [dt, f] : runs) {
      const PeakTolerance tol = PeaksWithin(dt, ref.vmax, ref.qmax, ref.QChangeOver(dt), DepthPerVolumeAt(ref.hmax));
      std::printf("  dt %2.0f: Hmax %.3f (%.3f), Vmax %.0f (%.0f), qmax %.4f (%.4f), steps %ld, not converged %ld\n", dt,
                  f.hmax, tol.level, f.vmax, tol.volume, f.overflow, tol.overflow, f.end, f.notConverged);
      const std::string at = what + ", routed at " + std::to_string(dt) + " min";
      const bool agree = std::fabs(f.hmax - ref.hmax) <= tol.level && std::fabs(f.vmax - ref.vmax) <= tol.volume &&
                         std::fabs(f.overflow - ref.qmax) <= tol.overflow;
      if (ref.unsolved > 0 && f.notConverged > 0) continue;
      // The profile still folds where the channel above the weir starts to flow (a pond above the
      // crest, a small flow below): a step of the program can land there where the reference's
      // sub-steps did not. Such a step is counted (the run says 結果は不適), stays rare, and the
      // run's peaks still hold the reference's.
      EXPECT_LE(f.notConverged * 100, f.end) << at << ": steps not converged where the reference solved every state";
      if (f.notConverged > 0)
        std::printf("  dt %2.0f: %ld step(s) not converged where the reference solved every state\n", dt, f.notConverged);
      EXPECT_TRUE(agree) << at << ": Hmax " << f.hmax << " for " << ref.hmax << " (within " << tol.level << "), Vmax "
                         << f.vmax << " for " << ref.vmax << " (within " << tol.volume << "), the largest overflow "
                         << f.overflow << " for " << ref.qmax << " (within " << tol.overflow << ")";
    }
  }
};

// Ponds where a step left the weir's equations: an overflow iteration that stopped short (a
// level above the table's top, the whole river over the weir), a return over the weir greater
// than the pond held or running uphill, and a pond emptied by its return.
struct StepCase {
  const char* name;
  const char* fixture;
  bool outlets;
  int pitch;
  std::vector<double> inflow;
};

std::vector<StepCase> StepCases() {
  const std::vector<double> wave = {0, 6, 18, 35, 52, 61, 58, 47, 34, 22, 12, 5, 0};
  std::vector<double> half;
  for (double q : wave) half.push_back(q / 2);
  return {
      {"OverflowStoppedShort", "lateral_602_irregular.dat", false, 20,
       {0, 21, 19.67, 18.33, 17, 15.67, 14.33, 13, 11.67, 10.33, 9, 7.67, 6.33, 5, 3.67, 2.33, 1}},
      {"ReturnAboveTheFlood", "lateral_602_table.dat", false, 10, {0, 5.8, 11.6, 17.4, 23.2, 29}},
      {"ReturnThatSwings", "lateral_602_table.dat", true, 30, wave},
      {"ReturnThatSwingsHalfTheFlood", "lateral_602_table.dat", true, 30, half},
      {"PondEmptiedByItsReturn", "lateral_602_table.dat", true, 20, {0, 10, 20, 30}},
  };
}

void PrintTo(const StepCase& k, std::ostream* os) { *os << k.name; }

class StepCaseReference : public LateralReference, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepCaseReference, PeaksAgreeWithTheReference) {
  const StepCase& k = GetParam();
  LateralCase lc;
  lc.fixture = k.fixture;
  lc.outlets = k.outlets;
  lc.pitch = k.pitch;
  lc.inflow = k.inflow;
  Compare(lc, std::string(k.name) + ": " + lc.Describe());
}

INSTANTIATE_TEST_SUITE_P(Shards, StepCaseReference, ::testing::ValuesIn(StepCases()),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The property test's generated floods (its entered ones: a catchment's runoff follows the step
// by design), one to a shard.
class GeneratedReference : public LateralReference, public ::testing::WithParamInterface<int> {};
constexpr int kReferenceShards = 6;

TEST_P(GeneratedReference, PeaksAgreeWithTheReference) {
  std::seed_seq seq{20261229u, static_cast<unsigned>(GetParam())};
  std::mt19937 rng(seq);
  LateralCase lc = GenerateLateralCase(rng);
  while (lc.rain) lc = GenerateLateralCase(rng);
  Compare(lc, "shard " + std::to_string(GetParam()) + ": " + lc.Describe());
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedReference, ::testing::Range(0, kReferenceShards));

// The program's peaks against the fine routing within the step's own error: what the plain
// trapezoid at the same step misses of the fine routing, half as much again, and a margin for the
// profile's digits. Generated ponds of both fixtures, with and without outlets, at the steps of 1,
// 2, 5, 10 and 20 minutes that divide their pitch; none is skipped.
class GeneratedStepError : public LateralRunFixture, public ::testing::WithParamInterface<int> {};
constexpr int kStepErrorShards = 6, kStepErrorCases = 3;

TEST_P(GeneratedStepError, PeaksWithinTheStepsOwnError) {
  std::seed_seq seq{20261230u, static_cast<unsigned>(GetParam())};
  std::mt19937 rng(seq);
  int runs = 0, outside = 0;
  for (int i = 0; i < kStepErrorCases; ++i) {
    LateralCase lc = GenerateLateralCase(rng);
    while (lc.rain) lc = GenerateLateralCase(rng);
    const std::string what = "shard " + std::to_string(GetParam()) + ": " + lc.Describe();
    struct Run {
      float dt;
      Figures f;
      ReferenceFlood plain;
    };
    std::vector<Run> done;
    const double end = lc.FloodEnd() + lc.pitch;
    for (float dt : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f}) {
      if (lc.pitch % static_cast<int>(dt) != 0) continue;
      ASSERT_TRUE(ReadLateral(lc, dt)) << what;
      const Figures f = RunAndCheck(lc, dt);
      done.push_back({dt, f, RouteLateralTrapezoid([&](double m) { return lc.At(m); }, end, dt, lc.outlets)});
    }
    const ReferenceFlood fine = RouteLateralReference([&](double m) { return lc.At(m); }, end, kSubstep, lc.outlets);
    std::printf("%s\n  fine: Hmax %.3f, Vmax %.0f, qmax %.4f, Qomax %.4f\n", what.c_str(), fine.hmax, fine.vmax, fine.qmax,
                fine.qomax);
    for (const Run& k : done) {
      struct Figure {
        const char* name;
        double program, plain, fine, margin;
      } const figures[] = {
          {"Hmax", k.f.hmax, k.plain.hmax, fine.hmax, 0.005},
          {"Vmax", k.f.vmax, k.plain.vmax, fine.vmax, 0.01 * fine.vmax + 20},
          {"qmax", k.f.overflow, k.plain.qmax, fine.qmax, 0.02 * fine.qmax + 0.02},
          {"Qomax", k.f.qomax, k.plain.qomax, fine.qomax, 0.01 * fine.qomax + 0.02},
      };
      std::string off;
      for (const Figure& g : figures) {
        const double allowed = 1.5 * std::fabs(g.plain - g.fine) + g.margin;
        if (std::fabs(g.program - g.fine) > allowed)
          off += std::string(" ") + g.name + " " + std::to_string(g.program) + " (plain " + std::to_string(g.plain) +
                 ", within " + std::to_string(allowed) + ")";
      }
      std::printf("  dt %2.0f: Hmax %.3f (plain %.3f), Vmax %.0f (%.0f), qmax %.4f (%.4f), Qomax %.4f (%.4f)%s\n", k.dt,
                  k.f.hmax, k.plain.hmax, k.f.vmax, k.plain.vmax, k.f.overflow, k.plain.qmax, k.f.qomax, k.plain.qomax,
                  off.empty() ? "" : "  OUTSIDE");
      ++runs;
      if (!off.empty()) {
        ++outside;
        ADD_FAILURE() << what << ", routed at " << k.dt << " min, against the fine routing:" << off;
      }
    }
  }
  std::printf("%d of %d runs outside the step's own error\n", outside, runs);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedStepError, ::testing::Range(0, kStepErrorShards));

}  // namespace
}  // namespace enginetest
