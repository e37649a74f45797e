/*
 * Draws a title bar and frame inside a window and turns mouse actions on them into moving, sizing,
 * closing, minimizing and maximizing. The bar is a child of the window and also its event filter:
 * it follows the window's size, paints the frame at the window's paint event and redraws when the
 * title, icon or activation changes. Painting and hit testing share ButtonRect, so a button is
 * always clicked where it is drawn. A press is remembered in pressed_ or dragging_ until the
 * release.
 */
#include "platform/forms/caption_bar.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/forms/qt_support.h"

namespace vb::detail {

namespace {
constexpr int kButtonW = 18;
constexpr int kButtonH = 16;
}  // namespace

CaptionBar::CaptionBar(QWidget* window, CaptionButtons buttons)
    : QWidget(window), window_(window), buttons_(buttons) {
  setObjectName(QStringLiteral("vbCaptionBar"));
  setFont(MakeFont("ＭＳ Ｐゴシック", 9, true));
  // paintEvent fills the whole bar, so Qt need not clear it first.
  setAttribute(Qt::WA_NoSystemBackground);
  window->installEventFilter(this);
  Place();
  show();
}

void CaptionBar::Place() {
  // A window narrower than its two borders gives a width of 0, not a negative one.
  setGeometry(kOwnBorder, kOwnBorder, std::max(0, window_->width() - 2 * kOwnBorder), kOwnCaption);
  raise();
}

// Lays the buttons out from the right; a missing one leaves no hole. In a bar 300 wide with all
// three, close starts at x 280, maximize at 260 after a gap of 2, and minimize at 242. A missing
// button gives a null rectangle, which contains no point and is skipped when painting.
QRect CaptionBar::ButtonRect(char which) const {
  const int top = (height() - kButtonH) / 2;
  int right = width() - 2;
  const auto take = [&](int gap) {
    const QRect r(right - kButtonW, top, kButtonW, kButtonH);
    right -= kButtonW + gap;
    return r;
  };
  QRect close, max, min;
  if (buttons_.close) close = take(2);
  if (buttons_.maximize) max = take(0);
  if (buttons_.minimize) min = take(0);
  switch (which) {
    case 'x': return close;
    case 'M': return max;
    case '_': return min;
    default: return {};
  }
}

// Returns the button's character, or 0 for the bare caption; pressed_ uses the same values.
char CaptionBar::ButtonAt(QPoint p) const {
  for (char c : {'x', 'M', '_'})
    if (ButtonRect(c).contains(p)) return c;
  return 0;
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool active = window_->isActiveWindow();
  QLinearGradient g(0, 0, width(), 0);
  g.setColorAt(0, active ? QColor(10, 36, 106) : QColor(128, 128, 128));
  g.setColorAt(1, active ? QColor(166, 202, 240) : QColor(192, 192, 192));
  p.fillRect(rect(), g);
  int x = 3;
  if (buttons_.icon) {
    const QPixmap icon = window_->windowIcon().pixmap(16, 16);
    if (!icon.isNull()) p.drawPixmap(x, (height() - 16) / 2, icon);
    // The room is kept even when the window has no icon to draw.
    x += 20;
  }
  int textRight = width() - 4;
  for (char c : {'x', 'M', '_'}) {
    const QRect r = ButtonRect(c);
    if (r.isNull()) continue;
    // Ends up 4 pixels left of the leftmost button, where the title is cut with an ellipsis.
    textRight = std::min(textRight, r.left() - 4);
    // The button looks pressed only while the mouse is over it, as a release elsewhere does
    // nothing.
    const bool down = pressed_ == c && r.contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(r, QColor(212, 208, 200));
    // Light above and dark below looks raised; swapping the two looks sunken.
    p.setPen(down ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(5, 4, -5, -4).translated(down ? 1 : 0, down ? 1 : 0);
    p.setPen(QPen(Qt::black, 2));
    if (c == 'x') {
      p.drawLine(in.topLeft(), in.bottomRight());
      p.drawLine(in.bottomLeft(), in.topRight());
    } else if (c == 'M') {
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(in.adjusted(0, 0, -1, -1));
      p.drawLine(in.left(), in.top() + 1, in.right(), in.top() + 1);
    } else {
      p.drawLine(in.left(), in.bottom(), in.right() - 2, in.bottom());
    }
  }
  p.setPen(active ? Qt::white : QColor(212, 208, 200));
  p.drawText(QRect(x, 0, std::max(0, textRight - x), height()), Qt::AlignVCenter | Qt::AlignLeft,
             fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, std::max(0, textRight - x)));
}

void CaptionBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = ButtonAt(e->position().toPoint());
  if (pressed_) {
    update();
    return;
  }
  // The window manager moves the window where it can; otherwise it follows the mouse.
  if (window_->windowHandle() && window_->windowHandle()->startSystemMove()) return;
  dragging_ = true;
  // The distance from the window's corner to the mouse stays fixed. Pressed at (110, 60) on a
  // window at (100, 50) it is (10, 10), so a mouse at (130, 80) puts the window at (120, 70).
  dragOffset_ = e->globalPosition().toPoint() - window_->frameGeometry().topLeft();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_) window_->move(e->globalPosition().toPoint() - dragOffset_);
  // Redraws the button as the mouse leaves it or comes back.
  if (pressed_) update();
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* e) {
  dragging_ = false;
  const char was = pressed_;
  // Cleared before the window acts, so the bar is not left with a pressed button when it is shown
  // again.
  pressed_ = 0;
  update();
  // Acts only if the release is on the button that was pressed; sliding off it cancels.
  if (!was || ButtonAt(e->position().toPoint()) != was) return;
  if (was == 'x') window_->close();
  if (was == '_') window_->showMinimized();
  if (was == 'M') window_->isMaximized() ? window_->showNormal() : window_->showMaximized();
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click counts only on the bare caption of a window that can be maximized.
  if (ButtonAt(e->position().toPoint()) || !buttons_.maximize) return;
  window_->isMaximized() ? window_->showNormal() : window_->showMaximized();
}

// Runs from the event filter, before the window's own paint handler, so what the window draws
// itself lies on top.
void CaptionBar::PaintFrame() {
  // The raised frame of a Windows dialog.
  QPainter p(window_);
  const QRect r = window_->rect();
  p.setPen(QColor(212, 208, 200));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(Qt::white);
  p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
  p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
  p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  p.fillRect(QRect(2, 2, r.width() - 4, kOwnBorder - 2), QColor(212, 208, 200));
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched != window_) return false;
  switch (e->type()) {
    case QEvent::Resize: Place(); break;
    case QEvent::Paint: PaintFrame(); break;
    case QEvent::ActivationChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange: update(); break;
    case QEvent::MouseButtonPress:
      if (buttons_.sizable && window_->windowHandle()) {
        // The border resizes a sizable window.
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        // Edges add up, so a press in the top left corner sizes both ways at once.
        Qt::Edges edges;
        if (p.x() < kOwnBorder) edges |= Qt::LeftEdge;
        if (p.x() >= window_->width() - kOwnBorder) edges |= Qt::RightEdge;
        if (p.y() < kOwnBorder) edges |= Qt::TopEdge;
        if (p.y() >= window_->height() - kOwnBorder) edges |= Qt::BottomEdge;
        // The press is swallowed only if the system took over the sizing; otherwise the window
        // still gets it.
        if (edges && window_->windowHandle()->startSystemResize(edges)) return true;
      }
      break;
    default: break;
  }
  return false;
}

// Looks among direct children only, so the bar of a nested widget is not mistaken for this
// window's.
CaptionBar* CaptionBarOf(const QWidget* window) {
  return window ? window->findChild<CaptionBar*>(QStringLiteral("vbCaptionBar"), Qt::FindDirectChildrenOnly) : nullptr;
}

CaptionBar* AttachCaptionBar(QWidget* window, CaptionButtons buttons) {
  CaptionBar* bar = CaptionBarOf(window);
  // Deleted at once and not later, or CaptionBarOf could still find the old bar and its filter
  // would keep running beside the new one.
  if (bar) delete bar;
  return new CaptionBar(window, buttons);
}

}  // namespace vb::detail
