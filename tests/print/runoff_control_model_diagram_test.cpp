/*
 * Checks the drawing that RunoffControlModelDiagram(type, scale, x, y) hands back as a list of
 * recorded picture operations. Lines turns the shapes and texts of that list into strings, which
 * the tests either compare as a whole, order included, or search with Has for single shapes.
 * Covered are types 1 to 5, numbers outside that range, and the scales 2 and 3. The last test
 * reads the operations themselves, because the strings carry neither colour nor font size.
 */
#include "print/runoff_control_model_diagram.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using print::PictureOp;
using K = PictureOp::Kind;

// The drawing as lines of text, one operation each, coordinates to 0.1.
std::vector<std::string> Lines(const print::PictureOps& ops) {
  std::vector<std::string> out;
  for (const PictureOp& op : ops.Ops()) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    switch (op.kind) {
      case K::Line: s << "line " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2; break;
      // A LineTo starts where the operation before it ended, so its string holds the end point
      // alone and means something only in order.
      case K::LineTo: s << "to " << op.x2 << "," << op.y2; break;
      case K::Box: s << "box " << op.x1 << "," << op.y1 << " " << op.x2 << "," << op.y2; break;
      // The radius travels in value and the aspect ratio in x2, which has no corner to hold for a
      // circle.
      case K::Circle: s << "circle " << op.x1 << "," << op.y1 << " r" << op.value << " a" << op.x2; break;
      case K::Text: s << "text " << op.x1 << "," << op.y1 << " " << op.text; break;
      // This continue belongs to the for loop, not the switch: font and colour operations skip the
      // push_back, so the size of the result counts drawn items only.
      default: continue;
    }
    out.push_back(s.str());
  }
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

TEST(RunoffControlModelDiagram, StorageTypeAtTheScreensScaleAndOrigin) {
  const auto lines = Lines(print::RunoffControlModelDiagram(2, 2, 800, 50));
  // With scale 2 and origin (800, 50) the circle centre is 800 + 250*2 = 1300 and 50 + 200*2 =
  // 450, its radius 200*2 = 400. The collector's top edge lies at 50 + 500*2 = 1050.
  const std::vector<std::string> expected = {
      "text 1000.0,-150.0 直接域",
      "circle 1300.0,450.0 r400.0 a1.2",
      "line 1400.0,750.0 1200.0,750.0",
      "line 1400.0,750.0 1360.0,850.0",
      "line 1200.0,750.0 1240.0,850.0",
      "line 1240.0,850.0 1360.0,850.0",
      "line 1100.0,1050.0 1500.0,1050.0",
      "to 1300.0,1459.8",
      "to 1100.0,1050.0",
      "line 1300.0,1396.4 1300.0,1996.4",
      "line 1300.0,1996.4 1300.0,2196.4",
      "line 1000.0,2196.4 1600.0,2196.4",
      "line 1000.0,2196.4 1100.0,2396.4",
      "line 1600.0,2196.4 1500.0,2396.4",
      "line 1100.0,2396.4 1500.0,2396.4",
  };
  EXPECT_EQ(lines, expected);
}

TEST(RunoffControlModelDiagram, InfiltrationAndStorageType) {
  const auto lines = Lines(print::RunoffControlModelDiagram(3, 2, 800, 50));
  for (const char* line : {"box 1200.0,250.0 1360.0,330.0", "box 1400.0,450.0 1560.0,530.0",
                           "line 800.0,1050.0 1200.0,1050.0", "to 1000.0,1396.4", "line 1000.0,1396.4 1000.0,1996.4",
                           "to 1600.0,1996.4", "line 1400.0,1050.0 1800.0,1050.0", "to 1600.0,1396.4",
                           "line 1600.0,1396.4 1600.0,1596.4", "box 1400.0,1596.4 1800.0,1796.4",
                           "line 1600.0,1796.4 1600.0,1996.4", "line 1100.0,2396.4 1500.0,2396.4"})
    EXPECT_TRUE(Has(lines, line)) << line;
  // Type 1 has the same lower band without the storage.
  const auto type1 = Lines(print::RunoffControlModelDiagram(1, 2, 800, 50));
  // These two lines belong to the storage outline that type 2 draws, so finding them here would
  // mean the types are mixed up.
  EXPECT_FALSE(Has(type1, "line 1100.0,2396.4 1500.0,2396.4"));
  EXPECT_FALSE(Has(type1, "line 1400.0,750.0 1200.0,750.0"));
  EXPECT_TRUE(Has(type1, "box 1400.0,1596.4 1800.0,1796.4"));
}

TEST(RunoffControlModelDiagram, NoFacilityTypesAgreeAndOtherValuesGetTheBareCollector) {
  EXPECT_EQ(Lines(print::RunoffControlModelDiagram(4, 2, 800, 50)), Lines(print::RunoffControlModelDiagram(5, 2, 800, 50)));
  // One label, one ellipse, three triangle sides and one outlet line make six.
  EXPECT_EQ(Lines(print::RunoffControlModelDiagram(4, 2, 800, 50)).size(), 6u);  // label, ellipse, triangle, outlet
  // One value below the range, one above it and a negative one must all reach the same fallback
  // drawing.
  for (int other : {0, 6, -1}) {
    const auto lines = Lines(print::RunoffControlModelDiagram(other, 2, 800, 50));
    EXPECT_EQ(lines, (std::vector<std::string>{"text 1000.0,-150.0 直接域", "circle 1300.0,450.0 r400.0 a1.2",
                                               "line 800.0,1050.0 1200.0,1050.0", "to 1000.0,1396.4",
                                               "to 800.0,1050.0", "line 1000.0,1396.4 1000.0,1996.4",
                                               "to 1600.0,1996.4"}))
        << other;
  }
}

TEST(RunoffControlModelDiagram, ScaleThree) {
  const auto lines = Lines(print::RunoffControlModelDiagram(1, 3, 800, 50));
  EXPECT_TRUE(Has(lines, "circle 1550.0,650.0 r600.0 a1.2"));
  // Y1 is 50 + 500*3 = 1550, and the edge is 200*3 = 600 long, from 800 to 1400.
  EXPECT_TRUE(Has(lines, "line 800.0,1550.0 1400.0,1550.0"));  // Y1 = 1550
  const auto shifted = Lines(print::RunoffControlModelDiagram(4, 3, 800, 50));
  // Without infiltration the collector is shifted by t: 800 + 450 = 1250. That is 150 per unit of
  // scale, as in the storage type at scale 2, where it starts at 800 + 300 = 1100.
  EXPECT_TRUE(Has(shifted, "line 1250.0,1550.0 1850.0,1550.0"));  // t = 450
}

TEST(RunoffControlModelDiagram, TextIsBlackAtSizeEightAndShapesGreen) {
  const auto ops = print::RunoffControlModelDiagram(3, 2, 800, 50);
  // Stops the test before the two indexed reads below if the list is too short.
  ASSERT_GE(ops.Ops().size(), 2u);
  EXPECT_EQ(ops.Ops()[0].kind, K::FontSize);
  EXPECT_EQ(ops.Ops()[0].value, 8);
  EXPECT_EQ(ops.Ops()[1].kind, K::ForeColor);
  EXPECT_EQ(ops.Ops()[1].colour, 0);
  for (const PictureOp& op : ops.Ops()) {
    if (op.kind == K::Line || op.kind == K::LineTo || op.kind == K::Box || op.kind == K::Circle) {
      EXPECT_EQ(op.colour, 2);
    }
  }
}

}  // namespace
