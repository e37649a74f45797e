// Geometry of river sections: the point method on the section outline (single, compound and
// coordinate sections, cut at the side-weir crest), the half-outline method by dimensions, and the
// sections given as level tables.
#include "engine/channel_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/nonuniform_flow_file.h"

namespace engine {

namespace {

double R3(double v) { return std::floor(1000.0 * v + 0.5001) / 1000.0; }
double R4(double v) { return std::floor(10000.0 * v + 0.5001) / 10000.0; }

// Not cleared when declared: the point method's scratch outline is written before it is read.
struct Pt {
  float x, y;
};

// The section in the evaluation frame: the pond's bank is the frame's left bank.
struct Frame {
  float B = 0, HL = 0, HR = 0, DL = 0, DR = 0, BL = 0, BR = 0, HUL = 0, HUR = 0, UL = 0, UR = 0;
};

Frame LoadFrame(Integer mode, Long k) {
  using namespace model;
  Frame f;
  if (mode == 3) {
    f.B = NonUniformWidthB(k);
    f.HL = NonUniformHeightHL(k);
    f.HR = NonUniformHeightHR(k);
    f.DL = NonUniformSlopeDL(k);
    f.DR = NonUniformSlopeDR(k);
    f.BL = NonUniformWidthBL(k);
    f.BR = NonUniformWidthBR(k);
    f.HUL = NonUniformTopHUL(k);
    f.HUR = NonUniformTopHUR(k);
    f.UL = NonUniformSlopeUL(k);
    f.UR = NonUniformSlopeUR(k);
    return f;
  }
  const int s = CurrentStage, c = CurrentColumn;
  const bool mirror = LateralPondSide == 1;
  auto pick = [&](const VbArray<Single, 4>& left, const VbArray<Single, 4>& right, bool leftSide) {
    return (leftSide != mirror) ? left(s, c, 1, k) : right(s, c, 1, k);
  };
  f.B = PondCalcSectionBedWidth(s, c, 1, k);
  f.HL = pick(PondCalcSectionLeftHeight, PondCalcSectionRightHeight, true);
  f.HR = pick(PondCalcSectionLeftHeight, PondCalcSectionRightHeight, false);
  f.DL = pick(PondCalcSectionLeftSlope, PondCalcSectionRightSlope, true);
  f.DR = pick(PondCalcSectionLeftSlope, PondCalcSectionRightSlope, false);
  f.BL = pick(PondCalcSectionLeftBermWidth, PondCalcSectionRightBermWidth, true);
  f.BR = pick(PondCalcSectionLeftBermWidth, PondCalcSectionRightBermWidth, false);
  f.HUL = pick(PondCalcSectionUpperLeftHeight, PondCalcSectionUpperRightHeight, true);
  f.HUR = pick(PondCalcSectionUpperLeftHeight, PondCalcSectionUpperRightHeight, false);
  f.UL = pick(PondCalcSectionUpperLeftSlope, PondCalcSectionUpperRightSlope, true);
  f.UR = pick(PondCalcSectionUpperLeftSlope, PondCalcSectionUpperRightSlope, false);
  return f;
}

double Segment(const Pt& a, const Pt& b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Area of the closed polygon of points first..last (1-based, cyclic).
template <typename P>
double PolygonArea(const P* p, int first, int last) {
  double sum = 0;
  for (int j = first; j <= last; ++j) {
    const int next = j == last ? first : j + 1;
    const int prev = j == first ? last : j - 1;
    sum += static_cast<double>(p[j].x) * (static_cast<double>(p[next].y) - p[prev].y);
  }
  return std::fabs(sum) / 2;
}

// The fixed part of a single (type 1) or compound (type 2) section for the point method: its
// outline points and the crest points, each half sorted along the outline once; only the two
// water points move with the depth.
struct Outline {
  int type = 0;
  bool crest = false, vertical = false;
  Frame f;
  double bed = 0, Lc = 0, r3Lc = 0;
  Pt p1{}, p2{}, p3{}, p4{}, p5{}, p6{}, p7{}, p8{};  // the outline's corners (p5 ... p8 of type 2 only)
  double r3p1 = 0, r3p3 = 0, r3p4 = 0, r3p6 = 0, r3p8 = 0;
  // The fixed points of each half in outline order, with their levels rounded as the scans use them.
  std::array<Pt, 6> left{}, right{};
  std::array<double, 6> leftR3{}, leftR4{}, rightR3{}, rightR4{};
  int nl = 0, nr = 0;
  bool ordered = false;  // every fixed level is a number, so the halves are in level order
  int crestFixed = -1;   // the last fixed pond-side point at the crest
};

// Down the pond-side bank, across the bed, up the far bank.
constexpr auto LeftOrder = [](const Pt& a, const Pt& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; };
constexpr auto RightOrder = [](const Pt& a, const Pt& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };

// Type 2: the point on the pond-side (left) or far (right) bank at depth z, level Lz.
Pt CompoundBankPoint(const Outline& o, bool leftBank, double z, double Lz) {
  const Frame& f = o.f;
  if (leftBank) {
    if (R3(o.p3.y) >= R3(Lz)) return Pt{static_cast<float>(o.p4.x - z * f.DL), static_cast<float>(o.bed + z)};
    return Pt{static_cast<float>(o.p2.x - (z - f.HL) * f.UL), static_cast<float>(o.bed + z)};
  }
  if (R3(o.p6.y) >= R3(Lz)) return Pt{static_cast<float>(o.p5.x + z * f.DR), static_cast<float>(o.bed + z)};
  return Pt{static_cast<float>(o.p7.x + (z - f.HR) * f.UR), static_cast<float>(o.bed + z)};
}

Outline BuildOutline(Integer mode, int type, const Frame& f, double bed, double Lc) {
  Outline o;
  o.type = type;
  o.crest = mode == 1;
  o.vertical = model::SectionExtensionMode == 1;
  o.f = f;
  o.bed = bed;
  o.Lc = Lc;
  o.r3Lc = R3(Lc);
  const double cz = Lc - bed;
  auto addLeft = [&](const Pt& q) { o.left[o.nl++] = q; };
  auto addRight = [&](const Pt& q) { o.right[o.nr++] = q; };
  if (type == 1) {
    o.p1 = Pt{0, static_cast<float>(bed + f.HL)};
    o.p2 = Pt{f.HL * f.DL, static_cast<float>(bed)};
    o.p3 = Pt{o.p2.x + f.B, static_cast<float>(bed)};
    o.p4 = Pt{o.p3.x + f.HR * f.DR, static_cast<float>(bed + f.HR)};
    addLeft(o.p1);
    addLeft(o.p2);
    addRight(o.p3);
    addRight(o.p4);
    if (o.crest) {
      addLeft(Pt{static_cast<float>(o.p2.x - cz * f.DL), static_cast<float>(bed + cz)});
      addRight(Pt{static_cast<float>(o.p3.x + cz * f.DR), static_cast<float>(bed + cz)});
    }
  } else {
    o.p1 = Pt{0, static_cast<float>(bed + f.HL + f.HUL)};
    o.p2 = Pt{f.HUL * f.UL, static_cast<float>(bed + f.HL)};
    o.p3 = Pt{o.p2.x + f.BL, static_cast<float>(bed + f.HL)};
    o.p4 = Pt{o.p3.x + f.HL * f.DL, static_cast<float>(bed)};
    o.p5 = Pt{o.p4.x + f.B, static_cast<float>(bed)};
    o.p6 = Pt{o.p5.x + f.HR * f.DR, static_cast<float>(bed + f.HR)};
    o.p7 = Pt{o.p6.x + f.BR, static_cast<float>(bed + f.HR)};
    o.p8 = Pt{o.p7.x + f.HUR * f.UR, static_cast<float>(bed + f.HR + f.HUR)};
    for (const Pt& q : {o.p1, o.p2, o.p3, o.p4}) addLeft(q);
    for (const Pt& q : {o.p5, o.p6, o.p7, o.p8}) addRight(q);
    if (o.crest) {
      addLeft(CompoundBankPoint(o, true, cz, Lc));
      addRight(CompoundBankPoint(o, false, cz, Lc));
    }
  }
  o.r3p1 = R3(o.p1.y);
  o.r3p3 = R3(o.p3.y);
  o.r3p4 = R3(o.p4.y);
  o.r3p6 = R3(o.p6.y);
  o.r3p8 = R3(o.p8.y);
  std::stable_sort(o.left.begin(), o.left.begin() + o.nl, LeftOrder);
  std::stable_sort(o.right.begin(), o.right.begin() + o.nr, RightOrder);
  for (int i = 0; i < o.nl; ++i) o.leftR3[i] = R3(o.left[i].y), o.leftR4[i] = R4(o.left[i].y);
  for (int i = 0; i < o.nr; ++i) o.rightR3[i] = R3(o.right[i].y), o.rightR4[i] = R4(o.right[i].y);
  o.ordered = true;
  for (int i = 0; i < o.nl; ++i) o.ordered = o.ordered && !std::isnan(o.left[i].y);
  for (int i = 0; i < o.nr; ++i) o.ordered = o.ordered && !std::isnan(o.right[i].y);
  if (o.crest)
    for (int i = 0; i < o.nl; ++i)
      if (o.leftR3[i] == o.r3Lc) o.crestFixed = i;
  return o;
}

// The results from the outline points in order: the wet polygon from the left water point iwl to
// the right one iwr, the wetted perimeter from point s (the water point, or the crest cl when the
// water stands above it) to iwr. The points before the crest stand on it.
template <typename Iwl, typename Iwr, typename Cl, typename S>
void OutlineResults(std::array<Pt, 13>& p, Iwl iwl, Iwr iwr, Cl cl, S s, Single& area, Double& radius,
                    Single& perimeter, Single& topWidth) {
  if (cl > 0)
    for (int j = 1; j < cl; ++j) p[j].x = p[cl].x;
  area = (iwl > 0 && iwr > 0) ? static_cast<Single>(PolygonArea(p.data(), iwl, iwr)) : 0.0f;
  double P = 0;
  if (s > 0)
    for (int m = std::max<int>(s + 1, 2); m <= iwr; ++m) P += Segment(p[m - 1], p[m]);
  perimeter = static_cast<Single>(P);
  if (s > 0 && iwr > 0) topWidth = static_cast<Single>(Segment(p[s], p[iwr]));
  if (perimeter > 0) radius = static_cast<double>(area) / perimeter;
}

// Point method at level L, depth d: the outline points in order along the outline, the last point
// of each half at the water level and the last pond-side point at the crest, then the results.
void EvaluateOutline(const Outline& o, double L, double d, Single& area, Double& radius, Single& perimeter,
                     Single& topWidth) {
  const Frame& f = o.f;
  const double r3L = R3(L), r4L = R4(L);
  Pt wl, wr;
  if (o.type == 1) {
    wl = Pt{static_cast<float>(o.p2.x - d * f.DL), static_cast<float>(o.bed + d)};
    wr = Pt{static_cast<float>(o.p3.x + d * f.DR), static_cast<float>(o.bed + d)};
    if (o.vertical && o.r3p1 < r3L) wl.x = o.p1.x;
    if (o.vertical && o.r3p4 < r3L) wr.x = o.p4.x;
  } else {
    wl = CompoundBankPoint(o, true, d, L);
    wr = CompoundBankPoint(o, false, d, L);
    if (o.vertical && o.r3p3 < r3L && o.r3p6 < r3L) {
      if (o.r3p1 < r3L) wl.x = o.p1.x;
      if (o.r3p8 < r3L) wr.x = o.p8.x;
    }
  }
  // Both water points stand at the same level, as a rule the level itself.
  const double wy = wl.y;
  const double w3 = wy == L ? r3L : R3(wy), w4 = wy == L ? r4L : R4(wy);
  // The water point of a half goes after the fixed points that do not come after it, where a stable
  // sort of the half would put it.
  auto insertion = [](const std::array<Pt, 6>& fixed, int n, const Pt& water, auto order) {
    int at = 0;
    for (int i = 0; i < n; ++i) at += !order(water, fixed[i]);
    return at;
  };
  const int atL = insertion(o.left, o.nl, wl, LeftOrder), atR = insertion(o.right, o.nr, wr, RightOrder);
  std::array<Pt, 13> p;
  for (int i = 0; i < o.nl; ++i) p[1 + i + (i >= atL)] = o.left[i];
  p[1 + atL] = wl;
  const int base = o.nl + 1;
  for (int i = 0; i < o.nr; ++i) p[base + 1 + i + (i >= atR)] = o.right[i];
  p[base + 1 + atR] = wr;
  auto offLevel = [&](const std::array<double, 6>& fixedR3, const std::array<double, 6>& fixedR4, int i) {
    return fixedR4[i] != r4L && fixedR3[i] != r3L;
  };
  int iwl = 0, iwr = 0, cl = 0;
  // The last point of a half at the level is wanted. With the water points at the level itself the
  // fixed points after them stand ever farther from it, below it on the pond side and above it on
  // the far side: when the first of them is off the level, the water point is the last one on it.
  if (o.ordered && wy == L && (atL == o.nl || offLevel(o.leftR3, o.leftR4, atL)) &&
      (atR == o.nr || offLevel(o.rightR3, o.rightR4, atR))) {
    iwl = 1 + atL;
    iwr = base + 1 + atR;
    if (o.crest) {
      if (o.crestFixed >= 0) cl = 1 + o.crestFixed + (o.crestFixed >= atL);
      if (r3L == o.r3Lc) cl = std::max(cl, iwl);
    }
  } else {
    auto scan = [&](const std::array<double, 6>& fixedR3, const std::array<double, 6>& fixedR4, int n, int at,
                    int first, int& atLevel, int* atCrest) {
      for (int i = 0; i < n; ++i) {
        const int j = first + i + (i >= at);
        if (fixedR4[i] == r4L || fixedR3[i] == r3L) atLevel = std::max(atLevel, j);
        if (atCrest && fixedR3[i] == o.r3Lc) *atCrest = std::max(*atCrest, j);
      }
      const int j = first + at;
      if (w4 == r4L || w3 == r3L) atLevel = std::max(atLevel, j);
      if (atCrest && w3 == o.r3Lc) *atCrest = std::max(*atCrest, j);
    };
    scan(o.leftR3, o.leftR4, o.nl, atL, 1, iwl, o.crest ? &cl : nullptr);
    scan(o.rightR3, o.rightR4, o.nr, atR, base + 1, iwr, nullptr);
  }
  const int s = (cl > 0 && static_cast<float>(o.Lc) <= L) ? cl : iwl;
  // The bands of a trapezoid cut at its weir crest (water above the crest, above the banks, below
  // the crest) are most of the trials: their steps run with their bounds known.
  using std::integral_constant;
  if (iwl == 2 && iwr == 7 && cl == 3 && s == 3)
    return OutlineResults(p, integral_constant<int, 2>(), integral_constant<int, 7>(), integral_constant<int, 3>(),
                          integral_constant<int, 3>(), area, radius, perimeter, topWidth);
  if (iwl == 1 && iwr == 8 && cl == 3 && s == 3)
    return OutlineResults(p, integral_constant<int, 1>(), integral_constant<int, 8>(), integral_constant<int, 3>(),
                          integral_constant<int, 3>(), area, radius, perimeter, topWidth);
  if (iwl == 3 && iwr == 6 && cl == 2 && s == 3)
    return OutlineResults(p, integral_constant<int, 3>(), integral_constant<int, 6>(), integral_constant<int, 2>(),
                          integral_constant<int, 3>(), area, radius, perimeter, topWidth);
  OutlineResults(p, iwl, iwr, cl, s, area, radius, perimeter, topWidth);
}

// Coordinate sections: crossings of a level with the outline.
struct Crossings {
  double xl = 0, xr = 0;
  int m = 0, r = 0;  // brackets; 0 when absent
};

Crossings FindLevelCrossings(const Pt* p, int n, double L) {
  Crossings k;
  if (n < 2) return k;
  float lowest = p[1].y;
  for (int i = 1; i <= n; ++i) lowest = std::min(lowest, p[i].y);
  int lo = 1;
  while (lo < n && R3(p[lo].y) != R3(lowest)) ++lo;
  for (int i = 1; i < lo; ++i)
    if (R3(p[i].y) >= R3(L)) k.m = i;
  const bool vertical = model::SectionExtensionMode == 1;
  if (k.m > 0) {
    const Pt& a = p[k.m];
    const Pt& b = p[k.m + 1];
    k.xl = a.y != b.y ? a.x + (a.y - L) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(a.y) - b.y) : a.x;
  } else if (R3(p[1].y) < R3(L)) {
    if (vertical) k.xl = p[1].x;
    else if (p[1].y != p[2].y)
      k.xl = p[1].x - (static_cast<double>(p[2].x) - p[1].x) * (L - p[1].y) / (static_cast<double>(p[1].y) - p[2].y);
  }
  for (int i = (k.m > 0 ? k.m + 1 : 1); i <= n; ++i) {
    if (R3(p[i].y) >= R3(L)) {
      k.r = i;
      break;
    }
  }
  if (k.r > 1) {
    const Pt& a = p[k.r];
    const Pt& b = p[k.r - 1];
    k.xr = a.y != b.y ? a.x - (a.y - L) * (static_cast<double>(a.x) - b.x) / (static_cast<double>(a.y) - b.y) : a.x;
  } else if (k.r == 1) {
    k.xr = p[1].x;
  } else if (R3(p[n].y) < R3(L)) {
    if (vertical) k.xr = p[n].x;
    else if (p[n].y != p[n - 1].y)
      k.xr = p[n].x + (static_cast<double>(p[n].x) - p[n - 1].x) * (L - p[n].y) / (static_cast<double>(p[n].y) - p[n - 1].y);
  }
  return k;
}

void CoordinateMethod(Long k, double d, Single& area, Double& radius, Single& perimeter) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long n = LateralCount(PondChannelPointCount(s, c, 1, k));
  if (n < 2 || n > PondChannelPointX.UBound(5)) Stop("座標で入力された断面の点数が計算できる範囲にありません");
  std::array<Pt, 51> p{};
  float lowest = PondChannelPointY(s, c, 1, k, 1);
  for (long i = 1; i <= n; ++i) lowest = std::min(lowest, PondChannelPointY(s, c, 1, k, i));
  const double bed = PondCalcSectionBedLevel(s, c, 1, k);
  const double shift = bed - lowest;
  for (long i = 1; i <= n; ++i) {
    p[i].x = PondChannelPointX(s, c, 1, k, i);
    p[i].y = static_cast<float>(PondChannelPointY(s, c, 1, k, i) + shift);
  }
  const double Lw = bed + d;
  const double Lc = PondCalcSectionWeirSill(s, c, 1, k);
  const Crossings w = FindLevelCrossings(p.data(), static_cast<int>(n), Lw);
  std::array<Pt, 55> o{};
  std::array<int, 55> from{};  // entered point of each wet-outline point, 0 for a crossing
  int no = 0;
  o[++no] = Pt{static_cast<float>(w.xl), static_cast<float>(Lw)};
  const int first = w.m > 0 ? w.m + 1 : 1, last = w.r > 0 ? w.r - 1 : static_cast<int>(n);
  for (int i = first; i <= last; ++i) {
    o[++no] = p[i];
    from[no] = i;
  }
  o[++no] = Pt{static_cast<float>(w.xr), static_cast<float>(Lw)};
  int startP = 1, endP = no;
  if (!(Lc > Lw)) {
    const Crossings cw = FindLevelCrossings(p.data(), static_cast<int>(n), Lc);
    if (LateralPondSide == 1) {
      int at = no;  // before the right water point
      if (cw.r > 0 && cw.r < w.r)
        for (int j = 2; j < no; ++j)
          if (from[j] == cw.r) {
            at = j;
            break;
          }
      for (int j = no; j >= at; --j) {
        o[j + 1] = o[j];
        from[j + 1] = from[j];
      }
      o[at] = Pt{static_cast<float>(cw.xr), static_cast<float>(Lc)};
      from[at] = 0;
      ++no;
      for (int j = at + 1; j <= no; ++j) o[j].x = o[at].x;
      endP = at;
    } else {
      int at = 2;  // after the left water point
      if (cw.m > 0 && cw.m > w.m)
        for (int j = 2; j < no; ++j)
          if (from[j] == cw.m) {
            at = j + 1;
            break;
          }
      for (int j = no; j >= at; --j) {
        o[j + 1] = o[j];
        from[j + 1] = from[j];
      }
      o[at] = Pt{static_cast<float>(cw.xl), static_cast<float>(Lc)};
      from[at] = 0;
      ++no;
      for (int j = 1; j < at; ++j) o[j].x = o[at].x;
      startP = at;
    }
  }
  area = static_cast<Single>(PolygonArea(o.data(), 1, no));
  double P = 0;
  for (int j = startP + 1; j <= endP; ++j) P += Segment(o[j - 1], o[j]);
  perimeter = static_cast<Single>(P);
  if (perimeter > 0) radius = static_cast<double>(area) / perimeter;
}

struct Half {
  std::array<double, 11> x{}, y{};
  int n = 0;
};

double HalfOutlineArea(double h, const Half& L, const Half& R, double& topWidth) {
  if (h <= 0) {
    topWidth = 0;
    return 0;
  }
  std::array<double, 22> X{}, Y{};
  int n = 0;
  double w1x = 0, w1y = 0, w2x = 0, w2y = 0;
  for (int i = 1; i <= L.n; ++i) {
    if (L.y[i] < h) {
      ++n, X[n] = L.x[i], Y[n] = L.y[i];
      continue;
    }
    double x = L.x[i];
    if (L.y[i] > h && i > 1 && L.y[i - 1] != L.y[i])
      x = L.x[i - 1] + (h - L.y[i - 1]) * (L.x[i] - L.x[i - 1]) / (L.y[i] - L.y[i - 1]);
    ++n, X[n] = x, Y[n] = h;
    w1x = x, w1y = h;
    break;
  }
  for (int i = R.n; i >= 1; --i) {
    if (i == 1) {
      ++n, X[n] = R.x[1], Y[n] = R.y[1];
      break;
    }
    if (R.y[i - 1] < h && h < R.y[i]) {
      const double x = R.x[i - 1] + (h - R.y[i - 1]) * (R.x[i] - R.x[i - 1]) / (R.y[i] - R.y[i - 1]);
      ++n, X[n] = x, Y[n] = h;
      w2x = x, w2y = h;
    } else if (R.y[i] < h) {
      ++n, X[n] = R.x[i], Y[n] = R.y[i];
    } else if (R.y[i] == h) {
      ++n, X[n] = R.x[i], Y[n] = R.y[i];
      w2x = R.x[i], w2y = h;
    }
  }
  topWidth = std::sqrt((w2x - w1x) * (w2x - w1x) + (w2y - w1y) * (w2y - w1y));
  double sum = 0;
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1, prev = k == 1 ? n : k - 1;
    sum += Y[k] * (X[next] - X[prev]);
  }
  return std::fabs(sum) / 2;
}

double HalfPerimeter(double h, const Half& H) {
  double P = std::fabs(H.x[1]);
  for (int i = 2; i <= H.n; ++i) {
    if (H.y[i - 1] == h) break;
    const double dx = H.x[i] - H.x[i - 1], dy = H.y[i] - H.y[i - 1];
    if (H.y[i] <= h) {
      P += std::sqrt(dx * dx + dy * dy);
      continue;
    }
    const double x = H.x[i - 1] + dx / dy * (h - H.y[i - 1]);
    P += std::sqrt((x - H.x[i - 1]) * (x - H.x[i - 1]) + (h - H.y[i - 1]) * (h - H.y[i - 1]));
    break;
  }
  return P;
}

}  // namespace

void ComputeSectionPropertiesFromDimensions(double h, int shape, double B, double HL, double HR, double DL, double DR,
                                            double BL, double BR, double HUL, double HUR, double UL, double UR,
                                            double& area, double& perimeter, double& radius, double& topWidth) {
  constexpr double E = 20;
  const bool vertical = model::SectionExtensionMode == 1;
  Half L, R;
  auto add = [](Half& o, double x, double y) {
    ++o.n;
    o.x[o.n] = x;
    o.y[o.n] = y;
  };
  if (shape != 1 && shape != 2) {
    area = perimeter = radius = topWidth = 0;
    return;
  }
  add(L, -B / 2, 0);
  add(R, B / 2, 0);
  add(L, L.x[1] - HL * DL, HL);
  add(R, R.x[1] + HR * DR, HR);
  double lastL = DL, lastR = DR;
  if (shape == 2) {
    add(L, L.x[2] - BL, L.y[2]);
    add(R, R.x[2] + BR, R.y[2]);
    add(L, L.x[3] - HUL * UL, L.y[3] + HUL);
    add(R, R.x[3] + HUR * UR, R.y[3] + HUR);
    lastL = UL, lastR = UR;
  }
  add(L, L.x[L.n] - (vertical ? 0 : E * lastL), L.y[L.n] + E);
  add(R, R.x[R.n] + (vertical ? 0 : E * lastR), R.y[R.n] + E);
  area = HalfOutlineArea(h, L, R, topWidth);
  perimeter = HalfPerimeter(h, L) + HalfPerimeter(h, R);
  radius = perimeter > 0 ? area / perimeter : 0;
}

namespace {

int SectionType(Integer mode, Long k) {
  using namespace model;
  if (mode == 3) return NonUniformSectionShape;
  if (mode == 1 || mode == 2)
    return static_cast<int>(LateralCount(PondCalcSectionType(CurrentStage, CurrentColumn, 1, k)));
  return 0;
}

// The point method's outline of section k (mode 1 or 3, type 1 or 2).
Outline SectionOutline(Integer mode, int type, Long k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const double bed = mode == 3 ? NonUniformBedHeight(k) : PondCalcSectionBedLevel(s, c, 1, k);
  const double Lc = mode == 1 ? PondCalcSectionWeirSill(s, c, 1, k) : 1000.0;
  return BuildOutline(mode, type, LoadFrame(mode, k), bed, Lc);
}

// The sections of one pond (mode 1) or of the non-uniform flow tool (mode 3) kept while a
// SectionOutlineScope stands.
struct KeptSection {
  bool built = false;
  int type = 0;
  Outline outline;
};
struct KeptSections {
  int scopes = 0;
  Integer mode = 0;
  int s = 0, c = 0;
  std::vector<KeptSection> sections;
};
KeptSections gKept;

const KeptSection& Kept(Integer mode, Long k) {
  const int s = model::CurrentStage, c = model::CurrentColumn;
  if (gKept.mode != mode || gKept.s != s || gKept.c != c) {
    gKept.sections.clear();
    gKept.mode = mode;
    gKept.s = s;
    gKept.c = c;
  }
  if (gKept.sections.size() <= static_cast<size_t>(k)) gKept.sections.resize(static_cast<size_t>(k) + 1);
  KeptSection& kept = gKept.sections[static_cast<size_t>(k)];
  if (!kept.built) {
    kept.type = SectionType(mode, k);
    if (kept.type == 1 || kept.type == 2) kept.outline = SectionOutline(mode, kept.type, k);
    kept.built = true;
  }
  return kept;
}

}  // namespace

SectionOutlineScope::SectionOutlineScope() {
  if (gKept.scopes++ == 0) gKept.sections.clear();
}

SectionOutlineScope::~SectionOutlineScope() {
  if (--gKept.scopes == 0) gKept.sections.clear();
}

void ComputeChannelSectionProperties(Integer mode, Single depth, Single& area, Double& radius, Single& perimeter,
                                     Single& topWidth, Long k) {
  using namespace model;
  if ((mode == 1 || mode == 3) && gKept.scopes > 0 && k >= 1) {
    const KeptSection& kept = Kept(mode, k);
    if (kept.type == 3 && mode == 1) {
      CoordinateMethod(k, depth, area, radius, perimeter);
    } else if (kept.type == 1 || kept.type == 2) {
      const double L = mode == 3 ? static_cast<double>(NonUniformLevel(k)) : LateralChannelLevel;
      EvaluateOutline(kept.outline, L, depth, area, radius, perimeter, topWidth);
    }
    return;
  }
  const int type = SectionType(mode, k);
  if (type == 0) return;
  if (type == 3 && mode != 3) {
    CoordinateMethod(k, depth, area, radius, perimeter);
    return;
  }
  if (type != 1 && type != 2) return;
  if (mode == 2) {
    const Frame f = LoadFrame(mode, k);
    double A, P, Rh, W;
    ComputeSectionPropertiesFromDimensions(depth, type, f.B, f.HL, f.HR, f.DL, f.DR, f.BL, f.BR, f.HUL, f.HUR, f.UL,
                                           f.UR, A, P, Rh, W);
    // The table keeps the area to four decimals.
    area = static_cast<Single>(std::floor(A * 10000 + 0.5) / 10000);
    perimeter = static_cast<Single>(P);
    radius = Rh;
    topWidth = static_cast<Single>(W);
    return;
  }
  const double L = mode == 3 ? static_cast<double>(NonUniformLevel(k)) : LateralChannelLevel;
  EvaluateOutline(SectionOutline(mode, type, k), L, depth, area, radius, perimeter, topWidth);
}

namespace {

// The section properties at LateralChannelLevel from the section's height-width table, and with
// withPerimeter from its wetted-perimeter increments too; without them the wetted perimeter is the
// top width. A weir sill below the level takes the flow above it out of the section.
void ComputeSectionPropertiesFromTable(Long k, bool withPerimeter) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  const Single Z = LateralChannelLevel;
  const Double Hw = PondCalcSectionWeirSill(s, c, ch, k);
  auto H = [&](int i) { return PondSectionCoordRow1(s, c, ch, k, i); };
  auto W = [&](int i) { return PondSectionCoordRow2(s, c, ch, k, i); };
  auto S = [&](int i) { return PondSectionCoordRow3(s, c, ch, k, i); };
  Single& A = PondCalcSectionArea(s, c, k);
  Double& R = PondCalcSectionRadius(s, c, k);
  Single& P = PondCalcSectionPerimeter(s, c, k);
  Single& T = PondCalcSectionTopWidth(s, c, k);
  double sum = 0, per = withPerimeter ? S(1) : 0;
  for (int i = 2; i <= 14; ++i) {
    if (H(i) - Z < 0) {
      sum += (W(i - 1) + W(i)) / 2.0 * (H(i) - H(i - 1));
      if (withPerimeter) per += S(i);
      continue;
    }
    if (H(i) != H(i - 1)) {
      T = static_cast<Single>(W(i - 1) + (W(i) - W(i - 1)) * (Z - H(i - 1)) / (H(i) - H(i - 1)));
      if (withPerimeter) P = static_cast<Single>(per + (Z - H(i - 1)) * S(i) / (H(i) - H(i - 1)));
    }
    if (!withPerimeter) P = T;
    A = static_cast<Single>(sum + (T + W(i - 1)) / 2.0 * (Z - H(i - 1)));
    if (P != 0) R = static_cast<double>(A) / P;
    if (static_cast<Single>(Hw) < Z) {
      double Wc = 0;
      for (int j = 2; j <= 14; ++j) {
        if (H(j) >= Hw) {
          if (H(j) != H(j - 1)) Wc = W(j - 1) + (W(j) - W(j - 1)) * (Hw - H(j - 1)) / (H(j) - H(j - 1));
          break;
        }
      }
      const double d = std::max(0.0, (T - Wc) / 2);
      if (withPerimeter) P = static_cast<Single>(P - std::sqrt(d * d + (Z - Hw) * (Z - Hw)));
      A = static_cast<Single>(A - (Z - Hw) * d / 2);
      T = static_cast<Single>(T - d / 2);
      if (!withPerimeter) P = T;
      if (P != 0) R = static_cast<double>(A) / P;
    }
    return;
  }
  T = W(14);
  P = withPerimeter ? static_cast<Single>(per + 2 * (Z - H(14))) : T;
  A = static_cast<Single>(sum + (Z - H(14)) * W(14));
  if (P != 0) R = static_cast<double>(A) / P;
}

}  // namespace

void ComputeSectionPropertiesFromWidthTable(Long k) { ComputeSectionPropertiesFromTable(k, false); }

void ComputeSectionPropertiesFromPerimeterTable(Long k) { ComputeSectionPropertiesFromTable(k, true); }

void FindSectionBottomPoints(Integer k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long n = LateralCount(PondChannelPointCount(s, c, 1, k));
  if (n < 1 || n > PondChannelPointY.UBound(5)) return;
  auto Y = [&](long i) { return PondChannelPointY(s, c, 1, k, i); };
  Single ymin = Y(1);
  for (long i = 1; i <= n; ++i) ymin = std::min(ymin, Y(i));
  long count = 0, last = 0;
  for (long i = 1; i <= n; ++i)
    if (Y(i) == ymin) ++count, last = i;
  if (count == 1) {
    // A lowest end point is paired with its only neighbour.
    if (last == 1) {
      SectionBottomLeftPoint = 1, SectionBottomRightPoint = n >= 2 ? 2 : 1;
    } else if (last == n) {
      SectionBottomLeftPoint = static_cast<Single>(n - 1), SectionBottomRightPoint = static_cast<Single>(n);
    } else if (Y(last - 1) >= Y(last + 1)) {
      SectionBottomLeftPoint = static_cast<Single>(last), SectionBottomRightPoint = static_cast<Single>(last + 1);
    } else {
      SectionBottomLeftPoint = static_cast<Single>(last - 1), SectionBottomRightPoint = static_cast<Single>(last);
    }
  } else if (count == 2) {
    SectionBottomLeftPoint = static_cast<Single>(last - 1), SectionBottomRightPoint = static_cast<Single>(last);
  }
}

}  // namespace engine
