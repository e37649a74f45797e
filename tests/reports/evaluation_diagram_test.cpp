#include "reports/evaluation_diagram.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "engine/driver_state.h"
#include "engine/routing_globals.h"
#include "print/report_chapters.h"
#include "report_test_support.h"

namespace {

using namespace model;
using reports::DiagramPointX;
using reports::DiagramPointY;

// Stage 1: ponds at positions 4, 5, 6; stage 2: the final pond at position 5.
// The current pond as a lateral pond its flood filled to the top of its table (10 to 12 m).
void SetUpFullLateralPond() {
  const int s = CurrentStage, c = CurrentColumn;
  DesignMode = 1;
  PondDesignKind(s, c) = 11;
  PondHqvRowCount(s, c) = 2;
  PondRouteLevel.ReDim(StageBound(), 10, 2);
  PondRouteVolume.ReDim(StageBound(), 10, 2);
  PondRouteLevel(s, c, 1) = 10;
  PondRouteLevel(s, c, 2) = 12;
  PondRouteVolume(s, c, 2) = 8000;
  PondOutletCount(s, c) = 0;
  PondMaxLevel(s, c, 1) = 12;
  PondMaxVolume(s, c, 1) = 8000;
}

void SetUpNetwork() {
  ResetPondGrid();
  StageCount = 2;
  StagePondCount(1) = 3;
  StagePondCount(2) = 1;
  MaxColumns = 3;
  DesignMode = 2;
  AutoHydroOption = 1;
  DimensionPondArrays();
  engine::EnsureDriverArrays();
  engine::PondInflowPeakStep.ReDim(2, 3);
  const int positions[] = {4, 5, 6};
  const int types[] = {2, 3, 1};
  const char* names[] = {"/data/north.dat", "/data/centre.dat", "/data/south.dat"};
  PondEnteredInflowSeries.ReDim(2, 3, 40);
  PondInflowSeries.ReDim(2, 3, 40);
  StageGivenInflowTotal.ReDim(2, 40);
  for (int i = 1; i <= 3; ++i) {
    PondPositionOfIndex(1, i) = positions[i - 1];
    PondIndexAtPosition(1, positions[i - 1]) = i;
    PondFacilityType(1, i) = types[i - 1];
    PondFileNames(1, i) = names[i - 1];
    engine::PondInflowPeakStep(1, i) = 20;
    PondEnteredInflowSeries(1, i, 20) = 0.8 + 0.1 * i;
    PondNetworkDischarge(1, i) = 0.2 * i;
    PondNetworkInfiltration(1, i) = 0.05;
    engine::PondDiagramUpstreamOutflow(1, i) = 0.15 * i;
    engine::PondDiagramUpstreamInfiltration(1, i) = 0.04;
  }
  PondPositionOfIndex(2, 1) = 5;
  PondIndexAtPosition(2, 5) = 1;
  PondFacilityType(2, 1) = 2;
  PondFileNames(2, 1) = "/data/final.dat";
  engine::PondInflowPeakStep(2, 1) = 25;
  PondEnteredInflowSeries(2, 1, 25) = 0.6;
  PondInflowSeries(2, 1, 25) = 2.1234;
  StageGivenInflowTotal(1, 20) = 1.2;
  StageDischargePair(1, 1) = 2.7;
  StageDischargePair(2, 1) = 3.3;
  StageDischargePair(2, 2) = 3.3;
  PondNetworkDischarge(2, 1) = 0.95;
  PondAllowableDischarge(2, 1) = 0.8f;
  PondOptimalCase(2, 1) = 1;
  PondTankKind(2, 1) = 1;
  PondHasOutlets(2, 1) = 1;
  PondOutletCount(2, 1) = 1;
  PondCalcSillHeight(2, 1, 2) = 14.6;
  PondMaxLevel(2, 1, 1) = 14.75;
  PondMaxArea(2, 1, 1) = 2830.5;
  PondMaxVolume(2, 1, 1) = 5120.25;
  PondHvInputMethod(2, 1) = 1;
  DischargeFormat = "##0.000";
  LevelFormat = "##0.000";
  PrintLevelDecimals = 3;  // the printed levels' decimals are a print setting other reports change
  RunoffRoundScale = 10000;
  NetworkMinColumn = 4;
  NetworkMaxColumn = 6;
  reports::PondLevelTableOver.Erase();
  CurrentStage = 2;
  CurrentColumn = 1;
}

class EvaluationDiagramTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    SetUpNetwork();
    PrintPart = 5;
  }
  void Draw() {
    print::PrintRunoffControlEvaluationDiagram(target);
    print::PrintDesignWarningList();
  }
  const pagemodel::DrawOp* TextOp(const std::string& s) const {
    const auto hits = target.FindText(s);
    return hits.empty() ? nullptr : hits[0].op;
  }
  // Rich texts print "m3" raised, in a piece of its own: find the piece before it.
  const pagemodel::DrawOp* RichOp(const std::string& start) const {
    const auto hits = target.FindTextContaining(start);
    return hits.empty() ? nullptr : hits[0].op;
  }
};

TEST(EvaluationDiagramSize, CellsOfEachSymbolWidth) {
  const struct {
    int w;
    float gap, height;
  } cases[] = {{20, 8, 99.32f}, {19, 7, 89.55f}, {18, 6, 79.79f}, {16, 6, 76.26f}, {15, 5, 66.49f},
               {14, 4, 56.72f}, {12, 4, 53.19f}, {10, 2, 33.66f}, {8, 2, 30.13f}, {7, 1, 20.36f},
               {6, 0, 10.60f}, {5, 0, 8.83f}};
  for (const auto& k : cases) {
    EXPECT_EQ(reports::DiagramGapOf(k.w), k.gap) << k.w;
    EXPECT_NEAR(reports::DiagramCellHeightOf(k.w), k.height, 0.01) << k.w;
  }
}

TEST_F(EvaluationDiagramTest, ChoosesTheLargestSymbolThatFits) {
  const struct {
    int orientation, stages, minColumn, maxColumn;
    float w;
  } cases[] = {
      {1, 2, 3, 6, 20},  // two stages of five columns in portrait
      {1, 2, 3, 7, 19},  // six columns no longer fit at 20
      {1, 10, 5, 5, 7},  // ten stages in portrait
      {2, 10, 5, 5, 6},  // ten stages in landscape
      {1, 10, 1, 10, 7},  // the largest network
      {2, 10, 1, 10, 6},
      {2, 3, 5, 5, 11},
  };
  for (const auto& k : cases) {
    SetPrintPageFrame(k.orientation);
    ResetPondGrid();
    StageCount = static_cast<vb::Single>(k.stages);
    for (int s = 1; s <= k.stages; ++s) {
      StagePondCount(s) = 1;
      // the first stage's pond in the first column, the second's in the last
      PondPositionOfIndex(s, 1) = static_cast<vb::Integer>(s == 1 ? k.minColumn : s == 2 ? k.maxColumn : 5);
      PondFacilityType(s, 1) = 2;
    }
    print::PrintRunoffControlEvaluationDiagram(target);
    EXPECT_EQ(reports::DiagramSymbolWidth, k.w) << k.orientation << " " << k.stages << " " << k.maxColumn;
    EXPECT_EQ(reports::DiagramColumnCount, k.maxColumn - k.minColumn + 2);
    EXPECT_FLOAT_EQ(reports::DiagramFacilityWidth, 0.9f * k.w);
  }
}

TEST_F(EvaluationDiagramTest, SinglePondKeepsTheSmallMarginAndTheLegendOnThePage) {
  ResetPondGrid();
  StageCount = 1;
  StagePondCount(1) = 1;
  PondPositionOfIndex(1, 1) = 5;
  PondFacilityType(1, 1) = 2;
  NetworkMinColumn = NetworkMaxColumn = 5;
  print::PrintRunoffControlEvaluationDiagram(target);
  EXPECT_EQ(reports::DiagramColumnCount, 2);
  // W 20 (cell 28): five columns fit, the two are centred: offset Int(3 / 2 + 0.5) = 2.
  EXPECT_FLOAT_EQ(reports::DiagramColumnLeft(0), 28 * 2 + 20);
  EXPECT_FLOAT_EQ(DiagramPointY(0, 1), 45);
  ASSERT_TRUE(Has("凡例"));
  EXPECT_FLOAT_EQ(TextOp("凡例")->points[0].x, PrintLeftX);
  EXPECT_TRUE(Has("流出抑制評価"));
  // The outlet: 2 mm down from the bottom of the storage symbol.
  const float x12 = DiagramPointX(12, 1), y12 = DiagramPointY(12, 1);
  bool outlet = false;
  for (const auto* op : OpsOf(pagemodel::OpKind::Line)) {
    if (std::abs(op->points[0].x - x12) < 1e-3 && std::abs(op->points[0].y - y12) < 1e-3 &&
        std::abs(op->points[1].y - (y12 + 2)) < 1e-3) {
      outlet = true;
    }
  }
  EXPECT_TRUE(outlet);
}

TEST_F(EvaluationDiagramTest, ThePageOfTheMainWindowHasNoTitleOrLegend) {
  PrintPart = 1;
  DrawingOnPrinter = 0;
  Draw();
  EXPECT_FALSE(Has("流出抑制評価"));
  EXPECT_FALSE(Has("凡例"));
  EXPECT_FLOAT_EQ(DiagramPointY(0, 1), 35);
  EXPECT_TRUE(HasPart("north.dat"));
}

TEST_F(EvaluationDiagramTest, WritesNamesFlowsAndTheFinalPond) {
  Draw();
  // The final flow without facilities has one integer digit: every flow gets "0.0000".
  EXPECT_EQ(reports::EvaluationFlowFormat, "0.0000");
  EXPECT_TRUE(HasPart("north.dat"));
  // The centre pond of stage 2 is named over the side catchment of stage 1, once.
  EXPECT_EQ(target.FindTextContaining("final.dat").size(), 1u);
  EXPECT_TRUE(Has(" 0.9000 "));   // own runoff of the first pond
  EXPECT_TRUE(Has("(0.2000)"));   // its largest discharge
  EXPECT_TRUE(Has("(0.0500)"));   // infiltration of the infiltration ponds
  EXPECT_TRUE(Has(" 2.1234 "));   // the inflow of the final pond at its peak
  EXPECT_TRUE(Has("{3.3000}"));   // and its flow without facilities
  EXPECT_TRUE(HasPart(" Qi=2.1234(m"));
  ASSERT_NE(RichOp(" Qo=0.9500"), nullptr);
  EXPECT_EQ(RichOp(" Qo=0.9500")->textColour, pagemodel::Colour::Qb(12));
  EXPECT_TRUE(Has(":Qc=0.800"));
  ASSERT_NE(TextOp(" Hmax=14.750(m):HWL=14.600"), nullptr);
  EXPECT_EQ(TextOp(" Hmax=14.750(m):HWL=14.600")->textColour, pagemodel::Colour::Qb(12));
  EXPECT_TRUE(HasPart(" Fmax=2,830.50(m"));
  EXPECT_TRUE(HasPart(" Vmax=5,120.25(m"));
  EXPECT_FALSE(HasPart("Over"));
  reporttest::ExpectInsidePages(target);
}

// The final pond's level follows the decimals chosen for printed levels, as the report's tables do,
// whatever the width of the level format of the results.
TEST_F(EvaluationDiagramTest, TheFinalLevelHasTheChosenDecimals) {
  LevelFormat = "###0.000000";
  PondMaxLevel(2, 1, 1) = 11.034045;
  for (const auto& [decimals, text] : {std::pair{3, " Hmax=11.034(m):HWL=14.600"}, {6, " Hmax=11.034045(m):HWL=14.600"},
                                       {2, " Hmax=11.03(m):HWL=14.600"}}) {
    target.StartDoc();
    PrintLevelDecimals = decimals;
    Draw();
    EXPECT_NE(TextOp(text), nullptr) << decimals;
  }
  PrintLevelDecimals = 3;
}

TEST_F(EvaluationDiagramTest, NoAllowableDischargeLeavesQoBlack) {
  for (float qc : {100.0f, 0.0f}) {
    target.StartDoc();
    PondAllowableDischarge(2, 1) = qc;
    Draw();
    ASSERT_NE(RichOp(" Qo=0.9500"), nullptr) << qc;
    EXPECT_EQ(RichOp(" Qo=0.9500")->textColour, pagemodel::Colour::Qb(0)) << qc;
    EXPECT_FALSE(HasPart(":Qc=")) << qc;
  }
}

TEST_F(EvaluationDiagramTest, WithoutHandingOnNoBracesAndNoJunctionTotal) {
  AutoHydroOption = 2;
  Draw();
  EXPECT_TRUE(target.FindTextContaining("{").empty());
  EXPECT_TRUE(target.FindTextContaining("=").size() >= 1);  // the final pond's lines
  EXPECT_FALSE(Has(" 0.9000 "));  // stage-1 runoff needs handing on in a two-stage network
}

TEST_F(EvaluationDiagramTest, WarningsAndMissingPondsFromTheData) {
  reports::PondLevelTableOver.ReDim(2, 3);
  reports::PondLevelTableOver(1, 2) = 1;
  // A centre pond missing from the next stage's position table and a pond without a file.
  PondIndexAtPosition(2, 5) = 0;
  PondFileNames(1, 3) = "";
  Draw();
  EXPECT_TRUE(Has("池 1段目② の水位が水位-容量の最大値をOver"));
  EXPECT_FALSE(HasPart("south.dat"));
  EXPECT_FALSE(HasPart("final.dat"));  // its name is printed over the side catchment only
}

// A lateral pond its flood filled to its table's top says so under its warnings.
TEST_F(EvaluationDiagramTest, ALateralPondFullToItsTopSaysSo) {
  SetUpFullLateralPond();
  const int s = CurrentStage, c = CurrentColumn;
  for (double vmax : {8000.0, 7000.0}) {
    PondMaxVolume(s, c, 1) = vmax;
    target.StartDoc();
    Draw();
    EXPECT_EQ(Has(" 遊水池は満水位(H=12.000m)に達しました"), vmax == 8000.0) << vmax;
  }
}

TEST_F(EvaluationDiagramTest, NothingWithoutACurrentPond) {
  print::PrintRunoffControlEvaluationDiagram(target);
  const auto drawn = Ops().size();
  CurrentStage = 0;
  print::PrintDesignWarningList();
  EXPECT_EQ(Ops().size(), drawn);
}

TEST(EvaluationDiagramReview, SavesTheReportPageAndTheMainWindowPage) {
  SetUpNetwork();
  for (int part : {5, 1}) {
    PrintPart = part;
    reporttest::SaveChapterForReview(part == 5 ? "evaluation_diagram_report" : "evaluation_diagram_page1",
                                     [](pagemodel::PrintTarget& t) {
                                       print::PrintRunoffControlEvaluationDiagram(t);
                                       print::PrintDesignWarningList();
                                     });
  }
  // the line of a lateral pond that stood full, within the page
  SetUpNetwork();
  SetUpFullLateralPond();
  PrintPart = 1;
  reporttest::SaveChapterForReview("evaluation_diagram_lateral_full", [](pagemodel::PrintTarget& t) {
    print::PrintRunoffControlEvaluationDiagram(t);
    print::PrintDesignWarningList();
  });
}

}  // namespace
