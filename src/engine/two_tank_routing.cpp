/*
 * Routes a stormwater pond of two tanks through time: tank 1 takes the inflow and spills over a
 * side weir into tank 2, whose first outlet can send water back one step later. For each step a
 * trial search finds the level at which the outlet discharges, the water balance and the
 * level-volume table agree. Tank 1 is solved first because its spill is tank 2's inflow in that
 * step. When tank 2 rises above the weir crest, both are solved as one body on a combined table
 * until the level falls below the crest again. State lives in one local struct, loaded from the
 * shared pond arrays and written back at the end; a second entry point runs the discharge
 * calculation for a single step.
 */
#include <cmath>
#include <vector>

#include "engine/array_guard.h"
#include "engine/outlet_discharge.h"
#include "engine/routing.h"
#include "engine/weir_overflow.h"

namespace engine {

namespace {

// Rows count from 1, so row[0] stays unused, and row n + 1 is the overflow row. S1, the sill of
// row 1, is the datum from which Step measures heads.
struct TankRows {
  int n = 0;
  std::vector<OutletRecord> row;  // 1 .. n + 1
  OutletPondRecord pond;
  double S1 = 0;
  float rim = 0;       // Hr
  double vtop = 0;     // full volume
};

// Arrays indexed by tank use 1 for the inflow tank and 2 for the pond; column 3 holds the joined
// body. Index 0 is left unused.
struct TwoTank {
  int s = 1, c = 1, k = 1;
  long N = 0;
  double dt = 0, drs = 10000, rrs = 10000;
  TankRows tank[3];
  // Series (step, column 1-3), items (step, tank, item).
  std::vector<double> H[4], A[4], V[4];
  // weir[i] is written while solving tank 1 and read as tank 2's inflow in the same step. ret[i +
  // 1] is written while solving tank 2 and read as tank 1's inflow in the next step.
  std::vector<double> weir, ret;  // weir overflow (step), return flow (step)
  std::vector<double> items[3];   // flattened (step, item)
  int width = 0;
  // For a tank with n outlets, j = 1 to n are the outlets, n + 1 the overflow row, n + 2 the
  // total, n + 4 the infiltrating part and n + 5 the rest. The width comes from the tank with more
  // outlets, so both tanks share one layout.
  double& Item(int t, long i, int j) { return items[t][static_cast<size_t>(i) * width + j]; }
  // Tables.
  std::vector<double> L1, A1, V1;  // inflow tank
  int rows1 = 0;
  std::vector<double> L2, A2, V2;  // regulating pond
  int rows2 = 0;
  std::vector<double> LC, VC;      // combined
  int rowsC = 0;
  // topRow is the pond table row at the working top level, or 0 when no row matches, in which case
  // the last row is used. rOver is the row matching Ho and falls back to the last row.
  int topRow = 0, rOver = 0;
  double Ho = 0;
  float crest = 0;
  bool fuji = false, mie = false;
  // One flag serves both tanks. Results sets it for tank 1 and then for tank 2, so the searches of
  // the next step see the pond's state.
  Integer pondFull = 0;

  // The extra 0.0001 lifts products that land just under a half: 1000.49995 becomes 1001 here but
  // 1000 with a plain 0.5. Rd and Rt round without it, Rt on the runoff scale.
  double R(double x) const { return std::floor(x * drs + 0.5001) / drs; }
  double Rd(double x) const { return std::floor(x * drs + 0.5) / drs; }
  double Rt(double x) const { return std::floor(x * rrs + 0.5) / rrs; }

  // Tank 1 receives the hydrograph plus the flow returned by the previous step's gate. Tank 2
  // receives the weir overflow of the same step, so this value is valid for tank 2 only after tank
  // 1 has been evaluated.
  double Qin(int t, long i) const {
    if (i < 1) return 0;
    return t == 1 ? PondInflowSeries(s, c, i) + ret[i] : weir[i];
  }

  // Interpolates linearly. The search for r stops at the last row, so a level outside the table
  // continues the line of the nearest end segment. Two equal levels would divide by zero, hence
  // the lower row's volume is taken.
  double VolumeAt(int t, double level) const {
    const std::vector<double>& L = t == 1 ? L1 : L2;
    const std::vector<double>& Vv = t == 1 ? V1 : V2;
    const int rows = t == 1 ? rows1 : rows2;
    int r = 2;
    while (r < rows && !(level <= L[r])) ++r;
    double v = L[r] == L[r - 1] ? Vv[r - 1] : Vv[r - 1] + (Vv[r] - Vv[r - 1]) * (level - L[r - 1]) / (L[r] - L[r - 1]);
    return Round3(v);
  }

  // Merges the levels of both tables into one ascending list and gives each level the sum of both
  // tanks' volumes. It reads L1, V1, L2 and V2, so these must be loaded first.
  void BuildCombined() {
    std::vector<double> list;
    for (int r = 1; r <= rows1; ++r) list.push_back(L1[r]);
    for (int r = 1; r <= rows2; ++r) list.push_back(L2[r]);
    // The combined table has 100 usable rows, and every level of both tables may survive the
    // merge.
    if (list.size() > 100) Stop("流入槽と調節池の水位表の行数の合計が100を超えるため計算できません");
    const size_t m = list.size();
    // Of equal levels one copy survives; the others become 99999, which sorts to the end and is
    // left out of the count. For three equal values, i = 1 marks the first, i = 2 marks the
    // second, and the third remains.
    for (size_t i = 1; i < m; ++i) {
      for (size_t j = 0; j < m; ++j) {
        if (j != i && list[j] == list[i]) {
          list[j] = 99999;
          break;
        }
      }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](double a, double b) { return static_cast<float>(a) < static_cast<float>(b); });
    int count = 0;
    for (size_t i = 0; i < m; ++i)
      if (list[i] < 99999) count = static_cast<int>(i + 1);
    // The combined table ends at the lower of the two tops, because above it one of the tanks has
    // no table left.
    const double limit = L1[rows1] > L2[rows2] ? L2[rows2] : L1[rows1];
    auto r5 = [](double x) { return std::floor(x * 100000 + 0.5001) / 100000; };
    for (int p = 1; p <= count; ++p) {
      if (r5(list[p - 1]) == r5(limit)) {
        count = p;
        break;
      }
    }
    rowsC = count;
    LC.assign(101, 0);
    VC.assign(101, 0);
    // Rows 51 to 100 are read first so that writing back all 100 rows keeps what they held, unless
    // the new table reaches them. Unused rows below 51 are written as zero.
    for (int r = 51; r <= 100; ++r) {
      LC[r] = PondCalcInflowTankLevel(s, c, r, 1);
      VC[r] = PondCalcInflowTankVolume(s, c, r, 1);
    }
    for (int u = 1; u <= count; ++u) {
      LC[u] = list[u - 1];
      VC[u] = VolumeAt(2, LC[u]) + VolumeAt(1, LC[u]);
    }
    PondCalcInflowTankRows(s, c, 1) = static_cast<Integer>(rowsC);
    for (int r = 1; r <= 100; ++r) {
      PondCalcInflowTankLevel(s, c, r, 1) = LC[r];
      PondCalcInflowTankVolume(s, c, r, 1) = VC[r];
    }
  }

  // The two-tank step: discharges of tank t at step i at the trial levels H(i, 1) and H(i, 2).
  void Step(long i, int t, bool merged) {
    // The totals are added up as the rows are processed, so the items of this step must be zero on
    // entry; Evaluate sees to that. Rows run in ascending order because the overflow row needs the
    // discharges of the outlets before it.
    const TankRows& tk = tank[t];
    const int n = tk.n;
    const double level = H[t][i];
    const double S1 = tk.S1;
    for (int j = 1; j <= n + 1; ++j) {
      const OutletRecord& f = tk.row[j];
      const int type = f.type;
      LoopIndex = static_cast<Integer>(j);
      // An outlet above the water is skipped and keeps the zero left by ClearItems.
      if (level < f.sill) continue;
      const double sr = R(f.sill - S1);
      const double D = f.height, B = f.width;
      OutletSillRel = sr;
      // These bounds are heads above S1. An opening 0.5 high with its sill 0.1 above the datum has
      // its crown at 0.6, and its transition between weir and orifice flow runs from 0.7 to 1.0.
      OutletCrownLevel = R(D + sr);
      OutletLevel12D = R(1.2 * D + sr);
      OutletLevel18D = R(1.8 * D + sr);
      if (fuji) {
        OutletLevel12D2 = R(1.2 * f.slope + sr);
        OutletLevel18D2 = R(1.8 * f.slope + sr);
      }
      // For a circle the width B is the diameter, and the transition starts at the crown itself
      // instead of at 1.2 times the height.
      if (type == 2) {
        OutletCircleCrownLevel = R(B + sr);
        OutletCircleLevel18D = R(1.8 * B + sr);
      }
      const double h = level - S1;
      double Q = 0, Qa = 0;
      bool hasQa = false;
      // Regime and head reach EvaluateOutletCore through globals, and the result comes back
      // through a global too. Each call overwrites the last, so the value is copied out before the
      // next call.
      auto E = [&](int regime, double x) {
        OutletRegime = static_cast<Integer>(regime);
        OutletRegimeLevel = x;
        EvaluateOutletCore(f, tk.pond, f.type);
        return static_cast<double>(OutletDischargeResult);
      };
      // Interpolates between regime r1 at x1 and regime r2 at x2, so the discharge has no jump at
      // either bound. With bounds 0.6 and 0.9, a head of 0.7 gives q1 plus one third of the
      // difference.
      auto blend = [&](double x1, int r1, double x2, int r2, double y) {
        const double q1 = E(r1, x1), q2 = E(r2, x2);
        return q1 + (q2 - q1) * (y - x1) / (x2 - x1);
      };
      // With the option on, a c1 of 9 or more selects a direct switch at the crown without a
      // transition, and the flap gate takes its coefficient from MieCoefficient instead of c1.
      const bool mieMark = f.c1 >= 9 && mie;
      double hc = h;
      auto circleRule = [&]() {
        const double a = OutletCircleCrownLevel, b = OutletCircleLevel18D;
        if (hc > b) return E(2, hc);
        if (a < hc) return blend(a, 1, b, 2, hc);
        return E(1, hc);
      };
      switch (type) {
        case 0:
        case 1:
        case 2:
          if (h < sr) break;
          if (mieMark) {
            Q = D + sr >= h ? E(1, h) : E(2, h);
            break;
          }
          // Above the rim the head stays at its rim value, so types 1 and 2 stop growing while the
          // overflow row takes the rest. Type 0 below uses the uncapped head.
          hc = static_cast<float>(level) >= tk.rim ? tk.rim - S1 : h;
          if (type == 0) {
            const double u = OutletLevel12D2, v = OutletLevel18D2;
            if (h > v) Qa = E(2, h);
            else if (u < h) Qa = blend(u, 1, v, 2, h);
            else Qa = E(1, h);
            hasQa = true;
          } else if (type == 1) {
            const double a = OutletLevel12D, b = OutletLevel18D;
            if (hc > b) Q = E(2, hc);
            else if (a < hc) Q = blend(a, 1, b, 2, hc);
            else Q = E(1, hc);
          } else {
            Q = circleRule();
          }
          break;
        case 3:
          Q = f.c1;
          break;
        case 4:
          Q = h > sr ? f.c1 : 0;
          // Here the height is compared with the absolute level, not with a head. With a height of
          // 5.0 the constant discharge runs at level 4.9 and is zero at 5.0. A height of zero or
          // less, with the datum not negative, lifts this bound.
          if (!((D <= 0 && S1 >= 0) || static_cast<float>(level) < f.height)) Q = Qa = 0;
          break;
        case 7: {
          if (h < sr) break;
          const double qc = E(5, OutletCrownLevel);
          if (h <= OutletCrownLevel) {
            Q = E(5, h);
          } else {
            Q = h <= OutletLevel18D ? blend(OutletCrownLevel, 5, OutletLevel18D, 6, h) : E(6, h);
            // Keeps the discharge from dropping below its value at the crown while the head rises
            // through the change of regime.
            if (Q < qc) Q = qc;
          }
          break;
        }
        case 8:
          if (h < sr) break;
          if (PondTableTopFlag(s, c) == 1) {
            Q = E(4, h);
          } else {
            Q = E(3, h);
            // At the rim the overflow follows from the balance that brings the volume to the full
            // volume. With dt 10, previous volume 940, full volume 1000, inflows 1 and 1, previous
            // outflow 0.5 and other outlets 0.3, it is -60 / 300 + 2 - 0.5 - 0.3 = 1.0. Feeding
            // 1.0 into Continuity gives 1000 again.
            if (static_cast<float>(level) >= tk.rim) {
              double sum = 0;
              for (int jj = 1; jj <= n; ++jj) sum += Item(t, i, jj);
              // A tank already full with water coming in passes on whatever the other outlets do
              // not take.
              if (pondFull == 1 && Qin(t, i) != 0) Q = Qin(t, i) - sum;
              else
                Q = (V[t][i - 1] - ((t == 1 && merged && rowsC >= 1) ? VC[rowsC] : tk.vtop)) / (30 * dt) +
                    Qin(t, i - 1) + Qin(t, i) - Item(t, i - 1, n + 2) - sum;
              if (Q < 0) Q = 0;
            }
          }
          break;
        case 13:
          if (h < sr) break;
          if (t == 1) {
            double q = 0;
            // The spill depends on both levels, but the pond is solved after tank 1. Until H[2][i]
            // holds a value above the pond's datum, the previous step's level stands in for it.
            if (TrapezoidWeirDischarge(static_cast<float>(H[1][i]),
                                       static_cast<float>((H[2][i] > tank[2].S1 || i <= 1) ? H[2][i] : H[2][i - 1]),
                                       static_cast<float>(tank[1].S1), crest, PondSideWeirWidth(s, c),
                                       PondSideWeirCoefChoice(s, c), static_cast<float>(L2[1]), q))
              weir[i] = q;
            // Joined tanks share one level, so no spill between them is counted.
            if (merged) weir[i] = 0;
            Q = weir[i];
          }
          break;
        default:
          break;
      }
      // The flap gate returns the pond's water into the inflow tank.
      if (t == 2 && j == 1 && type <= 2) {
        const double C = mieMark ? MieCoefficient(H[2][i], H[1][i], f.height, f.c1) : f.c1;
        const double l1 = H[1][i], l2 = H[2][i];
        const double y = l2 - S1;
        const double a12 = OutletLevel12D, a18 = OutletLevel18D;
        const float s0 = static_cast<float>(S1), c0 = static_cast<float>(S1 + D);
        const bool circle = type == 2 && CurrentCircularOrifice() == 2;
        const double area = circle ? 3.14159 * B * B / 4 : B * D;
        // Applies the same 1.2 and 1.8 bounds to the gate: q1 up to the lower one, q2 from the
        // upper one, a linear mix between.
        auto choose = [&](double q1, double q2) {
          if (y <= a12) return q1;
          if (y >= a18) return q2;
          return Rt(q1 + (y - a12) * (q2 - q1) / (a18 - a12));
        };
        // The gate opens only if the pond held water at the previous step and now stands higher
        // than the inflow tank.
        if (V[2][i - 1] > 0 && l2 > l1) {
          if (l1 < s0) {
            if (circle) {
              Q = circleRule();  // on the head capped at the rim, as the row's own rule
            } else {
              // With the inflow tank below the gate's sill the outflow is free: a weir formula on
              // the full depth, and an orifice formula on the depth above mid-opening, which is
              // zero until the water passes mid-height.
              const double qw = Rt(1.75 * B * CheckedPow15(y));
              const double qo = y > D / 2 ? Rt(B * C * D * std::sqrt(19.6 * (y - D / 2))) : 0;
              Q = choose(qw, qo);
            }
          } else if (l1 <= c0) {
            // The inflow tank partly covers the opening. q1 uses the level difference, q2 the head
            // above the midpoint between that tank's level and the crown. With sill 0, crown 1.0,
            // levels 0.6 and 1.5, the heads are 0.9 and 0.7, and depth 1.5 lies halfway from 1.2
            // to 1.8, so the two are averaged.
            const double q1 = Rt(area * C * std::sqrt(19.6 * (l2 - l1)));
            const double br = l2 - (l1 + (static_cast<double>(c0) - l1) / 2);
            const double q2 = br > 0 ? Rt(area * C * std::sqrt(19.6 * br)) : 0;
            Q = choose(q1, q2);
          } else {
            const double q = Rt(area * C * std::sqrt(19.6 * (l2 - l1)));
            Q = choose(q, q);
          }
          // Tank 1 is already solved for step i, so the returned water enters it one step later.
          // Each trial overwrites this value and the last evaluation of the search stands.
          if (i + 1 <= N) ret[i + 1] = Rd(Q);
        } else if (type == 1 || type == 2) {
          Q = 0;
          if (i + 1 <= N) ret[i + 1] = 0;
        }
      }
      const double qs = (fuji && hasQa) ? Qa : Q;
      Item(t, i, j) = Rd(qs);
      AddToOutflowTotals(t, i, j, type);
    }
    // Outflow limit of a nearly empty tank.
    const double qin = Qin(t, i);
    const double vprev = V[t][i - 1];
    const int type1 = tk.row[1].type;
    const bool infil1 = type1 == 5 || (type1 >= 9 && type1 <= 12);
    // A tank that held nothing cannot release more than it receives. The same limit applies to a
    // volume of up to 30 when the first outlet infiltrates, and to a first outlet of type 6 at
    // dead storage.
    if (Item(t, i, n + 2) > qin &&
        (vprev == 0 || (vprev <= 30 && infil1) || (type1 == 6 && Round3b(vprev) == Round3b(RouteDeadStorage)))) {
      double e = static_cast<float>(Item(t, i, n + 2) - qin);
      // The excess is taken from the last outlet backwards, leaving the overflow row alone. With
      // inflow 0.5 and outlets of 0.4 and 0.3, the excess 0.2 cuts the second to 0.1 and the first
      // keeps 0.4.
      for (int j = n; j >= 1; --j) {
        double nv, used;
        if (Item(t, i, j) > e) {
          nv = Item(t, i, j) - e;
          used = e;
        } else {
          nv = 0;
          used = Item(t, i, j);
        }
        Item(t, i, j) = R(nv < 0 ? 0 : nv);
        e = R(e - used);
        if (e <= 0) break;
      }
      // The totals already contain the uncut discharges, so they are cleared and summed again.
      Item(t, i, n + 2) = Item(t, i, n + 4) = Item(t, i, n + 5) = 0;
      for (int j = 1; j <= n + 1; ++j) AddToOutflowTotals(t, i, j, tk.row[j].type);
    }
  }

  // Adds outlet j's discharge to the total (n + 2) and, for an infiltrating outlet, to the
  // infiltration (n + 4); n + 5 is what leaves other than by infiltration.
  void AddToOutflowTotals(int t, long i, int j, int type) {
    const int n = tank[t].n;
    Item(t, i, n + 2) = Rt(Item(t, i, n + 2) + Item(t, i, j));
    if (type == 3 || type == 5 || (type >= 9 && type <= 12)) {
      Item(t, i, n + 4) = Rt(Item(t, i, n + 4) + Item(t, i, j));
      if (Item(t, i, n + 4) < 0) Item(t, i, n + 4) = 0;
    }
    Item(t, i, n + 5) = Item(t, i, n + 2) - Item(t, i, n + 4);
    if (Item(t, i, n + 5) < 0) Item(t, i, n + 5) = 0;
  }

  void ClearItems(int t, long i) {
    for (int j = 1; j <= tank[t].n + 5; ++j) Item(t, i, j) = 0;
  }

  double TopLevel(int t) const { return t == 1 ? L1[rows1] : Ho; }

  // Uses the first row whose volume is above V. With levels 10 and 12 at volumes 0 and 100, a
  // volume of 25 gives 10.5. At or beyond the last row the level is the tank's top; rows of equal
  // volume keep the previous step's level, avoiding a division by zero.
  void LevelFromVolume(int t, long i) {
    const std::vector<double>& L = t == 1 ? L1 : L2;
    const std::vector<double>& Vv = t == 1 ? V1 : V2;
    const int rows = t == 1 ? rows1 : rows2;
    int r = 2;
    while (r <= rows && !(V[t][i] < Vv[r])) ++r;
    if (r > rows) {
      H[t][i] = TopLevel(t);
      return;
    }
    const double h = Vv[r] == Vv[r - 1] ? H[t][i - 1]
                                         : L[r - 1] + (L[r] - L[r - 1]) * (V[t][i] - Vv[r - 1]) / (Vv[r] - Vv[r - 1]);
    H[t][i] = Round6(h);
  }

  void VolumeFromLevel(int t, long i) {
    const std::vector<double>& L = t == 1 ? L1 : L2;
    const std::vector<double>& Vv = t == 1 ? V1 : V2;
    const int rows = t == 1 ? rows1 : rows2;
    int r = 2;
    while (r <= rows && !(H[t][i] < L[r])) ++r;
    if (r > rows) {
      V[t][i] = t == 1 ? V1[rows1] : V2[rOver];
      return;
    }
    const double v = L[r] == L[r - 1] ? V[t][i - 1]
                                       : Vv[r - 1] + (Vv[r] - Vv[r - 1]) * (H[t][i] - L[r - 1]) / (L[r] - L[r - 1]);
    V[t][i] = Round3(v);
  }

  void JoinedLevelFromVolume(long i) {
    int r = 2;
    while (r <= rowsC && !(V[3][i] < VC[r])) ++r;
    if (r > rowsC) {
      // Beyond the combined table both tanks stand at its top.
      H[3][i] = LC[rowsC];
    } else {
      const double h = VC[r] == VC[r - 1] ? H[3][i - 1]
                                           : LC[r - 1] + (LC[r] - LC[r - 1]) * (V[3][i] - VC[r - 1]) / (VC[r] - VC[r - 1]);
      H[3][i] = Round6(h);
    }
    // Both tanks take the common level, and the joined volume is split by each tank's own table.
    // The next step can thus start from V[1] and V[2] if the tanks separate.
    H[1][i] = H[2][i] = H[3][i];
    VolumeFromLevel(1, i);
    VolumeFromLevel(2, i);
  }

  // Gives the joined body its starting volume at the moment of joining; the next step's balance
  // builds on V[3][i].
  void JoinedVolumeAtCrest(long i) {
    int r = 2;
    while (r <= rowsC && !(static_cast<float>(LC[r]) > crest)) ++r;
    if (r > rowsC) {
      V[3][i] = VC[rowsC];
      return;
    }
    V[3][i] = LC[r] == LC[r - 1] ? V[3][i - 1] : Round3(VC[r - 1] + (VC[r] - VC[r - 1]) * (crest - LC[r - 1]) / (LC[r] - LC[r - 1]));
  }

  // Adds the mean net inflow of two steps over the time step: 30 * dt is half of dt minutes in
  // seconds. With dt 10 and net inflows of 1 and 3, the gain is 4 * 300 = 1200. A tank that was
  // empty counts the current step's net flow alone, and a negative volume becomes zero.
  void Continuity(int t, long i, bool joined) {
    const int n = tank[t].n;
    if (joined) {
      double v = V[3][i - 1] + (Qin(1, i - 1) + Qin(1, i) - Item(1, i - 1, tank[1].n + 2) - Item(1, i, tank[1].n + 2)) * 30 * dt;
      V[3][i] = v < 0 ? 0 : v;
      return;
    }
    double v;
    if (Round3b(V[t][i - 1]) == 0) v = (Qin(t, i) - Item(t, i, n + 2)) * 30 * dt;
    else v = V[t][i - 1] + (Qin(t, i - 1) + Qin(t, i) - Item(t, i - 1, n + 2) - Item(t, i, n + 2)) * 30 * dt;
    V[t][i] = v < 0 ? 0 : v;
  }

  void Evaluate(int t, long i, bool joined) {
    ClearItems(t, i);
    // Step writes weir[i] only once the water reaches the side weir row, so without this reset the
    // spill of an earlier, higher trial would remain.
    if (t == 1) weir[i] = 0;
    Step(i, t, joined);
  }

  // Finds the level digit by digit. A trial x holds while the level computed from its discharges
  // is at least x. If the balance lies at 3.27 and the start is 0, trial 4 fails, the next pass
  // goes from 3 in tenths and fails at 3.3, then from 3.2 in hundredths, down to steps of
  // 0.000001.
  void Search(int t, long i, bool joined, double start) {
    const int k6 = tank[t].row[1].type;
    const double z = tank[t].n >= 2 ? tank[t].row[2].sill : tank[t].row[std::min(2, tank[t].n + 1)].sill;
    double sBase = start;
    for (int d = 0; d <= 6; ++d) {
      const double inc = std::pow(10.0, -d);
      const int trials = d == 0 ? 100 : 10;
      double x = sBase;
      bool over = false;
      for (int j = 1; j <= trials; ++j) {
        x = x + inc;
        H[t][i] = x;
        Evaluate(t, i, joined);
        Continuity(t, i, joined);
        if (joined) JoinedLevelFromVolume(i);
        else LevelFromVolume(t, i);
        // With a first outlet of type 6 the search ends as soon as the computed level is below the
        // second row's sill.
        if (k6 == 6 && H[t][i] < z) return;
        if (H[t][i] >= x) continue;
        // The next, finer pass restarts from the last trial that held. Discharges and volume are
        // evaluated once more at the level the table just gave, so the stored values belong to
        // that level and not to the failed trial.
        sBase = x - inc;
        Evaluate(t, i, joined);
        Continuity(t, i, joined);
        over = true;
        break;
      }
      if (!over) sBase = x;
      if (k6 == 6 && H[t][i] < z) return;
    }
  }

  void Results(int t, long i, int comp, int k2, double& maxL, double& maxA, double& maxV, double& maxQ,
               double& qohor, double& maxInf) {
    const int n = tank[t].n;
    H[t][i] = Round6b(H[t][i]);
    const double T = TopLevel(t);
    const double P = tank[t].row[n + 1].sill;
    // Full means the level has reached the top, or the overflow row is running and its sill is the
    // top. Level and volume are then fixed at the full values for the next step to start from.
    if (H[t][i] >= T || (Item(t, i, n + 1) > 0 && T == P)) {
      pondFull = 1;
      H[t][i] = T + 0.0000001;
      V[t][i] = t == 1 ? V1[rows1] : V2[topRow >= 1 ? topRow : rows2];
    } else {
      pondFull = 0;
    }
    // Both tanks write the same cells, so calling this for tank 1 and then tank 2 leaves the
    // pond's outflow in them.
    PondRoutedOutflow(s, c, 1, i) = Item(t, i, n + 2);
    PondRoutedOutflow(s, c, 2, i) = Item(t, i, n + 4);
    PondRoutedOutflow(s, c, 3, i) = Item(t, i, n + 5);
    if (V[t][i] > maxV) maxV = V[t][i];
    double cand = -1;
    bool has = false;
    if (t == 1) {
      cand = Item(1, i, n + 5) - Item(1, i, n);
      has = true;
    } else if (k2 == 1 || k2 == 2) {
      // With a gated first outlet only the overflow row counts here, since the gate's water goes
      // back into tank 1.
      cand = Item(2, i, n + 1);
      has = true;
    } else if (k2 == 4) {
      cand = Item(2, i, n + 1) + Item(2, i, n + 2);
      has = true;
    }
    if (has && cand > maxQ) maxQ = cand;
    if (H[t][i] > maxL) maxL = H[t][i];
    if (comp == 1 || comp == 2 || comp == 5) {
      if (Item(t, i, n + 5) > qohor) qohor = Item(t, i, n + 5);
      if (Item(t, i, n + 4) > maxInf) maxInf = Item(t, i, n + 4);
    }
    if (PondHvInputMethod(s, c) == 1) {
      const std::vector<double>& L = t == 1 ? L1 : L2;
      const std::vector<double>& Av = t == 1 ? A1 : A2;
      const int rows = t == 1 ? rows1 : rows2;
      int r = 2;
      while (r < rows && !(L[r] > H[t][i])) ++r;
      double a;
      if (L[r] == L[r - 1]) a = A[t][i - 1];
      else if (H[t][i] >= T) a = t == 1 ? A1[rows1] : A2[topRow >= 1 ? topRow : rows2];
      else a = Av[r - 1] + (Av[r] - Av[r - 1]) * (H[t][i] - L[r - 1]) / (L[r] - L[r - 1]);
      A[t][i] = a < 0 ? 0 : a;
      if (A[t][i] > maxA) maxA = A[t][i];
    }
  }
};

// Reads the pond's rows, tables and options into T and sizes its series for N steps.
void LoadTwoTank(TwoTank& T) {
  const int s = T.s = CurrentStage, c = T.c = CurrentColumn, k = T.k = CurrentCase;
  if (k < 1 || k > 5) Stop("想定断面のケース番号が範囲外のため計算できません");
  const long N = T.N = PondStepCount(s, c);
  if (N < 1) Stop("計算ステップ数が0のため計算できません");
  const int n1 = PondTwoTankFacilityCount(s, c, 1), n2 = PondOutletCount(s, c);
  // The inflow tank needs at least one outlet, while the pond may have none and then consists of
  // its overflow row alone.
  if (n1 < 1 || n1 > 10 || n2 < 0 || n2 > 10) Stop("２槽式の施設数が範囲外のため計算できません");
  const int items = std::max(n1, n2) + 5;
  T.dt = TimeStepMinutes;
  if (!(T.dt > 0)) Stop("計算時間ピッチが0以下のため計算できません");
  T.drs = DischargeRoundScale;
  T.rrs = RunoffRoundScale;
  // Both scales are divisors in the rounding functions, so zero must be stopped here.
  if (!(T.drs > 0) || !(T.rrs > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  T.fuji = FujiOutletCriterion == 1;
  T.mie = MieFlowFormula == 1;
  T.Ho = PondRouteTopLevel(s, c);
  T.crest = PondSideWeirCrestHeight(s, c);
  // Tank rows.
  TankRows& a = T.tank[1];
  a.n = n1;
  a.row.resize(n1 + 2);
  for (int j = 1; j <= n1 + 1; ++j) a.row[j] = LoadTwoTankOutletRecord(j);
  a.pond = LoadTwoTankPondRecord();
  a.S1 = a.row[1].sill;
  a.rim = static_cast<float>(a.row[n1 + 1].sill);
  TankRows& b = T.tank[2];
  b.n = n2;
  b.row.resize(n2 + 2);
  for (int j = 1; j <= n2 + 1; ++j) b.row[j] = LoadOutletRecord(j, k);
  b.pond = LoadOutletPondRecord(k);
  b.S1 = b.row[1].sill;
  b.rim = static_cast<float>(T.Ho);
  // Level tables.
  T.rows1 = PondInflowTankRows(s, c, 1);
  // Interpolation works on pairs of rows and starts at row 2, so a table needs at least two.
  if (T.rows1 < 2 || T.rows1 > 100) Stop("流入槽の水位容量表の行数が不足しているため計算できません");
  T.L1.assign(T.rows1 + 1, 0);
  T.A1.assign(T.rows1 + 1, 0);
  T.V1.assign(T.rows1 + 1, 0);
  for (int r = 1; r <= T.rows1; ++r) {
    T.L1[r] = PondInflowTankLevel(s, c, r, 1);
    T.A1[r] = PondInflowTankArea(s, c, r, 1);
    T.V1[r] = PondInflowTankVolume(s, c, r, 1);
  }
  T.rows2 = PondHqvRowCount(s, c);
  if (T.rows2 < 2 || T.rows2 > PondRouteLevel.UBound(3)) Stop("調節池の水位容量表の行数が不足しているため計算できません");
  T.L2.assign(T.rows2 + 1, 0);
  T.A2.assign(T.rows2 + 1, 0);
  T.V2.assign(T.rows2 + 1, 0);
  for (int r = 1; r <= T.rows2; ++r) {
    T.L2[r] = PondRouteLevel(s, c, r);
    T.A2[r] = PondRouteArea(s, c, r);
    T.V2[r] = PondRouteVolume(s, c, r);
  }
  T.width = items + 1;
  for (int t = 1; t <= 2; ++t) T.items[t].assign(static_cast<size_t>(N + 1) * T.width, 0);
  for (int col = 1; col <= 3; ++col) {
    T.H[col].assign(N + 1, 0);
    T.A[col].assign(N + 1, 0);
    T.V[col].assign(N + 1, 0);
  }
  T.weir.assign(N + 2, 0);
  T.ret.assign(N + 2, 0);
}

void TwoTankBody(const ProgressCallback& progress) {
  TwoTank T;
  LoadTwoTank(T);
  const int s = T.s, c = T.c, k = T.k;
  const long N = T.N;
  const int n1 = T.tank[1].n, n2 = T.tank[2].n;
  PrepareRoutingArrays(N, 3, std::max(n1, n2) + 5);
  TankRows& a = T.tank[1];
  TankRows& b = T.tank[2];
  GrowLast(PondInflowTankOverflowSeries, N, "PondInflowTankOverflowSeries");
  Require(PondCaseEndStep, "PondCaseEndStep", s, c, 2);

  // 1. Preparation.
  const long lastWater = LastStepWithInflow(s, c, N);
  const double drs = T.drs;
  auto rdb = [drs](double x) { return std::floor(x * drs + 0.5001) / drs; };
  // The first step whose rounded inflow equals the rounded peak. The later test for a pond
  // standing full applies only after it, so a standstill before the peak does not end the routing.
  long nPeak = 1;
  const double peak = rdb(PondMaxInflow(s, c));
  for (long i = 1; i <= N; ++i) {
    if (rdb(PondInflowSeries(s, c, i)) == peak) {
      nPeak = i;
      break;
    }
  }
  double maxL[3], maxA[3] = {0, 0, 0}, maxV[3] = {0, 0, 0}, maxQ[3] = {0, 0, 0}, qohor[3] = {0, 0, 0},
                  maxInf[3] = {0, 0, 0};
  for (int t = 1; t <= 2; ++t) {
    PondCaseCutOffMark(s, c, t) = "";
    PondCaseEndStep(s, c, t) = 0;
  }
  const double Hb1 = a.S1;
  const double s1 = b.S1;
  maxL[1] = T.H[1][1] = Hb1;
  T.A[1][1] = T.A1[1];
  T.V[1][1] = 0;
  maxL[2] = T.H[2][1] = s1;
  T.A[2][1] = T.A2[1];
  T.V[2][1] = RouteTableStorageSeries.Contains(2, 1) ? RouteTableStorageSeries(2, 1) : 0.0;
  PondRoutingEndCode(s, c) = 0;
  PondBottomLevel(s, c) = Round6b(PondBottomLevel(s, c));
  bool joined = false;
  int joinedSteps = 0;
  const double B = PondBottomLevel(s, c);
  const double r1 = PondReportSillHeight(s, c, 1, k);
  const double sS = PondSectionSillHeight(s, c, n2 + 1, k);
  // The level at which the pond counts as drained. The bottom level is used if it is not above sS
  // and lies on the opposite side of s1 from r1. With s1 10, r1 9.5 and sS 12, a bottom of 10.2 is
  // taken, while 9.8 falls back to 10.
  const double Hb2 = (B <= sS && ((r1 <= s1 && B >= s1) || (r1 > s1 && B <= s1))) ? B : Round6b(s1);
  RoutePondFull = 0;
  T.pondFull = 0;
  for (int t = 1; t <= 2; ++t)
    for (long i = 1; i <= RouteOutflowItems.UBound(2); ++i)
      for (long j = 1; j <= RouteOutflowItems.UBound(1); ++j) RouteOutflowItems(j, i, t) = 0;
  const double topLevel = PondWorkLevel(s, c, PondHfvCalcRows(s, c) >= 1 ? PondHfvCalcRows(s, c) : 1);
  T.topRow = 0;
  // Counting down without a break leaves the lowest matching row.
  for (int r = T.rows2; r >= 1; --r)
    if (T.L2[r] == topLevel) T.topRow = r;
  PondTopLevelStep(s, c) = static_cast<Integer>(T.topRow);
  T.tank[2].vtop = T.V2[T.topRow >= 1 ? T.topRow : T.rows2];
  T.tank[1].vtop = T.V1[T.rows1];
  T.rOver = T.rows2;
  const double ho5 = std::floor(T.Ho * 100000 + 0.5001) / 100000;
  for (int r = 1; r <= T.rows2; ++r) {
    if (T.L2[r] == ho5) {
      T.rOver = r;
      break;
    }
  }
  int c3 = 0, cInf = 0, cPump = 0;
  for (int j = 1; j <= n2; ++j) {
    const int kind = b.row[j].type;
    if (kind >= 3) ++c3;
    if (kind == 3 || kind == 5 || (kind >= 9 && kind <= 12)) ++cInf;
    if (kind == 4) ++cPump;
  }
  NoOrificeOutlets = c3 == n2 ? 1 : 2;
  // 1 means all pond outlets infiltrate, 2 some, 3 none, 4 all are type 4, and 5 infiltrating
  // outlets mixed with type 4. Types 5, 4 and 1 give 2 and then 5. With no outlets every count
  // equals n2 and the result is 4.
  int comp = cInf == n2 ? 1 : (cInf > 0 ? 2 : 3);
  if (cPump == n2) comp = 4;
  if ((comp == 1 || comp == 2) && cPump > 0) comp = 5;
  PondOutletMix(s, c) = static_cast<Integer>(comp);
  OutletScreenCase = static_cast<Integer>(cPump);
  // The search moves upward from its start, so the start must not lie above the tank's bottom:
  // 12.4 starts at 12 and -0.3 at -1.
  const double S_1 = Hb1 >= 0 ? std::floor(Hb1) : std::floor(Hb1 - 0.5001);
  const double S_2 = s1 >= 0 ? std::floor(s1) : std::floor(s1 - 0.5001);
  T.BuildCombined();
  const int k2 = n2 >= 1 ? b.row[1].type : -1;
  const int kindFirst = PondCalcOutletType(s, c, 1, k);
  const int waveform = PondRainWaveform(s, c);
  const float crest = T.crest;
  auto r5 = [](double x) { return std::floor(x * 100000 + 0.5001) / 100000; };

  // 2. Time loop.
  long ended = N + 1;
  for (long i = 2; i <= N; ++i) {
    if (!joined) {
      T.Search(1, i, false, S_1);
      T.Search(2, i, false, S_2);
      // On the step of joining both tanks are set to the crest. The joined search begins one step
      // later, when V[3][i - 1] exists.
      if (static_cast<float>(T.H[2][i]) > crest) {
        joined = true;
        joinedSteps = 0;
        T.JoinedVolumeAtCrest(i);
        T.H[1][i] = T.H[2][i] = r5(crest);
        T.VolumeFromLevel(1, i);
        T.VolumeFromLevel(2, i);
      }
    }
    if (joined) {
      ++joinedSteps;
      if (joinedSteps > 1) {
        T.Search(1, i, true, S_1);
        T.H[2][i] = T.H[1][i];
      }
      // Once the common level is below the crest, this same step is solved again with separate
      // tanks.
      if (static_cast<float>(T.H[2][i]) < crest) {
        joined = false;
        T.Search(1, i, false, S_1);
        T.Search(2, i, false, S_2);
      }
    }
    for (int t = 1; t <= 2; ++t)
      T.Results(t, i, comp, k2, maxL[t], maxA[t], maxV[t], maxQ[t], qohor[t], maxInf[t]);
    if (progress) progress(ProgressPercent(i, N));
    // The routing may end early only after the last inflow and the end of the rain; waveform 5
    // uses the runoff end step in place of the rain duration.
    if ((waveform != 5 || i >= RainRunoffEndStep) && i > lastWater &&
        (static_cast<float>(i * RoutePitchMinutes) > RainEndMinutes || waveform == 5)) {
      const int F1 = n1, F2 = n2;
      if (T.H[1][i] <= Hb1 && T.H[2][i] <= Hb2) {
        PondRoutingEndCode(s, c) = 1;
        ended = i;
        break;
      }
      // Nothing flows and nothing changes although water remains. With a first outlet of type 6
      // that water is left standing; otherwise both tanks are set to empty.
      if (PondInflowSeries(s, c, i) + T.ret[i] == 0 && T.Item(1, i, F1 + 2) == 0 && T.V[1][i] == T.V[1][i - 1] &&
          T.H[1][i] != 0 && T.H[1][i] == T.H[1][i - 1] && T.weir[i] == 0 && T.Item(2, i, F2 + 2) == 0 &&
          T.V[2][i] == T.V[2][i - 1] && T.H[2][i] != 0 && T.H[2][i] == T.H[2][i - 1]) {
        if (kindFirst == 6) {
          PondRoutingEndCode(s, c) = 2;
        } else {
          T.V[1][i] = T.V[2][i] = 0;
          T.A[1][i] = T.A1[1];
          T.A[2][i] = T.A2[1];
          T.H[1][i] = Hb1;
          T.H[2][i] = Hb2;
          PondRoutingEndCode(s, c) = 1;
        }
        ended = i;
        break;
      }
      // The pond stands at its top after the peak, and both tanks repeat the previous step
      // exactly, so further steps are not computed.
      if (T.H[2][i] >= T.Ho && i > nPeak && T.Item(1, i, F1 + 2) == T.Item(1, i - 1, F1 + 2) &&
          T.H[1][i] == T.H[1][i - 1] && T.H[2][i] == T.H[2][i - 1] && T.A[1][i] == T.A[1][i - 1] &&
          T.A[2][i] == T.A[2][i - 1] && T.V[1][i] == T.V[1][i - 1] && T.V[2][i] == T.V[2][i - 1]) {
        PondRoutingEndCode(s, c) = 3;
        ended = i;
        break;
      }
    }
  }
  RoutePondFull = T.pondFull;

  // 10. Closing.
  long e = ended;
  // With N = 100, a run without early end has ended = 101 and gives 100, and an end at step 100
  // gives 99. An end at step 60 gives 60, or 59 with code 2.
  if (e >= N || PondRoutingEndCode(s, c) == 2) e = e - 1;
  if (e < 1) e = 1;
  PondCaseEndStep(s, c, 1) = e;
  PondPeakTime(s, c, 1) = static_cast<Single>(RoutePitchMinutes * e);
  const int dk = PondDesignKind(s, c);
  if (dk == 7 || dk == 8) {
    const double D = waveform == 5 ? RecordedRainMinutes : RainEndMinutes;
    // For these two kinds the time shown is counted in hours from the end of the rain: 600 minutes
    // with rain ending at 480 gives 2.
    PondPeakTimeShown(s, c, 1) = static_cast<Single>((PondPeakTime(s, c, 1) - D) / 60);
  } else {
    PondPeakTimeShown(s, c, 1) = PondPeakTime(s, c, 1);
  }
  for (int t = 1; t <= 2; ++t) {
    PondMaxLevel(s, c, t) = maxL[t];
    PondMaxArea(s, c, t) = maxA[t];
    PondMaxVolume(s, c, t) = maxV[t];
    PondMaxDischarge(s, c, t) = maxQ[t];
    PondQohor(s, c, t) = qohor[t];
    PondMaxInfiltration(s, c, t) = maxInf[t];
  }
  for (long i = 1; i <= N; ++i) {
    for (int col = 1; col <= 3; ++col) {
      // Columns 1 and 2 are written as zero after the end step, while column 3 is copied in full.
      const bool keep = col == 3 || i <= e;
      RouteLevelSeries(i, col) = keep ? T.H[col][i] : 0;
      RouteAreaSeries(i, col) = keep ? T.A[col][i] : 0;
      RouteStorageSeries(i, col) = keep ? T.V[col][i] : 0;
      RouteOutflowSeries(i, col) = 0;
    }
    for (int t = 1; t <= 2; ++t)
      for (int j = 1; j <= T.tank[t].n + 5; ++j) RouteOutflowItems(j, i, t) = T.Item(t, i, j);
    PondInflowTankOverflowSeries(s, c, i) = T.weir[i];
    PondTwoTankReturnFlow(s, c, i) = T.ret[i];
  }
}

}  // namespace

// Runs Step once on levels and volumes taken from the shared arrays, for one tank. The search is
// not involved, so the caller must have set the trial levels of step i.
void StepBody(Long i, Integer t, Integer merged) {
  if (t != 1 && t != 2) Stop("槽の番号が範囲外のため計算できません");
  TwoTank T;
  LoadTwoTank(T);
  const int s = T.s, c = T.c;
  const long N = T.N;
  if (i < 2 || i > N) Stop("計算ステップが範囲外のため計算できません");
  const int n = T.tank[t].n;
  Require(RouteOutflowItems, "RouteOutflowItems", n + 5, i, t);
  // The step reads both tanks' levels and storages from the step before to the step after.
  const long last = std::min<long>(i + 1, N);
  Require(RouteLevelSeries, "RouteLevelSeries", last, 2);
  Require(RouteStorageSeries, "RouteStorageSeries", last, 2);
  GrowLast(PondInflowTankOverflowSeries, N, "PondInflowTankOverflowSeries");
  EnsurePondStepArrays(N);
  const double topLevel = PondWorkLevel(s, c, PondHfvCalcRows(s, c) >= 1 ? PondHfvCalcRows(s, c) : 1);
  for (int r = T.rows2; r >= 1; --r)
    if (T.L2[r] == topLevel) T.topRow = r;
  T.tank[2].vtop = T.V2[T.topRow >= 1 ? T.topRow : T.rows2];
  T.tank[1].vtop = T.V1[T.rows1];
  // The combined table is read back from the shared arrays, so it must have been stored there
  // before a merged call. Otherwise rowsC stays 0 and the overflow uses the tank's own full
  // volume.
  if (merged == 1) {
    T.rowsC = PondCalcInflowTankRows(s, c, 1);
    T.LC.assign(101, 0);
    T.VC.assign(101, 0);
    for (int r = 1; r <= 100; ++r) {
      T.LC[r] = PondCalcInflowTankLevel(s, c, r, 1);
      T.VC[r] = PondCalcInflowTankVolume(s, c, r, 1);
    }
  }
  for (long st = i - 1; st <= std::min<long>(i + 1, N); ++st) {
    for (int col = 1; col <= 2; ++col) {
      T.H[col][st] = RouteLevelSeries(st, col);
      T.V[col][st] = RouteStorageSeries(st, col);
    }
    T.weir[st] = PondInflowTankOverflowSeries(s, c, st);
    T.ret[st] = PondTwoTankReturnFlow(s, c, st);
    // The items of step i are loaded as well, and Step adds to the totals among them, so they must
    // be zero in the array for a fresh total.
    for (int tk = 1; tk <= 2; ++tk)
      for (int j = 1; j <= T.tank[tk].n + 5; ++j)
        if (RouteOutflowItems.Contains(j, st, tk)) T.Item(tk, st, j) = RouteOutflowItems(j, st, tk);
  }
  T.pondFull = RoutePondFull;
  T.Step(i, t, merged == 1);
  // Item n + 3 is not set by Step, so the array keeps its own value there.
  for (int j = 1; j <= n + 5; ++j)
    if (j != n + 3) RouteOutflowItems(j, i, t) = T.Item(t, i, j);
  // Each tank writes back just the exchange flow it computes: tank 1 the spill of this step, tank
  // 2 the return flow of the next.
  if (t == 1) PondInflowTankOverflowSeries(s, c, i) = T.weir[i];
  if (t == 2 && i + 1 <= N) PondTwoTankReturnFlow(s, c, i + 1) = T.ret[i + 1];
}

void ComputeTwoTankOutletDischargesPerStep(Long i, Integer t, Integer merged) {
  Guarded([&] { StepBody(i, t, merged); });
}

void RouteTwoTankPond(const ProgressCallback& progress) {
  Guarded([&] { TwoTankBody(progress); });
}

}  // namespace engine
