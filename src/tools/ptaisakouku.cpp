/*
 * Runs the input screen that works out yearly and cumulative sediment from the areas opened in
 * each year for up to four items. Fields and grid cells write straight into the shared model
 * values, and a changed area sets CalcExecuted to 0 and has the design years counted again from
 * the area table. Calculate checks those values and PtaisaKkeisan computes and fills the result
 * grid fb. The constructor places and wires the controls once, while Form_Load supplies defaults
 * and must shape the area grid before writing cells into it. An item count outside 1 to 4 is kept
 * away from the calculation throughout.
 */
#include "tools/ptaisakouku.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/planned_sediment.h"
#include "tools/ptaisashurui.h"
#include "tools/sediment_input_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Long;
using vb::Single;
using calc::ApplySedimentItemCountDefault;
using calc::ApplySedimentItemDefaults;
using calc::CountSedimentZoneYears;
using calc::kSedimentMaxItems;
using calc::kSedimentMaxZoneYears;

namespace {

// Year rows of fa. The grid has no heading row, so row 0 is year 1 and row 21 is year 22.
constexpr Long kAreaRows = 22;
constexpr Long kYearWidth = 370;
constexpr Long kItemWidth = 1435;
// The heads, name boxes and volume boxes start at kGridLeft + kYearWidth = 1180 + 370 = 1550,
// directly above the first item column of fa. Changing one of these widths therefore moves boxes
// and grid columns together.
constexpr Single kGridLeft = 1180;
constexpr const char* kVtMask = "###0.000";

// Refuses without a beep; Calculate words the same refusal itself because it wants the beep.
void RefuseCount() { RefuseSedimentEntry(kSedimentCountSubject, kSedimentCountRule, false); }
// A work-zone area is opened or not: none is negative.
void RefuseArea() { RefuseSedimentEntry("集水域内面積は", print::kNegativeNumberMessage, true); }
// Areas read from a file pass no cell check.
bool NegativeAreaStored() {
  // The count may itself be out of range here, so it is clamped before it indexes the area table.
  // A count of 9 looks at kSedimentMaxItems items, and a count of 0 or less looks at none.
  const int items = std::clamp<int>(SedimentItemCount, 0, kSedimentMaxItems);
  // Every year of the table is searched, not just the design years, so a negative area in a later
  // year is found too.
  for (int i = 1; i <= items; ++i)
    for (int n = 1; n <= kSedimentMaxZoneYears; ++n)
      if (SedimentArea(i, n) < 0) return true;
  return false;
}
// True means the message has been shown and the caller must stop. Both Calculate and Next depend
// on this.
bool RefusedNegativeArea() {
  if (!NegativeAreaStored()) return false;
  RefuseArea();
  return true;
}

}  // namespace

// Places the controls and attaches their handlers; model values are put into them later, by
// Form_Load.
PtaisakoukuForm::PtaisakoukuForm() : SedimentInputForm("Ptaisakouku", "工事工区面積により計算する場合", 15240,
                                                         {.pageNumbers = "Label11", .paper = "Label26"}) {
  PlaceYears("開発年数 NK(年)", 1700);
  Label4.Move(240, 1080, 5600, 300);

  const Single itemLeft = kGridLeft + kYearWidth;
  Label23.Move(240, 1410, itemLeft - 240, 330);
  Label23.SetBorderStyle(1);
  PlaceItemHeads(itemLeft, 1410, kItemWidth, 330);
  Label6.SetCaption("項目名");
  Label6.Move(240, 1740, itemLeft - 240, 330);
  Label6.SetBorderStyle(1);
  Label12.SetCaption("単位堆砂量Vt");
  Label12.Move(240, 2070, itemLeft - 240, 330);
  Label12.SetBorderStyle(1);
  // All four boxes of each row are created here whatever the count is; ShowItemFields later hides
  // the unused ones. Box k stands at 1550 + 1435 * k, so the last begins at 5855.
  for (int k = 0; k < 4; ++k) {
    const Single x = itemLeft + kItemWidth * k;
    Text3.Load(k, *this).Move(x, 1740, kItemWidth, 330);
    Text4.Load(k, *this).Move(x, 2070, kItemWidth, 330);
  }
  Label17.SetCaption("        集水   域内   面積   A(ha)");
  Label17.SetWordWrap(true);
  Label17.Move(240, 2520, 520, 2400);
  Label3.SetCaption("　   年      目");
  Label3.SetWordWrap(true);
  Label3.Move(780, 2520, 380, 2400);
  vb::WrapAtBlanks(Label17);
  vb::WrapAtBlanks(Label3);
  // The width is the year column, four item columns and 300 for the vertical scroll bar: 370 +
  // 5740 + 300 = 6410.
  fa.Move(kGridLeft, 2460, kYearWidth + 4 * kItemWidth + 300, 3700);
  fa.SetScrollBars(vb::flexScrollBarVertical);
  Command2.SetCaption("計算実行");
  Command2.Move(6100, 6260, 1300, 420);

  // Results.
  Label18.SetCaption("計算結果");
  Label18.Move(7800, 660, 1200, 300);
  const Long yearCol = 450, pairCol = 660;
  const Single fbLeft = 7800;
  Label20.SetCaption("年数");
  Label20.SetAlignment(vb::vbCenter);
  Label20.SetBorderStyle(1);
  Label20.Move(fbLeft, 1050, yearCol, 330);
  // Each item head spans the two columns, yearly and cumulative, that the item has in fb. Head k =
  // 1 starts at 7800 + 450 + 1320 = 9570, above column 3.
  for (int k = 0; k < 4; ++k) {
    vb::Label& l = Label21.Load(k, *this);
    l.SetAlignment(vb::vbCenter);
    l.SetBorderStyle(1);
    l.Move(fbLeft + yearCol + 2 * pairCol * k, 1050, 2 * pairCol, 330);
  }
  Label22.SetCaption("計");
  Label22.SetAlignment(vb::vbCenter);
  Label22.SetBorderStyle(1);
  Label22.Move(fbLeft + yearCol + 8 * pairCol, 1050, 2 * pairCol, 330);
  fb.Move(fbLeft, 1380, yearCol + 10 * pairCol + 90, 5300);
  fb.SetRows(22);
  fb.SetCols(11);
  fb.SetFixedRows(1);
  fb.SetFixedCols(1);
  // 22 rows of 230 take 5060 of the 5300 height given to fb.
  fb.SetRowHeight(-1, 230);  // all 21 years in view without scrolling
  fb.SetColWidth(0, yearCol);
  for (Long c = 1; c <= 10; ++c) {
    fb.SetColWidth(c, pairCol);
    fb.SetColAlignment(c, 7);
  }

  PlaceSedimentPrintPanel(*this, Label32,
                          {{240, 6860}, {1900, 6800}, {4100, 6700}, {240, 7680}, {1900, 7620}, {4100, 7500},
                           {5200, 7500}, {10000, 6860}, {11600, 6800}, {6500, 7500}},
                          8640);

  // The panel is attached before WireOptions because the print options wrap the Click handlers
  // they find at that moment. A Click handler assigned afterwards would replace the wrapper and
  // lose the icon and caption change.
  panel_ = print::AttachPrintSettingsPanel(*this);
  WireOptions();
  WireFields();
  WireGrid();
  // The last handler empties the stored results together with the grid, but starts at row 1 and
  // column 1 so that the headings and year numbers stay.
  WireSedimentButtons(*this, [this] { return Calculate(); }, [this] { PtaisaKkeisan(); }, [this] { Next(); }, [this] {
    calc::ClearSedimentResults();
    for (Long r = 1; r < fb.Rows(); ++r)
      for (Long c = 1; c < fb.Cols(); ++c) fb.SetTextMatrix(r, c, "");
  });
}

// ---- fields ----

void PtaisakoukuForm::WireFields() {
  // An accepted count first reshapes the columns, then fills in defaults for the items, and only
  // then shows the boxes, which read those defaults.
  WireSedimentItemCountField(Text1, Text2, [this] {
    ShapeAreaGrid();
    ApplySedimentItemDefaults();
    ShowItemFields();
  });

  WireSedimentYearsField(Text2, SedimentDevelopmentYears, "開発年数は", Text3[0]);

  WireSedimentItemFields(Text3, Text4, [this] { fa.SetFocus(); });
}

// Items are numbered from 1 in the model and from 0 in the control arrays. With a count of 2,
// boxes 0 and 1 are shown and filled, while 2 and 3 are hidden and keep their text.
void PtaisakoukuForm::ShowItemFields() {
  for (int k = 1; k <= 4; ++k) {
    const bool used = k <= SedimentItemCount;
    Text3[k - 1].SetVisible(used);
    Text4[k - 1].SetVisible(used);
    if (!used) continue;
    Text3[k - 1].SetText(SedimentLandUseNames(k));
    ShowSedimentValue(Text4[k - 1], SedimentUnitVolume(k), kVtMask);
  }
}

// ---- the area grid ----

void PtaisakoukuForm::ShapeAreaGrid() {
  // A count the screen refuses still leaves the grid an item column to stand on.
  const Long items = std::clamp<Long>(SedimentItemCount, 1, 4);
  // Column 0 holds the year number, so three items need four columns, and column c is item c.
  fa.SetRows(kAreaRows);
  fa.SetCols(items + 1);
  fa.SetFixedRows(0);
  fa.SetFixedCols(1);
  fa.SetColWidth(0, kYearWidth);
  for (Long c = 1; c <= items; ++c) {
    fa.SetColWidth(c, kItemWidth);
    fa.SetColAlignment(c, 7);
  }
  for (Long r = 0; r < kAreaRows; ++r) fa.SetTextMatrix(r, 0, std::to_string(r + 1));
}

// Grid row and year differ by one: row 4, column 2 shows the area of item 2 in year 5. It reads
// the stored value, so it also serves to put back a cell whose entry was refused.
void PtaisakoukuForm::ShowAreaCell(long row, long col) {
  fa.SetTextMatrix(row, col, FormatNumberPadded(SedimentArea(col, row + 1), areaMask_));
}

// The design years are derived from the areas and not typed in, so this has to follow each stored
// change of an area.
void PtaisakoukuForm::RecountYears() { SedimentDesignYears = CountSedimentZoneYears(SedimentItemCount); }

void PtaisakoukuForm::WireGrid() {
  print::GridCellEditing editing;
  // Returns true only when the cell was stored. On a refusal the stored area is shown again and
  // the model is left untouched.
  editing.committed = [this](Long row, Long col, bool) {
    if (!SedimentItemCountValid()) {
      // The grid's columns follow a count the area table cannot take: nothing is stored.
      RefuseCount();
      fa.SetTag("");
      ShowAreaCell(row, col);
      return false;
    }
    print::NumberRoom room;
    room.mask = areaMask_;
    room.negative = false;
    room.quantity = "集水域内面積は";
    double v = 0;
    if (!print::TakeNumber(fa.TextMatrix(row, col), room, v)) {
      fa.SetTag("");
      ShowAreaCell(row, col);
      return false;
    }
    // Compared before the assignment, so confirming an unchanged cell leaves CalcExecuted as it
    // is.
    if (SedimentArea(col, row + 1) != v) CalcExecuted = 0;
    SedimentArea(col, row + 1) = v;
    ShowAreaCell(row, col);
    RecountYears();
    return true;
  };
  // Moves across the items, then down to the first item of the next year. With two items the path
  // is row 0 column 1, row 0 column 2, row 1 column 1; at the last item of row 20 it stays put.
  editing.nextCell = [this] {
    if (fa.Col() < SedimentItemCount) {
      fa.SetCol(fa.Col() + 1);
    } else if (fa.Col() == SedimentItemCount && fa.Row() < 20) {
      fa.SetRow(fa.Row() + 1);
      fa.SetCol(1);
    }
  };
  print::WireGridCellEditor(fa, Text, editing);
}

// ---- calculation ----

void PtaisakoukuForm::PtaisaKkeisan() {
  // The calc:: qualifier is essential: without it the method would call itself.
  calc::PtaisaKkeisan();
  // Both limits are clamped because they index the result tables and the rows of fb.
  const int items = std::clamp<int>(SedimentItemCount, 0, 4);
  const int years = std::clamp<int>(SedimentDesignYears, 0, kSedimentMaxZoneYears);
  for (int i = 1; i <= 4; ++i) Label21[i - 1].SetCaption(i <= items ? SedimentLandUseNames(i) : vb::String());
  // Odd columns are yearly, even ones cumulative. With three items columns 1 to 6 get headings and
  // 7 and 8 are blanked; the total's columns 9 and 10 are headed once in Form_Load.
  for (Long c = 1; c <= 8; ++c) fb.SetTextMatrix(0, c, c > 2 * items ? "" : c % 2 == 1 ? "年間" : "累計");
  for (Long r = 1; r <= 20; ++r)
    for (Long c = 1; c <= 10; ++c) fb.SetTextMatrix(r, c, "");
  for (int n = 1; n <= years; ++n) {
    for (int i = 1; i <= 4; ++i) {
      const bool used = i <= items;
      // Item i fills columns 2i - 1 and 2i, so item 3 goes to columns 5 and 6.
      fb.SetTextMatrix(n, 2 * i - 1, used ? FormatNumberPadded(SedimentItemAnnualVolume(i, n), "#####0 ") : vb::String());
      fb.SetTextMatrix(n, 2 * i, used ? FormatNumberPadded(SedimentItemCumVolume(i, n), "######0") : vb::String());
    }
    fb.SetTextMatrix(n, 9, FormatNumberPadded(SedimentPlannedVolume(n), "#####0 "));
    fb.SetTextMatrix(n, 10, FormatNumberPadded(SedimentCumVolume(n), "#######0"));
  }
}

// Stops at the first failed check, so the user sees one message at a time. The count is checked
// before the loop over unit volumes, which uses it as its bound.
bool PtaisakoukuForm::Calculate() {
  if (SedimentDesignYears < 1) {
    RefuseSedimentEntry("集水域内面積の値は", "最低１個は入力のこと", true);
    return false;
  }
  if (!SedimentItemCountValid()) {
    RefuseSedimentEntry(kSedimentCountSubject, kSedimentCountRule, true);
    return false;
  }
  if (SedimentDevelopmentYears < 1 || SedimentDevelopmentYears > 50) {
    RefuseSedimentEntry("開発年数は", kSedimentYearsRule, true);
    return false;
  }
  for (int i = 1; i <= SedimentItemCount; ++i) {
    // Written as a negated range so that a value that is not a number is refused as well. Both
    // ends are excluded: 0 and 10000 fail.
    if (!(SedimentUnitVolume(i) > 0 && SedimentUnitVolume(i) < 10000)) {
      RefuseSedimentEntry(kSedimentVtSubject, kSedimentRangeRule, true);
      return false;
    }
  }
  return !RefusedNegativeArea();
}

// ---- print options ----

void PtaisakoukuForm::WireOptions() { WireSedimentPrintOptions(Option1, Option2, Combo1, Command21); }

// ---- loading and navigation ----

void PtaisakoukuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  Text7.SetMaxLength(5);
  Text8.SetMaxLength(5);
  ShowUnitsCaption();
  // Needed before any area cell is shown, since ShowAreaCell and the cell entry both format with
  // it.
  areaMask_ = vb::Space(7) + AreaFormatWide;
  Frame13.SetVisible(false);
  ShowSedimentChainTitle(*this, Command1, Command4);
  ApplySedimentItemCountDefault();
  ApplySedimentItemDefaults();
  if (SedimentDesignYears == 0) SedimentDesignYears = 5;
  // A year count left by the yearly-removal method (or a file) beyond the table: counted again.
  if (SedimentDesignYears > kSedimentMaxZoneYears) RecountYears();
  if (SedimentDevelopmentYears == 0) SedimentDevelopmentYears = 1;
  CalcExecuted = 0;
  // Set before ShowItemFields because values are right-aligned by the box's maximum length.
  for (int k = 0; k < 4; ++k) Text4[k].SetMaxLength(15);
  ShowHeadFields(SedimentDevelopmentYears);
  ShowItemFields();
  ShapeAreaGrid();
  const int items = std::clamp<int>(SedimentItemCount, 0, 4);
  for (int j = 1; j <= SedimentDesignYears; ++j)
    for (int i = 1; i <= items; ++i) ShowAreaCell(j - 1, i);
  for (Long r = 1; r <= 21; ++r) fb.SetTextMatrix(r, 0, std::to_string(r));
  fb.SetTextMatrix(0, 9, "年間");
  fb.SetTextMatrix(0, 10, "累計");
  // Only an unset choice becomes 1, so a 2 set by the method screen for a pond survives.
  if (PrintRequested == 0) PrintRequested = 1;
  if (PrintRequested == 1) Option1.SetValue(true);
  if (PrintRequested == 2) Option2.SetValue(true);
  refuseCountOnShow_ = !SedimentItemCountValid();
  // Results are shown at once on opening, but only when the count and the stored areas are fit to
  // calculate with.
  if (!refuseCountOnShow_ && !NegativeAreaStored()) PtaisaKkeisan();
  print::LoadPrintSettingsPanel(panel_);
  if (fa.Cols() > 1) {
    fa.SetRow(0);
    fa.SetCol(1);
  }
  // The position in this list is the tab index, for example 10 for fa and 11 for Command2. The
  // loop bound of 28 must change with the list.
  vb::Control* order[] = {&Text1,    &Text2,    &Text3[0], &Text3[1], &Text3[2],  &Text3[3],  &Text4[0],
                          &Text4[1], &Text4[2], &Text4[3], &fa,       &Command2,  &Option1,   &Option2,
                          &Combo1,   &Combo2,   &Option5,  &Option6,  &Text7,     &Text8,     &Option9,
                          &Option10, &Option11, &Option12, &Command21, &Command20, &Command4, &Command1};
  for (int i = 0; i < 28; ++i) order[i]->SetTabIndex(static_cast<Integer>(i));
}

void PtaisakoukuForm::Next() {
  if (!SedimentItemCountValid()) {
    // The four-column controls and the calculation cannot take the count: it is corrected first.
    RefuseCount();
    Text1.SetFocus();
    return;
  }
  // Counted afresh after the count check, so the years passed on match the areas as they now
  // stand.
  RecountYears();
  if (RefusedNegativeArea()) return;
  LeaveSedimentInput(*this, [this] { PtaisaKkeisan(); }, PrintRequested == 1);
}

}  // namespace tools
