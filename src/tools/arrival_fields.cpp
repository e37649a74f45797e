/*
 * Turns the description of a numeric field into the event handlers of a text box. StateField
 * builds the description from a model variable, and WireArrivalField spreads it over the focus,
 * key and leave handlers. Enter and leaving the box both go through print::EnterNumber with the
 * same rule and store, so a text is judged alike on both ways. ArrivalChecksPass refuses a
 * calculation's inputs with the same message box as an entry.
 */
#include "tools/arrival_fields.h"

#include <type_traits>
#include <utility>

#include "platform/forms/wendle_lib.h"
#include "model/number_format.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "tools/arrival_frame.h"

namespace tools {

namespace {

// The two lambdas hold the variable by reference, so it must outlive the boxes wired with this
// field. For a Single the entered Double is narrowed on storing, and holds tells the entry rule
// which type takes the number.
template <class T>
ArrivalField VariableField(const vb::String& mask, T& variable, std::function<bool(vb::Double)> valid,
                           const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return {mask,
          [&variable] { return static_cast<vb::Double>(variable); },
          [&variable](vb::Double v) { variable = static_cast<T>(v); },
          std::move(valid),
          message,
          beep,
          std::move(next),
          MarkArrivalResultStale,
          std::is_same_v<T, vb::Single> ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double};
}

}  // namespace

void ShowArrivalField(vb::TextBox& box, vb::Double value, const vb::String& mask, print::NumberRoom::Holds holds) {
  print::NumberRoom room;
  room.mask = mask;
  room.holds = holds;
  print::ShowRoomValue(box, value, room);
}

void RefuseArrivalEntry(const vb::String& message, bool beep) {
  if (beep) vb::Ebel();
  vb::MsgBox(message, vb::vbOKOnly);
}

bool ArrivalChecksPass(std::initializer_list<ArrivalCheck> checks) {
  // Stops at the first failure, so the order of the list decides which message the user sees.
  for (const ArrivalCheck& c : checks)
    if (!c.ok) {
      RefuseArrivalEntry(c.message, c.beep);
      return false;
    }
  return true;
}

void WireArrivalField(vb::TextBox& box, ArrivalField field) {
  print::NumberEntry entry;
  entry.room.mask = field.mask;
  entry.room.holds = field.holds;
  entry.stored = field.value;
  // The old value is read before the store overwrites it. Entering 12 over a stored 12 therefore
  // does not call changed, and the result stays current.
  entry.store = [field](vb::Double v) {
    const vb::Double before = field.value();
    field.store(v);
    if (v != before && field.changed) field.changed();
  };
  // An empty text means the value is taken; anything else is the refusal.
  entry.rule = [field](vb::Double v) { return field.valid(v) ? vb::String() : field.message; };
  entry.show = [room = entry.room](vb::TextBox& b, vb::Double v) { print::ShowRoomValue(b, v, room); };
  entry.beep = field.beep;
  // The handlers keep a reference to the box, which must live as long as they do. Selecting the
  // whole text lets the first key typed replace it.
  box.GotFocus = [&box, field] {
    ShowArrivalField(box, field.value(), field.mask, field.holds);
    box.SetSelStart(0);
    box.SetSelLength(vb::Len(box.Text()));
  };
  box.KeyPress = [](vb::Integer& KeyAscii) {
    // Enter is acted on in KeyDown alone; here its character is cancelled.
    if (KeyAscii == 13) KeyAscii = 0;
  };
  box.KeyDown = [&box, field, entry](vb::Integer& KeyCode, vb::Integer) {
    // A refused text keeps the focus in the box. The target is asked for only after the store, so
    // next can choose it by the new value.
    if (KeyCode != 13 || !print::EnterNumber(box, entry)) return;
    box.SetAlignment(vb::vbRightJustify);
    if (field.next)
      if (vb::Control* next = field.next()) next->SetFocus();
  };
  box.LostFocus = [&box, field, entry] {
    print::EnterNumber(box, entry);
    // Runs whether the text was taken or not, so a refused text gives way to the stored value.
    ShowArrivalField(box, field.value(), field.mask, field.holds);
  };
}

ArrivalField StateField(const vb::String& mask, vb::Double& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return VariableField(mask, variable, std::move(valid), message, std::move(next), beep);
}

ArrivalField StateField(const vb::String& mask, vb::Single& variable, std::function<bool(vb::Double)> valid,
                        const vb::String& message, std::function<vb::Control*()> next, bool beep) {
  return VariableField(mask, variable, std::move(valid), message, std::move(next), beep);
}

void WireArrivalEntries(const std::vector<ArrivalEntry>& entries) {
  for (const ArrivalEntry& e : entries) WireArrivalField(*e.box, e.field);
}

void ShowArrivalEntries(const std::vector<ArrivalEntry>& entries) {
  for (const ArrivalEntry& e : entries) {
    if (e.maxLength > 0) e.box->SetMaxLength(e.maxLength);
    ShowArrivalField(*e.box, e.field.value(), e.field.mask, e.field.holds);
  }
}

}  // namespace tools
