#pragma once
// The grid and sheet procedures of the infiltration-facility screen: the type-list mapping, the
// grid's headings, cells and colours, the sheet's fields and sketch, row insertion and deletion,
// and the grid's edit menu. They work on the current pond, the section OutletScreenCase and the
// screen's state.
#include "platform/forms/vbforms.h"

namespace ui {

class HoryusisetuSintoForm;

// TypeListCodes of list positions 0-12.
void NOSEIRIMOTO(HoryusisetuSintoForm& f);
// SelectedSheetIndex from the stored type of the slot in the section (codes put right first).
void NOSEIRI(HoryusisetuSintoForm& f, vb::Integer slot, vb::Integer section);
// Heading rows 0-2 of the grid.
void Midashi(HoryusisetuSintoForm& f);
// The grid's cells from the arrays: mode 1 every row, any other mode the row SelectedGridRow.
void Hyoji(HoryusisetuSintoForm& f, vb::Integer mode);
// Hyoji(mode), then the selected facility's sheet, so that the sheet shows what the repaired row keeps.
void RowsThenSheet(HoryusisetuSintoForm& f, vb::Integer mode);
// The entry fields of the sheet for SelectedFacility.
void Hyoji1(HoryusisetuSintoForm& f);
// Cell colours of the grid for the selected facility and its type.
void facolor(HoryusisetuSintoForm& f);
// The sheet of the type at SelectedSheetIndex: its sketch, its frame, then Hyoji1.
void Printerprint(HoryusisetuSintoForm& f);
// Inserts (1, 0) or deletes (0, 1) the facility at GridCurrentRow.
void InsertDelete(HoryusisetuSintoForm& f, vb::Integer insert, vb::Integer remove);
// The entry rule of a number typed or pasted into column col of a facility of type `type`: the
// room of the column, the levels' sign, the type's range. Reads text into value; "" when taken.
vb::String FacilityCellNumberRefusal(vb::Integer type, vb::Long col, const vb::String& text, vb::Double& value);
// The grid's mouse-down: the right button opens the edit menu.
void FacilityGridMouseDown(HoryusisetuSintoForm& f, vb::Integer button, vb::Integer shift, vb::Single x,
                           vb::Single y);

}  // namespace ui
