#pragma once
// Folders and files as the system's procedures see them: the user's documents folder, the
// installation folder, existence tests, folder creation, the recursive seed copy, wildcard listing
// and deletion, and the single-file operations. Paths are UTF-8 with "/" (see paths.h for the
// system's own "\" texts). Failures raise vb::RuntimeError with the runtime's error numbers.
#include <string_view>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// The user's documents folder, without a trailing "/": $TARVO_DOCUMENTS_DIR when set (tests);
// else XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs) or the
// environment, when that folder exists; else the home folder.
String DocumentsFolder();

// The running program file (/proc/self/exe resolved); empty when it cannot be read.
String ProgramFilePath();

// The installation folder (the seed folders, the icon, the optional coefficient file and the
// manuals), without a trailing "/": $TARVO_INSTALL_DIR when set (tests), else
// InstallationFolderOf the folder of ProgramFilePath(); "." when that is unknown.
String InstallationFolder();
// For a program in programFolder: the shared-files folder of an installed layout (<prefix>/bin
// and <prefix>/share/tarvo) when that folder exists, else programFolder itself (the build tree,
// where the seed folders stand beside the program).
String InstallationFolderOf(std::string_view programFolder);

// Existence as a directory listing sees it: FileExists finds a normal file (not a folder, not a
// hidden name starting with "."), FolderExists finds a folder (an empty one included). Both
// follow symbolic links and answer false for bad path texts.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);

// MkDir: creates one folder. Raises ErrPathFileAccess (75) when the name exists, ErrPathNotFound
// (76) when its parent is missing, ErrPermissionDenied (70), ErrBadFileNameOrNumber (52).
void MkDir(std::string_view path);
// Creates the folder when no folder of that name is present; raises as MkDir otherwise.
void MkDirIfMissing(std::string_view path);

// Copies every normal file of the source tree to the same relative place under the destination,
// creating the folders missing there and replacing files of the same name. Hidden entries (names
// starting with ".") and symbolic links to folders are not copied; nothing in the destination is
// deleted. A missing source copies nothing. Raises on the first folder or file that fails.
void CopyFolderTree(std::string_view source, std::string_view destination);

// How a wildcard pattern compares names: our own files exactly, shipped files ignoring the case
// of ASCII letters.
enum class NameCase { Exact, IgnoreCase };

// Wildcard match of one name: "*" any run of characters, "?" one character (UTF-8 aware). The
// pattern "*.*" matches every name, as the listing of the original platform does.
bool WildcardMatch(std::string_view name, std::string_view pattern, NameCase nameCase);

// Names (not paths) of the normal files in folder that match pattern, sorted by byte order.
// A missing folder gives an empty list.
std::vector<String> ListFiles(std::string_view folder, std::string_view pattern,
                              NameCase nameCase = NameCase::Exact);
// Names of the sub-folders of folder (hidden ones left out), sorted.
std::vector<String> ListFolders(std::string_view folder);

// Deletes every normal file of folder matching pattern; returns how many were deleted.
// Raises on a file that cannot be deleted (the ones before it stay deleted).
int DeleteMatchingFiles(std::string_view folder, std::string_view pattern,
                        NameCase nameCase = NameCase::Exact);
// Kill with a wildcard path ("folder/*.$$$"): as DeleteMatchingFiles, but raises
// ErrFileNotFound (53) when nothing matches.
void Kill(std::string_view pathPattern, NameCase nameCase = NameCase::Exact);

// Copies one file, replacing the destination (through a temporary beside it, so a failed copy
// leaves the old destination). Raises ErrFileNotFound for a missing source.
void FileCopy(std::string_view source, std::string_view destination);
// Renames a file or folder; raises ErrFileExists (58) when the new name is taken.
void RenameFile(std::string_view oldPath, std::string_view newPath);
// Deletes one file; raises ErrFileNotFound (53) when there is none.
void DeleteFile(std::string_view path);
// Length of a file in bytes; raises ErrFileNotFound, or ErrOverflow above the Long range.
Long FileLen(std::string_view path);

}  // namespace vb
