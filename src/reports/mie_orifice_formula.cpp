// The orifice formulas of the Mie-prefecture manual with the C1 table by X = hi/a and the
// bell-mouth note, printed in place of the general outlet formulas.
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

// Prints the free-flow and pressure-flow orifice formulas, then the C1 table or the bell-mouth
// note if some outlet in some case calls for it. Room starts a new page when a block would pass
// the last line, and NextLine steps down and gives the y to print at, so Room has to come before
// the block's first NextLine.
void Room(print::ReportTarget& t, int lines) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
}

vb::Single NextLine() {
  PrintCurrentLine += 1;
  return PrintTopY + 5 * PrintCurrentLine;
}

// The C1 table: condition and value, down the left pair of columns and then the right pair.
const char* const kC1Table[8][4] = {
    {" 条 件 ", "         C1の値         ", " 条 件 ", "         C1の値         "},
    {"X＜1.4", "C1=0.60               ", "X＜5.0", "C1=0.75+0.04×(X-4.5) "},
    {"X＜1.5", "C1=0.60+0.10×(X-1.4) ", "X＜6.0", "C1=0.77+0.01×(X-5.0) "},
    {"X＜2.0", "C1=0.61+0.08×(X-1.5) ", "X＜6.5", "C1=0.78+0.02×(X-6.0) "},
    {"X＜2.5", "C1=0.65+0.06×(X-2.0) ", "X＜7.5", "C1=0.79+0.006×(X-6.5)"},
    {"X＜3.0", "C1=0.68+0.06×(X-2.5) ", "X＜8.0", "C1=0.796+0.008×(X-7.5)"},
    {"X＜3.5", "C1=0.71+0.04×(X-3.0) ", "X≧8.0", "C1=0.8                "},
    {"X＜4.5", "C1=0.73+0.02×(X-3.5) ", "", ""},
};

}  // namespace

void PrintMieOrificeFormula(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  Room(t, 15);
  print::PrintTextAt(PrintLeftX, NextLine(), 0, vb::Space(8) + "（流量公式と係数）三重県宅地等開発事業に関する技術マニュアル準拠", 0, 4, 0);
  print::PrintTextAt(PrintLeftX, NextLine(), 0, vb::Space(12) + "○ 放流口が開水路状態(HL≦H≦HL+DL)のとき", 0, 4, 0);
  // The y is kept because this line is printed in two parts: the root formula, then the rest from
  // PrintGraphWidth. A second NextLine would put the rest one line lower.
  vb::Single y = NextLine();
  print::PrintRootFormula(*PrintTarget, PrintLeftX, y, vb::Space(15) + "Q = 0.6･", "g", "", 4, 1);
  print::PrintRichTextAt(PrintGraphWidth, y, 0, "･BL(H-HL)**1.5", 0, 4, 0);
  Room(t, 11);
  print::PrintTextAt(PrintLeftX, NextLine(), 0, vb::Space(12) + "○ 放流口が圧力水状態(HL+DL＜H)のとき", 0, 4, 0);
  y = NextLine();
  print::PrintRootFormula(*PrintTarget, PrintLeftX, y, vb::Space(15) + "Q = C1･BL･DL･", "2g(H-HL-0.5･DL)", "", 4, 1);

  int tables = 0, bellMouths = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    for (int f = 1; f <= Get(PondOutletCount, s, c); ++f) {
      // The coefficient also works as a code here: 9.0 asks for the C1 table and 9.9 for the fixed
      // 0.85. Other values count towards neither.
      const double c1 = Get(PondFacilityCoef, s, c, f, k);
      tables += c1 == 9.0 ? 1 : 0;
      bellMouths += c1 == 9.9 ? 1 : 0;
    }
  }
  // The counts only matter as zero or not, so the table is printed once however many outlets need
  // it.
  if (tables > 0) {
    Room(t, 11);
    print::PrintTextAt(PrintLeftX, NextLine(), 0, vb::Space(17) + "C1は下記による(X=hi/a=(H-HL)/DL)", 0, 4, 0);
    print::ClearPageTable();
    PrintTableFontSize = 4.0f;
    // The conditions are read down the left pair and then the right, and the first one met
    // applies: X = 2.2 falls under X＜2.5 and gives 0.65 + 0.06 × 0.2 = 0.662.
    for (int r = 0; r < 8; ++r) {
      for (int col = 0; col < 4; ++col) PrintTableCells(r + 1, col + 1) = kC1Table[r][col];
    }
    PrintTableRowGroups = 8;
    for (int g = 1; g <= 8; ++g) PrintTableGroupRows(g) = 1;
    vb::Single left = PrintLeftX + 32, size = 4, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(left, size, rule, pitch);
    // Moves the text position past the eight table rows before the note below.
    PrintCurrentLine += 8;
  }
  if (bellMouths > 0) print::PrintTextAt(PrintLeftX, NextLine(), 0, vb::Space(18) + "C1= 0.85固定(ベルマウス付)", 0, 4, 0);
  MieFormulaUsed = 0;
}

}  // namespace reports
