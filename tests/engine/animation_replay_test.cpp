/*
 * Checks the data and geometry behind an animated replay of a pond network: which steps are shown,
 * where ponds and flow arrows stand, and how calculated series are gathered into an
 * AnimationReplay. The network is read from global model arrays, so the fixtures set the counts,
 * dimension the arrays, fill them, and reset the grid afterwards. The drawing tests fill the
 * replay by hand; the loading tests save result files pond by pond, or leave series in memory, and
 * then call LoadAnimationReplay. Stages and columns count from 1, and position 5 is the centre of
 * a stage.
 */
#include "engine/animation_replay.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_state.h"
#include "model/result_work_file.h"
#include "model/record_test_support.h"

namespace engine {
namespace {

using namespace model;

TEST(AnimationReplaySteps, MarginIntervalAndFramesPerPass) {
  EXPECT_EQ(AnimationMarginSteps(10, 30, 30), 6);  // Int(6.5001)
  // A time step of 0 gives no margin steps instead of a division by zero.
  EXPECT_EQ(AnimationMarginSteps(0, 30, 30), 0);
  EXPECT_EQ(AnimationMarginSteps(10, 24, 0), 2);    // 2.4001
  // The interval is pitch / time step, rounded with halves to even and never below 1: 25 / 10 =
  // 2.5 gives 2, 35 / 10 = 3.5 gives 4, and 5 / 10 = 0.5 rounds to 0 and is raised to 1. A time
  // step of 0 or less also gives 1.
  struct Case {
    float timeStep, pitch;
    long interval;
  } cases[] = {{10, 30, 3}, {10, 5, 1}, {10, 20, 2}, {1, 8, 8}, {10, 25, 2}, {10, 35, 4}, {0, 30, 1}, {-1, 30, 1}};
  for (const Case& c : cases) EXPECT_EQ(AnimationOutputInterval(c.timeStep, c.pitch), c.interval) << c.timeStep << " " << c.pitch;
  EXPECT_EQ(AnimationFramesPerPass(0, 144, 3, 1), 50);  // 0, 1, 4, ..., 142 and the last, 144
  // The last argument multiplies the steps of a pass: 50 steps times 3 make 150 frames, and the 10
  // steps from 0 to 9 make 30. A run whose last step is 0 still counts that step once.
  EXPECT_EQ(AnimationFramesPerPass(0, 144, 3, 3), 150);
  EXPECT_EQ(AnimationFramesPerPass(0, 9, 1, 3), 30);
  EXPECT_EQ(AnimationFramesPerPass(0, 0, 1, 2), 2);
}

// Builds a network directly in the model arrays, without any calculation. replay_ and canvas_
// belong to the test, while the grid and DesignMode are global and outlive it.
class AnimationNetworkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The tests may leave DesignMode at 1, which changes pond depths and the source of the
    // replayed levels.
    DesignMode = 2;
    ResetPondGrid();
  }
  // One stage per entry, its ponds standing at the given positions (5 the centre).
  void Network(const std::vector<std::vector<int>>& positions, int tankKind = 1) {
    ResetPondGrid();
    DesignMode = 2;
    // Stage count, ponds per stage and the widest stage must stand before DimensionPondArrays,
    // which takes no arguments and can only size the arrays from model state. The loop that fills
    // them therefore comes separately, after it.
    StageCount = static_cast<float>(positions.size());
    MaxColumns = 0;
    for (std::size_t s = 0; s < positions.size(); ++s) {
      StagePondCount(static_cast<long>(s + 1)) = static_cast<vb::Integer>(positions[s].size());
      MaxColumns = std::max<vb::Integer>(MaxColumns, static_cast<vb::Integer>(positions[s].size()));
    }
    DimensionPondArrays();
    for (std::size_t s = 0; s < positions.size(); ++s) {
      for (std::size_t c = 0; c < positions[s].size(); ++c) {
        const long st = static_cast<long>(s + 1), col = static_cast<long>(c + 1);
        // The two arrays are inverses: one gives the position of a column, the other the column at
        // a position. Searches to the left or right walk positions, so both must agree.
        PondPositionOfIndex(st, col) = static_cast<vb::Integer>(positions[s][c]);
        PondIndexAtPosition(st, positions[s][c]) = static_cast<vb::Integer>(col);
        PondTankKind(st, col) = static_cast<vb::Integer>(tankKind);
        PondOutletCount(st, col) = 1;
      }
    }
    // Bounds are kept at 1 or more so that an empty network still gives valid arrays; three steps
    // are enough because the tests look at step 1.
    replay_.pondLevel.ReDim(std::max<long>(StageBound(), 1), std::max<long>(MaxColumns, 1), 3);
    replay_.inflowTankLevel.ReDim(std::max<long>(StageBound(), 1), std::max<long>(MaxColumns, 1), 3);
    replay_.outflowItems.ReDim(std::max<long>(StageBound(), 1), std::max<long>(MaxColumns, 1), 6, 3);
    DimensionAnimationCanvas(canvas_);
  }
  // Pond c of stage 1 at step 1: its discharge item and its level over a bottom of 10.
  void State(long c, double discharge, double levelAboveBottom) {
    replay_.levelRange(1, c, 1) = 10;
    // The discharge item follows the outlets at index outlet count + 5, which is 6 for the single
    // outlet set by Network.
    replay_.outflowItems(1, c, PondOutletCount(1, c) + 5, 1) = discharge;
    replay_.pondLevel(1, c, 1) = 10 + levelAboveBottom;
  }

  AnimationReplay replay_;
  AnimationCanvas canvas_;
};

TEST_F(AnimationNetworkTest, CanvasScaleFollowsStagesPondsAndWindowState) {
  // State 0 is a normal window and 2 a maximized one. The unit shrinks as the network grows, and
  // the stage pitch is the unit times a factor of 1.7 to 2 in these rows: 1300 x 1.7 = 2210 and
  // 2000 x 2 = 4000.
  struct Case {
    std::vector<std::vector<int>> net;
    int state;
    double unit, gap, pitch;
    long font;
  } cases[] = {
      {{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, 0, 1000, 1000, 1700, 6},
      {{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, 2, 1500, 1300, 2700, 6},
      {{{4, 5, 6}, {5}, {5}}, 0, 1300, 1000, 2210, 7},
      {{{4, 5, 6}, {5}}, 0, 1500, 1500, 3000, 8},
      {{{3, 4, 5, 6}, {5}}, 2, 2000, 1300, 4000, 8},
      {{{5}, {5}, {5}, {5}, {5}}, 0, 800, 1000, 1440, 5},
      {{{5}, {5}, {5}, {5}}, 2, 1200, 1300, 2400, 8},
  };
  for (const Case& c : cases) {
    Network(c.net);
    // Each case starts from a fresh canvas, because values that the scale does not choose keep
    // what was there before.
    canvas_ = AnimationCanvas{};
    DimensionAnimationCanvas(canvas_);
    ChooseAnimationCanvasScale(replay_, canvas_, c.state, 10000, 8300);
    EXPECT_DOUBLE_EQ(canvas_.unit, c.unit) << c.net.size() << " stages, state " << c.state;
    EXPECT_DOUBLE_EQ(canvas_.pondGap, c.gap) << c.net.size() << " stages, state " << c.state;
    EXPECT_NEAR(canvas_.stagePitch, c.pitch, 1e-9) << c.net.size() << " stages, state " << c.state;
    EXPECT_EQ(canvas_.fontSize, c.font) << c.net.size() << " stages, state " << c.state;
  }
  // One stage in a normal window keeps the gap; a minimized window changes nothing.
  Network({{5}});
  canvas_.pondGap = 777;
  ChooseAnimationCanvasScale(replay_, canvas_, 0, 10000, 8300);
  EXPECT_DOUBLE_EQ(canvas_.unit, 3000);
  EXPECT_DOUBLE_EQ(canvas_.pondGap, 777);
  ChooseAnimationCanvasScale(replay_, canvas_, 1, 10000, 8300);
  EXPECT_DOUBLE_EQ(canvas_.unit, 3000);
}

TEST_F(AnimationNetworkTest, PondsStandByTheirPositionsAroundTheCentre) {
  Network({{3, 5, 7}, {5}, {5}});
  ChooseAnimationCanvasScale(replay_, canvas_, 0, 10000, 8300);
  const double pitch = canvas_.unit + canvas_.pondGap;  // 1300 + 1000
  // The centre is half of the canvas width of 10000, and a pond at position p stands (p - 5)
  // pitches from it: position 3 gives 5000 - 2 x 2300 = 400.
  EXPECT_DOUBLE_EQ(canvas_.pondCentreX(1, 1), 5000 - 2 * pitch);
  EXPECT_DOUBLE_EQ(canvas_.pondCentreX(1, 2), 5000);
  EXPECT_DOUBLE_EQ(canvas_.pondCentreX(1, 3), 5000 + 2 * pitch);
  // A quarter of the height less the unit and 1100 gives -325 for the first stage; each further
  // stage adds one stage pitch of 2210, so the third starts at 4095.
  EXPECT_DOUBLE_EQ(canvas_.pondTopY(1, 1), 8300.0 / 4 - 1300 - 1100);
  EXPECT_NEAR(canvas_.pondTopY(3, 1), 8300.0 / 4 - 1300 - 1100 + 2 * 2210, 1e-6);
  // Not drawable: no depth and half a unit wide.
  EXPECT_DOUBLE_EQ(canvas_.pondDepth(1, 1), 0);
  EXPECT_DOUBLE_EQ(canvas_.pondWidth(1, 1), 650);
  // Drawable ponds: the deepest one unit deep, the widest one unit wide, none under half a unit.
  replay_.pondDrawable(1, 1) = replay_.pondDrawable(1, 2) = 1;
  // Pond 1 is 4 deep and holds 400, a mean area of 100; pond 2 is 1 deep with the same volume, a
  // mean area of 400. Each is thus the largest in one measure and under the half-unit floor in the
  // other.
  replay_.levelRange(1, 1, 1) = 10, replay_.levelRange(1, 1, 2) = 14, replay_.volumeRange(1, 1, 2) = 400;
  replay_.levelRange(1, 2, 1) = 10, replay_.levelRange(1, 2, 2) = 11, replay_.volumeRange(1, 2, 2) = 400;
  // Loading normally finds these maxima; here they are set by hand and must match the ranges
  // above, since depth and width are scaled against them.
  replay_.maxDepth = 4;
  replay_.maxMeanArea = 400;
  ChooseAnimationCanvasScale(replay_, canvas_, 0, 10000, 8300);
  EXPECT_DOUBLE_EQ(canvas_.pondDepth(1, 1), 1300);
  EXPECT_DOUBLE_EQ(canvas_.pondWidth(1, 1), 650);  // 1300 x 100 / 400, raised to half a unit
  EXPECT_DOUBLE_EQ(canvas_.pondDepth(1, 2), 650);  // 1300 / 4, raised
  EXPECT_DOUBLE_EQ(canvas_.pondWidth(1, 2), 1300);
  // Tank kind 2 takes the full unit for its depth whatever its level range; as kind 1 the same
  // pond was raised only to 650.
  PondTankKind(1, 2) = 2;
  ChooseAnimationCanvasScale(replay_, canvas_, 0, 10000, 8300);
  EXPECT_DOUBLE_EQ(canvas_.pondDepth(1, 2), 1300);
  EXPECT_DOUBLE_EQ(canvas_.pondWidth(1, 2), 1300);
  // In this mode even the deepest pond is drawn half a unit deep, 650 instead of 1300.
  DesignMode = 1;
  ChooseAnimationCanvasScale(replay_, canvas_, 0, 10000, 8300);
  EXPECT_DOUBLE_EQ(canvas_.pondDepth(1, 1), 650);
}

TEST_F(AnimationNetworkTest, DischargeFurtherRightOrLeft) {
  Network({{3, 4, 5, 6, 7}});
  for (long c = 1; c <= 5; ++c) State(c, 0, 0);
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  // Discharge with the level at the bottom does not count; with water above it counts.
  State(4, 0.5, 0);
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  State(4, 0.5, 0.1);
  // Pond 4 is seen from ponds 1 and 3, but not from itself: the search starts with the next pond
  // to the right.
  EXPECT_TRUE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  EXPECT_TRUE(PondFurtherRightDischarges(replay_, 1, 3, 1));
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 4, 1));
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 5, 1));
  // Left: positions 1 to 4 only. Pond 2 stands at 4; pond 3 at 5 is never examined.
  EXPECT_FALSE(PondFurtherLeftDischarges(replay_, 1, 5, 1));
  // Pond 3 now discharges and lies left of pond 4, yet the answer stays false because it stands at
  // the centre, outside the positions searched.
  State(3, 0.5, 0.1);
  EXPECT_FALSE(PondFurtherLeftDischarges(replay_, 1, 4, 1));
  State(2, 0.5, 0.1);
  EXPECT_TRUE(PondFurtherLeftDischarges(replay_, 1, 5, 1));
  EXPECT_FALSE(PondFurtherLeftDischarges(replay_, 1, 1, 1));
  // Without outlets a single pond never discharges.
  State(2, 0, 0);
  // With no outlets the discharge item moves to index 5, so the value is put there. The level is
  // still 0.1 above the bottom from before, which leaves the outlet count as the only reason for
  // the answer.
  PondOutletCount(1, 4) = 0;
  replay_.outflowItems(1, 4, 5, 1) = 0.5;
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 3, 1));
}

TEST_F(AnimationNetworkTest, TwoTankPondsCountWithWaterInEitherTank) {
  Network({{4, 5, 6}}, 2);
  for (long c = 1; c <= 3; ++c) {
    State(c, 0, 0);
    // Index 1 is the inflow tank's bottom level. The tank level starts equal to it, so the tank
    // counts as empty until the level rises above 20.
    PondInflowTankLevel(1, c, 1, 1) = 20;
    replay_.inflowTankLevel(1, c, 1) = 20;
  }
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  replay_.inflowTankLevel(1, 3, 1) = 20.01;
  EXPECT_TRUE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  replay_.inflowTankLevel(1, 3, 1) = 20;
  State(3, 0, 0.01);  // no discharge item needed
  EXPECT_TRUE(PondFurtherRightDischarges(replay_, 1, 2, 1));
  PondTankKind(1, 3) = 3;  // other kinds never discharge
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 2, 1));
}

TEST_F(AnimationNetworkTest, ChannelMembershipOfDrawablePonds) {
  Network({{5}});
  // In these flags 1 means yes and 2 means no. The pond passes both, so only the lack of
  // neighbours keeps it out of the channel.
  replay_.pondDrawable(1, 1) = replay_.pondInSpan(1, 1) = 1;
  EXPECT_FALSE(PondJoinsChannelToRight(replay_, 1, 1));
  EXPECT_FALSE(PondJoinsChannelToLeft(replay_, 1, 1));
  EXPECT_FALSE(PondFurtherRightDischarges(replay_, 1, 1, 1));
  EXPECT_FALSE(PondFurtherLeftDischarges(replay_, 1, 1, 1));

  Network({{3, 4, 5, 6}});
  for (long c = 1; c <= 4; ++c) replay_.pondDrawable(1, c) = replay_.pondInSpan(1, c) = 1;
  struct Case {
    long pond;
    bool right, left;
  } cases[] = {{1, true, false}, {2, true, true}, {3, false, true}, {4, false, true}};
  // Pond 3 at the centre: nothing right of it up to position 5; pond 4 at 6 looks left only.
  for (const Case& c : cases) {
    EXPECT_EQ(PondJoinsChannelToRight(replay_, 1, c.pond), c.right) << c.pond;
    EXPECT_EQ(PondJoinsChannelToLeft(replay_, 1, c.pond), c.left) << c.pond;
  }
  // Only the pond's own flags matter, and a non-drawable pond or one outside the span gets no.
  replay_.pondDrawable(1, 2) = 2;
  EXPECT_TRUE(PondJoinsChannelToRight(replay_, 1, 1));
  EXPECT_FALSE(PondJoinsChannelToRight(replay_, 1, 2));
  EXPECT_FALSE(PondJoinsChannelToLeft(replay_, 1, 2));
  replay_.pondInSpan(1, 1) = 2;
  EXPECT_FALSE(PondJoinsChannelToRight(replay_, 1, 1));
}

TEST_F(AnimationNetworkTest, ArrowExtents) {
  Network({{3, 4, 5, 6, 7}});
  // The offsets are relative to the pond's own centre, and D is the distance to the next one. The
  // widths differ for each pond, so a width taken from the wrong pond changes the result.
  canvas_.unit = 1000;
  canvas_.pondGap = 1000;  // D = 2000
  for (long c = 1; c <= 5; ++c) canvas_.pondWidth(1, c) = 300 * c;
  struct Case {
    int kind, neighbourKind;
    double x1, x2;
  };
  // Rightward: pond 2 and its right neighbour 3 (width 900).
  const Case right[] = {{1, 1, 0, 2000}, {1, 2, 0, 2000 - 300}, {2, 1, -200, 2000}, {2, 2, -200, 2000}};
  for (const Case& c : right) {
    PondTankKind(1, 2) = static_cast<vb::Integer>(c.kind);
    PondTankKind(1, 3) = static_cast<vb::Integer>(c.neighbourKind);
    RightwardArrowExtent(canvas_, 1, 2);
    EXPECT_DOUBLE_EQ(canvas_.arrowX1, c.x1) << c.kind << c.neighbourKind;
    EXPECT_DOUBLE_EQ(canvas_.arrowX2, c.x2) << c.kind << c.neighbourKind;
  }
  // Leftward: pond 4 (width 1200) and its left neighbour 3 (width 900).
  const Case left[] = {{1, 1, 20, -1950}, {1, 2, 20, -2000 - 300 + 60}, {2, 1, 30, -2000 + 400 + 50}, {2, 2, 30, -2000}};
  for (const Case& c : left) {
    PondTankKind(1, 4) = static_cast<vb::Integer>(c.kind);
    PondTankKind(1, 3) = static_cast<vb::Integer>(c.neighbourKind);
    LeftwardArrowExtent(canvas_, 1, 4);
    EXPECT_DOUBLE_EQ(canvas_.arrowX1, c.x1) << c.kind << c.neighbourKind;
    EXPECT_DOUBLE_EQ(canvas_.arrowX2, c.x2) << c.kind << c.neighbourKind;
  }
  // Another tank kind keeps the previous offsets.
  PondTankKind(1, 4) = 3;
  LeftwardArrowExtent(canvas_, 1, 4);
  RightwardArrowExtent(canvas_, 1, 4);
  EXPECT_DOUBLE_EQ(canvas_.arrowX1, 30);
  EXPECT_DOUBLE_EQ(canvas_.arrowX2, -2000);
}

// A calculated two-stage network: two ponds at positions 4 and 6 over the final pond at 5, each
// with a result work file of distinct values.
class AnimationLoadTest : public model::test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    StageCount = 2;
    StagePondCount(1) = 2;
    StagePondCount(2) = 1;
    MaxColumns = 2;
    DimensionPondArrays();
    StorageTableOption = 1;
    FujiOutletCriterion = 0;
    GuidelineInfiltration = 0;
    TimeStepMinutes = 10;
    PrintPitchMinutes = 20;
    const int stageOf[] = {1, 1, 2}, columnOf[] = {1, 2, 1}, positionOf[] = {4, 6, 5};
    for (int k = 0; k < 3; ++k) {
      const long s = stageOf[k], c = columnOf[k];
      PondPositionOfIndex(s, c) = static_cast<vb::Integer>(positionOf[k]);
      PondIndexAtPosition(s, positionOf[k]) = static_cast<vb::Integer>(c);
      PondFileNames(s, c) = Path("p" + std::to_string(s) + std::to_string(c) + ".dat");
      PondDesignKind(s, c) = 1;
      PondTankKind(s, c) = 1;
      PondCaseCount(s, c) = 1;
      PondOutletCount(s, c) = 1;
      PondStepCount(s, c) = 5;
      // The routing ends at steps 3, 4 and 5 while every file holds five steps, so reading past a
      // pond's own end would show.
      PondCaseEndStep(s, c, 1) = 3 + k;  // 3, 4, 5
      PondHqvRowCount(s, c) = 3;
      for (long r = 1; r <= 3; ++r) {
        // For k = 0 the rows have levels 11, 12, 13 and volumes 0, 100, 200; each further pond is
        // 1 higher and has a larger volume step.
        PondRouteLevel(s, c, r) = 10 + r + k;
        PondRouteVolume(s, c, r) = 100.0 * (r - 1) * (k + 1);
      }
      PondHfvInputRows(s, c) = 1;
      PondHfvLevel(s, c, 1) = static_cast<float>(12 + k + 0.0004);  // row 2 to the millimetre
      // SavePondResultWorkFile takes no arguments, so the current stage, column and file name must
      // name this pond before the save.
      CurrentStage = static_cast<vb::Integer>(s);
      CurrentColumn = static_cast<vb::Integer>(c);
      DataFileName = PondFileNames(s, c);
      RouteStorageSeries.ReDim(5, 1);
      RouteAreaSeries.ReDim(5, 1);
      RouteLevelSeries.ReDim(5, 1);
      RouteTableValues.ReDim(1, 2, 7, 2);
      RouteTableLevelSeries.ReDim(1, 2);
      RouteTableStorageSeries.ReDim(1, 2);
      RouteOutflowItems.ReDim(7, 5, 1);
      for (long step = 1; step <= 5; ++step) {
        // Every value carries its pond and step, so swapped ponds or steps cannot pass: pond k = 1
        // at step 2 has level 112 and storage 2002.
        RouteLevelSeries(step, 1) = 10 + step + 100 * k;
        RouteStorageSeries(step, 1) = 1000 * (k + 1) + step;
        // Item 6 is the discharge of a pond with one outlet. It is zero at every step of the
        // middle pond, which must therefore load as having no discharge.
        for (long i = 1; i <= 7; ++i) RouteOutflowItems(i, step, 1) = k == 1 && i == 6 ? 0 : i * 10 + step + k / 10.0;
      }
      ASSERT_TRUE(SavePondResultWorkFile()) << k;
    }
    CurrentStage = 2;
    CurrentColumn = 1;
  }
  void TearDown() override {
    DesignMode = 2;
    ResetPondGrid();
    RecordFileTest::TearDown();
  }
};

TEST_F(AnimationLoadTest, CopiesEveryPondsSeriesAndPutsTheReadersContextBack) {
  // Loading has to switch these globals to reach each pond's file, so they are set to known values
  // here and must read the same afterwards.
  DataFileName = Path("project.trv");
  CalcContext = 3;
  CalcGroupKind = 0;
  CalcGroupSubKind = 0;
  AnimationReplay replay;
  ASSERT_TRUE(LoadAnimationReplay(replay));
  EXPECT_EQ(DataFileName, Path("project.trv"));
  EXPECT_EQ(CalcContext, 3);
  EXPECT_EQ(CalcGroupKind, 0);
  EXPECT_EQ(CalcGroupSubKind, 0);
  EXPECT_EQ(CurrentStage, 2);
  EXPECT_EQ(CurrentColumn, 1);
  // The longest routing end of the three ponds, not the number of steps stored.
  EXPECT_EQ(replay.lastStep, 5);
  EXPECT_EQ(replay.pondsWithData, 3);
  EXPECT_EQ(replay.pondsWithoutResults, 0);
  // A print pitch of 20 minutes over time steps of 10.
  EXPECT_EQ(replay.outputInterval, 2);
  EXPECT_EQ(replay.bitmapsPerPass, 4 * 3);  // steps 0, 1, 3 and 5, the last
  const int stageOf[] = {1, 1, 2}, columnOf[] = {1, 2, 1};
  for (int k = 0; k < 3; ++k) {
    const long s = stageOf[k], c = columnOf[k];
    SCOPED_TRACE(k);
    for (long step = 1; step <= 3 + k; ++step) {
      EXPECT_DOUBLE_EQ(replay.pondLevel(s, c, step), 10 + step + 100 * k);
      EXPECT_DOUBLE_EQ(replay.pondVolume(s, c, step), 1000 * (k + 1) + step);
      EXPECT_DOUBLE_EQ(replay.outflowItems(s, c, 6, step), k == 1 ? 0 : 60 + step + k / 10.0);
    }
    // Steps behind the pond's routing end stay empty.
    EXPECT_DOUBLE_EQ(replay.pondLevel(s, c, 4 + k), 0);
    // Steps 1, 3 and 5 fall on the print pitch. The pond ending at step 4 therefore stops at 3,
    // like the one ending there.
    EXPECT_EQ(replay.lastPitchStep(s, c), k == 2 ? 5 : 3);  // steps at 0, 20, 40 minutes
    EXPECT_EQ(replay.hasDischarge(s, c), k == 1 ? 0 : 1);
    EXPECT_EQ(replay.hasInfiltration(s, c), 1);
    EXPECT_EQ(replay.topRow(s, c), 2);
    EXPECT_EQ(replay.pondDrawable(s, c), 1);
    // The range runs from the first routing row to the top row, here row 2, so each pond is 1 deep
    // and its mean area equals its volume: at most 100 x 3 = 300.
    EXPECT_DOUBLE_EQ(replay.levelRange(s, c, 1), 11 + k);
    EXPECT_DOUBLE_EQ(replay.levelRange(s, c, 2), 12 + k);
    EXPECT_DOUBLE_EQ(replay.volumeRange(s, c, 2), 100.0 * (k + 1));
  }
  EXPECT_DOUBLE_EQ(replay.maxDepth, 1);
  EXPECT_EQ(replay.maxMeanArea, 300);
  EXPECT_EQ(replay.stageFirstPond(1), 1);
  EXPECT_EQ(replay.stageLastPond(1), 2);
  EXPECT_EQ(replay.pondInSpan(1, 2), 1);
}

TEST_F(AnimationLoadTest, APondWithoutTopRowOrWorkFileIsKeptOutOfTheDrawing) {
  PondHfvLevel(1, 2, 1) = 99;  // no routing row at that level
  // The folder is emptied but exists again, so the files alone are absent; loading still succeeds
  // and counts the three ponds without results.
  std::filesystem::remove_all(Path("SystemData"));
  std::filesystem::create_directories(Path("SystemData"));
  AnimationReplay replay;
  ASSERT_TRUE(LoadAnimationReplay(replay));
  EXPECT_DOUBLE_EQ(replay.pondLevel(1, 1, 1), 0);  // no work file: nothing read
  EXPECT_EQ(replay.pondsWithoutResults, 3);
  EXPECT_EQ(replay.topRow(1, 2), 0);
  EXPECT_EQ(replay.pondDrawable(1, 2), 2);
  // Without a top row the range collapses to its lower level. The pond then drops out of the
  // drawing, and the stage's last pond moves back to column 1.
  EXPECT_DOUBLE_EQ(replay.levelRange(1, 2, 2), replay.levelRange(1, 2, 1));
  EXPECT_EQ(replay.stageLastPond(1), 1);
  EXPECT_EQ(replay.pondInSpan(1, 2), 2);
  // A run ending past the scroll bar's range is cut at 32000 steps.
  PondCaseEndStep(1, 1, 1) = 40000;
  ASSERT_TRUE(LoadAnimationReplay(replay));
  EXPECT_EQ(replay.lastStep, 32000);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The single pond of a lateral-overflow design replays the levels and storage left in memory by
// its calculation; no work file is read.
TEST_F(AnimationNetworkTest, LateralDesignReplaysTheSeriesInMemory) {
  ResetPondGrid();
  DesignMode = 1;
  StageCount = 1;
  StagePondCount(1) = 1;
  MaxColumns = 1;
  DimensionPondArrays();
  PondPositionOfIndex(1, 1) = 5;
  PondIndexAtPosition(1, 5) = 1;
  PondFileNames(1, 1) = "lateral.dat";
  PondTankKind(1, 1) = 1;
  PondStepCount(1, 1) = 3;
  PondCaseEndStep(1, 1, 1) = 3;
  RouteStorageSeries.ReDim(3, 1);
  // This series has the step as its last index, while the storage series has it first.
  PondLevelSeries.ReDimPreserve(3);  // as the calculation leaves it
  for (long k = 1; k <= 3; ++k) {
    PondLevelSeries(1, 1, k) = 20 + k;
    RouteStorageSeries(k, 1) = 500 + k;
  }
  CurrentStage = 1;
  CurrentColumn = 1;
  AnimationReplay replay;
  ASSERT_TRUE(LoadAnimationReplay(replay));
  EXPECT_EQ(replay.pondsWithoutResults, 0);
  for (long k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(replay.pondLevel(1, 1, k), 20 + k);
    EXPECT_DOUBLE_EQ(replay.pondVolume(1, 1, k), 500 + k);
  }
  // Only levels and storage are taken from memory, so the outflow items stay at zero.
  EXPECT_DOUBLE_EQ(replay.outflowItems(1, 1, 5, 1), 0);
}

}  // namespace
}  // namespace engine
