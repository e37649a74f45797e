#include "calc/inlet_orifice_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model_state.h"
#include "model/tool_record_data.h"

namespace {

using namespace model;
using calc::OrificeStop;

struct Inputs {
  double hhl, hl, qc, c1;
  int shape;
  double alpha, beta;
};

void Set(const Inputs& in) {
  OrificeHwl = in.hhl;
  OrificeSillHeight = in.hl;
  OrificeAllowableQ = in.qc;
  OrificeC1 = in.c1;
  OrificeShape = static_cast<vb::Integer>(in.shape);
  OrificeRatioHeight = in.alpha;
  OrificeRatioWidth = in.beta;
}

struct Results {
  double areaFirst, heightFirst, widthFirst, area, height, width;
};

Results Now() {
  return {OrificeAreaFirst, OrificeHeightFirst, OrificeWidthFirst, OrificeArea, OrificeHeight, OrificeWidth};
}

void ExpectResults(const Results& want, const std::string& what) {
  const Results got = Now();
  EXPECT_DOUBLE_EQ(got.areaFirst, want.areaFirst) << what;
  EXPECT_DOUBLE_EQ(got.heightFirst, want.heightFirst) << what;
  EXPECT_DOUBLE_EQ(got.widthFirst, want.widthFirst) << what;
  EXPECT_DOUBLE_EQ(got.area, want.area) << what;
  EXPECT_DOUBLE_EQ(got.height, want.height) << what;
  EXPECT_DOUBLE_EQ(got.width, want.width) << what;
}

class InletOrificeSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OrificeAreaFirstUnrounded = OrificeAreaFirst = OrificeHeightFirst = OrificeWidthFirst = 0;
    OrificeAreaUnrounded = OrificeArea = OrificeHeight = OrificeWidth = 0;
    CalcExecuted = 0;
    SkipNextRefresh = 0;
  }
  // Results of an earlier case: a refused calculation leaves none of them.
  static void Seed() {
    OrificeAreaFirstUnrounded = 9.1;
    OrificeAreaFirst = 9.2;
    OrificeHeightFirst = 9.3;
    OrificeWidthFirst = 9.4;
    OrificeAreaUnrounded = 9.5;
    OrificeArea = 9.6;
    OrificeHeight = 9.7;
    OrificeWidth = 9.8;
  }
};

TEST_F(InletOrificeSectionTest, WorkedExamples) {
  struct Case {
    Inputs in;
    Results want;  // widthFirst of a circle: left as it was (0)
  };
  const Case cases[] = {
      {{2.0, 0.5, 1.2, 0.6, 1, 1, 1}, {0.369, 0.61, 0.61, 0.413, 0.643, 0.643}},
      {{2.0, 0.5, 1.2, 0.6, 2, 1, 1}, {0.369, 0.69, 0, 0.42, 0.731, 0}},
      {{2.0, 0.5, 1.2, 0.6, 1, 1, 2}, {0.369, 0.43, 0.86, 0.399, 0.447, 0.893}},
  };
  for (const Case& c : cases) {
    SetUp();
    Set(c.in);
    const calc::OrificeSectionRun run = calc::Oorfiskeisan();
    const std::string what = "shape " + std::to_string(c.in.shape) + " beta " + std::to_string(c.in.beta);
    EXPECT_EQ(run.stop, OrificeStop::None) << what;
    EXPECT_TRUE(run.message.empty()) << what;
    ExpectResults(c.want, what);
    EXPECT_EQ(CalcExecuted, 1) << what;
    EXPECT_EQ(SkipNextRefresh, 1) << what;
  }
}

TEST_F(InletOrificeSectionTest, ShallowDepthLeavesNoSectionAndSaysTheDepth) {
  Set({1.0, 0.9, 5.0, 0.6, 1, 1, 1});
  Seed();
  const calc::OrificeSectionRun run = calc::Oorfiskeisan();
  EXPECT_EQ(run.stop, OrificeStop::Shallow);
  EXPECT_EQ(run.message, "湛水深(0.1m)が浅いため計算できません\r\n呑口の高さは､0.2m以下です。");
  // neither the section of the case before nor the first opening of this one
  ExpectResults({0, 0, 0, 0, 0, 0}, "shallow");
  EXPECT_EQ(OrificeAreaUnrounded, 0);
  EXPECT_EQ(OrificeAreaFirstUnrounded, 0);
  EXPECT_EQ(CalcExecuted, 0);
  EXPECT_EQ(SkipNextRefresh, 0);
}

// A first opening that reaches exactly up to the high water level leaves no head for the second
// pass: the depth is too shallow rather than an area left from an earlier calculation.
TEST_F(InletOrificeSectionTest, NoHeadAtTheCentreIsTooShallow) {
  // A first area of 1.0: a square of 1.00 m on a depth of 0.5 m.
  const double depth = 0.5;
  const double qc = 0.6 * std::sqrt(19.6 * depth);
  Set({10.5, 10.0, qc, 0.6, 1, 1, 1});
  Seed();
  const calc::OrificeSectionRun run = calc::Oorfiskeisan();
  EXPECT_EQ(run.stop, OrificeStop::Shallow);
  EXPECT_EQ(run.message, "湛水深(0.5m)が浅いため計算できません\r\n呑口の高さは､1m以下です。");
  EXPECT_EQ(OrificeArea, 0);
}

TEST_F(InletOrificeSectionTest, IncompleteInputsLeaveNoSectionSilently) {
  struct Case {
    const char* what;
    Inputs in;
  };
  const Case cases[] = {
      {"HL = HHL", {2.0, 2.0, 1.2, 0.6, 1, 1, 1}},       {"HL < 0", {2.0, -0.1, 1.2, 0.6, 1, 1, 1}},
      {"HHL <= 0", {0.0, -1.0, 1.2, 0.6, 1, 1, 1}},      {"Qc = 0", {2.0, 0.5, 0.0, 0.6, 1, 1, 1}},
      {"Qc < 0", {2.0, 0.5, -1.0, 0.6, 1, 1, 1}},        {"Qc = 10000", {2.0, 0.5, 10000, 0.6, 1, 1, 1}},
      {"rectangle alpha 0", {2.0, 0.5, 1.2, 0.6, 1, 0, 1}}, {"rectangle beta 0", {2.0, 0.5, 1.2, 0.6, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    Set(c.in);
    Seed();
    const calc::OrificeSectionRun run = calc::Oorfiskeisan();
    EXPECT_EQ(run.stop, OrificeStop::Incomplete) << c.what;
    EXPECT_TRUE(run.message.empty()) << c.what;
    ExpectResults({0, 0, 0, 0, 0, 0}, c.what);
    EXPECT_EQ(CalcExecuted, 0) << c.what;
  }
}

// The fields keep refused values; the calculation refuses them with the field's message instead
// of dividing by zero, taking a root of a negative number or reusing an earlier area.
TEST_F(InletOrificeSectionTest, RefusedCoefficientAndRatiosStopWithTheFieldsMessage) {
  struct Case {
    Inputs in;
    OrificeStop stop;
    const char* message;
  };
  const Case cases[] = {
      {{2.0, 0.5, 1.2, 0.0, 1, 1, 1}, OrificeStop::C1, "0＜C1＜10000の数値を入力のこと"},
      {{2.0, 0.5, 1.2, -0.6, 2, 1, 1}, OrificeStop::C1, "0＜C1＜10000の数値を入力のこと"},
      {{2.0, 0.5, 1.2, 1e-320, 2, 1, 1}, OrificeStop::C1, "0＜C1＜10000の数値を入力のこと"},
      {{2.0, 0.5, 1.2, 0.6, 1, -1, 1}, OrificeStop::RatioHeight, "縦比率は\r\n4桁迄の正の数値を入力のこと"},
      {{2.0, 0.5, 1.2, 0.6, 1, 1, -2}, OrificeStop::RatioWidth, "横比率は\r\n4桁迄の正の数値を入力のこと"},
  };
  for (const Case& c : cases) {
    SetUp();
    Set(c.in);
    Seed();
    const calc::OrificeSectionRun run = calc::Oorfiskeisan();
    EXPECT_EQ(run.stop, c.stop) << c.message;
    EXPECT_EQ(run.message, c.message);
    ExpectResults({0, 0, 0, 0, 0, 0}, c.message);
    EXPECT_EQ(OrificeAreaFirstUnrounded, 0);
    EXPECT_EQ(CalcExecuted, 0);
  }
}

TEST_F(InletOrificeSectionTest, CircleIgnoresTheRatioAndAnyOtherShapeIsACircle) {
  for (int shape : {2, 0, 7}) {
    for (double ratio : {0.0, -3.0}) {
      SetUp();
      Set({2.0, 0.5, 1.2, 0.6, shape, ratio, ratio});
      EXPECT_EQ(calc::Oorfiskeisan().stop, OrificeStop::None) << shape;
      ExpectResults({0.369, 0.69, 0, 0.42, 0.731, 0}, "shape " + std::to_string(shape));
    }
  }
}

// Areas of 32.7675 m² and more have no 16-bit form of their thousandths; they round all the same.
TEST_F(InletOrificeSectionTest, LargeAreasRoundWithoutA16BitLimit) {
  // Qc 200 through C1 0.6 on a depth of 4 m needs about 37.6 m² at first, a diameter of 6.92 m.
  Set({14.0, 10.0, 200, 0.6, 2, 0, 0});
  ASSERT_EQ(calc::Oorfiskeisan().stop, OrificeStop::None);
  EXPECT_DOUBLE_EQ(OrificeAreaFirst, 37.646);
  EXPECT_DOUBLE_EQ(OrificeHeightFirst, 6.92);
  Set({1010.0, 10.0, 9999, 0.6, 1, 1, 4});
  ASSERT_EQ(calc::Oorfiskeisan().stop, OrificeStop::None);
  EXPECT_DOUBLE_EQ(OrificeAreaFirst, calc::RoundOrificeValue(9999 / (0.6 * std::sqrt(19.6 * 1000)), 3));
  EXPECT_GT(OrificeArea, 100);
  EXPECT_NEAR(OrificeHeight * OrificeWidth, OrificeArea, 0.05);
  EXPECT_NEAR(OrificeWidth / OrificeHeight, 4, 0.001);
}

TEST(InletOrificeRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    int k;
    double want;
  };
  const Case cases[] = {
      {0.125, 2, 0.12},     {0.375, 2, 0.38},     {2.5, 0, 2},         {3.5, 0, 4},
      {0.0625, 3, 0.062},   {-0.125, 2, -0.12},   {0.1236, 3, 0.124},
      // beyond a 16-bit whole number of thousandths or hundredths
      {32.8125, 3, 32.812}, {40.9375, 3, 40.938}, {655.375, 2, 655.38},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(calc::RoundOrificeValue(c.x, c.k), c.want) << c.x << " k " << c.k;
}

TEST(InletOrificeGeneralText, ZeroBeforeThePointAndFifteenDigits) {
  EXPECT_EQ(calc::GeneralNumberText(1.0 - 0.9), "0.1");
  EXPECT_EQ(calc::GeneralNumberText(2 * (1.0 - 0.9)), "0.2");
  EXPECT_EQ(calc::GeneralNumberText(1.5), "1.5");
  EXPECT_EQ(calc::GeneralNumberText(3), "3");
  EXPECT_EQ(calc::GeneralNumberText(-0.25), "-0.25");
  EXPECT_EQ(calc::GeneralNumberText(0.125), "0.125");
}

}  // namespace
