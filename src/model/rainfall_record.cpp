/*
 * Gives the rainfall procedures one way to reach either the pond's or the river's global arrays.
 * Four functions each return a single static record whose members are references to those arrays,
 * and the accessors pick the element at CurrentStage and CurrentColumn when they are called. The
 * records hold no rainfall values themselves, so an assignment through an accessor changes the
 * global data at once. The current pond therefore has to be set before an accessor is used.
 */
#include "model/rainfall_record.h"

#include "model/pond_arrays.h"
#include "model/pond_grid.h"

namespace model {

// Returns a copy, so the result no longer follows the arrays or a change of the current pond.
IntensityFormula FormulaArrays::Get() const {
  const long s = CurrentStage, c = CurrentColumn;
  return {a(s, c), b(s, c), n(s, c), m(s, c)};
}

// Can be const because the members are references: const protects which arrays they are bound to,
// not the values in them.
void FormulaArrays::Set(const IntensityFormula& f) const {
  const long s = CurrentStage, c = CurrentColumn;
  a(s, c) = f.a;
  b(s, c) = f.b;
  n(s, c) = f.n;
  m(s, c) = f.m;
}

// Like the accessors below, returns a reference to the element of the pond current at the call. A
// reference kept while CurrentStage or CurrentColumn changes still points at the earlier pond.
vb::Integer& RainfallRecord::Waveform() const { return waveform(CurrentStage, CurrentColumn); }
vb::Single& RainfallRecord::Hours() const { return durationHours(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::Choice() const { return durationChoice(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::Count() const { return formulaCount(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::Merge() const { return mergeTwo(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::Junction() const { return junction(CurrentStage, CurrentColumn); }
vb::Single& RainfallRecord::Peak() const { return peak(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::Unit() const { return tiUnit(CurrentStage, CurrentColumn); }
vb::Single& RainfallRecord::UnitFactor() const { return tiFactor(CurrentStage, CurrentColumn); }
vb::String& RainfallRecord::UnitText() const { return tiText(CurrentStage, CurrentColumn); }
vb::Integer& RainfallRecord::ReturnPeriod() const { return returnPeriod(CurrentStage, CurrentColumn); }
vb::Double& RainfallRecord::Rain48() const { return rain48(CurrentStage, CurrentColumn); }
vb::Double& RainfallRecord::Rain72() const { return rain72(CurrentStage, CurrentColumn); }
vb::Double& RainfallRecord::RainLong() const { return rainLong(CurrentStage, CurrentColumn); }

vb::String& RecordedRainRecord::StartDate() const { return startDate(CurrentStage, CurrentColumn); }
vb::String& RecordedRainRecord::EndDate() const { return endDate(CurrentStage, CurrentColumn); }
vb::String& RecordedRainRecord::StartTime() const { return startTime(CurrentStage, CurrentColumn); }
vb::String& RecordedRainRecord::EndTime() const { return endTime(CurrentStage, CurrentColumn); }
vb::Single& RecordedRainRecord::Pitch() const { return pitch(CurrentStage, CurrentColumn); }
vb::Integer& RecordedRainRecord::Rows() const { return rows(CurrentStage, CurrentColumn); }
vb::Integer& RecordedRainRecord::GridRows() const { return gridRows(CurrentStage, CurrentColumn); }
// Rows count from 1 in the clearing loop of the rainfall conditions. The index is passed on
// untested, so the caller has to check the array's third dimension first.
vb::String& RecordedRainRecord::RowDate(long r) const { return rowDate(CurrentStage, CurrentColumn, r); }
vb::String& RecordedRainRecord::RowTime(long r) const { return rowTime(CurrentStage, CurrentColumn, r); }
vb::Double& RecordedRainRecord::Rain(long r) const { return rain(CurrentStage, CurrentColumn, r); }

// A setter instead of a reference accessor, because the two arrays differ in element type:
// vb::Integer for the river, vb::Long for the pond. For the river n has to fit the narrower type.
// Both are indexed by stage alone.
void RecordedRainRecord::SetComputedRows(long n) const {
  if (river) {
    RiverRecordedRainComputedRows(CurrentStage) = static_cast<vb::Integer>(n);
  } else {
    RecordedRainComputedRows(CurrentStage) = static_cast<vb::Long>(n);
  }
}

// Built on the first call and shared afterwards, which also lets it serve as the default argument
// of the rainfall procedures. The values bind by position, so they must follow the member order of
// RainfallRecord; two arrays of the same type, such as formula count and merge switch, would swap
// without a compile error.
const RainfallRecord& PondRainfall() {
  static const RainfallRecord r{false,
                                PondRainWaveform,
                                PondRainDurationHours,
                                PondDurationChoice,
                                PondIntensityFormulaCount,
                                PondMergeTwoFormulas,
                                PondFormulaJunctionMinutes,
                                PondPeakPosition,
                                PondTiUnit,
                                PondTiUnitFactor,
                                PondTiUnitText,
                                PondReturnPeriod,
                                {PondFormula1A, PondFormula1B, PondExponentN1, PondExponentM1},
                                {PondFormula2A, PondFormula2B, PondExponentN2, PondExponentM2},
                                {PondMergedFormulaA, PondMergedFormulaB, PondExponentNMerged, PondExponentMMerged},
                                PondRain48h,
                                PondRain72h,
                                PondRainLong};
  return r;
}

// The leading true is what the procedures branch on: the river takes its defaults from the pond,
// has no exemption for a missing catchment area and gets its own next screens.
const RainfallRecord& RiverRainfall() {
  static const RainfallRecord r{
      true,
      PondRiverRainWaveform,
      PondRiverRainDurationHours,
      PondRiverFormulaValidRange,
      PondRiverIntensityFormulaCount,
      PondRiverMergeTwoFormulas,
      PondRiverFormulaJunctionMinutes,
      PondRiverPeakPosition,
      PondRiverTiUnit,
      PondRiverTiUnitFactor,
      PondRiverTiUnitText,
      PondRiverReturnPeriod,
      {PondRiverFormula1A, PondRiverFormula1B, PondRiverFormula1N, PondRiverFormula1M},
      {PondRiverFormula2A, PondRiverFormula2B, PondRiverFormula2N, PondRiverFormula2M},
      {PondRiverMergedFormulaA, PondRiverMergedFormulaB, PondRiverMergedFormulaN, PondRiverMergedFormulaM},
      PondRiverRain48h,
      PondRiverRain72h,
      PondRiverRainLong};
  return r;
}

// Start and end arrays share one type, so here too only the order keeps them apart.
// HandOverRainfallConditions resets some of these pond arrays directly, without going through this
// record.
const RecordedRainRecord& PondRecordedRainfall() {
  static const RecordedRainRecord r{false,
                                    PondRecordedRainStartDate,
                                    PondRecordedRainEndDate,
                                    PondRecordedRainStartTime,
                                    PondRecordedRainEndTime,
                                    PondRecordedRainPitch,
                                    PondRecordedRainRowDate,
                                    PondRecordedRainRowTime,
                                    PondRecordedRain,
                                    PondRecordedRainRows,
                                    PondRecordedRainGridRows};
  return r;
}

// Bound to the river's arrays; its flag sends SetComputedRows to the river's step count.
const RecordedRainRecord& RiverRecordedRainfall() {
  static const RecordedRainRecord r{true,
                                    PondRiverRecordedRainStartDate,
                                    PondRiverRecordedRainEndDate,
                                    PondRiverRecordedRainStartTime,
                                    PondRiverRecordedRainEndTime,
                                    PondRiverRecordedRainPitch,
                                    PondRiverRecordedRainRowDate,
                                    PondRiverRecordedRainRowTime,
                                    PondRiverRecordedRain,
                                    PondRiverRecordedRainRows,
                                    PondRiverRecordedRainGridRows};
  return r;
}

}  // namespace model
