#pragma once
// The picture-box back end: a print target that paints each operation at once on a paint device
// (a picture box's backing image), with the same drawing routine as the preview and the printer.
// A picture is always drawable: the target opens its one page on construction; StartDoc,
// NewPage and Clear wipe it to the back colour. Flush ends painting so the image can be shown;
// the next operation resumes it.
#include <QColor>
#include <QPaintDevice>
#include <functional>
#include <memory>

#include "platform/pagemodel/print_target.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/qt_font_metrics.h"

class QPainter;

namespace printer {

class PainterTarget final : public pagemodel::PrintTarget {
 public:
  // clearFirst false keeps what the device shows already.
  PainterTarget(QPaintDevice* device, double pxPerMm,
                const pagemodel::FontMetrics& metrics = QtFontMetrics::Instance(), bool clearFirst = true);
  ~PainterTarget() override;

  void Clear();
  void SetBackColour(QColor colour) { back_ = colour; }
  void Flush();
  int PageCount() const override { return InDocument() ? 1 : 0; }
  int OpsPainted() const { return painted_; }

  // For a surface shown while it is drawn (a picture box): end painting after every operation and
  // tell the owner, which repaints; clearing is the owner's (its Cls keeps its background picture).
  void SetFlushEachOperation(bool on) { flushEach_ = on; }
  std::function<void()> onDrawn;
  std::function<void()> onClear;

 protected:
  void OnStartDoc(const pagemodel::PageSetup& first) override;
  void OnNewPage(const pagemodel::PageSetup& next) override;
  void OnEndDoc() override;
  void OnKillDoc() override;
  void Emit(pagemodel::DrawOp&& op) override;
  bool CurrentPageEmpty() const override { return painted_ == 0; }
  void OnCurrentPageSetup(const pagemodel::PageSetup&) override {}

 private:
  QPainter& Painter();

  QPaintDevice* device_;
  PaintOptions options_;
  QColor back_ = Qt::white;
  std::unique_ptr<QPainter> painter_;
  int painted_ = 0;
  bool flushEach_ = false;
  bool starting_ = false;
};

}  // namespace printer
