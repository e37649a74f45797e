// The two planned-sediment reports: labels, lines, blocks and pages.
#include <gtest/gtest.h>

#include <string>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/screen_state.h"
#include "model/settings_record.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "reports/sediment_reports.h"
#include "report_test_support.h"
#include "calc/planned_sediment.h"

namespace {

using namespace model;

// Checks the sediment label helpers and both planned-sediment reports by printing them onto a
// recording target and looking up the recorded texts with their pages and positions. The reports
// read global model state, so a test sets the orientation, fills the inputs, runs the matching
// calculation, sizes the page table and then prints. calc::PtaisaJkeisan goes with the
// yearly-removal report and calc::PtaisaKkeisan with the work-area report. The layout tests
// compare block positions between portrait and landscape, and the last test saves pages to look
// at.
TEST(SedimentLabelTest, LabelsAndTheirCentring) {
  struct Case {
    const char* name;
    const char* label;
    const char* centred;
  } cases[] = {
      {"非開発地", "非開発地", " 非開発地 "},
      {"原地", "原地", "   原地   "},
      {"１　開発地", "開発地", "  開発地  "},
      {"あいうえお", "あいうえお", "あいうえお"},
      {"abc原地", "abc原地", " abc原地  "},
      // Over ten bytes: printed without blanks.
      {"あいうえおかき", "あいうえおかき", "あいうえおかき"},
  };
  // The centring step starts from the expected label, so an error in cutting off the number does
  // not hide one in centring. Full-width characters count two of ten columns: 原地 takes four and
  // gets three blanks on both sides, while abc原地 takes seven and gets one on the left and two on
  // the right.
  for (const Case& c : cases) {
    EXPECT_EQ(reports::SedimentItemLabel(c.name), c.label) << c.name;
    EXPECT_EQ(reports::CentredSedimentLabel(c.label), c.centred) << c.name;
  }
}

// Fixture for both reports: SetUp prepares arrays, file path and portrait frame, and WorkArea adds
// inputs and results.
class SedimentReportTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    SedimentArea.ReDim(kSedimentItems, kSedimentYears);
    SedimentUnitVolume.ReDim(kSedimentNames);
    SedimentLandUseNames.ReDim(kSedimentNames);
    // The folder is there so that the test can see it cut off: the report is expected to show
    // taisa1.dat.
    SedimentFilePath = "/data/sed/taisa1.dat";
    AreaFormatWide = "###0.000";
    PrintPageNumbers = 2;
    Orientation(1);
  }
  // Orientation and page frame change together, because positions are compared with the frame's
  // globals.
  void Orientation(vb::Integer o) {
    PrintOrientation = o;
    SetPrintPageFrame(o);
  }
  // Items of equal unit volume and areas over `years` years, computed as the screen would.
  static void WorkArea(int items, int years, int nk) {
    // Needs at most four items, the length of the names array. Unit volumes are 150, 75, 50 and
    // 37.5; areas cycle through 1.0, 1.5 and 2.0, so item 1 starts with 2.0, 1.0, 1.5.
    SedimentCalcType = 1;
    SedimentItemCount = static_cast<vb::Integer>(items);
    SedimentDevelopmentYears = static_cast<vb::Integer>(nk);
    SedimentDesignYears = static_cast<vb::Integer>(years);
    const char* names[] = {"開発地", "非開発地", "原地", "その他"};
    for (int i = 1; i <= items; ++i) {
      SedimentLandUseNames(i) = names[i - 1];
      SedimentUnitVolume(i) = 150.0 / i;
      for (int j = 1; j <= years; ++j) SedimentArea(i, j) = 1.0 + 0.5 * ((i + j) % 3);
    }
    calc::PtaisaKkeisan();
    DimensionPageTable(static_cast<vb::Integer>(years + 5));
  }
  // The pointer leads into hits_, which the next call overwrites: finish with one hit before
  // asking for another. Null means the text was not printed.
  const pagemodel::TextHit* First(const std::string& part) {
    hits_ = target.FindTextContaining(part);
    return hits_.empty() ? nullptr : &hits_[0];
  }
  std::vector<pagemodel::TextHit> hits_;
};

// The expected volumes equal area × unit volume × (1 + 1/2 + 1/4 + 1/8 + 1/16 = 1.9375) for five
// years: 2 × 150 gives 581.25, 1.5 × 20 gives 58.125, together 639.375. The areas add up to 3.500.
TEST_F(SedimentReportTest, YearlyRemovalReport) {
  Orientation(1);
  SedimentCalcType = 2;
  SedimentItemCount = 2;
  SedimentDesignYears = 5;
  SedimentLandUseNames(1) = "１　開発地";
  SedimentLandUseNames(2) = "原地";
  SedimentUnitVolume(1) = 150;
  SedimentUnitVolume(2) = 20;
  SedimentArea(1, 1) = 2;
  SedimentArea(2, 1) = 1.5;
  calc::PtaisaJkeisan();
  DimensionPageTable(10);
  print::PrintSedimentVolumeAnnualRemovalReport(target);
  EXPECT_EQ(target.PageCount(), 1);
  EXPECT_TRUE(Has("計画堆砂量の計算(毎年堆積土砂を除去する場合)"));
  EXPECT_TRUE(HasPart("ファイル名 taisa1.dat"));
  EXPECT_TRUE(HasPart("設計堆積年数  N= 5(年)"));
  EXPECT_TRUE(HasPart("N-1"));
  EXPECT_TRUE(HasPart("i=0"));
  EXPECT_TRUE(HasPart("  開発地  "));
  EXPECT_TRUE(HasPart("   原地   "));
  EXPECT_TRUE(HasPart("計画堆砂量(計)"));
  EXPECT_TRUE(HasPart("      581"));
  EXPECT_TRUE(HasPart("       58"));
  EXPECT_TRUE(HasPart("      639"));
  EXPECT_TRUE(HasPart("   3.500"));
  reporttest::ExpectInsidePages(target);
}

TEST_F(SedimentReportTest, WorkAreaReportOfOneItem) {
  Orientation(1);
  WorkArea(1, 4, 2);
  SedimentLandUseNames(1) = "開発地";
  const double areas[] = {1.0, 0.5, 2.0, 2.0};
  for (int j = 0; j < 4; ++j) SedimentArea(1, j + 1) = areas[j];
  // WorkArea already calculated with its own areas, so the results must be computed again after
  // the areas are replaced.
  calc::PtaisaKkeisan();
  print::PrintSedimentByWorkAreaReport(target);
  EXPECT_EQ(target.PageCount(), 1);
  EXPECT_TRUE(Has("計画堆砂量の計算(工事工区面積により算出する場合)"));
  EXPECT_TRUE(HasPart("開発年数　　　NK= 2(年)"));
  // A single block titled by its label alone, no totals block.
  ASSERT_NE(First("         開発地"), nullptr);
  EXPECT_EQ(First("3-"), nullptr);
  const auto* vmax = First("Vmax=");
  ASSERT_NE(vmax, nullptr);
  // Searching the text of the same draw operation ties the number to its label; a 900 elsewhere in
  // the table would not count.
  EXPECT_NE(vmax->op->text.find("900"), std::string::npos);
  const auto* vnmax = First("Vnmax=");
  ASSERT_NE(vnmax, nullptr);
  // The largest yearly product is 2.0 × 150 = 300. Years 3 and 4 share it, and the text expected
  // below names year 3.
  EXPECT_NE(vnmax->op->text.find("300"), std::string::npos);
  EXPECT_TRUE(HasPart(" 3 年目)"));
  reporttest::ExpectInsidePages(target);
}

// Two items give three numbered blocks, the last being the totals.
TEST_F(SedimentReportTest, LandscapeBlocksStandSideBySide) {
  Orientation(2);
  WorkArea(2, 3, 3);
  print::PrintSedimentByWorkAreaReport(target);
  const auto b1 = target.FindTextContaining("3-1.");
  const auto b2 = target.FindTextContaining("3-2.");
  const auto b3 = target.FindTextContaining("3-3.求める計画堆砂量（各項目の計）");
  ASSERT_EQ(b1.size(), 1u);
  ASSERT_EQ(b2.size(), 1u);
  ASSERT_EQ(b3.size(), 1u);
  EXPECT_EQ(b1[0].page, b2[0].page);
  EXPECT_DOUBLE_EQ(b1[0].y, b2[0].y);
  // The right block's title stands 58 blanks in, its table 126 mm from the left margin.
  EXPECT_EQ(b2[0].op->text.rfind(std::string(58, ' ') + "3-2.", 0), 0u);
  // Both titles carry their offset as leading blanks in the text; rfind from position 0 tests that
  // the text starts with them.
  EXPECT_EQ(b1[0].op->text.rfind(std::string(5, ' ') + "3-1.", 0), 0u);
  EXPECT_GT(b3[0].y, b1[0].y);
  reporttest::ExpectInsidePages(target);
}

// Same data as the landscape test, so the change from side by side to stacked comes from the
// orientation alone.
TEST_F(SedimentReportTest, PortraitBlocksFollowEachOther) {
  Orientation(1);
  WorkArea(2, 3, 3);
  print::PrintSedimentByWorkAreaReport(target);
  const auto b1 = target.FindTextContaining("3-1.");
  const auto b2 = target.FindTextContaining("3-2.");
  ASSERT_EQ(b2.size(), 1u);
  EXPECT_GT(b2[0].y, b1[0].y);
  EXPECT_DOUBLE_EQ(b2[0].x, b1[0].x);
}

TEST_F(SedimentReportTest, PagesOfLongTablesStayInside) {
  struct Case {
    vb::Integer orientation;
    int items, years;
    int pages;
  } cases[] = {{1, 4, 20, 6}, {2, 4, 20, 5}, {2, 2, 10, 4}, {2, 3, 10, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.orientation) + "/" + std::to_string(c.items) + "/" + std::to_string(c.years));
    // Starting a new document drops the pages of the case before, which the page count would
    // otherwise include.
    target.StartDoc();
    Orientation(c.orientation);
    WorkArea(c.items, c.years, 3);
    print::PrintSedimentByWorkAreaReport(target);
    EXPECT_EQ(target.PageCount(), c.pages);
    reporttest::ExpectInsidePages(target);
    // Nothing above the frame's top, the right blocks included.
    for (int p = 0; p < target.PageCount(); ++p)
      for (const auto& op : target.Ops(p))
        for (const auto& pt : op.points) ASSERT_GE(pt.y, PrintTopY - 6) << "page " << p;
    if (c.orientation == 2) {
      const auto b1 = target.FindTextContaining("3-1.");
      const auto b2 = target.FindTextContaining("3-2.");
      ASSERT_EQ(b2.size(), 1u);
      EXPECT_EQ(b1[0].page, b2[0].page);
      EXPECT_DOUBLE_EQ(b1[0].y, b2[0].y);
    }
  }
}

TEST_F(SedimentReportTest, ReviewPages) {
  WorkArea(3, 6, 3);
  reporttest::SaveChapterForReview("sediment_work_area", [](pagemodel::PrintTarget& t) {
    print::PrintSedimentByWorkAreaReport(t);
  });
  reporttest::SaveLandscapeChapterForReview("sediment_work_area", [](pagemodel::PrintTarget& t) {
    print::PrintSedimentByWorkAreaReport(t);
  });
  // The removal pages reuse the areas, unit volumes and six design years left by WorkArea; the
  // type and the results are what change.
  SedimentCalcType = 2;
  SedimentItemCount = 3;
  calc::PtaisaJkeisan();
  reporttest::SaveChapterForReview("sediment_removal", [](pagemodel::PrintTarget& t) {
    print::PrintSedimentVolumeAnnualRemovalReport(t);
  });
}

}  // namespace
