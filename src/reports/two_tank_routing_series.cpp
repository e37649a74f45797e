// The routing results of a two-tank pond step by step: the inflow tank and the regulating pond
// side by side, thinned outside the windows round the two tanks' peaks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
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
#include "reports/level_discharge_table.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

// Builds one text piece for each facility of the tank plus one for its crest, then prints them
// under the tank's name. Tank 1 is the inflow tank; any other number is taken as the regulating
// pond.
void PrintTwoTankOutletFacilityLines(int tank) {
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int n = tank == 1 ? Get(PondTwoTankFacilityCount, s, c, 1) : Get(PondOutletCount, s, c);
  std::vector<vb::String> pieces;
  // Reads one row of the arrays of the chosen tank. The two tanks keep their sizes in different
  // arrays, but both end in the same two text builders.
  auto piece = [&](int i, bool crest) {
    if (tank == 1) {
      // The kind of an ordinary facility is read from case 1, that of the crest from the current
      // case; the sizes come from the current case for both.
      const int kind = Get(PondCalcTwoTankFacilityKind, s, c, i, crest ? k : 1);
      const double bl = Get(PondTwoTankWidth, s, c, i, k), dl = Get(PondTwoTankHeight, s, c, i, k);
      const double d = Get(PondTwoTankDiameter, s, c, i, k), dl2 = Get(PondCalcTwoTankHeight2, s, c, i, k);
      // The two builders take the last sizes in opposite order: d before dl2 for the crest, dl2
      // before d for a facility. All are doubles, so a swap would compile unnoticed.
      return crest ? CrestPieceOf(kind, bl, dl, d, dl2, "HHWL") : FacilityPieceOf(kind, i, bl, dl, dl2, d);
    }
    const int kind = Get(PondCalcOutletType, s, c, i, k);
    const double bl = Get(PondCalcOutletWidth, s, c, i, k), dl = Get(PondCalcOutletHeight, s, c, i, k);
    // For the pond, PondCalcOutletSlope fills the argument that PondCalcTwoTankHeight2 fills for
    // the inflow tank.
    const double d = Get(PondCalcOrificeDiameter, s, c, i, k), dl2 = Get(PondCalcOutletSlope, s, c, i, k);
    return crest ? CrestPieceOf(kind, bl, dl, d, dl2, "HHWL") : FacilityPieceOf(kind, i, bl, dl, dl2, d);
  };
  for (int i = 1; i <= n; ++i) pieces.push_back(piece(i, false));
  // The crest stands in the row after the last facility: with n = 3 it is read from row 4. With n
  // = 0 it is the sole piece.
  pieces.push_back(piece(n + 1, true));
  PrintCurrentLine += 1;
  PrintFacilityPieces(tank == 1 ? "流入槽" : "調節池", pieces);
}

}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

// Prints the headings and facility lines, sizes the columns over the whole run, then fills the
// page table step by step and flushes it block by block. Stage, column and case come from shared
// state and must be set before the call.
void PrintTwoTankRoutingTimeSeriesReport(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
  const int nT = Get(PondTwoTankFacilityCount, s, c, 1);
  const int nP = Get(PondOutletCount, s, c);
  const bool recorded = Get(PondRainWaveform, s, c) == 5;
  const bool area = Get(PondHvInputMethod, s, c) == 1;
  // The same chapter number is given to EndChapter at the end; keep the two equal.
  PrintPendingChapter = 6;

  reports::PrintRoutingHeading(s, c, recorded);
  reports::PrintCaseCutOffLine(s, c, k);
  reports::PrintTwoTankOutletFacilityLines(1);
  reports::PrintTwoTankOutletFacilityLines(2);
  reports::PrintPitchNote();

  long last = reports::TwoTankLastStep();
  // A zero step or pitch leaves nothing to tabulate.
  if (TimeStepMinutes <= 0 || PrintPitchSteps < 1) last = 0;
  // The peak step of each tank. They steer both the thinning of rows and the marking of cells.
  const long p1 = reports::TwoTankPeakStep(s, c, 1, last), p2 = reports::TwoTankPeakStep(s, c, 2, last);

  // The columns of the two tanks; each value column's mask is sized by the largest value it prints.
  struct Column {
    vb::String name, sub, unit;
    // Also decides which tank's peak marks the cell.
    int tank;  // 0 the row's own columns, 1 inflow tank, 2 regulating pond
    // Takes the 1-based routing step. The functions capture locals by reference, so the list must
    // not outlive this call.
    std::function<double(long)> value;
    vb::String mask;
    bool level;
  };
  // For series indexed by step and tank.
  auto at = [](const auto& a, long j, int i) { return Get(a, static_cast<int>(j), i); };
  std::vector<Column> cols;
  cols.push_back({" 流入量 ", "", "Qim(m3/s)", 1, [&](long j) { return Get(PondInflowSeries, s, c, static_cast<int>(j)); }, "", false});
  cols.push_back({" 流入量 ", "(池から)", "Qoc(m3/s)", 1, [&](long j) { return Get(engine::PondTwoTankReturnFlow, s, c, static_cast<int>(j)); }, "", false});
  // The flow downstream is a difference of two outflow items of tank 1: with two facilities, item
  // 7 less item 2.
  cols.push_back({" 放流量 ", "(下流へ)", "Qom(m3/s)", 1, [&](long j) {
    return Get(RouteOutflowItems, nT + 5, static_cast<int>(j), 1) - Get(RouteOutflowItems, nT, static_cast<int>(j), 1); }, "", false});
  cols.push_back({" 水位 ", "", "Hm(m)", 1, [&](long j) { return at(RouteLevelSeries, j, 1); }, "", true});
  cols.push_back({" 貯留量 ", "", "Vm(m3)", 1, [&](long j) { return at(RouteStorageSeries, j, 1); }, "", false});
  cols.push_back({" 流入量 ", "(越流量)", "Qic(m3/s)", 2, [&](long j) { return Get(PondInflowTankOverflowSeries, s, c, static_cast<int>(j)); }, "", false});
  // The heading names a pump when the pond's first outlet is of type 4; the value is read from the
  // same item either way.
  cols.push_back({" 放流量 ", Get(PondCalcOutletType, s, c, 1, 1) == 4 ? "(ポンプ)" : "(流入槽へ)", "Qoc(m3/s)", 2,
                  [&](long j) { return Get(RouteOutflowItems, nP + 2, static_cast<int>(j), 2); }, "", false});
  cols.push_back({" 水位 ", "", "Hc(m)", 2, [&](long j) { return at(RouteLevelSeries, j, 2); }, "", true});
  // The optional area column has to agree with the head span of the pond below, 5 with it and 4
  // without.
  if (area) cols.push_back({" 水面積 ", "", "Fc(m2)", 2, [&](long j) { return at(RouteAreaSeries, j, 2); }, "", false});
  cols.push_back({" 貯留量 ", "", "Vc(m3)", 2, [&](long j) { return at(RouteStorageSeries, j, 2); }, "", false});
  const vb::String levelMask = reports::PrintedLevelMask(9);
  const vb::String flowDecimals = reports::DecimalsOf(DischargeFormat, 6), levelDecimals = reports::DecimalsOf(LevelFormat, 7);
  for (size_t i = 0; i < cols.size(); ++i) {
    // The first column takes the stored maximum inflow; the others are scanned over every step,
    // including those the thinning drops, so their width does not depend on the print pitch.
    double largest = i == 0 ? Get(PondMaxInflow, s, c) : 0;
    if (i != 0) {
      for (long j = 1; j <= last; ++j) largest = std::max(largest, cols[i].value(j));
    }
    const bool flow = vb::InStr(cols[i].unit, "m3/s") > 0;
    cols[i].mask = reports::MagnitudeMask(largest, flow ? flowDecimals : cols[i].level ? levelDecimals : vb::String(".000"));
    // Level cells are written with the wider level mask: head them over it, or they are squeezed.
    if (cols[i].level && vb::AnsiByteLength(levelMask) > vb::AnsiByteLength(cols[i].mask)) cols[i].mask = levelMask;
  }
  const int lead = recorded ? 3 : 2;
  // Run once before the loop and handed to Flush for further blocks, so it must be repeatable: col
  // starts at 1 on each call.
  auto headings = [&] {
    int col = 1;
    PrintTableCells(1, col++) = "  No  ";
    if (recorded) PrintTableCells(1, col++) = MieRainPatternUse == 1 ? " 実績時分 " : "    実績降雨日時    ";
    // col is not advanced here, because the unit below belongs to the same column.
    PrintTableCells(1, col) = recorded ? " 時　刻 " : " 時  刻 ";
    PrintTableCells(3, col++) = "(分)";
    for (const auto& cl : cols) {
      // The name sets the column's width: wide enough for the unit and the line under the name,
      // with a blank to spare, or the page table squeezes them into it.
      const long fit = std::max({vb::AnsiByteLength(cl.mask) + 2, vb::AnsiByteLength(cl.sub) + 1, vb::AnsiByteLength(cl.unit) + 1});
      // A mask of 8 bytes, a 10-byte second line and a 9-byte unit ask for 10, 11 and 10; the
      // widest, 11, is passed on as 9 blanks.
      PrintTableCells(1, col) = reports::CenterTextToHeaderWidth(cl.name, vb::Space(fit - 2));
      PrintTableCells(2, col) = cl.sub;
      PrintTableCells(3, col++) = cl.unit;
    }
    PrintTableCells(0, 2) = "流入槽";
    PrintTableCells(0, 3) = "調節池";
    // The spans must add up to the number of columns: 2 + 5 + 4 = 11 at the least, 3 + 5 + 5 = 13
    // at the most.
    PrintTableHeadSpans(0, 1) = static_cast<vb::Single>(lead);
    PrintTableHeadSpans(0, 2) = 5;
    PrintTableHeadSpans(0, 3) = area ? 5 : 4;
  };
  ClearPageTable();
  PrintTableFontSize = 0;  // fitted by the page table
  headings();

  long stride = 0;
  const double rainPitch = Get(PondRecordedRainPitch, s, c);
  if (recorded && MieRainPatternUse == 1 && rainPitch > 0 && rainPitch < TimeStepMinutes) {
    // Number of recorded rain steps in one routing step, rounded to nearest: 10 minutes over 2
    // gives 5. The extra 0.0001 keeps an exact half from falling short through rounding error.
    // Zero means labels are taken step for step.
    stride = static_cast<long>(std::floor(TimeStepMinutes / rainPitch + 0.5001));
  }
  const double endTime = Get(PondPeakTime, s, c, k);
  const bool endsAtBottom = Get(engine::PondRoutingEndCode, s, c) == 1;
  reports::TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 10, 4, 3, 1);
  blocks.SetReserve(4);
  long number = 0;
  for (long j = 1; j <= last; ++j) {
    // Dropped steps take no number and no table row. The final flush lies below this line, so the
    // last step has to pass the test for the table to be completed.
    if (!reports::PeakWindowThinning(j, {p1, p2}, 10, PrintPitchSteps, last)) continue;
    ++number;
    const int row = blocks.NextRow() + 3;
    // Step 1 is time 0: with 10-minute steps, step 4 is 30 minutes.
    const double tj = TimeStepMinutes * (j - 1);
    // Each tank's cells are marked at its own peak, the shared leading cells at either peak.
    const vb::String m1 = j == p1 ? "%U" : "", m2 = j == p2 ? "%U" : "", m0 = j == p1 || j == p2 ? "%U" : "";
    int col = 1;
    PrintTableCells(row, col++) = m0 + FormatNumberPadded(number, "####0");
    if (recorded) {
      vb::String label;
      if (MieRainPatternUse == 1) {
        // With a stride of 5, step 3 takes label 10. Step 1 gives 0, which the test below turns
        // into an empty cell.
        const long u = stride < 1 ? j : stride * (j - 1);
        // A label past the recorded steps leaves the cell empty.
        if (u > 0 && PondStepDateTime.Contains(s, c, static_cast<int>(u))) {
          label = m0 + vb::Format(vb::Mid(PondStepDateTime(s, c, static_cast<int>(u)), 12, 5), "!@@@@@");
        }
      } else {
        // The exclamation mark fills the placeholders from the left, so blanks go behind the text.
        // Steps under a minute get 19 places instead of 16, room for the seconds.
        label = m0 + vb::Format(Get(PondStepDateTime, s, c, static_cast<int>(j)), TimeStepMinutes >= 1 ? "!@@@@@@@@@@@@@@@@" : "!@@@@@@@@@@@@@@@@@@@");
      }
      PrintTableCells(row, col++) = label;
    }
    PrintTableCells(row, col++) = m0 + FormatNumberPadded(tj, PrintStepFormat);
    for (const auto& cl : cols) {
      PrintTableCells(row, col++) = (cl.tank == 1 ? m1 : m2) + FormatNumberPadded(cl.value(j), cl.level ? levelMask : cl.mask);
    }
    // tj is narrowed to Single before the comparison, since a fraction such as 0.1 differs between
    // Single and double. The note is appended to the row's last cell, the pond's storage.
    if (endsAtBottom && endTime == static_cast<vb::Single>(tj)) PrintTableCells(row, col - 1) += "(池底)";
    // Must come after the row is complete, the note included.
    if (blocks.Full() || j == last) blocks.Flush(t, j == last, headings);
  }
  reports::EndChapter(t, 6);
}

}  // namespace print
