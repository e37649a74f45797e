// The level-discharge-storage chapter: thinning, headings, blocks across and down the pages.
#include "reports/level_discharge_table.h"

#include <gtest/gtest.h>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/pagemodel/document_target.h"
#include "platform/printer/document_output.h"
#include "platform/printer/qt_font_metrics.h"
#include "print/report_chapters.h"
#include "../print/print_fixture.h"
#include "report_test_support.h"

namespace {

using namespace model;
using reports::LevelTableRows;
using reports::LevelTableStride;

TEST(LevelTableRows, StrideByPitchAndTheTopRowOnce) {
  struct Case {
    int printPitch;
    float pitch;
    int stride;
  } cases[] = {{1, 0.01f, 1}, {2, 0.01f, 10}, {2, 0.02f, 5}, {2, 0.05f, 2}, {2, 0.1f, 1}, {2, 0.03f, 1}, {2, 0, 1}};
  // A pitch of 0.03 does not go into 0.1 a whole number of times and a pitch of 0 cannot be
  // divided by; both expect a stride of 1, so no row is left out.
  for (const auto& c : cases) EXPECT_EQ(LevelTableStride(c.printPitch, c.pitch), c.stride) << c.pitch;
  // Stride 10 lands on row 21 by itself, so the top row must not be added a second time; with 25
  // rows it stops at 21 and row 25 is appended.
  EXPECT_EQ(LevelTableRows(21, 10), (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(LevelTableRows(25, 10), (std::vector<int>{1, 11, 21, 25}));
  // A stride of 0 counts as 1, since stepping by 0 would never reach the top row.
  EXPECT_EQ(LevelTableRows(3, 0), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(LevelTableRows(0, 10).empty());
}

TEST(LevelTableRows, CenterTextToHeaderWidth) {
  // Widths count half-width kana as one and full-width characters as two. Five of ten leaves five
  // blanks, two before and three after; 放流管 takes six and gets two on each side. A name as wide as
  // the header or wider comes back unpadded and uncut.
  EXPECT_EQ(reports::CenterTextToHeaderWidth("ｵﾘﾌｨｽ", 10), "  ｵﾘﾌｨｽ   ");  // CInt(2.5) is 2
  EXPECT_EQ(reports::CenterTextToHeaderWidth("放流管", 10), "  放流管  ");
  EXPECT_EQ(reports::CenterTextToHeaderWidth("洪水吐放流量", 12), "洪水吐放流量");
  EXPECT_EQ(reports::CenterTextToHeaderWidth("長い施設名称です", 10), "長い施設名称です");
}

// A pond of two outlets and a table of `rows` levels at 0.01 m.
void SetUpTable(int rows, int cases = 1) {
  reporttest::SetUpOnePondGrid();
  DischargeFormat = "##0.000";
  PrintSectionNumber = 5;
  PrintAllCases = 1;
  PrintOrientation = 1;
  FujiOutletCriterion = 0;
  PondCaseCount(1, 1) = cases;
  PondAdoptedCase(1, 1) = 1;
  PondOutletCount(1, 1) = 2;
  PondDischargePitch(1, 1) = 0.01f;
  PondStorageTableRows(1, 1) = rows;
  PondCalcOutletType(1, 1, 1, 1) = 0;
  PondCalcOutletWidth(1, 1, 1, 1) = 0.3f;
  PondCalcOutletHeight(1, 1, 1, 1) = 0.2f;
  PondCalcOutletType(1, 1, 2, 1) = 8;
  PondSectionSillHeight(1, 1, 1, 1) = 10.0;
  PondSectionSillHeight(1, 1, 2, 1) = 11.0;
  // Index 3, one past the two outlets, holds the spillway: its 5 by 0.5 opening and its sill at 12
  // m come out in the heading as 5.000*0.500 and HWL=12.000.
  PondCalcOutletType(1, 1, 3, 1) = 1;
  PondCalcOutletWidth(1, 1, 3, 1) = 5;
  PondCalcOutletHeight(1, 1, 3, 1) = 0.5f;
  PondCalcSillHeight(1, 1, 3) = 12.0;
  RouteTableLevelSeries.ReDim(1, rows);
  RouteTableStorageSeries.ReDim(1, rows);
  // The second index separates the normal discharge (1) from the after-rain discharge (2); the
  // loop below fills only the first.
  RouteTableValues.ReDim(1, 2, 4, rows);
  for (int r = 1; r <= rows; ++r) {
    // Row 5 is at 10 + 0.01 × 4 = 10.040 m with a storage of 25 × 4 = 100, the figures the
    // one-page test looks for.
    RouteTableLevelSeries(1, r) = 10 + 0.01 * (r - 1);
    RouteTableStorageSeries(1, r) = 25.0 * (r - 1);
    for (int i = 1; i <= 4; ++i) RouteTableValues(1, 1, i, r) = 0.001 * r * i;
  }
}

class LevelTableTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    DimensionPageTable(60);
    // This global outlives a test and SetUpTable does not touch it, so the 2 set by the thinning
    // test would otherwise thin the tables of later tests.
    LevelTablePrintPitch = 1;
  }
  bool Has(const std::string& s) const { return !target.FindText(s).empty() || !target.FindTextContaining(s).empty(); }
};

TEST_F(LevelTableTest, HeadingsAndRowsOfOnePage) {
  SetUpTable(5);
  print::PrintLevelDischargeStorageTable(target);
  EXPECT_TRUE(Has("5. 水位・放流量・貯留量(計算水位ピッチ=0.01m)"));
  EXPECT_TRUE(Has("  ｵﾘﾌｨｽ 1 "));
  EXPECT_TRUE(Has("洪水吐放流量"));
  EXPECT_TRUE(Has("HL1=10.000"));
  EXPECT_TRUE(Has("HWL=12.000  "));
  EXPECT_TRUE(Has("ﾛ0.300*0.200"));
  EXPECT_TRUE(Has("ﾛ  5.000*0.500"));
  EXPECT_TRUE(Has("  10.040"));
  EXPECT_TRUE(Has("    100.00"));
  EXPECT_TRUE(target.FindTextContaining("実際の計算は").empty());
  EXPECT_TRUE(target.FindTextContaining("Case No.").empty());
  EXPECT_EQ(target.PageCount(), 2);  // the chapter ends its page
}

TEST_F(LevelTableTest, ThinnedRowsAddTheTopAndTheNote) {
  SetUpTable(25, 2);
  // Pitch 0.01 m now gives stride 10, so rows 1, 11, 21 and the top row 25 print: 10.000, 10.100,
  // 10.200 and 10.240. Row 2 at 10.010 is skipped.
  LevelTablePrintPitch = 2;
  print::PrintLevelDischargeStorageTable(target);
  EXPECT_TRUE(Has("  10.100"));
  EXPECT_TRUE(Has("  10.200"));
  EXPECT_TRUE(Has("  10.240"));
  EXPECT_FALSE(Has("  10.010"));
  EXPECT_FALSE(target.FindTextContaining("実際の計算は、10.000m～10.240mまでを0.01mピッチ").empty());
  EXPECT_FALSE(target.FindTextContaining("--- Case No.1 / Case No.2").empty());
}

TEST_F(LevelTableTest, AfterRainDischargeInTheSameCell) {
  SetUpTable(3);
  FujiOutletCriterion = 1;
  // Row 2 of the first column already holds 0.001 × 2 × 1 = 0.002; the after-rain value has to
  // follow it in brackets within the same cell.
  RouteTableValues(1, 2, 1, 2) = 0.5;
  print::PrintLevelDischargeStorageTable(target);
  EXPECT_TRUE(Has("  0.002(  0.500)"));
  FujiOutletCriterion = 0;
}

TEST_F(LevelTableTest, LongTableRunsInBlocksThatStayInsideThePage) {
  SetUpTable(601);
  print::PrintLevelDischargeStorageTable(target);
  // The closing page break adds a page, as the five-row table's count of 2 shows, so more than 3
  // means that the table itself runs over at least three.
  ASSERT_GT(target.PageCount(), 3);
  reporttest::ExpectInsidePages(target);
  // Every level printed once.
  EXPECT_EQ(target.FindText("  10.000").size(), 1u);
  // Row 601 is 10 + 0.01 × 600 = 16.000, the last level; finding it exactly once shows that the
  // final block neither drops nor repeats it.
  EXPECT_EQ(target.FindText("  16.000").size(), 1u);
}

TEST(LevelTablePage, SavedForReview) {
  reporttest::SaveChapterForReview("level_discharge_storage", [](pagemodel::PrintTarget& target) {
    LevelTablePrintPitch = 1;
    SetUpTable(120);
    print::PrintLevelDischargeStorageTable(target);
  });
}

}  // namespace
