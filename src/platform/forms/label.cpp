/*
 * Shows a caption in a QLabel and, when asked, fits the control to it. Setters that affect text or
 * size store their value and call Update, which rebuilds the shown text from caption_ each time;
 * the widget's text is therefore derived and may differ from the caption. Colours and fonts go
 * through the base class first, then the label adds its own part.
 */
#include "platform/forms/label.h"

#include <QLabel>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {
// "&&" shows one ampersand; a single "&" marks an access key and is not shown.
QString WithoutMnemonic(const QString& s) {
  // Reads left to right and takes ampersands in pairs: "A&&B" gives "A&B", "&File" gives "File",
  // "&&&x" gives "&x", and a lone one at the end vanishes.
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}
}  // namespace

Label::Label(Container& container, const String& name) : Control(container, new QLabel, name) {
  auto* l = static_cast<QLabel*>(Widget());
  l->setTextFormat(Qt::PlainText);
  // The widget wraps from the start although wordWrap_ is false: that field is only consulted in
  // Update while autoSize_ is on.
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setFocusPolicy(Qt::NoFocus);
  l->setContentsMargins(0, 0, 0, 0);
  SetTabStop(false);
  SetForeColor(vbButtonText);
  SetBackColor(vbButtonFace);
  Move(0, 0, 1215, 255);
}

void Label::ShowCaption() {
  Update();
}

void Label::Update() {
  auto* l = static_cast<QLabel*>(Widget());
  QString t = QLines(caption_);
  t.replace('\r', '\n');
  if (useMnemonic_) t = WithoutMnemonic(t);
  // The text has to be in place before the measuring below, which works on what the widget holds.
  l->setText(t);
  if (autoSize_) {
    l->setWordWrap(wordWrap_);
    l->adjustSize();
    // A wrapped label takes the height its text needs at the widget's width; an unwrapped one
    // takes both sizes from the size hint. The pixels are then converted to the container's scale
    // for Move.
    const QSize s = wordWrap_ ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
    Move(Left(), Top(), wordWrap_ ? Width() : static_cast<Single>(ContainerOf().PixelsToScaleWidth(s.width())),
         static_cast<Single>(ContainerOf().PixelsToScaleHeight(s.height())));
  }
}

void Label::SetAlignment(Integer alignment) {
  if (alignment < vbLeftJustify || alignment > vbCenter) Raise(380, "Invalid property value");
  alignment_ = alignment;
  const Qt::Alignment h =
      alignment == vbRightJustify ? Qt::AlignRight : (alignment == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
  static_cast<QLabel*>(Widget())->setAlignment(h | Qt::AlignTop);
}

void Label::SetBackStyle(Integer style) {
  if (style != vbTransparent && style != vbOpaque) Raise(380, "Invalid property value");
  backStyle_ = style;
  // The background fill depends on backStyle_, so the colours are applied again.
  ApplyColors();
}

void Label::SetBorderStyle(Integer style) {
  if (style != 0 && style != 1) Raise(380, "Invalid property value");
  borderStyle_ = style;
  static_cast<QLabel*>(Widget())->setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  Update();
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  Update();
}

void Label::SetUseMnemonic(bool on) {
  useMnemonic_ = on;
  Update();
}

void Label::ApplyColors() {
  Control::ApplyColors();
  Widget()->setAutoFillBackground(backStyle_ == vbOpaque);
}

void Label::ApplyFont() {
  Control::ApplyFont();
  // A new font changes the measured size, which matters only to a label that sizes itself.
  if (autoSize_) Update();
}

}  // namespace vb
