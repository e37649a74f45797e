#include "print/rrl_sq_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "calc/rrl_storage.h"

namespace {

using namespace model;
using K = print::PictureOp::Kind;

class RrlSqCurveTest : public ::testing::Test {
 protected:
  static constexpr double W = 3975, H = 3135;
  void SetUp() override {
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    PondRrlStorageK(1, 1) = 0.522f;
    PondRrlStorageN(1, 1) = 0.7f;
    PondRrlFullPipeStorage(1, 1) = 7;
  }
  print::PictureOps Draw() {
    calc::ComputeRrlStorageTable();
    print::PictureOps ops;
    drawn = print::RrlSqCurves(ops, W, H);
    return ops;
  }
  static std::vector<std::string> Texts(const print::PictureOps& ops) {
    std::vector<std::string> t;
    for (const auto& op : ops.OfKind(K::Text)) t.push_back(op.text);
    return t;
  }
  // The horizontal grid lines: black, level, ending in the tick left of the axis at x 200.
  static std::vector<double> GridLevels(const print::PictureOps& ops) {
    std::vector<double> y;
    for (const auto& op : ops.OfKind(K::Line))
      if (op.colour == 0 && op.y1 == op.y2 && op.x2 == 195) y.push_back(op.y1);
    return y;
  }
  bool drawn = false;
};

TEST_F(RrlSqCurveTest, DefaultTableDrawsThreeCurvesAndFourLevels) {
  const print::PictureOps ops = Draw();
  ASSERT_TRUE(drawn);
  ASSERT_FALSE(ops.Ops().empty());
  EXPECT_EQ(ops.Ops().front().kind, K::Cls);  // each drawing starts on a clear picture
  // Sr = 7: S = 0, 2, 4, 6; ky = (H - 400) / 7.
  const std::vector<double> levels = GridLevels(ops);
  ASSERT_EQ(levels.size(), 4u);
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], H - 200 - 2.0 * i * (H - 400) / 7, 1e-6);
  const std::vector<std::string> want = {" 0", " 2", " 4", " 6", "20", "40", "60", "80", "100", "120", "140", "160", "180"};
  EXPECT_EQ(Texts(ops), want);
  // 39 segments per curve: S1 black, S2 green, S red, in that order.
  std::vector<vb::Long> colours;
  for (const auto& op : ops.OfKind(K::Line))
    if (colours.empty() || colours.back() != op.colour) colours.push_back(op.colour);
  ASSERT_GE(colours.size(), 3u);
  EXPECT_EQ(colours[0], 0);
  EXPECT_EQ(colours[1], 10);
  EXPECT_EQ(colours[2], 12);
  // The last S point: Q 195 at the right edge, S 7 at the top of the plot area.
  const auto lines = ops.OfKind(K::Line);
  const auto& lastS = lines[3 * 39 - 1];
  EXPECT_NEAR(lastS.x2, W - 200, 1e-6);
  EXPECT_NEAR(lastS.y2, 200, 1e-6);
}

TEST_F(RrlSqCurveTest, ARangeOfEightAddsTheTopLevelAndAWiderTableKeepsTheQLines) {
  PondRrlFullPipeStorage(1, 1) = 6;
  PondRrlS2TableQ(1, 1, 1) = 195;
  PondRrlS2TableS2(1, 1, 1) = 2;
  calc::ApplyRrlS2RowCount();
  print::PictureOps ops = Draw();
  const std::vector<double> levels = GridLevels(ops);
  ASSERT_EQ(levels.size(), 5u);
  EXPECT_NEAR(levels.back(), 200, 1e-6);
  // An appended Q of 250 scales Q to 250; the Q lines still stop at 180.
  PondRrlS2TableQ(1, 1, 1) = 250;
  ops = Draw();
  const std::vector<std::string> texts = Texts(ops);
  EXPECT_EQ(texts.back(), "180");
  for (const auto& op : ops.OfKind(K::Text)) {
    if (op.text == "100") {
      EXPECT_NEAR(op.x1, 100 * (W - 400) / 250 + 200 - 100, 1e-6);
    }
  }
}

TEST_F(RrlSqCurveTest, NoTableDrawsNothingButTheClearing) {
  print::PictureOps ops;
  EXPECT_FALSE(print::RrlSqCurves(ops, W, H));
  ASSERT_EQ(ops.Ops().size(), 1u);
  EXPECT_EQ(ops.Ops().front().kind, K::Cls);
}

}  // namespace
