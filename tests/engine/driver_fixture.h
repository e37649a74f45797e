#pragma once
// A small pond grid for the calculation tests: every global the driver reads set to a sound
// start, the per-pond arrays dimensioned, the message boxes recorded and answered by script.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/pond_calculation.h"
#include "engine/routing_globals.h"
#include "model/pond_arrays.h"
#include "model/pond_body.h"
#include "engine/one_pond_setup.h"
#include "model/pond_grid.h"

namespace enginetest {

using namespace engine;
using namespace model;

class DriverTest : public ::testing::Test {
 protected:
  std::vector<std::string> messages;
  std::deque<bool> answers;  // Yes/No answers in order; Yes when empty
  std::vector<std::string> warnings;

  void SetUpGrid(std::vector<int> pondsPerStage) {
    ResetPondGrid();
    StageCount = static_cast<vb::Single>(pondsPerStage.size());
    int most = 1;
    for (size_t i = 0; i < pondsPerStage.size(); ++i) {
      StagePondCount(static_cast<long>(i + 1)) = static_cast<vb::Integer>(pondsPerStage[i]);
      most = std::max(most, pondsPerStage[i]);
    }
    MaxColumns = static_cast<vb::Integer>(most);
    DesignMode = 2;
    RiverLevelConsidered = 1;  // every river array dimensioned
    InflowFormula = 1;
    DimensionPondArrays();
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    ClearDriverArrays();
    TimeStepMinutes = 10;
    // no cut-off of the settings: a run counts the rain's steps, whatever a test before set
    CutOffMultiple = 0;
    AutoHydroOption = 1;
    GuidelineInfiltration = 1;
    CircularOrifice = 1;
    IntensityStandard = 0;
    StorageTableOption = 1;
    LevelPitchOption = 1;
    DischargeAccuracy = 1;
    RunoffRoundScale = 10000;
    DischargeRoundScale = 10000;
    DataErrorState = 0;
    CalcContext = 0;
    MieRainPatternUse = 2;
    PeakCutMethod = 2;
    CurrentStage = 1;
    CurrentColumn = 1;
    CurrentCase = 1;
    ResetServices();
    CalcControls& ui = Controls();
    ui = CalcControls{};
    ui.message = [this](const std::string& text, MessageButtons b) {
      messages.push_back(text);
      if (b == MessageButtons::Ok || answers.empty()) return true;
      const bool a = answers.front();
      answers.pop_front();
      return a;
    };
    ui.setWarningCaption = [this](const std::string& t) { warnings.push_back(t); };
  }

  // A pond of straight walls (1000 m² from 10 m to 13 m), a rectangular orifice 0.3 × 0.3 m at
  // 10 m and a rectangular weir 5 m wide at 12 m as its spillway; 1-hour front-loaded storm.
  void StraightWalledPond(int s, int c, float arrival = 10, double area = 2) {
    PondFileNames(s, c) = "p" + std::to_string(s) + std::to_string(c) + ".dat";
    enginetest::RationalCatchment(s, c, arrival, 1, 1, area);
    PondHasOutlets(s, c) = 1;
    PondOutletCount(s, c) = 1;
    PondCaseCount(s, c) = 1;
    PondAllowableDischarge(s, c) = 0.5f;
    PondPeakCutMethod(s, c) = 2;
    PondDataVersion(s, c) = 6.02f;
    PondHvInputMethod(s, c) = 1;
    PondVolumePitchMode(s, c) = 1;
    PondBottomLevel(s, c) = 10;
    PondRiverLevelEffect(s, c) = 2;
    PondHfvRecalcRows(s, c) = 2;
    PondHfvCalcRows(s, c) = 2;
    PondWorkLevel(s, c, 1) = 10;
    PondWorkArea(s, c, 1) = 1000;
    PondWorkLevel(s, c, 2) = 13;
    PondWorkArea(s, c, 2) = 1000;
    SetPondOutlet(s, c, 1, 1, 10.0, 0.3f, 0.3f, 0.6, 1.6f);
    SetPondOutlet(s, c, 11, 8, 12.0, 5.0f, 1.0f, 0.6, 1.8f);
  }

  // A pond of 700 m² with vertical walls from level 0, an orifice 0.3 × 0.3 m at 0 and a weir at
  // 1.5 m; with the trench, an infiltration trench 0.5 m wide, 0.4 m deep and 12 m long under the
  // floor (porosity 0.35, 0.0015 m³/s a metre) in the first row: 0.84 m³ of voids below level 0.
  // A 2-hour storm of 20-min blocks over 3 ha, routed at Δt through the calculation command.
  void RouteTrenchPond(float dt, bool trench) {
    SetUpGrid({1});
    TimeStepMinutes = dt;
    CutOffMultiple = 1;
    StraightWalledPond(1, 1, 20, 3);
    PondRainDurationHours(1, 1) = 2;
    PondBottomLevel(1, 1) = 0;
    PondWorkLevel(1, 1, 1) = 0;
    PondWorkArea(1, 1, 1) = 700;
    PondWorkLevel(1, 1, 2) = 2;
    PondWorkArea(1, 1, 2) = 700;
    const int orifice = trench ? 2 : 1;
    PondOutletCount(1, 1) = orifice;
    if (trench) {
      SetPondOutlet(1, 1, 1, 5, 0.0, 0.5f, 0.4f, 0.0015, 0.0f);
      PondOutletLength(1, 1, 1, 1) = 12;
      PondOutletSlope(1, 1, 1, 1) = 0.35f;
    }
    SetPondOutlet(1, 1, orifice, 1, 0.0, 0.3f, 0.3f, 0.6, 1.6f);
    SetPondOutlet(1, 1, 11, 8, 1.5, 5.0f, 1.0f, 0.6, 1.8f);
    BuildOutletWorkingCopy();
    RunModelCalculationFromMenu(1);
  }
  // The level of storage V in that pond, and the storage a level's height takes there (m³/m).
  static double TrenchPondLevel(double V) { return V < 0.84 ? -0.4 + V / 2.1 : (V - 0.84) / 700; }
  static double TrenchPondArea(double H) { return H < 0 ? 2.1 : 700.0; }

  void TearDown() override {
    Controls() = CalcControls{};
    ResetServices();
  }

  // Tests on this fixture may hand the engine's message sink a lambda that holds them.
  ~DriverTest() override { SetMessageSink(nullptr); }
};

}  // namespace enginetest
