// The richer grid: its own cell editor, drop-down lists per column, merged headings, word wrap.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <memory>
#include <vector>

#include "grid_test_support.h"
#include "platform/grid/flex_grid.h"

using namespace vb;
using gridtest::Key;

namespace {

// Shows an editable grid of 6 rows and 5 columns whose handlers write to one log, so a test can
// compare the order of storing an edit and releasing a key. Editing starts at cell (1, 1), the
// current cell of a new grid.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<gridtest::HostForm<FlexGrid>>();
    form->Show();
    g().SetRows(6);
    g().SetCols(5);
    g().SetEditable(flexEDKbdMouse);
    // The text is read back from the grid inside the handler, so the log entry also proves that
    // the cell was stored before AfterEdit ran.
    g().AfterEdit = [this](Long r, Long c) {
      log.push_back("AfterEdit " + std::to_string(r) + "," + std::to_string(c) + " " + g().TextMatrix(r, c));
    };
    g().KeyUp = [this](Integer& k, Integer) {
      log.push_back("KeyUp " + std::to_string(k));
      // the screens move on from KeyUp of Enter, after the edit is stored
      if (k == vbKeyReturn && g().Col() < g().Cols() - 1) g().SetCol(g().Col() + 1);
    };
  }
  FlexGrid& g() { return form->Ctl; }
  QWidget* view() { return g().Widget(); }
  // Found by searching the children, so it is null while there is no such widget. The search is
  // recursive and would also find the line edit inside an editable combo box, which is why the
  // combo test goes through combo()->lineEdit().
  QLineEdit* lineEdit() { return view()->findChild<QLineEdit*>(); }
  QComboBox* combo() { return view()->findChild<QComboBox*>(); }
  std::unique_ptr<gridtest::HostForm<FlexGrid>> form;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(EditorTest, TypingOpensTheEditorAndEnterStoresBeforeKeyUp) {
  g().SetTextMatrix(1, 1, "old");
  // The key goes to the grid itself; the typed character opens the editor and replaces the old
  // text there.
  Key(view(), Qt::Key_5, "5");
  ASSERT_TRUE(g().Editing());
  ASSERT_NE(lineEdit(), nullptr);
  EXPECT_EQ(lineEdit()->text(), "5");
  // The cursor has to stand behind the first character, or the next key would give "25" instead of
  // "52".
  EXPECT_EQ(lineEdit()->cursorPosition(), 1);
  EXPECT_EQ(g().TextMatrix(1, 1), "old");  // nothing stored while typing
  // From here on the keys go to the editor widget, not to the grid.
  Key(lineEdit(), Qt::Key_2, "2");
  Key(lineEdit(), Qt::Key_Return, "\r");
  EXPECT_FALSE(g().Editing());
  EXPECT_EQ(g().TextMatrix(1, 1), "52");
  EXPECT_EQ(g().Col(), 2);
  // The releases of the two digit keys are absent: typing in the editor raises no KeyUp, while
  // Enter does so after the store.
  EXPECT_EQ(log, (std::vector<std::string>{"AfterEdit 1,1 52", "KeyUp 13"}));
}

TEST_F(EditorTest, EscapeDropsTheEditAndArrowsStoreAndMove) {
  g().SetTextMatrix(2, 1, "keep");
  g().SetRow(2);
  // F2 opens the editor on the existing text, with the cursor behind its four characters, unlike a
  // typed character, which replaces the text.
  Key(view(), Qt::Key_F2);
  ASSERT_TRUE(g().Editing());
  EXPECT_EQ(g().EditText(), "keep");
  EXPECT_EQ(lineEdit()->cursorPosition(), 4);
  lineEdit()->setText("changed");
  Key(lineEdit(), Qt::Key_Escape, "\x1b");
  EXPECT_FALSE(g().Editing());
  EXPECT_EQ(g().TextMatrix(2, 1), "keep");
  // No AfterEdit entry: a dropped edit is not reported as one, though the key release is.
  EXPECT_EQ(log, (std::vector<std::string>{"KeyUp 27"}));
  log.clear();
  Key(view(), Qt::Key_A, "a");
  Key(lineEdit(), Qt::Key_Down);
  EXPECT_EQ(g().TextMatrix(2, 1), "a");
  EXPECT_EQ(g().Row(), 3);
  // Storing comes first in the log, whatever the Down key adds after it.
  EXPECT_EQ(log.front(), "AfterEdit 2,1 a");
}

TEST_F(EditorTest, MovingTheCellOrClickingStoresTheOpenEdit) {
  std::vector<std::string> order;
  g().LeaveCell = [&] { order.push_back("LeaveCell"); };
  // Replaces the fixture's handler, so order holds just these two events.
  g().AfterEdit = [&](Long r, Long c) { order.push_back("AfterEdit " + std::to_string(r) + "," + std::to_string(c)); };
  Key(view(), Qt::Key_7, "7");
  g().SetRow(4);  // code moves the cell: the edit goes into the cell it was opened on
  EXPECT_EQ(g().TextMatrix(1, 1), "7");
  // The edit must be stored before LeaveCell, so that a handler reading the cell being left finds
  // the new text.
  EXPECT_EQ(order, (std::vector<std::string>{"AfterEdit 1,1", "LeaveCell"}));
  Key(view(), Qt::Key_8, "8");
  // (3, 3) is a point in the top left cell, which is fixed by both its row and its column.
  gridtest::Click(gridtest::Viewport(view()), QPoint(3, 3));  // a fixed cell: stores, does not move
  EXPECT_FALSE(g().Editing());
  EXPECT_EQ(g().TextMatrix(4, 1), "8");
}

TEST_F(EditorTest, ValidateEditCanKeepTheEditorOpenAndBeforeEditCanRefuseIt) {
  // The handler judges EditText because the cell still holds its old text at this moment. Setting
  // cancel keeps the editor open with the rejected text.
  g().ValidateEdit = [&](Long, Long, bool& cancel) { cancel = g().EditText() == "bad"; };
  Key(view(), Qt::Key_B, "b");
  lineEdit()->setText("bad");
  Key(lineEdit(), Qt::Key_Return, "\r");
  EXPECT_TRUE(g().Editing());
  EXPECT_EQ(g().TextMatrix(1, 1), "");
  // The same editor is still on cell (1, 1), so the corrected text lands there.
  lineEdit()->setText("good");
  Key(lineEdit(), Qt::Key_Return, "\r");
  EXPECT_EQ(g().TextMatrix(1, 1), "good");
  g().BeforeEdit = [](Long, Long c, bool& cancel) { cancel = c == 2; };
  Key(view(), Qt::Key_X, "x");  // KeyUp moved to column 2
  EXPECT_FALSE(g().Editing());
  EXPECT_EQ(g().TextMatrix(1, 2), "");
  g().SetEditable(flexEDNone);
  // Column 2 is refused by BeforeEdit already; moving to column 3 makes sure that it is flexEDNone
  // that stops the editor here.
  g().SetCol(3);
  Key(view(), Qt::Key_X, "x");
  EXPECT_FALSE(g().Editing());
}

TEST_F(EditorTest, ComboListsTakeAPickOrTypedText) {
  // The leading bar makes the combo editable and adds no empty entry, so three names give a count
  // of 3.
  g().SetColComboList(2, "|オリフィス|ポンプ|矩形堰");
  g().SetColComboList(3, "全側面|底面");
  g().SetCol(2);
  g().EditCell();
  ASSERT_NE(combo(), nullptr);
  EXPECT_TRUE(combo()->isEditable());
  ASSERT_EQ(combo()->count(), 3);
  EXPECT_EQ(combo()->itemText(0), "オリフィス");
  combo()->setCurrentIndex(1);
  // Qt does not emit activated when code changes the index, so the test emits it itself. A pick
  // stores and closes at once, without Enter.
  emit combo()->activated(1);  // the user picks from the list
  EXPECT_FALSE(g().Editing());
  EXPECT_EQ(g().TextMatrix(1, 2), "ポンプ");
  EXPECT_EQ(log.back(), "AfterEdit 1,2 ポンプ");
  // typed text in the combo is stored as typed
  g().EditCell();
  combo()->setEditText("自由入力");
  // Enter goes to the line edit inside the combo, where a person's typing would arrive.
  Key(combo()->lineEdit(), Qt::Key_Return, "\r");
  EXPECT_EQ(g().TextMatrix(1, 2), "自由入力");
  // a list without the leading bar takes only its entries
  g().SetCol(3);
  g().SetTextMatrix(1, 3, "底面");
  g().EditCell();
  EXPECT_FALSE(combo()->isEditable());
  // The editor opens on the entry that matches the cell's text.
  EXPECT_EQ(combo()->currentText(), "底面");
  combo()->setCurrentIndex(0);
  // Changing the index in code did not close the editor, so the choice is stored by an explicit
  // finish.
  g().FinishEditing();
  EXPECT_EQ(g().TextMatrix(1, 3), "全側面");
}

TEST_F(EditorTest, DoubleClickEditsWhenTheMouseMayEdit) {
  g().SetTextMatrix(1, 1, "dbl");
  const int fw = static_cast<QAbstractScrollArea*>(view())->frameWidth();
  // CellLeft and CellTop are twips from the grid's outer corner, at 15 twips to a pixel. The
  // viewport begins inside the frame, so the frame width is taken off; 5 pixels more put the point
  // inside the cell.
  const QPoint at(static_cast<int>(g().CellLeft() / 15) - fw + 5, static_cast<int>(g().CellTop() / 15) - fw + 5);
  gridtest::Mouse(gridtest::Viewport(view()), QEvent::MouseButtonDblClick, at);
  ASSERT_TRUE(g().Editing());
  EXPECT_EQ(g().EditText(), "dbl");
  // Closes the first editor, so that the second double click starts with none open.
  g().FinishEditing(false);
  g().SetEditable(flexEDKbd);
  gridtest::Mouse(gridtest::Viewport(view()), QEvent::MouseButtonDblClick, at);
  EXPECT_FALSE(g().Editing());
}

// ---- merged headings and word wrap ----

namespace {

// Builds a table heading of four fixed rows with repeated texts that merge into blocks, above four
// data rows. The tests below count pixels, so they depend on the column widths, row heights, texts
// and alignment set here.
class HeadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<gridtest::HostForm<FlexGrid>>();
    form->Show();
    FlexGrid& g = form->Ctl;
    g.SetRows(8);
    g.SetCols(8);
    g.SetFixedRows(4);
    g.SetFixedCols(2);
    // 1050 twips are 70 pixels and 270 twips are 18; the tests use these pixel sizes directly, so
    // both must change together.
    g.SetColWidth(-1, 1050);
    g.SetRowHeight(-1, 270);
    g.SetMergeCells(flexMergeFixedOnly);
    g.SetMergeRow(-1, true);
    g.SetMergeCol(-1, true);
    g.SetWordWrap(true);
    // Top alignment matters to the word wrap test: an unwrapped line stays at the top of its
    // merged block and leaves the lower rows blank.
    g.SetFixedAlignment(-1, flexAlignCenterTop);
    const char* left[] = {"       No", "                              流域区分", "   面積  (ha)"};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c, left[c]);
    const char* items[] = {" 浸 透     ﾄﾚﾝﾁ　(m)", " 浸 透     ま す   (個)", " 透水性     舗装    (㎡)"};
    for (int c = 3; c <= 5; ++c) {
      g.SetTextMatrix(0, c, "浸透施設規模");
      for (int r = 1; r < 4; ++r) g.SetTextMatrix(r, c, items[c - 3]);
    }
    for (int c = 6; c <= 7; ++c) {
      g.SetTextMatrix(0, c, "単位設計浸透量");
      for (int r = 1; r < 4; ++r) g.SetTextMatrix(r, c, c == 6 ? "ﾄﾚﾝﾁ" : "ます");
    }
    for (int r = 4; r < 8; ++r) {
      g.SetTextMatrix(r, 0, std::to_string(r - 3));
      // Rows 4 and 5 share one class text and rows 6 and 7 another, which gives two blocks in
      // fixed column 1.
      g.SetTextMatrix(r, 1, r < 6 ? "浸透処理区域" : "直接流出域");
    }
    g.Cell(flexcpBackColor, 0, 2, 3, 7) = QBColor(10);
  }
  // Paints into an image of the viewport's size, so pixel (0, 0) is the corner of cell (0, 0),
  // with no frame to take off.
  QImage Render() {
    QWidget* vp = gridtest::Viewport(form->Ctl.Widget());
    QImage img(vp->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    form->Ctl.Paint(p);
    return img;
  }
  std::unique_ptr<gridtest::HostForm<FlexGrid>> form;
};

}  // namespace

TEST_F(HeadingTest, MergedHeadingCellsAreDrawnAsOneCell) {
  FlexGrid& g = form->Ctl;
  EXPECT_EQ(g.MergedRange(0, 4), (CellRange{0, 3, 0, 5}));
  EXPECT_EQ(g.MergedRange(2, 4), (CellRange{1, 4, 3, 4}));
  EXPECT_EQ(g.MergedRange(5, 1), (CellRange{4, 1, 5, 1}));
  const QImage img = Render();
  gridtest::Screenshot(img, "grid_merged_heading.png");
  const int colW = 70, rowH = 18;
  const QColor green(0, 255, 0);
  // The vertical line between columns 3 and 4 is drawn in rows 1-3 but not inside the merged row 0.
  const QColor line(128, 128, 128);
  // Pixels of the fixed grid-line colour along a horizontal or vertical run; text never makes many.
  auto lineRunH = [&](int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += QColor(img.pixel(x, y)) == line;
    return n;
  };
  auto lineRunV = [&](int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += QColor(img.pixel(x, y)) == line;
    return n;
  };
  // Between columns 3 and 4: no line in the merged row 0, a line through the separate rows 1-3.
  EXPECT_LT(lineRunV(4 * colW - 1, 1, rowH - 1), 3);
  // x = 4*70 - 1 = 279 is the last pixel of column 3, where its right line is drawn. The run
  // covers y from 19 to 70, 52 pixels, of which more than 48 must be line.
  EXPECT_GT(lineRunV(4 * colW - 1, rowH + 1, 4 * rowH - 1), 3 * rowH - 6);
  // Inside column 4: a line under row 0, none between the merged rows 1-3.
  EXPECT_GT(lineRunH(rowH - 1, 3 * colW + 5, 4 * colW - 5), colW - 15);
  // y = 35 and y = 53 are the bottom pixels of rows 1 and 2, both inside the merged block.
  EXPECT_LT(lineRunH(2 * rowH - 1, 3 * colW + 5, 4 * colW - 5), 5);
  EXPECT_LT(lineRunH(3 * rowH - 1, 3 * colW + 5, 4 * colW - 5), 5);
  // Columns 0-2 stand as one cell over the four heading rows.
  EXPECT_LT(lineRunH(rowH - 1, 2 * colW + 5, 3 * colW - 5), 5);
  // Column 1 of the data rows: the two rows of one class are one cell, the next class starts anew.
  EXPECT_LT(lineRunH(5 * rowH - 1, colW + 5, 2 * colW - 5), 5);
  // y = 6*18 - 1 = 107 is the bottom of row 5, where the class changes: more than 55 of the 60
  // pixels must be line.
  EXPECT_GT(lineRunH(6 * rowH - 1, colW + 5, 2 * colW - 5), colW - 15);
  (void)green;
}

TEST_F(HeadingTest, WordWrapPutsTheHeadingOnSeveralLines) {
  FlexGrid& g = form->Ctl;
  // The merged item heading of column 3 spans rows 1-3; with wrapping its text reaches the lower rows.
  auto inkBelow = [&](const QImage& img) {
    int ink = 0;
    // Covers rows 2 and 3 of column 3, y from 36 to 69, and stops short of the lines at the right
    // and bottom edges.
    for (int y = 2 * 18; y < 4 * 18 - 2; ++y)
      for (int x = 3 * 70 + 2; x < 4 * 70 - 3; ++x) {
        const QColor c(img.pixel(x, y));
        // Dark in all three channels means text: the grey lines have 128 in each, and the green
        // background has 255 in one.
        if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++ink;
      }
    return ink;
  };
  const int wrapped = inkBelow(Render());
  g.SetWordWrap(false);
  const int single = inkBelow(Render());
  EXPECT_GT(wrapped, 10);
  EXPECT_EQ(single, 0);
}

// ---- focus ----

#include "platform/forms/picture_box.h"

namespace {

// A form with a grid and a second control for the focus to go to. The tab test expects the picture
// box to follow the grid in the tab order.
class TwoControls : public vb::Form {
 public:
  TwoControls() : vb::Form("TwoControls") {
    vb::UiService::Instance().SetScripted(true);
    SetClientSize(12000, 8000);
    fa.Move(120, 120, 6000, 3000);
    other.Move(120, 4000, 2000, 1000);
  }
  FlexGrid fa{*this, "fa"};
  PictureBox other{*this, "other"};
};

}  // namespace

TEST(GridFocus, TheOwnEditorKeepsTheFocusInTheGridAndLeavingStoresTheEdit) {
  TwoControls f;
  f.Show();
  // Qt gives keyboard focus only to widgets of the active window.
  QApplication::setActiveWindow(f.Window());
  std::vector<std::string> log;
  f.fa.GotFocus = [&] { log.push_back("GotFocus"); };
  f.fa.LostFocus = [&] { log.push_back("LostFocus"); };
  f.fa.AfterEdit = [&](Long, Long) { log.push_back("AfterEdit " + f.fa.TextMatrix(1, 1)); };
  f.fa.SetEditable(flexEDKbd);
  // The focus starts outside the grid and the log is emptied, so the GotFocus seen later comes
  // from the one SetFocus call below.
  f.other.SetFocus();
  log.clear();
  f.fa.SetFocus();
  Key(f.fa.Widget(), Qt::Key_4, "4");
  ASSERT_TRUE(f.fa.Editing());
  // The editor now has the keyboard, but it belongs to the grid, so neither a LostFocus nor a
  // second GotFocus may appear.
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus"}));
  f.other.SetFocus();
  EXPECT_FALSE(f.fa.Editing());
  // The edit is stored while the grid has yet to report its loss of focus, so a LostFocus handler
  // can read the new text.
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus", "AfterEdit 4", "LostFocus"}));
}

TEST(GridFocus, TabInTheEditorStoresAndWalksTheTabOrder) {
  TwoControls f;
  f.Show();
  QApplication::setActiveWindow(f.Window());
  f.fa.SetEditable(flexEDKbd);
  f.fa.SetFocus();
  Key(f.fa.Widget(), Qt::Key_9, "9");
  ASSERT_TRUE(f.fa.Editing());
  // While the editor is open, InputWidget is where the keys must be sent.
  Key(f.fa.InputWidget(), Qt::Key_Tab, "\t");
  EXPECT_FALSE(f.fa.Editing());
  EXPECT_EQ(f.fa.TextMatrix(1, 1), "9");
  EXPECT_TRUE(f.other.HasFocus());
}
