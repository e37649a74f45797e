/*
 * Keeps a table from screen names to show functions and opens screens through it. Registration has
 * to come before EnableTowards and ShowNextScreenStandin, which look the name up at the moment of
 * the call.
 */
#include "ui/common/next_screen.h"

#include <map>

#include "platform/forms/common_icon.h"
#include "platform/forms/wendle_lib.h"

namespace app {

vb::String NextScreenName;

NextScreenStandinForm::NextScreenStandinForm() : vb::Form("NextScreenStandin") {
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

void NextScreenStandinForm::Form_Load() {
  SetCommonIcon(*this);
  Label1.SetCaption("次の画面は " + NextScreenName + " です。\r\nこの画面はまだありません（仮の画面）。");
  app::CenterForm(*this);
}

namespace {

std::map<std::string, void (*)(), std::less<>>& BuiltScreens() {
  // Built on first call, so registration works even during static initialisation; std::less<>
  // permits lookup by string_view.
  static std::map<std::string, void (*)(), std::less<>> screens;
  return screens;
}

}  // namespace

// A second registration under the same name replaces the first.
void RegisterScreen(std::string_view screenName, void (*show)()) { BuiltScreens()[std::string(screenName)] = show; }

std::set<std::string>& StandinScreens() {
  static std::set<std::string> names;
  return names;
}

bool ScreenBuilt(const vb::String& screenName) { return BuiltScreens().contains(std::string_view(screenName)); }

bool& StandinsReachable() {
  static bool reachable = false;
  return reachable;
}

void EnableTowards(vb::Control& control, const vb::String& screenName) {
  // Only ever disables: a screen registered later does not enable the control again.
  if (!StandinsReachable() && !ScreenBuilt(screenName)) control.SetEnabled(false);
}

void EnableTowards(vb::Menu& menu, const vb::String& screenName) {
  if (!StandinsReachable() && !ScreenBuilt(screenName)) menu.SetEnabled(false);
}

void ShowNextScreenStandin(const vb::String& screenName) {
  NextScreenName = screenName;
  const auto built = BuiltScreens().find(std::string_view(screenName));
  if (built != BuiltScreens().end() && !StandinScreens().contains(std::string(screenName))) {
    built->second();
    return;
  }
  NextScreenStandin->Show(vb::vbModal);
}

}  // namespace app
