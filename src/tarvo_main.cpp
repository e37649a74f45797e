#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/startup.h"
#include "platform/forms/form.h"
#include "platform/forms/ui_dump.h"
#include "platform/runtime/vb_types.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; data files always use a period
  // Headless nobody can answer the menu: the program ends after its start-up.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) ::setenv("TARVO_EXIT_AFTER_START", "1", 0);
  // The program lives while its main window does; windows hidden between screens must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  vb::InstallUiDumpFromEnvironment();
  int rc = 0;
  try {
    rc = app::Main();
  } catch (const vb::RuntimeError& e) {
    std::fprintf(stderr, "tarvo: %s\n", e.what());
    return 1;
  }
  if (rc != 0) return rc;
  for (vb::Form* f : vb::Form::AllForms())
    if (f->Loaded() && f->Visible()) return QApplication::exec();
  return 0;
}
