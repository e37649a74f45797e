/*
 * Prints the common parts of covers and decides how pages and chapters end, working on the shared
 * print state rather than on arguments. The end-of-page functions compare the current stage,
 * column and case with the last ones chosen for printing, so those must be set before a chapter is
 * closed. The last page gets its number without a new page, which avoids a blank sheet at the end.
 */
#include "reports/report_common.h"

#include <algorithm>

#include "engine/lateral_routing_steps.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"

namespace reports {

using namespace model;

bool NoAllowableDischarge(double q) { return q == 100 || q <= 0; }

// Does not move PrintCurrentLine; the caller advances it first.
void PrintCoverLine(vb::Single x, const vb::String& text) {
  PrintText = text;
  print::PrintTextAt(x, PrintTopY + 20 + 5 * PrintCurrentLine, 0, PrintText, 0, 4.0f, 0);
}

void PrintSimpleCoverHead(vb::Single offset, vb::Single titleX, vb::Single itemX, bool portrait, const vb::String& fileName) {
  const auto line = [offset](vb::Single x, const vb::String& text) { PrintCoverLine(PrintLeftX + offset + x, text); };
  PrintCurrentLine = 0;
  PrintText = "簡便法による洪水調節容量計算";
  print::PrintTextAt(PrintLeftX + offset + titleX, PrintTopY + 20, 0, PrintText, 0, 6.0f, 0);
  PrintCurrentLine += portrait ? 6 : 2;
  if (!SimpleTitle.empty()) line(itemX, "【タイトル】　" + SimpleTitle);
  PrintCurrentLine += 2;
  line(itemX, "【データファイル名】　" + fileName);
  PrintCurrentLine += 2;
  line(itemX, "【プリントアウト内容】");
}

void PrintCoverFoot(const vb::String& office, vb::Single y) {
  const vb::Single centre = (PrintLeftX + PrintRightX) / 2;
  // Half of 3.75 mm per character: an office name of 8 characters starts 15 mm left of the centre.
  // The date below counts 2 mm per character, so its half is 1.
  print::PrintTextAt(centre - 1.875f * static_cast<vb::Single>(vb::Len(office)), y, 0, office, 0, 4.0f, 0);
  if (PrintCoverDate != 1) return;
  const vb::String date = vb::FormatDateTime(vb::Now(), "ddddd");
  print::PrintTextAt(centre - static_cast<vb::Single>(vb::Len(date)), y + 10, 0, date, 0, 4.0f, 0);
}

void EndPage(print::ReportTarget& t) {
  vb::Integer mode = 1;
  print::PrintPageNumber(mode);
  t.NewPage();
}

int LastPrintedCase(int s, int c) {
  if (PrintAllCases == 2) return Get(PondAdoptedCase, s, c);
  // A pond without finished automatic calculation counts as one case, and so does a stored count
  // of 0, so the last case is at least 1.
  return Get(PondAutoCalcState, s, c) == 1 ? std::max(Get(PondCaseCount, s, c), vb::Integer{1}) : 1;
}

bool EndsReport(int chapter) {
  return CurrentCase == LastPrintedCase(CurrentStage, CurrentColumn) && CurrentStage == PrintPondStage &&
         CurrentColumn == PrintPondColumn && PrintLastPartNo == chapter;
}

void EndChapter(print::ReportTarget& t, int chapter) {
  if (EndsReport(chapter)) {
    vb::Integer mode = 1;
    print::PrintPageNumber(mode);
  } else {
    EndPage(t);
  }
}

vb::String PondPlaceHeading(int s, int c) {
  return vb::Space(3) + vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" +
         Get(PondFileTitles, s, c) + ")";
}

void EndGraphPage(print::ReportTarget& t, int chapter, int singlePart) {
  const int s = CurrentStage, c = CurrentColumn;
  const bool selected = Get(PrintPondSelected, s, c) == 1;
  // A pond not selected for printing counts as the last one, since no later selected pond can be
  // expected to close the report after it.
  const bool lastPond = !selected || (s == PrintPondStage && c == PrintPondColumn);
  if (PrintLastPartNo == chapter && lastPond) {
    vb::Integer mode = 1;
    print::PrintPageNumber(mode);
  } else if (DrawingOnPrinter == 1 && PrintPart != singlePart) {
    EndPage(t);
  }
}

vb::String StoodFullRemark(int s, int c) {
  if (!engine::lateral::StoodFull(s, c)) return "";
  return "遊水池は満水位(H=" + vb::Format(Get(PondMaxLevel, s, c, 1), "###0.000") + "m)に達しました";
}

// Takes over only when no target is set, and set_ remembers that. A nested scope therefore leaves
// the outer target alone and does not clear it when it ends.
DrawTargetScope::DrawTargetScope(print::ReportTarget& t) : set_(PrintTarget == nullptr) {
  if (set_) PrintTarget = &t;
}
DrawTargetScope::~DrawTargetScope() {
  if (set_) PrintTarget = nullptr;
}

}  // namespace reports
