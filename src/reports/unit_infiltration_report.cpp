// The report of calculation kind 12: the unit design infiltration Qo of the infiltration facility
// types by infiltration position, with the sheet of each, the table of Qo and its factors, the
// formula texts and the unit void storage. The dispatcher ends its last page.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "model/infiltration_tables.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/facility_sheet_parts.h"
#include "reports/facility_sheets.h"
#include "reports/infiltration_texts.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

namespace {

// Type runs from 1 to 6 and position from 1 to 5. Both are 1-based for the model arrays, so the
// text tables below are read at type - 1 and position - 1.
struct Combination {
  int type, position;
};

// The page table holds 30 row groups: the heading and 29 body rows.
constexpr int kBodyRowsPerBlock = 29;

// This and the tables by type below share one order. The names are padded with full-width blanks
// to one width, which keeps the column straight.
const char* const kQoNames[] = {" 浸透トレンチ ", " 浸透円筒ます ", " 浸透矩形ます ", " 大型浸透施設 ", " 浸透池　　　 ", " 透水性舗装　 "};
const char* const kQoUnits[] = {"(m3/hr･m) ", "(m3/hr･個)", "(m3/hr･個)", "(m3/hr･個)", "(m3/hr･m2)", "(m3/hr･m2)"};
const char* const kStorageUnits[] = {"(m3/m) ", "(m3/個)", "(m3/個)", "(m3/個)", "(m3/個)", "(m3/m2)"};
// Print lines that a sheet of each type takes up. PrintSheets reserves page space from these, so a
// sheet that grows needs its entry raised.
const int kSheetLines[] = {14, 16, 16, 15, 10, 10};
const char* const kQoPositions[] = {" 側面･底面  ", " 底面　　　 ", " 側面　　   ", " 片側面･底面", " 片側面     "};
const char* const kStoragePositions[] = {"側面・底面  ", "底面        ", "側面        ", "片側面・底面", "片側面      "};
const char* const kFormulaPositions[] = {"(側面・底面浸透)", "(底面浸透)", "(側面浸透)", "(片側面・底面浸透)", "(片側面浸透)"};

// Compared after SheetThousandth rather than as raw Singles, so a difference that it drops does
// not turn a square into a rectangle.
bool Square(const Combination& k) {
  return SheetThousandth(Get(UnitInfilWidth, k.type, k.position)) == SheetThousandth(Get(UnitInfilLength, k.type, k.position));
}

// Collects the entries above zero, by type and then by position. A zero entry is left out of the
// report, and the result can hold up to 30 combinations.
std::vector<Combination> Selected(const vb::Array<vb::Single, 2>& table) {
  std::vector<Combination> out;
  for (int t = 1; t <= 6; ++t)
    for (int p = 1; p <= 5; ++p)
      if (Get(table, t, p) > 0) out.push_back({t, p});
  return out;
}

using print::LineY;

void BreakIf(print::ReportTarget& t, bool full, vb::Single restart) {
  if (full) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

// Draws one sheet at the shared SheetOriginX and SheetOriginY, which must be set first.
void Sheet(print::ReportTarget& t, const Combination& k) {
  vb::Integer type = k.type, position = k.position;
  switch (k.type) {
    case 1: PrintTrenchSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position); break;
    case 2:
      // Types 2 and 3 have a drawing of their own for the bottom position. For types 2 to 4,
      // positions 4 and 5 draw nothing.
      if (position == 2) PrintCylindricalMasuBottomSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position);
      else if (position <= 3) PrintCylindricalMasuSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position);
      break;
    case 3:
      if (position == 2) PrintRectangularMasuBottomSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position);
      else if (position <= 3) PrintRectangularMasuSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position);
      break;
    case 4:
      if (position <= 3) PrintLargeInfiltrationFacilitySheet(t, 2, 2, SheetOriginX, SheetOriginY, PrintTableFontSize, type, position);
      break;
    // Ponds and pavements are drawn without regard to position.
    case 5: PrintInfiltrationPondSheet(t, 2, 1, SheetOriginX, SheetOriginY, PrintTableFontSize, type); break;
    case 6: PrintPermeablePavementSection(t, 2, 2, SheetOriginX, SheetOriginY, PrintTableFontSize, type); break;
    default: break;
  }
}

// Works in two passes: the first finds the height of each row of sheets, the second draws, so that
// a row can be moved to a new page before its first sheet is placed.
void PrintSheets(print::ReportTarget& t, const std::vector<Combination>& qo) {
  const int across = PrintOrientation == 1 ? 2 : 3;
  // Rows of sheets, each as high as its tallest sheet.
  std::vector<int> heights;
  int place = 0;
  for (const auto& k : qo) {
    if (place == 0) heights.push_back(0);
    // Two across, with types 1, 2 and 5, gives rows of 16 (the larger of 14 and 16) and 10 lines.
    heights.back() = std::max(heights.back(), kSheetLines[k.type - 1]);
    if (++place == across) place = 0;
  }
  BreakIf(t, PrintLinesPerPage < PrintCurrentLine + 13, -2);
  PrintCurrentLine += 2;
  // Shared state: this is the text size the sheets are given. PrintBlocks sets another one later.
  PrintTableFontSize = 2;
  place = 0;
  std::size_t row = 0;
  for (std::size_t i = 0; i < qo.size(); ++i) {
    ++place;
    // Tested at the first sheet of a row alone, so a row is not split between pages.
    if (place == 1) BreakIf(t, PrintCurrentLine + heights[row] >= PrintLinesPerPage, 0);
    // Sheets stand 80 units apart; the third begins at PrintLeftX + 170.
    SheetOriginX = PrintLeftX + 10 + 80 * (place - 1);
    // Read after the possible page break, because the break changes the current line.
    SheetOriginY = LineY();
    Sheet(t, qo[i]);
    // A row ends when it is full or the list runs out. Its height is added once, and the row index
    // moves on in step with heights.
    if (place == across || i + 1 == qo.size()) {
      PrintCurrentLine += heights[row++];
      place = 0;
    }
  }
}

// Prints the body rows in blocks the page table can hold, each under the table's headings.
void PrintBlocks(int bodyRows, int headRows, const std::function<void()>& headings,
                 const std::function<void(int row, int index)>& fill) {
  // The test for first == 0 lets an empty table print its headings once. With 30 body rows the
  // blocks hold 29 and 1.
  for (int first = 0; first < bodyRows || first == 0; first += kBodyRowsPerBlock) {
    const int rows = std::min(kBodyRowsPerBlock, bodyRows - first);
    // Grows the table before it is cleared and filled; three heading rows and a full block need 32
    // rows.
    if (PrintTableLastRow < headRows + rows) DimensionPageTable(static_cast<vb::Integer>(headRows + rows));
    print::ClearPageTable();
    headings();
    // The first number is the row within this block, the second the index in the whole list. In a
    // second block under three headings, row 4 receives index 29.
    for (int r = 0; r < rows; ++r) fill(headRows + 1 + r, first + r);
    PrintTableFontSize = PrintOrientation == 1 ? 3.0f : 4.0f;
    // All heading rows form one group and each body row its own, which gives 30 groups for a full
    // block.
    PrintTableRowGroups = static_cast<vb::Integer>(rows + 1);
    PrintTableGroupRows(1) = static_cast<vb::Integer>(headRows);
    for (int g = 2; g <= rows + 1; ++g) PrintTableGroupRows(g) = 1;
    const vb::Single line = PrintCurrentLine;
    // PrintPageTable is given local variables, so the shared margin and font size are not passed
    // to it directly.
    vb::Single x = PrintLeftX, size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 0;
    print::PrintPageTable(x, size, rule, pitch);
    // Set from the saved line, so the position below the table follows from the row count alone,
    // whatever the table printing did to the shared line.
    PrintCurrentLine = line + headRows + rows;
    if (bodyRows <= kBodyRowsPerBlock) break;
  }
}

// Also runs for an empty list, when just the title and headings appear. The space asked for covers
// the title, three heading rows and one line for each entry.
void PrintQoTable(print::ReportTarget& t, const std::vector<Combination>& qo) {
  const int q = static_cast<int>(qo.size());
  BreakIf(t, PrintCurrentLine + q + 5 >= PrintLinesPerPage, -2);
  PrintCurrentLine += 2;
  print::PrintTextAt(PrintLeftX, LineY(), 0, "単位設計浸透量Qo", 0, 4, 0);
  const auto headings = [] {
    static const char* const kRows[3][7] = {
        {" 　　　　　　 ", " 　　　　　　 ", " 土壌の飽和", " 導入施設の", " 影響係数", " 影響係数", "   　　　　　　　    "},
        {" 　施　設　名 ", "   浸透位置   ", " 透水係数　", " 比浸透量　", "地下水位", "目づまり", "  単位設計浸透量Qo "},
        {"", "", "ko(m/hr)", "Kf(m2)", "Cw", "Cm", "ko×Kf×Cw×Cm"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 7; ++c) PrintTableCells(r + 1, c + 1) = kRows[r][c];
  };
  PrintBlocks(q, 3, headings, [&](int row, int index) {
    const Combination& k = qo[static_cast<std::size_t>(index)];
    // Ponds and pavements infiltrate through the bottom only: their values stand at position 1.
    const bool bottomOnly = k.type >= 5;
    const int p = bottomOnly ? 1 : k.position;
    PrintTableCells(row, 1) = kQoNames[k.type - 1];
    PrintTableCells(row, 2) = bottomOnly ? " 底面浸透　　  " : kQoPositions[k.position - 1];
    PrintTableCells(row, 3) = FormatNumberPadded(Get(UnitInfilPermeability, k.type, p), "##0.0000");
    PrintTableCells(row, 4) = FormatNumberPadded(Get(UnitInfilSpecificInfiltration, k.type, p), "#0.000");
    PrintTableCells(row, 5) = FormatNumberPadded(Get(UnitInfilGroundwaterCoef, k.type, p), "0.000");
    PrintTableCells(row, 6) = FormatNumberPadded(Get(UnitInfilCloggingCoef, k.type, p), "0.000");
    // The stored result is printed, not the product of the rounded cells before it. With ko 0.1,
    // Kf 2 and both factors 0.9 the product is 0.162; small differences in the last digit can
    // appear.
    PrintTableCells(row, 7) = FormatNumberPadded(Get(UnitInfilQo, k.type, p), "##0.000") + kQoUnits[k.type - 1];
  });
}

// Type 3 has an empty slot in kHeads because its name depends on the shape. Types 5 and 6 carry
// their position in the name already, so it is added up to type 4.
vb::String FormulaHeading(const Combination& k) {
  static const char* const kHeads[] = {"○浸透トレンチ", "○浸透円筒ます", "", "○大型貯留浸透施設", "○浸透池(底面浸透)", "○透水性舗装(底面浸透)"};
  vb::String head = k.type == 3 ? (Square(k) ? "○浸透正方形ます" : "○浸透矩形ます") : kHeads[k.type - 1];
  if (k.type <= 4) head += kFormulaPositions[k.position - 1];
  return vb::Space(2) + head;
}

void PrintFormulaTexts(print::ReportTarget& t, const std::vector<Combination>& qo) {
  int lines = 0;
  // A rough count for the whole list, which decides whether the section starts on a new page. The
  // loop below checks again for each entry, asking for 8 lines.
  for (const auto& k : qo) lines += k.type == 1 || k.type == 4 ? 4 : 2;
  BreakIf(t, PrintLinesPerPage < PrintCurrentLine + lines, -2);
  PrintCurrentLine += 2;
  // The font size is the one PrintBlocks left behind, so this section has to follow the Qo table.
  print::PrintTextAt(PrintLeftX, LineY(), 0, "導入施設の比浸透量Kf(㎡)および単位設計浸透量Qoの計算式", 0, PrintTableFontSize, 0);
  for (const auto& k : qo) {
    BreakIf(t, PrintLinesPerPage < PrintCurrentLine + 8, -1);
    PrintCurrentLine += 1;
    print::PrintTextAt(PrintLeftX, LineY(), 0, FormulaHeading(k), 0, PrintTableFontSize, 0);
    // The lines are joined with "@" as separator. Empty second and third lines are skipped, so
    // "A", "", "C", "D" becomes "A@C@D"; the fourth is appended even when empty.
    vb::String text = Get(UnitInfilFormulaLine1, k.type, k.position);
    for (const auto* a : {&UnitInfilFormulaLine2, &UnitInfilFormulaLine3})
      if (!Get(*a, k.type, k.position).empty()) text += "@" + Get(*a, k.type, k.position);
    text += "@" + Get(UnitInfilFormulaLine4, k.type, k.position);
    // The returned line becomes the current one, so the next entry starts below however many lines
    // this text took.
    PrintCurrentLine = PrintDelimitedTextLines(text, "@", PrintLeftX + 5, PrintTopY, static_cast<vb::Integer>(PrintCurrentLine), 5, 1,
                                               PrintTableFontSize);
  }
}

// Fills up to the width in bytes, so full-width characters count double. A leading blank comes on
// top: 20 bytes at width 28 give 29. A longer formula is kept whole.
vb::String Padded(const vb::String& formula, long width) {
  const long pad = width - vb::AnsiByteLength(formula);
  return " " + formula + (pad > 0 ? vb::Space(pad) : vb::String());
}

// Writes the calculations as text. The results after the equals signs are stored values, nothing
// is recomputed here. Every branch sets voids; body stays empty for types 4 and 5.
void StorageCells(const Combination& k, vb::String& body, vb::String& voids) {
  const auto v = [&](const vb::Array<vb::Single, 2>& a) { return model::FactorText(Get(a, k.type, k.position), "##0.000"); };
  const vb::String phi = v(UnitInfilPipeDiameter), h0 = v(UnitInfilInnerDepth), w = v(UnitInfilWidth), l = v(UnitInfilLength),
                   d = v(UnitInfilDepth);
  const vb::String b = vb::Format(Get(UnitInfilBodyStorage, k.type, k.position), "###0.000");
  const vb::String vv = vb::Format(Get(UnitInfilVoidStorage, k.type, k.position), "###0.000");
  // The ratio is stored in percent: 40 becomes 0.400. The cast back to Single matches the other
  // FactorText calls.
  const vb::String e = model::FactorText(static_cast<vb::Single>(Get(UnitInfilVoidRatio, k.type, k.position) / 100.0), "0.000");
  body.clear();
  switch (k.type) {
    // Per metre of trench. A pipe of 0.2 holds 3.14 × 0.01 = 0.031; a section of 0.6 by 0.6 at 0.4
    // then leaves (0.36 - 0.031) × 0.4 = 0.131 in the voids.
    case 1:
      body = Padded("3.14×(" + phi + "/2)**2×1.0=" + b, 28);
      voids = Padded("(" + w + "×" + d + "×1.0-" + b + ")×" + e + "=" + vv, 42);
      break;
    case 2:
      // The width field serves as the outer diameter here.
      body = Padded("3.14×(" + phi + "/2)**2×" + h0 + "=" + b, 28);
      voids = Padded("(3.14×(" + w + "/2)**2×" + d + "-" + b + ")×" + e + "=" + vv, 42);
      break;
    case 3:
      body = Padded("3.14×(" + phi + "/2)**2×" + h0 + "=" + b, 28);
      voids = Padded("(" + w + "×" + l + "×" + d + "-" + b + ")×" + e + "=" + vv, 42);
      break;
    case 4: voids = Padded(w + "×" + l + "×" + d + "×" + e + "=" + vv, 42); break;
    // The two fields are averaged, not multiplied: 200 and 100 with depth 1 and ratio 0.4 give 60.
    case 5: voids = Padded("(" + l + "+" + w + ")/2×" + d + "×" + e + "=" + vv, 42); break;
    default:
      body = Padded("", 28);
      // For pavements the two fields are added: 0.1 and 0.15 at 0.4 give 0.1 for each square
      // metre.
      voids = Padded("(" + d + "+" + w + ")×" + e + "=" + vv, 42);
      break;
  }
}

void PrintStorageTable(print::ReportTarget& t, const std::vector<Combination>& st) {
  const int n = static_cast<int>(st.size());
  BreakIf(t, PrintLinesPerPage < PrintCurrentLine + n + 4, -2);
  PrintCurrentLine += 2;
  print::PrintTextAt(PrintLeftX, LineY(), 0, "単位空隙貯留量", 0, 4, 0);
  const auto headings = [] {
    static const char* const kTop[] = {"項 目", "     ", "単位空隙貯留量"};
    // The spans cover the five columns below: the last title stands over body, voids and total.
    static const int kSpans[] = {1, 1, 3};
    for (int c = 0; c < 3; ++c) {
      PrintTableCells(0, c + 1) = kTop[c];
      PrintTableHeadSpans(0, c + 1) = static_cast<vb::Single>(kSpans[c]);
    }
    static const char* const kHead[] = {" 　施　設　名  ", "   浸透位置   ", "         本体貯留量         ",
                                        "               空隙貯留量                 ", "       計       "};
    for (int c = 0; c < 5; ++c) PrintTableCells(1, c + 1) = kHead[c];
  };
  // One heading row is declared, although the merged titles in row 0 are filled as well.
  PrintBlocks(n, 1, headings, [&](int row, int index) {
    const Combination& k = st[static_cast<std::size_t>(index)];
    vb::String body, voids;
    StorageCells(k, body, voids);
    static const char* const kNames[] = {" 浸透トレンチ", " 浸透円筒ます", "", " 大型浸透施設", " 浸透池　　　", " 透水性舗装　"};
    PrintTableCells(row, 1) = k.type == 3 ? (Square(k) ? " 浸透正方形ます" : " 浸透矩形ます") : kNames[k.type - 1];
    PrintTableCells(row, 2) = k.type >= 5 ? "底面浸透    " : kStoragePositions[k.position - 1];
    PrintTableCells(row, 3) = body;
    PrintTableCells(row, 4) = voids;
    PrintTableCells(row, 5) = FormatNumberPadded(Get(UnitInfilUnitStorage, k.type, k.position), "###0.000") + kStorageUnits[k.type - 1];
  });
  // The merged heading row takes a line of its own.
  PrintCurrentLine += 1;
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;

// Keep the order of the sections: each continues from the current line and font size that the one
// before left. The two lists are independent, since a combination may have a Qo without a unit
// storage.
void PrintUnitDesignInfiltrationReport(ReportTarget& t) {
  PrintTarget = &t;
  PrintCurrentLine = 0;
  const auto qo = reports::Selected(UnitInfilQo);
  const auto storage = reports::Selected(UnitInfilUnitStorage);
  PrintTextAt(PrintLeftX, reports::LineY(), 0, "雨水浸透施設技術指針(案)による単位設計浸透量の計算", 0, 4, 0);
  PrintCurrentLine += 2;
  // Without any Qo the sheets are skipped, but the Qo title, its headings and the formula title
  // are still printed.
  if (!qo.empty()) reports::PrintSheets(t, qo);
  reports::PrintQoTable(t, qo);
  reports::PrintFormulaTexts(t, qo);
  if (storage.empty()) return;
  reports::PrintStorageTable(t, storage);
}

}  // namespace print
