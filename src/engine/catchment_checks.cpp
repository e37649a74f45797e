/*
 * Checks the conditions entered for a catchment and returns the refusal text of the first rule
 * broken, or an empty string when everything passes. StepRule holds the one rule that the time
 * step and the print pitch share, and each of their functions turns its code into its own wording.
 * CatchmentNextScreenMessage reads the current pond from the model state and chains the checks,
 * going on only while the text is still empty. Nothing here changes the model.
 */
#include "engine/catchment_checks.h"

#include "engine/routing.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "platform/runtime/vb.h"

namespace engine {

using vb::Double;
using vb::Integer;
using vb::Single;
using vb::String;

namespace {

constexpr const char* kTenths = "0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9";

bool IsTenth(Single v) {
  // The match is exact and needs the f suffixes: a Single holding 0.3 equals 0.3f but not the
  // Double 0.3.
  for (Single t : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f})
    if (v == t) return true;
  return false;
}

// 1: below 0.1; 2: not whole from 1 on; 3: not a tenth below 1; 0: passes.
int StepRule(Single v) {
  // 0.05 gives 1, 2.5 gives 2, 0.25 gives 3, and 0.3 or 5 gives 0.
  if (v < 0.1f) return 1;
  if (v >= 1 && vb::Int(v) != v) return 2;
  if (v < 1 && !IsTenth(v)) return 3;
  return 0;
}

}  // namespace

String AllowableDischargeMessage(Single qc) { return qc < 0 ? "Qc≧0の範囲の数値を入力のこと" : ""; }

String ArrivalTimeMessage(Single t, Single dt, Integer inflowFormula, Double area, bool areaDecides) {
  if (inflowFormula == 1) {
    for (Single v : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f})
      if (t == v) return "";
    return "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと";
  }
  if (inflowFormula != 0 && inflowFormula != 2) return "";
  if (areaDecides && area <= 0) return "";
  if (t <= 0) return "(t)は\r\n０より大きい整数値を入力のこと";
  // A t equal to Δt passes without the multiple test. With Δt at 5, 30 passes while 32 and 3 are
  // refused.
  if (t < dt || (t > dt && IsNotMultipleOfStep(t, dt) == 1))
    return "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと";
  return "";
}

String TimeStepMessage(Single dt) {
  switch (StepRule(dt)) {
    case 1: return "Δt≧0.1の値を入力のこと";
    case 2: return "(Δt)は\r\n1以上の場合は整数値を入力のこと";
    case 3: return String("(Δt)は､1より小さい場合\r\n") + kTenths + "\r\nの値を入力のこと";
    default: return "";
  }
}

String PrintPitchMessage(Single pitch) {
  switch (StepRule(pitch)) {
    case 1: return "印刷ピッチ≧0.1の値を入力のこと";
    case 2: return "印刷ピッチは\r\n1以上の場合は整数値を入力のこと";
    case 3: return String("印刷ピッチは､1より小さい場合\r\n") + kTenths + "\r\nの値を入力のこと";
    default: return "";
  }
}

String ArrivalAgainstStepMessage(Single t, Single dt) {
  if (t < dt || (t > dt && IsNotMultipleOfStep(t, dt) == 1)) return "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";
  return "";
}

String PitchAgainstArrivalMessage(Single t, Single dt, Single pitch) {
  // With t at 30 and Δt at 5 a pitch of 10 passes, while 20 is refused because 30 is not a
  // multiple of it.
  if (IsNotMultipleOfStep(t, dt) == 1 || IsNotMultipleOfStep(t, pitch) == 1 || t < dt || t < pitch ||
      dt > pitch || IsNotMultipleOfStep(pitch, dt) == 1)
    return "印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと";
  return "";
}

bool ArrivalRulesApply(Double area, Single t, Single dt) { return area > 0 && t > 0 && dt > 0; }

String CatchmentNextScreenMessage(bool guideline) {
  using namespace model;
  const long s = CurrentStage, c = CurrentColumn;
  const Double area = PondCatchmentArea(s, c);
  const Single t = PondArrivalTime(s, c);
  const Single dt = TimeStepMinutes;
  const Single pitch = PrintPitchMinutes;
  String m = TimeStepMessage(dt);
  const bool arrival = ArrivalRulesApply(area, t, dt);
  if (m.empty() && arrival) m = ArrivalAgainstStepMessage(t, dt);
  if (m.empty()) m = PrintPitchMessage(pitch);
  if (m.empty() && arrival) m = PitchAgainstArrivalMessage(t, dt, pitch);
  // The field rules again, so that a refused Qc or arrival time is not handed on. Without a
  // catchment area the arrival time is not needed.
  if (m.empty()) m = AllowableDischargeMessage(PondAllowableDischarge(s, c));
  // With t at 0 or below the checks against Δt were skipped above, so it is refused here, under
  // formulas 0, 1 and 2.
  if (m.empty() && area > 0) m = ArrivalTimeMessage(t, dt, InflowFormula, area, guideline);
  return m;
}

}  // namespace engine
