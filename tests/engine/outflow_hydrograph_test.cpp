#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver_fixture.h"
#include "engine/outflow_hydrograph.h"
#include "platform/runtime/vb.h"

namespace enginetest {
namespace {

class OutflowTest : public DriverTest {
 protected:
  void SetUp() override {
    SetUpGrid({1});
    PondOutletCount(1, 1) = 3;
    PondCaseCount(1, 1) = 1;
    PondAutoCalcState(1, 1) = 1;
    PondStepCount(1, 1) = 70;
    PondCalcOutletType(1, 1, 1, 1) = 1;
    PondCalcOutletType(1, 1, 2, 1) = 8;
    PondCalcOutletType(1, 1, 3, 1) = 5;
    PondCalcOutletType(1, 1, 4, 1) = 8;
    RoutePitchMinutes = 10;
    PondHydroOutputEndMinutes(1, 1) = 600;
    RouteOutflowItems.ReDim(8, 100, 2);
    for (int t = 1; t <= 100; ++t)
      for (int i = 1; i <= 4; ++i) RouteOutflowItems(i, t, 1) = i * 0.01 + t * 0.00001;
    EnsureSteps(PondGivenInflowSeries, 70);
    EnsureSteps(PondInflowSeries, 100);
    DataFileName = "/tmp/pond.dat";
  }
};

TEST_F(OutflowTest, DefaultItemsAndTheHandedOverSum) {
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 1), 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 2), 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 3), 2);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 4), 1);  // the spillway by its own type
  EXPECT_EQ(HydroValueCount, 61);               // 600 minutes at 10 minutes
  EXPECT_EQ(PondAdoptedCase(1, 1), 1);
  EXPECT_EQ(HydroOutputFileName, "/tmp/pond.hdg");
  // rounded after every item: 0.0101, 0.0302, 0.0703 (not the 0.0702 of one rounding)
  EXPECT_FLOAT_EQ(static_cast<float>(PondGivenInflowSeries(1, 1, 5)), 0.0703f);
  EXPECT_EQ(PondGivenInflowSeries(1, 1, 62), 0);
}

TEST_F(OutflowTest, CountLimitedByTheRoutedSteps) {
  PondHydroOutputEndMinutes(1, 1) = 5000;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(HydroValueCount, 100);
}

TEST_F(OutflowTest, PeakCutPassesTheAllowableDischarge) {
  PondPeakCutMethod(1, 1) = 1;
  PeakCutMethod = 1;
  PondAllowableDischarge(1, 1) = 0.5f;
  for (int i = 1; i <= 4; ++i) PondHydroOutputItems(1, 1, i) = 2;
  PondHydroOutputItems(1, 1, 5) = 1;
  PondInflowSeries(1, 1, 3) = 0.8;
  PondInflowSeries(1, 1, 4) = 0.3;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(PondGivenInflowSeries(1, 1, 3)), 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(PondGivenInflowSeries(1, 1, 4)), 0.3f);
  PondAllowableDischarge(1, 1) = 100;  // no pass-through item then
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(PondGivenInflowSeries(1, 1, 3), 0);
}

TEST_F(OutflowTest, AdoptedCaseOutOfRangeFollowsTheOptimalCase) {
  PondCaseCount(1, 1) = 2;
  PondAdoptedCase(1, 1) = 3;
  PondOptimalCase(1, 1) = 2;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(PondAdoptedCase(1, 1), 2);
  EXPECT_EQ(PondOutflowFileCaseFlag(1, 1), 2);
  EXPECT_EQ(AdoptedCaseOverridden, 2);  // the final stage's pond reports it
}

TEST_F(OutflowTest, NoFileOutputHandsOverOnlyFlaggedItems) {
  PondHydroFileOutput(1, 1) = 2;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(PondHydroOutputItems(1, 1, 1), 0);
  EXPECT_EQ(PondGivenInflowSeries(1, 1, 5), 0);
}

TEST_F(OutflowTest, PondWithoutCasesHandsOverItemTwoOfCaseOne) {
  PondCaseCount(1, 1) = 0;
  PondStepCount(1, 1) = 20;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_EQ(HydroValueCount, 20);
  EXPECT_FLOAT_EQ(static_cast<float>(PondGivenInflowSeries(1, 1, 7)), 0.0201f);
}

TEST_F(OutflowTest, TwoTankSumSkipsTheLastCountedRow) {
  PondTankKind(1, 1) = 2;
  PondTwoTankFacilityCount(1, 1, 1) = 3;
  PondTwoTankCaseCount(1, 1) = 1;
  for (int i = 1; i <= 4; ++i) PondHydroOutputItems(1, 1, i) = 1;
  WriteTwoTankOutflowHydrographFile(1, 0, 1, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(PondGivenInflowSeries(1, 1, 2)), 0.07f);  // rows 1, 2 and 4
}

TEST_F(OutflowTest, FileNameWithoutPeriodAndFileContent) {
  EXPECT_EQ(DefaultHydrographFileName("/tmp/data/pond"), "/tmp/data/pond.hdg");
  EXPECT_EQ(DefaultHydrographFileName("/tmp/data/pond.trv"), "/tmp/data/pond.hdg");
  EXPECT_EQ(DefaultHydrographFileName(""), "");

  const auto dir = std::filesystem::temp_directory_path() / "driver_hdg_test";
  std::filesystem::create_directories(dir / "Sub");
  PondFloodName(1, 1) = "洪水";
  PondHydroOutputEndMinutes(1, 1) = 20;
  WriteOutflowHydrographFile(1, 0, 1, 1);
  HydroOutputFileName = (dir / "Sub" / "POND.HDG").string();
  WriteOutflowHydrographFile(0, 1, 1, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "Sub" / "pond.hdg"));
  std::ifstream in(dir / "Sub" / "POND.HDG", std::ios::binary);  // the name as given
  ASSERT_TRUE(in.good());
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  EXPECT_EQ(text.substr(0, text.find("\r\n")), vb::Utf8ToCp932("\"洪水\",3,10"));
  // the pond's hydrograph is the file there, in whatever case the pond's name is spelt
  for (const char* pond : {"POND.DAT", "pond.dat", "Pond"})
    EXPECT_EQ(DefaultHydrographFileName((dir / "Sub" / pond).string()), (dir / "Sub" / "POND.HDG").string()) << pond;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace enginetest
