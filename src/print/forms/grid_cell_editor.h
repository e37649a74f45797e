#pragma once
// The in-place cell editor of the flat grid screens: one floating text box laid over the current
// cell. Enter stores and moves on (the grid's Tag carries "R" to the grid's focus handler), Esc
// discards (Esc on the grid opens nothing), Up and Down store and move one row. The storing
// happens in the grid's GotFocus (and LeaveCell) handler; WireGridCellEditor installs the whole
// protocol with the screen's own checks.
#include <functional>

#include "platform/forms/vbforms.h"
#include "platform/grid/flex_grid.h"

namespace print {

// Opens the editor over the current cell. keyCode: the KeyAscii of the grid's key press (a typed
// character starts the edit with it), or 0-32 (32 from a double click) to edit the cell's text.
void ShowGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode);
// The editor's KeyDown: 13 Enter, 27 Esc, 38 Up, 40 Down; other keys do nothing.
void GridEditorKeyDown(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode, vb::Integer shift);
// Index of a cell in the grid's TextArray: row * Cols + col (zero-based as the grid numbers them).
vb::Long GridCellIndex(const vb::FlexGrid& grid, vb::Long row, vb::Long col);
// The grid side: when the editor is visible, hides it and copies its text into the current cell
// (a number opened and left as it was keeps the cell's value, which the text shows rounded, and an
// empty cell left empty keeps its value unless the screen gives it a default; when the program
// rewrote the edited cell or moved its row while the editor was open, as a row insert or delete
// does, every cell keeps its own text). Returns whether it stored.
bool StoreGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor);

struct GridCellEditing {
  // After a cell was stored from the editor (the screen validates the value of its column).
  std::function<void(vb::Long row, vb::Long col)> stored;
  // After an Enter: the screen's next cell (default: the next column, then the first editable
  // column of the next row, staying on the last cell).
  std::function<void()> nextCell;
  // Cells that do not open the editor (fixed columns are never edited).
  std::function<bool(vb::Long row, vb::Long col)> editable;
  // In place of `stored` where the screen's rules depend on the event that committed: leavingCell
  // when the grid is about to leave the cell, false when it took the focus back. Returning false
  // (the screen refused the value) skips the move after Enter and keeps the grid's Tag.
  std::function<bool(vb::Long row, vb::Long col, bool leavingCell)> committed = nullptr;
  // Enter on the grid opens the editor with the cell's text (a prefilled cell is confirmed with
  // two Enters); otherwise Enter on the grid does nothing.
  bool enterOpens = false;
  // Cells that, opened empty and left as they were, still go to `stored` or `committed`: the
  // screen gives them its default (an empty name cell takes its default name). Any other cell
  // opened and left as it was keeps its value.
  std::function<bool(vb::Long row, vb::Long col)> defaultWhenEmpty = nullptr;
};

// Installs the grid's KeyPress, DblClick, GotFocus and LeaveCell and the editor's KeyDown and
// KeyPress handlers; hides the editor.
void WireGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor, GridCellEditing editing = {});

}  // namespace print
