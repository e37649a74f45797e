/*
 * Turns discharges and volumes into water levels for the routing of a lateral-overflow pond, by
 * interpolation between table rows. The table functions take the pond, and where needed the
 * channel, from the globals CurrentStage, CurrentColumn and LateralCurrentChannel and leave their
 * results in shared series and flags, so those globals must be set first.
 * BuildLateralPondStorageTable has to run before LateralPondLevelFromVolume, which reads the rows
 * it copies. Beyond the last row the two channel look-ups extrapolate, while the storage look-up
 * holds the top row.
 */
#include "engine/lateral_channel_tables.h"

#include <cmath>

#include "engine/routing_preparation.h"
#include "platform/runtime/vb.h"

namespace engine {

namespace {
Single gOverflowStartLevel = 0;  // level of the last overflow-start check, kept for flat rows
}

void ComputeStartSectionLevel(Long t) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  const long n = LateralCount(PondStartSectionRows(s, c, ch));
  if (n < 2 || n > PondStartSectionLevel.UBound(4))
    Stop("計算開始断面の水位・流量表が2行以上ないため計算できません");
  const Double Q = PondCalcSectionDischarge(s, c, 1);
  auto Hs = [&](long i) { return static_cast<double>(PondStartSectionLevel(s, c, ch, i)); };
  auto Qs = [&](long i) { return PondStartSectionDischarge(s, c, ch, i); };
  Single& level = PondSectionLevelSeries(s, c, t, 1);
  for (long i = 2; i <= n; ++i) {
    if (Qs(i) - Q >= 0) {
      // Only rows 1 and 2 can be equal here: from row 3 on, the row before has already proved
      // smaller than Q. The check keeps the division below from a zero divisor.
      if (Qs(i) == Qs(i - 1)) Stop("計算開始断面の水位・流量表に同じ流量の行があるため計算できません");
      // With Q = 0 at 10 m and Q = 32 at 12 m, Q = 1 gives 10 + 2 * (1/32)^0.6 = 10.25 m; a
      // straight line would give 10.06 m.
      if (i == 2 && Qs(1) == 0 && Q > 0 && Hs(2) > Hs(1)) {
        // Rising from the dry bed the depth grows as in uniform flow (Q ~ h^(5/3)), not in
        // proportion to Q: a depth that vanishes with Q at a fixed velocity would give the
        // profile a friction slope without bound at small flows.
        level = static_cast<Single>(Hs(1) + (Hs(2) - Hs(1)) * std::pow(Q / Qs(2), 0.6));
        return;
      }
      level = static_cast<Single>(Hs(i - 1) + (Hs(i) - Hs(i - 1)) * (Q - Qs(i - 1)) / (Qs(i) - Qs(i - 1)));
      return;
    }
  }
  // Past the last row the level follows the mean step per row: three rows from 10 to 12 m and from
  // 0 to 40 give dH = 1 and dQ = 20, so Q = 50 stands at 12.5 m.
  const double dH = std::floor((Hs(n) - Hs(1)) / (n - 1) * 1000 + 0.5) / 1000;
  const double scale = DischargeRoundScale;
  if (!(scale > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  const double dQ = std::floor((Qs(n) - Qs(1)) / (n - 1) * scale + 0.5) / scale;
  if (dQ == 0) Stop("計算開始断面の水位・流量表の流量の間隔が0のため表を越える流量の水位を計算できません");
  level = static_cast<Single>(Hs(n) + (Q - Qs(n)) * dH / dQ);
}

void CheckOverflowStart(Double Qx) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  LateralOverflowState = 0;
  const long m = LateralCount(PondSecondHqRows(s, c, ch));
  if (m < 2 || m > PondSecondHqLevel.UBound(4))
    Stop("転倒ゲートの水位・流量表が2行以上ないため計算できません");
  // Starting from the last row means that a Qx no row exceeds is extrapolated along the last pair:
  // with 5 at 2.0 m and 10 at 3.0 m, Qx = 12 gives 3.4 m.
  long i = m;
  for (long r = 2; r <= m; ++r) {
    if (PondSecondHqDischarge(s, c, ch, r) > Qx) {
      i = r;
      break;
    }
  }
  const double q0 = PondSecondHqDischarge(s, c, ch, i - 1), q1 = PondSecondHqDischarge(s, c, ch, i);
  if (q1 != q0) {
    const double h0 = PondSecondHqLevel(s, c, ch, i - 1), h1 = PondSecondHqLevel(s, c, ch, i);
    gOverflowStartLevel = static_cast<Single>(h0 + (h1 - h0) * (Qx - q0) / (q1 - q0));
  }
  if (gOverflowStartLevel >= PondTiltGateLevel(s, c, ch)) LateralOverflowState = 1;
}

// The level is narrowed to Single first, because 2.3 as a double is larger than 2.3 as a Single
// and equal levels would count as above the crest.
bool PondStandsAboveCrest(double firstLevel, Single crest) { return static_cast<Single>(firstLevel) > crest; }

std::string PondAboveCrestMessage(double firstLevel, Single crest) {
  return "遊水池の最初の水位(" + vb::Format(firstLevel, "##0.000") + "m)が堰敷高(" +
         vb::Format(static_cast<double>(crest), "##0.000") + "m)より高いため計算できません";
}

void BuildLateralPondStorageTable() {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  long N = PondHfvRecalcRows(s, c);
  PondHfvCalcRows(s, c) = static_cast<Integer>(N);
  const Integer method = PondHvInputMethod(s, c);
  if (N < 1) Stop("水位-面積-容量表がありません");
  if (N > PondWorkLevel.UBound(3)) Stop("水位-面積-容量表の行数が多すぎます");
  auto H = [&](long i) -> Double& { return PondWorkLevel(s, c, i); };
  auto A = [&](long i) -> Double& { return PondWorkArea(s, c, i); };
  auto V = [&](long i) -> Double& { return PondWorkVolume(s, c, i); };
  const double top = static_cast<double>(PondSideWeirCrestHeight(s, c)) + 1.0;
  // Compared in whole millimetres, so a table that already reaches one metre above the crest gets
  // no further row.
  if (std::floor(top * 1000 + 0.5) / 1000 > std::floor(H(N) * 1000 + 0.5) / 1000) {
    if (N + 1 > PondWorkLevel.UBound(3))
      Stop("水位-面積-容量表に越流堰天端より上の行を加えられません（" + std::to_string(PondWorkLevel.UBound(3)) +
           "行まで）");
    ++N;
    H(N) = top;
    if (method == 1) {
      A(N) = A(N - 1);
    } else {
      long j = 0;
      // The slope needs a lower row at a different level; if neither of the two candidates has
      // one, the added row is taken back.
      if (N - 2 >= 1 && H(N - 2) < H(N - 1)) j = 2;
      else if (N - 3 >= 1 && H(N - 3) < H(N - 1)) j = 3;
      if (j == 0) {
        H(N) = 0;
        --N;
      } else {
        V(N) = V(N - 1) + (V(N - 1) - V(N - j)) / (H(N - 1) - H(N - j));
      }
    }
  }
  PondHfvRecalcRows(s, c) = static_cast<Integer>(N);
  // Under method 2 the volumes stay as given; otherwise they are summed from zero by trapezoids:
  // areas 100 and 200 over 1.5 m add 225.
  if (method != 2) {
    V(1) = 0;
    for (long i = 2; i <= N; ++i)
      V(i) = V(i - 1) + std::floor((H(i) - H(i - 1)) * 1000 + 0.5) / 1000 * (A(i) + A(i - 1)) / 2;
  }
  const long routeRows = PondRouteLevel.UBound(3);
  const bool pitch = method == 1 && PondVolumePitchMode(s, c) == 2;
  const long extra = pitch ? std::max<long>(PondLevelTableExtraRows(s, c), 0) : 0;
  if (N + extra > routeRows)
    Stop("水位-面積-容量表の行数が多すぎます（計算用は" + std::to_string(routeRows) + "行まで）");
  for (long i = 1; i <= N; ++i) {
    PondRouteLevel(s, c, i) = H(i);
    if (method == 1) PondRouteArea(s, c, i) = A(i);
    PondRouteVolume(s, c, i) = V(i);
  }
  if (!pitch) {
    PondHqvRowCount(s, c) = static_cast<Integer>(N);
    return;
  }
  MergeRouteTablePitchLevels(static_cast<Integer>(N));
}

Integer LateralPondLevelFromVolume(Double V, Long t) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long rows = PondHqvRowCount(s, c);
  if (rows < 1 || rows > PondRouteLevel.UBound(3)) Stop("水位容量表の行数が不足しているため計算できません");
  auto H = [&](long i) { return PondRouteLevel(s, c, i); };
  auto Ar = [&](long i) { return PondRouteArea(s, c, i); };
  auto Vr = [&](long i) { return PondRouteVolume(s, c, i); };
  const bool areas = PondHvInputMethod(s, c) == 1;
  for (long i = 2; i <= rows; ++i) {
    // Rows of equal volume are passed over, since they would divide by zero.
    if (Vr(i) >= V && Vr(i) != Vr(i - 1)) {
      const double dV = std::floor((V - Vr(i - 1)) * 1000 + 0.5001) / 1000;
      const Single level = static_cast<Single>(H(i - 1) + dV * (H(i) - H(i - 1)) / (Vr(i) - Vr(i - 1)));
      PondLevelSeries(s, c, t) = level;
      if (areas) {
        const double dh = std::floor((level - H(i - 1)) * 1000 + 0.5001) / 1000;
        RouteAreaSeries(t, 1) =
            H(i) != H(i - 1) ? Ar(i - 1) + dh * (Ar(i) - Ar(i - 1)) / (H(i) - H(i - 1)) : Ar(i);
      }
      return 1;
    }
  }
  // A volume above the table does not raise the level further; the 0 returned is the caller's only
  // sign of it.
  PondLevelSeries(s, c, t) = static_cast<Single>(H(rows));
  if (areas) RouteAreaSeries(t, 1) = Ar(rows);
  return 0;
}

}  // namespace engine
