/*
 * Takes a rainfall record from its defaults through confirmation to the screen that follows,
 * working at the pond given by CurrentStage and CurrentColumn. ApplyRainfallDefaults fills zero
 * fields and resets the merge flags; ConfirmRainfallConditions then runs the checks, the intensity
 * test and, where two formulas are to be joined, the merge. A merge takes two confirmations: the
 * first stores the merged formula and sets MergeConfirmPending, the second skips the checks and
 * hands over. HandOverRainfallConditions clears what the waveform, duration and formula count
 * leave unused, and for a pond without recorded rainfall RoadAfterRainfall picks the next screen.
 */
#include "model/rain_conditions.h"

#include <cmath>
#include <string>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_screen_state.h"
#include "model/settings_record.h"
#include "model/shell_state.h"

namespace model {

namespace {

vb::Integer S() { return CurrentStage; }
vb::Integer C() { return CurrentColumn; }

// One coefficient other than 0 is enough to count as entered: {0, 0, 1, 1} is not empty and blocks
// both the default and the tool's formula.
bool Empty(const IntensityFormula& f) { return f.a == 0 && f.b == 0 && f.n == 0 && f.m == 0; }

// The design waveforms 1, 2, 3 and 12 (codes below 4 or from 10 up).
bool DesignWaveform(vb::Integer w) { return w < 4 || w >= 10; }

// In the default rounding mode ties go to the even number: 22.5 gives 22, 23.5 gives 24. The
// result has to fit vb::Integer.
vb::Integer RoundToInteger(double v) { return static_cast<vb::Integer>(std::nearbyint(v)); }

// Zeroes all 30 rows whatever was in use, so a shorter table entered later has no old rows behind
// it.
void ClearLevelTables() {
  for (long r = 1; r <= 30; ++r) {
    PondWorkLevel(S(), C(), r) = 0;
    PondWorkArea(S(), C(), r) = 0;
    PondWorkVolume(S(), C(), r) = 0;
    PondRouteLevel(S(), C(), r) = 0;
    PondRouteArea(S(), C(), r) = 0;
    PondRouteVolume(S(), C(), r) = 0;
  }
}

void ClearRrlConditions() {
  PondRrlStorageK(S(), C()) = 0;
  PondRrlStorageN(S(), C()) = 0;
  PondRrlFullPipeStorage(S(), C()) = 0;
  for (long r = 1; r <= 50; ++r) {
    PondRrlS2TableQ(S(), C(), r) = 0;
    PondRrlS2TableS2(S(), C(), r) = 0;
  }
}

// Runs over every slot instead of the old counts, so nothing stays beyond a count. The sill height
// belongs to the facility, the other values to a facility and section case.
void ClearOutlets() {
  PondOutletCount(S(), C()) = 0;
  PondCaseCount(S(), C()) = 0;
  for (long f = 1; f <= kFacilitySlots; ++f) {
    PondSillHeight(S(), C(), f) = 0;
    for (long k = 1; k <= kSectionCases; ++k) {
      PondFacilityName(S(), C(), f, k).clear();
      PondOutletType(S(), C(), f, k) = 0;
      PondOutletWidth(S(), C(), f, k) = 0;
      PondOutletHeight(S(), C(), f, k) = 0;
      PondFacilityCoef(S(), C(), f, k) = 0;
      PondOutletC2(S(), C(), f, k) = 0;
      PondOutletLength(S(), C(), f, k) = 0;
      PondOutletInfilFaces(S(), C(), f, k) = 0;
      PondOutletSlope(S(), C(), f, k) = 0;
    }
  }
}

// Kinds 11 and 12 count as lateral only while DesignMode is 1; in other modes they take the
// ordinary road.
bool LateralFacility() {
  const vb::Integer kind = PondDesignKind(S(), C());
  return (kind == 11 || kind == 12) && DesignMode == 1;
}

}  // namespace

IntensityFormula PondFormula1() { return PondRainfall().Formula1(); }
IntensityFormula PondFormula2() { return PondRainfall().Formula2(); }
void SetPondFormula1(const IntensityFormula& f) { PondRainfall().formula1.Set(f); }
void SetPondFormula2(const IntensityFormula& f) { PondRainfall().formula2.Set(f); }

vb::String NegativeIntensityMessage(const RainfallRecord& r) {
  return r.river ? "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます"
                 : "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます。";
}

vb::String JunctionMessage() { return "Rは､" + std::to_string(RainDurationMinutes) + "より小さな値を入力"; }

// Zero marks a field as not entered. The order matters: the validity range is settled from the
// duration, so the duration has to be filled first.
void ApplyRainfallDefaults(const RainfallRecord& r) {
  // A merge shown or confirmed on another showing (or another pond) is no longer pending.
  MergeConfirmPending = 0;
  RainFormulasMerged = 0;
  if (r.river) {
    // The river copies the pond's values as they are, so the pond's defaults should be applied
    // first; a pond waveform of 0 would stay 0 here.
    if (r.Waveform() == 0) r.Waveform() = PondRainWaveform(S(), C());
    // Duration, formula count and junction are filled as a set: a duration of 0 also replaces a
    // count or junction already entered.
    if (r.Hours() == 0) {
      r.Hours() = PondRainDurationHours(S(), C());
      r.Count() = PondIntensityFormulaCount(S(), C());
      r.Junction() = PondFormulaJunctionMinutes(S(), C());
    }
  } else {
    // InflowFormula 1 forces the recorded-rainfall waveform 5 even over a waveform already chosen;
    // the other formulas only fill a missing one.
    if (InflowFormula == 1) {
      r.Waveform() = 5;
    } else if (r.Waveform() == 0) {
      r.Waveform() = 3;
    }
    if (r.Hours() == 0) {
      r.Hours() = 24;
      r.Count() = 1;
      r.Junction() = 1440;
    }
  }
  // Above 24 hours RainDurationMinutes keeps its earlier value, which the junction check and the
  // merge later rely on.
  if (r.Hours() <= 24) {
    r.Choice() = 2;
    RainDurationMinutes = 1440;
  }
  if (r.Waveform() == 4) r.Choice() = 2;
  // Without a junction there is nothing to join two formulas at, so the count falls back to one as
  // well.
  if (r.Junction() == 0) {
    r.Junction() = 1440;
    r.Count() = 1;
  }
  // Both ends are valid, so a peak of 0 is kept and not taken for a missing value.
  if (r.Peak() < 0 || r.Peak() > 1) r.Peak() = 0.5f;
  // The RainCheck values start at zero, so until a confirmation has filled them the formula stays
  // empty.
  if (Empty(r.Formula1())) r.formula1.Set({RainCheckA, RainCheckB, RainCheckN, RainCheckM});
  if (r.Unit() == 0) r.Unit() = 1;
  if (r.ReturnPeriod() == 0) {
    const vb::Integer kind = PondDesignKind(S(), C());
    // The river's test has no lower bound: kind 0 gives 50 for the river but 10 for the pond.
    // Kinds 3 and 4 give 30 for both.
    const bool fifty = r.river ? kind <= 2 : kind == 1 || kind == 2;
    r.ReturnPeriod() = fifty ? 50 : kind == 3 || kind == 4 ? 30 : 10;
  }
  // Factor and text are derived anew from the unit each time, so a changed unit cannot keep the
  // old factor. A unit other than 1 or 2 leaves both alone.
  if (r.Unit() == 1) {
    r.UnitFactor() = 1;
    r.UnitText() = "分";
  } else if (r.Unit() == 2) {
    r.UnitFactor() = 60;
    r.UnitText() = "時間";
  }
}

// Splits the exponent at the first slash: "2/3" gives n = 2 and m = 3. Text that strtof cannot
// read becomes 0 instead of an error.
void TakeOverToolFormula(double a, double b, const vb::String& exponentText) {
  if (!Empty(PondFormula1())) return;
  const auto slash = exponentText.find('/');
  const vb::String n = exponentText.substr(0, slash);
  // A whole exponent ("1.0") is n over 1.
  const vb::String m = slash == vb::String::npos ? vb::String("1") : exponentText.substr(slash + 1);
  SetPondFormula1({a, b, std::strtof(n.c_str(), nullptr), std::strtof(m.c_str(), nullptr)});
}

// Returns at the first failure, so the order decides which message the user sees. Waveform 5 does
// not get here from ConfirmRainfallConditions.
RainCheckFailure CheckRainfallConditions(const RainfallRecord& r) {
  // A pond without catchment area of its own needs no rainfall; the river always does.
  const bool noArea = !r.river && PondCatchmentArea(S(), C()) <= 0;
  const vb::Integer wave = r.Waveform();
  const vb::Integer count = r.Count();
  if (!(r.Hours() > 0 || noArea)) return {"降雨継続時間の値が未入力", RainFocus::Duration};
  if (!(r.Choice() > 0 || noArea)) return {"降雨強度式の有効継続時間の範囲が未入力", RainFocus::None};
  const IntensityFormula f1 = r.Formula1(), f2 = r.Formula2();
  // Compares only when the rain lasts 48 hours or more and the formula is not declared valid for
  // the whole duration. The coefficient m is a divisor in the exponent, so 0 is kept out.
  if (r.Hours() >= 48 && wave != 4 && r.Choice() != 2 && f1.a != 0 && f1.m != 0) {
    // Only this formula can stand for its own 24-hour rainfall. The pond's formula is read at 24
    // hours in its own unit of t; the river's at 1440 as it stands.
    const auto r24 = TwentyFourHourRainfall(IntensityStandard, f1, r.river ? 1.0 : r.UnitFactor());
    if (!r24) {
      // With another standard a missing 24-hour value is no failure; the comparison is skipped and
      // RainCheckR24 keeps its earlier value.
      if (IntensityStandard >= 0 && IntensityStandard <= 2) return {kBracketMessage, RainFocus::CoefficientA};
    } else {
      RainCheckR24 = *r24;
      // Equal amounts pass. The message drops the fraction: 200.7 against a 48-hour rain of 200.5
      // fails and shows 200.
      if (RainCheckR24 > r.Rain48()) {
        return {"48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=" + std::to_string(static_cast<long long>(RainCheckR24)),
                RainFocus::Rain48h};
      }
    }
  }
  if (!(r.ReturnPeriod() > 0 || noArea)) return {"確率年が未入力", RainFocus::ReturnPeriod};
  // Waveform 4 uses formula 1 alone, whatever the count. For the other waveforms a count of 2
  // leaves formula 1 to the next test, which looks at both formulas together.
  const bool first = noArea || (wave != 4 && count != 1) || (f1.a > 0 && f1.n > 0 && f1.m > 0);
  const bool second = wave == 4 || count != 2 ||
                      (f1.a > 0 && f2.a > 0 && f1.n > 0 && f2.n > 0 && f1.m > 0 && f2.m > 0);
  if (!first || !second) return {"降雨強度式の係数(a､b､n､m)が不適", RainFocus::CoefficientA};
  return {};
}

// Collects the record's values and the shared settings for MergeTwoFormulas. On any other outcome
// the merged formula stored earlier stays as it was.
MergeOutcome MergePondFormulas(const RainfallRecord& r) {
  MergeInput in;
  in.standard = IntensityStandard;
  in.f1 = r.Formula1();
  in.f2 = r.Formula2();
  in.junctionMinutes = r.Junction();
  in.durationMinutes = RainDurationMinutes;
  in.unitFactor = r.UnitFactor();
  in.bRoundScale = FormulaBRoundScale;
  in.rootMeanSkipsBelowHalf = !r.river;
  const MergeResult merged = MergeTwoFormulas(in);
  if (merged.outcome == MergeOutcome::Merged) r.merged.Set(merged.formula);
  return merged.outcome;
}

// The returns are ordered around the clearing: under InflowFormula 2 the RRL values must survive
// for the RRLsyusei screen, so that return comes before ClearRrlConditions.
RainNextScreen RoadAfterRainfall() {
  if (CurrentFacilityType == 1 || CurrentFacilityType == 5) {
    ClearLevelTables();
    if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
    ClearRrlConditions();
    if (CalcContext != 14) return RainNextScreen::None;
    // Outlets are dropped only in CalcContext 14, just before the road leads to Fileout; in other
    // contexts they stay.
    ClearOutlets();
    return RainNextScreen::Fileout;
  }
  // A lateral pond's river takes the catchment's runoff: under the modified RRL method that runoff
  // needs the conditions screen's bands and table before the side weir.
  if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
  if (LateralFacility()) return RainNextScreen::Tarvo2Isekijoken;
  ClearRrlConditions();
  // The guideline setting is tested first and so wins over the tank kind.
  if (GuidelineInfiltration == 1) return RainNextScreen::Horyusisetu;
  if (PondTankKind(S(), C()) == 1) return RainNextScreen::HoryusisetuSinto;
  // A two-tank pond under the guideline has no outlet screen: it is saved rather than dropped.
  return RainNextScreen::Fileout;
}

RainNextScreen RoadAfterRecordedRainfall() {
  if (CurrentFacilityType == 1 || CurrentFacilityType == 5) {
    if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
    ClearRrlConditions();
    return CalcContext == 14 ? RainNextScreen::Fileout : RainNextScreen::None;
  }
  if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
  // Here the RRL values are cleared before the lateral test, so a lateral pond loses them too,
  // unlike in RoadAfterRainfall.
  ClearRrlConditions();
  if (LateralFacility()) return RainNextScreen::Tarvo2Isekijoken;
  if (GuidelineInfiltration == 1) return RainNextScreen::Horyusisetu;
  if (PondTankKind(S(), C()) == 1) return RainNextScreen::HoryusisetuSinto;
  // A two-tank pond under the guideline has no outlet screen: it is saved rather than dropped.
  return RainNextScreen::Fileout;
}

namespace {

// The river's design rainfall once it is recorded rainfall: nothing of it is used any more.
void ClearRiverDesignRainfall(const RainfallRecord& r) {
  // The waveform is left out on purpose of the clearing: it stays 5 and still tells that the river
  // uses recorded rainfall.
  r.UnitText().clear();
  r.Count() = r.Merge() = r.Junction() = r.Choice() = r.Unit() = r.ReturnPeriod() = 0;
  r.UnitFactor() = r.Hours() = r.Peak() = 0;
  r.formula1.Set({});
  r.formula2.Set({});
  r.merged.Set({});
  r.Rain48() = r.Rain72() = r.RainLong() = 0;
}

void ClearRecordedRainfall(const RecordedRainRecord& rec) {
  rec.StartDate().clear();
  rec.EndDate().clear();
  rec.StartTime().clear();
  rec.EndTime().clear();
  // Goes to the allocated size, not the row count in use, so rows beyond the count are emptied
  // too. An undimensioned array gives 0 and skips the loop.
  const long top = rec.rowDate.IsDimensioned() ? rec.rowDate.UBound(3) : 0;
  for (long row = 1; row <= top; ++row) {
    rec.RowDate(row).clear();
    // The three row arrays can differ in size, so each is tested: with 100 dates and 80 rain rows,
    // rows 81 to 100 clear no rain.
    if (rec.rowTime.IsDimensioned() && row <= rec.rowTime.UBound(3)) rec.RowTime(row).clear();
    if (rec.rain.IsDimensioned() && row <= rec.rain.UBound(3)) rec.Rain(row) = 0;
  }
  rec.Rows() = 0;
  rec.GridRows() = 0;
  // This count is held per stage, so the other columns of the stage share the reset.
  rec.SetComputedRows(0);
  rec.Pitch() = 0;
}

}  // namespace

RainNextScreen HandOverRainfallConditions(const RainfallRecord& r) {
  const vb::Integer s = S(), c = C();
  const vb::Integer wave = r.Waveform();
  const float hours = r.Hours();
  // Example for the three steps: 60 hours, waveform 3 and choice 1 keep the 48-hour and 72-hour
  // rain and clear only the longest; exactly 48 hours keeps just the 48-hour rain.
  if (!(hours > 24 && DesignWaveform(wave) && r.Choice() != 2)) r.Rain48() = r.Rain72() = r.RainLong() = 0;
  if (!(hours > 48)) r.Rain72() = r.RainLong() = 0;
  if (!(hours > 72)) r.RainLong() = 0;
  if (!(r.Count() != 1 && DesignWaveform(wave))) r.formula2.Set({});
  if (wave == 5) r.formula1.Set({});
  // With one formula the merged slot gets a copy of it, so code reading the merged formula finds
  // the one in force.
  if (r.Count() == 1 && wave != 5) r.merged.Set(r.Formula1());
  LeavingByButton = 0;
  if (r.river) {
    // Only one kind of rainfall survives for the river: recorded rainfall clears the design
    // values, and a design rainfall clears the recorded ones.
    if (wave == 5) {
      ClearRiverDesignRainfall(r);
      return RainNextScreen::Kadojiseki;
    }
    ClearRecordedRainfall(RiverRecordedRainfall());
    return RainNextScreen::None;
  }
  if (DesignMode == 1) SkipNextRefresh = 1;
  // Returns before the resets below, so recorded rain already entered is still there on the Jiseki
  // screen.
  if (wave == 5) return RainNextScreen::Jiseki;
  // Setting the count to 0 puts the recorded rain out of use; the row values themselves stay in
  // their arrays.
  PondRecordedRainRows(s, c) = 0;
  if (CalcContext != 14) {
    PondRainSeriesStep(s, c) = 0;
    PondRecordedRainPitch(s, c) = 0;
  }
  PondRecordedRainStartDate(s, c).clear();
  PondRecordedRainStartTime(s, c).clear();
  return RoadAfterRainfall();
}

RainConfirmation ConfirmRainfallConditions(bool check1Ticked, const RainfallRecord& r) {
  RainConfirmation result;
  // Stored before any check, so the record keeps 12 even when this confirmation fails.
  if (r.Waveform() == 2 && check1Ticked) r.Waveform() = 12;
  if (MergeConfirmPending == 1) {
    MergeConfirmPending = 0;
    result.next = HandOverRainfallConditions(r);
    return result;
  }
  LeavingByButton = 0;
  const IntensityFormula f1 = r.Formula1();
  // Taken before the checks, so the formula of a failed confirmation also becomes the default for
  // an empty one.
  RainCheckA = f1.a;
  RainCheckB = f1.b;
  RainCheckN = f1.n;
  RainCheckM = f1.m;
  if (r.Waveform() != 5) {
    result.failure = CheckRainfallConditions(r);
    if (!result.failure.message.empty()) {
      result.outcome = ConfirmOutcome::CheckFailed;
      return result;
    }
    // Without catchment area a pond skips the intensity test and the merge and goes straight to
    // the hand-over.
    if (r.river || PondCatchmentArea(S(), C()) > 0) {
      // The river is tested at the pond's arrival time as well; 0 means none, and the time step
      // stands in.
      const float arrival = PondArrivalTime(S(), C());
      result.test = TestFormulaIntensities(IntensityStandard, f1, arrival != 0 ? arrival : TimeStepMinutes,
                                           r.UnitFactor());
      if (result.test.outcome == IntensityTestOutcome::Negative) {
        result.outcome = ConfirmOutcome::NegativeIntensity;
        return result;
      }
      if (result.test.outcome == IntensityTestOutcome::Bracket) {
        result.outcome = ConfirmOutcome::Bracket;
        return result;
      }
      // Reached when a merge was already handed over and the flag not reset since; without this
      // stop the same formulas would be merged again.
      if (RainFormulasMerged == 1) {
        result.outcome = ConfirmOutcome::AlreadyMerged;
        return result;
      }
      vb::Integer& junction = r.Junction();
      // For a single formula 9999 is replaced by the duration in minutes, 72 hours giving 4320.
      // With two formulas 9999 stays and keeps the merge below from starting.
      if (!r.river && r.Count() == 1 && junction == 9999) junction = RoundToInteger(r.Hours() * 60.0);
      const vb::Integer wave = r.Waveform();
      if (r.Count() == 2 && r.Merge() == 1 && junction != 9999 && (wave <= 3 || wave == 12)) {
        if (junction > RainDurationMinutes) {
          // Refused before RainFormulasMerged is set, so a corrected junction can start the merge
          // on the next click.
          result.outcome = ConfirmOutcome::MergeRefused;
          result.failure = {JunctionMessage(), RainFocus::Junction};
          return result;
        }
        RainFormulasMerged = 1;
        if (MergePondFormulas(r) != MergeOutcome::Merged) {
          // Only a formula without a value at a sample is left: nothing merged, nothing pending.
          RainFormulasMerged = 0;
          result.outcome = ConfirmOutcome::Bracket;
          return result;
        }
        // Makes the next call take the short branch at the top, which hands over without repeating
        // the checks.
        MergeConfirmPending = 1;
        result.outcome = ConfirmOutcome::Merged;
        return result;
      }
    }
  }
  result.next = HandOverRainfallConditions(r);
  return result;
}

const char* RainScreenName(RainNextScreen s) {
  switch (s) {
    case RainNextScreen::Jiseki: return "jiseki";
    case RainNextScreen::RRLsyusei: return "RRLsyusei";
    case RainNextScreen::Tarvo2Isekijoken: return "Tarvo2Isekijoken";
    case RainNextScreen::Horyusisetu: return "horyusisetu";
    case RainNextScreen::HoryusisetuSinto: return "horyusisetuSinto";
    case RainNextScreen::Fileout: return "fileout";
    case RainNextScreen::Kadojiseki: return "Kadojiseki";
    // Leaving out a default label lets the compiler warn when a new screen has no name here.
    case RainNextScreen::None: break;
  }
  return "";
}

}  // namespace model
