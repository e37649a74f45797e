/*
 * Runs the pond start screen, whose controls write mostly straight into the shared model state
 * rather than into fields of the form. The constructor wires the options to the globals they set;
 * choosing a criterion can also enable, disable or reselect others. SETTEISET goes the other way
 * and sets the options from the model, so their Click rules run during it as well. It is called on
 * activation and after a file is loaded, and it ends by locking the options for ponds before the
 * final stage. A few helpers for captions, title boxes and version classes are open to other
 * screens.
 */
#include "ui/pond/z_input.h"
#include "platform/runtime/vb.h"

#include <initializer_list>

#include "platform/forms/common_icon.h"
#include "ui/common/screen_types.h"
#include "ui/common/show_screen.h"
#include "platform/forms/wendle_lib.h"
#include "engine/driver_state.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_clearing.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/pond_criteria_options.h"
#include "ui/pond/pond_file_dialog.h"

namespace ui {

using namespace model;

namespace {

constexpr Single kGroupWidth = 10920;

bool FinalPond() { return CurrentStage >= StageCount; }

PondCriteriaOptions Criteria(ZInputForm& f) {
  // Filled by position with options of one type, so a swapped pair would still compile; the order
  // has to follow the members of PondCriteriaOptions.
  return {f.Option5, f.Option4,  f.Option3, f.Option16, f.Option17, f.Option13,
          f.Option12, f.Option20, f.Option15, f.Option14, f.Option9};
}

// A setting of two values (1, 2) on a pair of options (`first`, `second` in the screen's order;
// `one` the option of 1): fixed at 2 in mode TARVO2, else free showing the data's value.
void SelectOneOrTwo(Integer& setting, Integer fallback, vb::OptionButton& first, vb::OptionButton& second,
                    vb::OptionButton& one) {
  // Finds the other option by address. For the river setting `one` is the first (Option1), so 2 is
  // Option2; for the peak cut `one` is the second (Option19), so 2 is Option18.
  vb::OptionButton& two = &one == &first ? second : first;
  const bool choosable = DesignMode != 1;
  first.SetEnabled(choosable);
  second.SetEnabled(choosable);
  if (!choosable) {
    setting = 2;
    two.SetValue(true);
    return;
  }
  // 0 means not yet chosen and takes the fallback. The setting is written before the option is
  // selected because the selection runs the Click handler, which works on the same state.
  if (setting == 0) setting = fallback;
  (setting == 1 ? one : two).SetValue(true);
}

}  // namespace

void CaptionInputMethodButtons(vb::CommandButton& open, vb::CommandButton& fresh) {
  open.SetCaption("ﾌｧｲﾙを開く");
  open.SetStyle(vb::vbButtonGraphical);
  fresh.SetCaption("新規入力");
  fresh.SetStyle(vb::vbButtonGraphical);
}

void MarkInputMethod(vb::Form& form, vb::CommandButton& open, vb::CommandButton& fresh, bool opened) {
  const vb::Long darkGrey = vb::QBColor(8);
  open.SetBackColor(opened ? darkGrey : form.BackColor());
  fresh.SetBackColor(opened ? form.BackColor() : darkGrey);
}

void WireTitleOfficeBoxes(vb::TextBox& title, vb::TextBox& office, vb::Control& next, bool leftJustifyOnEnter) {
  for (vb::TextBox* box : {&title, &office}) {
    box->GotFocus = [box] { SelectAllText(*box); };
    box->KeyPress = [](Integer& keyAscii) {
      if (keyAscii == 13) keyAscii = 0;
    };
  }
  // The office box's visibility is looked up at each call, since it changes with the stage after
  // the wiring. The controls are held by reference and must live as long as the handlers.
  auto afterTitle = [&office, &next] { (office.Visible() ? static_cast<vb::Control&>(office) : next).SetFocus(); };
  title.KeyDown = [&title, afterTitle, leftJustifyOnEnter](Integer& keyCode, Integer) {
    if (keyCode != vb::vbKeyReturn) return;
    if (leftJustifyOnEnter) title.SetAlignment(vb::vbLeftJustify);
    keyCode = 0;
    afterTitle();
  };
  title.LostFocus = afterTitle;
  office.KeyDown = [&office, &next, leftJustifyOnEnter](Integer& keyCode, Integer) {
    if (keyCode != vb::vbKeyReturn) return;
    if (leftJustifyOnEnter) office.SetAlignment(vb::vbLeftJustify);
    keyCode = 0;
    next.SetFocus();
  };
}

Single PondVersionClass(Single v) {
  if (v < 2.5f) return 2;
  if (v < 3.0f) return 2.5f;
  if (v < 3.5f) return 3;
  if (v < 3.53f) return 3.5f;
  if (v < 4.5f) return 4;
  if (v < 5.5f) return 5;
  if (v < 6.0f) return 5.5f;
  if (v < 6.5f) return 6;
  return 0;
}

ZInputForm::ZInputForm() : vb::Form("ZInput") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  LayOut();

  Option6.Click = [] { GuidelineInfiltration = 2; };
  // The message and the focus move hang on MouseUp because Click also runs when code selects the
  // option, as SETTEISET does.
  Option6.MouseUp = [this](Integer, Integer, Single, Single) { Option6_MouseUp(); };
  Option7.Click = [] { GuidelineInfiltration = 1; };
  Option7.MouseUp = [this](Integer, Integer, Single, Single) { Command21.SetFocus(); };
  Option18.Click = [this] {
    PeakCutMethod = 2;
    // Going back to 0 makes KumamotoPeakCut start from the default method the next time it is
    // chosen.
    StorageMethod = 0;
    Frame10.SetVisible(false);
  };
  Option19.Click = [this] { KumamotoPeakCut(); };
  Option23.Click = [] { StorageMethod = 1; };
  Option24.Click = [] { StorageMethod = 2; };
  Option5.Click = [this] { GeneralOrFuji(0); };
  Option4.Click = [this] { GeneralOrFuji(1); };
  Option3.Click = [this] { Mie(); };
  Option1.Click = [this] { RiverConsidered(); };
  Option2.Click = [this] {
    RiverLevelConsidered = 2;
    RiverDischargeFormula = 0;
    Frame14.SetVisible(false);
  };
  Option10.Click = [] { RiverDischargeFormula = 1; };
  Option11.Click = [] { RiverDischargeFormula = 2; };
  Option8.Click = [] { RiverDischargeFormula = 3; };
  WirePondCriteriaValues(Criteria(*this));

  Command6.MouseUp = [this](Integer, Integer, Single, Single) { OpenFile(); };
  Command7.MouseUp = [this](Integer, Integer, Single, Single) { NewInput(); };

  // Change also runs when code sets the text, so loading or clearing the box writes through to the
  // model; the Contains test skips cells the array does not have.
  Text4.Change = [this] {
    if (PondTitle.Contains(CurrentStage, CurrentColumn)) PondTitle(CurrentStage, CurrentColumn) = Text4.Text();
  };
  Text5.Change = [this] {
    if (PondOfficeName.Contains(CurrentStage, CurrentColumn))
      PondOfficeName(CurrentStage, CurrentColumn) = Text5.Text();
  };
  WireTitleOfficeBoxes(Text4, Text5, Command21, false);

  Command21.Click = [this] {
    LeavingByButton = 0;
    Unload();
    // Set before the next screen opens, so that it starts with the 10-minute step that goes with
    // inflow formula 1.
    if (InflowFormula == 1) TimeStepMinutes = 10;
    ui::ShowScreen("Sekkeishurui");
  };
  Command20.Click = [this] {
    LeavingByButton = -1;
    Unload();
  };
  Command4.Click = [this] {
    LeavingByButton = -1;
    SkipNextRefresh = 1;
    Unload();
  };
}

void ZInputForm::LayOut() {
  SetClientSize(11400, 9270);
  Frame1.Move(240, 60, 3720, 780);
  CaptionInputMethodButtons(Command6, Command7);
  Command6.Move(120, 240, 1680, 420);
  Command7.Move(1920, 240, 1680, 420);
  Label7.Move(4200, 150, 1800, 255);
  Label7.SetAlignment(vb::vbRightJustify);
  Text4.Move(6120, 120, 3480, 300);
  Label8.SetCaption("事 業 所 名");
  Label8.SetAlignment(vb::vbRightJustify);
  Label8.Move(4200, 510, 1800, 255);
  Text5.Move(6120, 480, 3480, 300);
  Label1.SetCaption("印刷時に出力する");
  Label1.Move(9720, 330, 1560, 255);

  Frame21.SetCaption("特殊基準の設定状況(最終池のみ入力可)");
  Frame21.SetForeColor(vb::vbBlue);
  Frame21.Move(120, 900, 11160, 7740);

  CaptionPondCriteriaOptions(Criteria(*this), 4320, Frame8, FormulaText, FormulaLine, 300);
  Frame4.SetCaption("放流施設に関する特殊基準の選択");
  Frame4.Move(120, 240, 4560, 1380);
  Frame16.SetCaption("雨水浸透施設技術指針(案)-（社）雨水貯留浸透技術協会による浸透計算");
  Frame16.Move(4800, 240, 6240, 1380);
  Option6.SetCaption("使用する(推奨)");
  Option6.Move(120, 330, 2400, 270);
  Option7.SetCaption("使用しない");
  Option7.Move(120, 690, 2400, 270);
  Label2.SetCaption("２槽式洪水調節池は使用するを選択のこと");
  Label2.SetForeColor(vb::vbRed);
  Label2.SetWordWrap(true);
  Label2.Move(2640, 330, 3480, 540);

  Frame9.SetCaption("流入量計算式");
  Frame9.Move(120, 1680, kGroupWidth, 1860);
  Option15.Move(120, 240, 4800, 270);
  Option14.Move(120, 525, 10680, 480);
  Option9.Move(120, 1035, 10680, 720);

  Frame2.SetCaption("河川水位の影響の考慮(池水位と河川水位のヘッド差で放流)");
  Frame2.Move(120, 3600, kGroupWidth, 1380);
  Option1.SetCaption("考慮する");
  Option1.Move(120, 390, 1500, 270);
  Option2.SetCaption("考慮しない");
  Option2.Move(120, 780, 1500, 270);
  Frame14.SetCaption("放流量計算式の選択");
  Frame14.Move(1800, 180, 5520, 1080);
  Option10.SetCaption("樋門公式(北海道開発局)");
  Option10.Move(120, 255, 5280, 240);
  Option11.SetCaption("もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)");
  Option11.Move(120, 510, 5280, 240);
  Option8.SetCaption("三重県の流量公式使用");
  Option8.Move(120, 765, 5280, 240);
  Label3.SetCaption("円形オリフィスを使用する場合は[もぐりｵﾘﾌｨｽ公式]を除いて｢矩形断面に換算して計算｣でのみ可能です");
  Label3.SetWordWrap(true);
  Label3.Move(7440, 300, 3360, 960);

  Frame8.SetCaption("降雨強度式の選択");
  Frame8.Move(120, 5040, kGroupWidth, 1440);
  Frame3.SetCaption("三重県の降雨パターン使用(実績降雨)");
  Frame3.Move(120, 780, 5400, 570);

  Frame6.SetCaption("ピークカット方式の選択(複数の池の中で１池でもピークカット方式の場合はピークカット方式)");
  Frame6.Move(120, 6540, kGroupWidth, 1080);
  Option18.SetCaption("一般基準による");
  Option18.Move(120, 330, 2640, 270);
  Option19.SetCaption("熊本県ピークカット方式による");
  Option19.Move(120, 690, 2640, 270);
  Frame10.SetCaption("貯留量V(t)の計算方法");
  Frame10.Move(2880, 180, 6720, 840);
  Option23.SetCaption("[{I(n)+I(n-1)}/2-{O(n)+O(n-1)}/2]･Δt");
  Option23.Move(120, 255, 6400, 270);
  Option24.SetCaption("[I(n)-O(n)]･Δt");
  Option24.Move(120, 540, 6400, 270);
  for (vb::Frame* f : {&Frame4, &Frame16, &Frame9, &Frame2, &Frame14, &Frame8, &Frame3, &Frame6, &Frame10})
    f->SetForeColor(vb::vbBlue);

  Command4.SetCaption("Cancel");
  Command4.Move(8520, 8700, 855, 495);
  Command20.SetCaption("前画面");
  Command20.Move(9480, 8700, 855, 495);
  Command21.SetCaption("次へ");
  Command21.Move(10440, 8700, 855, 495);
}

void ZInputForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetCaptionRule();
  Integer tab = 0;
  for (vb::Control* c : std::initializer_list<vb::Control*>{
           &Command6, &Command7, &Text4,    &Text5,    &Option5,  &Option4,  &Option3,   &Option15,  &Option14,
           &Option1,  &Option2,  &Option10, &Option11, &Option8,  &Option13, &Option12,  &Option20,  &Option18,
           &Option19, &Option23, &Option24, &Option6,  &Option7,  &Command21, &Command20, &Command4})
    c->SetTabIndex(tab++);
}

void ZInputForm::SetCaptionRule() {
  InputTitle = kPondInputTitle;
  SplitPathIntoFolderAndName(DataFileName);
  WindowCaption = InputTitle + "  " + PathTail;
  SetCaption(WindowCaption);
}

// The office name is shown at the final pond alone. Its box's visibility is also what OpenFile and
// the title box's Enter go by, so this has to run before either.
void ZInputForm::TitleFields() {
  const bool final = FinalPond();
  Label7.SetCaption(final ? "全体のタイトル" : "個々の流域(池)名");
  Label8.SetVisible(final);
  Text5.SetVisible(final);
  Text4.SetText(PondTitle(CurrentStage, CurrentColumn));
  if (final) Text5.SetText(PondOfficeName(CurrentStage, CurrentColumn));
}

void ZInputForm::Form_Activate() {
  SetCaptionRule();
  TitleFields();
  SetHeight(9720);
  vb::CenterForm(*this);
  // 0 means no input method chosen yet and counts as opening a file (1); NewInput sets 2.
  if (InputStartMode == 0) InputStartMode = 1;
  SETTEISET();
  Command21.SetFocus();
}

// Undoes the choice when StorageTableOption is 2, the setting SETTEISET also answers by forcing 1:
// the user is told why and Option7 is selected in its place.
void ZInputForm::Option6_MouseUp() {
  if (StorageTableOption == 2) {
    vb::Ebel();
    vb::MsgBox(kGuidelineNeedsNoTableMessage);
    GuidelineInfiltration = 1;
    Option7.SetValue(true);
  }
  Command21.SetFocus();
}

// `fuji` is 0 from Option5 and 1 from Option4. Formula 3 is offered under Mie alone, so a
// considered river with formula 3 or none moves to 2, while 1 and 2 stay as chosen.
void ZInputForm::GeneralOrFuji(Integer fuji) {
  FujiOutletCriterion = fuji;
  MieFlowFormula = 0;
  Option10.SetEnabled(true);
  Option11.SetEnabled(true);
  Option8.SetEnabled(false);
  if (RiverLevelConsidered == 1 && (RiverDischargeFormula == 0 || RiverDischargeFormula == 3)) {
    RiverDischargeFormula = 2;
    if (Option11.Enabled()) Option11.SetValue(true);
  }
  if (fuji == 1) Option15.SetValue(true);
  Option14.SetEnabled(true);
}

// The mirror of GeneralOrFuji: formula 3 is the one left enabled, so 0, 1 or 2 becomes 3 when the
// river is considered. The inflow formula goes back to 0 and Option14 is closed until another
// criterion is chosen.
void ZInputForm::Mie() {
  FujiOutletCriterion = 0;
  MieFlowFormula = 1;
  Option8.SetEnabled(true);
  Option10.SetEnabled(false);
  Option11.SetEnabled(false);
  if (RiverLevelConsidered == 1 && RiverDischargeFormula <= 2) {
    RiverDischargeFormula = 3;
    if (Option8.Enabled()) Option8.SetValue(true);
  }
  InflowFormula = 0;
  Option15.SetValue(true);
  Option14.SetEnabled(false);
}

void ZInputForm::RiverConsidered() {
  RiverLevelConsidered = 1;
  Frame14.SetVisible(true);
  // Relies on MieFlowFormula being settled first. With Mie the formula is 3 whatever it was;
  // otherwise an earlier choice stands and 0 takes the default.
  if (MieFlowFormula == 1)
    RiverDischargeFormula = 3;
  else if (RiverDischargeFormula == 0)
    RiverDischargeFormula = DefaultRiverDischargeFormula;
  switch (RiverDischargeFormula) {
    case 1: Option10.SetValue(true); break;
    case 2: Option11.SetValue(true); break;
    case 3: Option8.SetValue(true); break;
    default: break;
  }
}

void ZInputForm::KumamotoPeakCut() {
  PeakCutMethod = 1;
  Frame10.SetVisible(true);
  // A method kept from the data wins over the default. 1 selects Option23 and every other value
  // Option24.
  if (StorageMethod == 0) StorageMethod = DefaultStorageMethod;
  (StorageMethod == 1 ? Option23 : Option24).SetValue(true);
}

void ZInputForm::SETTEISET() {
  if (CalcGroupKind != 1) return;
  for (vb::OptionButton* o : {&Option5, &Option4, &Option3, &Option8, &Option16, &Option17}) o->SetEnabled(true);
  // The criteria come first: their Click rules settle MieFlowFormula and the enabled river
  // formulas, which RiverConsidered builds on when the river option is selected below.
  SelectPondCriteriaOptions(Criteria(*this));

  SelectOneOrTwo(RiverLevelConsidered, DefaultRiverLevelConsidered, Option1, Option2, Option1);
  SelectOneOrTwo(PeakCutMethod, DefaultPeakCutMethod, Option18, Option19, Option19);

  // With option 2 the guideline cannot be used, so 1 (not used) is forced whatever was stored;
  // with option 1 a default replaces just an unset 0.
  if (StorageTableOption == 1) {
    if (GuidelineInfiltration == 0) GuidelineInfiltration = DefaultGuidelineInfiltration;
  } else if (StorageTableOption == 2) {
    GuidelineInfiltration = 1;
  }
  // Mode TARVO2 overrides both branches above: never the guideline, and no choice offered.
  if (DesignMode == 1) {
    Option6.SetEnabled(false);
    Option7.SetEnabled(false);
    GuidelineInfiltration = 1;
  } else {
    Option6.SetEnabled(true);
    Option7.SetEnabled(true);
  }
  (GuidelineInfiltration == 1 ? Option7 : Option6).SetValue(true);
  SpecialCriteriaSet = 1;

  // Must stay last: the Click rules run by the selections above enable Option10, Option11, Option8
  // or Option14 again, which would unlock them at a pond before the final one.
  if (CurrentStage < StageCount)
    for (vb::OptionButton* o : {&Option5,  &Option4,  &Option3,  &Option15, &Option14, &Option1,  &Option2,
                                &Option10, &Option11, &Option8,  &Option13, &Option12, &Option20, &Option16,
                                &Option17, &Option18, &Option19, &Option23, &Option24, &Option6,  &Option7})
      o->SetEnabled(false);
}

void ZInputForm::OpenFile() {
  // The mark and the start mode are set before the dialog, so a cancel returns with them at "open"
  // and with nothing loaded.
  MarkInputMethod(*this, Command6, Command7, true);
  InputStartMode = 1;
  vb::String folder, name;
  PondDialogStart(folder, name);
  const vb::String chosen = RunDataFileDialog(CommonDialog1, folder + name, "dat", false);
  if (chosen.empty()) return;
  // LoadProjectFile reports failure through this global, so an error left from an earlier read has
  // to be cleared first.
  DataErrorState = 0;
  vb::String path = chosen;
  LoadProjectFile(path);
  if (DataErrorState == 0) {
    // Only a file that was read names the pond's data file and the caption, by its name on disk;
    // a refused one leaves both as they were.
    DataFileName = path;
    PondFileNames(CurrentStage, CurrentColumn) = DataFileName;
    SplitPathIntoFolderAndName(DataFileName);
    WindowCaption = InputTitle + "  " + PathTail;
    SetCaption(WindowCaption);
  } else {
    SetCaptionRule();
  }
  Text4.SetText(PondTitle(CurrentStage, CurrentColumn));
  if (Text5.Visible()) Text5.SetText(PondOfficeName(CurrentStage, CurrentColumn));
  const Single version = PondVersionClass(PondDataVersion(CurrentStage, CurrentColumn));
  SETTEISET();
  Frame1.SetCaption("Ver" + engine::PlainNumber(version));
}

void ZInputForm::NewInput() {
  MarkInputMethod(*this, Command6, Command7, false);
  InputStartMode = 2;
  SetCaption(InputTitle);
  DataFileName.clear();
  PreviousDataFileName.clear();
  // Through Change the empty text also clears the stored title of this pond.
  Text4.SetText("");
  Text5.SetText("");
  ClearPondForNewInput();
  if (DesignMode == 1) {
    Integer kind = 3;
    ClearCurrentPondData(kind);
  }
  Text4.SetFocus();
}

}  // namespace ui
