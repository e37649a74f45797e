// The inflow-outflow graph of the current pond: the discharge series against time in one frame,
// with the outlet list, the peak values, the allowable discharge and the warning marks.
#include <algorithm>
#include <string>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"
#include "print/graph_scales.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/graph_axes.h"
#include "reports/report_common.h"
#include "reports/routing_graph_parts.h"

namespace print {

using namespace model;
using reports::Get;

namespace {

using namespace reports;

// Reads the pond and fixes the frame both in the returned struct and in the shared PrintGraph and
// GraphOrigin values, so the two sets must stay equal. In portrait with PrintLeftX at 20, the
// frame runs from x = 32 to 182 and is 90 high.
RoutingGraphPond LayOut() {
  RoutingGraphPond p = ReadRoutingGraphPond(false);
  const bool portrait = PrintOrientation == 1;
  PrintGraphWidth = portrait ? 150.0f : 235.0f;
  PrintGraphFlowPanelHeight = portrait ? 90.0f : 120.0f;
  GraphOriginX = PrintLeftX + 12;
  GraphOriginY = PrintTopY + 15;
  p.x0 = GraphOriginX, p.y0 = GraphOriginY, p.w = PrintGraphWidth, p.right = p.x0 + p.w;
  p.top[3] = p.y0, p.bottom[3] = p.y0 + PrintGraphFlowPanelHeight;
  // The one panel of this page has index 3, and the functions below take its edges from p.top[3]
  // and p.bottom[3]. Indexes 1 and 2 get just their left and right edges here.
  PrintGraphLeft(3) = p.x0, PrintGraphRight(3) = p.right, PrintGraphTop(3) = p.top[3], PrintGraphBottom(3) = p.bottom[3];
  PrintGraphLeft(1) = p.x0, PrintGraphRight(1) = p.right;
  if (p.cases != 0) PrintGraphLeft(2) = p.x0, PrintGraphRight(2) = p.right;
  return p;
}

void PrintAxisTitle(const RoutingGraphPond& p) {
  // The title is stacked downwards from ten above the panel's middle, in portrait 45 - 10 = 35
  // below its top. The unit follows the last character, so its offset depends on their number and
  // spacing: two at 10 give 20, six at 3 give 18.
  const vb::Single x = p.x0 - 12, b = PrintGraphFlowPanelHeight / 2 + p.top[3] - 10;
  if (p.tank == 1) {
    PrintTextAt(x, b, 0, "流", 0, 3.0f, 0);
    PrintTextAt(x, b + 10, 0, "量", 0, 3.0f, 0);
    PrintRichTextAt(p.x0 - 13.5f, b + 20, 0, "(m3/s)", 0, 2.0f, 0);
  } else if (p.tank == 2) {
    static const char* const kChars[] = {"流", "入", "槽", "の", "流", "量"};
    for (int j = 0; j < 6; ++j) PrintTextAt(x, b + 3.0f * j, 0, kChars[j], 0, 3.0f, 0);
    PrintTextAt(p.x0 - 13.5f, b + 18, 0, "(m3/s)", 0, 2.5f, 0);
  }
}

void PrintWarnings(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  const double qc = Get(PondAllowableDischarge, s, c);
  const vb::Single x = p.right - 35, top = p.top[3];
  if (p.lateral) {
    // An allowable discharge of exactly 100 turns this comparison off. The three lateral warnings
    // have fixed rows and separate tests, so one can stand without those above it.
    if (qc != 100 && static_cast<vb::Single>(Get(PondMaxDischarge, s, c, 1)) > qc)
      PrintTextAt(x, top + 4, 0, "調節後流量Over", 0, 3.0f, 12);
    if (Get(PondMaxLevel, s, c, 1) > Get(PondChannelHwl, s, c)) PrintTextAt(x, top + 7, 0, "遊水池水位Over", 0, 3.0f, 12);
    if (Get(PondHasOutlets, s, c) == 1 && RoundedDischarge(qc) < RoundedDischarge(Get(PondLateralMaxOutflow, s, c, 1)))
      PrintTextAt(x, top + 10, 0, "遊水池放流量Over", 0, 3.0f, 12);
    return;
  }
  int count = 0;
  for (int k = 1; k <= p.cases; ++k) {
    if (!p.CaseShown(k) || !p.Selected(k)) continue;
    if (qc == 100 || !(static_cast<vb::Single>(Get(PondMaxDischarge, s, c, k)) > qc)) continue;
    // Counts the warnings printed, not the cases, so the lines close up: if cases 1 and 3 exceed,
    // they stand at top + 4 and top + 7.
    ++count;
    // The case number is left out where it would tell nothing: with a single case, or for the
    // adopted case when PrintAllCases is 2.
    const bool plain = (k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) || p.cases == 1;
    PrintText = (plain ? vb::String() : "Case(" + std::to_string(k) + ")") + "放流量Over";
    PrintPanelText(p, x, top + 4 + 3.0f * (count - 1), PrintText, 3.0f, 12);
  }
}

void PlotCurves(const RoutingGraphPond& p) {
  const int K = p.CaseCount();
  const int first = p.lateral ? 4 : 3;
  for (int k = 1; k <= K; ++k) {
    CurrentCase = static_cast<vb::Integer>(k);
    // A sole case is plotted even when CaseShown refuses it, so the frame does not stay without
    // curves.
    if (!(p.CaseShown(k) || K == 1)) continue;
    for (int series = first; series <= LastGraphSeries(p); ++series) PlotGraphSeries(p, series, k, true);
  }
  // CurrentCase is shared state and ends one past the last case, 4 after three cases, not on the
  // last one plotted.
  CurrentCase = static_cast<vb::Integer>(K + 1);
}

}  // namespace

void PrintInflowOutflowGraph(ReportTarget& t) {
  reports::DrawTargetScope scope(t);
  if (GraphUseGivenScale == 0) GraphUseGivenScale = 2;
  PrintCurrentLine = 0;
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 10;
  const RoutingGraphPond p = LayOut();
  const int s = p.s, c = p.c;
  const vb::Single left = p.x0, top = p.top[3], right = p.right, bottom = p.bottom[3];

  if (p.lateral) {
    PrintTextAt(p.x0 - 10, p.y0 - 15, 0, "横越流式調節池の洪水調節計算(流入量・放流量)グラフ", 0, 4.3f, 0);
  } else {
    PrintTextAt(p.x0 - 10, p.y0 - 15, 0, "洪水調節計算結果(流入量・放流量)グラフ", 0, 5.0f, 0);
  }
  if (StageCount > 1) PrintTextAt(p.x0 - 5, p.y0 - 10, 0, vb::Trim(PondPlaceHeading(s, c)), 0, 5.0f, 0);
  PrintOutletList(p, 60, 50);
  SetGraphTimeAxisHours(p);
  PrintAxisTitle(p);
  PrintTextAt(p.x0 + p.w / 2 - 8, bottom + 10, 0, "時間(hr)", 0, 3.0f, 0);
  PrintLine(left, top, left, bottom, GraphFramePenWidth, 0, 0);
  PrintLine(left, bottom, right, bottom, GraphFramePenWidth, 0, 0);

  const double qdata = SetDischargeAxis(p, 5, PrintGraphFlowPanelHeight);
  // The lambda holds p by reference, so it must not be kept beyond this function. It runs the same
  // PlotCurves as the direct call at the end, so a change to the cases or series skipped there
  // affects both.
  StartDischargePanelLabels(p, [&p] { PlotCurves(p); });
  PrintAllowableDischargeLine(p, p.lateral ? FlowAxisMax : qdata, 3.0f);

  // The texts that keep their places first, so that those placed after them keep clear of them.
  PrintWarnings(p);
  PrintDischargeLegend(p, top, LastGraphSeries(p));
  PrintPeakDischargeTexts(p, top, 3.0f, 4.0f);
  PrintAllowableDischargeLabel(p);
  PlotCurves(p);

  reports::EndGraphPage(t, 10, 4);
}

}  // namespace print
