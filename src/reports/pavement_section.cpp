// The unit design infiltration sheet of a permeable pavement: its three courses with their
// thicknesses, the void ratio and the unit design infiltration formula.
#include "model/infiltration_tables.h"
#include "model/print_state.h"
#include "platform/runtime/vb.h"
#include "print/dimension_marks.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "reports/facility_sheets.h"
#include "reports/report_common.h"

namespace reports {

using namespace model;

// An x of 0 asks the sheet to place itself; x, y and size are then written back to the caller. At
// scale 2 that gives x = 20, y = 10 and text size 3.
void PrintPermeablePavementSection(print::ReportTarget&, vb::Integer, vb::Single s, vb::Single& x, vb::Single& y,
                                   vb::Single& size, vb::Integer type) {
  // Kept before x is overwritten, because the closing text depends on it again.
  const bool selfPlaced = x == 0;
  if (selfPlaced) {
    x = 10 * s;
    y = 5 * s;
    size = s <= 1 ? 2.0f : (s > 2 ? 4.0f : 3.0f);
  }
  const vb::Single right = x + 25 * s;
  // The section's right and bottom edges are shared state; the texts below are placed from the
  // bottom. At scale 2 from (20, 10) they are 70 and 30.
  SheetSectionRight = right;
  SheetSectionBottom = y + 10 * s;
  // The courses are drawn 2, 5 and 3 units high whatever thicknesses are stored; only the
  // dimension texts carry the real figures.
  for (const vb::Single dy : {0.0f, 2.0f, 7.0f, 10.0f}) print::PrintLine(x, y + dy * s, right, y + dy * s, ThickPenWidth, 0, 0);
  print::PrintDimensionLine(2, right + 3 * s, y, right + 3 * s, y + 2 * s,
                            vb::Format(Get(UnitInfilWidth, 6, 1), "#0.000") + "(m)", 3, 1, size, 0);
  print::PrintDimensionLine(2, right + 3 * s, y + 2 * s, right + 3 * s, y + 7 * s,
                            vb::Format(Get(UnitInfilDepth, 6, 1), "#0.000") + "(m)", 3, 1, size, 0);
  print::PrintTextAt(x + 10 * s, y + 2 * s, 0, "表層", 0, size, 0);
  print::PrintTextAt(x + 10 * s, y + 5 * s, 0, "路盤", 0, size, 0);
  print::PrintTextAt(x + 10 * s, y + 10 * s, 0, "フィルター層", 0, size, 0);
  // Stones of the base course from both sides, then the sand of the filter layer.
  for (int k = 1; k <= 3; ++k) {
    const vb::Single sy = y + 2.75f * s + 1.5f * s * (k - 1);
    for (int j = 1; j <= 5 - k; ++j) {
      print::PrintCircleArc(x + 0.9f * s + 1.8f * s * (j - 1), sy, 0.8f * s, 0, 0, PrintPenWidth, 0, 0);
      print::PrintCircleArc(right - 0.9f * s - 1.8f * s * (j - 1), sy, 0.8f * s, 0, 0, PrintPenWidth, 0, 0);
    }
  }
  // Dots reach from 0.5 to 10 units across and from 7.5 to 9.5 down, inside the filter layer's
  // rules at 7 and 10.
  for (int l = 1; l <= 5; ++l)
    for (int t = 1; t <= 20; ++t) print::PrintCircleArc(x + 0.5f * s * t, y + 7 * s + 0.5f * s * l, 0.1f * s, 0, 0, PrintPenWidth, 0, 0);
  const vb::Single bottom = SheetSectionBottom;
  print::PrintTextAt(x, bottom + 8 * s, 0, "透水性舗装の平均的な空隙率=" + vb::Format(Get(UnitInfilVoidRatio, 6, 1), "#0.0") + "(%)", 0,
                     size, 0);
  // A sheet that places itself shows Cw and Cm as symbols; a placed one names the pavement and
  // puts in the coefficients of the given type.
  if (selfPlaced) {
    PrintText = "単位設計浸透量Qo(m3/hr/㎡)=ko×(0.014×H+1.287)×Cw×Cm";
    print::PrintRichTextAt(x, bottom + 12 * s, 0, PrintText, 0, size, 0);
  } else {
    PrintText = "透水性舗装";
    print::PrintRichTextAt(x, bottom + 12 * s, 0, PrintText, 0, size, 0);
    PrintText = "単位設計浸透量Qo(m3/hr/㎡)=ko×(0.014×H+1.287)×" + vb::Format(Get(UnitInfilGroundwaterCoef, type, 1), "0.000") +
                "×" + vb::Format(Get(UnitInfilCloggingCoef, type, 1), "0.000");
    print::PrintRichTextAt(x, bottom + 14 * s, 0, PrintText, 0, size, 0);
  }
}

}  // namespace reports
