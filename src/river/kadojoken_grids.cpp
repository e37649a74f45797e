// The three grids of the river conditions screen: catchments, typed levels and section points,
// their cell commits, row insertion and deletion, clearing and clipboard exchange.
#include <algorithm>
#include <cmath>
#include <functional>

#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/screen_state.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_number.h"
#include "print/forms/grid_cell_editor.h"
#include "calc/river_conditions.h"
#include "river/kadojoken.h"
#include "river/kadojoken_parts.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"

namespace river {

using calc::RecountChannelPoints;
using calc::RecountRiverCatchments;
using calc::RecountRiverLevels;
using calc::kChannelPoints;
using calc::kRiverCatchmentRows;

namespace {

// A cell of grid 1 (catchment area, runoff coefficient of 0 to 1), 2 (a level, any sign) or 3 (a
// section point) by the entry rule, into v; "" when taken.
vb::String RiverCellRefusal(Single grid, Long col, const vb::String& text, double& v) {
  // The number type follows the storage: areas are Double and coefficients Single, so the range
  // check differs by column. The same split applies below to levels (Double) and points (Single).
  if (grid == 1) {
    return ui::CatchmentNumberRefusal(text, kAreaMask, col == 2,
                                      col == 2 ? print::NumberRoom::Holds::Single : print::NumberRoom::Holds::Double, v);
  }
  print::NumberRoom room;
  room.mask = grid == 2 ? kLevelMask : kPointMask;
  room.holds = grid == 2 ? print::NumberRoom::Holds::Double : print::NumberRoom::Holds::Single;
  return print::NumberRefusal(text, room, v);
}

vb::Double& Area(long r) { return PondRiverCatchmentArea(S(), C(), r); }
Single& Coef(long r) { return PondRiverRunoffCoefficient(S(), C(), r); }
vb::Double& Level(long r) { return PondRiverLevel(S(), C(), r); }
Single& PointX(long r) { return PondChannelPointX(S(), C(), 1, 1, r); }
Single& PointY(long r) { return PondChannelPointY(S(), C(), 1, 1, r); }
// The third dimension is the row index. An array not yet dimensioned has no bound to ask for, so
// it counts as 0 places and the loops over levels do nothing.
long LevelPlaces() { return PondRiverLevel.IsDimensioned() ? PondRiverLevel.UBound(3) : 0; }

void TableFull(const char* what) { ui::RefuseInput(vb::String(what) + "\r\n行を追加できません"); }

// The stored rows behind a grid: their count, how many there may be, the refusal when full, how
// a row is copied to another place or emptied, and whether it holds a value.
struct RowList {
  // Returns a reference so that the new count can be written back through it. The count is kept as
  // a Single, hence the rounding where it is used.
  Single& (*count)();
  long capacity;
  const char* full;
  std::function<void(long to, long from)> copy;
  std::function<void(long row)> clear;
  std::function<bool(long row)> holds;
};

// Searches from the bottom, so gaps do not matter: with values in rows 1, 2 and 5 the result is 5.
// It is 0 when no row holds a value.
long LastHeldRow(const RowList& list) {
  for (long r = list.capacity; r >= 1; --r)
    if (list.holds(r)) return r;
  return 0;
}

// An empty row put in at the cursor row (insert 1), or the cursor row taken out (remove 1), for
// any row of the list: rows held past the count (values the count rule leaves out) move with the
// others. False when the list is full, after the refusal.
bool InsertOrRemoveRow(const RowList& list, Integer& cursorRow, Integer insert, Integer remove) {
  long r = cursorRow;
  long n = std::lround(list.count());
  // A cursor past the list is no error: nothing changes and the caller redraws as usual.
  if (r > list.capacity) return true;
  // Without a chosen row the operation applies to row 1, and the shared cursor is moved there too.
  if (r == 0) r = cursorRow = 1;
  // With a count of 3 and a value held in row 5, last is 5, so rows 4 and 5 are shifted as well
  // instead of being overwritten or left behind.
  const long last = std::max(n, LastHeldRow(list));
  if (insert == 1) {
    // An insertion pushes row last to last + 1, so a held row in the final place blocks it even
    // when the count is lower.
    if (n >= list.capacity || last >= list.capacity) {
      TableFull(list.full);
      return false;
    }
    // Runs from the bottom up so that no row is overwritten before it is copied. For r = 2 and
    // last = 4: 4 goes to 5, 3 to 4, 2 to 3, then row 2 is emptied.
    for (long i = last + 1; i >= r + 1; --i) list.copy(i, i - 1);
    list.clear(r);
    // The count grows only if the new row lies within it. With a count of 3, inserting at row 2
    // gives 4, and inserting at row 5 leaves 3.
    if (r <= n) ++n;
    if (r <= last) GridValuesEdited = 1;
  } else if (remove == 1 && last >= 1) {
    // Runs top down, the reverse of the insertion. For r = 2 and last = 4: 3 goes to 2, 4 to 3,
    // and row 4, now a duplicate, is emptied.
    for (long i = r; i <= last - 1; ++i) list.copy(i, i + 1);
    // A cursor below the last held row has nothing to take out, so neither the data nor the edit
    // mark changes.
    if (r <= last) {
      list.clear(last);
      GridValuesEdited = 1;
    }
    if (r <= n) --n;
  }
  list.count() = static_cast<Single>(n);
  return true;
}

}  // namespace

void KadojokenForm::WireGrids() {
  // Enter walks along the row, then to the next row; the last row wraps to the first.
  auto twoColumns = [](vb::FlexGrid& g, Long lastRow) {
    // The grid is captured by reference and the row limit by value; both outlive this factory
    // call.
    return [&g, lastRow] {
      if (g.Col() == 1) {
        g.SetCol(2);
      } else {
        g.SetCol(1);
        g.SetRow(g.Row() < lastRow ? g.Row() + 1 : 1);
      }
    };
  };
  struct Editor {
    vb::FlexGrid* grid;
    vb::TextBox* box;
    bool (KadojokenForm::*commit)(Long row, Long col);
    std::function<void()> nextCell;
  };
  const Editor editors[3] = {
      {&fa, &Text, &KadojokenForm::CommitCatchment, twoColumns(fa, kRiverCatchmentRows)},
      {&fb, &Text5, &KadojokenForm::CommitLevel,
       [this] {
         // Levels have one value column, so Enter only moves down and stays on the last step. The
         // step count is read at each key press, not when the grid is wired.
         if (fb.Row() < riverLevelStepCount_) fb.SetRow(fb.Row() + 1);
       }},
      {&fc, &Text18, &KadojokenForm::CommitPoint, twoColumns(fc, kChannelPoints)}};
  for (const Editor& e : editors) {
    print::GridCellEditing editing;
    // The member pointer is copied into the handler because e refers to a table that is gone when
    // this method returns.
    editing.committed = [this, commit = e.commit](Long row, Long col, bool) { return (this->*commit)(row, col); };
    editing.nextCell = e.nextCell;
    print::WireGridCellEditor(*e.grid, *e.box, editing);
  }

  // The level and point grids record the cursor row for row insertion and deletion. The key
  // handler is copied after the cell editor is wired, so wrapping it keeps the editor working; the
  // row is noted before that handler runs.
  for (vb::FlexGrid* g : {&fb, &fc}) {
    auto open = g->KeyPress;
    g->KeyPress = [this, g, open](Integer& KeyAscii) {
      riverGridCursorRow_ = static_cast<Integer>(g->Row());
      open(KeyAscii);
    };
    g->MouseUp = [this, g](Integer, Integer, Single, Single) { riverGridCursorRow_ = static_cast<Integer>(g->Row()); };
  }
  const std::pair<vb::FlexGrid*, Single> grids[3] = {{&fa, 1}, {&fb, 2}, {&fc, 3}};
  for (const auto& [g, number] : grids) {
    // A structured binding cannot be captured by a lambda in C++17, so number and pointer are
    // first copied into ordinary variables.
    const Single n = number;
    vb::FlexGrid* grid = g;
    grid->MouseDown = [this, grid, n](Integer button, Integer, Single, Single) {
      // Other buttons fall through without opening the clipboard menu.
      if (button != vb::vbRightButton) return;
      ui::RunGridClipboardMenu(
          *this, *grid, menuChoice_, [this, n](Long c1, Long c2, Long r1, Long r2) { CutRiverGridCells(c1, c2, r1, r2, n); },
          [this, n](Long c1, Long c2, Long r1, Long r2) { CopyRiverGridCells(c1, c2, r1, r2, n); },
          [this, n](Long c1, Long r1) { PasteRiverGridCells(c1, r1, n); });
    };
  }
}

bool KadojokenForm::CommitCatchment(Long row, Long col) {
  // Cells outside the stored table are accepted without action, so the editor is not held on them.
  if (row < 1 || row > kRiverCatchmentRows || col < 1 || col > 2) return true;
  double v = 0;
  const vb::String refusal = RiverCellRefusal(1, col, fa.TextMatrix(row, col), v);
  if (refusal.empty()) {
    if (col == 1)
      Area(row) = v;
    else
      Coef(row) = static_cast<Single>(v);
  }
  // The cell is rewritten from storage in both cases: an accepted number appears in the mask's
  // format, and a refused one gives way to the earlier value before the message is shown.
  fa.SetTextMatrix(row, col, FormatNumberPadded(col == 1 ? Area(row) : double(Coef(row)), kAreaMask));
  if (!refusal.empty()) {
    ui::RefuseInput(refusal);
    return false;
  }
  // The recount comes first so that the totals are shown from the updated count.
  RecountRiverCatchments();
  ShowTotals();
  return true;
}

bool KadojokenForm::CommitLevel(Long row, Long col) {
  riverGridCursorRow_ = static_cast<Integer>(row);
  // The row must lie within both the calculation steps and the array. With 100 steps but 80
  // places, row 90 stores nothing.
  if (row < 1 || row > std::min<long>(riverLevelStepCount_, LevelPlaces()) || col != 2) return true;
  double v = 0;
  const vb::String refusal = RiverCellRefusal(2, col, fb.TextMatrix(row, col), v);
  if (refusal.empty()) Level(row) = v;
  fb.SetTextMatrix(row, col, FormatNumberPadded(Level(row), kLevelMask));
  if (!refusal.empty()) {
    ui::RefuseInput(refusal);
    return false;
  }
  RecountRiverLevels(riverLevelStepCount_);
  return true;
}

bool KadojokenForm::CommitPoint(Long row, Long col) {
  riverGridCursorRow_ = static_cast<Integer>(row);
  if (row < 1 || row > kChannelPoints || col < 1 || col > 2) return true;
  double typed = 0;
  const vb::String refusal = RiverCellRefusal(3, col, fc.TextMatrix(row, col), typed);
  // A reference to the stored coordinate, so the redisplay below shows the new value or, after a
  // refusal, the unchanged one.
  Single& v = col == 1 ? PointX(row) : PointY(row);
  if (refusal.empty()) v = static_cast<Single>(typed);
  fc.SetTextMatrix(row, col, FormatNumberPadded(v, kPointMask));
  if (!refusal.empty()) {
    ui::RefuseInput(refusal);
    return false;
  }
  RecountChannelPoints();
  // The sketch is redrawn from 4 points upward and only while it is visible; it is cleared first
  // so that the old outline does not remain under the new one.
  if (PondChannelPointCount(S(), C(), 1, 1) >= 4 && Picture1.Visible()) {
    Picture1.Cls();
    DanmenK();
  }
  return true;
}

void KadojokenForm::InsertDelete(Integer insert, Integer remove) {
  // Built on each call, so the capacity reflects the present step count and array size. With no
  // places at all, an insertion from an unset cursor ends in the refusal.
  const RowList levels{[]() -> Single& { return PondRiverLevelCount(S(), C()); },
                       std::min<long>(riverLevelStepCount_, LevelPlaces()), "河川水位は計算時刻の数までです",
                       [](long to, long from) { Level(to) = Level(from); }, [](long row) { Level(row) = 0; },
                       [](long row) { return Level(row) != 0; }};
  if (InsertOrRemoveRow(levels, riverGridCursorRow_, insert, remove)) ShowLevels();
  fb.SetFocus();
}

void KadojokenForm::InsertDelete2(Integer insert, Integer remove) {
  // A row counts as held when either coordinate is not 0, so a point at (0, 0) past the count is
  // treated as an empty row.
  const RowList points{[]() -> Single& { return PondChannelPointCount(S(), C(), 1, 1); }, kChannelPoints,
                       "座標は50点までです",
                       [](long to, long from) {
                         PointX(to) = PointX(from);
                         PointY(to) = PointY(from);
                       },
                       [](long row) { PointX(row) = PointY(row) = 0; },
                       [](long row) { return PointX(row) != 0 || PointY(row) != 0; }};
  if (!InsertOrRemoveRow(points, riverGridCursorRow_, insert, remove)) {
    fc.SetFocus();
    return;
  }
  const long n = std::lround(PondChannelPointCount(S(), C(), 1, 1));
  // A point held past the count is shown too.
  for (Long row = 1; row <= kChannelPoints; ++row) {
    // With a count of 4 and a value held in row 6, rows 1 to 4 and 6 are shown and row 5 is blank.
    // A (0, 0) point within the count still appears as zeros.
    const bool shown = row <= n || points.holds(row);
    for (Long col = 1; col <= 2; ++col)
      fc.SetTextMatrix(row, col, shown ? FormatNumberPadded(col == 1 ? PointX(row) : PointY(row), kPointMask)
                                       : vb::String());
  }
  fc.SetFocus();
}

void KadojokenForm::Dispfa() {
  for (Long r = 1; r <= kRiverCatchmentRows; ++r) {
    // Both area and coefficient must be above 0. An incomplete row is skipped and keeps the text
    // it has.
    if (!(Area(r) > 0 && Coef(r) > 0)) continue;
    fa.SetTextMatrix(r, 1, FormatNumberPadded(Area(r), kAreaMask));
    fa.SetTextMatrix(r, 2, FormatNumberPadded(Coef(r), kAreaMask));
  }
}

void KadojokenForm::Dispfc() {
  for (Long r = 1; r <= kChannelPoints; ++r) {
    // One coordinate above 0 is enough, since a section may well have points on an axis.
    if (!(PointX(r) > 0 || PointY(r) > 0)) continue;
    fc.SetTextMatrix(r, 1, FormatNumberPadded(PointX(r), kPointMask));
    fc.SetTextMatrix(r, 2, FormatNumberPadded(PointY(r), kPointMask));
  }
}

void KadojokenForm::ClearLevels() {
  // The grid has a row for each step, but storage may reach less far, so text and values are
  // cleared up to separate limits.
  const long places = std::min<long>(riverLevelStepCount_, LevelPlaces());
  for (Long r = 1; r <= riverLevelStepCount_; ++r) fb.SetTextMatrix(r, 2, "");
  for (long r = 1; r <= places; ++r) Level(r) = 0;
  GridValuesEdited = 1;
  // Without steps there is no data row to select.
  if (riverLevelStepCount_ > 0) fb.Select(1, 2);
}

void KadojokenForm::ClearPoints() {
  for (Long r = 1; r <= kChannelPoints; ++r) {
    fc.SetTextMatrix(r, 1, "");
    fc.SetTextMatrix(r, 2, "");
    PointX(r) = PointY(r) = 0;
  }
  GridValuesEdited = 1;
  fc.Select(1, 1);
}

// After a cut or paste; the catchment count, total and mean follow the rows at once.
void KadojokenForm::RedisplayGrid(Single grid) {
  if (grid == 1) {
    Dispfa();
    // Counted again before the totals are shown, because cut and paste change the rows without
    // passing through CommitCatchment.
    RecountRiverCatchments();
    ShowTotals();
  } else if (grid == 2) {
    ShowTypedLevels();
  } else {
    Dispfc();
  }
}

vb::FlexGrid& KadojokenForm::Grid(Single grid) { return grid == 1 ? fa : grid == 2 ? fb : fc; }

void KadojokenForm::CopyRiverGridCells(Long c1, Long c2, Long r1, Long r2, Single grid) {
  CopyGridBlock(Grid(grid), c1, c2, r1, r2);
}

void KadojokenForm::CutRiverGridCells(Long c1, Long c2, Long r1, Long r2, Single grid) {
  vb::FlexGrid& g = Grid(grid);
  // The copy makes the same test but returns silently, so without this line a block starting in
  // the fixed cells would be erased without reaching the clipboard.
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  CopyRiverGridCells(c1, c2, r1, r2, grid);
  // The selection may be given beyond the grid, and is cut to the last existing row and column.
  const Long lastRow = std::min<Long>(r2, g.Rows() - 1), lastCol = std::min<Long>(c2, g.Cols() - 1);
  for (Long r = r1; r <= lastRow; ++r) {
    for (Long col = c1; col <= lastCol; ++col) g.SetTextMatrix(r, col, "");
    // Each kind of value has its own storage limit, checked separately from the grid's row count.
    if (grid == 1 && r <= kRiverCatchmentRows) {
      Area(r) = 0;
      Coef(r) = 0;
    } else if (grid == 2 && r <= LevelPlaces()) {
      Level(r) = 0;
    } else if (grid == 3 && r <= kChannelPoints) {
      PointX(r) = PointY(r) = 0;
    }
  }
  RedisplayGrid(grid);
}

void KadojokenForm::PasteRiverGridCells(Long c1, Long r1, Single grid) {
  vb::FlexGrid& g = Grid(grid);
  // The row's two value cells, as the grid holds them after the paste: the pasted ones were judged,
  // the others show what the row holds.
  auto read = [&g, grid](Long r, Long col) {
    double v = 0;
    // A cell left out of the paste may hold text that the entry rule refuses; Val then takes its
    // leading number, or 0 for a blank cell.
    if (!RiverCellRefusal(grid, col, g.TextMatrix(r, col), v).empty()) v = vb::Val(g.TextMatrix(r, col));
    return v;
  };
  const auto refusal = [grid](Long, Long col, const vb::String& text) {
    double v = 0;
    // Columns without a stored value are not judged. For levels only column 2 counts, so text
    // pasted into another column passes.
    return (grid == 2 && col != 2) || col < 1 || col > 2 ? vb::String() : RiverCellRefusal(grid, col, text, v);
  };
  // Called once a row's texts are in the grid. Both value cells are read back from there, so a
  // paste into one column keeps the other's shown value.
  const bool pasted = PasteGridBlock(g, c1, r1, [grid, read](Long r, Long, Long) {
    if (grid == 1 && r <= kRiverCatchmentRows) {
      Area(r) = read(r, 1);
      Coef(r) = static_cast<Single>(read(r, 2));
    } else if (grid == 2 && r <= LevelPlaces()) {
      Level(r) = read(r, 2);
    } else if (grid == 3 && r <= kChannelPoints) {
      PointX(r) = static_cast<Single>(read(r, 1));
      PointY(r) = static_cast<Single>(read(r, 2));
    }
  }, refusal);
  if (pasted) RedisplayGrid(grid);
}

}  // namespace river
