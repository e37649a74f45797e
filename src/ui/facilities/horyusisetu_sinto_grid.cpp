// The facility grid: cells edited in place, the type and faces lists, the slot rules of a type
// choice, and the cursor choosing the facility of the sheet.
#include <algorithm>
#include <string>

#include "engine/facility_grid.h"
#include "engine/facility_grid_columns.h"
#include "engine/facility_input_check.h"
#include "engine/outlet_facilities.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

namespace {

long S() { return CurrentStage; }
long C() { return CurrentColumn; }
Integer LastPosition() { return PondOutletCount(S(), C()) + 1; }

constexpr const char* kChooseFromTheList = "一覧の中から選択のこと";

// Whether `text` is one of the items of a combo list ("|a|b|c").
bool NamedInList(const vb::String& list, const vb::String& text) {
  size_t from = list.empty() || list[0] != '|' ? 0 : 1;
  while (from <= list.size()) {
    const size_t bar = list.find('|', from);
    const size_t end = bar == vb::String::npos ? list.size() : bar;
    if (list.compare(from, end - from, text) == 0) return true;
    from = end + 1;
  }
  return false;
}

}  // namespace

void HoryusisetuSintoForm::WireGrid() {
  fa.BeforeEdit = [this](Long row, Long col, bool& cancel) { cancel = !CellOpens(row, col); };
  fa.ValidateEdit = [this](Long row, Long col, bool& cancel) { fa_ValidateEdit(row, col, cancel); };
  fa.AfterEdit = [this](Long row, Long col) { fa_AfterEdit(row, col); };
  fa.Click = [this] { fa_Click(); };
  fa.KeyUp = [this](Integer& key, Integer shift) { fa_KeyUp(key, shift); };
  fa.KeyPress = [this](Integer&) {
    if (!CursorGuard(fa.Row())) GridCurrentRow = static_cast<Integer>(fa.Row() - 2);
  };
  fa.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) {
    if (!CursorGuard(fa.Row())) GridCurrentRow = static_cast<Integer>(fa.Row() - 2);
  };
  fa.MouseDown = [this](Integer button, Integer shift, vb::Single x, vb::Single y) {
    FacilityGridMouseDown(*this, button, shift, x, y);
  };
}

// Rows below the spillway are not in use: the cursor goes back to facility 1's sill.
bool HoryusisetuSintoForm::CursorGuard(Long row) {
  if (row - 2 <= LastPosition()) return false;
  fa.Select(engine::kFacilityFirstRow, 1);
  return true;
}

vb::String FacilityCellNumberRefusal(Integer type, Long col, const vb::String& text, vb::Double& value) {
  const int column = static_cast<int>(col);
  print::NumberRoom room;
  room.mask = engine::FacilityColumnMask(col, type);
  // A value wider than its mask is shown at its own width: the cell of 1080 twips shows nine digits.
  room.width = std::max<vb::Long>(vb::Len(room.mask), 9);
  room.holds = engine::FacilityColumnIsSingle(column) ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double;
  // The sill and the pump's stop level are levels.
  room.negative = engine::FacilityGridColumn(column).quantity == engine::FacilityQuantity::Sill || col == 10;
  return print::NumberRefusal(text, room, value,
                              [type, col](vb::Double v) { return vb::String(engine::FacilityCellRefusal(type, col, v)); });
}

// A facility's row takes entries in the columns of its type only: the others show nothing, and
// a number typed there would change a quantity the row does not show.
bool HoryusisetuSintoForm::CellOpens(Long row, Long col) const {
  const Integer position = static_cast<Integer>(row - 2);
  if (position < 1 || position > LastPosition()) return true;  // the cursor guard takes it back
  const Integer slot = engine::FacilitySlotOfPosition(position);
  return engine::FacilityTypeShowsColumn(PondOutletType(S(), C(), slot, OutletScreenCase), col);
}

// A number cell takes its text by the entry rule and the type's range; a refused text leaves the
// cell and the facility as they were.
void HoryusisetuSintoForm::fa_ValidateEdit(Long row, Long col, bool& cancel) {
  const Integer position = static_cast<Integer>(row - 2);
  if (position < 1 || position > LastPosition()) return;
  const int column = static_cast<int>(col);
  switch (engine::FacilityGridColumn(column).quantity) {
    case engine::FacilityQuantity::Type:
    case engine::FacilityQuantity::Faces:
      // The list's box takes typed text too: a text that names none of the list is refused.
      if (NamedInList(fa.ColComboList(col), fa.EditText())) return;
      RefuseInput(kChooseFromTheList, false);
      fa.FinishEditing(false);
      cancel = true;
      return;
    case engine::FacilityQuantity::Name:
    case engine::FacilityQuantity::None: return;
    default: break;
  }
  const Integer slot = engine::FacilitySlotOfPosition(position);
  cellValue_ = engine::FacilityColumnValue(slot, OutletScreenCase, column);
  const vb::String refusal =
      FacilityCellNumberRefusal(PondOutletType(S(), C(), slot, OutletScreenCase), col, fa.EditText(), cellValue_);
  if (refusal.empty()) return;
  RefuseInput(refusal);
  fa.FinishEditing(false);
  cancel = true;
}

void HoryusisetuSintoForm::fa_AfterEdit(Long row, Long col) {
  if (CursorGuard(row)) return;
  const long s = S(), c = C();
  for (Integer k = 1; k <= PondCaseCount(s, c) && k <= 5; ++k) {
    vb::Single& height = PondOutletHeight(s, c, engine::kSpillwaySlot, k);
    if (PondOutletType(s, c, engine::kSpillwaySlot, k) == 1 && (height == 0 || height >= 10)) height = 9.9F;
  }
  const Integer position = static_cast<Integer>(row - 2);
  const Integer slot = engine::FacilitySlotOfPosition(position), k = OutletScreenCase;
  vb::String& name = PondFacilityName(s, c, slot, k);
  if (name.empty()) name = engine::DefaultFacilityName(slot, position);
  GridCurrentRow = position;
  const int column = static_cast<int>(col);
  const vb::String text = fa.TextMatrix(row, col);
  switch (engine::FacilityGridColumn(column).quantity) {
    case engine::FacilityQuantity::Name:
      name = text;
      if (name.empty() && k > 1) name = PondFacilityName(s, c, slot, k - 1);
      fa.SetTextMatrix(row, col, name);
      return;
    case engine::FacilityQuantity::Type: StoreTypeChoice(slot, row); return;
    case engine::FacilityQuantity::Faces: StoreFacesChoice(slot, row); return;
    case engine::FacilityQuantity::None: return;
    default: break;
  }
  engine::StoreFacilityColumnValue(slot, k, column, cellValue_);
  fa.SetTextMatrix(row, col, engine::FacilityColumnText(slot, k, column));
}

// The type is stored at once; the sheet and the colours follow at the next click or key release.
void HoryusisetuSintoForm::StoreTypeChoice(Integer slot, Long row) {
  Integer& type = PondOutletType(S(), C(), slot, OutletScreenCase);
  const Integer old = type;
  const vb::String text = fa.TextMatrix(row, engine::kFacilityTypeCol);
  for (Integer p = 0; p <= TypeListLast && p <= 12; ++p) {
    if (TypeListNames[p] == text) {
      SelectedSheetIndex = static_cast<vb::Single>(p);
      break;
    }
  }
  const int position = static_cast<int>(SelectedSheetIndex);
  if (position < 0 || position > 12) return;
  type = TypeListCodes[position];
  const vb::String refusal = engine::FacilityTypeRefusal(slot, type);
  if (refusal.empty()) return;
  RefuseInput(refusal, false);
  type = old;
}

void HoryusisetuSintoForm::StoreFacesChoice(Integer slot, Long row) {
  const vb::String text = fa.TextMatrix(row, engine::kFacilityFacesCol);
  for (int i = 0; i < 5; ++i) {
    if (InfilFaceNames[i] == text) {
      PondOutletInfilFaces(S(), C(), slot, OutletScreenCase) = i + 1;
      return;
    }
  }
}

void HoryusisetuSintoForm::SelectCursorFacility() {
  SelectedGridRow = static_cast<Integer>(fa.Row() - 2);
  if (SelectedGridRow < 1 || SelectedGridRow > LastPosition()) return;
  SelectedFacility = engine::FacilitySlotOfPosition(SelectedGridRow);
  NOSEIRI(*this, SelectedFacility, OutletScreenCase);
  facolor(*this);
  RowsThenSheet(*this, 1);
  if (SelectedGridRow >= VScroll1.Min() && SelectedGridRow <= VScroll1.Max()) VScroll1.SetValue(SelectedGridRow);
}

void HoryusisetuSintoForm::fa_Click() {
  if (CursorGuard(fa.Row())) return;
  if (!Frame3.Visible()) Frame3.SetVisible(true);
  SelectCursorFacility();
}

void HoryusisetuSintoForm::fa_KeyUp(Integer& key, Integer) {
  if (CursorGuard(fa.Row())) return;
  if (key == vb::vbKeyReturn) {
    const Long col = fa.Col(), last = fa.Cols() - 1;
    if (col >= 1 && col <= last - 1) {
      fa.SetCol(col + 1);
    } else if (col == last && fa.Row() < fa.Rows() - 1) {
      fa.Select(fa.Row() + 1, 1);
      fa.ShowCell(fa.Row(), 1);
    }
  }
  SelectCursorFacility();
  GridCurrentRow = static_cast<Integer>(fa.Row() - 2);
}

}  // namespace ui
