#include "engine/animation_graph.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationGraph, AxesScaleToTheNextDivisionAboveTheMaximum) {
  struct Case {
    double max;
    float length;
    float divisionValue, roundedMax, divisions, divisionLength;
  } cases[] = {
      {37.2, 900, 1, 38, 38, 23.684F},
      {38, 900, 1, 39, 39, 23.077F},  // a whole multiple gets one division more
      {0.0372, 900, 0.001F, 0.038F, 38, 23.684F},
      {24, 9000, 1, 25, 25, 360},
      {6, 9000, 0.1F, 6.1F, 61, 147.541F},
      {0.5, 900, 0.01F, 0.51F, 51, 17.647F},
      {250, 900, 10, 260, 26, 34.615F},
  };
  for (const Case& c : cases) {
    float unit = 0;
    const AnimationAxis axis = ScaleAnimationAxis(c.max, c.length, unit);
    SCOPED_TRACE(c.max);
    EXPECT_FLOAT_EQ(axis.divisionValue, c.divisionValue);
    EXPECT_FLOAT_EQ(axis.roundedMax, c.roundedMax);
    EXPECT_FLOAT_EQ(axis.divisionCount, c.divisions);
    EXPECT_FLOAT_EQ(axis.divisionLength, c.divisionLength);
  }
  float unit = 0;
  EXPECT_FLOAT_EQ(ScaleAnimationAxis(37.2, 900, unit).axisLength, 899.992F);
  // Beyond the table the unit of the previous scaling stays.
  const AnimationAxis beyond = ScaleAnimationAxis(12000, 900, unit);
  EXPECT_FLOAT_EQ(beyond.unit, 0.1F);
  EXPECT_GT(beyond.divisionCount, 0);
  float none = 0;
  EXPECT_FLOAT_EQ(ScaleAnimationAxis(12000, 900, none).divisionLength, 900);
}

TEST(AnimationGraph, BandOfAReplay) {
  AnimationGraphScale scale;
  // 144 steps of 10 minutes: 24 hours; 10-minute blocks are 60 twips wide.
  ScaleAnimationGraph(scale, 144, 37.2, 10, 10, 9000, 900);
  EXPECT_FLOAT_EQ(scale.durationHours, 24);
  EXPECT_FLOAT_EQ(scale.time.divisionCount, 25);
  EXPECT_FLOAT_EQ(scale.time.divisionLength, 360);
  EXPECT_FLOAT_EQ(scale.rainBarWidth, 60);
  EXPECT_FLOAT_EQ(scale.rain.divisionLength, 23.684F);
  // 6 hours: blocks of one sixth of an hour, 245.9 twips.
  ScaleAnimationGraph(scale, 36, 37.2, 10, 10, 9000, 900);
  EXPECT_FLOAT_EQ(scale.time.divisionCount, 61);
  EXPECT_NEAR(scale.rainBarWidth, 245.9, 0.01);
  // No rainfall is scaled as 1 mm; a pond without block length keeps the bar width.
  ScaleAnimationGraph(scale, 36, 0, 10, 0, 9000, 900);
  EXPECT_FLOAT_EQ(scale.rain.roundedMax, 1.1F);
  EXPECT_NEAR(scale.rainBarWidth, 245.9, 0.01);
}

}  // namespace
}  // namespace engine
