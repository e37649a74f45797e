// Parts 5 and 6 of the probability-rainfall report: results by method, with the formulas, group by
// group of durations, each group's chart pages after its table page.
#include <gtest/gtest.h>

#include <string>

#include "model/print_state.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "probability_rain_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;

// Parts 5 and 6 are drawn on the recording target with part 9 as the last part, so a page for the
// next part is expected after them. A test where the report ends at part 5 or 6 has to lower
// PrintLastPartNo before it prints.
class ProbabilityRainResultsTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    PrintSectionNumber = 4;
    PrintLastPartNo = 9;
  }
  // Orientation lives in three places that must agree: the model's flag, the report frame and the
  // target's paper. StartDoc comes last, so that the first page is opened again after the change.
  void Landscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    target.SetOrientation(pagemodel::PageOrientation::Landscape);
    target.StartDoc();
  }
  // Pages count from 0, so -1 for a text that is not found can never match an expected page.
  int PageOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? -1 : hits[0].page;
  }
  // The model's print state is global and outlives the fixture, so a landscape test must put
  // portrait back for the tests that follow.
  void TearDown() override {
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    ChapterTest::TearDown();
  }
};

// In RainProbPrintParts 1 prints a part and 2 leaves it out. The one page counted is the page the
// target already had open; the chapter adds none.
TEST_F(ProbabilityRainResultsTest, NothingWhenBothPartsAreOff) {
  reporttest::ComputeProbabilityRainRecord(2, 20);
  RainProbPrintParts(5) = RainProbPrintParts(6) = 2;
  print::PrintProbabilityRainfallResults(target);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(target.PageCount(), 1);
}

// Method 1, the builder's default, prints all five methods, which leaves room for one duration on
// a table page. Tables fall on pages 0, 2 and 4 and charts on 1, 3 and 5.
TEST_F(ProbabilityRainResultsTest, AllMethodsOneDurationAPageThenItsChart) {
  reporttest::ComputeProbabilityRainRecord(3, 20);
  print::PrintProbabilityRainfallResults(target);
  EXPECT_TRUE(Has("4.確率雨量計算結果"));
  EXPECT_EQ(PageOf("(1)   10分確率雨量R(mm)"), 0);
  EXPECT_EQ(PageOf("(2)   20分確率雨量R(mm)"), 2);  // page 1 is the first chart
  EXPECT_EQ(PageOf("(3)   30分確率雨量R(mm)"), 4);
  EXPECT_EQ(target.PageCount(), 7);  // a new page after the last chart: part 9 is the last
  for (const char* heading : {" ﾄｰﾏｽﾌﾟﾛｯﾄ法 ", " ｶﾞﾝﾍﾞﾙ法 ", " 対数正規法 ", " 岩井法(片側) ", " 岩井法(両側) "})
    EXPECT_TRUE(Has(heading)) << heading;
  for (const char* section : {"○トーマス法による対数確率紙上の直線式 U=", "○ガンベルの基本推定式 X=",
                              "○対数正規分布の基本推定式 LOG(X)=", "○岩井法（片側）",
                              "下限値 B=", "○岩井法（両側）", "基本推定式 ξ=", "上限値 Go="})
    EXPECT_EQ(target.FindTextContaining(section).size(), 3u) << section;
  int oneSided = 0;
  // The log-normal heading holds the same words after its own name. Counting only texts that begin
  // with them leaves the one-sided Iwai formula, once for each of the three durations.
  for (const auto& hit : target.FindTextContaining("基本推定式 LOG(X")) oneSided += hit.op->text.rfind("基本", 0) == 0;
  EXPECT_EQ(oneSided, 3);
  EXPECT_TRUE(Has("注）X:確率雨量(mm) U:規準正規変数 ξ:正規変数 Y:極値変数 LOG(X):常用対数"));
  // Every return period in the first column, 500 years first.
  EXPECT_TRUE(Has(" 500 "));
  EXPECT_TRUE(Has("   1 "));
  // Both global counters stay on the last duration, 3, and not one past it as a plain for loop
  // would leave them.
  EXPECT_EQ(RainProbCurrentDuration, 3);
  EXPECT_EQ(ReportLoopIndex, 3);
  // A sign and the absolute value, never "+-".
  EXPECT_TRUE(target.FindTextContaining("+-").empty());
  reporttest::ExpectInsidePages(target);
}

// With a single method a landscape page holds four durations: 10 to 40 minutes on page 0, then 50
// and 60 on page 1.
TEST_F(ProbabilityRainResultsTest, OneMethodInLandscapeGroupsOfFour) {
  reporttest::ComputeProbabilityRainRecord(6, 20, 3);
  Landscape();
  // FillProbabilityRainRecord sets every part to 1, so a part can be switched off only after the
  // record is filled.
  RainProbPrintParts(6) = 2;
  PrintLastPartNo = 5;
  print::PrintProbabilityRainfallResults(target);
  EXPECT_TRUE(Has("4.確率雨量計算結果(ガンベル法)"));
  EXPECT_EQ(PageOf("(4)   40分確率雨量"), 0);
  EXPECT_EQ(PageOf("(5)   50分確率雨量"), 1);
  EXPECT_EQ(PageOf("(6)   60分確率雨量"), 1);
  EXPECT_EQ(target.PageCount(), 2);  // part 5 is the last
  EXPECT_TRUE(Has(" 確率雨量R(mm) "));
  EXPECT_FALSE(HasPart("○ガンベル"));
  EXPECT_EQ(target.FindTextContaining(" X=").size(), 6u);
  EXPECT_TRUE(Has("注）X:確率雨量(mm) Y:極値変数"));
  reporttest::ExpectInsidePages(target);
}

TEST_F(ProbabilityRainResultsTest, HazenAndTheSplitTwoSidedFormula) {
  reporttest::ComputeProbabilityRainRecord(1, 20, 6);
  print::PrintProbabilityRainfallResults(target);
  const auto first = target.FindTextContaining("ξ=");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].op->text.rfind("ξ=", 0), 0u);
  const auto second = target.FindTextContaining("-X)}]");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].op->text.rfind("･(", 0), 0u);
  // The long two-sided formula is printed as two texts; the second starts 7 mm to the right of the
  // first.
  EXPECT_NEAR(second[0].x - first[0].x, 7, 0.01);
  EXPECT_TRUE(HasPart("上限値 Go="));

  target.StartDoc();
  reporttest::ComputeProbabilityRainRecord(1, 20, 1);
  RainProbPlotting = 2;
  // The record was computed with plotting 1, so the run has to be repeated before the results
  // follow plotting 2.
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  print::PrintProbabilityRainfallResults(target);
  EXPECT_TRUE(Has(" ﾍｲｽﾞﾝﾌﾟﾛｯﾄ法"));
  EXPECT_TRUE(HasPart("○ヘイズン法による対数確率紙上の直線式 U="));
}

TEST_F(ProbabilityRainResultsTest, ChartsAsTheLastPartEndOnTheLastChart) {
  reporttest::ComputeProbabilityRainRecord(2, 20, 2);
  RainProbPrintParts(5) = 2;
  PrintLastPartNo = 6;
  print::PrintProbabilityRainfallResults(target);
  EXPECT_EQ(target.PageCount(), 2);  // one chart page per duration, nothing after
}

TEST(ProbabilityRainResultsReview, Pages) {
  reporttest::ComputeProbabilityRainRecord(3, 30);
  model::PrintOrientation = 1;
  model::RainProbPrintParts(6) = 2;
  model::PrintLastPartNo = 5;
  const auto draw = [](pagemodel::PrintTarget& t) {
    model::PrintSectionNumber = 4;
    print::PrintProbabilityRainfallResults(t);
  };
  reporttest::SaveChapterForReview("ProbabilityRainResults", draw);
  reporttest::ComputeProbabilityRainRecord(6, 30, 5);
  // Filling the second record switches part 6 on again, so it is turned off once more;
  // PrintLastPartNo keeps its 5.
  model::RainProbPrintParts(6) = 2;
  reporttest::SaveLandscapeChapterForReview("ProbabilityRainResults", draw);
}

}  // namespace
