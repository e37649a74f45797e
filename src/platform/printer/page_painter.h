#pragma once
// Paints page-model operations on a QPainter: the one drawing routine behind the preview, the
// printer, PDF, PNG and the picture box.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QRawFont>
#include <functional>
#include <vector>

#include "platform/pagemodel/page_document.h"

namespace printer {

struct PaintOptions {
  double pxPerMm = 96 / 25.4;  // device pixels per millimetre
  // Screen: a thinnest line is one pixel. Paper and PDF: a thinnest line is 0.1 mm.
  bool screen = true;
};

// The system's "full circle" for arcs, in radians.
inline constexpr double kFullTurn = 6.28;

// An arc's angles as the control reads them: a negative angle joins that end to the centre;
// equal angles or a span of a full turn draw the whole figure; otherwise the arc runs
// counter-clockwise from `start` by `span` (0 to 2 pi).
struct ArcAngles {
  bool pieStart = false, pieEnd = false, full = false;
  double start = 0, span = 0;
};
ArcAngles ReadArcAngles(const pagemodel::DrawOp& op);

// A pen style's dash pattern in millimetres, dash then gap (empty: solid), as a printed page shows
// it whatever the device; no part is shorter than half the pen's width.
std::vector<double> DashPatternMm(pagemodel::PenStyle style, double widthMm);

// Draws operations; the painter's origin is the page's top-left corner in device pixels.
class OpPainter {
 public:
  OpPainter(QPainter& painter, const PaintOptions& options);
  ~OpPainter();
  OpPainter(const OpPainter&) = delete;
  OpPainter& operator=(const OpPainter&) = delete;
  void Draw(const pagemodel::DrawOp& op);
  // Paints the texts still held back (the destructor does it too).
  void Flush();

 private:
  QPen MakePen(const pagemodel::PenSpec& penSpec) const;
  // The QPen of a pen's settings, made once for a run of operations that share them.
  const QPen& PenOf(const pagemodel::PenSpec& penSpec);
  bool ChainLine(const pagemodel::DrawOp& op);
  void FlushChain();
  QBrush MakeBrush(const pagemodel::BrushSpec& brushSpec) const;
  void DrawArc(const QRectF& box, const pagemodel::DrawOp& op);
  void DrawText(const pagemodel::DrawOp& op);
  void DrawTextScaled(const pagemodel::DrawOp& op);
  void AddGlyphs(const QRawFont& font, double scale, const QColor& colour, const QGlyphRun& run, QPointF origin);
  QPointF Px(const pagemodel::Point& p) const { return QPointF(p.x * k_, p.y * k_); }

  QPainter& p_;
  PaintOptions options_;
  double k_;
  // On paper and PDF, consecutive texts of one face, size and colour are painted as one glyph
  // run: a PDF text object each would cost more than their glyphs.
  // Their glyphs are placed at the reference size under one scale, so the PDF writes the
  // reference advances (whole numbers) rather than fractions of device pixels.
  QRawFont batchFont_;
  double batchScale_ = 1;
  QColor batchColour_;
  QList<quint32> batchGlyphs_;
  QList<QPointF> batchPositions_;
  // On screen, solid lines of one pen that each start where the last ended (a graph's curve,
  // a line a step) are held and drawn as one polyline: its round joins cover what the lines'
  // round caps did, and one path is stroked instead of two caps a step.
  QPolygonF chain_;
  pagemodel::PenSpec chainPen_;
  pagemodel::Point chainEnd_;
  pagemodel::PenSpec penSpec_;
  QPen pen_;
  bool penMade_ = false;
};

// Paints a whole page (white paper, then every operation). `observer`, when given, is called
// with each operation as it is painted.
void PaintPage(QPainter& painter, const pagemodel::Page& page, const PaintOptions& options,
               const std::function<void(const pagemodel::DrawOp&)>& observer = {});

// Largest page image made (an A4 page at 1200 dpi is 139 million pixels).
inline constexpr double kMaxImagePixels = 150e6;

// The page as an image at the given resolution (dots per inch, 10-1200); a larger image than
// kMaxImagePixels raises ErrIllegalCall.
QImage RenderPageImage(const pagemodel::Page& page, double dpi);

}  // namespace printer
