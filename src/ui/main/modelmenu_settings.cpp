// The main window's title, file label, mode-dependent menus, settings records and the hosting of
// the automatic-design panel and the calculation command.
#include <cmath>

#include "engine/pond_calculation.h"
#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "ui/common/show_screen.h"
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

String MainWindowTitle() {
  String marks;
  bool any = false;
  if (AutoHydroOption == 2) {
    marks = "●ﾊｲﾄﾞﾛ自動(無)   ";
    any = true;
  }
  if (FujiOutletCriterion == 1 || MieFlowFormula == 1 || MieRainPatternUse == 1 || IntensityStandard == 1 ||
      InflowFormula == 1)
    marks += "特殊基準：";
  auto mark = [&](bool on, const char* text) {
    if (!on) return;
    marks += text;
    any = true;
  };
  mark(FujiOutletCriterion == 1, "★富士市");
  mark(MieFlowFormula == 1 || MieRainPatternUse == 1, "★三重県");
  mark(IntensityStandard == 1, "★長野県");
  mark(IntensityStandard == 2, "★近畿地方整備局");
  mark(InflowFormula == 1, "★札幌市");
  mark(InflowFormula == 2, "★修正RRL");
  mark(PeakCutMethod == 1, "★熊本県ﾋﾟｰｸｶｯﾄ");
  mark(SimpleCriterion == 1, "☆簡便法(静岡県)");
  const String title = DesignMode == 1 ? "横越流式調節池の設計メニュー" : "雨水流出抑制計算及び総合評価メニュー";
  return any ? title + "   " + marks : title;
}

void ModelmenuForm::TOKUSHU() {
  CaptionCriteriaText.clear();
  CaptionHasCriteria = 0;
  SetCaption("");
  const String title = MainWindowTitle();
  const String base = DesignMode == 1 ? "横越流式調節池の設計メニュー" : "雨水流出抑制計算及び総合評価メニュー";
  if (title.size() > base.size()) {
    CaptionCriteriaText = title.substr(base.size() + 3);
    CaptionHasCriteria = 1;
  }
  SetCaption(title);
}

Single DisplayedVersionOf(Single v, Integer mode) {
  const bool t2 = mode == 1;
  if (v <= 1.1f) return t2 ? v : 2;
  if (v < 2.5f) return t2 ? v - 1.5f : 2;
  if (v < 3.0f) return t2 ? v - 1.5f : 2.5f;
  if (v < 3.5f) return t2 ? 2.5f : 3;
  if (v < 3.53f) return t2 ? 2.5f : 3.5f;
  if (v < 4.5f) return t2 ? 2.5f : 4;
  if (v < 6.0f) return t2 ? 3 : 5;
  if (v < 7.0f) return t2 ? 4 : 6;
  return v;
}

void ModelmenuForm::MenuFnameS() {
  Single v = 0;
  if (CurrentPondInArrays()) v = PondDataVersion(CurrentStage, CurrentColumn);
  if (v == 0) {
    NetworkFileLabel = LastFileName;
    return;
  }
  if (v < 7.0f) DisplayedDataVersion = DisplayedVersionOf(v, DesignMode);
  NetworkFileLabel = LastFileName + "(Ver" + vb::NumText(DisplayedDataVersion) + ")";
}

void ModelmenuForm::ApplyModeMenus() {
  const bool t2 = DesignMode == 1;
  mnuEdit.SetVisible(!t2);
  mnuAnoKeisan.SetVisible(true);
  mnuFileSave.SetVisible(true);
  mnuFileSave.SetCaption(t2 ? "上書き保存(&S)" : "全データ上書き保存(&S)");
  mnuFileSaveAs.SetVisible(true);
  mnuFileSaveAs.SetCaption(t2 ? "名前を付けて保存(&A)" : "全データ名前を付けて保存(&A)...");
  for (Menu* m : {&mnuFileBar0, &mnuFileSaveOnly, &mnuFileSaveAsOnly}) m->SetVisible(!t2);
  mnuAnoGaide.SetVisible(!t2);
  // a confirmed network has no stage choice: its list was emptied by the activation
  Combo2.SetVisible(!t2 && ProjectLoaded != 1 && NetworkEditState != 2);
  if (t2) StageCount = 1;
  for (Control* c : std::initializer_list<Control*>{&Command1, &Label26, &Label14, &Label15, &Label18, &Label19,
                                                     &Label20, &Label22})
    c->SetVisible(!t2);
  Frame16.SetHeight(t2 ? 1600 : 6130);
  Frame14.SetHeight(t2 ? 800 : 4950);
  if (t2) ShowAutoPanel(false);

  if (!PondIsCurrent()) {
    Command6.SetVisible(false);
    if (!t2) ShowAutoPanel(false);
    return;
  }
  Long missing = 0;
  AutoDesign->Icommand6OK(missing);
  Command6.SetVisible(missing == 0);
  if (t2) return;
  PrepareAutoPanel();
}

// Frame2 of the panel: shown for a current pond of a network whose every pond has a data file,
// except catchments without facilities and guideline infiltration-only ponds.
void ModelmenuForm::PrepareAutoPanel() {
  if (DesignMode == 1 || !CurrentPondInArrays()) {
    ShowAutoPanel(false);
    return;
  }
  const Integer kind = PondDesignKind(CurrentStage, CurrentColumn);
  if (kind == 10 || (kind == 9 && GuidelineInfiltration == 2)) {
    ShowAutoPanel(false);
    return;
  }
  for (long s = 1; s <= StageBound(); ++s)
    for (Integer c = 1; c <= StagePondCount(s); ++c)
      if (PondFileNames(s, c).empty()) {
        ShowAutoPanel(false);
        return;
      }
  AutoDesign->Frame2Set();
  AutoDesign->Jmenuno();
  ShowAutoPanel(true);
}

bool ModelmenuForm::AutoPanelVisible() { return AutoPanel.Frame2.Visible(); }

// The panel's menu is shown while it applies to the current pond.
void ModelmenuForm::ShowAutoPanel(bool visible) { AutoPanel.Frame2.SetVisible(visible); }

void ModelmenuForm::OptionNewSet(Integer IFIRST) {
  model::OptionNewSet(IFIRST);
  ReadPrintSettingsFile();
  if (PrintCoverDate == 0) PrintCoverDate = 1;
  PrintPreviewMaximized = 1;
  if (StageCount == 0) StageCount = InitialStageCount;
  if (DefaultGuidelineInfiltration == 0) DefaultGuidelineInfiltration = 2;
  PrintGraphAxisSpecified = 0;
  PrintLevelDecimals = 3;
}

// ---- the calculation command with the main window's controls ----

void ModelmenuForm::InstallCalcHooks() {
  MainWindowHooks& h = AutoDesign->hooks;
  h.printerprintm = [this](Integer mode) { Printerprintm(mode); };
  h.resetPanelPreview = [] {};
  h.tokushu = [this] { TOKUSHU(); };
  h.refresh = [this] { Refresh(); };
  h.resultPageControls = [this] {
    Frame18.SetVisible(true);
    Frame1.SetVisible(true);
    Frame17.SetVisible(false);
    Ok.SetVisible(false);
  };
  h.focusEffectDiagramOption = [this] {
    Option23.SetFocus();
    Option23.SetValue(true);
  };
  h.setHydroCaseResetVisible = [this](bool v) { Command5.SetVisible(v); };
  h.showTimeStep = [this](Single v) { ShowTimeStep(v); };
  h.setProgress = [this](int v) { Progress1.SetValue(static_cast<Single>(v)); };
  h.previewBottom = [this] { return Printer2.Top() + Printer2.Height(); };
}

void ModelmenuForm::RunCalculation() {
  engine::CalcControls& c = engine::Controls();
  ModelmenuForm* self = this;
  c.message = [](const String& text, engine::MessageButtons b) {
    if (b == engine::MessageButtons::YesNo) return MsgBox(text, vbYesNo) == vbYes;
    MsgBox(text, vbOKOnly);
    return true;
  };
  c.beep = [] { vb::Beep(); };
  c.setPointer = [self](int p) { self->PointerAll(static_cast<Integer>(p)); };
  c.setWarningCaption = [](const String& t) { AutoDesign->Label47.SetCaption(t); };
  c.setWarningVisible = [](bool v) { AutoDesign->Label47.SetVisible(v); };
  c.setWarningColour = [](int q) { AutoDesign->Label47.SetForeColor(QBColor(q)); };
  c.setBusyVisible = [](bool v) { AutoDesign->Label37.SetVisible(v); };
  c.setProgress = [self](int v) { self->Progress1.SetValue(static_cast<Single>(v)); };
  c.showTimeStep = [self](Single v) { self->ShowTimeStep(v); };
  c.setPage7Caption = [self](const String& t) {
    self->Label24[6].SetCaption(t);
    self->Label24[6].SetToolTipText(t);
  };
  c.disablePage4 = [self] { self->Label24[3].SetEnabled(false); };
  c.disablePage5 = [self] { self->Label24[4].SetEnabled(false); };
  c.setHydroCaseResetVisible = [self](bool v) { self->Command5.SetVisible(v); };
  c.showAutoResults = [](const String& q, const String& qo, const String& hh, const String& ho) {
    AutoDesign->Label49.SetCaption(q);
    AutoDesign->Label53.SetCaption(qo);
    AutoDesign->Label34.SetCaption(hh);
    AutoDesign->Label42.SetCaption(ho);
  };
  engine::SetMessageSink([](const std::string& text) {
    vb::Beep();
    MsgBox(text, vbOKOnly);
  });
  // The network's own rule holds for a pond entered since it was last confirmed.
  if (NetworkEditState == 2) NetworkPondDefaults();
  engine::RunModelCalculationFromMenu(1);
  // The figures shown are of this step (the calculation may have offered another): the step field
  // recomputes when a step other than this one is typed, also the step shown before.
  LastShownTimeStep = TimeStepMinutes;
}

// The input changed under the page on the preview: the page goes before the calculation starts,
// so that the window shows no figures of the old input while the new ones are computed (a lateral
// routing takes seconds), and the pointer says the program is at work (also where the calculation
// has nothing to compute and leaves the pointer as it found it).
void ModelmenuForm::RecalculateChangedInput() {
  Printer2.Action(7);
  PointerAll(vbHourglass);
  Refresh();
  RunCalculation();
  PointerAll(vbDefault);
}

// ---- menu commands of the settings ----

void ModelmenuForm::mnuKeisanTa1Ta2_Click() {
  mnuFileClose_Click();
  ui::ShowScreen("Ta1Ta2Menu");
}

void ModelmenuForm::mnuKeisanSet_Click() {
  ProjectLoaded = 1;
  for (int s = 1; s <= 9; ++s)
    for (int p = 1; p <= 10; ++p) PondRemovalMark(s, p) = 0;
  NetworkEditState = 1;
  ISESEN(1);
}

void WireSettingsMenus(ModelmenuForm& f) {
  f.mnuKeisanKI.Click = [] {
    if (DesignMode == 1)
      ui::ShowScreen("ZKizyunT2");
    else
      ui::ShowScreen("ZKizyun");
  };
  f.mnuKeisanOP.Click = [] {
    if (DesignMode == 1)
      ui::ShowScreen("ZOptionT2");
    else
      ui::ShowScreen("ZOption");
  };
}

}  // namespace ui
