// Whole network runs through the calculation command and the routing engine, from hand-made data.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "engine/facility_grid.h"
#include "engine/outlet_facilities.h"
#include "engine/routing_globals.h"
#include "model/pond_body.h"
#include "platform/runtime/text_file.h"

namespace enginetest {
namespace {

class NetworkTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    TimeStepMinutes = 1;
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  }

  void Pond(int s, int c, float arrival = 10, double area = 2) { StraightWalledPond(s, c, arrival, area); }
  // The final pond of a network: its own half hectare, and the upstream ponds' outflows.
  void FinalPond(int s) {
    Pond(s, 1, 10, 0.5);
    PondPositionOfIndex(s, 1) = 5;
    PondCombinedUse(s, 1) = 1;
  }
  void SetOutlet(int s, int c, int slot, int type, double sill, float w, float h, double c1, float c2) {
    SetPondOutlet(s, c, slot, type, sill, w, h, c1, c2);
  }

  void TwoTankRow(int s, int c, int row, int kind, float w, float h, double sill, float c2) {
    PondTwoTankFacilityKind(s, c, row, 1) = static_cast<vb::Integer>(kind);
    PondTwoTankSavedWidth(s, c, row, 1) = w;
    PondTwoTankSavedHeight(s, c, row, 1) = h;
    PondTwoTankSillHeight(s, c, row, 1) = sill;
    PondTwoTankC1(s, c, row, 1) = 0.6;
    PondTwoTankC2(s, c, row, 1) = c2;
  }
  // A two-tank pond: the inflow tank 10-12 m with its orifice at 10 m and the weir to the
  // regulating pond, which stands 8-11 m with its orifice at 8 m and its spillway at 10.5 m.
  void TwoTankPond(int s, int c) {
    Pond(s, c);
    PondWorkLevel(s, c, 1) = 8;
    PondWorkLevel(s, c, 2) = 11;
    PondBottomLevel(s, c) = 8;
    SetOutlet(s, c, 1, 1, 8.0, 0.3f, 0.3f, 0.6, 1.6f);
    SetOutlet(s, c, 11, 8, 10.5, 5.0f, 1.0f, 0.6, 1.8f);
    PondTankKind(s, c) = 2;
    PondTwoTankCaseCount(s, c) = 1;
    PondTwoTankFacilityCount(s, c, 1) = 1;
    TwoTankRow(s, c, 1, 1, 0.2f, 0.2f, 10.0, 1.6f);   // the inflow tank's orifice
    TwoTankRow(s, c, 11, 13, 3.0f, 1.0f, 10.5, 1.8f);  // the weir to the regulating pond
    PondInflowTankRows(s, c, 1) = 2;
    PondInflowTankLevel(s, c, 1, 1) = 10;
    PondInflowTankArea(s, c, 1, 1) = 100;
    PondInflowTankLevel(s, c, 2, 1) = 12;
    PondInflowTankArea(s, c, 2, 1) = 100;
    PondInflowTankVolume(s, c, 2, 1) = 200;
    EnsureSteps(PondInflowTankOverflowSeries, 10);
    EnsureSteps(PondInflowTankLevelSeries, 10);
  }

  // Inflow volume against outflow volume and storage change of case 1 of the pond routed last
  // (trapezoidal in time, as the storage equation).
  void ExpectContinuity(int s, int c) {
    const int n = PondOutletCount(s, c);
    const long end = PondCaseEndStep(s, c, 1);
    ASSERT_GT(end, 2);
    const double dt = TimeStepMinutes * 60.0;
    double in = 0, out = 0;
    for (long t = 2; t <= end; ++t) {
      in += (PondInflowSeries(s, c, t - 1) + PondInflowSeries(s, c, t)) / 2 * dt;
      out += (RouteOutflowItems(n + 2, t - 1, 1) + RouteOutflowItems(n + 2, t, 1)) / 2 * dt;
    }
    // a drained pond's last step is reset to empty
    const long last = end < PondStepCount(s, c) ? end - 1 : end;
    const double stored = RouteStorageSeries(last, 1) - RouteStorageSeries(1, 1);
    EXPECT_GT(in, 0);
    EXPECT_NEAR(in, out + stored, in * 2e-3) << s << "-" << c;
  }
  // The handed-over outflow of a pond is its total outflow of case 1, rounded.
  void ExpectHandOverIsOutflow(int s, int c) {
    for (long t = 1; t <= PondStepCount(s, c); ++t)
      ASSERT_NEAR(PondUndelayedOutflow(s, c, t), PondRoutedOutflow(s, c, 1, t), 1.5e-4) << t;
  }
};

TEST_F(NetworkTest, SinglePond) {
  Pond(1, 1);
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondStepCount(1, 1), 71);
  EXPECT_GT(PondMaxInflow(1, 1), 0.3);
  EXPECT_GT(PondMaxLevel(1, 1, 1), 10.0);
  EXPECT_LT(PondMaxDischarge(1, 1, 1), PondMaxInflow(1, 1));
  ExpectContinuity(1, 1);
  EXPECT_EQ(PondOptimalCase(1, 1) == 1, PondMaxLevel(1, 1, 1) <= 12.0 && PondMaxDischarge(1, 1, 1) <= 0.5f);
  EXPECT_DOUBLE_EQ(PondNetworkInflow(1, 1), PondMaxInflow(1, 1));
  EXPECT_DOUBLE_EQ(PondNetworkDischarge(1, 1), PondMaxDischarge(1, 1, 1));
  // the working table is back to its entered rows after the routing
  EXPECT_EQ(PondHfvRecalcRows(1, 1), 2);
}

TEST_F(NetworkTest, AResultWorkFileThatCannotBeWrittenIsSaid) {
  Pond(1, 1);
  vb::InjectFileFault(vb::FileStep::Create, ENOSPC);
  RunModelCalculationFromMenu(1);
  vb::ClearFileFaults();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("ファイルの登録ができません"), std::string::npos) << messages.back();
  EXPECT_NE(messages.back().find("1段目"), std::string::npos) << messages.back();
}

TEST_F(NetworkTest, TwoStagesHandOverTheDelayedOutflow) {
  SetUpGrid({2, 1});
  TimeStepMinutes = 1;
  Pond(1, 1);
  Pond(1, 2, 10, 1.5);
  FinalPond(2);
  PondDownstreamArrivalMinutes(1, 1) = 10;
  PondDownstreamArrivalMinutes(1, 2) = 5;
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(StageHasCombinedPond(2), 1);
  // the hand-over is the rounded sum of the orifice and the spillway, delayed by the travel time
  const long Ls = PondStepCount(2, 1);
  for (int p = 1; p <= 2; ++p) {
    const long L = p == 1 ? 10 : 5;
    for (long k = L + 1; k <= Ls - L + 1; ++k) {
      ASSERT_DOUBLE_EQ(PondGivenInflowSeries(1, p, k), PondUndelayedOutflow(1, p, k - L)) << p << " " << k;
    }
    for (long k = 1; k <= L; ++k) EXPECT_EQ(PondGivenInflowSeries(1, p, k), 0);
  }
  for (long k = 1; k <= Ls; ++k)
    ASSERT_DOUBLE_EQ(StageGivenInflowTotal(1, k), PondGivenInflowSeries(1, 1, k) + PondGivenInflowSeries(1, 2, k)) << k;
  // the collecting pond receives its own runoff plus the upstream inflow
  for (long k = 1; k <= Ls; ++k)
    ASSERT_NEAR(PondInflowSeries(2, 1, k),
                std::floor((PondEnteredInflowSeries(2, 1, k) + StageGivenInflowTotal(1, k)) * 10000 + 0.5) / 10000, 1e-12);
  ExpectHandOverIsOutflow(1, 1);
  ExpectHandOverIsOutflow(1, 2);
  ExpectContinuity(2, 1);
  // recomputing from the collecting pond delays the upstream outflows once only
  std::vector<double> before;
  for (long k = 1; k <= Ls; ++k) before.push_back(PondGivenInflowSeries(1, 1, k));
  CurrentStage = 2;
  CurrentColumn = 1;
  RunModelCalculationFromMenu(0);
  for (long k = 1; k <= Ls; ++k) ASSERT_DOUBLE_EQ(PondGivenInflowSeries(1, 1, k), before[k - 1]) << k;
}

TEST_F(NetworkTest, InfiltrationFacilityPond) {
  Pond(1, 1);
  // an infiltration trench below the orifice: 1 m wide, 20 m long, 1 m deep, porosity 0.4
  PondOutletCount(1, 1) = 2;
  SetOutlet(1, 1, 1, 5, 10.0, 1.0f, 1.0f, 0.0, 0.0f);
  PondOutletLength(1, 1, 1, 1) = 20;
  PondOutletSlope(1, 1, 1, 1) = 0.4f;
  PondFacilityCoef(1, 1, 1, 1) = 0.01;  // unit infiltration
  SetOutlet(1, 1, 2, 1, 10.2, 0.3f, 0.3f, 0.6, 1.6f);
  SetOutlet(1, 1, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
  EXPECT_EQ(PondCaseHasTrench(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(PondCalcTrenchStorage(1, 1, 1, 1), 8.0f);
  EXPECT_FLOAT_EQ(PondCaseTrenchStorage(1, 1, 1), 8.0f);
  EXPECT_DOUBLE_EQ(PondRouteLevel(1, 1, 1), 9.0);  // the trench bottom below the pond
  EXPECT_GT(PondMaxLevel(1, 1, 1), 9.0);
  ExpectContinuity(1, 1);
  // the trench is not handed over as discharge
  EXPECT_EQ(PondHydroOutputItems(1, 1, 1), 2);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 2), 1);
}

// A facility's hydrograph-output choice stays with the facility however its rows and sills are
// ordered: the pond below receives the pond above's orifices and spillway, never its trench's
// infiltration, after a trench is inserted at any row with its bottom at any place among the
// orifices' sills, after its sill moves past them and after a row above or below it is deleted.
TEST_F(NetworkTest, TheInfiltrationOfAFacilityAtAnyRowAndSillIsNotHandedOn) {
  // the trench's bottom below both orifices, between them, above both
  const double trenchSills[3] = {9.4, 10.7, 11.05};  // 0.4 m deep, the pond rising to 10.77 m
  int checked = 0;
  for (int row = 1; row <= 3; ++row)
    for (int order = 0; order < 3; ++order) {
      SetUpGrid({1, 1});
      TimeStepMinutes = 1;
      Pond(1, 1, 10, 3);
      FinalPond(2);
      PondDownstreamArrivalMinutes(1, 1) = 0;
      PondOutletCount(1, 1) = 2;
      SetOutlet(1, 1, 2, 1, 10.6, 0.2f, 0.2f, 0.6, 1.6f);
      CurrentStage = 1;
      CurrentColumn = 1;
      BuildOutletWorkingCopy();
      RunModelCalculationFromMenu(1);  // the orifices' and the spillway's choices set by this run
      ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
      int trench = row;
      auto setSill = [&](int o) {
        PondSillHeight(1, 1, trench) = trenchSills[o];
      };
      auto check = [&](const std::string& what) {
        SCOPED_TRACE("trench at row " + std::to_string(trench) + " " + what);
        CurrentStage = 1;
        CurrentColumn = 1;
        BuildOutletWorkingCopy();
        messages.clear();
        RunModelCalculationFromMenu(1);
        ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
        const int n = PondOutletCount(1, 1);
        for (int r = 1; r <= n + 1; ++r)
          EXPECT_EQ(PondHydroOutputItems(1, 1, r), r == trench ? 2 : 1) << "row " << r;
        double infiltrated = 0;
        for (long t = 1; t <= PondStepCount(1, 1); ++t) infiltrated += PondRoutedOutflow(1, 1, 2, t);
        EXPECT_GT(infiltrated * 60, 10.0) << "the trench infiltrates (m³), the pond up to " << PondMaxLevel(1, 1, 1);
        // each item is rounded on its own before it is added (three items at most)
        for (long t = 1; t <= PondStepCount(2, 1); ++t) {
          const double handed = t <= PondStepCount(1, 1) ? PondRoutedOutflow(1, 1, 3, t) : 0.0;
          ASSERT_NEAR(PondGivenInflowSeries(1, 1, t), handed, 2e-4) << t;
          ASSERT_NEAR(PondInflowSeries(2, 1, t), PondEnteredInflowSeries(2, 1, t) + handed, 2.5e-4) << t;
        }
        ++checked;
      };
      // the trench inserted at its row, as the outlet screen inserts one
      GridCurrentRow = row;
      ASSERT_EQ(InsertDeleteFacility(true, false), FacilityRowEdit::Done);
      SetOutlet(1, 1, row, 5, trenchSills[order], 0.5f, 0.4f, 0.0015, 0.0f);
      PondOutletLength(1, 1, row, 1) = 200;
      PondOutletSlope(1, 1, row, 1) = 0.35f;
      setSill(order);
      check("inserted, its bottom at order " + std::to_string(order));
      // its sill moved past an orifice's
      setSill((order + 1) % 3);
      check("moved to order " + std::to_string((order + 1) % 3));
      // a row above it deleted, or the row below it
      const int deleted = trench > 1 ? trench - 1 : trench + 1;
      GridCurrentRow = deleted;
      ASSERT_EQ(InsertDeleteFacility(false, true), FacilityRowEdit::Done);
      if (deleted < trench) --trench;
      check("after row " + std::to_string(deleted) + " was deleted");
    }
  EXPECT_EQ(checked, 27);
}

// A pond whose trench lies first among its outlets stands at every step at the level of its
// storage, as the same pond without the trench does, and its storage changes by its inflow less
// its outflow: the outflow a step cannot deliver is trimmed by what the step's start holds alone.
TEST_F(NetworkTest, ATrenchPondStandsAtTheLevelOfItsStorageAtEveryStep) {
  for (bool trench : {false, true})
    for (float dt : {10.0f, 5.0f, 1.0f}) {
      SCOPED_TRACE(std::string(trench ? "with" : "without") + " the trench at Δt " + std::to_string(dt));
      RouteTrenchPond(dt, trench);
      ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
      const int n = PondOutletCount(1, 1);
      const long end = PondCaseEndStep(1, 1, 1);
      ASSERT_GT(end * dt, 200);
      // a unit of the rounded outflow moves the storage by 30 Δt · 10^-4 m³
      const double dV = 30 * dt * 1e-4;
      int emptied = 0;
      for (long t = 2; t <= end; ++t) {
        const double H = RouteLevelSeries(t, 1), V = RouteStorageSeries(t, 1), V1 = RouteStorageSeries(t - 1, 1);
        ASSERT_GE(V, 0) << t;
        const double own = trench ? TrenchPondLevel(V) : V / 700;
        EXPECT_NEAR(H, own, dV / (trench ? TrenchPondArea(H) : 700.0) + 2e-6) << "the level at step " << t << " of " << V << " m³";
        // a drained pond's last step is reset to empty
        if (t == end && end < PondStepCount(1, 1)) continue;
        // an empty pond's step counts its end alone
        const double I = (V1 == 0 ? 0 : PondInflowSeries(1, 1, t - 1)) + PondInflowSeries(1, 1, t);
        const double O = (V1 == 0 ? 0 : RouteOutflowItems(n + 2, t - 1, 1)) + RouteOutflowItems(n + 2, t, 1);
        const double balance = V1 + (I - O) * 30 * dt;
        // the trapezoid cannot let out a pond's last water where the outflow at the step's start
        // alone takes more than it holds: the step ends empty
        if (V == 0 && balance < 0) {
          ++emptied;
          continue;
        }
        EXPECT_NEAR(V, balance, 1e-6) << "the balance of step " << t;
      }
      EXPECT_LE(emptied, 1);
    }
}

// With the river's effect considered, a pond that comes to rest with a film of water no outlet
// passes ends as it does without the river, unless the river stands above its start level.
TEST_F(NetworkTest, ARiverPondEndsWhenNothingMovesAnyMore) {
  struct River {
    const char* name;
    double during, after;  // typed river level up to step 200 and after it (m)
  };
  const River rivers[] = {{"below the pond throughout", 9.5, 9.5}, {"over the outlet in the flood", 10.4, 9.5}};
  for (bool trench : {false, true}) {
    auto run = [&](const River* river) {
      SetUpGrid({1});
      TimeStepMinutes = 1;
      Pond(1, 1);
      if (trench) {
        PondOutletCount(1, 1) = 2;
        SetOutlet(1, 1, 1, 1, 10.0, 0.3f, 0.3f, 0.6, 1.6f);
        SetOutlet(1, 1, 2, 5, 10.5, 1.0f, 0.3f, 0.0, 0.0f);  // a trench above the orifice
        PondOutletLength(1, 1, 2, 1) = 20;
        PondOutletSlope(1, 1, 2, 1) = 0.4f;
        PondFacilityCoef(1, 1, 2, 1) = 0.01;
        SetOutlet(1, 1, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
      }
      PondStepCount(1, 1) = 3000;
      if (river) {
        RiverLevelConsidered = 1;
        RiverDischargeFormula = 2;
        PondRiverLevelEffect(1, 1) = 1;
        PondRiverLevelSource(1, 1) = 2;
        PondRiverLevelCount(1, 1) = 3000;
        EnsureSteps(PondRiverLevel, 3000);
        for (long t = 1; t <= 3000; ++t) PondRiverLevel(1, 1, t) = t <= 200 ? river->during : river->after;
      }
      RunModelCalculationFromMenu(1);
      ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    };
    run(nullptr);
    const long end = PondCaseEndStep(1, 1, 1);
    ASSERT_LT(end, 3000) << trench;
    ASSERT_GT(end, 200) << trench;
    for (const River& river : rivers) {
      SCOPED_TRACE(std::string(river.name) + (trench ? ", with a trench" : ""));
      run(&river);
      EXPECT_EQ(PondRoutingEndCode(1, 1), 1);
      EXPECT_LT(PondCaseEndStep(1, 1, 1), 3000);
      if (river.during < 10) {
        EXPECT_EQ(PondCaseEndStep(1, 1, 1), end);
      }
      EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), static_cast<float>(PondCaseEndStep(1, 1, 1) - 1));
    }
  }
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(NetworkTest, TwoTankPond) {
  TwoTankPond(1, 1);
  TimeStepMinutes = 1;
  RunModelCalculationFromMenu(1);
  ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages.back());
  EXPECT_EQ(TimeStepMinutes, 0.1f);
  EXPECT_EQ(PondStepCount(1, 1), 701);
  EXPECT_GT(PondMaxLevel(1, 1, 2), 8.0);
  // the working rows: the orifice in row 1, the weir between the tanks after it
  EXPECT_EQ(PondCalcTwoTankFacilityKind(1, 1, 2, 1), 13);
  EXPECT_FLOAT_EQ(PondTwoTankWidth(1, 1, 1, 1), 0.2f);
  // the handed-over series is the selected sum the writer kept in item m + 3
  for (long t = 1; t <= HydroValueCount; ++t)
    ASSERT_FLOAT_EQ(static_cast<float>(PondUndelayedOutflow(1, 1, t)),
                    static_cast<float>(std::floor(RouteOutflowItems(4, t, 1) * 10000 + 0.5) / 10000))
        << t;
  const bool over = PondMaxLevel(1, 1, 2) > 10.5;
  EXPECT_EQ(PondCaseLevelOver(1, 1, 1), over ? "Over" : "    ");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Every pond's results depend on its own data only: not on the ponds computed before it in the
// same run, nor on what an earlier run with the other routing method left behind.
class PondIsolationTest : public NetworkTest {
 protected:
  using Results = std::map<std::string, std::vector<double>>;
  Results results;

  // A: a permanent pool of 1000 m3 below its orifice (bottom 9 m, orifice 10 m); B: a plain
  // pond; T: a two-tank pond; D: a pond without assumed sections, passing its inflow through.
  void Place(char name, int s, int c) {
    switch (name) {
      case 'A':
        Pond(s, c, 10, 2);
        PondWorkLevel(s, c, 1) = 9;
        PondBottomLevel(s, c) = 9;
        break;
      case 'B':
        Pond(s, c, 10, 1.5);
        break;
      case 'T':
        TwoTankPond(s, c);
        break;
      default:
        Pond(s, c, 10, 1);
        PondCaseCount(s, c) = 0;
        break;
    }
    PondFileNames(s, c) = std::string(1, name) + ".dat";
  }

  // What the pond's result work file and result pages show, taken when the command saves it.
  void Record() {
    const int s = CurrentStage, c = CurrentColumn;
    std::vector<double>& r = results[PondFileNames(s, c)];
    r.clear();
    const bool two = PondTankKind(s, c) == 2;
    const long K = two ? 2 : std::max<long>(PondCaseCount(s, c), 1);
    const long N = PondStepCount(s, c);
    const long items = std::max<long>(PondOutletCount(s, c), two ? PondTwoTankFacilityCount(s, c, 1) : 0) + 5;
    for (long k = 1; k <= K; ++k) {
      for (double v : {PondMaxLevel(s, c, k), PondMaxArea(s, c, k), PondMaxVolume(s, c, k), PondMaxDischarge(s, c, k),
                       PondQohor(s, c, k), PondMaxInfiltration(s, c, k), double(PondCaseEndStep(s, c, k)),
                       double(PondPeakTime(s, c, k)), PondCaseLevelOver(s, c, k) == "Over" ? 1.0 : 0.0,
                       PondCaseDischargeOver(s, c, k) == "Over" ? 1.0 : 0.0})
        r.push_back(v);
      for (long t = 1; t <= N; ++t) {
        r.push_back(RouteLevelSeries(t, k));
        r.push_back(RouteAreaSeries(t, k));
        r.push_back(RouteStorageSeries(t, k));
        for (long i = 1; i <= items; ++i) r.push_back(RouteOutflowItems(i, t, k));
      }
    }
    for (long t = 1; t <= N; ++t)
      for (long kind = 1; kind <= 3; ++kind) r.push_back(PondRoutedOutflow(s, c, kind, t));
    for (double v : {double(PondOptimalCase(s, c)), double(PondRoutingEndCode(s, c)), double(PondTopLevelStep(s, c)),
                     double(PondOutletMix(s, c)), double(N), RouteDeadStorage})
      r.push_back(v);
  }

  // The ponds in the columns of one stage, in this order.
  Results RunNetwork(const std::string& order, int method) {
    SetUpGrid({static_cast<int>(order.size())});
    TimeStepMinutes = 0.1f;
    StorageTableOption = static_cast<vb::Integer>(method);
    for (size_t j = 0; j < order.size(); ++j) Place(order[j], 1, static_cast<int>(j + 1));
    Services().savePondResultWorkFile = [this] { Record(); };
    results.clear();
    RunModelCalculationFromMenu(1);
    EXPECT_EQ(DataErrorState, 0) << order << " " << method << (messages.empty() ? "" : messages.back());
    return results;
  }

  // As after starting the program: no table, series or routing state of any earlier pond.
  static void FreshEngine() {
    RouteTableValues.Erase();
    RouteTableLevelSeries.Erase();
    RouteTableStorageSeries.Erase();
    RouteOutflowItems.Erase();
    for (auto* a : {&RouteLevelSeries, &RouteAreaSeries, &RouteStorageSeries, &RouteOutflowSeries}) a->Erase();
    RouteDeadStorage = 0;
    RoutePondFull = 0;
  }

  static void ExpectSame(const Results& got, const Results& alone, const std::string& what) {
    for (const auto& [name, want] : alone) {
      const auto it = got.find(name);
      ASSERT_NE(it, got.end()) << what << ": " << name << " not computed";
      ASSERT_EQ(it->second.size(), want.size()) << what << ": " << name;
      for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(std::memcmp(&it->second[i], &want[i], sizeof(double)), 0)
            << what << ": pond " << name << ", value " << i << ": " << it->second[i] << " alone " << want[i];
    }
  }
};

TEST_F(PondIsolationTest, EveryPondAsIfComputedAlone) {
  const std::string ponds = "ABTD";
  for (int method : {1, 2}) {
    SCOPED_TRACE(method == 1 ? "direct" : "table");
    Results alone;
    for (char p : ponds) {
      FreshEngine();
      alone.merge(RunNetwork(std::string(1, p), method));
    }
    ASSERT_EQ(alone.size(), ponds.size());
    ExpectSame(RunNetwork("ABTD", method), alone, "in order");
    ExpectSame(RunNetwork("DTBA", method), alone, "reversed");
    // after a run with the other method, whose tables and series are still in memory (A last)
    RunNetwork("BTDA", 3 - method);
    ExpectSame(RunNetwork("DBTA", method), alone, "after the other method");
  }
}

// The river holds a pond back only over the sill of an outlet it acts on: a pond drained below
// that sill by a trench ends at its standstill whatever the river does, and a pond standing over
// the sill waits for the river to fall (or runs to the end while it never falls).
TEST_F(NetworkTest, TheRiverHoldsAPondOnlyAboveTheSillItStandsOver) {
  struct Case {
    const char* name;
    bool trench;            // a trench dug in below the orifice
    double during, after;   // typed river level up to step 400 and after it (m)
    bool drains;            // the run ends before the last step
  };
  const Case cases[] = {
      {"a trench below, the river over the sill throughout", true, 10.65, 10.65, true},
      {"a trench below, the river over the sill, then at it", true, 10.65, 10.5, true},
      {"an orifice only, the river over the sill throughout", false, 10.65, 10.65, false},
      {"an orifice only, the river over the sill, then below it", false, 10.65, 10.2, true},
  };
  const long N = 3000;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUpGrid({1});
    TimeStepMinutes = 1;
    Pond(1, 1);
    PondOutletCount(1, 1) = k.trench ? 2 : 1;
    SetOutlet(1, 1, 1, 1, 10.5, 0.3f, 0.3f, 0.6, 1.6f);
    if (k.trench) {
      SetOutlet(1, 1, 2, 5, 10.0, 1.0f, 0.3f, 0.0, 0.0f);
      PondOutletLength(1, 1, 2, 1) = 20;
      PondOutletSlope(1, 1, 2, 1) = 0.4f;
      PondFacilityCoef(1, 1, 2, 1) = 0.01;
    }
    SetOutlet(1, 1, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
    PondStepCount(1, 1) = N;
    RiverLevelConsidered = 1;
    RiverDischargeFormula = 2;
    PondRiverLevelEffect(1, 1) = 1;
    PondRiverLevelSource(1, 1) = 2;
    PondRiverLevelCount(1, 1) = N;
    EnsureSteps(PondRiverLevel, N);
    for (long t = 1; t <= N; ++t) PondRiverLevel(1, 1, t) = t <= 400 ? k.during : k.after;
    RunModelCalculationFromMenu(1);
    ASSERT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    const long end = PondCaseEndStep(1, 1, 1);
    if (k.drains) {
      EXPECT_EQ(PondRoutingEndCode(1, 1), 1);
      EXPECT_LT(end, N - 1);
      EXPECT_GT(end, 60);
      // a pond held over the sill drains only once the river has fallen
      if (!k.trench) EXPECT_GT(end, 400);
    } else {
      EXPECT_EQ(PondRoutingEndCode(1, 1), 0);
      EXPECT_EQ(end, N);
      EXPECT_GT(RouteLevelSeries(end, 1), 10.5);
    }
    EXPECT_FLOAT_EQ(PondPeakTime(1, 1, 1), static_cast<float>(end - 1));
  }
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A stage-1 pond with a circular orifice into a final pond with one too, both computed as circles
// by the data's choice; the final pond's river formula decides for the final pond alone.
TEST_F(NetworkTest, OnlyAPondWhoseRiverFormulaHasNoCircleConvertsItsCircles) {
  struct Run {
    double qo, width, height;
    long end;
    std::vector<double> handed;
  };
  auto run = [&](vb::Integer formula) {
    SetUpGrid({1, 1});
    TimeStepMinutes = 1;
    GuidelineInfiltration = 2;
    CircularOrifice = 2;
    Pond(1, 1);
    SetOutlet(1, 1, 1, 2, 10.0, 0.21f, 0.0f, 0.6, 0.6f);
    Pond(2, 1, 10, 0.5);
    SetOutlet(2, 1, 1, 2, 10.0, 0.3f, 0.0f, 0.6, 0.6f);
    PondPositionOfIndex(2, 1) = 5;
    PondCombinedUse(2, 1) = 1;
    PondDownstreamArrivalMinutes(1, 1) = 10;
    if (formula != 0) {
      RiverLevelConsidered = 1;
      RiverDischargeFormula = formula;
      PondRiverLevelEffect(2, 1) = 1;
      PondRiverLevelSource(2, 1) = 2;  // typed
      PondRiverLevelCount(2, 1) = 3000;
      EnsureSteps(PondRiverLevel, 3000);
      for (long t = 1; t <= 3000; ++t) PondRiverLevel(2, 1, t) = 9.5;
    }
    std::vector<Run> ponds;
    for (int pass = 0; pass < 2; ++pass) {  // the same walk twice
      RunModelCalculationFromMenu(1);
      EXPECT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages.back());
      EXPECT_EQ(CircularOrifice, 2) << "the data's choice is not the calculation's to change";
      ponds.clear();
      for (int s = 1; s <= 2; ++s) {
        Run r{PondMaxDischarge(s, 1, 1), PondCalcOutletWidth(s, 1, 1, 1), PondCalcOutletHeight(s, 1, 1, 1),
              PondCaseEndStep(s, 1, 1), {}};
        for (long t = 1; t <= PondStepCount(s, 1); ++t) r.handed.push_back(PondUndelayedOutflow(s, 1, t));
        ponds.push_back(r);
      }
    }
    return ponds;
  };
  const auto off = run(0);
  EXPECT_FLOAT_EQ(off[0].width, 0.21f);
  EXPECT_EQ(off[0].height, 0);
  EXPECT_FLOAT_EQ(off[1].width, 0.3f);
  struct Case {
    const char* name;
    vb::Integer formula;
    bool finalConverts;
  };
  const Case cases[] = {{"sluice formula", 1, true}, {"submerged orifice formula", 2, false}, {"Mie formula", 3, true}};
  const float side = static_cast<float>(std::sqrt(0.3 * 0.3 * 3.1415926 / 4));
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const auto on = run(k.formula);
    // the stage-1 pond has no river of its own: the same circle, the same figures
    EXPECT_FLOAT_EQ(on[0].width, 0.21f);
    EXPECT_EQ(on[0].height, 0);
    EXPECT_EQ(on[0].qo, off[0].qo);
    EXPECT_EQ(on[0].end, off[0].end);
    EXPECT_EQ(on[0].handed, off[0].handed);
    EXPECT_FLOAT_EQ(on[1].width, k.finalConverts ? side : 0.3f);
    EXPECT_FLOAT_EQ(on[1].height, k.finalConverts ? side : 0.0f);
    EXPECT_FLOAT_EQ(PondCalcOrificeDiameter(2, 1, 1, 1), 0.3f);
    EXPECT_GT(on[1].qo, 0);
  }
}

}  // namespace
}  // namespace enginetest
