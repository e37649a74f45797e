#pragma once
// Row thinning and heading widths of the level-discharge-storage table.
#include <initializer_list>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace reports {

// Every how many rows the table prints (print pitch 2 thins to 0.1 m); never below 1.
int LevelTableStride(vb::Integer printPitch, vb::Single pitch);
// The printed row numbers: 1, 1 + stride, ... and the last row once.
std::vector<int> LevelTableRows(int rows, int stride);
// A name centred in a heading of `width` code-page bytes; a wider name is kept.
vb::String CenterTextToHeaderWidth(const vb::String& name, int width);
// A name centred over a number mask, with as many blanks on either side (the field is the mask
// and two bytes more); a wider name is kept.
vb::String CenterTextToHeaderWidth(const vb::String& text, const vb::String& mask);
// The heading that measures a column (`unit`), centred in as many bytes as the widest of the
// texts printed in the column's other heading rows takes with a blank either side.
vb::String HeadingToHold(const vb::String& unit, std::initializer_list<vb::String> texts);
// Character height of a facility table of n value columns besides the totals, by orientation.
vb::Single LevelTableFontSize(int n);

}  // namespace reports
