/*
 * Runs the small window of one pond cell: its facility kind, its travel time to the pond
 * downstream, and the buttons that read a file, output a hydrograph or open an input screen.
 * IsHydrographCell decides whether the cell holds a .dat pond or an .hdg hydrograph, and with that
 * the file type, the reader and the screen opened. CurrentStage and CurrentColumn pick the cell
 * and must be set before the window is shown. The buttons hand their outcome on through shared
 * globals such as CalcContext and SkipNextRefresh, set before the window unloads.
 */
#include "ui/pond/zike_in_kei.h"
#include "platform/runtime/vb.h"

#include <algorithm>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/driver_state.h"
#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "model/file_names.h"
#include "model/hydrograph_file.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "platform/runtime/paths.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/pond/catchment_services.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/pond_file_dialog.h"

namespace ui {

using namespace model;

namespace {

constexpr vb::Long kLightBlue = vb::RGB(128, 128, 255);
constexpr vb::Long kGreen = vb::RGB(0, 255, 0);
constexpr vb::Long kYellow = vb::RGB(255, 255, 0);

bool HasDataFile() {
  return PondFileNames.Contains(CurrentStage, CurrentColumn) && !PondFileNames(CurrentStage, CurrentColumn).empty();
}

void ColouredButton(vb::CommandButton& button, const char* caption, const char* tip, vb::Long colour) {
  button.SetCaption(caption);
  button.SetToolTipText(tip);
  button.SetStyle(vb::vbButtonGraphical);
  button.SetBackColor(colour);
}

// Combo entry of a stored facility kind (4 and 5 both "施設なし").
int KindEntry(Integer kind) {
  // Kinds start at 1 and entries at 0: 1 gives 0, 3 gives 2, 4 and 5 give 3. Any other kind gives
  // -1, which callers take as nothing to select.
  if (kind >= 1 && kind <= 3) return kind - 1;
  if (kind == 4 || kind == 5) return 3;
  return -1;
}

}  // namespace

bool IsHydrographCell() {
  // Option 1 makes every cell a pond. Option 2 does so for a single stage or for stage 2, so in a
  // two-stage plan the cells of stage 1 are hydrographs. Under other options all cells are.
  if (AutoHydroOption == 1) return false;
  if (AutoHydroOption == 2 && (StageCount == 1 || CurrentStage == 2)) return false;
  return true;
}

ZikeInKeiForm::ZikeInKeiForm() : vb::Form("ZikeInKei") {
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(3255, 4530);
  Label17.SetCaption("池");
  Label17.Move(600, 480, 495, 375);
  Label17.SetFontSize(12);
  Label16.Move(1080, 480, 1335, 375);
  Label16.SetFontSize(12);
  Label13.Move(600, 960, 1935, 255);
  Label13.SetToolTipText("選択池のデータファイル名");
  Combo1.SetStyle(vb::vbComboDropdown);
  Combo1.Move(840, 1320, 1335, 315);
  Label23.SetCaption("到達時間(分)");
  Label23.SetToolTipText("下流池までの洪水到達時間(分)");
  Label23.Move(600, 1680, 1215, 255);
  Text1.SetAlignment(vb::vbRightJustify);
  Text1.SetToolTipText("下流池までの洪水到達時間(分)");
  Text1.Move(1800, 1680, 715, 285);
  ColouredButton(Command2, "ハイドロ出力", "選択池のハイドロ（放流量）ファイル出力を行う（ハイドロ出力型計算方法で使用）",
                 kLightBlue);
  Command2.Move(840, 2280, 1455, 375);
  ColouredButton(Command1, "ﾌｧｲﾙ入力\r\nﾒﾆｭｰへ", "選択池のデータ入力を行い即メニューへ", kGreen);
  Command1.Move(480, 2760, 975, 615);
  ColouredButton(Command3, "入力", "選択池のﾃﾞｰﾀを入力する、又は、入力されているﾃﾞｰﾀの確認・変更をする", kYellow);
  Command3.Move(1680, 2760, 975, 615);
  Command4.SetCaption("Cancel");
  Command4.SetToolTipText("メニューに戻る");
  Command4.Move(960, 3600, 1095, 495);

  Combo1.Click = [this] { Combo1_Click(); };
  // The travel time is judged before it is stored: a refused one leaves the earlier time. Leaving
  // the field as it was shown enters nothing.
  print::NumberEntry minutes;
  minutes.room.mask = "###0";
  minutes.room.holds = print::NumberRoom::Holds::Single;
  minutes.stored = [] { return vb::Double{PondDownstreamArrivalMinutes(CurrentStage, CurrentColumn)}; };
  minutes.store = [](vb::Double v) { PondDownstreamArrivalMinutes(CurrentStage, CurrentColumn) = static_cast<Single>(v); };
  minutes.rule = [](vb::Double v) -> vb::String {
    const auto m = static_cast<Single>(v);
    // Judged as Single, the type it is stored in. Above 0 up to and including 120 passes; the
    // negated test also refuses a NaN.
    if (!(m > 0) || m > 120) return kTravelTimeRangeMessage;
    // A step of 0 means there is nothing to be a multiple of. With a step of 10, 30 passes and 35
    // is refused.
    if (TimeStepMinutes != 0 && engine::IsNotMultipleOfStep(m, TimeStepMinutes) == 1)
      return "計算時間(" + engine::PlainNumber(TimeStepMinutes) + "分)の倍数を入力すること";
    return {};
  };
  print::NumberFieldSteps steps;
  steps.focused = [this] { timeAtFocus_ = PondDownstreamArrivalMinutes(CurrentStage, CurrentColumn); };
  steps.entered = [this](Integer& keyCode) {
    keyCode = 0;
    Command1.SetFocus();
  };
  steps.left = [this](bool) {
    // Stored times are compared, not texts, so a refused entry or a retyped equal value does not
    // count as a change. Command4_Click reads the flag.
    if (PondDownstreamArrivalMinutes(CurrentStage, CurrentColumn) != timeAtFocus_) OptionsChanged = 1;
  };
  print::WireNumberField(Text1, minutes, steps);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void ZikeInKeiForm::Form_Load() {
  SetCaption("各池のﾃﾞｰﾀ入力・計算");
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  const bool pondCell = !IsHydrographCell();
  Combo1.SetVisible(pondCell);
  Command2.SetVisible(pondCell);
  Text1.SetMaxLength(4);
  if (HasDataFile()) {
    DataFileName = PondFileNames(CurrentStage, CurrentColumn);
    LastFolder.clear();
    LastFileName.clear();
    SplitPathIntoFolderAndName(DataFileName);
    LastFolder = PathHead;
    LastFileName = PathTail;
  } else {
    DataFileName.clear();
  }
  if (MenuStage >= StageCount)
    Label16.SetCaption("最終池");
  else
    Label16.SetCaption(std::to_string(MenuStage) + "段目" + std::to_string(MenuColumn) + "番");
  Combo1.Clear();
  // A missing text still adds a blank entry, so the list positions stay those KindEntry returns.
  for (long k = 1; k <= 4; ++k) Combo1.AddItem(FacilityKindTexts.Contains(k) ? FacilityKindTexts(k) : vb::String());
  const int entry = KindEntry(PondFacilityType(CurrentStage, CurrentColumn));
  if (entry >= 0) Combo1.SetListIndex(entry);
  LeavingByButton = 0;
  if (DesignMode == 1) {
    Command1.SetEnabled(false);
    Command2.SetEnabled(false);
    Combo1.SetEnabled(false);
  }
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Combo1, &Text1, &Command1, &Command3, &Command2, &Command4})
    c->SetTabIndex(tab++);
}

// Runs at each activation, so also on coming back from ZInput, which Command3_Click opens without
// unloading this window.
void ZikeInKeiForm::Form_Activate() { Hyoji(); }

void ZikeInKeiForm::Hyoji() {
  if (HasDataFile()) Label13.SetCaption(LastFileName);
  // A reference, so an unset kind 0 becomes 2 in the pond's data and not just on screen.
  Integer& kind = PondFacilityType(CurrentStage, CurrentColumn);
  if (kind == 0) kind = 2;
  const int entry = KindEntry(kind);
  // Setting the index runs Combo1_Click, which moves the focus to Command1; an entry already
  // selected is left alone.
  if (entry >= 0 && Combo1.ListIndex() != entry) Combo1.SetListIndex(entry);
  const bool last = MenuStage == StageCount;
  Label23.SetVisible(!last);
  Text1.SetVisible(!last);
  if (!last) {
    print::ShowFieldValue(Text1, PondDownstreamArrivalMinutes(CurrentStage, CurrentColumn), "###0");
  }
}

void ZikeInKeiForm::Combo1_Click() {
  if (CurrentStage == 0) return;
  const vb::String text = Combo1.Text();
  // The kind is found by text; the fourth entry is stored as 5, and a text that matches none
  // stores 0, which Hyoji later turns into 2.
  Integer kind = 0;
  for (long k = 1; k <= 4; ++k)
    if (FacilityKindTexts.Contains(k) && text == FacilityKindTexts(k)) kind = k == 4 ? 5 : static_cast<Integer>(k);
  PondFacilityType(CurrentStage, CurrentColumn) = kind;
  Command1.SetFocus();
}

void ZikeInKeiForm::Command1_Click() {
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  CalcContext = 11;
  InputStartMode = 1;
  // The record of the last folder serves where the pond has no file of its own, and from stage 10
  // on in any case. If it cannot be read, the folder already in LastFolder stays.
  if (!HasDataFile() || CurrentStage >= 10) {
    vb::String folder, name;
    if (ReadLastFolderRecord(kLastFolderPond, folder, name)) {
      LastFolder = folder;
      LastFileName = name.empty() ? vb::String("HEIYO8.dat") : name;
    }
  }
  if (LastFolder.empty()) LastFolder = vb::SystemPath(DataFolder, "\\Tarvo1Data\\");
  const bool pondCell = !IsHydrographCell();
  const vb::String preferred = pondCell ? "dat" : "hdg";
  if (LastFileName.empty()) LastFileName = "*." + preferred;
  const vb::String datEntry = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat";
  const vb::String hdgEntry = "ﾊｲﾄﾞﾛﾌｧｲﾙ(*.hdg)|*.hdg";
  CommonDialog1.InitDir.clear();
  // Joined without a separator, so LastFolder has to end in one.
  CommonDialog1.FileName = LastFolder + LastFileName;
  CommonDialog1.DefaultExt = "." + preferred;
  CommonDialog1.Filter = (pondCell ? datEntry + "|" + hdgEntry : hdgEntry + "|" + datEntry) + "|全てのﾌｧｲﾙ(*.*)|*.*";
  const vb::String chosen = vb::Trim(RunFileDialog(CommonDialog1, false,
                                                   vb::cdlOFNNoChangeDir | vb::cdlOFNPathMustExist |
                                                       vb::cdlOFNFileMustExist | vb::cdlOFNLongNames));
  bool read = false;
  if (!chosen.empty()) {
    // The chosen name is kept as it is spelt (the main window reads the file again by it), or as
    // the file read is spelt on disk when the case-blind lookup found it.
    const vb::String path = chosen;
    // Only a file that was read becomes the pond's file.
    const vb::String previous = PondFileNames(CurrentStage, CurrentColumn);
    vb::String file = path;
    if (pondCell) {
      DataErrorState = 0;
      LoadProjectFile(file);  // the file read, by its name on disk
      read = DataErrorState == 0;
    } else {
      // ReadHydrographFile takes no path, so the name has to be in the pond's entry before the
      // call; the else branch below takes it back if the read fails.
      PondFileNames(CurrentStage, CurrentColumn) = path;
      read = ReadHydrographFile();
    }
    if (read) {
      DataFileName = file;
      PondFileNames(CurrentStage, CurrentColumn) = file;
      SplitPathIntoFolderAndName(file);
      LastFolder = PathHead;
      LastFileName = PathTail;
      InputStartMode = 1;
      // the data changed: no earlier "nothing changed" may skip the window's calculation
      SkipNextRefresh = 0;
    } else {
      PondFileNames(CurrentStage, CurrentColumn) = previous;
    }
  }
  Hyoji();
  // Nothing read (a cancel or a refused file): the window computes nothing again, as it does after
  // a screen left without a change.
  if (!read || (StageCount == 2 && CurrentStage == 1 && AutoHydroOption == 2)) SkipNextRefresh = 1;
  Unload();
}

void ZikeInKeiForm::Command2_Click() {
  if (!HasDataFile()) {
    vb::Ebel();
    vb::MsgBox(kNoDataFileMessage);
    return;
  }
  CalcGroupKind = 1;
  CalcGroupSubKind = 2;
  CalcContext = 12;
  const long s = CurrentStage, c = CurrentColumn;
  DataFileName = PondFileNames(s, c);
  // A count of 0 gives 1 case; otherwise tank kind 1 gives the stored count and other kinds give
  // 2.
  const long cases = PondCaseCount(s, c) == 0 ? 1 : (PondTankKind(s, c) == 1 ? PondCaseCount(s, c) : 2);
  // Series already there with enough cases are kept as they are. RouteLevelSeries stands for the
  // whole group, which is sized together here.
  if (!RouteLevelSeries.IsDimensioned() || RouteLevelSeries.UBound(2) < cases) {
    const Single pitch = engine::PondRainStepMinutes.Contains(s, c) ? engine::PondRainStepMinutes(s, c) : 0;
    // Rounds the arrival time plus rain step to whole time steps: 25 + 10 over 10 is 3.5, and 3.5
    // + 0.5001 cut down gives 4. A time step of 0 adds none.
    const long extra =
        TimeStepMinutes != 0 ? static_cast<long>(vb::Int((PondArrivalTime(s, c) + pitch) / TimeStepMinutes + 0.5001)) : 0;
    const long steps = std::max<long>(1, static_cast<long>(PondStepCount(s, c)) + std::max<long>(extra, 0));
    long n = 0;
    if (PondTankKind(s, c) == 1)
      n = PondOutletCount(s, c);
    else if (PondTankKind(s, c) == 2)
      n = std::max<long>(PondTwoTankFacilityCount(s, c, 1), PondOutletCount(s, c));
    RouteLevelSeries.ReDim(steps, cases);
    RouteAreaSeries.ReDim(steps, cases);
    RouteStorageSeries.ReDim(steps, cases);
    RouteOutflowItems.ReDim(n + 5, steps + 2, cases);
    const long rows = std::max<long>(PondStorageTableRows(s, c), 0) + 1;
    RouteTableValues.ReDim(cases, 2, PondOutletCount(s, c) + 3, rows);
    RouteTableLevelSeries.ReDim(cases, rows);
    RouteTableStorageSeries.ReDim(cases, rows);
  }
  LoadPondResultWorkFile();
  SkipNextRefresh = 1;
  Unload();
  // Each tank kind has its own output screen; for a kind other than 1 or 2 the window just closes.
  if (PondTankKind(s, c) == 1)
    ui::ShowScreen("ksogofileout");
  else if (PondTankKind(s, c) == 2)
    ui::ShowScreen("ksogofileoutToshiGata");
}

void ZikeInKeiForm::Command3_Click() {
  const Integer state = PondAutoCalcState(CurrentStage, CurrentColumn);
  // States 2 to 4 stop here with a message before any global is changed.
  if (state >= 2 && state <= 4) {
    vb::Ebel();
    vb::MsgBox(kAutoDesignShownMessage);
    return;
  }
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  DataFileName = HasDataFile() ? PondFileNames(CurrentStage, CurrentColumn) : vb::String();
  if (!IsHydrographCell()) {
    // 14 tells Command4_Click that the input screen was opened, so that Cancel does not set
    // SkipNextRefresh.
    CalcContext = 14;
    ui::ShowScreen("ZInput");
    return;
  }
  SkipNextRefresh = 1;
  CalcContext = 11;
  Unload();
  ui::ShowScreen("HydoGamenInput");
}

void ZikeInKeiForm::Command4_Click() {
  // The order matters: a changed travel time withdraws the skip that this line may set. After
  // ZInput (14) the flag is left as it stands unless the time changed.
  if (CalcContext != 14) SkipNextRefresh = 1;
  if (OptionsChanged == 1) SkipNextRefresh = 0;
  Unload();
}

}  // namespace ui
