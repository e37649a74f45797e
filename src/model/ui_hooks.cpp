/*
 * Each forwarder tests its hook before the call, because invoking an empty std::function would
 * throw std::bad_function_call.
 */
#include "model/ui_hooks.h"

namespace model {

ModelUi& Ui() {
  static ModelUi ui;
  return ui;
}

void UiBeep() {
  if (Ui().beep) Ui().beep();
}

void UiMessage(const vb::String& text, const vb::String& title) {
  if (Ui().message) Ui().message(text, title);
}

bool UiQuestion(const vb::String& text, const vb::String& title) {
  return Ui().question ? Ui().question(text, title) : false;
}

}  // namespace model
