// The outlet facility table of the current pond in the conditions chapter: a block of rows per
// printed case (or the inflow tank's and the regulating pond's facilities), its notes, and then
// the facility sheets.
#include "reports/outlet_facility_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;
using Row = std::array<vb::String, 21>;

vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }
long Even(double x) { return static_cast<long>(std::nearbyint(x)); }

// The last condition column of a facility type in the guideline layout.
int LastConditionColumn(int type, double c1) {
  switch (type) {
    case 0: return c1 >= 9 ? 9 : 10;
    case 1: return c1 >= 9 ? 8 : 9;
    case 2: return c1 >= 9 ? 7 : 8;
    case 3: return 6;
    case 4: return 7;
    case 5: return 12;
    case 7: return 9;
    case 8: return 8;
    case 9: return 11;
    case 10: return 12;
    case 11: return 13;
    case 12: return 12;
    default: return 0;
  }
}

struct ListShape {
  bool pumpOnly = false;
  int lastColumn = 5;  // N of the guideline layout
};

ListShape Shape(int s, int c) {
  ListShape shape;
  bool infiltration = false, pump = false;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    for (int f = 1; f <= Get(PondOutletCount, s, c) + 1; ++f) {
      const int type = Get(PondPrintOutletType, s, c, f, k);
      infiltration = infiltration || type == 3 || type == 5 || (type >= 9 && type <= 12);
      pump = pump || type == 4;
      shape.lastColumn = std::max(shape.lastColumn, LastConditionColumn(type, Get(PondPrintOutletC1, s, c, f, k)));
    }
  }
  shape.pumpOnly = pump && !infiltration;
  return shape;
}

void WriteHeadings(int s, int c, const ListShape& shape) {
  const bool portrait = PrintOrientation == 1;
  if (GuidelineInfiltration == 2) {
    Cell(1, 1) = Get(PondTankKind, s, c) == 2 ? "        " : " Case ";
    Cell(1, 2) = "段目";
    Cell(1, 3) = "   放流施設名  ";
    Cell(1, 4) = "  敷 高  ";
    Cell(2, 4) = "HL(m)";
    Cell(1, 5) = "  施設種類  ";
    return;
  }
  Cell(1, 1) = " Case ";
  Cell(1, 2) = "段目";
  Cell(1, 3) = portrait ? "  放流施設名  " : "      放流施設名      ";
  Cell(1, 4) = "  敷 高  ";
  Cell(2, 4) = "HL(m)";
  if (FujiOutletCriterion == 1) {
    Cell(1, 5) = " 呑口 ";
    Cell(2, 5) = " 形状 ";
    Cell(1, 6) = portrait ? "幅×高1(継続時間内)" : "  幅×高1(継続時間内)  ";
    Cell(2, 6) = "BL(m)×DL1(m)";
    Cell(1, 7) = portrait ? "高2(継続時" : "高2(継続時間後)";
    Cell(2, 7) = portrait ? "間後)DL2(m)" : "DL2(m)";
    Cell(1, 8) = portrait ? "  C1  " : "   C1   ";
    Cell(1, 9) = portrait ? "  C2  " : "   C2   ";
    return;
  }
  Cell(1, 5) = portrait ? " 呑口 " : " 呑 口 ";
  Cell(2, 5) = " 形状 ";
  Cell(1, 6) = portrait ? "幅(径)×呑口高" : "   幅(径)×呑口高   ";
  Cell(2, 6) = "BL(m)×DL(m)";
  Cell(1, 7) = portrait ? "  C1  " : "    C1    ";
  Cell(1, 8) = portrait ? "  C2  " : "    C2    ";
  if (InfiltrationOrPumpOutletFlag != 1) return;
  const bool area = Get(PondCatchmentArea, s, c) > 0;
  static const char* const kWork[2][2][2] = {
      // [pump only][area][landscape]
      {{"    浸透量等    ", "           浸透量等           "}, {"浸透量等(強度等)", "       浸透量等(強度等)       "}},
      {{"     仕事量     ", "            仕事量            "}, {"  仕事量(強度)  ", "         仕事量(強度)         "}}};
  Cell(1, 9) = kWork[shape.pumpOnly ? 1 : 0][area ? 1 : 0][portrait ? 0 : 1];
  Cell(2, 9) = area ? "Qc(m3/s)､rc(mm/hr)" : "Qc(m3/s)";
}

// The condition headings "条件 k" of the guideline layout, padded to the widest cell below them,
// and the character height that lets the table fit the width.
vb::Single GuidelineHeadings(int lastRow, int lastColumn) {
  for (int j = 6; j <= lastColumn; ++j) {
    long w = 0;
    for (int r = 2; r <= lastRow; ++r) w = std::max<long>(w, vb::AnsiByteLength(Cell(r, j)));
    const long p = std::max(0L, Even((w - 3) / 2.0));
    Cell(1, j) = vb::Space(p) + "条件 " + vb::NumText(static_cast<long>(j - 5)) + vb::Space(p);
  }
  double width = 0;
  for (int j = 1; j <= lastColumn; ++j) width += 2.0 * vb::AnsiByteLength(Cell(1, j));
  const long estimate = Even(PrintLeftX + 12 + width);
  return estimate >= PrintTableAreaWidth ? static_cast<vb::Single>(4 * PrintTableAreaWidth / estimate) : 4.0f;
}

bool CasePrinted(int s, int c, int k) {
  const bool chosen = (k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) || PrintAllCases == 1;
  return chosen && Get(PondCaseSelected, s, c, k) == 1;
}

int SelectedCaseCount(int s, int c) {
  int n = 0;
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) n += Get(PondCaseSelected, s, c, k) != 2 ? 1 : 0;
  return n;
}

// Rows the list can need: 11 facilities of 3 rows in 5 cases, the inflow tank's 11 rows of 3,
// the headings and the tank labels.
constexpr int kListRows = 2 + 5 * (11 * 3 + 11 * 3 + 2);

void NoteLine(print::ReportTarget& t, const vb::String& note) {
  if (PrintCurrentLine + 1 >= PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
  PrintCurrentLine += 1;
  PrintText = vb::Space(10) + note;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 3.0f, 0);
  PrintCurrentLine += 1;
}

// Prints rows 3 .. lastRow under the two heading rows, as many as each page holds; every page
// after the first repeats the headings. tankRows is the last inflow-tank row (0: single pond).
void RenderList(print::ReportTarget& t, int lastRow, int tankRows) {
  std::vector<Row> rows;
  Row heading1, heading2;
  for (int col = 1; col <= 20; ++col) heading1[col] = Cell(1, col), heading2[col] = Cell(2, col);
  for (int r = 3; r <= lastRow; ++r) {
    Row row;
    for (int col = 1; col <= 20; ++col) row[col] = Cell(r, col);
    rows.push_back(row);
  }
  const vb::Single size = PrintTableFontSize;
  const double pitch = (CalcGroupKind == 1 ? size + 0.5 : size * 1.25);
  size_t next = 0;
  do {
    const double room = (PrintLinesPerPage - PrintCurrentLine) * 5.0 - 1;
    int fit = std::max(1, static_cast<int>(std::floor(room / pitch)) - 2);
    // A facility's rows stay together unless one facility alone fills the page.
    size_t end = std::min(rows.size(), next + static_cast<size_t>(fit));
    if (end < rows.size()) {
      size_t cut = end;
      while (cut > next + 1 && rows[cut][2].empty()) --cut;
      if (cut > next + 1) end = cut;
    }
    print::ClearPageTable();
    for (int col = 1; col <= 20; ++col) Cell(1, col) = heading1[col], Cell(2, col) = heading2[col];
    for (size_t i = next; i < end; ++i) {
      for (int col = 1; col <= 20; ++col) Cell(static_cast<int>(3 + i - next), col) = rows[i][col];
    }
    const int shown = static_cast<int>(end - next);
    if (tankRows > 0) {
      // Rows of the inflow tank on this page, and those of the regulating pond.
      const int tank = std::clamp(tankRows - 2 - static_cast<int>(next), 0, shown);
      PrintTableRowGroups = 3;
      PrintTableGroupRows(1) = 2;
      PrintTableGroupRows(2) = static_cast<vb::Integer>(std::max(tank, 1));
      PrintTableGroupRows(3) = static_cast<vb::Integer>(std::max(shown - tank, 1));
      if (tank == 0 || tank == shown) PrintTableRowGroups = 2, PrintTableGroupRows(2) = static_cast<vb::Integer>(std::max(shown, 1));
    } else {
      PrintTableRowGroups = 2;
      PrintTableGroupRows(1) = 2;
      PrintTableGroupRows(2) = static_cast<vb::Integer>(std::max(shown, 1));
      PrintTableGroupRows(3) = 0;
    }
    vb::Single left = PrintLeftX + 12, height = size, rule = 0;
    vb::Integer pitchFlag = 1;
    print::PrintPageTable(left, height, rule, pitchFlag);
    int total = 0;
    for (int g = 1; g <= PrintTableRowGroups; ++g) total += PrintTableGroupRows(g);
    // Small characters of a wide guideline table make rows taller than size / 4 lines: never
    // stop above the table's foot.
    const double below = std::ceil((PrintTableBottom - PrintTopY) / 5 - 1e-6);
    PrintCurrentLine = static_cast<vb::Single>(std::max<double>(Even(PrintCurrentLine + total * size / 4), below));
    next = end;
    if (next < rows.size()) {
      EndPage(t);
      PrintCurrentLine = 0;
    }
  } while (next < rows.size());
}

// Below this height the guideline layout's condition columns go on in further tables.
constexpr vb::Single kSplitSize = 3.0f;

// The guideline layout too wide for one table at kSplitSize: the case, number, name, sill and
// kind with as many condition columns as fit, then tables led by the case, number and name with
// the other condition columns, each under the last, all at kSplitSize.
void RenderSplitList(print::ReportTarget& t, int lastRow, int tankRows, int lastColumn) {
  const double room = PrintRightX - (PrintLeftX + 12);
  auto width = [](int col) { return std::nearbyint(print::PageTableTextWidth(Cell(1, col), kSplitSize)); };
  std::vector<std::vector<int>> tables = {{1, 2, 3, 4, 5}};
  double used = 0;
  for (int col : tables[0]) used += width(col);
  for (int col = 6; col <= lastColumn; ++col) {
    if (used + width(col) > room && tables.back().size() > 3 + (tables.size() == 1 ? 2 : 0)) {
      tables.push_back({1, 2, 3});
      used = width(1) + width(2) + width(3);
    }
    tables.back().push_back(col);
    used += width(col);
  }
  std::vector<Row> all(static_cast<size_t>(lastRow + 1));
  for (int r = 1; r <= lastRow; ++r)
    for (int col = 1; col <= 20; ++col) all[r][col] = Cell(r, col);
  for (size_t k = 0; k < tables.size(); ++k) {
    if (k > 0) {
      PrintCurrentLine += 1;
      if (PrintCurrentLine + 4 >= PrintLinesPerPage) {
        EndPage(t);
        PrintCurrentLine = 0;
      }
    }
    print::ClearPageTable();
    for (int r = 1; r <= lastRow; ++r)
      for (size_t j = 0; j < tables[k].size(); ++j) Cell(r, static_cast<int>(j + 1)) = all[r][tables[k][j]];
    PrintTableFontSize = kSplitSize;
    RenderList(t, lastRow, tankRows);
  }
}

}  // namespace

vb::Integer MieFormulaUsed = 0;

void PrintOutletFacilityList(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  if (PrintTableLastRow < kListRows) DimensionPageTable(kListRows);
  const ListShape shape = Shape(s, c);
  const bool twoTank = Get(PondTankKind, s, c) == 2;
  print::ClearPageTable();
  vb::Integer row = 2;
  WriteHeadings(s, c, shape);
  bool broken = false;
  int tankRows = 0;
  const int outlets = Get(PondOutletCount, s, c);
  for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
    if (!CasePrinted(s, c, k)) continue;
    if (!broken && (outlets + 1) * SelectedCaseCount(s, c) > 40) {
      broken = true;
      // The table is drawn after all its rows, so it starts at the top of the new page.
      EndPage(t);
      PrintCurrentLine = 0;
      WriteHeadings(s, c, shape);
    }
    vb::Integer caseNo = static_cast<vb::Integer>(k);
    if (twoTank) {
      ++row;
      Cell(row, 1) = "流入槽";
      const int count = Get(PondTwoTankFacilityCount, s, c, 1);
      for (int f = 1; f <= 11; ++f) {
        if ((f <= count && f > 1) || f == 11) ++row;
        if (f <= count || f == 11) {
          Cell(row, 2) = FormatNumberPadded(f == 11 ? count + 1 : f, "#0");
          Cell(row, 3) = Get(PondTwoTankFacilityName, s, c, f, k);
          vb::Integer facility = static_cast<vb::Integer>(f);
          row = BuildTwoTankOutletRows(caseNo, facility, row);
        }
      }
    }
    ++row;
    if (twoTank) {
      Cell(row, 1) = "調節池";
      tankRows = row - 1;
    } else if (k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) {
      Cell(row, 1) = "No 1";
    } else {
      Cell(row, 1) = "No" + FormatNumberPadded(k, "#0");
    }
    for (int f = 1; f <= outlets + 1; ++f) {
      if (f > 1) ++row;
      Cell(row, 2) = FormatNumberPadded(f, "#0");
      Cell(row, 3) = Get(PondPrintFacilityName, s, c, f, k);
      vb::Integer facility = static_cast<vb::Integer>(f);
      row = BuildOutletFacilityRows(caseNo, facility, row);
    }
  }

  if (GuidelineInfiltration == 2) {
    PrintTableFontSize = GuidelineHeadings(row, shape.lastColumn);
    if (PrintTableFontSize < kSplitSize) {
      RenderSplitList(t, row, twoTank ? tankRows : 0, shape.lastColumn);
      row = 0;
    }
  } else {
    const bool nine = FujiOutletCriterion == 1 || (FujiOutletCriterion == 0 && InfiltrationOrPumpOutletFlag == 1);
    PrintTableFontSize = PrintOrientation == 1 && nine ? 3.7f : 3.8f;
  }
  if (row > 0) RenderList(t, row, twoTank ? tankRows : 0);

  if (Get(PondCaseCount, s, c) > 0) {
    bool noted = false;
    if (FujiOutletCriterion == 1) {
      NoteLine(t, "※降雨継続時間内と時間後でオリフィスの高さが変化（静岡県富士市）");
      noted = true;
    }
    bool circle = false;
    for (int k = 1; k <= Get(PondCaseCount, s, c) && PondCircularOrifice(s, c) == 1; ++k) {
      if (Get(PondCaseSelected, s, c, k) != 1) continue;
      for (int f = 1; f <= outlets + 1; ++f) circle = circle || Get(PondCalcOutletType, s, c, f, k) == 2;
    }
    if (circle) {
      NoteLine(t, "※円形断面の場合は､円の中心と断面積を同じくした正方形断面に換算");
      noted = true;
    }
    if (!noted) PrintCurrentLine += 1;
  }

  if (Get(PondTankKind, s, c) == 1) {
    PrintOutletFacilitySheets(t, 1);
  } else if (twoTank) {
    PrintOutletFacilitySheets(t, 2);
    PrintOutletFacilitySheets(t, 1);
  }
}

}  // namespace reports
