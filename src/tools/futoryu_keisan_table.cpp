// The section table of the non-uniform flow window, its clipboard exchange, the row and file
// commands and the calculation.
#include <algorithm>
#include <string>

#include "engine/nonuniform_flow_file.h"
#include "model/file_names.h"
#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/nonuniform_file_commands.h"
#include "calc/nonuniform_profile.h"
#include "tools/futoryu_keisan.h"
#include "ui/common/show_screen.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace tools {

using namespace engine;
using namespace model;
using vb::Integer;
using vb::Long;
using vb::Single;
using vb::String;
using calc::CheckNonUniformData;
using calc::CheckNonUniformStart;
using calc::ClearNonUniformGeometry;
using calc::FutoKeisan;
using calc::NonUniformCheck;
using calc::NonUniformOpenProposal;
using calc::NonUniformSaveReplacesAnotherFile;
using calc::NonUniformSaveTarget;
using calc::NonUniformStop;
using calc::NonUniformStopMessage;

namespace {

// The names an end section takes when its own is left empty: StoreCell gives them, and Hdisp
// clears them from inner rows once inserting or removing has moved the ends.
constexpr const char* kDownstream = "下流端";
constexpr const char* kUpstream = "上流端";
// The clipboard procedures act only when given this table number; with another they return at
// once.
constexpr Integer kSectionTable = 1;

long SectionCount() { return vb::array_detail::ToIndex(NonUniformSectionCount); }

// Indexed by grid column, 0 to 16, with no range check, so callers must keep col inside. Columns 0
// and 1 hold no number and have an empty mask.
const char* ColumnMask(Long col) {
  static const char* const masks[17] = {"",       "",       "###0.000", "###0.000", "0.0000", "###0.000",
                                        "###0.000", "#0.000", "#0.000",   "#0.000",   "#0.000", "##0.000",
                                        "##0.000", "#0.000", "#0.000",   "##0.000",  "##0.000"};
  return masks[col];
}

// Null for columns 0, 1 and 5. The name is text and the discharge is a Double, so both live
// outside these Single arrays, and callers handle them apart or test for null.
VbArray<Single, 1>* ColumnValues(Long col) {
  VbArray<Single, 1>* const arrays[17] = {
      nullptr,           nullptr,           &NonUniformDistance, &NonUniformBedHeight, &NonUniformRoughness,
      nullptr,           &NonUniformWidthB, &NonUniformHeightHL, &NonUniformHeightHR,  &NonUniformSlopeDL,
      &NonUniformSlopeDR, &NonUniformWidthBL, &NonUniformWidthBR, &NonUniformSlopeUL,  &NonUniformSlopeUR,
      &NonUniformTopHUL, &NonUniformTopHUR};
  return arrays[col];
}

// Row 0 is the heading, so sections start at 1. The upper limit is the size of the arrays, which
// can exceed the number of sections.
bool InArrays(long i) { return i >= 1 && i <= NonUniformSectionName.UBound(1); }

// The refusal of a text in a number column ("" when its cell takes it, into v): the bed height
// is a level and may be negative, the other values are distances, sizes and coefficients. A
// distance typed into section `row` runs on from its neighbours (row 0: a pasted block, judged
// whole by the calculation's check).
String CellRefusal(Long col, const String& text, vb::Double& v, Long row = 0) {
  print::NumberRoom room;
  room.mask = ColumnMask(col);
  // The discharge is the one value kept as a Double; the limits for the others are those of a
  // Single.
  room.holds = col == 5 ? print::NumberRoom::Holds::Double : print::NumberRoom::Holds::Single;
  room.negative = col == 3;
  // Roughness is held to its own rule only when typed. A pasted block passes row 0, skips this
  // branch and gets just the general number test.
  if (col == 4 && row != 0)
    return print::NumberRefusal(text, room, v, [row](vb::Double n) {
      return calc::NonUniformRoughnessValid(row, n) ? String() : String("粗度係数は\r\n0より大きい数値を入力のこと");
    });
  if (col != 2 || row == 0) return print::NumberRefusal(text, room, v);
  return print::NumberRefusal(text, room, v, [row](vb::Double d) { return calc::NonUniformDistanceRefusal(row, d); });
}

// Section `to` takes the inputs of section `from` (results stay where they are).
void CopySection(long to, long from) {
  NonUniformSectionName(to) = NonUniformSectionName(from);
  // Copied by name because ColumnValues gives null for column 5, which the loop below skips.
  NonUniformDischarge(to) = NonUniformDischarge(from);
  for (Long c = 2; c <= 16; ++c)
    if (VbArray<Single, 1>* a = ColumnValues(c)) (*a)(to) = (*a)(from);
}

// Empties the inputs of one section, name and discharge included. InsertDelete uses it for the new
// row and for the place freed at the end.
void BlankSection(long i) {
  NonUniformSectionName(i).clear();
  NonUniformDischarge(i) = 0;
  for (Long c = 2; c <= 16; ++c)
    if (VbArray<Single, 1>* a = ColumnValues(c)) (*a)(i) = 0;
}

}  // namespace

// ---- display ----

void FutoryuKeisanForm::RedimD() {
  // Fits the grid and the arrays to the section count. Row 0 is the heading, so 12 sections need
  // 13 rows; fewer than 10 sections still get 10 rows, the spare ones standing empty.
  const long n = SectionCount();
  if (n >= 10) {
    fa.SetRows(n + 1);
    fa.SetScrollBars(vb::flexScrollBarBoth);
  } else {
    fa.SetRows(10);
    fa.SetScrollBars(vb::flexScrollBarHorizontal);
  }
  for (Long r = fa.FixedRows(); r < fa.Rows(); ++r)
    fa.SetTextArray(print::GridCellIndex(fa, r, 0), std::to_string(r));
  // The arrays never go under 50 places: 12 sections keep 50, 60 sections get 60. They are resized
  // only when the size really changes.
  const long size = std::max<long>(n, 50);
  if (size != NonUniformSectionName.UBound(1)) ResizeNonUniformFlowSectionArrays(static_cast<Integer>(size));
}

// Shows one array value in its cell, rounded to the column's mask, while the array keeps its full
// precision. The column must be 1 to 16, since column 0 has no array behind it.
void FutoryuKeisanForm::PutCell(Long row, Long col) {
  if (!InArrays(row)) return;
  if (col == 1) {
    fa.SetTextMatrix(row, 1, NonUniformSectionName(row));
  } else if (col == 5) {
    fa.SetTextMatrix(row, 5, FormatNumberPadded(NonUniformDischarge(row), ColumnMask(5)));
  } else {
    fa.SetTextMatrix(row, col, FormatNumberPadded((*ColumnValues(col))(row), ColumnMask(col)));
  }
}

// Redraws the whole table from the arrays, which hold the real values; the grid is only their
// view. Whoever changes the arrays directly calls this afterwards.
void FutoryuKeisanForm::Hdisp(Single) {
  RedimD();
  // An insertion at section 1 pushes the downstream name to row 2. If the last section still has
  // the upstream name, the loop below clears the one in row 2.
  const long n = SectionCount();
  // The default names stand only at the ends.
  if (n >= 1 && (NonUniformSectionName(1) == kDownstream || NonUniformSectionName(n) == kUpstream))
    for (long i = 2; i <= n - 1; ++i)
      if (NonUniformSectionName(i) == kDownstream || NonUniformSectionName(i) == kUpstream)
        NonUniformSectionName(i).clear();
  fa.SetRedraw(false);
  for (long i = 1; i <= n; ++i)
    for (Long c = 1; c <= 16; ++c) PutCell(i, c);
  // Rows past the last section are emptied, so values of a removed section do not linger there.
  for (Long r = std::max<long>(n + 1, 1); r < fa.Rows(); ++r)
    for (Long c = 1; c <= 16; ++c) fa.SetTextMatrix(r, c, "");
  fa.SetRedraw(true);
}

// ---- editing ----

bool FutoryuKeisanForm::StoreCell(Long row, Long col, bool pasted) {
  // A cell outside the arrays or the table counts as accepted, though nothing is stored.
  if (!InArrays(row) || col < 1 || col > 16) return true;
  const String text = fa.TextMatrix(row, col);
  if (col == 1) {
    // Any text is a valid name, and a changed name leaves the results current. Only an empty name
    // at an end is replaced; with a single section both tests hold and the upstream name stands.
    NonUniformSectionName(row) = text;
    if (text.empty()) {
      if (row == 1) NonUniformSectionName(1) = kDownstream;
      if (row == SectionCount()) NonUniformSectionName(row) = kUpstream;
    }
    PutCell(row, col);
    return true;
  }
  vb::Double v = 0;
  // Row 0 tells CellRefusal to leave out the tests that depend on the section's place, which a
  // half-pasted block could fail.
  const String refusal = CellRefusal(col, text, v, pasted ? 0 : row);
  if (!refusal.empty()) {
    // The cell shows its section's value again, which stays.
    PutCell(row, col);
    vb::Beep();
    vb::MsgBox(refusal);
    return false;
  }
  if (col == 5) {
    if (v != NonUniformDischarge(row)) MarkStale();
    NonUniformDischarge(row) = v;
  } else {
    Single& target = (*ColumnValues(col))(row);
    // Compared as Singles: 0.03 read as a Double differs from the 0.03 stored as a Single, and
    // retyping the same value would otherwise make the results stale.
    if (static_cast<Single>(v) != target) MarkStale();
    target = static_cast<Single>(v);
  }
  // The typed text gives way to the stored value in the column's mask, so 1.5 in column 2 shows as
  // 1.500.
  PutCell(row, col);
  return true;
}

// Takes over a cell still being typed. The commands call it first, so that they work on what the
// user sees. A refused text brings its message, and the command goes on with the section's old
// value.
void FutoryuKeisanForm::StoreOpenEdit() {
  const Long row = fa.Row(), col = fa.Col();
  if (!print::StoreGridCellEditor(fa, Text)) return;
  StoreCell(row, col);
  fa.SetTag("");
}

void FutoryuKeisanForm::FillPanelByShape() {
  // Tanfuku1 and Tanfuku2 take the number by reference; the copy keeps CurrentSection out of their
  // reach.
  Integer section = CurrentSection;
  if (NonUniformSectionShape == 2)
    Tanfuku2(section);
  else
    Tanfuku1(section);
}

void FutoryuKeisanForm::ShowPanelSection() {
  Label34.SetCaption("No." + std::to_string(CurrentSection));
  FillPanelByShape();
}

void FutoryuKeisanForm::WireTable() {
  print::GridCellEditing editing;
  // A refused cell returns false before the current section moves, so the panel stays on the
  // section it showed.
  editing.committed = [this](Long row, Long col, bool) {
    if (!StoreCell(row, col)) return false;
    CurrentSection = static_cast<Integer>(row);
    CurrentSectionColumn = static_cast<Integer>(col);
    if (Frame5.Visible()) ShowPanelSection();
    return true;
  };
  editing.nextCell = [this] {
    // The single shape uses columns up to 10, the compound one up to 16. From column 10 of row 3
    // the single shape goes on to row 4, column 1; at the end of the last section the cursor
    // stays.
    const Long last = NonUniformSectionShape == 1 ? 10 : 16;
    const Long c = fa.Col();
    if (c >= 1 && c <= last - 1)
      fa.SetCol(c + 1);
    else if (c == last && fa.Row() < SectionCount())
      fa.Select(fa.Row() + 1, 1);
  };
  // An empty name of an end section takes the end's name.
  editing.defaultWhenEmpty = [](Long, Long col) { return col == 1; };
  print::WireGridCellEditor(fa, Text, editing);
  // The handler that WireGridCellEditor has just installed is kept and called after the position
  // is recorded. Wiring the editor later would replace this wrapper.
  auto typed = fa.KeyPress;
  fa.KeyPress = [this, typed](Integer& keyAscii) {
    CurrentSection = static_cast<Integer>(fa.Row());
    CurrentSectionColumn = static_cast<Integer>(fa.Col());
    typed(keyAscii);
  };
  // A double click opens the panel on the row; the clicked cell is shown again, not stored from
  // its rounded text.
  fa.DblClick = [this] {
    const Long row = fa.Row(), col = fa.Col();
    if (row < 1 || col < 1) return;
    Frame5.SetVisible(true);
    Frame5.ZOrder(0);
    Label34.SetCaption("No." + std::to_string(row));
    StoreOpenEdit();
    PutCell(row, col);
    // Set before the panel is filled, because FillPanelByShape reads CurrentSection.
    CurrentSection = static_cast<Integer>(row);
    FillPanelByShape();
    fa.SetCol(1);
    FocusIfShown(fa);
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) {
    CurrentSection = static_cast<Integer>(fa.Row());
    CurrentSectionColumn = static_cast<Integer>(fa.Col());
    if (!Frame5.Visible()) return;
    ShowPanelSection();
  };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vb::vbRightButton) return;
    // The open edit is stored before the menu runs, so cut and copy find the new value in the
    // cell.
    StoreOpenEdit();
    ui::RunGridClipboardMenu(
        *this, fa, MenuChoice,
        [this](Long c1, Long c2, Long r1, Long r2) { CutNonUniformGridCells(c1, c2, r1, r2, kSectionTable); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyNonUniformGridCells(c1, c2, r1, r2, kSectionTable); },
        [this](Long c1, Long r1) { PasteNonUniformGridCells(c1, r1, kSectionTable); });
  };
}

// Inserts a blank section before the current one when insert is 1, or takes the current one out
// when remove is 1; insert wins if both are set.
void FutoryuKeisanForm::InsertDelete(Integer& insert, Integer& remove) {
  StoreOpenEdit();
  long k = CurrentSection;
  const long n = SectionCount();
  // A row below the last section has nothing to shift, so it is only selected.
  if (k > n) {
    fa.Select(std::min<Long>(k, fa.Rows() - 1), 1);
    FocusIfShown(fa);
    return;
  }
  // With no row chosen yet, the command works on section 1.
  if (k <= 0) k = CurrentSection = 1;
  if (insert == 1) {
    if (n >= kNonUniformMaxSections) {
      vb::Beep();
      vb::MsgBox("河道断面数は\r\n" + std::to_string(kNonUniformMaxSections) + "以下の数値を入力のこと");
      return;
    }
    // The count and the arrays grow first, since the copy writes to place n + 1. It runs from the
    // end so that no section is overwritten before it is copied: with 4 sections and k = 2, 4 goes
    // to 5, 3 to 4, 2 to 3, then 2 is blanked.
    NonUniformSectionCount = static_cast<Single>(n + 1);
    RedimD();
    for (long i = n + 1; i >= k + 1; --i) CopySection(i, i - 1);
    BlankSection(k);
    MarkStale();
  } else if (remove == 1) {
    // Here the copy runs upward: with 4 sections and k = 2, 3 goes to 2, 4 to 3, and 4 is blanked.
    // RedimD comes after it, as it may shrink the arrays.
    for (long i = k; i <= n - 1; ++i) CopySection(i, i + 1);
    if (n >= 1) BlankSection(n);
    // At least one section remains; removing the only one leaves it blank.
    NonUniformSectionCount = static_cast<Single>(std::max<long>(n - 1, 1));
    RedimD();
    MarkStale();
  }
  Hdisp();
  print::ShowFieldValue(Text1, NonUniformSectionCount, "###0");
  fa.Select(std::min<Long>(CurrentSection, fa.Rows() - 1), 1);
  FocusIfShown(fa);
}

// ---- clipboard ----

void FutoryuKeisanForm::CopyNonUniformGridCells(Long c1, Long c2, Long r1, Long r2, Integer table) {
  // Blocks that start in the heading row or the number column are not taken.
  if (table != kSectionTable || c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  const String text = ui::GridBlockText(fa, c1, c2, r1, r2);
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(text);
}

void FutoryuKeisanForm::CutNonUniformGridCells(Long c1, Long c2, Long r1, Long r2, Integer table) {
  if (table != kSectionTable || c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  const String text = ui::GridBlockText(fa, c1, c2, r1, r2);
  vb::Clipboard.Clear();
  vb::Clipboard.SetText(text);
  // The cells are emptied only once their text is safely on the clipboard.
  if (vb::Clipboard.GetText() != text) {
    vb::Beep();
    vb::MsgBox("クリップボードが使えません\r\n切り取りはできません");
    return;
  }
  // Rows without a section place and columns past 16 are passed over, as they have no value behind
  // them.
  for (Long r = r1; r <= r2; ++r) {
    if (!InArrays(r)) continue;
    for (Long c = c1; c <= std::min<Long>(c2, 16); ++c) {
      fa.SetTextMatrix(r, c, "");
      if (c == 1)
        NonUniformSectionName(r) = "0";
      else if (c == 5)
        NonUniformDischarge(r) = 0;
      else
        (*ColumnValues(c))(r) = 0;
    }
  }
  MarkStale();
  Hdisp();
}

void FutoryuKeisanForm::PasteNonUniformGridCells(Long c1, Long r1, Integer table) {
  if (table != kSectionTable || c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  const model::ClipboardBlock block = model::SplitClipboardBlock(vb::Clipboard.GetText());
  // Every number of the block must be one its cell takes; else nothing of it is.
  for (long i = 1; i <= block.rows && r1 + i - 1 <= fa.Rows() - 1; ++i) {
    for (long j = 1; j <= block.cols && c1 + j - 1 <= std::min<Long>(fa.Cols() - 1, 16); ++j) {
      vb::Double v = 0;
      if (c1 + j - 1 == 1) continue;
      if (const String refusal = CellRefusal(c1 + j - 1, block.Field(j, i), v); !refusal.empty()) {
        vb::Beep();
        vb::MsgBox(refusal);
        return;
      }
    }
  }
  Long lastRow = r1, lastCol = c1;
  bool wrote = false;
  for (long i = 1; i <= block.rows; ++i) {
    const Long r = r1 + i - 1;
    if (r > fa.Rows() - 1) break;
    for (long j = 1; j <= block.cols; ++j) {
      const Long c = c1 + j - 1;
      if (c > fa.Cols() - 1) break;
      // StoreCell reads its text from the grid, so the text has to be there first.
      fa.SetTextMatrix(r, c, block.Field(j, i));
      StoreCell(r, c, true);
      lastRow = r;
      lastCol = std::max(lastCol, c);
      wrote = true;
    }
  }
  // The cursor ends on the last cell written, or stays where it was when the block was empty.
  if (wrote) fa.Select(lastRow, lastCol);
  Hdisp();
}

// ---- file commands ----

void FutoryuKeisanForm::OpenFile() {
  StoreOpenEdit();
  CommonDialog1.FileName = NonUniformOpenProposal();
  // Makes a cancelled dialog raise an error, which the catch below turns into a quiet return with
  // nothing changed.
  CommonDialog1.CancelError = true;
  CommonDialog1.Flags = 2103306;
  CommonDialog1.DefaultExt = ".fut";
  CommonDialog1.Filter = String("ﾃﾞｰﾀﾌｧｲﾙ(*.") + "fut" + ")|*." + "fut" + "|全てのﾌｧｲﾙ(*.*)|*.*";
  try {
    CommonDialog1.ShowOpen();
  } catch (const vb::RuntimeError&) {
    return;
  }
  // The reader takes no name and works from NonUniformFileName, so the chosen name is set before
  // the call and the old one put back if it fails.
  const String before = NonUniformFileName;
  NonUniformFileName = CommonDialog1.FileName;
  // A refused file has said so; the reach and the current file stay.
  if (ReadNonUniformFlowFile(0) != NonUniformFileResult::Done) {
    NonUniformFileName = before;
    return;
  }
  MarkStale();
  Hdisp();
  Frame2.SetCaption(vb::LastPathElement(NonUniformFileName));
  ShowConditions();
  resultCurrent_ = false;
  fa.Select(1, 1);
  FocusIfShown(fa);
}

void FutoryuKeisanForm::SaveFile() {
  StoreOpenEdit();
  CommonDialog1.FileName = NonUniformFileName;
  CommonDialog1.CancelError = true;
  CommonDialog1.Flags = 2103306;
  CommonDialog1.DefaultExt = ".fut";
  CommonDialog1.Filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.fut)|*.fut|全てのﾌｧｲﾙ(*.*)|*.*";
  try {
    CommonDialog1.ShowSave();
  } catch (const vb::RuntimeError&) {
    return;
  }
  // A name of blanks only ends the command without writing.
  const String chosen = vb::Trim(CommonDialog1.FileName);
  if (chosen.empty()) return;
  // The dialog asked about the name typed; the name written may be another existing file.
  if (NonUniformSaveReplacesAnotherFile(chosen)) {
    const String target = vb::LastPathElement(NonUniformSaveTarget(chosen));
    if (vb::MsgBox(target + " は既に存在します｡\r\n上書きしますか?", vb::vbYesNo + vb::vbQuestion) != vb::vbYes) return;
  }
  const String before = NonUniformFileName;
  NonUniformFileName = chosen;
  // The extension is settled before writing, so the file written and the caption shown carry the
  // same name.
  ForceFileExtension(NonUniformFileName, "fut");
  if (WriteNonUniformFlowFile(0) != NonUniformFileResult::Done) {
    // After a failed write the former file stays the current one, and the caption is left alone.
    NonUniformFileName = before;
    return;
  }
  Frame2.SetCaption(vb::LastPathElement(NonUniformFileName));
}

void FutoryuKeisanForm::ClearValues() {
  StoreOpenEdit();
  ClearNonUniformGeometry();
  // The cells are blanked here directly, without Hdisp, which would write the masked numbers back.
  // The row limit keeps the loop inside the grid.
  const long n = std::min<long>(SectionCount(), fa.Rows() - 1);
  for (long r = 1; r <= n; ++r)
    for (Long c = 1; c <= 16; ++c) fa.SetTextMatrix(r, c, "");
  MarkStale();
  fa.Select(1, 1);
  FocusIfShown(fa);
}

// ---- the calculation ----

bool FutoryuKeisanForm::Compute() {
  // Runs the checks in order, then the profile. A message from the data check returns before the
  // table or the result flag is touched; a later stop marks the results stale.
  const NonUniformCheck check = CheckNonUniformData();
  if (!check.message.empty()) {
    if (check.beep) vb::Beep();
    vb::MsgBox(check.message);
    return false;
  }
  NonUniformStop stop = CheckNonUniformStart();
  // The profile is computed only if the start conditions passed; both report through the same stop
  // value.
  if (stop == NonUniformStop::None) stop = FutoKeisan();
  if (stop != NonUniformStop::None) {
    vb::Beep();
    vb::MsgBox(NonUniformStopMessage(stop));
    resultCurrent_ = false;
    // Redrawn after a stop as well, so the table shows what the arrays now hold.
    Hdisp();
    return false;
  }
  resultCurrent_ = true;
  Hdisp();
  return true;
}

void FutoryuKeisanForm::Calculate() {
  StoreOpenEdit();
  if (!Compute()) return;
  // With printing and the maximized preview both asked for, the preview opens and this window
  // stays; otherwise the window closes after the calculation.
  if (PrintRequested == 1 && PrintPreviewMaximized == 1) {
    // In context 15 the flag is 1 only while ShowScreen runs, and is put back to 0 so that later
    // previews are not affected.
    if (CalcContext == 15) SkipResultPreview = 1;
    ui::ShowScreen("KPrinter");
    if (CalcContext == 15) SkipResultPreview = 0;
    return;
  }
  if (CalcContext == 15) SkipResultPreview = 0;
  Unload();
}

}  // namespace tools
