// STAND-IN for the grid and sheet procedures of the facility-sheet work: the least that lets the
// screen run. The cells are filled from the arrays without bounds, nothing is drawn or coloured,
// and the sheet shows the frame of the type without its sketch.
#include <string>

#include "engine/facility_grid_columns.h"
#include "engine/outlet_facilities.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "ui/facilities/facility_grid_procs.h"
#include "ui/facilities/horyusisetu_sinto.h"

namespace ui {

using namespace model;
using vb::Integer;
using vb::Long;

namespace {

// Index is the list position, value the type code: position 3 holds code 4, position 7 holds code
// 3. Each code from 0 to 12 occurs once, so a search by code matches at most one position.
constexpr Integer kCodeOfPosition[13] = {0, 1, 2, 4, 6, 8, 7, 3, 9, 5, 10, 11, 12};

// Filling a row also writes to the arrays: name and type are references, so the defaults set here
// stay stored. Position 1 lands in grid row 3, below heading rows 0-2.
void FillRow(HoryusisetuSintoForm& f, Integer position) {
  const long s = CurrentStage, c = CurrentColumn;
  const Integer j = engine::FacilitySlotOfPosition(position), k = OutletScreenCase;
  const Long row = position + 2;
  vb::String& name = PondFacilityName(s, c, j, k);
  if (name.empty()) name = j == engine::kSpillwaySlot ? "洪水吐" : "施設-" + std::to_string(position);
  Integer& type = PondOutletType(s, c, j, k);
  if (j == engine::kSpillwaySlot && (type == 0 || type == 1)) type = 8;
  for (int col = 1; col < engine::kFacilityGridCols; ++col) {
    vb::String text;
    if (col == 2) {
      text = name;
    } else if (col == engine::kFacilityTypeCol) {
      // A code found at no position leaves the cell blank. The codes must already have been filled
      // by NOSEIRIMOTO.
      for (int p = 0; p <= 12; ++p)
        if (f.TypeListCodes[p] == type) text = f.TypeListNames[p];
    } else if (col == engine::kFacilityFacesCol) {
      const Long faces = PondOutletInfilFaces(s, c, j, k);
      // Stored faces count from 1 and the names from 0; a value outside 1-5 shows as blank.
      if (faces >= 1 && faces <= 5) text = f.InfilFaceNames[faces - 1];
    } else {
      text = engine::FacilityColumnText(j, k, col);
    }
    f.fa.SetTextMatrix(row, col, text);
  }
}

}  // namespace

void NOSEIRIMOTO(HoryusisetuSintoForm& f) {
  for (int p = 0; p <= 12; ++p) f.TypeListCodes[p] = kCodeOfPosition[p];
}

// The corrected type is stored back before the search. The spillway test comes first, so its 0
// turns into 8 rather than 1. With the standard mapping, type 8 then selects position 5; a type
// without a match leaves SelectedSheetIndex unchanged.
void NOSEIRI(HoryusisetuSintoForm& f, Integer slot, Integer section) {
  Integer& type = PondOutletType(CurrentStage, CurrentColumn, slot, section);
  if (slot == engine::kSpillwaySlot && (type == 0 || type == 1)) type = 8;
  if (type == 0 && FujiOutletCriterion != 1) type = 1;
  for (int p = 0; p <= 12; ++p)
    if (f.TypeListCodes[p] == type) f.SelectedSheetIndex = static_cast<vb::Single>(p);
}

void Midashi(HoryusisetuSintoForm& f) {
  for (Long r = 0; r <= 2; ++r) {
    f.fa.SetTextMatrix(r, 0, "No");
    for (int col = 1; col < engine::kFacilityGridCols; ++col)
      f.fa.SetTextMatrix(r, col, engine::FacilityGridColumn(col).heading);
  }
}

// The last position is one past the facility count: 3 facilities give positions 1-4, in grid rows
// 3-6. Outside mode 1, a selected row beyond that range draws nothing.
void Hyoji(HoryusisetuSintoForm& f, Integer mode) {
  const Integer last = PondOutletCount(CurrentStage, CurrentColumn) + 1;
  if (mode != 1) {
    if (f.SelectedGridRow >= 1 && f.SelectedGridRow <= last) FillRow(f, f.SelectedGridRow);
    return;
  }
  for (Integer k = 1; k <= 5; ++k)
    if (k != OutletScreenCase) f.CaseLabel(k)->SetBackColor(vb::RGB(255, 255, 255));
  for (Integer p = 1; p <= last && p <= 11; ++p) FillRow(f, p);
}

void Hyoji1(HoryusisetuSintoForm&) {}

void facolor(HoryusisetuSintoForm&) {}

void Printerprint(HoryusisetuSintoForm& f) {
  const int position = static_cast<int>(f.SelectedSheetIndex);
  // An index outside the list gives -1, which equals no type code, so every type frame is hidden.
  const Integer code = position >= 0 && position <= 12 ? f.TypeListCodes[position] : -1;
  for (Integer t = 0; t <= 12; ++t) f.TypeFrame(t)->SetVisible(t == code);
  const bool infiltrates = code == 5 || code == 9 || code == 10 || code == 11 || code == 12;
  f.Frame19.SetVisible(infiltrates);
  f.Frame20.SetVisible(infiltrates);
  // Code 9 shows the other two infiltration frames but not this one.
  f.Frame21.SetVisible(infiltrates && code != 9);
  Hyoji1(f);
}

void InsertDelete(HoryusisetuSintoForm&, Integer, Integer) {}

void FacilityGridMouseDown(HoryusisetuSintoForm&, Integer, Integer, vb::Single, vb::Single) {}

}  // namespace ui
