/*
 * Picks the design kind of the pond at CurrentStage and CurrentColumn and writes each choice
 * straight into the shared model arrays, so there is no separate save step. The constructor lays
 * out the controls and wires their events. On load, SetUpForMode chooses the groups and names for
 * the design mode, replaces kinds that have no place there and passes the result to ChooseKind,
 * which the kind buttons also call. ChooseKind derives the type name, standards, facility type and
 * caption from the kind, so the shared names table must be filled before it runs.
 */
#include "app/sekkeishurui.h"

#include "app/screen_table.h"
#include "engine/driver_state.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "ui/pond/modelinput.h"
#include "ui/pond/modelinput_usui.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"

namespace app {

using model::CurrentColumn;
using model::CurrentStage;
using vb::Integer;

namespace {

// The index is the design kind itself, so entry 0 stays blank and the order must not change. Kind
// 13 has a name but no button on this screen.
constexpr const char* kNames[14] = {
    "",
    "防災調節池（オフサイト貯留施設）の設計",
    "防災調節池（オフサイト貯留･浸透施設）の設計",
    "防災調整池（オフサイト貯留施設）の設計",
    "防災調整池（オフサイト貯留･浸透施設）の設計",
    "下水道雨水調整池（オフサイト貯留施設）の設計",
    "下水道雨水調整池（オフサイト貯留･浸透施設）の設計",
    "流域貯留施設（オンサイト貯留施設)の設計",
    "流域貯留施設（オンサイト貯留･浸透施設）の設計",
    "流域貯留施設（オンサイト浸透施設）の設計",
    "全流出域（施設なし）の設計",
    "横越流施設（貯留施設）の設計",
    "横越流施設（貯留･浸透施設）の設計",
    "横越流堰の水面追跡計算",
};
// Takes the place of kNames[9] while GuidelineInfiltration is 2, when button 9 is the only one
// left in the infiltration group.
constexpr const char* kInfiltrationOnlyGi2 = "浸透型施設の設計";

constexpr const char* kLabel7Gi1 =
    "貯留･浸透施設では合計設計浸透量を求め全体の流入量から差し引きますが、水収支バランス法による貯留量等の計算はできません";
constexpr const char* kLabel7Gi2 =
    "貯留施設の外に浸透施設を設置する場合\r\n"
    "　貯留施設と浸透施設は別々にデータ入力します。浸透施設は水収支バランス法に\r\n"
    "　よる有効降雨モデル･一定量差し引きモデル･貯留浸透モデルに対応しています\r\n"
    "貯留施設の中に浸透施設を設置する場合\r\n"
    "　ここでは貯留施設を選択し｢放流施設諸元の入力｣で浸透施設を入力します";

constexpr vb::Single kButtonWidth = 4920;
constexpr vb::Single kButtonHeight = 495;
// Rows are 540 apart: the button height of 495 plus a gap of 45. The fifth row is used by button 9
// alone.
constexpr vb::Single kRowTop[5] = {300, 840, 1380, 1920, 2460};

}  // namespace

// Kind 13 falls to the default and gives 0, as does a kind outside the table; kind 12, for
// example, gives 3.
Integer FacilityTypeOfKind(Integer kind) {
  switch (kind) {
    case 1: case 3: case 5: case 7: case 11: return 2;
    case 2: case 4: case 6: case 8: case 12: return 3;
    case 9: return 1;
    case 10: return 5;
    default: return 0;
  }
}

SekkeishuruiForm::SekkeishuruiForm() : vb::Form("Sekkeishurui") {
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetClientSize(11400, 9270);
  Label1.SetCaption("設計の種類選択");
  Label1.SetFontSize(14);
  Label1.SetFontBold(true);
  Label1.Move(240, 120, 4800, 420);
  Label2.SetCaption("施設の種類");
  Label2.SetFontSize(10);
  Label2.Move(240, 540, 3000, 270);

  Frame1.SetCaption("貯留施設");
  Frame1.Move(240, 840, 5400, 3960);
  Frame2.SetCaption("浸透施設");
  Frame2.Move(5760, 840, 5400, 3960);
  Frame3.SetCaption("施設なし");
  Frame3.Move(240, 4920, 10920, 840);
  // Frame4 and Frame5 start at the same positions as Frame1 and Frame2. SetUpForMode shows one
  // pair and hides the other, so they must not be made visible together.
  Frame4.SetCaption("貯留施設");
  Frame4.Move(240, 840, 5400, 900);
  Frame5.SetCaption("浸透施設");
  Frame5.Move(5760, 840, 5400, 900);

  // The index passed here is the design kind that Click later hands to ChooseKind. Elements of
  // Command3 exist only once loaded, so every access by index has to come after these calls.
  // Captions wait for SetUpForMode because they depend on the mode.
  auto place = [this](int index, vb::Frame& frame, int row) {
    vb::CommandButton& b = Command3.Load(index, frame);
    b.Move(240, kRowTop[row], kButtonWidth, kButtonHeight);
    b.SetTabIndex(static_cast<Integer>(index - 1));
  };
  place(1, Frame1, 0);
  place(3, Frame1, 1);
  place(5, Frame1, 2);
  place(7, Frame1, 3);
  place(2, Frame2, 0);
  place(4, Frame2, 1);
  place(6, Frame2, 2);
  place(8, Frame2, 3);
  place(9, Frame2, 4);
  place(10, Frame3, 0);
  place(11, Frame4, 0);
  place(12, Frame5, 0);
  Command3[10].SetToolTipText("調節(整)池や浸透施設等の施設がない流入量=流出量の場合");

  // The box sits inside Frame1 just below its fourth button, which ends at 1920 + 495 = 2415.
  Frame6.SetCaption("２槽式洪水調節計算の選択");
  Frame6.Move(240, 2520, kButtonWidth, 1260);
  Option5.SetCaption("従来型");
  Option5.Move(360, 420, 1800, 375);
  Option6.SetCaption("２槽式");
  Option6.Move(2520, 420, 1800, 375);

  Frame7.SetCaption("               設計技術基準");
  Frame7.Move(240, 7260, 10920, 960);
  Label4.Load(0, Frame7).Move(240, 300, 10440, 270);
  Label4.Load(1, Frame7).Move(240, 600, 10440, 270);
  Label4[0].SetCaption(kHousingInfiltrationStandard);
  Label4[1].SetCaption("");
  Label5.SetCaption(" この後の入力項目に影響しますので正確に選択してください。");
  Label5.SetForeColor(vb::vbRed);
  Label5.Move(240, 8280, 10920, 270);
  Label7.Move(240, 5880, 10920, 1320);
  Label7.SetWordWrap(true);
  Label7.SetForeColor(vb::vbBlue);

  Command20.SetCaption("前画面");
  Command20.Move(240, 8640, 1320, 495);
  Command1.SetCaption("当初");
  Command1.Move(1680, 8640, 1320, 495);
  Command4.SetCaption("ﾒﾆｭｰ");
  Command4.Move(3120, 8640, 1320, 495);
  Command21.SetCaption("次画面");
  Command21.Move(9840, 8640, 1320, 495);

  // A button that loses the focus before its release runs no Click, so the focus moves to
  // "次画面" once the click of the released button has run.
  Command3.Click = [this](Integer index) {
    ChooseKind(index);
    // The flag is set only by a mouse release, so a click made from the keyboard leaves the focus
    // on the kind button.
    if (focusNextAfterClick_) Command21.SetFocus();
    focusNextAfterClick_ = false;
  };
  Command3.MouseUp = [this](Integer, Integer, Integer, vb::Single, vb::Single) { focusNextAfterClick_ = true; };
  Option5.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Option6.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  Option5.Click = [this] { Option5_Click(); };
  Option6.Click = [this] { Option6_Click(); };
  // Both buttons run the same step back; neither restores the values the pond had when the screen
  // opened.
  Command1.Click = [this] { GoBack(); };
  Command20.Click = [this] { GoBack(); };
  Command21.Click = [this] { GoNext(); };
  Command4.Click = [this] { GoMenu(); };
}

void SekkeishuruiForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  SetUpForMode();
  // SetUpForMode skips ChooseKind for a kind outside 1 to 12, so this call makes sure that such a
  // pond still gets a window caption.
  SetCaptionFromKind();
  if (model::PondCombinedUse(CurrentStage, CurrentColumn) == 0) model::PondCombinedUse(CurrentStage, CurrentColumn) = 2;
  // Tab order runs through the kind buttons in order of kind, 0 to 11, then next, back, menu and
  // first screen as 12 to 15.
  Integer tab = 0;
  for (int k = 1; k <= 12; ++k) Command3[k].SetTabIndex(tab++);
  for (vb::CommandButton* b : {&Command21, &Command20, &Command4, &Command1}) b->SetTabIndex(tab++);
}

void SekkeishuruiForm::Form_Activate() {
  SetHeight(9720);
  // Centred again because the height has just been set, which changes where the middle falls.
  vb::CenterForm(*this);
}

void SekkeishuruiForm::SetUpForMode() {
  auto& names = model::DesignTypeNames;
  // A reference into the pond array: the replacements made to kind further down change the stored
  // pond, not a local copy.
  Integer& kind = model::PondDesignKind(CurrentStage, CurrentColumn);
  const bool tarvo2 = model::DesignMode == 1;
  if (tarvo2) {
    // Mode 1 always works with setting 1, which also keeps the replacements for setting 2 near the
    // end of this method from applying.
    model::GuidelineInfiltration = 1;
    Frame4.SetVisible(true);
    Frame5.SetVisible(true);
    for (vb::Frame* f : {&Frame1, &Frame2, &Frame3}) f->SetVisible(false);
    Frame6.SetVisible(false);
    Label7.SetVisible(false);
    for (int k = 11; k <= 13; ++k) names(k) = kNames[k];
    Command3[11].SetCaption(names(11));
    Command3[12].SetCaption(names(12));
  } else {
    Frame4.SetVisible(false);
    Frame5.SetVisible(false);
    for (vb::Frame* f : {&Frame1, &Frame2, &Frame3}) f->SetVisible(true);
    for (int k : {1, 3, 5, 7}) names(k) = kNames[k];
    if (model::GuidelineInfiltration != 2) {
      for (int k : {2, 4, 6, 8}) Command3[k].SetVisible(true);
      Command3[9].SetTop(kRowTop[4]);
      Frame6.SetVisible(false);
      for (int k : {2, 4, 6, 8, 9, 10}) names(k) = kNames[k];
      Label7.SetCaption(kLabel7Gi1);
    } else {
      Frame6.SetVisible(true);
      Option5.SetToolTipText("洪水を直接､調節池(オリフィス等あり)に導き､\r\n洪水調節を行うもの");
      Option6.SetToolTipText(
          "最初に流入槽(第１槽：許容放流量を流下させるオリフィスを持つ)に洪水を導き､\r\n"
          "そこから越流したものを調節池(第２槽：プラップゲート付)に貯留する。\r\n"
          "その後は、水位によって、流入槽と調節池で水のやりとりを行うもの");
      // Also a reference, so a pond with no choice yet (0) is stored as conventional (1) just by
      // opening the screen.
      Integer& tank = model::PondTankKind(CurrentStage, CurrentColumn);
      if (tank == 0) tank = 1;
      if (tank == 1)
        Option5.SetValue(true);
      else
        Option6.SetValue(true);
      // With setting 2 the combined storage and infiltration kinds are not offered. Their names
      // are emptied as well, and button 9 moves up to the first row because the rest of its group
      // is hidden.
      for (int k : {2, 4, 6, 8}) Command3[k].SetVisible(false);
      Command3[9].SetTop(kRowTop[0]);
      for (int k : {2, 4, 6, 8}) names(k) = "";
      names(9) = kInfiltrationOnlyGi2;
      names(10) = kNames[10];
      Label7.SetCaption(kLabel7Gi2);
    }
    // Runs after both branches have filled names 1 to 10, so the captions match the setting in
    // force.
    for (int k = 1; k <= 10; ++k) Command3[k].SetCaption(names(k));
  }
  if (tarvo2) {
    if (kind == 0 || kind == 13) kind = 11;
  } else {
    // A kind that belongs to the other mode, or none at all, becomes the first kind of this one; a
    // stored 12 turns into 1 here.
    if (kind == 0 || kind == 11 || kind == 12 || kind == 13) kind = 1;
  }
  if (model::GuidelineInfiltration == 2) {
    // Must come before the test that turns 8 into 7. A pond of data version 3.50 with kind 8
    // becomes 9 and stays so, while one of version 3.60 becomes 7.
    if (kind == 8 && model::PondDataVersion(CurrentStage, CurrentColumn) <= 3.53f) kind = 9;
    // Each hidden combined kind falls back to the storage kind just before it, since its button is
    // hidden and its name is empty under this setting.
    if (kind == 2) kind = 1;
    if (kind == 4) kind = 3;
    if (kind == 6) kind = 5;
    if (kind == 8) kind = 7;
  }
  // Kinds outside the table keep the pond's value but mark nothing.
  if (kind >= 1 && kind <= 12) ChooseKind(kind);
}

void SekkeishuruiForm::ChooseKind(Integer k) {
  model::PondDesignKind(CurrentStage, CurrentColumn) = k;
  // The next-screen button is never marked, so its colour serves as the unmarked colour. All
  // twelve buttons are reset first so that at most one carries the mark.
  const vb::Long plain = Command21.BackColor();
  for (int i = 1; i <= 12; ++i) Command3[i].SetBackColor(plain);
  if (k >= 1 && k <= 12) Command3[k].SetBackColor(kKindMarkColor);
  const vb::String infiltration = model::GuidelineInfiltration == 1   ? kHousingInfiltrationStandard
                                  : model::GuidelineInfiltration == 2 ? kGuidelineInfiltrationStandard
                                                                      : "";
  switch (k) {
    case 1: case 2: case 3:
      Label4[0].SetCaption(kDetentionPondStandard);
      Label4[1].SetCaption(infiltration);
      break;
    case 4: case 5: case 10: case 11:
      Label4[0].SetCaption(kSewerPondStandard);
      Label4[1].SetCaption(infiltration);
      break;
    case 6: case 7:
      Label4[0].SetCaption(kBasinStorageStandard);
      Label4[1].SetCaption(infiltration);
      break;
    // For these kinds the infiltration standard comes first and the pond standard second, the
    // reverse of the cases above.
    case 8: case 9:
      Label4[0].SetCaption(infiltration);
      Label4[1].SetCaption(kDetentionPondStandard);
      break;
    default:
      break;
  }
  // The range test keeps the lookup inside the names table; a kind outside it gets an empty name.
  model::PondDesignTypeName(CurrentStage, CurrentColumn) = (k >= 1 && k <= 13) ? model::DesignTypeNames(k) : "";
  SetCaptionFromKind();
  model::PondFacilityType(CurrentStage, CurrentColumn) = FacilityTypeOfKind(k);
  // These kinds have no storage facility, so the pond's case and outlet counts are cleared.
  // Choosing another kind afterwards does not bring the old counts back.
  if (k == 9 || k == 10) {
    model::PondCaseCount(CurrentStage, CurrentColumn) = 0;
    model::PondOutletCount(CurrentStage, CurrentColumn) = 0;
  }
  model::CurrentFacilityType = model::PondFacilityType(CurrentStage, CurrentColumn);
}

// Refreshes the pond's type name from the table when the kind is 1 to 13 and otherwise keeps the
// stored name. The path is split before the caption is built because the caption ends with
// PathTail.
void SekkeishuruiForm::SetCaptionFromKind() {
  const Integer k = model::PondDesignKind(CurrentStage, CurrentColumn);
  if (k >= 1 && k <= 13) model::PondDesignTypeName(CurrentStage, CurrentColumn) = model::DesignTypeNames(k);
  model::SplitPathIntoFolderAndName(model::DataFileName);
  model::WindowCaption =
      model::InputTitle + "【" + model::PondDesignTypeName(CurrentStage, CurrentColumn) + "】" + model::PathTail;
  SetCaption(model::WindowCaption);
}

void SekkeishuruiForm::Option5_Click() {
  Integer& tank = model::PondTankKind(CurrentStage, CurrentColumn);
  // Read before the value is overwritten: the time step is restored only when this pond really was
  // two-tank, not when the conventional option is chosen again.
  const bool wasTwoTank = tank == 2;
  tank = 1;
  // The step fixed for the two-tank pond goes back once no two-tank pond is left.
  if (wasTwoTank && engine::RestoreTimeStepAfterTwoTank())
    vb::MsgBox("２槽式洪水調節池がなくなったため､計算時間ピッチを" + engine::PlainNumber(model::TimeStepMinutes) +
                   "分に戻しました",
               vb::vbOKOnly);
}

// Stores the two-tank choice first, then takes it back if a condition forbids it. The first two
// tests are independent, so both messages can appear; the last one runs only while the choice
// still stands.
void SekkeishuruiForm::Option6_Click() {
  model::PondTankKind(CurrentStage, CurrentColumn) = 2;
  if (model::PeakCutMethod == 1) {
    vb::Ebel();
    vb::MsgBox(kTwoTankPeakCutMessage, vb::vbOKOnly);
    // Set back to 1 before the option changes, so that an Option5_Click run from here would find
    // no two-tank pond and leave the time step alone.
    model::PondTankKind(CurrentStage, CurrentColumn) = 1;
    Option5.SetValue(true);
  }
  if (model::DefaultGuidelineInfiltration == 1) {
    vb::Ebel();
    vb::MsgBox(kTwoTankGuidelineMessage, vb::vbOKOnly);
    model::PondTankKind(CurrentStage, CurrentColumn) = 1;
    Option5.SetValue(true);
  }
  // The input chain has no screen for a two-tank pond's facilities: they come from a data file.
  if (model::PondTankKind(CurrentStage, CurrentColumn) == 2 &&
      !(model::PondTwoTankFacilityCount.Contains(CurrentStage, CurrentColumn, 1) &&
        model::PondTwoTankFacilityCount(CurrentStage, CurrentColumn, 1) >= 1)) {
    // Reached when the facility count is absent or below 1. Contains is asked first so that the
    // count is read only where an entry exists.
    vb::Ebel();
    vb::MsgBox(kTwoTankFromFileMessage, vb::vbOKOnly);
    model::PondTankKind(CurrentStage, CurrentColumn) = 1;
    Option5.SetValue(true);
  }
}

// LeavingByButton is -1 on the way back and 0 on the way forward. Mode 1 goes to the file dialog
// whatever CalcContext holds; otherwise context 14 returns to ZInput.
void SekkeishuruiForm::GoBack() {
  Unload();
  model::LeavingByButton = -1;
  if (model::DesignMode == 1) {
    model::SkipNextRefresh = 1;
    ui::ShowScreen("FileDialog");
  } else if (model::CalcContext == 14) {
    ui::ShowScreen("ZInput");
  } else {
    ui::ShowScreen("FileDialog");
  }
}

// The inflow method is tested before the infiltration setting: with InflowFormula 2 and kind 1,
// RRLryuiki opens even when GuidelineInfiltration is 2.
void SekkeishuruiForm::GoNext() {
  Unload();
  model::LeavingByButton = 0;
  if (model::DesignMode == 1) model::SkipNextRefresh = 1;
  // A lateral-overflow pond (kind 13) keeps the plain catchment table under any inflow method.
  if (model::InflowFormula == 2 && model::PondDesignKind(CurrentStage, CurrentColumn) != 13)
    ui::ShowScreen("RRLryuiki");
  else if (model::GuidelineInfiltration == 2)
    ui::ModelinputUsui->Show(vb::vbModal);
  else
    ui::Modelinput->Show(vb::vbModal);
}

// Opens no screen itself and leaves LeavingByButton as it was.
void SekkeishuruiForm::GoMenu() { Unload(); }

}  // namespace app
