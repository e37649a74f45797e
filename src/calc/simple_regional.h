#pragma once
// The simple method of the prefectural land-use guideline: three intensities at the flood
// arrival time, the allowable discharge of the pond (pre-development discharge of the whole
// area less the direct runoff that bypasses it), a square orifice for it, its release
// intensity, the required volume and the checks of the spillway and of the 15 mm/hr release.
// Works on plain values so that a refused run leaves what it had not reached as it was.
#include <string>

#include "platform/runtime/vb_types.h"

namespace calc {

struct RegionalInput {
  vb::Double a1 = 0, a2 = 0, a3 = 0;  // ha: to the pond inside, outside, bypassing inside
  vb::Single f1 = 0, f2 = 0;          // runoff coefficient after and before development
  vb::Double rainA[3] = {}, rainB[3] = {};
  vb::Single rainN[3] = {}, rainM[3] = {};
  vb::Single ti = 0;                  // in the unit of the screen's ti option
  vb::Single tiUnitFactor = 1;        // minutes per unit of ti
  vb::Integer standard = 0;           // 0 a/(t^e+b), 1 a/(t+b)^e, 2 a/(√t+b)^e
  vb::Single head = 0, overflowDepth = 0, bottomWidth = 0, topWidth = 0;
};

struct RegionalResult {
  vb::Double r[3] = {};
  vb::Double area = 0;                            // A1 + A2
  vb::Single preDischarge = 0, directDischarge = 0, allowable = 0;
  vb::Double quadA = 0, quadB = 0, quadC = 0;     // orifice area, side of that area, chosen side
  vb::Single orificeDischarge = 0, rc = 0, rcRounded = 0, volumeFactor = 0;
  vb::Double v1 = 0, v2 = 0, volume = 0;
  vb::Double designFlood = 0, capacity = 0;       // Qp, Qs
  vb::Single widenedBottom = 0, widenedTop = 0;   // written only when the spillway is too small
  bool labelsFilled = false;                      // the run reached the result labels
};

enum class RegionalStop {
  None,
  NotReady,        // a1 or m1 is 0: nothing happens
  A1, F1, F2, RainA1, RainA2, RainA3, RainB1, RainB2, RainB3,
  RainN1, RainN2, RainN3, RainM1, RainM2, RainM3, Ti, Head, OverflowDepth, BottomWidth, TopWidth,
  Bracket,         // an intensity formula's bracket or denominator not above 0
  NegativeAllowable,
  SpillwayTooSmall,  // a warning: every result stays
  LowRelease,        // a warning: every result stays
};

// The message of a stop; lines are joined by CR LF. Empty for None and NotReady.
std::string RegionalStopMessage(RegionalStop stop, const RegionalResult& result);
// Whether the stop came before the results were formed (a refusal) or after (a warning).
bool RegionalStopRefuses(RegionalStop stop);

// Runs the calculation over `result`, which holds the previous run's values. `calcExecuted` is
// set once the entry test passes; `lastVolume` takes V only when both result checks pass.
RegionalStop RunRegional(const RegionalInput& in, RegionalResult& result, vb::Integer& calcExecuted,
                         vb::Double& lastVolume);

// The results of the last guideline calculation, for the print options and the report.
inline RegionalResult RegionalResults;

// Int(x + 0.51): the guideline's rounding of an intensity to a whole mm/hr.
vb::Double RegionalIntensityRound(vb::Double x);

}  // namespace calc
