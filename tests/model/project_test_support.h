/*
 * Gives each test its own folder on disk and a known starting state in the global data model, then
 * undoes both. The hooks for beeps, messages and questions record what the model reports into
 * members of the fixture, and questions take their replies from a queue the test fills beforehand.
 * Tests load copies of fixtures or save a built network, then compare bytes, messages and globals.
 * The hooks point into the fixture object, so teardown has to replace them before it goes away.
 */
#pragma once
// The project-file tests' frame: a temporary data folder, the data model reset to an empty grid
// in mode TARVO1, scripted questions, and a three-pond network to save and read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/data_file.h"
#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_body_state.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/ui_hooks.h"
#include "platform/runtime/text_file.h"
#include "record_test_support.h"

namespace model::test {

namespace fs = std::filesystem;

inline std::string NotFloodData(const std::string& path) {
  return "'" + path + "'は､\r\n厳密解法による洪水調節計算データではありません";
}

// "" when both texts are the same, else the first line where they part, numbered from 1.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t start = 0, line = 1;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i) {
    if (a[i] == '\n') start = i + 1, ++line;
  }
  // Without a further '\r' the length becomes huge and substr stops at the end of the text. start
  // never exceeds either size, as it only moves past characters both texts share.
  auto lineOf = [&](const std::string& t) { return t.substr(start, t.find('\r', start) - start); };
  return "line " + std::to_string(line) + ": " + lineOf(a) + " | " + lineOf(b);
}

class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs side by side apart. A parameterised test's name contains a
    // slash, so this can be a nested path.
    dir_ = fs::temp_directory_path() / ("project_file_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "SystemData");
    DataFolder = dir_.string();
    AbandonAllDataFiles();
    ResetPondGrid();
    DesignMode = 2;
    RiverLevelConsidered = 2;
    InflowFormula = 0;
    CalcContext = 100;
    AutoHydroOption = 1;
    SaveAutoCalcResults = 0;
    ReadingOldProjectPonds = 0;
    DataErrorState = 0;
    TimeStepMinutes = 10;
    CutOffMultiple = 1;
    InputTitle = "厳密解法";
    PrintStartNumber = PrintFirstNumberedPage = PageNumberStyle = PageNumberPosition = 1;
    Ui().beep = [this] { ++beeps_; };
    Ui().message = [this](const vb::String& text, const vb::String&) { messages_.push_back(text); };
    Ui().question = [this](const vb::String& text, const vb::String& title) {
      questions_.push_back(text);
      titles_.push_back(title);
      const bool yes = !answers_.empty() && answers_.front();
      // Each question uses up one answer; with none left the reply is no, so an unexpected
      // question is declined and still recorded.
      if (!answers_.empty()) answers_.erase(answers_.begin());
      return yes;
    };
  }
  void TearDown() override {
    AbandonAllDataFiles();
    // A fault that was injected but never met would otherwise strike a file operation of the next
    // test.
    vb::ClearFileFaults();
    Ui() = ModelUi{};
    ProjectServices() = ProjectFileServices{};
    DataFolder.clear();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }

  std::string Temp(const std::string& name) const { return (dir_ / name).string(); }
  std::string CopyFixture(const std::string& name) const {
    // Some tests copy the same fixture twice, which would throw without overwriting.
    fs::copy_file(Fixture(name), dir_ / name, fs::copy_options::overwrite_existing);
    return Temp(name);
  }

  // Two upstream ponds at positions 4 and 6 over the final pond at 5.
  void BuildNetwork() {
    StageCount = 2;
    StagePondCount(1) = 2;
    StagePondCount(2) = 1;
    MaxColumns = 2;
    DimensionPondArrays();
    const int stageOf[] = {1, 1, 2};
    const int columnOf[] = {1, 2, 1};
    const int positionOf[] = {5, 6, 5};  // as the network editor lays two ponds out
    // k = 0, 1, 2 fills ponds (1,1), (1,2) and (2,1), so pond (1,2) carries the title "池1" that
    // many tests look for.
    for (int k = 0; k < 3; ++k) {
      const int i = stageOf[k], j = columnOf[k], p = positionOf[k];
      PondPresent(i, p) = 1;
      PondPositionOfIndex(i, j) = static_cast<vb::Integer>(p);
      PondIndexAtPosition(i, p) = static_cast<vb::Integer>(j);
      PondFileNames(i, j) = Temp("p" + std::to_string(i) + std::to_string(j) + ".dat");
      PondFloodName(i, j) = "洪水" + std::to_string(k);
      PondFacilityType(i, j) = 2;
      PondTitle(i, j) = "池" + std::to_string(k);
      PondArrivalTime(i, j) = 30;
      PondOutletCount(i, j) = static_cast<vb::Integer>(k + 1);
      PondCaseCount(i, j) = 1;
      PondNetworkInflow(i, j) = 1.5 + k;
      PondDownstreamArrivalMinutes(i, j) = 10;
      PondHydroFileOutput(i, j) = 1;
      PondAdoptedCase(i, j) = 1;
      // Odd items get 2 and even ones 1. The final pond (k = 2) has items 1 to 5, so its items 4
      // and 5 are 1 and 2.
      for (int f = 1; f <= k + 3; ++f) PondHydroOutputItems(i, j, f) = static_cast<vb::Integer>(1 + f % 2);
    }
    LastSimpleVolume = 120.5;
    GraphMaxDischarge = 2.5f;
    PrintStartNumber = 3;
    CurrentStage = 2;
    CurrentColumn = 1;
  }

  fs::path dir_;
  int beeps_ = 0;
  std::vector<vb::String> messages_, questions_, titles_;
  std::vector<bool> answers_;
};

}  // namespace model::test
