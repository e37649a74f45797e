#pragma once
// The H-L figure of the spillway and overflow-weir sizing table: the L and H axes with ticks, the
// curve through the table's rows, the inflection point (required length, available head) and the
// adopted row, each tied to both axes. Drawn on the screen's picture box (twips), or in its
// printer-page placement while DrawingOnPrinter is 1.
#include "print/picture_ops.h"

namespace print {

// Metres per L tick and twips per metre for the largest shown length.
struct AxisBand {
  vb::Single tick;
  vb::Single scale;
};
AxisBand SpillwayLengthBand(vb::Single largestLength);
AxisBand SpillwayHeadBand(vb::Single largestHead);

// The figure from the sizing table and SpillwayAdoptedNo. False, with a message and nothing
// drawn, when a row number lies outside the table's 50 rows.
bool SpillwayHLCurve(PictureOps& ops);

}  // namespace print
