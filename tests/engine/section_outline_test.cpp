// The point method of single and compound calculation sections against its definition: every point
// of the outline sorted along it at each depth. The outlines a routing run keeps (and the faster
// placing of the water points) must give the same bits at every level, in every band.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/channel_section.h"
#include "engine/nonuniform_flow_file.h"
#include "lateral_fixture.h"

namespace enginetest {
namespace {

// Heights are measured up from the bed, HUL and HUR from the berm; slopes are horizontal run per
// unit of height, so HL 2 with DL 1.5 puts the bank top 3 outside the bed's edge. Type 1 uses only
// the fields without a default.
struct Dims {
  int type;
  float B, HL, HR, DL, DR, BL = 0, BR = 0, UL = 0, UR = 0, HUL = 0, HUR = 0;
};

// The -7 marks a result nobody wrote. ByDefinition leaves W and R at -7 when there is nothing to
// measure, and as the tests compare bits, the engine must leave its arguments untouched in those
// same cases.
struct Props {
  Single A = -7, P = -7, W = -7;
  Double R = -7;
};

double R3(double v) { return std::floor(1000.0 * v + 0.5001) / 1000.0; }
double R4(double v) { return std::floor(10000.0 * v + 0.5001) / 10000.0; }

struct Pt {
  float x = 0, y = 0;
};

// The coordinates are widened before subtracting; a float difference would round earlier and
// change the last bits.
double Segment(const Pt& a, const Pt& b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Shoelace sum over p[first..last], closed from last back to first, so the water surface needs no
// edge of its own. The points (0,2), (0,0), (3,0), (3,2) sum to 12 and give 6. One or two points
// give 0.
double PolygonArea(const Pt* p, int first, int last) {
  double sum = 0;
  for (int j = first; j <= last; ++j) {
    const int next = j == last ? first : j + 1;
    const int prev = j == first ? last : j - 1;
    sum += static_cast<double>(p[j].x) * (static_cast<double>(p[next].y) - p[prev].y);
  }
  return std::fabs(sum) / 2;
}

// The section as the routing sees it (the pond's bank on the left), at level L, depth d, cut at the
// crest Lc when there is one (the non-uniform flow tool has none): all points built and both halves
// sorted anew.
Props ByDefinition(const Dims& f, double bed, double L, double d, double Lc, bool vertical, bool crest = true) {
  // Filled from index 1, so that index 0 can mean "no such point"; at most six points a side are
  // used.
  std::array<Pt, 13> p{};
  const double cz = Lc - bed;
  std::array<Pt, 7> left{}, right{};
  int nl = 0, nr = 0;
  if (f.type == 1) {
    // Which steps run in float and which in double is part of the definition: sums with the bed
    // are double and narrowed once, products of two dimensions are float. Regrouping them can
    // change the bits.
    const Pt p1{0, static_cast<float>(bed + f.HL)};
    const Pt p2{f.HL * f.DL, static_cast<float>(bed)};
    const Pt p3{p2.x + f.B, static_cast<float>(bed)};
    const Pt p4{p3.x + f.HR * f.DR, static_cast<float>(bed + f.HR)};
    left[nl++] = p1;
    left[nl++] = p2;
    right[nr++] = p3;
    right[nr++] = p4;
    if (crest) {
      // The crest point stays on the sloped line even above the bank top; the vertical option
      // moves only the water points.
      left[nl++] = Pt{static_cast<float>(p2.x - cz * f.DL), static_cast<float>(bed + cz)};
      right[nr++] = Pt{static_cast<float>(p3.x + cz * f.DR), static_cast<float>(bed + cz)};
    }
    Pt wl{static_cast<float>(p2.x - d * f.DL), static_cast<float>(bed + d)};
    Pt wr{static_cast<float>(p3.x + d * f.DR), static_cast<float>(bed + d)};
    // Above the bank top the water stands against a vertical wall at the bank's edge. With HL 2,
    // DL 1 and depth 3 the slope would run on to x = -1; the wall keeps it at 0.
    if (vertical && R3(p1.y) < R3(L)) wl.x = p1.x;
    if (vertical && R3(p4.y) < R3(L)) wr.x = p4.x;
    left[nl++] = wl;
    right[nr++] = wr;
  } else {
    const Pt p1{0, static_cast<float>(bed + f.HL + f.HUL)};
    const Pt p2{f.HUL * f.UL, static_cast<float>(bed + f.HL)};
    const Pt p3{p2.x + f.BL, static_cast<float>(bed + f.HL)};
    const Pt p4{p3.x + f.HL * f.DL, static_cast<float>(bed)};
    const Pt p5{p4.x + f.B, static_cast<float>(bed)};
    const Pt p6{p5.x + f.HR * f.DR, static_cast<float>(bed + f.HR)};
    const Pt p7{p6.x + f.BR, static_cast<float>(bed + f.HR)};
    const Pt p8{p7.x + f.HUR * f.UR, static_cast<float>(bed + f.HR + f.HUR)};
    for (const Pt& q : {p1, p2, p3, p4}) left[nl++] = q;
    for (const Pt& q : {p5, p6, p7, p8}) right[nr++] = q;
    // Up to and including the berm level the point lies on the lower slope, above it on the upper
    // one, counted from the berm's outer edge. With HL 1, DL 1, BL 2, HUL 1, UL 2, the heights
    // 0.5, 1 and 1.5 give x = 4.5, 4 and 1.
    auto placeLeft = [&](double z, double Lz) {
      if (R3(p3.y) >= R3(Lz)) return Pt{static_cast<float>(p4.x - z * f.DL), static_cast<float>(bed + z)};
      return Pt{static_cast<float>(p2.x - (z - f.HL) * f.UL), static_cast<float>(bed + z)};
    };
    auto placeRight = [&](double z, double Lz) {
      if (R3(p6.y) >= R3(Lz)) return Pt{static_cast<float>(p5.x + z * f.DR), static_cast<float>(bed + z)};
      return Pt{static_cast<float>(p7.x + (z - f.HR) * f.UR), static_cast<float>(bed + z)};
    };
    if (crest) {
      left[nl++] = placeLeft(cz, Lc);
      right[nr++] = placeRight(cz, Lc);
    }
    Pt wl = placeLeft(d, L), wr = placeRight(d, L);
    // Walls apply only once the water is above both berms; until then each side follows its
    // slopes.
    if (vertical && R3(p3.y) < R3(L) && R3(p6.y) < R3(L)) {
      if (R3(p1.y) < R3(L)) wl.x = p1.x;
      if (R3(p8.y) < R3(L)) wr.x = p8.x;
    }
    left[nl++] = wl;
    right[nr++] = wr;
  }
  // Left runs downwards and right upwards, so joined they trace the section from bank to bank. On
  // equal heights the smaller x comes first, which keeps a berm's two ends in walking order.
  std::stable_sort(left.begin(), left.begin() + nl, [](const Pt& a, const Pt& b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
  });
  std::stable_sort(right.begin(), right.begin() + nr, [](const Pt& a, const Pt& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  int N = 0;
  for (int i = 0; i < nl; ++i) p[++N] = left[i];
  for (int i = 0; i < nr; ++i) p[++N] = right[i];
  // Either rounding may match, since a water point's height is bed plus depth narrowed to float
  // and can differ slightly from L.
  auto atLevel = [&](const Pt& q) { return R4(q.y) == R4(L) || R3(q.y) == R3(L); };
  int wl = 0, wr = 0, cl = 0;
  // The last match wins: on the left that is the lowest matching point, on the right the highest.
  for (int j = 1; j <= nl; ++j) {
    if (atLevel(p[j])) wl = j;
    if (crest && R3(p[j].y) == R3(Lc)) cl = j;
  }
  for (int j = nl + 1; j <= N; ++j)
    if (atLevel(p[j])) wr = j;
  // Left points above the crest move to the crest's x, cutting off the bank there with an upright
  // line. This must follow the search for cl and precede the area.
  if (cl > 0)
    for (int j = 1; j < cl; ++j) p[j].x = p[cl].x;
  Props out;
  out.A = (wl > 0 && wr > 0) ? static_cast<Single>(PolygonArea(p.data(), wl, wr)) : 0.0f;
  int s = wl;
  // With water at or above the crest, perimeter and width start at the crest point, so the upright
  // line is not wetted length. The area still starts at wl.
  if (cl > 0 && static_cast<float>(Lc) <= L) s = cl;
  double P = 0;
  if (s > 0)
    for (int m = std::max(s + 1, 2); m <= wr; ++m) P += Segment(p[m - 1], p[m]);
  out.P = static_cast<Single>(P);
  if (s > 0 && wr > 0) out.W = static_cast<Single>(Segment(p[s], p[wr]));
  // Divides the already narrowed A and P; using the double sums would give other bits.
  if (out.P > 0) out.R = static_cast<double>(out.A) / out.P;
  return out;
}

// Stricter than ==, which takes 0 and -0 as equal. bit_cast needs equal sizes, so T must have 4 or
// 8 bytes.
template <typename T>
auto Bits(T v) {
  return std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(v);
}

class SectionOutline : public LateralFixture {
 protected:
  // Section 1 from its dimensions as entered, left and right as the drawing shows them.
  void Enter(const Dims& d, float bed, double crest) {
    Section(1, d.type, d.B, d.HL, d.HR, d.DL, d.DR, d.BL, d.BR, d.UL, d.UR, d.HUL, d.HUR);
    PondCalcSectionBedLevel(1, 1, 1, 1) = bed;
    PondCalcSectionWeirSill(1, 1, 1, 1) = crest;
  }
  // The dimensions in the routing's frame: the pond's bank (the right one for side 1) on the left.
  static Dims Frame(Dims d, Integer side) {
    // ByDefinition cuts only its left half at the crest, so for side 1 the banks trade places
    // instead of the formula being mirrored.
    if (side == 1) {
      std::swap(d.HL, d.HR);
      std::swap(d.DL, d.DR);
      std::swap(d.BL, d.BR);
      std::swap(d.UL, d.UR);
      std::swap(d.HUL, d.HUR);
    }
    return d;
  }
  Props Evaluate(Single level, float bed) {
    // The level goes in through the global and the depth as an argument, so both must come from
    // the same value.
    LateralChannelLevel = level;
    Props p;
    ComputeChannelSectionProperties(1, static_cast<Single>(level - bed), p.A, p.R, p.P, p.W, 1);
    return p;
  }
  // The same dimensions as section 1 of the non-uniform flow tool.
  void EnterTool(const Dims& d, float bed) {
    // The arrays are dimensioned before any element is written.
    DimensionNonUniformFlowSectionArrays(50);
    NonUniformSectionShape = static_cast<Integer>(d.type);
    NonUniformBedHeight(1) = bed;
    NonUniformWidthB(1) = d.B;
    NonUniformHeightHL(1) = d.HL;
    NonUniformHeightHR(1) = d.HR;
    NonUniformSlopeDL(1) = d.DL;
    NonUniformSlopeDR(1) = d.DR;
    NonUniformWidthBL(1) = d.BL;
    NonUniformWidthBR(1) = d.BR;
    NonUniformSlopeUL(1) = d.UL;
    NonUniformSlopeUR(1) = d.UR;
    NonUniformTopHUL(1) = d.HUL;
    NonUniformTopHUR(1) = d.HUR;
  }
  Props EvaluateTool(Single level, float bed) {
    NonUniformLevel(1) = level;
    Props p;
    ComputeChannelSectionProperties(3, static_cast<Single>(level - bed), p.A, p.R, p.P, p.W, 1);
    return p;
  }
};

TEST_F(SectionOutline, KeptOutlinesGiveThePointMethodsBitsInEveryBand) {
  const Dims trapezoid{1, 12, 4, 4, 1.5f, 1.5f};
  const Dims uneven{1, 5, 2, 3, 1, 2};
  const Dims vertical{1, 3, 2, 2.5f, 0, 0.5f};
  const Dims compound{2, 3, 1, 1, 1, 1, 2, 3, 2, 2, 1, 1.5f};
  struct Case {
    Dims dims;
    double crestAboveBed;  // 990: no weir at the section
  };
  const Case cases[] = {{trapezoid, 1.5},  {trapezoid, 4},    {trapezoid, 6},  {trapezoid, -0.5}, {trapezoid, 990},
                        {uneven, 0.75},    {uneven, 2},       {uneven, 3},     {vertical, 1},     {vertical, 2.5},
                        {compound, 0.5},   {compound, 1},     {compound, 1.8}, {compound, 2.5},   {compound, 990}};
  for (const Case& c : cases) {
    for (const float bed : {10.0f, 0.3f, -2.5f}) {
      // Levels on a fine grid and at every level where the outline has a point, with the nearest
      // levels that round to it or just not.
      std::vector<double> levels;
      // The step is no multiple of a thousandth, so the grid meets the rounding at varying
      // fractions. It starts below the bed, which covers negative depths.
      for (double h = -0.3; h <= 7.5; h += 0.0173) levels.push_back(bed + h);
      const Dims& d = c.dims;
      // Offsets of 4e-4, 5e-4 and 6e-4 straddle the half of a thousandth, where a point starts or
      // stops counting as at the level.
      for (double at : {0.0, double(d.HL), double(d.HR), double(d.HL + d.HUL), double(d.HR + d.HUR), c.crestAboveBed})
        for (double e : {0.0, 1e-4, -1e-4, 4e-4, -4e-4, 5e-4, -5e-4, 6e-4, -6e-4, 1e-3, -1e-3}) levels.push_back(bed + at + e);
      // A crest at 1000 sorts above the banks, so on the grid levels it moves no point and never
      // starts the perimeter.
      const double crest = c.crestAboveBed == 990 ? 1000 : bed + c.crestAboveBed;
      for (const Integer extension : {1, 2}) {
        SectionExtensionMode = extension;
        for (const Integer side : {1, 2}) {
          LateralPondSide = side;
          Enter(d, bed, crest);
          const Dims frame = Frame(d, side);
          // Opened after Enter and closed before the next one, so no outline is kept across a
          // change of dimensions, side or bed.
          const SectionOutlineScope kept;
          for (const double l : levels) {
            const Single level = static_cast<Single>(l);
            // Same narrowing as in Evaluate; a depth taken from the double could differ in its
            // last bit.
            const Single depth = static_cast<Single>(level - bed);
            const Props want = ByDefinition(frame, bed, level, depth, crest, extension == 1);
            const Props got = Evaluate(level, bed);
            ASSERT_EQ(Bits(got.A), Bits(want.A)) << "type " << d.type << " bed " << bed << " crest " << crest
                                                 << " side " << side << " extension " << extension << " level " << level;
            ASSERT_EQ(Bits(got.P), Bits(want.P)) << "level " << level;
            ASSERT_EQ(Bits(got.W), Bits(want.W)) << "level " << level;
            ASSERT_EQ(Bits(got.R), Bits(want.R)) << "level " << level;
          }
        }
        // The tool's sections: no weir, the banks as entered.
        EnterTool(d, bed);
        const SectionOutlineScope kept;
        for (const double l : levels) {
          const Single level = static_cast<Single>(l);
          const Single depth = static_cast<Single>(level - bed);
          // With crest false no crest point is built, so the 1000 has no effect.
          const Props want = ByDefinition(d, bed, level, depth, 1000, extension == 1, false);
          const Props got = EvaluateTool(level, bed);
          ASSERT_EQ(Bits(got.A), Bits(want.A)) << "tool type " << d.type << " bed " << bed << " extension "
                                               << extension << " level " << level;
          ASSERT_EQ(Bits(got.P), Bits(want.P)) << "level " << level;
          ASSERT_EQ(Bits(got.W), Bits(want.W)) << "level " << level;
          ASSERT_EQ(Bits(got.R), Bits(want.R)) << "level " << level;
        }
      }
    }
  }
}

// By hand, the narrow section at depth 2 has area 12, less 0.125 cut off above the crest: 11.875.
// The wide one adds 5 times 2, giving 21.875.
TEST_F(SectionOutline, ASectionChangedAfterARunIsTakenAfresh) {
  const Dims narrow{1, 4, 3, 3, 1, 1}, wide{1, 9, 3, 3, 1, 1};
  LateralPondSide = 1;
  SectionExtensionMode = 1;
  Enter(narrow, 10, 11.5);
  Props during;
  {
    const SectionOutlineScope run;
    during = Evaluate(12, 10);
  }
  EXPECT_EQ(Bits(during.A), Bits(ByDefinition(Frame(narrow, 1), 10, 12, 2, 11.5, true).A));
  Enter(wide, 10, 11.5);
  const SectionOutlineScope next;
  const Props after = Evaluate(12, 10);
  EXPECT_EQ(Bits(after.A), Bits(ByDefinition(Frame(wide, 1), 10, 12, 2, 11.5, true).A));
  // Guards against both runs agreeing with the definition only because the dimensions made no
  // difference.
  EXPECT_GT(after.A, during.A);
}

}  // namespace
}  // namespace enginetest
