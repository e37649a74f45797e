#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace enginetest {
namespace {

constexpr long N = 400;

// The routing procedures size the series they write themselves, whatever shape the caller left
// them in: the routed numbers match a run on series of exactly the pond's step count.
class RouteSeriesShapes : public PondFixture {
 public:
  struct Run {
    std::vector<double> level, area, storage, outflow, items;
    long end = 0;
    double maxLevel = 0, maxDischarge = 0;
  };

 protected:
  bool twoTank_ = false;

  // A one-orifice pond, routed directly, by its storage table or as the pond of two tanks.
  void Build(bool table, bool twoTank) {
    twoTank_ = twoTank;
    Reset(N);
    StraightWalls(0, 5, 0.1, 1000);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, 0, 0.5f, 0.5f, 0.6, 1.6f);
    Outlet(2, 1, 4, 5.0f, 1.0f, 0.6, 1.8f);
    ConstantInflow(0.6, 2, 61);
    RainEndMinutes = 60;
    StorageTableOption = table ? 2 : 1;
    PondDischargeLevelSteps(1, 1) = 10;
    if (twoTank) {
      TimeStepMinutes = 0.1f;
      RoutePitchMinutes = 0.1f;
      PondTankKind(1, 1) = 2;
      PondTwoTankFacilityCount(1, 1, 1) = 2;
      auto row = [](int j, int kind, double sill, float b, float d, double c1, float c2) {
        PondCalcTwoTankFacilityKind(1, 1, j, 1) = static_cast<vb::Integer>(kind);
        PondCalcTwoTankSillHeight(1, 1, j, 1) = sill;
        PondTwoTankWidth(1, 1, j, 1) = b;
        PondTwoTankHeight(1, 1, j, 1) = d;
        PondCalcTwoTankC1(1, 1, j, 1) = c1;
        PondCalcTwoTankC2(1, 1, j, 1) = c2;
      };
      row(1, 1, 0.0, 0.8f, 0.6f, 0.6, 1.6f);
      row(2, 13, 1.0, 0, 0, 0, 0);
      row(3, 1, 3.0, 0, 0, 0, 0);
      PondInflowTankRows(1, 1, 1) = 7;
      for (int r = 1; r <= 7; ++r) {
        PondInflowTankLevel(1, 1, r, 1) = (r - 1) * 0.5;
        PondInflowTankArea(1, 1, r, 1) = 200;
        PondInflowTankVolume(1, 1, r, 1) = 200 * (r - 1) * 0.5;
      }
      PondSideWeirCrestHeight(1, 1) = 1.0f;
      PondSideWeirWidth(1, 1) = 5.0f;
      PondSideWeirCoefChoice(1, 1) = 4;
      ConstantInflow(3.0, 2, 200);
    }
  }

  // The four series and the items of every step in (steps, cases); a negative count leaves the
  // series undimensioned.
  static void Shape(long level, long area, long storage, long outflow, long cases) {
    auto set = [cases](vb::Array<Double, 2>& a, long steps) {
      if (steps < 0) {
        a.Erase();
        return;
      }
      a.ReDim(steps, cases);
      for (long t = 1; t <= steps; ++t)
        for (long k = 1; k <= cases; ++k) a(t, k) = 99;  // left over from another pond
    };
    set(RouteLevelSeries, level);
    set(RouteAreaSeries, area);
    set(RouteStorageSeries, storage);
    set(RouteOutflowSeries, outflow);
  }

  Run Route(int k) {
    DataErrorState = 0;
    messages.clear();
    DispatchPondRouting(1, nullptr, 0);
    EXPECT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
    EXPECT_TRUE(messages.empty()) << messages[0];
    Run r;
    if (DataErrorState != 0) return r;
    r.end = PondCaseEndStep(1, 1, twoTank_ ? 1 : k);  // two tanks end both tanks together
    r.maxLevel = PondMaxLevel(1, 1, k);
    r.maxDischarge = PondMaxDischarge(1, 1, k);
    for (long t = 1; t <= N; ++t) {
      r.level.push_back(RouteLevelSeries(t, k));
      r.area.push_back(RouteAreaSeries(t, k));
      r.storage.push_back(RouteStorageSeries(t, k));
      r.outflow.push_back(RouteOutflowSeries(t, k));
      for (long i = 1; i <= 6; ++i) r.items.push_back(RouteOutflowItems(i, t, k));
    }
    // One shape for the four series, at least the pond's steps and the case.
    const long rows = RouteLevelSeries.UBound(1), cols = RouteLevelSeries.UBound(2);
    EXPECT_GE(rows, N);
    EXPECT_GE(cols, k);
    for (const auto* a : {&RouteAreaSeries, &RouteStorageSeries, &RouteOutflowSeries}) {
      EXPECT_EQ(a->UBound(1), rows);
      EXPECT_EQ(a->UBound(2), cols);
    }
    return r;
  }
};

struct ShapeCase {
  const char* what;
  long level, area, storage, outflow, cases;
};

// Longer and shorter than the pond's steps, mixed, undimensioned, too few cases.
const ShapeCase kShapes[] = {
    {"level longer than the steps", N + 50, N + 50, N + 50, N, 5},
    {"level longer, outflow never sized", N + 50, N + 50, N + 50, -1, 5},
    {"every series longer", N + 50, N + 50, N + 50, N + 50, 5},
    {"level shorter than the steps", N - 150, N - 150, N - 150, N - 150, 5},
    {"each its own length", N + 7, N - 1, N + 3, 10, 5},
    {"none sized", -1, -1, -1, -1, 5},
    {"one case only", N, N, N, N, 1},
};

void Compare(const char* what, const std::vector<double>& a, const std::vector<double>& b, const std::string& label) {
  ASSERT_EQ(a.size(), b.size()) << label << " " << what;
  for (size_t i = 0; i < a.size(); ++i) ASSERT_DOUBLE_EQ(a[i], b[i]) << label << " " << what << " at " << i;
}

void CompareRuns(const RouteSeriesShapes::Run& ref, const RouteSeriesShapes::Run& got, const std::string& label) {
  EXPECT_EQ(got.end, ref.end) << label;
  EXPECT_DOUBLE_EQ(got.maxLevel, ref.maxLevel) << label;
  EXPECT_DOUBLE_EQ(got.maxDischarge, ref.maxDischarge) << label;
  Compare("level", ref.level, got.level, label);
  Compare("area", ref.area, got.area, label);
  Compare("storage", ref.storage, got.storage, label);
  Compare("outflow", ref.outflow, got.outflow, label);
  Compare("items", ref.items, got.items, label);
}

TEST_F(RouteSeriesShapes, EveryRoutingSizesItsOwnSeries) {
  struct Procedure {
    const char* what;
    bool table, twoTank;
    int k;
  };
  const Procedure procedures[] = {
      {"direct", false, false, 1}, {"direct, case 2", false, false, 2}, {"table", true, false, 1}, {"two tanks", false, true, 2}};
  for (const Procedure& p : procedures) {
    // The dispatcher resets the level table's work row, so every run starts from fresh data.
    auto build = [&] {
      Build(p.table, p.twoTank);
      if (p.k == 2 && !p.twoTank) {
        PondCaseCount(1, 1) = 2;
        for (int j = 1; j <= 2; ++j) {
          PondCalcOutletType(1, 1, j, 2) = PondCalcOutletType(1, 1, j, 1);
          PondSectionSillHeight(1, 1, j, 2) = PondSectionSillHeight(1, 1, j, 1);
          PondReportSillHeight(1, 1, j, 2) = PondReportSillHeight(1, 1, j, 1);
          PondCalcOutletWidth(1, 1, j, 2) = PondCalcOutletWidth(1, 1, j, 1);
          PondCalcOutletHeight(1, 1, j, 2) = PondCalcOutletHeight(1, 1, j, 1);
          PondCalcFacilityCoef(1, 1, j, 2) = PondCalcFacilityCoef(1, 1, j, 1);
          PondCalcOutletC2(1, 1, j, 2) = PondCalcOutletC2(1, 1, j, 1);
        }
        CurrentCase = 2;
      }
    };
    build();
    Shape(N, N, N, N, 5);
    const Run ref = Route(p.k);
    ASSERT_GT(ref.end, 1) << p.what;
    for (const ShapeCase& s : kShapes) {
      const std::string label = std::string(p.what) + ": " + s.what;
      if (p.twoTank && s.cases < 3) continue;  // covered below
      build();
      Shape(s.level, s.area, s.storage, s.outflow, s.cases);
      CompareRuns(ref, Route(p.k), label);
    }
  }
}

TEST_F(RouteSeriesShapes, TwoTanksGrowTheCaseColumns) {
  Build(false, true);
  Shape(N, N, N, N, 5);
  const Run ref = Route(2);
  Build(false, true);
  Shape(N + 20, N, N - 30, -1, 1);
  CompareRuns(ref, Route(2), "two tanks, one column");
  EXPECT_GE(RouteLevelSeries.UBound(2), 3);
}

// The direct routing clears the case over the whole length of its series, past the pond's steps.
TEST_F(RouteSeriesShapes, DirectRoutingClearsTheCaseBeyondTheSteps) {
  Build(false, false);
  Shape(N + 50, N + 50, N + 50, N, 5);
  Route(1);
  for (long t = N + 1; t <= N + 50; ++t) {
    EXPECT_DOUBLE_EQ(RouteLevelSeries(t, 1), 0.0) << t;
    EXPECT_DOUBLE_EQ(RouteOutflowSeries(t, 1), 0.0) << t;
    EXPECT_DOUBLE_EQ(RouteLevelSeries(t, 2), 99.0) << t;  // other cases are left alone
  }
}

// A step of the two-tank pond reads the series around it: a caller that did not route first
// gets a message, not a subscript fault.
TEST_F(RouteSeriesShapes, TwoTankStepChecksTheSeriesItReads) {
  Build(false, true);
  RouteOutflowItems.ReDim(16, N, 3);
  Shape(N, N, 5, N, 3);  // storage shorter than the step after
  ComputeTwoTankOutletDischargesPerStep(5, 1, 0);
  EXPECT_EQ(DataErrorState, 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("RouteStorageSeries"), std::string::npos) << messages[0];
  DataErrorState = 0;
  messages.clear();
  Shape(N, N, N, N, 3);
  ComputeTwoTankOutletDischargesPerStep(5, 1, 0);
  EXPECT_EQ(DataErrorState, 0) << (messages.empty() ? "" : messages[0]);
}

// A current pond outside the per-pond arrays is refused by the dispatcher with a message.
TEST_F(RouteSeriesShapes, DispatcherRefusesAPondOutsideTheArrays) {
  Build(false, false);
  for (int stage : {0, 11}) {
    CurrentStage = stage;
    DataErrorState = 0;
    messages.clear();
    DispatchPondRouting(1, nullptr, 0);
    EXPECT_EQ(DataErrorState, 2) << stage;
    ASSERT_EQ(messages.size(), 1u) << stage;
    EXPECT_EQ(messages[0], "計算する池が選ばれていません");
  }
  CurrentStage = 1;
}

}  // namespace
}  // namespace enginetest
