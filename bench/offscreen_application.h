#pragma once
// The application the screen benchmarks run in: offscreen unless a platform is set, message boxes
// scripted (no person answers them).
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

}  // namespace benchapp
