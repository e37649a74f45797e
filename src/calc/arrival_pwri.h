#pragma once
// The flood arrival time by the PWRI formula: t = C·(L/√S)^0.7 hours with S = H / L and
// C = 1.67×10⁻³ for a natural basin, 2.40×10⁻⁴ for an urbanised one, and the range of K = L/√S in
// which the formula applies.
#include "platform/runtime/vb_types.h"

namespace calc {

// S, t (minutes) and K from ArrivalPwriLength, ArrivalPwriHeightDiff and the basin kind (element 1
// of ArrivalReachBasinKind); t also goes to LastArrivalTime. False when there is no time to give
// (L or S not above 0, or a basin kind other than 1 or 2): ArrivalTimeMinutes is then 0, so that
// nothing of an earlier run is handed on.
bool Tdokenkeisan();

// The formula's range: 4000 < K < 400000 (K compared as a Single at the upper end), both ends
// open although the screen's label reads "≦".
bool PwriKInRange(vb::Double k);

}  // namespace calc
