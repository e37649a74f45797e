#pragma once
// The common file dialog. Filter is "description|pattern|description|pattern" (patterns separated by
// ";"); FilterIndex counts from 1. DefaultExt is added to a name without an extension. InitDir and
// FileName give the folder and name shown first. "File must exist" (cdlOFNFileMustExist) applies to
// ShowOpen only. Cancel leaves FileName empty ("no file"), or raises 32755 with CancelError set.
// The dialog starts in the folder of FileName, else in InitDir, else in the default folder (the
// program's data folder), each looked up ignoring case; only a name none of them has starts in
// the process's current folder.
// Under a test script the queued path is taken (relative to InitDir); none queued cancels.
#include "platform/runtime/vb_types.h"

namespace vb {

class Container;

enum : Long {
  cdlOFNReadOnly = 0x1, cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4, cdlOFNNoChangeDir = 0x8,
  cdlOFNPathMustExist = 0x800, cdlOFNFileMustExist = 0x1000, cdlOFNCreatePrompt = 0x2000,
  cdlOFNExplorer = 0x80000, cdlOFNLongNames = 0x200000,
};
constexpr int cdlCancel = 32755;

class CommonDialog {
 public:
  CommonDialog() = default;
  explicit CommonDialog(Container&, const String& name = {}) : name_(name) {}

  String Filter;
  Integer FilterIndex = 1;
  String DefaultExt;
  String InitDir;
  String FileName;
  String DialogTitle;
  Long Flags = 0;
  bool CancelError = false;

  // The chosen file's name without its folder.
  String FileTitle() const;
  // The folder a dialog starts in when neither FileName nor InitDir name one.
  static void SetDefaultFolder(const String& folder);
  void ShowOpen();
  void ShowSave();

 private:
  void Run(bool save);
  String name_;
};

}  // namespace vb
