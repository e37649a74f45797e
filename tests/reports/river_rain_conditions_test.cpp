/*
 * Checks the text that the rainfall condition sheet prints for a pond's river-side settings.
 * RiverRain fills one pond's entries in the global model arrays, a test then alters the few
 * settings it is about, prints through reports::PrintRainfallConditionSheet and searches the
 * target for the expected wording. Since the arrays are shared globals, they must be dimensioned
 * before RiverRain writes to them.
 */
#include <gtest/gtest.h>

#include "engine/driver_state.h"
#include "model/report_state.h"
#include "platform/runtime/vb.h"
#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

// The tests tie waveform 1, 2 and 3 to the front, centre and rear peaked wording, 4 to the
// Ishiguro type and 5 to recorded rain.
void RiverRain(int s, int c, int waveform, float hours) {
  PondRiverLevelPrintKind(s, c) = 1;
  PondRiverRainWaveform(s, c) = static_cast<vb::Integer>(waveform);
  PondRiverRainDurationHours(s, c) = hours;
  PondRiverPeakPosition(s, c) = 0.5f;
  PondRiverIntensityFormulaCount(s, c) = 1;
  PondRiverFormulaValidRange(s, c) = 1;
  PondRiverTiUnit(s, c) = 1;
  PondRiverTiUnitText(s, c) = "分";
  PondRiverTiUnitFactor(s, c) = 1;
  PondRiverReturnPeriod(s, c) = 50;
  // Formula 1 and the merged formula get the same coefficients, so a test that wants them to
  // differ must overwrite one after this call.
  PondRiverFormula1A(s, c) = PondRiverMergedFormulaA(s, c) = 5000;
  PondRiverFormula1B(s, c) = PondRiverMergedFormulaB(s, c) = 40;
  PondRiverFormula1N(s, c) = PondRiverMergedFormulaN(s, c) = 1;
  PondRiverFormula1M(s, c) = PondRiverMergedFormulaM(s, c) = 1;
  PondRiverRain48h(s, c) = 250;
  PondRiverRain72h(s, c) = 300;
  PondRiverRainLong(s, c) = 350;
}

class RiverRainTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    DimensionRiverArrays();  // the river and channel arrays whatever earlier tests left
    CalcGroupKind = 1;
    PondRiverLevelPrintKind.ReDim(10, 10);
    IntensityStandard = 0;
    FormulaBFormat = "####0.000";
    PrintOrientation = 1;
    PrintCurrentLine = 2;
    // Comes last because it writes into the arrays dimensioned above.
    RiverRain(1, 1, 2, 24);
  }
};

TEST_F(RiverRainTest, SingleLayoutOfOnePond) {
  print::ReportTarget& t = target;
  reports::PrintRainfallConditionSheet(t);
  EXPECT_TRUE(Has(vb::Space(4) + "(河川用)"));
  EXPECT_TRUE(Has(vb::Space(6) + "①降雨波形" + vb::Space(7) + "中央集中型"));
  EXPECT_TRUE(Has(vb::Space(6) + "②降雨継続時間" + vb::Space(7) + "TK=24(時間)[1440(分)]"));
  EXPECT_TRUE(HasPart("(確率年 1/50)"));
  EXPECT_TRUE(Has(vb::Space(6) + "④流入公式　　池用と同じ"));
  // A 24-hour rain prints no R24 line; the 96-hour test below covers the case that does.
  EXPECT_FALSE(HasPart("R24="));
}

TEST_F(RiverRainTest, WaveformsAndRecordedRain) {
  RiverRain(1, 1, 4, 24);
  reports::PrintRainfallConditionSheet(target);
  EXPECT_TRUE(HasPart("石黒型{ピークの位置(0～1)=0.50}"));
  target.StartDoc();
  // With the duration at 0, the expected 24 hours can come only from the record: 144 rows x 10
  // minutes = 1440 minutes.
  RiverRain(1, 1, 5, 0);
  PondRiverRecordedRainRows(1, 1) = 144;
  PondRiverRecordedRainPitch(1, 1) = 10;
  reports::PrintRainfallConditionSheet(target);
  EXPECT_TRUE(HasPart("TK=24(時間)[1440(分)]"));
  EXPECT_TRUE(Has(vb::Space(9) + "○実績降雨"));
}

TEST_F(RiverRainTest, TwoFormulasPiecewiseAndMean) {
  PondRiverIntensityFormulaCount(1, 1) = 2;
  PondRiverMergeTwoFormulas(1, 1) = 2;
  // The junction minute belongs to the first range: 180 falls under "0≦ti≦180", and the second
  // starts above it.
  PondRiverFormulaJunctionMinutes(1, 1) = 180;
  reports::PrintRainfallConditionSheet(target);
  EXPECT_TRUE(Has(vb::Space(9) + "○降雨継続時間    0≦ti(分)≦ 180のとき"));
  EXPECT_TRUE(Has(vb::Space(9) + "○降雨継続時間  180＜ti(分)≦1440のとき"));
  // A fresh document is needed here, as the first print contains the "のとき" that the last check
  // forbids.
  target.StartDoc();
  // A junction of 9999 switches the sheet from two time ranges to the plain mean of both formulas.
  PondRiverFormulaJunctionMinutes(1, 1) = 9999;
  reports::PrintRainfallConditionSheet(target);
  EXPECT_TRUE(HasPart("○降雨強度式1  ri＝"));
  EXPECT_TRUE(HasPart("○降雨強度式2  ri＝"));
  EXPECT_TRUE(HasPart("単純平均値を降雨強度として使用する。"));
  EXPECT_FALSE(HasPart("のとき"));
}

TEST_F(RiverRainTest, LongRainfallsOfFourDays) {
  RiverRain(1, 1, 2, 96);
  reports::PrintRainfallConditionSheet(target);
  // R24 = 5000 / (1440 + 40) x 24 = 81.08: 81 mm.
  EXPECT_TRUE(Has(vb::Space(9) + "　◇24時間雨量　　 R24=  81.000(mm)"));
  EXPECT_TRUE(HasPart("R72= 300.000(mm)"));
  EXPECT_TRUE(HasPart("　◇96時間雨量　　 R96= 350.000(mm)"));
  target.StartDoc();
  // The duration stays at 96 hours, so this setting alone removes the rainfall amount lines.
  PondRiverFormulaValidRange(1, 1) = 2;
  reports::PrintRainfallConditionSheet(target);
  EXPECT_FALSE(HasPart("時間雨量"));
}

TEST_F(RiverRainTest, ListOfTheFinalPondLeavesTypedLevelsOut) {
  ResetPondGrid();
  StageCount = 3;
  for (int s = 1; s <= 3; ++s) StagePondCount(s) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  DimensionRiverArrays();
  PondRiverLevelPrintKind.ReDim(10, 10);
  RiverRain(1, 1, 1, 24);
  // Kind 3 keeps stage 2 out of the list, although the stages on both sides of it are printed.
  PondRiverLevelPrintKind(2, 1) = 3;  // typed river level
  RiverRain(3, 1, 3, 24);
  // Set after RiverRain, which would put it back to 5000; stage 3 now differs from stage 1.
  PondRiverMergedFormulaA(3, 1) = 6000;
  CurrentStage = 3, CurrentColumn = 1;
  reports::PrintRainfallConditionSheet(target);
  EXPECT_TRUE(HasPart("1段目①" + vb::String(" 　　　 ") + "  前方集中型"));
  EXPECT_TRUE(HasPart("3段目①(最終池)  後方集中型"));
  EXPECT_FALSE(HasPart("2段目①"));
  // Listing the other stages must leave the caller's current stage unchanged.
  EXPECT_EQ(CurrentStage, 3);
  reporttest::ExpectInsidePages(target);
}

// A plain TEST without the fixture, so it repeats the setup that it needs.
TEST(RiverRainReview, SavesTheRiverBlock) {
  reporttest::SetUpOnePondGrid();
  DimensionRiverArrays();  // the river and channel arrays whatever earlier tests left
  CalcGroupKind = 1;
  PondRiverLevelPrintKind.ReDim(10, 10);
  IntensityStandard = 0;
  FormulaBFormat = "####0.000";
  PrintOrientation = 1;
  RiverRain(1, 1, 2, 96);
  PondRiverIntensityFormulaCount(1, 1) = 2;
  PondRiverMergeTwoFormulas(1, 1) = 1;
  PondRiverFormulaJunctionMinutes(1, 1) = 180;
  PondRiverFormula2A(1, 1) = 1200;
  PondRiverFormula2B(1, 1) = 5;
  PondRiverFormula2N(1, 1) = 3;
  PondRiverFormula2M(1, 1) = 4;
  reporttest::SaveChapterForReview("river_rain_conditions", [](pagemodel::PrintTarget& t) {
    PrintCurrentLine = 1;
    reports::PrintRainfallConditionSheet(t);
  });
}

}  // namespace
