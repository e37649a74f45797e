/*
 * Checks the spillway curve of head H over crest length L, drawn from the global spillway table
 * into a list of picture operations. The fixture fills the table and catches messages in place of
 * the user interface. Draw runs the drawing and keeps its success flag, and the tests pick lines
 * from the end of the list, where the inflection and adopted lines come last. The axis bands are
 * tested on their own, as they need no table.
 */
#include "print/spillway_hl_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/print_state.h"
#include "model/project_state.h"
#include "model/spillway_table.h"
#include "model/tool_record_data.h"
#include "model/ui_hooks.h"

using namespace model;
using print::PictureOp;
using K = PictureOp::Kind;

namespace {

class SpillwayCurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawingOnPrinter = 0;
    ThickPenWidth = 0.5f;
    // L from 0.4 m to 20 m, H falling from 2 m.
    for (long r = 1; r <= kSpillwayTableRows; ++r) {
      SpillwayTableLength(r) = 0.4f * r;
      SpillwayTableHead(r) = 2.0f / r;
    }
    SpillwayTableFirstRow = 1;
    SpillwayTableLastRow = 50;
    SpillwayAdoptedNo = 10;
    SpillwayRequiredLength = 3;
    SpillwayHead = 0.5f;
    // The hook captures this fixture object, so it must not outlive the test; TearDown replaces
    // the whole set of hooks.
    Ui().message = [this](const vb::String& t, const vb::String&) { messages.push_back(t); };
    Ui().beep = [] {};
  }
  void TearDown() override { Ui() = ModelUi{}; }
  print::PictureOps Draw() {
    print::PictureOps ops;
    drawn = print::SpillwayHLCurve(ops);
    return ops;
  }
  std::vector<std::string> Texts(const print::PictureOps& ops) const {
    std::vector<std::string> t;
    for (const auto& op : ops.OfKind(K::Text)) t.push_back(op.text);
    return t;
  }
  std::vector<std::string> messages;
  bool drawn = false;
};

TEST(SpillwayBands, LengthAndHeadBandsIncludingTheirUpperEdges) {
  struct Case {
    // In the expected values tick times scale is constant: 400 twips between length ticks (3 *
    // 133.333) and 140 between head ticks (0.5 * 280). A band reaches up to and including its
    // edge, so 6 m still gets 1 m ticks and 6.01 m gets 2 m ticks.
    float largest, tick, scale;
  } lengths[] = {{6, 1, 400}, {6.01f, 2, 200}, {20, 3, 133.333f}, {48, 5, 80}, {49, 20, 20}, {50, 20, 20}, {90, 20, 20}};
  for (const Case& c : lengths) {
    EXPECT_FLOAT_EQ(print::SpillwayLengthBand(c.largest).tick, c.tick) << c.largest;
    EXPECT_FLOAT_EQ(print::SpillwayLengthBand(c.largest).scale, c.scale) << c.largest;
  }
  Case heads[] = {{1, 0.1f, 1400}, {3, 0.5f, 280}, {10, 1, 140}, {15, 2, 70}, {25, 5, 28}};
  for (const Case& c : heads) {
    EXPECT_FLOAT_EQ(print::SpillwayHeadBand(c.largest).tick, c.tick) << c.largest;
    EXPECT_FLOAT_EQ(print::SpillwayHeadBand(c.largest).scale, c.scale) << c.largest;
  }
}

TEST_F(SpillwayCurveTest, TwentyMetresGetThreeMetreTicksAtOneThirtyThree) {
  const auto ops = Draw();
  ASSERT_TRUE(drawn);
  const auto texts = Texts(ops);
  for (const char* label : {"0", "3", "6", "9", "12", "15", "18"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  // The adopted row (L 4 m, H 0.2 m) at 133.333 twips per metre and 280 per metre of H.
  const auto lines = ops.OfKind(K::Line);
  // Counted from the end, the lines are adopted horizontal, adopted vertical and, before them, the
  // two inflection lines. The origin is (500, 1500), so this one starts at x = 500 + 533.33 and y
  // = 1500 - 56 = 1444.
  const auto& adoptedDown = lines[lines.size() - 2];
  EXPECT_NEAR(adoptedDown.x1, 500 + 4 * 133.333, 0.01);
  EXPECT_NEAR(adoptedDown.y1, 1500 - 0.2 * 280, 0.01);
  EXPECT_EQ(adoptedDown.y2, 1500);
  // The screen clears first and draws the inflection in light red, solid.
  EXPECT_EQ(ops.Ops().front().kind, K::Cls);
  const auto& inflection = lines[lines.size() - 4];
  EXPECT_EQ(inflection.colour, 12);
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), std::string("H")) != texts.end());
  // The required length of 3 m is above the largest H of 2 m, so no legend appears.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("変曲点") == 0; }), 0);
}

TEST_F(SpillwayCurveTest, InflectionBeyondTheAxisKeepsOnlyItsVerticalLine) {
  // The axis is 2500 twips long, 2500 / 133.333 = 18.75 m, and 19 m would need 2533.
  SpillwayRequiredLength = 19;  // beyond the 18.75 m the axis covers
  const auto lines = Draw().OfKind(K::Line);
  const auto& last = lines.back();
  EXPECT_EQ(last.colour, 0);                // adopted horizontal
  // With the horizontal line left out, the vertical moves to third from the end and the line
  // before it is no longer red.
  EXPECT_EQ(lines[lines.size() - 3].colour, 12);  // inflection vertical only
  EXPECT_NE(lines[lines.size() - 4].colour, 12);
}

TEST_F(SpillwayCurveTest, DeepRowsStartNoSegment) {
  SpillwayTableHead(1) = 12;
  SpillwayTableHead(2) = 8;
  SpillwayTableFirstRow = 3;  // the scales come from the shown rows
  const auto ops = Draw();
  // Slanted lines in colour 0 are the curve; axes and marker lines run level or upright and drop
  // out of the count.
  int curve = 0;
  for (const auto& op : ops.OfKind(K::Line))
    if (op.colour == 0 && op.x1 != op.x2 && op.y1 != op.y2) ++curve;
  // 49 points give 48 segments. Row 2 with H = 8 still starts one although the shown rows begin at
  // 3, while row 1 with H = 12 does not.
  EXPECT_EQ(curve, 48);  // rows 2-50 joined, none from row 1
}

TEST_F(SpillwayCurveTest, PrinterPagePlacementWithLegend) {
  DrawingOnPrinter = 1;
  SpillwayRequiredLength = 1.5f;  // not above the largest H (2 m): the legend is drawn
  const auto ops = Draw();
  EXPECT_NE(ops.Ops().front().kind, K::Cls);
  const auto texts = Texts(ops);
  EXPECT_EQ(texts.front(), "変曲点 L=  1.500(m)");
  const auto lines = ops.OfKind(K::Line);
  EXPECT_EQ(lines.front().x1, 9500 + 3500);
  // TearDown restores the hooks only, not this flag.
  DrawingOnPrinter = 0;
}

TEST_F(SpillwayCurveTest, RowNumbersOutsideTheTableAreRefused) {
  // The table has rows 1 to 50, so these are the nearest numbers outside it on both sides.
  for (int adopted : {51, 0}) {
    SpillwayAdoptedNo = static_cast<vb::Integer>(adopted);
    messages.clear();
    const auto ops = Draw();
    EXPECT_FALSE(drawn);
    // The refusal comes before anything is drawn, so not even a clearing operation is recorded.
    EXPECT_TRUE(ops.Ops().empty());
    ASSERT_EQ(messages.size(), 1u);
  }
}

}  // namespace
