#pragma once
// Moving a pond's data within its stage when ponds are removed from a network: every per-pond
// array and every network table of the cell goes with the pond, whole.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Copies everything the cell (stage, from) holds into the cell (stage, to). Arrays that do not
// reach one of the cells are left alone.
void MovePondRecord(long stage, long from, long to);

// Empties what the cell (stage, column) holds of a pond's own data, as a network dimensioned anew
// holds it; the cell's network values (its place, file and flood name, facility type, the results
// shown on the network, hydrograph output and hand-over, automatic design state) stay. The choices
// of which outlets the handed-over hydrograph sums belong to the pond's outlets: they go with the
// pond's data, and stay only when ownFileAgain (the cell's own file read again). When the network
// computes its hand-over (computedHandOver), the hydrograph the cell's pond handed over last goes
// with a pond of another file: until the new pond is computed the cell hands over nothing.
void ClearPondRecord(long stage, long column, bool ownFileAgain, bool computedHandOver);

// Removes the data of the ponds whose positions carry a mark (stage 1-10 x position 1-10, using
// PondPositionOfIndex as it stands) and moves the remaining ponds of each stage down, keeping
// their order. Returns true when anything was marked.
bool RemoveMarkedPondData(const vb::Array<vb::Integer, 2>& marks);

}  // namespace model
