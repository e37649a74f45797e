// The flood-routing graph of the current pond: rainfall, water level and discharges in three
// panels over one time axis, with the outlet list, the peak values and the warning marks; also the
// small variant of the main window's compact result view.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/graph_scales.h"
#include "print/page_table.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/graph_axes.h"
#include "reports/report_common.h"
#include "reports/routing_graph_parts.h"
#include "reports/routing_time_series.h"

namespace print {

using namespace model;
using reports::Get;

namespace {

using namespace reports;

// Writes the highest water levels into the level panel. It needs the tick, pitch and base that
// DrawLevelPanel leaves behind, so that panel has to be drawn first.
void PrintLevelTexts(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  if (p.lateral) {
    // Both lines as one block, off the river HWL line when it runs where they stand.
    PrintLevelPanelLines(p, p.x0 + 5, p.top[2] + 10,
                         {{"河水位Ho=" + vb::Format(Get(PondRiverMaxLevel, s, c), reports::PrintedLevelFormat()) + "(m)", CurveColours(2)},
                          {"池水位H=" + vb::Format(Get(PondMaxLevel, s, c, 1), reports::PrintedLevelFormat()) + "(m)", CurveColours(3)}},
                         3.0f, 3.0f);
    return;
  }
  // Under the HWL line: 4 mm for the report's 3 mm text, a millimetre more than its height in the small variant.
  // The level panel drawn before has set a tick above 0.
  const vb::Single under = std::max(4.0f, p.h + 1);
  // Turns the spillway level into a height on paper, then steps down below the line. With base 10,
  // spillway 12, tick 1 and pitch 10 the line is 20 above the panel's floor; a text height of 3
  // puts the first text 4 lower.
  const auto yH = static_cast<vb::Single>(p.bottom[2] - (p.Spillway() - print::GraphAxisBase) / RoutingLevelAxisTick * RoutingLevelAxisPitch + under);
  for (int k = 1; k <= p.cases; ++k) {
    if (!p.CaseShown(k) || !p.Selected(k)) continue;
    // The row follows the case number, so a case that is not shown leaves its row empty.
    const vb::Single y = yH + (k - 1) * p.h;
    // With two tanks the level is taken from entry 2 whatever the case; otherwise from the case's
    // own entry.
    const double level = Get(PondMaxLevel, s, c, p.tank == 2 ? 2 : k);
    PrintText = p.Label("Hmax", k, p.cases) + vb::Format(level, reports::PrintedLevelFormat()) + "(m)";
    // At its place under the HWL line unless the level curve runs there.
    vb::Single x = p.x0 + 5, foot = y;
    // The text may be moved sideways and down or up, so the mark after it is placed from the
    // returned x and foot, not from the wished position.
    if (Get(PondInfilOutflowModel, s, c) == 0) foot = PlaceLevelPanelText(p, x, y, PrintText, p.h, CurveColours(2), x);
    if (p.small) continue;
    const vb::String mark = Get(PondCaseLevelOver, s, c, k);
    PrintTextAt(AfterText(x, PrintText), foot, 0, mark, 0, p.h, IsOverMark(mark) ? 12 : CurveColours(2));
  }
}

// Prints the "Over" marks at the right of the panels. A lateral pond has four fixed places, two in
// the level panel and two in the discharge panel; other ponds are checked case by case.
void PrintWarningMarks(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  const double qc = Get(PondAllowableDischarge, s, c);
  const vb::Single x = p.right - 25;
  if (p.lateral) {
    const double hwl = Get(PondChannelHwl, s, c);
    if (Get(PondRiverMaxLevel, s, c) > hwl) PrintTextAt(x, p.top[2] + 4, 0, "河川HWL Over", 0, 3.0f, 12);
    if (Get(PondMaxLevel, s, c, 1) > hwl) PrintTextAt(x, p.top[2] + 7, 0, "遊水池水位Over", 0, 3.0f, 12);
    if (static_cast<vb::Single>(Get(PondMaxDischarge, s, c, 1)) > qc) PrintTextAt(x, p.top[3] + 4, 0, "調節後流量Over", 0, 3.0f, 12);
    // Both sides are rounded before they are compared, so an excess that vanishes in the rounding
    // raises no mark. A pond without outlets is not checked.
    if (Get(PondHasOutlets, s, c) == 1 && RoundedDischarge(qc) < RoundedDischarge(Get(PondLateralMaxOutflow, s, c, 1)))
      PrintTextAt(x, p.top[3] + 7, 0, "遊水池放流量Over", 0, 3.0f, 12);
    return;
  }
  // Levels and discharges count their marks separately, so each stack closes up without gaps. If
  // cases 1 and 3 exceed the level, case 3 takes the second row, p.h below the first.
  int a = 0, b = 0;
  for (int k = 1; k <= p.cases; ++k) {
    if (!p.CaseShown(k) || !p.Selected(k)) continue;
    // The case number is left off where it would tell nothing: a single case, or the adopted case
    // when PrintAllCases is 2.
    const bool plain = (k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) || p.cases == 1;
    const vb::String label = plain ? vb::String() : "Case(" + std::to_string(k) + ")";
    const double level = Get(PondMaxLevel, s, c, p.tank == 2 ? 2 : k);
    if (RoundedLevel(p.Spillway()) < RoundedLevel(level)) {
      ++a;
      PrintLevelPanelText(x, p.top[2] + 4 + (a - 1) * p.h, label + "HWL　　Over", p.h, 12);
    }
    // The discharge check applies only where the pond has an allowable discharge to exceed.
    if (!NoAllowableDischarge(qc) && RoundedDischarge(qc) < RoundedDischarge(Get(PondMaxDischarge, s, c, k))) {
      ++b;
      PrintPanelText(p, x, p.top[3] + 4 + (b - 1) * p.h, label + "放流量Over", p.h, 12);
    }
  }
}

// Runs twice per graph: handed to StartDischargePanelLabels as a callback while the discharge
// panel is set up, and called directly at the end. It reads the axis scales, so the panels must
// have set them.
void PlotRainLevelFlowCurves(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  // At least one round, so a pond with a case count of 0 still gets its curves, apart from series
  // 2, which is skipped below unless the pond is lateral.
  const int K = std::max<int>(1, Get(PondCaseCount, s, c));
  const vb::Integer kind = Get(PondDesignKind, s, c);
  // Series 0 joins in when river levels are considered and act on this pond.
  const int first = RiverLevelConsidered == 1 && Get(PondRiverLevelEffect, s, c) == 1 ? 0 : 1;
  for (int k = 1; k <= K; ++k) {
    CurrentCase = static_cast<vb::Integer>(k);
    if (!(p.CaseShown(k) || K == 1)) continue;
    // Design kinds 9 and 10 plot their shown cases even when these are not selected.
    if (!p.Selected(k) && kind != 9 && kind != 10) continue;
    for (int series = first; series <= std::min<int>(ReportGraphKind, 7); ++series) {
      if (series == 2 && !p.lateral && Get(PondCaseCount, s, c) == 0) continue;
      // The rainfall curve needs its panel; a lateral pond whose channel inflow uses method 2 has
      // none either.
      if (series == 1 && (!p.rainShown || (p.lateral && Get(PondChannelInflowMethod, s, c) == 2))) continue;
      PlotGraphSeries(p, series, k, !p.lateral);
    }
  }
  // Left one past the last case, 4 after three cases, so code that needs a certain case afterwards
  // must set CurrentCase itself.
  CurrentCase = static_cast<vb::Integer>(K + 1);
}

// ---- page, panels, axes ----

void FrameLines(const RoutingGraphPond& p, int panel, bool topEdge) {
  PrintLine(p.x0, p.top[panel], p.x0, p.bottom[panel], GraphFramePenWidth, 0, 0);
  const vb::Single y = topEdge ? p.top[panel] : p.bottom[panel];
  PrintLine(p.x0, y, p.right, y, GraphFramePenWidth, 0, 0);
}

void DrawRainPanel(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  if (!p.small) {
    PrintTextAt(p.x0 + p.w / 2 - 8, p.y0 - 7, 0, "時間(hr)", 0, 3.0f, 0);
    PrintTextAt(p.x0 - 12, p.top[1] + 10, 0, "雨", 0, 3.0f, 0);
    PrintTextAt(p.x0 - 12, p.top[1] + 15, 0, "量", 0, 3.0f, 0);
    PrintTextAt(p.x0 - 13, p.top[1] + 20, 0, "(mm)", 0, 2.5f, 0);
    FrameLines(p, 1, true);
  }
  GraphAxisKind = 1;
  // Scale mode 2 fits the axis to this pond's own peak; other modes use the given maximum.
  GraphAxisDataMax = GraphUseGivenScale == 2 ? HyetographPeak : GraphMaxRainfall;
  // Without rainfall the range would be zero, so 1 is used to give the scale something to divide.
  if (GraphAxisDataMax <= 0) GraphAxisDataMax = 1;
  ComputeGraphAxisScale(PrintGraphHeight);
  // The GraphAxis variables are shared by the panels and overwritten by the level panel's scale,
  // so the rainfall values are copied at once.
  RainAxisPitch = GraphAxisTickPitch, RainAxisTick = GraphAxisTick;
  if (!p.small) {
    PrintGraphVerticalAxisLabels("L", p.top[1], p.top[1] + GraphAxisTickPitch * GraphAxisTickCount, GraphAxisTickPitch, p.x0);
  }
  SetGraphTimeAxis(p, Get(engine::PondRainStepMinutes, s, c), RainStepPitch, "U", p.top[1]);
}

// Sets the level scale, then the time axis and the HWL line. The order matters: the line's height
// uses the tick and pitch computed here, and the level texts use them again later.
void DrawLevelPanel(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  const vb::Single cx = p.x0 - 12, top2 = p.top[2];
  if (p.tank == 1) {
    // 5 mm apart at the report's 3 mm; the small variant's 8 mm characters a millimetre apart.
    const vb::Single pitch = std::max(5.0f, p.h + 1);
    PrintTextAt(cx, top2 + 10, 0, "水", 0, p.h, 0);
    PrintTextAt(cx, top2 + 10 + pitch, 0, "位", 0, p.h, 0);
    PrintTextAt(cx, top2 + 10 + 2 * pitch, 0, "(m)", 0, p.h - 0.5f, 0);
  } else if (p.tank == 2 && !p.small) {
    static const char* const kChars[] = {"調", "節", "池", "の", "水", "位"};
    for (int j = 0; j < 6; ++j) PrintTextAt(cx, top2 + 7 + 3.0f * j, 0, kChars[j], 0, p.h, 0);
    PrintTextAt(cx, top2 + 25, 0, "(m)", 0, p.h - 0.5f, 0);
  }
  // The small variant's two-tank caption waits for the panel's curves and texts (PrintLevelPanelCaption).
  FrameLines(p, 2, false);
  StartLevelPanelLabels(p);

  double low = GraphMinLevel, high = GraphMaxLevel;
  // In mode 2 the range comes from the pond's own data: from the first level of its table up to
  // the spillway, or to the table's last level for a lateral pond. Other modes keep the given
  // limits.
  if (GraphUseGivenScale == 2) {
    low = Get(PondRouteLevel, s, c, 1);
    high = p.lateral ? Get(PondRouteLevel, s, c, Get(PondHqvRowCount, s, c)) : p.Spillway();
    // A single tank raises the top to the highest level among the shown cases, so a curve above
    // the spillway still fits. Two tanks take the level of entry 2 instead, even where it is lower
    // than the spillway.
    if (p.tank == 1) {
      for (int k = 1; k <= p.cases; ++k) {
        if (!p.CaseShown(k) || !p.Selected(k)) continue;
        const auto m = static_cast<vb::Single>(Get(PondMaxLevel, s, c, k));
        if (m > static_cast<vb::Single>(high)) high = m;
      }
    } else if (p.tank == 2) {
      high = Get(PondMaxLevel, s, c, 2);
    }
    // River levels can widen the range both ways, since their curve shares the panel.
    if (RiverLevelConsidered == 1 && Get(PondRiverLevelEffect, s, c) == 1) {
      const auto r0 = static_cast<vb::Single>(Get(PondRiverLevel, s, c, 1));
      vb::Single rmax = r0;
      // The number of river levels to scan: an emptying time of 1440 at a pitch of 10 gives 144. A
      // pitch of 0 would divide by zero, so then the first level alone counts.
      const long steps = RoutePitchMinutes > 0 ? vb::CLng(Get(engine::PondLatestEmptyTime, s, c) / RoutePitchMinutes) : 0;
      for (long i = 1; i <= steps; ++i) rmax = std::max(rmax, static_cast<vb::Single>(Get(PondRiverLevel, s, c, static_cast<int>(i))));
      if (r0 < low) low = r0;
      if (rmax > high) high = rmax;
    }
  }
  // Rounded down, not towards zero, so the lowest level never falls under the floor: 12.35 gives
  // 12 and -0.4 gives -1. The axis maximum is then a height above this base, 3.8 for a top of
  // 15.8.
  GraphAxisBase = static_cast<vb::Integer>(std::floor(low));
  GraphAxisKind = 2;
  GraphAxisDataMax = high - GraphAxisBase;
  ComputeGraphAxisScale(PrintGraphLevelPanelHeight);
  RoutingLevelAxisPitch = GraphAxisTickPitch, RoutingLevelAxisTick = GraphAxisTick;
  const vb::Single bottom2 = p.bottom[2];
  if (!p.small) {
    // The pitch is negative because levels rise while paper coordinates grow downwards.
    PrintGraphVerticalAxisLabels("L", bottom2, bottom2 - GraphAxisTickPitch * GraphAxisTickCount, -GraphAxisTickPitch, p.x0);
  }
  SetGraphTimeAxis(p, TimeStepMinutes, LevelStepPitch, "D", bottom2);

  const double hwl = p.lateral ? Get(PondChannelHwl, s, c) : p.Spillway();
  // A line above the scale's top would leave the panel, so neither it nor its label is made.
  if (hwl > high) return;
  // The axis scale always has a tick above 0.
  const auto y = static_cast<vb::Single>(bottom2 - (hwl - GraphAxisBase) / RoutingLevelAxisTick * RoutingLevelAxisPitch);
  PrintLine(p.x0, y, p.right, y, CurvePenWidths(7), CurvePenStyles(7), 0);
  // The line is recorded as well as drawn, so that later texts can keep clear of it. Its label is
  // put off until PrintLevelLineLabel runs, after the discharge panel.
  AddLevelPanelLine(p.x0, y, p.right, y);
  PrintText = (p.lateral ? "河川HWL=" : "HWL=") + vb::Format(hwl, "###0.000") + "(m)";
  DeferLevelLineLabel(y, PrintText, p.lateral ? 3.0f : p.h);
}

void DrawDischargePanel(const RoutingGraphPond& p) {
  const vb::Single cx = p.x0 - 12, top3 = p.top[3];
  // The unit under the caption left of the frame; the small variant's is wider than the room there
  // and stands over the panel's left edge, half a millimetre under the level panel's floor (or the
  // graph's top), which leaves the Qimax line under it clear.
  const vb::Single unitSize = p.tank == 1 ? p.h - 1 : p.h - 0.5f;
  const vb::Single unitX = p.small ? cx : p.x0 - 13.5f;
  const vb::Single unitY = p.small ? static_cast<vb::Single>((p.levelShown ? p.bottom[2] : p.y0) + 0.5 +
                                                             PrintedTextHeight("(m3/s)", unitSize))
                                   : top3 + 40;
  if (p.tank == 1) {
    PrintTextAt(cx, top3 + 20, 0, "流", 0, p.h, 0);
    PrintTextAt(cx, top3 + 30, 0, "量", 0, p.h, 0);
    PrintRichTextAt(unitX, unitY, 0, "(m3/s)", 0, unitSize, 0);
  } else if (p.tank == 2) {
    // 3 mm apart from top3 + 22 at the report's 3 mm; the small variant's 8 mm characters a
    // millimetre apart from the panel's top, which they then fill.
    static const char* const kChars[] = {"流", "入", "槽", "の", "流", "量"};
    const vb::Single first = p.small ? top3 + p.h + 1 : top3 + 22, pitch = std::max(3.0f, p.h + 1);
    for (int j = 0; j < 6; ++j) PrintTextAt(cx, first + pitch * j, 0, kChars[j], 0, p.h, 0);
    PrintTextAt(unitX, unitY, 0, "(m3/s)", 0, unitSize, 0);
  }
  FrameLines(p, 3, false);

  // The discharge scale has to exist before the curves are run through the callback below.
  const double qdata = SetDischargeAxis(p, 3, PrintGraphFlowPanelHeight);

  StartDischargePanelLabels(p, [&p] { PlotRainLevelFlowCurves(p); });
  // For a lateral pond the line is given the axis maximum, for others the largest value that
  // SetDischargeAxis returned.
  PrintAllowableDischargeLine(p, p.lateral ? FlowAxisMax : qdata, p.h);
}

// Fixes the layout in millimetres and publishes it through the shared graph variables, which the
// panel functions read; it therefore comes before any drawing.
RoutingGraphPond ReadPond(bool small) {
  RoutingGraphPond p = ReadRoutingGraphPond(small);
  const bool portrait = PrintOrientation == 1;
  PrintGraphWidth = small ? 180.0f : portrait ? 150.0f : 235.0f;
  // The small variant gives rainfall no height, so its level panel starts 7 under the origin.
  PrintGraphHeight = small ? 0.0f : 30.0f;
  PrintGraphLevelPanelHeight = small ? 40.0f : 30.0f;
  PrintGraphFlowPanelHeight = small || portrait ? 60.0f : 50.0f;
  GraphOriginX = small ? 15.0f : PrintLeftX + 12;
  GraphOriginY = small ? 3.0f : PrintTopY + 15;
  p.x0 = GraphOriginX, p.y0 = GraphOriginY, p.w = PrintGraphWidth, p.right = p.x0 + p.w;

  const vb::Single hr = PrintGraphHeight, hl = PrintGraphLevelPanelHeight, hf = PrintGraphFlowPanelHeight;
  p.top[1] = p.y0, p.bottom[1] = p.y0 + hr;
  p.top[2] = p.y0 + hr + 7, p.bottom[2] = p.top[2] + hl;
  // Measured from the origin in landscape: rainfall 0 to 30, level 37 to 67, discharge 78 to 128.
  // Without the level panel the discharge moves up to 45 to 95.
  p.top[3] = p.levelShown ? p.y0 + hr + hl + 18 : p.y0 + hr + 15, p.bottom[3] = p.top[3] + hf;
  for (int k = 1; k <= 3; ++k) {
    // A hidden level panel leaves its shared bounds as they were, so they must not be relied on
    // then.
    if (k == 2 && !p.levelShown) continue;
    PrintGraphLeft(k) = p.x0, PrintGraphRight(k) = p.right;
    PrintGraphTop(k) = p.top[k], PrintGraphBottom(k) = p.bottom[k];
  }
  return p;
}

}  // namespace

// Draws the panels first, then the texts, and the curves last. The level panel comes before the
// discharge panel and the level texts, which use its scale.
void PrintRainLevelFlowGraph(ReportTarget& t, vb::Integer smallGraph) {
  reports::DrawTargetScope scope(t);
  const bool small = smallGraph == 1;
  // The change stays in the shared setting: once 0 has become 2, later graphs also scale to their
  // own data.
  if (GraphUseGivenScale == 0) GraphUseGivenScale = 2;
  PrintCurrentLine = 0;
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 9;
  const RoutingGraphPond p = ReadPond(small);
  const int s = p.s, c = p.c;
  SetGraphTimeAxisHours(p);

  if (!small) {
    if (p.lateral) {
      PrintTextAt(p.x0 - 10, p.y0 - 15, 0, "横越流式調節池の洪水調節計算（雨量・水位・流量）グラフ", 0, 4.3f, 0);
    } else {
      PrintTextAt(p.x0 - 10, p.y0 - 15, 0, "洪水調節計算結果（雨量・水位・流量）グラフ", 0, 5.0f, 0);
    }
    // The stage, column and file title are needed only to tell the ponds of a network apart.
    if (StageCount > 1) {
      PrintText = vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
                  Get(PondFileTitles, s, c) + ")";
      PrintTextAt(p.x0 - 5, p.y0 - 10, 0, PrintText, 0, 5.0f, 0);
    }
    PrintOutletList(p, 50, 40);
  }
  if (p.rainShown) DrawRainPanel(p);
  if (p.levelShown) DrawLevelPanel(p);
  DrawDischargePanel(p);

  if (!small && p.rainShown) {
    PrintText = "Rmax=" + vb::Format(HyetographPeak, "###0.000") + "(mm/" +
                vb::Format(Get(engine::PondRainStepMinutes, s, c), "##0") + "分)";
    PrintRainPanelText(p, p.x0 + 5, p.bottom[1], PrintText, 3.0f, CurveColours(1));
  }
  // The HWL label was deferred while its panel was drawn; printing it before the other level texts
  // lets them take account of it.
  if (p.levelShown) PrintLevelLineLabel(p);
  if (p.levelShown) PrintLevelTexts(p);
  // The texts that keep their places first, so that those placed after them keep clear of them.
  PrintWarningMarks(p);
  if (!small) PrintDischargeLegend(p, p.top[3], ReportGraphKind);
  PrintPeakDischargeTexts(p, p.top[3], p.h, p.h);
  // Waits until the other texts have their places, since the small variant has no free margin for
  // this caption.
  if (small && p.levelShown && p.tank == 2) PrintLevelPanelCaption(p, "調節池の水位", "(m)");
  PrintAllowableDischargeLabel(p);
  PlotRainLevelFlowCurves(p);

  vb::Integer mode = 1;
  // The small variant ends with the page number alone; the report page is closed by EndGraphPage
  // instead.
  if (small) {
    PrintPageNumber(mode);
    return;
  }
  reports::EndGraphPage(t, 9, 3);
}

}  // namespace print
