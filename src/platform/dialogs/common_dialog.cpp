/*
 * Chooses a file name either from a queue of scripted answers or from a Qt file dialog. Both paths
 * resolve the start folder and the default extension with the same helpers, then meet at the end
 * of Run, which records the outcome, overwrites FileName and raises on cancel if asked to. An
 * empty path stands for cancel throughout. The default folder is shared by all dialogs of the
 * process.
 */
#include "platform/dialogs/common_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QStringList>

#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/forms/layer_style.h"
#include "platform/forms/qt_support.h"
#include "platform/runtime/paths.h"

namespace vb {

namespace {
// Turns description and pattern pairs into Qt's form: "Text|*.txt;*.csv|All|*.*" gives "Text
// (*.txt *.csv)" and "All (*.*)". A last description without a pattern is dropped, and an empty
// filter gives an empty list.
QStringList QtFilters(const String& filter) {
  QStringList out;
  const QStringList parts = Q(filter).split('|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i].trimmed() + QStringLiteral(" (") + patterns.trimmed() + QStringLiteral(")");
  }
  return out;
}

String g_defaultFolder;

// A folder as it exists on disk: the system spells its folders in either case ("DATA", "Data")
// and with "\"; empty when there is no such folder.
QString ExistingFolder(const String& folder) {
  if (folder.empty()) return {};
  const String native = ToNativePath(folder);
  if (QFileInfo(Q(native)).isDir()) return Q(native);
  // Only an absolute path can be looked up from the root; a relative one that was not found as
  // spelled ends here.
  if (native.front() != '/') return {};
  const String found = FindShippedFile("/", native.substr(1));
  return !found.empty() && QFileInfo(Q(found)).isDir() ? Q(found) : QString();
}

// The first candidate that exists on disk wins. A folder that has been removed therefore falls
// through to the next one, just as an empty one does.
QString StartFolder(const String& fileName, const String& initDir) {
  for (const String& candidate : {FolderPart(ToNativePath(fileName)), initDir, g_defaultFolder}) {
    const QString folder = ExistingFolder(candidate);
    if (!folder.isEmpty()) return folder;
  }
  return {};
}

// A dot anywhere in the file name counts as an extension: with "txt", "data" becomes "data.txt"
// but "data.v2" stays. The extension may be given with or without its leading dot.
QString WithDefaultExt(const QString& path, const String& ext) {
  if (ext.empty() || path.isEmpty()) return path;
  const QString name = QFileInfo(path).fileName();
  if (name.contains('.')) return path;
  QString e = Q(ext);
  if (e.startsWith('.')) e.remove(0, 1);
  return path + '.' + e;
}
// The file dialog takes the name the user typed. The dialog itself prefers a row selected in its
// list, and the row of the name it was opened with is selected only once the folder has loaded,
// which may come after the user has typed another name: Enter would then choose the old file.
class TypedNameFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    // Both children are found by their Qt object names; if either is absent, the stock accept runs
    // alone.
    const auto* edit = findChild<QLineEdit*>("fileNameEdit");
    const auto* list = findChild<QListView*>("listView");
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (edit && selection && !edit->text().isEmpty()) {
      const QModelIndexList rows = selection->selectedRows();
      const QString typed = edit->text();
      // A single selected row agrees if the typed text equals its display name or its full path,
      // so typing either form keeps the selection.
      const bool agrees = rows.size() == 1 && (rows[0].data().toString() == typed ||
                                               rows[0].data(QFileSystemModel::FilePathRole).toString() == typed);
      if (!rows.isEmpty() && !agrees) selection->clearSelection();
    }
    QFileDialog::accept();
  }
};

}  // namespace

void CommonDialog::SetDefaultFolder(const String& folder) { g_defaultFolder = folder; }

// Backslashes are turned first so that either separator splits the path; a name without a folder
// comes back whole.
String CommonDialog::FileTitle() const {
  QString f = Q(FileName);
  f.replace('\\', '/');
  return S(f.section('/', -1));
}

void CommonDialog::ShowOpen() { Run(false); }
void CommonDialog::ShowSave() { Run(true); }

void CommonDialog::Run(bool save) {
  UiService& ui = UiService::Instance();
  ShownMessage m;
  m.kind = save ? "SaveFile" : "OpenFile";
  m.title = DialogTitle;
  m.text = Filter;
  const bool mustExist = !save && (Flags & cdlOFNFileMustExist);
  QString chosen;
  if (ui.Scripted()) {
    const String queued = ui.NextFile().value_or(String{});
    QString p = Q(queued);
    if (queued == UiService::kShownFileName) {
      // the name shown, in the folder the dialog starts in
      const QString name = Q(LastPathElement(ToNativePath(FileName)));
      const QString folder = StartFolder(FileName, InitDir);
      p = name.isEmpty() || folder.isEmpty() ? name : QDir(folder).filePath(name);
    } else if (!p.isEmpty() && QFileInfo(p).isRelative() && !InitDir.empty()) {
      p = QDir(Q(InitDir)).filePath(p);
    }
    // The extension is added before the existence test, so a queued "a" with DefaultExt "dat" is
    // looked for as "a.dat".
    p = WithDefaultExt(p, DefaultExt);
    if (!p.isEmpty() && mustExist && !QFileInfo::exists(p)) {
      // Recorded before raising, so the log still shows which path was refused. FileName keeps its
      // earlier value on this way out.
      m.choice = S(p);
      ui.Record(m);
      Raise(ErrFileNotFound, "The scripted file does not exist: " + S(p));
    }
    chosen = p;
  } else {
    detail::InstallLayerStyle();
    Form* owner = Form::ActiveForm();
    TypedNameFileDialog dlg(owner ? owner->Window() : nullptr, Q(DialogTitle));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the option is set when the caller did not
    // request the prompt.
    if (save && !(Flags & cdlOFNOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtFilters(Filter);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      // FilterIndex counts from 1 and the list from 0; an index out of range leaves Qt's own
      // choice.
      if (FilterIndex >= 1 && FilterIndex <= filters.size()) dlg.selectNameFilter(filters[FilterIndex - 1]);
    }
    QString ext = Q(DefaultExt);
    if (ext.startsWith('.')) ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    if (const QString folder = StartFolder(FileName, InitDir); !folder.isEmpty()) dlg.setDirectory(folder);
    if (!FileName.empty()) dlg.selectFile(Q(LastPathElement(FileName)));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
      // A name that already has its suffix contains a dot and passes through unchanged.
      chosen = WithDefaultExt(dlg.selectedFiles().first(), DefaultExt);
      const int fi = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
      // FilterIndex follows the filter the user left selected; with no match it keeps its value.
      if (fi >= 0) FilterIndex = static_cast<Integer>(fi + 1);
    }
  }
  m.choice = S(chosen);
  m.answer = chosen.isEmpty() ? 0 : 1;
  ui.Record(m);
  // Assigned before the raise below, so a caller that handles cdlCancel finds FileName empty and
  // not the earlier name.
  FileName = S(chosen);
  if (chosen.isEmpty() && CancelError) Raise(cdlCancel, "Cancel was selected.");
}

}  // namespace vb
