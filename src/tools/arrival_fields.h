#pragma once
// The numeric entry fields of the PWRI and Kadoya screens: the leading number of the text is
// stored first (a refused value stays stored), Enter with an accepted value right-justifies the
// box and moves on, leaving shows the stored value again under its mask and checks it again; a
// refusal is an OK box of the field's lines with the program's own title, a beep first where the
// field has one. A stored value that differs from the one before marks the screen's result
// stale.
#include <functional>

#include "platform/forms/vbforms.h"

namespace tools {

struct ArrivalField {
  vb::String mask;
  std::function<vb::Double()> value;
  std::function<void(vb::Double)> store;
  std::function<bool(vb::Double)> valid;
  vb::String message;  // lines joined by CR LF
  bool beep = true;
  std::function<vb::Control*()> next;
  std::function<void()> changed;  // a stored value other than the one before
};

void WireArrivalField(vb::TextBox& box, ArrivalField field);

// The value under the mask, right-aligned in the box.
void ShowArrivalField(vb::TextBox& box, vb::Double value, const vb::String& mask);

// The refusal of an entry or of a calculation's check.
void RefuseArrivalEntry(const vb::String& message, bool beep);

}  // namespace tools
