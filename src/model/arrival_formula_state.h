#pragma once
// Values of the PWRI and Kadoya arrival-time methods that the arrival-time record has no field
// for: the derived slope and parameter of the PWRI formula, the time unit and working values of
// the Kadoya formula and its per-iteration table. They live for the run.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

inline constexpr long kKadoyaIterations = 50;

extern vb::Double ArrivalPwriSlope;  // S = H / L
extern vb::Double ArrivalPwriK;      // K = L / √S

extern vb::Single ArrivalKadoyaTimeDivisor;    // 1 ti in minutes, 60 in hours
extern vb::String ArrivalKadoyaTimeUnitText;   // "分" or "時間"
extern vb::Double ArrivalKadoyaTotalArea;      // CA (ha)
extern vb::Single ArrivalKadoyaRunoffCoef;     // area-weighted f, three decimals
extern vb::Single ArrivalKadoyaAreaKm2;        // A = CA / 100
extern vb::Integer ArrivalKadoyaFailed;        // 1: the iteration could not go on ("計算不可能")

// Per iteration (1 To 50): r(i), re(i), re(i)^-0.35, r'(i). tp(i) is ArrivalKadoyaTp.
extern vb::Array<vb::Double, 1> ArrivalKadoyaIntensity;
extern vb::Array<vb::Double, 1> ArrivalKadoyaEffIntensity;
extern vb::Array<vb::Double, 1> ArrivalKadoyaEffIntensityPow;
extern vb::Array<vb::Double, 1> ArrivalKadoyaIntensityNext;

}  // namespace model
