/*
 * Checks how DispatchPondRouting picks a routing from the pond's kind, the design mode, the
 * storage table option and the tank kind, and what it leaves behind when it refuses or routes no
 * case. Hooks replace the preparation and the lateral routings where a test needs to count or
 * imitate them. The outcome is read from global model state and the collected messages.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace enginetest {
namespace {

TEST(IsNotMultipleOfStep, SinglePrecisionQuotient) {
  struct Case {
    float value, step;
    int expected;
  };
  // The quotient has to be rounded to single precision: 30 / 0.1f is about 299.9999955 in double,
  // which would not pass as whole, but 300 as a float. A zero or negative step counts as no
  // mismatch and gives 0.
  const Case cases[] = {{30, 0.1f, 0}, {0.7f, 0.1f, 0}, {5, 2, 1}, {10, 3, 1}, {7, 0, 0}, {7, -1, 0}, {0, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(IsNotMultipleOfStep(c.value, c.step), c.expected) << c.value << " " << c.step;
}

class Dispatch : public PondFixture {};

TEST_F(Dispatch, LateralKindInComprehensiveModeIsRefused) {
  PondDesignKind(1, 1) = 12;
  DesignMode = 2;
  bool closed = false;
  RoutingHooks().closeDataChannel = [&] { closed = true; };
  // the preparation saves the working table's rows and extends it by one, as it does for a run
  PondHfvRecalcRows(1, 1) = 3;
  RoutingHooks().preparePondRoutingInputs = [] {
    PondHfvPrintRows(1, 1) = PondHfvRecalcRows(1, 1);
    PondHfvRecalcRows(1, 1) += 1;
  };
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_EQ(DataErrorState, 2);
  EXPECT_TRUE(closed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "横越流計算オプションで\n《横越流計算の池あり》に設定してください");
  // refused, the working table is given back as entered: the next run does not extend it again
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 3);
}

TEST_F(Dispatch, CrestWarningOnlyAfterDirectLateralRoutingWithOutlets) {
  DesignMode = 1;
  PondDesignKind(1, 1) = 11;
  PondCaseCount(1, 1) = 0;
  int direct = 0, table = 0;
  RoutingHooks().routeLateralOverflowPondDirect = [&](const ProgressCallback&) { ++direct; };
  RoutingHooks().routeLateralOverflowPondTable = [&](const ProgressCallback&) { ++table; };
  // The remark stays the same for all three runs, so whether the warning appears depends on the
  // pond kind and the table option alone.
  RoutingHooks().sideWeirCrestRemark = [] { return String("堰敷高をOver(堰敷高=1.000m)"); };
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_EQ(direct, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("遊水池水位が堰敷高を超えました。"), std::string::npos);
  messages.clear();
  PondDesignKind(1, 1) = 13;
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_TRUE(messages.empty());
  StorageTableOption = 2;
  PondDesignKind(1, 1) = 11;
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_EQ(table, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Dispatch, NoCasesPassesThroughAndRestoresTheLevelTable) {
  PondCaseCount(1, 1) = 0;
  StraightWalls(0, 3, 0.1, 100);
  PondOutletCount(1, 1) = 1;
  Outlet(1, 1, 0, 0.3f, 0.3f, 0.6, 1.6f);
  Outlet(2, 1, 2, 2.0f, 1.0f, 0.6, 1.8f);
  ConstantInflow(0.4, 1, 10);
  int prepared = 0;
  RoutingHooks().preparePondRoutingInputs = [&] { ++prepared; };
  // Imitates a table that an earlier run extended from 2 rows to 3. The saved count must come back
  // and the surplus row 3 be cleared, even though the preparation is skipped.
  PondHfvPrintRows(1, 1) = 2;
  PondHfvRecalcRows(1, 1) = 3;
  PondWorkLevel(1, 1, 3) = 9;
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_EQ(prepared, 0);
  // With no case the outflow is simply the inflow, so its peak is the constant 0.4.
  EXPECT_DOUBLE_EQ(PondMaxDischarge(1, 1, 1), 0.4);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 11);
  EXPECT_DOUBLE_EQ(GraphMaxFlow, 0.0);  // no case to scale by
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 2);
  EXPECT_DOUBLE_EQ(PondWorkLevel(1, 1, 3), 0.0);
}

TEST_F(Dispatch, TankKindChoosesTheMethod) {
  StraightWalls(0, 3, 0.1, 100);
  PondOutletCount(1, 1) = 1;
  Outlet(1, 1, 0, 0.3f, 0.3f, 0.6, 1.6f);
  Outlet(2, 1, 2, 2.0f, 1.0f, 0.6, 1.8f);
  ConstantInflow(0.1, 1, 10);
  // Goes first, so that the end step of 0 is checked before a routing has written one.
  PondTankKind(1, 1) = 3;  // neither single nor two-tank: nothing is routed
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 0);
  EXPECT_EQ(ReportGraphKind, 4);
  PondTankKind(1, 1) = 1;
  DispatchPondRouting(1, nullptr, 0);
  EXPECT_GT(PondCaseEndStep(1, 1, 1), 0);
  EXPECT_GT(GraphMaxFlow, 0.0);
}

}  // namespace
}  // namespace enginetest
