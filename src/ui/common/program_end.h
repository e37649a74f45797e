#pragma once
// Ending the program from a screen (the main window's end command).
#include <functional>

namespace ui {

// Called when the main window ends the program: vb::End, unless a test put a hook in its place.
std::function<void()>& ProgramEndHook();
void EndProgram();

}  // namespace ui
