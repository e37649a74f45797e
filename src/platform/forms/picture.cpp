#include "platform/forms/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/forms/qt_support.h"

namespace vb {

Picture::Picture(const QImage& image) {
  if (!image.isNull()) image_ = std::make_shared<const QImage>(image);
}

int Picture::PixelWidth() const { return image_ ? image_->width() : 0; }
int Picture::PixelHeight() const { return image_ ? image_->height() : 0; }
Single Picture::Width() const { return static_cast<Single>(PixelWidth() * 15); }
Single Picture::Height() const { return static_cast<Single>(PixelHeight() * 15); }

String FindFileNoCase(const String& path) {
  QString p = Q(path);
  p.replace('\\', '/');
  if (p.isEmpty() || QFileInfo::exists(p)) return S(p);
  // Walk from the first element that does not exist, matching each element without regard to case.
  const bool absolute = p.startsWith('/');
  const QStringList parts = p.split('/', Qt::SkipEmptyParts);
  QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
  QString built = absolute ? QStringLiteral("/") : QString();
  for (const QString& part : parts) {
    QDir dir(current);
    QString found;
    if (dir.exists(part)) {
      found = part;
    } else {
      const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
      for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0) {
          found = e;
          break;
        }
    }
    if (found.isEmpty()) return S(p);
    current = dir.filePath(found);
    built = built.isEmpty() || built.endsWith('/') ? built + found : built + '/' + found;
  }
  return S(built);
}

namespace {
quint32 Get(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}

// Icon files: the largest entry, PNG-compressed or a 32-bit colour bitmap with its mask. Other
// entry kinds are left to Qt's own reader. Every offset and size is checked against the file.
QImage ReadIcon(const QByteArray& b) {
  if (b.size() < 6 || Get(b, 0, 2) != 0 || Get(b, 2, 2) != 1) return {};
  const int count = static_cast<int>(Get(b, 4, 2));
  if (count < 1 || b.size() < 6 + 16LL * count) return {};
  int best = -1, bestArea = -1;
  for (int i = 0; i < count; ++i) {
    const qsizetype e = 6 + 16LL * i;
    const int w = b[e] ? static_cast<quint8>(b[e]) : 256, h = b[e + 1] ? static_cast<quint8>(b[e + 1]) : 256;
    if (w * h > bestArea) bestArea = w * h, best = i;
  }
  const qsizetype e = 6 + 16LL * best;
  const quint32 size = Get(b, e + 8, 4), offset = Get(b, e + 12, 4);
  if (offset >= static_cast<quint32>(b.size()) || size > static_cast<quint32>(b.size()) - offset) return {};
  const QByteArray data = b.mid(offset, size);
  if (data.startsWith("\x89PNG")) return QImage::fromData(data, "PNG");
  if (data.size() < 40 || Get(data, 0, 4) != 40) return {};
  const qint32 w = static_cast<qint32>(Get(data, 4, 4)), h2 = static_cast<qint32>(Get(data, 8, 4));
  const int bpp = static_cast<int>(Get(data, 14, 2));
  if (bpp != 32 || w <= 0 || w > 256 || h2 <= 0 || h2 > 512) return {};
  const int h = h2 / 2;
  if (data.size() < 40 + static_cast<qsizetype>(w) * h * 4) return {};
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    const char* src = data.constData() + 40 + static_cast<qsizetype>(h - 1 - y) * w * 4;
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x)
      row[x] = qRgba(static_cast<quint8>(src[4 * x + 2]), static_cast<quint8>(src[4 * x + 1]),
                     static_cast<quint8>(src[4 * x]), static_cast<quint8>(src[4 * x + 3]));
  }
  return img;
}
}  // namespace

Picture LoadPicture(const String& path) {
  if (path.empty()) return Picture();
  const QString file = Q(FindFileNoCase(path));
  if (!QFileInfo::exists(file)) Raise(ErrFileNotFound, path);
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) Raise(ErrPathFileAccess, path);
  // Pictures are small; a huge file is not one.
  if (f.size() > 64 * 1024 * 1024) Raise(481, "Invalid picture: " + path);
  const QByteArray bytes = f.readAll();
  if (QImage icon = ReadIcon(bytes); !icon.isNull()) return Picture(icon);
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) Raise(481, "Invalid picture: " + path);
  return Picture(image);
}

bool PictureBitmapBytes(const Picture& picture, std::string& bitmap) {
  if (!picture.Image()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.Image()->save(&buffer, "BMP")) return false;
  bitmap.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !bitmap.empty();
}

void SavePicture(const Picture& picture, const String& path) {
  if (!picture.Image()) Raise(ErrIllegalCall, "No picture to save");
  const QString file = Q(path);
  const QByteArray format = file.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  if (!picture.Image()->save(file, format.constData())) Raise(ErrPathFileAccess, path);
}

}  // namespace vb
