/*
 * Checks how PreparePondLevelTables turns entered outlets and a level table into the working data
 * for routing. Tests enter outlets and table rows, run the preparation once, then read the packed
 * outlets and the widened table. An infiltration facility adds its void volume and plan area to
 * the table, which can gain rows at the facility's bottom. The preparation rewrites the table in
 * place, so a test that runs it twice enters the rows again first.
 */
#include "driver_fixture.h"
#include "engine/routing_preparation.h"

namespace enginetest {
namespace {

class LevelTablesTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    PondCaseCount(1, 1) = 1;
    PondAutoCalcState(1, 1) = 1;
    PondHvInputMethod(1, 1) = 1;
    CurrentCase = 1;
  }
  // Takes slot 11 for the spillway but writes its sill to working slot n + 1, so PondOutletCount
  // must be set before the spillway is entered. The sill goes straight into the working arrays,
  // and the rest into the entry arrays.
  void Outlet(int slot, int type, double sill, float width, float height) {
    PondOutletType(1, 1, slot, 1) = static_cast<vb::Integer>(type);
    PondOutletWidth(1, 1, slot, 1) = width;
    PondOutletHeight(1, 1, slot, 1) = height;
    const int n = PondOutletCount(1, 1);
    const int working = slot == 11 ? n + 1 : slot;
    PondCalcSillHeight(1, 1, working) = sill;
    PondSectionSillHeight(1, 1, working, 1) = sill;
  }
  // Each row is level, area and volume. Setting the row count as well drops the rows an earlier
  // preparation added.
  void RouteTable(std::vector<std::array<double, 3>> rows) {
    PondHqvRowCount(1, 1) = static_cast<vb::Integer>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      PondRouteLevel(1, 1, static_cast<long>(i + 1)) = rows[i][0];
      PondRouteArea(1, 1, static_cast<long>(i + 1)) = rows[i][1];
      PondRouteVolume(1, 1, static_cast<long>(i + 1)) = rows[i][2];
    }
  }
  std::array<double, 3> Row(int j) {
    return {PondRouteLevel(1, 1, j), PondRouteArea(1, 1, j), PondRouteVolume(1, 1, j)};
  }
};

TEST_F(LevelTablesTest, WorkingCopyIsPackedWithTheSpillwayAfterTheOutlets) {
  PondOutletCount(1, 1) = 3;
  Outlet(1, 1, 10.0, 0.3f, 0.25f);
  Outlet(2, 8, 10.5, 1.0f, 0.5f);
  Outlet(3, 7, 10.8, 2.0f, 0.5f);
  Outlet(11, 8, 11.0, 5.0f, 1.0f);
  PondCalcOutletType(1, 1, 5, 1) = 99;  // beyond the packed list: untouched
  RouteTable({{10, 100, 0}, {11, 200, 150}});
  PreparePondLevelTables();
  // Three outlets are followed directly by the spillway, so entry slot 11 becomes working slot 4.
  EXPECT_EQ(PondCalcOutletType(1, 1, 4, 1), 8);
  EXPECT_EQ(PondCalcOutletWidth(1, 1, 4, 1), 5.0f);
  EXPECT_EQ(PondCalcOutletType(1, 1, 5, 1), 99);
  EXPECT_EQ(PondPrintOutletWidth(1, 1, 1, 1), 0.3f);
  EXPECT_EQ(ResultOutletCount, 3);
  EXPECT_EQ(PondCaseHasTrench(1, 1, 1), 0);
  // Without a trench there is no void storage to add, so the table keeps its two rows.
  EXPECT_EQ(PondHqvRowCount(1, 1), 2);
}

TEST_F(LevelTablesTest, EquivalentSquareSillOfAnAutomaticResult) {
  PondOutletCount(1, 1) = 1;
  // In this state the working outlets are taken as given: the test fills them directly and enters
  // nothing in the entry arrays.
  PondAutoCalcState(1, 1) = 2;
  PondCalcOutletType(1, 1, 1, 1) = 2;
  PondCalcOrificeDiameter(1, 1, 1, 1) = 0.3f;
  const float side = static_cast<float>(std::sqrt(3.1415926 * 0.09 / 4));
  EXPECT_NEAR(side, 0.26587, 1e-5);
  PondCalcOutletWidth(1, 1, 1, 1) = side;
  PondCalcOutletHeight(1, 1, 1, 1) = side;
  PondCalcSillHeight(1, 1, 1) = 10.0;
  PondCalcSillHeight(1, 1, 2) = 11.0;
  RouteTable({{10, 100, 0}, {11, 200, 150}});
  PreparePondLevelTables();
  // The square is centred on the circle, so its sill rises by half the difference: (0.3 - 0.26587)
  // / 2 = 0.017.
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 10.017);
  EXPECT_DOUBLE_EQ(PondReportSillHeight(1, 1, 1, 1), 10.017);
}

TEST_F(LevelTablesTest, TrenchVoidStorageBelowTheTable) {
  PondOutletCount(1, 1) = 1;
  Outlet(1, 5, 10.0, 1.0f, 1.0f);
  PondOutletLength(1, 1, 1, 1) = 10;
  PondOutletSlope(1, 1, 1, 1) = 0.4f;
  Outlet(11, 8, 11.0, 5.0f, 1.0f);
  RouteTable({{10, 100, 0}, {11, 200, 150}});
  PreparePondLevelTables();
  EXPECT_EQ(PondCaseHasTrench(1, 1, 1), 1);
  // Width 1 × height 1 × length 10 × porosity 0.4 = 4. The entered sill of 10.0 is the top of the
  // trench, so its bottom is 10.0 - 1.0 = 9.0.
  EXPECT_FLOAT_EQ(PondCalcTrenchStorage(1, 1, 1, 1), 4.0f);
  EXPECT_FLOAT_EQ(PondCalcOutletSecondLevel(1, 1, 1, 1), 9.0f);
  // Two rows for the trench, with its plan area of 1 × 10 = 10, come before the two former rows.
  ASSERT_EQ(PondHqvRowCount(1, 1), 4);
  EXPECT_EQ(Row(1), (std::array<double, 3>{9.0, 10, 0}));
  EXPECT_EQ(Row(2), (std::array<double, 3>{10.0, 10, 4.0}));
  EXPECT_EQ(Row(3)[2], 4.0);        // every former row gains the void storage
  EXPECT_EQ(Row(4), (std::array<double, 3>{11.0, 200, 154}));
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 9.0);

  GuidelineInfiltration = 2;  // porosity in percent
  PondOutletSlope(1, 1, 1, 1) = 40;
  // The first run left four rows, so the original table is entered again. A porosity of 40 percent
  // must give the same 4.0 as 0.4 did.
  RouteTable({{10, 100, 0}, {11, 200, 150}});
  PreparePondLevelTables();
  EXPECT_FLOAT_EQ(PondCalcTrenchStorage(1, 1, 1, 1), 4.0f);
}

TEST_F(LevelTablesTest, FacilityBottomBetweenTableRows) {
  PondOutletCount(1, 1) = 1;
  Outlet(1, 5, 10.8, 1.0f, 0.3f);  // bottom at 10.5
  PondOutletLength(1, 1, 1, 1) = 10;
  PondOutletSlope(1, 1, 1, 1) = 0.5f;
  Outlet(11, 8, 11.5, 5.0f, 1.0f);
  RouteTable({{10, 100, 0}, {11, 200, 150}, {12, 300, 400}});
  PreparePondLevelTables();
  ASSERT_EQ(PondHqvRowCount(1, 1), 5);
  // Interpolated halfway between the rows at 10 and 11: area 150 and volume 75. The next row
  // repeats the level with the plan area of 10 added, so the area jumps exactly at the bottom.
  EXPECT_EQ(Row(2), (std::array<double, 3>{10.5, 150, 75}));
  EXPECT_EQ(Row(3), (std::array<double, 3>{10.5, 160, 75}));
  // The void volume is 1 × 0.3 × 10 × 0.5 = 1.5. The row at 11 is the first above the facility's
  // top of 10.8 and is still widened by 10; the row at 12 gains only the volume.
  EXPECT_EQ(Row(4), (std::array<double, 3>{11, 210, 151.5}));  // the facility's top lies above
  EXPECT_EQ(Row(5), (std::array<double, 3>{12, 300, 401.5}));
}

TEST_F(LevelTablesTest, FacilityBottomOnATableLevel) {
  PondOutletCount(1, 1) = 1;
  Outlet(1, 5, 10.6, 1.0f, 0.3f);  // bottom 10.3 equals a table level in single precision
  PondOutletLength(1, 1, 1, 1) = 10;
  PondOutletSlope(1, 1, 1, 1) = 0.5f;
  Outlet(11, 8, 11.5, 5.0f, 1.0f);
  RouteTable({{10, 100, 0}, {10.3, 130, 34.5}, {11, 200, 150}});
  PreparePondLevelTables();
  // Only one row is added, because the table already has a row at the bottom level. A comparison
  // in double precision could miss that match, since 0.3f is not exactly 0.3.
  ASSERT_EQ(PondHqvRowCount(1, 1), 4);
  EXPECT_EQ(Row(2), (std::array<double, 3>{10.3, 130, 34.5}));
  EXPECT_EQ(Row(3), (std::array<double, 3>{10.3, 140, 34.5}));
  EXPECT_EQ(Row(4), (std::array<double, 3>{11, 210, 151.5}));  // the first row at the top widens
}

TEST_F(LevelTablesTest, OutletsEndInAscendingSills) {
  PondOutletCount(1, 1) = 3;
  Outlet(1, 1, 10.5, 0.3f, 0.3f);
  // This trench is entered second, but its bottom is 10.0 - 0.5 = 9.5, the lowest of all. It must
  // come first, ahead of the sills 10.2 and 10.5.
  Outlet(2, 5, 10.0, 1.0f, 0.5f);
  PondOutletLength(1, 1, 2, 1) = 2;
  PondOutletSlope(1, 1, 2, 1) = 0.4f;
  Outlet(3, 1, 10.2, 0.3f, 0.3f);
  Outlet(11, 8, 11.0, 5.0f, 1.0f);
  RouteTable({{10, 100, 0}, {11, 200, 150}});
  PreparePondLevelTables();
  EXPECT_LE(PondSectionSillHeight(1, 1, 1, 1), PondSectionSillHeight(1, 1, 2, 1));
  EXPECT_LE(PondSectionSillHeight(1, 1, 2, 1), PondSectionSillHeight(1, 1, 3, 1));
  EXPECT_EQ(PondCalcOutletType(1, 1, 1, 1), 5);
  EXPECT_DOUBLE_EQ(PondSectionSillHeight(1, 1, 1, 1), 9.5);
  EXPECT_EQ(PondCalcOutletType(1, 1, 4, 1), 8);  // the spillway keeps its slot
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(LevelTablesTest, InfiltrationPondUnderTheGuidelineWidensWithItsSlope) {
  GuidelineInfiltration = 2;
  PondOutletCount(1, 1) = 1;
  // infiltration pond: depth 1 m, top water area 200 m², bottom area 100 m², porosity 100 %
  Outlet(1, 9, 10.0, 0, 1.0f);
  // For this shape the length field holds the top water area, the coefficient field the bottom
  // area and the slope field the porosity in percent.
  PondOutletLength(1, 1, 1, 1) = 200;
  PondFacilityCoef(1, 1, 1, 1) = 100;
  PondOutletSlope(1, 1, 1, 1) = 100;
  Outlet(11, 8, 11.0, 5.0f, 1.0f);
  RouteTable({{10, 500, 0}, {10.5, 500, 250}, {11, 500, 500}});
  PreparePondLevelTables();
  EXPECT_FLOAT_EQ(PondCalcTrenchStorage(1, 1, 1, 1), 150.0f);  // (200 + 100) / 2 × 1 × 1
  ASSERT_GE(PondHqvRowCount(1, 1), 4);
  // The bottom lies 1 m below the entered level of 10.0, and the first row has the bottom area
  // alone with no volume yet.
  EXPECT_EQ(Row(1), (std::array<double, 3>{9.0, 100, 0}));
  // above the bottom the rows gain the top area and a share of the widening
  for (int j = 2; j <= PondHqvRowCount(1, 1); ++j) EXPECT_GE(PondRouteArea(1, 1, j), 100) << j;
  // Neighbouring rows may share a level, since a jump in area is written as two rows at the same
  // height.
  for (int j = 2; j < PondHqvRowCount(1, 1); ++j)
    EXPECT_LE(PondRouteLevel(1, 1, j), PondRouteLevel(1, 1, j + 1)) << j;  // still ascending
}

}  // namespace
}  // namespace enginetest
