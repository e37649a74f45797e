/*
 * Answers questions about the screen, the pointer and the printers through Qt, and runs pending
 * events or waits on request. The pointer value and the test printer list are file-local
 * variables, so all callers share them. While a test list is set, both printer functions answer
 * from it and Qt is not asked. A wait asks the UI service first whether to sleep or only to
 * record.
 */
#include "platform/dialogs/services.h"

#include <optional>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QPrinterInfo>
#include <QScreen>

#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/ui_service.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_support.h"

namespace vb {

namespace {
Integer g_pointer = vbDefault;
// Unset means ask Qt; set but empty means a machine without printers.
std::optional<std::vector<String>> g_testPrinters;
String g_testDefault;
}  // namespace

Integer DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // processEvents leaves objects given to deleteLater alive, so their deletion is asked for by
  // name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  detail::FlushPendingFocus();
  Integer shown = 0;
  for (Form* f : Form::AllForms())
    if (f->Visible()) ++shown;
  return shown;
}

Integer ScreenObject::MousePointer() const { return g_pointer; }

// Qt stacks override cursors. Emptying the stack first means that two hourglass calls still need
// only one vbDefault. Other pointer values are stored and read back but show no cursor.
void ScreenObject::SetMousePointer(Integer pointer) {
  const bool wait = pointer == vbHourglass || pointer == vbArrowHourglass;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (wait) QApplication::setOverrideCursor(pointer == vbHourglass ? Qt::WaitCursor : Qt::BusyCursor);
  g_pointer = pointer;
}

Single ScreenObject::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  // 15 twips to the pixel: 1024 pixels give 15360.
  return s ? static_cast<Single>(s->geometry().width() * 15) : 0;
}

Single ScreenObject::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? static_cast<Single>(s->geometry().height() * 15) : 0;
}

Form* ScreenObject::ActiveForm() const { return Form::ActiveForm(); }

Control* ScreenObject::ActiveControl() const {
  Form* f = Form::ActiveForm();
  return f ? f->ActiveControl() : nullptr;
}

void SleepMs(Long milliseconds) {
  if (milliseconds <= 0) return;
  UiService& ui = UiService::Instance();
  if (ui.Scripted()) {
    ShownMessage m;
    m.kind = "Sleep";
    m.text = std::to_string(milliseconds);
    ui.Record(m);
    if (ui.SleepHook()) ui.SleepHook()(milliseconds);
    return;
  }
  // A real wait is capped: 90000 sleeps 60 seconds, while a scripted one records the full 90000.
  std::this_thread::sleep_for(std::chrono::milliseconds(std::min<Long>(milliseconds, 60000)));
}

std::vector<String> PrinterNames() {
  if (g_testPrinters) return *g_testPrinters;
  std::vector<String> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(S(n));
  return out;
}

String DefaultPrinterName() {
  if (g_testPrinters) return g_testDefault;
  return S(QPrinterInfo::defaultPrinterName());
}

void SetTestPrinters(const std::vector<String>& names, const String& defaultName) {
  g_testPrinters = names;
  g_testDefault = defaultName;
}

void ClearTestPrinters() {
  g_testPrinters.reset();
  g_testDefault.clear();
}

}  // namespace vb
