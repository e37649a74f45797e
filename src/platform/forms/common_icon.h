#pragma once
// The program's icon, which every screen takes when it loads: "tarvo.png" beside the program.
#include "platform/forms/picture.h"

namespace vb {
class Form;
}

namespace vb {

// The icon (empty when the installation has none or it cannot be read).
vb::Picture CommonIcon();
void SetCommonIcon(vb::Form& form);

}  // namespace vb
