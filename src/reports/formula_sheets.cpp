// The facility pass of the conditions chapter and the orifice formula sheets; the sheets of the
// infiltration facilities, the weir and the outlets follow in their fixed order.
#include "reports/formula_sheets.h"

#include <cmath>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

FacilityKindRecords PrintedFacilityKinds;
vb::Long PrintAddedPressureCode = 0;

namespace {

double Thousandths(double v) { return std::floor(v * 1000 + 0.5001) / 1000; }

// Codes outside 1 to `last` are ignored, which keeps the index inside the array; element 0 is
// never set.
void SetFace(bool* faces, long code, long last) {
  if (code >= 1 && code <= last) faces[code] = true;
}

using print::LineY;

// The line counter moves before printing, so afterwards PrintCurrentLine still names the line just
// written.
void TextLine(int blanks, const char* text) {
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(blanks) + text, 4);
}

void RichLine(int blanks, const char* text, vb::Single size = 4) {
  PrintCurrentLine += 1;
  PrintText = vb::Space(blanks) + text;
  print::PrintRichTextAt(PrintLeftX, LineY(), 0, PrintText, 0, size, 0);
}

// A line ending in a factor and a square root: the root starts k mm before the line's end.
void RootBehindLine(int blanks, const char* text, const char* radicand, vb::Single k) {
  RichLine(blanks, text);
  // The start of the root is estimated at 2 mm for each byte of PrintText, leading blanks
  // included. A line of 30 bytes with k = 5 puts it 55 mm right of PrintLeftX. PrintText must
  // still hold the text that RichLine printed.
  PrintGraphWidth = PrintLeftX + 2.0f * static_cast<vb::Single>(vb::AnsiByteLength(PrintText)) - k;
  print::PrintRootFormula(*PrintTarget, PrintGraphWidth, LineY(), "", radicand, "", 4.0f, 1);
}

void RootLine(int blanks, const char* lhs, const char* radicand) {
  PrintCurrentLine += 1;
  print::PrintRootFormula(*PrintTarget, PrintLeftX, LineY(), vb::Space(blanks) + lhs, radicand, "", 4.0f, 1);
}

// The sheet states three ranges of water level. With HL = 10 and DL = 0.5 the weir formula holds
// up to 10.6 and the orifice formula from 10.9, with a straight line between the two discharges.
void PrintRectangularOrificeSheet(print::ReportTarget& t) {
  StartFormulaSheet(t, 13, "（矩形オリフィスの放流量）");
  TextLine(12, "○ H≦HL+1.2･DL のとき");
  RichLine(18, "Q = C2･BL(H-HL)**1.5");
  TextLine(12, "○ HL+1.2･DL＜H＜HL+1.8･DL のとき");
  TextLine(18, "この区間は、H=HL+1.2･DLでのQとH=HL+1.8･DL");
  TextLine(18, "でのQを用いて直線近似");
  TextLine(12, "○ HL+1.8･DL≦Hのとき");
  RootLine(18, "Q = C1･BL･DL･", "2g(H-HL-0.5･DL)");
}

void PrintCircularOrificeSheet(print::ReportTarget& t) {
  const bool square = CurrentCircularOrifice() == 1;
  StartFormulaSheet(t, 13, vb::String("（円形オリフィスの放流量）") + (square ? "-円の中心と断面積を同じくした正方形断面に換算" : ""));
  // The converted square is described with the same three ranges as the rectangular orifice, so
  // this branch returns before the formulas in R.
  if (square) {
    TextLine(12, "○ H≦HL+1.2･DL のとき");
    RichLine(15, "Q = C2･BL(H-HL)**1.5");
    TextLine(12, "○ HL+1.2･DL＜H＜HL+1.8･DL のとき");
    TextLine(15, "この区間は、H=HL+1.2･DLでのQとH=HL+1.8･DL");
    TextLine(15, "でのQを用いて直線近似");
    TextLine(12, "○ HL+1.8･DL≦Hのとき");
    RootLine(15, "Q = C1･DL･BL･", "2g(H-HL-0.5･DL)");
    return;
  }
  TextLine(12, "○ H≦HL+R のとき");
  RootBehindLine(15, "Q=ΣdQ=Σ(C2･BL･dZ･", "2g･Z", 5);
  // This closes the bracket opened in the Σ( of the line above. It is placed at PrintGraphWidth,
  // taken as the end of the root formula just drawn.
  PrintText = ")";
  print::PrintRichTextAt(PrintGraphWidth, LineY(), 0, PrintText, 0, 4.0f, 0);
  RichLine(17, "(微小オリフィスの集合で計算する BL:幅 dZ:高さ Z:水位-オリフィス間の高さ)", 3.5f);
  TextLine(12, "○ HL+R＜H＜HL+1.8･R のとき");
  TextLine(15, "この区間は、H=HL+RでのQとH=HL+1.8･R");
  TextLine(15, "でのQを用いて直線近似");
  TextLine(12, "○ HL+1.8･R≦Hのとき");
  RootBehindLine(15, "Q = C1･π･(R/2)**2･", "2g(H-HL-0.5･R)", 9);
}

}  // namespace

void RecordPrintedFacilityKinds() {
  const int s = CurrentStage, c = CurrentColumn;
  // A two-tank pond keeps its cases, facilities and dimensions in arrays of its own, so each value
  // below is chosen by this flag.
  const bool twoTank = Get(PondTankKind, s, c) == 2;
  const int cases = twoTank ? Get(PondTwoTankCaseCount, s, c) : Get(PondCaseCount, s, c);
  const int facilities = twoTank ? Get(PondTwoTankFacilityCount, s, c, 1) : Get(PondOutletCount, s, c);
  FacilityKindRecords& r = PrintedFacilityKinds;
  r = FacilityKindRecords{};
  // Indexed directly by the type code; 12 is the highest code counted, hence 13 elements.
  long counters[13] = {};
  for (int f = 1; f <= facilities; ++f) {
    for (int k = 1; k <= cases; ++k) {
      // PrintAllCases 1 takes every case and 2 just the adopted one; with other values no case
      // passes and the records stay empty.
      if (!(PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c)))) continue;
      const vb::Integer type = twoTank ? Get(PondCalcTwoTankFacilityKind, s, c, f, k) : Get(PondCalcOutletType, s, c, f, k);
      const double width = twoTank ? Get(PondTwoTankWidth, s, c, f, k) : Get(PondCalcOutletWidth, s, c, f, k);
      const double coef = twoTank ? Get(PondCalcTwoTankC1, s, c, f, k) : Get(PondCalcFacilityCoef, s, c, f, k);
      // Two-tank facilities get faces code 0, which SetFace ignores, so their kind is recorded
      // without a position.
      const long faces = twoTank ? 0 : Get(PondCalcOutletInfilFaces, s, c, f, k);
      switch (type) {
        case 0:
        case 1: r.rectangularOrifice = true; break;
        case 2: r.circularOrifice = true; break;
        case 5: r.trench = true, SetFace(r.trenchFaces, faces, 5); break;
        case 9: r.infiltrationPond = true; break;
        case 10: r.cylindricalMasu = true, SetFace(r.cylindricalFaces, faces, 3); break;
        case 11:
          // Width and coefficient are compared as rounded to thousandths: 0.5 and 0.5004 count as
          // square, 0.5 and 0.501 as oblong. Both flags can end up true when a pond has masu of
          // each shape.
          r.rectangularMasu = true;
          (Thousandths(width) == Thousandths(coef) ? r.squareMasu : r.oblongMasu) = true;
          SetFace(r.rectangularFaces, faces, 3);
          break;
        case 12: r.largeFacility = true, SetFace(r.largeFaces, faces, 3); break;
        case 13: r.overflowWeir = true; break;
        default: break;
      }
      // This list admits just the infiltration kinds and keeps the counter index within its array.
      if (type == 5 || (type >= 9 && type <= 12)) {
        // The table holds ten entries a kind; further facility-case pairs are not recorded.
        const long n = ++counters[type];
        // Entries are numbered by kind in the order of the loops, cases inside facilities. With
        // two trenches and three printed cases, the second trench's first case is entry 4.
        if (n <= 10 && PrintAddedPressureTable.Contains(static_cast<int>(type), static_cast<int>(n)))
          PrintAddedPressureTable(static_cast<int>(type), static_cast<int>(n)) = Get(PondCalcOutletExtraHead, s, c, f, k);
      }
    }
  }
}

// The first usable entry decides for the whole kind: stored values 0, 2, 1 give 2, because 0 is
// skipped and the search ends at the 2.
void SelectAddedPressureCode(int type) {
  for (int n = 1; n <= 10; ++n) {
    const vb::Long v = Get(PrintAddedPressureTable, type, n);
    if (v > 0 && v <= 2) {
      PrintAddedPressureCode = v;
      return;
    }
  }
  // None stored: the routing treats every choice but 1 as not considered.
  PrintAddedPressureCode = 2;
}

void StartFormulaSheet(print::ReportTarget& t, int n, const vb::String& title, bool rich) {
  // Space is reserved before the line counter moves, so that a page break falls ahead of the title
  // and not between it and its formulas.
  ReserveLines(t, n, -2);
  PrintCurrentLine += 2;
  if (!rich) {
    ConditionsLine(vb::Space(8) + title, 4);
    return;
  }
  PrintText = vb::Space(8) + title;
  print::PrintRichTextAt(PrintLeftX, LineY(), 0, PrintText, 0, 4.0f, 0);
}

void PrintFacilityFormulaSheets(print::ReportTarget& t) {
  // The pass has to come first, since the flags tested below would otherwise still describe the
  // pond handled before.
  RecordPrintedFacilityKinds();
  if (Get(PondTankKind, CurrentStage, CurrentColumn) == 2) {
    ReserveLines(t, 15, -2);
    PrintCurrentLine += 2;
    ConditionsLine(vb::Space(6) + "（流入槽）", 4);
  }
  if (PrintedFacilityKinds.rectangularOrifice) PrintRectangularOrificeSheet(t);
  if (PrintedFacilityKinds.circularOrifice) PrintCircularOrificeSheet(t);
  PrintInfiltrationFormulaSheets(t);
  PrintOverflowWeirSheet(t);
  PrintOutletAndSpillwayFormulas(t);
}

}  // namespace reports
