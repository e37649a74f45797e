#include "engine/animation_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/animation_replay.h"
#include "hang_guard.h"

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
  // The printed times are the steps 1, 5, 9 (0, 4 and 8 steps in); the last step closes the pass.
  EXPECT_EQ(AnimationPassSteps(0, 10, 4), (std::vector<vb::Long>{0, 1, 5, 9, 10, 0}));
  EXPECT_EQ(AnimationPassSteps(0, 9, 4), (std::vector<vb::Long>{0, 1, 5, 9, 0}));
  EXPECT_EQ(AnimationPassSteps(0, 7, 2), (std::vector<vb::Long>{0, 1, 3, 5, 7, 0}));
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
  // An export writes its video alone: the long run of 2,175 uncompressed frames of the normal
  // window needs about 2.4 GB, its frames and their chunks and index; an odd-sized frame is padded.
  EXPECT_EQ(AnimationExportBytes(2175, 2040 * 550), 2175ull * (2040 * 550 + 48) + 65536);
  EXPECT_EQ(AnimationExportBytes(3, 25001), 3ull * (25002 + 48) + 65536);
  EXPECT_EQ(AnimationExportBytes(0, 2040 * 550), 0u);
}

TEST(AnimationExportPlan, CaptionsAndTimeCursor) {
  // Step n shows the state at (n - 1) steps: step 11 of 10 minutes is at 100 minutes, not 2 hours.
  const struct {
    vb::Single dt;
    vb::Long step, last;
    const char* caption;
  } captions[] = {
      // The total is the time of the last step, which so reads the total.
      {10, 5, 144, "(0.67/23.83hr , (5/144Step)"},      {10, 0, 144, "(0/23.83hr , (0/144Step)"},
      {10, 1, 144, "(0/23.83hr , (1/144Step)"},         {10, 144, 144, "(23.83/23.83hr , (144/144Step)"},
      {10, 11, 1538, "(1.67/256.17hr , (11/1538Step)"}, {10, 7, 144, "(1/23.83hr , (7/144Step)"},
      {5, 2, 3, "(0.08/0.17hr , (2/3Step)"},            {10, 145, 145, "(24/24hr , (145/145Step)"},
  };
  for (const auto& c : captions) EXPECT_EQ(AnimationStepCaption(c.dt, c.step, c.last), c.caption) << c.step;
  EXPECT_EQ(AnimationExportCaption(7, 29), "(7/29Step)");
  // The cursor stands on the hour tick of its time, on the axis's own scale, for runs whose
  // axis runs past their length by different amounts.
  const struct {
    vb::Long steps;
    vb::Single dt, width;
  } runs[] = {{144, 10, 9000}, {1448, 5, 9000}, {230, 1, 7300}, {23, 10, 9100}};
  for (const auto& r : runs) {
    AnimationGraphScale g;
    ScaleAnimationGraph(g, r.steps, 5, r.dt, 10, r.width, 900);
    ASSERT_GT(g.time.divisionValue, 0);
    for (int hour = 0; hour * 60 <= (r.steps - 1) * r.dt; ++hour) {
      const vb::Long step = static_cast<vb::Long>(hour * 60 / r.dt) + 1;
      const double tick = 500 + hour / static_cast<double>(g.time.divisionValue) * std::nearbyint(g.time.divisionLength);
      EXPECT_NEAR(AnimationCursorX(500, g.time, r.dt, step), tick, 1e-6) << r.steps << " steps, hour " << hour;
    }
  }
  AnimationAxis none;
  EXPECT_DOUBLE_EQ(AnimationCursorX(500, none, 10, 7), 500);
}

TEST(AnimationExportFolder, PreparingRemovesOldFramesAndOnOpeningVideos) {
  TempFolder dir;
  const std::string anime = dir / "Anime";
  ASSERT_TRUE(PrepareAnimationFolder(anime));
  EXPECT_TRUE(fs::is_directory(anime));
  dir.Put("Anime/Movie00001.BMP");
  dir.Put("Anime/Movie00040.bmp");
  dir.Put("Anime/Movie.avi");
  dir.Put("Anime/notes.txt");
  // The frames are working files; the video stays until an export replaces it.
  ASSERT_TRUE(PrepareAnimationFolder(anime));
  EXPECT_FALSE(fs::exists(dir / "Anime/Movie00001.BMP"));
  EXPECT_FALSE(fs::exists(dir / "Anime/Movie00040.bmp"));
  EXPECT_TRUE(fs::exists(dir / "Anime/Movie.avi"));
  EXPECT_TRUE(fs::exists(dir / "Anime/notes.txt"));
  // A file in the folder's place: nothing can be drawn there, and the caller is told why.
  dir.Put("Taken");
  vb::String why;
  EXPECT_FALSE(PrepareAnimationFolder(dir / "Taken", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(AnimationFolderHasRoom(anime, 1));
  EXPECT_FALSE(AnimationFolderHasRoom(anime, std::uint64_t{1} << 62));
  EXPECT_FALSE(AnimationFolderHasRoom(dir / "missing", 1));
  // A disk the check is told about: room up to its free bytes, none where it cannot be asked.
  SetAnimationFreeBytesQuery([](std::string_view folder) {
    return folder == "small" ? std::optional<std::uint64_t>(1000) : std::nullopt;
  });
  EXPECT_TRUE(AnimationFolderHasRoom("small", 1000));
  EXPECT_FALSE(AnimationFolderHasRoom("small", 1001));
  EXPECT_FALSE(AnimationFolderHasRoom(anime, 1));
  SetAnimationFreeBytesQuery(nullptr);
  EXPECT_TRUE(AnimationFolderHasRoom(anime, 1));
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
  hang_guard::WaitUntil([&] { return fs::exists(opener + ".args"); });
  std::ifstream in(opener + ".args");
  const std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(args, "1\n" + video + "\n");
}

}  // namespace
}  // namespace engine
