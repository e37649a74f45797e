/*
 * Opens screens by name through a table of function pointers, so a caller needs only the name, not
 * the screen's type. ShowScreen stores the name before anything opens, because the stub's
 * Form_Load builds its text from it. A name that is unregistered, or listed as stubbed, ends at
 * the modal stub.
 */
#include "ui/common/show_screen.h"

#include <map>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"

namespace ui {

vb::String LastScreenName;

ScreenStubForm::ScreenStubForm() : vb::Form("ScreenStub") {
  SetCaption("次の画面（仮）");
  SetBorderStyle(vb::vbFixedDialog);
  SetClientSize(6000, 1800);
  Label1.Move(240, 240, 5520, 720);
  Label1.SetWordWrap(true);
  Command1.SetCaption("戻る");
  Command1.Move(4440, 1140, 1320, 435);
  Command1.SetDefault(true);
  Command1.Click = [this] { Unload(); };
}

void ScreenStubForm::Form_Load() {
  vb::SetCommonIcon(*this);
  Label1.SetCaption("次の画面は " + LastScreenName + " です。\r\nこの画面はまだありません（仮の画面）。");
  vb::CenterForm(*this);
}

namespace {

// Built on first call, so registration works however early it runs; std::less<> permits lookup by
// string_view.
std::map<std::string, void (*)(), std::less<>>& ScreenTable() {
  static std::map<std::string, void (*)(), std::less<>> screens;
  return screens;
}

}  // namespace

// Registering a name again replaces its earlier function.
void RegisterScreen(std::string_view screenName, void (*show)()) { ScreenTable()[std::string(screenName)] = show; }

std::set<std::string>& StubbedScreens() {
  static std::set<std::string> names;
  return names;
}

bool ScreenRegistered(const vb::String& screenName) { return ScreenTable().contains(std::string_view(screenName)); }

void ShowScreen(const vb::String& screenName) {
  LastScreenName = screenName;
  const auto entry = ScreenTable().find(std::string_view(screenName));
  if (entry != ScreenTable().end() && !StubbedScreens().contains(std::string(screenName))) {
    entry->second();
    return;
  }
  ScreenStub->Show(vb::vbModal);
}

}  // namespace ui
