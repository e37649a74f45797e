#include "engine/animation_export.h"

#include <sys/statvfs.h>

#include <cstdio>

#include "platform/runtime/folders.h"
#include "platform/runtime/process.h"

namespace engine {

using vb::Long;
using vb::String;

std::vector<Long> AnimationPassSteps(Long first, Long last, Long interval) {
  if (interval < 1) interval = 1;
  std::vector<Long> steps;
  for (Long k = first; k <= last; k += interval) steps.push_back(k);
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

bool PrepareAnimationFolder(std::string_view folder, bool videosToo, String* whyNot) {
  try {
    vb::MkDirIfMissing(folder);
    vb::DeleteMatchingFiles(folder, "*.BMP", vb::NameCase::IgnoreCase);
    if (videosToo) vb::DeleteMatchingFiles(folder, "*.AVI", vb::NameCase::IgnoreCase);
    return true;
  } catch (const std::exception& e) {
    if (whyNot) *whyNot = e.what();
    return false;
  }
}

bool AnimationFolderHasRoom(std::string_view folder, std::uint64_t bytes) {
  struct statvfs fs;
  if (::statvfs(String(folder).c_str(), &fs) != 0) return false;
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize >= bytes;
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
