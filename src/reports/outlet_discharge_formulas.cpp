// The discharge formulas of a pond whose outflow depends on a downstream level: the sluice
// formula with the river level and its coefficient tables, the submerged-orifice formula (also
// the flap gate of a two-tank pond) and the head-difference formulas.
#include <algorithm>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/report_layout.h"

namespace reports {

namespace {

using namespace model;

using print::LineY;

// Ends the page when n more lines do not fit; the page goes on at `restart`.
void Keep(print::ReportTarget& t, int n, vb::Single restart = -1) {
  if (PrintCurrentLine + n > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

void Text(int advance, int indent, const vb::String& text, vb::Single size = 4) {
  PrintCurrentLine += static_cast<vb::Single>(advance);
  print::PrintTextAt(PrintLeftX, LineY(), 0, vb::Space(indent) + text, 0, size, 0);
}
void Rich(int advance, int indent, const vb::String& text, vb::Single size = 4) {
  PrintCurrentLine += static_cast<vb::Single>(advance);
  print::PrintRichTextAt(PrintLeftX, LineY(), 0, vb::Space(indent) + text, 0, size, 0);
}
// A formula is built from pieces printed left to right. The first starts at PrintLeftX and the
// next ones take PrintGraphWidth as their x, so the order of the calls is the order of the formula
// and no other print may come between them.
void Fraction(vb::Single x, const vb::String& lhs, const vb::String& num, const vb::String& den, vb::Single size) {
  print::PrintFractionFormula(*PrintTarget, x, LineY(), lhs, num, den, size);
}
// The last argument goes with the radicand: 1 with an empty denominator for a plain one, 2 for a
// fraction as in RootOfFraction.
void Root(vb::Single x, const vb::String& lhs, const vb::String& num, vb::Single size) {
  print::PrintRootFormula(*PrintTarget, x, LineY(), lhs, num, "", size, 1);
}
void RootOfFraction(vb::Single x, const vb::String& lhs, const vb::String& num, const vb::String& den, vb::Single size) {
  print::PrintRootFormula(*PrintTarget, x, LineY(), lhs, num, den, size, 2);
}

// With PrintAllCases at 1 all the selected cases are listed, with 2 just the adopted one, and even
// that must be selected. With other values nothing is listed.
bool CaseListed(int s, int c, int k) {
  const bool chosen = PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c));
  return chosen && Get(PondCaseSelected, s, c, k) == 1;
}

// PrintAllCases plays no part here, so the count can be larger than the number of cases that get
// rows.
int SelectedCaseCount(int s, int c) {
  int n = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) n += Get(PondCaseSelected, s, c, k) != 2 ? 1 : 0;
  return n;
}

void CoefficientHeadings() {
  static const char* const kRow1[] = {" Case ", "段目", "  放流施設名  ", "  敷 高  ", " 呑口 ", "ｵﾘﾌｨｽ長さ", " 流入損失", "ｵﾘﾌｨｽ粗度"};
  static const char* const kRow2[] = {"", "", "", "HL(m)", " 形状 ", "L(m)", "係数(λ)", "係数(n)"};
  for (int col = 1; col <= 8; ++col) {
    PrintTableCells(1, col) = kRow1[col - 1];
    PrintTableCells(2, col) = kRow2[col - 1];
  }
}

// The orifice length, inflow loss and roughness of every facility of the current pond.
void CoefficientTable(print::ReportTarget& t, int extraLines) {
  // The pond comes from CurrentStage and CurrentColumn, so a caller that walks several ponds has
  // to set both before each call.
  const int s = CurrentStage, c = CurrentColumn;
  const int outlets = Get(PondOutletCount, s, c);
  // Room for two heading rows, 5 cases of 11 facilities and one spare row, 58 in all. The table is
  // enlarged before any cell is written.
  if (PrintTableLastRow < 2 + 5 * 11 + 1) DimensionPageTable(2 + 5 * 11 + 1);
  print::ClearPageTable();
  CoefficientHeadings();
  int row = 2;
  bool broken = false;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    if (!CaseListed(s, c, k)) continue;
    // Nothing in this test but `broken` changes from case to case, so the break comes at the first
    // listed case or not at all. The table is drawn after the loop and so falls wholly on the new
    // page. With 10 outlets and 4 selected cases, 11 × 4 = 44 rows exceed 40 and the page ends.
    if ((outlets + 1) * SelectedCaseCount(s, c) > 40 && !broken) {
      broken = true;
      EndPage(t);
      PrintCurrentLine = -1;
      CoefficientHeadings();
    }
    ++row;
    // When just the adopted case is printed it is called No 1 whatever its index: adopted case 3
    // appears as No 1, but keeps its 3 when all cases are printed.
    PrintTableCells(row, 1) = PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c) ? vb::String("No 1") : "No" + FormatNumberPadded(k, "#0");
    // The facilities run one past the outlet count. The first shares the row of the case label, so
    // the row moves on from the second.
    for (int f = 1; f <= outlets + 1; ++f) {
      if (f > 1) ++row;
      const int type = Get(PondPrintOutletType, s, c, f, k);
      PrintTableCells(row, 2) = FormatNumberPadded(f, "#0");
      PrintTableCells(row, 3) = Get(PondPrintFacilityName, s, c, f, k);
      // The sill for type 2 is held per facility, without a case index; the other types have one
      // per case.
      const double sill = type == 2 ? Get(PondCalcSillHeight, s, c, f) : Get(PondReportSillHeight, s, c, f, k);
      PrintTableCells(row, 4) = FormatNumberPadded(sill, "###0.000");
      // Other facility types have no orifice length, loss or roughness to show, and their columns
      // 5 to 8 stay blank.
      if (type == 1 || type == 2 || type == 7 || type == 8) {
        PrintTableCells(row, 5) = type == 2 ? "φ" : type == 7 ? "台形" : "□";
        PrintTableCells(row, 6) = FormatNumberPadded(Get(PondCalcOutletPipeLength, s, c, f, k), "###0.000");
        PrintTableCells(row, 7) = FormatNumberPadded(Get(PondCalcOutletInflowLoss, s, c, f, k), "###0.000");
        PrintTableCells(row, 8) = FormatNumberPadded(Get(PondCalcOutletRoughness, s, c, f, k), "###0.000");
      }
      // This can only raise the flag, which therefore stays set over all the ponds walked. The
      // last facility, number outlets + 1, is left out of the test.
      if ((type == 1 || type == 2) && f != outlets + 1 && Get(PondPrintOutletC1, s, c, f, k) >= 9) MieFormulaUsed = 1;
    }
  }
  const bool nine = FujiOutletCriterion == 1 || InfiltrationOrPumpOutletFlag == 1;
  PrintTableFontSize = PrintOrientation == 1 && nine ? 3.7f : 3.8f;
  // Two heading rows, then the body. Two cases of three facilities end at row 8 and give 6 body
  // rows; with no case listed one blank row remains, so the group is never empty.
  print::SetPageTableRows(2, std::max(row - 2, 1));
  vb::Single left = PrintLeftX + 33, size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(left, size, rule, pitch);
  PrintCurrentLine += static_cast<vb::Single>(PrintTableGroupRows(1) + PrintTableGroupRows(2) + extraLines);
}

void CoefficientTables(print::ReportTarget& t) {
  const vb::Integer s0 = CurrentStage, c0 = CurrentColumn;
  // On the last stage, or with a single stage, the walk covers the ponds of the stages that
  // AutoHydroOption admits: all stages for 1, the last for 2. On an earlier stage just the current
  // pond gets its table.
  if (StageCount <= 1 || CurrentStage >= StageCount) {
    const int stages = static_cast<int>(StageCount);
    for (int s = 1; s <= stages; ++s) {
      if (!(AutoHydroOption == 1 || (AutoHydroOption == 2 && s == stages))) continue;
      for (int c = 1; c <= Get(StagePondCount, s); ++c) {
        const int cases = Get(PondCaseCount, s, c);
        if (cases == 0) continue;
        // CoefficientTable reads the pond from these two globals; they are put back after the walk
        // because the rest of the chapter still works on the original pond.
        CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
        const int outlets = Get(PondOutletCount, s, c);
        // The 4 covers the pond title, two heading rows and the blank line after the table. With 2
        // outlets and 3 cases that is 3 × 3 + 4 = 13 lines, or 2 + 5 = 7 when one case is printed.
        // Unselected cases are counted too, so the estimate may be high.
        const int need = PrintAllCases == 1 ? (outlets + 1) * cases + 4 : outlets + 5;
        if (PrintCurrentLine + need >= PrintLinesPerPage) {
          EndPage(t);
          PrintCurrentLine = -1;
        }
        if (StageCount > 1) {
          PrintCurrentLine += 1;
          print::PrintTextAt(PrintLeftX + 1, LineY(), 0,
                             vb::Space(5) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
                                 Get(PondFileTitles, s, c) + ")",
                             0, 4, 0);
        }
        CoefficientTable(t, 1);
      }
    }
  } else {
    CoefficientTable(t, 0);
  }
  CurrentStage = s0, CurrentColumn = c0;
}

// The second wording, marked ※, says that the formula takes priority only where the river level is
// considered and its conditions hold.
void OpeningNote(const vb::String& stated, const vb::String& priority) {
  PrintIndentedWrappedNote(Get(PondHasOutlets, CurrentStage, CurrentColumn) == 1 ? stated : priority, 12, 14);
}

// The ranges of H against Hr and DL use λ and f, so the formula of f and the tables with L, λ and
// n follow them. The case of a river below the sill closes the block.
void SluiceBlock(print::ReportTarget& t) {
  OpeningNote("北海道開発局の樋門の計算式による。",
              "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の北海道開発局の樋門の計算を優先する。");
  Text(1, 14, "○ Hr(河川水位)≧HLのとき");
  Text(1, 16, "・DL＞H＞Hr のとき");
  PrintCurrentLine += 1;
  Fraction(PrintLeftX, vb::Space(35) + "Q=C1･", "2", "3", 3.5f);
  Root(PrintGraphWidth, "･BL", "2g", 3.5f);
  RootOfFraction(PrintGraphWidth, "･(H-Hr)**1.5+BL･Hr", "2g･(H-Hr)", "1+λ+f", 3.5f);
  Keep(t, 4);
  Text(1, 16, "・H＞Hr＞DL のとき");
  PrintCurrentLine += 1;
  RootOfFraction(PrintLeftX, vb::Space(35) + "Q=BL･DL ", "2g･(H-Hr)", "1+λ+f", 3.5f);
  Keep(t, 4);
  Text(1, 16, "・H＞DL＞Hr のとき");
  PrintCurrentLine += 1;
  Fraction(PrintLeftX, vb::Space(35) + "Q=C2･", "2", "3", 3.5f);
  Root(PrintGraphWidth, "･BL", "2g", 3.5f);
  const vb::String tail = "･{(H-Hr)**1.5-(H-DL)**1.5}+BL･Hr";
  // The start of the tail is kept because the root after it is placed by calculation, not from
  // PrintGraphWidth. A byte is 2 wide at size 4, so 1.75 at 3.5: the 32 bytes of the tail give 56,
  // less 8, and the root starts 48 to the right of x. A change to the tail's text may need another
  // correction.
  const vb::Single x = PrintGraphWidth;
  print::PrintRichTextAt(x, LineY(), 0, tail, 0, 3.5f, 0);
  RootOfFraction(static_cast<vb::Single>(x + vb::AnsiByteLength(tail) * 2 * 3.5 / 4 - 8), "", "2g･(H-Hr)", "1+λ+f", 3.5f);
  Keep(t, 5);
  Text(1, 16, "・H≦Hr のとき");
  Text(1, 35, "Q=0", 3.5f);
  PrintIndentedWrappedNote("(河川から池へ流入しないようにフラップゲート等を設置する)", 30, 30);
  Keep(t, 4, -2);
  PrintCurrentLine += 2;
  Fraction(PrintLeftX, vb::Space(20) + "摩擦損失係数 f= ", "2g･L･n**2", "R^^4/3 ", 3.5f);
  // Reserves a line per pond of all stages, plus 3, before the tables; CoefficientTables makes its
  // own page breaks beyond that.
  int ponds = 0;
  for (int s = 1; s <= StageCount; ++s) ponds += Get(StagePondCount, s);
  Keep(t, 3 + ponds);
  PrintCurrentLine += 1;
  CoefficientTables(t);
  Text(1, 14, "○ Hr(河川水位)＜HLのとき  河川の影響無しの場合と同じ");
}

// One downstream-level case of the submerged orifice: its three head ranges, numbered from
// `first`, the last with its own radicand.
void LevelCase(print::ReportTarget& t, const vb::String& heading, char letter, int first, const vb::String& A,
               const vb::String& B, const vb::String& lastRadicand) {
  // The three ranges are numbered on from `first`: 'B' with 4 gives B-4, B-5 and B-6, and 'C' with
  // 7 gives C-7 to C-9. The middle range names the two others, since its discharge is interpolated
  // between them.
  const vb::String code = vb::String(1, letter) + "-";
  auto n = [&](int k) { return code + vb::NumText(static_cast<long>(first + k)); };
  // The case takes seven lines, so this keeps its heading and three ranges on one page.
  Keep(t, 8);
  Text(1, 14, heading);
  Text(1, 16, "・H≦1.2･" + B + " のとき(" + n(0) + ")");
  PrintCurrentLine += 1;
  Root(PrintLeftX, vb::Space(19) + "Q=C1･" + A + "･", "2g･(H-Hr)", 4);
  Text(1, 16, "・1.2･" + B + "＜H＜1.8･" + B + "のとき(" + n(1) + ")");
  Rich(1, 19, n(0) + "と" + n(2) + "のQを用いて直線近似とする。");
  Text(1, 16, "・H≧1.8･" + B + " のとき(" + n(2) + ")");
  PrintCurrentLine += 1;
  Root(PrintLeftX, vb::Space(19) + "Q=C1･" + A + "･", lastRadicand, 4);
}

void SubmergedOrificeBlock(print::ReportTarget& t, bool firstOutletIsCircle) {
  const int s = CurrentStage, c = CurrentColumn;
  // The kind of outlet is judged from the first outlet of the first case alone.
  const int tankKind = Get(PondTankKind, s, c), first = Get(PondCalcOutletType, s, c, 1, 1);
  Keep(t, 12);
  // A two-tank pond whose first outlet is neither type 1 nor 2 has no orifice formula to print.
  // For a pump, type 4, the C1 field holds the discharge itself and is printed as Q.
  if ((tankKind == 2 && first > 2) || (tankKind != 1 && tankKind != 2)) {
    if (tankKind == 2 && first == 4) {
      Keep(t, 4, -2);
      Text(2, 8, "（ポンプの放流量）");
      Rich(1, 12, "Q=" + FormatNumberPadded(Get(PondPrintOutletC1, s, c, 1, 1), "#0.000000") + "(m3/s)");
    }
    return;
  }
  const bool twoTank = tankKind == 2;
  // PondCircularOrifice at 2 keeps the circle's own formulas. At 1 a circle is converted to a
  // square of equal area, as the facility list notes, so the rectangular text applies.
  const bool circle = firstOutletIsCircle && PondCircularOrifice(s, c) == 2;
  if (twoTank) {
    Text(2, 8, circle ? "（円形オリフィスの放流量）" : "（矩形オリフィスの放流量）");
    PrintIndentedWrappedNote("調節池からフラップゲート(オリフィス)による流入槽への流出計算は､札幌市建設局土木部河川課のもぐりオリフィス計算による。", 12, 14);
  } else {
    OpeningNote("札幌市建設局土木部河川課のもぐりオリフィス計算による。",
                "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の札幌市建設局土木部河川課のもぐりオリフィス計算を優先する。");
  }
  const bool round = twoTank && circle;
  // B is the opening height that the limits 1.2 and 1.8 multiply: the diameter R for a circle
  // between two tanks, otherwise DL.
  const vb::String A = round ? "R" : "DL･BL", B = round ? "R" : "DL";
  const vb::String level = twoTank ? "Hm(流入槽水位)" : "Hr(河川水位)";

  Text(1, 14, "○ " + level + "＜HL(オリフィス下縁)のとき(A)");
  // In this branch H is the head above the sill, while the circular branch compares levels and so
  // writes HL + R. For DL = 0.5 the weir formula holds up to 0.60 and the orifice formula from
  // 0.90, with a straight line between.
  if (!round) {
    Text(1, 16, "・H≦1.2･DL のとき(A-1)");
    Rich(1, 19, "Q=1.75･BL･H**1.5");
    Text(1, 16, "・1.2･DL＜H＜1.8･DLのとき(A-2)");
    Rich(1, 19, "A-1とA-3のQを用いて直線近似とする。");
    Text(1, 16, "・H≧1.8･DL のとき(A-3)");
    PrintCurrentLine += 1;
    Root(PrintLeftX, vb::Space(19) + "Q=C1･DL･BL･", "2g･(H-DL/2)", 4);
  } else {
    Keep(t, 12);
    Text(1, 16, "・H≦HL+R のとき");
    const vb::String sum = vb::Space(19) + "Q=ΣdQ=Σ(C2･BL･dZ･";
    Rich(1, 0, sum);
    // The root is placed by byte count as in SluiceBlock, here 2 per byte at size 4: 38 bytes give
    // 76, less 5. The full-flow line below also has 38 bytes but takes off 9, so each text has its
    // own correction.
    Root(static_cast<vb::Single>(PrintLeftX + vb::AnsiByteLength(sum) * 2 - 5), "", "2g･Z", 4);
    print::PrintRichTextAt(PrintGraphWidth, LineY(), 0, ")", 0, 4, 0);
    Rich(1, 21, "(微小オリフィスの集合で計算する BL:幅 dZ:高さ Z:水位-オリフィス間の高さ)", 3.5f);
    Text(1, 16, "・HL+R＜H＜HL+1.8･R のとき");
    Text(1, 19, "この区間は、H=HL+RでのQとH=HL+1.8･R");
    Text(1, 19, "でのQを用いて直線近似");
    Text(1, 16, "・HL+1.8･R≦Hのとき");
    const vb::String full = vb::Space(19) + "Q = C1･π･(R/2)**2･";
    Rich(1, 0, full);
    Root(static_cast<vb::Single>(PrintLeftX + vb::AnsiByteLength(full) * 2 - 9), "", "2g(H-HL-0.5･R)", 4);
  }
  // Between the lower and upper edge the last range measures its head to the middle of the part of
  // the opening above the downstream level. With HL = 10, DL = 1 and Hr = 10.4 that is 10.4 + 0.6
  // / 2 = 10.7. Above the upper edge the plain difference H-Hr serves.
  LevelCase(t, "○ HL(オリフィス下縁)≦" + level + "≦HL+" + B + "(オリフィス上縁)のとき(B)", 'B', 4, A, B,
            "2g･[H-{Hr+(HL+DL-Hr)/2}]");
  LevelCase(t, "○ " + level + "＞HL+" + B + "(オリフィス上縁)のとき(C)", 'C', 7, A, B, "2g･(H-Hr)");
}

void HeadDifferenceNote() {
  OpeningNote("池の湛水位と河川水位のヘッドの計算による。", "※ただし、河川水位の影響を考慮する場合で次の条件を満たす場合は下記の計算を優先する。");
}

// Once the river stands at or above the sill, the pond level chooses the formula: a weir up to the
// top of the opening at HL+DL, an orifice above it.
void WeirAndOrificeBlock() {
  HeadDifferenceNote();
  Text(1, 14, "○ Hr(河川水位)≧HLのとき ・H＞Hr のとき");
  PrintCurrentLine += 1;
  Root(PrintLeftX, vb::Space(17) + "(H≦HL+DL) Q=0.6･", "g", 4);
  print::PrintRichTextAt(PrintGraphWidth, LineY(), 0, "･BL(H-Hr)**1.5", 0, 4, 0);
  PrintCurrentLine += 1;
  Root(PrintLeftX, vb::Space(17) + "(H＞HL+DL) Q=C1･DL･BL･", "2g･(H-Hr)", 4);
  Text(1, 14, "○ Hr(河川水位)≧HLのとき ・H≦Hr のとき");
  Text(1, 17, "Q = 0(河川から池へ流入しないようにフラップゲート等を設置する)");
  Text(1, 14, "○ Hr(河川水位)＜HLのとき  河川の影響無しの場合と同じ");
}

// Unlike WeirAndOrificeBlock it has no weir range, so the orifice formula applies for any H above
// Hr.
void OrificeOnlyBlock() {
  HeadDifferenceNote();
  Text(1, 14, "○ Hr(河川水位)≧HLのとき ・H＞Hr のとき");
  PrintCurrentLine += 1;
  Root(PrintLeftX, vb::Space(42) + "Q = C1･BL･DL･", "2g(H-Hr)", 4);
  Text(1, 40, "・H≦Hr のとき");
  Text(1, 42, "Q = 0");
  PrintIndentedWrappedNote("(河川から池へ流入しないようにフラップゲート等を設置する)", 42, 43);
  Text(1, 14, "○ Hr(河川水位)＜HLのとき  河川の影響無しの場合と同じ");
}

}  // namespace

// `circularFirst` matters to formula 2 alone. A RiverDischargeFormula outside 1 to 4 prints no
// formulas, though a two-tank pond still gets its heading.
void PrintOutletDischargeFormulas(print::ReportTarget& t, vb::Integer circularFirst) {
  if (Get(PondTankKind, CurrentStage, CurrentColumn) == 2) {
    Keep(t, 14, -2);
    Text(2, 6, "（調節池）");
  }
  switch (RiverDischargeFormula) {
    case 1: SluiceBlock(t); break;
    case 2: SubmergedOrificeBlock(t, circularFirst == 1); break;
    case 3: WeirAndOrificeBlock(); break;
    case 4: OrificeOnlyBlock(); break;
    default: break;
  }
}

}  // namespace reports
