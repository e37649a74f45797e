// The runoff system diagram on paper: the screen figure's shapes and results in millimetres.
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "print/runoff_system_diagram.h"

namespace print {

using namespace model;
using vb::String;

namespace {

String Area(double m2) { return vb::Format(m2 / 10000, "##0.0000"); }
String Coef(vb::Single f) { return vb::Format(f, "0.000"); }

}  // namespace

void PrintRunoffSystemDiagram(vb::Single& y) {
  const vb::Single x0 = PrintLeftX + 15;
  const auto X = [&](double u) { return static_cast<vb::Single>(x0 + u * MmPerTwip); };
  PrintTextAt(X(-600), y, 0, "流出系統図と計算結果", 0, 4, 0);
  y += 11;
  const vb::Single y0 = y;
  const auto Y = [&](double v) { return static_cast<vb::Single>(y0 + v * MmPerTwip); };

  const vb::Single heavy = 2 * PrintPenWidth;
  for (const auto& corners : kRunoffDiagramChains)
    for (size_t i = 1; i < corners.size(); ++i)
      PrintLine(X(corners[i - 1].u), Y(corners[i - 1].v), X(corners[i].u), Y(corners[i].v), heavy, 0, 0);
  const auto& box = kRunoffDiagramFacilityBox;
  PrintRectangleOutline(X(box.from.u), Y(box.from.v), X(box.to.u), Y(box.to.v), heavy, 0, 0);
  for (const auto& line : kRunoffDiagramFlowLines)
    PrintLine(X(line.from.u), Y(line.from.v), X(line.to.u), Y(line.to.v), PrintPenWidth, 0, 0);

  // Labels stand 2.5 mm below their grid point.
  const auto plain = [&](double u, double v, const String& text, vb::Long colour) {
    PrintTextAt(X(u), Y(v) + 2.5f, 0, text, 0, 3, colour);
  };
  // The total line's coefficient is the whole area's, not the direct-runoff area's.
  plain(-500, -500, "浸透処理区域 A1=" + Area(SimpleInfilArea) + "ha､" + "f1=" + Coef(SimpleInfilAreaRunoffCoef), 0);
  plain(2700, -500, "直接流出域 A2=" + Area(SimpleDirectArea) + "ha､" + "f2=" + Coef(SimpleDirectAreaRunoffCoef), 0);
  plain(1400, -300, "区域計 A=" + Area(SimpleComboAreaTotal) + "ha､" + "f=" + Coef(SimpleMixedRunoffCoef), 0);
  plain(650, 1800, "浸透施設", 0);
  plain(2200, 3200, "調整池", 0);

  const bool colour = PrintInColor == 1;
  // The allowable discharge sits 7 mm (400 twips, rounded) right of its screen place.
  const double allowableU = 1400 + 7 / MmPerTwip;
  for (const RunoffDiagramLabel& label :
       RunoffDiagramResultLabels("m3", colour ? 13 : 0, colour ? 9 : 0, allowableU))
    PrintRichTextAt(X(label.u), Y(label.v) + 2.5f, 0, label.text, 0, 3, label.colour);
  plain(4300, 4200, "( )は、浸透施設なしの場合", 0);
}

}  // namespace print
