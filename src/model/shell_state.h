#pragma once
// Values of the application shell that other screens read: the program's title for message
// boxes, the names of the design kinds and the hand-over of the input chains' navigation.
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

// Title of the program's own message boxes, set by the start screen.
extern vb::String AppTitle;
// Names of the design kinds (1 To 13), filled by the design-type screen for the mode in use;
// declared from the one list of the globals a data file may set.
#define SHELL_STATE_GLOBAL(name, ...) extern __VA_ARGS__ name;
#include "model/model_globals.def"
// -1 when a screen of an input chain was left backwards (前画面, 当初), 0 forwards.
extern vb::Integer LeavingByButton;

}  // namespace model
