#pragma once
// The probability-rainfall record of probability_rain_record.h, its run asserted.
#include <gtest/gtest.h>

#include "model/model_state.h"
#include "probability_rain_record.h"

namespace reporttest {

inline void ComputeProbabilityRainRecord(int durations, int years, int method = 1, int unitKind = 1) {
  model::CalcGroupKind = 9;  // the report of the probability rainfall
  ASSERT_TRUE(FillProbabilityRainRecord(durations, years, method, unitKind));
}

inline void ComputeTwoSidedUnfitRecord(int method) {
  model::CalcGroupKind = 9;
  ASSERT_TRUE(FillTwoSidedUnfitRecord(method));
}

}  // namespace reporttest
