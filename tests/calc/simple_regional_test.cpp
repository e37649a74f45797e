/*
 * Checks the regional pond calculation against one worked example and against variations of it.
 * Example supplies a complete input, a test changes a few fields, and Calculate passes it to
 * RunRegional together with a result that may already hold older values. The outcome is judged by
 * the stop code, the figures reached, and whether the volume was handed on through last. Stops
 * fall into silent ones, refusals that leave the labels unfilled, and warnings that come after the
 * figures are computed.
 */
#include "calc/simple_regional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calc::RegionalInput;
using calc::RegionalResult;
using calc::RegionalStop;

// The screen's default formulas with the guideline's example development.
RegionalInput Example() {
  RegionalInput in;
  in.a1 = 5;
  in.a2 = 1;
  in.a3 = 0.5;
  in.f1 = 0.9f;
  in.f2 = 0.6f;
  // The three formulas share one time but have their own constants. With t = 30 the first is 697.7
  // / (√30 + 1.8698) = 94.96, which rounds to 95.
  const double a[3] = {697.7, 81, 768.3}, b[3] = {1.8698, -0.841, 2.0454};
  const float n[3] = {1, 2, 1}, m[3] = {2, 5, 2};
  for (int i = 0; i < 3; ++i) {
    in.rainA[i] = a[i];
    in.rainB[i] = b[i];
    in.rainN[i] = n[i];
    in.rainM[i] = m[i];
  }
  in.ti = 30;
  in.head = 2;
  in.overflowDepth = 0.5f;
  in.bottomWidth = 3;
  in.topWidth = 4;
  return in;
}

struct RegionalOutcome {
  RegionalStop stop;
  RegionalResult result;
  vb::Integer executed = 0;
  // -1 marks a volume that was not handed on, so a test can tell an untouched value from a written
  // one.
  vb::Double last = -1;
};

// start lets a test plant results of an earlier run, to see which fields the new run overwrites
// and which it leaves.
RegionalOutcome Calculate(const RegionalInput& in, RegionalResult start = {}) {
  RegionalOutcome run{RegionalStop::None, start};
  run.stop = calc::RunRegional(in, run.result, run.executed, run.last);
  return run;
}

TEST(RegionalGuideline, WorkedExampleWithTooNarrowSpillway) {
  const RegionalOutcome run = Calculate(Example());
  ASSERT_EQ(run.stop, RegionalStop::SpillwayTooSmall);
  const RegionalResult& r = run.result;
  EXPECT_EQ(r.r[0], 95);
  EXPECT_EQ(r.r[1], 27);
  EXPECT_EQ(r.r[2], 102);
  // 0.6 · 27 · 6.5 / 360 = 0.2925, with 6.5 the sum of the three areas. The direct part is 0.9 ·
  // 95 · 0.5 / 360, and the allowable figure is the difference of the two rounded values, 0.2925 -
  // 0.1187.
  EXPECT_FLOAT_EQ(r.preDischarge, 0.2925f);
  EXPECT_FLOAT_EQ(r.directDischarge, 0.1187f);  // 0.11875 with Single f1 rounds down
  EXPECT_FLOAT_EQ(r.allowable, 0.1738f);
  EXPECT_DOUBLE_EQ(r.quadA, 0.04627);
  EXPECT_NEAR(r.quadC, 0.215, 1e-9);
  EXPECT_FLOAT_EQ(r.orificeDischarge, 0.1736f);
  EXPECT_FLOAT_EQ(r.rc, 17.36f);
  EXPECT_FLOAT_EQ(r.rcRounded, 17.4f);
  EXPECT_FLOAT_EQ(r.volumeFactor, 2);
  EXPECT_EQ(r.v1, 4014);
  EXPECT_EQ(r.v2, 518);
  EXPECT_EQ(r.volume, 4532);
  EXPECT_DOUBLE_EQ(r.designFlood, 2.17);
  // The capacity falls short of the design flood of 2.17, which causes the stop. Both proposed
  // widths grow by the same 0.07, so the difference between top and bottom is kept.
  EXPECT_DOUBLE_EQ(r.capacity, 2.129);
  EXPECT_NEAR(r.widenedBottom, 3.07, 1e-5);
  EXPECT_NEAR(r.widenedTop, 4.07, 1e-5);
  EXPECT_TRUE(r.labelsFilled);
  EXPECT_EQ(run.executed, 1);
  EXPECT_EQ(run.last, -1);  // a warning never hands on the volume
  EXPECT_EQ(calc::RegionalStopMessage(run.stop, r),
            "洪水吐が過小\r\n流出量Qp(  2.170)＞放流量Q(  2.129)\r\n洪水吐の幅は、B0=3.070 B1=4.070以上にする");
}

TEST(RegionalGuideline, WidenedWidthsPassEveryCheck) {
  RegionalInput in = Example();
  // These are the widths proposed by the worked example. They lift the capacity to 2.173, just
  // over 2.17, and with no warning left the volume is handed on.
  in.bottomWidth = 3.07f;
  in.topWidth = 4.07f;
  RegionalResult earlier;
  earlier.widenedBottom = 9;
  const RegionalOutcome run = Calculate(in, earlier);
  EXPECT_EQ(run.stop, RegionalStop::None);
  EXPECT_DOUBLE_EQ(run.result.capacity, 2.173);
  EXPECT_EQ(run.last, 4532);
  EXPECT_EQ(run.result.widenedBottom, 9);  // only a failed check writes the proposal
}

TEST(RegionalGuideline, IntensityRoundsWithPointFiftyOne) {
  EXPECT_EQ(calc::RegionalIntensityRound(26.4960), 27);
  EXPECT_EQ(calc::RegionalIntensityRound(26.485), 26);
}

TEST(RegionalGuideline, RefusalsAndBounds) {
  struct Case {
    const char* what;
    void (*change)(RegionalInput&);
    RegionalStop stop;
  };
  // Entries that pass the input checks end in SpillwayTooSmall, because the example's spillway is
  // too narrow. The upper limits tried here are exclusive: 10000 is refused and 9999.9999
  // accepted. With a3 = 20 the direct runoff is 0.9 · 95 · 20 / 360 = 4.75 against 0.6 · 27 · 26 /
  // 360 = 1.17 before.
  const Case cases[] = {
      {"A1 10000", [](RegionalInput& in) { in.a1 = 10000; }, RegionalStop::A1},
      {"A1 just below", [](RegionalInput& in) { in.a1 = 9999.9999; }, RegionalStop::SpillwayTooSmall},
      {"f2 2", [](RegionalInput& in) { in.f2 = 2; }, RegionalStop::F2},
      {"a3 0", [](RegionalInput& in) { in.rainA[2] = 0; }, RegionalStop::RainA3},
      {"b1 negative passes", [](RegionalInput& in) { in.rainB[0] = -1; }, RegionalStop::SpillwayTooSmall},
      {"b2 100000", [](RegionalInput& in) { in.rainB[1] = 100000; }, RegionalStop::RainB2},
      {"n3 0", [](RegionalInput& in) { in.rainN[2] = 0; }, RegionalStop::RainN3},
      {"m2 10000", [](RegionalInput& in) { in.rainM[1] = 10000; }, RegionalStop::RainM2},
      {"ti 0", [](RegionalInput& in) { in.ti = 0; }, RegionalStop::Ti},
      {"h 0", [](RegionalInput& in) { in.head = 0; }, RegionalStop::Head},
      {"hh 0", [](RegionalInput& in) { in.overflowDepth = 0; }, RegionalStop::OverflowDepth},
      {"B1 0", [](RegionalInput& in) { in.topWidth = 0; }, RegionalStop::TopWidth},
      {"zero denominator", [](RegionalInput& in) { in.rainB[2] = -std::sqrt(30.0); }, RegionalStop::Bracket},
      {"A3 drains more than the whole before",
       [](RegionalInput& in) { in.a3 = 20; }, RegionalStop::NegativeAllowable},
  };
  for (const Case& c : cases) {
    RegionalInput in = Example();
    c.change(in);
    const RegionalOutcome run = Calculate(in);
    EXPECT_EQ(run.stop, c.stop) << c.what;
    EXPECT_EQ(run.executed, 1) << c.what;
    // Warnings are left out here, since they come with filled labels, as the worked example shows.
    if (calc::RegionalStopRefuses(c.stop)) {
      EXPECT_FALSE(run.result.labelsFilled) << c.what;
      EXPECT_FALSE(calc::RegionalStopMessage(c.stop, run.result).empty()) << c.what;
    }
  }
}

// A zero a or m in the first formula means that nothing has been entered yet, so the run does not
// start and executed stays 0. A zero in a later formula is refused with its own stop, as RainA3
// above.
TEST(RegionalGuideline, EntryTestIsSilent) {
  for (int which = 0; which < 2; ++which) {
    RegionalInput in = Example();
    if (which == 0) in.rainA[0] = 0;
    else in.rainM[0] = 0;
    const RegionalOutcome run = Calculate(in);
    EXPECT_EQ(run.stop, RegionalStop::NotReady);
    EXPECT_EQ(run.executed, 0);
    EXPECT_EQ(run.result.r[0], 0);
  }
}

TEST(RegionalGuideline, SquareRootBracketKeepsLaterIntensities) {
  RegionalInput in = Example();
  in.standard = 2;
  // With t = 1 the second base is √1 - 1 = 0, and zero is refused like a negative value. The first
  // intensity is already written by then, while the other two keep the planted 55 and 66.
  in.ti = 1;
  in.rainB[1] = -1;
  RegionalResult earlier;
  earlier.r[1] = 55;
  earlier.r[2] = 66;
  const RegionalOutcome run = Calculate(in, earlier);
  EXPECT_EQ(run.stop, RegionalStop::Bracket);
  EXPECT_EQ(run.result.r[0], calc::RegionalIntensityRound(697.7 / std::sqrt(1 + 1.8698)));
  EXPECT_EQ(run.result.r[1], 55);
  EXPECT_EQ(run.result.r[2], 66);
  EXPECT_EQ(calc::RegionalStopMessage(run.stop, run.result), "この降雨強度式は\r\n括弧の中が負の値になっています");
}

TEST(RegionalGuideline, ShiftedFormIsComputedNotLeftStale) {
  RegionalInput in = Example();
  in.standard = 1;
  const RegionalOutcome run = Calculate(in);
  // 697.7 / √31.8698 = 123.6 gives 124, clearly apart from the 95 of the default form, so a run
  // that ignored the standard would fail.
  EXPECT_EQ(run.result.r[0], calc::RegionalIntensityRound(697.7 / std::pow(30 + 1.8698, 0.5)));
}

TEST(RegionalGuideline, VolumeFactorAndReleaseLimit) {
  struct Case {
    double a1, a3;
    float factor;
  };
  // The factor changes where a1 + a3 reaches 2, with the limit included: 1.9 + 0.1 gives 2, and
  // 1.8999 + 0.1 stays at 1. a2 is set to 0 so that it cannot affect the sum.
  for (const Case c : {Case{1.9, 0.1, 2}, Case{1.8999, 0.1, 1}}) {
    RegionalInput in = Example();
    in.a1 = c.a1;
    in.a3 = c.a3;
    in.a2 = 0;
    EXPECT_FLOAT_EQ(Calculate(in).result.volumeFactor, c.factor) << c.a1;
  }
  // Hours multiply the volumes by 60 over the same intensities.
  RegionalInput hours = Example();
  hours.tiUnitFactor = 60;
  const RegionalOutcome inHours = Calculate(hours);
  const RegionalOutcome inMinutes = Calculate(Example());
  EXPECT_EQ(inHours.result.r[0], inMinutes.result.r[0]);
  // 4014 is itself rounded by up to 0.5, which grows to 30 after multiplying by 60.
  EXPECT_NEAR(inHours.result.v1, 60 * 4014, 30);
}

TEST(RegionalGuideline, ReleaseBelowFifteenWarns) {
  RegionalInput in = Example();
  // The wider spillway is needed to reach this warning, because the example's own widths would end
  // in SpillwayTooSmall.
  in.bottomWidth = 3.07f;
  in.topWidth = 4.07f;
  in.a3 = 1;  // more direct runoff leaves less for the orifice
  const RegionalOutcome run = Calculate(in);
  ASSERT_LT(run.result.rcRounded, 15);
  ASSERT_GE(run.result.capacity, run.result.designFlood);
  EXPECT_EQ(run.stop, RegionalStop::LowRelease);
  EXPECT_EQ(run.last, -1);
  EXPECT_EQ(calc::RegionalStopMessage(run.stop, run.result), "下流放流が降雨強度15mm/hrを下回っています");
}

}  // namespace
