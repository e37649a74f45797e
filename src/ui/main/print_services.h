#pragma once
// The print services the main window calls: the report dispatcher with the main window's progress
// bar, and the preview and output window.
#include <functional>

#include "platform/pagemodel/print_target.h"
#include "platform/runtime/vb_types.h"

namespace model {
extern vb::Single MmPerPoint;
}  // namespace model

namespace ui {

// With onePage 1 the dispatcher prepares the current pond's results for one graph; with 0 it
// produces the whole report.
void PrintSelectedCalculationReportFromMenu(pagemodel::PrintTarget& target, vb::Integer onePage,
                                            const std::function<void(vb::Integer)>& progress);
void ShowKPrinter();

}  // namespace ui
