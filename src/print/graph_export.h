#pragma once
// The series behind the design report's graphs as CSV files for a spreadsheet: the level-volume
// file and the routing graph file of the current pond. Nothing reads them back.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace print {

// 1 the level-volume file, 2 the routing graph file, 3 both (level-volume first); nothing unless
// GraphExportActive is 1. The files are written under their names as given. A file
// that cannot be written keeps its old content, and a message says so. True when every file asked
// for was written.
bool WritePondGraphCsvFiles(vb::Integer fileChoice);

// Linear interpolation of x in the first pair of xs (from index 0) that brackets it; 0 when none
// does; the lower y when the pair's x values lie within 0.00001.
vb::Double InterpolateXYTable(vb::Double x, const vb::Array<vb::Double, 1>& xs, const vb::Array<vb::Double, 1>& ys);

}  // namespace print
