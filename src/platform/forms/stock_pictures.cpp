/*
 * Paints a fixed set of small pictures with QPainter and writes a picture out as a Windows icon
 * file holding one image. The painters start from a transparent canvas, and the left and upward
 * hands are made by mirroring or turning the right-pointing one, so a change to that hand shows in
 * all of them. StockPicture picks the painter for a value, and ShippedPictures pairs file names
 * with those values. SaveIcon builds the bitmap in memory first, because the directory in front of
 * it must state its length.
 */
#include "platform/forms/stock_pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <initializer_list>

#include "platform/forms/qt_support.h"

namespace vb {

namespace {

// Side of the canvas in pixels. The painters use literal coordinates made for 32, so another value
// would not scale the drawings.
constexpr int kSize = 32;

// A closed polygon through the corners.
QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  for (const QPointF& c : corners) {
    // The first corner has to start the path; a lineTo on an empty path would draw a line from (0,
    // 0).
    if (path.elementCount() == 0)
      path.moveTo(c);
    else
      path.lineTo(c);
  }
  // Adds the edge from the last corner back to the first, so callers do not repeat the first
  // corner.
  path.closeSubpath();
  return path;
}

QImage Blank() {
  QImage img(kSize, kSize, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the canvas must be cleared before anything is blended
  // onto it.
  img.fill(Qt::transparent);
  return img;
}

// A hand pointing right: cuff, palm with curled fingers, the index finger out, the thumb on top.
QImage PaintHandRight(const QColor& cuff) {
  // Later shapes cover earlier ones, so the order of the drawing calls decides which outlines stay
  // visible.
  QImage img = Blank();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor skin(255, 218, 170), line(90, 50, 20);
  p.setPen(QPen(line, 1.2));
  p.setBrush(cuff);
  p.drawRect(QRectF(1.5, 11.5, 6, 13));
  p.setBrush(skin);
  QPainterPath palm;
  palm.addRoundedRect(QRectF(7.5, 11.5, 12, 13), 3, 3);
  p.drawPath(palm);
  p.drawRoundedRect(QRectF(14.5, 11.5, 16, 4.5), 2, 2);  // index finger
  // The tops lie at 15.5, 18.7 and 21.9; with a height of 3.4 each finger overlaps the next by 0.2
  // and leaves no gap.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(15.5, 15.5 + i * 3.2, 6, 3.4), 1.5, 1.5);  // curled fingers
  p.drawRoundedRect(QRectF(9.5, 8.5, 8, 4), 2, 2);  // thumb
  return img;
}

QImage Mirrored(const QImage& img) { return img.mirrored(true, false); }

QImage Rotated(const QImage& img, qreal degrees) {
  QImage out = Blank();
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The calls act on the image in reverse order: its centre moves to the origin, it turns, and it
  // moves back. At -90 degrees the point (30, 16) becomes (14, 0), then (0, -14), then (16, 2), so
  // a hand pointing right points up.
  p.translate(kSize / 2.0, kSize / 2.0);
  p.rotate(degrees);
  p.translate(-kSize / 2.0, -kSize / 2.0);
  p.drawImage(0, 0, img);
  return out;
}

QImage PaintNote() {
  QImage img = Blank();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath sheet = Polygon({{5.5, 2.5}, {20.5, 2.5}, {26.5, 8.5}, {26.5, 29.5}, {5.5, 29.5}});
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(210, 210, 210));
  const QPainterPath fold = Polygon({{20.5, 2.5}, {20.5, 8.5}, {26.5, 8.5}});
  p.drawPath(fold);
  p.setPen(QPen(QColor(70, 110, 200), 1));
  // Five lines, at y = 12, 15, 18, 21 and 24. The added 0.5 centres the one-pixel pen on a pixel
  // row, so antialiasing does not spread it over two.
  for (int y = 12; y <= 26; y += 3) p.drawLine(QPointF(8, y + 0.5), QPointF(23, y + 0.5));
  // The pencil across the sheet.
  p.translate(16, 18);
  // From here the pencil is drawn along its own x axis around (16, 18). Its point at (11, 0) lands
  // near (23.8, 10.2), towards the upper right.
  p.rotate(-45);
  p.setPen(QPen(QColor(80, 60, 0), 1));
  p.setBrush(QColor(250, 200, 40));
  p.drawRect(QRectF(-10, -2.5, 16, 5));
  p.setBrush(QColor(255, 160, 160));
  p.drawRect(QRectF(-13, -2.5, 3, 5));
  p.setBrush(QColor(240, 220, 180));
  const QPainterPath tip = Polygon({{6, -2.5}, {11, 0}, {6, 2.5}});
  p.drawPath(tip);
  return img;
}

QImage PaintProgramIcon() {
  QImage img = Blank();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A detention pond: banks, water and a falling raindrop.
  p.setPen(QPen(QColor(40, 90, 40), 1));
  p.setBrush(QColor(120, 190, 90));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
  const QPainterPath basin = Polygon({{3, 16}, {29, 16}, {23, 28}, {9, 28}});
  p.setPen(QPen(QColor(90, 70, 40), 1.2));
  p.setBrush(QColor(60, 130, 220));
  p.drawPath(basin);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(8, 20), QPointF(24, 20));
  p.drawLine(QPointF(10, 24), QPointF(22, 24));
  QPainterPath drop;
  drop.moveTo(16, 2);
  // The two curves run down the right side and back up the left, mirrored about x = 16, and close
  // the drop at its top.
  drop.cubicTo(20, 8, 21, 10, 16, 13);
  drop.cubicTo(11, 10, 12, 8, 16, 2);
  p.setPen(QPen(QColor(20, 60, 160), 1));
  p.setBrush(QColor(120, 180, 255));
  p.drawPath(drop);
  return img;
}

QImage PaintArrow() {
  QImage img = Blank();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath a = Polygon({{3, 12}, {17, 12}, {17, 5}, {29, 16}, {17, 27}, {17, 20}, {3, 20}});
  p.setPen(QPen(QColor(20, 90, 20), 1.2));
  p.setBrush(QColor(60, 180, 60));
  p.drawPath(a);
  return img;
}

// Writes the low byte first, as icon files require: 40 gives the bytes 28 00 in hexadecimal.
void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, qint64 v) {
  Put16(b, static_cast<int>(v & 0xFFFF));
  Put16(b, static_cast<int>((v >> 16) & 0xFFFF));
}

}  // namespace

// Paints anew on each call; nothing is cached. A value outside the enumeration gives a default
// Picture.
Picture StockPicture(StockImage image) {
  switch (image) {
    case StockImage::ProgramIcon: return Picture(PaintProgramIcon());
    case StockImage::HandLeft: return Picture(Mirrored(PaintHandRight(QColor(70, 110, 200))));
    case StockImage::HandRight: return Picture(PaintHandRight(QColor(70, 110, 200)));
    case StockImage::Note: return Picture(PaintNote());
    case StockImage::PointUp: return Picture(Rotated(PaintHandRight(QColor(200, 60, 60)), -90));
    case StockImage::PointRight: return Picture(PaintHandRight(QColor(200, 60, 60)));
    case StockImage::Arrow: return Picture(PaintArrow());
  }
  return {};
}

const std::vector<ShippedPicture>& ShippedPictures() {
  static const std::vector<ShippedPicture> files = {
      {"NOTE14.ICO", StockImage::Note},
      {"POINT02.ICO", StockImage::PointUp},
      {"POINT04.ICO", StockImage::PointRight},
      {"TARVO.ICO", StockImage::ProgramIcon},
      {"HANDL.ICO", StockImage::HandLeft},
      {"HANDR.ICO", StockImage::HandRight},
      {"ARROW.ICO", StockImage::Arrow},
  };
  return files;
}

void SaveIcon(const Picture& picture, const String& path) {
  // The missing image is tested first, so the sizes are read only when there is one.
  if (!picture.Image() || picture.PixelWidth() > 256 || picture.PixelHeight() > 256)
    Raise(ErrIllegalCall, "An icon holds a picture of 1 to 256 pixels a side");
  // The row loops below read pixels as QRgb, which needs this format: four bytes a pixel, colour
  // not multiplied by alpha.
  const QImage img = picture.Image()->convertToFormat(QImage::Format_ARGB32);
  const int w = img.width(), h = img.height();
  // The mask has one bit a pixel, with rows padded to 32 bits: a width of 32 takes 4 bytes, 33
  // takes 8.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray dib;
  Put32(dib, 40);
  Put32(dib, w);
  Put32(dib, h * 2);  // colour and mask
  Put16(dib, 1);
  Put16(dib, 32);
  Put32(dib, 0);
  // Bytes of colour plus mask: for 32 by 32 that is 4096 + 128 = 4224.
  Put32(dib, static_cast<qint64>(w) * h * 4 + static_cast<qint64>(maskStride) * h);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  // A bitmap with a positive height stores its bottom row first. Each pixel goes out as blue,
  // green, red, alpha.
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      dib.append(static_cast<char>(qBlue(row[x])));
      dib.append(static_cast<char>(qGreen(row[x])));
      dib.append(static_cast<char>(qRed(row[x])));
      dib.append(static_cast<char>(qAlpha(row[x])));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    QByteArray bits(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(row[x]) == 0) bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
    dib.append(bits);
  }
  QByteArray file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, 1);
  // The size fields are single bytes, and the format uses 0 to mean 256.
  file.append(static_cast<char>(w == 256 ? 0 : w));
  file.append(static_cast<char>(h == 256 ? 0 : h));
  file.append('\0');
  file.append('\0');
  Put16(file, 1);
  Put16(file, 32);
  Put32(file, dib.size());
  // Offset of the bitmap: 6 bytes of file header plus one directory entry of 16.
  Put32(file, 22);
  file.append(dib);
  QFile f(Q(path));
  // A short write counts as a failure, just like a file that does not open.
  if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) Raise(ErrPathFileAccess, path);
}

}  // namespace vb
