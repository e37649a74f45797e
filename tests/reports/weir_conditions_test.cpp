// The weir and channel chapters of a lateral-overflow pond and the side-weir drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lateral_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/settings_record.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "reports/weir_conditions.h"
#include "../print/page_sweep.h"
#include "report_test_support.h"

namespace {

using namespace model;

// A side weir of 40 m at 12.5 m beside a channel of `sections` calculation sections, 25 m apart,
// the weir's downstream end at section 2; sections by shape (kind 1) with the given types.
void SetUpWeir(int sections, int type = 1) {
  reporttest::SetUpOnePondGrid();
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  DischargeFormat = "##0.000";
  PrintOrientation = 1;
  PrintFontScale = 0.926f;
  CalcGroupKind = 1;
  PondHasOutlets(1, 1) = 1;
  PondChannelInflowMethod(1, 1) = 1;
  PondSideWeirWidth(1, 1) = 40;
  PondSideWeirCrestHeight(1, 1) = 12.5f;
  PondSideWeirSlopeChoice.ReDim(1, 1);
  PondSideWeirSlopeInv.ReDim(1, 1);
  PondSideWeirSlopeChoice(1, 1) = 2;
  PondSideWeirSlopeInv(1, 1) = 500;
  PondSideWeirFroude.ReDim(1, 1);
  PondSideWeirFroude(1, 1) = 0.62f;
  PondSideWeirVelocityCoef.ReDim(1, 1);
  PondSideWeirVelocityCoef(1, 1) = 1.1f;
  PondSideWeirCoefChoice(1, 1) = 1;
  PondSideWeirSlopeM2(1, 1) = 3;
  PondSideWeirSlopeN2(1, 1) = 5;
  PondSideWeirSlopeM1(1, 1) = 1;
  PondSideWeirSlopeN1(1, 1) = 2;
  PondSecondHqChoice.ReDim(1, 1);
  PondSecondHqChoice(1, 1) = 2;
  PondAllowableDischarge(1, 1) = 55;
  PondChannelHwl(1, 1) = 12.8;
  PondWeirDownstreamSection.ReDim(1, 1);
  PondWeirDownstreamSection(1, 1) = 2;
  PondChannelSetOption.ReDim(1, 1, 1);
  PondChannelSetOption(1, 1, 1) = 2;
  PondChannelSectionForm.ReDim(1, 1, 1);
  PondChannelSectionForm(1, 1, 1) = 1;
  PondChannelSectionCountCopy.ReDim(1, 1, 1);
  PondChannelSectionCountCopy(1, 1, 1) = static_cast<vb::Single>(sections);
  PondChannelSectionCount.ReDim(1, 1, 1);
  PondChannelSectionCount(1, 1, 1) = static_cast<vb::Single>(sections);
  for (auto* a : {&PondCalcSectionDistance, &PondCalcSectionWeirSill}) a->ReDim(1, 1, 1, sections);
  for (auto* a : {&PondCalcSectionBedSlope, &PondCalcSectionRoughness, &PondCalcSectionType, &PondCalcSectionBedWidth,
                  &PondCalcSectionLeftSlope, &PondCalcSectionRightSlope, &PondCalcSectionLeftHeight,
                  &PondCalcSectionRightHeight, &PondCalcSectionLeftBermWidth, &PondCalcSectionRightBermWidth,
                  &PondCalcSectionUpperLeftSlope, &PondCalcSectionUpperRightSlope, &PondCalcSectionExtra,
                  &PondCalcSectionBedLevel})
    a->ReDim(1, 1, 1, sections);
  PondCalcSectionName.ReDim(1, 1, 1, sections);
  PondChannelPointCount.ReDim(1, 1, 1, sections);
  PondChannelPointX.ReDim(1, 1, 1, sections, 40);
  PondChannelPointY.ReDim(1, 1, 1, sections, 40);
  for (int j = 1; j <= sections; ++j) {
    PondCalcSectionName(1, 1, 1, j) = "No." + std::to_string(j);
    PondCalcSectionDistance(1, 1, 1, j) = 12.5 * (j - 1);
    PondCalcSectionBedSlope(1, 1, 1, j) = 800;
    PondCalcSectionRoughness(1, 1, 1, j) = 0.03f;
    PondCalcSectionType(1, 1, 1, j) = static_cast<vb::Single>(type);
    PondCalcSectionBedWidth(1, 1, 1, j) = 8;
    PondCalcSectionLeftSlope(1, 1, 1, j) = 2;
    PondCalcSectionRightSlope(1, 1, 1, j) = 2;
    PondCalcSectionLeftHeight(1, 1, 1, j) = 3;
    PondCalcSectionRightHeight(1, 1, 1, j) = 3;
    PondCalcSectionExtra(1, 1, 1, j) = 500;
    PondCalcSectionBedLevel(1, 1, 1, j) = static_cast<vb::Single>(10 + 0.0125 * (j - 1));
    // The weir reaches from section 2 upstream over 40 m.
    PondCalcSectionWeirSill(1, 1, 1, j) = j >= 2 && 12.5 * (j - 2) <= 40 ? 12.5 + 0.025 * (j - 2) : 1000;
    PondChannelPointCount(1, 1, 1, j) = 6;
    const float xs[] = {0, 2, 6, 14, 18, 20}, ys[] = {14, 13, 10, 10, 13, 14};
    for (int p = 1; p <= 6; ++p) {
      PondChannelPointX(1, 1, 1, j, p) = xs[p - 1];
      PondChannelPointY(1, 1, 1, j, p) = ys[p - 1];
    }
  }
  PondStartSectionRows.ReDim(1, 1, 1);
  PondStartSectionRows(1, 1, 1) = 8;
  PondStartSectionLevel.ReDim(1, 1, 1, 8);
  PondStartSectionDischarge.ReDim(1, 1, 1, 8);
  for (int i = 1; i <= 8; ++i) {
    PondStartSectionLevel(1, 1, 1, i) = static_cast<vb::Single>(10 + 0.5 * (i - 1));
    PondStartSectionDischarge(1, 1, 1, i) = 12.0 * (i - 1) * (i - 1);
  }
  PrintLastPartNo = 10;
}

// The entered sections the drawings read, `n` of them.
void DimensionEnteredSections(long n) {
  const auto dim = [n](auto&... a) { (a.ReDim(1, 1, 1, n), ...); };
  dim(PondChannelSectionType, PondChannelBedWidth, PondChannelLeftHeight, PondChannelRightHeight, PondChannelLeftSlope,
      PondChannelRightSlope, PondChannelBedSlope, PondChannelRoughness, PondChannelUpperLeftHeight,
      PondChannelUpperRightHeight, PondChannelLeftBermWidth, PondChannelRightBermWidth, PondChannelUpperLeftSlope,
      PondChannelUpperRightSlope);
}

class WeirChapterTest : public reporttest::ChapterTest {
 protected:
  double YOf(const std::string& s) const { return target.FindText(s).at(0).y; }
  // The channel chapter alone on a page of the orientation (1 portrait, 2 landscape).
  void PrintChannelOn(int orientation) {
    PrintOrientation = orientation;
    if (orientation == 2) {
      SetPrintPageFrame(2);
      target.SetOrientation(pagemodel::PageOrientation::Landscape);
    }
    target.StartDoc();
    PrintCurrentLine = 0;
    reports::PrintChannelConditions(target);
  }
};

TEST_F(WeirChapterTest, ChapterNumbersByOutletsAndInflow) {
  struct Case {
    int outlets, inflow;
    const char *weir, *channel;
  } cases[] = {{1, 1, "  (4)越流堰の条件", "  (5)河道の条件"},
               {1, 2, "  (2)越流堰の条件", "  (3)河道の条件"},
               {2, 1, "  (3)越流堰の条件", "  (4)河道の条件"},
               {2, 2, "  (1)越流堰の条件", "  (2)河道の条件"}};
  for (const auto& k : cases) {
    SetUpWeir(5);
    PondHasOutlets(1, 1) = k.outlets;
    PondChannelInflowMethod(1, 1) = k.inflow;
    target.StartDoc();
    PrintCurrentLine = 0;
    print::PrintOverflowWeirConditions(target);
    EXPECT_TRUE(Has(k.weir)) << k.weir;
    EXPECT_TRUE(Has(k.channel)) << k.channel;
  }
}

TEST_F(WeirChapterTest, WeirItemsDistancesAndCoefficients) {
  SetUpWeir(6);
  PrintCurrentLine = 0;
  print::PrintOverflowWeirConditions(target);
  EXPECT_TRUE(Has("    ○堰延長　　　　 L=40.000(m)"));
  EXPECT_TRUE(Has("    ○最下流端敷高  Hc=12.500(m)"));
  EXPECT_TRUE(Has("    ○縦断勾配 ir=(1/500.0)"));
  // Four sections above the weir's end (2), measured from it.
  EXPECT_TRUE(Has("番  号"));
  EXPECT_TRUE(Has("50.000"));  // the last, section 6, from the weir's end
  EXPECT_EQ(target.FindText("1/500.0").size(), 4u);
  EXPECT_TRUE(Has("    ○越流堰のﾌﾙｰﾄﾞ数 Fr=0.62"));
  EXPECT_TRUE(Has("    ○流速水頭の補正係数=1.10"));
  EXPECT_TRUE(HasPart("1)完全越流"));
  EXPECT_TRUE(HasPart(" 水深(m)-逆流時:h1,h2が入れ替わる｡"));
  // Case 1 underlined; the face slopes of at least three digits.
  EXPECT_TRUE(Underlined("3/5以下"));
  EXPECT_FALSE(Underlined("1/1付近"));
  EXPECT_TRUE(Has(vb::Space(11) + "下流面勾配 m2/n2=003/005  上流面勾配 m1/n1=001/002"));
  EXPECT_TRUE(Has(vb::Space(11) + "※1 W:堰高さ ※2 アンダーラインは、計算使用Ｃａｓｅ"));
  EXPECT_FALSE(HasPart("転倒ゲート"));
}

TEST_F(WeirChapterTest, RectangularCaseFlapGateAndNoDistanceRows) {
  SetUpWeir(2);  // the weir's end is the last section: no distance table
  PondSideWeirCoefChoice(1, 1) = 4;
  PondSideWeirSlopeChoice(1, 1) = 1;
  PondSecondHqChoice(1, 1) = 1;
  PondTiltGateLevel.ReDim(1, 1, 1);
  PondTiltGateLevel(1, 1, 1) = 13.2f;
  PondSecondHqRows.ReDim(1, 1, 1);
  PondSecondHqRows(1, 1, 1) = 3;
  PondSecondHqLevel.ReDim(1, 1, 1, 3);
  PondSecondHqDischarge.ReDim(1, 1, 1, 3);
  for (int i = 1; i <= 3; ++i) {
    PondSecondHqLevel(1, 1, 1, i) = static_cast<vb::Single>(12 + i);
    PondSecondHqDischarge(1, 1, 1, i) = 100.0 * i;
  }
  PrintCurrentLine = 0;
  print::PrintOverflowWeirConditions(target);
  EXPECT_TRUE(Has("    ○縦断勾配(河道勾配と同じ)"));
  EXPECT_FALSE(Has("番  号"));
  EXPECT_TRUE(Underlined("長方形断面"));
  EXPECT_FALSE(HasPart("下流面勾配 m2/n2="));
  EXPECT_TRUE(Has("○転倒ゲートの水位・流量（越流堰下流端）"));
  EXPECT_TRUE(Has(vb::Space(6) + "転倒水位（越流堰下流端）=13.200(m)"));
  EXPECT_TRUE(Has("300.000"));
  // The gate's table stands 30 mm from the paper's edge.
  const auto hit = target.FindText(" 水 位 Ho ");
  ASSERT_FALSE(hit.empty());
  EXPECT_GE(hit[0].x, 30.0);
  EXPECT_LT(hit[0].x, 40.0);
}

TEST_F(WeirChapterTest, LongDistanceTableGoesAcrossThenOnANewPage) {
  SetUpWeir(200);
  PrintCurrentLine = 0;
  print::PrintOverflowWeirConditions(target);
  EXPECT_GE(target.PageCount(), 2);
  // Blocks of one band start on the same line.
  const auto heads = target.FindText("番  号", 0);
  ASSERT_GE(heads.size(), 2u);
  EXPECT_DOUBLE_EQ(heads[0].y, heads[1].y);
  EXPECT_LT(heads[0].x, heads[1].x);
  reporttest::ExpectInsidePages(target);
}

TEST_F(WeirChapterTest, SectionTablesByLayout) {
  // Sections by shape: from section 1 (irregular width), the weir's end underlined from the
  // distance on, crests of sections outside the weir empty, no berm columns.
  SetUpWeir(6);
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_TRUE(Has("    ○計算断面諸元(ｱﾝﾀﾞｰﾗｲﾝは堰下流端)"));
  EXPECT_TRUE(Has("1 "));
  EXPECT_TRUE(Has("6 "));
  EXPECT_FALSE(Underlined("2 "));
  EXPECT_TRUE(Underlined("12.500"));  // distance of section 2
  EXPECT_TRUE(Has("河床幅B"));
  EXPECT_FALSE(Has("左岸側高水"));
  EXPECT_EQ(target.FindText(" 12.500").size(), 1u);  // the crest of section 2 only where the weir reaches
  EXPECT_FALSE(HasPart("(0.0,14.0)"));
  EXPECT_TRUE(Has("河道断面(越流堰下流端-左 越流堰上流端-右)"));
  EXPECT_TRUE(Has("    ○河道計算開始断面の水位・流量"));
  EXPECT_TRUE(HasPart("    ○下流河川への許容放流量  Qc=55.000("));

  // Constant-rate width: from section 2, numbered 1; the heading names the computed sections.
  SetUpWeir(6, 2);
  PondChannelSetOption(1, 1, 1) = 1;
  target.StartDoc();
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_TRUE(Has("    ○計算断面諸元(ｱﾝﾀﾞｰﾗｲﾝは堰下流端､越流堰上下流端入力データによりその間は計算)"));
  EXPECT_TRUE(Has("5 "));
  EXPECT_FALSE(Has("6 "));
  EXPECT_TRUE(Has("左岸側高水"));
  EXPECT_TRUE(Has("右岸側堤防の"));

  // Mixed: the dimension table leaves the coordinate section's dimensions empty, then the
  // coordinate table follows.
  SetUpWeir(6);
  PondCalcSectionType(1, 1, 1, 4) = 3;
  target.StartDoc();
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_EQ(target.FindText("座　標").size(), 2u);
  EXPECT_TRUE(HasPart("(0.0,14.0)(2.0,13.0)"));
  EXPECT_EQ(target.FindText(vb::Space(44) + "座 標(X,Y)" + vb::Space(44)).size(), 1u);

  // Coordinates only: one table with the coordinates in it.
  SetUpWeir(6, 3);
  target.StartDoc();
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_EQ(target.FindText(vb::Space(39) + "座 標(X,Y)" + vb::Space(39)).size(), 1u);
  EXPECT_FALSE(Has("河床幅B"));
}

// With an irregular width the drawing titled as the weir's downstream end is the weir's end
// section (here section 2, downstream of it the start section), the upstream one the last section
// the weir reaches, each with its own bed level.
TEST_F(WeirChapterTest, DrawingsShowTheSectionsAtTheWeirsEnds) {
  SetUpWeir(6);
  DimensionEnteredSections(6);
  for (int j = 1; j <= 6; ++j) {
    PondChannelSectionType(1, 1, 1, j) = 1;
    PondChannelBedWidth(1, 1, 1, j) = static_cast<vb::Single>(j);
    PondChannelLeftHeight(1, 1, 1, j) = PondChannelRightHeight(1, 1, 1, j) = 3;
    PondChannelLeftSlope(1, 1, 1, j) = PondChannelRightSlope(1, 1, 1, j) = 2;
  }
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  // The weir reaches from section 2 over 40 m: sections 2 to 5.
  EXPECT_TRUE(HasPart("B=2.000"));
  EXPECT_TRUE(HasPart("B=5.000"));
  EXPECT_FALSE(HasPart("B=1.000"));
  EXPECT_FALSE(HasPart("B=6.000"));
  EXPECT_TRUE(HasPart("河床敷高=10.01"));
  EXPECT_TRUE(HasPart("河床敷高=10.05"));

  // A width changing at a constant rate has the two ends as its only entered sections.
  PondChannelSetOption(1, 1, 1) = 1;
  PondChannelSectionCount(1, 1, 1) = 2;
  target.StartDoc();
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_TRUE(HasPart("B=1.000"));
  EXPECT_TRUE(HasPart("B=2.000"));
}

// Compound sections on a portrait page: the shape's columns and the berms' stand in two tables
// at the size of a single-section table, each within the frame; a landscape page keeps one table.
TEST_F(WeirChapterTest, CompoundSectionsOnAPortraitPageTakeTwoTables) {
  struct Case {
    int orientation;
    bool split;
  };
  for (const Case& k : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(k.orientation);
    SetUpWeir(6, 2);
    PrintChannelOn(k.orientation);
    const auto width = target.FindText("河床幅B"), berm = target.FindText("左岸側高水");
    ASSERT_EQ(width.size(), 1u);
    ASSERT_EQ(berm.size(), 1u);
    EXPECT_EQ(berm[0].y > width[0].y + 5, k.split);
    EXPECT_EQ(target.FindText("断面形状").size(), k.split ? 2u : 1u);
    // 2.5 mm characters (a point is 0.3528 mm) instead of 1.8 mm; a heading wider than its cell
    // shrinks to fit it.
    if (k.split) EXPECT_GE(target.FindText("No.1")[0].op->font.sizePt * 0.3528, 2.2);
    for (const auto* op : OpsOf(pagemodel::OpKind::Text))
      if (!op->decoration) EXPECT_LE(op->points[0].x + op->widthMm, PrintRightX + 0.5) << op->text;
    SetPrintPageFrame(1);
    PrintOrientation = 1;
  }
}

// Every text of the section tables, headings and a bed slope of 1/999999 among them, stays off
// the rules either side of its cell, whatever the table's layout and character size.
TEST_F(WeirChapterTest, SectionTableTextsStayInsideTheirCells) {
  struct Case {
    int type, orientation;
  };
  for (const Case& k : {Case{1, 1}, Case{2, 1}, Case{2, 2}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.orientation));
    SetUpWeir(4, k.type);
    PondCalcSectionBedSlope(1, 1, 1, 1) = 999999;
    PondCalcSectionBedSlope(1, 1, 1, 2) = 999999;  // the weir's end, underlined
    PrintChannelOn(k.orientation);
    std::vector<const pagemodel::DrawOp*> rules;
    for (const auto* op : OpsOf(pagemodel::OpKind::Line))
      if (std::abs(op->points[0].x - op->points[1].x) < 1e-6) rules.push_back(op);
    int checked = 0;
    for (const auto* op : OpsOf(pagemodel::OpKind::Text)) {
      if (op->decoration || op->text.find_first_not_of(' ') == std::string::npos) continue;
      // the printed characters, without the blanks around them (a blank is one byte of the width)
      const double byte = op->widthMm / static_cast<double>(vb::AnsiByteLength(op->text));
      const double lead = static_cast<double>(op->text.find_first_not_of(' '));
      const double trail = static_cast<double>(op->text.size() - 1 - op->text.find_last_not_of(' '));
      const double y = op->points[0].y + op->heightMm / 2, left = op->points[0].x + lead * byte,
                   right = op->points[0].x + op->widthMm - trail * byte;
      double before = -1e9, after = 1e9;
      for (const auto* r : rules) {
        const double x = r->points[0].x;
        if (y < std::min(r->points[0].y, r->points[1].y) || y > std::max(r->points[0].y, r->points[1].y)) continue;
        if (x <= left + 1 && x > before) before = x;
        if (x >= right - 1 && x < after) after = x;
      }
      if (before < -1e8 || after > 1e8) continue;  // not in a table
      ++checked;
      // 0.5 mm from both rules, less what the shrinking steps leave
      const double clear = 0.4;
      EXPECT_GE(left - before, clear) << op->text;
      EXPECT_GE(after - right, clear) << op->text;
    }
    EXPECT_GT(checked, 40);
    SetPrintPageFrame(1);
    PrintOrientation = 1;
  }
}

TEST_F(WeirChapterTest, LongCoordinateListsWrapAtEightyEightBytes) {
  SetUpWeir(3, 3);
  PondChannelPointCount(1, 1, 1, 1) = 30;
  for (int p = 1; p <= 30; ++p) {
    PondChannelPointX(1, 1, 1, 1, p) = 1.25f * p;
    PondChannelPointY(1, 1, 1, 1, p) = 10.5f;
  }
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  int rows = 0;
  for (const auto* op : OpsOf(pagemodel::OpKind::Text)) {
    if (op->text.rfind("(", 0) != 0) continue;
    ++rows;
    EXPECT_LE(vb::AnsiByteLength(op->text), 88) << op->text;
  }
  EXPECT_GE(rows, 5);  // three sections, the first over several rows
}

// Coordinate sections whose bed gives no width (the lowest point at the foot of a vertical wall)
// are drawn at the scale of a fresh program, not at the scale of the sections printed before.
TEST_F(WeirChapterTest, ABedWithoutWidthKeepsNoScaleOfAnEarlierPrint) {
  const auto print = [&](const std::vector<std::pair<float, float>>& points) {
    SetUpWeir(3, 3);
    DimensionEnteredSections(3);
    for (int j = 1; j <= 3; ++j) {
      PondChannelSectionType(1, 1, 1, j) = 3;
      PondChannelPointCount(1, 1, 1, j) = static_cast<vb::Single>(points.size());
      for (size_t p = 0; p < points.size(); ++p) {
        PondChannelPointX(1, 1, 1, j, static_cast<long>(p + 1)) = points[p].first;
        PondChannelPointY(1, 1, 1, j, static_cast<long>(p + 1)) = points[p].second;
      }
    }
    target.StartDoc();
    PrintCurrentLine = 0;
    reports::PrintChannelConditions(target);
    std::vector<std::string> drawn;
    for (int page = 0; page < target.PageCount(); ++page)
      for (const auto& op : target.Ops(page)) {
        std::string d = op.text;
        for (const auto& pt : op.points) d += " " + std::to_string(pt.x) + "," + std::to_string(pt.y);
        drawn.push_back(d);
      }
    return drawn;
  };
  const std::vector<std::pair<float, float>> wall = {{0, 14}, {5, 10}, {5, 14}};
  const auto fresh = print(wall);
  ASSERT_NE(print({{0, 14}, {2, 10}, {8, 10}, {10, 14}}), fresh);
  EXPECT_EQ(print(wall), fresh);
  for (int j = 1; j <= 3; ++j) {  // the entered sections the other tests do not set
    PondChannelSectionType(1, 1, 1, j) = 0;
    PondChannelPointCount(1, 1, 1, j) = 0;
    for (long p = 1; p <= 4; ++p) PondChannelPointX(1, 1, 1, j, p) = PondChannelPointY(1, 1, 1, j, p) = 0;
  }
}

TEST_F(WeirChapterTest, LevelTableSectionsHaveSevenRowsAndNoDrawing) {
  SetUpWeir(4);
  PondChannelSectionForm(1, 1, 1) = 3;
  for (auto* a : {&PondSectionCoordRow1, &PondSectionCoordRow2, &PondSectionCoordRow3}) a->ReDim(1, 1, 1, 4, 7);
  for (int j = 1; j <= 4; ++j)
    for (int r = 1; r <= 7; ++r) PondSectionCoordRow3(1, 1, 1, j, r) = static_cast<vb::Single>(20 + r);
  PondCalcSectionName(1, 1, 1, 2) = "上流";
  PrintCurrentLine = 0;
  reports::PrintChannelConditions(target);
  EXPECT_TRUE(Has(" 潤辺SS "));
  EXPECT_EQ(target.FindText("27.000").size(), 3u);  // row 7 of the three listed sections
  EXPECT_TRUE(Has(" " + vb::Space(8) + "上流"));
  EXPECT_FALSE(HasPart("河道断面("));
}

TEST_F(WeirChapterTest, DrawingReserveByFirstSection) {
  // The drawings need R + 10 lines, R from the first section's B/HL: 6 for a zero width (16 in
  // all), 7 below 0.5, else 4 (B/HL - 0.5) + 2 rounded. The section table ends 8 lines on.
  struct Case {
    float width;
    int start;
    bool newPage;
  } cases[] = {{0, 24, false}, {0, 25, true}, {1, 23, false}, {1, 24, true}, {8, 19, false}, {8, 20, true}};
  for (const auto& k : cases) {
    SetUpWeir(3);
    PondCalcSectionBedWidth(1, 1, 1, 1) = k.width;
    target.StartDoc();
    PrintCurrentLine = static_cast<vb::Single>(k.start);
    reports::PrintChannelConditions(target);
    const auto hit = target.FindText("河道断面(越流堰下流端-左 越流堰上流端-右)");
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].page == 1, k.newPage) << k.width << " from line " << k.start;
  }
}

TEST_F(WeirChapterTest, WeirDrawingLabels) {
  struct Case {
    int choice;
    float inv;
    const char* text;
  } cases[] = {{2, 0, "堰縦断勾配=なし"}, {2, 500, "堰縦断勾配1/is=1/500.0"}, {1, 500, "堰縦断勾配=河道勾配"}};
  for (const auto& k : cases) {
    SetUpWeir(3);
    PondSideWeirSlopeChoice(1, 1) = k.choice;
    PondSideWeirSlopeInv(1, 1) = k.inv;
    target.StartDoc();
    PrintCurrentLine = 5;
    print::PrintLateralWeirDrawings(target, 40, 100);
    EXPECT_TRUE(Has(k.text)) << k.text;
    EXPECT_EQ(PrintCurrentLine, 24);
  }
  EXPECT_TRUE(Has("HWL(m)=12.800(計算開始河道HWL)"));
  EXPECT_TRUE(Has("堰敷高Hc(m)=12.500"));
  EXPECT_TRUE(Has("計算開始断面:河床高=10.000(m)"));
  EXPECT_TRUE(Has("No1=越流堰下流端か､その下流点"));
  EXPECT_TRUE(Has("Non" + vb::Space(32) + "No3    No2    No1" + vb::Space(27) + "計算断面"));
  // Outlines thick, section lines thin.
  int thick = 0, thin = 0;
  for (const auto* op : OpsOf(pagemodel::OpKind::Line)) (op->pen.widthMm >= 0.4 ? thick : thin) += 1;
  EXPECT_GE(thick, 10);
  EXPECT_GE(thin, 14 + 36);
  PondChannelSetOption(1, 1, 1) = 1;
  target.StartDoc();
  print::PrintLateralWeirDrawings(target, 40, 100);
  EXPECT_TRUE(Has("No1=越流堰下流端に固定"));
  EXPECT_TRUE(Has("Non" + vb::Space(25) + "No3    No2    No1" + vb::Space(20) + "計算断面"));
}

// The weir and channel chapters at every section count the import takes, in the forms whose rows
// grow with it by more than one a section (mixed sections whose coordinates take two rows each;
// level tables of seven rows each), and sections by shape with compound ones on landscape paper,
// where three-digit numbers fill their column, about a hundred: every page stays inside its frame
// and can be read, and the last section is listed.
using WeirSectionCountTest = WeirChapterTest;
TEST_F(WeirSectionCountTest, ChaptersAtEverySectionCount) {
  enum class Form { Compound, Mixed, LevelTables };
  std::vector<int> every(200);
  for (int n = 1; n <= 200; ++n) every[n - 1] = n;
  struct Case {
    Form form;
    int orientation;
    std::vector<int> counts;
  } cases[] = {{Form::Compound, 2, {1, 99, 100, 101, 200}}, {Form::Mixed, 1, every}, {Form::LevelTables, 1, every}};
  for (const Case& k : cases) {
    for (int n : k.counts) {
      SCOPED_TRACE("form " + std::to_string(static_cast<int>(k.form)) + ", orientation " + std::to_string(k.orientation) +
                   ", " + std::to_string(n) + " sections");
      SetUpWeir(n, k.form == Form::Compound ? 2 : 1);
      for (int j = 1; j <= n; ++j) {
        if (k.form == Form::Mixed && j % 4 == 0) PondCalcSectionType(1, 1, 1, j) = 3;
        PondChannelPointCount(1, 1, 1, j) = 12;
        for (int p = 1; p <= 12; ++p) {
          PondChannelPointX(1, 1, 1, j, p) = 1.25f * p;
          PondChannelPointY(1, 1, 1, j, p) = p == 1 || p == 12 ? 14 : 10.5f;
        }
      }
      if (k.form == Form::LevelTables) {
        PondChannelSectionForm(1, 1, 1) = 3;
        for (auto* a : {&PondSectionCoordRow1, &PondSectionCoordRow2, &PondSectionCoordRow3}) a->ReDim(1, 1, 1, n, 7);
      }
      PrintOrientation = k.orientation;
      SetPrintPageFrame(k.orientation);
      target.SetOrientation(k.orientation == 2 ? pagemodel::PageOrientation::Landscape : pagemodel::PageOrientation::Portrait);
      target.StartDoc();
      DimensionPageTable(60);
      PrintCurrentLine = 0;
      ASSERT_NO_THROW(print::PrintOverflowWeirConditions(target));
      target.NewPage();
      PrintCurrentLine = 0;
      ASSERT_NO_THROW(reports::PrintChannelConditions(target));
      // Level tables list the sections from the second on.
      if (k.form != Form::LevelTables || n > 1) ASSERT_TRUE(HasPart("No." + std::to_string(n))) << "the last section";
      reporttest::ExpectInsidePages(target);
      const auto faults = pagesweep::Unexcused(target.Doc());
      ASSERT_TRUE(faults.empty()) << "page " << faults[0].page + 1 << ": " << faults[0].message;
    }
  }
  SetPrintPageFrame(1);
  PrintOrientation = 1;
}

TEST(WeirChapterPages, SavedForReview) {
  reporttest::SaveChapterForReview("weir_conditions", [](pagemodel::PrintTarget& target) {
    SetUpWeir(9);
    PondCalcSectionType(1, 1, 1, 5) = 2;
    PondCalcSectionType(1, 1, 1, 7) = 3;
    PondCalcSectionLeftBermWidth(1, 1, 1, 5) = 4;
    PondCalcSectionRightBermWidth(1, 1, 1, 5) = 4;
    // The entered sections behind the drawings: compound ones at both ends of the weir.
    DimensionEnteredSections(9);
    for (int j = 1; j <= 9; ++j) {
      PondChannelSectionType(1, 1, 1, j) = j == 2 || j == 5 ? 2 : 1;
      PondChannelBedWidth(1, 1, 1, j) = 8;
      PondChannelLeftHeight(1, 1, 1, j) = PondChannelRightHeight(1, 1, 1, j) = 2;
      PondChannelLeftSlope(1, 1, 1, j) = PondChannelRightSlope(1, 1, 1, j) = 1.5f;
      PondChannelUpperLeftHeight(1, 1, 1, j) = PondChannelUpperRightHeight(1, 1, 1, j) = 1.5f;
      PondChannelLeftBermWidth(1, 1, 1, j) = PondChannelRightBermWidth(1, 1, 1, j) = 4;
      PondChannelUpperLeftSlope(1, 1, 1, j) = PondChannelUpperRightSlope(1, 1, 1, j) = 2;
      PondChannelBedSlope(1, 1, 1, j) = 800;
      PondChannelRoughness(1, 1, 1, j) = 0.03f;
    }
    PondSecondHqChoice(1, 1) = 1;
    PondTiltGateLevel.ReDim(1, 1, 1);
    PondTiltGateLevel(1, 1, 1) = 13.2f;
    PondSecondHqRows.ReDim(1, 1, 1);
    PondSecondHqRows(1, 1, 1) = 4;
    PondSecondHqLevel.ReDim(1, 1, 1, 4);
    PondSecondHqDischarge.ReDim(1, 1, 1, 4);
    for (int i = 1; i <= 4; ++i) {
      PondSecondHqLevel(1, 1, 1, i) = static_cast<vb::Single>(12.4 + 0.3 * i);
      PondSecondHqDischarge(1, 1, 1, i) = 30.0 * i;
    }
    PrintCurrentLine = 0;
    print::PrintOverflowWeirConditions(target);
  });
  reporttest::SaveChapterForReview("channel_level_tables", [](pagemodel::PrintTarget& target) {
    SetUpWeir(5);
    PondChannelSectionForm(1, 1, 1) = 3;
    for (auto* a : {&PondSectionCoordRow1, &PondSectionCoordRow2, &PondSectionCoordRow3}) a->ReDim(1, 1, 1, 5, 7);
    for (int j = 1; j <= 5; ++j)
      for (int r = 1; r <= 7; ++r) {
        PondSectionCoordRow1(1, 1, 1, j, r) = static_cast<vb::Single>(10 + 0.5 * r);
        PondSectionCoordRow2(1, 1, 1, j, r) = static_cast<vb::Single>(8 + 2 * r);
        PondSectionCoordRow3(1, 1, 1, j, r) = static_cast<vb::Single>(9 + 2.3 * r);
      }
    PrintCurrentLine = 0;
    reports::PrintChannelConditions(target);
    target.NewPage();
    SetUpWeir(6, 3);
    PrintCurrentLine = 0;
    reports::PrintChannelConditions(target);
  });
  reporttest::SaveChapterForReview("weir_drawings", [](pagemodel::PrintTarget& target) {
    SetUpWeir(3);
    PrintCurrentLine = 0;
    print::PrintLateralWeirDrawings(target, PrintLeftX + 15, PrintTopY + 25);
  });
}

}  // namespace
