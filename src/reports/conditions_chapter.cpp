// The chapter "計算条件": heading, the numbering of the pond network, the basin conditions with
// the catchment and river-catchment blocks, then the rainfall conditions and the facility part.
#include <algorithm>
#include <cmath>

#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/report_common.h"
#include "reports/rrl_catchment_report.h"

namespace reports {

using namespace model;

// Despite the name this is a width: what is left of the print area in the current row of blocks.
// It starts as the whole width, and each river block takes its own off.
vb::Integer PrintTableBlocksAcross = 0;
// Blocks placed since the last reset or since the row was wrapped, which sets it back to 1.
vb::Integer SideBlockCount = 0;
vb::Array<vb::Long, 2> PrintAddedPressureTable;
// 1 when a case to be printed has an outlet of type 3 to 6 or 9 to 12, otherwise 2. It is set anew
// at the start of each conditions chapter.
vb::Integer InfiltrationOrPumpOutletFlag = 2;

// Writes at the left margin on the current line without moving on, so callers step
// PrintCurrentLine themselves. The text also stays behind in the shared PrintText.
void ConditionsLine(const vb::String& text, vb::Single size) {
  PrintText = text;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, size, 0);
}

void ReserveLines(print::ReportTarget& t, int need, vb::Single restart) {
  if (PrintCurrentLine + need > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = restart;
  }
}

namespace {

// Blocks standing side by side: how many stand left of the next one, its x offset, the tallest
// of the row, and whether the next pond's river block keeps beside this one.
vb::Integer BlocksInRow = 0, TallestBlock = 0, KeepTogether = 0;
// How far the current river block is shifted to the right; 0 for the first one in a row.
vb::Single BlockOffset = 0;

// Must run before a new series of blocks, or the first one would be measured against the width and
// height left over from the series before.
void ResetSideBlocks() {
  PrintTableBlocksAcross = static_cast<vb::Integer>(std::floor(PrintTableAreaWidth));
  BlocksInRow = SideBlockCount = TallestBlock = 0;
}

// Stages 1..last listed with all their ponds only when the hand-over runs, and the last stage.
int ListedPonds(int s) {
  // Option 1 lists the ponds of each stage, option 2 those of the last stage alone, and other
  // values none. With three stages and option 2 the results are 0, 0 and the pond count of stage
  // 3.
  const bool listed = (s == static_cast<int>(StageCount) && AutoHydroOption == 2) || AutoHydroOption == 1;
  return listed ? Get(StagePondCount, s) : 0;
}

// Draws the network as a grid, one line of text per stage with ten positions 10 units apart.
// Positions without a pond print a blank.
void PrintNetworkNumbering() {
  PrintText = "(池及び流域番号)";
  print::PrintTextAt(PrintLeftX + 5, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
  PrintCurrentLine += 2;
  const int stages = static_cast<int>(StageCount);
  for (int s = 1; s <= stages; ++s) {
    const vb::Single y = PrintTopY + 5 * PrintCurrentLine;
    for (int c = 1; c <= 10; ++c) {
      if (c == 1) print::PrintTextAt(PrintLeftX + 5, y, 0, FormatNumberPadded(s, "#0") + "段目", 0, 4.0f, 0);
      const bool present = Get(PondPresent, s, c) == 1;
      PrintText = present ? Get(CircledNumbers, static_cast<int>(Get(PondIndexAtPosition, s, c))) : vb::String(" ");
      print::PrintTextAt(PrintLeftX + 10 + 10.0f * c, y, 0, PrintText, 0, 5.0f, 0);
      // The lines of a stage run together at one point below, at 62.4, which is the middle of the
      // fifth position (10+5×10+2.4). The last stage has nothing below it and gets none.
      if (present && s != stages)
        print::PrintLine(PrintLeftX + 12.4f + 10.0f * c, y - 0.5f, PrintLeftX + 62.4f, y + 5, PrintPenWidth, 0, 0);
    }
    PrintCurrentLine += 2;
  }
}

// Makes (s, c) the current pond before it calls the table printers, one of which receives nothing
// but the target. The current pond is not put back here; PrintCatchmentTables does that after its
// loop.
void PrintCatchmentTable(print::ReportTarget& t, int s, int c, vb::Integer count) {
  CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
  vb::Integer stage = static_cast<vb::Integer>(s);
  // The order of the tests matters: inflow formula 2 is decided first, whatever the facility.
  // After that types 1 and 3 get the model table if the guideline setting is 2, and the rest get
  // the ordinary table.
  const vb::Integer type = Get(PondFacilityType, s, c);
  // The RRL screens' blocks hold parts and losses, not the catchment table's facilities.
  if (InflowFormula == 2)
    PrintRrlCatchmentTables(t);
  else if (GuidelineInfiltration == 2 && (type == 1 || type == 3))
    PrintInfiltrationModelTable(t, count, stage, TallestBlock);
  else
    PrintWatershedInfiltrationTable(t, count, stage, TallestBlock);
}

// The catchment tables of the network or of the current pond, then the storage-infiltration note.
void PrintCatchmentTables(print::ReportTarget& t, bool network) {
  // The loop below changes the current pond, and the rest of the chapter still needs the old one,
  // so it is kept here and restored at the end.
  const int savedS = CurrentStage, savedC = CurrentColumn;
  ResetSideBlocks();
  // Cleared before the tables and tested after them, so the note on the storage-infiltration model
  // appears if one of these tables has set it to 1, not because of an earlier chapter.
  OutletScreenCase = 0;
  if (StageCount <= 1 || network) {
    for (int s = 1; s <= static_cast<int>(StageCount); ++s) {
      const int last = Get(StagePondCount, s);
      // A stage is listed as a whole or not at all, and its last pond decides: if that one has no
      // catchment rows, the count becomes 0.
      const vb::Integer count = ListedPonds(s) > 0 && Get(PondCatchmentRowCount, s, last) > 0 ? ListedPonds(s) : 0;
      for (int c = 1; c <= count; ++c) PrintCatchmentTable(t, s, c, count);
    }
  } else {
    PrintCatchmentTable(t, savedS, savedC, Get(StagePondCount, savedS));
  }
  if (OutletScreenCase == 1) {
    ReserveLines(t, 6, -1);
    static const struct {
      int indent;
      vb::Single size;
      const char* text;
    } kNote[] = {
        {6, 4.0f, "○浸透施設の流出モデルは、「貯留浸透モデル」を使用する。"},
        {10, 3.2f, "浸透施設の空隙が満杯になるまでは、dS/dt=Qi-Q-Qo､Q=f(H)の連続の式により計算する。"},
        {10, 3.2f, "浸透施設の空隙が満杯後は、Qi(t)≦Qの場合Qo(t)=0､Qi(t)＞Qの場合Qo(t)=Qi(t)-Qにより計算する。"},
        {13, 2.6f, "S:空隙貯留量(=f(H))　H:浸透施設内の湛水位　Q:湛水位Hの関数として与えられる浸透量(空隙満杯時に設計浸透量となる)"},
        {13, 2.6f, "Qi:浸透施設への流入量 Q:浸透量 Qo:浸透施設通過後の流出量 t:時間 "},
    };
    for (const auto& line : kNote) {
      PrintCurrentLine += 1;
      ConditionsLine(vb::Space(line.indent) + line.text, line.size);
    }
  }
  CurrentStage = static_cast<vb::Integer>(savedS), CurrentColumn = static_cast<vb::Integer>(savedC);
}

// The split leaves its result in the shared PathTail, which the next call overwrites; returning it
// as a string lets callers ignore that.
vb::String FileNameOnly(const vb::String& path) {
  SplitPathIntoFolderAndName(path);
  return PathTail;
}

void PrintNetworkArrivalTable(print::ReportTarget& t) {
  const int s0 = CurrentStage, c0 = CurrentColumn;
  PrintCurrentLine += 1;
  int ponds = 0;
  for (int s = 1; s <= static_cast<int>(StageCount); ++s) ponds += Get(StagePondCount, s);
  // Keeps the heading, the table and its notes on one page: five ponds ask for 13 lines. With
  // combined use 2 it asks for a single line.
  ReserveLines(t, Get(PondCombinedUse, s0, c0) == 2 ? 1 : ponds + 8, -1);
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(4) + "②流域ごとの洪水到達時間と許容放流量", 4);
  PrintCurrentLine += 2;
  ConditionsLine(vb::Space(6) + "池又は流域から放流された流量が直下段の池へ流入するものとする。", 4);

  print::ClearPageTable();
  // Option 1 prints six columns with name, arrival time and allowable discharge; otherwise there
  // are three. The header here and the rows below must branch alike, or values land under the
  // wrong heading.
  const bool auto1 = AutoHydroOption == 1;
  if (auto1) {
    const char* heads[6][2] = {{"池及び流域", ""},       {" 流　域　名 ", ""},        {"    ファイル名    ", ""},
                               {"洪水到達時間", "T(分)"}, {"次段池迄の洪水", "到達時間(分)"}, {"許容放流量", "Qc(m3/s)"}};
    for (int k = 0; k < 6; ++k) PrintTableCells(1, k + 1) = heads[k][0], PrintTableCells(2, k + 1) = heads[k][1];
  } else {
    PrintTableCells(1, 1) = "池及び流域";
    PrintTableCells(1, 2) = "    ファイル名    ";
    PrintTableCells(1, 3) = "次段池迄の洪水", PrintTableCells(2, 3) = "到達時間(分)";
  }
  // Counts from the two header rows, so the first pond stands in row 3 and the number of ponds is
  // row-2 at the end.
  int row = 2;
  for (int s = 1; s <= static_cast<int>(StageCount); ++s) {
    for (int c = 1; c <= Get(StagePondCount, s); ++c) {
      ++row;
      // Ten spare rows are asked for at once, so the table is not resized for each further pond.
      if (row > PrintTableLastRow) DimensionPageTable(static_cast<vb::Integer>(row + 10));
      // The stage number is given on its first pond; the others get blanks in its place.
      PrintTableCells(row, 1) = (c == 1 ? FormatNumberPadded(s, "#0") + "段目" : vb::String("  　　")) + Get(CircledNumbers, c);
      const vb::String file = FileNameOnly(Get(PondFileNames, s, c));
      if (auto1) {
        vb::Integer kind = Get(PondFacilityType, s, c);
        // Kind 5 shares the text of kind 4.
        if (kind == 5) kind = 4;
        PrintTableCells(row, 2) = Get(FacilityKindTexts, static_cast<int>(kind));
        PrintTableCells(row, 3) = file;
        PrintTableCells(row, 4) = FormatNumberPadded(Get(PondArrivalTime, s, c), "##0");
        PrintTableCells(row, 5) = FormatNumberPadded(Get(PondDownstreamArrivalMinutes, s, c), "##0");
        const double qc = Get(PondAllowableDischarge, s, c);
        // An allowable discharge of exactly 100 stands for no limit and is printed as words, here
        // and in PrintSingleBasinValues.
        PrintTableCells(row, 6) = qc == 100 ? vb::String("考慮なし") : FormatNumberPadded(qc, "##0.000");
      } else {
        PrintTableCells(row, 2) = file;
        PrintTableCells(row, 3) = FormatNumberPadded(Get(PondDownstreamArrivalMinutes, s, c), "##0");
      }
    }
  }
  print::SetPageTableRows(2, row - 2);
  vb::Single x = PrintLeftX + 12, size = 3.8f, rule = 0;
  vb::Integer pitch = 1;
  print::PrintPageTable(x, size, rule, pitch);
  // The row counter includes the header, so this is the full height of the table.
  PrintCurrentLine += row;
  print::ClearPageTable();
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(6) + "※次段池迄の洪水到達時間(分):対象池又は流域から次の段の流入池までの流入時間", 4);
  if (PrintStagePassCount > 1) {
    PrintCurrentLine += 1;
    ConditionsLine(vb::Space(6) + "※最終池以外の条件・結果等は各施設の項目を参照のこと。", 4);
  }
  ReserveLines(t, 3, -2);
  PrintCurrentLine += 2;
  PrintText = vb::Space(4) + "③計算時間ピッチ　TP=" + FormatNumberPadded(TimeStepMinutes, "##0.0") + "(分) ";
  if (StageCount > 1) PrintText += "（すべての池・流域における統一計算時間ピッチ）";
  ConditionsLine(PrintText, 4);
}

// The counterpart of the network table for a single pond: allowable discharge, arrival time and
// time step as plain lines. The time step is printed here for inflow formulas 0 and 2.
void PrintSingleBasinValues(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  ReserveLines(t, 4, -1);
  PrintCurrentLine += 1;
  const double qc = Get(PondAllowableDischarge, s, c);
  if (qc != 100) {
    PrintText = vb::Space(6) + "○許容放流量　　　Qc=" + FormatNumberPadded(qc, DischargeFormat) + " (m3/s)";
    print::PrintRichTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
  } else {
    ConditionsLine(vb::Space(6) + "○許容放流量　　　考慮しない", 4);
  }
  PrintCurrentLine += 1;
  ConditionsLine(vb::Space(6) + "○洪水到達時間　　 T=" + FormatNumberPadded(Get(PondArrivalTime, s, c), "##0") + "(分)", 4);
  if (InflowFormula == 0 || InflowFormula == 2) {
    PrintCurrentLine += 1;
    ConditionsLine(vb::Space(6) + "○計算時間ピッチ　TP=" + FormatNumberPadded(TimeStepMinutes, "##0.0") + "(分) ", 4);
  }
}

// Prints one pond's river catchments as a block, beside the one before it if the width allows.
// Width and height of the earlier block are read from the shared table state, so no other table
// may be printed between two blocks.
void PrintRiverBlock(print::ReportTarget& t, int s, int c, int listedInStage) {
  print::ClearPageTable();
  const vb::Integer kind = Get(PondRiverLevelPrintKind, s, c);
  if (kind != 1 && kind != 2) return;
  ++SideBlockCount;
  // This table is not drawn yet, so the width is that of the last one printed, plus a gap of 5.
  const vb::Single width = PrintTableRight - PrintTableLeft + 5;
  if (SideBlockCount == 1) {
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::floor(PrintTableAreaWidth));
    BlocksInRow = 0, TallestBlock = 0;
  } else if (width > PrintTableBlocksAcross) {
    // No room is left to the right: a new row starts below, with the full width and a height of
    // zero.
    PrintCurrentLine += 1;
    PrintTableBlocksAcross = static_cast<vb::Integer>(std::floor(PrintTableAreaWidth));
    BlocksInRow = 0, TallestBlock = 0, SideBlockCount = 1;
  } else {
    ++BlocksInRow;
    int previous = 0;
    for (int g = 1; g <= 4; ++g) previous += Get(PrintTableGroupRows, g);
    // Goes back up to stand level with the block before. A block of 3 rivers has 2+3+1+1=7 rows,
    // and with its title line that makes 8 lines to go back.
    PrintCurrentLine -= previous + 1;
  }
  // With a width of 45, the second block of a row starts at 45 and the third at 90.
  BlockOffset = SideBlockCount == 1 || BlocksInRow == 0 ? 0.0f : width * BlocksInRow;
  const int rivers = Get(PondRiverCatchmentCount, s, c);
  if (PrintCurrentLine + rivers + 4 >= PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
  if (StageCount > 1) {
    PrintCurrentLine += 1;
    PrintText = vb::Space(8) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
                Get(PondFileTitles, s, c) + ")";
    if (s == static_cast<int>(StageCount)) PrintText += "(最終池)";
    print::PrintTextAt(PrintLeftX + BlockOffset, PrintTopY + 5 * PrintCurrentLine, 0, PrintText, 0, 3.0f, 0);
  }
  if (rivers + 5 > PrintTableLastRow) DimensionPageTable(static_cast<vb::Integer>(rivers + 10));
  PrintTableCells(1, 1) = "    面 積    ", PrintTableCells(1, 2) = " 流出係数 ";
  PrintTableCells(2, 1) = "Ari(ha)", PrintTableCells(2, 2) = "fri";
  for (int i = 1; i <= rivers; ++i) {
    PrintTableCells(2 + i, 1) = FormatNumberPadded(Get(PondRiverCatchmentArea, s, c, i), "#####0.000");
    PrintTableCells(2 + i, 2) = FormatNumberPadded(Get(PondRiverRunoffCoefficient, s, c, i), "0.000");
  }
  PrintTableCells(3 + rivers, 1) = "計" + FormatNumberPadded(Get(PondRiverTotalArea, s, c), "###0.000");
  PrintTableCells(3 + rivers, 2) = FormatNumberPadded(Get(PondRiverMeanCoefficient, s, c), "0.000");
  PrintTableCells(4 + rivers, 1) = "Tr";
  PrintTableCells(4 + rivers, 2) = vb::Format(Get(PondRiverArrivalTime, s, c), "##0") + "(分)";
  PrintTableRowGroups = 4;
  // Header, rivers, total and arrival time; the next block adds these four numbers up to find its
  // way back, so they must match the rows filled.
  PrintTableGroupRows(1) = 2, PrintTableGroupRows(2) = static_cast<vb::Integer>(rivers);
  PrintTableGroupRows(3) = 1, PrintTableGroupRows(4) = 1;
  vb::Single x = PrintLeftX + 12 + BlockOffset, size = 3.8f, rule = 0;
  vb::Integer pitch = 1;
  print::PrintPageTable(x, size, rule, pitch);
  // The tallest block counts for the step down, so that what follows clears the whole row and not
  // just the last block.
  TallestBlock = std::max<vb::Integer>(TallestBlock, static_cast<vb::Integer>(rivers + 4));
  PrintCurrentLine += TallestBlock;
  // From a print area of 170, a table 40 wide takes 45 with its gap and leaves 125 for the next
  // one.
  PrintTableBlocksAcross -= static_cast<vb::Integer>(std::floor(PrintTableRight - PrintTableLeft + 5));

  // Looks ahead to the pond that will be printed next: the first of the next stage after the last
  // listed one, otherwise the next column, as long as the grid has one.
  int ns = s, nc = c + 1;
  bool next = false;
  if (c == listedInStage && s + 1 <= static_cast<int>(StageCount)) {
    ns = s + 1, nc = 1, next = true;
  } else if (nc <= MaxColumns) {
    next = true;
  }
  // The next block is kept beside this one if it has as many rivers and still fits the width. It
  // will then go back up the page, so being near the bottom is no reason to end the page.
  KeepTogether = next && Get(PondRiverCatchmentCount, ns, nc) == rivers &&
                         PrintTableRight - PrintTableLeft + 5 <= PrintTableBlocksAcross
                     ? 1
                     : 0;
  if (PrintCurrentLine + 3 > PrintLinesPerPage && KeepTogether != 1) {
    EndPage(t);
    PrintCurrentLine = -1;
  }
}

void PrintRiverCatchments(print::ReportTarget& t, bool network) {
  // Without a river that has its own rain or the pond's rain the section is left out, heading
  // included.
  if (AnyRiverOwnRain != 1 && AnyRiverPondRain != 1) return;
  const int savedS = CurrentStage, savedC = CurrentColumn;
  if (PrintCurrentLine + Get(PondRiverCatchmentCount, savedS, savedC) + 4 >= PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
  PrintCurrentLine += 2;
  // The number ④ continues the ① to ③ of the network's sections; for a single pond those are not
  // numbered, so it is dropped.
  ConditionsLine(vb::Space(4) + (network ? "④河川(放流地点)の流域面積及び流出係数" : "河川(放流地点)の流域面積及び流出係数") +
                     "(Tr:放流地点河川位置までの洪水到達時間)",
                 4);
  PrintCurrentLine += 1;
  ResetSideBlocks();
  // The same choice as for the catchment tables: the listed ponds of the network, or just the
  // current pond. The current pond is restored afterwards here too.
  if (network || StageCount <= 1) {
    for (int s = 1; s <= static_cast<int>(StageCount); ++s) {
      const int listed = ListedPonds(s);
      for (int c = 1; c <= listed; ++c) {
        CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
        PrintRiverBlock(t, s, c, listed);
      }
    }
  } else {
    PrintRiverBlock(t, savedS, savedC, Get(StagePondCount, savedS));
  }
  CurrentStage = static_cast<vb::Integer>(savedS), CurrentColumn = static_cast<vb::Integer>(savedC);
}

void PrintBasinConditions(print::ReportTarget& t) {
  const int s = CurrentStage, c = CurrentColumn;
  // The network form belongs to the last stage of a pond network; earlier stages and single ponds
  // print their own values.
  const bool network = StageCount > 1 && CurrentStage >= StageCount;
  ConditionsLine(vb::Space(2) + "(1)流域諸元", 4);
  PrintCurrentLine += 1;
  PrintCurrentLine += 1;
  if (network) {
    ConditionsLine(vb::Space(4) + "①流域面積・流出係数等", 4);
  } else {
    const vb::String name = Get(PondDesignTypeName, s, c);
    // Cuts the last three characters off the name. For a name shorter than that the length would
    // go below zero, so it is held at 0 and nothing is left of the name.
    PrintText = vb::Space(4) + vb::Left(name, std::max<vb::Long>(0, vb::Len(name) - 3));
    if (Get(PondTankKind, s, c) == 2) PrintText += "－２槽式洪水調節池";
    ConditionsLine(PrintText, 4);
  }
  PrintCurrentLine += 1;
  PrintCatchmentTables(t, network);
  if (network) {
    PrintNetworkArrivalTable(t);
  } else {
    PrintSingleBasinValues(t);
  }
  PrintRiverCatchments(t, network);
}

}  // namespace

}  // namespace reports

namespace print {

using namespace model;

// Sets up the chapter's shared state, then prints in fixed order: heading, network numbering,
// basin and rainfall or channel inflow, and last the facility part. The section number is printed
// as it stands, so the caller must have raised it already.
void PrintComprehensiveConditionsReport(ReportTarget& t, vb::Integer pondKind) {
  using namespace reports;
  DrawTargetScope scope(t);
  const int s = CurrentStage, c = CurrentColumn;
  PrintAddedPressureTable.ReDim(12, 10);
  // Set when the last stage is reached or there is a single pass.
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 2;
  int outlets = 0;
  for (int i = 1; i <= Get(PondOutletCount, s, c); ++i) {
    for (int k = 1; k <= Get(PondCaseCount, s, c); ++k) {
      // Counts outlets just for the cases that will be printed: the whole set with setting 1, the
      // adopted case with setting 2. With case 2 adopted, a pump in case 1 does not count under
      // setting 2.
      if (!(PrintAllCases == 1 || (PrintAllCases == 2 && k == Get(PondAdoptedCase, s, c)))) continue;
      const vb::Integer type = Get(PondOutletType, s, c, i, k);
      if ((type >= 3 && type <= 6) || (type >= 9 && type <= 12)) ++outlets;
    }
  }
  InfiltrationOrPumpOutletFlag = outlets >= 1 ? 1 : 2;
  PrintCurrentLine = 0;

  ConditionsLine(FormatNumberPadded(PrintSectionNumber, "0") + ". 計算条件", 4);
  PrintCurrentLine += 2;
  if (StageCount > 1 && CurrentStage == StageCount) PrintNetworkNumbering();

  // Pond kind 2 takes its inflow from rainfall, and kind 1 does so when its channel inflow method
  // is 1. Kind 1 with another method prints the channel inflow data instead; other kinds go
  // straight to the facility part.
  const bool fromRain = pondKind == 2 || (pondKind == 1 && Get(PondChannelInflowMethod, s, c) == 1);
  if (fromRain) {
    PrintBasinConditions(t);
    PrintRainfallConditions(t);
  }
  if (pondKind == 1 && !fromRain) PrintChannelInflowDataSection(t);
  PrintConditionsFacilitySections(t, pondKind);
}

}  // namespace print
