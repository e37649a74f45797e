#include "platform/forms/picture_box.h"

#include <QFrame>
#include <QPainter>
#include <cmath>

#include "platform/forms/control_bridge.h"
#include "platform/forms/qt_support.h"

namespace vb {

namespace detail {

// Shows the persistent image inside the border.
class PictureBoxWidget : public QFrame {
 public:
  PictureBox* box = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (!box) return;
    QPainter p(this);
    const QRect inner = contentsRect();
    p.setClipRect(inner);
    p.drawImage(inner.topLeft(), box->Canvas());
  }
};

}  // namespace detail

namespace {
detail::PictureBoxWidget* NewPictureWidget() { return new detail::PictureBoxWidget(); }
}  // namespace

PictureBox::PictureBox(Container& container, const String& name)
    : Control(container, NewPictureWidget(), name), view_(static_cast<detail::PictureBoxWidget*>(Widget())) {
  view_->box = this;
  view_->setFocusPolicy(Qt::StrongFocus);
  SetBorderStyle(1);
  SetBackColor(vbButtonFace);
  SetForeColor(vbButtonText);
  ApplyFont();
  FitCanvas();
}

PictureBox::~PictureBox() {
  if (view_) view_->box = nullptr;
}

QWidget* PictureBox::ClientWidget() const { return view_; }

void PictureBox::Drawn() { view_->update(); }

void PictureBox::FitCanvas() {
  const QRect inner = view_->contentsRect();
  const int oldW = canvas_.Image().width(), oldH = canvas_.Image().height();
  canvas_.Resize(inner.width(), inner.height());
  if (canvas_.Image().width() != oldW || canvas_.Image().height() != oldH) {
    RescaleChildren();
    Drawn();
  }
}

void PictureBox::ApplyGeometry() {
  const QSize before = view_->size();
  Control::ApplyGeometry();
  FitCanvas();
  if (view_->size() != before) Fire(Resize);
}

void PictureBox::ApplyColors() {
  if (BackColor() != lastBack_) {
    lastBack_ = BackColor();
    canvas_.SetBackColor(lastBack_);
    Drawn();
  }
  if (ForeColor() != lastFore_) {
    lastFore_ = ForeColor();
    canvas_.SetForeColor(lastFore_);
  }
}

void PictureBox::ApplyFont() {
  Control::ApplyFont();
  canvas_.SetFont(MakeFont(FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline(), FontStrikethru()));
}

void PictureBox::SetBorderStyle(Integer style) {
  if (style != 0 && style != 1) Raise(380, "Invalid property value");
  borderStyle_ = style;
  if (style == 1) {
    view_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view_->setLineWidth(2);
  } else {
    view_->setFrameStyle(QFrame::NoFrame);
  }
  FitCanvas();
  RescaleChildren();
}

void PictureBox::Cls() {
  canvas_.Cls();
  Drawn();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<Long> color, LineBox box) {
  canvas_.Line(x1, y1, x2, y2, color, box);
  Drawn();
}

void PictureBox::LineTo(double x2, double y2, std::optional<Long> color, LineBox box) {
  canvas_.LineTo(x2, y2, color, box);
  Drawn();
}

void PictureBox::Circle(double x, double y, double radius, std::optional<Long> color, std::optional<double> start,
                        std::optional<double> end, std::optional<double> aspect) {
  canvas_.Circle(x, y, radius, color, start, end, aspect);
  Drawn();
}

void PictureBox::PSet(double x, double y, std::optional<Long> color) {
  canvas_.PSet(x, y, color);
  Drawn();
}

void PictureBox::Print(std::string_view text, PrintEnd end) {
  canvas_.Print(text, end);
  Drawn();
}

void PictureBox::SetScaleMode(Integer mode) {
  canvas_.SetScaleMode(mode);
  RescaleChildren();
}

void PictureBox::Scale() {
  canvas_.Scale();
  RescaleChildren();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  canvas_.Scale(x1, y1, x2, y2);
  RescaleChildren();
}

void PictureBox::SetScaleLeft(double v) {
  canvas_.SetScaleLeft(v);
  RescaleChildren();
}

void PictureBox::SetScaleTop(double v) {
  canvas_.SetScaleTop(v);
  RescaleChildren();
}

void PictureBox::SetScaleWidth(double v) {
  canvas_.SetScaleWidth(v);
  RescaleChildren();
}

void PictureBox::SetScaleHeight(double v) {
  canvas_.SetScaleHeight(v);
  RescaleChildren();
}

// Children sit inside the border; positions count from the inner corner. Sizes do not carry the
// sign of a scale that grows upward.
double PictureBox::ScaleToPixels(Axis axis, double v, bool size) const {
  const bool x = axis == Axis::X;
  auto toPx = [&](double u) { return x ? canvas_.ToPxX(u) : canvas_.ToPxY(u); };
  if (size) return std::abs(toPx(v) - toPx(0));
  return toPx(v) + (x ? view_->contentsRect().x() : view_->contentsRect().y());
}
double PictureBox::PixelsToScale(Axis axis, double px, bool size) const {
  const bool x = axis == Axis::X;
  auto fromPx = [&](double p) { return x ? canvas_.FromPxX(p) : canvas_.FromPxY(p); };
  if (size) return std::abs(fromPx(px) - fromPx(0));
  return fromPx(px - (x ? view_->contentsRect().x() : view_->contentsRect().y()));
}

void PictureBox::SetPicture(const vb::Picture& picture) {
  picture_ = picture;
  canvas_.SetBackground(picture.Image());
  Drawn();
}

vb::Picture PictureBox::Image() const { return vb::Picture(canvas_.Image()); }

}  // namespace vb
