#include "tools/arrival_fields.h"

#include "platform/forms/wendle_lib.h"
#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"

namespace tools {

void ShowArrivalField(vb::TextBox& box, vb::Double value, const vb::String& mask) {
  box.SetText(model::FormatNumberPadded(value, mask));
  print::RightAlignTextBox(box);
}

void RefuseArrivalEntry(const vb::String& message, bool beep) {
  if (beep) vb::Ebel();
  vb::MsgBox(message, vb::vbOKOnly);
}

void WireArrivalField(vb::TextBox& box, ArrivalField field) {
  auto take = [&box, field] {
    const vb::Double before = field.value();
    const vb::Double v = vb::Val(box.Text());
    field.store(v);
    // A refused value stays stored too: the result no longer belongs to the inputs either way.
    if (v != before && field.changed) field.changed();
    return field.valid(v);
  };
  box.GotFocus = [&box, field] {
    ShowArrivalField(box, field.value(), field.mask);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](vb::Integer& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  box.KeyDown = [&box, field, take](vb::Integer& KeyCode, vb::Integer) {
    if (KeyCode != 13) return;
    if (take()) {
      box.SetAlignment(vb::vbRightJustify);
      if (field.next)
        if (vb::Control* next = field.next()) next->SetFocus();
    } else {
      RefuseArrivalEntry(field.message, field.beep);
    }
  };
  box.LostFocus = [&box, field, take] {
    const bool ok = take();
    ShowArrivalField(box, field.value(), field.mask);
    if (!ok) RefuseArrivalEntry(field.message, field.beep);
  };
}

}  // namespace tools
