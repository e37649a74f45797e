/*
 * Turns a bitmap file or a picture held in memory into JPEG bytes. Both public functions end in
 * EncodeImageAsJpeg, which writes through an in-memory buffer and fills the caller's string only
 * once the writer has succeeded.
 */
#include "platform/forms/jpeg_encoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include "platform/forms/picture.h"

namespace vb {

bool JpegWriterAvailable() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

namespace {

bool EncodeImageAsJpeg(const QImage& image, int quality, std::string& jpeg) {
  // A file that cannot be read also ends here, since the reader then returns a null image.
  if (image.isNull()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  // The conversion to 24-bit RGB drops any alpha channel and palette before encoding.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return false;
  jpeg.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !jpeg.empty();
}

}  // namespace

bool EncodeBitmapFileAsJpeg(const String& bitmapPath, int quality, std::string& jpeg) {
  QImageReader reader(QString::fromStdString(bitmapPath), "BMP");
  return EncodeImageAsJpeg(reader.read(), quality, jpeg);
}

bool EncodePictureAsJpeg(const Picture& picture, int quality, std::string& jpeg) {
  // The pointer is tested first, so a picture without an image gives false and is not
  // dereferenced.
  return picture.Image() && EncodeImageAsJpeg(*picture.Image(), quality, jpeg);
}

}  // namespace vb
