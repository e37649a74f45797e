// The grid as the screens use it, driven like a person would: a floating text box laid over the
// current cell (the flat grid screens), and the grid's own editor (the facility and guideline tables).
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>
#include <vector>

#include "platform/dialogs/services.h"
#include "platform/forms/screen_driver.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flex_grid.h"
#include "platform/runtime/vb.h"

using namespace vb;

namespace {

// The floating-editor scheme of the flat grid screens.
class FloatingEditorForm : public Form {
 public:
  FloatingEditorForm() : Form("FloatingEditorForm") {
    SetClientSize(9000, 6000);
    fa.Move(600, 600, 6500, 3000);
    fa.SetRows(10);
    fa.SetCols(5);
    fa.SetFixedRows(0);
    fa.SetFixedCols(1);
    fa.SetRow(0);
    fa.SetCol(1);
    Text.SetVisible(false);
    fa.KeyPress = [this](Integer& k) { ShowEditor(k); };
    fa.DblClick = [this] {
      Integer k = 32;
      ShowEditor(k);
    };
    fa.GotFocus = [this] {
      if (!Text.Visible()) return;
      Store();
      if (fa.Tag() == "R") {
        if (fa.Col() < fa.Cols() - 1) fa.SetCol(fa.Col() + 1);
        fa.SetTag("");
      }
    };
    fa.LeaveCell = [this] {
      if (Text.Visible()) Store();
    };
    Text.KeyDown = [this](Integer& k, Integer) {
      if (k == vbKeyReturn) {
        fa.SetTag("R");
        fa.SetFocus();
      } else if (k == vbKeyEscape) {
        Text.SetVisible(false);
        fa.SetFocus();
      } else if (k == vbKeyDown) {
        fa.SetFocus();
        DoEvents();
        if (fa.Row() < fa.Rows() - 1) fa.SetRow(fa.Row() + 1);
      }
    };
    Text.KeyPress = [](Integer& k) {
      if (k == 13) k = 0;
    };
  }
  void ShowEditor(Integer k) {
    if (k < 0 || k > 32) {
      Text.SetText(Chr(k));
      Text.SetSelStart(1);
    } else {
      Text.SetText(fa.Text());
      Text.SetSelStart(1000);
    }
    Text.Move(fa.Left() + fa.CellLeft(), fa.Top() + fa.CellTop(), fa.CellWidth(), fa.CellHeight());
    Text.SetVisible(true);
    Text.SetFocus();
  }
  void Store() {
    fa.SetText(Text.Text());
    Text.SetVisible(false);
    stores.push_back(std::to_string(fa.Row()) + "," + std::to_string(fa.Col()) + "=" + fa.Text());
  }
  FlexGrid fa{*this, "fa"};
  TextBox Text{*this, "Text"};
  std::vector<std::string> stores;
};

// The grid's own editor with the after-edit and key-release handlers of the richer screens.
class OwnEditorForm : public Form {
 public:
  OwnEditorForm() : Form("OwnEditorForm") {
    SetClientSize(9000, 6000);
    fa.Move(300, 300, 8000, 4000);
    fa.SetRows(8);
    fa.SetCols(4);
    fa.SetFixedRows(2);
    fa.SetEditable(flexEDKbdMouse);
    fa.SetColComboList(3, "|矩形堰(洪水吐のみ)|台形堰(洪水吐のみ)");
    fa.Select(2, 1);
    fa.AfterEdit = [this](Long r, Long c) { log.push_back("AfterEdit " + std::to_string(r) + "," + std::to_string(c) + "=" + fa.TextMatrix(r, c)); };
    fa.KeyUp = [this](Integer& k, Integer) {
      log.push_back("KeyUp " + std::to_string(k));
      if (k == vbKeyReturn && fa.Col() <= fa.Cols() - 2) fa.SetCol(fa.Col() + 1);
    };
    fa.MouseUp = [this](Integer b, Integer, Single, Single) { log.push_back("MouseUp " + std::to_string(b) + " row " + std::to_string(fa.Row())); };
  }
  FlexGrid fa{*this, "fa"};
  std::vector<std::string> log;
};

FormRef<FloatingEditorForm> Floating;
FormRef<OwnEditorForm> Own;

}  // namespace

TEST(GridScreen, TheFloatingEditorSitsOnTheCellAndStoresThroughTheGridsFocus) {
  ScreenDriver ui;
  FloatingEditorForm& f = ui.Show(Floating);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("5");
  ASSERT_TRUE(f.Text.Visible());
  EXPECT_EQ(f.Text.Text(), "5");
  EXPECT_EQ(f.Text.Left(), f.fa.Left() + f.fa.CellLeft());
  EXPECT_EQ(f.Text.Top(), f.fa.Top() + f.fa.CellTop());
  EXPECT_EQ(f.Text.Width(), f.fa.CellWidth());
  ui.Type("2");
  ui.Press(vbKeyReturn);
  EXPECT_FALSE(f.Text.Visible());
  EXPECT_EQ(f.fa.TextMatrix(0, 1), "52");
  EXPECT_EQ(f.fa.Col(), 2);  // the Enter move
  EXPECT_EQ(f.fa.Tag(), "");
  // Esc leaves the cell as it was.
  f.fa.SetTextMatrix(0, 2, "old");
  ui.Type("9");
  ui.Press(vbKeyEscape);
  EXPECT_EQ(f.fa.TextMatrix(0, 2), "old");
  // Down stores, then moves; a double click edits the whole text.
  ui.DblClick(f.fa);
  ASSERT_TRUE(f.Text.Visible());
  EXPECT_EQ(f.Text.Text(), f.fa.Text());
  ui.Retype(f.Text, "7");
  const Long editedRow = f.fa.Row();
  ui.Press(vbKeyDown);
  EXPECT_EQ(f.fa.Row(), editedRow + 1);
  EXPECT_FALSE(f.Text.Visible());
  EXPECT_EQ(f.stores.back().substr(f.stores.back().find('=')), "=7");
  // Clicking another cell while the edit is open stores it into the cell being left.
  ui.Type("3");
  const Long row = f.fa.Row(), col = f.fa.Col();
  Single x = 0, y = 0;
  f.fa.CellMiddle(6, 3, x, y);
  ui.MouseDown(f.fa, vbLeftButton, 0, x, y);
  ui.MouseUp(f.fa, vbLeftButton, 0, x, y);
  EXPECT_EQ(f.fa.TextMatrix(row, col), "3");
  EXPECT_EQ(f.fa.Row(), 6);
  EXPECT_EQ(f.fa.Col(), 3);
  ui.SaveScreenshot(f, "grid_floating_editor");
}

TEST(GridScreen, TheOwnEditorStoresBeforeKeyUpMovesOn) {
  ScreenDriver ui;
  OwnEditorForm& f = ui.Show(Own);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("12.5");
  EXPECT_TRUE(f.fa.Editing());
  ui.Press(vbKeyReturn);
  EXPECT_FALSE(f.fa.Editing());
  EXPECT_EQ(f.fa.TextMatrix(2, 1), "12.5");
  EXPECT_EQ(f.fa.Col(), 2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"AfterEdit 2,1=12.5", "KeyUp 13"}));
  // The list column takes typed text through its combo.
  f.fa.SetCol(3);
  ui.Type("x");
  ui.SaveScreenshot(f, "grid_own_editor");
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.fa.TextMatrix(2, 3), "x");
  // A click moves the cursor before MouseUp runs.
  f.log.clear();
  Single x = 0, y = 0;
  f.fa.CellMiddle(5, 2, x, y);
  ui.MouseDown(f.fa, vbLeftButton, 0, x, y);
  ui.MouseUp(f.fa, vbLeftButton, 0, x, y);
  EXPECT_EQ(f.log, (std::vector<std::string>{"MouseUp 1 row 5"}));
}

// Japanese text from the input method: the first character opens the floating editor, the rest follows it.
TEST(GridScreen, InputMethodTextFollowsTheFocusIntoTheFloatingEditor) {
  ScreenDriver ui;
  FloatingEditorForm& f = ui.Show(Floating);
  ASSERT_TRUE(ui.Focus(f.fa));
  QInputMethodEvent e;
  e.setCommitString(QString::fromUtf8("流域"));
  ui.Run([&] { QApplication::sendEvent(f.fa.InputWidget(), &e); });
  ASSERT_TRUE(f.Text.Visible());
  EXPECT_EQ(f.Text.Text(), "流域");
}
