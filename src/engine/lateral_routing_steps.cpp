#include "engine/lateral_routing_steps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/array_guard.h"
#include "engine/channel_profile.h"
#include "engine/lateral_channel_tables.h"
#include "engine/pond_calculation.h"
#include "model/pond_body.h"

namespace engine::lateral {

using namespace model;

namespace {

double RoundScale(double x, double scale) {
  if (!(scale > 0)) Stop("流量の丸め桁数が設定されていないため計算できません");
  return std::floor(x * scale + 0.5) / scale;
}

template <typename T>
void Fit3(VbArray<T, 3>& a, long steps) {
  const long S = std::max<long>(StageBound(), 1), C = std::max<long>(MaxColumns, 1);
  if (!a.IsDimensioned() || a.UBound(1) < S || a.UBound(2) < C) a.ReDim(S, C, steps);
  else if (a.UBound(3) < steps) a.ReDimPreserve(steps);
}


// One trial of the flow x below the weir at step t: the start section's level for x, the pond's
// storage and level for the overflow that continuity leaves, and the overflow the weir law gives
// along the reach between them. The step's levels are those of the last trial.
struct OverflowTrial {
  double below = 0;     // x
  double storage = 0;   // V(t-1) + (qs + Qi - x) dt / 2, before the outlets and not yet held to 0
  double weir = 0;      // the weir law's overflow
  double residual = 0;  // x + weir - Qi: 0 at the step's solution
  bool above = false;      // the pond's balance after its outlets holds more than its table's top
  bool overdrawn = false;  // the outlets drew more than the pond held
  bool searched = false;   // the outlets' level search set the pond's level, storage and discharge
  bool unmet = false;      // the pond would give more than the flow below (LateralReturnUnmet)
};

// Storage a balance may leave below empty as rounding (m3), held to 0 without notice.
constexpr double kDrawnBeyond = 0.01;

long stepTrials = 0;  // evaluations of the weir's reach profile in the step being solved
double lastBelow = 0;  // the flow below of the step's last trial, and whether it was an end-point one
bool lastEndPoint = false;

// The outlets' discharge of step t as a step without their level search leaves it: none.
void ClearStepOutflow(const Run& run, long t) {
  for (int j = 1; j <= run.n + 5; ++j) RouteOutflowItems(j, t, run.k) = 0;
  RouteOutflowSeries(t, run.k) = 0;
  if (run.k == 1)
    for (int j = 1; j <= 3; ++j) PondRoutedOutflow(run.s, run.c, j, t) = 0;
}

// endPoint: the step's overflow stands for the whole step in the pond's balance (q(t-1) is
// replaced by q). A pond with outlets takes its level from their level search at the trial's
// overflow and the river's level: the outlets' discharge at the step's end.
OverflowTrial TryBelow(const Run& run, long t, double x, bool endPoint) {
  ++stepTrials;
  lastBelow = x;
  lastEndPoint = endPoint;
  const int s = run.s, c = run.c;
  const double Qi = PondChannelInflowSeries(s, c, t);
  OverflowTrial r;
  r.below = x;
  PondCalcSectionDischarge(s, c, 1) = x;
  ComputeStartSectionLevel(t);
  double over = Qi - x;
  const double start = endPoint ? over : PondOverflowSeries(s, c, t - 1);
  r.storage = (start + over) * 0.5 * TimeStepMinutes * 60 + RouteStorageSeries(t - 1, 1);
  if (run.outlets && run.levelSearch && r.storage > 0) {
    PondOverflowSeries(s, c, t) = over;
    PondRiverLevelSeries(s, c, t) = PondSectionLevelSeries(s, c, t, 1);
    const double after = run.levelSearch(run, t);
    r.above = after > PondRouteVolume(s, c, PondHqvRowCount(s, c));
    r.overdrawn = after < -kDrawnBeyond;
    r.searched = true;
  } else {
    if (run.outlets) {
      // the trapezoid still lets out the last step's outflow over the first half of the step
      const double drawn = RouteOutflowItems(run.n + 2, t - 1, run.k) * 0.5 * TimeStepMinutes * 60;
      if (!endPoint) r.overdrawn = r.storage - drawn < -kDrawnBeyond;
      ClearStepOutflow(run, t);  // an earlier trial's level search left them
    }
    LateralPondLevelFromVolume(std::max(0.0, r.storage), t);
  }
  ComputeWeirReachProfile(t, LateralVelocityFactor, over);
  r.weir = over;
  r.residual = x + over - Qi;
  // A channel above that carries nothing beside a pond that pours is no solution, whatever the
  // inflow: the flow below is too small for the pond's return, which would lift it.
  r.unmet = LateralReturnUnmet;
  if (r.unmet) r.residual = std::min(r.residual, -Qi) - 2 * LateralFlowTolerance * std::max(Qi, 1.0);
  return r;
}

// Trials the routing's own search may take: where the overflow's change with the flow below takes
// it from one bound to the other, its halving from 0 and 10000 would take about 20 more, and the
// sign-change search closes in fewer.
constexpr int kOwnSearchTrials = 8;

// The routing's own search from the last step's flow below the weir: halving between bounds
// that start at 0 and 10000, hastened by the flow the trial's overflow implies. Whether it reached
// the tolerance within its trials; r is its last trial.
bool OwnSearch(const Run& run, long t, double tolerance, OverflowTrial& r) {
  const int s = run.s, c = run.c;
  const double Qi = PondChannelInflowSeries(s, c, t);
  double upper = 10000, lower = 0;
  r = TryBelow(run, t, PondChannelOutflowSeries(s, c, t - 1), false);
  for (int trials = 1;; ++trials) {
    // beside a return the flow below cannot carry its halving has no sign to follow
    if (r.unmet) return false;
    const double implied = Qi - r.weir, d = r.below - implied;
    if (std::fabs(d) <= tolerance) return true;
    if (!(upper - lower > tolerance * 0.5) || ++LateralIterationCount > 200 || trials >= kOwnSearchTrials) return false;
    double mid;
    if (d > 0) {
      upper = r.below;
      mid = (r.below + lower) / 2;
      mid = mid < implied ? implied : mid;
    } else {
      lower = r.below;
      mid = (r.below + upper) / 2;
      mid = mid >= implied ? implied : mid;
    }
    r = TryBelow(run, t, mid, false);
  }
}

// Trials the sign-change search may take in all, its widening and its halving together: about 15
// widen the bracket over the largest range a step allows and about 25 halve it to the tolerance.
constexpr int kSignSearchTrials = 64;

// A sign change of the residual within [lo, hi], widened from start: neg and pos, whose residuals
// are below and above 0, or false with the farthest trial in neg when the limit, a trial that
// overfills the pond or the budget of trials came first. A trial within the tolerance ends the
// search in neg with true.
bool FindBracket(const Run& run, long t, bool endPoint, double start, double lo, double hi, double tolerance,
                 int& budget, OverflowTrial& neg, OverflowTrial& pos) {
  const double Qi = PondChannelInflowSeries(run.s, run.c, t);
  OverflowTrial same = TryBelow(run, t, std::clamp(start, lo, hi), endPoint);
  --budget;
  neg = pos = same;
  if (same.above) return false;
  if (std::fabs(same.residual) <= tolerance) return true;
  const bool down = same.residual > 0;
  const double from = same.below;
  double step = std::max(tolerance, 0.01 * std::max(Qi, 1.0));
  for (int i = 0; i < 60 && budget > 0; ++i, step *= 2) {
    const double x = down ? std::max(lo, from - step) : std::min(hi, from + step);
    const OverflowTrial next = TryBelow(run, t, x, endPoint);
    --budget;
    if (next.above) break;
    if (std::fabs(next.residual) <= tolerance) {
      neg = pos = next;
      return true;
    }
    if ((next.residual > 0) != down) {
      neg = down ? next : same;
      pos = down ? same : next;
      return true;
    }
    same = next;
    if (x == lo || x == hi) break;
  }
  neg = pos = same;
  return false;
}

// The step's equations solved in x, the pond's balance the trapezoid of both ends' overflow or
// (endPoint) the end's overflow over the whole step. The routing's own search comes first for the
// trapezoid. The step's levels are those of the trial it takes.
OverflowStep SolveStep(const Run& run, long t, bool endPoint, int& budget) {
  const int s = run.s, c = run.c;
  const double Qi = PondChannelInflowSeries(s, c, t);
  const double h = 0.5 * TimeStepMinutes * 60, q0 = PondOverflowSeries(s, c, t - 1), V0 = RouteStorageSeries(t - 1, 1);
  OverflowStep out;
  out.tolerance = LateralFlowTolerance * Qi;
  if (!(out.tolerance > 0)) out.tolerance = LateralFlowTolerance;
  const double tolerance = out.tolerance;
  // x at which the pond before its outlets stands at its table's top (outlets may let it take
  // more: their level search says when it overfills), and the largest x that keeps the return held
  const double Vtop = TopStorage(run.s, run.c);
  const double full = endPoint ? Qi - (Vtop - V0) / (2 * h) : q0 + Qi - (Vtop - V0) / h;
  double lo = run.outlets ? 0.0 : std::max(0.0, full);
  const double hold = endPoint ? Qi + V0 / (2 * h) : Qi + (q0 + V0 / h) / 2;
  const double hi = std::max({lo, Qi, hold});
  // solved: the weir law's overflow; else what continuity leaves
  auto take = [&](OverflowTrial r, bool solved, bool converged) {
    if (r.below != lastBelow || endPoint != lastEndPoint) r = TryBelow(run, t, r.below, endPoint);
    out.below = r.below;
    out.over = solved ? r.weir : Qi - r.below;
    out.storage = std::max(0.0, r.storage);
    out.converged = converged && !r.above;
    out.searched = r.searched;
    // a trapezoid that draws more than the pond holds leaves no storage to take
    out.held = !endPoint && (r.storage < -kDrawnBeyond || r.overdrawn);
    return out;
  };
  // Without inflow the profile passes nothing at no flow below, whatever the pond: x = 0 is no
  // root where the least flow below already carries a return.
  const double least = std::max(tolerance, 1e-3);
  auto returnsAtLeast = [&] {
    return Qi <= tolerance && hi > least && TryBelow(run, t, least, endPoint).residual < -tolerance;
  };
  OverflowTrial neg, pos;
  if (!endPoint && OwnSearch(run, t, tolerance, neg) && neg.below >= lo && neg.below <= hi && !neg.above) {
    if (neg.below != 0 || !returnsAtLeast()) return take(neg, true, true);
    lo = least;
  } else if (lo < least && returnsAtLeast()) {
    lo = least;
  }
  if (!FindBracket(run, t, endPoint, Qi - q0, lo, hi, tolerance, budget, neg, pos)) {
    // at the return's limit the pond gives what it holds; at the table's top there is no solution
    const bool held = neg.below == hi && neg.residual < 0;
    take(neg, false, held);
    out.held = out.held || held;
    return out;
  }
  // False position between the bracket's residuals, the weight of a side kept twice halved
  // (Illinois): a smooth r closes in a few trials, one that jumps closes its bracket at the jump,
  // halved at the third trial in a row on one side. A side whose residual is no measure (an
  // overfilled or unmet trial) is halved towards.
  double wn = neg.residual, wp = pos.residual;
  int kept = 0;  // +1 for each trial in a row that moved neg, -1 for pos
  for (; budget > 0 && pos.below - neg.below > tolerance * 0.5; --budget) {
    const double width = pos.below - neg.below;
    double x = neg.below + width / 2;
    if (std::abs(kept) < 3 && !neg.above && !neg.unmet && !pos.above && !pos.unmet && wn < 0 && wp > 0)
      x = std::clamp(neg.below + width * -wn / (wp - wn), neg.below + tolerance / 4, pos.below - tolerance / 4);
    const OverflowTrial mid = TryBelow(run, t, x, endPoint);
    // a trial that overfills the pond lets too little below the weir
    if (mid.residual < 0 || mid.above) {
      neg = mid;
      wn = mid.residual;
      kept = kept > 0 ? kept + 1 : 1;
      if (kept >= 2) wp /= 2;
    } else {
      pos = mid;
      wp = mid.residual;
      kept = kept < 0 ? kept - 1 : -1;
      if (kept <= -2) wn /= 2;
    }
    if (std::fabs(mid.residual) <= tolerance && !mid.above) return take(mid, true, true);
  }
  if (std::fabs(neg.residual) <= tolerance) return take(neg, true, true);
  // Where the bracket closes, r jumps over 0: the weir law jumps over the step's solution (a
  // section's change of regime at a user's Froude limit, or a river at the pond's level, where the
  // law grows as the root of the levels' difference faster than single-precision levels resolve).
  // The step stands at the crossing with the overflow continuity leaves there, and its row says so.
  const bool closed = pos.below - neg.below <= tolerance * 0.5;
  if (closed) LateralSubSteps[static_cast<size_t>(t)].crossing = true;
  return take(-neg.residual <= pos.residual ? neg : pos, false, closed);
}

// Whether the trapezoid carried the pond past the river within the step: the step's overflow
// volume moved the pond one way, the end's overflow says the pond stands past the river that
// way, and the weir at the step's end river with the pond still at its start level would pass
// water that same way (so that the river did not pass the pond by its own fall or rise). So did a
// return whose trapezoid takes the pond below the weir's crest and its outlets' sills, from which
// neither lets out any.
bool CarriedPastRiver(const Run& run, long t, const OverflowStep& step) {
  const int s = run.s, c = run.c;
  const double tolerance = step.tolerance, q = step.over, net = PondOverflowSeries(s, c, t - 1) + q;
  if (net < -tolerance) {
    double lowest = PondSideWeirCrestHeight(s, c);
    if (run.outlets)
      for (int j = 1; j <= run.n; ++j) lowest = std::min<double>(lowest, PondCalcSillHeight(s, c, j));
    const double floor = VolumeAtLevel(s, c, lowest), slack = 2 * tolerance * TimeStepMinutes * 30 + 0.01;
    const double end = step.searched ? RouteStorageSeries(t, 1) : step.storage;
    if (RouteStorageSeries(t - 1, 1) >= floor - slack && end < floor - slack) return true;
  }
  const bool rose = q < -tolerance && net > tolerance, fell = q > tolerance && net < -tolerance;
  if (!rose && !fell) return false;
  ++stepTrials;
  lastBelow = -1;  // the step's levels are this evaluation's now
  PondLevelSeries(s, c, t) = PondLevelSeries(s, c, t - 1);
  PondCalcSectionDischarge(s, c, 1) = step.below;
  ComputeStartSectionLevel(t);
  double w = 0;
  ComputeWeirReachProfile(t, LateralVelocityFactor, w);
  return rose ? w > tolerance : w < -tolerance;
}

// The river's flows of step t as a solved step leaves them: the flow below, the overflow to the
// routing's digits and the river's level at the start section.
void StoreStepEnd(const Run& run, long t, double below, double over) {
  PondChannelOutflowSeries(run.s, run.c, t) = below;
  PondOverflowSeries(run.s, run.c, t) = RoundScale(over, DischargeRoundScale);
  PondRiverLevelSeries(run.s, run.c, t) = PondSectionLevelSeries(run.s, run.c, t, 1);
}

// The pond's storage of step t from the overflow as stored (to the routing's digits): the solve
// balanced the pond with what continuity leaves, within the flow tolerance of the weir law's
// overflow, and the row's storage change is to be the trapezoid of its printed flows. The level
// stays the one the weir law was solved at: near the river's level the law grows as the root of
// the levels' difference, and the level of the storage moved by the tolerance would pass another
// overflow. The outlets' level search of a pond at its top or drained is searched again at that
// overflow.
void BalanceStoredOverflow(const Run& run, long t, OverflowStep& step) {
  const int s = run.s, c = run.c;
  const double q = PondOverflowSeries(s, c, t);
  if (!step.searched) {
    step.storage = std::max(0.0, (LateralStepStartOverflow(s, c, t) + q) * TimeStepMinutes * 30 + RouteStorageSeries(t - 1, 1));
    return;
  }
  const double left = PondChannelInflowSeries(s, c, t) - step.below, shift = (q - left) * LateralStepEndSeconds(t);
  Double& V = RouteStorageSeries(t, run.k);
  if (V > 0 && V + shift > 0 && V + shift < TopStorage(s, c)) V += shift;
  else if (q != left) run.levelSearch(run, t);
}

// What a step reads of the step before it: the slots a sub-step's end fills for the next sub-step.
struct StepSlots {
  double q = 0, below = 0, storage = 0, storageCase = 0, area = 0, outflow = 0;
  Single level = 0, river = 0;
  std::vector<double> items;

  static StepSlots Take(const Run& run, long t) {
    const int s = run.s, c = run.c, k = run.k;
    StepSlots v;
    v.q = PondOverflowSeries(s, c, t);
    v.below = PondChannelOutflowSeries(s, c, t);
    v.storage = RouteStorageSeries(t, 1);
    v.storageCase = RouteStorageSeries(t, k);
    v.area = RouteAreaSeries(t, k);
    v.outflow = RouteOutflowSeries(t, k);
    v.level = PondLevelSeries(s, c, t);
    v.river = PondRiverLevelSeries(s, c, t);
    for (int j = 1; j <= run.n + 5; ++j) v.items.push_back(RouteOutflowItems(j, t, k));
    return v;
  }
  void Put(const Run& run, long t) const {
    const int s = run.s, c = run.c, k = run.k;
    PondOverflowSeries(s, c, t) = q;
    PondChannelOutflowSeries(s, c, t) = below;
    RouteStorageSeries(t, 1) = storage;
    RouteStorageSeries(t, k) = storageCase;
    RouteAreaSeries(t, k) = area;
    RouteOutflowSeries(t, k) = outflow;
    PondLevelSeries(s, c, t) = level;
    PondRiverLevelSeries(s, c, t) = river;
    for (int j = 1; j <= run.n + 5; ++j) RouteOutflowItems(j, t, k) = items[static_cast<size_t>(j - 1)];
  }
};

// Most sub-steps a step is split into; a step their trapezoids still carry past the river takes
// the end-point balance.
constexpr int kMostSubSteps = 32;

// Step t solved in m equal sub-steps with the inflow straight between the step's ends, each by the
// trapezoid of its own ends; true when every sub-step has its solution and none carries the pond
// past the river or draws more than it holds. The step's cells then hold the last sub-step's end
// and out its solution; the step before keeps its own values.
bool SolveInSubSteps(const Run& run, long t, int m, OverflowStep& out) {
  const int s = run.s, c = run.c;
  Double& Qi = PondChannelInflowSeries(s, c, t);
  const double Qi0 = PondChannelInflowSeries(s, c, t - 1), Qi1 = Qi, dt = TimeStepMinutes;
  // The step before, both inflows and the step's length come back however the sub-steps end: a
  // data error stops the run from within them, and the user's step must stand after it.
  struct Restore {
    const Run& run;
    long t;
    StepSlots before;
    double Qi0, Qi1;
    Single minutes;
    ~Restore() {
      before.Put(run, t - 1);
      PondChannelInflowSeries(run.s, run.c, t - 1) = Qi0;
      PondChannelInflowSeries(run.s, run.c, t) = Qi1;
      TimeStepMinutes = minutes;
    }
  } restore{run, t, StepSlots::Take(run, t - 1), Qi0, Qi1, TimeStepMinutes};
  LateralSubStepRow row{m, 0, 0};
  bool solved = true;
  TimeStepMinutes = static_cast<Single>(dt / m);
  const double h = dt / m * 30;
  for (int j = 1; j <= m; ++j) {
    Qi = j == m ? Qi1 : Qi0 + (Qi1 - Qi0) * j / m;
    LateralMostStepTrials = std::max<Long>(LateralMostStepTrials, stepTrials);
    stepTrials = 0;
    LateralIterationCount = 0;
    int budget = kSignSearchTrials;
    OverflowStep step = SolveStep(run, t, false, budget);
    if (!step.converged || step.held || CarriedPastRiver(run, t, step)) {
      solved = false;
      break;
    }
    if (lastBelow != step.below || lastEndPoint) TryBelow(run, t, step.below, false);
    StoreStepEnd(run, t, step.below, step.over);
    BalanceStoredOverflow(run, t, step);
    if (!step.searched) RouteStorageSeries(t, 1) = step.storage;
    row.overflow += (PondOverflowSeries(s, c, t - 1) + PondOverflowSeries(s, c, t)) * h;
    if (run.outlets) row.outflow += (RouteOutflowItems(run.n + 2, t - 1, run.k) + RouteOutflowItems(run.n + 2, t, run.k)) * h;
    out = step;
    if (j == m) break;
    // the sub-step's end is the next one's start
    RouteStorageSeries(t, run.k) = RouteStorageSeries(t, 1);
    StepSlots::Take(run, t).Put(run, t - 1);
    PondChannelInflowSeries(s, c, t - 1) = Qi;
  }
  row.crossing = LateralSubSteps[static_cast<size_t>(t)].crossing;
  if (solved) LateralSubSteps[static_cast<size_t>(t)] = row;
  return solved;
}

// A pond without outlets that its river fills to its top within step t takes no more: the rest
// stays in the river, and a river that stands higher gets nothing back from it. True, with the
// step's solution in out, where the trapezoid that keeps the pond at its top passes no more than
// the weir would into it there: the overflow that trapezoid leaves, or none where it would need a
// return.
bool StandsFull(const Run& run, long t, OverflowStep& out) {
  const int s = run.s, c = run.c;
  const double Qi = PondChannelInflowSeries(s, c, t), q0 = PondOverflowSeries(s, c, t - 1);
  const double V0 = RouteStorageSeries(t - 1, 1), h = TimeStepMinutes * 30, Vtop = TopStorage(run.s, run.c);
  const double full = q0 + Qi - (Vtop - V0) / h;  // the flow below that fills it by the trapezoid
  if (run.outlets || !(full > 0)) return false;
  const double x = std::min(full, Qi), q = Qi - x;
  ++stepTrials;
  lastBelow = -1;  // the step's levels are this evaluation's
  PondCalcSectionDischarge(s, c, 1) = x;
  ComputeStartSectionLevel(t);
  LateralPondLevelFromVolume(Vtop, t);
  double w = 0;
  ComputeWeirReachProfile(t, LateralVelocityFactor, w);
  if (w < q - out.tolerance) return false;
  out.below = x;
  out.over = q;
  out.storage = Vtop;
  out.converged = true;
  out.searched = out.held = false;
  // where the trapezoid would need a return, the step took only what filled the pond
  LateralSubSteps[static_cast<size_t>(t)] = x < full ? LateralSubStepRow{1, Vtop - V0, 0, true} : LateralSubStepRow{0, 0, 0, true};
  return true;
}

}  // namespace

// The overflow of step t solves the step's equations in the flow x below the weir:
//   river  q = Qi(t) - x                                   continuity past the weir
//   pond   V = V(t-1) + (qs + q) dt / 2 - (Os + O) dt / 2  storage; the level H from the pond's
//          table, the outlets' discharge O at H and the river's level (their level search)
//   weir   q = W(the river's profile for x, H)
// that is r(x) = x + W - Qi(t) = 0 within the flow tolerance. The balance starts from the last
// step's overflow and outflow (qs = q(t-1), Os = O(t-1): the trapezoid), with x where the pond
// stays within its table and keeps what the next step draws (V + q dt / 2 >= 0). The routing's own
// search stands where it reaches such a root within its trials; else a sign change of r is found
// and halved. A step whose r jumps over 0 where the bracket closes stands at the crossing (marked
// in LateralSubSteps); a step at a limit is not converged. Either takes the q continuity leaves.
// The pond's storage then follows the overflow as stored (BalanceStoredOverflow).
// The trapezoid cannot stand where it carries the pond past the river (water uphill), holds the
// return at what the pond holds, draws more than the pond holds, or has no root: such a step
// starts from its own end (qs = q, Os = O, marked in LateralEndPointStep), a balance that cannot
// cross and empties the pond no further than V >= 0.
OverflowStep SolveOverflowStep(const Run& run, long t) {
  stepTrials = 0;
  struct Tally {  // the step's evaluations of the profile, however it ends
    ~Tally() { LateralMostStepTrials = std::max<Long>(LateralMostStepTrials, stepTrials); }
  } tally;
  LateralEndPointStep[static_cast<size_t>(t)] = 0;
  LateralSubSteps[static_cast<size_t>(t)] = {};
  int budget = kSignSearchTrials;
  const OverflowStep step = SolveStep(run, t, false, budget);
  if (step.converged && !step.held && !CarriedPastRiver(run, t, step)) {
    if (lastBelow != step.below || lastEndPoint) TryBelow(run, t, step.below, false);
    return step;
  }
  // The trapezoid of the step's ends has a solution but carries the pond past the river or draws
  // more than it holds: shorter trapezoids follow the river within the step.
  if (!step.converged) {
    OverflowStep full = step;
    if (StandsFull(run, t, full)) return full;
  }
  if (step.converged)
    for (int m = 2; m <= kMostSubSteps; m *= 2) {
      LateralSubSteps[static_cast<size_t>(t)] = {};
      OverflowStep sub;
      if (SolveInSubSteps(run, t, m, sub)) return sub;
    }
  LateralEndPointStep[static_cast<size_t>(t)] = 1;
  LateralSubSteps[static_cast<size_t>(t)] = {};
  const OverflowStep end = SolveStep(run, t, true, budget);
  if (end.converged || step.converged) return end;
  // neither balance has a solution: the trapezoid's step stands, not converged
  LateralEndPointStep[static_cast<size_t>(t)] = 0;
  TryBelow(run, t, step.below, false);
  return step;
}

double VolumeAtLevel(int s, int c, double level) {
  const long rows = PondHqvRowCount(s, c);
  for (long i = 2; i <= rows; ++i) {
    const double h0 = PondRouteLevel(s, c, i - 1), h1 = PondRouteLevel(s, c, i);
    if (h1 >= level && h1 > h0)
      return PondRouteVolume(s, c, i - 1) + (PondRouteVolume(s, c, i) - PondRouteVolume(s, c, i - 1)) * (level - h0) / (h1 - h0);
  }
  return PondRouteVolume(s, c, rows);
}

double TopStorage(int s, int c) {
  const long rows = PondHqvRowCount.Contains(s, c) ? PondHqvRowCount(s, c) : 0;
  if (rows < 1 || !PondRouteVolume.Contains(s, c, rows)) return HUGE_VAL;  // no table to fill
  // without outlets the top is not prepared: the table's last row
  const double top = PondOutletCount(s, c) > 0 ? PondRouteTopLevel(s, c) : PondRouteLevel(s, c, rows);
  return top > PondRouteLevel(s, c, 1) && top < PondRouteLevel(s, c, rows) ? VolumeAtLevel(s, c, top) : PondRouteVolume(s, c, rows);
}

double SpillOverTop(int n, long t, int k, double V, double full) {
  if (!(V > full)) return V;
  const double spill = (V - full) / (TimeStepMinutes * 30);
  for (int j : {n + 1, n + 2, n + 5}) RouteOutflowItems(j, t, k) += spill;
  return full;
}

bool StoodFull(int s, int c) {
  return PondMaxVolume.Contains(s, c, 1) && PondMaxVolume(s, c, 1) > 0 && PondMaxVolume(s, c, 1) >= TopStorage(s, c) - 0.01;
}

Run CurrentPondRun() {
  Run run;
  run.s = CurrentStage;
  run.c = CurrentColumn;
  run.kind = PondDesignKind(run.s, run.c);
  run.n = PondOutletCount(run.s, run.c);
  run.outlets = PondHasOutlets(run.s, run.c) == 1;
  return run;
}

bool DimensionSeries(Run& run) {
  const long sections = LateralCount(PondChannelSectionCountCopy(run.s, run.c, run.k));
  try {
    EnsureLateralSeries(run.steps, sections);
    LateralSubStepStage = run.s;
    LateralSubStepColumn = run.c;
    Fit3(PondInflowSeries, run.steps);
    PrepareRoutingArrays(run.steps, run.k, kFacilitySlots + 5);
    // Nothing of an earlier run may stand in for the steps before the flood arrives.
    ClearRouteSeriesCase(run.k);
    Fit3(PondCatchmentInfiltration, run.steps);
    if (!PondSectionMaxLevel.Contains(run.s, run.c, std::max<long>(sections, 1)) ||
        !PondSectionMaxLevelTime.Contains(run.s, run.c, std::max<long>(sections, 1)))
      Stop("河道の計算断面数が計算できる範囲にありません");
  } catch (const vb::RuntimeError& e) {
    if (e.Number() != vb::ErrOutOfMemory) throw;
    ShowEngineMessage("メモリー不足。計算時間ピッチを大きくしてください");
    DataErrorState = 1;
    return false;
  }
  return true;
}

void BuildChannelInflow(const Run& run) {
  const int s = run.s, c = run.c;
  const long N = run.channelSteps;
  auto Qi = [&](long i) -> Double& { return PondChannelInflowSeries(s, c, i); };
  const Integer method = PondChannelInflowMethod(s, c);
  if (method == 1) {
    if (PondInflowSeries.UBound(3) < N) Stop("河道流入量の系列が計算ステップ数より短いため計算できません");
    for (long i = 1; i <= N; ++i) Qi(i) = PondInflowSeries(s, c, i);
    return;
  }
  const long a = run.arrival;
  const long count = PondChannelInflowCount(s, c);
  // Values after the last entered one count as 0, as the empty rest of the series holds.
  auto entered = [&](long m) {
    return (m >= 1 && m <= count && m <= PondEnteredInflowSeries.UBound(3)) ? PondEnteredInflowSeries(s, c, m) : 0.0;
  };
  long m = 1;
  for (long i = 1; i <= N; i += a, ++m) {
    Qi(i) = RoundScale(entered(m), DischargeRoundScale);
    for (long j = i + 1; j <= i + a - 1 && j <= N; ++j)
      Qi(j) = (entered(m + 1) - entered(m)) / a * (j - i) + entered(m);
  }
  // The pond's inflow from the channel inflow, less the catchment's infiltration.
  const double rate = PondInfiltrationRate(s, c), voids = PondVoidStorageTotal(s, c);
  const double dt = TimeStepMinutes;
  const bool upstream = s > 1 && PondCombinedUse(s, c) == 1 && PondPositionOfIndex(s, c) == 5;
  double volume = 0;
  long peak = 0;
  // The peak is looked for afresh: the largest inflow of an earlier run would hide this one's.
  PondMaxInflow(s, c) = 0;
  for (long i = 1; i <= N; ++i) {
    if (i > 1) volume += (Qi(i) + Qi(i - 1)) * dt * 60 / 2;
    double infil = 0;
    if (rate != 0) {
      if (voids > 0 && volume <= voids) infil = RoundScale(rate * volume / voids, DischargeRoundScale);
      else infil = rate;
    }
    double inflow = Qi(i);
    if (upstream && StageGivenInflowTotal.Contains(s - 1, i)) inflow += StageGivenInflowTotal(s - 1, i);
    infil = std::min(infil, std::max(inflow, 0.0));
    PondCatchmentInfiltration(s, c, i) = infil;
    PondInflowSeries(s, c, i) = RoundScale(inflow - infil, RunoffRoundScale);
    if (PondInflowSeries(s, c, i) > PondMaxInflow(s, c)) {
      PondMaxInflow(s, c) = PondInflowSeries(s, c, i);
      peak = i;
    }
  }
  if (PondInflowPeakStep.Contains(s, c)) PondInflowPeakStep(s, c) = static_cast<Integer>(peak == 0 ? 1 : peak);
}

void SetInitialState(Run& run, bool direct) {
  const int s = run.s, c = run.c;
  const long a = run.arrival;
  PondChannelOutflowSeries(s, c, a) = PondChannelInflowSeries(s, c, a);
  if (direct && run.kind == 13) PondChannelOutflowSeries(s, c, a) -= PondCatchmentArea(s, c);
  RouteStorageSeries(a, 1) = 0;
  PondCalcSectionOverflow(s, c, 1) = 0;
  PondOverflowSeries(s, c, a) = 0;
  PondCalcSectionDischarge(s, c, 1) = PondChannelInflowSeries(s, c, a);
  LateralOverflowState = 0;
  for (long t = 1; t <= a; ++t) {
    PondLevelSeries(s, c, t) = static_cast<Single>(PondRouteLevel(s, c, 1));
    ComputeStartSectionLevel(t);
    PondRiverLevelSeries(s, c, t) = PondSectionLevelSeries(s, c, t, 1);
    if (PondHvInputMethod(s, c) == 1) RouteAreaSeries(t, 1) = PondRouteArea(s, c, 1);
  }
  PondMaxInflow(s, c) = 0;
  PondMaxDischarge(s, c, 1) = 0;
  PondChannelMaxFlow(s, c, 1) = 0;
  const double first = PondHfvLevel(s, c, 1), bed = PondCalcSectionBedLevel(s, c, 1, 1);
  const double start = (first > 0 && bed > 0) ? 0 : std::min(first, bed);
  PondMaxLevel(s, c, 1) = start;
  PondRiverMaxLevel(s, c) = start;
  PondSideWeirMaxOverflow(s, c) = 0;
}

void SetUpPond(Run& run, bool direct) {
  const int s = run.s, c = run.c, k = run.k, n = run.n;
  CutOffMark = "";  // also without outlets: an earlier run's mark would change the end time
  if (run.outlets) {
    PondLateralMaxOutflow(s, c, k) = 0;
    PondQohor(s, c, k) = 0;
    PondMaxInfiltration(s, c, k) = 0;
    PondChannelMaxFlow(s, c, k) = 0;
    PondCaseCutOffMark(s, c, k) = "";
    RoutingEndStep = 0;
    PondCaseEndStep(s, c, k) = 0;
    if (!direct) RouteOutflowSeries(1, k) = 0;
    for (long t = 1; t <= RouteOutflowItems.UBound(2); ++t)
      for (long j = 1; j <= RouteOutflowItems.UBound(1); ++j) RouteOutflowItems(j, t, k) = 0;
    const double bottom = PondBottomLevel(s, c);
    const Single first = PondLevelSeries(s, c, 1);
    run.endLevel = bottom;
    if (static_cast<Single>(bottom) < first || bottom > PondCalcSillHeight(s, c, n + 1))
      run.endLevel = direct ? std::floor(first * 1e6 + 0.5) / 1e6 : std::floor(first * 1000.0 + 0.5) / 1000;
    PondTopLevelRow(s, c) = 0;
    const long top = PondHfvCalcRows(s, c);
    if (top >= 1 && top <= PondWorkLevel.UBound(3)) {
      for (long i = 1; i <= PondHqvRowCount(s, c); ++i) {
        if (std::floor(PondRouteLevel(s, c, i) * 1000 + 0.5) == std::floor(PondWorkLevel(s, c, top) * 1000 + 0.5)) {
          PondTopLevelRow(s, c) = static_cast<Integer>(i);
          break;
        }
      }
    }
    int above2 = 0, infiltration = 0, pumps = 0;
    for (int f = 1; f <= n; ++f) {
      const int type = PondCalcOutletType(s, c, f, k);
      if (type > 2) ++above2;
      if (type == 3 || type == 5 || (type >= 9 && type <= 12)) ++infiltration;
      if (type == 4) ++pumps;
    }
    InfiltrationOutletCount = static_cast<Integer>(infiltration);
    OutletScreenCase = static_cast<Integer>(pumps);
    PondOutletKindsAllAbove2(s, c) = (above2 == n) ? 1 : 2;
    PondInfiltrationComposition(s, c) = infiltration == n ? 1 : (infiltration > 0 ? 2 : 3);
  }
  PondMaxArea(s, c, 1) = 0;
  PondMaxVolume(s, c, 1) = 0;
  PondOptimalCase(s, c) = 1;
  // Without outlets the pond's run goes on past the river's inflow while it returns its water.
  run.endStep = run.steps;
  if (direct && run.kind == 13) run.endStep = 1;
}

void FirstStep(const Run& run) {
  const int s = run.s, c = run.c;
  const long n = LateralCount(PondChannelSectionCountCopy(s, c, run.k));
  const Single bed1 = PondCalcSectionBedLevel(s, c, run.k, 1);
  PondRiverLevelSeries(s, c, 1) = bed1;
  // Each section at its own bed: a straight line between the end beds would cut below the bed
  // of sections that do not lie evenly along it.
  for (long j = 1; j <= n; ++j) PondSectionLevelSeries(s, c, 1, j) = PondCalcSectionBedLevel(s, c, run.k, j);
}

bool ChannelStep(const Run& run, long t) {
  const int s = run.s, c = run.c;
  auto Qi = [&](long i) -> Double& { return PondChannelInflowSeries(s, c, i); };
  auto Qo = [&](long i) -> Double& { return PondChannelOutflowSeries(s, c, i); };
  auto q = [&](long i) -> Double& { return PondOverflowSeries(s, c, i); };
  Double& section1 = PondCalcSectionDischarge(s, c, 1);
  LateralIterationCount = 0;
  bool overflow = PondSecondHqChoice(s, c) != 1 || LateralOverflowState >= 2;
  if (!overflow) {
    CheckOverflowStart(Qi(t));
    overflow = LateralOverflowState == 1;
  }
  if (!overflow) {
    section1 = Qi(t);
    ComputeStartSectionLevel(t);
    q(t) = 0;
    Qo(t) = Qi(t);
    PondRiverLevelSeries(s, c, t) = PondSectionLevelSeries(s, c, t, 1);
    PondLevelSeries(s, c, t) = PondLevelSeries(s, c, t - 1);
    RouteStorageSeries(t, 1) = RouteStorageSeries(t - 1, 1);
    RouteAreaSeries(t, 1) = RouteAreaSeries(t - 1, 1);
    return false;
  }
  {
    const OverflowStep step = SolveOverflowStep(run, t);
    if (!step.converged && LateralUnsolvedSteps < 32767) ++LateralUnsolvedSteps;
    const double below = step.below;
    // Without inflow a flow below the weir within the tolerance of none is none, and so is one
    // whose return over the weir rounds to none; a larger one is what the pond gives back over the
    // weir and flows on down the river.
    const bool none = Qi(t) == 0 && (std::fabs(below) <= step.tolerance || RoundScale(step.over, DischargeRoundScale) == 0);
    if (none && below != 0) {
      // the levels of the step are those of the empty channel, not of the last trial's trickle
      section1 = 0;
      ComputeStartSectionLevel(t);
      double ignored = 0;
      ComputeWeirReachProfile(t, LateralVelocityFactor, ignored);
    }
    // the step's profile, not its solve, says whether the flow along the weir found its levels
    if (LateralProfileUnbalanced && LateralNonConvergedCount < 32767) ++LateralNonConvergedCount;
    StoreStepEnd(run, t, none ? 0 : below, step.over);
    if (LateralOverflowState == 1) LateralOverflowState = 2;
    // The outlets' level search at the solution stands: the weir was solved at its level. Once the
    // river's levels are those of the empty channel, the outlets see another river.
    // A step computed in sub-steps keeps its last sub-step's outlets: the whole step's trapezoid
    // would undo them.
    const bool searched = step.searched && (!(none && below != 0) || LateralSubStepCount(t) > 0);
    OverflowStep stored = step;
    stored.searched = searched;
    // a step computed in sub-steps stored each of their ends so
    if (LateralSubStepCount(t) == 0) BalanceStoredOverflow(run, t, stored);
    if (!searched) RouteStorageSeries(t, 1) = stored.storage;
    return searched;
  }
}

void ChannelMaxima(const Run& run, long t) {
  const int s = run.s, c = run.c;
  const double Qi = PondChannelInflowSeries(s, c, t), Qo = PondChannelOutflowSeries(s, c, t);
  const double q = PondOverflowSeries(s, c, t);
  if (Qi >= PondMaxInflow(s, c)) PondMaxInflow(s, c) = Qi;
  if (Qo >= PondMaxDischarge(s, c, 1)) PondMaxDischarge(s, c, 1) = Qo;
  if (q >= PondSideWeirMaxOverflow(s, c)) PondSideWeirMaxOverflow(s, c) = q;
  if (PondRiverLevelSeries(s, c, t) >= PondRiverMaxLevel(s, c)) PondRiverMaxLevel(s, c) = PondRiverLevelSeries(s, c, t);
}

void FinishRun(const Run& run, long end) {
  const int s = run.s, c = run.c, k = run.k;
  for (long t = end + 1; t <= run.steps; ++t) {
    PondLevelSeries(s, c, t) = 0;
    RouteAreaSeries(t, k) = 0;
    RouteStorageSeries(t, k) = 0;
  }
  const long n = LateralCount(PondChannelSectionCountCopy(s, c, k));
  for (long j = 1; j <= n; ++j) {
    Single best = 0, when = 0;
    for (long t = 1; t <= end; ++t) {
      if (PondSectionLevelSeries(s, c, t, j) > best) {
        best = PondSectionLevelSeries(s, c, t, j);
        when = static_cast<Single>(TimeStepMinutes * (t - 1));
      }
    }
    PondSectionMaxLevel(s, c, j) = best;
    PondSectionMaxLevelTime(s, c, j) = when;
  }
  // The routed pond level in the engine's own series, for the result work file.
  for (long t = 1; t <= run.steps && t <= RouteLevelSeries.UBound(1); ++t) RouteLevelSeries(t, 1) = PondLevelSeries(s, c, t);
  const double reference = PondRainWaveform(s, c) == 5 ? RecordedRainMinutes : RainEndMinutes;
  const int kind = PondDesignKind(s, c);
  PondPeakTimeShown(s, c, k) = (kind == 7 || kind == 8) ? static_cast<Single>((PondPeakTime(s, c, k) - reference) / 60)
                                                        : PondPeakTime(s, c, k);
}

void SetWeirRemark(const Run& run) {
  PondSideWeirRemark(run.s, run.c) = PondSideWeirMaxOverflow(run.s, run.c) == 0 ? "越流なし" : "　　　　";
}

bool AtEndLevel(const Run& run, double level, double scale) {
  return std::floor(level * scale + 0.5) / scale <= run.endLevel;
}

bool AfterRain(const Run& run, long t) {
  // An entered flood has passed once its last value has fallen to none, one pitch after it,
  // whatever rain duration the pond carries: a pond drained before then has more to take.
  if (PondChannelInflowMethod(run.s, run.c) != 1 && t <= PondChannelInflowCount(run.s, run.c) * run.arrival)
    return false;
  const bool recorded = PondRainWaveform(run.s, run.c) == 5;
  if (recorded && t < RainRunoffEndStep) return false;
  return recorded || RoutePitchMinutes * t > RainEndMinutes;
}

bool EmptiedAfterFlood(const Run& run, long t) {
  return run.outlets && RouteStorageSeries(t, run.k) == 0 && PondMaxVolume(run.s, run.c, run.k) > 0 &&
         PondOverflowSeries(run.s, run.c, t) == 0 && AfterRain(run, t);
}

bool WeirNeverReached(const Run& run, long t, long peakStep) {
  const int s = run.s, c = run.c, k = run.k;
  // an entered flood has passed one pitch after its last value; a rain's runoff once it has ended
  const bool passed = AfterRain(run, t) && (PondChannelInflowMethod(s, c) != 1 || PondChannelInflowSeries(s, c, t) == 0);
  return passed && t > peakStep && PondSideWeirMaxOverflow(s, c) == 0 && PondMaxVolume(s, c, k) == 0 &&
         RouteStorageSeries(t, k) == 0 && PondChannelInflowSeries(s, c, t) <= PondChannelInflowSeries(s, c, t - 1);
}

long InflowPeakStep(const Run& run, long none) {
  double m = 0;
  long peak = none;
  for (long j = 1; j <= run.endStep; ++j) {
    if (m < PondChannelInflowSeries(run.s, run.c, j)) {
      m = std::nearbyint(PondChannelInflowSeries(run.s, run.c, j));
      peak = j;
    }
  }
  return peak;
}

bool StandsStill(const Run& run, long t, long peakStep) {
  const int s = run.s, c = run.c;
  return PondChannelInflowSeries(s, c, t) == 0 && t > peakStep && PondChannelOutflowSeries(s, c, t) == 0 &&
         PondOverflowSeries(s, c, t) == 0 && PondRiverLevelSeries(s, c, t) == PondRiverLevelSeries(s, c, t - 1) &&
         PondLevelSeries(s, c, t) == PondLevelSeries(s, c, t - 1) &&
         RouteStorageSeries(t, 1) == RouteStorageSeries(t - 1, 1);
}

bool RestsWithoutOutlets(const Run& run, long t, long peakStep) {
  return !run.outlets && RouteStorageSeries(t, 1) > 0 && StandsStill(run, t, peakStep);
}

bool LengthenedForRecession(Run& run, long end, bool ended, long peakStep) {
  if (ended || run.outlets || run.kind == 13 || end != run.endStep || run.steps >= model::kMaxCalculationSteps) return false;
  if (!AfterRain(run, end) || StandsStill(run, end, peakStep)) return false;
  run.steps = std::min<long>(2 * run.steps, model::kMaxCalculationSteps);
  LengthenPondRun(static_cast<Integer>(run.s), static_cast<Integer>(run.c), run.steps);
  return true;
}

int Percent(long t, long end) {
  if (end <= 0) return 100;
  const double v = std::nearbyint(static_cast<double>(t) / end * 100);
  return static_cast<int>(std::min(100.0, v));
}

}  // namespace engine::lateral
