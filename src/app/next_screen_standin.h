#pragma once
// STAND-IN for the screens of later subsystems that the design-type screen leads to (the pond's
// start screens and the catchment screens). It says which screen comes next and closes.
#include "platform/forms/vbforms.h"

#include <set>
#include <string>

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
// Shows the stand-in modally for the named screen.
void ShowNextScreenStandin(const vb::String& screenName);
// Built screens named here open the stand-in all the same (tests that only follow the road).
std::set<std::string>& StandinScreens();

}  // namespace app
