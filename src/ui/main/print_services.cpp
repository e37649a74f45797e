/*
 * Forwards print calls to the print module: each report gets a fresh caption object that lives
 * only for that call, and the preview window opens modally.
 */
#include "ui/main/print_services.h"

#include "print/forms/kprinter.h"
#include "print/report_dispatcher.h"

namespace model {
vb::Single MmPerPoint = 0;
}  // namespace model

namespace ui {

void PrintSelectedCalculationReportFromMenu(pagemodel::PrintTarget& target, vb::Integer onePage,
                                            const std::function<void(vb::Integer)>& progress) {
  print::ReportCaption caption;
  print::PrintSelectedCalculationReport(target, caption, onePage, progress);
}

void ShowKPrinter() { print::KPrinter->Show(vb::vbModal); }

}  // namespace ui
