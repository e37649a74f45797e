// The automatic-design panel on the main window, driven as a user drives it: each option chosen
// and started with 計算開始 on the first pond of the reference network, timed from the click until
// the result frame, the panel's graph and the result page are drawn and the window has settled
// (the calculation of BM_AutoDesignOnReferenceNetwork, with the window); and the drawing after a
// run alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "app/startup.h"
#include "bench/fresh_user.h"
#include "bench/offscreen_application.h"
#include "bench/reference_network.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/settings_record.h"
#include "platform/forms/screen_driver.h"
#include "ui/main/modelmenu.h"

namespace {

using namespace benchnet;

// The user's home of the run: a folder of its own, removed at the end.
std::string Home() {
  static const std::string home = benchapp::MakeHome("autodesign_panel_bench");
  return home;
}

// A user's data folder of their own, the settings as a first start leaves them.
void FreshUser() { benchapp::FreshUser(Home(), 2); }

// The main window over the reference network, pond (1, 1) current with its results on the pages
// and the panel's menu shown, as after a click on the pond.
ui::ModelmenuForm& MainWindowOverTheNetwork(vb::ScreenDriver& ui) {
  FreshUser();
  ui::ModelmenuForm& m = ui.Show(ui::Modelmenu);
  SetUpAutoDesignNetwork();
  NetworkEditState = 2;
  PondClickMode = 2;
  ComputeEnteredNetwork();
  m.Nashing(3, "true");
  m.AutoPanel.Frame2.SetVisible(true);
  m.AutoPanel.Jmenuno();
  m.AutoPanel.Frame2Set();
  m.Printerprintm(1);
  ui.Settle();
  return m;
}

// The entered network again, no option of the panel run on the pond.
void BackToTheEnteredPond() {
  ComputeEnteredNetwork();
  for (Integer f = 1; f <= 4; ++f) PondAutoCalcMenuFlags(1, 1, f) = f == 1 ? 1 : 0;
  ui::SetAutoDesignResultUnsaved(false);
  SquareOrificeUnderBothLimits();
}

vb::OptionButton& OptionOf(ui::AutoDesignPanel& p, Integer state) {
  return state == 2 ? p.Option3 : state == 3 ? p.Option4 : p.Option5;
}

void BM_AutoDesignPanelOnReferenceNetwork(benchmark::State& state) {
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = MainWindowOverTheNetwork(ui);
  ui::AutoDesignPanel& panel = m.AutoPanel;
  const Integer option = static_cast<Integer>(state.range(0));
  int routings = 0;
  CountRoutings(routings);
  for (auto _ : state) {
    state.PauseTiming();
    BackToTheEnteredPond();
    routings = 0;
    ui.ClearRecord();
    ui.Click(OptionOf(panel, option));
    // Δt = 1 minute: the smallest-pond search asks whether to go on
    if (option == 3) ui.AnswerYes();
    state.ResumeTiming();
    ui.Click(panel.Command2);
    benchmark::DoNotOptimize(panel.Label34.Caption());
  }
  CountSearchResults(state, routings);
  state.counters["messages"] = static_cast<double>(ui.MessageTexts().size());
}
BENCHMARK(BM_AutoDesignPanelOnReferenceNetwork)->Apply(EachAutoDesignOption);

// What the panel draws after the calculation of a run: the pond's level-volume graph before it,
// the routing graph and the result page after it, and the window's redraw.
void BM_AutoDesignPanelDrawingOfARun(benchmark::State& state) {
  vb::ScreenDriver ui;
  ui::ModelmenuForm& m = MainWindowOverTheNetwork(ui);
  ui::MainWindowHooks& h = m.AutoPanel.hooks;
  for (auto _ : state) {
    h.printerprintm(2);
    h.resetPanelPreview();
    h.printerprintm(3);
    h.refresh();
    h.resultPageControls();
    h.printerprintm(1);
    ui.Settle();
  }
  state.counters["pages"] = m.Printer2.PageCount();
}
BENCHMARK(BM_AutoDesignPanelDrawingOfARun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = benchapp::RunInOffscreenApplication(argc, argv);
  std::error_code ignored;
  std::filesystem::remove_all(Home(), ignored);
  return result;
}
