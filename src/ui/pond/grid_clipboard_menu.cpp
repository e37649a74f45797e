/*
 * Gathers a block of grid cells row by row into clipboard text, and puts that text on the
 * clipboard.
 */
#include "ui/pond/grid_clipboard_menu.h"

#include <vector>

#include "model/grid_clipboard_text.h"
#include "platform/dialogs/clipboard.h"

namespace ui {

vb::String GridBlockText(vb::FlexGrid& grid, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) {
  std::vector<std::vector<vb::String>> rows;
  // Both bounds belong to the block, so r1 = r2 gives one row.
  for (vb::Long r = r1; r <= r2; ++r) {
    rows.emplace_back();
    for (vb::Long col = c1; col <= c2; ++col) rows.back().push_back(grid.TextMatrix(r, col));
  }
  return model::JoinClipboardBlock(rows);
}

void CopyGridBlock(vb::FlexGrid& grid, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2) {
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(GridBlockText(grid, c1, c2, r1, r2));
}

}  // namespace ui
