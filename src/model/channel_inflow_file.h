#pragma once
// The channel inflow file ("ame") of a lateral-overflow pond: flood name, value count and time
// pitch on the first line, then one flow per line. Pond hydrograph files ("hdg") read the same way.
#include "platform/runtime/vb_types.h"

namespace model {

// Folder (with its separator) and file name of a path, split at its last "\", "/" or ":"; a path
// without one is all file name.
void SplitChannelInflowPath(const vb::String& path, vb::String& folder, vb::String& name);

enum class ChannelInflowRead { Read, Missing, Refused };

// Reads PondChannelInflowFile of the current pond into its flood name, count, pitch and flows,
// after writing the last-folder record "Yokoh.dir". A missing file changes nothing. A file that
// breaks off, or holds more than 32,767 values, is refused with a message and changes nothing;
// a longer hydrograph than the pond's steps enlarges them, and the steps after the count are
// cleared so that no tail of an earlier hydrograph stays behind.
ChannelInflowRead ReadChannelInflowFile();
// Writes the current pond's hydrograph to PondChannelInflowFile, its name as given, and the
// last-folder record. The file is written whole; errors are raised to the caller.
void WriteChannelInflowFile();

inline constexpr const char* kChannelInflowBroken = "流量データファイルを読み込めません";
inline constexpr const char* kChannelInflowTooLong = "流量データが32767個を超えています";

}  // namespace model
