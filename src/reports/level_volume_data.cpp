// The section "池の水位・容量" of the conditions chapter: the level tables of the network for the
// final pond, the entered and working level-area-capacity tables with the sediment data, the
// routing table at its pitch with the void storage of infiltration facilities, and the river
// channels of the ponds discharging against a computed river level.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/model_state.h"
#include "model/factor_text.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/level_capacity_tables.h"
#include "reports/report_common.h"
#include "reports/report_layout.h"

namespace reports {

using namespace model;

namespace {

// The section's number, reused as the river section's number.
vb::String PrintSectionLabel;

// Facts about the pond that are gathered once in PrintPondLevelVolumeDataReport and handed to the
// helpers. s and c keep the chapter's pond while the network and river parts move CurrentStage and
// CurrentColumn. voidDivisor is 100 or 1 and divides the void ratio, so that 40 / 100 gives 0.4.
struct Section {
  int s = 0, c = 0;
  double voidDivisor = 1;
  vb::String voidWord;
  bool lateral = false;
  int cases = 0;
  bool portrait = true;
  vb::String first, second;
  bool withArea = false;
};

// Draws on the current line and does not advance it, so callers move PrintCurrentLine themselves.
// A line is 5 units high.
void HeadingLine(const vb::String& text) {
  PrintText = text;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
}

void BreakPage(print::ReportTarget& t, vb::Single restart) {
  EndPage(t);
  PrintCurrentLine = restart;
}

vb::Single TableLines(double rows) { return static_cast<vb::Single>(vb::CInt(rows * PrintTableFontSize / 4 * PrintFontScale)); }

// ---- entered and working tables ----

using Values = std::function<double(int row, int col)>;  // col 1 level, 2 area, 3 volume

// v is asked by quantity, not by printed column: 3 is the volume even when it moves to table
// column 2 for lack of an area. The underline mark goes in front of each cell written.
void WriteRow(const Section& w, int tableRow, int row, const Values& v, const char* underline = "") {
  const vb::String u = underline;
  PrintTableCells(tableRow, 1) = u + FormatNumberPadded(v(row, 1), "###0.000");
  if (w.withArea) PrintTableCells(tableRow, 2) = u + FormatNumberPadded(v(row, 2), "#,###,##0.00");
  PrintTableCells(tableRow, w.withArea ? 3 : 2) = u + FormatNumberPadded(v(row, 3), "#,###,###,##0.00");
}

// Left offset of block k, held to 1..4. Upright pages put two blocks across, so block 3 returns to
// 10; otherwise three stand abreast and block 4 returns. Tables without an area are narrower and
// sit closer.
vb::Single BlockOffset(const Section& w, int k) {
  static const vb::Single area[2][4] = {{10, 88, 10, 88}, {10, 88, 164, 10}};
  static const vb::Single volume[2][4] = {{10, 65, 10, 65}, {10, 65, 120, 10}};
  const int i = k < 1 ? 0 : k > 4 ? 3 : k - 1;
  return (w.withArea ? area : volume)[w.portrait ? 0 : 1][i];
}

// A table cut into blocks of the last plan's row count; extra 1 for the working table.
void PrintBlockTable(print::ReportTarget& t, const Section& w, int n, const Values& v, int extra) {
  // PlanTableRowBlocks has to run first, as the block size and count are read from its plan. At
  // least one row per block keeps k * R growing.
  const int R = std::max<int>(TableRowsPerBlock, 1), NB = TableBlockCount;
  int tableRow = 1, k = 1;
  for (int i = 1; i <= n; ++i) {
    ++tableRow;
    WriteRow(w, tableRow, i, v);
    // A block closes at k * R or at the last row: 45 rows with R = 20 close at 20, 40 and 45, and
    // the third block has 45 - 2 * 20 = 5 rows.
    if (!(i == k * R || (i == n && i < k * R))) continue;
    PrintTableFontSize = 3.7f;
    print::SetPageTableRows(1, k == 4 ? n - 3 * R : k == NB ? n - (k - 1) * R : R);
    vb::Single x = PrintLeftX + BlockOffset(w, k), size = PrintTableFontSize, rule = 0;
    vb::Integer pitch = 1;
    print::PrintPageTable(x, size, rule, pitch);
    if (k == NB) {
      // Height of the last row of blocks: for three blocks on an upright page the third stands
      // alone underneath, so its own n - 2 * R rows count; side by side the full R does.
      const int rows = NB == 1 ? n + extra : NB == 3 ? (w.portrait ? n - 2 * R : R) : R;
      PrintCurrentLine += TableLines(1 + rows);
    } else {
      // A row of blocks is complete while more follow: go below it, or to a new page when R
      // further lines do not fit.
      if (k == (w.portrait ? 2 : 3)) {
        PrintCurrentLine += 1 + R;
        if (PrintCurrentLine + R > PrintLinesPerPage) {
          BreakPage(t, 0);
        } else {
          PrintCurrentLine += 1;
        }
      }
      print::ClearPageTable();
      SetLevelAreaCapacityHeadings();
      tableRow = 1;
    }
    ++k;
  }
}

void PrintEnteredAndWorkingTables(print::ReportTarget& t, const Section& w) {
  const int s = w.s, c = w.c;
  const bool sediment = Get(PondSedimentVolumeConsidered, s, c) == 1;
  if (sediment) {
    PrintCurrentLine += 1;
    HeadingLine(vb::Space(4) + w.first + " 堆砂量を考慮しない場合の水位・容量データ");
    PlanTableRowBlocks(Get(PondHfvInputRows, s, c));
    SetLevelAreaCapacityHeadings();
    PrintBlockTable(t, w, Get(PondHfvInputRows, s, c), [&](int r, int col) {
      return col == 1 ? Get(PondHfvLevel, s, c, r) : col == 2 ? Get(PondHfvArea, s, c, r) : Get(PondHfvVolume, s, c, r);
    }, 0);

    // Upright, the sediment text and the working table are kept together, so the table's plan and
    // height go into the check; otherwise the text's 8 lines alone count and the table is checked
    // further down.
    int need = 8;
    if (w.portrait) {
      PlanTableRowBlocks(Get(PondHfvCalcRows, s, c));
      need += TableRowsPerBlock + (w.withArea ? 3 : 1);
    }
    if (PrintCurrentLine + need > PrintLinesPerPage) BreakPage(t, -2);
    PrintCurrentLine += 2;
    HeadingLine(vb::Space(4) + w.second + " ①に堆砂量を考慮した場合の水位・容量データ");
    const auto data = [](const vb::String& text) {
      PrintText = vb::Space(11) + text;
      print::PrintRichTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
    };
    PrintCurrentLine += 2;
    data("堆砂量=" + vb::Format(Get(PondSedimentVolume, s, c), "#######0.000") + "(m3)");
    if (Get(PondMasuInnerArea, s, c) > 0) {
      PrintCurrentLine += 1;
      data("ｵﾘﾌｨｽに通じる桝の内面積=" + vb::Format(Get(PondMasuInnerArea, s, c), "####0.000") + "(m2)");
    }
    PrintCurrentLine += 1;
    vb::String bottom = "堆砂上面の水位=" + vb::Format(Get(PondBottomLevel, s, c), "##0.000") + "(m)   ";
    if (w.withArea) bottom += "堆砂上面の水面積=" + vb::Format(Get(PondBottomArea, s, c), "#,###,##0.000") + "(m2)";
    data(bottom);
    PrintCurrentLine += 1;
    HeadingLine(vb::Space(11) + "･" + w.first + "の池底に堆砂量を設置したものである。");
    PrintCurrentLine += 1;
  }

  const bool atEntered = Get(PondVolumePitchMode, s, c) == 1;
  // Skipped when the sediment branch has already planned the working table and reserved its room.
  if (!(sediment && w.portrait)) {
    PlanTableRowBlocks(Get(PondHfvCalcRows, s, c));
    const int need = w.withArea ? (atEntered ? Get(PondHfvCalcRows, s, c) + 4 : TableRowsPerBlock + 3)
                                : TableRowsPerBlock + 1;
    if (PrintCurrentLine + need > PrintLinesPerPage) BreakPage(t, -1);
  }
  if (w.withArea) {
    if (atEntered) {
      PrintIndentedWrappedNote(
          "･湛水容量は、対象水位とその前の水位における湛水面積を加えて半分した値に水位間長を掛けた値を前の水位の容量に加えたものである。",
          4, 5);
    } else {
      PrintCurrentLine += 1;
      HeadingLine(vb::Space(6) + (sediment ? "○堆砂量考慮データ" : "○入力データ"));
    }
  }
  // A print row count of 0 is replaced in the pond array itself by the working table's count, so
  // it stays set for later readers; Contains keeps the write to an element the array holds.
  if (Get(PondHfvPrintRows, s, c) == 0 && PondHfvPrintRows.Contains(s, c)) PondHfvPrintRows(s, c) = PondHfvCalcRows(s, c);
  // PrintBlockTable leaves its last block in the cells, so the entered table has to go before the
  // working one is filled.
  print::ClearPageTable();
  SetLevelAreaCapacityHeadings();
  PrintBlockTable(t, w, Get(PondHfvPrintRows, s, c), [&](int r, int col) {
    return col == 1 ? Get(PondWorkLevel, s, c, r) : col == 2 ? Get(PondWorkArea, s, c, r) : Get(PondWorkVolume, s, c, r);
  }, 1);
}

// ---- routing table at its pitch and void storage ----

bool IsVoidFacility(vb::Integer type) { return type == 5 || (type >= 9 && type <= 12); }

// Storable void volume of an infiltration facility (m3, to 0.001).
vb::Single VoidStorageVolume(vb::Integer type, double W, double L, double H, double e, double C1, double d) {
  double v = 0;
  // Type 10 is a cylinder of diameter W and height H taken L times: W 0.5, H 1, L 4, e 40 and d
  // 100 give 0.19635 * 4 * 0.4 = 0.314. Type 9 takes the mean of C1 and L.
  switch (type) {
    case 5: v = W * L * H * e / d; break;
    case 9: v = (C1 + L) / 2 * H * e / d; break;
    case 10: v = W * 3.1415926 * W / 4 * H * L * e / d; break;
    case 11: v = W * C1 * H * L * e / d; break;
    case 12: v = W * C1 * H * e / d; break;
    default: return 0;
  }
  // Rounds to three decimals; the extra 0.0001 lifts halves that binary storage leaves slightly
  // low: 1.2345 becomes floor(1235.0001) / 1000 = 1.235.
  return static_cast<vb::Single>(std::floor(v * 1000 + 0.5001) / 1000);
}

vb::String VoidStorageLine(const Section& w, int f) {
  const int s = w.s, c = w.c, k = CurrentCase;
  const vb::Integer type = Get(PondPrintOutletType, s, c, f, k);
  const double W = Get(PondPrintOutletWidth, s, c, f, k), L = Get(PondPrintOutletLength, s, c, f, k);
  const double H = Get(PondPrintOutletHeight, s, c, f, k), e = Get(PondPrintOutletSlope, s, c, f, k);
  const double C1 = Get(PondPrintOutletC1, s, c, f, k), S = Get(PondReportSillHeight, s, c, f, k);
  const double d = w.voidDivisor;
  // The factors show the digits they were entered with, so that the line multiplies out.
  const auto F = [](double v, const char* mask) { return model::FactorText(static_cast<vb::Single>(v), mask); };
  vb::String part;
  // The printed factors have to follow the formulas of VoidStorageVolume type by type, since the
  // result at the end of the line comes from there. The default is type 12, the one void type
  // left, as the caller filters with IsVoidFacility.
  switch (type) {
    case 5:
      part = ") 貯留可能容量=" + F(W, "###0.000") + "×" + F(L, "####0.000") + "×" + F(H, "#0.000");
      break;
    case 9:
      part = ") 貯留可能容量=(" + F(C1, "######0.000") + "+" + F(L, "######0.000") + ")/2×" +
             F(H, "###0.000");
      break;
    case 10:
      part = ") 貯留可能容量=3.1415926×" + F(W, "###0.000") + "×" + F(W, "###0.000") + "/4×" +
             F(H, "#0.000") + "×" + F(L, "#####0");
      break;
    case 11:
      part = ") 貯留可能容量=" + F(W, "###0.000") + "×" + F(C1, "###0.000") + "×" + F(H, "#0.000") +
             "×" + F(L, "#####0");
      break;
    default:
      part = ") 貯留可能容量=" + F(W, "###0.000") + "×" + F(C1, "###0.000") + "×" + F(H, "#0.000");
      break;
  }
  const vb::Single v = VoidStorageVolume(type, W, L, H, e, C1, d);
  // The new sill lies H below the old one: 10.000 with H 1.200 prints 8.800.
  return vb::Space(13) + "敷高=" + vb::Format(S, "##0.000") + "(新敷高=" + vb::Format(S - H, "##0.000") + part + "×" +
         F(e / d, "0.000") + "=" + vb::Format(static_cast<double>(v), "####0.000") + " (m3)";
}

void PrintPitchTableAndVoidStorage(print::ReportTarget& t, const Section& w) {
  const int s = w.s, c = w.c;
  const bool voids = Get(PondCaseHasTrench, s, c, static_cast<int>(CurrentCase)) != 0;
  const bool atPitch = Get(PondVolumePitchMode, s, c) == 2;
  // Void facilities are reason enough for the table; without them it takes pitch mode 2 and an
  // input method other than 2.
  if (!voids && (!atPitch || Get(PondHvInputMethod, s, c) == 2)) return;
  const int outlets = Get(PondOutletCount, s, c);
  // Lines for text and table together: at a pitch with two void facilities 5 + 5 + 2 = 12, and
  // upright with 20-row blocks 12 + 21 = 33.
  int need = (atPitch ? 5 : 0) + 5;
  if (voids)
    for (int f = 1; f <= outlets; ++f) need += IsVoidFacility(Get(PondPrintOutletType, s, c, f, static_cast<int>(CurrentCase))) ? 1 : 0;
  if (w.portrait) {
    PlanTableRowBlocks(Get(PondHqvRowCount, s, c));
    need += TableRowsPerBlock + 1;
  }
  if (PrintCurrentLine + need > PrintLinesPerPage) BreakPage(t, -2);
  PrintCurrentLine += 2;
  const bool sediment = Get(PondSedimentVolumeConsidered, s, c) == 1;
  vb::String heading = vb::Space(6) + (sediment ? "○単位ピッチごとに計算したデータ" : "○計算データ");
  if (!sediment && voids) heading += "(" + w.voidWord + "による空隙貯留を考慮した場合)";
  HeadingLine(heading);
  if (atPitch) {
    PrintIndentedWrappedNote("･水位は、入力データ水位をそのままに最低水位から" + vb::Format(Get(PondLevelPitch, s, c), "#0.000") +
                                 "ｍピッチ毎に計算した水位を追加した。",
                             7, 8);
    PrintIndentedWrappedNote("･上記追加水位における湛水面積は、入力データの水位・面積から比例按分で求めたものである。", 7, 8);
    PrintIndentedWrappedNote(
        "･湛水容量は､まず、入力データ水位における容量を求める。対象水位とその前の水位における湛水面積を加えて半分した値に水位間長を掛けた値を前の水位の容量に加えたものである。",
        7, 8);
    PrintIndentedWrappedNote(
        "次に、追加水位における容量を求める。対象水位とその前の入力データ水位における湛水面積を加えて半分した値に水位間長を掛けた値を対象水位の前の入力データ水位の容量に加えたものである。",
        8, 9);
  }
  if (voids) {
    const vb::String& v = w.voidWord;
    PrintIndentedWrappedNote("･" + v + "による空隙貯留量は" + v + "の容積に空隙率を乗じた容量とし、この" + v + "を敷高以深に設置する｡", 7,
                             8);
    for (int f = 1; f <= outlets; ++f) {
      if (!IsVoidFacility(Get(PondPrintOutletType, s, c, f, static_cast<int>(CurrentCase)))) continue;
      PrintCurrentLine += 1;
      PrintText = VoidStorageLine(w, f);
      print::PrintRichTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, w.portrait ? 3.2f : 4.0f, 0);
    }
  }
  // The table was left out of the check above, so it is planned here and may move to the next page
  // apart from its notes.
  if (!w.portrait) {
    PlanTableRowBlocks(Get(PondHqvRowCount, s, c));
    if (PrintCurrentLine + TableRowsPerBlock + 1 > PrintLinesPerPage) BreakPage(t, -1);
  }
  PrintCurrentLine += 1;

  // Drops the count left by an earlier table; PrintLevelTableBlocks measures it again at its
  // second block.
  LevelTableBlocksAcross = 1;
  const int calcRows = Get(PondHfvCalcRows, s, c);
  PrintLevelTableBlocks(t, PrintLevelTableTopRow, [&](int r, int tableRow) {
    const double level = Get(PondRouteLevel, s, c, r);
    bool underline = false;
    // Marks the rows whose level equals a working level exactly, so they stand out from the levels
    // added at the pitch; the search stops at the first match. With void storage no row is marked.
    if (!voids)
      for (int i = 1; i <= calcRows && !underline; ++i) underline = Get(PondWorkLevel, s, c, i) == level;
    WriteRow(w, tableRow, r, [&](int row, int col) {
      return col == 1 ? Get(PondRouteLevel, s, c, row) : col == 2 ? Get(PondRouteArea, s, c, row) : Get(PondRouteVolume, s, c, row);
    }, underline ? "%U" : "");
  });
}

// ---- river conditions ----

struct RiverPond {
  int s, c;
};

bool IsRiverPond(int s, int c) {
  const vb::Integer kind = Get(PondRiverLevelPrintKind, s, c);
  return kind == 1 || kind == 2;
}

// Estimates the lines a cross-section drawing takes, scaled so that the bed width b comes out
// `scale` wide: 20 * 3 / 6 = 10 units are 2 lines, and floor(2 + 2.9) = 4 with the margin.
int ChannelLines(const Section& w, int s, int c, int previous) {
  const bool single = Get(PondChannelSectionType, s, c, 1, 1) == 1;
  double left = Get(PondChannelLeftHeight, s, c, 1, 1), right = Get(PondChannelRightHeight, s, c, 1, 1);
  if (!single) left += Get(PondChannelUpperLeftHeight, s, c, 1, 1), right += Get(PondChannelUpperRightHeight, s, c, 1, 1);
  const double scale = single ? 20 : (w.portrait ? 15 : 20);
  const double b = Get(PondChannelBedWidth, s, c, 1, 1);
  // A zero bed width cannot be divided by, so the height of the drawing before is used.
  if (b == 0) return previous;
  return static_cast<int>(std::floor(scale * std::max(left, right) / b / 5 + 2 + 0.9));
}

// The larger of two heights, 0 past the ends.
int PairHeight(const std::vector<int>& h, int a, int b) {
  const auto at = [&](int k) { return k >= 1 && k < static_cast<int>(h.size()) ? h[k] : 0; };
  return at(a) > at(b) ? at(a) : at(b);
}

// Returns true when river sections were printed, which the chapter uses to decide on a blank line
// after them.
bool PrintRiverConditions(print::ReportTarget& t, const Section& w) {
  if (AnyRiverPondRain != 1 && AnyRiverOwnRain != 1) return false;
  const int savedS = CurrentStage, savedC = CurrentColumn;
  // In the last stage, or with one stage, the river ponds of the whole network are listed under
  // captions; an earlier stage shows its own pond alone.
  const bool listing = StageCount <= 1 || CurrentStage >= StageCount;
  std::vector<RiverPond> ponds;
  if (listing) {
    if (w.cases > 0) {
      for (int s = 1; s <= static_cast<int>(StageCount); ++s)
        for (int c = 1; c <= Get(StagePondCount, s); ++c)
          if (IsRiverPond(s, c)) ponds.push_back({s, c});
    }
  } else if (IsRiverPond(w.s, w.c)) {
    ponds.push_back({w.s, w.c});
  }
  const int total = static_cast<int>(ponds.size());
  // Heights sized by the ponds found, so that the look two ahead stays inside.
  std::vector<int> h(total + 3, 0);
  const bool pairs = listing && !w.portrait;
  int needed = 0;
  for (int k = 1; k <= total; ++k) {
    h[k] = ChannelLines(w, ponds[k - 1].s, ponds[k - 1].c, h[k - 1]);
    if (pairs) {
      if (k % 2 == 1 && k != total) continue;
      needed += PairHeight(h, k - 1, k) + 3;
    } else {
      needed = h[k];
    }
  }
  if (PrintCurrentLine + needed > PrintLinesPerPage) {
    BreakPage(t, 0);
  } else {
    PrintCurrentLine += 1;
  }
  if (total == 0) return false;
  if (PrintCurrentLine + 16 > PrintLinesPerPage) BreakPage(t, -1);
  PrintSectionLabel = w.lateral && Get(PondChannelInflowMethod, w.s, w.c) == 1 ? "(7)" : "(5)";
  PrintCurrentLine += 1;
  HeadingLine("  " + PrintSectionLabel + "河川条件");
  PrintCurrentLine += 2;
  if (!listing) PrintCurrentLine -= 1;
  for (int k = 1; k <= total; ++k) {
    const auto [s, c] = ponds[k - 1];
    // PrintChannelCrossSection gets no pond among its arguments, so the pond is chosen through
    // these globals; the saved values go back after the loop.
    CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
    vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    vb::Single x = pairs && k % 2 == 0 ? RiverSectionNextX : PrintLeftX + 20;
    if (listing) {
      const bool last = StageCount > 1 && s == static_cast<int>(StageCount);
      PrintText = vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + (last ? "(最終池)" : " 　　　 ");
      print::PrintTextAt(x - 10, y, 0, PrintText, 0, 4.0f, 0);
      PrintCurrentLine += 1;
    }
    print::PrintChannelCrossSection(t, 1, 1, x, y, static_cast<vb::Integer>(total), k == 1 ? 0 : 1);
    int next = 0;
    if (pairs) {
      // Left drawing of a pair: the caption's line is taken back so that the right one starts at
      // the same height, and the advance waits for the pair.
      if (k % 2 == 1 && k != total) {
        PrintCurrentLine -= 1;
        continue;
      }
      // The taller of the two decides the advance, and the next pair's height is looked up to see
      // whether it still fits.
      PrintCurrentLine += PairHeight(h, k - 1, k) + 1;
      next = PairHeight(h, k + 1, k + 2);
    } else {
      PrintCurrentLine += h[k] + 2;
      next = k + 1 <= total ? h[k + 1] : 0;
    }
    if (PrintCurrentLine + next > PrintLinesPerPage) BreakPage(t, 0);
  }
  CurrentStage = static_cast<vb::Integer>(savedS), CurrentColumn = static_cast<vb::Integer>(savedC);
  return true;
}

// ---- frame ----

vb::String SectionNumber(const Section& w) {
  // A lateral pond's number depends on two flags: outlets with computed inflow give (6), outlets
  // alone (4), computed inflow alone (5), neither (3).
  if (!w.lateral) return "(4)";
  const bool outlets = Get(PondHasOutlets, w.s, w.c) == 1, computed = Get(PondChannelInflowMethod, w.s, w.c) == 1;
  if (outlets) return computed ? "(6)" : "(4)";
  return computed ? "(5)" : "(3)";
}

void PrintNetworkLevelTables(print::ReportTarget& t, const Section& w) {
  PrintCurrentLine += 2;
  if (AutoHydroOption == 1) {
    PrintTableFontSize = 3.7f;
    int counted = 0;
    for (int s = 1; s <= static_cast<int>(StageCount) - 1; ++s) {
      for (int c = 1; c <= Get(StagePondCount, s); ++c) {
        const int rows = Get(PondHfvInputRows, s, c);
        if (rows <= 0) continue;
        // The table printers read the pond from these globals; they are set back to the chapter's
        // pond after the loops.
        CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
        // The first pond printed stays under the section heading; later ones move to a new page
        // when five lines or fewer are left.
        if (++counted >= 2 && PrintCurrentLine + 5 >= PrintLinesPerPage) BreakPage(t, 0);
        PrintText = vb::Space(4) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
                    Get(PondFileTitles, s, c) + ")";
        // A volume of 0 in the top row marks a place without a pond.
        if (Get(PondHfvVolume, s, c, rows) == 0) PrintText += "(池無し)";
        HeadingLine(PrintText);
        const vb::Integer tank = Get(PondTankKind, s, c);
        if (tank == 1) {
          PrintLevelAreaCapacityTable(t, 1);
        } else if (tank == 2) {
          PrintCurrentLine += 1;
          HeadingLine(vb::Space(4) + "(流入槽)");
          PrintLevelAreaCapacityTable(t, 2);
          if (PrintCurrentLine + rows + 3 >= PrintLinesPerPage) BreakPage(t, -1);
          PrintCurrentLine += 1;
          HeadingLine(vb::Space(4) + "(調節池)");
          PrintLevelAreaCapacityTable(t, 1);
        }
      }
    }
    CurrentStage = static_cast<vb::Integer>(w.s), CurrentColumn = static_cast<vb::Integer>(w.c);
  }
  const int s = w.s, c = w.c;
  // Rough height of what follows the heading, so that the heading and the start of its data stay
  // on one page.
  const int rows = Get(PondSedimentVolumeConsidered, s, c) == 1 ? Get(PondHfvInputRows, s, c) + 4
                                                                 : (w.withArea ? 2 : 0) + Get(PondHqvRowCount, s, c) + 2;
  if (PrintCurrentLine + TableLines(rows) >= PrintLinesPerPage) BreakPage(t, 0);
  HeadingLine(vb::Space(4) + vb::Format(static_cast<double>(StageCount), "#0") + "段目" + Get(CircledNumbers, 1) + "(最終池)" +
              "(" + Get(PondFileTitles, static_cast<int>(StageCount), 1) + ")");
}

void PrintTwoTankHeadings(print::ReportTarget& t, const Section& w) {
  PrintCurrentLine += 1;
  HeadingLine(vb::Space(4) + "(流入槽)");
  PrintLevelAreaCapacityTable2(t, 1);
  PlanTableRowBlocks(Get(PondHfvCalcRows, w.s, w.c));
  if (PrintCurrentLine + TableRowsPerBlock + (w.withArea ? 3 : 1) >= PrintLinesPerPage) BreakPage(t, -1);
  PrintCurrentLine += 1;
  HeadingLine(vb::Space(4) + "(調節池)");
  // Gives back the line that the chapter adds right after this call.
  PrintCurrentLine -= 1;
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;

void PrintPondLevelVolumeDataReport(ReportTarget& t) {
  using namespace reports;
  DrawTargetScope scope(t);
  Section w;
  w.s = CurrentStage, w.c = CurrentColumn;
  const int s = w.s, c = w.c;
  const bool guideline = GuidelineInfiltration == 2;
  w.voidDivisor = guideline ? 100.0 : 1.0;
  w.voidWord = guideline ? "浸透施設" : "トレンチ";
  const vb::Integer kind = Get(PondDesignKind, s, c);
  w.lateral = DesignMode == 1 && (kind == 11 || kind == 12);
  w.cases = Get(PondCaseCount, s, c);
  // A lateral pond without cases counts as one, or the tables below would be skipped.
  if (w.cases == 0 && w.lateral) w.cases = 1;
  w.portrait = PrintOrientation != 2;
  w.withArea = Get(PondHvInputMethod, s, c) == 1;
  const bool finalPond = StageCount > 1 && CurrentStage == StageCount;
  w.first = finalPond ? "①" : "(4)-①";
  w.second = finalPond ? "②" : "(4)-②";

  if (w.cases != 0) {
    int need = 0;
    if (Get(PondSedimentVolumeConsidered, s, c) == 1) {
      PlanTableRowBlocks(Get(PondHfvInputRows, s, c));
      need = TableRowsPerBlock + 13;
    } else {
      PlanTableRowBlocks(Get(PondHfvCalcRows, s, c));
      need = TableRowsPerBlock + (w.withArea ? 6 : 4);
    }
    if (PrintCurrentLine + need > PrintLinesPerPage) BreakPage(t, -2);
    // Set before the river part runs, which puts its own number into the same label.
    PrintSectionLabel = SectionNumber(w);
    PrintCurrentLine += 2;
    HeadingLine("  " + PrintSectionLabel + "池の水位・容量");
    if (finalPond) PrintNetworkLevelTables(t, w);
    if (Get(PondTankKind, s, c) == 2) PrintTwoTankHeadings(t, w);
    PrintCurrentLine += 1;
    PrintEnteredAndWorkingTables(t, w);
    PrintPitchTableAndVoidStorage(t, w);
  }
  const bool river = PrintRiverConditions(t, w);

  // With flag 3 set the page stays open and the chapter is not ended here; a blank line follows
  // the river part unless it has just begun a page.
  if (Get(PrintChapterFlags, 3) == 1) {
    if (river && PrintCurrentLine > 0) PrintCurrentLine += 1;
    return;
  }
  EndChapter(t, 2);
}

}  // namespace print
