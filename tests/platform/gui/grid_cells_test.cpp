/*
 * Exercises the grid's cell store on its own, with no window or painting. Each test builds its own
 * GridCells and sets the size first, because an index is checked against the current row and
 * column counts. Texts and formats are then written and read back by row and column or by one
 * running index. What MergedRange returns depends on the texts together with the merge mode, the
 * per-row and per-column switches and the fixed counts.
 */
#include "platform/grid/grid_cells.h"

#include <gtest/gtest.h>
#include "platform/runtime/error_of.h"

using vb::CellRange;
using vb::GridCells;


TEST(GridCells, ResizingKeepsTheCellsThatStillFit) {
  GridCells g;
  g.SetRows(4);
  g.SetCols(3);
  g.SetText(3, 2, "x");
  g.SetText(1, 1, "y");
  g.SetBackColor(3, 2, 255);
  // Widening changes the running index of a cell, (3, 2) going from 3*3+2 = 11 to 3*5+2 = 17, yet
  // its text and format must stay at the same row and column.
  g.SetCols(5);
  EXPECT_EQ(g.Text(3, 2), "x");
  EXPECT_EQ(g.Text(1, 1), "y");
  EXPECT_EQ(g.Format(3, 2).backColor, 255);
  g.SetRows(2);
  g.SetRows(4);
  EXPECT_EQ(g.Text(3, 2), "");  // dropped rows come back empty
  // -1 is the value of a colour that was never set, so the format is dropped along with the text.
  EXPECT_EQ(g.Format(3, 2).backColor, -1);
  EXPECT_EQ(g.Text(1, 1), "y");
  g.SetCols(1);
  // The fixed count may equal the column count: one column, and it is fixed.
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Text(1, 0), "");
}

TEST(GridCells, BadIndexesRaiseInsteadOfReadingPastTheGrid) {
  GridCells g;
  g.SetRows(3);
  g.SetCols(5);
  struct Case {
    const char* what;
    // The lambdas share one grid by reference, so a refused call must leave it intact for the
    // cases after it. An index outside the grid gives ErrSubscript, an unacceptable size or
    // setting ErrIllegalCall.
    std::function<void()> fn;
    int err;
  } cases[] = {
      {"row -1", [&] { (void)g.Text(-1, 0); }, vb::ErrSubscript},
      {"row = Rows", [&] { (void)g.Text(3, 0); }, vb::ErrSubscript},
      {"col = Cols", [&] { g.SetText(0, 5, "a"); }, vb::ErrSubscript},
      {"array past end", [&] { (void)g.TextAt(15); }, vb::ErrSubscript},
      {"array negative", [&] { g.SetTextAt(-1, "a"); }, vb::ErrSubscript},
      {"col width", [&] { g.SetColWidth(5, 100); }, vb::ErrSubscript},
      {"row height", [&] { (void)g.RowHeight(3); }, vb::ErrSubscript},
      {"fixed rows", [&] { g.SetFixedRows(4); }, vb::ErrIllegalCall},
      {"negative rows", [&] { g.SetRows(-1); }, vb::ErrIllegalCall},
      {"huge grid", [&] { g.SetRows(GridCells::kMaxCells); }, vb::ErrIllegalCall},
      {"alignment", [&] { g.SetColAlignment(1, 10); }, vb::ErrIllegalCall},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.fn), c.err) << c.what;
  // Neither refused SetRows call changed the row count.
  EXPECT_EQ(g.Rows(), 3);
}

TEST(GridCells, TextArrayIsRowTimesColsPlusCol) {
  GridCells g;
  g.SetRows(4);
  g.SetCols(5);
  // 12 = 2*5 + 2, so row 2, column 2; the last cell is 3*5 + 4 = 19.
  g.SetTextAt(12, "r2c2");
  EXPECT_EQ(g.Text(2, 2), "r2c2");
  g.SetText(3, 4, "last");
  EXPECT_EQ(g.TextAt(19), "last");
}

TEST(GridCells, MinusOneSetsEveryColumn) {
  GridCells g;
  g.SetCols(4);
  g.SetColWidth(-1, 500);
  g.SetColWidth(2, 1200);
  EXPECT_EQ(g.ColWidth(0), 500);
  EXPECT_EQ(g.ColWidth(2), 1200);
  EXPECT_EQ(g.ColWidth(3), 500);
  // As a column, -1 means all columns; as a width it restores the default.
  g.SetColWidth(3, -1);
  EXPECT_EQ(g.ColWidth(3), GridCells::kDefaultColWidth);
}

// The heading of the guideline catchment table: columns 0-4 the same text in all four heading rows,
// group headings over three columns in row 0, item headings over rows 1-3.
TEST(GridCells, MergesEqualFixedCellsIntoRectangles) {
  GridCells g;
  g.SetRows(8);
  g.SetCols(8);
  g.SetFixedRows(4);
  g.SetFixedCols(2);
  g.SetMergeCells(vb::flexMergeFixedOnly);
  // The row switch lets cells merge sideways within a row, the column switch lets them merge
  // downwards.
  g.SetMergeRow(-1, true);
  g.SetMergeCol(-1, true);
  for (int r = 0; r < 4; ++r) {
    g.SetText(r, 0, "No");
    g.SetText(r, 1, "区分");
    g.SetText(r, 2, "面積");
  }
  for (int c = 3; c <= 5; ++c) g.SetText(0, c, "浸透施設規模");
  const char* items[] = {"ﾄﾚﾝﾁ", "ます", "舗装"};
  for (int c = 3; c <= 5; ++c)
    for (int r = 1; r < 4; ++r) g.SetText(r, c, items[c - 3]);
  // data rows: column 1 is fixed, equal classes merge; data cells never do in this mode
  g.SetText(4, 1, "浸透");
  g.SetText(5, 1, "浸透");
  g.SetText(6, 1, "直接");
  g.SetText(4, 2, "same");
  g.SetText(5, 2, "same");

  // CellRange reads top row, left column, bottom row, right column.
  EXPECT_EQ(g.MergedRange(2, 0), (CellRange{0, 0, 3, 0}));
  EXPECT_EQ(g.MergedRange(0, 2), (CellRange{0, 2, 3, 2}));  // does not run into row 4
  EXPECT_EQ(g.MergedRange(0, 4), (CellRange{0, 3, 0, 5}));
  EXPECT_EQ(g.MergedRange(3, 4), (CellRange{1, 4, 3, 4}));
  EXPECT_EQ(g.MergedRange(5, 1), (CellRange{4, 1, 5, 1}));
  EXPECT_EQ(g.MergedRange(6, 1), (CellRange{6, 1, 6, 1}));
  EXPECT_EQ(g.MergedRange(4, 2), (CellRange{4, 2, 4, 2}));
  // (7, 0) and (7, 1) are both fixed and equally empty, so the empty text has to be excluded
  // explicitly.
  EXPECT_EQ(g.MergedRange(7, 1), (CellRange{7, 1, 7, 1}));  // empty cells stay apart
  // every cell of a block reports the same block
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.MergedRange(r, 4), g.MergedRange(1, 4));

  g.SetMergeCol(0, false);
  EXPECT_TRUE(g.MergedRange(1, 0).Single());
  g.SetMergeCells(vb::flexMergeFree);
  // Free mode also merges data cells: the two "same" texts, apart until now, become one block.
  EXPECT_EQ(g.MergedRange(5, 2), (CellRange{4, 2, 5, 2}));
  g.SetMergeCells(vb::flexMergeNever);
  EXPECT_TRUE(g.MergedRange(0, 4).Single());
}

TEST(GridCells, HorizontalMergeStopsAtTheFixedColumns) {
  GridCells g;
  g.SetRows(2);
  g.SetCols(4);
  g.SetFixedCols(1);
  g.SetMergeCells(vb::flexMergeFree);
  g.SetMergeRow(0, true);
  for (int c = 0; c < 4; ++c) g.SetText(0, c, "h");
  EXPECT_EQ(g.MergedRange(0, 0), (CellRange{0, 0, 0, 0}));
  // All four texts are equal, but column 0 is fixed, so the block starts at column 1.
  EXPECT_EQ(g.MergedRange(0, 2), (CellRange{0, 1, 0, 3}));
  g.SetMergeRow(0, false);
  EXPECT_TRUE(g.MergedRange(0, 2).Single());
}

TEST(GridCells, ClearEmptiesTextAndFormatsButKeepsLayout) {
  GridCells g;
  g.SetRows(3);
  g.SetCols(3);
  g.SetColWidth(1, 2000);
  g.SetText(1, 1, "a");
  g.SetBold(1, 1, true);
  g.Clear();
  EXPECT_EQ(g.Text(1, 1), "");
  // -1 again means unset, which differs from bold switched off.
  EXPECT_EQ(g.Format(1, 1).bold, -1);
  EXPECT_EQ(g.ColWidth(1), 2000);
  EXPECT_EQ(g.Rows(), 3);
}
