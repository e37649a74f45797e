/*
 * Prints the overflow formulas with their legend, fills the coefficient table of the trapezoidal
 * weir and sets blocks of a long table side by side and over several pages. Position passes
 * through shared print state: PrintCurrentLine for the line, PrintGraphWidth for the end of a
 * formula piece, and PrintTableLeft and PrintTableRight for the block printed last. With
 * WeirTableFlow a caller tests Room, opens rows with NextRow and fills their cells, calls Flush
 * for each full block and once more with `last` set, then Finish.
 */
#include "reports/weir_conditions.h"

#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

namespace {

using print::LineY;

vb::String Slope(double v) { return vb::Format(v, "#000"); }

// Row pitch of a page table printed with rows as high as its characters.
vb::Single RowPitch(vb::Single size) { return CalcGroupKind == 1 ? size + 0.5f : size * 1.25f; }

}  // namespace

void PrintOverflowFormulas(const OverflowFormulaStyle& style) {
  PrintCurrentLine += 2;
  // Kept before the formulas move the current line, so that the legend starts level with the first
  // one.
  vb::Single legendLine = PrintCurrentLine;
  print::PrintRootFormula(*PrintTarget, PrintLeftX, LineY(), style.complete + "q =μ･h1", "2･g･h1", "", 4.0f, 1);
  PrintCurrentLine += 2;
  vb::String factor = "h1";
  print::PrintThreeBarFormula(*PrintTarget, PrintLeftX, LineY(), style.incomplete, factor, "2･g･h1", "", "", "", "", "q", "",
                              4.0f, 1, 2);
  PrintGraphHeight = LineY() + 2.5f;
  print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, PrintGraphHeight, "=α", "h2", "h1", 4.0f);
  print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "+β", 0, 4.0f, 0);
  // Read after the second formula has been extended and before the third is printed, which may
  // move PrintGraphWidth.
  const vb::Single legendX = PrintGraphWidth + 10;
  PrintCurrentLine += 3;
  print::PrintRootFormula(*PrintTarget, PrintLeftX, LineY(), style.submerged + "q =μ'･h2", "2g(h1-h2)", "",
                          style.submergedSize, 1);
  static const char* const kLegend[] = {"　  q:単位あたり越流量(m3/s･m)", "　 μ:完全越流の流量係数", "　μ':潜り越流の流量係数",
                                        "α,β:常数", "h1,h2:堰頂を基準とする上流及び下流", " 水深(m)-逆流時:h1,h2が入れ替わる｡"};
  const int lines = style.reverseFlowLine ? 6 : 5;
  // Counts on legendLine, so the current line stays on the submerged formula for the caller.
  for (int k = 0; k < lines; ++k) {
    PrintText = kLegend[k];
    const vb::Single y = PrintTopY + 5 * legendLine;
    if (k == 0)
      print::PrintRichTextAt(legendX, y, 0, PrintText, 0, style.legendSize, 0);
    else
      print::PrintTextAt(legendX, y, 0, PrintText, 0, style.legendSize, 0);
    legendLine += 1;
  }
}

void FillWeirCoefficientTable(vb::Integer choice) {
  static const char* const kRows[6][7] = {
      {" Case ", " 下流面勾配 ", " 上流面勾配 ", " 越流状態の境界(h2/h1) ", "  完全越流係数  ", " 不完全越流係数 ", " μ/μ' "},
      {"", "(m2/n2)", "(m1/n1)", " 完全  不完全   潜り ", "(μ)", "(-α/μ)(β/μ)", ""},
      {"①", "3/5以下", "0～3/4", "     0.6     0.7     ", "0.31+0.23･h1/W", "  0.030  1.018 ", "2.6"},
      {"②", "1/1付近", "0～3/2", "     0.45    0.8     ", "0.29+0.32･h1/W", "  0.200  1.090 ", "2.6"},
      {"③", "3/2付近", "0～3/1", "     0.25    0.8     ", "0.28+0.37･h1/W", "  0.124  1.032 ", "2.6"},
      {"④", "長方形断面", "h1/L<1/2", "     2/3     2/3     ", "0.35", "    -      -   ", "2.6"},
  };
  print::ClearPageTable();
  // Case n is at r = n + 1: choice 3 puts "%U" before each cell of r = 4, the row of ③. A choice
  // outside 1 to 4 marks no row.
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 7; ++k)
      PrintTableCells(r + 1, k + 1) = (r >= 2 && choice == r - 1 ? vb::String("%U") : vb::String()) + kRows[r][k];
  print::SetPageTableRows(2, 4);
}

vb::String WeirFaceSlopeText(int s, int c) {
  return "下流面勾配 m2/n2=" + Slope(Get(PondSideWeirSlopeM2, s, c)) + "/" + Slope(Get(PondSideWeirSlopeN2, s, c)) +
         "  上流面勾配 m1/n1=" + Slope(Get(PondSideWeirSlopeM1, s, c)) + "/" + Slope(Get(PondSideWeirSlopeN1, s, c));
}

// `headings` is kept and called again for each new block, so whatever it refers to has to live as
// long as this object, as does `t`.
WeirTableFlow::WeirTableFlow(print::ReportTarget& t, vb::Single size, vb::Single baseX, std::function<void()> headings)
    : t_(t), size_(size), baseX_(baseX), headings_(std::move(headings)) {
  PrintTableFontSize = size;
  // Small characters fit more rows on a page than the page table may hold.
  const int rows = static_cast<int>(std::floor(PrintLinesPerPage * 5 / RowPitch(size))) + 16;
  // At size 3 with a pitch of 3.5, 50 lines give 71 + 16 = 87 rows. The table is enlarged, not
  // shrunk, before the first headings go in.
  if (PrintTableLastRow < rows) DimensionPageTable(static_cast<vb::Integer>(rows));
  print::ClearPageTable();
  headings_();
}

// Body rows follow two heading rows, so the first call returns 3.
int WeirTableFlow::NextRow() {
  ++row_;
  return row_ + 2;
}

int WeirTableFlow::Rows() const { return row_; }

bool WeirTableFlow::FitsOnPage(int rows) const {
  // The table's rules stand half a millimetre under its rows.
  return PrintTopY + 5 * PrintCurrentLine + (rows + 2) * RowPitch(size_) + 0.5 <= PrintBottomY &&
         rows + 2 < PrintTableLastRow;
}

bool WeirTableFlow::Room(int more) const {
  return std::floor(PrintLinesPerPage * 4 / size_) > PrintCurrentLine + row_ + more + 3 && FitsOnPage(row_ + more + 1);
}

void WeirTableFlow::Flush(bool last) {
  ++block_;
  if (block_ == 2) {
    // The block width is known only after the first block is printed, hence at the second. The 0.1
    // allows for the gap the last block does not need: at 180 wide, blocks of 52 give 2.90 + 0.1,
    // so three, and they take 176.
    across_ = static_cast<int>(std::floor(PrintTableAreaWidth / (PrintTableRight - PrintTableLeft + 10) + 0.1));
    if (across_ <= 0) across_ = 1;
  }
  print::SetPageTableRows(2, row_);
  // The page ends when a further block really comes, so a full row of blocks leaves no empty page
  // behind.
  if (block_ > across_) {
    block_ = 1;
    EndPage(t_);
    PrintCurrentLine = 0;
    band_ = 0;
  }
  vb::Single x = baseX_ + (block_ - 1) * (PrintTableRight - PrintTableLeft + 10);
  // The tallest block of the row with its two heading rows; Finish moves down by it.
  band_ = std::max(band_, 2 + row_);
  vb::Single size = size_, rule = 0;
  vb::Integer pitch = 1;
  print::PrintPageTable(x, size, rule, pitch);
  row_ = 0;
  if (last) return;
  // The row is full and the next block goes to a new page. The line is set to its top already now,
  // because Room measures the next block from it.
  if (block_ >= 2 && block_ % across_ == 0) {
    PrintCurrentLine = 0;
    band_ = 0;
  }
  print::ClearPageTable();
  headings_();
}

void WeirTableFlow::Finish(vb::Single nominal) {
  PrintCurrentLine = static_cast<vb::Single>(vb::CInt(PrintCurrentLine + band_ * nominal / 4));
}

}  // namespace reports
