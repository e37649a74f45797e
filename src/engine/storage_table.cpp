/*
 * Builds, for the current pond and case, the table that gives discharge and storage at each level
 * of a ladder. The ladder runs up from the first outlet's sill at a fixed pitch and also takes in
 * each outlet's sill. Each outlet is evaluated on every row and added to running totals, then the
 * storage of each row is interpolated from the pond's routing level table. That level table, the
 * outlet data and the rounding scale must be ready beforehand. The results go to the shared
 * RouteTable arrays and PondStorageTableRows, which the table routing reads.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/array_guard.h"
#include "engine/design_infiltration.h"
#include "engine/outlet_discharge.h"
#include "engine/routing.h"

namespace engine {

namespace {

// Discharge rule of a type the table gives no own rule: a rectangular weir flows as a weir and the
// guideline's infiltration facilities infiltrate by their design formulas.
bool TableByOwnFormula(int type) {
  if (type >= 8 && type <= 12) return true;
  return type == 5 && GuidelineInfiltration != 1;
}

void BuildBody() {
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  if (k < 1 || k > 5) Stop("想定断面のケース番号が範囲外のため計算できません");
  const int n = PondOutletCount(s, c);
  if (n < 0 || n > 10) Stop("放流施設数が範囲外のため計算できません");
  const int hqv = PondHqvRowCount(s, c);
  if (hqv < 2 || hqv > PondRouteLevel.UBound(3)) Stop("水位容量表の行数が不足しているため水位・放流量・貯留量表を作成できません");
  // Slots 1 to n hold the outlets and slot n + 1 the spillway; slot 0 is unused.
  std::vector<OutletRecord> fac(n + 2);
  for (int j = 1; j <= n + 1; ++j) fac[j] = LoadOutletRecord(j, k);
  const OutletPondRecord pond = LoadOutletPondRecord(k);
  const double S1 = fac[1].sill;
  const double Ho = PondRouteTopLevel(s, c), Lo = PondEquivalentPerimeter(s, c);
  const bool fuji = FujiOutletCriterion == 1;
  const double drs = DischargeRoundScale;
  if (!(drs > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  // Rounds half up at the discharge scale: with 10000, 0.12346 becomes 0.1235.
  auto rq = [drs](double x) { return std::floor(x * drs + 0.5) / drs; };

  // 1-2: spillway at the lowest sill; pitch and rows.
  const Integer flag = fac[1].sill == fac[n + 1].sill ? 1 : 0;
  PondTableTopFlag(s, c) = flag;
  Single P;
  long rows;
  if (flag == 1) {
    P = 0.001f;
    // The 50 rows include n + 1 places for the sills, so two outlets leave 47 ladder levels.
    rows = 50;
  } else {
    P = PondDischargePitch(s, c);
    if (!(P > 0)) Stop("放流計算ピッチが0以下のため水位・放流量・貯留量表を作成できません");
    // The 1.5 rounds the interval count and adds the starting row: a range of 2.00 at pitch 0.01
    // gives 201 levels, plus n + 1 places for sills.
    rows = static_cast<long>(std::floor((PondRouteLevel(s, c, hqv) - PondRouteLevel(s, c, 1)) / P + 1.5)) + n + 1;
  }
  if (rows < n + 2 || rows + n + 1 > 32767) Stop("水位・放流量・貯留量表の行数が範囲外のため作成できません");

  // 3: room.
  const long need = rows + n + 1;
  // A plain ReDim discards the contents, so it is used only when the case or item range does not
  // fit. Growing by rows alone preserves the tables of the other cases.
  if (!RouteTableValues.IsDimensioned() || !RouteTableValues.Contains(k, 2, n + 3, 1)) {
    RouteTableValues.ReDim(std::max(5, k), 2, n + 3, need);
  }
  if (!RouteTableLevelSeries.IsDimensioned() || RouteTableLevelSeries.UBound(1) < k) RouteTableLevelSeries.ReDim(std::max(5, k), need);
  if (!RouteTableStorageSeries.IsDimensioned() || RouteTableStorageSeries.UBound(1) < k) RouteTableStorageSeries.ReDim(std::max(5, k), need);
  if (RouteTableValues.UBound(4) < need) RouteTableValues.ReDimPreserve(need);
  if (RouteTableLevelSeries.UBound(2) < need) RouteTableLevelSeries.ReDimPreserve(need);
  if (RouteTableStorageSeries.UBound(2) < need) RouteTableStorageSeries.ReDimPreserve(need);

  // 4: volume per centimetre at the bottom.
  Single vcm = 0;
  const double dl = PondRouteLevel(s, c, 2) - PondRouteLevel(s, c, 1);
  // Levels 0.5 apart holding 100 between them give 100 / 50 = 2 per centimetre. The value decides
  // below whether an outlet already runs exactly at its sill.
  if (dl > 0) vcm = static_cast<Single>((PondRouteVolume(s, c, 2) - PondRouteVolume(s, c, 1)) / (dl / 0.01));

  // 5-7: the level ladder, the facility sills, sorted.
  const int sets = fuji ? 2 : 1;
  for (long r = 1; r <= rows; ++r)
    for (int w = 1; w <= sets; ++w) {
      // The two total columns are summed in place further down, so leftovers of an earlier build
      // must go first.
      RouteTableValues(k, w, n + 2, r) = 0;
      RouteTableValues(k, w, n + 3, r) = 0;
    }
  std::vector<double> levels;
  levels.reserve(rows);
  for (long i = 1; i <= rows - n - 1; ++i) {
    const float step = static_cast<float>(i - 1) * P;
    // Levels are rounded to three decimals so that the exact comparison with the sills below can
    // find a match.
    levels.push_back(std::floor((S1 + step) * 1000 + 0.5001) / 1000);
  }
  long present = 0;
  for (int j = 1; j <= n + 1; ++j) {
    // A sill that already stands on the ladder gets no second row; the row count shrinks by the
    // number of such sills.
    if (std::find(levels.begin(), levels.end(), fac[j].sill) != levels.end()) ++present;
    else levels.push_back(fac[j].sill);
  }
  rows -= present;
  std::sort(levels.begin(), levels.end());
  PondStorageTableRows(s, c) = static_cast<Integer>(rows);
  for (long r = 1; r <= rows; ++r) RouteTableLevelSeries(k, r) = levels[r - 1];

  // 8-9: discharges.
  for (int j = 1; j <= n + 1; ++j) {
    const OutletRecord& f = fac[j];
    const int type = f.type;
    LoopIndex = static_cast<Integer>(j);
    // From here sj and h are measured from S1, whereas level, Ho and f.sill remain absolute.
    const double sj = f.sill - S1;
    const double D = f.height, D2 = f.slope;
    OutletSillRel = sj;
    OutletCrownLevel = sj + D;
    OutletLevel12D = sj + 1.2 * D;
    OutletLevel18D = sj + 1.8 * D;
    if (fuji) {
      OutletLevel12D2 = sj + 1.2 * D2;
      OutletLevel18D2 = sj + 1.8 * D2;
    }
    const bool mieMark = f.c1 >= 9.0 && MieFlowFormula == 1;
    auto E = [&](int regime, double x) { return EvaluateAt(f, pond, f.type, regime, x); };
    for (long r = 1; r <= rows; ++r) {
      const double level = levels[r - 1];
      const double h = level - S1;
      double Q = 0, Q2 = 0;
      const bool orificeOrWeir = type <= 2 || type == 7;
      if (orificeOrWeir && h < sj) {
        Q = Q2 = 0;
      } else if (orificeOrWeir && j == n + 1) {
        Q = type == 7 ? E(5, h) : (flag == 1 ? E(4, h) : E(3, h));
        if (level > Ho) Q += f.c2 * Lo * CheckedPow15(level - Ho);
        Q2 = Q;
      } else if (orificeOrWeir && mieMark) {
        Q = h <= sj + D ? E(1, h) : E(2, h);
        Q2 = Q;
      } else if (type == 7) {
        // Between the crown and 1.8 D the flow runs straight from regime 5 to regime 6. It is then
        // kept from dropping below the flow at the crown.
        const double qc = E(5, sj + D);
        if (h <= sj + D) {
          Q = E(5, h);
        } else {
          if (h <= sj + 1.8 * D) {
            if (0.8 * D != 0) Q = E(5, sj + D) + (h - (sj + D)) * (E(6, sj + 1.8 * D) - E(5, sj + D)) / (0.8 * D);
          } else {
            Q = E(6, h);
          }
          if (Q < qc) Q = qc;
        }
        Q2 = Q;
      } else if (orificeOrWeir) {
        // Above the pond's top the depth stays at Ho, so the first set's flow stops growing there.
        const double hc = level >= Ho ? Ho - S1 : h;
        // With sj = 0 and d = 1, regime 1 holds up to 1.2 and regime 2 above 1.8. At 1.5 the
        // result is halfway between the flows at those two limits.
        auto bands = [&](double x, double d) {
          double q = 0;
          if (x > sj + 1.8 * d) {
            q = E(2, x);
          } else if (x > sj + 1.2 * d) {
            if (0.6 * d != 0) q = E(1, sj + 1.2 * d) + (x - (sj + 1.2 * d)) * (E(2, sj + 1.8 * d) - E(1, sj + 1.2 * d)) / (0.6 * d);
          } else {
            q = E(1, x);
          }
          return q;
        };
        Q = bands(hc, D);
        Q2 = (type == 0 && fuji) ? bands(h, D2) : Q;
      } else if (type >= 3 && type <= 6 && !TableByOwnFormula(type)) {
        // When the pitch is 0.01 or finer and the bottom holds almost no volume, the outlet starts
        // only above its sill, not at it.
        const bool starts = (static_cast<double>(P) > 0.01 || vcm >= 0.01) ? h >= sj : h > sj;
        if (starts) {
          if (type == 5) Q = level >= f.sill ? f.length * f.c1 + f.c2 * (level - f.sill) : 0;
          else Q = f.c2 * std::min(h, D - S1) + f.c1;
        }
        if (type == 4 && !(static_cast<float>(level) < f.height || (D <= 0 && S1 >= 0))) Q = 0;
        Q2 = Q;
      } else if (type == 8) {
        if (h >= sj) Q = flag == 1 ? E(4, h) : E(3, h);
        if (j == n + 1 && h >= sj && level > Ho) Q += f.c2 * Lo * CheckedPow15(level - Ho);
        Q2 = Q;
      } else if (TableByOwnFormula(type)) {
        if (h >= sj) {
          std::string text;
          Q = DesignInfiltrationByType(f, static_cast<Single>(std::floor(1000 * (level - f.sill) + 0.5001) / 1000), &text);
          if (!text.empty()) PondInfiltrationFormulaText(s, c, j) = text;
        }
        Q2 = Q;
      }
      RouteTableValues(k, 1, j, r) = rq(Q);
      RouteTableValues(k, 1, n + 2, r) = rq(RouteTableValues(k, 1, n + 2, r) + Q);
      // Column n + 3 counts types 4 and 6 with their c1 even on rows where they show 0. The
      // routing reads this column while the storage is falling.
      double q3 = Q;
      if ((type == 4 || type == 6) && Q == 0) q3 = f.c1;
      RouteTableValues(k, 1, n + 3, r) = rq(RouteTableValues(k, 1, n + 3, r) + q3);
      if (fuji) {
        RouteTableValues(k, 2, j, r) = rq(Q2);
        RouteTableValues(k, 2, n + 2, r) = rq(RouteTableValues(k, 2, n + 2, r) + Q2);
        RouteTableValues(k, 2, n + 3, r) = rq(RouteTableValues(k, 2, n + 3, r) + Q2);
      }
    }
  }

  // 10: storage of every row.
  int seg = 2;
  // The rows are sorted, so the search goes on from the last segment found. Levels past the
  // table's end extend its last segment.
  for (long i = 1; i <= rows; ++i) {
    const double level = levels[i - 1];
    int kk = seg;
    while (kk <= hqv - 1 && !(level < PondRouteLevel(s, c, kk) && PondRouteLevel(s, c, kk) != PondRouteLevel(s, c, kk - 1))) ++kk;
    if (kk > hqv - 1) kk = hqv;
    seg = kk;
    const double l0 = PondRouteLevel(s, c, kk - 1), l1 = PondRouteLevel(s, c, kk);
    const double v0 = PondRouteVolume(s, c, kk - 1), v1 = PondRouteVolume(s, c, kk);
    double d = level - l0;
    if (d < 0) d = 0;
    // A last segment of two equal levels has no slope to extend: it keeps its upper volume.
    RouteTableStorageSeries(k, i) = l1 != l0 ? (v1 - v0) * d / (l1 - l0) + v0 : v1;
  }
}

}  // namespace

void BuildLevelDischargeStorageTable() { Guarded(BuildBody); }

}  // namespace engine
