/*
 * Resets the pond at CurrentStage and CurrentColumn, and the globals that a data file sets, so
 * that values of earlier data do not show up in the next. ClearCurrentPondData and
 * ClearChannelPondData choose what to reset by a kind number. ClearPondForNewInput builds on
 * ClearPondForReading, which calls ClearDataFileGlobals; StartFromFreshDataValues uses that same
 * reset for the globals. Helpers taking a stage s and a column c are shared between these paths,
 * so a field added to a helper is reset on each path that calls it. Many arrays are indexed
 * directly and must be dimensioned beforehand.
 */
#include "model/pond_clearing.h"

#include <algorithm>

#include "model/array_access.h"
#include "model/hydrograph_file.h"
#include "model/lateral_overflow_block.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/rain_screen_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "model/tool_records.h"

namespace model {

// Returns a reference to one function object that lives as long as the program, so a caller can
// assign the callback through it. It stays empty until that happens; ClearWeirAndChannel tests it
// before calling.
std::function<void()>& LateralCalcStateClearer() {
  static std::function<void()> clearer;
  return clearer;
}

namespace {

// The entered catchment row and its infiltration and void figures, which both clearings reset.
void ClearCatchmentRow(long s, long c, long i) {
  // Each field is written without a presence test, so the row arrays must cover s, c and i. The
  // unit void and head figures of the row are not here: ClearPondForReading resets those itself
  // after this call.
  PondRowArea(s, c, i) = 0;
  PondRowRunoffCoef(s, c, i) = 0;
  PondRowDivision(s, c, i) = 0;
  PondRowMasuUnitInfil(s, c, i) = 0;
  PondRowTrenchUnitInfil(s, c, i) = 0;
  PondRowPavingUnitInfil(s, c, i) = 0;
  PondRowMasuCount(s, c, i) = 0;
  PondRowTrenchLength(s, c, i) = 0;
  PondRowPavingArea(s, c, i) = 0;
  PondRowMasuInfil(s, c, i) = 0;
  PondRowTrenchInfil(s, c, i) = 0;
  PondRowPavingInfil(s, c, i) = 0;
  PondRowInfilTotal(s, c, i) = 0;
  PondRowVoidStorageArea(s, c, i) = 0;
  PondRowVoidStorageHeight(s, c, i) = 0;
  PondRowVoidRatio(s, c, i) = 0;
  PondRowVoidVolume(s, c, i) = 0;
  PondRowVoidStorage(s, c, i) = 0;
}

// The catchment totals, the rain conditions and the level-table modes of a pond, which both the
// pond's own clearing and a new input reset.
void ClearCatchmentAndRain(long s, long c) {
  // Only numbers are reset here. The texts that belong to the rain conditions are left to the
  // callers because their cleared values differ: "0" in ClearOwnData and empty in
  // ClearPondForNewInput.
  PondCatchmentRowCount(s, c) = 0;
  PondCatchmentArea(s, c) = 0;
  PondRunoffCoef(s, c) = 0;
  PondArrivalTime(s, c) = 0;
  PondAllowableDischarge(s, c) = 0;
  PondBottomLevel(s, c) = 0;
  PondRainWaveform(s, c) = 0;
  PondRainDurationDays(s, c) = 0;
  PondRainDurationHours(s, c) = 0;
  PondDurationChoice(s, c) = 0;
  PondRain48h(s, c) = 0;
  PondRain72h(s, c) = 0;
  PondRainLong(s, c) = 0;
  PondTiUnit(s, c) = 0;
  PondTiUnitFactor(s, c) = 0;
  PondIntensityFormulaCount(s, c) = 0;
  PondFormulaJunctionMinutes(s, c) = 0;
  PondMergeTwoFormulas(s, c) = 0;
  PondFormula1A(s, c) = PondFormula1B(s, c) = 0;
  PondExponentN1(s, c) = PondExponentM1(s, c) = 0;
  PondFormula2A(s, c) = PondFormula2B(s, c) = 0;
  PondExponentN2(s, c) = PondExponentM2(s, c) = 0;
  PondMergedFormulaA(s, c) = PondMergedFormulaB(s, c) = 0;
  PondExponentNMerged(s, c) = PondExponentMMerged(s, c) = 0;
  PondPeakPosition(s, c) = 0;
  PondReturnPeriod(s, c) = 0;
  PondRecordedRainRows(s, c) = 0;
  PondHqvRowCount(s, c) = 0;
  PondHvInputMethod(s, c) = 0;
  PondVolumePitchMode(s, c) = 0;
  PondLevelPitch(s, c) = 0;
}

// The sill of an outlet slot and the section of each of its cases, as both clearings reset them.
void ClearOutletSlot(long s, long c, long f) {
  PondSillHeight(s, c, f) = 0;
  // The sections have a function of their own so that they can also be reset while the sill height
  // stays.
  ClearOutletSections(s, c, f);
}

// The pipe length, inflow loss and roughness of each case of an outlet slot.
void ClearOutletPipes(long s, long c, long f) {
  // Kept apart from ClearOutletSlot because ClearPondForReading resets the slots but leaves these
  // three figures as they are. ClearOwnData and ClearPondForNewInput call both helpers.
  for (long k = 1; k <= kSectionCases; ++k) {
    PondOutletPipeLength(s, c, f, k) = 0;
    PondOutletInflowLoss(s, c, f, k) = 0;
    PondOutletRoughness(s, c, f, k) = 0;
  }
}

// The shape, slope and roughness of an entered channel section, as the clearings reset them.
const std::initializer_list<vb::Array<vb::Single, 4>*>& EnteredSectionShape() {
  // The list holds pointers to the global arrays, not copies, so it stays valid when an array is
  // dimensioned again. It is static so that its backing storage outlives the call. The section
  // type is not in it and must be cleared separately.
  static const std::initializer_list<vb::Array<vb::Single, 4>*> v = {
      &PondChannelBedSlope,        &PondChannelRoughness,        &PondChannelBedWidth,
      &PondChannelLeftSlope,       &PondChannelRightSlope,       &PondChannelLeftHeight,
      &PondChannelRightHeight,     &PondChannelUpperLeftHeight,  &PondChannelUpperRightHeight,
      &PondChannelLeftBermWidth,   &PondChannelRightBermWidth,   &PondChannelUpperLeftSlope,
      &PondChannelUpperRightSlope};
  return v;
}

// Group A: the pond's own data.
void ClearOwnData(long s, long c) {
  PondDataVersion(s, c) = 0;
  PondTitle(s, c).clear();
  PondOfficeName(s, c).clear();
  ClearCatchmentAndRain(s, c);
  // The row count comes from the array's own third bound. PondCatchmentRowCount is already zero by
  // now and could not tell how many rows hold data.
  for (long i = 1; i <= UpperOrZero(PondRowArea, 3); ++i) {
    ClearCatchmentRow(s, c, i);
    PondLandUseName(s, c, i).clear();
  }
  // These texts read "0" after clearing, as the screens expect.
  PondTiUnitText(s, c) = "0";
  PondRecordedRainStartDate(s, c) = "0";
  PondRecordedRainStartTime(s, c) = "0";
  PondRecordedRainEndDate(s, c) = "0";
  PondRecordedRainEndTime(s, c) = "0";
  // Re-dimensioned for the whole grid, not only this pond.
  const long stages = StageBound();
  PondRainSeries.ReDim(stages, MaxColumns, 300);
  PondRecordedRainRowDate.ReDim(stages, MaxColumns, 300);
  PondRecordedRainRowTime.ReDim(stages, MaxColumns, 300);
  PondEnteredInflowSeries.ReDim(stages, MaxColumns, 300);
  // This name is indexed by column alone, so clearing one pond empties the name for every stage of
  // that column.
  SetIfPresent(LateralFloodName, vb::String(), c);
  ZeroIfPresent(PondChannelInflowCount, s, c);
  ZeroIfPresent(PondChannelInflowPitch, s, c);
  // Outlet slots are cleared completely here: sill, sections and pipe figures. The groundwater,
  // clogging and extra head values are reset by ClearPondForReading instead.
  for (long f = 1; f <= kFacilitySlots; ++f) {
    ClearOutletSlot(s, c, f);
    ClearOutletPipes(s, c, f);
  }
  for (long i = 1; i <= UpperOrZero(PondHfvLevel, 3); ++i) {
    PondHfvLevel(s, c, i) = 0;
    PondHfvArea(s, c, i) = 0;
    PondHfvVolume(s, c, i) = 0;
    ZeroIfPresent(PondWorkLevel, s, c, i);
    ZeroIfPresent(PondWorkArea, s, c, i);
    ZeroIfPresent(PondWorkVolume, s, c, i);
    ZeroIfPresent(PondRouteLevel, s, c, i);
    ZeroIfPresent(PondRouteArea, s, c, i);
    ZeroIfPresent(PondRouteVolume, s, c, i);
  }
}

// Group B: lateral-overflow weir and channel data.
void ClearWeirAndChannel(long s, long c) {
  // The plain assignments below index their arrays directly, so those arrays must already cover s
  // and c when this group runs.
  ZeroIfPresent(PondChannelSetCount, s, c);
  PondChannelInflowMethod(s, c) = 0;
  PondHasOutlets(s, c) = 0;
  ZeroIfPresent(PondSideWeirSlopeChoice, s, c);
  PondSideWeirWidth(s, c) = 0;
  ZeroIfPresent(PondSideWeirSlopeInv, s, c);
  PondSideWeirCrestHeight(s, c) = 0;
  ZeroIfPresent(PondSecondHqChoice, s, c);
  ZeroIfPresent(PondSideWeirFroude, s, c);
  ZeroIfPresent(PondSideWeirVelocityCoef, s, c);
  PondSideWeirCoefChoice(s, c) = 0;
  PondSideWeirLeveeLength(s, c) = 0;
  PondSideWeirSlopeM2(s, c) = 0;
  PondSideWeirSlopeN2(s, c) = 0;
  PondSideWeirSlopeM1(s, c) = 0;
  PondSideWeirSlopeN1(s, c) = 0;
  ZeroIfPresent(PondChannelDistancePitch, s, c);
  PondChannelHwl(s, c) = 0;
  PondDischargeToChannel(s, c) = 0;
  // The first call returns the stored function and the second runs it. The test is needed because
  // calling an empty std::function throws.
  if (LateralCalcStateClearer()) LateralCalcStateClearer()();
  // Indexes nest as channel set k, section j and point p. Each loop takes its limit from one array
  // that stands for its level: the section form for k, the section name for j and the point X
  // values for p.
  for (long k = 1; k <= UpperOrZero(PondChannelSectionForm, 3); ++k) {
    ZeroIfPresent(PondChannelSectionForm, s, c, k);
    ZeroIfPresent(PondChannelSectionCount, s, c, k);
    ZeroIfPresent(PondStartSectionRows, s, c, k);
    ZeroIfPresent(PondChannelSetOption, s, c, k);
    ZeroIfPresent(PondSecondHqRows, s, c, k);
    ZeroIfPresent(PondChannelSetReserved, s, c, k);
    for (long j = 1; j <= UpperOrZero(PondChannelSectionName, 4); ++j) {
      SetIfPresent(PondChannelSectionName, vb::String(), s, c, k, j);
      ZeroIfPresent(PondChannelDistance, s, c, k, j);
      ZeroIfPresent(PondChannelSectionType, s, c, k, j);
      for (auto* a : EnteredSectionShape()) ZeroIfPresent(*a, s, c, k, j);
      ZeroIfPresent(PondChannelSectionExtra, s, c, k, j);
      ZeroIfPresent(PondLateralPointCount, s, c, k, j);
      for (long p = 1; p <= UpperOrZero(PondLateralPointX, 5); ++p) {
        ZeroIfPresent(PondLateralPointX, s, c, k, j, p);
        ZeroIfPresent(PondLateralPointY, s, c, k, j, p);
      }
    }
    // The start-section level and discharge belong to the channel set, not to a single section, so
    // this loop stands beside the section loop and not inside it.
    for (long r = 1; r <= 100; ++r) {
      ZeroIfPresent(PondStartSectionLevel, s, c, k, r);
      ZeroIfPresent(PondStartSectionDischarge, s, c, k, r);
    }
  }
}

// Group C: the river point arrays must reach as many sections as the saved channel sections.
void WidenPointArrays() {
  // Bounds can only be compared when both arrays exist; otherwise nothing is changed.
  if (!PondCalcSectionName.IsDimensioned() || !PondChannelPointCount.IsDimensioned()) return;
  const long n = PondCalcSectionName.UBound(4);
  // Nothing is dimensioned again when the arrays already reach far enough, so repeated calls do no
  // further work. With point counts for 20 sections and saved names for 50, n is 50 and the arrays
  // are widened to 50; with 50 and 20 the function returns here.
  if (PondChannelPointCount.UBound(4) >= n) return;
  PondChannelPointCount.ReDim(PondChannelPointCount.UBound(1), PondChannelPointCount.UBound(2),
                              PondChannelPointCount.UBound(3), n);
  // The point arrays follow the count array: they are widened whenever it was too short, and keep
  // their other bounds, including the number of points per section. X and Y are tested separately
  // because either may not be dimensioned yet.
  if (PondChannelPointX.IsDimensioned()) {
    PondChannelPointX.ReDim(PondChannelPointX.UBound(1), PondChannelPointX.UBound(2),
                            PondChannelPointX.UBound(3), n, PondChannelPointX.UBound(5));
  }
  if (PondChannelPointY.IsDimensioned()) {
    PondChannelPointY.ReDim(PondChannelPointY.UBound(1), PondChannelPointY.UBound(2),
                            PondChannelPointY.UBound(3), n, PondChannelPointY.UBound(5));
  }
}

// Group D: the calculation copy of the channel sections.
void ClearSavedSections(long s, long c) {
  // The limit for k comes from the entered section form, while the limit for j comes from the
  // saved names, the same bound that WidenPointArrays uses for the point arrays.
  for (long k = 1; k <= UpperOrZero(PondChannelSectionForm, 3); ++k) {
    ZeroIfPresent(PondChannelSectionCountCopy, s, c, k);
    for (long j = 1; j <= UpperOrZero(PondCalcSectionName, 4); ++j) {
      // A cleared copy is named "0", whereas ClearWeirAndChannel leaves the entered section name
      // empty. Code that looks for an unused section must know which of the two it reads.
      SetIfPresent(PondCalcSectionName, vb::String("0"), s, c, k, j);
      ZeroIfPresent(PondCalcSectionDistance, s, c, k, j);
      for (auto* a : {&PondCalcSectionBedSlope, &PondCalcSectionRoughness, &PondCalcSectionType,
                      &PondCalcSectionBedWidth, &PondCalcSectionLeftHeight, &PondCalcSectionRightHeight,
                      &PondCalcSectionUpperLeftHeight, &PondCalcSectionUpperRightHeight,
                      &PondCalcSectionLeftBermWidth, &PondCalcSectionRightBermWidth, &PondCalcSectionLeftSlope,
                      &PondCalcSectionRightSlope, &PondCalcSectionUpperLeftSlope, &PondCalcSectionUpperRightSlope,
                      &PondCalcSectionExtra, &PondChannelPointCount})
        ZeroIfPresent(*a, s, c, k, j);
      // Points are cleared up to the bound of the array and not up to the stored count, because
      // PondChannelPointCount has just been set to zero for this section.
      for (long p = 1; p <= UpperOrZero(PondChannelPointX, 5); ++p) {
        ZeroIfPresent(PondChannelPointX, s, c, k, j, p);
        ZeroIfPresent(PondChannelPointY, s, c, k, j, p);
      }
      // what a calculation derived from the sections, beyond the count of the next data too
      ZeroIfPresent(PondCalcSectionBedLevel, s, c, k, j);
      ZeroIfPresent(PondCalcSectionWeirSill, s, c, k, j);
      ZeroIfPresent(PondSectionWorkS5, s, c, k, j);
    }
  }
  // These results are kept per pond and section without a channel set index, so they are cleared
  // once, outside the loop over k.
  for (long j = 1; j <= UpperOrZero(PondSectionMaxLevel, 3); ++j)
    for (auto* a : {&PondSectionWorkS1, &PondSectionWorkS2, &PondSectionWorkS3, &PondSectionWorkS4,
                    &PondSectionMaxLevel, &PondSectionMaxLevelTime})
      ZeroIfPresent(*a, s, c, j);
  // The two arrays of this pair take their limit from PondSectionWorkD1, which may differ from the
  // limit of the group above.
  for (long j = 1; j <= UpperOrZero(PondSectionWorkD1, 3); ++j) {
    ZeroIfPresent(PondSectionWorkD1, s, c, j);
    ZeroIfPresent(PondSectionWorkD2, s, c, j);
  }
}

}  // namespace

// Resets type, dimensions, coefficients and name for each case of slot f. The sill height and the
// pipe length, inflow loss and roughness keep their values; a caller that wants them gone must
// clear them too. All nine arrays are indexed directly, so s, c and f must lie inside the grid.
void ClearOutletSections(long s, long c, long f) {
  for (long k = 1; k <= kSectionCases; ++k) {
    PondOutletType(s, c, f, k) = 0;
    PondOutletHeight(s, c, f, k) = 0;
    PondOutletWidth(s, c, f, k) = 0;
    PondFacilityCoef(s, c, f, k) = 0;
    PondOutletC2(s, c, f, k) = 0;
    PondOutletLength(s, c, f, k) = 0;
    PondOutletSlope(s, c, f, k) = 0;
    PondOutletInfilFaces(s, c, f, k) = 0;
    PondFacilityName(s, c, f, k).clear();
  }
}

// With withFacilityCounts false, the total count, length and area of the facilities are kept and
// only the infiltration sums made from them are reset, ready to be added up again.
// PondInfiltrationTotal is not touched in either case.
void ClearPondFacilitySums(long s, long c, bool withFacilityCounts) {
  if (withFacilityCounts) {
    PondMasuCountTotal(s, c) = 0;
    PondTrenchLengthTotal(s, c) = 0;
    PondPavingAreaTotal(s, c) = 0;
  }
  PondMasuInfiltrationTotal(s, c) = 0;
  PondTrenchInfiltrationTotal(s, c) = 0;
  PondPavingInfiltrationTotal(s, c) = 0;
}

// Kind 1 clears group B, 2 clears group D, 3 clears B and D, and 4 clears A, B and D. Any other
// value clears no group but still widens the point arrays. The argument is a reference, yet it is
// only read here.
void ClearCurrentPondData(vb::Integer& kind) {
  const long s = CurrentStage;
  const long c = CurrentColumn;
  if (kind == 4) ClearOwnData(s, c);
  if (kind == 1 || kind == 3 || kind == 4) ClearWeirAndChannel(s, c);
  // Runs for every kind, and before group D, because that group clears point counts and
  // coordinates up to the last saved section. The entries must exist by then.
  WidenPointArrays();
  if (kind == 2 || kind == 3 || kind == 4) ClearSavedSections(s, c);
}

// Resets the river side of the pond: first the rain conditions and recorded rain, then the
// catchment and the first channel section. Kind 2 stops after the rain; every other value goes
// through to the end.
void ClearChannelPondData(vb::Integer& kind) {
  const long s = CurrentStage;
  const long c = CurrentColumn;
  // Both lambdas take any number of arrays of mixed element types and visit them in the order
  // written, through a fold over the comma operator. They serve arrays indexed by stage and column
  // only.
  const auto zero = [s, c](auto&... arrays) { (ZeroIfPresent(arrays, s, c), ...); };
  const auto empty = [s, c](auto&... arrays) { (SetIfPresent(arrays, vb::String(), s, c), ...); };
  zero(PondRiverRainWaveform, PondRiverIntensityFormulaCount, PondRiverMergeTwoFormulas,
       PondRiverFormulaJunctionMinutes, PondRiverFormulaValidRange, PondRiverTiUnit, PondRiverReturnPeriod,
       PondRiverTiUnitFactor, PondRiverRainDurationHours, PondRiverPeakPosition, PondRiverFormula1N,
       PondRiverFormula2N, PondRiverMergedFormulaN, PondRiverFormula1M, PondRiverFormula2M, PondRiverMergedFormulaM,
       PondRiverFormula1A, PondRiverFormula2A, PondRiverMergedFormulaA, PondRiverFormula1B, PondRiverFormula2B,
       PondRiverMergedFormulaB, PondRiverRain48h, PondRiverRain72h, PondRiverRainLong);
  empty(PondRiverTiUnitText, PondRiverRecordedRainStartDate, PondRiverRecordedRainEndDate,
        PondRiverRecordedRainStartTime, PondRiverRecordedRainEndTime);
  // The row bound is taken as a 16-bit count, as the screens keep it.
  const long rows = std::min<long>(UpperOrZero(PondRiverRecordedRainRowDate, 3), 32767);
  for (long i = 1; i <= rows; ++i) {
    SetIfPresent(PondRiverRecordedRainRowTime, vb::String(), s, c, i);
    SetIfPresent(PondRiverRecordedRainRowDate, vb::String(), s, c, i);
    ZeroIfPresent(PondRiverRecordedRain, s, c, i);
  }
  zero(PondRiverRecordedRainRows, PondRiverRecordedRainGridRows);
  // This count is indexed by stage alone, so it is reset for every column of the stage.
  ZeroIfPresent(RiverRecordedRainComputedRows, s);
  PondRiverRecordedRainPitch(s, c) = 0;
  if (kind == 2) return;
  ZeroIfPresent(PondRiverCatchmentCount, s, c);
  for (long i = 1; i <= kCatchmentRows; ++i) {
    ZeroIfPresent(PondRiverCatchmentArea, s, c, i);
    ZeroIfPresent(PondRiverRunoffCoefficient, s, c, i);
  }
  // Only section 1 of channel set 1 is cleared; other sections keep their data. The type has its
  // own line because EnteredSectionShape, used below, does not include it.
  ZeroIfPresent(PondChannelSectionType, s, c, 1, 1);
  zero(PondRiverTotalArea, PondRiverMeanCoefficient, PondRiverArrivalTime, PondRiverBedLevel);
  for (auto* a : EnteredSectionShape()) ZeroIfPresent(*a, s, c, 1, 1);
}

// Writes globals only and no array indexed by pond, so it needs no dimensioned grid.
// StartFromFreshDataValues and ClearPondForReading both rely on it, so a global added here is
// reset for a fresh start and before reading a pond.
void ClearDataFileGlobals() {
  GuidelineInfiltration = 0;
  CircularOrifice = 0;
  RainPatternArea = 0;
  RainPatternNumber = 0;
  RecordedRainFactor = 0;
  RainPatternPlace1.clear();
  RainPatternPlace2.clear();
  RainPatternPlace3.clear();
  // what a body's reserved fields and its lateral block give, which older bodies do not carry
  ReservedInteger = 0;
  ReservedSingle = 0;
  ReservedDouble = 0;
  ReservedString.clear();
  LateralPondSide = 0;
  HydrographFileStepMinutes = 0;
  // the settings' cut-off and initial stage count, which a file's criteria line replaces
  if (SettingsCutOffMultiple != 0) CutOffMultiple = SettingsCutOffMultiple;
  if (SettingsInitialStageCount != 0) InitialStageCount = SettingsInitialStageCount;
}

namespace {

// A fresh program's value of a record global: every one starts empty, an array at its bounds.
template <class T>
void Fresh(T& v) {
  // Value initialisation gives 0 for the built-in numeric types and the default-constructed value
  // for a class type.
  v = T{};
}
// Being more specialised, this overload is chosen for arrays. It empties the elements in place,
// where the general version would replace the whole array with a default-constructed one.
template <class T, int R>
void Fresh(vb::Array<T, R>& a) {
  a.Clear();
}

}  // namespace

// With wholeFile false only the options and the globals of ClearDataFileGlobals are reset; step,
// record globals, last results, graph limits and page numbering keep their values.
void StartFromFreshDataValues(bool wholeFile) {
  OptionSetZero();
  OptionNewSet(1);
  // Comes after the two option calls, so the values it sets, including the cut-off and stage count
  // from the settings, are the ones that remain.
  ClearDataFileGlobals();
  if (!wholeFile) return;
  TimeStepMinutes = kFreshTimeStepMinutes;
// The shared list is expanded with this macro, so each of its record entries turns into one Fresh
// call. A global added to those entries is reset here without a further edit. The variable
// arguments swallow the rest of the entry, which may itself contain commas.
#define TOOL_RECORD_GLOBAL(name, ...) Fresh(name);
#include "model/model_globals.def"
  // This call and the assignments after it reset values outside the record list expanded above, so
  // a new global of that sort needs its own line here.
  ForgetWhatTheSimpleRecordHasNoFieldFor();
  LastSimpleVolume = 0;
  LastArrivalTime = 0;
  LastSedimentVolume = 0;
  LastInletShape = 0;
  LastSpillwayAdoptedNo = 0;
  // the upstream ponds an old body lists for the old project it belongs to
  LegacyUpstreamPondCount = 0;
  Fresh(LegacyUpstreamPondNames);
  Fresh(LegacyUpstreamTravelTimes);
  GraphUseGivenScale = 0;
  GraphMaxHours = GraphMaxRainfall = GraphMinLevel = GraphMaxLevel = GraphMaxDischarge = 0;
  // Page numbering and its style and position start at 1, unlike the graph values above, which
  // start at 0.
  PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;
}

// Prepares the current pond for a body about to be read. Rain conditions, texts, row counts and
// pipe figures are left as they are; ClearPondForNewInput resets those in addition.
void ClearPondForReading() {
  const long s = CurrentStage;
  const long c = CurrentColumn;
  // Slot 1 of the sill array stands for the whole pond. When the current stage or column lies
  // outside the grid, the function returns before anything is changed, so the data-file globals
  // are not reset either.
  if (!PondSillHeight.Contains(s, c, 1)) return;
  for (long f = 1; f <= kFacilitySlots; ++f) {
    ClearOutletSlot(s, c, f);
    for (long k = 1; k <= kSectionCases; ++k) {
      PondOutletGroundwaterCoef(s, c, f, k) = 0;
      PondOutletCloggingCoef(s, c, f, k) = 0;
      PondOutletExtraHead(s, c, f, k) = 0;
    }
  }
  // The entered and work tables are indexed directly up to kLevelTableRows, so all six arrays must
  // have at least that many rows.
  for (long i = 1; i <= kLevelTableRows; ++i) {
    PondHfvLevel(s, c, i) = 0;
    PondHfvArea(s, c, i) = 0;
    PondHfvVolume(s, c, i) = 0;
    PondWorkLevel(s, c, i) = 0;
    PondWorkArea(s, c, i) = 0;
    PondWorkVolume(s, c, i) = 0;
  }
  // The routing table is longer than the entered tables: all of it belongs to the old data.
  for (long i = 1; i <= PondRouteLevel.UBound(3); ++i) {
    PondRouteLevel(s, c, i) = 0;
    PondRouteArea(s, c, i) = 0;
    PondRouteVolume(s, c, i) = 0;
  }
  // Also sets GuidelineInfiltration to zero, which is why ClearPondForNewInput saves that value
  // before calling this function.
  ClearDataFileGlobals();
  for (long i = 1; i <= kCatchmentRows; ++i) {
    ClearCatchmentRow(s, c, i);
    // The shared row helper covers the entered and infiltration figures. The void and head figures
    // that follow are reset only on this path, so a new field of that kind belongs here.
    PondRowTrenchUnitVoid(s, c, i) = 0;
    PondRowMasuUnitVoid(s, c, i) = 0;
    PondRowPavingUnitVoid(s, c, i) = 0;
    PondRowTrenchVoidTotal(s, c, i) = 0;
    PondRowMasuVoidTotal(s, c, i) = 0;
    PondRowPavingVoidTotal(s, c, i) = 0;
    PondRowFacilityVoidTotal(s, c, i) = 0;
    PondRowTrenchHead(s, c, i) = 0;
    PondRowMasuHead(s, c, i) = 0;
    PondRowPavingHead(s, c, i) = 0;
    PondRowTrenchHeadInfil(s, c, i) = 0;
    PondRowMasuHeadInfil(s, c, i) = 0;
    PondRowPavingHeadInfil(s, c, i) = 0;
    PondRowHeadInfilTotal(s, c, i) = 0;
    PondRowMeanHead(s, c, i) = 0;
    PondLandUseName(s, c, i).clear();
  }
  // Passing true resets the counts, length and area as well, since the rows they were summed from
  // have just been cleared.
  ClearPondFacilitySums(s, c, true);
  PondInfiltrationTotal(s, c) = 0;
  PondTrenchVoidTotal(s, c) = 0;
  PondMasuVoidTotal(s, c) = 0;
  PondPavingVoidTotal(s, c) = 0;
  PondFacilityVoidTotal(s, c) = 0;
  PondInfilOutflowModel(s, c) = 0;
  PondHeadInfilTotal(s, c) = 0;
  PondMeanHead(s, c) = 0;
}

void ClearPondForNewInput() {
  const long s = CurrentStage;
  const long c = CurrentColumn;
  // The same test is made inside ClearPondForReading, but that function returns without telling
  // its caller. Without the check here, the direct assignments below would still run for a pond
  // outside the grid.
  if (!PondSillHeight.Contains(s, c, 1)) return;
  // The guideline infiltration is a criterion of the data set, not of the pond.
  const vb::Integer guideline = GuidelineInfiltration;
  ClearPondForReading();
  // Must follow the call above, which has set the value to zero through ClearDataFileGlobals.
  GuidelineInfiltration = guideline;
  // A new pond starts with method 2, not with 0 like its other numeric fields here.
  PondPeakCutMethod(s, c) = 2;
  PondDataVersion(s, c) = 0;
  PondDataTag(s, c).clear();
  PondDesignTypeName(s, c).clear();
  PondDesignKind(s, c) = 0;
  PondCombinedUse(s, c) = 0;
  PondStepCount(s, c) = 0;
  PondDischargeLevelSteps(s, c) = 0;
  PondHfvRecalcRowsPlusOne(s, c) = 0;
  PondHfvRecalcRows(s, c) = 0;
  ClearCatchmentAndRain(s, c);
  // The rain texts become empty on this path, while ClearOwnData sets the same ones to "0".
  PondTiUnitText(s, c).clear();
  PondRainSeriesStep(s, c) = 0;
  PondRecordedRainPitch(s, c) = 0;
  PondRecordedRainStartDate(s, c).clear();
  PondRecordedRainStartTime(s, c).clear();
  PondRecordedRainEndDate(s, c).clear();
  PondRecordedRainEndTime(s, c).clear();
  PondBottomArea(s, c) = 0;
  PondBottomVolume(s, c) = 0;
  PondMasuInnerArea(s, c) = 0;
  PondSedimentVolume(s, c) = 0;
  PondSedimentVolumeConsidered(s, c) = 0;
  // The entered level table is cleared row by row above; its row count goes with it.
  PondHfvInputRows(s, c) = 0;
  PondOutletCount(s, c) = 0;
  PondCaseCount(s, c) = 0;
  // ClearPondForReading has cleared the sill and sections of each slot but not the pipe figures,
  // so they are completed here.
  for (long f = 1; f <= kFacilitySlots; ++f) ClearOutletPipes(s, c, f);
}

}  // namespace model
