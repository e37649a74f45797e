#pragma once
// Screens open the screens of other subsystems by name, from the table the shell fills at start-up
// (app/screen_table.h). A name missing from the table is a programming error that the table's test
// catches; such a name opens the stub, which says which screen it stands for.
#include <set>
#include <string>
#include <string_view>

#include "platform/forms/vbforms.h"

namespace ui {

// Shown in place of a named screen: for a name missing from the table, and for the names a test
// stubs out to follow a road up to that screen only.
class ScreenStubForm : public vb::Form {
 public:
  ScreenStubForm();

  vb::Label Label1{*this, "Label1"};
  vb::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
};

inline vb::FormRef<ScreenStubForm> ScreenStub;

// The name of the last screen shown by name, which the stub names (tests).
extern vb::String LastScreenName;
// Shows the named screen modally: the screen of the table, or the stub.
void ShowScreen(const vb::String& screenName);
// Names that open the stub although the table has their screen (tests that only follow the road to
// a screen); empty in the program.
std::set<std::string>& StubbedScreens();

// Enters a screen in the table (the shell does this for every screen at start-up).
void RegisterScreen(std::string_view screenName, void (*show)());
// True when the table has the named screen.
bool ScreenRegistered(const vb::String& screenName);

}  // namespace ui
