#pragma once
// The numeric entry fields of the lateral-overflow screens. Unlike print::WireEntryField, a typed
// value is stored before it is checked: a refused value stays until it is corrected.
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
};

// Installs GotFocus, KeyPress, KeyDown and LostFocus on the field's box.
void WireStoredEntryField(const StoredEntryField& f);

}  // namespace ui
