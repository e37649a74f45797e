#pragma once
// The right-button edit menu of the input grids: cut, copy and paste of the selected block, and
// the block's cells as clipboard text.
#include <algorithm>

#include "platform/forms/vbforms.h"

namespace ui {

// The texts of a block of grid cells as clipboard text.
vb::String GridBlockText(vb::FlexGrid& grid, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);
// Puts the block's texts on the clipboard in place of what it held.
void CopyGridBlock(vb::FlexGrid& grid, vb::Long c1, vb::Long c2, vb::Long r1, vb::Long r2);

// Opens the form's edit menu (its item handler records the choice), then runs the chosen command
// on the grid's selection block; a dismissed menu does nothing.
template <class F, class Cut, class Copy, class Paste>
void RunGridClipboardMenu(F& f, vb::FlexGrid& g, vb::Integer& choice, Cut cut, Copy copy, Paste paste) {
  choice = 0;
  f.PopupMenu(f.mnuEdit);
  const vb::Long c1 = std::min(g.Col(), g.ColSel()), c2 = std::max(g.Col(), g.ColSel());
  const vb::Long r1 = std::min(g.Row(), g.RowSel()), r2 = std::max(g.Row(), g.RowSel());
  switch (choice) {
    case 1: cut(c1, c2, r1, r2); break;
    case 2: copy(c1, c2, r1, r2); break;
    case 3: paste(c1, r1); break;
    default: break;
  }
}

}  // namespace ui
