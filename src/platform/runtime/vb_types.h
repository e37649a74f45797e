#pragma once
// Value types and runtime errors of the language the system was written in.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

using Single = float;
using Double = double;
using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;
using Boolean = bool;
using String = std::string;  // UTF-8 inside the program; CP932 only in files

// The element types alone, for code that names them unqualified: `using namespace vb::element_types;`.
namespace element_types {
using vb::Double;
using vb::Integer;
using vb::Long;
using vb::Single;
using vb::String;
}  // namespace element_types

// Error numbers as the system's error traps know them.
enum ErrorNumber : int {
  ErrIllegalCall = 5,
  ErrOverflow = 6,
  ErrOutOfMemory = 7,
  ErrSubscript = 9,
  ErrDivisionByZero = 11,
  ErrTypeMismatch = 13,
  ErrInvalidUseOfNull = 94,
  ErrBadFileNameOrNumber = 52,
  ErrFileNotFound = 53,
  ErrBadFileMode = 54,
  ErrFileAlreadyOpen = 55,
  ErrDeviceIO = 57,
  ErrFileExists = 58,
  ErrBadRecordLength = 59,
  ErrDiskFull = 61,
  ErrInputPastEnd = 62,
  ErrBadRecordNumber = 63,
  ErrBadFileName = 64,
  ErrTooManyFiles = 67,
  ErrDeviceUnavailable = 68,
  ErrPermissionDenied = 70,
  ErrDiskNotReady = 71,
  ErrRenameAcrossDrives = 74,
  ErrPathFileAccess = 75,
  ErrPathNotFound = 76,
  ErrInvalidPropertyValue = 380,
};

// A runtime error: a number and its message. File routines catch it the way the system's error
// traps do; calculations turn it into a refusal with a message.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, const std::string& message = {});
  int Number() const { return number_; }
  const std::string& Description() const { return description_; }

 private:
  int number_;
  std::string description_;
};

// The standard message of an error number ("Subscript out of range", ...).
std::string ErrorMessage(int number);
[[noreturn]] void Raise(int number, const std::string& message = {});

}  // namespace vb
