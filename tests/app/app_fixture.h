#pragma once
// A user with a fresh data folder and an installation of their own, and the screen driver.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_table.h"
#include "model/data_file.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/rain_conditions.h"
#include "model/result_work_file.h"
#include "model/settings_record.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/scratch_folder.h"
#include "calc/probability_rainfall.h"

namespace apptest {

using Lines = std::vector<std::string>;

// Settings as the main window leaves them after loading no record.
inline void LoadDefaultSettings() {
  for (vb::Integer* f : model::SettingsFields()) *f = 0;
  model::OptionNewSet(0);
  model::DeriveDischargeFormat();
  model::OptionsChanged = 0;
  model::OptionsChangedSinceSave = 0;
  model::AutoHydroOptionChanged = 0;
}

// One pond, current at (1, 1).
inline void OnePond() {
  model::ResetPondGrid();
  model::StageCount = 1;
  model::StagePondCount(1) = 1;
  model::MaxColumns = 1;
  model::DimensionPondArrays();
  model::CurrentStage = 1;
  model::CurrentColumn = 1;
}

// The modified RRL catchment of pond (1, 1) that the runoff can be computed from: a direct block
// of 3 ha (impervious 2, pervious 1 with fc 10 mm/h) and its six bands of 0.5 ha.
inline void RrlDirectCatchment() {
  model::PondRowDivision(1, 1, 1) = 2;
  model::PondRowArea(1, 1, 1) = 3;
  model::PondRowMasuInfil(1, 1, 1) = model::PondRowTrenchInfil(1, 1, 1) = 2;
  model::PondRowMasuCount(1, 1, 1) = model::PondRowTrenchLength(1, 1, 1) = 1;
  model::PondRowPavingArea(1, 1, 1) = 10;
  model::PondCatchmentRowCount(1, 1) = 1;
  for (long i = 1; i <= 6; ++i) model::PondRrlIsochroneArea(1, 1, i) = 0.5f;
}

// The current pond's design storm: a central peak over 24 hours from one intensity formula
// (a 6000, b 30, n 3, m 4) of `years` years' return.
inline void CentralPeakStorm(vb::Integer years) {
  const int s = model::CurrentStage, c = model::CurrentColumn;
  model::PondRainWaveform(s, c) = 3;
  model::PondRainDurationHours(s, c) = 24;
  model::PondIntensityFormulaCount(s, c) = 1;
  model::PondReturnPeriod(s, c) = years;
  model::SetPondFormula1({6000, 30, 3, 4});
}

// The current pond's level-area table as the level-area-volume screen takes it, rows from 1.
inline void SetLevelAreaRows(const std::vector<std::pair<double, double>>& rows) {
  const int s = model::CurrentStage, c = model::CurrentColumn;
  for (long r = 1; r <= 100; ++r) model::PondHfvLevel(s, c, r) = model::PondHfvArea(s, c, r) = 0;
  long r = 0;
  for (const auto& [level, area] : rows) {
    ++r;
    model::PondHfvLevel(s, c, r) = level;
    model::PondHfvArea(s, c, r) = area;
  }
  model::PondHfvInputRows(s, c) = static_cast<vb::Integer>(r);
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::DataFolder = scratch_.MakeFolder("Documents/Norvan/TARVO-2");
    scratch_.MakeFolder("Documents/Norvan/TARVO-2/SystemData");
    ::setenv("TARVO_INSTALL_DIR", scratch_.MakeFolder("install").c_str(), 1);
    ::setenv("TARVO_DOCUMENTS_DIR", (scratch_ / "Documents").c_str(), 1);
    LoadDefaultSettings();
    model::DesignMode = 2;
    // Most screen tests only follow the road to these screens; tests that drive them call
    // UseRealScreens().
    StubbedScreens().insert(std::begin(kRoadOnlyScreens), std::end(kRoadOnlyScreens));
    // No probability-rainfall run of an earlier test is current, none of its edits pending.
    calc::RainProbResultCurrent = false;
    calc::RainProbAdoptionStale = false;
  }
  // No network, no current pond and nothing handed over: the main window as at a fresh start.
  static void ResetMainWindowState() {
    model::ResetPondGrid();
    model::CurrentStage = model::CurrentColumn = 0;
    model::NetworkEditState = 0;
    model::PondClickMode = 0;
    model::SkipNextRefresh = model::PrintRequest = model::PrintPart = 0;
    model::CalcContext = 0;
    model::TimeStepMinutes = 0;
    model::ProjectFileName.clear();
    model::DataFileName.clear();
  }
  static void UseRealScreens() {
    for (const char* name : kRoadOnlyScreens) StubbedScreens().erase(name);
  }
  static void UseRealScreens(std::initializer_list<const char*> names) {
    for (const char* name : names) StubbedScreens().erase(name);
  }
  static constexpr const char* kRoadOnlyScreens[] = {"fileout", "Ssintoshurui", "horyusisetuSinto", "Tarvo2Ikadojoken",
                                                      "Ptaisashurui", "Ptaisakouku", "Ptaisajokyo", "Gkaninp2",
                                                      "Gkanshurui", "Gkaninp"};
  static std::set<std::string>& StubbedScreens() { return ui::StubbedScreens(); }
  // Releases the left button over the control, where the screens act on MouseUp.
  static void Release(vb::ScreenDriver& ui, vb::Control& c) { ui.MouseUp(c, vb::vbLeftButton, 0, 10, 10); }
  // Types over the box's text and presses Enter in it, as a user enters a value.
  static void Enter(vb::ScreenDriver& ui, vb::TextBox& box, const std::string& text) {
    ui.Focus(box);
    ui.Retype(box, text);
    ui.Press(box, vb::vbKeyReturn);
  }
  void TearDown() override {
    ui::StubbedScreens().clear();
    model::AbandonAllDataFiles();
    ui::StubbedScreens().clear();
    ::unsetenv("TARVO_INSTALL_DIR");
    ::unsetenv("TARVO_DOCUMENTS_DIR");
  }
  std::string SystemFile(const std::string& name) const {
    return scratch_ / ("Documents/Norvan/TARVO-2/SystemData/" + name);
  }
  ScratchFolder scratch_;
};

}  // namespace apptest
