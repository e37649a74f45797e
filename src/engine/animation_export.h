#pragma once
// What an export or a replay of the animation draws, the frame folder it draws into, the room it
// needs, and the playing of the finished video with the desktop's default opener. No Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation_graph.h"
#include "platform/runtime/vb_types.h"

namespace engine {

inline constexpr int kAnimationExport = 1;
inline constexpr int kAnimationReplay = 2;
inline constexpr int kAnimationPlay = 3;

// Steps one pass draws: the first (the starting state), the steps of the printed times from the
// next one at the interval, the last step whatever the interval, then the first step once more
// so that every pass ends on the state it began with.
std::vector<vb::Long> AnimationPassSteps(vb::Long first, vb::Long last, vb::Long interval);
// 2 when the frames are drawn in one loop (every export, a replay of more than 1000 steps), 1 when
// the timer replays them; 0 for other modes.
int AnimationRunKind(int mode, vb::Long lastStep);
// "Movie" + five-digit number + ".BMP".
vb::String AnimationFrameFileName(vb::Long number);
// Bytes of one 24-bit frame bitmap file of width x height pixels.
std::uint64_t AnimationFrameFileBytes(vb::Long width, vb::Long height);
// Disk bytes an export of that many frames of frameBytes each writes: the video alone, each frame
// a chunk with its header and index entries, and room for the video's headers.
std::uint64_t AnimationExportBytes(vb::Long frames, std::uint64_t frameBytes);

// The step caption of the replay: "(h/Hhr , (n/NStep)", h the time of step n ((n - 1) steps),
// H that of the last step, both in hours with two decimals unless whole; that of an export:
// "(counter/totalStep)".
vb::String AnimationStepCaption(vb::Single timeStep, vb::Long step, vb::Long lastStep);
vb::String AnimationExportCaption(vb::Long counter, vb::Long total);
// x of the time cursor at the step: the time of the step ((step - 1) steps) on the time axis's
// scale, so that the cursor stands on the tick of its time.
vb::Double AnimationCursorX(vb::Double originX, const AnimationAxis& time, vb::Single timeStep, vb::Long step);

// Makes the folder when it is missing and deletes its frame bitmaps, the working files of an
// export; the videos stay until an export replaces them. False with the reason when the folder
// cannot be made or emptied.
bool PrepareAnimationFolder(std::string_view folder, vb::String* whyNot = nullptr);
// True when the folder's file system has room for bytes more.
bool AnimationFolderHasRoom(std::string_view folder, std::uint64_t bytes);
// What the room check asks for a folder's free bytes (empty when the folder cannot be asked); null
// puts back the file system's own answer. Tests stand in a small disk this way.
using AnimationFreeBytesQuery = std::function<std::optional<std::uint64_t>(std::string_view folder)>;
void SetAnimationFreeBytesQuery(AnimationFreeBytesQuery query);

// Opens the video with the default opener. Empty when it was started, else the message to show.
vb::String PlayAnimationVideo(std::string_view videoPath);

}  // namespace engine
