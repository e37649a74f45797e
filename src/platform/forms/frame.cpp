/*
 * Paints a frame's border and caption in a private widget and keeps that widget's two fields in
 * step with the control's properties. ShowCaption and SetBorderStyle copy the new value into the
 * widget and call update(), so the picture changes at the next paint event, not at once. Their
 * casts to FrameWidget hold because the constructor creates one.
 */
#include "platform/forms/frame.h"

#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {
// Draws the etched border with the caption set into its top edge, as the Windows frame does.
class FrameWidget : public QWidget {
 public:
  QString caption;
  bool border = true;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = caption.isEmpty() ? 1 : fm.height() / 2;
    if (border) {
      // Two pixels are held back because drawRect covers one pixel more than the given width and
      // the light copy is shifted by one: at width 100 the dark lines span 0 to 98 and the light
      // ones 1 to 99.
      const QRect r(0, top, width() - 2, height() - top - 2);
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(r);
      p.setPen(palette().color(QPalette::Light));
      p.drawRect(r.translated(1, 1));
    }
    // Without a border the caption is not drawn either.
    if (!caption.isEmpty() && border) {
      const int w = fm.horizontalAdvance(caption);
      const QRect tr(8, 0, std::min(w + 4, std::max(0, width() - 10)), fm.height());
      // Filling with the window colour wipes out the border behind the caption, so this must come
      // after the rectangles and before the text.
      p.fillRect(tr, palette().color(QPalette::Window));
      p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(tr.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
  }
};
}  // namespace

Frame::Frame(Container& container, const String& name) : Control(container, new FrameWidget, name) {
  Widget()->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  SetForeColor(vbButtonText);
  SetBackColor(vbButtonFace);
  Move(0, 0, 2000, 1500);
}

void Frame::ShowCaption() {
  QString t = Q(caption_);
  // Drops an ampersand that no other follows: "&File" becomes "File" and "A&&B" becomes "A&B".
  t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  static_cast<FrameWidget*>(Widget())->caption = t;
  Widget()->update();
}

void Frame::SetBorderStyle(Integer style) {
  if (style != 0 && style != 1) Raise(380, "Invalid property value");
  borderStyle_ = style;
  static_cast<FrameWidget*>(Widget())->border = style == 1;
  Widget()->update();
}

}  // namespace vb
