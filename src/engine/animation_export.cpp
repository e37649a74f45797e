#include "engine/animation_export.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"
#include "platform/runtime/vb.h"

namespace engine {

using vb::Long;
using vb::String;

std::vector<Long> AnimationPassSteps(Long first, Long last, Long interval) {
  if (interval < 1) interval = 1;
  // Step k shows the state at (k - 1) time steps: the printed times are the steps 1, 1 + interval,
  // ... after the starting state, and the run's last step closes the pass.
  std::vector<Long> steps = {first};
  for (Long k = first + 1; k <= last; k += interval) steps.push_back(k);
  if (steps.back() != last && last > first) steps.push_back(last);
  steps.push_back(first);
  return steps;
}

int AnimationRunKind(int mode, Long lastStep) {
  if (mode == kAnimationExport) return 2;
  if (mode == kAnimationReplay) return lastStep > 1000 ? 2 : 1;
  return 0;
}

String AnimationFrameFileName(Long number) {
  char name[32];
  std::snprintf(name, sizeof name, "Movie%05ld.BMP", static_cast<long>(number));
  return name;
}

std::uint64_t AnimationFrameFileBytes(Long width, Long height) {
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 24 + 31) / 32 * 4;
  return 54 + stride * static_cast<std::uint64_t>(height);
}

String AnimationStepCaption(vb::Single timeStep, Long step, Long lastStep) {
  // Step k shows the state at (k - 1) time steps; hours keep two decimals unless whole, so that a
  // time between two hours is not shown as either of them.
  const auto hours = [timeStep](Long steps) {
    const vb::Double h = static_cast<vb::Double>(timeStep) * std::max<Long>(steps, 0) / 60;
    const vb::Double cents = std::round(h * 100);
    return std::fmod(cents, 100) == 0 ? vb::Format(cents / 100, "####0") : vb::Format(cents / 100, "####0.00");
  };
  return "(" + hours(step - 1) + "/" + hours(lastStep - 1) + "hr , (" + std::to_string(step) + "/" +
         std::to_string(lastStep) + "Step)";
}

String AnimationExportCaption(Long counter, Long total) {
  return "(" + std::to_string(counter) + "/" + std::to_string(total) + "Step)";
}

vb::Double AnimationCursorX(vb::Double originX, const AnimationAxis& time, vb::Single timeStep, Long step) {
  if (time.divisionValue == 0) return originX;
  // On the time axis's own scale, with the whole-twip division the ticks are drawn at.
  const vb::Double hours = static_cast<vb::Double>(timeStep) * static_cast<vb::Double>(step - 1) / 60;
  return static_cast<vb::Double>(std::lround(originX)) +
         hours / static_cast<vb::Double>(time.divisionValue) * std::nearbyint(static_cast<vb::Double>(time.divisionLength));
}

std::uint64_t AnimationExportBytes(Long frames, std::uint64_t frameBytes) {
  if (frames <= 0) return 0;
  // Per frame: its chunk header, an odd size's pad byte and three index entries at most.
  const std::uint64_t perFrame = frameBytes + (frameBytes & 1) + 8 + 40;
  return static_cast<std::uint64_t>(frames) * perFrame + (1u << 16);
}

bool PrepareAnimationFolder(std::string_view folder, String* whyNot) {
  try {
    vb::MkDirIfMissing(folder);
    vb::DeleteMatchingFiles(folder, "*.BMP", vb::NameCase::IgnoreCase);
    return true;
  } catch (const std::exception& e) {
    if (whyNot) *whyNot = e.what();
    return false;
  }
}

namespace {

std::optional<std::uint64_t> FileSystemFreeBytes(std::string_view folder) {
  struct statvfs fs;
  if (::statvfs(String(folder).c_str(), &fs) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

AnimationFreeBytesQuery& FreeBytesQuery() {
  static AnimationFreeBytesQuery query = FileSystemFreeBytes;
  return query;
}

}  // namespace

void SetAnimationFreeBytesQuery(AnimationFreeBytesQuery query) {
  FreeBytesQuery() = query ? std::move(query) : AnimationFreeBytesQuery(FileSystemFreeBytes);
}

bool AnimationFolderHasRoom(std::string_view folder, std::uint64_t bytes) {
  const std::optional<std::uint64_t> free = FreeBytesQuery()(folder);
  return free && *free >= bytes;
}

String PlayAnimationVideo(std::string_view videoPath) {
  const String opener = vb::DefaultOpenerPath(".avi");
  if (opener.empty())
    return "「メディアプレイヤー」がインストールされていないため、アニメーションを表示できません！！！";
  if (!vb::FileExists(videoPath)) return "アニメーションファイル（" + String(videoPath) + "）が見つかりません！！！";
  String why;
  if (!vb::OpenWithDefaultProgram(videoPath, &why))
    return opener + "\r\n「メディアプレイヤー」が見つからないため、アニメーションを表示できません！！！";
  return {};
}

}  // namespace engine
