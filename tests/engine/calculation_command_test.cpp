/*
 * Drives the calculation command and its time step checks through the model's global arrays, then
 * reads back the globals, messages and marks they leave. The step tests set arrival times and
 * TimeStepMinutes, queue the replies to questions in answers, and call the search directly. The
 * command tests swap the routing service for one that writes fixed maxima for the current case, so
 * the choice of the optimal case, the handing on of discharge and the order of the walk can be
 * checked without hydraulics. That routing must be installed before the command runs.
 */
#include <cmath>
#include <limits>

#include "driver_fixture.h"

namespace enginetest {
namespace {

// Two ponds side by side in stage 1 are enough for these checks, since a step has to divide the
// arrival times of both.
class StepCheckTest : public DriverTest {
 protected:
  void SetUp() override { SetUpGrid({2}); }
  void Ponds(float a, float b) {
    PondFileNames(1, 1) = "a.dat";
    PondFileNames(1, 2) = "b.dat";
    PondArrivalTime(1, 1) = a;
    PondArrivalTime(1, 2) = b;
  }
};

// From 10 the search goes down a minute at a time: 9 divides 45 but not 30, 6 divides 30 but not
// 45, and 5 is the first to divide both. In mode 1 the accepted step goes into TimeStepMinutes and
// the return value stays 0.
TEST_F(StepCheckTest, OffersTheLargestDividingStep) {
  Ponds(30, 45);
  answers = {true};
  EXPECT_EQ(FindDividingTimeStep(1), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "各洪水到達時間が割り切れる計算時間ビッチは、(5分)です。\r現在の10を5に変更しますか");
  EXPECT_EQ(TimeStepMinutes, 5);
  EXPECT_EQ(StepCheckRefused, 0);
}

// A refusal leaves the step at 10 and raises StepCheckRefused, which is cleared by hand before the
// second half. There 10 divides both 30 and 20, so mode 1 stays silent and mode 2 returns the
// current step.
TEST_F(StepCheckTest, RefusedOfferAndDividingStep) {
  Ponds(30, 45);
  answers = {false};
  FindDividingTimeStep(1);
  EXPECT_EQ(TimeStepMinutes, 10);
  EXPECT_EQ(StepCheckRefused, 1);
  StepCheckRefused = 0;
  messages.clear();
  Ponds(30, 20);
  FindDividingTimeStep(1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(FindDividingTimeStep(2), 10);
}

// Starting at 1 there is no smaller candidate. 1 divides the 10 of the first pond but not 7.5, so
// the message names column 2.
TEST_F(StepCheckTest, NoCandidateNamesThePond) {
  Ponds(10, 7.5f);
  TimeStepMinutes = 1;
  FindDividingTimeStep(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "1段目､2列目の洪水到達時間(7.5)が、\r計算時間ビッチ(1分)で割り切れません。修正してください");
  EXPECT_EQ(StepCheckRefused, 1);
}

TEST_F(StepCheckTest, TenthsOfAMinuteAreOfferedAsTheFieldTakesThem) {
  Ponds(0.3f, 0.3f);
  TimeStepMinutes = 0.9f;
  answers = {true};
  FindDividingTimeStep(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("(0.3分)"), std::string::npos) << messages[0];
  // Exact equality is intended: repeated subtraction of 0.1 in floating point could end beside
  // 0.3f, and the step has to equal the value a user would type.
  EXPECT_EQ(TimeStepMinutes, 0.3f);
  // from 0.9 the search reaches 0.1
  Ponds(0.7f, 0.1f);
  TimeStepMinutes = 0.9f;
  EXPECT_EQ(FindDividingTimeStep(2), 0.1f);
}

// Nothing can be divided by a step of zero, so it is refused with one message and no offer.
TEST_F(StepCheckTest, StepOfZeroIsRefused) {
  Ponds(30, 45);
  TimeStepMinutes = 0;
  FindDividingTimeStep(1);
  EXPECT_EQ(StepCheckRefused, 1);
  ASSERT_EQ(messages.size(), 1u);
}

// The candidates are the current step and then whole decrements of one minute (or of a tenth
// below one minute), so the largest dividing step keeps the step's own fraction.
TEST_F(StepCheckTest, OffersTheLargestCandidateThatDivides) {
  struct Case {
    float step;
    std::vector<float> times;
    float offered;  // 0: no candidate divides
  };
  // 2.5 goes to 1.5, which divides 3 twice. 1.5 with a time of 1 finds nothing: the next
  // decrement, 0.5, would divide it, but a search that starts at or above one minute does not go
  // below one. 0.5 with 0.25 fails on every tenth down to 0.1.
  const Case cases[] = {{2.5f, {3}, 1.5f},    {10, {25}, 5},      {7.5f, {10, 25}, 2.5f}, {0.9f, {0.5f}, 0.5f},
                        {0.9f, {0.1f}, 0.1f}, {10, {7}, 7},       {0.5f, {0.25f}, 0},     {99999, {7}, 7},
                        {3.5f, {7}, 3.5f},    {1.5f, {1}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step);
    // The grid gets one column for each arrival time, so no pond of an earlier case takes part in
    // the search.
    SetUpGrid({static_cast<int>(c.times.size())});
    for (size_t j = 0; j < c.times.size(); ++j) {
      PondFileNames(1, static_cast<vb::Integer>(j + 1)) = "p.dat";
      PondArrivalTime(1, static_cast<vb::Integer>(j + 1)) = c.times[j];
    }
    TimeStepMinutes = c.step;
    answers = {true};
    messages.clear();
    StepCheckRefused = 0;
    FindDividingTimeStep(1);
    if (c.offered == 0) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], "1段目､1列目の洪水到達時間(" + PlainNumber(c.times[0]) + ")が、\r計算時間ビッチ(" +
                                 PlainNumber(c.step) + "分)で割り切れません。修正してください");
      EXPECT_EQ(StepCheckRefused, 1);
      EXPECT_EQ(TimeStepMinutes, c.step);
    } else {
      EXPECT_EQ(TimeStepMinutes, c.offered);
      // A step that already divides, such as 3.5 for 7, is kept without a question; any other
      // result is offered in exactly one message.
      EXPECT_EQ(messages.size(), c.offered == c.step ? 0u : 1u);
      EXPECT_EQ(StepCheckRefused, 0);
    }
  }
}

// A step from a file can be anything: the search refuses what it cannot walk, at once and
// without a candidate list proportional to the step.
TEST_F(StepCheckTest, StepsOutsideTheFieldsRangeAreRefused) {
  Ponds(30, 45);
  // 100000 lies just past the 99999 accepted above, and 3e9 no longer fits a signed 32-bit
  // integer. NaN fails every ordered comparison, so it has to be caught as not greater than zero.
  // 0.25 is refused because steps below one minute go by whole tenths.
  const std::pair<float, const char*> cases[] = {
      {1e20f, "99999以下の値"}, {3e9f, "99999以下の値"}, {99999999.0f, "99999以下の値"}, {100000, "99999以下の値"},
      {std::numeric_limits<float>::infinity(), "99999以下の値"}, {std::nanf(""), "0より大きい値"},
      {-5, "0より大きい値"}, {0.05f, "0.9の値"}, {0.25f, "0.9の値"}};
  for (const auto& [step, reason] : cases) {
    SCOPED_TRACE(step);
    TimeStepMinutes = step;
    messages.clear();
    StepCheckRefused = 0;
    EXPECT_EQ(FindDividingTimeStep(1), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("計算時間ピッチ(", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(reason), std::string::npos) << messages[0];
    EXPECT_EQ(StepCheckRefused, 1);
    EXPECT_EQ(FindDividingTimeStep(2), 0);
    // The refused value must stay in place; NaN needs its own test because it never equals itself.
    EXPECT_TRUE(std::isnan(step) ? std::isnan(TimeStepMinutes) : TimeStepMinutes == step);
  }
}

// Unlike the arrival time search, this check proposes no other step: 25 is not a multiple of 10,
// so it reports the pond and raises the refusal flag.
TEST_F(StepCheckTest, TravelTimeCheck) {
  SetUpGrid({1, 1});
  PondFileNames(1, 1) = "a.dat";
  PondDownstreamArrivalMinutes(1, 1) = 25;
  CheckDownstreamTravelTimes();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "1段目､1列目の下流池への到達時間(25)が、\r計算時間ビッチ(10分)で割り切れません。修正してください");
  EXPECT_EQ(StepCheckRefused, 1);
}

// ---- the network walk, with a stand-in routing that reports fixed maxima per case ----

class CommandTest : public DriverTest {
 protected:
  int routed = 0, saved = 0, pointerCalls = 0;
  std::vector<std::pair<int, int>> routedPonds;
  // These three tables are indexed by the case number, which starts at 1, so element 0 is never
  // used. Tests may change them after InstallRouting, because the routing reads them when it is
  // called.
  double discharge[6] = {0, 0.4, 0.2, 0.3, 0, 0};
  double level[6] = {0, 10.5, 10.9, 11.2, 0, 0};
  double volume[6] = {0, 500, 300, 300, 0, 0};

  void SetUp() override { SetUpGrid({1}); }
  void Pond(int s, int c, int cases = 1) {
    PondFileNames(s, c) = "p" + std::to_string(s) + std::to_string(c) + ".dat";
    enginetest::RationalCatchment(s, c, 10, 1, 1, 10);
    PondHasOutlets(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondCaseCount(s, c) = static_cast<vb::Integer>(cases);
    PondAllowableDischarge(s, c) = 0.35f;
    // With one outlet, row 2 is the one after the last outlet and holds the spillway sill. A case
    // whose maximum level passes 11.0 is marked Over.
    PondCalcSillHeight(s, c, 2) = 11.0;
    PondAutoCalcState(s, c) = 0;
  }
  // The installed functions capture the fixture and count their calls. The routing leaves
  // DataErrorState alone, so each pond goes through unless a test wraps it.
  void InstallRouting() {
    Services().dispatchPondRouting = [this](vb::Integer, const ProgressCallback&, vb::Integer) {
      const int s = CurrentStage, c = CurrentColumn, k = CurrentCase;
      ++routed;
      routedPonds.push_back({s, c});
      PondMaxDischarge(s, c, k) = discharge[k];
      PondMaxLevel(s, c, k) = level[k];
      PondMaxVolume(s, c, k) = volume[k];
    };
    Services().savePondResultWorkFile = [this] { ++saved; };
    Controls().setPointer = [this](int) { ++pointerCalls; };
  }
};

// Without a current stage the command has to return before it even touches the mouse pointer.
TEST_F(CommandTest, NothingWithoutACurrentPond) {
  InstallRouting();
  CurrentStage = 0;
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(pointerCalls, 0);
  EXPECT_EQ(routed, 0);
}

TEST_F(CommandTest, OptimalCaseAndOverMarks) {
  Pond(1, 1, 3);
  InstallRouting();
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(routed, 3);
  // The work file is saved once for the pond, after all its cases, not once for each case.
  EXPECT_EQ(saved, 1);
  // case 1 qualifies, case 2 has less storage, case 3 passes the spillway sill
  EXPECT_EQ(PondOptimalCase(1, 1), 2);
  // Case 1 discharges 0.4 against an allowable 0.35, and case 3 reaches 11.2 against a sill of
  // 11.0. Only case 2 keeps both limits, so its 0.2 is also the discharge handed to the network.
  EXPECT_EQ(PondCaseDischargeOver(1, 1, 1), "Over");
  EXPECT_EQ(PondCaseDischargeOver(1, 1, 2), "    ");
  EXPECT_EQ(PondCaseLevelOver(1, 1, 3), "Over");
  EXPECT_EQ(PondCaseLevelOver(1, 1, 2), "    ");
  EXPECT_EQ(PondAutoCalcState(1, 1), 1);
  EXPECT_DOUBLE_EQ(PondNetworkDischarge(1, 1), 0.2);
  EXPECT_EQ(CurrentStage, 1);
  EXPECT_EQ(CurrentColumn, 1);
}

// All three cases keep both limits here. Case 1 would win as the smallest if its zero volume
// counted; cases 2 and 3 tie at 300, and the earlier one stays.
TEST_F(CommandTest, EqualNetStorageKeepsTheEarlierCaseAndZeroCountsAsNone) {
  Pond(1, 1, 3);
  discharge[1] = 0.1;
  level[3] = 10.9;
  volume[1] = 0;
  volume[2] = 300;
  volume[3] = 300;
  InstallRouting();
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(PondOptimalCase(1, 1), 2);
}

// An allowable discharge of 0 or of 100 switches the limit off, so even 150 is not marked and the
// smaller storage, 300 against 500, decides. At 99.99 the limit applies again.
TEST_F(CommandTest, NoAllowableDischargeMeansNoLimitEverywhere) {
  for (float qa : {100.0f, 0.0f}) {
    Pond(1, 1, 2);
    PondAllowableDischarge(1, 1) = qa;
    discharge[1] = 150;
    InstallRouting();
    RunModelCalculationFromMenu(1);
    EXPECT_EQ(PondCaseDischargeOver(1, 1, 1), "    ") << qa;
    EXPECT_EQ(PondOptimalCase(1, 1), 2) << qa;
  }
  Pond(1, 1, 1);
  PondAllowableDischarge(1, 1) = 99.99f;
  InstallRouting();
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(PondCaseDischargeOver(1, 1, 1), "Over");
}

TEST_F(CommandTest, RefusedArrivalTimeKeepsTheOldResultOutOfTheWorkFile) {
  Pond(1, 1, 1);
  PondArrivalTime(1, 1) = 25;
  PondFileNames(1, 1) = "p.dat";
  InstallRouting();
  DataFileName = "p.dat";
  // the step search is answered No so the command does not change the step; run the driver alone
  CurrentStage = 1;
  CurrentColumn = 1;
  EXPECT_FALSE(RunRunoffModelCalculation(1, 1, 1));
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "'p.dat'の洪水到達時間(25分)は､計算時間(10分)の倍数に");
  EXPECT_EQ(routed, 0);
}

TEST_F(CommandTest, TwoTankPondFixesTheStep) {
  SetUpGrid({2});
  Pond(1, 1, 1);
  Pond(1, 2, 1);
  // An arrival time of 1 is divided by both 1 and 0.1, so no step offer mixes with the message
  // under test.
  PondArrivalTime(1, 1) = 1;
  PondArrivalTime(1, 2) = 1;
  PondTankKind(1, 2) = 2;
  PondTwoTankCaseCount(1, 2) = 1;
  TimeStepMinutes = 1;
  float shown = 0;
  Controls().showTimeStep = [&](vb::Single v) { shown = v; };
  InstallRouting();
  RunModelCalculationFromMenu(1);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "２槽式洪水調節池を含む場合の計算時間は  0.1分に固定です(現在:1分)");
  EXPECT_EQ(messages.size(), 1u);  // shown once: the step is 0.1 for the second pond
  EXPECT_EQ(TimeStepMinutes, 0.1f);
  EXPECT_EQ(shown, 0.1f);
}

TEST_F(CommandTest, FujiCriterionFollowsEachPond) {
  SetUpGrid({2});
  Pond(1, 1, 1);
  Pond(1, 2, 1);
  PondOutletType(1, 1, 1, 1) = 0;
  PondCalcOutletType(1, 1, 1, 1) = 0;
  // The same outlet sits in row 11 of the entered table but directly after the ordinary outlets,
  // in row 2, of the working table.
  PondOutletType(1, 1, 11, 1) = 8;
  PondCalcOutletType(1, 1, 2, 1) = 8;
  PondOutletType(1, 2, 1, 1) = 1;
  PondCalcOutletType(1, 2, 1, 1) = 1;
  PondOutletType(1, 2, 11, 1) = 8;
  PondCalcOutletType(1, 2, 2, 1) = 8;
  vb::Integer seen[3] = {};
  Services().dispatchPondRouting = [&](vb::Integer, const ProgressCallback&, vb::Integer) {
    seen[CurrentColumn] = FujiOutletCriterion;
  };
  FujiOutletCriterion = 0;
  // The first pond switches the criterion to 1 for itself only. The second must see 0 again, and
  // so must the caller after the walk.
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(seen[1], 1);
  EXPECT_EQ(seen[2], 0);
  EXPECT_EQ(FujiOutletCriterion, 0);  // the data's own criterion after the run
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(seen[2], 0);
  FujiOutletCriterion = 1;  // chosen for the data: every pond keeps it
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(seen[2], 1);
  EXPECT_EQ(FujiOutletCriterion, 1);
}

// Mode 0 leaves out the stages before the current one: of three ponds only the one in stage 3 is
// routed.
TEST_F(CommandTest, ModeZeroStartsAtTheCurrentStageAndRunsTheSearch) {
  SetUpGrid({1, 1, 1});
  for (int s = 1; s <= 3; ++s) Pond(s, 1, 1);
  for (int s = 1; s <= 3; ++s) PondAutoCalcState(s, 1) = 1;
  PondAutoCalcState(3, 1) = 4;
  PondCalcOutletType(3, 1, 1, 1) = 1;
  InstallRouting();
  CurrentStage = 3;
  RunModelCalculationFromMenu(0);
  ASSERT_EQ(routedPonds.size(), 1u);
  EXPECT_EQ(routedPonds[0], (std::pair<int, int>{3, 1}));
}

// At a step of 10 the travel times give lags of 2 and 3 steps. Both ponds are lengthened by the
// longer one, 50 to 53 and 40 to 43, and a second run must not add it again.
TEST_F(CommandTest, TwoStageLagIsAddedOnce) {
  SetUpGrid({2, 1});
  AutoHydroOption = 2;
  Pond(1, 1, 1);
  Pond(1, 2, 1);
  Pond(2, 1, 1);
  PondStepCount(1, 1) = 50;
  PondStepCount(1, 2) = 40;
  PondDownstreamArrivalMinutes(1, 1) = 20;
  PondDownstreamArrivalMinutes(1, 2) = 30;
  InstallRouting();
  RunModelCalculationFromMenu(1);
  RunModelCalculationFromMenu(1);
  EXPECT_EQ(PondStepCount(1, 1), 53);
  EXPECT_EQ(PondStepCount(1, 2), 43);
  EXPECT_EQ(saved, 2);  // only the stage-2 pond is computed
}

// A pond whose routing stops (as a stopped routing leaves it, DataErrorState 2), or a step the
// calculation refuses, leaves no results to show: the walk stops there, nothing is handed on or saved, the pond's work
// file goes and the results are withdrawn until a calculation goes through.
TEST_F(CommandTest, AStoppedOrRefusedPondWithdrawsTheResults) {
  const struct {
    const char* what;
    vb::Integer stopState;  // what the routing of pond (1, 1) leaves; 0 goes through
    float arrival;          // 25 is refused by the step of 10 min
    int savedPonds, routedPonds;
  } cases[] = {
      {"routing stopped", 2, 10, 0, 1},
      {"driver error", 1, 10, 0, 1},
      {"step offer refused", 0, 25, 0, 0},  // 5 min divides 25: offered and answered No
      {"through", 0, 10, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpGrid({2});
    Pond(1, 1, 1);
    Pond(1, 2, 1);
    PondArrivalTime(1, 1) = c.arrival;
    InstallRouting();
    // The installed routing is copied out first; calling it through Services() inside its
    // replacement would recurse without end.
    const auto route = Services().dispatchPondRouting;
    Services().dispatchPondRouting = [&](vb::Integer m, const ProgressCallback& p, vb::Integer f) {
      route(m, p, f);
      // Only the first pond is stopped, so a routed count of 1 proves that the walk did not go on
      // to the second.
      if (CurrentColumn == 1) DataErrorState = c.stopState;
    };
    std::vector<std::pair<int, int>> discarded;
    Services().discardPondResultWorkFile = [&] { discarded.push_back({CurrentStage, CurrentColumn}); };
    CalcResultsWithdrawn = 0;
    answers = {false};
    RunModelCalculationFromMenu(1);
    const bool through = c.stopState == 0 && c.arrival == 10;
    EXPECT_EQ(CalcResultsWithdrawn, through ? 0 : 1);
    EXPECT_EQ(saved, c.savedPonds);
    EXPECT_EQ(routed, c.routedPonds);
    if (through) EXPECT_TRUE(discarded.empty());
    else EXPECT_EQ(discarded, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(CurrentStage, 1);
    EXPECT_EQ(CurrentColumn, 1);
    // SetUp runs once for the whole test, so the counters have to be cleared by hand before the
    // next case.
    routed = saved = 0;
    routedPonds.clear();
  }
}

}  // namespace
}  // namespace enginetest
