/*
 * Gives the lateral tests one shared starting state: globals of the engine for pond 1 of site
 * index 1 with channel set 1. A derived fixture calls this SetUp first and then overrides what its
 * case needs, so its own values win. Channel sections are then written by Section or Points before
 * the calculation runs. The state is global and outlives a test, so SetUp assigns its settings
 * anew each time.
 */
#pragma once
// A lateral-overflow pond in mode TARVO2 with its channel along the side weir, set in the data
// model directly, for the tests of the lateral-overflow calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/array_guard.h"
#include "engine/lateral_routing.h"
#include "engine/lateral_state.h"
#include "engine/routing.h"
#include "engine/weir_overflow.h"
#include "one_pond_setup.h"

namespace enginetest {

using namespace engine;

class LateralFixture : public ::testing::Test {
 protected:
  std::vector<std::string> messages;

  void SetUp() override {
    DimensionOnePond(1, false);
    StorageTableOption = 1;
    CutOffMultiple = 1;
    // Outlet tests expect floor(q * 10000 + 0.5) / 10000, so 0.12346 becomes 0.1235.
    DischargeRoundScale = 10000;
    RunoffRoundScale = 10000;
    VolumeRoundScale = 10000;
    MieFlowFormula = 0;
    FujiOutletCriterion = 0;
    // 1 means without the guideline; tests that need its rules set 2.
    GuidelineInfiltration = 1;
    RiverDischargeFormula = 1;
    SectionExtensionMode = 1;
    StartSectionLevelPitch = 1;
    TrapezoidCoefFileFound = 0;
    TimeStepMinutes = 1;
    RoutePitchMinutes = 1;
    RainEndMinutes = 60;
    RecordedRainMinutes = 0;
    RainRunoffEndStep = 0;
    LateralPondSide = 1;
    LateralCurrentChannel = 1;
    PondChannelSetCount(1, 1) = 1;
    PondDesignKind(1, 1) = 11;
    PondHasOutlets(1, 1) = 2;
    PondSideWeirCoefChoice(1, 1) = 1;
    LoadSideWeirCoefficientSet(1);
    PondSideWeirFroude(1, 1) = 1;
    PondSideWeirVelocityCoef(1, 1) = 1;
    PondSecondHqChoice(1, 1) = 2;
    EnsurePointArrays();
    messages.clear();
    SetMessageSink([this](const std::string& m) { messages.push_back(m); });
    InstallLateralOverflowHooks();
  }

  // The sink's lambda holds this fixture's address, and gtest destroys the fixture after its test;
  // a sink left installed would write into a dead vector.
  void TearDown() override { SetMessageSink(nullptr); }

  void EnsurePointArrays() {
    // Points has no bounds check of its own and relies on room for 50 points per section.
    for (auto* a : {&PondChannelPointX, &PondChannelPointY})
      if (a->UBound(5) < 50) a->ReDim(1, 1, 1, 200, 50);
  }

  // Calculation section j of channel 1: a single or compound section by its dimensions.
  void Section(long j, int type, float B, float HL, float HR, float DL, float DR, float BL = 0, float BR = 0,
               float UL = 0, float UR = 0, float HUL = 0, float HUR = 0) {
    PondCalcSectionType(1, 1, 1, j) = static_cast<Single>(type);
    PondCalcSectionBedWidth(1, 1, 1, j) = B;
    PondCalcSectionLeftHeight(1, 1, 1, j) = HL;
    PondCalcSectionRightHeight(1, 1, 1, j) = HR;
    PondCalcSectionLeftSlope(1, 1, 1, j) = DL;
    PondCalcSectionRightSlope(1, 1, 1, j) = DR;
    PondCalcSectionLeftBermWidth(1, 1, 1, j) = BL;
    PondCalcSectionRightBermWidth(1, 1, 1, j) = BR;
    PondCalcSectionUpperLeftSlope(1, 1, 1, j) = UL;
    PondCalcSectionUpperRightSlope(1, 1, 1, j) = UR;
    PondCalcSectionUpperLeftHeight(1, 1, 1, j) = HUL;
    PondCalcSectionUpperRightHeight(1, 1, 1, j) = HUR;
  }

  // Coordinate section j: points (x, y) from the left bank top.
  void Points(long j, const std::vector<std::pair<float, float>>& points) {
    PondCalcSectionType(1, 1, 1, j) = 3;
    PondChannelPointCount(1, 1, 1, j) = static_cast<Single>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      // Point numbers start at 1: of four points, the third (i = 2) goes to index 3.
      PondChannelPointX(1, 1, 1, j, static_cast<long>(i + 1)) = points[i].first;
      PondChannelPointY(1, 1, 1, j, static_cast<long>(i + 1)) = points[i].second;
    }
  }
};

}  // namespace enginetest
