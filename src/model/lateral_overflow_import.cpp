// Import of the older single-pond lateral-overflow file ("YOKO-K") into a lateral-overflow pond of
// design kind 11. The file is read from slot 1, positioned after its tag; the time labels of a
// recorded rainfall go to "JISSEKI.WRK" through slot 2.
#include "model/lateral_overflow_import.h"

#include <algorithm>
#include <cmath>

#include "model/array_access.h"
#include "model/file_names.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "model/pond_body_state.h"
#include "model/record_io.h"
#include "model/result_work_file.h"
#include "model/shell_state.h"
#include "model/ui_hooks.h"
#include "platform/runtime/vb.h"

namespace model {

using namespace record_io;

// The hooks live in a static created on the first call, and the caller gets a reference, so a
// screen fills in the members it supports through this same function. The import tests each member
// before it calls it, so it also runs with none of them set.
LegacyImportServices& LegacyImportHooks() {
  static LegacyImportServices hooks;
  return hooks;
}

namespace {

// Smallest row bound given to the start-section and overflow-start tables. A set whose count
// passes the bound in force is refused before its rows are read.
constexpr long kStartTableRows = 100;
// Must stay equal to the 14 table rows of the lateral-overflow body block, since a pond imported
// here is later written and read back by that block.
constexpr long kCoordValues = 14;
constexpr Single kLegacyTolerance = 0.0001f;

// Leaves the import by exception, so no statement after a failed check runs and the program-wide
// values held by the Rollback are not kept.
void Require(bool fits) {
  if (!fits) RaiseCountOutOfRange();
}

// Clears an array and gives it the further bounds; the stage and column bounds are the grid's.
template <typename T>
void Fresh(vb::Array<T, 3>& a, long b3) {
  // A count of 0 still gives one element, so the array is dimensioned even when the file holds no
  // values for it.
  a.ReDim(StageBound(), MaxColumns, std::max<long>(b3, 1));
}
template <typename T>
void Fresh(vb::Array<T, 4>& a, long b3, long b4) {
  a.ReDim(StageBound(), MaxColumns, std::max<long>(b3, 1), std::max<long>(b4, 1));
}
template <typename T>
void Fresh(vb::Array<T, 5>& a, long b3, long b4, long b5) {
  a.ReDim(StageBound(), MaxColumns, std::max<long>(b3, 1), std::max<long>(b4, 1), std::max<long>(b5, 1));
}

// Gives a (set, section) array new bounds, keeping the values that lie within both.
template <typename T>
void Resize(vb::Array<T, 4>& a, long sets, long sections) {
  // The new array is filled beside the old one and then takes its place. The copy runs to the
  // smaller bound in each dimension: going from 3 sets of 20 sections to 5 sets of 10 keeps
  // sections 1 to 10 of sets 1 to 3, and the remaining cells stay as ReDim leaves them.
  vb::Array<T, 4> fresh;
  fresh.ReDim(StageBound(), MaxColumns, std::max<long>(sets, 1), std::max<long>(sections, 1));
  // An array that was never dimensioned has nothing to copy, so its bounds are asked for only
  // after this test.
  if (a.IsDimensioned()) {
    const long i1 = std::min(a.UBound(1), fresh.UBound(1)), i2 = std::min(a.UBound(2), fresh.UBound(2));
    const long i3 = std::min(a.UBound(3), fresh.UBound(3)), i4 = std::min(a.UBound(4), fresh.UBound(4));
    for (long p = 1; p <= i1; ++p)
      for (long q = 1; q <= i2; ++q)
        for (long k = 1; k <= i3; ++k)
          for (long j = 1; j <= i4; ++j) fresh(p, q, k, j) = a(p, q, k, j);
  }
  a = std::move(fresh);
}

// Bounds never below those the dimensioning gave, so code that walks the usual bounds stays
// inside the arrays.
long AtLeast(long wanted, const auto& a, int dim) { return std::max(wanted, UpperOrZero(a, dim)); }

}  // namespace

// Copies one section from the entered arrays to those of the calculation. It checks no bounds, and
// the two families are sized separately, so the caller must know that j fits both. Both readers
// call it once the fields of the section are filled; a field set after the call would not reach
// the calculation.
void CopyEnteredSectionToCalc(long s, long c, long k, long j) {
  PondCalcSectionName(s, c, k, j) = PondChannelSectionName(s, c, k, j);
  PondCalcSectionDistance(s, c, k, j) = PondChannelDistance(s, c, k, j);
  PondCalcSectionBedSlope(s, c, k, j) = PondChannelBedSlope(s, c, k, j);
  PondCalcSectionRoughness(s, c, k, j) = PondChannelRoughness(s, c, k, j);
  PondCalcSectionType(s, c, k, j) = PondChannelSectionType(s, c, k, j);
  PondCalcSectionBedWidth(s, c, k, j) = PondChannelBedWidth(s, c, k, j);
  PondCalcSectionLeftHeight(s, c, k, j) = PondChannelLeftHeight(s, c, k, j);
  PondCalcSectionRightHeight(s, c, k, j) = PondChannelRightHeight(s, c, k, j);
  PondCalcSectionLeftSlope(s, c, k, j) = PondChannelLeftSlope(s, c, k, j);
  PondCalcSectionRightSlope(s, c, k, j) = PondChannelRightSlope(s, c, k, j);
  PondCalcSectionLeftBermWidth(s, c, k, j) = PondChannelLeftBermWidth(s, c, k, j);
  PondCalcSectionRightBermWidth(s, c, k, j) = PondChannelRightBermWidth(s, c, k, j);
  PondCalcSectionUpperLeftHeight(s, c, k, j) = PondChannelUpperLeftHeight(s, c, k, j);
  PondCalcSectionUpperRightHeight(s, c, k, j) = PondChannelUpperRightHeight(s, c, k, j);
  PondCalcSectionUpperLeftSlope(s, c, k, j) = PondChannelUpperLeftSlope(s, c, k, j);
  PondCalcSectionUpperRightSlope(s, c, k, j) = PondChannelUpperRightSlope(s, c, k, j);
  PondCalcSectionExtra(s, c, k, j) = PondChannelSectionExtra(s, c, k, j);
}

// Formats 2 and 3 carry only these four values per section besides their tables, so the other
// calculation fields of the section are left as they were.
void CopyTableSectionToCalc(long s, long c, long k, long j) {
  PondCalcSectionName(s, c, k, j) = PondChannelSectionName(s, c, k, j);
  PondCalcSectionDistance(s, c, k, j) = PondChannelDistance(s, c, k, j);
  PondCalcSectionRoughness(s, c, k, j) = PondChannelRoughness(s, c, k, j);
  PondCalcSectionExtra(s, c, k, j) = PondChannelSectionExtra(s, c, k, j);
}

// Sizes every per-set and per-section array for the counts given, never below the bounds already
// in place: 2 sets asked of arrays that hold 5 leave 5. The calculation arrays (ls, lsec) and the
// entered arrays (es, esec) have bounds of their own. All four are measured before the first
// ReDim, because measuring later would see sizes this function has just changed.
void DimensionChannelArrays(long sets, long sections) {
  const long ls = AtLeast(sets, PondChannelSectionForm, 3);
  const long lsec = AtLeast(sections, PondCalcSectionName, 4);
  const long es = AtLeast(sets, PondChannelSectionName, 3);
  const long esec = AtLeast(sections, PondChannelSectionName, 4);
  // A braced list gives its loop variable one pointer type, so only arrays of the same element
  // type can share a loop. Arrays of another type, such as the section names, get their own calls
  // below.
  for (auto* a : {&PondChannelSectionForm, &PondChannelSectionCountCopy, &PondStartSectionRows, &PondSecondHqRows,
                  &PondChannelSetOption, &PondChannelSetReserved, &PondTiltGateLevel}) {
    Fresh(*a, ls);
  }
  // The section count follows the bound of the entered arrays, unlike the other per-set values
  // above, which follow the calculation arrays.
  Fresh(PondChannelSectionCount, es);
  for (auto* a : {&PondCalcSectionBedSlope, &PondCalcSectionRoughness, &PondCalcSectionType, &PondCalcSectionBedWidth,
                  &PondCalcSectionLeftSlope, &PondCalcSectionRightSlope, &PondCalcSectionLeftHeight,
                  &PondCalcSectionRightHeight, &PondCalcSectionLeftBermWidth, &PondCalcSectionRightBermWidth,
                  &PondCalcSectionUpperLeftSlope, &PondCalcSectionUpperRightSlope, &PondCalcSectionExtra,
                  &PondCalcSectionUpperLeftHeight, &PondCalcSectionUpperRightHeight, &PondChannelSectionExtra,
                  &PondCalcSectionBedLevel, &PondSectionLevelSeries, &PondSectionWorkS5}) {
    Fresh(*a, ls, lsec);
  }
  Fresh(PondCalcSectionName, ls, lsec);
  Fresh(PondCalcSectionDistance, ls, lsec);
  Fresh(PondCalcSectionWeirSill, ls, lsec);
  Fresh(PondChannelSectionName, es, esec);
  Fresh(PondChannelDistance, es, esec);
  for (auto* a : {&PondSectionWorkS1, &PondSectionWorkS2, &PondSectionWorkS3, &PondSectionWorkS4,
                  &PondSectionMaxLevel, &PondSectionMaxLevelTime}) {
    Fresh(*a, lsec);
  }
  Fresh(PondSectionWorkD1, lsec);
  Fresh(PondSectionWorkD2, lsec);
  // The two table pairs get at least 100 rows whatever the file says, and more when an earlier
  // dimensioning gave more.
  Fresh(PondStartSectionLevel, ls, AtLeast(kStartTableRows, PondStartSectionLevel, 4));
  Fresh(PondStartSectionDischarge, ls, AtLeast(kStartTableRows, PondStartSectionDischarge, 4));
  Fresh(PondSecondHqLevel, ls, AtLeast(kStartTableRows, PondSecondHqLevel, 4));
  Fresh(PondSecondHqDischarge, ls, AtLeast(kStartTableRows, PondSecondHqDischarge, 4));
  // The body writes the entered points of every set and section.
  const long ps = AtLeast(sets, PondLateralPointCount, 3), psec = AtLeast(sections, PondLateralPointCount, 4);
  Fresh(PondLateralPointCount, ps, psec);
  Fresh(PondChannelPointCount, ps, psec);
  // The bound of points per section stays what each array had, or 1 when it had none.
  for (auto* a : {&PondLateralPointX, &PondLateralPointY, &PondChannelPointX, &PondChannelPointY}) {
    Fresh(*a, ps, psec, UpperOrZero(*a, 5));
  }
  // From here on the values within both the old and the new bounds are kept, where Fresh above
  // starts the arrays empty.
  Resize(PondChannelSectionType, es, esec);
  for (auto* a : {&PondChannelBedWidth, &PondChannelLeftHeight, &PondChannelRightHeight, &PondChannelUpperLeftHeight,
                  &PondChannelUpperRightHeight, &PondChannelLeftBermWidth, &PondChannelRightBermWidth,
                  &PondChannelLeftSlope, &PondChannelRightSlope, &PondChannelUpperLeftSlope,
                  &PondChannelUpperRightSlope, &PondChannelBedSlope, &PondChannelRoughness}) {
    Resize(*a, es, esec);
  }
}

namespace {

// The date and time labels of the calculation steps: step 1 blank, step 2 the start as stored,
// then advanced by the time step, as YYYY.MM.DD and HH:MM.
String TwoDigits(long v) {
  const String t = std::to_string(v);
  // 7 becomes "07" and 12 stays "12"; a negative number is left without padding.
  return v >= 0 && v < 10 ? "0" + t : t;
}

// Reads a number out of fixed columns counted from 1: in "2004.07.15" start 6 and length 2 give 7.
// The clamp comes before the rounding, so a nonsense text cannot yield a value too large for long
// or for the carries of the label loop.
long NumberAt(const String& text, long start, long length) {
  const String part = vb::Mid(text, start, length);
  return static_cast<long>(std::lround(std::clamp(vb::Val(part), -1e6, 1e6)));
}

void WriteRecordedRainLabels(long s, long c, long steps) {
  // Without a folder there is no place for the label file, and the import goes on without it.
  if (LastFolder.empty()) return;
  const String date0 = PondRecordedRainStartDate(s, c), time0 = PondRecordedRainStartTime(s, c);
  // Element 0 is a filler, so that months 1 to 12 index the table directly.
  long days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long year = NumberAt(date0, 1, 4), month = NumberAt(date0, 6, 2), day = NumberAt(date0, 9, 2);
  long hour = NumberAt(time0, 1, 2), minute = NumberAt(time0, 4, 2);
  if (year % 4 == 0) days[2] = 29;
  const long advance = std::lround(std::clamp(static_cast<double>(TimeStepMinutes), 0.0, 1e6));
  // Slot 2 is taken because slot 1 still belongs to the data file being imported.
  OpenDataFile(kSecondSlot, LastFolder + kRecordedRainLabelFile, DataFileMode::Output);
  try {
    for (long i = 1; i <= steps; ++i) {
      String date, time;
      if (i == 1) {
        date = String(10, ' ');
        time = String(5, ' ');
      } else if (i == 2) {
        date = vb::Left(date0, 10);
        time = vb::Left(time0, 5);
      } else {
        // The carries run from minutes to hours to days to months, each using the result of the
        // one before. From 2023.12.31 23:50 a step of 15 gives minute 65, so 5 and hour 24, so 0
        // and day 32, so day 1 of month 13, which becomes month 1 of 2024: the label is 2024.01.01
        // 00:05.
        minute += advance;
        // Each carry repeats at most a bounded number of times per step.
        for (int g = 0; minute > 59 && g < 100000; ++g) minute -= 60, ++hour;
        for (int g = 0; hour > 23 && g < 100000; ++g) hour -= 24, ++day;
        // The month test comes before the table access. A start date without a usable month, such
        // as an empty one that gives 0, would otherwise index outside the months; its day then
        // simply runs on.
        for (int g = 0; month >= 1 && month <= 12 && day > days[month] && g < 100000; ++g) {
          day -= days[month];
          if (++month > 12) month = 1, ++year;
        }
        date = vb::Left(std::to_string(year) + "." + TwoDigits(month) + "." + TwoDigits(day), 10);
        time = vb::Left(TwoDigits(hour) + ":" + TwoDigits(minute), 5);
      }
      WriteDataLine(kSecondSlot, {date, time});
    }
    CloseDataFile(kSecondSlot);
  } catch (...) {
    // The slot is given up before the error goes on to the import, which ignores a runtime error
    // from the labels.
    AbandonDataFile(kSecondSlot);
    throw;
  }
}

// Reports a file that does not belong to the current mode. It returns normally, so the caller has
// to leave by itself; the refusal is known to others only through DataErrorState.
void Refuse(const String& text) {
  AbandonDataFile(kDataSlot);
  UiBeep();
  UiMessage(text);
  DataErrorState = 2;
}

}  // namespace

// Reads the whole file in one pass. The order of the In calls is the file format: each takes the
// next value, so even a value nobody needs must be read, and a call added, dropped or moved shifts
// everything behind it. A wrong kind of file ends in Refuse, a value out of range in an exception.
void LoadLateralOverflowDataFile() {
  const String br = "\r\n";
  // The two tests mirror each other: mode 1 takes no tag but the legacy one, and the other modes
  // refuse that one. Both stand before the first read, so a refused file changes nothing in the
  // pond.
  if (DesignMode == 1 && ReadDataTag != kLegacyLateralTag) {
    Refuse("'" + DataFileName + "'は" + br + kNotLateralData);
    return;
  }
  if (DesignMode != 1 && ReadDataTag == kLegacyLateralTag) {
    Refuse("本システムでは" + br + kLateralNotInThisMode);
    return;
  }

  // Program-wide values the import changes come back when the file turns out unreadable; the
  // project-file reader restores the per-pond arrays.
  Rollback keep(TimeStepMinutes, StageCount, LateralPondSide, LateralFloodName);

  const Integer s = CurrentStage, c = CurrentColumn;
  In(PondDataVersion(s, c));
  // The version decides below whether the working level table, the infiltration data and the weir
  // coefficients are in the file.
  const Single version = PondDataVersion(s, c);
  In(PondTitle(s, c));
  In(PondOfficeName(s, c));
  In(PondStepCount(s, c));
  In(PondDischargeLevelSteps(s, c));
  In(PondHfvRecalcRowsPlusOne(s, c));
  In(PondChannelMaxSections(s, c));
  In(PondStartSectionMaxRows(s, c));
  In(PondSecondHqMaxRows(s, c));
  In(RecordedRainComputedRows(s));
  // Two values go into the same variable and the second one stays; the body block writes this
  // count twice as well.
  In(RecordedRainComputedRows(s));
  In(PondChannelSetCount(s, c));
  const long sets = CountWithin(PondChannelSetCount(s, c), kMaxChannelSets);
  const long maxSections = CountWithin(PondChannelMaxSections(s, c), kMaxChannelSections);
  // Must come before the channel values are read and after both counts are checked, as the counts
  // size the arrays.
  DimensionChannelArrays(sets, maxSections);

  const long rows = CountWithin(InI(), kCatchmentRows);
  PondCatchmentRowCount(s, c) = static_cast<Integer>(rows);
  In(PondCatchmentArea(s, c));
  In(PondRunoffCoef(s, c));
  In(PondArrivalTime(s, c));
  // Held in a local until it has been adjusted and accepted, so that TimeStepMinutes never takes a
  // step straight from the file.
  Single step = InS();
  In(PondAllowableDischarge(s, c));
  In(PondBottomLevel(s, c));
  const Single arrival = PondArrivalTime(s, c);
  // The arrival time must be a whole number of steps. An arrival time of 10 with a step of 3 makes
  // the step 10, so one pitch is then one step.
  if (ArrivalNotMultipleOfStep(arrival, step) == 1) step = arrival;
  // Only a step the step field takes reaches the calculation.
  Require(TimeStepFieldAccepts(step));
  TimeStepMinutes = step;

  // The file counts its steps in arrival-time pitches.
  Require(TimeStepMinutes > 0 && arrival > 0);
  // Calculation steps in one arrival-time pitch: 10 minutes at a step of 5 give 2, and a file of
  // 144 steps then becomes 288 calculation steps.
  const double perPitch = std::floor(static_cast<double>(arrival) / static_cast<double>(TimeStepMinutes));
  // The number is stored in a 16-bit field, and at least 1 is needed because the inflow loop below
  // advances by it.
  Require(perPitch >= 1 && perPitch <= 32767);
  const long m = static_cast<long>(perPitch);
  const double fileSteps = PondStepCount(s, c);
  // The product is compared as a double, before the cast to long, so a huge count is refused
  // instead of overflowing.
  Require(fileSteps >= 0 && fileSteps * m <= static_cast<double>(kMaxCalculationSteps));
  const long lateralSteps = static_cast<long>(fileSteps) * m;
  PondStepsPerInflowPitch(s, c) = static_cast<Integer>(m);
  PondLateralStepCount(s, c) = static_cast<Long>(lateralSteps);
  // From here on the pond's step count is in calculation steps, no longer in the pitches of the
  // file.
  PondStepCount(s, c) = static_cast<Long>(lateralSteps);
  // Leaves room for one pitch more than the steps.
  Fresh(PondEnteredInflowSeries, lateralSteps + m);

  In(PondChannelInflowMethod(s, c));
  const Integer method = PondChannelInflowMethod(s, c);
  // Set only for inflow from the catchment with waveform 5; it later decides on the rain step of
  // old files and on the label file.
  bool recordedRain = false;
  if (method == 1) {
    for (long i = 1; i <= rows; ++i) {
      In(PondRowArea(s, c, i));
      In(PondRowRunoffCoef(s, c, i));
    }
    In(PondRainWaveform(s, c));
    In(PondRainDurationDays(s, c));
    In(PondRain48h(s, c));
    In(PondRain72h(s, c));
    In(PondTiUnit(s, c));
    In(PondTiUnitFactor(s, c));
    In(PondTiUnitText(s, c));
    In(PondDurationChoice(s, c));
    In(PondRainDurationHours(s, c));
    In(PondRainLong(s, c));
    In(PondIntensityFormulaCount(s, c));
    In(PondFormulaJunctionMinutes(s, c));
    In(PondFormula1A(s, c));
    In(PondFormula1B(s, c));
    In(PondExponentN1(s, c));
    In(PondFormula2A(s, c));
    In(PondFormula2B(s, c));
    In(PondExponentN2(s, c));
    In(PondMergedFormulaA(s, c));
    In(PondMergedFormulaB(s, c));
    In(PondExponentNMerged(s, c));
    In(PondExponentM1(s, c));
    In(PondExponentM2(s, c));
    In(PondExponentMMerged(s, c));
    In(PondRecordedRainRows(s, c));
    In(PondPeakPosition(s, c));
    InI();
    In(PondReturnPeriod(s, c));
    In(PondRecordedRainStartDate(s, c));
    In(PondRecordedRainStartTime(s, c));
    In(PondRecordedRainEndDate(s, c));
    In(PondRecordedRainEndTime(s, c));
    In(PondMergeTwoFormulas(s, c));
    InS();
    // Two formulas with no merge choice in the file take choice 1; a choice other than 0 stays as
    // read.
    if (PondIntensityFormulaCount(s, c) == 2 && PondMergeTwoFormulas(s, c) == 0) PondMergeTwoFormulas(s, c) = 1;
    if (PondRainWaveform(s, c) == 5) {
      const long rainRows = CountWithin(PondRecordedRainRows(s, c), kMaxCalculationSteps);
      Fresh(PondRecordedRainRowDate, rainRows);
      Fresh(PondRecordedRainRowTime, rainRows);
      Fresh(PondRainSeries, rainRows);
      Fresh(PondIntensitySeries, rainRows);
      Fresh(PondRecordedRain, rainRows);
      for (long i = 1; i <= rainRows; ++i) {
        In(PondRecordedRain(s, c, i));
        PondRecordedRainRowDate(s, c, i) = vb::Left(InT(), 10);
        PondRecordedRainRowTime(s, c, i) = vb::Left(InT(), 5);
        PondRainSeries(s, c, i) = PondRecordedRain(s, c, i);
      }
      // As every body reader leaves them, so that the pond saved from the import reads back alike.
      DropTrailingZeroRecordedRainRows();
      // Each row is one calculation step: the pond body divides by this pitch when it is read.
      PondRecordedRainPitch(s, c) = TimeStepMinutes;
      recordedRain = true;
    }
  } else if (method == 2 || method == 3) {
    In(LateralFloodName(c));
    In(PondChannelInflowCount(s, c));
    In(PondChannelInflowPitch(s, c));
    // A pitch of 0 would make the duration computed below 0, so the arrival time stands in for it.
    if (PondChannelInflowPitch(s, c) == 0) PondChannelInflowPitch(s, c) = vb::CInt(arrival);
    // The body writes every counted value: the series must hold them all.
    if (PondChannelInflowCount(s, c) > PondEnteredInflowSeries.UBound(3)) {
      // The series was sized from the step count, which need not cover the entered count. The
      // number of values read below follows the file's step count, one per pitch, and not this
      // entered count.
      PondEnteredInflowSeries.ReDimPreserve(PondChannelInflowCount(s, c));
    }
    // Taken wide: the product of two 16-bit values passes 16 bits for long records.
    PondRainDurationHours(s, c) = static_cast<Single>(static_cast<double>(PondChannelInflowCount(s, c)) *
                                                      PondChannelInflowPitch(s, c) / 60.0);
    // One value a pitch, in order, as a body holds them: the run spreads them at its own step.
    for (long i = m, k = 1; i <= lateralSteps; i += m, ++k) In(PondEnteredInflowSeries(s, c, k));
  }

  const long hfvRows = CountWithin(InI(), kLevelTableRows);
  PondHfvInputRows(s, c) = static_cast<Integer>(hfvRows);
  In(PondHvInputMethod(s, c));
  In(PondVolumePitchMode(s, c));
  In(PondLevelPitch(s, c));
  for (long i = 1; i <= hfvRows; ++i) {
    In(PondHfvLevel(s, c, i));
    In(PondHfvArea(s, c, i));
    In(PondHfvVolume(s, c, i));
  }
  long workRows = 0;
  // The version is single precision, and so must the constant be: 1.01 held as a float is slightly
  // below the double 1.01, so a comparison with the double would take a 1.01 file for an older
  // one.
  if (version < 1.01f) {
    workRows = hfvRows;
    TakeEnteredLevelTableAsWorking(s, c, hfvRows);
    // Files below 1.01 hold no division per catchment row, so every row gets 2.
    for (long i = 1; i <= rows; ++i) PondRowDivision(s, c, i) = 2;
    // Each recorded row is one calculation step, as the rows' own times are apart: the rain is
    // held at the step, as the body the import saves carries it.
    if (recordedRain) PondRainSeriesStep(s, c) = TimeStepMinutes;
  } else {
    workRows = CountWithin(InI(), kLevelTableRows);
    PondHfvRecalcRows(s, c) = static_cast<Integer>(workRows);
    In(PondSedimentVolumeConsidered(s, c));
    In(PondSedimentVolume(s, c));
    In(PondMasuInnerArea(s, c));
    In(PondBottomArea(s, c));
    In(PondBottomVolume(s, c));
    for (long i = 1; i <= workRows; ++i) {
      In(PondWorkLevel(s, c, i));
      In(PondWorkArea(s, c, i));
      In(PondWorkVolume(s, c, i));
    }
    In(PondInfilTableChoice(s, c));
    In(PondTreatedArea(s, c));
    In(PondDirectArea(s, c));
    In(PondRunoffCoefAfter(s, c));
    In(PondRunoffCoefBefore(s, c));
    // The order of this list is the order of the totals in the file, as is that of the per-row
    // list below.
    for (auto* a : {&PondMasuInfiltrationTotal, &PondTrenchInfiltrationTotal, &PondPavingInfiltrationTotal,
                    &PondMasuCountTotal, &PondTrenchLengthTotal, &PondPavingAreaTotal, &PondInfiltrationIntensity,
                    &PondInfiltrationRate, &PondInfiltrationTotal, &PondVoidStorageAreaTotal,
                    &PondVoidStorageVolumeTotal, &PondVoidStorageTotal}) {
      In((*a)(s, c));
    }
    for (long i = 1; i <= rows; ++i) {
      In(PondRowDivision(s, c, i));
      In(PondLandUseName(s, c, i));
      for (auto* a : {&PondRowMasuUnitInfil, &PondRowTrenchUnitInfil, &PondRowPavingUnitInfil, &PondRowMasuCount,
                      &PondRowTrenchLength, &PondRowPavingArea, &PondRowMasuInfil, &PondRowTrenchInfil,
                      &PondRowPavingInfil, &PondRowInfilTotal}) {
        In((*a)(s, c, i));
      }
      In(PondRowVoidStorageArea(s, c, i));
      In(PondRowVoidStorageHeight(s, c, i));
      In(PondRowVoidRatio(s, c, i));
      In(PondRowVoidVolume(s, c, i));
      In(PondRowVoidStorage(s, c, i));
    }
    In(PondRainSeriesStep(s, c));
  }

  PondLevelTableExtraRows(s, c) = 0;
  // The last two tests protect the division by the pitch and the access to the first and last
  // rows; when any of the four fails, the extra rows stay 0.
  if (PondHvInputMethod(s, c) == 1 && PondVolumePitchMode(s, c) == 2 && PondLevelPitch(s, c) != 0 && workRows >= 1) {
    // The level range in pitches, rounded to the nearest whole number: levels from 10 to 12.5 at a
    // pitch of 0.5 give 5 + 0.5, so 5.
    const double extra =
        std::floor((PondWorkLevel(s, c, workRows) - PondWorkLevel(s, c, 1)) / PondLevelPitch(s, c) + 0.5);
    PondLevelTableExtraRows(s, c) = vb::CInt(extra);
  }

  // Stands where the body block keeps the side of the river. It is read and dropped; the side is
  // settled at the end.
  InI();
  In(PondHasOutlets(s, c));
  In(PondSideWeirSlopeChoice(s, c));
  In(PondSideWeirWidth(s, c));
  In(PondSideWeirSlopeInv(s, c));
  In(PondSideWeirCrestHeight(s, c));
  In(PondSecondHqChoice(s, c));
  In(PondSideWeirFroude(s, c));
  In(PondSideWeirVelocityCoef(s, c));
  for (int i = 0; i < 5; ++i) InS();
  if (version < 1.01f) {
    PondSideWeirCoefChoice(s, c) = 4;
  } else {
    In(PondSideWeirCoefChoice(s, c));
    In(PondSideWeirLeveeLength(s, c));
    In(PondSideWeirSlopeM2(s, c));
    In(PondSideWeirSlopeN2(s, c));
    In(PondSideWeirSlopeM1(s, c));
    In(PondSideWeirSlopeN1(s, c));
    // The first of these four stands where the body block keeps PondDischargeToChannel. It is not
    // taken over; ApplyLateralBlockDefaults turns a 0 there into 1 at the end.
    for (int i = 0; i < 4; ++i) InS();
  }
  for (int i = 0; i < 5; ++i) InS();
  for (int i = 0; i < 5; ++i) InT();

  // Fresh clears the tables, so sizing them again for a second table set would wipe those of the
  // first.
  bool coordsDimensioned = false;
  for (long k = 1; k <= sets; ++k) {
    In(PondChannelSectionForm(s, c, k));
    In(PondChannelSectionCount(s, c, k));
    In(PondStartSectionRows(s, c, k));
    In(PondChannelSetOption(s, c, k));
    In(PondSecondHqRows(s, c, k));
    In(PondChannelSetReserved(s, c, k));
    PondChannelSectionCountCopy(s, c, k) = PondChannelSectionCount(s, c, k);
    // The clamp makes any form outside the range end as -1 or 4, for example 9 as 4. Neither
    // matches a branch below, so no section fields are read for such a set.
    const long form = std::lround(std::clamp(static_cast<double>(PondChannelSectionForm(s, c, k)), -1.0, 4.0));
    const long sections = CountWithin(PondChannelSectionCount(s, c, k), UpperOrZero(PondCalcSectionName, 4));
    // The count was held against the calculation arrays; the entered arrays have their own bound,
    // and each section is written to both.
    Require(sections <= UpperOrZero(PondChannelSectionName, 4));
    // What the body writer heads the block with must fit its 16-bit fields and the arrays.
    Require(LateralCountFits(PondChannelSectionCount(s, c, k), UpperOrZero(PondCalcSectionName, 4)) &&
            LateralCountFits(PondStartSectionRows(s, c, k), UpperOrZero(PondStartSectionLevel, 4)) &&
            LateralCountFits(PondSecondHqRows(s, c, k), UpperOrZero(PondSecondHqLevel, 4)));
    if (form == 1) {
      for (long j = 1; j <= sections; ++j) {
        In(PondChannelSectionName(s, c, k, j));
        In(PondChannelDistance(s, c, k, j));
        In(PondChannelBedSlope(s, c, k, j));
        In(PondChannelRoughness(s, c, k, j));
        In(PondChannelSectionType(s, c, k, j));
        In(PondChannelBedWidth(s, c, k, j));
        In(PondChannelLeftSlope(s, c, k, j));
        In(PondChannelRightSlope(s, c, k, j));
        In(PondChannelLeftHeight(s, c, k, j));
        In(PondChannelRightBermWidth(s, c, k, j));
        In(PondChannelLeftBermWidth(s, c, k, j));
        In(PondChannelUpperLeftSlope(s, c, k, j));
        In(PondChannelUpperRightSlope(s, c, k, j));
        In(PondChannelSectionExtra(s, c, k, j));
        // The body block has the right height and the two upper heights in these places; here they
        // are dropped.
        for (int i = 0; i < 3; ++i) InS();
        // The right side takes the left height, and this has to happen before the copy so that the
        // calculation arrays get it too.
        PondChannelRightHeight(s, c, k, j) = PondChannelLeftHeight(s, c, k, j);
        CopyEnteredSectionToCalc(s, c, k, j);
      }
      In(PondChannelDistancePitch(s, c));
      // The body block keeps the allowable discharge here. The pond already has it from the head
      // of the file, so this value is dropped.
      InD();
      In(PondChannelHwl(s, c));
    } else if (form == 2 || form == 3) {
      if (!coordsDimensioned) {
        // Sized once for every set of the file: the largest section count heads it.
        const long coordSets = AtLeast(sets, PondSectionCoordRow1, 3);
        // The count at the head may be smaller than that of the set in hand, so the larger of the
        // two is used.
        const long coordSections = std::max(AtLeast(maxSections, PondSectionCoordRow1, 4), sections);
        for (auto* a : {&PondSectionCoordRow1, &PondSectionCoordRow2, &PondSectionCoordRow3}) {
          Fresh(*a, coordSets, coordSections, kCoordValues);
        }
        coordsDimensioned = true;
      }
      // Catches a later set with more sections than the one-time sizing provided for.
      Require(sections <= PondSectionCoordRow1.UBound(4));
      for (long j = 1; j <= sections; ++j) {
        In(PondChannelSectionName(s, c, k, j));
        In(PondChannelDistance(s, c, k, j));
        In(PondChannelRoughness(s, c, k, j));
        In(PondChannelSectionExtra(s, c, k, j));
        InS();
        InS();
        CopyTableSectionToCalc(s, c, k, j);
        for (long v = 1; v <= kCoordValues; ++v) In(PondSectionCoordRow1(s, c, k, j, v));
        for (long v = 1; v <= kCoordValues; ++v) In(PondSectionCoordRow2(s, c, k, j, v));
        // Form 2 has no third table; reading one would swallow the start-section rows that follow.
        if (form == 3) {
          for (long v = 1; v <= kCoordValues; ++v) In(PondSectionCoordRow3(s, c, k, j, v));
        }
      }
    }
    PondStartSectionHqMode(s, c) = 2;
    SetIfPresent(PondChannelInputMode, 1, s, c, 1);
    const long startRows = CountWithin(PondStartSectionRows(s, c, k), UpperOrZero(PondStartSectionLevel, 4));
    for (long i = 1; i <= startRows; ++i) {
      In(PondStartSectionLevel(s, c, k, i));
      In(PondStartSectionDischarge(s, c, k, i));
    }
    // The bed level is the first level of set 1 whichever set is being read. Set 1 is read first,
    // so its table is already filled; with no rows the level is 0.
    SetIfPresent(PondRiverBedLevel, PondStartSectionLevel(s, c, 1, 1), s, c);
    // Overrides the choice read above. No overflow-start rows are read here, and with any choice
    // but 1 the body writer leaves out those rows and the tilting level, so the saved block stays
    // consistent.
    PondSecondHqChoice(s, c) = 2;
  }

  if (recordedRain) {
    // Nothing reads the labels back: a folder without write access does not stop the import.
    try {
      WriteRecordedRainLabels(s, c, lateralSteps);
    } catch (const vb::RuntimeError&) {
    }
  }

  if (LegacyImportHooks().setConvergenceTolerances) LegacyImportHooks().setConvergenceTolerances(kLegacyTolerance);
  // Marks the pond as a lateral-overflow pond; kinds 11 to 13 are the ones whose body carries the
  // lateral-overflow block.
  PondDesignKind(s, c) = 11;
  SetIfPresent(DesignTypeNames, String(kKind11Caption), 11);
  if (LegacyImportHooks().setKind11Caption) LegacyImportHooks().setKind11Caption(kKind11Caption);
  PondDesignTypeName(s, c) = kKind11Caption;
  // A side already chosen is kept; only 0, no side set yet, becomes 1, the right bank.
  if (LateralPondSide == 0) LateralPondSide = 1;
  // The pond is saved as a current body: these take the values reading that body gives them.
  ApplyCircularOrificeDefaults();
  // Needs the outlet choice read above, which it leaves alone when it is 1 or 2 and otherwise sets
  // to 2.
  ApplyLateralBlockDefaults();
  StageCount = 1;
  // Has to stay the last statement: an exception before it brings the time step, stage count, pond
  // side and flood names back to their earlier values.
  keep.Keep();
}

}  // namespace model
