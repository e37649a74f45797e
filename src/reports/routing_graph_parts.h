#pragma once
// What the two flood-routing graphs share (rainfall-level-discharge and inflow-outflow): the terms
// read of the pond, the outlet list with its judgement, the peak discharge texts, the discharge
// series and their legend, the allowable-discharge line and the time axis hours.
#include <functional>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace reports {

// Axis values the graphs leave for their curves and texts: mm per tick, tick values, mm per
// calculation step and the hours of the time axis.
extern vb::Single RainAxisPitch, RainAxisTick, RainStepPitch;
extern vb::Single RoutingLevelAxisPitch, RoutingLevelAxisTick, LevelStepPitch;
extern vb::Single FlowAxisPitch, FlowAxisTick, FlowAxisMax, TimeStepPitch;
extern vb::Integer GraphTimeAxisHours;

struct RoutingGraphPond {
  int s = 0, c = 0;
  bool small = false, lateral = false, guideline = false, infiltrating = false;
  bool rainShown = false, levelShown = false;
  int cases = 0;  // the cases shown: 1 for a lateral pond without cases and a guideline pond
  int outlets = 0;
  int tank = 0;
  vb::Single h = 3;  // caption height
  // Origin, width, right edge; panels 1 rain, 2 level, 3 discharge (the inflow-outflow frame).
  vb::Single x0 = 0, y0 = 0, w = 0, right = 0;
  vb::Single top[4] = {}, bottom[4] = {};

  bool CaseShown(int k) const;
  bool Selected(int k) const;
  // "Hmax=" for the one case printed, else "Hmax(2)=".
  vb::String Label(const char* name, int k, int count) const;
  double Spillway() const;
  int CaseCount() const;  // the pond's case count, at least 1
};

// The terms of the current pond; geometry is the caller's.
RoutingGraphPond ReadRoutingGraphPond(bool small);

double RoundedDischarge(double x);
double RoundedLevel(double x);
// A case's "Over" mark (four blanks when none).
bool IsOverMark(const vb::String& mark);
// x after a text printed at 1.5 mm per byte, in whole millimetres.
vb::Single AfterText(vb::Single x, const vb::String& text);
// A level panel text at x with its foot at y, or further along its row, or the nearest place the
// panel's curves and texts leave clear; gives the foot and the left it took.
vb::Single PlaceLevelPanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text,
                               vb::Single size, vb::Long colour, vb::Single& left);
// The height of a text at a size on the print target.
double PrintedTextHeight(const vb::String& text, vb::Single size);
// label, value with DischargeFormat, unit.
vb::String DischargeText(const vb::String& label, double q, const char* unit = "(m3/s)");

// Outlet facilities of the shown cases above the graph, each with its OK/NO judgement.
void PrintOutletList(const RoutingGraphPond& p, vb::Single labelledOffset, vb::Single plainOffset);
// Qimax, Qomax per case with its mark, Qosin and Qohor, at x = x0 + 5 from the panel top.
void PrintPeakDischargeTexts(const RoutingGraphPond& p, vb::Single top, vb::Single size, vb::Single markSize);
// Discharge axis of panel 3 (axis kind 3 or 5) and its time axis under it; returns the data
// maximum the axis was scaled for.
double SetDischargeAxis(const RoutingGraphPond& p, vb::Single kind, vb::Single height);
// The allowable discharge line up to limit, and its label unless 100 stands for none; on the
// graph of a pond other than a lateral one the label waits for PrintAllowableDischargeLabel.
void PrintAllowableDischargeLine(const RoutingGraphPond& p, double limit, vb::Single labelSize);

// The texts of a graph's discharge panel (either size) keep clear of each other and of its curves:
// the panel starts afresh with the curves `plot` would draw there (nothing is drawn), the texts
// printed after it are kept clear, Qimax, the Qomax lines, Qosin, Qohor and the Qc label take their
// place or the nearest clear one. The rain panel's bars are traced with them.
void StartDischargePanelLabels(const RoutingGraphPond& p, const std::function<void()>& plot);
// A text of the discharge panel at its place (bottom-left corner), kept clear from then on.
void PrintPanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text, vb::Single size,
                    vb::Long colour, bool rich = false);
// A text of the rain panel (bottom-left corner at x, y), or the nearest clear place off its bars.
void PrintRainPanelText(const RoutingGraphPond& p, vb::Single x, vb::Single y, const vb::String& text, vb::Single size,
                        vb::Long colour);
// The level panel of the small variant: its frame and (traced with the discharge panel's curves)
// its curves, the lines and texts printed with these, then its caption in the nearest clear place
// to its top left, on one line: a two-tank pond's caption does not fit beside the panel at its size.
void StartLevelPanelLabels(const RoutingGraphPond& p);
void AddLevelPanelLine(vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2);
void PrintLevelPanelText(vb::Single x, vb::Single y, const vb::String& text, vb::Single size, vb::Long colour);
void PrintLevelPanelCaption(const RoutingGraphPond& p, const vb::String& caption, const vb::String& unit);
// Lines of texts `pitch` apart as one block, the first with its bottom-left corner at (x, y) or
// as near it as the level panel's lines and texts leave room: up or down at x, then across.
struct PanelLine {
  vb::String text;
  vb::Long colour;
};
void PrintLevelPanelLines(const RoutingGraphPond& p, vb::Single x, vb::Single y, const std::vector<PanelLine>& lines,
                          vb::Single size, vb::Single pitch);
// The label of the level panel's HWL line, at y: kept until the panel's curves are traced, then
// printed over the line at its place or as near it along the line as they leave room.
void DeferLevelLineLabel(vb::Single y, const vb::String& text, vb::Single size);
void PrintLevelLineLabel(const RoutingGraphPond& p);
// The label of the allowable discharge line along it, clear of every text and curve of the panel.
void PrintAllowableDischargeLabel(const RoutingGraphPond& p);

// Series 0 river level, 1 rain, 2 and 3 levels (3: discharge for other ponds), 4-7 discharges.
enum class GraphPanel { Rain, Level, Discharge };
GraphPanel SeriesPanel(const RoutingGraphPond& p, int series);
int SeriesStyle(int series);
double SeriesValue(const RoutingGraphPond& p, int series, int i, int k);
// Legend of the discharge series up to the last series at (x0 + 40, top).
void PrintDischargeLegend(const RoutingGraphPond& p, vb::Single top, int last);
// The last series of the pond: 7 or 6 for a lateral pond (with or without outlets), 5 for an
// infiltrating pond, else 4.
int LastGraphSeries(const RoutingGraphPond& p);
// One series of case k; discharge series start on the panel floor when fromFloor.
void PlotGraphSeries(const RoutingGraphPond& p, int series, int k, bool fromFloor);

// GraphTimeAxisHours from the given scale, the latest peak on the printer or the rain duration.
void SetGraphTimeAxisHours(const RoutingGraphPond& p);
// Time axis of width p.w: the step pitch for stepMinutes and, not in the small variant, the values.
void SetGraphTimeAxis(const RoutingGraphPond& p, vb::Single stepMinutes, vb::Single& stepPitch, const char* side,
                      vb::Single axisY);

}  // namespace reports
