// The cover of the simple-method report under the prefectural land-use guideline: the report's
// name, the data, the contents of the pond sheet and the guideline, framed, on a page of its own.
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace print {

using namespace model;

void PrintDisasterPreventionPondCoverPage(ReportTarget& t) {
  reports::DrawTargetScope scope(t);
  const bool portrait = PrintOrientation == 1;
  const vb::Single m = portrait ? 5.0f : 50.0f;
  const auto line = [&](vb::Single x, const vb::String& text) { reports::PrintCoverLine(PrintLeftX + m + x, text); };
  reports::PrintSimpleCoverHead(m, 30, 25, portrait, SimpleFileName);
  PrintCurrentLine += 2;
  const struct {
    const char* text;
    vb::Single x;
    int advance;
  } contents[] = {{"1.調整池の計算", 35, 2},
                  {"(1)許容放流量の計算", 45, 1},
                  {"(2)オリフィスの計算", 45, 1},
                  {"(3)決定オリフィスよりの放流量の計算", 45, 1},
                  {"(4)洪水調節容量の計算", 45, 2},
                  {"2.放流施設の設計基準", 35, 2},
                  {"静岡県土地利用事業の適正化に関する指導要綱", 40, 0}};
  for (const auto& c : contents) {
    line(c.x, c.text);
    PrintCurrentLine += c.advance;
  }
  const vb::Single d = portrait ? 190.0f : 125.0f;
  reports::PrintCoverFoot(SimpleOfficeName, PrintTopY + d);
  const vb::Single m2 = portrait ? 25.0f : 60.0f, top = portrait ? 40.0f : 23.0f, bottom = portrait ? 105.0f : 40.0f;
  PrintRectangleOutline(PrintLeftX + m2, PrintTopY + top, PrintRightX - m2 - 5, PrintBottomY - bottom, 0.4f, 0, 0);
  reports::EndPage(t);
}

}  // namespace print
