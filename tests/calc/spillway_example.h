#pragma once
// The worked spillway case: T 10 min, A 10 ha, f 0.9, r = 5000 / (t + 40), factors 1.0 and 1.2,
// C 1.8 (μ 0.35 for the weir), freeboard 0.6 m, EL 101 m, HWL 100 m.
#include "model/pond_body_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"

namespace spillwaytest {

inline void WorkedExample(float coefficient = 1.8f) {
  using namespace model;
  SpillwayArrivalTime = 10;
  SpillwayArea = 10;
  SpillwayRunoffCoef = 0.9f;
  SpillwayReturnPeriod = 200;
  SpillwayRainMultiplier = 1.0f;
  SpillwayRainA = 5000;
  SpillwayRainB = 40;
  SpillwayRainN = 1;
  SpillwayRainM = 1;
  SpillwayIntensityStandard = 0;
  SpillwayFlowMultiplier = 1.2f;
  SpillwayDischargeCoef = coefficient;
  SpillwayBaseFreeboard = 0.6f;
  SpillwayCrestElevation = 101;
  SpillwayOverflowElevation = 100;
  SpillwayType = 1;
  SpillwayAdoptedNo = 0;
}

// Every input and result of the record and the table back to 0.
inline void ClearRecord() {
  using namespace model;
  SpillwayArrivalTime = 0;
  SpillwayArea = 0;
  SpillwayRunoffCoef = 0;
  SpillwayReturnPeriod = 0;
  SpillwayRainMultiplier = SpillwayFlowMultiplier = 0;
  SpillwayRainA = SpillwayRainB = 0;
  SpillwayRainN = SpillwayRainM = 0;
  SpillwayDischargeCoef = SpillwayBaseFreeboard = 0;
  SpillwayCrestElevation = SpillwayOverflowElevation = 0;
  SpillwayType = 0;
  SpillwayAdoptedNo = 0;
  SpillwayIntensityStandard = -1;
  SpillwayIntensity = SpillwayDesignIntensity = SpillwayFlow = SpillwayDesignFlow = 0;
  SpillwayHead = SpillwayRequiredLength = 0;
  for (long i = 1; i <= kSpillwayTableRows; ++i)
    SpillwayTableLength(i) = SpillwayTableHead(i) = SpillwayTableFlowTerm(i) = SpillwayTableMargin(i) = 0;
  SpillwayTableFirstRow = SpillwayTableLastRow = 1;
  LastSpillwayLength = LastSpillwayHead = LastSpillwayMargin = 0;
  CalcDone = 0;
}

}  // namespace spillwaytest
