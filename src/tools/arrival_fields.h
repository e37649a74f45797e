#pragma once
// The numeric entry fields of the PWRI and Kadoya screens: a text the field takes (the entry rule
// of print/forms/entry_number.h and the field's own) is stored, Enter with it right-justifies the
// box and moves on, leaving shows the stored value again under its mask; a refusal is an OK box
// of the field's lines with the program's own title, a beep first where the field has one, and
// the earlier value stays. A stored value that differs from the one before marks the screen's
// result stale.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_number.h"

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
  print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double;
};

void WireArrivalField(vb::TextBox& box, ArrivalField field);

// A field of a variable of the state: it shows and stores the variable, and a change marks the
// screen's result stale.
ArrivalField StateField(const vb::String& mask, vb::Double& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep = true);
ArrivalField StateField(const vb::String& mask, vb::Single& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep = true);

// One entry box of a screen with the longest text it takes (0: the screen sets it) and its field.
struct ArrivalEntry {
  vb::TextBox* box;
  vb::Integer maxLength;
  ArrivalField field;
};
// In the screen's constructor: each box's entry handling.
void WireArrivalEntries(const std::vector<ArrivalEntry>& entries);
// When the screen opens: each box's longest text and its value under its mask.
void ShowArrivalEntries(const std::vector<ArrivalEntry>& entries);

// The value under the mask, right-aligned in the box.
void ShowArrivalField(vb::TextBox& box, vb::Double value, const vb::String& mask,
                      print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double);

// The refusal of an entry or of a calculation's check.
void RefuseArrivalEntry(const vb::String& message, bool beep);

// One check of a calculation's inputs: the refusal when it fails.
struct ArrivalCheck {
  bool ok;
  const char* message;
  bool beep = true;
};
// True when every check holds; else the first failing one is refused.
bool ArrivalChecksPass(std::initializer_list<ArrivalCheck> checks);

}  // namespace tools
