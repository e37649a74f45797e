#include "ui/pond/pond_file_dialog.h"
#include "platform/runtime/vb.h"

#include "model/file_names.h"
#include "model/pond_grid.h"
#include "model/model_state.h"

namespace ui {

namespace {
constexpr const char* kDefaultRecordName = "HEIYO8.dat";
}

vb::String RunFileDialog(vb::CommonDialog& dialog, bool save, vb::Long flags) {
  dialog.CancelError = true;
  dialog.Flags = flags;
  dialog.FilterIndex = 1;
  try {
    if (save)
      dialog.ShowSave();
    else
      dialog.ShowOpen();
  } catch (const vb::RuntimeError&) {
    return {};
  }
  return dialog.FileName;
}

bool RecordDialogStart(const char* record, vb::String& folder, vb::String& name) {
  folder.clear();
  name.clear();
  if (!model::ReadLastFolderRecord(record, folder, name)) return false;
  if (name.empty()) name = kDefaultRecordName;
  return true;
}

bool PondDialogStart(vb::String& folder, vb::String& name) {
  const long s = model::CurrentStage, c = model::CurrentColumn;
  if (model::PondFileNames.Contains(s, c) && !model::PondFileNames(s, c).empty() && s < 10) {
    folder = model::LastFolder;
    name = model::LastFileName;
    return true;
  }
  return RecordDialogStart(model::kLastFolderPond, folder, name);
}

vb::String DataFileFilter(const vb::String& ext) {
  return "ﾃﾞｰﾀﾌｧｲﾙ(*." + ext + ")|*." + ext + "|全てのﾌｧｲﾙ(*.*)|*.*";
}

vb::String RunDataFileDialog(vb::CommonDialog& dialog, const vb::String& start, const vb::String& ext, bool save) {
  dialog.InitDir.clear();
  dialog.FileName = start;
  dialog.DefaultExt = "." + ext;
  dialog.Filter = DataFileFilter(ext);
  return RunFileDialog(dialog, save);
}

void NameSingleCalcFile(vb::Form& form, const vb::String& path, vb::String& folder, vb::String& name,
                        vb::String& caption, const char* title, const char* record) {
  model::SplitPathIntoFolderAndName(path);
  folder = model::PathHead;
  name = model::PathTail;
  caption = vb::String(title) + "  " + name;
  form.SetCaption(caption);
  try {
    model::WriteLastFolderRecord(record, folder, name);
  } catch (const vb::RuntimeError&) {
    // The data file matters, not the record of its folder.
  }
}

}  // namespace ui
