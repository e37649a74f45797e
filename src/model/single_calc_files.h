#pragma once
// The data files of the single calculations (simple method, sediment volume, design infiltration
// volume, probability rainfall): where each is kept, its captions, how its input started, and the
// writing of a whole file of its own.
#include "platform/runtime/vb_types.h"

namespace model {

// Full path, folder (with its final separator), file name and window caption of each file.
extern vb::String SimpleFilePath, SimpleFileFolder, SimpleFileName, SimpleWindowCaption;
extern vb::String SedimentFilePath, SedimentFileFolder, SedimentFileName, SedimentWindowCaption;
extern vb::String InfilFilePath, InfilFileFolder, InfilFileName, InfilWindowCaption;
extern vb::String RainProbCaption;
// 1 the data were opened from a file, 2 new input.
extern vb::Integer SimpleStartMode, SedimentStartMode, InfilStartMode, RainProbStartMode;
// 1: the other-calculations menu keeps its result preview when the start screen returns.
extern vb::Integer SkipResultPreview;

inline constexpr const char* kSimpleCalcTitle = "簡便法による洪水調節容量計算";
inline constexpr const char* kSedimentCalcTitle = "計画堆砂量の計算";
inline constexpr const char* kInfilCalcTitle = "設計浸透量の計算";
inline constexpr const char* kRainProbCalcTitle = "確率雨量・降雨強度式の計算";

// Versions the writers store.
inline constexpr vb::Single kSimpleFileVersion = 2.7f;
inline constexpr vb::Single kSedimentFileVersion = 2.7f;
inline constexpr vb::Single kInfilFileVersion = 2.8f;

// Writes the record of calculation group 2, 5, 7 or 9 as a file of its own at path (written
// whole; a failure leaves the old file). The version is stored first. Returns false when the
// file could not be written.
bool WriteSingleCalcFile(vb::Integer group, const vb::String& path);

// Reads the file of group 2, 5 or 7, of any version. A file of another kind (by its tag; the
// simple method has files without one) or one that cannot be read changes nothing.
enum class RecordRead { Read, NotThisKind, Failed };
RecordRead ReadSingleCalcFile(vb::Integer group, const vb::String& path);

}  // namespace model
