/*
 * Routes the inflow of the current pond through its level-discharge-storage table, step by step,
 * for one case. TableBody copies the model arrays into a TableRouting object, solves each step,
 * and writes back the series, maxima and end time. Without river influence, a step solves the
 * storage equation on the table, turns storage into level, evaluates the outlets at that level and
 * then corrects the balance. With river influence, a digit-by-digit search finds the level
 * instead. The steps must run in order, because each one uses the storage, outflow, outlet items
 * and solver values left by the previous one. The table must have been built for the same case
 * before.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/array_guard.h"
#include "engine/outlet_discharge.h"
#include "engine/outlet_step.h"
#include "engine/routing.h"

namespace engine {

namespace {

// Rounds half up at the given scale, so the number of decimals follows rrs: 10000 keeps four.
inline double R4(double x, double rrs) { return std::floor(x * rrs + 0.5) / rrs; }

// Holds the working state of one pond and case. The vectors are 1-based with slot 0 as padding,
// which also lets step t read t - 1.
struct TableRouting {
  // Pond and case.
  int s = 1, c = 1, k = 1, n = 0;
  long N = 0;
  long lastWater = 0;  // the last step with inflow
  double dt = 0, step = 0, rainEnd = 0, rrs = 10000, drs = 10000;
  double Ho = 0, S1 = 0, bottom = 0;
  std::vector<OutletRecord> fac;
  // The copies keep the solver off the shared arrays; changes to those during the run are not seen
  // here.
  OutletPondRecord pond;
  // Level table and level-discharge-storage table, copied once.
  int hqv = 0, rows = 0;
  std::vector<double> TLv, TAv, TVv;           // routing level table (1-based)
  std::vector<double> TL, TS;                  // table rows (1-based)
  std::vector<double> TQ;                      // (set, item, row) flattened
  int items = 0;
  double Tq(int set, int item, int row) const {
    // Flattens (set, item, row) with an unused slot 0 for items and rows. TableBody fills TQ with
    // the same formula, so both must change together.
    return TQ[(static_cast<size_t>(set - 1) * (items + 1) + item) * (rows + 1) + row];
  }
  // Series (1-based steps).
  std::vector<double> I, O, H, A, V;
  // Slots 1 to n are the outlets, n + 1 the spillway, n + 2 the total, n + 4 the infiltrating part
  // and n + 5 the total less that part.
  std::vector<double> cur, prevItems;
  // Options and state.
  bool fuji = false, river = false, hasPump = false, small = false;
  // freeFlag is 1 when all n outlets have a type above 2, else 2. comp is 1 for infiltrating
  // outlets only, 2 for some, 3 for none and 4 for pumps only.
  int freeFlag = 2, comp = 3, waveform = 0, pumps = 0, lastPump = 0;
  // levelRow is the upper row of the level-table segment last used; the area interpolation reads
  // it after the level has been found.
  int overflowCount = 0, zeroCount = 0, levelRow = 2;
  bool hold = false, drained = false, areaSet = false;
  // These solver values outlive a step: a scan that meets a flat row before any sloped one goes on
  // with the previous step's values.
  double Q = 0, kSlope = 0, cInt = 0, tau = 0;
  long P = 1;
  double riverLevel = 0;
  bool spillPassesRest = false, caseCountNonzero = false, zeroDenominator = false;
  // Slope and intercept of every table segment for (set, column n + 2 or n + 3).
  std::vector<double> segK[3][2], segC[3][2], segQ[3][2];
  // Writes storage on each segment as k·Q + c, so the storage equation becomes Q = (S - c) /
  // (dt·30 + k). Storage 100 to 160 over outflow 0.1 to 0.3 gives k = 300 and c = 70; with dt = 10
  // and S = 190, Q is 120 / 600 = 0.2 and the storage 130.
  void BuildSegments() {
    for (int w = 1; w <= 2; ++w)
      for (int col = 0; col < 2; ++col) {
        segK[w][col].assign(rows + 1, 0);
        segC[w][col].assign(rows + 1, 0);
        segQ[w][col].assign(rows + 1, 0);
        for (int r = 1; r <= rows; ++r) segQ[w][col][r] = Tq(w, n + 2 + col, r);
        for (int r = 2; r <= rows; ++r) {
          const double ohi = Tq(w, n + 2 + col, r), olo = Tq(w, n + 2 + col, r - 1);
          // Rows of equal outflow have no slope; their zeros are not used, because the solver
          // treats flat rows apart.
          if (ohi == olo) continue;
          segK[w][col][r] = (TS[r] - TS[r - 1]) / (ohi - olo);
          segC[w][col][r] = TS[r - 1] - segK[w][col][r] * olo;
          if (dt * 30 + segK[w][col][r] == 0) zeroDenominator = true;
        }
      }
  }

  // Set 2 applies only once the time of step t, counted from 0, is past the end of the rain.
  int FujiSet(long t) const { return fuji && static_cast<double>(t - 1) * step > rainEnd ? 2 : 1; }

  void Routed(long t) {
    // Only case 1 feeds the pond's routed outflow; other cases leave it untouched.
    if (k != 1) return;
    PondRoutedOutflow(s, c, 1, t) = cur[n + 2];
    PondRoutedOutflow(s, c, 2, t) = cur[n + 4];
    PondRoutedOutflow(s, c, 3, t) = cur[n + 5];
  }

  // Storage of step t to its level on the routing level table.
  void ConvertStorageToLevel(long t) {
    // Finds the first row holding more than V. Between volumes 0 and 100 at levels 10 and 11, V =
    // 25 gives 10.25; a volume no row exceeds gives the top level Ho.
    int r = 2;
    while (r <= hqv && !(V[t] < TVv[r])) ++r;
    if (r > hqv) {
      H[t] = Ho;
      levelRow = hqv;  // the row pair of the table's top
      return;
    }
    double h = TVv[r] == TVv[r - 1] ? H[t - 1]
                                     : TLv[r - 1] + (TLv[r] - TLv[r - 1]) * (V[t] - TVv[r - 1]) / (TVv[r] - TVv[r - 1]);
    H[t] = Round3(h);
    levelRow = r;
  }

  // The first row pair that encloses h (0 when none).
  int EnclosingRow(double h) const {
    if (ascending) {
      // Strictly ascending rows: the first row at or above h bounds the only pair that can enclose it.
      const auto it = std::lower_bound(TL.begin() + 2, TL.begin() + rows + 1, h);
      if (it == TL.begin() + rows + 1) return 0;
      const int r = static_cast<int>(it - TL.begin());
      // A level below the first row has no enclosing pair, so it reports 0 like a level above the
      // last.
      return TL[r - 1] <= h ? r : 0;
    }
    for (int r = 2; r <= rows; ++r)
      if (TL[r - 1] <= h && h <= TL[r]) return r;
    return 0;
  }
  bool ascending = false;
  double Interpolate(int set, int j, double h, int r) const {
    // No enclosing pair, or two rows at one level, yields no discharge and avoids dividing by
    // zero.
    if (r == 0 || TL[r] == TL[r - 1]) return 0;
    const double lo = Tq(set, j, r - 1), hi = Tq(set, j, r);
    return lo + (hi - lo) * (h - TL[r - 1]) / (TL[r] - TL[r - 1]);
  }

  static bool Infil(int kind) { return kind == 3 || kind == 5 || (kind >= 9 && kind <= 12); }
  static bool FromTable(int kind) {
    return kind <= 2 || kind == 7 || (kind >= 8 && kind <= 12) || (kind == 5 && GuidelineInfiltration != 1);
  }

  void ComputeOutletItemsAtLevel(long t) {
    const double h = H[t];
    const double It = I[t];
    const int set = FujiSet(t);
    const int pair = EnclosingRow(h);
    zeroCount = 0;
    for (int j = 1; j <= n + 1; ++j) {
      const OutletRecord& f = fac[j];
      const int kind = f.type;
      double item = 0;
      bool toStep5 = false;
      if (FromTable(kind)) {
        const bool weir = kind <= 2 || kind == 7 || kind == 8;
        if (weir && j == n + 1 && spillPassesRest) {
          // The total so far covers outlets 1 to n, since the spillway comes last in the loop; the
          // spillway takes the rest of the inflow.
          item = It - cur[n + 2];
          toStep5 = true;
        } else if (weir && river && riverLevel > f.sill) {
          // With the river above the sill, nothing flows unless the pond stands above the river;
          // kind 0 passes nothing in either case.
          if (h <= riverLevel || kind == 0) {
            item = 0;
          } else {
            RiverLevels lv;
            lv.sillRel = f.sill - S1;
            lv.level12 = std::floor((1.2 * f.height + lv.sillRel) * 1000 + 0.5001) / 1000;
            lv.level18 = std::floor((1.8 * f.height + lv.sillRel) * 1000 + 0.5001) / 1000;
            lv.crown3 = std::floor(drs * (f.height + f.sill - S1) + 0.5) / drs;
            lv.crown4 = std::floor((f.height + f.sill - S1) * 1000 + 0.5) / 1000;
            OutletSillRel = lv.sillRel;
            OutletLevel12D = lv.level12;
            OutletLevel18D = lv.level18;
            item = RiverFormulaDischarge(RiverDischargeFormula, f, false, h, riverLevel, S1, lv, 0.0, rrs);
          }
        } else {
          item = Interpolate(set, j, h, pair);
        }
      } else if (kind == 6 && V[t] != 0 && h >= f.sill) {
        // Flows at a fixed rate while there is water in the pond and the level reaches the sill.
        item = f.c1;
      } else if (kind == 4) {
        if (h >= f.sill) {
          // The pump runs up to its height limit; a limit of 0 or less counts as none when S1 is
          // not negative.
          const bool runs = static_cast<float>(h) <= f.height || (f.height <= 0 && S1 >= 0);
          if (runs) {
            const double qp = f.c1;
            // A storage below 0.001 counts as empty, and the pump then passes no more than the
            // inflow. Otherwise it keeps at least the flow of the previous step.
            if (std::floor(V[t] * 1000) / 1000 == 0) {
              item = std::min(It, qp);
            } else {
              item = std::max(qp, prevItems[j]);
              lastPump = j;
            }
          }
        }
      } else if (h >= f.sill) {
        double q;
        if (kind == 5) q = static_cast<double>(f.length) * f.c1 + f.c2 * (h - f.sill);
        else q = static_cast<float>(h) > f.height ? f.c2 * static_cast<double>(f.height) + f.c1 : f.c2 * (h - S1) + f.c1;
        // Exactly at the sill the formula can give more than a nearly empty pond can supply, so
        // the flow is held to the inflow there.
        if (h > f.sill) item = q;
        else if (V[t] < 0.001) item = std::min(It, q);
        else if (caseCountNonzero && n != 1 && It < q) item = 0;
        else item = q;
      }
      (void)toStep5;
      // Items are rounded before they are summed, so the total agrees with the items as stored.
      cur[j] = R4(item, rrs);
      if (j <= n && cur[j] == 0) ++zeroCount;
      if (j == n + 1 && h > Ho) {
        // Above the pond's top, while another outlet is flowing, the spillway is raised to the
        // unreleased inflow if that exceeds its table flow. The total does not yet include the
        // spillway at this point.
        if (zeroCount < n && cur[n + 1] > 0 && It - cur[n + 2] > cur[n + 1]) {
          cur[n + 1] = It - cur[n + 2];
          if (cur[n + 1] < 0) cur[n + 1] = 0;
        }
        if (n == 1 && fac[1].type == 4 && cur[n + 1] < 0) cur[n + 1] = 0;
      }
      cur[n + 2] = R4(cur[n + 2] + cur[j], rrs);
      if (Infil(kind)) {
        cur[n + 4] = R4(cur[n + 4] + cur[j], rrs);
        if (cur[n + 4] < 0) cur[n + 4] = 0;
      }
    }
    cur[n + 5] = cur[n + 2] - cur[n + 4];
    if (cur[n + 5] < 0) cur[n + 5] = 0;
    // A pond that was empty cannot release more than flows in. The excess is taken from the last
    // outlet backwards: inflow 0.5 against outlets of 0.3 and 0.4 cuts the second to 0.2. A first
    // outlet of type 5 gets the same limit up to a storage of 30.
    if (It < cur[n + 2] && (V[t - 1] == 0 || (n >= 1 && fac[1].type == 5 && V[t - 1] <= 30))) {
      double x = cur[n + 2] - It;
      for (int j = n; j >= 1 && x > 0; --j) {
        const double y = std::min(cur[j], x);
        cur[j] = std::floor((cur[j] - y) * drs + 0.5001) / drs;
        x = std::floor((x - y) * drs + 0.5001) / drs;
      }
      // The cuts changed single items, so both totals are summed afresh.
      cur[n + 2] = cur[n + 4] = 0;
      for (int j = 1; j <= n + 1; ++j) {
        cur[n + 2] = R4(cur[n + 2] + cur[j], rrs);
        if (Infil(fac[j].type)) {
          cur[n + 4] = R4(cur[n + 4] + cur[j], rrs);
          if (cur[n + 4] < 0) cur[n + 4] = 0;
        }
      }
      cur[n + 5] = cur[n + 2] - cur[n + 4];
      if (cur[n + 5] < 0) cur[n + 5] = 0;
    }
    O[t] = cur[n + 2];
    Routed(t);
    // The river search needs the storage that follows from this outflow; ConvertStorageToLevel
    // then turns it into the level compared with the trial.
    if (river) {
      V[t] = (I[t - 1] + I[t] - O[t - 1] - O[t]) * dt * 30 + V[t - 1];
      if (V[t] < 0) V[t] = 0;
    }
  }

  void ClearItems() {
    for (int i = 1; i <= n + 5; ++i) cur[i] = 0;
  }

  void AdoptTableRowOutflow(long t, double ohi) {
    Q = ohi;
    O[t] = R4(Q, rrs);
    // Out of an empty pond a row's outflow above the inflow is cut to the inflow and the pond
    // stays empty. Otherwise the storage follows from continuity with the row's outflow.
    if (V[t - 1] == 0 && Q > I[t]) {
      Q = I[t];
      O[t] = R4(I[t], rrs);
      V[t] = 0;
    } else {
      V[t] = (I[t - 1] + I[t] - O[t - 1] - O[t]) * dt * 30 + V[t - 1];
    }
    V[t] = Round3(V[t]);
  }

  // Storage target not positive, no pump, no river: the level at which the table passes I(t).
  // Returns false when no table row passes it.
  bool SolveLevelFromInflow(long t, int column, double& maxArea, double& maxVolume) {
    // With no inflow the pond stands empty at the first sill.
    if (I[t] == 0) {
      O[t] = 0;
      H[t] = S1;
      A[t] = TAv[1];
      V[t] = 0;
      return true;
    }
    O[t] = I[t];
    const int set = FujiSet(t);
    int r = 2;
    while (r <= rows - 1 && !(Tq(set, column, r) > O[t])) ++r;
    if (r > rows - 1) return false;
    const double ohi = Tq(set, column, r), olo = Tq(set, column, r - 1);
    double h = ohi == olo ? H[t - 1] : TL[r - 1] + (TL[r] - TL[r - 1]) * (O[t] - olo) / (ohi - olo);
    h = Round3(h);
    if (h < S1) h = S1;
    H[t] = h;
    // The clamp keeps the row pair inside the level table whatever an earlier step left behind.
    const int lr = levelRow < 2 ? 2 : (levelRow > hqv ? hqv : levelRow);
    if (TLv[lr] != TLv[lr - 1]) {
      const double w = (H[t] - TLv[lr - 1]) / (TLv[lr] - TLv[lr - 1]);
      if (PondHvInputMethod(s, c) == 1) {
        A[t] = TAv[lr - 1] + (TAv[lr] - TAv[lr - 1]) * w;
        if (A[t] > maxArea) maxArea = A[t];
      }
      V[t] = TVv[lr - 1] + (TVv[lr] - TVv[lr - 1]) * w;
    }
    V[t] = Round3(V[t]);
    if (V[t] < 0) V[t] = 0;
    if (V[t] > maxVolume) maxVolume = V[t];
    return true;
  }

  // The rescans of passes p, p + 1, ... with the tolerance growing by 0.0001 per pass, found
  // without repeating them: from pass 1 on every sloped row's tolerance is 0.0001 x (pass + 1), so
  // each row has a first pass at which it is accepted (or a flat row adopted), and the scan of the
  // first such pass stops at the first such row. Leaves pass, row, Q, k, c as the scans would.
  void FastForward(long t, int set, int column, double S, int kind1, double dt30, int& pass, int& row,
                   bool& accepted, bool& adopted) {
    const int p0 = pass;
    constexpr int kNever = 1 << 30;
    int best = kNever, bestRow = 0;
    bool bestAdopt = false;
    double q = Q, kk = kSlope, cc = cInt;
    double bestQ = q, bestK = kk, bestC = cc;
    bool slopedSeen = false;
    auto accepts = [](double olo, double ohi, double qv, int p) {
      // The tolerance widens with the pass number; from 0.1 on it accepts a row whatever its
      // outflow range.
      const double tau = 0.0001 * (p + 1);
      return (olo - tau <= qv && qv <= ohi + tau) || tau >= 0.1;
    };
    for (int r = 2; r <= rows; ++r) {
      const double ohi = Tq(set, column, r), olo = Tq(set, column, r - 1);
      int trig = kNever;
      bool adopt = false;
      if (ohi == olo) {
        // A flat row normally has to wait for pass 1000. It is adopted at once when the first
        // outlet is of kind 3 to 6, or when a tiny outflow meets zero inflow.
        int adoptAt = 1000;
        if ((kind1 >= 3 && kind1 <= 6) || (I[t] == 0 && ohi > 0 && ohi <= 0.01)) adoptAt = p0;
        int acceptAt = kNever;
        // A flat row keeps the tolerance of the sloped row before it, so it can be accepted once
        // that reaches 0.1. The count starts at 990 and tests the same floating-point product as
        // the scan, so both switch at the same pass.
        if (slopedSeen) {
          int p = std::max(p0, 990);
          while (0.0001 * (p + 1) < 0.1) ++p;
          acceptAt = p;
        }
        adopt = adoptAt <= acceptAt;
        trig = std::min(adoptAt, acceptAt);
      } else {
        kk = segK[set][column - n - 2][r];
        cc = segC[set][column - n - 2][r];
        if (dt30 + kk != 0) q = (S - cc) / (dt30 + kk);
        slopedSeen = true;
        // dev is how far q lies outside the row's outflow range. For 0.00025 the search starts at
        // pass 1 with tolerance 0.0002, which fails, and pass 2 with 0.0003 accepts.
        const double dev = std::max(olo - q, q - ohi);
        int p = p0;
        // From pass 999 on the tolerance reaches 0.1 and accepts any row.
        if (dev > 0) p = std::max(p0, std::min(static_cast<int>(std::min(dev / 0.0001, 2000.0)) - 1, 990));
        while (!accepts(olo, ohi, q, p)) ++p;
        trig = p;
      }
      // The strict comparison keeps the lowest row when several share a pass, as a scan from row 2
      // upward would.
      if (trig < best) {
        best = trig;
        bestRow = r;
        bestAdopt = adopt;
        bestQ = q;
        bestK = kk;
        bestC = cc;
      }
    }
    if (bestRow == 0) Stop("貯留方程式の解が求まらないため計算を中止しました");
    pass = best;
    row = bestRow;
    // The solver values are those the scan held at the chosen row; a flat row carries them over
    // from an earlier sloped one.
    Q = bestQ;
    kSlope = bestK;
    cInt = bestC;
    tau = 0.0001 * (pass + 1);
    if (bestAdopt) {
      AdoptTableRowOutflow(t, Tq(set, column, row));
      adopted = true;
    } else {
      accepted = true;
    }
  }

  // Puts the difference d on the first facility of an eligible kind.
  void PutDifference(long t, double d, bool withBottom) {
    if (d == 0) return;
    for (int j = 1; j <= n + 1; ++j) {
      const int kind = fac[j].type;
      bool ok = kind <= 2 || kind == 7 || (withBottom && kind == 6);
      // With several pumps only the last one that ran, or a later one, may take the difference.
      if (kind == 4) ok = pumps == 1 || j >= lastPump;
      if (!ok) continue;
      if (kind == 6 && j <= n) {
        cur[j] = 0;
        d = 0;
      } else {
        cur[j] += d;
        if (cur[j] < 0) {
          cur[j] = 0;
          d = 0;
        }
      }
      // The infiltration sum stays as it is, so the difference counts as released outflow in both
      // totals.
      cur[n + 2] += d;
      cur[n + 5] += d;
      Routed(t);
      return;
    }
  }
};

void TableBody(const ProgressCallback& progress) {
  TableRouting R;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  if (k < 1 || k > 5) Stop("想定断面のケース番号が範囲外のため計算できません");
  R.s = s;
  R.c = c;
  R.k = k;
  const int n = R.n = PondOutletCount(s, c);
  if (n < 0 || n > 10) Stop("放流施設数が範囲外のため計算できません");
  const long N = R.N = PondStepCount(s, c);
  if (N < 1) Stop("計算ステップ数が0のため計算できません");
  // The routing arrays must have room for all steps and n + 5 items before anything is written to
  // them.
  PrepareRoutingArrays(N, k, n + 5);
  R.dt = TimeStepMinutes;
  if (!(R.dt > 0)) Stop("計算時間ピッチが0以下のため計算できません");
  R.step = RoutePitchMinutes;
  R.rainEnd = RainEndMinutes;
  R.rrs = RunoffRoundScale;
  R.drs = DischargeRoundScale;
  if (!(R.rrs > 0) || !(R.drs > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  R.Ho = PondRouteTopLevel(s, c);
  R.fac.resize(n + 2);
  for (int j = 1; j <= n + 1; ++j) R.fac[j] = LoadOutletRecord(j, k);
  R.pond = LoadOutletPondRecord(k);
  R.S1 = R.fac[1].sill;
  R.fuji = FujiOutletCriterion == 1;
  R.waveform = PondRainWaveform(s, c);
  R.hqv = PondHqvRowCount(s, c);
  const bool cases = PondCaseCount(s, c) != 0;
  // a pond passing its inflow through may have no table (its routing inputs are not prepared)
  if ((cases || R.hqv != 0) && (R.hqv < 2 || R.hqv > PondRouteLevel.UBound(3)))
    Stop("水位容量表の行数が不足しているため計算できません");
  R.TLv.assign(R.hqv + 2, 0);
  R.TAv.assign(R.hqv + 2, 0);
  R.TVv.assign(R.hqv + 2, 0);
  for (int r = 1; r <= R.hqv; ++r) {
    R.TLv[r] = PondRouteLevel(s, c, r);
    R.TAv[r] = PondRouteArea(s, c, r);
    R.TVv[r] = PondRouteVolume(s, c, r);
  }
  R.rows = PondStorageTableRows(s, c);
  if (cases) {
    if (R.rows < 2 || !RouteTableValues.Contains(k, R.fuji ? 2 : 1, n + 3, R.rows) ||
        !RouteTableLevelSeries.Contains(k, R.rows) || !RouteTableStorageSeries.Contains(k, R.rows))
      Stop("水位・放流量・貯留量表が作成されていないため計算できません");
  } else {
    // Without cases there may be no table; one padded row keeps the vectors valid.
    R.rows = std::max(R.rows, 1);
  }
  R.items = n + 3;
  R.TL.assign(R.rows + 1, 0);
  R.TS.assign(R.rows + 1, 0);
  R.TQ.assign(static_cast<size_t>(2) * (R.items + 1) * (R.rows + 1), 0);
  if (cases) {
    for (int r = 1; r <= R.rows; ++r) {
      R.TL[r] = RouteTableLevelSeries(k, r);
      R.TS[r] = RouteTableStorageSeries(k, r);
      for (int w = 1; w <= (R.fuji ? 2 : 1); ++w)
        for (int i = 1; i <= R.items; ++i)
          R.TQ[(static_cast<size_t>(w - 1) * (R.items + 1) + i) * (R.rows + 1) + r] = RouteTableValues(k, w, i, r);
    }
  }
  R.BuildSegments();
  // Only strictly rising levels allow the binary search in EnclosingRow; otherwise it scans the
  // rows.
  R.ascending = true;
  for (int r = 2; r <= R.rows; ++r)
    if (!(R.TL[r] > R.TL[r - 1])) R.ascending = false;
  // Two conditions are needed for the spillway to pass the whole rest: its sill equals the first
  // outlet's, and the design kind is 9 or there are no cases.
  R.spillPassesRest = PondCalcSillHeight(s, c, 1) == PondCalcSillHeight(s, c, n + 1) &&
                      (PondDesignKind(s, c) == 9 || PondCaseCount(s, c) == 0);
  R.caseCountNonzero = PondCaseCount(s, c) != 0;
  R.I.assign(N + 1, 0);
  for (long t = 1; t <= N; ++t) R.I[t] = PondInflowSeries(s, c, t);
  R.lastWater = LastStepWithInflow(s, c, N);
  // a pond in use alone routes no inflow past the rain's runoff (C2)
  if (PondCombinedUse(s, c) == 2) R.lastWater = std::min<long>(R.lastWater, RainRunoffEndStep);
  R.O.assign(N + 1, 0);
  R.H.assign(N + 1, 0);
  R.A.assign(N + 1, 0);
  R.V.assign(N + 1, 0);
  R.cur.assign(n + 6, 0);
  R.prevItems.assign(n + 6, 0);

  // A. Preparation.
  const double maxInflow = PondMaxInflow(s, c);
  R.small = maxInflow < 0.2;
  double maxLevel = R.S1, maxArea = 0, maxVolume = 0, maxDischarge = 0, qohor = 0, maxInfil = 0;
  PondCaseCutOffMark(s, c, k) = "";
  R.H[1] = R.S1;
  R.A[1] = R.TAv[1];
  R.V[1] = cases ? R.TS[1] : (RouteTableStorageSeries.Contains(k, 1) ? RouteTableStorageSeries(k, 1) : 0.0);
  if (PondDataVersion(s, c) <= 2.22f) PondBottomLevel(s, c) = R.H[1];
  PondBottomLevel(s, c) = Round3(PondBottomLevel(s, c));
  R.bottom = PondBottomLevel(s, c);
  const double spillSill = R.fac[n + 1].sill;
  const double report1 = PondReportSillHeight(s, c, 1, k);
  // The level at which a drained pond ends the run: the bottom level where it fits the sills, else
  // the starting level.
  double endLevel;
  if (R.bottom <= spillSill &&
      ((report1 <= R.S1 && R.bottom >= R.S1) || (report1 > R.S1 && R.bottom <= R.S1)))
    endLevel = R.bottom;
  else
    endLevel = Round3(R.H[1]);
  // Items of the case start cleared: step 1 here, the routed steps as they are routed, the rest
  // after the end.
  for (long i = 1; i <= n + 5; ++i) RouteOutflowItems(i, 1, k) = 0;
  R.P = 1;
  // P becomes the first step with the peak inflow and splits the corrections below into rising and
  // falling parts. It stays 1 if no step matches exactly.
  for (long t = 1; t <= N; ++t) {
    if (R.I[t] == maxInflow) {
      R.P = t;
      break;
    }
  }
  const double topLevel = PondWorkLevel(s, c, PondHfvCalcRows(s, c) >= 1 ? PondHfvCalcRows(s, c) : 1);
  int topRow = 0;
  for (int r = 1; r <= R.hqv; ++r) {
    if (R.TLv[r] == topLevel) {
      topRow = r;
      break;
    }
  }
  PondTopLevelStep(s, c) = static_cast<Integer>(topRow);

  // Steps after the end are written as zeros; O needs no test because unrouted steps still hold
  // its initial 0.
  auto writeSeries = [&](long upto) {
    for (long t = 1; t <= N; ++t) {
      const bool in = t <= upto;
      RouteLevelSeries(t, k) = in ? R.H[t] : 0;
      RouteAreaSeries(t, k) = in ? R.A[t] : 0;
      RouteStorageSeries(t, k) = in ? R.V[t] : 0;
      RouteOutflowSeries(t, k) = R.O[t];
    }
  };

  // Without cases the inflow leaves unchanged and no storage equation is solved; the function
  // returns from this block.
  if (!cases) {
    for (long t = 1; t <= N; ++t)
      for (long i = 1; i <= n + 5; ++i) RouteOutflowItems(i, t, k) = 0;
    PondOptimalCase(s, c) = 1;
    PondMaxDischarge(s, c, 1) = 0;
    for (long t = 1; t <= N; ++t) {
      RouteOutflowSeries(t, 1) = R.I[t];
      RouteOutflowItems(2, t, 1) = R.I[t];
      RouteOutflowItems(3, t, 1) = R.I[t];
      if (PondFacilityType(s, c) == 5) {
        PondCatchmentInfiltration(s, c, t) = 0;
        RouteOutflowItems(4, t, 1) = 0;
      } else {
        RouteOutflowItems(4, t, 1) = PondCatchmentInfiltration(s, c, t);
      }
      if (R.I[t] > PondMaxDischarge(s, c, 1)) PondMaxDischarge(s, c, 1) = R.I[t];
      PondRoutedOutflow(s, c, 1, t) = RouteOutflowItems(2, t, 1);
      PondRoutedOutflow(s, c, 2, t) = RouteOutflowItems(4, t, 1);
      PondRoutedOutflow(s, c, 3, t) = 0;
    }
    for (long t = 1; t <= N; ++t) {
      RouteLevelSeries(t, k) = R.H[t];
      RouteAreaSeries(t, k) = R.A[t];
      RouteStorageSeries(t, k) = R.V[t];
    }
    PondCaseEndStep(s, c, k) = N;
    return;
  }

  int above2 = 0, cInf = 0;
  for (int j = 1; j <= n; ++j) {
    const int kind = R.fac[j].type;
    if (kind > 2) ++above2;
    if (TableRouting::Infil(kind)) ++cInf;
    if (kind == 4) ++R.pumps;
  }
  R.freeFlag = above2 == n ? 1 : 2;
  NoOrificeOutlets = static_cast<Integer>(R.freeFlag);
  R.comp = cInf == n ? 1 : (cInf > 0 ? 2 : 3);
  // This comes after the infiltration test because it replaces that result when the pumps make up
  // all the outlets.
  if (R.pumps == n) R.comp = 4;
  PondOutletMix(s, c) = static_cast<Integer>(R.comp);
  R.hasPump = R.pumps > 0;
  R.river = RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1;
  if (RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1 && PondRiverLevelSource(s, c) == 1)
    ComputeRiverLevelSeries();
  // The river levels may just have been computed, so the range check has to follow that call.
  if (R.river) Require(PondRiverLevel, "PondRiverLevel", s, c, N);
  const int kind1 = n >= 1 ? R.fac[1].type : R.fac[1].type;
  const bool alone = PondCombinedUse(s, c) == 2;

  long endStep = N;
  bool ended = false;
  // Half a step in seconds: dt = 10 min gives 300, the weight of each inflow and outflow in the
  // storage balance.
  const double dt30 = R.dt * 30;
  for (long t = 2; t <= N; ++t) {
    R.areaSet = false;
    R.riverLevel = R.river ? PondRiverLevel(s, c, t) : 0.0;
    // The previous items must be saved before clearing, since a running pump reads its last flow
    // from them.
    for (int i = 1; i <= n + 5; ++i) R.prevItems[i] = R.cur[i];
    R.ClearItems();
    bool skipToProgress = false;
    if (R.river) {
      // C1: decimal search of the level against the river.
      float base = static_cast<float>(std::floor(R.S1));
      // The digits are searched from 1 down to 0.0001. The trial rises until the storage it leads
      // to gives a lower level, then goes back one increment and the next digit begins. From base
      // 12, overshooting at 13 returns to 12 and tries 12.1 next.
      for (int d = 0; d <= 4; ++d) {
        const float inc = static_cast<float>(std::pow(10.0, -d));
        float trial = base;
        for (int j = 1; j <= 10; ++j) {
          trial = trial + inc;
          R.H[t] = trial;
          base = static_cast<float>(R.H[t]);
          R.ClearItems();
          R.ComputeOutletItemsAtLevel(t);
          R.ConvertStorageToLevel(t);
          if (static_cast<float>(R.H[t]) < base) {
            base = trial - inc;
            break;
          }
        }
      }
      R.H[t] = std::floor(static_cast<double>(base) * 10000 + 0.5001) / 10000;
      // The search may have ended on an overshooting trial, so the items are computed again at the
      // level kept.
      R.ClearItems();
      R.ComputeOutletItemsAtLevel(t);
    } else {
      // C2: the storage equation on the table.
      const bool falling = R.V[t - 1] != 0 && R.V[t - 1] < maxVolume;
      const int column = falling ? n + 3 : n + 2;
      if (alone && t > RainRunoffEndStep) {
        R.I[t] = 0;
        PondInflowSeries(s, c, t) = 0;
      }
      // S is the new storage plus dt30 times the new outflow, the two unknowns. Inflows 0.5 and
      // 0.7, outflow 0.2, dt30 = 300 and storage 100 give S = 400.
      const double S = (R.I[t - 1] + R.I[t] - R.O[t - 1]) * dt30 + R.V[t - 1];
      const int set = R.FujiSet(t);
      bool toC3 = true;
      if (S <= 0) {
        if (R.river || R.hasPump) {
          // With a pump the storage is set to empty and the step goes on to the outlet items,
          // where the pump is held to the inflow.
          R.V[t] = 0;
        } else {
          if (R.levelRow > R.rows) R.levelRow = 2;
          if (!R.SolveLevelFromInflow(t, column, maxArea, maxVolume)) {
            // No row passes this inflow, so the routing ends at this step with no outflow.
            endStep = t;
            ended = true;
            R.O[t] = 0;
            break;
          }
          toC3 = false;
          skipToProgress = true;
        }
      } else {
        int pass = 0, fails = 0, scanEnd = R.rows;
        bool accepted = false, adopted = false;
        int row = 2;
        for (int guard = 0; !accepted && !adopted; ++guard) {
          if (guard > 4000) Stop("貯留方程式の解が求まらないため計算を中止しました");
          const double* tq = R.segQ[set][column - n - 2].data();
          const double* sk = R.segK[set][column - n - 2].data();
          const double* sc = R.segC[set][column - n - 2].data();
          const bool duringRain = static_cast<double>(t) * R.step <= R.rainEnd;
          const double It = R.I[t];
          const bool free2 = R.freeFlag == 2, free1 = R.freeFlag == 1;
          // On repeated scans a flat row may end the search, because its outflow is known without
          // a slope: from pass 1 if the first outlet is of kind 3 to 6, else from pass 1000.
          const bool flatAdopts = (pass >= 1000 && free2) || (kind1 >= 3 && kind1 <= 6 && pass >= 1);
          const double tauPass = 0.0001 * (pass + 1);
          // The scan works on local copies; they are stored back on adoption or after the loop, so
          // the next scan or step starts from them.
          double q = R.Q, kk = R.kSlope, cc = R.cInt, tau = R.tau;
          for (row = 2; row <= scanEnd; ++row) {
            const double ohi = tq[row], olo = tq[row - 1];
            if (ohi == olo) {
              if ((row == scanEnd && free1) || flatAdopts || (It == 0 && free2 && ohi > 0 && ohi <= 0.01)) {
                R.Q = q;
                R.kSlope = kk;
                R.cInt = cc;
                R.tau = tau;
                R.AdoptTableRowOutflow(t, ohi);
                adopted = true;
                break;
              }
              // Drops a tolerance carried over from earlier, which could otherwise accept this
              // flat first row.
              if (row == 2) tau = 0;
            } else {
              kk = sk[row];
              cc = sc[row];
              // Solves for the outflow on this segment. The tolerance set next is 0 during the
              // rain, unless there is an outlet of type 2 or lower and either q differs from the
              // inflow by more than 0.01 or the scan is a repeat.
              if (dt30 + kk != 0) q = (S - cc) / (dt30 + kk);
              if (duringRain && !(free2 && (std::fabs(q - It) > 0.01 || pass >= 1)))
                tau = 0;
              else
                tau = tauPass;
            }
            if ((olo - tau <= q && q <= ohi + tau && ohi != olo) || tau >= 0.1) {
              accepted = true;
              break;
            }
          }
          if (!adopted) {
            R.Q = q;
            R.kSlope = kk;
            R.cInt = cc;
            R.tau = tau;
          }
          if (accepted || adopted) break;
          ++fails;
          if (R.freeFlag == 2) {
            // The repeat of pass 0 finds what the first scan found; from pass 1 on the passes differ
            // only by their tolerance.
            if (R.zeroDenominator && fails == 1) continue;  // the repeat may carry another Q
            pass = 1;
            R.FastForward(t, set, column, S, kind1, dt30, pass, row, accepted, adopted);
            break;
          } else {
            // With freeFlag 1 there are two scans at most: the whole table, then row 2 alone,
            // whose values are taken even if they miss its range.
            if (fails >= 2) {
              // The scan of row 2 alone failed too: row 2 with the values computed for it.
              row = 2;
              accepted = true;
              break;
            }
            scanEnd = 2;
            ++pass;
          }
        }
        if (accepted && !adopted) {
          const double ohi = R.Tq(set, column, row), olo = R.Tq(set, column, row - 1);
          // On a nearly flat segment a small error in outflow means a large one in storage, so the
          // row's outflow is used and the storage follows from continuity.
          if (std::fabs(ohi - olo) <= 0.001 && (R.waveform == 5 || pass >= 10)) {
            R.AdoptTableRowOutflow(t, ohi);
          } else {
            R.V[t] = R.kSlope * R.Q + R.cInt;
            if (R.V[t] < 0) R.V[t] = 0;
            if (R.Q < 0) R.Q = 0;
            R.O[t] = R4(R.Q, R.rrs);
            if (R.freeFlag == 1) R.V[t] = Round3(R.V[t]);
          }
        }
      }
      if (toC3) {
        // C3: level, items and re-check.
        if (R.V[t] < 0) R.V[t] = 0;
        R.ConvertStorageToLevel(t);
        R.ComputeOutletItemsAtLevel(t);
        // Rv is the storage that follows from the outlet items just computed, which can differ
        // from the table's solution.
        double Rv = Round3((R.I[t - 1] + R.I[t] - R.O[t - 1] - R.O[t]) * dt30 + R.V[t - 1]);
        if (Rv < 0) Rv = 0;
        if ((R.comp == 1 || R.hasPump) && Rv > 0 && std::floor(R.V[t] + 0.5) != std::floor(Rv + 0.5) &&
            R.zeroCount < n) {
          R.V[t] = Rv;
          R.ConvertStorageToLevel(t);
          // The items add onto cur, so the second evaluation needs it cleared again.
          R.ClearItems();
          R.ComputeOutletItemsAtLevel(t);
          R.V[t] = (R.I[t - 1] + R.I[t] - R.O[t - 1] - R.O[t]) * dt30 + R.V[t - 1];
          if (R.V[t] < 0) R.V[t] = 0;
          R.ConvertStorageToLevel(t);
        } else if ((R.comp == 1 || R.comp == 2) && maxInflow < 1.0) {
          R.V[t] = Rv;
          R.ConvertStorageToLevel(t);
          R.ClearItems();
          R.ComputeOutletItemsAtLevel(t);
        }
        // C4: corrections of four-decimal discharges.
        if (DischargeAccuracy == 1) {
          // D1 compares the table's solution with the inflow and D2 the sum of the outlet items;
          // the corrections below need their signs.
          const double D1 = R4(R4(R.Q, R.rrs) - R.I[t], R.rrs);
          const double D2 = R4(R.cur[n + 2] - R.I[t], R.rrs);
          if (!((R.comp == 1 || R.comp == 4) && R.H[t] <= R.Ho)) {
            if (R.V[t - 1] == 0 && !(D1 < -0.0002 && D2 < -0.0002)) {
              // A pond that was empty stays empty and passes its inflow, unless both outflows fall
              // short of it by more than 0.0002.
              R.O[t] = R4(R.I[t], R.rrs);
              R.H[t] = R.S1;
              R.A[t] = R.TAv[1];
              R.V[t] = 0;
              R.PutDifference(t, R4(R.O[t] - R.cur[n + 2], R.rrs), true);
              // Keeps the area step below from replacing the bottom area set here.
              R.areaSet = true;
            } else if ((t <= R.P && R.waveform != 5 && R.I[t] > 0 && D2 > 0) ||
                       (R.waveform == 5 && R.H[t] < R.bottom && t > R.P && R.I[t] > 0 && R.I[t] < R.I[t - 1] &&
                        D2 < 0)) {
              // Brings the outflow to the inflow: up to the peak this removes an excess, so a
              // total of 0.52 against an inflow of 0.50 takes 0.02 off an outlet.
              R.O[t] = R4(R.I[t], R.rrs);
              R.PutDifference(t, R4(R.I[t] - R.cur[n + 2], R.rrs), false);
            }
          }
          if (R.H[t] >= R.Ho && (R.small || R.overflowCount <= 1)) {
            if (R.small) {
              double sum = 0;
              for (int j = 1; j <= n; ++j) {
                const int kind = R.fac[j].type;
                if (kind <= 2 || kind == 4 || kind == 7) sum += R.cur[j];
              }
              R.cur[n + 2] = sum;
              // The spillway takes the inflow the listed outlets leave, never less than 0, and the
              // totals are rebuilt to match.
              R.cur[n + 1] = R.I[t] - R.cur[n + 2];
              if (R.cur[n + 1] < 0) R.cur[n + 1] = 0;
              R.cur[n + 2] += R.cur[n + 1];
              R.cur[n + 5] = R.cur[n + 2] - R.cur[n + 4];
              if (R.cur[n + 5] < 0) R.cur[n + 5] = 0;
              R.Routed(t);
            }
            ++R.overflowCount;
            // The level is pinned just above the top, with area and volume of the row below the
            // last. Unless the peak inflow is small, this happens on at most two steps.
            R.H[t] = R.Ho + 0.0001;
            R.A[t] = R.TAv[R.hqv - 1];
            R.V[t] = R.TVv[R.hqv - 1];
          }
          if (R.H[t] < R.bottom && !R.hold && t > R.P && R.I[t] > 0 && R.I[t] < R.I[t - 1] && D2 < 0) {
            // This holding of the previous level, area and volume happens once per run; the flag
            // blocks a repeat.
            R.hold = true;
            R.H[t] = R.H[t - 1];
            R.A[t] = R.A[t - 1];
            R.V[t] = R.V[t - 1];
          }
        }
      }
    }
    if (!skipToProgress) {
      // C5: maxima and area.
      if (R.V[t] > maxVolume) maxVolume = R.V[t];
      if (R.cur[n + 5] > maxDischarge) maxDischarge = R.cur[n + 5];
      if (R.H[t] > maxLevel) maxLevel = R.H[t];
      if (R.comp == 1 || R.comp == 2) {
        if (R.cur[n + 5] > qohor) qohor = R.cur[n + 5];
        if (R.cur[n + 4] > maxInfil) maxInfil = R.cur[n + 4];
      }
      if (PondHvInputMethod(s, c) == 1) {
        if (!R.areaSet) {
          // Keeps the row pair within the level table before the area is interpolated on it.
          const int lr = R.levelRow < 2 ? 2 : (R.levelRow > R.hqv ? R.hqv : R.levelRow);
          if (R.TLv[lr] == R.TLv[lr - 1]) R.A[t] = R.A[t - 1];
          else R.A[t] = R.TAv[lr - 1] + (R.TAv[lr] - R.TAv[lr - 1]) * (R.H[t] - R.TLv[lr - 1]) / (R.TLv[lr] - R.TLv[lr - 1]);
        }
        if (R.A[t] < 0) R.A[t] = 0;
        if (R.A[t] > maxArea) maxArea = R.A[t];
      }
    }
    for (int i = 1; i <= n + 5; ++i) RouteOutflowItems(i, t, k) = R.cur[i];
    // C6: progress and end test.
    if (progress) progress(ProgressPercent(t, N));
    // With waveform 5 the end test is not reached before the rain's runoff is over.
    if (R.waveform == 5 && t < RainRunoffEndStep) continue;
    // a pond drained after the rain still routes the inflow that arrives later
    if (t > R.lastWater && (R.waveform == 5 || static_cast<float>(t * R.step) > R.rainEnd)) {
      // The level is rounded before it is compared with endLevel, so a tiny remainder does not
      // prolong the run.
      const double h = Round3(R.H[t]);
      // the pond's river counts only while the data consider the river level
      const bool stop = R.river ? (R.I[t] == 0 && h <= endLevel) : h <= endLevel;
      if (stop) {
        R.drained = true;
        endStep = t;
        ended = true;
        break;
      }
    }
  }
  // A step that found no table row left the loop before its items were stored, so they are written
  // here.
  if (ended && endStep >= 1) {
    for (int i = 1; i <= n + 5; ++i) RouteOutflowItems(i, endStep, k) = R.cur[i];
  }
  // Clears what an earlier run may have left in the steps after the end.
  for (long t = endStep + 1; t <= N; ++t)
    for (int i = 1; i <= n + 5; ++i) RouteOutflowItems(i, t, k) = 0;

  PondMaxLevel(s, c, k) = maxLevel;
  PondMaxArea(s, c, k) = maxArea;
  PondMaxVolume(s, c, k) = maxVolume;
  PondMaxDischarge(s, c, k) = maxDischarge;
  PondQohor(s, c, k) = qohor;
  PondMaxInfiltration(s, c, k) = maxInfil;

  // D. End of the routing.
  const long T = endStep;
  PondCaseEndStep(s, c, k) = T;
  const double step = R.step;
  double drop = 0, depth = 0;
  bool toEmpty = false;
  if (static_cast<float>((T - 1) * step) == static_cast<float>(R.rainEnd)) {
    drop = 1;
    depth = 0;
    toEmpty = true;
  } else {
    // drop is the fall of the level in the last step and depth the bottom level minus the final
    // level, negative while water is left above the bottom.
    drop = T >= 2 ? static_cast<float>(R.H[T - 1] - R.H[T]) : 0.0;
    depth = R.bottom - R.H[T];
    if (T == N || drop == 0 || PondTableTopFlag(s, c) == 1) {
      PondCaseCutOffMark(s, c, k) = "*";
      PondPeakTime(s, c, k) = static_cast<Single>(std::floor(T * step + 0.5));
    } else {
      toEmpty = true;
    }
  }
  if (toEmpty) {
    // If the pond did not drain, the time is extended at the last rate of fall. With step 10, T =
    // 31, the level 0.02 above the bottom and a drop of 0.01, the result is 300 + 20 = 320.
    if (R.drained) PondPeakTime(s, c, k) = static_cast<Single>(std::floor((T - 1) * step + 0.5));
    else if (drop != 0)
      PondPeakTime(s, c, k) = static_cast<Single>(std::floor((T - 1) * step + 0.5) - step * depth / drop);
  }
  writeSeries(T);
  // Takes the mark back where the level did not fall or the top flag is set, so it remains only
  // for a level still changing at the last step.
  if (drop == 0 || PondTableTopFlag(s, c) == 1) PondCaseCutOffMark(s, c, k) = "";
  const int kind = PondDesignKind(s, c);
  // These kinds show the time in hours after the rain: 420 minutes with rain ending at 300 gives
  // 2.
  if (kind == 7 || kind == 8) {
    const double D = R.waveform == 5 ? RecordedRainMinutes : R.rainEnd;
    PondPeakTimeShown(s, c, k) = static_cast<Single>((PondPeakTime(s, c, k) - D) / 60);
  } else {
    PondPeakTimeShown(s, c, k) = PondPeakTime(s, c, k);
  }
  if (R.freeFlag == 1) {
    for (long st = 1; st <= T; ++st) {
      // Shares the total out in outlet order: a total of 0.5 over items 0.3 and 0.4 becomes 0.3
      // and 0.2 with no spillway flow. Only what outlets 1 to n cannot take goes to the spillway.
      double rest = RouteOutflowItems(n + 2, st, k);
      bool stopped = false;
      for (int j = 1; j <= n; ++j) {
        if (RouteOutflowItems(j, st, k) >= rest) {
          RouteOutflowItems(j, st, k) = rest;
          stopped = true;
          break;
        }
        rest -= RouteOutflowItems(j, st, k);
      }
      RouteOutflowItems(n + 1, st, k) = stopped ? 0 : rest;
    }
  }
}

}  // namespace

// Works on CurrentStage, CurrentColumn and CurrentCase, so these must be set beforehand; an empty
// progress callback is allowed.
void RoutePondByStorageTable(const ProgressCallback& progress) {
  Guarded([&] { TableBody(progress); });
}

}  // namespace engine
