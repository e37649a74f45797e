/*
 * Checks the totals taken from an area table and the volume run that uses such totals, with small
 * hand-made rows and one shared set of conditions. Row builds entries for ComputeMixedAreaTotals,
 * which edits the rows in place and fills a totals object that a caller may reuse. Conditions
 * describes a run that reaches its end; a test changes a few fields and hands it to Calculate,
 * which calls RunMixedVolumes with fresh outputs. R restates the intensity formulas, so that plain
 * scans over time can confirm the computed times and volumes independently.
 */
#include "calc/simple_mixed_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using calc::MixedAreaRow;
using calc::MixedAreaTotals;
using calc::MixedVolumeInput;
using calc::MixedVolumeResult;
using calc::MixedVolumeStop;

// Fields without a parameter, such as the trench ones, keep the defaults of MixedAreaRow; a test
// that needs them sets them afterwards.
MixedAreaRow Row(double area, float coef, int zone, double masuQ = 0, double masuN = 0) {
  MixedAreaRow row;
  row.area = area;
  row.runoffCoef = coef;
  row.zone = static_cast<vb::Integer>(zone);
  row.masuQ = masuQ;
  row.masuCount = masuN;
  return row;
}

TEST(MixedAreaTotals, RoundsAreasAndSumsPerZone) {
  std::vector<MixedAreaRow> rows = {Row(6000.5, 0.9f, 1, 0.5, 40), Row(3999.49, 0.5f, 2, 0.7, 10),
                                    Row(123.4, 0.8f, 3)};
  rows[0].trenchQ = 0.2;
  rows[0].trenchLength = 100;
  rows[1].trenchLength = 50;
  MixedAreaTotals t;
  calc::ComputeMixedAreaTotals(rows, 0, t);
  EXPECT_EQ(rows[0].area, 6001);
  EXPECT_EQ(rows[1].area, 3999);
  EXPECT_EQ(rows[2].area, 123);  // neither zone, still rounded
  EXPECT_EQ(t.infilArea, 6001);
  EXPECT_EQ(t.directArea, 3999);
  EXPECT_EQ(t.area, 10000);
  EXPECT_FLOAT_EQ(t.infilCoef, 0.9f);
  EXPECT_FLOAT_EQ(t.directCoef, 0.5f);
  // The combined coefficient is weighted by the rounded areas, then rounded to three places:
  // (5400.9 + 1999.5) / 10000 = 0.74004, which becomes 0.740.
  EXPECT_FLOAT_EQ(t.coef, static_cast<float>(std::floor((0.9 * 6001 + 0.5 * 3999) / 10000 * 1000 + 0.5) / 1000));
  EXPECT_EQ(t.masuCount, 40);
  EXPECT_EQ(t.trenchLength, 100);
  EXPECT_DOUBLE_EQ(t.infilQ, 0.5 * 40 + 0.2 * 100);
  // infilQ is 20 + 20 = 40, divided by the infiltration area in thousands: 40 / 6.001 = 6.6656,
  // kept as 6.666. The direct row's area does not enter.
  EXPECT_DOUBLE_EQ(t.fc, std::floor(40.0 / 6.001 * 1000 + 0.5) / 1000);
  EXPECT_EQ(t.rcc, t.fc);
  EXPECT_EQ(t.done, 1);
  // A direct-runoff row keeps its unit values but loses its quantities.
  EXPECT_EQ(rows[1].masuQ, 0.7);
  EXPECT_EQ(rows[1].masuCount, 0);
  EXPECT_EQ(rows[1].trenchLength, 0);
  EXPECT_EQ(rows[1].infilTotal, 0);
}

TEST(MixedAreaTotals, HalfSquareMetreRoundsUp) {
  std::vector<MixedAreaRow> rows = {Row(0.5, 1, 1), Row(0.49, 1, 1)};
  MixedAreaTotals t;
  calc::ComputeMixedAreaTotals(rows, 0, t);
  EXPECT_EQ(rows[0].area, 1);
  EXPECT_EQ(rows[1].area, 0);
}

// One totals object passes through both calls, seeded so that a kept value can be told from a
// computed one. An infiltration zone without area gets coefficient 0, while fc, which would need
// that area as divisor, stays at 12.5.
TEST(MixedAreaTotals, EmptyZonesKeepWhatTheyCannotCompute) {
  MixedAreaTotals t;
  t.coef = 0.7f;
  t.fc = 12.5;
  t.infilCoef = 0.3f;
  std::vector<MixedAreaRow> direct = {Row(100, 0.5f, 2)};
  calc::ComputeMixedAreaTotals(direct, 0, t);
  EXPECT_EQ(t.infilArea, 0);
  EXPECT_EQ(t.infilCoef, 0);
  EXPECT_EQ(t.infilQ, 0);
  EXPECT_EQ(t.fc, 12.5);  // the next button clears it
  EXPECT_EQ(t.done, 1);

  std::vector<MixedAreaRow> none = {Row(100, 0.5f, 0)};
  // Zone 0 counts for neither group, so the total area is 0 and the weighted mean has no divisor.
  calc::ComputeMixedAreaTotals(none, 0, t);
  EXPECT_EQ(t.area, 0);
  EXPECT_FLOAT_EQ(t.coef, 0.5f);  // f of the previous run
  EXPECT_EQ(t.done, 0);
}

TEST(MixedAreaTotals, FormulaOneDividesByCoefficient) {
  std::vector<MixedAreaRow> rows = {Row(2000, 0.5f, 1, 1, 10)};
  MixedAreaTotals t;
  calc::ComputeMixedAreaTotals(rows, 1, t);
  EXPECT_DOUBLE_EQ(t.fc, 10.0);  // 10 / (0.5 · 2000 / 1000)
  EXPECT_FALSE(t.fcUndefined);

  // A zero coefficient makes the divisor 0. The call reports that through fcUndefined and leaves
  // the 10.0 of the call before in fc.
  std::vector<MixedAreaRow> zeroCoef = {Row(2000, 0, 1, 1, 10)};
  calc::ComputeMixedAreaTotals(zeroCoef, 1, t);
  EXPECT_TRUE(t.fcUndefined);
  EXPECT_DOUBLE_EQ(t.fc, 10.0);
  EXPECT_STREQ(calc::MixedAreaMissingDataMessage(), "必要なデータを入力してください");
}

// 1 ha, half of it infiltration-treated, a general-form formula in minutes.
MixedVolumeInput Conditions() {
  MixedVolumeInput in;
  // The totals must agree with each other: area is the sum of both zones and coef their weighted
  // mean, (0.9 + 0.5) / 2 = 0.7. A test that removes a zone therefore lowers area too.
  in.area = 10000;
  in.infilArea = 5000;
  in.directArea = 5000;
  in.coef = 0.7f;
  in.infilCoef = 0.9f;
  in.directCoef = 0.5f;
  in.fc = 5;
  in.rainA = 5000;
  in.rainB = 40;
  in.rainN = 1;
  in.rainM = 1;
  in.durationMinutes = 1440;
  in.arrivalMinutes = 10;
  in.allowable = 0.05f;
  in.z = 2;
  return in;
}

struct Outcome {
  MixedVolumeStop stop;
  MixedVolumeResult result;
  vb::Integer executed = 0;
  // Starts at -1 so that a 0 found later must have been written by the run.
  vb::Double last = -1;
  int zone = 0;
};

Outcome Calculate(const MixedVolumeInput& in) {
  Outcome run{MixedVolumeStop::None, {}};
  run.stop = calc::RunMixedVolumes(in, run.result, run.executed, run.last, &run.zone);
  return run;
}

// Forms 1 and 2 add b inside the power, the default form adds it after. With n = m the exponent is
// 1, and the default form equals form 1.
double R(const MixedVolumeInput& in, double t) {
  const double k = static_cast<double>(in.rainN) / in.rainM;
  switch (in.standard) {
    case 1: return in.rainA / std::pow(t + in.rainB, k);
    case 2: return in.rainA / std::pow(std::sqrt(t) + in.rainB, k);
    default: return in.rainA / (std::pow(t, k) + in.rainB);
  }
}

TEST(MixedVolumes, FlowsAndNeedOfPond) {
  const MixedVolumeInput in = Conditions();
  const Outcome run = Calculate(in);
  const MixedVolumeResult& r = run.result;
  EXPECT_FLOAT_EQ(r.arrivalIntensity, 100);  // 5000 / (10 + 40)
  EXPECT_FLOAT_EQ(r.zoneFlow, 0.125f);       // 0.9 · 100 · 0.5 / 360
  // 5 · 0.5 / 360 = 0.00694 is rounded to 0.007 before it is subtracted, so the outflow below is
  // 0.125 - 0.007 = 0.118.
  EXPECT_FLOAT_EQ(r.infilDischarge, 0.007f);
  EXPECT_FLOAT_EQ(r.infilZoneOutflow, 0.118f);
  EXPECT_NEAR(r.directZoneOutflow, 0.5 * 100 * 0.5 / 360, 1e-6);
  EXPECT_EQ(r.pondNeeded, 1);
  EXPECT_EQ(run.stop, MixedVolumeStop::None);

  // Qo exactly Qc needs no pond, and no earlier volume survives.
  MixedVolumeInput equal = in;
  // Feeding the computed outflow back in puts the limit exactly on the boundary, which a typed
  // decimal could miss on either side.
  equal.allowable = r.districtOutflow;
  Outcome none = Calculate(equal);
  EXPECT_EQ(none.stop, MixedVolumeStop::NoPond);
  EXPECT_EQ(none.result.pondNeeded, 2);
  EXPECT_EQ(none.result.maxVi, 0);
  EXPECT_EQ(none.last, 0);
  EXPECT_FALSE(none.result.volumesWritten);

  // Infiltration beyond the zone's flow leaves no negative outflow.
  MixedVolumeInput soaked = in;
  // 500 · 0.5 / 360 = 0.694 exceeds the flow of 0.125, so the plain difference would be negative.
  soaked.fc = 500;
  EXPECT_EQ(Calculate(soaked).result.infilZoneOutflow, 0);
}

TEST(MixedVolumes, ClosedFormFindsTheLargestVolume) {
  const MixedVolumeInput in = Conditions();
  const Outcome run = Calculate(in);
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  const MixedVolumeResult& r = run.result;
  // Against a fine scan of Vi(t) = (r(t) - c) · f·A/6 · t.
  for (int z = 0; z < 2; ++z) {
    const double f = (z == 0 ? 0.9 : 0.5) * 0.5 / 6;
    const double c = r.cut[z];
    double best = 0, bestT = 0;
    for (double t = 0.01; t < 1440; t += 0.01) {
      // The factor is rounded to three places as in the run. For zone 2, 0.5 · 0.5 / 6 = 0.04167
      // becomes 0.042, a shift of almost 1 % that would break the 0.01 tolerance below if left
      // out.
      const double v = (R(in, t) - c) * std::floor(f * 1000 + 0.5) / 1000 * t;
      if (v > best) best = v, bestT = t;
    }
    // rootChoice counts from 1, the time and volume columns from 0.
    const int j = r.rootChoice[z] - 1;
    EXPECT_NEAR(r.time[z][j], bestT, 0.05) << z;
    EXPECT_NEAR(r.volume[z][j], best, 0.01) << z;
  }
  EXPECT_DOUBLE_EQ(r.maxVi, r.volume1 + r.volume2);
  EXPECT_EQ(run.last, r.maxVi);
  EXPECT_GT(r.volume[2][0], 0);
}

TEST(MixedVolumes, RefusalsOfTheClosedForm) {
  // Qc = 0 leaves zone 2 without a cut intensity: no quadratic.
  MixedVolumeInput degenerate = Conditions();
  // The maximum of (a / (t + b) - c) · t satisfies c · (t + b)² = a · b, so with c = 0 no time can
  // solve it.
  degenerate.allowable = 0;
  degenerate.fc = 0;
  Outcome run = Calculate(degenerate);
  EXPECT_EQ(run.stop, MixedVolumeStop::NoRoot);
  EXPECT_EQ(run.zone, 1);  // Fc = 0 gives zone 1 the same fate first
  EXPECT_EQ(calc::MixedVolumeStopMessage(run.stop, 1), "浸透流出域の最大値は存在しません");
  EXPECT_EQ(run.last, 0);  // no volume to hand on

  // With Fc back at 5, zone 1 gets through and the stop moves on to zone 2. The reported zone
  // counts from 1, so noMaximum[1] belongs to the same zone.
  degenerate.fc = 5;
  run = Calculate(degenerate);
  EXPECT_EQ(run.stop, MixedVolumeStop::NoRoot);
  EXPECT_EQ(run.zone, 2);
  EXPECT_EQ(run.result.noMaximum[1], 1);
  EXPECT_EQ(calc::MixedVolumeStopMessage(run.stop, 2), "直接流出域の最大値は存在しません");
  EXPECT_EQ(calc::MixedVolumeStopMessage(MixedVolumeStop::NoPositiveRoot, 2),
            "直接流出域における条件を満たす\r\n最大値は存在しません");

  // The same result computed for a case first: the stop leaves none of its volumes.
  Outcome again;
  ASSERT_EQ(calc::RunMixedVolumes(Conditions(), again.result, again.executed, again.last), MixedVolumeStop::None);
  ASSERT_GT(again.last, 0);
  EXPECT_EQ(calc::RunMixedVolumes(degenerate, again.result, again.executed, again.last), MixedVolumeStop::NoRoot);
  EXPECT_FALSE(again.result.volumesWritten);
  EXPECT_EQ(again.last, 0);

  // b = 0 with k = 1: B = 0, C = 0, a double root at 0.
  MixedVolumeInput zeroRoots = Conditions();
  // Here the volume is (a / t - c) · t · f = (a - c · t) · f, which falls from the start, so its
  // largest value lies at t = 0 and no positive time qualifies.
  zeroRoots.rainB = 0;
  zeroRoots.arrivalMinutes = 10;
  run = Calculate(zeroRoots);
  EXPECT_EQ(run.stop, MixedVolumeStop::NoPositiveRoot);
  EXPECT_EQ(run.zone, 1);
}

TEST(MixedVolumes, ResultTimeBeyondDuration) {
  MixedVolumeInput in = Conditions();
  // T is now shorter than the time of the largest volume. The third volume column holds the volume
  // at T, which becomes the zone's volume by default; longResultTime = 2 takes the volume at the
  // root instead.
  in.durationMinutes = 5;
  Outcome takeT = Calculate(in);
  ASSERT_EQ(takeT.stop, MixedVolumeStop::None);
  const MixedVolumeResult& r = takeT.result;
  ASSERT_GT(r.time[0][r.rootChoice[0] - 1], 5);
  EXPECT_DOUBLE_EQ(r.volume1, r.volume[0][2]);
  EXPECT_NEAR(r.volume[0][2], (R(in, 5) - r.cut[0]) * r.volumeFactor[0] * 5, 0.001);

  in.longResultTime = 2;
  Outcome takeResult = Calculate(in);
  EXPECT_DOUBLE_EQ(takeResult.result.volume1, takeResult.result.volume[0][takeResult.result.rootChoice[0] - 1]);
}

// How fast the search runs is simple_mixed_volume_bench's.
TEST(MixedVolumes, SearchForms) {
  MixedVolumeInput in = Conditions();
  in.standard = 1;
  in.rainN = 3;
  in.rainM = 4;
  in.rainA = 1000;
  in.rainB = 10;
  const Outcome run = Calculate(in);
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  // Whole-minute scan, shorter time on a tie.
  const double f = std::floor(0.9 * 0.5 / 6 * 1000 + 0.5) / 1000;
  double best = 0, bestT = 0;
  for (int t = 1; t <= 100000; ++t) {
    // Volumes are rounded to three places before they are compared, so neighbouring minutes can
    // tie; the strict comparison then keeps the earlier one.
    const double v = std::floor((R(in, t) - run.result.cut[0]) * f * t * 1000 + 0.5) / 1000;
    if (v > best) best = v, bestT = t;
  }
  EXPECT_EQ(run.result.time[0][0], bestT);
  // A search puts its volume in the third column, which holds the volume at T in the closed form,
  // while its time goes to the first.
  EXPECT_NEAR(run.result.volume[0][2], best, 1e-9);
  EXPECT_EQ(run.result.rootChoice[1], 1);

  // At t = 1 the base is -4, which has no real value when raised to 3/4.
  in.rainB = -5;  // t + b ≤ 0 for the first minutes
  EXPECT_EQ(Calculate(in).stop, MixedVolumeStop::Bracket);
}

TEST(MixedVolumes, MissingZoneAndGuard) {
  MixedVolumeInput in = Conditions();
  in.directArea = 0;
  in.area = 5000;
  in.allowable = 0.01f;
  const Outcome run = Calculate(in);
  ASSERT_EQ(run.stop, MixedVolumeStop::None);
  EXPECT_EQ(run.result.volume2, 0);
  EXPECT_EQ(run.result.volume[2][0], 0);  // no reference time without zone 2

  MixedVolumeInput missing = Conditions();
  missing.arrivalMinutes = 0;
  const Outcome silent = Calculate(missing);
  EXPECT_EQ(silent.stop, MixedVolumeStop::NotReady);
  // executed stays 0 when the input is not ready, which sets this apart from a run that started
  // and then stopped.
  EXPECT_EQ(silent.executed, 0);
}

TEST(MixedVolumes, HoursScaleTimesAndVolumes) {
  MixedVolumeInput minutes = Conditions();
  MixedVolumeInput hours = minutes;
  hours.tiUnitFactor = 60;
  // 600 / 60 = 10 and 86400 / 60 = 1440, so the formula sees the same numbers as in minutes and
  // only the volumes grow, by the factor 60.
  hours.arrivalMinutes = 600;  // 10 in the formula's unit, as before
  hours.durationMinutes = 1440 * 60;
  const Outcome m = Calculate(minutes), h = Calculate(hours);
  ASSERT_EQ(h.stop, MixedVolumeStop::None);
  EXPECT_FLOAT_EQ(h.result.arrivalIntensity, m.result.arrivalIntensity);
  EXPECT_NEAR(h.result.volume1, 60 * m.result.volume1, 0.1);
}

}  // namespace
