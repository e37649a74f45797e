/*
 * Puts numbers into text boxes under a mask and reads them back without losing what the mask
 * rounded off. The ShowFieldValue overloads format through BoxNumberText and then pad the box.
 * WireStoredFirstField turns a StoredFirstField into the entry and steps that WireNumberField
 * installs, so its refusal can judge the variable with the new number already in it.
 */
#include "print/forms/entry_field.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"

namespace print {

void RightAlignTextBox(vb::TextBox& box) {
  const vb::Long width = box.MaxLength();
  if (width == 0) return;
  const vb::String text = box.Text();
  const vb::Long length = vb::Len(text);
  if (length >= width) return;
  // Padding keeps what the text stands for.
  if (box.Edited())
    box.SetText(vb::Space(width - length) + text);
  else
    box.SetShownText(vb::Space(width - length) + text);
}

vb::String BoxNumberText(vb::Double value, const vb::String& mask) { return FormatNumberPadded(value, mask); }

vb::String BoxNumberText(vb::Single value, const vb::String& mask) { return FormatNumberPadded(value, mask); }

// The range test comes before the cast, since converting a Double beyond Single's range is
// undefined. 0.5 passes; 0.1 fails because the cast changes it; 3 fails for having no fraction.
bool IsSingleValue(vb::Double value) {
  return std::isfinite(value) && value != std::trunc(value) &&
         std::fabs(value) <= std::numeric_limits<vb::Single>::max() &&
         static_cast<vb::Double>(static_cast<vb::Single>(value)) == value;
}

vb::Double CellTextValue(const vb::String& text, vb::Double stored, const vb::String& mask) {
  // The cell may show a Single's value as the Single shows it.
  const vb::String shown = vb::Trim(text);
  // Both forms count as unchanged: a stored Single 1.15 shows 1.1 as a Double but 1.2 as a Single
  // at one decimal, and either text returns the stored value.
  if (shown == vb::Trim(BoxNumberText(stored, mask)) ||
      (IsSingleValue(stored) && shown == vb::Trim(BoxNumberText(static_cast<vb::Single>(stored), mask))))
    return stored;
  return vb::Val(text);
}

void ShowFieldValue(vb::TextBox& box, vb::Double value, const vb::String& mask) {
  box.SetShownText(BoxNumberText(value, mask));
  RightAlignTextBox(box);
}

void ShowFieldValue(vb::TextBox& box, vb::Single value, const vb::String& mask) {
  box.SetShownText(BoxNumberText(value, mask));
  RightAlignTextBox(box);
}

void RefuseEntry(const vb::String& quantity, const vb::String& rule, const vb::String& title) {
  vb::Beep();
  vb::MsgBox(quantity + "\r\n" + rule, vb::vbOKOnly, title);
}

void WireStoredFirstField(vb::TextBox& box, StoredFirstField field) {
  // The handlers run after this call returns, so they share ownership of one copy of the field.
  auto f = std::make_shared<StoredFirstField>(std::move(field));
  NumberEntry entry;
  // room.width stays 0, which makes EnterNumber measure the number against the box's MaxLength.
  entry.room.mask = f->mask;
  entry.room.holds = NumberRoom::Holds::Single;
  entry.stored = [f] { return vb::Double{f->value()}; };
  entry.store = [f](vb::Double v) {
    f->value() = static_cast<vb::Single>(v);
    if (f->stored) f->stored();
  };
  // The rule reads the stored values: the number is put in for it and taken out again.
  entry.rule = [f](vb::Double v) {
    if (!f->refusal) return vb::String();
    // The reference is taken once, so the earlier value returns to the same variable whatever
    // refusal() does to the selection behind value().
    vb::Single& slot = f->value();
    const vb::Single earlier = slot;
    slot = static_cast<vb::Single>(v);
    vb::String said = f->refusal();
    slot = earlier;
    return said;
  };
  // The Double argument is ignored: formatting the Single itself keeps its seven-digit rounding.
  entry.show = [f](vb::TextBox& box, vb::Double) {
    box.SetShownText(FormatNumberPadded(f->value(), f->mask));
    RightAlignTextBox(box);
  };
  NumberFieldSteps steps;
  steps.focused = f->focused;
  steps.entered = f->entered;
  steps.left = f->left;
  WireNumberField(box, entry, steps);
}

}  // namespace print
