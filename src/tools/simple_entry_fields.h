#pragma once
// The entry fields of the simple method's condition screens: a text the entry rule and the field's
// rule take is stored (a refused one leaves the earlier value), Enter moves on only past a valid
// value, and leaving redraws the value and judges the text again without holding the focus.
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/vbforms.h"
#include "tools/formula_tool_fields.h"

namespace tools {

struct SimpleField {
  vb::TextBox* box = nullptr;
  std::function<vb::String()> mask;
  std::function<double()> get;
  std::function<void(double)> set;  // into the field's (working) variable
  std::function<bool(double)> valid;
  const char* message = "";
  bool beep = true;
  bool single = false;            // a Single variable: beyond its digits is refused
  bool acceptOnLeaveOnly = false; // `accepted` waits for the field to be left
  std::function<void()> accepted; // a valid value: on into the formula's variable
  std::function<void()> focused;  // before the value is shown on focus
  std::function<void()> left;     // after leaving has redrawn the value
  std::function<void()> entered;  // after an accepted Enter, before the focus moves
  std::function<vb::Control*()> next;
};

// The variable's access as VariableOf gives it.
SimpleField MakeSimpleField(vb::TextBox& box, std::function<vb::String()> mask, FieldVariable access,
                            std::function<bool(double)> valid, const char* message, bool single);
// A beep (unless told not to) and the one-line message.
void WarnSimpleEntry(const char* message, bool beep = true);

// True once when the focus came to `c` from a field whose entry leaving refused: a click on a
// leaving button then goes no further than the refusal, and the screen stays with the value kept.
bool ClickFollowsARefusal(const vb::Control& c);

// Installs focus, Enter and leaving on every field of `form`; `changed` runs whenever a stored
// value changes, so that results of the old data are not handed on.
void WireSimpleFields(vb::Form& form, const std::vector<SimpleField>& fields, std::function<void()> changed);

}  // namespace tools
