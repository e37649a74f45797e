/*
 * Draws lines, shapes and pictures on small Qt widgets whose paint events do the work. The
 * controls hold the properties; their setters reject bad values with error 380, store good ones
 * and request a repaint, which Qt delivers later. Line pushes finished pixel coordinates and a pen
 * into its widget, whereas the Shape and Image widgets reach back into their control when they
 * paint and so see its current state.
 */
#include "platform/forms/shapes.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {

// Inside-solid, the one border style without its own case, is drawn as a plain solid line.
Qt::PenStyle PenStyleOf(Integer style) {
  switch (style) {
    case vbBSTransparent: return Qt::NoPen;
    case vbBSDash: return Qt::DashLine;
    case vbBSDot: return Qt::DotLine;
    case vbBSDashDot: return Qt::DashDotLine;
    case vbBSDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

class LineWidget : public QWidget {
 public:
  // End points in the widget's own pixels, not the container's; Line::ApplyGeometry sets them
  // together with the widget's position.
  QPointF a, b;
  QPen pen;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(pen);
    p.drawLine(a, b);
  }
};

class ShapeWidget : public QWidget {
 public:
  Shape* owner = nullptr;
  std::function<void(QPainter&, const QRect&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (paint) paint(p, rect());
  }
};

class ImageWidget : public QWidget {
 public:
  // Borrowed from the Image control that owns this widget; null means nothing to draw.
  const Picture* picture = nullptr;
  bool stretch = false;
  bool border = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (picture && picture->Image()) {
      if (stretch)
        p.drawImage(rect(), *picture->Image());
      else
        p.drawImage(QPoint(0, 0), *picture->Image());
    }
    if (border) {
      p.setPen(palette().color(QPalette::Dark));
      // A one-pixel pen covers one pixel more than the rectangle's width and height, so without
      // the -1 the right and bottom edges would fall outside the widget.
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------

OutlinedControl::OutlinedControl(Container& container, QWidget* widget, const String& name)
    : Control(container, widget, name) {
  // Mouse events pass to whatever lies beneath, so a line over a picture box doesn't block clicks
  // on it.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
}

void OutlinedControl::Redraw() { Widget()->update(); }

QPen OutlinedControl::BorderPen() const {
  return QPen(ToQColor(borderColor_), std::max<int>(1, borderWidth_), PenStyleOf(borderStyle_));
}

void OutlinedControl::SetBorderColor(Long color) {
  borderColor_ = color;
  // Virtual: for a Line this recomputes the box and the pen, while a Shape only repaints.
  Redraw();
}
void OutlinedControl::SetBorderWidth(Integer width) {
  if (width < 1 || width > 8192) Raise(380, "Invalid property value");
  borderWidth_ = width;
  Redraw();
}
void OutlinedControl::SetBorderStyle(Integer style) {
  if (style < vbBSTransparent || style > vbBSInsideSolid) Raise(380, "Invalid property value");
  borderStyle_ = style;
  Redraw();
}

// ---------------------------------------------------------------------------------------------------

Line::Line(Container& container, const String& name) : OutlinedControl(container, new LineWidget, name) {
  SetPoints(0, 0, 1000, 0);
}

void Line::SetPoints(Single x1, Single y1, Single x2, Single y2) {
  // Checked before anything is stored, so a refused call leaves the old line in place. A NaN would
  // also slip through the clamp in ApplyGeometry and make the conversion to int undefined.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    Raise(380, "Invalid property value");
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  ApplyGeometry();
}

void Line::ApplyGeometry() {
  auto* w = static_cast<LineWidget*>(Widget());
  if (!w) return;
  const Container& c = ContainerOf();
  // Keeps far-off coordinates small enough to convert to int and to use in widget geometry.
  auto clampPx = [](double v) { return std::clamp(v, -100000.0, 100000.0); };
  const double ax = clampPx(c.ScaleXToPixels(x1_)), ay = clampPx(c.ScaleYToPixels(y1_));
  const double bx = clampPx(c.ScaleXToPixels(x2_)), by = clampPx(c.ScaleYToPixels(y2_));
  // The padding leaves room for the pen around the end points, and gives a horizontal or vertical
  // line a box with some thickness. A line from 10,20 to 110,20 pixels with width 3 gets the box
  // 7,17 to 113,23, so the widget is 107 by 7 and the ends lie at 3,3 and 103,3 inside it.
  const int pad = std::max<int>(1, borderWidth_);
  const int left = static_cast<int>(std::floor(std::min(ax, bx))) - pad;
  const int top = static_cast<int>(std::floor(std::min(ay, by))) - pad;
  const int right = static_cast<int>(std::ceil(std::max(ax, bx))) + pad;
  const int bottom = static_cast<int>(std::ceil(std::max(ay, by))) + pad;
  w->a = QPointF(ax - left, ay - top);
  w->b = QPointF(bx - left, by - top);
  w->pen = BorderPen();
  w->setGeometry(left, top, right - left + 1, bottom - top + 1);
  w->update();
}

// ---------------------------------------------------------------------------------------------------

Shape::Shape(Container& container, const String& name) : OutlinedControl(container, new ShapeWidget, name) {
  auto* w = static_cast<ShapeWidget*>(Widget());
  w->paint = [this](QPainter& p, const QRect& area) {
    QRect r = area.adjusted(0, 0, -1, -1);
    // The square kinds use the shorter side and are centred: an area of 101 by 61 gives r as 100
    // by 60, so s is 60 and the square starts at 20,0.
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
      const int s = std::min(r.width(), r.height());
      r = QRect(r.x() + (r.width() - s) / 2, r.y() + (r.height() - s) / 2, s, s);
    }
    // Qt centres the pen on the outline, so half its width would be cut off at the widget's edge
    // without this inset. Width 5 moves each side in by 2.
    const int half = std::max<int>(1, borderWidth_) / 2;
    r = r.adjusted(half, half, -half, -half);
    auto draw = [&](QPainter& q) {
      switch (shape_) {
        case vbShapeOval:
        case vbShapeCircle: q.drawEllipse(r); break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare: q.drawRoundedRect(r, 15, 15, Qt::RelativeSize); break;
        default: q.drawRect(r); break;
      }
    };
    // The background goes first and without an outline, so that it shows through the gaps of a
    // hatched fill, or through the whole inside when the fill is transparent.
    if (backStyle_ == vbOpaque) {
      p.setPen(Qt::NoPen);
      p.setBrush(ToQColor(BackColor()));
      draw(p);
    }
    p.setPen(BorderPen());
    // Indexed by FillStyle, so the order matters: 0 is solid, 1 is no fill, and 2 to 7 are the
    // hatches.
    static const Qt::BrushStyle hatch[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                           Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern,
                                           Qt::DiagCrossPattern};
    p.setBrush(QBrush(ToQColor(fillColor_), hatch[std::clamp<int>(fillStyle_, 0, 7)]));
    draw(p);
  };
  SetBackColor(vbWindowBackground);
  // The widget must not fill its whole rectangle, or the corners around an oval would be painted
  // too. BackColor is drawn by the function above, inside the outline only.
  Widget()->setAutoFillBackground(false);
}

void Shape::SetShape(Integer shape) {
  // The range test relies on the shape constants running without gaps from 0 to 5.
  if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare) Raise(380, "Invalid property value");
  shape_ = shape;
  Widget()->update();
}
void Shape::SetFillColor(Long color) { fillColor_ = color; Widget()->update(); }
void Shape::SetFillStyle(Integer style) {
  if (style < 0 || style > 7) Raise(380, "Invalid property value");
  fillStyle_ = style;
  Widget()->update();
}
void Shape::SetBackStyle(Integer style) {
  if (style != 0 && style != 1) Raise(380, "Invalid property value");
  backStyle_ = style;
  Widget()->update();
}

// ---------------------------------------------------------------------------------------------------

Image::Image(Container& container, const String& name) : Control(container, new ImageWidget, name) {
  auto* w = static_cast<ImageWidget*>(Widget());
  // Points at the member itself, so a later SetPicture needs only a repaint for the widget to draw
  // the new picture.
  w->picture = &picture_;
  w->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
}

void Image::SetPicture(const Picture& picture) {
  picture_ = picture;
  if (!stretch_) FitToPicture();
  Widget()->update();
}

void Image::SetStretch(bool on) {
  stretch_ = on;
  static_cast<ImageWidget*>(Widget())->stretch = on;
  // Switching stretch off snaps the control back to the picture's size; switching it on keeps the
  // current size and scales the picture to it.
  if (!on) FitToPicture();
  Widget()->update();
}

void Image::SetBorderStyle(Integer style) {
  if (style != 0 && style != 1) Raise(380, "Invalid property value");
  borderStyle_ = style;
  static_cast<ImageWidget*>(Widget())->border = style == 1;
  Widget()->update();
}

void Image::FitToPicture() {
  // Without stretching the image takes the size of its picture, as the Windows control does.
  if (picture_.IsEmpty()) return;
  // Move takes the container's scale, hence the conversion from pixels. The top left corner stays
  // put, and an empty picture has already returned, leaving the size alone.
  Move(Left(), Top(), static_cast<Single>(ContainerOf().PixelsToScaleWidth(picture_.PixelWidth())),
       static_cast<Single>(ContainerOf().PixelsToScaleHeight(picture_.PixelHeight())));
}

}  // namespace vb
