// The project commands of the main window: open, save, save as, pond save, new, close, and the
// clearing of all data that new, open and close share.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/driver_state.h"
#include "model/data_file.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_backup.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/record_io.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"
#include "ui/main/autodesign_panel.h"
#include "ui/main/modelmenu.h"
#include "ui/main/modelmenu_internal.h"
#include "model/print_settings.h"
#include "model/report_state.h"
#include "ui/main/print_services.h"

namespace ui {

using namespace vb;
using namespace model;

namespace {

const Long kDialogFlags = cdlOFNOverwritePrompt | cdlOFNNoChangeDir | cdlOFNPathMustExist | cdlOFNFileMustExist |
                          cdlOFNLongNames;

bool PageNumberingChanged() {
  return SavedPrintStartNumber != PrintStartNumber || SavedPrintFirstNumberedPage != PrintFirstNumberedPage ||
         SavedPageNumberStyle != PageNumberStyle || SavedPageNumberPosition != PageNumberPosition ||
         OptionsChangedSinceSave != 0;
}

String Trimmed(const String& s) { return vb::Trim(s); }

void DeleteResultWorkFiles() {
  try {
    const String system = SystemPath(DataFolder, "\\SystemData");
    if (!ListFiles(system, "*.$$$", NameCase::IgnoreCase).empty())
      Kill(SystemPath(system, "\\*.$$$"), NameCase::IgnoreCase);
  } catch (const RuntimeError&) {
  }
}

// Runs a file dialog; the chosen name, or "" for cancel and any other dialog error.
String RunDialog(CommonDialog& d, bool save) {
  d.CancelError = true;
  d.Flags = kDialogFlags;
  d.FilterIndex = 1;
  try {
    if (save)
      d.ShowSave();
    else
      d.ShowOpen();
  } catch (const RuntimeError&) {
    return {};
  }
  return d.FileName;
}

// The pond files an old project names, read into its network; the step field is to show the step
// of a pond that gives the network's. Ends at the first file refused (DataErrorState set).
void ReadOldProjectPonds(std::optional<Single>& shownStep) {
  ReadingOldProjectPonds = 1;
  MaxColumns = 0;
  for (long s = 1; s <= StageBound(); ++s) MaxColumns = std::max(MaxColumns, StagePondCount(s));
  DimensionPondArrays();
  for (long s = 1; s <= StageBound(); ++s) {
    CurrentStage = static_cast<Integer>(s);
    for (Integer c = 1; c <= StagePondCount(s); ++c) {
      CurrentColumn = c;
      if (PondFileNames(s, c).empty()) continue;
      CurrentCase = 0;
      model::CalcExecuted = 0;
      PondAutoCalcState(s, c) = 1;
      PondAutoCalcMenuFlags(s, c, 1) = 1;
      for (int f = 2; f <= 4; ++f) PondAutoCalcMenuFlags(s, c, f) = 0;
      AutoCalcActive = 0;
      model::HydroFloodName.clear();
      if (c <= 12) LateralFloodName(c).clear();
      StageTimeStepSource(s) = (PondPositionOfIndex(s, c) == 5 && s > 1) ? 1 : 0;
      if (AutoHydroOption == 1 || (AutoHydroOption == 2 && (StageCount == 1 || s == 2))) {
        String file = PondFileNames(s, c);
        LoadProjectFile(file);
        if (DataErrorState != 0) return;
        PondFileNames(s, c) = file;  // the spelling of the file read
      }
      if (StageTimeStepSource(s) == 1) shownStep = TimeStepMinutes;
    }
  }
}

}  // namespace

void ClearCurrentPondInput() {
  if (!CurrentPondInArrays()) return;
  ClearPondForReading();
  PondCombinedUse(CurrentStage, CurrentColumn) = 0;
}

String OpenExtension() {
  if (AutoHydroOption != 1) return "trm";
  if (DesignMode == 1) return "dat";
  switch (PreferredExtension) {
    case 1: return "trv";
    case 3: return "*";
    default: return "dat";
  }
}

String OpenFilter(const String& ext) {
  String word, rest;
  if (ext == "dat" && DesignMode == 1) {
    word = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
    rest = "|ﾃﾞｰﾀﾌｧｲﾙ(*.t2d)|*.t2d|全てのﾌｧｲﾙ(*.*)|*.*";
  } else if (ext == "trv") {
    word = "全ﾃﾞｰﾀﾌｧｲﾙ(*.";
    rest = "|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
  } else if (ext == "dat") {
    word = "個ﾃﾞｰﾀﾌｧｲﾙ(*.";
    rest = "|全ﾃﾞｰﾀﾌｧｲﾙ(*.trv)|*.trv|全てのﾌｧｲﾙ(*.*)|*.*";
  } else if (ext == "*") {
    word = "全てのﾌｧｲﾙ(*.";
    rest = "|全ﾃﾞｰﾀﾌｧｲﾙ(*.trv)|*.trv|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat";
  } else {
    word = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
    rest = "|全てのﾌｧｲﾙ(*.*)|*.*|全ﾃﾞｰﾀﾌｧｲﾙ(*.trv)|*.trv|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat";
  }
  return word + ext + ")|*." + ext + rest;
}

// ---- the questions before the data in memory are given up ----

int ModelmenuForm::AskToSaveBeforeLeaving(int kindCode) {
  const auto kind = static_cast<LeaveKind>(kindCode);
  const bool t2 = DesignMode == 1;
  if ((t2 || ProjectSaved != 1) && PageNumberingChanged()) {
    if (PondIsCurrent()) {
      String text;
      if (kind == LeaveKind::Exit)
        text = t2 ? "変更データが保存されていません\r\n保存しますか" : "全データおよび変更データが保存されていません\r\n保存しますか";
      else if (t2)
        text = "変更データが保存されていません。保存しますか";
      else if (kind == LeaveKind::Close)
        text = "全データが保存されていません。保存しますか";
      else
        text = "全データおよび変更データが保存されていません。保存しますか";
      if (AskStop(text) == vbYes) {
        if (!SaveAsByNetworkSize()) {
          MsgBox("データは保存されていません");
          return kSaveFailed;
        }
        // the open command ends here: the saved project is cleared and no file is read
        if (kind == LeaveKind::Open) return kSavedOnYes;
      }
    }
    OptionsChangedSinceSave = 0;
  }
  if (PondIsCurrent() && AutoDesignResultUnsaved() && CurrentPondInArrays()) {
    SaveAutoCalcResults = 0;
    const Integer st = PondAutoCalcState(CurrentStage, CurrentColumn);
    if (st >= 2 && st <= 4 && AskStop("自動計算結果を保存しますか") == vbYes) {
      SaveAutoCalcResults = 1;
      const bool written = SaveAsByNetworkSize();
      SaveAutoCalcResults = 0;
      if (!written) {
        MsgBox("自動計算結果は保存されていません");
        return kSaveFailed;
      }
      SetAutoDesignResultUnsaved(false);
    }
  }
  return kGoOn;
}

bool ModelmenuForm::SaveAsByNetworkSize() {
  if (StageCount != 1 || MaxColumns != 1) return ProjectSaveAs();
  return PondSaveAs();
}

// ---- open ----

void ModelmenuForm::mnuFileOpen_Click() {
  const bool t2 = DesignMode == 1;
  switch (AskToSaveBeforeLeaving(static_cast<int>(LeaveKind::Open))) {
    case kSaveFailed: return;
    case kSavedOnYes:
      DataEditState = 2;
      ClearAllProjectData();
      DataEditState = 0;
      return;
    default: break;
  }

  const String ext = OpenExtension();
  // the last folder of the mode
  String folder, name;
  if (const String found =
          FindShippedFile(SystemPath(DataFolder, "\\SystemData"), t2 ? "Zedu1T2.Dir" : "Zedu1.Dir");
      !found.empty()) {
    try {
      OpenDataFile(kDataSlot, found, DataFileMode::Input);
      if (!AtEndOfData(kDataSlot)) ReadDataField(kDataSlot, folder);
      if (!AtEndOfData(kDataSlot)) ReadDataField(kDataSlot, name);
      if (name.empty()) name = "HEIYO8.dat";
    } catch (const RuntimeError&) {
      folder.clear();
      name.clear();
    }
    AbandonDataFile(kDataSlot);
  }
  if (folder.empty()) folder = SystemPath(DataFolder, "\\Data\\");
  if (name.empty()) name = "*." + ext;

  CommonDialog1.InitDir = folder;
  CommonDialog1.FileName = ToNativePath(folder + name);
  CommonDialog1.DefaultExt = "." + ext;
  CommonDialog1.Filter = OpenFilter(ext);
  const String chosen = RunDialog(CommonDialog1, false);
  if (chosen.empty()) {
    // Cancel (or a dialog error): the project in memory stays as it was.
    CalcContext = 0;
    if (DataFileName.empty()) Form_Load();
    return;
  }

  // A file was chosen. Until it and the pond files an old project names are read, the window shows
  // nothing new: a refused file (or a declined hand-over) puts back the data, the names the next
  // save writes, the last folder and everything the open set for the reading, and the window
  // stays as it was.
  const ModelBackup before;
  std::array<Integer, kSettingsFieldCount> settings{};
  for (std::size_t k = 0; k < settings.size(); ++k) settings[k] = *SettingsFields()[k];
  record_io::Rollback kept(ProjectLoaded, CalcContext, ProjectSaved, CalcGroupKind, CalcGroupSubKind, PondRemovalMark,
                           DataFileName, ProjectFileName, InputStartMode, ReadingOldProjectPonds, CurrentCase,
                           model::CalcExecuted, AutoCalcActive, model::HydroFloodName, AutoHydroOptionChanged,
                           NetworkFileLabel, DisplayedDataVersion, DischargeRoundScale, DischargeFormat,
                           AreaRoundScale, AreaFormat, AreaFormatWide, FormulaBRoundScale, FormulaBFormat,
                           LevelFormat, VolumeRoundScale);
  SETBACK();
  ProjectLoaded = 1;
  CalcContext = 100;
  ProjectSaved = 0;
  CalcGroupKind = 1;
  CalcGroupSubKind = 1;
  for (long s = 1; s <= 10; ++s)
    for (long p = 1; p <= 10; ++p) PondRemovalMark(s, p) = 0;

  DataFileName = chosen;
  InputStartMode = 1;
  ReadingOldProjectPonds = 0;
  DataErrorState = 0;
  CurrentStage = 1;
  CurrentColumn = 1;
  StageTimeStepSource(1) = 1;
  OptionSetZero();
  OptionNewSet(1);
  LoadProjectFile(DataFileName);
  // the step the field shows once the reading stands
  const bool projectStepShown =
      DataErrorState == 0 && StageTimeStepSource(CurrentStage >= 1 && CurrentStage <= 10 ? CurrentStage : 1) == 1;
  const Single projectStep = TimeStepMinutes;
  std::optional<Single> shownStep;
  if (projectStepShown) shownStep = projectStep;
  if (DataErrorState == 0 && PondArraysDimensioned != 0) {
    MenuFnameS();
    if (DesignMode != 1 && CurrentPondInArrays() && PondDataVersion(CurrentStage, CurrentColumn) > 0 &&
        PondDataVersion(CurrentStage, CurrentColumn) < 3.1f)
      ReadOldProjectPonds(shownStep);
  }
  if (DataErrorState != 0) {
    before.Restore();
    for (std::size_t k = 0; k < settings.size(); ++k) *SettingsFields()[k] = settings[k];
    return;
  }
  kept.Keep();
  ProjectFileName = DataFileName;
  Nashing(3, "true");
  if (shownStep) ShowTimeStep(*shownStep);
  if (projectStepShown) LastShownTimeStep = projectStep;
  if (PondArraysDimensioned == 0) return;
  ISESEN(2);

  CurrentStage = static_cast<Integer>(StageBound());
  CurrentColumn = 1;
  MenuStage = CurrentStage;
  MenuColumn = 5;
  Bancolor2(0);
  PreviousMenuStage = MenuStage;
  PreviousMenuColumn = 5;
  ReadingOldProjectPonds = 0;
  NetworkEditState = 2;
  Settei();
  if (Command27.Visible()) Command27.SetFocus();
  Command27_Click();

  for (long s = 1; s <= 10; ++s)
    for (long c = 1; c <= 10; ++c) PrintPondSelected(s, c) = 0;
  PrintPondSelected(StageBound() >= 1 ? StageBound() : 1, 1) = 1;
  PrintGraphAxisSpecified = 0;
  PrintLevelDecimals = 3;
  Refresh();
  const bool handOverMismatch = StageBound() == 2 && FileAutoHydroOption > 0 && FileAutoHydroOption != AutoHydroOption;
  // A calculation refused leaves the project open with its pages saying 未計算, as after the input
  // chain, so that the chain can mend it.
  if (!handOverMismatch) {
    Refresh();
    AutoDesign->JidoSet();
    RunCalculation();
    if (DataErrorState == 1) {
      PointerAll(vbDefault);
      return;
    }
    PrintPart = 1;
    Option23.SetFocus();
    // The page drawn is also the one shown chosen: a mouse click on the page chosen before must
    // run its click again.
    Option23.SetValue(true);
    Printerprintm(1);
    CalcContext = 0;
  }

  for (long s = 1; s <= StageBound(); ++s)
    for (Integer c = 1; c <= StagePondCount(s); ++c) Fbold(static_cast<Integer>(s), c, 0);
  if (engine::NegativeIntensityWarning == 1) {
    MsgBox("降雨強度が負の値になります\r\n降雨強度式を見直してください");
    engine::NegativeIntensityWarning = 0;
  }
  if (PondIsCurrent()) {
    Long missing = 0;
    AutoDesign->Icommand6OK(missing);
    Command6.SetVisible(missing == 0);
    PrepareAutoPanel();
  } else {
    ShowAutoPanel(false);
    Command6.SetVisible(false);
  }
}

// ---- save ----

namespace {

// The reset after a pond's data were written: no automatic result stands for it any more.
void ResetAutoStateAfterWrite(ModelmenuForm&, Integer s, Integer c) {
  if (!PondAutoCalcState.Contains(s, c)) return;
  PondAutoCalcState(s, c) = 1;
  PondAutoCalcMenuFlags(s, c, 1) = 1;
  for (int f = 2; f <= 4; ++f) PondAutoCalcMenuFlags(s, c, f) = 0;
  if (AutoDesign.Loaded()) AutoDesign->Option2.SetValue(true);
}

}  // namespace

// The automatic-results question of the save commands; true when this command set the flag.
static bool AskAutoResultsOnSave() {
  if (SaveAutoCalcResults != 0 || !CurrentPondInArrays()) return false;
  const Integer st = PondAutoCalcState(CurrentStage, CurrentColumn);
  if (st < 2 || st > 4 || AskStop("自動計算結果を保存しますか") != vbYes) return false;
  SaveAutoCalcResults = 1;
  SetAutoDesignResultUnsaved(false);
  return true;
}

static bool NoPondToSave(ModelmenuForm& f) {
  if (PondIsCurrent()) return false;
  MsgBox("データが入力されていません");
  f.Option23.SetValue(true);
  return true;
}

static void ShowWriteFailed() { MsgBox("ファイルが保存できませんでした"); }

void ModelmenuForm::mnuFileSave_Click() {
  if (NoPondToSave(*this)) return;
  // After a pond file was opened the project name is that pond's file: the all-data file must
  // not be written into it, so the user chooses a name.
  const bool pondFileOpened = DesignMode != 1 && vb::LCase(vb::Right(ProjectFileName, 4)) == ".dat";
  if (DesignMode == 1 && !ProjectFileName.empty()) {
    SplitPathIntoFolderAndName(ProjectFileName);
    String tail = PathTail;
    const auto dot = tail.rfind('.');
    // An ending "dat" in other letters is the file read (LAT602.DAT), not a file to put beside it;
    // a name given the ending is the file of that name in the folder, whatever the case of its letters.
    if (dot == String::npos || vb::LCase(tail.substr(dot + 1)) != "dat")
      ProjectFileName = FindStoredFile(PathHead + (dot == String::npos ? tail : tail.substr(0, dot)) + ".dat");
  }
  if (ProjectFileName.empty() || pondFileOpened) {
    mnuFileSaveAs_Click();
    return;
  }
  const bool setHere = AskAutoResultsOnSave();
  PointerAll(vbHourglass);
  const Integer s0 = CurrentStage, c0 = CurrentColumn;
  CalcContext = 100;
  CurrentStage = static_cast<Integer>(StageBound());
  CurrentColumn = 1;
  const bool written = SaveProjectFile(ProjectFileName, [this](const String& c) { Label35.SetCaption(c); });
  if (written) {
    ResetAutoStateAfterWrite(*this, CurrentStage, CurrentColumn);
    ProjectSaved = 1;
  }
  CalcContext = 0;
  CurrentStage = s0;
  CurrentColumn = c0;
  if (written) {
    if (!LastFileName.empty()) {
      MenuFnameS();
      Frame14.SetCaption("池の選択 " + NetworkFileLabel);
    }
    Refresh();
    RunCalculation();
  } else {
    ShowWriteFailed();
  }
  if (setHere) SaveAutoCalcResults = 0;
  PointerAll(vbDefault);
}

void ModelmenuForm::mnuFileSaveAs_Click() { ProjectSaveAs(); }

bool ModelmenuForm::ProjectSaveAs() {
  if (NoPondToSave(*this)) return false;
  const bool setHere = AskAutoResultsOnSave();
  PointerAll(vbHourglass);
  const String ext = DesignMode == 1 ? "dat" : AutoHydroOption == 1 ? "trv" : "trm";
  if (DesignMode == 1 && !ProjectFileName.empty()) {
    // The name the dialog offers: the file read, or with the ending the file of that name on disk.
    ForceFileExtension(ProjectFileName, ext);
    ProjectFileName = FindStoredFile(ProjectFileName);
  }
  const Integer s0 = CurrentStage, c0 = CurrentColumn;
  CalcContext = 100;
  bool written = false;
  if (!PondFileNames(std::max<long>(1, StageBound()), 1).empty()) {
    CommonDialog1.FileName = ProjectFileName;
    CommonDialog1.InitDir.clear();
    CommonDialog1.DefaultExt = "." + ext;
    CommonDialog1.Filter = DesignMode == 1 ? "ﾃﾞｰﾀﾌｧｲﾙ(*." + ext + ")|*." + ext + "|全てのﾌｧｲﾙ(*.*)|*.*"
                                           : "全ﾃﾞｰﾀﾌｧｲﾙ(*." + ext + ")|*." + ext +
                                                 "|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
    const String chosen = RunDialog(CommonDialog1, true);
    if (!chosen.empty()) {
      CurrentStage = static_cast<Integer>(StageBound());
      CurrentColumn = 1;
      ProjectFileName = Trimmed(chosen);
      ForceFileExtension(ProjectFileName, ext);
      written = SaveProjectFile(ProjectFileName, [this](const String& c) { Label35.SetCaption(c); });
      if (written) {
        ResetAutoStateAfterWrite(*this, CurrentStage, CurrentColumn);
        ProjectSaved = 1;
        if (!LastFileName.empty()) {
          MenuFnameS();
          Frame14.SetCaption("池の選択 " + NetworkFileLabel);
        }
      } else {
        ShowWriteFailed();
      }
    }
  }
  CalcContext = 0;
  CurrentStage = s0;
  CurrentColumn = c0;
  if (written) {
    Refresh();
    RunCalculation();
    CalcContext = 0;
  }
  if (setHere) SaveAutoCalcResults = 0;
  PointerAll(vbDefault);
  return written;
}

void ModelmenuForm::mnuFileSaveOnly_Click() {
  if (NoPondToSave(*this)) return;
  const bool setHere = AskAutoResultsOnSave();
  PointerAll(vbHourglass);
  CalcContext = 0;
  if (CurrentPondInArrays() && !PondFileNames(CurrentStage, CurrentColumn).empty()) {
    if (SaveProjectFile(PondFileNames(CurrentStage, CurrentColumn), [this](const String& c) { Label35.SetCaption(c); }))
      ResetAutoStateAfterWrite(*this, CurrentStage, CurrentColumn);
    else
      ShowWriteFailed();
  }
  if (setHere) SaveAutoCalcResults = 0;
  PointerAll(vbDefault);
}

void ModelmenuForm::mnuFileSaveAsOnly_Click() { PondSaveAs(); }

bool ModelmenuForm::PondSaveAs() {
  if (NoPondToSave(*this)) return false;
  const bool setHere = AskAutoResultsOnSave();
  PointerAll(vbHourglass);
  CalcContext = 0;
  bool written = false;
  if (CurrentPondInArrays() && !PondFileNames(CurrentStage, CurrentColumn).empty()) {
    CommonDialog1.FileName = PondFileNames(CurrentStage, CurrentColumn);
    CommonDialog1.InitDir.clear();
    CommonDialog1.DefaultExt = ".dat";
    CommonDialog1.Filter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
    const String chosen = RunDialog(CommonDialog1, true);
    if (!chosen.empty()) {
      String& name = PondFileNames(CurrentStage, CurrentColumn);
      const String before = name;
      name = Trimmed(chosen);
      ForceFileExtension(name, "dat");
      written = SaveProjectFile(name, [this](const String& c) { Label35.SetCaption(c); });
      if (written) {
        ResetAutoStateAfterWrite(*this, CurrentStage, CurrentColumn);
      } else {
        name = before;  // the pond keeps the file it has
        ShowWriteFailed();
      }
    }
  }
  if (setHere) SaveAutoCalcResults = 0;
  PointerAll(vbDefault);
  return written;
}

// ---- new, close, clear ----

void ModelmenuForm::mnuFileNew_Click() {
  if (AskToSaveBeforeLeaving(static_cast<int>(LeaveKind::New)) == kSaveFailed) return;
  SETBACK();
  CalcContext = 0;
  NetworkFileLabel.clear();
  Frame14.SetCaption("池の設定 ");
  ProjectLoaded = 0;
  DataEditState = 2;
  ClearAllProjectData();
  DataEditState = 0;
  // A new project has no file yet: the next overwrite must ask for a name.
  ProjectFileName.clear();
  Nashing(1, "true");
  Nashing(2, "false");
  if (DesignMode == 1) {
    // The clearing emptied the network; the one pond of this mode comes back as at a fresh start,
    // so that its arrays are dimensioned for it again.
    SETBACK();
    Label28.Move(5400, 3960);
    Label28.SetVisible(true);
    Command27_Click();
    Command27_MouseUp();
  } else {
    Label27.Move(5400, 1920);
    Label27.SetVisible(true);
  }
  ShowAutoPanel(false);
  Command6.SetVisible(false);
  OptionSetZero();
  OptionNewSet(1);
}

void ModelmenuForm::mnuFileClose_Click() {
  ProjectLoaded = 0;
  if (AskToSaveBeforeLeaving(static_cast<int>(LeaveKind::Close)) == kSaveFailed) return;
  SETBACK();
  DataEditState = 2;
  ClearAllProjectData();
  DataEditState = 0;
  OptionSetZero();
}

void ModelmenuForm::ClearAllProjectData() {
  ProjectLoaded = 0;
  if (!PondIsCurrent()) {
    DeleteResultWorkFiles();
    Form_Load();
    return;
  }
  if ((DataEditState == 0 || AutoHydroOptionChanged == 1) && AskStop("全データを消去します\r\nよろしいですか") != vbYes)
    return;
  // the result work files go only once the clearing is agreed
  DeleteResultWorkFiles();
  for (long s = 1; s <= 10; ++s) {
    for (Integer n = 1; n <= 10; ++n) {
      PondPresent(s, n) = 0;
      PondIndexAtPosition(s, n) = 0;
      Fbold(static_cast<Integer>(s), n, 1);
    }
    for (Integer c = 1; c <= StagePondCount(s) && c <= 10; ++c) {
      PondPositionOfIndex(s, c) = 0;
      PondFileNames(s, c).clear();
      PondFloodName(s, c).clear();
      PondFacilityType(s, c) = 0;
      PondHydroOutputCase(s, c) = 0;
      PrintPondSelected(s, c) = 0;
      if (s <= StageBound() && PondNetworkInflow.Contains(s, c)) {
        PondNetworkInflow(s, c) = 0;
        PondNetworkDischarge(s, c) = 0;
        PondNetworkInfiltration(s, c) = 0;
      }
    }
    StagePondCount(s) = 0;
  }
  ClearCurrentPondInput();
  CurrentStage = 0;
  CurrentColumn = 0;
  LegacyUpstreamPondCount = 0;
  if (DesignMode != 1) StageCount = AutoHydroOption == 1 ? static_cast<Single>(InitialStageCount) : 2;
  TimeStepMinutes = 0;
  Form_Load();
}

}  // namespace ui
