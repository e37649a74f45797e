// Runoff Qo, infiltration Qs, upstream inflow Qok and the combined inflow Qc of the current pond.
#include "engine/inflow_hydrograph.h"

#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "engine/pond_calculation.h"
#include "engine/rrl_runoff.h"
#include "platform/runtime/vb.h"

namespace engine {

using namespace model;

namespace {

double RoundR(double x) { return std::floor(x * RunoffRoundScale + 0.5) / RunoffRoundScale; }

// A slow catchment's storage outlasts the run's count: the run goes on until its recession has run
// off, to the zero after its last rounded discharge, so that the pond takes all of the effective
// rain. The count only grows; a longer run the method refuses keeps the first one.
long RunOffTheRecession(long s, long c, const std::vector<double>& rain, double dt, long points,
                        std::vector<double>& runoff) {
  const long first = points;
  auto stillFlowing = [&] { return !runoff.empty() && RoundR(runoff.back()) != 0; };
  while (stillFlowing() && points < 100000) {
    std::vector<double> longer;
    const long more = std::min<long>(points * 2, 100000);
    if (!RrlDischarge(s, c, rain, dt, more, longer).empty()) break;
    runoff.swap(longer);
    points = more;
  }
  if (points == first) return points;
  long last = points;
  while (last > first && RoundR(runoff[static_cast<size_t>(last - 1)]) == 0) --last;
  points = std::min<long>(std::max(first, last + 1), points);
  runoff.resize(static_cast<size_t>(points));
  LengthenPondRun(s, c, points);
  // a lateral pond's river takes the catchment's runoff over its own count of steps
  if (IsLateralPond(s, c) && PondLateralStepCount.Contains(s, c))
    PondLateralStepCount(s, c) = std::max<vb::Long>(PondLateralStepCount(s, c), points);
  return points;
}
double RoundD(double x) { return std::floor(x * DischargeRoundScale + 0.5) / DischargeRoundScale; }

// Ordinates of the triangular unit hydrograph, read every 10 minutes.
bool UnitOrdinates(Single tc, std::vector<Single>& u) {
  switch (static_cast<int>(std::floor(tc))) {
    case 10: u = {1.0f, 1.0f / 3}; return true;
    case 20: u = {0.5f, 1.0f, 2.0f / 3, 1.0f / 3}; return true;
    case 30: u = {1.0f / 3, 2.0f / 3, 1.0f, 7.0f / 9, 5.0f / 9, 1.0f / 3, 1.0f / 9}; return true;
    case 40:
      u = {0.25f, 0.5f, 0.75f, 1.0f, 5.0f / 6, 2.0f / 3, 0.5f, 1.0f / 3, 1.0f / 6};
      return true;
    case 50:
      u = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 13.0f / 15, 11.0f / 15, 0.6f, 7.0f / 15, 1.0f / 3, 0.2f,
           1.0f / 15};
      return true;
    case 60:
      u = {1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6, 1.0f, 8.0f / 9, 7.0f / 9, 2.0f / 3,
           5.0f / 9, 4.0f / 9, 1.0f / 3, 2.0f / 9, 1.0f / 9};
      return true;
    default: return false;
  }
}

// Response of one rainfall step with peak P at the calculation steps 1 to m after its start.
void Trapezoid(double P, Single tc, Single dr, Single t1, Single t2, long m) {
  double slope = 0;
  if (tc > 0) slope = P / tc;
  const auto r = CheckedSteps(RunoffResponseWork, m);
  for (long j = 1; j <= m; ++j) {
    const Single t = static_cast<Single>(j - 1) * TimeStepMinutes;
    double v;
    if (t <= t1) v = slope * t;
    else if (t <= t2) v = slope * t1;
    else v = P - (t - dr) * slope;
    r[j] = static_cast<Single>(v);
  }
}

void SizeResponse(long m) {
  if (m < 1) m = 1;
  if (!RunoffResponseWork.IsDimensioned() || RunoffResponseWork.UBound() != m) RunoffResponseWork.ReDim(m);
}

double At(const vb::Array<Double, 3>& a, Integer s, Integer c, long i) {
  return a.Contains(s, c, i) ? a(s, c, i) : 0.0;
}

void UnitHydrograph(Integer s, Integer c, Single tc, Double area, Single coef, long n,
                    const vb::Array<Double, 3>& rain, vb::Array<Double, 3>& out,
                    vb::Array<Double, 3>& sum, vb::Array<Double, 3>* entered) {
  std::vector<Single> u;
  if (!UnitOrdinates(tc, u))
    throw DriverStop{"単位図法の洪水到達時間は10、20、30、40、50、60分のいずれかとしてください"};
  EnsureSteps(out, n + 1);
  EnsureSteps(sum, n + 1);
  if (entered) EnsureSteps(*entered, n + 1);
  out(s, c, 1) = 0;
  sum(s, c, 1) = 0;
  if (entered) (*entered)(s, c, 1) = 0;
  const long N = static_cast<long>(u.size()) - 1;
  for (long i = 2; i <= n + 1; ++i) {
    double S = 0;
    for (long k = 0; k <= N; ++k) {
      const long ri = i - 1 - k;
      if (ri < 1 || ri > n + 1) continue;
      const double term = RoundD(u[k] * At(rain, s, c, ri));
      if (term > 0) S += term;
    }
    sum(s, c, i) = S;
    if (tc > 0) S = RoundD(0.8 * area * coef / 100 / (3.6 * tc / 60) * S);
    out(s, c, i) = RoundR(S);
    if (entered) (*entered)(s, c, i) = out(s, c, i);
  }
}

}  // namespace

void BuildPondInflowHydrograph() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Single dt = TimeStepMinutes;
  const Single tc = PondArrivalTime(s, c);
  const Single dr = PondRainStepMinutes(s, c);
  const long n = RainStepCount;
  const bool riverRain = RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1;
  const bool riverPass = riverRain && PondRiverLevelSource(s, c) == 1;
  const Single tr = riverPass ? PondRiverArrivalTime(s, c) : 0;
  const Single drr = riverPass ? PondRiverRainStepMinutes(s, c) : 0;
  vb::Array<Double, 3>& Qc = PondInflowSeries;
  vb::Array<Double, 3>& Qo = PondEnteredInflowSeries;
  vb::Array<Double, 3>& Qs = PondCatchmentInfiltration;

  PondMaxInflow(s, c) = 0;
  long NR = 0, NRr = 0;
  if (dt != 0) {
    NR = vb::CLng(dr / dt);
    NRr = vb::CLng(drr / dt);
    RainRunoffEndStep = vb::CLng((n * dr + tc) / dt + 1);
  }
  EnsureSteps(PondIntensitySeries, n + 1);
  EnsureSteps(PondRainSeries, n + 1);
  ClearSteps(Qc, s, c);
  ClearSteps(Qo, s, c);
  if (riverRain && PondRiverRunoff.IsDimensioned())
    for (long k = 1; k <= PondRiverRunoff.UBound(3); ++k) PondRiverRunoff(s, c, k) = 0;
  const Single t1 = std::min(tc, dr), t2 = std::max(tc, dr);
  const Single t1r = std::min(tr, drr), t2r = std::max(tr, drr);

  const long m = RunoffSpreadSteps;
  switch (InflowFormula) {
    case 0: {
      if (dt == 0) throw DriverStop{"計算時間が0です"};
      long end = PondRainWaveform(s, c) == 5 ? n + 1 : vb::CLng(n * tc / dt + 1);
      end += NR;
      // A design storm's last block may stand at step n + 1 (a central storm of an even count of
      // blocks): its runoff runs on to the end of its trapezoid, m steps from the block's start,
      // and the run reaches the zero after it, so that the runoff carries all the rain.
      const bool designRain = PondRainWaveform(s, c) != 5 && !IsLateralPond(s, c);
      if (designRain) {
        long last = 0;
        for (long i = n + 1; i >= 1 && last == 0; --i)
          if (At(PondIntensitySeries, s, c, i) > 0) last = i;
        if (last > 0) end = std::max(end, (last - 1) * NR + m + 1);
        LengthenPondRun(s, c, end);
      }
      EnsureSteps(Qc, end);
      EnsureSteps(Qo, end);
      SizeResponse(m);
      const bool shift = PondRainWaveform(s, c) == 5 && MieRainPatternUse != 1;
      const auto qc = CheckedSteps(Qc, end, s, c);
      const auto qo = CheckedSteps(Qo, end, s, c);
      const auto r = CheckedSteps(RunoffResponseWork, m);
      for (long i = 1; i <= n + 1; ++i) {
        const double P = PondRunoffCoef(s, c) * PondIntensitySeries(s, c, i) * PondCatchmentArea(s, c) / 360;
        const long base = (i - 1) * NR;
        Trapezoid(P, tc, dr, t1, t2, m);
        for (long j = 1; j <= m; ++j) {
          const long k = base + j;
          if (k > end) break;
          if (k <= 1) continue;
          const long at = shift ? k - 1 : k;
          qc[at] = qc[at] + r[j];
          qo[at] = qc[at];
        }
      }
      for (long k = 1; k <= end; ++k) qc[k] = RoundR(qc[k]);
      break;
    }
    case 1:
      UnitHydrograph(s, c, tc, PondCatchmentArea(s, c), PondRunoffCoef(s, c), n, PondRainSeries, Qc,
                     PondUnitHydroSeries, &Qo);
      break;
    case 2: {
      // the modified RRL method: a discharge from the blocks' effective rain, the isochrone
      // bands and the storage correction, over every step of the run
      if (dt == 0) throw DriverStop{"計算時間が0です"};
      long points = std::max<long>(PondStepCount(s, c), 1);
      // every rainfall step of the hyetograph, its last (n + 1) included as the rational formula takes it
      std::vector<double> rain(static_cast<size_t>(std::max<long>((n + 1) * std::max<long>(NR, 1), 0)), 0.0);
      for (size_t m = 0; m < rain.size(); ++m)
        rain[m] = At(PondIntensitySeries, s, c, static_cast<long>(m) / std::max<long>(NR, 1) + 1) * dt / 60;
      std::vector<double> runoff;
      const String refused = RrlDischarge(s, c, rain, dt, points, runoff);
      if (!refused.empty()) throw DriverStop{refused};
      points = RunOffTheRecession(s, c, rain, dt, points, runoff);
      EnsureSteps(Qc, points);
      EnsureSteps(Qo, points);
      for (long k = 1; k <= points; ++k) {
        Qo(s, c, k) = runoff[static_cast<size_t>(k - 1)];
        Qc(s, c, k) = RoundR(Qo(s, c, k));
      }
      break;
    }
    default: break;
  }

  if (riverPass) {
    vb::Array<Double, 3>& Qor = PondRiverRunoff;
    const long nr = RiverRainStepCount;
    EnsureSteps(PondRiverRainIntensity, nr + 1);
    EnsureSteps(PondRiverDesignRain, nr + 1);
    if (InflowFormula == 1) {
      UnitHydrograph(s, c, tr, PondRiverTotalArea(s, c), PondRiverMeanCoefficient(s, c), nr,
                     PondRiverDesignRain, Qor, PondRiverUnitHydroSeries, nullptr);
    } else {
      if (dt == 0) throw DriverStop{"計算時間が0です"};
      const long mr = RiverRunoffSpreadSteps;
      SizeResponse(mr);
      long end = PondRiverRainWaveform(s, c) == 5 ? nr + 1 : vb::CLng(nr * tr / dt + 1);
      end += NRr;
      EnsureSteps(Qor, end);
      for (long i = 1; i <= nr + 1; ++i) {
        const double P = PondRiverMeanCoefficient(s, c) * PondRiverRainIntensity(s, c, i) *
                         PondRiverTotalArea(s, c) / 360;
        Trapezoid(P, tr, drr, t1r, t2r, mr);
        for (long j = 1; j <= mr; ++j) {
          const long k = (i - 1) * NRr + j;
          if (k > end) break;
          Qor(s, c, k) = Qor(s, c, k) + RunoffResponseWork(j);
        }
      }
      for (long k = 1; k <= end; ++k) Qor(s, c, k) = RoundR(Qor(s, c, k));
    }
  }

  // infiltration of the catchment's facilities and the combination
  const long steps = PondStepCount(s, c);
  EnsureSteps(Qc, steps);
  EnsureSteps(Qo, steps);
  EnsureSteps(Qs, steps);
  const bool combined = PondCombinedUse(s, c) == 1 && s > 1 && PondPositionOfIndex(s, c) == 5;
  if (combined) EnsureSteps(StageGivenInflowTotal, steps);
  const Double rate = PondInfiltrationRate(s, c);
  const Double voids = PondVoidStorageTotal(s, c);
  Single V = 0;
  const auto qc = CheckedSteps(Qc, steps, s, c);
  const auto qo = CheckedSteps(Qo, steps, s, c);
  const auto qs = CheckedSteps(Qs, steps, s, c);
  const auto upstream = combined ? CheckedSteps(StageGivenInflowTotal, steps, s - 1) : StepSeries<Double>{};
  auto& maxInflow = PondMaxInflow(s, c);
  auto& peakStep = PondInflowPeakStep(s, c);
  for (long k = 1; k <= steps; ++k) {
    if (rate != 0 && GuidelineInfiltration == 1) {
      if (k == 1) V = 0;
      else V = static_cast<Single>(V + (qc[k] + qc[k - 1]) * dt * 60 / 2);
      if (voids <= 0 || static_cast<Single>(voids) < V) qs[k] = rate;
      else qs[k] = RoundD(V * rate / voids);
    } else {
      qs[k] = 0;
    }
    double X = qo[k];
    if (combined) X = qo[k] + upstream[k];
    if (X - qs[k] < 0) qs[k] = X;
    qc[k] = RoundR(X - qs[k]);
    if (X > maxInflow) {
      maxInflow = X;
      peakStep = static_cast<Integer>(k);
    }
  }
  if (PondMaxInflow(s, c) == 0) PondInflowPeakStep(s, c) = 0;
  if (PondInflowPeakStep(s, c) == 0) PondInflowPeakStep(s, c) = 1;
  if (AutoHydroOption == 2 && s == 2)
    for (Integer p = 1; p <= StagePondCount(1); ++p) PondInflowPeakStep(1, p) = PondInflowPeakStep(2, 1);

  // Last step with inflow, for the report tables. The stage it is kept for follows from the
  // network alone, never from the command that started the run: the tables of a network print the
  // same rows after its opening and after any later calculation.
  // A combined pond keeps it for the stage upstream of it, whose table its inflow closes.
  if (StageCount == 1 || combined) {
    const long idx = combined ? s - 1 : s;
    if (RecordedRainComputedRows.Contains(idx)) {
      for (long k = Qc.UBound(3); k >= 1; --k)
        if (Qc(s, c, k) > 0) {
          RecordedRainComputedRows(idx) = static_cast<Long>(k);
          break;
        }
      if (RecordedRainComputedRows(idx) > steps) RecordedRainComputedRows(idx) = static_cast<Long>(steps);
    }
  }
  if (riverPass && RiverRecordedRainComputedRows.Contains(s)) {
    long last = 0;
    for (long k = PondRiverRunoff.UBound(3); k >= 1; --k)
      if (PondRiverRunoff(s, c, k) > 0) {
        last = k;
        break;
      }
    RiverRecordedRainComputedRows(s) = static_cast<Integer>(std::min(last, steps));
  }
}

}  // namespace engine

namespace engine {

double PondOwnRunoffAtStep(long s, long c, long step) {
  const bool lateral = DesignMode == 1 && PondDesignKind.Contains(s, c) &&
                       (PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12);
  const auto& series = lateral ? PondChannelInflowSeries : PondEnteredInflowSeries;
  return step >= 1 && series.Contains(s, c, step) ? series(s, c, step) : 0.0;
}

}  // namespace engine
