#pragma once
// Turns the errno of a failed system call into the runtime error the file routines' error traps
// expect, naming the path in the message.
#include <string_view>

namespace vb {

// What the failing call was doing: a missing entry means "file not found" when reading and
// "path not found" when the folder itself is missing.
enum class FileAccess { Read, Write, Folder };

[[noreturn]] void RaiseOsError(int err, std::string_view path, FileAccess access);

// The runtime error number RaiseOsError would raise for err.
int OsErrorNumber(int err, std::string_view path, FileAccess access);

// A path the system calls cannot take: empty, or holding a NUL byte.
bool IsBadPathText(std::string_view path);

}  // namespace vb
