// Pictures: the shipped icons are the program's own painted images, found without regard to case.
// Set TARVO_WRITE_SEED_PICTURES=1 to (re)write seed/TarvoPicture from the painted images.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/forms/picture.h"
#include "platform/forms/qt_support.h"
#include "platform/forms/stock_pictures.h"

namespace {

using namespace vb;

const QString kSeed = QStringLiteral(TARVO_SOURCE_DIR "/seed/TarvoPicture");

// Both sides are brought to one format first, since QImage compares formats as well as pixels.
// Premultiplying also makes fully transparent pixels equal whatever colour lies under them. A
// picture without an image equals nothing, not even another empty one.
bool SameImage(const Picture& a, const Picture& b) {
  if (!a.Image() || !b.Image()) return false;
  return a.Image()->convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
         b.Image()->convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Pictures, ShippedIconsAreThePaintedImages) {
  const bool write = !qEnvironmentVariableIsEmpty("TARVO_WRITE_SEED_PICTURES");
  for (const ShippedPicture& s : ShippedPictures()) {
    const Picture painted = StockPicture(s.image);
    ASSERT_EQ(painted.PixelWidth(), 32) << s.fileName;
    const String path = S(QDir(kSeed).filePath(QString::fromLatin1(s.fileName)));
    // Written before the checks, so a run that rewrites the icons also reads back what it wrote.
    if (write) SaveIcon(painted, path);
    // Screens write the names in either case.
    const Picture loaded = LoadPicture(S(kSeed + "/" + QString::fromLatin1(s.fileName).toLower()));
    EXPECT_TRUE(SameImage(loaded, painted)) << s.fileName;
    // A standard icon file: other readers take it too.
    const QImage viaQt(Q(path), "ICO");
    EXPECT_TRUE(SameImage(Picture(viaQt), painted)) << s.fileName;
  }
}

TEST(Pictures, ContactSheetForTheRecord) {
  const QByteArray dir = qgetenv("TARVO_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "TARVO_SCREENSHOT_DIR not set";
  const auto& files = ShippedPictures();
  // Each picture has a 136 pixel cell: 128 for the image and a margin of 4 on each side, so the
  // second one starts at 136 + 4 = 140.
  QImage sheet(static_cast<int>(files.size()) * 136, 136, QImage::Format_ARGB32);
  sheet.fill(QColor(212, 208, 200));
  QPainter p(&sheet);
  for (size_t i = 0; i < files.size(); ++i)
    p.drawImage(QRect(static_cast<int>(i) * 136 + 4, 4, 128, 128), *StockPicture(files[i].image).Image());
  // The painter must let go of the sheet before it is saved.
  p.end();
  QDir().mkpath(QString::fromLocal8Bit(dir));
  EXPECT_TRUE(sheet.save(QDir(QString::fromLocal8Bit(dir)).filePath("Pictures_ContactSheet.png")));
}

TEST(Pictures, StockImagesAreDistinct) {
  const Picture note = StockPicture(StockImage::Note), p2 = StockPicture(StockImage::PointUp),
                p4 = StockPicture(StockImage::PointRight), left = StockPicture(StockImage::HandLeft);
  // SameImage is false for empty pictures too, so the alpha check at the end is needed to show
  // that something was painted.
  EXPECT_FALSE(SameImage(note, p4));
  EXPECT_FALSE(SameImage(p2, p4));
  EXPECT_FALSE(SameImage(left, StockPicture(StockImage::HandRight)));
  // Not blank: a hand has opaque pixels.
  EXPECT_GT(qAlpha(left.Image()->pixel(16, 16)) + qAlpha(left.Image()->pixel(20, 13)), 0);
}

TEST(Pictures, FindsFoldersAndFilesWithoutRegardToCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("TarvoPicture"));
  SaveIcon(StockPicture(StockImage::Arrow), S(dir.path() + "/TarvoPicture/POINT04.ICO"));
  const String asWritten = S(dir.path() + "/tarvopicture/Point04.ico");
  // The answer is the spelling on disk, not the one asked for, and the folder is matched as
  // loosely as the file.
  EXPECT_EQ(FindFileNoCase(asWritten), S(dir.path() + "/TarvoPicture/POINT04.ICO"));
  EXPECT_FALSE(LoadPicture(asWritten).IsEmpty());
  // Windows separators in a stored name still find the file.
  EXPECT_FALSE(LoadPicture(S(dir.path() + "\\TARVOPICTURE\\point04.ICO")).IsEmpty());
}

TEST(Pictures, BadFilesAreErrorsNotCrashes) {
  QTemporaryDir dir;
  // An empty name is no error and gives an empty picture; a missing file throws.
  EXPECT_TRUE(LoadPicture("").IsEmpty());
  try {
    LoadPicture(S(dir.path() + "/none.ico"));
    // Reached only when LoadPicture returned without throwing.
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), ErrFileNotFound);
  }
  // Icon headers that point outside the file, and plain garbage.
  const QList<QByteArray> bad = {
      QByteArray("\x00\x00\x01\x00\x01\x00" "\x20\x20\x00\x00\x01\x00\x20\x00" "\xff\xff\x00\x00" "\x16\x00\x00\x00", 22),
      QByteArray("\x00\x00\x01\x00\xff\x7f", 6),
      QByteArray("not a picture at all"),
  };
  int n = 0;
  // The first two arrays are given with their lengths, 22 and 6, because a zero byte would
  // otherwise end them at once.
  for (const QByteArray& bytes : bad) {
    // n moves on here, so a failure with bad0.ico is reported as 1.
    const QString p = dir.path() + QStringLiteral("/bad%1.ico").arg(n++);
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before loading, so that buffered bytes are in the file.
    f.close();
    EXPECT_THROW(LoadPicture(S(p)), RuntimeError) << n;
  }
}

TEST(Pictures, SavePictureWritesABitmap) {
  QTemporaryDir dir;
  const Picture p = StockPicture(StockImage::ProgramIcon);
  const String bmp = S(dir.path() + "/Movie00001.BMP");
  SavePicture(p, bmp);
  QFile f(Q(bmp));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), QByteArray("BM"));
  EXPECT_EQ(LoadPicture(bmp).PixelWidth(), 32);
  EXPECT_THROW(SavePicture(Picture(), bmp), RuntimeError);
  // SavePicture does not create missing folders; it throws.
  EXPECT_THROW(SavePicture(p, S(dir.path() + "/no/such/folder/x.bmp")), RuntimeError);
}

}  // namespace
