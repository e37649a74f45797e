// The water-surface profile along the side weir of the lateral fixtures, as a lateral step asks
// for it: the overflow for a flow below the weir and a pond level, swept over both. A step solves
// flow below + overflow = inflow for the flow below, which has a solution to find only where the
// overflow follows the flow below without jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/lateral_state.h"
#include "engine/side_weir.h"
#include "lateral_reference_routing.h"
#include "lateral_run_support.h"

namespace enginetest {
namespace {

using namespace model;

class WeirReachProfile : public LateralRunFixture {
 protected:
  // The fixture prepared by a run of the program, whose cells the profile then works on.
  void Prepare(const char* fixture) {
    LateralCase lc;
    lc.fixture = fixture;
    lc.pitch = 10;
    lc.outlets = false;
    lc.inflow = {0, 5, 0};
    ASSERT_TRUE(ReadLateral(lc, 10));
    engine::RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << said_;
    sections_ = engine::LateralCount(PondChannelSectionCountCopy(1, 1, 1));
    RouteStorageSeries(1, 1) = 1;  // a pond holding water counts its sections' switches
  }

  struct State {
    double over = 0, above = 0;  // the overflow and the flow in the channel above the weir
    bool critical = false;       // a section took its critical level
    std::string fault;           // what of the profile's state breaks the physics, if anything
  };

  // The overflow for the flow below and the pond level, with what must hold of its profile: every
  // section stands between its bed and 5 m above the higher of the river below and the pond;
  // each section's overflow is the weir law at its level; the overflow is their sum along the
  // weir, finite, and gives back no more than the pond's free overflow.
  State At(double below, float pond) {
    const int s = 1, c = 1;
    State r;
    const Long switches = engine::LateralSupercriticalCount;
    r.over = WeirOverflowAt(below, pond, 2);
    r.critical = engine::LateralSupercriticalCount != switches;
    const double river = PondSectionLevelSeries(s, c, 2, 1);
    double sum = 0;
    for (long k = 1; k <= sections_; ++k) {
      const double z = PondSectionLevelSeries(s, c, 2, k), bed = PondCalcSectionBedLevel(s, c, 1, k);
      // the weir's downstream end takes the level of the section below it, bed or not
      if (!(z >= std::min(bed, river) - 1e-4 && z <= std::max<double>(river, pond) + 5))
        r.fault += " section " + std::to_string(k) + " at " + std::to_string(z);
      Single law = 0;
      engine::ComputeSideWeirOverflowAt(engine::SideWeirSiteAt(k, 2), static_cast<Single>(z), law);
      if (std::fabs(law - PondCalcSectionOverflow(s, c, k)) > 1e-4 * std::max(1.0f, std::fabs(law)))
        r.fault += " section " + std::to_string(k) + " overflow off its level's weir law";
      if (k > 1)
        sum += (PondCalcSectionOverflow(s, c, k - 1) + PondCalcSectionOverflow(s, c, k)) *
               PondCalcSectionSpacing(s, c, 1, k) / 2;
    }
    r.above = PondCalcSectionDischarge(s, c, sections_);
    if (!std::isfinite(r.over) || std::fabs(r.over - sum) > 1e-5 * std::max(1.0, std::fabs(sum)))
      r.fault += " overflow " + std::to_string(r.over) + " for the sections' " + std::to_string(sum);
    // no more back than the pond pours over the whole weir into a channel below the crest
    double free = 0;
    for (long k = 2; k <= sections_; ++k) {
      Single q1 = 0, q0 = 0;
      engine::ComputeSideWeirOverflowAt(engine::SideWeirSiteAt(k - 1, 2), -1000.0f, q0);
      engine::ComputeSideWeirOverflowAt(engine::SideWeirSiteAt(k, 2), -1000.0f, q1);
      free += (q0 + q1) * PondCalcSectionSpacing(s, c, 1, k) / 2;
    }
    if (r.over < free - 1e-4 * std::max(1.0, -free))
      r.fault +=
          " a return of " + std::to_string(-r.over) + " beyond the pond's free overflow " + std::to_string(-free);
    return r;
  }

  // What the overflow is uncertain by at the profile's last state: each section's level is found to
  // the level tolerance, and near the pond's level the weir law grows as the root of the levels'
  // difference.
  double Grain() {
    const int s = 1, c = 1;
    const double tol = 2 * engine::LateralLevelTolerance;
    double grain = 0;
    for (long k = 2; k <= sections_; ++k) {
      Single up = 0, down = 0;
      const Single z = PondSectionLevelSeries(s, c, 2, k);
      engine::ComputeSideWeirOverflowAt(engine::SideWeirSiteAt(k, 2), static_cast<Single>(z + tol), up);
      engine::ComputeSideWeirOverflowAt(engine::SideWeirSiteAt(k, 2), static_cast<Single>(z - tol), down);
      grain += std::fabs(up - down) * PondCalcSectionSpacing(s, c, 1, k) / 2;
    }
    return grain;
  }

  // Whether the overflow jumps between two flows below: their difference does not shrink as the
  // interval does. A steep but continuous overflow (near the pond's level) shrinks as the interval's
  // root; a jump keeps its size down to a millionth of a cubic metre a second, beyond the grain.
  bool Jumps(double x0, double x1, float pond, std::string& what) {
    State a = At(x0, pond), b = At(x1, pond);
    for (int i = 0; i < 20; ++i) {
      const double mid = (x0 + x1) / 2;
      const State m = At(mid, pond);
      if (std::fabs(m.over - a.over) >= std::fabs(b.over - m.over)) x1 = mid, b = m;
      else x0 = mid, a = m;
    }
    const double grain = Grain();
    At(x0, pond);
    const double allowed = std::max(grain, Grain()) + 0.05;
    what = "from " + std::to_string(a.over) + " at " + std::to_string(x0) + " to " + std::to_string(b.over) + " at " +
           std::to_string(x1) + " (grain " + std::to_string(allowed) + ")";
    // where the channel above starts to flow, or a section turns to its critical level, the
    // overflow may jump
    if (a.above <= still(x0) || b.above <= still(x1) || a.critical != b.critical) return false;
    return std::fabs(b.over - a.over) > allowed;
  }

  // A channel above the weir that carries nothing: the pond gives all the flow below.
  static double still(double below) { return 0.02 * below + 0.2; }

  long sections_ = 0;
};

// Flows below 0.1 m3/s apart give overflows apart by a few per cent of the overflow and 1 m3/s,
// or, where the overflow changes more (it grows as the root of the levels' difference near the
// pond's level), by what shrinks with the interval (Jumps). The overflow may jump only where the
// channel above the weir starts to flow: below that flow no level above the weir balances with the
// channel flowing downstream, the pond above the river gives all the flow below, and the overflow
// jumps to the balanced profile's; and where a section's balance ends and it takes its critical
// level.
TEST_F(WeirReachProfile, OverflowFollowsTheFlowBelow) {
  struct Case {
    const char* fixture;
    std::vector<float> ponds;  // from below the crest (10.5) to the table's top
    float froude;              // the limit above which a section of form 1 takes its critical level
  };
  // A section of the irregular fixture whose Froude number, rounded to a tenth, passes the entered
  // limit of 1 takes its critical level: the overflow jumps there by the change of level, a switch
  // the entered limit makes. Its sweep holds the limit out of reach, and where no level of a
  // section balances (the subcritical profile ends) it also takes its critical level.
  const Case cases[] = {{"lateral_602_table.dat", {10.0f, 10.8f, 11.0f, 11.2f, 11.5f, 12.0f, 12.5f}, 1},
                        {"lateral_602_irregular.dat", {10.0f, 10.8f, 11.0f, 11.2f, 11.5f, 12.0f}, 100}};
  for (const Case& k : cases) {
    Prepare(k.fixture);
    PondSideWeirFroude(1, 1) = k.froude;
    for (float pond : k.ponds) {
      int faults = 0;
      State last = At(0.1, pond);
      for (int i = 2; i <= 300 && faults < 5; ++i) {
        const double below = 0.1 * i;
        const State now = At(below, pond);
        const std::string at = std::string(k.fixture) + ", pond " + std::to_string(pond) + ", flow below " +
                               std::to_string(below);
        if (!now.fault.empty()) {
          ADD_FAILURE() << at << ":" << now.fault;
          ++faults;
        }
        const double bound = 0.05 * std::max({1.0, std::fabs(now.over), std::fabs(last.over)}) + 1.0;
        std::string what;
        if (std::fabs(now.over - last.over) > bound && Jumps(below - 0.1, below, pond, what)) {
          ADD_FAILURE() << at << ": the overflow jumps " << what;
          ++faults;
        }
        last = At(below, pond);
      }
    }
  }
}

// A pond well above a river that carries a trickle: the pond pours over the weir, no more than
// freely, and the river takes nothing from it (once 4.7e9 m3/s into the pond, from a section level
// 2 km up).
TEST_F(WeirReachProfile, PondWellAboveATrickle) {
  for (const char* fixture : {"lateral_602_irregular.dat", "lateral_602_table.dat"}) {
    Prepare(fixture);
    for (float pond : {11.5f, 12.0f, 12.5f})
      for (double below : {0.001, 0.05, 1.0}) {
        const State r = At(below, pond);
        EXPECT_TRUE(r.fault.empty()) << fixture << ", pond " << pond << ", flow below " << below << ":" << r.fault;
        // the river below the pond takes nothing from it
        EXPECT_LE(r.over, 0) << fixture << ", pond " << pond << ", flow below " << below;
      }
  }
}

// Neither the river nor the pond above the crest: nothing crosses the weir, however little the
// river carries. Once a film of a few millimetres below the next section's bed (0.020 m3/s on the
// irregular fixture) put that section 9 m up and poured 5,067 m3/s over the weir.
TEST_F(WeirReachProfile, NothingCrossesWhereNeitherStandsAboveTheCrest) {
  for (const char* fixture : {"lateral_602_irregular.dat", "lateral_602_table.dat"}) {
    Prepare(fixture);
    int faults = 0;
    for (float pond : {10.0f, 10.4f})
      for (int i = 1; i <= 1000 && faults < 5; ++i) {
        const double below = 0.001 * i;  // the river stays below the 10.5 m crest
        const State r = At(below, pond);
        if (r.over != 0 || !r.fault.empty()) {
          ADD_FAILURE() << fixture << ", pond " << pond << ", flow below " << below << ": overflow " << r.over << r.fault;
          ++faults;
        }
      }
  }
}

}  // namespace
}  // namespace enginetest
