/*
 * Tidies and checks the river data that a pond's discharge is computed against, fills in missing
 * outlet values and turns section points into drawable lines. The data stays in the shared model
 * arrays, which are changed in place, so a recount has to run before anything reads its count,
 * total or mean. TidyAndCheckRiverConditions is the centre: by the chosen level source it clears
 * unused inputs, calls the recounts, then returns the first refusal. The conduit routines and the
 * sketch stand apart from that check and can be called separately.
 */
#include "calc/river_conditions.h"

#include <algorithm>
#include <cmath>

#include "engine/routing.h"
#include "model/current_pond.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"

namespace calc {

using namespace model;
using namespace model::current_pond;
using vb::Integer;
using vb::Single;

namespace {

// Upper bound of the point index, the fifth dimension. An array not yet dimensioned gives 0, so
// loops over the points do not run instead of indexing it.
long PointBound() {
  return PondChannelPointX.IsDimensioned() ? PondChannelPointX.UBound(5) : 0;
}

}  // namespace

// A 6 hour rain counts as 24 hours: with multiple 1 and a 10 minute step, 5 * 1 * 24 * 60 / 10 =
// 720, plus time 0 gives 721. Results of 1e7 or more also return 0, which keeps the cast to long
// in range.
long RiverLevelSteps(double durationHours, int cutOffMultiple, double stepMinutes) {
  if (!(stepMinutes > 0)) return 0;
  const double d = durationHours >= 24 ? durationHours : 24;
  const double steps = std::floor(5.0 * cutOffMultiple * d * 60 / stepMinutes) + 1;
  return steps > 0 && steps < 1e7 ? static_cast<long>(steps) : 0;
}

// Total and mean are zeroed first, so a pond whose first row is incomplete leaves with both at 0.
// Counting stops at the first incomplete row; full rows below a gap are ignored.
void RecountRiverCatchments() {
  PondRiverTotalArea(S(), C()) = 0;
  PondRiverMeanCoefficient(S(), C()) = 0;
  Integer count = 0;
  for (long r = 1; r <= kRiverCatchmentRows; ++r) {
    if (!(PondRiverCatchmentArea(S(), C(), r) > 0) || !(PondRiverRunoffCoefficient(S(), C(), r) > 0)) break;
    count = static_cast<Integer>(r);
  }
  PondRiverCatchmentCount(S(), C()) = count;
  if (count == 0) return;
  Single total = 0, mean = 0;
  for (long r = 1; r <= count; ++r) {
    total += static_cast<Single>(PondRiverCatchmentArea(S(), C(), r));
    mean += static_cast<Single>(PondRiverRunoffCoefficient(S(), C(), r) * PondRiverCatchmentArea(S(), C(), r));
  }
  PondRiverTotalArea(S(), C()) = total;
  // Until here mean holds the sum of coefficient times area. Areas 1 and 2 with coefficients 0.9
  // and 0.8 sum to 2.5; 2.5 / 3 * 1000 + 0.5 floors to 833, giving 0.833.
  if (total != 0) mean = static_cast<Single>(std::floor(double(mean) / total * 1000 + 0.5) / 1000);
  PondRiverMeanCoefficient(S(), C()) = mean;
}

void TidyRiverCatchments() {
  RecountRiverCatchments();
  // The recount must come first, because this loop clears everything below its count, including
  // full rows after a gap.
  for (long r = PondRiverCatchmentCount(S(), C()) + 1; r <= kRiverCatchmentRows; ++r) {
    PondRiverCatchmentArea(S(), C(), r) = 0;
    PondRiverRunoffCoefficient(S(), C(), r) = 0;
  }
}

// Searching from the end drops only trailing zeros: a 0 between typed levels stays part of the
// series, and a negative level counts as typed. The start is capped at the array's bound.
void RecountRiverLevels(long steps) {
  steps = std::min<long>(steps, PondRiverLevel.IsDimensioned() ? PondRiverLevel.UBound(3) : 0);
  for (long i = steps; i >= 1; --i) {
    if (PondRiverLevel(S(), C(), i) != 0) {
      PondRiverLevelCount(S(), C()) = static_cast<Single>(i);
      return;
    }
  }
}

// A point at (0, 0) counts when a later point has a positive coordinate, but is dropped at the end
// of the list.
void RecountChannelPoints() {
  Single count = 0;
  for (long i = std::min<long>(kChannelPoints, PointBound()); i >= 1; --i) {
    if (PondChannelPointX(S(), C(), 1, 1, i) > 0 || PondChannelPointY(S(), C(), 1, 1, i) > 0) {
      count = static_cast<Single>(i);
      break;
    }
  }
  PondChannelPointCount(S(), C(), 1, 1) = count;
}

// Only ever grows the last dimension, keeping the levels already typed; an undimensioned array is
// left alone.
void EnsureRiverLevelSteps(long steps) {
  if (PondRiverLevel.IsDimensioned() && PondRiverLevel.UBound(3) < steps) PondRiverLevel.ReDimPreserve(steps);
}

void EnsureChannelPoints() {
  if (PondChannelPointX.IsDimensioned() && PondChannelPointY.IsDimensioned() && PointBound() < kChannelPoints) {
    PondChannelPointX.ReDimPreserve(kChannelPoints);
    PondChannelPointY.ReDimPreserve(kChannelPoints);
  }
}

namespace {

struct SectionRule {
  Single value;
  const char* message;
};

// The order of the list decides which message appears when several values fail. The returned
// pointer outlives the list because the messages are string literals.
const char* FirstFailing(std::initializer_list<SectionRule> rules) {
  for (const SectionRule& r : rules)
    if (!(r.value > 0)) return r.message;
  return nullptr;
}

const char* const kSlopeMessage = "河床勾配の分母は\r\n0より大きい数値を入力のこと";

// Returns nullptr when the section passes. Types other than 1, 2 and 3 are not checked at all.
const char* SectionMessage() {
  const long s = S(), c = C();
  auto v = [s, c](const auto& a) { return a(s, c, 1, 1); };
  // A roughness of 0 would leave the river without its Manning flow: refused like a negative one.
  switch (PondChannelSectionType(s, c, 1, 1)) {
    case 1:
      return FirstFailing({{v(PondChannelBedWidth), "Ｂは､0より大きい数値を入力のこと"},
                           {v(PondChannelLeftHeight), "ＨＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelRightHeight), "ＨＲは､0より大きい数値を入力のこと"},
                           {v(PondChannelLeftSlope), "ＤＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelRightSlope), "ＤＲは､0より大きい数値を入力のこと"},
                           {v(PondChannelBedSlope), kSlopeMessage},
                           {v(PondChannelRoughness), "粗度係数は\r\n0より大きい数値を入力のこと"}});
    case 2:
      return FirstFailing({{v(PondChannelBedWidth), "Ｂは､0より大きい数値を入力のこと"},
                           {v(PondChannelLeftHeight), "ＨＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelRightHeight), "ＨRは､0より大きい数値を入力のこと"},
                           {v(PondChannelUpperLeftHeight), "ＨUＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelUpperRightHeight), "ＨURは､0より大きい数値を入力のこと"},
                           {v(PondChannelLeftBermWidth), "ＢＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelRightBermWidth), "ＢＲは､0より大きい数値を入力のこと"},
                           {v(PondChannelLeftSlope), "ＤＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelRightSlope), "ＤＲは､0より大きい数値を入力のこと"},
                           {v(PondChannelUpperLeftSlope), "ＵＬは､0より大きい数値を入力のこと"},
                           {v(PondChannelUpperRightSlope), "ＵＲは､0より大きい数値を入力のこと"},
                           {v(PondChannelBedSlope), kSlopeMessage},
                           {v(PondChannelRoughness), "粗度係数は､0より大きい数値を入力のこと"}});
    case 3:
      // The stored count may predate the latest point edits, so it is renewed before the minimum
      // of three points is tested.
      RecountChannelPoints();
      if (PondChannelPointCount(s, c, 1, 1) < 3) return "河川の断面形状なしていません\r\n必要な座標を入力のこと";
      return FirstFailing({{v(PondChannelBedSlope), kSlopeMessage},
                           {v(PondChannelRoughness), "粗度係数は\r\n0より大きい数値を入力のこと"}});
    default:
      return nullptr;
  }
}

}  // namespace

RiverCheck TidyAndCheckRiverConditions(long steps) {
  const long s = S(), c = C();
  Integer one = 1, two = 2;
  // Without a river level effect nothing remains to check: the choices that depend on it are reset
  // and the check passes.
  if (PondRiverLevelEffect(s, c) != 1) {
    PondRiverLevelSource(s, c) = 0;
    PondRiverRainSameAsPond(s, c) = 0;
    PondRiverLevelCount(s, c) = 0;
    ClearChannelPondData(one);
    return {};
  }
  // Typed levels need only their count; the catchment, arrival time and section checks below apply
  // to a computed level.
  if (PondRiverLevelSource(s, c) != 1) {
    PondRiverRainSameAsPond(s, c) = 0;
    RecountRiverLevels(steps);
    ClearChannelPondData(one);
    return {};
  }
  // Typed levels do not apply to a computed level, so their count goes to 0. Tidying then renews
  // the total and mean tested below; the mean can be 0 even with full rows, since 0.0004 rounds to
  // 0.000.
  PondRiverLevelCount(s, c) = 0;
  TidyRiverCatchments();
  if (PondRiverRainSameAsPond(s, c) == 1) ClearChannelPondData(two);
  if (PondRiverTotalArea(s, c) == 0 || PondRiverMeanCoefficient(s, c) == 0)
    return {"CAr､frが、未入力", RiverFocus::CatchmentGrid};
  const Single tr = PondRiverArrivalTime(s, c);
  if (!(tr > 0)) return {"Trは、０より大きい整数値を入力のこと", RiverFocus::ArrivalTime};
  // With a 10 minute step, 5 is refused, 10 passes directly and larger values are left to the
  // multiple test. A step that is not positive skips the comparison.
  if (TimeStepMinutes > 0 &&
      (tr < TimeStepMinutes || (tr > TimeStepMinutes && engine::IsNotMultipleOfStep(tr, TimeStepMinutes) == 1)))
    return {"洪水到達時間(tr)は\r\n計算ピッチ(Δt)で割切れる値を入力のこと", RiverFocus::ArrivalTime};
  if (const char* m = SectionMessage()) return {m, RiverFocus::None};
  return {};
}

bool TakesConduitValues(Integer type) { return type == 0 || type == 1 || type == 2 || type == 7 || type == 8; }

// Only an exact 0 is replaced, so typed values survive, and a negative one is still reported by
// FirstCaseLackingConduitValues. The clamps keep stored counts from indexing outside the slots.
void PutConduitDefaults() {
  const long s = S(), c = C();
  const long outlets = std::clamp<long>(PondOutletCount(s, c), 0, kFacilitySlots);
  const long cases = std::clamp<long>(PondCaseCount(s, c), 0, kSectionCases);
  for (long j = 1; j <= outlets; ++j) {
    for (long k = 1; k <= cases; ++k) {
      if (!TakesConduitValues(PondOutletType(s, c, j, k))) continue;
      if (PondOutletPipeLength(s, c, j, k) == 0) PondOutletPipeLength(s, c, j, k) = 5;
      if (PondOutletInflowLoss(s, c, j, k) == 0) PondOutletInflowLoss(s, c, j, k) = 0.5f;
      if (PondOutletRoughness(s, c, j, k) == 0) PondOutletRoughness(s, c, j, k) = 0.025f;
    }
  }
}

long FirstCaseLackingConduitValues() {
  const long s = S(), c = C();
  const long outlets = std::clamp<long>(PondOutletCount(s, c), 0, kFacilitySlots - 1);
  const long cases = std::clamp<long>(PondCaseCount(s, c), 0, kSectionCases);
  // Cases form the outer loop so that the lowest case number wins: if outlet 1 lacks a value in
  // case 3 and outlet 2 in case 2, the result is 2.
  for (long k = 1; k <= cases; ++k) {
    for (long j = 1; j <= outlets; ++j) {
      if (!TakesConduitValues(PondOutletType(s, c, j, k))) continue;
      if (!(PondOutletPipeLength(s, c, j, k) > 0) || !(PondOutletInflowLoss(s, c, j, k) > 0) ||
          !(PondOutletRoughness(s, c, j, k) > 0))
        return k;
    }
  }
  return 0;
}

std::vector<SketchSegment> SectionSketch(double scaleWidth, double scaleHeight) {
  std::vector<SketchSegment> lines;
  const long s = S(), c = C();
  // The count is stored as a Single, so it is rounded to a whole number and capped at the array's
  // bound. Fewer than two points make no segment.
  const long n = std::min<long>(std::lround(PondChannelPointCount(s, c, 1, 1)), PointBound());
  if (n < 2) return lines;
  auto X = [&](long i) { return double(PondChannelPointX(s, c, 1, 1, i)); };
  auto Y = [&](long i) { return double(PondChannelPointY(s, c, 1, 1, i)); };
  double maxX = 0, maxY = 0, minX = X(1), minY = Y(1);
  for (long i = 1; i <= n; ++i) {
    maxX = std::max(maxX, X(i));
    maxY = std::max(maxY, Y(i));
    minX = std::min(minX, X(i));
    minY = std::min(minY, Y(i));
  }
  const double dx = maxX - minX, dy = maxY - minY;
  // Points on one vertical or one horizontal line give nothing to scale by.
  if (dx == 0 || dy == 0) return lines;
  // Width and height are scaled separately, so the section fills the box but its proportions are
  // not true. In a 1200 by 600 box, X from 0 to 10 and Y from 0 to 5 both get a scale of 100.
  const double sx = (scaleWidth - 200) / dx, sy = (scaleHeight - 100) / dy;
  auto px = [&](long i) { return (X(i) - minX) * sx + 50; };
  // Y is flipped because it grows downward on the drawing: in that box the lowest point lands at
  // 550 and the highest at 50.
  auto py = [&](long i) { return scaleHeight - 50 - (Y(i) - minY) * sy; };
  for (long i = 1; i < n; ++i) lines.push_back({px(i), py(i), px(i + 1), py(i + 1)});
  return lines;
}

}  // namespace calc
