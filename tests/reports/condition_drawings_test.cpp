/*
 * Checks two drawings by reading back the texts they record: the inflow formula, whose weights
 * depend on the pond's arrival time, and the facility system diagram, whose outlet moves with the
 * discharge setting. A fixture sets up one pond and the global print state, and its tests draw
 * into a recording target. Orientation, current line and pond values are shared globals, so the
 * tests set them before drawing. A last test outside the fixture saves both drawings for review.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/vb.h"

#include "print/report_chapters.h"
#include "reports/design_sheets.h"
#include "report_test_support.h"

namespace {

using namespace model;

class InflowFormulaTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    reporttest::SetUpOnePondGrid();
    PrintOrientation = 1;
    PrintCurrentLine = 4;
  }
  // The numerator/denominator pairs in drawing order, after the head fraction.
  std::vector<std::string> Weights() const {
    // Slides over the texts three at a time: a marker followed by "3" and "1" becomes "1/3". The
    // digit check skips markers that are followed by something other than a denominator.
    std::vector<std::string> out;
    const auto texts = Texts();
    for (size_t i = 0; i + 2 < texts.size(); ++i) {
      if (texts[i].find("R(") != std::string::npos || texts[i] == "{" || texts[i] == "{Ri+" || texts[i] == "Ri+" ||
          texts[i] == "     +") {
        // A piece prints its text, the denominator and then the numerator.
        if (i + 2 < texts.size() && std::isdigit(static_cast<unsigned char>(texts[i + 1][0])))
          out.push_back(texts[i + 2] + "/" + texts[i + 1]);
      }
    }
    return out;
  }
};

// With m = arrival / 10, the expected weights rise by 1/m and then fall by 2/(3m). For 50 they
// rise to 4/5 and come down from 1 - 2/15 = 13/15 to 1/15. The full weight between the two runs is
// not in the list.
TEST_F(InflowFormulaTest, WeightsRiseAndFallOverTheArrivalTime) {
  const struct {
    float arrival;
    std::vector<std::string> weights;
    float linesAfter;
  } cases[] = {
      {10, {"1/3"}, 4},
      {20, {"1/2", "2/3", "1/3"}, 4},
      {30, {"1/3", "2/3", "7/9", "5/9", "3/9", "1/9"}, 4},
      {40, {"1/4", "2/4", "3/4", "5/6", "4/6", "3/6", "2/6", "1/6"}, 4},
      {50, {"1/5", "2/5", "3/5", "4/5", "13/15", "11/15", "9/15", "7/15", "5/15", "3/15", "1/15"}, 5},
      {60, {"1/6", "2/6", "3/6", "4/6", "5/6", "8/9", "7/9", "6/9", "5/9", "4/9", "3/9", "2/9", "1/9"}, 5},
  };
  for (const auto& k : cases) {
    target.StartDoc();
    PrintCurrentLine = 4;
    PondArrivalTime(1, 1) = k.arrival;
    print::PrintInflowFormula(target, 8);
    EXPECT_EQ(Weights(), k.weights) << k.arrival;
    EXPECT_EQ(PrintCurrentLine, k.linesAfter) << k.arrival;
    EXPECT_TRUE(Has("Qo=")) << k.arrival;
    EXPECT_FLOAT_EQ(PrintTableFontSize, 3.0f);
  }
}

TEST_F(InflowFormulaTest, OtherArrivalTimesPrintNothing) {
  // 9.9 and 59.9 show that a value close to a listed time is not rounded to it.
  for (float arrival : {25.0f, 70.0f, 9.9f, 59.9f, 0.0f}) {
    PondArrivalTime(1, 1) = arrival;
    print::PrintInflowFormula(target, 8);
    EXPECT_TRUE(Texts().empty()) << arrival;
    EXPECT_EQ(PrintCurrentLine, 4);
  }
}

TEST_F(InflowFormulaTest, LandscapeUsesFourMillimetresAndTwoLines) {
  SetPrintPageFrame(2);
  PrintOrientation = 2;
  PondArrivalTime(1, 1) = 60;
  print::PrintInflowFormula(target, 8);
  EXPECT_FLOAT_EQ(PrintTableFontSize, 4.0f);
  EXPECT_EQ(PrintCurrentLine, 6);
  // The second line starts under the head fraction.
  EXPECT_FLOAT_EQ(target.FindText("     +")[0].op->points[0].x, target.FindText("Qo=")[0].op->points[0].x);
}

TEST_F(InflowFormulaTest, FacilityDiagramOutletFollowsTheDischarge) {
  PrintCurrentLine = 3;
  for (int into : {1, 2}) {
    target.StartDoc();
    PondDischargeToChannel(1, 1) = static_cast<vb::Integer>(into);
    reports::PrintFacilitySystemDiagram(target);
    ASSERT_EQ(target.FindText("放流施設").size(), 1u);
    const auto& p = target.FindText("放流施設")[0].op->points[0];
    EXPECT_FLOAT_EQ(p.x, PrintLeftX + (into == 1 ? 38.0f : 7.5f)) << into;
    EXPECT_TRUE(Has("遊水池"));
    EXPECT_TRUE(Has("HWL"));
    // The diagram leaves the current line where it was, so a caller has to advance past it itself.
    EXPECT_EQ(PrintCurrentLine, 3);
  }
}

TEST(ConditionDrawingsReview, SavesTheFormulasAndTheDiagram) {
  reporttest::SetUpOnePondGrid();
  PrintOrientation = 1;
  reporttest::SaveChapterForReview("condition_drawings", [](pagemodel::PrintTarget& t) {
    for (float arrival : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f}) {
      PondArrivalTime(1, 1) = arrival;
      PrintCurrentLine += 2;
      print::PrintInflowFormula(t, 8);
    }
    PrintCurrentLine += 3;
    PondDischargeToChannel(1, 1) = 1;
    reports::PrintFacilitySystemDiagram(t);
    PrintCurrentLine += 7;
    PondDischargeToChannel(1, 1) = 2;
    reports::PrintFacilitySystemDiagram(t);
  });
}

}  // namespace
