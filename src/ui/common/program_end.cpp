/*
 * Ends the program through the hook if one is set, otherwise through vb::End.
 */
#include "ui/common/program_end.h"

#include "platform/runtime/vb.h"

namespace ui {

std::function<void()>& ProgramEndHook() {
  static std::function<void()> hook;
  return hook;
}

void EndProgram() {
  if (ProgramEndHook())
    ProgramEndHook()();
  else
    vb::End();
}

}  // namespace ui
