// The conditions chapter: heading and network numbering, the sections each pond kind reaches, the
// basin values, the network arrival table and river-catchment blocks, the rainfall items in
// single and listing mode, and the intensity formulas with their ranges, notes and long
// durations; a realistic pond saved as PNG for review.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../engine/driver_fixture.h"
#include "model/main_window_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "print/report_chapters.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::DrawOp;
using pagemodel::OpKind;

class ConditionsChapterTest : public enginetest::DriverTest {
 protected:
  pagemodel::RecordingTarget target;

  void SetUp() override { Grid({1}); }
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
  PondRiverTotalArea(1, 1) = 150;
  PondRiverMeanCoefficient(1, 1) = 0.64f;
  PondRiverArrivalTime(1, 1) = 90;
  }
  void TearDown() override {
    PrintTarget = nullptr;
    DriverTest::TearDown();
  }
  void Draw(vb::Integer kind = 2) { print::PrintComprehensiveConditionsReport(target, kind); }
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
  CurrentStage = 2;
  Draw();
  EXPECT_FALSE(Has("(池及び流域番号)"));

  target.StartDoc();
  CurrentStage = 3;
  PrintCurrentLine = 0;
  Draw();
  ASSERT_NE(Text("(池及び流域番号)"), nullptr);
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
  DesignMode = 2;
}

TEST_F(ConditionsChapterTest, SingleViewBasinValues) {
  struct Case {
    float qc;
    int inflow;
    const char* qcText;
    bool pitch;
  };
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
  PondAllowableDischarge(1, 2) = 100;
  AutoHydroOption = 1;
  FacilityKindTexts.ReDim(10);
  FacilityKindTexts(1) = "調整池";
  PondFacilityType(1, 1) = PondFacilityType(1, 2) = PondFacilityType(2, 1) = 1;
  PondDownstreamArrivalMinutes(1, 1) = 15;
  Draw();
  EXPECT_TRUE(Has("②流域ごとの洪水到達時間と許容放流量"));
  EXPECT_NE(Text("考慮なし"), nullptr);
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
    EXPECT_EQ(Has("R24="), k.hours >= 48);
  }
}

TEST_F(ConditionsChapterTest, TwoFormulasMergedAndAveraged) {
  PondIntensityFormulaCount(1, 1) = 2;
  PondFormula2A(1, 1) = 3000, PondFormula2B(1, 1) = -5, PondExponentN2(1, 1) = 2, PondExponentM2(1, 1) = 3;
  struct Case {
    const char* name;
    int junction, merge;
    std::vector<const char*> present, absent;
  };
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
  EXPECT_EQ(CurrentStage, 2);
}

TEST_F(ConditionsChapterTest, RealisticPondForReview) {
  RiverCatchment();
  PondIntensityFormulaCount(1, 1) = 2;
  PondFormulaJunctionMinutes(1, 1) = 60;
  PondMergeTwoFormulas(1, 1) = 1;
  PondFormula2A(1, 1) = 3000, PondFormula2B(1, 1) = -5, PondExponentN2(1, 1) = 2, PondExponentM2(1, 1) = 3;
  PondRainDurationHours(1, 1) = 72;
  PondRain48h(1, 1) = 180, PondRain72h(1, 1) = 210;
  reporttest::SaveChapterForReview("conditions_chapter", [](pagemodel::PrintTarget& t) {
    print::PrintComprehensiveConditionsReport(t, 2);
  });
}

}  // namespace
