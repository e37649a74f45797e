#pragma once
// The time T (minutes) a storage area A needs to drain through an orifice of area a and
// coefficient C from the stored level (H1 above the orifice centre) down to the use surface (H2):
// T = 2·A·(√H1 - √H2) / (C·a·√(2g)) / 60, with 2g = 19.6.
#include "platform/runtime/vb_types.h"

namespace calc {

struct DrainageInput {
  vb::Single area = 0, coef = 0, orificeArea = 0, h1 = 0, h2 = 0;
};

enum class DrainStop { None, Missing, NegativeH1, NegativeH2 };

// T to 0.01 minutes, 0 when H2 is not below H1; T is untouched unless None.
DrainStop DrainageTimeMinutes(const DrainageInput& in, vb::Single& minutes);
vb::String DrainStopMessage(DrainStop stop);

// A, a and H1 of a pond: the last simple-method volume spread over the storage depth between the
// lower and the upper level, the area of the lowest outlet (a circle of its width, or its width
// times its height) and the depth of its centre below the upper level. With equal levels A cannot
// be derived and keeps the value given.
struct PondDrainage {
  vb::Single area = 0, orificeArea = 0, h1 = 0;
};
PondDrainage DrainageOfPond(double lower, double upper, bool circular, double width, double height,
                            double volume, vb::Single areaBefore);

// The model's drainage inputs: stores T and clears its stale mark on None.
DrainStop RunDrainageTime();

}  // namespace calc
