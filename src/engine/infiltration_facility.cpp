/*
 * Totals the infiltration facilities of the current pond's catchment rows and works out how one
 * time step of inflow divides into infiltration and overflow. InfiltrationFacilityStep refreshes
 * the totals first, except when InflowFormula is 2, and then reads the rate, mean head and void
 * volume from the engine arrays. PondInfilOutflowModel chooses between a rainfall loss, a simple
 * cap on the flow and a storage balance. The storage balance needs the previous storage from the
 * caller and keeps its derived values in st.
 */
#include "engine/infiltration_facility.h"

#include <cmath>

namespace engine {

namespace {
// The extra 0.0001 lifts products that binary arithmetic leaves just under a half. If x·1000 is
// 12.49995, R3b gives 0.013 and R3 gives 0.012.
double R3b(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }
double R3(double x) { return std::floor(x * 1000 + 0.5) / 1000; }
}  // namespace

void ComputeCatchmentInfiltrationTotals() {
  const int s = CurrentStage, c = CurrentColumn;
  double treated = 0, direct = 0, sumAfter = 0, sumBefore = 0;
  double qTrench = 0, qMasu = 0, qPaving = 0;
  double iTrench = 0, iMasu = 0, iPaving = 0;
  double vTrench = 0, vMasu = 0, vPaving = 0;
  double headSum = 0;
  // Set to 0 first because the mean head is assigned below only under a condition; an old value
  // would otherwise survive, and the storage model takes 0 as no head.
  PondMeanHead(s, c) = 0;
  PondInfiltrationRate(s, c) = 0;
  int rows = PondCatchmentRowCount(s, c);
  if (rows > 10) rows = 10;
  // With choice 1 the row values are quantity times unit value; otherwise the entered row totals
  // are used and the quantity totals stay 0.
  const bool unit = PondInfilTableChoice(s, c) == 1;
  for (int r = 1; r <= rows; ++r) {
    const int cls = PondRowDivision(s, c, r);
    const double area = PondRowArea(s, c, r);
    const double coef = PondRowRunoffCoef(s, c, r);
    // Class 1 rows drain through facilities, class 2 rows directly; a row of another class adds
    // nothing.
    if (cls == 1) {
      treated += area;
      sumAfter += coef * area;
      double ti, mi, pi, tv, mv, pv, th, mh, ph;
      if (unit) {
        qTrench += PondRowTrenchLength(s, c, r);
        qMasu += PondRowMasuCount(s, c, r);
        qPaving += PondRowPavingArea(s, c, r);
        // The rounded product is both stored and summed, so the totals agree with the row values:
        // 0.123 × 10.5 = 1.2915 becomes 1.292.
        ti = PondRowTrenchInfil(s, c, r) = R3b(PondRowTrenchUnitInfil(s, c, r) * PondRowTrenchLength(s, c, r));
        mi = PondRowMasuInfil(s, c, r) = R3b(PondRowMasuUnitInfil(s, c, r) * PondRowMasuCount(s, c, r));
        pi = PondRowPavingInfil(s, c, r) = R3b(PondRowPavingUnitInfil(s, c, r) * PondRowPavingArea(s, c, r));
        tv = PondRowTrenchVoidTotal(s, c, r) = R3b(PondRowTrenchUnitVoid(s, c, r) * PondRowTrenchLength(s, c, r));
        mv = PondRowMasuVoidTotal(s, c, r) = R3b(PondRowMasuUnitVoid(s, c, r) * PondRowMasuCount(s, c, r));
        pv = PondRowPavingVoidTotal(s, c, r) = R3b(PondRowPavingUnitVoid(s, c, r) * PondRowPavingArea(s, c, r));
        // Multiplied afresh from the unit value, so the rounding of ti does not carry over into
        // the head product.
        th = R3b(PondRowTrenchLength(s, c, r) * PondRowTrenchUnitInfil(s, c, r) * PondRowTrenchHead(s, c, r));
        mh = R3b(PondRowMasuCount(s, c, r) * PondRowMasuUnitInfil(s, c, r) * PondRowMasuHead(s, c, r));
        ph = R3b(PondRowPavingArea(s, c, r) * PondRowPavingUnitInfil(s, c, r) * PondRowPavingHead(s, c, r));
      } else {
        ti = PondRowTrenchInfil(s, c, r);
        mi = PondRowMasuInfil(s, c, r);
        pi = PondRowPavingInfil(s, c, r);
        tv = PondRowTrenchVoidTotal(s, c, r);
        mv = PondRowMasuVoidTotal(s, c, r);
        pv = PondRowPavingVoidTotal(s, c, r);
        th = ti * PondRowTrenchHead(s, c, r);
        mh = mi * PondRowMasuHead(s, c, r);
        ph = pi * PondRowPavingHead(s, c, r);
      }
      const double rowTotal = PondRowInfilTotal(s, c, r) = mi + ti + pi;
      iTrench += ti;
      iMasu += mi;
      iPaving += pi;
      PondRowFacilityVoidTotal(s, c, r) = tv + mv + pv;
      vTrench += tv;
      vMasu += mv;
      vPaving += pv;
      PondRowTrenchHeadInfil(s, c, r) = th;
      PondRowMasuHeadInfil(s, c, r) = mh;
      PondRowPavingHeadInfil(s, c, r) = ph;
      const double rowHead = PondRowHeadInfilTotal(s, c, r) = th + mh + ph;
      // Mean head weighted by infiltration: 2 at a head of 1.0 and 1 at 0.4 give 2.4 / 3 = 0.8.
      if (rowTotal > 0) PondRowMeanHead(s, c, r) = R3b(rowHead / rowTotal);
      headSum += rowHead;
    } else if (cls == 2) {
      direct += area;
      sumBefore += coef * area;
    }
  }
  PondTreatedArea(s, c) = treated;
  PondDirectArea(s, c) = direct;
  PondTrenchLengthTotal(s, c) = qTrench;
  PondMasuCountTotal(s, c) = qMasu;
  PondPavingAreaTotal(s, c) = qPaving;
  PondTrenchInfiltrationTotal(s, c) = iTrench;
  PondMasuInfiltrationTotal(s, c) = iMasu;
  PondPavingInfiltrationTotal(s, c) = iPaving;
  PondTrenchVoidTotal(s, c) = vTrench;
  PondMasuVoidTotal(s, c) = vMasu;
  PondPavingVoidTotal(s, c) = vPaving;
  PondHeadInfilTotal(s, c) = headSum;
  // These are first the sums of coefficient times area; the divisions below turn them into means
  // where there is an area to divide by.
  PondRunoffCoefAfter(s, c) = static_cast<Single>(sumAfter);
  PondRunoffCoefBefore(s, c) = static_cast<Single>(sumBefore);
  const double total = treated + direct;
  PondCatchmentArea(s, c) = total;
  if (total != 0) PondRunoffCoef(s, c) = static_cast<Single>(R3((sumAfter + sumBefore) / total));
  if (treated != 0) PondRunoffCoefAfter(s, c) = static_cast<Single>(R3(sumAfter / treated));
  if (direct != 0) PondRunoffCoefBefore(s, c) = static_cast<Single>(R3(sumBefore / direct));
  const double infil = PondInfiltrationTotal(s, c) = iTrench + iMasu + iPaving;
  const double voids = PondFacilityVoidTotal(s, c) = vTrench + vMasu + vPaving;
  // Void storage without any design infiltration has no mean head to weight.
  if (voids > 0 && infil != 0) PondMeanHead(s, c) = R3b(headSum / infil);
  // One millimetre over one hectare is 10 m³, so 50 m³/h over 2 ha is 2.5 mm/h.
  if (treated != 0) PondInfiltrationIntensity(s, c) = R3(infil / (treated * 10));
  const double drs = DischargeRoundScale;
  // Converted from per hour to per second, the unit of the inflow it is compared with.
  PondInfiltrationRate(s, c) = std::floor(infil / 3600 * drs + 0.5) / drs;
}

void InfiltrationFacilityStep(long t, int n, double* items, double prevStorage, double& storage, double& level,
                              InfiltrationModelState& st) {
  const int s = CurrentStage, c = CurrentColumn;
  // Under the modified RRL method the catchment rows hold the runoff's blocks (areas and losses),
  // not infiltration facilities: the facility's totals stay as the catchment screen left them.
  if (InflowFormula != 2) ComputeCatchmentInfiltrationTotals();
  // Each model fills only some of the items, so the rest must read 0. The highest index is n + 5,
  // which means the caller's array needs n + 6 elements.
  for (int i = 1; i <= n + 5; ++i) items[i] = 0;
  const double drs = DischargeRoundScale;
  auto rd = [drs](double x) { return std::floor(x * drs + 0.5001) / drs; };
  const double I = PondInflowSeries(s, c, t);
  const double rate = PondInfiltrationRate(s, c);
  const double dt = TimeStepMinutes;
  switch (PondInfilOutflowModel(s, c)) {
    case 1: {
      const double dr = PondRainStepMinutes(s, c);
      // The interval is a divisor below; the negated test also catches NaN.
      if (!(dr > 0)) Stop("降雨の時間間隔が0以下のため浸透施設の計算ができません");
      // Uses the rain of the step before t, so t − 1 must be a valid index of the series.
      const double e = rd(PondRunoffCoefAfter(s, c) * PondRainSeries(s, c, t - 1));
      // Depth the facilities can take in one interval: 10 minutes at 6 mm/h is 1 mm.
      const double d = rd(dr * PondInfiltrationIntensity(s, c) / 60);
      items[1] = e < d ? e : d;
      // Turns the excess depth back into a flow. An excess of 1 mm in 10 minutes over 2 ha is 20
      // m³ in 600 s, about 0.033 m³/s.
      items[n + 5] = rd((1.0 / 360) * (e - items[1]) * 60 / dr * PondTreatedArea(s, c));
      items[n + 4] = I < rate ? I : rate;
      break;
    }
    case 2:
      // Inflow up to the rate infiltrates and the rest overflows in the same step, so nothing is
      // stored.
      items[1] = I < rate ? I : rate;
      items[n + 2] = I;
      items[n + 4] = items[1];
      items[n + 5] = I - items[n + 4];
      level = 0;
      storage = 0;
      break;
    case 3: {
      // Volume available in the step: the inflow over dt minutes plus what was left from the step
      // before.
      double v = dt * I * 60 + prevStorage;
      if (v < 0) v = 0;
      const double head = PondMeanHead(s, c);
      const double voids = PondFacilityVoidTotal(s, c);
      // Treats the voids as a tank of constant area: 100 m³ at a mean head of 0.5 m gives 200 m²,
      // and a volume of 60 m³ then stands 0.3 m deep.
      if (head > 0) st.equivalentArea = R3b(voids / head);
      if (st.equivalentArea > 0) st.depth = v / st.equivalentArea;
      // Infiltration per metre of depth and second: 90 m³/h at 0.5 m gives 0.05, hence 0.015 m³/s
      // at a depth of 0.3 m. The design rate caps the result.
      if (head > 0) st.perMetre = R3b(PondInfiltrationTotal(s, c) / head / 3600);
      items[1] = rd(st.perMetre * st.depth);
      if (items[1] > rate) items[1] = rate;
      items[n + 4] = items[1];
      // Overflow begins once the volume left after infiltration exceeds the voids. With 130 m³,
      // voids of 100, a 1-minute step and 0.025 m³/s infiltrating, 28.5 m³ spill at 0.475 m³/s and
      // the storage returns to 100.
      if (dt * items[1] * 60 + voids > v) {
        items[n + 5] = 0;
      } else {
        items[n + 5] = rd((v - dt * items[1] * 60 - voids) / (dt * 60));
      }
      items[n + 2] = items[n + 4] + items[n + 5];
      storage = R3b(v - (items[1] + items[n + 5]) * dt * 60);
      // Rounded flows can take out slightly more than was there, so the storage is held at 0.
      if (storage < 0) storage = 0;
      if (st.equivalentArea > 0) level = R3b(storage / st.equivalentArea);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
