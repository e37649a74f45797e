// Changes of the facility list of the infiltration-facility screen: inserting and deleting a
// facility, and cut, copy and paste of grid cells through the grid's edit menu.
#include <algorithm>

#include "engine/facility_grid.h"
#include "engine/outlet_facilities.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/facility_screen_lists.h"
#include "ui/facilities/horyusisetu_sinto.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

using namespace model;

namespace {

Integer FacilityCount() {
  return std::clamp<Integer>(PondOutletCount(CurrentStage, CurrentColumn), 0, engine::kOutletFacilityLimit);
}

engine::FacilityGridTexts ReadGrid(vb::FlexGrid& g) {
  engine::FacilityGridTexts texts;
  for (Long r = 0; r < engine::kFacilityGridRows && r < g.Rows(); ++r)
    for (Long c = 0; c < engine::kFacilityGridCols && c < g.Cols(); ++c) texts[r][c] = g.TextMatrix(r, c);
  return texts;
}

void WriteBlock(vb::FlexGrid& g, const engine::FacilityGridTexts& texts, Long c1, Long c2, Long r1, Long r2) {
  for (Long r = r1; r <= r2; ++r)
    for (Long c = c1; c <= c2; ++c) g.SetTextMatrix(r, c, texts[r][c]);
}

// The screen after a cut or paste, for grid row r: the facility of the row is selected, the
// colours, sketch, sheet and whole grid redrawn. A row below the spillway row keeps the selection,
// but the grid is redrawn all the same, so it never shows texts no facility holds.
void RefreshAfterEdit(HoryusisetuSintoForm& f, Long r) {
  const Integer n = FacilityCount();
  const auto position = static_cast<Integer>(r - 2);
  if (position >= 1 && position <= n + 1) f.SelectedGridRow = position;
  f.SelectedFacility = f.SelectedGridRow > n ? engine::kSpillwaySlot : f.SelectedGridRow;
  NOSEIRI(f, f.SelectedFacility, OutletScreenCase);
  facolor(f);
  RowsThenSheet(f, 1);
  f.VScroll1.SetValue(f.SelectedGridRow);
}

void CopyDischargeFacilityGridCells(HoryusisetuSintoForm& f, Long c1, Long c2, Long r1, Long r2) {
  if (!engine::FacilityBlockCopyable(c1, c2, r1, r2)) return;
  CopyGridBlock(f.fa, c1, c2, r1, r2);
}

void CutDischargeFacilityGridCells(HoryusisetuSintoForm& f, Long c1, Long c2, Long r1, Long r2) {
  if (!engine::FacilityBlockCopyable(c1, c2, r1, r2)) return;
  CopyDischargeFacilityGridCells(f, c1, c2, r1, r2);
  engine::FacilityGridTexts texts = ReadGrid(f.fa);
  engine::CutFacilityGridCells(texts, c1, c2, r1, r2);
  WriteBlock(f.fa, texts, c1, c2, r1, r2);
  RefreshAfterEdit(f, f.fa.Row());
}

void PasteDischargeFacilityGridCells(HoryusisetuSintoForm& f, Long c1, Long r1) {
  engine::FacilityGridTexts texts = ReadGrid(f.fa);
  vb::Single position = f.SelectedSheetIndex;
  const engine::FacilityPasteResult result =
      engine::PasteFacilityGridCells(texts, c1, r1, vb::Clipboard.GetText(), FacilityScreenLists(f), position,
                                     FacilityCellNumberRefusal);
  if (result.kind == engine::FacilityPasteResult::Kind::Refused) RefuseInput(result.message);
  if (result.kind != engine::FacilityPasteResult::Kind::Pasted) return;
  WriteBlock(f.fa, texts, c1, result.lastCol, r1, result.lastRow);
  f.SelectedSheetIndex = position;
  f.fa.SetRow(result.lastRow);
  f.fa.SetCol(result.lastCol);
  RefreshAfterEdit(f, result.lastRow);
}

}  // namespace

void InsertDelete(HoryusisetuSintoForm& f, Integer insert, Integer remove) {
  const engine::FacilityRowEdit edit = engine::InsertDeleteFacility(insert == 1, remove == 1);
  if (edit == engine::FacilityRowEdit::Refused) RefuseInput(engine::kFacilityLimitMessage);
  if (edit == engine::FacilityRowEdit::Done) {
    const Integer n = FacilityCount();
    f.Combo3.SetText(FormatNumberPadded(n, "#0"));
    // After a deletion the sheet may have shown a row that no longer exists.
    f.SelectedGridRow = std::clamp<Integer>(f.SelectedGridRow, 1, n + 1);
    f.VScroll1.SetMax(n + 1);
    f.VScroll1.SetValue(f.SelectedGridRow);
    Hyoji(f, 1);
    f.SelectedFacility = f.SelectedGridRow > n ? engine::kSpillwaySlot : f.SelectedGridRow;
    NOSEIRI(f, f.SelectedFacility, OutletScreenCase);
    Printerprint(f);
    f.fa.Select(engine::kFacilityFirstRow, 1);
  }
  f.fa.SetFocus();
}

void FacilityGridMouseDown(HoryusisetuSintoForm& f, Integer button, Integer, vb::Single, vb::Single) {
  if (button != vb::vbRightButton) return;
  RunGridClipboardMenu(
      f, f.fa, f.EditMenuChoice,
      [&f](Long c1, Long c2, Long r1, Long r2) { CutDischargeFacilityGridCells(f, c1, c2, r1, r2); },
      [&f](Long c1, Long c2, Long r1, Long r2) { CopyDischargeFacilityGridCells(f, c1, c2, r1, r2); },
      [&f](Long c1, Long r1) { PasteDischargeFacilityGridCells(f, c1, r1); });
}

}  // namespace ui
