/*
 * Holds the script side of the user interface: queues of prepared answers, scripts for modal
 * screens and the record of what was shown. Callers take answers from the front of a queue, and an
 * empty optional tells them that none is left. Errors are recorded first and then either kept for
 * the test or shown in a real box.
 */
#include "platform/dialogs/ui_service.h"

#include <typeinfo>

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/forms/form.h"
#include "platform/forms/qt_support.h"

namespace vb {

UiService& UiService::Instance() {
  // Headless (the offscreen platform) no person can answer a box: scripted from the start.
  static UiService service = [] {
    UiService s;
    // Read once, at the first call of Instance; SetScripted can change the mode later.
    s.scripted_ = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                  qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
    return s;
  }();
  return service;
}

void UiService::Reset() {
  answers_.clear();
  files_.clear();
  popups_.clear();
  scripts_.clear();
  fallback_ = nullptr;
  shown_.clear();
  unhandled_.reset();
  sleepHook_ = nullptr;
}

const UiService::ModalScript* UiService::FindModalScript(const Form& form) const {
  auto it = scripts_.find(std::type_index(typeid(form)));
  // The match is on the form's exact class. The pointer returned leads into the service, so it
  // holds only until that script is cleared or Reset runs.
  if (it != scripts_.end()) return &it->second;
  return fallback_ ? &fallback_ : nullptr;
}

void UiService::ReportUnhandledError(int number, const String& description) {
  ShownMessage m;
  m.kind = "Error";
  m.title = "実行時エラー";
  m.text = "実行時エラー '" + std::to_string(number) + "':\n\n" + description;
  m.buttons = 16;
  m.answer = 1;
  m.number = number;
  Record(m);
  if (scripted_) {
    // The first error stays until it is taken; later ones are only in the record.
    if (!unhandled_) unhandled_ = m;
    return;
  }
  QMessageBox::critical(nullptr, Q(m.title), Q(m.text));
}

std::optional<ShownMessage> UiService::TakeUnhandledError() {
  auto m = unhandled_;
  unhandled_.reset();
  return m;
}

std::optional<Integer> UiService::NextAnswer() {
  if (answers_.empty()) return std::nullopt;
  Integer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::optional<String> UiService::NextFile() {
  if (files_.empty()) return std::nullopt;
  String f = files_.front();
  files_.pop_front();
  return f;
}

std::optional<String> UiService::NextPopupChoice() {
  if (popups_.empty()) return std::nullopt;
  String p = popups_.front();
  popups_.pop_front();
  return p;
}

}  // namespace vb
