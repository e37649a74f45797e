#include "reports/channel_cross_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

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

std::string Collisions(const pagemodel::RecordingTarget& target) { return reporttest::TextCollisions(target); }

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
  SingleSection(2, 22, 2, 2, 2, 2);  // 30 m
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 2, 0);
  EXPECT_NEAR(x - 40, 10 + 70, 1e-3);  // 70 mm for a series
  x = 40;
  print::PrintChannelCrossSection(target, 1, 2, x, y, 2, 1);
  EXPECT_NEAR(x - 40, 10 + 30 * 70.0 / 18, 1e-3);
  // A later section too wide for the frame at that scale is drawn smaller, its labels inside.
  SingleSection(3, 40, 2, 2, 2, 2);  // 48 m: 187 mm
  x = 40;
  print::PrintChannelCrossSection(target, 1, 3, x, y, 2, 1);
  EXPECT_NEAR(x, PrintRightX - 15, 1e-3);
  reporttest::ExpectInsidePages(target);
  // The first again: the series keeps its scale.
  x = 40;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 2, 1);
  EXPECT_NEAR(x - 40, 10 + 70, 1e-3);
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
  EXPECT_EQ(target.FindText("1:2.0").size(), 4u);
  // The upper-left slope is 0.5 m high: its label keeps clear of the BL dimension above the berm.
  EXPECT_EQ(Collisions(target), "");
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
  // Below the bed values at the least, and below every label.
  EXPECT_GE(y, 50 + 5 + 4 * 2.5f + 6);
  for (const auto* op : OpsOf(pagemodel::OpKind::Text)) EXPECT_LE(op->points[0].y + op->heightMm, y) << op->text;
}

TEST_F(ChannelSectionTest, CoordinateSectionWithItsLowestPointAtTheEnd) {
  CoordinateSection({{0, 5}, {6, 3}, {12, 1}});
  vb::Single x = 40, y = 50;
  print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
  EXPECT_TRUE(Has("河床敷高=1.000"));
  reporttest::ExpectInsidePages(target);
}

struct Shape {
  const char* name;
  int type;  // 1 single, 2 compound
  float b, hl, hr, dl, dr, hul, hur, bl, br, ul, ur;
};

void EnterShape(int k, const Shape& h) {
  SingleSection(k, h.b, h.hl, h.hr, h.dl, h.dr);
  PondChannelSectionType(1, 1, 1, k) = h.type;
  PondChannelUpperLeftHeight(1, 1, 1, k) = h.hul;
  PondChannelUpperRightHeight(1, 1, 1, k) = h.hur;
  PondChannelLeftBermWidth(1, 1, 1, k) = h.bl;
  PondChannelRightBermWidth(1, 1, 1, k) = h.br;
  PondChannelUpperLeftSlope(1, 1, 1, k) = h.ul;
  PondChannelUpperRightSlope(1, 1, 1, k) = h.ur;
}

const Shape kShapes[] = {
    {"single", 1, 12, 2.5f, 3, 1.5f, 2, 0, 0, 0, 0, 0, 0},
    {"single narrow and deep", 1, 1.5f, 3, 3, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0},
    {"single wide and flat-banked", 1, 60, 1, 1.2f, 4, 3, 0, 0, 0, 0, 0, 0},
    {"single vertical walls", 1, 4, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {"compound with berms", 2, 18, 2.2f, 2.2f, 1.5f, 1.5f, 1, 1, 6, 4, 2, 2},
    {"compound narrow berms, steep", 2, 16, 2.5f, 2, 0.5f, 0.5f, 1.5f, 1.2f, 1, 1, 0.5f, 0.5f},
    {"compound wide berms, flat", 2, 14, 1.5f, 1.8f, 3, 3, 0.8f, 1, 20, 15, 3, 3},
    {"compound low", 2, 15, 0.5f, 0.4f, 1.5f, 1.5f, 0.3f, 0.3f, 4, 4, 2, 2},
};

// Every dimension, slope and the bed values of a section stand clear of each other and of every
// line, over single and compound shapes, narrow and wide, steep and flat, alone and in pairs.
TEST_F(ChannelSectionTest, LabelsStandClearOfEachOtherAndOfTheLines) {
  DesignMode = 1;  // room for two sections
  DimensionPondArrays();
  DimensionRiverArrays();
  // The weir tracing without a pond draws its channel's two ends as a lateral pond does: the pair
  // shares the width.
  PondDesignKind(1, 1) = 13;
  for (const auto& h : kShapes) {
    for (int size : {1, 2}) {
      SCOPED_TRACE(std::string(h.name) + (size == 1 ? " small" : " wide"));
      target.StartDoc();
      EnterShape(1, h);
      vb::Single x = 40, y = 50;
      print::PrintChannelCrossSection(target, 1, 1, x, y, size, 0);
      EXPECT_EQ(Collisions(target), "");
      for (const char* part : {"B=", "HL=", "HR=", "河床敷高=", "粗度係数="}) EXPECT_TRUE(HasPart(part)) << part;
      target.EndDoc();
    }
  }
  // Two ends side by side as the weir conditions draw them (bed values under the width), the
  // narrow end of a compound reach beside the wide one.
  for (int a = 0; a < 8; a += 3) {
    for (int b = 1; b < 8; b += 2) {
      SCOPED_TRACE(std::string(kShapes[a].name) + " beside " + kShapes[b].name);
      target.StartDoc();
      EnterShape(1, kShapes[a]);
      EnterShape(2, kShapes[b]);
      PondChannelSectionCount(1, 1, 1) = 2;
      vb::Single x = PrintLeftX + 20, y = 50;
      print::PrintChannelCrossSection(target, 2, 1, x, y, 2, 0, 2);
      x += 25;
      vb::Single y2 = 50;
      print::PrintChannelCrossSection(target, 2, 2, x, y2, 2, 1);
      EXPECT_EQ(Collisions(target), "");
      reporttest::ExpectInsidePages(target);
      target.EndDoc();
    }
  }
}

// How far (mm) the labels reading "1:slope" stand from the nearest drawn line of that slope
// (|dx/dy|), the furthest of them; a large figure when there is none.
double SlopeLabelDistance(const pagemodel::RecordingTarget& target, double slope) {
  const std::string text = "1:" + vb::Format(slope, "##0.0##");
  double worst = 1e9;
  bool any = false;
  for (const auto* label : target.OpsOfKind(0, pagemodel::OpKind::Text)) {
    if (label->text != text) continue;
    double best = 1e9;
    const double l = label->points[0].x, t = label->points[0].y, r = l + label->widthMm, b = t + label->heightMm;
    for (const auto* op : target.OpsOfKind(0, pagemodel::OpKind::Line)) {
      const auto &p = op->points[0], &q = op->points[1];
      const double dy = q.y - p.y;
      if (std::fabs(dy) < 0.2 || std::fabs(std::fabs((q.x - p.x) / dy) - slope) > 1e-3) continue;
      for (int k = 0; k <= 100; ++k) {
        const double x = p.x + (q.x - p.x) * k / 100, y = p.y + dy * k / 100;
        const double ex = std::max({l - x, 0.0, x - r}), ey = std::max({t - y, 0.0, y - b});
        best = std::min(best, std::hypot(ex, ey));
      }
    }
    worst = any ? std::max(worst, best) : best;
    any = true;
  }
  return worst;
}

struct ToolReach {
  const char* name;
  float b, hl, hr, hul, hur, bl, br;
};
const ToolReach kToolReaches[] = {
    {"berms and levees", 10, 2, 2, 1, 1, 3, 3},
    {"low levees", 12, 2.5f, 2.5f, 0.5f, 0.5f, 2, 2},
    {"narrow berms", 8, 1.5f, 1.5f, 1.2f, 1.2f, 0.5f, 0.5f},
    {"wide berms", 20, 2, 2, 1, 1, 10, 10},
};

// The two ends of a compound reach of the non-uniform flow tool, slopes 1:1.5, 1.6, 2.1 and 2.2,
// side by side as its report draws them from y; returns the y below them.
vb::Single DrawToolReach(pagemodel::PrintTarget& t, const ToolReach& h, vb::Single y) {
  engine::NonUniformSectionCount = 2;
  engine::NonUniformSectionShape = 2;
  engine::DimensionNonUniformFlowSectionArrays(2);
  for (int i = 1; i <= 2; ++i) {
    engine::NonUniformWidthB(i) = h.b;
    engine::NonUniformHeightHL(i) = h.hl, engine::NonUniformHeightHR(i) = h.hr;
    engine::NonUniformTopHUL(i) = h.hul, engine::NonUniformTopHUR(i) = h.hur;
    engine::NonUniformWidthBL(i) = h.bl, engine::NonUniformWidthBR(i) = h.br;
    engine::NonUniformSlopeDL(i) = 1.5f, engine::NonUniformSlopeDR(i) = 1.6f;
    engine::NonUniformSlopeUL(i) = 2.1f, engine::NonUniformSlopeUR(i) = 2.2f;
    engine::NonUniformBedHeight(i) = 8 + i;
    engine::NonUniformRoughness(i) = 0.035f;
  }
  vb::Single x = PrintLeftX + 20, y1 = y;
  print::PrintChannelCrossSection(t, 3, 1, x, y1, 2, 0);
  x += 25;
  vb::Single y2 = y;
  print::PrintChannelCrossSection(t, 3, 2, x, y2, 2, 1);
  return std::max(y1, y2);
}

// The first and the last section of the non-uniform flow tool's compound reach, drawn side by
// side as its report does: every slope label stands beside its own slope, whatever crowds it.
TEST_F(ChannelSectionTest, ToolSlopeLabelsStandBesideTheirSlopes) {
  for (const ToolReach& h : kToolReaches) {
    SCOPED_TRACE(h.name);
    target.StartDoc();
    DrawToolReach(target, h, 50);
    for (double slope : {1.5, 1.6, 2.1, 2.2}) EXPECT_LT(SlopeLabelDistance(target, slope), 2.5) << slope;
    EXPECT_EQ(Collisions(target), "");
    target.EndDoc();
  }
}

TEST_F(ChannelSectionTest, CoordinateLabelsStandClear) {
  const std::vector<std::vector<std::pair<float, float>>> sections = {
      {{0, 6}, {3, 4}, {8, 1.2f}, {14, 1}, {18, 3.5f}, {24, 6.2f}},
      {{0, 5}, {0.5f, 1}, {1.5f, 1}, {2, 5}},                      // narrow and steep
      {{0, 2}, {20, 1.5f}, {40, 1}, {60, 1.2f}, {80, 1.8f}},        // wide and flat
      {{0, 4}, {2, 3.8f}, {4, 2}, {5, 1}, {6, 1}, {7, 2}, {9, 4}},  // irregular, points close
  };
  for (const auto& points : sections) {
    SCOPED_TRACE(points.size());
    target.StartDoc();
    CoordinateSection(points);
    vb::Single x = 40, y = 50;
    print::PrintChannelCrossSection(target, 1, 1, x, y, 1, 0);
    EXPECT_EQ(Collisions(target), "");
    target.EndDoc();
  }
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

TEST(ChannelSectionReview, SavesTheToolsCompoundReaches) {
  reporttest::SetUpOnePondGrid();
  PrintOrientation = 1;
  reporttest::SaveChapterForReview("channel_cross_sections_tool", [](pagemodel::PrintTarget& t) {
    vb::Single y = PrintTopY + 10;
    for (const ToolReach& h : kToolReaches) y = DrawToolReach(t, h, y) + 10;
  });
}

TEST(ChannelSectionReview, SavesTheTwoEndsOfACompoundReach) {
  reporttest::SetUpOnePondGrid();
  DesignMode = 1;
  DimensionPondArrays();
  DimensionRiverArrays();
  PrintOrientation = 1;
  PondDesignKind(1, 1) = 11;
  PondChannelSectionCountCopy.ReDim(1, 1, 1);
  PondChannelSectionCountCopy(1, 1, 1) = 2;
  PondCalcSectionBedLevel.ReDim(1, 1, 1, 2);
  PondCalcSectionBedLevel(1, 1, 1, 1) = 4;
  PondCalcSectionBedLevel(1, 1, 1, 2) = 4.6f;
  reporttest::SaveChapterForReview("channel_cross_sections_compound", [](pagemodel::PrintTarget& t) {
    vb::Single top = PrintTopY + 10;
    for (const auto& [a, b] : {std::pair{4, 6}, std::pair{5, 7}, std::pair{0, 1}}) {
      EnterShape(1, kShapes[a]);
      EnterShape(2, kShapes[b]);
      PondChannelSectionCount(1, 1, 1) = 2;
      vb::Single x = PrintLeftX + 20, y = top;
      print::PrintChannelCrossSection(t, 2, 1, x, y, 2, 0, 2);
      x += 25;
      vb::Single y2 = top;
      print::PrintChannelCrossSection(t, 2, 2, x, y2, 2, 1);
      top = std::max(y, y2) + 10;
    }
  });
}

}  // namespace
