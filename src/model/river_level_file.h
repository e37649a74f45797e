#pragma once
// The river water level file of a pond's river conditions: the word "河川水位", the number of
// levels, then one level per line.
#include "platform/runtime/vb_types.h"

namespace model {

// Reads the file into the current pond's level count and levels. A file of another kind, one
// that ends early or one with more levels than the pond has steps is refused with the message
// and changes nothing; returns true when the levels were read. A file that cannot be opened
// raises the error to the caller.
bool ReadRiverWaterLevelFile(const vb::String& path);
// Writes the current pond's levels under path as given. A failed write raises the error and
// leaves the old file.
void WriteRiverWaterLevelFile(vb::String& path);

inline constexpr const char* kRiverLevelWord = "河川水位";
inline constexpr const char* kNotRiverLevelData = "河川水位のデータではありません";
inline constexpr const char* kRiverLevelLayout = "データは、'河川水位'の文字列、次にデータ数、水位データの順です";

}  // namespace model
