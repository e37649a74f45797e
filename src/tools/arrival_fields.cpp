#include "tools/arrival_fields.h"

#include <utility>

#include "platform/forms/wendle_lib.h"
#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "tools/arrival_frame.h"

namespace tools {

namespace {

template <class T>
ArrivalField VariableField(const vb::String& mask, T& variable, std::function<bool(vb::Double)> valid,
                           const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return {mask,
          [&variable] { return static_cast<vb::Double>(variable); },
          [&variable](vb::Double v) { variable = static_cast<T>(v); },
          std::move(valid),
          message,
          beep,
          std::move(next),
          MarkArrivalResultStale};
}

}  // namespace

void ShowArrivalField(vb::TextBox& box, vb::Double value, const vb::String& mask) {
  box.SetText(model::FormatNumberPadded(value, mask));
  print::RightAlignTextBox(box);
}

void RefuseArrivalEntry(const vb::String& message, bool beep) {
  if (beep) vb::Ebel();
  vb::MsgBox(message, vb::vbOKOnly);
}

bool ArrivalChecksPass(std::initializer_list<ArrivalCheck> checks) {
  for (const ArrivalCheck& c : checks)
    if (!c.ok) {
      RefuseArrivalEntry(c.message, c.beep);
      return false;
    }
  return true;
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

ArrivalField StateField(const vb::String& mask, vb::Double& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return VariableField(mask, variable, std::move(valid), message, std::move(next), beep);
}

ArrivalField StateField(const vb::String& mask, vb::Single& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return VariableField(mask, variable, std::move(valid), message, std::move(next), beep);
}

void WireArrivalEntries(const std::vector<ArrivalEntry>& entries) {
  for (const ArrivalEntry& e : entries) WireArrivalField(*e.box, e.field);
}

void ShowArrivalEntries(const std::vector<ArrivalEntry>& entries) {
  for (const ArrivalEntry& e : entries) {
    if (e.maxLength > 0) e.box->SetMaxLength(e.maxLength);
    ShowArrivalField(*e.box, e.field.value(), e.field.mask);
  }
}

}  // namespace tools
