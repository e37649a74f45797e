#include "print/forms/grid_cell_editor.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/dialogs/services.h"
#include "platform/runtime/vb.h"

namespace print {

namespace {

// The cell an open editor was opened over, and the grid's rewrite count then.
struct OpenedCell {
  const vb::FlexGrid* grid = nullptr;
  vb::Long row = 0, col = 0;
  std::uint64_t rewrites = 0;
};
std::unordered_map<const vb::TextBox*, OpenedCell>& OpenedCells() {
  static std::unordered_map<const vb::TextBox*, OpenedCell> cells;
  return cells;
}

// Per wired editor, its wiring (the cells whose empty text left as opened still goes to the
// screen). Held weakly: the wiring lives in the grid's and the editor's handlers and ends with
// them, so an editor made later at the same address never reads a closed screen's rules.
std::unordered_map<const vb::TextBox*, std::weak_ptr<const GridCellEditing>>& WiredEditors() {
  static std::unordered_map<const vb::TextBox*, std::weak_ptr<const GridCellEditing>> editors;
  return editors;
}

bool TakesDefaultWhenEmpty(const vb::FlexGrid& grid, const vb::TextBox& editor) {
  const auto it = WiredEditors().find(&editor);
  if (it == WiredEditors().end()) return false;
  const auto wiring = it->second.lock();
  return wiring && wiring->defaultWhenEmpty && wiring->defaultWhenEmpty(grid.Row(), grid.Col());
}

// An edit belongs to its cell: when the program rewrote that cell or moved, added or cleared its
// row (rows inserted or deleted, values cleared, a file read), the text typed there is no longer
// the cell's, even where the row that moved under it shows the same text. Writes elsewhere in the
// grid (a heading, a total, another row) leave the edit its cell.
bool StillOverItsCell(const vb::FlexGrid& grid, const vb::TextBox& editor) {
  const auto it = OpenedCells().find(&editor);
  if (it == OpenedCells().end()) return true;
  const OpenedCell& c = it->second;
  return c.grid == &grid && c.row == grid.Row() && c.col == grid.Col() && c.row < grid.Rows() &&
         c.col < grid.Cols() && grid.CellRewrite(c.row, c.col) <= c.rewrites;
}

}  // namespace

void ShowGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode) {
  OpenedCells()[&editor] = OpenedCell{&grid, grid.Row(), grid.Col(), grid.Rewrites()};
  if (keyCode < 0 || keyCode > 32) {
    editor.SetText(vb::Chr(keyCode));
    editor.SetSelStart(1);
  } else {
    // The cell's text stands for its stored value until it is edited.
    editor.SetShownText(grid.Text());
    editor.SetSelStart(1000);
  }
  editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
  editor.SetVisible(true);
  editor.SetFocus();
}

void GridEditorKeyDown(vb::FlexGrid& grid, vb::TextBox& editor, vb::Integer keyCode, vb::Integer) {
  switch (keyCode) {
    case 13:
      grid.SetTag("R");
      grid.SetFocus();
      break;
    case 27:
      editor.SetVisible(false);
      OpenedCells().erase(&editor);
      grid.SetFocus();
      break;
    case 38:
      grid.SetFocus();
      vb::DoEvents();
      if (grid.Row() > grid.FixedRows()) grid.SetRow(grid.Row() - 1);
      break;
    case 40:
      grid.SetFocus();
      vb::DoEvents();
      if (grid.Row() < grid.Rows() - 1) grid.SetRow(grid.Row() + 1);
      break;
    default:
      break;
  }
}

vb::Long GridCellIndex(const vb::FlexGrid& grid, vb::Long row, vb::Long col) { return row * grid.Cols() + col; }

bool StoreGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor) {
  if (!editor.Visible()) return false;
  // A number not edited shows the cell's stored value rounded, and an empty cell shows no value:
  // either stays, unless the screen gives that empty cell its default.
  const vb::String text = editor.Text();
  const bool unchanged =
      !editor.Edited() &&
      (vb::IsNumberText(text) || (vb::Trim(text).empty() && !TakesDefaultWhenEmpty(grid, editor)));
  const bool store = !unchanged && StillOverItsCell(grid, editor);
  if (store) grid.SetText(text);
  editor.SetVisible(false);
  OpenedCells().erase(&editor);
  return store;
}

void WireGridCellEditor(vb::FlexGrid& grid, vb::TextBox& editor, GridCellEditing editing) {
  auto e = std::make_shared<GridCellEditing>(std::move(editing));
  WiredEditors()[&editor] = e;
  vb::FlexGrid* g = &grid;
  vb::TextBox* box = &editor;
  editor.SetVisible(false);
  auto open = [e, g, box](vb::Integer keyCode) {
    // Escape on the grid cancels: it opens nothing.
    if (keyCode == 27) return;
    if (g->Row() < g->FixedRows() || g->Col() < g->FixedCols()) return;
    if (e->editable && !e->editable(g->Row(), g->Col())) return;
    ShowGridCellEditor(*g, *box, keyCode);
  };
  auto store = [e, g, box](bool leavingCell) {
    const vb::Long row = g->Row(), col = g->Col();
    if (!box->Visible()) return false;
    // Closed without a store: nothing to judge, and Enter moves on.
    if (!StoreGridCellEditor(*g, *box)) return true;
    if (e->committed) return e->committed(row, col, leavingCell);
    if (e->stored) e->stored(row, col);
    return true;
  };
  grid.KeyPress = [open, e](vb::Integer& KeyAscii) {
    if (KeyAscii == 13 && !e->enterOpens) return;
    open(KeyAscii);
  };
  grid.DblClick = [open] { open(32); };
  grid.GotFocus = [e, g, box, store] {
    if (!box->Visible()) return;
    if (!store(false)) return;
    if (g->Tag() != "R") return;
    g->SetTag("");
    if (e->nextCell) {
      e->nextCell();
    } else if (g->Col() < g->Cols() - 1) {
      g->SetCol(g->Col() + 1);
    } else if (g->Row() < g->Rows() - 1) {
      g->SetRow(g->Row() + 1);
      g->SetCol(g->FixedCols());
    }
  };
  grid.LeaveCell = [box, store] {
    if (box->Visible()) store(true);
  };
  editor.KeyDown = [g, box](vb::Integer& KeyCode, vb::Integer Shift) { GridEditorKeyDown(*g, *box, KeyCode, Shift); };
  editor.KeyPress = [](vb::Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
}

}  // namespace print
