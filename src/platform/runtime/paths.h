#pragma once
// The system's path texts on a "/" file system. The procedures build paths as the data folder
// followed by a sub-path such as "\SystemData\Option.$dt"; old data files carry Windows paths
// ("C:\work\pond.dat"). Internal text is UTF-8, whose multi-byte characters never contain the
// byte of "\" or "/", so the conversions below are safe for Japanese names.
#include <string_view>

#include "platform/runtime/vb_types.h"

namespace vb {

bool IsPathSeparator(char c);  // "/" or "\"

// A Windows path text as a path here: every "\" becomes "/", and a leading drive ("C:") is
// dropped, so "C:\work\a.trv" becomes "/work/a.trv" and "C:a.trv" becomes "a.trv".
String ToNativePath(std::string_view path);

// folder followed by a sub-path of the system's own form: SystemPath(DataFolder,
// "\SystemData\Option.$dt") is DataFolder + "/SystemData/Option.$dt". Exactly one "/" joins them;
// an empty sub-path gives the folder itself.
String SystemPath(std::string_view folder, std::string_view subPath);

// The last path element of a file name read from an old data file: what follows the last "\" or
// "/", or a leading drive ("C:"). "C:\work\a.trv", "/home/u/a.trv" and "a.trv" all give "a.trv";
// a name ending in a separator gives "".
String LastPathElement(std::string_view path);

// The folder part of a path, without its final separator ("/" for a file in the root, "" when
// the path has no folder).
String FolderPart(std::string_view path);

// Looks a shipped file (or folder) up in folder ignoring the case of ASCII letters, element by
// element for a relative name such as "SystemData/三重県降雨パターン" (either separator). An exact
// match wins; among several case-insensitive matches the first in byte order. Returns the path
// as it exists on disk, or "" when there is none.
String FindShippedFile(std::string_view folder, std::string_view relativeName);

// The file a stored name (a data file's name kept in another file or in a record) names here: the
// path as written when it exists, else a normal file of its folder whose name differs only in the
// case of ASCII letters (files made where case does not count; chosen as FindShippedFile does;
// a folder never matches).
// The path as written when there is neither, so that the reader's own "not found" follows.
String FindStoredFile(std::string_view path);

// True when two names stand for one file on disk (each found as FindStoredFile finds it, and
// compared by the file itself, so "./a.dat", "A.DAT" and a link to it are the file a.dat); names
// of files that do not exist are the same only as texts.
bool IsSameFile(std::string_view a, std::string_view b);

}  // namespace vb
