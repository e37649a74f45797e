/*
 * Lays out the head shared by the sediment input screens and ties their years, name and
 * unit-volume boxes to the model. A years or volume entry that changes the stored number sets
 * CalcExecuted to 0, and the calculate button sets it to 1. LeaveSedimentInput reads that flag to
 * decide whether to calculate before it unloads the screen and opens the next one.
 * SedimentItemCount steers how Enter walks through the item boxes.
 */
#include "tools/sediment_input_parts.h"

#include <utility>

#include "platform/forms/label_metrics.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/shell_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "tools/chain_screen_form.h"
#include "tools/core/planned_sediment.h"
#include "tools/ptaisashurui.h"

namespace tools {

using namespace model;

SedimentInputForm::SedimentInputForm(const char* name, const char* title, vb::Single clientWidth,
                                     const PrintPanelNames& names)
    : UsualNamesPrintPanelForm(name, names), ui::FootButtons(static_cast<vb::Form&>(*this)) {
  SetUpChainWindow(*this, kSedimentCalcTitle, clientWidth);
  Label1.SetCaption(title);
  PlaceTitleBar(Label1, 5600);
  Label2.SetCaption("項目数");
  Label2.Move(240, 660, 800, 300);
  Text1.Move(1100, 620, 500, 330);
}

void SedimentInputForm::Form_Activate() {
  ShowAtChainHeight(*this);
  // The exchange clears the flag as it reads it, so a bad count found while loading is reported on
  // one activation and not again when the screen regains the focus.
  if (std::exchange(refuseCountOnShow_, false)) RefuseSedimentEntry(kSedimentCountSubject, kSedimentCountRule, false);
}

void SedimentInputForm::PlaceYears(const char* caption, vb::Single captionWidth) {
  Label5.SetCaption(caption);
  Label5.Move(2000, 660, captionWidth, 300);
  Text2.Move(2000 + captionWidth, 620, 600, 330);
}

void SedimentInputForm::PlaceItemHeads(vb::Single left, vb::Single top, vb::Single width, vb::Single height) {
  vb::Label* heads[4] = {&Label25, &Label27, &Label28, &Label29};
  const char* captions[4] = {"項目１", "項目２", "項目３", "項目４"};
  for (int k = 0; k < 4; ++k) {
    heads[k]->SetCaption(captions[k]);
    heads[k]->SetAlignment(vb::vbCenter);
    heads[k]->SetBorderStyle(1);
    heads[k]->Move(left + width * k, top, width, height);
  }
}

void SedimentInputForm::ShowUnitsCaption() {
  Label4.SetCaption("単位堆砂量(Vt(m /ha･年))と集水域内面積A(ha)");
  vb::PlaceRaised(Label60, "3", Label4, "単位堆砂量(Vt(m");
}

void SedimentInputForm::ShowHeadFields(vb::Integer years) {
  Text1.SetMaxLength(2);
  Text2.SetMaxLength(3);
  ShowSedimentValue(Text1, SedimentItemCount, "#0");
  ShowSedimentValue(Text2, years, "##0");
}

// The field keeps references to `years`, `box` and `next`, so all three must outlive the wiring.
void WireSedimentYearsField(vb::TextBox& box, vb::Integer& years, const char* subject, vb::Control& next) {
  SedimentField n;
  n.box = &box;
  n.mask = "##0";
  n.whole = true;
  n.value = [&years] { return years; };
  n.store = [&years](double v) {
    // The comparison has to come before the assignment; afterwards the two would be equal and a
    // changed period would keep the old result.
    if (years != v) CalcExecuted = 0;
    years = static_cast<vb::Integer>(v);
  };
  n.valid = [](double v) { return v >= 1 && v <= 50; };
  n.subject = subject;
  n.rule = kSedimentYearsRule;
  n.accepted = [&next] { next.SetFocus(); };
  WireSedimentField(n);
}

void WireSedimentItemFields(vb::ControlArray<vb::TextBox>& names, vb::ControlArray<vb::TextBox>& volumes,
                            std::function<void()> afterVolumes) {
  for (int k = 0; k < 4; ++k) {
    const int item = k + 1;
    WireSedimentNameField(names[k], item, [&names, &volumes, k] {
      // The count is read when Enter is pressed, so a later change of it counts at once. With 3
      // items, Enter in the third name (k = 2) goes to the first volume.
      if (k + 1 >= SedimentItemCount)
        volumes[0].SetFocus();
      else
        names[k + 1].SetFocus();
    });
    SedimentField vt;
    vt.box = &volumes[k];
    vt.mask = "###0.000";
    vt.value = [item] { return SedimentUnitVolume(item); };
    vt.store = [item](double v) {
      if (SedimentUnitVolume(item) != v) CalcExecuted = 0;
      SedimentUnitVolume(item) = v;
    };
    // Both ends are excluded: 0 and 10000 are refused, 9999.999 is taken.
    vt.valid = [](double v) { return v > 0 && v < 10000; };
    vt.subject = kSedimentVtSubject;
    vt.rule = kSedimentRangeRule;
    vt.accepted = [&volumes, afterVolumes, k] {
      if (k + 1 >= SedimentItemCount)
        afterVolumes();
      else
        volumes[k + 1].SetFocus();
    };
    WireSedimentField(vt);
  }
}

void LeaveSedimentInput(vb::Form& screen, const std::function<void()>& calculate, bool print) {
  if (CalcExecuted == 0) {
    calculate();
    screen.Refresh();
  }
  // Cleared even after a fresh calculation, so the next leaving calculates again unless the
  // calculate button has run in between.
  CalcExecuted = 0;
  PrintSectionNumber = 0;
  if (ToolCallerCode == 5) {
    if (DesignMode == 1) SkipNextRefresh = 1;
    screen.Unload();
    if (print) {
      // The current kinds are saved before 5 and 0 overwrite them for the print screen.
      SavedCalcGroupKind = CalcGroupKind;
      SavedCalcGroupSubKind = CalcGroupSubKind;
      CalcGroupKind = 5;
      CalcGroupSubKind = 0;
      ShowSedimentChainScreen("KPrinter");
    }
    ShowSedimentChainScreen("hfv");
    return;
  }
  if (CalcContext == 7) SkipResultPreview = 1;
  LeavingByButton = 0;
  // Past this point the code uses neither `screen` nor `calculate`, which may belong to the
  // unloaded form.
  screen.Unload();
  if (print) ShowSedimentChainScreen("KPrinter");
  ShowSedimentChainScreen("fileout");
}

}  // namespace tools
