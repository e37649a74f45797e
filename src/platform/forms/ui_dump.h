#pragma once
// A plain-text picture of what the windows show, for drivers outside the process (the road tests
// run the program on an X server and act with the real mouse and keyboard). With TARVO_UI_DUMP set
// to a folder, "ui.txt" there is rewritten shortly after the screens change and whenever a driver's
// sync marker has been handled (ui_sync.h): its state line, every visible form with its window and
// its controls (name, index, screen rectangle in pixels, enabled, text), the visible cells of its
// grids, the texts of the page each preview shows, and the other top-level windows (message boxes,
// dialogs) with their labels and buttons. Every report document finished is kept there as
// "report.doc" (the page model's document file), for the drivers to look over its pages. It only
// reads; nothing in the program depends on it.
#include <string>

namespace vb {

// Starts the dump when TARVO_UI_DUMP names a folder; does nothing otherwise.
void InstallUiDumpFromEnvironment();
// The dump as it would be written now.
std::string UiDumpText();

}  // namespace vb
