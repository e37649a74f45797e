// Standard step method of the non-uniform flow tool.
#include "calc/nonuniform_profile.h"

#include <cmath>
#include <string>

#include "engine/channel_section.h"
#include "engine/nonuniform_flow_file.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_array.h"

namespace calc {

using namespace engine;
using vb::Double;
using vb::Single;

namespace {

constexpr double kG = 9.8;
constexpr double k2G = 2.0 * 9.8;
constexpr Single kTop = 10000;

struct Evaluation {
  Single depth = 0;  // Froude depth of the evaluation
};

// Evaluates section i at level hc into the result arrays.
Evaluation Evaluate(long i, Single hc) {
  NonUniformLevel(i) = hc;
  const Single h = hc - NonUniformBedHeight(i);
  Single a = 0, p = 0, b = 0;
  Double r = 0;
  ComputeChannelSectionProperties(3, h, a, r, p, b, static_cast<vb::Long>(i));
  NonUniformWettedPerimeter(i) = p;
  NonUniformArea(i) = a;
  NonUniformHydraulicRadius(i) = static_cast<Single>(r);
  NonUniformSurfaceWidth(i) = b;
  if (a > 0) NonUniformVelocity(i) = static_cast<Single>(NonUniformDischarge(i) / a);
  Evaluation e;
  e.depth = NonUniformDepthKind == 1 ? a / b : static_cast<Single>(r);
  return e;
}

Single Froude(long i, Single depth) {
  return static_cast<Single>(NonUniformVelocity(i) / std::sqrt(kG * depth));
}

// Decimal search upwards from the bed for the normal (kind 1) or critical (kind 2) depth.
bool SearchStartLevel(int kind) {
  const Single bed = NonUniformBedHeight(1);
  const double slope = (static_cast<double>(NonUniformBedHeight(2)) - NonUniformBedHeight(1)) /
                       (static_cast<double>(NonUniformDistance(2)) - NonUniformDistance(1));
  const double q = NonUniformDischarge(1);
  Single h = bed;
  bool turned = false;
  for (int k = 0; k <= 4; ++k) {
    const double step = std::pow(10.0, -k);
    Single hw = h;
    for (int j = 0; j < 10; ++j) {
      hw = static_cast<Single>(hw + step);
      NonUniformLevel(1) = hw;
      h = hw;
      Single a = 0, p = 0, b = 0;
      Double r = 0;
      ComputeChannelSectionProperties(3, hw - bed, a, r, p, b, 1);
      bool done;
      if (kind == 1) {
        const double qm = (a / NonUniformRoughness(1)) * std::pow(r, 2.0 / 3.0) * std::sqrt(slope);
        done = qm > q;
      } else {
        done = b > 0 && a > 0 && (q / a) / std::sqrt(kG * a / b) < 1.0;
      }
      if (done) {
        h = static_cast<Single>(hw - step);
        turned = true;
        break;
      }
    }
  }
  NonUniformLevel(1) = RoundNonUniformStartLevel(NonUniformLevel(1));
  return turned;
}

// One step of the bracketed searches: hc closes the bracket on its side of t, and the next try is
// the middle of what is left or t itself, whichever lies nearer; `tWhenEqual` settles a middle
// that equals t on the lower side.
void NarrowBracket(Single& hc, Single t, Single& lo, Single& up, bool tWhenEqual) {
  if (hc > t) {
    up = hc;
    const Single m = (hc + lo) / 2;
    hc = m > t ? m : t;
  } else {
    lo = hc;
    const Single m = (hc + up) / 2;
    hc = (tWhenEqual ? m >= t : m > t) ? t : m;
  }
}

// Bisection towards the level where the section's Froude number equals the limit.
bool SubstituteCriticalLevel(long i) {
  const Single limit = NonUniformFroudeLimit, tol = NonUniformTolerance;
  const double q = NonUniformDischarge(i);
  Single lo = NonUniformBedHeight(i), up = kTop;
  Single hc = static_cast<Single>(NonUniformLevel(i) + 0.5);
  for (int it = 0; it < kNonUniformMaxIterations; ++it) {
    const Evaluation e = Evaluate(i, hc);
    const Single a = NonUniformArea(i);
    const Single t = static_cast<Single>(q * q / (static_cast<double>(a) * a * limit * limit * kG) + hc - e.depth);
    if (std::fabs(hc - t) < tol || std::fabs(up - lo) < tol) return true;
    NarrowBracket(hc, t, lo, up, false);
  }
  return false;
}

// Level of section i from the energy equation with section i - 1.
bool SolveSection(long i, Single& depth) {
  const Single tol = NonUniformTolerance;
  const Single bed = NonUniformBedHeight(i);
  Single hc;
  if (i == 2) {
    const Single first = bed + 1;
    hc = first >= NonUniformLevel(1) ? first : NonUniformLevel(1);
  } else {
    const Single e = 2 * NonUniformLevel(i - 1) - NonUniformLevel(i - 2);
    const Single first = bed + 1;
    hc = first >= e ? first : e;
  }
  Single lo = bed, up = kTop;
  const double q = NonUniformDischarge(i), s = NonUniformRoughness(i);
  const double kk = NonUniformVelocityHeadCoef * q * q / k2G;
  const double f = s * s * q * q * (static_cast<double>(NonUniformDistance(i)) - NonUniformDistance(i - 1)) / 2;
  const Single aDown = NonUniformArea(i - 1);
  const Single a = static_cast<Single>(1.0 / (static_cast<double>(aDown) * aDown));
  const double b = a / std::pow(static_cast<double>(NonUniformHydraulicRadius(i - 1)), 4.0 / 3.0);
  const double below = NonUniformLevel(i - 1);
  for (int it = 0; it < kNonUniformMaxIterations; ++it) {
    const Evaluation e = Evaluate(i, hc);
    const double ai = NonUniformArea(i);
    const double ai2 = ai * ai;
    const Single t = static_cast<Single>(
        below + kk * (a - 1.0 / ai2) +
        f * (b + 1.0 / (ai2 * std::pow(static_cast<double>(NonUniformHydraulicRadius(i)), 4.0 / 3.0))));
    if (std::fabs(hc - t) < tol || up - lo < tol) {
      depth = e.depth;
      return true;
    }
    NarrowBracket(hc, t, lo, up, true);
  }
  return false;
}

}  // namespace

const char* NonUniformStopMessage(NonUniformStop stop) {
  switch (stop) {
    case NonUniformStop::NormalStartData:
      return "常流水深から計算するには下流端の粗度係数と\r\n上流へ上る河床勾配が必要です";
    case NonUniformStop::StartAtBed:
      return "計算開始水位は\r\n河床高より大きい数値を入力のこと";
    case NonUniformStop::StartNotFound:
      return "計算開始水位が求まりません\r\n断面または流量を確認して下さい";
    case NonUniformStop::NoConvergence:
      return "水位の計算が収束しません\r\n断面または流量を確認して下さい";
    case NonUniformStop::None:
      break;
  }
  return "";
}

vb::String NonUniformDistanceRefusal(long i, double distance) {
  const long n = vb::array_detail::ToIndex(NonUniformSectionCount);
  const auto d = static_cast<Single>(distance);
  auto named = [](long k) { return "No." + std::to_string(k) + "の距離"; };
  if (i >= 2 && i - 1 <= NonUniformDistance.UBound(1) && d < NonUniformDistance(i - 1))
    return named(i) + "は\r\n" + named(i - 1) + "(" + vb::NumText(NonUniformDistance(i - 1)) + "m)以上の数値を入力のこと";
  if (i >= 1 && i < n && i + 1 <= NonUniformDistance.UBound(1) && NonUniformDistance(i + 1) > 0 &&
      d > NonUniformDistance(i + 1))
    return named(i) + "は\r\n" + named(i + 1) + "(" + vb::NumText(NonUniformDistance(i + 1)) + "m)以下の数値を入力のこと";
  return {};
}

bool NonUniformRoughnessValid(long i, double n) { return i == 1 && NonUniformStartKind == 1 ? n > 0 : n >= 0; }

NonUniformCheck CheckNonUniformData() {
  NonUniformCheck check;
  const long n = vb::array_detail::ToIndex(NonUniformSectionCount);
  if (n < 2) return {"河道断面数は\r\n2以上の数値を入力のこと", true};
  // A distance that goes back upstream would give a negative reach.
  for (long i = 2; i <= n && i <= NonUniformDistance.UBound(1); ++i)
    if (NonUniformDistance(i) < NonUniformDistance(i - 1)) return {NonUniformDistanceRefusal(i, NonUniformDistance(i)), true};
  const bool compound = NonUniformSectionShape != 1;
  struct Rule {
    const char* symbol;
    const VbArray<Single, 1>* values;
    bool positive;  // > 0, otherwise >= 0
    bool compoundOnly;
  };
  // The fixed order of the message.
  const Rule rules[] = {
      {"B ", &NonUniformWidthB, true, false},     {"HL ", &NonUniformHeightHL, true, false},
      {"HR ", &NonUniformHeightHR, true, false},  {"DL ", &NonUniformSlopeDL, false, false},
      {"DR ", &NonUniformSlopeDR, false, false},  {"HUL ", &NonUniformTopHUL, true, true},
      {"HUR ", &NonUniformTopHUR, true, true},    {"BL ", &NonUniformWidthBL, true, true},
      {"BR ", &NonUniformWidthBR, true, true},    {"UL ", &NonUniformSlopeUL, false, true},
      {"UR ", &NonUniformSlopeUR, false, true},   {"S ", &NonUniformRoughness, false, false},
  };
  for (const Rule& r : rules) {
    if (r.compoundOnly && !compound) continue;
    for (long i = 1; i <= n; ++i) {
      const Single v = (*r.values)(i);
      if (r.positive ? !(v > 0) : !(v >= 0)) {
        check.message += r.symbol;
        break;
      }
    }
  }
  if (!check.message.empty()) {
    check.message += "は､0より大きい数値を入力のこと";
    return check;
  }
  if (NonUniformStartKind == 3 && NonUniformStartLevel < NonUniformBedHeight(1))
    return {"計算開始水位は\r\n河床高以上の数値を入力のこと", true};
  return check;
}

NonUniformStop CheckNonUniformStart() {
  if (NonUniformStartKind == 1) {
    if (!(NonUniformRoughness(1) > 0) || !(NonUniformDistance(2) > NonUniformDistance(1)) ||
        !(NonUniformBedHeight(2) > NonUniformBedHeight(1)))
      return NonUniformStop::NormalStartData;
  } else if (NonUniformStartKind == 3) {
    if (!(NonUniformStartLevel > NonUniformBedHeight(1))) return NonUniformStop::StartAtBed;
  }
  return NonUniformStop::None;
}

Single RoundNonUniformStartLevel(Single h) {
  const Single scaled = h * 1000;
  return static_cast<Single>(std::floor(static_cast<double>(scaled) + 0.5001) / 1000);
}

NonUniformStop FutoKeisan() {
  const long n = vb::array_detail::ToIndex(NonUniformSectionCount);
  const SectionOutlineScope outlines;  // the profile changes no section
  for (long i = 1; i <= n; ++i) {
    NonUniformLevel(i) = 0;
    NonUniformArea(i) = 0;
    NonUniformHydraulicRadius(i) = 0;
    NonUniformWettedPerimeter(i) = 0;
    NonUniformSurfaceWidth(i) = 0;
    NonUniformVelocity(i) = 0;
    NonUniformFroude(i) = 0;
  }
  if (NonUniformVelocityHeadChoice == 1) NonUniformVelocityHeadCoef = 1.0f;
  else if (NonUniformVelocityHeadChoice == 2) NonUniformVelocityHeadCoef = 1.1f;
  if (n < 1) return NonUniformStop::None;
  if (NonUniformStartKind == 1 || NonUniformStartKind == 2) {
    if (!SearchStartLevel(NonUniformStartKind)) return NonUniformStop::StartNotFound;
  } else if (NonUniformStartKind == 3) {
    NonUniformLevel(1) = NonUniformStartLevel;
  }
  Single depth = Evaluate(1, NonUniformLevel(1)).depth;
  NonUniformFroude(1) = Froude(1, depth);
  for (long i = 1;;) {
    if (NonUniformFroude(i) >= NonUniformFroudeLimit && !SubstituteCriticalLevel(i))
      return NonUniformStop::NoConvergence;
    if (++i > n) break;
    if (!SolveSection(i, depth)) return NonUniformStop::NoConvergence;
    NonUniformFroude(i) = Froude(i, depth);
  }
  return NonUniformStop::None;
}

}  // namespace calc
