/*
 * Checks ponds that drain through infiltration facilities, and the reader of the trapezoid weir
 * coefficient file. The pond tests fill the global catchment rows, choose an outflow model and
 * either total the rows or route a constant inflow, then read the level, storage and outflow
 * series. The coefficient tests write a small file into a temporary folder, load it and look at
 * the global coefficients, which keep their former value when a number is refused.
 */
#include "engine/infiltration_facility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/weir_overflow.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

// An infiltration-facility pond: one treated row with masu and trenches.
class InfiltrationPond : public PondFixture {
 protected:
  // The model number selects how infiltration acts: 1 works on effective rainfall, 2 deducts a
  // constant rate, and 3 fills the voids before anything is discharged. The row data stay the same
  // for all of them.
  void Build(int model) {
    GuidelineInfiltration = 2;
    PondFacilityType(1, 1) = 1;
    PondDesignKind(1, 1) = 9;
    PondCaseCount(1, 1) = 0;
    StraightWalls(0, 5, 0.1, 1000);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 9, 0, 1, 1, 10, 0.1f);
    Outlet(2, 1, 4, 1, 1, 0.6, 1.8f);
    PondInfilOutflowModel(1, 1) = static_cast<vb::Integer>(model);
    PondCatchmentRowCount(1, 1) = 2;
    PondInfilTableChoice(1, 1) = 1;
    PondRowDivision(1, 1, 1) = 1;
    PondRowArea(1, 1, 1) = 2.0;
    PondRowRunoffCoef(1, 1, 1) = 0.9f;
    PondRowMasuCount(1, 1, 1) = 40;
    PondRowMasuUnitInfil(1, 1, 1) = 0.9;
    PondRowMasuUnitVoid(1, 1, 1) = 0.5;
    PondRowMasuHead(1, 1, 1) = 1.0;
    PondRowTrenchLength(1, 1, 1) = 100;
    PondRowTrenchUnitInfil(1, 1, 1) = 0.18;
    PondRowTrenchUnitVoid(1, 1, 1) = 0.3;
    PondRowTrenchHead(1, 1, 1) = 0.6;
    // Division 2 marks a row that drains directly, without facilities. Its area counts towards the
    // catchment and the mean runoff coefficient but not towards the treated area.
    PondRowDivision(1, 1, 2) = 2;
    PondRowArea(1, 1, 2) = 1.0;
    PondRowRunoffCoef(1, 1, 2) = 0.5f;
    PondRainStepMinutes(1, 1) = 10;
  }
};

TEST_F(InfiltrationPond, CatchmentTotals) {
  Build(2);
  ComputeCatchmentInfiltrationTotals();
  EXPECT_DOUBLE_EQ(PondTreatedArea(1, 1), 2.0);
  EXPECT_DOUBLE_EQ(PondDirectArea(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(PondCatchmentArea(1, 1), 3.0);
  // Masu give 40 x 0.9 = 36 and trenches 100 x 0.18 = 18 m3/h. The voids below are 40 x 0.5 = 20
  // and 100 x 0.3 = 30 m3.
  EXPECT_NEAR(PondInfiltrationTotal(1, 1), 36 + 18, 1e-9);
  EXPECT_NEAR(PondFacilityVoidTotal(1, 1), 20 + 30, 1e-9);
  // Infiltration-weighted head: (36 x 1.0 + 18 x 0.6) / 54.
  EXPECT_NEAR(PondMeanHead(1, 1), std::floor((36 + 10.8) / 54 * 1000 + 0.5001) / 1000, 1e-12);
  // 54 m3/h over the 2 ha treated area is 54 / 20 = 2.7 mm/h; the direct row is left out. As a
  // flow it is 54 / 3600 = 0.015 m3/s.
  EXPECT_NEAR(PondInfiltrationIntensity(1, 1), std::floor(54.0 / 20 * 1000 + 0.5) / 1000, 1e-12);
  EXPECT_NEAR(PondInfiltrationRate(1, 1), std::floor(54.0 / 3600 * 10000 + 0.5) / 10000, 1e-12);
  EXPECT_FLOAT_EQ(PondRunoffCoef(1, 1), static_cast<float>(std::floor((1.8 + 0.5) / 3 * 1000 + 0.5) / 1000));
}

TEST_F(InfiltrationPond, ConstantDeductionNeverStores) {
  Build(2);
  ConstantInflow(0.05, 2, 100);
  RainEndMinutes = 200;  // the run ends once the rain is over: the pond never holds water
  RouteSinglePondDirect(nullptr);
  EXPECT_EQ(PondCaseEndStep(1, 1, 1), 201);
  ASSERT_EQ(DataErrorState, 0);
  // Read after the run, so the check uses the rate that the routing worked with. The discharge is
  // then 0.05 - 0.015 = 0.035 m3/s.
  const double rate = PondInfiltrationRate(1, 1);
  for (long t = 2; t <= 100; ++t) {
    EXPECT_DOUBLE_EQ(RouteLevelSeries(t, 1), 0.0);
    EXPECT_DOUBLE_EQ(RouteStorageSeries(t, 1), 0.0);
    // The item numbers depend on the outlet count n: discharge is n + 5, which is 6 for the single
    // outlet here.
    EXPECT_NEAR(RouteOutflowItems(6, t, 1), 0.05 - rate, 1e-12);
  }
}

TEST_F(InfiltrationPond, StorageModelDischargesOnlyBeyondTheVoids) {
  Build(3);
  ConstantInflow(0.05, 2, 200);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  // 0.05 m3/s exceeds the 0.015 m3/s infiltration; the 50 m3 voids fill first.
  EXPECT_DOUBLE_EQ(RouteOutflowItems(6, 5, 1), 0.0);
  // Zero means that no spill was found, so the check below also fails if the pond never
  // discharges. The surplus of 0.035 m3/s needs about 1430 seconds to fill 50 m3, well after step
  // 10.
  double firstSpill = 0;
  for (long t = 2; t <= 200 && firstSpill == 0; ++t)
    if (RouteOutflowItems(6, t, 1) > 0) firstSpill = static_cast<double>(t);
  EXPECT_GT(firstSpill, 10.0);
  EXPECT_LE(RouteOutflowItems(1, 150, 1), PondInfiltrationRate(1, 1) + 1e-12);
}

// As the input chain leaves it (design kind 9 has neither a facility screen nor a level table
// screen): no outlets and no level table. The pond still routes, without a message.
TEST_F(InfiltrationPond, RoutesWithoutOutletsOrLevelTable) {
  Build(3);
  PondOutletCount(1, 1) = 0;
  PondHqvRowCount(1, 1) = 0;
  ConstantInflow(0.05, 2, 200);
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  EXPECT_EQ(messages, std::vector<std::string>{});
  // With no outlets the items n+4 (infiltration) and n+5 (discharge) are 4 and 5.
  EXPECT_NEAR(RouteOutflowItems(4, 150, 1), PondInfiltrationRate(1, 1), 1e-12);
  EXPECT_NEAR(RouteOutflowItems(5, 150, 1), 0.05 - PondInfiltrationRate(1, 1), 1e-12);
}

TEST_F(InfiltrationPond, EffectiveRainfallBelowTheInfiltrationDepthRunsNothingOff) {
  Build(1);
  ConstantInflow(0.01, 2, 50);
  // The facilities take 2.7 mm/h, or 0.45 mm in a ten-minute rain step. With 0.1 mm per step no
  // effective rain remains.
  for (long t = 1; t <= 600; ++t) PondRainSeries(1, 1, t) = 0.1;
  RouteSinglePondDirect(nullptr);
  ASSERT_EQ(DataErrorState, 0);
  for (long t = 2; t <= 50; ++t) EXPECT_DOUBLE_EQ(RouteOutflowItems(6, t, 1), 0.0);
}

TEST_F(InfiltrationPond, VoidsWithoutInfiltrationKeepTheMeanHead) {
  Build(3);
  // With both unit rates at zero the total infiltration, which is the divisor of the weighted
  // head, is zero too. Dividing anyway would give NaN, and that would spread into later results.
  PondRowMasuUnitInfil(1, 1, 1) = 0;
  PondRowTrenchUnitInfil(1, 1, 1) = 0;
  ComputeCatchmentInfiltrationTotals();
  EXPECT_DOUBLE_EQ(PondMeanHead(1, 1), 0.0);
  EXPECT_TRUE(std::isfinite(PondMeanHead(1, 1)));
}

class CoefficientFile : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    // The seed and the test name keep the tests from sharing a folder, since TearDown deletes it
    // with its contents.
    dir = std::filesystem::temp_directory_path() / ("tarvo_weir_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    TrapezoidMu1 = TrapezoidDivide1 = TrapezoidMu2a = TrapezoidMu2b = 0;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Takes raw CP932 bytes and writes in binary mode, so that neither the key characters nor the CR
  // LF line ends are changed on the way to the file.
  void Write(const std::string& cp932) {
    std::ofstream out(dir / "台形堰の流量係数.ini", std::ios::binary);
    out << cp932;
  }
};

TEST_F(CoefficientFile, KeysValuesAndComments) {
  // Kept as a separate string because a digit written straight after \xCA would be read as part of
  // the hex escape.
  const std::string mu = "\x83\xCA";
  // Covers uneven spaces around the equals sign, text after a value, and a key with another
  // character before it. The second assignment to the first key stands behind a % and must not
  // replace 0.42.
  Write(mu + "1 = 0.42\r\ndivide1= 0.66 % limit\r\n" + mu + "2a=1.5 % " + mu + "1=9\r\nx" + mu + "2b  =  -0.2\r\n");
  LoadTrapezoidWeirCoefficients(dir.string());
  EXPECT_EQ(TrapezoidCoefFileFound, -1);
  EXPECT_FLOAT_EQ(TrapezoidMu1, 0.42f);
  EXPECT_FLOAT_EQ(TrapezoidDivide1, 0.66f);
  EXPECT_FLOAT_EQ(TrapezoidMu2a, 1.5f);
  EXPECT_FLOAT_EQ(TrapezoidMu2b, -0.2f);
}

// What is no number gives 0; a number beyond a Single is refused and the value kept.
TEST_F(CoefficientFile, NonFiniteAndOutOfRangeValues) {
  struct Case {
    const char* text;
    float expected;
  } cases[] = {{"NaN", 0.0f}, {"-nan", 0.0f}, {"nan", 0.0f}, {"-inf", 0.0f}, {"Infinity", 0.0f},
               {"0x10", 0.0f}, {"1e39", 7.0f}, {"-1e39", 7.0f}, {"1e400", 7.0f}, {"3.5e38", 7.0f},
               {"3e38", 3e38f}, {"1.5e", 1.5f}, {".25x", 0.25f}, {"-.", 0.0f}};
  const std::string mu = "\x83\xCA";
  for (const Case& c : cases) {
    // Starting from 7 tells a refused number, which leaves 7, from text that is no number, which
    // stores 0. The limit lies between 3e38 and 3.5e38, the largest Single being about 3.4e38.
    TrapezoidMu1 = 7.0f;
    Write(mu + "1 = " + c.text + "\r\n");
    LoadTrapezoidWeirCoefficients(dir.string());
    EXPECT_TRUE(std::isfinite(TrapezoidMu1)) << c.text;
    EXPECT_FLOAT_EQ(TrapezoidMu1, c.expected) << c.text;
  }
}

TEST_F(CoefficientFile, NoEqualsSignsAndNoFile) {
  Write("nothing here\r\n");
  LoadTrapezoidWeirCoefficients(dir.string());
  // -1 is the Basic value for True: the file counts as found even when it holds no assignment.
  EXPECT_EQ(TrapezoidCoefFileFound, -1);
  EXPECT_FLOAT_EQ(TrapezoidMu1, 0.0f);
  std::filesystem::remove(dir / "台形堰の流量係数.ini");
  LoadTrapezoidWeirCoefficients(dir.string());
  EXPECT_EQ(TrapezoidCoefFileFound, 0);
}

}  // namespace
}  // namespace enginetest
