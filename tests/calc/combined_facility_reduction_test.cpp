/*
 * Checks how much a set of storage and infiltration facilities takes off a pond volume V'. Most
 * tests vary the Example input and pass it to ReduceByCombinedFacilities, which returns the
 * result, its intermediate values and a stop code in one struct. Form 0 gets t1 in closed form and
 * form 1 searches for it. The last two tests go through global model rows instead, so they depend
 * on what was stored there before and set up their own rows first.
 */
#include "calc/combined_facility_reduction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/report_state.h"
#include "model/simple_combo_results.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"

namespace {

using calc::ComboFacilityRow;
using calc::ComboReduction;
using calc::ComboReductionInput;
using calc::ComboStop;

// Two facilities, one storing and infiltrating, one infiltrating only; 5000/(t + 40), T one day.
ComboReductionInput Example(int form = 0) {
  ComboReductionInput in;
  // A row holds area, storage and infiltration, in that order; a 0 in the second or third column
  // means the facility does not do that job.
  in.rows = {{2.000, 500, 0.050}, {1.500, 0, 0.020}};
  in.catchmentArea = 10;
  in.ft = 0.8;
  in.a = 5000;
  in.b = 40;
  in.n = in.m = 1;
  in.form = form;
  in.tiUnit = 1;
  in.duration = 1440;
  // This is V', from which the tests expect the facility volume to be subtracted.
  in.pondVolume = 5000;
  return in;
}

TEST(CombinedFacilityReduction, ClosedFormExample) {
  const ComboReduction r = calc::ReduceByCombinedFacilities(Example());
  EXPECT_EQ(r.stop, ComboStop::None);
  // 360 · 0.050 / 2.0 = 9.0, and for the second row 360 · 0.020 / 1.5 = 4.8.
  EXPECT_NEAR(r.intensity[0], 9.0, 1e-9);
  EXPECT_NEAR(r.intensity[1], 4.8, 1e-9);
  EXPECT_DOUBLE_EQ(r.areaTotal, 3.5);
  EXPECT_DOUBLE_EQ(r.storageSum, 500);
  EXPECT_EQ(r.kind, 3);
  EXPECT_DOUBLE_EQ(r.infilArea, 3.5);
  EXPECT_NEAR(r.intensityAreaSum, 25.2, 1e-9);
  // The area-weighted mean: (9.0 · 2.0 + 4.8 · 1.5) / 3.5 = 25.2 / 3.5.
  EXPECT_DOUBLE_EQ(r.rc, 7.2);
  // With k = 1 this is the root of 4 · 40 · 7.2 / (0.8 · 5000) = 0.288, kept to five decimals. The
  // later values build on such rounded steps, so changing one rounding moves the digits below.
  EXPECT_DOUBLE_EQ(r.rootTerm, 0.53666);
  EXPECT_DOUBLE_EQ(r.divisor, 0.0036);
  // 0.53666 / 0.0036 - 40 = 109.072, with the rounded root as its input.
  EXPECT_DOUBLE_EQ(r.t1, 109.072);
  EXPECT_DOUBLE_EQ(r.r1TermT, 0.973);
  EXPECT_DOUBLE_EQ(r.r1TermT1, 0.732);
  EXPECT_DOUBLE_EQ(r.r1Factor, 66.667);
  // (0.973 - 0.732) · 66.667, again from the rounded terms; r2 is 7.2 · 109.072 / 60.
  EXPECT_DOUBLE_EQ(r.r1, 16.067);
  EXPECT_DOUBLE_EQ(r.r2, 13.089);
  // 10 · 3.5 · (16.067 + 13.089) = 1020.46, cut to a whole number. Adding the storage of 500 gives
  // 1520, and 5000 - 1520 leaves 3480.
  EXPECT_DOUBLE_EQ(r.vcs, 1020);
  EXPECT_DOUBLE_EQ(r.vc, 1520);
  EXPECT_DOUBLE_EQ(r.volume, 3480);
}

TEST(CombinedFacilityReduction, BracketFormSearchesT1AndCriterionDropsInfiltration) {
  ComboReduction r = calc::ReduceByCombinedFacilities(Example(1));
  EXPECT_EQ(r.stop, ComboStop::None);
  // The search ends 0.001 below the closed form, whose root was rounded; the difference is gone
  // again once r1 and r2 are rounded.
  EXPECT_DOUBLE_EQ(r.t1, 109.071);
  EXPECT_DOUBLE_EQ(r.r1, 16.067);
  EXPECT_DOUBLE_EQ(r.r2, 13.089);
  EXPECT_DOUBLE_EQ(r.vcs, 1020);
  EXPECT_DOUBLE_EQ(r.volume, 3480);
  ComboReductionInput in = Example(1);
  // Under criterion 1 only the storage of 500 counts, so V is 5000 - 500.
  in.criterion = 1;
  r = calc::ReduceByCombinedFacilities(in);
  EXPECT_EQ(r.stop, ComboStop::None);
  EXPECT_DOUBLE_EQ(r.vcs, 0);
  EXPECT_DOUBLE_EQ(r.vc, 500);
  EXPECT_DOUBLE_EQ(r.volume, 4500);
}

TEST(CombinedFacilityReduction, SquareRootFormFindsLastDurationAboveRc) {
  // The search's t1 is the last point of the 0.001 grid at which the trial intensity is still
  // not below rc: checked against the trial intensity evaluated here.
  const double ft = 0.8, a = 5000, b = 4, k = 0.75, rc = 7.2;
  auto trial = [&](double t) {
    const double s = std::sqrt(t) + b;
    return ft * a * (std::pow(s, k) - std::pow(s, k - 1) * k * t) / std::pow(s, 2 * k);
  };
  double t1 = 0, last = 0;
  // Asserted rather than expected, because without a found crossing t1 would say nothing in the
  // two checks that follow.
  ASSERT_TRUE(calc::SearchComboT1(ft, a, b, k, rc, true, t1, last));
  EXPECT_GE(trial(t1), rc);
  EXPECT_LT(trial(t1 + 0.001), rc);
}

TEST(CombinedFacilityReduction, KindsFollowTheColumnsFilled) {
  ComboReductionInput storage = Example();
  // The sum is rounded, not its parts: 100.6 + 200.6 = 301.2 gives 301, where rounding each row
  // first would give 302.
  storage.rows = {{1.0, 100.6, 0}, {1.0, 200.6, 0}};
  ComboReduction r = calc::ReduceByCombinedFacilities(storage);
  EXPECT_EQ(r.kind, 1);
  EXPECT_DOUBLE_EQ(r.storageSum, 301);
  EXPECT_DOUBLE_EQ(r.vcs, 0);
  EXPECT_DOUBLE_EQ(r.vc, 301);
  EXPECT_DOUBLE_EQ(r.rc, 0);

  ComboReductionInput infil = Example();
  // The third row has an area only. It enters the area total but not the infiltration area, so the
  // infiltrated volume equals that of the two-row example.
  infil.rows = {{2.0, 0, 0.050}, {1.5, 0, 0.020}, {1.0, 0, 0}};
  r = calc::ReduceByCombinedFacilities(infil);
  EXPECT_EQ(r.kind, 2);
  EXPECT_DOUBLE_EQ(r.areaTotal, 4.5);
  EXPECT_DOUBLE_EQ(r.infilArea, 3.5);  // the row without infiltration has no part in S
  EXPECT_DOUBLE_EQ(r.vcs, 1020);
  EXPECT_DOUBLE_EQ(r.volume, 5000 - 1020);

  ComboReductionInput areas = Example();
  areas.rows = {{1.0, 0, 0}};
  r = calc::ReduceByCombinedFacilities(areas);
  EXPECT_EQ(r.stop, ComboStop::Nothing);
  EXPECT_DOUBLE_EQ(r.volume, 5000);  // nothing reduced: V is V' itself
  // An input without rows ends the same way as rows that hold nothing but areas.
  EXPECT_EQ(calc::ReduceByCombinedFacilities(ComboReductionInput{}).stop, ComboStop::Nothing);
}

TEST(CombinedFacilityReduction, RefusedRowsNameTheRow) {
  // Row numbers start at 1, and 0 stands for no row at fault. In the first case the areas pass 3.4
  // at row 2, where their sum reaches 3.5.
  struct Case {
    std::vector<ComboFacilityRow> rows;
    double catchment;
    ComboStop stop;
    long row;
  } cases[] = {
      {{{2.0, 500, 0.05}, {1.5, 0, 0.02}}, 3.4, ComboStop::AreaOver, 2},
      {{{2.0, 500, 0.05}, {1.5, 0, 0.02}}, 3.5, ComboStop::None, 0},  // a total equal to A passes
      {{{2.0, 500, 0.05}, {-1.0, 0, 0}}, 10, ComboStop::BadArea, 2},
      {{{0, 0, 0.05}}, 10, ComboStop::BadArea, 1},  // infiltration with no area to spread over
      {{{0, 300, 0}}, 10, ComboStop::None, 0},      // a storage tank needs no area
  };
  for (const Case& c : cases) {
    ComboReductionInput in = Example();
    in.rows = c.rows;
    in.catchmentArea = c.catchment;
    const ComboReduction r = calc::ReduceByCombinedFacilities(in);
    EXPECT_EQ(r.stop, c.stop) << c.catchment;
    EXPECT_EQ(r.row, c.row);
  }
  // The area message speaks of the total and leaves out the row number; the other one names the
  // row.
  EXPECT_EQ(calc::ComboStopMessage(ComboStop::AreaOver, 2), "面積合計が流域面積をOver\r\nデータを修正すること");
  EXPECT_EQ(calc::ComboStopMessage(ComboStop::BadArea, 2), "2行目の集水面積＞0の数値を入力のこと");
}

TEST(CombinedFacilityReduction, InfiltrationThatCannotBeComputedCountsZeroWithAMessage) {
  ComboReductionInput zeroRc = Example();
  // 360 · 0.000001 / 2.0 = 0.00018.
  zeroRc.rows = {{2.0, 500, 0.000001}};  // rc rounds to 0
  ComboReductionInput negativeRoot = Example();
  // With rc = 7.2 the radicand is 0.25 - 4 · 400 · 0.5 · 7.2 / 4000 = -1.19, so there is no real
  // root.
  negativeRoot.b = -400;
  negativeRoot.n = 1;
  negativeRoot.m = 2;  // k = 0.5: (1-k)² + 4bk·rc/(ft·a) < 0
  ComboReductionInput noCrossing = Example(1);
  noCrossing.rows = {{2.0, 500, 0.00001}};  // rc below every rate the search meets
  // Even at t = 1440 the rate is about 0.8 · 1e12 · 40 / 1480² = 1.5e7, far above rc.
  noCrossing.a = 1e12;
  const std::pair<ComboReductionInput, ComboStop> cases[] = {
      {zeroRc, ComboStop::NoIntensity}, {negativeRoot, ComboStop::NoDuration}, {noCrossing, ComboStop::NoDuration}};
  for (const auto& [in, stop] : cases) {
    const ComboReduction r = calc::ReduceByCombinedFacilities(in);
    EXPECT_EQ(r.stop, stop);
    EXPECT_FALSE(calc::ComboStopMessage(r.stop, 0).empty());
    EXPECT_DOUBLE_EQ(r.vcs, 0);
    // These stops do not refuse the input: the storage of 500 still counts, and just the
    // infiltrated part drops out.
    EXPECT_DOUBLE_EQ(r.vc, 500);
    EXPECT_DOUBLE_EQ(r.volume, 4500);
  }
}

// Below 10000 the value passes through unchanged, negative ones included, which is why results
// such as 3480 appear exactly in the other tests.
TEST(CombinedFacilityReduction, VolumeRoundsToHundredsFromTenThousand) {
  const struct {
    double v, rounded;
  } cases[] = {{12349, 12300}, {12350, 12400}, {10000, 10000}, {9999, 9999}, {-20, -20}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(calc::ComboRoundedVolume(c.v), c.rounded) << c.v;
  ComboReductionInput in = Example();
  in.pondVolume = 1000;  // Vc above V': V goes negative
  // 1000 - 1520 = -520; the result is not held at zero.
  EXPECT_DOUBLE_EQ(calc::ReduceByCombinedFacilities(in).volume, -520);
}

TEST(CombinedFacilityReduction, ModelRunWritesResultsAndKeepsThemOnRefusal) {
  using namespace model;
  SimpleCombinedRows = 2;
  const double rows[2][3] = {{2.0, 500, 0.05}, {1.5, 0, 0.02}};
  for (long i = 1; i <= 2; ++i) {
    SimpleComboArea(i) = rows[i - 1][0];
    SimpleComboStorage(i) = rows[i - 1][1];
    SimpleComboInfil(i) = rows[i - 1][2];
  }
  SimpleArea = 10;
  SimpleRunoffCoef = 0.8f;
  SimpleRainA = 5000;
  SimpleRainB = 40;
  SimpleExponentN = SimpleExponentM = 1;
  SimpleIntensityStandard = 0;
  SimpleCriterion = 0;
  SimpleTiUnitFactor = 1;
  SimpleDurationTiUnits = 1440;
  // Choice 2 picks candidate volume 2 as V', so the index used in the next line has to match it.
  SimpleRecalcValueChoice = 2;
  SimpleCandidateVolume(2) = 5000;
  SimpleComboStale = 1;
  EXPECT_EQ(calc::RunCombinedFacilityReduction().stop, ComboStop::None);
  EXPECT_EQ(SimpleComboStale, 0);
  EXPECT_DOUBLE_EQ(SimpleComboVolume, 3480);
  EXPECT_EQ(SimpleComboStorageMark, "①");
  EXPECT_EQ(SimpleComboInfilMark, "②");
  EXPECT_NEAR(SimpleComboIntensity(2), 4.8, 1e-9);
  // The areas still add up to 3.5, so this run is refused. It raises the stale mark again and
  // leaves the volume of the earlier run in place.
  SimpleArea = 3.4;
  EXPECT_EQ(calc::RunCombinedFacilityReduction().stop, ComboStop::AreaOver);
  EXPECT_EQ(SimpleComboStale, 1);
  EXPECT_DOUBLE_EQ(SimpleComboVolume, 3480);
}

TEST(CombinedFacilityReduction, InfiltrationFacilityTotals) {
  using namespace model;
  // The model rows are global and may hold values of an earlier test. Here the storage column
  // carries fc and the infiltration column L.
  for (long i = 1; i <= kSimpleRows; ++i) SimpleComboArea(i) = SimpleComboStorage(i) = SimpleComboInfil(i) = 0;
  // Ai, fc, L; row 3 lacks L and is the last filled row: not counted.
  const double rows[3][3] = {{1.5, 200, 300}, {0, 100, 50}, {2.0, 100, 0}};
  for (long i = 1; i <= 3; ++i) {
    SimpleComboArea(i) = rows[i - 1][0];
    SimpleComboStorage(i) = rows[i - 1][1];
    SimpleComboInfil(i) = rows[i - 1][2];
  }
  SimpleComboIntensity(2) = 7;
  EXPECT_EQ(calc::CountInfiltrationFacilityRows(), 1);
  SimpleComboArea(2) = 0;
  SimpleComboInfil(3) = 10;
  // The totals take no argument, so the caller stores the count first. Row 2 lacks an area but
  // lies before the last complete row, and so falls within the count.
  SimpleCombinedRows = static_cast<vb::Integer>(calc::CountInfiltrationFacilityRows());
  EXPECT_EQ(SimpleCombinedRows, 3);
  calc::TotalInfiltrationFacilities();
  EXPECT_DOUBLE_EQ(SimpleComboIntensity(1), 4.0);  // 200·300/10000/1.5
  EXPECT_DOUBLE_EQ(SimpleComboIntensity(2), 7);    // no area: the earlier intensity stays
  EXPECT_DOUBLE_EQ(SimpleComboIntensity(3), 0.05);
  EXPECT_DOUBLE_EQ(SimpleComboAreaTotal, 3.5);
  // Row 2 would add 100 · 50 / 10000 = 0.5, but without an area it is left out here; its L of 50
  // is still part of the 360 below.
  EXPECT_DOUBLE_EQ(SimpleComboSum, 6.0 + 0.1);
  EXPECT_DOUBLE_EQ(SimpleComboInfilTotal, 360);
}

}  // namespace
