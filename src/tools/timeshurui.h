#pragma once
// The first screen of the flood arrival time: the choice of the method, whose screen it opens.
#include "tools/chain_screen_form.h"

namespace tools {

class TimeshuruiForm : public KindChoiceForm {
 public:
  TimeshuruiForm();

  vb::Frame Frame1{*this, "Frame1"};
  vb::OptionButton Option1{Frame1, "Option1"};
  vb::OptionButton Option2{Frame1, "Option2"};
  vb::OptionButton Option3{Frame1, "Option3"};
  vb::OptionButton Option4{Frame1, "Option4"};
  vb::OptionButton Option5{Frame1, "Option5"};
  FootPlace footPlace_{*this, {&Command21, &Command20, &Command4, &Command1}};

 protected:
  void Form_Load() override;

 private:
  void Next();
  void Back();
  void Menu();
};
inline vb::FormRef<TimeshuruiForm> Timeshurui;

}  // namespace tools
