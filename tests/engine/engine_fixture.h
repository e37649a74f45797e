#pragma once
// A one-pond network with its arrays dimensioned, for routing tests that set the data model
// directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/array_guard.h"
#include "engine/routing.h"
#include "engine/routing_globals.h"
#include "one_pond_setup.h"

namespace enginetest {

using namespace engine;

class PondFixture : public ::testing::Test {
 protected:
  std::vector<std::string> messages;

  void SetUp() override {
    StartRoutingHooks();
    Reset(600);
  }

  // The sink holds this fixture and the tests change the dispatcher's hooks: a later test of the
  // process finds neither, but the hooks the program starts with.
  ~PondFixture() override {
    SetMessageSink(nullptr);
    StartRoutingHooks();
  }

  void Reset(long steps) {
    DimensionOnePond(2, true);
    StorageTableOption = 1;
    PlainRoutingRules(1);
    RiverDischargeFormula = 1;
    TimeStepMinutes = 1;
    RoutePitchMinutes = 1;
    RainEndMinutes = 60;
    RecordedRainMinutes = 0;
    RainRunoffEndStep = 0;
    RoutePondFull = 0;
    RouteDeadStorage = 0;
    OutletDischargeResult = 0;
    OnePondFacility();
    SetSteps(steps);
    OnePondRecord(1, 1);
    messages.clear();
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
  }

  void SetSteps(long steps) {
    PondStepCount(1, 1) = steps;
    EnsurePondStepArrays(steps);
    for (auto* a : {&PondInflowSeries, &PondRiverLevel, &PondRiverRunoff, &PondRainSeries})
      if (a->UBound(3) < steps) a->ReDimPreserve(steps);
    for (auto* a : {&PondMaxDischarge, &PondQohor, &PondMaxInfiltration, &PondMaxLevel, &PondMaxArea, &PondMaxVolume})
      if (a->UBound(3) < 5) a->ReDimPreserve(5);
    RouteLevelSeries.ReDim(steps, 5);
    RouteAreaSeries.ReDim(steps, 5);
    RouteStorageSeries.ReDim(steps, 5);
    RouteOutflowItems.ReDim(16, steps, 5);
    RouteTableValues.ReDim(5, 2, 14, 10);
    RouteTableLevelSeries.ReDim(5, 10);
    RouteTableStorageSeries.ReDim(5, 10);
  }

  // Straight walls: a constant water area from the bottom level up.
  void StraightWalls(double bottom, double top, double pitch, double area) {
    int rows = 0;
    for (int r = 1;; ++r) {
      const double level = bottom + (r - 1) * pitch;
      if (level > top + 1e-9) break;
      PondRouteLevel(1, 1, r) = level;
      PondRouteArea(1, 1, r) = area;
      PondRouteVolume(1, 1, r) = area * (level - bottom);
      rows = r;
    }
    PondHqvRowCount(1, 1) = static_cast<vb::Integer>(rows);
    PondHfvCalcRows(1, 1) = 1;
    PondWorkLevel(1, 1, 1) = top;
    PondRouteTopLevel(1, 1) = top;
    PondEquivalentPerimeter(1, 1) = 100;
    PondBottomLevel(1, 1) = bottom;
  }

  // Facility j of case k.
  void Outlet(int j, int type, double sill, float width, float height, double c1, float c2, int k = 1) {
    PondCalcOutletType(1, 1, j, k) = static_cast<vb::Integer>(type);
    PondSectionSillHeight(1, 1, j, k) = sill;
    PondReportSillHeight(1, 1, j, k) = sill;
    PondCalcSillHeight(1, 1, j) = sill;
    PondCalcOutletWidth(1, 1, j, k) = width;
    PondCalcOutletHeight(1, 1, j, k) = height;
    PondCalcFacilityCoef(1, 1, j, k) = c1;
    PondCalcOutletC2(1, 1, j, k) = c2;
  }

  void ConstantInflow(double q, long from, long to) {
    for (long t = 1; t <= PondStepCount(1, 1); ++t) PondInflowSeries(1, 1, t) = (t >= from && t <= to) ? q : 0.0;
    PondMaxInflow(1, 1) = q;
    PondInflowPeakStep(1, 1) = static_cast<vb::Integer>(from);
  }

  // Inflow volume, outflow volume (item n + 2) and final storage of case k, trapezoidal in time.
  struct Balance {
    double in = 0, out = 0, stored = 0;
  };
  Balance VolumeBalance(int k = 1) const {
    const int n = PondOutletCount(1, 1);
    const long end = PondCaseEndStep(1, 1, k);
    Balance b;
    const double dt = TimeStepMinutes * 60.0;
    for (long t = 2; t <= end; ++t) {
      b.in += (PondInflowSeries(1, 1, t - 1) + PondInflowSeries(1, 1, t)) / 2 * dt;
      b.out += (RouteOutflowItems(n + 2, t - 1, k) + RouteOutflowItems(n + 2, t, k)) / 2 * dt;
    }
    b.stored = RouteStorageSeries(end, k) - RouteStorageSeries(1, k);
    return b;
  }
};

}  // namespace enginetest
