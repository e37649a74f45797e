#pragma once
// Screens open the screens of other subsystems by name. The shell fills the table of the built
// screens at start-up; a name not in it opens a stand-in that says which screen comes next.
#include <set>
#include <string>
#include <string_view>

#include "platform/forms/vbforms.h"

namespace app {

class NextScreenStandinForm : public vb::Form {
 public:
  NextScreenStandinForm();

  vb::Label Label1{*this, "Label1"};
  vb::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
};

inline vb::FormRef<NextScreenStandinForm> NextScreenStandin;

// The name of the screen the stand-in stands for, and the last one shown (tests).
extern vb::String NextScreenName;
// Shows the named screen modally: the built screen, or the stand-in for one not built yet.
void ShowNextScreenStandin(const vb::String& screenName);
// Names that open the stand-in even when their screen is built (tests that only follow the road
// to a screen); empty in the program.
std::set<std::string>& StandinScreens();

// Enters a built screen in the table (the shell does this for every screen at start-up).
void RegisterScreen(std::string_view screenName, void (*show)());
// True when the named screen is built: the named entry opens it and no stand-in.
bool ScreenBuilt(const vb::String& screenName);
// Off in the program: a user never meets a stand-in, so a control that leads to a screen not built
// yet is disabled. Tests that follow such a road to its named entry turn it on.
bool& StandinsReachable();
// Disables the control (its caption unchanged) when the screen it leads to is not built and
// stand-ins are not reachable; otherwise leaves it as it is.
void EnableTowards(vb::Control& control, const vb::String& screenName);
void EnableTowards(vb::Menu& menu, const vb::String& screenName);

}  // namespace app
