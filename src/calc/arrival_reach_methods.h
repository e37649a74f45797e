#pragma once
// The reach-based flood arrival time methods: uniform flow velocity (1), the Kraven formula (2)
// and the Rziha formula (3). They work on the arrival-time variables of the data model: the
// reaches 1 to ArrivalReachCount and t1 in, the reach times, t2, the total length and t out.
#include "platform/runtime/vb_types.h"

namespace calc {

// Why a calculation did not complete. EmptyReach is the silent end at a reach without a length
// (or, uniform velocity, without a velocity); the others are refused with a message.
enum class ReachStop { None, EmptyReach, NegativeVelocity, NoSlope, BadKind };

struct ReachRun {
  ReachStop stop = ReachStop::None;
  long reach = 0;  // the reach the calculation stopped at
  bool Completed() const { return stop == ReachStop::None; }
};

// Rounded half up to 0.1 minute: floor(x * 10 + 0.5) / 10.
double RoundUpToTenth(double minutes);
// Kraven's velocity (m/s) for a slope H / L: 3.5 from 1/100, 3.0 from 1/200, else 2.1.
double KravenVelocity(double slope);
// The Rziha time of one reach (minutes, to 0.1): kind 1 natural, 2 urbanised; slope > 0.
double RzihaReachMinutes(double length, double slope, vb::Integer kind);

// Whether reach n (1-based) is complete for the method: a length and a second value (the velocity
// for method 1, the elevation difference else) and, for method 3, a basin kind of 1 or 2.
bool ArrivalReachComplete(vb::Integer method, long n);
// The reach count rule: ArrivalReachCount becomes the last complete reach; with none it keeps its
// value. Returns the count.
vb::Integer CountArrivalReaches(vb::Integer method);

// The calculation of the method on the data model. A completed one leaves t in
// ArrivalTimeMinutes; one that stops leaves no t (ArrivalTimeMinutes 0).
ReachRun ComputeUniformVelocityArrival();
ReachRun ComputeKravenArrival();
ReachRun ComputeRzihaArrival();
ReachRun ComputeReachArrival(vb::Integer method);

// The inflow time t1 is accepted from 0 up to below 100 minutes.
bool InflowMinutesAccepted(double t1);

}  // namespace calc
