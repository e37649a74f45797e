/*
 * Wraps Qt's clipboard, tolerating a null one: writes are then dropped and reads give an empty
 * result.
 */
#include "platform/dialogs/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/forms/qt_support.h"

namespace vb {

void ClipboardObject::Clear() {
  if (auto* c = QGuiApplication::clipboard()) c->clear();
}

void ClipboardObject::SetText(const String& text, Integer) {
  if (auto* c = QGuiApplication::clipboard()) c->setText(Q(text));
}

String ClipboardObject::GetText(Integer) const {
  auto* c = QGuiApplication::clipboard();
  if (!c) return {};
  QString t = c->text();
  // Normalise every line end to CR LF: CR LF stays, a lone LF or CR becomes CR LF.
  QString out;
  // An estimate only: lone CRs also grow by one character, and the string then reallocates as
  // needed.
  out.reserve(t.size() + t.count('\n'));
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar ch = t[i];
    if (ch == '\r') {
      out += QStringLiteral("\r\n");
      // Steps over the LF of a CR LF pair, which would otherwise come out as a second line end.
      if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else if (ch == '\n') {
      out += QStringLiteral("\r\n");
    } else {
      out += ch;
    }
  }
  return S(out);
}

bool ClipboardObject::GetFormat(Integer format) const {
  auto* c = QGuiApplication::clipboard();
  if (!c || !c->mimeData()) return false;
  if (format == vbCFText) return c->mimeData()->hasText();
  // A format other than vbCFText is answered by the presence of an image, so vbCFBitmap and
  // vbCFDIB give the same result.
  return c->mimeData()->hasImage();
}

void ClipboardObject::SetData(const Picture& picture, Integer) {
  auto* c = QGuiApplication::clipboard();
  if (c && picture.Image()) c->setImage(*picture.Image());
}

Picture ClipboardObject::GetData(Integer) const {
  auto* c = QGuiApplication::clipboard();
  if (!c) return {};
  return Picture(c->image());
}

}  // namespace vb
