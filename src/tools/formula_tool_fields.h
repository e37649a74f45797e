#pragma once
// The entry fields of the two intensity-formula tool screens: the value is stored as soon as Enter
// is pressed or the field is left, a value that breaks the field's rule only warns (beep and the
// field's message) and never keeps the focus from leaving.
#include <functional>

#include "platform/forms/vbforms.h"

namespace tools {

struct ToolField {
  vb::TextBox* box = nullptr;
  std::function<vb::String()> mask;
  vb::Double* value = nullptr;
  std::function<bool(double)> accepted;  // absent: every value
  const char* message = "";              // its lines joined by CR LF
  std::function<void()> entered;         // after an accepted Enter, before the focus moves
  std::function<vb::Control*()> next;
};

// The value under the mask, padded on the left to the box's maximum length.
void ShowToolField(vb::TextBox& box, double value, const vb::String& mask);
void WireToolField(ToolField field);
// A beep and an OK box of the message, under the program's title.
void WarnToolEntry(const char* message);

}  // namespace tools
