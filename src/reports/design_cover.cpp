// The cover of a pond's comprehensive design report: pond, title, calculation method, pond title
// and data file, the chapters that follow and, on the final pond's cover, office and date.
#include <cmath>

#include "model/file_names.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "print/report_chapters.h"
#include "reports/report_common.h"

namespace print {

using namespace model;
using reports::Get;

namespace {

// Offset that centres a text of size mm over the table area; never left of the margin.
vb::Single CentredOffset(const vb::String& text, double size) {
  // A byte counts as half the text size, so a two-byte character is one size wide. Eight bytes at
  // size 7 and scale 1 take 28 mm; on a 160 mm area the offset is (160 - 28) / 2 = 66. Text wider
  // than the area starts at offset 0.
  const double d = PrintTableAreaWidth - vb::AnsiByteLength(text) * 2 * size / 4 * PrintFontScale;
  return d >= 0 ? static_cast<vb::Single>(vb::CInt(d / 2)) : 0.0f;
}

// Covers chapters 2 to 10, since chapter 1 is the cover itself; 10 is the default case. Only
// chapter 7 depends on the pond kind.
const char* ChapterText(int n, vb::Integer pondKind) {
  switch (n) {
    case 2: return "計算条件";
    case 3: return "計算結果（計算ピーク値）";
    case 4: return "時間・雨量・降雨強度・流出量";
    case 5: return "水位・放流量・貯留量";
    case 6: return "洪水調節計算結果";
    case 7: return pondKind == 1 ? "河道各断面の計算最大水位    " : "計算時刻における各放流施設､洪水吐ごとの流出量";
    case 8: return "Ｈ－Ｖ曲線グラフ";
    case 9: return "洪水調節計算結果(雨量・水位・流量)グラフ";
    default: return "洪水調節計算結果(流入量・放流量)グラフ";
  }
}

}  // namespace

void PrintComprehensiveDesignCoverPage(ReportTarget& t, vb::Integer pondKind) {
  // Without the cover flag nothing is changed: the current line and PrintPendingChapter keep their
  // values and EndChapter is not called.
  if (Get(PrintChapterFlags, 1) != 1) return;
  reports::DrawTargetScope scope(t);
  const int s = CurrentStage, c = CurrentColumn;
  const bool portrait = PrintOrientation != 2;
  const vb::Single indent = portrait ? 0.0f : 50.0f;
  const bool finalPond = CurrentStage == StageCount;
  // The dispatcher walks the whole network in several stage passes; one pond alone is one pass.
  const bool network = PrintStagePassCount > 1;
  PrintCurrentLine = 0;

  if (!finalPond) {
    PrintText = vb::Format(static_cast<double>(s), "0") + "段目" + Get(CircledNumbers, c);
    if (Get(PondPositionOfIndex, s, c) == 5) PrintText += "(流入池)";
    PrintTextAt(PrintLeftX + indent / 2, PrintTopY, 0, PrintText, 0, 7.0f, 0);
  }
  PrintText = StageCount == 1 ? Get(PondDesignTypeName, s, c) : vb::String("雨水流出抑制施設の総合設計");
  PrintTextAt(PrintLeftX + CentredOffset(PrintText, 7), PrintTopY + 10, 0, PrintText, 0, 6.5f, 0);
  if (StageCount == 1) {
    PrintText = Get(PondCombinedUse, s, c) == 1 ? "併用施設による総合計算" : "    施設単独計算";
    const double qc = Get(PondAllowableDischarge, s, c);
    // The peak-cut note needs the method set both for the pond and globally, and an allowable
    // discharge strictly between 0 and 100.
    if (Get(PondPeakCutMethod, s, c) == 1 && PeakCutMethod == 1 && qc > 0 && qc < 100)
      PrintText += "(ピークカット法による調節計算)";
    PrintTextAt(PrintLeftX + CentredOffset(PrintText, 7), PrintTopY + 20, 0, PrintText, 0, 6.0f, 0);
  }

  PrintCurrentLine += portrait ? 6 : 2;
  const auto rowY = [] { return PrintTopY + 20 + 5 * PrintCurrentLine; };
  const vb::Single labelX = PrintLeftX + indent + 25;
  const auto labelled = [&](const char* label, const vb::String& value, vb::Integer width) {
    PrintTextAt(labelX, rowY(), 0, label, 0, 4.0f, 0);
    // At size 4 a byte is 2 mm wide, which places the value directly behind its label.
    PrintTextAt(labelX + 2.0f * static_cast<vb::Single>(vb::AnsiByteLength(label)), rowY(), width, value, 0, 4.0f, 0);
  };
  const vb::String title = Get(PondTitle, s, c);
  if (!title.empty()) labelled("【タイトル】", title, 85);
  // Advances even when there is no title, so the data file name keeps its row.
  PrintCurrentLine += 2;
  vb::String file = LastFileName;
  // A network entered pond by pond has no project file until it is saved: the final pond's own
  // file names the data then.
  if (StageCount > 1 && finalPond && network && !ProjectFileName.empty()) {
    // The split leaves the file name in the shared PathTail, which is therefore read straight
    // away.
    SplitPathIntoFolderAndName(ProjectFileName);
    file = PathTail;
  }
  labelled("【データファイル名】", file, 70);
  PrintCurrentLine += 2;
  PrintTextAt(labelX, rowY(), 0, "【プリントアウト内容】", 0, 4.0f, 0);
  PrintCurrentLine += 1;
  if (StageCount > 1 && finalPond && network) {
    PrintCurrentLine += 1;
    PrintTextAt(PrintLeftX + indent + 30, rowY(), 0, "最終調節池及び関連流域施設に関する", 0, 4.0f, 0);
    PrintCurrentLine += 1;
  }
  for (int n = 2; n <= 10; ++n) {
    if (Get(PrintChapterFlags, n) != 1) continue;
    PrintCurrentLine += 1;
    PrintTextAt(PrintLeftX + indent + 35, rowY(), 0, ChapterText(n, pondKind), 0, 4.0f, 0);
  }

  if (finalPond || PrintStagePassCount == 1) {
    reports::PrintCoverFoot(reports::Get(PondOfficeName, s, c), PrintTopY + (portrait ? 190.0f : 125.0f));
  }
  const vb::Single inset = portrait ? 25.0f : 60.0f, top = portrait ? 40.0f : 23.0f, bottom = portrait ? 105.0f : 40.0f;
  PrintRectangleOutline(PrintLeftX + inset, PrintTopY + top, PrintRightX - inset - 5, PrintBottomY - bottom, 0.4f, 0, 0);

  const bool lastSelected = Get(PrintPondSelected, static_cast<int>(StageCount),
                                static_cast<int>(Get(StagePondCount, static_cast<int>(StageCount)))) == 0;
  // The conditional applies to the whole "or" chain. An earlier stage in a run of several passes
  // yields 1 only if the last pond of the last stage has selection value 0 and the page counter is
  // at most 1.
  PrintPendingChapter = finalPond || PrintStagePassCount == 1 || (lastSelected && PrintPageCounter <= 1) ? 1 : 0;

  reports::EndChapter(t, 1);
}

}  // namespace print
