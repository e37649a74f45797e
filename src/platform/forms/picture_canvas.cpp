/*
 * Turns drawing calls given in scale units into pixels on a QImage that outlives the call. The
 * drawing methods map their points through ToPxX and ToPxY, which spread the scale (left_, top_,
 * width_, height_) over the image size, and paint with a short-lived QPainter set up from the
 * stored pen, fill and font. Afterwards they move curX_ and curY_, where LineTo and Print go on.
 * The background picture is held apart from the image, so that Cls or a new back colour can bring
 * it back.
 */
#include "platform/forms/picture_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 96 dots / 0.0254 m = 3779.5, rounded up to a whole number.
constexpr int kDotsPerMeter96 = 3780;  // 96 dots per inch: 15 twips per pixel

bool Finite(double v) { return std::isfinite(v); }

// Runs before a caller changes its state, so a NaN or an infinity raises an overflow error and
// leaves the old scale in place.
void CheckFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!Finite(v)) Raise(ErrOverflow);
}

// Pixel positions far outside the picture are clamped so that the painter never sees huge numbers.
int ClampPx(double v) {
  // The clamp has to come before the cast: converting a double that does not fit an int is
  // undefined.
  constexpr double kLimit = 1.0e6;
  v = std::clamp(v, -kLimit, kLimit);
  // Rounds halves upwards on both sides of zero: 1.5 gives 2 and -1.5 gives -1. The cast alone
  // would cut towards zero and make pixel 0 wider than its neighbours.
  return static_cast<int>(std::floor(v + 0.5));
}

QString Lines(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Empty text yields one empty line, not none, so it still has the height of a line in TextHeight
// and still moves Print down by one.
QStringList SplitLines(std::string_view text) {
  QString s = Lines(text);
  // The pair goes first so that it counts as one break. Replacing the lone CR first would turn
  // "a\r\nb" into three lines.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s.split(QChar('\n'));
}

// vbCopyPen, vbBlackness and vbWhiteness share the default, and PenColor supplies the fixed black
// or white for the latter two. vbNop lands there as well, so leaving the pen out is up to
// SetupPainter, PSet and the BF form of Line.
QPainter::CompositionMode RasterOp(Integer mode) {
  switch (mode) {
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbNotCopyPen: return QPainter::RasterOp_NotSource;
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case vbMergePen: return QPainter::RasterOp_SourceOrDestination;
    case vbNotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case vbNotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case vbMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case vbMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case vbMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// A transparent fill comes out as NoBrush, which Line and Circle test for.
Qt::BrushStyle FillPattern(Integer style) {
  switch (style) {
    case vbFSSolid: return Qt::SolidPattern;
    case vbHorizontalLine: return Qt::HorPattern;
    case vbVerticalLine: return Qt::VerPattern;
    case vbUpwardDiagonal: return Qt::BDiagPattern;
    case vbDownwardDiagonal: return Qt::FDiagPattern;
    case vbCross: return Qt::CrossPattern;
    case vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

}  // namespace

// The image starts at 1 x 1 and not empty, because the conversions divide by its size. Its dots
// per metre matter to text: the font metrics are taken against this image.
PictureCanvas::PictureCanvas() : image_(1, 1, QImage::Format_RGB32), font_(MakeFont("ＭＳ Ｐゴシック", 9)) {
  image_.setDotsPerMeterX(kDotsPerMeter96);
  image_.setDotsPerMeterY(kDotsPerMeter96);
  SetStandardScale(1);
  // A new QImage holds undefined pixels until it is filled.
  Fill(nullptr);
}

// Follows from 15 twips to the pixel: a point is 20 twips (15 / 20 = 0.75), an inch 1440, a
// centimetre 567. The same factor serves both axes.
double PictureCanvas::UnitsPerPixelX() const {
  switch (scaleMode_) {
    case 2: return 0.75;          // points
    case 3: return 1.0;           // pixels
    case 5: return 15.0 / 1440;   // inches
    case 6: return 15.0 / 56.7;   // millimetres
    case 7: return 15.0 / 567;    // centimetres
    default: return 15.0;         // twips
  }
}

// An image 200 pixels wide gets width_ 3000 in twips and 200 in pixels. curX_ and curY_ keep their
// numbers, so the current position falls on another pixel when the unit changes.
void PictureCanvas::SetStandardScale(Integer mode) {
  scaleMode_ = mode;
  const double upp = UnitsPerPixelX();
  left_ = 0;
  top_ = 0;
  width_ = image_.width() * upp;
  height_ = image_.height() * upp;
}

void PictureCanvas::Resize(int widthPx, int heightPx) {
  // A size of 0 would make a null image and a division by zero in FromPxX and FromPxY.
  widthPx = std::clamp(widthPx, 1, 16384);
  heightPx = std::clamp(heightPx, 1, 16384);
  if (widthPx == image_.width() && heightPx == image_.height()) return;
  QImage next(widthPx, heightPx, QImage::Format_RGB32);
  next.setDotsPerMeterX(kDotsPerMeter96);
  next.setDotsPerMeterY(kDotsPerMeter96);
  // Pixels gained by growing show the back colour; the background picture is painted again by
  // Fill, not here.
  next.fill(ToQColor(backColor_));
  {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  // When 100 pixels become 200, a twips scale grows from 1500 to 3000 and drawings keep their
  // size. A user scale of 10 stays 10, so a unit now covers 20 pixels instead of 10.
  if (scaleMode_ != 0) SetStandardScale(scaleMode_);
}

// The back colour goes underneath, so it shows around a picture smaller than the image and through
// transparent parts.
void PictureCanvas::Fill(const QImage* background) {
  image_.fill(ToQColor(backColor_));
  if (background && !background->isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, *background);
  }
}

// Wipes what was drawn. The current position stays, unlike in Cls.
void PictureCanvas::SetBackground(const QImage* picture) {
  background_ = picture ? *picture : QImage();
  Fill(&background_);
}

void PictureCanvas::SetScaleMode(Integer mode) {
  if (mode == 0) {
    scaleMode_ = 0;  // keeps the present numbers as a user scale
    return;
  }
  if (mode < 1 || mode > 7 || mode == 4) Raise(ErrIllegalCall, "Invalid ScaleMode value");
  SetStandardScale(mode);
}

void PictureCanvas::Scale() { SetStandardScale(1); }

void PictureCanvas::Scale(double x1, double y1, double x2, double y2) {
  CheckFinite({x1, y1, x2, y2});
  // A scale of no width or height would map every point onto one pixel and divide by zero.
  if (x2 == x1 || y2 == y1) Raise(ErrIllegalCall, "Invalid scale: the corners must differ in x and in y");
  scaleMode_ = 0;
  left_ = x1;
  top_ = y1;
  // Negative extents are allowed and turn the axis round. With y1 = 100 and y2 = 0, height_ is
  // -100, and y = 0 maps to (0 - 100) * h / -100 = h, the bottom edge.
  width_ = x2 - x1;
  height_ = y2 - y1;
}

void PictureCanvas::SetScaleLeft(double v) {
  CheckFinite({v});
  scaleMode_ = 0;
  left_ = v;
}

void PictureCanvas::SetScaleTop(double v) {
  CheckFinite({v});
  scaleMode_ = 0;
  top_ = v;
}

void PictureCanvas::SetScaleWidth(double v) {
  CheckFinite({v});
  // ToPxX divides by this width.
  if (v == 0) Raise(ErrIllegalCall, "ScaleWidth cannot be 0");
  scaleMode_ = 0;
  width_ = v;
}

void PictureCanvas::SetScaleHeight(double v) {
  CheckFinite({v});
  if (v == 0) Raise(ErrIllegalCall, "ScaleHeight cannot be 0");
  scaleMode_ = 0;
  height_ = v;
}

// With 200 pixels for 3000 units, x = 1500 gives 100. The result is neither rounded nor clamped;
// PxX and PxY do that for painting.
double PictureCanvas::ToPxX(double x) const { return width_ == 0 ? 0 : (x - left_) * image_.width() / width_; }
double PictureCanvas::ToPxY(double y) const { return height_ == 0 ? 0 : (y - top_) * image_.height() / height_; }
double PictureCanvas::FromPxX(double px) const { return left_ + px * width_ / image_.width(); }
double PictureCanvas::FromPxY(double py) const { return top_ + py * height_ / image_.height(); }
int PictureCanvas::PxX(double x) const { return ClampPx(ToPxX(x)); }
int PictureCanvas::PxY(double y) const { return ClampPx(ToPxY(y)); }

void PictureCanvas::SetDrawWidth(Integer w) {
  if (w < 1) Raise(ErrIllegalCall, "DrawWidth must be at least 1");
  drawWidth_ = w;
}

void PictureCanvas::SetDrawStyle(Integer s) {
  if (s < vbSolid || s > vbInsideSolid) Raise(ErrIllegalCall, "Invalid DrawStyle value");
  drawStyle_ = s;
}

void PictureCanvas::SetDrawMode(Integer m) {
  if (m < vbBlackness || m > vbWhiteness) Raise(ErrIllegalCall, "Invalid DrawMode value");
  drawMode_ = m;
}

void PictureCanvas::SetFillStyle(Integer s) {
  if (s < vbFSSolid || s > vbDiagonalCross) Raise(ErrIllegalCall, "Invalid FillStyle value");
  fillStyle_ = s;
}

void PictureCanvas::SetBackColor(Long c) {
  backColor_ = c;
  Fill(&background_);
}

void PictureCanvas::Cls() {
  Fill(&background_);
  curX_ = 0;
  curY_ = 0;
}

QColor PictureCanvas::PenColor(Long color) const {
  switch (drawMode_) {
    case vbBlackness: return Qt::black;
    case vbWhiteness: return Qt::white;
    default: return ToQColor(color);
  }
}

void PictureCanvas::SetupPainter(QPainter& p, Long color) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  // Set before the early return below, because a box or circle with an invisible outline can still
  // be filled with this raster operation.
  p.setCompositionMode(RasterOp(drawMode_));
  if (drawStyle_ == vbInvisible || drawMode_ == vbNop) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen pen(PenColor(color));
  // Width 0 is Qt's cosmetic pen, one pixel wide.
  pen.setWidth(drawWidth_ <= 1 ? 0 : drawWidth_);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // Broken lines exist only one pixel wide, as on the original surface.
  if (drawWidth_ <= 1) {
    switch (drawStyle_) {
      case vbDash: pen.setStyle(Qt::DashLine); break;
      case vbDot: pen.setStyle(Qt::DotLine); break;
      case vbDashDot: pen.setStyle(Qt::DashDotLine); break;
      case vbDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  p.setPen(pen);
}

void PictureCanvas::Line(double x1, double y1, double x2, double y2, std::optional<Long> color, LineBox box) {
  CheckFinite({x1, y1, x2, y2});
  const Long c = color.value_or(foreColor_);
  QPainter p(&image_);
  SetupPainter(p, c);
  const int ax = PxX(x1), ay = PxY(y1), bx = PxX(x2), by = PxY(y2);
  if (box == LineBox::None) {
    // Different ends can round to one pixel: 0 and 7 twips both give 0, since 7 / 15 + 0.5 is
    // below 1.
    if (ax == bx && ay == by) p.drawPoint(ax, ay);
    else p.drawLine(ax, ay, bx, by);
  } else {
    // Sorted, because the corners may come in either order and a negative scale swaps them too.
    const int l = std::min(ax, bx), r = std::max(ax, bx), t = std::min(ay, by), b = std::max(ay, by);
    if (box == LineBox::BF) {
      // BF fills with the line colour and ignores the fill style. The mode is tested here because
      // SetupPainter drops just the pen for vbNop, not a brush.
      if (drawMode_ != vbNop) {
        p.setPen(Qt::NoPen);
        p.setBrush(PenColor(c));
        p.drawRect(QRect(l, t, r - l + 1, b - t + 1));
      }
    } else {
      const Qt::BrushStyle pattern = FillPattern(fillStyle_);
      if (pattern != Qt::NoBrush) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(ToQColor(fillColor_), pattern));
        // Without a pen the rectangle covers exactly its width, so columns 10 to 12 need 12 - 10 +
        // 1 = 3. The outline below omits the 1, since a pen draws one pixel beyond the width.
        p.drawRect(QRect(l, t, r - l + 1, b - t + 1));
        p.restore();
      }
      p.setBrush(Qt::NoBrush);
      if (r == l || b == t) p.drawLine(l, t, r, b);
      else p.drawRect(QRect(l, t, r - l, b - t));
    }
  }
  // Keeps the unrounded end, so a chain of LineTo calls gathers no rounding error.
  curX_ = x2;
  curY_ = y2;
}

void PictureCanvas::LineTo(double x2, double y2, std::optional<Long> color, LineBox box) {
  Line(curX_, curY_, x2, y2, color, box);
}

void PictureCanvas::Circle(double x, double y, double radius, std::optional<Long> color, std::optional<double> start,
                           std::optional<double> end, std::optional<double> aspect) {
  CheckFinite({x, y, radius, start.value_or(0), end.value_or(0), aspect.value_or(1)});
  const double a = aspect.value_or(1.0);
  if (a <= 0) Raise(ErrIllegalCall, "The aspect of a circle must be above 0");
  // The radius is measured along x; the aspect squeezes the other half-axis.
  const double rpx = std::abs(radius * image_.width() / (width_ == 0 ? 1 : width_));
  // The longer half-axis keeps the radius. With rpx 100, aspect 2 gives 50 by 100 and aspect 0.5
  // gives 100 by 50.
  const double rx = a > 1 ? rpx / a : rpx;
  const double ry = a > 1 ? rpx : rpx * a;
  const double cx = ToPxX(x), cy = ToPxY(y);
  // Leaves before the current position is set, so a circle this far off changes nothing.
  if (std::abs(cx) > 1e6 || std::abs(cy) > 1e6 || rpx > 1e6) return;  // nowhere near the picture
  curX_ = x;
  curY_ = y;
  const Long c = color.value_or(foreColor_);
  QPainter p(&image_);
  SetupPainter(p, c);
  const QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);
  const Qt::BrushStyle pattern = FillPattern(fillStyle_);
  const QBrush fill = pattern == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(ToQColor(fillColor_), pattern);
  if (!start && !end) {
    p.setBrush(fill);
    p.drawEllipse(box);
    return;
  }
  const double s = start.value_or(0.0), e = end.value_or(2 * kPi);
  if (std::abs(s) > 2 * kPi + 1e-9 || std::abs(e) > 2 * kPi + 1e-9)
    Raise(ErrIllegalCall, "Circle angles must lie between -2 pi and 2 pi");
  // The sign just asks for a radius; the size is the angle. Zero has no sign to give, so a radius
  // at three o'clock is asked for as -2 pi. From -2 pi to -pi/2 the span is -3 pi/2, plus 2 pi: a
  // quarter turn.
  double sa = std::abs(s), ea = std::abs(e);
  double span = ea - sa;
  if (span <= 0) span += 2 * kPi;
  // Qt counts angles in sixteenths of a degree: pi/2 becomes 1440.
  const int qs = static_cast<int>(std::lround(sa * 180 / kPi * 16));
  const int qspan = static_cast<int>(std::lround(span * 180 / kPi * 16));
  // The sine is subtracted because y grows downwards in the image.
  auto rim = [&](double ang) { return QPointF(cx + rx * std::cos(ang), cy - ry * std::sin(ang)); };
  // With both radii the outline is closed and takes the fill; an arc with one radius or none stays
  // unfilled.
  if (s < 0 && e < 0) {
    p.setBrush(fill);
    p.drawPie(box, qs, qspan);
    return;
  }
  p.drawArc(box, qs, qspan);
  if (s < 0) p.drawLine(QPointF(cx, cy), rim(sa));
  if (e < 0) p.drawLine(QPointF(cx, cy), rim(ea));
}

// Sets up its own painter because the draw style has no say here. The current position moves even
// under vbNop.
void PictureCanvas::PSet(double x, double y, std::optional<Long> color) {
  CheckFinite({x, y});
  const Long c = color.value_or(foreColor_);
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(RasterOp(drawMode_));
  const int px = PxX(x), py = PxY(y);
  if (drawMode_ != vbNop) {
    if (drawWidth_ <= 1) {
      p.setPen(QPen(PenColor(c), 0));
      p.drawPoint(px, py);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(PenColor(c));
      const double r = drawWidth_ / 2.0;
      p.drawEllipse(QPointF(px, py), r, r);
    }
  }
  curX_ = x;
  curY_ = y;
}

Long PictureCanvas::Point(double x, double y) const {
  if (!Finite(x) || !Finite(y)) return -1;
  const int px = PxX(x), py = PxY(y);
  // Clamped positions also end up here, as the clamp limit lies far beyond the largest image.
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return -1;
  return FromQColor(QColor(image_.pixel(px, py)));
}

void PictureCanvas::Print(std::string_view text, PrintEnd end) {
  const QStringList lines = SplitLines(text);
  // SetupPainter is left out: text is painted over the picture in foreColor_, whatever the draw
  // mode.
  QPainter p(&image_);
  p.setFont(font_);
  p.setPen(ToQColor(foreColor_));
  const QFontMetricsF fm(font_, &image_);
  // Takes the sign of height_, so lines run down the image even when the y axis points up.
  const double lineUnits = height_ == 0 ? 0 : fm.lineSpacing() * height_ / image_.height();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      curX_ = left_;
      curY_ += lineUnits;
    }
    const double px = ToPxX(curX_), py = ToPxY(curY_);
    // The current position is the top of the text, while drawText wants the baseline. Text far
    // outside is skipped, but the position still advances.
    if (std::abs(px) < 1e6 && std::abs(py) < 1e6) p.drawText(QPointF(px, py + fm.ascent()), lines[i]);
    curX_ += width_ == 0 ? 0 : fm.horizontalAdvance(lines[i]) * width_ / image_.width();
  }
  if (end == PrintEnd::NextLine) {
    curX_ = left_;
    curY_ += lineUnits;
  }
}

// The widest line counts. abs keeps the result positive when the scale runs backwards.
Single PictureCanvas::TextWidth(std::string_view text) const {
  const QFontMetricsF fm(font_, &image_);
  double w = 0;
  for (const QString& line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(line));
  return static_cast<Single>(std::abs(w * width_ / image_.width()));
}

Single PictureCanvas::TextHeight(std::string_view text) const {
  const QFontMetricsF fm(font_, &image_);
  const double h = fm.lineSpacing() * static_cast<double>(SplitLines(text).size());
  return static_cast<Single>(std::abs(h * height_ / image_.height()));
}

}  // namespace vb
