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

bool Empty(const IntensityFormula& f) { return f.a == 0 && f.b == 0 && f.n == 0 && f.m == 0; }

// The design waveforms 1, 2, 3 and 12 (codes below 4 or from 10 up).
bool DesignWaveform(vb::Integer w) { return w < 4 || w >= 10; }

vb::Integer RoundToInteger(double v) { return static_cast<vb::Integer>(std::nearbyint(v)); }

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

bool LateralFacility() {
  const vb::Integer kind = PondDesignKind(S(), C());
  return (kind == 11 || kind == 12) && DesignMode == 1;
}

}  // namespace

IntensityFormula PondFormula1() {
  return {PondFormula1A(S(), C()), PondFormula1B(S(), C()), PondExponentN1(S(), C()), PondExponentM1(S(), C())};
}
IntensityFormula PondFormula2() {
  return {PondFormula2A(S(), C()), PondFormula2B(S(), C()), PondExponentN2(S(), C()), PondExponentM2(S(), C())};
}
void SetPondFormula1(const IntensityFormula& f) {
  PondFormula1A(S(), C()) = f.a;
  PondFormula1B(S(), C()) = f.b;
  PondExponentN1(S(), C()) = f.n;
  PondExponentM1(S(), C()) = f.m;
}
void SetPondFormula2(const IntensityFormula& f) {
  PondFormula2A(S(), C()) = f.a;
  PondFormula2B(S(), C()) = f.b;
  PondExponentN2(S(), C()) = f.n;
  PondExponentM2(S(), C()) = f.m;
}

void ApplyRainfallDefaults() {
  const vb::Integer s = S(), c = C();
  // A merge shown or confirmed on another showing (or another pond) is no longer pending.
  MergeConfirmPending = 0;
  RainFormulasMerged = 0;
  if (InflowFormula == 1) {
    PondRainWaveform(s, c) = 5;
  } else if (PondRainWaveform(s, c) == 0) {
    PondRainWaveform(s, c) = 3;
  }
  if (PondRainDurationHours(s, c) == 0) {
    PondRainDurationHours(s, c) = 24;
    PondIntensityFormulaCount(s, c) = 1;
    PondFormulaJunctionMinutes(s, c) = 1440;
  }
  if (PondRainDurationHours(s, c) <= 24) {
    PondDurationChoice(s, c) = 2;
    RainDurationMinutes = 1440;
  }
  if (PondRainWaveform(s, c) == 4) PondDurationChoice(s, c) = 2;
  if (PondFormulaJunctionMinutes(s, c) == 0) {
    PondFormulaJunctionMinutes(s, c) = 1440;
    PondIntensityFormulaCount(s, c) = 1;
  }
  if (PondPeakPosition(s, c) < 0 || PondPeakPosition(s, c) > 1) PondPeakPosition(s, c) = 0.5f;
  if (Empty(PondFormula1())) SetPondFormula1({RainCheckA, RainCheckB, RainCheckN, RainCheckM});
  if (PondTiUnit(s, c) == 0) PondTiUnit(s, c) = 1;
  if (PondReturnPeriod(s, c) == 0) {
    const vb::Integer kind = PondDesignKind(s, c);
    PondReturnPeriod(s, c) = kind == 1 || kind == 2 ? 50 : kind == 3 || kind == 4 ? 30 : 10;
  }
  if (PondTiUnit(s, c) == 1) {
    PondTiUnitFactor(s, c) = 1;
    PondTiUnitText(s, c) = "分";
  } else if (PondTiUnit(s, c) == 2) {
    PondTiUnitFactor(s, c) = 60;
    PondTiUnitText(s, c) = "時間";
  }
}

void TakeOverToolFormula(double a, double b, const vb::String& exponentText) {
  if (!Empty(PondFormula1())) return;
  const auto slash = exponentText.find('/');
  const vb::String n = exponentText.substr(0, slash);
  const vb::String m = slash == vb::String::npos ? vb::String() : exponentText.substr(slash + 1);
  SetPondFormula1({a, b, std::strtof(n.c_str(), nullptr), std::strtof(m.c_str(), nullptr)});
}

RainCheckFailure CheckRainfallConditions() {
  const vb::Integer s = S(), c = C();
  const bool noArea = PondCatchmentArea(s, c) <= 0;
  const vb::Integer wave = PondRainWaveform(s, c);
  const vb::Integer count = PondIntensityFormulaCount(s, c);
  if (!(PondRainDurationHours(s, c) > 0 || noArea)) return {"降雨継続時間の値が未入力", RainFocus::Duration};
  if (!(PondDurationChoice(s, c) > 0 || noArea)) return {"降雨強度式の有効継続時間の範囲が未入力", RainFocus::None};
  if (PondRainDurationHours(s, c) >= 48 && wave != 4 && PondDurationChoice(s, c) != 2) {
    // Only this pond's own formula can stand for its 24-hour rainfall.
    if (const auto r24 = TwentyFourHourRainfall(IntensityStandard, PondFormula1(), PondTiUnitFactor(s, c))) {
      RainCheckR24 = *r24;
      if (RainCheckR24 > PondRain48h(s, c)) {
        return {"48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=" + std::to_string(static_cast<long long>(RainCheckR24)),
                RainFocus::Rain48h};
      }
    }
  }
  if (!(PondReturnPeriod(s, c) > 0 || noArea)) return {"確率年が未入力", RainFocus::ReturnPeriod};
  const IntensityFormula f1 = PondFormula1(), f2 = PondFormula2();
  const bool first = noArea || (wave != 4 && count != 1) || (f1.a > 0 && f1.n > 0 && f1.m > 0);
  const bool second = wave == 4 || count != 2 ||
                      (f1.a > 0 && f2.a > 0 && f1.n > 0 && f2.n > 0 && f1.m > 0 && f2.m > 0);
  if (!first || !second) return {"降雨強度式の係数(a､b､n､m)が不適", RainFocus::CoefficientA};
  return {};
}

bool MergePondFormulas() {
  const vb::Integer s = S(), c = C();
  const auto merged =
      MergeIntensityFormulas(IntensityStandard, PondFormula1(), PondFormula2(), PondFormulaJunctionMinutes(s, c),
                             RainDurationMinutes, PondTiUnitFactor(s, c), FormulaBRoundScale);
  if (!merged) return false;
  PondMergedFormulaA(s, c) = merged->a;
  PondMergedFormulaB(s, c) = merged->b;
  PondExponentNMerged(s, c) = merged->n;
  PondExponentMMerged(s, c) = merged->m;
  return true;
}

RainNextScreen RoadAfterRainfall() {
  if (CurrentFacilityType == 1 || CurrentFacilityType == 5) {
    ClearLevelTables();
    if (InflowFormula == 2) return LateralFacility() ? RainNextScreen::Tarvo2Isekijoken : RainNextScreen::RRLsyusei;
    ClearRrlConditions();
    if (CalcContext != 14) return RainNextScreen::None;
    ClearOutlets();
    return RainNextScreen::Fileout;
  }
  if (LateralFacility()) return RainNextScreen::Tarvo2Isekijoken;
  if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
  ClearRrlConditions();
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
  if (LateralFacility()) {
    ClearRrlConditions();
    return RainNextScreen::Tarvo2Isekijoken;
  }
  if (InflowFormula == 2) return RainNextScreen::RRLsyusei;
  ClearRrlConditions();
  if (GuidelineInfiltration == 1) return RainNextScreen::Horyusisetu;
  if (PondTankKind(S(), C()) == 1) return RainNextScreen::HoryusisetuSinto;
  // A two-tank pond under the guideline has no outlet screen: it is saved rather than dropped.
  return RainNextScreen::Fileout;
}

RainNextScreen HandOverRainfallConditions() {
  const vb::Integer s = S(), c = C();
  const vb::Integer wave = PondRainWaveform(s, c);
  const float hours = PondRainDurationHours(s, c);
  if (!(hours > 24 && DesignWaveform(wave) && PondDurationChoice(s, c) != 2)) {
    PondRain48h(s, c) = 0;
    PondRain72h(s, c) = 0;
    PondRainLong(s, c) = 0;
  }
  if (!(hours > 48)) {
    PondRain72h(s, c) = 0;
    PondRainLong(s, c) = 0;
  }
  if (!(hours > 72)) PondRainLong(s, c) = 0;
  if (!(PondIntensityFormulaCount(s, c) != 1 && DesignWaveform(wave))) SetPondFormula2({});
  if (wave == 5) SetPondFormula1({});
  if (PondIntensityFormulaCount(s, c) == 1 && wave != 5) {
    PondMergedFormulaA(s, c) = PondFormula1A(s, c);
    PondMergedFormulaB(s, c) = PondFormula1B(s, c);
    PondExponentNMerged(s, c) = PondExponentN1(s, c);
    PondExponentMMerged(s, c) = PondExponentM1(s, c);
  }
  LeavingByButton = 0;
  if (DesignMode == 1) SkipNextRefresh = 1;
  if (wave == 5) return RainNextScreen::Jiseki;
  PondRecordedRainRows(s, c) = 0;
  if (CalcContext != 14) {
    PondRainSeriesStep(s, c) = 0;
    PondRecordedRainPitch(s, c) = 0;
  }
  PondRecordedRainStartDate(s, c).clear();
  PondRecordedRainStartTime(s, c).clear();
  return RoadAfterRainfall();
}

RainConfirmation ConfirmRainfallConditions(bool check1Ticked) {
  const vb::Integer s = S(), c = C();
  RainConfirmation result;
  if (PondRainWaveform(s, c) == 2 && check1Ticked) PondRainWaveform(s, c) = 12;
  if (MergeConfirmPending == 1) {
    MergeConfirmPending = 0;
    result.next = HandOverRainfallConditions();
    return result;
  }
  LeavingByButton = 0;
  RainCheckA = PondFormula1A(s, c);
  RainCheckB = PondFormula1B(s, c);
  RainCheckN = PondExponentN1(s, c);
  RainCheckM = PondExponentM1(s, c);
  if (PondRainWaveform(s, c) != 5) {
    result.failure = CheckRainfallConditions();
    if (!result.failure.message.empty()) {
      result.outcome = ConfirmOutcome::CheckFailed;
      return result;
    }
    if (PondCatchmentArea(s, c) > 0) {
      const float arrival = PondArrivalTime(s, c);
      result.test = TestFormulaIntensities(IntensityStandard, PondFormula1(), arrival != 0 ? arrival : TimeStepMinutes,
                                           PondTiUnitFactor(s, c));
      if (result.test.outcome == IntensityTestOutcome::Negative) {
        result.outcome = ConfirmOutcome::NegativeIntensity;
        return result;
      }
      if (result.test.outcome == IntensityTestOutcome::Bracket) {
        result.outcome = ConfirmOutcome::Bracket;
        return result;
      }
      if (RainFormulasMerged == 1) {
        result.outcome = ConfirmOutcome::AlreadyMerged;
        return result;
      }
      vb::Integer& junction = PondFormulaJunctionMinutes(s, c);
      if (PondIntensityFormulaCount(s, c) == 1 && junction == 9999)
        junction = RoundToInteger(PondRainDurationHours(s, c) * 60.0);
      const vb::Integer wave = PondRainWaveform(s, c);
      if (PondIntensityFormulaCount(s, c) == 2 && PondMergeTwoFormulas(s, c) == 1 && junction != 9999 &&
          (wave <= 3 || wave == 12)) {
        if (junction > RainDurationMinutes) {
          result.outcome = ConfirmOutcome::MergeRefused;
          result.failure = {"２式の接続時間Rが降雨強度式の有効継続時間を超えています", RainFocus::None};
          return result;
        }
        RainFormulasMerged = 1;
        MergePondFormulas();
        MergeConfirmPending = 1;
        result.outcome = ConfirmOutcome::Merged;
        return result;
      }
    }
  }
  result.next = HandOverRainfallConditions();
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
    case RainNextScreen::None: break;
  }
  return "";
}

}  // namespace model
