// The grids of the river channel screen: editing and storing cells of the section table, the start
// section's table and the points of a coordinate section, their clipboard menu, the row buttons,
// the section frames and the drawing of a coordinate section.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/channel_input_checks.h"
#include "model/grid_clipboard_text.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/screen_state.h"
#include "platform/dialogs/clipboard.h"
#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"
#include "print/forms/grid_cell_editor.h"
#include "ui/common/screen_types.h"
#include "ui/pond/grid_clipboard_menu.h"
#include "ui/pond/input_screen_parts.h"
#include "ui/pond/tarvo2_ikadojoken.h"
#include "ui/pond/tarvo2_ikadojoken_parts.h"

namespace ui {

using namespace model;

namespace {

// The smaller of the engine's limit and the array's own bound, so that loops over the start table
// stay inside the array. Table rows count from 1, while the grid's rows count from 0.
long StartRows() { return std::min<long>(engine::kStartSectionRows, PondStartSectionLevel.UBound(4)); }
long PointBound() { return std::min<long>(engine::kMaxChannelPoints, PondLateralPointX.UBound(5)); }
// Tells only whether the coordinate arrays reach this section, not whether it has points. It is
// checked along with ValidSection, since the two answer different questions.
bool HasPoints(long section) { return section >= 1 && section <= PondLateralPointX.UBound(4); }
Single& PointX(long s, long p) { return PondLateralPointX(S(), C(), 1, s, p); }
Single& PointY(long s, long p) { return PondLateralPointY(S(), C(), 1, s, p); }
const char* const kPointMask = "#####0.000";

}  // namespace

// The grid numbers used throughout: 1 is the section table, 2 the start table, and anything else
// the points of the current section.
vb::FlexGrid& Tarvo2IkadojokenForm::Grid(Single grid) { return grid == 1 ? fa : grid == 2 ? fb : fc; }

// Each grid gets the same editor with its own callbacks: editable says whether a cell has data
// behind it, committed checks and stores the text, and nextCell chooses where to go afterwards.
// The existing KeyPress handlers are wrapped only after the editor is wired.
void Tarvo2IkadojokenForm::WireGrids() {
  print::GridCellEditing sections;
  sections.editable = [this](Long row, Long) { return ValidSection(row); };
  sections.committed = [this](Long, Long, bool leavingCell) { return CommitSectionCell(leavingCell); };
  // A type 1 section ends at column 10, the others at column 16. From the last column the cursor
  // goes to column 1 of the next section: type 1, row 2 of 5, column 10 leads to row 3, column 1.
  // In the last section it stays where it is.
  sections.nextCell = [this] {
    const Long i = fa.Row(), c = fa.Col();
    const Long last = SectionType(i) == 1 ? 10 : 16;
    if (c > 0 && c < last)
      fa.SetCol(c + 1);
    else if (c == last && engine::ChannelSectionCount() > i)
      fa.Select(i + 1, 1);
  };
  // An empty name of an end section takes the end's name.
  sections.defaultWhenEmpty = [](Long, Long col) { return col == 1; };
  print::WireGridCellEditor(fa, Text, sections);
  auto openSection = fa.KeyPress;
  // The row and column are recorded before the editor opens, because the frames and the row
  // buttons work on them rather than on the grid's cursor.
  fa.KeyPress = [this, openSection](Integer& key) {
    CurrentSectionRow = static_cast<Integer>(fa.Row());
    CurrentSectionColumn = static_cast<Integer>(fa.Col());
    openSection(key);
  };
  fa.DblClick = [this] {
    if (!ValidSection(fa.Row())) return;  // no section behind the row
    Frame5.SetVisible(true);
    Label34.SetCaption("No." + std::to_string(fa.Row()));
    print::ShowGridCellEditor(fa, Text, 32);
    // Set before the frame is filled, since the frame's boxes read and write the section of this
    // row.
    CurrentSectionRow = static_cast<Integer>(fa.Row());
    FillSectionFrame(CurrentSectionRow);
    fa.SetCol(1);
    fa.SetFocus();
  };
  fa.MouseUp = [this](Integer, Integer, Single, Single) {
    CurrentSectionRow = static_cast<Integer>(fa.Row());
    CurrentSectionColumn = static_cast<Integer>(fa.Col());
    // An open frame follows the clicked row. On a row without a section it keeps its old contents,
    // but CurrentSectionRow has already moved, so the frame's boxes store nothing.
    if (Frame5.Visible() && ValidSection(CurrentSectionRow)) {
      Label34.SetCaption("No." + std::to_string(CurrentSectionRow));
      FillSectionFrame(CurrentSectionRow);
    }
  };

  print::GridCellEditing start;
  // Grid row 0 is table row 1, hence the added 1 wherever a row of fb meets the arrays.
  start.editable = [](Long row, Long) { return row + 1 <= StartRows(); };
  start.committed = [this](Long, Long, bool) { return CommitStartCell(); };
  start.nextCell = [this] {
    if (fb.Col() == 1)
      fb.SetCol(2);
    else if (fb.Row() < 100)
      fb.Select(fb.Row() + 1, 1);
  };
  print::WireGridCellEditor(fb, Text4, start);
  fb.LeaveCell = nullptr;  // the start table stores only when it takes the focus back

  print::GridCellEditing points;
  // Whether a point can be edited depends on the section selected in fa, not on the row of this
  // grid.
  points.editable = [this](Long, Long) { return ValidSection(CurrentSectionRow) && HasPoints(CurrentSectionRow); };
  points.committed = [this](Long, Long, bool leavingCell) { return CommitPointCell(leavingCell); };
  // Goes from x to y, then to the next row, and from row 50 back to the first.
  points.nextCell = [this] {
    if (fc.Col() == 1)
      fc.SetCol(2);
    else if (fc.Row() < 50)
      fc.Select(fc.Row() + 1, 1);
    else
      fc.Select(1, 1);
  };
  print::WireGridCellEditor(fc, Text18, points);
  auto openPoint = fc.KeyPress;
  fc.KeyPress = [this, openPoint](Integer& key) {
    CurrentPointRow = static_cast<Integer>(fc.Row());
    openPoint(key);
  };
  fc.MouseUp = [this](Integer, Integer, Single, Single) { CurrentPointRow = static_cast<Integer>(fc.Row()); };

  for (Single grid : {1.0F, 2.0F, 3.0F}) {
    vb::FlexGrid& g = Grid(grid);
    // The three grids share one menu routine and differ only in the grid number passed on to cut,
    // copy and paste.
    g.MouseDown = [this, &g, grid](Integer button, Integer, Single, Single) {
      if (button != vb::vbRightButton) return;
      RunGridClipboardMenu(
          *this, g, EditMenuChoice,
          [this, grid](Long c1, Long c2, Long r1, Long r2) { CutChannelGridCells(c1, c2, r1, r2, grid); },
          [this, grid](Long c1, Long c2, Long r1, Long r2) { CopyChannelGridCells(c1, c2, r1, r2, grid); },
          [this, grid](Long c1, Long r1) { PasteChannelGridCells(c1, r1, grid); });
    };
  }
}

// Takes over the text of the current cell. A false result means the entry was refused; the cell
// then shows the stored value again. An accepted number is also written back from the array, so
// the cell shows what was really stored.
bool Tarvo2IkadojokenForm::CommitSectionCell(bool) {
  const Long i = fa.Row(), c = fa.Col();
  CurrentSectionRow = static_cast<Integer>(i);
  CurrentSectionColumn = static_cast<Integer>(c);
  if (!ValidSection(i)) {
    fa.SetTextMatrix(i, c, "");  // no section behind the row
    return true;
  }
  const long s = S(), col = C();
  const vb::String text = fa.TextMatrix(i, c);
  if (c == 1) {
    vb::String& name = PondChannelSectionName(s, col, 1, i);
    name = text;
    if (text.empty()) {
      if (i == 1) name = kDownstreamEndName;
      if (i == engine::ChannelSectionCount()) name = kUpstreamEndName;
    }
    fa.SetTextMatrix(i, c, name);
  } else if (c >= 2 && c <= 16) {
    double v = 0;
    if (const vb::String refusal = GridCellRefusal(1, i, c, text, v); !refusal.empty()) {
      RefuseInput(refusal);
      fa.SetTextMatrix(i, c, SectionCellText(i, c));
      return false;
    }
    if (c != 5) {
      StoreSectionValue(i, c, v);
      fa.SetTextMatrix(i, c, SectionCellText(i, c));
    } else {
      // The type has an array of its own and also decides which frame and which coloured headings
      // belong to the section, so it does not go through StoreSectionValue.
      const Integer k = static_cast<Integer>(v);
      PondChannelSectionType(s, col, 1, i) = k;
      fa.SetTextMatrix(i, c, FormatNumberPadded(k, "######0"));
      switch (k) {
        case 1:
          Option3.SetValue(true);
          Frame3.SetVisible(false);
          Frame4.SetVisible(true);
          Frame11.SetVisible(false);
          // A single section uses only columns 6 to 10, so the compound dimensions are zeroed.
          // Changing the type back to 2 does not bring them back.
          for (Long j = 11; j <= 16; ++j) StoreSectionValue(i, j, 0);
          ColourHeadings(1);
          break;
        case 2:
          Option4.SetValue(true);
          Frame3.SetVisible(true);
          Frame4.SetVisible(false);
          Frame11.SetVisible(false);
          ColourHeadings(2);
          break;
        case 3:
          // Type 3 opens the pop-up by itself, because its points are entered in the grid inside
          // that frame. Types 1 and 2 leave the pop-up as it is.
          if (!Frame5.Visible()) Frame5.SetVisible(true);
          Option5.SetValue(true);
          Frame3.SetVisible(false);
          Frame4.SetVisible(false);
          Frame11.SetVisible(true);
          ColourHeadings(3);
          break;
        default: break;
      }
      // Colouring the headings can move the grid's current cell; the row and column read on entry
      // put it back.
      fa.SetCol(c);
      fa.SetRow(i);
    }
  }
  if (Frame5.Visible()) {
    Label34.SetCaption("No." + std::to_string(i));
    FillSectionFrame(static_cast<Integer>(i));
  }
  return true;
}

// A level is only checked by itself and stored. The row count, the order of the levels and the
// clearing of surplus rows are dealt with when a discharge is entered, as that completes a row.
bool Tarvo2IkadojokenForm::CommitStartCell() {
  const Long c = fb.Col();
  const long t = fb.Row() + 1;
  if (t > StartRows()) {
    fb.SetTextMatrix(fb.Row(), c, "");  // no table row behind the last grid row
    return true;
  }
  const long s = S(), col = C();
  const vb::String text = fb.TextMatrix(fb.Row(), c);
  double v = 0;
  if (const vb::String refusal = GridCellRefusal(2, fb.Row(), c, text, v); !refusal.empty()) {
    RefuseInput(refusal);
    if (c == 1) fb.SetTextMatrix(fb.Row(), c, FormatNumberPadded(PondStartSectionLevel(s, col, 1, t), "##0.000"));
    if (c == 2) fb.SetTextMatrix(fb.Row(), c, FormatNumberPadded(PondStartSectionDischarge(s, col, 1, t), "###0.000"));
    fb.SetTag("");  // no moving on
    return false;
  }
  if (c == 1) {
    PondStartSectionLevel(s, col, 1, t) = static_cast<Single>(v);
    fb.SetTextMatrix(fb.Row(), c, FormatNumberPadded(PondStartSectionLevel(s, col, 1, t), "##0.000"));
  } else if (c == 2) {
    PondStartSectionDischarge(s, col, 1, t) = v;
    fb.SetTextMatrix(fb.Row(), c, FormatNumberPadded(PondStartSectionDischarge(s, col, 1, t), "###0.000"));
    // The table ends at the last row whose level and discharge are both above 0. With levels 1.0,
    // 1.5, 2.0 and discharges 0, 5, 12 the search stops at row 3, so the zero discharge of row 1
    // does no harm. If no row qualifies, the previous count stays.
    for (long n = StartRows(); n >= 1; --n)
      if (PondStartSectionLevel(s, col, 1, n) > 0 && PondStartSectionDischarge(s, col, 1, n) > 0) {
        PondStartSectionRows(s, col, 1) = static_cast<Single>(n);
        break;
      }
    // The count is kept as a Single, so it is rounded to a whole number and limited to the rows of
    // the array before it serves as an index.
    const long n = std::min<long>(static_cast<long>(std::nearbyint(PondStartSectionRows(s, col, 1))), StartRows());
    // Levels may repeat but not fall: 1.0, 1.5, 1.5 passes, while 1.0, 1.5, 1.4 is refused at j =
    // 3.
    for (long j = 2; j <= n; ++j)
      if (PondStartSectionLevel(s, col, 1, j - 1) > PondStartSectionLevel(s, col, 1, j)) {
        RefuseInput("水位の入力{H(i)>=H(i-1)}が間違っています");
        fb.SetTag("");  // no moving on
        return false;
      }
    // Rows after the last complete one are zeroed, so a level typed there without a discharge is
    // dropped. The lower limit of 1 keeps the index valid even for a count below 0.
    for (long j = std::max<long>(n + 1, 1); j <= StartRows(); ++j)
      PondStartSectionLevel(s, col, 1, j) = 0, PondStartSectionDischarge(s, col, 1, j) = 0;
  }
  // The first row must carry no flow. Breaking this rule brings up the message, but the value
  // stays and the entry still counts as committed.
  if (PondStartSectionDischarge(s, col, 1, 1) != 0) RefuseInput("NoD1の流量=0とすること");
  return true;
}

bool Tarvo2IkadojokenForm::CommitPointCell(bool) {
  const Long c = fc.Col(), p = fc.Row();
  CurrentPointRow = static_cast<Integer>(p);
  const long sec = CurrentSectionRow;
  // Cells with nothing behind them report success, so that the cursor can leave them freely.
  if (!ValidSection(sec) || !HasPoints(sec) || p < 1 || p > PointBound()) return true;
  if (c != 1 && c != 2) return true;
  Single& v = c == 1 ? PointX(sec, p) : PointY(sec, p);
  double typed = 0;
  const vb::String refusal = GridCellRefusal(3, p, c, fc.TextMatrix(p, c), typed);
  // v refers to the array element itself. A refused entry leaves it untouched, so the next line
  // puts the old value back into the cell.
  if (refusal.empty()) v = static_cast<Single>(typed);
  fc.SetTextMatrix(p, c, FormatNumberPadded(v, kPointMask));
  if (!refusal.empty()) {
    RefuseInput(refusal);
    return false;
  }
  // The points are counted again after each entry, since a value typed below the last point can
  // lengthen the section. The sketch is redrawn only while visible and from four points on.
  PondLateralPointCount(S(), C(), 1, sec) = static_cast<Single>(engine::CountChannelPoints(sec));
  if (PointCount(sec) >= 4 && Picture1.Visible()) {
    Picture1.Cls();
    DanmenK();
  }
  return true;
}

// ---- row buttons ----

void Tarvo2IkadojokenForm::InsertDelete(Integer insert, Integer remove) {
  // A row below the last section changes nothing and only moves the cursor. Row 0, when no section
  // has been chosen yet, counts as row 1.
  Integer c = CurrentSectionRow;
  if (c <= engine::ChannelSectionCount()) {
    if (c < 1) c = 1;
    if (insert == 1 && !engine::InsertChannelSection(c))
      RefuseInput(vb::String("河道断面数は") + "\r\n" + "200以下とすること");
    if (remove == 1) engine::DeleteChannelSection(c);
    // Inserting or deleting can put another section at either end, so the end names are settled
    // again before the count box and the table are redrawn.
    KeepEndNames(engine::ChannelSectionCount());
    RedimD();
    print::ShowFieldValue(Text5, PondChannelSectionCount(S(), C(), 1), "###0");
    Hdisp(0);
  }
  fa.Select(std::max<Integer>(c, 1), 1);
  fa.SetFocus();
}

void Tarvo2IkadojokenForm::InsertDelete3(Integer insert, Integer remove) {
  Integer p = CurrentPointRow;
  const long sec = CurrentSectionRow;
  const bool usable = ValidSection(sec) && HasPoints(sec);
  long n = usable ? PointCount(sec) : 0;
  if (usable && p <= 50) {
    if (p == 0) p = 1;
    RedimD2();
    if (insert == 1) {
      // Moves the points up from the end, so that none is overwritten before it is copied. With
      // four points and p = 2, points 4, 3 and 2 go to 5, 4 and 3, and point 2 becomes 0, 0. With
      // 50 points already there, the last one is lost.
      n = std::min<long>(n + 1, 50);
      for (long i = n; i >= p + 1; --i) PointX(sec, i) = PointX(sec, i - 1), PointY(sec, i) = PointY(sec, i - 1);
      PointX(sec, p) = PointY(sec, p) = 0;
    } else if (remove == 1) {
      // Closes the gap from p upwards: with four points and p = 2, points 3 and 4 go to 2 and 3,
      // the count becomes 3 and point 4 is zeroed. The count does not go below 1.
      for (long i = p; i <= n - 1; ++i) PointX(sec, i) = PointX(sec, i + 1), PointY(sec, i) = PointY(sec, i + 1);
      n = std::max<long>(n - 1, 1);
      if (n + 1 <= PointBound()) PointX(sec, n + 1) = PointY(sec, n + 1) = 0;
    }
    PondLateralPointCount(S(), C(), 1, sec) = static_cast<Single>(n);
    DataEditedFlag = 1;
  }
  // All 50 rows are written, so rows past the last point, or the whole grid when the section has
  // no point storage, become blank.
  for (Long r = 1; r <= 50; ++r) {
    const bool shown = usable && r <= n;
    fc.SetTextMatrix(r, 1, shown ? FormatNumberPadded(PointX(sec, r), kPointMask) : "");
    fc.SetTextMatrix(r, 2, shown ? FormatNumberPadded(PointY(sec, r), kPointMask) : "");
  }
  // p can still be 0 or above 50 here when the branch above was skipped, hence the limits.
  fc.Select(std::clamp<Integer>(p, 1, 50), 1);
  fc.SetFocus();
}

// ---- the section frames ----

bool Tarvo2IkadojokenForm::ShowSectionFrame(vb::Frame& frame, Integer section, vb::TextBox& name,
                                            std::initializer_list<SectionFrameField> fields) {
  // The false result lets Tanfuku3 stop before it touches the point grid.
  if (!Frame5.Visible() || !ValidSection(section)) return false;
  frame.SetVisible(true);
  for (vb::Frame* other : {&Frame4, &Frame3, &Frame11})
    if (other != &frame) other->SetVisible(false);
  name.SetText(PondChannelSectionName(S(), C(), 1, section));
  // The distance (column 2) is a Double, the other quantities are Singles.
  for (const SectionFrameField& f : fields) {
    // Both kinds of quantity are read as a double; the cast below brings the Singles back to their
    // stored precision before they are formatted.
    const double v = SectionValue(section, f.column);
    if (f.column == 2)
      print::ShowFieldValue(*f.box, v, f.mask);
    else
      print::ShowFieldValue(*f.box, static_cast<Single>(v), f.mask);
  }
  return true;
}

// The columns are those of the section table in fa. Column 5, the type, has no box, since the
// choice of frame already expresses it.
void Tarvo2IkadojokenForm::Tanfuku1(Integer section) {
  ShowSectionFrame(Frame4, section, Text26,
                   {{&Text27, 2, "###0.000"}, {&Text15, 3, "###0.0"}, {&Text16, 4, "0.0000"},
                    {&Text19, 6, "###0.000"}, {&Text20, 7, "###0.000"}, {&Text23, 8, "###0.000"},
                    {&Text21, 9, "##0.000"}, {&Text22, 10, "##0.000"}});
}

void Tarvo2IkadojokenForm::Tanfuku2(Integer section) {
  ShowSectionFrame(Frame3, section, Text30,
                   {{&Text31, 2, "###0.000"}, {&Text28, 3, "###0.0"}, {&Text29, 4, "0.0000"},
                    {&Text6, 6, "###0.000"}, {&Text7, 7, "###0.000"}, {&Text8, 8, "###0.000"},
                    {&Text11, 9, "##0.000"}, {&Text12, 10, "##0.000"}, {&Text9, 11, "###0.000"},
                    {&Text10, 12, "###0.000"}, {&Text13, 13, "##0.000"}, {&Text14, 14, "##0.000"},
                    {&Text24, 15, "###0.000"}, {&Text25, 16, "###0.000"}});
}

void Tarvo2IkadojokenForm::Tanfuku3(Integer section) {
  if (!ShowSectionFrame(Frame11, section, Text34,
                        {{&Text35, 2, "###0.000"}, {&Text32, 3, "###0.0"}, {&Text33, 4, "0.0000"}}))
    return;
  RedimD2();
  if (HasPoints(section))
    for (long p = 1; p <= PointCount(section); ++p) {
      fc.SetTextMatrix(p, 1, FormatNumberPadded(PointX(section, p), kPointMask));
      fc.SetTextMatrix(p, 2, FormatNumberPadded(PointY(section, p), kPointMask));
    }
  // The frame opens on the point table, not on the sketch. ShowingDrawing, the button caption and
  // the visibility of Picture1 describe the same state and have to change together.
  Frame12.SetVisible(true);
  Picture1.SetVisible(false);
  ShowingDrawing = false;
  Command7.SetCaption("表示");
  // Row 0 holds the headings, so the cursor is moved to the first point.
  if (fc.Row() == 0) fc.Select(1, 1);
}

// Draws the current section as an open line through its points, fitted to the picture box. It does
// not clear the box itself; CommitPointCell calls Cls first.
void Tarvo2IkadojokenForm::DanmenK() {
  const long sec = CurrentSectionRow;
  if (!ValidSection(sec) || !HasPoints(sec)) return;
  const long n = PointCount(sec);
  if (n < 1) return;
  double maxX = 0, maxY = 0, minX = PointX(sec, 1), minY = PointY(sec, 1);
  for (long p = 1; p <= n; ++p) {
    maxX = std::max<double>(maxX, PointX(sec, p));
    maxY = std::max<double>(maxY, PointY(sec, p));
    minX = std::min<double>(minX, PointX(sec, p));
    minY = std::min<double>(minY, PointY(sec, p));
  }
  const double rangeX = maxX - minX, rangeY = maxY - minY;
  if (rangeX <= 0 || rangeY <= 0) return;  // a section without width or height cannot be scaled
  Picture1.SetScaleMode(1);
  Picture1.SetDrawWidth(2);
  // Width and height are scaled separately, so the shape fills the box but is not true to scale.
  // With a scale width of 4200 and a range of 20, sx is 200, and the line runs from 50 to 4050.
  const double sx = (Picture1.ScaleWidth() - 200) / rangeX, sy = (Picture1.ScaleHeight() - 100) / rangeY;
  auto px = [&](long p) { return (PointX(sec, p) - minX) * sx + 50; };
  // Picture coordinates grow downwards, so heights are subtracted from the bottom. With a scale
  // height of 2100 and a range of 5, sy is 400: the lowest point lies at 2050 and the highest at
  // 50.
  auto py = [&](long p) { return Picture1.ScaleHeight() - 50 - (PointY(sec, p) - minY) * sy; };
  for (long p = 1; p < n; ++p) Picture1.Line(px(p), py(p), px(p + 1), py(p + 1), vb::vbBlack);
}

// ---- clipboard ----

void Tarvo2IkadojokenForm::CopyChannelGridCells(Long c1, Long c2, Long r1, Long r2, Single grid) {
  vb::FlexGrid& g = Grid(grid);
  // A block that starts in the fixed heading cells is ignored as a whole.
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  CopyGridBlock(g, c1, c2, r1, r2);
}

void Tarvo2IkadojokenForm::CutChannelGridCells(Long c1, Long c2, Long r1, Long r2, Single grid) {
  vb::FlexGrid& g = Grid(grid);
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  // The copy has to come first, because it takes its text from the cells that are emptied next.
  CopyChannelGridCells(c1, c2, r1, r2, grid);
  for (Long r = r1; r <= r2; ++r)
    for (Long c = c1; c <= c2; ++c) {
      g.SetTextMatrix(r, c, "");
      StoreGridValue(grid, r, c, "", 0, false);
    }
  // The redraw shows the stored values again. For the start table and the points, mode 2 also
  // recounts the rows, as cutting may have shortened them.
  if (grid == 1) Hdisp(2);
  if (grid == 2) Hdisp2(2);
  if (grid == 3) Hdisp3(2);
}

// Typed and pasted cells are both judged here, so they obey the same rules. An empty result means
// accepted, with the number to store left in value; cells with nothing behind them also return
// empty and are skipped when stored.
vb::String Tarvo2IkadojokenForm::GridCellRefusal(Single grid, Long row, Long col, const vb::String& text, double& value) {
  if (grid == 1) {
    if (!ValidSection(row)) return {};
    value = SectionValue(row, col);
    if (col == 5) value = SectionType(row);
    return SectionCellRefusal(row, col, text, value);
  }
  if (grid == 2) {
    if (row + 1 > StartRows() || (col != 1 && col != 2)) return {};
    return StartCellRefusal(col, text, value);
  }
  if (col != 1 && col != 2) return {};
  return PointCellRefusal(text, value);
}

// The storing half of cut and paste. With paste false, text and value are ignored and the cell is
// cleared; with paste true, value must already have passed GridCellRefusal. Cells outside the
// arrays are skipped silently.
void Tarvo2IkadojokenForm::StoreGridValue(Single grid, Long row, Long col, const vb::String& text, double value,
                                          bool paste) {
  const long s = S(), c = C();
  if (grid == 1) {
    if (!ValidSection(row)) return;  // no section behind the row
    if (!paste) {
      ClearSectionValue(row, col);
      return;
    }
    if (col == 1) {
      vb::String& name = PondChannelSectionName(s, c, 1, row);
      name = text;
      if (text.empty() && row == 1) name = kDownstreamEndName;
      if (text.empty() && row == engine::ChannelSectionCount()) name = kUpstreamEndName;
    } else if (col == 5) {
      const Integer k = static_cast<Integer>(value);
      PondChannelSectionType(s, c, 1, row) = k;
      // Painting the headings moves the grid's current cell, so it is saved and put back around
      // the call.
      auto paint = [this](Long first, Long last, vb::Long color) {
        const Long r = fa.Row(), cc = fa.Col();
        PaintHeadings(fa, first, last, color);
        fa.SetCol(cc);
        fa.SetRow(r);
      };
      if (k == 1) {
        Frame4.SetVisible(true);
        Frame3.SetVisible(false);
        for (Long j : {11, 12, 13, 14}) StoreSectionValue(row, j, 0);
        paint(6, 10, vb::QBColor(10));
        paint(11, 16, BackColor());
      } else if (k == 2) {
        Frame4.SetVisible(false);
        Frame3.SetVisible(true);
        paint(6, 16, vb::QBColor(10));
      }
    } else if (col >= 2 && col <= 16) {
      StoreSectionValue(row, col, value);
    }
  } else if (grid == 2) {
    const long t = row + 1;
    if (t > StartRows()) return;
    if (col == 1) PondStartSectionLevel(s, c, 1, t) = paste ? static_cast<Single>(value) : 0;
    if (col == 2) PondStartSectionDischarge(s, c, 1, t) = paste ? value : 0;
  } else {
    const long sec = CurrentSectionRow;
    if (!ValidSection(sec) || !HasPoints(sec) || row < 1 || row > PointBound()) return;
    if (col == 1) PointX(sec, row) = paste ? static_cast<Single>(value) : 0;
    if (col == 2) PointY(sec, row) = paste ? static_cast<Single>(value) : 0;
  }
}

void Tarvo2IkadojokenForm::PasteChannelGridCells(Long c1, Long r1, Single grid) {
  vb::FlexGrid& g = Grid(grid);
  if (c1 < g.FixedCols() || r1 < g.FixedRows()) return;
  const ClipboardBlock block = SplitClipboardBlock(vb::Clipboard.GetText());
  // The block is cut off at the grid's edge: three rows pasted into the last row store only the
  // first. An empty clipboard block gives r2 below r1, so none of the loops run.
  const Long r2 = std::min<Long>(r1 + block.rows - 1, g.Rows() - 1);
  const Long c2 = std::min<Long>(c1 + block.cols - 1, g.Cols() - 1);
  // Every pasted cell is judged before any is taken: a refused one refuses the block.
  std::vector<double> values;
  for (Long r = r1; r <= r2; ++r)
    for (Long c = c1; c <= c2; ++c) {
      double v = 0;
      if (const vb::String refusal = GridCellRefusal(grid, r, c, block.Field(c - c1 + 1, r - r1 + 1), v);
          !refusal.empty()) {
        RefuseInput(refusal);
        return;
      }
      values.push_back(v);
    }
  for (Long r = r1; r <= r2; ++r)
    for (Long c = c1; c <= c2; ++c) g.SetTextMatrix(r, c, block.Field(c - c1 + 1, r - r1 + 1));
  // The values were collected row by row, so this loop must run in the same order for next to meet
  // the matching cell.
  size_t next = 0;
  for (Long r = r1; r <= r2; ++r)
    for (Long c = c1; c <= c2; ++c) StoreGridValue(grid, r, c, g.TextMatrix(r, c), values[next++], true);
  if (block.rows > 0) g.Select(std::max(r1, r2), std::max(c1, c2));
  // Replaces the raw pasted text with the stored values in their own format, and recounts the rows
  // of grids 2 and 3.
  if (grid == 1) Hdisp(2);
  if (grid == 2) Hdisp2(2);
  if (grid == 3) Hdisp3(2);
}

}  // namespace ui
