/*
 * Links option buttons to Integer settings in both directions: one function checks the button for
 * a stored value, the other makes clicks store theirs.
 */
#include "app/option_choice.h"

namespace app {

void CheckOptionOf(vb::Integer value, vb::Integer first, std::initializer_list<vb::OptionButton*> options) {
  for (vb::OptionButton* o : options)
    if (value == first++) {
      o->SetValue(true);
      return;
    }
}

void BindOptionSettings(std::initializer_list<OptionSetting> options) {
  // The handler holds a reference to the setting, which must outlive it, and copies the rest
  // because the list ends with the call.
  for (const OptionSetting& o : options)
    o.option.Click = [&setting = o.setting, value = o.value, then = o.then] {
      setting = value;
      if (then) then();
    };
}

}  // namespace app
