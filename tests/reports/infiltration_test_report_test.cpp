// The report of the design infiltration volume from an on-site test: which sections and lines it
// prints for each kind of test and input, the test table in blocks, and the page frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/design_infiltration_state.h"
#include "model/number_format.h"
#include "model/print_state.h"
#include "model/single_calc_files.h"
#include "model/tool_record_data.h"
#include "platform/runtime/vb.h"
#include "print/report_chapters.h"
#include "derivation_lines.h"
#include "report_test_support.h"
#include "calc/design_infiltration_volume.h"

namespace {

using namespace model;

// A cylinder test of n points with a computed a15, a cylinder facility without side infiltration
// near a trench (D = 300 cm), K2 from the clogging index and the other factors of the screen.
void SetUpCylinderTest(int n) {
  InfilTestType = 1;
  InfilA15Mode = 1;
  InfilFilePath = "/home/user/data/sinto.dat";
  InfilTestPointCount = static_cast<vb::Integer>(n);
  for (int i = 1; i <= kInfilTestPoints; ++i) {
    InfilTestBottomArea(i) = 700 + i;
    InfilTestDepth(i) = 50;
    InfilTestQ(i) = 12345.678 + i;
    InfilTestTemperature(i) = 12.5f;
    InfilTestViscosityRatio(i) = 1.078f;
    InfilTestQ15(i) = 13308.6f;
    InfilTestA15(i) = 0.38f;
  }
  InfilA15 = 0.38f;
  InfilFacilityShape = 2;
  InfilSideInfiltration = 0;
  InfilNearTrench = 1;
  InfilCylinderDiameter = 300;
  InfilLateralFactor = 0;
  InfilTrenchWidth = 0;
  InfilK1Base = 0.1f;
  InfilK1Computed = InfilK1 = 0.075f;
  InfilK2Entered = 0;
  InfilSuspendedSolids = 0.25f;
  InfilCatchmentArea = 400;
  InfilRunoffCoef = 0.5f;
  InfilSeepageArea = 50;
  InfilAnnualRainfall = 1.5;
  InfilLifeYears = 10;
  InfilCloggingIndex = 15;
  InfilCloggingX = InfilTrenchWidthCm = InfilK2 = 0.89f;
  InfilK3 = 0.9f;
  InfilK4 = 0.95f;
  InfilK5 = 1.3f;
  InfilSafetyFactor = 1;
  InfilDesignDepth = 1;
  InfilBottomArea = 2;
  InfilDesignQLh = 1000.0 * 0.075 * 0.89 * 0.9 * 0.95 * 1.3 * 1 * 0.38 * 1 * 2;
  InfilDesignQ = InfilDesignQLh / 3600000.0;
}

class InfiltrationTestReport : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    PrintOrientation = 1;
    SetPrintPageFrame(1);
    SetUpCylinderTest(3);
  }
  void Print() {
    target.StartDoc();
    print::PrintInfiltrationTestReport(target);
  }
  // The line a text stands on (its foot at PrintTopY + 5 × line).
  double LineOf(const std::string& text) const {
    const auto hits = target.FindText(text);
    if (hits.empty()) return -99;
    return (hits[0].y + 4 * 0.926 - PrintTopY) / 5;
  }
};

// The clogging index from a seepage area of 14.5 m2 and the other factors typed with more digits
// than their masks show: the derivation prints them as typed and multiplies out (the area was
// printed 15 beside an index computed with 14.5).
TEST_F(InfiltrationTestReport, DerivationsMultiplyOutWithTheFactorsAsTyped) {
  struct Case {
    float solids;
    double area;
    float f;
    double seepage, rain;
    const char* shown;
    const char* legend;  // the seepage area's, as the line multiplies it
  } cases[] = {{0.25f, 850, 0.65f, 14.5, 1.5, "×{850×0.650/14.5}×", "施設の浸透面積 L(m )= 14.5"},
               {0.3125f, 400.5, 0.6665f, 50, 1.2345, "0.3125×{400.5×0.6665/50}×1.2345×", "流出係数 f= 0.6665"},
               {0.25f, 400, 0.5f, 50, 1.5, "0.250×{400×0.500/50}×1.500×10", "施設の浸透面積 L(m )= 50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    InfilSuspendedSolids = c.solids;
    InfilCatchmentArea = c.area;
    InfilRunoffCoef = c.f;
    InfilSeepageArea = c.seepage;
    InfilAnnualRainfall = c.rain;
    InfilCloggingIndex = double(c.solids) * c.area * c.f / c.seepage * c.rain * InfilLifeYears;
    Print();
    EXPECT_TRUE(HasPart(c.shown));
    EXPECT_TRUE(HasPart(c.legend));
    reporttest::ExpectDerivationsMultiplyOut(target, 2);
  }
}

// The factors of QD finer than the sheet's masks, in both orientations (portrait breaks the line
// after a15): the QD line prints them as they are held and gives the printed QD (a15 0.6665 was
// printed 0.666, K3 0.9115 0.912, beside a QD computed with them), and so do the conditions above
// it; the K1 line of a trench prints the width its K1 came from.
TEST_F(InfiltrationTestReport, TheResultLineMultipliesOutWithTheFactorsAsHeld) {
  for (vb::Integer orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    PrintOrientation = orientation;
    SetPrintPageFrame(orientation);
    InfilA15 = 0.6665f;
    InfilK2 = 0.85f;
    InfilK3 = 0.9115f;
    InfilK4 = 0.9665f;
    InfilK5 = 1.2345f;
    InfilSafetyFactor = 0.8115f;
    InfilDesignDepth = 1.2345f;
    InfilBottomArea = 20.6665f;
    ASSERT_TRUE(calc::ComputeDesignInfiltrationQ());
    Print();
    EXPECT_TRUE(HasPart("×0.85×0.9115×0.9665×1.2345×0.8115×0.6665"));
    EXPECT_TRUE(HasPart("×1.2345×20.6665"));
    EXPECT_TRUE(Has("    (3)Ｋ3-地下水位（宙水位）による影響係数 Ｋ3= 0.9115"));
    EXPECT_TRUE(Has("    平均浸透能力係数 a15(1/hr)= 0.6665"));
    reporttest::ExpectDerivationsMultiplyOut(target, 3);
  }
}

TEST_F(InfiltrationTestReport, NothingWithoutAResult) {
  InfilDesignQ = 0;
  const vb::Single counter = PrintPageCounter = 4;
  Print();
  EXPECT_EQ(target.Doc().OpCount(), 0u);
  EXPECT_EQ(PrintPageCounter, counter);  // no page number either
}

TEST_F(InfiltrationTestReport, CylinderNearATrenchWithoutSideInfiltration) {
  Print();
  EXPECT_TRUE(Has("円筒型施設による設計浸透量の計算"));
  EXPECT_TRUE(Has("(ファイル名  sinto.dat)"));
  EXPECT_TRUE(Has(" １．区分面毎の円筒型実験施設における平均浸透能力係数(a15)計算"));
  EXPECT_TRUE(Has("     各測定点における試験結果"));
  EXPECT_TRUE(Has("    平均浸透能力係数 a15(1/hr)= 0.380"));
  EXPECT_NEAR(LineOf("    平均浸透能力係数 a15(1/hr)= 0.380"), 3 + 10, 0.05);  // n + 10
  EXPECT_TRUE(Has(" ２．円筒型施設による設計浸透量ＱD(ι/hr)の計算"));
  EXPECT_TRUE(Has("    (1)Ｋ1-形状換算係数  Ｋ1= 0.075"));
  EXPECT_TRUE(Has("        施設形状は円筒型、側面からの浸透はなし、ﾄﾚﾝﾁ型施設への2m以上の近づけがありの場合であるから、") ||
              HasPart("施設形状は円筒型、側面からの浸透はなし"));
  // 30 / 300: the first formula line ends with 0.100, the last K1 line goes from 0.100 to 0.075.
  EXPECT_TRUE(Has(" = 0.100"));
  EXPECT_TRUE(Has("              円筒の直径 D(cm)= 300.000"));
  EXPECT_TRUE(Has("        Ｋ1= 0.100×3/4 =0.075"));
  EXPECT_TRUE(Has("    (2)Ｋ2-目づまりによる影響係数 Ｋ2= 0.89"));
  EXPECT_FALSE(HasPart("y:浸透変化率= "));  // the computed y was kept
  EXPECT_TRUE(Has("        x=So･{A･f/L}･Ro･T = 0.250×{400×0.500/50}×1.500×10"));
  EXPECT_TRUE(Has("         = 15.000"));
  EXPECT_TRUE(Has("              耐用年数 T(年)= 10"));
  EXPECT_TRUE(Has("    (3)Ｋ3-地下水位（宙水位）による影響係数 Ｋ3= 0.900"));
  EXPECT_FALSE(HasPart("(9)a15"));
  EXPECT_TRUE(Has(" ３．計算結果"));
  EXPECT_TRUE(Has("      　= 1000×0.075×0.89×0.900×0.950×1.300×1.000×0.380"));
  EXPECT_TRUE(Has("×1.000×2.000"));  // portrait: the second part on the next line
  EXPECT_TRUE(HasPart("(ι/hr) = "));
  reporttest::ExpectInsidePages(target);
}

TEST_F(InfiltrationTestReport, SectionsFollowTheInputs) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"a15 typed",
       [] { InfilA15Mode = 2; },
       {" １．円筒型施設による設計浸透量ＱD(ι/hr)の計算", "    (9)a15-浸透能力係数(1/hr) a15= 0.380", " ２．計算結果"},
       {" １．区分面毎の円筒型実験施設における平均浸透能力係数(a15)計算", "測点 ", " ３．計算結果"}},
      {"K1 typed over",
       [] { InfilK1 = 0.5f; },
       {"    (1)Ｋ1-形状換算係数  Ｋ1= 0.500"},
       {"円筒の直径", "ﾄﾚﾝﾁ幅"}},
      {"full-size model",
       [] {
         InfilTestType = 2;
         InfilK1 = 1;
       },
       {"実物大モデによる設計浸透量の計算", "    (1)Ｋ1-形状換算係数(実物大ﾓﾃﾞﾙ:K1=1)  Ｋ1= 1.000",
        "     実物大モデルによる試験結果"},
       {"円筒の直径"}},
      {"K2 typed",
       [] {
         InfilK2Entered = 0.8f;
         InfilK2 = 0.8f;
       },
       {"    (2)Ｋ2-目づまりによる影響係数 Ｋ2= 0.80"},
       {"        x=So･{A･f/L}･Ro･T = 0.250×{400×0.500/50}×1.500×10", "              y:浸透変化率",
        "              耐用年数 T(年)= 10"}},
      {"y typed, no index",
       [] {
         InfilTrenchWidthCm = InfilK2 = 0.7f;
         InfilCloggingIndex = 0;
       },
       {"              y:浸透変化率= 0.70"},
       {"         = 15.000"}},
      {"trench",
       [] {
         InfilFacilityShape = 1;
         InfilTrenchWidth = 30;
         InfilK1Computed = InfilK1 = 0.333f;
       },
       {"           ﾄﾚﾝﾁ幅 L(cm)= 30.000", " = 0.333"},
       {"円筒の直径"}},
      {"side infiltration",
       [] {
         InfilSideInfiltration = 1;
         InfilLateralFactor = 1.5;
         InfilNearTrench = 0;
         InfilK1Base = InfilK1Computed = InfilK1 = 0.15f;
       },
       {"×1.500 = 0.150", "              円筒の直径 D(cm)= 300.000 , λ= 1.500"},
       {"        円筒施設をﾄﾚﾝﾁ型施設に2m以上近づける場合であるから、"}},
      {"no file", [] { InfilFilePath.clear(); }, {}, {"(ファイル名  sinto.dat)"}},
  };
  for (const Case& c : cases) {
    SetUpCylinderTest(3);
    c.set();
    Print();
    for (const auto& s : c.present) EXPECT_TRUE(Has(s)) << c.what << ": " << s;
    for (const auto& s : c.absent) EXPECT_FALSE(HasPart(s)) << c.what << ": " << s;
  }
}

TEST_F(InfiltrationTestReport, TypedA15PutsTheQdChapterTwoLinesBelowTheTitle) {
  InfilA15Mode = 2;
  Print();
  EXPECT_NEAR(LineOf(" １．円筒型施設による設計浸透量ＱD(ι/hr)の計算"), 2, 0.05);
}

TEST_F(InfiltrationTestReport, LandscapeKeepsTheResultOnOneLine) {
  PrintOrientation = 2;
  SetPrintPageFrame(2);
  Print();
  EXPECT_TRUE(Has("      　= 1000×0.075×0.89×0.900×0.950×1.300×1.000×0.380×1.000×2.000"));
  EXPECT_FALSE(Has("×1.000×2.000"));
}

// Fifty test points run past a page: the table goes on in blocks, each under its headings, and
// nothing leaves the page or the page table.
TEST_F(InfiltrationTestReport, FiftyPointsInBlocks) {
  for (int orientation : {1, 2}) {
    PrintOrientation = static_cast<vb::Integer>(orientation);
    SetPrintPageFrame(static_cast<vb::Integer>(orientation));
    DimensionPageTable(PrintLinesPerPage);
    SetUpCylinderTest(50);
    Print();
    SCOPED_TRACE(orientation);
    EXPECT_GE(target.PageCount(), 3);
    EXPECT_GE(target.FindText("測点 ").size(), 2u);
    for (int i : {1, 23, 24, 41, 50}) EXPECT_EQ(target.FindText(model::FormatNumberPadded(700 + i, "######0")).size(), 1u) << i;
    EXPECT_TRUE(Has("    平均浸透能力係数 a15(1/hr)= 0.380"));
    reporttest::ExpectInsidePages(target);
  }
}

TEST(InfiltrationTestReportPage, SavedForReview) {
  using namespace model;
  for (int orientation : {1, 2}) {
    SetUpCylinderTest(50);
    PrintOrientation = static_cast<vb::Integer>(orientation);
    reporttest::SaveChapterForReview(orientation == 1 ? "infiltration_test_report" : "infiltration_test_report_landscape",
                                     [&](pagemodel::PrintTarget& t) {
                                       SetPrintPageFrame(static_cast<vb::Integer>(orientation));
                                       t.SetOrientation(orientation == 1 ? pagemodel::PageOrientation::Portrait
                                                                         : pagemodel::PageOrientation::Landscape);
                                       print::PrintInfiltrationTestReport(t);
                                     });
  }
  PrintOrientation = 1;
  SetPrintPageFrame(1);
}

}  // namespace
