/*
 * Turns the errno of a failed system call into a runtime error number and raises it with the path
 * added to the message. The number depends on errno and, for a missing or an already existing
 * entry, also on what the call was doing.
 */
#include "platform/runtime/os_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/runtime/vb_types.h"

namespace vb {

namespace {

// True when the folder part of path exists as a folder (the file itself is what is missing).
bool ParentFolderExists(std::string_view path) {
  std::string p(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.rfind('/');
  // "a/b.dat" gives "a", "/b.dat" keeps the root "/", and a bare "b.dat" is looked for in the
  // current folder ".".
  std::string parent = slash == std::string::npos ? std::string(".") : p.substr(0, slash == 0 ? 1 : slash);
  struct stat st {};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool IsBadPathText(std::string_view path) {
  // A NUL has to be caught here because c_str() would end the path there and the system call would
  // act on a shorter name.
  return path.empty() || path.find('\0') != std::string_view::npos;
}

int OsErrorNumber(int err, std::string_view path, FileAccess access) {
  switch (err) {
    case ENOENT:
      // Reading "a/b.dat" gives "file not found" while "a" exists; a Write or Folder call gets
      // "path not found" without a second look at the disk.
      if (access == FileAccess::Read && ParentFolderExists(path)) return ErrFileNotFound;
      return ErrPathNotFound;
    case ENOTDIR:
    case ELOOP:
      return ErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return ErrBadFileNameOrNumber;
    case EEXIST:
    case ENOTEMPTY:
      return access == FileAccess::Folder ? ErrPathFileAccess : ErrFileExists;
    case ENOMEM:
      return ErrOutOfMemory;
    case EMFILE:
    case ENFILE:
      return ErrTooManyFiles;
    case EIO:
      return ErrDeviceIO;
    case EXDEV:
      return ErrRenameAcrossDrives;
    default:
      return ErrPathFileAccess;
  }
}

void RaiseOsError(int err, std::string_view path, FileAccess access) {
  const int number = OsErrorNumber(err, path, access);
  Raise(number, ErrorMessage(number) + ": " + std::string(path));
}

}  // namespace vb
