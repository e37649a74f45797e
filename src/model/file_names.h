#pragma once
// Path splitting, forced extensions and the last-folder records ("SystemData/Zedu1.Dir" ...).
#include "platform/runtime/vb_types.h"

namespace model {

// Results of the last split: folder with its final separator / name up to its last period, and
// file name / extension.
extern vb::String PathHead;
extern vb::String PathTail;
// Folder (with its final separator) and name of the last project or pond file opened or saved.
extern vb::String LastFolder;
extern vb::String LastFileName;
// Folder and name of the last probability-rainfall file.
extern vb::String RainProbFileFolder;
extern vb::String RainProbFileName;

// Cuts path after its last folder separator ("/" or "\", or the ":" of a leading drive). A path
// without one leaves both parts empty.
void SplitPathIntoFolderAndName(const vb::String& path);
// Every pond cell's title (the file name the report headings show) from its file's path, as the
// cells hold them now: a file read into a cell gives its title to the next page drawn.
void DerivePondFileTitles();
// Cuts the file name at its last period: PathHead is the path up to and including it, PathTail
// the extension. Only the file name is searched: a period in a folder name is no extension, so a
// name without a period leaves both parts empty.
void SplitPathAtExtension(const vb::String& path);
// Gives name the extension ext (no dot): an extension of one to four characters is replaced, one
// already equal to ext in any case is kept.
void ForceFileExtension(vb::String& name, const vb::String& ext);

// path with the ending "dat" in place of everything after the first period of its file name (a
// name without a period gets ".dat"); folders are left alone.
vb::String PathWithDatEnding(const vb::String& path);

// Record files, one spelling for writers and readers.
inline constexpr const char* kLastFolderTarvo1 = "Zedu1.Dir";
inline constexpr const char* kLastFolderTarvo2 = "Zedu1T2.Dir";
inline constexpr const char* kLastFolderPond = "Zedu2.Dir";
inline constexpr const char* kLastFolderSimple = "Wkbn.dir";
inline constexpr const char* kLastFolderSediment = "Wtsa.dir";
inline constexpr const char* kLastFolderInfiltration = "Wsin.dir";
inline constexpr const char* kLastFolderRainProb = "Rit.dir";
inline constexpr const char* kLastFolderChannelInflow = "Yokoh.dir";
inline constexpr const char* kLastFolderNonUniform = "Futo.dir";

// DataFolder/SystemData/<record>.
vb::String LastFolderRecordPath(const char* record);
// Writes one record (folder, name) through slot 1. Errors are raised to the caller.
void WriteLastFolderRecord(const char* record, const vb::String& folder, const vb::String& name);
// Reads one record; false when there is none or it cannot be read (the caller then uses its own
// default). The record is found whatever the case of its name, as older folders may spell it
// "Zedu1.dir".
bool ReadLastFolderRecord(const char* record, vb::String& folder, vb::String& name);

// Writes "Zedu1T2.Dir" (TARVO2), "Zedu1.Dir" (whole project) or "Zedu2.Dir" (a pond) from
// LastFolder and LastFileName, and "Zedu1.Dir" as well unless a whole project is handled.
void SaveLastFolder();
// Writes "Rit.dir" from RainProbFileFolder and RainProbFileName.
void SaveProbabilityRainFolder();

}  // namespace model
