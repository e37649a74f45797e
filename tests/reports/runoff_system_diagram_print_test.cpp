// The runoff system diagram of the mixed-area method on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/print_settings.h"
#include "model/print_state.h"
#include "model/simple_mixed_results.h"
#include "model/tool_record_data.h"
#include "print/report_chapters.h"
#include "../print/label_clearance.h"
#include "../print/mixed_area_results.h"
#include "report_test_support.h"

namespace {

using namespace model;
using pagemodel::Colour;
using pagemodel::OpKind;

class RunoffDiagramPrintTest : public reporttest::ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    Results();
  }
  static void Results() {
    PrintInColor = 1;
    PrintCurrentLine = 10;
    printtest::FillMixedAreaResults();
    SimpleDirectArea = 0;
    SimpleComboAreaTotal = 12345;
    SimpleMixedVolumeTable(3, 1) = 500;
  }
  // The text that starts with the given part.
  const pagemodel::DrawOp& Starting(const std::string& part) {
    for (const auto& hit : target.FindTextContaining(part))
      if (hit.op->text.rfind(part, 0) == 0) return *hit.op;
    ADD_FAILURE() << part;
    static pagemodel::DrawOp none;
    return none;
  }
  vb::Single Draw(vb::Single y = 60) {
    print::PrintRunoffSystemDiagram(y);
    return y;
  }
};

TEST_F(RunoffDiagramPrintTest, AreasInHectaresAndTheWholeAreaCoefficient) {
  EXPECT_FLOAT_EQ(Draw(60), 71);
  EXPECT_TRUE(Has("流出系統図と計算結果"));
  EXPECT_TRUE(Has("浸透処理区域 A1=1.2345ha､f1=0.110"));
  EXPECT_TRUE(Has("直接流出域 A2=0.0000ha､f2=0.900"));
  EXPECT_TRUE(Has("区域計 A=1.2345ha､f=0.338"));
  EXPECT_TRUE(HasPart("(0.500)"));   // outflow 2 without facilities is outflow 1
  EXPECT_TRUE(HasPart("(0.700)"));   // outflow 4: 1 + 3
  EXPECT_TRUE(HasPart("(250.000)"));  // V1: Vnf - V2
  EXPECT_TRUE(HasPart("(500.000)"));  // V: Vnf
  // The A2 funnel is drawn though its area is 0: three funnel edges each, four pond edges, six
  // flow lines, and the facility box's four edges.
  EXPECT_EQ(OpsOf(OpKind::Line).size(), 3u + 3u + 4u + 6u + 4u);
}

TEST_F(RunoffDiagramPrintTest, FootnoteInsideTheReservedLinesAndTheAllowableShift) {
  const vb::Single y = 60;
  Draw(y);
  const double mm = 10.0 / 567.0;
  const auto& note = Starting("( )は、浸透施設なしの場合");
  EXPECT_NEAR(note.points[0].y + note.heightMm, y + 11 + 4200 * mm + 2.5, 0.01);
  EXPECT_LT(note.points[0].y + note.heightMm - y, 100);
  const auto& allowable = Starting("▼許容放流量⑤");
  EXPECT_NEAR(allowable.points[0].x, PrintLeftX + 15 + 1400 * mm + 7, 0.01);
}

TEST_F(RunoffDiagramPrintTest, ColoursByPrintModeAndNoPond) {
  Draw();
  EXPECT_EQ(Starting("▼流出量①").textColour, Colour::Qb(13));
  EXPECT_EQ(Starting("▽貯留量(V2)").textColour, Colour::Qb(9));
  for (const auto* line : OpsOf(OpKind::Line)) EXPECT_EQ(line->pen.colour, Colour::Qb(0));

  target.StartDoc();
  PrintInColor = 2;
  SimplePondNeeded = 2;
  Draw();
  for (const auto* text : OpsOf(OpKind::Text)) EXPECT_EQ(text->textColour, Colour::Qb(0)) << text->text;
  EXPECT_TRUE(Has("調整池は必要なし"));
  EXPECT_FALSE(HasPart("調整池容量"));
}

// Every label of the figure clear of every line and of every other label, with the values of the
// worked example, with the widest values the masks print and without a pond.
TEST_F(RunoffDiagramPrintTest, LabelsClearOfLinesAndOfEachOther) {
  for (const auto& c : printtest::kMixedAreaCases) {
    SCOPED_TRACE(c.name);
    target.StartDoc();
    Results();
    c.data();
    Draw();
    std::vector<labeltest::Segment> lines;
    for (const auto* op : OpsOf(OpKind::Line))
      lines.push_back({op->points[0].x, op->points[0].y, op->points[1].x, op->points[1].y});
    // A raised unit is drawn into the blank its label leaves: it joins the label's box. 0.2 mm
    // around each label is kept clear.
    std::vector<labeltest::Box> labels;
    for (const auto* op : OpsOf(OpKind::Text)) {
      if (op->decoration) continue;
      const double left = op->points[0].x, top = op->points[0].y;
      labeltest::Box box{op->text, left - 0.2, top - 0.2, left + op->widthMm + 0.2, top + op->heightMm + 0.2};
      if (!labels.empty() && box.left >= labels.back().left && box.right <= labels.back().right &&
          box.top < labels.back().bottom && labels.back().top < box.bottom) {
        labels.back().top = std::min(labels.back().top, box.top);
        continue;
      }
      labels.push_back(box);
    }
    EXPECT_GE(labels.size(), 14u);
    for (const auto& fault : labeltest::Faults(labels, lines)) ADD_FAILURE() << fault;
  }
}

TEST(RunoffDiagramPrintReview, Pages) {
  model::PrintInColor = 1;
  printtest::FillMixedAreaResults();
  const auto draw = [](pagemodel::PrintTarget&) {
    vb::Single y = model::PrintTopY + 50;
    print::PrintRunoffSystemDiagram(y);
  };
  reporttest::SaveChapterForReview("RunoffSystemDiagram", draw);
  reporttest::SaveLandscapeChapterForReview("RunoffSystemDiagram", draw);
}

}  // namespace
