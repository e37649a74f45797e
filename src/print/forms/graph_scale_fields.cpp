#include "print/forms/graph_scale_fields.h"

#include "engine/driver_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "print/forms/kprinter.h"

namespace print {

using namespace model;
using vb::Double;
using vb::Integer;

namespace {

// A build that printed no routing of the current pond (a withdrawn run) leaves no time to show.
void ShowPrintTimeField(vb::TextBox& box) {
  if (PrintCalcEndMinutes < 0)
    box.SetText("");
  else
    ShowFieldValue(box, PrintGivenEndMinutes, "######0");
}

struct ScaleField {
  vb::TextBox KPrinterForm::*box;
  vb::Single* value;
  const char* mask;
};

const ScaleField kFields[] = {
    {&KPrinterForm::Text1, &GraphMaxHours, "#####0"},   {&KPrinterForm::Text2, &GraphMaxRainfall, "###0.0"},
    {&KPrinterForm::Text3, &GraphMaxLevel, "###0.0"},   {&KPrinterForm::Text4, &GraphMinLevel, "###0.0"},
    {&KPrinterForm::Text5, &GraphMaxDischarge, "###0.0"},
};

// The level pair as it was when one of its fields got the focus.
vb::Single levelOnFocus = 0;

void Accepted(vb::TextBox& box, Integer& KeyCode, vb::Control& next) {
  box.SetAlignment(vb::vbRightJustify);
  KeyCode = 0;
  next.SetFocus();
}

// A level pair whose maximum is not above its minimum cannot scale a graph: the graphs then keep
// their own scales.
void CheckLevelPair() {
  if (GraphUseGivenScale == 1 && GraphMaxLevel <= GraphMinLevel) GraphUseGivenScale = 0;
}

NumberEntry ScaleEntry(vb::Single& value, const char* mask) {
  NumberEntry e;
  e.room.mask = mask;
  e.room.holds = NumberRoom::Holds::Single;
  e.stored = [&value] { return vb::Double{value}; };
  e.store = [&value](Double v) { value = static_cast<vb::Single>(v); };
  return e;
}

// A maximum that is refused is not taken: the graphs could not be drawn with it.
void WireMaximum(vb::TextBox& box, vb::Single& value, const char* mask, const char* quantity, const char* rule,
                 vb::Control& next, bool beepOnLeave, bool clearOnLeave) {
  NumberEntry e = ScaleEntry(value, mask);
  e.rule = [quantity, rule](Double v) { return v > 0 ? vb::String() : vb::String(quantity) + "\r\n" + rule; };
  NumberFieldSteps steps;
  steps.entered = [&box, &next](Integer& KeyCode) { Accepted(box, KeyCode, next); };
  steps.left = [&value, clearOnLeave](bool taken) {
    if (!taken) {
      if (clearOnLeave) GraphUseGivenScale = 0;
      return;
    }
    if (!(value > 0)) return;
    GraphUseGivenScale = 1;
    CheckLevelPair();
  };
  steps.beepOnLeaving = beepOnLeave;
  WireNumberField(box, e, steps);
}

// A level of any sign; the pair is used as given once one of them changed.
void WireLevel(vb::TextBox& box, vb::Single& value, vb::Control& next) {
  NumberEntry e = ScaleEntry(value, "###0.0");
  auto take = [&value] {
    GraphUseGivenScale = value != levelOnFocus ? 1 : 0;
    CheckLevelPair();
  };
  NumberFieldSteps steps;
  steps.focused = [&value] { levelOnFocus = value; };
  steps.entered = [&box, &next, take](Integer& KeyCode) {
    take();
    Accepted(box, KeyCode, next);
  };
  steps.left = [take](bool) { take(); };
  WireNumberField(box, e, steps);
}

}  // namespace

void WireGraphScaleFields(KPrinterForm& f) {
  WireMaximum(f.Text1, GraphMaxHours, "#####0", "横軸Maxは", "0より大きく", f.Text2, true, true);
  WireMaximum(f.Text2, GraphMaxRainfall, "###0.0", "縦(雨量Max)は", "0より大きい数値を入力のこと", f.Text3,
              false, false);
  WireLevel(f.Text3, GraphMaxLevel, f.Text4);
  WireLevel(f.Text4, GraphMinLevel, f.Text5);
  WireMaximum(f.Text5, GraphMaxDischarge, "###0.0", "縦(流量max)は", "0より大きい数値を入力のこと", f.Cancel,
              true, false);

  // The given end time: whole minutes from 1 to the current pond's end. An emptied field gives the
  // span back: every pond prints to its own end again.
  NumberEntry end;
  end.room.mask = "######0";
  const auto emptied = [&f] { return vb::Trim(f.Text6.Text()).empty(); };
  end.stored = [] { return static_cast<Double>(PrintGivenEndMinutes); };
  end.store = [emptied](Double v) {
    if (emptied()) {
      PrintResultMinutes = 0;
      PrintGivenEndMinutes = PrintCalcEndMinutes;
      return;
    }
    PrintGivenEndMinutes = vb::CLng(v);
    PrintResultMinutes = static_cast<vb::Single>(vb::CLng(RoutePitchMinutes + PrintGivenEndMinutes));
  };
  end.rule = [emptied](Double v) {
    const Double minutes = vb::CLng(v);
    return emptied() || (minutes >= 1 && minutes <= PrintCalcEndMinutes)
               ? vb::String()
               : vb::String("指定時間は\r\n0より大きく計算時間より小さい数値を入力のこと");
  };
  end.show = [](vb::TextBox& box, Double) { ShowPrintTimeField(box); };
  NumberFieldSteps steps;
  steps.entered = [&f](Integer& KeyCode) { Accepted(f.Text6, KeyCode, f.Cancel); };
  WireNumberField(f.Text6, end, steps);
}

void ShowGraphScales(KPrinterForm& f) {
  for (const ScaleField& field : kFields) ShowFieldValue(f.*field.box, *field.value, field.mask);
}

void ShowPrintTime(KPrinterForm& f) {
  f.Label7.SetCaption(PrintCalcEndMinutes < 0 ? vb::String() : FormatNumberPadded(PrintCalcEndMinutes, "######0"));
  ShowPrintTimeField(f.Text6);
}

}  // namespace print
