#include "tools/ptaisajokyo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/print_option_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "platform/forms/label_metrics.h"
#include "print/forms/entry_field.h"
#include "calc/planned_sediment.h"
#include "tools/ptaisashurui.h"
#include "tools/sediment_input_parts.h"

namespace tools {

using namespace model;
using vb::Integer;
using vb::Single;
using calc::ApplySedimentItemCountDefault;
using calc::ApplySedimentItemDefaults;

namespace {

constexpr const char* kVtMask = "###0.000";
constexpr const char* kAreaSubject = "集水域内面積は";
constexpr const char* kYearsSubject = "設計堆積年数は";

void RefuseCount(bool beep = false) { RefuseSedimentEntry(kSedimentCountSubject, kSedimentCountRule, beep); }

bool InRange(double v) { return v > 0 && v < 10000; }

}  // namespace

PtaisajokyoForm::PtaisajokyoForm() : SedimentInputForm("Ptaisajokyo", "毎年堆積土砂を除去する場合", 12600,
                                                         {.pageNumbers = "Label11", .paper = "Label8"}) {
  PlaceYears("設計堆積年数 N(年)", 1900);
  Label4.Move(240, 1140, 6000, 300);

  const Single headLeft = 240, headWidth = 3000, colLeft = 3300, colWidth = 1500, totalLeft = colLeft + 4 * colWidth;
  const Single rows[5] = {1500, 1860, 2220, 2580, 2940};
  auto cell = [](vb::Control& c, Single x, Single y, Single w) { c.Move(x, y, w, 360); };
  Label23.SetBorderStyle(1);
  cell(Label23, headLeft, rows[0], headWidth);
  PlaceItemHeads(colLeft, rows[0], colWidth, 360);
  Label30.SetCaption("　　　　　計");
  Label30.SetBorderStyle(1);
  cell(Label30, totalLeft, rows[0], 1700);
  Label6.SetCaption("項目名");
  Label12.SetCaption(" 単位堆砂量  Vt(m /ha･年)");
  Label17.SetCaption(" 集水域内面積   A(ha)");
  Label20.SetCaption("    設計堆積土砂量(m )");
  vb::Label* rowHeads[4] = {&Label6, &Label12, &Label17, &Label20};
  for (int r = 0; r < 4; ++r) {
    rowHeads[r]->SetBorderStyle(1);
    cell(*rowHeads[r], headLeft, rows[r + 1], headWidth);
  }
  vb::Label* volumes[4] = {&Label13, &Label14, &Label15, &Label16};
  for (int k = 0; k < 4; ++k) {
    const Single x = colLeft + colWidth * k;
    cell(Text3.Load(k, *this), x, rows[1], colWidth);
    cell(Text4.Load(k, *this), x, rows[2], colWidth);
    cell(Text5.Load(k, *this), x, rows[3], colWidth);
    volumes[k]->SetAlignment(vb::vbRightJustify);
    volumes[k]->SetBorderStyle(1);
    cell(*volumes[k], x, rows[4], colWidth);
  }
  vb::Label* totals[4] = {&Label31, &Label26, &Label24, &Label22};
  for (int r = 0; r < 4; ++r) {
    totals[r]->SetBorderStyle(1);
    totals[r]->SetAlignment(vb::vbRightJustify);
    cell(*totals[r], totalLeft, rows[r + 1], 1700);
  }
  Label26.SetCaption("-");
  Label26.SetAlignment(vb::vbCenter);
  Command2.SetCaption("計算実行");
  Command2.Move(totalLeft, 3540, 1300, 420);

  PlaceSedimentPrintPanel(*this, Label21,
                          {{240, 4560}, {1900, 4500}, {240, 5040}, {240, 6000}, {1900, 5940}, {4000, 5880},
                           {5100, 5880}, {240, 6840}, {1900, 6780}, {4000, 6660}},
                          6000);

  panel_ = print::AttachPrintSettingsPanel(*this);
  WireOptions();
  WireFields();
  WireSedimentButtons(*this, [this] { return Calculate(); }, [this] { PtaisaJkeisan(); }, [this] { Next(); }, [this] {
    calc::ClearSedimentResults();
    for (vb::Label* l : {&Label13, &Label14, &Label15, &Label16, &Label22}) l->SetCaption("");
  });
}

// ---- fields ----

void PtaisajokyoForm::WireFields() {
  WireSedimentItemCountField(Text1, Text2, [this] {
    ApplySedimentItemDefaults();
    ShowItemColumns();
  });

  WireSedimentYearsField(Text2, SedimentDesignYears, kYearsSubject, Text3[0]);

  WireSedimentItemFields(Text3, Text4, [this] { Text5[0].SetFocus(); });
  for (int k = 0; k < 4; ++k) {
    const int item = k + 1;
    SedimentField a;
    a.box = &Text5[k];
    a.areaMask = true;
    a.value = [item] { return SedimentArea(item, 1); };
    a.store = [item](double v) {
      if (SedimentArea(item, 1) != v) CalcExecuted = 0;
      SedimentArea(item, 1) = v;
    };
    a.valid = [](double v) { return InRange(v); };
    a.subject = kAreaSubject;
    a.rule = kSedimentRangeRule;
    a.accepted = [this, k] {
      if (k + 1 >= SedimentItemCount) {
        ShowTotalArea();
        Command2.SetFocus();
      } else {
        Text5[k + 1].SetFocus();
      }
    };
    WireSedimentField(a);
  }
}

void PtaisajokyoForm::ShowTotalArea() {
  double total = 0;
  for (int i = 1; i <= std::clamp<int>(SedimentItemCount, 0, 4); ++i) total += SedimentArea(i, 1);
  SedimentArea(5, 1) = total;
  Label24.SetCaption(FormatNumberPadded(total, AreaFormatWide));
}

void PtaisajokyoForm::ShowItemColumns() {
  vb::Label* volumes[4] = {&Label13, &Label14, &Label15, &Label16};
  for (int k = 1; k <= 4; ++k) {
    const bool used = k <= SedimentItemCount;
    Text3[k - 1].SetVisible(used);
    Text4[k - 1].SetVisible(used);
    Text5[k - 1].SetVisible(used);
    if (!used) {
      volumes[k - 1]->SetCaption("");
      Label22.SetCaption("");
      Label24.SetCaption("");
      continue;
    }
    Text3[k - 1].SetText(SedimentLandUseNames(k));
    ShowSedimentValue(Text4[k - 1], SedimentUnitVolume(k), kVtMask);
    ShowSedimentValue(Text5[k - 1], SedimentArea(k, 1), AreaFormatWide);
  }
}

// ---- calculation ----

void PtaisajokyoForm::PtaisaJkeisan() {
  calc::PtaisaJkeisan();
  const int items = std::clamp<int>(SedimentItemCount, 0, 4);
  vb::Label* volumes[4] = {&Label13, &Label14, &Label15, &Label16};
  for (int i = 1; i <= 4; ++i) {
    if (i > items) {
      Text3[i - 1].SetText("");
      Text4[i - 1].SetText("");
      Text5[i - 1].SetText("");
      continue;
    }
    Text3[i - 1].SetText(SedimentLandUseNames(i));
    ShowSedimentValue(Text4[i - 1], SedimentUnitVolume(i), kVtMask);
    ShowSedimentValue(Text5[i - 1], SedimentArea(i, 1), AreaFormatWide);
  }
  for (vb::Label* l : {&Label13, &Label14, &Label15, &Label16, &Label22, &Label24}) l->SetCaption("");
  Label24.SetCaption(FormatNumberPadded(SedimentArea(5, 1), AreaFormatWide) + "  ");
  for (int i = 1; i <= items; ++i) volumes[i - 1]->SetCaption(FormatNumberPadded(SedimentItemAnnualVolume(i, 1), "#,###,##0"));
  Label22.SetCaption(FormatNumberPadded(SedimentPlannedVolume(1), "#,###,##0  "));
}

bool PtaisajokyoForm::Calculate() {
  if (!SedimentItemCountValid()) {
    RefuseCount(true);
    return false;
  }
  if (SedimentDesignYears < 1 || SedimentDesignYears > 50) {
    RefuseSedimentEntry(kYearsSubject, kSedimentYearsRule, true);
    return false;
  }
  for (int i = 1; i <= SedimentItemCount; ++i) {
    if (!InRange(SedimentUnitVolume(i))) {
      RefuseSedimentEntry(kSedimentVtSubject, kSedimentRangeRule, true);
      return false;
    }
  }
  for (int i = 1; i <= SedimentItemCount; ++i) {
    if (!InRange(SedimentArea(i, 1))) {
      RefuseSedimentEntry(kAreaSubject, kSedimentRangeRule, true);
      return false;
    }
  }
  return true;
}

// ---- print options ----

void PtaisajokyoForm::WireOptions() { WireSedimentPrintOptions(Option1, Option2, Combo1, Command21); }

// ---- loading and navigation ----

void PtaisajokyoForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  mnuEdit.SetVisible(false);
  ShowUnitsCaption();
  vb::PlaceRaised(Label56, "3", Label12, " 単位堆砂量  Vt(m");
  vb::PlaceRaised(Label57, "3", Label20, "    設計堆積土砂量(m");
  for (int k = 0; k < 4; ++k) {
    Text4[k].SetMaxLength(11);
    Text5[k].SetMaxLength(11);
  }
  Text7.SetMaxLength(5);
  Text8.SetMaxLength(5);
  Frame13.SetVisible(false);
  ShowSedimentChainTitle(*this, Command1, Command4);
  ApplySedimentItemCountDefault();
  ApplySedimentItemDefaults();
  if (SedimentDesignYears == 0) SedimentDesignYears = 5;
  CalcExecuted = 0;
  ShowHeadFields(SedimentDesignYears);
  ShowItemColumns();
  ShowTotalArea();
  if (PrintRequested == 0) PrintRequested = 1;
  if (PrintRequested == 1) Option1.SetValue(true);
  if (PrintRequested == 2) Option2.SetValue(true);
  refuseCountOnShow_ = !SedimentItemCountValid();
  if (!refuseCountOnShow_) PtaisaJkeisan();
  print::LoadPrintSettingsPanel(panel_);
  vb::Control* order[] = {&Text1,    &Text2,    &Text3[0], &Text3[1],  &Text3[2],  &Text3[3], &Text4[0], &Text4[1],
                          &Text4[2], &Text4[3], &Text5[0], &Text5[1],  &Text5[2],  &Text5[3], &Command2, &Option1,
                          &Option2,  &Combo1,   &Combo2,   &Option5,   &Option6,   &Text7,    &Text8,    &Option9,
                          &Option10, &Option11, &Option12, &Command21, &Command20, &Command4, &Command1};
  for (int i = 0; i < 31; ++i) order[i]->SetTabIndex(static_cast<Integer>(i));
}

void PtaisajokyoForm::Next() {
  if (!SedimentItemCountValid()) {
    RefuseCount();
    Text1.SetFocus();
    return;
  }
  LeaveSedimentInput(*this, [this] { PtaisaJkeisan(); }, PrintRequested == 1 && PrintPreviewMaximized == 1);
}

}  // namespace tools
