#pragma once
// The diagrams of the input and result screens, drawn on the screen's picture box.
#include "platform/forms/picture_box.h"
#include "print/picture_ops.h"

namespace print {

// Shows a diagram's operations on the box.
void DrawPictureOps(vb::PictureBox& box, const PictureOps& ops);

// The runoff-control evaluation model of the catchment screens (they pass CurrentFacilityType,
// scale 2 and origin (800, 50) after clearing the box).
void DrawRunoffControlModelDiagram(vb::PictureBox& box, vb::Integer facilityType, vb::Integer scale, vb::Integer x0,
                                   vb::Integer y0);

// The H-L figure of the spillway and overflow-weir screens, after each sizing and each adopted row
// typed; a row number outside the table is refused with a message and draws nothing.
void DrawSpillwayHLCurve(vb::PictureBox& surface);

// The runoff system diagram with the results of the simple method with mixed areas (the result
// screen's every activation; the box is not cleared).
void DrawRunoffSystemDiagramWithResults(vb::PictureBox& box);

}  // namespace print
