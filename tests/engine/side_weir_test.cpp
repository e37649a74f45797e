#include "engine/side_weir.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lateral_fixture.h"

namespace enginetest {
namespace {

class SideWeir : public LateralFixture {
 protected:
  void SetUp() override {
    LateralFixture::SetUp();
    EnsureLateralSeries(3, 2);
    PondCalcSectionWeirSill(1, 1, 1, 2) = 11.0;
    PondCalcSectionBedLevel(1, 1, 1, 2) = 10.0;  // weir height W = 1
    PondRouteLevel(1, 1, 1) = 8.0;
    PondSideWeirCrestHeight(1, 1) = 11.0f;
  }
  double Overflow(float channel, float pond) {
    LateralChannelLevel = channel;
    PondLevelSeries(1, 1, 1) = pond;
    ComputeSideWeirOverflow(2, 1);
    return PondCalcSectionOverflow(1, 1, 2);
  }
};

TEST_F(SideWeir, RegimesOfTheStandardFormulas) {
  struct Case {
    int choice;
    float channel, pond;
    double expected;
  };
  auto complete = [](double mu, double h1) { return mu * h1 * std::sqrt(19.6 * h1); };
  const double mu1 = 0.31 + 0.23 * 0.5;  // h1 = 0.5, W = 1
  const Case cases[] = {
      // The worked example: choice 1, h1 = 0.5, h2 = 0.2, complete overflow.
      {1, 11.5f, 11.2f, complete(mu1, 0.5)},
      // h2/h1 = 0.64: incomplete, (-mu a h2/h1 + mu b) h1 sqrt(2g h1).
      {1, 11.5f, 11.32f,
       (static_cast<float>(-0.03f * static_cast<float>(mu1)) * 0.64 + static_cast<float>(1.018f * static_cast<float>(mu1))) *
           0.5 * std::sqrt(19.6 * 0.5)},
      // h2/h1 = 0.8: submerged with mu' = 2.6 mu, the h1 / W term included.
      {1, 11.5f, 11.4f, 2.6f * static_cast<float>(mu1) * 0.4 * std::sqrt(19.6 * 0.1)},
      // Choice 4 has no incomplete regime: above 2/3 submerged with mu' = 0.91.
      {4, 11.5f, 11.35f, 2.6f * 0.35f * 0.35 * std::sqrt(19.6 * 0.15)},
      {4, 11.5f, 11.3f, 0.35 * 0.5 * std::sqrt(19.6 * 0.5)},
      // Reverse flow, channel below the crest: complete from the pond.
      {1, 10.8f, 11.5f, -complete(mu1, 0.5)},
      // A pond above the crest pours into a channel at the crest as into one below it.
      {1, 11.0f, 11.6f, -complete(0.31 + 0.23 * 0.6, 0.6)},
      // No overflow: both at the same level; both at or below the crest.
      {1, 11.4f, 11.4f, 0}, {1, 10.9f, 11.0f, 0}};
  for (const Case& c : cases) {
    PondSideWeirCoefChoice(1, 1) = static_cast<Integer>(c.choice);
    LoadSideWeirCoefficientSet(c.choice);
    EXPECT_NEAR(Overflow(c.channel, c.pond), c.expected, 2e-4) << c.choice << " " << c.channel << " " << c.pond;
  }
  PondSideWeirCoefChoice(1, 1) = 1;
  LoadSideWeirCoefficientSet(1);
  EXPECT_NEAR(Overflow(11.5f, 11.2f), 0.6652, 0.0001);
}

// Each coefficient set's regimes meet at their limits: a channel level a fiftieth of a millimetre either side of
// a limit gives the same overflow within a few tenths of a per cent, at a low and a high weir.
TEST_F(SideWeir, RegimesMeetAtTheirLimits) {
  for (int choice = 1; choice <= 4; ++choice) {
    PondSideWeirCoefChoice(1, 1) = static_cast<Integer>(choice);
    LoadSideWeirCoefficientSet(choice);
    for (float bed : {10.0f, 10.8f})  // weir heights of 1 m and 0.2 m, h1 / W up to 2.5
      for (float limit : {SideWeirCompleteLimit, SideWeirSubmergedLimit}) {
        PondCalcSectionBedLevel(1, 1, 1, 2) = bed;
        const float pond = 11.3f;  // h2 = 0.3: h1 = h2 / limit at the limit
        const float channel = 11.0f + 0.3f / limit;
        const double below = Overflow(channel - 2e-5f, pond), above = Overflow(channel + 2e-5f, pond);
        EXPECT_NEAR(below, above, 0.004 * above) << "choice " << choice << ", limit " << limit << ", bed " << bed;
      }
  }
}

TEST_F(SideWeir, PondTableStartingAtTheCrestOverflowsCompletely) {
  PondRouteLevel(1, 1, 1) = 11.0;
  const double mu = 0.31 + 0.23 * 0.5;
  EXPECT_NEAR(Overflow(11.5f, 11.4f), mu * 0.5 * std::sqrt(19.6 * 0.5), 2e-4);
}

TEST_F(SideWeir, CoefficientFileFormulasForChoiceThree) {
  PondSideWeirCoefChoice(1, 1) = 3;
  LoadSideWeirCoefficientSet(3);
  TrapezoidCoefFileFound = -1;
  TrapezoidMu1 = 0.4f;
  TrapezoidDivide1 = 0.5f;
  TrapezoidMu2a = -0.2f;
  TrapezoidMu2b = 0.9f;
  EXPECT_NEAR(Overflow(11.5f, 11.1f), 0.4 * 0.5 * std::sqrt(19.6 * 0.5), 2e-4);
  const double mu = -0.2 * 0.3 / 0.5 + 0.9;
  EXPECT_NEAR(Overflow(11.5f, 11.3f), mu * 0.3 * std::sqrt(19.6 * 0.2), 2e-4);
  // Reverse flow with the channel below the crest: h2 is taken as 0.
  EXPECT_NEAR(Overflow(10.5f, 11.5f), -0.4 * 0.5 * std::sqrt(19.6 * 0.5), 2e-4);
  // Without the file choice 3 uses the standard set.
  TrapezoidCoefFileFound = 0;
  EXPECT_NEAR(Overflow(11.5f, 11.1f), (0.28 + 0.37 * 0.5) * 0.5 * std::sqrt(19.6 * 0.5), 2e-4);
}

TEST_F(SideWeir, WeirWithoutHeightKeepsThePreviousCoefficient) {
  EXPECT_NEAR(Overflow(11.5f, 11.1f), (0.31 + 0.23 * 0.5) * 0.5 * std::sqrt(19.6 * 0.5), 2e-4);
  PondCalcSectionBedLevel(1, 1, 1, 2) = 11.0;
  EXPECT_NEAR(Overflow(11.6f, 11.1f), (0.31 + 0.23 * 0.5) * 0.6 * std::sqrt(19.6 * 0.6), 2e-4);
}

}  // namespace
}  // namespace enginetest
