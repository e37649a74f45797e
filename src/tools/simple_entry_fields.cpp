/*
 * Gives a list of text boxes the same handling of focus, Enter and leaving. Both Enter and leaving
 * pass the text to print::EnterNumber, which gets the field's mask, rule and store function; a
 * taken value then goes on through `accepted`. A refusal on leaving is remembered in
 * refusedTowards, which ClickFollowsARefusal lets a button's click handler ask about.
 */
#include "tools/simple_entry_fields.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"

namespace tools {

namespace {

// The control the focus went to when leaving a field refused its entry; cleared as a field takes
// the focus.
const vb::Control* refusedTowards = nullptr;

}  // namespace

// The match is used up by the first call, so a second click on the same control goes through.
bool ClickFollowsARefusal(const vb::Control& c) {
  if (refusedTowards != &c) return false;
  refusedTowards = nullptr;
  return true;
}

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
    auto entry = [f, changed] {
      print::NumberEntry e;
      e.room.mask = f.mask();
      e.room.holds = HoldsOf(f);
      e.stored = f.get;
      e.store = [f, changed](double v) {
        // Compares what `get` returns before and after instead of comparing with v: 0.1 kept in a
        // Single reads back slightly different from v, yet typing it again is no change.
        const double before = f.get();
        f.set(v);
        if (f.get() != before) changed();
      };
      e.rule = [f](double v) { return f.valid(v) ? vb::String() : vb::String(f.message); };
      e.show = [f](vb::TextBox& b, double v) { ShowToolField(b, v, f.mask(), HoldsOf(f)); };
      e.beep = f.beep;
      return e;
    };
    // A valid value goes on into the formula's variable.
    auto accept = [f, changed](bool onLeave) {
      if (!f.accepted || (f.acceptOnLeaveOnly && !onLeave)) return;
      f.accepted();
      // Runs even when the number is the same as before, because `accepted` may have written to
      // another variable.
      changed();
    };
    box.GotFocus = [f, &box] {
      refusedTowards = nullptr;
      if (f.focused) f.focused();
      ShowToolField(box, f.get(), f.mask(), HoldsOf(f));
      box.SetSelStart(0);
      box.SetSelLength(vb::Len(box.Text()));
    };
    box.KeyPress = [](vb::Integer& key) {
      if (key == vb::vbKeyReturn) key = 0;
    };
    box.KeyDown = [&form, f, entry, accept, &box](vb::Integer& key, vb::Integer) {
      // A refused Enter stops here, so neither `accepted` nor the move to the next field happens.
      if (key != vb::vbKeyReturn || !print::EnterNumber(box, entry())) return;
      accept(false);
      box.SetAlignment(vb::vbRightJustify);
      key = 0;
      if (f.entered) f.entered();
      // `accepted` or `entered` may have unloaded the form, so it is checked before the focus
      // moves.
      if (form.Loaded() && f.next)
        if (vb::Control* next = f.next()) next->SetFocus();
    };
    box.LostFocus = [&form, f, entry, accept, &box] {
      if (print::EnterNumber(box, entry()))
        accept(true);
      else
        refusedTowards = form.ActiveControl();
      // Redraws from the variable, which replaces refused text with the value still stored.
      ShowToolField(box, f.get(), f.mask(), HoldsOf(f));
      if (f.left) f.left();
    };
  }
}

}  // namespace tools
