#include "platform/runtime/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace vb {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrive(std::string_view p) { return p.size() >= 2 && IsAsciiLetter(p[0]) && p[1] == ':'; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Index of the first character of the last element (after the last separator or the drive).
std::size_t LastElementStart(std::string_view p) {
  for (std::size_t i = p.size(); i > 0; --i) {
    if (IsPathSeparator(p[i - 1])) return i;
  }
  return HasDrive(p) ? 2 : 0;
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

bool IsRegularFile(const String& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Bound on a folder scanned for a case-insensitive match.
constexpr std::size_t kMaxScan = 1000000;

// The entry of folder whose name equals name but for the case of ASCII letters, the first in byte
// order; only regular files when regularOnly. "" when there is none or the folder cannot be read.
String CaseBlindEntry(const String& folder, std::string_view name, bool regularOnly) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return {};
  const String base = folder == "/" ? folder : folder + "/";
  String best;
  for (std::size_t n = 0; n < kMaxScan; ++n) {
    const dirent* e = ::readdir(dir.get());
    if (!e) break;
    const std::string_view entry = e->d_name;
    if (entry == "." || entry == ".." || !EqualIgnoringAsciiCase(entry, name)) continue;
    if (!best.empty() && entry >= best) continue;
    if (!regularOnly || IsRegularFile(base + String(entry))) best = entry;
  }
  return best;
}

}  // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

String ToNativePath(std::string_view path) {
  if (HasDrive(path)) path.remove_prefix(2);
  String r(path);
  std::replace(r.begin(), r.end(), '\\', '/');
  return r;
}

String SystemPath(std::string_view folder, std::string_view subPath) {
  String sub = ToNativePath(subPath);
  if (folder.empty()) return sub;
  String r(folder);  // a folder here is already native; only the system's sub-path is converted
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  std::size_t skip = 0;
  while (skip < sub.size() && sub[skip] == '/') ++skip;
  if (skip == sub.size()) return r;
  if (r != "/") r += '/';
  r.append(sub, skip, String::npos);
  return r;
}

String LastPathElement(std::string_view path) { return String(path.substr(LastElementStart(path))); }

String FolderPart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsPathSeparator(path[i - 1])) return i == 1 ? String("/") : String(path.substr(0, i - 1));
  }
  return {};
}

String FindShippedFile(std::string_view folder, std::string_view relativeName) {
  if (folder.empty() || folder.find('\0') != std::string_view::npos ||
      relativeName.find('\0') != std::string_view::npos) {
    return {};
  }
  String current(folder);
  while (current.size() > 1 && current.back() == '/') current.pop_back();
  struct stat st {};
  if (::stat(current.c_str(), &st) != 0) return {};
  std::size_t pos = 0;
  while (pos <= relativeName.size()) {
    std::size_t end = pos;
    while (end < relativeName.size() && !IsPathSeparator(relativeName[end])) ++end;
    const std::string_view element = relativeName.substr(pos, end - pos);
    pos = end + 1;
    if (element.empty() || element == ".") continue;
    const String base = current == "/" ? current : current + "/";
    String exact = base + String(element);
    if (::lstat(exact.c_str(), &st) == 0) {
      current = std::move(exact);
      continue;
    }
    const String match = CaseBlindEntry(current, element, false);
    if (match.empty()) return {};
    current = base + match;
  }
  return current;
}

String FindStoredFile(std::string_view path) {
  String asWritten(path);
  if (asWritten.empty() || asWritten.find('\0') != String::npos || IsRegularFile(asWritten)) return asWritten;
  const String name = LastPathElement(path);
  const String folder = FolderPart(path);
  if (name.empty()) return asWritten;
  // Only a regular file stands for a stored file name: a folder of the same letters is passed by.
  const String found = CaseBlindEntry(folder.empty() ? String(".") : folder, name, true);
  if (found.empty()) return asWritten;
  if (folder.empty()) return found;  // a bare name stays bare: not "./name"
  return folder == "/" ? folder + found : folder + "/" + found;
}

bool IsSameFile(std::string_view a, std::string_view b) {
  const String fa = FindStoredFile(a), fb = FindStoredFile(b);
  struct stat sa {}, sb {};
  if (fa.find('\0') == String::npos && fb.find('\0') == String::npos && ::stat(fa.c_str(), &sa) == 0 &&
      ::stat(fb.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  return a == b;
}

}  // namespace vb
