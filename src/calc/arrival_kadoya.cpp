/*
 * The iteration couples two formulas through model globals: one turns a rainfall intensity into an
 * arrival time, the other turns that time back into an intensity. KadoyaIterate fixes the time
 * unit, coefficients and area first, because Rounds reads them from the model. Rounds then fills
 * the per-round arrays with the help of NextIntensity. The stored round number is the link to the
 * result: KadoyaArrivalMinutes uses it to pick the converged time.
 */
#include "calc/arrival_kadoya.h"

#include <cmath>

#include "model/arrival_formula_state.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb_types.h"

namespace calc {

using namespace model;
using vb::Double;
using vb::Single;

// Rounds divides tp by this divisor to suit the intensity formula, and KadoyaArrivalMinutes
// multiplies by it again, so both must see the same value.
void SetKadoyaTimeUnit() {
  const bool minutes = ArrivalKadoyaTiUnit == 1;
  ArrivalKadoyaTimeDivisor = minutes ? 1.0f : 60.0f;
  ArrivalKadoyaTimeUnitText = minutes ? "分" : "時間";
}

namespace {

// r'(i) at ti = tp, or the end that stops the iteration.
KadoyaEnd NextIntensity(Double tp, Double& next) {
  const Double x = ArrivalKadoyaN / ArrivalKadoyaM, a = ArrivalKadoyaA, b = ArrivalKadoyaB;
  Double base = 0;
  switch (ArrivalKadoyaIntensityStandard) {
    case 0: {
      const Double den = std::pow(tp, x) + b;
      if (den == 0 || !std::isfinite(den)) return KadoyaEnd::Impossible;
      next = a / den;
      // Converged only means here that next is usable; Rounds decides whether the iteration has
      // converged.
      return KadoyaEnd::Converged;
    }
    case 1:
      base = tp + b;
      break;
    case 2:
      base = std::sqrt(tp) + b;
      break;
    default:
      return KadoyaEnd::Impossible;
  }
  // A negative base with a fractional exponent would give NaN, so it is refused before the power.
  if (base <= 0) return KadoyaEnd::Bracket;
  const Double den = std::pow(base, x);
  if (den == 0 || !std::isfinite(den)) return KadoyaEnd::Impossible;
  next = a / den;
  return KadoyaEnd::Converged;
}

KadoyaEnd Rounds() {
  const Double f = ArrivalKadoyaRunoffCoef, c = ArrivalKadoyaC, area = ArrivalKadoyaAreaKm2;
  const Double d = ArrivalKadoyaTimeDivisor;
  if (area <= 0) return KadoyaEnd::Impossible;
  const Double areaFactor = std::pow(area, 0.22);
  if (!ArrivalKadoyaTp.Contains(kKadoyaIterations)) ArrivalKadoyaTp.ReDim(kKadoyaIterations);
  ArrivalKadoyaIntensity(1) = 300;
  for (long i = 1; i <= kKadoyaIterations; ++i) {
    const Double r = ArrivalKadoyaIntensity(i);
    const Double re = f * r;
    ArrivalKadoyaEffIntensity(i) = re;
    // No assumed intensity follows a non-positive one: the rounds stop here.
    if (re <= 0) return KadoyaEnd::Impossible;
    const Double p = std::pow(re, -0.35);
    ArrivalKadoyaEffIntensityPow(i) = p;
    // With f 0.8, C 60, A 1 and minutes, round 1 has re 240, a power of about 0.147 and tp of
    // about 8.8.
    const Double tp = c * p * areaFactor / d;
    ArrivalKadoyaTp(i) = tp;
    // The negated test also catches NaN.
    if (!(tp > 0) || !std::isfinite(tp)) return KadoyaEnd::Impossible;
    Double next = 0;
    const KadoyaEnd end = NextIntensity(tp, next);
    if (end != KadoyaEnd::Converged) return end;
    ArrivalKadoyaIntensityNext(i) = next;
    if (std::fabs(r - next) <= 0.05) {
      ArrivalKadoyaRound = static_cast<vb::Integer>(i);
      return KadoyaEnd::Converged;
    }
    // Round 50 has no successor, so nothing is written to element 51.
    if (i < kKadoyaIterations) ArrivalKadoyaIntensity(i + 1) = next;
  }
  return KadoyaEnd::NoConvergence;
}

}  // namespace

KadoyaEnd KadoyaIterate() {
  const Double ca1 = ArrivalKadoyaDevelopedArea, ca2 = ArrivalKadoyaUndevelopedArea;
  const Double ca = ca1 + ca2;
  ArrivalKadoyaTotalArea = ca;
  if (ca == 0 || ArrivalKadoyaM == 0) {
    ClearKadoyaResult();
    return KadoyaEnd::NothingToDo;
  }
  SetKadoyaTimeUnit();
  // Area-weighted mean: 0.9 on 30 and 0.6 on 10 give 33 / 40 = 0.825. In mode 1 the same areas
  // give C = 3600 / 40 = 90.
  const Single f = static_cast<Single>((ArrivalKadoyaCoefDeveloped * ca1 + ArrivalKadoyaCoefUndeveloped * ca2) / ca);
  ArrivalKadoyaRunoffCoef = static_cast<Single>(std::floor(static_cast<Double>(f) * 1000 + 0.5) / 1000);
  if (ArrivalKadoyaCMode == 1) {
    const Single c = static_cast<Single>((60 * ca1 + 180 * ca2) / ca);
    ArrivalKadoyaC = static_cast<Single>(std::floor(static_cast<Double>(c) + 0.5));
  }
  ArrivalKadoyaAreaKm2 = static_cast<Single>(ca / 100);
  ArrivalKadoyaRound = 0;
  ArrivalKadoyaFailed = 0;
  const KadoyaEnd end = Rounds();
  if (end == KadoyaEnd::Impossible) ArrivalKadoyaFailed = 1;
  if (end != KadoyaEnd::Converged) ArrivalKadoyaRound = 0;
  // Must follow the reset of the round above, since the minutes are looked up by it.
  LastArrivalTime = KadoyaArrivalMinutes();
  return end;
}

void ClearKadoyaResult() {
  ArrivalKadoyaRound = 0;
  LastArrivalTime = 0;
}

Single KadoyaArrivalMinutes() {
  const long round = ArrivalKadoyaRound;
  if (round < 1 || !ArrivalKadoyaTp.Contains(round)) return 0;
  return static_cast<Single>(ArrivalKadoyaTp(round) * ArrivalKadoyaTimeDivisor);
}

}  // namespace calc
