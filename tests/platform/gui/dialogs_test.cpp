// File dialogs, the clipboard, printers, the hourglass, DoEvents and waits under a test script.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QTemporaryDir>

#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"

namespace {

using namespace vb;

class FileDialogs : public ::testing::Test {
 protected:
  ScreenDriver ui;
  QTemporaryDir dir;
  CommonDialog cd;
  void SetUp() override {
    QFile f(dir.filePath("pond1.trv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    cd.InitDir = S(dir.path());
    cd.Filter = "TARVOデータ(*.trv)|*.trv|全て(*.*)|*.*";
    cd.DefaultExt = "trv";
  }
};

TEST_F(FileDialogs, OpenTakesTheScriptedFileRelativeToTheInitialFolder) {
  cd.Flags = cdlOFNFileMustExist;
  ui.AnswerFile("pond1");  // the default extension is added
  cd.ShowOpen();
  EXPECT_EQ(cd.FileName, S(dir.filePath("pond1.trv")));
  EXPECT_EQ(cd.FileTitle(), "pond1.trv");
  ASSERT_EQ(ui.Shown().size(), 1u);
  EXPECT_EQ(ui.Shown()[0].kind, "OpenFile");
  EXPECT_EQ(ui.Shown()[0].text, cd.Filter);
}

TEST_F(FileDialogs, FileMustExistAppliesToOpenOnly) {
  cd.Flags = cdlOFNFileMustExist;
  ui.AnswerFile("new.trv");
  EXPECT_THROW(cd.ShowOpen(), RuntimeError);
  ui.AnswerFile("new.trv");
  cd.ShowSave();
  EXPECT_EQ(cd.FileTitle(), "new.trv");
  cd.Flags = 0;
  ui.AnswerFile("other.dat");  // without the flag an open dialog takes a new name too
  cd.ShowOpen();
  EXPECT_EQ(cd.FileTitle(), "other.dat");
}

TEST_F(FileDialogs, CancelIsNoFileOrError32755) {
  cd.FileName = "pond1.trv";
  ui.CancelFile();
  cd.ShowOpen();
  EXPECT_EQ(cd.FileName, "");
  cd.CancelError = true;
  try {
    cd.ShowSave();  // nothing queued: cancelled
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), cdlCancel);
  }
}

// The folder a real dialog opens in: the file name's own folder, the initial folder, the default
// folder, each found whatever the case of its letters; never the process's current folder while
// one of them exists.
TEST_F(FileDialogs, RealDialogStartsInTheFolderItIsGiven) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("DATA"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("last"));
  const QString data = dir.filePath("DATA"), last = dir.filePath("last");
  CommonDialog::SetDefaultFolder(S(data));
  const struct {
    std::string fileName, initDir;
    QString folder;
  } cases[] = {
      {S(last) + "/network.trv", S(data), last},           // a name with its folder
      {"network.trv", S(dir.filePath("Data")) + "/", data},  // the initial folder, spelled otherwise
      {S(dir.filePath("gone")) + "/network.trv", S(last), last},
      {"network.trv", "", data},  // neither: the default folder
      {"", "", data},
  };
  for (const auto& c : cases) {
    CommonDialog d;
    d.FileName = c.fileName;
    d.InitDir = c.initDir;
    QString shown;
    UiService::Instance().SetScripted(false);
    QTimer::singleShot(50, [&shown] {
      if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        shown = dlg->directory().absolutePath();
        dlg->reject();
      }
    });
    d.ShowSave();
    UiService::Instance().SetScripted(true);
    EXPECT_EQ(shown, QDir(c.folder).absolutePath()) << c.fileName << " | " << c.initDir;
  }
  CommonDialog::SetDefaultFolder("");
}

// A dialog opened on a file selects its row when the folder has loaded, which may come after the
// user typed another name: Enter takes the typed name, not the row; a name left as shown keeps it.
TEST_F(FileDialogs, RealDialogTakesTheTypedNameOverARowSelectedLate) {
  const QString opened = dir.filePath("pond1.trv");
  for (const QString& typed : {dir.filePath("pond2.trv"), QString()}) {
    cd.FileName = S(opened);
    int tries = 0;
    std::function<void()> step = [&] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* list = dlg ? dlg->findChild<QListView*>("listView") : nullptr;
      auto* edit = dlg ? dlg->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (list && edit && list->selectionModel() && !list->selectionModel()->selectedRows().isEmpty()) {
        if (!typed.isEmpty()) edit->setText(typed);  // typed after the row was selected, as fast typing is
        QMetaObject::invokeMethod(dlg, "accept");    // Enter
      } else if (++tries < 400) {
        QTimer::singleShot(10, step);
      } else if (dlg) {
        dlg->reject();  // the row was never selected: the case could not be set up
      }
    };
    UiService::Instance().SetScripted(false);
    QTimer::singleShot(0, step);
    cd.ShowSave();
    UiService::Instance().SetScripted(true);
    ASSERT_LT(tries, 400) << "the dialog never selected the file it was opened with";
    EXPECT_EQ(cd.FileName, S(typed.isEmpty() ? opened : typed));
  }
}

TEST(Clipboard, TextGoesOutAsGivenAndComesBackWithCrLf) {
  ScreenDriver ui;
  Clipboard.Clear();
  EXPECT_EQ(Clipboard.GetText(), "");
  Clipboard.SetText("1\t宅地\t0.90\r\n2\t道路\t0.85\r\n");
  EXPECT_EQ(Clipboard.GetText(), "1\t宅地\t0.90\r\n2\t道路\t0.85\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1\t宅地\t0.90\r\n2\t道路\t0.85\r\n"));
  // Another program's LF-only lines read as CR LF.
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td\n"));
  EXPECT_EQ(Clipboard.GetText(), "a\tb\r\nc\td\r\n");
  EXPECT_TRUE(Clipboard.GetFormat(vbCFText));
  Clipboard.SetData(StockPicture(StockImage::Arrow));
  EXPECT_EQ(Clipboard.GetData().PixelWidth(), 32);
}

TEST(Services, PrintersListMayBeEmptyAndTestsSetTheirOwn) {
  (void)PrinterNames();  // whatever the machine has, including none
  SetTestPrinters({"PDF", "Office"}, "Office");
  EXPECT_EQ(PrinterNames(), (std::vector<String>{"PDF", "Office"}));
  EXPECT_EQ(DefaultPrinterName(), "Office");
  SetTestPrinters({}, "");
  EXPECT_TRUE(PrinterNames().empty());
  EXPECT_EQ(DefaultPrinterName(), "");
  ClearTestPrinters();
}

TEST(Services, HourglassAndWait) {
  ScreenDriver ui;
  Screen.SetMousePointer(vbHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen.SetMousePointer(vbHourglass);  // does not stack
  Screen.SetMousePointer(vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  SleepMs(3000);  // a test does not wait
  ASSERT_EQ(ui.Shown().size(), 1u);
  EXPECT_EQ(ui.Shown()[0].kind, "Sleep");
  EXPECT_EQ(Screen.TwipsPerPixelX(), 15);
}

// DoEvents inside a handler runs the focus events the handler caused (the grid editor's Up key).
TEST(Services, DoEventsRunsPendingFocusEventsInsideAHandler) {
  class F : public Form {
   public:
    F() {
      Editor.Move(0, 0, 1000, 300);
      Grid.Move(0, 500, 1000, 300);
      Editor.KeyDown = [this](Integer& k, Integer) {
        if (k != vbKeyUp) return;
        Grid.SetFocus();
        log.push_back("before DoEvents");
        vb::DoEvents();
        log.push_back("after DoEvents");
      };
      Grid.GotFocus = [this] { log.push_back("Grid.GotFocus"); };
    }
    TextBox Editor{*this};
    TextBox Grid{*this};
    std::vector<std::string> log;
  };
  ScreenDriver ui;
  F f;
  ui.Run([&] { f.Show(); });
  ui.Focus(f.Editor);
  ui.Press(vbKeyUp);
  EXPECT_EQ(f.log, (std::vector<std::string>{"before DoEvents", "Grid.GotFocus", "after DoEvents"}));
  f.Unload();
}

}  // namespace
