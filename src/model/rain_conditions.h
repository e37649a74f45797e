#pragma once
// What the rainfall conditions screen does to the current pond's data, apart from its controls:
// the defaults of a pond without rainfall, the confirmation checks, the merge of two formulas and
// the hand-over that clears what the chosen rainfall no longer uses.
#include "model/intensity_formula.h"
#include "platform/runtime/vb_types.h"

namespace model {

IntensityFormula PondFormula1();
IntensityFormula PondFormula2();
void SetPondFormula1(const IntensityFormula& f);
void SetPondFormula2(const IntensityFormula& f);

// Defaults of a pond without rainfall data, in the screen's order. An empty formula 1 (all four
// coefficients 0) takes the formula of the last confirmed pond; a partly filled one is kept.
void ApplyRainfallDefaults();
// A formula handed back by a formula tool ("n/m" exponent text) becomes formula 1 when formula 1
// is empty.
void TakeOverToolFormula(double a, double b, const vb::String& exponentText);

// Field a failed confirmation check sends the focus to.
enum class RainFocus { None, Duration, Rain48h, ReturnPeriod, CoefficientA };
struct RainCheckFailure {
  vb::String message;
  RainFocus focus = RainFocus::None;
};
// The checks of the confirmation, in order; empty message when all pass. Computes RainCheckR24
// from formula 1 where it can be computed.
RainCheckFailure CheckRainfallConditions();

// The merge that the confirmation starts: formulas 1 and 2 of the pond merged over
// RainDurationMinutes at the junction into the merged formula; false (nothing stored) for a
// junction beyond the range.
bool MergePondFormulas();

// Screens the rainfall screens lead to.
enum class RainNextScreen { None, Jiseki, RRLsyusei, Tarvo2Isekijoken, Horyusisetu, HoryusisetuSinto, Fileout };
// The hand-over of the rainfall conditions: clears what the rainfall no longer uses and tells the
// next screen.
RainNextScreen HandOverRainfallConditions();
// The screen after the rainfall of the pond is entered (also the recorded-rainfall screen's road);
// clears the modified RRL conditions and, where the pond has no outlets, the level tables and the
// outlets as it goes.
RainNextScreen RoadAfterRainfall();

// One click of the rainfall screen's "次画面" on the data: the checks, the formula test, the merge
// or the hand-over. check1Ticked is the "left of the maximum" box of the central waveform.
enum class ConfirmOutcome { CheckFailed, NegativeIntensity, Bracket, Merged, MergeRefused, AlreadyMerged, HandedOver };
struct RainConfirmation {
  ConfirmOutcome outcome = ConfirmOutcome::HandedOver;
  RainCheckFailure failure;  // CheckFailed, MergeRefused
  IntensityTest test;        // NegativeIntensity
  RainNextScreen next = RainNextScreen::None;  // HandedOver
};
RainConfirmation ConfirmRainfallConditions(bool check1Ticked);

// The road of the recorded-rainfall screen's "次画面": as above, but without clearing the level
// tables or the outlets.
RainNextScreen RoadAfterRecordedRainfall();

// Code of a screen for the named entries.
const char* RainScreenName(RainNextScreen s);

}  // namespace model
