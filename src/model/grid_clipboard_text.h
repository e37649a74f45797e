#pragma once
// Blocks of grid cells as clipboard text: cells separated by tabs, every row (the last too) ended
// by CR LF.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace model {

struct ClipboardBlock {
  long cols = 0;  // tabs of the first line + 1
  long rows = 0;  // lines
  std::vector<std::vector<vb::String>> cells;  // [row][col], 0-based, rows x cols
  // Field (col, row), 1-based.
  const vb::String& Field(long col, long row) const { return cells[row - 1][col - 1]; }
};

// Lines end at CR LF; every line and field is trimmed of blanks (never of tabs); a blank text after
// the last CR LF is no line, a blank line between two is an empty one. Fields past the first
// line's count are dropped, missing ones are "".
ClipboardBlock SplitClipboardBlock(const vb::String& text);
// The text of a block of rows of cell texts.
vb::String JoinClipboardBlock(const std::vector<std::vector<vb::String>>& rows);

}  // namespace model
