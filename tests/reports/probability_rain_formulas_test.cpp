// Part 7 of the probability-rainfall report: the fitted formulas of each selected return period,
// the adopted one and the intensities compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/print_option_state.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "probability_rain_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;

class ProbabilityRainFormulasTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    PrintSectionNumber = 5;
    PrintLastPartNo = 9;
    FormulaBDigits = 1;
    DeriveFormulaBFormat();
  }
  void TearDown() override {
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    ChapterTest::TearDown();
  }
  // A record with the formula type and the return periods (indices, 500 years first) selected.
  void Record(int kind, int method, std::initializer_list<int> periods, int durations = 4) {
    reporttest::ComputeProbabilityRainRecord(durations, 20, method);
    RainProbFormulaKind = static_cast<vb::Integer>(kind);
    ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
    for (long k = 1; k <= 25; ++k) RainProbPeriodSelected(k) = 0;
    for (int k : periods) RainProbPeriodSelected(k) = 1;
  }
  void Landscape() {
    PrintOrientation = 2;
    SetPrintPageFrame(2);
    target.SetOrientation(pagemodel::PageOrientation::Landscape);
    target.StartDoc();
  }
  int PageOf(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? -1 : hits[0].page;
  }
  bool LastPageEmpty() const { return target.Ops(target.PageCount() - 1).empty(); }
};

TEST_F(ProbabilityRainFormulasTest, AllMethodsEachPeriodOnItsOwnPages) {
  Record(4, 1, {7, 13});
  PrintLastPartNo = 7;
  print::PrintIntensityFormulaComparison(target);
  EXPECT_TRUE(HasPart("5.降雨強度式の定数等及び確率雨量から計算した時間雨量と式による降雨強度の比較"));
  EXPECT_EQ(PageOf("(1)降雨強度式(Talbot式 1/100)"), 0);
  EXPECT_EQ(PageOf("(2)降雨強度式(Talbot式 1/25)"), 1);
  EXPECT_EQ(target.PageCount(), 2);  // part 7 is the last: no page after it
  EXPECT_FALSE(LastPageEmpty());
  EXPECT_EQ(target.FindText("確率雨量公式 ガンベル").size(), 4u);  // two tables a period
  EXPECT_EQ(target.FindText("偏差が最小の降雨強度式").size(), 2u);
}

TEST_F(ProbabilityRainFormulasTest, KimijimaAllMethodsTenCandidatesAndTheAdoptedRow) {
  Record(1, 1, {7});
  print::PrintIntensityFormulaComparison(target);
  EXPECT_FLOAT_EQ(PrintTableFontSize, 2.7f);
  EXPECT_EQ(target.FindText(" 式番号 ").size(), 5u);
  EXPECT_EQ(target.FindText("4/5").size(), 5u);
  EXPECT_EQ(target.FindText("   r10   ").size(), 5u);
  // The intensity tables start on the page after the constants.
  EXPECT_EQ(PageOf("   r10   "), PageOf(" 式番号 ") + 1);
  const auto mark = target.FindText("◎");
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_TRUE(mark[0].op->font.underline);
  EXPECT_EQ(target.FindText("　").size(), 49u);  // the other candidates of the five slots
  // The adopted formula is drawn with its constants.
  const auto& r = calc::RainProbLastResult;
  const int slot = r.chosenMethod[6], j = r.chosenExponent[6];
  ASSERT_GE(slot, 1);
  EXPECT_EQ(RainProbDrawA, r.fits[static_cast<size_t>(slot - 1)][6][static_cast<size_t>(j - 1)].a);
  EXPECT_EQ(RainProbDrawExponent, r.exponentTexts[static_cast<size_t>(j - 1)]);
  EXPECT_TRUE(Has(" t:(分) "));
  reporttest::ExpectInsidePages(target);
}

TEST_F(ProbabilityRainFormulasTest, OneMethodTalbotMarksWithoutUnderlineAndShermanExponent) {
  Record(4, 3, {7});
  print::PrintIntensityFormulaComparison(target);
  const auto mark = target.FindText("◎");
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_FALSE(mark[0].op->font.underline);
  EXPECT_TRUE(Has("採用降雨強度式"));
  EXPECT_TRUE(Has("確率雨量公式 ガンベル"));

  target.StartDoc();
  Record(3, 3, {7});
  print::PrintIntensityFormulaComparison(target);
  EXPECT_TRUE(Has("   nの値   "));
  const auto& r = calc::RainProbLastResult;
  EXPECT_TRUE(Has(FormatNumberPadded(r.exponentByPeriod[0][6], "0.00"))) << r.exponentByPeriod[0][6];
}

TEST_F(ProbabilityRainFormulasTest, OneMethodLandscapeTwoPeriodsAPage) {
  Record(2, 2, {7, 10, 13});
  Landscape();
  print::PrintIntensityFormulaComparison(target);
  const auto first = target.FindTextContaining("(1)降雨強度式");
  const auto second = target.FindTextContaining("(2)降雨強度式");
  const auto third = target.FindTextContaining("(3)降雨強度式");
  ASSERT_FALSE(first.empty() || second.empty() || third.empty());
  EXPECT_EQ(first[0].page, second[0].page);
  EXPECT_GT(second[0].x, first[0].x + 100);  // the right half
  EXPECT_EQ(third[0].page, first[0].page + 1);
  EXPECT_NEAR(third[0].x, first[0].x, 0.01);
  reporttest::ExpectInsidePages(target);
}

TEST_F(ProbabilityRainFormulasTest, HoursAddNoBlanksAroundTheUnit) {
  Record(4, 2, {7});
  calc::RainProbLastResult.durationUnit = "時間";
  print::PrintIntensityFormulaComparison(target);
  EXPECT_TRUE(Has("t:(時間)"));
}

// Ten durations or more fill a page per period; the last selected period need not be 1/1 for the
// part to end without an empty page.
TEST_F(ProbabilityRainFormulasTest, TenDurationsEndOnTheLastSelectedPeriod) {
  Record(4, 2, {7, 13}, 10);
  PrintLastPartNo = 7;
  print::PrintIntensityFormulaComparison(target);
  EXPECT_FALSE(LastPageEmpty());
  EXPECT_EQ(PageOf("(2)降雨強度式"), 1);
}

// Two-sided Iwai cannot hold the record: alone it has no formula to adopt, and among all five
// its tables say so instead of printing zeros as its intensities and fits.
TEST_F(ProbabilityRainFormulasTest, ANotApplicableMethodPrintsNoFormulaAndNoZeros) {
  struct Case {
    int method, kind;
    const char* label;
  } cases[] = {{6, 4, "採用降雨強度式"}, {6, 1, "偏差が最小の降雨強度式"}, {1, 4, "偏差が最小の降雨強度式"}};
  for (const Case& c : cases) {
    target.StartDoc();
    reporttest::ComputeTwoSidedUnfitRecord(c.method);
    RainProbFormulaKind = static_cast<vb::Integer>(c.kind);
    ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
    for (long k = 1; k <= 25; ++k) RainProbPeriodSelected(k) = k == 7 || k == 10 ? 1 : 0;
    print::PrintIntensityFormulaComparison(target);
    const auto labels = target.FindText(c.label);
    ASSERT_EQ(labels.size(), 2u) << c.method << c.kind;
    EXPECT_TRUE(target.FindTextContaining("0.000").empty() || c.method == 1) << c.method << c.kind;
    EXPECT_TRUE(target.FindText("   0.00").empty()) << c.method << c.kind;
    const auto notApplicable = target.FindTextContaining("適用外");
    if (c.method == 6) {
      // beside each label, where the formula would stand
      for (const auto& l : labels) {
        const bool beside = std::any_of(notApplicable.begin(), notApplicable.end(), [&](const pagemodel::TextHit& h) {
          return h.page == l.page && std::fabs(h.y - l.y) < 0.01 && h.x > l.x;
        });
        EXPECT_TRUE(beside) << c.kind;
      }
    } else {
      // constants, the 10-minute intensity and the fits of the two-sided slot, for each period
      EXPECT_EQ(notApplicable.size(), 2u * 4u);
    }
    reporttest::ExpectInsidePages(target);
  }
}

TEST(ProbabilityRainFormulasReview, Pages) {
  reporttest::ComputeProbabilityRainRecord(7, 30, 1);
  model::RainProbFormulaKind = 1;
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  for (long k = 1; k <= 25; ++k) model::RainProbPeriodSelected(k) = k == 7 ? 1 : 0;
  model::PrintOrientation = 1;
  model::PrintLastPartNo = 7;
  const auto draw = [](pagemodel::PrintTarget& t) {
    model::PrintSectionNumber = 5;
    print::PrintIntensityFormulaComparison(t);
  };
  reporttest::SaveChapterForReview("ProbabilityRainFormulas", draw);
  model::RainProbMethod = 4;
  model::RainProbFormulaKind = 4;
  ASSERT_TRUE(calc::RunProbabilityRainfall().ok);
  for (long k = 1; k <= 25; ++k) model::RainProbPeriodSelected(k) = k == 7 || k == 10 || k == 13 ? 1 : 0;
  reporttest::SaveLandscapeChapterForReview("ProbabilityRainFormulas", draw);
  // Two-sided Iwai alone on a record it cannot hold: parts 7 and 8 say 適用外.
  reporttest::ComputeTwoSidedUnfitRecord(6);
  for (long k = 1; k <= 25; ++k) model::RainProbPeriodSelected(k) = k == 7 || k == 10 ? 1 : 0;
  model::PrintLastPartNo = 8;
  reporttest::SaveChapterForReview("ProbabilityRainFormulas_not_applicable", [&](pagemodel::PrintTarget& t) {
    draw(t);
    model::PrintSectionNumber = 6;
    print::PrintIntensityFormulaTableByReturnPeriod(t);
  });
}

}  // namespace
