/*
 * Computes the discharge through one outlet of a pond from the water level, the outlet's sill and
 * a regime number that selects the formula. The loaders copy an outlet and its pond from the model
 * arrays into two records, OutletFormula evaluates them, and EvaluateOutletCore stores the value
 * in OutletDischargeResult. Stage, column, outlet index, regime, level and relative sill are taken
 * from shared state, so they must be set before an Evaluate call. Where a formula does not apply,
 * the previous result is mostly handed back unchanged. Circular openings with a free surface are
 * integrated in strips and remembered by their inputs.
 */
#include "engine/outlet_discharge.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr double kSqrt2g = 4.427188724235731;  // sqrt(19.6)
// 1.5708 is slightly more than half of pi, so the cosine is about -3.7e-6 and not 0; both
// constants are needed to reproduce the chord of the unexpanded sine.
const double kSin15708 = std::sin(1.5708);
const double kCos15708 = std::cos(1.5708);

// sqrt(19.6 x depth) of strip i, computed once.
const double* StripHeads(long n) {
  // Grows on demand and is kept between calls; element 0 is a filler so that strip i sits at index
  // i. Growing may move the storage, so the returned pointer holds only until the next call.
  static std::vector<double> heads(1, 0.0);
  while (static_cast<long>(heads.size()) <= n) {
    const float depth = static_cast<float>(heads.size()) * 0.01f;
    heads.push_back(std::sqrt(19.6 * depth));
  }
  return heads.data();
}

// Sums horizontal strips of 0.01 from the surface down. With diameter 0.3 and y0 0.12 there are 12
// strips; strip 2 lies 0.10 above the invert, so t = 1 - 0.2 / 0.3 = 0.333 and the chord is about
// 0.283.
float CircleStrips(float diameter, float c2, double y0) {
  const float strip = 0.01f;
  const double ratio = y0 / static_cast<double>(strip);
  const long n = static_cast<long>(std::nearbyint(ratio));
  const double* heads = StripHeads(n);
  float q = 0.0f;
  for (long i = 1; i <= n; ++i) {
    const float depth = static_cast<float>(i) * strip;
    const float y = static_cast<float>(y0 - static_cast<double>(depth));
    const float r = diameter;
    float t;
    if (r / 2 <= y && y <= r) {
      t = 2 * y / r - 1;
    } else if (0 <= y && y < r / 2) {
      t = 1 - 2 * y / r;
    } else {
      // A strip above the crown or below the invert has no chord. Rounding the count can produce
      // the latter: y0 0.126 gives 13 strips, the last at -0.004.
      continue;
    }
    float chord = 0.0f;
    if (t < 1) {
      // R x sin(1.5708 - atan(t / sqrt(1 - t^2))) with atan(t / sqrt(1 - t^2)) = asin(t) and the sine
      // of the difference expanded: the same single-precision chord at a fraction of the cost.
      const double root = std::sqrt(1.0 - static_cast<double>(t) * t);
      chord = static_cast<float>(r * (kSin15708 * root - kCos15708 * t));
    }
    const double qs = static_cast<double>(c2) * chord * strip * heads[i];
    // The sum is narrowed to single precision after every strip, so changing the order or the type
    // of the sum changes the last digits.
    q = static_cast<float>(q + qs);
  }
  return q;
}

// Strip integration of a circular opening running with a free surface. The level search asks for
// the same heads again and again, so results are kept in a small table keyed by the exact inputs.
float CircleFreeSurface(float diameter, float c2, double y0) {
  if (!(diameter > 0)) return 0.0f;  // no opening, no discharge
  struct Entry {
    double y0;
    float diameter, c2, q;
    bool valid;
  };
  static Entry memo[4096];
  std::uint64_t bits;
  std::memcpy(&bits, &y0, sizeof bits);
  std::uint32_t db, cb;
  std::memcpy(&db, &diameter, sizeof db);
  std::memcpy(&cb, &c2, sizeof cb);
  // The top 12 bits of the product select one of the 4096 slots. Different inputs can share a
  // slot, so the full key is compared below and a newer result simply replaces the older one.
  const std::uint64_t h = (bits ^ (bits >> 29) ^ (static_cast<std::uint64_t>(db) * 0x9E3779B97F4A7C15ull) ^ cb) *
                          0xBF58476D1CE4E5B9ull;
  Entry& e = memo[(h >> 52) & 4095];
  if (e.valid && e.y0 == y0 && e.diameter == diameter && e.c2 == c2 && std::signbit(e.y0) == std::signbit(y0))
    return e.q;
  const float q = CircleStrips(diameter, c2, y0);
  e = Entry{y0, diameter, c2, q, true};
  return q;
}

// kept out of line: the formulas' hot paths need no registers saved for it
[[gnu::noinline]] Single PowScaledPow15(double scale, double x) { return static_cast<Single>(scale * CheckedPow15(x)); }

// static_cast<Single>(scale * CheckedPow15(x)) without pow where that gives the same bits: x sqrt(x)
// lies within 2^-51 of pow's result relative to it, and where every double of a far wider margin
// around it rounds, scaled, to one float, that float is the one pow's result gives.
inline Single ScaledPow15(double scale, double x) {
  // Keeps x sqrt(x) far from overflow and underflow; zero, negative and NaN values fail the test
  // and go to CheckedPow15.
  if (x > 1e-150 && x < 1e150) {
    const double r = x * std::sqrt(x);
    const Single lo = static_cast<Single>(scale * (r * (1 - 0x1p-47)));
    const Single hi = static_cast<Single>(scale * (r * (1 + 0x1p-47)));
    if (lo == hi) return lo;
  }
  return PowScaledPow15(scale, x);
}

}  // namespace

// Piecewise linear in the depth over the opening height, the pieces meeting at their limits, then
// rounded to three decimals. A ratio of 2.31 gives 0.65 + 0.06 x 0.31 = 0.6686, stored as 0.669.
Single MieCoefficient(double level, double sill, Single height, Double c1) {
  if (height == 0) Stop("三重県の流量公式で呑口高さが0の施設があるため計算できません");
  const double x = static_cast<float>((level - sill) / height);
  double c;
  if (x < 1.4) c = 0.6;
  else if (x < 1.5) c = 0.6 + 0.1 * (x - 1.4);
  else if (x < 2.0) c = 0.61 + 0.08 * (x - 1.5);
  else if (x < 2.5) c = 0.65 + 0.06 * (x - 2.0);
  else if (x < 3.0) c = 0.68 + 0.06 * (x - 2.5);
  else if (x < 3.5) c = 0.71 + 0.04 * (x - 3.0);
  else if (x < 4.5) c = 0.73 + 0.02 * (x - 3.5);
  else if (x < 5.0) c = 0.75 + 0.04 * (x - 4.5);
  else if (x < 6.0) c = 0.77 + 0.01 * (x - 5.0);
  else if (x < 6.5) c = 0.78 + 0.02 * (x - 6.0);
  else if (x < 7.5) c = 0.79 + 0.006 * (x - 6.5);
  else if (x < 8.0) c = 0.796 + 0.008 * (x - 7.5);
  else c = 0.8;
  // A c1 of 9.9 or more acts as a mark, not as a coefficient: it replaces the value from the ratio
  // by 0.85.
  if (c1 >= 9.9) c = 0.85;
  return static_cast<Single>(std::floor(c * 1000 + 0.5001) / 1000);
}

namespace {

// The formulas of a Mie-marked facility.
[[gnu::noinline]] Single MieFormula(const OutletRecord& f, int regime, double h, double s, Single keep) {
  const double y0 = h - s;
  const double B = f.width, D = f.height, C2 = f.c2;
  const double c1m = MieCoefficient(h, s, f.height, f.c1);
  switch (regime) {
    case 1:
      return ScaledPow15(0.6 * std::sqrt(9.8) * B, y0);
    case 2:
      if (y0 - D / 2 > 0) return static_cast<Single>(c1m * B * D * std::sqrt(19.6 * (y0 - D / 2)));
      // With the level at or below the middle of the opening there is no head for the root, so the
      // caller's earlier value is returned.
      return keep;
    case 4:
      return ScaledPow15(C2 * 1e7, y0);
    default:
      return keep;
  }
}

}  // namespace

Single OutletFormula(const OutletRecord& f, const OutletPondRecord& p, int regime, double h, double s, bool circle,
                     Single keep) {
  if (MieMarked(f)) return MieFormula(f, regime, h, s, keep);
  const double y0 = h - s;
  const double B = f.width, D = f.height, C2 = f.c2;
  switch (regime) {
    case 1:
      if (circle) return CircleFreeSurface(f.width, f.c2, y0);
      // h is measured from the lowest sill, so that sill is added back before comparing with the
      // overflow level. With lowest sill 10, h 2.5 and overflow level 12, the head is 0.5 over the
      // overflow length, and the outlet's own width and sill drop out.
      if (StorageTableOption == 1 && h + p.lowestSill > p.overflowLevel)
        return ScaledPow15(C2 * p.overflowLength, h + p.lowestSill - p.overflowLevel);
      return ScaledPow15(C2 * B, y0);
    case 2:
      if (!(y0 - D / 2 > 0)) return keep;
      if (circle) {
        if (y0 - B / 2 > 0) return static_cast<Single>(f.c1 * (3.14159 * B * B / 4) * std::sqrt(19.6 * (y0 - B / 2)));
        // Unlike the other guards this one gives 0, not the earlier value, when the level does not
        // clear the circle's centre.
        return 0;
      }
      return static_cast<Single>(f.c1 * B * D * std::sqrt(19.6 * (y0 - D / 2)));
    case 3:
      return ScaledPow15(C2 * B, y0);
    case 4:
      return ScaledPow15(C2 * 1e7, y0);
    case 5: {
      // Water surface width at depth y0. B 2, slope 0.5 and y0 1 give b1 = 3 and a width term of
      // 12; with slope 0 the formula reduces to the rectangular weir, 2/3 C2 sqrt(2g) B y0^1.5.
      const double b1 = B + 2.0 * f.slope * y0;
      return ScaledPow15(2.0 / 15.0 * C2 * kSqrt2g * (3 * B + 2 * b1), y0);
    }
    case 6:
      // The side slope of the trapezoid is the facility's slope field.
      if (y0 - D / 2 > 0) return static_cast<Single>(C2 * (B + f.slope * D) * D * std::sqrt(19.6 * (y0 - D / 2)));
      return keep;
    default:
      return keep;
  }
}

void EvaluateOutletCore(const OutletRecord& f, const OutletPondRecord& p, Integer type) {
  const bool circle = !MieMarked(f) && type == 2 && CurrentCircularOrifice() == 2;
  OutletDischargeResult =
      OutletFormula(f, p, OutletRegime, OutletRegimeLevel, OutletSillRel, circle, OutletDischargeResult);
}

OutletRecord LoadOutletRecord(int j, int k) {
  const int s = CurrentStage, c = CurrentColumn;
  OutletRecord f;
  f.type = PondCalcOutletType(s, c, j, k);
  f.width = PondCalcOutletWidth(s, c, j, k);
  f.height = PondCalcOutletHeight(s, c, j, k);
  f.c2 = PondCalcOutletC2(s, c, j, k);
  f.c1 = PondCalcFacilityCoef(s, c, j, k);
  f.slope = PondCalcOutletSlope(s, c, j, k);
  f.length = PondCalcOutletLength(s, c, j, k);
  f.groundwater = PondCalcOutletGroundwaterCoef(s, c, j, k);
  f.clogging = PondCalcOutletCloggingCoef(s, c, j, k);
  f.faces = PondCalcOutletInfilFaces(s, c, j, k);
  f.extraHead = PondCalcOutletExtraHead(s, c, j, k);
  f.pipeLength = PondCalcOutletPipeLength(s, c, j, k);
  f.roughness = PondCalcOutletRoughness(s, c, j, k);
  f.inflowLoss = PondCalcOutletInflowLoss(s, c, j, k);
  f.sill = PondSectionSillHeight(s, c, j, k);
  return f;
}

OutletPondRecord LoadOutletPondRecord(int k) {
  const int s = CurrentStage, c = CurrentColumn;
  OutletPondRecord p;
  // Row 1 is taken as the lowest sill, which relies on the case's outlets being ordered by sill.
  p.lowestSill = PondSectionSillHeight(s, c, 1, k);
  p.overflowLevel = PondRouteTopLevel(s, c);
  p.overflowLength = PondEquivalentPerimeter(s, c);
  return p;
}

void EvaluateOutletDischargeAtLevel(Integer type) {
  const OutletRecord f = LoadOutletRecord(LoopIndex, CurrentCase);
  EvaluateOutletCore(f, LoadOutletPondRecord(CurrentCase), type);
}

Single ComputeMieOrificeCoefficient(Double level, Double sill, Integer facility) {
  const int s = CurrentStage, c = CurrentColumn;
  return MieCoefficient(level, sill, PondCalcOutletHeight(s, c, facility, CurrentCase),
                        PondCalcFacilityCoef(s, c, facility, CurrentCase));
}

OutletRecord LoadTwoTankOutletRecord(int j) {
  const int s = CurrentStage, c = CurrentColumn;
  OutletRecord f;
  f.type = PondCalcTwoTankFacilityKind(s, c, j, 1);
  f.width = PondTwoTankWidth(s, c, j, 1);
  f.height = PondTwoTankHeight(s, c, j, 1);
  f.c2 = PondCalcTwoTankC2(s, c, j, 1);
  f.c1 = PondCalcTwoTankC1(s, c, j, 1);
  // The slope used by regimes 5 and 6 comes from the Height2 array here; record fields not
  // assigned in this loader keep their defaults.
  f.slope = PondCalcTwoTankHeight2(s, c, j, 1);
  f.length = PondTwoTankLength(s, c, j, 1);
  f.sill = PondCalcTwoTankSillHeight(s, c, j, 1);
  return f;
}

OutletPondRecord LoadTwoTankPondRecord() {
  const int s = CurrentStage, c = CurrentColumn;
  OutletPondRecord p;
  p.lowestSill = PondCalcTwoTankSillHeight(s, c, 1, 1);
  const int n = PondTwoTankFacilityCount(s, c, 1);
  // The overflow level is the sill of the row after the last facility: with 3 facilities, row 4. A
  // row outside 1 to 11 is not read and gives 0.
  p.overflowLevel = (n + 1 >= 1 && n + 1 <= 11) ? PondCalcTwoTankSillHeight(s, c, n + 1, 1) : 0.0;
  p.overflowLength = PondEquivalentPerimeter(s, c) == 0 ? 100.0 : PondEquivalentPerimeter(s, c);
  return p;
}

void EvaluateTwoTankOutletDischarge(Integer type) {
  const OutletRecord f = LoadTwoTankOutletRecord(LoopIndex);
  EvaluateOutletCore(f, LoadTwoTankPondRecord(), type);
}

}  // namespace engine
