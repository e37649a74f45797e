/*
 * Runs the input screen for the conduit length, inflow loss and roughness of a pond's outlets, one
 * grid row per facility and one set of values per assumed section. The constructor wires the
 * handlers, Form_Load sizes and fills the grid, and choosing a section goes through Hyoji to
 * ShowRows. Typed, cut and pasted values go to the pond arrays through SetQuantity straight away,
 * and the cells are then written again from those arrays. OutletScreenCase is the shared state
 * that says which section is shown, so it has to be set before rows are drawn or values stored.
 */
#include "river/kadohoryusisetu.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/common_icon.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/river_conditions.h"
#include "river/kadojoken_parts.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace river {

using calc::FirstCaseLackingConduitValues;
using calc::TakesConduitValues;

namespace {

constexpr Long kRows = 11;
constexpr const char* kValueMask = "###0.000";

// One slot less than the arrays have, because the last is kept for the spillway.
long Outlets() { return std::clamp<long>(PondOutletCount(S(), C()), 0, kFacilitySlots - 1); }
// At least one section, so that the screen has something to show even if the stored count is 0.
long Cases() { return std::clamp<long>(PondCaseCount(S(), C()), 1, kSectionCases); }
long Shown() { return std::clamp<long>(OutletScreenCase, 1, kSectionCases); }
// Grid row r stands for facility r + 1; rows below the last facility for the spillway.
long FacilityOfRow(Long row) { return row + 1 > Outlets() ? kFacilitySlots : row + 1; }
// Types whose three conduit cells are filled in on the screen; whether a cell may be edited is
// asked of TakesValues instead.
bool ShowsValues(Integer type) { return type == 1 || type == 2 || type == 7 || type == 8; }

// Returns `scratch`, not the array element: assigning to the result leaves the pond unchanged, and
// storing needs SetQuantity. `scratch` has to outlive the reference.
double& Quantity(long j, long k, Long col, double& scratch) {
  scratch = col == 4 ? PondOutletPipeLength(S(), C(), j, k)
                     : col == 5 ? double(PondOutletInflowLoss(S(), C(), j, k)) : double(PondOutletRoughness(S(), C(), j, k));
  return scratch;
}
// L (a Double), λ and n (Singles): numbers of 0 or more their cells show.
print::NumberRoom QuantityRoom(Long col) {
  print::NumberRoom room;
  room.mask = kValueMask;
  room.holds = col == 4 ? print::NumberRoom::Holds::Double : print::NumberRoom::Holds::Single;
  room.negative = false;
  return room;
}
// An empty text means the number is accepted and `v` may be stored; callers test that before
// SetQuantity.
vb::String QuantityRefusal(Long col, const vb::String& text, double& v) {
  return print::NumberRefusal(text, QuantityRoom(col), v);
}
vb::String QuantityText(long j, long k, Long col) {
  double scratch = 0;
  return print::RoomNumberText(Quantity(j, k, col, scratch), QuantityRoom(col));
}
// A facility row takes the conduit's values where its type has a conduit; the rows below the last
// facility show nothing and take nothing.
bool TakesValues(Long row) {
  // The range is tested first, so the type is read for existing facilities alone. The answer holds
  // for the section shown and can differ in another one.
  return row >= 0 && row + 1 <= Outlets() && TakesConduitValues(PondOutletType(S(), C(), row + 1, Shown()));
}
// A length that is not finite is stored as 0. A column other than 4 to 6 changes nothing.
void SetQuantity(long j, long k, Long col, double v) {
  const Single single = ToSingle(v);
  if (col == 4)
    PondOutletPipeLength(S(), C(), j, k) = std::isfinite(v) ? v : 0;
  else if (col == 5)
    PondOutletInflowLoss(S(), C(), j, k) = single;
  else if (col == 6)
    PondOutletRoughness(S(), C(), j, k) = single;
}

}  // namespace

// `firstList` gives types 3 and 5 their short names: type 3 is "浸透" with it and "浸透(-定量差引ﾓﾃﾞﾙ)"
// without. Form_Load uses the short list, each later Hyoji the long one. An unknown code gives an
// empty text.
vb::String RiverFacilityTypeName(Integer type, bool firstList) {
  // Codes 0 and 8 have no name of their own in either list; they take the orifice and weir
  // names of the facility screens.
  switch (type) {
    case 0: return "ｵﾘﾌｨｽ(富士市)";
    case 1: return "矩形断面";
    case 2: return "円形断面";
    case 3: return firstList ? "浸透" : "浸透(-定量差引ﾓﾃﾞﾙ)";
    case 4: return "ﾎﾞﾝﾌﾟ";
    case 5: return firstList ? "浸透ﾄﾚﾝﾁ" : "浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)";
    case 6: return "穴無底";
    case 7: return "台形";
    case 8: return "矩形堰";
    case 9: return "浸透池";
    case 10: return "円筒ます";
    case 11: return "矩形ます";
    case 12: return "大型浸透";
    default: return "";
  }
}

KadohoryusisetuForm::KadohoryusisetuForm() : vb::Form("Kadohoryusisetu"),
      ui::FootButtonsWithEditMenu(static_cast<vb::Form&>(*this)) {
  LayOutWindow(*this, Label1, "河川水位の影響を受ける放流施設(ｵﾘﾌｨｽ)の諸元入力", 8400);
  Label6.SetCaption("仮定断面");
  Label6.Move(240, 720, 1000, 300);
  vb::Label* cases[5] = {&Label7, &Label8, &Label9, &Label10, &Label11};
  const char* const digits[5] = {"１", "２", "３", "４", "５"};
  for (int i = 0; i < 5; ++i) {
    cases[i]->SetCaption(digits[i]);
    cases[i]->SetAlignment(vb::vbCenter);
    cases[i]->SetBorderStyle(1);
    cases[i]->Move(1260 + 420 * i, 700, 380, 320);
    // `i` is copied, since the loop is long over when the label is clicked.
    cases[i]->Click = [this, i] { ChooseCase(static_cast<Integer>(i + 1)); };
  }
  const Long widths[7] = {465, 945, 2145, 1200, 1060, 1060, 1070};
  const char* const heads[7] = {"No", " 　　　　　放流施設　　　　　   　　(最下段から)", "敷高(m)", " 呑口断面形",
                                "ｵﾘﾌｨｽ長さL(m)", "流入損失係数(λ)", "ｵﾘﾌｨｽ粗度係数(n)"};
  // Heading i stands over column headColumn[i]: the facility heading over the names.
  const int headColumn[7] = {0, 2, 1, 3, 4, 5, 6};
  Long left[7] = {};
  // Running sum of the widths before each column: 0, 465, 1410, 3555 and so on. The facility
  // heading, over column 2, therefore starts at 240 + 1410.
  for (int c = 1; c < 7; ++c) left[c] = left[c - 1] + widths[c - 1];
  for (int i = 0; i < 7; ++i) {
    Label2.Load(i, *this);
    Label2[i].SetCaption(heads[i]);
    Label2[i].SetWordWrap(true);
    Label2[i].SetFontSize(8);
    Label2[i].SetAlignment(vb::vbCenter);
    const int c = headColumn[i];
    Label2[i].Move(240 + left[c], 1100, widths[c], 520);
  }
  fa.Move(240, 1640, 8300, 2900);
  Text.SetVisible(false);
  Picture1.Move(240, 4800, 8300, 3060);
  Command10.SetCaption("数値消去");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command10.Move(8760, 1640, 1200, 420);
  SetUpNavigation(*this, Command1, Command4, Command20, Command21);
  ui::LoadGridEditMenu(mnuEdit, mniED, menuChoice_);

  print::GridCellEditing editing;
  // Both conditions are needed: columns 0 to 3 are fixed text, and a facility without a conduit
  // takes no values.
  editing.editable = [](Long row, Long col) { return col >= 4 && col <= 6 && TakesValues(row); };
  editing.committed = [this](Long row, Long col, bool) { return Commit(row, col); };
  // Goes through L, λ and n, then to L in the next row.
  editing.nextCell = [this] {
    const Long row = fa.Row(), col = fa.Col();
    if (col == 4 || col == 5) {
      fa.SetCol(col + 1);
    } else if (col == 6 && row <= 5) {
      fa.SetRow(row + 1);
      fa.SetCol(4);
    }
  };
  print::WireGridCellEditor(fa, Text, editing);
  // Takes the handler the cell editor has just installed, so this has to follow
  // WireGridCellEditor. The wrapper notes the row first and then passes the key on; replacing the
  // handler outright would stop typing from opening the editor.
  auto open = fa.KeyPress;
  auto noteRow = [this] {
    const Long r = fa.Row();
    GridCurrentRow = static_cast<Integer>(r + 1 <= Outlets() ? r + 1 : r);
  };
  fa.KeyPress = [open, noteRow](Integer& KeyAscii) {
    noteRow();
    open(KeyAscii);
  };
  fa.MouseUp = [noteRow](Integer, Integer, Single, Single) { noteRow(); };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vb::vbRightButton) return;
    ui::RunGridClipboardMenu(
        *this, fa, menuChoice_,
        [this](Long c1, Long c2, Long r1, Long r2) { CutRiverFacilityGridCells(c1, c2, r1, r2, 1); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyRiverFacilityGridCells(c1, c2, r1, r2, 1); },
        [this](Long c1, Long r1) { PasteRiverFacilityGridCells(c1, r1, 1); });
  };
  Command10.Click = [this] {
    // Clears all slots in all sections, not just the section on the screen, the spillway's slot
    // included.
    for (long j = 1; j <= kFacilitySlots; ++j)
      for (long k = 1; k <= kSectionCases; ++k)
        for (Long col = 4; col <= 6; ++col) SetQuantity(j, k, col, 0);
    Hyoji(1);
  };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Previous(); };
}

void KadohoryusisetuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  Command1.SetVisible(true);
  SetCaption(WindowCaption);
  vb::Label* cases[5] = {&Label7, &Label8, &Label9, &Label10, &Label11};
  for (int i = 0; i < 5; ++i) cases[i]->SetVisible(i < Cases());
  fa.Clear();
  fa.SetRows(kRows);
  fa.SetCols(7);
  fa.SetFixedRows(0);
  // The first four columns are headings; Cut relies on this count to keep out of them.
  fa.SetFixedCols(4);
  // The same widths as in the constructor, where the headings are placed by them; change both
  // together.
  const Long widths[7] = {465, 945, 2145, 1200, 1060, 1060, 1070};
  for (Long c = 0; c < 7; ++c) fa.SetColWidth(c, widths[c]);
  for (Long r = 0; r < kRows; ++r) fa.SetTextMatrix(r, 0, vb::Trim(vb::Str(vb::Long(r + 1))));
  // Set before ShowRows, which reads the section through Shown. The green label has to be that of
  // the same section.
  OutletScreenCase = 1;
  Label7.SetBackColor(vb::RGB(0, 255, 0));
  ShowRows(true);
  fa.Select(0, 4);
  DrawIllustration();
}

// The height changes here, so the window is centred again after Form_Load has done it once.
void KadohoryusisetuForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
  fa.SetFocus();
}

void KadohoryusisetuForm::ShowRows(bool firstList) {
  const long k = Shown();
  for (Long r = 0; r < kRows; ++r) {
    const long j = r + 1;
    // Rows past the last facility are blanked explicitly, as the grid may still hold earlier text.
    if (j > Outlets()) {
      for (Long c = 1; c <= 6; ++c) fa.SetTextMatrix(r, c, "");
      continue;
    }
    const Integer type = PondOutletType(S(), C(), j, k);
    // The sill height has no section index and is the same for every section; name and type are
    // looked up per section.
    fa.SetTextMatrix(r, 1, FormatNumberPadded(PondSillHeight(S(), C(), j), kValueMask));
    fa.SetTextMatrix(r, 2, PondFacilityName(S(), C(), j, k));
    fa.SetTextMatrix(r, 3, RiverFacilityTypeName(type, firstList));
    for (Long c = 4; c <= 6; ++c) fa.SetTextMatrix(r, c, ShowsValues(type) ? QuantityText(j, k, c) : vb::String());
  }
}

// Whitens the other section labels but does not colour the chosen one, which ChooseCase does
// beforehand. With moveCursor 1 the cursor goes to the first length cell; otherwise it stays.
void KadohoryusisetuForm::Hyoji(Integer moveCursor) {
  vb::Label* cases[5] = {&Label7, &Label8, &Label9, &Label10, &Label11};
  for (long i = 1; i <= Cases(); ++i)
    if (i != OutletScreenCase) cases[i - 1]->SetBackColor(vb::RGB(255, 255, 255));
  ShowRows(false);
  if (moveCursor == 1) fa.Select(0, 4);
  fa.SetFocus();
}

void KadohoryusisetuForm::ChooseCase(Integer k) {
  // A section beyond the pond's count is ignored, and the screen stays as it is.
  if (k > Cases()) return;
  OutletScreenCase = k;
  vb::Label* cases[5] = {&Label7, &Label8, &Label9, &Label10, &Label11};
  cases[k - 1]->SetBackColor(vb::RGB(0, 255, 0));
  Hyoji(1);
}

// Returns true where there is nothing to store, so leaving such a cell is not held up, and false
// when the number is refused.
bool KadohoryusisetuForm::Commit(Long row, Long col) {
  if (row < 0 || row >= kRows || col < 4 || col > 6 || !TakesValues(row)) return true;
  const long j = FacilityOfRow(row), k = Shown();
  GridCurrentRow = static_cast<Integer>(j);
  double v = 0;
  const vb::String refusal = QuantityRefusal(col, fa.TextMatrix(row, col), v);
  if (refusal.empty()) SetQuantity(j, k, col, v);
  // Written back from the pond in either case: an accepted number takes its display form, and a
  // refused one gives way to the value stored before.
  fa.SetTextMatrix(row, col, QuantityText(j, k, col));
  if (refusal.empty()) return true;
  ui::RefuseInput(refusal);
  return false;
}

// Goes on only when no section lacks conduit values; otherwise it shows the message and the screen
// stays open.
void KadohoryusisetuForm::Next() {
  if (FirstCaseLackingConduitValues() != 0) {
    ui::RefuseInput("データが、未入力");
    fa.Select(1, 4);
    if (fa.Visible()) fa.SetFocus();
    return;
  }
  LeavingByButton = 0;
  ui::ShowScreen("fileout");
  Unload();
}

// No completeness check on the way back: values entered so far are already in the pond arrays. If
// neither condition below holds, no screen is opened from here.
void KadohoryusisetuForm::Previous() {
  LeavingByButton = -1;
  Unload();
  const long s = S(), c = C();
  if (RiverLevelConsidered == 1) {
    ui::ShowScreen("kadojoken");
  } else if ((PondDesignKind(s, c) == 11 || PondDesignKind(s, c) == 12) && DesignMode == 1 &&
             PondHasOutlets(s, c) == 1 && RiverDischargeFormula == 1) {
    ui::ShowScreen("hfv");
  }
}

void KadohoryusisetuForm::CopyRiverFacilityGridCells(Long c1, Long c2, Long r1, Long r2, Single) {
  CopyGridBlock(fa, c1, c2, r1, r2);
}

void KadohoryusisetuForm::CutRiverFacilityGridCells(Long c1, Long c2, Long r1, Long r2, Single grid) {
  // A block that reaches into the fixed columns is refused as a whole.
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  // Copied first, because the loop below empties the cells.
  CopyRiverFacilityGridCells(c1, c2, r1, r2, grid);
  for (Long r = r1; r <= std::min<Long>(r2, kRows - 1); ++r) {
    for (Long col = c1; col <= std::min<Long>(c2, 6); ++col) {
      fa.SetTextMatrix(r, col, "");
      SetQuantity(FacilityOfRow(r), Shown(), col, 0);
    }
  }
  // Redraws from the pond, so that a cut cell shows its stored zero, and leaves the cursor where
  // it was.
  Hyoji(0);
}

void KadohoryusisetuForm::PasteRiverFacilityGridCells(Long c1, Long r1, Single) {
  // Cells that take no value are not judged, so text falling on them does not stop the paste.
  const auto refusal = [](Long r, Long col, const vb::String& text) {
    double v = 0;
    return col < 4 || col > 6 || !TakesValues(r) ? vb::String() : QuantityRefusal(col, text, v);
  };
  const bool pasted = PasteGridBlock(fa, c1, r1, [this](Long r, Long first, Long last) {
    // Cuts the pasted range to the value columns: a block over columns 2 to 5 stores just 4 and 5.
    for (Long col = std::max<Long>(first, 4); col <= std::min<Long>(last, 6); ++col) {
      double v = 0;
      // Read back from the grid cell and checked again, which also supplies `v` for storing.
      if (TakesValues(r) && QuantityRefusal(col, fa.TextMatrix(r, col), v).empty()) SetQuantity(FacilityOfRow(r), Shown(), col, v);
    }
  }, refusal);
  if (pasted) Hyoji(0);
}

// The sluice formulas that use these values, for the three states of the conduit's flow.
void KadohoryusisetuForm::DrawIllustration() {
  // AutoRedraw keeps the drawing when the window is repainted, so drawing it once in Form_Load is
  // enough.
  Picture1.SetAutoRedraw(true);
  Picture1.SetScaleMode(vb::vbTwips);
  Picture1.Cls();
  const char* const states[3] = {"開水路流れ", "完全潜り", "部分潜り"};
  for (int i = 0; i < 3; ++i) {
    // The three sketches start at 200, 2900 and 5600; the last base line ends at 7800, inside the
    // box 8300 wide.
    const double x0 = 200 + 2700.0 * i;
    Picture1.Line(x0, 600, x0, 1900, 0);
    Picture1.Line(x0, 1900, x0 + 2200, 1900, 0);
    // y grows downwards, so this line lies 100 lower in each sketch: 1500, 1600, 1700.
    Picture1.Line(x0 + 400, 1500 + 100 * i, x0 + 2000, 1500 + 100 * i, 0);
    Picture1.SetCurrentX(x0);
    Picture1.SetCurrentY(150);
    Picture1.Print(states[i]);
    Picture1.SetCurrentX(x0);
    Picture1.SetCurrentY(2050);
    Picture1.Print("H1 :内水位  H2 :外水位");
  }
  Picture1.SetCurrentX(200);
  Picture1.SetCurrentY(2500);
  Picture1.Print("L:ｵﾘﾌｨｽ長さ  λ:流入損失係数  n:粗度係数");
}

}  // namespace river
