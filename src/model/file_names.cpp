/*
 * Cuts paths into folder, name and extension, and keeps small records of the folder and file used
 * last. The two split functions return nothing: they leave their parts in PathHead and PathTail,
 * which the next split overwrites, so a caller takes them before splitting again. NameStart tells
 * them where the file name begins, which keeps a period in a folder name from passing for an
 * extension. The record functions write and read folder and name, in that order, through the one
 * slot kDataSlot.
 */
#include "model/file_names.h"

#include <vector>

#include "model/data_file.h"
#include "model/model_state.h"
#include "model/pond_grid.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace model {

vb::String PathHead;
vb::String PathTail;
vb::String LastFolder;
vb::String LastFileName;
vb::String RainProbFileFolder;
vb::String RainProbFileName;

namespace {

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// Byte position just after the last folder separator, 0 when there is none. A ":" counts only
// as the drive of an old Windows path ("C:a.trv"); elsewhere it is part of a name here.
std::size_t NameStart(const vb::String& path) {
  // Either separator counts: in "C:\a\b.trv" the last one is at byte 4, so the name starts at 5.
  const std::size_t sep = path.find_last_of("/\\");
  if (sep != vb::String::npos) return sep + 1;
  if (path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0])) return 2;
  return 0;
}

// Byte offsets of the characters of s (UTF-8).
std::vector<std::size_t> CharStarts(const vb::String& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx; passing over them counts a character of
    // three bytes once.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

}  // namespace

void SplitPathIntoFolderAndName(const vb::String& path) {
  // Cleared first, so that a path that cannot be cut does not leave the parts of an earlier one.
  // The argument must not be PathHead or PathTail itself, as it would be emptied here before it is
  // read.
  PathHead.clear();
  PathTail.clear();
  const std::size_t start = NameStart(path);
  if (start == 0) return;
  PathHead = path.substr(0, start);
  PathTail = path.substr(start);
}

void SplitPathAtExtension(const vb::String& path) {
  PathHead.clear();
  PathTail.clear();
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.rfind('.');
  // rfind looks through the whole path, so a period before the name is a folder's: "a.b/c" has its
  // period at 1 and its name at 4.
  if (dot == vb::String::npos || dot < start) return;
  PathHead = path.substr(0, dot + 1);
  PathTail = path.substr(dot + 1);
}

void ForceFileExtension(vb::String& name, const vb::String& ext) {
  const vb::String wanted = "." + vb::UCase(ext);
  if (name.size() >= wanted.size() &&
      vb::UCase(name.substr(name.size() - wanted.size())) == wanted) {
    return;
  }
  if (!name.empty() && name.back() == '.') {
    name += ext;
    return;
  }
  // An old extension is a period among the last five characters of the file name.
  const std::size_t start = NameStart(name);
  const std::vector<std::size_t> chars = CharStarts(name);
  int looked = 0;
  // Counted in characters, not bytes. "a.trv" meets its period at the fourth and becomes "a"
  // before the new extension is added; "a.b12345" has none within five and only grows.
  for (auto it = chars.rbegin(); it != chars.rend() && looked < 5; ++it, ++looked) {
    if (*it < start) break;
    if (name[*it] == '.') {
      name.resize(*it);
      break;
    }
  }
  name += "." + ext;
}

vb::String PathWithDatEnding(const vb::String& path) {
  // The first period counts here, not the last: "a.b.trv" gives "a.dat".
  const std::size_t dot = path.find('.', NameStart(path));
  return dot == vb::String::npos ? path + ".dat" : path.substr(0, dot + 1) + "dat";
}

vb::String LastFolderRecordPath(const char* record) {
  return vb::SystemPath(DataFolder, vb::String("\\SystemData\\") + record);
}

void WriteLastFolderRecord(const char* record, const vb::String& folder, const vb::String& name) {
  OpenDataFile(kDataSlot, LastFolderRecordPath(record), DataFileMode::Output);
  // A failure in writing or closing abandons the file before the error goes on; an error in
  // opening comes from outside the try and passes straight through.
  try {
    WriteDataLine(kDataSlot, {folder, name});
    CloseDataFile(kDataSlot);
  } catch (...) {
    AbandonDataFile(kDataSlot);
    throw;
  }
}

bool ReadLastFolderRecord(const char* record, vb::String& folder, vb::String& name) {
  const vb::String found =
      vb::FindShippedFile(vb::SystemPath(DataFolder, "\\SystemData"), record);
  if (found.empty()) return false;
  try {
    OpenDataFile(kDataSlot, found, DataFileMode::Input);
    // Read into locals, so that a record failing halfway leaves the caller's folder and name as
    // they were.
    vb::String f, n;
    ReadDataField(kDataSlot, f);
    ReadDataField(kDataSlot, n);
    CloseDataFile(kDataSlot);
    folder = f;
    name = n;
    return true;
  } catch (const vb::RuntimeError&) {
    AbandonDataFile(kDataSlot);
    return false;
  }
}

void SaveLastFolder() {
  // DesignMode is asked first: at 1 it takes the TARVO2 record even when CalcContext is 100.
  const char* record = DesignMode == 1     ? kLastFolderTarvo2
                       : CalcContext == 100 ? kLastFolderTarvo1
                                            : kLastFolderPond;
  WriteLastFolderRecord(record, LastFolder, LastFileName);
  if (CalcContext != 100) WriteLastFolderRecord(kLastFolderTarvo1, LastFolder, LastFileName);
}

void SaveProbabilityRainFolder() {
  WriteLastFolderRecord(kLastFolderRainProb, RainProbFileFolder, RainProbFileName);
}

void DerivePondFileTitles() {
  const long stages = StageBound();
  for (long s = 1; s <= stages && s <= kMaxStages; ++s)
    for (long c = 1; c <= kMaxPondsPerStage; ++c)
      if (!PondFileNames(s, c).empty()) {
        // Goes through the shared parts, so PathHead and PathTail hold the last pond's split
        // afterwards.
        SplitPathIntoFolderAndName(PondFileNames(s, c));
        PondFileTitles(s, c) = PathTail;
      }
}

}  // namespace model
