#pragma once
// The small utility library the screens call: centring a screen, the error beep, trimming
// trailing blanks and NULs, the look-up of the programs registered for a file type and the
// exchange of two values (vb::Question asks the Yes/No question).
#include "platform/runtime/vb_types.h"

namespace vb {
class Form;
}

namespace vb {

// The classes root of the look-up of registered programs.
inline constexpr const char* kClassesRoot = "$Classes";

void CenterForm(vb::Form& form);
void Ebel();
// The text without its trailing blanks and NUL characters; inner blanks stay.
vb::String NoSpc(const vb::String& text);
// The registered-program look-up. Under the classes root, the key of an extension (".pdf",
// ".avi") gives the name of its class when the desktop has a default opener for it, and the key
// of that class + "\shell\open\command" gives the opener's program path (callers start it with
// the file as its one argument, never through a shell). Any other key, or no opener, gives
// defaultText.
vb::String PrivateGetSetting(const vb::String& root, const vb::String& key, const vb::String& valueName,
                             const vb::String& defaultText);
void Swap(vb::Single& a, vb::Single& b);
// True when the program runs inside a development environment (worked out once per run).
bool IsRunningInsideDevelopmentIde();

}  // namespace vb
