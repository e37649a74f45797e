// Water-surface profile along the side-weir reach: from the start section upstream, each section's
// level is found by trial against the balance of spatially varied flow with the section below.
#include "engine/channel_profile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/channel_section.h"
#include "engine/side_weir.h"

namespace engine {

namespace {

// Form 1 at LateralChannelLevel over the given bed, into the section's result cells.
void SectionPropertiesByShape(Long k, Single bed, Single& area, Double& radius, Single& perimeter, Single& topWidth) {
  const Single h = LateralChannelLevel - bed;
  Single A = 0, P = 0, T = 0;
  Double R = 0;
  ComputeChannelSectionProperties(1, h, A, R, P, T, k);
  area = A;
  radius = R;
  perimeter = P;
  topWidth = T;
}

void SectionProperties(int format, Long k) {
  if (format == 1) ComputeSectionPropertiesByShape(k);
  else if (format == 2) ComputeSectionPropertiesFromWidthTable(k);
  else if (format == 3) ComputeSectionPropertiesFromPerimeterTable(k);
}

// Friction slope n^2 Q^2 / (A^2 R^(4/3)).
double FrictionSlope(double n, double Q, double A, double R) {
  if (!(R > 0)) Stop("河道断面の径深が0のため水面形を計算できません");
  return n * n * Q * Q / (A * A * std::pow(R, 4.0 / 3.0));
}

// Trials of a search already made: the highest level whose value was below 0 and the lowest above.
struct SignedTrials {
  Single neg = 0, pos = 0;
  double negValue = 0, posValue = 0;
  bool hasNeg = false, hasPos = false;
  void Take(Single level, double value) {
    if (value < 0 && (!hasNeg || level > neg)) neg = level, negValue = value, hasNeg = true;
    if (value > 0 && (!hasPos || level < pos)) pos = level, posValue = value, hasPos = true;
  }
  bool Held() const { return hasNeg && hasPos; }
};

// The halving of [lo, hi] to the last digit of a level by the sign of v at each midpoint, as the
// profile's searches halve: below 0 takes the lower half's place, 0 (with stopAtZero) ends at the
// midpoint, else the upper's; the result is the midpoint that ended it or the upper bound. v
// rises through 0 once within [lo, hi] (vLo and vHi at its ends), so a secant search's trials
// first close in on where it does, and every midpoint at or below a trial below 0, or at or above
// one above it, takes that trial's sign without an evaluation: the halving's own level from a few
// evaluations instead of one a digit. Without infer each midpoint is evaluated. known: trials of
// v an earlier search made, which start the secant search where they lie within [lo, hi].
template <typename Value>
Single HalveBySign(double lo, double hi, double vLo, double vHi, bool stopAtZero, bool infer, const Value& v,
                   const SignedTrials* known = nullptr) {
  auto side = [&](double value) { return stopAtZero ? (value < 0 ? -1 : value == 0 ? 0 : 1) : (value >= 0 ? 1 : -1); };
  struct Trial {
    Single level;
    double value;
  };
  std::array<Trial, 64> trials;
  int count = 0;
  // below: the highest level tried below 0; above: the lowest tried on the upper side
  Single below = static_cast<Single>(lo), above = static_cast<Single>(hi);
  auto tryAt = [&](Single level) {
    for (int i = 0; i < count; ++i)
      if (trials[i].level == level) return trials[i].value;
    const double value = v(level);
    if (count < static_cast<int>(trials.size())) trials[count++] = {level, value};
    if (std::isnan(value)) infer = false;
    const int s = side(value);
    if (s < 0 && level > below) below = level;
    if (s > 0 && level < above) above = level;
    return value;
  };
  if (infer) {
    // regula falsi, the end that stays halved (Illinois), on the levels' digits; known trials
    // within [lo, hi] close it from the start
    double a = lo, b = hi, fa = vLo, fb = vHi;
    if (known && known->Held() && lo <= known->neg && known->neg < known->pos && known->pos <= hi) {
      a = below = known->neg, fa = known->negValue;
      b = above = known->pos, fb = known->posValue;
    }
    int stays = 0;
    for (int i = 0; i < 6 && std::nextafter(below, above) < above; ++i) {
      double guess = fb != fa && std::isfinite(fa) && std::isfinite(fb) ? a - fa * (b - a) / (fb - fa) : (a + b) / 2;
      if (!(guess > a && guess < b)) guess = (a + b) / 2;
      Single m = static_cast<Single>(guess);
      if (m <= below) m = std::nextafter(below, above);
      if (m >= above) m = std::nextafter(above, below);
      if (m <= below || m >= above) break;
      const double value = tryAt(m);
      if (!infer) break;
      const int s = side(value);
      if (s == 0) break;
      if (s < 0) {
        a = m, fa = value;
        if (stays < 0) fb /= 2;
        stays = -1;
      } else {
        b = m, fb = value;
        if (stays > 0) fa /= 2;
        stays = 1;
      }
    }
  }
  Single z = static_cast<Single>(hi);
  for (int i = 0; i < 60; ++i) {
    const Single mid = static_cast<Single>((lo + hi) / 2);
    if (mid == static_cast<Single>(lo) || mid == static_cast<Single>(hi)) break;
    const int s = infer && mid <= below ? -1 : infer && mid >= above ? 1 : side(tryAt(mid));
    if (s == 0) {
      z = mid;
      break;
    }
    (s < 0 ? lo : hi) = mid;
    z = static_cast<Single>(hi);
  }
  return z;
}

// The level within [lo, hi] at which g is least, by golden section to a tenth of a millimetre.
template <typename G>
double LeastWithin(double lo, double hi, const G& g) {
  constexpr double kRatio = 0.6180339887498949;
  double c = hi - kRatio * (hi - lo), d = lo + kRatio * (hi - lo);
  double gc = g(c), gd = g(d);
  while (hi - lo > 1e-4) {
    if (gc <= gd) hi = d, d = c, gd = gc, c = hi - kRatio * (hi - lo), gc = g(c);
    else lo = c, c = d, gc = gd, d = lo + kRatio * (hi - lo), gd = g(d);
  }
  return gc <= gd ? c : d;
}

// The level a section takes from its trials' result found. The balance g(z) = z - balance(z) of
// a section can have several roots: a pond above the crest pouring over the weir balances it near
// the bed or metres above the bank with the channel above the weir flowing upstream, and the
// halving of the trials reached one or another, or a jump between them, as the flow below changed.
// Only levels at which the section's flow goes downstream (flows(), after the evaluation; the
// flow grows with the level, as the overflow does) can be the channel's: from the lowest of them,
// z0, up. The section takes the level where g rises through 0 nearest below the higher of found,
// start (the level of the section below at the same depth) and z0, or, where g is below 0 there,
// nearest above it within kReach; found stands where it is such a level. Where g is above 0 down to
// z0 the section stands where g is least (kNearest). The cells are left at the level returned.
// flowsAt(level) tells whether the flow at a level goes downstream; it may leave the cells other
// than the flows at another level. pondLevel: where the weir law turns from return to overflow.
enum class Balance { kFound, kRoot, kNearest, kNone };
template <typename Evaluate, typename Flow, typename FlowsAt>
Balance RisingBalance(Single& level, const Evaluate& evaluate, const Flow& flow, const FlowsAt& flowsAtLevel,
                      double flowsBelow, double start, double bottom, double pondLevel, bool infer,
                      const SignedTrials* known) {
  const Single found = level, tolerance = LateralLevelTolerance;
  const Single foundBalance = LateralBalanceLevel;
  const bool foundFlows = flow() >= 0;
  auto g = [&](double z) { return static_cast<double>(static_cast<Single>(z)) - evaluate(static_cast<Single>(z)); };
  auto flowsAt = [&](double z) { return flowsAtLevel(static_cast<Single>(z)); };
  const bool balanced = static_cast<Single>(std::fabs(found - foundBalance)) <= tolerance && foundFlows;
  constexpr double kScan = 0.05;   // the grid on which the balance's sign is looked at (m)
  constexpr double kReach = 5.0;   // how far above the section below a level is looked for (m)
  auto keepFound = [&] {
    evaluate(found);
    LateralBalanceLevel = foundBalance;
    level = found;
    return Balance::kFound;
  };
  auto settle = [&](double z, Balance how) {
    level = static_cast<Single>(z);
    evaluate(level);
    return how;
  };
  // above a channel that already flows upstream no level is the channel's: the section below's
  // level carried up, with the weir law's overflow there
  if (flowsBelow < 0) return settle(start, Balance::kNone);
  // The channel's flow rises with its level (the overflow does), so the levels that flow lie above
  // one z0: a balanced trial that flows, at or above the section below and within reach of it, is
  // the level the search below would keep, without looking for z0. So is one within a step of the
  // scan below the section below's level: the river's depth falls that little upstream on a
  // sloping bed, and a root the scan found there lies within the trials' tolerance of it.
  if (balanced && found >= start - kScan && found <= start + kReach) return keepFound();
  // z0 and whether any level flows
  double z0 = bottom + 0.001;
  const bool flowsFromBed = flowsAt(z0);
  if (!flowsFromBed) {
    double lo = z0, hi = std::max<double>(start, z0), flowLo = flow();
    for (double step = kScan; !flowsAt(hi); step *= 2) {
      flowLo = flow();
      lo = hi;
      hi += step;
      if (hi - start > kReach) return settle(start, Balance::kNone);
    }
    // to the last digit of a level: near the pond's level the weir law grows as the root of the
    // levels' difference, and a level tolerance would leave the overflow uncertain by metres of weir
    z0 = HalveBySign(lo, hi, flowLo, flow(), false, infer, [&](Single z) { return flowsAt(z), flow(); });
  }
  // found leads the search only where it balances near the section below
  const double near = std::max<double>(start, z0);
  const double top = balanced && found <= near + kReach ? std::max<double>(found, near) : near;
  double lo = 0, hi = 0, gLo = 0, gHi = 0;
  bool bracket = false;
  const double gTop = top == found && balanced ? 0 : g(top);
  if (gTop < 0) {
    lo = top;
    gLo = gTop;
    for (double step = kScan; !bracket && lo - top < kReach; step *= 2) {
      hi = lo + step;
      gHi = g(hi);
      if (gHi >= 0) bracket = true;
      else lo = hi, gLo = gHi;
    }
    // no level balances (a reach too steep for the flow to stay subcritical): found, or top where
    // found lies outside, and the caller's critical level
    if (!bracket) return found >= z0 && found <= near + kReach ? keepFound() : settle(top, Balance::kFound);
  } else {
    // down to found where found balances, else to z0
    const double floor = balanced ? std::max<double>(found, z0) : z0;
    double last = top, gLast = gTop, least = z0, gLeast = HUGE_VAL;
    // Just below the pond's level the weir law's root makes g dip within millimetres, between the
    // grid's levels: where the dip within (z, last] reaches below 0 its upper root is the section's.
    auto dipBelow = [&](double z, double gz) {
      if (!(gz >= 0 && pondLevel > z && pondLevel <= last)) return false;
      const double dip = LeastWithin(std::max(z, pondLevel - kScan), pondLevel, g), gDip = g(dip);
      if (gDip < gLeast) least = dip, gLeast = gDip;
      if (gDip < 0) lo = dip, hi = last, gLo = gDip, gHi = gLast, bracket = true;
      return bracket;
    };
    for (double z = top - kScan; z > floor && !bracket; last = z, z -= kScan) {
      const double gz = g(z);
      if (dipBelow(z, gz)) break;
      if (gz < 0) lo = z, hi = last, gLo = gz, gHi = gLast, bracket = true;
      gLast = gz;
    }
    if (!bracket && floor > z0) return keepFound();
    if (!bracket) {
      const double gz0 = g(z0);
      if (gz0 < gLeast) least = z0, gLeast = gz0;
      if (!dipBelow(z0, gz0) && gz0 < 0) lo = z0, hi = last, gLo = gz0, gHi = gLast, bracket = true;
    }
    if (!bracket && flowsFromBed) return keepFound();
    // No level that flows balances: the balance's roots beside the pond's level have met and gone
    // as the flow below fell. The section takes the level at which the balance comes nearest
    // there (or z0), where they met, so that its level follows the flow below without a jump; the
    // channel above may then flow upstream, carrying off what the flow below cannot take of the
    // pond's return.
    if (!bracket) return settle(least, Balance::kNearest);
  }
  // halved to the last digit of a level, as z0
  const Single z = HalveBySign(lo, hi, gLo, gHi, true, infer, g, known);
  evaluate(z);
  level = z;
  return Balance::kRoot;
}

// The cells of an array along its last index, sections 1 .. n, checked once: the profile reads and
// writes them by section at every trial.
template <typename T>
struct AlongSections {
  T* first;
  std::size_t stride;
  template <typename A, typename... I>
  AlongSections(A& array, long n, I... head)
      : first((array(head..., std::max<long>(n, 1)), &array(head..., 1L))), stride(array.Stride(sizeof...(I) + 1)) {}
  T& operator()(long k) const { return first[static_cast<std::size_t>(k - 1) * stride]; }
};
template <typename A, typename... I>
AlongSections(A&, long, I...) -> AlongSections<std::remove_cvref_t<decltype(std::declval<A&>().Elements()[0])>>;

}  // namespace

void ComputeSectionPropertiesByShape(Long k) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn;
  SectionPropertiesByShape(k, PondCalcSectionBedLevel(s, c, LateralCurrentChannel, k), PondCalcSectionArea(s, c, k),
                           PondCalcSectionRadius(s, c, k), PondCalcSectionPerimeter(s, c, k),
                           PondCalcSectionTopWidth(s, c, k));
}

void ComputeWeirReachProfile(Long t, Single a, Double& totalOverflow) {
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, ch = LateralCurrentChannel;
  const long n = LateralCount(PondChannelSectionCountCopy(s, c, ch));
  const int format = static_cast<int>(LateralCount(PondChannelSectionForm(s, c, ch)));
  const Integer w = PondWeirDownstreamSection(s, c);
  const Single frLimit = PondSideWeirFroude(s, c);
  CalcSectionVelocity.assign(static_cast<size_t>(std::max<long>(n, 1)) + 1, 0.0f);
  const AlongSections Z(PondSectionLevelSeries, n, s, c, t);
  const AlongSections A(PondCalcSectionArea, n, s, c), P(PondCalcSectionPerimeter, n, s, c);
  const AlongSections T(PondCalcSectionTopWidth, n, s, c), q(PondCalcSectionOverflow, n, s, c);
  const AlongSections R(PondCalcSectionRadius, n, s, c), Q(PondCalcSectionDischarge, n, s, c);
  const AlongSections bed(PondCalcSectionBedLevel, n, s, c, ch), roughness(PondCalcSectionRoughness, n, s, c, ch);
  const AlongSections sill(PondCalcSectionWeirSill, n, s, c, ch);
  const AlongSections spacing(PondCalcSectionSpacing, n, s, c, ch);
  auto crest = [&](long k) { return static_cast<Single>(sill(k)); };
  // Sections above a dry reach are dry as well: at their bed, without flow (a film passes on the
  // flow below), without overflow. film is set below, before any section is dry.
  bool film = false;
  auto dryFrom = [&](long first) {
    const Double flow = film && first > 1 ? Q(first - 1) : 0;
    for (long j = first; j <= n; ++j) {
      Z(j) = bed(j);
      A(j) = 0;
      R(j) = 0;
      T(j) = 0;
      Q(j) = flow;
      q(j) = 0;
      CalcSectionVelocity[static_cast<size_t>(j)] = 0;
    }
  };
  totalOverflow = 0;
  LateralReturnUnmet = false;
  LateralProfileUnbalanced = false;
  // the pond's free overflow into a channel below its crest, and whether it is more than the flow below
  auto freeReturn = [&] {
    double free = 0;
    Single last = 0;
    for (long j = 1; j <= n; ++j) {
      Single here = 0;
      ComputeSideWeirOverflowAt(SideWeirSiteAt(j, t), -1000.0f, here);
      if (j > 1) free += (last + here) * spacing(j) / 2;
      last = here;
    }
    return -free;
  };
  auto pours = [&] { return freeReturn() > Q(1); };
  LateralChannelLevel = Z(1);
  SectionProperties(format, 1);
  const double wetLimit = (w >= 1 && w <= n) ? std::floor(bed(w) * 1000 + 0.5001) / 1000 : -1e30;
  // The reach is dry while the start section stands at the bed of the weir's downstream end. So is
  // a film below the bed of the section above it beside a pond below the crest: it drops off that
  // bed, with no level to balance with the section below (its friction over a few millimetres of
  // depth put levels metres above the bank, pouring thousands of m3/s over the weir).
  const bool bedDry = std::floor(Z(1) * 1000.0 + 0.5001) / 1000 == wetLimit;
  film = !bedDry && w >= 1 && w < n && Z(1) < bed(w + 1) && freeReturn() == 0;
  const bool dry = bedDry || film;
  Single froude = 0;
  // The cells and fixed data of a section, taken once: those of section k serve its trials and then,
  // as section k - 1, the next section (nothing in the profile re-dimensions the arrays).
  struct Cells {
    Single *Z, *A, *P, *T, *q;
    Double *R, *Q;
    Single bed, crest, roughness;
  };
  auto cellsOf = [&](long k) {
    return Cells{&Z(k), &A(k), &P(k), &T(k), &q(k), &R(k), &Q(k), bed(k), crest(k), roughness(k)};
  };
  Cells below = cellsOf(1);
  // A section's last trial gives the friction slope its successor starts from.
  struct {
    bool held = false;
    double n = 0, Q = 0, A = 0, R = 0, slope = 0;
  } last;
  auto friction = [&](double n, double Q, double A, double R) {
    if (last.held && n == last.n && Q == last.Q && A == last.A && R == last.R) return last.slope;
    const double slope = FrictionSlope(n, Q, A, R);
    last = {true, n, Q, A, R, slope};
    return slope;
  };
  for (long k = 2; k <= n; ++k) {
    const double dx = spacing(k);
    Single trial = *below.Z;
    int corrections = 0;
    Single upper = 10000;
    if (*below.A == 0) {
      if (pours()) LateralReturnUnmet = true;
      dryFrom(k);
      return;
    }
    const double Ak1 = *below.A, Qk1 = *below.Q;
    // The lateral flow's momentum enters wherever water crosses the weir, also where a pond above
    // the crest pours into a channel below it.
    const double factor1 = *below.q < 0 ? 2.0 : -1.0;
    const double E1 = *below.Z + dx * friction(below.roughness, Qk1, Ak1, *below.R) / 2 +
                      3 * a * dx * factor1 * Qk1 * std::fabs(*below.q) / (4 * Ak1 * Ak1);
    const double S1 = Qk1 * Qk1 / (Ak1 * Ak1 * Ak1);
    const Cells here = cellsOf(k);
    const double tableBottom = format == 1 ? here.bed : PondSectionCoordRow1(s, c, ch, k, 1);
    double lower = tableBottom;
    const Single bedK = here.bed, roughnessK = here.roughness;
    const Single qk1 = *below.q;
    Single& qk = *here.q;
    Double& Qk = *here.Q;
    Single& Ak = *here.A;
    Double& Rk = *here.R;
    Single& Pk = *here.P;
    Single& Tk = *here.T;
    const SideWeirSite weir = SideWeirSiteAt(k, t);
    // the level at which the weir law turns from return to overflow, where the pond stands above
    // the crest
    const double pondLevel = weir.Hp > weir.Hw ? weir.Hp : -1e30;
    // The cells stand at the level of the last evaluation (cellsAt) unless only the flow was looked
    // at since (flowOnly).
    Single cellsAt = 0;
    bool cellsHeld = false, flowOnly = false, flowOnlyAllowed = true, dryAfterFlowOnly = false;
    auto overflowAt = [&](Single level) {
      LateralChannelLevel = level;
      ComputeSideWeirOverflowAt(weir, level, qk);
      Qk = Qk1 + (qk1 + qk) * dx / 2;
    };
    // The section's cells at a trial level; its balance level (LateralBalanceLevel kept where the
    // section is dry).
    auto evaluate = [&](Single level) {
      // the level the cells stand at: the same cells and balance again
      if (cellsHeld && level == cellsAt) return LateralBalanceLevel;
      overflowAt(level);
      if (format == 1) SectionPropertiesByShape(k, bedK, Ak, Rk, Pk, Tk);
      else SectionProperties(format, k);
      if (Ak != 0) {
        const double A2 = Ak, Q2 = Qk;
        const double factor = qk < 0 ? 2.0 : -1.0;
        // The velocity-head change between the sections enters as in the energy equation.
        const double z = E1 + a / 2 * (A2 - Ak1) * (Q2 * Q2 / (A2 * A2 * A2) + S1) +
                         dx * friction(roughnessK, Q2, A2, Rk) / 2 +
                         3 * a * dx * factor * Q2 * std::fabs(qk) / (4 * A2 * A2);
        if (std::fabs(z) <= 1.70141e38) LateralBalanceLevel = static_cast<Single>(z);
      }
      // a dry level keeps the balance of the last level evaluated, which a look at the flow alone
      // did not give
      if (Ak == 0 && flowOnly) dryAfterFlowOnly = true;
      cellsAt = level;
      cellsHeld = true;
      flowOnly = false;
      return LateralBalanceLevel;
    };
    // Whether the flow goes downstream at a level: the overflow alone tells, without the section's
    // properties.
    auto flowsAt = [&](Single level) {
      if (!flowOnlyAllowed) return evaluate(level), Qk >= 0;
      overflowAt(level);
      cellsHeld = false;
      flowOnly = true;
      return Qk >= 0;
    };
    // Above a channel that already flows upstream no level is the channel's: the section takes
    // the level of the section below carried up (see RisingBalance), and its trials would be lost.
    const double start = *below.Z + std::max(0.0f, bedK - below.bed);
    Balance balance = Balance::kFound;
    // the trial search's nearest levels on either side of its balance, for the root's halving
    SignedTrials signs;
    if (k != w && Qk1 < 0) {
      trial = static_cast<Single>(start);
      evaluate(trial);
      if (Ak != 0) balance = Balance::kNone;
    }
    for (; balance != Balance::kNone;) {
      if (format == 1) {
        if (trial <= bedK) {
          upper = 1000;
          lower = bedK;
          trial = static_cast<Single>(bedK + 0.1);
        }
      } else if (trial <= tableBottom) {
        trial = static_cast<Single>(tableBottom + 0.1);
      }
      const Single zb = evaluate(trial);
      if (k == w) {
        trial = *below.Z;
        break;
      }
      if (static_cast<Single>(std::fabs(trial - zb)) <= LateralLevelTolerance) break;
      if ((upper - lower) - LateralLevelTolerance <= 0) break;
      if (++corrections > 40) break;
      const double diff = static_cast<double>(trial) - zb;
      // a dry level's balance is the last one evaluated, no measure of its own
      if (Ak != 0) signs.Take(trial, diff);
      if (diff < 0) {
        lower = trial;
        const Single m = static_cast<Single>((trial + upper) / 2.0);
        trial = m < zb ? m : zb;
      } else if (diff == 0) {
        break;
      } else {
        upper = trial;
        const Single m = static_cast<Single>((trial + lower) / 2);
        trial = m < zb ? zb : m;
      }
    }
    if (k != w && balance != Balance::kNone) {
      const Single found = trial, foundBalance = LateralBalanceLevel;
      auto rising = [&] {
        return RisingBalance(trial, evaluate, [&] { return Qk; }, flowsAt, Qk1, start, tableBottom, pondLevel, format == 1,
                             &signs);
      };
      balance = rising();
      if (dryAfterFlowOnly) {
        // the search again as it stood, every level evaluated whole
        flowOnlyAllowed = false;
        trial = found;
        LateralBalanceLevel = foundBalance;
        cellsHeld = false;
        evaluate(found);
        balance = rising();
      }
    }
    // Where water crosses the weir the section stands no higher than the section below at the same
    // depth. Near the pond's level the weir law grows as the root of the levels' difference, and
    // the balance of a return there rises and falls back within millimetres: its levels above the
    // section below's jump between a channel carrying nothing and one flowing past the pond as the
    // flow below changes. The level carried up goes on: a pond above the river returns the weir
    // law's water there, part to the river above where the flow below cannot carry it all.
    Single atStart = 0;  // the weir law at the level carried up, once looked at
    bool startLooked = false;
    auto overflowAtStart = [&] {
      if (!startLooked) ComputeSideWeirOverflowAt(weir, static_cast<Single>(start), atStart);
      startLooked = true;
      return atStart;
    };
    // whether water crosses the weir at a level whose overflow is given, or at the level carried up
    auto crosses = [&](Single overflow) { return overflow != 0 || overflowAtStart() != 0; };
    if (k != w && balance != Balance::kNone && Ak != 0 && trial > start) {
      if (crosses(qk)) {
        trial = static_cast<Single>(start);
        evaluate(trial);
        balance = Balance::kNone;
      }
    }
    Single& Zk = *here.Z;
    Zk = trial;
    // A balance that no level meets (a reach too steep for the flow to stay subcritical) leaves
    // the trial wherever the bracket ended; the section then flows at its critical level.
    const bool settled = balance == Balance::kNone || balance == Balance::kNearest;
    const bool unbalanced = k != w && !settled && std::fabs(static_cast<double>(trial) - LateralBalanceLevel) > 0.01;
    Single& V = CalcSectionVelocity[static_cast<size_t>(k)];
    if (dry) {
      if (pours()) LateralReturnUnmet = true;
      Zk = bedK;
      Ak = 0;
      Rk = 0;
      Tk = 0;
      Qk = film ? Qk1 : 0;
      if (film) qk = 0;
      V = 0;
      froude = 0;
    }
    if (Ak > 0) V = static_cast<Single>(Qk / Ak);
    if (Rk > 0) froude = static_cast<Single>(std::floor(V / std::sqrt(9.8 * Rk) * 10 + 0.5001) / 10);
    const bool supercritical = froude > frLimit && Rk > 0.01, toCritical = unbalanced && format == 1 && Ak > 0;
    if (supercritical || toCritical) {
      if (RouteStorageSeries(t > 1 ? t - 1 : 1, 1) > 0) {
        if (!unbalanced) LateralMaxFroude = std::max(LateralMaxFroude, froude);
        if (unbalanced) LateralProfileUnbalanced = true;
        ++LateralSupercriticalCount;
      }
    }
    // At a limit of 1 a section stands no lower than its critical level, so that its level meets
    // the critical one as the flow grows, and its flow is the weir law's there: the Froude number,
    // of the hydraulic radius and rounded to a tenth, passes 1 elsewhere. The critical level is
    // that of the flow the section carries at the level carried up from the section below (the
    // flow at the balance's own level follows its root where that jumps), and where water crosses
    // the weir no higher than that level, as above: a critical level lifted by its own overflow
    // would lift the next one's. Another limit is the user's switch.
    // A level at which that flow's Froude number of the hydraulic depth is well below 1 lies above
    // its critical level.
    Single critical = Zk;
    if (frLimit == 1 && format == 1 && k != w && Ak > 0) {
      const Double carried = Qk1 + (qk1 + overflowAtStart()) * dx / 2;
      if (carried > 0 && carried * carried * Tk >= 0.8 * 9.8 * Ak * Ak * Ak) {
        critical = CriticalLevelOf(k, carried, Zk);
        if (critical > start) {
          Single atCritical = 0;
          ComputeSideWeirOverflowAt(weir, critical, atCritical);
          if (crosses(atCritical)) critical = static_cast<Single>(start);
        }
      }
    }
    if (Zk < critical) {
      Zk = critical;
      evaluate(Zk);
      LateralChannelLevel = Zk;
      V = static_cast<Single>(Qk / Ak);
    } else if (toCritical || (supercritical && frLimit != 1)) {
      ApplyCriticalLevel(k, t);
      if (Ak > 0) V = static_cast<Single>(Qk / Ak);
    }
    totalOverflow += (*below.q + qk) * dx / 2;
    below = here;
  }
}

}  // namespace engine
