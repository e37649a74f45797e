#pragma once
// The table of the screens that screens open by name (ui/common/show_screen.h), which is also the
// guide to the screens' names: each entry gives the title the screen shows and, beside it, what
// the screen is for, grouped as the menus reach them.
#include <span>
#include <string_view>

#include "platform/forms/form.h"
#include "ui/common/show_screen.h"

namespace app {

// A screen of the program: the name the sources and old data files know it by, the title it shows
// as it loads in a fresh state (its window caption, or its title label where the caption is the
// data file's), the screen itself, and how it opens by name (none for the screens the start-up
// opens).
struct ProgramScreen {
  std::string_view name;
  std::string_view title;
  vb::Form& (*form)();
  void (*show)();
};

// Every screen of the program, the start screen and the main window first.
std::span<const ProgramScreen> ProgramScreens();

// Enters every screen that opens by name; the program calls it before the first screen shows.
void InstallScreenTable();

}  // namespace app
