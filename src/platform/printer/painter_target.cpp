/*
 * Paints print operations on a paint device as they arrive, through a QPainter opened on first
 * need and ended by Flush. Starting, changing or killing a document clears the surface, and ending
 * it only flushes. The device is not owned and must outlive the target, whose destructor may still
 * end a painter on it.
 */
#include "platform/printer/painter_target.h"

#include <QPainter>

#include "platform/runtime/vb_types.h"

namespace printer {

PainterTarget::PainterTarget(QPaintDevice* device, double pxPerMm, const pagemodel::FontMetrics& metrics,
                             bool clearFirst)
    : pagemodel::PrintTarget(metrics), device_(device) {
  if (!device_) vb::Raise(vb::ErrIllegalCall, "picture target without a paint device");
  if (!(pxPerMm > 0)) vb::Raise(vb::ErrIllegalCall, "picture target scale must be positive");
  EnsureGuiApplication();
  options_.pxPerMm = pxPerMm;
  options_.screen = true;
  // A picture has no margins: the position starts and lines restart at its left edge.
  SetMarginLeft(0);
  SetMarginTop(0);
  SetMarginRight(0);
  SetMarginBottom(0);
  // While this is set, OnStartDoc skips Clear, so the device keeps its content.
  starting_ = !clearFirst;
  StartDoc();
  starting_ = false;
}

PainterTarget::~PainterTarget() { Flush(); }

QPainter& PainterTarget::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(device_);
    painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  }
  return *painter_;
}

void PainterTarget::Flush() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

void PainterTarget::Clear() {
  painted_ = 0;
  if (onClear) {
    // Ends painting first, so the owner's callback finds no active painter of this target on the
    // device.
    Flush();
    onClear();
    if (onDrawn) onDrawn();
    return;
  }
  Painter().fillRect(QRect(0, 0, device_->width(), device_->height()), back_);
  if (flushEach_) Flush();
  if (onDrawn) onDrawn();
}

void PainterTarget::OnStartDoc(const pagemodel::PageSetup&) {
  if (!starting_) Clear();
}
void PainterTarget::OnNewPage(const pagemodel::PageSetup&) { Clear(); }
void PainterTarget::OnEndDoc() { Flush(); }
void PainterTarget::OnKillDoc() { Clear(); }

void PainterTarget::Emit(pagemodel::DrawOp&& op) {
  // The temporary OpPainter is destroyed with this statement, which paints a line it held back
  // before the flush below.
  OpPainter(Painter(), options_).Draw(op);
  ++painted_;
  if (flushEach_) Flush();
  if (onDrawn) onDrawn();
}

}  // namespace printer
