/*
 * Checks the design infiltration volume, which Ssintoryokeisan works out from global inputs in
 * steps: shape factor K1, clogging factor K2, then the product Q. A step that refuses its input
 * ends the run, so later results keep their old values, and the returned run tells which steps
 * were done. Ssintoryokei2 redoes the clogging step alone and reports Computed, Typed or Stopped.
 * Each test starts from the shared worked example and changes a few globals.
 */
#include "calc/design_infiltration_volume.h"

#include <gtest/gtest.h>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/tool_record_data.h"
#include "calc/infiltration_example.h"

namespace {

using namespace model;
using calc::InfilStop;

class DesignInfiltrationVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type 1 computes K1 from the facility's shape; type 2 takes K1 as it stands.
    InfilTestType = 1;
    infiltest::WorkedExample();
    InfilCylinderDiameter = InfilLateralFactor = 0;
    InfilSideInfiltration = InfilNearTrench = 0;
    InfilNearTrenchFactor = 1;
    InfilK1 = InfilK1Base = InfilK1Computed = 0;
    InfilK2Entered = 0;
    InfilCloggingIndex = 0;
    InfilCloggingX = InfilTrenchWidthCm = InfilK2 = 0;
    InfilDesignQ = InfilDesignQLh = 0;
    SkipNextRefresh = 0;
  }
  // SetNearTrenchFactor comes last, after the near-trench choice it depends on has been written.
  // The trench width is left alone here.
  static void Cylinder(double d, double lambda, int side, int near) {
    InfilFacilityShape = 2;
    InfilCylinderDiameter = d;
    InfilLateralFactor = lambda;
    InfilSideInfiltration = static_cast<vb::Integer>(side);
    InfilNearTrench = static_cast<vb::Integer>(near);
    calc::SetNearTrenchFactor();
  }
};

TEST_F(DesignInfiltrationVolumeTest, WorkedExample) {
  const auto run = calc::Ssintoryokeisan();
  ASSERT_EQ(run.stop, InfilStop::None);
  EXPECT_TRUE(run.k1 && run.k2 && run.yComputed && run.qd);
  // 10 / 30 cm, rounded to three decimals.
  EXPECT_FLOAT_EQ(InfilK1, 0.333f);
  // 0.25 · 400 · 0.5 · 1.5 · 10 / 50 = 15.
  EXPECT_DOUBLE_EQ(InfilCloggingIndex, 15.0);
  EXPECT_FLOAT_EQ(InfilCloggingX, 0.89f);
  EXPECT_FLOAT_EQ(InfilTrenchWidthCm, 0.89f);
  EXPECT_FLOAT_EQ(InfilK2, 0.89f);
  // Built from the rounded factors: 0.333 · 0.89 · 0.9 · 0.95 · 1.3 · 1 · 0.5 · 1 · 2 = 0.329415,
  // times 1000 for litres. Unrounded K1 and K2 would miss the tolerance.
  EXPECT_NEAR(InfilDesignQLh, 329.415, 5e-4);
  EXPECT_NEAR(InfilDesignQ, 0.0000915, 5e-8);
  EXPECT_DOUBLE_EQ(InfilDesignQ, InfilDesignQLh / 3600000);
  EXPECT_EQ(SkipNextRefresh, 1);
}

TEST_F(DesignInfiltrationVolumeTest, ShapeFactors) {
  const struct {
    int shape;
    double l, d, lambda;
    int side, near;
    float k1;
  } cases[] = {{1, 30, 0, 0, 0, 0, 0.333f}, {1, 50, 0, 0, 0, 0, 0.2f},   {1, 7, 0, 0, 0, 0, 1.429f},
               {2, 0, 35, 4, 1, 1, 2.572f}, {2, 0, 30, 0, 2, 2, 1.f},    {2, 0, 20, 0, 2, 2, 1.5f},
               {2, 0, 20, 4, 1, 2, 6.f},    {2, 0, 20, 0, 2, 1, 1.125f}, {2, 0, 20, 4, 1, 1, 4.5f}};
  // A cylinder with side 1 gives λ · 30 / D and with side 2 gives 30 / D; near = 1 multiplies by
  // 0.75. The base is rounded before that: 4 · 30 / 35 = 3.429, times 0.75 is 2.572, while the
  // unrounded base would give 2.571.
  for (const auto& c : cases) {
    InfilTrenchWidth = c.l;
    if (c.shape == 2) Cylinder(c.d, c.lambda, c.side, c.near);
    else InfilFacilityShape = 1;
    ASSERT_EQ(calc::Ssintoryokeisan().stop, InfilStop::None) << c.k1;
    EXPECT_FLOAT_EQ(InfilK1, c.k1);
    EXPECT_FLOAT_EQ(InfilK1Computed, c.k1);
  }
  // The last case ends at K1 = 4.5; the base keeps the 6.0 from before the near-trench factor.
  EXPECT_FLOAT_EQ(InfilK1Base, 6.f);
  // Each shape clears the other's inputs.
  EXPECT_EQ(InfilTrenchWidth, 0);
  InfilFacilityShape = 1;
  InfilTrenchWidth = 30;
  calc::Ssintoryokeisan();
  EXPECT_EQ(InfilCylinderDiameter, 0);
  EXPECT_EQ(InfilLateralFactor, 0);
  EXPECT_EQ(InfilSideInfiltration, 0);
  EXPECT_EQ(InfilNearTrench, 0);
}

TEST_F(DesignInfiltrationVolumeTest, RefusalsLeaveTheLaterStepsAlone) {
  // Marker values that must survive each refusal below.
  InfilDesignQLh = 7;
  InfilK2 = 0.5f;
  const struct {
    int shape;
    double l, d, lambda;
    int side;
    double seepage;
    InfilStop stop;
    bool beep;
    const char* message;
  } cases[] = {{1, 0, 0, 0, 0, 50, InfilStop::TrenchWidth, true, "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと"},
               {2, 0, 35, 0, 1, 50, InfilStop::DiameterAndLambda, false, "D＞0かつλ＞0のこと"},
               {2, 0, 0, 4, 1, 50, InfilStop::DiameterAndLambda, false, "D＞0かつλ＞0のこと"},
               {2, 0, 0, 0, 2, 50, InfilStop::Diameter, true, "D＞0のこと"},
               {1, 30, 0, 0, 0, 0, InfilStop::SeepageArea, false, "施設の浸透面積L(㎡)＞0のこと"}};
  // Side 1 needs both D and λ, side 2 needs D alone. The last case has a valid shape, so it passes
  // the K1 step and stops at the clogging step.
  for (const auto& c : cases) {
    InfilTrenchWidth = c.l;
    if (c.shape == 2) Cylinder(c.d, c.lambda, c.side, 2);
    else InfilFacilityShape = 1;
    InfilSeepageArea = c.seepage;
    SkipNextRefresh = 0;
    const auto run = calc::Ssintoryokeisan();
    EXPECT_EQ(run.stop, c.stop);
    EXPECT_EQ(calc::InfilStopBeeps(c.stop), c.beep);
    EXPECT_STREQ(calc::InfilStopMessage(c.stop), c.message);
    EXPECT_FALSE(run.qd);
    EXPECT_EQ(InfilDesignQLh, 7);
    EXPECT_FLOAT_EQ(InfilK2, 0.5f);
    EXPECT_EQ(SkipNextRefresh, 0);
  }
}

TEST_F(DesignInfiltrationVolumeTest, ModelTestKeepsK1) {
  InfilTestType = 2;
  InfilK1 = 1;
  // The seepage area belongs to the clogging step, so a type that skips the K1 computation still
  // needs it.
  InfilSeepageArea = 0;
  EXPECT_EQ(calc::Ssintoryokeisan().stop, InfilStop::SeepageArea);
  EXPECT_EQ(InfilK1, 1);
  InfilSeepageArea = 50;
  EXPECT_EQ(calc::Ssintoryokeisan().stop, InfilStop::None);
  EXPECT_EQ(InfilK1, 1);
}

TEST_F(DesignInfiltrationVolumeTest, TypedK2ReplacesTheCloggingInputs) {
  InfilK2Entered = 0.8f;
  InfilCloggingIndex = 15;
  InfilCloggingX = 0.89f;
  const auto run = calc::Ssintoryokeisan();
  EXPECT_TRUE(run.k2Typed);
  EXPECT_FLOAT_EQ(InfilK2, 0.8f);
  // The casts give the braced list one element type; a mix of float and double would not compile
  // here.
  for (double v : {double(InfilSuspendedSolids), InfilCatchmentArea, double(InfilRunoffCoef), InfilSeepageArea,
                   InfilAnnualRainfall, double(InfilLifeYears), double(InfilTrenchWidthCm)})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(InfilCloggingIndex, 15);
  EXPECT_FLOAT_EQ(InfilCloggingX, 0.89f);
  // The typed value had cleared the seepage area, so taking it away does not bring back the
  // earlier result; the inputs must be entered again.
  InfilK2Entered = 0;
  EXPECT_EQ(calc::Ssintoryokeisan().stop, InfilStop::SeepageArea);
}

TEST_F(DesignInfiltrationVolumeTest, ZeroAndHugeClogging) {
  InfilSuspendedSolids = 0;
  calc::Ssintoryokeisan();
  EXPECT_FLOAT_EQ(InfilK2, 1.f);
  // The recomputation leaves y and K2 as they were at a zero X.
  InfilK2 = InfilCloggingX = InfilTrenchWidthCm = 0.7f;
  EXPECT_EQ(calc::Ssintoryokei2(), calc::CloggingRecompute::Stopped);
  EXPECT_FLOAT_EQ(InfilK2, 0.7f);
  // X becomes 15 · 1e6 / 0.25 = 6e7, and K2 rounds to 0. That is a valid result, which makes Q
  // zero too.
  InfilSuspendedSolids = 1e6f;
  EXPECT_EQ(calc::Ssintoryokei2(), calc::CloggingRecompute::Computed);
  EXPECT_EQ(InfilK2, 0);
  calc::Ssintoryokeisan();
  EXPECT_EQ(InfilDesignQLh, 0);
  // A negative input large enough makes the power overflow: stopped, nothing changed.
  InfilSuspendedSolids = -1e6f;
  EXPECT_EQ(calc::Ssintoryokeisan().stop, InfilStop::Overflow);
  EXPECT_EQ(InfilK2, 0);
  EXPECT_EQ(calc::Ssintoryokei2(), calc::CloggingRecompute::Stopped);
  InfilSeepageArea = 0;
  EXPECT_EQ(calc::Ssintoryokei2(), calc::CloggingRecompute::Stopped);
  // A typed K2 wins although the seepage area is 0 and the solids are negative, so it is looked at
  // before the clogging inputs.
  InfilK2Entered = 0.5f;
  EXPECT_EQ(calc::Ssintoryokei2(), calc::CloggingRecompute::Typed);
}

TEST_F(DesignInfiltrationVolumeTest, KeptTypedYAndOverflowingProduct) {
  InfilTrenchWidthCm = 0.6f;
  // The argument keeps the typed y, so K2 follows it at 0.6 instead of the computed 0.89.
  ASSERT_EQ(calc::Ssintoryokeisan(true).stop, InfilStop::None);
  EXPECT_FLOAT_EQ(InfilK2, 0.6f);
  EXPECT_FLOAT_EQ(InfilTrenchWidthCm, 0.6f);
  InfilTestType = 2;
  // Nine factors of 3e38 multiply to about 2e346, beyond the range of double, though each fits a
  // float. Type 2 is needed so that K1 is not recomputed.
  InfilK1 = InfilK2Entered = InfilA15 = 3e38f;
  InfilK3 = InfilK4 = InfilK5 = InfilSafetyFactor = 3e38f;
  InfilDesignDepth = InfilBottomArea = 3e38f;
  const double before = InfilDesignQLh;
  EXPECT_EQ(calc::Ssintoryokeisan().stop, InfilStop::Overflow);
  EXPECT_EQ(InfilDesignQLh, before);
}

}  // namespace
