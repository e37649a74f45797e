/*
 * Builds the version texts from the same three numbers, differing only in the minor number's mask.
 */
#include "ui/common/program_version.h"

#include <string>

#include "ui/common/fixed_width_format.h"
#include "platform/runtime/vb.h"

namespace ui {

vb::String VersionText(vb::Integer major, vb::Integer minor, vb::Integer revision, const vb::String& minorMask) {
  // Minor 5 gives "05" under "00" and "5" under "0"; 12 under "0" stays whole.
  return "Version " + std::to_string(major) + "." + vb::Trim(FormatNumberFixedWidth(minor, minorMask)) + " [Rev." +
         std::to_string(revision) + "]";
}

vb::String StartScreenVersionText() { return VersionText(kVersionMajor, kVersionMinor, kVersionRevision, "00"); }

vb::String VersionBoxText() { return VersionText(kVersionMajor, kVersionMinor, kVersionRevision, "0"); }

}  // namespace ui
