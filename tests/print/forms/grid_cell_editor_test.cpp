#include "print/forms/grid_cell_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/screen_driver.h"

namespace {

using namespace vb;

// Five rows and four columns under a heading row and beside a column of labels, on the first cell.
void LayOut(Form& form, FlexGrid& fa) {
  form.SetClientSize(9000, 5000);
  fa.Move(300, 300, 8000, 3500);
  fa.SetRows(5);
  fa.SetCols(4);
  fa.SetFixedRows(1);
  fa.SetFixedCols(1);
  fa.SetRow(1);
  fa.SetCol(1);
}

// A grid screen as the flat grid screens are built: two fixed columns of labels, a heading row.
class EditorForm : public Form {
 public:
  EditorForm() : Form("EditorForm") {
    LayOut(*this, fa);
    for (Long r = 1; r < 5; ++r) fa.SetTextMatrix(r, 0, std::to_string(r));
    fa.SetTextMatrix(0, 1, "水位");
    fa.SetTextMatrix(0, 2, "面積");
    fa.SetTextMatrix(0, 3, "容量");
    print::WireGridCellEditor(fa, Text1,
                              {[this](Long r, Long c) {
                                 stored.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + fa.TextMatrix(r, c));
                               },
                               nullptr, [](Long, Long c) { return c != 3; }});
  }
  FlexGrid fa{*this, "fa"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> stored;
};
FormRef<EditorForm> Editor;

TEST(GridCellIndex, IsRowTimesColumnsPlusColumn) {
  ScreenDriver ui;
  EditorForm& f = ui.Show(Editor);
  f.fa.SetCols(5);
  EXPECT_EQ(print::GridCellIndex(f.fa, 2, 2), 12);
  EXPECT_EQ(print::GridCellIndex(f.fa, 0, 0), 0);
}

TEST(GridCellEditor, TypingOpensOverTheCellAndEnterStoresAndMovesOn) {
  ScreenDriver ui;
  EditorForm& f = ui.Show(Editor);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("5");
  ASSERT_TRUE(f.Text1.Visible());
  EXPECT_EQ(f.Text1.Text(), "5");
  EXPECT_EQ(f.Text1.SelStart(), 1);
  EXPECT_EQ(f.Text1.Left(), f.fa.Left() + f.fa.CellLeft());
  EXPECT_EQ(f.Text1.Top(), f.fa.Top() + f.fa.CellTop());
  EXPECT_EQ(f.Text1.Width(), f.fa.CellWidth());
  EXPECT_EQ(f.Text1.Height(), f.fa.CellHeight());
  ui.Type(".25");
  ScreenDriver::SaveScreenshot(f, "grid_cell_editor");
  ui.Press(vbKeyReturn);
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.fa.TextMatrix(1, 1), "5.25");
  EXPECT_EQ(f.stored, (std::vector<std::string>{"1,1=5.25"}));
  EXPECT_EQ(f.fa.Col(), 2);
  EXPECT_EQ(f.fa.Tag(), "");
  // A double click edits the cell's whole text with the caret at its end.
  f.fa.SetTextMatrix(1, 2, "120.5");
  ui.DblClick(f.fa);
  ASSERT_TRUE(f.Text1.Visible());
  EXPECT_EQ(f.Text1.Text(), "120.5");
  EXPECT_EQ(f.Text1.SelStart(), 5);
  // Esc after typing keeps the old text.
  ui.Press(vbKeyEscape);
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.fa.TextMatrix(1, 2), "120.5");
  EXPECT_EQ(f.stored.size(), 1u);
  // A column the screen does not edit opens nothing.
  f.fa.SetCol(3);
  ui.Type("9");
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.fa.TextMatrix(1, 3), "");
}

TEST(GridCellEditor, UpAndDownStoreThenMoveWithinTheDataRows) {
  ScreenDriver ui;
  EditorForm& f = ui.Show(Editor);
  ASSERT_TRUE(ui.Focus(f.fa));
  // Up on the first row below the heading stores and stays.
  ui.Type("7");
  ui.Press(vbKeyUp);
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.fa.TextMatrix(1, 1), "7");
  EXPECT_EQ(f.fa.Row(), 1);
  // Down stores, then moves one row.
  ui.Type("8");
  ui.Press(vbKeyDown);
  EXPECT_EQ(f.fa.TextMatrix(1, 1), "8");
  EXPECT_EQ(f.fa.Row(), 2);
  // Down on the last row stores and stays.
  f.fa.SetRow(4);
  ui.Type("3");
  ui.Press(vbKeyDown);
  EXPECT_EQ(f.fa.TextMatrix(4, 1), "3");
  EXPECT_EQ(f.fa.Row(), 4);
  EXPECT_EQ(f.stored, (std::vector<std::string>{"1,1=7", "1,1=8", "4,1=3"}));
}

TEST(GridCellEditor, LeavingTheCellByMouseStoresIntoTheCellLeft) {
  ScreenDriver ui;
  EditorForm& f = ui.Show(Editor);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("4");
  Single x = 0, y = 0;
  f.fa.CellMiddle(3, 2, x, y);
  ui.MouseDown(f.fa, vbLeftButton, 0, x, y);
  ui.MouseUp(f.fa, vbLeftButton, 0, x, y);
  EXPECT_EQ(f.fa.TextMatrix(1, 1), "4");
  EXPECT_EQ(f.fa.TextMatrix(3, 2), "");
  EXPECT_EQ(f.fa.Row(), 3);
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.stored, (std::vector<std::string>{"1,1=4"}));
}

TEST(GridCellEditor, EnterOnTheLastColumnGoesToTheNextRow) {
  ScreenDriver ui;
  EditorForm& f = ui.Show(Editor);
  f.fa.SetCols(3);
  f.fa.SetCol(2);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("1");
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.fa.Row(), 2);
  EXPECT_EQ(f.fa.Col(), 1);
}

// An edit left open while the program rewrites the grid (a row command, a clear, a file read) is
// dropped, also where the row that comes under the editor shows the text the edited cell showed:
// every data cell of the column holds 10, and 12 is typed without Enter over row 2.
// Every row holding 10, and "12" typed over row 2 and left open.
bool OpenOverRowTwoOfTens(ScreenDriver& ui, EditorForm& f) {
  for (Long r = 1; r < 5; ++r) f.fa.SetTextMatrix(r, 1, "10");
  if (!ui.Focus(f.fa)) return false;
  ui.Run([&] { f.fa.Select(2, 1); });
  ui.Type("12");
  return f.Text1.Visible();
}

TEST(GridCellEditor, AnEditLeftOpenOverARewrittenGridStoresNothing) {
  // Row 2 taken out by a row command as the screens do it: the rows below move up.
  auto shiftUp = [](FlexGrid& g) {
    for (Long r = 2; r < g.Rows() - 1; ++r) g.SetTextMatrix(r, 1, g.TextMatrix(r + 1, 1));
    g.SetTextMatrix(g.Rows() - 1, 1, "");
  };
  struct Case {
    const char* name;
    std::function<void(FlexGrid&)> rewrite;
    std::string row2;  // what row 2 then shows
  };
  const Case cases[] = {
      {"a row removed", [](FlexGrid& g) { g.RemoveItem(2); }, "10"},
      {"a row moved up by its texts", shiftUp, "10"},
      {"the moved rows written through the flat array",
       [](FlexGrid& g) {
         for (Long r = 2; r < g.Rows(); ++r) g.SetTextArray(print::GridCellIndex(g, r, 1), "10");
       },
       "10"},
      {"a row moved up, then the grid one row shorter",
       [&](FlexGrid& g) {
         shiftUp(g);
         g.SetRows(g.Rows() - 1);
       },
       "10"},
      {"a row inserted below, the rows refilled",
       [](FlexGrid& g) {
         g.AddItem("\t10", 3);
         for (Long r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 1, "10");
       },
       "10"},
      {"cleared and read again", [](FlexGrid& g) {
         g.Clear();
         for (Long r = 1; r < g.Rows(); ++r) g.Cell(flexcpText, r, 1) = "10";
       },
       "10"},
      {"the rows pasted again", [](FlexGrid& g) {
         g.SetRowSel(g.Rows() - 1);
         g.SetClip("10\r10\r10");
         g.SetRowSel(2);
       },
       "10"},
      {"its own cell written with the text it had", [](FlexGrid& g) { g.SetTextMatrix(2, 1, "10"); }, "10"},
      {"a row inserted above", [](FlexGrid& g) { g.AddItem("\t10", 1); }, "10"},
      {"a row removed above", [](FlexGrid& g) { g.RemoveItem(1); }, "10"},
      {"the columns changed", [](FlexGrid& g) { g.SetCols(5); }, "10"},
      {"the grid cut to the row above", [](FlexGrid& g) { g.SetRows(2); }, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenDriver ui;
    EditorForm& f = ui.Show(Editor);
    ASSERT_TRUE(OpenOverRowTwoOfTens(ui, f));
    ui.Run([&] { c.rewrite(f.fa); });
    ui.Focus(f.fa);
    EXPECT_FALSE(f.Text1.Visible());
    if (f.fa.Rows() > 2) EXPECT_EQ(f.fa.TextMatrix(2, 1), c.row2);
    EXPECT_TRUE(f.stored.empty());
  }
}

// The program writing anything but the edited cell and its row's place leaves the edit its cell:
// a heading changed by an option, a total, another column of the row, rows below it.
TEST(GridCellEditor, AnEditLeftOpenLandsWhereTheProgramWroteOtherCells) {
  const struct {
    const char* name;
    std::function<void(FlexGrid&)> write;
  } cases[] = {
      {"formats, the current cell and the scroll position",
       [](FlexGrid& g) {
         g.Cell(flexcpBackColor, 1, 1, 4, 3) = QBColor(14);
         g.SetColWidth(2, 1200);
         g.SetTopRow(1);
       }},
      {"its heading", [](FlexGrid& g) { g.SetTextMatrix(0, 1, "水位(m)"); }},
      {"every heading through the flat array",
       [](FlexGrid& g) {
         for (Long c = 0; c < g.Cols(); ++c) g.SetTextArray(print::GridCellIndex(g, 0, c), "見出し");
       }},
      {"the row numbers", [](FlexGrid& g) {
         for (Long r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, std::to_string(r));
       }},
      {"another column of its row", [](FlexGrid& g) { g.Cell(flexcpText, 2, 3) = "99"; }},
      {"the row below", [](FlexGrid& g) { g.SetTextMatrix(3, 1, "11"); }},
      {"a row removed below", [](FlexGrid& g) { g.RemoveItem(3); }},
      {"a row added at the end", [](FlexGrid& g) { g.AddItem("\t7"); }},
      {"the grid grown", [](FlexGrid& g) { g.SetRows(8); }},
      {"the grid cut below it", [](FlexGrid& g) { g.SetRows(3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenDriver ui;
    EditorForm& f = ui.Show(Editor);
    ASSERT_TRUE(OpenOverRowTwoOfTens(ui, f));
    ui.Run([&] { c.write(f.fa); });
    ui.Focus(f.fa);
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_EQ(f.fa.TextMatrix(2, 1), "12");
    EXPECT_EQ(f.stored, (std::vector<std::string>{"2,1=12"}));
  }
}

// A screen that must know which event committed, and may refuse the value.
class CommitForm : public Form {
 public:
  CommitForm() : Form("CommitForm") {
    LayOut(*this, fa);
    print::GridCellEditing editing;
    editing.committed = [this](Long r, Long c, bool leavingCell) {
      events.push_back(std::to_string(r) + "," + std::to_string(c) + (leavingCell ? " leave" : " focus"));
      return fa.TextMatrix(r, c) != "bad";
    };
    print::WireGridCellEditor(fa, Text1, editing);
  }
  FlexGrid fa{*this, "fa"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> events;
};
FormRef<CommitForm> Commit;

TEST(GridCellEditor, CommitSaysWhichEventStoredAndARefusalKeepsTheMoveMark) {
  ScreenDriver ui;
  CommitForm& f = ui.Show(Commit);
  ASSERT_TRUE(ui.Focus(f.fa));
  ui.Type("bad");
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.fa.Col(), 1);  // refused: no move
  EXPECT_EQ(f.fa.Tag(), "R");
  ui.Type("ok");
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.fa.Col(), 2);
  EXPECT_EQ(f.fa.Tag(), "");
  ui.Type("5");
  ui.Run([&] { f.fa.Select(3, 3); });  // the cell changes while the editor is open
  EXPECT_EQ(f.fa.TextMatrix(1, 2), "5");
  EXPECT_FALSE(f.Text1.Visible());
  EXPECT_EQ(f.events, (std::vector<std::string>{"1,1 focus", "1,1 focus", "1,2 leave"}));
}

// A screen whose first column takes a default name when left empty; the others are numbers.
class DefaultForm : public Form {
 public:
  DefaultForm() : Form("DefaultForm") {
    LayOut(*this, fa);
    print::GridCellEditing editing;
    editing.stored = [this](Long r, Long c) {
      if (c == 1 && fa.TextMatrix(r, c).empty()) fa.SetTextMatrix(r, c, "名-" + std::to_string(r));
      stored.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + fa.TextMatrix(r, c));
    };
    editing.defaultWhenEmpty = [](Long, Long c) { return c == 1; };
    print::WireGridCellEditor(fa, Text1, editing);
  }
  FlexGrid fa{*this, "fa"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> stored;
};
FormRef<DefaultForm> Defaults;

// An empty cell opened and left as it was stores nothing, whichever way it is left, unless the
// screen gives it a default; a cell emptied by the user stores its empty text.
TEST(GridCellEditor, AnEmptyCellLeftAsOpenedStoresOnlyItsDefault) {
  ScreenDriver ui;
  DefaultForm& f = ui.Show(Defaults);
  ASSERT_TRUE(ui.Focus(f.fa));
  f.fa.Select(1, 2);
  ui.DblClick(f.fa);
  ASSERT_TRUE(f.Text1.Visible());
  ui.Press(vbKeyReturn);  // Enter still moves on
  EXPECT_EQ(f.fa.Col(), 3);
  ui.DblClick(f.fa);
  Single x = 0, y = 0;
  f.fa.CellMiddle(2, 2, x, y);
  ui.MouseDown(f.fa, vbLeftButton, 0, x, y);
  ui.MouseUp(f.fa, vbLeftButton, 0, x, y);
  EXPECT_FALSE(f.Text1.Visible());
  ui.DblClick(f.fa);
  EXPECT_FALSE(print::StoreGridCellEditor(f.fa, f.Text1));
  EXPECT_TRUE(f.stored.empty());
  // The name column takes its default.
  f.fa.Select(3, 1);
  ui.DblClick(f.fa);
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.fa.TextMatrix(3, 1), "名-3");
  // A number emptied by the user is stored empty.
  f.fa.SetTextMatrix(4, 2, "12.5");
  f.fa.Select(4, 2);
  ui.DblClick(f.fa);
  ui.Retype(f.Text1, "");
  ui.Press(vbKeyReturn);
  EXPECT_EQ(f.stored, (std::vector<std::string>{"3,1=名-3", "4,2="}));
}

}  // namespace
