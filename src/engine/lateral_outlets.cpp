// Outlet discharge of a lateral-overflow pond at a trial level, by the regime scheme of the
// facility's type, corrected for the river level it drains into.
#include "engine/lateral_outlets.h"

#include <algorithm>
#include <cmath>

#include "engine/design_infiltration.h"

namespace engine {

namespace {

// Rounds by floor after adding c. With c = 0.5001 a value just under the half still goes up: at
// scale 1, 2.49995 becomes 3, where c = 0.5 gives 2.
double RoundScale(double x, double scale, double c) {
  if (!(scale > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  return std::floor(x * scale + c) / scale;
}
double RoundD(double x) { return RoundScale(x, DischargeRoundScale, 0.5001); }
double RoundQ(double x) { return RoundScale(x, DischargeRoundScale, 0.5); }
double RoundR(double x) { return RoundScale(x, RunoffRoundScale, 0.5); }
double RoundM(double x) { return std::floor(x * 1000 + 0.5001) / 1000; }

// The coefficient a formula against the river uses: a Mie-marked facility takes the Mie
// coefficient of its head.
double RiverCoefficient(const OutletRecord& f, double level) {
  if (MieFlowFormula == 1 && f.c1 >= 9.0) return MieCoefficient(level, f.sill, f.height, f.c1);
  return f.c1;
}

}  // namespace

// Decides which discharges count towards the infiltration total. Types 9 to 12 count only under
// the setting in which the outlet loop evaluates them by their infiltration formulas.
bool IsLateralInfiltrationType(Integer type) {
  if (type == 3 || type == 5) return true;
  return GuidelineInfiltration != 1 && type >= 9 && type <= 12;
}

// Returns the free discharge Q unchanged while the river is below the sill or the type has no
// river formula. Otherwise the formula chosen by RiverDischargeFormula replaces Q; it does not
// scale it.
double ApplyRiverBackwater(double Q, const OutletRecord& f, Single L, Single Lr, double s1) {
  const double sf = f.sill;
  const int T = f.type;
  if (static_cast<Single>(sf) > Lr) return Q;
  // With the river at or above the pond these types give nothing; the river never flows back
  // through them as a negative discharge.
  if (L <= Lr) {
    if (T == 1 || T == 2 || T == 7 || (T == 8 && GuidelineInfiltration != 1)) return 0;
    return Q;
  }
  if (T != 1 && T != 2 && T != 7 && T != 8) return Q;
  const double B = f.width, D = f.height, C1 = RiverCoefficient(f, L);
  // H is measured from s1, h1 and h2 from the facility's own sill. The returns above leave L above
  // Lr, so the head h1 - h2 is positive.
  const double H = L - s1, h1 = L - sf, h2 = Lr - sf;
  switch (RiverDischargeFormula) {
    case 1: {
      double R;
      if (T == 7) {
        // Width 2, depth 1 and slope 0.75 give a surface width of 3.5 and two sides of 1.25. The
        // surface counts in the perimeter, so P = 8 and R = 5.5 / 2 / 8 = 0.344.
        const double Bt = B + 2 * h1 * f.slope;
        const double P = B + Bt + 2 * std::sqrt(h1 * h1 + (h1 * f.slope) * (h1 * f.slope));
        if (P == 0) return Q;
        R = (B + Bt) * h1 / 2 / P;
      } else {
        if (2 * B + 2 * h1 == 0) return Q;
        R = B * h1 / (2 * B + 2 * h1);
      }
      if (!(R > 0)) return Q;
      const double friction = 2 * 9.8 * f.pipeLength * f.roughness * f.roughness / std::pow(R, 4.0 / 3.0);
      const double K = 1 + f.inflowLoss + friction;
      if (K == 0) return Q;
      const double r = CheckedSqrt(2 * 9.8 * (h1 - h2) / K);
      const double g2 = std::sqrt(2 * 9.8);
      // The regime follows from both depths against the height D. For D = 1, h1 = 0.8 adds weir
      // flow above the river level to submerged flow below it; h1 = 1.5 with h2 = 1.2 fills the
      // whole opening; h1 = 1.5 with h2 = 0.4 takes the weir part above the crown off again.
      if (h1 <= D && h1 > h2) return 2.0 / 3.0 * f.c2 * B * g2 * std::pow(h1 - h2, 1.5) + B * h2 * r;
      if (h1 > h2 && h2 > D) return B * D * r;
      if (h1 > D && D > h2)
        return 2.0 / 3.0 * C1 * B * g2 * (std::pow(h1 - h2, 1.5) - std::pow(h1 - D, 1.5)) + B * h2 * r;
      return Q;
    }
    case 2: {
      const double l12 = RoundM(1.2 * D + sf - s1), l18 = RoundM(1.8 * D + sf - s1);
      const Single top = static_cast<Single>(sf + D);
      if (Lr > top) return RoundR(C1 * B * D * std::sqrt(19.6 * (static_cast<double>(L) - Lr)));
      const double qa = RoundR(static_cast<Single>(L - Lr) > 0 ? C1 * B * D * std::sqrt(19.6 * (L - Lr)) : 0);
      // The head for qb runs from the middle between river level and crown. With sill and s1 at 0,
      // D = 1, Lr = 0.4 and L = 1.5, qa has a head of 1.1 and qb of 0.8, and H = 1.5, midway
      // between 1.2 and 1.8, gives their mean.
      const double head = L - (Lr + (top - Lr) / 2.0);
      const double qb = RoundR(static_cast<Single>(head) > 0 ? C1 * B * D * std::sqrt(19.6 * head) : 0);
      if (H <= l12) return qa;
      if (H < l18) return RoundR(qa + (H - l12) * (qb - qa) / (l18 - l12));
      return qb;
    }
    case 3: {
      const double Tm = std::floor((D + sf - s1) * 1000 + 0.5) / 1000;
      const double dh = std::sqrt(19.6 * (static_cast<double>(L) - Lr));
      // Below the crown the flow area grows with h1; from the crown up it stays at B * D.
      return H < Tm ? C1 * B * h1 * dh : C1 * B * D * dh;
    }
    default:
      return Q;
  }
}

// Record f - 1 belongs to facility f, and n + 1 of them are needed. The list holds for the pond
// current at loading and for caseNo only.
std::vector<OutletRecord> LoadLateralOutletRecords(Integer caseNo) {
  std::vector<OutletRecord> records;
  const int n = model::PondOutletCount(CurrentStage, CurrentColumn);
  for (int f = 1; f <= n + 1; ++f) records.push_back(LoadOutletRecord(f, caseNo));
  return records;
}

// Reads the trial level from PondLevelSeries(t) and adds up the facilities in RouteOutflowItems: 1
// to n + 1 hold each one, n + 2 the total, n + 4 the infiltration and n + 5 the rest. Nothing is
// cleared first and facilities above the water are skipped, so the items of step t must be zero on
// entry, at each new trial level too.
void ComputeLateralPondOutletDischarge(Long t, Integer caseNo, const std::vector<OutletRecord>* records) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  const int n = PondOutletCount(s, c);
  const Integer savedCase = CurrentCase;
  CurrentCase = caseNo;  // the formulas read the facility data of this case
  // The destructor puts the case back on any way out of the function, an exception included.
  struct Restore {
    Integer saved;
    ~Restore() { CurrentCase = saved; }
  } restore{savedCase};
  const Single L = PondLevelSeries(s, c, t), Lr = PondRiverLevelSeries(s, c, t);
  const double s1 = PondSectionSillHeight(s, c, 1, caseNo);
  const double Lfull = PondRouteTopLevel(s, c);
  const long topRow = PondTopLevelRow(s, c);
  const double Vtop = (topRow >= 1 && topRow <= PondRouteVolume.UBound(3)) ? PondRouteVolume(s, c, topRow) : 0;
  const bool guideline = GuidelineInfiltration != 1;
  const bool fuji = FujiOutletCriterion == 1;
  const OutletPondRecord pond = LoadOutletPondRecord(caseNo);
  auto item = [&](int j, Long step) -> Double& { return RouteOutflowItems(j, step, caseNo); };
  const Double I0 = LateralStepStartOverflow(s, c, t), I1 = PondOverflowSeries(s, c, t);
  const Double V0 = RouteStorageSeries(t - 1, caseNo);

  // Totals add the rounded items, so they agree with the single values. An outlet of 0.12 and an
  // infiltration of 0.03 give 0.15 in n + 2, 0.03 in n + 4 and 0.12 in n + 5.
  auto store = [&](int f, int type, double q) {
    item(f, t) = RoundQ(q);
    item(n + 2, t) = RoundR(item(n + 2, t) + item(f, t));
    if (IsLateralInfiltrationType(type)) item(n + 4, t) = std::max(0.0, RoundR(item(n + 4, t) + item(f, t)));
    item(n + 5, t) = std::max(0.0, item(n + 2, t) - item(n + 4, t));
  };

  for (int f = 1; f <= n + 1; ++f) {
    LoopIndex = static_cast<Integer>(f);
    const OutletRecord rec = records ? (*records)[static_cast<size_t>(f - 1)] : LoadOutletRecord(f, caseNo);
    const double sf = rec.sill;
    if (static_cast<Single>(sf) >= L) continue;
    const int T = rec.type;
    // The slope field serves type 7 as side slope but type 0 as a second opening height.
    const double D = rec.height, D2 = rec.slope;
    // The limits are measured from s1, as H is: sill 3.0, s1 2.5 and D 0.6 give srel 0.5, crown
    // 1.1, l12 1.22 and l18 1.58.
    OutletSillRel = RoundD(sf - s1);
    OutletCrownLevel = RoundD(D + OutletSillRel);
    OutletLevel12D = RoundD(1.2 * D + OutletSillRel);
    OutletLevel18D = RoundD(1.8 * D + OutletSillRel);
    if (fuji) {
      OutletLevel12D2 = RoundD(1.2 * D2 + OutletSillRel);
      OutletLevel18D2 = RoundD(1.8 * D2 + OutletSillRel);
    }
    const double srel = OutletSillRel, crown = OutletCrownLevel, l12 = OutletLevel12D, l18 = OutletLevel18D;
    const double H = static_cast<double>(L) - s1;
    const Single hf = static_cast<Single>(RoundM(L - sf));
    auto E = [&](int regime, double x) { return EvaluateAt(rec, pond, T, regime, x); };
    double Q = 0, Q2 = 0;
    const bool mie = rec.c1 >= 9.0 && MieFlowFormula == 1;
    auto mieRule = [&] { return D + srel >= H ? E(1, H) : E(2, H); };
    // Between 1.2 D and 1.8 D the discharge runs straight from one regime to the other, so it has
    // no jump: with limits 1.22 and 1.58, a head of 1.40 gives the mean of both ends. Above the
    // full level the head stays at the full level.
    auto orificeRule = [&] {
      const double Hc = static_cast<Single>(Lfull) > L ? H : Lfull - s1;
      if (Hc > l18) Q = E(2, Hc);
      else if (Hc > l12) Q = E(1, l12) + (Hc - l12) * (E(2, l18) - E(1, l12)) / (l18 - l12);
      else Q = E(1, Hc);
      if (T == 0 && fuji) {
        const double a = OutletLevel12D2, b = OutletLevel18D2;
        if (H > b) Q2 = E(2, H);
        else if (H > a) Q2 = E(1, a) + (H - a) * (E(2, b) - E(1, a)) / (b - a);
        else Q2 = E(1, H);
      }
    };
    // The maximum with Qc keeps the discharge above the crown from dropping below its value at the
    // crown.
    auto trapezoidRule = [&] {
      const double Qc = E(5, crown);
      if (H <= crown) Q = E(5, H);
      else if (H <= l18) Q = std::max(Qc, Qc + (H - crown) * (E(6, l18) - Qc) / (l18 - crown));
      else Q = std::max(Qc, E(6, H));
    };
    auto spillwayRule = [&] {
      if (PondTableTopFlag(s, c) == 1) {
        Q = E(4, H);
        return;
      }
      Q = E(3, H);
      if (L >= static_cast<Single>(Lfull)) {
        double others = 0;
        for (int j = 1; j <= n; ++j) others += item(j, t);
        // Solves the step's water balance for the outflow that brings the storage back to Vtop; 30
        // * minutes is half a step in seconds. With 10-minute steps, V0 300 below Vtop, inflows 4
        // and 5, starting outflow 3 and others 2, it gives -1 + 9 - 3 - 2 = 3. The other items
        // must therefore be stored first.
        Q = CheckedDiv(V0 - Vtop, 30.0 * TimeStepMinutes) + I0 + I1 - LateralStepStartOutflow(n, t, caseNo) - others;
        if (Q < 0) Q = 0;
      }
    };
    auto pumpStop = [&] {
      // For type 4 the height field is a water level, not an opening: a positive D stops the
      // discharge once L reaches it.
      if (!((D <= 0 && s1 >= 0) || L < D)) {
        Q = 0;
        if (fuji) Q2 = 0;
      }
    };
    // The setting decides how the spillway is recognised: here by its place n + 1, in the other
    // branch by type 8.
    if (!guideline) {
      if (T == 0 || T == 1 || T == 2 || T == 7) {
        if (H >= srel) {
          if (f == n + 1) {
            if (T == 7) Q = E(5, H);
            else spillwayRule();
          } else if (mie) {
            Q = mieRule();
          } else if (T == 7) {
            trapezoidRule();
          } else {
            orificeRule();
          }
        }
      } else if (T == 3 || T == 4 || T == 6) {
        // D is a level here too and caps the head: c1 = 0.1, c2 = 0.02, D = 5, s1 = 3 and L = 6
        // give 0.1 + 0.02 * 2 = 0.14 for type 3.
        if (H > srel) Q = rec.c1 + rec.c2 * std::min(H, D - s1);
        if (T == 4) pumpStop();
      } else if (T == 5) {
        if (H > srel && !(static_cast<Single>(sf) > L)) Q = rec.length * rec.c1 + rec.c2 * (L - sf);
      }
    } else if (H >= srel) {
      switch (T) {
        case 0:
        case 1:
        case 2:
          if (mie) Q = mieRule();
          else orificeRule();
          break;
        case 3: Q = rec.c1; break;
        case 4:
          Q = rec.c1;
          pumpStop();
          break;
        case 5: Q = TrenchCore(rec, hf, nullptr); break;
        case 7: trapezoidRule(); break;
        case 8: spillwayRule(); break;
        case 9: Q = InfiltrationPondCore(rec, hf, nullptr); break;
        case 10: Q = CylindricalMasuCore(rec, hf, nullptr); break;
        case 11: Q = RectangularMasuCore(rec, hf, nullptr); break;
        case 12: Q = LargeFacilityCore(rec, hf, nullptr); break;
        default: break;
      }
    }
    if (PondDischargeToChannel(s, c) == 1) Q = ApplyRiverBackwater(Q, rec, L, Lr, s1);
    // The river correction leaves type 0 as it is, so storing Q2 instead of Q loses no correction.
    store(f, T, (T == 0 && fuji) ? Q2 : Q);
  }

  // An empty pond gives out no more than flows in.
  const bool empty = V0 == 0 || (PondCalcOutletType(s, c, 1, caseNo) == 6 && RoundM(V0) == 0);
  // The excess is taken from facility n downwards: inflow 0.5 against items 0.3 and 0.4 leaves X =
  // 0.2, so the second falls to 0.2 and the first keeps 0.3.
  if (empty && I1 < item(n + 2, t)) {
    double X = item(n + 2, t) - I1;
    for (int f = n; f >= 1; --f) {
      const double fresh = RoundD(std::max(0.0, item(f, t) - X));
      X = RoundD(X - (item(f, t) - fresh));
      item(f, t) = fresh;
      if (X <= 0) break;
    }
    // The totals still hold the uncut items and have to be zeroed before they are summed again.
    item(n + 2, t) = item(n + 4, t) = item(n + 5, t) = 0;
    for (int f = 1; f <= n + 1; ++f) {
      item(n + 2, t) = RoundR(item(n + 2, t) + item(f, t));
      if (IsLateralInfiltrationType(PondCalcOutletType(s, c, f, caseNo)))
        item(n + 4, t) = std::max(0.0, RoundR(item(n + 4, t) + item(f, t)));
      item(n + 5, t) = std::max(0.0, item(n + 2, t) - item(n + 4, t));
    }
  }
}

}  // namespace engine
