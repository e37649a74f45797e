// The interactive paths (real modal loop, real popup menu, real file dialog, the close box) driven
// by timers, and events that must count once: they prove what the scripted tests stand in for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTimer>

#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/vb.h"

namespace {

using namespace vb;
using Lines = std::vector<std::string>;

class Base : public Form {
 public:
  Base() : Form("Base") {
    Frame1.Move(100, 100, 3000, 2000);
    Label1.Move(200, 400, 1500, 300);
    Label1.SetCaption("ラベル");
    Text1.Move(100, 2400, 1500, 300);
    Frame1.MouseDown = [this](Integer, Integer, Single, Single) { log.push_back("Frame1.MouseDown"); };
    Label1.MouseDown = [this](Integer, Integer, Single, Single) { log.push_back("Label1.MouseDown"); };
    Label1.Click = [this] { log.push_back("Label1.Click"); };
    mniA.Click = [this] { log.push_back("mniA"); };
    mniB.Click = [this] { log.push_back("mniB"); };
  }
  Frame Frame1{*this, "Frame1"};
  Label Label1{Frame1, "Label1"};
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  Menu mnuPop{*this, "mnuPop", "pop"};
  Menu mniA{mnuPop, "mniA", "A(&A)"};
  Menu mniB{mnuPop, "mniB", "B(&B)"};
  Lines log;

 protected:
  void Form_Load() override { mnuPop.SetVisible(false); }
  void Form_Activate() override { log.push_back("Activate"); }
  void Form_KeyDown(Integer& KeyCode, Integer) override { log.push_back("Form_KeyDown " + std::to_string(KeyCode)); }
  void Form_MouseDown(Integer, Integer, Single, Single) override { log.push_back("Form_MouseDown"); }
};

class Modal : public Form {
 public:
  Modal() : Form("Modal") {}
};

FormRef<Base> TheBase;
FormRef<Modal> TheModal;

struct Interactive {
  Interactive() { UiService::Instance().SetScripted(false); }
  ~Interactive() { UiService::Instance().SetScripted(true); }
};

// Closes whatever modal window or popup is open once the event loop runs.
void CloseSoon(std::function<void()> extra = {}) {
  QTimer::singleShot(20, [extra] {
    if (extra) extra();
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
}

TEST(RealLoop, ModalLoopEndsWhenTheScreenUnloadsAndTheCallerIsActivatedAgain) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.log.clear();
  {
    Interactive real;
    QTimer::singleShot(20, [] { TheModal.Unload(); });
    QTimer::singleShot(3000, [] {  // a watchdog, should the loop not end
      if (TheModal.Loaded()) TheModal.Unload();
    });
    TheModal->Show(vbModal);
  }
  EXPECT_FALSE(TheModal.Loaded());
  EXPECT_EQ(b.log, Lines{"Activate"});
}

class NextModal : public Form {
 public:
  NextModal() : Form("NextModal") {}
};
FormRef<NextModal> TheNextModal;

// A screen of a chain closes in its own loop and shows the next one: the caller is activated for
// each of them, the first time before the next screen's loop runs.
TEST(RealLoop, EachScreenOfAChainActivatesTheCallerWhenItCloses) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.log.clear();
  {
    Interactive real;
    QTimer::singleShot(20, [&b] {
      TheModal.Unload();
      b.log.push_back("next");
      QTimer::singleShot(20, [] { TheNextModal.Unload(); });
      TheNextModal->Show(vbModal);
    });
    QTimer::singleShot(3000, [] {  // a watchdog, should a loop not end
      if (TheNextModal.Loaded()) TheNextModal.Unload();
      if (TheModal.Loaded()) TheModal.Unload();
    });
    TheModal->Show(vbModal);
  }
  EXPECT_FALSE(TheNextModal.Loaded());
  EXPECT_EQ(b.log, (Lines{"next", "Activate", "Activate"}));
}

TEST(RealLoop, PopupMenuRunsTheChosenEntryBeforeReturning) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.log.clear();
  {
    Interactive real;
    QTimer::singleShot(20, [&b] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        b.mniB.Action()->trigger();
        m->close();
      }
    });
    b.PopupMenu(b.mnuPop);
    b.log.push_back("returned");
    CloseSoon();  // dismissed
    b.PopupMenu(b.mnuPop);
    b.log.push_back("returned");
  }
  EXPECT_EQ(b.log, (Lines{"mniB", "returned", "returned"}));
}

TEST(RealLoop, FileDialogClosedIsNoFile) {
  ScreenDriver ui;
  ui.Show(TheBase);
  CommonDialog cd;
  cd.FileName = "old.trv";
  {
    Interactive real;
    CloseSoon();
    cd.ShowSave();
  }
  EXPECT_EQ(cd.FileName, "");
}

TEST(CountOnce, APressOnALabelInAFrameIsTheLabelsOnly) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.log.clear();
  ui.Click(b.Label1);
  EXPECT_EQ(b.log, (Lines{"Label1.MouseDown", "Label1.Click"}));
  b.log.clear();
  ui.Click(b.Frame1);
  EXPECT_EQ(b.log, Lines{"Frame1.MouseDown"});
}

TEST(CountOnce, KeysLeftByAControlDoNotReachTheFormAgain) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.SetKeyPreview(true);
  ui.Focus(b.Text1);
  b.log.clear();
  ui.Press(vbKeyUp);
  ui.Type("a");
  EXPECT_EQ(b.log, (Lines{"Form_KeyDown 38", "Form_KeyDown 65"}));
}

// The grid editor's Esc: the focus goes where the handler said, not where Qt passes it on when the
// focused box is hidden.
TEST(CountOnce, HidingTheFocusedBoxAfterSetFocusKeepsTheChosenTarget) {
  class E : public Form {
   public:
    E() {
      Editor.Move(0, 0, 1000, 300);
      Next.Move(0, 400, 1000, 300);
      Grid.Move(0, 800, 1000, 300);
      Editor.KeyDown = [this](Integer& k, Integer) {
        if (k != vbKeyEscape) return;
        Grid.SetFocus();
        Editor.SetVisible(false);
      };
      Next.GotFocus = [this] { log.push_back("Next.GotFocus"); };
      Grid.GotFocus = [this] { log.push_back("Grid.GotFocus"); };
    }
    TextBox Editor{*this}, Next{*this}, Grid{*this};
    Lines log;
  };
  ScreenDriver ui;
  E e;
  ui.Run([&] { e.Show(); });
  e.Window()->activateWindow();
  ui.Focus(e.Editor);
  ui.Press(vbKeyEscape);
  EXPECT_TRUE(e.Grid.HasFocus());
  EXPECT_EQ(e.log, Lines{"Grid.GotFocus"});
  e.Unload();
}

TEST(CountOnce, TypingGoesToTheFormOfTheControl) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  Base other;
  ui.Run([&] { other.Show(); });  // now the active form
  ui.Type(b.Text2, "12");
  EXPECT_EQ(b.Text2.Text(), "12");
  EXPECT_EQ(other.Text2.Text(), "");
  other.Unload();
}

TEST(CountOnce, InputMethodTextPassesTheKeyFilter) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  b.Text1.KeyPress = [](Integer& k) {
    if (k == Asc("あ")) k = 0;  // refused
    if (k == Asc("ｱ")) k = static_cast<Integer>(Asc("ア"));  // replaced
  };
  ui.Focus(b.Text1);
  auto commit = [&](const QString& text) {
    QInputMethodEvent e(QString(), {});
    e.setCommitString(text);
    QCoreApplication::sendEvent(b.Text1.InputWidget(), &e);
  };
  commit(QString::fromUtf8("池あ池"));
  commit(QString::fromUtf8("あ"));
  commit(QString::fromUtf8("ｱ"));
  EXPECT_EQ(b.Text1.Text(), "池池ア");
}

TEST(CountOnce, JapaneseTextIsTypedAsCharacters) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  std::vector<Integer> keys;
  b.Text1.KeyPress = [&](Integer& k) { keys.push_back(k); };
  ui.Type(b.Text1, "池A");
  EXPECT_EQ(b.Text1.Text(), "池A");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], Asc("池"));  // the code in the Japanese code page, as on Windows
  EXPECT_EQ(keys[1], 'A');
}

TEST(CountOnce, AnErrorInADeferredFocusEventIsReportedNotFatal) {
  ScreenDriver ui;
  Base& b = ui.Show(TheBase);
  ui.Focus(b.Text1);
  b.Text2.GotFocus = [] { Raise(ErrOverflow); };
  // The GotFocus runs when the handler that moved the focus returns, inside a destructor.
  EXPECT_THROW(ui.Run([&] { b.Fire([&] { b.Text2.SetFocus(); }); }), RuntimeError);
  EXPECT_TRUE(b.Text2.HasFocus());
}

}  // namespace
