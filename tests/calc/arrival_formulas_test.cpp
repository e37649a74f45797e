/*
 * Checks the arrival times from Tdokenkeisan and KadoyaIterate against worked numbers and against
 * inputs that give no result. Both read their inputs from the global data model and leave their
 * results there, so a test sets or overrides fields, runs the calculation and reads the fields
 * back. LastArrivalTime is the value handed on, and a Kadoya run that does not converge must leave
 * it at 0. Because the fields persist between runs, the Kadoya fixture loads its example and
 * clears the results before each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/arrival_formula_example.h"
#include "model/arrival_formula_state.h"
#include "model/pond_body_state.h"
#include "model/project_state.h"
#include "model/tool_record_data.h"
#include "calc/arrival_kadoya.h"
#include "calc/arrival_pwri.h"

namespace {

using namespace model;
using calc::KadoyaEnd;

TEST(PwriArrivalTime, WorkedExampleByBasinKind) {
  struct Case {
    int kind;
    double minutes;
  } cases[] = {{1, 195.1}, {2, 28.0}};
  for (const auto& c : cases) {
    arrivaltest::PwriExample(c.kind);
    // Cleared so that the equality below shows that this run set it, not the one before.
    LastArrivalTime = 0;
    ASSERT_TRUE(calc::Tdokenkeisan());
    // The slope is 50 / 5000 = 0.01, and K is the length over its square root: 5000 / 0.1 = 50000.
    EXPECT_NEAR(ArrivalPwriSlope, 0.01, 1e-12);
    EXPECT_NEAR(ArrivalPwriK, 50000, 1e-6);
    EXPECT_NEAR(ArrivalTimeMinutes, c.minutes, 0.05) << c.kind;
    EXPECT_EQ(LastArrivalTime, ArrivalTimeMinutes);
    EXPECT_TRUE(calc::PwriKInRange(ArrivalPwriK));
  }
  // Hours: 3.251 and 0.467.
  arrivaltest::PwriExample(1);
  calc::Tdokenkeisan();
  EXPECT_NEAR(ArrivalTimeMinutes / 60, 3.251, 0.0005);
}

TEST(PwriArrivalTime, RangeEndsAreOpen) {
  struct Case {
    double l, h;
    // K must lie strictly between 4000 and 400000. 400 m with 4 m gives exactly 4000 and is
    // outside; 401 m gives about 4015 and is inside; 39990 m with 400 m gives about 399850 and is
    // inside.
    bool inside;
  } cases[] = {{400, 4, false}, {40000, 400, false}, {100, 1, false}, {401, 4, true}, {39990, 400, true}};
  for (const auto& c : cases) {
    ArrivalPwriLength = c.l;
    ArrivalPwriHeightDiff = c.h;
    ArrivalReachBasinKind(1) = 1;
    ASSERT_TRUE(calc::Tdokenkeisan());
    EXPECT_EQ(calc::PwriKInRange(ArrivalPwriK), c.inside) << c.l << " " << c.h << " K " << ArrivalPwriK;
  }
}

// An earlier run's time is never left beside inputs that give none.
TEST(PwriArrivalTime, NoTimeLeavesNoResult) {
  struct Case {
    double l, h;
    // A length of -5000 with a height of -50 has the positive slope 0.01, so the signs themselves
    // must be refused. Kinds 0 and 3 have no formula.
    int kind;
  } cases[] = {{0, 50, 1}, {5000, 0, 1}, {5000, -5, 2}, {-5000, -50, 1}, {5000, 50, 3}, {5000, 50, 0}};
  for (const auto& c : cases) {
    // A good run comes first so that there is a non-zero time for the refused run to clear.
    arrivaltest::PwriExample(1);
    ASSERT_TRUE(calc::Tdokenkeisan());
    ArrivalPwriLength = c.l;
    ArrivalPwriHeightDiff = c.h;
    ArrivalReachBasinKind(1) = static_cast<vb::Integer>(c.kind);
    EXPECT_FALSE(calc::Tdokenkeisan()) << c.l << " " << c.h << " " << c.kind;
    EXPECT_EQ(ArrivalTimeMinutes, 0);
  }
}

class KadoyaIterationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arrivaltest::KadoyaExample(0, 1);
    ArrivalKadoyaRound = 0;
    LastArrivalTime = 0;
  }
};

TEST_F(KadoyaIterationTest, WorkedExampleTable) {
  ASSERT_EQ(calc::KadoyaIterate(), KadoyaEnd::Converged);
  // Weighted by area: (10 * 0.9 + 30 * 0.5) / 40 = 0.6. The C of 180 set by the example is
  // replaced by a weighted 150.
  EXPECT_FLOAT_EQ(ArrivalKadoyaRunoffCoef, 0.6f);
  EXPECT_EQ(ArrivalKadoyaC, 150);
  EXPECT_FLOAT_EQ(ArrivalKadoyaAreaKm2, 0.4f);
  EXPECT_EQ(ArrivalKadoyaTotalArea, 40);
  ASSERT_EQ(ArrivalKadoyaRound, 5);
  EXPECT_EQ(ArrivalKadoyaFailed, 0);
  // Each row is one round: assumed intensity, effective intensity (300 * 0.6 = 180), its power
  // -0.35, the time tp, and the intensity a / (tp^(n/m) + b) that follows, which the next row
  // assumes. Round 4 still moves from 38.4688 to 38.2203; round 5 moves only to 38.1801 and ends
  // the run.
  const double table[5][5] = {{300.0000, 180.0000, 0.162426, 19.9159, 51.4733},
                              {51.4733, 30.8840, 0.301019, 36.9095, 40.0408},
                              {40.0408, 24.0245, 0.328678, 40.3010, 38.4688},
                              {38.4688, 23.0813, 0.333318, 40.8699, 38.2203},
                              {38.2203, 22.9322, 0.334075, 40.9627, 38.1801}};
  for (int i = 1; i <= 5; ++i) {
    const auto& row = table[i - 1];
    EXPECT_NEAR(ArrivalKadoyaIntensity(i), row[0], 5e-5) << i;
    EXPECT_NEAR(ArrivalKadoyaEffIntensity(i), row[1], 5e-5) << i;
    EXPECT_NEAR(ArrivalKadoyaEffIntensityPow(i), row[2], 5e-7) << i;
    EXPECT_NEAR(ArrivalKadoyaTp(i), row[3], 5e-5) << i;
    EXPECT_NEAR(ArrivalKadoyaIntensityNext(i), row[4], 5e-5) << i;
  }
  EXPECT_NEAR(LastArrivalTime, 40.9627, 5e-4);
  EXPECT_EQ(ArrivalKadoyaTimeUnitText, "分");
}

TEST_F(KadoyaIterationTest, StandardsAndUnits) {
  struct Case {
    int standard, unit, round;
    // tp is in the chosen unit, while minutes is what LastArrivalTime must hold: with unit 2,
    // 0.497456 hours * 60 = 29.847.
    double tp, minutes;
  } cases[] = {{0, 1, 5, 40.9627, 40.9627}, {1, 1, 6, 35.6158, 35.6158}, {2, 1, 4, 26.6780, 26.6780},
               {0, 2, 3, 0.497456, 29.847}};
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(c.standard, c.unit);
    ASSERT_EQ(calc::KadoyaIterate(), KadoyaEnd::Converged) << c.standard << " " << c.unit;
    EXPECT_EQ(ArrivalKadoyaRound, c.round) << c.standard << " " << c.unit;
    EXPECT_NEAR(ArrivalKadoyaTp(ArrivalKadoyaRound), c.tp, c.unit == 1 ? 5e-5 : 5e-7);
    EXPECT_NEAR(LastArrivalTime, c.minutes, 5e-4);
    EXPECT_EQ(ArrivalKadoyaTimeDivisor, c.unit == 1 ? 1 : 60);
  }
  // Left by the last case of the table, the one that counts in hours.
  EXPECT_EQ(ArrivalKadoyaTimeUnitText, "時間");
}

TEST_F(KadoyaIterationTest, WeightedCoefficients) {
  // The coefficient is rounded to three decimals: (1 * 0.9 + 2 * 0.5) / 3 gives 0.633. The C
  // values fit area weights of 60 for developed and 180 for undeveloped land: (43 * 60 + 37 * 180)
  // / 80 = 115.5, rounded to 116.
  struct Case {
    double ca1, ca2;
    float f1, f2;
    float f, c;
  } cases[] = {{1, 2, 0.9f, 0.5f, 0.633f, 140}, {43, 37, 0.9f, 0.5f, 0.715f, 116}, {20, 20, 0.8f, 0.6f, 0.7f, 120}};
  for (const auto& c : cases) {
    ArrivalKadoyaDevelopedArea = c.ca1;
    ArrivalKadoyaUndevelopedArea = c.ca2;
    ArrivalKadoyaCoefDeveloped = c.f1;
    ArrivalKadoyaCoefUndeveloped = c.f2;
    calc::KadoyaIterate();
    EXPECT_FLOAT_EQ(ArrivalKadoyaRunoffCoef, c.f) << c.ca1 << " " << c.ca2;
    EXPECT_EQ(ArrivalKadoyaC, c.c) << c.ca1 << " " << c.ca2;
  }
  // A typed C stays as typed.
  ArrivalKadoyaCMode = 2;
  ArrivalKadoyaC = 75;
  calc::KadoyaIterate();
  EXPECT_EQ(ArrivalKadoyaC, 75);
}

// Every end but convergence leaves no round and no time to hand on, whatever an earlier run left.
TEST_F(KadoyaIterationTest, EndsWithoutResult) {
  struct Case {
    const char* what;
    void (*set)();
    KadoyaEnd end;
    int failed;
  } cases[] = {
      {"no area", [] { ArrivalKadoyaDevelopedArea = ArrivalKadoyaUndevelopedArea = 0; }, KadoyaEnd::NothingToDo, 0},
      {"m 0", [] { ArrivalKadoyaM = 0; }, KadoyaEnd::NothingToDo, 0},
      {"Nagano bracket", [] { ArrivalKadoyaIntensityStandard = 1, ArrivalKadoyaB = -50; }, KadoyaEnd::Bracket, 0},
      {"Kinki bracket", [] { ArrivalKadoyaIntensityStandard = 2, ArrivalKadoyaB = -5; }, KadoyaEnd::Bracket, 0},
      {"f 0", [] { ArrivalKadoyaCoefDeveloped = ArrivalKadoyaCoefUndeveloped = 0; }, KadoyaEnd::Impossible, 1},
      // r'(1) negative: the next assumed intensity is not positive.
      {"negative intensity", [] { ArrivalKadoyaB = -100; }, KadoyaEnd::Impossible, 1},
      // tp(1)^(3/4) + b exactly 0: tp(1) = 19.9159... is not a power of two, so make b meet it.
      {"zero denominator", [] { ArrivalKadoyaN = 1, ArrivalKadoyaM = 1, ArrivalKadoyaB = -ArrivalKadoyaTp(1); },
       KadoyaEnd::Impossible, 1},
      // With b 0 and n/m = 1/0.35, r' = q·r: at q = 1.01 every round misses by 1 % of r.
      {"no convergence",
       [] {
         // The first round then gives 303 for an assumed 300, and the same ratio returns in each
         // later round.
         ArrivalKadoyaN = 20, ArrivalKadoyaM = 7, ArrivalKadoyaB = 0;
         ArrivalKadoyaA = 1.01 * 300 * std::pow(ArrivalKadoyaTp(1), 20.0 / 7);
       },
       KadoyaEnd::NoConvergence, 0},
  };
  for (const auto& c : cases) {
    arrivaltest::KadoyaExample(0, 1);
    ASSERT_EQ(calc::KadoyaIterate(), KadoyaEnd::Converged);
    ASSERT_NE(LastArrivalTime, 0);
    // The change comes after the converged run because two of the cases compute their inputs from
    // the ArrivalKadoyaTp(1) it left.
    c.set();
    EXPECT_EQ(calc::KadoyaIterate(), c.end) << c.what;
    EXPECT_EQ(ArrivalKadoyaRound, 0) << c.what;
    EXPECT_EQ(LastArrivalTime, 0) << c.what;
    EXPECT_EQ(calc::KadoyaArrivalMinutes(), 0) << c.what;
    if (c.end != KadoyaEnd::NothingToDo) {
      EXPECT_EQ(ArrivalKadoyaFailed, c.failed) << c.what;
    }
  }
}

TEST_F(KadoyaIterationTest, ConvergesAtTheFirstRound) {
  // r'(1) = a / (tp^x + b) with x 1 and b chosen so that r'(1) is 300.02.
  ArrivalKadoyaN = ArrivalKadoyaM = 1;
  // Run only to obtain tp(1). It follows from the starting intensity of 300, the coefficients and
  // the areas, not from a, so it still holds when a is changed below.
  calc::KadoyaIterate();
  const double tp1 = ArrivalKadoyaTp(1);
  ArrivalKadoyaA = 300.02 * (tp1 + 10);
  ASSERT_EQ(calc::KadoyaIterate(), KadoyaEnd::Converged);
  EXPECT_EQ(ArrivalKadoyaRound, 1);
}

}  // namespace
