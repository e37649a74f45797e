// One page with every primitive and text form of the print core, recorded and, when
// TARVO_REPORT_PNG_DIR is set, saved as PNG for review.
#include <gtest/gtest.h>

#include "model/print_state.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "platform/runtime/vb.h"
#include "model/model_state.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

namespace {

using namespace print;

// Draws on model::PrintTarget, which the caller must have set and started a document on. Positions
// and sizes are in millimetres, and the items are spaced by fixed coordinates, so a new one needs
// a free area of the page.
void DrawSamplePage() {
  model::DrawingOnPrinter = 1;
  SetColourLineStyles();
  PrintTextAt(25, 30, 0, "印刷基本要素の見本", 0, 6, 0);
  // Lines in the five pen styles, and a thick one.
  for (int style = 0; style <= 4; ++style) {
    // Styles 0 to 4 land at y = 40, 46, 52, 58 and 64, which leaves 72 free for the thick line.
    const vb::Single y = 40 + style * 6;
    // CurveColours is read from index 1, hence style + 1.
    PrintLine(25, y, 95, y, 0.3f, style, model::CurveColours(style + 1));
    PrintTextAt(100, y, 0, "線種 " + std::to_string(style), 3, 3, 0);
  }
  PrintLine(25, 72, 95, 72, model::ThickPenWidth, 0, 0);
  PrintTextAt(100, 72, 0, "太線 0.5mm", 3, 3, 0);
  // Boxes, circles, ellipses, quadrilateral.
  PrintRectangleOutline(130, 40, 180, 70, 0.1f, 0, 0);
  PrintFilledRectangle(135, 45, 150, 55, 0, 14);
  PrintFilledRectangle(155, 45, 175, 55, 1, 0);
  // The angles are in radians: 6.28 is just short of a full turn, while the 3.14 of the first
  // ellipse below gives half of one.
  PrintCircleArc(145, 62, 5, 0, 6.28f, 0.2f, 0, 9);
  PrintFilledCircle(165, 62, 4, 0, 6.28f, 2, 0, 12);
  PrintEllipseArc(25, 80, 75, 100, 0, 3.14f, 0.3f, 0, 2);
  PrintEllipseArc(80, 80, 120, 100, 0, 6.28f, 0.1f, 1, 4);
  PrintFilledQuadrilateral(130, 80, 180, 85, 170, 100, 135, 95, 0.1f, 0, 0, 11);
  PrintStrokeSymbol(model::PrintTarget, 30, 110);
  PrintStrokeSymbol(model::PrintTarget, 40, 110);
  PrintTextAt(50, 112, 0, "ハッチ記号", 3, 3, 0);
  PrintUnderlineSegment(100, 115, 40);
  PrintTextAt(100, 112, 0, "下線", 0, 3, 0);
  // Alignment codes around one point.
  const struct {
    vb::Single x;
    int code;
    const char* text;
  } aligned[] = {{135, 0, "左下0"}, {160, 4, "中央4"}, {185, 8, "右上8"}};
  // A cross of thin lines, 16 wide and 12 high, marks the anchor point, so the picture shows on
  // which side of it each alignment code puts the text.
  for (const auto& a : aligned) {
    PrintLine(a.x - 8, 110, a.x + 8, 110, 0.1f, 2, 8);
    PrintLine(a.x, 104, a.x, 116, 0.1f, 2, 8);
    PrintTextAt(a.x, 110, 0, a.text, static_cast<vb::Single>(a.code), 2.5f, 4);
  }
  // Rich texts with raised parts, shrinking and the warning colour.
  PrintRichTextAt(25, 130, 0, "qo :浸透容量 (m3/s)  面積 A (cm2)", 0, 4, 0);
  PrintRichTextAt(25, 138, 0, "tc = 2.40×10**-4×(L/√S)**0.7", 0, 4, 0);
  PrintRichTextAt(25, 146, 0, "r = a/(t^^n/m +b)   Q = C·B·H**1.5", 0, 4, 0);
  PrintRichTextAt(25, 154, 60, "幅60mmに縮小される長い文字列の例です。ABCDEFG", 0, 4, 0);
  // The frame runs from x = 25 to 85, the 60 mm allowed for the text above, and so shows whether
  // the shrinking keeps within it.
  PrintRectangleOutline(25, 150, 85, 155, 0.1f, 2, 8);
  // A global switch, not an argument, so it has to be set directly before the text it is meant
  // for.
  model::PrintUnderlineNext = 1;
  PrintRichTextAt(25, 162, 0, "Over 下線付き警告色", 0, 4, 12);
  PrintRichTextAt(100, 162, 50, "枠内中央(9)", 9, 4, 0);
  // Again the frame equals the width passed to the text: 100 to 150 is 50 mm.
  PrintRectangleOutline(100, 157, 150, 162, 0.1f, 2, 8);
  model::PrintTextVertical = 1;
  PrintTextAt(190, 130, 0, "縦書き -90°", 0, 4, 0);
  // Without this reset the global would also turn the texts of the pages that follow.
  model::PrintTextVertical = 0;
  vb::String markup = "%BQ%N = 1.25 (m%S3%N/s) %U下線%N %I斜体";
  // PrintMarkupText receives only the target and the string, so angle, position and font size must
  // already be set on the target.
  model::PrintTarget->SetTextAngle(0);
  model::PrintTarget->SetCurrentX(25);
  model::PrintTarget->SetCurrentY(170);
  model::PrintTarget->SetFontSize(MmToPrintFontSize(4));
  PrintMarkupText(*model::PrintTarget, markup);
  model::PrintTarget->SetFontBold(false);
  model::PrintTarget->SetFontItalic(false);
}

void DrawFormulaPage() {
  auto& t = *model::PrintTarget;
  PrintTextAt(25, 30, 0, "数式の見本", 0, 6, 0);
  PrintFractionFormula(t, 25, 50, "r =", "a", "t**n/m +b", 4);
  PrintFractionFormula(t, 110, 50, "Q =", "1", "360", 4);
  // Continues the formula to its left, Q = 1/360 ・f・r・A, at the x held in the global
  // PrintGraphWidth. Keep it directly behind that formula, before another one is drawn.
  PrintTextAt(model::PrintGraphWidth, 50, 0, "・f・r・A", 0, 4, 0);
  PrintTwoFractionFormula(t, 25, 80, "V =", "Qc", "Qp", "(1 - ", ")", "2", "", "", "×Qp×T", 4);
  PrintRootFormula(t, 25, 105, "D =", "4A/3.14159", "", 4, 1);
  PrintRootFormula(t, 110, 105, "v =", "2gH", "n", 4, 2);
  vb::String factor = "C·B";
  PrintThreeBarFormula(t, 25, 135, "Q =", factor, "2g", "H", "1", "", "×H", "A", "", 4, 1, 2);
  // The second call shows the same kind of formula without a factor in front of the root.
  factor.clear();
  PrintThreeBarFormula(t, 110, 135, "h =", factor, "Q", "C", "B", "", "", "Qc", "2g", 4, 1, 1);
}

// The table functions take their content from globals: cells, heading spans and row groups are
// filled first, then PrintPageTable draws them from PrintCurrentLine on.
void DrawTablePage() {
  using namespace model;
  CalcGroupKind = 1;
  PrintCurrentLine = 0;
  PrintTextAt(PrintLeftX, PrintTopY, 0, "３．計算結果（ピーク値）", 0, 4, 0);
  PrintCurrentLine = 2;
  // The table has to be dimensioned before it is cleared or a cell is written.
  DimensionPageTable(20);
  ClearPageTable();
  const char* heading[] = {"Case", "最大流入量", "最大放流量", "許容放流量", "最高水位", "判定"};
  const char* units[] = {"", "(m3/s)", "(m3/s)", "(m3/s)", "(m)", ""};
  for (int c = 1; c <= 6; ++c) {
    // Table columns count from 1 and the C++ arrays from 0.
    PrintTableCells(1, c) = heading[c - 1];
    PrintTableCells(2, c) = units[c - 1];
  }
  PrintTableCells(0, 1) = "";
  PrintTableCells(0, 2) = "流量";
  // The upper headings span 1 + 3 + 2 columns, which must add up to the six columns of the table.
  PrintTableHeadSpans(0, 1) = 1;
  PrintTableHeadSpans(0, 2) = 3;
  PrintTableHeadSpans(0, 3) = 2;
  PrintTableCells(0, 3) = "水位";
  const char* rows[][6] = {{"1", "12.345", "1.234", "1.500", "15.250", "OK"},
                           {"2", "12.345", "1.612", "1.500", "15.870", "Over"},
                           {"3", "12.345", "1.498", "1.500", "15.400", "%UOK"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 1; c <= 6; ++c) PrintTableCells(3 + r, c) = rows[r][c - 1];
  }
  // Two row groups: the two heading rows 1 and 2, then the three data rows 3 to 5. Row 0 with the
  // spanning headings is not counted.
  PrintTableRowGroups = 2;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = 3;
  vb::Single left = PrintLeftX, size = 4, rule = 0;
  vb::Integer pitch = 1;
  PrintPageTable(left, size, rule, pitch);
  // A second block fitted to the line, with 5 mm rows.
  PrintCurrentLine = 12;
  // The second table writes nothing to row 0, so the spanning headings of the first would
  // otherwise still be in the cells.
  ClearPageTable();
  for (int c = 1; c <= 12; ++c) {
    PrintTableCells(1, c) = c == 1 ? "時刻(分)" : "Q" + std::to_string(c - 1) + "(m3/s)";
    // Rows 2 to 5 get the times 10, 20, 30 and 40 minutes.
    for (int r = 2; r <= 5; ++r) PrintTableCells(r, c) = c == 1 ? std::to_string((r - 1) * 10) : "0.123";
  }
  // One heading row and four data rows this time, matching rows 1 to 5 filled above.
  PrintTableGroupRows(1) = 1;
  PrintTableGroupRows(2) = 4;
  size = 0;
  pitch = 0;
  PrintPageTable(left, size, rule, pitch);
  PrintCurrentLine = 20;
  vb::String note = "※ 許容放流量を超えるケースは赤字（Over）で示す。最高水位はＨＷＬ以下であることを確認し、"
                    "超える場合は放流施設の断面を見直すこと。";
  vb::Single indent = 2;
  PrintWrappedNote(note, indent);
  // PrintPageNumber is passed nothing but a mode, so numbering, style, position and page counter
  // are all set as globals beforehand.
  PrintPageNumbers = 1;
  PrintStartNumber = 3;
  PrintFirstNumberedPage = 1;
  PageNumberStyle = 2;
  PageNumberPosition = 2;
  PrintPageCounter = 2;
  vb::Integer mode = 1;
  PrintPageNumber(mode);
}

TEST(SamplePage, EveryPrimitiveAndTextFormOnOnePage) {
  pagemodel::DocumentTarget target(printer::QtFontMetrics::Instance());
  model::PrintTarget = &target;
  model::PrintFontScale = 0.926f;
  // The paper size is set before StartDoc so that it holds from the first page.
  target.SetPaperSize(9);
  target.StartDoc();
  DrawSamplePage();
  target.NewPage();
  DrawFormulaPage();
  target.NewPage();
  DrawTablePage();
  target.EndDoc();
  // The target is a local object. The global pointer is cleared before the assertion, which could
  // leave the function early and let the pointer outlive it.
  model::PrintTarget = nullptr;
  // StartDoc opens the first page and the two NewPage calls add the others.
  ASSERT_EQ(target.PageCount(), 3);
  const auto& ops = target.Doc().GetPage(0).ops;
  EXPECT_GT(ops.size(), 60u);
  printer::SaveReviewPngs(target.Doc(), "print_core_sample");
}

}  // namespace
