/*
 * Replays routed pond results as a moving picture of each pond and writes the same drawings to
 * Movie.avi. ShowAnimation checks the results and hands them to the modal form, whose loading and
 * layout must be done before anything is drawn. The scroll bar, the timer and the passes of a run
 * all end in DrawAndSaveAnimationFrame, which draws every pond at one step and, for an export,
 * adds each drawing to the video. Drawing lets window events in, so busy_ keeps handlers from
 * starting a second drawing, and closeRequested_ puts off closing until the running one has
 * stopped.
 */
#include "animation/animation.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/animation_export.h"
#include "engine/array_guard.h"
#include "model/main_window_state.h"
#include "model/model_state.h"
#include "model/pond_body_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/report_state.h"
#include "model/shell_state.h"
#include "platform/forms/common_icon.h"
#include "platform/forms/jpeg_encoder.h"
#include "platform/forms/picture.h"
#include "platform/forms/wendle_lib.h"
#include "platform/runtime/avi_writer.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/vb.h"

namespace animation {

using engine::At;
using namespace model;
using namespace vb::element_types;

// These three are static, so the choices outlive the window. Zero means not chosen yet, and
// Form_Load then puts in 10 frames per second, one pass and compression.
Long AnimationForm::FramesPerSecond = 0;
Long AnimationForm::RepeatCount = 0;
Long AnimationForm::VideoCompression = 0;

namespace {

constexpr const char* kRateMessage = "表示スピードは\r\n1～30の整数を入力のこと";
constexpr const char* kRepeatMessage = "繰り返し表示する回数は\r\n1～10の整数を入力のこと";

String CountText(Long n) { return std::to_string(n); }

Long Stages() { return engine::AnimationStages(); }
Long PondsOf(Long s) { return engine::AnimationStagePonds(s); }

// Sets a flag for as long as the scope runs (a nested scope leaves it set).
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), kept_(flag) { flag_ = true; }
  // Restores the kept value instead of writing false. DrawPasses holds the flag while each frame
  // sets it again; clearing it after the first frame would let the timer and the scroll bar draw
  // in the middle of a pass.
  ~BusyScope() { flag_ = kept_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
  bool kept_;
};

}  // namespace

AnimationForm::AnimationForm() : vb::Form("Animation") {
  SetCaption("シミュレーション");
  SetFontName("ＭＳ Ｐゴシック");
  SetClientSize(12960, 8820);
  Picture1.SetBackColor(vb::QBColor(15));
  Picture1.SetFontName("ＭＳ Ｐゴシック");
  Picture1.SetFontSize(8);
  // Keeps the drawing in an image of its own, which the export later copies with Image().
  Picture1.SetAutoRedraw(true);
  Picture1.Move(180, 60, 10000, 8300);
  Line1.SetBorderColor(vb::QBColor(12));
  Line1.SetVisible(false);
  // Picture2 stays hidden: it is where an export frame is put together from Picture1's image and
  // the cursor line.
  Picture2.SetBackColor(vb::QBColor(15));
  Picture2.SetVisible(false);
  HScroll1.SetSmallChange(1);
  HScroll1.SetLargeChange(1);
  HScroll1.Move(380, 8380, 9500, 195);
  HScroll1.Change = [this] { HScroll1_Change(); };
  HScroll1.Scroll = [this] { HScroll1_Scroll(); };
  Label7.Move(10200, 8380, 2600, 255);
  ProgressBar1.Move(180, 8620, 10000, 285);
  ProgressBar1.SetVisible(false);
  Timer1.SetEnabled(false);
  Timer1.SetInterval(10);
  Timer1.TimerEvent = [this] { Timer1_Timer(); };

  Frame2.SetCaption("ＡＶＩ ファイル作成及び実行");
  Frame2.Move(10260, 360, 2500, 5550);
  Frame1.SetCaption("ＡＶＩ ファイル作成条件設定");
  Frame1.Move(50, 300, 2400, 3150);
  vb::Label& speed = Label6.Load(0, Frame1);
  speed.SetCaption("表示スピード（ﾌﾚｰﾑ/sec）");
  speed.Move(120, 300, 2200, 255);
  Combo1.Move(600, 600, 1000, 300);
  vb::Label& passes = Label6.Load(1, Frame1);
  passes.SetCaption("繰り返し表示する回数");
  passes.Move(120, 1050, 2200, 255);
  Combo2.Move(600, 1350, 1000, 300);
  // In place of the system's compressor dialog: Motion-JPEG, which common players read, or none.
  vb::Label& compression = Label6.Load(2, Frame1);
  compression.SetCaption("ビデオの圧縮");
  compression.Move(120, 1800, 2200, 255);
  Combo3.SetStyle(vb::vbComboDropdownList);
  Combo3.Move(150, 2100, 2100, 300);
  Label1.SetWordWrap(true);
  Label1.Move(120, 2550, 2200, 480);
  vb::CommandButton& make = Command1.Load(0, Frame2);
  make.SetCaption("ＡＶＩ ファイル作成");
  make.Move(200, 3600, 2100, 450);
  make.Click = [this] { CreateOrPlayAnimationAvi(engine::kAnimationExport); };
  Image1.SetPicture(vb::StockPicture(vb::StockImage::Arrow));
  Image1.Move(1000, 4150, 500, 500);
  vb::CommandButton& play = Command1.Load(1, Frame2);
  play.SetCaption("ＡＶＩ ファイル実行");
  play.Move(200, 4850, 2100, 450);
  play.Click = [this] { CreateOrPlayAnimationAvi(engine::kAnimationPlay); };

  Frame3.SetCaption("シミュレーション");
  Frame3.Move(10260, 6785, 2500, 1575);
  Command2.SetCaption("実行");
  Command2.SetToolTipText("AVIファイルを作らずに時間を追って池の貯留状況が見れます");
  Command2.Move(300, 300, 1900, 450);
  Command2.Click = [this] { CreateOrPlayAnimationAvi(engine::kAnimationReplay); };
  Label2.SetCaption("左右のカーソルで任意時刻の状況が確認できます");
  Label2.SetWordWrap(true);
  Label2.Move(150, 870, 2200, 600);

  // The lists hold their choices in order from 1, so the value is the list position plus one:
  // position 9 is 10 frames per second.
  Combo1.Click = [this] { FramesPerSecond = Combo1.ListIndex() + 1; };
  Combo2.Click = [this] { RepeatCount = Combo2.ListIndex() + 1; };
  Combo3.Click = [this] { VideoCompression = Combo3.ListIndex() + 1; };
  // Enter takes the typed number, and the key is zeroed so the box does not handle it as well. The
  // focus moves on only when the number was accepted.
  Combo1.KeyPress = [this](Integer& key) {
    if (key == 13) {
      key = 0;
      if (TakeTypedCount(Combo1, FramesPerSecond, 30, kRateMessage)) Combo2.SetFocus();
    }
  };
  Combo2.KeyPress = [this](Integer& key) {
    if (key == 13) {
      key = 0;
      if (TakeTypedCount(Combo2, RepeatCount, 10, kRepeatMessage)) Command2.SetFocus();
    }
  };

}

// Loads and checks the results before the window appears, so the form never opens on an empty
// replay from here. A single pond without readable results is enough to refuse. The replay then
// passes to the form, which owns it from there on.
void ShowAnimation() {
  auto replay = std::make_unique<engine::AnimationReplay>();
  const bool loaded = engine::LoadAnimationReplay(*replay);
  if (!loaded || replay->lastStep < 1) {
    vb::MsgBox("計算結果がありません。\r\n計算を実行してからシミュレーションを行ってください。", vb::vbOKOnly, AppTitle);
    return;
  }
  if (replay->pondsWithoutResults > 0) {
    vb::MsgBox("計算結果の読めない池があります。\r\n計算を実行し直してからシミュレーションを行ってください。", vb::vbOKOnly,
               AppTitle);
    return;
  }
  Animation->TakeReplay(std::move(replay));
  Animation->Show(vb::vbModal);
}

void AnimationForm::Form_Load() {
  vb::CenterForm(*this);
  vb::SetCommonIcon(*this);
  if (AnimWindowState == 1 || AnimWindowState == 2) SetWindowState(AnimWindowState);
  Picture2.Move(Picture1.Left(), Picture1.Top(), Picture1.Width(), Picture1.Height());
  Picture2.SetVisible(false);
  ExportRunKind = 0;
  scrollRedrawSuppressed_ = 0;
  ProgressBar1.SetVisible(false);
  Line1.SetVisible(false);
  Combo1.Clear();
  // Plain numbers: a padded " 3" would let a typed 3 complete to 30.
  for (Integer k = 1; k <= 30; ++k) Combo1.AddItem(CountText(k));
  if (FramesPerSecond == 0) FramesPerSecond = 10;
  Combo1.SetText(CountText(FramesPerSecond));
  Combo1.SetListIndex(static_cast<int>(FramesPerSecond - 1));
  Combo2.Clear();
  for (Integer k = 1; k <= 10; ++k) Combo2.AddItem(CountText(k));
  if (RepeatCount == 0) RepeatCount = 1;
  Combo2.SetText(CountText(RepeatCount));
  Combo2.SetListIndex(static_cast<int>(RepeatCount - 1));
  Combo3.Clear();
  Combo3.AddItem("Motion-JPEG（圧縮）");
  Combo3.AddItem("非圧縮");
  if (VideoCompression != 1 && VideoCompression != 2) VideoCompression = 1;
  Combo3.SetListIndex(static_cast<int>(VideoCompression - 1));
  AnimeFolderPath = DataFolder + "/Anime";
  // A folder that cannot be prepared is only reported here, since the replay does not need it.
  // ExportVideo prepares it again and stops if that fails.
  String why;
  if (!engine::PrepareAnimationFolder(AnimeFolderPath, &why))
    vb::MsgBox("フレーム画像のフォルダ（" + AnimeFolderPath + "）を準備できません。\r\n" + why, vb::vbOKOnly, AppTitle);
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // ShowAnimation has normally handed a replay over already; this loads one when the form was
  // opened without it.
  if (!replay_) {
    replay_ = std::make_unique<engine::AnimationReplay>();
    engine::LoadAnimationReplay(*replay_);
  }
  Label1.SetCaption("印刷ピッチ=" + FormatNumberPadded(static_cast<Double>(EffectivePrintPitch()), "##0") +
                    "分ごとに出力します");
  engine::DimensionAnimationCanvas(canvas_);
  crestHeight_.ReDim(10, 10);
  Timer1.SetEnabled(false);
  Timer1.SetInterval(10);
  Line1.SetPoints(GraphOriginX, canvasGraphTop_ + 200, GraphOriginX, canvasGraphTop_ + 400 + PrintGraphHeight);
  Label7.SetCaption("");
  // Setting the range and the value can raise the bar's Change event. The flag keeps that from
  // drawing a step before FitLayout has chosen the canvas scale.
  scrollRedrawSuppressed_ = 1;
  HScroll1.SetMin(static_cast<Integer>(replay_->firstStep));
  HScroll1.SetMax(static_cast<Integer>(replay_->lastStep));
  CurrentReplayStep = replay_->firstStep;
  HScroll1.SetValue(static_cast<Integer>(CurrentReplayStep));
  scrollRedrawSuppressed_ = 0;
  vb::Screen.SetMousePointer(vb::vbDefault);
  // Comes last because it scales the canvas for the loaded replay and draws the background, and so
  // needs both of them in place.
  FitLayout();
}

void AnimationForm::Form_Resize() {
  // A resize can arrive before a replay is loaded, and FitLayout reads the replay.
  if (!replay_) return;
  if (busy_) return;  // a drawing in progress keeps its layout; the next resize lays out again
  FitLayout();
}

void AnimationForm::FitLayout() {
  AnimWindowState = WindowState();
  // A minimized window has no usable size, so the last layout stays.
  if (AnimWindowState == 1) return;
  const bool normal = AnimWindowState == 0;
  const Single pictureHeight = normal ? 8300 : 13500;
  const Single scrollHeight = normal ? 195 : 250;
  const Single barHeight = normal ? 285 : 400;
  // The picture takes what the frames on the right leave, but at least 3000 twips, so that a
  // narrow window does not give it a negative width.
  const Single width = std::max<Single>(Width() - Frame1.Width() - 540, 3000);
  // A maximized window shorter than the designed picture keeps the picture on the screen.
  const Single fitted = std::min<Single>(pictureHeight, std::max<Single>(ScaleHeight() - 60 - scrollHeight - 80, 3000));
  Picture1.Move(180, 60, width, normal ? pictureHeight : fitted);
  Picture2.Move(Picture1.Left(), Picture1.Top(), Picture1.Width(), Picture1.Height());
  Frame2.Move(Width() - 2700, 360, Frame2.Width(), Frame2.Height());
  Frame3.Move(Width() - 2700, Picture1.Top() + Picture1.Height() - Frame3.Height(), Frame3.Width(), Frame3.Height());
  const Single scrollTop = Picture1.Top() + Picture1.Height() + 20;
  HScroll1.Move(Picture1.Left() + 200, scrollTop, Picture1.Width() - 500, scrollHeight);
  ProgressBar1.Move(Picture1.Left(), scrollTop + scrollHeight + 45, Picture1.Width(), barHeight);
  PrintGraphWidth = Picture1.Width() - 1105;
  PrintGraphHeight = normal ? 900 : 1300;
  // The step caption wraps after its hours: two lines over the replay frame, whole at any length.
  Label7.SetWordWrap(true);
  Label7.Move(Frame3.Left(), Frame3.Top() - 540, Frame3.Width(), 510);
  canvasGraphTop_ = Picture1.Height() - PrintGraphHeight + Picture1.Top() - 480;
  // The rainfall axis's foot keeps room under it for a figure standing there and the unit under
  // that figure, each a pixel apart, inside the picture; the band rises by what lacks.
  const Single fontSize = Picture1.FontSize();
  // The font is set to size 7 only to measure the figure and is put back right after; later
  // drawing relies on the size it had.
  Picture1.SetFontSize(7);
  const Double figureHeight = Picture1.TextHeight("R(mm)"), gap = vb::Screen.TwipsPerPixelY();
  Picture1.SetFontSize(fontSize);
  // With a figure 150 twips high and 15 twips to the pixel, this is 300 - 70 + 45 = 275. In a
  // picture with 8300 inside and a graph height of 900, the band may then start at 6925 at the
  // lowest, and the 6980 computed above is raised to that.
  const Double footRoom = 2 * figureHeight - 70 + 3 * gap;
  canvasGraphTop_ = static_cast<Single>(
      std::min<Double>(canvasGraphTop_, std::floor(Picture1.ScaleHeight() - footRoom - PrintGraphHeight - 200)));
  // The scale depends on the picture's final size, so it is chosen after all the moves, and the
  // background is drawn with it.
  engine::ChooseAnimationCanvasScale(*replay_, canvas_, AnimWindowState, Picture1.Width(), Picture1.Height());
  DrawBackground();
  if (HScroll1.Value() != 0) HScroll1.SetValue(0);
}

void AnimationForm::Form_Activate() {
  if (replay_) DrawGraphBand(1);
}

void AnimationForm::Form_QueryUnload(Integer& Cancel, Integer) {
  // Closing while a drawing runs would destroy the form under it. The request is noted and
  // refused; the handler that started the drawing calls Unload once the drawing has returned and
  // busy_ is down, and that second attempt passes.
  if (!busy_) {
    Timer1.SetEnabled(false);
    return;
  }
  // A running drawing finishes its pond first; the window closes as soon as it has stopped.
  closeRequested_ = true;
  Cancel = 1;
}

// Moves the line control that marks the step over the graph band. The export draws the same line
// into its frame at the same x, because a control is not part of the picture's image.
void AnimationForm::PlaceCursor(Long step) {
  const Double x = engine::AnimationCursorX(GraphOriginX, graph_.time, TimeStepMinutes, step);
  Line1.SetPoints(static_cast<Single>(x), canvasGraphTop_ + 200, static_cast<Single>(x),
                  canvasGraphTop_ + 400 + PrintGraphHeight);
}

// Draws all ponds at step n. In export mode each pond makes a frame of its own, so a step of three
// ponds adds three frames, and frame counts them. Returns false only in export mode, when a frame
// could not be added or the window is to close; in the other modes the callers look at
// closeRequested_ themselves.
bool AnimationForm::DrawAndSaveAnimationFrame(Long n, int mode, Long& frame) {
  BusyScope busy(busy_);
  for (Long s = 1; s <= Stages(); ++s) {
    for (Long c = 1; c <= PondsOf(s); ++c) {
      if (mode != engine::kAnimationExport) {
        Label7.SetCaption(engine::AnimationStepCaption(TimeStepMinutes, n, replay_->lastStep));
        DrawPond(s, c, n);
        // Shows the pond at once and lets events in. Whatever handler runs here finds busy_ set
        // and returns.
        vb::DoEvents();
        continue;
      }
      // The export shows its count and handles the window's events at a bounded rate: doing so
      // at every frame, not the drawing or the encoding, would set its pace.
      ++FrameCounter;
      DrawPond(s, c, n);
      Picture2.Move(Picture1.Left(), Picture1.Top(), Picture1.Width(), Picture1.Height());
      // The frame is put together on a copy, so the cursor line drawn below does not stay in
      // Picture1 and show up in later frames.
      Picture2.SetPicture(Picture1.Image());
      const Double x = engine::AnimationCursorX(GraphOriginX, graph_.time, TimeStepMinutes, n);
      Picture2.SetDrawWidth(1);
      Picture2.Line(x, canvasGraphTop_ + 200, x, canvasGraphTop_ + 400 + PrintGraphHeight, vb::QBColor(12));
      if (!AddVideoFrame()) return false;
      ShowExportProgress(frame);
      ++frame;
      if (closeRequested_) return false;
    }
  }
  PlaceCursor(n);
  Line1.SetVisible(true);
  return true;
}

bool AnimationForm::AddVideoFrame() {
  const vb::Picture image = Picture2.Image();
  // Uncompressed frames go straight to the file as whole bitmaps, with no queue.
  if (!compressVideo_) {
    std::string bitmap;
    return vb::PictureBitmapBytes(image, bitmap) && video_.Add(bitmap);
  }
  // Every frame has the picture's size: the head of the first frame's bitmap serves them all.
  if (frameHead_.empty()) {
    std::string bitmap;
    if (!vb::PictureBitmapBytes(image, bitmap) || bitmap.size() < 14) return false;
    std::size_t offBits = 0;  // where the pixels start: the file header's last field
    // The offset is stored with its lowest byte first, so it is put together from byte 13 down to
    // byte 10: the bytes 54, 0, 0, 0 give 54.
    for (int k = 13; k >= 10; --k) offBits = offBits << 8 | static_cast<unsigned char>(bitmap[k]);
    frameHead_ = bitmap.substr(0, std::min(offBits, bitmap.size()));
  }
  // The encoding costs more than the drawing: a few frames are encoded at once, each on its own
  // thread, while the next ones are drawn (an image is read there, never drawn on).
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  // Each task captures its own Picture value, since the local one is gone when this method
  // returns. The thread count above is held between 1 and 4, which also covers a system that
  // reports 0.
  pendingJpegs_.push_back(std::async(std::launch::async, [image] {
    std::string jpeg;
    vb::EncodePictureAsJpeg(image, 90, jpeg);
    return jpeg;
  }));
  // Bounds the images held in memory. With four workers the fifth pending frame makes this wait
  // for the oldest one. Writing always takes the front of the queue, so the frames keep their
  // order even when a later one is encoded sooner.
  return pendingJpegs_.size() <= workers || WriteOldestVideoFrame();
}

bool AnimationForm::WriteOldestVideoFrame() {
  // Waits here until that frame's thread has finished.
  const std::string jpeg = pendingJpegs_.front().get();
  pendingJpegs_.pop_front();
  return video_.Add(frameHead_, jpeg);  // an image that could not be encoded is empty and refused
}

// Empties the queue after the last pass. It must run before the video is closed, or the last few
// frames would be missing.
bool AnimationForm::WritePendingVideoFrames() {
  while (!pendingJpegs_.empty())
    if (!WriteOldestVideoFrame()) return false;
  return true;
}

void AnimationForm::ShowExportProgress(Long framesDone) {
  const auto now = std::chrono::steady_clock::now();
  // At most one update in 100 ms. ExportVideo resets the time before each attempt, so the first
  // frame normally shows at once.
  if (now - progressShownAt_ < std::chrono::milliseconds(100)) return;
  progressShownAt_ = now;
  Label7.SetCaption(engine::AnimationExportCaption(FrameCounter, FrameCaptionTotal));
  ProgressBar1.SetValue(static_cast<Single>(std::min<Long>(framesDone, static_cast<Long>(ProgressBar1.Max()))));
  // During an export this is where a click on the close button gets through;
  // DrawAndSaveAnimationFrame checks for it right after.
  vb::DoEvents();
}

void AnimationForm::HScroll1_Change() {
  // The step is taken over even when nothing is drawn below, so it follows the bar while a run
  // moves it.
  CurrentReplayStep = HScroll1.Value();
  // The export moves the bar itself and draws the step right after.
  if (scrollRedrawSuppressed_ == 1 || ownScroll_ || busy_) return;
  Long unused = 0;
  DrawAndSaveAnimationFrame(CurrentReplayStep, 0, unused);
  if (closeRequested_) Unload();
}

void AnimationForm::HScroll1_Scroll() {
  // Drag events that arrive while a frame is being drawn are dropped, not queued.
  if (busy_) return;
  CurrentReplayStep = HScroll1.Value();
  if (CurrentReplayStep == 0) DrawBackground();
  Long unused = 0;
  DrawAndSaveAnimationFrame(CurrentReplayStep, 0, unused);
  if (closeRequested_) Unload();
}

void AnimationForm::Timer1_Timer() {
  if (busy_) return;
  bool wrapped = false;
  // A run starts one before the first step, so the first tick lands on it. With steps 0 to 240 the
  // ticks draw 0, 1 and so on to 240; the next reaches 241, goes back to 0, draws that once more
  // and stops the timer.
  ++CurrentReplayStep;
  if (CurrentReplayStep < 0 || CurrentReplayStep > replay_->lastStep) {
    CurrentReplayStep = replay_->firstStep;
    wrapped = true;
  }
  // Without this flag the new value would make HScroll1_Change draw the step a first time, before
  // the call below draws it again.
  ownScroll_ = true;
  HScroll1.SetValue(static_cast<Integer>(CurrentReplayStep));
  ownScroll_ = false;
  Long unused = 0;
  DrawAndSaveAnimationFrame(CurrentReplayStep, 2, unused);
  PlaceCursor(CurrentReplayStep);
  if (wrapped) {
    DrawBackground();
    // Back to one before the first step, where the next run expects to begin.
    FrameCounter = replay_->firstStep - 1;
    CurrentReplayStep = replay_->firstStep - 1;
    Timer1.SetEnabled(false);
  }
  if (closeRequested_) Unload();
}

// Serves all three buttons. Playing hands the finished file over and returns; replay and export
// first need both typed counts to be valid. A click during a running drawing is ignored.
void AnimationForm::CreateOrPlayAnimationAvi(int mode) {
  if (busy_) return;
  frameMarkerState_ = 0;
  ExportRunKind = 0;
  if (mode == engine::kAnimationPlay) {
    vb::Screen.SetMousePointer(vb::vbHourglass);
    const String why = engine::PlayAnimationVideo(AnimeFolderPath + "/Movie.avi");
    vb::Screen.SetMousePointer(vb::vbDefault);
    if (!why.empty()) vb::MsgBox(why, vb::vbOKOnly, AppTitle);
    return;
  }
  if (mode != engine::kAnimationExport && mode != engine::kAnimationReplay) {
    vb::Screen.SetMousePointer(vb::vbDefault);
    return;
  }
  if (!TakeTypedCounts()) return;
  if (mode == engine::kAnimationReplay) {
    // With 100 bitmaps per pass and 2 passes the caption counts up to 199.
    FrameCaptionTotal = replay_->bitmapsPerPass * RepeatCount - 1;
    FrameCounter = replay_->firstStep - 1;
    ExportRunKind = engine::AnimationRunKind(mode, replay_->lastStep);
    // Kind 2 draws its single pass right here in a loop, at every step. Otherwise the timer is
    // started and this method returns while the replay goes on tick by tick.
    if (ExportRunKind == 2) {
      Long unused = 0;
      DrawPasses(mode, 1, 1, unused);
    } else {
      DrawBackground();
      CurrentReplayStep = replay_->firstStep - 1;
      FrameCounter = replay_->firstStep - 1;
      Timer1.SetEnabled(true);
    }
  } else {
    ExportVideo();
  }
  if (closeRequested_) Unload();
}

// Runs the given number of passes over every interval-th step and holds busy_ throughout, so
// nothing else draws between two frames. Returns false as soon as a frame fails or the window is
// to close, leaving the rest undrawn.
bool AnimationForm::DrawPasses(int mode, Long interval, Long passes, Long& frame) {
  BusyScope busy(busy_);
  const std::vector<Long> steps = engine::AnimationPassSteps(replay_->firstStep, replay_->lastStep, interval);
  for (Long pass = 1; pass <= passes; ++pass) {
    DrawBackground();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (i + 1 == steps.size()) {
        // Every pass ends on the state it began with.
        DrawBackground();
        FrameCounter = replay_->firstStep - 1;
      }
      // The bar follows the run; the flag keeps its Change event from drawing the step as well.
      ownScroll_ = true;
      HScroll1.SetValue(static_cast<Integer>(steps[i]));
      ownScroll_ = false;
      CurrentReplayStep = steps[i];
      if (!DrawAndSaveAnimationFrame(steps[i], mode, frame) || closeRequested_) return false;
    }
  }
  return true;
}

void AnimationForm::ExportVideo() {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // The destructor brings the normal pointer back on every way out, the early return below
  // included.
  struct Pointer {
    ~Pointer() { vb::Screen.SetMousePointer(vb::vbDefault); }
  } pointer;
  const Long interval = engine::AnimationOutputInterval(TimeStepMinutes, EffectivePrintPitch());
  const auto steps = static_cast<Long>(engine::AnimationPassSteps(replay_->firstStep, replay_->lastStep, interval).size());
  Long ponds = 0;
  for (Long s = 1; s <= Stages(); ++s) ponds += PondsOf(s);
  // One frame for each step, pond and pass: 145 steps of 3 ponds in 2 passes make 870.
  const Long frames = steps * ponds * RepeatCount;
  String why;
  // Frame bitmaps left by an earlier version of the export go; this one writes the video alone.
  if (!engine::PrepareAnimationFolder(AnimeFolderPath, &why)) {
    vb::MsgBox("フレーム画像のフォルダ（" + AnimeFolderPath + "）を準備できないため、AVIファイルを作成できません。\r\n" + why,
               vb::vbOKOnly, AppTitle);
    return;
  }
  compressVideo_ = VideoCompression != 2 && vb::JpegWriterAvailable();
  if (VideoCompression != 2 && !compressVideo_)
    vb::MsgBox("Motion-JPEGの圧縮が使えないため、非圧縮で作成します。", vb::vbOKOnly, AppTitle);
  // The room of the video: its frames uncompressed, or twice the window's picture as a JPEG
  // image each (a frame differs from it by its water and figures only), never more than uncompressed.
  const vb::Picture image = Picture1.Image();
  std::uint64_t frameBytes = engine::AnimationFrameFileBytes(image.PixelWidth(), image.PixelHeight()) - 54;
  // An image of 60,000 bytes is counted as 120,000 per frame. If this trial encoding fails, the
  // uncompressed size stands.
  if (std::string jpeg; compressVideo_ && vb::EncodePictureAsJpeg(image, 90, jpeg))
    frameBytes = std::min<std::uint64_t>(frameBytes, 2 * jpeg.size());
  const std::uint64_t need = engine::AnimationExportBytes(frames, frameBytes);
  const String video = AnimeFolderPath + "/Movie.avi";
  vb::InitAviWriter();
  vb::AviStreamInfo info = vb::GetDefaultAviStreamInfo();
  // Rate over scale gives the frames per second, 10 / 1 for the preset speed.
  info.rate = FramesPerSecond;
  info.scale = 1;
  // Held over the whole loop, message boxes included, so the window cannot close between a failure
  // and the question whether to try again.
  BusyScope busy(busy_);
  // Each round is a complete attempt and sets the counters, the frame head and the progress bar
  // afresh. It ends on success, on too little room, on a request to close, or when the user
  // declines another try.
  for (;;) {
    if (!engine::AnimationFolderHasRoom(AnimeFolderPath, need)) {
      vb::MsgBox("ディスクの空き容量が足りないため、AVIファイルを作成できません。\r\n必要な空き容量：" +
                     std::to_string(need / (1024 * 1024) + 1) + " MB",
                 vb::vbOKOnly, AppTitle);
      break;
    }
    FrameCaptionTotal = replay_->bitmapsPerPass * RepeatCount - 1;
    FrameCounter = replay_->firstStep - 1;
    ExportRunKind = 2;
    // The picture may have changed its size since the last export, so a head kept from then could
    // be wrong.
    frameHead_.clear();
    progressShownAt_ = {};
    ProgressBar1.SetMin(1);
    // At least 2, to keep the maximum above the minimum of 1 even for a single frame.
    ProgressBar1.SetMax(static_cast<Single>(std::max<Long>(frames, 2)));
    ProgressBar1.SetVisible(true);
    Long frame = 1;
    // The order matters: open, draw, then write the frames still being encoded. The first step
    // that fails skips the rest.
    const bool drawn = video_.Open(video, info, compressVideo_) &&
                       DrawPasses(engine::kAnimationExport, interval, RepeatCount, frame) && WritePendingVideoFrames();
    pendingJpegs_.clear();  // after a failure: the frames still being encoded are waited for and dropped
    // An attempt counts as done only when closing the file succeeds too; otherwise what was
    // written is discarded below.
    if (drawn && video_.Close()) {
      vb::MsgBox("AVIファイルを作成しました。");
      break;
    }
    video_.Discard();
    if (closeRequested_) break;  // the window closes: nothing to ask
    if (vb::MsgBox("AVIファイルの作成に失敗しました。\r\n再度、作成しますか？", vb::vbYesNo) != vb::vbYes) break;
  }
  ProgressBar1.SetVisible(false);
  Label7.SetCaption("");
}

// Accepts a whole number from 1 to upper. Val reads the number at the start of the text, so "12x"
// is taken as 12 and the box is rewritten to show it, while an empty box, "0", "2.5" or a number
// above upper is refused. On refusal value keeps its old content and the box shows it again.
bool AnimationForm::TakeTypedCount(vb::ComboBox& box, Long& value, Long upper, const char* message) {
  const String typed = vb::Trim(box.Text());
  const Double v = vb::Val(typed);
  const bool whole = !typed.empty() && v == std::floor(v) && v >= 1 && v <= upper;
  if (whole) {
    if (box.ListIndex() != static_cast<int>(v) - 1) box.SetListIndex(static_cast<int>(v) - 1);
    box.SetText(CountText(static_cast<Long>(v)));
    value = static_cast<Long>(v);
    return true;
  }
  vb::Beep();
  vb::MsgBox(message, vb::vbOKOnly, AppTitle);
  box.SetText(CountText(value));
  return false;
}

bool AnimationForm::TakeTypedCounts() {
  // Stops at the first count that is refused, so the user gets one message at a time.
  return TakeTypedCount(Combo1, FramesPerSecond, 30, kRateMessage) &&
         TakeTypedCount(Combo2, RepeatCount, 10, kRepeatMessage);
}

}  // namespace animation
