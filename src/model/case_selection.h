#pragma once
// Choice of the adopted assumed outlet-section case of a pond.
#include "platform/runtime/vb_types.h"

namespace model {

// Order of the three further criteria of the automatic choice (settings record): 1 largest
// discharge, 2 smallest discharge, 3 lowest level, 4 shortest ponding time.
extern vb::Integer OptimumCaseOrder2;
extern vb::Integer OptimumCaseOrder3;
extern vb::Integer OptimumCaseOrder4;

// The case chosen by the three criteria among the pond's cases, 1 to n; 0 for a pond without
// cases.
vb::Integer SelectOptimumOrificeCase(vb::Integer& stage, vb::Integer& column);
// The case of the current pond to print and list (1 to n), marked 1 in PondCaseSelected, the
// other cases 2.
vb::Integer MarkAdoptedCaseForPrint();

}  // namespace model
