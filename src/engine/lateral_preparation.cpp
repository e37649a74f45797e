// Preparation of a lateral-overflow routing run: settings, the start section's stage-discharge
// table, the side-weir coefficients, the pond at the weir crest, and the calculation sections
// along the weir with their spacings, bed levels and crest heights.
#include <cmath>
#include <string>

#include "engine/channel_section.h"
#include "engine/lateral_channel_tables.h"
#include "engine/lateral_routing.h"
#include "engine/weir_overflow.h"

namespace engine {

namespace {

// Rounds to three decimals, halves upward: 12.3456 becomes floor(12346.1) / 1000 = 12.346.
double R3(double x) { return std::floor(x * 1000 + 0.5) / 1000; }
// Rounds like R3 but with a small lift, so a half that single precision left slightly short still
// goes up: 1.23449995 gives floor(1235.00005) / 1000 = 1.235, where R3 gives 1.234.
double R3b(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }

// Fills the stage-discharge table of the current channel's start section, from the bed up in equal
// pitches to at least 0.6 above the HWL, with the uniform-flow discharge at each level.
// LateralStartPitch and LateralCurrentChannel must be set before the call.
void ComputeStartSectionTable() {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  const Single pitch = LateralStartPitch;
  if (!(pitch > 0)) Stop("計算開始断面の水位ピッチが0のため水位・流量表を作成できません");
  const Single bed = PondRiverBedLevel(s, c);
  PondStartSectionLevel(s, c, ch, 1) = bed;
  const double count = (PondChannelHwl(s, c) + 0.6 - bed) / pitch;
  // The pitches are rounded up and the bed row is added. Bed 10, HWL 12 and pitch 0.1 give count
  // 26 and 27 rows, the last at 12.6; count 26.05 gives 28 rows. An excess below 0.0009 of a
  // pitch, such as rounding noise, adds no row.
  const long rows = static_cast<long>(std::floor(count + 0.9991)) + 1;
  if (rows < 2) Stop("計算開始断面の河床高がＨＷＬより高いため水位・流量表を作成できません");
  if (rows > PondStartSectionLevel.UBound(4))
    Stop("計算開始断面の水位・流量表が" + std::to_string(PondStartSectionLevel.UBound(4)) +
         "行を超えるため作成できません。水位ピッチを大きくしてください");
  PondStartSectionRows(s, c, ch) = static_cast<Single>(rows);
  // A coordinate start section is measured from its bed and is never on the weir; both are set
  // below, but the table is built first.
  PondCalcSectionBedLevel(s, c, ch, 1) = bed;
  PondCalcSectionWeirSill(s, c, ch, 1) = 1000;
  const Single r1 = PondCalcSectionBedSlope(s, c, ch, 1);
  const Single n1 = PondCalcSectionRoughness(s, c, ch, 1);
  if (!(r1 > 0)) Stop("計算開始断面の河床勾配が入力されていないため水位・流量表を作成できません");
  if (n1 == 0) Stop("計算開始断面の粗度係数が0のため水位・流量表を作成できません");
  for (long r = 1; r <= rows; ++r) {
    // Each level is measured from row 1 instead of from the row before, so the rounding of single
    // precision does not build up over the rows. Row 1 is rewritten with its own value.
    const Single level = static_cast<Single>(PondStartSectionLevel(s, c, ch, 1) + pitch * (r - 1));
    PondStartSectionLevel(s, c, ch, r) = level;
    LateralChannelLevel = level;
    Single A = 0, P = 0, T = 0;
    Double R = 0;
    ComputeChannelSectionProperties(2, level - PondStartSectionLevel(s, c, ch, 1), A, R, P, T, 1);
    // Manning's formula with the bed slope entered as 1 in r1: r1 = 400 gives a root of 0.05, so A
    // = 2, R = 1 and n1 = 0.02 give a discharge of 5. Hence r1 and n1 are checked before the loop.
    PondStartSectionDischarge(s, c, ch, r) = A * std::pow(R, 2.0 / 3.0) * std::sqrt(1.0 / r1) / n1;
  }
}

// Interpolates the pond's volume at the weir crest from the routing table, and its area too when
// the input method is 1. The first pair of rows enclosing the crest is used; if none does, both
// results stay 0.
void FindCrestStorage() {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const Single Hc = PondSideWeirCrestHeight(s, c);
  LateralCrestVolume = 0;
  LateralCrestArea = 0;
  for (long i = 2; i <= PondHqvRowCount(s, c); ++i) {
    // The levels are compared in single precision because the crest is a Single: 12.3 held as a
    // Single is about 12.30000019, so a crest equal to the top row would otherwise seem to stand
    // above it.
    const Single lo = static_cast<Single>(PondRouteLevel(s, c, i - 1)), hi = static_cast<Single>(PondRouteLevel(s, c, i));
    if (!(lo <= Hc && Hc <= hi)) continue;
    if (hi == lo) continue;  // a flat pair brackets nothing
    const double h0 = PondRouteLevel(s, c, i - 1), h1 = PondRouteLevel(s, c, i);
    const double dh = R3b(Hc - h0);
    // With rows at 10 and 10.5 holding 100 and 200, a crest at 10.2 gives 0.2 * 100 / 0.5 + 100 =
    // 140.
    LateralCrestVolume = dh * (PondRouteVolume(s, c, i) - PondRouteVolume(s, c, i - 1)) / (h1 - h0) +
                         PondRouteVolume(s, c, i - 1);
    if (PondHvInputMethod(s, c) == 1)
      LateralCrestArea = dh * (PondRouteArea(s, c, i) - PondRouteArea(s, c, i - 1)) / (h1 - h0) +
                         PondRouteArea(s, c, i - 1);
    return;
  }
}

// The eleven dimensions of a section, in one order.
VbArray<Single, 4>* const kDimensions[] = {
    &model::PondCalcSectionBedWidth,      &model::PondCalcSectionLeftSlope,      &model::PondCalcSectionRightSlope,
    &model::PondCalcSectionLeftHeight,    &model::PondCalcSectionRightHeight,    &model::PondCalcSectionLeftBermWidth,
    &model::PondCalcSectionRightBermWidth, &model::PondCalcSectionUpperLeftSlope, &model::PondCalcSectionUpperRightSlope,
    &model::PondCalcSectionUpperLeftHeight, &model::PondCalcSectionUpperRightHeight};

// Copies a section's shape, slopes, roughness, name and type within channel k. Distance, spacing,
// bed level and weir sill are not copied: the callers set them for the new position.
void CopySection(int k, long from, long to, bool coordinates) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  PondCalcSectionBedSlope(s, c, k, to) = PondCalcSectionBedSlope(s, c, k, from);
  PondCalcSectionExtra(s, c, k, to) = PondCalcSectionExtra(s, c, k, from);
  PondCalcSectionRoughness(s, c, k, to) = PondCalcSectionRoughness(s, c, k, from);
  PondCalcSectionName(s, c, k, to) = PondCalcSectionName(s, c, k, from);
  PondCalcSectionType(s, c, k, to) = PondCalcSectionType(s, c, k, from);
  if (!coordinates) {
    for (auto* a : kDimensions) (*a)(s, c, k, to) = (*a)(s, c, k, from);
    return;
  }
  PondChannelPointCount(s, c, k, to) = PondChannelPointCount(s, c, k, from);
  for (long p = 1; p <= PondChannelPointX.UBound(5); ++p) {
    PondChannelPointX(s, c, k, to, p) = PondChannelPointX(s, c, k, from, p);
    PondChannelPointY(s, c, k, to, p) = PondChannelPointY(s, c, k, from, p);
  }
}

// A constant-rate channel: the two entered end sections and sections at the distance pitch
// between them.
void GenerateSections(int k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long entered = LateralCount(PondChannelSectionCountCopy(s, c, k));
  if (entered < 2) Stop("一定率の河道には越流堰下流端と上流端の２断面が必要です");
  const double d1 = PondCalcSectionDistance(s, c, k, 1);
  const double length = R3(PondCalcSectionDistance(s, c, k, entered) - d1);
  const Single pitch = PondChannelDistancePitch(s, c);
  if (!(pitch > 0)) Stop("河道の距離ピッチが0のため計算断面を作成できません");
  // One section per started pitch, plus two, because the start section is held twice, as No.1 and
  // No.2. Length 25 at pitch 10 gives 5 sections, at 0, 0, 10, 20 and 25; a remainder under a
  // hundredth of a pitch gets no section of its own.
  const long count = static_cast<long>(std::floor(length / pitch + 0.99)) + 2;
  const long bound = std::min(PondCalcSectionName.UBound(4), PondChannelPointCount.UBound(4));
  if (count > bound)
    Stop("計算断面が" + std::to_string(bound) + "を超えるため計算できません。距離ピッチを大きくしてください");
  const bool coordinates = PondChannelInputMode(s, c, 1) == 2;
  const long upstream = entered;  // No.n before it is moved to the last section
  // Differences between the two ends.
  double diff[11] = {};
  double halfWidening = 0, leftDrop = 0, rightDrop = 0;
  long leftBed1 = 0, rightBed1 = 0;
  if (!coordinates) {
    // The differences are taken now, while both entered sections still stand at their own numbers;
    // the copies below may overwrite the upstream one.
    for (int i = 0; i < 11; ++i) diff[i] = (*kDimensions[i])(s, c, k, upstream) - (*kDimensions[i])(s, c, k, 1);
  } else {
    double width[2] = {0, 0};
    long left[2] = {0, 0}, right[2] = {0, 0};
    double dx = 0, dy = 0;
    const long sections[2] = {1, upstream};
    for (int e = 0; e < 2; ++e) {
      // The bottom points come back through shared variables, so they are cleared for each end: a
      // search that finds nothing then leaves 0 and is caught by the check after the loop.
      SectionBottomLeftPoint = SectionBottomRightPoint = 0;
      FindSectionBottomPoints(static_cast<Integer>(sections[e]));
      left[e] = LateralCount(SectionBottomLeftPoint);
      right[e] = LateralCount(SectionBottomRightPoint);
      if (left[e] > 0 && right[e] > 0) {
        dx = PondChannelPointX(s, c, k, sections[e], right[e]) - PondChannelPointX(s, c, k, sections[e], left[e]);
        dy = PondChannelPointY(s, c, k, sections[e], right[e]) - PondChannelPointY(s, c, k, sections[e], left[e]);
      }
      width[e] = std::sqrt(dx * dx + dy * dy);
    }
    if (left[0] < 1 || left[1] < 1 || right[0] < 1 || right[1] < 1)
      Stop("座標で入力された断面の河床点が見つからないため計算断面を作成できません");
    // The widening is shared by both banks: a bed of 4 at the first end and 6 at the other moves
    // each side outward by 1 over the whole length.
    halfWidening = (width[1] - width[0]) / 2;
    leftDrop = PondChannelPointY(s, c, k, upstream, left[1]) - PondChannelPointY(s, c, k, 1, left[0]);
    rightDrop = PondChannelPointY(s, c, k, upstream, right[1]) - PondChannelPointY(s, c, k, 1, right[0]);
    leftBed1 = left[0];
    rightBed1 = right[0];
  }
  PondChannelSectionCountCopy(s, c, k) = static_cast<Single>(count);
  PondCalcSectionDistance(s, c, k, 1) = d1;
  PondCalcSectionDistance(s, c, k, 2) = d1;
  // The upstream end must be moved first. With two entered sections it is No.2, which the next
  // copy overwrites with No.1.
  CopySection(k, upstream, count, coordinates);
  CopySection(k, 1, 2, coordinates);
  // Section 2 stands at d1, so section j lies j - 2 pitches beyond it.
  for (long j = 3; j <= count - 1; ++j) PondCalcSectionDistance(s, c, k, j) = R3(d1 + (j - 2) * pitch);
  PondCalcSectionDistance(s, c, k, count) = R3(d1 + length);
  double f = 0;
  for (long j = 3; j <= count - 1; ++j) {
    // The share of the length covered so far; it stays 0 for a zero length, which avoids the
    // division.
    if (length != 0) f = (PondCalcSectionDistance(s, c, k, j) - d1) / length;
    PondCalcSectionBedSlope(s, c, k, j) = PondCalcSectionBedSlope(s, c, k, 1);
    PondCalcSectionExtra(s, c, k, j) = PondCalcSectionExtra(s, c, k, 1);
    PondCalcSectionRoughness(s, c, k, j) = PondCalcSectionRoughness(s, c, k, 1);
    PondCalcSectionType(s, c, k, j) = PondCalcSectionType(s, c, k, 1);
    PondCalcSectionName(s, c, k, j) = "";
    if (!coordinates) {
      // Linear between the ends: a width of 4 growing to 6 is 4.8 at f = 0.4.
      for (int i = 0; i < 11; ++i)
        (*kDimensions[i])(s, c, k, j) = static_cast<Single>(R3((*kDimensions[i])(s, c, k, 1) + diff[i] * f));
      continue;
    }
    const long points = LateralCount(PondChannelPointCount(s, c, k, 1));
    PondChannelPointCount(s, c, k, j) = PondChannelPointCount(s, c, k, 1);
    double direction = 0, drop = 0;
    for (long p = 1; p <= points && p <= PondChannelPointX.UBound(5); ++p) {
      if (p <= leftBed1) direction = -1, drop = leftDrop;
      else if (p >= rightBed1) direction = 1, drop = rightDrop;
      PondChannelPointX(s, c, k, j, p) =
          static_cast<Single>(R3(PondChannelPointX(s, c, k, 1, p) + halfWidening * direction * f));
      PondChannelPointY(s, c, k, j, p) = static_cast<Single>(R3(PondChannelPointY(s, c, k, 1, p) + drop * f));
    }
  }
}

// Works for entered and generated sections alike: spacings and the weir's first section come
// first, then bed levels, then crest heights, since the later steps read the earlier ones. With
// section shapes, the bed starts from row 1 of the start section's table, which must be filled by
// then.
void PrepareSections(int k, bool generated) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long count = LateralCount(PondChannelSectionCountCopy(s, c, k));
  if (count < 1 || count > PondCalcSectionName.UBound(4))
    Stop("河道の計算断面数が計算できる範囲にありません");
  PondWeirDownstreamSection(s, c) = 0;
  for (long j = 2; j <= count; ++j) {
    PondCalcSectionSpacing(s, c, k, j) =
        static_cast<Single>(R3b(PondCalcSectionDistance(s, c, k, j) - PondCalcSectionDistance(s, c, k, j - 1)));
    // The last match wins. In a generated channel with downstream length 0, this picks No.2, the
    // second copy of the start section.
    if (R3b(PondCalcSectionDistance(s, c, k, j) - PondCalcSectionDistance(s, c, k, 1)) == LateralDownstreamLength)
      PondWeirDownstreamSection(s, c) = static_cast<Integer>(j);
  }
  if (PondWeirDownstreamSection(s, c) == 0) {
    // The weir starts at the start section itself.
    if (LateralDownstreamLength == 0) PondWeirDownstreamSection(s, c) = 1;
    else Stop("越流堰下流端の位置に計算断面がないため計算できません");
  }
  PondCalcSectionSpacing(s, c, k, 1) = 0;
  if (generated && count >= 2) PondCalcSectionSpacing(s, c, k, 2) = 0;
  LateralVelocityFactor = PondSideWeirVelocityCoef(s, c) / 9.8f;
  const bool shapes = LateralCount(PondChannelSectionForm(s, c, k)) == 1;
  if (shapes) {
    PondCalcSectionBedLevel(s, c, k, 1) = PondStartSectionLevel(s, c, k, 1);
    for (long j = 2; j <= count; ++j) {
      const Single r = PondCalcSectionBedSlope(s, c, k, j);
      Single bed = PondCalcSectionBedLevel(s, c, k, j - 1);
      // Slopes are entered as 1 in r: a spacing of 10 at r = 500 raises the bed by 0.02. A slope
      // of practically 0 means a level bed and is kept out of the division.
      if (!(std::fabs(r) < 0.00001f)) bed = static_cast<Single>(bed + PondCalcSectionSpacing(s, c, k, j) / r);
      PondCalcSectionBedLevel(s, c, k, j) = bed;
    }
  } else {
    if (PondSectionCoordRow1.UBound(4) < count || PondSectionCoordRow1.UBound(5) < 14)
      Stop("河道断面の水位表がないため計算できません");
    for (long j = 1; j <= count; ++j) PondCalcSectionBedLevel(s, c, k, j) = PondSectionCoordRow1(s, c, k, j, 1);
  }
  const long w = PondWeirDownstreamSection(s, c);
  const Single Hc = PondSideWeirCrestHeight(s, c);
  for (long j = 1; j <= count; ++j) {
    Double& crest = PondCalcSectionWeirSill(s, c, k, j);
    // Sections below the weir get a crest of 1000, the first weir section gets Hc, and later ones
    // climb from the section before, so j must ascend. With w = 2, Hc = 12, spacing 10 and slope
    // 500, the crests are 1000, 12, 12.02. When w is 1, section 1 still gets 1000 and section 2
    // takes Hc.
    if (w == 1 ? j == 1 : j < w) {
      crest = 1000;
    } else if (w == 1 ? j == 2 : j == w) {
      crest = Hc;
    } else {
      const Single slope = PondCalcSectionExtra(s, c, k, j);
      crest = PondCalcSectionWeirSill(s, c, k, j - 1);
      if (!(std::fabs(slope) < 0.00001f)) crest += PondCalcSectionSpacing(s, c, k, j) / slope;
    }
  }
}

}  // namespace

void PrepareLateralOverflowRun() {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  LateralFlowTolerance = 0.0001f;
  LateralLevelTolerance = 0.0001f;
  LateralStartPitch = static_cast<Single>(StartSectionLevelPitch * 0.1f);
  PondTankKind(s, c) = 1;
  const long channels = std::max<long>(PondChannelSetCount(s, c), 1);
  if (channels > PondChannelSectionForm.UBound(3) || channels > PondStartSectionRows.UBound(3))
    Stop("河道数が計算できる範囲にありません");
  LateralCurrentChannel = 1;
  // Done before the sections are prepared, because their first bed level is read from this table.
  if (PondStartSectionHqMode(s, c) == 1) ComputeStartSectionTable();
  RainEndMinutes = PondRainDurationHours(s, c) * 60;
  if (PondRainWaveform(s, c) != 5 && PondRainStepMinutes.Contains(s, c)) PondRainStepMinutes(s, c) = PondArrivalTime(s, c);
  LoadSideWeirCoefficientSet(PondSideWeirCoefChoice(s, c));
  const long option = LateralCount(PondChannelSetOption(s, c, 1));
  if (option == 1) {
    LateralDownstreamLength = 0;
  } else if (option == 2) {
    const long last = LateralCount(PondChannelSectionCountCopy(s, c, 1));
    if (last < 1 || last > PondCalcSectionDistance.UBound(4)) Stop("河道の計算断面数が計算できる範囲にありません");
    // The reach below the weir is what the weir's width leaves of the channel: distances 0 to 120
    // with a width of 30 give 90. PrepareSections stops unless a section stands at exactly that
    // distance.
    LateralDownstreamLength =
        R3b(PondCalcSectionDistance(s, c, 1, last) - PondCalcSectionDistance(s, c, 1, 1) - PondSideWeirWidth(s, c));
  }
  // Kind 13 is traced in a single step along one channel, so the pond's table, the check against
  // the crest and the crest storage are left out.
  if (PondDesignKind(s, c) == 13) {
    PondChannelSetCount(s, c) = 1;
  } else {
    BuildLateralPondStorageTable();
    if (PondStandsAboveCrest(PondRouteLevel(s, c, 1), PondSideWeirCrestHeight(s, c)))
      Stop(PondAboveCrestMessage(PondRouteLevel(s, c, 1), PondSideWeirCrestHeight(s, c)));
    FindCrestStorage();
  }
  for (int k = 1; k <= PondChannelSetCount(s, c); ++k) {
    const bool generated = LateralCount(PondChannelSectionForm(s, c, k)) == 1 && LateralCount(PondChannelSetOption(s, c, k)) == 1;
    // This replaces the section count and moves the upstream end to the last number. A repeated
    // run therefore starts from the generated sections, and finds the same two ends at No.1 and
    // the last.
    if (generated) GenerateSections(k);
    PrepareSections(k, generated);
  }
}

}  // namespace engine
