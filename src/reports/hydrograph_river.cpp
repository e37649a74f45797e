// The rainfall-runoff chapter of the river catchment at a pond's discharge point: its base tables
// and the time series of its runoff, for every pond of the network that discharges against a
// computed river level.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/driver_state.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/hydrograph_tables.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

namespace {

// Prints the table of the pond that CurrentStage and CurrentColumn name, so the caller's walk must
// have set both. The first block starts at PrintCurrentLine, as the heading or the pond's name
// line left it.
void PrintRiverTimeSeriesTable(print::ReportTarget& t, bool lastTable) {
  const int s = CurrentStage, c = CurrentColumn;
  const int formula = InflowFormula;
  // Waveform 5 is recorded rainfall. It has its own pitch and row limit here, and its table gains
  // a column for the recorded time.
  const bool recorded = Get(PondRiverRainWaveform, s, c) == 5;
  const double pitch = recorded ? Get(PondRiverRecordedRainPitch, s, c) : Get(engine::PondRiverRainStepMinutes, s, c);
  const long n = recorded ? RiverRecordedRowLimit(s, c) : static_cast<long>(Get(RiverRecordedRainComputedRows, s));
  long peak = 0;
  double largest = 0;
  for (long j = 1; j <= n; ++j) {
    const double q = Get(PondRiverRunoff, s, c, static_cast<int>(j));
    // The strict comparison keeps the first of several equal maxima; with no runoff above zero,
    // peak stays 0.
    if (q > largest) largest = q, peak = j;
  }
  // h is the column of the time, and the other columns count from it. With recorded rain it is 3,
  // which puts rain in 4, intensity or sum in 5 and runoff in 6; otherwise all stand one column
  // further left.
  const int h = recorded ? 3 : 2;
  auto headings = [&] {
    auto put = [](int col, const char* name, const char* unit) {
      PrintTableCells(1, col) = name;
      PrintTableCells(2, col) = unit;
    };
    put(1, "  No  ", "");
    if (recorded) put(2, "      実績日時      ", "");
    put(h, " 時　刻 ", "(分)");
    put(h + 1, " 雨　量 ", "R(mm)");
    put(h + 2, formula == 0 ? (recorded ? " 降雨強度 " : "降雨強度 ") : " { }の計 ", formula == 0 ? "Ri(mm/hr)" : "");
    put(h + 3, " 流 出 量 ", "Qo(m3/s)");
  };
  print::ClearPageTable();
  PrintTableFontSize = recorded && formula == 1 ? 3.0f : 3.5f;
  headings();
  TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 5, 6, 2, 0);
  blocks.SetReserve(4);
  long k = 0, number = 0;
  // Row 1 is time 0, so n steps need n + 1 rows: with 10-minute steps and n = 144 the last row
  // reads 1440 minutes.
  for (long step = 1; step <= n + 1; ++step) {
    const double time = TimeStepMinutes * (step - 1);
    const bool rainRow = IsRainRow(time, pitch);
    // k must advance before the thinning below can skip the row. Otherwise every rain row left out
    // would shift the rain values printed after it.
    if (rainRow) ++k;
    if (!PeakWindowThinning(step, {peak}, 10, PrintPitchSteps, n + 1)) continue;
    // Table rows 1 and 2 hold the name and unit of each column, so values start at row 3.
    const int row = blocks.NextRow() + 2;
    const int jj = static_cast<int>(step);
    PrintTableCells(row, 1) = FormatNumberPadded(++number, "####0");
    if (recorded) PrintTableCells(row, 2) = vb::Format(Get(PondRiverStepTime, s, c, jj), TimeStepMinutes >= 1 ? "!@@@@@@@@@@@@@@@@" : "!@@@@@@@@@@@@@@@@@@@");
    PrintTableCells(row, h) = FormatNumberPadded(time, PrintStepFormat);
    if (rainRow) {
      const double rain = recorded ? Get(PondRiverRecordedRain, s, c, static_cast<int>(k)) : Get(PondRiverDesignRain, s, c, static_cast<int>(k));
      PrintTableCells(row, h + 1) = FormatNumberPadded(rain, "##0.000");
      if (formula == 0) {
        const double in = Get(PondRiverRainIntensity, s, c, static_cast<int>(recorded ? step - 1 : k));
        PrintTableCells(row, h + 2) = FormatNumberPadded(in, "##0.000");
      }
    }
    // The braced sum has a value at every step, so it is written outside the test for rain rows.
    if (formula == 1) PrintTableCells(row, h + 2) = FormatNumberPadded(Get(PondRiverUnitHydroSeries, s, c, jj), DischargeFormat);
    PrintTableCells(row, h + 3) = FormatNumberPadded(Get(PondRiverRunoff, s, c, jj), DischargeFormat);
    // The rows gathered since the last full block go out at step n + 1. That step is passed to the
    // thinning as its last argument and has to survive it, or the end of the table would not be
    // drawn.
    if (blocks.Full() || step == n + 1) blocks.Flush(t, step == n + 1, headings);
  }
  EndTimeSeriesTable(t, lastTable);
}

}  // namespace
}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

void PrintRiverRainfallRunoffHydrographTable(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s0 = CurrentStage, c0 = CurrentColumn;
  auto line = [](vb::Single x, const vb::String& text) { PrintTextAt(x, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); };
  // 4 is also the number with which EndTimeSeriesTable closes the chapter.
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 4;

  // The final pond of a network prints the river of every pond that discharges against it.
  const bool network = StageCount > 1 && s0 >= StageCount;
  // The filter on the print kind applies to a network walk only; for a single pond,
  // WalkChapterPonds visits the current one without asking it.
  auto walk = [&](const std::function<void(int, int, bool)>& visit) {
    reports::WalkChapterPonds(network, [](int s) { return static_cast<int>(Get(StagePondCount, s)); },
                              [](int s, int c) { return Get(PondRiverLevelPrintKind, s, c) == 1; }, visit);
  };
  auto nameLine = [](int s, int c) { reports::PrintChapterPondLine(s, c); };

  PrintCurrentLine = 0;
  line(PrintLeftX, FormatNumberPadded(PrintSectionNumber, "0") + ". 河川用の時間・雨量・降雨強度・流出量");
  PrintCurrentLine += 2;
  line(PrintLeftX, vb::Space(2) + "○河川用の基本ハイドロ及び流量等");
  PrintCurrentLine += 1;
  walk([&](int s, int c, bool) {
    // With a single pond there is nothing to tell apart, so the name line is left out.
    if (network) nameLine(s, c);
    reports::PrintBaseHydrographTable(t, false, true);
  });

  // The arrival time in the title, printed for inflow formula 1, is that of the pond the chapter
  // started from, even when several ponds follow.
  reports::PrintTimeSeriesHeading(t, vb::Space(2) + "○河川用の時間・雨量・降雨強度・流出量 ",
                                  static_cast<double>(Get(PondRiverArrivalTime, s0, c0)));
  // The last flag makes that pond's table close the chapter; the tables before it just end their
  // page.
  walk([&](int s, int c, bool last) {
    if (network) nameLine(s, c);
    reports::PrintRiverTimeSeriesTable(t, last);
  });
}

}  // namespace print
