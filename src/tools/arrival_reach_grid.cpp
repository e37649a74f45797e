/*
 * Keeps the table of river reaches in step between a grid and the model, for typing, cutting,
 * pasting, inserting and deleting. The model holds the values and the grid shows them: row r,
 * counted from 0, is reach r + 1. Values change through SetValue, which marks the result stale
 * when a number differs. GridCurrentRow, counted from 1, carries the row last clicked or edited to
 * InsertDelete. Attach must run before the other methods, and Layout must size the grid before
 * Fill and BlankAfterCount write into it.
 */
#include "tools/arrival_reach_grid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/arrival_results.h"
#include "model/grid_clipboard_text.h"
#include "model/number_format.h"
#include "model/screen_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "tools/arrival_frame.h"
#include "calc/arrival_reach_methods.h"
#include "ui/pond/grid_clipboard_menu.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Long;
using calc::CountArrivalReaches;

namespace {

// Rows count from 0, so the 50th reach stands in row 49.
constexpr Long kLastRow = kArrivalReaches - 1;
constexpr const char* kBasinKindMessage = "流域条件は\r\n1(自然流域)か2(都市化流域)を入力のこと";

// Lines ended by LF alone are taken as lines too.
vb::String WithCrLf(const vb::String& text) {
  vb::String out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair already there is left alone: "1\n2\r\n" becomes "1\r\n2\r\n". At the start of
    // the text there is no character before, hence the test of i.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

// A grid with basin kinds belongs to method 3 whatever ArrivalMethod holds. Otherwise the global
// is read on each call, and column 2 means velocity under method 1 and height difference under the
// others.
Integer ArrivalReachGrid::Method() const { return p_.basinKinds ? Integer{3} : ArrivalMethod; }

double ArrivalReachGrid::Value(long reach, Long col) const {
  switch (col) {
    case 1: return ArrivalReachLength(reach);
    case 2: return Method() == 1 ? ArrivalReachVelocity(reach) : ArrivalReachHeight(reach);
    default: return ArrivalReachBasinKind(reach);
  }
}

void ArrivalReachGrid::SetValue(long reach, Long col, double v) {
  // Compared before the write, so storing an equal number keeps the result current. The value is
  // not checked here: callers pass only what Refusal has accepted, a value moved from another
  // reach, or 0 to clear.
  if (Value(reach, col) != v) MarkArrivalResultStale();
  switch (col) {
    case 1: ArrivalReachLength(reach) = v; break;
    case 2: (Method() == 1 ? ArrivalReachVelocity(reach) : ArrivalReachHeight(reach)) = v; break;
    default: ArrivalReachBasinKind(reach) = static_cast<Integer>(v); break;
  }
}

print::NumberRoom ArrivalReachGrid::Room(Long col) const {
  print::NumberRoom r;
  r.mask = col == 3 ? "0" : "####0.00";
  r.holds = col == 3 ? print::NumberRoom::Holds::Integer : print::NumberRoom::Holds::Double;
  r.negative = false;
  r.quantity = col == 1 ? "区間距離は" : col == 3 ? "流域条件は" : Method() == 1 ? "平均流速は" : "標高差は";
  return r;
}

// An empty return means the text is taken and v holds its number. In column 3 the general refusal
// is replaced by the kind message, which also meets numbers that are well formed but not 1 or 2,
// such as 3.
vb::String ArrivalReachGrid::Refusal(const vb::String& text, Long col, double& v) const {
  const vb::String refusal = print::NumberRefusal(text, Room(col), v);
  if (col == 3 && (!refusal.empty() || (v != 1 && v != 2))) return kBasinKindMessage;
  return refusal;
}

vb::String ArrivalReachGrid::Shown(long reach, Long col) const {
  return FormatNumberPadded(Value(reach, col), col == 3 ? "0" : "####0.00");
}

void ArrivalReachGrid::Attach(const Parts& parts) {
  p_ = parts;
  vb::FlexGrid& g = *p_.grid;
  print::GridCellEditing editing;
  editing.committed = [this](Long row, Long col, bool leavingCell) { return StoreCell(row, col, leavingCell); };
  // Walks along the row, then to column 1 of the next one; from the last cell of the last row it
  // does not move.
  editing.nextCell = [this, &g] {
    const Long row = g.Row(), col = g.Col();
    if (col < LastCol()) {
      g.SetCol(col + 1);
    } else if (row < kLastRow) {
      g.SetRow(row + 1);
      g.SetCol(1);
    }
  };
  print::WireGridCellEditor(g, *p_.editor, editing);
  // The handler taken here is the one WireGridCellEditor has just set, so the wiring must come
  // first. It is called after the row is recorded.
  auto open = g.KeyPress;
  g.KeyPress = [&g, open](Integer& KeyAscii) {
    GridCurrentRow = static_cast<Integer>(g.Row() + 1);
    open(KeyAscii);
  };
  g.MouseUp = [&g](Integer, Integer, vb::Single, vb::Single) { GridCurrentRow = static_cast<Integer>(g.Row() + 1); };
  p_.editItems->Load(1, *p_.editMenu, "切り取り(&T)");
  p_.editItems->Load(2, *p_.editMenu, "コピー(&C)");
  p_.editItems->Load(3, *p_.editMenu, "貼り付け(&P)");
  p_.editItems->Click = [this](Integer index) { menuChoice_ = index >= 1 && index <= 3 ? index : 0; };
  g.MouseDown = [this, &g](Integer button, Integer, vb::Single, vb::Single) {
    if (button != vb::vbRightButton) return;
    // Gives the clipboard menu a stand-alone object with the form's popup call and edit menu, so
    // the grid need not know the type of its screen.
    struct Host {
      vb::Form& form;
      vb::Menu& mnuEdit;
      void PopupMenu(vb::Menu& m) { form.PopupMenu(m); }
    } host{*p_.form, *p_.editMenu};
    ui::RunGridClipboardMenu(
        host, g, menuChoice_, [this](Long c1, Long c2, Long r1, Long r2) { CutToClipboard(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyToClipboard(c1, c2, r1, r2); },
        [this](Long c, Long r) { PasteFromClipboard(c, r); });
  };
}

void ArrivalReachGrid::Layout() {
  vb::FlexGrid& g = *p_.grid;
  g.Clear();
  g.SetCols(LastCol() + 1);
  g.SetRows(kArrivalReaches);
  // The grid has no heading row. A fixed one would shift the r + 1 between rows and reaches
  // throughout this code.
  g.SetFixedRows(0);
  g.SetFixedCols(1);
  const Long widths[4] = {970, 1520, p_.basinKinds ? 1520 : 1600, 785};
  for (Long c = 0; c <= LastCol(); ++c) g.SetColWidth(c, widths[c]);
  for (Long r = 0; r <= kLastRow; ++r) g.SetTextMatrix(r, 0, std::to_string(r + 1));
}

void ArrivalReachGrid::Fill() {
  // The clamp keeps a count outside 0 to 50 from addressing rows that do not exist; with 0 nothing
  // is written.
  const long n = std::clamp<long>(ArrivalReachCount, 0, kArrivalReaches);
  for (Long col = 1; col <= LastCol(); ++col)
    for (long i = 1; i <= n; ++i) p_.grid->SetTextMatrix(i - 1, col, Shown(i, col));
}

void ArrivalReachGrid::BlankAfterCount() {
  const long n = std::clamp<long>(ArrivalReachCount, 0, kArrivalReaches);
  // With a count of 3 this starts at row 3, which is reach 4. If that reach holds a length of 120
  // and no height, both cells are shown, the height as a masked zero; only a reach with zeros
  // throughout is blank.
  for (Long r = n; r <= kLastRow; ++r) {
    // a reach begun but not complete shows what it holds
    bool empty = true;
    for (Long col = 1; col <= LastCol(); ++col) empty = empty && Value(r + 1, col) == 0;
    for (Long col = 1; col <= LastCol(); ++col) p_.grid->SetTextMatrix(r, col, empty ? vb::String() : Shown(r + 1, col));
  }
}

bool ArrivalReachGrid::StoreCell(Long row, Long col, bool) {
  vb::FlexGrid& g = *p_.grid;
  // A cell outside the value columns has nothing to store and is reported as accepted, so the
  // editor is not held there.
  if (row < 0 || row > kLastRow || col < 1 || col > LastCol()) return true;
  GridCurrentRow = static_cast<Integer>(row + 1);
  const long reach = row + 1;
  double v = 0;
  const vb::String refusal = Refusal(g.TextMatrix(row, col), col, v);
  if (!refusal.empty()) {
    // The cell shows its reach's value again, which stays.
    g.SetTextMatrix(row, col, Shown(reach, col));
    vb::Beep();
    vb::MsgBox(refusal);
    return false;
  }
  SetValue(reach, col, v);
  g.SetTextMatrix(row, col, Shown(reach, col));
  // Counted again once the value is in the model, since a single cell can complete a reach or undo
  // it.
  CountArrivalReaches(Method());
  if (p_.changed) p_.changed();
  return true;
}

void ArrivalReachGrid::CommitOpenEdit() {
  vb::FlexGrid& g = *p_.grid;
  // The position is taken before the editor is stored, so the text is checked against the cell it
  // was typed in. A refusal is told by StoreCell, and the calling action still goes on.
  const Long row = g.Row(), col = g.Col();
  if (print::StoreGridCellEditor(g, *p_.editor)) StoreCell(row, col, false);
}

void ArrivalReachGrid::MoveRow(long to, long from) {
  for (Long col = 1; col <= LastCol(); ++col) SetValue(to, col, Value(from, col));
}

void ArrivalReachGrid::ClearReach(long reach) {
  for (Long col = 1; col <= LastCol(); ++col) SetValue(reach, col, 0);
}

long ArrivalReachGrid::LastHeldReach() const {
  // Searches from the end, so gaps between reaches do not matter; 0 means that no reach holds
  // anything.
  for (long reach = kArrivalReaches; reach >= 1; --reach)
    for (Long col = 1; col <= LastCol(); ++col)
      if (Value(reach, col) != 0) return reach;
  return 0;
}

void ArrivalReachGrid::InsertDelete(Integer insert, Integer remove) {
  CommitOpenEdit();
  // Read after the commit, because StoreCell sets the current row to the edited cell and counts
  // the reaches again.
  long k = GridCurrentRow;
  long n = ArrivalReachCount;
  // Any reach of the grid, counted or not: reaches typed in part past the count move with the others.
  const long last = std::max(n, LastHeldReach());
  if (k <= kArrivalReaches) {
    if (k <= 0) k = GridCurrentRow = 1;
    if (insert == 1) {
      // The last held reach is tested too: the shift writes to last + 1, which must still be
      // within the 50.
      if (n >= kArrivalReaches || last >= kArrivalReaches) {
        vb::Beep();
        vb::MsgBox("区間は50までです\r\n行を追加できません");
        p_.grid->SetFocus();
        return;
      }
      // Runs from the bottom up so that no reach is overwritten before it is copied. With k = 2
      // and last = 4, reach 4 goes to 5, 3 to 4 and 2 to 3; then 2 is cleared.
      for (long j = last + 1; j >= k + 1; --j) MoveRow(j, j - 1);
      ClearReach(k);
      // The count grows only for an insertion within the counted reaches: with n = 3, inserting at
      // 5 leaves it at 3.
      if (k <= n) ArrivalReachCount = static_cast<Integer>(n + 1);
    } else if (remove == 1 && last >= 1) {
      // Runs from the top down, the reverse of inserting: with k = 2 and last = 4, reach 3 goes to
      // 2 and 4 to 3, and the leftover 4 is cleared. Past the last held reach nothing moves.
      for (long j = k; j <= last - 1; ++j) MoveRow(j, j + 1);
      if (k <= last) ClearReach(last);
      if (k <= n) ArrivalReachCount = static_cast<Integer>(n - 1);
    }
    if (p_.changed) p_.changed();
    p_.display(1);
  }
  p_.grid->SetFocus();
}

void ArrivalReachGrid::ClearValues() {
  // Closes an open edit first, so its text cannot be stored over the cleared values later.
  CommitOpenEdit();
  vb::FlexGrid& g = *p_.grid;
  // Starts at column 0, so the reach numbers are blanked too; Layout writes them.
  for (Long r = 0; r <= kLastRow; ++r)
    for (Long col = 0; col <= LastCol(); ++col) g.SetTextMatrix(r, col, "");
  // Goes to the last held reach if that lies past the count, so partly typed reaches are cleared
  // as well.
  const long n = std::clamp<long>(std::max<long>(ArrivalReachCount, LastHeldReach()), 0, kArrivalReaches);
  for (long i = 1; i <= n; ++i) ClearReach(i);
  if (p_.changed) p_.changed();
  g.SetCol(1);
  g.SetRow(0);
}

void ArrivalReachGrid::CopyToClipboard(Long c1, Long c2, Long r1, Long r2) {
  // Column 0 holds the reach numbers; a block that begins there is not copied.
  if (c1 < 1) return;
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(ui::GridBlockText(*p_.grid, c1, c2, r1, r2));
}

void ArrivalReachGrid::CutToClipboard(Long c1, Long c2, Long r1, Long r2) {
  if (c1 < 1) return;
  // The copy reads the grid's texts, so it must come before the cells are emptied.
  CopyToClipboard(c1, c2, r1, r2);
  // The cells become 0 in the model and later reaches do not move up; removing a reach is left to
  // InsertDelete.
  for (Long r = r1; r <= std::min(r2, kLastRow); ++r) {
    for (Long col = c1; col <= std::min(c2, LastCol()); ++col) {
      p_.grid->SetTextMatrix(r, col, "");
      SetValue(r + 1, col, 0);
    }
  }
  if (p_.changed) p_.changed();
  p_.display(2);
}

void ArrivalReachGrid::PasteFromClipboard(Long c, Long r) {
  if (c < 1) return;
  const ClipboardBlock block = SplitClipboardBlock(WithCrLf(vb::Clipboard.GetText()));
  if (block.rows == 0) return;
  // Reaches past the 50th would be lost: nothing of the block is taken.
  if (r + block.rows - 1 > kLastRow) {
    vb::Beep();
    vb::MsgBox("貼り付ける区間は50までです\r\n貼り付けできません");
    return;
  }
  const Long lastRow = r + block.rows - 1;
  // Surplus columns on the right are dropped without a message, unlike surplus rows.
  const Long lastCol = std::min<Long>(c + block.cols - 1, LastCol());
  // Every field of the block must be a value its cell takes; else nothing of it is.
  std::vector<double> values;
  for (Long row = r; row <= lastRow; ++row) {
    for (Long col = c; col <= lastCol; ++col) {
      double v = 0;
      // Field counts from 1 within the block: pasting at column 2, grid column 2 takes field
      // column 1.
      const vb::String refusal = Refusal(block.Field(col - c + 1, row - r + 1), col, v);
      if (!refusal.empty()) {
        vb::Beep();
        vb::MsgBox(refusal);
        return;
      }
      values.push_back(v);
    }
  }
  vb::FlexGrid& g = *p_.grid;
  size_t k = 0;
  // The same order as the checking pass, so values[k] meets the cell it was checked for. Writing
  // starts only after the whole block has passed.
  for (Long row = r; row <= lastRow; ++row)
    for (Long col = c; col <= lastCol; ++col) SetValue(row + 1, col, values[k++]);
  g.SetCol(lastCol);
  g.SetRow(lastRow);
  if (p_.changed) p_.changed();
  // The pasted numbers are in the model alone so far; showing them in the cells is left to
  // display.
  p_.display(2);
}

}  // namespace tools
