// The cover of the simple-method report: the report's name, the data, the contents the
// calculation type prints, the office and the date, framed, on a page of its own.
#include <vector>

#include "model/file_names.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/simple_combo_results.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace print {

using namespace model;

namespace {

// The contents lines the chapters of each calculation type print.
std::vector<const char*> SimpleContentsLines() {
  switch (SimpleCalcType) {
    case 1:
      if (SimpleOnSite == 1) return {"貯留施設(オンサイト)の計算"};
      if (SimpleOnSite == 2) return {"貯留施設(オフサイト)の計算"};
      return {};
    case 2: return {"浸透池の調節容量の計算"};
    case 3:
      if (SimpleOnSite == 1) return {"貯留施設と浸透施設との併用(オンサイト)計算"};
      if (SimpleOnSite == 2) return {"貯留施設と浸透施設との併用(オフサイト)計算"};
      return {};
    case 4: {
      std::vector<const char*> lines = {"貯留・浸透施設との併用計算(貯留･浸透施設を併用)", "調節池単独での必要調節容量の計算",
                                        "併用施設による容量低減量の計算"};
      if (SimpleComboKind != 2) lines.push_back("・貯留施設による容量低減量");
      if (SimpleComboKind != 1) lines.push_back("・浸透施設による容量低減量");
      lines.push_back("調節池の必要調節容量計算");
      return lines;
    }
    case 5: return {"貯留・浸透施設との併用計算(浸透施設を併用)"};
    default: return {};
  }
}

}  // namespace

void PrintSimpleMethodCoverPage(ReportTarget& t) {
  reports::DrawTargetScope scope(t);
  const bool portrait = PrintOrientation != 2;
  const vb::Single d = portrait ? 0.0f : 40.0f;
  const auto line = [&](vb::Single x, const vb::String& text) { reports::PrintCoverLine(PrintLeftX + d + x, text); };
  SplitPathIntoFolderAndName(SimpleFilePath);
  reports::PrintSimpleCoverHead(d, 35, 30, portrait, PathTail);
  PrintCurrentLine += 1;
  for (const char* text : SimpleContentsLines()) {
    PrintCurrentLine += 1;
    line(35, text);
  }

  const vb::Single e = portrait ? 190.0f : 125.0f;
  reports::PrintCoverFoot(SimpleOfficeName, PrintTopY + e);
  // In landscape the title line stands 30 mm down: the frame opens above it, not through it.
  if (portrait)
    PrintRectangleOutline(PrintLeftX + 25, PrintTopY + 40, PrintRightX - 22, PrintBottomY - 105, 0.4f, 2, 0);
  else
    PrintRectangleOutline(PrintLeftX + 65, PrintTopY + 23, PrintRightX - 65, PrintBottomY - 55, 0.4f, 2, 0);
  reports::EndPage(t);
}

}  // namespace print
