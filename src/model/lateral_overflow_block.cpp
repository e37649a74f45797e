// The lateral-overflow block of a pond body: channel inflow, side weir, channel sets with their
// sections and stage-discharge tables. It has no tag and no end mark: writer and reader keep the
// same field order, and its extent follows from its counts alone, so the reader checks where each
// line ends: a block whose lines do not fit its counts is refused instead of read shifted.
#include "model/lateral_overflow_block.h"

#include <algorithm>
#include <cmath>

#include "model/array_access.h"
#include "model/lateral_overflow_import.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"

namespace model {

using namespace pond_body_io;

vb::Integer LateralPondSide = 0;

namespace {

constexpr long kSectionPoints = 50;  // points of a coordinate section
constexpr long kTableRows = 14;      // rows of a section table (formats 2 and 3)

bool IsTableFormat(long format) { return format == 2 || format == 3; }

// A count read from the block that does not fit its array stops the reading through the
// reader's error handling, which names the file as not readable.
void Require(bool fits) {
  if (!fits) vb::Raise(vb::ErrSubscript, "lateral-overflow block does not fit the arrays");
}

Single Quotient(Single a, Single b) {
  if (b == 0) vb::Raise(vb::ErrDivisionByZero);
  return a / b;
}

// Section tables of formats 2 and 3 are dimensioned with one section and one row: they are made
// large enough for the block being read (mode TARVO2 holds one pond, so nothing else is lost).
void FitSectionTables(long sets, long sections) {
  auto fit = [&](vb::Array<Single, 5>& a) {
    if (a.UBound(3) >= sets && a.UBound(4) >= sections && a.UBound(5) >= kTableRows) return;
    a.ReDim(a.UBound(1), a.UBound(2), std::max(sets, a.UBound(3)), std::max(sections, a.UBound(4)), kTableRows);
  };
  fit(PondSectionCoordRow1);
  fit(PondSectionCoordRow2);
  fit(PondSectionCoordRow3);
}

// True when every family of channel arrays holds the sets, and the section tables the sections.
bool ChannelArraysHold(long sets, long sections) {
  for (long bound : {UpperOrZero(PondChannelSectionForm, 3), UpperOrZero(PondChannelSectionCount, 3),
                     UpperOrZero(PondChannelSectionName, 3), UpperOrZero(PondCalcSectionName, 3),
                     UpperOrZero(PondLateralPointCount, 3)}) {
    if (bound < sets) return false;
  }
  return UpperOrZero(PondChannelSectionName, 4) >= sections && UpperOrZero(PondCalcSectionName, 4) >= sections;
}

}  // namespace

void ApplyLateralBlockDefaults() {
  const Integer s = CurrentStage, c = CurrentColumn;
  if (PondHasOutlets(s, c) != 1 && PondHasOutlets(s, c) != 2) PondHasOutlets(s, c) = 2;
  if (PondDischargeToChannel(s, c) == 0) PondDischargeToChannel(s, c) = 1;
}

bool LateralCountFits(Double count, long upper) {
  const long n = RoundCount(count);
  return n >= -32768 && n <= upper;
}

void WriteLateralOverflowSection() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const long channels = PondChannelSetCount(s, c);

  // The largest counts over the channels head the block.
  long maxSections = 0, maxStart = 0, maxSecond = 0;
  for (long k = 1; k <= channels; ++k) {
    const long sections = RoundCount(PondChannelSectionCount(s, c, k));
    const long start = RoundCount(PondStartSectionRows(s, c, k));
    const long second = RoundCount(PondSecondHqRows(s, c, k));
    if (k == 1 || maxSections < sections) maxSections = sections;
    if (k == 1 || maxStart < start) maxStart = start;
    if (k == 1 || maxSecond < second) maxSecond = second;
  }
  PondChannelMaxSections(s, c) = RoundInteger(maxSections);
  PondStartSectionMaxRows(s, c) = RoundInteger(maxStart);
  PondSecondHqMaxRows(s, c) = RoundInteger(maxSecond);

  const Long computedRows = RecordedRainComputedRows(s);
  Put({I(PondChannelMaxSections(s, c)), I(PondStartSectionMaxRows(s, c)), I(PondSecondHqMaxRows(s, c)),
       L(computedRows), L(computedRows)});
  Put({I(PondChannelSetCount(s, c))});
  Put({I(PondChannelInflowMethod(s, c))});
  const Integer method = PondChannelInflowMethod(s, c);
  if (method == 2 || method == 3) {
    Put({T(LateralFloodName(c)), I(PondChannelInflowCount(s, c)), I(PondChannelInflowPitch(s, c))});
    for (long i = 1; i <= PondChannelInflowCount(s, c); ++i) Put({D(PondEnteredInflowSeries(s, c, i))});
  }
  Put({I(LateralPondSide), I(PondHasOutlets(s, c)), I(PondSideWeirSlopeChoice(s, c)), S(PondSideWeirWidth(s, c)),
       S(PondSideWeirSlopeInv(s, c)), S(PondSideWeirCrestHeight(s, c)), I(PondSecondHqChoice(s, c))});
  const Single z = 0;
  const String none;
  Put({S(PondSideWeirFroude(s, c)), S(PondSideWeirVelocityCoef(s, c)), S(z), S(z), S(z), S(z), S(z)});
  Put({I(PondSideWeirCoefChoice(s, c)), S(PondSideWeirLeveeLength(s, c)), S(PondSideWeirSlopeM2(s, c)),
       S(PondSideWeirSlopeN2(s, c)), S(PondSideWeirSlopeM1(s, c)), S(PondSideWeirSlopeN1(s, c)),
       I(PondDischargeToChannel(s, c)), S(z), S(z), S(z)});
  Put({S(z), S(z), S(z), S(z), S(z), T(none), T(none), T(none), T(none), T(none)});

  for (long k = 1; k <= channels; ++k) {
    Put({S(PondChannelSectionForm(s, c, k)), S(PondChannelSectionCount(s, c, k)), S(PondStartSectionRows(s, c, k)),
         S(PondChannelSetOption(s, c, k)), S(PondSecondHqRows(s, c, k)), S(PondChannelSetReserved(s, c, k))});
    const long format = RoundCount(PondChannelSectionForm(s, c, k));
    const long sections = RoundCount(PondChannelSectionCount(s, c, k));
    if (format == 1) {
      Put({I(PondChannelInputMode(s, c, 1))});
      for (long j = 1; j <= sections; ++j) {
        Put({T(PondChannelSectionName(s, c, k, j)), D(PondChannelDistance(s, c, k, j)),
             S(PondChannelBedSlope(s, c, k, j)), S(PondChannelRoughness(s, c, k, j)),
             I(PondChannelSectionType(s, c, k, j)), S(PondChannelBedWidth(s, c, k, j)),
             S(PondChannelLeftSlope(s, c, k, j)), S(PondChannelRightSlope(s, c, k, j)),
             S(PondChannelLeftHeight(s, c, k, j)), S(PondChannelRightBermWidth(s, c, k, j)),
             S(PondChannelLeftBermWidth(s, c, k, j)), S(PondChannelUpperLeftSlope(s, c, k, j)),
             S(PondChannelUpperRightSlope(s, c, k, j)), S(PondChannelSectionExtra(s, c, k, j)),
             S(PondChannelRightHeight(s, c, k, j)), S(PondChannelUpperLeftHeight(s, c, k, j)),
             S(PondChannelUpperRightHeight(s, c, k, j))});
        Put({S(PondLateralPointCount(s, c, k, j))});
        for (long m = 1; m <= RoundCount(PondLateralPointCount(s, c, k, j)); ++m) {
          Put({S(PondLateralPointX(s, c, k, j, m)), S(PondLateralPointY(s, c, k, j, m))});
        }
      }
      Put({S(PondChannelDistancePitch(s, c)), S(PondAllowableDischarge(s, c)), D(PondChannelHwl(s, c))});
    } else if (IsTableFormat(format)) {
      for (long j = 1; j <= sections; ++j) {
        Put({T(PondChannelSectionName(s, c, k, j)), D(PondChannelDistance(s, c, k, j)),
             S(PondChannelRoughness(s, c, k, j)), S(PondChannelSectionExtra(s, c, k, j)), S(z), S(z)});
        for (long n = 1; n <= kTableRows; ++n) Put({S(PondSectionCoordRow1(s, c, k, j, n))});
        for (long n = 1; n <= kTableRows; ++n) Put({S(PondSectionCoordRow2(s, c, k, j, n))});
        if (format == 3) {
          for (long n = 1; n <= kTableRows; ++n) Put({S(PondSectionCoordRow3(s, c, k, j, n))});
        }
      }
    }
    Put({S(PondStartSectionHqMode(s, c)), S(PondRiverBedLevel(s, c))});
    for (long n = 1; n <= RoundCount(PondStartSectionRows(s, c, k)); ++n) {
      Put({S(PondStartSectionLevel(s, c, k, n)), D(PondStartSectionDischarge(s, c, k, n))});
    }
    if (PondSecondHqChoice(s, c) == 1) {
      for (long n = 1; n <= RoundCount(PondSecondHqRows(s, c, k)); ++n) {
        Put({S(PondSecondHqLevel(s, c, k, n)), D(PondSecondHqDischarge(s, c, k, n))});
      }
      Put({S(PondTiltGateLevel(s, c, k))});
    }
  }
}

void ReadLateralOverflowSection() {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Single dt = TimeStepMinutes;

  // Every line of the block is checked in every body version: its layout never changed.
  BeginLines();
  PondChannelMaxSections(s, c) = InI();
  PondStartSectionMaxRows(s, c) = InI();
  PondSecondHqMaxRows(s, c) = InI();
  RecordedRainComputedRows(s) = InL();
  RecordedRainComputedRows(s) = InL();
  LineEnd();
  PondChannelSetCount(s, c) = InI();
  LineEnd();
  PondChannelInflowMethod(s, c) = InI();
  LineEnd();
  const long channels = PondChannelSetCount(s, c);
  // Channel sets and sections beyond the dimensioned ones get their arrays (as the import gives
  // them), whichever of the arrays an earlier read or a dimensioning since left smaller: the
  // answer follows from the file alone.
  const long headSections = std::clamp(RoundCount(PondChannelMaxSections(s, c)), 1L, kMaxChannelSections);
  if (channels <= kMaxChannelSets && !ChannelArraysHold(channels, headSections))
    DimensionChannelArrays(channels, headSections);
  Require(Fits(channels, PondChannelSectionForm.UBound(3)) && Fits(channels, PondChannelSectionCount.UBound(3)));

  // Step values of the pond.
  PondStepsPerInflowPitch(s, c) = RoundInteger(std::floor(Quotient(PondArrivalTime(s, c), dt)));
  const long extra = RoundLong(std::floor(Quotient(PondArrivalTime(s, c) + PondRecordedRainOffset(s, c), dt) + 0.5001));
  const Integer method = PondChannelInflowMethod(s, c);
  long inflowSteps = UsableSteps(PondStepCount(s, c)) + std::max<long>(extra, 0);
  if (method == 2 || method == 3) {
    LateralFloodName(c) = InT();
    PondChannelInflowCount(s, c) = InI();
    PondChannelInflowPitch(s, c) = InI();
    LineEnd();
    // Entered values beyond the steps must still have a place.
    inflowSteps = std::max<long>(inflowSteps, PondChannelInflowCount(s, c));
  } else if (LateralFloodName.Contains(c)) {
    // an inflow from the catchment has no flood name: none of the file read before
    LateralFloodName(c).clear();
  }
  Require(inflowSteps >= 0 && inflowSteps <= 2 * kMaxCalculationSteps);
  PondEnteredInflowSeries.ReDim(StageBound(), MaxColumns, std::max<long>(inflowSteps, 1));
  PondStepWorkSeries.ReDim(StageBound(), MaxColumns, std::max<long>(inflowSteps, 1));
  if (method == 2 || method == 3) {
    for (long i = 1; i <= PondChannelInflowCount(s, c); ++i) {
      PondEnteredInflowSeries(s, c, i) = InD();
      LineEnd();
    }
  }
  if (method == 1) {
    if (PondRainWaveform(s, c) == 5) {
      const Single perRow = Quotient(PondRecordedRainPitch(s, c), dt);
      PondLateralStepCount(s, c) = RoundLong(PondRecordedRainRows(s, c) * perRow + perRow - 1);
    } else {
      const Single minutes = PondRainDurationHours(s, c) * 60 + PondArrivalTime(s, c);
      PondLateralStepCount(s, c) = RoundLong(std::floor(Quotient(minutes, dt) + 1));
    }
  } else {
    // The product of count and pitch is taken wide: it passes 16 bits for long inflow records.
    const double minutes = static_cast<double>(PondChannelInflowCount(s, c)) * PondChannelInflowPitch(s, c);
    if (dt == 0) vb::Raise(vb::ErrDivisionByZero);
    PondLateralStepCount(s, c) = RoundLong(minutes / dt);
  }

  LateralPondSide = InI();
  PondHasOutlets(s, c) = InI();
  PondSideWeirSlopeChoice(s, c) = InI();
  PondSideWeirWidth(s, c) = InS();
  PondSideWeirSlopeInv(s, c) = InS();
  PondSideWeirCrestHeight(s, c) = InS();
  PondSecondHqChoice(s, c) = InI();
  LineEnd();
  PondSideWeirFroude(s, c) = InS();
  PondSideWeirVelocityCoef(s, c) = InS();
  for (int i = 0; i < 5; ++i) InS();
  LineEnd();
  PondSideWeirCoefChoice(s, c) = InI();
  PondSideWeirLeveeLength(s, c) = InS();
  PondSideWeirSlopeM2(s, c) = InS();
  PondSideWeirSlopeN2(s, c) = InS();
  PondSideWeirSlopeM1(s, c) = InS();
  PondSideWeirSlopeN1(s, c) = InS();
  PondDischargeToChannel(s, c) = InI();
  ApplyLateralBlockDefaults();
  for (int i = 0; i < 3; ++i) InS();
  LineEnd();
  for (int i = 0; i < 5; ++i) InS();
  for (int i = 0; i < 5; ++i) InT();
  LineEnd();

  for (long k = 1; k <= channels; ++k) {
    PondChannelSectionForm(s, c, k) = InS();
    PondChannelSectionCount(s, c, k) = InS();
    PondStartSectionRows(s, c, k) = InS();
    PondChannelSetOption(s, c, k) = InS();
    PondSecondHqRows(s, c, k) = InS();
    PondChannelSetReserved(s, c, k) = InS();
    LineEnd();
    const long format = RoundCount(PondChannelSectionForm(s, c, k));
    const long sections = RoundCount(PondChannelSectionCount(s, c, k));
    // A set of more sections than the block's head gives has its place too (the arrays keep what
    // was read into them).
    if (sections <= kMaxChannelSections && !ChannelArraysHold(channels, sections))
      DimensionChannelArrays(channels, sections);
    // Checked in every form and whatever the table choice: the writer heads the block with the
    // largest count of all sets.
    Require(LateralCountFits(PondChannelSectionCount(s, c, k),
                             std::min(PondChannelSectionName.UBound(4), PondCalcSectionName.UBound(4))) &&
            LateralCountFits(PondStartSectionRows(s, c, k), PondStartSectionLevel.UBound(4)) &&
            LateralCountFits(PondSecondHqRows(s, c, k), PondSecondHqLevel.UBound(4)));
    if (format == 1 || IsTableFormat(format)) PondChannelSectionCountCopy(s, c, k) = PondChannelSectionCount(s, c, k);
    if (format == 1) {
      PondChannelInputMode(s, c, 1) = InI();
      LineEnd();
      const long sets = PondChannelPointCount.UBound(3), secs = PondChannelPointCount.UBound(4);
      PondChannelPointCount.ReDim(StageBound(), MaxColumns, sets, secs);
      PondLateralPointCount.ReDim(StageBound(), MaxColumns, sets, secs);
      PondChannelPointX.ReDim(StageBound(), MaxColumns, sets, secs, kSectionPoints);
      PondChannelPointY.ReDim(StageBound(), MaxColumns, sets, secs, kSectionPoints);
      PondLateralPointX.ReDim(StageBound(), MaxColumns, sets, secs, kSectionPoints);
      PondLateralPointY.ReDim(StageBound(), MaxColumns, sets, secs, kSectionPoints);
      Require(Fits(sections, secs));
      for (long j = 1; j <= sections; ++j) {
        PondChannelSectionName(s, c, k, j) = InT();
        PondChannelDistance(s, c, k, j) = InD();
        PondChannelBedSlope(s, c, k, j) = InS();
        PondChannelRoughness(s, c, k, j) = InS();
        PondChannelSectionType(s, c, k, j) = InI();
        PondChannelBedWidth(s, c, k, j) = InS();
        PondChannelLeftSlope(s, c, k, j) = InS();
        PondChannelRightSlope(s, c, k, j) = InS();
        PondChannelLeftHeight(s, c, k, j) = InS();
        PondChannelRightBermWidth(s, c, k, j) = InS();
        PondChannelLeftBermWidth(s, c, k, j) = InS();
        PondChannelUpperLeftSlope(s, c, k, j) = InS();
        PondChannelUpperRightSlope(s, c, k, j) = InS();
        PondChannelSectionExtra(s, c, k, j) = InS();
        PondChannelRightHeight(s, c, k, j) = InS();
        PondChannelUpperLeftHeight(s, c, k, j) = InS();
        PondChannelUpperRightHeight(s, c, k, j) = InS();
        LineEnd();
        CopyEnteredSectionToCalc(s, c, k, j);
        PondLateralPointCount(s, c, k, j) = InS();
        LineEnd();
        PondChannelPointCount(s, c, k, j) = PondLateralPointCount(s, c, k, j);
        const long points = RoundCount(PondLateralPointCount(s, c, k, j));
        Require(Fits(points, kSectionPoints));
        for (long m = 1; m <= points; ++m) {
          PondLateralPointX(s, c, k, j, m) = InS();
          PondLateralPointY(s, c, k, j, m) = InS();
          LineEnd();
          PondChannelPointX(s, c, k, j, m) = PondLateralPointX(s, c, k, j, m);
          PondChannelPointY(s, c, k, j, m) = PondLateralPointY(s, c, k, j, m);
        }
      }
      PondChannelDistancePitch(s, c) = InS();
      PondAllowableDischarge(s, c) = InS();
      PondChannelHwl(s, c) = InD();
      LineEnd();
    } else if (IsTableFormat(format)) {
      FitSectionTables(channels, sections);
      for (long j = 1; j <= sections; ++j) {
        PondChannelSectionName(s, c, k, j) = InT();
        PondChannelDistance(s, c, k, j) = InD();
        PondChannelRoughness(s, c, k, j) = InS();
        PondChannelSectionExtra(s, c, k, j) = InS();
        InS();
        InS();
        LineEnd();
        CopyTableSectionToCalc(s, c, k, j);
        // one value a line
        auto readTable = [&](vb::Array<Single, 5>& table) {
          for (long n = 1; n <= kTableRows; ++n) {
            table(s, c, k, j, n) = InS();
            LineEnd();
          }
        };
        readTable(PondSectionCoordRow1);
        readTable(PondSectionCoordRow2);
        if (format == 3) readTable(PondSectionCoordRow3);
      }
    }
    PondStartSectionHqMode(s, c) = InS();
    PondRiverBedLevel(s, c) = InS();
    LineEnd();
    const long startRows = RoundCount(PondStartSectionRows(s, c, k));
    for (long n = 1; n <= startRows; ++n) {
      PondStartSectionLevel(s, c, k, n) = InS();
      PondStartSectionDischarge(s, c, k, n) = InD();
      LineEnd();
    }
    if (PondSecondHqChoice(s, c) == 1) {
      const long secondRows = RoundCount(PondSecondHqRows(s, c, k));
      for (long n = 1; n <= secondRows; ++n) {
        PondSecondHqLevel(s, c, k, n) = InS();
        PondSecondHqDischarge(s, c, k, n) = InD();
        LineEnd();
      }
      PondTiltGateLevel(s, c, k) = InS();
      LineEnd();
    }
  }
}

}  // namespace model
