#pragma once
// A small pond grid for the calculation tests: every global the driver reads set to a sound
// start, the per-pond arrays dimensioned, the message boxes recorded and answered by script.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/pond_calculation.h"
#include "model/pond_arrays.h"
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

  void TearDown() override {
    Controls() = CalcControls{};
    ResetServices();
  }
};

}  // namespace enginetest
