/*
 * Gives numeric text boxes their focus, Enter and leave behaviour, and closes one screen in favour
 * of the next. WireStoredEntryField turns a field's own getter, setter and rule into a
 * print::NumberEntry, and the box's handlers show and enter the value through that. The handlers
 * share two heap values: a flag saying that Enter is being handled, and the text the box had when
 * it got the focus.
 */
#include "ui/pond/tarvo2_screen_parts.h"

#include <memory>
#include <utility>

#include "ui/common/show_screen.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "model/shell_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/entry_number.h"
#include "ui/pond/input_screen_parts.h"

namespace ui {

void RefuseStoredEntry(const vb::String& first, const vb::String& second) { RefuseInput(first + "\r\n" + second); }

StoredEntryField::StoredEntryField(vb::TextBox* box, const char* mask, std::function<double()> get,
                                   std::function<void(double)> set, std::function<bool(double)> accepts,
                                   const char* first, const char* second, std::function<void()> onEnter,
                                   bool rightOnEnter, bool checkOnLeave)
    : box(box), mask(mask), get(std::move(get)), set(std::move(set)), accepts(std::move(accepts)), first(first),
      second(second), onEnter(std::move(onEnter)), rightOnEnter(rightOnEnter), checkOnLeave(checkOnLeave) {}

// The handlers keep a copy of `f`, so the struct may be a temporary; the box, mask and message
// pointers in it are copied as pointers, and what they point to must outlive the handlers.
void WireStoredEntryField(const StoredEntryField& f) {
  vb::TextBox& box = *f.box;
  // Enter says the rule's line as Enter shows it; leaving judges by the rule only where it checks.
  auto onEnter = std::make_shared<bool>(false);
  print::NumberEntry entry;
  entry.room.mask = f.mask;
  entry.room.holds = print::NumberRoom::Holds::Single;
  entry.room.quantity = f.first;
  entry.stored = f.get;
  entry.store = f.set;
  // The rule judges the value as it is stored: it is put in, judged and taken out again.
  entry.rule = [f, onEnter](vb::Double v) {
    if (!*onEnter && !f.checkOnLeave) return vb::String();
    // The setter may change precision, so `accepts` and `refusal` see what the getter gives back;
    // both must run before `earlier` is restored.
    const double earlier = f.get();
    f.set(v);
    const bool accepted = f.accepts(f.get());
    const vb::String further = accepted && f.refusal ? f.refusal(f.get()) : vb::String();
    f.set(earlier);
    if (accepted) return further;
    return vb::String(f.first) + "\r\n" + (*onEnter && !f.enterSecond.empty() ? f.enterSecond : vb::String(f.second));
  };
  // Leaving a field as it was shown enters nothing and says nothing.
  auto shown = std::make_shared<vb::String>();
  box.GotFocus = [&box, entry, shown] {
    print::ShowNumber(box, entry);
    *shown = box.Text();
    SelectAllText(box);
  };
  box.KeyPress = SwallowEnter;
  box.KeyDown = [&box, f, entry, onEnter](vb::Integer& key, vb::Integer) {
    if (key != vb::vbKeyReturn) return;
    *onEnter = true;
    const bool taken = print::EnterNumber(box, entry);
    *onEnter = false;
    if (!taken) return;
    key = 0;
    if (f.rightOnEnter) box.SetAlignment(vb::vbRightJustify);
    f.onEnter();
  };
  box.LostFocus = [&box, f, entry, shown] {
    // Enter does not renew `shown`, so a text that still differs from it is entered once more
    // here, now with the flag off and the leave rules applying.
    const bool taken = box.Text() == *shown || print::EnterNumber(box, entry);
    print::ShowNumber(box, entry);
    if (f.afterLeave) f.afterLeave(taken);
  };
}

void LeaveToNextScreen(vb::Form& screen, const vb::String& next) {
  model::LeavingByButton = 0;
  if (model::DesignMode == 1) model::SkipNextRefresh = 1;
  // `next` is a reference read after the unload, so it must stay valid through it.
  screen.Unload();
  ui::ShowScreen(next);
}

}  // namespace ui
