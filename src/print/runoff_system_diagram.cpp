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

String Area(double m2) { return vb::Format(m2 / 10000, "##0.0000"); }
String Coef(vb::Single f) { return vb::Format(f, "   0.000"); }
String Flow(double q) { return vb::Format(q, "###0.000"); }
String Volume(double v) { return vb::Format(v, "#####0.000"); }

}  // namespace

PictureOps RunoffSystemDiagramWithResults(double scaleLeft, double scaleTop) {
  PictureOps p;
  const double xo = 1500, yo = 1200;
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

  auto chain = [&](std::initializer_list<std::pair<double, double>> pts) {
    auto it = pts.begin();
    const auto first = *it++;
    const auto second = *it++;
    p.Line(xo + first.first, yo + first.second, xo + second.first, yo + second.second, 0);
    for (; it != pts.end(); ++it) p.LineTo(xo + it->first, yo + it->second, 0);
  };
  chain({{0, 0}, {2000, 0}, {1000, 1200}, {0, 0}});
  chain({{3000, 0}, {5000, 0}, {4000, 1200}, {3000, 0}});
  p.Box(xo + 700, yo + 1700, xo + 1300, yo + 2000, 0);
  chain({{2000, 3000}, {3000, 3000}, {2800, 3500}, {2200, 3500}, {2000, 3000}});

  p.DrawWidth(thin);
  auto thinLine = [&](double x1, double y1, double x2, double y2) { p.Line(xo + x1, yo + y1, xo + x2, yo + y2, 0); };
  thinLine(1000, 1200, 1000, 1700);
  thinLine(4000, 1200, 4000, 2500);
  thinLine(1000, 2000, 1000, 2500);
  thinLine(1000, 2500, 4000, 2500);
  thinLine(2500, 2500, 2500, 3000);
  thinLine(2500, 3500, 2500, 4000);

  p.FontSize(9);
  auto plain = [&](double x, double y, vb::Long colour, String first, String second) {
    p.ForeColor(colour);
    if (second.empty()) {
      p.Text(xo + x, yo + y, std::move(first));
      return;
    }
    p.Text(xo + x, yo + y, std::move(first), true);
    p.TextHere(std::move(second));
  };
  auto markup = [&](double x, double y, vb::Long colour, String text) {
    p.ForeColor(colour);
    p.Markup(xo + x, yo + y, std::move(text));
  };
  const double vn = SimpleMixedVolumeTable(3, 1);
  plain(-500, -500, 0, "浸透処理区域 A1=" + Area(SimpleInfilArea) + "ha , ", "f1=" + Coef(SimpleInfilAreaRunoffCoef));
  plain(2700, -500, 0, "直接流出域 A2=" + Area(SimpleDirectArea) + "ha , ", "f2=" + Coef(SimpleDirectAreaRunoffCoef));
  plain(1400, -300, 0, "区域計 A=" + Area(SimpleComboAreaTotal) + "ha , ", "f=" + Coef(SimpleMixedRunoffCoef));
  plain(700, 1800, 0, "浸透施設", "");
  plain(2200, 3200, 0, "調整池", "");
  markup(500, 1300, c1, "▼流出量①" + Flow(SimpleOutflow1) + "(m%S3%N/s)");
  markup(1500, 1800, c2, "◆浸透量(Fc)" + Flow(SimpleInfilFlow) + "(m%S3%N/s)");
  markup(500, 2100, c1, "▼流出量②" + Flow(SimpleOutflow2) + "(" + Flow(SimpleOutflow1) + ")" + "(m%S3%N/s)");
  markup(500, 2300, c2, "▽貯留量(V1)" + Volume(SimpleVolume1) + "(" + Volume(vn - SimpleVolume2) + ")" + "(m%S3%N)");
  markup(3500, 1300, c1, "▼流出量③" + Flow(SimpleOutflow3) + "(同)" + "(m%S3%N/s)");
  markup(3500, 1500, c2, "▽貯留量(V2)" + Volume(SimpleVolume2) + "(同)" + "(m%S3%N)");
  markup(2000, 2600, c1,
         "▼流出量④" + Flow(SimpleOutflow4) + "(" + Flow(SimpleOutflow1 + SimpleOutflow3) + ")" + "(m%S3%N/s)");
  markup(DrawingOnPrinter == 1 ? 1800 : 1400, 4100, c1, "▼許容放流量⑤" + Flow(SimpleAllowableDischarge) + "(m%S3%N/s)");
  if (SimplePondNeeded == 1)
    markup(3100, 3250, c2, "▽調整池容量(V)" + Volume(SimpleMaxVi) + "(" + Volume(vn) + ")" + "(m%S3%N)");
  else
    plain(3100, 3250, c2, "調整池は必要なし", "");
  plain(4000, 4200, 0, "( )は、浸透施設なしの場合", "");
  return p;
}

}  // namespace print
