#pragma once
// The program's own version and the two forms in which the screens show it. The build takes the
// project's and the package's version from these three numbers.
#include "platform/runtime/vb_types.h"

namespace ui {

inline constexpr vb::Integer kVersionMajor = 6;
inline constexpr vb::Integer kVersionMinor = 2;
inline constexpr vb::Integer kVersionRevision = 0;

// "Version " + major + "." + minor formatted with minorMask + " [Rev." + revision + "]".
vb::String VersionText(vb::Integer major, vb::Integer minor, vb::Integer revision, const vb::String& minorMask);
// The start screen's form (minor in two digits) and the version box's form.
vb::String StartScreenVersionText();
vb::String VersionBoxText();

}  // namespace ui
