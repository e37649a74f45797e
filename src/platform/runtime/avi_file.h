#pragma once
// A RIFF AVI file of one video stream (uncompressed, or compressed frames such as Motion-JPEG), written frame by frame without holding the
// frames, and a reader that checks such a file. Beyond the RIFF size limit (1 GB, lower in tests)
// the writer goes on in "AVIX" extension chunks with a super index, so large exports stay
// readable by common players.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/vb_types.h"

namespace vb {

// The stream header as the caller fills it; the writer completes length and buffer size.
struct AviStreamInfo {
  std::string fccType = "vids";
  std::string fccHandler;  // four characters or empty
  Long scale = 1;
  Long rate = 1;
  Long quality = -1;
  Long length = 0;
  Long suggestedBufferSize = 0;
  Long frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  String name;  // UTF-8; written in CP932, trailing blanks dropped
};

class AviFileWriter {
 public:
  static constexpr std::uint64_t kDefaultRiffLimit = 1024ull * 1024 * 1024;

  AviFileWriter() = default;
  ~AviFileWriter();
  AviFileWriter(const AviFileWriter&) = delete;
  AviFileWriter& operator=(const AviFileWriter&) = delete;

  // Creates (or truncates) the file. False when it cannot be made.
  bool Create(std::string_view path, const AviStreamInfo& info);
  // The frame format (bitmap information header and any colour table). The first call fixes the
  // stream's format; a later block must be the same, as the stream cannot change it.
  bool SetFormat(Long position, std::string_view block);
  // Writes one frame at position; positions left out before it stay empty frames. Positions must
  // grow. False on a write error or when no format was set.
  bool WriteFrame(Long position, const void* bits, std::size_t size, bool keyFrame = true);
  // Completes headers and indexes and closes the file; false on a write error.
  bool Close();
  // Closes and deletes a file that must not be left half written.
  void Discard();

  bool IsOpen() const { return file_ != nullptr; }
  void SetRiffLimit(std::uint64_t bytes) { riffLimit_ = bytes; }

 private:
  struct Entry {
    std::uint64_t offset;  // of the chunk data
    std::uint32_t size;
    bool key;
  };
  bool WriteHeaders();
  bool StartSegment();
  bool EndSegment();
  bool WriteChunk(const void* bits, std::uint32_t size, bool key);
  bool Put(const void* data, std::size_t size);
  bool PutU32(std::uint32_t v);
  bool PutU16(std::uint16_t v);
  bool PutU64(std::uint64_t v);
  bool PutFcc(std::string_view fcc);
  bool PatchU32(std::uint64_t at, std::uint32_t v);
  std::uint64_t Tell() const { return pos_; }

  std::FILE* file_ = nullptr;
  String path_;
  AviStreamInfo info_;
  std::string format_;
  std::string chunkId_ = "00db";
  bool headerWritten_ = false;
  bool failed_ = false;
  std::uint64_t pos_ = 0;
  std::uint64_t riffLimit_ = kDefaultRiffLimit;
  Long nextPosition_ = 0;
  std::uint32_t maxFrame_ = 0;
  // Header fields patched at the end.
  std::uint64_t avihAt_ = 0, strhAt_ = 0, indxAt_ = 0, dmlhAt_ = 0;
  // The current RIFF segment.
  std::uint64_t riffAt_ = 0, moviAt_ = 0;
  std::vector<Entry> segment_;
  std::vector<Entry> first_;  // the first segment's frames, for the old index
  struct Super {
    std::uint64_t offset;
    std::uint32_t size;
    std::uint32_t duration;
  };
  std::vector<Super> supers_;
  std::uint32_t firstSegmentFrames_ = 0;
  bool inFirstSegment_ = true;
};

// What a reader finds in an AVI file.
struct AviFileInfo {
  Long riffCount = 0;       // "AVI " plus "AVIX" segments
  Long headerFrames = 0;    // main header's total frames (first segment)
  Long odmlFrames = -1;     // extended header's total frames, -1 without one
  Long streamLength = 0;    // stream header's length
  Long streams = 0;
  Long microSecPerFrame = 0;
  std::string fccType;
  std::string fccHandler;         // of the stream header
  std::string formatCompression;  // of the format block: four zero bytes when uncompressed
  Long scale = 0, rate = 0;
  Long width = 0, height = 0;  // of the main header
  Long formatSize = 0;         // of the stream format block
  Long formatWidth = 0, formatHeight = 0, formatBitCount = 0;
  Long frameChunks = 0;        // "00db" or "00dc" chunks in all "movi" lists, empty ones included
  Long emptyFrames = 0;
  Long oldIndexEntries = 0, oldIndexKeyFrames = 0;
  Long superIndexEntries = 0, stdIndexEntries = 0, stdIndexKeyFrames = 0;
  std::vector<std::uint64_t> frameOffsets;  // data of each frame chunk, in file order
  bool stdIndexOffsetsMatch = true;  // every standard index entry points at a frame chunk's data
  String name;                       // UTF-8
};

// False (and the reason) when the file is not a well-formed AVI file.
bool ReadAviFileInfo(std::string_view path, AviFileInfo* info, String* whyNot = nullptr);

}  // namespace vb
