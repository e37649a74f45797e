#pragma once
// Whole-file reading and writing of the data files. Bytes go in and out unchanged: the callers
// convert text with Utf8ToCp932 / Cp932ToUtf8 (vb.h). Failures raise vb::RuntimeError:
// ErrFileNotFound (53), ErrPathNotFound (76), ErrPermissionDenied (70), ErrDiskFull (61),
// ErrBadFileNameOrNumber (52), ErrDeviceIO (57), ErrPathFileAccess (75, e.g. the path names a
// folder).
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// The whole content of a file.
std::string ReadFileBytes(std::string_view path);

// Lines of a byte text: each ends at CR LF, LF or a lone CR, which is not part of the line; a
// last line without its line end counts, a final line end does not start an empty line.
std::vector<std::string> SplitLines(std::string_view bytes);
std::vector<std::string> ReadFileLines(std::string_view path);

// Whether a written file is synced to the disk before it replaces the old one: a data file is,
// so that it survives a crash of the system; a work file of the session (one the program deletes
// at its end) need not wait for the disk, since a crash ends the session it belongs to.
enum class WriteSync { ToDisk, None };

// Writes a file whole: the bytes go to a hidden temporary file beside the target, which replaces
// the target only on Commit, after every byte was written (and synced, with its folder, as the
// WriteSync says). A failure at any step, or a writer destroyed without Commit, removes the
// temporary and leaves the old target untouched. Opening checks the path at once (as
// "Open ... For Output" does): a missing folder raises ErrPathNotFound there.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string_view path, WriteSync sync = WriteSync::ToDisk);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  // The bytes followed by CR LF, the line end of every data file.
  void WriteLine(std::string_view bytes);
  // Flushes, syncs (as asked) and renames the temporary over the target; afterwards the writer is
  // closed.
  void Commit();
  // Drops what was written; the target stays as it was. Also done by the destructor.
  void Abandon();

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& TargetPath() const { return target_; }

 private:
  void Flush();
  [[noreturn]] void Fail(int err);

  std::string target_;
  std::string temp_;
  std::string buffer_;
  int fd_ = -1;
  WriteSync sync_;
};

// One-call forms of the writer.
void WriteFileBytes(std::string_view path, std::string_view bytes);
void WriteFileLines(std::string_view path, const std::vector<std::string>& lines);  // CR LF each

// Text files in the Japanese code page: lines read as UTF-8, and UTF-8 lines written as CP932
// with CR LF (a character CP932 cannot carry becomes "?").
std::vector<String> ReadCp932Lines(std::string_view path);
void WriteCp932Lines(std::string_view path, const std::vector<String>& lines);

// Test seam: makes the next system call of the given step fail with err, once, so that the
// failure paths (disk full, permission denied) can be tested without a full disk or a non-root
// user. Never set outside tests.
enum class FileStep { Create, Write, Sync, Close, Rename };
void InjectFileFault(FileStep step, int err);
void ClearFileFaults();

}  // namespace vb
