// The results chapter of a lateral-overflow pond: the weir and channel it was computed for, the
// maxima of the routing against their allowable values, the supercritical-flow warnings and the
// side-weir drawings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/lateral_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;

namespace {

// A cell padded on the right with blanks to `width` bytes; a longer one is kept.
vb::String PadRight(const vb::String& text, long width) {
  const long d = width - vb::AnsiByteLength(text);
  return d > 0 ? text + vb::Space(d) : text;
}

void Line(const vb::String& text, vb::Long colour = 0) {
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, colour);
}

void PageCheck(print::ReportTarget& t, int lines) {
  if (PrintCurrentLine + lines > PrintLinesPerPage) {
    EndPage(t);
    PrintCurrentLine = -2;
  }
}

// A page table of one heading row and `body` rows at 10 mm from the left, 5 mm rows.
void PrintSmallTable(int body) {
  print::SetPageTableRows(1, body);
  vb::Single left = PrintLeftX + 10, size = PrintTableFontSize, rule = 0;
  vb::Integer pitch = 0;
  print::PrintPageTable(left, size, rule, pitch);
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

void PrintLateralOverflowResults(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  reports::PageCheck(t, 20);
  PrintCurrentLine += 2;
  if (static_cast<vb::Single>(CurrentStage) == static_cast<vb::Single>(StageCount) || PrintStagePassCount == 1) PrintPendingChapter = 3;
  reports::Line(PrintPart == 6 ? vb::Space(2) + "計算結果"
                               : vb::Space(2) + vb::Format(static_cast<double>(PrintSectionNumber), "0") + ". 計算結果");
  if (engine::PrintSupercriticalNotes == 1 && engine::LateralNonConvergedCount > 0) {
    PrintCurrentLine += 1;
    reports::Line(vb::Space(3) + "射流(ﾌﾙｰﾄﾞ数>1)が恒常的で,不等流計算収れん無しが" +
                      vb::Format(static_cast<double>(engine::LateralNonConvergedCount), "0") + "計算水位で発生､結果は不適",
                  12);
    PrintCurrentLine += 1;
  }
  if (engine::LateralMaxFroude > 1 && (PrintPart == 6 || engine::PrintSupercriticalNotes == 1) && engine::LateralSupercriticalCount > 100) {
    PrintCurrentLine += 1;
    reports::Line(vb::Space(4) + "射流(ﾌﾙｰﾄﾞ数>1:ﾌﾙｰﾄﾞ数最大" + vb::Format(engine::LateralMaxFroude, "###0.0") + "､射流水位数" +
                      vb::Format(static_cast<double>(engine::LateralSupercriticalCount), "######0") + ")",
                  12);
    PrintCurrentLine += 1;
  }
  if (const vb::String full = reports::StoodFullRemark(s, c); !full.empty()) {
    PrintCurrentLine += 1;
    reports::Line(vb::Space(3) + full, 12);
    PrintCurrentLine += 1;
  }
  const vb::Single saved = PrintCurrentLine;
  PrintCurrentLine += 1;
  reports::Line(vb::Space(4) + "(1)各項目最大値");
  PrintCurrentLine += 1;
  // The flood name of the inflow data (the dispatcher empties the lateral copy before the chapters).
  const vb::String flood = Get(PondFloodName, s, c);
  if (!flood.empty()) {
    PrintCurrentLine += 1;
    reports::Line(vb::Space(6) + "洪水名　: " + flood);
    PrintCurrentLine += 1;
  }

  // The weir and the channel.
  PrintTableFontSize = 4.0f;
  ClearPageTable();
  const vb::String slope = Get(PondSideWeirSlopeChoice, s, c) == 2 ? "1/" + vb::Format(static_cast<double>(Get(PondSideWeirSlopeInv, s, c)), "####0.0")
                                                                  : vb::String("河道勾配");
  PrintTableCells(1, 1) = "越流堰延長L=" + vb::Format(static_cast<double>(Get(PondSideWeirWidth, s, c)), "##0.000") + "(m)､堰下流端天端高Hc=" +
                          vb::Format(static_cast<double>(Get(PondSideWeirCrestHeight, s, c)), "##0.000") + "(m)" + "､縦断勾配is=" + slope +
                          vb::Space(4);
  const int n = static_cast<int>(vb::CLng(Get(PondChannelSectionCountCopy, s, c, 1)));
  vb::String channel = "河　道　: ";
  if (!Get(PondCalcSectionName, s, c, 1, 1).empty()) {
    channel += "地点=" + Get(PondCalcSectionName, s, c, 1, 1) + "～" + Get(PondCalcSectionName, s, c, 1, n) + "､";
  }
  channel += "河床幅B=" + vb::Format(static_cast<double>(Get(PondCalcSectionBedWidth, s, c, 1, 1)), "##0.000") + "～" +
             vb::Format(static_cast<double>(Get(PondCalcSectionBedWidth, s, c, 1, n)), "##0.000") + "(m)";
  PrintTableCells(2, 1) = channel;
  reports::PrintSmallTable(1);
  PrintCurrentLine += 1 + 1 + 1;

  // The maxima against their allowable values.
  ClearPageTable();
  static const char* const kHeadings[] = {"　　項　　目　　", "　　　最　大　値　　　", "  　許　容　値　  ", "　　備   考　　"};
  for (int col = 1; col <= 4; ++col) PrintTableCells(1, col) = kHeadings[col - 1];
  const long w2 = vb::AnsiByteLength(kHeadings[1]), w3 = vb::AnsiByteLength(kHeadings[2]) - 1;
  const bool outlets = Get(PondHasOutlets, s, c) == 1;
  const double qc = Get(PondAllowableDischarge, s, c), hwl = Get(PondChannelHwl, s, c);
  auto q = [](auto v) { return vb::Format(v, DischargeFormat); };
  int row = 1;
  auto add = [&](const vb::String& item, const vb::String& value, const vb::String& allowable = "", const vb::String& remark = "") {
    ++row;
    PrintTableCells(row, 1) = item;
    PrintTableCells(row, 2) = reports::PadRight(value, w2);
    PrintTableCells(row, 3) = allowable.empty() ? allowable : reports::PadRight(allowable, w3);
    PrintTableCells(row, 4) = remark;
  };
  const vb::String inflowItem = "河道調節前流量", inflow = " Ｑimax=" + q(Get(PondMaxInflow, s, c)) + "(m3/s)";
  // The breakdown of an infiltrating catchment's inflow is twice as wide as its cell, which would
  // shrink it past reading: it goes on a line of its own under the table, with its row's name.
  vb::String breakdown;
  if (Get(engine::PondHasTreatedRows, s, c) == 1) {
    const int peak = Get(engine::PondInflowPeakStep, s, c);
    breakdown = inflowItem + inflow + "(全流出量" + q(Get(PondEnteredInflowSeries, s, c, peak)) + "-浸透量" +
                q(Get(engine::PondCatchmentInfiltration, s, c, peak)) + ")";
  }
  add(inflowItem, inflow);
  const double qo = Get(PondMaxDischarge, s, c, 1);
  if (outlets) {
    add("河道調節後流量", " Ｑomax=" + q(qo) + "(m3/s)");
  } else {
    add("河道調節後流量", " Ｑomax=" + q(qo) + "(m3/s)", " Qc=" + q(qc) + "(m3/s)", static_cast<float>(qo) > qc ? " Over" : "");
  }
  ++row;
  PrintTableCells(row, 1) = "池への越流量　";
  PrintTableCells(row, 2) = reports::PadRight(" Σqmax=" + q(Get(PondSideWeirMaxOverflow, s, c)) + "(m3/s)", w2);
  PrintTableCells(row, 3) = Get(PondSideWeirRemark, s, c);
  const double ho = Get(PondRiverMaxLevel, s, c);
  const vb::String hwlText = " HWL=" + vb::Format(hwl, "##0.000") + "(m)";
  add("最下流河道水位", " Ｈomax=" + vb::Format(ho, reports::PrintedLevelFormat()) + "(m)", hwlText, ho > hwl ? " Over" : "");
  if (outlets) add("遊水池放流量　", " Ｑmax=" + q(Get(PondLateralMaxOutflow, s, c, 1)) + "(m3/s)");
  const double h = Get(PondMaxLevel, s, c, 1);
  // The crest remark is wider than the remark column: it goes on a line of its own under the table.
  add("遊水池水位　　", " Ｈmax=" + vb::Format(h, reports::PrintedLevelFormat()) + "(m)", hwlText, h > hwl ? " Over " : "");
  if (Get(PondHvInputMethod, s, c) == 1) add("遊水池貯留面積", " Ｆmax=" + vb::Format(Get(PondMaxArea, s, c, 1), "###,###,###,##0.00") + "(m2)");
  add("遊水池貯留量　", " Ｖmax=" + vb::Format(Get(PondMaxVolume, s, c, 1), "###,###,###,##0.00") + "(m3)");
  if (outlets) {
    const double peak = Get(PondChannelMaxFlow, s, c, 1);
    add("河道最大流量　", " (Qo+Q)max=" + q(peak) + "(m3/s)", " Qc=" + q(qc) + "(m3/s)", static_cast<float>(peak) > qc ? " Over" : "");
  }
  reports::PrintSmallTable(row - 1);
  PrintCurrentLine += static_cast<vb::Single>(row);
  if (!breakdown.empty()) {
    PrintCurrentLine += 1;
    print::PrintRichTextAt(PrintTableLeft + 1, PrintTopY + 5 * PrintCurrentLine, 0, breakdown, 0, 4, 0);
  }
  if (!engine::SideWeirCrestRemark.empty()) {
    PrintCurrentLine += 1;
    print::PrintTextAt(PrintTableLeft + 1, PrintTopY + 5 * PrintCurrentLine, 0, engine::SideWeirCrestRemark, 0, 4, CurveColours(7));
  }

  if (PrintOrientation != 2) {
    reports::PageCheck(t, 19);
    PrintCurrentLine += 2;
    PrintLateralWeirDrawings(t, PrintLeftX + 15, PrintTopY + 5 * PrintCurrentLine + 15);
  } else {
    PrintLateralWeirDrawings(t, PrintLeftX + (PrintTableRight - PrintTableLeft) + 15, PrintTopY + 5 * saved + 15);
  }
}

}  // namespace print
