// The event rules the screens rely on, one group per rule.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"

namespace {

using namespace vb;
using Lines = std::vector<std::string>;

class RulesForm : public Form {
 public:
  RulesForm() : Form("RulesForm") {
    SetClientSize(6000, 4000);
    Text1.Move(120, 120, 1500, 300);
    Text2.Move(120, 600, 1500, 300);
    Frame1.Move(2000, 120, 2500, 1500);
    Option1.Load(0, Frame1);
    Option1.Load(1, Frame1);
    Option1[0].Move(120, 300, 2000, 255);
    Option1[1].Move(120, 700, 2000, 255);
    Option2.Move(2000, 1800, 2000, 255);
    Combo1.Move(120, 1200, 1500, 300);
    List1.Move(120, 1700, 1500, 900);
    for (auto* s : {"a", "b", "c"}) {
      Combo1.AddItem(s);
      List1.AddItem(s);
    }
    Command1.Move(4000, 3000, 1200, 400);
    Text1.KeyDown = [this](Integer& k, Integer) { log.push_back("Text1.KeyDown " + std::to_string(k)); if (k == vbKeyReturn && moveOnEnter) Text2.SetFocus(); };
    Text1.KeyPress = [this](Integer& k) { log.push_back("Text1.KeyPress " + std::to_string(k)); if (k == vbKeyReturn) k = 0; };
    Text1.KeyUp = [this](Integer& k, Integer) { log.push_back("Text1.KeyUp " + std::to_string(k)); };
    Text1.Change = [this] { log.push_back("Text1.Change " + Text1.Text()); };
    Text1.GotFocus = [this] { log.push_back("Text1.GotFocus"); };
    Text1.LostFocus = [this] {
      log.push_back("Text1.LostFocus");
      if (boxOnLostFocus) MsgBox("bad value");
    };
    Text2.GotFocus = [this] { log.push_back("Text2.GotFocus"); };
    Text2.LostFocus = [this] { log.push_back("Text2.LostFocus"); };
    Option1.Click = [this](Integer i) { log.push_back("Option1.Click " + std::to_string(i)); };
    Option2.Click = [this] { log.push_back("Option2.Click"); };
    Combo1.Click = [this] { log.push_back("Combo1.Click " + std::to_string(Combo1.ListIndex())); };
    List1.Click = [this] { log.push_back("List1.Click " + std::to_string(List1.ListIndex())); };
    Command1.Click = [this] { log.push_back("Command1.Click"); if (onCommand1) onCommand1(); };
    Command1.MouseDown = [this](Integer, Integer, Single, Single) { log.push_back("Command1.MouseDown"); };
    Command1.MouseUp = [this](Integer, Integer, Single, Single) {
      log.push_back("Command1.MouseUp");
      if (onCommand1MouseUp) onCommand1MouseUp();
    };
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  Frame Frame1{*this, "Frame1"};
  ControlArray<OptionButton> Option1{"Option1"};
  OptionButton Option2{*this, "Option2"};
  ComboBox Combo1{*this, "Combo1"};
  ListBox List1{*this, "List1"};
  CommandButton Command1{*this, "Command1"};
  Menu mnuEdit{*this, "mnuEdit", "編集"};
  MenuArray mniED{"mniED"};
  Lines log;
  bool moveOnEnter = true;
  bool boxOnLostFocus = false;
  std::function<void()> onCommand1;
  std::function<void()> onCommand1MouseUp;
  int activations = 0;
  int loads = 0;
  std::function<void()> onActivate;

 protected:
  void Form_Load() override {
    ++loads;
    mniED.Load(1, mnuEdit, "切り取り(&T)");
    mniED.Load(2, mnuEdit, "コピー(&C)");
    mniED.Load(3, mnuEdit, "貼り付け(&P)");
    mniED.Click = [this](Integer i) { log.push_back("mniED.Click " + std::to_string(i)); };
    mnuEdit.SetVisible(false);
  }
  void Form_Activate() override {
    ++activations;
    log.push_back("Activate");
    if (onActivate) onActivate();
  }
};

// A second screen for the modal rules.
int innerDestroyed = 0;

class InnerForm : public Form {
 public:
  InnerForm() : Form("InnerForm") { Command1.Move(120, 120, 1200, 400); }
  ~InnerForm() override { ++innerDestroyed; }
  CommandButton Command1{*this, "Command1"};
  int x = 0;  // a form-level variable: fresh on every load

 protected:
  void Form_Load() override { ++x; }
};

class ThirdForm : public Form {
 public:
  ThirdForm() : Form("ThirdForm") {}
};

FormRef<RulesForm> Rules;
FormRef<InnerForm> Inner;
FormRef<ThirdForm> Third;

class EventRules : public ::testing::Test {
 protected:
  ScreenDriver ui;
  RulesForm& f = ui.Show(Rules);
  void SetUp() override {
    // An active window, so that Qt's own focus events take part as they do on a desktop.
    f.Window()->activateWindow();
    vb::DoEvents();
    f.log.clear();
  }
};

// Rule 1: Load once per load; Activate on first show and after a modal screen of ours closes, never
// after a message box, a popup menu or a file dialog.
TEST_F(EventRules, ActivateRunsOnFirstShowAndAfterOwnModalScreenOnly) {
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(f.activations, 1);
  f.Show();  // shown already: nothing
  EXPECT_EQ(f.activations, 1);
  ui.Run([&] { MsgBox("hello"); });
  ui.ChoosePopup("コピー");
  ui.Run([&] { f.PopupMenu(f.mnuEdit); });
  ui.CancelFile();
  CommonDialog cd;
  ui.Run([&] { cd.ShowOpen(); });
  EXPECT_EQ(f.activations, 1);
  ui.OnModal<InnerForm>([](InnerForm& g) { g.Unload(); });
  ui.Run([&] { Inner->Show(vbModal); });
  EXPECT_EQ(f.activations, 2);
  EXPECT_EQ(f.loads, 1);
}

// A screen that refuses itself in Form_Load: the load ends there and Show neither shows it nor loads
// it again, modal or not.
int refusingLoads = 0, refusingActivations = 0;

class RefusingForm : public Form {
 public:
  RefusingForm() : Form("RefusingForm") {}

 protected:
  void Form_Load() override {
    ++refusingLoads;
    Unload();
  }
  void Form_Activate() override { ++refusingActivations; }
};

FormRef<RefusingForm> Refusing;

TEST_F(EventRules, AScreenUnloadedInItsLoadIsNotShownNorLoadedAgain) {
  for (Integer modal : {Integer(0), Integer(vbModal)}) {
    SCOPED_TRACE(modal);
    refusingLoads = refusingActivations = 0;
    ui.Run([&] { Refusing->Show(modal); });
    EXPECT_EQ(refusingLoads, 1);
    EXPECT_EQ(refusingActivations, 0);
    EXPECT_FALSE(Refusing.Loaded());
    QCoreApplication::processEvents();
  }
  // A screen of its own (not a default instance) behaves the same.
  refusingLoads = 0;
  {
    RefusingForm own;
    ui.Run([&] { own.Show(); });
    EXPECT_EQ(refusingLoads, 1);
    EXPECT_FALSE(own.Loaded());
    EXPECT_FALSE(own.Visible());
  }
  // The next use of the default instance is a fresh load.
  refusingLoads = 0;
  ui.Run([&] { Refusing->Show(); });
  EXPECT_EQ(refusingLoads, 1);
  QCoreApplication::processEvents();
}

TEST_F(EventRules, AModalScreenShownFromActivateReturnsIntoIt) {
  int inner = 0;
  ui.OnModal<InnerForm>([&](InnerForm& g) {
    ++inner;
    g.Unload();
  });
  f.onActivate = [&] { Inner->Show(vbModal); };  // as a print request shows the preview
  ui.OnModal<ThirdForm>([](ThirdForm& t) { t.Unload(); });
  ui.Run([&] { Third->Show(vbModal); });
  f.onActivate = nullptr;
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(f.activations, 2);
}

// Rules 1 and 5: a chain of modal screens, each unloading itself and showing the next from its
// handler, activates the screen below once per screen that closes, before the next one is shown (a
// default instance is loaded by its first use); a flag the closing handler sets after its unload is
// seen by that activation.
TEST_F(EventRules, EveryScreenOfAModalChainActivatesTheScreenBelowWhenItCloses) {
  int flag = 0;
  std::vector<std::string> seen;
  f.onActivate = [&] {
    seen.push_back("flag " + std::to_string(flag) + (Inner.Loaded() ? ", next loaded" : ""));
    flag = 0;
  };
  ui.OnModal<ThirdForm>([&](ThirdForm& t) {
    t.Unload();
    flag = 1;
    Inner->Show(vbModal);
  });
  ui.OnModal<InnerForm>([&](InnerForm& g) { g.Unload(); });
  ui.Run([&] { Third->Show(vbModal); });
  f.onActivate = nullptr;
  EXPECT_EQ(seen, (std::vector<std::string>{"flag 1, next loaded", "flag 0"}));
  EXPECT_EQ(f.activations, 3);
  EXPECT_EQ(Form::ActiveForm(), &f);
}

// The screen a modal screen returns to is the one whose handler showed it, also when code showed
// another window of ours (modeless) in between.
TEST_F(EventRules, AModalScreenReturnsToTheScreenThatShowedIt) {
  ui.Run([&] { Third->Show(); });
  f.onCommand1 = [&] { Inner->Show(vbModal); };
  ui.OnModal<InnerForm>([](InnerForm& g) { g.Unload(); });
  const int before = f.activations;
  ui.Click(f.Command1);
  f.onCommand1 = nullptr;
  EXPECT_EQ(f.activations, before + 1);
  EXPECT_EQ(Form::ActiveForm(), &f);
  ui.Run([&] { Third.Unload(); });
}

TEST_F(EventRules, FocusSetInLoadOrActivateIsWhereTheScreenStarts) {
  class G : public Form {
   public:
    G() {
      A.Move(0, 0, 1000, 300);
      B.Move(0, 400, 1000, 300);
      C.Move(0, 800, 1000, 300);
      A.GotFocus = [this] { log.push_back("A"); };
      B.GotFocus = [this] { log.push_back("B"); };
      C.GotFocus = [this] { log.push_back("C"); };
    }
    TextBox A{*this}, B{*this}, C{*this};
    Lines log;
    bool inActivate = false;

   protected:
    void Form_Load() override { B.SetFocus(); }
    void Form_Activate() override {
      if (inActivate) C.SetFocus();
    }
  };
  FormRef<G> g1, g2;
  ui.OnModal<G>([](G& g) {
    EXPECT_EQ(g.log, Lines{g.inActivate ? "C" : "B"});
    g.Unload();
  });
  ui.Run([&] { g1->Show(vbModal); });
  ui.Run([&] {
    g2->inActivate = true;
    g2->Show(vbModal);
  });
  // From inside a handler too.
  ui.Run([&] { f.Fire([&] { g1->Show(vbModal); }); });
}

TEST_F(EventRules, ClosingARealMessageBoxDoesNotActivate) {
  UiService::Instance().SetScripted(false);
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  const Integer answer = MsgBox("real box", vbOKOnly);
  UiService::Instance().SetScripted(true);
  EXPECT_EQ(answer, vbOK);
  EXPECT_EQ(f.activations, 1);
  EXPECT_EQ(ui.MessageTexts(), Lines{"real box"});
}

// Rule 2: values set in code.
TEST_F(EventRules, OptionValueInCodeClicksOnceAndNotAgainWhenSelected) {
  f.Option1[1].SetValue(true);
  f.Option1[1].SetValue(true);
  f.Option1[0].SetValue(true);
  EXPECT_EQ(f.log, (Lines{"Option1.Click 1", "Option1.Click 0"}));
  EXPECT_TRUE(f.Option1[0].Value());
  EXPECT_FALSE(f.Option1[1].Value());
  // Another container is another group.
  f.Option2.SetValue(true);
  EXPECT_TRUE(f.Option1[0].Value());
  f.log.clear();
  f.Option1[0].SetValue(false);  // clearing runs nothing
  EXPECT_TRUE(f.log.empty());
}

TEST_F(EventRules, UserClickOnOptionSelectsOnceAndClickBeforeMouseUp) {
  f.Option1[0].MouseUp = [this](Integer, Integer, Single, Single) { f.log.push_back("Option1(0).MouseUp"); };
  ui.Click(f.Option1[0]);
  ui.Click(f.Option1[0]);  // already selected: no Click
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Option1.Click 0", "Option1(0).MouseUp", "Option1(0).MouseUp"}));
  EXPECT_TRUE(f.Option1[0].Value());
}

TEST_F(EventRules, ListIndexInCodeClicksComboTextDoesNot) {
  f.Combo1.SetListIndex(2);
  f.List1.SetListIndex(1);
  f.Combo1.SetText("b");
  EXPECT_EQ(f.log, (Lines{"Combo1.Click 2", "List1.Click 1"}));
  EXPECT_EQ(f.Combo1.ListIndex(), 1);  // the text names an item
  ui.Choose(f.Combo1, 0);
  ui.Choose(f.List1, 2);
  EXPECT_EQ(f.log.back(), "List1.Click 2");
  EXPECT_EQ(f.log[f.log.size() - 2], "Combo1.Click 0");
}

TEST_F(EventRules, ClickingIntoATextBoxMovesTheFocusThenClicks) {
  f.Text2.Click = [this] { f.log.push_back("Text2.Click"); };
  ui.Focus(f.Text1);
  f.log.clear();
  ui.Click(f.Text2);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Text2.GotFocus", "Text2.Click"}));
}

TEST_F(EventRules, TextInCodeRunsChangeOnlyWhenItDiffers) {
  f.Text1.SetText("12");
  f.Text1.SetText("12");
  EXPECT_EQ(f.log, Lines{"Text1.Change 12"});
}

TEST_F(EventRules, MouseEventsComeFromTheMouseOnly) {
  f.Command1.SetValue(true);
  EXPECT_EQ(f.log, Lines{"Command1.Click"});
  f.log.clear();
  ui.Click(f.Command1);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Command1.MouseDown", "Command1.MouseUp", "Command1.Click"}));
}

// Qt lets a button's press go when the button loses the focus; a MouseUp that moves the focus must
// not cost the Click.
TEST_F(EventRules, ButtonStillClicksWhenItsMouseUpMovesTheFocus) {
  f.onCommand1MouseUp = [this] { f.Text2.SetFocus(); };
  ui.Click(f.Command1);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Command1.MouseDown", "Command1.MouseUp", "Text2.GotFocus",
                          "Command1.Click"}));
  EXPECT_TRUE(f.Text2.HasFocus());

  // A release away from the button is no click, focus move or not.
  for (bool move : {false, true}) {
    SCOPED_TRACE(move);
    f.onCommand1MouseUp = [this, move] { if (move) f.Text1.SetFocus(); };
    ui.Focus(f.Text2);
    f.log.clear();
    ui.MouseDown(f.Command1, vbLeftButton, 0, 4600, 3200);
    ui.MouseUp(f.Command1, vbLeftButton, 0, 100, 100);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Command1.Click"), 0);
    EXPECT_EQ(f.log.back(), move ? "Text1.GotFocus" : "Command1.MouseUp");
  }

  // The keys still click once.
  f.onCommand1MouseUp = [this] { f.Text2.SetFocus(); };
  ui.Focus(f.Command1);
  f.log.clear();
  ui.Press(f.Command1, vbKeySpace);
  ui.Press(f.Command1, vbKeyReturn);
  EXPECT_EQ(f.log, (Lines{"Command1.Click", "Command1.Click"}));
  f.Command1.SetDefault(true);
  ui.Focus(f.Text1);
  f.log.clear();
  ui.Press(f.Text1, vbKeyReturn);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Command1.Click"), 1);
  f.Command1.SetDefault(false);
}

// The same through Qt's own mouse handling on the active window (focus by click, mouse grab).
TEST_F(EventRules, RealMouseClickOnAButtonWhoseMouseUpMovesTheFocus) {
  QWidget* w = f.Command1.Widget();
  const QPoint mid = w->rect().center();
  f.onCommand1MouseUp = [this] { f.Text2.SetFocus(); };
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, mid);
  EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Command1.Click"), 1);
  EXPECT_EQ(f.log.back(), "Command1.Click");
  EXPECT_TRUE(f.Text2.HasFocus());
  EXPECT_TRUE(f.Text2.Widget()->hasFocus());

  // Released outside the button: the grab still delivers the release to it, but it is no click.
  for (bool move : {false, true}) {
    SCOPED_TRACE(move);
    f.onCommand1MouseUp = [this, move] { if (move) f.Text1.SetFocus(); };
    f.log.clear();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, mid);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "Command1.MouseUp"), f.log.end());
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Command1.Click"), 0);
  }

  // And a plain click clicks once.
  f.onCommand1MouseUp = nullptr;
  f.log.clear();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, mid);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Command1.MouseDown", "Command1.MouseUp", "Command1.Click"}));
}

// Rule 3: keys, then the focus move the handler made.
TEST_F(EventRules, EnterGivesKeyDownKeyPressThenLostFocusGotFocus) {
  ui.Focus(f.Text1);
  f.log.clear();
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.log, (Lines{"Text1.KeyDown 13", "Text1.KeyPress 13", "Text1.LostFocus", "Text2.GotFocus"}));
  EXPECT_TRUE(f.Text2.HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), f.Text2.InputWidget());  // Qt's focus follows
}

TEST_F(EventRules, TypingGivesKeyDownKeyPressChangeKeyUp) {
  ui.Focus(f.Text1);
  f.log.clear();
  ui.Type("5");
  EXPECT_EQ(f.log, (Lines{"Text1.KeyDown 53", "Text1.KeyPress 53", "Text1.Change 5", "Text1.KeyUp 53"}));
}

TEST_F(EventRules, KeyHandlersCanCancelAndReplace) {
  f.Text1.KeyPress = [this](Integer& k) {
    if (k == '-') k = 0;                 // swallowed
    if (k >= 'a' && k <= 'z') k -= 32;  // typed as a capital
  };
  f.Text1.KeyDown = [](Integer& k, Integer) {
    if (k == vbKeyA + 23) k = 0;  // cancelled: no KeyPress, no character
  };
  ui.Type(f.Text1, "1-ax");
  EXPECT_EQ(f.Text1.Text(), "1A");
}

TEST_F(EventRules, MessageBoxFromLostFocusDoesNotCauseASecondLostFocus) {
  f.boxOnLostFocus = true;
  ui.Focus(f.Text1);
  f.log.clear();
  ui.Focus(f.Text2);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Text2.GotFocus"}));
  EXPECT_EQ(ui.MessageTexts(), Lines{"bad value"});
}

TEST_F(EventRules, RealMessageBoxFromLostFocusDoesNotCauseASecondLostFocus) {
  f.boxOnLostFocus = true;
  ui.Focus(f.Text1);
  f.log.clear();
  UiService::Instance().SetScripted(false);
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  f.Text2.SetFocus();
  vb::DoEvents();
  UiService::Instance().SetScripted(true);
  EXPECT_EQ(f.log, (Lines{"Text1.LostFocus", "Text2.GotFocus"}));
  EXPECT_EQ(f.activations, 1);
}

// Rule 4: SetFocus on hidden or disabled controls; a form unloaded in its own handler.
TEST_F(EventRules, SetFocusOnHiddenOrDisabledDoesNothing) {
  ui.Focus(f.Text1);
  f.log.clear();
  f.Text2.SetVisible(false);
  f.Text2.SetFocus();
  f.Text2.SetVisible(true);
  f.Text2.SetEnabled(false);
  f.Text2.SetFocus();
  f.Frame1.SetEnabled(false);
  f.Option1[0].SetFocus();  // inside a disabled frame
  EXPECT_TRUE(f.log.empty());
  EXPECT_TRUE(f.Text1.HasFocus());
}

TEST_F(EventRules, FormUnloadedInItsOwnHandlerStaysValidUntilItReturns) {
  bool ran = false;
  f.onCommand1 = [&] {
    f.Unload();
    // Still a valid object: its controls can be read and written.
    f.Text1.SetText("after unload");
    ran = f.Text1.Text() == "after unload" && !f.Loaded();
  };
  ui.Click(f.Command1);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(Rules.Loaded());
}

// Rule 5: modal chains.
TEST_F(EventRules, ModalChainUnloadThenShowReturnsToTheHandler) {
  Lines order;
  ui.OnModal<InnerForm>([&](InnerForm& g) {
    g.Command1.Click = [&g, &order] {
      g.Unload();
      order.push_back("inner unloaded");
      Third->Show(vbModal);
      order.push_back("back in inner's handler");
    };
    ui.Click(g.Command1);
  });
  ui.OnModal<ThirdForm>([&](ThirdForm& t) {
    order.push_back("third shown");
    t.Unload();
  });
  ui.Run([&] { Inner->Show(vbModal); });
  order.push_back("back in the caller");
  EXPECT_EQ(order, (Lines{"inner unloaded", "third shown", "back in inner's handler", "back in the caller"}));
  EXPECT_FALSE(Inner.Loaded());
  EXPECT_FALSE(Third.Loaded());
  EXPECT_EQ(f.activations, 3);  // once for each screen of the chain that closed
}

TEST_F(EventRules, ShowingAShownFormModallyRaises400) {
  try {
    f.Show(vbModal);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 400);
  }
}

TEST_F(EventRules, FormLevelVariablesStartAfreshOnEachLoad) {
  ui.OnModal<InnerForm>([](InnerForm& g) {
    EXPECT_EQ(g.x, 1);
    g.x = 40;
    g.Unload();
  });
  const int before = innerDestroyed;
  ui.Run([&] { Inner->Show(vbModal); });
  ui.Run([&] { Inner->Show(vbModal); });
  EXPECT_EQ(innerDestroyed, before + 2);  // each unloaded screen is gone once its handlers returned
}

TEST_F(EventRules, AFormBeingDestroyedRunsNoHandler) {
  int lost = 0;
  {
    auto g = std::make_unique<RulesForm>();
    g->Show();
    g->Text1.SetFocus();
    g->Text1.LostFocus = [&] { ++lost; };
    g->Text2.GotFocus = [&] { ++lost; };
  }  // destroyed while shown, without an unload
  vb::DoEvents();
  EXPECT_EQ(lost, 0);
}

TEST_F(EventRules, ModalScreenWithoutScriptIsATestError) {
  ui.Run([] { UiService::Instance().ClearModalScript(typeid(ThirdForm)); });
  EXPECT_THROW(Third->Show(vbModal), RuntimeError);
  EXPECT_FALSE(Third.Loaded());
}

// Rule 6: popup menus are synchronous.
TEST_F(EventRules, PopupRunsTheChosenClickBeforeReturningAndNothingWhenDismissed) {
  ui.Run([&] {
    UiService::Instance().QueuePopupChoice("貼り付け");
    f.PopupMenu(f.mnuEdit);
    f.log.push_back("returned");
    UiService::Instance().QueuePopupChoice("");
    f.PopupMenu(f.mnuEdit);
    f.log.push_back("returned");
    f.PopupMenu(f.mnuEdit);  // nothing queued: dismissed
  });
  EXPECT_EQ(f.log, (Lines{"mniED.Click 3", "returned", "returned"}));
  f.mniED[2].SetEnabled(false);
  ui.ChoosePopup("mniED(2)");
  EXPECT_THROW(ui.Run([&] { f.PopupMenu(f.mnuEdit); }), RuntimeError);
}

// Rule 7: the record of boxes.
TEST_F(EventRules, BoxesAreScriptedAndRecorded) {
  App.Title = "ＴＡＲＶＯ-１ For Windows";
  ui.AnswerNo();
  Integer a = 0, b = 0;
  ui.Run([&] {
    a = MsgBox("保存しますか", vbYesNo + vbCritical + vbDefaultButton2, "ﾒｯｾｰｼﾞ");
    b = MsgBox("続けますか", vbYesNo + vbDefaultButton2);  // no answer queued: the default button
  });
  EXPECT_EQ(a, vbNo);
  EXPECT_EQ(b, vbNo);
  const auto m = ui.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].title, "ﾒｯｾｰｼﾞ");
  EXPECT_EQ(m[0].buttons, vbYesNo + vbCritical + vbDefaultButton2);
  EXPECT_EQ(m[1].title, "ＴＡＲＶＯ-１ For Windows");
  ui.AnswerYes();
  EXPECT_EQ(Question("印刷", "印刷処理を中止しますか？"), vbYes);
  ui.AnswerYes();
  EXPECT_THROW(MsgBox("OK only"), RuntimeError);  // Yes is not a button of an OK box
  App.Title = "TARVO";
}

TEST_F(EventRules, ErrorEscapingAHandlerComesBackToTheTest) {
  f.onCommand1 = [] { Raise(ErrDivisionByZero); };
  try {
    ui.Click(f.Command1);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), ErrDivisionByZero);
  }
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].kind, "Error");
}

}  // namespace
