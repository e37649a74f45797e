#pragma once
// Helpers the main window's files share.
#include "model/number_format.h"
#include "platform/forms/vbforms.h"
#include "print/forms/entry_field.h"

namespace ui {

class ModelmenuForm;

template <typename T>
inline vb::String PaddedNumber(T value, const vb::String& mask) {
  return model::FormatNumberPadded(value, mask);
}
inline void RightAlign(vb::TextBox& box) { print::RightAlignTextBox(box); }
// A pond is current (stage and column both above 0); and it lies inside the per-pond arrays.
bool PondIsCurrent();
bool CurrentPondInArrays();
// Yes/No with the stop icon, No as the default and the title "ﾒｯｾｰｼﾞ"; vbYes when Yes.
vb::Integer AskStop(const vb::String& text);

// Empties the entered outlets, level tables and catchment rows of the current pond.
void ClearCurrentPondInput();

// The questions asked before the data in memory are given up.
enum class LeaveKind { Open, New, Close, Exit };

// Handlers of the help, guide, settings and print menus (modelmenu_commands.cpp) and of the
// page and orientation choices (modelmenu_pages.cpp).
void WireSecondaryCommands(ModelmenuForm& f);
void WirePageChoices(ModelmenuForm& f);
void WireSettingsMenus(ModelmenuForm& f);

}  // namespace ui
