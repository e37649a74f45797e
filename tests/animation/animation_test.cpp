#include "animation/animation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include <QTimer>

#include "animation/animation_fixture.h"
#include "app/screen_table.h"
#include "engine/animation_export.h"
#include "hang_guard.h"
#include "model/model_state.h"
#include "model/shell_state.h"
#include "platform/forms/colors.h"
#include "platform/forms/label_metrics.h"
#include "platform/runtime/avi_file.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/vb.h"

namespace {

namespace fs = std::filesystem;
using animation::AnimationForm;
using animtest::PondSetup;

// Pixels of the drawing in the colour (the water of the ponds is light cyan).
int CountColour(const vb::PictureBox& p, vb::Long colour) {
  const QImage& image = p.Canvas();
  const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

// The drawing as a PNG for review (TARVO_SCREENSHOT_DIR).
void SaveForReview(const vb::PictureBox& p, const std::string& name) {
  if (const char* dir = std::getenv("TARVO_SCREENSHOT_DIR"); dir && *dir)
    vb::SavePicture(const_cast<vb::PictureBox&>(p).Image(), std::string(dir) + "/" + name + ".png");
}

bool Overlap(const vb::Control& a, const vb::Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

// The step caption shows whole: its hours and its steps each on a line of the label's width, the
// label inside the window and clear of the frames beside it.
void ExpectWholeCaption(const AnimationForm& f) {
  const vb::Label& l = f.Label7;
  const std::string text = l.Caption();
  const auto cut = text.find(", (");
  ASSERT_NE(cut, std::string::npos) << text;
  EXPECT_LE(vb::LabelTextWidth(l, text.substr(0, cut + 1)), l.Width()) << text;
  EXPECT_LE(vb::LabelTextWidth(l, text.substr(cut + 2)), l.Width()) << text;
  if (vb::LabelTextWidth(l, text) > l.Width()) {
    EXPECT_TRUE(l.WordWrap());
    EXPECT_GE(l.Height(), 2 * 240);  // two lines of its 9-point font
  }
  EXPECT_LE(l.Left() + l.Width(), f.ScaleWidth());
  EXPECT_LE(l.Top() + l.Height(), f.ScaleHeight());
  EXPECT_FALSE(Overlap(l, f.Frame2));
  EXPECT_FALSE(Overlap(l, f.Frame3));
}

class AnimationWindowTest : public animtest::AnimationTest {
 protected:
  // Opens the window through the main window's named entry and runs the script in it.
  void Open(vb::ScreenDriver& ui, const std::function<void(AnimationForm&)>& script) {
    ui.OnModal<AnimationForm>([&](AnimationForm& f) {
      script(f);
      if (f.Loaded()) f.Unload();
    });
    ui.Run([] { ui::ShowScreen("Animation"); });
  }
  std::string Anime(const std::string& name = {}) const {
    return model::DataFolder + "/Anime" + (name.empty() ? "" : "/" + name);
  }
  static int Bitmaps(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".BMP") ++n;
    return n;
  }
};

TEST_F(AnimationWindowTest, OpensWithItsSettingsAndAnEmptiedFrameFolderAndPutsTheContextBack) {
  Network({{{5}}}, 144);
  fs::create_directories(Anime());
  std::ofstream(Anime("Movie00099.BMP")) << "old";
  std::ofstream(Anime("Movie.avi")) << "old";
  std::ofstream(Anime("notes.txt")) << "kept";
  model::CalcContext = 3;
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    EXPECT_EQ(f.Caption(), "シミュレーション");
    // Leftover frames go; the video stays until an export replaces it.
    EXPECT_FALSE(vb::FileExists(Anime("Movie00099.BMP")));
    EXPECT_TRUE(vb::FileExists(Anime("Movie.avi")));
    EXPECT_TRUE(vb::FileExists(Anime("notes.txt")));
    EXPECT_EQ(f.Combo1.ListCount(), 30);
    EXPECT_EQ(f.Combo1.ListIndex(), 9);
    EXPECT_EQ(f.Combo2.ListCount(), 10);
    EXPECT_EQ(f.Combo2.ListIndex(), 0);
    EXPECT_EQ(f.Label1.Caption().rfind("印刷ピッチ=", 0), 0u);
    EXPECT_NE(f.Label1.Caption().find("10分ごとに出力します"), std::string::npos);
    EXPECT_EQ(f.HScroll1.Min(), 0);
    EXPECT_EQ(f.HScroll1.Max(), 144);
    // The reader's context does not outlive the loading.
    EXPECT_EQ(model::CalcContext, 3);
    EXPECT_EQ(model::DataFileName, model::DataFolder + "/project.trv");
    ui.Scroll(f.HScroll1, 5);
    EXPECT_EQ(f.Label7.Caption(), "(0.67/23.83hr , (5/144Step)");
    ui.Scroll(f.HScroll1, 144);
    EXPECT_EQ(f.Label7.Caption(), "(23.83/23.83hr , (144/144Step)");  // the last step reads the total
    ExpectWholeCaption(f);
    ui.SaveScreenshot(f, "animation_last_step");
    ui.Scroll(f.HScroll1, 0, true);
    EXPECT_EQ(f.Label7.Caption(), "(0/23.83hr , (0/144Step)");
    ui.Choose(f.Combo1, 19);
    ui.Choose(f.Combo2, 2);
  });
  // The next opening shows the last choice.
  Open(ui, [&](AnimationForm& f) {
    EXPECT_EQ(f.Combo1.ListIndex(), 19);
    EXPECT_EQ(f.Combo2.ListIndex(), 2);
    ui.SaveScreenshot(f, "animation_window");
  });
  AnimationForm::FramesPerSecond = AnimationForm::RepeatCount = 0;
}

TEST_F(AnimationWindowTest, MissingResultsGiveAMessageAndOpenNothing) {
  Network({{{4}, {6}}, {{5}}}, 20);
  for (const auto& e : fs::directory_iterator(SystemFile("")))
    if (e.path().extension() == ".$$$") fs::remove(e.path());
  model::CalcContext = 3;
  vb::ScreenDriver ui;
  bool opened = false;
  Open(ui, [&](AnimationForm&) { opened = true; });
  EXPECT_FALSE(opened);
  ASSERT_FALSE(ui.MessageTexts().empty());
  EXPECT_NE(ui.MessageTexts().back().find("計算"), std::string::npos);
  EXPECT_EQ(model::CalcContext, 3);
  EXPECT_EQ(model::DataFileName, model::DataFolder + "/project.trv");
  // A network that was never calculated either.
  Network({{{5}}}, 0);
  ui.ClearRecord();
  Open(ui, [&](AnimationForm&) { opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(ui.MessageTexts().size(), 1u);
}

// The frames of the networks the window has to draw: water only from step 1 on, and the drawing
// saved for review at the peak of the run.
TEST_F(AnimationWindowTest, FramesShowTheWaterOfEveryNetwork) {
  struct Case {
    const char* name;
    std::vector<std::vector<PondSetup>> net;
  } cases[] = {
      {"one_stage", {{{5}}}},
      {"three_by_five", {Row5(), Row5(), Row5()}},
      {"two_tank", {{{4, 2}, {6, 2, 0.05}}, {{5}}}},
      {"two_stages_infiltration", {{{3}, {5, 1, 0.05}, {7}}, {{5}}}},
  };
  for (const Case& c : cases) {
    Network(c.net, 20);
    vb::ScreenDriver ui;
    Open(ui, [&](AnimationForm& f) {
      ui.Scroll(f.HScroll1, 3);
      ui.Scroll(f.HScroll1, 0, true);
      // Step 0 shows no water (an infiltration band is all the cyan there is).
      const int bare = CountColour(f.Picture1, vb::QBColor(11));
      ui.Scroll(f.HScroll1, 10);
      EXPECT_GT(CountColour(f.Picture1, vb::QBColor(11)), bare + 100) << c.name;
      SaveForReview(f.Picture1, std::string("animation_frame_") + c.name);
      // Back to step 0: the water is wiped again.
      ui.Scroll(f.HScroll1, 0, true);
      EXPECT_EQ(CountColour(f.Picture1, vb::QBColor(11)), bare) << c.name;
    });
  }
}

// The rainfall band's unit, scale figures and time figures stand apart on the window, as in
// every frame the export saves from it: "R(mm)" under the figure at the rainfall axis's foot,
// where a largest rainfall just under a multiple of ten millimetres puts one ("40.0" at 39.6 mm), and
// the scale figures of a rainfall under ten millimetres, whose labelled ticks come closer than a figure.
// The rainfall axis's texts keep a pixel apart: boxes that touch print their letters on each other.
TEST_F(AnimationWindowTest, RainfallBandTextsStandApart) {
  for (double peak : {37.2, 29.5, 19.6, 39.6, 9.5, 7.2, 3.1}) {
    Network({{{5}}}, 20);
    for (long i = 1; i <= model::RainStepCount; ++i) model::PondRainSeries(1, 1, i) *= static_cast<vb::Single>(peak / 37.2);
    vb::ScreenDriver ui;
    Open(ui, [&](AnimationForm& f) {
      const auto& texts = f.GraphBandTexts();
      SaveForReview(f.Picture1, "animation_rainfall_band_" + std::to_string(static_cast<int>(peak * 10)));
      ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.text == "R(mm)"; })) << peak;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& a = texts[i];
        EXPECT_LE(a.bottom, f.Picture1.ScaleHeight()) << a.text;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          const auto& b = texts[j];
          const bool axis = a.right <= model::GraphOriginX && b.right <= model::GraphOriginX;
          const double gap = axis ? vb::Screen.TwipsPerPixelY() : 0;
          EXPECT_FALSE(a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap)
              << "\"" << a.text << "\" over \"" << b.text << "\" (largest rainfall " << peak << " mm)";
        }
      }
    });
  }
}

// The units over a pond's level and volume columns, "H(m)", "V(m3)" and the lateral pond's "Ho(m)",
// stand a pixel clear of the top figures under them.
TEST_F(AnimationWindowTest, PondUnitsStandClearOfTheirTopFigures) {
  const auto check = [](AnimationForm& f, const char* name) {
    const auto& texts = f.PondTexts();
    EXPECT_GE(texts.size(), 4u) << name;
    const double gap = vb::Screen.TwipsPerPixelY();
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const auto& a = texts[i];
        const auto& b = texts[j];
        EXPECT_FALSE(a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap)
            << "\"" << a.text << "\" on \"" << b.text << "\" (" << name << ")";
      }
  };
  Network({{{5}}, {{4, 2}, {6, 2, 0.05}}}, 20);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) { check(f, "network"); });
  animtest::LateralPond(20);
  vb::ScreenDriver lateral;
  Open(lateral, [&](AnimationForm& f) { check(f, "lateral"); });
}

// The lateral-overflow pond: the river and the pond beside the side weir, the gate open while the
// pond drains, the warnings of the run's maxima.
TEST_F(AnimationWindowTest, TheLateralPondShowsRiverPondAndGate) {
  animtest::LateralPond(20);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    ui.Scroll(f.HScroll1, 3);
    ui.Scroll(f.HScroll1, 0, true);
    EXPECT_EQ(CountColour(f.Picture1, vb::QBColor(11)), 0);
    ui.Scroll(f.HScroll1, 10);
    EXPECT_GT(CountColour(f.Picture1, vb::QBColor(11)), 1000);
    SaveForReview(f.Picture1, "animation_frame_lateral");
    ui.Scroll(f.HScroll1, 16);
    SaveForReview(f.Picture1, "animation_frame_lateral_draining");
    ui.Scroll(f.HScroll1, 0, true);
    EXPECT_EQ(CountColour(f.Picture1, vb::QBColor(11)), 0);
  });
}

// Each two-tank pond keeps the crest of its own partition, not that of the pond drawn last.
TEST_F(AnimationWindowTest, TwoTankPondsKeepTheirOwnPartitionCrests) {
  Network({{{4, 2}, {6, 2}}, {{5}}}, 12);
  model::PondSideWeirCrestHeight(1, 1) = 11;    // 1 m over its bottom of 10
  model::PondSideWeirCrestHeight(1, 2) = 12.5;  // 1.5 m over its bottom of 11
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    const double unit = f.Canvas().unit;  // both ponds 2 m deep
    EXPECT_DOUBLE_EQ(f.CrestHeight(1, 1), 1.0 * unit / 2);
    EXPECT_DOUBLE_EQ(f.CrestHeight(1, 2), 1.5 * unit / 2);
  });
}

TEST_F(AnimationWindowTest, TheTimerReplaysOnceAndEndsOnTheBackground) {
  Network({{{4}, {6}}, {{5}}}, 12);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    f.Timer1.SetInterval(60000);  // only the test's ticks
    ui.Click(f.Command2);
    EXPECT_TRUE(f.Timer1.Enabled());
    for (int k = 0; k <= 6; ++k) ui.Tick(f.Timer1);
    EXPECT_EQ(f.HScroll1.Value(), 6);
    EXPECT_EQ(f.Label7.Caption(), "(0.83/1.83hr , (6/12Step)");
    EXPECT_GT(CountColour(f.Picture1, vb::QBColor(11)), 0);
    for (int k = 7; k <= 13; ++k) ui.Tick(f.Timer1);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.HScroll1.Value(), 0);
    EXPECT_EQ(CountColour(f.Picture1, vb::QBColor(11)), 0);
    // A new start runs again from the first step.
    ui.Click(f.Command2);
    ui.Tick(f.Timer1);
    EXPECT_EQ(f.HScroll1.Value(), 0);
    ui.Tick(f.Timer1);
    EXPECT_EQ(f.HScroll1.Value(), 1);
  });
}

TEST_F(AnimationWindowTest, ExportWritesOneFramePerPondAndStepIntoAVideo) {
  // Steps 0 to 8 and the first once more: ten drawings of three ponds.
  Network({{{4}, {6}}, {{5}}}, 8);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    // Bitmaps of an earlier, longer export do not end up in the video.
    std::ofstream(Anime("Movie00040.BMP")) << "old";
    ui.Choose(f.Combo1, 4);  // 5 frames a second
    // Events that arrive while the export draws: a timer tick, a scroll and a replay request.
    bool sawBusy = false;
    QTimer::singleShot(0, [&] {
      sawBusy = f.Busy();
      f.Timer1.Tick();
      f.HScroll1.UserScroll(3);
      f.CreateOrPlayAnimationAvi(2);
    });
    ui.AnswerOK();
    ui.Click(f.Command1[0]);
    EXPECT_TRUE(sawBusy);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(ui.MessageTexts().back(), "AVIファイルを作成しました。");
    // The video holds the thirty frames; the frame bitmaps, working files, are gone.
    EXPECT_EQ(Bitmaps(Anime()), 0);
    EXPECT_FALSE(f.ProgressBar1.Visible());
    EXPECT_EQ(f.Label7.Caption(), "");
    ASSERT_TRUE(vb::FileExists(Anime("Movie.avi")));
    vb::AviFileInfo held;
    ASSERT_TRUE(vb::ReadAviFileInfo(Anime("Movie.avi"), &held));
    EXPECT_EQ(held.frameChunks, 30);
    if (std::system("command -v ffprobe >/dev/null 2>&1") == 0) {
      const std::string out = Anime("probe.txt");
      const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                  "stream=codec_name,nb_read_frames,r_frame_rate,width,height -of csv=p=0 '" +
                                  Anime("Movie.avi") + "' > '" + out + "' 2>&1";
      ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(out);
      const vb::Picture frame = f.Picture1.Image();
      // Compressed by default: Motion-JPEG, a small part of the bitmaps' size.
      EXPECT_EQ(Slurp(out),
                "mjpeg," + std::to_string(frame.PixelWidth()) + "," + std::to_string(frame.PixelHeight()) + ",5/1,30\n");
      EXPECT_LT(fs::file_size(Anime("Movie.avi")), engine::AnimationFrameFileBytes(frame.PixelWidth(), frame.PixelHeight()) * 30 / 5);
    }
    // The opener gets the video as its one argument.
    const std::string opener = model::DataFolder + "/opener.sh", seen = model::DataFolder + "/opened.txt";
    std::ofstream(opener) << "#!/bin/sh\necho \"$#\" > '" << seen << "'\necho \"$1\" >> '" << seen << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    ::setenv("TARVO_OPENER", opener.c_str(), 1);
    ui.Click(f.Command1[1]);
    hang_guard::WaitUntil([&] { return Slurp(seen).find('\n', 2) != std::string::npos; });
    EXPECT_EQ(Slurp(seen), "1\n" + Anime("Movie.avi") + "\n");
    ::unsetenv("TARVO_OPENER");
  });
  AnimationForm::FramesPerSecond = AnimationForm::RepeatCount = 0;
}

TEST_F(AnimationWindowTest, TypedCountsAreTakenOrRefusedAndTheVideoCanStayUncompressed) {
  Network({{{4}}}, 4);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    EXPECT_EQ(f.Combo3.ListCount(), 2);
    EXPECT_EQ(f.Combo3.ListIndex(), 0);  // compressed unless chosen otherwise
    EXPECT_EQ(f.Combo3.Text(), "Motion-JPEG（圧縮）");
    // A rate the list holds is taken when typed; another is refused and the box shows the rate in use.
    // A typed number is taken as typed, also where longer items start with it (3 and 30).
    for (const auto& [typed, rate] : {std::pair{"3", 3}, {"1", 1}, {"2", 2}, {"30", 30}, {"7", 7}}) {
      ui.Focus(f.Combo1);
      ui.Retype(f.Combo1, typed);
      ui.Press(f.Combo1, vb::vbKeyReturn);
      EXPECT_EQ(AnimationForm::FramesPerSecond, rate) << typed;
      EXPECT_EQ(f.Combo1.Text(), typed);
      EXPECT_EQ(f.ActiveControl(), &f.Combo2);
    }
    ui.ClearRecord();
    for (const char* typed : {"50", "0", "2.5", "abc"}) {
      ui.Focus(f.Combo1);
      ui.Retype(f.Combo1, typed);
      ui.Press(f.Combo1, vb::vbKeyReturn);
      EXPECT_EQ(AnimationForm::FramesPerSecond, 7) << typed;
      EXPECT_EQ(vb::Trim(f.Combo1.Text()), "7") << typed;
    }
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>(4, "表示スピードは\r\n1～30の整数を入力のこと"));
    ui.ClearRecord();
    // Typed and not confirmed, the export refuses it before it draws anything.
    ui.Retype(f.Combo2, "11");
    ui.Click(f.Command1[0]);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"繰り返し表示する回数は\r\n1～10の整数を入力のこと"});
    EXPECT_EQ(Bitmaps(Anime()), 0);
    ui.ClearRecord();
    ui.Choose(f.Combo3, 1);
    EXPECT_EQ(AnimationForm::VideoCompression, 2);
    ui.Retype(f.Combo1, "12");
    ui.AnswerOK();
    ui.Click(f.Command1[0]);
    EXPECT_EQ(ui.MessageTexts().back(), "AVIファイルを作成しました。");
    vb::AviFileInfo got;
    ASSERT_TRUE(vb::ReadAviFileInfo(Anime("Movie.avi"), &got));
    EXPECT_EQ(got.rate, 12);
    EXPECT_EQ(got.formatCompression, std::string(4, '\0'));
    EXPECT_EQ(got.frameChunks, 6);  // steps 0 to 4 and the first once more
    EXPECT_EQ(Bitmaps(Anime()), 0);
    ui.SaveScreenshot(f, "animation_video_choices");
  });
  AnimationForm::FramesPerSecond = AnimationForm::RepeatCount = AnimationForm::VideoCompression = 0;
}

TEST_F(AnimationWindowTest, PlayingNamesAMissingVideoOrPlayer) {
  Network({{{5}}}, 6);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    ::setenv("TARVO_OPENER", "/bin/true", 1);
    ui.Click(f.Command1[1]);
    EXPECT_EQ(ui.MessageTexts().back(), "アニメーションファイル（" + Anime("Movie.avi") + "）が見つかりません！！！");
    ::setenv("TARVO_OPENER", "", 1);
    ui.Click(f.Command1[1]);
    EXPECT_EQ(ui.MessageTexts().back(),
              "「メディアプレイヤー」がインストールされていないため、アニメーションを表示できません！！！");
    ::unsetenv("TARVO_OPENER");
  });
}

// A video that cannot be written (a folder stands in its place) is asked about again, drawn again
// on yes, and leaves nothing behind on no.
TEST_F(AnimationWindowTest, AVideoThatCannotBeWrittenIsAskedAgainAndLeavesNothing) {
  Network({{{5}}}, 4);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    fs::create_directories(Anime("Movie.avi"));
    ui.AnswerYes();
    ui.AnswerNo();
    ui.Click(f.Command1[0]);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>(2, "AVIファイルの作成に失敗しました。\r\n再度、作成しますか？"));
    EXPECT_TRUE(fs::is_directory(Anime("Movie.avi")));
    EXPECT_EQ(std::distance(fs::directory_iterator(Anime()), {}), 1);  // that folder alone
    EXPECT_FALSE(f.Busy());
    EXPECT_FALSE(f.ProgressBar1.Visible());
    // The window still replays.
    ui.Scroll(f.HScroll1, 2);
    EXPECT_EQ(f.Label7.Caption(), "(0.17/0.50hr , (2/4Step)");
  });
}

// On a disk with less room than the frames would take as bitmap files, the export writes its video
// alone into the folder, as it draws the frames, and asks for the room of that video: a
// Motion-JPEG video fits in half the frames' bitmaps, an uncompressed one does not (it is refused
// with the room it needs) but fits in a little more than its frames. The video plays back with
// every frame at the picture's size.
TEST_F(AnimationWindowTest, AnExportOnASmallDiskWritesTheVideoAloneAsItDraws) {
  // Steps 0 to 8 and the first once more: ten drawings of three ponds.
  Network({{{4}, {6}}, {{5}}}, 8);
  const long frames = 30;
  std::vector<std::string> asked;
  std::uint64_t free = 0;
  engine::SetAnimationFreeBytesQuery([&](std::string_view folder) {
    asked.emplace_back(folder);
    return std::optional<std::uint64_t>(free);
  });
  struct Restore {
    ~Restore() { engine::SetAnimationFreeBytesQuery(nullptr); }
  } restore;
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    const vb::Picture picture = f.Picture1.Image();
    const std::uint64_t bitmaps = frames * engine::AnimationFrameFileBytes(picture.PixelWidth(), picture.PixelHeight());
    const struct {
      vb::Long compression;
      std::uint64_t free;
      bool written;
    } cases[] = {
        {1, bitmaps / 2, true},
        {2, bitmaps / 2, false},
        {2, bitmaps + bitmaps / 20 + 65536, true},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.compression) + ", " + std::to_string(c.free) + " bytes free");
      fs::remove(Anime("Movie.avi"));
      ui.ClearRecord();
      asked.clear();
      free = c.free;
      ui.Choose(f.Combo3, static_cast<int>(c.compression - 1));
      if (c.written) ui.AnswerOK();
      ui.Click(f.Command1[0]);
      ASSERT_FALSE(ui.MessageTexts().empty());
      EXPECT_EQ(asked, std::vector<std::string>{Anime()});
      EXPECT_EQ(std::distance(fs::directory_iterator(Anime()), {}), c.written ? 1 : 0);
      if (!c.written) {
        EXPECT_EQ(ui.MessageTexts().back().rfind("ディスクの空き容量が足りないため、AVIファイルを作成できません。\r\n必要な空き容量：", 0), 0u)
            << ui.MessageTexts().back();
        continue;
      }
      EXPECT_EQ(ui.MessageTexts().back(), "AVIファイルを作成しました。");
      EXPECT_LE(fs::file_size(Anime("Movie.avi")), c.free);
      vb::AviFileInfo got;
      vb::String why;
      ASSERT_TRUE(vb::ReadAviFileInfo(Anime("Movie.avi"), &got, &why)) << why;
      EXPECT_EQ(got.frameChunks, frames);
      EXPECT_EQ(got.emptyFrames, 0);
      EXPECT_EQ(got.streamLength, frames);
      EXPECT_EQ(got.stdIndexEntries, frames);
      EXPECT_TRUE(got.stdIndexOffsetsMatch);
      EXPECT_EQ(got.width, picture.PixelWidth());
      EXPECT_EQ(got.height, picture.PixelHeight());
      EXPECT_EQ(got.formatWidth, picture.PixelWidth());
      EXPECT_EQ(got.formatHeight, picture.PixelHeight());
      EXPECT_EQ(got.formatCompression, c.compression == 1 ? "MJPG" : std::string(4, '\0'));
      if (std::system("command -v ffprobe >/dev/null 2>&1") == 0) {
        const std::string out = model::DataFolder + "/probe.txt";
        const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                    "stream=width,height,nb_read_frames -of csv=p=0 '" +
                                    Anime("Movie.avi") + "' > '" + out + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(out);
        EXPECT_EQ(Slurp(out), std::to_string(picture.PixelWidth()) + "," + std::to_string(picture.PixelHeight()) + "," +
                                  std::to_string(frames) + "\n");
      }
    }
  });
  AnimationForm::FramesPerSecond = AnimationForm::RepeatCount = AnimationForm::VideoCompression = 0;
}

// A long run's caption, the widest the replay shows, stays whole at its last step.
TEST_F(AnimationWindowTest, TheCaptionOfALongRunShowsWhole) {
  Network({{{5}}}, 1538);
  vb::ScreenDriver ui;
  Open(ui, [&](AnimationForm& f) {
    ui.Scroll(f.HScroll1, 1538);
    EXPECT_EQ(f.Label7.Caption(), "(256.17/256.17hr , (1538/1538Step)");
    ExpectWholeCaption(f);
    ui.SaveScreenshot(f, "animation_long_run_last_step");
  });
}

// With a print pitch of two steps the frames fall at the printed times, 0, 20, 40 ... minutes
// (steps 1, 3, 5 ...) after the starting state, and the last step is drawn whatever the pitch.
TEST_F(AnimationWindowTest, ExportFramesFallOnThePrintedTimesAndTheLastStep) {
  const struct {
    long steps;
    float pitch;
    long frames;
  } cases[] = {
      {7, 20, 6},   // 0, 1, 3, 5, 7 and 0 again
      {8, 20, 7},   // 0, 1, 3, 5, 7, the last 8 and 0
      {6, 30, 5},   // 0, 1, 4, the last 6 and 0
      {4, 10, 6},   // every step
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.steps);
    Network({{{5}}}, k.steps, 10, k.pitch);
    vb::ScreenDriver ui;
    Open(ui, [&](AnimationForm& f) {
      ui.AnswerOK();
      ui.Click(f.Command1[0]);
      vb::AviFileInfo got;
      ASSERT_TRUE(vb::ReadAviFileInfo(Anime("Movie.avi"), &got));
      EXPECT_EQ(got.frameChunks, k.frames);
      EXPECT_EQ(Bitmaps(Anime()), 0);
    });
  }
  AnimationForm::FramesPerSecond = AnimationForm::RepeatCount = 0;
}

}  // namespace
