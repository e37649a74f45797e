#pragma once
// The entry fields of the two intensity-formula tool screens: the value is stored as soon as Enter
// is pressed or the field is left; a text the field cannot take (not a number, beyond what it
// shows, against its rule) is refused with its message and the earlier value stays. A refusal
// never keeps the focus from leaving.
#include <functional>

#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"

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

// A variable of either precision, read and written as a double.
struct FieldVariable {
  std::function<double()> get;
  std::function<void(double)> set;
};
FieldVariable VariableOf(vb::Double& v);
FieldVariable VariableOf(vb::Single& v);
// What a field's variable holds, told by the field's `single`.
template <class F>
print::NumberRoom::Holds HoldsOf(const F& field) {
  return field.single ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double;
}
// A value's text (print::BoxNumberText) padded on the left to the box's maximum length.
void ShowToolText(vb::TextBox& box, vb::String text);
// The value under the mask as its own type shows it (a Single its seven digits), padded.
template <class T>
void ShowToolField(vb::TextBox& box, T value, const vb::String& mask) {
  ShowToolText(box, print::BoxNumberText(value, mask));
}
// The same for a value read as a double from a variable that `holds` tells.
void ShowToolField(vb::TextBox& box, double value, const vb::String& mask, print::NumberRoom::Holds holds);
void WireToolField(ToolField field);
// On focus the value under its mask, right-aligned and all selected; Enter swallowed on key
// press, so that it gives no beep.
void WireFieldFocus(vb::TextBox& box, std::function<double()> value, std::function<vb::String()> mask,
                    print::NumberRoom::Holds holds = print::NumberRoom::Holds::Double);
// The masks of the durations (and junction and pitch), of a and of the exponents n and m.
inline constexpr const char* kToolDurationMask = "####0.00000";
inline constexpr const char* kToolAMask = "#####0.000";
inline constexpr const char* kToolExponentMask = "###0.000";

// The pieces of a field: a fixed mask, the control the focus goes on to, the rule "> 0".
std::function<vb::String()> FixedMask(const char* mask);
std::function<vb::Control*()> FocusTo(vb::Control& next);
bool IsPositive(double v);

// The coefficients of an entered formula a / (ti^(n/m) + b): the boxes, their variables and the
// messages of a refused a, n and m (b takes any value).
struct FormulaCoefficients {
  vb::TextBox& aBox;
  vb::TextBox& bBox;
  vb::TextBox& nBox;
  vb::TextBox& mBox;
  vb::Double& a;
  vb::Double& b;
  vb::Double& n;
  vb::Double& m;
  const char* aMessage;
  const char* nMessage;
  const char* mMessage;
};
// Enter goes from a to b, n, m and on to `after`.
void WireFormulaCoefficients(const FormulaCoefficients& c, vb::Control& after);
void ShowFormulaCoefficients(const FormulaCoefficients& c);
// A box of b as long and wide as the settings' digits of b.
void FitFormulaB(vb::TextBox& b);

// A beep and an OK box of the message, under the program's title.
void WarnToolEntry(const char* message);

}  // namespace tools
