#include "tools/simple_entry_fields.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"

namespace tools {

namespace {

// A number beyond what its variable holds, or wider than its field shows, is refused like any
// other invalid value.
double Read(const vb::TextBox& box, bool single, const vb::String& mask) {
  double v = 0;
  return ReadFieldNumber(box, single, v, mask) ? v : NAN;
}

}  // namespace

SimpleField MakeSimpleField(vb::TextBox& box, std::function<vb::String()> mask, FieldVariable access,
                            std::function<bool(double)> valid, const char* message, bool single) {
  SimpleField f;
  f.box = &box;
  f.mask = std::move(mask);
  f.get = std::move(access.get);
  f.set = std::move(access.set);
  f.valid = std::move(valid);
  f.message = message;
  f.single = single;
  return f;
}

void WarnSimpleEntry(const char* message, bool beep) {
  if (beep) vb::Beep();
  vb::MsgBox(message);
}

void WireSimpleFields(vb::Form& form, const std::vector<SimpleField>& fields, std::function<void()> changed) {
  for (const SimpleField& f : fields) {
    vb::TextBox& box = *f.box;
    // Reads the text into the variable; false when it breaks the rule.
    auto store = [f, changed](bool onLeave) {
      const double v = Read(*f.box, f.single, f.mask());
      const bool ok = !std::isnan(v) && f.valid(v);
      if (!std::isnan(v)) {
        const double before = f.get();
        f.set(v);
        if (onLeave) ShowToolField(*f.box, f.get(), f.mask());
        if (f.get() != before) changed();
      }
      if (ok && f.accepted && (!f.acceptOnLeaveOnly || onLeave)) {
        f.accepted();
        changed();
      }
      return ok;
    };
    box.GotFocus = [f, &box] {
      if (f.focused) f.focused();
      ShowToolField(box, f.get(), f.mask());
      box.SetSelStart(0);
      box.SetSelLength(vb::Len(box.Text()));
    };
    box.KeyPress = [](vb::Integer& key) {
      if (key == vb::vbKeyReturn) key = 0;
    };
    box.KeyDown = [&form, f, store, &box](vb::Integer& key, vb::Integer) {
      if (key != vb::vbKeyReturn) return;
      if (!store(false)) {
        WarnSimpleEntry(f.message, f.beep);
        return;
      }
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      if (f.entered) f.entered();
      if (form.Loaded() && f.next)
        if (vb::Control* next = f.next()) next->SetFocus();
    };
    box.LostFocus = [f, store] {
      const bool ok = store(true);
      if (f.left) f.left();
      if (!ok) WarnSimpleEntry(f.message, f.beep);
    };
  }
}

}  // namespace tools
