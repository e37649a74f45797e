/*
 * Turns an error number into a thrown RuntimeError that carries both the number and a readable
 * text. Raise builds the exception, and its constructor asks ErrorMessage for the standard text
 * when the caller passes none.
 */
#include "platform/runtime/vb_types.h"

namespace vb {

std::string ErrorMessage(int number) {
  switch (number) {
    case ErrIllegalCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrOutOfMemory: return "Out of memory";
    case ErrSubscript: return "Subscript out of range";
    case ErrDivisionByZero: return "Division by zero";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrInvalidUseOfNull: return "Invalid use of Null";
    case ErrBadFileNameOrNumber: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrBadFileMode: return "Bad file mode";
    case ErrFileAlreadyOpen: return "File already open";
    case ErrDeviceIO: return "Device I/O error";
    case ErrFileExists: return "File already exists";
    case ErrBadRecordLength: return "Bad record length";
    case ErrDiskFull: return "Disk full";
    case ErrInputPastEnd: return "Input past end of file";
    case ErrBadRecordNumber: return "Bad record number";
    case ErrBadFileName: return "Bad file name";
    case ErrTooManyFiles: return "Too many files";
    case ErrDeviceUnavailable: return "Device unavailable";
    case ErrPermissionDenied: return "Permission denied";
    case ErrDiskNotReady: return "Disk not ready";
    case ErrRenameAcrossDrives: return "Can't rename with different drive";
    case ErrPathFileAccess: return "Path/File access error";
    case ErrPathNotFound: return "Path not found";
    case ErrInvalidPropertyValue: return "Invalid property value";
    // A number without a case of its own still gets a text, so 10 yields this one and the lookup
    // cannot fail.
    default: return "Application-defined or object-defined error";
  }
}

// An empty message counts as none given: Raise(9) yields "Subscript out of range". The choice is
// made twice so that what() and Description() hold the same text.
RuntimeError::RuntimeError(int number, const std::string& message)
    : std::runtime_error(message.empty() ? ErrorMessage(number) : message),
      number_(number),
      description_(message.empty() ? ErrorMessage(number) : message) {}

// Callers such as IntDiv depend on this not returning: their division follows the zero check with
// no else.
void Raise(int number, const std::string& message) { throw RuntimeError(number, message); }

}  // namespace vb
