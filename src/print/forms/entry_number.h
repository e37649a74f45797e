#pragma once
// The one entry rule of every number field and grid cell: the text must be one number (an empty
// text is 0), the variable it lands in must hold it, and the field or cell must show it whole
// through its mask. A refused text gives a message that says what is allowed, and the caller keeps
// the earlier value.
#include <functional>

#include "platform/runtime/vb_types.h"

namespace vb {
class TextBox;
}

namespace print {

// What a field or cell holds and shows.
struct NumberRoom {
  enum class Holds { Double, Single, Integer };
  vb::String mask;         // the mask the value is shown through
  vb::Long width = 0;      // characters it shows (0: the mask's width)
  Holds holds = Holds::Double;
  bool negative = true;    // false: a negative number is refused
  vb::String quantity;     // "堰幅Lは": the message's first line ("": none)
};

// Reads `text` into `value` (an Integer rounded half to even). Returns "" when taken, else the
// message of the refusal; value is then left as it was. A number is judged by `rule` (its message,
// "" when accepted) before the room, so that a field's own message says what it allows.
vb::String NumberRefusal(const vb::String& text, const NumberRoom& room, vb::Double& value,
                         const std::function<vb::String(vb::Double)>& rule = {});

// The same, with the refusal shown: a beep and the message. False when refused.
bool TakeNumber(const vb::String& text, const NumberRoom& room, vb::Double& value,
                const std::function<vb::String(vb::Double)>& rule = {});

// The largest number the room shows (negative: the smallest).
vb::Double LargestShown(const NumberRoom& room, bool negative = false);

// A value as the room shows it under its mask: a Single room shows the Single the value is, any
// other room the Double.
vb::String RoomNumberText(vb::Double value, const NumberRoom& room);
// The same, right-aligned in the box.
void ShowRoomValue(vb::TextBox& box, vb::Double value, const NumberRoom& room);

// A number field: its room, its variable and its own rule.
struct NumberEntry {
  NumberRoom room;                                      // width 0: the box's maximum length
  std::function<vb::Double()> stored;                   // the value the field shows
  std::function<void(vb::Double)> store;                // an accepted value into its variable
  std::function<vb::String(vb::Double)> rule;           // its message for a value, "" when accepted
  std::function<void(vb::TextBox&, vb::Double)> show;   // absent: padded under the mask
  bool beep = true;
};

// The box's text entered (by Enter or by leaving): judged by the room, then by the field's rule. A
// refused text beeps (unless told not to), says the message and the box shows the stored value
// again; an accepted one is stored. A text the user did not edit stores nothing (it shows the
// stored value rounded): the rule judges the stored value. Returns whether it was taken.
bool EnterNumber(vb::TextBox& box, const NumberEntry& entry);
// The stored value into the box as the entry shows it.
void ShowNumber(vb::TextBox& box, const NumberEntry& entry);

// What a number field does around the entry rule: before it shows the stored value on taking the
// focus, after Enter took its number (the key may be swallowed there), after leaving judged the
// number (taken: also when the field was left as it was shown) and showed the stored value.
struct NumberFieldSteps {
  std::function<void()> focused;
  std::function<void(vb::Integer& keyCode)> entered;
  std::function<void(bool taken)> left;
  bool beepOnLeaving = true;  // false: a refusal on leaving is said without the entry's beep
  // Leaving judges by this rule in place of the entry's (a field whose leaving says it otherwise).
  std::function<vb::String(vb::Double)> leavingRule;
};
// Installs GotFocus (the stored value, all selected), KeyPress (Enter swallowed), KeyDown (Enter
// enters the number) and LostFocus (a changed text is entered; one left as it was shown enters
// nothing and says nothing).
void WireNumberField(vb::TextBox& box, NumberEntry entry, NumberFieldSteps steps = {});

inline constexpr const char* kNotNumberMessage = "数値を入力のこと";
inline constexpr const char* kNegativeNumberMessage = "０以上の数値を入力のこと";

}  // namespace print
