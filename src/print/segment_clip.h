#pragma once
// Cutting a straight segment to an upright rectangle (Liang-Barsky).

namespace print {

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle; false when no part of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom);

}  // namespace print
