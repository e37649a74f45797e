// The catchment table of one pond in the conditions chapter: land-use rows with area and runoff
// coefficient, the infiltration facilities and void storage of the treated rows, the totals and
// the infiltration formula. Tables with neither facilities nor void storage stand side by side.
#include <algorithm>
#include <cmath>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_formulas.h"
#include "print/print_text.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/watershed_layout.h"

namespace reports {

vb::Integer PrintNarrowTableIndex = 0;

namespace {

using namespace model;

vb::String& Cell(int row, int col) { return PrintTableCells(row, col); }
vb::String F(double v, const char* mask) { return FormatNumberPadded(v, mask); }

struct Pond {
  int s, c, rows, mode;
  bool treated, direct, voids;
};

Pond ReadPond(int s, int c) {
  Pond p{s, c, std::clamp<int>(Get(PondCatchmentRowCount, s, c), 0, 10), Get(PondInfilTableChoice, s, c),
         Get(engine::PondHasTreatedRows, s, c) == 1, Get(engine::PondHasDirectRows, s, c) == 1, Get(PondHasVoidStorage, s, c) == 1};
  return p;
}

void Headings(const Pond& p) {
  const bool portrait = PrintOrientation == 1;
  const bool voids = p.treated && p.voids;
  Cell(1, 1) = "流域";
  Cell(1, 3) = "  面 積  ";
  Cell(1, 4) = "流出係数";
  Cell(2, 4) = "fi";
  if (p.mode == 1) {
    Cell(1, 2) = "   土地利用   ";  // as wide as the names, padded to 14 bytes, and the totals' names
    Cell(2, 3) = " Ai(ha)";
    if (p.treated) {
      if (portrait) Cell(1, 5) = "単位設計浸透量(Q)と設置数量(N) 設計浸透量(Q×N)";
      else if (voids) Cell(1, 5) = "単位設計浸透量(Q)と設置数量(N)       設計浸透量(Q×N)    ";
      else Cell(1, 5) = "     単位設計浸透量(Q)と設置数量(N)                    設計浸透量(Q×N)           ";
      if (voids) {
        Cell(2, 5) = portrait ? " 浸透ます   浸透ﾄﾚﾝﾁ等  浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　 計"
                              : " 浸透ます     浸透ﾄﾚﾝﾁ等  浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　   計 ";
        Cell(3, 5) = "(m3/hr･個) (個)   (m3/hr･m) (m)  (m3/hr･m2) (m2)    (m3/hr)      (m3/hr)        (m3/hr)       (m3/hr)";
      } else {
        Cell(2, 5) = portrait ? " 浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等  浸透ます 浸透ﾄﾚﾝﾁ等 浸透舗装等　 計"
                              : "浸透ます   浸透ﾄﾚﾝﾁ等   浸透舗装等    浸透ます  浸透ﾄﾚﾝﾁ等   浸透舗装等　  計 ";
        Cell(3, 5) = portrait
                         ? " (m3/hr･個) (個)   (m3/hr･m) (m)   (m3/hr･m2) (m2)      (m3/hr)        (m3/hr)           (m3/hr)      (m3/hr)"
                         : " (m3/hr･個) (個)  (m3/hr･m)  (m)   (m3/hr･m2)  (m2)      (m3/hr)        (m3/hr)           (m3/hr)       (m3/hr)";
      }
    }
    if (voids) {
      Cell(1, 6) = "空隙貯留量(底面積･高･空隙率)";
      Cell(2, 6) = "  底面積  高さ   体積    空隙率    貯留量";
      Cell(3, 6) = portrait ? "   (ha)   (m)    (m3)      (％)      (m3)" : "   (ha)   (m)    (m3)     (％)      (m3)";
    }
  } else {
    Cell(1, 2) = portrait ? "   土地利用   " : "    土地利用    ";  // at least the names' 14 bytes
    Cell(2, 3) = "Ai(ha)";
    if (p.treated) {
      Cell(1, 5) = "浸透量(Q)";
      Cell(2, 5) = "(m3/s)";
    }
    if (voids) {
      Cell(1, 6) = portrait ? "空隙貯留量(底面積・高さ・空隙率)" : "          空隙貯留量(底面積・高さ・空隙率)          ";
      Cell(2, 6) = portrait ? "底面積(ha) 高さ(m)  体積(m3)  空隙率(％)  貯留量(m3)" : "  底面積(ha)  高さ(m) 体積(m3)  空隙率(%) 貯留量(m3)";
    }
  }
}

vb::String PadName(const vb::String& name) {
  const long bytes = vb::AnsiByteLength(name);
  return bytes < 14 ? name + vb::Space(14 - bytes) : name;
}

void LandUseLine(const Pond& p, int line, int i) {
  const int s = p.s, c = p.c;
  const int division = Get(PondRowDivision, s, c, i);
  if ((division != 1 && division != 2) || !(Get(PondRowArea, s, c, i) > 0) || !(Get(PondRowRunoffCoef, s, c, i) > 0)) return;
  Cell(line, 1) = division == 2 ? "直接" : "浸透";
  Cell(line, 2) = PadName(Get(PondLandUseName, s, c, i));
  Cell(line, 3) = F(Get(PondRowArea, s, c, i), AreaFormat.c_str());
  Cell(line, 4) = F(Get(PondRowRunoffCoef, s, c, i), "0.000");
  if (division != 1) return;
  const bool voids = p.voids;
  if (p.mode == 1) {
    Cell(line, 5) = F(Get(PondRowMasuUnitInfil, s, c, i), "###0.000") + F(Get(PondRowMasuCount, s, c, i), voids ? "####0   " : "####0 ") +
                    F(Get(PondRowTrenchUnitInfil, s, c, i), "###0.000 ") + F(Get(PondRowTrenchLength, s, c, i), voids ? "####0  " : "####0 ") +
                    F(Get(PondRowPavingUnitInfil, s, c, i), voids ? "###0.000 " : "###0.000  ") +
                    F(Get(PondRowPavingArea, s, c, i), voids ? "####0  " : "####0   ") + F(Get(PondRowMasuInfil, s, c, i), "#####0.000   ") +
                    F(Get(PondRowTrenchInfil, s, c, i), voids ? "#####0.000     " : "#####0.000      ") +
                    F(Get(PondRowPavingInfil, s, c, i), voids ? "#####0.000    " : "#####0.000   ") + F(Get(PondRowInfilTotal, s, c, i), "#####0.000");
  } else {
    Cell(line, 5) = F(Get(PondRowInfilTotal, s, c, i), "###0.000");
  }
  if (voids) {
    const bool unit = p.mode == 1;
    Cell(line, 6) = F(Get(PondRowVoidStorageArea, s, c, i), unit ? "####0.000   " : "#0.000    ") +
                    F(Get(PondRowVoidStorageHeight, s, c, i), unit ? "0.0   " : "0.0  ") + F(Get(PondRowVoidVolume, s, c, i), "####0.000    ") +
                    F(Get(PondRowVoidRatio, s, c, i), unit ? "#0    " : "#0   ") + F(Get(PondRowVoidStorage, s, c, i), "#####0.000");
  }
}

// Total lines from `line` on; returns how many.
int TotalLines(const Pond& p, int line) {
  const int s = p.s, c = p.c;
  int n = 0;
  if (p.treated) {
    const int r = line + n++;
    Cell(r, 2) = "浸透処理区域計";
    Cell(r, 3) = F(Get(PondTreatedArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoefAfter, s, c), "0.000");
    if (p.mode == 1) {
      Cell(r, 5) = vb::Space(p.voids ? 48 : 47) + F(Get(PondMasuInfiltrationTotal, s, c), "#####0.000   ") +
                   F(Get(PondTrenchInfiltrationTotal, s, c), p.voids ? "#####0.000     " : "#####0.000      ") +
                   F(Get(PondPavingInfiltrationTotal, s, c), p.voids ? "#####0.000    " : "#####0.000   ") +
                   F(Get(PondInfiltrationTotal, s, c), "#####0.000");
    } else {
      Cell(r, 5) = F(Get(PondInfiltrationRate, s, c), "###0.000");
    }
    if (p.voids) {
      const bool unit = p.mode == 1;
      Cell(r, 6) = F(Get(PondVoidStorageAreaTotal, s, c), unit ? "####0.000        " : "#0.000        ") +
                   F(Get(PondVoidStorageVolumeTotal, s, c), unit ? "#####0.000          " : "#####0.000         ") +
                   F(Get(PondVoidStorageTotal, s, c), "#####0.000");
    }
  }
  if (p.direct) {
    const int r = line + n++;
    Cell(r, 2) = "直接流出域計　";
    Cell(r, 3) = F(Get(PondDirectArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoefBefore, s, c), "0.000");
  }
  if (p.treated && p.direct) {
    const int r = line + n++;
    Cell(r, 2) = "　　　計　　　";
    Cell(r, 3) = F(Get(PondCatchmentArea, s, c), AreaFormat.c_str());
    Cell(r, 4) = F(Get(PondRunoffCoef, s, c), "0.000");
  }
  return n;
}

void InfiltrationFormula(const Pond& p) {
  PrintCurrentLine += 2;
  const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
  print::PrintFractionFormula(*PrintTarget, PrintLeftX, y, vb::Space(10) + "浸透量Fc(m3/s)=", "設計浸透量(m3/hr)", "3600", 3.5f);
  print::PrintFractionFormula(*PrintTarget, PrintGraphWidth, y, "=", vb::Format(Get(PondInfiltrationTotal, p.s, p.c), "#####0.000"), "3600",
                              3.5f);
  print::PrintRichTextAt(PrintGraphWidth, y, 0, "= " + vb::Format(Get(PondInfiltrationRate, p.s, p.c), DischargeFormat) + " (m3/s)", 0,
                         3.5f, 0);
  PrintCurrentLine += 1;
}

}  // namespace

vb::Single PlaceCatchmentTable(bool narrow, vb::Integer& rowHeight) {
  vb::Single offset = 0;
  if (!narrow) {
    PrintNarrowTableIndex = 0, SideBlockCount = 0, rowHeight = 0;
    return 0;
  }
  SideBlockCount += 1;
  if (SideBlockCount == 1) {
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableAreaWidth));
    PrintNarrowTableIndex = 0, rowHeight = 0;
    return 0;
  }
  const vb::Single w = PrintTableRight - PrintTableLeft;
  if (w + 5 > PrintTableBlocksAcross) {
    PrintCurrentLine += 1;
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableAreaWidth));
    PrintNarrowTableIndex = 0, SideBlockCount = 1, rowHeight = 0;
    return 0;
  }
  PrintNarrowTableIndex += 1;
  PrintCurrentLine -= static_cast<vb::Single>(rowHeight + (StageCount > 1 ? 1 : 0));
  offset = (w + 5) * PrintNarrowTableIndex;
  return offset;
}

void PrintCatchmentTitle(int s, int c, vb::Integer stageNumber, vb::Single x0) {
  PrintCurrentLine += 1;
  const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
  const vb::String first = vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c);
  print::PrintRichTextAt(x0, y, 0, first, 0, 4.0f, 0);
  vb::String second = "(" + Get(PondFileTitles, s, c) + ")";
  if (StageCount > 1 && stageNumber == StageCount) second += "(最終池)";
  print::PrintTextAt(x0 + 2 * vb::AnsiByteLength(first), y, 50, second, 0, 4.0f, 0);
}

bool NextTableBeside(int s, int c, vb::Integer stagePondCount, const std::function<bool(int, int)>& same) {
  int ns = s, nc = c + 1;
  if (c + 1 > stagePondCount) {
    ns = s + 1, nc = 1;
    if (ns > StageCount) return false;
  } else if (nc > MaxColumns) {
    return false;
  }
  return same(ns, nc) && PrintTableRight - PrintTableLeft + 5 <= PrintTableBlocksAcross;
}

void PrintWatershedInfiltrationTable(print::ReportTarget& t, vb::Integer& stagePondCount, vb::Integer& stageNumber,
                                     vb::Integer& rowHeight) {
  const Pond p = ReadPond(CurrentStage, CurrentColumn);
  print::ClearPageTable();
  const bool narrow = !p.treated && !p.voids;
  const vb::Single offset = PlaceCatchmentTable(narrow, rowHeight);
  int need = p.rows + 4 + (p.mode == 1 && p.treated ? 3 : 0) + (p.treated && p.direct ? 4 : 1);
  if (PrintCurrentLine + need >= PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
  const bool widest = p.mode == 1 && PrintOrientation == 1 && p.treated && p.voids;
  if (StageCount > 1) {
    const vb::Single x0 = offset > 0 ? PrintTableRight + 5 : PrintLeftX + offset + (widest ? 7 : 12);
    PrintCatchmentTitle(p.s, p.c, stageNumber, x0);
  }
  Headings(p);
  PrintTableFontSize = widest ? 3.0f : 3.8f;
  const int h = p.mode == 1 ? 3 : 2;
  for (int i = 1; i <= p.rows; ++i) LandUseLine(p, h + i, i);
  const int totals = TotalLines(p, h + p.rows + 1);
  // A catchment without land-use rows still gets its headings and totals as one table.
  PrintTableRowGroups = 3;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(h);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(p.rows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(totals);
  vb::Single left = PrintLeftX + 12 + offset - (widest ? 5 : 0), size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(left, size, rule, pitch);
  PrintTableBlocksAcross = static_cast<vb::Integer>(std::lround(PrintTableBlocksAcross - (PrintTableRight - PrintTableLeft + 5)));
  rowHeight = static_cast<vb::Integer>(std::max<int>(rowHeight, h + p.rows + totals));
  PrintCurrentLine += static_cast<vb::Single>(rowHeight);
  if (p.mode == 1 && p.treated) InfiltrationFormula(p);
  if (p.treated && p.voids) OutletScreenCase = 1;
  const bool beside = NextTableBeside(p.s, p.c, stagePondCount, [&](int ns, int nc) {
    const Pond q = ReadPond(ns, nc);
    const bool modes = q.mode == p.mode || (q.mode == 0 && p.mode == 2) || (q.mode == 2 && p.mode == 0);
    return q.rows == p.rows && q.direct == p.direct && q.treated == p.treated && modes;
  });
  if (!beside && PrintCurrentLine + 3 > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
}

}  // namespace reports
