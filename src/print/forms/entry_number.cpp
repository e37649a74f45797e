#include "print/forms/entry_number.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "model/number_format.h"
#include "platform/forms/textbox.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"

namespace print {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as one number: a sign, digits (the integer part may be grouped by commas in threes, as
// the masks show it), a decimal point, an exponent; blanks only around it. False for anything else.
// significant: the digits typed from the first to the last that is not zero.
bool ParseOneNumber(const vb::String& text, vb::Double& value, size_t& significant) {
  const vb::String t = vb::Trim(text);
  significant = 0;
  if (t.empty()) {
    value = 0;
    return true;
  }
  std::string clean;
  size_t i = 0;
  const size_t n = t.size();
  if (t[i] == '+' || t[i] == '-') clean += t[i++];
  size_t digits = 0, group = 0;
  bool grouped = false;
  for (; i < n; ++i) {
    if (IsDigit(t[i])) {
      clean += t[i];
      ++digits;
      ++group;
    } else if (t[i] == ',' && group >= 1 && (grouped ? group == 3 : group <= 3)) {
      grouped = true;
      group = 0;
    } else {
      break;
    }
  }
  if (grouped && group != 3) return false;
  if (i < n && t[i] == '.') {
    clean += t[i++];
    for (; i < n && IsDigit(t[i]); ++i, ++digits) clean += t[i];
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    clean += 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    size_t exponent = 0;
    for (; i < n && IsDigit(t[i]); ++i, ++exponent) clean += t[i];
    if (exponent == 0) return false;
  }
  if (i != n) return false;
  const size_t end = clean.find('e');
  const vb::String mantissa = clean.substr(0, end);
  const size_t first = mantissa.find_first_of("123456789");
  if (first != vb::String::npos) {
    const size_t last = mantissa.find_last_of("123456789");
    significant = last - first + 1;
    if (const size_t point = mantissa.find('.'); point > first && point < last) --significant;
  }
  value = std::strtod(clean.c_str(), nullptr);
  return true;
}

vb::Long Width(const NumberRoom& room) { return room.width > 0 ? room.width : vb::Len(vb::Trim(room.mask)); }

bool Shows(vb::Double v, const NumberRoom& room) {
  return std::isfinite(v) && vb::Len(vb::Trim(RoomNumberText(v, room))) <= Width(room);
}

vb::String Shown(vb::Double v, const NumberRoom& room) { return vb::Trim(RoomNumberText(v, room)); }

vb::String Said(const NumberRoom& room, const vb::String& rule) {
  return room.quantity.empty() ? rule : room.quantity + "\r\n" + rule;
}

}  // namespace

vb::String RoomNumberText(vb::Double value, const NumberRoom& room) {
  if (room.holds == NumberRoom::Holds::Single && IsSingleValue(value))
    return BoxNumberText(static_cast<vb::Single>(value), room.mask);
  return BoxNumberText(value, room.mask);
}

void ShowRoomValue(vb::TextBox& box, vb::Double value, const NumberRoom& room) {
  box.SetShownText(RoomNumberText(value, room));
  RightAlignTextBox(box);
}

vb::Double LargestShown(const NumberRoom& room, bool negative) {
  // The mask's decimals: 10^k less one unit of the last decimal, for the largest k that shows.
  const vb::String mask = vb::Trim(room.mask);
  const size_t point = mask.find('.');
  const int decimals = point == vb::String::npos ? 0 : static_cast<int>(mask.size() - point - 1);
  const vb::Double unit = std::pow(10.0, -decimals);
  for (int k = 15; k >= 0; --k) {
    const vb::Double v = (std::pow(10.0, k) - unit) * (negative ? -1 : 1);
    if (Shows(v, room)) return v;
  }
  return 0;
}

vb::String NumberRefusal(const vb::String& text, const NumberRoom& room, vb::Double& value,
                         const std::function<vb::String(vb::Double)>& rule) {
  vb::Double v = 0;
  size_t significant = 0;
  if (!ParseOneNumber(text, v, significant)) return Said(room, kNotNumberMessage);
  const bool integer = room.holds == NumberRoom::Holds::Integer;
  if (integer) v = std::nearbyint(v);  // the default rounding is to even
  // The field's own rule says best what it allows.
  if (rule)
    if (vb::String said = rule(v); !said.empty()) return said;
  if (v < 0 && !room.negative) return Said(room, kNegativeNumberMessage);
  auto beyond = [&](bool below) {
    const vb::Double bound = LargestShown(room, below);
    vb::Double limit = bound;
    if (integer) limit = below ? std::max(bound, -32768.0) : std::min(bound, 32767.0);
    return Said(room, Shown(limit, room) + (below ? "以上の" : "以下の") + (integer ? "整数値" : "数値") + "を入力のこと");
  };
  if (!Shows(v, room) || (integer && (v > 32767 || v < -32768))) return beyond(v < 0);
  // A Single keeps seven significant digits; fewer decimals shown than typed is no reason to refuse
  // (the box shows the kept value rounded).
  if (room.holds == NumberRoom::Holds::Single &&
      (significant > 7 || std::fabs(v) > std::numeric_limits<vb::Single>::max()))
    return Said(room, "有効数字７桁までの数値を入力のこと");
  value = v;
  return {};
}

bool TakeNumber(const vb::String& text, const NumberRoom& room, vb::Double& value,
                const std::function<vb::String(vb::Double)>& rule) {
  const vb::String refusal = NumberRefusal(text, room, value, rule);
  if (refusal.empty()) return true;
  vb::Beep();
  vb::MsgBox(refusal);
  return false;
}

void ShowNumber(vb::TextBox& box, const NumberEntry& entry) {
  if (!entry.show) {
    ShowRoomValue(box, entry.stored(), entry.room);
    return;
  }
  entry.show(box, entry.stored());
  // The field's own form of the stored value stands for it as well.
  box.SetShownText(box.Text());
}

bool EnterNumber(vb::TextBox& box, const NumberEntry& entry) {
  NumberRoom room = entry.room;
  if (room.width <= 0) room.width = box.MaxLength();
  vb::Double v = 0;
  // A text the user did not edit shows the stored value rounded: the stored value stays, and only
  // the field's rule judges it.
  const vb::String refusal = box.Edited()   ? NumberRefusal(box.Text(), room, v, entry.rule)
                             : entry.rule ? entry.rule(entry.stored())
                                          : vb::String();
  if (refusal.empty()) {
    if (box.Edited()) entry.store(v);
    return true;
  }
  if (entry.beep) vb::Beep();
  vb::MsgBox(refusal);
  ShowNumber(box, entry);
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
  return false;
}

void WireNumberField(vb::TextBox& box, NumberEntry entry, NumberFieldSteps steps) {
  vb::TextBox* b = &box;
  auto shown = std::make_shared<vb::String>();
  box.GotFocus = [b, entry, steps, shown] {
    if (steps.focused) steps.focused();
    ShowNumber(*b, entry);
    *shown = b->Text();
    b->SetSelStart(0);
    b->SetSelLength(vb::Len(b->Text()));
  };
  box.KeyPress = [](vb::Integer& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
  };
  box.KeyDown = [b, entry, steps](vb::Integer& keyCode, vb::Integer) {
    if (keyCode != 13 || !EnterNumber(*b, entry)) return;
    if (steps.entered) steps.entered(keyCode);
  };
  NumberEntry leaving = entry;
  leaving.beep = entry.beep && steps.beepOnLeaving;
  if (steps.leavingRule) leaving.rule = steps.leavingRule;
  box.LostFocus = [b, entry, leaving, steps, shown] {
    const bool taken = b->Text() == *shown || EnterNumber(*b, leaving);
    ShowNumber(*b, entry);
    if (steps.left) steps.left(taken);
  };
}

}  // namespace print
