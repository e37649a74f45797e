#pragma once
// The layout the catchment tables of the conditions chapter share: narrow tables side by side,
// the pond title over a table and the look-ahead to the next pond's table.
#include <functional>

#include "model/number_format.h"
#include "model/print_state.h"
#include "platform/runtime/vb_types.h"

namespace reports {

// What the tables' builders write with: a cell of the table being built, and a figure padded to
// its mask as the cells show it.
namespace catchment_table {
inline vb::String& Cell(int row, int col) { return model::PrintTableCells(row, col); }
template <typename T>
vb::String F(T v, const char* mask) {
  return model::FormatNumberPadded(v, mask);
}
}  // namespace catchment_table

// Position of the current table in its row of side-by-side tables, 0 for the first.
extern vb::Integer PrintNarrowTableIndex;

// Places the next table in the row (a wide one always starts it); returns its x offset and may
// move PrintCurrentLine back to the row's first line or on to a new row.
vb::Single PlaceCatchmentTable(bool narrow, vb::Integer& rowHeight);
// "2段目③" and "(file)(最終池)" on the next line from x0.
void PrintCatchmentTitle(int s, int c, vb::Integer stageNumber, vb::Single x0);
// Whether the walk's next pond exists, matches (same(s, c)) and its table fits beside this one.
bool NextTableBeside(int s, int c, vb::Integer stagePondCount, const std::function<bool(int, int)>& same);

}  // namespace reports
