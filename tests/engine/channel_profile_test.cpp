#include "engine/channel_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "lateral_fixture.h"

namespace enginetest {
namespace {

double Bisect(const std::function<double(double)>& f, double lo, double hi) {
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    if ((f(lo) < 0) == (f(mid) < 0)) lo = mid;
    else hi = mid;
  }
  return (lo + hi) / 2;
}

// A prismatic rectangular reach without a weir: B = 10 m, n = 0.03, bed 1/1000, sections 10 m apart.
class ChannelProfile : public LateralFixture {
 protected:
  static constexpr double kB = 10, kN = 0.03, kSlope = 0.001, kDx = 10;
  static constexpr long kSections = 11;

  void SetUp() override {
    LateralFixture::SetUp();
    PondChannelSectionForm(1, 1, 1) = 1;
    PondChannelSectionCountCopy(1, 1, 1) = kSections;
    PondWeirDownstreamSection(1, 1) = 1;
    EnsureLateralSeries(3, kSections);
    RouteStorageSeries.ReDim(3, 5);
    LateralLevelTolerance = 0.0001f;
    for (long k = 1; k <= kSections; ++k) {
      Section(k, 1, static_cast<float>(kB), 5, 5, 0, 0);
      PondCalcSectionRoughness(1, 1, 1, k) = static_cast<Single>(kN);
      PondCalcSectionBedLevel(1, 1, 1, k) = static_cast<Single>(10 + (k - 1) * kDx * kSlope);
      PondCalcSectionSpacing(1, 1, 1, k) = k == 1 ? 0.0f : static_cast<Single>(kDx);
      PondCalcSectionWeirSill(1, 1, 1, k) = 1000;
    }
    PondLevelSeries(1, 1, 2) = 0;
  }
  static double Area(double y) { return kB * y; }
  static double Radius(double y) { return kB * y / (kB + 2 * y); }
  static double Friction(double Q, double y) {
    return kN * kN * Q * Q / (Area(y) * Area(y) * std::pow(Radius(y), 4.0 / 3));
  }
  static double NormalDepth(double Q) {
    return Bisect([&](double y) { return Area(y) * std::pow(Radius(y), 2.0 / 3) * std::sqrt(kSlope) / kN - Q; }, 0.01, 10);
  }
  double Profile(double Q, double startDepth, long k) {
    PondCalcSectionDischarge(1, 1, 1) = Q;
    PondSectionLevelSeries(1, 1, 2, 1) = static_cast<Single>(10 + startDepth);
    Double total = -1;
    ComputeWeirReachProfile(2, 1.0f / 9.8f, total);
    EXPECT_DOUBLE_EQ(total, 0);
    return PondSectionLevelSeries(1, 1, 2, k) - PondCalcSectionBedLevel(1, 1, 1, k);
  }
};

TEST_F(ChannelProfile, UniformFlowKeepsTheNormalDepth) {
  const double Q = 20, yn = NormalDepth(Q);
  // Within the level tolerance of each section, carried in single precision.
  for (long k = 2; k <= kSections; ++k) EXPECT_NEAR(Profile(Q, yn, k), yn, 0.001) << k;
  EXPECT_NEAR(PondCalcSectionDischarge(1, 1, kSections), Q, 1e-9);
  EXPECT_FALSE(LateralProfileUnbalanced);
}

// The standard step method with the full velocity heads, upstream from the start section.
TEST_F(ChannelProfile, WithoutOverflowTheProfileIsTheStandardStep) {
  const double Q = 20;
  for (double start : {1.2, 2.5}) {  // a drawdown and a backwater curve
    double y = start;
    for (long k = 2; k <= kSections; ++k) {
      const double y1 = y;
      auto energy = [&](double y2) {
        const double v1 = Q / Area(y1), v2 = Q / Area(y2);
        return (kDx * kSlope + y2 + v2 * v2 / 19.6) - (y1 + v1 * v1 / 19.6 + kDx * (Friction(Q, y1) + Friction(Q, y2)) / 2);
      };
      y = Bisect(energy, 0.8, 6);
      EXPECT_NEAR(Profile(Q, start, k), y, 0.002) << "start " << start << " section " << k;
    }
  }
}

TEST_F(ChannelProfile, EdgesOfTheReach) {
  // One section: nothing above it, no overflow.
  PondChannelSectionCountCopy(1, 1, 1) = 1;
  Double total = -1;
  PondSectionLevelSeries(1, 1, 2, 1) = 11;
  PondCalcSectionDischarge(1, 1, 1) = 5;
  ComputeWeirReachProfile(2, 0.1f, total);
  EXPECT_DOUBLE_EQ(total, 0);
  // The start section at the bed of the weir's downstream end: the reach is dry.
  PondChannelSectionCountCopy(1, 1, 1) = kSections;
  PondWeirDownstreamSection(1, 1) = 2;
  PondSectionLevelSeries(1, 1, 2, 3) = 99;
  PondSectionLevelSeries(1, 1, 2, 1) = PondCalcSectionBedLevel(1, 1, 1, 2);
  PondCalcSectionDischarge(1, 1, 1) = 5;
  ComputeWeirReachProfile(2, 0.1f, total);
  EXPECT_FLOAT_EQ(PondSectionLevelSeries(1, 1, 2, 2), PondCalcSectionBedLevel(1, 1, 1, 2));
  EXPECT_DOUBLE_EQ(PondCalcSectionDischarge(1, 1, 2), 0);
  // Above the dry section the reach is dry too: nothing of an earlier trial stays behind.
  for (long k = 3; k <= kSections; ++k) {
    EXPECT_FLOAT_EQ(PondSectionLevelSeries(1, 1, 2, k), PondCalcSectionBedLevel(1, 1, 1, k)) << k;
    EXPECT_DOUBLE_EQ(PondCalcSectionDischarge(1, 1, k), 0) << k;
  }
  EXPECT_DOUBLE_EQ(total, 0);
  // The weir's downstream end takes the level of the section below it.
  PondWeirDownstreamSection(1, 1) = 2;
  Profile(20, 2.0, 2);
  EXPECT_FLOAT_EQ(PondSectionLevelSeries(1, 1, 2, 2), 12.0f);
}

TEST_F(ChannelProfile, OverflowAlongTheWeir) {
  // A level crest at 11.5 from section 2 on, the pond empty far below.
  for (long k = 2; k <= kSections; ++k) PondCalcSectionWeirSill(1, 1, 1, k) = 11.5;
  PondWeirDownstreamSection(1, 1) = 2;
  PondRouteLevel(1, 1, 1) = 0;
  PondSideWeirCrestHeight(1, 1) = 11.5f;
  PondCalcSectionDischarge(1, 1, 1) = 20;
  PondSectionLevelSeries(1, 1, 2, 1) = 12.2f;
  Double total = 0;
  ComputeWeirReachProfile(2, 1.0f / 9.8f, total);
  double sum = 0;
  for (long k = 2; k <= kSections; ++k)
    sum += (PondCalcSectionOverflow(1, 1, k - 1) + PondCalcSectionOverflow(1, 1, k)) * kDx / 2;
  EXPECT_GT(total, 0);
  EXPECT_NEAR(total, sum, 1e-6);
  // Going upstream the channel carries the start flow plus what left it over the weir.
  for (long k = 2; k <= kSections; ++k)
    EXPECT_GT(PondCalcSectionDischarge(1, 1, k), PondCalcSectionDischarge(1, 1, k - 1)) << k;
}

TEST_F(ChannelProfile, SupercriticalSectionsTakeTheCriticalLevel) {
  // A steep reach (1/50): the balance gives a shooting flow, replaced by the critical depth.
  for (long k = 1; k <= kSections; ++k)
    PondCalcSectionBedLevel(1, 1, 1, k) = static_cast<Single>(10 + (k - 1) * kDx / 50);
  PondChannelSectionForm(1, 1, 1) = 1;
  const double Q = 20, yc = std::cbrt(Q * Q / (9.8 * kB * kB));
  LateralSupercriticalCount = 0;
  LateralMaxFroude = 0;
  RouteStorageSeries(1, 1) = 0;  // the pond is still empty: corrected, not counted
  Profile(Q, 0.5, 2);
  EXPECT_NEAR(PondSectionLevelSeries(1, 1, 2, 5) - PondCalcSectionBedLevel(1, 1, 1, 5), yc, 0.002);
  EXPECT_EQ(LateralSupercriticalCount, 0);
  RouteStorageSeries(1, 1) = 10;
  Profile(Q, 0.5, 2);
  EXPECT_GT(LateralSupercriticalCount, 0);
  // no level balances a shooting flow: the profile says so, for the step to count
  EXPECT_TRUE(LateralProfileUnbalanced);
  for (long k = 2; k <= kSections; ++k)
    EXPECT_NEAR(PondSectionLevelSeries(1, 1, 2, k) - PondCalcSectionBedLevel(1, 1, 1, k), yc, 0.002) << k;
}

TEST(CriticalLevel, Shapes) {
  // Rectangle: (Q^2 / (g B^2))^(1/3).
  EXPECT_NEAR(ComputeCriticalLevel(1, 11, 20, 3, 3, 0, 0, 0, 0, 0, 0, 10, 10), 10 + std::cbrt(400.0 / (9.8 * 100)), 1e-6);
  // Trapezoid: Q^2 / g = A^3 / T at the result.
  const double y = ComputeCriticalLevel(1, 11, 20, 3, 3, 1, 1, 0, 0, 0, 0, 0, 4);
  const double A = 4 * y + y * y, T = 4 + 2 * y;
  EXPECT_NEAR(400 / 9.8, A * A * A / T, 0.5);
  // V-shaped: the triangular form instead of a division by the bed width.
  const double v = ComputeCriticalLevel(1, 11, 2, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_NEAR(4 / 9.8, std::pow(v * v, 3) / (2 * v), 1e-6);
  // Compound, both banks overtopped: on the 0.001 grid, not above the exact depth.
  const double c = ComputeCriticalLevel(2, 3, 100, 1, 1, 1, 1, 2, 2, 2, 2, 0, 3);
  auto F = [](double d) {
    const double K1 = 4, K2 = 3 + 1 + 2 - 2 + 1 + 2 - 2, K3 = -0.5 - 2 + 1 - 0.5 - 2 + 1;
    const double a = K1 / 2 * d * d + K2 * d + K3;
    return (K1 * d + K2) * 10000 / 9.8 - a * a * a;
  };
  EXPECT_GE(F(c), 0);
  EXPECT_LT(F(c + 0.001), 0);
  EXPECT_EQ(ComputeCriticalLevel(3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1), 0);
}

}  // namespace
}  // namespace enginetest
