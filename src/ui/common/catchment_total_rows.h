#pragma once
// The total rows under a catchment grid that totals its rows by zone (infiltration-treated,
// direct runoff, ...): one label array a column, Label21 the row's caption, Label6 the area and
// the others under the grid's further columns, one element a row. A screen takes it as a second
// base after vb::Form. Control arrays create their labels only when loaded, so the base leaves the
// form's creation order, tab order and stacking as the screen's own members make them; load the
// elements on the form itself, which outlives this base.
#include "platform/forms/vbforms.h"

namespace ui {

struct CatchmentTotalRows {
  vb::ControlArray<vb::Label> Label21{"Label21"};
  vb::ControlArray<vb::Label> Label6{"Label6"};
  vb::ControlArray<vb::Label> Label7{"Label7"};
  vb::ControlArray<vb::Label> Label8{"Label8"};
  vb::ControlArray<vb::Label> Label9{"Label9"};
  vb::ControlArray<vb::Label> Label10{"Label10"};
  vb::ControlArray<vb::Label> Label11{"Label11"};
  vb::ControlArray<vb::Label> Label26{"Label26"};
  vb::ControlArray<vb::Label> Label31{"Label31"};
};

}  // namespace ui
