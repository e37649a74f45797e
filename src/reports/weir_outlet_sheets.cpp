// The last formula sheets of the conditions chapter: the overflow weir of a two-tank pond's inflow
// tank with the trapezoidal-weir coefficients, the outlet formulas and the spillway formula.
#include <string>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/formula_sheets.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

namespace {

vb::Single LineY() { return PrintTopY + 5 * PrintCurrentLine; }

vb::String Slope(double v) { return vb::Format(v, "#000"); }

void PrintWeirFormulas() {
  PrintCurrentLine += 2;
  vb::Single legendLine = PrintCurrentLine;
  print::PrintRootFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(12) + "○完全越流　" + vb::Space(3) + "q =μ･h1", "2･g･h1", "",
                          4.0f, 1);
  PrintCurrentLine += 2;
  vb::String factor = "h1";
  print::PrintThreeBarFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(12) + "○不完全越流" + vb::Space(3), factor, "2･g･h1",
                              "", "", "", "", "q", "", 4.0f, 1, 2);
  PrintGraphHeight = LineY() + 2.5f;
  print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, PrintGraphHeight, "=α", "h2", "h1", 4.0f);
  print::PrintTextAt(PrintGraphWidth, PrintGraphHeight, 0, "+β", 0, 4.0f, 0);
  const vb::Single legendX = PrintGraphWidth + 10;
  PrintCurrentLine += 3;
  print::PrintRootFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(13) + "○潜り越流　" + vb::Space(3) + "q =μ'･h2",
                          "2g(h1-h2)", "", 3.8f, 1);
  static const char* const kLegend[] = {"　  q:単位あたり越流量(m3/s･m)", "　 μ:完全越流の流量係数", "　μ':潜り越流の流量係数",
                                        "α,β:常数", "h1,h2:堰頂を基準とする上流及び下流"};
  for (int k = 0; k < 5; ++k) {
    PrintText = kLegend[k];
    const vb::Single y = PrintTopY + 5 * legendLine;
    if (k == 0)
      print::PrintRichTextAt(legendX, y, 0, PrintText, 0, 3.5f, 0);
    else
      print::PrintTextAt(legendX, y, 0, PrintText, 0, 3.5f, 0);
    legendLine += 1;
  }
}

void PrintWeirCoefficientTable(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  ReserveLines(t, 10, -2);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(14) + "台形堰の流量係数", 4);
  static const char* const kRows[6][7] = {
      {" Case ", " 下流面勾配 ", " 上流面勾配 ", " 越流状態の境界(h2/h1) ", "  完全越流係数  ", " 不完全越流係数 ", " μ/μ' "},
      {"", "(m2/n2)", "(m1/n1)", " 完全  不完全   潜り ", "(μ)", "(-α/μ)(β/μ)", ""},
      {"①", "3/5以下", "0～3/4", "     0.6     0.7     ", "0.31+0.23･h1/W", "  0.030  1.018 ", "2.6"},
      {"②", "1/1付近", "0～3/2", "     0.45    0.8     ", "0.29+0.32･h1/W", "  0.200  1.090 ", "2.6"},
      {"③", "3/2付近", "0～3/1", "     0.25    0.8     ", "0.28+0.37･h1/W", "  0.124  1.032 ", "2.6"},
      {"④", "長方形断面", "h1/L<1/2", "     2/3     2/3     ", "0.35", "    -      -   ", "2.6"},
  };
  print::ClearPageTable();
  const vb::Integer choice = Get(PondSideWeirCoefChoice, s, c);
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 7; ++k)
      PrintTableCells(r + 1, k + 1) = (r >= 2 && choice == r - 1 ? vb::String("%U") : vb::String()) + kRows[r][k];
  PrintTableRowGroups = 2;
  PrintTableGroupRows(1) = 2;
  PrintTableGroupRows(2) = 4;
  vb::Single x = PrintLeftX + 24, size = PrintOrientation == 1 ? 3.0f : 4.0f, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(x, size, rule, pitch);
  print::ClearPageTable();
  PrintCurrentLine += 6;
  if (choice != 4) {
    PrintCurrentLine += 1;
    ConditionsLine(vb::Space(14) + "下流面勾配 m2/n2=" + Slope(Get(PondSideWeirSlopeM2, s, c)) + "/" + Slope(Get(PondSideWeirSlopeN2, s, c)) +
                       "  上流面勾配 m1/n1=" + Slope(Get(PondSideWeirSlopeM1, s, c)) + "/" + Slope(Get(PondSideWeirSlopeN1, s, c)),
                   4);
  }
}

bool CasePrinted(int s, int c, int k) { return PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c)); }

}  // namespace

void PrintOverflowWeirSheet(print::ReportTarget& t) {
  if (!PrintedFacilityKinds.overflowWeir || GuidelineInfiltration != 2) return;
  StartFormulaSheet(t, 10, "（越流堰の放流量）", true);
  PrintWeirFormulas();
  PrintWeirCoefficientTable(t);
}

void PrintOutletAndSpillwayFormulas(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  const vb::Integer kind = Get(PondDesignKind, s, c);
  const bool lateralWithOutlets = Get(PondHasOutlets, s, c) == 1 && DesignMode == 1 && (kind == 11 || kind == 12);
  const bool twoTank = Get(PondTankKind, s, c) == 2;
  const bool a = lateralWithOutlets || RiverLevelConsidered == 1;
  if ((a || twoTank) && (Get(PondRiverLevelEffect, s, c) == 1 || Get(PondHasOutlets, s, c) == 1 || twoTank)) {
    ReserveLines(t, RiverDischargeFormula == 1 ? 10 : 11, -1);
    PrintCurrentLine += 1;
    if (lateralWithOutlets) {
      ConditionsLine(vb::Space(8) + "（放流口の流量公式と係数）", 4);
      PrintCurrentLine += 1;
    }
    PrintOutletDischargeFormulas(t, Get(PondCalcOutletType, s, c, 1, 1) == 2 ? 1 : 0);
  }

  bool trapezoid = false;
  const int spillway = Get(PondOutletCount, s, c) + 1;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k)
    if (CasePrinted(s, c, k) && Get(PondCalcOutletType, s, c, spillway, k) == 7) trapezoid = true;
  StartFormulaSheet(t, trapezoid ? 5 : 4,
                    vb::String("（") + (twoTank ? "天端" : "洪水吐") + "の放流量）" + (trapezoid ? "－台形堰" : "－四角堰"));
  PrintCurrentLine += 2;
  if (!trapezoid) {
    PrintText = vb::Space(12) + "Q = C2･BL(H-HL)**1.5";
    print::PrintRichTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 4.0f, 0);
    return;
  }
  print::PrintFractionFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(12) + "Q =", "2", "15", 4.0f);
  print::PrintRootFormula(*PrintTarget, PrintGraphWidth, LineY(), "C2･", "2g", "", 4.0f, 1);
  PrintText = "(3･BL+2･BH)(H-HL)**1.5";
  print::PrintRichTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, 4.0f, 0);
}

}  // namespace reports
