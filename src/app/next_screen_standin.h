#pragma once
// The table of the built screens that screens open by name (ui/common/next_screen.h).
#include "ui/common/next_screen.h"

namespace app {

// Enters every built screen; the program calls it before the first screen shows.
void InstallScreenTable();

}  // namespace app
