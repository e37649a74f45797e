/*
 * Runs the facility and area tables of the simple method's screens: a FacilityGridKind describes
 * the columns and the model arrays behind them, and FacilityGrid does the editing, row moves and
 * clipboard work for whichever kind it is given. Typed or pasted text is judged by CellRefusal,
 * written to the model by StoreTaken and, for typed cells, drawn again by CellText. The model
 * arrays hold the data and the grid shows it, with model rows counted from 1 and grid rows from 0.
 * GridCurrentRow and SimpleCombinedRows are shared model variables that the row commands rely on.
 * The rest places labels and buttons and handles leaving a screen.
 */
#include "tools/simple_facility_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <tuple>
#include <vector>

#include "model/grid_clipboard_text.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/print_option_state.h"
#include "model/shell_state.h"
#include "model/number_format.h"
#include "model/screen_state.h"
#include "model/simple_mixed_results.h"
#include "model/simple_sheet_values.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/dialogs/msgbox.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/combined_facility_reduction.h"
#include "calc/rrl_storage.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/common/show_screen.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace vb;
using model::FormatNumberPadded;
using model::GridCurrentRow;
using calc::CheckInfiltrationFacilityRows;
using calc::ComboStop;
using calc::ComboStopMessage;
using calc::CountInfiltrationFacilityRows;
using calc::CountStorageFacilityRows;
using calc::WithCrLfLineEnds;

namespace {

constexpr long kRows = model::kSimpleRows;
constexpr Long kIntensityColour = 0xFFFF80;  // QBColor(11), light cyan

FacilityGridColumn NameColumn() { return {FacilityGridColumn::Name, &model::SimpleFacilityNames}; }
FacilityGridColumn NumberColumn(vb::Array<Double, 1>& values, const char* mask) {
  FacilityGridColumn c;
  c.kind = FacilityGridColumn::Number;
  c.numbers = &values;
  c.mask = mask;
  return c;
}
FacilityGridColumn ShownColumn() { return {}; }

// A grid adapter for the shared edit-menu runner: the menu and the form that pops it up.
struct MenuOwner {
  vb::Form& form;
  vb::Menu& mnuEdit;
  void PopupMenu(vb::Menu& menu) { form.PopupMenu(menu); }
};

}  // namespace

// The tables' own words: a negative area, and in the infiltration table a negative fc or L.
vb::String StorageValueRule(long row, long col, Double v) {
  return col == 2 && v < 0 ? ComboStopMessage(ComboStop::BadArea, row) : vb::String();
}
vb::String InfiltrationValueRule(long row, long col, Double v) {
  if (v >= 0) return {};
  return ComboStopMessage(col == 2 ? ComboStop::BadArea : ComboStop::BadAmount, row);
}

// The order of the list is the order of the grid columns. This table and the infiltration table
// work on the same model arrays and differ in masks, counting and value rule, so what one stores
// the other would show.
const FacilityGridKind& StorageFacilityGrid() {
  static const FacilityGridKind kind{"施設-",
                                     {NameColumn(), NumberColumn(model::SimpleComboArea, "####0.000"),
                                      NumberColumn(model::SimpleComboStorage, "#########0.00"),
                                      NumberColumn(model::SimpleComboInfil, "##0.000"), ShownColumn()},
                                     &CountStorageFacilityRows,
                                     nullptr,
                                     &StorageValueRule};
  return kind;
}

const FacilityGridKind& InfiltrationFacilityGrid() {
  static const FacilityGridKind kind{"施設-",
                                     {NameColumn(), NumberColumn(model::SimpleComboArea, "####0.000"),
                                      NumberColumn(model::SimpleComboStorage, "#########0.000"),
                                      NumberColumn(model::SimpleComboInfil, "####0.000")},
                                     &CountInfiltrationFacilityRows,
                                     nullptr,
                                     &InfiltrationValueRule};
  return kind;
}

namespace {

bool OnSite() { return model::SimpleOnSite == 1; }

// The zone typed is whole; 0 (or no number) is the direct-runoff zone, and on site every row is
// infiltration-treated.
void StoredZone(long row) {
  Integer& z = model::SimpleRowZone(row);
  if (OnSite() || z == 0) z = OnSite() ? 1 : 2;
}
// Rounds to a whole number with halves going up: 12.5 is stored as 13 and 12.4 as 12.
void StoredArea(long row) { model::SimpleComboArea(row) = std::floor(model::SimpleComboArea(row) + 0.5); }
// The coefficient cell is blank on site, so its variable is held at 0 and no unseen value stays
// behind it.
void StoredCoefficient(long row) {
  if (OnSite()) model::SimpleRowRunoffCoef(row) = 0;
}

// Searches from the bottom and returns the number of the last complete row, not how many rows are
// complete: with rows 1 and 3 filled and row 2 empty the result is 3. On site a row needs an area
// and at least one of the three Q values; elsewhere it needs a zone, an area and a coefficient.
long CountMixedAreaRows() {
  using namespace model;
  for (long n = kRows; n >= 1; --n) {
    const bool used = OnSite() ? SimpleComboArea(n) != 0 &&
                                     (SimpleRowMasuQ(n) != 0 || SimpleRowTrenchQ(n) != 0 || SimpleRowPavingQ(n) != 0)
                               : SimpleRowZone(n) != 0 && SimpleComboArea(n) != 0 && SimpleRowRunoffCoef(n) != 0;
    if (used) return n;
  }
  return 0;
}

// A direct-runoff row is entered up to its coefficient, any other up to the paving area; a zone
// of neither kind keeps the order of the row before.
long MixedAreaWrapColumn(long row) {
  // Kept between calls, because a row with another zone value takes over the order used last.
  // Before a zone of 0, 1 or 2 has been met, the result is column 1.
  static long last = 0;
  const Integer z = model::SimpleRowZone(row);
  if (z == 0 || z == 1) last = 9;
  if (z == 2) last = 3;
  // `last` is one less than the grid column: 3 gives column 4, the coefficient, and 9 gives column
  // 10, the paving area.
  return last + 1;
}

}  // namespace

const FacilityGridKind& MixedAreaGrid() {
  auto number = [](vb::Array<Double, 1>& values, const char* mask, void (*stored)(long) = nullptr) {
    FacilityGridColumn c = NumberColumn(values, mask);
    c.stored = stored;
    return c;
  };
  // Built once and kept for the whole run, so it must not store the on-site state itself. `fixed`
  // and `blank` are given as functions and asked at each use: on site the zone is shown but closed
  // to editing, and the coefficient is empty and closed.
  static const FacilityGridKind kind = [&] {
    FacilityGridColumn zone;
    zone.kind = FacilityGridColumn::Zone;
    zone.zones = &model::SimpleRowZone;
    zone.mask = "0";
    zone.stored = &StoredZone;
    zone.fixed = &OnSite;
    FacilityGridColumn coef;
    coef.kind = FacilityGridColumn::SingleNumber;
    coef.singles = &model::SimpleRowRunoffCoef;
    coef.mask = "0.000";
    coef.stored = &StoredCoefficient;
    coef.blank = &OnSite;
    coef.coefficient = true;
    FacilityGridKind k{"区域-",
                       {zone, NameColumn(), number(model::SimpleComboArea, "#######0", &StoredArea), coef,
                        number(model::SimpleRowMasuQ, "###0.000"), number(model::SimpleRowMasuCount, "####0"),
                        number(model::SimpleRowTrenchQ, "###0.000"), number(model::SimpleRowTrenchLength, "####0"),
                        number(model::SimpleRowPavingQ, "###0.000"), number(model::SimpleRowPavingArea, "####0")},
                       &CountMixedAreaRows};
    k.wrapColumn = &MixedAreaWrapColumn;
    return k;
  }();
  return kind;
}

FacilityGrid::FacilityGrid(const FacilityGridKind& kind, vb::Form& form, FlexGrid& grid, TextBox& editor,
                           Menu& menu, MenuArray& items)
    : kind_(kind), form_(form), grid_(grid), editor_(editor), menu_(menu), items_(items) {}

// The handlers capture `this`, so the FacilityGrid has to stay at its address for as long as the
// controls can raise events.
void FacilityGrid::Wire(Hooks hooks) {
  hooks_ = std::move(hooks);
  print::GridCellEditing editing;
  editing.committed = [this](Long row, Long col, bool) { return StoreCell(row, col); };
  editing.nextCell = [this] { EnterMove(); };
  editing.editable = [this](Long, Long col) {
    // The range check comes before columns[col - 1] is read; column 0, the row number, has no
    // entry there.
    if (col < 1 || col > static_cast<Long>(kind_.columns.size())) return false;
    const FacilityGridColumn& c = kind_.columns[col - 1];
    return c.kind != FacilityGridColumn::Shown && !(c.blank && c.blank()) && !(c.fixed && c.fixed());
  };
  // An empty name takes the grid's default name.
  editing.defaultWhenEmpty = [this](Long, Long col) {
    return col >= 1 && col <= static_cast<Long>(kind_.columns.size()) &&
           kind_.columns[col - 1].kind == FacilityGridColumn::Name;
  };
  print::WireGridCellEditor(grid_, editor_, editing);
  // Wraps the handler that is in place after WireGridCellEditor, so this must come after that
  // call. The current row is set before the wrapped handler runs.
  grid_.KeyPress = [this, open = grid_.KeyPress](Integer& keyAscii) {
    GridCurrentRow = static_cast<Integer>(grid_.Row() + 1);
    open(keyAscii);
  };
  grid_.MouseUp = [this](Integer, Integer, Single, Single) { GridCurrentRow = static_cast<Integer>(grid_.Row() + 1); };
  grid_.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vbRightButton) return;
    // Finishes the open cell first, so that cutting, copying or pasting works on the stored value
    // and not on a half-typed one.
    CommitOpenEdit();
    MenuOwner owner{form_, menu_};
    ui::RunGridClipboardMenu(
        owner, grid_, menuChoice_, [this](Long c1, Long c2, Long r1, Long r2) { Cut(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { Copy(c1, c2, r1, r2); },
        [this](Long c1, Long r1) { Paste(c1, r1); });
  };
  ui::LoadGridEditMenu(menu_, items_, menuChoice_);
}

void FacilityGrid::LoadScreen(CommandButton& start, CommandButton& menu, const std::vector<Long>& widths) {
  vb::CenterForm(form_);
  vb::SetCommonIcon(form_);
  menu_.SetVisible(false);
  form_.SetCaption(model::SimpleWindowCaption);
  const bool hide = SimpleChainHidesStart();
  start.SetVisible(!hide);
  menu.SetVisible(!hide);
  SetUp(widths);
}

void FacilityGrid::PlaceCursorAndTabs(CommandButton& next, CommandButton& previous, CommandButton& menu,
                                      CommandButton& start) {
  // Selects the first row and its first input column, then sets GridCurrentRow to 1, so that a row
  // button pressed before any cell is touched acts on row 1.
  grid_.Select(0, 1);
  GridCurrentRow = static_cast<Integer>(grid_.Row() + 1);
  Control* order[] = {&grid_, &next, &previous, &menu, &start};
  for (Integer i = 0; i < 5; ++i) order[i]->SetTabIndex(i);
}

void FacilityGrid::WireRowButtons(CommandButton& insert, CommandButton& remove, CommandButton& clear) {
  insert.Click = [this] { InsertDelete(1, 0); };
  remove.Click = [this] { InsertDelete(0, 1); };
  clear.Click = [this] { ClearValues(); };
}

void FacilityGrid::WireBackButtons(CommandButton& back, CommandButton& start, CommandButton& menu,
                                   const char* previous) {
  // Builds the click handler for a leaving button. The open edit is committed before the screen is
  // unloaded, or the text still in the editor would be lost. With a null `next` the screen just
  // closes.
  auto leave = [this](bool skip, const char* next) {
    return [this, skip, next] {
      CommitOpenEdit();
      LeaveSimpleScreen(form_, skip, -1, next);
    };
  };
  back.Click = leave(true, previous);
  start.Click = leave(false, "FileDialog");
  menu.Click = leave(false, nullptr);
}

// Empties and sizes the grid but leaves the model alone. The widths are kept because ClearValues
// calls this again.
void FacilityGrid::SetUp(const std::vector<Long>& widths) {
  widths_ = widths;
  grid_.Clear();
  grid_.SetCols(static_cast<Long>(kind_.columns.size()) + 1);
  grid_.SetRows(kRows);
  // No fixed rows, as the headings are separate labels; grid row 0 is therefore the first data
  // row, and row r belongs to model row r + 1.
  grid_.SetFixedRows(0);
  grid_.SetFixedCols(1);
  for (Long col = 0; col < static_cast<Long>(widths.size()) && col < grid_.Cols(); ++col)
    grid_.SetColWidth(col, widths[col]);
  NumberRows();
  for (Long col = 1; col < grid_.Cols(); ++col)
    if (kind_.columns[col - 1].kind == FacilityGridColumn::Shown)
      grid_.Cell(flexcpBackColor, 0, col, kRows - 1, col) = kIntensityColour;
  editor_.SetVisible(false);
}

void FacilityGrid::NumberRows() {
  for (Long r = grid_.FixedRows(); r < grid_.Rows(); ++r)
    grid_.SetTextArray(print::GridCellIndex(grid_, r, 0), std::to_string(r + 1));
}

// Takes row and column from 1 and formats the model value, so what it returns can differ from the
// typed text, for example after an area has been rounded.
String FacilityGrid::CellText(long row, long col) const {
  const FacilityGridColumn& c = kind_.columns[col - 1];
  if (c.blank && c.blank()) return "";
  switch (c.kind) {
    case FacilityGridColumn::Name: return (*c.names)(row);
    case FacilityGridColumn::Number: return FormatNumberPadded((*c.numbers)(row), c.mask);
    case FacilityGridColumn::SingleNumber: return FormatNumberPadded((*c.singles)(row), c.mask);
    case FacilityGridColumn::Zone: return FormatNumberPadded((*c.zones)(row), c.mask ? c.mask : "0");
    default: return "";
  }
}

void FacilityGrid::ShowRows(long rows) {
  for (long col = 1; col <= static_cast<long>(kind_.columns.size()); ++col) {
    // Shown columns have no model array behind them, so their text is left as it is.
    if (kind_.columns[col - 1].kind == FacilityGridColumn::Shown) continue;
    for (long n = 1; n <= rows; ++n) grid_.SetTextMatrix(n - 1, col, CellText(n, col));
  }
}

// `rows` is the number of rows to keep: with 3, grid rows 3 onward are blanked, which are those
// numbered 4 and up. Shown columns are blanked too, and the model is not touched.
void FacilityGrid::BlankRowsFrom(long rows) {
  for (long r = std::max(0L, rows); r < kRows; ++r)
    for (Long col = 1; col < grid_.Cols(); ++col) grid_.SetTextMatrix(r, col, "");
}

// A name alone does not make a row held, since names can be default ones. A zone other than 0
// does, even with no other number in the row.
bool FacilityGrid::RowHolds(long row) const {
  for (const FacilityGridColumn& c : kind_.columns)
    if ((c.numbers && (*c.numbers)(row) != 0) || (c.singles && (*c.singles)(row) != 0) ||
        (c.zones && (*c.zones)(row) != 0))
      return true;
  return false;
}

// Looks at single values, so it can lie below the last row that countRows accepts: a row with an
// area and nothing else is held but may not be counted.
long FacilityGrid::LastHeldRow() const {
  for (long row = kRows; row >= 1; --row)
    if (RowHolds(row)) return row;
  return 0;
}

// Writes the arrays directly without the columns' `stored` functions, so a cleared zone is 0 and
// not 1 or 2.
void FacilityGrid::ClearRow(long row) {
  for (const FacilityGridColumn& c : kind_.columns) {
    if (c.names) (*c.names)(row) = "";
    if (c.numbers) (*c.numbers)(row) = 0;
    if (c.singles) (*c.singles)(row) = 0;
    if (c.zones) (*c.zones)(row) = 0;
  }
}

void FacilityGrid::ClearRows(long first) {
  for (long row = std::max(1L, first); row <= kRows; ++row) ClearRow(row);
}

// Copies and leaves the source row as it was; the caller clears the row that ends up doubled.
void FacilityGrid::MoveRow(long to, long from) {
  for (const FacilityGridColumn& c : kind_.columns) {
    if (c.names) (*c.names)(to) = (*c.names)(from);
    if (c.numbers) (*c.numbers)(to) = (*c.numbers)(from);
    if (c.singles) (*c.singles)(to) = (*c.singles)(from);
    if (c.zones) (*c.zones)(to) = (*c.zones)(from);
  }
}

// Judges a text without changing model or grid, which lets Paste test a whole block beforehand. An
// empty result means the text is taken, with its number in `v`; for a name `v` keeps the value it
// came with.
String FacilityGrid::CellRefusal(long row, long col, const String& text, Double& v) const {
  const FacilityGridColumn& c = kind_.columns[col - 1];
  print::NumberRoom room;
  room.mask = c.mask ? c.mask : "0";
  room.negative = false;
  std::function<String(Double)> rule;
  switch (c.kind) {
    case FacilityGridColumn::Number:
    case FacilityGridColumn::SingleNumber:
      if (c.coefficient)
        return ui::CatchmentNumberRefusal(text, c.mask, true, print::NumberRoom::Holds::Single, v);
      room.holds = c.kind == FacilityGridColumn::Number ? print::NumberRoom::Holds::Double : print::NumberRoom::Holds::Single;
      // Binds row and column, because the rule's message names the row and NumberRefusal passes on
      // just the number.
      if (kind_.valueRule) rule = [this, row, col](Double x) { return kind_.valueRule(row, col, x); };
      return print::NumberRefusal(text, room, v, rule);
    case FacilityGridColumn::Zone:
      // 1 infiltration-treated, 2 direct runoff; 0 is the direct-runoff zone as well.
      room.holds = print::NumberRoom::Holds::Integer;
      room.quantity = "流域区分は";
      return print::NumberRefusal(text, room, v, [](Double z) {
        return z == 0 || z == 1 || z == 2 ? String() : String("流域区分は\r\n1(浸透処理区域)か2(直接流出域)を入力のこと");
      });
    default: return {};
  }
}

// Expects a text that CellRefusal has accepted. An empty name typed in row 3 of a facility table
// becomes 施設-3, while an empty name that was pasted stays empty.
void FacilityGrid::StoreTaken(long row, long col, const String& text, Double v, bool fromEditor) {
  const FacilityGridColumn& c = kind_.columns[col - 1];
  switch (c.kind) {
    case FacilityGridColumn::Name:
      (*c.names)(row) = text.empty() && fromEditor ? kind_.namePrefix + std::to_string(row) : text;
      break;
    case FacilityGridColumn::Number: (*c.numbers)(row) = v; break;
    case FacilityGridColumn::SingleNumber: (*c.singles)(row) = static_cast<vb::Single>(v); break;
    case FacilityGridColumn::Zone: (*c.zones)(row) = static_cast<Integer>(v); break;
    default: break;
  }
  // Runs after the value is in the array, because these functions read and correct the stored
  // value.
  if (c.stored) c.stored(row);
}

// Returns false when the text is refused. The model then keeps its earlier value, and the cell is
// drawn from it.
bool FacilityGrid::StoreCell(Long gridRow, Long col) {
  const long row = gridRow + 1;
  GridCurrentRow = static_cast<Integer>(row);
  if (col < 1 || col > static_cast<Long>(kind_.columns.size())) return true;
  if (kind_.columns[col - 1].kind == FacilityGridColumn::Shown) return true;
  const String text = grid_.TextMatrix(gridRow, col);
  Double v = 0;
  const String refusal = CellRefusal(row, col, text, v);
  if (refusal.empty()) StoreTaken(row, col, text, v, true);
  // Drawn before the message appears, so the refused text is already gone while the user reads it;
  // an accepted value shows in its stored form.
  grid_.SetTextMatrix(gridRow, col, CellText(row, col));
  if (!refusal.empty()) {
    ui::RefuseInput(refusal);
    return false;
  }
  // One cell can complete the last row or empty it, so the count is taken afresh after each stored
  // entry.
  model::SimpleCombinedRows = static_cast<Integer>(kind_.countRows());
  if (hooks_.committed) hooks_.committed();
  return true;
}

// Moves right up to the last input column, then to column 1 of the next row. On the bottom row it
// stays in that column, and a cursor to the right of the last column does not move.
void FacilityGrid::EnterMove() {
  const Long row = grid_.Row(), col = grid_.Col();
  Long last = 0;  // the last input column
  for (Long c = 1; c <= static_cast<Long>(kind_.columns.size()); ++c)
    if (kind_.columns[c - 1].kind != FacilityGridColumn::Shown) last = c;
  // In the area table the end depends on the zone just stored: Enter leaves a direct-runoff row
  // after column 4, the others after column 10.
  if (kind_.wrapColumn) last = kind_.wrapColumn(row + 1);
  if (col >= 1 && col < last)
    grid_.SetCol(col + 1);
  else if (col == last && row < grid_.Rows() - 1)
    grid_.Select(row + 1, 1);
}

void FacilityGrid::ClearValues() {
  CommitOpenEdit();
  // Takes the larger of the counted and the held rows, so that partly filled rows under the
  // counted ones are cleared as well.
  const long rows = std::clamp<long>(std::max<long>(model::SimpleCombinedRows, LastHeldRow()), 0, kRows);
  for (long n = 1; n <= rows; ++n) ClearRow(n);
  // Passes a copy, so that the argument is not the same vector that SetUp assigns to.
  SetUp(std::vector<Long>(widths_));
  model::SimpleCombinedRows = static_cast<Integer>(kind_.countRows());
  if (hooks_.committed) hooks_.committed();
  grid_.Select(0, 1);
}

// Removes incomplete rows after the last counted one: with a count of 4, rows 5 to kRows are
// cleared. Gaps above row 4 remain.
void FacilityGrid::DropRowsBehind() {
  CommitOpenEdit();
  model::SimpleCombinedRows = static_cast<Integer>(kind_.countRows());
  ClearRows(model::SimpleCombinedRows + 1);
}

// The result says whether an edit was open, not whether its value was accepted. The cell position
// is read before the editor is closed.
bool FacilityGrid::CommitOpenEdit() {
  const Long row = grid_.Row(), col = grid_.Col();
  if (!print::StoreGridCellEditor(grid_, editor_)) return false;
  StoreCell(row, col);
  return true;
}

// Inserts or deletes at GridCurrentRow, which key presses, mouse clicks and stored cells keep up
// to date. The rows move in the model arrays, and the redisplay hook has to bring the grid text in
// line afterwards.
void FacilityGrid::InsertDelete(Integer insertFlag, Integer deleteFlag) {
  using model::SimpleCombinedRows;
  CommitOpenEdit();
  // Any row of the grid, counted or not: rows typed in part past the count move with the others.
  if (GridCurrentRow <= kRows) {
    if (GridCurrentRow <= 0) GridCurrentRow = 1;
    const long at = GridCurrentRow;
    const long n = SimpleCombinedRows;
    const long last = std::max(n, LastHeldRow());
    if (insertFlag == 1) {
      // With the bottom row in use, an insertion would push its data out of the arrays, so it is
      // refused before anything moves.
      if (n >= kRows || last >= kRows) {
        ui::RefuseInput(kFacilityRowsFullMessage);
        grid_.SetFocus();
        return;
      }
      // Goes from the bottom up so that no row is overwritten before it is copied. Inserting at 2
      // with the last row 4 moves 4 to 5, 3 to 4 and 2 to 3, then clears row 2.
      for (long k = last + 1; k >= at + 1; --k) MoveRow(k, k - 1);
      ClearRow(at);
      // The count grows just for an insertion within the counted rows; one below them leaves those
      // rows where they were.
      if (at <= n) ++SimpleCombinedRows;
    }
    if (deleteFlag == 1 && last > 0) {
      // Goes from the top down, the reverse of inserting. Deleting row 2 of 4 moves 3 to 2 and 4
      // to 3, then clears row 4, which would otherwise appear twice. A cursor below the last held
      // row changes nothing.
      for (long k = at; k <= last - 1; ++k) MoveRow(k, k + 1);
      if (at <= last) ClearRow(last);
      if (at <= n) --SimpleCombinedRows;
    }
    if (hooks_.redisplay) hooks_.redisplay(1);
  }
  grid_.SetFocus();
}

void FacilityGrid::Copy(Long c1, Long c2, Long r1, Long r2) {
  // A block that starts in the row-number column is ignored, and the clipboard keeps its content.
  if (c1 < grid_.FixedCols() || r1 < grid_.FixedRows()) return;
  Clipboard.Clear();
  Clipboard.SetText(ui::GridBlockText(grid_, c1, c2, r1, r2));
}

void FacilityGrid::Cut(Long c1, Long c2, Long r1, Long r2) {
  if (c1 < grid_.FixedCols() || r1 < grid_.FixedRows()) return;
  // Copied before the loop, which blanks the text that the copy is made from.
  Copy(c1, c2, r1, r2);
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col) {
      grid_.SetTextMatrix(r, col, "");
      if (col > static_cast<Long>(kind_.columns.size())) continue;
      const FacilityGridColumn& c = kind_.columns[col - 1];
      // Names and zones return to their defaults instead of empty or 0: row 3 of a facility table
      // is named 施設-3 again, and a zone becomes 1 on site and 2 elsewhere. Numbers become 0, and a
      // Shown column just loses its text.
      if (c.kind == FacilityGridColumn::Name)
        (*c.names)(r + 1) = kind_.namePrefix + std::to_string(r + 1);
      else if (c.kind == FacilityGridColumn::Zone)
        (*c.zones)(r + 1) = model::SimpleOnSite == 1 ? 1 : 2;
      else
        StoreTaken(r + 1, col, "", 0, false);
    }
  if (hooks_.redisplay) hooks_.redisplay(2);
  if (hooks_.committed) hooks_.committed();
}

// Works in two passes: the first judges the whole block, the second stores it. A refusal in the
// first pass therefore leaves both model and grid unchanged.
void FacilityGrid::Paste(Long c1, Long r1) {
  if (c1 < grid_.FixedCols() || r1 < grid_.FixedRows()) return;
  const model::ClipboardBlock block = model::SplitClipboardBlock(WithCrLfLineEnds(Clipboard.GetText()));
  if (block.rows == 0) return;
  const Long lastRow = grid_.Rows() - 1, lastCol = grid_.Cols() - 1;
  // Rows past the twentieth would be lost: the paste is refused whole.
  if (r1 + block.rows - 1 > lastRow) {
    ui::RefuseInput(kFacilityPasteTooLongMessage);
    return;
  }
  // Extra columns are dropped without a message, unlike extra rows: pasting at column 3 of a grid
  // whose last column is 4 takes 2 columns. This also keeps columns[col - 1] within its range.
  const Long cols = std::min<Long>(block.cols, lastCol - c1 + 1);
  // A number a cell refuses refuses the whole paste.
  std::vector<Double> values;
  for (Long i = 1; i <= block.rows; ++i)
    for (Long j = 1; j <= cols; ++j) {
      Double v = 0;
      if (const String refusal = CellRefusal(r1 + i, c1 + j - 1, block.Field(j, i), v); !refusal.empty()) {
        ui::RefuseInput(refusal);
        return;
      }
      // One value is kept for each cell, names included, so that the second pass can pair values
      // and cells by position alone.
      values.push_back(v);
    }
  // The second pass has to walk rows and columns in the same order as the first, or `next` would
  // point to another cell's number.
  size_t next = 0;
  for (Long i = 1; i <= block.rows; ++i)
    for (Long j = 1; j <= cols; ++j) {
      const Long r = r1 + i - 1, col = c1 + j - 1;
      grid_.SetTextMatrix(r, col, block.Field(j, i));
      StoreTaken(r + 1, col, block.Field(j, i), values[next++], false);
    }
  grid_.Select(r1 + block.rows - 1, c1 + cols - 1);
  if (hooks_.redisplay) hooks_.redisplay(2);
  if (hooks_.committed) hooks_.committed();
}

}  // namespace tools

namespace tools {

void SetUpSimpleScreen(vb::Form& form, Single width, Single height, const char* font, Single fontSize) {
  form.SetBorderStyle(vbFixedSingle);
  form.SetMaxButton(false);
  form.SetClientSize(width, height);
  form.SetFontName(font);
  form.SetFontSize(fontSize);
}

void PlaceSimpleLabel(Label& label, const char* caption, Single left, Single top, Single width, Single height) {
  label.Move(left, top, width, height);
  label.SetCaption(caption);
  label.SetFontName("ＭＳ Ｐゴシック");
}

void PlaceCaptionLabel(Label& label, const char* caption, Single left, Single top, Single width) {
  label.SetCaption(caption);
  label.Move(left, top, width, 300);
}

void PlaceOptionPair(OptionButton& first, const char* firstCaption, OptionButton& second, const char* secondCaption,
                     const OptionPairPlaces& at) {
  first.SetCaption(firstCaption);
  first.Move(at.firstLeft, at.top, at.width, 300);
  second.SetCaption(secondCaption);
  second.Move(at.secondLeft, at.top, at.width, 300);
}

// The exponent label lies over the denominator label, so both get a transparent background; an
// opaque one could hide the other's text.
void RaiseExponent(Label& exponent, Label& denominator) {
  exponent.SetFontSize(7);
  exponent.SetHeight(200);
  exponent.SetBackStyle(0);
  denominator.SetBackStyle(0);
}

// The spaces in the captions leave room for the small exponent. For 1 it is pushed to the right
// behind the bracket, for 2 the label itself is moved by rootExponentShift, and otherwise the gap
// after "ti" holds it. A shift of 0 or less leaves the label where it is.
void ShowIntensityDenominator(Label& exponent, Label& denominator, Integer standard, Single rootExponentShift) {
  exponent.SetCaption(standard == 1 ? "        n/m" : "n/m");
  denominator.SetCaption(standard == 1 ? "(ti + b)" : standard == 2 ? "(√ti + b)" : "ti       + b");
  if (standard == 2 && rootExponentShift > 0) exponent.SetLeft(denominator.Left() + rootExponentShift);
}

void PlaceTiUnitChoice(Frame& frame, OptionButton& minutes, OptionButton& hours, Single left, Single top) {
  frame.SetCaption("tiの単位");
  frame.Move(left, top, 2400, 600);
  minutes.SetCaption("分");
  minutes.Move(200, 240, 900, 300);
  hours.SetCaption("時間");
  hours.Move(1200, 240, 1000, 300);
}

void PlaceFacilityRowButtons(CommandButton& insert, CommandButton& remove, CommandButton& clear, Single left,
                             Single top) {
  const std::tuple<CommandButton*, const char*, const char*, Single> buttons[] = {
      {&insert, "一行追加", "カーソルのある行の上に１行挿入される", 495},
      {&remove, "一行削除", "カーソルのある行が削除される", 495},
      {&clear, "数値消去", "データをすべて０にします。誤って必要なデータを消さないように！", 615}};
  // `top` is the function's own copy and serves as the running position: starting from 1000, the
  // buttons stand at 1000, 1480 and 1960.
  for (auto [b, caption, tip, height] : buttons) {
    b->Move(left, top, 615, height);
    b->SetCaption(caption);
    b->SetToolTipText(tip);
    b->SetFontSize(7);
    top += 480;
  }
  // Colour numbers hold blue, green, red from the high byte down, so this is a light red; it marks
  // the two buttons that remove data.
  remove.SetBackColor(0x8080FF);
  clear.SetBackColor(0x8080FF);
}

void PlaceGridHeading(Label& label, const char* caption, Single left, Single top, Single width, Single height,
                      bool input) {
  label.Move(left, top, width, height);
  label.SetCaption(caption);
  label.SetBorderStyle(1);
  label.SetAlignment(vbCenter);
  label.SetWordWrap(true);
  label.SetFontSize(8);
  // The same green as in PlaceInputLegend, whose text refers to it; the two must be changed
  // together.
  if (input) label.SetBackColor(RGB(0, 255, 0));
}

void PlaceInputLegend(Label& label, Single left, Single top) {
  label.Move(left, top, 1500, 225);
  label.SetCaption("この色部分を入力");
  label.SetBackColor(RGB(0, 255, 0));
  label.SetFontSize(8);
}

CombinedFacilityHead::CombinedFacilityHead(Form& form)
    : Label1(form, "Label1"),
      Label26(form, "Label26"),
      Label11(form, "Label11"),
      Label23(form, "Label23"),
      Label25(form, "Label25"),
      Label27(form, "Label27"),
      Label28(form, "Label28"),
      Label29(form, "Label29"),
      Label6(form, "Label6"),
      Label7(form, "Label7"),
      Label8(form, "Label8"),
      Label9(form, "Label9"),
      Label31(form, "Label31") {}

// Puts a heading above and a total box below the grid columns. `widths` should be the widths given
// to the grid, starting with the row-number column, or the labels will not line up with the cells.
void CombinedFacilityHead::PlaceTable(const char* title, const char* caption,
                                      const std::vector<CombinedFacilityColumn>& columns,
                                      const std::vector<Long>& widths, FlexGrid& grid, TextBox& editor,
                                      Single gridWidth) {
  constexpr Single kLeft = 2520;
  PlaceSimpleLabel(Label1, title, 480, 120, 6615, 375);
  Label1.SetFontName("ＭＳ 明朝");
  Label1.SetFontSize(14);
  PlaceSimpleLabel(Label26, caption, 2040, 1080, 3600);
  PlaceInputLegend(Label11, 6360, 1140);
  grid.Move(kLeft, 1980, gridWidth, 2415);
  grid.SetFontName("ＭＳ ゴシック");
  grid.SetFontSize(9);
  editor.SetVisible(false);
  editor.SetFontName("ＭＳ 明朝");
  Single left = kLeft;
  // Starts at the grid's left edge and adds up the widths: with 600 for the first column, the
  // second heading stands at 2520 + 600 = 3120. The loop ends with the shorter of the two lists.
  for (size_t i = 0; i < columns.size() && i < widths.size(); ++i) {
    const CombinedFacilityColumn& c = columns[i];
    const auto width = static_cast<Single>(widths[i]);
    PlaceGridHeading(*c.heading, c.caption, left, 1500, width, 480, c.input);
    PlaceSimpleLabel(*c.total, c.totalCaption, left, 4650, width, 330);  // room for the border around one line
    c.total->SetBorderStyle(1);
    // Tests the first character of the caption, which must therefore not be null. A box with text
    // is centred, and an empty one is right-aligned like a number.
    c.total->SetAlignment(*c.totalCaption ? vbCenter : vbRightJustify);
    left += width;
  }
}

bool SimpleFromLevelTable() { return model::LevelVolumeToolCall == 9; }

// Inside a chain the start and menu buttons are hidden by LoadScreen, which leaves the back button
// among those it handles.
bool SimpleChainHidesStart() { return model::CalcContext == 4 || SimpleFromLevelTable(); }

// The flags are set before Unload, so code that runs while the screen closes already sees them.
// `skip` has an effect just when CalcContext is 4, and a null `next` opens no further screen.
void LeaveSimpleScreen(vb::Form& screen, bool skip, Integer leaving, const char* next) {
  if (skip && model::CalcContext == 4) model::SkipResultPreview = 1;
  model::LeavingByButton = leaving;
  screen.Unload();
  if (next) ui::ShowScreen(next);
}

// True means the rows were refused and the user has been told, so the caller should stop. The
// check sets `row` to the row that the message names.
bool RefusedInfiltrationFacilityRows() {
  long row = 0;
  const ComboStop stop = CheckInfiltrationFacilityRows(row);
  if (stop == ComboStop::None) return false;
  ui::RefuseInput(ComboStopMessage(stop, row));
  return true;
}

}  // namespace tools
