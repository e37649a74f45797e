/*
 * Runs the start screen shared by the pond data and four single calculations; CalcGroupKind (1
 * pond, 2 simple, 5 sediment, 7 infiltration, 9 probability rainfall) picks the globals, captions
 * and next screen. The constructor builds and wires the controls, and Form_Activate refreshes them
 * from the shared model state on each activation. Opening a file or starting a new input fills
 * that state, while typing in the title and office boxes writes straight into it. Next unloads the
 * form before it shows the chain's first screen; Back returns to the level-volume screen or just
 * unloads, leaving LeavingByButton at -1 as the sign of a return.
 */
#include "ui/pond/file_dialog.h"
#include "platform/runtime/vb.h"

#include <initializer_list>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/probability_paper.h"
#include "model/probability_rain_file.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/simple_method_results.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/pond_criteria_options.h"
#include "ui/pond/pond_file_dialog.h"
#include "ui/pond/z_input.h"

namespace ui {

using namespace model;

namespace {

// Bundles the option buttons for the shared pond criteria helpers. The values are matched by
// position, so the order here must follow PondCriteriaOptions and not the button numbers.
PondCriteriaOptions Criteria(FileDialogForm& f) {
  return {f.Option5, f.Option4,  f.Option3, f.Option10, f.Option11, f.Option7,
          f.Option12, f.Option20, f.Option15, f.Option16, f.Option9};
}

// Kind 1, the pond data, is left out on purpose: it follows its own rules for titles, files and
// leaving.
bool SingleCalc(Integer kind) { return kind == 2 || kind == 5 || kind == 7 || kind == 9; }

// Returns a reference so that the Text4 handler can assign through it. For kind 1 it points at the
// cell of the current stage and column, so call it afresh instead of keeping the reference. An
// unknown kind gets a static dummy, which takes writes without touching model data.
vb::String& KindTitle() {
  static vb::String none;
  switch (CalcGroupKind) {
    case 1: return PondTitle(CurrentStage, CurrentColumn);
    case 2: return SimpleTitle;
    case 5: return SedimentTitle;
    case 7: return InfilTitle;
    case 9: return RainProbTitle;
    default: return none;
  }
}

// Works like KindTitle for the office name; the two switches must cover the same kinds.
vb::String& KindOffice() {
  static vb::String none;
  switch (CalcGroupKind) {
    case 1: return PondOfficeName(CurrentStage, CurrentColumn);
    case 2: return SimpleOfficeName;
    case 5: return SedimentOfficeName;
    case 7: return InfilOfficeName;
    case 9: return RainProbOfficeName;
    default: return none;
  }
}

}  // namespace

FileDialogForm::FileDialogForm() : vb::Form("FileDialog") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  LayOut();

  Command6.MouseUp = [this](Integer, Integer, Single, Single) { OpenFile(); };
  Command7.MouseUp = [this](Integer, Integer, Single, Single) { NewInput(); };
  Command21.Click = [this] { Next(); };
  Command20.Click = [this] { Back(); };
  // The target is looked up at each change, so the text goes to whichever calculation is current
  // at that moment.
  Text4.Change = [this] { KindTitle() = Text4.Text(); };
  Text5.Change = [this] { KindOffice() = Text5.Text(); };
  WireTitleOfficeBoxes(Text4, Text5, Command21, true);
  // RainProbPlotting is 1 for Thomas and 2 for Hazen; Form_Activate turns 0 into 1.
  Option13.Click = [] { RainProbPlotting = 1; };
  Option14.Click = [] { RainProbPlotting = 2; };
  Option14.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  // The pond criteria: the data's own, as the pond start screen sets them.
  Option5.Click = [this] { FacilityCriterion(0, 0); };
  // The arguments are FujiOutletCriterion and MieFlowFormula in that order. The three buttons give
  // (0,0), (1,0) and (0,1), so the two special criteria are never on together.
  Option4.Click = [this] { FacilityCriterion(1, 0); };
  Option3.Click = [this] { FacilityCriterion(0, 1); };
  WirePondCriteriaValues(Criteria(*this));
  // SimpleCriterion also steers Next: 1 leads to Gkaninp2, 0 to Gkanshurui.
  Option6.Click = [] { SimpleCriterion = 0; };
  Option1.Click = [] { SimpleCriterion = 1; };
  WireIntensityOptions(SimpleIntensityStandard, Option17, Option18, Option19);
}

// Sets captions and positions only; what is visible, enabled or selected is decided later, from
// the model state. A control inside a frame is placed from the frame's corner: Command6 at 240 in
// Frame1 at 1440 appears 1680 from the form's left edge.
void FileDialogForm::LayOut() {
  SetClientSize(11400, 9270);
  Label1.SetCaption("計算に使用する条件データの入力");
  PlaceScreenTitle(Label1, 1440, 240, 6000);
  Frame1.SetCaption("入力方法");
  Frame1.Move(1440, 840, 4200, 900);
  CaptionInputMethodButtons(Command6, Command7);
  Command6.Move(240, 300, 1800, 450);
  Command7.Move(2160, 300, 1800, 450);
  Frame5.SetBorderStyle(0);
  Frame5.Move(5880, 840, 5280, 900);
  Label4.SetCaption("トーマスプロット､ヘイズンプロットの選択");
  Label4.SetToolTipText(
      "ﾄｰﾏｽ法の場合､ﾄｰﾏｽﾌﾟﾛｯﾄの下位の確率雨量に引っぱられないよう上位数点で計算したい場合に使用する。");
  Label4.Move(120, 120, 5040, 255);
  Option13.SetCaption("トーマス");
  Option13.Move(240, 480, 1500, 270);
  Option14.SetCaption("ヘイズン");
  Option14.Move(1920, 480, 1500, 270);
  Label2.SetCaption("ﾀｲﾄﾙ名");
  Label2.Move(1440, 2040, 1200, 255);
  Text4.Move(2640, 2000, 7200, 300);
  Label3.SetCaption("事業所名");
  Label3.Move(1440, 2520, 1200, 255);
  Text5.Move(2640, 2480, 7200, 300);

  for (vb::Frame* f : {&Frame21, &Frame22}) {
    f->SetCaption("特殊基準の設定状況");
    f->SetForeColor(vb::vbBlue);
  }
  // Both criteria frames stand at the same place; the kind shows one of them.
  Frame21.Move(240, 3060, 10920, 5520);
  CaptionPondCriteriaOptions(Criteria(*this), 6000, Frame8, FormulaText, FormulaLine, 300);
  Frame4.SetCaption("放流施設に関する特殊基準の選択");
  Frame4.Move(120, 270, 10680, 1380);
  Frame8.SetCaption("降雨強度式の選択");
  Frame8.Move(120, 1740, 10680, 1500);
  Frame2.SetCaption("三重県の降雨パターン使用(実績降雨)");
  Frame2.Move(120, 840, 5400, 570);
  Frame9.SetCaption("流入量計算式");
  Frame9.Move(60, 3330, 10800, 1980);
  Option15.Move(120, 270, 4800, 270);
  Option16.Move(60, 570, 10680, 480);
  Option9.Move(60, 1110, 10680, 720);

  Frame22.Move(240, 3060, 10920, 2700);
  Frame3.SetCaption("簡便法－特殊基準の選択");
  Frame3.Move(120, 270, 10680, 900);
  Option6.SetCaption("一般基準");
  Option6.Move(120, 270, 3000, 270);
  Option1.SetCaption("静岡県土地利用事業の適正化に関する指導要綱");
  Option1.Move(120, 555, 6000, 270);
  Frame6.SetCaption("降雨強度式の選択");
  Frame6.Move(120, 1260, 10680, 1140);
  LayOutIntensityOptions(Option17, Option18, Option19, Frame6, SimpleFormulaText, SimpleFormulaLine, 300);
  for (vb::Frame* f : {&Frame4, &Frame8, &Frame2, &Frame9, &Frame3, &Frame6}) f->SetForeColor(vb::vbBlue);

  Command21.SetCaption("次画面");
  Command21.Move(10080, 8640, 1080, 495);
  Command20.SetCaption("答･ﾒﾆｭｰ");
  Command20.Move(8880, 8640, 1080, 495);
}

// Builds the title bar text for the current kind and also stores it in that kind's global, from
// which the save screen takes its own caption. SplitPathIntoFolderAndName leaves its result in the
// shared PathTail, so it has to run just before the text is joined.
void FileDialogForm::ShowKindCaption() {
  auto compose = [this](const vb::String& title, const vb::String& path, vb::String& caption) {
    SplitPathIntoFolderAndName(path);
    caption = title + "  " + PathTail;
    SetCaption(caption);
  };
  switch (CalcGroupKind) {
    case 1:
      // InputTitle is kept apart from the caption because NewInput shows it alone, when there is
      // no file to name.
      InputTitle = DesignMode == 1 ? "横越流計算データ入力" : kPondInputTitle;
      compose(InputTitle, DataFileName, WindowCaption);
      break;
    case 2: compose(kSimpleCalcTitle, SimpleFilePath, SimpleWindowCaption); break;
    case 5: compose(kSedimentCalcTitle, SedimentFilePath, SedimentWindowCaption); break;
    case 7: compose(kInfilCalcTitle, InfilFilePath, InfilWindowCaption); break;
    case 9: compose(kRainProbCalcTitle, RainProbFilePath, RainProbCaption); break;
    default: break;
  }
}

void FileDialogForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  // A call from the level-volume tool is remembered in LevelVolumeToolCall, which NewInput,
  // Form_Activate and Back test. Back turns it into ToolCallerCode 9 again before it shows hfv.
  if (ToolCallerCode == 9) LevelVolumeToolCall = 9;
  if (CalcGroupKind == 1) ShowKindCaption();
  // The order of the list is the tab order, counted from 0; a control inserted in the middle
  // shifts those after it.
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{
           &Command6, &Command7, &Option13, &Option14, &Text4,  &Text5,  &Option5,  &Option4,  &Option3,  &Option15,
           &Option16, &Option7,  &Option12, &Option20, &Option6, &Option1, &Option17, &Option18, &Option19, &Command21,
           &Command20})
    c->SetTabIndex(tab++);
}

// Brings the screen into line with the globals, whether it is entered for the first time or again
// from a later screen. The criteria and captions are set before the last block, because NewInput
// there replaces the caption and empties the boxes.
void FileDialogForm::Form_Activate() {
  const Integer kind = CalcGroupKind;
  if (SingleCalc(kind)) {
    Text4.SetText("");
    Text5.SetText("");
  }
  Frame5.SetVisible(kind == 9);
  if (kind == 1) {
    // Outside design mode 1 a pond shows its office name only from stage 10 on: stage 9 hides the
    // box, stage 10 shows it. The single calculations always show it.
    const bool office = DesignMode == 1 || CurrentStage > 9;
    Label3.SetVisible(office);
    Text5.SetVisible(office);
  } else {
    Label3.SetVisible(true);
    Text5.SetVisible(true);
  }
  if (kind == 9) {
    // The default has to be set before the button is chosen below, since that test takes every
    // value other than 1 as Hazen and would show 0 as Hazen too.
    if (RainProbPlotting == 0) RainProbPlotting = 1;
    (RainProbPlotting != 1 ? Option14 : Option13).SetValue(true);
  }
  ShowKindCaption();
  SETTEISET();
  SetHeight(9720);
  vb::CenterForm(*this);
  // 1 stands for an existing file and 2 for a new input. With the default 1, Next insists on a
  // file name for pond data until NewInput is chosen.
  if (InputStartMode == 0) InputStartMode = 1;
  // On any other entry the boxes of a single calculation stay blank, as set above.
  if (DesignMode == 1 || LeavingByButton == -1) {
    if (kind == 1) {
      Text4.SetText(KindTitle());
      if (Text5.Visible()) Text5.SetText(KindOffice());
    } else {
      // Text boxes carry the kind's values only through the user's typing.
      const vb::String title = KindTitle(), office = KindOffice();
      // Both values were copied before the first box is written, so a Change handler that alters
      // the globals cannot affect the second text.
      Text4.SetText(title);
      Text5.SetText(office);
    }
  }
  if (kind == 1 && DesignMode == 1) {
    // Back from the chain the unsaved data stay; only a first showing starts a new input.
    if (DataFileName.empty() && LeavingByButton != -1) NewInput();
    // Focus goes to the Next button whether or not a new input was started.
    Command21.SetFocus();
  } else if (kind != 1 && LevelVolumeToolCall == 9) {
    // A single calculation called from the level-volume screen begins with a new input at every
    // activation; for kind 2 this also copies in the current pond's values.
    NewInput();
    Command7.SetFocus();
  }
}

// Stores the outlet criterion and returns the inflow choice to Option15 whichever button was
// pressed. With mie at 1 the inflow formula is also forced to 0 and Option16 is disabled, so that
// combination cannot be chosen; the other two criteria enable it again.
void FileDialogForm::FacilityCriterion(Integer fuji, Integer mie) {
  FujiOutletCriterion = fuji;
  MieFlowFormula = mie;
  if (mie == 1) InflowFormula = 0;
  Option15.SetValue(true);
  Option16.SetEnabled(mie != 1);
}

// Shows the criteria frame that suits the kind and selects its buttons from the model. Both frames
// are hidden first because they share one place; kinds 5, 7 and 9, and a pond outside design mode
// 1, leave both hidden. OpenFile calls it again because a file can change the criteria.
void FileDialogForm::SETTEISET() {
  Frame21.SetVisible(false);
  Frame22.SetVisible(false);
  if (CalcGroupKind == 1 && DesignMode == 1) {
    Frame21.SetVisible(true);
    for (vb::OptionButton* o : {&Option5, &Option4, &Option3, &Option10, &Option11}) o->SetEnabled(true);
    SelectPondCriteriaOptions(Criteria(*this));
    // PondChainPreviousScreen visits the river screens only for the value 1, so 2 starts without
    // them.
    RiverLevelConsidered = 2;
    // Only an unset 0 is replaced, so a formula that is already set survives the repeated calls.
    if (RiverDischargeFormula == 0) RiverDischargeFormula = 2;
    SpecialCriteriaSet = 1;
  } else if (CalcGroupKind == 2) {
    Frame22.SetVisible(true);
    if (DesignMode == 1) {
      // Design mode 1 allows the general criterion only, so both buttons are locked and any
      // earlier choice is overwritten.
      Option6.SetEnabled(false);
      Option1.SetEnabled(false);
      SimpleCriterion = 0;
      Option6.SetValue(true);
    } else {
      Option6.SetEnabled(true);
      Option1.SetEnabled(true);
      // Once chosen or read, a 0 is the general criterion, not a criterion still to be defaulted.
      if (SimpleCriterionSet != 1 && SimpleCriterion == 0) SimpleCriterion = DefaultSimpleCriterion;
      // The flag makes the default apply once. With a default of 1, a first 0 becomes 1; if the
      // user then picks the general criterion, the next call finds the flag set and keeps the 0.
      SimpleCriterionSet = 1;
      (SimpleCriterion != 0 ? Option1 : Option6).SetValue(true);
    }
    SelectIntensityOptions(SimpleIntensityStandard, Option17, Option18, Option19);
  }
}

// Asks for a data file and reads it into the globals of the current kind. The start mode is set to
// 1 before the dialog opens, so cancelling leaves that mode in force although nothing was read.
void FileDialogForm::OpenFile() {
  MarkInputMethod(*this, Command6, Command7, true);
  const Integer kind = CalcGroupKind;
  const char* record = kLastFolderPond;
  vb::String ext = "dat";
  switch (kind) {
    case 1: InputStartMode = 1; break;
    case 2: SimpleStartMode = 1; record = kLastFolderSimple; break;
    case 5: SedimentStartMode = 1; record = kLastFolderSediment; break;
    case 7: InfilStartMode = 1; record = kLastFolderInfiltration; break;
    case 9: RainProbStartMode = 1; record = kLastFolderRainProb; ext = "rid"; break;
    default: return;
  }
  vb::String folder, name;
  if (kind == 1)
    PondDialogStart(folder, name);
  else
    RecordDialogStart(record, folder, name);
  // Folder and name are joined without a separator, so the folder must bring its own trailing one.
  const vb::String chosen = RunDataFileDialog(CommonDialog1, folder + name, ext, false);
  if (chosen.empty()) return;
  switch (kind) {
    case 1: {
      // Kept so that the old name and caption can be put back if the file is refused.
      const vb::String previous = DataFileName;
      DataFileName = chosen;
      ShowKindCaption();
      // LoadProjectFile reports a refusal through DataErrorState; an error left from an earlier
      // read would make a good file look refused.
      DataErrorState = 0;
      vb::String path = DataFileName;
      LoadProjectFile(path);
      if (DataErrorState != 0) {
        // A refused file does not become the data file.
        DataFileName = previous;
        ShowKindCaption();
      } else {
        DataFileName = path;  // the file read, by its name on disk
      }
      // Runs after a refusal as well, so the buttons match whatever the model now holds.
      SETTEISET();
      break;
    }
    case 2:
      SimpleFilePath = chosen;
      KanbenInput();
      SETTEISET();
      break;
    case 5:
      SedimentFilePath = chosen;
      TaisaInput();
      break;
    case 7:
      InfilFilePath = chosen;
      SintoInput();
      break;
    default: {
      RainProbFilePath = chosen;
      ShowKindCaption();
      vb::String path = RainProbFilePath;
      // This reader hands the title and office name back through callbacks, so the kind bypasses
      // ReadOwnFile. The plotting button is set afterwards, to follow RainProbPlotting as it
      // stands after the read.
      LoadProbabilityRainFile(
          path, [this](const vb::String& t) { Text4.SetText(t); }, [this](const vb::String& o) { Text5.SetText(o); });
      (RainProbPlotting != 1 ? Option14 : Option13).SetValue(true);
      break;
    }
  }
}

// Reads the file of group 2, 5 or 7; any other number would be handled as 7. The references bind
// to that group's globals, so NameSingleCalcFile updates them in place. The group must equal
// CalcGroupKind, because KindTitle and KindOffice, used for the boxes, go by that global.
void FileDialogForm::ReadOwnFile(Integer group) {
  vb::String& path = group == 2 ? SimpleFilePath : group == 5 ? SedimentFilePath : InfilFilePath;
  vb::String& folder = group == 2 ? SimpleFileFolder : group == 5 ? SedimentFileFolder : InfilFileFolder;
  vb::String& name = group == 2 ? SimpleFileName : group == 5 ? SedimentFileName : InfilFileName;
  vb::String& caption = group == 2 ? SimpleWindowCaption : group == 5 ? SedimentWindowCaption : InfilWindowCaption;
  const char* title = group == 2 ? kSimpleCalcTitle : group == 5 ? kSedimentCalcTitle : kInfilCalcTitle;
  const char* record = group == 2 ? kLastFolderSimple : group == 5 ? kLastFolderSediment : kLastFolderInfiltration;
  const char* notThis = group == 2   ? "簡便法の計算データではありません"
                        : group == 5 ? "堆砂量の計算データではありません"
                                     : "設計浸透量の計算データではありません";
  // Naming comes before reading because the error message below quotes the name.
  NameSingleCalcFile(*this, path, folder, name, caption, title, record);
  // Every result other than Read ends in the same message, and the title boxes keep their text.
  if (ReadSingleCalcFile(group, path) != RecordRead::Read) {
    vb::Ebel();
    vb::MsgBox("'" + name + "'は､\r\n" + notThis);
    Command6.SetFocus();
    return;
  }
  if (Text4.Visible()) Text4.SetText(KindTitle());
  if (Text5.Visible()) Text5.SetText(KindOffice());
}

void FileDialogForm::KanbenInput() { ReadOwnFile(2); }
void FileDialogForm::TaisaInput() { ReadOwnFile(5); }
void FileDialogForm::SintoInput() { ReadOwnFile(7); }

// Resets the current kind's data for an input without a file. Each case sets the start mode to 2
// and clears the old values, and the boxes are emptied at the end for all kinds. A field added to
// one of these calculations needs its reset here, or the previous case shows through.
void FileDialogForm::NewInput() {
  MarkInputMethod(*this, Command6, Command7, false);
  const long s = CurrentStage, c = CurrentColumn;
  switch (CalcGroupKind) {
    case 1:
      InputStartMode = 2;
      // InputTitle was filled by ShowKindCaption at activation, so the caption now carries no file
      // name.
      SetCaption(InputTitle);
      DataFileName.clear();
      PondTitle(s, c).clear();
      PondOfficeName(s, c).clear();
      ClearPondForNewInput();
      GuidelineInfiltration = 0;
      if (DesignMode == 1) {
        Integer kind = 3;
        ClearCurrentPondData(kind);
      }
      break;
    case 2:
      SimpleStartMode = 2;
      // A new input has no file yet: neither the screens nor a report may name the last one.
      SimpleFilePath.clear();
      SimpleFileName.clear();
      // The resets in this case leave SimpleCriterion and SimpleIntensityStandard alone, so the
      // option buttons on the screen remain valid.
      SimpleFileVersion = 0;
      SimpleTitle.clear();
      SimpleOfficeName.clear();
      SimpleArrivalPitchMinutes = 0;
      SimpleArea = 0;
      SimpleRunoffCoef = SimpleRunoffCoefAfter = SimpleRunoffCoefBefore = 0;
      SimpleRainA = SimpleRainB = 0;
      SimpleExponentN = SimpleExponentM = 0;
      SimpleDurationMinutes = SimpleAllowableDischarge = SimpleZ = 0;
      SimpleCombinedRows = SimpleCalcType = 0;
      SimpleInfilBottomArea = 0;
      SimpleInfilCoefK = 0;
      SimpleTiUnit = 0;
      SimpleRegionA1 = SimpleRegionA2 = SimpleRegionA3 = 0;
      SimpleRegionRainA1 = SimpleRegionRainA2 = SimpleRegionRainA3 = 0;
      SimpleRegionRainB1 = SimpleRegionRainB2 = SimpleRegionRainB3 = 0;
      SimpleExponentN1 = SimpleExponentN2 = SimpleExponentN3 = 0;
      SimpleExponentM1 = SimpleExponentM2 = SimpleExponentM3 = 0;
      SimpleOutletHead = SimpleOverflowDepth = SimpleSpillwayBottomWidth = SimpleSpillwayTopWidth = 0;
      SimpleRcEntered = 0;
      // nor the volumes of the case before, which the input screen shows again after the drainage time
      ClearSimpleCandidates();
      // Must follow the resets above, which would wipe the copied values. Contains guards the
      // reads below against a stage and column outside the grid.
      if (LevelVolumeToolCall == 9 && PondDesignKind.Contains(s, c)) {
        // The simple method asked from the level-volume table starts from the pond's data.
        SimpleOnSite = PondDesignKind(s, c) == 6 || PondDesignKind(s, c) == 7 ? 1 : 2;
        SimpleArrivalPitchMinutes = TimeStepMinutes;
        SimpleArea = PondCatchmentArea(s, c);
        SimpleRunoffCoef = PondRunoffCoef(s, c);
        SimpleRunoffCoefAfter = PondRunoffCoefAfter(s, c);
        SimpleRunoffCoefBefore = PondRunoffCoefBefore(s, c);
        SimpleTiUnit = PondTiUnit(s, c);
        SimpleAllowableDischarge = PondAllowableDischarge(s, c);
        // Hours become whole minutes with the fraction dropped: 1.51 hours is 90.6 and is stored
        // as 90.
        SimpleDurationMinutes = static_cast<Single>(vb::Int(PondRainDurationHours(s, c) * 60));
        // Only the pond's first intensity formula is taken over; the three regional sets stay at
        // zero.
        SimpleRainA = PondFormula1A(s, c);
        SimpleRainB = PondFormula1B(s, c);
        SimpleExponentN = PondExponentN1(s, c);
        SimpleExponentM = PondExponentM1(s, c);
      }
      break;
    case 5:
      SedimentStartMode = 2;
      SedimentFilePath.clear();
      SedimentFileName.clear();
      SedimentFileVersion = 0;
      SedimentTitle.clear();
      SedimentOfficeName.clear();
      SedimentCalcType = SedimentItemCount = SedimentDesignYears = SedimentDevelopmentYears = 0;
      break;
    case 7:
      InfilStartMode = 2;
      InfilFilePath.clear();
      InfilFileName.clear();
      InfilFileVersion = 0;
      InfilTitle.clear();
      InfilOfficeName.clear();
      InfilTestType = InfilTestPointCount = InfilA15Mode = 0;
      InfilK1 = InfilK2 = InfilK3 = InfilK4 = InfilK5 = 0;
      InfilSafetyFactor = InfilDesignDepth = InfilBottomArea = 0;
      InfilFacilityShape = 0;
      InfilTrenchWidth = 0;
      InfilSideInfiltration = InfilNearTrench = 0;
      InfilCylinderDiameter = InfilLateralFactor = 0;
      InfilSuspendedSolids = 0;
      InfilCatchmentArea = 0;
      InfilRunoffCoef = 0;
      InfilSeepageArea = InfilAnnualRainfall = 0;
      InfilLifeYears = 0;
      break;
    case 9:
      RainProbStartMode = 2;
      ClearProbabilityRainData();
      break;
    default: break;
  }
  Text4.SetText("");
  Text5.SetText("");
}

// Leaves for the first screen of the chain. LeavingByButton is cleared first, so a later
// activation is not mistaken for a return.
void FileDialogForm::Next() {
  LeavingByButton = 0;
  const Integer kind = CalcGroupKind;
  // Only pond data in file mode are held back here; the single calculations go on without a file
  // name.
  if (kind == 1 && InputStartMode == 1 && DataFileName.empty()) {
    vb::Ebel();
    vb::MsgBox(kChooseFileMessage);
    return;
  }
  // Has to be set before Unload, so that it already holds when the form goes.
  if (DesignMode == 1 && kind == 1) SkipNextRefresh = 1;
  Unload();
  switch (kind) {
    case 1:
      // Inflow formula 1 in design mode 1 works with a fixed step of 10 minutes, whatever was set
      // before.
      if (DesignMode == 1 && InflowFormula == 1) TimeStepMinutes = 10;
      ui::ShowScreen("Sekkeishurui");
      break;
    case 2:
      // Stays 1 while a single calculation's screens are in use; the exits to the menu put it back
      // to 0.
      SkipResultPreview = 1;
      ui::ShowScreen(SimpleCriterion == 1 ? "Gkaninp2" : "Gkanshurui");
      break;
    case 5:
      SkipResultPreview = 1;
      ui::ShowScreen("Ptaisashurui");
      break;
    case 7:
      SkipResultPreview = 1;
      ui::ShowScreen("Ssintoshurui");
      break;
    case 9:
      SkipResultPreview = 1;
      RitTeisu();
      ui::ShowScreen("RitInput");
      break;
    default: break;
  }
}

// Either of the two tool flags at 9 sends the user to hfv, and that path leaves LeavingByButton
// untouched. Otherwise the form only unloads, with -1 left for the next activation.
void FileDialogForm::Back() {
  if (LevelVolumeToolCall == 9) ToolCallerCode = 9;
  if (ToolCallerCode == 9) {
    if (DesignMode == 1) SkipNextRefresh = 1;
    Unload();
    ui::ShowScreen("hfv");
    return;
  }
  LeavingByButton = -1;
  Unload();
  if (SingleCalc(CalcGroupKind)) SkipResultPreview = 0;
}

}  // namespace ui
