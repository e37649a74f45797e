/*
 * Builds one-stream AVI videos from bitmap files, either from a folder or list in one call or
 * frame by frame through a stream object. Both routes cut the format block out of each bitmap,
 * complete the stream header from the first one and pass frames, numbered from zero, to an
 * AviFileWriter. The compressor, yield callback, progress displays and RIFF limit live in one
 * process-wide state that has no lock. The list writer refuses to run before InitAviWriter, since
 * the default header is filled there. Once a video has been started, a failure ends in its
 * removal.
 */
#include "platform/runtime/avi_writer.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/runtime/vb.h"

namespace vb {

namespace {

// Settings that outlive a single video. The two display pointers are borrowed and never deleted
// here, so their owner must detach them before destroying the displays.
struct WriterState {
  AviStreamInfo defaults;
  bool initialised = false;
  AviProgressBar* bar = nullptr;
  AviProgressCaption* caption = nullptr;
  Long style = kAviProgressCount;
  // The frame total as last announced, before the bar's lower bound is applied; captions divide by
  // it or print it.
  Long maximum = 0;
  std::function<void()> yield;
  AviJpegCompressor jpeg;
  std::uint64_t riffLimit = AviFileWriter::kDefaultRiffLimit;
};

WriterState& State() {
  static WriterState state;
  return state;
}

void Yield() {
  // Calling an empty std::function throws, so a program that sets no callback depends on this
  // test.
  if (State().yield) State().yield();
}

String WithoutTrailingSlash(std::string_view path) {
  String p = Trim(path);
  // Removes one slash at most and keeps a lone "/", which would otherwise become an empty path.
  if (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// Assembles little-endian bytes whatever the host's order: 36 00 00 00 (hex) gives 54. The top
// byte is widened to unsigned first, because shifting a value of 0x80 or more by 24 would not fit
// a signed int.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The bitmap's pixel offset and its format block (information header and colour table).
bool ReadBitmapHead(std::FILE* f, std::uint32_t& offBits, std::string& block) {
  unsigned char head[14];
  if (std::fread(head, 1, 14, f) != 14) return false;
  offBits = U32(head + 10);
  // The smallest offset is 54, a 14-byte file header plus a 40-byte information header. Later
  // reads at positions 4, 8 and 20 of the block rely on this minimum, and the upper bound of 1 MiB
  // limits the allocation below.
  if (offBits < 14 + 40 || offBits > (1u << 20)) return false;
  block.assign(offBits - 14, '\0');
  return std::fread(block.data(), 1, block.size(), f) == block.size();
}

// The frame format of a Motion-JPEG stream of the bitmap's size: a bare information header with
// the compression "MJPG", 24 bits a pixel decoded, and no colour table.
std::string MotionJpegFormat(const std::string& bitmapBlock) {
  std::string block = bitmapBlock.substr(0, 40);
  auto put32 = [&block](std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) block[at + k] = static_cast<char>(v >> (8 * k));
  };
  auto get32 = [&block](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, block.data() + at, 4);
    return v;
  };
  // A negative height marks a bitmap stored top row first; only the magnitude is kept, so -480
  // becomes 480.
  const std::int32_t width = get32(4), height = get32(8) < 0 ? -get32(8) : get32(8);
  put32(0, 40);
  put32(8, static_cast<std::uint32_t>(height));  // JPEG rows run top down; the header says so positively
  block[12] = 1, block[13] = 0;                   // planes
  block[14] = 24, block[15] = 0;                  // bits a pixel
  std::memcpy(block.data() + 16, "MJPG", 4);
  // The size of a decoded frame at three bytes a pixel: 640 by 480 gives 921600.
  put32(20, static_cast<std::uint32_t>(width * 3 * height));
  put32(32, 0);  // colours used
  put32(36, 0);  // colours important
  return block;
}

}  // namespace

bool InitAviWriter() {
  WriterState& s = State();
  if (s.initialised) return false;
  // Displays attached before this call are dropped, but the compressor, yield callback and RIFF
  // limit are left alone and may be set earlier.
  s.bar = nullptr;
  s.caption = nullptr;
  s.defaults = AviStreamInfo{};
  s.defaults.fccType = "vids";
  s.defaults.scale = 1;
  s.defaults.rate = 1;
  s.defaults.quality = -1;
  // Three characters and 61 spaces make 64 characters. In UTF-8 that is 70 bytes, as each kana
  // takes three.
  s.defaults.name = "ビデオ" + String(61, ' ');
  s.initialised = true;
  return true;
}

bool SetAviProgressControls(AviProgressBar* bar, AviProgressCaption* caption, Long style) {
  WriterState& s = State();
  if (bar) s.bar = bar;
  if (caption) s.caption = caption;
  // The style is replaced even when both pointers are null, so such a call changes the caption
  // style alone.
  s.style = style;
  return true;
}

void DetachAviProgressControls() {
  State().bar = nullptr;
  State().caption = nullptr;
}

void SetAviYield(std::function<void()> yield) { State().yield = std::move(yield); }

AviStreamInfo GetDefaultAviStreamInfo() { return State().defaults; }

void SetAviJpegCompressor(AviJpegCompressor compressor) { State().jpeg = std::move(compressor); }

void SetAviRiffLimit(std::uint64_t bytes) { State().riffLimit = bytes; }

// The bar goes first, and when it refuses, the caption keeps its old text; for action 1 the stored
// maximum then stays too. The yield runs in every case, even for an unknown action.
bool UpdateAviProgress(int action, Long value) {
  WriterState& s = State();
  bool ok = true;
  switch (action) {
    case 0:
      if (s.bar && !s.bar->SetMinimum(1)) {
        ok = false;
        break;
      }
      if (s.caption && !s.caption->SetCaption("")) ok = false;
      break;
    case 1:
      // The bar's minimum is 1, so its maximum is held at 2 or more. With one frame the bar gets 2
      // while the caption still reads "(0/1)".
      if (s.bar && !s.bar->SetMaximum(value > 1 ? value : 2)) {
        ok = false;
        break;
      }
      s.maximum = value;
      if (s.caption && !s.caption->SetCaption(s.style == kAviProgressPercent ? String("(0%)")
                                                                           : "(0/" + std::to_string(value) + ")")) {
        ok = false;
      }
      break;
    case 2: {
      if (s.bar && !s.bar->SetValue(value)) {
        ok = false;
        break;
      }
      String text = "(";
      if (s.style == kAviProgressPercent) {
        // The cast makes this a floating-point division: 3 of 12 gives 25, where integers would
        // give 0. A maximum of zero shows 0% instead of dividing by it.
        const Double percent = s.maximum != 0 ? Round(static_cast<Double>(value) / s.maximum * 100.0) : 0.0;
        text += std::to_string(static_cast<long long>(percent));
        text += "%)";
      } else {
        text += std::to_string(value);
        text += '/';
        text += std::to_string(s.maximum);
        text += ')';
      }
      if (s.caption && !s.caption->SetCaption(text)) ok = false;
      break;
    }
    default:
      ok = false;
  }
  Yield();
  return ok;
}

bool HasListedExtension(std::string_view name, std::string_view extensions) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 >= name.size()) return false;
  const String ext = UCase(name.substr(dot + 1));
  // The bars around the extension force a whole-word match: "photo.bmp" is looked up as "|BMP|",
  // so "photo.bm" does not match a list of "|BMP|".
  return UCase(extensions).find("|" + ext + "|") != String::npos;
}

bool ProbePathExists(std::string_view path, bool& isFile) {
  const String p = WithoutTrailingSlash(path);
  if (p.empty()) return false;
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) return false;
  // Whatever is not a folder counts as a file, devices and pipes included; stat follows links, so
  // a link to a folder is a folder.
  isFile = !S_ISDIR(st.st_mode);
  return true;
}

bool ListFilesByExtension(std::string_view folder, std::vector<String>& files, std::string_view extensions) {
  files.clear();
  const String dir = WithoutTrailingSlash(folder);
  if (dir.empty()) return false;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  while (const dirent* e = ::readdir(d)) {
    const String name = Trim(e->d_name);
    if (name.empty() || name == "." || name == "..") continue;
    const String full = dir + "/" + name;
    struct stat st;
    // A dangling link fails the stat and is skipped without ending the listing. Names arrive in
    // directory order, so callers that need an order must sort.
    if (::stat(full.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (extensions.empty() || HasListedExtension(name, extensions)) files.push_back(full);
  }
  ::closedir(d);
  return true;
}

bool ShellSortStrings(std::vector<String>& texts, Long count) {
  if (count > static_cast<Long>(texts.size())) count = static_cast<Long>(texts.size());
  // Each gap is bubble sorted until a pass makes no swap, and the final gap of 1 leaves the list
  // fully ordered. Five entries use the gaps 2 and 1.
  for (Long gap = count / 2; gap > 0; gap /= 2) {
    Long limit = count - gap;
    Long last;
    do {
      last = 0;
      for (Long i = 0; i < limit; ++i) {
        if (texts[i] > texts[i + gap]) {
          std::swap(texts[i], texts[i + gap]);
          last = i + 1;
        }
      }
      // Pairs beyond the last swap are already in order, so the next pass can stop earlier. With
      // five entries and a gap of 2, the first pass covers i = 0 to 2; a last swap at i = 2 leaves
      // only i = 0 to compare.
      limit = last - gap;
    } while (last > 0);
  }
  return true;
}

namespace {

std::int32_t BlockI32(const std::string& block, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, block.data() + at, 4);
  return v;
}

// The stream header of a video of bitmaps of the format block: one video stream of the block's
// frame size, a rate of 1 to 30, uncompressed frames of the block's image size or Motion-JPEG.
void CompleteStreamInfo(AviStreamInfo& info, const std::string& block, bool compress) {
  info.fccType = "vids";
  // A rate outside the range becomes 1 instead of the nearest bound: 60 gives 1, not 30.
  if (info.rate < 1 || info.rate > 30) info.rate = 1;
  // A Motion-JPEG stream's frames vary in size: the writer takes the largest as the buffer.
  info.fccHandler = compress ? "MJPG" : "";
  info.suggestedBufferSize = compress ? 0 : BlockI32(block, 20);
  info.frameLeft = 0;
  info.frameTop = 0;
  info.frameRight = BlockI32(block, 4);
  info.frameBottom = BlockI32(block, 8);
}

}  // namespace

bool WriteAviFromBitmapList(Long frameLimit, const std::vector<String>& files, std::string_view aviPath,
                            AviStreamInfo& info, bool compress, bool perFrameFormats) {
  if (files.empty()) return false;
  // Without a compressor attached the frames stay uncompressed.
  compress = compress && State().jpeg;
  const Long first = 0;
  Long last = static_cast<Long>(files.size()) - 1;
  // With ten files and a limit of 3, last is 2 and frames 0 to 2 are written. A limit of at least
  // the list's size changes nothing.
  if (frameLimit != 0 && frameLimit < static_cast<Long>(files.size())) last = first + frameLimit - 1;
  UpdateAviProgress(0, 0);
  const String path = Trim(aviPath);
  if (path.empty() || !State().initialised) return false;
  // Progress values are indexes from 0, so ten files announce 9 and the last one shows "(9/9)". A
  // single file would announce 0, hence the extra one.
  UpdateAviProgress(1, first == last ? last + 1 : last);

  std::string kept;
  std::uint32_t offBits = 0;
  {
    // The first file is opened ahead of the loop only because the stream header needs its frame
    // size; the loop reads it again as frame 0.
    File f(std::fopen(files[first].c_str(), "rb"));
    if (!f || !ReadBitmapHead(f.get(), offBits, kept)) return false;
  }
  AviFileWriter avi;
  avi.SetRiffLimit(State().riffLimit);
  info.length = last - first + 1;
  CompleteStreamInfo(info, kept, compress);
  if (!avi.Create(path, info)) return false;

  bool ok = true;
  bool haveFormat = false;
  std::vector<char> bits;
  for (Long i = first; ok && i <= last; ++i) {
    Yield();
    // The result is ignored, so a display that refuses a value does not stop the video.
    UpdateAviProgress(2, i - first);
    bool isFile = false;
    // A file that has vanished since the listing is passed over without failing. Its number is not
    // reused: if the second file is gone, the third is still written as frame 2.
    if (!ProbePathExists(files[i], isFile) || !isFile) continue;
    File f(std::fopen(files[i].c_str(), "rb"));
    std::string block;
    if (!f || !ReadBitmapHead(f.get(), offBits, block)) {
      ok = false;
      break;
    }
    if (!perFrameFormats) {
      // With one shared format, the first bitmap read in the loop supplies the block for all
      // frames. The image size below then comes from that block too, so each later file must hold
      // at least that many bytes after its own pixel offset.
      if (!haveFormat) kept = block;
      block = kept;
    }
    haveFormat = true;
    if (!avi.SetFormat(i - first, compress ? MotionJpegFormat(block) : block)) {
      ok = false;
      break;
    }
    const std::int32_t size = BlockI32(block, 20);
    // The image the header claims must lie in the file: a damaged header allocates nothing.
    struct stat st{};
    if (size <= 0 || ::fstat(::fileno(f.get()), &st) != 0 || st.st_size < static_cast<off_t>(offBits) ||
        size > st.st_size - static_cast<off_t>(offBits)) {
      ok = false;
      break;
    }
    if (compress) {
      std::string jpeg;
      // The compressor receives the path, not the pixels. An empty image counts as a failure even
      // if it reports success, and the loop condition then ends the run.
      if (!State().jpeg(files[i], jpeg) || jpeg.empty() || !avi.WriteFrame(i - first, jpeg.data(), jpeg.size(), true))
        ok = false;
      continue;
    }
    bits.resize(static_cast<std::size_t>(size));
    if (::fseeko(f.get(), static_cast<off_t>(offBits), SEEK_SET) != 0 ||
        std::fread(bits.data(), 1, bits.size(), f.get()) != bits.size() ||
        !avi.WriteFrame(i - first, bits.data(), bits.size(), true)) {
      ok = false;
    }
  }
  // Closing comes first, even after a failure, so the removal below acts on a file the writer is
  // done with.
  if (!avi.Close()) ok = false;
  if (!ok) ::remove(path.c_str());
  return ok;
}

bool AviFrameStream::Open(std::string_view aviPath, const AviStreamInfo& info, bool compress) {
  // Drops an unfinished earlier video. One that was closed successfully stays, because Close has
  // cleared created_.
  Discard();
  path_ = Trim(aviPath);
  info_ = info;
  compress_ = compress;
  frames_ = 0;
  failed_ = path_.empty();
  // The file is made with the first frame, whose bitmap gives the stream its format.
  return !failed_;
}

bool AviFrameStream::Add(std::string_view bitmap, std::string_view jpeg) {
  if (failed_ || path_.empty()) return false;
  // Failure is assumed until the frame is written, so each early return below leaves the stream
  // refusing further frames.
  failed_ = true;
  // A bitmap file: its header, the format block up to the pixels and the image the block claims.
  if (bitmap.size() < 14 + 40) return false;
  const std::uint32_t offBits = U32(reinterpret_cast<const unsigned char*>(bitmap.data()) + 10);
  if (offBits < 14 + 40 || offBits > bitmap.size()) return false;
  const std::string block(bitmap.substr(14, offBits - 14));
  const std::int32_t size = BlockI32(block, 20);
  // A compressed frame needs the bitmap's head only; an uncompressed one takes its pixels.
  if (size <= 0 || (!compress_ && static_cast<std::uint64_t>(size) > bitmap.size() - offBits)) return false;
  if (frames_ == 0) {
    CompleteStreamInfo(info_, block, compress_);
    avi_.SetRiffLimit(State().riffLimit);
    if (!avi_.Create(path_, info_)) return false;
    // Set before the format is stored, so that a failure in SetFormat still leaves Discard a file
    // to remove.
    created_ = true;
    if (!avi_.SetFormat(0, compress_ ? MotionJpegFormat(block) : block)) return false;
    // Keeps the bitmap's own block, not its MJPG form, because later frames are compared byte for
    // byte with it. A different colour table or image size is refused even at equal dimensions.
    format_ = block;
  } else if (block != format_) {
    return false;  // one stream keeps the format of its first frame
  }
  const bool written = compress_ ? !jpeg.empty() && avi_.WriteFrame(frames_, jpeg.data(), jpeg.size(), true)
                                 : avi_.WriteFrame(frames_, bitmap.data() + offBits, static_cast<std::size_t>(size), true);
  if (!written) return false;
  ++frames_;
  failed_ = false;
  return true;
}

bool AviFrameStream::Close(AviStreamInfo* completed) {
  bool ok = !failed_ && frames_ > 0 && avi_.IsOpen();
  if (avi_.IsOpen() && !avi_.Close()) ok = false;
  if (!ok) {
    Discard();
    return false;
  }
  // The count is known only now; it goes into the header copy handed to the caller.
  info_.length = frames_;
  if (completed) *completed = info_;
  created_ = false;  // the finished video stays
  // An empty path makes Add refuse until the next Open.
  path_.clear();
  return true;
}

void AviFrameStream::Discard() {
  if (created_) avi_.Discard();
  created_ = false;
  path_.clear();
  frames_ = 0;
  failed_ = false;
}

bool MakeAviFromBitmapFolder(std::string_view folder, std::string_view aviPath, AviStreamInfo& info,
                             bool compress, bool perFrameFormats) {
  const String dir = Trim(folder);
  bool isFile = false;
  if (dir.empty() || !ProbePathExists(dir, isFile) || isFile) return false;
  std::vector<String> files;
  if (!ListFilesByExtension(dir, files, "|BMP|") || files.empty()) return false;
  // The sort fixes the frame order. All paths share the folder prefix, so names decide, byte by
  // byte: "10.bmp" comes before "2.bmp".
  ShellSortStrings(files, static_cast<Long>(files.size()));
  return WriteAviFromBitmapList(static_cast<Long>(files.size()), files, aviPath, info, compress, perFrameFormats);
}

}  // namespace vb
