#pragma once
// Numeric entry fields as every input screen has them: on focus the value under the field's mask,
// right-aligned, all selected; Enter (key press) swallowed; Enter (key down) reads, checks and
// moves on; leaving reads, shows the value again through its mask and checks again.
#include <concepts>
#include <functional>

#include "model/number_format.h"
#include "platform/forms/vbforms.h"

namespace print {

using model::FormatNumberPadded;

// Pads the box's text on the left with blanks to its MaxLength. A box without a MaxLength, or
// whose text is already as long or longer, keeps its text.
void RightAlignTextBox(vb::TextBox& box);

// The text of a value in a box: the value under the mask, rounded half away from zero from its
// decimal as typed. A Double shows its own digits (12345.625 shows 12345.63 at two decimals); a
// Single rounds from its seven digits, so that a Single 1.15 shows 1.2 at one decimal, as it does
// wherever the Single is shown. A Single passed on as a Double is shown as a Double: a caller
// that holds a Single passes the Single.
vb::String BoxNumberText(vb::Double value, const vb::String& mask);
vb::String BoxNumberText(vb::Single value, const vb::String& mask);
template <std::integral T>
vb::String BoxNumberText(T value, const vb::String& mask) {
  return BoxNumberText(static_cast<vb::Double>(value), mask);
}

// Whether a Double is exactly the value of a Single with a fraction (a whole number shows the same
// either way): a number a Single field takes is shown as the Single it becomes.
bool IsSingleValue(vb::Double value);

// The value a grid cell kept as text stands for: the stored value while the text shows it (the
// mask rounded it), else the number the text holds; so that reading a grid back keeps what was typed.
vb::Double CellTextValue(const vb::String& text, vb::Double stored, const vb::String& mask);

// The value under the mask (BoxNumberText), right-aligned in the box.
void ShowFieldValue(vb::TextBox& box, vb::Double value, const vb::String& mask);
void ShowFieldValue(vb::TextBox& box, vb::Single value, const vb::String& mask);
template <std::integral T>
void ShowFieldValue(vb::TextBox& box, T value, const vb::String& mask) {
  ShowFieldValue(box, static_cast<vb::Double>(value), mask);
}

// The refusal of an entry: a beep and an OK box of the quantity and the rule on two lines
// ("堰幅Lは" / "0より大きい数値を入力のこと") titled "ﾒｯｾｰｼﾞ", or `title` ("": the program's title,
// as the print-option screens show it).
void RefuseEntry(const vb::String& quantity, const vb::String& rule, const vb::String& title = "ﾒｯｾｰｼﾞ");

// A field over a stored Single whose rule judges the stored values: Enter (key down) and leaving
// after a change take the box's number by the entry rule (print/forms/entry_number.h), put it into
// the variable and ask `refusal` with it there; a refused number is said and the earlier value put
// back, and leaving shows the stored value through the mask again. Focus moves and recalculations
// are the screen's own.
struct StoredFirstField {
  vb::String mask;
  std::function<vb::Single&()> value;
  std::function<vb::String()> refusal;                // with the value stored: its message, "" when taken
  std::function<void()> focused;                      // on focus, before the value is shown
  std::function<void()> stored;                       // after each store of a taken number
  std::function<void(vb::Integer& keyCode)> entered;  // after Enter took the number
  std::function<void(bool taken)> left;               // after leaving judged the number and showed it
};

// Installs GotFocus, KeyPress (Enter swallowed), KeyDown and LostFocus on the box.
void WireStoredFirstField(vb::TextBox& box, StoredFirstField field);

}  // namespace print
