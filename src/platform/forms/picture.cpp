#include "platform/forms/picture.h"

#include <QDir>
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

Picture LoadPicture(const String& path) {
  if (path.empty()) return Picture();
  const QString file = Q(FindFileNoCase(path));
  if (!QFileInfo::exists(file)) Raise(ErrFileNotFound, path);
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) Raise(481, "Invalid picture: " + path);
  return Picture(image);
}

void SavePicture(const Picture& picture, const String& path) {
  if (!picture.Image()) Raise(ErrIllegalCall, "No picture to save");
  const QString file = Q(path);
  const QByteArray format = file.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  if (!picture.Image()->save(file, format.constData())) Raise(ErrPathFileAccess, path);
}

}  // namespace vb
