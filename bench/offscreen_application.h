#pragma once
// The application the screen benchmarks run in: offscreen unless a platform is set, message boxes
// scripted (no person answers them).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include "platform/dialogs/ui_service.h"

namespace benchapp {

inline void OffscreenApplication() {
  static int argc = 1;
  static char name[] = "tarvo_bench";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  vb::UiService::Instance().SetScripted(true);
}

// The main of a benchmark that drives screens with vb::ScreenDriver: its application lives in
// main, because a static one would outlive Qt's own statics (the pointing device that the
// driver's mouse events bring among them) and fail at the exit.
inline int RunInOffscreenApplication(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  vb::UiService::Instance().SetScripted(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchapp
