/*
 * Checks the graph axes in two stages: print::ComputeGraphAxisScale turns a data maximum into a
 * tick value, count and pitch, and the label printers draw from those results. The stages share
 * the print::GraphAxis globals, so a test scales first and then prints. The printed texts and
 * lines are read back from the fixture's target and compared by position in millimetres.
 */
#include "reports/graph_axes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../print/print_fixture.h"
#include "model/print_state.h"
#include "print/graph_scales.h"
#include "print/print_primitives.h"

namespace {

using namespace reports;
using namespace model;
using pagemodel::OpKind;

class GraphAxesTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    print::SetColourLineStyles();
    // The base is a global that some tests set to 12 or 7, so it is cleared before each test.
    print::GraphAxisBase = 0;
  }
  // Kind and maximum go in through globals, so both must be set before the compute call, which
  // takes only the length.
  void Scale(double a, vb::Single kind = 0, vb::Single length = 100) {
    print::GraphAxisKind = kind;
    print::GraphAxisDataMax = a;
    print::ComputeGraphAxisScale(length);
  }
};

TEST_F(GraphAxesTest, ScaleRoundsTheMaximumToWholeTicks) {
  // Each count is the maximum over the tick, rounded to the nearest whole, plus one: 3.24 / 0.1
  // gives 32 + 1 = 33, while 3.25 / 0.1 gives 33 + 1 = 34.
  const struct {
    double a;
    double tick;
    int count;
  } cases[] = {{0, 0.0005, 1},     {3.2, 0.1, 33},   {3.24, 0.1, 33}, {3.25, 0.1, 34}, {3.27, 0.1, 34},
               {1, 0.02, 51},      {0.9999, 0.01, 101}, {1.0001, 0.1, 11}, {24, 1, 25},   {12.3, 1, 13},
               {100, 2, 51},       {123456, 2000, 63}, {0.15, 0.005, 31}};
  for (const auto& c : cases) {
    Scale(c.a, 0, 150);
    // The tolerance scales with the tick, because the expected ticks run from 0.0005 to 2000.
    EXPECT_NEAR(print::GraphAxisTick, c.tick, c.tick * 1e-5) << c.a;
    EXPECT_EQ(print::GraphAxisTickCount, c.count) << c.a;
    EXPECT_FLOAT_EQ(print::GraphAxisTickPitch, 150.0f / c.count) << c.a;
    EXPECT_NEAR(print::GraphAxisDrawnLength, 150, 1e-3) << c.a;
    EXPECT_FLOAT_EQ(print::GraphAxisMajorCount, c.count / 10.0f) << c.a;
  }
}

TEST_F(GraphAxesTest, LevelAxisBelowItsBaseKeepsOneTick) {
  // A typed maximum under the whole metre below the typed minimum.
  Scale(-0.7, 2, 30);
  EXPECT_EQ(print::GraphAxisTickCount, 1);
  EXPECT_FLOAT_EQ(print::GraphAxisTickPitch, 30);
}

TEST_F(GraphAxesTest, VerticalAxisRunsUpFromTheBaseWithPaddedValues) {
  // Level 12.35 to 15.2 m: base 12, data 3.2, tick 0.1, 33 ticks drawn upwards.
  print::GraphAxisBase = 12;
  Scale(3.2, 4, 115);
  const vb::Single bottom = 140, pitch = print::GraphAxisTickPitch;
  // Page y grows downwards, so an upward axis needs a negative pitch and an end above the bottom:
  // 140 - 115 = 25.
  PrintGraphVerticalAxisLabels("L", bottom, bottom - pitch * print::GraphAxisTickCount, -pitch, 35);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"  12.0", "  13.0", "  14.0", "  15.0"}));
  const auto lines = OpsOf(OpKind::Line);
  // 33 intervals have 34 tick lines, both ends included.
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_NEAR(lines[0]->points[0].y, 140, 1e-3);
  EXPECT_NEAR(lines[0]->points[1].x, 33, 1e-3);  // long tick to the left
  EXPECT_NEAR(lines[1]->points[1].x, 34, 1e-3);
  EXPECT_NEAR(lines[33]->points[0].y, 25, 1e-2);  // the end tick is reached
  const auto texts = OpsOf(OpKind::Text);
  EXPECT_NEAR(texts[0]->points[0].x, 26.5, 1e-3);
}

TEST_F(GraphAxesTest, VerticalValuesWithoutBaseOnRainAxis) {
  print::GraphAxisBase = 7;  // ignored outside level axes
  Scale(12.3, 1, 30);
  PrintGraphVerticalAxisLabels("L", 20, 20 + 30, print::GraphAxisTickPitch, 35);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"   0.0", "  10.0"}));
}

TEST_F(GraphAxesTest, HorizontalAxisLabelsEveryFifthTick) {
  Scale(24, 0, 150);
  PrintGraphHorizontalAxisLabels("D", 140, 25, 25 + print::GraphAxisDrawnLength, print::GraphAxisTickPitch, 0);
  // 25 ticks of 1 reach past the maximum of 24, so the end tick is labelled too.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "5", "10", "15", "20", "25"}));
  const auto lines = OpsOf(OpKind::Line);
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_NEAR(lines[0]->points[1].y, 142, 1e-3);
  EXPECT_NEAR(lines[1]->points[1].y, 141, 1e-3);
  EXPECT_EQ(PrintTextVertical, 0);
}

TEST_F(GraphAxesTest, HorizontalMasksFollowTheTick) {
  const struct {
    // The second label is five ticks along: 0.15 has a tick of 0.005, hence 0.025, which needs
    // three decimals.
    double a;
    const char* second;
  } cases[] = {{0.15, "0.025"}, {0.9, "0.05"}, {3.2, "0.5"}, {500.5, "50"}};
  for (const auto& c : cases) {
    target.StartDoc();
    Scale(c.a, 0, 150);
    PrintGraphHorizontalAxisLabels("U", 50, 25, 175, print::GraphAxisTickPitch, 1);
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 2u) << c.a;
    EXPECT_EQ(texts[1], c.second) << c.a;
  }
}

TEST_F(GraphAxesTest, HorizontalAxisStopsAfterTenThousandAndOneTicks) {
  Scale(24, 0, 150);
  // A length of 1000 at pitch 0.01 would need about 100000 ticks, so the cap ends the loop, not
  // the axis end.
  PrintGraphHorizontalAxisLabels("D", 140, 0, 1000, 0.01f, 0);
  EXPECT_EQ(OpsOf(OpKind::Line).size(), 10001u);
}

}  // namespace
