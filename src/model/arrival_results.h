#pragma once
// Results of the reach-based arrival-time methods (uniform velocity, Kraven, Rziha) that the
// reports print, and whether the arrival-time result in memory belongs to the inputs shown.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Single ArrivalFlowMinutes;                  // t2, the sum of the reach times
extern vb::Double ArrivalTotalLength;                  // the sum of the reach lengths (m)
extern vb::Array<vb::Double, 1> ArrivalReachSlope;     // (1 To 50) H / L
// (1 To 50) Kraven's table velocity (m/s): a result, apart from the velocities the uniform method takes
extern vb::Array<vb::Double, 1> ArrivalReachKravenVelocity;
extern vb::Array<vb::Single, 1> ArrivalReachTime;      // (1 To 50) minutes, to 0.1
// 1 while the last arrival-time calculation completed and no input changed since; a result that
// is not current is neither handed over nor printed.
extern vb::Integer ArrivalResultCurrent;

}  // namespace model
