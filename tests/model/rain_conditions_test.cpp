/*
 * Drives the steps behind the rainfall screen for one pond and for the river catchment: filling
 * defaults, checking entries, testing and merging intensity formulas, and choosing the next
 * screen. Input and results travel through shared globals and the pond arrays, so a test writes
 * fields, calls a procedure and reads the same fields back. ConfirmRainfallConditions stands for
 * one click and ties the steps together; its outcome tells where the click ended. The merge flags
 * and the last confirmed formula outlive a call, so the order of calls inside a test matters.
 */
#include "model/rain_conditions.h"

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/rain_screen_state.h"
#include "model/recorded_rain_series.h"
#include "model/settings_record.h"
#include "model/shell_state.h"

namespace model {
namespace {

// Puts one stage with one pond and one column into a known state before each test. The settings
// are globals that belong to no fixture object, so a value left behind by one test would reach the
// next if SetUp did not write it again.
class RainConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPondGrid();
    RiverLevelConsidered = 1;
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 2;
    InflowFormula = 0;
    // The counts, the design mode and the inflow formula are in place before the arrays are
    // dimensioned, and the current pond is chosen afterwards.
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    IntensityStandard = 0;
    FormulaBRoundScale = 1000;
    // Zeros mean that no formula has been confirmed yet. Values left from an earlier test would
    // fill an empty formula 1 as soon as ApplyRainfallDefaults runs.
    RainCheckA = RainCheckB = 0;
    RainCheckN = RainCheckM = 0;
    RainCheckR24 = 0;
    MergeConfirmPending = RainFormulasMerged = 0;
    CalcContext = 0;
    CurrentFacilityType = 2;
    GuidelineInfiltration = 1;
    TimeStepMinutes = 1;
  }
  // A pond of 1 ha with a 24-hour back-loaded rain of one formula.
  void DesignPond() {
    PondDesignKind(1, 1) = 1;
    PondTankKind(1, 1) = 1;
    PondCatchmentArea(1, 1) = 1;
    PondArrivalTime(1, 1) = 10;
    PondRainWaveform(1, 1) = 3;
    PondRainDurationHours(1, 1) = 24;
    PondIntensityFormulaCount(1, 1) = 1;
    PondFormulaJunctionMinutes(1, 1) = 1440;
    // The defaults run before the formula is set: they may fill an empty formula 1 from the last
    // confirmed one, and the next line then replaces whatever they put there. They also forget a
    // pending merge, so a call to DesignPond brings the screen back to its first click.
    ApplyRainfallDefaults();
    // The coefficients come in the order a, b, n, m, so this is 5000/(t^(3/4) + 40).
    SetPondFormula1({5000, 40, 3, 4});
  }
};

TEST_F(RainConditionsTest, DefaultsOfAnEmptyPond) {
  // The return period depends on the design kind. It is cleared on each pass so that the value
  // read back can come from that kind's default and not from the pass before.
  for (const auto& [kind, years] : {std::pair{1, 50}, {2, 50}, {3, 30}, {4, 30}, {9, 10}}) {
    PondReturnPeriod(1, 1) = 0;
    PondDesignKind(1, 1) = kind;
    ApplyRainfallDefaults();
    EXPECT_EQ(PondReturnPeriod(1, 1), years) << kind;
  }
  EXPECT_EQ(PondRainWaveform(1, 1), 3);
  EXPECT_EQ(PondRainDurationHours(1, 1), 24);
  EXPECT_EQ(PondDurationChoice(1, 1), 2);
  // The 24 hours filled in above, times 60.
  EXPECT_EQ(RainDurationMinutes, 1440);
  EXPECT_EQ(PondIntensityFormulaCount(1, 1), 1);
  EXPECT_EQ(PondFormulaJunctionMinutes(1, 1), 1440);
  EXPECT_FLOAT_EQ(PondPeakPosition(1, 1), 0);  // inside 0 to 1
  EXPECT_EQ(PondTiUnit(1, 1), 1);
  EXPECT_EQ(PondTiUnitText(1, 1), "分");
  // SetUp zeroed the last confirmed formula, so there is nothing to fill formula 1 with and it
  // stays empty.
  EXPECT_EQ(PondFormula1A(1, 1), 0);

  // The triangular unit hydrograph always takes recorded rainfall; CH 0 and 1 are kept.
  InflowFormula = 1;
  // Both ends of the range 0 to 1 are valid peak positions: 0 was kept above and 1 is kept here,
  // while -0.1 lies outside and is replaced by the middle, 0.5.
  PondPeakPosition(1, 1) = 1;
  ApplyRainfallDefaults();
  EXPECT_EQ(PondRainWaveform(1, 1), 5);
  EXPECT_FLOAT_EQ(PondPeakPosition(1, 1), 1);
  PondPeakPosition(1, 1) = -0.1f;
  ApplyRainfallDefaults();
  EXPECT_FLOAT_EQ(PondPeakPosition(1, 1), 0.5f);
}

TEST_F(RainConditionsTest, OnlyAnEmptyFormulaTakesTheLastConfirmedOne) {
  // Stands for a formula confirmed earlier: 4000/(t^(2/3) + 25). It is taken over as a whole,
  // which the checks on the first and the last coefficient show.
  RainCheckA = 4000, RainCheckB = 25, RainCheckN = 2, RainCheckM = 3;
  ApplyRainfallDefaults();
  EXPECT_EQ(PondFormula1().a, 4000);
  EXPECT_EQ(PondFormula1().m, 3);
  // A formula with b = 0 is still a filled one. If a zero b counted as empty, the remembered 25
  // would replace it here.
  SetPondFormula1({1000, 0, 1, 2});  // a / t^n has b = 0 on purpose
  ApplyRainfallDefaults();
  EXPECT_EQ(PondFormula1().b, 0);
  // A tool's formula only fills an empty formula 1.
  TakeOverToolFormula(700, 5, "3/4");
  EXPECT_EQ(PondFormula1().a, 1000);
  SetPondFormula1({});
  // The exponent arrives as text and is split at the slash, so "3/4" becomes n = 3 and m = 4. The
  // tool's 700 goes in although a confirmed formula with a = 4000 is also remembered.
  TakeOverToolFormula(700, 5, "3/4");
  EXPECT_EQ(PondFormula1().a, 700);
  EXPECT_EQ(PondFormula1().n, 3);
  EXPECT_EQ(PondFormula1().m, 4);
  // The whole exponent of the first candidate is n = 1 over m = 1.
  SetPondFormula1({});
  TakeOverToolFormula(83.333, 0.667, "1.0");
  EXPECT_EQ(PondFormula1().n, 1);
  EXPECT_EQ(PondFormula1().m, 1);
}

// Walks down the checks by mending one entry at a time. Each mended entry uncovers the next
// message, so the sequence of expectations fixes the order of the checks as well as their texts.
TEST_F(RainConditionsTest, ChecksInOrderWithTheirMessages) {
  PondCatchmentArea(1, 1) = 1;
  PondRainWaveform(1, 1) = 2;
  // With the argument true, waveform 2 is stored as 12, and the value stays although the click
  // then fails for want of a duration.
  EXPECT_FALSE(ConfirmRainfallConditions(true).failure.message.empty());
  EXPECT_EQ(PondRainWaveform(1, 1), 12);  // written before the check stopped the click
  EXPECT_EQ(CheckRainfallConditions().message, "降雨継続時間の値が未入力");
  EXPECT_EQ(CheckRainfallConditions().focus, RainFocus::Duration);
  PondRainDurationHours(1, 1) = 48;
  EXPECT_EQ(CheckRainfallConditions().message, "降雨強度式の有効継続時間の範囲が未入力");
  PondDurationChoice(1, 1) = 1;
  PondTiUnitFactor(1, 1) = 1;
  SetPondFormula1({1000, 10, 1, 2});
  // The formula gives 1000/(1440^(1/2) + 10) * 24 = 1000/47.947 * 24 = 500.55, shown as 501. A
  // 48-hour rainfall of 500 is less than the 24-hour one and is refused, while 501 passes.
  PondRain48h(1, 1) = 500;
  const auto r24 = CheckRainfallConditions();
  EXPECT_EQ(r24.message, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=501");
  EXPECT_EQ(r24.focus, RainFocus::Rain48h);
  PondRain48h(1, 1) = 501;
  EXPECT_EQ(CheckRainfallConditions().message, "確率年が未入力");
  PondReturnPeriod(1, 1) = 10;
  // Two formulas are now asked for but formula 2 is still empty, so the coefficient check fails
  // even though formula 1 is complete.
  PondIntensityFormulaCount(1, 1) = 2;
  EXPECT_EQ(CheckRainfallConditions().message, "降雨強度式の係数(a､b､n､m)が不適");
  EXPECT_EQ(CheckRainfallConditions().focus, RainFocus::CoefficientA);
  SetPondFormula2({1500, 10, 1, 2});
  EXPECT_EQ(CheckRainfallConditions().message, "");
  // Another pond's 24-hour rainfall never stands in for a formula that gives none.
  RainCheckR24 = 9999;
  // With m = 0 the exponent n/m has no value, so this formula yields no 24-hour rainfall. Falling
  // back on the remembered 9999 would compare it with the 501 entered above and report the wrong
  // field.
  SetPondFormula1({1000, 10, 1, 0});
  PondIntensityFormulaCount(1, 1) = 1;
  EXPECT_EQ(CheckRainfallConditions().message, "降雨強度式の係数(a､b､n､m)が不適");
}

TEST_F(RainConditionsTest, AMergeTakesTwoClicksAndIsNotCarriedToTheNextShowing) {
  DesignPond();
  PondIntensityFormulaCount(1, 1) = 2;
  PondMergeTwoFormulas(1, 1) = 1;
  PondFormulaJunctionMinutes(1, 1) = 180;
  SetPondFormula1({6000, 30, 3, 4});
  SetPondFormula2({1500, 10, 1, 2});
  auto first = ConfirmRainfallConditions(false);
  ASSERT_EQ(first.outcome, ConfirmOutcome::Merged);
  // The tolerance of 1e-9 makes the rounding to three decimals part of the expectation.
  EXPECT_NEAR(PondMergedFormulaA(1, 1), 1252.714, 1e-9);
  EXPECT_NEAR(PondMergedFormulaB(1, 1), 3.796, 1e-9);
  // The first click shows the merged formula and leaves formula 1 as entered, while RainCheckA
  // already remembers its a.
  EXPECT_EQ(PondFormula1A(1, 1), 6000);
  EXPECT_EQ(RainCheckA, 6000);
  // Nothing was edited in between, so the second click accepts the merge on display and goes on to
  // the next screen.
  const auto second = ConfirmRainfallConditions(false);
  EXPECT_EQ(second.outcome, ConfirmOutcome::HandedOver);
  EXPECT_EQ(second.next, RainNextScreen::Horyusisetu);
  EXPECT_EQ(LeavingByButton, 0);
  // Coming back: the screen's load forgets the merge, so the next click merges again.
  ApplyRainfallDefaults();
  EXPECT_EQ(ConfirmRainfallConditions(false).outcome, ConfirmOutcome::Merged);
  // Merged but with no confirmation pending is a state of its own: the click neither merges again
  // nor hands over.
  RainFormulasMerged = 1;
  MergeConfirmPending = 0;
  EXPECT_EQ(ConfirmRainfallConditions(false).outcome, ConfirmOutcome::AlreadyMerged);
  RainFormulasMerged = 0;
  // The junction has to lie inside the rain, which lasts 24 * 60 = 1440 minutes, so 1500 is
  // refused. The merged flag must stay 0, or a later click would take the refused merge for a
  // finished one.
  PondFormulaJunctionMinutes(1, 1) = 1500;
  const auto beyond = ConfirmRainfallConditions(false);
  EXPECT_EQ(beyond.outcome, ConfirmOutcome::MergeRefused);
  EXPECT_FALSE(beyond.failure.message.empty());
  EXPECT_EQ(RainFormulasMerged, 0);
}

TEST_F(RainConditionsTest, FormulaTestStopsTheClick) {
  DesignPond();
  // At the first step of 10 minutes the bracket is 10^(3/4) - 100 = -94.4, which makes the
  // intensity about -10.6.
  SetPondFormula1({1000, -100, 3, 4});
  const auto negative = ConfirmRainfallConditions(false);
  EXPECT_EQ(negative.outcome, ConfirmOutcome::NegativeIntensity);
  EXPECT_EQ(negative.test.rows.front().minutes, 10);
  // The bracket is again negative at 10 minutes, 10^(1/2) - 5 = -1.84, but under this standard the
  // click ends with Bracket instead of NegativeIntensity.
  IntensityStandard = 2;
  SetPondFormula1({1000, -5, 1, 2});
  EXPECT_EQ(ConfirmRainfallConditions(false).outcome, ConfirmOutcome::Bracket);
}

TEST_F(RainConditionsTest, HandOverClearsWhatTheRainNoLongerUses) {
  // The longer rainfalls survive as far as the duration reaches: 48 hours keeps the first, 72 the
  // first two, 96 all three. With choice 2 none of them is used, so even 96 hours clears them.
  const struct {
    float hours;
    int choice;
    bool r48, r72, rLong;
  } cases[] = {{48, 1, true, false, false}, {72, 1, true, true, false}, {96, 1, true, true, true},
               {24, 1, false, false, false}, {96, 2, false, false, false}};
  for (const auto& c : cases) {
    DesignPond();
    PondRainDurationHours(1, 1) = c.hours;
    PondDurationChoice(1, 1) = c.choice;
    PondRain48h(1, 1) = 1, PondRain72h(1, 1) = 1, PondRainLong(1, 1) = 1;
    // A leftover second formula while the count is 1. The hand-over must empty it and copy formula
    // 1 into the merged formula, hence the 5000 below.
    SetPondFormula2({1, 1, 1, 1});
    HandOverRainfallConditions();
    EXPECT_EQ(PondRain48h(1, 1) != 0, c.r48) << c.hours;
    EXPECT_EQ(PondRain72h(1, 1) != 0, c.r72) << c.hours;
    EXPECT_EQ(PondRainLong(1, 1) != 0, c.rLong) << c.hours;
    EXPECT_EQ(PondFormula2A(1, 1), 0);
    EXPECT_EQ(PondMergedFormulaA(1, 1), 5000);
  }
  // One formula with the mean junction: the junction becomes the duration.
  DesignPond();
  PondFormulaJunctionMinutes(1, 1) = 9999;
  // The duration of 24 hours replaces 9999 by 24 * 60 = 1440. The river's procedure keeps 9999 in
  // the same situation.
  ConfirmRainfallConditions(false);
  EXPECT_EQ(PondFormulaJunctionMinutes(1, 1), 1440);
}

TEST_F(RainConditionsTest, Roads) {
  DesignPond();
  // Waveform 5 is recorded rainfall, so the design rainfall has no further use and its formula is
  // emptied on the way out.
  PondRainWaveform(1, 1) = 5;
  EXPECT_EQ(ConfirmRainfallConditions(false).next, RainNextScreen::Jiseki);
  EXPECT_EQ(PondFormula1A(1, 1), 0);

  // In these rows inflow 2 leads to RRLsyusei whatever the other columns say. Without it,
  // guideline 2 goes to HoryusisetuSinto with tank kind 1 and to Fileout with tank kind 2, and
  // facility 5 leads nowhere.
  const struct {
    int facility, inflow, mode, kind, guideline, tanks, context;
    RainNextScreen next;
  } cases[] = {
      {2, 0, 2, 1, 1, 1, 0, RainNextScreen::Horyusisetu},       {2, 0, 2, 1, 2, 1, 0, RainNextScreen::HoryusisetuSinto},
      {2, 0, 2, 1, 2, 2, 0, RainNextScreen::Fileout},           {2, 2, 2, 1, 1, 1, 0, RainNextScreen::RRLsyusei},
      {2, 0, 1, 11, 1, 1, 0, RainNextScreen::Tarvo2Isekijoken}, {1, 0, 2, 9, 1, 1, 14, RainNextScreen::Fileout},
      {5, 0, 2, 10, 1, 1, 0, RainNextScreen::None},             {1, 2, 1, 12, 1, 1, 14, RainNextScreen::RRLsyusei},
      {1, 2, 2, 9, 1, 1, 14, RainNextScreen::RRLsyusei},
      {2, 2, 1, 11, 1, 1, 0, RainNextScreen::RRLsyusei},          {3, 2, 1, 12, 1, 1, 14, RainNextScreen::RRLsyusei},
  };
  for (const auto& c : cases) {
    DesignPond();
    CurrentFacilityType = c.facility;
    InflowFormula = c.inflow;
    DesignMode = c.mode;
    PondDesignKind(1, 1) = c.kind;
    GuidelineInfiltration = c.guideline;
    PondTankKind(1, 1) = c.tanks;
    CalcContext = c.context;
    // Nonzero values are planted so that the checks below can tell a cleared field from one that
    // was never filled.
    PondOutletCount(1, 1) = 3;
    PondWorkLevel(1, 1, 30) = 1;
    PondRecordedRainRows(1, 1) = 5;
    EXPECT_EQ(HandOverRainfallConditions(), c.next) << c.facility << " " << c.inflow << " " << c.kind;
    // The waveform is 3 here, so the recorded rainfall is what goes, the reverse of the waveform 5
    // case above.
    EXPECT_EQ(PondRecordedRainRows(1, 1), 0);
    const bool noOutlets = c.facility == 1 || c.facility == 5;
    EXPECT_EQ(PondWorkLevel(1, 1, 30) == 0, noOutlets);
    // The work levels go for both facilities without outlets, but the outlet count needs more:
    // inflow other than 2 and context 14. Of these rows just the one with facility 1 and inflow 0
    // meets that; facility 5 has context 0 and keeps its 3 outlets.
    EXPECT_EQ(PondOutletCount(1, 1) == 0, noOutlets && c.inflow != 2 && c.context == 14);
  }
  EXPECT_STREQ(RainScreenName(RainNextScreen::HoryusisetuSinto), "horyusisetuSinto");
}

// The river catchment's rainfall: the same procedures on the river's arrays.
class RiverRainConditionsTest : public RainConditionsTest {
 protected:
  // The reference is const, yet its accessors give access to writable values, so the tests edit
  // the river's rainfall through it. It is bound when the fixture is constructed, before SetUp
  // dimensions the arrays.
  const RainfallRecord& river = RiverRainfall();
  // A 48-hour front-loaded river rain with the 24-hour range and one formula 5000/(t + 40).
  void DesignRiver() {
    PondDesignKind(1, 1) = 9;
    PondCatchmentArea(1, 1) = 0;  // the pond's own area does not exempt the river
    PondArrivalTime(1, 1) = 10;
    river.Waveform() = 1;
    river.Hours() = 48;
    river.Count() = 1;
    river.Junction() = 180;
    ApplyRainfallDefaults(river);
    // Set after the defaults, which would otherwise leave their own choice and formula in place. A
    // 48-hour rain with choice 1 is checked against the 24-hour rainfall, so Rain48 below must
    // hold a fitting value.
    river.Choice() = 1;
    RainDurationMinutes = 1440;
    river.formula1.Set({5000, 40, 1, 1});
    river.Rain48() = 81;
  }
};

TEST_F(RiverRainConditionsTest, AnEmptyRiverRecordStartsFromThePondsRainfall) {
  PondRainWaveform(1, 1) = 2;
  PondRainDurationHours(1, 1) = 12;
  PondIntensityFormulaCount(1, 1) = 2;
  PondFormulaJunctionMinutes(1, 1) = 300;
  // The last confirmed formula is shared by the pond and the river, so it fills the river's empty
  // formula 1 too.
  RainCheckA = 4000, RainCheckB = 25, RainCheckN = 2, RainCheckM = 3;
  // Both flags are raised so that the zeros expected below prove that loading the screen clears
  // them.
  MergeConfirmPending = RainFormulasMerged = 1;
  for (const auto& [kind, years] : {std::pair{0, 50}, {2, 50}, {3, 30}, {4, 30}, {9, 10}}) {
    river.ReturnPeriod() = 0;
    PondDesignKind(1, 1) = kind;
    ApplyRainfallDefaults(river);
    EXPECT_EQ(river.ReturnPeriod(), years) << kind;
  }
  EXPECT_EQ(river.Waveform(), 2);
  EXPECT_EQ(river.Hours(), 12);
  EXPECT_EQ(river.Count(), 2);
  EXPECT_EQ(river.Junction(), 300);
  EXPECT_EQ(river.Choice(), 2);
  // The formula range stays at a full day although the rain taken over from the pond lasts 12
  // hours.
  EXPECT_EQ(RainDurationMinutes, 1440);
  EXPECT_FLOAT_EQ(river.Peak(), 0);  // inside 0 to 1
  EXPECT_EQ(river.UnitText(), "分");
  EXPECT_EQ(river.Formula1().a, 4000);
  EXPECT_EQ(MergeConfirmPending, 0);
  EXPECT_EQ(RainFormulasMerged, 0);
  // The pond's own rainfall is left as it was.
  EXPECT_EQ(PondFormula1A(1, 1), 0);
  EXPECT_EQ(PondReturnPeriod(1, 1), 0);
  // A river junction of 0 becomes one formula over the day.
  river.Junction() = 0;
  ApplyRainfallDefaults(river);
  EXPECT_EQ(river.Junction(), 1440);
  EXPECT_EQ(river.Count(), 1);
}

TEST_F(RiverRainConditionsTest, TwentyFourHourRainfallIsReadAt1440AsItStands) {
  DesignRiver();
  // 5000/(1440 + 40) * 24 = 81.08, rounded to 81. The comparison uses the rounded value: 80 is
  // refused, and 81 passes although it is slightly below 81.08.
  river.Rain48() = 80;
  const auto refused = CheckRainfallConditions(river);
  EXPECT_EQ(refused.message, "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=81");
  EXPECT_EQ(refused.focus, RainFocus::Rain48h);
  river.Rain48() = 81;
  EXPECT_EQ(CheckRainfallConditions(river).message, "");
  // In hours the river's formula is still read at 1440, unlike the pond's.
  river.UnitFactor() = 60;
  river.Rain48() = 80;
  EXPECT_EQ(CheckRainfallConditions(river).focus, RainFocus::Rain48h);
  // No value at 1440 is the bracket message, never another pond's R24.
  IntensityStandard = 1;
  RainCheckR24 = 0;
  // The bracket is 1440^(1/2) - 2000, far below zero, so there is no 24-hour value. Falling back
  // on the remembered 0 would let the 80 entered above pass.
  river.formula1.Set({5000, -2000, 1, 2});
  EXPECT_EQ(CheckRainfallConditions(river).message, kBracketMessage);
}

TEST_F(RiverRainConditionsTest, ChecksHaveNoExemptionForAPondWithoutArea) {
  DesignRiver();
  // Each edit breaks one condition of an otherwise valid river rain, so the message can be traced
  // to that entry.
  const struct {
    void (*edit)(const RainfallRecord&);
    const char* message;
  } cases[] = {
      {[](const RainfallRecord& r) { r.Hours() = 0; }, "降雨継続時間の値が未入力"},
      {[](const RainfallRecord& r) { r.Choice() = 0; }, "降雨強度式の有効継続時間の範囲が未入力"},
      {[](const RainfallRecord& r) { r.ReturnPeriod() = 0; }, "確率年が未入力"},
      {[](const RainfallRecord& r) { r.formula1.Set({5000, 40, 1, 0}); }, "降雨強度式の係数(a､b､n､m)が不適"},
      {[](const RainfallRecord& r) { r.Count() = 2; }, "降雨強度式の係数(a､b､n､m)が不適"},
  };
  for (const auto& c : cases) {
    // Rebuilds the whole record, since the previous edit is still in it. The return period comes
    // back through the defaults, as 10 years for kind 9.
    DesignRiver();
    c.edit(river);
    EXPECT_EQ(CheckRainfallConditions(river).message, c.message);
  }
  // The Ishiguro type needs formula 1 only.
  DesignRiver();
  river.Count() = 2;
  // The same two formulas with an empty second one failed in the last row above; waveform 4 is
  // what lets them pass.
  river.Waveform() = 4;
  EXPECT_EQ(CheckRainfallConditions(river).message, "");
}

TEST_F(RiverRainConditionsTest, NegativeIntensitiesAreShownForEveryStep) {
  DesignRiver();
  river.Hours() = 12;
  river.Choice() = 2;
  river.formula1.Set({500, -15, 1, 1});
  const auto r = ConfirmRainfallConditions(false, river);
  ASSERT_EQ(r.outcome, ConfirmOutcome::NegativeIntensity);
  // The steps are 10 minutes apart and cover the 1440-minute range, not the 12 hours of rain: 1440
  // / 10 = 144 rows.
  ASSERT_EQ(r.test.rows.size(), 144u);
  // The formula is 500/(t - 15): at 10 minutes 500/-5 = -100, at 20 minutes 500/5 = 100. Rows with
  // a positive intensity stay in the list.
  EXPECT_DOUBLE_EQ(r.test.rows[0].intensity, -100);
  EXPECT_DOUBLE_EQ(r.test.rows[1].intensity, 100);
  EXPECT_EQ(NegativeIntensityMessage(river), "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます");
}

TEST_F(RiverRainConditionsTest, MergeConfirmationAndItsRefusals) {
  DesignRiver();
  river.Hours() = 24;
  river.Choice() = 2;
  river.Count() = 2;
  river.Merge() = 1;
  river.Junction() = 180;
  river.formula1.Set({6000, 30, 3, 4});
  river.formula2.Set({1500, 10, 1, 2});
  ASSERT_EQ(ConfirmRainfallConditions(false, river).outcome, ConfirmOutcome::Merged);
  // The coefficients are those of the pond's merge test, and so is the result. The pond's own
  // merged formula must stay at 0.
  EXPECT_NEAR(river.merged.Get().a, 1252.714, 1e-9);
  EXPECT_NEAR(river.merged.Get().b, 3.796, 1e-9);
  EXPECT_EQ(river.Formula2().a, 1500);  // the shown merge leaves both formulas alone
  EXPECT_EQ(PondMergedFormulaA(1, 1), 0);
  const auto second = ConfirmRainfallConditions(false, river);
  EXPECT_EQ(second.outcome, ConfirmOutcome::HandedOver);
  EXPECT_EQ(second.next, RainNextScreen::None);
  EXPECT_EQ(river.Formula2().a, 1500);  // two formulas stay

  // A junction beyond the range gets the R field's message.
  ApplyRainfallDefaults(river);
  river.Junction() = 1500;
  const auto beyond = ConfirmRainfallConditions(false, river);
  EXPECT_EQ(beyond.outcome, ConfirmOutcome::MergeRefused);
  EXPECT_EQ(beyond.failure.message, "Rは､1440より小さな値を入力");
  EXPECT_EQ(beyond.failure.focus, RainFocus::Junction);
  // The river keeps its mean junction with one formula.
  river.Count() = 1;
  river.Junction() = 9999;
  ConfirmRainfallConditions(false, river);
  EXPECT_EQ(river.Junction(), 9999);
}

TEST_F(RiverRainConditionsTest, StoreAndLeaveClearsWhatTheWaveformDoesNotUse) {
  // The rows must exist before the test writes to row 1000 further down.
  EnsureRecordedRainRows(RiverRecordedRainfall());
  const RecordedRainRecord& rec = RiverRecordedRainfall();
  // Design rainfall: the river's recorded rainfall goes.
  DesignRiver();
  // 12 hours with choice 2 uses neither the 48- nor the 72-hour rainfall, and one formula leaves
  // the second idle, so all three values planted here are leftovers to be cleared.
  river.Hours() = 12;
  river.Choice() = 2;
  river.Rain48() = river.Rain72() = 5;
  river.formula2.Set({1, 1, 1, 1});
  rec.StartDate() = "2008.01.01";
  rec.Rows() = rec.GridRows() = 10;
  rec.Rain(1000) = 3;
  rec.Pitch() = 10;
  RiverRecordedRainComputedRows(1) = 7;
  EXPECT_EQ(ConfirmRainfallConditions(false, river).next, RainNextScreen::None);
  EXPECT_EQ(river.merged.Get().a, 5000);
  EXPECT_EQ(river.Formula2().a, 0);
  EXPECT_EQ(river.Rain48(), 0);
  EXPECT_EQ(rec.StartDate(), "");
  EXPECT_EQ(rec.Rain(1000), 0);
  EXPECT_EQ(rec.Rows() + rec.GridRows() + RiverRecordedRainComputedRows(1), 0);
  EXPECT_EQ(rec.Pitch(), 0);
  // Recorded rainfall: the whole design rainfall goes, unchecked, and Kadojiseki follows.
  DesignRiver();
  river.Waveform() = 5;
  // A duration or return period of 0 would stop a design rainfall at the checks. Getting through
  // to the next screen shows that recorded rainfall skips them.
  river.Hours() = 0;
  river.ReturnPeriod() = 0;
  river.Rain48() = 7;
  EXPECT_EQ(ConfirmRainfallConditions(false, river).next, RainNextScreen::Kadojiseki);
  EXPECT_EQ(river.Waveform(), 5);
  EXPECT_EQ(river.Formula1().a + river.merged.Get().a + river.Rain48(), 0);
  EXPECT_EQ(river.Count() + river.Junction() + river.Unit() + river.ReturnPeriod(), 0);
  EXPECT_EQ(river.UnitText(), "");
  EXPECT_STREQ(RainScreenName(RainNextScreen::Kadojiseki), "Kadojiseki");
}

}  // namespace
}  // namespace model
