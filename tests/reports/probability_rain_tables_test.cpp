// The probability-rainfall report's cover and data tables, printed from a computed record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "probability_rain_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::OpKind;

// The cover and the data tables print from global state, which SetUp puts at known values. PageOf
// and PagesOf match a whole text, padding included, so the expected strings must carry their
// leading blanks.
class ProbabilityRainTablesTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    PrintCoverDate = 2;
    PrintSectionNumber = 1;
    PrintLastPartNo = 9;
    PrintPageCounter = 0;
  }
  int PageOf(const std::string& text) const {
    const auto hits = target.FindText(text);
    return hits.empty() ? -1 : hits[0].page;
  }
  // A heading may stand several times on one page. The set drops those repeats and shows exactly
  // which pages carry it.
  std::set<int> PagesOf(const std::string& text) const {
    std::set<int> pages;
    for (const auto& hit : target.FindText(text)) pages.insert(hit.page);
    return pages;
  }
};

TEST_F(ProbabilityRainTablesTest, CoverListsTheRecordAndThePartsPrinted) {
  reporttest::ComputeProbabilityRainRecord(2, 20);
  RainProbPrintParts(6) = 2;
  print::PrintProbabilityRainfallCover(target);
  EXPECT_TRUE(Has("確率雨量・降雨強度式の計算"));
  EXPECT_TRUE(Has("【タイトル】　観測所Ａの年最大雨量"));
  EXPECT_TRUE(Underlined("kansoku.rid"));
  EXPECT_TRUE(Underlined("トーマスプロット法,ガンベル法,対数正規法,岩井法(片側),岩井法(両側)"));
  EXPECT_TRUE(Has("【降雨強度式】   君島式"));
  EXPECT_TRUE(Has("  単位：分"));
  EXPECT_TRUE(Has("10,20"));
  // The twentieth date is S54, from 35 + 19 % 29 = 54, so the range ends before the builder's
  // years start over at S35.
  EXPECT_TRUE(Has("昭和35年～昭和54年(20年)"));
  for (const char* entry : {"年最大雨量の生データ一覧表", "確率雨量計算結果一覧表", "確率ごとの降雨強度式グラフ"})
    EXPECT_TRUE(Has(entry)) << entry;
  EXPECT_FALSE(Has("超過確率図"));  // part 6 off
  EXPECT_TRUE(Has("○○県土木部"));
  EXPECT_EQ(PrintChapterStartPages(1), 1);
  EXPECT_EQ(target.PageCount(), 2);  // a new page for the next part
}

// One duration allows no intensity formula, so the cover takes the shorter title. An empty record
// title drops its whole line, label included.
TEST_F(ProbabilityRainTablesTest, OneDurationCoverAndNoCoverWhenOff) {
  reporttest::ComputeProbabilityRainRecord(1, 15, 3);
  RainProbTitle.clear();
  print::PrintProbabilityRainfallCover(target);
  EXPECT_TRUE(Has("確率雨量の計算"));
  EXPECT_TRUE(Has("ガンベル法"));
  EXPECT_FALSE(HasPart("【タイトル】"));
  EXPECT_FALSE(Has("確率雨量と降雨強度式の値比較表"));  // parts 7-9 need two durations
  EXPECT_TRUE(Has("○○県土木部"));

  // StartDoc clears what the first cover drew; without it the check for an empty page would see
  // the old texts.
  target.StartDoc();
  RainProbPrintParts(1) = 2;
  print::PrintProbabilityRainfallCover(target);
  EXPECT_TRUE(Ops().empty());
}

// Five durations fit the portrait page, so seven split into 10 to 50 minutes on page 0 and 60 and
// 70 on page 1.
TEST_F(ProbabilityRainTablesTest, SevenDurationsInTwoGroupsWithTheirOwnHeadings) {
  reporttest::ComputeProbabilityRainRecord(7, 15);
  print::PrintAnnualMaxRawTable(target);
  EXPECT_FLOAT_EQ(PrintTableFontSize, 2.8f);
  EXPECT_TRUE(Has("1.年最大単位時間雨量の生データ一覧表"));
  EXPECT_EQ(PageOf("  50 分"), 0);
  EXPECT_EQ(PageOf("  60 分"), 1);
  EXPECT_EQ(PageOf("  70 分"), 1);
  EXPECT_EQ(PagesOf("継続時間"), (std::set<int>{0, 1}));
  // The first value of the second group is (20 + 14 + 0.25) * (1 + 0.6 * 5) = 137.000. It must
  // have the same font size as its heading.
  const auto first = target.FindText(FormatNumberPadded(RainProbRainfall(6, 1), "###0.000"));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].op->font.sizePt, target.FindText("  60 分")[0].op->font.sizePt);
  reporttest::ExpectInsidePages(target);
}

TEST_F(ProbabilityRainTablesTest, TwoHundredYearsInBlocksThatRepeatTheHeadings) {
  reporttest::ComputeProbabilityRainRecord(1, 200, 2);
  print::PrintAnnualMaxSortedTable(target);
  EXPECT_FLOAT_EQ(PrintTableFontSize, 4.0f);
  // Every number from 1 to 200 once, each block with its headings.
  for (int i : {1, 37, 38, 200}) EXPECT_EQ(target.FindText(FormatNumberPadded(static_cast<vb::Double>(i), "##0")).size() >= 1, true) << i;
  const auto headings = target.FindText(" 番　号 ");
  EXPECT_GE(headings.size(), 4u);
  // The rainfalls repeat after 23 * 7 = 161 years, so many values occur twice in 200. The largest,
  // 20 + 22 + 1.5 = 43.5 in year 41, and the smallest, 20 in year 161, occur once, so the first
  // sorted value is found once in either order.
  EXPECT_EQ(target.FindText(FormatNumberPadded(RainProbSortedRainfall(1, 1), "###0.000")).size(), 1u);
  reporttest::ExpectInsidePages(target);
}

// For rank i of N years Thomas gives i / (N + 1) and Hazen (2i - 1) / 2N. Ten years keep the
// fractions easy to check by hand.
TEST_F(ProbabilityRainTablesTest, PlottingPositionsByRank) {
  reporttest::ComputeProbabilityRainRecord(2, 10, 2);
  print::PrintThomasHazenTable(target);
  EXPECT_TRUE(Has("1.トーマス、ヘイズンの超過確率表"));
  EXPECT_TRUE(Has(" 0.09091"));  // Thomas 1/11
  EXPECT_TRUE(Has(" 0.05000"));  // Hazen 1/20
  EXPECT_TRUE(Has(" 0.95000"));  // Hazen 19/20
}

// The report's last part ends on its own page: no empty page after it.
TEST_F(ProbabilityRainTablesTest, TheLastPartLeavesNoNewPage) {
  reporttest::ComputeProbabilityRainRecord(2, 60);
  using Part = void (*)(print::ReportTarget&);
  // The order is that of the part numbers, since the loop takes parts[part - 1] and compares the
  // same number with PrintLastPartNo.
  const Part parts[] = {print::PrintProbabilityRainfallCover, print::PrintAnnualMaxRawTable,
                        print::PrintAnnualMaxSortedTable, print::PrintThomasHazenTable};
  for (int part = 1; part <= 4; ++part) {
    for (const bool last : {false, true}) {
      target.StartDoc();
      // The current line is global and StartDoc belongs to the target, so both are reset before
      // each part is drawn.
      PrintCurrentLine = 0;
      PrintLastPartNo = static_cast<vb::Integer>(last ? part : 9);
      parts[part - 1](target);
      const bool lastPageEmpty = target.Ops(target.PageCount() - 1).empty();
      EXPECT_EQ(lastPageEmpty, !last) << part;
    }
  }
}

TEST_F(ProbabilityRainTablesTest, ALongDateIsPrintedWhole) {
  reporttest::ComputeProbabilityRainRecord(1, 15, 2);
  // The date is replaced after the run, so only the printing meets it. Its 14 characters exceed
  // the ten-character column and must not be cut.
  RainProbDates(1, 3) = "1970.05.05 (b)";
  print::PrintAnnualMaxRawTable(target);
  EXPECT_TRUE(Has("1970.05.05 (b)"));
  EXPECT_TRUE(Has(" S36.03.15"));  // right-aligned in ten
}

TEST(ProbabilityRainTablesReview, Pages) {
  reporttest::ComputeProbabilityRainRecord(7, 30);
  model::PrintCoverDate = 1;
  model::PrintOrientation = 1;
  model::PrintLastPartNo = 4;
  const auto draw = [](pagemodel::PrintTarget& t) {
    // The lambda runs once for portrait and once for landscape, so it sets the section number
    // itself: 0 for the cover, then 1 to 3 for the tables.
    model::PrintSectionNumber = 0;
    print::PrintProbabilityRainfallCover(t);
    for (auto part : {print::PrintAnnualMaxRawTable, print::PrintAnnualMaxSortedTable, print::PrintThomasHazenTable}) {
      ++model::PrintSectionNumber;
      part(t);
    }
  };
  reporttest::SaveChapterForReview("ProbabilityRainTables", draw);
  reporttest::SaveLandscapeChapterForReview("ProbabilityRainTables", draw);
}

}  // namespace
