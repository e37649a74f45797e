/*
 * Compares flow area, wetted perimeter, hydraulic radius and top width with known values for
 * single, compound and coordinate sections and for level tables. Geometry and water level go into
 * global model variables, and results come back by reference or, for the tables, in global arrays.
 * Two settings shape the outcome: SectionExtensionMode decides how the banks continue above their
 * top, and a crest below the water cuts off the pond side. Both are globals, so a value lasts
 * until something changes it.
 */
#include "engine/channel_section.h"

#include <gtest/gtest.h>

#include "engine/nonuniform_flow_file.h"
#include "lateral_fixture.h"

namespace enginetest {
namespace {

class ChannelSection : public LateralFixture {
 protected:
  struct Props {
    Single A = 0, P = 0, W = 0;
    Double R = 0;
  };
  // Calculation section 1 at the level, mode 1 (cut at the crest).
  Props AtLevel(float bed, float level, double crest = 1000, Integer mode = 1) {
    // The water level goes in twice, as LateralChannelLevel and as the depth above the bed, and
    // the two must describe the same water. The default crest of 1000 lies above the levels used,
    // so nothing is cut.
    PondCalcSectionBedLevel(1, 1, 1, 1) = bed;
    PondCalcSectionWeirSill(1, 1, 1, 1) = crest;
    LateralChannelLevel = level;
    Props p;
    ComputeChannelSectionProperties(mode, level - bed, p.A, p.R, p.P, p.W, 1);
    return p;
  }
  // Section 1 of the non-uniform flow tool (mode 3).
  Props Tool(int shape, float bed, float level) {
    NonUniformSectionShape = static_cast<Integer>(shape);
    NonUniformBedHeight(1) = bed;
    NonUniformLevel(1) = level;
    Props p;
    ComputeChannelSectionProperties(3, level - bed, p.A, p.R, p.P, p.W, 1);
    return p;
  }
  void ToolSection(float B, float HL, float HR, float DL, float DR, float BL = 0, float BR = 0, float UL = 0,
                   float UR = 0, float HUL = 0, float HUR = 0) {
    // Has to come first, because the assignments below index the arrays it dimensions.
    DimensionNonUniformFlowSectionArrays(50);
    NonUniformWidthB(1) = B;
    NonUniformHeightHL(1) = HL;
    NonUniformHeightHR(1) = HR;
    NonUniformSlopeDL(1) = DL;
    NonUniformSlopeDR(1) = DR;
    NonUniformWidthBL(1) = BL;
    NonUniformWidthBR(1) = BR;
    NonUniformSlopeUL(1) = UL;
    NonUniformSlopeUR(1) = UR;
    NonUniformTopHUL(1) = HUL;
    NonUniformTopHUR(1) = HUR;
  }
};

void ExpectProps(double A, double P, double W, Single a, Single p, Single w, Double r) {
  EXPECT_NEAR(a, A, 0.0005);
  EXPECT_NEAR(p, P, 0.0005);
  // A negative W marks a width that is not compared. The radius is skipped at zero perimeter to
  // avoid the division.
  if (W >= 0) {
    EXPECT_NEAR(w, W, 0.0005);
  }
  if (P > 0) {
    EXPECT_NEAR(r, A / P, 0.0005);
  }
}

TEST_F(ChannelSection, SingleSectionByThePointMethod) {
  ToolSection(2, 2, 2, 1, 1);
  Props p = Tool(1, 10, 11);
  ExpectProps(3.000, 4.828, 4.000, p.A, p.P, p.W, p.R);
  EXPECT_NEAR(p.R, 0.621, 0.0005);
  SectionExtensionMode = 1;
  p = Tool(1, 10, 13);
  // Mode 1 puts vertical walls on the banks, which end at height 2: area 8 + 6 x 1 = 14, perimeter
  // 7.657 + 2 = 9.657.
  ExpectProps(14.000, 9.657, 6.000, p.A, p.P, p.W, p.R);
  SectionExtensionMode = 2;
  p = Tool(1, 10, 13);
  // Mode 2 carries the bank slopes on, so the top widens from 6 to 8 and the last metre adds 7
  // instead of 6.
  ExpectProps(15.000, 10.485, 8.000, p.A, p.P, p.W, p.R);
}

TEST_F(ChannelSection, WeirCutOnThePondSide) {
  Section(1, 1, 2, 2, 2, 1, 1);
  Props p = AtLevel(10, 11, 11.5);
  ExpectProps(3.000, 4.828, 4.000, p.A, p.P, p.W, p.R);
  p = AtLevel(10, 12, 11.5);
  // The crest lies 0.5 below the water. The triangle beyond the vertical through it is lost, 8 -
  // 0.5 x 0.5 / 2 = 7.875, and the bank counts only up to the crest: 2 + 2.828 + 1.5 x 1.414 =
  // 6.950.
  ExpectProps(7.875, 6.950, 5.523, p.A, p.P, p.W, p.R);
  // Without a weir at the section the whole outline is wet.
  p = AtLevel(10, 12, 1000);
  ExpectProps(8.000, 7.657, 6.000, p.A, p.P, p.W, p.R);
}

TEST_F(ChannelSection, PondSideMirrorsTheDimensions) {
  // Different banks: only the weir cut depends on which bank is the pond's.
  Section(1, 1, 2, 2, 3, 1, 2);
  LateralPondSide = 1;
  const Props right = AtLevel(0, 1.5);
  LateralPondSide = 2;
  const Props left = AtLevel(0, 1.5);
  EXPECT_NEAR(right.A, left.A, 1e-5);
  EXPECT_NEAR(right.P, left.P, 1e-5);
  EXPECT_NEAR(right.W, left.W, 1e-5);
  LateralPondSide = 1;
  // The crest is now 0.5 below the water. With bank slopes of 1 and 2 the lost triangles are 0.125
  // and 0.25, so the areas must differ.
  const Props cutRight = AtLevel(0, 1.5, 1.0);
  LateralPondSide = 2;
  const Props cutLeft = AtLevel(0, 1.5, 1.0);
  EXPECT_NE(cutRight.A, cutLeft.A);
}

TEST_F(ChannelSection, CompoundSectionBerms) {
  ToolSection(3, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1);
  Props p = Tool(2, 0, 0.5);
  ExpectProps(1.750, 4.414, 4.000, p.A, p.P, p.W, p.R);
  p = Tool(2, 0, 1.5);
  // The low-water channel holds (3 + 5) / 2 = 4. Above it the width starts at 5 + 2 + 2 = 9 and
  // reaches 11 after 0.5, which adds 5.
  ExpectProps(9.000, 12.064, 11.000, p.A, p.P, p.W, p.R);
  // A vertical right low-water bank climbed from the toe to the berm.
  ToolSection(3, 1, 1, 1, 0, 2, 10, 2, 2, 1, 1);
  SectionExtensionMode = 2;
  p = Tool(2, 0, 1.5);
  // The vertical bank adds its height of 1 to the perimeter: 3 + 1.414 + 1 + 12 of berms + 2.236 =
  // 19.650.
  ExpectProps(12.000, 19.650, 18.000, p.A, p.P, p.W, p.R);
}

TEST(SectionByDimensions, HalfOutlines) {
  struct Case {
    int shape, extension;
    // A value of -1 is not compared. At h = 1.0 the compound section is filled just to its berms,
    // and the width is still 5, not 9.
    double h, A, P, W;
  };
  // Single B = 2, HL = HR = 2, slopes 1; compound B = 3, all heights 1, slopes 1, berms 2, upper slopes 2.
  const Case cases[] = {{1, 1, 1.0, 3.000, 4.828, 4.000},   {1, 1, 3.0, 14.000, 9.657, 6.000},
                        {1, 2, 3.0, 15.000, 10.485, 8.000}, {1, 1, 0.0, 0.000, 2.000, 0.000},
                        {2, 1, 0.5, 1.750, 4.414, 4.000},   {2, 1, 1.0, 4.000, 5.828, 5.000},
                        {2, 1, 1.5, 9.000, 12.064, 11.000}, {2, 1, 2.5, 21.500, -1, -1},
                        {2, 2, 2.5, 22.000, -1, -1}};
  for (const Case& c : cases) {
    // The mode matters only above the bank top. The compound section holds 15 at height 2, and the
    // next 0.5 adds 13 x 0.5 = 6.5 with walls or 14 x 0.5 = 7 with slopes.
    model::SectionExtensionMode = static_cast<Integer>(c.extension);
    double A, P, R, W;
    if (c.shape == 1) ComputeSectionPropertiesFromDimensions(c.h, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, A, P, R, W);
    else ComputeSectionPropertiesFromDimensions(c.h, 2, 3, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, A, P, R, W);
    EXPECT_NEAR(A, c.A, 0.0005) << c.shape << " " << c.h;
    if (c.P >= 0) {
      EXPECT_NEAR(P, c.P, 0.0005) << c.shape << " " << c.h;
    }
    if (c.W >= 0) {
      EXPECT_NEAR(W, c.W, 0.0005) << c.shape << " " << c.h;
    }
    // Mirroring the banks changes nothing.
    double A2, P2, R2, W2;
    if (c.shape == 2) {
      ComputeSectionPropertiesFromDimensions(c.h, 2, 3, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, A2, P2, R2, W2);
      EXPECT_DOUBLE_EQ(A, A2);
      EXPECT_DOUBLE_EQ(P, P2);
    }
  }
}

TEST_F(ChannelSection, StartSectionModeUsesTheDimensions) {
  Section(1, 1, 2, 2, 2, 1, 1);
  // Mode 2 has to agree with the result of the tool's mode 3 for the same shape and depth.
  const Props p = AtLevel(10, 11, 1000, 2);
  ExpectProps(3.000, 4.828, 4.000, p.A, p.P, p.W, p.R);
}

TEST_F(ChannelSection, CoordinateSections) {
  const std::vector<std::pair<float, float>> valley = {{0, 5}, {2, 3}, {4, 0}, {6, 0}, {8, 3}, {10, 5}};
  Points(1, valley);
  Props p = AtLevel(0, 2);
  ExpectProps(6.667, 6.807, -1, p.A, p.P, p.W, p.R);
  SectionExtensionMode = 1;
  p = AtLevel(0, 6);
  // Area 28 up to the outermost points at 5, plus 10 x 1 between vertical walls.
  ExpectProps(38.000, 16.868, -1, p.A, p.P, p.W, p.R);
  SectionExtensionMode = 2;
  p = AtLevel(0, 6);
  ExpectProps(39.000, 17.696, -1, p.A, p.P, p.W, p.R);
  // Crest at 3 on the right bank: the vertical through the crest crossing bounds the flow.
  SectionExtensionMode = 1;
  LateralPondSide = 1;
  p = AtLevel(0, 4, 3);
  // The full area at level 4 is 19, less a triangle of 0.5. The cutting vertical is no wall, so it
  // adds nothing to the perimeter.
  ExpectProps(18.500, 10.625, -1, p.A, p.P, p.W, p.R);
  // Relative heights are raised to the bed.
  p = AtLevel(12.3f, 14.3f);
  EXPECT_NEAR(p.A, 6.667, 0.001);
  Points(1, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {6, 0}, {8, 4}});
  p = AtLevel(0, 1.5);
  // The left bank is wet over one whole segment and half of the next: area 3 + 1.125 + 0.5625 =
  // 4.6875.
  ExpectProps(4.688, 5.798, -1, p.A, p.P, p.W, p.R);
}

TEST_F(ChannelSection, LevelTables) {
  // Form 2: widths 2 at the bed, 4 one metre up, 6 two metres up.
  for (auto* a : {&PondSectionCoordRow1, &PondSectionCoordRow2, &PondSectionCoordRow3}) a->ReDim(1, 1, 1, 1, 14);
  // Row 1 holds the bed width as its perimeter, and each later row only the length added since the
  // row below.
  for (int i = 1; i <= 14; ++i) {
    PondSectionCoordRow1(1, 1, 1, 1, i) = static_cast<Single>(10 + (i - 1));
    PondSectionCoordRow2(1, 1, 1, 1, i) = static_cast<Single>(2 + 2 * (i - 1));
    PondSectionCoordRow3(1, 1, 1, 1, i) = i == 1 ? 2.0f : 2.828f;
  }
  PondCalcSectionWeirSill(1, 1, 1, 1) = 1000;
  LateralChannelLevel = 10.5f;
  ComputeSectionPropertiesFromWidthTable(1);
  EXPECT_NEAR(PondCalcSectionTopWidth(1, 1, 1), 3, 1e-5);
  EXPECT_NEAR(PondCalcSectionArea(1, 1, 1), (3 + 2) / 2.0 * 0.5, 1e-5);
  LateralChannelLevel = 11;  // exactly at a row: the strips below plus the full strip
  ComputeSectionPropertiesFromWidthTable(1);
  EXPECT_NEAR(PondCalcSectionArea(1, 1, 1), 3, 1e-5);
  EXPECT_NEAR(PondCalcSectionTopWidth(1, 1, 1), 4, 1e-5);
  LateralChannelLevel = 24;  // above row 14: vertical walls
  ComputeSectionPropertiesFromWidthTable(1);
  // Row 14 lies at level 23 with width 2 + 2 x 13 = 28, which is kept up to 24.
  EXPECT_NEAR(PondCalcSectionTopWidth(1, 1, 1), 28, 1e-4);
  LateralChannelLevel = 11.5f;
  ComputeSectionPropertiesFromPerimeterTable(1);
  EXPECT_NEAR(PondCalcSectionPerimeter(1, 1, 1), 2 + 2.828 + 0.5 * 2.828, 1e-4);
  // A crest below the water: the weir side loses a triangle.
  PondCalcSectionWeirSill(1, 1, 1, 1) = 11;
  // This call has to renew the area as well, since the width table was last evaluated at level 24.
  ComputeSectionPropertiesFromPerimeterTable(1);
  // The pond bank widens by 0.5 over the 0.5 of water above the crest, so the area loses 0.125 and
  // the perimeter the slant of 0.707.
  const double d = (5 - 4) / 2.0;
  EXPECT_NEAR(PondCalcSectionArea(1, 1, 1), 3 + 4.5 * 0.5 - 0.5 * d / 2, 1e-4);
  EXPECT_NEAR(PondCalcSectionPerimeter(1, 1, 1), 2 + 2.828 + 1.414 - std::sqrt(d * d + 0.25), 1e-4);
}

TEST_F(ChannelSection, BottomPointsOfCoordinateSections) {
  struct Case {
    std::vector<std::pair<float, float>> points;
    float left, right;
  };
  const Case cases[] = {{{{0, 5}, {2, 1}, {4, 0}, {6, 2}, {8, 5}}, 2, 3},  // paired with the lower neighbour
                        {{{0, 5}, {2, 2}, {4, 0}, {6, 1}, {8, 5}}, 3, 4},
                        {{{0, 5}, {2, 0.5f}, {4, 0}, {6, 1}, {8, 5}}, 2, 3},
                        {{{0, 5}, {2, 0}, {4, 0}, {6, 5}}, 2, 3},
                        {{{0, 5}, {2, 0}, {4, 0}, {5, 0}, {6, 5}}, 7, 8}};  // three lowest: unchanged
  for (const Case& c : cases) {
    Points(1, c.points);
    // Values that no outline here can yield, so an untouched result is told apart from a found
    // one. Points count from 1, and the lowest is paired with its lower neighbour.
    SectionBottomLeftPoint = 7;
    SectionBottomRightPoint = 8;
    FindSectionBottomPoints(1);
    EXPECT_EQ(SectionBottomLeftPoint, c.left);
    EXPECT_EQ(SectionBottomRightPoint, c.right);
  }
}

}  // namespace
}  // namespace enginetest
