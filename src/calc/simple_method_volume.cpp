/*
 * Computes the volume a pond needs under the simple method, with its working values held in shared
 * model variables. A Find function checks the inputs, derives the outflow terms and leaves the
 * critical ti in SimpleMaxTi, by a quadratic for intensity standard 0 and by a search for
 * standards 1 and 2. The matching Evaluate function must follow, since FormCandidates reads that
 * ti, the roots and WorkStateFlag, then fills the candidates and puts the chosen volume in
 * LastSimpleVolume. Storage and infiltration ponds share both paths through the volume function
 * passed in.
 */
#include "calc/simple_method_volume.h"

#include <cmath>

#include "model/factor_text.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/simple_method_results.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;
using vb::Single;

namespace {

constexpr long kSearchSteps = 100000;

double Floor(double x) { return std::floor(x); }

// The cast keeps 1 / 2 at 0.5. SimpleExponentM must not be 0, which the input checks establish for
// the Find and Evaluate functions.
double Exponent() { return static_cast<double>(SimpleExponentN) / SimpleExponentM; }

bool StorageInputsValid() {
  return static_cast<double>(SimpleRunoffCoef) * SimpleArea > 0 && SimpleRainA != 0 && SimpleExponentM != 0 &&
         SimpleExponentN != 0 && SimpleDurationMinutes > 0;
}

bool InfiltrationInputsValid() {
  return SimpleInfilBottomArea > 0 && SimpleInfilCoefK > 0 && SimpleRainA > 0 && SimpleExponentM > 0 &&
         SimpleExponentN > 0 && SimpleDurationMinutes > 0;
}

// The storage volume (m³) at ti; false when the intensity cannot be evaluated.
bool StorageVolumeAt(double ti, double& v) {
  double ri = 0;
  if (!SimpleIntensityAt(ti, ri)) return false;
  // Rain of 1 mm/hr on 1 ha for 1 minute is 1/6 m³, hence the factor f·A/6. With a factor of 1, 10
  // mm/hr above the cut for 30 minutes gives 300 m³. The cut intensity and the factor must already
  // be set by FindSimpleStorageMaximum.
  v = (ri - SimpleCutIntensity) * SimpleVolumeFactor * ti * SimpleTiUnitFactor;
  return std::isfinite(v);
}

bool InfiltrationVolumeAt(double ti, double& v) {
  double ri = 0;
  if (!SimpleIntensityAt(ti, ri)) return false;
  const double u = SimpleTiUnitFactor;
  // Inflow less infiltration: 60 turns SimpleInfilQ per second into a rate per minute, and u turns
  // ti into minutes. The result is negative when more seeps away than runs in.
  v = (u * ti / 6) * ri * SimpleRunoffCoef * SimpleArea - 60.0 * SimpleInfilQ * ti * u;
  return std::isfinite(v);
}

using VolumeAt = bool (*)(double, double&);

// The roots of QA·X² + QB·X + QC = 0 (the coefficients already stored), the adopted root and its
// ti. A double root is one candidate; negative roots count as 0.
SimpleStop SolveQuadratic(SimpleStop negative) {
  SimpleDiscriminant = static_cast<Single>(SimpleQuadB * SimpleQuadB - 4 * SimpleQuadA * SimpleQuadC);
  // WorkStateFlag records two roots (1) or a double root (2) for TwoPositiveRoots; a negative
  // discriminant leaves it as it was.
  if (SimpleDiscriminant > 0) WorkStateFlag = 1;
  if (SimpleDiscriminant == 0) WorkStateFlag = 2;
  if (SimpleDiscriminant < 0 || SimpleQuadA == 0) {
    SimpleNoMaximum = 1;
    return negative;
  }
  const double d = std::sqrt(std::fmax(0.0, SimpleQuadB * SimpleQuadB - 4 * SimpleQuadA * SimpleQuadC));
  const double root1 = SimpleRound3((-SimpleQuadB + d) / (2 * SimpleQuadA));
  const double root2 = SimpleRound3((-SimpleQuadB - d) / (2 * SimpleQuadA));
  if (!std::isfinite(root1) || !std::isfinite(root2)) {
    SimpleNoMaximum = 1;
    return negative;
  }
  SimpleRoot1 = root1 < 0 ? 0 : root1;
  SimpleRoot2 = root2 < 0 ? 0 : root2;
  if (SimpleRoot1 == 0 && SimpleRoot2 == 0) {
    SimpleNoMaximum = 1;
    return SimpleStop::NoRootMeetsConditions;
  }
  // The unknown X is ti to the power x. With a positive leading coefficient the volume rises
  // between the roots and falls beyond the larger one, so the larger root marks the maximum.
  if (SimpleRoot1 > SimpleRoot2) {
    SimpleRoot = SimpleRoot1;
    SimpleRootSign = "+";
  } else {
    SimpleRoot = SimpleRoot2;
    SimpleRootSign = "-";
  }
  // Undoes X = ti^x: with x 0.5, a root of 9 gives ti 81.
  SimpleMaxTi = SimpleRound3(std::pow(SimpleRoot, 1 / Exponent()));
  return SimpleStop::None;
}

// The largest volume over ti = 1 … 100000 (unit of ti); ties keep the shorter ti.
SimpleStop SearchMaximum(VolumeAt volumeAt) {
  SimpleVolume = 0;
  SimpleMaxTi = 0;
  SimpleMaxVi = 0;
  for (long ti = 1; ti <= kSearchSteps; ++ti) {
    double v = 0;
    // One ti without a value ends the whole search; in standard 1 a b of -5 fails at ti 1, where
    // the bracket is -4.
    if (!volumeAt(static_cast<double>(ti), v)) {
      SimpleNoMaximum = 1;
      return SimpleStop::Bracket;
    }
    SimpleVolume = v;
    // The maximum starts from 0, so when no volume is positive both it and its ti stay 0 and the
    // search still returns None.
    if (v > SimpleMaxVi) {
      SimpleMaxVi = v;
      SimpleMaxTi = static_cast<double>(ti);
    }
  }
  SimpleMaxVi = Floor(SimpleMaxVi * 1000 + 0.5001) / 1000;
  return SimpleStop::None;
}

// The ti the second step evaluates: the entered one in a ti recalculation, else the maximum.
double EvaluationTi() {
  if (SimpleRecalcTi == 1 && SimpleCandidateCount == 2) return SimpleCandidateTi(SimpleRecalcValueChoice);
  return SimpleMaxTi;
}

bool TwoPositiveRoots() {
  // The searches leave the roots and WorkStateFlag untouched, so values from an earlier quadratic
  // may still stand there; the test for standard 0 keeps them out.
  return SimpleIntensityStandard == 0 && WorkStateFlag == 1 && SimpleRoot1 > 0 && SimpleRoot2 > 0;
}

// Steps common to both kinds after the volume at the evaluated ti: rounding, the candidates and
// the default choice.
SimpleStop FormCandidates(VolumeAt volumeAt) {
  // A volume at the computed time carries no changed time into the reports.
  if (SimpleRecalcTi != 1) SimpleLongResultTime = 0;
  double v = 0;
  if (!volumeAt(EvaluationTi(), v)) {
    SimpleNoMaximum = 1;
    return SimpleStop::Bracket;
  }
  SimpleVolume = Floor(v);
  SimpleMaxVi = SimpleReportedVolume(SimpleVolume);
  if (SimpleRecalcTi == 1) {
    const long choice = SimpleCandidateCount == 2 ? SimpleRecalcValueChoice : 1;
    // Only the chosen candidate is replaced; in a pair the other one keeps its ti and volumes.
    SimpleCandidateVolume(choice) = SimpleVolume;
    SimpleCandidateVolumeRounded(choice) = SimpleMaxVi;
    if (SimpleCandidateCount != 2) SimpleCandidateTi(1) = SimpleMaxTi;
  } else if (!TwoPositiveRoots()) {
    SimpleCandidateCount = 1;
    SimpleRecalcValueChoice = 1;
    SimpleCandidateRoot(1) = SimpleRoot;
    SimpleCandidateSign(1) = SimpleRootSign;
    SimpleCandidateTi(1) = SimpleMaxTi;
    SimpleCandidateVolume(1) = SimpleVolume;
    SimpleCandidateVolumeRounded(1) = SimpleMaxVi;
  } else {
    const double roots[] = {SimpleRoot1, SimpleRoot2};
    double tis[2] = {}, volumes[2] = {};
    for (int i = 0; i < 2; ++i) {
      tis[i] = SimpleRound3(std::pow(roots[i], 1 / Exponent()));
      double vi = 0;
      if (!volumeAt(tis[i], vi)) {
        SimpleNoMaximum = 1;
        return SimpleStop::Bracket;
      }
      volumes[i] = Floor(vi + 0.5);
    }
    // Both volumes have been computed by now, so a failed evaluation leaves the stored candidates
    // whole.
    SimpleCandidateCount = 2;
    for (long c = 1; c <= 2; ++c) {
      SimpleCandidateRoot(c) = roots[c - 1];
      SimpleCandidateSign(c) = c == 1 ? "+" : "-";
      SimpleCandidateTi(c) = tis[c - 1];
      SimpleCandidateVolume(c) = volumes[c - 1];
      SimpleCandidateVolumeRounded(c) = SimpleReportedVolume(volumes[c - 1]);
    }
  }
  // Ends the recalculation: the next call forms new candidates unless SimpleRecalcTi is set to 1
  // again.
  SimpleRecalcTi = 2;
  if (SimpleCandidateCount == 2 && SimpleTiChangeStarted == 0) {
    const bool second = SimpleCandidateVolume(2) < SimpleCandidateVolume(1) ||
                        (SimpleCandidateVolume(2) == SimpleCandidateVolume(1) &&
                         SimpleCandidateTi(2) < SimpleCandidateTi(1));
    SimpleRecalcValueChoice = second ? 2 : 1;
  }
  LastSimpleVolume = SimpleCandidateVolume(SimpleRecalcValueChoice);
  return SimpleStop::None;
}

}  // namespace

const char* SimpleStopMessage(SimpleStop stop) {
  switch (stop) {
    case SimpleStop::NoMaximum: return "最大値は存在しません";
    case SimpleStop::NoMaximumNoDischarge: return "最大値は存在しません-許容放流量は０より大きい値です";
    case SimpleStop::NoRootMeetsConditions: return "条件を満たす最大値は存在しません";
    case SimpleStop::InfiltrationTooSmall: return "浸透量が小さすぎます";
    case SimpleStop::Bracket: return "この降雨強度式は\r\n括弧の中が負の値になっています";
    case SimpleStop::None:
    case SimpleStop::Silent: break;
  }
  return "";
}

bool SimpleStopBeeps(SimpleStop stop) {
  return stop == SimpleStop::NoMaximum || stop == SimpleStop::NoMaximumNoDischarge ||
         stop == SimpleStop::InfiltrationTooSmall || stop == SimpleStop::Bracket;
}

// Halves go upwards for negative values too: -0.0025 gives -0.002. This matters for the
// quadratic's coefficients, which can be negative.
double SimpleRound3(double x) { return Floor(x * 1000 + 0.5) / 1000; }

double SimpleReportedVolume(double volume) {
  // 12345 becomes 12300 and 12350 becomes 12400, while 9999 stays.
  return volume >= 10000 ? Floor(volume / 100 + 0.5) * 100 : volume;
}

namespace {
// The formula's denominator at ti; false where a bracket is not positive (its power has no
// real value, or divides by zero).
bool IntensityDenominator(double ti, double& denominator) {
  const double x = Exponent();
  switch (SimpleIntensityStandard) {
    // The sign is left to the callers: with ti 1 and b -3 the denominator is -2, which
    // SimpleIntensityAt refuses and SimpleFormulaIntensity accepts.
    case 0: denominator = std::pow(ti, x) + SimpleRainB; return std::isfinite(denominator);
    case 1:
    case 2: {
      const double bracket = (SimpleIntensityStandard == 1 ? ti : std::sqrt(ti)) + SimpleRainB;
      if (!(bracket > 0)) return false;
      denominator = std::pow(bracket, x);
      return std::isfinite(denominator);
    }
    default: return false;
  }
}
}  // namespace

bool SimpleIntensityAt(double ti, double& ri) {
  double denominator = 0;
  if (!IntensityDenominator(ti, denominator) || !(denominator > 0)) return false;
  ri = SimpleRainA / denominator;
  return std::isfinite(ri);
}

bool SimpleFormulaIntensity(double ti, double& ri) {
  double denominator = 0;
  if (!IntensityDenominator(ti, denominator) || denominator == 0) return false;
  ri = SimpleRainA / denominator;
  return std::isfinite(ri);
}

SimpleStop FindSimpleStorageMaximum() {
  if (!StorageInputsValid()) return SimpleStop::Silent;
  SimpleNoMaximum = 0;
  // f·A from f as typed, so that rc and C = f·A/6 are the figures the sheet's printed factors give
  // (0.7 and 5.85 give C 0.6825, 0.683, where the Single's 0.699999988 gave 0.682).
  const double fa = FactorValue(SimpleRunoffCoef) * SimpleArea;
  switch (SimpleCalcType) {
    case 1:
    case 2:
    case 4: SimpleFc = 0; break;
    case 3:
      if (SimpleComboAreaTotal <= 0 || SimpleArea <= 0) return SimpleStop::Silent;
      // The rounded rcc feeds Fc. With formula 0, a sum of 2 over an area of 500 gives 4, and with
      // a SimpleArea of 0.1 Fc is 4 · 500 / 10000 / 0.1 = 2.
      if (SimpleFcFormula == 0) SimpleRcc = SimpleRound3(1000 * SimpleComboSum / SimpleComboAreaTotal);
      if (SimpleFcFormula == 1) SimpleRcc = SimpleRound3(1000 * SimpleComboSum / (SimpleRunoffCoef * SimpleComboAreaTotal));
      if (SimpleFcFormula == 0 || SimpleFcFormula == 1)
        SimpleFc = SimpleRound3(SimpleRcc * SimpleComboAreaTotal / 10000 / SimpleArea);
      break;
    case 5:
      if (SimpleComboAreaTotal <= 0 || SimpleArea <= 0) return SimpleStop::Silent;
      SimpleRcc = SimpleRound3(SimpleComboSum / SimpleComboAreaTotal);
      SimpleFc = SimpleRound3(SimpleRcc * SimpleComboAreaTotal / SimpleArea);
      break;
    default: break;
  }
  SimpleDurationTiUnits = SimpleDurationMinutes / SimpleTiUnitFactor;
  // rc from Qc as typed too: 0.62, 0.7 and 5.85 give 54.50549, where the Singles' binary errors
  // gave 54.50550, shown 54.506.
  if (SimpleRecalcRc == 2 && SimpleRcEntered != 1)
    SimpleRc = static_cast<Single>(360 * FactorValue(SimpleAllowableDischarge) / fa);
  if (SimpleIntensityStandard < 0 || SimpleIntensityStandard > 2) return SimpleStop::None;
  // An rc of 50, Z 2 and Fc 1.5 give a cut of 26.5; with Z 0 the previous cut stays. The cut and
  // the volume factor must be set before SearchMaximum, whose volume function reads them.
  if (SimpleZ != 0) SimpleCutIntensity = static_cast<Single>(SimpleRound3(SimpleRc / SimpleZ + SimpleFc));
  SimpleVolumeFactor = static_cast<Single>(SimpleRound3(fa / 6));
  if (SimpleIntensityStandard != 0) return SearchMaximum(StorageVolumeAt);

  // k as printed (27.866, not its Single's 27.8659992), so that the quadratic's printed
  // coefficients are those of its printed factors.
  const double x = Exponent(), a = SimpleRainA, b = SimpleRainB, c = FactorValue(SimpleCutIntensity);
  // The volume is proportional to ti · (a / (X + b) - c) with X = ti^x. Setting its derivative to
  // 0 and clearing the denominator gives c·X² + (2cb + (x - 1)a)·X + (cb - a)·b = 0.
  SimpleQuadA = SimpleCutIntensity;
  SimpleQuadB = SimpleRound3(2 * c * b + (x - 1) * a);
  SimpleQuadC = SimpleRound3((c * b - a) * b);
  const SimpleStop noMaximum =
      SimpleAllowableDischarge == 0 ? SimpleStop::NoMaximumNoDischarge : SimpleStop::NoMaximum;
  // Without a cut intensity the equation loses its X² term and the root formula would divide by 0,
  // so the calculation ends here.
  if (c == 0) {
    SimpleDiscriminant = static_cast<Single>(SimpleQuadB * SimpleQuadB);
    SimpleNoMaximum = 1;
    return noMaximum;
  }
  return SolveQuadratic(noMaximum);
}

SimpleStop EvaluateSimpleStorageVolume() {
  if (!StorageInputsValid()) return SimpleStop::Silent;
  const SimpleStop stop = FormCandidates(StorageVolumeAt);
  // The value 2 lets the next search derive rc from the allowable discharge again, unless rc was
  // entered.
  if (stop == SimpleStop::None) SimpleRecalcRc = 2;
  return stop;
}

SimpleStop FindSimpleInfiltrationMaximum() {
  if (!InfiltrationInputsValid()) return SimpleStop::Silent;
  SimpleNoMaximum = 0;
  SimpleDurationTiUnits = SimpleDurationMinutes / SimpleTiUnitFactor;
  const double q = static_cast<double>(SimpleInfilCoefK) * SimpleInfilBottomArea / 100;
  // Kept to five decimals: K 0.01 and a bottom area of 50 give 0.005, while a result under
  // 0.000005 becomes 0 and is refused next.
  SimpleInfilQ = static_cast<Single>(Floor(q * 100000 + 0.5) / 100000);
  if (SimpleInfilQ <= 0) {
    SimpleNoMaximum = 1;
    return SimpleStop::InfiltrationTooSmall;
  }
  if (SimpleIntensityStandard == 1 || SimpleIntensityStandard == 2) return SearchMaximum(InfiltrationVolumeAt);
  if (SimpleIntensityStandard != 0) return SimpleStop::None;
  const double x = Exponent(), a = SimpleRainA, b = SimpleRainB, qq = SimpleInfilQ;
  const double fa = static_cast<double>(SimpleRunoffCoef) * SimpleArea;
  // The same equation as for storage, with 360·Q as the cut and a multiplied by f·A, since inflow
  // and infiltration share the factor u·ti / 6.
  SimpleQuadA = SimpleRound3(360 * qq);
  SimpleQuadB = SimpleRound3(720 * b * qq + (x - 1) * a * fa);
  SimpleQuadC = SimpleRound3((360 * qq * b - SimpleRunoffCoef * a * SimpleArea) * b);
  return SolveQuadratic(SimpleStop::NoMaximum);
}

SimpleStop EvaluateSimpleInfiltrationVolume() {
  if (!InfiltrationInputsValid()) return SimpleStop::Silent;
  return FormCandidates(InfiltrationVolumeAt);
}

long SimplePitchRowCount(Single tiMinutes, Single durationMinutes, Single pitchMinutes) {
  const Single length = tiMinutes > durationMinutes ? tiMinutes : durationMinutes;
  // The pitch divides, so it must not be 0. A ti of 60 and a duration of 1440 at pitch 10 give 144
  // + 10 = 154 rows.
  const long rows = static_cast<long>(Floor(static_cast<double>(length) / pitchMinutes + 0.5)) + 10;
  return rows > 1600 ? 1600 : rows;
}

void SizeSimplePitchTable(Single pitchMinutes) {
  // Needs the choice and candidates left by an Evaluate function. A candidate ti of 2 with a unit
  // factor of 60 counts as 120 minutes.
  const Single ti = static_cast<Single>(SimpleTiUnitFactor * SimpleCandidateTi(SimpleRecalcValueChoice));
  SimpleTableDurationMinutes = ti > SimpleDurationMinutes ? ti : SimpleDurationMinutes;
  SimplePitchRows = static_cast<vb::Integer>(SimplePitchRowCount(ti, SimpleDurationMinutes, pitchMinutes));
}

}  // namespace calc
