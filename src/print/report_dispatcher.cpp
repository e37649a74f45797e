/*
 * Picks the report by CalcGroupKind, sizes the shared page table for it and calls its chapter
 * procedures in print order. The design report, kind 1, takes a longer path: it plans the ponds in
 * stage passes, makes one pond after another the current one, loads its results, settles its time
 * span and then prints case chapters and graphs. Chapters receive little more than the target, so
 * the current pond and case, section number, time span and graph kind must stand in shared globals
 * before the call. The walk changes the current stage and column, chapter flags 5 to 8, flood
 * names and typed span, and puts them back at its end.
 */
#include "print/report_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "model/array_access.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/print_text.h"

namespace print {

std::function<void(std::string_view)> ReportChapterObserver;

namespace {

using namespace model;
using vb::Integer;
using vb::Long;

template <class F>
void Run(std::string_view name, F&& call) {
  if (ReportChapterObserver) ReportChapterObserver(name);
  call();
}
// Turns the procedure's name into the string the observer hears, and runs the call at once, so
// capturing locals by reference is sound. It expands to a single expression, which lets it follow
// a section increment and a comma in an if without braces.
#define RUN(proc, ...) Run(#proc, [&] { proc(__VA_ARGS__); })

// The value at an index, 0 where the array does not reach.
template <typename T, int R, typename... I>
double At(const vb::Array<T, R>& a, I... idx) {
  // Contains is asked before the element is read, so a lookup such as step e - 1 or a pond without
  // an entry gives 0 instead of an index outside the array.
  return a.Contains(idx...) ? static_cast<double>(a(idx...)) : 0.0;
}

bool Portrait() { return PrintOrientation != 2; }

void DimensionCommonPageTable(Integer kind) { DimensionPageTable(CommonPageTableRows(kind)); }

// ---- single calculations ----

void PrintSimpleMethod(ReportTarget& t) {
  // Criterion 1 replaces the whole report, cover included, so SimpleCalcType has no say in it.
  if (SimpleCriterion == 1) {
    RUN(PrintDisasterPreventionPondCoverPage, t);
    RUN(PrintDisasterPreventionPondReport, t);
    return;
  }
  RUN(PrintSimpleMethodCoverPage, t);
  switch (SimpleCalcType) {
    case 1:
    case 5:
      RUN(PrintSimpleMethodPondVolumeReport, t);
      break;
    case 2:
      RUN(PrintInfiltrationPondVolumeReport, t);
      break;
    case 3:
      if (SimpleOnSite == 1) RUN(PrintSimpleMethodPondVolumeReport, t);
      if (SimpleOnSite == 2) RUN(PrintMixedInfiltrationAreaVolumeReport, t);
      break;
    case 4:
      RUN(PrintSimpleMethodPondVolumeReport, t);
      // Either figure being nonzero is enough to add the reduction report; with both at 0 the
      // volume report stands alone.
      if (SimpleComboSum != 0 || SimpleComboInfilTotal != 0) {
        // The per-pitch volume table ends its last page without starting another.
        if (!t.PageInProgressEmpty()) t.NewPage();
        RUN(PrintCombinedFacilityReductionReport, t);
      }
      break;
    default:
      break;
  }
}

// Parts 2 to 5 and 7 to 9 advance the section number when chosen, so numbering has no gaps: with
// parts 2 and 4 alone they become sections 1 and 2. The cover takes no number, and the results
// procedure is called whichever parts are chosen.
void PrintProbabilityRainfall(ReportTarget& t, ReportCaption& caption) {
  auto part = [](int i) { return RainProbPrintParts(i) == 1; };
  PrintLastPartNo = 0;
  // Searches downwards, so the first hit is the highest chosen part: parts 1, 3 and 8 give 8, and
  // no part at all leaves 0.
  for (int i = 9; i >= 1; --i)
    if (part(i)) {
      PrintLastPartNo = static_cast<Integer>(i);
      break;
    }
  PrintSectionNumber = 0;
  if (part(1)) RUN(PrintProbabilityRainfallCover, t);
  if (part(2)) ++PrintSectionNumber, RUN(PrintAnnualMaxRawTable, t);
  if (part(3)) ++PrintSectionNumber, RUN(PrintAnnualMaxSortedTable, t);
  if (part(4)) ++PrintSectionNumber, RUN(PrintThomasHazenTable, t);
  if (part(5)) ++PrintSectionNumber;
  RUN(PrintProbabilityRainfallResults, t);
  // The formula comparison, formula table and curves are left out with fewer than two durations.
  if (RainProbDurationCount < 2) return;
  if (part(7)) ++PrintSectionNumber, RUN(PrintIntensityFormulaComparison, t);
  if (part(8)) ++PrintSectionNumber, RUN(PrintIntensityFormulaTableByReturnPeriod, t);
  if (part(9)) ++PrintSectionNumber, RUN(PrintIntensityDurationCurves, t, caption, caption, caption);
}

// ---- design report ----

vb::String StepFormat(vb::Single minutes, bool wide) {
  const bool whole = std::floor(minutes * 10) / 10 == std::floor(minutes);
  if (wide) return whole ? "######0" : "######0.0";
  return whole ? "####0" : "####0.0";
}

// This answer steers the walk: it swaps in other chapters, lets several of them print without a
// selected case and changes the graph kind.
bool IsLateral(int s, int c) {
  const Integer kind = PondDesignKind(s, c);
  return DesignMode == 1 && (kind == 11 || kind == 12 || kind == 13);
}

bool SplitsOutflow(int s, int c) {
  const Integer mix = PondOutletMix(s, c);
  return mix == 1 || mix == 2 || mix == 5 || PondHasTreatedArea(s, c) == 1;
}

void SetTimeFormatsAndTitles(int& selected) {
  PrintStepFormat = StepFormat(TimeStepMinutes, false);
  PrintStepFormatWide = StepFormat(TimeStepMinutes, true);
  const vb::Single pitch = EffectivePrintPitch();
  PrintOutputStepFormat = StepFormat(pitch, false);
  PrintOutputStepFormatWide = StepFormat(pitch, true);
  // Calculation steps per printed row: a pitch of 60 minutes over a 10-minute step gives 6. A step
  // of 0 falls back to 1 to avoid the division.
  PrintPitchSteps = TimeStepMinutes > 0 ? vb::CInt(pitch / TimeStepMinutes) : Integer{1};
  selected = 0;
  DerivePondFileTitles();
  const int stages = static_cast<int>(StageBound());
  // The count feeds the progress divisor and looks at no more than 10 stages of 10 ponds.
  for (int s = 1; s <= stages && s <= 10; ++s)
    for (int c = 1; c <= StagePondCount(s) && c <= 10; ++c)
      if (PrintPondSelected(s, c) == 1) ++selected;
}

// Clears old marks first, so that the early returns below cannot leave those of an earlier print.
// Rain is compared only when the current pond is in the last of several stages; river levels are
// marked for the whole network from there, but for the current pond alone from an earlier stage.
void MarkRainAndRiverKinds() {
  const int stages = static_cast<int>(StageBound());
  PondRainDiffersFromFinal.Clear();
  PondRiverLevelPrintKind.Clear();
  AnyPondRainDiffers = AnyRiverOwnRain = AnyRiverPondRain = 0;
  const bool lastStage = CurrentStage == stages;
  if (lastStage && stages > 1 && PondDesignKind.Contains(stages, 1)) {
    const int fs = stages;
    for (int s = 1; s < stages; ++s)
      for (int c = 1; c <= StagePondCount(s) && c <= MaxColumns; ++c) {
        // The reference is the first pond of the last stage. A difference in any of the six values
        // marks the pond, and the comparison is exact, without tolerance.
        const bool differs = PondRainDurationHours(s, c) != PondRainDurationHours(fs, 1) ||
                             PondMergedFormulaA(s, c) != PondMergedFormulaA(fs, 1) ||
                             PondMergedFormulaB(s, c) != PondMergedFormulaB(fs, 1) ||
                             PondExponentNMerged(s, c) != PondExponentNMerged(fs, 1) ||
                             PondExponentMMerged(s, c) != PondExponentMMerged(fs, 1) ||
                             PondRainWaveform(s, c) != PondRainWaveform(fs, 1);
        if (differs) PondRainDiffersFromFinal(s, c) = 1, AnyPondRainDiffers = 1;
      }
  }
  if (RiverLevelConsidered != 1) return;
  auto mark = [](int s, int c) {
    if (!PondRiverLevelEffect.Contains(s, c) || PondRiverLevelEffect(s, c) != 1) return;
    // A source other than 1 gives kind 3 and needs no rain flag. Source 1 gives kind 1 and also
    // records whether the river has its own rain or shares the pond's.
    if (PondRiverLevelSource(s, c) != 1) {
      PondRiverLevelPrintKind(s, c) = 3;
      return;
    }
    PondRiverLevelPrintKind(s, c) = 1;
    if (PondRiverRainSameAsPond(s, c) == 2)
      AnyRiverOwnRain = 1;
    else
      AnyRiverPondRain = 1;
  };
  if (!lastStage) {
    if (CurrentStage >= 1 && CurrentColumn >= 1) mark(CurrentStage, CurrentColumn);
    return;
  }
  for (int s = 1; s <= stages; ++s)
    for (int c = 1; c <= StagePondCount(s) && c <= MaxColumns; ++c) mark(s, c);
}

struct Visit {
  int stage, column;
};

// The ponds in print order, grouped by stage pass; true when it is a single-pond print.
bool PrintOrder(std::vector<std::vector<Visit>>& passes) {
  const int stages = static_cast<int>(StageBound());
  const bool inLast = CurrentStage == stages;
  // The whole network is walked from the last stage or with AutoHydroOption 2; otherwise the
  // current pond is printed alone. A project of one stage also ends up with one pass and so counts
  // as a single-pond print.
  const int passCount = (AutoHydroOption == 2 || inLast) ? stages : 1;
  passes.clear();
  if (passCount <= 1) {
    passes.push_back({{CurrentStage, CurrentColumn}});
    return true;
  }
  for (int pass = 1; pass <= passCount; ++pass) {
    // The last stage comes first, then the others upwards: three stages are visited as 3, 1, 2.
    const int s = pass == 1 ? stages : pass - 1;
    std::vector<Visit> cols;
    if (AutoHydroOption == 2) {
      // This option takes one pond per stage, in the current column. With two stages the pass for
      // stage 1 stays in the list but holds no pond.
      if (!(s == 1 && stages == 2)) cols.push_back({s, CurrentColumn});
    } else {
      for (int c = 1; c <= StagePondCount(s); ++c) cols.push_back({s, c});
    }
    passes.push_back(std::move(cols));
  }
  return false;
}

// Dimensions the result arrays of the current pond and loads its work file.
void LoadPrintedPondResults(int s, int c, bool lateral) {
  // The arrays must have their final size before the work file is read into them, so the bounds
  // are worked out first. A pond without cases still gets one, and tank kind 2 gets two.
  const Integer caseCount = PondCaseCount(s, c);
  const long cases = caseCount == 0 ? 1 : (PondTankKind(s, c) == 2 ? 2 : caseCount);
  const long lateralSteps = static_cast<long>(At(PondLateralStepCount, s, c) + At(PondLateralAddedSteps, s, c));
  // Takes the longest of the inflow series, the entered inflow series and the pond's own step
  // count, so that none of them outruns the result arrays.
  long steps = std::max<long>(UpperOrZero(PondInflowSeries, 3), lateral ? lateralSteps : PondStepCount(s, c));
  steps = std::max<long>(steps, UpperOrZero(PondEnteredInflowSeries, 3));
  const double rainStep = At(engine::PondRainStepMinutes, s, c);
  // Extra steps for arrival time plus rain step, rounded with halves going up: 25 minutes in all
  // over a 10-minute step gives floor(2.5 + 0.5001) = 3.
  const long spread =
      TimeStepMinutes > 0 ? static_cast<long>(std::floor((PondArrivalTime(s, c) + rainStep) / TimeStepMinutes + 0.5001))
                          : 0;
  long items = PondOutletCount(s, c);
  if (PondTankKind(s, c) == 2) items = std::max<long>(items, static_cast<long>(At(PondTwoTankFacilityCount, s, c, 1)));
  items += 5;
  const long allSteps = std::max<long>(1, steps + std::max<long>(spread, 0));
  RouteOutflowItems.ReDim(items, allSteps, cases);
  RouteLevelSeries.ReDim(allSteps, cases);
  RouteStorageSeries.ReDim(allSteps, cases);
  RouteAreaSeries.ReDim(allSteps, cases);
  LoadPondResultWorkFile();
}

// Finds the first row whose level equals the work level at the recalculated row count. Without an
// exact match the last row is taken, and the search stops at the fixed table size even if the row
// count is larger.
Integer LevelTableTopRow(int s, int c) {
  const long top = PondHfvRecalcRows(s, c);
  const double topLevel = At(PondWorkLevel, s, c, top);
  for (long r = 1; r <= PondHqvRowCount(s, c) && r <= kRouteTableRows; ++r)
    if (PondRouteLevel(s, c, r) == topLevel) return static_cast<Integer>(r);
  return PondHqvRowCount(s, c);
}

Integer HighestChosenChapter() {
  for (int i = 10; i >= 1; --i)
    if (PrintChapterFlags(i) == 1) return static_cast<Integer>(i);
  return 0;
}

// Works on the pond given but asks CasePrintEndStep, which reads the current pond, so both must be
// the same. PrintResultMinutes must hold the typed span on entry, because it is overwritten here.
void SetPrintedTimeSpan(int s, int c, Integer caseNo) {
  PrintLastPartNo = HighestChosenChapter();
  PrintEndStep = CasePrintEndStep(caseNo);
  const double step = RoutePitchMinutes;
  PrintEndMinutes = static_cast<Long>(step * PrintEndStep);
  // The case's end may lie past the steps the pond has; the minutes are then derived again so that
  // they agree with the cut step.
  if (PrintEndStep > PondStepCount(s, c)) {
    PrintEndStep = PondStepCount(s, c);
    PrintEndMinutes = static_cast<Long>(step * PrintEndStep);
  }
  // No typed span, or one beyond the pond's end, becomes the pond's end. With a 10-minute pitch
  // and 30 steps the end is 300: a typed 0 becomes 300 and gives 290 as the last printed minute,
  // while a typed 120 is kept and gives 110.
  if (PrintResultMinutes <= 0 || PrintResultMinutes > PrintEndMinutes) PrintResultMinutes = static_cast<vb::Single>(PrintEndMinutes);
  PrintCalcEndMinutes = static_cast<Long>(PrintEndMinutes - step);
  PrintGivenEndMinutes = static_cast<Long>(PrintResultMinutes - step);
}

struct DesignRun {
  ReportTarget& t;
  const ReportProgress& progress;
  // The print span as the user typed it (0 for none): every pond and case starts from it, never
  // from the end the pond printed before it was cut to.
  vb::Single typedSpan = 0;
  int selected = 0;
  long counter = 0;
  long divisor = 0;

  bool Chosen(int chapter) const { return PrintChapterFlags(chapter) == 1; }

  // Called after a chapter's turn whether or not it printed, so skipped chapters move the bar too.
  // The counter runs on over the whole walk while the divisor is set anew for a pond, hence the
  // clamp. With a divisor of 10 the third slot reports 30.
  void Slot() {
    ++counter;
    PrintPendingChapter = 0;
    if (!progress) return;
    long value = divisor > 0 ? counter * 100 / divisor : 100;
    progress(static_cast<Integer>(std::clamp<long>(value, 0, 100)));
  }

  void Section() { ++PrintSectionNumber; }

  // Prints chapters 1 to 4 once for the pond, when headChapters is set, and 5 to 7 for the case
  // given. The caller must have loaded the pond's results and set CurrentCase.
  void PrintCase(int s, int c, Integer caseNo, bool lateral, Integer lateralFlag, bool headChapters) {
    const bool hasCases = PondCaseCount(s, c) >= 1;
    const bool selectedCase = At(PondCaseSelected, s, c, caseNo) == 1;
    const bool hasOutlets = PondHasOutlets(s, c) == 1;
    PrintResultMinutes = typedSpan;
    SetPrintedTimeSpan(s, c, caseNo);
    if (headChapters) {
      if (Chosen(1)) RUN(PrintComprehensiveDesignCoverPage, t, lateralFlag);
      Slot();
      if (Chosen(2)) {
        Section();
        RUN(PrintComprehensiveConditionsReport, t, lateralFlag);
        if (lateral) RUN(PrintOverflowWeirConditions, t);
        RUN(PrintPondLevelVolumeDataReport, t);
      }
      Slot();
      if (Chosen(3)) {
        Section();
        if (lateral) {
          RUN(PrintLateralOverflowResults, t);
          RUN(PrintChannelSectionMaxLevels, t);
        } else {
          RUN(PrintRoutingPeakResultsReport, t);
        }
      }
      Slot();
      if (Chosen(4)) {
        if (lateral) {
          // A lateral pond gets the runoff table only with inflow method 1, and the section number
          // moves on only then.
          if (PondChannelInflowMethod(s, c) == 1) Section(), RUN(PrintRainfallRunoffHydrographTable, t);
        } else {
          Section();
          RUN(PrintRainfallRunoffHydrographTable, t);
          // The river gets its own table if it has its own rain, or if its arrival time exceeds
          // one step: with a 10-minute step, 25 minutes prints it and 10 does not.
          const bool river = RiverLevelConsidered == 1 && PondRiverLevelEffect(s, c) == 1 &&
                             PondRiverLevelSource(s, c) == 1 &&
                             (PondRiverRainSameAsPond(s, c) == 2 || At(PondRiverArrivalTime, s, c) > TimeStepMinutes);
          if (river) Section(), RUN(PrintRiverRainfallRunoffHydrographTable, t);
        }
      }
      Slot();
    }
    if (StorageTableOption == 2) {
      if (Chosen(5) && (!lateral || hasOutlets) && hasCases && selectedCase)
        Section(), RUN(PrintLevelDischargeStorageTable, t);
      Slot();
    }
    if (Chosen(6)) {
      if (lateral) {
        // The lateral time series asks for no case. Elsewhere a selected case is needed, except
        // for design kind 9 with GuidelineInfiltration 2, which prints without one.
        Section(), RUN(PrintLateralOverflowTimeSeries, t);
      } else if ((PondDesignKind(s, c) == 9 && GuidelineInfiltration == 2) || (hasCases && selectedCase)) {
        Section();
        if (PondTankKind(s, c) == 2)
          RUN(PrintTwoTankRoutingTimeSeriesReport, t);
        else
          RUN(PrintFloodRoutingTimeSeriesReport, t);
      }
    }
    Slot();
    if (Chosen(7)) {
      // For a lateral pond this chapter can fill two sections: channel levels, and then outflows
      // if it has outlets and its case is selected.
      if (lateral) {
        Section(), RUN(PrintChannelLevelTimeSeries, t);
        if (hasOutlets && hasCases && selectedCase) Section(), RUN(PrintFacilityOutflowTimeSeriesReport, t);
      } else if (hasCases && selectedCase) {
        Section();
        if (PondTankKind(s, c) == 2)
          RUN(PrintTwoTankFacilityOutflowTimeSeriesReport, t);
        else
          RUN(PrintFacilityOutflowTimeSeriesReport, t);
      }
    }
    Slot();
  }

  // Runs once per pond, after its cases. Graphs take no section number, and design kind 13 has
  // none.
  void PrintGraphs(int s, int c, bool lateral) {
    if (PondDesignKind(s, c) == 13) return;
    const bool hasCases = PondCaseCount(s, c) >= 1;
    if (Chosen(8) && (lateral || (hasCases && PondHqvRowCount(s, c) != 0))) RUN(PrintLevelVolumeGraph, t, 0, 0);
    Slot();
    if (Chosen(9)) {
      // Must be set before the graph is drawn. Lateral ponds use 7 with outlets and 6 without; the
      // rest use 5 when the outflow is split and 4 otherwise.
      ReportGraphKind = lateral ? (PondHasOutlets(s, c) == 1 ? 7 : 6) : (SplitsOutflow(s, c) ? 5 : 4);
      RUN(PrintRainLevelFlowGraph, t, 0);
    }
    Slot();
    if (Chosen(10)) RUN(PrintInflowOutflowGraph, t);
    Slot();
  }
};

void PrintDesignReport(ReportTarget& t, Integer prepareOnly, const ReportProgress& progress) {
  // The print window shows the span of the current pond as this build printed it, or none.
  PrintCalcEndMinutes = PrintGivenEndMinutes = -1;
  // results of other inputs are never printed as these inputs' results
  if (CalcResultsWithdrawn == 1) {
    if (prepareOnly != 1) PrintResultsWithdrawnPage(t);
    return;
  }
  DesignRun run{t, progress};
  PrintTableLastRow = 0;
  PrintPendingChapter = 0;
  SetTimeFormatsAndTitles(run.selected);
  // The span each pond's print works with is its own: the typed one comes back after the walk.
  struct KeepTypedSpan {
    vb::Single typed = PrintResultMinutes;
    ~KeepTypedSpan() { PrintResultMinutes = typed; }
  } keepTypedSpan;
  run.typedSpan = keepTypedSpan.typed;
  MarkRainAndRiverKinds();

  // A page table for the longest level table of the current pond, and at least four pages' worth
  // of lines for the time series.
  Integer n = 0;
  // One row more than the longer of the two level tables. The 41 or 26 limit applies to this
  // figure alone, as the line-based minimum comes last: 35 rows and 48 lines a page give 36, then
  // CInt(87.27) = 87.
  if (PondHfvCalcRows.Contains(CurrentStage, CurrentColumn))
    n = std::max(PondHfvCalcRows(CurrentStage, CurrentColumn), PondHfvInputRows(CurrentStage, CurrentColumn)) + 1;
  n = std::min<Integer>(n, Portrait() ? 41 : 26);
  n = std::max<Integer>(n, 21);
  n = std::max<Integer>(n, vb::CInt(PrintLinesPerPage * 4 / 2.2));
  DimensionPageTable(n);

  // Chapters 5 to 8 are switched off for ponds without cases, so the user's choice is kept here
  // and written back around each printed pond.
  Integer savedFlags[11] = {};
  for (int i = 5; i <= 8; ++i) savedFlags[i] = PrintChapterFlags(i);
  const Integer savedStage = CurrentStage, savedColumn = CurrentColumn;
  // The chapters see the flood names emptied, but the ponds' entered names are data the input
  // screens show and save again: they come back after the walk.
  struct KeepFloodNames {
    vb::Array<vb::String, 1> names = LateralFloodName;
    ~KeepFloodNames() { LateralFloodName = names; }
  } keepFloodNames;

  struct OwnSpan {
    bool printed = false;
    Long calcEnd = 0, givenEnd = 0;
  } own;
  std::vector<std::vector<Visit>> passes;
  const bool single = PrintOrder(passes);
  PrintStagePassCount = static_cast<Integer>(single ? 1 : passes.size());
  if (single) {
    PrintPondStage = savedStage;
    PrintPondColumn = savedColumn;
  }
  // Later hits overwrite earlier ones, which leaves the last selected pond in print order. With
  // three stages all selected, that is the last pond of stage 2, not of stage 3.
  for (const auto& pass : passes)
    for (const Visit& v : pass)
      if (PrintPondSelected.Contains(v.stage, v.column) && PrintPondSelected(v.stage, v.column) == 1)
        PrintPondStage = static_cast<Integer>(v.stage), PrintPondColumn = static_cast<Integer>(v.column);

  for (const auto& pass : passes) {
    for (const Visit& v : pass) {
      const int s = v.stage, c = v.column;
      if (c <= 0 || s <= 0 || !PondDesignKind.Contains(s, c)) continue;
      // A single-pond print ignores the selection; in a network walk an unselected pond is passed
      // over.
      if (!single && !(PrintPondSelected.Contains(s, c) && PrintPondSelected(s, c) == 1)) continue;
      const bool lateral = IsLateral(s, c);
      // Lateral ponds count case 1 as selected, since the storage table and outflow chapters test
      // that flag for them too.
      if (lateral) SetIfPresent(PondCaseSelected, 1, s, c, 1);
      const Integer lateralFlag = lateral ? 1 : 2;
      PrintSectionNumber = 0;
      const Integer casesToWalk = PondAutoCalcState(s, c) == 1 ? std::max<Integer>(PondCaseCount(s, c), 1) : Integer{1};
      if (PondFileNames(s, c).empty()) continue;
      // From here to the end of the loop this is the current pond. The work file, CasePrintEndStep
      // and the chapters depend on it, so it has to be set before loading.
      CurrentStage = static_cast<Integer>(s);
      CurrentColumn = static_cast<Integer>(c);
      DataFileName = PondFileNames(s, c);
      SplitPathIntoFolderAndName(DataFileName);
      LastFolder = PathHead;
      LastFileName = PathTail;
      CurrentFacilityType = PondFacilityType(s, c);
      CurrentCase = 0;
      CalcExecuted = 0;
      HydroFloodName = "";
      SetIfPresent(LateralFloodName, vb::String(), c);
      SetIfPresent(engine::StageHasCombinedPond, 0, savedStage);

      LoadPrintedPondResults(s, c, lateral);
      PrintLevelTableTopRow = LevelTableTopRow(s, c);
      // Preparing stops once the results are loaded and the graph kind is set; chapter flags and
      // spans stay untouched.
      if (prepareOnly == 1) {
        ReportGraphKind = SplitsOutflow(s, c) ? 5 : 4;
        continue;
      }
      const bool noCases = PondCaseCount(s, c) == 0 && !lateral;
      for (int i = 5; i <= 8; ++i) PrintChapterFlags(i) = savedFlags[i];
      // Without cases chapters 5 to 8 are set to 2, apart from chapter 6 where kind 9 can print
      // it. This comes before PrintCase because the highest chosen chapter is read there: with 1,
      // 2, 6 and 8 chosen, an ordinary pond ends at 2.
      if (noCases) {
        for (int i = 5; i <= 8; ++i)
          if (!(i == 6 && PondDesignKind(s, c) == 9 && GuidelineInfiltration == 2)) PrintChapterFlags(i) = 2;
      }
      if (PrintRequested == 1) {
        run.divisor = static_cast<long>(pass.size()) * std::max(run.selected, 1) * casesToWalk * 10;
        for (Integer k = 1; k <= casesToWalk; ++k) {
          if (PrintAllCases == 2 && k != PondAdoptedCase(s, c)) continue;
          CurrentCase = k;
          // With PrintAllCases 2 only the adopted case runs, so chapters 1 to 4 must go with it:
          // if case 3 of 4 is adopted, case 1 is skipped and could not carry them.
          const bool head = k == 1 || PrintAllCases == 2;
          run.PrintCase(s, c, k, lateral, lateralFlag, head);
          // The current pond's span: its adopted case's, else the first it printed.
          if (s == savedStage && c == savedColumn && (!own.printed || k == PondAdoptedCase(s, c)))
            own = {true, PrintCalcEndMinutes, PrintGivenEndMinutes};
        }
        run.PrintGraphs(s, c, lateral);
      }
      for (int i = 5; i <= 8; ++i) PrintChapterFlags(i) = savedFlags[i];
    }
  }
  CurrentStage = savedStage;
  CurrentColumn = savedColumn;
  // A current pond not printed leaves the span of the last pond printed.
  if (own.printed) {
    PrintCalcEndMinutes = own.calcEnd;
    PrintGivenEndMinutes = own.givenEnd;
  }
}

}  // namespace

void PrintResultsWithdrawnPage(ReportTarget&) {
  vb::String name;
  if (PondFileNames.Contains(CurrentStage, CurrentColumn)) {
    SplitPathIntoFolderAndName(PondFileNames(CurrentStage, CurrentColumn));
    name = PathTail;
  }
  PrintCurrentLine = 0;
  if (!name.empty()) PrintTextAt(PrintLeftX, LineY(), 0, name, 0, 5, 0);
  PrintCurrentLine += 2;
  PrintTextAt(PrintLeftX, LineY(), 0, "未計算", 0, 5, 0);
  PrintCurrentLine += 1;
}

// Gives at least 21 rows and at least one page of lines, doubled for kind 9: 48 lines a page give
// 48 rows, or 96 for that kind.
Integer CommonPageTableRows(Integer calcGroupKind) {
  Integer n = 0;
  n = std::min<Integer>(n, Portrait() ? 41 : 26);
  n = std::max<Integer>(n, 21);
  n = std::max<Integer>(n, PrintLinesPerPage);
  if (calcGroupKind == 9) n = std::max<Integer>(n, 2 * PrintLinesPerPage);
  return n;
}

// Reads the loaded route arrays, so the pond's results must be in memory. Ponds with outlets and
// lateral ponds use the stored end step as it is; the others derive theirs from a time in minutes.
Long CasePrintEndStep(Integer caseNo) {
  const int s = CurrentStage, c = CurrentColumn;
  if (PondDesignKind(s, c) == 13) return 1;
  const Long e = PondCaseEndStep(s, c, caseNo);
  if (PondHasOutlets(s, c) == 1 || IsLateral(s, c)) return e;
  const double step = RoutePitchMinutes;
  const bool adopted = caseNo == PondAdoptedCase(s, c);
  if (!(step > 0) || (!adopted && e <= 0)) return e;
  const long total = PondOutletCount(s, c) + 2;
  // The pond counts as active at the end step if water still flows in or out, or if storage or
  // level is zero or differs from the step before. Row outlets + 2 is the outflow row tested.
  const bool active = At(PondInflowSeries, s, c, e) != 0 || At(RouteOutflowItems, total, e, caseNo) != 0 ||
                      At(RouteStorageSeries, e, caseNo) == 0 ||
                      At(RouteStorageSeries, e, caseNo) != At(RouteStorageSeries, e - 1, caseNo) ||
                      At(RouteLevelSeries, e, caseNo) == 0 ||
                      At(RouteLevelSeries, e, caseNo) != At(RouteLevelSeries, e - 1, caseNo);
  if (adopted) {
    // Step 1 is minute 0, so an active pond gets the step after time / pitch: 300 minutes at a
    // pitch of 10 gives floor(31.5) = 31. An inactive one gets floor(30.9) = 30.
    const double add = (active || StorageTableOption == 1) ? 1.5 : 0.9;
    return static_cast<Long>(std::floor(PondHydroOutputEndMinutes(s, c) / step + add));
  }
  return static_cast<Long>(std::floor(At(PondPeakTime, s, c, caseNo) / step + (active ? 1.5 : 0.9)));
}

void PrintSelectedCalculationReport(ReportTarget& t, ReportCaption& caption, Integer prepareOnly,
                                    const ReportProgress& progress) {
  PrintTableLastRow = 0;
  const Integer kind = CalcGroupKind;
  // Kinds outside 1 to 13 print nothing and leave the page table as it was.
  if (kind < 1 || kind > 13) return;
  if (kind == 1) {
    PrintDesignReport(t, prepareOnly, progress);
    return;
  }
  if (kind == 4) {
    // The inlet section report keeps the page table of the report before it; a fresh run has none.
    if (!PrintTableCells.IsDimensioned())
      DimensionCommonPageTable(kind);
    else
      PrintTableLastRow = static_cast<Integer>(PrintTableCells.UBound(1));
  } else if (kind == 3) {
    DimensionPageTable(53);
  } else if (kind == 5) {
    // Type 1 needs a row per design year plus five: 10 years give 15 rows. Other types use 10.
    DimensionPageTable(SedimentCalcType == 1 ? static_cast<Integer>(SedimentDesignYears + 5) : Integer{10});
  } else {
    DimensionCommonPageTable(kind);
  }
  switch (kind) {
    case 2:
      PrintSimpleMethod(t);
      break;
    case 3:
      switch (ArrivalMethod) {
        case 1: RUN(PrintArrivalTimeUniformVelocityReport, t); break;
        case 2: RUN(PrintArrivalTimeKravenReport, t); break;
        case 3: RUN(PrintArrivalTimeRzihaReport, t); break;
        case 4: RUN(PrintArrivalTimeDokenReport, t); break;
        case 5: RUN(PrintArrivalTimeKadoyaReport, t); break;
        default: break;
      }
      break;
    case 4:
      RUN(PrintOrificeSectionReport, t);
      break;
    case 5:
      if (SedimentCalcType == 1) RUN(PrintSedimentByWorkAreaReport, t);
      if (SedimentCalcType == 2) RUN(PrintSedimentVolumeAnnualRemovalReport, t);
      break;
    case 6:
      if (CalcGroupSubKind == 1)
        RUN(PrintIntensityFormulaMergeReport, t);
      else
        RUN(PrintIntensityFormulaUnitConversionReport, t);
      break;
    case 7:
      RUN(PrintInfiltrationTestReport, t);
      break;
    case 8:
    case 13:
      RUN(PrintSpillwayCrestDesignReport, t);
      break;
    case 9:
      PrintProbabilityRainfall(t, caption);
      break;
    case 10:
      RUN(PrintNonUniformFlowReport, t);
      break;
    case 11:
      RUN(PrintInfiltrationScaleNoRoutingReport, t);
      break;
    case 12:
      RUN(PrintUnitDesignInfiltrationReport, t);
      break;
    default:
      break;
  }
}

}  // namespace print
