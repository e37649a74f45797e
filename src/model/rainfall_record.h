#pragma once
// The per-pond arrays that hold one design rainfall and one recorded rainfall: the pond's own and
// the river catchment's. The rainfall screens and their procedures work on either through these,
// always at the current pond.
#include "model/intensity_formula.h"
#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace model {

struct FormulaArrays {
  vb::Array<vb::Double, 2>& a;
  vb::Array<vb::Double, 2>& b;
  vb::Array<vb::Single, 2>& n;
  vb::Array<vb::Single, 2>& m;

  IntensityFormula Get() const;
  void Set(const IntensityFormula& f) const;
};

struct RainfallRecord {
  bool river;
  vb::Array<vb::Integer, 2>& waveform;
  vb::Array<vb::Single, 2>& durationHours;
  vb::Array<vb::Integer, 2>& durationChoice;  // validity range of the formula: 1 24 hours, 2 the duration
  vb::Array<vb::Integer, 2>& formulaCount;
  vb::Array<vb::Integer, 2>& mergeTwo;
  vb::Array<vb::Integer, 2>& junction;
  vb::Array<vb::Single, 2>& peak;
  vb::Array<vb::Integer, 2>& tiUnit;
  vb::Array<vb::Single, 2>& tiFactor;
  vb::Array<vb::String, 2>& tiText;
  vb::Array<vb::Integer, 2>& returnPeriod;
  FormulaArrays formula1, formula2, merged;
  vb::Array<vb::Double, 2>& rain48, &rain72, &rainLong;

  // The values of the current pond.
  vb::Integer& Waveform() const;
  vb::Single& Hours() const;
  vb::Integer& Choice() const;
  vb::Integer& Count() const;
  vb::Integer& Merge() const;
  vb::Integer& Junction() const;
  vb::Single& Peak() const;
  vb::Integer& Unit() const;
  vb::Single& UnitFactor() const;
  vb::String& UnitText() const;
  vb::Integer& ReturnPeriod() const;
  vb::Double& Rain48() const;
  vb::Double& Rain72() const;
  vb::Double& RainLong() const;
  IntensityFormula Formula1() const { return formula1.Get(); }
  IntensityFormula Formula2() const { return formula2.Get(); }
  // Formula k (1 or 2) of the current pond.
  const FormulaArrays& Formula(vb::Integer k) const { return k == 2 ? formula2 : formula1; }
};

struct RecordedRainRecord {
  bool river;
  vb::Array<vb::String, 2>& startDate;
  vb::Array<vb::String, 2>& endDate;
  vb::Array<vb::String, 2>& startTime;
  vb::Array<vb::String, 2>& endTime;
  vb::Array<vb::Single, 2>& pitch;
  vb::Array<vb::String, 3>& rowDate;
  vb::Array<vb::String, 3>& rowTime;
  vb::Array<vb::Double, 3>& rain;
  vb::Array<vb::Integer, 2>& rows;
  vb::Array<vb::Integer, 2>& gridRows;

  vb::String& StartDate() const;
  vb::String& EndDate() const;
  vb::String& StartTime() const;
  vb::String& EndTime() const;
  vb::Single& Pitch() const;
  vb::Integer& Rows() const;
  vb::Integer& GridRows() const;
  vb::String& RowDate(long r) const;
  vb::String& RowTime(long r) const;
  vb::Double& Rain(long r) const;
  // The step count of the current stage.
  void SetComputedRows(long n) const;
};

const RainfallRecord& PondRainfall();
const RainfallRecord& RiverRainfall();
const RecordedRainRecord& PondRecordedRainfall();
const RecordedRainRecord& RiverRecordedRainfall();

}  // namespace model
