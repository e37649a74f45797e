#include "app/startup.h"

#include <cstdlib>
#include <filesystem>

#include "app/screen_table.h"
#include "app/tarvo_gamen.h"
#include "engine/lateral_state.h"
#include "engine/pond_calculation.h"
#include "engine/routing_globals.h"
#include "model/lateral_overflow_import.h"
#include "model/model_state.h"
#include "model/project_file.h"
#include "model/settings_record.h"
#include "model/shell_state.h"
#include "model/ui_hooks.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/dialogs/msgbox.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/vb.h"

namespace app {

namespace {

// Seed trees are shallow; the bound keeps a looping link from running away.
constexpr int kMaxCopyDepth = 32;

void CopyMissing(const vb::String& source, const vb::String& destination, int depth) {
  if (depth > kMaxCopyDepth || !vb::FolderExists(source)) return;
  vb::MkDirIfMissing(destination);
  for (const vb::String& name : vb::ListFiles(source, "*.*")) {
    const vb::String target = destination + "/" + name;
    if (!vb::FileExists(target)) vb::FileCopy(source + "/" + name, target);
  }
  for (const vb::String& name : vb::ListFolders(source))
    CopyMissing(source + "/" + name, destination + "/" + name, depth + 1);
}

bool HoldsFiles(const vb::String& folder, int depth = 0) {
  if (depth > kMaxCopyDepth || !vb::FolderExists(folder)) return false;
  if (!vb::ListFiles(folder, "*.*").empty()) return true;
  for (const vb::String& name : vb::ListFolders(folder))
    if (HoldsFiles(folder + "/" + name, depth + 1)) return true;
  return false;
}

// The installation's seed folder of that name (shipped names are matched ignoring case).
vb::String SeedFolder(const vb::String& relative) {
  return vb::FindShippedFile(vb::InstallationFolder(), relative);
}

void CopySeed(const vb::String& relative, const vb::String& destination, bool keepExisting) {
  const vb::String source = SeedFolder(relative);
  if (source.empty()) return;
  if (keepExisting)
    CopyMissingFiles(source, destination);
  else
    vb::CopyFolderTree(source, destination);
}

}  // namespace

vb::String GetPersonalDocumentsFolder() {
  vb::String folder = vb::DocumentsFolder();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void CopyMissingFiles(const vb::String& source, const vb::String& destination) { CopyMissing(source, destination, 0); }

FolderSetupReport CreateUserDataFolders() {
  FolderSetupReport report;
  vb::String base = model::DataFolder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  vb::MkDirIfMissing(base);
  for (const char* sub : {"TarvoPicture", "ExcelData", "SystemData", "Work"}) vb::MkDirIfMissing(base + "/" + sub);
  const vb::String data = base + "/DATA";
  if (!vb::FolderExists(data)) {
    report.firstRun = true;
    // A user who removed DATA keeps the settings and pictures already there.
    report.keptUserFiles = HoldsFiles(base + "/SystemData") || HoldsFiles(base + "/TarvoPicture");
    vb::MkDir(data);
    try {
      CopySeed("DATA", data, false);
      CopySeed("TarvoPicture", base + "/TarvoPicture", report.keptUserFiles);
      CopySeed("SystemData", base + "/SystemData", report.keptUserFiles);
    } catch (...) {
      // An empty DATA left by a failed seeding would stop every later start from seeding again.
      std::error_code ec;
      std::filesystem::remove(std::filesystem::path(data), ec);
      throw;
    }
  }
  for (const char* pattern : {"札幌市建設局パターン", "三重県降雨パターン"}) {
    const vb::String folder = base + "/SystemData/" + pattern;
    if (vb::FolderExists(folder)) continue;
    vb::MkDir(folder);
    CopySeed(vb::String("SystemData/") + pattern, folder, false);
  }
  return report;
}

void InstallModelServices() {
  model::ModelUi& ui = model::Ui();
  ui.beep = [] { vb::Beep(); };
  ui.message = [](const vb::String& text, const vb::String& title) { vb::MsgBox(text, vb::vbOKOnly, title); };
  ui.question = [](const vb::String& text, const vb::String& title) {
    return vb::MsgBox(text, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2, title) == vb::vbYes;
  };
  // A calculation that stops (from any screen, the main window's recalculation included) says why.
  engine::SetMessageSink([](const std::string& text) {
    vb::Beep();
    vb::MsgBox(vb::String(text), vb::vbOKOnly);
  });
  model::ProjectServices().writeSettingsRecord = [] {
    try {
      model::WriteSettingsRecord();
    } catch (const vb::RuntimeError&) {
      // The project reader goes on; the settings stay in memory for this run.
    }
  };
  // A project whose arrival times the step does not divide is offered a step that divides them all.
  model::ProjectServices().findDividingTimeStep = [] { engine::FindDividingTimeStep(1); };
  model::ProjectServices().buildPondInflow = [] { engine::BuildPondInflowOnly(); };
  // The lateral-overflow routing, its crest remark, its state clearer and the import's tolerances.
  engine::InstallLateralOverflowHooks();
  model::LegacyImportHooks().setKind11Caption = [](const vb::String& caption) {
    if (model::DesignTypeNames.Contains(11)) model::DesignTypeNames(11) = caption;
  };
}

bool ExitAfterStart() {
  const char* v = std::getenv("TARVO_EXIT_AFTER_START");
  return v && vb::String(v) == "1";
}

int Main() {
  InstallScreenTable();
  InstallModelServices();
  const vb::String documents = GetPersonalDocumentsFolder();
  model::DataFolder = documents + "/Norvan";
  try {
    if (documents.empty()) vb::Raise(vb::ErrPathNotFound, "documents folder");
    vb::MkDirIfMissing(model::DataFolder);
    model::DataFolder = documents + "/Norvan/TARVO-2";
    vb::MkDirIfMissing(model::DataFolder);
    const FolderSetupReport report = CreateUserDataFolders();
    if (report.keptUserFiles) vb::MsgBox(kKeptUserFilesMessage, vb::vbOKOnly + vb::vbInformation);
  } catch (const vb::RuntimeError& e) {
    vb::Beep();
    vb::MsgBox("データフォルダ '" + model::DataFolder + "' を準備できません。\r\n" + e.what() +
                   "\r\nプログラムを終了します。",
               vb::vbOKOnly + vb::vbCritical);
    return 1;
  }
  // A file dialog given no folder starts among the user's data, not where the program was started.
  vb::CommonDialog::SetDefaultFolder(vb::SystemPath(model::DataFolder, "\\DATA"));
  TarvoGamen->Show(vb::vbModal);
  return TarvoGamenRefusedSecondInstance() ? 1 : 0;
}

}  // namespace app
