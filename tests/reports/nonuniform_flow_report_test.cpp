// The report of the non-uniform flow tool: its condition lines, the input table in blocks and the
// computed profile.
#include <gtest/gtest.h>

#include <string>

#include "engine/nonuniform_flow_file.h"
#include "model/model_state.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "print/report_chapters.h"
#include "report_test_support.h"
#include "calc/nonuniform_profile.h"

namespace {

using namespace engine;

// A reach of n sections 100 m apart under 150 m3/s, computed to a level of 12 m and more.
void SetUpReach(int n, int shape) {
  model::CalcGroupKind = 10;
  model::PrintOrientation = 1;  // the portrait frame the print fixture sets; other tests change it
  NonUniformSectionCount = static_cast<vb::Single>(n);
  NonUniformSectionShape = shape;
  NonUniformFroudeLimit = 1;
  NonUniformDepthKind = 1;
  NonUniformVelocityHeadChoice = 2;
  NonUniformVelocityHeadCoef = 1.1f;  // the report prints the coefficient, not the choice
  NonUniformStartKind = 3;
  NonUniformStartLevel = 12.5f;
  DimensionNonUniformFlowSectionArrays(static_cast<vb::Integer>(n));
  for (int i = 1; i <= n; ++i) {
    NonUniformSectionName(i) = "No." + std::to_string(i);
    NonUniformDistance(i) = 100.0f * (i - 1);
    NonUniformBedHeight(i) = 8 + 0.1f * i;
    NonUniformRoughness(i) = 0.03f;
    NonUniformDischarge(i) = 150;
    NonUniformWidthB(i) = 20;
    NonUniformLevel(i) = 12 + 0.05f * i;
    NonUniformFroude(i) = 0.4f;
  }
}

using NonUniformReportTest = reporttest::ChapterTest;

TEST_F(NonUniformReportTest, ConditionLines) {
  struct Case {
    int sections, start;
    const char* count;
    const char* startText;
  } cases[] = {{9, 3, "○河道断面数=09", "○計算開始水位 (下流側)=12.500(m)から計算"},
               {12, 1, "○河道断面数=12", "○計算開始水位 (下流側)=常流水深から計算"},
               {5, 2, "○河道断面数=05", "○計算開始水位 (下流側)=限界水深から計算"}};
  for (const auto& c : cases) {
    SetUpReach(c.sections, 1);
    NonUniformStartKind = c.start;
    target.StartDoc();
    model::PrintCurrentLine = 0;
    print::PrintNonUniformFlowReport(target);
    EXPECT_TRUE(Has(std::string("  ") + c.count)) << c.count;
    EXPECT_TRUE(Has(std::string("  ") + c.startText)) << c.startText;
  }
  EXPECT_TRUE(Has("１．不等流計算の条件"));
  EXPECT_TRUE(Has("  ○河道断面=単断面"));
  EXPECT_TRUE(Has("  ○射流判別フルード数 Fr=1.00{水深=水理水深(断面積/水面積)}"));
  EXPECT_TRUE(Has("  ○流速水頭の補正係数=1.10"));
  EXPECT_TRUE(Has("２．計算結果"));
}

TEST_F(NonUniformReportTest, CompoundColumnsAndLongTablesStayInside) {
  SetUpReach(150, 2);
  model::PrintCurrentLine = 0;
  print::PrintNonUniformFlowReport(target);
  EXPECT_TRUE(Has("  ○河道断面=複断面"));
  EXPECT_TRUE(Has("天端高HUR(m)"));
  EXPECT_TRUE(Has("法面勾配1:DU"));
  EXPECT_GE(target.FindText(" 累加距離Lr ").size(), 2u);  // every block repeats its headings
  EXPECT_TRUE(Has("150 "));
  EXPECT_TRUE(Has(" 19.500"));  // level of the last section, "##0.000"
  reporttest::ExpectInsidePages(target);
}

// A side slope typed finer than the grid shows (DL 0.6665, a Single): the input table and the
// drawings of the end sections print it as the grid does, 0.667, not the 0.666 of the Single read
// as a double.
TEST_F(NonUniformReportTest, InputTableShowsTheSinglesAsTheGridDoes) {
  SetUpReach(3, 1);
  for (int i = 1; i <= 3; ++i) NonUniformSlopeDL(i) = 0.6665f;
  print::PrintNonUniformFlowReport(target);
  EXPECT_GE(target.FindTextContaining("0.667").size(), 3u);
  EXPECT_TRUE(target.FindTextContaining("0.666").empty());
}

TEST(NonUniformReportPage, SavedForReview) {
  reporttest::SaveChapterForReview("nonuniform_flow", [](pagemodel::PrintTarget& target) {
    SetUpReach(40, 2);
    print::PrintNonUniformFlowReport(target);
  });
}

// A rectangular reach computed by the solver from its normal depth, on both paper directions.
void ComputeRectangularReach() {
  model::CalcGroupKind = 10;
  NonUniformSectionCount = 12;
  NonUniformSectionShape = 1;
  NonUniformFroudeLimit = 1;
  NonUniformDepthKind = 1;
  NonUniformVelocityHeadChoice = 1;
  NonUniformStartKind = 1;
  NonUniformTolerance = 0.001f;
  DimensionNonUniformFlowSectionArrays(50);
  for (int i = 1; i <= 12; ++i) {
    NonUniformSectionName(i) = i == 1 ? "下流端" : i == 12 ? "上流端" : "No." + std::to_string(i);
    NonUniformDistance(i) = 100.0f * (i - 1);
    NonUniformBedHeight(i) = 10 + 0.1f * (i - 1);
    NonUniformRoughness(i) = 0.03f;
    NonUniformDischarge(i) = 20;
    NonUniformWidthB(i) = 10;
    NonUniformHeightHL(i) = NonUniformHeightHR(i) = 3;
  }
  ASSERT_EQ(calc::FutoKeisan(), calc::NonUniformStop::None);
}

TEST(NonUniformReportPage, ComputedReachSavedForReview) {
  reporttest::SaveChapterForReview("nonuniform_flow_computed", [](pagemodel::PrintTarget& target) {
    ComputeRectangularReach();
    print::PrintNonUniformFlowReport(target);
  });
  reporttest::SaveLandscapeChapterForReview("nonuniform_flow_computed", [](pagemodel::PrintTarget& target) {
    ComputeRectangularReach();
    print::PrintNonUniformFlowReport(target);
  });
}

}  // namespace
