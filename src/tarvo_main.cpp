#include <QApplication>

#include "app/startup.h"
#include "platform/forms/form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program lives while its main window does; windows hidden between screens must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  app::ProgramEndHook() = [] { QCoreApplication::quit(); };
  const int rc = app::Main();
  if (rc != 0) return rc;
  for (vb::Form* f : vb::Form::AllForms())
    if (f->Loaded() && f->Visible()) return QApplication::exec();
  return 0;
}
