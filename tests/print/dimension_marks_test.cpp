/*
 * Checks the strokes and labels that the dimension line and water level mark functions draw, by
 * counting and measuring the operations recorded by the print fixture. The functions also leave
 * their label and angle in model globals, which the tests read back.
 */
#include "print/dimension_marks.h"

#include <gtest/gtest.h>

#include "print/print_primitives.h"
#include "print_fixture.h"

namespace {

using pagemodel::OpKind;

class DimensionMarksTest : public printtest::PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    print::SetColourLineStyles();
    // A marker value that lets a test tell whether a call has set the global text or left it
    // alone.
    model::PrintText = "before";
    model::PrintTextAngle = 0;
  }
  size_t Lines() const { return OpsOf(OpKind::Line).size(); }
  // The local vector holds pointers, so the reference returned is to the recorded operation and
  // not into the vector.
  const pagemodel::DrawOp& OnlyText() const {
    const auto texts = OpsOf(OpKind::Text);
    EXPECT_EQ(texts.size(), 1u);
    return *texts.front();
  }
};

TEST_F(DimensionMarksTest, VerticalDimensionShortAndNormalForms) {
  struct Case {
    float y2;
    size_t lines;  // short form: 2 ticks + 2 arrows of 3 strokes; normal: the line, 2 ticks, 4 arrow strokes
  } cases[] = {{51.5f, 8}, {51.6f, 8}, {51.75f, 7}};
  // Lengths of 1.5 and 1.6 take the short form with 2 + 2 * 3 = 8 strokes, 1.75 the normal one
  // with 1 + 2 + 4 = 7.
  for (const Case& c : cases) {
    target.StartDoc();
    print::PrintDimensionLine(2, 30, 50, 30, c.y2, "H=1.5", 0, 1, 2.5f, 0);
    EXPECT_EQ(Lines(), c.lines) << c.y2;
  }
  // The short form's label below the lower end with the below flag.
  target.StartDoc();
  print::PrintDimensionLine(2, 30, 50, 30, 51.5f, "H", 0, 1, 2.5f, 0);
  const float uy = 14.6f * 10 / 567;
  EXPECT_EQ(model::PrintText, "H");
  // The label starts 5 * uy, about 1.29, to the right of the line at x = 30.
  EXPECT_NEAR(OnlyText().points.front().x, 30 + 5 * uy, 0.01);
}

TEST_F(DimensionMarksTest, OtherKindsDrawNothingAndKeepTheText) {
  print::PrintDimensionLine(3, 30, 50, 60, 50, "L", 0, 0, 2.5f, 0);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(model::PrintText, "before");
}

TEST_F(DimensionMarksTest, HorizontalDimensionHasTicksAndArrows) {
  print::PrintDimensionLine(1, 30, 50, 70, 50, "L=4.0", 0, 0, 2.5f, 0);
  EXPECT_EQ(Lines(), 7u);
  EXPECT_EQ(OnlyText().text, "L=4.0");
}

TEST_F(DimensionMarksTest, ObliqueAngleIsPositiveBothWays) {
  model::PrintTextVertical = 2;
  print::PrintDimensionLine(1, 30, 50, 70, 40, "a", 0, 0, 2.5f, 0);
  // Kept as a copy because the next call overwrites the global.
  const float rising = model::PrintTextAngle;
  print::PrintDimensionLine(1, 30, 40, 70, 50, "a", 0, 0, 2.5f, 0);
  EXPECT_GT(rising, 0);
  EXPECT_FLOAT_EQ(model::PrintTextAngle, rising);
  EXPECT_NEAR(rising, 140.36f, 0.05f);  // atan(10 / 40) in tenths of a degree
  // SetUp does not reset this global, so it is put back here for the tests that follow.
  model::PrintTextVertical = 0;
}

TEST_F(DimensionMarksTest, WaterLevelMarkStrokesAndLabel) {
  print::PrintWaterLevelMark(nullptr, 40, 60, "HWL 12.50");
  EXPECT_EQ(Lines(), 7u);
  const auto& label = OnlyText();
  EXPECT_EQ(label.text, "HWL 12.50");
  EXPECT_EQ(model::PrintText, "HWL 12.50");
  const float ux = 12.7f * 10 / 567;
  // The first stroke ends 20 * ux, about 4.48, to the right of the mark's x = 40.
  EXPECT_NEAR(OpsOf(OpKind::Line).front()->points.back().x, 40 + 20 * ux, 0.001);
}

}  // namespace
