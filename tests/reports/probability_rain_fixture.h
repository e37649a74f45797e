#pragma once
// The probability-rainfall record of probability_rain_record.h, its run asserted.
#include <gtest/gtest.h>

#include "probability_rain_record.h"

namespace reporttest {

inline void ComputeProbabilityRainRecord(int durations, int years, int method = 1) {
  ASSERT_TRUE(FillProbabilityRainRecord(durations, years, method));
}

}  // namespace reporttest
