#pragma once
// The runoff-control evaluation model of the current pond as a fixed schematic for the catchment
// input screens: the whole catchment with its facilities, the sub-catchments, the infiltration
// facility a sub-catchment drains through and the storage at the outlet. Only the facility type
// (1 infiltration, 2 storage, 3 both, 4 and 5 none) changes the picture.
#include "print/picture_ops.h"

namespace print {

// The schematic at origin (x0, y0) with the drawing unit 200 x scale, in the box's scale units.
PictureOps RunoffControlModelDiagram(vb::Integer facilityType, vb::Integer scale, vb::Integer x0, vb::Integer y0);

}  // namespace print
