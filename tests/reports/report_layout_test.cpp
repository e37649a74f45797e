/*
 * Checks how a table's rows are divided into blocks and how a long note is wrapped onto indented
 * lines. The planner takes a row count and the page orientation and leaves its plan in
 * TableRowsPerBlock and TableBlockCount, where a later call for a long table finds it again. The
 * note printer moves PrintCurrentLine on by one for each line and leaves the last line in
 * PrintText. All of this is global, so the tests set the orientation, frame and current line
 * before they call either one.
 */
#include "reports/report_layout.h"

#include <gtest/gtest.h>

#include "../print/print_fixture.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"

namespace {

using namespace reports;
using namespace model;
using pagemodel::OpKind;

class ReportLayoutTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    PrintOrientation = 1;
    DimensionPageTable(50);
    PrintCurrentLine = 3;
  }
};

TEST_F(ReportLayoutTest, BlockPlanFollowsRowCountAndOrientation) {
  struct Case {
    int n, portraitR, portraitB, landscapeR, landscapeB;
  };
  // The block count is the row count divided by the rows per block, rounded up. 41 rows make 3
  // blocks in both orientations: 20 + 20 + 1 in portrait, 15 + 15 + 11 in landscape.
  const Case cases[] = {{0, 12, 0, 12, 0},   {12, 12, 1, 12, 1},  {13, 10, 2, 10, 2},  {30, 15, 2, 15, 2},
                        {40, 20, 2, 20, 2},  {41, 20, 3, 15, 3},  {45, 25, 2, 15, 3},  {57, 30, 2, 20, 3},
                        {70, 35, 2, 25, 3},  {81, 40, 3, 25, 4},  {100, 40, 3, 25, 4}};
  for (const Case& c : cases) {
    for (int orientation : {1, 2}) {
      PrintOrientation = static_cast<vb::Integer>(orientation);
      SetPrintPageFrame(orientation);
      vb::Integer n = static_cast<vb::Integer>(c.n);
      PlanTableRowBlocks(n);
      EXPECT_EQ(TableRowsPerBlock, orientation == 1 ? c.portraitR : c.landscapeR) << c.n << " " << orientation;
      EXPECT_EQ(TableBlockCount, orientation == 1 ? c.portraitB : c.landscapeB) << c.n << " " << orientation;
    }
  }
}

TEST_F(ReportLayoutTest, LongTableKeepsLastPlanOrCapsWithoutOne) {
  PrintOrientation = 1;
  SetPrintPageFrame(1);
  vb::Integer n = 100;
  PlanTableRowBlocks(n);
  // The plan for 100 rows left 40 rows per block. 150 rows keep that and need 150 / 40, rounded up
  // to 4 blocks.
  n = 150;
  PlanTableRowBlocks(n);
  EXPECT_EQ(TableRowsPerBlock, 40);
  EXPECT_EQ(TableBlockCount, 4);

  // No earlier plan: the page-sized block instead of a division by zero.
  TableRowsPerBlock = 0;
  PlanTableRowBlocks(n);
  EXPECT_EQ(TableRowsPerBlock, 40);
  EXPECT_EQ(TableBlockCount, 4);
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  TableRowsPerBlock = 0;
  PlanTableRowBlocks(n);
  EXPECT_EQ(TableRowsPerBlock, 25);
  // Landscape falls back to 25 rows, and 150 / 25 is exactly 6.
  EXPECT_EQ(TableBlockCount, 6);
}

// Planning empties the cells, so a caller must plan first and fill the table afterwards.
TEST_F(ReportLayoutTest, PlanClearsThePageTable) {
  PrintTableCells(1, 1) = "x";
  vb::Integer n = 5;
  PlanTableRowBlocks(n);
  EXPECT_EQ(PrintTableCells(1, 1), "");
}

TEST_F(ReportLayoutTest, NoteWidthDependsOnFirstIndent) {
  // Portrait: 37 places for indents 0 and 2, 36 for 4, 34 for 8.
  const struct {
    int indent;
    int width;
  } cases[] = {{0, 37}, {2, 37}, {4, 36}, {6, 35}, {8, 34}};
  for (const auto& c : cases) {
    target.StartDoc();
    PrintCurrentLine = 0;
    // Two half-width letters take one full-width place, so 2W of them just fill a line and one
    // more starts a second. At indent 4 that is 72 and 73 letters.
    PrintIndentedWrappedNote(vb::String(c.width * 2, 'a'), c.indent, 0);
    EXPECT_EQ(PrintCurrentLine, 1) << c.indent;
    target.StartDoc();
    PrintCurrentLine = 0;
    PrintIndentedWrappedNote(vb::String(c.width * 2 + 1, 'a'), c.indent, 0);
    EXPECT_EQ(PrintCurrentLine, 2) << c.indent;
  }
}

TEST_F(ReportLayoutTest, NoteCutsByCharactersAndLastLineTakesTheRest) {
  // 37 full-width places; one full-width character is two bytes.
  vb::String full;
  for (int k = 0; k < 74; ++k) full += "あ";
  full += "a";  // 2W places plus half a place: Int(74.5/37 + 0.99) = 3 lines
  PrintIndentedWrappedNote(full, 2, 4);
  auto lines = Texts();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(PrintCurrentLine, 6);
  // vb::Len counts characters, not bytes, so the indent and the 37 full-width characters simply
  // add up.
  EXPECT_EQ(vb::Len(lines[0]), 2 + 37);
  EXPECT_EQ(lines[1].substr(0, 4), "    ");
  EXPECT_EQ(vb::Len(lines[1]), 4 + 37);
  EXPECT_EQ(lines[2], "    a");
  EXPECT_EQ(PrintText, "    a");

  // Exactly 2W places: two lines, the second takes the whole rest.
  target.StartDoc();
  PrintCurrentLine = 0;
  vb::String wide;
  for (int k = 0; k < 74; ++k) wide += "あ";
  // 74 / 37 + 0.99 = 2.99, which Int cuts to 2, so a note that fills its lines exactly gets no
  // empty third line.
  PrintIndentedWrappedNote(wide, 0, 2);
  lines = Texts();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(vb::Len(lines[1]), 2 + 37);

  // Half-width text cuts after W characters, narrower than a line.
  target.StartDoc();
  PrintCurrentLine = 0;
  PrintIndentedWrappedNote(vb::String(40, 'b') + "いいいいいいいいいいいいいいいいいいいいいいいいいいいいいいいいい", 0, 0);
  lines = Texts();
  ASSERT_EQ(lines.size(), 2u);
  // The first line takes 37 of the 40 letters although they fill only half its width; the other 3
  // go to the second line with the full-width text.
  EXPECT_EQ(lines[0], vb::String(37, 'b'));
}

// A note of one line uses the first indent, 4, and never the second, 6. The line counter goes from
// the fixture's 3 to 4.
TEST_F(ReportLayoutTest, NotePrintsAtLeftEdgeOnEachNextLine) {
  PrintIndentedWrappedNote("短い注記", 4, 6);
  const auto texts = OpsOf(OpKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "    短い注記");
  EXPECT_EQ(PrintCurrentLine, 4);
}

}  // namespace
