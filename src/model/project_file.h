#pragma once
// The project data files: the all-data file of a pond network ("trv", "trm"; "dat" in TARVO2)
// and the pond file of one pond ("dat"), both around the pond bodies.
#include <functional>

#include "platform/runtime/vb_types.h"

namespace model {

// Writes the all-data file (CalcContext 100) or the pond file of the current pond under path as
// given (a file system here tells "Net.trv" from "net.trv"). setCaption, when given, receives the
// new window caption after a successful write. Returns true when the file was written; a failed
// write leaves the old file untouched (the user may retry).
bool SaveProjectFile(vb::String& path, const std::function<void(const vb::String&)>& setCaption = {});

// Reads an all-data or pond file as CalcContext says (100 a project, 11 a pond given by a file,
// others the current pond or the current network's ponds). The outcome is DataErrorState (left
// as the caller set it on success). A refused or unreadable file leaves the data in memory as
// they were.
void LoadProjectFile(vb::String& path);

// The step count a save writes for the pond (s, c); given when the step is 0.
vb::Long SavedStepCount(long s, long c, vb::Long given);

// Services of other layers the project file reader calls; the application installs them.
struct ProjectFileServices {
  // Rewrites SystemData/Option.$dt from the current settings (slot 2); errors are ignored.
  std::function<void()> writeSettingsRecord;
  // FindDividingTimeStep with mode 1: offers a step that divides every arrival time.
  std::function<void()> findDividingTimeStep;
  // Builds the current pond's inflow as its calculation does, without routing it.
  std::function<void()> buildPondInflow;
};
ProjectFileServices& ProjectServices();

// Texts of the project file's messages.
inline constexpr const char* kSaveFailedQuestion = "ファイルの登録ができません。再度登録を試みますか";
inline constexpr const char* kNotFloodData = "厳密解法による洪水調節計算データではありません";

}  // namespace model
