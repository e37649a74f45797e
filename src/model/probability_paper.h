#pragma once
// Constant tables of the probability-rainfall calculation and its graphs: the ticks of the
// probability paper, the logarithmic axis grid, and Gumbel's expected mean and standard deviation
// of the reduced extreme variate by sample size.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

extern vb::Array<vb::Single, 1> RainProbPaperTickKind, RainProbPaperReturnPeriod, RainProbPaperPercent,
    RainProbPaperNormalVariate, RainProbPaperPosition, RainProbPaperLabelFlag;  // (1 To 35)
extern vb::Array<vb::Single, 1> RainProbLogAxisValue, RainProbLogAxisLog10;   // (1 To 30)
extern vb::Array<vb::Integer, 1> RainProbGumbelSampleSizes;                    // (1 To 66)
extern vb::Array<vb::Single, 1> RainProbGumbelMeanTable, RainProbGumbelStdDevTable;  // (1 To 66)

// Fills the tables (dimensioning any that are not yet).
void RitTeisu();

}  // namespace model
