// The two schematic figures of the side weir under the results of a lateral-overflow pond: its
// longitudinal section and its plan with the pond and the calculation sections. They are fixed
// figures; only their labels carry the pond's values.
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

vb::String WeirSlopeLabel(int s, int c) {
  if (Get(PondSideWeirSlopeChoice, s, c) != 2) return "堰縦断勾配=河道勾配";
  const vb::Single inv = Get(PondSideWeirSlopeInv, s, c);
  return inv == 0 ? vb::String("堰縦断勾配=なし") : "堰縦断勾配1/is=1/" + vb::Format(inv, "####0.0");
}

}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

void PrintLateralWeirDrawings(ReportTarget& t, vb::Single x0, vb::Single y0) {
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn;
  const vb::Single thick = ThickPenWidth, thin = PrintPenWidth;
  const auto line = [&](vb::Single x1, vb::Single y1, vb::Single x2, vb::Single y2, vb::Single pen) {
    PrintLine(x0 + x1, y0 + y1, x0 + x2, y0 + y2, pen, 0, 0);
  };
  const auto text = [&](vb::Single x, vb::Single y, const vb::String& s, vb::Single size = 2.0f) {
    PrintTextAt(x0 + x, y0 + y, 0, s, 0, size, 0);
  };

  // Longitudinal section: the bank lowered to the crest along the weir, the bed and the HWL.
  static const vb::Single kBank[][2] = {{0, 0}, {20, 0}, {20, 14}, {59, 14}, {59, 0}, {79, 0}};
  for (int k = 0; k + 1 < 6; ++k) line(kBank[k][0], kBank[k][1], kBank[k + 1][0], kBank[k + 1][1], thick);
  line(0, 26, 79, 26, thick);
  line(20, 5, 59, 5, thin);
  for (int i = 1; i <= 7; ++i) line(20 + 6.5f * (i - 1), 15, 20 + 6.5f * (i - 1), 26, thin);
  text(25, -10, "横越流堰縦断面図", 3.0f);
  PrintStrokeSymbol(&t, x0 + 76, y0 + 26);
  PrintWaterLevelMark(&t, x0 + 55, y0 + 5, "HWL(m)=" + vb::Format(Get(PondChannelHwl, s, c), "##0.000") + "(計算開始河道HWL)");
  PrintDimensionLine(1, x0 + 20, y0 - 3, x0 + 59, y0 - 3, "堰幅L(m)=" + vb::Format(Get(PondSideWeirWidth, s, c), "##0.000"), 2, 1,
                     2.0f, 0);
  text(22, 13, reports::WeirSlopeLabel(s, c));
  line(59, 14, 66, 14, thin);
  text(67, 14, "堰敷高Hc(m)=" + vb::Format(Get(PondSideWeirCrestHeight, s, c), "##0.000"));
  text(1, 24, "→→流れ");
  line(59, 26, 67, 20, thin);
  line(59, 40, 67, 20, thin);
  text(68, 21, "計算開始断面:河床高=" + vb::Format(Get(PondStartSectionLevel, s, c, 1, 1), "##0.000") + "(m)");

  // Plan: the river banks, the pond beside the weir and the overflow arrows into it.
  line(0, 40, 79, 40, thick);
  line(0, 60, 79, 60, thick);
  line(20, 60, 20, 70, thick);
  line(20, 70, 59, 70, thick);
  line(59, 70, 59, 60, thick);
  for (int i = 1; i <= 7; ++i) line(20 + 6.5f * (i - 1), 40, 20 + 6.5f * (i - 1), 60, thin);
  for (int i = 1; i <= 12; ++i) {
    const vb::Single x = 20 + 3.0f * i;
    line(x, 63.8f, x, 66.5f, thin);
    line(x, 66.5f, x - 0.5f, 65.9f, thin);
    line(x, 66.5f, x + 0.5f, 65.9f, thin);
  }
  text(30, 36, "横越流堰平面図", 3.0f);
  text(1, 50, "→→流れ");
  text(37, 69, "遊水池");
  text(37, 63, "越流堰");
  text(62, 63, "●計算断面位置の選択（注意）");
  const bool steady = Get(PondChannelSetOption, s, c, 1) == 1;
  text(62, 66, steady ? "No1=越流堰下流端に固定" : "No1=越流堰下流端か､その下流点");
  text(62, 69, "Non=越流堰上流端に固定");
  const long g = steady ? 20 : 27;
  text(17, 45, "Non" + vb::Space(g + 5) + "No3    No2    No1" + vb::Space(g) + "計算断面");
  text(17, 49, "Lrn" + vb::Space(g + 5) + "Lr3    Lr2    Lr1" + vb::Space(g) + "累加距離");
  text(15, 53, "irn" + vb::Space(g + 5) + "ir3    ir2    ir1" + vb::Space(g) + "  河床勾配");
  text(17, 57, "Sn" + vb::Space(g + 6) + " S3     S2     S1" + vb::Space(g) + "粗度係数");
  PrintCurrentLine += 19;
}

}  // namespace print
