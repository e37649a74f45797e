#pragma once
// What the probability-rainfall screens share beyond the data file: the unit text, the duration
// on screen, the return periods in ascending order, the method texts and the graph toggles of the
// results screen.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::String RainProbDurationUnit;       // "分" or "時間"
extern vb::Integer RainProbCurrentDuration;   // duration (from 1) on the input grid and the chart
// 1, 2, ... 500 years (1 To 25), filled by the input screen.
extern vb::Array<vb::Integer, 1> RainProbReturnPeriodsAscending;
extern vb::Array<vb::String, 1> RainProbMethodNames;       // (1 To 6) entries of the method list
extern vb::Array<vb::String, 1> RainProbMethodShortNames;  // (1 To 5) names of the result slots
// Results screen: 1 the exceedance chart steps durations, 2 the curves step periods, 0 none yet.
extern vb::Integer RainProbGraphKind;
extern vb::Integer RainProbExceedanceShown;  // 2 while the exceedance chart is on screen
extern vb::Integer RainProbCurvesShown;      // 2 while the intensity curves are on screen
extern vb::Integer RainProbGraphPeriod;      // 1 all periods, 2..26 one period

// The return-period table and the method texts as the input screen writes them on its activation.
void FillRainProbReturnPeriodsAscending();
void FillRainProbMethodNames();

}  // namespace model
