#pragma once
// The user-interface services the data model needs: a beep, an OK message box and a Yes/No
// question. The screens install the real ones; tests install recorders. Without them a message
// is dropped and a question is answered No.
#include <functional>

#include "platform/runtime/vb_types.h"

namespace model {

struct ModelUi {
  std::function<void()> beep;
  // title "" shows the program's own title.
  std::function<void(const vb::String& text, const vb::String& title)> message;
  // Yes/No with No as default and the stop icon; true when Yes was chosen.
  std::function<bool(const vb::String& text, const vb::String& title)> question;
};

ModelUi& Ui();

void UiBeep();
void UiMessage(const vb::String& text, const vb::String& title = {});
bool UiQuestion(const vb::String& text, const vb::String& title);

// Title of the data files' own messages.
inline constexpr const char* kMessageTitle = "ﾒｯｾｰｼﾞ";

}  // namespace model
