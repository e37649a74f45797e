/*
 * Each method walks the reaches in order, rounds every reach time to 0.1 minute before adding it,
 * and adds the inflow time at the end. ComputeReachArrival picks the method; ArrivalReachCount
 * must be set before it runs, which CountArrivalReaches can do. A reach that cannot be computed
 * ends the run through Stopped, which clears the arrival time and reports the reach.
 */
#include "calc/arrival_reach_methods.h"

#include <cmath>

#include "model/arrival_results.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;
using vb::Integer;
using vb::Single;

namespace {

// Limits the count to the array size, so the loops below cannot index past the last reach.
long Reaches() {
  long n = ArrivalReachCount;
  if (n < 0) n = 0;
  if (n > kArrivalReaches) n = kArrivalReaches;
  return n;
}

// Only the arrival time is cleared; reach times already stored for earlier reaches stay.
ReachRun Stopped(ReachStop stop, long reach) {
  ArrivalTimeMinutes = 0;
  return {stop, reach};
}

void Finish(Single t1, Single t2, double total) {
  ArrivalFlowMinutes = t2;
  ArrivalTotalLength = total;
  ArrivalTimeMinutes = t1 + t2;
}

}  // namespace

// Rounds to the nearest tenth despite the name: 12.34 gives 12.3 and 12.36 gives 12.4.
double RoundUpToTenth(double minutes) { return std::floor(minutes * 10 + 0.5) / 10; }

// A flat or rising reach falls through to 2.1, so the Kraven method has a time for it where the
// Rziha method stops.
double KravenVelocity(double slope) {
  if (slope >= 1.0 / 100) return 3.5;
  if (slope >= 1.0 / 200) return 3.0;
  return 2.1;
}

double RzihaReachMinutes(double length, double slope, Integer kind) {
  // The rounding to 0.1 is built in: length 1000 and slope 0.01 give 13.15 for kind 1, stored as
  // 13.2, and 3.6 for kind 2. Every kind but 1 takes the second formula, so callers must check the
  // kind first.
  const double x = kind == 1 ? length * 0.83 / std::pow(slope, 0.6) / 1000 * 10 + 0.5
                             : length * 0.36 / std::pow(slope, 0.5) / 1000 * 10 + 0.5;
  return std::floor(x) / 10;
}

bool ArrivalReachComplete(Integer method, long n) {
  if (ArrivalReachLength(n) == 0) return false;
  if (method == 1) return ArrivalReachVelocity(n) != 0;
  if (ArrivalReachHeight(n) == 0) return false;
  return method != 3 || ArrivalReachBasinKind(n) == 1 || ArrivalReachBasinKind(n) == 2;
}

Integer CountArrivalReaches(Integer method) {
  // Searching from the end counts gaps too: with reaches 1 and 3 complete and 2 blank the count is
  // 3, and the calculation then stops at reach 2.
  for (long n = kArrivalReaches; n >= 1; --n) {
    if (ArrivalReachComplete(method, n)) {
      ArrivalReachCount = static_cast<Integer>(n);
      break;
    }
  }
  return ArrivalReachCount;
}

ReachRun ComputeUniformVelocityArrival() {
  // The rounded inflow time is written back to the model; the Rziha method uses it unrounded.
  ArrivalInflowMinutes = static_cast<Single>(RoundUpToTenth(ArrivalInflowMinutes));
  Single t2 = 0;
  double total = 0;
  for (long i = 1; i <= Reaches(); ++i) {
    const double v = ArrivalReachVelocity(i);
    if (v == 0) return Stopped(ReachStop::EmptyReach, i);
    // A negative velocity has no flow time (it would add a reach time of an earlier run).
    if (v < 0) return Stopped(ReachStop::NegativeVelocity, i);
    // Length 500 at velocity 1.5 takes 333.3 seconds, or 5.56 minutes, stored as 5.6.
    const Single raw = static_cast<Single>(ArrivalReachLength(i) / v / 60);
    ArrivalReachTime(i) = static_cast<Single>(RoundUpToTenth(raw));
    t2 += ArrivalReachTime(i);
    total += ArrivalReachLength(i);
  }
  Finish(ArrivalInflowMinutes, t2, total);
  return {};
}

ReachRun ComputeKravenArrival() {
  ArrivalInflowMinutes = static_cast<Single>(RoundUpToTenth(ArrivalInflowMinutes));
  Single t2 = 0;
  double total = 0;
  for (long i = 1; i <= Reaches(); ++i) {
    const double length = ArrivalReachLength(i);
    // Must come before the slope, which divides by the length.
    if (length == 0) return Stopped(ReachStop::EmptyReach, i);
    ArrivalReachSlope(i) = ArrivalReachHeight(i) / length;
    ArrivalReachKravenVelocity(i) = KravenVelocity(ArrivalReachSlope(i));
    ArrivalReachTime(i) = static_cast<Single>(RoundUpToTenth(length / ArrivalReachKravenVelocity(i) / 60));
    t2 += ArrivalReachTime(i);
    total += length;
  }
  Finish(ArrivalInflowMinutes, t2, total);
  return {};
}

ReachRun ComputeRzihaArrival() {
  ArrivalFlowMinutes = 0;
  ArrivalTotalLength = 0;
  for (long i = 1; i <= Reaches(); ++i) {
    const double length = ArrivalReachLength(i);
    if (length == 0) return Stopped(ReachStop::EmptyReach, i);
    ArrivalReachSlope(i) = ArrivalReachHeight(i) / length;
    // The formulas have no time for a flat or rising reach, nor for a basin of another kind.
    if (!(ArrivalReachSlope(i) > 0)) return Stopped(ReachStop::NoSlope, i);
    const Integer kind = ArrivalReachBasinKind(i);
    if (kind != 1 && kind != 2) return Stopped(ReachStop::BadKind, i);
    ArrivalReachTime(i) = static_cast<Single>(RzihaReachMinutes(length, ArrivalReachSlope(i), kind));
    ArrivalFlowMinutes += ArrivalReachTime(i);
    ArrivalTotalLength += length;
  }
  // The sums were built directly in the model here, so a stopped run leaves partial ones.
  ArrivalTimeMinutes = ArrivalInflowMinutes + ArrivalFlowMinutes;
  return {};
}

ReachRun ComputeReachArrival(Integer method) {
  // No reach is no calculation: t1 alone is no arrival time.
  if (Reaches() == 0) return Stopped(ReachStop::EmptyReach, 1);
  // Any method number other than 1 or 2 runs the Rziha formula.
  switch (method) {
    case 1: return ComputeUniformVelocityArrival();
    case 2: return ComputeKravenArrival();
    default: return ComputeRzihaArrival();
  }
}

bool InflowMinutesAccepted(double t1) { return t1 >= 0 && t1 < 100; }

}  // namespace calc
