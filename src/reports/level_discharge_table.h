#pragma once
// Row thinning and heading widths of the level-discharge-storage table.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace reports {

// Every how many rows the table prints (print pitch 2 thins to 0.1 m); never below 1.
int LevelTableStride(vb::Integer printPitch, vb::Single pitch);
// The printed row numbers: 1, 1 + stride, ... and the last row once.
std::vector<int> LevelTableRows(int rows, int stride);
// A name centred in a heading of `width` code-page bytes; a wider name is kept.
vb::String CenterTextToHeaderWidth(const vb::String& name, int width);

}  // namespace reports
