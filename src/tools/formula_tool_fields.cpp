/*
 * Ties text boxes to numeric variables through event handlers. Gaining focus shows the stored
 * value, Enter or leaving passes the text to print::EnterNumber with the field's mask and rule,
 * and leaving redraws the box from the variable. The handlers keep their own copy of the ToolField
 * but reach the box and the variable by pointer, so both must outlive the wiring.
 */
#include "tools/formula_tool_fields.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "tools/formula_tool_messages.h"

namespace tools {

using calc::FormulaToolOutcome;

void ShowToolField(vb::TextBox& box, double value, const vb::String& mask, print::NumberRoom::Holds holds) {
  print::NumberRoom room;
  room.mask = mask;
  room.holds = holds;
  ShowToolText(box, print::RoomNumberText(value, room));
}

// Only leading blanks are dropped: in a box of 9, " -1234.567" becomes "-1234.567", while a text
// that is too long without blanks stays whole. A maximum length of 0 trims nothing.
void ShowToolText(vb::TextBox& box, vb::String text) {
  // A sign can make the padded text one wider than the box holds: a blank goes, not a digit.
  const size_t room = static_cast<size_t>(std::max<long>(box.MaxLength(), 0));
  while (room > 0 && text.size() > room && text.front() == ' ') text.erase(0, 1);
  box.SetShownText(text);
  print::RightAlignTextBox(box);
}

// Keeps the pointer, not a copy of the characters, so the mask must be a literal or constant that
// lasts.
std::function<vb::String()> FixedMask(const char* mask) {
  return [mask] { return vb::String(mask); };
}

std::function<vb::Control*()> FocusTo(vb::Control& next) {
  return [&next] { return &next; };
}

bool IsPositive(double v) { return v > 0; }

// The members of c are references, so the addresses taken here are those of the caller's boxes and
// variables, and c itself may be a temporary.
void WireFormulaCoefficients(const FormulaCoefficients& c, vb::Control& after) {
  WireToolField({&c.aBox, FixedMask(kToolAMask), &c.a, IsPositive, c.aMessage, {}, FocusTo(c.bBox)});
  // The mask is read from the settings at each use, so a changed number of digits shows without
  // wiring again. The empty rule accepts negative values and zero.
  WireToolField({&c.bBox, [] { return model::FormulaBFormat; }, &c.b, {}, "", {}, FocusTo(c.nBox)});
  WireToolField({&c.nBox, FixedMask(kToolExponentMask), &c.n, IsPositive, c.nMessage, {}, FocusTo(c.mBox)});
  WireToolField({&c.mBox, FixedMask(kToolExponentMask), &c.m, IsPositive, c.mMessage, {}, FocusTo(after)});
}

void ShowFormulaCoefficients(const FormulaCoefficients& c) {
  ShowToolField(c.aBox, c.a, kToolAMask);
  ShowToolField(c.bBox, c.b, model::FormulaBFormat);
  ShowToolField(c.nBox, c.n, kToolExponentMask);
  ShowToolField(c.mBox, c.m, kToolExponentMask);
}

void FitFormulaB(vb::TextBox& b) {
  const bool fourDigits = model::FormulaBDigits != 1;
  b.SetMaxLength(fourDigits ? 10 : 9);
  b.SetWidth(fourDigits ? 1160 : 1060);
}

FieldVariable VariableOf(vb::Double& v) {
  return {[&v] { return v; }, [&v](double x) { v = x; }};
}

// The narrowing to Single shows on reading back: 0.1 set here returns as about 0.100000001.
FieldVariable VariableOf(vb::Single& v) {
  return {[&v] { return static_cast<double>(v); }, [&v](double x) { v = static_cast<vb::Single>(x); }};
}

void WarnToolEntry(const char* message) {
  vb::Beep();
  vb::MsgBox(message);
}

void WireFieldFocus(vb::TextBox& box, std::function<double()> value, std::function<vb::String()> mask,
                    print::NumberRoom::Holds holds) {
  box.GotFocus = [&box, value = std::move(value), mask = std::move(mask), holds] {
    ShowToolField(box, value(), mask(), holds);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](vb::Integer& k) {
    if (k == vb::vbKeyReturn) k = 0;
  };
}

void WireToolField(ToolField f) {
  vb::TextBox& box = *f.box;
  // Built anew for each event so that the mask is the current one; the rule returns an empty
  // string for an accepted value.
  auto entry = [f] {
    print::NumberEntry e;
    e.room.mask = f.mask();
    e.stored = [f] { return *f.value; };
    e.store = [f](double v) { *f.value = v; };
    e.rule = [f](double v) { return !f.accepted || f.accepted(v) ? vb::String() : vb::String(f.message); };
    e.show = [mask = e.room.mask](vb::TextBox& b, double v) { ShowToolField(b, v, mask); };
    return e;
  };
  WireFieldFocus(box, [f] { return *f.value; }, f.mask);
  box.KeyDown = [f, entry, &box](vb::Integer& key, vb::Integer) {
    if (key != vb::vbKeyReturn) return;
    // A refused text ends here, before entered runs or the focus moves on.
    if (!print::EnterNumber(box, entry())) return;
    if (f.entered) f.entered();
    box.SetAlignment(vb::vbRightJustify);
    key = 0;
    if (f.next)
      if (vb::Control* next = f.next()) next->SetFocus();
  };
  // The outcome of the entry is not needed: the redraw shows the variable, so a refused text gives
  // way to the earlier value.
  box.LostFocus = [f, entry, &box] {
    print::EnterNumber(box, entry());
    ShowToolField(box, *f.value, f.mask());
  };
}

// Any outcome but Done returns false; one without a text of its own does so silently even when
// quiet is false.
bool FormulaToolDone(FormulaToolOutcome outcome, bool quiet) {
  if (outcome == FormulaToolOutcome::Done) return true;
  if (const char* message = FormulaToolRefusal(outcome); message && !quiet) WarnToolEntry(message);
  return false;
}

const char* FormulaToolRefusal(FormulaToolOutcome outcome) {
  switch (outcome) {
    case FormulaToolOutcome::TooFew:
      return "計算点が２点未満です\r\nＴは降雨継続時間より小さくすること";
    case FormulaToolOutcome::TooMany:
      return "計算点が多すぎます\r\nＴを大きくすること";
    case FormulaToolOutcome::Undefined:
      return "降雨強度が計算できない継続時間があります\r\n(t^(n/m)+b=0)";
    case FormulaToolOutcome::Degenerate:
      return "最小二乗法による近似ができません";
    default:
      return nullptr;
  }
}

}  // namespace tools
