// The catchment of a pond under the modified RRL method in the conditions chapter: the blocks'
// parts and losses as entered on the RRL catchment screen, with their totals summed from the blocks,
// the isochrone bands and the storage–runoff table the RRL conditions screen computes.
#include "reports/rrl_catchment_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/rrl_storage.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/conditions_chapter.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

namespace {

int BlockCount(int s, int c) { return std::clamp<int>(Get(PondCatchmentRowCount, s, c), 0, static_cast<int>(kCatchmentRows)); }

int BandCount(int s, int c) {
  return static_cast<int>(std::clamp<long>(std::lround(Get(PondRrlIsochroneCount, s, c)), 0, kRrlTableRows));
}

void PrintTable(int headingRows, int bodyRows, int totalRows, vb::Single size) {
  PrintTableRowGroups = totalRows > 0 ? 3 : 2;
  PrintTableGroupRows(1) = static_cast<vb::Integer>(headingRows);
  PrintTableGroupRows(2) = static_cast<vb::Integer>(bodyRows);
  PrintTableGroupRows(3) = static_cast<vb::Integer>(totalRows);
  vb::Single x = PrintLeftX + 12, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(x, size, rule, pitch);
  PrintCurrentLine += static_cast<vb::Single>(headingRows + bodyRows + totalRows) + 1;
}

// The heading of a table of `rows` body rows, on the page that holds them, and the page table cleared.
void StartTable(print::ReportTarget& t, const char* heading, int rows) {
  ReserveLines(t, rows + 5, -1);
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(6) + heading, 4);
  PrintCurrentLine += 1;
  print::ClearPageTable();
  if (rows + 4 > PrintTableLastRow) DimensionPageTable(static_cast<vb::Integer>(rows + 10));
}

// Each block's class, land use and the areas and losses of its parts; the areas summed.
void PrintBlocks(print::ReportTarget& t, int s, int c) {
  const int blocks = BlockCount(s, c);
  StartTable(t, "○流域の面積･損失量等(修正ＲＲＬ法)", blocks);
  // Row 1 sets the widths: each as wide as its unit or its figures.
  static const char* const kRow1[] = {" No ", "流域区分", "  土地利用  ", " 全面積 ", "不浸透域", "直接流出", "凹地貯留", " DI     ",
                                      " 浸透域 ", "直接流出", " fc     ", "凹地貯留", " Dp     ", " fc     "};
  static const char* const kRow2[] = {"", "", "", "(ha)", "(ha)", "(ha)", "(ha)", "(mm)", "(ha)", "(ha)", "(mm/hr)", "(ha)", "(mm)", "(mm/hr)"};
  for (int k = 0; k < 14; ++k) PrintTableCells(1, k + 1) = kRow1[k], PrintTableCells(2, k + 1) = kRow2[k];
  // the columns of a block's values, in the table's order: areas, then the loss of the part before
  const vb::Array<vb::Double, 3>* const values[] = {&PondRowArea,        &PondRowMasuInfil,    &PondRowTrenchInfil,
                                                    &PondRowPavingInfil, &PondRowInfilTotal,   &PondRowMasuCount,
                                                    &PondRowTrenchLength, &PondRowPavingArea,  &PondRowMasuUnitInfil,
                                                    &PondRowTrenchUnitInfil, &PondRowPavingUnitInfil};
  static const bool kArea[] = {true, true, true, true, false, true, true, false, true, false, false};
  double totals[11] = {};
  for (int r = 1; r <= blocks; ++r) {
    const int row = 2 + r;
    PrintTableCells(row, 1) = FormatNumberPadded(r, "#0");
    const vb::Integer cls = Get(PondRowDivision, s, c, r);
    PrintTableCells(row, 2) = cls == 1 ? vb::String("1-間接") : cls == 2 ? vb::String("2-直接") : vb::String();
    PrintTableCells(row, 3) = Get(PondLandUseName, s, c, r);
    for (int k = 0; k < 11; ++k) {
      const double v = Get(*values[k], s, c, r);
      PrintTableCells(row, 4 + k) = FormatNumberPadded(v, kArea[k] ? "###0.000" : "##0.00");
      if (kArea[k]) totals[k] += v;
    }
  }
  PrintTableCells(3 + blocks, 3) = "計";
  for (int k = 0; k < 11; ++k)
    if (kArea[k]) PrintTableCells(3 + blocks, 4 + k) = FormatNumberPadded(totals[k], "###0.000");
  PrintTable(2, blocks, 1, 3.2f);
}

// The isochrone bands: each band's end time and area, their total.
void PrintBands(print::ReportTarget& t, int s, int c) {
  const int bands = BandCount(s, c);
  StartTable(t, "○等到達時間帯面積", bands);
  PrintTableCells(1, 1) = " 時間帯 ", PrintTableCells(1, 2) = " 到達時間 ", PrintTableCells(1, 3) = "  面 積  ";
  PrintTableCells(2, 2) = "t(分)", PrintTableCells(2, 3) = "a(ha)";
  double total = 0;
  for (int i = 1; i <= bands; ++i) {
    const double a = Get(PondRrlIsochroneArea, s, c, i);
    PrintTableCells(2 + i, 1) = FormatNumberPadded(i, "#0");
    PrintTableCells(2 + i, 2) = FormatNumberPadded(Get(PondRrlIsochroneTime, s, c, i), "###0.0");
    PrintTableCells(2 + i, 3) = FormatNumberPadded(a, "###0.000");
    total += a;
  }
  PrintTableCells(3 + bands, 1) = "計";
  PrintTableCells(3 + bands, 3) = FormatNumberPadded(total, "###0.000");
  PrintTable(2, bands, 1, 3.8f);
}

// K, N and S1max, then the computed table Q, S1, S2 and S in blocks across the page.
void PrintStorageTable(print::ReportTarget& t, int s, int c) {
  ReserveLines(t, 8, -1);
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(6) + "○貯留高～流出高関係　S=S1+S2､S1=K･Q^N(S1≦S1max)", 4);
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(9) + "K=" + FormatNumberPadded(Get(PondRrlStorageK, s, c), "##0.000") + "　N=" +
                     FormatNumberPadded(Get(PondRrlStorageN, s, c), "##0.000") + "　S1max=" +
                     FormatNumberPadded(Get(PondRrlFullPipeStorage, s, c), "##0.000") + "(mm)",
                 4);
  PrintCurrentLine += 1;
  // the table the calculation routes on, derived afresh as it derives it (a stored table may be
  // one computed before its inputs changed)
  std::vector<calc::RrlTableRow> table;
  if (!calc::BuildRrlStorageRows(s, c, table).empty() || table.empty()) return;
  const int rows = static_cast<int>(table.size());
  auto headings = [] {
    static const char* const kRow1[] = {"流出高Q ", "管内貯留S1", "地表貯留S2", " 貯留高S "};
    static const char* const kRow2[] = {"(mm/hr)", "(mm)", "(mm)", "(mm)"};
    for (int k = 0; k < 4; ++k) PrintTableCells(1, k + 1) = kRow1[k], PrintTableCells(2, k + 1) = kRow2[k];
  };
  print::ClearPageTable();
  headings();
  PrintTableFontSize = 3.8f;
  TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 5, 12, 2, 0);
  blocks.SetReserve(4);
  blocks.SetAcrossFraction(0.1f);
  for (int j = 1; j <= rows; ++j) {
    const int row = blocks.NextRow() + 2;
    const calc::RrlTableRow& r = table[static_cast<size_t>(j - 1)];
    const double values[] = {r.q, r.s1, r.s2, static_cast<vb::Single>(r.s1 + r.s2)};
    for (int k = 0; k < 4; ++k) PrintTableCells(row, 1 + k) = FormatNumberPadded(values[k], "###0.000");
    if (blocks.Full() || j == rows) blocks.Flush(t, j == rows, headings);
  }
  PrintCurrentLine += 2 + blocks.LastRows();
}

}  // namespace

double PondRunoffArea(int s, int c) {
  if (InflowFormula != 2) return Get(PondCatchmentArea, s, c);
  double area = 0;
  for (int r = 1; r <= BlockCount(s, c); ++r) area += Get(PondRowArea, s, c, r);
  return area;
}

void PrintRrlCatchmentTables(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  if (StageCount > 1) {
    PrintCurrentLine += 1;
    ConditionsLine(vb::Space(6) + PondPlaceHeading(s, c), 4);
  }
  PrintBlocks(t, s, c);
  PrintBands(t, s, c);
  PrintStorageTable(t, s, c);
}

void PrintRrlInflowFormula(const vb::String& indent) {
  static const char* const kLines[] = {
      "修正ＲＲＬ法",
      "有効降雨 re:各流域の区分ごとに降雨から浸透損失fcと初期損失DI･Dpを差し引く",
      "流入量 I(t)=Σre(t-(i-1)･Δt)･ai/360　(ai:i番目の等到達時間帯面積)",
      "貯留補正 Δt/60･((i(t-Δt)+i(t))/2-(q(t-Δt)+q(t))/2)=S(q(t))-S(q(t-Δt))",
      "流出量 Q(t)=q(t)･A/360　(i､q:流域面積Aあたりの高さ(mm/hr))",
  };
  for (const char* line : kLines) {
    PrintCurrentLine += 1;
    ConditionsLine(indent + line, 4);
  }
}

}  // namespace reports
