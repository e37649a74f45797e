// Pond body, second part: river level at the discharge point, modified RRL, two-tank pond and side
// weir (or the lateral-overflow block), special-criterion flags and the print pitch.
#include "model/lateral_overflow_block.h"
#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/pond_body_io.h"
#include "model/settings_record.h"

namespace model {

using namespace pond_body_io;

namespace {

// Handles the last part of a pond body and, at the end, ties all parts together into one write and
// one read. Writer and reader branch on the same values, each stored ahead of the lines it
// governs, so a change to a condition or field on one side must be made on the other. Older bodies
// stop short at several versions, and the reader then takes defaults from the program's settings
// or the time step. The criteria are shared by all ponds, so reading a body changes them for the
// whole program. A refusal stops the reading with the pond partly filled.
const char* const kLineBreak = "\r\n";

// Decides which of two layouts follows the RRL tables, the two-tank block or the lateral-overflow
// block, so the writer and the reader must both ask it.
bool IsLateralKind(Integer kind) { return kind == 11 || kind == 12 || kind == 13; }

// The loop goes over addresses so that the assignment changes the shared settings themselves. It
// applies the same rule as WriteCriteriaLine, which keeps the values in memory equal to those a
// save would produce.
void ResetIntensityStandards() {
  for (Integer* standard :
       {&IntensityStandard, &SimpleIntensityStandard, &SpillwayIntensityStandard, &ArrivalKadoyaIntensityStandard}) {
    *standard = SavedIntensityStandard(*standard);
  }
}

// One line of 33 fields that ReadRiverRainLine takes back in the same order. The last one is
// indexed by stage alone, so the ponds of a stage all save the same number.
void WriteRiverRainLine(Integer s, Integer c) {
  Put({I(PondRiverRainWaveform(s, c)), D(PondRiverRain48h(s, c)), D(PondRiverRain72h(s, c)), I(PondRiverTiUnit(s, c)), S(PondRiverTiUnitFactor(s, c)), T(PondRiverTiUnitText(s, c)), I(PondRiverFormulaValidRange(s, c)), S(PondRiverRainDurationHours(s, c)), D(PondRiverRainLong(s, c)), I(PondRiverIntensityFormulaCount(s, c)), I(PondRiverMergeTwoFormulas(s, c)), I(PondRiverFormulaJunctionMinutes(s, c)), D(PondRiverFormula1A(s, c)), D(PondRiverFormula1B(s, c)), S(PondRiverFormula1N(s, c)), S(PondRiverFormula1M(s, c)), D(PondRiverFormula2A(s, c)), D(PondRiverFormula2B(s, c)), S(PondRiverFormula2N(s, c)), S(PondRiverFormula2M(s, c)), D(PondRiverMergedFormulaA(s, c)), D(PondRiverMergedFormulaB(s, c)), S(PondRiverMergedFormulaN(s, c)), S(PondRiverMergedFormulaM(s, c)), I(PondRiverRecordedRainRows(s, c)), S(PondRiverPeakPosition(s, c)), I(PondRiverReturnPeriod(s, c)), T(PondRiverRecordedRainStartDate(s, c)), T(PondRiverRecordedRainStartTime(s, c)), T(PondRiverRecordedRainEndDate(s, c)), T(PondRiverRecordedRainEndTime(s, c)), I(PondRiverRecordedRainGridRows(s, c)), I(RiverRecordedRainComputedRows(s))});
}

void ReadRiverRainLine(Integer s, Integer c) {
  PondRiverRainWaveform(s, c) = InI();
  PondRiverRain48h(s, c) = InD();
  PondRiverRain72h(s, c) = InD();
  PondRiverTiUnit(s, c) = InI();
  PondRiverTiUnitFactor(s, c) = InS();
  PondRiverTiUnitText(s, c) = InT();
  PondRiverFormulaValidRange(s, c) = InI();
  PondRiverRainDurationHours(s, c) = InS();
  PondRiverRainLong(s, c) = InD();
  PondRiverIntensityFormulaCount(s, c) = InI();
  PondRiverMergeTwoFormulas(s, c) = InI();
  PondRiverFormulaJunctionMinutes(s, c) = InI();
  PondRiverFormula1A(s, c) = InD();
  PondRiverFormula1B(s, c) = InD();
  PondRiverFormula1N(s, c) = InS();
  PondRiverFormula1M(s, c) = InS();
  PondRiverFormula2A(s, c) = InD();
  PondRiverFormula2B(s, c) = InD();
  PondRiverFormula2N(s, c) = InS();
  PondRiverFormula2M(s, c) = InS();
  PondRiverMergedFormulaA(s, c) = InD();
  PondRiverMergedFormulaB(s, c) = InD();
  PondRiverMergedFormulaN(s, c) = InS();
  PondRiverMergedFormulaM(s, c) = InS();
  PondRiverRecordedRainRows(s, c) = InI();
  PondRiverPeakPosition(s, c) = InS();
  PondRiverReturnPeriod(s, c) = InI();
  PondRiverRecordedRainStartDate(s, c) = InT();
  PondRiverRecordedRainStartTime(s, c) = InT();
  PondRiverRecordedRainEndDate(s, c) = InT();
  PondRiverRecordedRainEndTime(s, c) = InT();
  PondRiverRecordedRainGridRows(s, c) = InI();
  // Kept per stage, so reading another column of the stage replaces it.
  RiverRecordedRainComputedRows(s) = InI();
  BodyLineEnd();
}

// Two lines, of 4 and 14 fields. The channel arrays have two further indexes, and the river at the
// discharge point always uses 1, 1.
void WriteChannelShapeLines(Integer s, Integer c) {
  Put({I(PondChannelSectionType(s, c, 1, 1)), S(PondRiverTotalArea(s, c)), S(PondRiverMeanCoefficient(s, c)), S(PondRiverArrivalTime(s, c))});
  Put({S(PondRiverBedLevel(s, c)), S(PondChannelBedWidth(s, c, 1, 1)), S(PondChannelLeftHeight(s, c, 1, 1)), S(PondChannelRightHeight(s, c, 1, 1)), S(PondChannelUpperLeftHeight(s, c, 1, 1)), S(PondChannelUpperRightHeight(s, c, 1, 1)), S(PondChannelLeftBermWidth(s, c, 1, 1)), S(PondChannelRightBermWidth(s, c, 1, 1)), S(PondChannelLeftSlope(s, c, 1, 1)), S(PondChannelRightSlope(s, c, 1, 1)), S(PondChannelUpperLeftSlope(s, c, 1, 1)), S(PondChannelUpperRightSlope(s, c, 1, 1)), S(PondChannelBedSlope(s, c, 1, 1)), S(PondChannelRoughness(s, c, 1, 1))});
}

// The first line mixes the section type with river totals, so the fields cannot be grouped by the
// array they go to without breaking the order of the file.
void ReadChannelShapeLines(Integer s, Integer c) {
  PondChannelSectionType(s, c, 1, 1) = InI();
  PondRiverTotalArea(s, c) = InS();
  PondRiverMeanCoefficient(s, c) = InS();
  PondRiverArrivalTime(s, c) = InS();
  BodyLineEnd();
  PondRiverBedLevel(s, c) = InS();
  PondChannelBedWidth(s, c, 1, 1) = InS();
  PondChannelLeftHeight(s, c, 1, 1) = InS();
  PondChannelRightHeight(s, c, 1, 1) = InS();
  PondChannelUpperLeftHeight(s, c, 1, 1) = InS();
  PondChannelUpperRightHeight(s, c, 1, 1) = InS();
  PondChannelLeftBermWidth(s, c, 1, 1) = InS();
  PondChannelRightBermWidth(s, c, 1, 1) = InS();
  PondChannelLeftSlope(s, c, 1, 1) = InS();
  PondChannelRightSlope(s, c, 1, 1) = InS();
  PondChannelUpperLeftSlope(s, c, 1, 1) = InS();
  PondChannelUpperRightSlope(s, c, 1, 1) = InS();
  PondChannelBedSlope(s, c, 1, 1) = InS();
  PondChannelRoughness(s, c, 1, 1) = InS();
  BodyLineEnd();
}

// The line has 36 fields, and the zeros hold the places that ReadCriteriaLine drops. The intensity
// standards and the rain-pattern choice are written in the form reading would give them, not as
// they stand in memory.
void WriteCriteriaLine() {
  const Long z = 0;
  Put({I(FujiOutletCriterion), I(MieFlowFormula), I(SavedIntensityStandard(IntensityStandard)), I(SimpleCriterion), I(InflowFormula),
       I(SavedRainPatternArea()), I(SavedMieRainPatternUse()), L(z), L(z), I(RiverLevelConsidered), L(z), L(z), L(z),
       I(InitialStageCount), I(RiverDischargeFormula), L(z), L(z), L(z), L(z), L(z), L(z), I(CutOffMultiple), L(z),
       I(PeakCutMethod), L(z), I(StorageMethod), I(SavedIntensityStandard(SimpleIntensityStandard)),
       I(SavedIntensityStandard(SpillwayIntensityStandard)), I(SavedIntensityStandard(ArrivalKadoyaIntensityStandard)),
       L(z), L(z), L(z), L(z), L(z), L(z), L(z)});
}

// Needs MieFlowFormula to be final, since it steers everything here. With formula 1 an area of 0
// or 25 becomes 1 and an area of 7 stays; with another formula the use becomes 2 and the area is
// left alone.
void ApplyMieRainPatternDefaults() {
  if (MieFlowFormula == 1) {
    if (MieRainPatternUse == 0) MieRainPatternUse = 1;
    if (RainPatternArea < 1 || RainPatternArea > 20) RainPatternArea = 1;
  } else {
    MieRainPatternUse = 2;
  }
}

// Stores the values as found in the file; the caller must still apply the rain-pattern defaults
// and bring the intensity standards into range. The two Set flags become 1 whatever the values
// are, so a criterion of 0 still counts as given.
void ReadCriteriaLine() {
  SpecialCriteriaSet = 1;
  FujiOutletCriterion = InI();
  MieFlowFormula = InI();
  IntensityStandard = InI();
  SimpleCriterion = InI();
  SimpleCriterionSet = 1;
  InflowFormula = InI();
  RainPatternArea = InI();
  MieRainPatternUse = InI();
  InL();
  InL();
  RiverLevelConsidered = InI();
  // The loop numbers are field positions on the line: 10 fields precede this loop, which drops
  // fields 11 to 13. The loops below count the same way, up to 36.
  for (int i = 11; i <= 13; ++i) InL();
  InitialStageCount = InI();
  RiverDischargeFormula = InI();
  for (int i = 16; i <= 21; ++i) InL();
  CutOffMultiple = InI();
  InL();
  PeakCutMethod = InI();
  InL();
  StorageMethod = InI();
  SimpleIntensityStandard = InI();
  SpillwayIntensityStandard = InI();
  ArrivalKadoyaIntensityStandard = InI();
  for (int i = 30; i <= 36; ++i) InL();
  BodyLineEnd();
}

}  // namespace

void WritePondBodySecondPart() {
  const Integer s = CurrentStage, c = CurrentColumn;

  // River level at the discharge point.
  Put({I(RiverLevelConsidered)});
  // With any other setting the river section is just the flag line, and river data the pond holds
  // in memory is not saved.
  if (RiverLevelConsidered == 1) {
    Put({I(PondRiverLevelEffect(s, c))});
    if (PondRiverLevelEffect(s, c) == 1) {
      Put({S(PondRiverLevelSource(s, c)), S(PondRiverRainSameAsPond(s, c))});
      // A source other than 1 means levels typed in by hand. Source 1 means levels worked out from
      // rain, catchments and channel shape, so those inputs are saved instead.
      if (PondRiverLevelSource(s, c) != 1) {
        Put({S(PondRiverLevelCount(s, c))});
        for (long i = 1; i <= RoundCount(PondRiverLevelCount(s, c)); ++i) Put({D(PondRiverLevel(s, c, i))});
      } else {
        // The river's own rain is saved only when it differs from the pond's; recorded rows follow
        // only for waveform 5.
        if (PondRiverRainSameAsPond(s, c) == 2) {
          WriteRiverRainLine(s, c);
          Put({S(PondRiverRecordedRainPitch(s, c))});
          if (PondRiverRainWaveform(s, c) == 5) {
            for (long i = 1; i <= PondRiverRecordedRainRows(s, c); ++i) {
              Put({D(PondRiverRecordedRain(s, c, i)), T(PondRiverRecordedRainRowDate(s, c, i)), T(PondRiverRecordedRainRowTime(s, c, i))});
            }
          }
        }
        Put({I(PondRiverCatchmentCount(s, c))});
        for (long i = 1; i <= PondRiverCatchmentCount(s, c); ++i) {
          Put({D(PondRiverCatchmentArea(s, c, i)), S(PondRiverRunoffCoefficient(s, c, i))});
        }
        WriteChannelShapeLines(s, c);
        Put({S(PondChannelPointCount(s, c, 1, 1))});
        for (long i = 1; i <= RoundCount(PondChannelPointCount(s, c, 1, 1)); ++i) {
          Put({S(PondChannelPointX(s, c, 1, 1, i)), S(PondChannelPointY(s, c, 1, 1, i))});
        }
      }
    }
  }

  // Modified RRL.
  Put({S(PondRrlStorageK(s, c)), S(PondRrlStorageN(s, c)), S(PondRrlFullPipeStorage(s, c))});
  Put({S(PondRrlS2RowCount(s, c))});
  for (long i = 1; i <= RoundCount(PondRrlS2RowCount(s, c)); ++i) {
    Put({S(PondRrlS2TableQ(s, c, i)), S(PondRrlS2TableS2(s, c, i))});
  }
  Put({S(PondRrlSqRowCount(s, c))});
  for (long j = 1; j <= RoundCount(PondRrlSqRowCount(s, c)); ++j) {
    Put({S(PondRrlSqTableQ(s, c, j))});
    // The three values go on lines of their own, so each row of this table takes four lines.
    for (long k = 1; k <= 3; ++k) Put({S(PondRrlSqTableS(s, c, j, k))});
  }
  Put({D(PondRrlIsochroneCount(s, c))});  // a variant holding a number
  for (long i = 1; i <= RoundCount(PondRrlIsochroneCount(s, c)); ++i) {
    Put({S(PondRrlIsochroneTime(s, c, i)), S(PondRrlIsochroneArea(s, c, i))});
  }

  if (!IsLateralKind(PondDesignKind(s, c))) {
    Put({I(PondTankKind(s, c))});
    Put({I(PondTwoTankCaseCount(s, c))});
    for (long k = 1; k <= PondTwoTankCaseCount(s, c); ++k) {
      Put({I(PondTwoTankFacilityCount(s, c, k))});
      // All 11 rows are written whatever the facility count says, and the reader loops over 11 as
      // well.
      for (long r = 1; r <= 11; ++r) {
        Put({D(PondTwoTankSillHeight(s, c, r, k)), I(PondTwoTankFacilityKind(s, c, r, k)), S(PondTwoTankSavedHeight(s, c, r, k)), S(PondTwoTankSavedWidth(s, c, r, k)), D(PondTwoTankC1(s, c, r, k)), S(PondTwoTankC2(s, c, r, k)), T(PondTwoTankFacilityName(s, c, r, k)), S(PondTwoTankSavedLength(s, c, r, k)), S(PondTwoTankHeight2(s, c, r, k)), S(PondTwoTankReserved1(s, c, r, k)), S(PondTwoTankReserved2(s, c, r, k)), S(ReservedSingle)});
      }
    }
    Put({I(PondSideWeirCoefChoice(s, c)), S(PondSideWeirCrestHeight(s, c)), S(PondSideWeirLeveeLength(s, c)), S(PondSideWeirWidth(s, c)), D(PondChannelHwl(s, c)), S(PondSideWeirSlopeM2(s, c)), S(PondSideWeirSlopeN2(s, c)), S(PondSideWeirSlopeM1(s, c)), S(PondSideWeirSlopeN1(s, c))});
    for (long k = 1; k <= PondTwoTankCaseCount(s, c); ++k) {
      Put({I(PondInflowTankRows(s, c, k))});
      for (long i = 1; i <= PondInflowTankRows(s, c, k); ++i) {
        Put({D(PondInflowTankLevel(s, c, i, k)), D(PondInflowTankArea(s, c, i, k)), D(PondInflowTankVolume(s, c, i, k))});
      }
    }
    const Long z = 0;
    // One used field and 19 zeros, matching the 19 fields the reader drops from 6.01 on.
    Put({I(PondPeakCutMethod(s, c)), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z), L(z),
         L(z), L(z), L(z), L(z), L(z), L(z)});
  } else {
    WriteLateralOverflowSection();
  }

  WriteCriteriaLine();
  Put({S(PrintPitchMinutes)});
}

// Returns false once a refusal has been reported and the input closed, so the caller must not read
// on. The fields stored up to then stay in the pond.
bool ReadPondBodySecondPart(const PondBodyReadFrame& frame) {
  const Integer s = CurrentStage, c = CurrentColumn;
  const Single dt = TimeStepMinutes;

  // River level at the discharge point.
  if (From(3.1f)) {
    // Kept apart from RiverLevelConsidered: this flag says which lines follow in this body, while
    // the setting may differ and is only replaced further down.
    const Integer riverFlag = InI();
    BodyLineEnd();
    if (riverFlag == 1) {
      // The arrays are dimensioned before the first river field is stored. With the setting
      // already at 1 they are used as they are.
      if (RiverLevelConsidered == 0 || RiverLevelConsidered == 2) DimensionRiverArrays();
      PondRiverLevelEffect(s, c) = InI();
      BodyLineEnd();
      if (PondRiverLevelEffect(s, c) == 1) {
        PondRiverLevelSource(s, c) = InS();
        PondRiverRainSameAsPond(s, c) = InS();
        BodyLineEnd();
        if (PondRiverLevelSource(s, c) != 1) {
          PondRiverLevelCount(s, c) = InS();
          BodyLineEnd();
          const long count = RoundCount(PondRiverLevelCount(s, c));
          // Levels are typed step by step: more than the calculation's steps cannot be used.
          if (count > kMaxCalculationSteps) return RefuseNotCalcData(frame, 1);
          // The new bound is the largest of the present bound, the count in the file and the
          // pond's usable steps: 100, 40 and 288 give 288. Memory thus covers the calculation even
          // when the file holds fewer levels.
          long bound = std::max<long>(PondRiverLevel.UBound(3), count);
          bound = std::max<long>(bound, UsableSteps(PondStepCount(s, c)));
          if (!GrowSteps(PondRiverLevel, bound)) return RefuseNotCalcData(frame, 1);
          for (long i = 1; i <= count; ++i) {
            PondRiverLevel(s, c, i) = InD();
            BodyLineEnd();
          }
        } else {
          if (PondRiverRainSameAsPond(s, c) == 2) {
            ReadRiverRainLine(s, c);
            // Bodies from 3.1 to below 3.3 have no pitch line, and the pitch keeps its earlier
            // value.
            if (From(3.3f)) {
              PondRiverRecordedRainPitch(s, c) = InS();
              BodyLineEnd();
            }
            if (PondRiverRainWaveform(s, c) == 5) {
              Integer source = 1;
              ParseTimeSeriesTextOnLoad(source);
            }
          } else if (PondRiverRainSameAsPond(s, c) == 1 && PondRainWaveform(s, c) == 5) {
            // When the river shares the pond's rain the writer puts no recorded rows here, hence a
            // different source number from the case above.
            Integer source = 2;
            ParseTimeSeriesTextOnLoad(source);
          }
          PondRiverCatchmentCount(s, c) = InI();
          BodyLineEnd();
          if (!Fits(PondRiverCatchmentCount(s, c), PondRiverCatchmentArea.UBound(3))) {
            return RefuseNotCalcData(frame, 1);
          }
          for (long i = 1; i <= PondRiverCatchmentCount(s, c); ++i) {
            PondRiverCatchmentArea(s, c, i) = InD();
            PondRiverRunoffCoefficient(s, c, i) = InS();
            BodyLineEnd();
          }
          ReadChannelShapeLines(s, c);
          if (From(3.3f)) {
            PondChannelPointCount(s, c, 1, 1) = InS();
            BodyLineEnd();
            const long points = RoundCount(PondChannelPointCount(s, c, 1, 1));
            // Both arrays must reach the count before the loop, because each line fills one
            // element of each.
            if (!GrowSteps(PondChannelPointX, points) || !GrowSteps(PondChannelPointY, points)) {
              return RefuseNotCalcData(frame, 1);
            }
            for (long i = 1; i <= points; ++i) {
              PondChannelPointX(s, c, 1, 1, i) = InS();
              PondChannelPointY(s, c, 1, 1, i) = InS();
              BodyLineEnd();
            }
          }
          // Waits until the rain, catchment and channel lines are all read. The recorded waveform
          // may be the river's own or, with shared rain, the pond's.
          if (PondRiverRainWaveform(s, c) == 5 || (PondRainWaveform(s, c) == 5 && PondRiverRainSameAsPond(s, c) == 1)) {
            BuildRiverDesignRain();
          }
        }
      }
      // With a setting outside 0 to 2 the river data is not used. Its lines still had to be read
      // to reach what follows, so the switches are reset only now.
      if (RiverLevelConsidered != 0 && RiverLevelConsidered != 1 && RiverLevelConsidered != 2) {
        PondRiverLevelEffect(s, c) = 0;
        PondRiverLevelSource(s, c) = 0;
        PondRiverRainSameAsPond(s, c) = 0;
      }
    }
  }

  // A lateral-overflow pond is written with the lateral block, whose arrays exist only in mode
  // TARVO2: in the other mode it could be read but never saved again.
  if (IsLateralKind(PondDesignKind(s, c)) && DesignMode != 1) {
    return RefuseWithMessage("当初メニューで'Tarvo2'に設定して下さい", 2);
  }
  if (!From(3.3f)) {
    // A body this old has no print pitch, so the calculation step serves.
    PrintPitchMinutes = dt;
    // The same rule is applied to newer bodies after their two-tank block; it is repeated here
    // because this branch skips that code.
    if (PondDesignKind(s, c) <= 10 && DesignMode == 1) {
      return RefuseWithMessage(String("Tarvo2の設定でTarvo1のデータを読もうとしています") + kLineBreak +
                                   "基準等の設定､Tarvo1･Tarvo2の切替で'Tarvo1'に設定して下さい",
                               2);
    }
    // The body carries no criteria: the current ones get the defaults a saved body comes back with.
    ApplyMieRainPatternDefaults();
  } else {
    // Modified RRL.
    PondRrlStorageK(s, c) = InS();
    PondRrlStorageN(s, c) = InS();
    PondRrlFullPipeStorage(s, c) = InS();
    BodyLineEnd();
    PondRrlS2RowCount(s, c) = InS();
    BodyLineEnd();
    const long s2Rows = RoundCount(PondRrlS2RowCount(s, c));
    // Tested before the rows, as are the counts of the next two tables; a count of 0 leaves the
    // table's old rows in memory but unused.
    if (!Fits(s2Rows, PondRrlS2TableQ.UBound(3))) return RefuseNotCalcData(frame, 1);
    for (long i = 1; i <= s2Rows; ++i) {
      PondRrlS2TableQ(s, c, i) = InS();
      PondRrlS2TableS2(s, c, i) = InS();
      BodyLineEnd();
    }
    PondRrlSqRowCount(s, c) = InS();
    BodyLineEnd();
    const long sqRows = RoundCount(PondRrlSqRowCount(s, c));
    if (!Fits(sqRows, PondRrlSqTableQ.UBound(3))) return RefuseNotCalcData(frame, 1);
    for (long j = 1; j <= sqRows; ++j) {
      PondRrlSqTableQ(s, c, j) = InS();
      BodyLineEnd();
      for (long k = 1; k <= 3; ++k) {
        PondRrlSqTableS(s, c, j, k) = InS();
        BodyLineEnd();
      }
    }
    PondRrlIsochroneCount(s, c) = InVariantNumber();
    BodyLineEnd();
    const long bands = RoundCount(PondRrlIsochroneCount(s, c));
    if (!Fits(bands, PondRrlIsochroneTime.UBound(3))) return RefuseNotCalcData(frame, 1);
    for (long i = 1; i <= bands; ++i) {
      PondRrlIsochroneTime(s, c, i) = InS();
      PondRrlIsochroneArea(s, c, i) = InS();
      BodyLineEnd();
    }

    // Two-tank pond and side weir of ordinary ponds.
    if (From(4.5f) && !IsLateralKind(PondDesignKind(s, c))) {
      PondTankKind(s, c) = InI();
      BodyLineEnd();
      PondTwoTankCaseCount(s, c) = InI();
      BodyLineEnd();
      const long cases = PondTwoTankCaseCount(s, c);
      // The number of cases also limits the inflow tank loop further down, so this test serves
      // both.
      if (!Fits(cases, PondTwoTankFacilityCount.UBound(3))) return RefuseNotCalcData(frame, 1);
      for (long k = 1; k <= cases; ++k) {
        PondTwoTankFacilityCount(s, c, k) = InI();
        BodyLineEnd();
        for (long r = 1; r <= 11; ++r) {
          PondTwoTankSillHeight(s, c, r, k) = InD();
          PondTwoTankFacilityKind(s, c, r, k) = InI();
          PondTwoTankSavedHeight(s, c, r, k) = InS();
          PondTwoTankSavedWidth(s, c, r, k) = InS();
          PondTwoTankC1(s, c, r, k) = InD();
          PondTwoTankC2(s, c, r, k) = InS();
          PondTwoTankFacilityName(s, c, r, k) = InT();
          PondTwoTankSavedLength(s, c, r, k) = InS();
          PondTwoTankHeight2(s, c, r, k) = InS();
          PondTwoTankReserved1(s, c, r, k) = InS();
          PondTwoTankReserved2(s, c, r, k) = InS();
          ReservedSingle = InS();
          BodyLineEnd();
        }
      }
      PondSideWeirCoefChoice(s, c) = InI();
      PondSideWeirCrestHeight(s, c) = InS();
      PondSideWeirLeveeLength(s, c) = InS();
      PondSideWeirWidth(s, c) = InS();
      PondChannelHwl(s, c) = InD();
      PondSideWeirSlopeM2(s, c) = InS();
      PondSideWeirSlopeN2(s, c) = InS();
      PondSideWeirSlopeM1(s, c) = InS();
      PondSideWeirSlopeN1(s, c) = InS();
      BodyLineEnd();
      for (long k = 1; k <= cases; ++k) {
        PondInflowTankRows(s, c, k) = InI();
        BodyLineEnd();
        // Each case has its own row count, so the test is made inside the loop; a refusal in case
        // 2 leaves case 1 already stored.
        if (!Fits(PondInflowTankRows(s, c, k), PondInflowTankLevel.UBound(3))) return RefuseNotCalcData(frame, 1);
        for (long i = 1; i <= PondInflowTankRows(s, c, k); ++i) {
          PondInflowTankLevel(s, c, i, k) = InD();
          PondInflowTankArea(s, c, i, k) = InD();
          PondInflowTankVolume(s, c, i, k) = InD();
          BodyLineEnd();
        }
      }
      // From 6.01 the pond carries its own peak-cut method. For older bodies it is derived from
      // the program-wide criterion once that is known.
      if (From(6.01f)) {
        PondPeakCutMethod(s, c) = InI();
        for (int i = 0; i < 19; ++i) InL();
        BodyLineEnd();
      }
    }

    // Design mode against the kind of pond.
    const Integer kind = PondDesignKind(s, c);
    // Kind 11 has a lateral section only from 3.5 on. An older body of that kind has nothing to
    // read here and is completed by ApplyLateralBlockDefaults below.
    const bool lateral = kind == 12 || kind == 13 || (kind == 11 && From(3.5f));
    if (lateral) {
      if (DesignMode != 1) return RefuseWithMessage("当初メニューで'Tarvo2'に設定して下さい", 2);
      Integer clearKind = 3;
      // Clearing comes before the section is read so that it cannot wipe what the section stores.
      ClearCurrentPondData(clearKind);
      ReadLateralOverflowSection();
    } else if (kind <= 10 && DesignMode == 1) {
      return RefuseWithMessage("当初メニューで'Tarvo1'に設定して下さい", 2);
    }

    // Special-criterion flags.
    if (!From(4.51f)) {
      PrintPitchMinutes = dt;
      SpecialCriteriaSet = 1;
      FujiOutletCriterion = DefaultFujiOutletCriterion;
      MieFlowFormula = DefaultMieFlowFormula;
      // Placed after MieFlowFormula has received its default, because the rain-pattern choice
      // depends on it.
      ApplyMieRainPatternDefaults();
      SimpleCriterion = DefaultSimpleCriterion;
      SimpleCriterionSet = 1;
      InflowFormula = DefaultInflowFormula;
      RiverLevelConsidered = DefaultRiverLevelConsidered;
      RiverDischargeFormula = DefaultRiverDischargeFormula;
      PeakCutMethod = DefaultPeakCutMethod;
      StorageMethod = DefaultStorageMethod;
      ResetIntensityStandards();
    } else {
      // Saved before ReadCriteriaLine overwrites it. A formula already set in the program wins
      // over the one in the file: 2 in the program and 1 in the file leaves 2, while 0 in the
      // program takes the 1.
      const Integer programFormula = RiverDischargeFormula;
      ReadCriteriaLine();
      PrintPitchMinutes = InS();
      BodyLineEnd();
      if (programFormula != 0) RiverDischargeFormula = programFormula;
      ApplyMieRainPatternDefaults();
    }

    // The series is built only now, when the criteria are settled by either branch above.
    if (PondRainWaveform(s, c) == 5) BuildPondRainSeries();
    // Any criterion other than 1, including 0, becomes method 2. This must follow the criteria,
    // which have just set PeakCutMethod.
    if (!From(6.01f)) PondPeakCutMethod(s, c) = PeakCutMethod == 1 ? 1 : 2;
  }

  // A lateral kind from before the block existed is saved with one: it gets the block's defaults.
  if (IsLateralKind(PondDesignKind(s, c))) ApplyLateralBlockDefaults();
  // A body without a tank kind is a conventional pond; a pond saved before a design type was
  // chosen for it keeps the kind 0 it was saved with, so that its calculation again routes nothing.
  const bool kindCarried = From(4.5f) && !IsLateralKind(PondDesignKind(s, c));
  // With tank kind 0 and design kind 0, a body of version 4.5 keeps 0, while one of version 4.0
  // gets 1.
  if (PondTankKind(s, c) == 0 && !(kindCarried && PondDesignKind(s, c) == 0)) PondTankKind(s, c) = 1;
  // Needed after both version paths, since ReadCriteriaLine stores the standards unchecked and a
  // body before 3.3 leaves the current ones untouched.
  ResetIntensityStandards();
  return true;
}

// The order of the calls is the layout of the file; ReadPondBody goes through the parts in the
// same order.
void WritePondBody() {
  WritePondBodyFirstPart();
  WritePondOutletLines();
  WritePondLevelTableLines();
  WritePondBodySecondPart();
}

// The outlets must be read before the level tables, whose derived row count looks at outlet types.
// Each part is read only if the one before it succeeded, because a refusal has closed the input.
PondBodyReadResult ReadPondBody(const PondBodyReadFrame& frame) {
  PondBodyReadResult result = PondBodyReadResult::Read;
  if (!ReadPondBodyFirstPart(frame, result)) return PondBodyReadResult::Refused;
  // An imported pond is complete after the first part, so the outlet, table and second-part
  // readers are skipped and the result is passed on to the caller.
  if (result == PondBodyReadResult::LegacyImported) {
    // The import carries no criteria: they get the defaults its saved body comes back with.
    ApplyMieRainPatternDefaults();
    ResetIntensityStandards();
    return result;
  }
  if (!ReadPondOutletLines(frame)) return PondBodyReadResult::Refused;
  if (!ReadPondLevelTableLines(frame)) return PondBodyReadResult::Refused;
  if (!ReadPondBodySecondPart(frame)) return PondBodyReadResult::Refused;
  return PondBodyReadResult::Read;
}

}  // namespace model
