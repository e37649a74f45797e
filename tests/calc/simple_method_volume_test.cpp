/*
 * Checks the search for the critical duration ti and the storage volume at that ti, for storage
 * and infiltration ponds. Inputs and results are model globals: a record function fills the
 * inputs, a Find call derives the cut intensity, volume factor or infiltration rate and the
 * candidates, and an Evaluate call turns them into volumes. Expected values come from formulas
 * written out here and from brute-force scans over ti. Those formulas read the derived globals, so
 * they hold only after a Find call or after a test has set these values itself.
 */
#include "calc/simple_method_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"

namespace {

using namespace model;
using calc::SimpleStop;

// A storage pond of kind 1: f·A = 6 ha so that K = 1, ri = a/(ti^x + b).
void StorageRecord(double a, double b, float n, float m, float qc) {
  // With f·A = 6 and Z = 2 the cut intensity is easy to follow: rc = 360·qc/6 = 60·qc and C = rc/2
  // = 30·qc, so qc = 0.5 gives C = 15.
  SimpleCalcType = 1;
  SimpleArea = 6;
  SimpleRunoffCoef = 1;
  SimpleRainA = a;
  SimpleRainB = b;
  SimpleExponentN = n;
  SimpleExponentM = m;
  SimpleIntensityStandard = 0;
  SimpleTiUnitFactor = 1;
  SimpleDurationMinutes = 60;
  SimpleAllowableDischarge = qc;
  SimpleZ = 2;
  // For both recalculation flags 2 is the resting value. Tests set the ti flag to 1 to request a
  // recalculation and expect Evaluate to put it back to 2.
  SimpleRecalcRc = 2;
  SimpleRecalcTi = 2;
  SimpleTiChangeStarted = 0;
  SimpleRecalcValueChoice = 1;
  SimpleCandidateCount = 0;
  SimpleComboSum = 0;
  SimpleComboAreaTotal = 0;
  SimpleFcFormula = 0;
  SimpleNoMaximum = 0;
  // No volume here can be -1, so finding it afterwards shows that a refused run stored nothing.
  LastSimpleVolume = -1;
}

// An infiltration pond alone (kind 2) with f·A = 6 ha.
void InfiltrationRecord(double a, double b, float n, float m, float k, double bottom) {
  // StorageRecord() sets kind 1 and must run first, or it would overwrite the kind set on the next
  // line.
  StorageRecord(a, b, n, m, 0);
  SimpleCalcType = 2;
  SimpleInfilCoefK = k;
  SimpleInfilBottomArea = bottom;
}

// The volume of the formula evaluated here, independently of the calculation's own helpers.
double Intensity(double ti) {
  const double x = static_cast<double>(SimpleExponentN) / SimpleExponentM;
  // The three forms differ in where b stands: added to the power, added to ti inside the bracket,
  // or added to the square root of ti inside the bracket. Only in the last two can a negative
  // bracket meet a fractional exponent.
  switch (SimpleIntensityStandard) {
    case 0: return SimpleRainA / (std::pow(ti, x) + SimpleRainB);
    case 1: return SimpleRainA / std::pow(ti + SimpleRainB, x);
    default: return SimpleRainA / std::pow(std::sqrt(ti) + SimpleRainB, x);
  }
}
double StorageVolume(double ti) {
  return (Intensity(ti) - SimpleCutIntensity) * SimpleVolumeFactor * ti * SimpleTiUnitFactor;
}
double InfiltrationVolume(double ti) {
  // The unit factor is the number of minutes in one unit of ti, so both the inflow and the
  // infiltrated volume, 60·Q per minute, scale with it.
  const double u = SimpleTiUnitFactor;
  return u * ti / 6 * Intensity(ti) * SimpleRunoffCoef * SimpleArea - 60.0 * SimpleInfilQ * ti * u;
}

SimpleStop RunStorage() {
  const SimpleStop s = calc::FindSimpleStorageMaximum();
  // Evaluate works on what Find has left in the model, so it is skipped after a refusal or when no
  // maximum exists.
  if (s != SimpleStop::None || SimpleNoMaximum == 1) return s;
  return calc::EvaluateSimpleStorageVolume();
}
SimpleStop RunInfiltration() {
  const SimpleStop s = calc::FindSimpleInfiltrationMaximum();
  if (s != SimpleStop::None || SimpleNoMaximum == 1) return s;
  return calc::EvaluateSimpleInfiltrationVolume();
}

TEST(SimpleMethodVolume, LinearFormulaHasOnePositiveRootAtTheBruteForceMaximum) {
  // x = 1: X = -b + sqrt(a·b/C); C = rc/Z = 360·0.5/6/2 = 15.
  StorageRecord(3000, 30, 1, 1, 0.5f);
  ASSERT_EQ(RunStorage(), SimpleStop::None);
  EXPECT_FLOAT_EQ(SimpleRc, 30);
  EXPECT_FLOAT_EQ(SimpleCutIntensity, 15);
  EXPECT_FLOAT_EQ(SimpleVolumeFactor, 1);
  // With X = ti^x, the volume's derivative is zero where C·X² + (2·C·b + (x-1)·a)·X + C·b² - a·b =
  // 0. Here that gives 15, 2·15·30 = 900 and 15·900 - 90000 = -76500.
  EXPECT_DOUBLE_EQ(SimpleQuadA, 15);
  EXPECT_DOUBLE_EQ(SimpleQuadB, 900);
  EXPECT_DOUBLE_EQ(SimpleQuadC, -76500);
  EXPECT_EQ(WorkStateFlag, 1);
  EXPECT_NEAR(SimpleRoot1, -30 + std::sqrt(3000.0 * 30 / 15), 0.001);
  // The second root is about -107.5; a root that is not positive gives no duration and is stored
  // as 0.
  EXPECT_DOUBLE_EQ(SimpleRoot2, 0);
  EXPECT_EQ(SimpleRootSign, "+");
  EXPECT_EQ(SimpleCandidateCount, 1);
  EXPECT_EQ(SimpleCandidateSign(1), "+");
  EXPECT_DOUBLE_EQ(SimpleVolume, std::floor(StorageVolume(SimpleMaxTi)));
  EXPECT_DOUBLE_EQ(LastSimpleVolume, SimpleVolume);
  EXPECT_EQ(SimpleRecalcRc, 2);
  EXPECT_EQ(SimpleRecalcTi, 2);

  double best = 0, bestTi = 0;
  for (double ti = 0.01; ti < 1000; ti += 0.01) {
    if (StorageVolume(ti) > best) {
      best = StorageVolume(ti);
      bestTi = ti;
    }
  }
  EXPECT_NEAR(SimpleMaxTi, bestTi, 0.01);
  EXPECT_NEAR(SimpleVolume, best, 1);
}

TEST(SimpleMethodVolume, ClosedFormMatchesBruteForceForFractionalExponents) {
  struct Case {
    double a, b;
    float n, m, qc;
  } cases[] = {{1200, 8, 3, 4, 0.3f}, {500, 2, 2, 3, 0.1f}, {4000, 40, 5, 4, 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    StorageRecord(c.a, c.b, c.n, c.m, c.qc);
    ASSERT_EQ(RunStorage(), SimpleStop::None);
    ASSERT_EQ(SimpleCandidateCount, 1);
    double best = 0, bestTi = 0;
    for (double ti = 0.05; ti < 5000; ti += 0.05) {
      if (StorageVolume(ti) > best) {
        best = StorageVolume(ti);
        bestTi = ti;
      }
    }
    // The tolerance is one scan step plus 0.2 % of ti, because the volume curve is flat around its
    // maximum and ti is less sharply defined there than the volume.
    EXPECT_NEAR(SimpleMaxTi, bestTi, 0.05 + bestTi * 0.002);
    EXPECT_NEAR(SimpleVolume, best, 1 + best * 1e-5);
  }
}

TEST(SimpleMethodVolume, TwoPositiveRootsDefaultToTheSmallerVolumeAndKeepTheUsersChoice) {
  // b < 0 and x < 1 give QB < 0 < QC: two positive roots.
  StorageRecord(1000, -5, 1, 2, 0.5f);
  ASSERT_EQ(RunStorage(), SimpleStop::None);
  EXPECT_DOUBLE_EQ(SimpleQuadB, -650);
  EXPECT_DOUBLE_EQ(SimpleQuadC, 5375);
  EXPECT_FLOAT_EQ(SimpleDiscriminant, 100000);
  ASSERT_EQ(SimpleCandidateCount, 2);
  for (long c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const double root = c == 1 ? SimpleRoot1 : SimpleRoot2;
    // Since x = 1/2, ti is the root squared, rounded to the thousandth. The roots 32.21 and 11.13
    // give about 1037.3 and 123.8.
    const double ti = std::floor(root * root * 1000 + 0.5) / 1000;
    EXPECT_DOUBLE_EQ(SimpleCandidateTi(c), ti);
    // Two candidates found by a search are rounded to the nearest whole volume, whereas the
    // recalculation further down is floored.
    EXPECT_DOUBLE_EQ(SimpleCandidateVolume(c), std::floor(StorageVolume(ti) + 0.5));
    EXPECT_EQ(SimpleCandidateSign(c), c == 1 ? "+" : "-");
  }
  // The volumes are about 22,570 and 18,350, so the preselected candidate is the second.
  ASSERT_LT(SimpleCandidateVolume(2), SimpleCandidateVolume(1));
  EXPECT_EQ(SimpleRecalcValueChoice, 2);
  EXPECT_DOUBLE_EQ(LastSimpleVolume, SimpleCandidateVolume(2));
  EXPECT_DOUBLE_EQ(SimpleCandidateVolumeRounded(1), std::floor(SimpleCandidateVolume(1) / 100 + 0.5) * 100);

  // The user picks candidate 1 and recalculates at a ti of their own.
  SimpleTiChangeStarted = 1;
  SimpleRecalcValueChoice = 1;
  SimpleRecalcTi = 1;
  // At ti = 900 the intensity is 1000/(30 - 5) = 40 and the volume (40 - 15)·900 = 22500. That is
  // still the larger of the two, yet choice 1 must stay because the user has started changing ti.
  SimpleCandidateTi(1) = 900;
  ASSERT_EQ(calc::EvaluateSimpleStorageVolume(), SimpleStop::None);
  EXPECT_EQ(SimpleRecalcValueChoice, 1);
  EXPECT_DOUBLE_EQ(SimpleCandidateVolume(1), std::floor(StorageVolume(900)));
  EXPECT_DOUBLE_EQ(LastSimpleVolume, SimpleCandidateVolume(1));
  EXPECT_EQ(SimpleRecalcTi, 2);
}

TEST(SimpleMethodVolume, DoubleRootIsOneCandidate) {
  // D = 4·C·a·b·x + (x-1)²·a² = 0 for a = 1000, x = 1/2, C = 12.5, b = -10.
  StorageRecord(1000, -10, 1, 2, 0.25f);
  // Set after StorageRecord(), which writes 6. Now rc = 360·0.25/3.6 = 25 and C = 12.5, and the
  // double root is 750/(2·12.5) = 30.
  SimpleArea = 3.6;
  ASSERT_EQ(RunStorage(), SimpleStop::None);
  EXPECT_FLOAT_EQ(SimpleCutIntensity, 12.5f);
  EXPECT_FLOAT_EQ(SimpleDiscriminant, 0);
  EXPECT_EQ(WorkStateFlag, 2);
  EXPECT_DOUBLE_EQ(SimpleRoot, 30);
  EXPECT_EQ(SimpleRootSign, "-");
  EXPECT_DOUBLE_EQ(SimpleMaxTi, 900);
  EXPECT_EQ(SimpleCandidateCount, 1);
}

TEST(SimpleMethodVolume, RefusalsCarryTheirMessageAndKeepEarlierResults) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    SimpleStop stop;
    int noMaximum;
    const char* message;
    bool beeps;
  } cases[] = {
      {"no discharge", [] { StorageRecord(3000, 30, 1, 1, 0); }, SimpleStop::NoMaximumNoDischarge, 1,
       "最大値は存在しません-許容放流量は０より大きい値です", true},
      {"both roots zero", [] { StorageRecord(3000, 0, 1, 1, 0.5f); }, SimpleStop::NoRootMeetsConditions, 1,
       "条件を満たす最大値は存在しません", false},
      {"a = 0", [] { StorageRecord(0, 30, 1, 1, 0.5f); }, SimpleStop::Silent, 0, "", false},
      {"m = 0", [] { StorageRecord(3000, 30, 1, 0, 0.5f); }, SimpleStop::Silent, 0, "", false},
      {"T = 0",
       [] {
         StorageRecord(3000, 30, 1, 1, 0.5f);
         SimpleDurationMinutes = 0;
       },
       SimpleStop::Silent, 0, "", false},
      {"kind 3 without table area",
       [] {
         StorageRecord(3000, 30, 1, 1, 0.5f);
         // Kind 3 brings in the combined infiltration, while the record leaves its table area at
         // 0.
         SimpleCalcType = 3;
       },
       SimpleStop::Silent, 0, "", false},
      {"standard 1 negative bracket",
       [] {
         // For short durations the bracket ti + b is negative, for example 1 - 5 = -4. Form 2
         // below fails likewise with sqrt(1) - 1.5 = -0.5.
         StorageRecord(3000, -5, 1, 1, 0.5f);
         SimpleIntensityStandard = 1;
       },
       SimpleStop::Bracket, 1, "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"standard 2 negative bracket",
       [] {
         StorageRecord(3000, -1.5, 3, 4, 0.5f);
         SimpleIntensityStandard = 2;
       },
       SimpleStop::Bracket, 1, "この降雨強度式は\r\n括弧の中が負の値になっています", true},
      {"infiltration too small", [] { InfiltrationRecord(3000, 30, 1, 1, 0.0001f, 0.004); },
       SimpleStop::InfiltrationTooSmall, 1, "浸透量が小さすぎます", true},
      {"infiltration a < 0", [] { InfiltrationRecord(-3000, 30, 1, 1, 0.01f, 500); }, SimpleStop::Silent, 0, "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    // A planted result: silent refusals must leave it alone, while those with a message may have
    // changed it.
    SimpleMaxTi = 77;
    const SimpleStop stop = SimpleCalcType == 2 ? RunInfiltration() : RunStorage();
    EXPECT_EQ(stop, c.stop);
    EXPECT_EQ(SimpleNoMaximum, c.noMaximum);
    EXPECT_STREQ(calc::SimpleStopMessage(stop), c.message);
    EXPECT_EQ(calc::SimpleStopBeeps(stop), c.beeps);
    EXPECT_DOUBLE_EQ(LastSimpleVolume, -1);
    if (stop == SimpleStop::Silent) {
      EXPECT_DOUBLE_EQ(SimpleMaxTi, 77);
    }
  }
}

TEST(SimpleMethodVolume, CombinedInfiltrationIntensity) {
  // For kind 3, 10/5000·1000 = 2, and formula 1 divides that by f = 0.5 to get 4; a quarter of
  // each gives Fc. For kind 5, 0.617/1.852 is rounded to 0.333 first, and 0.333·1.852/2 = 0.3084
  // becomes 0.308.
  struct Case {
    int kind, formula;
    double sum, area, rcc, fc;
  } cases[] = {{3, 0, 10, 5000, 2, 0.5}, {3, 1, 10, 5000, 4, 1}, {5, 0, 0.617, 1.852, 0.333, 0.308}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.formula);
    StorageRecord(3000, 30, 1, 1, 0.5f);
    SimpleArea = 2;
    SimpleRunoffCoef = 0.5f;
    SimpleCalcType = static_cast<vb::Integer>(c.kind);
    SimpleFcFormula = static_cast<vb::Integer>(c.formula);
    SimpleComboSum = c.sum;
    SimpleComboAreaTotal = c.area;
    ASSERT_EQ(calc::FindSimpleStorageMaximum(), SimpleStop::None);
    EXPECT_DOUBLE_EQ(SimpleRcc, c.rcc);
    EXPECT_DOUBLE_EQ(SimpleFc, c.fc);
    // rc = 360·0.5/1 = 180, C = 90 + Fc.
    EXPECT_FLOAT_EQ(SimpleCutIntensity, static_cast<float>(90 + c.fc));
  }
}

TEST(SimpleMethodVolume, VolumeIsFlooredAndReportedToTheHundredFrom10000) {
  // A ti recalculation at t = 10 with ri = a/t, C = 0, K = 1: the volume is a itself.
  struct Case {
    // Flooring comes before the threshold: 9999.6 becomes 9999 and is reported unchanged. From
    // 10000 on the report rounds halves up to the hundred, so 10049 gives 10000 and 10050 gives
    // 10100.
    double a, volume, reported;
  } cases[] = {{9999.6, 9999, 9999}, {12345.6, 12345, 12300}, {10049.9, 10049, 10000}, {10050, 10050, 10100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    StorageRecord(c.a, 0, 1, 1, 0.5f);
    SimpleIntensityStandard = 1;
    // No Find call runs in this test, so the cut intensity and the volume factor it would derive
    // are set by hand.
    SimpleCutIntensity = 0;
    SimpleVolumeFactor = 1;
    SimpleCandidateCount = 1;
    SimpleRecalcTi = 1;
    SimpleMaxTi = 10;
    ASSERT_EQ(calc::EvaluateSimpleStorageVolume(), SimpleStop::None);
    EXPECT_DOUBLE_EQ(SimpleVolume, c.volume);
    EXPECT_DOUBLE_EQ(SimpleMaxVi, c.reported);
    EXPECT_DOUBLE_EQ(SimpleCandidateVolume(1), c.volume);
    EXPECT_DOUBLE_EQ(SimpleCandidateVolumeRounded(1), c.reported);
    EXPECT_DOUBLE_EQ(LastSimpleVolume, c.volume);
  }
  // A ti typed at the formula's pole stops with its message instead of a volume of NaN.
  StorageRecord(1000, -10, 1, 1, 0.5f);
  SimpleCandidateCount = 1;
  SimpleRecalcTi = 1;
  // The denominator is 10 - 10 = 0 at this duration.
  SimpleMaxTi = 10;
  EXPECT_EQ(calc::EvaluateSimpleStorageVolume(), SimpleStop::Bracket);
  EXPECT_EQ(SimpleNoMaximum, 1);
  EXPECT_DOUBLE_EQ(LastSimpleVolume, -1);
  EXPECT_DOUBLE_EQ(calc::SimpleReportedVolume(8765), 8765);
  EXPECT_DOUBLE_EQ(calc::SimpleReportedVolume(23457), 23500);
}

TEST(SimpleMethodVolume, SearchOverWholeDurationsInMinutesAndHours) {
  for (float unit : {1.0f, 60.0f}) {
    SCOPED_TRACE(unit);
    StorageRecord(2000, 10, 3, 4, 0.2f);
    SimpleIntensityStandard = 1;
    SimpleTiUnitFactor = unit;
    SimpleDurationMinutes = 120;
    ASSERT_EQ(calc::FindSimpleStorageMaximum(), SimpleStop::None);  // its speed: simple_method_volume_bench
    EXPECT_DOUBLE_EQ(SimpleDurationTiUnits, 120 / unit);
    double best = 0, bestTi = 0;
    // The strict comparison keeps the shortest ti among equal volumes, and the match below
    // requires the search to do the same.
    for (long ti = 1; ti <= 100000; ++ti) {
      if (StorageVolume(ti) > best) {
        best = StorageVolume(ti);
        bestTi = ti;
      }
    }
    ASSERT_GT(bestTi, 0);
    EXPECT_DOUBLE_EQ(SimpleMaxTi, bestTi);
    // Find keeps three decimals; the volume is floored to a whole number only by Evaluate. Adding
    // 0.5001 instead of 0.5 also lifts values that fall just short of a half.
    EXPECT_DOUBLE_EQ(SimpleMaxVi, std::floor(best * 1000 + 0.5001) / 1000);
    ASSERT_EQ(calc::EvaluateSimpleStorageVolume(), SimpleStop::None);
    EXPECT_DOUBLE_EQ(SimpleVolume, std::floor(best));
  }
  // Every volume negative: ti 0 and volume 0 without a message.
  StorageRecord(10, 10, 1, 1, 5);
  // C is 150 while the intensity stays below 1, so no duration gives a positive volume. This
  // counts as a result, not as a refusal.
  SimpleIntensityStandard = 2;
  ASSERT_EQ(RunStorage(), SimpleStop::None);
  EXPECT_DOUBLE_EQ(SimpleMaxTi, 0);
  EXPECT_EQ(SimpleNoMaximum, 0);
}

TEST(SimpleMethodVolume, InfiltrationPond) {
  // K = 0.01 cm/s on 500 m²: Q = 0.05 m³/s and QA = 360·Q = 18.
  InfiltrationRecord(3000, 30, 1, 1, 0.01f, 500);
  ASSERT_EQ(RunInfiltration(), SimpleStop::None);
  EXPECT_FLOAT_EQ(SimpleInfilQ, 0.05f);
  EXPECT_DOUBLE_EQ(SimpleQuadA, 18);
  // x = 1: X = -b + sqrt(a·b·f·A/(360·Q)).
  EXPECT_NEAR(SimpleRoot, -30 + std::sqrt(3000.0 * 30 * 6 / 18), 0.001);
  EXPECT_EQ(SimpleCandidateCount, 1);
  EXPECT_DOUBLE_EQ(SimpleVolume, std::floor(InfiltrationVolume(SimpleMaxTi)));
  EXPECT_DOUBLE_EQ(LastSimpleVolume, SimpleVolume);

  // The search form agrees with a brute-force maximum, in hours too.
  for (float unit : {1.0f, 60.0f}) {
    SCOPED_TRACE(unit);
    InfiltrationRecord(800, 2, 1, 2, 0.002f, 300);
    SimpleIntensityStandard = 2;
    SimpleTiUnitFactor = unit;
    ASSERT_EQ(RunInfiltration(), SimpleStop::None);
    double best = 0, bestTi = 0;
    // Over this range the volume still rises at the end, so the best ti is 100000. The match
    // therefore depends on the search ending at the same limit as this loop.
    for (long ti = 1; ti <= 100000; ++ti) {
      if (InfiltrationVolume(ti) > best) {
        best = InfiltrationVolume(ti);
        bestTi = ti;
      }
    }
    ASSERT_GT(bestTi, 0);
    EXPECT_DOUBLE_EQ(SimpleMaxTi, bestTi);
    EXPECT_DOUBLE_EQ(SimpleVolume, std::floor(best));
  }
}

}  // namespace

namespace {

TEST(SimpleMethodVolume, PitchTableRows) {
  // The longer of ti and the duration, divided by the pitch, plus 10 rows, capped at 1600: 150/1 +
  // 10 = 160, 120/5 + 10 = 34, and 2000 + 10 is cut to 1600.
  struct Case {
    float ti, duration, pitch;
    long rows;
  } cases[] = {{150, 120, 1, 160}, {100, 120, 5, 34}, {1590, 120, 1, 1600}, {2000, 120, 1, 1600}, {120, 120, 0.5f, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ti);
    EXPECT_EQ(calc::SimplePitchRowCount(c.ti, c.duration, c.pitch), c.rows);
  }
  // From the chosen candidate, in hours: 2.5 h = 150 min against T = 120 min.
  model::SimpleTiUnitFactor = 60;
  model::SimpleDurationMinutes = 120;
  model::SimpleRecalcValueChoice = 2;
  model::SimpleCandidateTi(2) = 2.5;
  calc::SizeSimplePitchTable(1);
  EXPECT_FLOAT_EQ(model::SimpleTableDurationMinutes, 150);
  EXPECT_EQ(model::SimplePitchRows, 160);
}

}  // namespace

namespace {

// The intensity table shows negative intensities that the volume refuses; neither evaluates a
// zero denominator or a bracket that is not positive.
TEST(SimpleMethodVolume, FormulaIntensityKeepsNegativeValues) {
  StorageRecord(1000, -1.5, 1, 1, 0.5f);
  double ri = 0;
  EXPECT_FALSE(calc::SimpleIntensityAt(1, ri));
  ASSERT_TRUE(calc::SimpleFormulaIntensity(1, ri));
  // The denominator is 1 - 1.5 = -0.5, so the intensity is 1000/-0.5 = -2000. The table function
  // returns it, while the call above refuses it.
  EXPECT_DOUBLE_EQ(ri, -2000);
  SimpleRainB = -2;
  EXPECT_FALSE(calc::SimpleFormulaIntensity(2, ri));
  // In form 1 the bracket is ti - 2: at ti = 1 it is -1 and refused, at ti = 3 it is 1 and the
  // intensity equals a.
  SimpleIntensityStandard = 1;
  EXPECT_FALSE(calc::SimpleFormulaIntensity(1, ri));
  EXPECT_TRUE(calc::SimpleFormulaIntensity(3, ri));
  EXPECT_DOUBLE_EQ(ri, 1000);
}

}  // namespace
