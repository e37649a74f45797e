#pragma once
// Process services: the single-instance test, the program's own file name, starting other
// programs (the desktop's default opener for the manuals and the video) and the blocking sleep.
#include <string_view>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// A per-user lock that tells whether this is the first running instance. The lock is an flock
// on "<folder>/<name>-<uid>.lock" (folder: $XDG_RUNTIME_DIR, else /tmp), so an instance that
// crashes frees it. The lock is held while the object lives.
class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // True when this instance got the lock (it is the first); false when another instance holds
  // it. When the lock file cannot be made at all the answer is true: a broken lock folder must
  // not keep the user from working. name must be a plain file name (no "/"); a bad one is
  // replaced by "tarvo". An empty folder means the default.
  bool Acquire(std::string_view name, std::string_view folder = {});
  void Release();
  bool Held() const { return fd_ >= 0; }
  const String& LockPath() const { return path_; }

 private:
  int fd_ = -1;
  String path_;
};

// The program's own instance test: takes the lock named after ProgramFileName() on the first
// call and keeps it until the program ends; every call gives the first call's answer.
bool IsFirstInstance();

// The running program file's name without folder and extension ("tarvo"); "tarvo" when the
// program file cannot be read.
String ProgramFileName();

// The program that opens a document of the given extension (".pdf", ".avi") on this desktop:
// $TARVO_OPENER when that variable is set (an empty value means "none", for tests), else
// xdg-open found on $PATH. "" when there is none.
String DefaultOpenerPath(std::string_view extension);

// Starts program with args as its own arguments (never through a shell) and does not wait for
// it; the child is detached, so no zombie is left. True when the program was started; false
// with the reason in *whyNot when the program is missing, not executable or could not start.
bool StartProgram(std::string_view program, const std::vector<String>& args, String* whyNot = nullptr);

// Opens file with the default opener for its extension; false (and the reason) when no opener
// exists or it could not be started.
bool OpenWithDefaultProgram(std::string_view file, String* whyNot = nullptr);

// Blocks the calling thread; 0 or less returns at once. Gives the wait asked of the system.
Long Sleep(Long milliseconds);

}  // namespace vb
