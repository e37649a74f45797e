#pragma once
// Settings chosen by option buttons: each option stands for one value of an Integer setting.
#include <initializer_list>

#include "platform/forms/vbforms.h"

namespace app {

// Checks the option standing for value, the options standing for first, first + 1, ... in turn;
// a value none stands for checks none.
void CheckOptionOf(vb::Integer value, vb::Integer first, std::initializer_list<vb::OptionButton*> options);

// An option that, clicked, sets setting to value and then calls then (when given).
struct OptionSetting {
  vb::OptionButton& option;
  vb::Integer& setting;
  vb::Integer value;
  void (*then)() = nullptr;
};
void BindOptionSettings(std::initializer_list<OptionSetting> options);

}  // namespace app
