/*
 * Drives the screen where infiltration test points are typed into a grid and their a15
 * coefficients are worked out. The point values live in the shared model variables, and the grid
 * only shows them, point n on grid row n + 1. A typed cell goes through StoreCell, which checks
 * it, writes it to the model, recounts the points and recomputes the results shown in columns 5 to
 * 7 and the labels. Insert, delete, cut and paste change the model first and then redraw through
 * Sdisp. Each button handler commits an open edit before anything else, because the later steps
 * read the model and not the editor.
 */
#include "tools/ssintokeisu.h"

#include <algorithm>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/design_infiltration_state.h"
#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/print_option_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/tool_record_data.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/field_infiltration_test.h"
#include "tools/ssintoshurui.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "tools/simple_facility_grid.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Long;
using calc::ComputeInfiltrationTestCoefficients;
using calc::CountInfiltrationTestPoints;
using calc::FillInfiltrationViscosityTable;
using calc::FitsSingle;
using calc::InfiltrationTestPointHasA15;
using calc::kInfilOverflowMessage;

namespace {

// Rows 0 and 1 are headings, so point 1 is on row 2 and the last point on row kInfilTestPoints +
// 1. This is the last valid row index; the grid itself has one row more than that number.
constexpr Long kLastRow = kInfilTestPoints + 1;
constexpr Long kLastEntered = 4;
constexpr Long kLastCol = 7;
// Indexed by grid column. Column 0 holds the point number and needs no mask; 1 to 4 are the
// entered values, 5 to 7 the results.
const char* const kMasks[8] = {"", "######0", "###0.000", "#########0.000", "##0.0", "0.000", "#########0.000",
                               "####0.000"};

// Temperature is the default case, so callers must keep col within 1 to kLastEntered: any other
// column would read the temperature.
double EnteredValue(long n, Long col) {
  switch (col) {
    case 1: return InfilTestBottomArea(n);
    case 2: return InfilTestDepth(n);
    case 3: return InfilTestQ(n);
    default: return InfilTestTemperature(n);
  }
}

// The counterpart of EnteredValue, with the same column mapping. It does no refusing of its own;
// typed and pasted text passes CellRefusal first.
void SetEntered(long n, Long col, double v) {
  switch (col) {
    case 1: InfilTestBottomArea(n) = v; break;
    case 2: InfilTestDepth(n) = v; break;
    case 3: InfilTestQ(n) = v; break;
    // Temperature is stored as a Single. The range test comes before the cast because converting a
    // double that a Single cannot hold is undefined; such a value becomes 0.
    default: InfilTestTemperature(n) = FitsSingle(v) ? static_cast<vb::Single>(v) : 0; break;
  }
}

// The refusal of a text in an entered column ("" when its cell takes it, into v): areas, depths,
// flows and water temperatures are none of them negative.
vb::String CellRefusal(Long col, const vb::String& text, double& v) {
  print::NumberRoom room;
  room.mask = kMasks[col];
  // The room must match the type SetEntered stores into, so that a temperature too large for a
  // Single is refused here instead of turning into 0 there.
  room.holds = col == 4 ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double;
  room.negative = false;
  return print::NumberRefusal(text, room, v);
}

void CopyPoint(long to, long from) {
  for (Long col = 1; col <= kLastEntered; ++col) SetEntered(to, col, EnteredValue(from, col));
}

void ClearPoint(long n) {
  for (Long col = 1; col <= kLastEntered; ++col) SetEntered(n, col, 0);
}

// The last point that holds any entered value (0 when none does).
long LastHeldPoint() {
  // Searches from the end, so the first hit is the last held point. One non-zero value is enough:
  // a point with only the 707 that Form_Load fills in counts as held.
  for (long n = kInfilTestPoints; n >= 1; --n)
    for (Long col = 1; col <= kLastEntered; ++col)
      if (EnteredValue(n, col) != 0) return n;
  return 0;
}

void NoPointMessage() {
  vb::Beep();
  vb::MsgBox("測点データは\r\n最低１個は入力のこと");
}

}  // namespace

SsintokeisuForm::SsintokeisuForm() : vb::Form("Ssintokeisu") {
  SetCaption("設計浸透量の計算");
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(11400, 9300);
  // Element 1 of the label array has to be loaded before it can be coloured and placed.
  Label1.Load(1, *this);
  Label1[1].SetBackColor(vb::RGB(128, 255, 128));
  Label1[1].SetFontSize(12);
  Label1[1].Move(240, 120, 5400, 360);
  Label2.SetBackColor(vb::RGB(128, 255, 255));
  Label2.Move(240, 600, 8400, 300);
  Label3.SetBackColor(vb::RGB(128, 255, 255));
  Label3.Move(480, 1020, 3600, 300);
  fa.Move(480, 1380, 8640, 5520);
  Text.SetVisible(false);
  PlaceCaptionLabel(Label4, "平均浸透能力係数a15(1/hr)=", 480, 7080, 3000);
  Label5.Move(3480, 7080, 1200, 300);
  PlaceCaptionLabel(Label6, "平均浸透量Q(cm3/hr)=", 480, 7440, 3000);
  Label7.Move(3480, 7440, 1200, 300);
  // Stands right after Label7, which shows a15, so that the line reads as Q = a15･H･A.
  PlaceCaptionLabel(Label8, "･H･A", 4680, 7440, 800);
  Command8.SetCaption("一行追加");
  Command8.SetToolTipText("カーソルのある行の上に１行挿入される");
  Command8.Move(9360, 1380, 1320, 400);
  Command9.SetCaption("一行削除");
  Command9.SetToolTipText("カーソルのある行が削除される");
  Command9.Move(9360, 1860, 1320, 400);
  Command10.SetCaption("数値消去");
  Command10.SetToolTipText("データをすべて０にします。誤って必要なデータを消さないように！");
  Command10.Move(9360, 2340, 1320, 400);
  Command2.SetCaption("計算実行");
  Command2.Move(9360, 6420, 1320, 480);
  Command4.SetCaption("ﾒﾆｭｰ");
  Command20.SetCaption("前画面");
  Command21.SetCaption("次画面");
  vb::CommandButton* nav[3] = {&Command4, &Command20, &Command21};
  // Left edges 6600, 8160 and 9720: each button is 1440 wide with a gap of 120.
  for (int i = 0; i < 3; ++i) nav[i]->Move(6600 + 1560 * i, 8520, 1440, 480);
  Command2.Click = [this] {
    // Committed first so that the value being typed takes part in the count and the calculation.
    CommitOpenEdit();
    if (!HasCompletePoint()) return;
    // Tells Next that the results were asked for here, so it does not calculate again.
    CalcExecuted = 1;
    Ssintokeisukeisan();
  };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Previous(); };
  Command4.Click = [this] { Menu(); };
  Command8.Click = [this] { InsertDelete(1, 0); };
  Command9.Click = [this] { InsertDelete(0, 1); };
  Command10.Click = [this] { ClearValues(); };
  WireGrid();
}

void SsintokeisuForm::WireGrid() {
  print::GridCellEditing editing;
  // The editor's third argument is ignored. StoreCell returns false for a refused text and true
  // otherwise.
  editing.committed = [this](Long row, Long col, bool) { return StoreCell(row, col); };
  // The results' columns are the calculation's.
  editing.editable = [](Long, Long col) { return col <= kLastEntered; };
  // Moves across the entered columns, then to the start of the next point: from row 2, column 4 to
  // row 3, column 1. In column 4 of the last row the cursor stays where it is.
  editing.nextCell = [this] {
    const Long row = fa.Row(), col = fa.Col();
    if (col < kLastEntered) {
      fa.SetCol(col + 1);
    } else if (col == kLastEntered && row < kLastRow) {
      fa.SetRow(row + 1);
      fa.SetCol(1);
    }
  };
  print::WireGridCellEditor(fa, Text, editing);
  // Takes the handler that WireGridCellEditor has just installed, so this must come after that
  // call. The wrapper notes the row and then passes the key on; without that the key would no
  // longer reach the editor.
  auto open = fa.KeyPress;
  fa.KeyPress = [this, open](Integer& KeyAscii) {
    // GridCurrentRow is a point number, not a grid row: grid row 4 gives 3. InsertDelete works
    // from it.
    GridCurrentRow = static_cast<Integer>(fa.Row() - 1);
    open(KeyAscii);
  };
  fa.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) {
    GridCurrentRow = static_cast<Integer>(fa.Row() - 1);
  };
  ui::LoadGridEditMenu(mnuEdit, mniED, menuChoice_);
  fa.MouseDown = [this](Integer button, Integer, vb::Single, vb::Single) {
    if (button != vb::vbRightButton) return;
    ui::RunGridClipboardMenu(
        *this, fa, menuChoice_,
        [this](Long c1, Long c2, Long r1, Long r2) { CutInfiltrationTestGridCells(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyInfiltrationTestGridCells(c1, c2, r1, r2); },
        [this](Long c1, Long r1) { PasteInfiltrationTestGridCells(c1, r1); });
  };
}

void SsintokeisuForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  ShowInfiltrationChainTitle(*this, Command4, WindowCaption, "設計浸透量の計算");
  // The count is shared and may hold anything from before. None gives ten points to start with,
  // and too many are cut to what the grid has rows for.
  if (InfilTestPointCount <= 0) InfilTestPointCount = 10;
  if (InfilTestPointCount > kInfilTestPoints) InfilTestPointCount = static_cast<Integer>(kInfilTestPoints);
  // Only a counted point whose bottom area is 0 gets the default; areas already entered are kept.
  for (long n = 1; n <= InfilTestPointCount; ++n)
    if (InfilTestBottomArea(n) == 0) InfilTestBottomArea(n) = 707;
  FillInfiltrationViscosityTable();
  const bool cylinder = InfilTestType == 1;
  Label1[1].SetCaption(InfiltrationTestName(cylinder));
  Label2.SetCaption(cylinder ? "１．区分面ごとの円筒型実験施設における平均浸透能力係数(a15)計算"
                             : "１．実物大モデルにおける平均浸透能力係数(a15)計算");
  Label3.SetCaption(cylinder ? "各測定点における試験結果" : "実物大モデルにおける試験結果");
  // The calculation that Sdisp runs while loading does not set this flag; only the calculation
  // button does.
  CalcExecuted = 0;

  fa.SetCols(8);
  fa.SetRows(kLastRow + 1);
  fa.SetFixedRows(2);
  fa.SetFixedCols(1);
  const Long widths[8] = {600, 900, 1000, 1600, 700, 700, 1600, 1100};
  const char* const head0[8] = {"", "浸透底面", "  湛水深", "     浸透量", " 水温", " νt/", "      Q15", "   a15"};
  const char* const head1[8] = {"測点 ", "(c㎡) ", "(cm)  ", "(cm3/hr)    ", "(ﾟC) ", "ν15", "(cm3/hr)    ",
                                "(1/hr)  "};
  for (Long c = 0; c <= kLastCol; ++c) {
    fa.SetColWidth(c, widths[c]);
    fa.SetTextMatrix(0, c, head0[c]);
    fa.SetTextMatrix(1, c, head1[c]);
  }
  for (Long r = 2; r <= kLastRow; ++r) fa.SetTextMatrix(r, 0, vb::Trim(vb::Str(vb::Long(r - 1))));
  // The back colour applies to the current cell, so the loop has to move the cursor through the
  // result columns. The cursor is put back on the first entry cell further down.
  for (Long r = 0; r <= kLastRow; ++r) {
    for (Long c = 5; c <= kLastCol; ++c) {
      fa.SetRow(r);
      fa.SetCol(c);
      fa.SetCellBackColor(vb::RGB(0, 255, 255));
    }
  }
  Sdisp(1);
  fa.SetRow(2);
  fa.SetCol(1);
  GridCurrentRow = 1;
  vb::Control* order[] = {&fa, &Command2, &Command21, &Command20, &Command4};
  for (int i = 0; i < 5; ++i) order[i]->SetTabIndex(i);
}

void SsintokeisuForm::Form_Activate() {
  // Centred again after this, since the new height shifts the middle of the window.
  SetHeight(9720);
  vb::CenterForm(*this);
}

void SsintokeisuForm::ShowEntered(long n) {
  for (Long col = 1; col <= kLastEntered; ++col)
    fa.SetTextMatrix(n + 1, col, FormatNumberPadded(EnteredValue(n, col), kMasks[col]));
}

// Mode 1 takes the count as it is, recomputes and blanks the unused rows. Any other mode recounts
// and refreshes the entered columns only, leaving the results and the rows behind as they are.
void SsintokeisuForm::Sdisp(vb::Single mode) {
  if (mode != 1) CountInfiltrationTestPoints();
  // Points typed in part past the counted ones are shown too: what a point holds is on the screen.
  const long count = std::clamp<long>(std::max<long>(InfilTestPointCount, LastHeldPoint()), 0, kInfilTestPoints);
  for (long n = 1; n <= count; ++n) ShowEntered(n);
  if (mode != 1) return;
  Ssintokeisukeisan();
  // Point count + 1 is on row count + 2, the first row with nothing to show. With 10 points,
  // blanking starts at row 12.
  for (Long r = count + 2; r <= kLastRow; ++r)
    for (Long col = 1; col <= kLastCol; ++col) fa.SetTextMatrix(r, col, "");
}

void SsintokeisuForm::Ssintokeisukeisan() {
  // On overflow the message is shown and nothing is written, so the grid and labels keep their
  // earlier texts.
  if (!ComputeInfiltrationTestCoefficients()) {
    vb::Beep();
    vb::MsgBox(kInfilOverflowMessage);
    return;
  }
  const long count = std::clamp<long>(InfilTestPointCount, 0, kInfilTestPoints);
  for (long n = 1; n <= count; ++n) {
    fa.SetTextMatrix(n + 1, 5, FormatNumberPadded(InfilTestViscosityRatio(n), kMasks[5]));
    fa.SetTextMatrix(n + 1, 6, FormatNumberPadded(InfilTestQ15(n), kMasks[6]));
    // A point without depth or area has no a15 of its own.
    fa.SetTextMatrix(n + 1, 7, InfiltrationTestPointHasA15(n) ? FormatNumberPadded(InfilTestA15(n), kMasks[7]) : "");
  }
  Label5.SetCaption(FormatNumberPadded(InfilA15, "####0.000"));
  Label7.SetCaption(FormatNumberPadded(InfilA15, "####0.000"));
}

bool SsintokeisuForm::StoreCell(Long row, Long col) {
  // Heading rows hold no point; returning true reports no refusal.
  if (row < 2 || row > kLastRow) return true;
  GridCurrentRow = static_cast<Integer>(row - 1);
  if (col >= 1 && col <= kLastEntered) {
    const long n = row - 1;
    double v = 0;
    const vb::String refusal = CellRefusal(col, fa.TextMatrix(row, col), v);
    if (refusal.empty()) SetEntered(n, col, v);
    // Rewritten from the model whether the text was taken or not. A taken number appears in its
    // mask, and a refused one such as -5 gives way to the value the point had.
    fa.SetTextMatrix(row, col, FormatNumberPadded(EnteredValue(n, col), kMasks[col]));
    if (!refusal.empty()) {
      // The point keeps its value.
      vb::Beep();
      vb::MsgBox(refusal);
      return false;
    }
  }
  CountInfiltrationTestPoints();
  Ssintokeisukeisan();
  return true;
}

// An edit still open when a button acts goes into its own cell first.
void SsintokeisuForm::CommitOpenEdit() {
  if (print::StoreGridCellEditor(fa, Text)) StoreCell(fa.Row(), fa.Col());
}

void SsintokeisuForm::InsertDelete(Integer insert, Integer remove) {
  // Must precede reading k and n, because StoreCell can change both GridCurrentRow and
  // InfilTestPointCount.
  CommitOpenEdit();
  long k = GridCurrentRow;
  long n = InfilTestPointCount;
  // Any point of the grid, counted or not: the points held past the count (typed in part) move
  // with the others.
  const long last = std::max(n, LastHeldPoint());
  if (k <= kInfilTestPoints) {
    if (k <= 0) k = 1;
    if (insert == 1) {
      // Checks the last held point as well as the count: shifting down would otherwise push a
      // partly typed last point off the table.
      if (n >= kInfilTestPoints || last >= kInfilTestPoints) {
        vb::Beep();
        vb::MsgBox("測点は50点までです\r\n行を追加できません");
        fa.SetFocus();
        return;
      }
      // Runs from the bottom up so that no point is overwritten before it is copied. With k = 3
      // and last = 5, 5 goes to 6, 4 to 5 and 3 to 4, then 3 is emptied.
      for (long p = last + 1; p >= k + 1; --p) CopyPoint(p, p - 1);
      ClearPoint(k);
      // The count grows only when the new row lies among the counted points; behind them it stays.
      if (k <= n) InfilTestPointCount = static_cast<Integer>(n + 1);
    } else if (remove == 1 && last > 0) {
      // Runs from the top down, the reverse of inserting. With k = 2 and last = 5, points 3 to 5
      // move to 2 to 4 and the old 5, now a duplicate, is cleared.
      for (long p = k; p <= last - 1; ++p) CopyPoint(p, p + 1);
      if (k <= last) ClearPoint(last);
      if (k <= n) InfilTestPointCount = static_cast<Integer>(n - 1);
    }
    Sdisp(1);
  }
  fa.SetFocus();
}

void SsintokeisuForm::ClearValues() {
  // Done before emptying, so that the open text is not stored into the table after it was cleared.
  CommitOpenEdit();
  for (Long r = 2; r <= kLastRow; ++r)
    for (Long col = 1; col <= kLastCol; ++col) fa.SetTextMatrix(r, col, "");
  const long count = std::clamp<long>(InfilTestPointCount, 0, kInfilTestPoints);
  for (long n = 1; n <= count; ++n) ClearPoint(n);
  fa.SetRow(2);
  fa.SetCol(1);
}

bool SsintokeisuForm::HasCompletePoint() {
  if (CountInfiltrationTestPoints() != 0) return true;
  NoPointMessage();
  return false;
}

void SsintokeisuForm::Next() {
  CommitOpenEdit();
  if (!HasCompletePoint()) return;
  // Calculates for a user who did not press the calculation button. The flag is reset afterwards,
  // so the next visit starts without it.
  if (CalcExecuted == 0) {
    Ssintokeisukeisan();
    Refresh();
  }
  CalcExecuted = 0;
  LeaveInfiltrationChain(*this, 0, "Ssintoryo");
}

// Unlike Next, going back does not require a complete point.
void SsintokeisuForm::Previous() {
  CommitOpenEdit();
  LeaveInfiltrationChain(*this, -1, "Ssintoshurui");
}

void SsintokeisuForm::Menu() {
  CommitOpenEdit();
  LeaveInfiltrationChainToMenu(*this);
}

void SsintokeisuForm::CopyInfiltrationTestGridCells(Long c1, Long c2, Long r1, Long r2) {
  // The block must start in an entered column and below the headings. It may reach into the result
  // columns, which are then copied as shown.
  if (c1 > kLastEntered || r1 < 2) return;
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(ui::GridBlockText(fa, c1, c2, r1, r2));
}

void SsintokeisuForm::CutInfiltrationTestGridCells(Long c1, Long c2, Long r1, Long r2) {
  if (c1 > kLastEntered || r1 < 2) return;
  // Must come before the loop, since the clipboard text is read from the grid cells that the loop
  // blanks.
  CopyInfiltrationTestGridCells(c1, c2, r1, r2);
  for (Long r = r1; r <= std::min(r2, kLastRow); ++r) {
    for (Long col = c1; col <= std::min(c2, kLastCol); ++col) {
      fa.SetTextMatrix(r, col, "");
      // Result columns are blanked on the screen only; the model values belong to the calculation.
      if (col <= kLastEntered) SetEntered(r - 1, col, 0);
    }
  }
  Sdisp(2);
}

void SsintokeisuForm::PasteInfiltrationTestGridCells(Long c1, Long r1) {
  if (c1 > kLastEntered || r1 < 2 || c1 < 1) return;
  const ClipboardBlock block = SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return;
  const Long lastRow = std::min<Long>(r1 + block.rows - 1, kLastRow);
  // What falls outside the entered columns or below the last row is dropped without a message. A
  // block 4 wide pasted at column 3 would end at 6 and is cut to 4, so two of its columns are
  // used.
  const Long lastCol = std::min<Long>(c1 + block.cols - 1, kLastEntered);
  // Every number of the block must be one its cell takes; else nothing of it is.
  double v = 0;
  for (Long r = r1; r <= lastRow; ++r)
    for (Long col = c1; col <= lastCol; ++col)
      if (const vb::String refusal = CellRefusal(col, block.Field(col - c1 + 1, r - r1 + 1), v); !refusal.empty()) {
        vb::Beep();
        vb::MsgBox(refusal);
        return;
      }
  for (Long r = r1; r <= lastRow; ++r) {
    for (Long col = c1; col <= lastCol; ++col) {
      // Called again only to get the number into v; the first pass has already shown that the text
      // is taken.
      CellRefusal(col, block.Field(col - c1 + 1, r - r1 + 1), v);
      SetEntered(r - 1, col, v);
    }
  }
  fa.SetRow(lastRow);
  fa.SetCol(lastCol);
  Sdisp(2);
}

}  // namespace tools
