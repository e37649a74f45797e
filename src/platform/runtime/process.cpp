/*
 * Tells whether this is the user's first running instance and starts other programs detached from
 * this one. The instance test holds an flock on a file named after the program and the user id. A
 * start resolves the program to an executable file, prepares its arguments, then forks twice and
 * learns through a pipe whether exec worked. Opening a document is such a start, with the
 * desktop's opener as program and the document as its argument.
 */
#include "platform/runtime/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"

namespace vb {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Looks a program name up on $PATH as the shell would, without running one.
String FindOnPath(std::string_view name) {
  const char* env = std::getenv("PATH");
  const std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // The "<=" lets a trailing ":" count as a last, empty entry: "/bin:" tries "/bin/" and then
  // "./".
  while (start <= path.size()) {
    auto end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // an empty entry means the current folder
    std::string candidate = end > start ? path.substr(start, end - start) : std::string(1, '.');
    candidate += '/';
    candidate += name;
    if (IsExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

void SetReason(String* whyNot, String text) {
  if (whyNot) *whyNot = std::move(text);
}

// Writes all of a small buffer in the forked child; only async-signal-safe calls here.
void WriteAll(int fd, const void* data, std::size_t size) {
  // write may take fewer bytes than asked, so the rest is sent in further rounds. An error just
  // ends the loop, as the child has nowhere else to report it.
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

SingleInstanceLock::~SingleInstanceLock() { Release(); }

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing the descriptor drops the flock
    fd_ = -1;
  }
}

bool SingleInstanceLock::Acquire(std::string_view name, std::string_view folder) {
  // An flock belongs to the open file, not to the process, so a lock still held by this object
  // would make the second open below look like another instance.
  Release();
  std::string base(name);
  // The name becomes part of a file name in the lock folder, so a separator or ".." must not lead
  // out of it.
  if (base.empty() || base.find_first_of("/\\") != std::string::npos || base.find('\0') != std::string::npos ||
      base == "." || base == "..") {
    base = "tarvo";
  }
  std::string dir(folder);
  if (dir.empty() || dir.find('\0') != std::string::npos) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    dir = runtime && *runtime == '/' && FolderExists(runtime) ? runtime : "/tmp";
  }
  path_ = SystemPath(dir, base + "-" + std::to_string(::getuid()) + ".lock");
  // O_NOFOLLOW: in a shared /tmp, nobody can point our lock at another file.
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The answer is true here although nothing is locked, so Held() stays false.
  if (fd < 0) return true;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Only EWOULDBLOCK means that another instance holds the lock; any other failure, such as a
    // file system without flock, counts as first.
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return !busy;
  }
  fd_ = fd;
  return true;
}

bool IsFirstInstance() {
  // Both statics are set up once, on the first call, and the lock object must outlive that call:
  // as a plain local it would release the lock on return.
  static SingleInstanceLock lock;
  static const bool first = lock.Acquire(ProgramFileName());
  return first;
}

String ProgramFileName() {
  String name = LastPathElement(ProgramFilePath());
  const auto dot = name.rfind('.');
  // Only the last extension goes, so "a.b.run" gives "a.b"; a leading dot is part of the name, and
  // ".run" stays whole.
  if (dot != String::npos && dot > 0) name.resize(dot);
  return name.empty() ? String("tarvo") : name;
}

String DefaultOpenerPath(std::string_view /*extension*/) {
  // The desktop decides by the file's type; xdg-open asks it for every extension alike.
  if (const char* forced = std::getenv("TARVO_OPENER")) return forced;
  return FindOnPath("xdg-open");
}

bool StartProgram(std::string_view program, const std::vector<String>& args, String* whyNot) {
  if (program.empty() || program.find('\0') != std::string_view::npos) {
    SetReason(whyNot, "no program to start");
    return false;
  }
  std::string exe(program);
  // A name with a "/" is used as written, relative to the current folder if it doesn't start with
  // "/"; only a bare name is searched on $PATH.
  if (exe.find('/') == std::string::npos) {
    const String found = FindOnPath(exe);
    if (found.empty()) {
      SetReason(whyNot, "program not found: " + exe);
      return false;
    }
    exe = found;
  }
  if (!IsExecutableFile(exe)) {
    SetReason(whyNot, "program not found or not executable: " + exe);
    return false;
  }
  for (const auto& a : args) {
    if (a.find('\0') != String::npos) {
      SetReason(whyNot, "argument holds a NUL character");
      return false;
    }
  }
  // Everything the children need is built before fork: after it only async-signal-safe calls.
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(exe);
  owned.insert(owned.end(), args.begin(), args.end());
  // argv points into the strings of owned, so owned must not change from here until exec. The
  // first entry is the resolved path, which execv also uses as the file to run.
  std::vector<char*> argv;
  for (auto& s : owned) argv.push_back(s.data());
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through the pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    SetReason(whyNot, std::string("cannot start: ") + std::strerror(errno));
    return false;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    // The close calls below may overwrite errno, so it is kept first.
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    SetReason(whyNot, std::string("cannot start: ") + std::strerror(err));
    return false;
  }
  if (child == 0) {
    // The middle child exits at once, so the program is adopted by init and never a zombie here.
    ::close(report[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild < 0) {
      const int err = errno;
      WriteAll(report[1], &err, sizeof err);
      ::_exit(1);
    }
    if (grandchild == 0) {
      // The signal mask passes through fork and exec; without this reset the program would start
      // with the signals blocked that the calling thread had blocked.
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::execv(argv[0], argv.data());
      const int err = errno;
      WriteAll(report[1], &err, sizeof err);
      ::_exit(127);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  // This process had to close its own write end first, or the read below would never see the end
  // of the pipe. The wait is short, since the middle child exits right after its fork.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  // Bytes in the pipe are the errno of a failed fork or exec in the children; an end without bytes
  // means exec closed the last write end and the program runs.
  if (n > 0) {
    SetReason(whyNot, "cannot start " + exe + ": " + std::strerror(err));
    return false;
  }
  return true;
}

bool OpenWithDefaultProgram(std::string_view file, String* whyNot) {
  const auto dot = file.rfind('.');
  const String opener = DefaultOpenerPath(dot == std::string_view::npos ? std::string_view() : file.substr(dot));
  if (opener.empty()) {
    SetReason(whyNot, "no program is set up to open " + std::string(file));
    return false;
  }
  // The file goes as one argument without a shell, so spaces and quotes in its name need no
  // escaping.
  return StartProgram(opener, {String(file)}, whyNot);
}

Long Sleep(Long milliseconds) {
  if (milliseconds <= 0) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  return milliseconds;
}

}  // namespace vb
