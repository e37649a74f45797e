#include "print/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model_state.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print_fixture.h"

namespace {

using namespace print;
using namespace model;
using pagemodel::Colour;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class PageTableTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    SetColourLineStyles();
    CalcGroupKind = 1;
    PrintCurrentLine = 0;
    DimensionPageTable(40);
    ClearPageTable();
    PrintTableRowGroups = 2;
    PrintTableGroupRows(1) = 2;
    PrintTableGroupRows(2) = 3;
  }
  void Print(vb::Single size = 4, vb::Single rule = 0, vb::Integer pitch = 1) {
    vb::Single left = 25;
    PrintPageTable(left, size, rule, pitch);
    lastSize = size;
  }
  std::vector<const DrawOp*> Horizontal() const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : OpsOf(OpKind::Line)) {
      if (op->points[0].y == op->points[1].y) out.push_back(op);
    }
    return out;
  }
  std::vector<const DrawOp*> Vertical() const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : OpsOf(OpKind::Line)) {
      if (op->points[0].x == op->points[1].x) out.push_back(op);
    }
    return out;
  }
  vb::Single lastSize = 0;
};

TEST_F(PageTableTest, ColumnsComeFromRowOneAndWideDataShrinks) {
  PrintTableCells(1, 1) = "No.";
  PrintTableCells(1, 2) = "    時間ti   ";
  PrintTableCells(2, 2) = "(分)";
  PrintTableCells(3, 1) = "1";
  PrintTableCells(3, 2) = "123456789012345";
  Print();
  // 3 bytes -> 5.556 mm -> 6; 13 bytes -> 24.076 mm -> 24.
  EXPECT_FLOAT_EQ(PrintTableLeft, 25);
  EXPECT_FLOAT_EQ(PrintTableRight, 25 + 6 + 24);
  const double pitch = 4.5, top = PrintTopY;
  EXPECT_NEAR(PrintTableBottom, top + 5 * pitch + 0.5, 1e-4);
  const auto wide = target.OnlyText("123456789012345");
  EXPECT_LT(wide.op->font.sizePt, MmToPrintFontSize(4));
  EXPECT_LE(wide.op->widthMm, 24 + 1e-4);
  // it keeps 0.5 mm from both rules of its cell, as a zoomed preview shows them
  EXPECT_NEAR(wide.x, 25 + 6 + 0.5, 1e-4);
  EXPECT_LE(wide.x + wide.op->widthMm, 25 + 6 + 24 - 0.5 + 1e-4);
  // Cells are centred in their column, on the row's line.
  const auto one = target.OnlyText("1");
  EXPECT_NEAR(one.x, 25 + (6 - PageTableTextWidth("1", 4)) / 2, 1e-4);
  EXPECT_NEAR(one.op->points[0].y + one.op->heightMm, top + 3 * pitch, 1e-4);
  // One rule between the two columns, one between the two groups (after row 2).
  const auto v = Vertical();
  ASSERT_EQ(v.size(), 3u);  // left edge, right edge, the column rule
  const auto h = Horizontal();
  ASSERT_EQ(h.size(), 3u);  // top, bottom, the group rule
  EXPECT_TRUE(std::any_of(h.begin(), h.end(), [&](const DrawOp* op) {
    return std::abs(op->points[0].y - (top + 2 * pitch + 0.5)) < 1e-4;
  }));
}

TEST_F(PageTableTest, MarksColourUnderlineAndNarrowerExponentHeadings) {
  PrintTableCells(1, 1) = "Q(m**3)";
  PrintTableCells(1, 2) = "判定";
  PrintTableCells(3, 1) = "%Uabc";
  PrintTableCells(3, 2) = "Over";
  Print();
  EXPECT_FLOAT_EQ(PrintTableRight, 25 + 11 + 7);  // 6 bytes counted of "Q(m**3)", 4 of "判定"
  const auto abc = target.OnlyText("abc");
  EXPECT_TRUE(abc.op->font.underline);
  const auto over = target.OnlyText("Over");
  EXPECT_EQ(over.op->textColour, Colour::Qb(12));
  EXPECT_FALSE(over.op->font.underline);
  EXPECT_EQ(target.OnlyText("判定").op->textColour, Colour::Qb(0));
  EXPECT_EQ(PrintUnderlineNext, 0);
}

TEST_F(PageTableTest, SizeZeroIsFittedToTheLineWidth) {
  for (int c = 1; c <= 10; ++c) PrintTableCells(1, c) = std::string(20, 'x');  // 200 bytes
  Print(0);
  EXPECT_NEAR(lastSize, 1.55, 1e-4);
  // Nothing fits: the smallest size, not zero.
  for (int c = 1; c <= 20; ++c) PrintTableCells(1, c) = std::string(100, 'x');
  Print(0);
  EXPECT_FLOAT_EQ(lastSize, 1.0f);
}

TEST_F(PageTableTest, TwoUpperHeadingRowsBoxEachAndOpenAboveColumnOne) {
  PrintTableCells(-1, 1) = "区分";
  PrintTableCells(-1, 2) = "流量";
  PrintTableHeadSpans(-1, 1) = 1;
  PrintTableHeadSpans(-1, 2) = 2;
  PrintTableCells(0, 1) = "";
  PrintTableCells(0, 2) = "流入";
  PrintTableCells(0, 3) = "放流";
  PrintTableHeadSpans(0, 1) = 1;
  PrintTableHeadSpans(0, 2) = 1;
  PrintTableHeadSpans(0, 3) = 1;
  PrintTableCells(1, 1) = "時刻";
  PrintTableCells(1, 2) = "m3/s";
  PrintTableCells(1, 3) = "m3/s";
  PrintTableRowGroups = 1;
  PrintTableGroupRows(1) = 1;
  Print(4, 0, 0);  // 5 mm rows: each heading row fills its line
  EXPECT_FLOAT_EQ(PrintCurrentLine, 2);
  const double w1 = 7, w = 7;  // four bytes each at 1.852 mm
  // The spanning cell of row -1 covers columns 2 and 3.
  EXPECT_NEAR(target.OnlyText("流量").x, 25 + w1 + (2 * w - PageTableTextWidth("流量", 4)) / 2, 1e-4);
  // The main block's top edge starts at the end of column 1.
  const double mainTop = PrintTopY + 2 * 5 + 0.5;
  bool topFromColumnOne = false, topFromLeft = false;
  for (const DrawOp* op : Horizontal()) {
    if (std::abs(op->points[0].y - mainTop) > 1e-4) continue;
    const double x1 = std::min(op->points[0].x, op->points[1].x);
    if (std::abs(x1 - (25 + w1)) < 1e-4) topFromColumnOne = true;
    if (std::abs(x1 - 25) < 1e-4) topFromLeft = true;
  }
  EXPECT_TRUE(topFromColumnOne);
  // The row-0 box's bottom edge lies on that line from the left, as the box of its own row.
  EXPECT_TRUE(topFromLeft);
  EXPECT_EQ(OpsOf(OpKind::Line).size(), 4u + 1u + 4u + 2u + 4u + 2u);  // boxes and column rules of 3 passes
}

TEST_F(PageTableTest, GroupRulesFollowEachGroupButTheLast) {
  PrintTableCells(1, 1) = "No.";
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = 10;
  PrintTableGroupRows(3) = 10;
  Print(4, 0, 0);  // 5 mm rows
  const auto h = Horizontal();
  ASSERT_EQ(h.size(), 4u);
  std::vector<double> ys;
  for (const DrawOp* op : h) ys.push_back(op->points[0].y - PrintTopY - 0.5);
  std::sort(ys.begin(), ys.end());
  EXPECT_NEAR(ys[1], 2 * 5, 1e-4);
  EXPECT_NEAR(ys[2], 12 * 5, 1e-4);
  EXPECT_NEAR(ys[3], 22 * 5, 1e-4);
}

TEST_F(PageTableTest, AnEmptyHeadingRowDrawsNothing) {
  PrintTableCells(3, 1) = "data";
  Print();
  EXPECT_TRUE(Ops().empty());
  EXPECT_FLOAT_EQ(PrintTableRight, PrintTableLeft);
}

TEST_F(PageTableTest, ClearEmptiesCellsAndSpansButKeepsGroups) {
  PrintTableCells(-1, 20) = "x";
  PrintTableCells(40, 1) = "y";
  PrintTableHeadSpans(0, 14) = 3;
  ClearPageTable();
  EXPECT_EQ(PrintTableCells(-1, 20), "");
  EXPECT_EQ(PrintTableCells(40, 1), "");
  EXPECT_FLOAT_EQ(PrintTableHeadSpans(0, 14), 0);
  EXPECT_EQ(PrintTableGroupRows(2), 3);
}

class PageNumberTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    PrintPageNumbers = 1;
    PrintStartNumber = 1;
    PrintFirstNumberedPage = 1;
    PageNumberStyle = 1;
    PageNumberPosition = 1;
    PrintPendingChapter = 0;
    for (int k = 1; k <= 10; ++k) PrintChapterStartPages(k) = 0;
  }
  // Ends n pages as the print window counts them (from PrintStartNumber - 1) and returns the
  // page-number texts printed on each.
  std::vector<std::string> EndPages(int n) {
    PrintPageCounter = static_cast<vb::Single>(PrintStartNumber - 1);
    std::vector<std::string> texts;
    for (int p = 0; p < n; ++p) {
      if (p > 0) target.NewPage();
      vb::Integer mode = 1;
      PrintPageNumber(mode);
      const auto& ops = target.Ops(target.PageCount() - 1);
      texts.push_back(ops.empty() ? "-" : ops.back().text);
    }
    return texts;
  }
};

TEST_F(PageNumberTest, NumberingFromPageTwoStartsAtTheStartNumber) {
  PrintStartNumber = 5;
  PrintFirstNumberedPage = 2;
  EXPECT_EQ(EndPages(3), (std::vector<std::string>{"-", "  5", "  6"}));  // "-": nothing printed
  const auto hit = target.OnlyText("  5");
  EXPECT_NEAR(hit.x, PrintRightX - 10, 1e-4);
  EXPECT_NEAR(hit.y + hit.op->heightMm, PrintBottomY, 1e-4);
}

TEST_F(PageNumberTest, StylesAndPositions) {
  PageNumberStyle = 2;
  PageNumberPosition = 2;
  EXPECT_EQ(EndPages(1), (std::vector<std::string>{"-1-"}));
  EXPECT_NEAR(target.OnlyText("-1-").x, PrintLeftX + (PrintRightX - PrintLeftX) / 2 - 7, 1e-4);
  PageNumberStyle = 3;
  PageNumberPosition = 3;
  target.NewPage();
  EXPECT_EQ(EndPages(1), (std::vector<std::string>{"(1)"}));
  EXPECT_NEAR(target.OnlyText("(1)").x, PrintLeftX, 1e-4);
}

TEST_F(PageNumberTest, AllSettingsAtOneLeaveItToTheFooterAndChaptersAreRecorded) {
  PrintPendingChapter = 3;
  EXPECT_EQ(EndPages(2), (std::vector<std::string>{"-", "-"}));
  EXPECT_EQ(PrintChapterStartPages(3), 1);
  EXPECT_EQ(PrintPendingChapter, 0);
  EXPECT_FLOAT_EQ(PrintPageCounter, 2);
  // A chapter starting on the page in progress gets the next count; nothing is counted or printed.
  PrintPendingChapter = 4;
  vb::Integer mode = 3;
  PrintPageNumber(mode);
  EXPECT_EQ(PrintChapterStartPages(4), 3);
  EXPECT_FLOAT_EQ(PrintPageCounter, 2);
  // Page numbers off: nothing printed even with other settings.
  PrintPageNumbers = 2;
  PrintStartNumber = 5;
  EXPECT_EQ(EndPages(1), (std::vector<std::string>{"-"}));
}

TEST_F(PageTableTest, WrappedNoteSplitsAfterALineAndIndentsTheRest) {
  PrintCurrentLine = 3;
  vb::String text;
  for (int i = 0; i < PrintCharsPerLine + 2; ++i) text += "あ";
  vb::Single indent = 3;
  PrintWrappedNote(text, indent);
  ASSERT_EQ(OpsOf(OpKind::Text).size(), 1u);
  EXPECT_FLOAT_EQ(PrintCurrentLine, 3);
  vb::String longer = text + "い";
  PrintWrappedNote(longer, indent);
  const auto t = OpsOf(OpKind::Text);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1]->text, text);
  EXPECT_EQ(t[2]->text, "い");
  EXPECT_NEAR(t[2]->points[0].x, PrintLeftX + 6, 1e-4);
  EXPECT_NEAR(t[2]->points[0].y + t[2]->heightMm, PrintTopY + 4 * 5, 1e-4);
  EXPECT_FLOAT_EQ(PrintCurrentLine, 4);
}

}  // namespace
