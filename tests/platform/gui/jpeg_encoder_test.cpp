// Motion-JPEG videos: Qt's JPEG writer encodes the frame bitmaps, our AVI writer stores them, and
// another reader (ffprobe) decodes the stream.
#include "platform/forms/jpeg_encoder.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/forms/picture.h"
#include "platform/runtime/avi_file.h"
#include "platform/runtime/avi_writer.h"
#include "platform/runtime/bitmap_file.h"
#include "platform/runtime/scratch_folder.h"

namespace {

using bmptest::FrameName;

TEST(JpegEncoder, TheJpegWriterIsInstalled) {
  // The qjpeg image plugin comes with Qt's GUI library (scripts/setup.sh installs it).
  EXPECT_TRUE(vb::JpegWriterAvailable());
}

// Quality 90 goes in with the path and the JPEG comes back in the string; a bitmap that does not
// exist must give false.
TEST(JpegEncoder, AFrameBitmapBecomesAJpegImageOfItsSize) {
  ScratchFolder dir;
  QImage image(64, 40, QImage::Format_RGB32);
  image.fill(QColor(20, 120, 220));
  const std::string bmp = dir / "frame.BMP";
  ASSERT_TRUE(image.save(QString::fromStdString(bmp), "BMP"));
  std::string jpeg;
  ASSERT_TRUE(vb::EncodeBitmapFileAsJpeg(bmp, 90, jpeg));
  // Stops the test before the indexing below if the output is too short. The casts matter because
  // plain char may be signed, and 0xFF would then compare as -1. FF D8 is the marker that opens a
  // JPEG stream.
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
  EXPECT_LT(jpeg.size(), std::filesystem::file_size(bmp) / 4);
  const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPEG");
  EXPECT_EQ(back.size(), image.size());
  std::string none;
  EXPECT_FALSE(vb::EncodeBitmapFileAsJpeg(dir / "missing.BMP", 90, none));
}

// A frame taken in memory is the frame saved as a file: the same bitmap bytes and the same JPEG
// image, for pictures of odd and even widths (rows padded or not) and of several colours.
TEST(JpegEncoder, APictureInMemoryIsThePictureSavedAsABitmap) {
  ScratchFolder dir;
  // At 24 bits a pixel, 64 wide is 192 bytes a row and needs no padding; 33 wide is 99 bytes
  // padded to 100, and 1 wide is 3 padded to 4.
  for (const QSize size : {QSize(64, 40), QSize(33, 7), QSize(1, 1)}) {
    SCOPED_TRACE(size.width());
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 31 % 256, (x + y) * 13 % 256));
    const vb::Picture picture(image);
    const std::string bmp = dir / "frame.BMP";
    vb::SavePicture(picture, bmp);
    std::string bytes;
    ASSERT_TRUE(vb::PictureBitmapBytes(picture, bytes));
    EXPECT_EQ(bytes, Slurp(bmp));
    std::string fromFile, fromPicture;
    // Both calls need the same quality, or the byte comparison would fail for equal pictures.
    ASSERT_TRUE(vb::EncodeBitmapFileAsJpeg(bmp, 90, fromFile));
    ASSERT_TRUE(vb::EncodePictureAsJpeg(picture, 90, fromPicture));
    EXPECT_EQ(fromPicture, fromFile);
  }
  // A default-constructed picture holds no image, so both functions must report failure.
  std::string none;
  EXPECT_FALSE(vb::PictureBitmapBytes(vb::Picture(), none));
  EXPECT_FALSE(vb::EncodePictureAsJpeg(vb::Picture(), 90, none));
}

TEST(JpegEncoder, FfprobeDecodesTheMotionJpegVideo) {
  if (std::system("command -v ffprobe >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffprobe is not installed";
  ScratchFolder dir;
  dir.MakeFolder("Anime");
  const int count = 25;
  for (int n = 1; n <= count; ++n) {
    QImage image(120, 80, QImage::Format_RGB32);
    // With 25 frames n * 9 ends at 225 and 255 - n * 9 at 30, inside the 0 to 255 that QColor
    // accepts; more than 28 frames would leave it.
    image.fill(QColor(n * 9, 255 - n * 9, 128));
    ASSERT_TRUE(image.save(QString::fromStdString(dir / ("Anime/" + FrameName(n))), "BMP"));
  }
  vb::InitAviWriter();
  vb::SetAviJpegCompressor([](const vb::String& bitmap, std::string& jpeg) { return vb::EncodeBitmapFileAsJpeg(bitmap, 90, jpeg); });
  // The second limit, 20000 bytes, is small enough that the same 25 frames spread over several
  // RIFF chunks, which riffCount confirms below.
  for (const std::uint64_t limit : {vb::AviFileWriter::kDefaultRiffLimit, std::uint64_t{20000}}) {
    vb::SetAviRiffLimit(limit);
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    info.rate = 10;
    ASSERT_TRUE(vb::MakeAviFromBitmapFolder(dir / "Anime", dir / "Movie.avi", info, true, false));
    const std::string out = dir / "probe.txt";
    // Counting frames makes ffprobe decode the stream, not just read its header. Its error output
    // goes to the same file, so a decoding complaint also breaks the exact comparison.
    const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=codec_name,width,height,r_frame_rate,nb_read_frames -of csv=p=0 '" +
                                (dir / "Movie.avi") + "' > '" + out + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(out);
    EXPECT_EQ(Slurp(out), "mjpeg,120,80,10/1,25\n") << "limit " << limit;
    vb::AviFileInfo got;
    ASSERT_TRUE(vb::ReadAviFileInfo(dir / "Movie.avi", &got));
    EXPECT_EQ(got.frameChunks, count);
    if (limit != vb::AviFileWriter::kDefaultRiffLimit) {
      EXPECT_GT(got.riffCount, 1);
    }
  }
  // The limit and the compressor are set outside any object of this test, so they are put back for
  // tests that run later in the process.
  vb::SetAviRiffLimit(vb::AviFileWriter::kDefaultRiffLimit);
  vb::SetAviJpegCompressor(nullptr);
}

}  // namespace
