#pragma once
// The spillway and overflow weir design report's H-L figure: the depth H of every table row over
// the width L, the inflection point dotted and the adopted row solid, with the legend of the
// inflection width.
#include "platform/runtime/vb_types.h"

namespace reports {

// Draws the figure from the line figureTopLine, 100 mm right of the left margin.
void PrintSpillwayWidthDepthFigure(vb::Single figureTopLine);

}  // namespace reports
