#pragma once
// Frame bitmaps of the video tests and benchmarks: a bitmap file built in memory and the frames'
// file names.
#include <cstdint>
#include <cstdio>
#include <string>

namespace bmptest {

inline void PutU16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
inline void PutU32(std::string& s, std::uint32_t v) {
  PutU16(s, v & 0xffff);
  PutU16(s, v >> 16);
}

// A bottom-up bitmap file whose pixel bytes all hold fill; bits 8 carries a 256-entry palette.
// imageSize < 0 writes the true size into the header.
inline std::string Bitmap(int width, int height, int bits, unsigned char fill, long imageSize = -1) {
  const int stride = ((width * bits + 31) / 32) * 4;
  const std::uint32_t size = static_cast<std::uint32_t>(stride * height);
  const std::uint32_t palette = bits == 8 ? 1024 : 0;
  const std::uint32_t offBits = 14 + 40 + palette;
  std::string s = "BM";
  PutU32(s, offBits + size);
  PutU32(s, 0);
  PutU32(s, offBits);
  PutU32(s, 40);
  PutU32(s, static_cast<std::uint32_t>(width));
  PutU32(s, static_cast<std::uint32_t>(height));
  PutU16(s, 1);
  PutU16(s, static_cast<std::uint32_t>(bits));
  PutU32(s, 0);
  PutU32(s, imageSize < 0 ? size : static_cast<std::uint32_t>(imageSize));
  PutU32(s, 2835);
  PutU32(s, 2835);
  PutU32(s, 0);
  PutU32(s, 0);
  for (std::uint32_t i = 0; i < palette / 4; ++i) PutU32(s, i * 0x010101u);
  s.append(size, static_cast<char>(fill));
  return s;
}

// The name the simulation window gives frame n.
inline std::string FrameName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "Movie%05d.BMP", n);
  return name;
}

}  // namespace bmptest
