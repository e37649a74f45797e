// The simulation window: an export of about 500 frames of the normal window drawn, saved and
// written as a video (budget 10 s); a long run of 2,175 frames (budget 60 s, resident memory under
// 300 MB); and one replay step of 25 ponds drawn (budget 40 ms, so that the timer's fastest speed
// holds).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>

#include "../tests/animation/calculated_network.h"
#include "animation/animation.h"
#include "model/model_state.h"
#include "offscreen_application.h"

namespace {

// The run's data folder: one of its own, removed at the end (a video of the long run is large).
std::string DataFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/animation_bench_XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    std::filesystem::create_directories(dir + "/SystemData");
    return dir;
  }();
  return folder;
}

std::vector<animtest::PondSetup> Row5() { return {{3}, {4}, {5}, {6}, {7}}; }

// Exports the calculated network's animation every iteration, 10 frames a second played once,
// and counts the frames.
void TimeExport(benchmark::State& state) {
  animation::AnimationForm::FramesPerSecond = 10;
  animation::AnimationForm::RepeatCount = 1;
  auto& f = animation::Animation.Get();
  f.Show();
  for (auto _ : state) f.CreateOrPlayAnimationAvi(1);
  state.counters["frames"] = static_cast<double>(f.FrameCaptionTotal + 1);
}

// One stage of five ponds over 100 steps: (100 + 1) x 5 = 505 frames.
void BM_ExportFiveHundredFrames(benchmark::State& state) {
  model::DataFolder = DataFolder();
  animtest::CalculatedNetwork({Row5()}, 100);
  TimeExport(state);
  animation::Animation.Unload();
}
BENCHMARK(BM_ExportFiveHundredFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Three stages of five ponds, 1,440 steps of 1 min printed every 10 min: (144 + 1) x 15 = 2,175
// frames. The peak resident size is the process's, so run it alone to read the export's own.
void BM_ExportLongRun(benchmark::State& state) {
  model::DataFolder = DataFolder();
  animtest::CalculatedNetwork({Row5(), Row5(), Row5()}, 1440, 1, 10);
  TimeExport(state);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  animation::Animation.Unload();
}
BENCHMARK(BM_ExportLongRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReplayStepOfTwentyFivePonds(benchmark::State& state) {
  model::DataFolder = DataFolder();
  animtest::CalculatedNetwork({Row5(), Row5(), Row5(), Row5(), Row5()}, 144);
  auto& f = animation::Animation.Get();
  f.Show();
  vb::Long step = 1, unused = 0;
  for (auto _ : state) {
    f.DrawAndSaveAnimationFrame(step, 0, unused);
    step = step % 144 + 1;
  }
  animation::Animation.Unload();
}
BENCHMARK(BM_ReplayStepOfTwentyFivePonds)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives in main: a static one, ended after Qt's own statics, fails at the exit.
int main(int argc, char** argv) {
  const int result = benchapp::RunInOffscreenApplication(argc, argv);
  std::error_code ignored;
  std::filesystem::remove_all(DataFolder(), ignored);
  return result;
}
