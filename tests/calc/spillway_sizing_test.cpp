/*
 * Checks how an overflow section is sized under two discharge laws, from rainfall intensity
 * through flood flow and available head to a table of widths from which one row is adopted. Inputs
 * and results live in shared model state: a test changes input fields, calls
 * calc::SizeOverflowSection, and reads the results from the same globals and from the returned
 * struct. The fixture therefore loads the worked example before each test that uses it. A
 * calculation that stops must leave the earlier results untouched. The last test pins the rounding
 * helper at the half on both sides of zero.
 */
#include "calc/spillway_sizing.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/model_state.h"
#include "calc/spillway_example.h"

namespace {

using namespace model;
using calc::OverflowLaw;
using calc::SpillwayStop;

class SpillwaySizingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spillwaytest::ClearRecord();
    spillwaytest::WorkedExample();
    // Starts at 0 so that the 1 expected after the first calculation can only come from that
    // calculation.
    SkipNextRefresh = 0;
  }
};

TEST_F(SpillwaySizingTest, WorkedExamplesOfBothLaws) {
  // Both laws get the same design flow of 3 and head of 0.4. Spillway: 3 / (1.8 x 0.4^1.5) =
  // 6.588, so 7 is the first whole metre that suffices. Weir: 3 / (0.35 x 0.4 x sqrt(19.6 x 0.4))
  // = 7.653, so 8.
  struct Case {
    OverflowLaw law;
    float coefficient, length;
    long adopted;
    float flowTerm, head, margin;
    long first, last;
    long failing;  // the row before the adopted one
    float failingHead;
  } cases[] = {{OverflowLaw::Spillway, 1.8f, 6.588f, 7, 0.238f, 0.384f, 0.616f, 2, 27, 6, 0.426f},
               {OverflowLaw::Weir, 0.35f, 7.653f, 8, 0.059f, 0.389f, 0.611f, 3, 28, 7, 0.424f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coefficient);
    spillwaytest::ClearRecord();
    spillwaytest::WorkedExample(c.coefficient);
    const calc::SpillwaySizing s = calc::SizeOverflowSection(c.law);
    ASSERT_EQ(s.stop, SpillwayStop::None);
    EXPECT_TRUE(s.found);
    EXPECT_DOUBLE_EQ(SpillwayIntensity, 100);
    EXPECT_DOUBLE_EQ(SpillwayDesignIntensity, 100);
    // 0.9 x 100 x 10 / 360 = 2.5, and the flow multiplier 1.2 raises it to the design flow of 3.
    EXPECT_DOUBLE_EQ(SpillwayFlow, 2.5);
    EXPECT_DOUBLE_EQ(SpillwayDesignFlow, 3);
    // The two elevations are 1 m apart and the base freeboard takes 0.6 of it.
    EXPECT_FLOAT_EQ(SpillwayHead, 0.4f);
    EXPECT_FLOAT_EQ(SpillwayRequiredLength, c.length);
    EXPECT_FLOAT_EQ(s.lengthShown, c.length);
    EXPECT_EQ(SpillwayAdoptedNo, c.adopted);
    EXPECT_FLOAT_EQ(SpillwayTableLength(c.adopted), static_cast<float>(c.adopted));
    // The flow term is rounded before the head is drawn from it. In the weir's row 8 the raw term
    // is 0.0586, whose cube root rounds to 0.388; the stored 0.059 gives the expected 0.389.
    EXPECT_FLOAT_EQ(SpillwayTableFlowTerm(c.adopted), c.flowTerm);
    EXPECT_FLOAT_EQ(SpillwayTableHead(c.adopted), c.head);
    // Head and margin share the 1 m between the elevations: 1 - 0.384 = 0.616 and 1 - 0.389 =
    // 0.611.
    EXPECT_FLOAT_EQ(SpillwayTableMargin(c.adopted), c.margin);
    // Shows that the adopted row is the first that fits: at 6 m the spillway would need a head of
    // 0.426 where only 0.4 is available.
    EXPECT_FLOAT_EQ(SpillwayTableHead(c.failing), c.failingHead);
    EXPECT_EQ(SpillwayTableFirstRow, c.first);
    EXPECT_EQ(SpillwayTableLastRow, c.last);
    EXPECT_EQ(CalcDone, 1);
    EXPECT_EQ(SkipNextRefresh, 1);
  }
  // The spillway's diagram: 7.0 m wide, margin 0.62, level 100.38, head 0.38.
  spillwaytest::WorkedExample();
  ASSERT_EQ(calc::SizeOverflowSection(OverflowLaw::Spillway).stop, SpillwayStop::None);
  calc::AdoptedSection a;
  ASSERT_TRUE(calc::AdoptedSectionOf(SpillwayAdoptedNo, a));
  // The section is given to two decimals, coarser than the table: margin 0.616 becomes 0.62, head
  // 0.384 becomes 0.38, and the level is 100 + 0.38.
  EXPECT_FLOAT_EQ(a.width, 7);
  EXPECT_FLOAT_EQ(a.margin, 0.62f);
  EXPECT_FLOAT_EQ(a.level, 100.38f);
  EXPECT_FLOAT_EQ(a.head, 0.38f);
  // Rows outside the table leave the section as it was.
  for (long row : {0L, 51L, -3L}) EXPECT_FALSE(calc::AdoptedSectionOf(row, a)) << row;
  EXPECT_FLOAT_EQ(a.width, 7);
}

TEST_F(SpillwaySizingTest, ShownRowsFollowTheAdoptedRow) {
  // The window runs from five rows before the adopted one to twenty after it, cut at the table's
  // ends. Row 3 would start at -2 and starts at 1; row 40 would end at 60 and ends at 50. When no
  // row qualifies the adopted number is 1, so only the found flag tells that case from a real
  // first row.
  struct Case {
    double area;
    long adopted, first, last;
    bool found;
    float shown;
  } cases[] = {{4, 3, 1, 23, true, 2.635f},       // Qd 1.2
               {60, 40, 35, 50, true, 39.528f},   // Qd 18
               {100, 1, 1, 21, false, 65.881f}};  // Qd 30 needs more than 50 m
  for (const Case& c : cases) {
    SpillwayArea = c.area;
    const calc::SpillwaySizing s = calc::SizeOverflowSection(OverflowLaw::Spillway);
    ASSERT_EQ(s.stop, SpillwayStop::None) << c.area;
    EXPECT_EQ(s.found, c.found) << c.area;
    EXPECT_EQ(SpillwayAdoptedNo, c.adopted) << c.area;
    EXPECT_EQ(SpillwayTableFirstRow, c.first) << c.area;
    EXPECT_EQ(SpillwayTableLastRow, c.last) << c.area;
    EXPECT_FLOAT_EQ(s.lengthShown, c.shown) << c.area;
    // Without a qualifying row the stored width is 0 while the computed one is shown.
    EXPECT_FLOAT_EQ(SpillwayRequiredLength, c.found ? c.shown : 0) << c.area;
  }
}

TEST_F(SpillwaySizingTest, IntensityForms) {
  // The first two forms divide 5000 by 10 + b, which is 100 at b = 40 and 5000 at b = -9. The
  // third divides by sqrt(10) + b: 5000 / 43.1623 = 115.842. The negative b values leave the
  // bracket just above zero, where it is still accepted.
  struct Case {
    int kind;
    double b, intensity;
  } cases[] = {{0, 40, 100}, {1, 40, 100}, {2, 40, 115.842}, {0, -9, 5000}, {1, -9.5, 10000}, {2, -3, 30811.388}};
  for (const Case& c : cases) {
    SpillwayIntensityStandard = static_cast<vb::Integer>(c.kind);
    SpillwayRainB = c.b;
    SpillwayArea = 0.01;  // keeps the flood small enough for the table
    ASSERT_EQ(calc::SizeOverflowSection(OverflowLaw::Spillway).stop, SpillwayStop::None) << c.kind << " " << c.b;
    // This tolerance is met only because the intensity itself is rounded to three decimals; 5000 /
    // 43.16228 is 115.84189 before rounding.
    EXPECT_NEAR(SpillwayIntensity, c.intensity, 1e-9) << c.kind << " " << c.b;
  }
  // An unknown form keeps the intensity of the previous calculation.
  SpillwayIntensityStandard = 5;
  SpillwayIntensity = 80;
  SpillwayArea = 10;
  ASSERT_EQ(calc::SizeOverflowSection(OverflowLaw::Spillway).stop, SpillwayStop::None);
  EXPECT_DOUBLE_EQ(SpillwayIntensity, 80);
  // 0.9 x 80 x 10 / 360 = 2, so the kept intensity also feeds the flow.
  EXPECT_DOUBLE_EQ(SpillwayFlow, 2);
}

// Every stop leaves the previous results in place and says why; refused field values that the
// fields kept reach the calculation and stop it with the field's own message.
TEST_F(SpillwaySizingTest, StopsLeaveTheResultsAlone) {
  // Each row spoils a valid example so that one check stops it. An arrival time of 0 counts as
  // missing input while -10 is a wrong value. A crest of -1 leaves no head either, yet Crest is
  // expected, so the sign checks must come before the head check.
  struct Case {
    const char* what;
    std::function<void()> change;
    SpillwayStop stop;
    const char* message;
    bool beep;
  } cases[] = {
      {"T 0", [] { SpillwayArrivalTime = 0; }, SpillwayStop::MissingInput, "データが入力されていません", false},
      {"HWL 0", [] { SpillwayOverflowElevation = 0; }, SpillwayStop::MissingInput, "データが入力されていません", false},
      {"A < 0", [] { SpillwayArea = -10; }, SpillwayStop::Area, "A＞0のこと", false},
      {"f < 0", [] { SpillwayRunoffCoef = -0.9f; }, SpillwayStop::RunoffCoef, "f＞0のこと", true},
      {"T < 0", [] { SpillwayArrivalTime = -10; }, SpillwayStop::ArrivalTime, "T＞0のこと", true},
      {"kr 0", [] { SpillwayRainMultiplier = 0; }, SpillwayStop::RainMultiplier,
       "倍数は\r\n0より大きい正の数値を入力のこと", true},
      {"a < 0", [] { SpillwayRainA = -5000; }, SpillwayStop::RainA, "a＞0のこと", true},
      {"n < 0", [] { SpillwayRainN = -1; }, SpillwayStop::RainN, "n＞0のこと", true},
      {"m < 0", [] { SpillwayRainM = -1; }, SpillwayStop::RainM, "m＞0のこと", true},
      {"fb < 0", [] { SpillwayBaseFreeboard = -0.1f; }, SpillwayStop::Freeboard, "余裕≧0のこと", true},
      {"C < 0", [] { SpillwayDischargeCoef = -1.8f; }, SpillwayStop::Coefficient, "C＞0のこと", true},
      {"kq < 0", [] { SpillwayFlowMultiplier = -1.2f; }, SpillwayStop::FlowMultiplier,
       "倍数は\r\n0より大きい正の数値を入力のこと", true},
      {"EL < 0", [] { SpillwayCrestElevation = -1; }, SpillwayStop::Crest, "EL＞0のこと", true},
      {"HWL < 0", [] { SpillwayOverflowElevation = -100; }, SpillwayStop::OverflowCrest, "HWL＞0のこと", true},
      {"no head", [] { SpillwayCrestElevation = 100.5f; }, SpillwayStop::Head,
       "(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください", false},
      {"general form, bracket 0", [] { SpillwayRainB = -10; }, SpillwayStop::Bracket,
       "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"general form, bracket < 0", [] { SpillwayRainB = -25; }, SpillwayStop::Bracket,
       "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"Nagano form, bracket 0",
       [] {
         SpillwayIntensityStandard = 1;
         SpillwayRainB = -10;
       },
       SpillwayStop::Bracket, "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"Kinki form, bracket < 0",
       [] {
         SpillwayIntensityStandard = 2;
         // sqrt(10) is 3.162, so the bracket is -0.338; the -3 of the intensity test still passes.
         SpillwayRainB = -3.5;
       },
       SpillwayStop::Bracket, "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"intensity beyond range", [] { SpillwayRainA = 1e300; }, SpillwayStop::TooLarge, "数値が大きすぎて計算できません",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spillwaytest::WorkedExample();
    ASSERT_EQ(calc::SizeOverflowSection(OverflowLaw::Spillway).stop, SpillwayStop::None);
    // Marker values are planted after a good run and before the change. A stopped run that wrote
    // any of these results before finishing its checks would overwrite its marker.
    SpillwayRequiredLength = 99;
    SpillwayAdoptedNo = 12;
    SpillwayTableHead(7) = 9;
    SpillwayIntensity = 77;
    CalcDone = 0;
    c.change();
    const calc::SpillwaySizing s = calc::SizeOverflowSection(OverflowLaw::Spillway);
    EXPECT_EQ(s.stop, c.stop);
    EXPECT_STREQ(calc::SpillwayStopMessage(s.stop), c.message);
    EXPECT_EQ(calc::SpillwayStopBeeps(s.stop), c.beep);
    EXPECT_FLOAT_EQ(SpillwayRequiredLength, 99);
    EXPECT_EQ(SpillwayAdoptedNo, 12);
    EXPECT_FLOAT_EQ(SpillwayTableHead(7), 9);
    EXPECT_DOUBLE_EQ(SpillwayIntensity, 77);
    EXPECT_EQ(CalcDone, 0);
  }
  // The weir's squared flow term leaves the Single range before the spillway's does.
  spillwaytest::WorkedExample(0.35f);
  // The design flow becomes 6e26. Divided by 0.35 it still fits a Single, but its square, about
  // 2.9e54, does not, even after division by 19.6.
  SpillwayRainA = 1e30;
  EXPECT_EQ(calc::SizeOverflowSection(OverflowLaw::Weir).stop, SpillwayStop::TooLarge);
  EXPECT_EQ(calc::SizeOverflowSection(OverflowLaw::Spillway).stop, SpillwayStop::None);
}

TEST_F(SpillwaySizingTest, HeadRoundingToZeroNeedsNoDivision) {
  SpillwayBaseFreeboard = 0.9996f;  // 0.0004 m left
  const calc::SpillwaySizing s = calc::SizeOverflowSection(OverflowLaw::Spillway);
  ASSERT_EQ(s.stop, SpillwayStop::None);
  // At three decimals 0.0004 becomes 0. The head stands in the divisor of the length, so the
  // length is given as 0 without dividing, and no row qualifies.
  EXPECT_FLOAT_EQ(SpillwayHead, 0);
  EXPECT_FLOAT_EQ(s.lengthShown, 0);
  EXPECT_FALSE(s.found);
  EXPECT_EQ(SpillwayAdoptedNo, 1);
}

TEST(SpillwayRounding, HalfUpAlsoBelowZero) {
  // Half up adds 0.5 and takes the floor: 62.5 gives 63 and -62.5 gives -62, where rounding away
  // from zero would give -63. 0.0625 is exact in binary, so this is a true half.
  EXPECT_DOUBLE_EQ(calc::HalfUpRound(0.0625, 3), 0.063);
  EXPECT_DOUBLE_EQ(calc::HalfUpRound(-0.0625, 3), -0.062);
  EXPECT_DOUBLE_EQ(calc::HalfUpRound(0.384, 2), 0.38);
}

}  // namespace
