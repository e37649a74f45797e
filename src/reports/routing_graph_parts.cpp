/*
 * Draws the rain, water level and discharge panels of a pond's routing graph: scales the axes,
 * plots the curves and finds the texts places clear of them. ReadRoutingGraphPond takes a snapshot
 * of the current pond, which the other functions receive along with the panel geometry. The axis
 * setters leave pitches and ticks in shared variables, and PlotGraphSeries turns values into paper
 * positions with them, so the axes come before the curves. StartDischargePanelLabels and
 * StartLevelPanelLabels empty the label placers, and the curves are then traced into them without
 * printing. Texts printed afterwards take a clear place, and deferred line labels are best printed
 * once the other texts are known.
 */
#include "reports/routing_graph_parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/graph_axes.h"
#include "reports/label_placer.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;
using print::PrintLine;
using print::PrintRichTextAt;
using print::PrintTextAt;

// For an axis, Tick is the value between two ticks and Pitch their distance on paper, so a value v
// lies v / Tick * Pitch from the axis base. A StepPitch is the paper length of one time step. A
// Tick of 0 means the axis is not set, and PlotGraphSeries then skips the division.
vb::Single RainAxisPitch = 0, RainAxisTick = 0, RainStepPitch = 0;
vb::Single RoutingLevelAxisPitch = 0, RoutingLevelAxisTick = 0, LevelStepPitch = 0;
vb::Single FlowAxisPitch = 0, FlowAxisTick = 0, FlowAxisMax = 0, TimeStepPitch = 0;
vb::Integer GraphTimeAxisHours = 0;

// PrintAllCases 1 shows all cases and 2 the adopted one alone; with another value no case is
// shown.
bool RoutingGraphPond::CaseShown(int k) const {
  return (k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) || PrintAllCases == 1;
}
bool RoutingGraphPond::Selected(int k) const { return Get(PondCaseSelected, s, c, k) == 1; }
// The case number is dropped when there is nothing to tell apart: one case gives "Qomax=", while
// case 2 of 3 with all cases printed gives "Qomax(2)=".
vb::String RoutingGraphPond::Label(const char* name, int k, int count) const {
  if ((k == Get(PondAdoptedCase, s, c) && PrintAllCases == 2) || count == 1) return vb::String(name) + "=";
  return vb::String(name) + "(" + std::to_string(k) + ")=";
}
// The spillway's sill is stored in the slot after the last outlet: with 3 outlets it is read at
// index 4.
double RoutingGraphPond::Spillway() const { return Get(PondCalcSillHeight, s, c, outlets + 1); }
// At least 1, so that a pond without stored cases still gets one pass of the Qomax loop. The field
// `cases` can be 0 and then skips the loops that run over it.
int RoutingGraphPond::CaseCount() const { return std::max<int>(1, Get(PondCaseCount, s, c)); }

// Copies the settings of the pond at CurrentStage and CurrentColumn, so a later change of those
// two does not touch a graph in progress. The panel geometry (x0, right, top, bottom and the like)
// is not filled in here and must be set before anything is plotted or placed.
RoutingGraphPond ReadRoutingGraphPond(bool small) {
  RoutingGraphPond p;
  p.s = CurrentStage, p.c = CurrentColumn, p.small = small;
  const int s = p.s, c = p.c;
  const vb::Integer kind = Get(PondDesignKind, s, c);
  const vb::Integer cases = Get(PondCaseCount, s, c);
  const vb::Integer mix = Get(PondOutletMix, s, c);
  p.lateral = DesignMode == 1 && (kind == 11 || kind == 12);
  p.guideline = kind == 9 && GuidelineInfiltration == 2;
  p.infiltrating = mix == 1 || mix == 2 || mix == 5 || Get(engine::PondHasTreatedRows, s, c) == 1;
  p.rainShown = !p.lateral || Get(PondChannelInflowMethod, s, c) == 1;
  p.levelShown = p.lateral || cases != 0;
  // The condition covers both tests before the "?": a guideline pond counts as one case whatever
  // is stored, a lateral one only when none is stored. Another pond with no cases keeps 0.
  p.cases = (p.lateral && cases == 0) || p.guideline ? 1 : cases;
  p.outlets = Get(PondOutletCount, s, c);
  p.tank = Get(PondTankKind, s, c);
  p.h = small ? 8.0f : 3.0f;
  return p;
}

// Rounds half up at 1 / RunoffRoundScale. The extra 0.0001 lifts halves that binary fractions hold
// slightly too low: at a scale of 1000, 1.2345 becomes floor(1235.0001) / 1000 = 1.235. Negative
// halves go towards zero, -1.2345 to -1.234.
double RoundedDischarge(double x) { return std::floor(RunoffRoundScale * x + 0.5001) / RunoffRoundScale; }
double RoundedLevel(double x) { return std::floor(VolumeRoundScale * x + 0.5001) / VolumeRoundScale; }

bool IsOverMark(const vb::String& mark) { return !vb::Trim(mark).empty(); }

// Estimates the end of a 3 mm text from its byte count, 1.5 mm a byte in whole millimetres,
// without measuring it: 8 bytes put the next text 12 mm to the right. Code that reserves room for
// a mark must use the same estimate, since the mark is printed there.
vb::Single AfterText(vb::Single x, const vb::String& text) {
  return x + static_cast<vb::Single>(vb::CInt(1.5 * vb::AnsiByteLength(text)));
}

vb::String DischargeText(const vb::String& label, double q, const char* unit) {
  return label + vb::Format(q, DischargeFormat) + unit;
}

namespace {

// The discharge panel's texts and curves of the graph being drawn; the level panel's of the small
// variant of a two-tank pond, whose caption finds its place among them.
LabelPlacer PanelLabels, LevelLabels, RainLabels;
bool PanelPlaced = false;  // a graph of a pond other than a lateral one, either size
// While true, PlotGraphSeries hands its segments to the label placers and prints nothing.
bool TracingCurves = false;
bool LevelPlaced = false;  // the level panel's lines and texts are kept for its caption
// A label held back until the curves and other texts of its panel are known. `y` is the height of
// the line it belongs to, not of the text; `due` is cleared on printing, so a second call prints
// nothing.
struct PendingLabel {
  bool due = false;
  vb::Single y = 0, size = 0;
  vb::String text;
} QcLabel, HwlLabel;

struct TextExtent {
  double w, h;
};
// Sets the print target's font size, given in millimetres, and leaves it changed, so code that
// prints afterwards has to set its own size.
TextExtent Measure(const vb::String& text, vb::Single size) {
  auto& t = *PrintTarget;
  t.SetFontSize(print::MmToPrintFontSize(size));
  return {t.TextWidth(text), t.TextHeight(text)};
}

// A text printed with its bottom-left corner at (x, y), as the graphs print theirs.
void PrintAt(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour, bool rich) {
  if (rich)
    PrintRichTextAt(x, y, 0, text, 0, size, colour);
  else
    PrintTextAt(x, y, 0, text, 0, size, colour);
}

// The top-left corners of a w x h box inside a panel (the discharge panel unless told), nearest
// rows to `top` first (a millimetre apart), each row from x rightwards, then from the panel's left.
std::vector<std::pair<double, double>> PanelTops(const RoutingGraphPond& p, double x, double top, double w, double h,
                                                 int panel = 3) {
  std::vector<std::pair<double, double>> tops;
  const double left = p.x0 + 5, last = p.right - 1 - w;
  // A row that would leave the panel at the top or bottom gives no candidates. With x = 40, left =
  // 15 and last = 60 a row yields 40, 42.5 ... 60 and then 15, 17.5 ... 37.5, so places right of
  // the wanted one come before those left of it.
  const auto row = [&](double y) {
    if (y < p.top[panel] || y + h > p.bottom[panel]) return;
    for (double l = x; l <= last; l += 2.5) tops.push_back({l, y});
    for (double l = left; l < x && l <= last; l += 2.5) tops.push_back({l, y});
  };
  row(top);
  // Paper y grows downwards, so at each distance the lower row comes before the upper one. The
  // distance runs to the full panel height, which lets a start near one edge still reach the
  // other.
  for (double d = 1; d <= p.bottom[panel] - p.top[panel]; d += 1) row(top + d), row(top - d);
  // When the box fits nowhere the wanted place is still offered, so the list is never empty and
  // the text is printed even if it overlaps.
  if (tops.empty()) tops.push_back({x, top});
  return tops;
}

// A lateral pond's peak values: one block at the discharge panel's top left, or the nearest clear
// place where a curve runs through it. Placed once a graph, before the legend looks for its room.
struct LateralPeakRow {
  vb::Single y;
  vb::String text;
  vb::Long colour;
};
// The shift from the peak block's normal place, shared by its rows so that they move together.
// StartDischargePanelLabels resets `placed` for a new graph; without that the block would keep the
// shift found for the previous one.
struct {
  bool placed = false;
  vb::Single dx = 0, dy = 0;
} LateralPeaks;

// Each y is the bottom of its text, 3 mm apart. Measuring and printing both build their rows here,
// so the room reserved matches what is printed. The fourth row exists only when the pond has
// outlets.
std::vector<LateralPeakRow> LateralPeakRows(const RoutingGraphPond& p, vb::Single top3) {
  const int s = p.s, c = p.c;
  std::vector<LateralPeakRow> rows = {
      {top3 + 1, DischargeText("Qimax=", Get(PondMaxInflow, s, c)), CurveColours(4)},
      {top3 + 4, DischargeText("Qomax=", Get(PondMaxDischarge, s, c, 1)), CurveColours(5)},
      {top3 + 7, DischargeText("qmax=", Get(PondSideWeirMaxOverflow, s, c)), CurveColours(6)}};
  if (Get(PondHasOutlets, s, c) == 1)
    rows.push_back({top3 + 10, DischargeText("Qmax=", Get(PondLateralMaxOutflow, s, c, 1)), CurveColours(8)});
  return rows;
}

// Called both by the legend and by the peak texts; the first call fixes the shift and later ones
// return at once. Both must therefore pass the same top3, since the shift is relative to it.
void PlaceLateralPeaks(const RoutingGraphPond& p, vb::Single top3) {
  if (LateralPeaks.placed) return;
  LateralPeaks.placed = true;
  const vb::Single x = p.x0 + 5;
  double right = x, top = 1e9, bottom = -1e9;
  for (const LateralPeakRow& r : LateralPeakRows(p, top3)) {
    const TextExtent e = Measure(r.text, 3.0f);
    right = std::max(right, x + e.w);
    top = std::min(top, r.y - e.h), bottom = std::max(bottom, static_cast<double>(r.y));
  }
  // Its own place first (its first line reaches a little over the panel's top, as it is meant to).
  std::vector<std::pair<double, double>> tops = {{x, top}};
  // PanelTops drops rows that start above the panel, so the block's own place has to be put in the
  // list separately, ahead of the others.
  const std::vector<std::pair<double, double>> across = PanelTops(p, x, p.top[3], right - x, bottom - top);
  tops.insert(tops.end(), across.begin(), across.end());
  const LabelBox b = PanelLabels.Place(right - x, bottom - top, tops);
  LateralPeaks.dx = static_cast<vb::Single>(b.left - x), LateralPeaks.dy = static_cast<vb::Single>(b.top - top);
}

// A rich text of the discharge panel (bottom-left corner at x, y) in the nearest clear place.
void PlacePanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text, vb::Single size,
                    vb::Long colour) {
  const TextExtent e = Measure(text, size);
  const LabelBox b = PanelLabels.Place(e.w, e.h, PanelTops(p, x, y - e.h, e.w, e.h));
  PrintRichTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.bottom), 0, text, 0, size, colour);
}

// Builds the text of outlet i in case k: type 1 with width 0.5 and height 0.3 gives
// "(1段)□0.500×0.300". Types without a text, and type 7 when there are several cases, give an empty
// string without the stage number.
vb::String FacilityText(const RoutingGraphPond& p, int i, int k) {
  const int s = p.s, c = p.c;
  vb::String head = "(" + std::to_string(i) + "段)";
  switch (Get(PondCalcOutletType, s, c, i, k)) {
    case 1:
      return head + "□" + vb::Format(Get(PondCalcOutletWidth, s, c, i, k), "0.000") + "×" +
             vb::Format(Get(PondCalcOutletHeight, s, c, i, k), "0.000");
    case 2: {
      // A circular opening's diameter has its own array only when PondCircularOrifice is 1;
      // otherwise it is held in the outlet width.
      const vb::Single d = PondCircularOrifice(s, c) == 1 ? Get(PondCalcOrificeDiameter, s, c, i, k) : Get(PondCalcOutletWidth, s, c, i, k);
      return head + "φ" + vb::Format(d, "0.000");
    }
    case 3: return head + "浸 透";
    case 4: return head + "ﾎﾟﾝﾌﾟ";
    case 5: return head + "ﾄﾚﾝﾁ";
    case 6: return head + "池 底";
    case 7: return p.cases == 1 ? head + "台 形" : vb::String();
    case 9: return head + "浸透池";
    case 10: return head + "円筒ます";
    case 11: return head + "矩形ます";
    case 12: return head + "大型浸透";
    default: return vb::String();
  }
}

}  // namespace

// Collects the lines first and prints them afterwards, because the height of the first one depends
// on how many there are. The offsets are distances left from the panel's right edge, for lines
// with and without a case label.
void PrintOutletList(const RoutingGraphPond& p, vb::Single labelledOffset, vb::Single plainOffset) {
  struct Line {
    vb::Single x;
    vb::String text;
    int judged;  // 0 none, 1 OK, 2 NO
  };
  std::vector<Line> lines;
  for (int k = 1; k <= p.cases; ++k) {
    if (!p.CaseShown(k) || !p.Selected(k)) continue;
    // With several cases only the first outlet of each is listed; a single case lists all its
    // outlets.
    const int last = p.cases > 1 ? 1 : p.outlets;
    for (int i = 1; i <= last; ++i) {
      const bool labelled = PrintAllCases == 1 && i == 1;
      Line l{p.right - (labelled ? labelledOffset : plainOffset),
             (labelled ? "Case(" + std::to_string(k) + ")" : vb::String()) + FacilityText(p, i, k), 0};
      if (Get(PondCalcOutletType, p.s, p.c, i, k) < 13) {
        // The judgement belongs to the case, not the outlet: a mark on either its discharge or its
        // level turns all its judged lines to NO.
        const bool no = IsOverMark(Get(PondCaseDischargeOver, p.s, p.c, k)) || IsOverMark(Get(PondCaseLevelOver, p.s, p.c, k));
        l.judged = no ? 2 : 1;
      }
      lines.push_back(std::move(l));
    }
  }
  // Each line as tall as its 4 mm judgement, which would reach into the line above at 3 mm apart:
  // 4 mm apart, the last line where it stands 3 mm apart.
  const vb::Single first = p.y0 - 17 - static_cast<vb::Single>(lines.empty() ? 0 : lines.size() - 1);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& l = lines[n];
    const vb::Single y = first + 4.0f * static_cast<vb::Single>(n);
    PrintText = l.text;
    PrintTextAt(l.x, y, 0, PrintText, 0, 3.0f, CurveColours(1));
    if (l.judged == 0) continue;
    const bool no = l.judged == 2;
    PrintTextAt(AfterText(l.x, PrintText), y, 0, no ? "(NO)" : "(OK)", 0, 4.0f, no ? 12 : CurveColours(1));
  }
}

// Prints the peak inflow, the peak outflows and the infiltration texts. The discharge panel's
// labels must have been started for this graph, since PanelPlaced and the placer's contents decide
// where the texts go.
void PrintPeakDischargeTexts(const RoutingGraphPond& p, vb::Single top3, vb::Single size, vb::Single markSize) {
  const int s = p.s, c = p.c;
  const vb::Single x = p.x0 + 5;
  if (p.lateral) {
    PlaceLateralPeaks(p, top3);
    for (const LateralPeakRow& r : LateralPeakRows(p, top3))
      PrintRichTextAt(x + LateralPeaks.dx, r.y + LateralPeaks.dy, 0, r.text, 0, 3.0f, r.colour);
    return;
  }
  // Qimax at its place unless a curve or another text stands there: then the nearest clear one.
  const vb::String qimax = DischargeText("Qimax=", Get(PondMaxInflow, s, c));
  if (PanelPlaced)
    PlacePanelText(p, x, top3 + 4, qimax, size, CurveColours(3));
  else
    PrintPanelText(p, x, top3 + 4, qimax, size, CurveColours(3), true);
  const int count = p.CaseCount();
  // The Qomax lines as one block: from top3 + 20 down, or the nearest clear rows of the panel.
  struct Row {
    vb::Single y;
    vb::String text, mark;
  };
  std::vector<Row> rows;
  if (p.guideline) rows.push_back({top3 + 20, DischargeText("Qomax=", Get(PondMaxDischarge, s, c, 1)), {}});
  for (int k = 1; k <= count; ++k) {
    if (!(p.CaseShown(k) || count == 1) || !p.Selected(k)) continue;
    // The height follows the case number, not the count of rows printed, so an unselected case
    // leaves a gap: at size 3, case 3 stands at top3 + 26 even if case 2 is skipped. The small
    // variant carries no marks.
    rows.push_back({top3 + 20 + (k - 1) * size, DischargeText(p.Label("Qomax", k, count), Get(PondMaxDischarge, s, c, k)),
                    p.small ? vb::String() : vb::String(Get(PondCaseDischargeOver, s, c, k))});
  }
  vb::Single dx = 0, dy = 0;
  if (PanelPlaced && !rows.empty()) {
    double right = x, top = 1e9, bottom = -1e9;
    for (const Row& r : rows) {
      const TextExtent e = Measure(r.text, size);
      right = std::max(right, x + e.w);
      // A mark starts at the estimated end of its text, not the measured one, so the block's width
      // is taken from that same point.
      if (IsOverMark(r.mark)) right = std::max(right, AfterText(x, r.text) + Measure(r.mark, markSize).w);
      top = std::min(top, r.y - e.h), bottom = std::max(bottom, static_cast<double>(r.y));
    }
    const double w = right - x, h = bottom - top;
    // Its large lines find room across the panel; the report's keep to the panel's left, up or
    // down from their place, then look across it. Never under the panel, on the time axis's figures.
    std::vector<std::pair<double, double>> tops = PanelTops(p, x, top, w, h);
    if (!p.small) {
      std::vector<std::pair<double, double>> left;
      const auto add = [&](double y) {
        if (y >= p.top[3] && y + h <= p.bottom[3]) left.push_back({x, y});
      };
      add(top);
      for (double d = 1; d <= p.bottom[3] - p.top[3]; d += 1) add(top + d), add(top - d);
      // The left-hand places go in front of the list, so the block moves up or down before it
      // moves sideways. The same places come again in the part behind them, which changes nothing
      // in the order.
      tops.insert(tops.begin(), left.begin(), left.end());
    }
    const LabelBox b = PanelLabels.Place(w, h, tops);
    dx = static_cast<vb::Single>(b.left - x), dy = static_cast<vb::Single>(b.top - top);
  }
  for (const Row& r : rows) {
    PrintRichTextAt(x + dx, r.y + dy, 0, r.text, 0, size, CurveColours(4));
    if (r.mark.empty()) continue;
    PrintTextAt(AfterText(x + dx, r.text), r.y + dy, 0, r.mark, 0, markSize, IsOverMark(r.mark) ? 12 : CurveColours(4));
  }
  if (!p.infiltrating) return;
  // The catchment's infiltration at the step of the peak inflow. It does not depend on the case,
  // so the lines below that use it repeat one value.
  const double catchment =
      Get(engine::PondCatchmentInfiltration, s, c, static_cast<int>(Get(engine::PondInflowPeakStep, s, c)));
  // The infiltration lines: 3 mm on the report page, at the size of the Qomax lines beside them in
  // the small variant; each at its place, or the nearest clear one where the Qomax lines, another
  // text or a curve stand there.
  const auto infiltration = [&](vb::Single ix, vb::Single iy, const vb::String& text, vb::Long colour) {
    PlacePanelText(p, ix, iy, text, p.small ? size : 3.0f, colour);
  };
  if (p.guideline) {
    infiltration(p.x0 + 34, top3 + 20, DischargeText("Qosin=", Get(PondMaxInfiltration, s, c, 1)), CurveColours(5));
  } else if (Get(PondCaseCount, s, c) == 0) {
    infiltration(p.x0 + 34, top3 + 23, DischargeText("Qosin=", catchment), CurveColours(5));
  }
  const vb::Integer mix = Get(PondOutletMix, s, c);
  const bool facilities = mix == 1 || mix == 2 || mix == 5;
  for (int k = 1; k <= p.cases; ++k) {
    if (!p.CaseShown(k) || !p.Selected(k)) continue;
    // Rows here stay 3 mm apart by case number whatever the text size; the placer moves a text
    // that would run into another.
    const vb::Single y = top3 + 20 + 3.0f * (k - 1);
    // A pond with infiltration facilities prints the maximum of each case. One that counts as
    // infiltrating only through treated rows prints the catchment's value, with a unit that says
    // so.
    PrintText = facilities ? DischargeText(p.Label("Qosin", k, p.cases), Get(PondMaxInfiltration, s, c, k))
                           : DischargeText(p.Label("Qosin", k, p.cases), catchment, "(浸透処理区域内:m3/s)");
    infiltration(p.x0 + 40, y, PrintText, CurveColours(5));
    infiltration(p.x0 + 93, y, DischargeText(p.Label("Qohor", k, p.cases), Get(PondQohor, s, c, k)), CurveColours(6));
  }
}

// The highest series number the pond has; the legend runs up to it. For a lateral pond 7 exists
// only with outlets, for another pond 5 only with infiltration.
int LastGraphSeries(const RoutingGraphPond& p) {
  if (p.lateral) return Get(PondHasOutlets, p.s, p.c) == 1 ? 7 : 6;
  return p.infiltrating ? 5 : 4;
}

// Series 3 changes panel with the pond: a water level for a lateral pond, the inflow for another.
GraphPanel SeriesPanel(const RoutingGraphPond& p, int series) {
  if (series == 1) return GraphPanel::Rain;
  if (series == 0 || series == 2 || (series == 3 && p.lateral)) return GraphPanel::Level;
  return GraphPanel::Discharge;
}

// Pen style 7 belongs to the allowable discharge line, so series 7 takes style 8. Series 0 shares
// style 1 with the rain.
int SeriesStyle(int series) { return series == 0 ? 1 : series == 7 ? 8 : series; }

// Value of a series at step i for case k. The same number means different data for lateral and
// other ponds, so SeriesPanel, the legend tables and this switch must be changed together. Series
// a pond does not have give 0.
double SeriesValue(const RoutingGraphPond& p, int series, int i, int k) {
  const int s = p.s, c = p.c, n = p.outlets;
  const auto catchment = [&] { return Get(engine::PondCatchmentInfiltration, s, c, i); };
  switch (series) {
    case 0: return Get(PondRiverLevel, s, c, i);
    case 1: return Get(PondRainSeries, s, c, i);
    case 2:
      if (p.lateral) return Get(PondRiverLevelSeries, s, c, i);
      // A two-tank pond keeps its second tank's level where others keep case 2, so k is ignored
      // there.
      return Get(RouteLevelSeries, i, p.tank == 2 ? 2 : k);
    case 3: {
      if (p.lateral) return Get(PondLevelSeries, s, c, i);
      const vb::Integer kind = Get(PondDesignKind, s, c);
      if (kind == 9 || kind == 10) return Get(PondInflowSeries, s, c, i);
      if (Get(PondCaseCount, s, c) == 0) return Get(PondEnteredInflowSeries, s, c, i);
      // The catchment's infiltration is added to the inflow here and to series 5 below, so the two
      // curves count the same amount.
      return Get(PondInflowSeries, s, c, i) + catchment();
    }
    case 4:
      if (p.lateral) return Get(PondChannelInflowSeries, s, c, i);
      if (p.guideline) return Get(RouteOutflowItems, n + 5, i, k);
      if (p.tank == 2) return Get(RouteOutflowItems, 1, i, 1);
      // The items after the n outlets hold totals: with 3 outlets this reads item 5, and the
      // infiltration in series 5 reads item 7.
      return Get(RouteOutflowItems, n + 2, i, k);
    case 5:
      if (p.lateral) return Get(PondChannelOutflowSeries, s, c, i);
      if (p.guideline) return Get(RouteOutflowItems, n + 4, i, k);
      if (Get(PondCaseCount, s, c) == 0) return catchment();
      return Get(RouteOutflowItems, n + 4, i, k) + catchment();
    case 6: return p.lateral ? Get(PondOverflowSeries, s, c, i) : 0.0;
    case 7: return p.lateral ? Get(RouteOutflowItems, n + 5, i, k) : 0.0;
    default: return 0.0;
  }
}

// Measures the legend, finds one shift for the whole block, then prints it. For a lateral pond the
// peak values are placed first so that the legend keeps clear of them, although they are printed
// later.
void PrintDischargeLegend(const RoutingGraphPond& p, vb::Single top, int last) {
  static const char* const kLateral[] = {"", "", "", "", "(調節前流量)Qi", "(調節後流量)Qo", "(越流量)Σq", "(放流量)Q"};
  static const char* const kOther[] = {"", "", "", "(流入量)Qi", "(流出量)Qo", "(浸透量)Qosin", "", ""};
  const int first = p.lateral ? 4 : 3;
  vb::Single dx = 0, dy = 0;
  {
    // A curve that rises early runs through the legend's place: the legend then moves as one block
    // along its rows, then down, clear of the curves and of the texts beside it (a lateral pond's
    // peak values placed first, its marks at their places, printed after it).
    // The block from the panel's top, where its first line stands (its text reaches a little
    // over the top, as it is meant to), to the foot of its last text.
    double w = 0, h = 0;
    for (int series = first, r = 1; series <= std::min(last, 7); ++series, ++r) {
      const TextExtent e = Measure((p.lateral ? kLateral : kOther)[series], 3.0f);
      // The 5 mm are the 4 mm sample line and a gap. The height runs from the first sample line to
      // the bottom of the last text: four series give 3 * 3 + 1.5 = 10.5 mm.
      w = std::max(w, 5 + e.w), h = 3.0 * (r - 1) + 1.5;
    }
    if (p.lateral) {
      PlaceLateralPeaks(p, top);
      // Keeps the top right corner free for marks that are printed after the legend and so are not
      // yet known to the placer.
      PanelLabels.AddBox({p.right - 26, top, p.right, top + 8});
    }
    const double t0 = top, x0 = p.x0 + 40;
    std::vector<std::pair<double, double>> tops;
    // The search starts at the legend's normal place and goes right and down, never left of it. If
    // the block fits nowhere the list stays empty and the legend is printed unshifted.
    for (double d = 0; t0 + d + h <= p.bottom[3]; d += 1)
      for (double x = x0; x + w <= p.right - 1; x += 2.5) tops.push_back({x, t0 + d});
    if (!tops.empty()) {
      const LabelBox b = PanelLabels.Place(w, h, tops);
      dx = static_cast<vb::Single>(b.left - x0), dy = static_cast<vb::Single>(b.top - t0);
    }
  }
  for (int series = first, r = 1; series <= std::min(last, 7); ++series, ++r) {
    const int e = SeriesStyle(series);
    const vb::Single x = p.x0 + 40 + dx, y = top + dy + 3.0f * (r - 1);
    PrintLine(x, y, x + 4, y, CurvePenWidths(e), CurvePenStyles(e), CurveColours(e));
    PrintPanelText(p, x + 5, y + 1.5f, (p.lateral ? kLateral : kOther)[series], 3.0f, CurveColours(e));
  }
}

// Draws one series, or only records its segments while TracingCurves is set. Both go through the
// same arithmetic, so the texts avoid exactly the lines that are later printed, provided the axes
// do not change between the two passes.
void PlotGraphSeries(const RoutingGraphPond& p, int series, int k, bool fromFloor) {
  const GraphPanel panel = SeriesPanel(p, series);
  const int e = SeriesStyle(series);
  const auto line = [&](vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2) {
    if (TracingCurves)
      (panel == GraphPanel::Level ? LevelLabels : panel == GraphPanel::Rain ? RainLabels : PanelLabels).AddLine(x1, y1, x2, y2);
    else
      PrintLine(x1, y1, x2, y2, CurvePenWidths(e), CurvePenStyles(e), CurveColours(e));
  };
  const vb::Single rainBase = static_cast<vb::Single>(vb::CInt(p.top[1]));
  const vb::Single levelBase = static_cast<vb::Single>(vb::CInt(p.bottom[2]));
  const vb::Single flowBase = static_cast<vb::Single>(vb::CInt(p.bottom[3]));
  vb::Single y = 0;
  // Turns a value into a paper height and keeps it in y. With a tick of 0 the old y stays, which
  // avoids a division by zero. For discharge, a base of 200, a tick of 0.5 and a pitch of 10 put
  // 1.25 at 200 - 25 = 175.
  const auto position = [&](double v) {
    switch (panel) {
      case GraphPanel::Rain:
        if (RainAxisTick > 0) y = static_cast<vb::Single>(rainBase + v / RainAxisTick * RainAxisPitch);
        break;
      case GraphPanel::Level:
        if (RoutingLevelAxisTick > 0) {
          // Levels under the axis base are held on the panel's floor, so that the curve does not
          // run into the panel below.
          y = v < print::GraphAxisBase
                  ? levelBase
                  : static_cast<vb::Single>(levelBase - (v - print::GraphAxisBase) / RoutingLevelAxisTick * RoutingLevelAxisPitch);
        }
        break;
      case GraphPanel::Discharge:
        if (FlowAxisTick > 0) y = static_cast<vb::Single>(flowBase - v / FlowAxisTick * FlowAxisPitch);
        break;
    }
    return y;
  };
  const bool rain = panel == GraphPanel::Rain;
  const vb::Single pitch = rain ? RainStepPitch : panel == GraphPanel::Level ? LevelStepPitch : TimeStepPitch;
  const long last = rain ? RainStepCount : static_cast<long>(Get(PondCaseEndStep, p.s, p.c, k));
  vb::Single px = p.x0, py = 0;
  // Rain hangs from the panel's top and so starts there. With fromFloor a discharge curve rises
  // from the floor to its first value; otherwise the start is the first value itself.
  if (rain) py = p.top[1];
  else if (panel == GraphPanel::Discharge && fromFloor) py = p.bottom[3];
  else py = position(SeriesValue(p, series, 1, k));
  // A point on the right edge itself is drawn, whatever the rounding of the pitch sum.
  const vb::Single edge = p.right + 1e-3f;
  vb::Single x = px;
  for (long i = 1; i <= last; ++i) {
    // A rain value covers the interval that ends at its step, while the other series are points in
    // time starting at the origin: with a pitch of 2, step 3 lies 6 from the origin for rain and 4
    // for the others.
    x = GraphOriginX + pitch * static_cast<vb::Single>(rain ? i : i - 1);
    position(SeriesValue(p, series, static_cast<int>(i), k));
    if (x <= edge) {
      if (rain) {
        line(px, py, px, y);
        if (!p.small) line(px, y, x, y);
      } else {
        line(px, py, x, y);
      }
    }
    px = x, py = y;
  }
  // The outline is closed to its base only when the last point lies within the panel; a curve that
  // runs off the right edge stays open.
  if (last < 1 || x > edge) return;
  if (rain) line(x, y, x, p.top[1]);
  else if (panel == GraphPanel::Discharge) line(x, y, x, p.bottom[3]);
  else if (series == 0 && !p.lateral) line(x, y, x, p.bottom[2]);
}

// Chooses the length of the time axis: the given scale first, then on the printer the latest
// emptying time, otherwise the rain duration plus one hour, so 24 hours of rain give 25.
// SetGraphTimeAxis reads the result, so this has to run before it.
void SetGraphTimeAxisHours(const RoutingGraphPond& p) {
  const int s = p.s, c = p.c;
  const auto durationPlusOne = [&] { return static_cast<vb::Integer>(vb::CInt(Get(PondRainDurationHours, s, c) + 1)); };
  if (GraphUseGivenScale == 1) {
    GraphTimeAxisHours = static_cast<vb::Integer>(vb::CInt(GraphMaxHours));
  } else if (DrawingOnPrinter == 1) {
    GraphTimeAxisHours =
        static_cast<vb::Integer>(print::GraphTimeAxisHours(Get(engine::PondLatestEmptyTime, s, c)));
    const vb::Integer kind = Get(PondDesignKind, s, c);
    if (GraphTimeAxisHours == 0 && (kind == 9 || kind == 10)) GraphTimeAxisHours = durationPlusOne();
  } else {
    GraphTimeAxisHours = durationPlusOne();
  }
}


// Scales the time axis and derives the paper length of one step. It overwrites the shared
// GraphAxis values, so a caller must save those of another axis beforehand.
void SetGraphTimeAxis(const RoutingGraphPond& p, vb::Single stepMinutes, vb::Single& stepPitch, const char* side,
                      vb::Single axisY) {
  using namespace print;
  GraphAxisKind = 0;
  GraphAxisDataMax = reports::GraphTimeAxisHours;
  ComputeGraphAxisScale(p.w);
  const vb::Single tick = GraphAxisTick;
  // Steps per hour times hours per tick gives the steps per tick: 10-minute steps, a tick of 2
  // hours and a pitch of 12 give 12 / (6 * 2) = 1 a step. When the step or the tick is 0,
  // stepPitch keeps its old value.
  if (stepMinutes > 0 && tick > 0) stepPitch = GraphAxisTickPitch / (60 / stepMinutes * tick);
  if (!p.small) {
    PrintGraphHorizontalAxisLabels(side, axisY, p.x0, p.x0 + GraphAxisTickPitch * GraphAxisTickCount, GraphAxisTickPitch, 0);
  }
}

// Scales the discharge axis and then the time axis under it. Returns the largest data value, not
// the axis's top, which is rounded to ticks and kept in FlowAxisMax.
double SetDischargeAxis(const RoutingGraphPond& p, vb::Single kind, vb::Single height) {
  using namespace print;
  GraphAxisKind = kind;
  GraphAxisDataMax = GraphUseGivenScale == 2 ? std::max<double>(Get(PondMaxInflow, p.s, p.c), GraphMaxFlow) : GraphMaxDischarge;
  // A pond without flow still needs a positive range, or the scale would have no height to divide.
  if (GraphAxisDataMax <= 0) GraphAxisDataMax = 1;
  const double qdata = GraphAxisDataMax;
  ComputeGraphAxisScale(height);
  // The results are copied out here because SetGraphTimeAxis, called below, reuses the same shared
  // variables.
  FlowAxisPitch = GraphAxisTickPitch, FlowAxisTick = GraphAxisTick;
  FlowAxisMax = GraphAxisTick * GraphAxisTickCount;
  const vb::Single bottom = p.bottom[3];
  if (!p.small) {
    PrintGraphVerticalAxisLabels("L", bottom, bottom - GraphAxisTickPitch * GraphAxisTickCount, -GraphAxisTickPitch, p.x0);
  }
  SetGraphTimeAxis(p, TimeStepMinutes, TimeStepPitch, "D", bottom);
  return qdata;
}

// Draws the allowable discharge when it does not exceed `limit`. Needs SetDischargeAxis first, as
// it divides by FlowAxisTick. In a panel with placed labels the line is recorded as an obstacle
// and its label waits for PrintAllowableDischargeLabel.
void PrintAllowableDischargeLine(const RoutingGraphPond& p, double limit, vb::Single labelSize) {
  const int s = p.s, c = p.c;
  const double qc = Get(PondAllowableDischarge, s, c);
  if (qc > limit) return;
  // The discharge axis set just before has a tick above 0.
  const auto y = static_cast<vb::Single>(p.bottom[3] - qc / FlowAxisTick * FlowAxisPitch);
  const vb::Integer kind = Get(PondDesignKind, s, c);
  if ((kind == 9 || kind == 10) && static_cast<vb::Single>(Get(PondMaxInflow, s, c)) < qc) return;
  PrintLine(p.x0, y, p.right, y, CurvePenWidths(7), CurvePenStyles(7), 0);
  // At exactly 100 the line is drawn without a label.
  if (qc == 100) return;
  PrintText = DischargeText("Qc=", qc);
  if (p.lateral) {
    PrintRichTextAt(p.right - 25, y - 0.1f, 0, PrintText, 0, 3.0f, 0);
  } else {
    if (PanelPlaced) {
      PanelLabels.AddLine(p.x0, y, p.right, y);
      QcLabel = {true, y, labelSize, PrintText};
      return;
    }
    // Clear of the Qimax text at the panel's top.
    const vb::Single top = p.top[3];
    // A text less than 4 mm from Qimax's row moves down by 4 mm: with the line at top + 5 the
    // label would stand at top + 4.9 and goes to top + 8.9.
    const vb::Single ly = std::fabs(top + 4 - (y - 0.1f)) < 4 ? y - 0.1f + 4 : y - 0.1f;
    PrintRichTextAt(p.x0 + 5, ly, 0, PrintText, 0, labelSize, 0);
  }
}

// Empties the rain and discharge placers for a new graph and runs `plot` once to record the
// curves. Call it after the axes are set, since the tracing uses their pitches, and before any
// text of the panel. Only PlotGraphSeries looks at the tracing flag: anything else `plot` prints
// would reach the paper in this pass too.
void StartDischargePanelLabels(const RoutingGraphPond& p, const std::function<void()>& plot) {
  PanelLabels.Clear();
  LateralPeaks.placed = false;
  RainLabels.Clear();
  QcLabel = {};
  PanelPlaced = !p.lateral;
  if (!PanelPlaced) {
    // A lateral pond's texts keep their places; its legend alone finds room among the curves.
    TracingCurves = true;
    plot();
    TracingCurves = false;
    return;
  }
  RainLabels.SetCeiling(p.top[1]);
  RainLabels.SetFloor(p.bottom[1]);
  PanelLabels.SetCeiling(p.top[3]);
  PanelLabels.SetFloor(p.bottom[3]);
  // The axes themselves count as obstacles, so no text is put across them.
  PanelLabels.AddLine(p.x0, p.top[3], p.x0, p.bottom[3]);
  PanelLabels.AddLine(p.x0, p.bottom[3], p.right, p.bottom[3]);
  TracingCurves = true;
  plot();
  TracingCurves = false;
}

// Prints at the given place without a search, then records the text's box so that later texts keep
// clear of it. For a lateral pond, or a blank text, nothing is recorded.
void PrintPanelText(const RoutingGraphPond&, vb::Single x, vb::Single y, const vb::String& text, vb::Single size,
                    vb::Long colour, bool rich) {
  PrintAt(x, y, text, size, colour, rich);
  if (!PanelPlaced || vb::Trim(text).empty()) return;
  const TextExtent e = Measure(text, size);
  PanelLabels.AddBox({x, y - e.h, x + e.w, y});
}

void PrintRainPanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text, vb::Single size,
                        vb::Long colour) {
  const TextExtent e = Measure(text, size);
  const LabelBox b = RainLabels.Place(e.w, e.h, PanelTops(p, x, y - e.h, e.w, e.h, 1));
  PrintTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.bottom), 0, text, 0, size, colour);
}

// Empties the level panel's placer, which StartDischargePanelLabels leaves alone. It has to run
// before level curves are traced, or their lines would be lost.
void StartLevelPanelLabels(const RoutingGraphPond& p) {
  LevelLabels.Clear();
  HwlLabel = {};
  LevelPlaced = p.small && p.tank == 2;
  LevelLabels.SetCeiling(p.top[2]);
  LevelLabels.AddLine(p.x0, p.top[2], p.x0, p.bottom[2]);
  LevelLabels.AddLine(p.x0, p.bottom[2], p.right, p.bottom[2]);
}

void AddLevelPanelLine(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2) { LevelLabels.AddLine(x1, y1, x2, y2); }

void PrintLevelPanelText(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour) {
  PrintTextAt(x, y, 0, text, 0, size, colour);
  if (vb::Trim(text).empty()) return;
  const TextExtent e = Measure(text, size);
  LevelLabels.AddBox({x, y - e.h, x + e.w, y});
}

// Searches only along the text's own row and never changes its height by choice. Returns the
// printed bottom, and the left edge through `left`, so that the caller can line up more text with
// it.
vb::Single PlaceLevelPanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text,
                               vb::Single size, vb::Long colour, vb::Single& left) {
  const TextExtent e = Measure(text, size);
  // Along its row to the right first, where no axis figures stand.
  std::vector<std::pair<double, double>> tops{{x, y - e.h}};
  for (double d = 2.5; x + d + e.w <= p.right - 1; d += 2.5) tops.push_back({x + d, y - e.h});
  const LabelBox b = LevelLabels.Place(e.w, e.h, tops);
  left = static_cast<vb::Single>(b.left);
  PrintTextAt(left, static_cast<vb::Single>(b.bottom), 0, text, 0, size, colour);
  return static_cast<vb::Single>(b.bottom);
}

double PrintedTextHeight(const vb::String& text, vb::Single size) { return Measure(text, size).h; }

// Places several lines as one block, so they stay together in order. The height is the first
// line's plus one pitch for each further line: 3 mm high, pitch 4, three lines give 11. Heights in
// the same column are tried in half-millimetre steps before other columns.
void PrintLevelPanelLines(const RoutingGraphPond& p, vb::Single x, vb::Single y, const std::vector<PanelLine>& lines,
                          vb::Single size, vb::Single pitch) {
  if (lines.empty()) return;
  double w = 0, first = 0;
  for (const PanelLine& l : lines) {
    const TextExtent e = Measure(l.text, size);
    w = std::max(w, e.w);
    if (&l == &lines.front()) first = e.h;
  }
  const double h = first + pitch * static_cast<double>(lines.size() - 1), top = y - first;
  std::vector<std::pair<double, double>> tops;
  const auto add = [&](double t) {
    if (t >= p.top[2] && t + h <= p.bottom[2]) tops.push_back({x, t});
  };
  add(top);
  for (double d = 0.5; d <= p.bottom[2] - p.top[2]; d += 0.5) add(top + d), add(top - d);
  const std::vector<std::pair<double, double>> across = PanelTops(p, x, top, w, h, 2);
  tops.insert(tops.end(), across.begin(), across.end());
  const LabelBox b = LevelLabels.Place(w, h, tops);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    PrintTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.top + first + pitch * static_cast<double>(k)), 0,
                lines[k].text, 0, size, lines[k].colour);
  }
}

// Places the caption and its smaller unit as one box, so the two cannot be separated. It goes by
// what the placer already holds, so the panel's lines and texts come first.
void PrintLevelPanelCaption(const RoutingGraphPond& p, const vb::String& caption, const vb::String& unit) {
  const TextExtent c = Measure(caption, p.h), u = Measure(unit, p.h - 0.5f);
  // A few millimetres each side, so that it does not read as part of a text beside it.
  constexpr double pad = 4;
  const double w = c.w + u.w + 2 * pad, h = std::max(c.h, u.h);
  // The box starts `pad` further left, so that the caption itself begins at x0 + 5 when its first
  // place is clear.
  const LabelBox b = LevelLabels.Place(w, h, PanelTops(p, p.x0 + 5 - pad, p.top[2] + 1, w, h, 2));
  const auto bottom = static_cast<vb::Single>(b.bottom);
  PrintTextAt(static_cast<vb::Single>(b.left + pad), bottom, 0, caption, 0, p.h, 0);
  PrintTextAt(static_cast<vb::Single>(b.left + pad + c.w), bottom, 0, unit, 0, p.h - 0.5f, 0);
  LevelPlaced = false;
}

// Holds one label at a time: a second call before printing replaces the first.
void DeferLevelLineLabel(vb::Single y, const vb::String& text, vb::Single size) { HwlLabel = {true, y, size, text}; }

void PrintLevelLineLabel(const RoutingGraphPond& p) {
  if (!HwlLabel.due) return;
  HwlLabel.due = false;
  const TextExtent e = Measure(HwlLabel.text, HwlLabel.size);
  // Over the line at its place first, then along it either way, then under it.
  const double above = HwlLabel.y - 0.1 - e.h, below = HwlLabel.y + 0.5, home = p.right - 60;
  std::vector<std::pair<double, double>> tops;
  for (double top : {above, below}) {
    tops.push_back({home, top});
    // Goes right and left by turns from the home position and ends when neither side has room. The
    // places over the line are used up before one under it is tried.
    for (double d = 2.5; home - d >= p.x0 + 5 || home + d + e.w <= p.right - 1; d += 2.5) {
      if (home + d + e.w <= p.right - 1) tops.push_back({home + d, top});
      if (home - d >= p.x0 + 5) tops.push_back({home - d, top});
    }
  }
  const LabelBox b = LevelLabels.Place(e.w, e.h, tops);
  PrintTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.bottom), 0, HwlLabel.text, 0, HwlLabel.size, 0);
}

void PrintAllowableDischargeLabel(const RoutingGraphPond& p) {
  if (!QcLabel.due) return;
  QcLabel.due = false;
  const TextExtent e = Measure(QcLabel.text, QcLabel.size);
  const double above = QcLabel.y - 0.5 - e.h, below = QcLabel.y + 0.5;
  // Along the line from its left end: over it first, then under it.
  std::vector<std::pair<double, double>> tops;
  // Both sides of the line are offered at one x before moving 2.5 mm right, so the label stays
  // near the left end even if that puts it under the line.
  for (double x = p.x0 + 5; x + e.w <= p.right - 1; x += 2.5) tops.insert(tops.end(), {{x, above}, {x, below}});
  if (tops.empty()) tops.push_back({p.x0 + 5, above});
  const LabelBox b = PanelLabels.Place(e.w, e.h, tops);
  PrintRichTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.bottom), 0, QcLabel.text, 0, QcLabel.size, 0);
}

}  // namespace reports
