#pragma once
// The table of the screens that screens open by name (ui/common/show_screen.h).
#include "ui/common/show_screen.h"

namespace app {

// Enters every screen; the program calls it before the first screen shows.
void InstallScreenTable();

}  // namespace app
