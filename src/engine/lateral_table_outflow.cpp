// Pond outflow of the lateral-overflow routing by the outlets' level-discharge tables: outlets
// above the river level read their tables, those the river reaches follow its back-water rules.
#include <algorithm>
#include <cmath>

#include "engine/lateral_outlets.h"
#include "engine/lateral_routing_steps.h"

namespace engine {

namespace {

double RoundR(double x) {
  if (!(RunoffRoundScale > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  return std::floor(x * RunoffRoundScale + 0.5) / RunoffRoundScale;
}

bool IsTableInfiltrationType(int type) { return type == 3 || type == 5 || (type >= 9 && type <= 12); }

double TableDischarge(Integer k, int set, int f, Single Hp, const LateralTableRows* order) {
  const long rows = model::PondStorageTableRows(CurrentStage, CurrentColumn);
  if (rows > RouteTableLevelSeries.UBound(2) || rows > RouteTableValues.UBound(4) || f > RouteTableValues.UBound(3))
    Stop("水位・放流量・貯留量表が準備されていないため計算できません");
  auto level = [&](long r) { return static_cast<Single>(RouteTableLevelSeries(k, r)); };
  // Of rising levels the first row that holds Hp is the first whose level is not below it.
  long first = 2;
  if (order && order->k == k && order->rows == rows && order->rising) {
    long lo = 2, hi = rows + 1;
    while (lo < hi) {
      const long mid = (lo + hi) / 2;
      if (level(mid) >= Hp) hi = mid;
      else lo = mid + 1;
    }
    first = lo;
  }
  for (long r = first; r <= rows; ++r) {
    const Single lo = level(r - 1);
    const Single hi = level(r);
    if (!(lo <= Hp && Hp <= hi)) continue;
    const double Q0 = RouteTableValues(k, set, f, r - 1), Q1 = RouteTableValues(k, set, f, r);
    const Single dQ = static_cast<Single>(Q1 - Q0);
    const Single dL = hi - lo;
    if (dL == 0) return 0;
    const double q = Q1 >= Q0 ? dQ * (Hp - lo) / dL + Q0 : -dQ * (hi - Hp) / dL + Q1;
    return RoundR(q);
  }
  return 0;
}

}  // namespace

LateralTableRows LateralTableRowsOf(Integer k) {
  LateralTableRows order;
  order.k = k;
  order.rows = model::PondStorageTableRows(CurrentStage, CurrentColumn);
  if (order.rows > RouteTableLevelSeries.UBound(2) || k > RouteTableLevelSeries.UBound(1)) return order;
  order.rising = true;
  for (long r = 2; r <= order.rows && order.rising; ++r)
    order.rising = static_cast<Single>(RouteTableLevelSeries(k, r - 1)) <= static_cast<Single>(RouteTableLevelSeries(k, r));
  return order;
}

void EvaluateLateralTableOutflow(Long t, Integer k, const std::vector<OutletRecord>* records,
                                 const LateralTableRows* order) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const int n = PondOutletCount(s, c);
  const Single Hp = PondLevelSeries(s, c, t), Hr = PondRiverLevelSeries(s, c, t);
  const double s1 = PondSectionSillHeight(s, c, 1, k);
  const Double q1 = PondOverflowSeries(s, c, t), q0 = LateralStepStartOverflow(s, c, t);
  auto item = [&](int j, Long step) -> Double& { return RouteOutflowItems(j, step, k); };
  const int set = (FujiOutletCriterion == 1 && RoutePitchMinutes * (t - 1) > RainEndMinutes) ? 2 : 1;
  const bool emptyStorage = std::floor(RouteStorageSeries(t, k) * 1000) / 1000 == 0;
  for (int f = 1; f <= n + 1; ++f) {
    LoopIndex = static_cast<Integer>(f);
    const OutletRecord rec = records ? (*records)[static_cast<size_t>(f - 1)] : LoadOutletRecord(f, k);
    const double sf = rec.sill;
    const int T = rec.type;
    double Q = 0;
    if (T <= 2 || T == 7 || T == 8) {
      if (static_cast<Single>(sf) > Hr) {
        Q = TableDischarge(k, set, f, Hp, order);
      } else if (Hp > Hr && T != 0) {
        OutletSillRel = std::floor((sf - s1) * 1000 + 0.5001) / 1000;
        OutletLevel12D = std::floor((1.2 * rec.height + OutletSillRel) * 1000 + 0.5001) / 1000;
        OutletLevel18D = std::floor((1.8 * rec.height + OutletSillRel) * 1000 + 0.5001) / 1000;
        // Only the river formulas give a discharge here; without one the outlet is shut. Where a
        // formula has no case for the levels, the table's discharge stands.
        if (RiverDischargeFormula >= 1 && RiverDischargeFormula <= 3)
          Q = ApplyRiverBackwater(TableDischarge(k, set, f, Hp, order), rec, Hp, Hr, s1);
      }
    } else {
      const Single sill = static_cast<Single>(sf);
      if (T == 6 && !emptyStorage && Hp >= sill) {
        Q = rec.c1;
      } else if (T == 4) {
        if (Hp >= sill && (Hp <= rec.height || (rec.height <= 0 && s1 >= 0))) {
          Q = emptyStorage ? RoundR(std::min<double>(rec.c1, q1)) : rec.c1;
          Q = std::max(Q, item(f, t - 1));
        }
      } else if (Hp >= sill) {
        const double H = static_cast<double>(Hp) - s1;
        double v;
        if (T == 3 || T == 6) v = rec.c1 + rec.c2 * std::min(H, rec.height - s1);
        else v = rec.length * rec.c1 + rec.c2 * (Hp - sf);
        if (Hp == sill && emptyStorage) {
          Q = RoundR(std::min<double>(v, q1));
          if (q1 < v && n != 1) Q = 0;
        } else {
          Q = RoundR(v);
        }
      }
    }
    if (f == n + 1 && static_cast<Single>(PondRouteTopLevel(s, c)) < Hp) Q = std::max(0.0, q1 - item(n + 2, t));
    item(f, t) = Q;
    item(n + 2, t) = RoundR(item(n + 2, t) + Q);
    if (IsTableInfiltrationType(T)) item(n + 4, t) = std::max(0.0, RoundR(item(n + 4, t) + Q));
  }
  item(n + 5, t) = std::max(0.0, item(n + 2, t) - item(n + 4, t));
  RouteOutflowSeries(t, k) = item(n + 2, t);
  if (k == 1) {
    PondRoutedOutflow(s, c, 1, t) = item(n + 2, t);
    PondRoutedOutflow(s, c, 2, t) = item(n + 4, t);
    PondRoutedOutflow(s, c, 3, t) = item(n + 5, t);
  }
  double V = (q0 + q1 - RouteOutflowSeries(LateralStepStart(t), k) - RouteOutflowSeries(t, k)) * TimeStepMinutes * 30 +
             RouteStorageSeries(t - 1, k);
  // A full pond holds its table's top: what its balance leaves above it goes over the spillway.
  const double full = lateral::TopStorage(s, c);
  if (V > full) {
    V = lateral::SpillOverTop(n, t, k, V, full);
    RouteOutflowSeries(t, k) = item(n + 2, t);
    if (k == 1) {
      PondRoutedOutflow(s, c, 1, t) = item(n + 2, t);
      PondRoutedOutflow(s, c, 3, t) = item(n + 5, t);
    }
  }
  RouteStorageSeries(t, k) = std::max(0.0, V);
}

void LateralTableLevelFromStorage(Long t, Integer k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const long rows = PondHqvRowCount(s, c);
  const double V = RouteStorageSeries(t, k);
  long r = 2;
  while (r < rows && !(V < PondRouteVolume(s, c, r))) ++r;
  const double v0 = PondRouteVolume(s, c, r - 1), v1 = PondRouteVolume(s, c, r);
  double level = PondLevelSeries(s, c, t - 1);
  if (v1 - v0 != 0)
    level = (PondRouteLevel(s, c, r) - PondRouteLevel(s, c, r - 1)) * (V - v0) / (v1 - v0) + PondRouteLevel(s, c, r - 1);
  PondLevelSeries(s, c, t) = static_cast<Single>(std::floor(level * 1000 + 0.5) / 1000);
}

void DistributeLateralOutflow(Integer k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const int n = PondOutletCount(s, c);
  const long end = PondCaseEndStep(s, c, k);
  for (long t = 1; t <= end; ++t) {
    double rest = RouteOutflowItems(n + 2, t, k);
    for (int f = 1; f <= n; ++f) {
      Double& q = RouteOutflowItems(f, t, k);
      if (rest <= 0) continue;
      if (static_cast<Single>(q) < rest) {
        rest -= q;
      } else {
        q = rest;
        rest = 0;
      }
    }
    RouteOutflowItems(n + 1, t, k) = rest;
  }
}

}  // namespace engine
