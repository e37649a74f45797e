/*
 * Checks the time a pond needs to drain through an orifice from head H1 down to H2.
 * DrainageTimeMinutes works on a plain input struct, DrainageOfPond derives area, orifice area and
 * H1 from pond dimensions, and RunDrainageTime applies the calculation to the global model. A
 * refused input leaves the earlier time untouched.
 */
#include "calc/drainage_time.h"

#include <gtest/gtest.h>

#include "model/simple_combo_results.h"
#include "model/tool_record_data.h"

namespace {

using calc::DrainageInput;
using calc::DrainStop;

TEST(DrainageTime, ExampleAndItsEdges) {
  const struct {
    DrainageInput in;
    DrainStop stop;
    float minutes;
  } cases[] = {
      {{1000, 0.6f, 0.01f, 2, 0.5f}, DrainStop::None, 887.33f},
      {{1000, 0.6f, 0.01f, 0.5f, 2}, DrainStop::None, 0},  // the use surface above the stored level
      {{0, 0.6f, 0.01f, 2, 0.5f}, DrainStop::Missing, -1},  // a missing area stays missing
      {{1000, 0, 0.01f, 2, 0.5f}, DrainStop::Missing, -1},
      {{1000, 0.6f, 0.01f, 2, 0}, DrainStop::Missing, -1},
      {{1000, 0.6f, 0.01f, -2, 0.5f}, DrainStop::NegativeH1, -1},
      {{1000, 0.6f, 0.01f, 2, -0.5f}, DrainStop::NegativeH2, -1},
  };
  // First case: 2 · 1000 · (√2 - √0.5) / (0.6 · 0.01 · √19.6) = 53240 s, or 887.33 minutes. The -1
  // set beforehand shows that a refusal does not write the time, whereas H1 below H2 does write a
  // 0.
  for (const auto& c : cases) {
    float t = -1;
    EXPECT_EQ(calc::DrainageTimeMinutes(c.in, t), c.stop) << c.in.area << " " << c.in.h1 << " " << c.in.h2;
    EXPECT_FLOAT_EQ(t, c.minutes);
  }
  EXPECT_EQ(calc::DrainStopMessage(DrainStop::Missing), "データをすべて入力してください");
  EXPECT_EQ(calc::DrainStopMessage(DrainStop::NegativeH1), "H1＞0の数値を入力のこと");
  EXPECT_EQ(calc::DrainStopMessage(DrainStop::NegativeH2), "H2＞0の数値を入力のこと");
}

TEST(DrainageTime, PondGivesAreaOrificeAndHead) {
  // Sills 10 m and 12 m, a rectangular orifice 0.3 × 0.2, a last volume of 5000 m³.
  calc::PondDrainage p = calc::DrainageOfPond(10, 12, false, 0.3, 0.2, 5000, 0);
  // 5000 / (12 - 10) = 2500.
  EXPECT_FLOAT_EQ(p.area, 2500);
  EXPECT_FLOAT_EQ(p.orificeArea, 0.060f);
  // The head is measured to the orifice centre: 2 - 0.2 / 2 = 1.9.
  EXPECT_FLOAT_EQ(p.h1, 1.9f);
  p = calc::DrainageOfPond(10, 12, true, 0.3, 0.3, 5000, 0);
  EXPECT_FLOAT_EQ(p.orificeArea, 0.071f);  // 0.0706858 of a circle 0.3 across
  // The last argument is the area returned when the level difference is 0.
  p = calc::DrainageOfPond(10, 10, false, 0.3, 0.2, 5000, 123);
  EXPECT_FLOAT_EQ(p.area, 123);  // equal levels: nothing to spread the volume over
}

TEST(DrainageTime, ModelRunStoresTAndClearsStaleMark) {
  using namespace model;
  SimpleDrainArea = 1000;
  SimpleDrainCoef = 0.6f;
  SimpleDrainOrificeArea = 0.01f;
  SimpleDrainHeadH1 = 2;
  SimpleDrainHeadH2 = 0.5f;
  SimpleDrainStale = 1;
  EXPECT_EQ(calc::RunDrainageTime(), DrainStop::None);
  EXPECT_FLOAT_EQ(SimpleDrainTimeMinutes, 887.33f);
  EXPECT_EQ(SimpleDrainStale, 0);
  SimpleDrainArea = 0;
  SimpleDrainStale = 1;
  EXPECT_EQ(calc::RunDrainageTime(), DrainStop::Missing);
  // The refused run keeps both the old time and the stale mark, so the mark still says that the
  // time no longer fits the inputs.
  EXPECT_FLOAT_EQ(SimpleDrainTimeMinutes, 887.33f);
  EXPECT_EQ(SimpleDrainStale, 1);
}

}  // namespace
