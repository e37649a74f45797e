#pragma once
// Pieces the lateral-overflow screens share: their numeric entry fields and the way on to the next
// screen. A field's rule judges the value as it would be stored; a refused one leaves the earlier.
#include <functional>

#include "platform/forms/vbforms.h"

namespace ui {

// The refusal of an entry: the quantity and the rule on two lines.
void RefuseStoredEntry(const vb::String& first, const vb::String& second);

// One numeric field: where its value lives, how it is shown, its rule and where Enter goes.
struct StoredEntryField {
  StoredEntryField(vb::TextBox* box, const char* mask, std::function<double()> get, std::function<void(double)> set,
                   std::function<bool(double)> accepts, const char* first, const char* second,
                   std::function<void()> onEnter, bool rightOnEnter = false, bool checkOnLeave = true);
  vb::TextBox* box;
  const char* mask;
  std::function<double()> get;
  std::function<void(double)> set;
  std::function<bool(double)> accepts;
  const char* first;
  const char* second;
  std::function<void()> onEnter;  // after an accepted Enter (moves the focus)
  bool rightOnEnter;              // the box turns right-justified on an accepted Enter
  bool checkOnLeave;
  std::function<void(bool accepted)> afterLeave;
  vb::String enterSecond;  // the rule's line as a refused Enter shows it ("": `second`)
  // A further rule that names what it compares with: the whole message, "" when it accepts.
  std::function<vb::String(double)> refusal;
};

// Installs GotFocus, KeyPress, KeyDown and LostFocus on the field's box.
void WireStoredEntryField(const StoredEntryField& f);

// Leaves by "次画面": LeavingByButton 0, SkipNextRefresh in mode TARVO2, the screen unloaded, then
// the named screen shown.
void LeaveToNextScreen(vb::Form& screen, const vb::String& next);

}  // namespace ui
