// The water-surface profile along the side weir of the lateral fixtures, as a lateral step asks
// for it: the overflow for a flow below the weir and a pond level, swept over both. A step solves
// flow below + overflow = inflow for the flow below, which has a solution to find only where the
// overflow follows the flow below without jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
  // form: the channel's sections read as that form (0: as the file gives them)
  void Prepare(const char* fixture, int form = 0) {
    LateralCase lc;
    lc.fixture = fixture;
    lc.pitch = 10;
    lc.outlets = false;
    lc.inflow = {0, 5, 0};
    ASSERT_TRUE(ReadLateral(lc, 10));
    if (form != 0) PondChannelSectionForm(1, 1, 1) = static_cast<vb::Integer>(form);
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

  // Two flows below halved towards where the overflow changes most between them: whether it jumps
  // there beyond the grain, where the channel above starts to flow or a section turns critical.
  struct Halved {
    bool jump = false, still = false, critical = false;
    std::string what;
  };
  Halved Halve(double x0, double x1, float pond) {
    const HalvedFlows f = HalveTowardsTheChange(x0, x1, [&](double x) { return At(x, pond).over; });
    const State a = At(f.x0, pond);
    const double grain = Grain();
    const State b = At(f.x1, pond);
    const double allowed = std::max(grain, Grain()) + 0.05;
    Halved h;
    h.what = "from " + std::to_string(a.over) + " at " + std::to_string(f.x0) + " to " + std::to_string(b.over) +
             " at " + std::to_string(f.x1) + " (grain " + std::to_string(allowed) + ")";
    h.jump = std::fabs(b.over - a.over) > allowed;
    h.still = a.above <= still(f.x0) || b.above <= still(f.x1);
    h.critical = a.critical != b.critical;
    return h;
  }

  // Whether the overflow jumps between two flows below, where the channel above does not start to
  // flow and no section turns to its critical level (there it may).
  bool Jumps(double x0, double x1, float pond, std::string& what) {
    const Halved h = Halve(x0, x1, pond);
    what = h.what;
    return h.jump && !h.still && !h.critical;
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

// The overflow rises with the flow below the weir and follows it without a jump, at every pond
// level from below the crest to the table's top and every flow below up to the rivers' floods, at
// the fixtures' entered Froude limit of 1: a step of a lateral routing then has exactly one
// solution. Pairs whose difference grows beyond the last pair's are halved down to a millionth of
// a cubic metre a second: near the pond's level the weir law grows as the root of the levels'
// difference, steep but continuous. At a limit out of reach a section whose balance has no level
// takes its critical level there, a jump of its own; the overflow still does not fall.
TEST_F(WeirReachProfile, TheOverflowRisesWithTheFlowBelow) {
  struct Case {
    const char* fixture;
    float top;       // the pond table's top (m)
    float froude;    // the Froude limit
    bool critical;   // a jump where a section takes its critical level is the limit's
    int form;        // the sections' form: shapes (1), a width table (2), a width and perimeter table (3)
  };
  // The table file's width table read without its perimeters is a wide channel's (form 2).
  const Case cases[] = {{"lateral_602_table.dat", 12.5f, 1, false, 3},
                        {"lateral_602_table.dat", 12.5f, 1, false, 2},
                        {"lateral_602_irregular.dat", 12.0f, 1, false, 1},
                        {"lateral_602_irregular.dat", 12.0f, 100, true, 1}};
  for (const Case& k : cases) {
    Prepare(k.fixture, k.form);
    PondSideWeirFroude(1, 1) = k.froude;
    int faults = 0;
    long pairs = 0, halved = 0;
    for (float pond = 10.0f; pond <= k.top + 1e-4f && faults < 5; pond += 0.1f) {
      State last = At(0.1, pond);
      double lastGrain = Grain(), lastStep = 0;
      for (int i = 2; i <= 300 && faults < 5; ++i) {
        const double below = 0.1 * i;
        const State now = At(below, pond);
        const double grain = std::max(lastGrain, Grain()) + 0.01, step = now.over - last.over;
        const std::string at = std::string(k.fixture) + " (form " + std::to_string(k.form) + ") at a limit of " +
                               std::to_string(k.froude) + ", pond " + std::to_string(pond) + ", flow below " +
                               std::to_string(below);
        ++pairs;
        if (step < -grain) {
          ADD_FAILURE() << at << ": the overflow falls from " << last.over << " to " << now.over;
          ++faults;
        }
        if (std::fabs(step) > 2 * std::fabs(lastStep) + grain + 0.05) {
          ++halved;
          const Halved h = Halve(below - 0.1, below, pond);
          if (h.jump && !(k.critical && h.critical)) {
            ADD_FAILURE() << at << ": the overflow jumps " << h.what;
            ++faults;
          }
          At(below, pond);
        }
        last = now;
        lastGrain = Grain();
        lastStep = step;
      }
    }
    std::printf("%s (form %d) at a limit of %g: %ld pairs of flows below, %ld halved\n", k.fixture, k.form, k.froude,
                pairs, halved);
  }
}

// A higher pond takes no more from the river at the same flow below the weir where it returns
// water or nothing crosses: over a grid of pond levels from below the crest to the table's top the
// overflow does not rise, beyond the profile's grain. Where the river pours into the pond at both
// levels the balance's lateral flow term lowers the river's level upstream less as the pond takes
// less, which lifts the pour by up to a few per cent over 5 cm of pond; those pairs are counted.
TEST_F(WeirReachProfile, AHigherPondTakesNoMore) {
  struct Case {
    const char* fixture;
    float top;
    int form;  // the sections' form, as in the sweep over the flow below
  };
  for (const Case& k : {Case{"lateral_602_table.dat", 12.5f, 3}, Case{"lateral_602_table.dat", 12.5f, 2},
                        Case{"lateral_602_irregular.dat", 12.0f, 1}}) {
    Prepare(k.fixture, k.form);
    PondSideWeirFroude(1, 1) = 1;
    int faults = 0;
    long checked = 0, pours = 0;
    for (int i = 1; i <= 60 && faults < 5; ++i) {
      const double below = 0.5 * i;
      State last = At(below, 10.0f);
      double lastGrain = Grain();
      for (float pond = 10.05f; pond <= k.top + 1e-4f && faults < 5; pond += 0.05f) {
        const State now = At(below, pond);
        const double grain = std::max(lastGrain, Grain()) + 0.01;
        if (now.over > 0 && last.over > 0) {
          ++pours;
        } else {
          ++checked;
          if (now.over > last.over + grain) {
            ADD_FAILURE() << k.fixture << " (form " << k.form << "), flow below " << below << ": the pond at " << pond
                          << " takes " << now.over << ", at " << pond - 0.05f << " it took " << last.over << " (grain "
                          << grain << ")";
            ++faults;
          }
        }
        last = now;
        lastGrain = Grain();
      }
    }
    std::printf("%s (form %d): %ld pairs of pond levels checked, %ld where both pour\n", k.fixture, k.form, checked,
                pours);
  }
}

}  // namespace
}  // namespace enginetest
