#include "print/forms/graph_scale_fields.h"

#include "engine/driver_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/kprinter.h"

namespace print {

using namespace model;
using vb::Double;
using vb::Integer;

namespace {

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

void Focused(vb::TextBox& box, Double value, const char* mask) {
  ShowFieldValue(box, value, mask);
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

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

// A maximum that is refused is not taken: the graphs could not be drawn with it.
void WireMaximum(KPrinterForm& f, vb::TextBox& box, vb::Single& value, const char* mask, const char* quantity,
                 const char* rule, vb::Control& next, bool beepOnLeave, bool clearOnLeave) {
  box.GotFocus = [&box, &value, mask] { Focused(box, value, mask); };
  box.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  box.KeyDown = [&box, &value, quantity, rule, &next](Integer& KeyCode, Integer) {
    if (KeyCode != 13) return;
    const Double v = vb::Val(box.Text());
    if (v > 0) {
      value = static_cast<vb::Single>(v);
      Accepted(box, KeyCode, next);
    } else {
      RefuseEntry(quantity, rule);
    }
  };
  box.LostFocus = [&box, &value, mask, quantity, rule, beepOnLeave, clearOnLeave] {
    const Double v = vb::Val(box.Text());
    if (v > 0) {
      value = static_cast<vb::Single>(v);
      GraphUseGivenScale = 1;
      CheckLevelPair();
    } else {
      if (beepOnLeave) vb::Beep();
      vb::MsgBox(vb::String(quantity) + "\r\n" + rule, vb::vbOKOnly, "ﾒｯｾｰｼﾞ");
      if (clearOnLeave) GraphUseGivenScale = 0;
    }
    ShowFieldValue(box, value, mask);
  };
  (void)f;
}

void WireLevel(vb::TextBox& box, vb::Single& value, vb::Control& next) {
  box.GotFocus = [&box, &value] {
    levelOnFocus = value;
    Focused(box, value, "###0.0");
  };
  box.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  auto take = [&box, &value] {
    value = static_cast<vb::Single>(vb::Val(box.Text()));
    GraphUseGivenScale = value != levelOnFocus ? 1 : 0;
    CheckLevelPair();
  };
  box.KeyDown = [&box, take, &next](Integer& KeyCode, Integer) {
    if (KeyCode != 13) return;
    take();
    Accepted(box, KeyCode, next);
  };
  box.LostFocus = [&box, &value, take] {
    take();
    ShowFieldValue(box, value, "###0.0");
  };
}

}  // namespace

void WireGraphScaleFields(KPrinterForm& f) {
  WireMaximum(f, f.Text1, GraphMaxHours, "#####0", "横軸Maxは", "0より大きく", f.Text2, true, true);
  WireMaximum(f, f.Text2, GraphMaxRainfall, "###0.0", "縦(雨量Max)は", "0より大きい数値を入力のこと", f.Text3,
              false, false);
  WireLevel(f.Text3, GraphMaxLevel, f.Text4);
  WireLevel(f.Text4, GraphMinLevel, f.Text5);
  WireMaximum(f, f.Text5, GraphMaxDischarge, "###0.0", "縦(流量max)は", "0より大きい数値を入力のこと", f.Cancel,
              true, false);

  vb::TextBox& t6 = f.Text6;
  auto valid = [](Double v) { return v >= 1 && v <= PrintCalcEndMinutes; };
  const char* quantity = "指定時間は";
  const char* rule = "0より大きく計算時間より小さい数値を入力のこと";
  t6.GotFocus = [&t6] { Focused(t6, PrintGivenEndMinutes, "######0"); };
  t6.KeyPress = [](Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  t6.KeyDown = [&t6, &f, valid, quantity, rule](Integer& KeyCode, Integer) {
    if (KeyCode != 13) return;
    const Double v = vb::CLng(vb::Val(t6.Text()));
    if (valid(v)) {
      PrintGivenEndMinutes = static_cast<vb::Long>(v);
      Accepted(t6, KeyCode, f.Cancel);
    } else {
      RefuseEntry(quantity, rule);
    }
  };
  t6.LostFocus = [&t6, valid, quantity, rule] {
    const Double v = vb::CLng(vb::Val(t6.Text()));
    if (valid(v)) {
      PrintGivenEndMinutes = static_cast<vb::Long>(v);
      PrintResultMinutes = static_cast<vb::Single>(vb::CLng(RoutePitchMinutes + v));
    } else {
      RefuseEntry(quantity, rule);
    }
    ShowFieldValue(t6, PrintGivenEndMinutes, "######0");
  };
}

void ShowGraphScales(KPrinterForm& f) {
  for (const ScaleField& field : kFields) ShowFieldValue(f.*field.box, *field.value, field.mask);
}

void ShowPrintTime(KPrinterForm& f) {
  f.Label7.SetCaption(FormatNumberPadded(PrintCalcEndMinutes, "######0"));
  ShowFieldValue(f.Text6, PrintGivenEndMinutes, "######0");
}

}  // namespace print
