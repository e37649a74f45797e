// The chapter of how a pond's inflow was built from its rainfall: the base tables of the design
// or recorded rainfall, the time series of rainfall and inflows, and the inflows from upstream.
#include "reports/hydrograph_tables.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/recorded_rain_duration.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/page_table.h"
#include "print/print_text.h"
#include "reports/peak_window.h"
#include "reports/report_common.h"
#include "reports/routing_time_series.h"
#include "reports/rrl_catchment_report.h"

namespace reports {

using namespace model;
using model::FormatNumberPadded;

namespace {

// Turns the rainfall of the current pond, or of its river catchment, into the base table of the
// runoff chapter. The entry function at the end chooses between a line for a missing catchment, a
// table of recorded rainfall and a table of design rainfall stepped through an intensity formula.
// Both table printers write into the shared page-table cells, at rows handed out by a
// TimeSeriesBlocks object, and flush them when a block is full or the data end. CurrentStage and
// CurrentColumn select the pond, and PrintCurrentLine carries the vertical position from one call
// to the next.
void Line(vb::Single x, const vb::String& text) { print::PrintTextAt(x, PrintTopY + 5 * PrintCurrentLine, 0, text, 0, 4, 0); }

// The leading "!" makes VB's Format fill the mask from the left, so shorter dates are padded on
// the right; steps under one minute get a wider mask.
vb::String DateMask() { return TimeStepMinutes >= 1 ? "!@@@@@@@@@@@@@@@@" : "!@@@@@@@@@@@@@@@@@@@"; }

// Form 1 is a/(x+b)^(n/m), form 2 puts √x in place of x, and other values give a/(x^(n/m)+b). With
// form 0, a=1000, b=10, n=m=1 and x=10 the result is 1000/(10+10) = 50. A returned 0 is an
// intensity only if `applied` is true, so callers must test the flag and not the value.
double FormulaIntensity(int form, double a, double b, double n, double m, double x, bool& applied) {
  applied = false;
  if (m <= 0) return 0;
  applied = true;
  if (form == 1) return a / std::pow(x + b, n / m);
  if (form == 2) {
    // The comma expression clears the flag and returns 0, which keeps a negative x out of the
    // square root.
    if (x <= 0) return applied = false, 0.0;
    return a / std::pow(std::sqrt(x) + b, n / m);
  }
  return a / (std::pow(x, n / m) + b);
}

// Rows of a block beside or below the last, by the chapter's block rule.
void StartBlocks(TimeSeriesBlocks& blocks, int headerRows, vb::Single indent, vb::Single rule, vb::Single fraction) {
  blocks.Start(PrintCurrentLine, 5, indent, headerRows, 0);
  blocks.SetReserve(headerRows + 2);
  blocks.SetColumnRule(rule);
  blocks.SetAcrossFraction(fraction);
}

// Kind 9 alone is not enough: the project-wide guideline setting must be 2 as well.
bool InfiltrationOnly(int s, int c) { return Get(PondDesignKind, s, c) == 9 && GuidelineInfiltration == 2; }

}  // namespace

vb::String HydroPondName(int s, int c) {
  return vb::Format(static_cast<double>(s), "#0") + "段目" + Get(CircledNumbers, c) + "(" + Get(PondFileTitles, s, c) + ")";
}

// The braces fill the struct by position: merge, junction, unit factor, then a, b, n, m of the
// first, second and merged formula. Reordering the fields of RainFormulas or RainFormula silently
// mixes up coefficients here and in the river variant.
RainFormulas PondRainFormulas(int s, int c) {
  return {Get(PondMergeTwoFormulas, s, c), Get(PondFormulaJunctionMinutes, s, c), Get(PondTiUnitFactor, s, c),
          {Get(PondFormula1A, s, c), Get(PondFormula1B, s, c), Get(PondExponentN1, s, c), Get(PondExponentM1, s, c)},
          {Get(PondFormula2A, s, c), Get(PondFormula2B, s, c), Get(PondExponentN2, s, c), Get(PondExponentM2, s, c)},
          {Get(PondMergedFormulaA, s, c), Get(PondMergedFormulaB, s, c), Get(PondExponentNMerged, s, c), Get(PondExponentMMerged, s, c)}};
}

RainFormulas RiverRainFormulas(int s, int c) {
  return {Get(PondRiverMergeTwoFormulas, s, c), Get(PondRiverFormulaJunctionMinutes, s, c), Get(PondRiverTiUnitFactor, s, c),
          {Get(PondRiverFormula1A, s, c), Get(PondRiverFormula1B, s, c), Get(PondRiverFormula1N, s, c), Get(PondRiverFormula1M, s, c)},
          {Get(PondRiverFormula2A, s, c), Get(PondRiverFormula2B, s, c), Get(PondRiverFormula2N, s, c), Get(PondRiverFormula2M, s, c)},
          {Get(PondRiverMergedFormulaA, s, c), Get(PondRiverMergedFormulaB, s, c), Get(PondRiverMergedFormulaN, s, c),
           Get(PondRiverMergedFormulaM, s, c)}};
}

// Picks the formula valid at t, evaluates it in the formula's own time unit and falls back to
// `previous` when it cannot be applied. Outside the mean case it also writes the chosen
// coefficients to the engine's RainCur globals, so a call is not free of side effects.
double DesignIntensity(const RainFormulas& f, double t, double previous) {
  // With a factor of 60, t = 90 minutes becomes x = 1.5; a factor of 0 counts as 1 to avoid the
  // division by zero.
  const double x = t / (f.unitFactor != 0 ? f.unitFactor : 1.0);
  bool applied = false;
  // 9999 is a marker for averaging and not a junction time, so it must be tested before t is
  // compared with the junction.
  if (f.junction == 9999) {
    // The mean of both formulas, when both have an exponent.
    if (f.first.n == 0 || f.second.n == 0) return previous;
    bool a1 = false, a2 = false;
    const double r1 = FormulaIntensity(IntensityStandard, f.first.a, f.first.b, f.first.n, f.first.m, x, a1);
    const double r2 = FormulaIntensity(IntensityStandard, f.second.a, f.second.b, f.second.n, f.second.m, x, a2);
    // One usable formula is not enough for a mean: 60 and 40 give 50, but if either failed the
    // previous intensity stays.
    return a1 && a2 ? (r1 + r2) / 2 : previous;
  }
  // The junction is compared with t in minutes and not with the converted x. At a junction of 60,
  // t = 60 still uses the first formula and t = 70 the second; a merge value other than 2 uses the
  // merged one throughout.
  const RainFormula& g = f.merge == 2 ? (t > f.junction ? f.second : f.first) : f.merged;
  // The globals are set even if the formula then turns out not to apply. They hold n and m in
  // single precision, while the calculation below keeps the doubles.
  engine::RainCurA = g.a, engine::RainCurB = g.b, engine::RainCurN = static_cast<vb::Single>(g.n), engine::RainCurM = static_cast<vb::Single>(g.m);
  const double r = FormulaIntensity(IntensityStandard, g.a, g.b, g.n, g.m, x, applied);
  return applied ? r : previous;
}

double DesignIntensity(int s, int c, double t, double previous) { return DesignIntensity(PondRainFormulas(s, c), t, previous); }

int DesignRainSteps(int choice, double hours, double step) {
  double used = choice == 1 ? 24.0 : hours;
  // A rainfall shorter than a day overrides the choice. At a 10-minute step, choice 1 with 48
  // hours gives 6 × 24 = 144 steps, another choice gives 288, and 6 hours give 36 under either.
  if (hours < 24) used = hours;
  // Without a pitch there are no steps (never the count of an earlier table).
  return step > 0 ? static_cast<int>(std::floor(60 / step * used + 0.5)) : 0;
}

int DesignRainSteps(int s, int c) {
  return DesignRainSteps(Get(PondDurationChoice, s, c), Get(PondRainDurationHours, s, c), Get(engine::PondRainStepMinutes, s, c));
}

bool IsRainRow(double time, double pitch) {
  if (time == 0 || pitch <= 0) return false;
  if (TimeStepMinutes < 1) return engine::IsNotMultipleOfStep(static_cast<vb::Single>(time), static_cast<vb::Single>(pitch)) == 0;
  // Dividing in single precision drops tiny errors accumulated in the double time, which would
  // otherwise spoil the whole-number test. At a pitch of 10, time 30 gives 3 and passes, while 25
  // gives 2.5 and fails.
  const float q = static_cast<float>(time) / static_cast<float>(pitch);
  return std::floor(q) == q;
}

long RecordedRowLimit(double durationMinutes, double pitch, long rows) {
  // 60 minutes at a pitch of 10 give 6 + 2 = 8. The printing loop starts at index 2, so a limit of
  // 8 means 7 rows; without a pitch the entered row count decides alone.
  const long limit = pitch > 0 ? static_cast<long>(std::floor(durationMinutes / pitch + 2)) : 0;
  return std::max(limit, rows);
}

namespace {

// The duration functions read the current pond: make it (s, c) for the call.
double DurationOfPond(int s, int c, const std::function<vb::Single()>& duration) {
  // An unset service counts as a duration of 0, which leaves the limit to the entered rows or the
  // minimum of 2.
  if (!duration) return 0;
  // The caller's pond is put back after the call, because the rest of the chapter reads the same
  // two globals.
  const vb::Integer stage = CurrentStage, column = CurrentColumn;
  CurrentStage = static_cast<vb::Integer>(s), CurrentColumn = static_cast<vb::Integer>(c);
  const double minutes = duration();
  CurrentStage = stage, CurrentColumn = column;
  return minutes;
}

}  // namespace

long RecordedRowLimit(int s, int c) {
  const double minutes = DurationOfPond(s, c, engine::Services().computeObservedRainfallDurationMinutes);
  return RecordedRowLimit(minutes, Get(PondRecordedRainPitch, s, c), Get(PondRecordedRainRows, s, c));
}

long RiverRecordedRowLimit(int s, int c) {
  const double minutes = DurationOfPond(s, c, model::ComputeRiverObservedRainfallDurationMinutes);
  return RecordedRowLimit(minutes, Get(PondRiverRecordedRainPitch, s, c), Get(PondRiverRecordedRainRows, s, c));
}

namespace {

// Builds one row per step n: the mean intensity r up to n·Δt, the accumulated n·r, its increase In
// over the row before, and the rain or runoff that follows from In. With r = 60 and then 50, n·r
// is 60 and 100, so In is 60 and then 40. `river` switches the inputs to the river catchment,
// while `riverColumn` adds the river's discharge beside the pond's.
void PrintDesignRainTable(print::ReportTarget& t, int s, int c, bool riverColumn, bool river) {
  const int formula = InflowFormula;
  // Such a pond shows the rainfall depth of the step in column 6 in place of a discharge, which
  // also rules out the river column.
  const bool rainOnly = !river && Get(PondInfilOutflowModel, s, c) == 1 && InfiltrationOnly(s, c);
  const bool withRiver = !river && formula == 0 && riverColumn && !rainOnly;
  const double step = river ? Get(engine::PondRiverRainStepMinutes, s, c) : Get(engine::PondRainStepMinutes, s, c);
  const vb::String unitText = river ? Get(PondRiverTiUnitText, s, c) : Get(PondTiUnitText, s, c);
  // A lambda because the same headings are needed here and by Flush. Its branches must match those
  // that fill columns 6 and 7 in the loop below.
  auto headings = [&] {
    static const char* const kRow1[] = {"     ", "        ", "      a     ", "          ", "           "};
    static const char* const kRow2[] = {"n", "t=n･Δt", "r=        ", "n･r", "In=n･rn"};
    for (int col = 1; col <= 5; ++col) {
      PrintTableCells(1, col) = kRow1[col - 1];
      PrintTableCells(2, col) = kRow2[col - 1];
    }
    static const char* const kForms[] = {"   t**n/m+b", "    (t+b)**n/m", "    (√t+b)**n/m"};
    // The clamp keeps an unexpected setting inside the three-entry array.
    PrintTableCells(3, 3) = kForms[std::clamp<int>(IntensityStandard, 0, 2)];
    PrintTableCells(3, 5) = "-(n-1)･rn-1";
    PrintTableCells(4, 2) = river ? "(" + unitText + ")" : vb::String("(分)");
    PrintTableCells(4, 3) = "(mm/hr)";
    PrintTableCells(4, 5) = "(mm/hr)";
    // Tested before the formula number, since a rain-only pond may have formula 0 too and would
    // then get the discharge heading.
    if (rainOnly) {
      PrintTableCells(1, 6) = vb::Space(10);
      PrintTableCells(2, 6) = "  降雨量  ";
      PrintTableCells(4, 6) = "(mm/" + vb::Format(step, "##0") + unitText + ")";
    } else if (formula == 0) {
      // Row 1 sets the column's width: as wide as the formula, the 1 over the fraction's blank.
      PrintTableCells(1, 6) = "    1         ";
      PrintTableCells(2, 6) = "Q=     f･In･A ";
      PrintTableCells(3, 6) = "360    ";
      PrintTableCells(4, 6) = withRiver ? "池(m3/s)" : "(m3/s)";
      if (withRiver) {
        PrintTableCells(1, 7) = "     1           ";
        PrintTableCells(2, 7) = "Qr=     fr･In･Ar ";
        PrintTableCells(3, 7) = "360    ";
        PrintTableCells(4, 7) = "河川(m3/s)";
      }
    } else if (!river && formula == 2) {
      // R = Δt/60･In, the fraction laid out as the rational formula's
      PrintTableCells(1, 6) = "   Δt         ";
      PrintTableCells(2, 6) = "R=     ･In    ";
      PrintTableCells(3, 6) = "60     ";
      PrintTableCells(4, 6) = "(mm)";
    } else if (river && formula != 1) {
      PrintTableCells(1, 6) = vb::Space(12);  // the river's runoff under an empty heading
    } else {
      PrintTableCells(1, 6) = vb::Space(12);
      PrintTableCells(2, 6) = "R=In･(Δt/60)";
      PrintTableCells(4, 6) = "(mm/hr)";
    }
  };
  print::ClearPageTable();
  headings();
  PrintTableFontSize = 3.8f;
  // For the river, PondRiverFormulaValidRange takes the place of the duration choice: 1 limits the
  // table to 24 hours.
  const int steps = river ? DesignRainSteps(Get(PondRiverFormulaValidRange, s, c), Get(PondRiverRainDurationHours, s, c), step)
                          : DesignRainSteps(s, c);
  const RainFormulas formulas = river ? RiverRainFormulas(s, c) : PondRainFormulas(s, c);
  const double coef = river ? Get(PondRiverMeanCoefficient, s, c) : Get(PondRunoffCoef, s, c);
  const double area = river ? Get(PondRiverTotalArea, s, c) : Get(PondCatchmentArea, s, c);
  TimeSeriesBlocks blocks;
  StartBlocks(blocks, 4, 8, 2, 0.1f);
  // The scale is a multiplier and not a number of decimals: 1000 turns 0.12345 into 0.123. A scale
  // of 0 or less leaves the value unrounded.
  auto round = [](double v) { return RunoffRoundScale > 0 ? std::floor(v * RunoffRoundScale + 0.5) / RunoffRoundScale : v; };
  double previous = 0;
  // Where no formula applies the intensity of the step before stays; a table starts from none.
  double r = 0;
  for (int n = 1; n <= steps; ++n) {
    r = std::floor(DesignIntensity(formulas, n * step, r) * 100000 + 0.5) / 100000;
    // n·r is rounded to its three printed decimals before the subtraction, so that In equals the
    // difference of the two printed values.
    const double nr = std::floor(n * r * 1000 + 0.5) / 1000;
    const double in = nr - previous;
    previous = nr;
    const int row = blocks.NextRow() + 4;
    if (formula == 0 || formula == 1 || formula == 2 || river) {
      PrintTableCells(row, 1) = FormatNumberPadded(n, "#,##0");
      PrintTableCells(row, 2) = FormatNumberPadded(n * step, "###0");
      PrintTableCells(row, 3) = FormatNumberPadded(r, "####0.0000");
      PrintTableCells(row, 4) = FormatNumberPadded(nr, "####0.000");
      PrintTableCells(row, 5) = FormatNumberPadded(in, "####0.000");
      if (rainOnly) {
        // In is per hour, so 60 mm/hr over a 10-minute step is 10 mm.
        PrintTableCells(row, 6) = FormatNumberPadded(step * in / 60, DischargeFormat);
      } else if (river) {
        // Formula 1 scales In by the arrival time; other formulas give the river a rational
        // discharge, where a coefficient of 0.8, 60 mm/hr and 90 ha make 0.8·60·90/360 = 12 m3/s.
        const double v = formula == 1 ? static_cast<float>(round(Get(PondArrivalTime, s, c) * in / 60)) : round(coef * in * area / 360);
        PrintTableCells(row, 6) = FormatNumberPadded(v, DischargeFormat);
      } else if (formula == 0) {
        PrintTableCells(row, 6) = FormatNumberPadded(round(coef * in * area / 360), DischargeFormat);
        if (withRiver) {
          PrintTableCells(row, 7) = FormatNumberPadded(round(Get(PondRiverMeanCoefficient, s, c) * in * Get(PondRiverTotalArea, s, c) / 360), DischargeFormat);
        }
      } else if (formula == 2) {
        // the rain of the step that the RRL blocks take their losses from
        PrintTableCells(row, 6) = FormatNumberPadded(std::floor(step * in / 60 * 1000 + 0.5) / 1000, "####0.000");
      } else {
        // Δt here is the arrival time and not the rain step: 30 minutes at 40 mm/hr give 20.
        PrintTableCells(row, 6) = FormatNumberPadded(std::floor(Get(PondArrivalTime, s, c) * in / 60 * 1000 + 0.5) / 1000, "####0.000");
      }
    }
    // The last step flushes even a partly filled block, and the flag tells Flush that no further
    // block follows.
    if (blocks.Full() || n == steps) blocks.Flush(t, n == steps, headings);
  }
  // Nothing was flushed without steps, so the print line stays put and the note on the next page
  // is left out.
  if (steps < 1) return;
  // Moves below the last block: its four heading rows plus its data rows.
  PrintCurrentLine += 4 + blocks.LastRows();
  if (river || !InfiltrationOnly(s, c)) {
    PrintCurrentLine += 1;
    Line(PrintTableLeft, !river && formula == 2 ? "Inを対象波形に並べ替えたものが次頁のRiで､Qoはその雨から修正ＲＲＬ法で求めた流出量である。"
                                      : "InとQを対象波形に並べ替えたものが次頁のRiとQoである。");
  }
}

// Counts the recorded rows that fall into one calculation step, or 0 when patterns are off or the
// record is not finer than the step. A pitch of 5 in a 10-minute step gives 2. The 0.5001 lifts a
// quotient that floating-point error left just under a half.
long RowsPerRecordedStep(int s, int c) {
  const double pitch = Get(PondRecordedRainPitch, s, c);
  if (MieRainPatternUse == 1 && pitch > 0 && pitch < TimeStepMinutes) return static_cast<long>(std::floor(TimeStepMinutes / pitch + 0.5001));
  return 0;
}

// Lists the recorded rain with its dates. In pattern mode, used for ponds and not for the river, a
// fourth column adds the rain after the factor or after gathering into calculation steps.
void PrintRecordedRainTable(print::ReportTarget& t, int s, int c, bool river) {
  const long perStep = river ? 0 : RowsPerRecordedStep(s, c);
  const int formula = InflowFormula;
  const bool patterns = !river && MieRainPatternUse == 1;
  auto headings = [&] {
    if (!river && formula != 0 && formula != 1) return;
    PrintTableCells(1, 1) = "  No  ";
    if (patterns) {
      PrintTableCells(1, 2) = " 日 時 ";
      PrintTableCells(1, 3) = "  雨　量  ";
      PrintTableCells(1, 4) = "  R'×" + vb::Format(static_cast<double>(RecordedRainFactor), "0.0") + " ";
      PrintTableCells(2, 3) = "R'(mm)";
      PrintTableCells(2, 4) = "R(mm)";
    } else {
      PrintTableCells(1, 2) = "     実績日時     ";
      PrintTableCells(1, 3) = "  雨　量  ";
      PrintTableCells(2, 3) = "R(mm)";
    }
  };
  print::ClearPageTable();
  headings();
  PrintTableFontSize = 3.8f;
  const long limit = river ? RiverRecordedRowLimit(s, c) : RecordedRowLimit(s, c);
  const double pitch = river ? Get(PondRiverRecordedRainPitch, s, c) : Get(PondRecordedRainPitch, s, c);
  // If the pitch fits the calculation step once, as with 10 and 10, the dates of the calculation
  // steps serve for the rows. At 60 and 10 the quotient is 6, so the record's own dates are
  // needed.
  const bool ownDates = TimeStepMinutes > 0 && static_cast<long>(std::floor(pitch / TimeStepMinutes)) != 1;
  TimeSeriesBlocks blocks;
  StartBlocks(blocks, 2, 6, 0, 0.1f);
  long patternStep = 0;
  // i runs to the limit as an index, while j = i - 1 numbers the data from 1. A limit below 2
  // skips the loop, and the headings are then not flushed either.
  for (long i = 2; i <= limit; ++i) {
    const int j = static_cast<int>(i - 1);
    const int row = blocks.NextRow() + 2;
    PrintTableCells(row, 1) = FormatNumberPadded(j, "#,##0");
    const double rain = river ? Get(PondRiverRecordedRain, s, c, j) : Get(PondRecordedRain, s, c, j);
    if (patterns) {
      // Takes characters 12 to 16, which in a text laid out as yyyy/mm/dd hh:mm are the time; the
      // column is too narrow for the date.
      PrintTableCells(row, 2) = vb::Format(vb::Mid(Get(PondStepDateTime, s, c, j), 12, 5), "!@@@@@");
      PrintTableCells(row, 3) = FormatNumberPadded(rain, "##0.000");
      // Without gathering, the factor applies row by row. With perStep = 2, i = 2, 4 and 6 (rows
      // 1, 3 and 5) show series values 1, 2 and 3, and the rows between keep the column blank.
      if (perStep < 1) {
        PrintTableCells(row, 4) = FormatNumberPadded(rain * RecordedRainFactor, "##0.000");
      } else if (i % perStep == 0) {
        ++patternStep;
        PrintTableCells(row, 4) = FormatNumberPadded(Get(PondRainSeries, s, c, static_cast<int>(patternStep)), "##0.000");
      }
    } else {
      vb::String date;
      if (river) {
        date = ownDates ? Get(PondRiverRecordedRainRowDate, s, c, j) + " " + Get(PondRiverRecordedRainRowTime, s, c, j) : Get(PondRiverStepTime, s, c, j);
      } else {
        date = ownDates ? Get(PondRecordedRainRowDate, s, c, j) + " " + Get(PondRecordedRainRowTime, s, c, j) : Get(PondStepDateTime, s, c, j);
      }
      PrintTableCells(row, 2) = vb::Format(date, DateMask());
      PrintTableCells(row, 3) = FormatNumberPadded(rain, "##0.000");
    }
    if (blocks.Full() || i == limit) blocks.Flush(t, i == limit, headings);
  }
}

}  // namespace

void PrintBaseHydrographTable(print::ReportTarget& t, bool riverColumn, bool river) {
  const int s = CurrentStage, c = CurrentColumn;
  // The test is skipped for the river, whose catchment does not depend on the pond's own runoff
  // area.
  if (!river && PondRunoffArea(s, c) == 0 && AnyPondRainDiffers == 1) {
    PrintCurrentLine += 2;
    Line(PrintLeftX, vb::Space(6) + "流域なし");
  } else if ((river ? Get(PondRiverRainWaveform, s, c) : Get(PondRainWaveform, s, c)) == 5) {
    // Waveform 5 stands for recorded rain; other waveforms are treated as design rainfall.
    PrintRecordedRainTable(t, s, c, river);
  } else {
    PrintDesignRainTable(t, s, c, riverColumn, river);
  }
  EndPage(t);
  // Reset after the page ends, so that the next table starts at the top.
  PrintCurrentLine = 0;
}

}  // namespace reports
