// The rainfall-runoff chapter of a pond: its frame and pond loops, the time series of rainfall and
// inflows of each pond, and the tables of the outflows that arrive from the stages upstream.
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
#include "reports/hydrograph_tables.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"
#include "reports/rrl_catchment_report.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

namespace {

// Rounds a discharge half up to the printed precision: with a scale of 1000, 1.2346 gives
// floor(1235.1) / 1000 = 1.235. A scale of zero or less leaves the value as it is. Peaks are
// matched on values rounded this way.
double RoundQ(double v) { return DischargeRoundScale > 0 ? std::floor(v * DischargeRoundScale + 0.5) / DischargeRoundScale : v; }

// The stage must be above 1 because the caller then reads the arriving total of stage s - 1.
bool UpstreamFed(int s, int c) { return Get(PondCombinedUse, s, c) == 1 && s > 1 && Get(PondPositionOfIndex, s, c) == 5; }

// Character height of an upstream table of `columns` value columns 20 half-width characters wide
// beside the number and time: 3.6 mm, or 2.5 mm when the table would not fit, or smaller still.
vb::Single UpstreamTableFontSize(int columns) {
  // A half-width character counts as half its height wide. With 3 value columns and a font scale
  // of 1 this is (12 + 60) / 2 = 36, so height 3.6 needs 36 * 3.6 + 6 = 135.6 mm, the 6 being a
  // fixed allowance.
  const double perMm = (6 + 6 + 20.0 * columns) / 2 * PrintFontScale;  // mm per mm of height
  if (perMm * 3.6 + 6 <= PrintTableAreaWidth) return 3.6f;
  if (perMm * 2.5 + 6 <= PrintTableAreaWidth) return 2.5f;
  // Rounds down to a tenth so that the table does not outgrow the area: width 180 with 8 columns
  // at scale 1 gives 174 / 86 = 2.02, hence 2.0. The size does not go below 1.5, however many
  // columns there are.
  return static_cast<vb::Single>(std::max(1.5, std::floor((PrintTableAreaWidth - 6) / perMm * 10) / 10));
}

}  // namespace

// Shared end of the time series tables. Whichever way the page ends, the line counter returns to
// 0, so the next table or name line starts from the top. Pass last just for the table that closes
// the whole chapter.
void EndTimeSeriesTable(print::ReportTarget& t, bool last) {
  if (last) {
    EndChapter(t, 4);
  } else {
    EndPage(t);
  }
  PrintCurrentLine = 0;
}

// Prints the pond in CurrentStage and CurrentColumn in four steps: it finds the last step, then
// the peaks to print densely, then builds the list of flow columns, and finally fills the rows
// from that list. The recordedLimit comes from the pond the chapter started with and counts only
// for recorded rain whose pitch matches the time step.
void PrintPondTimeSeriesTable(print::ReportTarget& t, bool riverColumn, long recordedLimit, bool lastTable) {
  const int s = CurrentStage, c = CurrentColumn;
  const int formula = InflowFormula;
  const bool recorded = Get(PondRainWaveform, s, c) == 5;
  // Rain patterns change three things below: the time label is cut to hours and minutes, the rain
  // comes from PondRainSeries instead of the recorded series, and its index starts at 0.
  const bool patterns = recorded && MieRainPatternUse == 1;
  const bool upstream = UpstreamFed(s, c);
  // A rate of zero drops the infiltration columns, and so does design kind 9 with guideline
  // setting 2, whatever its rate.
  const bool infiltration = !(Get(PondDesignKind, s, c) == 9 && GuidelineInfiltration == 2) && Get(PondInfiltrationRate, s, c) != 0;
  const double pitch = recorded ? Get(PondRecordedRainPitch, s, c) : Get(engine::PondRainStepMinutes, s, c);
  long perStep = 0;
  if (patterns && Get(PondRecordedRainPitch, s, c) > 0 && Get(PondRecordedRainPitch, s, c) < TimeStepMinutes) {
    // Recorded steps per computing step, rounded to the nearest whole: a 10-minute step over a
    // 5-minute pitch gives 2. It stays 0 when the recorded pitch is not finer than the time step.
    perStep = static_cast<long>(std::floor(TimeStepMinutes / Get(PondRecordedRainPitch, s, c) + 0.5001));
  }

  // The last step, and the stage whose arriving total feeds the pond.
  long n = 0;
  int upStage = s;
  if (!upstream && !(StageCount == 2 && AutoHydroOption == 2)) {
    // Searching from the end finds the last step that still has inflow, so the zeros after it are
    // not printed.
    for (long j = Get(PondStepCount, s, c); j >= 1; --j) {
      if (Get(PondInflowSeries, s, c, static_cast<int>(j)) > 0) {
        n = j;
        break;
      }
    }
    // For waveform 4 the length of the rain replaces the step just found.
    if (Get(PondRainWaveform, s, c) == 4) n = RainStepCount;
    if (recorded) {
      // Tests whether the pitch holds a whole number of steps other than one. Pitch 60 over step
      // 10 gives 6, so RainStepCount is used; pitch 10 over step 10 gives 1, so the limit passed
      // in is used.
      const bool ownPitch = TimeStepMinutes > 0 && static_cast<long>(std::floor(Get(PondRecordedRainPitch, s, c) / TimeStepMinutes)) != 1;
      n = ownPitch ? static_cast<long>(RainStepCount) : recordedLimit;
    }
  } else {
    // The arriving total is stored by the stage it comes from, so the stage above sets the length
    // of the table.
    upStage = s - 1;
    n = Get(RecordedRainComputedRows, upStage);
  }
  // A pond without any positive inflow still gets a table as long as the rain.
  if (n == 0) n = RainStepCount;

  long peak = 0, second = 0;
  for (long j = 1; j <= n; ++j) {
    const int jj = static_cast<int>(j);
    // Tank kind 2 has two volumes and so two peaks, found where the storage equals its maximum to
    // three decimals. Later matches overwrite earlier ones, so on a flat top the last step counts.
    if (Get(PondTankKind, s, c) == 2) {
      auto r3 = [](double v) { return std::floor(v * 1000 + 0.5) / 1000; };
      if (Get(RouteStorageSeries, jj, 1) != 0 && r3(Get(RouteStorageSeries, jj, 1)) == r3(Get(PondMaxVolume, s, c, 1))) second = j;
      if (Get(RouteStorageSeries, jj, 2) != 0 && r3(Get(RouteStorageSeries, jj, 2)) == r3(Get(PondMaxVolume, s, c, 2))) peak = j;
    } else if (Get(PondInflowSeries, s, c, jj) != 0 && RoundQ(Get(PondInflowSeries, s, c, jj)) == RoundQ(Get(PondMaxInflow, s, c))) {
      peak = j;
    }
  }

  // Columns after the rainfall: the flows, in the order of their cells.
  struct Flow {
    vb::String name, unit;
    std::function<double(int)> value;
  };
  // The order of this list is the order of the columns. Its first entry, or the first two for
  // formula 1, have empty names because headings() writes fixed texts above them.
  std::vector<Flow> flows;
  // The array is held by reference and the pond by value. Pass arrays that outlive the table, not
  // temporaries, since the values are read later in the row loop.
  auto series = [&](const auto& a) { return [&a, s, c](int j) { return Get(a, s, c, j); }; };
  if (formula == 1) flows.push_back({"", "", series(PondUnitHydroSeries)});
  if (!upstream) {
    if (!infiltration) {
      flows.push_back({"", "", series(PondInflowSeries)});
    } else {
      // With infiltration the runoff column shows the inflow before the loss, then the loss, then
      // the net series that stands alone in the other branch.
      flows.push_back({"", "", series(PondEnteredInflowSeries)});
      flows.push_back({" 浸 透 量 ", "Qs(m3/s)", series(engine::PondCatchmentInfiltration)});
      flows.push_back({"合成流出量", "Qc=Qo-Qs", series(PondInflowSeries)});
    }
  } else {
    flows.push_back({"", "", series(PondEnteredInflowSeries)});
    if (infiltration) flows.push_back({" 浸 透 量 ", "Qs(m3/s)", series(engine::PondCatchmentInfiltration)});
    // The total belongs to the stage above and has no pond index, so it cannot go through
    // series().
    flows.push_back({"  上流池からの  ", "流入量Qok(m3/s)", [upStage](int j) { return Get(StageGivenInflowTotal, upStage, j); }});
    // With "-Qs" the unit is wider than the name: the blanks widen the column to hold it.
    const bool less = Get(PondInfiltrationRate, s, c) != 0;
    flows.push_back({less ? "  合成流出量  " : "合成流出量", vb::String("Qc=Qo+Qok") + (less ? "-Qs" : ""), series(PondInflowSeries)});
  }
  if (riverColumn) flows.push_back({" 流 出 量 ", "Qor(m3/s)", series(PondRiverRunoff)});

  // Column of the time. Rain is at h + 1, intensity or braced sum at h + 2, runoff at h + 3 and
  // any further flows from h + 4.
  const int h = recorded ? 3 : 2;
  auto headings = [&] {
    auto put = [](int col, const char* name, const char* unit) {
      PrintTableCells(1, col) = name;
      PrintTableCells(2, col) = unit;
    };
    if (recorded && formula != 0 && formula != 1) return;  // no fixed headings
    put(1, "  No  ", "");
    if (recorded) {
      put(2, patterns && formula == 0 ? " 実績時分 " : "      実績日時      ", "");
      put(3, " 時　刻 ", "(分)");
      put(4, " 雨　量 ", "R(mm)");
      put(5, formula == 0 ? " 降雨強度 " : " { }の計 ", formula == 0 ? "Ri(mm/hr)" : "");
      put(6, " 流 出 量 ", "Qo(m3/s)");
    } else {
      put(2, " 時　刻 ", "(分)");
      put(3, " 雨　量 ", "R(mm)");
      // the modified RRL method takes its rain from the same hyetograph as the rational formula
      const bool intensity = formula == 0 || formula == 2;
      put(4, intensity ? "降雨強度 " : " { }の計 ", intensity ? "Ri(mm/hr)" : "");
      put(5, " 流 出 量 ", "Qo(m3/s)");
    }
    // Appended flows stand after the braced sum and the runoff.
    int col = h + 4;
    // Skips the flows that already have fixed headings: sum and runoff for formula 1, runoff alone
    // otherwise. A new column put at the front of the list must change this start as well.
    for (size_t i = (formula == 1 ? 2 : 1); i < flows.size(); ++i) {
      PrintTableCells(1, col) = flows[i].name;
      PrintTableCells(2, col++) = flows[i].unit;
    }
  };
  print::ClearPageTable();
  PrintTableFontSize = recorded && formula == 1 ? 3.0f : 3.5f;
  headings();

  TimeSeriesBlocks blocks;
  blocks.Start(PrintCurrentLine, 5, 6, 2, 0);
  blocks.SetReserve(4);
  // Plain recorded rain starts at 1, so its first rain row reads entry 2; the other series start
  // with entry 1.
  long k = recorded && !patterns ? 1 : 0, number = 0;
  for (long step = 1; step <= n + 1; ++step) {
    const double time = TimeStepMinutes * (step - 1);
    const bool rainRow = IsRainRow(time, pitch);
    // Counted before the thinning, so that the index keeps pace with the rain on rows that are not
    // printed.
    if (rainRow) ++k;
    // Steps within ten of a peak, every pitch-th step and the step after the last.
    if (!PeakWindowThinning(step, {peak, Get(PondTankKind, s, c) == 2 ? second : peak}, 10, PrintPitchSteps, n + 1)) continue;
    const int row = blocks.NextRow() + 2;
    ++number;
    PrintTableCells(row, 1) = FormatNumberPadded(number, "####0");
    // These zeros are only defaults for the row at time 0. They must be written first, because the
    // rain and flow cells below overwrite them wherever there is a value.
    if (time == 0) {
      PrintTableCells(row, h + 1) = FormatNumberPadded(0.0, "##0.000");
      PrintTableCells(row, h + 2) = FormatNumberPadded(0.0, "##0.000");
      PrintTableCells(row, h + 3) = FormatNumberPadded(0.0, DischargeFormat);
    }
    if (recorded) {
      if (patterns) {
        // Converts the computing step to a recorded one: with perStep 2, step 4 starts at recorded
        // step 6. Step 1 gives 0, which is not a valid label, so its cell stays empty.
        const long label = perStep < 1 ? step : perStep * (step - 1);
        // A label past the recorded steps leaves the cell empty.
        if (label > 0 && PondStepDateTime.Contains(s, c, static_cast<int>(label))) {
          // Characters 12 to 16 are the hours and minutes: "2001/07/15 13:40" gives "13:40".
          PrintTableCells(row, 2) = vb::Format(vb::Mid(PondStepDateTime(s, c, static_cast<int>(label)), 12, 5), "!@@@@@");
        }
      } else {
        PrintTableCells(row, 2) = vb::Format(Get(PondStepDateTime, s, c, static_cast<int>(step)), TimeStepMinutes >= 1 ? "!@@@@@@@@@@@@@@@@" : "!@@@@@@@@@@@@@@@@@@@");
      }
    }
    PrintTableCells(row, h) = FormatNumberPadded(time, PrintStepFormat);
    if (rainRow) {
      const double rain = recorded && !patterns ? Get(PondRecordedRain, s, c, static_cast<int>(k)) : Get(PondRainSeries, s, c, static_cast<int>(k));
      // Going through single precision makes the three decimals those of the single value, not of
      // extra digits that a double might carry.
      PrintTableCells(row, h + 1) = FormatNumberPadded(static_cast<double>(static_cast<float>(rain)), "##0.000");
      if (formula == 0 || (formula == 2 && !recorded)) {
        // Recorded intensity is stored per computing step, the other per rain row, hence the two
        // indexes.
        const double in = Get(PondIntensitySeries, s, c, static_cast<int>(recorded ? step : k));
        PrintTableCells(row, h + 2) = FormatNumberPadded(static_cast<double>(static_cast<float>(in)), "##0.000");
      }
    }
    // Formula 1 has no intensity, so its first flow, the braced sum, takes that column at h + 2.
    // For the others the flows begin with the runoff at h + 3.
    int col = h + 2 + (formula == 1 ? 0 : 1);
    for (const auto& f : flows) PrintTableCells(row, col++) = FormatNumberPadded(f.value(static_cast<int>(step)), DischargeFormat);
    // Step n + 1 must get past the thinning, since it sends out the last, partly filled block.
    if (blocks.Full() || step == n + 1) blocks.Flush(t, step == n + 1, headings);
  }
  EndTimeSeriesTable(t, lastTable);
}

// Prints one table for each stage above the current one, with the flow of each pond and their
// total as it arrives at the pond in position 5 of the next stage. It runs after the pond's own
// time series and takes the next section number.
void PrintUpstreamInflowTables(print::ReportTarget& t, bool endsReport) {
  const int s0 = CurrentStage;
  PrintSectionNumber += 1;
  PrintCurrentLine = 0;
  print::PrintRichTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                         FormatNumberPadded(PrintSectionNumber, "0") + ". 上流池からの流入量(Qoki(m3/s))" + " （()は池迄の洪水到達時間(分)）", 0, 4, 0);
  PrintCurrentLine += 1;
  // Depends on the stage the chapter is for, not on the stage of the table, so in a final pond's
  // chapter each of these tables gets the two extra columns.
  const bool finalColumns = StageCount > 1 && s0 == StageCount;
  for (int s = 1; s <= s0 - 1; ++s) {
    // Index of the pond that receives the flow of stage s; its title and inflow fill the last
    // columns.
    const int r = Get(PondIndexAtPosition, s + 1, 5);
    const int ponds = Get(StagePondCount, s);
    PrintCurrentLine += 1;
    print::PrintRichTextAt(PrintLeftX + 5, PrintTopY + 5 * PrintCurrentLine, 0,
                           "(" + vb::Format(static_cast<double>(s), "0") + ") " + vb::Format(static_cast<double>(s + 1), "0") + "段目の" +
                               Get(CircledNumbers, r) + (s + 1 != StageCount ? "池" : "(最終池)") + "(" + Get(PondFileTitles, s + 1, r) + ")" + "への流入",
                           0, 4, 0);
    auto headings = [&] {
      PrintTableCells(1, 1) = "  No  ";
      PrintTableCells(1, 2) = " 時刻 ";
      PrintTableCells(2, 2) = " (分)";
      int col = 3;
      for (int c = 1; c <= ponds; ++c, ++col) {
        // From stage 2 on, the pond in position 5 is itself fed from above and is named by stage
        // and number; the others go by their file titles.
        PrintTableCells(1, col) = Get(PondPositionOfIndex, s, c) == 5 && s >= 2 ? vb::Format(static_cast<double>(s), "0") + "段目" + Get(CircledNumbers, c)
                                                                                  : Get(PondFileTitles, s, c);
        PrintTableCells(2, col) = "(" + FormatNumberPadded(Get(PondDownstreamArrivalMinutes, s, c), "##0") + " min)";
      }
      PrintTableCells(1, col) = finalColumns ? "流入小計 " : "  TOTAL ";
      PrintTableCells(2, col++) = "Qok(m3/s)";
      if (finalColumns) {
        PrintTableCells(1, col) = Get(PondFileTitles, s + 1, r);
        PrintTableCells(2, col++) = "Qo(m3/s)";
        PrintTableCells(1, col) = " 全流入量 ";
        PrintTableCells(2, col) = "Qc=Qo+Qok";
      }
    };
    print::ClearPageTable();
    headings();
    // Value columns are the ponds, the total and, for the final pond, two more: 3 ponds make 4 or
    // 6.
    PrintTableFontSize = UpstreamTableFontSize(ponds + 1 + (finalColumns ? 2 : 0));
    const long n = Get(RecordedRainComputedRows, s);
    // The starting values are outside the expected range so that the first pond replaces them. One
    // window covers all ponds: peaks at steps 70 and 75 print every step from 60 to 85.
    long start = 10000, end = 0;
    for (int c = 1; c <= ponds; ++c) {
      long peak = 0;
      for (long j = 1; j <= n; ++j) {
        const double q = Get(PondInflowSeries, s, c, static_cast<int>(j));
        if (q != 0 && RoundQ(q) == RoundQ(Get(PondMaxInflow, s, c))) peak = j;
      }
      // A pond without inflow has peak 0 and moves the start to -10, so the window then begins
      // with the first step.
      start = std::min(start, peak - 10);
      end = std::max(end, peak + 10);
    }
    // The total at the peak step of the stage's first pond, rounded as printed, is the value
    // looked for in the rows below.
    const double reference = RoundQ(Get(StageGivenInflowTotal, s, Get(engine::PondInflowPeakStep, s, 1)));
    bool underlined = false;
    TimeSeriesBlocks blocks;
    blocks.Start(PrintCurrentLine, 5, 6, 2, 0);
    blocks.SetReserve(4);
    blocks.SetColumnRule(1);
    blocks.SetAcrossFraction(0.05f);
    long number = 0;
    for (long step = 1; step <= n; ++step) {
      // The pitch is tested first, which also keeps a pitch of 0 out of the remainder. A pitch of
      // 6 prints steps 1, 7, 13 and so on; step n is printed in any case, because the last flush
      // depends on it.
      if (!((PrintPitchSteps >= 1 && (step - 1) % PrintPitchSteps == 0) || (step >= start && step <= end) || step == n)) continue;
      const int jj = static_cast<int>(step);
      ++number;
      const double total = Get(StageGivenInflowTotal, s, jj);
      vb::String mark;
      // Marks just the first printed row that shows the reference value, since a flat peak can
      // repeat it. A reference of zero marks nothing.
      if (reference != 0 && !underlined && AutoHydroOption == 1 && RoundQ(total) == reference) {
        mark = "%U";
        underlined = true;
      }
      const int row = blocks.NextRow() + 2;
      int col = 1;
      // Puts the mark before every cell of the row and moves to the next column, so the calls
      // below must follow the order of the headings.
      auto cell = [&](const vb::String& v) { PrintTableCells(row, col++) = mark + v; };
      cell(FormatNumberPadded(number, "####0"));
      cell(FormatNumberPadded(TimeStepMinutes * (step - 1), PrintStepFormat));
      for (int c = 1; c <= ponds; ++c) cell(FormatNumberPadded(Get(PondGivenInflowSeries, s, c, jj), DischargeFormat));
      cell(FormatNumberPadded(total, DischargeFormat));
      if (finalColumns) {
        const double whole = Get(PondInflowSeries, s + 1, r, jj);
        // The receiving pond's own runoff is what remains of its whole inflow. The 0.5001 makes up
        // for the error of the subtraction: at a scale of 1000, a difference of 0.00049999 that
        // should be 0.0005 still rounds to 0.001.
        const double own = DischargeRoundScale > 0 ? std::floor((whole - total) * DischargeRoundScale + 0.5001) / DischargeRoundScale : whole - total;
        cell(FormatNumberPadded(own, DischargeFormat));
        cell(FormatNumberPadded(whole, DischargeFormat));
      }
      if (blocks.Full() || step == n) blocks.Flush(t, step == n, headings);
    }
    // Even the last stage leaves the chapter open when the river chapter is to follow.
    EndTimeSeriesTable(t, s == s0 - 1 && endsReport);
  }
}

// Calls visit for the current pond alone or, in a network, for the ponds of stages 1 up to the
// current one that pass printed. A stage for which pondsOf gives 0 is passed over. The last
// argument of visit is true for the final column of the current stage.
void WalkChapterPonds(bool network, const std::function<int(int)>& pondsOf, const std::function<bool(int, int)>& printed,
                      const std::function<void(int, int, bool)>& visit) {
  // The walk overwrites both globals, so the loop bound and the final restore need these copies.
  const int s0 = CurrentStage, c0 = CurrentColumn;
  if (!network) {
    visit(s0, c0, true);
    return;
  }
  for (int s = 1; s <= s0; ++s) {
    const int ponds = pondsOf(s);
    for (int c = 1; c <= ponds; ++c) {
      if (!printed(s, c)) continue;
      // The table routines take their pond from these globals, not from arguments, so both must be
      // set before the visit.
      CurrentStage = s;
      CurrentColumn = c;
      visit(s, c, s == s0 && c == ponds);
    }
  }
  // Callers go on reading the current pond after the walk.
  CurrentStage = s0;
  CurrentColumn = c0;
}

void PrintTimeSeriesHeading(print::ReportTarget& t, vb::String title, double arrivalMinutes) {
  PrintCurrentLine = 0;
  // The arrival time is shown as a fraction of an hour: 30 minutes print as "(tc=30/60 時間)".
  if (InflowFormula == 1) title += "(tc=" + vb::Format(arrivalMinutes, "#0") + "/60 時間)";
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0, title, 0, 4, 0);
  PrintPitchNote(4);
  PrintCurrentLine += 1;
  if (InflowFormula == 1) {
    PrintCurrentLine += 1;
    print::PrintInflowFormula(t, 8.0f);
    PrintCurrentLine += 1;
  }
}

// Moves down a line before printing and leaves the counter on the name, from where the pond's
// table goes on.
void PrintChapterPondLine(int s, int c) {
  PrintCurrentLine += 1;
  print::PrintTextAt(PrintLeftX, PrintTopY + 5 * PrintCurrentLine, 0,
                     vb::Space(4) + HydroPondName(s, c) + (StageCount > 1 && s == StageCount ? "(最終池)" : ""), 0, 4, 0);
}

}  // namespace reports

namespace print {

using namespace model;
using reports::Get;

// Prints the base tables first, then the time series and, for a pond fed from upstream, the tables
// of arriving flow. Each part has to know whether another follows, because only the last one may
// close the chapter.
void PrintRainfallRunoffHydrographTable(ReportTarget& t) {
  // The primitives draw on the shared target: the one this chapter is given.
  PrintTarget = &t;
  const int s0 = CurrentStage, c0 = CurrentColumn;
  const bool riverSame = AnyRiverPondRain == 1 && AnyRiverOwnRain == 0;
  const int kind = Get(PondDesignKind, s0, c0);
  bool riverChapter = false;
  if (!((kind == 11 || kind == 12) && DesignMode == 1)) {
    // The river gets a chapter of its own when its rain differs, or when it shares the rain but
    // its arrival time is longer than one step: with 5-minute steps, 10 minutes qualify and 5 do
    // not. The chapter is then left open here.
    riverChapter = RiverLevelConsidered == 1 && Get(PondRiverLevelEffect, s0, c0) == 1 && Get(PondRiverLevelSource, s0, c0) == 1 &&
                   (Get(PondRiverRainSameAsPond, s0, c0) == 2 ||
                    (Get(PondRiverRainSameAsPond, s0, c0) == 1 && Get(PondRiverArrivalTime, s0, c0) > TimeStepMinutes));
  }
  const long limit = Get(PondRainWaveform, s0, c0) == 5 ? reports::RecordedRowLimit(s0, c0) : 0;
  if (CurrentStage == StageCount || PrintStagePassCount == 1) PrintPendingChapter = 4;
  auto line = [](vb::Single x, const vb::String& text) { PrintTextAt(x, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); };
  // The river's runoff stands beside the pond's when the river shares the pond's rainfall.
  auto riverColumn = [&](int s, int c) {
    // For a pond that shares the rain, this is the reverse of the arrival time test above, so its
    // river runoff is not shown both as a column here and in the river chapter.
    return riverSame && (Get(PondRiverRainSameAsPond, s, c) != 1 || Get(PondRiverArrivalTime, s, c) <= TimeStepMinutes);
  };

  PrintCurrentLine = 0;
  line(PrintLeftX, FormatNumberPadded(PrintSectionNumber, "0") + ". " + (AnyRiverOwnRain == 1 ? "池用の" : "") + "時間・雨量・降雨強度・流出量");
  PrintCurrentLine += 2;
  vb::String heading = vb::Space(2) + "○基本ハイドロ及び流量等 ";
  if (DesignMode != 1 && AnyPondRainDiffers == 0) {
    heading += reports::HydroPondName(s0, c0);
    // A pond without a catchment has its name printed on a line of its own; the heading is then
    // reused for the note that the conditions are those of other ponds.
    if (reports::PondRunoffArea(s0, c0) == 0) {
      line(PrintLeftX, heading);
      PrintCurrentLine += 1;
      heading = vb::Space(4) + "本池は流域なし､他池の流域の条件";
    }
  }
  line(PrintLeftX, heading);
  if (Get(PondRainWaveform, s0, c0) == 5 && MieRainPatternUse == 1) {
    PrintCurrentLine += 1;
    line(PrintLeftX, vb::Space(4) + "降雨パターン" + vb::Format(static_cast<double>(RainPatternNumber), "0") + "(" +
                         vb::Format(static_cast<double>(RecordedRainFactor), "0.0") + "倍)" + RainPatternPlace1 +
                         (RainPatternPlace2.empty() ? vb::String() : "(" + RainPatternPlace2 + ")"));
  }

  // The ponds of the network a final pond's chapter walks: every stage up to its own.
  auto walk = [&](bool filtered, const std::function<void(int, int, bool)>& visit) {
    // When the rain is the same everywhere, the filtered walk stays with the current pond, as one
    // base table then serves the whole network. The unfiltered walk still visits the ponds for
    // their time series.
    const bool network = StageCount > 1 && s0 >= StageCount && (!filtered || AnyPondRainDiffers != 0);
    // With option 2 the stages above report no ponds, so only the final stage is walked.
    reports::WalkChapterPonds(network, [&](int s) { return AutoHydroOption == 1 || (AutoHydroOption == 2 && s == s0) ? Get(StagePondCount, s) : 0; },
                              [&](int s, int c) { return !filtered || Get(PondRainDiffersFromFinal, s, c) == 1 || s == StageCount; }, visit);
  };
  auto nameLine = [](int s, int c) { reports::PrintChapterPondLine(s, c); };
  const bool network = StageCount > 1 && s0 >= StageCount;
  walk(true, [&](int s, int c, bool) {
    if (network && AnyPondRainDiffers != 0) nameLine(s, c);
    reports::PrintBaseHydrographTable(t, riverColumn(s, c));
  });
  // For this combination the chapter consists of the base tables alone.
  if (Get(PondInfilOutflowModel, s0, c0) == 1 && kind == 9 && GuidelineInfiltration == 2) return;

  // Section 2: the time series.
  reports::PrintTimeSeriesHeading(t, vb::Space(2) + "○時間・雨量・降雨強度・流出量 ",
                                  static_cast<double>(Get(PondArrivalTime, s0, c0)));
  // Must stay the same test as UpstreamFed, which decides whether the time series has a column for
  // the flow from upstream.
  const bool upstream = Get(PondCombinedUse, s0, c0) == 1 && s0 > 1 && Get(PondPositionOfIndex, s0, c0) == 5;
  const bool endsReport = !riverChapter;
  walk(false, [&](int s, int c, bool last) {
    if (network) nameLine(s, c);
    // The last pond's table closes the chapter only if neither the upstream tables nor the river
    // chapter come after it.
    reports::PrintPondTimeSeriesTable(t, riverColumn(s, c), limit, last && !upstream && endsReport);
  });
  if (upstream) reports::PrintUpstreamInflowTables(t, endsReport);
}

}  // namespace print
