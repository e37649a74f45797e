#include "lateral_reference_routing.h"

#include <algorithm>
#include <cmath>

#include "engine/channel_profile.h"
#include "engine/lateral_channel_tables.h"
#include "engine/lateral_outlets.h"
#include "engine/lateral_state.h"
#include "model/pond_arrays.h"

namespace enginetest {

using namespace model;
using namespace engine;

namespace reference_routing {

constexpr int s = 1, c = 1;
constexpr long kStep = 2;  // the program's step whose cells the evaluations use

// The storage at the pond's top: the top of its entered table or its spillway's sill where it has
// outlets, else the last row of its routing table. A pond there spills what it cannot hold.
double TopVolume(bool outlets) {
  const long rows = PondHqvRowCount(s, c);
  const double top = outlets ? PondRouteTopLevel(s, c) : PondRouteLevel(s, c, rows);
  for (long i = 2; i <= rows; ++i) {
    const double h0 = PondRouteLevel(s, c, i - 1), h1 = PondRouteLevel(s, c, i);
    if (h1 >= top && h1 > h0)
      return PondRouteVolume(s, c, i - 1) + (PondRouteVolume(s, c, i) - PondRouteVolume(s, c, i - 1)) * (top - h0) / (h1 - h0);
  }
  return PondRouteVolume(s, c, rows);
}

// The pond's level for a storage, straight between the rows of its table; beyond the top row the
// last row's slope goes on (and the caller is told).
double LevelOf(double V, bool& above) {
  const long rows = PondHqvRowCount(s, c);
  above = false;
  for (long i = 2; i <= rows; ++i)
    if (PondRouteVolume(s, c, i) >= V && PondRouteVolume(s, c, i) > PondRouteVolume(s, c, i - 1))
      return PondRouteLevel(s, c, i - 1) + (PondRouteLevel(s, c, i) - PondRouteLevel(s, c, i - 1)) *
                                               (V - PondRouteVolume(s, c, i - 1)) /
                                               (PondRouteVolume(s, c, i) - PondRouteVolume(s, c, i - 1));
  above = true;
  const double dV = PondRouteVolume(s, c, rows) - PondRouteVolume(s, c, rows - 1);
  const double dH = PondRouteLevel(s, c, rows) - PondRouteLevel(s, c, rows - 1);
  return PondRouteLevel(s, c, rows) + (dV > 0 ? dH / dV * (V - PondRouteVolume(s, c, rows)) : 0.0);
}

struct Exchange {
  double q = 0, below = 0, river = 0;  // over the weir, past it, the river's level at the start section
};

// Narrows a bracket lo < hi with g(lo) > 0 > g(hi) by regula falsi with the Illinois halving,
// every fourth trial a bisection; the trial of smallest |g| in x and g.
template <typename F>
void Refine(const F& residual, double lo, double glo, double hi, double ghi, double tolerance, double& x, double& g) {
  x = lo, g = glo;
  if (std::fabs(ghi) < std::fabs(g)) x = hi, g = ghi;
  int side = 0;
  for (int i = 0; i < 100 && std::fabs(g) > tolerance && hi - lo > 1e-9 * std::max(std::fabs(hi), 1.0); ++i) {
    const double t = (i % 4 == 3) ? (lo + hi) / 2 : (lo * ghi - hi * glo) / (ghi - glo);
    const double gt = residual(t);
    if (std::fabs(gt) < std::fabs(g)) x = t, g = gt;
    if (gt > 0) {
      lo = t, glo = gt;
      if (side == -1) ghi /= 2;
      side = -1;
    } else {
      hi = t, ghi = gt;
      if (side == 1) glo /= 2;
      side = 1;
    }
  }
}

// The river's continuity past the weir, Qi = below + q(below, pond level), solved for the flow
// below from the last sub-step's. q grows with the river's level, so the residual falls as the
// flow below grows, and it is not negative at no flow below (the weir can only give water back
// then). Where the profile jumps (a section turning supercritical takes its critical level) the
// residual may change sign without a solution: such an evaluation is counted as unsolved.
Exchange Solve(double Qi, float H, double guess, long& unsolved) {
  // a profile whose channel carries nothing beside a pond that would give more is short of the
  // flow below the state needs, whatever its continuity says
  auto residual = [&](double below) {
    const double r = Qi - below - WeirOverflowAt(below, H, kStep);
    return LateralReturnUnmet ? std::max(r, Qi) + 1e-3 : r;
  };
  // the profile's levels are found to 0.1 mm, which moves the overflow by a few litres a second
  const double tolerance = 1e-6 * std::max(Qi, 1.0), accept = 0.01 + 1e-3 * Qi;
  double x = std::max(0.0, guess), g = residual(x);
  if (std::fabs(g) > tolerance) {
    // a bracket by steps that double from the guess
    double lo = x, glo = g, hi = x, ghi = g;
    double d = std::max(0.01 * std::max(Qi, 1.0), 1e-3);
    if (g > 0) {
      for (int i = 0; i < 60 && ghi > 0; ++i, d *= 2) {
        lo = hi, glo = ghi;
        hi += d, ghi = residual(hi);
      }
    } else {
      for (int i = 0; i < 60 && glo < 0 && lo > 0; ++i, d *= 2) {
        hi = lo, ghi = glo;
        lo = std::max(0.0, lo - d), glo = residual(lo);
      }
    }
    if (glo > 0 && ghi <= 0) Refine(residual, lo, glo, hi, ghi, tolerance, x, g);
  }
  if (std::fabs(g) > accept) ++unsolved;
  Exchange e;
  e.below = x;
  e.q = WeirOverflowAt(x, H, kStep);
  e.river = PondSectionLevelSeries(s, c, kStep, 1);
  return e;
}

// The outlets' discharge at the pond level against the river's; a pond without water lets out
// none more than flows in.
double Outflow(double H, double river, double V, double q) {
  const int n = PondOutletCount(s, c);
  PondLevelSeries(s, c, kStep) = static_cast<Single>(H);
  PondRiverLevelSeries(s, c, kStep) = static_cast<Single>(river);
  // a storage above empty, so that the outlets' own rule for an empty pond stays out of it
  RouteStorageSeries(kStep - 1, 1) = std::max(V, 1.0);
  PondOverflowSeries(s, c, kStep - 1) = q;
  PondOverflowSeries(s, c, kStep) = q;
  for (int j = 1; j <= n + 5; ++j) RouteOutflowItems(j, kStep, 1) = 0;
  ComputeLateralPondOutletDischarge(kStep, 1);
  const double O = RouteOutflowItems(n + 2, kStep, 1);
  return V > 0 ? O : std::min(O, std::max(q, 0.0));
}

// A flap gate on the weir holds the river back until the overflow-start table gives, for the
// river's flow, a level that reaches the gate's tilting level; once tilted it stays down.
bool GateDown(double Qi) {
  if (PondSecondHqChoice(s, c) != 1) return true;
  const long rows = LateralCount(PondSecondHqRows(s, c, 1));
  for (long i = 2; i <= rows; ++i) {
    const double q0 = PondSecondHqDischarge(s, c, 1, i - 1), q1 = PondSecondHqDischarge(s, c, 1, i);
    if (q1 > Qi || i == rows) {
      if (q1 == q0) return false;
      const double h0 = PondSecondHqLevel(s, c, 1, i - 1), h1 = PondSecondHqLevel(s, c, 1, i);
      return h0 + (h1 - h0) * (Qi - q0) / (q1 - q0) >= PondTiltGateLevel(s, c, 1);
    }
  }
  return false;
}

}  // namespace reference_routing

double WeirOverflowAt(double below, float pondLevel, long t) {
  PondLevelSeries(1, 1, t) = pondLevel;
  PondCalcSectionDischarge(1, 1, 1) = below;
  ComputeStartSectionLevel(t);
  double total = 0;
  ComputeWeirReachProfile(t, LateralVelocityFactor, total);
  return total;
}

HalvedFlows HalveTowardsTheChange(double x0, double x1, const std::function<double(double)>& over) {
  HalvedFlows h{x0, x1, over(x0), over(x1)};
  for (int i = 0; i < 20; ++i) {
    const double mid = (h.x0 + h.x1) / 2, m = over(mid);
    if (std::fabs(m - h.over0) >= std::fabs(h.over1 - m)) h.x1 = mid, h.over1 = m;
    else h.x0 = mid, h.over0 = m;
  }
  return h;
}

double ReferenceFlood::QChangeOver(double minutes) const {
  const size_t w = static_cast<size_t>(std::ceil(minutes / h));
  double most = 0;
  for (size_t i = 0; i < q.size(); ++i) {
    double lo = q[i], hi = q[i];
    for (size_t j = i; j < q.size() && j <= i + w; ++j) lo = std::min(lo, q[j]), hi = std::max(hi, q[j]);
    most = std::max(most, hi - lo);
  }
  return most;
}

namespace {

// dV/dt = q - O at a minute and a storage, the exchange's flow below kept as the next solve's guess.
struct Rate {
  const std::function<double(double)>& inflow;
  bool outlets;
  ReferenceFlood& r;
  double guess = 0;
  double operator()(double minute, double storage, reference_routing::Exchange& e) {
    bool top = false;
    const double H = reference_routing::LevelOf(std::max(storage, 0.0), top);
    r.topped = r.topped || top;
    const double Qi = inflow(minute);
    r.gate = r.gate || reference_routing::GateDown(Qi);
    if (!r.gate) {
      e = reference_routing::Exchange{0, Qi, 0};
      return 0.0;
    }
    e = reference_routing::Solve(Qi, static_cast<float>(H), guess, r.unsolved);
    guess = e.below;
    const double O = outlets ? reference_routing::Outflow(H, e.river, storage, e.q) : 0.0;
    return e.q - O;
  }
};

}  // namespace

ReferenceFlood RouteLateralTrapezoid(const std::function<double(double)>& inflow, double endMinute, double dt,
                                     bool outlets) {
  ReferenceFlood r;
  r.h = dt;
  bool above = false;
  r.hmax = reference_routing::LevelOf(0, above);
  Rate rate{inflow, outlets, r};
  const double full = reference_routing::TopVolume(outlets), h = dt * 30;
  reference_routing::Exchange e;
  double V = 0, f0 = rate(0, 0, e);
  const long n = static_cast<long>(std::ceil(endMinute / dt));
  for (long i = 0; i < n; ++i) {
    const double m = (i + 1) * dt;
    // the step's end V1 = V + (f0 + f(V1)) dt / 2: the balance falls as V1 rises (the pond takes
    // less and lets out more as it rises), so its one root is bracketed by empty and full; every
    // trial solves the exchange from the step's start, so that f is one function of V1
    const double start = rate.guess;
    auto balance = [&](double V1) {
      rate.guess = start;
      return V + (f0 + rate(m, V1, e)) * h - V1;
    };
    double lo = 0, hi = full, glo = balance(lo), ghi = balance(hi), V1 = 0, g = 0;
    if (ghi >= 0) {
      r.spilled += ghi;
      r.topped = true;
      V1 = full;
    } else if (glo <= 0) {
      r.clipped += -glo;
      V1 = 0;
    } else {
      reference_routing::Refine(balance, lo, glo, hi, ghi, 1e-3, V1, g);
    }
    rate.guess = start;
    f0 = rate(m, V1, e);
    V = V1;
    r.q.push_back(e.q);
    r.qmax = std::max(r.qmax, e.q);
    r.qmin = std::min(r.qmin, e.q);
    r.qomax = std::max(r.qomax, e.below);
    r.vmax = std::max(r.vmax, V);
    r.hmax = std::max(r.hmax, reference_routing::LevelOf(V, above));
    ++r.substeps;
  }
  return r;
}

ReferenceFlood RouteLateralReference(const std::function<double(double)>& inflow, double endMinute, double h,
                                     bool outlets) {
  ReferenceFlood r;
  r.h = h;
  bool above = false;
  double V = 0;
  r.hmax = reference_routing::LevelOf(0, above);
  Rate rate{inflow, outlets, r};
  const long n = static_cast<long>(std::ceil(endMinute / h));
  const double full = reference_routing::TopVolume(outlets);
  reference_routing::Exchange e;
  for (long i = 0; i < n; ++i) {
    const double m = i * h;
    const double f1 = rate(m, V, e);
    r.q.push_back(e.q);
    r.qmax = std::max(r.qmax, e.q);
    r.qmin = std::min(r.qmin, e.q);
    r.qomax = std::max(r.qomax, e.below);
    // a pond at its table's top holds no more: the rest leaves over its spillway
    const double predicted = std::min(V + f1 * h * 60, full);
    const double f2 = rate(m + h, std::max(predicted, 0.0), e);
    double next = V + (f1 + f2) / 2 * h * 60;
    if (next < 0) {
      r.clipped += -next;
      next = 0;
    }
    if (next >= full) {
      r.spilled += next - full;
      r.topped = true;
      next = full;
    }
    V = next;
    r.vmax = std::max(r.vmax, V);
    r.hmax = std::max(r.hmax, reference_routing::LevelOf(V, above));
    r.topped = r.topped || above;
    ++r.substeps;
  }
  return r;
}

}  // namespace enginetest
