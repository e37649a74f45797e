/*
 * Shows a recorded document page by page and sends it to a printer, the clipboard or a PDF.
 * Reports draw into target_, whose change callback goes back to the first page and redraws.
 * Buttons, keys, the spin box and the zoom list change page_ or the zoom state and then call
 * Refresh, which brings the bar in line with that state and paints the page into an image for
 * PageView. Printing, copying and PDF output pass their result through Report.
 */
#include "platform/printer/print_preview.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/dialogs/msgbox.h"
#include "platform/printer/page_painter.h"
#include "platform/printer/qt_font_metrics.h"
#include "platform/runtime/vb_types.h"

namespace printer {

// ---- the recorder ----

ControlTarget::ControlTarget() : pagemodel::DocumentTarget(QtFontMetrics::Instance()) {
  // Calls the base version directly, so the default name skips the installed check that the
  // override makes.
  pagemodel::PrintTarget::SetDevice(DefaultPrinterName());
}

// A refused name returns before the base is reached, so the former device stays set.
bool ControlTarget::SetDevice(const std::string& name) {
  const std::string wanted = name.empty() ? DefaultPrinterName() : name;
  if (wanted.empty() || !PrinterInstalled(wanted)) return false;
  return pagemodel::PrintTarget::SetDevice(wanted);
}

// ---- the page on screen ----

class PageView final : public QWidget {
 public:
  explicit PageView(QWidget* parent) : QWidget(parent) {}
  void SetImage(QImage image) {
    image_ = std::move(image);
    // Without a page the scroll area stays empty: a bare border would show as a grey square.
    const QSize size = image_.isNull() ? QSize(0, 0) : image_.size() / image_.devicePixelRatio() + QSize(2 * kBorder, 2 * kBorder);
    // The size is in logical pixels, and the scroll area scrolls over it: a 1200 x 1600 image at
    // ratio 2 gives 600 x 800 plus the borders, 624 x 824.
    setFixedSize(size);
    // A new image of the same size causes no resize, so the repaint is requested here.
    update();
  }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (image_.isNull()) return;
    const QSize size = image_.size() / image_.devicePixelRatio();
    // The shadow goes first; the page then covers all but a 3 pixel strip at the right and bottom.
    p.fillRect(QRect(QPoint(kBorder + 3, kBorder + 3), size), QColor(64, 64, 64));
    p.drawImage(QPoint(kBorder, kBorder), image_);
  }

 private:
  // FitZoom subtracts both borders as the literal 24; the two must change together.
  static constexpr int kBorder = 12;
  QImage image_;
};

// ---- the control ----

namespace {
constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300};
// Limit for the page image in device pixels; at 4 bytes each this is about 160 MB.
constexpr double kMaxScreenPixels = 40e6;
const char* const kFitWidth = "幅に合わせる";
const char* const kFitPage = "ページ全体";
}  // namespace

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {
  EnsureGuiApplication();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  bar_ = new QWidget(this);
  auto* bar = new QHBoxLayout(bar_);
  bar->setContentsMargins(2, 2, 2, 2);
  // Each call also appends the button to the bar, so the order of the calls is the order on
  // screen.
  auto button = [&](QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(bar_);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    bar->addWidget(b);
    return b;
  };
  first_ = button(QStyle::SP_MediaSkipBackward, QStringLiteral("最初のページ"));
  prev_ = button(QStyle::SP_MediaSeekBackward, QStringLiteral("前のページ"));
  pageBox_ = new QSpinBox(bar_);
  pageBox_->setRange(0, 0);
  bar->addWidget(pageBox_);
  countLabel_ = new QLabel(QStringLiteral("/ 0"), bar_);
  bar->addWidget(countLabel_);
  next_ = button(QStyle::SP_MediaSeekForward, QStringLiteral("次のページ"));
  last_ = button(QStyle::SP_MediaSkipForward, QStringLiteral("最後のページ"));
  zoomBox_ = new QComboBox(bar_);
  // The item data is the percentage itself, or -1 and -2 for the fit modes; the activated handler
  // and Refresh both rely on these values.
  for (int z : kZoomSteps) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
  zoomBox_->addItem(QString::fromUtf8(kFitWidth), -1);
  zoomBox_->addItem(QString::fromUtf8(kFitPage), -2);
  zoomBox_->setCurrentIndex(zoomBox_->findData(100));
  bar->addWidget(zoomBox_);
  print_ = button(QStyle::SP_DialogSaveButton, QStringLiteral("全頁を印刷"));
  print_->setText(QStringLiteral("印刷"));
  print_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  print_->setVisible(false);
  bar->addStretch(1);
  layout->addWidget(bar_);

  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new PageView(scroll_);
  scroll_->setWidget(view_);
  layout->addWidget(scroll_, 1);

  connect(first_, &QToolButton::clicked, this, [this] { SetPreviewPage(1); });
  connect(prev_, &QToolButton::clicked, this, [this] { SetPreviewPage(page_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { SetPreviewPage(page_ + 1); });
  connect(last_, &QToolButton::clicked, this, [this] { SetPreviewPage(PageCount()); });
  connect(print_, &QToolButton::clicked, this, [this] { PrintAll(); });
  // Refresh sets the range and value of the box, which emits valueChanged too; updating_ keeps
  // that from re-entering SetPreviewPage.
  connect(pageBox_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (!updating_) SetPreviewPage(v);
  });
  // activated comes only from a choice by the user, not from setCurrentIndex, so this handler
  // needs no updating_ check.
  connect(zoomBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    const int v = zoomBox_->itemData(index).toInt();
    if (v == -1) {
      SetZoomMode(ZoomMode::FitWidth);
    } else if (v == -2) {
      SetZoomMode(ZoomMode::FitPage);
    } else {
      SetZoom(v);
    }
  });

  setFocusPolicy(Qt::StrongFocus);
  // Set once the widgets exist, because the callback ends in Refresh, which uses them.
  target_.onDocumentChanged = [this] { DocumentChanged(); };
  Refresh();
}

// target_ is destroyed after this body; with the callback cleared, it can no longer call into a
// half-destroyed widget.
PrintPreview::~PrintPreview() { target_.onDocumentChanged = nullptr; }

pagemodel::PrintTarget& PrintPreview::Target() { return target_; }
pagemodel::DocumentTarget& PrintPreview::DocTarget() { return target_; }
const pagemodel::Document& PrintPreview::Doc() const { return target_.Doc(); }
int PrintPreview::PageCount() const { return target_.Doc().PageCount(); }

// Sets page_ directly, so listeners get documentChanged but no pageChanged. With preview off,
// printing waits until the document is closed and has a page.
void PrintPreview::DocumentChanged() {
  page_ = PageCount() > 0 ? 1 : 0;
  Refresh();
  emit documentChanged();
  if (!preview_ && !target_.InDocument() && PageCount() > 0) PrintAll();
}

// With 5 pages, 9 shows page 5 and 0 shows page 1. An unchanged page is still redrawn, but
// pageChanged is emitted only when the number really changes.
void PrintPreview::SetPreviewPage(int page) {
  const int count = PageCount();
  const int clamped = count == 0 ? 0 : std::clamp(page, 1, count);
  if (clamped == page_) {
    Refresh();
    return;
  }
  page_ = clamped;
  Refresh();
  emit pageChanged(page_);
}

void PrintPreview::SetZoom(int percent) {
  zoom_ = std::clamp(percent, 10, 1000);
  // Leaves any fit mode, otherwise Refresh would replace the percentage just set.
  zoomMode_ = ZoomMode::Percent;
  Refresh();
}

void PrintPreview::SetZoomMode(ZoomMode mode) {
  zoomMode_ = mode;
  Refresh();
}

void PrintPreview::SetNavigationBarVisible(bool visible) { bar_->setVisible(visible); }

void PrintPreview::SetNavigationBar(int setting) {
  bar_->setVisible(setting != 0);
  print_->setVisible(setting >= 3);
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown: SetPreviewPage(page_ + 1); break;
    case Qt::Key_PageUp: SetPreviewPage(page_ - 1); break;
    case Qt::Key_Home: SetPreviewPage(1); break;
    case Qt::Key_End: SetPreviewPage(PageCount()); break;
    // Returns before accept(), so the base class decides what happens to other keys.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

// Logical pixels per millimetre: 100% at 96 dpi gives 96 / 25.4 = 3.78, so a 210 mm page is about
// 794 wide.
double PrintPreview::PxPerMm() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return zoom_ / 100.0 * dpi / 25.4;
}

int PrintPreview::FitZoom() const {
  if (page_ < 1) return zoom_;
  const pagemodel::PageSetup& s = Doc().GetPage(page_ - 1).setup;
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const double at100 = dpi / 25.4;
  // Takes off the border on both sides and 4 pixels to spare: a viewport 822 wide leaves 794,
  // which fits a 210 mm page at 100% and 96 dpi.
  const QSize area = scroll_->viewport()->size() - QSize(24 + 4, 24 + 4);
  const double byWidth = area.width() / (s.widthMm * at100);
  const double byHeight = area.height() / (s.heightMm * at100);
  const double f = zoomMode_ == ZoomMode::FitWidth ? byWidth : std::min(byWidth, byHeight);
  // Rounded down, so that rounding does not make the page larger than the area.
  return std::clamp(static_cast<int>(std::floor(f * 100)), 10, 1000);
}

void PrintPreview::Refresh() {
  // The fit result is stored in zoom_, so Zoom() reports the effective percentage, and going back
  // to Percent mode keeps it.
  if (zoomMode_ != ZoomMode::Percent) zoom_ = FitZoom();
  const int count = PageCount();
  if (page_ > count) page_ = count;
  updating_ = true;
  pageBox_->setRange(count > 0 ? 1 : 0, count);
  pageBox_->setValue(page_);
  countLabel_->setText(QStringLiteral("/ %1").arg(count));
  first_->setEnabled(page_ > 1);
  prev_->setEnabled(page_ > 1);
  next_->setEnabled(page_ < count);
  last_->setEnabled(page_ < count);
  int index = zoomMode_ == ZoomMode::FitWidth  ? zoomBox_->findData(-1)
              : zoomMode_ == ZoomMode::FitPage ? zoomBox_->findData(-2)
                                               : zoomBox_->findData(zoom_);
  // A percentage outside the list, such as 90, gets its own entry at the top; it stays there and
  // is found the next time.
  if (index < 0) {
    zoomBox_->insertItem(0, QStringLiteral("%1%").arg(zoom_), zoom_);
    index = 0;
  }
  zoomBox_->setCurrentIndex(index);
  updating_ = false;

  if (page_ < 1) {
    view_->SetImage(QImage());
    return;
  }
  const pagemodel::Page& page = Doc().GetPage(page_ - 1);
  const double ratio = devicePixelRatioF();
  PaintOptions options;
  // Device pixels: the image has the screen's full resolution, and its pixel ratio brings it back
  // to logical size when drawn.
  options.pxPerMm = PxPerMm() * ratio;
  // A very large page or zoom is shown smaller rather than allocating a giant image.
  const double pixels = page.setup.widthMm * page.setup.heightMm * options.pxPerMm * options.pxPerMm;
  // The pixel count grows with the square of the scale, hence the root: 160 million pixels give a
  // factor of 0.5. zoom_ and the zoom list keep the requested value.
  if (pixels > kMaxScreenPixels) options.pxPerMm *= std::sqrt(kMaxScreenPixels / pixels);
  const int w = std::max(1, static_cast<int>(std::lround(page.setup.widthMm * options.pxPerMm)));
  const int h = std::max(1, static_cast<int>(std::lround(page.setup.heightMm * options.pxPerMm)));
  QImage image(w, h, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is moved away.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PaintPage(painter, page, options);
  }
  view_->SetImage(std::move(image));
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A fixed percentage does not depend on the widget's size, so only the fit modes need a redraw.
  if (zoomMode_ != ZoomMode::Percent) Refresh();
}

// Stores the message before the handler runs, so LastMessage() is already current there. Success
// overwrites it as well, and a failure without text is not displayed.
OutputResult PrintPreview::Report(OutputResult result) {
  lastMessage_ = result.message;
  if (!result.ok && !result.message.empty()) {
    if (messageHandler) {
      messageHandler(result.message);
    } else {
      vb::MsgBox(result.message, vb::vbExclamation);
    }
  }
  return result;
}

// Device and duplex are read from target_ for each job; the page range keeps PrintJob's defaults.
PrintJob PrintPreview::Job() const {
  PrintJob job;
  job.device = target_.Device();
  job.duplex = target_.Duplex();
  return job;
}

OutputResult PrintPreview::PrintAll() { return Report(PrintDocument(Doc(), Job())); }

OutputResult PrintPreview::PrintShownPage() {
  if (page_ < 1) return Report(OutputResult{false, "印刷するページがありません"});
  PrintJob job = Job();
  // The job gets the 1-based number, while CopyPageToClipboard gets a 0-based index.
  job.firstPage = job.lastPage = page_;
  return Report(PrintDocument(Doc(), job));
}

OutputResult PrintPreview::CopyShownPage() {
  if (page_ < 1) return Report(OutputResult{false, "コピーするページがありません"});
  return Report(CopyPageToClipboard(Doc(), page_ - 1));
}

OutputResult PrintPreview::SaveAsPdf(const std::string& path) { return Report(SaveDocumentAsPdf(Doc(), path)); }

bool PrintPreview::SetFileName(const std::string& path) {
  // The name is kept even if saving fails; an empty one clears it and writes nothing. Errors go to
  // LastMessage() only, not through Report.
  fileName_ = path;
  std::string error;
  if (path.empty()) return true;
  if (!Doc().SaveToFile(path, &error)) {
    lastMessage_ = error;
    return false;
  }
  return true;
}

bool PrintPreview::LoadDocumentFile(const std::string& path) {
  // Loads into a local document first, so a failed load leaves the one on screen untouched.
  // fileName_ does not change either way.
  pagemodel::Document doc;
  std::string error;
  if (!doc.LoadFromFile(path, &error)) {
    lastMessage_ = error;
    return false;
  }
  target_.SetDocument(std::move(doc));
  return true;
}

OutputResult PrintPreview::Action(int code) {
  switch (code) {
    // Codes 3, 6 and 7 return ok regardless; a failed print started from DocumentChanged shows up
    // through Report instead.
    case 3: target_.StartDoc(); return {true, {}};
    case 6: target_.EndDoc(); return {true, {}};
    case 7: target_.KillDoc(); return {true, {}};
    case 8: return PrintShownPage();
    case 10: return CopyShownPage();
    case 11: return PrintAll();
    default: vb::Raise(vb::ErrIllegalCall, "Action: code " + std::to_string(code) + " is not supported");
  }
}

}  // namespace printer
