/*
 * Runs the screen that chooses how the flow into the channel is obtained and, when it is entered
 * directly, edits it as a time pitch and a grid of flows. The series, its count, pitch and method
 * live in shared model arrays for the current stage and column, and the form keeps the cursor step
 * and what it found on loading. Choosing an option sets the method and shows or hides the entry
 * frame. Typing, cutting, pasting and row commands change the array and then refresh the grid from
 * it. Going on checks pitch and count and trims the array before the next screen opens.
 */
#include "ui/pond/tarvo2_iryuryo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/common_icon.h"
#include "platform/forms/label_metrics.h"
#include "platform/forms/wendle_lib.h"
#include "model/channel_inflow_file.h"
#include "model/file_names.h"
#include "model/grid_clipboard_text.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/navigation_buttons.h"
#include "ui/common/screen_types.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/tarvo2_screen_parts.h"

namespace ui {

using namespace model;

namespace {

// Read again at each call, so the accessors below follow the current pond without keeping a copy
// of its position.
long S() { return CurrentStage; }
long C() { return CurrentColumn; }
// Indexed by stage, column and step. The step dimension is common to the ponds, so resizing it for
// this pond lengthens or cuts the others too.
vb::Array<vb::Double, 3>& Flows() { return PondEnteredInflowSeries; }
Long StepBound() { return Flows().UBound(3); }
// Makes no range check of its own; callers compare the step with StepBound or enlarge the array
// first.
vb::Double& Flow(long step) { return Flows()(S(), C(), step); }
Integer& Count() { return PondChannelInflowCount(S(), C()); }
Integer& Pitch() { return PondChannelInflowPitch(S(), C()); }
Integer& Method() { return PondChannelInflowMethod(S(), C()); }

// The largest 16-bit Integer, the type in which the cursor step and the flow count are kept.
constexpr Long kGridRowLimit = 32767;
constexpr Long kPasteRows = 10000;
const char* const kPitchMessage = "tは、0より大きい値を入力のこと";
const char* const kFileFilter = "ameﾌｧｲﾙ(*.ame)|*.ame|hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*";

// T as a whole number of minutes, halves to the even one; a value past 16 bits is kept at the limit.
Integer WholeMinutes(double v) {
  // 12.5 becomes 12 and 13.5 becomes 14. The limit is applied before the cast because a larger
  // value would not fit: 40000 ends as 32767.
  const double r = vb::Round(v);
  return static_cast<Integer>(std::clamp(r, -32768.0, 32767.0));
}

}  // namespace

// Places the controls and wires their events; the pond's values are put on the screen later, from
// Form_Load on.
Tarvo2IryuryoForm::Tarvo2IryuryoForm() : vb::Form("Tarvo2Iryuryo") {
  SetBorderStyle(vb::vbFixedSingle);
  SetClientSize(11520, 9360);

  Label3.SetCaption("河道に流入する流量データの入力方法");
  PlaceScreenTitle(Label3, 240, 120, 6600);
  Frame1.SetCaption("河道に流入する流量データの入力方法");
  Frame1.Move(240, 660, 11040, 840);
  Option1.SetCaption("降雨強度式(実績降雨を含む)から計算");
  Option1.SetToolTipText("断面形状は上下流端とも単断面か複断面のどちらかに統一すること");
  Option1.Move(240, 360, 4200, 300);
  Option2.SetCaption("流量データ入力");
  Option2.Move(4680, 360, 2040, 300);
  CaptionFlowFileInput(Command2);
  Command2.Move(7080, 270, 1560, 435);

  Frame3.Move(240, 1620, 11040, 6600);
  Label4.SetCaption("洪水名称");
  Label4.Move(240, 360, 1080, 300);
  Text1.Move(1320, 330, 3600, 330);
  Label2.SetCaption("入力時間ピッチ T(分)=");
  Label2.SetToolTipText("Δt≦tで、tがΔtで割り切れること");
  Label2.Move(240, 840, 2520, 300);
  Text2.SetToolTipText("Δt≦tで、tがΔtで割り切れること");
  Text2.Move(2760, 810, 840, 330);
  Label1.Move(3720, 840, 1440, 300);
  Label5.SetCaption("データ配列                　名称、流量数、ピッチ、    (継続時間-流量)、()の    流量数繰り返し");
  Label5.SetWordWrap(true);
  Label5.Move(240, 1320, 2760, 1200);
  vb::WrapAtBlanks(Label5);
  Label6.SetCaption("No");
  Label7.SetCaption("継続時間(分)");
  Label8.SetCaption("流量(m /s)");
  Label6.SetAlignment(vb::vbCenter);
  Label7.SetAlignment(vb::vbCenter);
  Label8.SetAlignment(vb::vbCenter);
  // The heading widths are read back in Form_Load as the grid's column widths. They add up to 720
  // + 1560 + 1680 = 3960, and the grid is made 300 wider than that.
  const Single gx = 5280, gy = 360;
  Label6.Move(gx, gy, 720, 300);
  Label7.Move(gx + 720, gy, 1560, 300);
  Label8.Move(gx + 2280, gy, 1680, 300);
  Label9.SetCaption("3");
  Label9.SetFontSize(6);
  vb::PlaceRaised(Label9, Label8, "流量(m");
  fa.Move(gx, gy + 300, 3960 + 300, 5400);
  CaptionRowCommands(Command11, Command12, Command13);
  Command13.SetBackColor(vb::RGB(255, 192, 192));
  Command1.SetCaption("ファイル登録");
  Command1.SetToolTipText("流量データのみのファイルを登録します");
  Command11.Move(240, 2760, 1440, 435);
  Command12.Move(240, 3300, 1440, 435);
  Command13.Move(240, 3840, 1440, 435);
  Command1.Move(240, 4560, 1800, 435);

  PlaceFootRow(Command3, Command4, Command20, Command21, "前画面", "次画面", {3600, 8520, 1440, 480, 1680});
  LoadGridEditMenu(mnuEdit, mniED, EditMenuChoice);

  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  // The focus moves on the mouse release and not in the click handler, so choosing an option from
  // the keyboard leaves the focus on it.
  Option1.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  Option2.MouseUp = [this](Integer, Integer, Single, Single) {
    if (Frame3.Visible()) {
      fa.Select(0, 2);
      fa.SetFocus();
    } else {
      Command21.SetFocus();
    }
  };

  // Stored with each change of the text. The name is kept by column alone, so the stages of one
  // column share it.
  Text1.Change = [this] { LateralFloodName(C()) = Text1.Text(); };
  Text1.GotFocus = [this] { SelectAllText(Text1); };
  EnterMovesFocus(Text1, Text2);
  Text1.LostFocus = [this] { Text2.SetFocus(); };

  // Four digits allow at most 9999, which fits the Integer the pitch is stored in.
  Text2.SetMaxLength(4);
  // T is a whole number of minutes; a refused one leaves the earlier T. Leaving the field as it
  // was shown enters nothing.
  print::NumberEntry pitch;
  pitch.room.mask = "###0";
  pitch.room.holds = print::NumberRoom::Holds::Integer;
  pitch.stored = [] { return static_cast<vb::Double>(Pitch()); };
  pitch.store = [](vb::Double v) { Pitch() = static_cast<Integer>(v); };
  pitch.rule = [](vb::Double v) { return v > 0 ? vb::String() : vb::String(kPitchMessage); };
  pitch.beep = false;
  print::NumberFieldSteps pitchSteps;
  // The key is consumed, the durations are worked out again from the pitch, and the cursor goes to
  // the first flow.
  pitchSteps.entered = [this](Integer& key) {
    key = 0;
    ShowDurations();
    ShowFlows(Count(), false);
    fa.Select(0, 2);
    fa.SetFocus();
  };
  print::WireNumberField(Text2, pitch, pitchSteps);

  print::GridCellEditing editing;
  editing.editable = [](Long, Long col) { return col == 2; };
  // Rows count from 0 and steps from 1, hence the added 1. The result is false when the flow was
  // refused.
  editing.committed = [this](Long row, Long col, bool) {
    CursorStep = static_cast<Integer>(row + 1);
    return col != 2 || StoreFlowCell(row);
  };
  editing.nextCell = [this] {
    // Stops at the last step and at the last grid row, whichever comes first. With 300 steps the
    // cursor can reach row 299, which is step 300.
    if (fa.Row() < StepBound() - 1 && fa.Row() < fa.Rows() - 1) fa.SetRow(fa.Row() + 1);
  };
  print::WireGridCellEditor(fa, Text, editing);
  // The handler just installed by the cell editor is kept and called from the new one, so this
  // must come after WireGridCellEditor. The cursor step is noted before the editor opens.
  auto openOnKey = fa.KeyPress;
  fa.KeyPress = [this, openOnKey](Integer& key) {
    CursorStep = static_cast<Integer>(fa.Row() + 1);
    openOnKey(key);
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) { CursorStep = static_cast<Integer>(fa.Row() + 1); };
  fa.RowColChange = [this] {
    // Keeps the array at least as long as the grid, so a row the cursor reaches has a flow behind
    // it. This matters after a paste, which makes the grid longer. The row's number is written at
    // the same time.
    if (StepBound() < fa.Rows()) Flows().ReDimPreserve(fa.Rows());
    fa.SetTextMatrix(fa.Row(), 0, std::to_string(fa.Row() + 1));
  };
  fa.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vb::vbRightButton) return;
    RunGridClipboardMenu(
        *this, fa, EditMenuChoice,
        [this](Long c1, Long c2, Long r1, Long r2) { CutChannelInflowGridCells(c1, c2, r1, r2); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyChannelInflowGridCells(c1, c2, r1, r2); },
        [this](Long c1, Long r1) { PasteChannelInflowGridCells(c1, r1); });
  };

  Command11.Click = [this] { InsertDelete(1, 0); };
  Command12.Click = [this] { InsertDelete(0, 1); };
  Command13.Click = [this] {
    // The last row and its value are kept.
    for (Long r = 0; r <= std::min(StepBound() - 2, fa.Rows() - 1); ++r) fa.SetTextMatrix(r, 2, "");
    for (Long k = 1; k <= StepBound() - 1; ++k) Flow(k) = 0;
    DataEditedFlag = 1;
    fa.Select(0, 2);
  };
  // The file buttons act on the release of any mouse button.
  Command1.MouseUp = [this](Integer, Integer, Single, Single) {
    // The chosen path is stored before writing, because the writer and the error message use it.
    // The frame's caption changes after the write has succeeded.
    if (!ChooseFile(true)) return;
    try {
      WriteChannelInflowFile();
    } catch (const vb::RuntimeError& e) {
      vb::Beep();
      vb::MsgBox(vb::String("ファイルに書き込めません") + "\r\n" + PondChannelInflowFile(S(), C()) + "\r\n" + e.what());
      return;
    }
    Frame3.SetCaption(PondChannelInflowFile(S(), C()));
    Command21.SetFocus();
  };
  Command2.MouseUp = [this](Integer, Integer, Single, Single) {
    if (!ChooseFile(false)) return;
    Frame3.SetCaption(PondChannelInflowFile(S(), C()));
    // The file is read into the model first; Hdisp(3) then refreshes the name, the pitch and the
    // grid from it.
    ReadChannelInflowFile();
    Hdisp(3);
    fa.Select(0, 2);
    fa.SetFocus();
  };

  Command21.Click = [this] { Next(); };
  Command20.Click = [this] {
    // The way back depends on the model's settings, and an InflowFormula of 2 is tested before the
    // infiltration choice.
    LeaveScreen(*this, InflowFormula == 2             ? "RRLryuiki"
                       : GuidelineInfiltration == 1 ? "Modelinput"
                       : GuidelineInfiltration == 2 ? "ModelinputUsui"
                                                    : "");
  };
  Command3.Click = [this] { LeaveScreen(*this, StartScreenName()); };
  Command4.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
}

void Tarvo2IryuryoForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption(WindowCaption);
  // Both values are taken before the lines below change the method and the array. A pond with no
  // method yet is therefore remembered as 0, not 1, and Next can bring back the earlier length.
  MethodOnLoad = Method();
  StepsOnLoad = static_cast<Single>(StepBound());
  CursorStep = 0;
  EditMenuChoice = 0;
  // Gives room for at least 300 flows; the grid's rows are then made to match the array.
  if (StepBound() < 300) Flows().ReDimPreserve(300);
  if (Method() == 0) Method() = 1;
  FlowMask = "###" + DischargeFormat;
  fa.SetCols(3);
  fa.SetFixedRows(0);
  fa.SetRows(std::min<Long>(StepBound(), kGridRowLimit));
  // The number and duration columns are fixed, so flows in column 2 are the one thing to edit.
  fa.SetFixedCols(2);
  fa.SetColWidth(0, static_cast<Long>(Label6.Width()));
  fa.SetColWidth(1, static_cast<Long>(Label7.Width()));
  fa.SetColWidth(2, static_cast<Long>(Label8.Width()));
  for (Long r = 0; r < fa.Rows(); ++r) fa.SetTextMatrix(r, 0, vb::Format(r + 1, "###0"));
  Option1.SetValue(false);
  Option2.SetValue(false);
  // Methods 2 and 3 share the second option, while a method outside 1 to 3 leaves neither chosen.
  if (Method() == 1)
    Option1.SetValue(true);
  else if (Method() == 2 || Method() == 3)
    Option2.SetValue(true);
  vb::Control* order[] = {&Option1, &Option2, &Text1, &Text2, &fa, &Command2, &Command1, &Command21, &Command20};
  Integer index = 0;
  for (vb::Control* c : order) c->SetTabIndex(index++);
}

void Tarvo2IryuryoForm::Form_Activate() {
  // The height is set first, since centring depends on it.
  SetHeight(9720);
  vb::CenterForm(*this);
}

// Drops the flood name and file name at once but leaves the flows in place; they are cleared in
// Next if this method is still chosen.
void Tarvo2IryuryoForm::Option1_Click() {
  Method() = 1;
  Command2.SetVisible(false);
  Frame3.SetVisible(false);
  LateralFloodName(C()) = "";
  PondChannelInflowFile(S(), C()) = "";
}

void Tarvo2IryuryoForm::Option2_Click() {
  // A pond that was on method 1 when the screen opened starts from an empty series; otherwise the
  // flows already entered are kept.
  if (MethodOnLoad == 1) {
    Count() = 0;
    for (Long k = 1; k <= StepBound(); ++k) Flow(k) = 0;
  }
  Method() = 2;
  // An unset pitch starts from the arrival time, the value Next compares it with.
  if (Pitch() == 0) Pitch() = WholeMinutes(PondArrivalTime(S(), C()));
  Command2.SetVisible(true);
  Frame3.SetVisible(true);
  // Comes after the method is set, because Hdisp leaves the grid alone under method 1.
  Hdisp(3);
}

// The count is the last step with a flow other than 0, found from the end. Zeros in between belong
// to the series, zeros after it do not: 0, 5, 0, 8, 0 gives 4. If the whole series is 0, the count
// stays as it was.
void Tarvo2IryuryoForm::ApplyCountRule() {
  for (Long k = StepBound(); k >= 1; --k)
    if (Flow(k) != 0) {
      Count() = static_cast<Integer>(std::min<Long>(k, 32767));
      return;
    }
}

bool Tarvo2IryuryoForm::StoreFlowCell(Long row) {
  const Long step = row + 1;
  // The array must be enlarged first, since the next line passes the step's element to be filled.
  if (step > StepBound()) Flows().ReDimPreserve(step);
  const vb::String refusal = HydrographFlowRefusal(fa.TextMatrix(row, 2), FlowMask, step, Flow(step));
  if (!refusal.empty()) RefuseInput(refusal);
  // Redrawn from the array whether the text was taken or refused, so the cell shows the flow that
  // is held.
  fa.SetTextMatrix(row, 2, vb::Format(Flow(step), FlowMask));
  ApplyCountRule();
  return refusal.empty();
}


void Tarvo2IryuryoForm::ShowDurations() {
  // The first row is time 0: with a pitch of 10, row 3 shows 30.
  for (Long r = 0; r < fa.Rows(); ++r) fa.SetTextMatrix(r, 1, vb::Format(r * static_cast<Long>(Pitch()), "#########0"));
}

// Writes up to lastStep or the last grid row. Rows after that keep their text, so a caller that
// shortens the series must pass a larger lastStep and ask for blanks beyond the count.
void Tarvo2IryuryoForm::ShowFlows(Long lastStep, bool blankBeyondCount) {
  for (Long k = 1; k <= std::min<Long>(lastStep, fa.Rows()); ++k) {
    if (blankBeyondCount && k > Count())
      fa.SetTextMatrix(k - 1, 2, "");
    else if (k <= StepBound())
      fa.SetTextMatrix(k - 1, 2, vb::Format(Flow(k), FlowMask));
  }
}

// Mode 2 recounts before drawing, as the drawing stops at the count. Mode 3 also fills the fields
// above the grid. Under method 1 the grid and the count are left alone.
void Tarvo2IryuryoForm::Hdisp(Single mode) {
  if (mode == 2 && Method() != 1) ApplyCountRule();
  if (Method() != 1) {
    ShowDurations();
    ShowFlows(Count(), false);
  }
  if (mode == 3) {
    Label1.SetCaption(" t=" + vb::Format(PondArrivalTime(S(), C()), "###0") + "分");
    Text1.SetText(LateralFloodName(C()));
    print::ShowFieldValue(Text2, Pitch(), "###0");
  }
}

void Tarvo2IryuryoForm::InsertDelete(Integer insert, Integer remove) {
  // The step is 0 until the grid has been used; the command then applies to the first row.
  if (CursorStep == 0) CursorStep = 1;
  const Long bound = StepBound();
  // The last step of the array is left out, as neither command may act on it.
  if (CursorStep > bound - 1) return;
  const Long at = CursorStep;
  Integer& count = Count();
  if (insert == 1) {
    // The shift would run past the array's end.
    if (count >= bound) {
      RefuseInput("これ以上行を追加できません");
      return;
    }
    // Runs from the end so that no flow is overwritten before it has moved. With 4 flows and the
    // cursor on step 2, 4 goes to 5, 3 to 4 and 2 to 3; step 2 becomes 0 and the count 5.
    for (Long k = count; k >= at; --k) Flow(k + 1) = Flow(k);
    Flow(at) = 0;
    ++count;
  } else if (remove == 1) {
    if (count <= 0) {
      RefuseInput("削除する行がありません");
      return;
    }
    // A step past the series is empty: deleting it leaves the series whole.
    if (at <= count) {
      for (Long k = at; k < count; ++k) Flow(k) = Flow(k + 1);
      --count;
      // The count is already reduced, so this is the old last step, whose value now stands one
      // step earlier as well.
      Flow(count + 1) = 0;
    }
  }
  DataEditedFlag = 1;
  // Asking for blanks beyond the count clears the row that a deletion has freed.
  ShowFlows(bound - 1, true);
  fa.SetFocus();
}

void Tarvo2IryuryoForm::CopyChannelInflowGridCells(Long c1, Long c2, Long r1, Long r2) {
  CopyGridBlock(fa, c1, c2, r1, r2);
}

void Tarvo2IryuryoForm::CutChannelInflowGridCells(Long c1, Long c2, Long r1, Long r2) {
  // The copy is taken before the cells are emptied. The number and duration columns may be copied
  // but are not cleared.
  CopyChannelInflowGridCells(c1, c2, r1, r2);
  for (Long r = r1; r <= r2; ++r)
    for (Long col = std::max<Long>(c1, fa.FixedCols()); col <= c2; ++col) {
      fa.SetTextMatrix(r, col, "");
      if (col == 2 && r + 1 <= StepBound()) Flow(r + 1) = 0;
    }
  // Recounts and draws again, so a cut cell inside the series comes back as a formatted 0 and not
  // as a blank.
  Hdisp(2);
}

void Tarvo2IryuryoForm::PasteChannelInflowGridCells(Long c1, Long r1) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  const ClipboardBlock block = SplitClipboardBlock(vb::Clipboard.GetText());
  // The block is cut off at the last row the grid will have, row 9999, and at the last column.
  const Long r2 = std::min<Long>(r1 + block.rows - 1, kPasteRows - 1);
  const Long c2 = std::min<Long>(c1 + block.cols - 1, fa.Cols() - 1);
  // Every pasted flow is judged before any is taken: a refused one refuses the block. A pasted
  // first flow is kept: it is not typed at duration 0.
  std::vector<vb::Double> flows;
  if (block.rows > 0 && c1 <= 2 && c2 >= 2) {
    for (Long r = r1; r <= r2; ++r) {
      vb::Double v = 0;
      // Block fields count from 1, so the cell at row r1 reads field row 1. The value goes into a
      // local variable, and the array is not touched while the block is being judged.
      const vb::String refusal = HydrographFlowRefusal(block.Field(2 - c1 + 1, r - r1 + 1), FlowMask, 0, v);
      if (!refusal.empty()) {
        RefuseInput(refusal);
        return;
      }
      flows.push_back(v);
    }
  }
  fa.SetRows(kPasteRows);
  // Clears grid text alone. Flows below the block stay in the array, and Hdisp(2) writes back
  // those within the new count.
  for (Long r = r1; r < std::min(r1 + kPasteRows, fa.Rows()); ++r) fa.SetTextMatrix(r, c1, "");
  if (block.rows == 0) return;
  for (Long r = r1; r <= r2; ++r) {
    fa.SetTextMatrix(r, 0, std::to_string(r + 1));
    for (Long col = c1; col <= c2; ++col) fa.SetTextMatrix(r, col, block.Field(col - c1 + 1, r - r1 + 1));
  }
  if (r2 + 1 > StepBound()) Flows().ReDimPreserve(r2 + 1);
  // The first pasted flow belongs to step r1 + 1: pasted at row 4, it becomes step 5. The array
  // was lengthened just before to hold the last one.
  for (size_t i = 0; i < flows.size(); ++i) Flow(r1 + static_cast<Long>(i) + 1) = flows[i];
  fa.Select(r2, c2);
  Hdisp(2);
}

bool Tarvo2IryuryoForm::ChooseFile(bool save) {
  vb::String folder, name;
  if (ReadLastFolderRecord(kLastFolderChannelInflow, folder, name)) CommonDialog1.FileName = folder + name;
  // Makes a cancelled dialog raise an error, which the handler below turns into false.
  CommonDialog1.CancelError = true;
  CommonDialog1.Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNNoChangeDir | vb::cdlOFNPathMustExist |
                        vb::cdlOFNFileMustExist | vb::cdlOFNLongNames;
  CommonDialog1.Filter = kFileFilter;
  try {
    if (save) {
      CommonDialog1.DefaultExt = ".";
      CommonDialog1.ShowSave();
    } else {
      CommonDialog1.ShowOpen();
    }
  } catch (const vb::RuntimeError&) {
    return false;  // cancelled: nothing changes
  }
  if (CommonDialog1.FileName.empty()) return false;
  PondChannelInflowFile(S(), C()) = save ? vb::Trim(CommonDialog1.FileName) : CommonDialog1.FileName;
  return true;
}

void Tarvo2IryuryoForm::Next() {
  if (Method() == 1) {
    for (Long k = 1; k <= StepBound(); ++k) Flow(k) = 0;
    // The entry screen may have lengthened the array, so it goes back to the length found on
    // loading, with at least one step.
    Flows().ReDimPreserve(std::max<Long>(static_cast<Long>(StepsOnLoad), 1));
    LeaveToNextScreen(*this, "Kouujoken");
    return;
  }
  // Cells may have changed since the last count, and the checks and the trimming below depend on
  // it.
  ApplyCountRule();
  if (static_cast<Single>(Pitch()) != PondArrivalTime(S(), C())) {
    vb::Beep();
    vb::MsgBox(vb::String("入力時間ピッチ(T)は") + "\r\n" + "洪水到達時間(t)と同じにすること");
    return;
  }
  if (Count() <= 1) {
    vb::Beep();
    vb::MsgBox("流入データがありません");
    return;
  }
  // The steps are shared by every pond: never below another pond's hydrograph.
  Long keep = Count();
  for (long s = Flows().LBound(1); s <= Flows().UBound(1); ++s)
    for (long c = Flows().LBound(2); c <= Flows().UBound(2); ++c)
      if ((s != S() || c != C()) && PondChannelInflowMethod(s, c) >= 2) keep = std::max<Long>(keep, PondChannelInflowCount(s, c));
  // The smaller of the two is used so that this step can shorten the array but not lengthen it.
  Flows().ReDimPreserve(std::min(keep, StepBound()));
  LeaveToNextScreen(*this, "Tarvo2Isekijoken");
}

}  // namespace ui
