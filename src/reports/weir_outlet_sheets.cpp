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
#include "reports/weir_conditions.h"

namespace reports {

using namespace model;

namespace {

using print::LineY;

// The values follow the field order of OverflowFormulaStyle: three labels, the size of the
// submerged formula, the legend size and the reverse-flow line, which is left out here. The blanks
// in the labels line up the formulas.
void PrintWeirFormulas() {
  PrintOverflowFormulas({vb::Space(12) + "○完全越流　" + vb::Space(3), vb::Space(12) + "○不完全越流" + vb::Space(3),
                         vb::Space(13) + "○潜り越流　" + vb::Space(3), 3.8f, 3.5f, false});
}

void PrintWeirCoefficientTable(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  ReserveLines(t, 10, -2);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(14) + "台形堰の流量係数", 4);
  // One choice both marks the row in the table and decides on the slope line below it.
  const vb::Integer choice = Get(PondSideWeirCoefChoice, s, c);
  FillWeirCoefficientTable(choice);
  vb::Single x = PrintLeftX + 24, size = PrintOrientation == 1 ? 3.0f : 4.0f, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(x, size, rule, pitch);
  // The page table is shared, so it is emptied for its next user once printed.
  print::ClearPageTable();
  // Two heading rows and four cases.
  PrintCurrentLine += 6;
  // Case ④ is the rectangular section, which has no sloping faces to state.
  if (choice != 4) {
    PrintCurrentLine += 1;
    ConditionsLine(vb::Space(14) + WeirFaceSlopeText(s, c), 4);
  }
}

// PrintAllCases 1 prints every case, 2 the adopted one alone, and any other value none.
bool CasePrinted(int s, int c, int k) { return PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c)); }

}  // namespace

void PrintOverflowWeirSheet(print::ReportTarget& t) {
  if (!PrintedFacilityKinds.overflowWeir || GuidelineInfiltration != 2) return;
  StartFormulaSheet(t, 10, "（越流堰の放流量）", true);
  PrintWeirFormulas();
  PrintWeirCoefficientTable(t);
}

// The outlet formulas depend on the pond, but the spillway formula is always printed, on a sheet
// started for it.
void PrintOutletAndSpillwayFormulas(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  const vb::Integer kind = Get(PondDesignKind, s, c);
  const bool lateralWithOutlets = Get(PondHasOutlets, s, c) == 1 && DesignMode == 1 && (kind == 11 || kind == 12);
  const bool twoTank = Get(PondTankKind, s, c) == 2;
  const bool a = lateralWithOutlets || RiverLevelConsidered == 1;
  // A two-tank pond passes on its own, and lateralWithOutlets already implies outlets. The second
  // bracket therefore matters where only the river level is considered: that pond also needs a
  // river effect or outlets.
  if ((a || twoTank) && (Get(PondRiverLevelEffect, s, c) == 1 || Get(PondHasOutlets, s, c) == 1 || twoTank)) {
    ReserveLines(t, RiverDischargeFormula == 1 ? 10 : 11, -1);
    PrintCurrentLine += 1;
    if (lateralWithOutlets) {
      ConditionsLine(vb::Space(8) + "（放流口の流量公式と係数）", 4);
      PrintCurrentLine += 1;
    }
    // The first outlet in case 1 decides the form for the whole sheet.
    PrintOutletDischargeFormulas(t, Get(PondCalcOutletType, s, c, 1, 1) == 2 ? 1 : 0);
  }

  bool trapezoid = false;
  // The spillway is stored in the slot after the last outlet: with 3 outlets it is number 4.
  const int spillway = Get(PondOutletCount, s, c) + 1;
  // One printed case with type 7 is enough to turn the sheet to the trapezoidal formula. If no
  // case is printed, the rectangular one is used.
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
  // Three pieces make one formula, each starting at the PrintGraphWidth left by the one before, so
  // their order is fixed.
  print::PrintFractionFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(12) + "Q =", "2", "15", 4.0f);
  print::PrintRootFormula(*PrintTarget, PrintGraphWidth, LineY(), "C2･", "2g", "", 4.0f, 1);
  PrintText = "(3･BL+2･BH)(H-HL)**1.5";
  print::PrintRichTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, 4.0f, 0);
}

}  // namespace reports
