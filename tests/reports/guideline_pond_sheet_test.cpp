// The guideline's pond sheet on the guideline method's worked example: the method statements, the
// worked discharge, orifice, release and volume, the spillway verdict before and after widening,
// the small development, the volume without an off-site part, the release warning by orientation,
// ti in hours, and the pages as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/print_state.h"
#include "model/settings_record.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/simple_regional.h"

namespace {

using namespace model;

void Recalculate();

// The screen's default formulas with the guideline's example development, calculated as the
// screen does and its shared results set.
void WorkedExample(double a1 = 5, double a2 = 1, double a3 = 0.5) {
  SimpleRegionA1 = a1;
  SimpleRegionA2 = a2;
  SimpleRegionA3 = a3;
  SimpleRunoffCoefAfter = 0.9f;
  SimpleRunoffCoefBefore = 0.6f;
  SimpleRegionRainA1 = 697.7;
  SimpleRegionRainA2 = 81;
  SimpleRegionRainA3 = 768.3;
  SimpleRegionRainB1 = 1.8698;
  SimpleRegionRainB2 = -0.841;
  SimpleRegionRainB3 = 2.0454;
  SimpleExponentN1 = 1;
  SimpleExponentN2 = 2;
  SimpleExponentN3 = 1;
  SimpleExponentM1 = 2;
  SimpleExponentM2 = 5;
  SimpleExponentM3 = 2;
  SimpleDurationMinutes = 30;
  SimpleTiUnit = 1;
  SimpleIntensityStandard = 0;
  SimpleOutletHead = 2;
  SimpleOverflowDepth = 0.5f;
  SimpleSpillwayBottomWidth = 3;
  SimpleSpillwayTopWidth = 4;
  FormulaBFormat = "####0.0000";
  Recalculate();
}

// The guideline calculation of the model's inputs, its shared results set as the screen sets them.
void Recalculate() {
  calc::RegionalInput in;
  in.a1 = SimpleRegionA1;
  in.a2 = SimpleRegionA2;
  in.a3 = SimpleRegionA3;
  in.f1 = SimpleRunoffCoefAfter;
  in.f2 = SimpleRunoffCoefBefore;
  const double a[3] = {SimpleRegionRainA1, SimpleRegionRainA2, SimpleRegionRainA3};
  const double b[3] = {SimpleRegionRainB1, SimpleRegionRainB2, SimpleRegionRainB3};
  const float n[3] = {SimpleExponentN1, SimpleExponentN2, SimpleExponentN3};
  const float m[3] = {SimpleExponentM1, SimpleExponentM2, SimpleExponentM3};
  for (int i = 0; i < 3; ++i) {
    in.rainA[i] = a[i];
    in.rainB[i] = b[i];
    in.rainN[i] = n[i];
    in.rainM[i] = m[i];
  }
  in.ti = SimpleDurationMinutes;
  in.standard = SimpleIntensityStandard;
  in.head = SimpleOutletHead;
  in.overflowDepth = SimpleOverflowDepth;
  in.bottomWidth = SimpleSpillwayBottomWidth;
  in.topWidth = SimpleSpillwayTopWidth;
  vb::Integer executed = 0;
  vb::Double last = 0;
  calc::RegionalResults = {};
  calc::RunRegional(in, calc::RegionalResults, executed, last);
  const auto& r = calc::RegionalResults;
  SimpleArea = r.area;
  SimpleAllowableDischarge = r.allowable;
  SimpleRoot1 = r.designFlood;
  SimpleRoot2 = r.capacity;
}

class GuidelinePondSheetTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    WorkedExample();
  }
  void Print() {
    target.StartDoc();
    print::PrintDisasterPreventionPondReport(target);
  }
  const pagemodel::DrawOp* Op(const std::string& part) const {
    const auto hits = target.FindTextContaining(part);
    return hits.empty() ? nullptr : hits[0].op;
  }
};

// Each intensity formula prints in the form the guideline calculation computed: with a 400,
// b 2, n/m 1/1 and ti 0.5, t^k + b gives 160, (t + b)^k 160 and (√t + b)^k 148.
TEST_F(GuidelinePondSheetTest, IntensityFormulasPrintTheFormComputed) {
  struct Case {
    vb::Integer standard;
    const char* value;
    std::vector<std::string> pieces;  // texts the formula line holds
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {0, " = 160(mm/h)", {"ｔ１", "0.500", "+2.0000"}, {"(0.500"}},
      {1, " = 160(mm/h)", {"(ｔ１ + ｂ１)", "(0.500 +2.0000)"}, {}},
      {2, " = 148(mm/h)", {"ｔ１", "0.500", " +2.0000)"}, {"0.500 +2.0000", "0.500^^"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    WorkedExample();
    SimpleRegionRainA1 = 400;
    SimpleRegionRainB1 = 2;
    SimpleExponentN1 = SimpleExponentM1 = 1;
    SimpleDurationMinutes = 0.5f;
    SimpleIntensityStandard = c.standard;
    Recalculate();
    Print();
    EXPECT_TRUE(Has(c.value));
    for (const std::string& piece : c.pieces) EXPECT_TRUE(HasPart(piece)) << piece;
    for (const std::string& piece : c.absent) EXPECT_FALSE(HasPart(piece)) << piece;
  }
}

TEST_F(GuidelinePondSheetTest, WorkedExampleWithTooNarrowSpillway) {
  Print();
  EXPECT_TRUE(Has("防災調整池の計算"));
  EXPECT_TRUE(Has("  イ 洪水調節容量の算定方法"));
  EXPECT_TRUE(HasPart("×ｆ２)×2×ｔｉ×60×Ａ×"));
  EXPECT_TRUE(Has("        ｆ１:施行後の流出係数 f1=0.900"));
  EXPECT_TRUE(Has("        ｒｉ:1/50確率１時間降雨強度(mm/h)　ｒｉ= 95"));
  EXPECT_TRUE(Has("        ｔｉ:継続時間(　分)  ｔｉ=   30.000"));
  EXPECT_TRUE(Has("        　　　　全体面積　　　　　  Ａ''=Ａ１＋Ａ２＋Ａ３=6.5000(ha)"));
  // The intensity formulas with their numbers: a negative b as "-" and its size.
  EXPECT_TRUE(Has(" = 95(mm/h)"));
  EXPECT_TRUE(Has(" = 27(mm/h)"));
  EXPECT_TRUE(Has(" = 102(mm/h)"));
  EXPECT_TRUE(HasPart("-0.8410"));
  EXPECT_TRUE(HasPart("+1.8698"));
  // The worked calculation.
  EXPECT_TRUE(HasPart("×0.600×27×6.5000 =0.2925 (m"));
  EXPECT_TRUE(HasPart("×0.900×95×0.5000 =0.1187 (m"));
  EXPECT_TRUE(HasPart("Ｑ = Ｑ１ - Ｑ２ = 0.2925 - 0.1187 = 0.1738 (m"));
  EXPECT_TRUE(HasPart(" =   0.04627 (m"));
  EXPECT_TRUE(HasPart("Ｂ(横)とＤ(縦)は、 0.215(m)となる。"));
  EXPECT_TRUE(HasPart("  = 0.1736 (m"));
  EXPECT_TRUE(HasPart(" ≦    0.1738 (m"));
  EXPECT_TRUE(Has(" = 17.360 = 17.4 (mm/h)  "));
  EXPECT_TRUE(Has("    洪水調節容量(開発区域内)"));
  EXPECT_TRUE(HasPart("　　= 4,014 (m"));
  // Off site the formula keeps f2 in both of its terms.
  EXPECT_TRUE(HasPart("Ｖ２= (ｒｉ×ｆ２－"));
  EXPECT_TRUE(HasPart("　　= (95×0.600 - "));
  EXPECT_TRUE(HasPart("　　= 518 (m"));
  EXPECT_TRUE(HasPart("Ｖ　= Ｖ１+Ｖ２ = 4,014 + 518 = 4,532 (m"));
  // The spillway too small for the flood.
  EXPECT_TRUE(HasPart("=2.17 (m"));
  EXPECT_TRUE(HasPart("×(３×3.000＋２×4.000)"));
  EXPECT_TRUE(HasPart("　＜ 2.17 (m"));
  EXPECT_TRUE(HasPart("(不適)"));
  EXPECT_TRUE(HasPart("(1)必要調節容量 Ｖ　= 4,532 (m"));
  EXPECT_TRUE(Has("       呑口断面 Ｂ(横)= 0.215(m)  Ｄ(縦)= 0.215(m) "));
  EXPECT_TRUE(target.FindTextContaining("下回って危険").empty());
  EXPECT_GE(target.PageCount(), 3);
  reporttest::ExpectInsidePages(target);
}

TEST_F(GuidelinePondSheetTest, WidenedSpillwayPassesWithoutRemark) {
  // What the screen's next button hands on: the widened widths and their capacity.
  SimpleSpillwayBottomWidth = 3.07f;
  SimpleSpillwayTopWidth = 4.07f;
  SimpleRoot2 = 2.173;
  Print();
  EXPECT_TRUE(HasPart("= 2.17 (m"));
  EXPECT_TRUE(HasPart("　≧ 2.17 (m"));
  EXPECT_FALSE(HasPart("(不適)"));
  EXPECT_TRUE(Has("       水通長(底幅) Ｂ０= 3.070(m)"));
  // Equal discharges pass too.
  SimpleRoot2 = SimpleRoot1;
  Print();
  EXPECT_TRUE(HasPart("≧"));
  EXPECT_FALSE(HasPart("(不適)"));
}

TEST_F(GuidelinePondSheetTest, SmallDevelopmentHasNoFactorAndOnSiteVolumeAlone) {
  WorkedExample(1.89, 0, 0.1);  // A1 + A3 = 1.99 ha, nothing off site
  ASSERT_EQ(calc::RegionalResults.v2, 0);
  Print();
  EXPECT_TRUE(Has("  イ 洪水調節容量の算定方法(開発面積が２ha未満の場合)"));
  EXPECT_FALSE(HasPart("×2×"));
  EXPECT_TRUE(HasPart("Ｖ　= (ｒｉ×ｆ１－"));
  EXPECT_FALSE(HasPart("開発区域内)"));
  EXPECT_FALSE(HasPart("開発区域外)"));
  EXPECT_FALSE(HasPart("Ｖ１+Ｖ２"));
  EXPECT_EQ(LineOf("ｒｃ(決定オリフィスでの放流量)="), LineOf("(4) 洪水調節容量の算出") + 9);
  // Exactly 2 ha takes the factor.
  WorkedExample(1.9, 0, 0.1);
  ASSERT_GE(SimpleRegionA1 + SimpleRegionA3, 2.0);
  Print();
  EXPECT_TRUE(Has("  イ 洪水調節容量の算定方法"));
  EXPECT_TRUE(HasPart("×ｆ２)×2×ｔｉ"));
}

TEST_F(GuidelinePondSheetTest, LowReleaseWarnsInRedByOrientation) {
  calc::RegionalResults.rcRounded = 14.9f;
  const std::string warning = "(下流放流が降雨強度15mm/hrを下回って危険。)";
  Print();
  auto hits = target.FindText("    " + warning);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NE(hits[0].op->textColour, Op(" = 17.360 = 14.9 (mm/h)  ")->textColour);
  EXPECT_EQ(LineOf("    " + warning), LineOf("(3) 決定オリフィスよりの放流量の計算") + 5);
  ASSERT_EQ(target.FindText("        " + warning).size(), 1u);
  EXPECT_EQ(LineOf("        " + warning), LineOf("ｒｃ(決定オリフィスでの放流量)") + 1);

  PrintOrientation = 2;
  SetPrintPageFrame(2);
  Print();
  const auto* line = Op(" = 17.360 = 14.9 (mm/h)  " + warning);
  ASSERT_NE(line, nullptr);
  const auto* plain = Op("(3) 決定オリフィスよりの放流量の計算");
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(line->textColour, plain->textColour);
  EXPECT_TRUE(target.FindText("    " + warning).empty());
  reporttest::ExpectInsidePages(target);
}

TEST_F(GuidelinePondSheetTest, HoursEndTheVolumeFormulasWithTheFactor) {
  SimpleTiUnit = 2;
  SimpleDurationMinutes = 0.5f;
  Print();
  EXPECT_TRUE(Has("        ｔｉ:継続時間(時間)  ｔｉ=    0.500"));
  // The symbolic and the numeric line of both parts.
  EXPECT_EQ(target.FindText("×60").size(), 4u);
}

// Areas, coefficients, head and widths finer than the sheet shows: every printed line multiplies
// out from its printed factors.
TEST_F(GuidelinePondSheetTest, DerivationsMultiplyOutWithFinerFactors) {
  WorkedExample(5.15, 1.15, 0.6665);
  SimpleRunoffCoefAfter = 0.6665f;
  SimpleRunoffCoefBefore = 0.35f;
  SimpleOutletHead = 2.05f;
  SimpleOverflowDepth = 0.35f;
  SimpleSpillwayBottomWidth = 3.15f;
  Recalculate();
  Print();
  reporttest::ExpectDerivationsMultiplyOut(target, 2);
  // The spillway's legend names f1, h2 and B0 with the digits its lines multiply.
  EXPECT_TRUE(HasPart("ｆ１:開発後の流出係数 f1=0.6665"));
  EXPECT_FALSE(HasPart("f1=0.666 "));
  EXPECT_TRUE(HasPart("ｈ２= 0.350"));
  EXPECT_TRUE(HasPart("Ｂ０= 3.150"));
}

TEST(GuidelinePondSheetReview, SavedAsPng) {
  WorkedExample();
  const auto draw = [](pagemodel::PrintTarget& t) { print::PrintDisasterPreventionPondReport(t); };
  reporttest::SaveChapterForReview("guideline_pond_sheet", draw);
  reporttest::SaveLandscapeChapterForReview("guideline_pond_sheet", draw);
}

}  // namespace
