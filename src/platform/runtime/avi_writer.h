#pragma once
// Turns a folder of equally sized bitmap files into an AVI video of one stream, uncompressed or
// Motion-JPEG through a frame compressor the caller attaches, one key frame per bitmap, with progress on an attached bar and caption. One writer for the program
// run; the caller attaches its displays through the two small interfaces below.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/avi_file.h"
#include "platform/runtime/vb_types.h"

namespace vb {

class AviProgressBar {
 public:
  virtual ~AviProgressBar() = default;
  // False when the bar refuses the value (for example one below its minimum).
  virtual bool SetMinimum(Long value) = 0;
  virtual bool SetMaximum(Long value) = 0;
  virtual bool SetValue(Long value) = 0;
};

class AviProgressCaption {
 public:
  virtual ~AviProgressCaption() = default;
  virtual bool SetCaption(const String& text) = 0;
};

// Caption styles: "(n/N)" or "(p%)".
constexpr Long kAviProgressCount = 0;
constexpr Long kAviProgressPercent = 1;

// First call of the run: detaches the progress displays, fills the default stream header and
// gives true; later calls change nothing and give false.
bool InitAviWriter();
// Attaches the displays that are given (null leaves that slot as it was) and stores the style.
bool SetAviProgressControls(AviProgressBar* bar, AviProgressCaption* caption, Long style);
// Detaches both displays (a window that owned them closes).
void DetachAviProgressControls();
// The message-loop yield called before every frame and after every progress update.
void SetAviYield(std::function<void()> yield);
AviStreamInfo GetDefaultAviStreamInfo();
// Encodes the bitmap file as one JPEG image (false: it could not). The runtime has no image
// codec; the screens attach one. Without it, a compressed video is written uncompressed.
using AviJpegCompressor = std::function<bool(const String& bitmapPath, std::string& jpeg)>;
void SetAviJpegCompressor(AviJpegCompressor compressor);

// Lists the folder's ".BMP" files, sorts them by name and writes them as frames: compress makes
// a Motion-JPEG stream ("MJPG", each frame a JPEG image through the attached compressor, when one
// is attached), else the frames stay uncompressed. True when the video was written; a video that failed is removed.
bool MakeAviFromBitmapFolder(std::string_view folder, std::string_view aviPath, AviStreamInfo& info,
                             bool compress, bool perFrameFormats);
// Writes the listed bitmaps (at most frameLimit, 0 = all) as frames at their list positions.
bool WriteAviFromBitmapList(Long frameLimit, const std::vector<String>& files, std::string_view aviPath,
                            AviStreamInfo& info, bool compress, bool perFrameFormats);

// Writes a video frame by frame as the frames are drawn, with the stream header the folder writer
// gives its videos: the first frame's bitmap fixes the frame format; nothing but the video is
// written. A failure removes the video.
class AviFrameStream {
 public:
  AviFrameStream() = default;
  ~AviFrameStream() { Discard(); }
  AviFrameStream(const AviFrameStream&) = delete;
  AviFrameStream& operator=(const AviFrameStream&) = delete;

  // Starts a video at the path; compress makes a Motion-JPEG stream. False for a blank path.
  bool Open(std::string_view aviPath, const AviStreamInfo& info, bool compress);
  // The next frame: a bitmap file's bytes (held in memory) and, in a compressed stream, its JPEG
  // image, where the bitmap's head (file header and format block) is enough. False when the file cannot be written, the bitmap is damaged or its format differs
  // from the first frame's; the stream then takes no more frames.
  bool Add(std::string_view bitmap, std::string_view jpeg = {});
  // Completes headers and indexes; the header as written goes to completed. False (the video
  // removed) after any failure or without a frame.
  bool Close(AviStreamInfo* completed = nullptr);
  // Stops and removes a video that must not be left half written.
  void Discard();
  Long Frames() const { return frames_; }

 private:
  AviFileWriter avi_;
  AviStreamInfo info_;
  String path_;
  std::string format_;
  bool compress_ = false;
  bool failed_ = false;
  bool created_ = false;  // the file exists and is removed unless it is completed
  Long frames_ = 0;
};

// Fills files with folder + "/" + name of every file (not folder) whose extension is in the list
// ("|BMP|"; empty accepts every file). False when the folder cannot be searched.
bool ListFilesByExtension(std::string_view folder, std::vector<String>& files, std::string_view extensions);
bool HasListedExtension(std::string_view name, std::string_view extensions);
// True when the path exists; isFile tells a file from a folder (untouched when not found).
bool ProbePathExists(std::string_view path, bool& isFile);
// Sorts the first count entries ascending by exact byte comparison.
bool ShellSortStrings(std::vector<String>& texts, Long count);
// action 0 reset, 1 set maximum, 2 set value. False when a display refused the update.
bool UpdateAviProgress(int action, Long value);

// The RIFF size limit of written videos (tests lower it to reach the extension chunks).
void SetAviRiffLimit(std::uint64_t bytes);

}  // namespace vb
