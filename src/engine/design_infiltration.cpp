/*
 * Computes the design infiltration flow of five facility types at a water depth h. A core
 * multiplies a specific infiltration Kf, which depends on shape and depth, by the record's
 * coefficients and size, and divides by 3600 to get m3/s. Up to the facility height Kf follows h;
 * above it Kf stays at the full height and a factor beta carries the extra head if extraHead is 1.
 * The cores work on the record they are handed, either through DesignInfiltrationByType or through
 * the Compute functions, which load it by facility and case and store the worked formula text.
 */
#include "engine/design_infiltration.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/factor_text.h"

namespace engine {

namespace {

// Rounds half up to three decimals; the extra 0.0001 lifts values that binary storage leaves just
// under a half. 1.2345 becomes floor(1235.0001) / 1000 = 1.235. Shares of the faces (alpha) are
// rounded with it too.
double Round3Beta(double b) { return std::floor(b * 1000 + 0.5001) / 1000; }

const char* kTimes = "×";

struct Common {
  double ko, cw, cm, d, w;
};

// Filled by position, so the order must match the fields of Common. c1 is left out because its
// meaning differs by type: an area for the pond, a length for the rectangular and large
// facilities.
Common Read(const OutletRecord& f) { return {f.c2, f.groundwater, f.clogging, f.height, f.width}; }

// Beta of the shapes whose faces are sides and bottom / bottom / sides of a box.
double BoxBeta(long faces, double D, double W, double L, double hx) {
  switch (faces) {
    case 1:
      // Face areas weighted by their head: sides count D + 2 hx, the bottom D + hx, over the same
      // areas at D. With D = 1, W = 1, L = 2 and hx = 0.5 this is (2 * 3 + 1.5 * 2) / 5 = 1.8;
      // with hx = 0 it is 1.
      return CheckedDiv((D + 2 * hx) * (D * W + D * L) + (D + hx) * W * L, (D * W + D * L + W * L) * D);
    case 2:
      return CheckedDiv(D + hx, D);
    case 3:
      return CheckedDiv(D + 2 * hx, D);
    default:
      return 1;
  }
}

// A typed factor of a worked text (ko, Cw, Cm, a dimension, a count) with the digits it holds,
// so that the text multiplies out.
std::string Factor(double value, const char* mask) {
  const vb::Single typed = static_cast<vb::Single>(value);
  return FormatInfilNumber(typed, model::MaskWithDecimals(mask, model::FactorDecimals(typed)).c_str());
}

// Callers pass q already narrowed to Single, so the text shows the same value that the core
// returns.
std::string Tail(const std::string& head, double q) {
  return head + FormatInfilNumber(q, "####0.000000") + "(m3/s)";
}

}  // namespace

// A '#' before the point has no effect, and characters other than '0' and '#' are not copied to
// the result.
std::string FormatInfilNumber(double value, const char* mask) {
  // Digits before the point: '0' are required; after it '0' required, '#' optional.
  const char* point = std::strchr(mask, '.');
  int minInt = 0, reqDec = 0, optDec = 0;
  for (const char* p = mask; *p && p != point; ++p) minInt += (*p == '0');
  if (point) {
    for (const char* p = point + 1; *p; ++p) {
      if (*p == '0') ++reqDec;
      if (*p == '#') ++optDec;
    }
  }
  const int dec = reqDec + optDec;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", dec, value);
  std::string s = buf;
  if (dec > 0) {
    // Only optional places may lose their zeros: 1.5 with "#0.0###" prints as 1.5000, drops three
    // zeros and stays 1.5, while 2 stops at 2.0.
    int strip = optDec;
    while (strip > 0 && s.back() == '0') {
      s.pop_back();
      --strip;
    }
    if (s.back() == '.') s.pop_back();
  }
  const bool neg = !s.empty() && s[0] == '-';
  std::string body = neg ? s.substr(1) : s;
  const auto dot = body.find('.');
  std::string ip = dot == std::string::npos ? body : body.substr(0, dot);
  std::string rest = dot == std::string::npos ? "" : body.substr(dot);
  if (ip == "0" && minInt == 0) ip.clear();
  while (static_cast<int>(ip.size()) < minInt) ip = "0" + ip;
  std::string out = ip + rest;
  // A negative value that rounds to zero loses its sign, so -0.0001 with "0.000" gives 0.000.
  if (neg && out.find_first_not_of("0.") != std::string::npos) out = "-" + out;
  return out;
}

Single InfiltrationPondCore(const OutletRecord& f, Single h, std::string* text) {
  const Common m = Read(f);
  const float S = static_cast<float>(f.c1);
  auto kf = [](double x) { return 0.014 * x + 1.287; };
  // At h equal to the height both branches agree, since beta is then 1. The text is written only
  // at that depth, and only if the caller passed a string; other depths leave it untouched.
  if (h <= f.height) {
    const double k = kf(h);
    const double q = m.ko * k * m.cw * m.cm * S / 3600;
    if (h == f.height && text) {
      *text = Tail(Factor(m.ko, "#0.0###") + kTimes + FormatInfilNumber(k, "#0.000") + kTimes +
                       Factor(m.cw, "0.0##") + kTimes + Factor(m.cm, "0.0##") + kTimes +
                       Factor(S, "###0.0##") + "/3600@ =",
                   static_cast<float>(q));
    }
    return static_cast<Single>(q);
  }
  double beta = 1;
  // With a height of 2 and h = 3 beta is 1.5; without extraHead the flow stays at its full-height
  // value however deep the water is.
  if (f.extraHead == 1) beta = CheckedDiv(h, m.d);
  beta = Round3Beta(beta);
  return static_cast<Single>(m.ko * kf(m.d) * beta * m.cw * m.cm * S / 3600);
}

Single TrenchCore(const OutletRecord& f, Single h, std::string* text) {
  const Common m = Read(f);
  const double W = m.w, D = m.d, L = f.length;
  auto kf = [&](double x) { return 3.093 * x + 1.34 * W + 0.677; };
  // Share of Kf that belongs to the chosen faces, from the depth x against the width W. For x = 1
  // and W = 0.5, code 2 (bottom) gives 0.333, code 3 (sides) 0.667, and codes 4 and 5 count only
  // half of x.
  auto alpha = [&](double x) -> double {
    switch (f.faces) {
      case 1: return 1;
      case 2: return CheckedDiv(W, x + W);
      case 3: return CheckedDiv(x, x + W);
      case 4: return CheckedDiv(x / 2 + W, x + W);
      case 5: return CheckedDiv(x / 2, x + W);
      default: return 0;
    }
  };
  // Unknown face codes leave here with no flow and no text, so the defaults of the switches below
  // are not reached.
  if (f.faces < 1 || f.faces > 5) return 0;
  if (h <= f.height) {
    const double a = Round3Beta(alpha(h));
    const double q = m.ko * kf(h) * a * m.cw * m.cm * L / 3600;
    // The text prints the height D where the formula has h, which is true only when the two are
    // equal.
    if (h == f.height && text) {
      *text = Tail(Factor(m.ko, "#0.0###") + "×(3.093" + kTimes + Factor(D, "#0.000") +
                       "+" + "1.34×" + Factor(W, "#0.000") + "+0.677)@" + std::string(14, ' ') +
                       kTimes + FormatInfilNumber(a, "0.000") + kTimes + Factor(m.cw, "0.0##") +
                       kTimes + Factor(m.cm, "0.0##") + kTimes + Factor(L, "####0.000") +
                       "/3600=",
                   static_cast<float>(q));
    }
    return static_cast<Single>(q);
  }
  const double hx = static_cast<float>(h - f.height);
  double beta = 1;
  if (f.extraHead == 1) {
    switch (f.faces) {
      case 1: beta = CheckedDiv(D * (D + 2 * hx) + W * (D + hx), (D + W) * D); break;
      case 2: beta = CheckedDiv(D + hx, D); break;
      case 3:
      // Halving the sides cancels out of the ratio, so code 5 shares the beta of code 3.
      case 5: beta = CheckedDiv(D + 2 * hx, D); break;
      case 4: beta = CheckedDiv(D * (D + 2 * hx) / 2 + W * (D + hx), D * D / 2 + W * D); break;
      default: break;
    }
  }
  beta = Round3Beta(beta);
  return static_cast<Single>(m.ko * kf(D) * alpha(D) * beta * m.cw * m.cm * L / 3600);
}

namespace {

// Sides-and-bottom and bottom specific infiltration of a round or square masu at depth x.
struct MasuKf {
  double sidesBottom, bottom;
};

// Regression in the width W and depth x; W = 1 belongs to the first range. W = 0.5 and x = 1 give
// 6.3245 for sides and bottom and 1.239 for the bottom.
MasuKf CylinderKf(double W, double x) {
  if (0 <= W && W <= 1) {
    return {(0.475 * W + 0.945) * x * x + (6.07 * W + 1.01) * x + 2.57 * W - 0.188,
            1.13 * W * W + (1.497 * W - 0.1) * x + 0.638 * W - 0.011};
  }
  return {0.93 * W * W + (6.244 * W + 2.853) * x + 1.606 * W - 0.773,
          0.924 * W * W + (2.556 * W - 2.052) * x + 0.993 * W - 0.087};
}

// Same layout with three width ranges; 1 and 10 belong to the lower range on their side.
MasuKf SquareKf(double W, double x) {
  if (0 <= W && W <= 1) {
    return {(0.12 * W + 0.985) * x * x + (7.837 * W + 0.82) * x + 2.858 * W - 0.283,
            1.496 * W * W + (1.676 * W - 0.137) * x + 0.671 * W - 0.015};
  }
  if (1 < W && W <= 10) {
    return {(-0.453 * W * W + 8.289 * W + 0.753) * x + 1.458 * W * W + 1.27 * W + 0.362,
            1.345 * W * W + (-0.204 * W * W + 3.166 * W - 1.936) * x + 0.736 * W + 0.251};
  }
  return {(0.747 * W + 21.355) * x + 1.263 * W * W + 4.295 * W - 7.649,
          1.259 * W * W + (1.265 * W - 15.67) * x + 2.336 * W - 8.13};
}

// There is no separate formula for the sides, so they are the difference of the two values, for
// example 6.3245 - 1.239 = 5.0855. known tells an unknown face code from a Kf that is really 0.
double PickFaces(const MasuKf& k, long faces, bool& known) {
  known = true;
  switch (faces) {
    case 1: return k.sidesBottom;
    case 2: return k.bottom;
    case 3: return k.sidesBottom - k.bottom;
    default: known = false; return 0;
  }
}

// Round or square masu: Kf by the faces, beta of a round masu.
Single RoundMasu(const OutletRecord& f, Single h, std::string* text, MasuKf (*kfOf)(double, double)) {
  // kfOf supplies the round or square regression; the rest is shared. Kf is for one masu and N
  // multiplies it.
  const Common m = Read(f);
  const double W = m.w, D = m.d, N = f.length;
  bool known = false;
  if (h <= f.height) {
    const double k = PickFaces(kfOf(W, h), f.faces, known);
    if (!known) return 0;
    const double q = m.ko * k * m.cw * m.cm * N / 3600;
    if (h == f.height && text) {
      *text = Tail(Factor(m.ko, "#0.0###") + kTimes + FormatInfilNumber(k, "#0.000") + kTimes +
                       Factor(m.cw, "0.0##") + kTimes + Factor(m.cm, "0.0##") + kTimes +
                       Factor(N, "###0.000") + "/3600@ =",
                   static_cast<float>(q));
    }
    return static_cast<Single>(q);
  }
  const double k = PickFaces(kfOf(W, D), f.faces, known);
  if (!known) return 0;
  const double hx = static_cast<float>(h - f.height);
  double beta = 1;
  if (f.extraHead == 1) {
    switch (f.faces) {
      // This is BoxBeta with L = W and one W cancelled, so a change to one belongs in the other.
      case 1: beta = CheckedDiv(2 * D * (D + 2 * hx) + W * (D + hx), (2 * D + W) * D); break;
      case 2: beta = CheckedDiv(D + hx, D); break;
      case 3: beta = CheckedDiv(D + 2 * hx, D); break;
      default: break;
    }
  }
  beta = Round3Beta(beta);
  return static_cast<Single>(m.ko * k * beta * m.cw * m.cm * N / 3600);
}

}  // namespace

Single CylindricalMasuCore(const OutletRecord& f, Single h, std::string* text) {
  return RoundMasu(f, h, text, CylinderKf);
}

Single RectangularMasuCore(const OutletRecord& f, Single h, std::string* text) {
  const float L = static_cast<float>(f.c1);
  const double Lr = std::floor(static_cast<double>(L) * 1000 + 0.5001) / 1000;
  const double Wr = std::floor(static_cast<double>(f.width) * 1000 + 0.5001) / 1000;
  // Sides equal to the millimetre count as square and take the square regression; comparing the
  // raw floats could miss such a pair. The face code is then checked in RoundMasu.
  if (Lr == Wr) return RoundMasu(f, h, text, SquareKf);
  const Common m = Read(f);
  const double W = m.w, D = m.d, N = f.length;
  if (f.faces < 1 || f.faces > 3) return 0;
  auto kf = [&](double x) { return (3.297 * L + 1.971 * W + 4.663) * x + (1.401 * W + 0.684) * L + 1.214 * W - 0.834; };
  // Shares by wetted area: with W = 1, L = 2 and x = 1 the bottom has 2 of 5, so 0.4, and the
  // sides 0.6.
  auto alpha = [&](double x) -> double {
    switch (f.faces) {
      case 1: return 1;
      case 2: return CheckedDiv(W * L, W * L + x * L + x * W);
      default: return CheckedDiv(x * L + x * W, W * L + x * L + x * W);
    }
  };
  if (h <= f.height) {
    const double k = kf(h);
    const double a = Round3Beta(alpha(h));
    const double q = m.ko * k * a * m.cw * m.cm * N / 3600;
    if (h == f.height && text) {
      *text = Tail(Factor(m.ko, "#0.0###") + kTimes + FormatInfilNumber(k, "#0.000") + kTimes +
                       FormatInfilNumber(a, "0.000") + kTimes + Factor(m.cw, "0.0##") + kTimes +
                       Factor(m.cm, "0.0##") + kTimes + Factor(N, "###0.000") + "/3600@ =",
                   static_cast<float>(q));
    }
    return static_cast<Single>(q);
  }
  const double hx = static_cast<float>(h - f.height);
  const double beta = Round3Beta(f.extraHead == 1 ? BoxBeta(f.faces, D, W, L, hx) : 1.0);
  return static_cast<Single>(m.ko * kf(D) * alpha(D) * beta * m.cw * m.cm * N / 3600);
}

namespace {

// Coefficients at one width: a, b, c for sides and bottom together, ab, bb, cb for the bottom
// alone, used as (a * chi^-b * x + c) * L.
struct LargeRow {
  double width, a, b, c, ab, bb, cb;
};
// Must stay in ascending width without gaps, since LargeKf looks for neighbouring rows. A further
// row also needs the loop bound 6 and the limits 5 and 50 there changed.
constexpr LargeRow kLarge[] = {
    {5, 8.83, 0.461, 7.03, 1.94, 0.328, 7.57},     {10, 7.88, 0.446, 14.0, 2.29, 0.397, 13.84},
    {20, 7.06, 0.452, 27.06, 2.37, 0.488, 26.36},  {30, 6.43, 0.444, 39.75, 2.17, 0.518, 38.79},
    {40, 5.97, 0.44, 52.25, 1.96, 0.554, 51.16},   {50, 5.62, 0.442, 64.68, 1.76, 0.609, 63.5},
};

MasuKf LargeKf(double W, double L, double x) {
  // Widths outside the table are not extrapolated; they give Kf 0 and so no flow.
  if (W < 5 || W > 50) return {0, 0};
  if (!(L > 0) || !(W > 0)) Stop("大型貯留浸透施設の幅または長さが0のため浸透量を計算できません");
  const double chi = L / W;
  auto at = [&](const LargeRow& r) -> MasuKf {
    return {(r.a * std::pow(chi, -r.b) * x + r.c) * L, (r.ab * std::pow(chi, -r.bb) * x + r.cb) * L};
  };
  for (int i = 0; i + 1 < 6; ++i) {
    const LargeRow& lo = kLarge[i];
    const LargeRow& hi = kLarge[i + 1];
    if (lo.width <= W && W <= hi.width) {
      const MasuKf a = at(lo), b = at(hi);
      // Linear between the two rows: W = 15 lies between 10 and 20 and takes half of each. At a
      // tabulated width the weight is 0 or 1, so it does not matter which pair matches first.
      const double w = (W - lo.width) / (hi.width - lo.width);
      return {a.sidesBottom + (b.sidesBottom - a.sidesBottom) * w, a.bottom + (b.bottom - a.bottom) * w};
    }
  }
  return {0, 0};
}

}  // namespace

Single LargeFacilityCore(const OutletRecord& f, Single h, std::string* text) {
  const Common m = Read(f);
  const double W = m.w, D = m.d;
  const float L = static_cast<float>(f.c1);
  bool known = false;
  if (h <= f.height) {
    const double k = PickFaces(LargeKf(W, L, h), f.faces, known);
    if (!known) return 0;
    // No length or count here, because LargeKf has already multiplied by L.
    const double q = m.ko * k * m.cw * m.cm / 3600;
    if (h == f.height && text) {
      *text = Tail(Factor(m.ko, "#0.0###") + kTimes + FormatInfilNumber(k, "#0.000") + kTimes +
                       Factor(m.cw, "0.0##") + kTimes + Factor(m.cm, "0.0##") + "/3600=",
                   static_cast<float>(q));
    }
    return static_cast<Single>(q);
  }
  const double k = PickFaces(LargeKf(W, L, D), f.faces, known);
  if (!known) return 0;
  const double hx = static_cast<float>(h - f.height);
  const double beta = Round3Beta(f.extraHead == 1 ? BoxBeta(f.faces, D, W, L, hx) : 1.0);
  return static_cast<Single>(m.ko * k * beta * m.cw * m.cm / 3600);
}

// Type codes without a case give 0 and leave text as it was; text may be null when no formula is
// wanted.
Single DesignInfiltrationByType(const OutletRecord& f, Single h, std::string* text) {
  switch (f.type) {
    case 5: return TrenchCore(f, h, text);
    case 9: return InfiltrationPondCore(f, h, text);
    case 10: return CylindricalMasuCore(f, h, text);
    case 11: return RectangularMasuCore(f, h, text);
    case 12: return LargeFacilityCore(f, h, text);
    default: return 0;
  }
}

namespace {
template <typename F>
Single ByArrays(Integer facility, Integer caseNo, Single h, F core) {
  const OutletRecord f = LoadOutletRecord(facility, caseNo);
  std::string text;
  const Single q = core(f, h, &text);
  // An empty text means h was not the facility height or the face code was unknown; the stored
  // formula is then kept. The slot has no case index, so a later case of the same facility
  // replaces the text.
  if (!text.empty()) PondInfiltrationFormulaText(CurrentStage, CurrentColumn, facility) = text;
  return q;
}
}  // namespace

Single ComputeInfiltrationPondDesignInfiltration(Integer j, Integer k, Single h) {
  return ByArrays(j, k, h, InfiltrationPondCore);
}
Single ComputeTrenchDesignInfiltration(Integer j, Integer k, Single h) { return ByArrays(j, k, h, TrenchCore); }
Single ComputeCylindricalMasuDesignInfiltration(Integer j, Integer k, Single h) {
  return ByArrays(j, k, h, CylindricalMasuCore);
}
Single ComputeRectangularMasuDesignInfiltration(Integer j, Integer k, Single h) {
  return ByArrays(j, k, h, RectangularMasuCore);
}
Single ComputeLargeFacilityDesignInfiltration(Integer j, Integer k, Single h) {
  return ByArrays(j, k, h, LargeFacilityCore);
}

}  // namespace engine
