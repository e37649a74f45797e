// A river-channel cross-section drawn to scale with its dimensions, bed level, slope and
// roughness: single, compound or coordinate sections of the discharge-point river, of a
// lateral-overflow channel or of the non-uniform flow tool. The first drawing of a series fixes
// the scale so that the later ones compare.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/channel_cross_section.h"
#include "reports/label_placer.h"
#include "reports/level_capacity_tables.h"
#include "reports/report_common.h"

namespace reports {

namespace {

using namespace model;

struct Section {
  int type = 1;
  double b = 0, hl = 0, hr = 0, hul = 0, hur = 0, bl = 0, br = 0, dl = 0, dr = 0, ul = 0, ur = 0, slope = 0, n = 0;
  std::vector<double> px, py;
};

// The scale (mm per m) set by the first drawing of a series for the others.
double SectionScale = 1;

// Room (mm) right of a drawing's right end for the labels set beside it.
constexpr double kRightLabels = 15;

// The series' scale, or less when a drawing `metres` wide from x would run past the frame with
// its labels (a later section far wider than the first of its series).
double FittedScale(double x, double ends, double metres) {
  const double room = PrintRightX - x - ends - kRightLabels;
  return metres > 0 && room > 0 ? std::min(SectionScale, room / metres) : SectionScale;
}

Section PondSection(int s, int c, int k) {
  Section a;
  a.type = Get(PondChannelSectionType, s, c, 1, k);
  a.b = Get(PondChannelBedWidth, s, c, 1, k);
  a.hl = Get(PondChannelLeftHeight, s, c, 1, k);
  a.hr = Get(PondChannelRightHeight, s, c, 1, k);
  a.hul = Get(PondChannelUpperLeftHeight, s, c, 1, k);
  a.hur = Get(PondChannelUpperRightHeight, s, c, 1, k);
  a.bl = Get(PondChannelLeftBermWidth, s, c, 1, k);
  a.br = Get(PondChannelRightBermWidth, s, c, 1, k);
  a.dl = Get(PondChannelLeftSlope, s, c, 1, k);
  a.dr = Get(PondChannelRightSlope, s, c, 1, k);
  a.ul = Get(PondChannelUpperLeftSlope, s, c, 1, k);
  a.ur = Get(PondChannelUpperRightSlope, s, c, 1, k);
  a.slope = Get(PondChannelBedSlope, s, c, 1, k);
  a.n = Get(PondChannelRoughness, s, c, 1, k);
  const int points = std::clamp(static_cast<int>(Get(PondChannelPointCount, s, c, 1, k)), 0, 50);
  for (int p = 1; p <= points; ++p) {
    a.px.push_back(Get(PondChannelPointX, s, c, 1, k, p));
    a.py.push_back(Get(PondChannelPointY, s, c, 1, k, p));
  }
  return a;
}

Section ToolSection(int k) {
  using namespace engine;
  Section a;
  a.type = NonUniformSectionShape == 2 ? 2 : 1;
  a.b = Get(NonUniformWidthB, k);
  a.hl = Get(NonUniformHeightHL, k);
  a.hr = Get(NonUniformHeightHR, k);
  a.hul = Get(NonUniformTopHUL, k);
  a.hur = Get(NonUniformTopHUR, k);
  a.bl = Get(NonUniformWidthBL, k);
  a.br = Get(NonUniformWidthBR, k);
  a.dl = Get(NonUniformSlopeDL, k);
  a.dr = Get(NonUniformSlopeDR, k);
  a.ul = Get(NonUniformSlopeUL, k);
  a.ur = Get(NonUniformSlopeUR, k);
  a.n = Get(NonUniformRoughness, k);
  return a;
}

double SectionWidth(const Section& a) {
  if (a.type == 2) return a.hul * a.ul + a.bl + a.hl * a.dl + a.b + a.hr * a.dr + a.br + a.hur * a.ur;
  return a.b + a.hl * a.dl + a.hr * a.dr;
}

// The figures of a section are the Singles its grid holds: each label shows its Single, as the grid
// does (a slope of 0.6665 labels 1:0.667, not the 1:0.666 of the Single read as a double).
vb::String Len(double v) { return vb::Format(static_cast<vb::Single>(v), "###0.000"); }
vb::String SlopeText(double v) { return "1:" + vb::Format(static_cast<vb::Single>(v), "##0.0##"); }

// The labels of the drawings of one series (on one page) keep clear of each other's lines and
// labels: on a narrow or low section the entered dimensions are far larger than the strokes.
LabelPlacer Labels;
int LabelsPage = -1;

constexpr vb::Single kLabelSize = 2.0f;

void Line(double x1, double y1, double x2, double y2, vb::Single pen = 0) {
  print::PrintLine(static_cast<vb::Single>(x1), static_cast<vb::Single>(y1), static_cast<vb::Single>(x2),
                   static_cast<vb::Single>(y2), pen > 0 ? pen : PrintPenWidth, 0, 0);
  Labels.AddLine(x1, y1, x2, y2);
}

const print::StrokeSink& Seen() {
  static const print::StrokeSink sink = [](vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2) {
    Labels.AddLine(x1, y1, x2, y2);
  };
  return sink;
}

struct Extent {
  double w, h;
};
Extent Measure(const vb::String& text) {
  auto& t = *PrintTarget;
  t.SetFontSize(print::MmToPrintFontSize(kLabelSize));
  return {t.TextWidth(text), t.TextHeight(text)};
}

using Tops = std::vector<std::pair<double, double>>;

// Prints the label at the first clear place of `tops` (top-left corners).
void Label(const vb::String& text, const Tops& tops) {
  const Extent e = Measure(text);
  const LabelBox b = Labels.Place(e.w, e.h, tops);
  print::PrintTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.bottom), 0, text, 0, kLabelSize, 0);
}

// A horizontal dimension's label: centred over (or under) its line first.
void AcrossLabel(double x1, double x2, double y, const vb::String& label, bool above) {
  const Extent e = Measure(label);
  const double left = (x1 + x2) / 2 - e.w / 2, over = y - 1 - e.h, under = y + 1;
  Label(label, above ? Tops{{left, over}, {left, under}} : Tops{{left, under}, {left, over}});
}

// A vertical dimension's label, level with its middle, outside the section first.
void DownLabel(double x, double y1, double y2, const vb::String& label, bool leftSide) {
  const Extent e = Measure(label);
  const double top = (y1 + y2) / 2 - e.h / 2, outside = leftSide ? x - 1.7 - e.w : x + 1.7,
               inside = leftSide ? x + 1.7 : x - 1.7 - e.w;
  Label(label, {{outside, top}, {outside, y1 - e.h - 1.7}, {outside, y2 + 1.7}, {inside, top}});
}

// A slope's label beside its bank: by the middle on the water side first, then the ground side,
// then nearer either end and further out, so that a crowded slope keeps its label beside it.
void SlopeLabel(double xa, double ya, double xb, double yb, const vb::String& text) {
  const Extent e = Measure(text);
  const bool falling = (yb - ya) * (xb - xa) > 0;  // the left bank falls towards the bed
  Tops tops;
  for (double f : {0.5, 0.3, 0.7, 0.1, 0.9}) {
    const double mx = xa + (xb - xa) * f, my = ya + (yb - ya) * f;
    const double water = falling ? mx + 0.5 : mx - 0.5 - e.w, ground = falling ? mx - 0.5 - e.w : mx + 0.5;
    tops.push_back({water, my - 0.5 - e.h});
    tops.push_back({ground, my + 0.5});
  }
  // At either end, over or under the line that meets it there.
  for (const auto& [x, y] : {std::pair{xa, ya}, std::pair{xb, yb}}) {
    tops.push_back({x - e.w / 2, y - 0.5 - e.h});
    tops.push_back({x - e.w / 2, y + 0.5});
    tops.push_back({x + 0.5, y - 0.5 - e.h});
    tops.push_back({x - 0.5 - e.w, y - 0.5 - e.h});
  }
  Label(text, tops);
}

// The bed level, slope and roughness, one under the other, from the top-left corner.
void BedValues(double x, double y, double bed, const Section& a, int kind) {
  std::vector<vb::String> lines = {"河床敷高=" + Len(bed)};
  if (kind != 3) lines.push_back("河床勾配 1/" + vb::Format(static_cast<vb::Single>(a.slope), "###0.0"));
  lines.push_back("粗度係数=" + vb::Format(static_cast<vb::Single>(a.n), "0.0000"));
  double w = 0, h = 0;
  for (const auto& l : lines) {
    const Extent e = Measure(l);
    w = std::max(w, e.w), h = std::max(h, e.h);
  }
  const LabelBox b = Labels.Place(w, h * static_cast<double>(lines.size()), {{x, y}});
  for (size_t i = 0; i < lines.size(); ++i) {
    print::PrintTextAt(static_cast<vb::Single>(b.left), static_cast<vb::Single>(b.top + h * static_cast<double>(i + 1)), 0,
                       lines[i], 0, kLabelSize, 0);
  }
}

// A series starts afresh on its first drawing and on every new page.
void StartLabels(bool first, double top) {
  const int page = PrintTarget ? PrintTarget->PageCount() : 0;
  if (first || page != LabelsPage) Labels.Clear();
  LabelsPage = page;
  Labels.SetCeiling(top);
}

struct Pt {
  double x, y;
};

// Single and compound sections; returns the bed's y.
void DrawTrapezoidal(const Section& a, int kind, double bed, vb::Single& X, vb::Single& Y) {
  const double s = FittedScale(X, 10, SectionWidth(a));
  const bool compound = a.type == 2;
  double t = 5;
  if (compound) {
    if (!(a.hl + a.hul > a.hr + a.hur)) t = (a.hr + a.hur - a.hl - a.hul) * s + 5;
  } else if (!(a.hl > a.hr)) {
    t = (a.hr - a.hl) * s + 5;
  }
  const Pt A{X, Y + t}, top{X + 5.0, Y + t};
  Pt lo = top, li = top;
  if (compound) {
    lo = {top.x + a.hul * a.ul * s, top.y + a.hul * s};
    li = {lo.x + a.bl * s, lo.y};
  }
  const Pt bl0{li.x + a.hl * a.dl * s, li.y + a.hl * s}, br0{bl0.x + a.b * s, bl0.y};
  const Pt ri{br0.x + a.hr * a.dr * s, br0.y - a.hr * s};
  Pt ro = ri, rt = ri;
  if (compound) {
    ro = {ri.x + a.br * s, ri.y};
    rt = {ro.x + a.hur * a.ur * s, ro.y - a.hur * s};
  }
  const Pt E{rt.x + 5, rt.y};
  if (compound) {
    Line(lo.x, lo.y, li.x, li.y);
    Line(li.x, li.y, bl0.x, bl0.y);
    Line(bl0.x, bl0.y, br0.x, br0.y);
    Line(br0.x, br0.y, ri.x, ri.y);
    Line(ri.x, ri.y, ro.x, ro.y);
    Line(A.x, A.y, top.x, top.y);
    Line(top.x, top.y, lo.x, lo.y);
    Line(ro.x, ro.y, rt.x, rt.y);
    Line(rt.x, rt.y, E.x, E.y);
  } else {
    Line(A.x, A.y, top.x, top.y);
    Line(top.x, top.y, bl0.x, bl0.y);
    Line(bl0.x, bl0.y, br0.x, br0.y);
    Line(br0.x, br0.y, rt.x, rt.y);
    Line(rt.x, rt.y, E.x, E.y);
  }
  const Pt p2 = compound ? lo : A, p1 = compound ? li : top, p6 = compound ? ri : rt, p7 = compound ? ro : E;
  // Every stroke first, so that no label is set over one drawn after it.
  auto across = [](double x1, double x2, double y) { print::PrintDimensionStrokes(1, x1, y, x2, y, Seen()); };
  auto down = [](double x, double y1, double y2) { print::PrintDimensionStrokes(2, x, y1, x, y2, Seen()); };
  across(bl0.x, br0.x, bl0.y + 5);
  down(p2.x - 2, p2.y, bl0.y);
  down(p7.x + 2, p7.y, br0.y);
  if (compound) {
    across(lo.x, li.x, lo.y - 2);
    down(A.x - 2, A.y, lo.y);
    across(ro.x, ri.x, ro.y - 2);
    down(E.x + 2, E.y, ro.y);
  }
  if (kind != 2) Line(br0.x + 1, br0.y, br0.x + 3, br0.y);

  AcrossLabel(bl0.x, br0.x, bl0.y + 5, "B=" + Len(a.b), false);
  // Beside the bed the values run over the right bank's slope and dimension of a section drawn
  // as small as a lateral-overflow channel's two ends side by side: they go below its width.
  if (kind == 2) BedValues(bl0.x, bl0.y + 8, bed, a, kind);
  else BedValues(br0.x + 3, br0.y + 0.2, bed, a, kind);
  DownLabel(p2.x - 2, p2.y, bl0.y, "HL=" + Len(a.hl), true);
  DownLabel(p7.x + 2, p7.y, br0.y, "HR=" + Len(a.hr), false);
  if (compound) {
    DownLabel(A.x - 2, A.y, lo.y, "HUL=" + Len(a.hul), true);
    DownLabel(E.x + 2, E.y, ro.y, "HUR=" + Len(a.hur), false);
    AcrossLabel(lo.x, li.x, lo.y - 2, "BL=" + Len(a.bl), true);
    AcrossLabel(ro.x, ri.x, ro.y - 2, "BR=" + Len(a.br), true);
  }
  SlopeLabel(p1.x, p1.y, bl0.x, bl0.y, SlopeText(a.dl));
  SlopeLabel(br0.x, br0.y, p6.x, p6.y, SlopeText(a.dr));
  if (compound) {
    SlopeLabel(top.x, top.y, lo.x, lo.y, SlopeText(a.ul));
    SlopeLabel(ro.x, ro.y, rt.x, rt.y, SlopeText(a.ur));
  }
  const double below = kind == 2 ? bl0.y + 14 : bl0.y + 5;
  Y = static_cast<vb::Single>(std::max(below, Labels.LowestBottom() + 1));
  RiverSectionNextX = static_cast<vb::Single>(E.x + 40);
  X = static_cast<vb::Single>(E.x);
}

}  // namespace

// The bed segment (1-based) of a coordinate section: beside a single lowest point the lower
// neighbour, the only neighbour at either end; of several lowest points the last two.
bool CoordinateBedSegment(const std::vector<double>& y, int& i, int& j) {
  const int n = static_cast<int>(y.size());
  if (n < 2) return false;
  const double lowest = *std::min_element(y.begin(), y.end());
  int count = 0, last = 0;
  for (int k = 1; k <= n; ++k) {
    if (y[k - 1] == lowest) ++count, last = k;
  }
  if (count >= 2) {
    i = last - 1, j = last;
    return true;
  }
  const int m = last;
  if (m == 1) {
    i = 1, j = 2;
  } else if (m == n) {
    i = n - 1, j = n;
  } else if (y[m - 2] < y[m]) {
    i = m - 1, j = m;
  } else {
    i = m, j = m + 1;
  }
  return true;
}

}  // namespace reports

namespace print {

void PrintChannelCrossSection(ReportTarget&, vb::Integer source, vb::Integer section, vb::Single& x, vb::Single& y,
                              vb::Integer sizeCode, vb::Integer position, vb::Integer reference) {
  using namespace reports;
  using namespace model;
  const int s = CurrentStage, c = CurrentColumn, k = section;
  // the weir tracing without a pond (kind 13) draws the same channel's two ends as a lateral pond
  const bool lateral = IsLateralPond(s, c);
  Section a, ref;
  double bed = 0;
  if (source == 3) {
    const int last = static_cast<int>(engine::NonUniformSectionCount);
    a = ToolSection(k);
    ref = ToolSection(last);
    bed = Get(engine::NonUniformBedHeight, k == 1 ? 1 : last);
  } else {
    const int refSection =
        reference > 0 ? reference : source == 2 ? static_cast<int>(Get(PondChannelSectionCount, s, c, 1)) : 1;
    a = PondSection(s, c, k);
    ref = PondSection(s, c, refSection);
    if (lateral) {
      const int calcLast = static_cast<int>(Get(PondChannelSectionCountCopy, s, c, 1));
      // With an irregular width every entered section is a calculation section of its own.
      const bool own = Get(PondChannelSetOption, s, c, 1) == 2 && k <= calcLast;
      bed = Get(PondCalcSectionBedLevel, s, c, 1, own ? k : k == 1 ? 1 : calcLast);
    } else {
      bed = Get(PondRiverBedLevel, s, c);
    }
  }

  StartLabels(position == 0, y);
  // A series whose first section gives no scale draws at a fresh program's, not an earlier series'.
  if (position == 0) SectionScale = 1;
  if (a.type != 3) {
    if (position == 0) {
      double wd = sizeCode > 1 ? (PrintOrientation == 1 ? 70 : 90) : (PrintOrientation == 1 ? 35 : 45);
      // The two ends of a lateral-overflow channel take the frame's width, less the ends, the
      // dimensions and the gap beside them, up to a quarter more than the set width.
      if (source == 2 && sizeCode > 1) wd = std::clamp<double>(PrintRightX - PrintLeftX - 81, wd, 1.25 * wd);
      const double refWidth = source == 3 || lateral ? SectionWidth(ref) : 0;
      const double total = SectionWidth(a) + refWidth;
      if (total > 0) SectionScale = wd / total;
    }
    DrawTrapezoidal(a, source, bed, x, y);
    return;
  }

  // Coordinate section.
  const int n = static_cast<int>(a.px.size());
  if (n == 0) return;
  double minX = a.px[0], minY = a.py[0], maxX = 0, maxY = 0;
  for (int p = 0; p < n; ++p) {
    minX = std::min(minX, a.px[p]), minY = std::min(minY, a.py[p]);
    maxX = std::max(maxX, a.px[p]), maxY = std::max(maxY, a.py[p]);
  }
  const double height = maxY - minY;
  int i = 1, j = 1;
  const bool bedFound = CoordinateBedSegment(a.py, i, j);
  if (position == 0 && bedFound && a.px[j - 1] != a.px[i - 1]) {
    SectionScale = (PrintOrientation == 1 ? 15.0 : 20.0) / std::abs(a.px[j - 1] - a.px[i - 1]);
  }
  const double sc = FittedScale(x, 16, maxX - minX);
  const double yb = y + 5 + height * sc;
  auto px = [&](int p) { return x + 3 + (a.px[p - 1] - minX) * sc; };
  auto py = [&](int p) { return yb - (a.py[p - 1] - minY) * sc; };
  Line(px(1), py(1), px(1) - 10, py(1), 2 * PrintPenWidth);
  for (int p = 2; p <= n; ++p) Line(px(p - 1), py(p - 1), px(p), py(p));
  Line(px(n), py(n), px(n) + 10, py(n), 2 * PrintPenWidth);
  const double bedRight = px(bedFound ? j : n);
  Line(bedRight + 1, yb, bedRight + 3, yb);
  BedValues(bedRight + 13, yb + 0.2, minY, a, source);
  for (int p = 1; p <= n; ++p) {
    const vb::String text = "(" + vb::Format(a.px[p - 1], "#####0.0##") + "," + vb::Format(a.py[p - 1], "#####0.0##") + ")";
    const Extent e = Measure(text);
    Label(text, {{px(p) + 0.5, py(p) + 0.5}, {px(p) - 0.5 - e.w, py(p) + 0.5}, {px(p) + 0.5, py(p) - 0.5 - e.h},
                 {px(p) - 0.5 - e.w, py(p) - 0.5 - e.h}});
  }
  RiverSectionNextX = static_cast<vb::Single>(px(n) + 10);
  y = static_cast<vb::Single>(std::max(yb + 6, Labels.LowestBottom() + 1));
  x = static_cast<vb::Single>(px(n) + 10);
}

}  // namespace print
