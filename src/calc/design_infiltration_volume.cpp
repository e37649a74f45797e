/*
 * Works out one facility's design infiltration rate in three steps, K1, K2 and then the product,
 * each reading and writing shared model variables. Ssintoryokeisan runs the chain and stops at the
 * first missing or overflowing input, leaving stored what the earlier steps produced.
 * Ssintoryokei2 repeats just the clogging step and puts the old values back when that step fails.
 */
#include "calc/design_infiltration_volume.h"

#include <cmath>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/tool_record_data.h"
#include "calc/field_infiltration_test.h"

namespace calc {

using namespace model;

const char* InfilStopMessage(InfilStop stop) {
  switch (stop) {
    case InfilStop::TrenchWidth: return "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと";
    case InfilStop::DiameterAndLambda: return "D＞0かつλ＞0のこと";
    case InfilStop::Diameter: return "D＞0のこと";
    case InfilStop::SeepageArea: return "施設の浸透面積L(㎡)＞0のこと";
    case InfilStop::Overflow: return kInfilOverflowMessage;
    case InfilStop::None: break;
  }
  return "";
}

bool InfilStopBeeps(InfilStop stop) {
  return stop == InfilStop::TrenchWidth || stop == InfilStop::Diameter || stop == InfilStop::Overflow;
}

// A width of 0 skips the calculation, and K1 falls back to the last computed value. With a width
// of 60, 10 / 60 = 0.1667 is stored as 0.167.
bool UpdateTrenchK1() {
  if (InfilTrenchWidth != 0) {
    const double k1 = 10.0 / InfilTrenchWidth;
    // Tested at the scale RoundHalfUp multiplies it to, and before any store, so a refused width
    // leaves both K1 variables as they were.
    if (!FitsSingle(k1 * 1000)) return false;
    InfilK1Computed = RoundHalfUp(k1, 3);
  }
  InfilK1 = InfilK1Computed;
  return true;
}

bool UpdateCylinderK1() {
  const bool side = InfilSideInfiltration == 1;
  if (InfilCylinderDiameter != 0 && (!side || InfilLateralFactor != 0)) {
    const double base = side ? 30.0 / InfilCylinderDiameter * InfilLateralFactor : 30.0 / InfilCylinderDiameter;
    if (!FitsSingle(base * 1000)) return false;
    const vb::Single b = RoundHalfUp(base, 3);
    InfilK1Base = b;
    // The second rounding starts from the already rounded base, and merging the two would shift
    // results: D = 21 with factor 0.75 gives 1.429 and then 1.072, while 30 / 21 × 0.75 rounded
    // once gives 1.071.
    InfilK1Computed = RoundHalfUp(double(b) * InfilNearTrenchFactor, 3);
  }
  InfilK1 = InfilK1Computed;
  return true;
}

// UpdateCylinderK1 reads the factor and not the flag, so this has to run after the flag changes
// and before K1 is computed.
void SetNearTrenchFactor() {
  const bool near = InfilNearTrench == 1;
  InfilK1FormulaSuffix = near ? "･3/4" : "";
  InfilNearTrenchFactor = near ? 0.75f : 1.f;
}

namespace {

// X and y from the clogging inputs; the adopted y and K2 follow. Stops when y overflows (only a
// negative input can make the power grow).
bool ComputeClogging(bool stopAtZeroX) {
  const double x = double(InfilSuspendedSolids) * InfilCatchmentArea * InfilRunoffCoef / InfilSeepageArea *
                   InfilAnnualRainfall * InfilLifeYears;
  // An infinite product meeting a zero factor gives NaN, which is refused before it can reach
  // InfilCloggingIndex.
  if (std::isnan(x)) return false;
  InfilCloggingIndex = x;
  // The index of 0 is already stored here, but y and K2 keep their earlier values. Ssintoryokei2
  // recognises this case by that zero.
  if (stopAtZeroX && x == 0) return true;
  // The ratio falls as x grows: x = 40 gives e^-0.3 = 0.7408, stored as 0.74, and x = 0 gives 1.
  const double y = std::pow(2.718281828, -0.0075 * x);
  if (!FitsSingle(y * 100)) return false;
  InfilCloggingX = RoundHalfUp(static_cast<vb::Single>(y), 2);
  // This copy is the adopted y, which a later run with keepAdoptedY takes in place of a new
  // calculation.
  InfilTrenchWidthCm = InfilCloggingX;
  InfilK2 = InfilTrenchWidthCm;
  return true;
}

}  // namespace

// The adopted y goes too, so once the typed K2 is emptied the next full run cannot reuse it and
// stops at SeepageArea until that area is entered again.
void ClearCloggingInputs() {
  InfilSuspendedSolids = 0;
  InfilCatchmentArea = 0;
  InfilRunoffCoef = 0;
  InfilSeepageArea = 0;
  InfilAnnualRainfall = 0;
  InfilLifeYears = 0;
  InfilTrenchWidthCm = 0;
}

bool ComputeDesignInfiltrationQ() {
  const double q = 1000.0 * InfilK1 * InfilK2 * InfilK3 * InfilK4 * InfilK5 * InfilSafetyFactor * InfilA15 *
                   InfilDesignDepth * InfilBottomArea;
  if (!std::isfinite(q)) return false;
  InfilDesignQLh = q;
  // One m³/s is 1000 × 3600 litres per hour, so 7200 L/h becomes 0.002 m³/s.
  InfilDesignQ = q / 3600000.0;
  return true;
}

DesignInfiltrationRun Ssintoryokeisan(bool keepAdoptedY) {
  DesignInfiltrationRun run;
  auto stop = [&run](InfilStop s) {
    run.stop = s;
    return run;
  };
  if (InfilTestType == 1) {
    if (InfilFacilityShape == 1) {
      // The other shape's inputs are emptied before the width is checked, so they are lost even
      // when the run stops on the next test.
      InfilSideInfiltration = 0;
      InfilNearTrench = 0;
      InfilCylinderDiameter = 0;
      InfilLateralFactor = 0;
      if (InfilTrenchWidth == 0) return stop(InfilStop::TrenchWidth);
      if (!UpdateTrenchK1()) return stop(InfilStop::Overflow);
    } else {
      InfilTrenchWidth = 0;
      if (InfilSideInfiltration == 1) {
        if (InfilCylinderDiameter == 0 || InfilLateralFactor == 0) return stop(InfilStop::DiameterAndLambda);
      } else if (InfilCylinderDiameter == 0) {
        return stop(InfilStop::Diameter);
      }
      if (!UpdateCylinderK1()) return stop(InfilStop::Overflow);
    }
    run.k1 = true;
  }
  // A typed K2 wins over an adopted y, which wins over the clogging calculation. The order matters
  // because the first branch also erases the adopted y.
  if (InfilK2Entered > 0) {
    ClearCloggingInputs();
    InfilK2 = InfilK2Entered;
    run.k2Typed = true;
  } else if (keepAdoptedY && InfilTrenchWidthCm > 0) {
    InfilK2 = InfilTrenchWidthCm;
  } else {
    if (InfilSeepageArea == 0) return stop(InfilStop::SeepageArea);
    if (!ComputeClogging(false)) return stop(InfilStop::Overflow);
    run.yComputed = true;
  }
  run.k2 = true;
  if (!ComputeDesignInfiltrationQ()) return stop(InfilStop::Overflow);
  run.qd = true;
  SkipNextRefresh = 1;
  return run;
}

CloggingRecompute Ssintoryokei2() {
  if (InfilK2Entered > 0) return CloggingRecompute::Typed;
  if (InfilSeepageArea == 0) return CloggingRecompute::Stopped;
  // ComputeClogging stores the index before it tests y for overflow, so these copies are needed to
  // undo a run that fails halfway.
  const double before = InfilCloggingIndex;
  const vb::Single y0 = InfilCloggingX, y1 = InfilTrenchWidthCm, k2 = InfilK2;
  if (!ComputeClogging(true)) {
    InfilCloggingIndex = before;
    InfilCloggingX = y0;
    InfilTrenchWidthCm = y1;
    InfilK2 = k2;
    return CloggingRecompute::Stopped;
  }
  return InfilCloggingIndex == 0 ? CloggingRecompute::Stopped : CloggingRecompute::Computed;
}

}  // namespace calc
