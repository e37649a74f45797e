// The guideline report's cover: title line, contents list by orientation, office and date at
// the foot, the frame and the page end; the portrait cover saved as PNG for review.
#include <gtest/gtest.h>

#include <string>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::OpKind;

class GuidelineCoverTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    SimpleTitle = "第1調整池";
    SimpleFileName = "region.dat";
    SimpleOfficeName = "設計事務所";
    PrintCoverDate = 1;
    PrintPageNumbers = 2;  // a print setting other reports' tests change
  }
  double Y(const std::string& text) const {
    const auto hits = target.FindText(text);
    // Texts stand with their bottom edge on y.
    return hits.empty() ? -1 : hits[0].op->points[0].y + hits[0].op->heightMm;
  }
  double X(const std::string& text) const {
    const auto hits = target.FindText(text);
    return hits.empty() ? -1 : hits[0].op->points[0].x;
  }
};

TEST_F(GuidelineCoverTest, PortraitLinesAndFoot) {
  print::PrintDisasterPreventionPondCoverPage(target);
  EXPECT_NEAR(Y("簡便法による洪水調節容量計算"), PrintTopY + 20, 1e-3);
  EXPECT_NEAR(Y("【タイトル】　第1調整池"), PrintTopY + 20 + 5 * 6, 1e-3);
  EXPECT_NEAR(Y("【データファイル名】　region.dat"), PrintTopY + 20 + 5 * 8, 1e-3);
  EXPECT_NEAR(Y("1.調整池の計算"), PrintTopY + 20 + 5 * 12, 1e-3);
  EXPECT_NEAR(X("1.調整池の計算"), PrintLeftX + 5 + 35, 1e-3);
  EXPECT_NEAR(Y("(4)洪水調節容量の計算"), PrintTopY + 20 + 5 * 17, 1e-3);
  EXPECT_NEAR(Y("静岡県土地利用事業の適正化に関する指導要綱"), PrintTopY + 20 + 5 * 21, 1e-3);
  EXPECT_NEAR(X("設計事務所"), (PrintLeftX + PrintRightX) / 2 - 1.875 * 5, 1e-3);
  EXPECT_NEAR(Y("設計事務所"), PrintTopY + 190, 1e-3);
  EXPECT_EQ(target.PageCount(), 2);  // the cover ends its page
}

TEST_F(GuidelineCoverTest, LandscapeEmptyTitleAndNoDate) {
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  SimpleTitle.clear();
  PrintCoverDate = 2;
  print::PrintDisasterPreventionPondCoverPage(target);
  EXPECT_TRUE(target.FindTextContaining("【タイトル】").empty());
  EXPECT_NEAR(Y("【データファイル名】　region.dat"), PrintTopY + 20 + 5 * 4, 1e-3);
  EXPECT_NEAR(X("1.調整池の計算"), PrintLeftX + 50 + 35, 1e-3);
  EXPECT_NEAR(Y("設計事務所"), PrintTopY + 125, 1e-3);
  // Title line, file, heading, seven contents lines and the office: no date.
  EXPECT_EQ(target.OpsOfKind(0, OpKind::Text).size(), 11u);
}

TEST(GuidelineCoverReview, SavedAsPng) {
  SimpleTitle = "第1調整池";
  SimpleFileName = "region.dat";
  SimpleOfficeName = "設計事務所";
  PrintOrientation = 1;
  reporttest::SaveChapterForReview("guideline_cover",
                                   [](pagemodel::PrintTarget& t) { print::PrintDisasterPreventionPondCoverPage(t); });
}

}  // namespace
