// Design hyetographs: the formula's mean intensities turned into step intensities In = n·rn −
// (n−1)·rn−1, then arranged into the chosen waveform.
#include "engine/hyetograph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/driver_state.h"
#include "model/rainfall_record.h"
#include "platform/runtime/vb.h"

namespace engine {
namespace {

using namespace model;

// The rainfall conditions of one catchment, read from the pond's or the river's arrays.
struct RainConditions {
  Single stepMinutes = 0;  // Δr
  Integer steps = 0;       // NS
  Single durationHours = 0;
  // 1 limits the formula part to 24 hours; 2 switches off the extension beyond 24 hours.
  Integer durationChoice = 0;
  // 1 keeps the formula order, 3 reverses it, 4 is the Ishiguro type, and other values alternate
  // around a central peak.
  Integer waveform = 0;
  // Share of the storm that lies before the peak; read by the Ishiguro type, where 0 puts the peak
  // on the first step.
  Single peakPosition = 0;
  // 0 and 1 use the merged formula, 2 changes from formula 1 to formula 2 at the junction.
  Integer mergeChoice = 0;
  // 9999 is a flag, not a time: the mean of both formulas is then used.
  Integer junctionMinutes = 0;
  // Minutes are divided by this to get the time unit of the formula; 60 gives hours.
  Single unitFactor = 1;
  Double a1 = 0, b1 = 0, a2 = 0, b2 = 0, am = 0, bm = 0;
  Single n1 = 0, m1 = 0, n2 = 0, m2 = 0, nm = 0, mm = 0;
  // Rain totals, not intensities; the builder divides their differences by hours.
  Double rain48 = 0, rain72 = 0, rainLong = 0;
};

// Points at the engine's own arrays and peak, so the builders write their results directly there
// and own nothing.
struct Series {
  vb::Array<Double, 3>* intensity;
  vb::Array<Double, 3>* rain;
  Double* peak;
};

// std::pow would give NaN or infinity in these cases and spread it through the series, so the
// calculation stops with a message. A negative base with a whole exponent is allowed: (-2)^2 = 4.
double Power(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent))
    throw DriverStop{"降雨強度式の計算ができません（負の値のべき乗）"};
  if (base == 0 && exponent < 0) throw DriverStop{"降雨強度式の計算ができません（0での除算）"};
  return std::pow(base, exponent);
}

double Divide(double a, double b) {
  if (b == 0) throw DriverStop{"降雨強度式の計算ができません（0での除算）"};
  return a / b;
}

// Mean intensity of a storm of tu formula units; false when the guard of the form fails.
bool FormulaIntensity(Double a, Double b, Single n, Single m, Single tu, double& r) {
  // Callers must rule out m = 0 before the call.
  const Single c = n / m;
  // The forms are a/(t^c + b), a/(t + b)^c and a/(√t + b)^c. With a = 1000, b = 10, c = 1 and t =
  // 10, the first gives 1000/20 = 50.
  switch (IntensityStandard) {
    case 0:
      r = Divide(a, Power(tu, c) + b);
      return true;
    case 1:
      r = Divide(a, Power(tu + b, c));
      return true;
    case 2:
      // On false r is left untouched, and the caller goes on with the intensity of the previous
      // step.
      if (!(tu > 0)) return false;
      r = Divide(a, Power(std::sqrt(static_cast<double>(tu)) + b, c));
      return true;
    default:
      return false;
  }
}

Double& W(vb::Array<Double, 1>& a, long i) { return a(i); }

// Grows the step dimension when it is too short and does not shrink it; the preserving resize
// keeps the series of the other ponds.
void EnsureSeriesLength(const Series& out, Integer s, Integer c, long n) {
  if (out.intensity->UBound(3) < n) out.intensity->ReDimPreserve(n);
  if (out.rain->UBound(3) < n) out.rain->ReDimPreserve(n);
  (void)s;
  (void)c;
}

// Ishiguro type: instantaneous intensities of the working formula around the peak step.
void BuildIshiguro(const RainConditions& rc, const Series& out, Integer s, Integer c) {
  vb::Array<Double, 1>& WI = HyetographWorkIntensity;
  const Integer NS = rc.steps;
  const Single dr = rc.stepMinutes;
  const Single u = rc.unitFactor;
  const Double a = rc.am, b = rc.bm;
  if (rc.mm == 0) throw DriverStop{"降雨強度式の指数 m が 0 です"};
  const Single cexp = rc.nm / rc.mm;
  const Single CH = rc.peakPosition;
  // The peak step, rounded half up: 24 steps with the peak at 0.5 give step 12.
  Integer k = static_cast<Integer>(std::floor(static_cast<double>(NS * CH) + 0.5));
  // A peak position too small to round to a step puts the peak on the first step.
  if (CH != 0 && k < 1) k = 1;
  EnsureSeriesLength(out, s, c, std::max<long>(NS + 1, 1));
  // Kept outside the lambda, so a step whose guard fails goes on with the last X.
  double X = 0;
  auto eval = [&](long g, Single q, long pos) {
    double In = 0;
    // The peak step takes the mean intensity over one rainfall step, as the later steps are
    // measured by their distance from it.
    if (g == 1) {
      const Single tu = dr / u;
      switch (IntensityStandard) {
        case 0: In = Divide(a, Power(tu, cexp) + b); break;
        case 1: In = Divide(a, Power(tu + b, cexp)); break;
        case 2:
          if (dr > 0) In = Divide(a, Power(std::sqrt(static_cast<double>(tu)) + b, cexp));
          break;
        default: break;
      }
    } else {
      if (q != 0 && u != 0) {
        // The distance from the peak in minutes, stretched by the share q of its side. With dr =
        // 10, q = 0.5, u = 1 and g = 4, 30 minutes become 60.
        const double tau = static_cast<double>(g - 1) * dr / q / u;
        if (IntensityStandard == 0) X = Power(tau, cexp);
        else if (IntensityStandard == 1) X = tau;
        else if (IntensityStandard == 2 && static_cast<Single>(tau) > 0) X = std::sqrt(tau);
      }
      // For the first form this is the derivative of t·a/(t^c + b), the accumulated rain, and thus
      // the intensity at that instant.
      if (IntensityStandard == 0)
        In = Divide(a * ((1 - cexp) * X + b), Power(X + b, 2));
      else
        In = Divide(a * Power((1 - cexp) * X + b, cexp), Power(X + b, 2.0 * cexp));
    }
    // The direct Ishiguro entry points do not dimension the work array, so steps outside it are
    // passed over instead of being written.
    if (!WI.Contains(g) || pos < 1) return;
    WI(g) = In;
    (*out.intensity)(s, c, pos) = WI(g);
    (*out.rain)(s, c, pos) = dr * WI(g) / 60;
  };
  if (CH != 0) {
    // Runs from the peak back to step 1, then from the step after the peak to the end. The second
    // loop starts at g = 2 so that the peak is not written twice; with NS = 24 and k = 12 they
    // fill steps 12 to 1 and 13 to 24.
    for (long g = 1; g <= k; ++g) eval(g, CH, k - g + 1);
    for (long g = 2; g <= NS - k + 1; ++g) eval(g, 1 - CH, k + g - 1);
  } else {
    // With no rising side the whole storm falls from step 1, and q = 1 leaves the time
    // unstretched.
    k = 1;
    for (long g = 1; g <= NS; ++g) eval(g, 1, g);
  }
  *out.peak = (k >= 1 && k <= out.rain->UBound(3)) ? (*out.rain)(s, c, k) : 0;
}

void ClearNegatives(const Series& out, Integer s, Integer c, Integer NS) {
  for (long i = 1; i <= NS && i <= out.intensity->UBound(3); ++i) {
    if ((*out.intensity)(s, c, i) < 0) (*out.intensity)(s, c, i) = 0;
    if ((*out.rain)(s, c, i) < 0) (*out.rain)(s, c, i) = 0;
  }
}

// Works in formula order in the shared arrays WI and WR, then copies the steps into the output in
// the order of the waveform. The river flag picks the arrangement and keeps the river from
// touching the pond's RainCur values.
void BuildHyetograph(const RainConditions& rc, const Series& out, Integer s, Integer c,
                     bool river) {
  vb::Array<Double, 1>& WI = HyetographWorkIntensity;
  vb::Array<Double, 1>& WR = HyetographWorkRain;
  const Integer NS = rc.steps;
  const Single dr = rc.stepMinutes;
  // One entry more than the steps, because the junction correction of waveforms 1 and 3 can read
  // step NS + 1.
  if (!WI.IsDimensioned() || WI.UBound() < NS + 1) WI.ReDim(std::max<long>(NS + 1, 1));
  if (!WR.IsDimensioned() || WR.UBound() < NS + 1) WR.ReDim(std::max<long>(NS + 1, 1));

  // 1. fresh output series
  ClearSteps(*out.intensity, s, c);
  ClearSteps(*out.rain, s, c);
  EnsureSeriesLength(out, s, c, std::max<long>(NS + 1, 1));
  double Cp = 0;

  // 2. formula hours and formula steps
  Single D = rc.durationChoice == 1 ? 24.0f : rc.durationHours;
  // A storm shorter than 24 hours follows the formula throughout, even with choice 1.
  if (rc.durationHours < 24) D = rc.durationHours;
  Integer N = 0;
  // Steps covered by the formula: 60 / 10 × 24 = 144 for 10-minute steps over 24 hours.
  if (dr != 0) N = static_cast<Integer>(std::floor(static_cast<double>(60.0f / dr * D) + 0.5));
  // More formula steps than NS would run past the work arrays.
  N = static_cast<Integer>(std::min<long>(N, NS));

  // 3. Ishiguro type
  if (rc.waveform == 4) {
    BuildIshiguro(rc, out, s, c);
    ClearNegatives(out, s, c, NS);
    return;
  }

  // 4.-7. step values of the formula
  Double curA = river ? 0 : RainCurA, curB = river ? 0 : RainCurB;
  // A merge choice other than 0, 1 or 2 sets no coefficients in the loop. The pond then uses those
  // left by its last run, while the river starts from 0 and gets no intensity from them.
  Single curN = river ? 0 : RainCurN, curM = river ? 0 : RainCurM;
  double r = 0;
  for (long i = 1; i <= N; ++i) {
    const Single t = static_cast<Single>(i) * dr;
    const Single tu = t / rc.unitFactor;
    switch (rc.mergeChoice) {
      case 0:
      case 1: curA = rc.am; curB = rc.bm; curN = rc.nm; curM = rc.mm; break;
      case 2:
        // The junction itself still belongs to formula 1: with a junction at 60 minutes and
        // 10-minute steps, steps 1 to 6 use formula 1 and step 7 formula 2.
        if (t <= rc.junctionMinutes) {
          curA = rc.a1; curB = rc.b1; curN = rc.n1; curM = rc.m1;
        } else {
          curA = rc.a2; curB = rc.b2; curN = rc.n2; curM = rc.m2;
        }
        break;
      default: break;
    }
    if (rc.junctionMinutes == 9999) {
      double r1 = 0, r2 = 0;
      if (rc.m1 != 0 && rc.m2 != 0 && FormulaIntensity(rc.a1, rc.b1, rc.n1, rc.m1, tu, r1) &&
          FormulaIntensity(rc.a2, rc.b2, rc.n2, rc.m2, tu, r2))
        r = (r1 + r2) / 2;
    } else if (curM > 0) {
      double v = 0;
      if (FormulaIntensity(curA, curB, curN, curM, tu, v)) r = v;
    }
    r = std::floor(r * 100000 + 0.5) / 100000;
    // The step intensity is the growth of i·r. Means of 60 and 45 give 60 and 90, hence steps of
    // 60 and 30, which over 10 minutes are 10 and 5 of rain. Both r and the product are rounded
    // before the difference is taken.
    const double C = std::floor(static_cast<double>(i) * r * 1000 + 0.5) / 1000;
    const double In = C - Cp;
    // A negative step raises the warning and is stored as 0, but Cp still takes the true product,
    // so the next difference starts from there.
    if (In < 0) NegativeIntensityWarning = 1;
    const double R = dr * In / 60;
    W(WI, i) = In < 0 ? 0 : In;
    W(WR, i) = R < 0 ? 0 : R;
    Cp = C;
  }
  if (!river) {
    // Handed on to the pond's next run, which starts from these values.
    RainCurA = curA; RainCurB = curB; RainCurN = curN; RainCurM = curM;
  }
  const double r24 = r;

  // 8. peak, and the storm starts with its first positive step
  Double peak = 0;
  if (N >= 1) {
    if (WR(1) > 0) {
      peak = WR(1);
    } else {
      // Searches backwards for the nearest zero and moves what follows it to the front. With rain
      // 0, 0, 5, 3, 2, 1, j becomes 3, steps 3 to 6 move to 1 to 4, and steps 5 and 6 are cleared.
      long j = 1;
      for (long i = N; i >= 1; --i) {
        if (WR(i) == 0) {
          j = i + 1;
          break;
        }
        peak = std::max(peak, WR(i));
      }
      for (long i = j; i <= N; ++i) {
        WI(i - j + 1) = WI(i);
        WR(i - j + 1) = WR(i);
      }
      for (long i = N - j + 2; i <= N; ++i) {
        WI(i) = 0;
        WR(i) = 0;
      }
    }
  }
  *out.peak = peak;

  // 9. beyond 24 hours, the mean intensities of the probability rainfalls
  if (rc.durationChoice != 2 && rc.durationHours > 24) {
    auto fill = [&](long from, long to, double In) {
      for (long i = from; i <= to && i <= NS; ++i) {
        WI(i) = In;
        WR(i) = dr * In / 60;
      }
    };
    // The second day's mean is what the 48-hour total leaves after the first day. With 360 in 48
    // hours and r24 = 10, it is 360/24 − 10 = 5, the same as (360 − 240)/24.
    fill(N + 1, 2L * N, rc.rain48 / 24 - r24);
    if (rc.durationHours != 48) {
      fill(2L * N + 1, 3L * N, (rc.rain72 - rc.rain48) / 24);
      // Rain beyond the 72-hour total is spread evenly over the remaining hours; a further 48 in a
      // 96-hour storm gives 48/24 = 2.
      if (rc.durationHours != 72)
        fill(3L * N + 1, NS, Divide(rc.rainLong - rc.rain72, rc.durationHours - 72.0));
    }
  }

  // 10. arrangement
  auto put = [&](long pos, long g) {
    (*out.intensity)(s, c, pos) = WI(g);
    (*out.rain)(s, c, pos) = WR(g);
  };
  // An entry that is not positive is replaced by the one before it in formula order, which avoids
  // a gap in the arranged storm. The first entry has no predecessor and is copied as it is.
  auto putCentral = [&](long pos, long g) {
    double In = WI(g), R = WR(g);
    if (g >= 2) {
      if (!(In > 0)) In = WI(g - 1);
      if (!(R > 0)) R = WR(g - 1);
    }
    (*out.intensity)(s, c, pos) = In;
    (*out.rain)(s, c, pos) = R;
  };
  const bool junction = rc.mergeChoice == 2 && dr != 0;
  // the quotient of minutes by the rainfall step is taken in single precision
  const Single jq = junction ? static_cast<Single>(rc.junctionMinutes) / dr : 0.0f;
  // The correction applies only when the junction falls on a step boundary: 60 / 10 = 6 qualifies,
  // 45 / 10 = 4.5 does not.
  const bool jWhole = junction && jq == std::floor(jq);
  switch (rc.waveform) {
    case 1:
      for (long i = 1; i <= NS; ++i) put(i, i);
      // The first step after the junction subtracts formula 1's accumulated value from formula
      // 2's, so it takes its successor's value instead. With a quotient of 6, step 7 shows the
      // value of step 8.
      if (jWhole) {
        const long i = static_cast<long>(jq) + 1;
        if (i >= 1 && i <= NS) put(i, i + 1);
      }
      break;
    case 3:
      for (long i = 1; i <= NS; ++i) put(i, NS - i + 1);
      if (jWhole) {
        // The same step seen from the end: with NS = 24 and a quotient of 6, position 18 takes
        // entry 8 instead of 7.
        const long i = NS - static_cast<long>(jq);
        if (i >= 1 && i <= NS) put(i, NS - i + 2);
      }
      break;
    case 12:
      if (!river) {
        // Even entries go left of the peak and odd ones right. Six steps are arranged as 6, 4, 2,
        // 1, 3, 5.
        const long p = NS / 2 + 1;
        if (NS >= 1) putCentral(p, 1);
        long left = p - 1, right = p + 1;
        for (long g = 2; g <= NS; ++g) {
          if (g % 2 == 0) putCentral(left--, g);
          else putCentral(right++, g);
        }
        break;
      }
      // For the river, waveform 12 has no arrangement of its own and uses the central one below.
      [[fallthrough]];
    default:
      if (river) {
        // Writes from left to right: odd or even entries descending, then the others ascending
        // from the peak. Six steps become 5, 3, 1, 2, 4, 6 and five become 4, 2, 1, 3, 5.
        long o = 1;
        for (long g = NS - 1; g >= 1; g -= 2) putCentral(o++, g);
        for (long g = (NS % 2 == 1) ? 1 : 2; g <= NS; g += 2) putCentral(o++, g);
      } else {
        // The mirror image of waveform 12, with even entries to the right: five steps become 5, 3,
        // 1, 2, 4.
        const long p = NS / 2 + 1;
        if (NS >= 1) putCentral(p, 1);
        long left = p - 1, right = p + 1;
        for (long g = 2; g <= NS; ++g) {
          if (g % 2 == 0) putCentral(right++, g);
          else putCentral(left--, g);
        }
      }
      break;
  }

  // 11.
  ClearNegatives(out, s, c, NS);
}

// The conditions of pond (s, c) read from one of its rainfall records, the pond's own or its river's.
RainConditions ConditionsOf(const RainfallRecord& r, Single stepMinutes, Integer steps, Integer s, Integer c) {
  RainConditions rc;
  rc.stepMinutes = stepMinutes;
  rc.steps = steps;
  rc.durationHours = r.durationHours(s, c);
  rc.durationChoice = r.durationChoice(s, c);
  rc.waveform = r.waveform(s, c);
  rc.peakPosition = r.peak(s, c);
  rc.mergeChoice = r.mergeTwo(s, c);
  rc.junctionMinutes = r.junction(s, c);
  rc.unitFactor = r.tiFactor(s, c);
  rc.a1 = r.formula1.a(s, c); rc.b1 = r.formula1.b(s, c);
  rc.n1 = r.formula1.n(s, c); rc.m1 = r.formula1.m(s, c);
  rc.a2 = r.formula2.a(s, c); rc.b2 = r.formula2.b(s, c);
  rc.n2 = r.formula2.n(s, c); rc.m2 = r.formula2.m(s, c);
  rc.am = r.merged.a(s, c); rc.bm = r.merged.b(s, c);
  rc.nm = r.merged.n(s, c); rc.mm = r.merged.m(s, c);
  rc.rain48 = r.rain48(s, c); rc.rain72 = r.rain72(s, c); rc.rainLong = r.rainLong(s, c);
  return rc;
}

RainConditions PondConditions(Integer s, Integer c) {
  return ConditionsOf(PondRainfall(), PondRainStepMinutes(s, c), RainStepCount, s, c);
}

void CopyPondRainToRiver(Integer s, Integer c) {
  const RainfallRecord& from = PondRainfall();
  // The values are written through a const record, so const here does not protect the river's
  // arrays.
  const RainfallRecord& to = RiverRainfall();
  const auto copy = [s, c](auto& dst, const auto& src) { dst(s, c) = src(s, c); };
  copy(to.durationChoice, from.durationChoice);
  copy(to.durationHours, from.durationHours);
  copy(to.waveform, from.waveform);
  copy(to.mergeTwo, from.mergeTwo);
  for (const auto& [dst, src] : {std::pair{&to.formula1, &from.formula1}, std::pair{&to.formula2, &from.formula2},
                                 std::pair{&to.merged, &from.merged}}) {
    copy(dst->a, src->a);
    copy(dst->b, src->b);
    copy(dst->n, src->n);
    copy(dst->m, src->m);
  }
  copy(to.junction, from.junction);
  copy(to.tiFactor, from.tiFactor);
  copy(to.tiUnit, from.tiUnit);
  copy(to.tiText, from.tiText);
  copy(to.rain48, from.rain48);
  copy(to.rain72, from.rain72);
  copy(to.rainLong, from.rainLong);
  copy(to.formulaCount, from.formulaCount);
}

RainConditions RiverConditions(Integer s, Integer c) {
  return ConditionsOf(RiverRainfall(), PondRiverRainStepMinutes(s, c), RiverRainStepCount, s, c);
}

}  // namespace

void BuildPondDesignHyetograph() {
  const Integer s = CurrentStage, c = CurrentColumn;
  BuildHyetograph(PondConditions(s, c), Series{&PondIntensitySeries, &PondRainSeries, &HyetographPeak},
                  s, c, false);
}

void BuildRiverDesignHyetograph() {
  const Integer s = CurrentStage, c = CurrentColumn;
  // The copy must come before RiverConditions reads the record. The step length and step count
  // remain the river's own.
  if (PondRiverRainSameAsPond(s, c) == 1) CopyPondRainToRiver(s, c);
  BuildHyetograph(RiverConditions(s, c),
                  Series{&PondRiverRainIntensity, &PondRiverDesignRain, &RiverHyetographPeak}, s, c,
                  true);
}

// Runs whatever the waveform setting is. The work array must already be dimensioned, since steps
// outside it are not written.
void BuildPondIshiguroHyetograph() {
  const Integer s = CurrentStage, c = CurrentColumn;
  BuildIshiguro(PondConditions(s, c),
                Series{&PondIntensitySeries, &PondRainSeries, &HyetographPeak}, s, c);
}

// Takes the river's conditions as they stand, without first copying those of the pond.
void BuildRiverIshiguroHyetograph() {
  const Integer s = CurrentStage, c = CurrentColumn;
  BuildIshiguro(RiverConditions(s, c),
                Series{&PondRiverRainIntensity, &PondRiverDesignRain, &RiverHyetographPeak}, s, c);
}

}  // namespace engine
