#pragma once
// Program entry: the per-user data folder, its first-run seeding from the installation, and the
// start screen.
#include <functional>

#include "platform/runtime/vb_types.h"
#include "ui/common/program_end.h"

namespace app {

// The entry procedure: fixes DataFolder, creates and seeds its folders and shows the start
// screen modally. Returns 0 when the start-up ran, non-zero when the program must end (a data
// folder that cannot be made, a second instance).
int Main();

// The user's documents folder, without a trailing separator.
vb::String GetPersonalDocumentsFolder();

// What the folder preparation did, for its message.
struct FolderSetupReport {
  bool firstRun = false;
  // DATA was missing while SystemData or TarvoPicture already held the user's files: only
  // the missing files were copied.
  bool keptUserFiles = false;
};

// Creates the folders of DataFolder and seeds them on the first run. Raises vb::RuntimeError
// when a folder cannot be created or a file cannot be copied.
FolderSetupReport CreateUserDataFolders();

// Copies the files of the source tree that the destination lacks; existing files stay.
void CopyMissingFiles(const vb::String& source, const vb::String& destination);

// Routes the data model's beeps, messages and questions, and its settings-record writer, through
// the screens' services.
void InstallModelServices();

// Set when TARVO_EXIT_AFTER_START=1: the start screen closes without opening the menu, so the
// program ends after its start-up (headless runs).
bool ExitAfterStart();

// Texts of the start-up messages.
inline constexpr const char* kKeptUserFilesMessage =
    "DATA フォルダがなかったため作り直しました。\r\n"
    "SystemData と TarvoPicture にある既存のファイルはそのまま残し、足りないファイルだけを補いました。";

}  // namespace app
