#include "platform/runtime/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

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

// Bound on a folder scanned for a case-insensitive match.
constexpr std::size_t kMaxScan = 1000000;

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
    std::unique_ptr<DIR, DirCloser> dir(::opendir(current.c_str()));
    if (!dir) return {};
    std::vector<String> matches;
    for (std::size_t n = 0; n < kMaxScan; ++n) {
      const dirent* e = ::readdir(dir.get());
      if (!e) break;
      const std::string_view name = e->d_name;
      if (name == "." || name == "..") continue;
      if (EqualIgnoringAsciiCase(name, element)) matches.emplace_back(name);
    }
    if (matches.empty()) return {};
    current = base + *std::min_element(matches.begin(), matches.end());
  }
  return current;
}

String FindStoredFile(std::string_view path) {
  String asWritten(path);
  struct stat st {};
  if (asWritten.empty() || asWritten.find('\0') != String::npos || ::stat(asWritten.c_str(), &st) == 0) {
    return asWritten;
  }
  const String name = LastPathElement(path);
  const String folder = FolderPart(path);
  if (name.empty()) return asWritten;
  String found = FindShippedFile(folder.empty() ? "." : folder, name);
  if (found.empty() || ::stat(found.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return asWritten;
  return folder.empty() ? found.substr(2) : found;  // a bare name stays bare: not "./name"
}

}  // namespace vb
