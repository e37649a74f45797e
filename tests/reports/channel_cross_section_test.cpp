#include "reports/channel_cross_section.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "engine/nonuniform_flow_file.h"
#include "print/report_chapters.h"
#include "reports/level_capacity_tables.h"
#include "report_test_support.h"

namespace {

using namespace model;

void SingleSection(int k, float b, float hl, float hr, float dl, float dr) {
  PondChannelSectionType(1, 1, 1, k) = 1;
  PondChannelBedWidth(1, 1, 1, k) = b;
  PondChannelLeftHeight(1, 1, 1, k) = hl;
  PondChannelRightHeight(1, 1, 1, k) = hr;
  PondChannelLeftSlope(1, 1, 1, k) = dl;
  PondChannelRightSlope(1, 1, 1, k) = dr;
  PondChannelBedSlope(1, 1, 1, k) = 500;
  PondChannelRoughness(1, 1, 1, k) = 0.03f;
}

void CoordinateSection(const std::vector<std::pair<float, float>>& points) {
  PondChannelSectionType(1, 1, 1, 1) = 3;
  PondChannelPointCount(1, 1, 1, 1) = static_cast<vb::Single>(points.size());
  PondChannelPointX.ReDim(1, 1, 1, 1, 50);
  PondChannelPointY.ReDim(1, 1, 1, 1, 50);
  for (size_t p = 0; p < points.size(); ++p) {
    PondChannelPointX(1, 1, 1, 1, static_cast<long>(p + 1)) = points[p].first;
    PondChannelPointY(1, 1, 1, 1, static_cast<long>(p + 1)) = points[p].second;
  }
}

class ChannelSectionTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    DimensionRiverArrays();  // the river and channel arrays whatever earlier tests left
    PrintOrientation = 1;
    PondRiverBedLevel(1, 1) = 8.5f;
  }
  std::vector<const pagemodel::DrawOp*> Lines() const { return OpsOf(pagemodel::OpKind::Line); }
};

TEST(CoordinateBed, SegmentOfTheLowestPoints) {
  const struct {
    std::vector<double> y;
    int i, j;
  } cases[] = {
      {{5, 2, 1, 3, 5}, 2, 3},     // beside the lower neighbour
      {{5, 2, 1, 1.5f, 5}, 3, 4},
      {{5, 1.5f, 1, 2, 5}, 2, 3},  // on the left
      {{5, 1, 1, 5}, 2, 3},        // a flat bed of two points
      {{1, 3, 5}, 1, 2},           // lowest first: its only neighbour
      {{5, 3, 1}, 2, 3},           // lowest last
      {{5, 1, 1, 1, 5}, 3, 4},     // three lowest points: the last two
  };
  for (const auto& k : cases) {
    int i = 0, j = 0;
    ASSERT_TRUE(reports::CoordinateBedSegment(k.y, i, j));
    EXPECT_EQ(i, k.i);
    EXPECT_EQ(j, k.j);
  }
  int i = 0, j = 0;
  EXPECT_FALSE(reports::CoordinateBedSegment({4}, i, j));
}

TEST_F(ChannelSectionTest, SingleSectionToScaleWithItsValues) {
  SingleSection(1, 10, 2, 3, 2, 2);  // 10 + 4 + 6 = 20 m on 35 mm
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
  // HL < HR: the left top lies (3 - 2) x 1.75 mm lower than the right top, which is 5 mm down.
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_FLOAT_EQ(lines[0]->points[0].y, 50 + 1.75f + 5);
  EXPECT_FLOAT_EQ(lines[4]->points[0].y, 55);
  // The bed: 10 m at 1.75 mm per m.
  EXPECT_NEAR(lines[2]->points[1].x - lines[2]->points[0].x, 17.5, 1e-4);
  EXPECT_TRUE(Has("河床敷高=8.500"));
  EXPECT_TRUE(Has("河床勾配 1/500.0"));
  EXPECT_TRUE(Has("粗度係数=0.0300"));
  EXPECT_TRUE(HasPart("B=10.000"));
  EXPECT_FLOAT_EQ(x, 40 + 5 + 35 + 5);
  EXPECT_FLOAT_EQ(reports::RiverSectionNextX, x + 40);
  EXPECT_EQ(PrintTextVertical, 0);
}

TEST_F(ChannelSectionTest, LaterDrawingsKeepTheFirstScale) {
  DesignMode = 1;  // room for more than one section
  DimensionPondArrays();
  DimensionRiverArrays();
  SingleSection(1, 10, 2, 2, 2, 2);  // 18 m
  SingleSection(2, 40, 2, 2, 2, 2);  // 48 m
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 2, 0);
  const vb::Single first = x - 40;
  x += 25;
  const vb::Single start = x;
  print::PrintChannelCrossSection(target, 1, 2, x, y, 2, 1);
  EXPECT_NEAR(first, 10 + 70, 1e-3);  // 70 mm for a series
  EXPECT_NEAR(x - start, 10 + 48 * 70.0 / 18, 1e-3);
}

TEST_F(ChannelSectionTest, CompoundSlopeLabelClearsTheBermDimension) {
  PondChannelSectionType(1, 1, 1, 1) = 2;
  PondChannelBedWidth(1, 1, 1, 1) = 10;
  PondChannelLeftHeight(1, 1, 1, 1) = PondChannelRightHeight(1, 1, 1, 1) = 2;
  PondChannelUpperLeftHeight(1, 1, 1, 1) = PondChannelUpperRightHeight(1, 1, 1, 1) = 0.5f;
  PondChannelLeftBermWidth(1, 1, 1, 1) = PondChannelRightBermWidth(1, 1, 1, 1) = 5;
  PondChannelLeftSlope(1, 1, 1, 1) = PondChannelRightSlope(1, 1, 1, 1) = 2;
  PondChannelUpperLeftSlope(1, 1, 1, 1) = PondChannelUpperRightSlope(1, 1, 1, 1) = 2;
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
  const auto ul = target.FindText("1:2.0");
  ASSERT_GE(ul.size(), 4u);
  // The upper-left slope is 0.5 m high: its label goes 5 mm above the left berm (y 55 + 0.5 s - 5).
  const double s = 35.0 / (1 + 5 + 4 + 10 + 4 + 5 + 1);
  bool moved = false;
  // Text ops record their top edge, 2 mm above the foot.
  for (const auto& h : ul) moved = moved || std::abs(h.op->points[0].y + 2 - (55 + 0.5 * s - 5)) < 0.6;
  EXPECT_TRUE(moved);
  EXPECT_TRUE(HasPart("HUL=0.500"));
  EXPECT_TRUE(HasPart("BR=5.000"));
}

TEST_F(ChannelSectionTest, ToolSectionsHaveNoBedSlope) {
  engine::NonUniformSectionCount = 2;
  engine::NonUniformSectionShape = 1;
  engine::DimensionNonUniformFlowSectionArrays(2);
  for (int i = 1; i <= 2; ++i) {
    engine::NonUniformWidthB(i) = 20;
    engine::NonUniformHeightHL(i) = engine::NonUniformHeightHR(i) = 3;
    engine::NonUniformSlopeDL(i) = engine::NonUniformSlopeDR(i) = 2;
    engine::NonUniformBedHeight(i) = 8 + i;
    engine::NonUniformRoughness(i) = 0.035f;
  }
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 3, 2, x, y, 2, 0);
  EXPECT_TRUE(Has("河床敷高=10.000"));
  EXPECT_FALSE(HasPart("河床勾配"));
}

TEST_F(ChannelSectionTest, CoordinateSectionBedFifteenMillimetresWide) {
  CoordinateSection({{0, 5}, {4, 1}, {10, 1}, {14, 5}});
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
  const auto lines = Lines();
  // Ground line, then the polyline: the bed is segment 2-3.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_NEAR(lines[2]->points[1].x - lines[2]->points[0].x, 15, 1e-4);
  EXPECT_TRUE(Has("(4.0,1.0)"));
  EXPECT_TRUE(Has("河床敷高=1.000"));
  EXPECT_FLOAT_EQ(y, 50 + 5 + 4 * 2.5f + 6);
}

TEST_F(ChannelSectionTest, CoordinateSectionWithItsLowestPointAtTheEnd) {
  CoordinateSection({{0, 5}, {6, 3}, {12, 1}});
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
  EXPECT_TRUE(Has("河床敷高=1.000"));
  reporttest::ExpectInsidePages(target);
}

TEST(ChannelSectionReview, SavesSingleCompoundAndCoordinateSections) {
  reporttest::SetUpOnePondGrid();
  DimensionRiverArrays();  // the river and channel arrays whatever earlier tests left
  PrintOrientation = 1;
  PondRiverBedLevel(1, 1) = 8.5f;
  reporttest::SaveChapterForReview("channel_cross_sections", [](pagemodel::PrintTarget& t) {
    SingleSection(1, 12, 2.5f, 3, 1.5f, 2);
    vb::Single x = PrintLeftX + 20, y = PrintTopY + 10;
    print::PrintChannelCrossSection(t, 1, 1, x, y, 2, 0);
    PondChannelSectionType(1, 1, 1, 1) = 2;
    PondChannelUpperLeftHeight(1, 1, 1, 1) = 1.2f;
    PondChannelUpperRightHeight(1, 1, 1, 1) = 1;
    PondChannelLeftBermWidth(1, 1, 1, 1) = 6;
    PondChannelRightBermWidth(1, 1, 1, 1) = 4;
    PondChannelUpperLeftSlope(1, 1, 1, 1) = 2;
    PondChannelUpperRightSlope(1, 1, 1, 1) = 2;
    x = PrintLeftX + 20, y += 25;
    print::PrintChannelCrossSection(t, 1, 1, x, y, 2, 0);
    CoordinateSection({{0, 6}, {3, 4}, {8, 1.2f}, {14, 1}, {18, 3.5f}, {24, 6.2f}});
    x = PrintLeftX + 20, y += 25;
    print::PrintChannelCrossSection(t, 1, 1, x, y, 1, 0);
  });
}

}  // namespace
