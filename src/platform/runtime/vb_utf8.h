#pragma once
// UTF-8 stepping shared by the string functions and the CP932 conversion.
#include <cstddef>
#include <string_view>

namespace vb::utf8 {

// Length of the UTF-8 sequence at s[i]; a byte that does not start a valid sequence counts as one
// character of its own, so broken text is still walked safely.
inline std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = 1;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
  } else {
    return 1;
  }
  if (i + len > s.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return len;
}

// Byte offset of the character after `chars` characters from byte offset `from` (clipped at the end).
inline std::size_t Advance(std::string_view s, std::size_t from, std::size_t chars) {
  std::size_t i = from;
  while (chars > 0 && i < s.size()) {
    i += SequenceLength(s, i);
    --chars;
  }
  return i;
}

inline std::size_t CountChars(std::string_view s, std::size_t from = 0, std::size_t to = std::string_view::npos) {
  if (to > s.size()) to = s.size();
  std::size_t n = 0;
  for (std::size_t i = from; i < to; i += SequenceLength(s, i)) ++n;
  return n;
}

}  // namespace vb::utf8
