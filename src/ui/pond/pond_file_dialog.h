#pragma once
// The file dialogs of the start, menu and save screens: where they start and how they run.
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/vb_types.h"

namespace ui {

// Overwrite prompt, no change of the working folder, path and file must exist, long names.
inline constexpr vb::Long kStartDialogFlags = vb::cdlOFNOverwritePrompt | vb::cdlOFNNoChangeDir |
                                              vb::cdlOFNPathMustExist | vb::cdlOFNFileMustExist |
                                              vb::cdlOFNLongNames;

// Runs the dialog with cancel raised as an error and every error caught: the chosen path, or ""
// when the user cancelled or the dialog failed.
vb::String RunFileDialog(vb::CommonDialog& dialog, bool save, vb::Long flags = kStartDialogFlags);

// The folder and name a pond file dialog starts from: LastFolder and LastFileName when the pond
// has a file of its own below stage 10, else the pond last-folder record ("HEIYO8.dat" for an
// empty name). False, leaving both empty, when it must use the record and there is none.
bool PondDialogStart(vb::String& folder, vb::String& name);

// The same rule for a calculation with a record of its own: the record's folder and name, an
// empty name read as "HEIYO8.dat"; false when there is no record.
bool RecordDialogStart(const char* record, vb::String& folder, vb::String& name);

// "ﾃﾞｰﾀﾌｧｲﾙ(*.ext)|*.ext|全てのﾌｧｲﾙ(*.*)|*.*".
vb::String DataFileFilter(const vb::String& ext);

// The open or save dialog of a data file of extension `ext` (no dot), starting at the path `start`:
// the chosen path, or "".
vb::String RunDataFileDialog(vb::CommonDialog& dialog, const vb::String& start, const vb::String& ext, bool save);

// A single calculation's file `path` as its screens keep it: its `folder` and `name`, the caption
// "title  name" on `form`, and the folder recorded (a record that cannot be written is no reason
// to refuse the data file).
void NameSingleCalcFile(vb::Form& form, const vb::String& path, vb::String& folder, vb::String& name,
                        vb::String& caption, const char* title, const char* record);

}  // namespace ui
