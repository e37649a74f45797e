#pragma once
// The replay of a finished routing run: the pond network with its water, discharges and the
// rainfall band redrawn step by step with the scroll bar or the timer, and its export as an AVI
// video, each frame written into it as it is drawn, that the desktop's default player opens.
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation_graph.h"
#include "engine/animation_replay.h"
#include "engine/array_guard.h"
#include "platform/forms/vbforms.h"
#include "platform/runtime/avi_writer.h"

namespace animation {

class AnimationForm : public vb::Form {
 public:
  AnimationForm();

  vb::PictureBox Picture1{*this, "Picture1"};
  vb::Line Line1{Picture1, "Line1"};
  vb::PictureBox Picture2{*this, "Picture2"};
  vb::HScrollBar HScroll1{*this, "HScroll1"};
  vb::Label Label7{*this, "Label7"};
  vb::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  vb::Timer Timer1{*this, "Timer1"};
  vb::Frame Frame3{*this, "Frame3"};
  vb::CommandButton Command2{Frame3, "Command2"};
  vb::Label Label2{Frame3, "Label2"};
  vb::Frame Frame2{*this, "Frame2"};
  vb::Frame Frame1{Frame2, "Frame1"};
  vb::ControlArray<vb::Label> Label6{"Label6"};
  vb::ComboBox Combo1{Frame1, "Combo1"};
  vb::ComboBox Combo2{Frame1, "Combo2"};
  vb::ComboBox Combo3{Frame1, "Combo3"};
  vb::Label Label1{Frame1, "Label1"};
  vb::ControlArray<vb::CommandButton> Command1{"Command1"};
  vb::Image Image1{Frame2, "Image1"};

  // The replay of the network, loaded by the named entry before the window shows (or by the load).
  void TakeReplay(std::unique_ptr<engine::AnimationReplay> replay) { replay_ = std::move(replay); }
  const engine::AnimationReplay& Replay() const { return *replay_; }
  const engine::AnimationCanvas& Canvas() const { return canvas_; }
  // Drawn height of a pond's partition crest (or side-weir crest) above its bottom line.
  vb::Double CrestHeight(vb::Long stage, vb::Long pond) const { return engine::At(crestHeight_, stage, pond); }

  // Mode 1 export, 2 on-screen replay, 3 play the video.
  void CreateOrPlayAnimationAvi(int mode);
  // Every pond of the network at the step; mode 1 also writes one video frame per pond (frame is
  // the next frame's number). False when the video did not take a frame.
  bool DrawAndSaveAnimationFrame(vb::Long step, int mode, vb::Long& frame);
  // The static schematic and the frame of the rainfall band.
  void DrawBackground();
  // The time-dependent part of one pond at the step.
  void DrawPond(vb::Long stage, vb::Long pond, vb::Long step);
  // The rainfall band: scales only (pattern 1) or drawn (pattern 2).
  void DrawGraphBand(int pattern);
  // The texts the band was last drawn with, each with the box of its characters (twips).
  struct BandText {
    vb::String text;
    vb::Double left, top, right, bottom;
  };
  const std::vector<BandText>& GraphBandTexts() const { return bandTexts_; }
  // The level and volume units over the ponds and the top figures under them.
  const std::vector<BandText>& PondTexts() const { return pondTexts_; }

  // True while a drawing or an export runs: ticks, scrolls and run buttons are ignored then.
  bool Busy() const { return busy_; }
  vb::Long CurrentReplayStep = 0;
  vb::Long FrameCounter = 0;
  vb::Long FrameCaptionTotal = 0;
  vb::Long ExportRunKind = 0;
  vb::String AnimeFolderPath;
  static vb::Long FramesPerSecond;
  static vb::Long RepeatCount;
  // 1 Motion-JPEG (the default), 2 uncompressed frames.
  static vb::Long VideoCompression;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(vb::Integer& Cancel, vb::Integer UnloadMode) override;

 private:
  void HScroll1_Change();
  void HScroll1_Scroll();
  void Timer1_Timer();
  void PlaceCursor(vb::Long step);
  // Draws the export's frames into the video; asks whether to try again when the video fails.
  void ExportVideo();
  // Passes of the run at the interval, each ending on its first step again. False when the video
  // did not take a frame or the window is closing.
  bool DrawPasses(int mode, vb::Long interval, vb::Long passes, vb::Long& frame);
  // Puts the drawn frame (Picture2) into the video; a compressed frame is encoded on a worker
  // thread while the next frames are drawn, and written in drawing order.
  bool AddVideoFrame();
  // Writes the oldest encoded frame, or every one still pending.
  bool WriteOldestVideoFrame();
  bool WritePendingVideoFrames();
  // The export's count and bar, and the window's events, at most every tenth of a second (and at
  // the first frame) rather than at every frame.
  void ShowExportProgress(vb::Long framesDone);
  // Takes a typed frame rate or repeat count that the list holds; another is refused with its
  // message and the box shows the value in use again.
  bool TakeTypedCount(vb::ComboBox& box, vb::Long& value, vb::Long upper, const char* message);
  bool TakeTypedCounts();
  void FitLayout();

  std::unique_ptr<engine::AnimationReplay> replay_;
  engine::AnimationCanvas canvas_;
  engine::AnimationGraphScale graph_;
  vb::Long scrollRedrawSuppressed_ = 0;
  vb::Long frameMarkerState_ = 0;
  bool busy_ = false;
  bool ownScroll_ = false;
  bool closeRequested_ = false;
  // Heights the background leaves for the frames; the partition crest is kept per pond.
  vb::Double channelDrop_ = 0, levelBase_ = 0;
  vb::Double channelTopHeight_ = 0, pondTopHeight_ = 0, riverBedHeight_ = 0, pondBottomHeight_ = 0;
  vb::Array<vb::Double, 2> crestHeight_;
  vb::Single canvasGraphTop_ = 0;
  std::vector<BandText> bandTexts_;
  std::vector<BandText> pondTexts_;
  // The video of a running export, and the head of its frame bitmaps (the same for every frame).
  vb::AviFrameStream video_;
  bool compressVideo_ = false;
  std::string frameHead_;
  std::deque<std::future<std::string>> pendingJpegs_;
  std::chrono::steady_clock::time_point progressShownAt_;
};
inline vb::FormRef<AnimationForm> Animation;

// The named entry: loads the replay and shows the window modally, or explains why it cannot.
void ShowAnimation();

}  // namespace animation
