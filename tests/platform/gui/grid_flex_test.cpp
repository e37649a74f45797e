// The flat grid: layout, text, the current cell, its events, formats and cell geometry.
#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollBar>
#include <memory>
#include <vector>

#include "grid_test_support.h"
#include "platform/grid/flex_grid.h"

using namespace vb;
using gridtest::Key;

namespace {

// Starts from an untouched new grid of 2 rows and 2 columns; each test sets the size it needs.
// Render paints without relying on the screen, and the log collects events in the order they fire.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<gridtest::HostForm<FlexGrid>>();
    form->Show();
  }
  FlexGrid& g() { return form->Ctl; }
  QWidget* view() { return g().Widget(); }
  QWidget* viewport() { return gridtest::Viewport(view()); }
  // The centre of a cell in viewport pixels.
  QPoint CellCentre(Long r, Long c) {
    g().SetRow(r);
    g().SetCol(c);
    const int fw = static_cast<QAbstractScrollArea*>(view())->frameWidth();
    // Dividing by 30 turns twips into pixels and halves them at once: a width of 900 twips is 60
    // pixels, and 900/30 gives the half, 30. The frame width comes off because the viewport starts
    // inside the frame.
    const int x = static_cast<int>(g().CellLeft() / 15) - fw + static_cast<int>(g().CellWidth() / 30);
    const int y = static_cast<int>(g().CellTop() / 15) - fw + static_cast<int>(g().CellHeight() / 30);
    return {x, y};
  }
  QImage Render() {
    QImage img(viewport()->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    g().Paint(p);
    return img;
  }
  void Log(const std::string& s) { log.push_back(s); }
  std::unique_ptr<gridtest::HostForm<FlexGrid>> form;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(GridTest, StartsAsTheOriginalGridDid) {
  EXPECT_EQ(g().Rows(), 2);
  EXPECT_EQ(g().Cols(), 2);
  EXPECT_EQ(g().FixedRows(), 1);
  EXPECT_EQ(g().FixedCols(), 1);
  EXPECT_EQ(g().Row(), 1);
  EXPECT_EQ(g().Col(), 1);
  EXPECT_EQ(g().RowSel(), 1);
  // The first row below the fixed one is the top row of an unscrolled grid.
  EXPECT_EQ(g().TopRow(), 1);
  EXPECT_EQ(g().Tag(), "");
}

TEST_F(GridTest, BadIndexesRaiseRuntimeErrors) {
  g().SetRows(5);
  g().SetCols(4);
  struct Case {
    const char* what;
    // The cases share one grid of 5 rows and 4 columns, where 19 is the last running index.
    // Addressing a cell outside it gives ErrSubscript, while moving the current cell, selection or
    // top row outside gives ErrIllegalCall. RowHeight is tried with -2 because -1 stands for all
    // rows when heights are set.
    std::function<void()> fn;
    int err;
  } cases[] = {
      {"TextMatrix row", [&] { (void)g().TextMatrix(5, 0); }, ErrSubscript},
      {"TextMatrix col", [&] { g().SetTextMatrix(0, -1, "x"); }, ErrSubscript},
      {"TextArray", [&] { (void)g().TextArray(20); }, ErrSubscript},
      {"ColWidth", [&] { g().SetColWidth(4, 100); }, ErrSubscript},
      {"RowHeight", [&] { (void)g().RowHeight(-2); }, ErrSubscript},
      {"Row", [&] { g().SetRow(5); }, ErrIllegalCall},
      {"Col", [&] { g().SetCol(-1); }, ErrIllegalCall},
      {"RowSel", [&] { g().SetRowSel(9); }, ErrIllegalCall},
      {"TopRow", [&] { g().SetTopRow(5); }, ErrIllegalCall},
      {"Select", [&] { g().Select(1, 1, 7, 1); }, ErrIllegalCall},
      {"Cell range", [&] { g().Cell(flexcpBackColor, 0, 0, 5, 3) = 255; }, ErrSubscript},
      {"ShowCell", [&] { g().ShowCell(1, 4); }, ErrSubscript},
      {"FixedRows", [&] { g().SetFixedRows(6); }, ErrIllegalCall},
      {"RemoveItem fixed", [&] { g().RemoveItem(0); }, ErrSubscript},
      {"ScrollBars", [&] { g().SetScrollBars(4); }, ErrIllegalCall},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.fn), c.err) << c.what;
  // None of the refused moves touched the current cell.
  EXPECT_EQ(g().Row(), 1);
  // A grid shrunk under the current cell keeps a valid one.
  g().SetRow(4);
  g().SetRows(3);
  // Row 4 no longer exists, so the current cell falls back to the last row, 2, and can still be
  // read.
  EXPECT_EQ(g().Row(), 2);
  EXPECT_EQ(g().Text(), "");
}

TEST_F(GridTest, TextMatrixTextArrayTextAndClipAddressTheSameCells) {
  g().SetRows(4);
  g().SetCols(5);
  g().SetTextArray(12, "a");  // row 2, col 2 of a 5-column grid
  EXPECT_EQ(g().TextMatrix(2, 2), "a");
  g().SetRow(3);
  g().SetCol(4);
  g().SetText("b");
  // Row 3, column 4 is 3*5 + 4 = 19.
  EXPECT_EQ(g().TextArray(19), "b");
  g().Select(1, 1, 2, 3);
  // Tabs part columns and line ends part rows, filling the selection from its top left cell. The
  // selection is 2 rows by 3 columns, so the fourth value, 7, and the third line, 8, have no place
  // and are dropped.
  g().SetClip("1\t2\t3\r\n4\t5\t6\t7\r\n8");
  EXPECT_EQ(g().TextMatrix(1, 3), "3");
  EXPECT_EQ(g().TextMatrix(2, 1), "4");
  EXPECT_EQ(g().TextMatrix(2, 4), "");  // outside the selection
  EXPECT_EQ(g().TextMatrix(3, 1), "");
  // Reading back parts the rows with a lone carriage return, although a carriage return and line
  // feed pair was accepted, and puts nothing after the last row.
  EXPECT_EQ(g().Clip(), "1\t2\t3\r4\t5\t6");
  g().Clear();
  EXPECT_EQ(g().TextMatrix(1, 1), "");
  EXPECT_EQ(g().Rows(), 4);
}

TEST_F(GridTest, AddItemAndRemoveItemMoveTheRowsBelow) {
  g().SetRows(3);
  g().SetCols(3);
  g().SetTextMatrix(1, 1, "one");
  g().SetTextMatrix(2, 1, "two");
  // The leading tab leaves column 0 empty, and the fourth field is dropped because the grid has
  // three columns. Index 2 puts the row before "two", which moves to row 3.
  g().AddItem("\tnew\textra\tdropped", 2);
  EXPECT_EQ(g().Rows(), 4);
  EXPECT_EQ(g().TextMatrix(2, 1), "new");
  EXPECT_EQ(g().TextMatrix(2, 2), "extra");
  EXPECT_EQ(g().TextMatrix(3, 1), "two");
  // Without an index the row goes to the end, here row 4.
  g().AddItem("last");
  EXPECT_EQ(g().TextMatrix(4, 0), "last");
  g().RemoveItem(1);
  EXPECT_EQ(g().TextMatrix(1, 1), "new");
  EXPECT_EQ(g().Rows(), 4);
}

// Ten thousand rows are set and read without a widget per cell; how fast is flex_grid_bench's.
TEST_F(GridTest, TenThousandRowsSetAndReadWithoutAWidgetPerCell) {
  // Counted before the grid grows, to be compared after filling, scrolling and painting.
  const qsizetype widgets = view()->findChildren<QWidget*>().size();
  g().SetCols(8);
  g().SetRows(10001);
  for (Long r = 1; r <= 10000; ++r)
    for (Long c = 0; c < 8; ++c) g().SetTextMatrix(r, c, std::to_string(r * 10 + c));
  long long sum = 0;
  for (Long r = 1; r <= 10000; ++r) sum += std::stoll(g().TextMatrix(r, 7));
  // Column 7 holds 10r + 7, so the sum over r = 1 to 10000 is 500050000 + 70000 = 500120000.
  EXPECT_EQ(sum, 10LL * 10000 * 10001 / 2 + 7LL * 10000);
  // Index 80003 is row 10000, column 3, which holds 10000*10 + 3.
  EXPECT_EQ(g().TextArray(10000 * 8 + 3), "100003");
  g().SetRow(10000);
  // Setting Row does not scroll; ShowCell does.
  g().ShowCell(10000, 7);
  EXPECT_GT(g().TopRow(), 9900);
  const QImage img = Render();
  EXPECT_FALSE(img.isNull());
  EXPECT_EQ(view()->findChildren<QWidget*>().size(), widgets);
}

TEST_F(GridTest, LeaveCellFiresBeforeTheMoveWithTheOldCell) {
  g().SetRows(5);
  g().SetCols(4);
  const QPoint target = CellCentre(2, 1);
  // CellCentre has moved the current cell, so it goes back to (1, 1) before the handlers can log
  // anything.
  g().Select(1, 1);
  g().LeaveCell = [this] { Log("Leave " + std::to_string(g().Row()) + "," + std::to_string(g().Col())); };
  g().RowColChange = [this] { Log("Change " + std::to_string(g().Row()) + "," + std::to_string(g().Col())); };
  g().SetRow(3);
  g().SetRow(3);  // no move, no events
  Key(view(), Qt::Key_Right);
  gridtest::Click(viewport(), target);
  // The click changes row and column together, from (3, 2) to (2, 1), yet fires a single pair of
  // events.
  EXPECT_EQ(log, (std::vector<std::string>{"Leave 1,1", "Change 3,1", "Leave 3,1", "Change 3,2", "Leave 3,2",
                                           "Change 2,1"}));
}

TEST_F(GridTest, MouseEventsCarryTheButtonAndOnlyTheLeftOneMovesTheCell) {
  g().SetRows(6);
  g().SetCols(4);
  const QPoint target = CellCentre(4, 2);
  g().SetRow(1);
  g().SetCol(1);
  // Logs both Row and MouseRow, since they differ during MouseDown: the pointer is already on row
  // 4 while the current cell is still on row 1.
  g().MouseDown = [this](Integer b, Integer, Single, Single) { Log("Down " + std::to_string(b) + " row " + std::to_string(g().Row()) + " mouse " + std::to_string(g().MouseRow())); };
  g().MouseUp = [this](Integer b, Integer, Single, Single) { Log("Up " + std::to_string(b)); };
  g().Click = [this] { Log("Click"); };
  g().DblClick = [this] { Log("DblClick"); };
  gridtest::Click(viewport(), target, Qt::RightButton);
  EXPECT_EQ(g().Row(), 1);
  gridtest::Click(viewport(), target, Qt::LeftButton);
  EXPECT_EQ(g().Row(), 4);
  EXPECT_EQ(g().Col(), 2);
  // A double click event sent alone raises DblClick without a further MouseDown.
  gridtest::Mouse(viewport(), QEvent::MouseButtonDblClick, target);
  EXPECT_EQ(log, (std::vector<std::string>{"Down 2 row 1 mouse 4", "Up 2", "Down 1 row 1 mouse 4", "Up 1", "Click",
                                           "DblClick"}));
}

TEST_F(GridTest, KeysRunKeyDownKeyPressKeyUpAndKeyDownCanCancelTheMove) {
  g().SetRows(5);
  g().SetCols(3);
  g().KeyDown = [this](Integer& k, Integer) {
    Log("KeyDown " + std::to_string(k));
    // The key code is passed by reference, and setting it to 0 cancels the grid's own handling.
    // KeyUp still receives 38 afterwards.
    if (k == vbKeyUp) k = 0;
  };
  g().KeyPress = [this](Integer& a) { Log("KeyPress " + std::to_string(a)); };
  g().KeyUp = [this](Integer& k, Integer) { Log("KeyUp " + std::to_string(k)); };
  Key(view(), Qt::Key_Down);
  Key(view(), Qt::Key_Up);
  Key(view(), Qt::Key_5, "5");
  EXPECT_EQ(g().Row(), 2);  // Down moved, the cancelled Up did not
  // The arrows raise no KeyPress, as they produce no character; the digit raises all three events.
  EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 40", "KeyUp 40", "KeyDown 38", "KeyUp 38", "KeyDown 53",
                                           "KeyPress 53", "KeyUp 53"}));
  // navigation stays out of the fixed cells and inside the grid
  Key(view(), Qt::Key_Left);
  Key(view(), Qt::Key_Left);
  // Column 0 is fixed, so neither Left key leaves column 1.
  EXPECT_EQ(g().Col(), 1);
  for (int i = 0; i < 6; ++i) Key(view(), Qt::Key_Down);
  // Six Downs from row 2 stop at row 4, the last of five.
  EXPECT_EQ(g().Row(), 4);
  Key(view(), Qt::Key_Up, {}, Qt::ShiftModifier);  // KeyDown cancels Up whatever the shift
  g().KeyDown = nullptr;
  Key(view(), Qt::Key_Up, {}, Qt::ShiftModifier);
  // With Shift the current cell stays and the other end of the selection moves from row 4 to row
  // 3.
  EXPECT_EQ(g().Row(), 4);
  EXPECT_EQ(g().RowSel(), 3);
}

// What a floating editor needs: the cell's place in twips from the grid's corner, in view.
TEST_F(GridTest, CellGeometryIsInTwipsFromTheGridCornerAndScrollsTheCellIntoView) {
  g().SetRows(40);
  g().SetCols(5);
  g().SetColWidth(-1, 900);
  // Has to come after the call for all columns, which would overwrite it.
  g().SetColWidth(0, 450);
  g().SetRowHeight(-1, 300);
  const int fw = static_cast<QAbstractScrollArea*>(view())->frameWidth();
  g().SetRow(2);
  g().SetCol(2);
  // Before column 2 lie column 0 with 450/15 = 30 pixels and column 1 with 60; above row 2 lie two
  // rows of 20 pixels. The frame is counted because the origin is the grid's outer corner.
  EXPECT_EQ(g().CellLeft(), (fw + 30 + 60) * 15);
  EXPECT_EQ(g().CellTop(), (fw + 20 + 20) * 15);
  EXPECT_EQ(g().CellWidth(), 900);
  EXPECT_EQ(g().CellHeight(), 300);
  g().SetRow(39);
  EXPECT_EQ(g().TopRow(), 1);  // setting Row in code does not scroll
  // Reading CellTop scrolls the cell into view, so it must come before TopRow is checked.
  const Long top = g().CellTop();
  EXPECT_GT(g().TopRow(), 1);
  // The cell's lower edge has to lie within the viewport, not merely its top.
  EXPECT_LE(top + g().CellHeight(), static_cast<Long>((fw + viewport()->height()) * 15));
  EXPECT_TRUE(g().RowIsVisible(39));
  g().SetTopRow(1);
  EXPECT_FALSE(g().RowIsVisible(39));
  g().SetTopRow(39);  // beyond the last full page it stops where the last row shows
  EXPECT_TRUE(g().RowIsVisible(39));
  EXPECT_LT(g().TopRow(), 39);
}

TEST_F(GridTest, CellFormatsApplyToTheCellOrTheSelectionAndPaint) {
  g().SetRows(5);
  g().SetCols(4);
  g().Select(1, 1, 2, 2);
  g().SetCellBackColor(RGB(255, 0, 0));
  EXPECT_EQ(g().CellBackColor(), RGB(255, 0, 0));
  g().SetRow(2);
  // The fill style was still single, so the colour went to (1, 1) alone, although four cells were
  // selected. A result of 0 means that the cell has no colour of its own.
  EXPECT_EQ(g().CellBackColor(), 0);  // only the current cell was coloured
  g().Select(2, 1, 3, 3);
  // In repeat mode a format goes to the whole selection, here rows 2 to 3 and columns 1 to 3; the
  // far corner (3, 3) is checked below.
  g().SetFillStyle(flexFillRepeat);
  g().SetCellForeColor(RGB(0, 0, 255));
  g().SetCellFontBold(true);
  g().SetFillStyle(flexFillSingle);
  g().SetRow(3);
  g().SetCol(3);
  EXPECT_EQ(g().CellForeColor(), RGB(0, 0, 255));
  EXPECT_TRUE(g().CellFontBold());
  g().SetRow(1);
  g().SetCol(1);
  EXPECT_FALSE(g().CellFontBold());
  // 0 takes the colour away; it does not paint the cell black.
  g().SetCellBackColor(0);  // back to the grid's own colour
  EXPECT_EQ(g().CellBackColor(), 0);
  // a range colour as the heading colouring does it
  g().Cell(flexcpBackColor, 0, 1, 1, 3) = QBColor(10);
  EXPECT_EQ(static_cast<Long>(g().Cell(flexcpBackColor, 1, 2)), QBColor(10));
  g().Cell(flexcpText, 4, 1, 4, 3) = "t";
  EXPECT_EQ(g().TextMatrix(4, 3), "t");
  g().Select(4, 0);  // move the highlight away from the coloured cells
  // Painted before the current cell moves to (1, 2), because the highlight would otherwise cover
  // the colour being checked.
  const QImage img = Render();
  g().SetRow(1);
  g().SetCol(2);
  const QPoint p(static_cast<int>(g().CellLeft() / 15) + 5, static_cast<int>(g().CellTop() / 15) + 3);
  const int fw = static_cast<QAbstractScrollArea*>(view())->frameWidth();
  // The point was measured from the grid's outer corner and the image starts at the viewport,
  // hence the frame width is subtracted in both directions.
  EXPECT_EQ(QColor(img.pixel(p - QPoint(fw, fw))), QColor(0, 255, 0));
}

TEST_F(GridTest, ScreenshotOfADemonstrationGrid) {
  g().SetRows(12);
  g().SetCols(6);
  g().SetFixedRows(1);
  g().SetColWidth(0, 450);
  const char* heads[] = {"No", "流域区分", "土地利用", "面積(ha)", "流出係数", "備考"};
  for (int c = 0; c < 6; ++c) g().SetTextMatrix(0, c, heads[c]);
  for (int r = 1; r < 12; ++r) {
    g().SetTextMatrix(r, 0, std::to_string(r));
    g().SetTextMatrix(r, 1, r % 3 ? "1" : "2");
    g().SetTextMatrix(r, 2, "区域-" + std::to_string(r));
    g().SetTextMatrix(r, 3, "  12.345");
    g().SetTextMatrix(r, 4, "0.900");
  }
  g().Select(3, 2, 5, 4);
  g().Cell(flexcpBackColor, 1, 3, 2, 4) = RGB(0, 255, 0);
  // Grabs the whole widget, including frame and scroll bars, for a person to look at; nothing
  // compares the image.
  gridtest::Screenshot(view()->grab().toImage(), "grid_flat.png");
  SUCCEED();
}

TEST_F(GridTest, ScrollBarsFollowTheContentAndMoveTheTopRow) {
  g().SetRows(3);
  QApplication::processEvents();
  auto* area = static_cast<QAbstractScrollArea*>(view());
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  g().SetRows(200);
  QApplication::processEvents();  // the bars follow once the code's changes are done
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  int scrolls = 0;
  // Set after the bars have settled, so the count covers just the move below.
  g().Scroll = [&] { ++scrolls; };
  area->verticalScrollBar()->setValue(10);
  // The bar counts from the first row that is not fixed: value 10 plus one fixed row gives row 11.
  EXPECT_EQ(g().TopRow(), 11);
  EXPECT_EQ(scrolls, 1);
  g().SetScrollBars(flexScrollBarNone);
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  g().SetRedraw(false);
  // Switching redraw off holds back painting, not storing.
  g().SetTextMatrix(5, 1, "quiet");
  g().SetRedraw(true);
  EXPECT_EQ(g().TextMatrix(5, 1), "quiet");
}

TEST_F(GridTest, FewerFixedRowsAndColumnsKeepTheGridUnscrolled) {
  g().SetRows(200);
  g().SetCols(5);
  g().SetFixedRows(0);
  g().SetFixedCols(2);
  QApplication::processEvents();
  // The top row was 1 with one fixed row; had it stayed there, row 0 would now be scrolled out of
  // sight.
  EXPECT_EQ(g().TopRow(), 0);  // the first row shows
  EXPECT_EQ(g().LeftCol(), 2);
  EXPECT_EQ(static_cast<QAbstractScrollArea*>(view())->verticalScrollBar()->value(), 0);
  // A scrolled grid keeps its scroll position.
  g().SetTopRow(10);
  g().SetFixedRows(1);
  // The scroll distance of 10 rows is kept, so with one fixed row the top row becomes 1 + 10 = 11.
  EXPECT_EQ(g().TopRow(), 11);
}

// How fast they are added is flex_grid_bench's.
TEST_F(GridTest, TenThousandRowsAddedOneByOne) {
  g().SetRows(1);
  g().SetCols(6);
  // Four fields for six columns: the remaining cells stay empty. With the one row at the start
  // this makes 10001 rows.
  for (int i = 1; i <= 10000; ++i) g().AddItem(std::to_string(i) + "\ta\tb\tc");
  EXPECT_EQ(g().Rows(), 10001);
  EXPECT_EQ(g().TextMatrix(10000, 0), "10000");
  for (Long r = 1; r <= 10000; r += 100) g().SetRowHeight(r, 300);
  // The loop sets rows 1, 101 and so on up to 9901, so 9902 must still have the default height,
  // like row 2.
  EXPECT_EQ(g().RowHeight(9901), 300);
  EXPECT_EQ(g().RowHeight(9902), g().RowHeight(2));
}

TEST_F(GridTest, DefaultRowsGrowWithTheFont) {
  const Long small = g().RowHeight(1);
  EXPECT_GE(small, 240);
  g().SetFontSize(14);
  EXPECT_GT(g().RowHeight(1), small);
  // 300 twips set explicitly must survive the larger font, whereas a default height would be
  // worked out anew.
  g().SetRowHeight(1, 300);  // a height of its own stays
  g().SetFontSize(20);
  EXPECT_EQ(g().RowHeight(1), 300);
}
