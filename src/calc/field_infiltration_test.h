#pragma once
// The infiltration capacity coefficient a15 of a field infiltration test: the viscosity ratio of
// each test point's water temperature, its rate at 15 °C and its a15, and their mean.
#include "platform/runtime/vb_types.h"

namespace calc {

// v rounded half up to `digits` decimals, Int(v·10ⁿ + 0.5) / 10ⁿ, as the stored Single.
vb::Single RoundHalfUp(double v, int digits);
// True when a value can be stored in a Single (finite and within its range).
bool FitsSingle(double v);

// Rows 1-8 of the water viscosity table (0 to 35 °C).
void FillInfiltrationViscosityTable();

// Point n is complete when its bottom area, depth and rate are all non-zero. The count becomes
// the last complete point (0 when none); points below it are counted whether complete or not.
vb::Integer CountInfiltrationTestPoints();

// νt/ν15 at temperature t by the table; 0 °C is the first row's ratio, every other temperature
// interpolates in its 5 °C interval, and below 0 or from 35 °C on the first or last interval is
// extrapolated.
vb::Single InfiltrationViscosityRatio(double t);

// Whether a point gave an a15 (non-zero depth and bottom area).
bool InfiltrationTestPointHasA15(long n);

// The ratio, Q15 and a15 of points 1 to InfilTestPointCount and their mean InfilA15 over the
// points that gave an a15; SkipNextRefresh becomes 1. False (nothing changed beyond the point
// where it stopped) when a value overflows.
bool ComputeInfiltrationTestCoefficients();

// The message of an overflowing calculation.
inline constexpr const char* kInfilOverflowMessage = "数値が大きすぎて計算できません";

}  // namespace calc
