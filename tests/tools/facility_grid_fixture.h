#pragma once
// What the tests of the grid screens share: opening a screen with the screen it led to, typing
// into a cell as a user does, and the grid's right-button menu. A screen has its grid as fa and
// the grid's cell editor as Text.
#include <functional>
#include <string>
#include <type_traits>

#include "platform/forms/screen_driver.h"
#include "ui/common/show_screen.h"

namespace gridtest {

// Shows the screen, runs the script on it and leaves it by the button `close` (none: unloads it);
// the stand-in screens are closed by their first button. Returns the last screen asked for.
template <class F>
std::string OpenGridScreen(vb::ScreenDriver& ui, vb::FormRef<F>& screen, const std::function<void(F&)>& script,
                           vb::CommandButton std::type_identity_t<F>::*close = nullptr) {
  ui::LastScreenName.clear();
  ui.OnModal<ui::ScreenStubForm>([&](ui::ScreenStubForm& s) { ui.Click(s.Command1); });
  ui.ShowModal<F>(screen, [&](F& f) {
    script(f);
    if (!f.Loaded()) return;
    if (close)
      ui.Click(f.*close);
    else
      f.Unload();
  });
  return ui::LastScreenName;
}

// Types into a cell without ending the entry: the first key opens the cell editor, the others go
// to it; "" empties the cell.
template <class F>
void Type(vb::ScreenDriver& ui, F& f, long row, long col, const std::string& text) {
  f.fa.Select(row, col);
  ui.Focus(f.fa);
  if (text.empty()) {
    ui.Press(f.fa, vb::vbKeyBack);
    ui.Retype(f.Text, "");
    return;
  }
  ui.Type(f.fa, text.substr(0, 1));
  if (text.size() > 1) ui.Type(text.substr(1));
}

// The same, ended by Enter.
template <class F>
void Edit(vb::ScreenDriver& ui, F& f, long row, long col, const std::string& text) {
  Type(ui, f, row, col, text);
  ui.Press(vb::vbKeyReturn);
}

// Chooses `item` of the menu the right button opens over the grid.
template <class F>
void Popup(vb::ScreenDriver& ui, F& f, const char* item) {
  ui.ChoosePopup(item);
  ui.RightClick(f.fa);
}

}  // namespace gridtest
