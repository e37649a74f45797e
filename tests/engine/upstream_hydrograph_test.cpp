/*
 * Checks how AddUpstreamHydrographs delays the outflows of two stage 1 ponds by their travel times
 * and sums them for the collecting pond of stage 2. SetUp makes that pond the current one and
 * fills ten steps for each upstream pond. The tests change travel times, step counts or the source
 * of the series, then read the delayed series and the total.
 */
#include "driver_fixture.h"
#include "engine/upstream_hydrograph.h"

namespace enginetest {
namespace {

class UpstreamTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({2, 1});
    CurrentStage = 2;
    CurrentColumn = 1;
    PondStepCount(2, 1) = 10;
    PondStepCount(1, 1) = 10;
    PondStepCount(1, 2) = 10;
    EnsureSteps(PondGivenInflowSeries, 12);
    EnsureSteps(PondUndelayedOutflow, 12);
    EnsureSteps(StageGivenInflowTotal, 12);
    EnsureSteps(PondGivenHydrograph, 12);
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 10; ++k) {
        // The value tells pond and step, 203 being pond 2 at step 3, so a wrong shift shows in the
        // result.
        PondGivenInflowSeries(1, p, k) = p * 100 + k;
        PondUndelayedOutflow(1, p, k) = p * 100 + k;
      }
    PondUndelayedCount(1, 1) = 10;
    PondUndelayedCount(1, 2) = 10;
  }
  std::vector<double> Series(int p) {
    std::vector<double> v;
    for (int k = 1; k <= 10; ++k) v.push_back(PondGivenInflowSeries(1, p, k));
    return v;
  }
};

TEST_F(UpstreamTest, DelayByTravelTime) {
  PondDownstreamArrivalMinutes(1, 1) = 30;  // L = 3
  PondDownstreamArrivalMinutes(1, 2) = 0;
  AddUpstreamHydrographs();
  EXPECT_EQ(Series(1), (std::vector<double>{0, 0, 0, 101, 102, 103, 104, 105, 0, 0}));
  EXPECT_EQ(Series(2)[0], 201);  // travel time 0: undelayed
  EXPECT_DOUBLE_EQ(StageGivenInflowTotal(1, 4), 101 + 204);
}

TEST_F(UpstreamTest, RecomputingTheCollectingPondDelaysOnce) {
  PondDownstreamArrivalMinutes(1, 1) = 30;
  AddUpstreamHydrographs();
  // This call has to start from the undelayed values; shifting the delayed series again would move
  // 101 from step 4 to step 7.
  AddUpstreamHydrographs();
  EXPECT_EQ(Series(1), (std::vector<double>{0, 0, 0, 101, 102, 103, 104, 105, 0, 0}));
}

TEST_F(UpstreamTest, TwoPondsAndShortTravelTimes) {
  PondDownstreamArrivalMinutes(1, 1) = 10;
  PondDownstreamArrivalMinutes(1, 2) = 20;
  AddUpstreamHydrographs();
  EXPECT_DOUBLE_EQ(StageGivenInflowTotal(1, 5), 104 + 203);
  PondDownstreamArrivalMinutes(1, 1) = 5;  // below one step: no delay
  AddUpstreamHydrographs();
  // The one-step shift of the first call has to be undone too, which puts 101 back at step 1.
  EXPECT_EQ(Series(1)[0], 101);
}

TEST_F(UpstreamTest, UnequalStepCountsSumOnlyWhereEachPondReaches) {
  PondStepCount(1, 2) = 4;
  AddUpstreamHydrographs();
  EXPECT_DOUBLE_EQ(StageGivenInflowTotal(1, 4), 104 + 204);
  EXPECT_DOUBLE_EQ(StageGivenInflowTotal(1, 5), 105);
}

TEST_F(UpstreamTest, GivenHydrographsWithoutHandOver) {
  AutoHydroOption = 2;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 10; ++k) PondGivenHydrograph(1, p, k) = p + k * 0.5;
  PondDownstreamArrivalMinutes(1, 1) = 20;
  AddUpstreamHydrographs();
  AddUpstreamHydrographs();  // copied afresh: delayed once
  EXPECT_DOUBLE_EQ(PondGivenInflowSeries(1, 1, 3), 1.5);
  // The series rises, so its peak is the last step still held: 1 + 3.5 = 4.5.
  EXPECT_DOUBLE_EQ(PondNetworkDischarge(1, 1), 1 + 7 * 0.5);  // steps 3 to 9 hold steps 1 to 7
  EXPECT_DOUBLE_EQ(PondNetworkDischarge(1, 2), 2 + 10 * 0.5);
}

}  // namespace
}  // namespace enginetest
