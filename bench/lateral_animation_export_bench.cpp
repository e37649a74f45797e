// The video export of a long lateral run as a user makes it: lateral_602_table.dat opened from the
// main window's file menu (which computes its whole flood and recession at its own Δt of 10 minutes),
// the simulation window opened over it and ＡＶＩ ファイル作成 clicked, in Motion-JPEG (the default) and
// uncompressed; beside it, the drawing of the same frames by the window's own replay loop, which
// is what the export should about cost. The counters give the frames and the video's size.
#include <benchmark/benchmark.h>
#include <filesystem>

#include "animation/animation.h"
#include "bench/fresh_user.h"
#include "bench/offscreen_application.h"
#include "engine/animation_export.h"
#include "engine/animation_replay.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "platform/forms/screen_driver.h"
#include "platform/runtime/avi_file.h"
#include "ui/main/modelmenu.h"

namespace {

namespace fs = std::filesystem;
using animation::AnimationForm;

// The user's home of the run: a folder of its own, removed at the end (the videos are large).
std::string Home() {
  static const std::string home = benchapp::MakeHome("lateral_animation_export_bench");
  return home;
}

// The lateral run computed through the main window, as a first start leaves the settings.
void OpenTheLateralRun(vb::ScreenDriver& ui) {
  static bool opened = false;
  if (opened) return;
  opened = true;
  benchapp::FreshUser(Home(), 1);
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  const std::string copy = model::DataFolder + "/lateral_602_table.dat";
  fs::copy_file(std::string(TARVO_TEST_DATA) + "/model/lateral_602_table.dat", copy, fs::copy_options::overwrite_existing);
  ui.AnswerFile(copy);
  ui.ChooseMenu(m.mnuFileOpen);
  ui.Settle();
}

AnimationForm& Window(vb::ScreenDriver& ui) {
  OpenTheLateralRun(ui);
  AnimationForm::FramesPerSecond = 10;
  AnimationForm::RepeatCount = 1;
  AnimationForm& f = animation::Animation.Get();
  f.Show();
  return f;
}

// range(0): 1 Motion-JPEG, 2 uncompressed.
void BM_LateralRunVideoExport(benchmark::State& state) {
  vb::ScreenDriver ui;
  AnimationForm& f = Window(ui);
  AnimationForm::VideoCompression = state.range(0);
  const std::string video = model::DataFolder + "/Anime/Movie.avi";
  for (auto _ : state) {
    ui.AnswerOK();
    f.CreateOrPlayAnimationAvi(engine::kAnimationExport);
  }
  state.counters["steps"] = static_cast<double>(f.Replay().lastStep);
  vb::AviFileInfo got;
  if (!vb::ReadAviFileInfo(video, &got)) state.SkipWithError("no video was written");
  state.counters["frames"] = static_cast<double>(got.frameChunks);
  std::error_code none;
  state.counters["video_MB"] = static_cast<double>(fs::file_size(video, none)) / (1024.0 * 1024.0);
  fs::remove(video, none);
  animation::Animation.Unload();
  AnimationForm::VideoCompression = 0;
}
BENCHMARK(BM_LateralRunVideoExport)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The export's frames drawn by the window's replay loop, without a video.
void BM_LateralRunExportFramesDrawn(benchmark::State& state) {
  vb::ScreenDriver ui;
  AnimationForm& f = Window(ui);
  const engine::AnimationReplay& r = f.Replay();
  const auto steps = engine::AnimationPassSteps(
      r.firstStep, r.lastStep, engine::AnimationOutputInterval(model::TimeStepMinutes, model::EffectivePrintPitch()));
  for (auto _ : state) {
    vb::Long unused = 0;
    for (const vb::Long step : steps) f.DrawAndSaveAnimationFrame(step, engine::kAnimationReplay, unused);
  }
  state.counters["frames"] = static_cast<double>(steps.size());
  animation::Animation.Unload();
}
BENCHMARK(BM_LateralRunExportFramesDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The application lives in main: a static one, ended after Qt's own statics, fails at the exit.
int main(int argc, char** argv) {
  const int result = benchapp::RunInOffscreenApplication(argc, argv);
  std::error_code ignored;
  fs::remove_all(Home(), ignored);
  return result;
}
