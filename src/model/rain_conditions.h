#pragma once
// What the rainfall conditions screens do to the current pond's data, apart from their controls:
// the defaults of a rainfall not yet entered, the confirmation checks, the merge of two formulas
// and the hand-over that clears what the chosen rainfall no longer uses. Each works on the pond's
// own rainfall or on its river catchment's (the record passed).
#include "model/intensity_formula.h"
#include "model/rainfall_record.h"
#include "platform/runtime/vb_types.h"

namespace model {

IntensityFormula PondFormula1();
IntensityFormula PondFormula2();
void SetPondFormula1(const IntensityFormula& f);
void SetPondFormula2(const IntensityFormula& f);

// Defaults of a rainfall not yet entered, in the screen's order. An empty formula 1 (all four
// coefficients 0) takes the formula of the last confirmed pond; a partly filled one is kept. The
// river's rainfall starts from the pond's own.
void ApplyRainfallDefaults(const RainfallRecord& r = PondRainfall());
// A formula handed back by a formula tool ("n/m" exponent text) becomes formula 1 when formula 1
// is empty.
void TakeOverToolFormula(double a, double b, const vb::String& exponentText);

// Field a failed confirmation check sends the focus to.
enum class RainFocus { None, Duration, Rain48h, ReturnPeriod, CoefficientA, Junction };
struct RainCheckFailure {
  vb::String message;
  RainFocus focus = RainFocus::None;
};
// The checks of the confirmation, in order; empty message when all pass. Computes RainCheckR24
// from formula 1 where it can be computed. The river's checks have no exemption for a pond
// without catchment area.
RainCheckFailure CheckRainfallConditions(const RainfallRecord& r = PondRainfall());

// The merge that the confirmation starts: formulas 1 and 2 merged over RainDurationMinutes at the
// junction into the merged formula; nothing is stored unless it is Merged.
MergeOutcome MergePondFormulas(const RainfallRecord& r = PondRainfall());

// Messages of the formula test.
vb::String NegativeIntensityMessage(const RainfallRecord& r);
inline constexpr const char* kBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";
// The R field's message for the current validity range.
vb::String JunctionMessage();

// Screens the rainfall screens lead to.
enum class RainNextScreen {
  None, Jiseki, RRLsyusei, Tarvo2Isekijoken, Horyusisetu, HoryusisetuSinto, Fileout, Kadojiseki
};
// The hand-over of the rainfall conditions: clears what the rainfall no longer uses and tells the
// next screen (for the river: Kadojiseki with recorded rainfall, else back to the river screen).
RainNextScreen HandOverRainfallConditions(const RainfallRecord& r = PondRainfall());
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
RainConfirmation ConfirmRainfallConditions(bool check1Ticked, const RainfallRecord& r = PondRainfall());

// The road of the recorded-rainfall screen's "次画面": as above, but without clearing the level
// tables or the outlets.
RainNextScreen RoadAfterRecordedRainfall();

// Code of a screen for the named entries.
const char* RainScreenName(RainNextScreen s);

}  // namespace model
