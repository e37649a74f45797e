#pragma once
// Program-wide services of the screens: DoEvents, the screen object (the hourglass pointer, the
// display size, the active form and control), a short blocking wait, and the printers list.
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

class Form;
class Control;

// Lets pending events run (paint, timers, posted work) and runs the focus events that handlers have
// left pending; returns the number of forms shown.
Integer DoEvents();

struct ScreenObject {
  // vbHourglass shows the wait pointer over every window until vbDefault.
  Integer MousePointer() const;
  void SetMousePointer(Integer pointer);
  Single Width() const;
  Single Height() const;
  Single TwipsPerPixelX() const { return 15; }
  Single TwipsPerPixelY() const { return 15; }
  Form* ActiveForm() const;
  Control* ActiveControl() const;
};
inline ScreenObject Screen;

// Blocks the program for the given milliseconds (the start screen's wait); under a test script it
// returns at once and records the wait.
void SleepMs(Long milliseconds);

// The installed printers; empty is a normal state. Tests may set a list of their own.
std::vector<String> PrinterNames();
String DefaultPrinterName();
void SetTestPrinters(const std::vector<String>& names, const String& defaultName);
void ClearTestPrinters();

}  // namespace vb
