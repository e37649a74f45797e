// The recorded rainfall grid: the cell editor and the storing of edited cells, row insertion and
// deletion, clearing, and the clipboard menu.
#include <algorithm>

#include "model/date_time_entry.h"
#include "model/grid_clipboard_text.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/screen_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/common/screen_types.h"
#include "ui/pond/catchment_screen.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/jiseki.h"

namespace ui {

using namespace model;

namespace {

constexpr Long kLastRow = kRecordedRainRowLimit;
constexpr Long kLastCol = 3;

}  // namespace

// The period must be filled in its tidied form before a cell is stored.
bool JisekiForm::PeriodTest() const {
  if (StartDate().size() == 10 && EndDate().size() == 10 && StartTime().size() == 5 && EndTime().size() == 5)
    return true;
  vb::Beep();
  vb::MsgBox("実績日時の入力を正しく行って下さい");
  return false;
}

void JisekiForm::ClearRow(long r) const {
  rec_.RowDate(r).clear();
  rec_.RowTime(r).clear();
  rec_.Rain(r) = 0;
}

void JisekiForm::CopyRow(long to, long from) const {
  rec_.RowDate(to) = rec_.RowDate(from);
  rec_.RowTime(to) = rec_.RowTime(from);
  rec_.Rain(to) = rec_.Rain(from);
}

void JisekiForm::WireGrid() {
  print::WireGridCellEditor(fa, Text);
  auto remember = [this] {
    if (Text.Visible()) return;
    editRow_ = fa.Row();
    editCol_ = fa.Col();
    shownAtEdit_ = fa.TextMatrix(editRow_, editCol_);
  };
  auto open = fa.KeyPress;
  fa.KeyPress = [this, open, remember](Integer& KeyAscii) {
    GridCurrentRow = static_cast<Integer>(fa.Row());
    remember();
    open(KeyAscii);
  };
  auto openOnDoubleClick = fa.DblClick;
  fa.DblClick = [openOnDoubleClick, remember] {
    remember();
    openOnDoubleClick();
  };
  // A cell is stored only when the period is complete; a refused one shows its row's value again.
  fa.LeaveCell = [this] {
    const Long row = fa.Row(), col = fa.Col();
    if (!print::StoreGridCellEditor(fa, Text)) return;
    if (!PeriodTest()) {
      ShowEarlier(row, col);
      return;
    }
    StoreCell(row, col);
    RecountRecordedRainRowsFromLabels(rec_);
  };
  // After a refill of the grid a still open editor is stale: it is closed without its text.
  fa.GotFocus = [this] {
    if (GridRefilled != 1 && !Text.Visible()) return;
    // An editor left as it was opened stores nothing, and Enter moves on.
    const bool stored = GridRefilled != 1 && print::StoreGridCellEditor(fa, Text);
    Text.SetVisible(false);
    const Long row = fa.Row(), col = fa.Col();
    if (stored && !PeriodTest()) {
      ShowEarlier(row, col);
      fa.SetTag("");
      return;
    }
    const bool taken = !stored || StoreCell(row, col);
    RecountRecordedRainRowsFromLabels(rec_);
    if (taken && fa.Tag() == "R") {
      if (col < kLastCol)
        fa.SetCol(col + 1);
      else if (row < kLastRow)
        fa.SetRow(row + 1);
    }
    fa.SetTag("");
    GridRefilled = 0;
  };
  mniED.Load(1, mnuEdit, "切り取り(&T)");
  mniED.Load(2, mnuEdit, "コピー(&C)");
  mniED.Load(3, mnuEdit, "貼り付け(&P)");
  mniED.Click = [this](Integer index) { menuChoice_ = index >= 1 && index <= 3 ? index : 0; };
  fa.MouseDown = [this](Integer button, Integer, vb::Single, vb::Single) {
    if (button != vb::vbRightButton) return;
    RunCatchmentClipboardMenu(
        *this, menuChoice_, [this](Long c1, Long c2, Long r1, Long r2) { JisekiGridCutToClipboard(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { JisekiGridCopyToClipboard(c1, c2, r1, r2); },
        [this](Long c1, Long r1) { JisekiGridPasteFromClipboard(c1, r1); });
  };
  fa.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { GridCurrentRow = static_cast<Integer>(fa.Row()); };
  Command8.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command9.SetToolTipText("カーソルのある行が削除される");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command8.Click = [this] { InsertDelete(true); };
  Command9.Click = [this] { InsertDelete(false); };
  Command10.Click = [this] { ClearValues(); };
}

void JisekiForm::ShowCell(Long row, Long col) {
  if (row < 1 || row > kLastRow || col < 1 || col > kLastCol) return;
  fa.SetTextMatrix(row, col, col == 1 ? rec_.RowDate(row) : col == 2 ? rec_.RowTime(row)
                                       : FormatNumberPadded(rec_.Rain(row), "###0.000"));
}

void JisekiForm::ShowEarlier(Long row, Long col) {
  if (row == editRow_ && col == editCol_)
    fa.SetTextMatrix(row, col, shownAtEdit_);
  else
    ShowCell(row, col);
}

// An emptied date or time cell is allowed; a rainfall is no negative number.
vb::String JisekiForm::CellRefusal(Long col, const vb::String& text, vb::String& form, double& rain) const {
  if (col == 1 || col == 2) {
    if (vb::Trim(text).empty()) {
      form.clear();
      return {};
    }
    form = col == 1 ? TypedDate(text) : TypedTime(text);
    return !form.empty() ? vb::String() : col == 1 ? "年月日を正確に入力して下さい" : "時分を正確に入力して下さい";
  }
  print::NumberRoom room;
  room.mask = "###0.000";
  room.negative = false;
  return print::NumberRefusal(text, room, rain);
}

bool JisekiForm::StoreCell(Long row, Long col) {
  if (row < 1 || row > kLastRow || col < 1 || col > kLastCol) return true;
  GridCurrentRow = static_cast<Integer>(row);
  vb::String form;
  double rain = 0;
  const vb::String refusal = CellRefusal(col, fa.TextMatrix(row, col), form, rain);
  if (refusal.empty()) {
    if (col == 1) rec_.RowDate(row) = form;
    if (col == 2) rec_.RowTime(row) = form;
    if (col == 3) rec_.Rain(row) = rain;
  }
  if (refusal.empty()) {
    ShowCell(row, col);
    return true;
  }
  ShowEarlier(row, col);
  vb::Beep();
  vb::MsgBox(refusal);
  return false;
}

// The last row that holds a date, a time or a rainfall (0 when none does).
long JisekiForm::LastHeldRow() const {
  for (long r = kLastRow; r >= 1; --r)
    if (!rec_.RowDate(r).empty() || !rec_.RowTime(r).empty() || rec_.Rain(r) != 0) return r;
  return 0;
}

// The row under the cursor, whenever it is a row of the grid: the series' rows and the rows held
// past them (a paste before the period was given) move together.
void JisekiForm::InsertDelete(bool insert) {
  const long k = std::max<long>(1, GridCurrentRow);
  long n = rec_.Rows();
  const long last = std::max(n, LastHeldRow());
  if (k <= kLastRow) {
    if (insert) {
      // Row 1001 does not exist: the insertion is refused rather than losing the last row.
      if (n >= kLastRow || last >= kLastRow) {
        vb::Beep();
        vb::MsgBox("実績降雨は1000行までです" "\r\n" "行を追加できません");
        fa.SetFocus();
        return;
      }
      if (k <= n) ++n;
      for (long r = last + 1; r >= k + 1; --r) CopyRow(r, r - 1);
      ClearRow(k);
    } else {
      for (long r = k; r <= last - 1; ++r) CopyRow(r, r + 1);
      if (k <= n) --n;
      if (k <= last) ClearRow(last);
    }
    rec_.Rows() = static_cast<Integer>(n);
    if (PeriodComplete())
      jkeisan();
    else
      Jdisp();
    GridRefilled = 1;
  }
  fa.SetFocus();
}

void JisekiForm::ClearValues() {
  const long rows = std::min<long>(rec_.GridRows(), kLastRow);
  for (long r = 1; r <= rows; ++r) {
    for (Long col = 1; col <= kLastCol; ++col) fa.SetTextMatrix(r, col, "");
    ClearRow(r);
  }
  GridRefilled = 1;
  fa.SetRow(1);
  fa.SetCol(1);
}

void JisekiForm::JisekiGridCopyToClipboard(Long c1, Long c2, Long r1, Long r2) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  CopyGridBlock(fa, c1, c2, r1, r2);
}

void JisekiForm::JisekiGridCutToClipboard(Long c1, Long c2, Long r1, Long r2) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  JisekiGridCopyToClipboard(c1, c2, r1, r2);
  // A row is cleared whole, whichever of its columns were cut.
  for (Long r = r1; r <= r2; ++r) {
    for (Long col = c1; col <= c2; ++col) fa.SetTextMatrix(r, col, "");
    ClearRow(r);
  }
  Jdisp();
}

void JisekiForm::JisekiGridPasteFromClipboard(Long c0, Long r0) {
  if (c0 < fa.FixedCols() || r0 < fa.FixedRows()) return;
  const ClipboardBlock block = SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return;
  const Long lastRow = std::min<Long>(r0 + block.rows - 1, kLastRow);
  const Long lastCol = std::min<Long>(c0 + block.cols - 1, kLastCol);
  // Every field must be one its cell takes; else nothing of the block is.
  vb::String form;
  double rain = 0;
  for (Long r = r0; r <= lastRow; ++r)
    for (Long col = c0; col <= lastCol; ++col)
      if (const vb::String refusal = CellRefusal(col, block.Field(col - c0 + 1, r - r0 + 1), form, rain);
          !refusal.empty()) {
        vb::Beep();
        vb::MsgBox(refusal);
        return;
      }
  for (Long r = r0; r <= lastRow; ++r) {
    for (Long col = c0; col <= lastCol; ++col) {
      CellRefusal(col, block.Field(col - c0 + 1, r - r0 + 1), form, rain);
      if (col == 1) rec_.RowDate(r) = form;
      if (col == 2) rec_.RowTime(r) = form;
      if (col == 3) rec_.Rain(r) = rain;
    }
  }
  fa.SetRow(lastRow);
  fa.SetCol(lastCol);
  Jdisp();
}

}  // namespace ui
