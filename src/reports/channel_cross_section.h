#pragma once
// The bed of a coordinate channel section, which fixes the scale of its drawing.
#include <vector>

namespace reports {

// The 1-based points (i, j) of the bed segment of the section's Y coordinates; false with fewer
// than two points.
bool CoordinateBedSegment(const std::vector<double>& y, int& i, int& j);

}  // namespace reports
