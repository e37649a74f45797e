// The conditions chapter: heading and network numbering, the sections each pond kind reaches, the
// basin values, the network arrival table and river-catchment blocks, the rainfall items in
// single and listing mode, and the intensity formulas with their ranges, notes and long
// durations; a realistic pond saved as PNG for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../engine/driver_fixture.h"
#include "engine/driver_state.h"
#include "engine/lateral_routing_steps.h"
#include "engine/routing_globals.h"
#include "model/main_window_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "print/report_chapters.h"
#include "report_test_support.h"
#include "reports/conditions_chapter.h"
#include "reports/design_sheets.h"
#include "reports/formula_sheets.h"
#include "reports/infiltration_texts.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

// Each test starts from a single pond with plain values, changes the few globals its case is
// about, draws into the recording target and reads the texts back. The model state is global, so
// the loops start a new document for each case and, where line positions matter, set
// PrintCurrentLine as well.
class ConditionsChapterTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;

  void SetUp() override { Grid({1}); }
  // The vector holds the number of ponds in each stage: {2, 1, 1} is three stages with two ponds
  // in the first. A test may call this again for a larger network, which sets the print state and
  // the pond values anew.
  void Grid(std::vector<int> ponds) {
    SetUpGrid(ponds);
    CalcGroupKind = 1;
    PrintTarget = &target;
    PrintFontScale = 0.926f;
    PrintPenWidth = 0.1f;
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    DimensionPageTable(60);
    PrintChapterStartPages.ReDim(10);
    PondRiverLevelPrintKind.ReDim(10, 10);
    AnyRiverOwnRain = AnyRiverPondRain = 2;
    AnyPondRainDiffers = 0;
    PrintSectionNumber = 2;
    PrintStagePassCount = 1;
    PrintAllCases = 2;
    InflowFormula = 0;
    IntensityStandard = 0;
    FormulaBFormat = "##0.000";
    DischargeFormat = "##0.000";
    TimeStepMinutes = 1;
    for (int s = 1; s <= static_cast<int>(ponds.size()); ++s)
      for (int c = 1; c <= ponds[s - 1]; ++c) Pond(s, c);
    CurrentStage = static_cast<vb::Integer>(ponds.size()), CurrentColumn = 1;
    PrintCurrentLine = 0;
    target.StartDoc();
  }
  // The defaults describe an ordinary pond with one outlet, one case and one intensity formula. A
  // test that calls DimensionPondArrays calls this afterwards to fill the arrays.
  void Pond(int s, int c) {
    PondPresent(s, c) = 1;
    PondIndexAtPosition(s, c) = static_cast<vb::Integer>(c);
    PondFileNames(s, c) = "/data/p" + std::to_string(s) + std::to_string(c) + ".dat";
    PondFileTitles(s, c) = "池" + std::to_string(s) + std::to_string(c);
    PondDesignTypeName(s, c) = "調整池の設計";
    PondDesignKind(s, c) = 1;
    PondTankKind(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondCaseCount(s, c) = 1;
    PondAdoptedCase(s, c) = 1;
    PondAllowableDischarge(s, c) = 0.8f;
    PondArrivalTime(s, c) = 10;
    PondCatchmentArea(s, c) = 12;
    PondRainWaveform(s, c) = 2;
    PondRainDurationHours(s, c) = 24;
    PondDurationChoice(s, c) = 1;
    PondIntensityFormulaCount(s, c) = 1;
    // 9999 means there is no junction between two formulas; with two formulas and merging on, the
    // chapter then averages them.
    PondFormulaJunctionMinutes(s, c) = 9999;
    PondTiUnit(s, c) = 1;
    PondTiUnitFactor(s, c) = 1;
    PondTiUnitText(s, c) = "分";
    PondReturnPeriod(s, c) = 30;
    PondMergedFormulaA(s, c) = 5000;
    PondMergedFormulaB(s, c) = 40;
    PondExponentNMerged(s, c) = 1;
    PondExponentMMerged(s, c) = 1;
    PondFormula1A(s, c) = 5000;
    PondFormula1B(s, c) = 40;
    PondExponentN1(s, c) = 1;
    PondExponentM1(s, c) = 1;
  }
  // The river at the discharge point with its own rainfall and two catchment rows.
  void RiverCatchment() {
  AnyRiverOwnRain = 1;
  PondRiverLevelPrintKind(1, 1) = 1;
  PondRiverCatchmentCount(1, 1) = 2;
  PondRiverCatchmentArea(1, 1, 1) = 120, PondRiverCatchmentArea(1, 1, 2) = 30;
  PondRiverRunoffCoefficient(1, 1, 1) = 0.6f, PondRiverRunoffCoefficient(1, 1, 2) = 0.8f;
  // The total and the mean follow from the two rows and have to be kept in step by hand: 120 + 30
  // = 150 and (120 × 0.6 + 30 × 0.8) / 150 = 0.64.
  PondRiverTotalArea(1, 1) = 150;
  PondRiverMeanCoefficient(1, 1) = 0.64f;
  PondRiverArrivalTime(1, 1) = 90;
  }
  // An infiltration pond under the guideline, without outlets.
  void GuidelinePond() {
    // 2 turns the guideline on and 1 turns it off. The flag is global, so the tests that call this
    // set it back to 1 at their end.
    GuidelineInfiltration = 2;
    PondDesignKind(1, 1) = 9;
    PondOutletCount(1, 1) = 0;
  }
  void TearDown() override {
    // The global points at a member of this fixture and must not outlive it.
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  // Tests that draw under the lateral design mode pass kind 1; the others use 2.
  void Draw(vb::Integer kind = 2) { print::PrintComprehensiveConditionsReport(target, kind); }
  // Finds the first text on any page that equals t in full, padding blanks included, and gives
  // nullptr when there is none. Has is the looser check and accepts a part of a text.
  const DrawOp* Text(const std::string& t) const {
    for (int p = 0; p < target.PageCount(); ++p)
      for (const auto* op : target.OpsOfKind(p, OpKind::Text))
        if (op->text == t) return op;
    return nullptr;
  }
  bool Has(const std::string& part) const { return !target.FindTextContaining(part).empty(); }
  int Line(const DrawOp* op) const { return static_cast<int>(std::lround((op->points[0].y + op->heightMm - PrintTopY) / 5)); }
};

TEST_F(ConditionsChapterTest, HeadingCarriesTheSectionNumber) {
  for (int n : {2, 3, 12}) {
    target.StartDoc();
    PrintSectionNumber = static_cast<vb::Integer>(n);
    Draw();
    EXPECT_NE(Text(std::to_string(n) + ". 計算条件"), nullptr) << n;
  }
}

TEST_F(ConditionsChapterTest, NetworkNumberingOnlyForTheFinalPond) {
  Draw();
  EXPECT_FALSE(Has("(池及び流域番号)"));

  Grid({2, 1, 1});
  // Stage 2 of three is not the final pond, so the same network prints no numbering until stage 3
  // is current.
  CurrentStage = 2;
  Draw();
  EXPECT_FALSE(Has("(池及び流域番号)"));

  target.StartDoc();
  CurrentStage = 3;
  PrintCurrentLine = 0;
  Draw();
  ASSERT_NE(Text("(池及び流域番号)"), nullptr);
  // Each stage takes two lines, so stages 2 and 3 sit two and four lines below the first.
  const int first = Line(Text(" 1段目"));
  EXPECT_EQ(Line(Text(" 2段目")), first + 2);
  EXPECT_EQ(Line(Text(" 3段目")), first + 4);
  // The two ponds of stage 1 are joined to column 5 of stage 2.
  int joins = 0;
  for (const auto* op : target.OpsOfKind(0, OpKind::Line))
    if (std::fabs(op->points[1].x - (PrintLeftX + 62.4)) < 0.01) ++joins;
  EXPECT_EQ(joins, 3);
}

TEST_F(ConditionsChapterTest, SectionsByPondKind) {
  struct Case {
    const char* name;
    int mode, design, inflowMethod, outlets;
    vb::Integer pondKind;
    bool basin;
  };
  // The lateral mode alone does not drop the basin and rainfall sections: design 11 with inflow
  // method 2 loses them, while design 13 with method 1 keeps them, though both are drawn as kind
  // 1.
  const Case cases[] = {
      {"ordinary pond", 2, 1, 1, 1, 2, true},
      {"lateral pond fed by flow data", 1, 11, 2, 1, 1, false},
      {"kind 13 under the lateral mode is not a lateral pond", 1, 13, 1, 1, 1, true},
      {"no outlets: ends after the rainfall", 2, 1, 1, 0, 2, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    DesignMode = static_cast<vb::Integer>(k.mode);
    PondDesignKind(1, 1) = static_cast<vb::Integer>(k.design);
    PondChannelInflowMethod(1, 1) = static_cast<vb::Integer>(k.inflowMethod);
    PondOutletCount(1, 1) = static_cast<vb::Integer>(k.outlets);
    Draw(k.pondKind);
    EXPECT_EQ(Has("(1)流域諸元"), k.basin);
    EXPECT_EQ(Has("(2)降雨条件"), k.basin);
  }
  // DesignMode is global, so the tests that change it put 2 back.
  DesignMode = 2;
}

TEST_F(ConditionsChapterTest, SingleViewBasinValues) {
  struct Case {
    float qc;
    int inflow;
    const char* qcText;
    bool pitch;
  };
  // 100 is the limit at which the allowable discharge counts as not considered; 99.999 is still
  // printed as a value. The time pitch line goes with inflow formula 0 and is missing for 1.
  const Case cases[] = {
      {100, 0, "      ○許容放流量　　　考慮しない", true},
      {99.999f, 0, "      ○許容放流量　　　Qc= 99.999 (m", true},
      {0.8f, 1, "      ○許容放流量　　　Qc=  0.800 (m", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.qcText);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondAllowableDischarge(1, 1) = k.qc;
    InflowFormula = static_cast<vb::Integer>(k.inflow);
    Draw();
    EXPECT_TRUE(Has(k.qcText));
    EXPECT_NE(Text("      ○洪水到達時間　　 T= 10(分)"), nullptr);
    EXPECT_EQ(Has("○計算時間ピッチ"), k.pitch);
    EXPECT_NE(Text("    調整池"), nullptr) << "the design type without its last three characters";
  }
}

TEST_F(ConditionsChapterTest, NetworkArrivalTable) {
  Grid({2, 1});
  // An allowable discharge of 100 makes this pond's cell read 考慮なし.
  PondAllowableDischarge(1, 2) = 100;
  AutoHydroOption = 1;
  FacilityKindTexts.ReDim(10);
  FacilityKindTexts(1) = "調整池";
  PondFacilityType(1, 1) = PondFacilityType(1, 2) = PondFacilityType(2, 1) = 1;
  PondDownstreamArrivalMinutes(1, 1) = 15;
  Draw();
  EXPECT_TRUE(Has("②流域ごとの洪水到達時間と許容放流量"));
  EXPECT_NE(Text("考慮なし"), nullptr);
  // The first pond of a stage carries the stage name; the next one has only its own number, behind
  // blanks that fill the place of the stage.
  EXPECT_NE(Text(" 1段目①"), nullptr);
  EXPECT_NE(Text("  　　②"), nullptr);
  EXPECT_NE(Text("p12.dat"), nullptr);
  EXPECT_TRUE(Has("③計算時間ピッチ　TP=  1.0(分) （すべての池・流域における統一計算時間ピッチ）"));
}

TEST_F(ConditionsChapterTest, RiverCatchmentBlock) {
  RiverCatchment();
  Draw();
  EXPECT_TRUE(Has("河川(放流地点)の流域面積及び流出係数(Tr:放流地点河川位置までの洪水到達時間)"));
  EXPECT_NE(Text("計 150.000"), nullptr);
  EXPECT_NE(Text("90(分)"), nullptr);
  EXPECT_FALSE(Has("段目①(池11)")) << "a one-stage network has no block title";
  EXPECT_TRUE(Has("(池用)"));
}

TEST_F(ConditionsChapterTest, RainfallItems) {
  struct Case {
    const char* name;
    int waveform;
    float peak;
    int rows;
    float pitch;
    int river;
    const char* waveLine;
    const char* durationLine;
  };
  // With the river's own rain the items move two characters to the right, so the exact texts
  // differ in their leading blanks.
  const Case cases[] = {
      {"central", 2, 0, 0, 0, 2, "    ①降雨波形       中央集中型", "    ②降雨継続時間   TK=24(時間)[1440(分)]"},
      {"with the river's own rain", 2, 0, 0, 0, 1, "      ①降雨波形       中央集中型", nullptr},
      {"Ishiguro", 4, 0.5f, 0, 0, 2, "    ①降雨波形       石黒型{ピークの位置(0～1)=0.50}", nullptr},
      {"recorded", 5, 0, 144, 10, 2, "    ①降雨波形       実績降雨", "    ②降雨継続時間   TK=24(時間)[1440(分)]"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondRainWaveform(1, 1) = static_cast<vb::Integer>(k.waveform);
    PondPeakPosition(1, 1) = k.peak;
    PondRecordedRainRows(1, 1) = static_cast<vb::Integer>(k.rows);
    PondRecordedRainPitch(1, 1) = k.pitch;
    // With the pond's own duration at 1 hour, the 24 hours expected for the recorded rain can come
    // only from the record: 144 rows × 10 minutes = 1440 minutes.
    PondRainDurationHours(1, 1) = k.waveform == 5 ? 1 : 24;
    AnyRiverOwnRain = static_cast<vb::Integer>(k.river);
    Draw();
    EXPECT_NE(Text(k.waveLine), nullptr);
    if (k.durationLine) {
      EXPECT_NE(Text(k.durationLine), nullptr);
    }
    if (k.waveform == 5) {
      EXPECT_NE(Text("         ○実績降雨"), nullptr);
    }
  }
}

TEST_F(ConditionsChapterTest, InflowFormulaByKind) {
  for (int inflow : {0, 1, 2}) {
    SCOPED_TRACE(inflow);
    target.StartDoc();
    PrintCurrentLine = 0;
    InflowFormula = static_cast<vb::Integer>(inflow);
    Draw();
    EXPECT_NE(Text("    ④流入公式"), nullptr);
    EXPECT_EQ(Has("合理式"), inflow == 0);
    EXPECT_EQ(Has("三角形単位図法"), inflow == 1);
  }
}

TEST_F(ConditionsChapterTest, IntensityFormulaRangesAndLongDurations) {
  struct Case {
    const char* name;
    int orientation, tiUnit;
    float factor;
    double b, hours;
    const char* range;
    std::vector<const char*> longLines;
  };
  // The bound of the range is 1440 minutes over the unit factor: 1440 / 60 = 24.000 for hours. The
  // unit text stays 分 in that case because only the unit and the factor change. R24=  81.000
  // agrees with 5000 / (1440 + 40) × 24 = 81.08 taken to a whole millimetre.
  const Case cases[] = {
      {"portrait, minutes", 1, 1, 1, 40, 24, "       ○降雨継続時間  0≦ti(分)≦1440のとき", {}},
      {"hours", 1, 2, 60, 40, 24, "       ○降雨継続時間  0≦ti(分)≦24.000のとき", {}},
      {"48 hours", 1, 1, 1, 40, 48, nullptr, {"R24=  81.000(mm)", "R48="}},
      {"72 hours", 1, 1, 1, 40, 72, nullptr, {"R24=", "R48=", "R72="}},
      {"96 hours", 1, 1, 1, 40, 96, nullptr, {"R24=", "R72=", "　◇96時間雨量　　 R96="}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondTiUnit(1, 1) = static_cast<vb::Integer>(k.tiUnit);
    PondTiUnitFactor(1, 1) = k.factor;
    PondRainDurationHours(1, 1) = static_cast<vb::Single>(k.hours);
    PondMergedFormulaB(1, 1) = k.b;
    Draw();
    if (k.range) {
      EXPECT_NE(Text(k.range), nullptr);
    }
    EXPECT_TRUE(Has("(確率年 1/30)"));
    for (const char* line : k.longLines) EXPECT_TRUE(Has(line)) << line;
    // Rainfall totals are listed from 48 hours upwards; for 24 hours there is no R24 line.
    EXPECT_EQ(Has("R24="), k.hours >= 48);
  }
}

TEST_F(ConditionsChapterTest, TwoFormulasMergedAndAveraged) {
  PondIntensityFormulaCount(1, 1) = 2;
  // The second formula has to be filled in here, since Pond sets values for the first alone.
  PondFormula2A(1, 1) = 3000, PondFormula2B(1, 1) = -5, PondExponentN2(1, 1) = 2, PondExponentM2(1, 1) = 3;
  struct Case {
    const char* name;
    int junction, merge;
    std::vector<const char*> present, absent;
  };
  // With merging at 2, the junction splits the range at 60 minutes. With merging at 1, the text
  // announces one further formula after the two, and with junction 9999 it gives the plain mean of
  // both instead.
  const Case cases[] = {
      {"kept apart", 60, 2, {"○降雨継続時間  0≦ti(分)≦60のとき", "○降雨継続時間   60＜ti(分)≦1440のとき"}, {"以降、次式を使用する。"}},
      {"merged", 60, 1, {"上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし", "以降、次式を使用する。"}, {}},
      {"mean of both", 9999, 1, {"tiに対応する上記２式の単純平均値を降雨強度として使用する。", "○降雨強度式1"}, {"以降、次式"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondFormulaJunctionMinutes(1, 1) = static_cast<vb::Integer>(k.junction);
    PondMergeTwoFormulas(1, 1) = static_cast<vb::Integer>(k.merge);
    Draw();
    for (const char* p : k.present) EXPECT_TRUE(Has(p)) << p;
    for (const char* a : k.absent) EXPECT_FALSE(Has(a)) << a;
  }
}

// Ranges and the 24-hour rainfall the pond's data cannot give (no ti unit; an intensity standard
// without a formula) print as a fresh program prints them, not the values of the pond printed
// before.
TEST_F(ConditionsChapterTest, FormulaValuesTheDataDoNotGiveAreNotThoseOfTheLastPrint) {
  struct Case {
    const char* name;
    float factor;
    int standard;
    double hours;
    std::vector<const char*> fresh;
  };
  const Case cases[] = {
      {"no ti unit", 0, 0, 24, {" 0≦ti()≦0.000のとき", "  0.000＜ti()≦0.000のとき"}},
      {"no formula of the standard", 1, 3, 48, {"R24=   0.000(mm)"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Sets all the values that the print in between changes, so the second call restores the same
    // inputs as the first.
    const auto odd = [&] {
      PondIntensityFormulaCount(1, 1) = 2;
      PondMergeTwoFormulas(1, 1) = 2;
      PondFormulaJunctionMinutes(1, 1) = 60;
      PondTiUnit(1, 1) = k.factor == 0 ? 0 : 1;
      PondTiUnitFactor(1, 1) = k.factor;
      PondTiUnitText(1, 1) = "";
      PondRainDurationHours(1, 1) = static_cast<vb::Single>(k.hours);
      IntensityStandard = static_cast<vb::Integer>(k.standard);
    };
    // Draws the chapter and collects the lines with a ti range or a 24-hour rainfall, the ones in
    // which a leftover value would show.
    const auto texts = [&] {
      target.StartDoc();
      PrintCurrentLine = 0;
      Draw();
      std::vector<std::string> out;
      for (const auto& hit : target.FindTextContaining("ti(")) out.push_back(hit.op->text);
      for (const auto& hit : target.FindTextContaining("R24=")) out.push_back(hit.op->text);
      return out;
    };
    odd();
    const std::vector<std::string> fresh = texts();
    for (const char* part : k.fresh) EXPECT_TRUE(Has(part)) << part;
    // a pond in hours of 48 hours with a junction of 2 hours and a 24-hour rainfall
    PondTiUnit(1, 1) = 2, PondTiUnitFactor(1, 1) = 60, PondTiUnitText(1, 1) = "時間";
    PondFormulaJunctionMinutes(1, 1) = 120;
    PondRainDurationHours(1, 1) = 48;
    IntensityStandard = 0;
    // The print in between has to differ, or the comparison below would hold even if values were
    // carried over.
    ASSERT_NE(texts(), fresh);
    odd();
    EXPECT_EQ(texts(), fresh);
  }
  IntensityStandard = 0;
}

TEST_F(ConditionsChapterTest, ListingModeWalksTheNetwork) {
  Grid({2, 1});
  AnyPondRainDiffers = 1;
  AutoHydroOption = 1;
  PondRainWaveform(1, 2) = 1;  // differs from the final pond's central waveform
  Draw();
  EXPECT_TRUE(Has("    1段目①" + std::string(" 　　　 ") + "       中央集中型"));
  EXPECT_TRUE(Has("    1段目②" + std::string(" 　　　 ") + "       前方集中型"));
  EXPECT_TRUE(Has("    2段目①(最終池)       中央集中型"));
  // Durations: column 1 of each stage, less the earlier ponds sharing the final waveform; the
  // final pond listed first follows the heading unlabelled.
  EXPECT_FALSE(Has("1段目①" + std::string(" 　　　 ") + "   TK="));
  EXPECT_NE(Text("    ②降雨継続時間   TK=24(時間)[1440(分)]"), nullptr);
  // Formulas: a label line for each pond.
  EXPECT_NE(Text("      1段目①"), nullptr);
  EXPECT_NE(Text("      2段目①(最終池)"), nullptr);
  // The listing covers the ponds of both stages and must leave the current stage at the final one.
  EXPECT_EQ(CurrentStage, 2);
}

// Holds no expectations of its own: it puts the river catchment, merged formulas, a 72-hour
// rainfall and two outlets into one chapter and saves it for a person to look at.
TEST_F(ConditionsChapterTest, RealisticPondForReview) {
  RiverCatchment();
  PondIntensityFormulaCount(1, 1) = 2;
  PondFormulaJunctionMinutes(1, 1) = 60;
  PondMergeTwoFormulas(1, 1) = 1;
  PondFormula2A(1, 1) = 3000, PondFormula2B(1, 1) = -5, PondExponentN2(1, 1) = 2, PondExponentM2(1, 1) = 3;
  PondRainDurationHours(1, 1) = 72;
  PondRain48h(1, 1) = 180, PondRain72h(1, 1) = 210;
  PondOutletCount(1, 1) = 2;
  // The indices are stage, column, facility and case: facility 1 is a rectangular orifice and
  // facility 2 a circular one.
  PondCalcOutletType(1, 1, 1, 1) = 1;
  PondCalcOutletType(1, 1, 2, 1) = 2;
  CircularOrifice = 2;
  reporttest::SaveChapterForReview("conditions_chapter", [](pagemodel::PrintTarget& t) {
    CalcGroupKind = 1;
    print::PrintComprehensiveConditionsReport(t, 2);
  });
}

TEST_F(ConditionsChapterTest, ChannelInflowGivenAsData) {
  // The mode has to be set before the arrays are dimensioned, and the pond filled after that.
  DesignMode = 1;
  DimensionPondArrays();  // with the lateral-overflow arrays
  Pond(1, 1);
  PondDesignKind(1, 1) = 11;
  PondChannelInflowMethod(1, 1) = 2;
  PondHasOutlets(1, 1) = 2;
  // The expected pitch of 10 minutes matches this arrival time.
  PondArrivalTime(1, 1) = 10;
  DischargeFormat = "###0.0000";  // the default: a flow one place wider than the heading's text
  struct Case {
    const char* name;
    const char* flood;
    int values;
    int pitchLine, blocks;
  };
  const Case cases[] = {
      {"named flood, five values", "H30洪水", 5, 6, 1},
      {"no flood name", "", 5, 4, 1},
      {"no values", "", 0, 4, 0},
      {"blocks across the page", "H30洪水", 80, 6, 3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondFloodName(1, 1) = k.flood;
    PondChannelInflowCount(1, 1) = static_cast<vb::Integer>(k.values);
    engine::EnsureSteps(PondEnteredInflowSeries, std::max(k.values, 1));
    // Value i is 0.5 × i, so the second one is 1.0 and prints as 1.0000, the text looked up below.
    for (int i = 1; i <= k.values; ++i) PondEnteredInflowSeries(1, 1, i) = 0.5 * i;
    Draw(1);
    ASSERT_NE(Text("  (1)調節前流量"), nullptr);
    EXPECT_EQ(Text("    洪水名称=H30洪水") != nullptr, *k.flood != 0);
    const auto* pitch = Text("    調節前流量波形の時間ピッチ t= 10分");
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(Line(pitch), k.pitchLine);
    std::vector<double> lefts;
    for (const auto* op : target.OpsOfKind(0, OpKind::Text))
      if (op->text == "  No  ") lefts.push_back(op->points[0].x);
    EXPECT_EQ(static_cast<int>(lefts.size()), k.blocks);
    // Each further block starts more than 20 mm to the right of the one before, so the table runs
    // from left to right.
    for (size_t b = 1; b < lefts.size(); ++b) EXPECT_GT(lefts[b], lefts[b - 1] + 20);
    EXPECT_FALSE(Has("(1)流域諸元"));
    // The flows print at the size of the times beside them.
    const auto times = target.FindText("    10");
    // Row 2 stands at 10 minutes and holds 1.0000, so the two sizes compared come from the same
    // row.
    const auto flows = target.FindTextContaining("1.0000");
    if (k.values == 0) continue;
    ASSERT_FALSE(times.empty());
    ASSERT_FALSE(flows.empty());
    EXPECT_DOUBLE_EQ(flows[0].op->font.sizePt, times[0].op->font.sizePt) << flows[0].op->text;
  }
  DesignMode = 2;
}

// Entered at a 30-minute pitch and routed at 10 minutes: the table shows the entered values at
// their own times, whatever the routing spread into the inflow series.
TEST_F(ConditionsChapterTest, ChannelInflowTableKeepsTheEnteredTimes) {
  DesignMode = 1;
  DimensionPondArrays();
  Pond(1, 1);
  PondDesignKind(1, 1) = 11;
  PondChannelInflowMethod(1, 1) = 2;
  PondHasOutlets(1, 1) = 2;
  PondArrivalTime(1, 1) = 30;
  PondChannelInflowPitch(1, 1) = 30;
  TimeStepMinutes = 10;
  DischargeRoundScale = RunoffRoundScale = 10000;
  const double flows[] = {0, 20, 45, 80, 60, 30, 10, 0};
  const int n = 8;
  PondChannelInflowCount(1, 1) = n;
  engine::EnsureSteps(PondEnteredInflowSeries, 300);
  for (int i = 1; i <= n; ++i) PondEnteredInflowSeries(1, 1, i) = flows[i - 1];
  // The routing's own spreading of the entered values to the calculation step.
  engine::lateral::Run run;
  // Three steps of 10 minutes make up one entered pitch of 30. Value i therefore lands on step (i
  // - 1) × 3 + 1: the second on step 4 and the peak, the fourth, on step 10. The asserts below
  // make sure that the spreading took place before the table is drawn.
  run.arrival = 3;
  run.channelSteps = n * 3;
  PondChannelInflowSeries.ReDim(1, 1, 300);
  engine::EnsureSteps(PondInflowSeries, 300);
  engine::EnsureSteps(engine::PondCatchmentInfiltration, 300);
  engine::lateral::BuildChannelInflow(run);
  // The series at the step holds the peak at step 10 and the second value at step 4.
  ASSERT_DOUBLE_EQ(PondInflowSeries(1, 1, 10), 80);
  ASSERT_DOUBLE_EQ(PondInflowSeries(1, 1, 4), 20);
  target.StartDoc();
  PrintCurrentLine = 0;
  Draw(1);
  // Row i: number, time and value on one line.
  auto rowOf = [&](const std::string& number) -> std::pair<std::string, std::string> {
    const auto* no = Text(number);
    if (no == nullptr) return {};
    std::vector<const DrawOp*> cells;
    // The cells of a row are the texts to the right of its number within 0.5 mm of the same
    // height. Sorted by x, the first is the time and the second the value; cells of a further
    // block would come after them.
    for (const auto* op : target.OpsOfKind(0, OpKind::Text))
      if (op != no && std::fabs(op->points[0].y - no->points[0].y) < 0.5 && op->points[0].x > no->points[0].x)
        cells.push_back(op);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->points[0].x < b->points[0].x; });
    // A row that is missing or incomplete gives two empty strings, which fail the time check.
    if (cells.size() < 2) return {};
    return {cells[0]->text, cells[1]->text};
  };
  struct Row {
    const char* number;
    const char* time;
    double value;
  };
  // Row i stands at (i - 1) × 30 minutes, so row 4 is at 90 with the peak of 80. Reading the
  // spread series by the same index would give the 20 of step 4 instead.
  const Row rows[] = {{"  1", "     0", 0}, {"  4", "    90", 80}, {"  5", "   120", 60}, {"  8", "   210", 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.number);
    const auto [time, value] = rowOf(r.number);
    EXPECT_EQ(time, r.time);
    EXPECT_NEAR(std::atof(value.c_str()), r.value, 1e-9);
  }
  EXPECT_EQ(Text("  9"), nullptr);  // no more rows than values entered
  DesignMode = 2;
}

TEST_F(ConditionsChapterTest, FacilitySectionHeadingsAndCounts) {
  struct Case {
    const char* name;
    int mode, design, hasOutlets, cases, allCases, outletType;
    const char* heading;
    std::vector<const char*> lines;
  };
  // The item for the number of assumed cases appears when several cases are all printed, and it
  // moves the shape item from ② to ③. Outlet type 3 adds 浸透量等 to that item, and the lateral pond's
  // heading leaves 浸透 out.
  const Case cases[] = {
      {"one case", 2, 1, 1, 1, 2, 1, "  (3)放流施設（オリフィス・浸透・ポンプ等）の条件",
       {"    ①放流施設の数　　　　 1箇所", "    ②敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)"}},
      {"three cases all printed, an infiltration outlet", 2, 1, 1, 3, 1, 3, "  (3)放流施設（オリフィス・浸透・ポンプ等）の条件",
       {"    ②放流施設断面仮定数　 3ケース", "    ③敷高・呑口形状・幅(径)・高さ・流量係数-オリフィス(C1)､堰(C2)､浸透量等"}},
      {"lateral pond with outlets", 1, 11, 1, 1, 2, 1, "  (3)放流施設（オリフィス・ポンプ等）の条件", {"    ①放流施設の数"}},
      {"lateral pond without outlets", 1, 11, 2, 1, 2, 1, nullptr, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    DesignMode = static_cast<vb::Integer>(k.mode);
    PondDesignKind(1, 1) = static_cast<vb::Integer>(k.design);
    PondChannelInflowMethod(1, 1) = 1;
    PondHasOutlets(1, 1) = static_cast<vb::Integer>(k.hasOutlets);
    PondCaseCount(1, 1) = static_cast<vb::Integer>(k.cases);
    PrintAllCases = static_cast<vb::Integer>(k.allCases);
    for (int c = 1; c <= k.cases; ++c) PondCaseSelected(1, 1, c) = 1, PondOutletType(1, 1, 1, c) = static_cast<vb::Integer>(k.outletType);
    Draw(k.design == 11 ? 1 : 2);
    if (k.heading) {
      EXPECT_NE(Text(k.heading), nullptr);
    } else {
      // Without outlets the whole section is gone, not just its items.
      EXPECT_FALSE(Has("(3)"));
    }
    for (const char* line : k.lines) EXPECT_TRUE(Has(line)) << line;
  }
  DesignMode = 2;
  PrintAllCases = 2;
}

TEST_F(ConditionsChapterTest, GuidelineInfiltrationModels) {
  GuidelinePond();
  // These values give the numbers looked for below. 6 mm/h over 10 minutes is 6 / 60 × 10 = 1.000
  // mm, 36 / 3600 is 0.010, and half of that, for a mean head of 2, is 0.005.
  engine::PondRainStepMinutes(1, 1) = 10;
  PondInfiltrationIntensity(1, 1) = 6;
  PondInfiltrationTotal(1, 1) = 36;
  PondInfiltrationRate(1, 1) = 0.01;
  PondTreatedArea(1, 1) = 1.2;
  DischargeRoundScale = 1000;
  AreaFormat = "##0.00";
  struct Case {
    int model;
    double head;
    const char* heading;
    const char* line;
  };
  const Case cases[] = {
      {1, 0, "  (3)有効降雨モデルによる浸透量等の算定方法", "×10=1.000(mm/10分)"},
      {2, 0, "  (3)一定量差し引きモデルによる浸透量等の算定方法", "=0.010(m"},
      {3, 0, "  (3)貯留浸透モデルによる浸透量等の算定方法", "          Sn＝S'n－In－Qo"},
      {3, 2, "  (3)貯留浸透モデルによる浸透量等の算定方法", "=0.005(m"},
      // No head after a pond with one: A and α are 0, not the pond before's.
      {3, 0, "  (3)貯留浸透モデルによる浸透量等の算定方法", "=0.000(m"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondInfilOutflowModel(1, 1) = static_cast<vb::Integer>(k.model);
    PondMeanHead(1, 1) = k.head;
    PondFacilityVoidTotal(1, 1) = 12;
    Draw();
    EXPECT_NE(Text(k.heading), nullptr);
    EXPECT_TRUE(Has(k.line));
    EXPECT_FALSE(Has("①放流施設の数"));
  }
  GuidelineInfiltration = 1;
  engine::PondRainStepMinutes(1, 1) = 0;
}

TEST_F(ConditionsChapterTest, FinalPondListsTheNetworkFacilities) {
  Grid({1, 1});
  // With AutoHydroOption 1 the final pond lists both ponds, with 2 only itself. The item with the
  // number of facilities is absent either way.
  for (int hydro : {1, 2}) {
    SCOPED_TRACE(hydro);
    target.StartDoc();
    PrintCurrentLine = 0;
    AutoHydroOption = static_cast<vb::Integer>(hydro);
    Draw();
    EXPECT_FALSE(Has("①放流施設の数"));
    EXPECT_EQ(Text("     1段目①(池11)") != nullptr, hydro == 1);
    EXPECT_NE(Text("     2段目①(池21)"), nullptr);
  }
}

TEST_F(ConditionsChapterTest, TwoTankDescriptionByOutlet) {
  PondTankKind(1, 1) = 2;
  // A first facility of neither kind (0) after a pump: the flap gate, as a fresh program prints it.
  for (int type : {1, 4, 0}) {
    SCOPED_TRACE(type);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondCalcOutletType(1, 1, 1, 1) = static_cast<vb::Integer>(type);
    Draw();
    EXPECT_TRUE(Has("２槽式洪水調節池－第１槽(流入槽)と第２槽(調節池)で構成される｡"));
    EXPECT_EQ(Has("ポンプで排水する"), type == 4);
    EXPECT_EQ(Has("フラップゲート付"), type != 4);
  }
}

TEST_F(ConditionsChapterTest, PeakCutNote) {
  struct Case {
    float qc;
    int mode;
    bool note;
  };
  // The note needs an allowable discharge above 0 and below 100, the value for not considered, and
  // it is left out for the lateral pond even at 0.8.
  const Case cases[] = {{0.8f, 2, true}, {0, 2, false}, {100, 2, false}, {0.8f, 1, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.qc) + " mode " + std::to_string(k.mode));
    target.StartDoc();
    PrintCurrentLine = 0;
    DesignMode = static_cast<vb::Integer>(k.mode);
    PondDesignKind(1, 1) = k.mode == 1 ? 11 : 1;
    PondHasOutlets(1, 1) = 1;
    PondChannelInflowMethod(1, 1) = 1;
    PondPeakCutMethod(1, 1) = 1;
    PeakCutMethod = 1;
    PondAllowableDischarge(1, 1) = k.qc;
    Draw(k.mode == 1 ? 1 : 2);
    EXPECT_EQ(Has("（ピークカット法による計算）"), k.note);
    if (k.note) {
      const int l = Line(Text("            許容放流量以上の流入量を調節池に貯留する方法"));
      ASSERT_NE(Text("Qi(t):調節池流入量"), nullptr);
      EXPECT_EQ(Line(Text("Qi(t):調節池流入量")), l + 1);
      EXPECT_NEAR(Text(" V(t):調節池貯留量")->points[0].x, PrintLeftX + 115, 0.01);
    }
  }
  DesignMode = 2;
  PeakCutMethod = 2;
}

TEST_F(ConditionsChapterTest, StorageInfiltrationPondForReview) {
  // Combines the storage model with a mean head and the peak cut, so that the saved chapter covers
  // these settings together. The two global flags are put back at the end.
  GuidelinePond();
  PondInfilOutflowModel(1, 1) = 3;
  PondInfiltrationTotal(1, 1) = 36;
  PondMeanHead(1, 1) = 1.5;
  PondFacilityVoidTotal(1, 1) = 120;
  PondPeakCutMethod(1, 1) = 1;
  PeakCutMethod = 1;
  reporttest::SaveChapterForReview("conditions_storage_infiltration", [](pagemodel::PrintTarget& t) {
    CalcGroupKind = 1;
    print::PrintComprehensiveConditionsReport(t, 2);
  });
  GuidelineInfiltration = 1;
  PeakCutMethod = 2;
}

TEST_F(ConditionsChapterTest, FacilityPassPicksTheSheets) {
  struct Case {
    const char* name;
    std::vector<int> types;  // facility 1 of cases 1, 2, ...
    int allCases, orifice;
    bool rect, circ;
    const char* circTitle;
  };
  // Types 0 and 1 call for the rectangular sheet, 2 for the circular one, and 8 and 4 for neither.
  // With PrintAllCases at 2 just the adopted case 1 counts, so a circle in case 2 prints no sheet.
  // CircularOrifice 1 converts the circle to a square and 2 keeps it.
  const Case cases[] = {
      {"rectangular orifice", {1}, 2, 1, true, false, nullptr},
      {"Fuji-city orifice", {0}, 2, 1, true, false, nullptr},
      {"weir and pump only", {8, 4}, 1, 1, false, false, nullptr},
      {"circle only in a case not printed", {1, 2}, 2, 1, true, false, nullptr},
      {"circle as the square", {2}, 2, 1, false, true, "        （円形オリフィスの放流量）-円の中心と断面積を同じくした正方形断面に換算"},
      {"circle as a circle", {2}, 2, 2, false, true, "        （円形オリフィスの放流量）"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PrintAllCases = static_cast<vb::Integer>(k.allCases);
    CircularOrifice = static_cast<vb::Integer>(k.orifice);
    PondCaseCount(1, 1) = static_cast<vb::Integer>(k.types.size());
    for (size_t c = 0; c < k.types.size(); ++c)
      PondCalcOutletType(1, 1, 1, static_cast<int>(c + 1)) = static_cast<vb::Integer>(k.types[c]);
    Draw();
    EXPECT_EQ(Has("（矩形オリフィスの放流量）"), k.rect);
    EXPECT_EQ(Has("（円形オリフィスの放流量）"), k.circ);
    if (k.circTitle) {
      EXPECT_NE(Text(k.circTitle), nullptr);
    }
    EXPECT_EQ(Has("(微小オリフィスの集合で計算する"), k.circ && k.orifice == 2);
  }
  PrintAllCases = 2;
  CircularOrifice = 1;
}

TEST_F(ConditionsChapterTest, MasuShapesAndTheAddedPressureTable) {
  // Five trenches in five cases, all printed: more pairs than the table holds.
  PrintAllCases = 1;
  PondCaseCount(1, 1) = 5;
  PondOutletCount(1, 1) = 5;
  // This makes 5 × 5 = 25 pairs of facility and case, each with an extra head of 1.
  for (int f = 1; f <= 5; ++f)
    for (int c = 1; c <= 5; ++c) PondCalcOutletType(1, 1, f, c) = 5, PondCalcOutletExtraHead(1, 1, f, c) = 1;
  PondCalcOutletType(1, 1, 1, 1) = 11;
  // Width 1.0004 and coefficient 1.0006 are unequal, so this facility of type 11 counts as oblong
  // and not as square. To three decimals they are 1.000 and 1.001.
  PondCalcOutletWidth(1, 1, 1, 1) = 1.0004f;
  PondCalcFacilityCoef(1, 1, 1, 1) = 1.0006;
  Draw();
  // Drawing the chapter fills PrintedFacilityKinds, which the sheets go by.
  EXPECT_TRUE(reports::PrintedFacilityKinds.trench);
  EXPECT_TRUE(reports::PrintedFacilityKinds.oblongMasu);
  EXPECT_FALSE(reports::PrintedFacilityKinds.squareMasu);
  EXPECT_EQ(reports::PrintAddedPressureTable(5, 10), 1);
  // The code falls back to 2 for type 9, of which this pond has none, and is 1 for the trenches of
  // type 5, whose extra head is 1.
  reports::SelectAddedPressureCode(9);  // no infiltration pond stored a choice
  EXPECT_EQ(reports::PrintAddedPressureCode, 2);
  reports::SelectAddedPressureCode(5);
  EXPECT_EQ(reports::PrintAddedPressureCode, 1);
  PrintAllCases = 2;
}

TEST_F(ConditionsChapterTest, SheetsBreakThePageOnlyWhenTheyDoNotFit) {
  // Starting at 35 the sheet still fits, as 35 + 13 = 48, and the line moves on by two to 37.
  // Starting at 36 it would reach 49, so a second page is opened and the line is 0.
  for (int start : {35, 36}) {
    SCOPED_TRACE(start);
    target.StartDoc();
    PrintCurrentLine = static_cast<vb::Single>(start);
    CircularOrifice = 2;
    reports::PrintedFacilityKinds = {};
    reports::StartFormulaSheet(target, 13, "（円形オリフィスの放流量）");
    EXPECT_EQ(target.PageCount(), start == 36 ? 2 : 1);
    EXPECT_EQ(PrintCurrentLine, start == 36 ? 0 : 37);
  }
  CircularOrifice = 1;
}

TEST_F(ConditionsChapterTest, TwoTankInflowTankHeading) {
  PondTankKind(1, 1) = 2;
  PondTwoTankCaseCount(1, 1) = 1;
  Draw();
  EXPECT_NE(Text("      （流入槽）"), nullptr);
}

// The sheets of the infiltration facilities, the weir and the outlets, drawn on their own.
class FormulaSheetTest : public ConditionsChapterTest {
 protected:
  // The base has to run first, since it sets up the grid and the target. The kinds are cleared
  // because they are global, and these tests flag the sheets they want by hand instead of letting
  // Draw find them.
  void SetUp() override {
    ConditionsChapterTest::SetUp();
    GuidelineInfiltration = 2;
    reports::PrintedFacilityKinds = {};
  }
  void TearDown() override {
    GuidelineInfiltration = 1;
    ConditionsChapterTest::TearDown();
  }
  // A test picks its sheets through PrintedFacilityKinds before this call; the kinds flagged there
  // decide what is drawn.
  void Sheets() {
    reports::PrintInfiltrationFormulaSheets(target);
    reports::PrintOverflowWeirSheet(target);
  }
  // Looks at the first text on page 0 that equals t; a text that is not there counts as not
  // underlined.
  bool Underlined(const std::string& t) const {
    for (const auto* op : target.OpsOfKind(0, OpKind::Text))
      if (op->text == t) return op->font.underline;
    return false;
  }
};

TEST_F(FormulaSheetTest, TrenchSheetRoomByFaces) {
  struct Case {
    std::vector<int> faces;
    int start;
    bool breaks;
  };
  // For one and for five faces, the start lines are the last that fits and the first that does
  // not. One face fits from 36 and five from 28, so four more faces cost eight lines, two each.
  // Without a face 38 still fits.
  const Case cases[] = {{{1}, 36, false}, {{1}, 37, true}, {{1, 2, 3, 4, 5}, 28, false}, {{1, 2, 3, 4, 5}, 29, true}, {{}, 38, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.faces.size()) + " faces from line " + std::to_string(k.start));
    target.StartDoc();
    reports::PrintedFacilityKinds = {};
    reports::PrintedFacilityKinds.trench = true;
    for (int f : k.faces) reports::PrintedFacilityKinds.trenchFaces[f] = true;
    PrintCurrentLine = static_cast<vb::Single>(k.start);
    Sheets();
    EXPECT_EQ(target.PageCount(), k.breaks ? 2 : 1);
    EXPECT_TRUE(Has("設計浸透量Qの式にH=Dとα,βの値を代入して求める｡"));
  }
  // The trench is still flagged from the last case, so the missing sheet is due to the guideline
  // flag alone.
  GuidelineInfiltration = 1;
  target.StartDoc();
  Sheets();
  EXPECT_FALSE(Has("浸透トレンチ")) << "only under the guideline";
}

TEST_F(FormulaSheetTest, MasuSheets) {
  struct Case {
    const char* name;
    bool cylindrical;
    std::vector<int> faces;
    bool square, oblong;
    int orientation;
    std::vector<const char*> present, absent;
  };
  // Face 3, the sides alone, brings the numbered titles ① to ③; with faces 1 and 2 the two titles
  // carry no number. In landscape the long part of the formula is looked up as one text.
  const Case cases[] = {
      {"cylinder, sides only", true, {3}, false, false, 1, {"①側面･底面浸透の場合", "②底面浸透の場合", "③側面浸透の場合"}, {}},
      {"cylinder, both faces", true, {1, 2}, false, false, 1, {"            側面･底面浸透の場合", "            底面浸透の場合"},
       {"③側面浸透の場合", "①"}},
      {"cylinder in landscape", true, {1}, false, false, 2, {"H+2.570×R-0.188}×Cw×Cm×N/3600"}, {}},
      {"square and oblong", false, {1}, true, true, 1, {"（中小型矩形ますの設計浸透量Q(m", "矩形ます(W<L)の場合", " ○    W(m)≦1"}, {}},
      {"square alone", false, {2}, true, false, 1, {"（正方形ますの設計浸透量Q(m"}, {"矩形ます(W<L)の場合"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintOrientation = static_cast<vb::Integer>(k.orientation);
    SetPrintPageFrame(PrintOrientation);
    PrintCurrentLine = 0;
    auto& r = reports::PrintedFacilityKinds;
    r = {};
    r.cylindricalMasu = k.cylindrical;
    r.rectangularMasu = !k.cylindrical;
    r.squareMasu = k.square, r.oblongMasu = k.oblong;
    // The conditional yields a reference to one of the two arrays, so the flag is written into the
    // global record itself and not into a copy.
    for (int f : k.faces) (k.cylindrical ? r.cylindricalFaces : r.rectangularFaces)[f] = true;
    Sheets();
    for (const char* p : k.present) EXPECT_TRUE(Has(p)) << p;
    for (const char* a : k.absent) EXPECT_FALSE(Has(a)) << a;
  }
}

TEST_F(FormulaSheetTest, LargeFacilityRowsLineUp) {
  reports::PrintedFacilityKinds.largeFacility = true;
  reports::PrintedFacilityKinds.largeFaces[1] = true;
  Sheets();
  EXPECT_TRUE(Has("            側面･底面浸透の場合(χ=L/W)"));
  EXPECT_FALSE(Has("底面浸透の場合(χ=L/W)") && Has("②"));
  int rows = 0;
  for (const auto* op : target.OpsOfKind(0, OpKind::Text)) {
    if (op->text.rfind("×H +", 0) != 0 && op->text.rfind("×H + ", 0) != 0) continue;
    EXPECT_NEAR(op->points[0].x, PrintLeftX + 73, 0.01) << op->text;
    ++rows;
  }
  // The count keeps the loop above from passing with no row found.
  EXPECT_EQ(rows, 6);
  EXPECT_TRUE(Has("※1 Wのポイント間は両ポイントの按分"));
}

TEST_F(FormulaSheetTest, OverflowWeirTable) {
  reports::PrintedFacilityKinds.overflowWeir = true;
  struct Case {
    int choice;
    const char* underlined;
    bool slopes;
  };
  // The number of the chosen coefficient is underlined. Choice 2 also prints the slopes, with 2/1
  // padded to 002/001, and choice 4 prints none.
  const Case cases[] = {{2, "②", true}, {4, "④", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.choice);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondSideWeirCoefChoice(1, 1) = static_cast<vb::Integer>(k.choice);
    PondSideWeirSlopeM2(1, 1) = 2, PondSideWeirSlopeN2(1, 1) = 1;
    PondSideWeirSlopeM1(1, 1) = 3, PondSideWeirSlopeN1(1, 1) = 2;
    Sheets();
    EXPECT_TRUE(Has("（越流堰の放流量）"));
    EXPECT_TRUE(Underlined(k.underlined));
    EXPECT_FALSE(Underlined("①"));
    EXPECT_FALSE(Underlined(" Case "));
    EXPECT_EQ(Has("下流面勾配 m2/n2=002/001  上流面勾配 m1/n1=003/002"), k.slopes);
  }
}

TEST_F(FormulaSheetTest, SpillwayByThePrintedCases) {
  struct Case {
    const char* name;
    int tank, printedType, otherType;
    const char* title;
  };
  const Case cases[] = {
      {"rectangular", 1, 8, 7, "        （洪水吐の放流量）－四角堰"},
      {"trapezoidal", 1, 7, 8, "        （洪水吐の放流量）－台形堰"},
      {"two tanks", 2, 8, 8, "        （天端の放流量）－四角堰"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    target.StartDoc();
    PrintCurrentLine = 0;
    PondTankKind(1, 1) = static_cast<vb::Integer>(k.tank);
    PondCaseCount(1, 1) = 2;
    PondAdoptedCase(1, 1) = 1;
    // The pond has one outlet, so facility 2 is the place after it, the spillway. Case 1 is
    // adopted and PrintAllCases is 2, so its type decides the title; in the first two rows case 2
    // holds the other type, which must not show.
    PondCalcOutletType(1, 1, 2, 1) = static_cast<vb::Integer>(k.printedType);
    PondCalcOutletType(1, 1, 2, 2) = static_cast<vb::Integer>(k.otherType);
    reports::PrintOutletAndSpillwayFormulas(target);
    EXPECT_NE(Text(k.title), nullptr);
    EXPECT_FALSE(Has("（放流口の流量公式と係数）"));
  }
  target.StartDoc();
  // A lateral pond with outlets prints the outlet formulas, which the ordinary ponds above did
  // not.
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  PondHasOutlets(1, 1) = 1;
  reports::PrintOutletAndSpillwayFormulas(target);
  EXPECT_TRUE(Has("（放流口の流量公式と係数）"));
  DesignMode = 2;
}

TEST(DelimitedTextLines, EachPieceOnTheNextLine) {
  pagemodel::RecordingTarget t;
  // The function takes no target and draws through the global one, which has to be cleared again
  // before t goes out of scope.
  model::PrintTarget = &t;
  t.StartDoc();
  EXPECT_EQ(reports::PrintDelimitedTextLines("α=1.0@β=1.0@γ", "@", 30, 20, 4, 5, 1, 4), 7);
  EXPECT_EQ(t.OpsOfKind(0, OpKind::Text).size(), 3u);
  EXPECT_EQ(reports::PrintDelimitedTextLines("", "@", 30, 20, 4, 5, 1, 4), 4);
  model::PrintTarget = nullptr;
}

TEST_F(FormulaSheetTest, AllSheetsForReview) {
  PondSideWeirCoefChoice(1, 1) = 1;
  PondSideWeirSlopeM2(1, 1) = 3, PondSideWeirSlopeN2(1, 1) = 5;
  PondSideWeirSlopeM1(1, 1) = 3, PondSideWeirSlopeN1(1, 1) = 4;
  // Facility 2 follows the single outlet and is the spillway, here a trapezoidal weir of type 7.
  PondCalcOutletType(1, 1, 2, 1) = 7;
  reporttest::SaveChapterForReview("formula_sheets", [](pagemodel::PrintTarget& t) {
    CalcGroupKind = 1;
    auto& r = reports::PrintedFacilityKinds;
    // The record is emptied first, so the saved sheets depend on the flags below and not on an
    // earlier test.
    r = {};
    r.rectangularOrifice = r.circularOrifice = r.trench = r.infiltrationPond = true;
    r.cylindricalMasu = r.rectangularMasu = r.squareMasu = r.oblongMasu = r.largeFacility = r.overflowWeir = true;
    r.trenchFaces[1] = r.trenchFaces[2] = true;
    r.cylindricalFaces[3] = r.rectangularFaces[1] = r.largeFaces[3] = true;
    PrintCurrentLine = 0;
    reports::PrintInfiltrationFormulaSheets(t);
    reports::PrintOverflowWeirSheet(t);
    reports::PrintOutletAndSpillwayFormulas(t);
  });
}

}  // namespace
