/*
 * Locates the user's documents folder and the program's installation folder, and lists, copies,
 * renames and deletes files. Operations that change the disk report failures by raising errors,
 * while existence tests and the public listings answer with false or an empty list. Listings go
 * through one helper that sorts the names and leaves out those starting with a dot, so pattern
 * deletes and tree copies pass over hidden entries as well. Nothing is cached between calls:
 * environment variables and the disk are read afresh each time.
 */
#include "platform/runtime/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/runtime/os_error.h"
#include "platform/runtime/text_file.h"

namespace vb {

namespace {

// Bounds of the tree walks: far beyond any seed tree, short of a runaway.
constexpr std::size_t kMaxEntriesPerFolder = 1000000;
// Going over this count raises an error before any folder is created, whereas the entry bound
// above just ends the listing.
constexpr std::size_t kMaxTreeFolders = 100000;
// The source itself has depth 0. Folders at depth 64 are still copied with their files, but their
// subfolders are not visited.
constexpr int kMaxTreeDepth = 64;

std::string EnvText(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one look the same to callers; a std::string must not be built
  // from a null pointer.
  return v ? std::string(v) : std::string();
}

std::string WithoutTrailingSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string Join(std::string_view folder, std::string_view name) {
  std::string r(folder);
  // An empty folder gives the bare name, so the result stays relative instead of moving to the
  // root.
  if (!r.empty() && r.back() != '/') r += '/';
  r += name;
  return r;
}

bool IsHidden(std::string_view name) { return !name.empty() && name.front() == '.'; }

std::string HomeFolder() {
  std::string home = EnvText("HOME");
  if (!home.empty()) return WithoutTrailingSlash(home);
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
  std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  struct passwd pw {};
  struct passwd* found = nullptr;
  // getpwuid_r returns 0 even when the user has no entry, so found must be tested too. pw_dir
  // points into buf and has to be copied into the result before buf goes away.
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return WithoutTrailingSlash(found->pw_dir);
  }
  return "/";
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path, in
// double quotes, with backslash escapes. Empty when the file has no usable line.
std::string DocumentsFromUserDirs(const std::string& file, const std::string& home) {
  std::vector<std::string> lines;
  try {
    lines = ReadFileLines(file);
  } catch (const RuntimeError&) {
    // A file that cannot be read counts as one without the setting, which lets the caller try its
    // next source.
    return {};
  }
  std::string result;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  for (const auto& raw : lines) {
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    if (line.empty() || line.front() != '"') continue;
    line.remove_prefix(1);
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // value.
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    // Only a whole "$HOME" is replaced: with the home "/h", "$HOME/Docs" becomes "/h/Docs", while
    // "$HOMES/Docs" falls to the next branch and is refused for not starting with a slash.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      value = home + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
      continue;
    }
    result = value;  // the last assignment wins, as when the file is sourced
  }
  return result;
}

struct DirCloser {
  // unique_ptr does not call its deleter for a null pointer, so a failed opendir needs no test
  // here.
  void operator()(DIR* d) const { ::closedir(d); }
};

enum class EntryKind { File, Folder, Other };

// Kind of a folder entry, following symbolic links to files; links to folders are Other so that
// a walk cannot loop.
EntryKind KindOf(const std::string& path, unsigned char type) {
  // The type from readdir spares a system call for ordinary entries. Links, and file systems that
  // report no type, go on to lstat.
  if (type == DT_REG) return EntryKind::File;
  if (type == DT_DIR) return EntryKind::Folder;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return EntryKind::Other;
  if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::Other;
}

// The visible entries of one kind in folder, sorted. A folder that cannot be opened gives none
// when missing, and raises otherwise (strict) or gives none (lenient).
std::vector<std::string> Entries(std::string_view folder, EntryKind wanted, bool strict) {
  std::vector<std::string> names;
  if (IsBadPathText(folder)) return names;
  const std::string f(folder);
  std::unique_ptr<DIR, DirCloser> dir(::opendir(f.c_str()));
  if (!dir) {
    // errno is still the one set by opendir; a call placed in between could overwrite it.
    if (strict && errno != ENOENT) RaiseOsError(errno, f, FileAccess::Folder);
    return names;
  }
  for (std::size_t count = 0; count < kMaxEntriesPerFolder; ++count) {
    errno = 0;
    const dirent* e = ::readdir(dir.get());
    if (!e) break;
    // Copied because the next readdir may reuse the entry's memory.
    const std::string name = e->d_name;
    if (IsHidden(name)) continue;  // ".", ".." and hidden entries
    if (KindOf(Join(f, name), e->d_type) == wanted) names.push_back(name);
  }
  // readdir promises no order; sorting by bytes makes listings and copies repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length. E3 81 82 (hex) has length 3 and contributes 3, then
    // 1, then 2 in steps of six bits, which gives U+3042. A stray continuation byte gets length 0.
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0x110000 + b);  // outside Unicode: never equal to a real character
      // Moves on by one byte only, so a valid character right after the damaged one is still
      // recognised.
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

char32_t Fold(char32_t c, NameCase nameCase) {
  // Only ASCII letters are folded; accented letters of different case stay different.
  if (nameCase == NameCase::IgnoreCase && c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  return c;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

}  // namespace

// Sources are tried in a fixed order: the override variable, the user-dirs file, the environment,
// then home. The override is returned without checking that the folder exists.
String DocumentsFolder() {
  const std::string forced = EnvText("TARVO_DOCUMENTS_DIR");
  if (!forced.empty()) return WithoutTrailingSlash(forced);
  const std::string home = HomeFolder();
  std::string config = EnvText("XDG_CONFIG_HOME");
  // A relative configuration path is ignored, as it would depend on the current folder.
  if (config.empty() || config.front() != '/') config = Join(home, ".config");
  std::string docs = DocumentsFromUserDirs(Join(config, "user-dirs.dirs"), home);
  if (docs.empty()) {
    docs = EnvText("XDG_DOCUMENTS_DIR");
    if (!docs.empty() && docs.front() != '/') docs.clear();
  }
  // A configured folder that does not exist leads straight to home. The environment variable is
  // consulted only when the file gave no value, not when the file's folder is missing.
  if (!docs.empty() && FolderExists(docs)) return WithoutTrailingSlash(docs);
  return home;
}

String ProgramFilePath() {
  std::string buf(PATH_MAX, '\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    // readlink cuts a long path without an error and adds no terminator. A result that fills the
    // buffer may therefore be incomplete, and the loop retries with twice the space, four attempts
    // in all.
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      // Linux adds this suffix when the running program's file has been removed or replaced;
      // without the cut, the path would name no real file.
      const std::string deleted = " (deleted)";
      if (buf.size() > deleted.size() && buf.compare(buf.size() - deleted.size(), deleted.size(), deleted) == 0) {
        buf.resize(buf.size() - deleted.size());
      }
      return buf;
    }
    buf.resize(buf.size() * 2);
  }
  return {};
}

String InstallationFolder() {
  const std::string forced = EnvText("TARVO_INSTALL_DIR");
  if (!forced.empty()) return WithoutTrailingSlash(forced);
  const std::string exe = ProgramFilePath();
  const auto slash = exe.rfind('/');
  // Also covers an empty path from a failed lookup, which ends in the current folder.
  if (slash == std::string::npos) return ".";
  return InstallationFolderOf(slash == 0 ? "/" : exe.substr(0, slash));
}

String InstallationFolderOf(std::string_view programFolder) {
  const std::string program = WithoutTrailingSlash(std::string(programFolder));
  // The build passes the install rules' relative path from the program to its shared files, so
  // an unpacked or relocated installation finds them as well as one in /usr.
  const std::string shared =
      (std::filesystem::path(program) / TARVO_SHARED_FILES_FROM_PROGRAM).lexically_normal().string();
  // The normalised path may end in a slash, so it is trimmed. Without a shared folder on disk, the
  // program's own folder serves.
  return FolderExists(shared) ? WithoutTrailingSlash(shared) : program;
}

bool FileExists(std::string_view path) {
  if (IsBadPathText(path) || path.back() == '/') return false;
  const std::string p(path);
  const auto slash = p.rfind('/');
  // A hidden file is reported as missing even when it is on disk, in line with the listings.
  // FolderExists makes no such exception.
  if (IsHidden(slash == std::string::npos ? p : p.substr(slash + 1))) return false;
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view path) {
  if (IsBadPathText(path)) return false;
  struct stat st {};
  return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MkDir(std::string_view path) {
  if (IsBadPathText(path)) Raise(ErrBadFileNameOrNumber, "Bad folder name: " + std::string(path));
  const std::string p(path);
  // Creates the last folder of the path only, so its parent must exist. The process's umask
  // narrows the mode.
  if (::mkdir(p.c_str(), 0777) != 0) RaiseOsError(errno, p, FileAccess::Folder);
}

void MkDirIfMissing(std::string_view path) {
  // If a file already has this name, the test gives false and MkDir raises.
  if (!FolderExists(path)) MkDir(path);
}

void CopyFolderTree(std::string_view source, std::string_view destination) {
  // A missing source is quietly nothing to copy. This comes before the destination check, so a bad
  // destination raises only when there is something to copy.
  if (IsBadPathText(source) || !FolderExists(source)) return;
  if (IsBadPathText(destination)) Raise(ErrBadFileNameOrNumber, "Bad folder name: " + std::string(destination));
  const std::string src = WithoutTrailingSlash(std::string(source));
  const std::string dst = WithoutTrailingSlash(std::string(destination));
  // The whole list of folders is taken before anything is created, so copying a tree into
  // itself cannot feed the walk.
  struct Folder {
    std::string relative;  // "" for the source, else "a/b"
    int depth;
  };
  std::vector<Folder> folders{{"", 0}};
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (folders[i].depth >= kMaxTreeDepth) continue;
    const std::string here = folders[i].relative.empty() ? src : Join(src, folders[i].relative);
    const auto subs = Entries(here, EntryKind::Folder, true);
    // Children are gathered apart because inserting into folders while reading folders[i] could
    // move its storage.
    std::vector<Folder> children;
    for (const auto& name : subs) {
      children.push_back({folders[i].relative.empty() ? name : Join(folders[i].relative, name),
                          folders[i].depth + 1});
    }
    if (folders.size() + children.size() > kMaxTreeFolders) {
      Raise(ErrPathFileAccess, "Folder tree too large: " + src);
    }
    // Inserting right behind the parent keeps the list depth first: a source with a, a/x and b
    // gives "", "a", "a/x", "b". A parent thus precedes its children, and the single-level MkDir
    // below finds it in place.
    folders.insert(folders.begin() + static_cast<std::ptrdiff_t>(i) + 1, children.begin(), children.end());
  }
  MkDirIfMissing(dst);
  for (const auto& folder : folders) {
    const std::string from = folder.relative.empty() ? src : Join(src, folder.relative);
    const std::string to = folder.relative.empty() ? dst : Join(dst, folder.relative);
    if (!folder.relative.empty()) MkDirIfMissing(to);
    // An error here ends the copy, and what was already copied stays.
    for (const auto& name : Entries(from, EntryKind::File, true)) FileCopy(Join(from, name), Join(to, name));
  }
}

bool WildcardMatch(std::string_view name, std::string_view pattern, NameCase nameCase) {
  // "*.*" also accepts names without a dot, such as "README", which the general match would
  // refuse.
  if (pattern == "*.*" || pattern == "*") return true;
  const auto n = CodePoints(name);
  const auto p = CodePoints(pattern);
  // Greedy match with one backtrack point: linear in practice, quadratic at worst.
  std::size_t ni = 0, pi = 0;
  std::size_t star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == U'?' || Fold(p[pi], nameCase) == Fold(n[ni], nameCase))) {
      ++ni;
      ++pi;
    } else if (pi < p.size() && p[pi] == U'*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      // Lets the last star take one more character and tries again. For "aXbXc" against "a*Xc",
      // the star first takes nothing, X matches and b fails against c; the star then grows to
      // "Xb", and the rest matches "Xc".
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  // Trailing stars may stand for nothing, but other leftover pattern characters mean no match: an
  // empty name fails against "?".
  return pi == p.size();
}

std::vector<String> ListFiles(std::string_view folder, std::string_view pattern, NameCase nameCase) {
  std::vector<String> names;
  // The listing is lenient, so a folder that cannot be opened looks like an empty one.
  for (auto& name : Entries(folder, EntryKind::File, false)) {
    if (WildcardMatch(name, pattern, nameCase)) names.push_back(std::move(name));
  }
  return names;
}

std::vector<String> ListFolders(std::string_view folder) { return Entries(folder, EntryKind::Folder, false); }

int DeleteMatchingFiles(std::string_view folder, std::string_view pattern, NameCase nameCase) {
  int count = 0;
  // The list is complete before the first deletion, so removals cannot disturb the directory walk.
  // If one deletion raises, the files before it are already gone.
  for (const auto& name : ListFiles(folder, pattern, nameCase)) {
    DeleteFile(Join(folder, name));
    ++count;
  }
  return count;
}

void Kill(std::string_view pathPattern, NameCase nameCase) {
  if (IsBadPathText(pathPattern) || pathPattern.back() == '/') {
    Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(pathPattern));
  }
  const auto slash = pathPattern.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view(".")
                                  : slash == 0                   ? std::string_view("/")
                                                                 : pathPattern.substr(0, slash);
  const std::string_view pattern = slash == std::string_view::npos ? pathPattern : pathPattern.substr(slash + 1);
  // An exact name goes straight to DeleteFile, so a hidden file can be removed this way though no
  // pattern reaches it.
  if (!HasWildcard(pattern)) {
    DeleteFile(pathPattern);
    return;
  }
  if (DeleteMatchingFiles(folder, pattern, nameCase) == 0) {
    Raise(ErrFileNotFound, "File not found: " + std::string(pathPattern));
  }
}

void FileCopy(std::string_view source, std::string_view destination) {
  if (IsBadPathText(source)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(source));
  if (IsBadPathText(destination)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(destination));
  const std::string src(source);
  const int fd = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseOsError(errno, src, FileAccess::Read);
  // Closes the descriptor on each way out, including the errors raised below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) RaiseOsError(errno, src, FileAccess::Read);
  // A folder can be opened for reading, so it has to be refused here. fstat looks at the opened
  // file itself, not at whatever the path names by now.
  if (!S_ISREG(st.st_mode)) Raise(ErrPathFileAccess, "Path/File access error: " + src);
  // Created only after the source has passed its checks, so a bad source never gets as far as the
  // destination.
  AtomicFileWriter out(destination);
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      // A signal interrupted the read before any data arrived; the same read is repeated.
      if (errno == EINTR) continue;
      RaiseOsError(errno, src, FileAccess::Read);
    }
    if (n == 0) break;
    out.Write(std::string_view(chunk, static_cast<std::size_t>(n)));
  }
  // Reached only when the whole source was read; an error leaves the function before the commit.
  out.Commit();
}

void RenameFile(std::string_view oldPath, std::string_view newPath) {
  if (IsBadPathText(oldPath)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(oldPath));
  if (IsBadPathText(newPath)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(newPath));
  const std::string from(oldPath), to(newPath);
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0) RaiseOsError(errno, from, FileAccess::Read);
  // rename would silently replace an existing file, so a taken name is refused first. lstat makes
  // even a dangling link count as taken.
  if (::lstat(to.c_str(), &st) == 0) Raise(ErrFileExists, "File already exists: " + to);
  if (::rename(from.c_str(), to.c_str()) != 0) RaiseOsError(errno, to, FileAccess::Write);
}

void DeleteFile(std::string_view path) {
  if (IsBadPathText(path)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(path));
  const std::string p(path);
  struct stat st {};
  // lstat looks at a link itself, and unlink then removes the link and not its target.
  if (::lstat(p.c_str(), &st) != 0) RaiseOsError(errno, p, FileAccess::Read);
  if (S_ISDIR(st.st_mode)) Raise(ErrFileNotFound, "File not found: " + p);
  if (::unlink(p.c_str()) != 0) RaiseOsError(errno, p, FileAccess::Write);
}

Long FileLen(std::string_view path) {
  if (IsBadPathText(path)) Raise(ErrBadFileNameOrNumber, "Bad file name: " + std::string(path));
  const std::string p(path);
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) RaiseOsError(errno, p, FileAccess::Read);
  if (S_ISDIR(st.st_mode)) Raise(ErrFileNotFound, "File not found: " + p);
  // Long holds 32 bits, so 2147483647 bytes is the largest size that can be returned; beyond it an
  // overflow error replaces a wrong number.
  if (st.st_size > INT32_MAX) Raise(ErrOverflow, "File too large: " + p);
  return static_cast<Long>(st.st_size);
}

}  // namespace vb
