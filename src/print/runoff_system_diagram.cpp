/*
 * Builds a drainage diagram with its results as a list of picture operations in a fixed user
 * scale. The shapes and result labels are kept relative to the figure's own origin, so that a
 * caller can place them with its own offset; RunoffSystemDiagramWithResults adds 1500 and 1200 to
 * them. The numbers are read from the model's result variables at the moment of the call, so the
 * calculation has to be finished before it. Pen width, style and colour carry over from one
 * operation to the next, which makes the order of the calls matter.
 */
#include "print/runoff_system_diagram.h"

#include <cmath>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"

namespace print {

using namespace model;
using vb::String;

namespace {

// Square metres to hectares; with four decimals the last digit is one square metre, so 12345 reads
// 1.2345.
String Area(double m2) { return vb::Format(m2 / 10000, "##0.0000"); }
String Coef(vb::Single f) { return vb::Format(f, "   0.000"); }
template <typename T>
String Flow(T q) {
  return vb::Format(q, "###0.000");
}
template <typename T>
String Volume(T v) {
  return vb::Format(v, "#####0.000");
}

}  // namespace

// Each chain repeats its first corner at the end, because the drawing loop joins consecutive
// corners and adds no closing edge itself.
const std::vector<std::vector<RunoffDiagramPoint>> kRunoffDiagramChains = {
    {{0, 0}, {2000, 0}, {1000, 1200}, {0, 0}},
    {{3000, 0}, {5000, 0}, {4000, 1200}, {3000, 0}},
    {{2000, 3000}, {3000, 3000}, {2800, 3500}, {2200, 3500}, {2000, 3000}},
};
// Wide enough for its label at the printed size.
const RunoffDiagramSegment kRunoffDiagramFacilityBox = {{550, 1700}, {1450, 2000}};
// The ends lie on the shapes' edges: (1000, 1700) and (1000, 2000) are on the box's top and
// bottom, (2500, 3000) and (2500, 3500) on the pond's. Moving a shape means moving these too.
const std::vector<RunoffDiagramSegment> kRunoffDiagramFlowLines = {
    {{1000, 1200}, {1000, 1700}}, {{4000, 1200}, {4000, 2500}}, {{1000, 2000}, {1000, 2500}},
    {{1000, 2500}, {4000, 2500}}, {{2500, 2500}, {2500, 3000}}, {{2500, 3500}, {2500, 4000}},
};

std::vector<RunoffDiagramLabel> RunoffDiagramResultLabels(const String& m3, vb::Long flow, vb::Long storage,
                                                          double allowableU) {
  // The total without infiltration. V2 is the same in both cases, so V1's value in parentheses is
  // the rest: with a total of 500 and V2 of 200 it reads 300.
  const double vn = SimpleMixedVolumeTable(3, 1);
  const String perSecond = "(" + m3 + "/s)", cubic = "(" + m3 + ")";
  // Each value stands right of the flow line it labels, clear of every line.
  std::vector<RunoffDiagramLabel> labels = {
      {1100, 1300, flow, "▼流出量①" + Flow(SimpleOutflow1) + perSecond},
      {1600, 1800, storage, "◆浸透量(Fc)" + Flow(SimpleInfilFlow) + perSecond},
      {1100, 2080, flow, "▼流出量②" + Flow(SimpleOutflow2) + "(" + Flow(SimpleOutflow1) + ")" + perSecond},
      {1100, 2290, storage, "▽貯留量(V1)" + Volume(SimpleVolume1) + "(" + Volume(vn - SimpleVolume2) + ")" + cubic},
      {4100, 1300, flow, "▼流出量③" + Flow(SimpleOutflow3) + "(同)" + perSecond},
      {4100, 1510, storage, "▽貯留量(V2)" + Volume(SimpleVolume2) + "(同)" + cubic},
      {2600, 2600, flow,
       "▼流出量④" + Flow(SimpleOutflow4) + "(" + Flow(SimpleOutflow1 + SimpleOutflow3) + ")" + perSecond},
      {allowableU, 4100, flow, "▼許容放流量⑤" + Flow(SimpleAllowableDischarge) + perSecond},
  };
  // Any value other than 1 gives the plain sentence, which has no unit and so is marked as not
  // being markup.
  if (SimplePondNeeded == 1)
    labels.push_back({3100, 3250, storage, "▽調整池容量(V)" + Volume(SimpleMaxVi) + "(" + Volume(vn) + ")" + cubic});
  else
    labels.push_back({3100, 3250, storage, "調整池は必要なし", false});
  return labels;
}

PictureOps RunoffSystemDiagramWithResults(double scaleLeft, double scaleTop) {
  PictureOps p;
  const double xo = 1500, yo = 1200;
  // Both colours fall back to 0 on a printer without colour printing; the screen keeps them
  // whatever PrintInColor says.
  const bool mono = DrawingOnPrinter == 1 && PrintInColor != 1;
  const vb::Long c1 = mono ? 0 : 13, c2 = mono ? 0 : 9;
  const double thin = ScreenLineWidth;

  p.DrawMode(13);
  p.DrawWidth(thin);
  p.Scale(std::nearbyint(scaleLeft), std::nearbyint(scaleTop), 8180, 5860);
  p.FontSize(12);
  p.ForeColor(0);
  p.Text(1000, 200, "流出系統図と計算結果");
  p.DrawStyle(0);
  p.DrawWidth(2 * thin);

  for (const auto& corners : kRunoffDiagramChains) {
    // The first edge is a full Line, which sets the point the LineTo calls go on from; a chain
    // therefore needs at least two corners.
    p.Line(xo + corners[0].u, yo + corners[0].v, xo + corners[1].u, yo + corners[1].v, 0);
    for (size_t i = 2; i < corners.size(); ++i) p.LineTo(xo + corners[i].u, yo + corners[i].v, 0);
  }
  const auto& box = kRunoffDiagramFacilityBox;
  p.Box(xo + box.from.u, yo + box.from.v, xo + box.to.u, yo + box.to.v, 0);

  p.DrawWidth(thin);
  for (const auto& line : kRunoffDiagramFlowLines)
    p.Line(xo + line.from.u, yo + line.from.v, xo + line.to.u, yo + line.to.v, 0);

  p.FontSize(9);
  // Writes at a point relative to the figure's origin. A second part follows through TextHere,
  // which takes no position, so no other output may come between the two.
  auto plain = [&](double x, double y, vb::Long colour, String first, String second) {
    p.ForeColor(colour);
    if (second.empty()) {
      p.Text(xo + x, yo + y, std::move(first));
      return;
    }
    p.Text(xo + x, yo + y, std::move(first), true);
    p.TextHere(std::move(second));
  };
  plain(-500, -500, 0, "浸透処理区域 A1=" + Area(SimpleInfilArea) + "ha , ", "f1=" + Coef(SimpleInfilAreaRunoffCoef));
  plain(2700, -500, 0, "直接流出域 A2=" + Area(SimpleDirectArea) + "ha , ", "f2=" + Coef(SimpleDirectAreaRunoffCoef));
  plain(1400, -300, 0, "区域計 A=" + Area(SimpleComboAreaTotal) + "ha , ", "f=" + Coef(SimpleMixedRunoffCoef));
  plain(650, 1800, 0, "浸透施設", "");
  plain(2200, 3200, 0, "調整池", "");
  // The list is a temporary that lives until the loop ends, so its texts can be moved out.
  for (RunoffDiagramLabel& label : RunoffDiagramResultLabels("m%S3%N", c1, c2, DrawingOnPrinter == 1 ? 1800 : 1400)) {
    if (label.markup) {
      p.ForeColor(label.colour);
      p.Markup(xo + label.u, yo + label.v, std::move(label.text));
    } else {
      plain(label.u, label.v, label.colour, std::move(label.text), "");
    }
  }
  plain(4300, 4200, 0, "( )は、浸透施設なしの場合", "");
  return p;
}

}  // namespace print
