#pragma once
// The runoff system diagram of the simple method with mixed areas with its results: the areas
// A1 and A2, the infiltration facility, the collector and the regulating pond, and beside them the
// areas, runoff coefficients, outflows, infiltration and storages, each with its value without
// infiltration facilities in parentheses.
#include "print/picture_ops.h"

namespace print {

// The diagram on a box whose scale starts at (scaleLeft, scaleTop); the user scale ends at
// (8180, 5860).
PictureOps RunoffSystemDiagramWithResults(double scaleLeft, double scaleTop);

}  // namespace print
