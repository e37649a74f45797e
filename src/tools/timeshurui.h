#pragma once
// The first screen of the flood arrival time: the choice of the method, whose screen it opens.
#include "tools/chain_screen_form.h"

namespace tools {

class TimeshuruiForm : public ChainScreenForm {
 public:
  TimeshuruiForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::OptionButton Option3{Frame1, "Option3"};
  vb::OptionButton Option4{Frame1, "Option4"};
  vb::OptionButton Option5{Frame1, "Option5"};
  vb::CommandButton Command21{*this, "Command21"};
  vb::CommandButton Command20{*this, "Command20"};
  vb::CommandButton Command4{*this, "Command4"};
  vb::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;

 private:
  void Next();
  void Back();
  void Menu();
};
inline vb::FormRef<TimeshuruiForm> Timeshurui;

}  // namespace tools
