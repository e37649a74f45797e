#include "engine/animation_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/animation_replay.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "anime-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::string Put(const std::string& name, const std::string& text = "x") const {
    fs::create_directories(fs::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << text;
    return *this / name;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class ScopedOpener {
 public:
  explicit ScopedOpener(const char* value) {
    if (const char* old = ::getenv("TARVO_OPENER")) old_ = old, had_ = true;
    ::setenv("TARVO_OPENER", value, 1);
  }
  ~ScopedOpener() {
    if (had_) {
      ::setenv("TARVO_OPENER", old_.c_str(), 1);
    } else {
      ::unsetenv("TARVO_OPENER");
    }
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(AnimationExportPlan, PassStepsRunKindsAndFrameNames) {
  EXPECT_EQ(AnimationPassSteps(0, 9, 1), (std::vector<vb::Long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(AnimationPassSteps(0, 10, 4), (std::vector<vb::Long>{0, 4, 8, 0}));
  EXPECT_EQ(AnimationPassSteps(0, 0, 0), (std::vector<vb::Long>{0, 0}));
  // The interval of an export: 10 minutes at 4 is 2.5, to the even 2; 30 at 4 is 8.
  EXPECT_EQ(AnimationOutputInterval(4, 10), 2);
  EXPECT_EQ(AnimationOutputInterval(4, 30), 8);
  EXPECT_EQ(AnimationOutputInterval(0, 30), 1);
  struct Case {
    int mode;
    long last;
    int kind;
  } cases[] = {{1, 10, 2}, {1, 5000, 2}, {2, 1000, 1}, {2, 1001, 2}, {3, 10, 0}, {0, 10, 0}};
  for (const Case& c : cases) EXPECT_EQ(AnimationRunKind(c.mode, c.last), c.kind) << c.mode << " " << c.last;
  EXPECT_EQ(AnimationFrameFileName(1), "Movie00001.BMP");
  EXPECT_EQ(AnimationFrameFileName(30), "Movie00030.BMP");
  EXPECT_EQ(AnimationFrameFileName(99999), "Movie99999.BMP");
  EXPECT_EQ(AnimationFrameFileBytes(680, 550), 54u + 2040u * 550u);  // about 1.1 MB
  EXPECT_EQ(AnimationFrameFileBytes(3, 2), 54u + 12u * 2u);
  // The long run of 2,175 frames of the normal window needs about 4.9 GB.
  EXPECT_EQ(AnimationExportBytes(2175, 680, 550), 2175ull * (2 * (54 + 2040 * 550) + 48) + 65536);
  EXPECT_EQ(AnimationExportBytes(0, 680, 550), 0u);
}

TEST(AnimationExportPlan, CaptionsAndTimeCursor) {
  // Step n shows the state at (n - 1) steps: step 11 of 10 minutes is at 100 minutes, not 2 hours.
  const struct {
    vb::Single dt;
    vb::Long step, last;
    const char* caption;
  } captions[] = {
      {10, 5, 144, "(0.67/24hr , (5/144Step)"},        {10, 0, 144, "(0/24hr , (0/144Step)"},
      {10, 1, 144, "(0/24hr , (1/144Step)"},           {10, 144, 144, "(23.83/24hr , (144/144Step)"},
      {10, 11, 1538, "(1.67/256.33hr , (11/1538Step)"}, {10, 7, 144, "(1/24hr , (7/144Step)"},
      {5, 2, 3, "(0.08/0.25hr , (2/3Step)"},
  };
  for (const auto& c : captions) EXPECT_EQ(AnimationStepCaption(c.dt, c.step, c.last), c.caption) << c.step;
  EXPECT_EQ(AnimationExportCaption(7, 29), "(7/29Step)");
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 144, 1, true), 500);
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 144, 144, true), 500 + 9000.0 / 145 * 143);
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 144, 0, true), 500 - 9000.0 / 145);
  // A range of 20001 values: 0.99 of the place on screen, origin included; exact in the frames.
  const double exact = 500 + 9000.0 / 20001 * 99;
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 20000, 100, false), exact);
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 20000, 100, true), exact * 0.99);
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, 9000, 0, 9999, 100, true), 500 + 9000.0 / 10000 * 99);
}

TEST(AnimationExportFolder, PreparingRemovesOldFramesAndOnOpeningVideos) {
  TempFolder dir;
  const std::string anime = dir / "Anime";
  ASSERT_TRUE(PrepareAnimationFolder(anime, true));
  EXPECT_TRUE(fs::is_directory(anime));
  dir.Put("Anime/Movie00001.BMP");
  dir.Put("Anime/Movie00040.bmp");
  dir.Put("Anime/Movie.avi");
  dir.Put("Anime/notes.txt");
  ASSERT_TRUE(PrepareAnimationFolder(anime, false));  // before an export
  EXPECT_FALSE(fs::exists(dir / "Anime/Movie00001.BMP"));
  EXPECT_FALSE(fs::exists(dir / "Anime/Movie00040.bmp"));
  EXPECT_TRUE(fs::exists(dir / "Anime/Movie.avi"));
  ASSERT_TRUE(PrepareAnimationFolder(anime, true));  // on opening
  EXPECT_FALSE(fs::exists(dir / "Anime/Movie.avi"));
  EXPECT_TRUE(fs::exists(dir / "Anime/notes.txt"));
  // A file in the folder's place: nothing can be drawn there, and the caller is told why.
  dir.Put("Taken");
  vb::String why;
  EXPECT_FALSE(PrepareAnimationFolder(dir / "Taken", false, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(AnimationFolderHasRoom(anime, 1));
  EXPECT_FALSE(AnimationFolderHasRoom(anime, std::uint64_t{1} << 62));
  EXPECT_FALSE(AnimationFolderHasRoom(dir / "missing", 1));
}

TEST(AnimationExportPlay, TheVideoGoesToTheOpenerAsOneArgument) {
  TempFolder dir;
  const std::string video = dir.Put("Anime dir/Movie.avi", "RIFF");
  {
    ScopedOpener none("");
    EXPECT_EQ(PlayAnimationVideo(video),
              "「メディアプレイヤー」がインストールされていないため、アニメーションを表示できません！！！");
  }
  const std::string opener = dir.Put("opener", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
  ::chmod(opener.c_str(), 0755);
  ScopedOpener recorder(opener.c_str());
  EXPECT_EQ(PlayAnimationVideo(dir / "Anime dir/none.avi"),
            "アニメーションファイル（" + (dir / "Anime dir/none.avi") + "）が見つかりません！！！");
  EXPECT_EQ(PlayAnimationVideo(video), "");
  for (int i = 0; i < 500 && !fs::exists(opener + ".args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(opener + ".args");
  const std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(args, "1\n" + video + "\n");
}

}  // namespace
}  // namespace engine
