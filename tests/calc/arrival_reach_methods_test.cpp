/*
 * Checks arrival times summed reach by reach under three method numbers: 1 takes velocities, while
 * 2 (Kraven) and 3 (Rziha) take elevation differences. Inputs and results live in global arrays
 * counted from 1, so the fixture zeroes them, Put loads a case, and the test computes and then
 * reads the globals back. The returned ReachRun tells whether the run finished and, if not, why
 * and at which reach. The last test calls the small helpers directly.
 */
#include "calc/arrival_reach_methods.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/arrival_results.h"
#include "model/tool_record_data.h"

namespace {

using namespace model;
using calc::ReachStop;

struct Reach {
  double length, second;  // the velocity (method 1) or the elevation difference
  vb::Integer kind = 0;
};

class ArrivalReachTest : public ::testing::Test {
 protected:
  // The case loops also call this by hand: the globals outlive a case, and gtest runs SetUp just
  // once per test.
  void SetUp() override {
    for (long n = 1; n <= kArrivalReaches; ++n) {
      ArrivalReachLength(n) = ArrivalReachVelocity(n) = ArrivalReachHeight(n) = ArrivalReachSlope(n) = 0;
      ArrivalReachTime(n) = 0;
      ArrivalReachBasinKind(n) = 0;
    }
    ArrivalInflowMinutes = 0;
    ArrivalTimeMinutes = ArrivalFlowMinutes = 0;
    ArrivalTotalLength = 0;
    ArrivalReachCount = 0;
  }
  // Reach i of the vector lands at index i + 1. The second number goes to the velocities for
  // method 1 and to the heights otherwise. The other array, and entries past the end of the
  // vector, keep what they held, so an independent case needs SetUp first.
  static void Put(vb::Integer method, const std::vector<Reach>& reaches, vb::Single t1 = 0) {
    for (size_t i = 0; i < reaches.size(); ++i) {
      const long n = static_cast<long>(i) + 1;
      ArrivalReachLength(n) = reaches[i].length;
      (method == 1 ? ArrivalReachVelocity(n) : ArrivalReachHeight(n)) = reaches[i].second;
      ArrivalReachBasinKind(n) = reaches[i].kind;
    }
    ArrivalReachCount = static_cast<vb::Integer>(reaches.size());
    ArrivalInflowMinutes = t1;
  }
};

TEST_F(ArrivalReachTest, WorkedReachTimes) {
  // method, length, second value, kind, reach time, velocity (0: not checked)
  const std::vector<std::tuple<int, double, double, int, float, double>> cases = {
      {1, 100, 1, 0, 1.7f, 0},      {2, 1000, 10, 0, 4.8f, 3.5},  {2, 1000, 7, 0, 5.6f, 3.0},
      {2, 500, 2, 0, 4.0f, 2.1},    {2, 1000, 0, 0, 7.9f, 2.1},   {2, 1000, -5, 0, 7.9f, 2.1},
      {2, 100, 1, 0, 0.5f, 3.5},    {2, 200, 1, 0, 1.1f, 3.0},    {3, 1000, 10, 1, 13.2f, 0},
      {3, 1000, 10, 2, 3.6f, 0},    {3, 2000, 40, 1, 17.4f, 0},   {3, 2000, 40, 2, 5.1f, 0},
      {3, 1000, 1, 1, 52.4f, 0},    {3, 1000, 1, 2, 11.4f, 0},
  };
  // Kraven example: 10/1000 = 0.01 gives 3.5 m/s, and 1000/3.5/60 = 4.76 becomes 4.8 minutes. A
  // height of zero or less is not refused by method 2; it runs at the lowest velocity, 2.1.
  for (const auto& [method, length, second, kind, minutes, velocity] : cases) {
    SetUp();
    Put(static_cast<vb::Integer>(method), {{length, second, static_cast<vb::Integer>(kind)}});
    const calc::ReachRun run = calc::ComputeReachArrival(static_cast<vb::Integer>(method));
    SCOPED_TRACE(testing::Message() << method << " " << length << " " << second << " " << kind);
    ASSERT_TRUE(run.Completed());
    EXPECT_FLOAT_EQ(ArrivalReachTime(1), minutes);
    EXPECT_FLOAT_EQ(ArrivalTimeMinutes, minutes);
    if (velocity != 0) {
      EXPECT_DOUBLE_EQ(ArrivalReachKravenVelocity(1), velocity);
      EXPECT_DOUBLE_EQ(ArrivalReachVelocity(1), 0);  // the uniform method's input stays
    }
  }
}

TEST_F(ArrivalReachTest, SumsRoundEachReachFirst) {
  // Three reaches of 1.25 minutes each: 1.3 three times, not 3.75 rounded.
  Put(1, {{75, 1}, {75, 1}, {75, 1}}, 12.34f);
  ASSERT_TRUE(calc::ComputeUniformVelocityArrival().Completed());
  EXPECT_FLOAT_EQ(ArrivalFlowMinutes, 3.9f);
  // The typed 12.34 is itself replaced by 12.3, and the total adds that rounded value.
  EXPECT_FLOAT_EQ(ArrivalInflowMinutes, 12.3f);
  EXPECT_FLOAT_EQ(ArrivalTimeMinutes, 12.3f + 3.9f);
  EXPECT_DOUBLE_EQ(ArrivalTotalLength, 225);
  // Rziha keeps t1 as typed.
  SetUp();
  Put(3, {{1000, 10, 1}, {1000, 10, 2}}, 10);
  // 13.2 minutes for kind 1 and 3.6 for kind 2 give 16.8; the inflow time of 10 brings the total
  // to 26.8.
  ASSERT_TRUE(calc::ComputeRzihaArrival().Completed());
  EXPECT_FLOAT_EQ(ArrivalFlowMinutes, 16.8f);
  EXPECT_FLOAT_EQ(ArrivalTimeMinutes, 26.8f);
  EXPECT_DOUBLE_EQ(ArrivalTotalLength, 2000);
}

// A zero velocity counts as an empty reach, while a negative one has its own stop. Method 3
// refuses a height of zero or less, which method 2 accepts.
TEST_F(ArrivalReachTest, StopsLeaveNoResult) {
  // method, reaches, stop, reach stopped at
  const std::vector<std::tuple<int, std::vector<Reach>, ReachStop, long>> cases = {
      {1, {{100, 1}, {100, 0}, {100, 1}}, ReachStop::EmptyReach, 2},
      {1, {{100, 1}, {100, -1}}, ReachStop::NegativeVelocity, 2},
      {2, {{100, 1}, {0, 1}}, ReachStop::EmptyReach, 2},
      {3, {{1000, 10, 1}, {0, 10, 1}}, ReachStop::EmptyReach, 2},
      {3, {{1000, 0, 1}}, ReachStop::NoSlope, 1},
      {3, {{1000, 10, 1}, {1000, -10, 1}}, ReachStop::NoSlope, 2},
      {3, {{1000, 10, 1}, {1000, 10, 0}}, ReachStop::BadKind, 2},
      {3, {{1000, 10, 3}}, ReachStop::BadKind, 1},
  };
  for (const auto& [method, reaches, stop, reach] : cases) {
    SetUp();
    // Seeded after SetUp, which would wipe it. A run that stops at reach 2 has already passed
    // reach 1, yet the total must read 0 and not a partial sum.
    ArrivalTimeMinutes = 42;  // a result of an earlier run
    ArrivalReachTime(2) = 9;
    Put(static_cast<vb::Integer>(method), reaches);
    const calc::ReachRun run = calc::ComputeReachArrival(static_cast<vb::Integer>(method));
    SCOPED_TRACE(testing::Message() << "method " << method << " reach " << reach);
    EXPECT_EQ(run.stop, stop);
    EXPECT_EQ(run.reach, reach);
    EXPECT_EQ(ArrivalTimeMinutes, 0);
  }
}

TEST_F(ArrivalReachTest, CountIsTheLastCompleteReach) {
  // Reach 3 complete, reach 2 without a velocity: the count is 3.
  Put(1, {{100, 1}, {100, 0}, {100, 1}, {100, 0}});
  EXPECT_EQ(calc::CountArrivalReaches(1), 3);
  // Method 2 needs H: reach 3 with H = 0 does not count, although it has a length.
  Put(2, {{100, 1}, {100, 2}, {100, 0}});
  // There is no SetUp in between: reach 4 still has length 100 from the Put before, but its height
  // of 0 keeps it out.
  EXPECT_EQ(calc::CountArrivalReaches(2), 2);
  // Rziha needs a kind of 1 or 2.
  Put(3, {{1000, 10, 1}, {1000, 10, 2}, {1000, 10, 0}});
  EXPECT_EQ(calc::CountArrivalReaches(3), 2);
  // Nothing complete: the count stays.
  SetUp();
  ArrivalReachCount = 50;
  EXPECT_EQ(calc::CountArrivalReaches(1), 50);
  // The one complete reach has 49 empty ones before it; the count is its index, not 1.
  ArrivalReachLength(50) = 1;
  ArrivalReachVelocity(50) = 1;
  EXPECT_EQ(calc::CountArrivalReaches(1), 50);
}

TEST_F(ArrivalReachTest, KravenBoundsAndInflowRange) {
  // Both slope bounds belong to the faster class: 0.01 still gives 3.5 and 0.005 still gives 3.0.
  EXPECT_EQ(calc::KravenVelocity(1.0 / 100), 3.5);
  EXPECT_EQ(calc::KravenVelocity(1.0 / 200), 3.0);
  EXPECT_EQ(calc::KravenVelocity(0.0099999), 3.0);
  EXPECT_EQ(calc::KravenVelocity(0.0049999), 2.1);
  EXPECT_TRUE(calc::InflowMinutesAccepted(0));
  EXPECT_TRUE(calc::InflowMinutesAccepted(99));
  EXPECT_FALSE(calc::InflowMinutesAccepted(100));
  EXPECT_FALSE(calc::InflowMinutesAccepted(-1));
  // A half goes up; rounding to the even neighbour would give 0.2.
  EXPECT_EQ(calc::RoundUpToTenth(0.25), 0.3);
}

}  // namespace
