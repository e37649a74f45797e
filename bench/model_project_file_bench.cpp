// Saving and reading back a full project: 100 ponds (10 stages of 10) with full catchment,
// outlet and level tables and 1440 typed river levels each; the second argument adds 1000 rows of
// recorded rainfall to every pond (its step labels are built while reading).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/model_state.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/project_file.h"
#include "model/project_state.h"
#include "model/pond_body_state.h"

namespace {

namespace fs = std::filesystem;
using namespace model;

// The lambda runs once, on the first call, and creates the folder with its SystemData subfolder;
// later calls return the same path. BuildFullProject makes it the DataFolder, and the benchmarks
// put full.trv in it.
const fs::path& Folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / "tarvo_project_bench";
    fs::create_directories(d / "SystemData");
    return d;
  }();
  return dir;
}

// Writes the whole project into the model's global arrays. The mode, stage count and pond counts
// come before DimensionPondArrays, which takes no arguments and so has just the global state to
// size from; the pond values follow, once the arrays exist.
void BuildFullProject(bool recordedRain) {
  DataFolder = Folder().string();
  DesignMode = 2;
  RiverLevelConsidered = 1;
  InflowFormula = 0;
  AutoHydroOption = 1;
  CalcContext = 100;
  TimeStepMinutes = 5;  // 1441 steps in 24 hours
  CutOffMultiple = 1;
  StageCount = 10;
  MaxColumns = 10;
  for (int i = 1; i <= 10; ++i) StagePondCount(i) = 10;
  DimensionPondArrays();
  // These four get their last dimension here, to match the loops below: 1000 recorded rain rows
  // and 1440 river levels for each of the 10 by 10 ponds.
  PondRecordedRain.ReDim(10, 10, 1000);
  PondRecordedRainRowDate.ReDim(10, 10, 1000);
  PondRecordedRainRowTime.ReDim(10, 10, 1000);
  PondRiverLevel.ReDim(10, 10, 1440);
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      PondPresent(i, j) = 1;
      // Index and position map to each other one to one, so the two tables must agree: pond j of a
      // stage stands at position j.
      PondPositionOfIndex(i, j) = static_cast<vb::Integer>(j);
      PondIndexAtPosition(i, j) = static_cast<vb::Integer>(j);
      // The numbers run from 11 to 110 without a repeat: pond (1, 10) gets 20 and pond (2, 1) gets
      // 21, so no two ponds share a file name or title.
      PondFileNames(i, j) = (Folder() / ("p" + std::to_string(i * 10 + j) + ".dat")).string();
      PondTitle(i, j) = "調節池" + std::to_string(i * 10 + j);
      PondArrivalTime(i, j) = 30;
      PondCatchmentRowCount(i, j) = 10;
      for (int r = 1; r <= 10; ++r) {
        PondRowArea(i, j, r) = 1.25 * r;
        PondRowRunoffCoef(i, j, r) = 0.9f;
        PondLandUseName(i, j, r) = "宅地";
      }
      // The flag changes just the waveform kind and the row count. The 1000 rows are filled below
      // in both cases, so the model in memory is otherwise the same.
      PondRainWaveform(i, j) = recordedRain ? 5 : 2;
      PondRecordedRainRows(i, j) = recordedRain ? 1000 : 0;
      PondRecordedRainPitch(i, j) = 5;
      for (int r = 1; r <= 1000; ++r) {
        PondRecordedRain(i, j, r) = 0.5 * (r % 7);
        PondRecordedRainRowDate(i, j, r) = "2004.02.28";
        PondRecordedRainRowTime(i, j, r) = "23:50";
      }
      PondOutletCount(i, j) = 10;
      PondCaseCount(i, j) = 5;
      PondHasOutlets(i, j) = 1;
      // Runs one row past the outlet count of 10: row 11 is the one the reference network uses for
      // the spillway.
      for (int f = 1; f <= 11; ++f) {
        PondSillHeight(i, j, f) = 10.0 + f * 0.1;
        for (int k = 1; k <= 5; ++k) {
          PondOutletType(i, j, f, k) = 1;
          PondOutletHeight(i, j, f, k) = 0.5f;
          PondOutletWidth(i, j, f, k) = 0.6f;
          PondFacilityCoef(i, j, f, k) = 0.6;
          PondFacilityName(i, j, f, k) = "施設-" + std::to_string(f);
        }
      }
      PondHfvInputRows(i, j) = 100;
      PondHfvRecalcRows(i, j) = 100;
      for (int r = 1; r <= 100; ++r) {
        PondHfvLevel(i, j, r) = 10.0 + r * 0.05;
        PondHfvArea(i, j, r) = 1000.0 + r;
        PondHfvVolume(i, j, r) = 50.0 * r;
        // The working table repeats the typed one, so both hold the same 100 rows, from level
        // 10.05 to 15.0.
        PondWorkLevel(i, j, r) = PondHfvLevel(i, j, r);
        PondWorkArea(i, j, r) = PondHfvArea(i, j, r);
        PondWorkVolume(i, j, r) = PondHfvVolume(i, j, r);
      }
      PondRiverLevelEffect(i, j) = 1;
      PondRiverLevelSource(i, j) = 2;
      PondRiverLevelCount(i, j) = 1440;
      // Rises from 9.501 to 10.94. No value is zero, which BM_SaveAndReadBack relies on when it
      // tests the last one.
      for (int t = 1; t <= 1440; ++t) PondRiverLevel(i, j, t) = 9.5 + 0.001 * t;
    }
  }
  CurrentStage = 10;
  CurrentColumn = 1;
}

// Saves from the last stage's first pond, where the full project leaves the current pond.
bool SaveFromLastStage(vb::String path) {
  // Set again before each save, because ReadIntoFirstPond leaves the current pond at (1, 1);
  // otherwise later rounds of the save-and-read loop would save from another pond.
  CurrentStage = 10;
  CurrentColumn = 1;
  return SaveProjectFile(path);
}

// Reads into the first pond; false when the reading reported an error.
bool ReadIntoFirstPond(vb::String path) {
  CurrentStage = 1;
  CurrentColumn = 1;
  // Cleared first, so that an error left by earlier work is not taken for one of this reading.
  DataErrorState = 0;
  LoadProjectFile(path);
  return DataErrorState == 0;
}

void BM_SaveProject(benchmark::State& state) {
  BuildFullProject(state.range(0) != 0);
  for (auto _ : state) {
    vb::String path = (Folder() / "full.trv").string();
    if (!SaveFromLastStage(path)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The file is written once, before the timing, and each iteration reads that same file over the
// state the previous one left.
void BM_ReadProject(benchmark::State& state) {
  BuildFullProject(state.range(0) != 0);
  vb::String path = (Folder() / "full.trv").string();
  // An error reported before the loop keeps the loop from running, so no time is given for a
  // missing file.
  if (!SaveFromLastStage(path)) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (!ReadIntoFirstPond(path)) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_ReadProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveAndReadBack(benchmark::State& state) {
  BuildFullProject(state.range(0) != 0);
  for (auto _ : state) {
    vb::String path = (Folder() / "full.trv").string();
    if (!SaveFromLastStage(path)) state.SkipWithError("save failed");
    // The level is looked at only after a successful read. Pond (10, 10) was saved with 10.94 at
    // step 1440, so a zero there counts as a failed read.
    if (!ReadIntoFirstPond(path) || PondRiverLevel(10, 10, 1440) == 0) state.SkipWithError("read failed");
  }
}
BENCHMARK(BM_SaveAndReadBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
