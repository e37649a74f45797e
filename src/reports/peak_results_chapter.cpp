// The chapter of the largest values of every assumed outlet section: the current pond alone, or
// after the final pond of a network every pond as blocks side by side, band by band.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/array_access.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/peak_results.h"

namespace print {

using namespace model;
using reports::EndPage;
using reports::Get;

namespace {

void PrintLine(vb::Single x, const vb::String& text) {
  PrintTextAt(x, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0);
}

int PrintPondBlock(ReportTarget& t, vb::Single xOffset, int voidFlag) {
  if (Get(PondCaseCount, CurrentStage, CurrentColumn) > 0) return reports::PrintPeakCaseTable(t, xOffset, voidFlag);
  ClearPageTable();
  return reports::PrintPeakItemTable(t, xOffset);
}

// Lines of a pond's block below its heading.
int BlockHeight(int s, int c, bool lastStage) {
  const int cases = Get(PondCaseCount, s, c);
  int shown = 0, second = 0;
  for (int k = 1; k <= cases; ++k) {
    if (!reports::CaseListed(s, c, k)) continue;
    if (Get(PondCaseSelected, s, c, k) == 1) ++shown;
    if (!Get(PondCaseDischargeOver, s, c, k).empty() || !Get(PondCaseLevelOver, s, c, k).empty() ||
        Get(PondTableTopFlag, s, c) != 1 || Get(PondCaseHasTrench, s, c, k) == 1) {
      ++second;
    }
  }
  int r = shown;
  if (shown > 1 || (shown == 1 && cases > 1 && PrintAllCases == 1 && !lastStage)) ++r;
  const int infilModel = Get(PondInfilOutflowModel, s, c);
  int frame = 3;
  if (Get(PondDesignKind, s, c) == 9 && GuidelineInfiltration == 2) {
    if (infilModel == 1 || infilModel == 2) frame = 5;
    if (infilModel == 3) frame = 7;
  }
  return r + frame + second;
}

int BlockWidth(int s, int c) {
  // The trench column widens past its 14-byte heading to hold its storage lines (3.5 mm type).
  if (reports::PondVoidStorageFlag(s, c) == 1)
    return 115 + 28 + static_cast<int>(std::lround(std::max(0L, reports::PeakTrenchColumnBytes(s, c) + 2 - 14) * 1.75));
  const int mix = Get(PondOutletMix, s, c);
  return mix == 1 || mix == 2 || mix == 5 ? 115 + 18 : 115;
}

struct Band {
  int lastPond = 0;
  int height = 0;
};

// Bands of ponds side by side: the ponds of earlier stages fill bands across the page; the ponds
// of the last stage join the band before when they fit, else take their own.
std::vector<Band> PlanBands() {
  std::vector<Band> bands;
  const int stages = static_cast<int>(StageCount);
  const int area = static_cast<int>(PrintTableAreaWidth);
  int remaining = area, open = 0, p = 0;
  for (int s = 1; s <= stages; ++s) {
    for (int c = 1; c <= Get(StagePondCount, s); ++c) {
      ++p;
      const bool lastStage = s == stages;
      const int r = BlockHeight(s, c, lastStage), w = BlockWidth(s, c);
      if (p == 1) open = r;
      remaining -= w;
      if (lastStage || remaining < 0) {
        bands.push_back({p - 1, open});
        if (lastStage) {
          if (remaining < 0) bands.push_back({p, r});
          else bands.back() = {p, std::max(open, r)};
        }
        open = r;
        remaining = area - w;
      } else {
        open = std::max(open, r);
      }
    }
  }
  // A pond left in the open band after the last stage (none in a well-formed network) still prints.
  if (bands.empty() || bands.back().lastPond < p) bands.push_back({p, open});
  return bands;
}

void PrintNetworkBlocks(ReportTarget& t, int& lastRows) {
  PrintCurrentLine += 1;
  const std::vector<Band> bands = PlanBands();
  const int stages = static_cast<int>(StageCount);
  size_t b = 0;
  int n = 0, slot = -1;
  vb::Single offset = 0;
  for (int s = 1; s <= stages; ++s) {
    if (!(AutoHydroOption == 1 || (s == stages && AutoHydroOption == 2))) continue;
    for (int c = 1; c <= Get(StagePondCount, s); ++c) {
      ++n;
      CurrentStage = s;
      CurrentColumn = c;
      const int voidFlag = reports::PondVoidStorageFlag(s, c);
      if (b < bands.size() && n <= bands[b].lastPond) {
        if (b > 0 && n == bands[b - 1].lastPond + 1) {
          slot = 0;
          PrintCurrentLine += bands[b - 1].height + 2;
          if (PrintCurrentLine + bands[b].height + 2 >= PrintLinesPerPage) {
            EndPage(t);
            PrintCurrentLine = -1;
          }
        } else {
          ++slot;
        }
        offset = slot == 0 ? 0 : static_cast<vb::Single>(static_cast<int>((PrintTableRight - PrintTableLeft + 5) * slot));
        if (n == bands[b].lastPond) ++b;
      }
      vb::String heading = reports::PondPlaceHeading(s, c);
      if (s == stages) heading += "(最終池)";
      PrintLine(PrintLeftX + offset, heading);
      lastRows = PrintPondBlock(t, offset, voidFlag);
    }
  }
}

}  // namespace

void PrintRoutingPeakResultsReport(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  for (int i = 1; i <= 10; ++i) model::SetIfPresent(CircledNumbers, vb::String(kCircled[i - 1]), i);
  // Rows 0-15 hold the headings, the allowable row, two rows for each of five cases and the summary.
  if (PrintTableLastRow < 15) DimensionPageTable(15);

  const int s0 = CurrentStage, c0 = CurrentColumn;
  const int cases = Get(PondCaseCount, s0, c0);
  const bool single = PrintPart == 6;
  if (Get(PrintChapterFlags, 2) == 2 || single) {
    PrintCurrentLine = 0;
  } else {
    const int need = cases == 0 ? 11 : PrintAllCases == 1 ? 2 * cases + 10 : 12;
    if (PrintCurrentLine + need > PrintLinesPerPage) {
      EndPage(t);
      PrintCurrentLine = -1;
    }
  }
  const int stages = static_cast<int>(StageCount);
  // The report walks the stages once, so every start of this chapter goes into the index.
  PrintPendingChapter = 3;

  PrintCurrentLine += 1;
  const vb::String title = "計算結果（仮定断面ごとの各項目最大値）";
  PrintLine(PrintLeftX, single ? "　" + title : FormatNumberPadded(PrintSectionNumber, "0") + ". " + title);
  PrintCurrentLine += 1;

  int lastRows = 0;
  if (stages > 1 && CurrentStage == stages) {
    PrintNetworkBlocks(t, lastRows);
  } else {
    lastRows = PrintPondBlock(t, 0, reports::PondVoidStorageFlag(s0, c0));
  }
  CurrentStage = s0;
  CurrentColumn = c0;
  PrintCurrentLine += lastRows;
  if (single) return;

  if (CurrentStage == stages) {
    EndPage(t);
    PrintCurrentLine = 0;
    PrintRunoffControlEvaluationDiagram(t);
    PrintDesignWarningList();
  }
  reports::EndChapter(t, 3);
}

}  // namespace print
