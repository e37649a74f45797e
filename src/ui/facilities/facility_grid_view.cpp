// The facility grid of the infiltration-facility screen: the type-list mapping, the headings, the
// rows drawn from the arrays (with the repairs the display stores back) and the cell colours.
#include <algorithm>

#include "engine/facility_grid.h"
#include "engine/outlet_facilities.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "print/forms/entry_field.h"
#include "ui/common/screen_types.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/facility_screen_lists.h"
#include "ui/facilities/horyusisetu_sinto.h"

namespace ui {

using namespace model;

namespace {

constexpr Long kSelectedRowColour = vb::RGB(215, 241, 176);

}  // namespace

void NOSEIRIMOTO(HoryusisetuSintoForm& f) {
  for (Integer p = 0; p < engine::kFacilityTypeCount; ++p) f.TypeListCodes[p] = engine::kTypeListCodes[p];
}

void NOSEIRI(HoryusisetuSintoForm& f, Integer slot, Integer section) {
  if (slot < 1 || slot > engine::kSpillwaySlot || section < 1 || section > 5) return;
  const Integer position = engine::NormaliseFacilityType(slot, section);
  if (position >= 0) f.SelectedSheetIndex = static_cast<vb::Single>(position);
}

void Midashi(HoryusisetuSintoForm& f) {
  // The long headings break into the three rows of their merged cell.
  f.fa.SetWordWrap(true);
  // The number column is narrower than its heading's blanks: the heading keeps to the right.
  f.fa.SetFixedAlignment(0, vb::flexAlignRightCenter);
  f.fa.SetMergeCells(vb::flexMergeFixedOnly);
  for (Long col = 0; col < f.fa.Cols(); ++col) f.fa.SetMergeCol(col, true);
  for (Long col = 0; col < engine::kFacilityGridCols && col < f.fa.Cols(); ++col)
    for (Long r = 0; r < engine::kFacilityGridFixedRows; ++r) f.fa.SetTextMatrix(r, col, engine::FacilityGridHeading(col));
}

void Hyoji(HoryusisetuSintoForm& f, Integer mode) {
  const Integer s = CurrentStage, c = CurrentColumn, k = OutletScreenCase;
  const Integer n = std::clamp<Integer>(PondOutletCount(s, c), 0, engine::kOutletFacilityLimit);
  Integer first = f.SelectedGridRow, last = f.SelectedGridRow;
  if (mode == 1) {
    for (Integer other = 1; other <= PondCaseCount(s, c) && other <= 5; ++other)
      if (other != k) f.CaseLabel(other)->SetBackColor(vb::RGB(255, 255, 255));
    first = 1;
    last = n + 1;
  }
  last = std::min<Integer>(last, n + 1);
  const engine::FacilityLists lists = FacilityScreenLists(f);
  for (Integer p = std::max<Integer>(first, 1); p <= last && p <= 11; ++p) {
    const Integer j = engine::FacilitySlotOfPosition(p);
    const Long r = p + 2;
    const engine::FacilityRowRepair repair = engine::RepairFacilityRow(j, k);
    if (repair.pumpStopRaised) {
      vb::MsgBox(engine::kPumpStopRaisedMessage, vb::vbOKOnly);
      print::ShowFieldValue(f.Text20, PondOutletHeight(s, c, j, k), "###0.000");
    }
    if (repair.drawn) NOSEIRI(f, j, k);
    // A type outside the table shows nothing, not what another row left there.
    const auto texts = engine::FacilityRowTexts(j, k, lists);
    for (Long col = 1; col < engine::kFacilityGridCols; ++col) f.fa.SetTextMatrix(r, col, texts[col]);
    const Integer type = PondOutletType(s, c, j, k);
    if (repair.drawn && engine::FacilityTypeHasFaces(type) && !f.InfilFaceNames[0].empty())
      f.fa.SetColComboList(engine::kFacilityFacesCol, engine::FacilityFaceComboList(type, lists));
  }
  if (mode != 1) return;
  for (Integer p = n + 2; p <= 11; ++p)
    for (Long col = 1; col < f.fa.Cols(); ++col) f.fa.SetTextMatrix(p + 2, col, "");
}

void RowsThenSheet(HoryusisetuSintoForm& f, Integer mode) {
  Hyoji(f, mode);
  // Drawing the rows leaves the last row's type position: the sheet's is the selected facility's.
  NOSEIRI(f, f.SelectedFacility, OutletScreenCase);
  Printerprint(f);
}

void facolor(HoryusisetuSintoForm& f) {
  vb::FlexGrid& g = f.fa;
  const Long lastCol = engine::kFacilityGridLastCol;
  g.Cell(vb::flexcpBackColor, engine::kFacilityGridFixedRows, 0, engine::kFacilityGridLastRow, lastCol) = g.BackColor();
  const Long row = f.SelectedGridRow + 2;
  if (row >= engine::kFacilityGridFixedRows && row <= engine::kFacilityGridLastRow)
    g.Cell(vb::flexcpBackColor, row, 0, row, lastCol) = kSelectedRowColour;
  g.Cell(vb::flexcpBackColor, 0, 1, engine::kFacilityGridFixedRows - 1, g.Cols() - 1) = f.Command21.BackColor();
  if (f.SelectedFacility < 1 || f.SelectedFacility > engine::kSpillwaySlot || OutletScreenCase < 1 ||
      OutletScreenCase > 5)
    return;
  const Integer type = PondOutletType(CurrentStage, CurrentColumn, f.SelectedFacility, OutletScreenCase);
  for (Long col = 1; col <= lastCol; ++col)
    if (engine::FacilityTypeShowsColumn(type, col))
      g.Cell(vb::flexcpBackColor, 0, col, engine::kFacilityGridFixedRows - 1, col) = vb::QBColor(10);
}

}  // namespace ui
