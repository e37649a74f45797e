#pragma once
// Lateral ponds read from a fixture of each mode, given a flood and computed as the main window
// computes them, with what holds of any run checked at every step: the run covers its flood, its
// peak is the largest inflow it routes, the river's and the pond's balances close at each step and
// the overflow is what the weir passes at the step's levels. The generator of such floods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../model/project_test_support.h"
#include "calc/rrl_catchment.h"
#include "engine/driver_state.h"
#include "engine/lateral_state.h"
#include "engine/pond_calculation.h"
#include "engine/routing.h"
#include "lateral_reference_routing.h"
#include "model/pond_arrays.h"
#include "model/settings_record.h"
#include "one_pond_setup.h"

namespace enginetest {

inline unsigned long EnvOr(const char* name, unsigned long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoul(v, nullptr, 10) : fallback;
}

// One lateral pond: an entered channel inflow at a pitch, or the catchment's rain.
struct LateralCase {
  const char* fixture = "lateral_602_table.dat";
  int pitch = 30;              // T: the flood arrival time and the inflow's pitch (min)
  std::vector<double> inflow;  // at 0, T, 2T, ... (m3/s); the first is 0
  bool rain = false;           // the channel inflow is the catchment's runoff instead
  float rainHours = 2;
  bool outlets = true;
  float dt[2] = {10, 10};  // two steps that divide T
  std::string Describe() const {
    std::ostringstream o;
    o << fixture << ", T " << pitch << ", dt " << dt[0] << " and " << dt[1] << (outlets ? ", outlets" : ", no outlets");
    if (rain) o << ", rain of " << rainHours << " h";
    else for (double q : inflow) o << ' ' << q;
    return o.str();
  }
  // The entered inflow at minute m: its values at their times, straight between, 0 after the last.
  double At(double m) const {
    const long i = static_cast<long>(std::floor(m / pitch));
    auto v = [&](long k) { return k >= 0 && k < static_cast<long>(inflow.size()) ? inflow[k] : 0.0; };
    return v(i) + (v(i + 1) - v(i)) * (m - i * pitch) / pitch;
  }
  // The minute after which the flood has passed: the last non-zero value, or the rain's end.
  double FloodEnd() const {
    if (rain) return rainHours * 60;
    double end = 0;
    for (size_t i = 0; i < inflow.size(); ++i)
      if (inflow[i] > 0) end = static_cast<double>(i) * pitch;
    return end;
  }
};

inline LateralCase GenerateLateralCase(std::mt19937& rng) {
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

// The weir's overflow at step t for a flow below it and a pond level, the step's own section
// levels kept.
inline double WeirAtStep(long t, double below, float pondLevel) {
  using namespace model;
  const long sections = engine::LateralCount(PondChannelSectionCountCopy(1, 1, 1));
  std::vector<vb::Single> levels(static_cast<size_t>(sections) + 1);
  for (long j = 1; j <= sections; ++j) levels[static_cast<size_t>(j)] = PondSectionLevelSeries(1, 1, t, j);
  const vb::Single pond = PondLevelSeries(1, 1, t);
  const double weir = WeirOverflowAt(below, pondLevel, t);
  for (long j = 1; j <= sections; ++j) PondSectionLevelSeries(1, 1, t, j) = levels[static_cast<size_t>(j)];
  PondLevelSeries(1, 1, t) = pond;
  return weir;
}

// Whether the pond's own exchange over step t carried it past the river's level: the step's
// overflow volume moved it one way and its end's overflow says it stands past the river that way,
// while the weir at the step's end river with the pond still at its start level passes water that
// same way (had the river fallen or risen past the pond by itself, it would not).
inline bool CarriedPastRiver(long t, double tolerance) {
  using namespace model;
  const double q = PondOverflowSeries(1, 1, t), net = q + engine::LateralStepStartOverflow(1, 1, t);
  const bool rose = q < -tolerance && net > tolerance, fell = q > tolerance && net < -tolerance;
  if (!rose && !fell) return false;
  const double w = WeirAtStep(t, PondChannelOutflowSeries(1, 1, t), PondLevelSeries(1, 1, t - 1));
  return rose ? w > tolerance : w < -tolerance;
}

struct Figures {
  long end = 0;  // the steps routed
  double qimax = 0, qomax = 0, overflow = 0, hmax = 0, vmax = 0;
  long notConverged = 0;
  std::string said;
};

// How far two routings of one flood may part in their peaks when one steps at dt minutes and the
// other at a finer step (or continuously). A step sees the flood at its step times only and moves
// the pond by the trapezoid of its two ends: the overflow it passes can start or stop up to a step
// apart, so the peak storage may differ by what the largest overflow carries in one step, and the
// overflow's peak by what the overflow changes within one step. On top of that a share for the
// error of the trapezoid over the flood's curvature, and a floor for a pond that hardly fills.
struct PeakTolerance {
  double volume = 0, level = 0, overflow = 0;
};
inline PeakTolerance PeaksWithin(double dt, double vmax, double qmax, double qChangeInStep, double depthPerVolume) {
  PeakTolerance t;
  t.volume = 0.05 * vmax + qmax * dt * 60 + 100;
  t.level = t.volume * depthPerVolume + 0.005;
  t.overflow = 0.03 * qmax + qChangeInStep + 0.01;
  return t;
}

// The level of a storage in the pond's routing table, straight between its rows.
inline double LevelOfStorage(double V) {
  using namespace model;
  const long rows = PondHqvRowCount(1, 1);
  for (long i = 2; i <= rows; ++i) {
    const double v0 = PondRouteVolume(1, 1, i - 1), v1 = PondRouteVolume(1, 1, i);
    if (v1 >= V && v1 > v0) return PondRouteLevel(1, 1, i - 1) + (PondRouteLevel(1, 1, i) - PondRouteLevel(1, 1, i - 1)) * (V - v0) / (v1 - v0);
  }
  return PondRouteLevel(1, 1, rows);
}

// The pond's level change per cubic metre at a level: the table's slope there (the table's top
// row beyond it).
inline double DepthPerVolumeAt(double level) {
  using namespace model;
  const long rows = PondHqvRowCount(1, 1);
  for (long i = 2; i <= rows; ++i)
    if (PondRouteLevel(1, 1, i) >= level || i == rows) {
      const double dV = PondRouteVolume(1, 1, i) - PondRouteVolume(1, 1, i - 1);
      return dV > 0 ? (PondRouteLevel(1, 1, i) - PondRouteLevel(1, 1, i - 1)) / dV : 0.0;
    }
  return 0;
}

// One indirect block of the fixtures' 3.75 ha, the area of their isochrone bands, with every kind
// of part: impervious direct and depression storage (DI 2 mm), pervious direct (fc 10 mm/h) and
// depression storage (Dp 5 mm, fc 5 mm/h): the test knows every part it computes by hand.
struct RrlPart {
  double area, loss, fc;
};
inline const RrlPart kRrlParts[] = {{1.5, 0, 0}, {0.75, 2, 0}, {1.0, 0, 10}, {0.5, 5, 5}};

// The relative difference of the modified RRL runoff's peaks at two steps, the longer dt: the
// time–area curve is cut at the step and the rain held over a step, an error that grows with it.
inline double RrlPeakTolerance(double dt) { return 0.006 * dt; }

inline void GiveRrlCatchment(double scale = 1) {
  using namespace model;
  const int s = 1, c = 1;
  for (long r = 1; r <= kCatchmentRows; ++r) {
    PondRowDivision(s, c, r) = 0;
    PondRowArea(s, c, r) = 0;
  }
  PondRowDivision(s, c, 1) = 1;
  PondRowArea(s, c, 1) = 3.75 * scale;
  PondRowMasuInfil(s, c, 1) = 2.25 * scale;
  PondRowTrenchInfil(s, c, 1) = kRrlParts[0].area * scale;
  PondRowPavingInfil(s, c, 1) = kRrlParts[1].area * scale;
  PondRowInfilTotal(s, c, 1) = kRrlParts[1].loss;
  PondRowMasuCount(s, c, 1) = 1.5 * scale;
  PondRowTrenchLength(s, c, 1) = kRrlParts[2].area * scale;
  PondRowPavingArea(s, c, 1) = kRrlParts[2].fc;
  PondRowMasuUnitInfil(s, c, 1) = kRrlParts[3].area * scale;
  PondRowTrenchUnitInfil(s, c, 1) = kRrlParts[3].loss;
  PondRowPavingUnitInfil(s, c, 1) = kRrlParts[3].fc;
  PondCatchmentRowCount(s, c) = 1;
  for (long i = 1; i <= std::lround(PondRrlIsochroneCount(s, c)); ++i)
    PondRrlIsochroneArea(s, c, i) = static_cast<vb::Single>(PondRrlIsochroneArea(s, c, i) * scale);
  // as the RRL catchment screen leaves it: none of the catchment table's totals or infiltration
  calc::ZeroRrlCatchmentTotals();
}

// The effective rain over the catchment of GiveRrlCatchment (m³), from the pond's hyetograph: each
// part's rain above its infiltration, less its initial loss, over its area.
inline double RrlEffectiveVolume(int s, int c) {
  using namespace model;
  const double dr = engine::PondRainStepMinutes(s, c);
  double effective = 0;
  for (const RrlPart& p : kRrlParts) {
    double excess = 0;
    for (long i = 1; i <= RainStepCount + 1; ++i) excess += std::max(PondIntensitySeries(s, c, i) - p.fc, 0.0) * dr / 60;
    effective += std::max(excess - p.loss, 0.0) * p.area * 10;  // mm · ha = 10 m³
  }
  return effective;
}

class LateralRunFixture : public model::test::ProjectFileTest {
 protected:
  void SetUp() override {
    ProjectFileTest::SetUp();
    engine::ResetServices();
    engine::Controls() = engine::CalcControls{};
    engine::Controls().message = [this](const std::string& text, engine::MessageButtons) {
      said_ += text + " | ";
      return true;
    };
  }
  void TearDown() override {
    engine::Controls() = engine::CalcControls{};
    ProjectFileTest::TearDown();
  }

  // A fixture read as the pond file of a network of one pond, to be computed at the step; as the
  // screens leave a typed pond, it has no step count of its own.
  bool ReadPond(const char* fixture, vb::Integer mode, float dt, float arrival) {
    using namespace model;
    ResetPondGrid();
    DimensionOnePond(mode, false);
    CalcContext = mode == 1 ? 12 : 11;
    TimeStepMinutes = 10;
    CutOffMultiple = static_cast<vb::Integer>(mode == 1 ? 2 : 1);
    vb::String path = CopyFixture(fixture);
    LoadProjectFile(path);
    if (DataErrorState != 0) return false;
    PondFileNames(1, 1) = path;
    TimeStepMinutes = dt;
    PondArrivalTime(1, 1) = arrival;
    PondStepCount(1, 1) = 0;
    return true;
  }

  // The lateral fixture given the case's flood: an entered flood has no rain duration.
  bool ReadLateral(const LateralCase& lc, float dt) {
    using namespace model;
    if (!ReadPond(lc.fixture, 1, dt, static_cast<float>(lc.pitch))) return false;
    GiveRrlCatchment();
    const int s = 1, c = 1;
    PondHasOutlets(s, c) = lc.outlets ? 1 : 2;
    if (lc.rain) {
      PondChannelInflowMethod(s, c) = 1;
      PondRainDurationHours(s, c) = lc.rainHours;
      return true;
    }
    PondChannelInflowMethod(s, c) = 2;
    PondRainDurationHours(s, c) = 0;
    PondChannelInflowPitch(s, c) = static_cast<vb::Integer>(lc.pitch);
    PondChannelInflowCount(s, c) = static_cast<vb::Integer>(lc.inflow.size());
    if (PondEnteredInflowSeries.UBound(3) < static_cast<long>(lc.inflow.size()))
      PondEnteredInflowSeries.ReDimPreserve(static_cast<long>(lc.inflow.size()));
    for (long i = 1; i <= PondEnteredInflowSeries.UBound(3); ++i)
      PondEnteredInflowSeries(s, c, i) = i <= static_cast<long>(lc.inflow.size()) ? lc.inflow[i - 1] : 0.0;
    return true;
  }

  // Computes the pond as the main window does and checks that the run was computed, covers its
  // flood and peaks at the largest inflow it routes; the figures, and the run's description in at.
  Figures ComputeAndCheckRun(const LateralCase& lc, float dt, std::string& at) {
    using namespace model;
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
    f.notConverged = engine::LateralUnsolvedSteps;
    f.said = said_;
    at = lc.Describe() + ", routed at " + std::to_string(dt) + " min";
    EXPECT_EQ(DataErrorState, 0) << at << ": " << said_;
    if (DataErrorState != 0) return f;
    // the table fixture's channel is mild: every section of every step's profile finds its level,
    // so its run never says the flow along the weir found none (結果は不適)
    if (std::string(lc.fixture) == "lateral_602_table.dat")
      EXPECT_EQ(engine::LateralNonConvergedCount, 0) << at << ": levels said to have no solution";
    EXPECT_EQ(engine::LateralUnsolvedSteps, 0) << at << ": steps whose solve ended at its limits";
    // the run reaches past the flood
    EXPECT_GT((f.end - 1) * dt, lc.FloodEnd()) << at << ": the run ends at " << (f.end - 1) * dt << " min";
    // The run's end: a pond with outlets ends by its end test, not at its step count, drained to
    // its lowest drain (the weir's crest or an outlet's sill) unless it never held water; one
    // without outlets ends by its end test too, once nothing moves: at its crest, or holding what it
    // took if it never filled to the crest.
    const double H = PondLevelSeries(s, c, f.end), crest = PondSideWeirCrestHeight(s, c);
    if (lc.outlets) {
      double lowest = crest;
      for (int j = 1; j <= PondOutletCount(s, c); ++j) lowest = std::min<double>(lowest, PondCalcSillHeight(s, c, j));
      EXPECT_EQ(std::string(engine::CutOffMark), "E") << at << ": the run ran its " << PondStepCount(s, c) << " steps";
      if (f.vmax > 0) EXPECT_LE(H, lowest + 1e-3) << at << ": the pond at the run's end above its lowest drain " << lowest;
    } else if (f.vmax > 0) {
      EXPECT_EQ(std::string(engine::CutOffMark), "E") << at << ": the run ran its " << PondStepCount(s, c) << " steps";
      EXPECT_GE(H, std::min(crest, f.hmax) - 1e-3) << at << ": the return took the pond below the weir's crest";
      EXPECT_LE(H, crest + 1e-3) << at << ": the pond ends above its crest (once it stood full beside an empty river)";
      EXPECT_EQ(PondOverflowSeries(s, c, f.end), 0) << at << ": the weir still passes water at the run's end";
    }
    // the peak is the largest inflow at the run's steps
    double most = 0;
    for (long t = 1; t <= f.end; ++t)
      most = std::max(most, lc.rain ? PondChannelInflowSeries(s, c, t) : lc.At((t - 1) * dt));
    EXPECT_NEAR(f.qimax, most, 1e-4) << at;
    return f;
  }

  // What holds of any run, and both balances at every step; the figures.
  Figures RunAndCheck(const LateralCase& lc, float dt) {
    std::string at;
    const Figures f = ComputeAndCheckRun(lc, dt, at);
    if (model::DataErrorState == 0) CheckBalancesAtEveryStep(lc, dt, f.end, at);
    return f;
  }

  // Every step closes both balances: what comes down the river leaves it below the weir or over
  // it, and what goes over the weir is let out by the outlets or held in the pond; and what goes
  // over is what the weir passes at the step's river flow and pond level. A step's figures are
  // rounded to the routing's flow digits, its overflow solved to the iteration's tolerance.
  void CheckBalancesAtEveryStep(const LateralCase& lc, float dt, long end, const std::string& at) {
    using namespace model;
    const int s = 1, c = 1, n = PondOutletCount(s, c);
    const double unit = 1.0 / DischargeRoundScale;
    const double h = dt * 60 / 2.0;
    int riverFaults = 0, weirFaults = 0, pondFaults = 0, uphillFaults = 0, crossings = 0;
    const bool converged = engine::LateralUnsolvedSteps == 0;
    for (long t = 2; t <= end; ++t) {
      const double Qi = PondChannelInflowSeries(s, c, t), Qo = PondChannelOutflowSeries(s, c, t);
      const double q = PondOverflowSeries(s, c, t);
      const double flowTolerance = engine::LateralFlowTolerance * std::max(Qi, 1.0) + unit;
      if (std::fabs(Qi - Qo - q) > flowTolerance && ++riverFaults <= 3)
        ADD_FAILURE() << at << ": the river's balance at step " << t << ": in " << Qi << ", below " << Qo << ", over "
                      << q;
      const double weir = WeirAtStep(t, Qo, PondLevelSeries(s, c, t));
      // The profile's single-precision levels and its sections' changes of regime make the overflow
      // jump by up to a hundredth of the river's flow where the solve closes; a run that says a
      // step found no solution (and so is unfit) has no weir law to hold at that step.
      const double grain = 0.01 * std::max(Qi, 1.0) + unit;
      // a pond that stood full took no more than the weir would pass into it
      const bool full = engine::LateralSubSteps[static_cast<size_t>(t)].full;
      const bool crossing = engine::LateralSubSteps[static_cast<size_t>(t)].crossing;
      if (converged && !crossing && (full ? q - weir > grain : std::fabs(weir - q) > grain) && ++weirFaults <= 3)
        ADD_FAILURE() << at << ": the weir at step " << t << " passes " << weir << " for the river's " << Qo
                      << " below it and the pond at " << PondLevelSeries(s, c, t) << ", the step " << q;
      // a step that stands where the weir law jumps over its solution has the river's balance
      // short below it and over above it, the pond (without outlets, by the trapezoid) at the level
      // each flow below leaves it
      if (crossing) ++crossings;
      if (crossing && !lc.outlets && engine::LateralSubStepCount(t) == 0 && engine::LateralStepStart(t) == t - 1) {
        auto balance = [&](double x) {
          const double V = RouteStorageSeries(t - 1, 1) + (PondOverflowSeries(s, c, t - 1) + Qi - x) * h;
          const double r = x + WeirAtStep(t, x, static_cast<float>(LevelOfStorage(std::max(0.0, V)))) - Qi;
          // a channel above that carries nothing beside a pond that pours falls short of the
          // solution: the pond would give more than flows below
          return engine::LateralReturnUnmet ? std::min(r, -Qi) - flowTolerance : r;
        };
        // the law's steepness near equal levels makes a millimetre of the pond a tenth of a m3/s here
        const double d = grain, lo = std::max(0.0, Qo - d), below = balance(lo), above = balance(Qo + d);
        if (!(below <= flowTolerance && above >= -flowTolerance) && ++weirFaults <= 3)
          ADD_FAILURE() << at << ": step " << t << " stands at no crossing of the weir law: the river's balance "
                        << below << " at " << lo << " and " << above << " at " << Qo + d;
      }
      // a row computed in sub-steps was held to the river at each of them, which its ends do not show
      if (converged && engine::LateralSubStepCount(t) == 0 && CarriedPastRiver(t, flowTolerance) && ++uphillFaults <= 3)
        ADD_FAILURE() << at << ": at step " << t << " the pond passed the river's level by its own exchange: over "
                      << q << " at the end, the pond from " << PondLevelSeries(s, c, t - 1) << " to "
                      << PondLevelSeries(s, c, t);
      // the step's volumes as the routing takes them: the trapezoid of both ends, its sub-steps'
      // where the trapezoid would carry the pond past the river or draw more than it holds, or the
      // end's over the whole step where they too would
      const double out = lc.outlets ? engine::LateralStepOutflowVolume(n, t, 1) : 0;
      const double over = engine::LateralStepOverflowVolume(s, c, t);
      const double stored = RouteStorageSeries(t, 1) - RouteStorageSeries(t - 1, 1);
      // each end's overflow may stand its solve's tolerance and rounding from what filled the pond
      const long start = engine::LateralStepStart(t);
      const double before = engine::LateralFlowTolerance * std::max(PondChannelInflowSeries(s, c, start), 1.0) + unit;
      if (std::fabs(over - out - stored) > (flowTolerance + before + 2 * unit) * h + 0.01 && ++pondFaults <= 3)
        ADD_FAILURE() << at << ": the pond's balance at step " << t << ": over " << over << " m3, out " << out
                      << " m3, stored " << stored << " m3 (storage " << RouteStorageSeries(t, 1) << ")";
    }
    EXPECT_EQ(riverFaults + weirFaults + pondFaults + uphillFaults, 0)
        << at << ": steps whose river's balance, weir, pond's balance or level order fail: " << riverFaults << ", "
        << weirFaults << ", " << pondFaults << ", " << uphillFaults << " of " << end;
    if (crossings > 0) std::printf("%s: %d of %ld steps stand where the weir law jumps over their solution\n", at.c_str(), crossings, end);
  }

  std::string said_;
};

}  // namespace enginetest
