/*
 * Writes a one-stream AVI file front to back and parses such files into an AviFileInfo summary.
 * The writer needs Create, then SetFormat, then WriteFrame at growing positions, then Close. The
 * first frame triggers the headers, and sizes or counts not yet known go out as zero and are
 * patched in place later. Each RIFF segment gathers its chunk entries in memory and turns them
 * into an index when it ends, either because the next chunk would pass the limit or because the
 * file closes. A write error sets failed_, which blocks all further output until the next Create.
 * The reader walks the chunk tree recursively and compares index entries with frame positions
 * afterwards.
 */
#include "platform/runtime/avi_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include <unistd.h>

#include "platform/runtime/vb.h"

namespace vb {

namespace {

constexpr std::uint32_t kHasIndex = 0x10;
// Same value as kHasIndex but a different field: this one marks an entry of the old "idx1" index,
// the other is a flag of the main header.
constexpr std::uint32_t kKeyFrame = 0x10;
// Room in the stream header for the super index: each entry covers one RIFF segment.
constexpr std::uint32_t kSuperEntries = 256;
constexpr std::uint32_t kOdmlHeaderSize = 248;

// RIFF chunks start on even offsets, so an odd payload takes one more byte on disk: 5 gives 6, 6
// stays 6. The size field of the chunk still holds the unpadded 5.
std::uint32_t Padded(std::uint64_t size) { return static_cast<std::uint32_t>(size + (size & 1)); }

// Cuts or pads with blanks to exactly four bytes, so PutFcc can write four bytes whatever length
// it is given: "ab" becomes "ab" and two blanks.
std::string Fcc(std::string_view text) {
  std::string fcc(text.substr(0, 4));
  fcc.resize(4, ' ');
  return fcc;
}

// A name that cannot be converted becomes empty, and WriteHeaders then leaves out the "strn" chunk
// instead of failing the export.
String StreamName(const String& name) {
  String trimmed = RTrim(name);
  try {
    return Utf8ToCp932(trimmed);
  } catch (...) {
    return {};
  }
}

}  // namespace

// Finishes a file that is still open, but the result of Close is lost here; callers that need to
// know about write errors must call Close themselves.
AviFileWriter::~AviFileWriter() {
  if (file_) Close();
}

// All sequential output passes through here. Because failed_ is sticky, callers can issue a run of
// Puts and test failed_ once at the end. A size of zero succeeds without touching data, which may
// then be null, as for empty frames.
bool AviFileWriter::Put(const void* data, std::size_t size) {
  if (failed_ || !file_) return false;
  if (size && std::fwrite(data, 1, size, file_) != size) {
    failed_ = true;
    return false;
  }
  // pos_ is the logical end of the file. Tell returns it, and PatchU32 seeks back to it, so it
  // must grow by exactly what was written.
  pos_ += size;
  return true;
}
// The bytes are laid out by shifts, so the file is little-endian on any host.
bool AviFileWriter::PutU32(std::uint32_t v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  return Put(b, 4);
}
bool AviFileWriter::PutU16(std::uint16_t v) {
  unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  return Put(b, 2);
}
bool AviFileWriter::PutU64(std::uint64_t v) {
  return PutU32(static_cast<std::uint32_t>(v)) && PutU32(static_cast<std::uint32_t>(v >> 32));
}
bool AviFileWriter::PutFcc(std::string_view fcc) { return Put(Fcc(fcc).data(), 4); }

// Overwrites four bytes already written and returns to the end of the file. pos_ stays unchanged,
// as nothing is appended; without the second seek the next Put would overwrite data after the
// patched field.
bool AviFileWriter::PatchU32(std::uint64_t at, std::uint32_t v) {
  if (failed_ || !file_) return false;
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  if (::fseeko(file_, static_cast<off_t>(at), SEEK_SET) != 0 || std::fwrite(b, 1, 4, file_) != 4 ||
      ::fseeko(file_, static_cast<off_t>(pos_), SEEK_SET) != 0) {
    failed_ = true;
    return false;
  }
  return true;
}

// Resets all state of the previous file, so one writer can make several files in turn. An open
// file is completed first. The limit from SetRiffLimit is kept.
bool AviFileWriter::Create(std::string_view path, const AviStreamInfo& info) {
  if (file_) Close();
  path_ = String(path);
  info_ = info;
  format_.clear();
  headerWritten_ = false;
  failed_ = false;
  pos_ = 0;
  nextPosition_ = 0;
  maxFrame_ = 0;
  segment_.clear();
  first_.clear();
  supers_.clear();
  firstSegmentFrames_ = 0;
  inFirstSegment_ = true;
  file_ = std::fopen(path_.c_str(), "wb");
  return file_ != nullptr;
}

// The 40 byte minimum is the size of a BITMAPINFOHEADER; WriteHeaders reads width and height from
// it at bytes 4 and 8, and the compression read below lies at bytes 16 to 19.
bool AviFileWriter::SetFormat(Long position, std::string_view block) {
  if (!file_ || failed_ || block.size() < 40) return false;
  if (format_.empty()) {
    if (headerWritten_ || position < 0) return false;
    format_ = std::string(block);
    // Compressed frames are "dc" chunks, uncompressed ones "db".
    chunkId_ = std::memcmp(format_.data() + 16, "\0\0\0\0", 4) == 0 ? "00db" : "00dc";
    return true;
  }
  return block == format_;
}

// Runs once per file, before the first chunk, and needs format_ to be set. The offsets it stores
// in avihAt_, strhAt_, indxAt_ and dmlhAt_ point at chunk data, past the eight byte chunk header,
// and Close adds field offsets to them.
bool AviFileWriter::WriteHeaders() {
  // Rate and scale are both used as divisors, so zero or negative values become 1. Close applies
  // the same rule, which keeps its figures in step with the header.
  const std::uint32_t rate = static_cast<std::uint32_t>(info_.rate > 0 ? info_.rate : 1);
  const std::uint32_t scale = static_cast<std::uint32_t>(info_.scale > 0 ? info_.scale : 1);
  auto i32 = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, format_.data() + at, 4);
    return v;
  };
  const std::int32_t width = i32(4), height = i32(8);
  const std::uint32_t fixedRefBuffer = static_cast<std::uint32_t>(info_.suggestedBufferSize);
  riffAt_ = Tell();
  PutFcc("RIFF");
  PutU32(0);
  PutFcc("AVI ");
  const std::uint64_t hdrlAt = Tell();
  PutFcc("LIST");
  PutU32(0);
  PutFcc("hdrl");
  PutFcc("avih");
  PutU32(56);
  avihAt_ = Tell();
  // Microseconds per frame, rounded: scale 1 and rate 30 give 33333, scale 1001 and rate 30000
  // give 33367.
  PutU32(static_cast<std::uint32_t>(std::llround(1e6 * scale / rate)));
  PutU32(0);  // max bytes per second, patched
  PutU32(0);
  PutU32(kHasIndex);
  PutU32(0);  // total frames of the first segment, patched
  PutU32(0);
  PutU32(1);
  PutU32(fixedRefBuffer);
  PutU32(static_cast<std::uint32_t>(width));
  // A negative height marks a top-down bitmap. The main header takes the plain height, while the
  // format block keeps the sign.
  PutU32(static_cast<std::uint32_t>(height < 0 ? -height : height));
  for (int i = 0; i < 4; ++i) PutU32(0);

  const std::uint64_t strlAt = Tell();
  PutFcc("LIST");
  PutU32(0);
  PutFcc("strl");
  PutFcc("strh");
  PutU32(56);
  strhAt_ = Tell();
  PutFcc(info_.fccType.empty() ? "vids" : info_.fccType);
  if (info_.fccHandler.empty()) {
    PutU32(0);
  } else {
    PutFcc(info_.fccHandler);
  }
  PutU32(0);  // flags
  PutU16(0);  // priority
  PutU16(0);  // language
  PutU32(0);  // initial frames
  PutU32(scale);
  PutU32(rate);
  PutU32(0);  // start
  PutU32(0);  // length, patched
  PutU32(fixedRefBuffer);
  PutU32(static_cast<std::uint32_t>(info_.quality));
  PutU32(0);  // sample size
  PutU16(static_cast<std::uint16_t>(info_.frameLeft));
  PutU16(static_cast<std::uint16_t>(info_.frameTop));
  PutU16(static_cast<std::uint16_t>(info_.frameRight));
  PutU16(static_cast<std::uint16_t>(info_.frameBottom));
  PutFcc("strf");
  PutU32(static_cast<std::uint32_t>(format_.size()));
  Put(format_.data(), format_.size());
  if (format_.size() & 1) Put("", 1);
  const String name = StreamName(info_.name);
  if (!name.empty()) {
    PutFcc("strn");
    PutU32(static_cast<std::uint32_t>(name.size() + 1));
    Put(name.c_str(), name.size() + 1);
    if ((name.size() + 1) & 1) Put("", 1);
  }
  // The super index is reserved at full size, 24 + 16 * 256 = 4120 bytes, because the number of
  // segments is known only at Close and the header cannot grow once frames follow it.
  PutFcc("indx");
  PutU32(24 + 16 * kSuperEntries);
  indxAt_ = Tell();
  PutU16(4);  // longs per entry
  Put("\0\0", 2);  // sub type 0, type 0: an index of indexes
  PutU32(0);  // entries in use, patched
  PutFcc(chunkId_);
  for (int i = 0; i < 3; ++i) PutU32(0);
  const std::vector<char> empty(16 * kSuperEntries, 0);
  Put(empty.data(), empty.size());
  // A list's size field counts what follows it, so the eight bytes of "LIST" and the size itself
  // are taken off.
  PatchU32(strlAt + 4, static_cast<std::uint32_t>(Tell() - strlAt - 8));

  const std::uint64_t odmlAt = Tell();
  PutFcc("LIST");
  PutU32(4 + 8 + kOdmlHeaderSize);
  PutFcc("odml");
  PutFcc("dmlh");
  PutU32(kOdmlHeaderSize);
  dmlhAt_ = Tell();
  const std::vector<char> dmlh(kOdmlHeaderSize, 0);
  Put(dmlh.data(), dmlh.size());
  (void)odmlAt;
  PatchU32(hdrlAt + 4, static_cast<std::uint32_t>(Tell() - hdrlAt - 8));

  moviAt_ = Tell();
  PutFcc("LIST");
  PutU32(0);
  PutFcc("movi");
  headerWritten_ = true;
  return !failed_;
}

// Opens an "AVIX" segment. EndSegment must have run before, as riffAt_, moviAt_ and segment_ are
// overwritten here and it still needs the old ones.
bool AviFileWriter::StartSegment() {
  riffAt_ = Tell();
  PutFcc("RIFF");
  PutU32(0);
  PutFcc("AVIX");
  moviAt_ = Tell();
  PutFcc("LIST");
  PutU32(0);
  PutFcc("movi");
  segment_.clear();
  return !failed_;
}

// Writes the segment's indexes, then patches the sizes of its lists. The order matters: "ix00"
// belongs inside the "movi" list, so that list's size is patched after it, and "idx1" follows
// outside the list but inside the RIFF chunk.
bool AviFileWriter::EndSegment() {
  // Every segment needs a slot in the reserved super index, so ending a 257th one is an error.
  if (supers_.size() >= kSuperEntries) {
    failed_ = true;
    return false;
  }
  const std::uint64_t ixAt = Tell();
  const std::uint32_t n = static_cast<std::uint32_t>(segment_.size());
  PutFcc("ix00");
  PutU32(24 + 8 * n);
  PutU16(2);
  Put("\0\1", 2);  // sub type 0, type 1: an index of chunks
  PutU32(n);
  PutFcc(chunkId_);
  PutU64(moviAt_);
  PutU32(0);
  for (const Entry& e : segment_) {
    // Offsets are relative to the base written above, the start of the "movi" list, and point at
    // the chunk data. The first frame lies 12 bytes of list header and 8 of chunk header further
    // on, so its entry is 20.
    PutU32(static_cast<std::uint32_t>(e.offset - moviAt_));
    // The top bit marks a frame that is not a key frame. WriteFrame refuses sizes above
    // 0x7fffffff, which keeps that bit free.
    PutU32(e.size | (e.key ? 0u : 0x80000000u));
  }
  // The size includes the chunk header of "ix00": with 10 frames it is 8 + 24 + 80 = 112. The
  // duration is the number of frames, empty ones included.
  supers_.push_back({ixAt, static_cast<std::uint32_t>(Tell() - ixAt), n});
  PatchU32(moviAt_ + 4, static_cast<std::uint32_t>(Tell() - moviAt_ - 8));
  if (inFirstSegment_) {
    PutFcc("idx1");
    PutU32(static_cast<std::uint32_t>(16 * first_.size()));
    for (const Entry& e : first_) {
      PutFcc(chunkId_);
      PutU32(e.key ? kKeyFrame : 0);
      // The old index counts from the "movi" type code, eight bytes into the list, and points at
      // the chunk header, not at the data. The first frame's entry is therefore 4, where "ix00"
      // has 20.
      PutU32(static_cast<std::uint32_t>(e.offset - 8 - (moviAt_ + 8)));
      PutU32(e.size);
    }
    firstSegmentFrames_ = static_cast<std::uint32_t>(first_.size());
    first_.clear();
    first_.shrink_to_fit();
    inFirstSegment_ = false;
  }
  PatchU32(riffAt_ + 4, static_cast<std::uint32_t>(Tell() - riffAt_ - 8));
  return !failed_;
}

// Reserves room for the indexes as well as the frame, so that closing the segment later stays
// within the limit. For the 10th frame of the first segment, with 1001 bytes, need is 8 + 1002 for
// the chunk, 112 for "ix00" and 168 for "idx1", 1290 in all.
bool AviFileWriter::WriteChunk(const void* bits, std::uint32_t size, bool key) {
  const std::uint64_t n = segment_.size() + 1;
  std::uint64_t overhead = 8 + 24 + 8 * n;
  if (inFirstSegment_) overhead += 8 + 16 * n;
  const std::uint64_t need = 8 + Padded(size) + overhead;
  // An empty segment takes its first frame whatever its size; otherwise a frame larger than the
  // limit would close segments without end.
  if (!segment_.empty() && Tell() - riffAt_ + need > riffLimit_) {
    if (!EndSegment() || !StartSegment()) return false;
  }
  PutFcc(chunkId_);
  PutU32(size);
  // Taken after the chunk header is out, so the offset is that of the data. The size is the
  // unpadded one.
  const Entry e{Tell(), size, key};
  Put(bits, size);
  if (size & 1) Put("", 1);
  // Only a chunk written in full enters the indexes.
  if (failed_) return false;
  segment_.push_back(e);
  if (inFirstSegment_) first_.push_back(e);
  if (size > maxFrame_) maxFrame_ = size;
  return true;
}

bool AviFileWriter::WriteFrame(Long position, const void* bits, std::size_t size, bool keyFrame) {
  if (!file_ || failed_ || format_.empty() || position < nextPosition_ || size > 0x7fffffffu) return false;
  if (!headerWritten_ && !WriteHeaders()) return false;
  // With nextPosition_ at 3 and position 5, chunks of size zero go out for 3 and 4, so that chunk
  // number and position stay equal. They are marked as non-key frames.
  while (nextPosition_ < position) {
    if (!WriteChunk(nullptr, 0, false)) return false;
    ++nextPosition_;
  }
  if (!WriteChunk(bits, static_cast<std::uint32_t>(size), keyFrame)) return false;
  ++nextPosition_;
  return true;
}

// The file is closed and file_ cleared on every path, also after an error, so a second call
// returns false and does nothing.
bool AviFileWriter::Close() {
  if (!file_) return false;
  bool ok = !failed_;
  if (ok && !headerWritten_) {
    // A file without frames still gets its headers when a format is known; without one it
    // cannot be a video.
    ok = !format_.empty() && WriteHeaders();
  }
  if (ok && headerWritten_) {
    // Must come before the patches: it sets firstSegmentFrames_ and adds the last segment to
    // supers_.
    ok = EndSegment();
    const std::uint32_t total = static_cast<std::uint32_t>(nextPosition_);
    const std::uint32_t rate = static_cast<std::uint32_t>(info_.rate > 0 ? info_.rate : 1);
    const std::uint32_t scale = static_cast<std::uint32_t>(info_.scale > 0 ? info_.scale : 1);
    const std::uint32_t buffer = info_.suggestedBufferSize > 0 ? static_cast<std::uint32_t>(info_.suggestedBufferSize) : maxFrame_;
    // Peak data rate, as if every frame were as large as the largest: 100000 bytes at 30 frames
    // per second give 3000000. The product is formed in 64 bits and capped to fit the field.
    ok = ok && PatchU32(avihAt_ + 4, static_cast<std::uint32_t>(
                                         std::min<std::uint64_t>(0xffffffffu, std::uint64_t{maxFrame_} * rate / scale))) &&
         PatchU32(avihAt_ + 16, firstSegmentFrames_) && PatchU32(avihAt_ + 28, buffer) &&
         PatchU32(strhAt_ + 32, total) && PatchU32(strhAt_ + 36, buffer) && PatchU32(dmlhAt_, total) &&
         PatchU32(indxAt_ + 4, static_cast<std::uint32_t>(supers_.size()));
    // Each 16 byte entry holds the offset of an "ix00" chunk as low and high half, then its size
    // and its frame count.
    for (std::size_t i = 0; ok && i < supers_.size(); ++i) {
      const std::uint64_t at = indxAt_ + 24 + 16 * i;
      ok = PatchU32(at, static_cast<std::uint32_t>(supers_[i].offset)) &&
           PatchU32(at + 4, static_cast<std::uint32_t>(supers_[i].offset >> 32)) &&
           PatchU32(at + 8, supers_[i].size) && PatchU32(at + 12, supers_[i].duration);
    }
  }
  // Buffered data may reach the disk only now, so a failing fclose counts as a write error.
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  return ok && !failed_;
}

// path_ outlives Close, so this also deletes a file that is already closed.
void AviFileWriter::Discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!path_.empty()) ::unlink(path_.c_str());
}

// ---- reader ----

namespace {

struct Reader {
  std::FILE* f = nullptr;
  std::uint64_t size = 0;
  AviFileInfo* info = nullptr;
  String why;
  // Offsets of the data of all frame chunks found; ReadAviFileInfo looks up the index entries
  // here.
  std::set<std::uint64_t> frameData;
  struct Ix {
    std::uint64_t base;
    std::uint32_t offset;
  };
  std::vector<Ix> ixes;

  bool ReadAt(std::uint64_t at, void* out, std::size_t n) {
    return ::fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(out, 1, n, f) == n;
  }
  // Gives all n bytes or, on a short read, an empty string, so callers can detect failure by the
  // length.
  std::string Bytes(std::uint64_t at, std::size_t n) {
    std::string s(n, '\0');
    if (!ReadAt(at, s.data(), n)) s.clear();
    return s;
  }
  // The caller must make sure that four bytes exist at this offset. The top byte is widened before
  // the shift, as shifting 128 or more by 24 would overflow an int.
  static std::uint32_t U32(const std::string& s, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
  }
  static std::uint16_t U16(const std::string& s, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
  }

  // Keeps the first reason and returns false, so a failure can be reported and passed on in one
  // statement.
  bool Fail(const String& text) {
    if (why.empty()) why = text;
    return false;
  }

  // Walks the chunks in [at, end) of a list whose type is listType.
  bool Walk(std::uint64_t at, std::uint64_t end, const std::string& listType) {
    // Fewer than eight bytes left cannot hold a chunk header; such a tail is ignored. Chunks with
    // an unknown id, or too short for their branch, are skipped too.
    while (at + 8 <= end) {
      const std::string head = Bytes(at, 8);
      if (head.size() != 8) return Fail("short chunk header");
      const std::string id = head.substr(0, 4);
      const std::uint32_t cb = U32(head, 4);
      const std::uint64_t data = at + 8;
      // Checked in 64 bits before any branch uses cb, so a child chunk never reaches beyond its
      // parent list.
      if (data + cb > end) return Fail("chunk " + id + " runs past its list");
      if (id == "LIST") {
        const std::string type = Bytes(data, 4);
        if (type.size() != 4) return Fail("short list");
        if (!Walk(data + 4, data + cb, type)) return false;
      } else if (id == "avih" && cb >= 56) {
        const std::string b = Bytes(data, 56);
        info->microSecPerFrame = U32(b, 0);
        info->headerFrames = U32(b, 16);
        info->streams = U32(b, 24);
        info->width = U32(b, 32);
        info->height = U32(b, 36);
      } else if (id == "strh" && cb >= 56) {
        const std::string b = Bytes(data, 56);
        info->fccType = b.substr(0, 4);
        info->fccHandler = b.substr(4, 4);
        info->scale = U32(b, 20);
        info->rate = U32(b, 24);
        info->streamLength = U32(b, 32);
      } else if (id == "strf") {
        info->formatSize = cb;
        if (cb >= 40) {
          const std::string b = Bytes(data, 40);
          info->formatWidth = static_cast<std::int32_t>(U32(b, 4));
          info->formatHeight = static_cast<std::int32_t>(U32(b, 8));
          info->formatBitCount = U16(b, 14);
          info->formatCompression = b.substr(16, 4);
        }
      } else if (id == "strn") {
        std::string b = Bytes(data, cb);
        b = b.substr(0, b.find('\0'));
        try {
          info->name = Cp932ToUtf8(b);
        } catch (...) {
          info->name = b;
        }
      } else if (id == "indx" && cb >= 24) {
        const std::string b = Bytes(data, 24);
        info->superIndexEntries = U32(b, 4);
      } else if (id == "dmlh" && cb >= 4) {
        info->odmlFrames = U32(Bytes(data, 4), 0);
      } else if (id == "idx1" && listType == "AVI ") {
        // Counted only directly inside the first RIFF chunk, whose type is passed down as
        // listType; entries are 16 bytes each.
        const std::string b = Bytes(data, cb);
        for (std::size_t i = 0; i + 16 <= b.size(); i += 16) {
          ++info->oldIndexEntries;
          if (U32(b, i + 4) & kKeyFrame) ++info->oldIndexKeyFrames;
        }
      } else if (id == "ix00" && cb >= 24) {
        const std::string b = Bytes(data, cb);
        const std::uint32_t n = U32(b, 4);
        const std::uint64_t base = U32(b, 12) | (std::uint64_t{U32(b, 16)} << 32);
        // Bounded by the bytes present as well as by the stated count, so a count that is too high
        // does not read past the chunk.
        for (std::uint32_t i = 0; i < n && 24 + 8 * i + 8 <= b.size(); ++i) {
          ++info->stdIndexEntries;
          if (!(U32(b, 24 + 8 * i + 4) & 0x80000000u)) ++info->stdIndexKeyFrames;
          ixes.push_back({base, U32(b, 24 + 8 * i)});
        }
      } else if (id == "00db" || id == "00dc") {
        if (listType != "movi") return Fail("frame outside a movi list");
        ++info->frameChunks;
        if (cb == 0) ++info->emptyFrames;
        frameData.insert(data);
        info->frameOffsets.push_back(data);
      }
      // Steps over the pad byte after an odd payload, which cb does not count.
      at = data + cb + (cb & 1);
    }
    return true;
  }
};

}  // namespace

// Clears *info first and fills it while walking, so after a failure it holds what was found up to
// that point.
bool ReadAviFileInfo(std::string_view path, AviFileInfo* info, String* whyNot) {
  *info = AviFileInfo{};
  Reader r;
  r.info = info;
  r.f = std::fopen(String(path).c_str(), "rb");
  if (!r.f) {
    if (whyNot) *whyNot = "cannot open";
    return false;
  }
  ::fseeko(r.f, 0, SEEK_END);
  r.size = static_cast<std::uint64_t>(::ftello(r.f));
  std::uint64_t at = 0;
  bool ok = true;
  while (ok && at < r.size) {
    const std::string head = r.Bytes(at, 12);
    if (head.size() != 12 || head.substr(0, 4) != "RIFF") {
      ok = r.Fail("not a RIFF chunk at " + std::to_string(at));
      break;
    }
    const std::string type = head.substr(8, 4);
    if ((at == 0 && type != "AVI ") || (at > 0 && type != "AVIX")) {
      ok = r.Fail("RIFF type " + type);
      break;
    }
    const std::uint32_t cb = Reader::U32(head, 4);
    if (at + 8 + cb > r.size) {
      ok = r.Fail("RIFF runs past the file");
      break;
    }
    ++info->riffCount;
    // Starts behind "RIFF", the size and the type, 12 bytes in; the size counts from byte 8, hence
    // the different end.
    ok = r.Walk(at + 12, at + 8 + cb, type);
    at += 8 + cb + (cb & 1);
  }
  // Runs after the whole walk, when all frame offsets are known, so the order of indexes and
  // frames does not matter. A mismatch only clears the flag and does not make the result false;
  // without index entries the flag stays true.
  for (const Reader::Ix& ix : r.ixes) {
    if (!r.frameData.count(ix.base + ix.offset)) info->stdIndexOffsetsMatch = false;
  }
  std::fclose(r.f);
  if (ok && info->riffCount == 0) ok = r.Fail("empty file");
  if (!ok && whyNot) *whyNot = r.why;
  return ok;
}

}  // namespace vb
