/*
 * Computes what a pond's outlets let out in one routing time step at a trial water level.
 * BuildStepContext gathers the pond's data into a StepContext, and ComputeOutletStepCore then
 * evaluates the facilities, directly or through the memo, and trims an outflow the pond cannot
 * supply. Results share one items array: 1 to n are the facilities, n + 1 the spillway, n + 2 the
 * total, n + 4 the infiltration part and n + 5 the remainder. Totals are added onto what the array
 * already holds, so it must come in zeroed for a fresh result. The formulas also communicate
 * through global scalars such as OutletRegime and OutletDischargeResult, so the order of
 * evaluations matters.
 */
#include "engine/outlet_step.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/design_infiltration.h"

namespace engine {

namespace {

inline bool InfiltrationKind(int kind, bool conv1) {
  if (kind == 3 || kind == 5) return true;
  return !conv1 && kind >= 9 && kind <= 12;
}
// The recount after a trim uses this wider test. Under conv1 kinds 9 to 12 are given no discharge,
// so with zeroed items both tests lead to the same infiltration total.
inline bool InfiltrationKindAny(int kind) { return kind == 3 || kind == 5 || (kind >= 9 && kind <= 12); }

}  // namespace

// Recomputes a facility's discharge when the river stands above its sill. The caller passes the
// discharge found without the river as keep, and that value stands where the chosen formula has no
// branch for the levels.
double RiverFormulaDischarge(int formula, const OutletRecord& f, bool circleAsCircle, double H, double HR,
                             double z1, const RiverLevels& lv, double keep, double roundT) {
  const double B = f.width, D = f.height;
  // A facility marked for the Mie formula carries 9.0 or more in C1: its coefficient is the Mie one.
  const double C = (MieFlowFormula == 1 && f.c1 >= 9.0) ? MieCoefficient(H, HR, f.height, f.c1) : f.c1;
  const double zk = f.sill;
  const double h = H - z1;  // pond level over the lowest sill
  auto rt = [&](double x) { return std::floor(x * roundT + 0.5) / roundT; };
  switch (formula) {
    case 1: {
      // Heads over the facility's own sill.
      const double y = H - zk;
      // R is the flow area over the wetted perimeter. A rectangle with B = 1 and depth 1 gives 1 /
      // 4 = 0.25. Where R stays 0 the friction term is left out, which avoids dividing by zero.
      double R = 0;
      if (f.type == 7) {
        const double T = B + 2.0 * f.slope * y;
        const double P = B + T + 2.0 * std::sqrt((f.slope * y) * (f.slope * y) + y * y);
        if (P != 0) R = ((B + T) * y / 2) / P;
      } else if (2 * B + 2 * y != 0) {
        R = B * y / (2 * B + 2 * y);
      }
      double fr = 0;
      if (R > 0) fr = 2 * 9.8 * f.pipeLength * f.roughness * f.roughness / std::pow(R, 4.0 / 3.0);
      const double h1 = y, h2 = HR - zk;
      const double K = 1 + f.inflowLoss + fr;
      if (K == 0) return keep;
      const double g2 = std::sqrt(2 * 9.8);
      // The branches depend on where the opening height D lies against the pond head h1 and the
      // river head h2: at or above both, below both, or between them. Heads that fit none of these
      // return keep.
      if (D >= h1 && h1 > h2) {
        return 2.0 / 3.0 * f.c2 * B * g2 * CheckedPow15(h1 - h2) + B * h2 * CheckedSqrt(2 * 9.8 * (h1 - h2) / K);
      }
      if (h1 > h2 && h2 > D) return B * D * CheckedSqrt(2 * 9.8 * (h1 - h2) / K);
      if (h1 > D && D > h2) {
        return 2.0 / 3.0 * C * B * g2 * (CheckedPow15(h1 - h2) - CheckedPow15(h1 - D)) +
               B * h2 * CheckedSqrt(2 * 9.8 * (h1 - h2) / K);
      }
      return keep;
    }
    case 2: {
      // The river is compared with sill and crown in single precision, so differences beyond those
      // digits do not change the branch.
      const float zb = static_cast<float>(zk);
      const float zc = static_cast<float>(D + zk);
      const float hr = static_cast<float>(HR);
      const double A = circleAsCircle ? 3.14159 * B * B / 4 : B * D;
      const double dh = h - lv.sillRel;  // depth over the facility's sill
      double qw = 0, qo = 0;
      if (hr < zb) {
        if (circleAsCircle) return keep;
        qw = 1.75 * B * CheckedPow15(dh);
        qo = dh - D / 2 > 0 ? C * B * D * std::sqrt((dh - D / 2) * 19.6) : 0;
      } else if (hr <= zc) {
        qw = H - HR > 0 ? C * A * std::sqrt((H - HR) * 19.6) : 0;
        // The head is measured from midway between river level and crown, the centre of the part
        // still open. With the river at 10.2, the crown at 10.6 and the pond at 11.0, it is 11.0 -
        // 10.4 = 0.6.
        const double head = H - (HR + (static_cast<double>(zc) - HR) / 2);
        qo = head > 0 ? C * A * std::sqrt(head * 19.6) : 0;
      } else {
        qw = qo = C * A * CheckedSqrt((H - HR) * 19.6);
      }
      qw = rt(qw);
      qo = rt(qo);
      if (h <= lv.level12) return qw;
      if (h >= lv.level18) return qo;
      if (lv.level18 == lv.level12) return keep;
      // Between the two band levels the discharge lies on a straight line. With levels 1.2 and
      // 1.8, h = 1.5, qw = 0.4 and qo = 0.6, the result is 0.5.
      return rt(qw + (h - lv.level12) / (lv.level18 - lv.level12) * (qo - qw));
    }
    case 3: {
      // This formula takes the Mie coefficient whatever C1 holds, unlike C above, which needs the
      // mark.
      const double cm = MieCoefficient(H, HR, f.height, f.c1);
      if (static_cast<float>(H) - z1 <= lv.crown3) return 0.6 * std::sqrt(9.8) * B * CheckedPow15(H - HR);
      return B * cm * D * CheckedSqrt((H - HR) * 19.6);
    }
    case 4: {
      // Below the crown the flow area uses the water depth, above it the full height D. The two
      // lines agree at a depth of exactly D.
      if (static_cast<float>(H) - z1 < lv.crown4) return B * C * (H - zk) * CheckedSqrt((H - HR) * 19.6);
      return B * C * D * CheckedSqrt((H - HR) * 19.6);
    }
    default:
      return keep;
  }
}

void BuildStepContext(StepContext& ctx) {
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  ctx.stage = s;
  ctx.column = c;
  ctx.caseNo = k;
  ctx.n = PondOutletCount(s, c);
  // The limit keeps the highest index, n + 5, at 15 and so inside the 17 items that
  // ComputeOutletDischargesPerStep holds.
  if (ctx.n < 0 || ctx.n > 10) Stop("放流施設数が範囲外のため計算できません");
  ctx.conv1 = GuidelineInfiltration == 1;
  for (int j = 1; j <= ctx.n + 1; ++j) ctx.fac[j] = LoadOutletRecord(j, k);
  ctx.pond = LoadOutletPondRecord(k);
  // The sill of record 1 is the zero point of the relative levels used from here on. With n = 0
  // that record is the spillway's.
  ctx.z1 = ctx.fac[1].sill;
  ctx.overflowLevel = PondRouteTopLevel(s, c);
  ctx.spillwayAtFirstSill = PondTableTopFlag(s, c);
  int top = PondTopLevelStep(s, c);
  const int rows = PondHqvRowCount(s, c);
  if (top < 1 || top > rows) top = rows;  // no row at the working table's top: the table's last row
  ctx.capacity = rows >= 1 ? PondRouteVolume(s, c, top) : 0.0;
  ctx.river = RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1;
  ctx.riverFormula = RiverDischargeFormula;
  const double qc = PondAllowableDischarge(s, c);
  ctx.qc = qc;
  ctx.peakCut = PondPeakCutMethod(s, c) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100;
  ctx.kumamotoStorage = PondPeakCutMethod(s, c) == 1 && PeakCutMethod == 1 && StorageMethod == 2;
  ctx.dt = TimeStepMinutes;
  // The pitch is a divisor in the storage terms. Written as a negation, the test also stops on a
  // value that is not a number.
  if (!(ctx.dt > 0)) Stop("計算時間ピッチが0以下のため計算できません");
  ctx.drs = DischargeRoundScale;
  ctx.rrs = RunoffRoundScale;
  if (!(ctx.drs > 0) || !(ctx.rrs > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  ctx.fuji = FujiOutletCriterion == 1;
  ctx.mie = MieFlowFormula == 1;
  for (int j = 1; j <= ctx.n + 1; ++j) {
    if (ctx.fac[j].type == 2) ctx.circleOrifice = PondCircularOrifice(s, c) == 2;
  }
  const double drs = ctx.drs;
  // The extra 0.0001 lifts halves that binary storage holds slightly too low. With a scale of
  // 1000, 1.2345 may become 1234.4999999, which still rounds to 1235.
  auto roundL = [drs](double x) { return std::floor(drs * x + 0.5001) / drs; };
  for (int j = 1; j <= ctx.n + 1; ++j) {
    const OutletRecord& f = ctx.fac[j];
    StepContext::Levels& l = ctx.lv[j];
    const double D = f.height;
    l.sill = roundL(f.sill - ctx.z1);
    l.crown = roundL(D + l.sill);
    // With D = 0.5 and a relative sill of 1.0, the crown is 1.5 and the band between the two
    // formulas runs from 1.6 to 1.9.
    l.l12 = roundL(1.2 * D + l.sill);
    l.l18 = roundL(1.8 * D + l.sill);
    l.l12b = roundL(1.2 * f.slope + l.sill);
    l.l18b = roundL(1.8 * f.slope + l.sill);
    l.circleCrown = roundL(f.width + l.sill);
    l.circle18 = roundL(1.8 * f.width + l.sill);
  }
}

namespace {

// Inflows of the two steps as the outlets see them: above the allowable discharge under the peak cut.
void CutInflows(const StepContext& ctx, const StepInputs& in, double& i1, double& i2) {
  i1 = in.I1;
  i2 = in.I2;
  if (ctx.peakCut) {
    // With qc = 2 an inflow of 5 leaves 3, and one of 1.5 leaves 0. The comparison is in single
    // precision because qc comes from a Single, so an inflow typed with the same digits counts as
    // reaching it.
    i1 = static_cast<float>(in.I1) >= ctx.qc ? in.I1 - ctx.qc : 0.0;
    i2 = static_cast<float>(in.I2) >= ctx.qc ? in.I2 - ctx.qc : 0.0;
  }
}

}  // namespace

void ComputeFacilityDischarges(const StepContext& ctx, const StepInputs& in, double* items) {
  const int n = ctx.n;
  const double drs = ctx.drs, rrs = ctx.rrs;
  auto roundQ = [drs](double x) { return std::floor(drs * x + 0.5) / drs; };
  auto roundT = [rrs](double x) { return std::floor(rrs * x + 0.5) / rrs; };
  const OutletPondRecord& pond = ctx.pond;
  const double H = in.H, z1 = ctx.z1, Ho = ctx.overflowLevel;

  const double h = H - z1;

  for (int k = 1; k <= n + 1; ++k) {
    const OutletRecord& f = ctx.fac[k];
    const int kind = f.type;
    LoopIndex = static_cast<Integer>(k);
    double Q = 0, Qf = 0;
    bool hasQf = false;
    // A facility above the water is skipped without writing its item, so whatever the caller left
    // there remains.
    if (H < f.sill) continue;
    const double D = f.height;
    const StepContext::Levels& lvk = ctx.lv[k];
    const double sk = lvk.sill;
    OutletSillRel = sk;
    OutletCrownLevel = lvk.crown;
    OutletLevel12D = lvk.l12;
    OutletLevel18D = lvk.l18;
    if (ctx.fuji) {
      OutletLevel12D2 = lvk.l12b;
      OutletLevel18D2 = lvk.l18b;
    }
    if (!ctx.conv1 && kind == 2) {
      OutletCircleCrownLevel = lvk.circleCrown;
      OutletCircleLevel18D = lvk.circle18;
    }
    const bool mieMark = f.c1 >= 9.0 && ctx.mie;
    const bool circle = kind == 2 && ctx.circleOrifice;
    // EvaluateAt with the pond's circle flag read once per run
    auto eval = [&](int r, double x) -> double {
      OutletRegime = static_cast<Integer>(r);
      OutletRegimeLevel = x;
      // The previous result is handed in as the value to keep. Where a formula does not apply, the
      // result of the evaluation before it stands, so evaluations must not be reordered freely.
      OutletDischargeResult = OutletFormula(f, pond, r, x, sk, circle, OutletDischargeResult);
      return OutletDischargeResult;
    };
    auto mieRule = [&]() { return D + sk < h ? eval(2, h) : eval(1, h); };
    // Formula 1 up to level a, formula 2 above level b, and the straight line between them.
    auto blended = [&](double a, double b, double x) -> double {
      // The formulas are evaluated at the band ends, not at x. With a = 1.6, b = 1.9, x = 1.7, qa
      // = 0.3 and qb = 0.45, the result is 0.35. The division is reached only with a < x <= b, so
      // b - a is not zero.
      if (x > b) return eval(2, x);
      if (!(a < x)) return eval(1, x);
      const double qa = eval(1, a);
      const double qb = eval(2, b);
      return qa + (x - a) * (qb - qa) / (b - a);
    };
    auto orifice = [&]() {
      if (h < sk) return;
      if (mieMark) {
        Q = mieRule();
        return;
      }
      // Above the overflow level the orifice keeps the discharge it has at that level.
      const double hc = H >= Ho ? Ho - z1 : h;
      double a = OutletLevel12D, b = OutletLevel18D;
      if (!ctx.conv1 && kind == 2) {
        a = OutletCircleCrownLevel;
        b = OutletCircleLevel18D;
      }
      Q = blended(a, b, hc);
      if (ctx.fuji) {
        Qf = Q;
        hasQf = true;
      }
    };
    auto spillway = [&]() {
      if (h < sk) return;
      if (ctx.spillwayAtFirstSill == 1) {
        Q = eval(4, h);
      } else {
        Q = eval(3, h);
        if (H >= Ho) {
          double i1, i2;
          CutInflows(ctx, in, i1, i2);
          double sum = 0;
          // The spillway record comes after the facilities, so their items for this step are
          // already in place when it takes what is left of the balance.
          for (int j = 1; j <= n; ++j) sum += items[j];
          const bool full = ctx.conv1 ? in.pondFull != 0 : (in.pondFull == 1 && i2 != 0);
          if (full) {
            Q = i2 - sum;
          } else if (ctx.kumamotoStorage) {
            Q = i2 - sum - (ctx.capacity - in.V1) / (60 * ctx.dt);
          } else {
            // This is the storage balance over the step solved for the spillway: the mean flows
            // act for 60 * dt seconds, hence 30 * dt. With inflows 1 and 2, O1 = 0.5, sum = 0.5,
            // 300 of free storage and dt = 10, Q = 3 - 0.5 - 0.5 - 1 = 1.
            Q = i1 + i2 - in.O1 - sum - (ctx.capacity - in.V1) / (30 * ctx.dt);
          }
          // A negative balance means the step does not fill the pond, so nothing spills.
          if (Q < 0) Q = 0;
        }
      }
      if (ctx.fuji) {
        Qf = Q;
        hasQf = true;
      }
    };
    auto trapezoid = [&]() {
      if (h < sk) return;
      const double c = OutletCrownLevel, b = OutletLevel18D;
      // The discharge at the crown is the lower bound for higher levels, so a smaller value from
      // formula 6 cannot make the outflow drop as the water rises.
      const double floorQ = eval(5, c);
      if (h <= c) {
        Q = eval(5, h);
      } else if (h <= b) {
        const double q5 = eval(5, c);
        const double q6 = eval(6, b);
        Q = q5 + (h - c) * (q6 - q5) / (b - c);
        if (Q < floorQ) Q = floorQ;
      } else {
        Q = eval(6, h);
        if (Q < floorQ) Q = floorQ;
      }
    };
    auto pumpStop = [&]() {
      // D is a stop level here, not an opening height. Where the lowest sill is at or above 0, a D
      // of 0 means no stop level. With a negative lowest sill, zero and negative values of D count
      // as levels too.
      if (((z1 >= 0 && D > 0) || z1 < 0) && static_cast<float>(H) >= static_cast<float>(D)) {
        Q = 0;
        if (ctx.fuji) {
          Qf = 0;
          hasQf = true;
        }
      }
    };
    auto infiltration = [&]() {
      if (h < sk) return;
      const double h3 = std::floor(1000 * (H - f.sill) + 0.5001) / 1000;
      std::string text;
      Q = DesignInfiltrationByType(f, static_cast<Single>(h3), &text);
      // The formula text is stored as a side effect, which is why ponds with these kinds are kept
      // out of the memo.
      if (!text.empty()) PondInfiltrationFormulaText(ctx.stage, ctx.column, k) = text;
    };

    switch (kind) {
      case 0:
        if (!ctx.conv1) {
          if (h < sk) break;
          if (mieMark) {
            Q = mieRule();
            break;
          }
          const double u = OutletLevel12D2, v = OutletLevel18D2;
          // The result goes to Qf alone, which is stored under the Fuji criterion. Without it,
          // this branch leaves the facility at Q = 0.
          Qf = blended(u, v, h);
          hasQf = true;
        }
        break;
      case 1:
      case 2:
        // Under conv1 a spillway is recognised by its place n + 1, otherwise by kind 8.
        if (ctx.conv1 && k == n + 1) spillway();
        else orifice();
        break;
      case 3:
        // The rise with the water ends at level D. With c1 = 0.1, c2 = 0.02, h = 2 and D - z1 =
        // 1.5, Q is 0.13.
        if (ctx.conv1) Q = h <= sk ? f.c1 : f.c1 + f.c2 * std::min(h, D - z1);
        else Q = f.c1;
        break;
      case 4:
        if (h >= sk) Q = ctx.conv1 ? f.c1 + f.c2 * std::min(h, D - z1) : f.c1;
        pumpStop();
        break;
      case 5:
        if (ctx.conv1) {
          if (h >= sk) Q = static_cast<double>(f.length) * f.c1 + f.c2 * (H - f.sill);
        } else {
          infiltration();
        }
        break;
      case 7:
        if (ctx.conv1 && k == n + 1) {
          if (h >= sk) {
            Q = eval(5, h);
            if (ctx.fuji) {
              Qf = Q;
              hasQf = true;
            }
          }
        } else if (ctx.conv1 && mieMark) {
          if (h >= sk) Q = mieRule();
        } else {
          trapezoid();
        }
        break;
      case 8:
        if (!ctx.conv1) spillway();
        break;
      case 9:
      case 10:
      case 11:
      case 12:
        if (!ctx.conv1) infiltration();
        break;
      default:
        break;
    }

    // The river level at the discharge point.
    if (ctx.river && RiverActsOn(ctx, kind) && in.HR > f.sill) {
      if (H <= in.HR) {
        Q = 0;
      } else {
        RiverLevels lv;
        lv.sillRel = sk;
        lv.level12 = OutletLevel12D;
        lv.level18 = OutletLevel18D;
        lv.crown3 = roundQ(D + f.sill - z1);
        lv.crown4 = lv.crown3;
        const bool circle = !ctx.conv1 && kind == 2 && PondCircularOrifice(ctx.stage, ctx.column) == 2;
        Q = RiverFormulaDischarge(ctx.riverFormula, f, circle, H, in.HR, z1, lv, Q, rrs);
      }
    }

    const double stored = (ctx.fuji && hasQf) ? Qf : Q;
    items[k] = roundQ(stored);
    // The total adds the rounded facility values, so it agrees with the items as they are stored.
    items[n + 2] = roundT(items[n + 2] + items[k]);
    if (InfiltrationKind(kind, ctx.conv1)) {
      items[n + 4] = roundT(items[n + 4] + items[k]);
      if (items[n + 4] < 0) items[n + 4] = 0;
    }
    items[n + 5] = items[n + 2] - items[n + 4];
    if (items[n + 5] < 0) items[n + 5] = 0;
  }
}

bool RiverActsOn(const StepContext& ctx, int kind) {
  return kind == 1 || kind == 2 || kind == 7 || (!ctx.conv1 && kind == 8);
}

bool RiverHoldsPond(const StepContext& ctx, double level, double HR) {
  if (!ctx.river) return false;
  for (int k = 1; k <= ctx.n + 1; ++k) {
    const OutletRecord& f = ctx.fac[k];
    if (RiverActsOn(ctx, f.type) && HR > f.sill && level > f.sill) return true;
  }
  return false;
}

// A trim is considered when the step starts with no storage, when the first facility infiltrates,
// or when it is of kind 6 and the storage equals the dead storage to three decimals.
bool OutflowMayBeTrimmed(const StepContext& ctx, const StepInputs& in) {
  if (in.V1 == 0) return true;
  const int kind1 = ctx.fac[1].type;
  if (kind1 == 5 || (kind1 >= 9 && kind1 <= 12)) return true;
  // the storages are rounded only where a dead storage can be compared
  return kind1 == 6 && std::floor(1000 * in.deadStorage + 0.5001) / 1000 == std::floor(1000 * in.V1 + 0.5001) / 1000;
}

// True is returned only where the rise can be shown from the formulas and band ends. False may
// just mean that a kind or setting is not covered.
bool FacilityDischargesRiseWithLevel(const StepContext& ctx) {
  if (ctx.river) return false;
  // the band ends are evaluated here as the discharge procedure evaluates them; its globals
  // are given back as they were
  const Integer regime = OutletRegime;
  const Double regimeLevel = OutletRegimeLevel, sillRel = OutletSillRel;
  const Single result = OutletDischargeResult;
  bool rises = true;
  for (int j = 1; j <= ctx.n + 1 && rises; ++j) {
    const OutletRecord& f = ctx.fac[j];
    const StepContext::Levels& lv = ctx.lv[j];
    const int kind = f.type;
    if (!(f.width >= 0 && f.height >= 0 && f.slope >= 0 && f.c1 >= 0 && f.c2 >= 0)) rises = false;
    if (ctx.mie && f.c1 >= 9.0) rises = false;
    if (!rises) break;
    // EvaluateAt reads the sill from this global, so it must be set before the band ends are
    // evaluated.
    OutletSillRel = lv.sill;
    const bool spillwaySlot = ctx.conv1 && j == ctx.n + 1;
    switch (kind) {
      case 1:
      case 2: {
        if (kind == 2 && PondCircularOrifice(ctx.stage, ctx.column) == 2) rises = false;
        if (spillwaySlot || !rises) break;
        const bool circleLevels = !ctx.conv1 && kind == 2;
        const double a = circleLevels ? lv.circleCrown : lv.l12, b = circleLevels ? lv.circle18 : lv.l18;
        const double qa = EvaluateAt(f, ctx.pond, f.type, 1, a);
        const double qb = EvaluateAt(f, ctx.pond, f.type, 2, b);
        // Between the band ends the discharge is a straight line, so comparing the two ends
        // settles whether it rises there.
        rises = qb >= qa;
        break;
      }
      case 7:
        if (!spillwaySlot) {
          const double q5 = EvaluateAt(f, ctx.pond, f.type, 5, lv.crown);
          const double q6 = EvaluateAt(f, ctx.pond, f.type, 6, lv.l18);
          rises = q6 >= q5;
        }
        break;
      case 6:
      case 8:
        break;
      default:
        rises = false;
        break;
    }
  }
  OutletRegime = regime;
  OutletRegimeLevel = regimeLevel;
  OutletSillRel = sillRel;
  OutletDischargeResult = result;
  return rises;
}

void TrimUndeliverableOutflow(const StepContext& ctx, const StepInputs& in, double* items) {
  const int n = ctx.n;
  const double drs = ctx.drs, rrs = ctx.rrs;
  auto roundL = [drs](double x) { return std::floor(drs * x + 0.5001) / drs; };
  auto roundT = [rrs](double x) { return std::floor(rrs * x + 0.5) / rrs; };
  if (!OutflowMayBeTrimmed(ctx, in)) return;
  const double v1r = std::floor(1000 * in.V1 + 0.5001) / 1000;
  double i1, i2;
  CutInflows(ctx, in, i1, i2);
  const double O2 = items[n + 2];
  double E;
  if (v1r == 0) {
    // With no storage at the start, to three decimals, the step can let out no more than its end
    // inflow.
    E = O2 - i2;
  } else {
    // the most the step can let out and keep its storage: what it held and what flows in (of
    // the step's start alone, so that the outflow still rises with the trial level)
    const double most = ctx.kumamotoStorage ? i2 + in.V1 / (60 * ctx.dt) : i1 + i2 - in.O1 + in.V1 / (30 * ctx.dt);
    // With i1 = 1, i2 = 1.2, O1 = 0.8, V1 = 60 and dt = 10, the most is 2.2 - 0.8 + 0.2 = 1.6. An
    // outflow of 2.0 then has an excess of 0.4.
    E = O2 > most ? O2 - most : 0;
  }
  if (E > 0) {
    // The excess is taken from the last facility downwards, and the spillway is left alone. With
    // items 0.5 and 0.3 and an excess of 0.4, the second goes to 0 and the first to 0.4.
    for (int k = n; k >= 1; --k) {
      double nv, used;
      if (static_cast<float>(items[k]) > E) {
        nv = items[k] - E;
        used = E;
      } else {
        nv = 0;
        used = items[k];
      }
      items[k] = roundL(nv < 0 ? 0 : nv);
      E = roundL(E - used);
      if (E <= 0) break;
    }
    // The totals are rebuilt from the trimmed items, because subtracting the excess could leave
    // them out of step with the rounded values.
    items[n + 2] = items[n + 4] = items[n + 5] = 0;
    for (int k = 1; k <= n + 1; ++k) {
      items[n + 2] = roundT(items[n + 2] + items[k]);
      if (InfiltrationKindAny(ctx.fac[k].type)) {
        items[n + 4] = roundT(items[n + 4] + items[k]);
        if (items[n + 4] < 0) items[n + 4] = 0;
      }
      items[n + 5] = items[n + 2] - items[n + 4];
      if (items[n + 5] < 0) items[n + 5] = 0;
    }
  }
}

bool DischargesOfLevelAlone(const StepContext& ctx) {
  // The river level is given per time step, so with the river in play the same pond level can give
  // different discharges.
  bool levelOnly = !ctx.river;
  for (int j = 1; j <= ctx.n + 1 && levelOnly; ++j) {
    const OutletRecord& f = ctx.fac[j];
    const int kind = f.type;
    // infiltration formulas leave their text; a two-height orifice may keep an earlier result
    if (!ctx.conv1 && (kind == 0 || kind == 5 || (kind >= 9 && kind <= 12))) levelOnly = false;
    // a negative size could leave the result of the formula evaluated before
    if (!(f.width >= 0) || !(f.height >= 0) || !(f.slope >= 0)) levelOnly = false;
  }
  return levelOnly;
}

FacilityDischargeMemo::FacilityDischargeMemo(const StepContext& ctx) {
  enabled_ = DischargesOfLevelAlone(ctx);
  if (!enabled_) return;
  Table& table = SharedTable();
  if (table.stamps.empty()) {
    // The table is allocated once per thread and keeps its size, so the pointers a memo takes
    // below stay valid while the thread runs.
    table.entries.assign(static_cast<size_t>(kWidth) << kBits, 0.0);
    table.stamps.assign(size_t{1} << kBits, 0);
  }
  if (++table.generation == 0) {  // wrapped: no slot may pass for this generation's
    std::fill(table.stamps.begin(), table.stamps.end(), 0u);
    table.generation = 1;
  }
  // A new memo takes a new generation number, which makes the entries of earlier contexts stale
  // without clearing the table.
  generation_ = table.generation;
  entries_ = table.entries.data();
  stamps_ = table.stamps.data();
}

FacilityDischargeMemo::Table& FacilityDischargeMemo::SharedTable() {
  thread_local Table table;
  return table;
}

void FacilityDischargeMemo::Compute(const StepContext& ctx, const StepInputs& in, double* items) {
  // At the overflow level and above, the spillway depends on inflows, storage and the previous
  // outflow as well, so those levels are computed afresh.
  if (!enabled_ || !(in.H < ctx.overflowLevel)) {
    ComputeFacilityDischarges(ctx, in, items);
    return;
  }
  std::uint64_t bits;
  std::memcpy(&bits, &in.H, sizeof bits);
  const size_t slot = static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  double* e = entries_ + slot * kWidth;
  // Two levels can share a slot, so the stored level must match bit for bit. On a mismatch the
  // slot is recomputed and overwritten.
  if (stamps_[slot] == generation_ && std::memcmp(e, &in.H, sizeof(double)) == 0) {
    // A hit overwrites kWidth - 1 items whatever n is, so the caller's array must have room for
    // kWidth values.
    std::memcpy(items + 1, e + 1, sizeof(double) * (kWidth - 1));
    return;
  }
  ComputeFacilityDischarges(ctx, in, items);
  e[0] = in.H;
  std::memcpy(e + 1, items + 1, sizeof(double) * (kWidth - 1));
  stamps_[slot] = generation_;
}

void ComputeOutletStepCore(const StepContext& ctx, const StepInputs& in, double* items, FacilityDischargeMemo* memo) {
  if (memo) memo->Compute(ctx, in, items);
  else ComputeFacilityDischarges(ctx, in, items);
  if (OutflowMayBeTrimmed(ctx, in)) TrimUndeliverableOutflow(ctx, in, items);
  // Set here because a memo hit skips the facility loop. LoopIndex then ends at the same value
  // either way.
  LoopIndex = static_cast<Integer>(ctx.n + 2);
}

void ComputeOutletDischargesPerStep(Long t) {
  StepContext ctx;
  BuildStepContext(ctx);
  const int s = ctx.stage, c = ctx.column, k = ctx.caseNo, n = ctx.n;
  StepInputs in;
  in.H = RouteLevelSeries(t, k);
  // The step reads inflow, storage and outflow of row t - 1, so that row must already be worked
  // out.
  in.I1 = PondInflowSeries(s, c, t - 1);
  in.I2 = PondInflowSeries(s, c, t);
  in.V1 = RouteStorageSeries(t - 1, k);
  in.V2 = RouteStorageSeries(t, k);
  in.O1 = RouteOutflowItems(n + 2, t - 1, k);
  in.HR = ctx.river ? PondRiverLevel(s, c, t) : 0.0;
  in.pondFull = RoutePondFull;
  in.deadStorage = RouteDeadStorage;
  double items[17] = {};
  // Row t is read first because skipped facilities keep their entry and the totals are added on.
  // Clear the row beforehand when a fresh result is wanted.
  for (int i = 1; i <= n + 5; ++i) items[i] = RouteOutflowItems(i, t, k);
  ComputeOutletStepCore(ctx, in, items);
  for (int i = 1; i <= n + 5; ++i) {
    // Item n + 3 is not computed here, so writing it back is left out and its stored value stays
    // as it was.
    if (i != n + 3) RouteOutflowItems(i, t, k) = items[i];
  }
}

}  // namespace engine
