#pragma once
// The catchment table of the current pond (CurrentStage, CurrentColumn): its totals, the rows in
// use, the tidying before the chain goes on, row insertion and deletion, and the clearing of the
// storage data of a pond without storage facility.
#include "model/pond_arrays.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Int(x * 1000 + 0.5) / 1000.
vb::Double Round3(vb::Double x);

// Totals of the plain catchment screen: areas, mean runoff coefficients, infiltration of the
// facilities (unit layout) or the entered infiltration (volume layout), void storage. Sets
// AreaTotalsValid.
void CatchmentTotals();
// Totals of the guideline catchment screen: rows in use (the last complete row), areas and mean
// runoff coefficients; clears what a direct-runoff row and this screen do not use. Sets
// AreaTotalsValid.
void GuidelineCatchmentTotals();

// A row's class as its grid cell shows it: a class of 0 is none entered, shown empty.
vb::String CatchmentClassText(vb::Integer cls);

// The number of leading rows whose area, runoff coefficient and class are all above 0.
vb::Integer LeadingCompleteRows();
// The last row whose area, runoff coefficient and class are all above 0 (0 when none).
vb::Integer LastCompleteRow();

// Before the chain goes on: the rows in use become the leading complete rows, every other row is
// emptied, and the totals are computed again from what is left. Plain screen: the infiltration
// totals are cleared when no treated area remains.
void TidyCatchmentRows();
// The same for the guideline screen, with the values the entry mode and the model do not use.
void TidyGuidelineCatchmentRows();

// The row fields that insertion and deletion move: the plain screen's by its infiltration layout
// (PondInfilTableChoice), the guideline screen's by its entry mode.
enum class CatchmentRowSet { Plain, Guideline };
// Whether row r holds any of the fields that insertion and deletion move.
bool CatchmentRowHolds(CatchmentRowSet set, long r);
// The last row that holds any of them (0 when none does).
vb::Integer LastHeldCatchmentRow(CatchmentRowSet set);
// Inserts an empty row above row k (1 to 10), the rows below moving down, counted or not; the
// count grows when k is at most one past it. False when the table is full (10 rows counted, or
// the last row holds values).
bool InsertCatchmentRow(CatchmentRowSet set, vb::Integer k);
// Deletes row k (1 to 10), the rows below moving up and the last row emptied; the count drops when
// k is one of its rows.
void DeleteCatchmentRow(CatchmentRowSet set, vb::Integer k);

// Layout switch of the plain screen: the row's infiltration is kept in the unit of the layout in
// force (m3/hr in the unit layout, m3/s in the volume layout).
void ConvertRowInfiltrationForLayout(vb::Integer fromKind, vb::Integer toKind);

// How the level-area-volume table of pond (s, c) is entered, its pitch, bottom and sediment, back to
// nothing.
void ClearLevelTableSettings(long s, long c);
// What a clearing of a pond's facilities empties beyond the counts and, for every facility and
// case, the name, type, sizes, coefficients and conduit values.
struct FacilityClearing {
  bool sillHeights;        // the sill heights beside the calculation sill heights
  bool infiltrationCoefs;  // the groundwater and clogging coefficients
};
void ClearPondFacilities(long s, long c, FacilityClearing clearing);
// A pond without storage facility has no outlets and no level-area-volume table.
void ClearPondOutletsAndLevelTable();

// Facility type of the plain screen (kinds 11-13: unchanged) and of the guideline screen.
vb::Integer PlainFacilityTypeOfKind(vb::Integer kind, vb::Integer current);
vb::Integer GuidelineFacilityTypeOfKind(vb::Integer kind, vb::Integer current);

}  // namespace model
