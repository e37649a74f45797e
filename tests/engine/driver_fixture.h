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

  void TearDown() override {
    Controls() = CalcControls{};
    ResetServices();
  }

  // Tests on this fixture may hand the engine's message sink a lambda that holds them.
  ~DriverTest() override { SetMessageSink(nullptr); }
};

}  // namespace enginetest
