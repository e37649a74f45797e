#pragma once
// Message boxes, the Yes/No question and the beep. All go through the UI service: interactively a
// real box, under a test script the queued answer (or the default button). Every box is recorded with
// its title, text and buttons. An empty title is the program's title (App.Title).
#include "platform/runtime/vb_types.h"

namespace vb {

// MsgBox styles: buttons + icon + default button.
enum : Integer {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// MsgBox results.
enum : Integer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The program as the boxes know it.
struct AppObject {
  String Title = "ＴＡＲＶＯ-１ For Windows";
};
inline AppObject App;

// Shows a box and returns the button chosen. Line breaks in the prompt are CR LF (LF also works).
Integer MsgBox(const String& prompt, Integer buttons = vbOKOnly, const String& title = {});
// The Yes/No question of the utility library: returns vbYes (6) or vbNo (7).
Integer Question(const String& title, const String& text, Integer buttons = vbYesNo);
// The error beep.
void Beep();

}  // namespace vb
