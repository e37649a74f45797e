/*
 * Checks the water surface profile computed by FutoKeisan() and the two data checks that can
 * precede it. Input and results live in global section arrays: Reach() fills them, a test alters
 * some entries, the calculation runs, and levels, velocities and Froude numbers are read back from
 * the same globals. Section 1 is the downstream end, where the start kind sets the level, and the
 * others are solved upstream from it. Expected depths come from a separate standard step solved by
 * bisection.
 */
#include "calc/nonuniform_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nonuniform_flow_file.h"

namespace toolstest {
namespace {

using namespace engine;
using namespace calc;

// A rectangular reach B 10 m, n 0.03, Q 20 m3/s on a bed rising 1/1000 upstream.
class NonUniformProfile : public ::testing::Test {
 protected:
  static constexpr double kB = 10, kN = 0.03, kQ = 20, kSlope = 0.001, kDx = 100;

  void SetUp() override { Reach(11); }

  void Reach(long n) {
    // At least 50 sections are dimensioned even for a short reach, so tests can fill and read
    // entries past the count. The settings below are set again on each call, which lets a loop
    // over cases start from the same state.
    DimensionNonUniformFlowSectionArrays(static_cast<vb::Integer>(std::max<long>(n, 50)));
    NonUniformSectionCount = static_cast<vb::Single>(n);
    NonUniformSectionShape = 1;
    NonUniformStartKind = 1;
    NonUniformDepthKind = 1;
    NonUniformFroudeLimit = 1;
    NonUniformTolerance = 0.001f;
    NonUniformVelocityHeadChoice = 1;
    NonUniformStartLevel = 0;
    for (long i = 1; i <= n; ++i) {
      NonUniformDistance(i) = static_cast<vb::Single>(kDx * (i - 1));
      NonUniformBedHeight(i) = static_cast<vb::Single>(10 + kSlope * kDx * (i - 1));
      NonUniformRoughness(i) = static_cast<vb::Single>(kN);
      NonUniformWidthB(i) = static_cast<vb::Single>(kB);
      NonUniformHeightHL(i) = 8;
      NonUniformHeightHR(i) = 8;
      NonUniformDischarge(i) = kQ;
    }
  }
  static double Depth(long i) { return NonUniformLevel(i) - NonUniformBedHeight(i); }

  // Subcritical root of f between the critical depth and 20 m, f rising with h.
  static double Root(const std::function<double(double)>& f, double lo, double hi) {
    // 200 halvings shrink the bracket to the resolution of a double. f must be negative at lo and
    // positive at hi; without that sign change the result just runs to one end of the bracket.
    for (int k = 0; k < 200; ++k) {
      const double m = (lo + hi) / 2;
      (f(m) > 0 ? hi : lo) = m;
    }
    return (lo + hi) / 2;
  }
  // Textbook standard step on the rectangular reach from the downstream depth h1.
  static std::vector<double> StandardStep(double h1, long n, double alpha = 1.0) {
    // Velocity head for the area kB * h; the friction below is Manning's slope, n^2 Q^2 / (A^2
    // R^(4/3)).
    auto head = [&](double h) { return alpha * kQ * kQ / (2 * 9.8 * (kB * h) * (kB * h)); };
    auto friction = [&](double h) {
      const double a = kB * h, r = a / (kB + 2 * h);
      return kN * kN * kQ * kQ / (a * a * std::pow(r, 4.0 / 3.0));
    };
    const double yc = std::cbrt((kQ / kB) * (kQ / kB) / 9.8);
    std::vector<double> depth{h1};
    for (long i = 2; i <= n; ++i) {
      const double below = depth.back();
      // Friction loss is the mean of both end slopes times the distance. The half that belongs to
      // the known section is added here, and the half that depends on the unknown depth is
      // subtracted inside the root function. Entry i - 1 of the returned vector is section i.
      const double energy = below + head(below) + kDx / 2 * friction(below);
      depth.push_back(Root(
          [&](double h) { return kSlope * kDx + h + head(h) - kDx / 2 * friction(h) - energy; }, yc, 20));
    }
    return depth;
  }
};

// 1.646 m satisfies Manning's formula here: area 16.46 and radius 1.238 give a velocity of about
// 1.215 and a discharge of about 20.
TEST_F(NonUniformProfile, NormalDepthStartKeepsTheNormalDepthUpTheReach) {
  ASSERT_EQ(CheckNonUniformStart(), NonUniformStop::None);
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  EXPECT_NEAR(Depth(1), 1.646, 1e-4);
  for (long i = 2; i <= 11; ++i) {
    // Each step stays within the tolerance of the energy equation's root from the level below,
    // so the depth keeps to the normal depth from section to section.
    EXPECT_NEAR(Depth(i), StandardStep(Depth(i - 1), 2)[1], 0.0015) << "section " << i;
    EXPECT_NEAR(Depth(i), Depth(i - 1), 0.002) << "section " << i;
    EXPECT_NEAR(Depth(i), 1.646, 0.003) << "section " << i;
  }
  EXPECT_FLOAT_EQ(NonUniformVelocityHeadCoef, 1.0f);
  EXPECT_NEAR(NonUniformVelocity(5), kQ / (kB * Depth(5)), 1e-4);
  EXPECT_LT(NonUniformFroude(5), 1);
}

TEST_F(NonUniformProfile, CriticalDepthStartIsRoundedToTheMillimetre) {
  // The search uses A / B and Fr 1 whatever the depth kind and the limit.
  NonUniformStartKind = 2;
  NonUniformDepthKind = 2;
  NonUniformFroudeLimit = 2;
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  EXPECT_NEAR(Depth(1), 0.742, 1e-4);
  // With the radius the critical start counts as supercritical under the limit 1 and moves up.
  NonUniformFroudeLimit = 1;
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  // At 0.742 m the velocity is 20 / 7.42 = 2.695 and the radius 0.646, so the Froude number with
  // the radius is 2.695 / 2.516 = 1.07. That passes the limit 2 used first but not the limit 1,
  // which is why the same start now moves.
  EXPECT_GT(NonUniformFroude(1), 1);
  EXPECT_GT(Depth(1), 0.75);
  EXPECT_FLOAT_EQ(RoundNonUniformStartLevel(1.2345f), 1.235f);
  EXPECT_FLOAT_EQ(RoundNonUniformStartLevel(1.2344f), 1.234f);
}

// A start 2.0 m deep lies above the normal depth of 1.646 m, so depths must fall upstream towards
// it. Choice 1 uses a velocity head coefficient of 1.0 and choice 2 uses 1.1, and the reference is
// computed with the same value.
TEST_F(NonUniformProfile, BackwaterFromAGivenLevelFollowsAnIndependentStandardStep) {
  for (int choice : {1, 2}) {
    SCOPED_TRACE(choice);
    NonUniformStartKind = 3;
    NonUniformStartLevel = 12.0f;  // 2.0 m above the bed, unrounded
    NonUniformVelocityHeadChoice = static_cast<vb::Single>(choice);
    ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
    EXPECT_FLOAT_EQ(NonUniformLevel(1), 12.0f);
    EXPECT_FLOAT_EQ(NonUniformVelocityHeadCoef, choice == 1 ? 1.0f : 1.1f);
    const std::vector<double> expected = StandardStep(2.0, 11, choice == 1 ? 1.0 : 1.1);
    for (long i = 2; i <= 11; ++i) EXPECT_NEAR(Depth(i), expected[i - 1], 0.002) << "section " << i;
    EXPECT_GT(Depth(2), 1.646);
    EXPECT_LT(Depth(11), Depth(2) - 0.1);  // the backwater dies out upstream
  }
}

// With a level bed and no roughness the energy of both sections is equal. Section 1 has 1.5 + 400
// / (19.6 * 225) = 1.591 m; at width 8 this is met by a depth of about 1.436 m, so the narrowing
// lowers the surface. Start kind 3 is needed because a normal depth start refuses such data.
TEST_F(NonUniformProfile, WithoutFrictionOnlyTheVelocityHeadsCount) {
  Reach(2);
  NonUniformRoughness(1) = NonUniformRoughness(2) = 0;
  NonUniformBedHeight(2) = 10;
  NonUniformWidthB(2) = 8;
  NonUniformStartKind = 3;
  NonUniformStartLevel = 11.5f;
  ASSERT_EQ(CheckNonUniformStart(), NonUniformStop::None);
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  const double e1 = 1.5 + kQ * kQ / (19.6 * 15.0 * 15.0);
  const double h2 = Root([&](double h) { return h + kQ * kQ / (19.6 * 64 * h * h) - e1; }, 1.0, 20);
  EXPECT_NEAR(Depth(2), h2, 0.001);
}

// The given depth of 0.4 m means a velocity of 5 m/s and a Froude number of 2.53. The level is
// raised to the critical depth, 0.742 m, and area and velocity follow it, while the Froude number
// still describes the 0.4 m that was given.
TEST_F(NonUniformProfile, SupercriticalSectionTakesTheCriticalLevelAndKeepsItsFroudeNumber) {
  NonUniformStartKind = 3;
  NonUniformStartLevel = 10.4f;
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  const double yc = std::cbrt((kQ / kB) * (kQ / kB) / 9.8);
  EXPECT_NEAR(Depth(1), yc, 0.002);
  const double fr = (kQ / (kB * 0.4)) / std::sqrt(9.8 * 0.4);
  EXPECT_NEAR(NonUniformFroude(1), fr, 1e-3);
  EXPECT_NEAR(NonUniformVelocity(1), kQ / NonUniformArea(1), 1e-4);
  EXPECT_NEAR(NonUniformArea(1), kB * Depth(1), 1e-3);
}

// A normal depth start needs roughness at section 1 and a bed that rises over a real distance to
// section 2. The other kinds do not use that slope, so a level bed passes with kind 2, and a zero
// roughness further up does not concern the start.
TEST_F(NonUniformProfile, DataTheStartCannotUseAreRefusedBeforeSolving) {
  struct Case {
    const char* what;
    int kind;
    std::function<void()> change;
    NonUniformStop stop;
  } const cases[] = {
      {"no roughness at the lower end", 1, [] { NonUniformRoughness(1) = 0; }, NonUniformStop::NormalStartData},
      {"equal distances", 1, [] { NonUniformDistance(2) = 0; }, NonUniformStop::NormalStartData},
      {"level bed", 1, [] { NonUniformBedHeight(2) = 10; }, NonUniformStop::NormalStartData},
      {"falling bed", 1, [] { NonUniformBedHeight(2) = 9; }, NonUniformStop::NormalStartData},
      {"level bed, critical start", 2, [] { NonUniformBedHeight(2) = 10; }, NonUniformStop::None},
      {"start level at the bed", 3, [] { NonUniformStartLevel = 10; }, NonUniformStop::StartAtBed},
      {"start level above the bed", 3, [] { NonUniformStartLevel = 10.01f; }, NonUniformStop::None},
      {"S = 0 beyond the lower end", 1, [] { NonUniformRoughness(3) = 0; }, NonUniformStop::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reach(11);
    NonUniformStartKind = c.kind;
    // The change comes after Reach() and the start kind, since either would overwrite it.
    c.change();
    EXPECT_EQ(CheckNonUniformStart(), c.stop);
  }
  EXPECT_NE(std::string(NonUniformStopMessage(NonUniformStop::StartAtBed)), "");
}

// Failed quantities are listed once each in a fixed order, not by section: HUR fails at section 7
// and BL at section 3, yet HUR comes first. A count below 2 is reported alone, even with a zero
// width present. Widths must be above 0, while slopes and roughness fail only when negative. Only
// the count and start level messages beep.
TEST_F(NonUniformProfile, CalculationChecksNameTheFailedQuantitiesInTheirFixedOrder) {
  const std::string ending = "は､0より大きい数値を入力のこと";
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string message;
    bool beep;
  } const cases[] = {
      {"count 1", [] { NonUniformSectionCount = 1; NonUniformWidthB(1) = 0; },
       "河道断面数は\r\n2以上の数値を入力のこと", true},
      {"B and DL", [] { NonUniformWidthB(2) = 0; NonUniformSlopeDL(4) = -1; }, "B DL " + ending, false},
      {"negative roughness", [] { NonUniformRoughness(3) = -0.01f; }, "S " + ending, false},
      {"zero slopes and roughness pass", [] { NonUniformSlopeDL(2) = NonUniformSlopeDR(2) = NonUniformRoughness(2) = 0; },
       "", false},
      {"compound BL and HUR", [] {
         // Compound sections bring the flood plains into the check, so all of them first get
         // positive values and just the two zeros set afterwards can fail.
         NonUniformSectionShape = 2;
         for (long i = 1; i <= 11; ++i) {
           NonUniformWidthBL(i) = NonUniformWidthBR(i) = 5;
           NonUniformTopHUL(i) = NonUniformTopHUR(i) = 1;
         }
         NonUniformWidthBL(3) = 0;
         NonUniformTopHUR(7) = 0;
       }, "HUR BL " + ending, false},
      {"single sections ignore the flood plains", [] { NonUniformWidthBL(3) = -1; }, "", false},
      {"start level below the bed", [] { NonUniformStartKind = 3; NonUniformStartLevel = 9.99f; },
       "計算開始水位は\r\n河床高以上の数値を入力のこと", true},
      {"stored level ignored by normal start", [] { NonUniformStartLevel = 1; }, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reach(11);
    c.change();
    const NonUniformCheck check = CheckNonUniformData();
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.beep, c.beep);
  }
}

// A single section's flood plains are left out of the profile, not emptied: the calculation
// writes no input, neither those nor the sections after the count.
TEST_F(NonUniformProfile, SingleSectionsKeepTheirFloodPlainsAndTheProfileWritesNoInput) {
  // All 50 sections get data but 7 are counted, which leaves 43 filled ones to show a write past
  // the count.
  Reach(50);
  NonUniformSectionCount = 7;
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  std::vector<vb::Single> plain;
  for (long i = 1; i <= 7; ++i) plain.push_back(NonUniformLevel(i));
  for (long i = 1; i <= 7; ++i) {
    NonUniformWidthBL(i) = NonUniformWidthBR(i) = 3;
    NonUniformSlopeUL(i) = NonUniformSlopeUR(i) = 2;
    NonUniformTopHUL(i) = NonUniformTopHUR(i) = 1.5f;
  }
  NonUniformSectionName(8) = "No.8";
  const auto inputs = [] {
    std::vector<double> v;
    for (long i = 1; i <= 50; ++i)
      for (auto* a : {&NonUniformDistance, &NonUniformRoughness, &NonUniformBedHeight, &NonUniformWidthB,
                      &NonUniformSlopeDL, &NonUniformSlopeDR, &NonUniformHeightHL, &NonUniformHeightHR,
                      &NonUniformWidthBL, &NonUniformWidthBR, &NonUniformSlopeUL, &NonUniformSlopeUR,
                      &NonUniformTopHUL, &NonUniformTopHUR})
        v.push_back((*a)(i));
    // Discharges are read in their own loop, apart from the list of section arrays above.
    for (long i = 1; i <= 50; ++i) v.push_back(NonUniformDischarge(i));
    return v;
  };
  const std::vector<double> before = inputs();
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(NonUniformSectionName(8), "No.8");
  for (long i = 1; i <= 7; ++i) EXPECT_EQ(NonUniformLevel(i), plain[static_cast<size_t>(i - 1)]) << i;
}

// The critical depth for 20000 m3/s on a width of 10 m is the cube root of 2000^2 / 9.8, about 74
// m. The search gives up long before that and leaves its last level in section 1.
TEST_F(NonUniformProfile, StartSearchThatNeverTurnsStops) {
  NonUniformStartKind = 2;
  for (long i = 1; i <= 11; ++i) NonUniformDischarge(i) = 20000;  // critical depth far above 11.111 m
  EXPECT_EQ(FutoKeisan(), NonUniformStop::StartNotFound);
  EXPECT_NEAR(Depth(1), 11.111, 1e-3);
}

// How fast a long reach is computed is nonuniform_profile_bench's.
TEST_F(NonUniformProfile, LongCompoundReachStaysNormal) {
  // Banks only 1 m high put part of the 60 m3/s on the flood plains. Every section has the same
  // shape and slope, so the normal depth is the same along the whole reach and any drift over 5000
  // steps would show against section 1.
  const long n = 5000;
  Reach(n);
  NonUniformSectionShape = 2;
  for (long i = 1; i <= n; ++i) {
    NonUniformHeightHL(i) = NonUniformHeightHR(i) = 1;
    NonUniformWidthBL(i) = NonUniformWidthBR(i) = 20;
    NonUniformSlopeUL(i) = NonUniformSlopeUR(i) = 2;
    NonUniformTopHUL(i) = NonUniformTopHUR(i) = 3;
    NonUniformDischarge(i) = 60;
  }
  ASSERT_EQ(FutoKeisan(), NonUniformStop::None);
  for (long i : {2L, 100L, 2500L, n}) EXPECT_NEAR(Depth(i), Depth(1), 0.003) << "section " << i;
  EXPECT_GT(Depth(1), 1.0);  // on the flood plains
}

}  // namespace
}  // namespace toolstest
