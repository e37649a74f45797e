// Properties of the controls, their geometry and colours, and what bad values do.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>

#include "platform/forms/qt_support.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/error_of.h"

namespace {

using namespace vb;
using Lines = std::vector<std::string>;

// The form shared by the tests below. Positions are in twips, 15 to a pixel, so the client area of
// 9000 by 6000 is 600 by 400 pixels.
class Panel : public Form {
 public:
  Panel() : Form("Panel") {
    SetClientSize(9000, 6000);
    Frame1.Move(3000, 1500, 3000, 2000);
    Inside.Move(150, 300, 1200, 300);
    Text1.Move(120, 120, 1500, 300);
    Text2.Move(120, 600, 1500, 300);
    Command1.Move(6000, 4000, 1200, 400);
    Command2.Move(7300, 4000, 1200, 400);
    Text1.Change = [this] { ++changes; };
    // The two buttons only note their names, which lets a test see which one a key reached and in
    // what order.
    Command1.Click = [this] { log.push_back("OK"); };
    Command2.Click = [this] { log.push_back("Cancel"); };
    Command1.SetDefault(true);
    Command2.SetCancel(true);
  }
  TextBox Text1{*this, "Text1"};
  TextBox Text2{*this, "Text2"};
  // Must stay above Inside, which takes it as its container: members are constructed in the order
  // of declaration. The same holds for mnuFile and its entries.
  Frame Frame1{*this, "Frame1"};
  Label Inside{Frame1, "Inside"};
  ComboBox Combo1{*this, "Combo1"};
  ListBox List1{*this, "List1"};
  HScrollBar HScroll1{*this, "HScroll1"};
  vb::Timer Timer1{*this, "Timer1"};
  ProgressBar Progress1{*this, "Progress1"};
  CommandButton Command1{*this, "Command1"};
  CommandButton Command2{*this, "Command2"};
  // Starts without elements; a test loads them and names their container.
  ControlArray<Label> Label4{"Label4"};
  Menu mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  Menu mnuSave{mnuFile, "mnuSave", "上書き保存(&S)", "Ctrl+S"};
  Menu mnuSep{mnuFile, "mnuSep", "-"};
  MenuArray mnuRecent{"mnuRecent"};
  int changes = 0;
  int resizes = 0;
  // Handed back by Form_QueryUnload; a value other than 0 keeps the form loaded.
  int queryCancel = 0;
  Lines log;

 protected:
  void Form_Resize() override { ++resizes; }
  void Form_QueryUnload(Integer& Cancel, Integer UnloadMode) override {
    log.push_back("QueryUnload " + std::to_string(UnloadMode));
    Cancel = static_cast<Integer>(queryCancel);
  }
};

FormRef<Panel> ThePanel;

class Controls : public ::testing::Test {
 protected:
  // Must be declared before f, whose initialiser shows the panel through it.
  ScreenDriver ui;
  Panel& f = ui.Show(ThePanel);
};

TEST_F(Controls, GeometryIsInTwipsAndChildrenOfAFrameAreRelativeToIt) {
  // 120 / 15 = 8, 1500 / 15 = 100 and 300 / 15 = 20.
  EXPECT_EQ(f.Text1.Widget()->geometry(), QRect(8, 8, 100, 20));
  // 150 and 300 twips give 10 and 20 pixels counted from the frame; the frame's own 3000 and 1500
  // do not enter.
  EXPECT_EQ(f.Inside.Widget()->geometry(), QRect(10, 20, 80, 20));
  EXPECT_EQ(f.Inside.Widget()->parentWidget(), f.Frame1.Widget());
  // With one argument only the left edge moves, so the top stays at 120.
  f.Text1.Move(150);
  EXPECT_EQ(f.Text1.Left(), 150);
  EXPECT_EQ(f.Text1.Top(), 120);
  EXPECT_EQ(f.ScaleWidth(), 9000);
  EXPECT_EQ(f.ScaleHeight(), 6000);
  EXPECT_EQ(f.Width() - f.ScaleWidth(), 120);  // the frame allowance
  // 380 is VB's "Invalid property value", the error expected throughout for a property set out of
  // its range.
  EXPECT_EQ(ErrorOf([&] { f.Text1.SetWidth(-1); }), 380);
  // A user scale on the form places its controls in that scale.
  f.Scale(0, 0, 100, 100);
  EXPECT_EQ(f.ScaleWidth(), 100);
  f.Text2.Move(50, 50, 10, 10);
  // 100 units over 600 by 400 pixels make a unit 6 pixels wide and 4 high: 50, 50 becomes 300, 200
  // and 10 by 10 becomes 60 by 40.
  EXPECT_EQ(f.Text2.Widget()->geometry(), QRect(300, 200, 60, 40));
  // A scale of no width would leave no size for a unit, so it is refused.
  EXPECT_EQ(ErrorOf([&] { f.Scale(0, 0, 0, 10); }), 380);
  f.SetScaleMode(vbTwips);
}

TEST_F(Controls, ColoursAreBgrLongsAndTheQBColorPalette) {
  // Red sits in the lowest byte and blue in the highest, the reverse of the usual RRGGBB notation.
  EXPECT_EQ(RGB(255, 0, 0), 0x0000FF);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000);
  EXPECT_EQ(QBColor(10), RGB(0, 255, 0));
  EXPECT_EQ(QBColor(13), RGB(255, 0, 255));
  // Only the low four bits of the index count: 16 gives 0 and -1 gives 15.
  EXPECT_EQ(QBColor(16), QBColor(0));
  EXPECT_EQ(QBColor(-1), QBColor(15));
  EXPECT_EQ(ToQColor(RGB(255, 255, 128)), QColor(255, 255, 128));
  // A system colour is not a BGR value; it has to be looked up in the palette in force.
  EXPECT_EQ(ToQColor(vbWindowBackground), QApplication::palette().color(QPalette::Base));
  f.Command1.SetBackColor(QBColor(10));
  EXPECT_EQ(f.Command1.Widget()->palette().color(QPalette::Button), QColor(0, 255, 0));
  EXPECT_EQ(f.Command1.BackColor(), QBColor(10));
}

TEST_F(Controls, WindowsFontNamesMapToIpaFonts) {
  EXPECT_EQ(MapFontName("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(MapFontName("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(MapFontName("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(MapFontName("ＭＳ Ｐ明朝"), "IPAPMincho");
  EXPECT_EQ(MapFontName("Arial"), "Arial");
  f.Inside.SetFontName("ＭＳ ゴシック");
  f.Inside.SetFontSize(6);  // the small raised "3" of m3
  EXPECT_EQ(f.Inside.Widget()->font().family(), "IPAGothic");
  // Sizes are in points and turn into pixels at 96 to the inch: 6 * 96 / 72 = 8, and 9 gives 12.
  EXPECT_EQ(f.Inside.Widget()->font().pixelSize(), 8);
  f.Inside.SetFontSize(9);
  EXPECT_EQ(f.Inside.Widget()->font().pixelSize(), 12);
  EXPECT_EQ(f.Inside.FontName(), "ＭＳ ゴシック");  // the name stays as written
  EXPECT_EQ(ErrorOf([&] { f.Inside.SetFontSize(0); }), 380);
}

TEST_F(Controls, TextBoxLimitsSelectionAndLock) {
  f.Text1.SetMaxLength(5);
  f.Text1.SetText("1234567");
  EXPECT_EQ(f.Text1.Text(), "12345");  // the leftmost characters
  ui.Type(f.Text1, "8");
  EXPECT_EQ(f.Text1.Text(), "12345");  // typing stops at the limit
  // A start past the end is pulled back to the length of the text, 5, whereas a negative one is an
  // error.
  f.Text1.SetSelStart(1000);
  EXPECT_EQ(f.Text1.SelStart(), 5);
  f.Text1.SetSelStart(1);
  f.Text1.SetSelLength(2);
  EXPECT_EQ(f.Text1.SelText(), "23");
  // From position 1 of five characters only 4 can be selected, so 99 becomes 4.
  f.Text1.SetSelLength(99);
  EXPECT_EQ(f.Text1.SelLength(), 4);
  EXPECT_EQ(ErrorOf([&] { f.Text1.SetSelStart(-1); }), 380);
  EXPECT_EQ(ErrorOf([&] { f.Text1.SetAlignment(3); }), 380);
  f.Text1.SetAlignment(vbRightJustify);
  EXPECT_TRUE(static_cast<QLineEdit*>(f.Text1.InputWidget())->alignment() & Qt::AlignRight);
  // The lock stops the keyboard only: SetText below still changes the box while it is locked.
  f.Text2.SetLocked(true);
  ui.Type(f.Text2, "abc");
  EXPECT_EQ(f.Text2.Text(), "");
  // Japanese text is characters, not bytes.
  f.Text2.SetMaxLength(3);
  f.Text2.SetText("調節池の設計");
  EXPECT_EQ(f.Text2.Text(), "調節池");
}

TEST_F(Controls, MultiLineTextKeepsCrLfAndEnter) {
  f.Text2.SetMultiLine(true);
  f.Text2.SetText("一行目\r\n二行目");
  EXPECT_EQ(f.Text2.Text(), "一行目\r\n二行目");
  ui.Focus(f.Text2);
  // Pulled back to the end of the text, so the new line follows the second one.
  f.Text2.SetSelStart(1000);
  ui.Press(vbKeyReturn);  // a new line, not the default button
  EXPECT_EQ(f.Text2.Text(), "一行目\r\n二行目\r\n");
  EXPECT_TRUE(f.log.empty());
}

TEST_F(Controls, EnterAndEscGoToTheDefaultAndCancelButtons) {
  ui.Focus(f.Text1);
  ui.Press(vbKeyReturn);
  ui.Focus(f.Text1);
  ui.Press(vbKeyEscape);
  EXPECT_EQ(f.log, (Lines{"OK", "Cancel"}));
  // On a focused button Enter clicks that button.
  f.log.clear();
  // Command1 is still the default button, so a log of "Cancel" shows that the focused button comes
  // first.
  ui.Focus(f.Command2);
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.log, Lines{"Cancel"});
}

TEST_F(Controls, TabWalksTheTabIndexOrder) {
  // The order becomes Text2, Command1, Text1, which differs from the order of declaration, so the
  // walk below must follow the indexes.
  f.Text1.SetTabIndex(2);
  f.Text2.SetTabIndex(0);
  f.Command1.SetTabIndex(1);
  ui.Focus(f.Text2);
  ui.Press(vbKeyTab);
  EXPECT_TRUE(f.Command1.HasFocus());
  ui.Press(vbKeyTab);
  EXPECT_TRUE(f.Text1.HasFocus());
  ui.Press(vbKeyTab, vbShiftMask);
  EXPECT_TRUE(f.Command1.HasFocus());
}

TEST_F(Controls, AnOptionGroupIsOneTabStop) {
  class G : public Form {
   public:
    G() {
      A.Move(0, 0, 1000, 300);
      B.Move(0, 400, 1000, 300);
      C.Move(0, 800, 1000, 300);
      T.Move(0, 1200, 1000, 300);
    }
    OptionButton A{*this}, B{*this}, C{*this};
    TextBox T{*this};
  };
  G g;
  ui.Run([&] { g.Show(); });
  // The middle option is chosen so that Tab landing on it cannot be mistaken for Tab landing on
  // the first of the group.
  g.B.SetValue(true);
  ui.Focus(g.T);
  ui.Press(vbKeyTab);
  EXPECT_TRUE(g.B.HasFocus());  // the selected one
  // One more Tab leaves the group without stopping at C.
  ui.Press(vbKeyTab);
  EXPECT_TRUE(g.T.HasFocus());
  ui.Focus(g.B);
  ui.Press(vbKeyDown);  // arrows walk the group and select
  EXPECT_TRUE(g.C.HasFocus());
  EXPECT_TRUE(g.C.Value());
  EXPECT_FALSE(g.B.Value());
  // The form is a local object, so it is unloaded before it goes out of scope.
  g.Unload();
}

TEST_F(Controls, ComboAndListIndexesAreChecked) {
  for (auto* s : {"  1", "  2", "  3"}) f.Combo1.AddItem(s);
  EXPECT_EQ(f.Combo1.ListCount(), 3);
  EXPECT_EQ(f.Combo1.List(2), "  3");
  EXPECT_EQ(f.Combo1.List(3), "");  // one past the end reads empty
  // Reading allows the one index past the end but not the next. Selecting with ListIndex is
  // stricter and reports 380, not a subscript error.
  EXPECT_EQ(ErrorOf([&] { f.Combo1.List(4); }), ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { f.Combo1.SetListIndex(3); }), 380);
  EXPECT_EQ(ErrorOf([&] { f.Combo1.RemoveItem(-1); }), ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { f.Combo1.AddItem("x", 9); }), ErrSubscript);
  f.Combo1.SetListIndex(1);
  f.Combo1.AddItem("  0", 0);  // the selection moves with its item
  EXPECT_EQ(f.Combo1.ListIndex(), 2);
  EXPECT_EQ(f.Combo1.Text(), "  2");
  // Index 2 is the selected item; once it is gone nothing is selected, and the selection does not
  // pass to a neighbour.
  f.Combo1.RemoveItem(2);
  EXPECT_EQ(f.Combo1.ListIndex(), -1);
  f.Combo1.Clear();
  EXPECT_EQ(f.Combo1.ListCount(), 0);
  EXPECT_EQ(f.Combo1.Text(), "");
  // A drop-down list takes a text only when an item has it.
  f.Combo1.SetStyle(vbComboDropdownList);
  f.Combo1.AddItem("ＭＳ ゴシック");
  f.Combo1.AddItem("ＭＳ 明朝");
  f.Combo1.SetText("ＭＳ 明朝");
  EXPECT_EQ(f.Combo1.ListIndex(), 1);
  // A text that no item has is ignored without an error, and the earlier choice stays.
  f.Combo1.SetText("Printer that is gone");
  EXPECT_EQ(f.Combo1.Text(), "ＭＳ 明朝");

  f.List1.SetSorted(true);
  // Each item goes to its sorted place, so an index says nothing about the order of adding: "c"
  // comes first and ends at 2.
  for (auto* s : {"c", "A", "b"}) f.List1.AddItem(s);
  EXPECT_EQ(f.List1.List(0), "A");
  EXPECT_EQ(f.List1.List(2), "c");
  EXPECT_EQ(ErrorOf([&] { f.List1.Selected(3); }), ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { f.List1.ItemData(-2); }), ErrSubscript);
  f.List1.SetItemData(1, 42);
  EXPECT_EQ(f.List1.ItemData(1), 42);
  f.List1.SetListIndex(2);
  EXPECT_EQ(f.List1.Text(), "c");
}

TEST_F(Controls, ScrollBarRangeValueAndEvents) {
  Lines log;
  f.HScroll1.Change = [&] { log.push_back("Change " + std::to_string(f.HScroll1.Value())); };
  f.HScroll1.Scroll = [&] { log.push_back("Scroll " + std::to_string(f.HScroll1.Value())); };
  f.HScroll1.SetMin(0);
  f.HScroll1.SetMax(32000);
  f.HScroll1.SetValue(100);
  // A refused value leaves no entry in the log compared below.
  EXPECT_EQ(ErrorOf([&] { f.HScroll1.SetValue(32001); }), 380);
  // With true the move is a drag: Scroll comes first and Change follows on release. The plain move
  // to 250 raises Change alone.
  ui.Scroll(f.HScroll1, 200, true);
  ui.Scroll(f.HScroll1, 250);
  EXPECT_EQ(log, (Lines{"Change 100", "Scroll 200", "Change 200", "Change 250"}));
  // Min above Max runs the bar the other way.
  f.HScroll1.SetMin(10);
  f.HScroll1.SetMax(0);
  // The value was 250, outside the new range of 10 to 0, and was brought to the nearer end, 10.
  EXPECT_EQ(f.HScroll1.Value(), 10);
  f.HScroll1.SetValue(3);
  EXPECT_EQ(f.HScroll1.Value(), 3);
  EXPECT_EQ(ErrorOf([&] { f.HScroll1.SetSmallChange(0); }), 380);
}

TEST_F(Controls, TimerAndProgressBar) {
  int ticks = 0;
  f.Timer1.TimerEvent = [&] { ++ticks; };
  f.Timer1.SetEnabled(false);
  f.Timer1.SetInterval(10);
  // A disabled timer ignores the tick, so the count stays 0.
  ui.Tick(f.Timer1);
  EXPECT_EQ(ticks, 0);
  f.Timer1.SetEnabled(true);
  ui.Tick(f.Timer1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(ErrorOf([&] { f.Timer1.SetInterval(-1); }), 380);
  f.Progress1.SetMax(50);
  f.Progress1.SetValue(25);
  EXPECT_EQ(f.Progress1.Value(), 25);
  EXPECT_EQ(ErrorOf([&] { f.Progress1.SetValue(51); }), 380);
  // Min above Max is refused here, unlike on a scroll bar, where it turns the direction round.
  EXPECT_EQ(ErrorOf([&] { f.Progress1.SetMin(60); }), 380);
}

// Long work sets the bar without returning to the event loop: a value that has waited 100 ms is
// drawn at once, later ones at most every 100 ms, and the last one shows when the loop runs again.
// The bar's clock here moves a millisecond at each value set.
ProgressBar::Clock::time_point g_barClock;
// Returns the time before moving it on, so the first value set is stamped with the starting time.
ProgressBar::Clock::time_point BarClockTick() {
  const auto now = g_barClock;
  g_barClock += std::chrono::milliseconds(1);
  return now;
}

TEST_F(Controls, TheProgressBarDrawsDuringLongWorkAtMostEveryTenthOfASecond) {
  f.Progress1.SetMax(1000);
  auto* bar = static_cast<QProgressBar*>(f.Progress1.Widget());
  // Lets drawing still pending from the set-up happen now, before the filter counts it.
  ui.Settle();
  int sets = 0;
  struct Paints : QObject {
    const int* sets = nullptr;
    std::vector<int> at;  // the values set when the bar was drawn
    // Returning false lets the bar handle the event as usual; the filter only notes which value
    // was being set.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) at.push_back(*sets);
      return false;
    }
  } paints;
  paints.sets = &sets;
  bar->installEventFilter(&paints);
  g_barClock = ProgressBar::Clock::time_point{} + std::chrono::hours(1);
  ProgressBar::SetClock(&BarClockTick);
  // a calculation of 350 ms that sets the bar all the time
  for (sets = 1; sets <= 350; ++sets) f.Progress1.SetValue(static_cast<Single>(sets));
  ProgressBar::SetClock(nullptr);
  bar->removeEventFilter(&paints);
  // Set n reads n - 1 ms. The value of set 1 has waited 100 ms at set 101, and the next draws come
  // 100 ms apart at 201 and 301; the work ends at 350, before the one due at 401.
  EXPECT_EQ(paints.at, (std::vector<int>{101, 201, 301}));
  // Value gives the last value set, even though the bar was last drawn at 301.
  EXPECT_EQ(f.Progress1.Value(), 350);
  ui.Settle();
  EXPECT_EQ(bar->value(), 350);  // the bar counts in thousandths of 0..1000
}

TEST_F(Controls, ControlArraysCheckTheirIndexes) {
  f.Label4.Load(0, f.Frame1).SetCaption(" 宅地開発に伴い設置される浸透施設等設置技術指針");
  f.Label4[0].Move(100, 200, 2000, 255);
  Label& l = f.Label4.Load(1);  // at run time: hidden, same size and container
  EXPECT_FALSE(l.Visible());
  EXPECT_EQ(l.Width(), 2000);
  EXPECT_EQ(&l.ContainerOf(), static_cast<Container*>(&f.Frame1));
  EXPECT_EQ(l.Index(), 1);
  EXPECT_EQ(f.Label4.LBound(), 0);
  EXPECT_EQ(f.Label4.UBound(), 1);
  EXPECT_EQ(ErrorOf([&] { f.Label4[2]; }), ErrSubscript);
  // 360 is VB's "Object already loaded"; an index in use is not replaced.
  EXPECT_EQ(ErrorOf([&] { f.Label4.Load(1); }), 360);
  EXPECT_EQ(ErrorOf([&] { f.Label4.Load(-1, f.Frame1); }), ErrSubscript);
  f.Label4.Unload(1);
  EXPECT_EQ(ErrorOf([&] { f.Label4.Unload(1); }), ErrSubscript);
  EXPECT_EQ(f.Label4.Count(), 1);
  int n = 0;
  // Adding 1 to each index tells one visit to element 0, which gives 1, from no visit at all,
  // which gives 0.
  for (Label& each : f.Label4) n += each.Index() + 1;
  EXPECT_EQ(n, 1);
}

TEST_F(Controls, LabelCaptionsWrapAndDropAccessKeys) {
  f.Inside.SetCaption("自動選択順序に誤りがあります\r\nオリフィス断面仮定Caseの最適解");
  // The label is given a bare line feed in place of CRLF.
  EXPECT_EQ(static_cast<QLabel*>(f.Inside.Widget())->text(),
            QString::fromUtf8("自動選択順序に誤りがあります\nオリフィス断面仮定Caseの最適解"));
  // A doubled & stands for the character itself, while a single one marks an access key and is not
  // shown.
  f.Inside.SetCaption("A&&B &Next");
  EXPECT_EQ(static_cast<QLabel*>(f.Inside.Widget())->text(), QStringLiteral("A&B Next"));
  EXPECT_FALSE(f.Inside.CanTakeFocus());
}

TEST_F(Controls, MenusShortcutsAndItemArrays) {
  int saves = 0, opened = 0;
  f.mnuSave.Click = [&] { ++saves; };
  f.mnuFile.Click = [&] { ++opened; };
  EXPECT_TRUE(ui.PressShortcut(f, "Ctrl+S"));
  EXPECT_TRUE(ui.ChooseMenu(f.mnuSave));
  // The shortcut and the menu choice each count as one save, but the shortcut does not open the
  // File menu, hence the single opening below.
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(opened, 1);  // the menu opened on the way
  f.mnuSave.SetEnabled(false);
  EXPECT_FALSE(ui.PressShortcut(f, "Ctrl+S"));
  EXPECT_FALSE(ui.ChooseMenu(f.mnuSave));
  EXPECT_FALSE(ui.ChooseMenu(f.mnuSep));
  f.mnuSave.SetChecked(true);
  EXPECT_TRUE(f.mnuSave.Action()->isChecked());
  Lines chosen;
  // One handler serves the whole array and is told the index of the entry chosen.
  f.mnuRecent.Click = [&](Integer i) { chosen.push_back(f.mnuRecent[i].Caption()); };
  f.mnuRecent.Load(0, f.mnuFile, "1 pond1.trv");
  // No menu is named, so the entry joins the one of element 0, at its end.
  f.mnuRecent.Load(1, "2 pond2.trv");
  EXPECT_EQ(f.mnuFile.Items().back(), &f.mnuRecent[1]);
  EXPECT_TRUE(ui.ChooseMenu(f.mnuRecent[1]));
  EXPECT_EQ(chosen, Lines{"2 pond2.trv"});
  EXPECT_EQ(ErrorOf([&] { f.mnuRecent[5]; }), ErrSubscript);
  f.mnuFile.SetVisible(false);
  // The entry itself was not hidden; it is out of reach because its menu is.
  EXPECT_FALSE(ui.ChooseMenu(f.mnuRecent[0]));
}

TEST_F(Controls, ASeparatorIsALineWithoutText) {
  EXPECT_EQ(f.mnuSep.Caption(), "-");
  EXPECT_TRUE(f.mnuSep.Action()->isSeparator());
  EXPECT_TRUE(f.mnuSep.Action()->text().isEmpty());
  // A caption given later makes an entry of it, and "-" a separator again.
  f.mnuSep.SetCaption("印刷(&P)");
  EXPECT_FALSE(f.mnuSep.Action()->isSeparator());
  // Unlike a label's text, the action's text keeps the &, from which Qt makes the access key.
  EXPECT_EQ(f.mnuSep.Action()->text(), QStringLiteral("印刷(&P)"));
  f.mnuSep.SetCaption("-");
  EXPECT_TRUE(f.mnuSep.Action()->isSeparator());
  EXPECT_TRUE(f.mnuSep.Action()->text().isEmpty());
}

TEST_F(Controls, CloseBoxAsksQueryUnloadAndMayBeCancelled) {
  f.queryCancel = 1;
  ui.CloseWindow(f);
  EXPECT_TRUE(f.Loaded());
  // Mode 0 is the close box. The question is asked before anything is unloaded, so the handler can
  // still keep the form.
  EXPECT_EQ(f.log, Lines{"QueryUnload 0"});
  f.queryCancel = 0;
  ui.CloseWindow(f);
  EXPECT_FALSE(ThePanel.Loaded());
}

TEST_F(Controls, NoCloseBoxMeansTheWindowCannotBeClosed) {
  // Qt hides a visible window when its flags change, so the form is hidden first and shown again
  // afterwards.
  f.Hide();
  f.SetControlBox(false);
  f.Show();
  EXPECT_FALSE(f.Window()->windowFlags() & Qt::WindowCloseButtonHint);
  ui.CloseWindow(f);
  EXPECT_TRUE(f.Loaded());
  // The form was not even asked: without a close box the request stops before QueryUnload.
  EXPECT_TRUE(f.log.empty());
}

TEST_F(Controls, ResizeCentreAndWindowState) {
  const int before = f.resizes;
  EXPECT_GE(before, 1);  // on the first show
  f.Move(0, 0, 7200, 5400);
  // Position and size are given in one call and raise a single Resize.
  EXPECT_EQ(f.resizes, before + 1);
  EXPECT_EQ(f.Width(), 7200);
  EXPECT_EQ(f.Height(), 5400);
  f.CenterForm();
  const int screenW = static_cast<int>(Screen.Width() / 15);
  // 7200 twips are 480 pixels, so the window's middle is 240 to the right of its left edge; 2
  // pixels are allowed for rounding.
  EXPECT_NEAR(f.Window()->x() + (7200 / 15) / 2, screenW / 2, 2);
  EXPECT_EQ(ErrorOf([&] { f.SetWindowState(3); }), 380);
  f.SetKeyPreview(true);
  EXPECT_TRUE(f.KeyPreview());
}

TEST_F(Controls, ToolbarAndStatusBar) {
  class Main : public Form {
   public:
    Main() {
      // The picture must be in the list before the toolbar buttons are added, because IndexOf
      // looks it up by its key there.
      Images.Add(StockPicture(StockImage::Note), "print");
      Toolbar1.SetImageList(&Images);
      Toolbar1.AddButton("開く", "", 0, tbrDefault, "開く");
      Toolbar1.AddButton("sep", "", 0, tbrSeparator);
      Toolbar1.AddButton("印刷", "", Images.IndexOf("print"));
      StatusBar1.AddPanel("file", "pond1.trv").SetAutoSize(sbrSpring);
      StatusBar1.AddPanel("mode", "TARVO1");
    }
    ImageList Images{*this, "ImageList1"};
    Toolbar Toolbar1{*this, "Toolbar1"};
    StatusBar StatusBar1{*this, "StatusBar1"};
  };
  Main m;
  Lines keys;
  m.Toolbar1.ButtonClick = [&](ToolbarButton& b) { keys.push_back(b.Key()); };
  ui.Run([&] { m.Show(); });
  EXPECT_TRUE(ui.PressToolbar(m.Toolbar1, "印刷"));
  m.Toolbar1.Buttons("開く").SetEnabled(false);
  EXPECT_FALSE(ui.PressToolbar(m.Toolbar1, "開く"));
  EXPECT_EQ(keys, Lines{"印刷"});
  // Buttons are counted from 1 and the separator counts too, which makes this the third.
  EXPECT_EQ(m.Toolbar1.Buttons(3).Key(), "印刷");
  EXPECT_EQ(ErrorOf([&] { m.Toolbar1.Buttons(4); }), ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { m.Toolbar1.Buttons("none"); }), ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { m.Images.Item(2); }), ErrSubscript);
  EXPECT_EQ(m.StatusBar1.Panels("mode").Text(), "TARVO1");
  EXPECT_EQ(ErrorOf([&] { m.StatusBar1.Panels(0); }), ErrSubscript);
  // Docked: the toolbar across the top, the status bar across the bottom.
  EXPECT_EQ(m.Toolbar1.Widget()->y(), 0);
  EXPECT_EQ(m.Toolbar1.Widget()->width(), m.ClientWidget()->width());
  // In Qt the bottom of a rectangle is its last row, top + height - 1, hence the 1 taken off the
  // height.
  EXPECT_EQ(m.StatusBar1.Widget()->geometry().bottom(), m.ClientWidget()->height() - 1);
  m.Unload();
}

}  // namespace
