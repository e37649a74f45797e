/*
 * Reads whole files into memory and replaces files in one step. Reading collects the bytes, splits
 * them into lines and, for the Cp932 calls, converts each line to UTF-8. Writing goes through
 * AtomicFileWriter: a temporary beside the target takes the data, and Commit renames it over the
 * target, so a failure before the rename leaves the old file as it was. A writer destroyed without
 * Commit removes its temporary. Injected faults stand in for system errors at single steps and are
 * shared by the whole process.
 */
#include "platform/runtime/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/runtime/os_error.h"
#include "platform/runtime/vb.h"

namespace vb {

namespace {

// Larger files than this are no data files of ours; refusing them keeps a wrong pick bounded.
constexpr off_t kMaxReadBytes = off_t{1} << 30;
constexpr std::size_t kFlushBytes = 1 << 16;
// Room left for the temporary name's prefix and suffix within the 255-byte name limit.
constexpr std::size_t kMaxTempStem = 200;
constexpr std::size_t kMaxNameBytes = 255;

// Indexed by the value of FileStep; 0 means no fault is waiting.
std::atomic<int> g_fault_errno[5] = {};

// The errno injected for step, consumed; 0 when none.
int TakeFault(FileStep step) {
  // The exchange reads and clears in one step, so an injected fault strikes once, even with
  // several threads writing.
  return g_fault_errno[static_cast<int>(step)].exchange(0);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Syncs the folder so that the rename itself survives a crash; failure here loses nothing.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void InjectFileFault(FileStep step, int err) { g_fault_errno[static_cast<int>(step)] = err; }

void ClearFileFaults() {
  for (auto& f : g_fault_errno) f = 0;
}

std::string ReadFileBytes(std::string_view path) {
  if (IsBadPathText(path)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(path));
  const std::string p(path);
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseOsError(errno, p, FileAccess::Read);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // close may change errno, so the value of the failed call is saved before it.
    const int err = errno;
    ::close(fd);
    RaiseOsError(err, p, FileAccess::Read);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    Raise(ErrPathFileAccess, "Path/File access error: " + p);
  }
  if (S_ISREG(st.st_mode) && st.st_size > kMaxReadBytes) {
    ::close(fd);
    Raise(ErrOutOfMemory, "File too large: " + p);
  }
  std::string data;
  if (S_ISREG(st.st_mode)) data.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      RaiseOsError(err, p, FileAccess::Read);
    }
    if (n == 0) break;
    // The size from fstat isn't enough: a file may grow while it is read, and a pipe or device has
    // no useful size, so the limit is checked again before each append.
    if (data.size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(kMaxReadBytes)) {
      ::close(fd);
      Raise(ErrOutOfMemory, "File too large: " + p);
    }
    data.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      // "\r\n" is one line end, while a lone "\r" or "\n" also ends a line: "a\r\n\rb" gives "a",
      // "" and "b".
      i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // Text after the last line end is still a line, but a final line end adds no empty one: "a\n"
  // and "a" both give just "a".
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::vector<std::string> ReadFileLines(std::string_view path) { return SplitLines(ReadFileBytes(path)); }

AtomicFileWriter::AtomicFileWriter(std::string_view path, WriteSync sync) : target_(path), sync_(sync) {
  if (IsBadPathText(path) || target_.back() == '/') {
    Raise(ErrBadFileNameOrNumber, "Bad file name: " + target_);
  }
  struct stat st {};
  mode_t keep_mode = 0;
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) Raise(ErrPathFileAccess, "Path/File access error: " + target_);
    keep_mode = st.st_mode & 07777;
  }
  const std::string folder = FolderOf(target_);
  std::string stem = NameOf(target_);
  // The full name is checked before it is shortened for the temporary; otherwise a name too long
  // for the disk would fail only at the rename, after all the data was written.
  if (stem.size() > kMaxNameBytes) Raise(ErrBadFileNameOrNumber, "Bad file name: " + target_);
  if (stem.size() > kMaxTempStem) stem.resize(kMaxTempStem);
  static std::atomic<unsigned> counter{0};
  // Bounded retries: another writer of the same name may hold the candidate.
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    // The process id keeps programs apart and the counter keeps writers within this one apart. For
    // "out/a.dat", process 42 and counter 0, the temporary is "out/.a.dat.~42.0"; being in the
    // same folder, it can be renamed without crossing file systems.
    std::snprintf(suffix, sizeof suffix, ".~%ld.%u", static_cast<long>(::getpid()), counter++);
    temp_ = (folder == "/" ? std::string("/") : folder + "/") + "." + stem + suffix;
    int err = TakeFault(FileStep::Create);
    if (err == 0) {
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) break;
      err = errno;
    }
    // O_EXCL refuses a name already in use, so the next round tries a new counter value; any other
    // error ends the attempts.
    if (err == EEXIST) continue;
    temp_.clear();
    RaiseOsError(err, target_, FileAccess::Write);
  }
  if (fd_ < 0) {
    temp_.clear();
    Raise(ErrPathFileAccess, "Path/File access error: " + target_);
  }
  // The rename puts a new file in the old one's place, so the old permissions are carried over
  // here; fchmod, unlike the mode given to open, isn't reduced by the umask.
  if (keep_mode != 0) ::fchmod(fd_, keep_mode);
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  // An empty temp_ means there is nothing to remove, which makes a second call harmless, such as
  // the destructor's after Fail.
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  buffer_.clear();
}

void AtomicFileWriter::Fail(int err) {
  // Cleaning up comes before raising. It leaves fd_ at -1, so a later Write or Commit on this
  // writer raises "File not open".
  Abandon();
  RaiseOsError(err, target_, FileAccess::Write);
}

void AtomicFileWriter::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    int err = TakeFault(FileStep::Write);
    if (err == 0) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        continue;
      }
      // A write that takes no bytes sets no errno, so it is treated as a full disk instead of
      // being tried forever.
      err = n == 0 ? ENOSPC : errno;
      if (err == EINTR) continue;
    }
    Fail(err);
  }
  buffer_.clear();
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) Raise(ErrBadFileNameOrNumber, "File not open: " + target_);
  // Bytes gather until 65536 are waiting, so many short lines cost few system calls; a write error
  // may therefore show up only in a later Write or in Commit.
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushBytes) Flush();
}

void AtomicFileWriter::WriteLine(std::string_view bytes) {
  Write(bytes);
  Write("\r\n");
}

void AtomicFileWriter::Commit() {
  if (fd_ < 0) Raise(ErrBadFileNameOrNumber, "File not open: " + target_);
  Flush();
  const bool toDisk = sync_ == WriteSync::ToDisk;
  // The data is synced before the rename, so that after a crash the target's name doesn't stand
  // for contents that never reached the disk.
  int err = toDisk ? TakeFault(FileStep::Sync) : 0;
  if (err == 0 && toDisk && ::fsync(fd_) != 0) err = errno;
  if (err != 0) Fail(err);
  err = TakeFault(FileStep::Close);
  const int fd = fd_;
  // fd_ is given up before close, even if close fails, so that Abandon can't close the same number
  // again after another file has taken it.
  fd_ = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) Fail(err);
  err = TakeFault(FileStep::Rename);
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err != 0) Fail(err);
  // The temporary's name no longer exists after the rename; clearing it tells the destructor that
  // nothing is left to delete.
  temp_.clear();
  if (toDisk) SyncFolder(FolderOf(target_));
}

void WriteFileBytes(std::string_view path, std::string_view bytes) {
  AtomicFileWriter w(path);
  w.Write(bytes);
  w.Commit();
}

void WriteFileLines(std::string_view path, const std::vector<std::string>& lines) {
  AtomicFileWriter w(path);
  for (const auto& line : lines) w.WriteLine(line);
  w.Commit();
}

std::vector<String> ReadCp932Lines(std::string_view path) {
  auto lines = ReadFileLines(path);
  for (auto& line : lines) line = Cp932ToUtf8(line);
  return lines;
}

void WriteCp932Lines(std::string_view path, const std::vector<String>& lines) {
  // Nothing reaches the target before Commit, so an exception while converting or writing a line
  // drops the temporary and keeps the old file.
  AtomicFileWriter w(path);
  for (const auto& line : lines) w.WriteLine(Utf8ToCp932(line));
  w.Commit();
}

}  // namespace vb
