#include "engine/outlet_discharge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace enginetest {
namespace {

class OutletDischarge : public PondFixture {
 protected:
  void SetUp() override {
    PondFixture::SetUp();
    StraightWalls(0, 5, 0.1, 1000);
    PondOutletCount(1, 1) = 1;
    Outlet(1, 1, 0, 0.5f, 0.4f, 0.6, 1.6f);
    LoopIndex = 1;
    OutletSillRel = 0;
  }
  float At(int type, int regime, double h) {
    OutletRegime = static_cast<vb::Integer>(regime);
    OutletRegimeLevel = h;
    EvaluateOutletDischargeAtLevel(static_cast<vb::Integer>(type));
    return OutletDischargeResult;
  }
};

TEST_F(OutletDischarge, MieCoefficientFollowsItsTable) {
  PondCalcOutletHeight(1, 1, 1, 1) = 1.0f;
  PondCalcFacilityCoef(1, 1, 1, 1) = 9.0;
  struct Case {
    double x;
    float c;
  };
  const Case cases[] = {{1.0, 0.6f},  {1.4, 0.6f},  {1.45, 0.605f}, {1.5, 0.61f}, {2.0, 0.65f}, {3.25, 0.72f},
                        {5.0, 0.77f}, {7.5, 0.796f}, {7.75, 0.798f}, {8.0, 0.8f},  {20.0, 0.8f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ComputeMieOrificeCoefficient(c.x, 0, 1), c.c) << c.x;
  PondCalcFacilityCoef(1, 1, 1, 1) = 9.9;
  EXPECT_FLOAT_EQ(ComputeMieOrificeCoefficient(1.0, 0, 1), 0.85f);
  EXPECT_FLOAT_EQ(ComputeMieOrificeCoefficient(20.0, 0, 1), 0.85f);
  // X is formed from the head over the sill.
  PondCalcFacilityCoef(1, 1, 1, 1) = 9.0;
  EXPECT_FLOAT_EQ(ComputeMieOrificeCoefficient(12.0, 10.0, 1), 0.65f);
}

TEST_F(OutletDischarge, MieCoefficientOfAZeroHeightStops) {
  PondCalcOutletHeight(1, 1, 1, 1) = 0.0f;
  EXPECT_THROW(ComputeMieOrificeCoefficient(1.0, 0, 1), CalculationStopped);
}

TEST_F(OutletDischarge, GeneralRegimes) {
  StorageTableOption = 2;
  const double y = 0.3;
  EXPECT_FLOAT_EQ(At(1, 1, y), static_cast<float>(1.6 * 0.5 * std::pow(y, 1.5)));
  EXPECT_FLOAT_EQ(At(1, 2, 1.0), static_cast<float>(0.6 * 0.5 * 0.4 * std::sqrt(19.6 * (1.0 - 0.2))));
  EXPECT_FLOAT_EQ(At(1, 3, y), static_cast<float>(1.6 * 0.5 * std::pow(y, 1.5)));
  EXPECT_FLOAT_EQ(At(1, 4, y), static_cast<float>(1.6 * 1e7 * std::pow(y, 1.5)));
  // Regime 1 with zero head gives 0; regime 2 without head over half the opening keeps the result.
  EXPECT_FLOAT_EQ(At(1, 1, 0.0), 0.0f);
  OutletDischargeResult = 7.0f;
  EXPECT_FLOAT_EQ(At(1, 2, 0.1), 7.0f);
  OutletDischargeResult = 7.0f;
  EXPECT_FLOAT_EQ(At(1, 9, 0.1), 7.0f);
}

TEST_F(OutletDischarge, RimSpillReplacesTheOpeningAboveTheOverflowLevelWithoutTable) {
  PondRouteTopLevel(1, 1) = 1.0;
  StorageTableOption = 1;
  EXPECT_FLOAT_EQ(At(1, 1, 1.2), static_cast<float>(1.6 * 100 * std::pow(0.2, 1.5)));
  StorageTableOption = 2;
  EXPECT_FLOAT_EQ(At(1, 1, 1.2), static_cast<float>(1.6 * 0.5 * std::pow(1.2, 1.5)));
}

TEST_F(OutletDischarge, TrapezoidUsesItsSlopeField) {
  StorageTableOption = 2;
  PondCalcOutletSlope(1, 1, 1, 1) = 2.0f;   // 1:2 sides
  PondCalcFacilityCoef(1, 1, 1, 1) = 0.6;   // an orifice coefficient, not a slope
  const double y = 0.3, B = 0.5, m = 2.0, C2 = 1.6;
  const double b1 = B + 2 * m * y;
  EXPECT_FLOAT_EQ(At(7, 5, y), static_cast<float>(2.0 / 15 * C2 * std::sqrt(19.6) * (3 * B + 2 * b1) * std::pow(y, 1.5)));
  const double D = 0.4, y6 = 1.0;
  EXPECT_FLOAT_EQ(At(7, 6, y6), static_cast<float>(C2 * (B + m * D) * D * std::sqrt(19.6 * (y6 - D / 2))));
}

TEST_F(OutletDischarge, CircleStripsFollowTheChord) {
  CircularOrifice = 2;
  StorageTableOption = 2;
  PondCalcOutletWidth(1, 1, 1, 1) = 1.0f;  // diameter
  EXPECT_FLOAT_EQ(At(2, 1, 0.004), 0.0f);
  // Independent strip integral of a full circle under a head of 1.5 m.
  const double R = 1.0, y0 = 1.5, C2 = 1.6;
  double q = 0;
  const int m = 200000;
  for (int i = 0; i < m; ++i) {
    const double y = (i + 0.5) * R / m;  // height over the invert
    const double chord = 2 * std::sqrt(std::max(0.0, (R / 2) * (R / 2) - (y - R / 2) * (y - R / 2)));
    q += C2 * chord * (R / m) * std::sqrt(19.6 * (y0 - y));
  }
  EXPECT_NEAR(At(2, 1, y0), q, q * 0.02);
  // A circle of no diameter discharges nothing.
  PondCalcOutletWidth(1, 1, 1, 1) = 0.0f;
  EXPECT_FLOAT_EQ(At(2, 1, 0.5), 0.0f);
}

TEST_F(OutletDischarge, CircleUnderPressure) {
  CircularOrifice = 2;
  StorageTableOption = 2;
  PondCalcOutletWidth(1, 1, 1, 1) = 0.3f;
  PondCalcOutletHeight(1, 1, 1, 1) = 0.3f;
  const double R = 0.3f;
  EXPECT_FLOAT_EQ(At(2, 2, 1.0), static_cast<float>(0.6 * 3.14159 * R * R / 4 * std::sqrt(19.6 * (1.0 - R / 2))));
}

TEST_F(OutletDischarge, MieFamily) {
  MieFlowFormula = 1;
  PondCalcFacilityCoef(1, 1, 1, 1) = 9.0;
  const double y = 0.3;
  EXPECT_FLOAT_EQ(At(1, 1, y), static_cast<float>(0.6 * std::sqrt(9.8) * 0.5 * std::pow(y, 1.5)));
  // Head 2.0 over an opening of 0.4: X = 5, C1 = 0.77.
  EXPECT_FLOAT_EQ(At(1, 2, 2.0), static_cast<float>(0.77f * 0.5 * 0.4 * std::sqrt(19.6 * (2.0 - 0.2))));
  OutletDischargeResult = 3.0f;
  EXPECT_FLOAT_EQ(At(1, 3, y), 3.0f);
  EXPECT_FLOAT_EQ(At(1, 5, y), 3.0f);
  EXPECT_FLOAT_EQ(At(1, 4, y), static_cast<float>(1.6 * 1e7 * std::pow(y, 1.5)));
}

TEST_F(OutletDischarge, NegativeHeadStopsInsteadOfNaN) {
  StorageTableOption = 2;
  OutletSillRel = 0.5;
  EXPECT_THROW(At(1, 1, 0.2), CalculationStopped);
}

TEST_F(OutletDischarge, InflowTankRowsUseCaseOneAndTheTankTop) {
  PondTwoTankFacilityCount(1, 1, 1) = 1;
  PondCalcTwoTankFacilityKind(1, 1, 1, 1) = 1;
  PondCalcTwoTankSillHeight(1, 1, 1, 1) = 0;
  PondCalcTwoTankSillHeight(1, 1, 2, 1) = 1.0;  // top of the inflow tank
  PondTwoTankWidth(1, 1, 1, 1) = 0.5f;
  PondTwoTankHeight(1, 1, 1, 1) = 0.4f;
  PondCalcTwoTankC2(1, 1, 1, 1) = 1.6f;
  PondCalcTwoTankC1(1, 1, 1, 1) = 0.6;
  PondTwoTankWidth(1, 1, 1, 2) = 9.0f;  // another case plays no part
  CurrentCase = 2;
  PondEquivalentPerimeter(1, 1) = 0;
  StorageTableOption = 1;
  OutletRegime = 1;
  OutletRegimeLevel = 1.2;
  EvaluateTwoTankOutletDischarge(1);
  EXPECT_FLOAT_EQ(OutletDischargeResult, static_cast<float>(1.6 * 100 * std::pow(0.2, 1.5)));
  StorageTableOption = 2;
  EvaluateTwoTankOutletDischarge(1);
  EXPECT_FLOAT_EQ(OutletDischargeResult, static_cast<float>(1.6 * 0.5 * std::pow(1.2, 1.5)));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// The strip integration as the formula states it, with the arc tangent and the sine.
float CircleByTheFormula(float R, float c2, double y0) {
  const float strip = 0.01f;
  const long n = static_cast<long>(std::nearbyint(y0 / static_cast<double>(strip)));
  float q = 0;
  for (long i = 1; i <= n; ++i) {
    const float depth = static_cast<float>(i) * strip;
    const float y = static_cast<float>(y0 - static_cast<double>(depth));
    float t;
    if (R / 2 <= y && y <= R) t = 2 * y / R - 1;
    else if (0 <= y && y < R / 2) t = 1 - 2 * y / R;
    else continue;
    float chord = 0;
    if (t < 1) chord = static_cast<float>(R * std::sin(1.5708 - std::atan(t / std::sqrt(1.0 - static_cast<double>(t) * t))));
    q = static_cast<float>(q + static_cast<double>(c2) * chord * strip * std::sqrt(19.6 * depth));
  }
  return q;
}

TEST_F(OutletDischarge, CircleStripsEqualTheFormulaExactly) {
  CircularOrifice = 2;
  StorageTableOption = 2;
  for (float R : {0.3f, 0.45f, 0.6f, 1.2f}) {
    PondCalcOutletWidth(1, 1, 1, 1) = R;
    for (double y0 = 0.0; y0 < 2.0; y0 += 0.0137) {
      EXPECT_EQ(At(2, 1, y0), CircleByTheFormula(R, 1.6f, y0)) << R << " " << y0;
      EXPECT_EQ(At(2, 1, y0), CircleByTheFormula(R, 1.6f, y0)) << "again " << R << " " << y0;
    }
  }
}

}  // namespace
}  // namespace enginetest
