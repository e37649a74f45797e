/*
 * Sizes a regulating pond from three intensity formulas evaluated at one duration ti. Control
 * passes from the input checks to the intensities, the allowable release, a square orifice that
 * fits it, the storage volumes and finally the spillway. Each stage uses the rounded values of the
 * one before. Early refusals leave later results untouched, whereas the two closing warnings come
 * with all main results filled in.
 */
#include "calc/simple_regional.h"

#include <cmath>
#include <utility>

#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "calc/spillway_sizing.h"

namespace calc {

namespace {

using vb::Double;
using vb::Single;

constexpr double kOrificeC = 0.6;
constexpr double kGravity = 9.8;

// The input checks in the order of the fields; the first that fails refuses.
RegionalStop RefusedInput(const RegionalInput& in) {
  // These lists turn the formula's index into its own stop, so that each field gets its own
  // message.
  const RegionalStop rainA[3] = {RegionalStop::RainA1, RegionalStop::RainA2, RegionalStop::RainA3};
  const RegionalStop rainB[3] = {RegionalStop::RainB1, RegionalStop::RainB2, RegionalStop::RainB3};
  const RegionalStop rainN[3] = {RegionalStop::RainN1, RegionalStop::RainN2, RegionalStop::RainN3};
  const RegionalStop rainM[3] = {RegionalStop::RainM1, RegionalStop::RainM2, RegionalStop::RainM3};
  // The ranges are written as negated conditions so that NaN is refused as well.
  if (!(in.a1 > 0 && in.a1 < 10000)) return RegionalStop::A1;
  if (!(in.f1 > 0 && in.f1 < 2)) return RegionalStop::F1;
  if (!(in.f2 > 0 && in.f2 < 2)) return RegionalStop::F2;
  for (int i = 0; i < 3; ++i)
    if (!(in.rainA[i] > 0 && in.rainA[i] < 1000000)) return rainA[i];
  // b has no lower limit here, as negative values are allowed; Intensity refuses those that bring
  // the bracket or denominator to 0 or below.
  for (int i = 0; i < 3; ++i)
    if (!(in.rainB[i] < 100000)) return rainB[i];
  for (int i = 0; i < 3; ++i)
    if (!(in.rainN[i] > 0 && in.rainN[i] < 10000)) return rainN[i];
  for (int i = 0; i < 3; ++i)
    if (!(in.rainM[i] > 0 && in.rainM[i] < 10000)) return rainM[i];
  if (!(in.ti > 0)) return RegionalStop::Ti;
  if (!(in.head > 0)) return RegionalStop::Head;
  if (!(in.overflowDepth > 0)) return RegionalStop::OverflowDepth;
  if (!(in.bottomWidth > 0)) return RegionalStop::BottomWidth;
  if (!(in.topWidth > 0)) return RegionalStop::TopWidth;
  return RegionalStop::None;
}

// The unrounded intensity of one formula; false when its bracket (or the general form's
// denominator) is not above 0, which would give no or a negative intensity.
bool Intensity(const RegionalInput& in, int i, double& r) {
  const double e = static_cast<double>(in.rainN[i]) / static_cast<double>(in.rainM[i]);
  const double t = in.ti;
  double denominator = 0;
  switch (in.standard) {
    case 1: {
      const double bracket = t + in.rainB[i];
      if (!(bracket > 0)) return false;
      denominator = std::pow(bracket, e);
      break;
    }
    case 2: {
      const double bracket = std::sqrt(t) + in.rainB[i];
      if (!(bracket > 0)) return false;
      denominator = std::pow(bracket, e);
      break;
    }
    default:
      denominator = std::pow(t, e) + in.rainB[i];
      break;
  }
  if (!(denominator > 0) || !std::isfinite(denominator)) return false;
  r = in.rainA[i] / denominator;
  return std::isfinite(r);
}

// Discharge of a trapezoidal weir in m³/s, with the bottom width weighted 3 and the top width 2. A
// depth of 0.5 with both widths 2 gives 0.04·3.1305·10 = 1.252.
double Capacity(Single depth, double bottom, double top) {
  const double hh = depth;
  return HalfUpRound(2.0 / 15.0 * 0.6 * hh * std::sqrt(2 * kGravity * hh) * (3 * bottom + 2 * top), 3);
}

}  // namespace

// Rounds up slightly before the half: 84.495 becomes 85, while 84.48 stays 84.
Double RegionalIntensityRound(Double x) { return std::floor(x + 0.51); }

// The two exceptions are warnings: the run has filled its results and they can be shown with the
// message.
bool RegionalStopRefuses(RegionalStop stop) {
  return stop != RegionalStop::None && stop != RegionalStop::SpillwayTooSmall &&
         stop != RegionalStop::LowRelease;
}

std::string RegionalStopMessage(RegionalStop stop, const RegionalResult& result) {
  const std::string crlf = "\r\n";
  switch (stop) {
    case RegionalStop::None:
    case RegionalStop::NotReady: return {};
    case RegionalStop::A1: return "A1＞0の数値を入力のこと";
    case RegionalStop::F1:
    case RegionalStop::F2: return "流域係数又は流出率は" + crlf + "0より大きく2より小さい数値を入力のこと";
    case RegionalStop::RainA1: return "0＜a1＜1000000の数値を入力のこと";
    case RegionalStop::RainA2: return "0＜a2＜1000000の数値を入力のこと";
    case RegionalStop::RainA3: return "0＜a3＜1000000の数値を入力のこと";
    case RegionalStop::RainB1: return "b1＜100000の数値を入力のこと";
    case RegionalStop::RainB2: return "b2＜100000の数値を入力のこと";
    case RegionalStop::RainB3: return "b3＜100000の数値を入力のこと";
    case RegionalStop::RainN1: return "0＜n1＜10000の数値を入力のこと";
    case RegionalStop::RainN2: return "0＜n2＜10000の数値を入力のこと";
    case RegionalStop::RainN3: return "0＜n3＜10000の数値を入力のこと";
    case RegionalStop::RainM1: return "0＜m1＜10000の数値を入力のこと";
    case RegionalStop::RainM2: return "0＜m2＜10000の数値を入力のこと";
    case RegionalStop::RainM3: return "0＜m3＜10000の数値を入力のこと";
    case RegionalStop::Ti: return "0＜tiの数値を入力のこと";
    case RegionalStop::Head: return "高低差h＞0の数値を入力のこと";
    case RegionalStop::OverflowDepth: return "越流水深hh＞0の数値を入力のこと";
    case RegionalStop::BottomWidth: return "B0＞0の数値を入力のこと";
    case RegionalStop::TopWidth: return "B1＞0の数値を入力のこと";
    case RegionalStop::Bracket: return "この降雨強度式は" + crlf + "括弧の中が負の値になっています";
    case RegionalStop::NegativeAllowable:
      return "許容放流量Qcが負の値になります" + crlf + "A3の直接流出量が開発前の流出量を超えています";
    case RegionalStop::SpillwayTooSmall:
      return "洪水吐が過小" + crlf + "流出量Qp(" + model::FormatNumberPadded(result.designFlood, "##0.000") +
             ")＞放流量Q(" + model::FormatNumberPadded(result.capacity, "##0.000") + ")" + crlf +
             "洪水吐の幅は、B0=" + vb::Format(result.widenedBottom, "#0.000") + " B1=" +
             vb::Format(result.widenedTop, "#0.000") + "以上にする";
    case RegionalStop::LowRelease: return "下流放流が降雨強度15mm/hrを下回っています";
  }
  return {};
}

// calcExecuted is set before the field checks, so it tells that a run was tried, not that it
// succeeded. lastVolume changes only when the run ends with None.
RegionalStop RunRegional(const RegionalInput& in, RegionalResult& out, vb::Integer& calcExecuted,
                         vb::Double& lastVolume) {
  if (in.rainA[0] == 0 || in.rainM[0] == 0) return RegionalStop::NotReady;
  calcExecuted = 1;
  if (const RegionalStop refused = RefusedInput(in); refused != RegionalStop::None) return refused;

  // All three are taken at the same ti but serve different steps: the first the direct runoff and
  // the storage, the second the discharge before development, the third the design flood.
  for (int i = 0; i < 3; ++i) {
    double r = 0;
    if (!Intensity(in, i, r)) return RegionalStop::Bracket;
    out.r[i] = RegionalIntensityRound(r);
  }
  out.area = in.a1 + in.a2;

  // Products left to right from 1/360, as the guideline writes them.
  const double perHa = 1.0 / 360.0;
  const Single q1 = static_cast<Single>(HalfUpRound(perHa * in.f2 * out.r[1] * (out.area + in.a3), 4));
  const Single q2 = static_cast<Single>(HalfUpRound(perHa * in.f1 * out.r[0] * in.a3, 4));
  const Single qc = static_cast<Single>(HalfUpRound(static_cast<double>(q1) - q2, 4));
  // The discharges stay in locals until this test, so a negative allowable release does not
  // overwrite the earlier ones; the intensities and area are already new.
  if (qc < 0) return RegionalStop::NegativeAllowable;
  out.preDischarge = q1;
  out.directDischarge = q2;
  out.allowable = qc;

  // Discharge per m² of opening. A head of 2.5 gives 0.6·√49 = 4.2, so qc = 0.42 needs 0.1 m² and
  // a side of 0.316, which releases 0.4194.
  const double perArea = kOrificeC * std::sqrt(2 * kGravity * static_cast<double>(in.head));
  out.quadA = HalfUpRound(qc / perArea, 5);
  out.quadB = out.quadA >= 0 ? HalfUpRound(std::sqrt(out.quadA), 3) : 0;
  // The loop subtracts first, so it starts one step above and tries the rounded side itself. If
  // rounding up made the opening release more than qc, the side shrinks by 1 mm at a time.
  double side = out.quadB + 0.001;
  Single q = 0;
  for (int tries = 0; tries < 1000; ++tries) {
    side -= 0.001;
    q = static_cast<Single>(HalfUpRound(side * side * perArea, 4));
    if (q <= qc) break;
  }
  out.quadC = side;
  out.orificeDischarge = q;

  // Solves the rational formula for the intensity, using what the chosen orifice really releases
  // rather than the allowable figure.
  out.rc = static_cast<Single>(HalfUpRound(q / (perHa * 0.6 * out.area), 3));
  out.rcRounded = static_cast<Single>(HalfUpRound(out.rc, 1));
  out.volumeFactor = in.a1 + in.a3 >= 2 ? 2.0f : 1.0f;

  const double cut = out.rcRounded / 2.0 * in.f2;
  const double k = out.volumeFactor;
  const double seconds = static_cast<double>(in.ti) * 60;
  // mm/hr times ha over 360 is m³/s, and the seconds make it m³, rounded to whole m³. Each area
  // uses its own coefficient, but both subtract the same cut.
  out.v1 = std::floor((in.f1 * out.r[0] - cut) * k * seconds * in.a1 / 360 * in.tiUnitFactor + 0.5);
  out.v2 = std::floor((in.f2 * out.r[0] - cut) * k * seconds * in.a2 / 360 * in.tiUnitFactor + 0.5);
  out.volume = out.v1 + out.v2;

  out.designFlood =
      HalfUpRound(in.f1 * out.r[2] * in.a1 * 1.5 / 360 + in.f2 * out.r[2] * in.a2 * 1.5 / 360, 2);
  out.capacity = Capacity(in.overflowDepth, in.bottomWidth, in.topWidth);
  out.labelsFilled = true;

  // The spillway is judged first, so a low release is reported only when the spillway is large
  // enough.
  if (out.capacity >= out.designFlood) {
    if (out.rcRounded < 15) return RegionalStop::LowRelease;
    lastVolume = out.volume;
    return RegionalStop::None;
  }
  Single bottom = in.bottomWidth, top = in.topWidth;
  // Both widths grow together by 1 cm a step, which keeps their difference, until the capacity
  // reaches the flood. The input widths stay as they are; the wider pair goes only into the result
  // for the message.
  for (int tries = 0; tries < 1000; ++tries) {
    bottom += 0.01f;
    top += 0.01f;
    if (Capacity(in.overflowDepth, bottom, top) >= out.designFlood) break;
  }
  out.widenedBottom = bottom;
  out.widenedTop = top;
  return RegionalStop::SpillwayTooSmall;
}

}  // namespace calc
