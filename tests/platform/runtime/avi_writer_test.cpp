/*
 * Drives the AVI writer through its three ways in, a folder of bitmaps, a list of files and a
 * stream of frames, then reads finished videos back with ReadAviFileInfo to compare frame counts,
 * indexes and format. The fixture's helper fills a bitmap's pixel bytes with its frame number, so
 * the first byte of a stored frame tells which bitmap it came from. Progress controls, compressor
 * and RIFF limit are settings shared by all writers rather than held by one, so the fixture sets
 * or clears them around a test. Tiny RIFF limits bring out the split into several RIFFs with
 * videos of a few kilobytes.
 */
#include "platform/runtime/avi_writer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/avi_file.h"
#include "platform/runtime/bitmap_file.h"
#include "platform/runtime/scratch_folder.h"

namespace {

using bmptest::Bitmap;
using bmptest::FrameName;

class FakeBar : public vb::AviProgressBar {
 public:
  bool SetMinimum(vb::Long v) override {
    minimum = v;
    return true;
  }
  bool SetMaximum(vb::Long v) override {
    maximum = v;
    return true;
  }
  // Like a real bar: a value outside its range is refused.
  bool SetValue(vb::Long v) override {
    // Both ends of the range are accepted. With a range of 1 to 2, a value of 0 returns false and
    // the recorded value stays what it was.
    if (v < minimum || v > maximum) return false;
    value = v;
    return true;
  }
  // value starts at -1, outside the starting range of 0 to 100, so a test can tell a bar that
  // accepted nothing from one that was set to 0.
  vb::Long minimum = 0, maximum = 100, value = -1;
};

class FakeCaption : public vb::AviProgressCaption {
 public:
  bool SetCaption(const vb::String& text) override {
    caption = text;
    return true;
  }
  vb::String caption = "untouched";
};

// Holds the scratch folder and the two fake progress controls. The writer is given pointers to the
// controls, so they must outlive every video made in a test and be detached before the fixture is
// destroyed.
class AviWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vb::InitAviWriter();
    vb::SetAviProgressControls(&bar_, &caption_, vb::kAviProgressCount);
    vb::SetAviRiffLimit(vb::AviFileWriter::kDefaultRiffLimit);
  }
  void TearDown() override {
    vb::DetachAviProgressControls();
    vb::SetAviYield(nullptr);
    // The compressors installed by the tests capture local variables by reference. Left in place,
    // one would be called by a later test with references to variables that are gone.
    vb::SetAviJpegCompressor(nullptr);
    vb::SetAviRiffLimit(vb::AviFileWriter::kDefaultRiffLimit);
  }
  // Writes frames 1 to count into Anime and returns that folder. Pixel bytes hold the frame number
  // cut to one byte, so numbers stay distinct up to 255. At the default 6 x 4 pixels and 24 bits a
  // row takes 18 bytes padded to 20, which makes 80 bytes a frame. The folder is not emptied
  // first: frames with higher numbers from an earlier call remain.
  std::string Frames(int count, int width = 6, int height = 4, int bits = 24) {
    for (int n = 1; n <= count; ++n) dir_.Put("Anime/" + FrameName(n), Bitmap(width, height, bits, static_cast<unsigned char>(n)));
    return dir_ / "Anime";
  }
  // Uses EXPECT because googletest's ASSERT macros cannot be used in a function that returns a
  // value. If reading fails, the reason is printed and the test goes on with whatever the reader
  // left in info.
  vb::AviFileInfo Read(const std::string& path) {
    vb::AviFileInfo info;
    vb::String why;
    EXPECT_TRUE(vb::ReadAviFileInfo(path, &info, &why)) << why;
    return info;
  }
  // Looks up the byte at each frame offset the reader reported, in stream order. The offsets are
  // used without a bounds check, so info must come from the very file that path names.
  std::vector<unsigned char> FirstBytes(const std::string& path, const vb::AviFileInfo& info) {
    const std::string bytes = Slurp(path);
    std::vector<unsigned char> out;
    for (std::uint64_t at : info.frameOffsets) out.push_back(static_cast<unsigned char>(bytes[at]));
    return out;
  }

  ScratchFolder dir_;
  FakeBar bar_;
  FakeCaption caption_;
};

// The extension is what follows the last period, compared whole and without regard to case:
// "a.b.Bmp" counts as BMP, "Movie.BMPX" does not, and a name ending in a period has none.
TEST(AviWriterNames, ExtensionListAndShellSort) {
  struct Case {
    const char* name;
    bool listed;
  } cases[] = {{"Movie00001.BMP", true}, {"movie00001.bmp", true}, {"a.b.Bmp", true}, {"Movie.avi", false},
               {"Movie", false},         {"Movie.", false},        {"Movie.BMPX", false}};
  for (const Case& c : cases) EXPECT_EQ(vb::HasListedExtension(c.name, "|BMP|"), c.listed) << c.name;
  EXPECT_TRUE(vb::HasListedExtension("x.avi", "|bmp|avi|"));

  std::vector<vb::String> texts = {"Movie00010.BMP", "Movie00002.BMP", "Movie00001.BMP", "b", "a"};
  // The count limits the sort to the front of the vector. "b" and "a" lie behind it and must keep
  // their wrong order, which shows that nothing past the count is touched.
  vb::ShellSortStrings(texts, 3);  // only the first three
  EXPECT_EQ(texts, (std::vector<vb::String>{"Movie00001.BMP", "Movie00002.BMP", "Movie00010.BMP", "b", "a"}));
  std::vector<vb::String> many;
  // 41 is prime, so n * 7 % 41 runs through 1 to 40 without a repeat, in the order 34, 27, 20, 13,
  // 6, 40 and so on. That gives the sort a well mixed input with no duplicates.
  for (int n = 40; n >= 1; --n) many.push_back(FrameName(n * 7 % 41));
  vb::ShellSortStrings(many, static_cast<vb::Long>(many.size()));
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

TEST_F(AviWriterTest, ListsOnlyFilesWithTheExtension) {
  dir_.Put("f/Movie00001.BMP");
  dir_.Put("f/lower.bmp");
  dir_.Put("f/Movie.avi");
  dir_.Put("f/noext");
  // A folder may carry a matching name, and it must still be left out of the list of files.
  dir_.MakeFolder("f/Folder.BMP");
  std::vector<vb::String> files;
  ASSERT_TRUE(vb::ListFilesByExtension(dir_ / "f/", files, "|BMP|"));
  // The listing's order is not relied on, so the result is sorted before it is compared. Upper
  // case letters come before lower case ones in byte order, which puts "Movie00001.BMP" ahead of
  // "lower.bmp".
  vb::ShellSortStrings(files, static_cast<vb::Long>(files.size()));
  EXPECT_EQ(files, (std::vector<vb::String>{dir_ / "f/Movie00001.BMP", dir_ / "f/lower.bmp"}));
  EXPECT_FALSE(vb::ListFilesByExtension(dir_ / "missing", files, "|BMP|"));
  // files still held two paths from the call before, so this shows that a failed listing empties
  // the vector instead of leaving old entries.
  EXPECT_TRUE(files.empty());
  // Starts with the opposite of the expected answer, so the check on the folder passes only if the
  // probe really writes the flag.
  bool isFile = true;
  EXPECT_TRUE(vb::ProbePathExists(dir_ / "f/", isFile));
  EXPECT_FALSE(isFile);
  EXPECT_TRUE(vb::ProbePathExists(dir_ / "f/noext", isFile));
  EXPECT_TRUE(isFile);
}

TEST_F(AviWriterTest, FramesFollowTheirNumbersNotTheListing) {
  dir_.Put("Anime/" + FrameName(2), Bitmap(6, 4, 24, 2));
  dir_.Put("Anime/" + FrameName(10), Bitmap(6, 4, 24, 10));
  dir_.Put("Anime/" + FrameName(1), Bitmap(6, 4, 24, 1));
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  const std::string avi = dir_ / "Movie.avi";
  ASSERT_TRUE(vb::MakeAviFromBitmapFolder(dir_ / "Anime", avi, info, false, false));
  const vb::AviFileInfo got = Read(avi);
  // The files were put down as 2, 10, 1 and must come out as 1, 2, 10. The gap from 3 to 9 adds no
  // empty frames: the video has 3 chunks, not 10.
  EXPECT_EQ(FirstBytes(avi, got), (std::vector<unsigned char>{1, 2, 10}));
  EXPECT_EQ(got.frameChunks, 3);
  EXPECT_EQ(got.oldIndexKeyFrames, 3);
  EXPECT_EQ(got.streamLength, 3);
  EXPECT_EQ(got.fccType, "vids");
  EXPECT_EQ(got.name, "ビデオ");
  // info goes in as settings and comes back completed: the writer stores the frame count and the
  // image's right and bottom edges in the caller's struct.
  EXPECT_EQ(info.length, 3);
  EXPECT_EQ(info.frameRight, 6);
  EXPECT_EQ(info.frameBottom, 4);
}

TEST_F(AviWriterTest, OneBitmapGivesOneKeyFrameAndAProgressOfTwo) {
  const std::string folder = Frames(1);
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
  EXPECT_EQ(bar_.minimum, 1);
  EXPECT_EQ(bar_.maximum, 2);
  // The first value, 0, lies below the bar's minimum: bar and caption stay as they were.
  EXPECT_EQ(bar_.value, -1);
  // Compare the test with ten files, which ends at "(9/9)", the last index counted from 0. A
  // single file has 0 as its last index, yet the total shown is 1.
  EXPECT_EQ(caption_.caption, "(0/1)");
  const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
  EXPECT_EQ(got.frameChunks, 1);
  EXPECT_EQ(got.oldIndexKeyFrames, 1);
  EXPECT_EQ(got.stdIndexKeyFrames, 1);
}

TEST_F(AviWriterTest, CaptionEndsAtTheLastIndexInBothStyles) {
  const std::string folder = Frames(10);
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
  EXPECT_EQ(caption_.caption, "(9/9)");
  EXPECT_EQ(bar_.value, 9);
  // Null controls change the style alone. caption_ receives the percent text from the next video,
  // so the controls attached in SetUp are still in use.
  vb::SetAviProgressControls(nullptr, nullptr, vb::kAviProgressPercent);
  ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, true, false));
  EXPECT_EQ(caption_.caption, "(100%)");
  // Halves go to the even number: 1/8 is 12.5 %.
  vb::UpdateAviProgress(1, 8);
  vb::UpdateAviProgress(2, 1);
  EXPECT_EQ(caption_.caption, "(12%)");
  // 3/8 is 37.5 %, and here the even neighbour is the higher one, 38. Rounding halves down would
  // pass the check on 1/8 and fail this one; rounding halves up would do the reverse.
  vb::UpdateAviProgress(2, 3);
  EXPECT_EQ(caption_.caption, "(38%)");
}

TEST_F(AviWriterTest, RateOutsideOneToThirtyBecomesOne) {
  const std::string folder = Frames(2);
  // 0 and 31 lie just outside the accepted range, and 30 is its upper end. A rate outside the
  // range does not fail the video; it is written as 1.
  for (const auto& [rate, written] : std::vector<std::pair<vb::Long, vb::Long>>{{0, 1}, {31, 1}, {30, 30}, {5, 5}}) {
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    info.rate = rate;
    ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
    const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
    EXPECT_EQ(got.rate, written) << rate;
    EXPECT_EQ(got.scale, 1);
    // Integer division, so 30 frames a second give 33333 microseconds and 5 give 200000.
    EXPECT_EQ(got.microSecPerFrame, 1000000 / written);
  }
}

TEST_F(AviWriterTest, FormatBlockIsTheHeaderAndColourTable) {
  // At 8 bits the block is the 40 byte header and 256 colours of 4 bytes, 40 + 1024 = 1064. At 24
  // bits there is no colour table and the header stands alone.
  for (const auto& [bits, block] : std::vector<std::pair<int, vb::Long>>{{8, 1064}, {24, 40}}) {
    std::filesystem::remove_all(dir_ / "Anime");
    const std::string folder = Frames(2, 8, 3, bits);
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
    const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
    EXPECT_EQ(got.formatSize, block) << bits;
    EXPECT_EQ(got.formatBitCount, bits);
    EXPECT_EQ(got.formatWidth, 8);
    EXPECT_EQ(got.formatHeight, 3);
  }
}

TEST_F(AviWriterTest, AFrameThatVanishedStaysAnEmptyPosition) {
  dir_.Put("Anime/" + FrameName(1), Bitmap(6, 4, 24, 1));
  dir_.Put("Anime/" + FrameName(3), Bitmap(6, 4, 24, 3));
  // The list names frame 2 although it is not on disk. A folder would not bring this case about,
  // because its listing would not contain the missing file.
  const std::vector<vb::String> files = {dir_ / ("Anime/" + FrameName(1)), dir_ / ("Anime/" + FrameName(2)),
                                         dir_ / ("Anime/" + FrameName(3))};
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  // A limit of 0 means all files. The missing one becomes an empty chunk that still counts towards
  // the length, so frame 3 keeps its place in time.
  ASSERT_TRUE(vb::WriteAviFromBitmapList(0, files, dir_ / "Movie.avi", info, false, false));
  const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
  EXPECT_EQ(got.frameChunks, 3);
  EXPECT_EQ(got.emptyFrames, 1);
  EXPECT_EQ(got.streamLength, 3);
  // A frame limit keeps the first frames only.
  ASSERT_TRUE(vb::WriteAviFromBitmapList(1, files, dir_ / "Movie.avi", info, false, false));
  EXPECT_EQ(Read(dir_ / "Movie.avi").frameChunks, 1);
}

TEST_F(AviWriterTest, FailuresLeaveNoHalfVideo) {
  const std::string folder = Frames(2);
  dir_.Put("plain.txt");
  dir_.MakeFolder("empty");
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  const std::string avi = dir_ / "Movie.avi";
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder("  ", avi, info, false, false));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(dir_ / "missing", avi, info, false, false));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(dir_ / "plain.txt", avi, info, false, false));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(dir_ / "empty", avi, info, false, false));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, "  ", info, false, false));
  EXPECT_FALSE(vb::WriteAviFromBitmapList(0, {}, avi, info, false, false));
  // A missing file is tolerated between good ones, but here no file is left to supply the frame
  // format, so the call fails.
  EXPECT_FALSE(vb::WriteAviFromBitmapList(0, {dir_ / "missing.BMP"}, avi, info, false, false));
  EXPECT_FALSE(std::filesystem::exists(avi));
  // A frame format without an image size, or a later frame cut short, fails the video, which is
  // removed.
  dir_.Put("Anime/" + FrameName(1), Bitmap(6, 4, 24, 1, 0));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, avi, info, false, false));
  EXPECT_FALSE(std::filesystem::exists(avi));
  dir_.Put("Anime/" + FrameName(1), Bitmap(6, 4, 24, 1));
  // A whole frame is 54 bytes of headers and 80 of pixels. Cut to 70 bytes it keeps good headers
  // and only 16 pixel bytes. Frame 1 is sound again, so the failure comes after the video has been
  // started.
  dir_.Put("Anime/" + FrameName(2), Bitmap(6, 4, 24, 2).substr(0, 70));
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, avi, info, false, false));
  EXPECT_FALSE(std::filesystem::exists(avi));
  // A video without any frame format is no video.
  vb::AviFileWriter bare;
  ASSERT_TRUE(bare.Create(avi, info));
  EXPECT_FALSE(bare.Close());
  vb::AviFileWriter noFrames;
  ASSERT_TRUE(noFrames.Create(avi, info));
  // Skips the 14 byte file header and passes the 40 byte info header that follows it, which is the
  // whole format at 24 bits.
  ASSERT_TRUE(noFrames.SetFormat(0, Bitmap(6, 4, 24, 1).substr(14, 40)));
  EXPECT_FALSE(noFrames.SetFormat(1, Bitmap(8, 4, 24, 1).substr(14, 40)));  // no change of format
  // At this level a format is enough: the file is valid with zero frames. AviFrameStream is
  // stricter and its Close fails when no frame was added.
  EXPECT_TRUE(noFrames.Close());
  EXPECT_EQ(Read(avi).frameChunks, 0);
  std::filesystem::remove(avi);
  // A folder in the video's place cannot be written over.
  dir_.Put("Anime/" + FrameName(2), Bitmap(6, 4, 24, 2));
  // Both frames are sound again by now, so only the folder standing at the target path can make
  // the next call fail. The folder must survive the clean-up that follows a failure.
  dir_.MakeFolder("Taken.avi");
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Taken.avi", info, false, false));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Taken.avi"));
}

// A frame whose header claims an image of 2 GB in a file of 58 bytes: the video fails without
// setting that much memory aside first.
TEST_F(AviWriterTest, AFrameClaimingMoreThanItsFileHoldsFailsBeforeAllocating) {
  const std::string folder = Frames(3);
  dir_.Put("Anime/" + FrameName(1), Slurp(std::string(TARVO_TEST_DATA) + "/platform/frame_claims_2gb.BMP"));
  // ru_maxrss is the peak memory of the whole process so far. The difference is therefore how far
  // this one call raised the peak, and a buffer of 2 GB that was really filled would exceed the
  // 256 MB allowed.
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  const std::string avi = dir_ / "Movie.avi";
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, avi, info, false, false));
  EXPECT_FALSE(std::filesystem::exists(avi));
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256L * 1024);  // kilobytes
}

TEST_F(AviWriterTest, ALongVideoGoesOnInExtensionChunks) {
  const int count = 40;
  const std::string folder = Frames(count, 10, 10);  // 320 bytes a frame
  // 40 frames of 320 bytes are 12800 bytes of pixels alone, more than three RIFFs of 4000 bytes
  // can hold, so the video has to be continued in further RIFFs.
  vb::SetAviRiffLimit(4000);
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  info.rate = 10;
  ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
  const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
  EXPECT_GT(got.riffCount, 2);
  EXPECT_EQ(got.superIndexEntries, got.riffCount);
  EXPECT_EQ(got.frameChunks, count);
  EXPECT_EQ(got.stdIndexEntries, count);
  EXPECT_EQ(got.stdIndexKeyFrames, count);
  EXPECT_TRUE(got.stdIndexOffsetsMatch);
  EXPECT_EQ(got.odmlFrames, count);
  EXPECT_EQ(got.streamLength, count);
  // The main header and the old index describe the first RIFF only, so both fall short of count.
  // The full number is found in the extended header, the stream length and the standard indexes,
  // which cover all RIFFs.
  EXPECT_LT(got.headerFrames, count);
  EXPECT_EQ(got.oldIndexEntries, got.headerFrames);
  std::vector<unsigned char> expected;
  for (int n = 1; n <= count; ++n) expected.push_back(static_cast<unsigned char>(n));
  EXPECT_EQ(FirstBytes(dir_ / "Movie.avi", got), expected);
  EXPECT_LE(std::filesystem::file_size(dir_ / "Movie.avi") / static_cast<std::uintmax_t>(got.riffCount), 4000u);
}

TEST_F(AviWriterTest, ACompressedVideoIsAMotionJpegStreamOfTheCompressorsFrames) {
  const int count = 12;
  const std::string folder = Frames(count, 10, 6);
  // A stand-in codec: frames of different sizes, each naming the bitmap it came from.
  std::vector<std::string> seen;
  // The first byte is the running number of the call and one to three letters follow: frame 1 has
  // 3 bytes, frame 2 has 4, frame 3 has 2. The mix of odd and even sizes matters because RIFF
  // chunks start on even offsets, so the indexes are wrong if padding is miscounted.
  vb::SetAviJpegCompressor([&seen](const vb::String& bitmap, std::string& jpeg) {
    seen.push_back(std::filesystem::path(bitmap).filename().string());
    jpeg = std::string(1, static_cast<char>(seen.size())) + std::string(seen.size() % 3 + 1, 'j');
    return true;
  });
  for (const std::uint64_t limit : {vb::AviFileWriter::kDefaultRiffLimit, std::uint64_t{300}}) {
    SCOPED_TRACE(limit);
    // The frame's first byte is taken from seen.size(). Without clearing, the second pass would
    // number its frames from 13 and the comparison with 1 to 12 would fail.
    seen.clear();
    vb::SetAviRiffLimit(limit);
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    info.rate = 5;
    ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, true, false));
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(seen.front(), FrameName(1));
    const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
    EXPECT_EQ(got.fccHandler, "MJPG");
    EXPECT_EQ(got.formatCompression, "MJPG");
    EXPECT_EQ(got.formatSize, 40);
    EXPECT_EQ(got.formatBitCount, 24);
    EXPECT_EQ(got.formatWidth, 10);
    EXPECT_EQ(got.formatHeight, 6);
    EXPECT_EQ(got.width, 10);
    EXPECT_EQ(got.frameChunks, count);
    EXPECT_EQ(got.emptyFrames, 0);
    EXPECT_EQ(got.streamLength, count);
    EXPECT_EQ(got.odmlFrames, count);
    EXPECT_EQ(got.stdIndexEntries, count);
    EXPECT_EQ(got.stdIndexKeyFrames, count);
    EXPECT_TRUE(got.stdIndexOffsetsMatch);
    // Compared with headerFrames rather than count, so the check holds both for a single RIFF and
    // for a video split by the small limit.
    EXPECT_EQ(got.oldIndexEntries, got.headerFrames);
    EXPECT_EQ(got.oldIndexKeyFrames, got.headerFrames);
    std::vector<unsigned char> expected;
    for (int n = 1; n <= count; ++n) expected.push_back(static_cast<unsigned char>(n));
    EXPECT_EQ(FirstBytes(dir_ / "Movie.avi", got), expected);
    // The frames are "dc" chunks, and the indexes name them so.
    const std::string bytes = Slurp(dir_ / "Movie.avi");
    // Searching the whole file is sound because the frames consist of a small number and the
    // letter j, so no frame can spell out a chunk name.
    EXPECT_EQ(bytes.find("00db"), std::string::npos);
    EXPECT_NE(bytes.find("00dc"), std::string::npos);
  }
  // A compressor that fails leaves no video.
  vb::SetAviJpegCompressor([](const vb::String&, std::string&) { return false; });
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  EXPECT_FALSE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Failed.avi", info, true, false));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Failed.avi"));
}

// Frames streamed as they are drawn give the very bytes of the video that the folder writer makes
// of the same frames as bitmap files, uncompressed and compressed, in one RIFF and in several;
// and they leave no file beside the video.
TEST_F(AviWriterTest, AStreamedVideoIsTheFolderWritersVideoOfTheSameFrames) {
  const int count = 9;
  const std::string folder = Frames(count, 10, 6);
  // The one recipe for compressed frames on both sides. The folder writer's compressor counts its
  // calls and the stream is given jpegOf(k) directly, so the two agree only while the folder is
  // compressed once per frame and in order.
  const auto jpegOf = [](int n) { return std::string(1, static_cast<char>(n)) + std::string(n % 3 + 1, 'j'); };
  for (const bool compress : {false, true}) {
    for (const std::uint64_t limit : {vb::AviFileWriter::kDefaultRiffLimit, std::uint64_t{400}}) {
      SCOPED_TRACE(std::string(compress ? "compressed" : "uncompressed") + ", limit " + std::to_string(limit));
      vb::SetAviRiffLimit(limit);
      int n = 0;
      vb::SetAviJpegCompressor([&](const vb::String&, std::string& jpeg) {
        jpeg = jpegOf(++n);
        return true;
      });
      vb::AviStreamInfo fromFolder = vb::GetDefaultAviStreamInfo();
      fromFolder.rate = 7;
      ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Folder.avi", fromFolder, compress, false));

      // The streamed video gets a folder of its own, so that the count of directory entries at the
      // end would reveal any temporary file left beside it.
      const std::string streamed = dir_.MakeFolder("streamed") + "/Movie.avi";
      // Open does not change info, so the completed stream data, such as length and frame size,
      // comes back through the struct given to Close.
      vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo(), written;
      info.rate = 7;
      vb::AviFrameStream stream;
      ASSERT_TRUE(stream.Open(streamed, info, compress));
      for (int k = 1; k <= count; ++k) {
        // The whole file has 246 bytes: 54 of headers and 6 rows of 32. The headers supply the
        // size and format even when the picture itself arrives as a compressed frame.
        const std::string bitmap = Bitmap(10, 6, 24, static_cast<unsigned char>(k));
        // A compressed frame needs only the bitmap's head.
        ASSERT_TRUE(compress ? stream.Add(bitmap.substr(0, 54), jpegOf(k)) : stream.Add(bitmap)) << k;
      }
      EXPECT_EQ(stream.Frames(), count);
      ASSERT_TRUE(stream.Close(&written));
      EXPECT_EQ(Slurp(streamed), Slurp(dir_ / "Folder.avi"));
      EXPECT_EQ(written.length, count);
      EXPECT_EQ(written.frameRight, 10);
      EXPECT_EQ(written.fccHandler, compress ? "MJPG" : "");
      const vb::AviFileInfo got = Read(streamed);
      EXPECT_EQ(got.frameChunks, count);
      EXPECT_EQ(got.streamLength, count);
      EXPECT_EQ(got.formatWidth, 10);
      EXPECT_EQ(got.formatHeight, 6);
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "streamed"), {}), 1);
    }
  }
}

TEST_F(AviWriterTest, AStreamThatFailsLeavesNoHalfVideo) {
  const std::string frame = Bitmap(6, 4, 24, 1);
  const std::string avi = dir_ / "Movie.avi";
  const vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  // Each bad frame follows a good one, so the format is already fixed and there is a started video
  // to throw away. "another size" is a sound bitmap that fails merely because its width differs
  // from the first frame's.
  const struct {
    const char* what;
    std::string second;  // the frame after a good first one
  } cases[] = {
      {"another size", Bitmap(8, 4, 24, 2)},
      {"cut short", frame.substr(0, 70)},
      {"no image size", Bitmap(6, 4, 24, 2, 0)},
      {"no bitmap", "BM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vb::AviFrameStream stream;
    ASSERT_TRUE(stream.Open(avi, info, false));
    ASSERT_TRUE(stream.Add(frame));
    EXPECT_FALSE(stream.Add(c.second));
    EXPECT_FALSE(stream.Add(frame));  // a failed stream takes no more frames
    // Close reports the earlier failure as well, so a caller that ignores the result of Add still
    // learns that there is no video.
    EXPECT_FALSE(stream.Close());
    EXPECT_FALSE(std::filesystem::exists(avi));
  }
  // A compressed frame without its image; no frame at all; a blank path; a folder in the video's
  // place; and a stream given up (a window that closes) keep no file either.
  {
    vb::AviFrameStream stream;
    ASSERT_TRUE(stream.Open(avi, info, true));
    EXPECT_FALSE(stream.Add(frame.substr(0, 54)));
    EXPECT_FALSE(stream.Close());
  }
  {
    vb::AviFrameStream stream;
    ASSERT_TRUE(stream.Open(avi, info, false));
    EXPECT_FALSE(stream.Close());
    EXPECT_FALSE(stream.Open("  ", info, false));
    dir_.MakeFolder("Taken.avi");
    // The same stream object is opened again after a failure. Open succeeds although a folder
    // occupies the path; the trouble is reported by the first Add.
    ASSERT_TRUE(stream.Open(dir_ / "Taken.avi", info, false));
    EXPECT_FALSE(stream.Add(frame));
    EXPECT_FALSE(stream.Close());
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Taken.avi"));
    ASSERT_TRUE(stream.Open(avi, info, false));
    ASSERT_TRUE(stream.Add(frame));
    stream.Discard();
  }
  {
    // Neither Close nor Discard is called. The stream goes out of scope at the end of this block,
    // and its destruction alone must leave no file behind.
    vb::AviFrameStream dropped;
    ASSERT_TRUE(dropped.Open(dir_ / "Dropped.avi", info, false));
    ASSERT_TRUE(dropped.Add(frame));
  }
  EXPECT_FALSE(std::filesystem::exists(avi));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Dropped.avi"));
}

// Another reader than ours: ffprobe counts the frames and reads rate and size.
TEST_F(AviWriterTest, FfprobeReadsTheVideo) {
  if (std::system("command -v ffprobe >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffprobe is not installed";
  const int count = 30;
  const std::string folder = Frames(count, 16, 8);
  for (const std::uint64_t limit : {vb::AviFileWriter::kDefaultRiffLimit, std::uint64_t{3000}}) {
    vb::SetAviRiffLimit(limit);
    vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
    // 31 is outside the accepted range and is written as 1, which is why ffprobe is expected to
    // report 1/1.
    info.rate = 31;
    ASSERT_TRUE(vb::MakeAviFromBitmapFolder(folder, dir_ / "Movie.avi", info, false, false));
    const std::string out = dir_ / "probe.txt";
    // Error output goes to the same file as the answer, so any complaint from ffprobe would break
    // the exact comparison with the single expected line.
    const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=nb_read_frames,r_frame_rate,width,height -of csv=p=0 '" +
                                (dir_ / "Movie.avi") + "' > '" + out + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(out);
    EXPECT_EQ(Slurp(out), "16,8,1/1,30\n") << "limit " << limit;
  }
}

}  // namespace

namespace {

// 500 frames of the normal window's size (680 x 550 at 24 bits, 1.1 MB each) go into one video and
// stay in its first RIFF. How fast they go is avi_writer_bench's business.
TEST_F(AviWriterTest, FiveHundredWindowFramesGoIntoOneRiff) {
  // One file on disk is listed 500 times, which spares writing 500 bitmaps. A row is 680 * 3 =
  // 2040 bytes and needs no padding, so a frame has 1,122,000 bytes and the video about 561
  // million.
  const std::string frame = dir_.Put("Anime/" + FrameName(1), Bitmap(680, 550, 24, 7));
  const std::vector<vb::String> files(500, frame);
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  info.rate = 10;
  ASSERT_TRUE(vb::WriteAviFromBitmapList(0, files, dir_ / "Movie.avi", info, false, false));
  const vb::AviFileInfo got = Read(dir_ / "Movie.avi");
  EXPECT_EQ(got.frameChunks, 500);
  EXPECT_EQ(got.riffCount, 1);  // 560 MB stay in the first RIFF
  EXPECT_EQ(got.width, 680);
  EXPECT_EQ(got.height, 550);
}

}  // namespace
