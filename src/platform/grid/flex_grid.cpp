/*
 * Implements a grid control on a Qt scroll area: cells_ holds texts, formats and sizes, and
 * FlexGrid adds the current cell, the selection, scrolling, painting and an in-place editor. Input
 * arrives at FlexGridView or at the editor's event filter and goes to FlexGrid's handlers, which
 * move the cell, scroll or edit and fire the screen's events. Changes end in Changed, which
 * repaints and queues one scroll bar update; Sync does that update at once when a position is
 * asked for. Pixel positions come from rowTop_ and colLeft_, so EnsureLayout must have run since
 * the last size change before they are read.
 */
#include "platform/grid/flex_grid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/forms/control_bridge.h"
#include "platform/forms/qt_support.h"
#include "platform/runtime/vb.h"

namespace vb {

namespace detail {

// The widget: draws through the grid and hands its input to it. Every handler runs guarded so that a
// run-time error of a screen's handler never crosses Qt.
class FlexGridView : public QAbstractScrollArea {
 public:
  FlexGridView() {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Paint fills the whole viewport before drawing cells, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Both bars start hidden; UpdateScrollBars switches them on when the cells do not fit.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // Set by FlexGrid's constructor and cleared by its destructor. Handlers that use it test it
  // first, because the widget can get events while no grid is attached.
  FlexGrid* grid = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!grid) return;
    QPainter p(viewport());
    GuardFromEventLoop([&] { grid->Paint(p); });
  }
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    if (grid) GuardFromEventLoop([&] { grid->UpdateScrollBars(); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (grid) GuardFromEventLoop([&] { grid->HandleKeyPress(e); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (grid) GuardFromEventLoop([&] { grid->HandleMousePress(e); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (grid) GuardFromEventLoop([&] { grid->HandleMouseMove(e); });
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (grid) grid->dragging_ = false;
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (grid) GuardFromEventLoop([&] { grid->HandleDoubleClick(e); });
  }
  void wheelEvent(QWheelEvent* e) override {
    // One notch of a common wheel is 120 units, so 240 gives 2 steps. The division drops the
    // remainder, and a delta of 60 gives 0 and is left alone.
    const int steps = e->angleDelta().y() / 120;
    if (grid && steps != 0) GuardFromEventLoop([&] { grid->HandleWheel(steps); });
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    // Only committed text counts; while the user is still composing, the commit string is empty
    // and nothing happens.
    const QString text = e->commitString();
    if (!grid || text.isEmpty()) return;
    GuardFromEventLoop([&] {
      // Each character from the input method is a KeyPress with its code in the Japanese code page,
      // as long as the grid keeps the focus; once a handler moved it (to a floating editor), the rest
      // of the text goes there.
      for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units, which have to be converted
        // together to give one code.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (grid->editable_ != flexEDNone) {
          Integer ascii = static_cast<Integer>(Asc(S(text.mid(i, n))));
          grid->Fire(grid->KeyPress, ascii);
          // In an editable grid the first character fires KeyPress and then the whole remaining
          // text opens the editor. A handler that sets the code to 0 keeps the editor closed.
          if (ascii != 0) grid->StartEdit(text.mid(i), false);
          return;
        }
        // Tested before each character, since the KeyPress handler of the one before may have
        // moved the focus. With three characters and a move after the first, the other two go to
        // the newly active control.
        if (!grid->HasFocus()) {
          Control* now = grid->Parent().ActiveControl();
          if (now && now->InputWidget()) {
            QInputMethodEvent rest;
            rest.setCommitString(text.mid(i));
            QApplication::sendEvent(now->InputWidget(), &rest);
          }
          return;
        }
        Integer ascii = static_cast<Integer>(Asc(S(text.mid(i, n))));
        grid->Fire(grid->KeyPress, ascii);
        // Together with the loop's own increment this steps over both halves of a surrogate pair.
        i += n - 1;
      }
    });
  }
  void focusInEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusInEvent(e);
    // The highlight and the focus state are read while painting, so a change of focus needs a
    // repaint.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
  }
  // The bars count rows and columns, not pixels. Their movement arrives through valueChanged in
  // SetTopRow and SetLeftCol, which repaint, so there is nothing to shift here.
  void scrollContentsBy(int, int) override {}
  // The scroll area passes mouse events on its own frame by; take them as the cell area's.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress: mousePressEvent(static_cast<QMouseEvent*>(e)); return true;
      case QEvent::MouseButtonRelease: mouseReleaseEvent(static_cast<QMouseEvent*>(e)); return true;
      case QEvent::MouseButtonDblClick: mouseDoubleClickEvent(static_cast<QMouseEvent*>(e)); return true;
      case QEvent::MouseMove: mouseMoveEvent(static_cast<QMouseEvent*>(e)); return true;
      default: return QAbstractScrollArea::event(e);
    }
  }
};

// Keys and focus of the editor widgets.
class FlexGridEditorFilter : public QObject {
 public:
  explicit FlexGridEditorFilter(FlexGrid* g) : grid_(g) {}
  bool eventFilter(QObject*, QEvent* e) override {
    bool swallow = false;
    switch (e->type()) {
      case QEvent::KeyPress:
        // A true result stops the key here, so the editor widget does not act on it as well.
        GuardFromEventLoop([&] { swallow = grid_->EditorKey(static_cast<QKeyEvent*>(e)); });
        return swallow;
      case QEvent::KeyRelease:
        // The release of the key that closed the editor belongs to the grid.
        if (!grid_->editing_ && grid_->keyUpAfterEdit_ && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
          // Cleared before the dispatch, so that one closing key passes on one release.
          grid_->keyUpAfterEdit_ = false;
          GuardFromEventLoop([&] { grid_->DispatchKey(e); });
          return true;
        }
        return false;
      case QEvent::FocusOut: {
        QWidget* to = QApplication::focusWidget();
        // Focus moving to the grid or to something inside it, such as the line edit within the
        // combo, leaves the edit open.
        const bool inside = to && (to == grid_->view_ || grid_->view_->isAncestorOf(to));
        // Popups (the list of a combo, a menu) and switching to another program do not end an edit.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // committing_ rules out a second commit when the focus is lost during a commit already
        // under way, for instance because a handler shows a message box.
        if (grid_->editing_ && !grid_->committing_ && !inside && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
          GuardFromEventLoop([&] { grid_->CommitEdit(); });
        return false;
      }
      default:
        return false;
    }
  }

 private:
  FlexGrid* grid_;
};

}  // namespace detail

namespace {

detail::FlexGridView* NewView() { return new detail::FlexGridView(); }

// Accepts blanks at both ends, one sign, digits with an optional decimal point and an exponent. "
// -1.5E3 " passes; "1,000", "." and "1E" do not, the last because an E without digits is left over
// as an unread character.
bool LooksNumeric(const std::string& s) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  }
  if (digits && i < n && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
      i = j;
      while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
  }
  while (i < n && s[i] == ' ') ++i;
  return digits && i == n;
}

// Values outside the nine fixed positions fall to the general rule: numbers to the right, other
// text to the left, both centred vertically.
Qt::Alignment QtAlignment(int a, bool numeric) {
  switch (a) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

// A positive size never rounds down to nothing: it gives at least one pixel, while zero or a
// negative size hides the row or column.
int TwipsToPx(Long twips) { return twips <= 0 ? 0 : std::max(1, TwipsToPixels(twips)); }

}  // namespace

// ---------------------------------------------------------------------------------------------------

FlexGrid::FlexGrid(Container& container, const String& name)
    : Control(container, NewView(), name),
      view_(static_cast<detail::FlexGridView*>(Widget())),
      editorFilter_(std::make_unique<detail::FlexGridEditorFilter>(this)) {
  view_->grid = this;
  // One stamp per cell, row by row, so cell (r, c) stands at r * Cols() + c. Code that adds or
  // removes rows or columns must keep this vector in step with cells_.
  cellRewrites_.assign(static_cast<std::size_t>(Rows() * Cols()), 0);
  Watch(view_->viewport());
  // The bar counts from the first scrolling row: with 2 fixed rows, value 5 means top row 7.
  // syncingBars_ keeps the values UpdateScrollBars sets itself from coming back as scroll
  // requests.
  QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, view_, [this](int v) {
    if (syncingBars_) return;
    detail::GuardFromEventLoop([&] { SetTopRow(FixedRows() + v); });
  });
  QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, view_, [this](int v) {
    if (syncingBars_) return;
    detail::GuardFromEventLoop([&] { SetLeftCol(FixedCols() + v); });
  });
  SetBackColor(vbWindowBackground);
  ApplyFont();
  UpdateScrollBars();
}

FlexGrid::~FlexGrid() {
  // From here on the widget's handlers find no grid and do nothing, should it still receive
  // events.
  if (view_) view_->grid = nullptr;
}

// ---- layout ----------------------------------------------------------------------------------------

void FlexGrid::EnsureLayout() const {
  // The sums are rebuilt only when the generation of cells_ has moved on. Entry r is where row r
  // would start without scrolling, and one extra entry holds the total: rows of 20, 20 and 30
  // pixels give 0, 20, 40, 70.
  if (layoutSeen_ == cells_.LayoutGeneration()) return;
  const Long rows = cells_.Rows(), cols = cells_.Cols();
  rowTop_.assign(static_cast<std::size_t>(rows) + 1, 0);
  for (Long r = 0; r < rows; ++r) rowTop_[r + 1] = rowTop_[r] + TwipsToPx(cells_.RowHeight(r));
  colLeft_.assign(static_cast<std::size_t>(cols) + 1, 0);
  for (Long c = 0; c < cols; ++c) colLeft_[c + 1] = colLeft_[c] + TwipsToPx(cells_.ColWidth(c));
  layoutSeen_ = cells_.LayoutGeneration();
}

// A size is the difference of two neighbouring sums, so the last column needs the extra entry at
// the end.
int FlexGrid::ColPx(Long c) const { return static_cast<int>(colLeft_[c + 1] - colLeft_[c]); }
int FlexGrid::RowPx(Long r) const { return static_cast<int>(rowTop_[r + 1] - rowTop_[r]); }

// Fixed columns keep their place; the others move left by the width scrolled away. With edges 0,
// 50, 110, 170, one fixed column and leftCol_ 2, column 2 lands at 50 + 110 - 110 = 50, right
// after the fixed one.
long long FlexGrid::ColX(Long c) const {
  const Long fc = FixedCols();
  if (c < fc) return colLeft_[c];
  // The min keeps the index within the sums when leftCol_ still holds a value from before columns
  // were removed.
  return colLeft_[fc] + colLeft_[c] - colLeft_[std::min(leftCol_, Cols())];
}

// The same rule as ColX, with the fixed rows staying put and the others moving up by the height
// scrolled away.
long long FlexGrid::RowY(Long r) const {
  const Long fr = FixedRows();
  if (r < fr) return rowTop_[r];
  return rowTop_[fr] + rowTop_[r] - rowTop_[std::min(topRow_, Rows())];
}

// The sums are 64-bit and QRect holds ints. Cutting at a million pixels avoids an overflow in
// grids with very many rows and still lies far outside the viewport.
static int ClampCoord(long long v) { return static_cast<int>(std::clamp<long long>(v, -1000000, 1000000)); }

QRect FlexGrid::CellRect(Long r, Long c) const {
  return QRect(ClampCoord(ColX(c)), ClampCoord(RowY(r)), ColPx(c), RowPx(r));
}

// Start and end are worked out separately, so a range that begins before the scroll position gets
// its full size and is cut only by the clip when painted.
QRect FlexGrid::RangeRect(const CellRange& g) const {
  const long long x1 = ColX(g.col1), y1 = RowY(g.row1);
  const long long x2 = ColX(g.col2) + ColPx(g.col2), y2 = RowY(g.row2) + RowPx(g.row2);
  return QRect(ClampCoord(x1), ClampCoord(y1), ClampCoord(x2 - x1), ClampCoord(y2 - y1));
}

// These are the sizes UpdateScrollBars worked out, not the ones the widget has at the moment, so
// that the scroll limits agree with the bars it chose.
int FlexGrid::ViewportWidth() const { return vpW_; }
int FlexGrid::ViewportHeight() const { return vpH_; }

Long FlexGrid::MaxTopRow() const {
  EnsureLayout();
  const Long fr = FixedRows(), rows = Rows();
  // Without scrolling rows the only possible position is the first one after the fixed rows.
  if (rows <= fr) return fr;
  const long long avail = ViewportHeight() - rowTop_[fr];
  // The smallest top row from which the last row still shows whole.
  Long lo = fr, hi = rows - 1;
  // The height from mid to the end shrinks as mid grows, so halving finds the limit. With 10 rows
  // of 20 pixels, one of them fixed, and a height of 100, 80 pixels remain and the answer is row
  // 6, showing rows 6 to 9. A last row too tall to fit becomes the top row itself.
  while (lo < hi) {
    const Long mid = lo + (hi - lo) / 2;
    if (rowTop_[rows] - rowTop_[mid] <= avail) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

Long FlexGrid::MaxLeftCol() const {
  EnsureLayout();
  const Long fc = FixedCols(), cols = Cols();
  if (cols <= fc) return fc;
  const long long avail = ViewportWidth() - colLeft_[fc];
  Long lo = fc, hi = cols - 1;
  // The same search over widths; a last column wider than the space left is itself the answer.
  while (lo < hi) {
    const Long mid = lo + (hi - lo) / 2;
    if (colLeft_[cols] - colLeft_[mid] <= avail) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// Decides which bars are needed, derives the viewport size from that, pulls the scroll position
// back into range and then sets the bars. The order matters: MaxTopRow and MaxLeftCol read vpW_
// and vpH_, which have to be set before they are called.
void FlexGrid::UpdateScrollBars() {
  EnsureLayout();
  const int fw = view_->frameWidth();
  const int w = std::max(0, view_->width() - 2 * fw), h = std::max(0, view_->height() - 2 * fw);
  const int sb = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const bool allowV = scrollBars_ == flexScrollBarVertical || scrollBars_ == flexScrollBarBoth;
  const bool allowH = scrollBars_ == flexScrollBarHorizontal || scrollBars_ == flexScrollBarBoth;
  bool needV = false, needH = false;
  // One bar takes space and can make the other necessary, hence two passes. In a 300 by 200 area
  // with 16 pixel bars, cells of 290 by 250 need just the vertical bar at first; that leaves 284
  // of width, so the second pass adds the horizontal one.
  for (int pass = 0; pass < 2; ++pass) {
    const int aw = w - (needV ? sb : 0), ah = h - (needH ? sb : 0);
    needV = allowV && rowTop_.back() > ah;
    needH = allowH && colLeft_.back() > aw;
  }
  vpW_ = std::max(0, w - (needV ? sb : 0));
  vpH_ = std::max(0, h - (needH ? sb : 0));
  // A position that was valid before rows were removed or the control grew may now lie past the
  // limit.
  topRow_ = std::clamp(topRow_, FixedRows(), std::max(FixedRows(), MaxTopRow()));
  leftCol_ = std::clamp(leftCol_, FixedCols(), std::max(FixedCols(), MaxLeftCol()));
  // The calls below change the bars' values and would otherwise run SetTopRow and SetLeftCol
  // through the valueChanged connections.
  syncingBars_ = true;
  view_->setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  view_->setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  QScrollBar* v = view_->verticalScrollBar();
  v->setRange(0, static_cast<int>(std::max<Long>(0, MaxTopRow() - FixedRows())));
  // A page is the number of default-height rows that fit, and at least one.
  v->setPageStep(std::max(1, vpH_ / std::max(1, TwipsToPx(cells_.DefaultRowHeight()))));
  v->setValue(static_cast<int>(topRow_ - FixedRows()));
  QScrollBar* hb = view_->horizontalScrollBar();
  hb->setRange(0, static_cast<int>(std::max<Long>(0, MaxLeftCol() - FixedCols())));
  hb->setPageStep(1);
  hb->setValue(static_cast<int>(leftCol_ - FixedCols()));
  syncingBars_ = false;
  // Records the layout the bars now match, so that Sync does nothing until a size or a count
  // changes again.
  barsSeen_ = cells_.LayoutGeneration();
}

void FlexGrid::Sync() const {
  // The scroll position and the bars follow from the cells, so const readers may bring them up to
  // date; the cast is for that alone.
  if (barsSeen_ != cells_.LayoutGeneration()) const_cast<FlexGrid*>(this)->UpdateScrollBars();
}

void FlexGrid::Changed() {
  if (barsSeen_ != cells_.LayoutGeneration() && !syncPosted_) {
    // The scroll bars follow once the screen's code has finished its changes.
    syncPosted_ = true;
    // However many changes a handler makes, one update is queued. syncPosted_ is cleared as that
    // update begins, so changes made during it can queue another.
    QMetaObject::invokeMethod(
        view_,
        [this] {
          syncPosted_ = false;
          detail::GuardFromEventLoop([&] { Sync(); });
        },
        Qt::QueuedConnection);
  }
  // The open editor lies over its cell and has to follow when sizes or the scroll position change.
  // PlaceEditor calls Sync, so with an editor open the layout is brought up to date at once.
  if (editing_) PlaceEditor();
  view_->viewport()->update();
}

Long FlexGrid::TopRow() const {
  // Right after rows were removed the stored value may still be past the end; Sync brings it into
  // range first.
  Sync();
  return topRow_;
}

Long FlexGrid::LeftCol() const {
  Sync();
  return leftCol_;
}

void FlexGrid::ApplyGeometry() {
  Control::ApplyGeometry();
  // Called directly because Sync notices changes in the cells only, not a new size of the control
  // itself.
  UpdateScrollBars();
  Changed();
}

// Turns a viewport position into a cell. Row and column are found independently and are -1 where
// the point lies outside the viewport or past the last cell, so callers must test both.
void FlexGrid::HitTest(int x, int y, Long& row, Long& col) const {
  Sync();
  row = col = -1;
  const Long fr = FixedRows(), fc = FixedCols();
  if (x >= 0 && x < ViewportWidth()) {
    long long vx = x;
    Long lo = 0, hi = fc;
    if (vx >= colLeft_[fc]) {
      // Undoes the scrolling before the search. With edges 0, 50, 110, 170, one fixed column and
      // leftCol_ 2, x = 70 becomes 70 - 50 + 110 = 130, which lies in column 2.
      vx = vx - colLeft_[fc] + colLeft_[std::min(leftCol_, Cols())];
      lo = fc;
      hi = Cols();
    }
    // upper_bound goes past equal edges, so a column of width 0 is never hit; the visible one that
    // starts at the same place is.
    auto it = std::upper_bound(colLeft_.begin() + lo, colLeft_.begin() + hi + 1, vx);
    const Long c = static_cast<Long>(it - colLeft_.begin()) - 1;
    if (c >= lo && c < hi) col = c;
  }
  if (y >= 0 && y < ViewportHeight()) {
    long long vy = y;
    Long lo = 0, hi = fr;
    if (vy >= rowTop_[fr]) {
      vy = vy - rowTop_[fr] + rowTop_[std::min(topRow_, Rows())];
      lo = fr;
      hi = Rows();
    }
    auto it = std::upper_bound(rowTop_.begin() + lo, rowTop_.begin() + hi + 1, vy);
    const Long r = static_cast<Long>(it - rowTop_.begin()) - 1;
    if (r >= lo && r < hi) row = r;
  }
}

void FlexGrid::ClampAfterResize() {
  const Long rows = Rows(), cols = Cols();
  // In a grid without rows the upper limit is -1, below the lower one; the result is then 0, where
  // std::clamp would have undefined behaviour.
  auto clampTo = [](Long v, Long lo, Long hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
  // The current cell moves off the fixed cells when the grid grows new rows below them.
  row_ = clampTo(row_, 0, rows - 1);
  col_ = clampTo(col_, 0, cols - 1);
  rowSel_ = clampTo(rowSel_, 0, rows - 1);
  colSel_ = clampTo(colSel_, 0, cols - 1);
  // Done only while the selection ends in the same row as the current cell, so that an extended
  // selection keeps its extent.
  if (row_ < FixedRows() && FixedRows() < rows && rowSel_ == row_) rowSel_ = row_ = FixedRows();
  if (col_ < FixedCols() && FixedCols() < cols && colSel_ == col_) colSel_ = col_ = FixedCols();
  // If the edited cell is gone there is nowhere to store the text, so the edit is dropped without
  // an event.
  if (editing_ && !cells_.Valid(editRow_, editCol_)) CloseEditor(true);
}

void FlexGrid::SetRows(Long rows) {
  const Long before = Rows();
  // Raised before the stamping below, so that added rows get a number no earlier stamp has.
  if (rows != before) ++rewrites_;
  cells_.SetRows(rows);
  // The rows above stay where they were; the rows added are new.
  cellRewrites_.resize(static_cast<std::size_t>(Rows() * Cols()), 0);
  // The stamps lie row by row, so changing the number of rows does not move the existing ones;
  // with 3 columns cell (2, 1) stays at entry 7.
  if (Rows() > before) StampRowsFrom(before);
  ClampAfterResize();
  Changed();
}

void FlexGrid::SetCols(Long cols) {
  const bool changed = cols != Cols();
  if (changed) ++rewrites_;
  cells_.SetCols(cols);
  // Another number of columns moves the entries: cell (2, 1) goes from 7 to 9 when 3 columns
  // become 4. Old stamps would belong to the wrong cells, so the whole grid counts as rewritten.
  if (changed || cellRewrites_.size() != static_cast<std::size_t>(Rows() * Cols())) {
    cellRewrites_.assign(static_cast<std::size_t>(Rows() * Cols()), 0);
    StampRowsFrom(0);
  }
  ClampAfterResize();
  Changed();
}

// The scroll position stays when the fixed rows or columns change: a grid that was not scrolled
// still shows its first row and column after them.
void FlexGrid::SetFixedRows(Long n) {
  // The distance scrolled is kept, not the row: going from 1 fixed row to 2 with top row 4, the
  // distance is 3 and the new top row 5.
  const Long scrolled = std::max<Long>(0, topRow_ - FixedRows());
  cells_.SetFixedRows(n);
  topRow_ = FixedRows() + scrolled;
  ClampAfterResize();
  Changed();
}

void FlexGrid::SetFixedCols(Long n) {
  const Long scrolled = std::max<Long>(0, leftCol_ - FixedCols());
  cells_.SetFixedCols(n);
  leftCol_ = FixedCols() + scrolled;
  ClampAfterResize();
  Changed();
}

void FlexGrid::SetColWidth(Long col, Long twips) {
  cells_.SetColWidth(col, twips);
  Changed();
}

void FlexGrid::SetRowHeight(Long row, Long twips) {
  cells_.SetRowHeight(row, twips);
  Changed();
}

void FlexGrid::SetColAlignment(Long col, Integer alignment) {
  cells_.SetColAlignment(col, alignment);
  Changed();
}

void FlexGrid::SetFixedAlignment(Long col, Integer alignment) {
  cells_.SetFixedAlignment(col, alignment);
  Changed();
}

void FlexGrid::SetWordWrap(bool on) {
  wordWrap_ = on;
  Changed();
}

void FlexGrid::SetRedraw(bool on) {
  // Switching this off stops the painting only; cells, selection and events go on as before.
  // Switching it on repaints whatever changed meanwhile.
  redraw_ = on;
  view_->viewport()->setUpdatesEnabled(on);
  if (on) Changed();
}

void FlexGrid::SetScrollBars(Integer setting) {
  if (setting < flexScrollBarNone || setting > flexScrollBarBoth) Raise(ErrIllegalCall, "Invalid ScrollBars value");
  scrollBars_ = setting;
  // The bars setting is no part of the cells' layout, so Sync would not notice the change.
  UpdateScrollBars();
  Changed();
}

// ---- text ------------------------------------------------------------------------------------------

void FlexGrid::SetTextMatrix(Long row, Long col, std::string_view text) {
  cells_.SetText(row, col, text);
  ++rewrites_;
  StampCell(row, col);
  Changed();
}

void FlexGrid::SetTextArray(Long index, std::string_view text) {
  cells_.SetTextAt(index, text);
  ++rewrites_;
  // The flat index runs along the rows: with 3 columns, index 7 is row 2, column 1.
  StampCell(index / Cols(), index % Cols());
  Changed();
}

String FlexGrid::Text() const { return cells_.Text(row_, col_); }

// Gives the value rewrites_ had when the cell was last stamped. A caller that remembers it can
// tell later whether the program wrote or moved the cell's text; text stored by CommitEdit gets no
// new stamp.
std::uint64_t FlexGrid::CellRewrite(Long row, Long col) const {
  cells_.CheckCell(row, col);
  return cellRewrites_[static_cast<std::size_t>(row * Cols() + col)];
}

void FlexGrid::StampRowsFrom(Long row) {
  // For changes that move whole rows: every cell from this row down holds another text than
  // before, or may do so.
  std::fill(cellRewrites_.begin() + std::max<Long>(row, 0) * Cols(), cellRewrites_.end(), rewrites_);
}

CellRange FlexGrid::SelectionRange() const {
  // The selection may have been extended up or left, so rowSel_ can be smaller than row_; the
  // range is put in order here.
  return CellRange{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_), std::max(col_, colSel_)};
}

// Runs fn on the current cell or, when the fill style says repeat, on each cell of the selection.
// It raises before any change if the current cell does not exist, and it calls Changed itself,
// once for the whole range.
template <class Fn>
void FlexGrid::ForEachTarget(Fn fn) {
  cells_.CheckCell(row_, col_);
  if (fillStyle_ == flexFillRepeat) {
    const CellRange s = SelectionRange();
    for (Long r = s.row1; r <= s.row2; ++r)
      for (Long c = s.col1; c <= s.col2; ++c) fn(r, c);
  } else {
    fn(row_, col_);
  }
  Changed();
}

void FlexGrid::SetText(std::string_view text) {
  // Raised once before the loop, so the cells filled together share one stamp.
  ++rewrites_;
  ForEachTarget([&](Long r, Long c) {
    cells_.SetText(r, c, text);
    StampCell(r, c);
  });
}

// Puts a tab between columns and a carriage return between rows, with none at the end: a 2 by 2
// selection gives a, tab, b, CR, c, tab, d. SetClip reads the same form.
String FlexGrid::Clip() const {
  const CellRange s = SelectionRange();
  cells_.CheckCell(s.row1, s.col1);
  String out;
  for (Long r = s.row1; r <= s.row2; ++r) {
    if (r > s.row1) out += '\r';
    for (Long c = s.col1; c <= s.col2; ++c) {
      if (c > s.col1) out += '\t';
      out += cells_.Text(r, c);
    }
  }
  return out;
}

// Spreads the text over the selection from its top left cell. Fields beyond the selection are
// dropped, and cells without a field keep their text: x, tab, y, CR, z on 2 by 2 cells leaves the
// last one alone.
void FlexGrid::SetClip(std::string_view text) {
  const CellRange s = SelectionRange();
  cells_.CheckCell(s.row1, s.col1);
  ++rewrites_;
  Long r = s.row1, c = s.col1;
  std::size_t i = 0;
  String field;
  auto put = [&] {
    if (r <= s.row2 && c <= s.col2) {
      cells_.SetText(r, c, field);
      StampCell(r, c);
    }
    field.clear();
  };
  // Runs one step past the last character so that the final field is stored too. An empty text is
  // therefore one empty field and clears the first cell.
  while (i <= text.size()) {
    const char ch = i < text.size() ? text[i] : '\0';
    if (i == text.size()) {
      put();
      break;
    }
    if (ch == '\t') {
      put();
      ++c;
    } else if (ch == '\r' || ch == '\n') {
      put();
      // CR followed by LF is a single line end; without this step it would skip a row.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++r;
      c = s.col1;
      if (r > s.row2) break;
    } else {
      field += ch;
    }
    ++i;
  }
  Changed();
}

void FlexGrid::Clear() {
  // The editor goes first and its text is dropped, so that it cannot be stored into the cleared
  // grid later.
  if (editing_) CloseEditor(true);
  cells_.Clear();
  ++rewrites_;
  StampRowsFrom(0);
  Changed();
}

// A negative index appends. Otherwise the new row takes that index, the rows from there on move
// down, and the item's tab-separated fields fill it from column 0.
void FlexGrid::AddItem(std::string_view item, Long index) {
  const Long at = index < 0 ? Rows() : index;
  if (at < FixedRows() && index >= 0) Raise(ErrIllegalCall, "Cannot insert a row among the fixed rows");
  cells_.InsertRow(at);
  ++rewrites_;
  // The new row's entries go in at the same place as in cells_; the stamps behind them would
  // otherwise belong to other cells.
  cellRewrites_.insert(cellRewrites_.begin() + at * Cols(), static_cast<std::size_t>(Cols()), 0);
  StampRowsFrom(at);
  Long c = 0;
  std::size_t start = 0;
  // With <= a trailing tab still yields its empty last field. Fields beyond the last column are
  // ignored, and missing ones leave their cells as they are.
  while (start <= item.size() && c < Cols()) {
    const std::size_t tab = item.find('\t', start);
    const std::string_view field = item.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    cells_.SetText(at, c++, field);
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  // A row inserted at or above the current one pushes it down, so the current cell and the
  // selection's end move along and stay on the same contents.
  if (row_ >= at && index >= 0 && row_ >= FixedRows()) {
    ++row_;
    ++rowSel_;
  }
  ClampAfterResize();
  Changed();
}

void FlexGrid::RemoveItem(Long index) {
  if (index < FixedRows() || index >= Rows()) Raise(ErrSubscript);
  if (editing_) CloseEditor(true);
  cells_.RemoveRow(index);
  ++rewrites_;
  // Cuts out just the removed row's stamps; the rows below move up and are stamped again next.
  cellRewrites_.erase(cellRewrites_.begin() + index * Cols(), cellRewrites_.begin() + (index + 1) * Cols());
  StampRowsFrom(index);
  // Below the removed row the current cell moves up with its contents. If the current row itself
  // is removed, the index stays and now means the next row, or the last one after
  // ClampAfterResize.
  if (row_ > index) --row_;
  if (rowSel_ > index) --rowSel_;
  ClampAfterResize();
  Changed();
}

// ---- current cell ----------------------------------------------------------------------------------

void FlexGrid::CheckRowValue(Long row) const {
  if (row < 0 || row >= Rows()) Raise(ErrIllegalCall, "Invalid Row value");
}

void FlexGrid::CheckColValue(Long col) const {
  if (col < 0 || col >= Cols()) Raise(ErrIllegalCall, "Invalid Col value");
}

// The way to a new current cell for both the program and the user. LeaveCell fires while the old
// cell is still current; then the position changes, and EnterCell, RowColChange and finally
// SelChange follow. Handlers may call back into the grid at any of these points, so state is
// checked again after LeaveCell.
void FlexGrid::MoveCurrent(Long row, Long col, bool keepSelection, Long rowSel, Long colSel, bool scroll) {
  const bool cellChanges = row != row_ || col != col_;
  const CellRange before = SelectionRange();
  if (cellChanges) {
    // An open edit is stored first. If ValidateEdit refuses the text, the move does not take place
    // at all and the editor stays on its cell.
    if (editing_ && !CommitEdit()) return;
    // A LeaveCell handler that moves the current cell itself comes through here again; the flag
    // stops it from firing LeaveCell without end.
    if (!inLeaveCell_) {
      inLeaveCell_ = true;
      // Resets the flag even when the handler raises a run-time error; otherwise LeaveCell would
      // never fire again.
      struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
      } reset{inLeaveCell_};
      Fire(LeaveCell);
    }
    // The handler may have shrunk the grid.
    if (!cells_.Valid(row, col)) {
      ClampAfterResize();
      Changed();
      return;
    }
  }
  row_ = row;
  col_ = col;
  // The selection's end is tested again here because the handler may have removed rows. Without a
  // valid end the selection shrinks to the new cell.
  rowSel_ = keepSelection && rowSel >= 0 && rowSel < Rows() ? rowSel : row;
  colSel_ = keepSelection && colSel >= 0 && colSel < Cols() ? colSel : col;
  if (scroll) ShowCell(row_, col_);
  Changed();
  if (cellChanges) {
    Fire(EnterCell);
    Fire(RowColChange);
  }
  // Compares whole ranges, so a plain move fires SelChange as well, while setting the cell that is
  // already current and alone selected fires nothing.
  if (!(SelectionRange() == before)) Fire(SelChange);
}

void FlexGrid::SetRow(Long row) {
  CheckRowValue(row);
  // Setting the row from code ends an extended selection and does not scroll, unlike the arrow
  // keys.
  MoveCurrent(row, col_, false, -1, -1, false);
}

void FlexGrid::SetCol(Long col) {
  CheckColValue(col);
  MoveCurrent(row_, col, false, -1, -1, false);
}

void FlexGrid::SetRowSel(Long row) {
  CheckRowValue(row);
  if (row == rowSel_) return;
  // Moves just the end of the selection. The current cell stays, so no LeaveCell or EnterCell is
  // due.
  rowSel_ = row;
  Changed();
  Fire(SelChange);
}

void FlexGrid::SetColSel(Long col) {
  CheckColValue(col);
  if (col == colSel_) return;
  colSel_ = col;
  Changed();
  Fire(SelChange);
}

void FlexGrid::Select(Long row, Long col, Long rowSel, Long colSel) {
  CheckRowValue(row);
  CheckColValue(col);
  // A negative end stands for the start. All four values are checked before the move, so a bad one
  // leaves the selection unchanged.
  if (rowSel < 0) rowSel = row;
  if (colSel < 0) colSel = col;
  CheckRowValue(rowSel);
  CheckColValue(colSel);
  MoveCurrent(row, col, true, rowSel, colSel, false);
}

void FlexGrid::SetTopRow(Long row) {
  CheckRowValue(row);
  Sync();
  // A fixed row, or one too near the end, is accepted and moved to the nearest possible position:
  // if 6 is the largest top row, asking for 9 gives 6.
  const Long t = std::clamp(row, FixedRows(), std::max(FixedRows(), MaxTopRow()));
  // Nothing moved, so no Scroll event fires; this also ends the round trip between the scroll bar
  // and the grid.
  if (t == topRow_) return;
  topRow_ = t;
  UpdateScrollBars();
  Changed();
  Fire(Scroll);
}

void FlexGrid::SetLeftCol(Long col) {
  CheckColValue(col);
  Sync();
  const Long l = std::clamp(col, FixedCols(), std::max(FixedCols(), MaxLeftCol()));
  if (l == leftCol_) return;
  leftCol_ = l;
  UpdateScrollBars();
  Changed();
  Fire(Scroll);
}

// Scrolls as little as possible. A cell before the scroll position becomes the first one shown, a
// cell past the far edge moves in until it is whole, and a cell already whole stays put. Fixed
// rows and columns need no scrolling in their direction. Scroll fires only if something moved.
void FlexGrid::ShowCell(Long row, Long col) {
  cells_.CheckCell(row, col);
  Sync();
  Long top = topRow_, left = leftCol_;
  if (row >= FixedRows()) {
    if (row < top) {
      top = row;
    } else {
      const long long avail = ViewportHeight() - rowTop_[FixedRows()];
      Long lo = top, hi = row;  // smallest top that shows the row whole
      // The search starts at the present top, so a row that already fits returns it unchanged. A
      // row taller than the space ends as the top row.
      while (lo < hi) {
        const Long mid = lo + (hi - lo) / 2;
        if (rowTop_[row + 1] - rowTop_[mid] <= avail) hi = mid;
        else lo = mid + 1;
      }
      top = lo;
    }
  }
  if (col >= FixedCols()) {
    if (col < left) {
      left = col;
    } else {
      const long long avail = ViewportWidth() - colLeft_[FixedCols()];
      Long lo = left, hi = col;
      while (lo < hi) {
        const Long mid = lo + (hi - lo) / 2;
        if (colLeft_[col + 1] - colLeft_[mid] <= avail) hi = mid;
        else lo = mid + 1;
      }
      left = lo;
    }
  }
  if (top == topRow_ && left == leftCol_) return;
  topRow_ = top;
  leftCol_ = left;
  UpdateScrollBars();
  Changed();
  Fire(Scroll);
}

bool FlexGrid::RowIsVisible(Long row) const {
  cells_.CheckCell(row, 0);
  Sync();
  if (row < FixedRows()) return true;
  if (row < topRow_) return false;
  // A row cut off by the lower edge still counts as visible; ColIsWhole is the stricter test for
  // columns.
  return RowY(row) < ViewportHeight();
}

bool FlexGrid::ColIsVisible(Long col) const {
  cells_.CheckCell(0, col);
  Sync();
  if (col < FixedCols()) return true;
  if (col < leftCol_) return false;
  return ColX(col) < ViewportWidth();
}

bool FlexGrid::ColIsWhole(Long col) const {
  if (!ColIsVisible(col)) return false;
  return ColX(col) + ColPx(col) <= ViewportWidth();
}

Long FlexGrid::WidthForAllCols() const {
  EnsureLayout();
  const int sb = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Room for a vertical scroll bar is included whether or not one is showing.
  return static_cast<Long>(PixelsToTwips(static_cast<double>(colLeft_.back()) + 2 * view_->frameWidth() + sb));
}

Long FlexGrid::CellLeft() {
  // Scrolls the cell into view before measuring, so reading this property can move the grid and
  // fire Scroll. The result counts from the control's outer edge, hence the frame width.
  ShowCell(row_, col_);
  return static_cast<Long>(PixelsToTwips(view_->frameWidth() + ColX(col_)));
}

Long FlexGrid::CellTop() {
  ShowCell(row_, col_);
  return static_cast<Long>(PixelsToTwips(view_->frameWidth() + RowY(row_)));
}

Long FlexGrid::CellWidth() {
  ShowCell(row_, col_);
  return static_cast<Long>(PixelsToTwips(ColPx(col_)));
}

Long FlexGrid::CellHeight() {
  ShowCell(row_, col_);
  return static_cast<Long>(PixelsToTwips(RowPx(row_)));
}

void FlexGrid::CellMiddle(Long row, Long col, Single& x, Single& y) {
  ShowCell(row, col);
  const QRect r = CellRect(row, col);
  // The centre passes through three coordinate systems: viewport, control and container. The
  // container then turns the pixels into its own scale units.
  const QPoint inView = view_->viewport()->mapTo(view_, r.center());
  const QPoint inContainer = view_->mapToParent(inView);
  x = static_cast<Single>(ContainerOf().PixelsToScaleX(inContainer.x()));
  y = static_cast<Single>(ContainerOf().PixelsToScaleY(inContainer.y()));
}

QRect FlexGrid::CellScreenRect(Long row, Long col) const {
  // A cell that does not exist gives an empty rectangle instead of an error. No Sync happens here,
  // so the layout must already be current.
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return {};
  const QRect r = CellRect(row, col).intersected(QRect(0, 0, ViewportWidth(), ViewportHeight()));
  if (r.isEmpty()) return {};
  return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
}

QWidget* FlexGrid::InputWidget() const {
  if (editing_ && editor_) {
    // In an editable combo the inner line edit takes the typing, not the combo itself.
    if (editor_ == combo_ && combo_->isEditable() && combo_->lineEdit()) return combo_->lineEdit();
    return editor_;
  }
  return view_;
}

// ---- formats ---------------------------------------------------------------------------------------

void FlexGrid::SetFillStyle(Integer style) {
  if (style != flexFillSingle && style != flexFillRepeat) Raise(ErrIllegalCall, "Invalid FillStyle value");
  fillStyle_ = style;
}

Long FlexGrid::CellBackColor() const {
  cells_.CheckCell(row_, col_);
  const Long c = cells_.Format(row_, col_).backColor;
  // -1 marks a cell without a colour of its own, which is reported as 0.
  return c == -1 ? 0 : c;
}

// 0 gives the cell back the grid's colour, as on the original grid.
void FlexGrid::SetCellBackColor(Long color) {
  ForEachTarget([&](Long r, Long c) { cells_.SetBackColor(r, c, color == 0 ? -1 : color); });
}

Long FlexGrid::CellForeColor() const {
  cells_.CheckCell(row_, col_);
  const Long c = cells_.Format(row_, col_).foreColor;
  return c == -1 ? 0 : c;
}

void FlexGrid::SetCellForeColor(Long color) {
  // Passed on as it is: unlike for the background, 0 is not turned into -1 here.
  ForEachTarget([&](Long r, Long c) { cells_.SetForeColor(r, c, color); });
}

bool FlexGrid::CellFontBold() const {
  cells_.CheckCell(row_, col_);
  return cells_.Format(row_, col_).bold == 1;
}

void FlexGrid::SetCellFontBold(bool on) {
  ForEachTarget([&](Long r, Long c) { cells_.SetBold(r, c, on); });
}

Integer FlexGrid::CellAlignment() const {
  cells_.CheckCell(row_, col_);
  return static_cast<Integer>(cells_.EffectiveAlignment(row_, col_));
}

void FlexGrid::SetCellAlignment(Integer alignment) {
  ForEachTarget([&](Long r, Long c) { cells_.SetAlignment(r, c, alignment); });
}

void FlexGrid::ApplyCellProperty(CellProperty p, const CellRange& g, Long value, std::string_view text) {
  // Both corners are checked before the first cell is touched, so a bad range changes nothing. The
  // range has to be in order, as Cell makes it, or the loops would not run.
  cells_.CheckCell(g.row1, g.col1);
  cells_.CheckCell(g.row2, g.col2);
  for (Long r = g.row1; r <= g.row2; ++r)
    for (Long c = g.col1; c <= g.col2; ++c) {
      switch (p) {
        case flexcpText:
          cells_.SetText(r, c, text);
          ++rewrites_;
          StampCell(r, c);
          break;
        case flexcpAlignment: cells_.SetAlignment(r, c, value); break;
        case flexcpBackColor: cells_.SetBackColor(r, c, value == 0 ? -1 : value); break;
        case flexcpForeColor: cells_.SetForeColor(r, c, value); break;
        case flexcpFontBold: cells_.SetBold(r, c, value != 0); break;
      }
    }
  Changed();
}

FlexGrid::CellRef FlexGrid::Cell(CellProperty property, Long row1, Long col1, Long row2, Long col2) {
  if (row2 < 0) row2 = row1;
  if (col2 < 0) col2 = col1;
  cells_.CheckCell(row1, col1);
  cells_.CheckCell(row2, col2);
  return CellRef(*this, property,
                 CellRange{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)});
}

FlexGrid::CellRef FlexGrid::Cell(CellProperty property) { return Cell(property, row_, col_, rowSel_, colSel_); }

FlexGrid::CellRef& FlexGrid::CellRef::operator=(Long value) {
  if (prop_ == flexcpText) {
    // Text cells hold strings, so a number assigned to one is written out first; the other way
    // round, text assigned to a colour or alignment is read with Val.
    const String t = NumText(value);
    grid_.ApplyCellProperty(prop_, range_, 0, t);
  } else {
    grid_.ApplyCellProperty(prop_, range_, value, {});
  }
  return *this;
}

FlexGrid::CellRef& FlexGrid::CellRef::operator=(std::string_view text) {
  if (prop_ == flexcpText) grid_.ApplyCellProperty(prop_, range_, 0, text);
  else grid_.ApplyCellProperty(prop_, range_, static_cast<Long>(Val(text)), {});
  return *this;
}

Long FlexGrid::CellRef::Value() const {
  const CellFormat f = grid_.cells_.Format(range_.row1, range_.col1);
  switch (prop_) {
    case flexcpText: return static_cast<Long>(Val(grid_.cells_.Text(range_.row1, range_.col1)));
    case flexcpAlignment: return grid_.cells_.EffectiveAlignment(range_.row1, range_.col1);
    case flexcpBackColor: return f.backColor == -1 ? 0 : f.backColor;
    case flexcpForeColor: return f.foreColor == -1 ? 0 : f.foreColor;
    case flexcpFontBold: return f.bold == 1 ? 1 : 0;
  }
  return 0;
}

String FlexGrid::CellRef::Text() const {
  if (prop_ == flexcpText) return grid_.cells_.Text(range_.row1, range_.col1);
  return NumText(Value());
}

// ---- colours and merging ---------------------------------------------------------------------------

void FlexGrid::SetBackColorFixed(Long c) { backColorFixed_ = c; Changed(); }
void FlexGrid::SetForeColorFixed(Long c) { foreColorFixed_ = c; Changed(); }
void FlexGrid::SetBackColorSel(Long c) { backColorSel_ = c; Changed(); }
void FlexGrid::SetForeColorSel(Long c) { foreColorSel_ = c; Changed(); }
void FlexGrid::SetBackColorBkg(Long c) { backColorBkg_ = c; Changed(); }
void FlexGrid::SetGridColor(Long c) { gridColor_ = c; Changed(); }

void FlexGrid::SetHighLight(Integer h) {
  // The settings are consecutive numbers, so the two ends are enough to test.
  if (h < flexHighlightNever || h > flexHighlightWithFocus) Raise(ErrIllegalCall, "Invalid HighLight value");
  highLight_ = h;
  Changed();
}

void FlexGrid::SetFocusRect(Integer f) {
  if (f < flexFocusNone || f > flexFocusHeavy) Raise(ErrIllegalCall, "Invalid FocusRect value");
  focusRect_ = f;
  Changed();
}

void FlexGrid::SetMergeCells(Integer setting) {
  cells_.SetMergeCells(setting);
  Changed();
}

void FlexGrid::SetMergeRow(Long row, bool on) {
  cells_.SetMergeRow(row, on);
  Changed();
}

void FlexGrid::SetMergeCol(Long col, bool on) {
  cells_.SetMergeCol(col, on);
  Changed();
}

// Paint reads the colours each time it runs, so a repaint is all that is needed.
void FlexGrid::ApplyColors() { Changed(); }

void FlexGrid::ApplyFont() {
  Control::ApplyFont();
  // Rows without a height of their own grow with the font, as on the original grid.
  const QFontMetrics fm(view_->font());
  // Font height plus 4 pixels, but never below the standard height, so a small font does not
  // squeeze the rows.
  cells_.SetDefaultRowHeight(std::max<Long>(GridCells::kDefaultRowHeight, static_cast<Long>(PixelsToTwips(fm.height() + 4))));
  if (editor_) editor_->setFont(view_->font());
  Changed();
}

// ---- painting --------------------------------------------------------------------------------------

void FlexGrid::Paint(QPainter& p) {
  // Sizes may have changed since the queued update was posted; painting needs the sums and the
  // scroll position to match the cells.
  Sync();
  const int W = ViewportWidth(), H = ViewportHeight();
  p.fillRect(QRect(0, 0, view_->viewport()->width(), view_->viewport()->height()), ToQColor(backColorBkg_));
  const Long fr = FixedRows(), fc = FixedCols(), rows = Rows(), cols = Cols();
  if (rows == 0 || cols == 0) return;
  // Limited to the viewport, so the panes further down never get a negative size when the fixed
  // columns are wider than the control.
  const int fixedW = static_cast<int>(std::min<long long>(colLeft_[fc], W));
  const int fixedH = static_cast<int>(std::min<long long>(rowTop_[fr], H));

  // The fixed rows come first and the scrolled ones after them, with fixedRowCount marking the
  // border. The loops stop at the viewport's edge, so painting costs by what is visible and not by
  // the size of the grid.
  std::vector<Long> visRows, visCols;
  for (Long r = 0; r < fr && rowTop_[r] < H; ++r) visRows.push_back(r);
  const std::size_t fixedRowCount = visRows.size();
  for (Long r = topRow_; r < rows && RowY(r) < H; ++r) visRows.push_back(r);
  for (Long c = 0; c < fc && colLeft_[c] < W; ++c) visCols.push_back(c);
  const std::size_t fixedColCount = visCols.size();
  for (Long c = leftCol_; c < cols && ColX(c) < W; ++c) visCols.push_back(c);

  const QFont base = view_->font();
  QFont bold = base;
  bold.setBold(true);
  // While the editor has the focus the grid still counts as focused, so the highlight does not
  // flicker off during an edit.
  const bool focused = view_->hasFocus() || (editor_ && editor_->hasFocus());
  const bool highlight = highLight_ == flexHighlightAlways || (highLight_ == flexHighlightWithFocus && focused);
  const CellRange sel = SelectionRange();
  const QColor lineColor = ToQColor(gridColor_);
  const QColor fixedLine = ToQColor(RGB(128, 128, 128));
  const QColor back = ToQColor(BackColor()), fore = ToQColor(ForeColor());
  const QColor backFixed = ToQColor(backColorFixed_), foreFixed = ToQColor(foreColorFixed_);
  const QColor backSel = ToQColor(backColorSel_), foreSel = ToQColor(foreColorSel_);

  auto drawCell = [&](const CellRange& g) {
    const Long r = g.row1, c = g.col1;
    const QRect rect = RangeRect(g);
    const bool fixed = cells_.IsFixed(r, c);
    const CellFormat f = cells_.Format(r, c);
    const bool current = r == row_ && c == col_;
    // The current cell keeps its normal colours so that it stands out within the highlighted
    // range; fixed and merged cells are not highlighted either.
    const bool selected = !fixed && highlight && sel.Contains(r, c) && !current && g.Single();
    QColor bg = fixed ? backFixed : back;
    if (f.backColor != -1) bg = ToQColor(f.backColor);
    QColor fg = fixed ? foreFixed : fore;
    if (f.foreColor != -1) fg = ToQColor(f.foreColor);
    if (selected) {
      bg = backSel;
      fg = foreSel;
    }
    p.fillRect(rect, bg);
    p.setPen(fixed ? fixedLine : lineColor);
    // Lines are drawn on the right and bottom pixels inside the cell, so neighbours share one line
    // and do not paint over each other's.
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    const std::string& text = cells_.Text(r, c);
    if (!text.empty()) {
      p.setFont(f.bold == 1 ? bold : base);
      p.setPen(fg);
      const int align = cells_.EffectiveAlignment(r, c);
      // The text is examined only under general alignment; an explicit alignment applies to
      // numbers as well.
      const Qt::Alignment a = QtAlignment(align, align == flexAlignGeneral && LooksNumeric(text));
      const int flags = static_cast<int>(a) | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
      p.drawText(rect.adjusted(2, 1, -3, -2), flags, QString::fromStdString(text));
    }
    // The editor covers the cell during an edit, so the frame is left out then.
    if (current && !fixed && focusRect_ != flexFocusNone && !editing_) {
      QPen pen(fg, focusRect_ == flexFocusHeavy ? 2 : 1, focusRect_ == flexFocusHeavy ? Qt::SolidLine : Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(rect.adjusted(1, 1, -3, -3));
    }
  };

  // Four panes: the scrolling cells, then the fixed columns, the fixed rows and the corner over them.
  struct Pane {
    std::size_t r0, r1, c0, c1;
    QRect clip;
  };
  // Each pane takes a slice of visRows and visCols and its own clip. The clip keeps a merged range
  // that starts before the scroll position from painting over the fixed cells.
  const Pane panes[] = {
      {fixedRowCount, visRows.size(), fixedColCount, visCols.size(), QRect(fixedW, fixedH, W - fixedW, H - fixedH)},
      {fixedRowCount, visRows.size(), 0, fixedColCount, QRect(0, fixedH, fixedW, H - fixedH)},
      {0, fixedRowCount, fixedColCount, visCols.size(), QRect(fixedW, 0, W - fixedW, fixedH)},
      {0, fixedRowCount, 0, fixedColCount, QRect(0, 0, fixedW, fixedH)},
  };
  const bool merging = cells_.MergeCells() != flexMergeNever;
  for (const Pane& pane : panes) {
    if (pane.clip.isEmpty()) continue;
    p.save();
    p.setClipRect(pane.clip);
    std::vector<CellRange> drawn;
    for (std::size_t i = pane.r0; i < pane.r1; ++i)
      for (std::size_t j = pane.c0; j < pane.c1; ++j) {
        const Long r = visRows[i], c = visCols[j];
        const CellRange g = merging ? cells_.MergedRange(r, c) : CellRange{r, c, r, c};
        if (!g.Single()) {
          // Each visible cell of a merged range leads to the same range, which is drawn once per
          // pane. A range that crosses panes is drawn in each, cut by the clip.
          if (std::find(drawn.begin(), drawn.end(), g) != drawn.end()) continue;
          drawn.push_back(g);
        }
        drawCell(g);
      }
    p.restore();
  }
}

// ---- keyboard and mouse ----------------------------------------------------------------------------

bool FlexGrid::WantsKey(Integer keyCode, Integer shift) const {
  (void)shift;
  switch (keyCode) {
    case vbKeyReturn:
    case vbKeyEscape:
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyLeft:
    case vbKeyRight:
      return true;
    default:
      return false;
  }
}

bool FlexGrid::OnKeyEvent(QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    // This release reached the grid itself, so the editor filter has none left to hand over.
    keyUpAfterEdit_ = false;
    // A key released while the editor is open belongs to the editor (the key that opened it).
    if (editing_) return true;
  }
  return DispatchKey(event);
}

bool FlexGrid::OnMouseEvent(QEvent* event) {
  auto* m = static_cast<QMouseEvent*>(event);
  const QPoint vp = view_->viewport()->mapFromGlobal(m->globalPosition()).toPoint();
  // Updated before the event is passed on, so that a handler reading the mouse row and column
  // finds the cell under the pointer.
  HitTest(vp.x(), vp.y(), mouseRow_, mouseCol_);
  // Clicking on the grid stores an open edit first; if the text is refused, the click is used up
  // and the editor stays open.
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) && editing_ &&
      !CommitEdit())
    return true;
  return Control::OnMouseEvent(event);
}

void FlexGrid::HandleKeyPress(QKeyEvent* e) {
  const Integer code = KeyCodeOf(e);
  const Integer shift = ShiftOf(e);
  switch (code) {
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyPageUp:
    case vbKeyPageDown:
      Navigate(code, shift);
      return;
    case vbKeyF2:
      if (editable_ != flexEDNone) EditCell();
      return;
    default:
      break;
  }
  const QString text = e->text();
  if (editable_ == flexEDNone || text.isEmpty() || (shift & (vbCtrlMask | vbAltMask))) return;
  const char16_t ch = text[0].unicode();
  // Control characters such as Backspace (8), Return (13) and Delete (127) also arrive as text but
  // must not open the editor.
  if (ch < 32 || ch == 0x7F) return;
  // The typed character becomes the editor's first text and replaces the old contents, whereas F2
  // opens on the cell's own text.
  StartEdit(text, false);
}

void FlexGrid::Navigate(Integer keyCode, Integer shift) {
  const Long fr = FixedRows(), fc = FixedCols(), rows = Rows(), cols = Cols();
  if (rows <= fr || cols <= fc) return;
  const bool extend = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  Sync();
  // With Shift the end of the selection moves and the current cell stays; without it the current
  // cell moves and the selection shrinks to it.
  Long r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  // A page is the number of default-height rows below the fixed ones: 200 pixels with a 20 pixel
  // heading and 20 pixel rows give 9.
  const Long page = std::max<Long>(1, (ViewportHeight() - rowTop_[fr]) / std::max(1, TwipsToPx(cells_.DefaultRowHeight())));
  switch (keyCode) {
    case vbKeyUp: r = r - 1; break;
    case vbKeyDown: r = r + 1; break;
    case vbKeyLeft: c = c - 1; break;
    case vbKeyRight: c = c + 1; break;
    case vbKeyHome:
      c = fc;
      if (ctrl) r = fr;
      break;
    case vbKeyEnd:
      c = cols - 1;
      if (ctrl) r = rows - 1;
      break;
    case vbKeyPageUp: r = r - page; break;
    case vbKeyPageDown: r = r + page; break;
    default: return;
  }
  // Keeps the target among the scrolling cells, so the keys stop at the edges and never enter the
  // fixed ones.
  r = std::clamp(r, fr, rows - 1);
  c = std::clamp(c, fc, cols - 1);
  if (extend) {
    const CellRange before = SelectionRange();
    rowSel_ = r;
    colSel_ = c;
    ShowCell(r, c);
    Changed();
    if (!(SelectionRange() == before)) Fire(SelChange);
  } else {
    MoveCurrent(r, c, false, -1, -1, true);
  }
}

// Mouse positions are taken in the viewport whichever of the grid's widgets got the event.
static QPoint InViewport(QAbstractScrollArea* view, QMouseEvent* e) {
  return view->viewport()->mapFromGlobal(e->globalPosition()).toPoint();
}

void FlexGrid::HandleMousePress(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  Long r = -1, c = -1;
  const QPoint at = InViewport(view_, e);
  HitTest(at.x(), at.y(), r, c);
  if (r < 0 || c < 0) return;
  const Long fr = FixedRows(), fc = FixedCols();
  if (Rows() <= fr || Cols() <= fc) return;
  // A cell in the body becomes current, or with Shift the end of the selection, and starts a drag.
  // A column or row heading selects its whole line, and the corner does nothing.
  if (r >= fr && c >= fc) {
    if (e->modifiers() & Qt::ShiftModifier) {
      rowSel_ = r;
      colSel_ = c;
      Changed();
      Fire(SelChange);
    } else {
      MoveCurrent(r, c, false, -1, -1, true);
    }
    dragging_ = true;
  } else if (r < fr && c >= fc) {
    MoveCurrent(fr, c, true, Rows() - 1, c, false);  // a heading selects its column
  } else if (c < fc && r >= fr) {
    MoveCurrent(r, fc, true, r, Cols() - 1, false);  // a row heading selects its row
  }
}

void FlexGrid::HandleMouseMove(QMouseEvent* e) {
  Long r = -1, c = -1;
  const QPoint at = InViewport(view_, e);
  HitTest(at.x(), at.y(), r, c);
  mouseRow_ = r;
  mouseCol_ = c;
  if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
  const Long fr = FixedRows(), fc = FixedCols();
  if (r < 0 || c < 0) return;
  // Dragging over the headings selects up to the first scrolling row or column.
  r = std::max(r, fr);
  c = std::max(c, fc);
  if (r == rowSel_ && c == colSel_) return;
  rowSel_ = r;
  colSel_ = c;
  // When the pointer reaches a cell that is cut off at the edge, the grid scrolls to show it
  // whole.
  ShowCell(r, c);
  Changed();
  Fire(SelChange);
}

void FlexGrid::HandleDoubleClick(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || editable_ != flexEDKbdMouse) return;
  Long r = -1, c = -1;
  const QPoint at = InViewport(view_, e);
  HitTest(at.x(), at.y(), r, c);
  // The first click has normally made the cell current; if that move was refused, no editor opens.
  // A miss gives -1, which differs from row_ or col_, so IsFixed is never asked about it.
  if (r != row_ || c != col_ || cells_.IsFixed(r, c)) return;
  EditCell();
  if (auto* cb = qobject_cast<QComboBox*>(editor_)) cb->showPopup();
}

void FlexGrid::HandleWheel(int steps) {
  if (Rows() <= FixedRows()) return;
  // Three rows per step, with positive steps going up: from top row 10 one step leads to 7. The
  // clamp is needed because SetTopRow raises an error for a row that does not exist.
  SetTopRow(std::clamp<Long>(topRow_ - 3 * steps, FixedRows(), Rows() - 1));
}

// ---- the editor ------------------------------------------------------------------------------------

void FlexGrid::SetEditable(Integer mode) {
  if (mode < flexEDNone || mode > flexEDKbdMouse) Raise(ErrIllegalCall, "Invalid Editable value");
  editable_ = mode;
  // Switching editing off drops the text of an open editor without storing it.
  if (mode == flexEDNone && editing_) CloseEditor(true);
}

void FlexGrid::SetColComboList(Long col, std::string_view list) { cells_.SetColComboList(col, list); }

void FlexGrid::EditCell() {
  cells_.CheckCell(row_, col_);
  StartEdit(QString::fromStdString(cells_.Text(row_, col_)), false);
  // Opened on the cell's own text: an edit only once the user changes it.
  if (editing_ && editor_ == lineEdit_) lineEdit_->setModified(false);
  // Set after StartEdit, which clears it. CommitEdit uses it to recognise a number the user looked
  // at but did not change.
  openedOnText_ = editing_;
}

void FlexGrid::StartEdit(const QString& initial, bool selectAll) {
  if (editing_ || !cells_.Valid(row_, col_) || cells_.IsFixed(row_, col_)) return;
  bool cancel = false;
  Fire(BeforeEdit, row_, col_, cancel);
  // The BeforeEdit handler may have cancelled, opened an editor itself or removed the cell, so all
  // three are tested again.
  if (cancel || editing_ || !cells_.Valid(row_, col_)) return;
  ShowCell(row_, col_);
  const std::string& list = cells_.ColComboList(col_);
  if (list.empty()) {
    // Each editor widget is made at its first use and kept for later edits, as a child of the
    // viewport so that cell coordinates apply to it directly.
    if (!lineEdit_) {
      lineEdit_ = new QLineEdit(view_->viewport());
      lineEdit_->setFrame(false);
      lineEdit_->installEventFilter(editorFilter_.get());
      lineEdit_->hide();
    }
    lineEdit_->setFont(view_->font());
    lineEdit_->setText(initial);
    if (selectAll) lineEdit_->selectAll();
    else lineEdit_->setCursorPosition(static_cast<int>(initial.size()));
    editor_ = lineEdit_;
  } else {
    if (!combo_) {
      combo_ = new QComboBox(view_->viewport());
      combo_->installEventFilter(editorFilter_.get());
      combo_->hide();
      QObject::connect(combo_, &QComboBox::activated, view_, [this](int) {
        if (editing_ && !committing_) detail::GuardFromEventLoop([&] { CommitEdit(); });
      });
    }
    // A leading bar means the user may also type freely: "|a|b" splits into an empty item, a and
    // b, and the empty one is removed. "a|b" allows only a choice from the list.
    const bool typed = list.front() == '|';
    QStringList items = QString::fromStdString(list).split(QChar('|'));
    if (typed) items.removeFirst();
    combo_->setFont(view_->font());
    combo_->clear();
    combo_->setEditable(typed);
    // In an editable combo the keys go to the inner line edit, so the filter has to sit there as
    // well.
    if (typed && combo_->lineEdit()) combo_->lineEdit()->installEventFilter(editorFilter_.get());
    combo_->addItems(items);
    const int at = static_cast<int>(items.indexOf(initial));
    if (typed) {
      if (at >= 0) combo_->setCurrentIndex(at);
      combo_->setEditText(initial);
    } else {
      const int cur = static_cast<int>(items.indexOf(QString::fromStdString(cells_.Text(row_, col_))));
      // When only a choice is allowed, the entry equal to the initial text is taken, then the one
      // equal to the cell's text, then the first. Typing a letter that is no entry thus opens on
      // the present value.
      combo_->setCurrentIndex(at >= 0 ? at : (cur >= 0 ? cur : 0));
    }
    editor_ = combo_;
  }
  // PlaceEditor returns at once unless editing_ is set, so the state comes before the placing and
  // showing.
  editing_ = true;
  openedOnText_ = false;
  editRow_ = row_;
  editCol_ = col_;
  PlaceEditor();
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
  view_->viewport()->update();
}

void FlexGrid::PlaceEditor() {
  if (!editing_ || !editor_) return;
  if (!cells_.Valid(editRow_, editCol_)) return;
  Sync();
  // A merged cell is covered as a whole; the last pixel on the right and at the bottom stays free
  // for the grid lines.
  QRect r = RangeRect(cells_.MergedRange(editRow_, editCol_)).adjusted(0, 0, -1, -1);
  // A combo needs its natural height and may therefore reach over the row below.
  if (editor_ == combo_) r.setHeight(std::max(r.height(), combo_->sizeHint().height()));
  editor_->setGeometry(r);
}

String FlexGrid::EditText() const {
  // Without an open editor the current cell's text is given, or an empty one if there is no such
  // cell.
  if (!editing_ || !editor_) return cells_.Valid(row_, col_) ? cells_.Text(row_, col_) : String();
  if (editor_ == lineEdit_) return S(lineEdit_->text());
  return S(combo_->currentText());
}

void FlexGrid::SetEditText(std::string_view text) {
  if (!editing_ || !editor_) return;
  const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  openedOnText_ = false;  // a text given is an edit
  // A list that allows only a choice ignores a text that is not among its entries.
  if (editor_ == lineEdit_) lineEdit_->setText(t);
  else if (combo_->isEditable()) combo_->setEditText(t);
  else if (combo_->findText(t) >= 0) combo_->setCurrentIndex(combo_->findText(t));
}

// Stores the edit and returns false only when ValidateEdit refuses; with nothing to store it
// returns true, so callers can go on. During a commit a nested call also returns true at once,
// which keeps a focus change caused by the handler from storing twice.
bool FlexGrid::CommitEdit() {
  if (!editing_ || committing_) return true;
  committing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{committing_};
  // A number opened on its text and left as it was keeps its value (the text shows it rounded).
  if (openedOnText_ && editor_ == lineEdit_ && !lineEdit_->isModified() && IsNumberText(S(lineEdit_->text()))) {
    CloseEditor(true);
    return true;
  }
  const String text = EditText();
  const Long r = editRow_, c = editCol_;
  bool cancel = false;
  Fire(ValidateEdit, r, c, cancel);
  // The editor stays open with its text, so the user can correct it.
  if (cancel) return false;
  if (!editing_) return true;  // the handler ended the edit itself
  CloseEditor(true);
  // The ValidateEdit handler may have removed the cell; the edit then ends without storing and
  // without AfterEdit.
  if (!cells_.Valid(r, c)) return true;
  cells_.SetText(r, c, text);
  Changed();
  Fire(AfterEdit, r, c);
  return true;
}

// Ends the edit without storing and without firing an event; whoever wants the text kept must go
// through CommitEdit.
void FlexGrid::CloseEditor(bool refocus) {
  if (!editing_) return;
  // The state is cleared before the focus moves and the widget hides, so the FocusOut this causes
  // finds no edit to commit.
  editing_ = false;
  QWidget* ed = editor_;
  editor_ = nullptr;
  if (ed) {
    const bool hadFocus = ed->hasFocus() || ed->isAncestorOf(QApplication::focusWidget());
    // The focus goes back before the editor hides, so that it never wanders to another control.
    if (hadFocus && refocus) view_->setFocus(Qt::OtherFocusReason);
    if (auto* cb = qobject_cast<QComboBox*>(ed)) cb->hidePopup();
    ed->hide();
  }
  view_->viewport()->update();
}

void FlexGrid::FinishEditing(bool store) {
  if (!editing_) return;
  if (store) CommitEdit();
  else CloseEditor(true);
}

// Returns true when the key is used up. Return stores, Escape drops, and Up and Down store and
// move on; other keys go to the editor widget.
bool FlexGrid::EditorKey(QKeyEvent* e) {
  if (!editing_) return false;
  const Integer code = KeyCodeOf(e);
  switch (code) {
    case vbKeyReturn:
      // Set only if the editor really closed. The key's release may still arrive at the editor,
      // and the flag lets the filter hand it to the grid.
      if (CommitEdit()) keyUpAfterEdit_ = true;
      return true;
    case vbKeyEscape:
      CloseEditor(true);
      keyUpAfterEdit_ = true;
      return true;
    case vbKeyUp:
    case vbKeyDown:
      if (editor_ == combo_) return false;  // the list's own keys
      if (CommitEdit()) {
        keyUpAfterEdit_ = true;
        // Moving only after a successful commit keeps a refused text in its editor instead of
        // leaving the cell.
        Navigate(code, 0);
      }
      return true;
    case vbKeyTab:
      // Tab stores the edit and walks the form's tab order as it does from the grid itself.
      if (CommitEdit()) FormAccess::FocusNext(Parent(), (ShiftOf(e) & vbShiftMask) != 0);
      return true;
    default:
      return false;
  }
}

}  // namespace vb
