#pragma once
// The grid control of the screens: a table of text cells with fixed heading rows and columns, the
// current cell and a selection, per-cell colours and bold, merging of equal fixed cells, word wrap,
// and an optional cell editor of its own with a drop-down list per column.
//
// Used as the flat grid, screens set Rows/Cols/FixedRows/FixedCols, read and write TextMatrix or the
// flat TextArray (index = row * Cols + col), and edit through a floating TextBox placed with
// CellLeft/CellTop/CellWidth/CellHeight. With Editable set, the grid edits in place and raises
// AfterEdit(row, col) when an edit is stored, before the KeyUp of the key that stored it.
//
//   vb::FlexGrid fa{*this, "fa"};
//   fa.KeyPress = [this](vb::Integer& KeyAscii) { fa_KeyPress(KeyAscii); };
//   fa.LeaveCell = [this] { fa_LeaveCell(); };
//   fa.AfterEdit = [this](vb::Long Row, vb::Long Col) { fa_AfterEdit(Row, Col); };
//
// Indexes are 0-based as the grid numbers them; a row or column outside the grid raises
// ErrSubscript (cell access) or ErrIllegalCall (setting Row, Col, TopRow, ...).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/grid/grid_cells.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPainter;
class QString;
class QRect;
class QWidget;

namespace vb {

namespace detail {
class FlexGridView;
class FlexGridEditorFilter;
}  // namespace detail

// FillStyle of the grid: what CellBackColor and friends apply to.
enum : Integer { flexFillSingle = 0, flexFillRepeat = 1 };
// ScrollBars
enum : Integer { flexScrollBarNone = 0, flexScrollBarHorizontal = 1, flexScrollBarVertical = 2, flexScrollBarBoth = 3 };
// HighLight
enum : Integer { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };
// FocusRect
enum : Integer { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2 };
// Editable
enum : Integer { flexEDNone = 0, flexEDKbd = 1, flexEDKbdMouse = 2 };

// The cell properties reachable through Cell(property, r1, c1, r2, c2).
enum CellProperty : int {
  flexcpText = 0,
  flexcpAlignment = 2,
  flexcpBackColor = 6,
  flexcpForeColor = 7,
  flexcpFontBold = 13,
};

class FlexGrid : public Control {
 public:
  FlexGrid(Container& container, const String& name);
  ~FlexGrid() override;

  // ---- layout ----
  Long Rows() const { return cells_.Rows(); }
  void SetRows(Long rows);
  Long Cols() const { return cells_.Cols(); }
  void SetCols(Long cols);
  Long FixedRows() const { return cells_.FixedRows(); }
  void SetFixedRows(Long n);
  Long FixedCols() const { return cells_.FixedCols(); }
  void SetFixedCols(Long n);
  Long ColWidth(Long col) const { return cells_.ColWidth(col); }
  void SetColWidth(Long col, Long twips);  // col -1: every column
  Long RowHeight(Long row) const { return cells_.RowHeight(row); }
  void SetRowHeight(Long row, Long twips);  // row -1: every row
  Integer ColAlignment(Long col) const { return static_cast<Integer>(cells_.ColAlignment(col)); }
  void SetColAlignment(Long col, Integer alignment);
  Integer FixedAlignment(Long col) const { return static_cast<Integer>(cells_.FixedAlignment(col)); }
  void SetFixedAlignment(Long col, Integer alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  // Off while a screen fills many cells, so that the grid paints once when it is turned on again.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);
  Integer ScrollBars() const { return scrollBars_; }
  void SetScrollBars(Integer setting);

  // ---- text ----
  String TextMatrix(Long row, Long col) const { return cells_.Text(row, col); }
  void SetTextMatrix(Long row, Long col, std::string_view text);
  String TextArray(Long index) const { return cells_.TextAt(index); }
  void SetTextArray(Long index, std::string_view text);
  // The current cell's text; with FillStyle flexFillRepeat setting it fills the selection.
  String Text() const;
  void SetText(std::string_view text);
  // The selection as tab-separated columns and CR-separated rows; setting it fills the selection.
  String Clip() const;
  void SetClip(std::string_view text);
  // Empties every cell and drops every cell format; rows, columns and widths stay.
  void Clear();
  // A row of tab-separated cell texts added at the end or inserted before row `index`.
  void AddItem(std::string_view item, Long index = -1);
  void RemoveItem(Long index);
  // Raised by every rewrite of the rows or the cell texts by code (a text set, even to the text a
  // cell has, a row added or removed, Rows or Cols changed, Clear), not by the grid's own editor.
  std::uint64_t Rewrites() const { return rewrites_; }
  // The Rewrites() count at which code last wrote this cell's text, or added, removed, moved or
  // cleared its row (every cell when Cols or Clear changed them all). An edit held outside the grid
  // belongs to its cell while this stays at or below the count it was opened at: writes of other
  // cells, the headings included, leave it its own.
  std::uint64_t CellRewrite(Long row, Long col) const;

  // ---- current cell and selection ----
  Long Row() const { return row_; }
  void SetRow(Long row);
  Long Col() const { return col_; }
  void SetCol(Long col);
  Long RowSel() const { return rowSel_; }
  void SetRowSel(Long row);
  Long ColSel() const { return colSel_; }
  void SetColSel(Long col);
  // Row, Col, RowSel, ColSel at once.
  void Select(Long row, Long col, Long rowSel = -1, Long colSel = -1);
  Long MouseRow() const { return mouseRow_; }
  Long MouseCol() const { return mouseCol_; }
  Long TopRow() const;
  void SetTopRow(Long row);
  Long LeftCol() const;
  void SetLeftCol(Long col);
  // Scrolls so that the cell is in view.
  void ShowCell(Long row, Long col);
  bool RowIsVisible(Long row) const;
  bool ColIsVisible(Long col) const;
  // Whether the column shows whole, not cut by the grid's edge or its vertical scroll bar.
  bool ColIsWhole(Long col) const;
  // The grid width in twips that shows every column whole beside a vertical scroll bar.
  Long WidthForAllCols() const;

  // Position and size of the current cell in twips from the grid's top-left corner, for an editor
  // laid over it. Reading them scrolls the cell into view first.
  Long CellLeft();
  Long CellTop();
  // Where a cell is drawn on the screen, in global pixels, without scrolling; empty when it is out
  // of view. Lets a driver outside the process click a cell.
  QRect CellScreenRect(Long row, Long col) const;
  Long CellWidth();
  Long CellHeight();

  // ---- formats of the current cell (or of the selection with FillStyle flexFillRepeat) ----
  Integer FillStyle() const { return fillStyle_; }
  void SetFillStyle(Integer style);
  Long CellBackColor() const;
  void SetCellBackColor(Long color);  // 0 in the flat grid's sense: back to the grid's colour
  Long CellForeColor() const;
  void SetCellForeColor(Long color);
  bool CellFontBold() const;
  void SetCellFontBold(bool on);
  Integer CellAlignment() const;
  void SetCellAlignment(Integer alignment);

  // A cell property over a range of cells: grid.Cell(flexcpBackColor, 0, 2, 3, 10) = QBColor(10);
  class CellRef {
   public:
    CellRef& operator=(Long value);
    CellRef& operator=(std::string_view text);
    CellRef& operator=(const char* text) { return *this = std::string_view(text); }
    CellRef& operator=(const String& text) { return *this = std::string_view(text); }
    CellRef& operator=(bool value) { return *this = static_cast<Long>(value ? 1 : 0); }
    Long Value() const;  // of the first cell
    String Text() const;
    operator Long() const { return Value(); }

   private:
    friend class FlexGrid;
    CellRef(FlexGrid& g, CellProperty p, CellRange r) : grid_(g), prop_(p), range_(r) {}
    FlexGrid& grid_;
    CellProperty prop_;
    CellRange range_;
  };
  CellRef Cell(CellProperty property, Long row1, Long col1, Long row2 = -1, Long col2 = -1);
  // The current cell when row and column are left out.
  CellRef Cell(CellProperty property);

  // ---- grid colours ----
  Long BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(Long c);
  Long ForeColorFixed() const { return foreColorFixed_; }
  void SetForeColorFixed(Long c);
  Long BackColorSel() const { return backColorSel_; }
  void SetBackColorSel(Long c);
  Long ForeColorSel() const { return foreColorSel_; }
  void SetForeColorSel(Long c);
  Long BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(Long c);
  Long GridColor() const { return gridColor_; }
  void SetGridColor(Long c);
  Integer HighLight() const { return highLight_; }
  void SetHighLight(Integer h);
  Integer FocusRect() const { return focusRect_; }
  void SetFocusRect(Integer f);

  // ---- merging ----
  Integer MergeCells() const { return static_cast<Integer>(cells_.MergeCells()); }
  void SetMergeCells(Integer setting);
  bool MergeRow(Long row) const { return cells_.MergeRow(row); }
  void SetMergeRow(Long row, bool on);  // row -1: every row
  bool MergeCol(Long col) const { return cells_.MergeCol(col); }
  void SetMergeCol(Long col, bool on);
  CellRange MergedRange(Long row, Long col) const { return cells_.MergedRange(row, col); }

  // ---- the grid's own editor ----
  Integer Editable() const { return editable_; }
  void SetEditable(Integer mode);
  // "a|b|c": a drop-down list; "|a|b|c": a drop-down combo that also takes typed text; "": a text box.
  String ColComboList(Long col) const { return cells_.ColComboList(col); }
  void SetColComboList(Long col, std::string_view list);
  // Opens the editor on the current cell (as F2 does).
  void EditCell();
  bool Editing() const { return editing_; }
  // The text in the open editor (the cell's text when none is open).
  String EditText() const;
  void SetEditText(std::string_view text);
  // Stores or drops an open edit.
  void FinishEditing(bool store = true);

  // ---- events (besides the common ones of every control) ----
  std::function<void()> LeaveCell;    // before the current cell changes; Row and Col are still the old cell
  std::function<void()> EnterCell;    // after it changed
  std::function<void()> RowColChange;
  std::function<void()> SelChange;
  std::function<void()> Scroll;
  std::function<void(Long Row, Long Col, bool& Cancel)> BeforeEdit;
  std::function<void(Long Row, Long Col, bool& Cancel)> ValidateEdit;
  std::function<void(Long Row, Long Col)> AfterEdit;

  // The middle of a cell in the container's scale (scrolled into view first), for a test driver's
  // mouse: ui.MouseDown(fa, vbLeftButton, 0, x, y).
  void CellMiddle(Long row, Long col, Single& x, Single& y);
  // Keys go to the open editor while there is one.
  QWidget* InputWidget() const override;

  // Platform side: draws the visible cells (the widget does it on every paint; tests use it for images).
  void Paint(QPainter& painter);

 protected:
  bool OnKeyEvent(QEvent* event) override;
  bool OnMouseEvent(QEvent* event) override;
  bool WantsKey(Integer keyCode, Integer shift) const override;
  void ApplyColors() override;
  void ApplyFont() override;
  void ApplyGeometry() override;
  bool ClicksOnRelease() const override { return true; }

 private:
  friend class detail::FlexGridView;
  friend class detail::FlexGridEditorFilter;

  // Cell geometry in pixels of the viewport.
  void EnsureLayout() const;
  int ColPx(Long c) const;
  int RowPx(Long r) const;
  long long ColX(Long c) const;
  long long RowY(Long r) const;
  QRect CellRect(Long r, Long c) const;
  QRect RangeRect(const CellRange& range) const;
  int ViewportWidth() const;
  int ViewportHeight() const;
  Long MaxTopRow() const;
  Long MaxLeftCol() const;
  void HitTest(int x, int y, Long& row, Long& col) const;
  void UpdateScrollBars();
  // Brings the scroll bars and the first visible row and column up to date after a change of the
  // layout; changes only mark them stale, so that filling a large grid row by row stays linear.
  void Sync() const;
  void Changed();

  // Moving the current cell: LeaveCell, the move, RowColChange/EnterCell, SelChange.
  void MoveCurrent(Long row, Long col, bool keepSelection, Long rowSel, Long colSel, bool scroll);
  void CheckRowValue(Long row) const;
  void CheckColValue(Long col) const;
  CellRange SelectionRange() const;
  template <class Fn> void ForEachTarget(Fn fn);
  void ClampAfterResize();
  void ApplyCellProperty(CellProperty p, const CellRange& r, Long value, std::string_view text);

  // Keyboard and mouse of the widget, after the common events ran.
  void HandleKeyPress(QKeyEvent* e);
  void HandleMousePress(QMouseEvent* e);
  void HandleMouseMove(QMouseEvent* e);
  void HandleDoubleClick(QMouseEvent* e);
  void HandleWheel(int steps);
  void Navigate(Integer keyCode, Integer shift);

  // The editor.
  void StartEdit(const QString& initial, bool selectAll);
  bool EditorKey(QKeyEvent* e);
  bool CommitEdit();
  void CloseEditor(bool refocus);
  void PlaceEditor();

  GridCells cells_;
  detail::FlexGridView* view_;
  Long row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  Long topRow_ = 1, leftCol_ = 1;
  Long mouseRow_ = -1, mouseCol_ = -1;
  bool wordWrap_ = false;
  bool redraw_ = true;
  Integer scrollBars_ = flexScrollBarBoth;
  Integer fillStyle_ = flexFillSingle;
  Integer highLight_ = flexHighlightAlways;
  Integer focusRect_ = flexFocusLight;
  Integer editable_ = flexEDNone;
  Long backColorFixed_ = vbButtonFace, foreColorFixed_ = vbButtonText;
  Long backColorSel_ = vbHighlight, foreColorSel_ = vbHighlightText;
  Long backColorBkg_ = RGB(128, 128, 128), gridColor_ = RGB(192, 192, 192);
  bool inLeaveCell_ = false;
  bool dragging_ = false;
  std::uint64_t rewrites_ = 0;
  // Per cell (row * Cols + col), the rewrite that last touched it; kept the grid's size.
  std::vector<std::uint64_t> cellRewrites_;
  void StampCell(Long row, Long col) { cellRewrites_[static_cast<std::size_t>(row * Cols() + col)] = rewrites_; }
  // Every cell of the rows from `row` down.
  void StampRowsFrom(Long row);

  // Layout cache (pixels), rebuilt when the cells' layout generation moves on.
  mutable std::uint64_t layoutSeen_ = ~0ull;
  mutable std::vector<long long> rowTop_, colLeft_;
  int vpW_ = 0, vpH_ = 0;  // the cell area, without frame and scroll bars
  bool syncingBars_ = false;
  mutable bool syncPosted_ = false;
  std::uint64_t barsSeen_ = ~0ull;

  // Editor state.
  bool editing_ = false;
  bool openedOnText_ = false;  // the editor opened on the cell's text, not on a typed key
  bool committing_ = false;
  Long editRow_ = -1, editCol_ = -1;
  QWidget* editor_ = nullptr;  // the line edit or combo box in use
  QLineEdit* lineEdit_ = nullptr;
  QComboBox* combo_ = nullptr;
  std::unique_ptr<detail::FlexGridEditorFilter> editorFilter_;
  bool keyUpAfterEdit_ = false;
};

}  // namespace vb
