// The common start of the facility sheets' input-items form.
#include "reports/facility_input_sheets.h"

#include "print/print_text.h"

namespace reports {

void PrintInputItemsTitle(vb::Single scale, vb::Single& x, vb::Single& y, vb::Single& height,
                          const vb::String& title) {
  x = 5 * scale;
  y = 5 * scale;
  height = scale <= 1 ? 2.0F : (scale <= 2 ? 3.0F : 4.0F);
  print::PrintTextAt(x, y, 0, title, 6, height, 9);
}

}  // namespace reports
