#include "ui/pond/hydo_gamen_input.h"
#include "platform/runtime/vb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/file_names.h"
#include "model/grid_clipboard_text.h"
#include "model/hydrograph_file.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/shell_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/paths.h"
#include "platform/forms/label_metrics.h"
#include "ui/common/grid_row_buttons.h"
#include "ui/common/screen_types.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/pond_file_dialog.h"

namespace ui {

using namespace model;

namespace {

constexpr long kMinValues = 400;
constexpr const char* kValueMask = "###0.0000";
constexpr const char* kHdgFilter = "hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*";

long C() { return CurrentColumn; }

}  // namespace

HydoGamenInputForm::HydoGamenInputForm() : vb::Form("HydoGamenInput") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(12975, 9270);
  Frame3.Move(3120, 720, 6015, 8055);
  vb::Label& name = Label2.Load(1, Frame3);
  name.SetCaption("洪水名称");
  name.SetBackColor(vb::RGB(128, 255, 255));
  name.SetAlignment(vb::vbCenter);
  name.Move(120, 240, 975, 255);
  Text1.Move(1080, 240, 3255, 270);
  vb::Label& note = Label2.Load(2, Frame3);
  note.SetToolTipText("計算時は､自動的に洪水到達時間ごとになります");
  note.SetWordWrap(true);
  note.Move(80, 600, 5850, 650);
  Label2.Load(4, Frame3).SetCaption("No");
  Label2[4].Move(720, 1320, 450, 255);
  Label3.Load(1, Frame3).SetCaption("継続時間(分)");
  Label3[1].Move(1180, 1320, 1320, 255);
  Label4.Load(1, Frame3).SetCaption("流量(m /s)");
  Label4[1].Move(2520, 1320, 1485, 255);
  Label4.Load(8, Frame3).SetCaption("3");
  Label21.Move(3960, 1320, 255, 255);
  fa.Move(720, 1560, 3525, 5540);
  Text.Move(1680, 2040, 1884, 348);
  Text.SetVisible(false);
  CaptionRowCommands(Command11, Command12, Command13, true);
  Command11.Move(120, 2160, 615, 495);
  Command12.SetStyle(vb::vbButtonGraphical);
  Command12.SetBackColor(vb::RGB(255, 128, 128));
  Command12.Move(120, 2760, 615, 495);
  Command13.SetStyle(vb::vbButtonGraphical);
  Command13.SetBackColor(vb::RGB(255, 128, 128));
  Command13.Move(120, 4200, 615, 615);
  CaptionFlowFileInput(Command2);
  Command2.Move(4320, 1320, 1455, 495);
  Command1.SetCaption("ファイル登録");
  Command1.SetToolTipText("流量データのみのファイルを登録します");
  Command1.Move(4320, 6480, 1455, 495);
  Label5.SetCaption("データ配列\r\n　名称、流量数、ピッチ、\r\n(流量)、()の流量数繰り返し");
  Label5.SetWordWrap(true);
  Label5.Move(960, 7200, 2655, 735);
  Command20.SetCaption("Cancel");
  Command20.Move(10920, 8520, 975, 615);
  Command21.SetCaption("戻る");
  Command21.Move(12000, 8520, 855, 615);

  print::GridCellEditing editing;
  editing.editable = [](Long, Long col) { return col == 2; };
  editing.committed = [this](Long, Long, bool leaving) { return StoreCell(!leaving); };
  editing.nextCell = [this] {
    if (fa.Row() < fa.Rows() - 1) fa.SetRow(fa.Row() + 1);
  };
  print::WireGridCellEditor(fa, Text, editing);
  auto open = fa.KeyPress;
  fa.KeyPress = [this, open](Integer& keyAscii) {
    CursorStep = static_cast<Integer>(fa.Row() + 1);
    open(keyAscii);
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) { CursorStep = static_cast<Integer>(fa.Row() + 1); };
  LoadGridEditMenu(mnuEdit, mniED, EditMenuChoice);
  fa.MouseDown = [this](Integer button, Integer, Single, Single) {
    if (button != vb::vbRightButton) return;
    RunGridClipboardMenu(
        *this, fa, EditMenuChoice, [this](Long c1, Long c2, Long r1, Long r2) { CutHydrographGridCells(c1, c2, r1, r2, 1); },
        [this](Long c1, Long c2, Long r1, Long r2) { CopyHydrographGridCells(c1, c2, r1, r2, 1); },
        [this](Long c1, Long r1) { PasteHydrographGridCells(c1, r1, 1); });
  };

  Text1.Change = [this] { PondFloodName(1, C()) = Text1.Text(); };
  Text1.GotFocus = [this] {
    nameAtFocus_ = PondFloodName(1, C());
    SelectAllText(Text1);
  };
  Text1.KeyPress = [](Integer& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
  };
  Text1.KeyDown = [this](Integer& keyCode, Integer) {
    if (keyCode != vb::vbKeyReturn) return;
    keyCode = 0;
    fa.Select(0, 2);
    fa.SetFocus();
  };
  Text1.LostFocus = [this] {
    if (PondFloodName(1, C()) != nameAtFocus_) DataEditState = 1;
    fa.Select(0, 2);
    fa.SetFocus();
  };
  Command11.Click = [this] { InsertDelete(1, 0); };
  Command12.Click = [this] { InsertDelete(0, 1); };
  Command13.Click = [this] {
    const long bound = Bound();
    for (long r = 0; r <= bound - 2 && r < fa.Rows(); ++r) fa.SetTextMatrix(r, 2, "");
    for (long i = 1; i <= bound - 1; ++i) PondGivenHydrograph(1, C(), i) = 0;
    DataEditState = 1;
    fa.Select(0, 2);
  };
  Command1.MouseUp = [this](Integer, Integer, Single, Single) { WriteFile(); };
  Command2.MouseUp = [this](Integer, Integer, Single, Single) { ReadFile(); };
  Command20.Click = [this] {
    LeavingByButton = 0;
    SkipNextRefresh = 1;
    Unload();
  };
  Command21.Click = [this] { Leave(); };
}

long HydoGamenInputForm::Bound() const { return PondGivenHydrograph.IsDimensioned() ? PondGivenHydrograph.UBound(3) : 0; }

void HydoGamenInputForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  SetCaption("ハイドロデータ入力");
  DataEditState = 0;
  if (Bound() < kMinValues) PondGivenHydrograph.ReDimPreserve(kMinValues);
  vb::Label& three = Label4[8];
  three.SetFontSize(6);
  vb::PlaceRaised(three, Label4[1], "流量(m");
  stepAtLoad_ = TimeStepMinutes;
  Label2[2].SetCaption("入力時間ピッチは､自動的に全体の計算時間ﾋﾟｯﾁ(Δt=" + FormatNumberPadded(TimeStepMinutes, "###0") +
                       "分)になります。後で、計算ピッチを変更してもピッチの値のみが自動的に変更されます");
  fa.SetCols(3);
  fa.SetFixedRows(0);
  fa.SetRows(Bound());
  fa.SetFixedCols(2);
  fa.SetColWidth(0, 455);
  fa.SetColWidth(1, 1350);
  fa.SetColWidth(2, 1450);
  for (long r = 0; r < fa.Rows(); ++r) fa.SetTextMatrix(r, 0, std::to_string(r + 1));
  Hdisp(3);
  fa.Select(0, 2);
  fa.SetTopRow(0);
  fa.SetTabIndex(0);
  Text1.SetTabIndex(1);
  Command2.SetTabIndex(2);
  Command1.SetTabIndex(3);
  Command21.SetTabIndex(4);
}

void HydoGamenInputForm::Form_Activate() {
  SetHeight(9720);
  vb::CenterForm(*this);
}

void HydoGamenInputForm::ApplyCountRule() {
  for (long i = Bound(); i >= 1; --i)
    if (PondGivenHydrograph(1, C(), i) != 0) {
      PondGivenHydrographCount(1, C()) = i;
      return;
    }
}

void HydoGamenInputForm::Hdisp(Single mode) {
  if (mode == 2) ApplyCountRule();
  for (long r = 0; r < fa.Rows(); ++r)
    fa.SetTextMatrix(r, 1, FormatNumberPadded(std::nearbyint(static_cast<double>(stepAtLoad_) * r), "#####0"));
  const long count = std::min<long>(PondGivenHydrographCount(1, C()), fa.Rows());
  for (long r = 0; r < count; ++r)
    fa.SetTextMatrix(r, 2, FormatNumberPadded(PondGivenHydrograph(1, C(), r + 1), kValueMask));
  if (mode == 3) Text1.SetText(PondFloodName(1, C()));
}

bool HydoGamenInputForm::StoreCell(bool checkChange) {
  const long row = fa.Row();
  CursorStep = static_cast<Integer>(row + 1);
  vb::String refusal;
  if (fa.Col() == 2 && CursorStep <= Bound()) {
    double& value = PondGivenHydrograph(1, C(), CursorStep);
    const double before = value;
    refusal = HydrographFlowRefusal(fa.TextMatrix(row, 2), kValueMask, CursorStep, value);
    if (checkChange && value != before) DataEditState = 1;
    fa.SetTextMatrix(row, 2, FormatNumberPadded(value, kValueMask));
  }
  ApplyCountRule();
  if (refusal.empty()) return true;
  RefuseInput(refusal);
  return false;
}

void HydoGamenInputForm::InsertDelete(Integer insert, Integer remove) {
  const long bound = Bound();
  const long k = std::max<long>(CursorStep, 1);
  if (k > bound - 1) return;
  Long& count = PondGivenHydrographCount(1, C());
  const long c = C();
  if (insert == 1) {
    // The last value would be pushed out of the series.
    if (count >= bound) {
      vb::Ebel();
      vb::MsgBox("流量データは" + std::to_string(bound) + "個までです\r\n行を追加できません");
      fa.SetFocus();
      return;
    }
    ++count;
    for (long i = count; i >= k + 1; --i) PondGivenHydrograph(1, c, i) = PondGivenHydrograph(1, c, i - 1);
    PondGivenHydrograph(1, c, k) = 0;
  } else if (remove == 1 && k <= count) {
    // A step past the series is empty: deleting it leaves the series whole.
    for (long i = k; i <= count - 1; ++i) PondGivenHydrograph(1, c, i) = PondGivenHydrograph(1, c, i + 1);
    --count;
    if (count + 1 <= bound) PondGivenHydrograph(1, c, count + 1) = 0;
  }
  DataEditState = 1;
  for (long i = 1; i <= bound - 1 && i - 1 < fa.Rows(); ++i)
    fa.SetTextMatrix(i - 1, 2, i > count ? vb::String() : FormatNumberPadded(PondGivenHydrograph(1, c, i), kValueMask));
  fa.SetFocus();
}

void HydoGamenInputForm::CopyHydrographGridCells(Long c1, Long c2, Long r1, Long r2, Single) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  CopyGridBlock(fa, c1, c2, r1, r2);
}

void HydoGamenInputForm::CutHydrographGridCells(Long c1, Long c2, Long r1, Long r2, Single mode) {
  if (c1 < fa.FixedCols() || r1 < fa.FixedRows()) return;
  CopyHydrographGridCells(c1, c2, r1, r2, mode);
  for (Long r = r1; r <= r2; ++r)
    for (Long col = c1; col <= c2; ++col) {
      fa.SetTextMatrix(r, col, "");
      if (col == 2 && r + 1 <= Bound()) PondGivenHydrograph(1, C(), r + 1) = 0;
    }
  Hdisp(2);
}

void HydoGamenInputForm::PasteHydrographGridCells(Long c0, Long r0, Single) {
  if (c0 < fa.FixedCols() || r0 < fa.FixedRows()) return;
  const ClipboardBlock block = SplitClipboardBlock(vb::Clipboard.GetText());
  if (block.rows == 0) return;
  const Long lastRow = std::min<Long>(r0 + block.rows - 1, fa.Rows() - 1);
  const Long lastCol = std::min<Long>(c0 + block.cols - 1, fa.Cols() - 1);
  // Every pasted flow is judged before any is taken: a refused one refuses the block.
  std::vector<double> flows;
  if (c0 <= 2 && lastCol >= 2)
    for (Long r = r0; r <= lastRow && r + 1 <= Bound(); ++r) {
      double v = 0;
      if (const vb::String refusal = HydrographFlowRefusal(block.Field(2 - c0 + 1, r - r0 + 1), kValueMask, 0, v);
          !refusal.empty()) {
        RefuseInput(refusal);
        return;
      }
      flows.push_back(v);
    }
  for (Long r = r0; r <= lastRow; ++r)
    for (Long col = c0; col <= lastCol; ++col) fa.SetTextMatrix(r, col, block.Field(col - c0 + 1, r - r0 + 1));
  for (size_t i = 0; i < flows.size(); ++i) PondGivenHydrograph(1, C(), r0 + static_cast<Long>(i) + 1) = flows[i];
  fa.SetRow(lastRow);
  fa.SetCol(lastCol);
  Hdisp(2);
}

bool HydoGamenInputForm::DialogStart() {
  vb::String folder, name;
  if (ReadLastFolderRecord(kLastFolderPond, folder, name)) {
    LastFolder = folder;
    LastFileName = name;
  }
  if (LastFolder.empty()) LastFolder = vb::SystemPath(DataFolder, "\\Tarvo1Data\\");
  if (LastFileName.empty()) LastFileName = "*.hdg";
  CommonDialog1.InitDir.clear();
  CommonDialog1.FileName = LastFolder + LastFileName;
  CommonDialog1.Filter = kHdgFilter;
  return true;
}

void HydoGamenInputForm::WriteFile() {
  DialogStart();
  CommonDialog1.DefaultExt = ".hdg";
  const vb::String chosen = RunFileDialog(
      CommonDialog1, true, vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist | vb::cdlOFNLongNames | vb::cdlOFNNoChangeDir);
  if (chosen.empty()) return;
  vb::String& file = PondFileNames(1, C());
  file = vb::Trim(chosen);
  ForceFileExtension(file, "hdg");
  try {
    WriteInputHydrographFile();
  } catch (const vb::RuntimeError&) {
    vb::Ebel();
    vb::MsgBox("ファイルの登録ができません");
    return;
  }
  DataEditState = 0;
  Command21.SetFocus();
}

void HydoGamenInputForm::ReadFile() {
  DialogStart();
  CommonDialog1.DefaultExt.clear();
  const vb::String chosen = RunFileDialog(
      CommonDialog1, false, vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist | vb::cdlOFNLongNames | vb::cdlOFNNoChangeDir);
  if (chosen.empty()) return;
  const vb::String previous = PondFileNames(1, C());
  PondFileNames(1, C()) = chosen;
  if (!ReadHydrographFile()) {
    PondFileNames(1, C()) = previous;
    return;
  }
  // A shorter file leaves no tail of the values before it.
  const long count = PondGivenHydrographCount(1, C());
  for (long i = std::max<long>(count, 0) + 1; i <= Bound(); ++i) PondGivenHydrograph(1, C(), i) = 0;
  SplitPathIntoFolderAndName(chosen);
  LastFolder = PathHead;
  LastFileName = PathTail;
  Frame3.SetCaption(LastFileName);
  try {
    WriteLastFolderRecord(kLastFolderPond, LastFolder, LastFileName);
  } catch (const vb::RuntimeError&) {
  }
  if (fa.Rows() < Bound()) fa.SetRows(Bound());
  for (long r = 0; r < fa.Rows(); ++r) {
    fa.SetTextMatrix(r, 0, std::to_string(r + 1));
    if (r >= count) fa.SetTextMatrix(r, 2, "");
  }
  Hdisp(3);
  fa.Select(0, 2);
  fa.SetFocus();
}

void HydoGamenInputForm::Leave() {
  ApplyCountRule();
  const Long count = PondGivenHydrographCount(1, C());
  if (count <= 1) {
    vb::Ebel();
    vb::MsgBox(kNoInflowDataMessage);
    return;
  }
  if (DataEditState == 1) {
    vb::Ebel();
    vb::MsgBox("ファイルの保存を行ってください");
    Command1.SetFocus();
    return;
  }
  PondGivenHydrograph.ReDimPreserve(count);
  if (MenuStage >= 1 && MenuStage <= 10 && MenuColumn >= 1 && MenuColumn <= 10) {
    const Integer index = PondIndexAtPosition(MenuStage, MenuColumn);
    if (index >= 1 && index <= 10 && PondFacilityType(MenuStage, index) == 0) PondFacilityType(MenuStage, index) = 2;
  }
  LeavingByButton = 0;
  Unload();
}

}  // namespace ui
