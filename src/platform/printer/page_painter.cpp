/*
 * Turns page operations, given in millimetres, into QPainter calls scaled by one
 * pixels-per-millimetre factor. RenderPageImage sets up an image and calls PaintPage, which
 * whitens the page and hands the operations in order to an OpPainter. Draw sends each to its
 * shape, but holds two kinds back: joined solid lines on screen and upright texts on paper.
 * Whatever cannot join the held work flushes it first, so paint order stays page order. Code that
 * draws on the same painter in between must call Flush, and the painter must still be active when
 * the OpPainter is destroyed.
 */
#include "platform/printer/page_painter.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/printer/qt_font_metrics.h"
#include "platform/runtime/vb_types.h"

namespace printer {

using pagemodel::BrushStyle;
using pagemodel::DrawOp;
using pagemodel::OpKind;
using pagemodel::PenStyle;

namespace {

QColor ToQColor(pagemodel::Colour c) { return QColor(c.r, c.g, c.b); }

}  // namespace

// Styles without a case leave the pattern empty, which callers take as a solid line.
std::vector<double> DashPatternMm(PenStyle style, double widthMm) {
  std::vector<double> mm;
  switch (style) {
    case PenStyle::Dash: mm = {1.8, 0.7}; break;
    case PenStyle::Dot: mm = {0.35, 0.5}; break;
    case PenStyle::DashDot: mm = {1.8, 0.5, 0.35, 0.5}; break;
    case PenStyle::DashDotDot: mm = {1.8, 0.5, 0.35, 0.5, 0.35, 0.5}; break;
    default: break;
  }
  // The floor keeps dashes and gaps visible on thick pens: a dotted pen 2 mm wide turns {0.35,
  // 0.5} into {1.0, 1.0}.
  for (double& v : mm) v = std::max(v, 0.5 * widthMm);
  return mm;
}

OpPainter::OpPainter(QPainter& painter, const PaintOptions& options)
    : p_(painter), options_(options), k_(options.pxPerMm) {}

QPen OpPainter::MakePen(const pagemodel::PenSpec& penSpec) const {
  if (penSpec.style == PenStyle::Null) return QPen(Qt::NoPen);
  // At 96 dpi a 0.1 mm pen would be 0.38 pixels wide, so the screen raises it to 1; at 600 dpi on
  // paper the floor is about 2.4 pixels.
  const double thinnest = options_.screen ? 1.0 : 0.1 * k_;
  const double width = std::max(penSpec.widthMm * k_, thinnest);
  QPen pen(ToQColor(penSpec.colour), width);
  pen.setJoinStyle(Qt::RoundJoin);
  // Round caps would lengthen each dash by half a pen width at both ends and could close the gaps,
  // which may be as short as half a width.
  pen.setCapStyle(penSpec.style == PenStyle::Solid ? Qt::RoundCap : Qt::FlatCap);
  // Qt counts dashes in pen widths.
  const std::vector<double> dash = DashPatternMm(penSpec.style, width / k_);
  // The pattern was made from the width after the floor above, not from the requested one. With 4
  // pixels per millimetre and a 2 pixel pen, a 0.5 mm part becomes 1 unit.
  if (!dash.empty()) {
    QList<qreal> units;
    for (double v : dash) units << v * k_ / width;
    pen.setDashPattern(units);
  }
  return pen;
}

QBrush OpPainter::MakeBrush(const pagemodel::BrushSpec& penSpec) const {
  Qt::BrushStyle style = Qt::NoBrush;
  switch (penSpec.style) {
    case BrushStyle::Solid: style = Qt::SolidPattern; break;
    case BrushStyle::Transparent: style = Qt::NoBrush; break;
    case BrushStyle::HorizontalLine: style = Qt::HorPattern; break;
    case BrushStyle::VerticalLine: style = Qt::VerPattern; break;
    case BrushStyle::UpwardDiagonal: style = Qt::BDiagPattern; break;
    case BrushStyle::DownwardDiagonal: style = Qt::FDiagPattern; break;
    case BrushStyle::Cross: style = Qt::CrossPattern; break;
    case BrushStyle::DiagonalCross: style = Qt::DiagCrossPattern; break;
  }
  QBrush brush(ToQColor(penSpec.colour), style);
  if (style != Qt::SolidPattern && style != Qt::NoBrush) {
    // Hatch lines about 1 mm apart on every device.
    const double scale = std::max(k_ / 8.0, 0.25);
    // Qt's hatch tile is 8 pixels wide, so k_ / 8 makes it one millimetre. Below 2 pixels per
    // millimetre the floor of 0.25 stops the lines from merging.
    brush.setTransform(QTransform::fromScale(scale, scale));
  }
  return brush;
}

// The sign is only a flag and the size is the angle. Zero cannot carry the flag, so a pie side at
// angle 0 is given as a negative full turn: start -6.28 and end -1.57 give a span of -4.71,
// wrapped to about 1.57.
ArcAngles ReadArcAngles(const DrawOp& op) {
  ArcAngles a;
  a.pieStart = op.startAngle < 0;
  a.pieEnd = op.endAngle < 0;
  a.start = std::fabs(op.startAngle);
  const double e = std::fabs(op.endAngle);
  a.span = e - a.start;
  // Tested before the wrap below, which would hide a backward full turn. The small tolerance
  // absorbs rounding when the two angles are subtracted.
  a.full = a.start == e || std::fabs(a.span) >= kFullTurn - 1e-9;
  // An end before the start means the arc passes through angle 0: from 1.5 to 0.5 the span is -1,
  // which becomes about 5.28.
  if (!a.full && a.span < 0) a.span += 2 * std::numbers::pi;
  return a;
}

void OpPainter::DrawArc(const QRectF& box, const DrawOp& op) {
  const auto [pieStart, pieEnd, full, s, span] = ReadArcAngles(op);
  // A full figure ignores the pie flags: no radius is drawn and the brush fills it.
  if (full) {
    p_.setBrush(MakeBrush(op.brush));
    p_.drawEllipse(box);
    return;
  }
  const double toDeg = 180.0 / std::numbers::pi;
  QPainterPath path;
  const QPointF centre = box.center();
  if (pieStart) {
    path.moveTo(centre);
    // arcTo first draws a line from the current point to the start of the arc, and from the centre
    // that line is the first radius.
    path.arcTo(box, s * toDeg, 0);
  } else {
    // Moves to the start of the arc without a line, so an arc not joined there gets no radius.
    path.arcMoveTo(box, s * toDeg);
  }
  path.arcTo(box, s * toDeg, span * toDeg);
  if (pieEnd) path.lineTo(centre);
  // Only an arc joined at both ends encloses an area. Closing it makes a proper corner at the
  // centre; with one radius or none the path stays open and unfilled.
  if (pieStart && pieEnd) {
    path.closeSubpath();
    p_.setBrush(MakeBrush(op.brush));
  } else {
    p_.setBrush(Qt::NoBrush);
  }
  p_.drawPath(path);
}

OpPainter::~OpPainter() { Flush(); }

// Remembers one pen only, so the returned reference holds the requested pen until a call with
// other settings. penMade_ is needed because the first request may equal a default penSpec_.
const QPen& OpPainter::PenOf(const pagemodel::PenSpec& penSpec) {
  if (!penMade_ || !(penSpec == penSpec_)) {
    pen_ = MakePen(penSpec);
    penSpec_ = penSpec;
    penMade_ = true;
  }
  return pen_;
}

// Returns true when the line has been taken and Draw must not paint it. Lines A-B and B-C are held
// as A, B, C; a following D-E paints those and starts a new chain. The ends are compared exactly,
// in page units, before scaling.
bool OpPainter::ChainLine(const DrawOp& op) {
  if (!options_.screen || op.kind != OpKind::Line || op.pen.style != PenStyle::Solid || op.points.size() < 2)
    return false;
  if (!chain_.isEmpty() && op.pen == chainPen_ && op.points[0] == chainEnd_) {
    chain_ << Px(op.points[1]);
  } else {
    Flush();
    chainPen_ = op.pen;
    chain_ << Px(op.points[0]) << Px(op.points[1]);
  }
  chainEnd_ = op.points[1];
  return true;
}

// A chain that is not empty has at least two points, since ChainLine starts it with both ends of a
// line.
void OpPainter::FlushChain() {
  if (chain_.isEmpty()) return;
  p_.setPen(PenOf(chainPen_));
  if (chain_.size() == 2)
    p_.drawLine(chain_[0], chain_[1]);
  else
    p_.drawPolyline(chain_);
  chain_.clear();
}

// The chain is filled only on screen and the glyph batch only on paper, so at most one of them
// holds anything here. Calling it again with nothing held does nothing.
void OpPainter::Flush() {
  FlushChain();
  if (batchGlyphs_.isEmpty()) return;
  p_.save();
  // A text is filled with the pen's colour; the pen's other properties do not matter to it.
  QPen pen = p_.pen();
  // An operation with a null pen leaves that style on the painter, and setting the colour alone
  // would keep it.
  if (pen.style() == Qt::NoPen) pen = QPen(batchColour_);
  pen.setColor(batchColour_);
  p_.setPen(pen);
  p_.scale(batchScale_, batchScale_);
  QGlyphRun run;
  run.setRawFont(batchFont_);
  run.setGlyphIndexes(batchGlyphs_);
  run.setPositions(batchPositions_);
  // The positions already include each text's origin, so the run is drawn at zero.
  p_.drawGlyphRun(QPointF(0, 0), run);
  p_.restore();
  batchGlyphs_.clear();
  batchPositions_.clear();
}

// `origin` is the start of the baseline in reference pixels under `scale`.
void OpPainter::AddGlyphs(const QRawFont& font, double scale, const QColor& colour, const QGlyphRun& run,
                          QPointF origin) {
  // A glyph run has one font, and the batch one scale and one colour; a change in any of them
  // paints what is held before the new glyphs are added.
  if (!batchGlyphs_.isEmpty() && (batchScale_ != scale || batchColour_ != colour || !(batchFont_ == font))) Flush();
  if (batchGlyphs_.isEmpty()) {
    batchFont_ = font;
    batchScale_ = scale;
    batchColour_ = colour;
  }
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  const qsizetype n = std::min(glyphs.size(), positions.size());
  for (qsizetype i = 0; i < n; ++i) {
    batchGlyphs_.append(glyphs[i]);
    batchPositions_.append(origin + positions[i]);
  }
}

// Every text is laid out at the reference size and scaled, so it looks the same at every zoom.
// On paper upright texts go into the batch.
void OpPainter::DrawText(const DrawOp& op) {
  if (op.points.empty() || op.text.empty()) return;
  // Qt places an underline under a glyph run lower than under drawn text: underlined texts (few)
  // keep the one-by-one way.
  const double scale = op.font.sizePt * pagemodel::kMmPerPoint * k_ / kReferencePixelSize;
  // The negated test also sends a size of zero or NaN the other way, since the origin is divided
  // by the scale below.
  if (options_.screen || op.angleTenths != 0 || op.font.underline || !(scale > 0)) {
    // Held work belongs under this text, so it is painted first.
    Flush();
    DrawTextScaled(op);
    return;
  }
  const QColor colour = ToQColor(op.textColour);
  // Flush paints under this scale, which multiplies the position back to device pixels.
  const QPointF origin = Px(op.points[0]) / scale;
  // Ascent over em height is a ratio without units: 3 mm on a 4 mm em puts the baseline 0.75 of
  // the reference size below the text's top.
  const double ascent = QtFontMetrics::Instance().AscentMm(op.font) / (op.font.sizePt * pagemodel::kMmPerPoint) *
                        kReferencePixelSize;
  const std::string_view text = op.text;
  double y = ascent;
  // Blank lines draw nothing but still move y down. After the last line, start becomes size + 1
  // and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      for (const QGlyphRun& run : ReferenceGlyphRuns(op.font, line)) {
        const QPointF at(origin.x(), origin.y() + y);
        AddGlyphs(run.rawFont(), scale, colour, run, at);
        // Bold: the same glyphs once more, a little to the right (text extraction still sees one).
        if (op.font.bold) AddGlyphs(run.rawFont(), scale, colour, run, at + QPointF(kReferencePixelSize * 0.04, 0));
      }
    }
    y += kReferencePixelSize;  // one em per line, as the metrics measure it
    start = end + 1;
  }
}

// Draws one text at once, for the cases DrawText does not batch. Flush must have run before.
void OpPainter::DrawTextScaled(const DrawOp& op) {
  const QFont& font = ReferenceFont(op.font);
  const QFontMetricsF fm(font);
  const double scale = op.font.sizePt * pagemodel::kMmPerPoint * k_ / kReferencePixelSize;
  p_.save();
  p_.translate(Px(op.points[0]));
  // The model counts tenths of a degree counter-clockwise, while QPainter turns clockwise: 900
  // becomes -90 and the text runs upward. Turning after the move and before the scale keeps the
  // text's own point as the pivot.
  if (op.angleTenths != 0) p_.rotate(-op.angleTenths / 10.0);
  p_.scale(scale, scale);
  p_.setFont(font);
  p_.setPen(ToQColor(op.textColour));
  const QString text = QString::fromStdString(op.text);
  const QStringList lines = text.split(QLatin1Char('\n'));
  double y = fm.ascent();
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    p_.drawText(QPointF(0, y), line);
    // Bold: the same glyphs once more, a little to the right (text extraction still sees one).
    if (op.font.bold) p_.drawText(QPointF(kReferencePixelSize * 0.04, y), line);
    y += kReferencePixelSize;  // one em per line, as the metrics measure it
  }
  p_.restore();
}

void OpPainter::Draw(const DrawOp& op) {
  if (op.kind == OpKind::Text) {
    DrawText(op);
    return;
  }
  if (ChainLine(op)) return;
  // From here on the shape is painted immediately, so anything held must reach the painter first.
  Flush();
  p_.setPen(PenOf(op.pen));
  switch (op.kind) {
    case OpKind::Line:
      if (op.points.size() >= 2) p_.drawLine(Px(op.points[0]), Px(op.points[1]));
      break;
    case OpKind::Rectangle:
      if (op.points.size() >= 2) {
        p_.setBrush(MakeBrush(op.brush));
        // The two corners may come in any order; normalized makes width and height positive.
        p_.drawRect(QRectF(Px(op.points[0]), Px(op.points[1])).normalized());
      }
      break;
    case OpKind::Circle:
      if (!op.points.empty()) {
        const double r = op.radius * k_;
        const QPointF c = Px(op.points[0]);
        DrawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), op);
      }
      break;
    case OpKind::Ellipse:
      if (op.points.size() >= 2) DrawArc(QRectF(Px(op.points[0]), Px(op.points[1])).normalized(), op);
      break;
    case OpKind::Polygon:
    case OpKind::Polyline: {
      QPolygonF poly;
      poly.reserve(static_cast<qsizetype>(op.points.size()));
      for (const pagemodel::Point& pt : op.points) poly << Px(pt);
      if (op.kind == OpKind::Polygon) {
        p_.setBrush(MakeBrush(op.brush));
        // With odd-even filling, areas that a self-crossing outline encloses twice stay empty,
        // such as the middle of a five-pointed star.
        p_.drawPolygon(poly, Qt::OddEvenFill);
      } else {
        p_.drawPolyline(poly);
      }
      break;
    }
    case OpKind::Text: break;
  }
}

void PaintPage(QPainter& painter, const pagemodel::Page& page, const PaintOptions& options,
               const std::function<void(const DrawOp&)>& observer) {
  const double k = options.pxPerMm;
  painter.fillRect(QRectF(0, 0, page.setup.widthMm * k, page.setup.heightMm * k), Qt::white);
  // Its destructor paints what is still held, so the page is complete when this function returns.
  OpPainter op(painter, options);
  for (const DrawOp& d : page.ops) {
    op.Draw(d);
    if (observer) {
      // Without this the observer could run before its operation is on the device. It also means
      // nothing is joined or batched across operations while an observer is set.
      op.Flush();
      observer(d);
    }
  }
}

QImage RenderPageImage(const pagemodel::Page& page, double dpi) {
  // Written as a negated range so that NaN is refused too.
  if (!(dpi >= 10 && dpi <= 1200)) vb::Raise(vb::ErrIllegalCall, "image resolution must be 10-1200 dpi");
  // Counted in floating point before any conversion to int, so a huge page cannot overflow. A4 at
  // 1200 dpi gives about 139 million and passes; A3 gives twice that and raises.
  if (page.setup.widthMm * page.setup.heightMm * (dpi / 25.4) * (dpi / 25.4) > kMaxImagePixels) {
    vb::Raise(vb::ErrIllegalCall, "page image of " + std::to_string(static_cast<int>(dpi)) + " dpi is too large");
  }
  EnsureGuiApplication();
  PaintOptions options;
  options.pxPerMm = dpi / 25.4;
  options.screen = true;
  // A4 at 96 dpi is 793.7 by 1122.5 pixels, rounded to 794 by 1123. The minimum of 1 keeps a tiny
  // page from giving a null image.
  const int w = std::max(1, static_cast<int>(std::lround(page.setup.widthMm * options.pxPerMm)));
  const int h = std::max(1, static_cast<int>(std::lround(page.setup.heightMm * options.pxPerMm)));
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  // A new QImage holds undefined pixels, and PaintPage's white rectangle may end a fraction of a
  // pixel short of the rounded edge.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  PaintPage(painter, page, options);
  painter.end();
  return image;
}

}  // namespace printer
