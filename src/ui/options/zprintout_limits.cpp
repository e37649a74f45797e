// The graph limits of the print-content screen: the initial values of the current pond, the choice
// between them and typed ones, the five fields and what "設定了" hands to the preview window.
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/graph_scales.h"
#include "ui/options/zprintout.h"

namespace ui {

using namespace model;
using vb::Integer;

const char* const kGraphLimitMasks[5] = {"#####0", "###0.0", "###0.0", "###0.0", "###0.0"};

namespace {

vb::Single* Limit(int row) {
  vb::Single* limits[5] = {&GraphMaxHours, &GraphMaxRainfall, &GraphMaxLevel, &GraphMinLevel, &GraphMaxDischarge};
  return limits[row];
}

// Rows whose limit must be above 0, with the quantity and the rule of their refusal ("" for none).
struct LimitRule {
  bool positive;
  const char* quantity;
  const char* rule;
  bool beepOnLeaving;
};
constexpr LimitRule kRules[5] = {
    {true, "横軸Maxは､0より大きく", "", true},
    {true, "縦(雨量Max)は", "0より大きい数値を入力のこと", false},
    {false, "", "", true},
    {false, "", "", true},
    {true, "縦(流量max)は", "0より大きい数値を入力のこと", true},
};

vb::String Refusal(int row) {
  const LimitRule& r = kRules[row];
  return *r.rule ? vb::String(r.quantity) + "\r\n" + r.rule : vb::String(r.quantity);
}

}  // namespace

void ZprintOutForm::Syokichi() {
  print::GraphInitialLimits l;
  print::ComputeGraphInitialLimits(l);
  initial_ = {l.hours, l.rainfall, l.levelTop, l.levelBottom, l.discharge};
  for (int r = 0; r < 5; ++r) Label15[r].SetCaption(FormatNumberPadded(initial_[r], kGraphLimitMasks[r]));
}

void ZprintOutForm::Option5_Click() {
  GraphUseGivenScale = 1;
  Label12[7].SetVisible(true);
  for (int r = 0; r < 5; ++r) LimitField(r).SetVisible(true);
  if (GraphMaxHours == 0 || GraphMaxRainfall == 0 || GraphMaxDischarge == 0)
    for (int r = 0; r < 5; ++r) *Limit(r) = initial_[r];
  for (int r = 0; r < 5; ++r) print::ShowFieldValue(LimitField(r), *Limit(r), kGraphLimitMasks[r]);
}

void ZprintOutForm::Option6_Click() {
  GraphUseGivenScale = 2;
  Label12[7].SetVisible(false);
  for (int r = 0; r < 5; ++r) {
    LimitField(r).SetVisible(false);
    *Limit(r) = 0;
  }
}

void ZprintOutForm::WireGraphLimits() {
  Option5.Click = [this] { Option5_Click(); };
  Option6.Click = [this] { Option6_Click(); };
  Option5.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) {
    if (Text1.Visible())
      Text1.SetFocus();
    else
      Command21.SetFocus();
  };
  Option6.MouseUp = [this](Integer, Integer, vb::Single, vb::Single) { Command21.SetFocus(); };
  for (int r = 0; r < 5; ++r) {
    vb::TextBox& box = LimitField(r);
    vb::Control* next = r < 4 ? static_cast<vb::Control*>(&LimitField(r + 1)) : &Command21;
    // A limit is taken by the entry rule and, for the maxima, above 0; a refused one leaves the
    // earlier limit.
    print::NumberEntry entry;
    entry.room.mask = kGraphLimitMasks[r];
    entry.room.holds = print::NumberRoom::Holds::Single;
    entry.stored = [r] { return vb::Double{*Limit(r)}; };
    entry.store = [r](vb::Double v) { *Limit(r) = static_cast<vb::Single>(v); };
    entry.rule = [r](vb::Double v) { return !kRules[r].positive || v > 0 ? vb::String() : Refusal(r); };
    print::NumberFieldSteps steps;
    steps.entered = [&box, next](Integer& KeyCode) {
      box.SetAlignment(vb::vbRightJustify);
      KeyCode = 0;
      next->SetFocus();
    };
    steps.beepOnLeaving = kRules[r].beepOnLeaving;
    print::WireNumberField(box, entry, steps);
  }
}

void ZprintOutForm::TakeGraphLimits() {
  vb::Single* handed[5] = {&PrintGraphTimeAxisMax, &PrintGraphRainMax, &PrintGraphLevelMax, &PrintGraphLevelMin,
                           &PrintGraphDischargeMax};
  const bool typed = Option5.Value();
  PrintGraphAxisSpecified = typed ? -1 : 0;
  for (int r = 0; r < 5; ++r)
    *handed[r] = typed ? *Limit(r) : static_cast<vb::Single>(vb::Val(Label15[r].Caption()));
}

}  // namespace ui
