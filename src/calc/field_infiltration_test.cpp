/*
 * Turns field test readings into one mean coefficient, InfilA15, through shared model arrays
 * indexed from 1. The viscosity table has to be filled and the points counted before
 * ComputeInfiltrationTestCoefficients runs, since it reads both. The rounding and range helpers
 * also serve the design volume calculation.
 */
#include "calc/field_infiltration_test.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/design_infiltration_state.h"
#include "model/model_state.h"
#include "model/tool_record_data.h"

namespace calc {

using namespace model;

// Halves go towards positive infinity, so with no decimals 2.5 becomes 3 and -2.5 becomes -2.
vb::Single RoundHalfUp(double v, int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<vb::Single>(std::floor(v * scale + 0.5) / scale);
}

bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

void FillInfiltrationViscosityTable() {
  static const float kTable[kInfilViscosityRows][3] = {
      {0, 0.0179f, 1.58f},  {5, 0.0151f, 1.34f},  {10, 0.0131f, 1.16f}, {15, 0.0113f, 1.f},
      {20, 0.0101f, 0.89f}, {25, 0.0087f, 0.77f}, {30, 0.008f, 0.71f},   {35, 0.0072f, 0.64f}};
  for (long j = 1; j <= kInfilViscosityRows; ++j) {
    InfilViscosityTableTemperature(j) = kTable[j - 1][0];
    InfilViscosityTableNu(j) = kTable[j - 1][1];
    InfilViscosityTableRatio(j) = kTable[j - 1][2];
  }
}

vb::Integer CountInfiltrationTestPoints() {
  InfilTestPointCount = 0;
  // Scanning from the end makes the highest complete point the count: with points 1 and 3 complete
  // and 2 empty, the result is 3.
  for (long n = kInfilTestPoints; n >= 1; --n) {
    if (InfilTestBottomArea(n) != 0 && InfilTestDepth(n) != 0 && InfilTestQ(n) != 0) {
      InfilTestPointCount = static_cast<vb::Integer>(n);
      break;
    }
  }
  return InfilTestPointCount;
}

vb::Single InfiltrationViscosityRatio(double t) {
  const auto& T = InfilViscosityTableTemperature;
  const auto& R = InfilViscosityTableRatio;
  if (t == T(1)) return R(1);
  // Starting at the last row covers temperatures that no row exceeds, which then extrapolate from
  // the last interval.
  long j = kInfilViscosityRows;
  for (long k = 2; k <= kInfilViscosityRows; ++k) {
    if (T(k) > t) {
      j = k;
      break;
    }
  }
  // At 18 °C the upper row is 20 °C: (1 - 0.89) × 2 / 5 + 0.89 = 0.934.
  const double ratio = (double(R(j - 1)) - R(j)) * (T(j) - t) / (double(T(j)) - T(j - 1)) + R(j);
  return RoundHalfUp(ratio, 3);
}

bool InfiltrationTestPointHasA15(long n) { return InfilTestDepth(n) != 0 && InfilTestBottomArea(n) != 0; }

bool ComputeInfiltrationTestCoefficients() {
  // The stored count is clamped to the arrays' range, so a negative or excessive value cannot
  // index outside them.
  const long count = InfilTestPointCount < 0 ? 0 : std::min<long>(InfilTestPointCount, kInfilTestPoints);
  vb::Single sum = 0;
  long used = 0;
  for (long n = 1; n <= count; ++n) {
    const vb::Single ratio = InfiltrationViscosityRatio(InfilTestTemperature(n));
    const double q15 = std::floor(double(ratio) * InfilTestQ(n) * 1000 + 0.5) / 1000;
    // Both values are checked before either is stored. A refusal leaves this point and InfilA15
    // unchanged, though earlier points already hold their new results.
    if (!FitsSingle(ratio) || !FitsSingle(q15)) return false;
    InfilTestViscosityRatio(n) = ratio;
    InfilTestQ15(n) = static_cast<vb::Single>(q15);
    // A point without depth or area gives no a15 and does not count in the mean.
    InfilTestA15(n) = 0;
    if (!InfiltrationTestPointHasA15(n)) continue;
    const double a15 = std::floor(double(InfilTestQ15(n)) / InfilTestDepth(n) / InfilTestBottomArea(n) * 1000 + 0.5) / 1000;
    if (!FitsSingle(a15) || !FitsSingle(double(sum) + a15)) return false;
    InfilTestA15(n) = static_cast<vb::Single>(a15);
    sum += InfilTestA15(n);
    ++used;
  }
  // When no point gave an a15, the mean keeps its previous value and the run still succeeds.
  if (used != 0) InfilA15 = RoundHalfUp(double(sum) / used, 3);
  SkipNextRefresh = 1;
  return true;
}

}  // namespace calc
