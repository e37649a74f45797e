/*
 * Creates the PrintPreview, hands it to Control and keeps a typed pointer to it.
 */
#include "platform/printer/printer_control.h"

namespace vb {

PrinterControl::PrinterControl(Container& container, const String& name)
    : Control(container, new printer::PrintPreview, name),
      preview_(static_cast<printer::PrintPreview*>(Widget())) {}

}  // namespace vb
