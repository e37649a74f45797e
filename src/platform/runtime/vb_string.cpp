// String functions on UTF-8 text; positions and lengths count characters (code points), 1-based,
// as the runtime counted the characters of its strings.
#include <cstdint>
#include <string>

#include "platform/runtime/vb.h"
#include "platform/runtime/vb_utf8.h"

namespace vb {

namespace {

using utf8::Advance;
using utf8::CountChars;
using utf8::SequenceLength;

bool IsBoundary(std::string_view s, std::size_t at) {
  // Only needed for text with broken sequences: walk from the start.
  std::size_t i = 0;
  while (i < at) i += SequenceLength(s, i);
  return i == at;
}

// A match counts only when it covers whole characters of s: it must not begin inside a
// character, nor end inside one (a cut-off sequence at the end of `find` could).
bool WholeCharactersAt(std::string_view s, std::string_view find, std::size_t p) {
  // Inside a valid sequence there are only continuation bytes, so a match that begins with
  // any other byte always begins a character.
  if ((static_cast<unsigned char>(find[0]) & 0xC0) == 0x80 && !IsBoundary(s, p)) return false;
  return Advance(s, p, CountChars(find)) == p + find.size();
}

// First whole-character match of `find` at or after byte offset `from`.
std::size_t FindFrom(std::string_view s, std::string_view find, std::size_t from) {
  std::size_t p = s.find(find, from);
  while (p != std::string_view::npos && !WholeCharactersAt(s, find, p)) p = s.find(find, p + 1);
  return p;
}

// Longer results than this come only from a damaged count; the runtime ran out of memory too.
constexpr std::size_t kMaxBuiltBytes = std::size_t{1} << 28;

}  // namespace

Long Len(std::string_view s) { return static_cast<Long>(CountChars(s)); }

String Mid(std::string_view s, Long start) {
  if (start < 1) Raise(ErrIllegalCall);
  const std::size_t b = Advance(s, 0, static_cast<std::size_t>(start - 1));
  return String(s.substr(b));
}

String Mid(std::string_view s, Long start, Long length) {
  if (start < 1 || length < 0) Raise(ErrIllegalCall);
  const std::size_t b = Advance(s, 0, static_cast<std::size_t>(start - 1));
  const std::size_t e = Advance(s, b, static_cast<std::size_t>(length));
  return String(s.substr(b, e - b));
}

String Left(std::string_view s, Long length) {
  if (length < 0) Raise(ErrIllegalCall);
  return String(s.substr(0, Advance(s, 0, static_cast<std::size_t>(length))));
}

String Right(std::string_view s, Long length) {
  if (length < 0) Raise(ErrIllegalCall);
  const std::size_t n = CountChars(s);
  if (static_cast<std::size_t>(length) >= n) return String(s);
  return String(s.substr(Advance(s, 0, n - static_cast<std::size_t>(length))));
}

Long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

Long InStr(Long start, std::string_view s, std::string_view find) {
  if (start < 1) Raise(ErrIllegalCall);
  if (s.empty()) return 0;
  const std::size_t n = CountChars(s);
  if (find.empty()) return static_cast<std::size_t>(start) <= n + 1 ? start : 0;
  if (static_cast<std::size_t>(start) > n) return 0;
  const std::size_t b = Advance(s, 0, static_cast<std::size_t>(start - 1));
  const std::size_t p = FindFrom(s, find, b);
  if (p == std::string_view::npos) return 0;
  return static_cast<Long>(start + CountChars(s, b, p));
}

Long InStrRev(std::string_view s, std::string_view find, Long start) {
  if (start == 0 || start < -1) Raise(ErrIllegalCall);
  if (s.empty()) return 0;
  const std::size_t n = CountChars(s);
  if (start == -1) start = static_cast<Long>(n);
  if (static_cast<std::size_t>(start) > n) return 0;
  if (find.empty()) return start;
  // The match has to lie within the first `start` characters.
  const std::size_t limit = Advance(s, 0, static_cast<std::size_t>(start));
  if (find.size() > limit) return 0;
  const std::string_view head = s.substr(0, limit);
  std::size_t p = head.rfind(find);
  while (p != std::string_view::npos && !WholeCharactersAt(s, find, p)) {
    if (p == 0) return 0;
    p = head.rfind(find, p - 1);
  }
  if (p == std::string_view::npos) return 0;
  return static_cast<Long>(CountChars(s, 0, p) + 1);
}

String UCase(std::string_view s) {
  String r(s);
  for (char& c : r) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return r;
}

String LCase(std::string_view s) {
  String r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

// Only the half-width blank is trimmed: tabs and full-width blanks stay.
String LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return String(s.substr(b));
}

String RTrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return String(s.substr(0, e));
}

String Trim(std::string_view s) { return LTrim(RTrim(s)); }

String Space(Long n) {
  if (n < 0) Raise(ErrIllegalCall);
  if (static_cast<std::size_t>(n) > kMaxBuiltBytes) Raise(ErrOutOfMemory);
  return String(static_cast<std::size_t>(n), ' ');
}

String StringOf(Long n, std::string_view ch) {
  if (n < 0 || ch.empty()) Raise(ErrIllegalCall);
  const std::string_view c = ch.substr(0, SequenceLength(ch, 0));
  if (static_cast<std::size_t>(n) > kMaxBuiltBytes / c.size()) Raise(ErrOutOfMemory);
  String r;
  r.reserve(c.size() * static_cast<std::size_t>(n));
  for (Long i = 0; i < n; ++i) r += c;
  return r;
}

String Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty() || s.empty()) return String(s);
  String r;
  r.reserve(s.size());
  std::size_t from = 0;
  for (std::size_t p = FindFrom(s, find, 0); p != std::string_view::npos;
       p = FindFrom(s, find, from)) {
    r.append(s.substr(from, p - from));
    r.append(with);
    from = p + find.size();
  }
  r.append(s.substr(from));
  return r;
}

String Chr(Long code) {
  if (code < -32768 || code > 65535) Raise(ErrIllegalCall);
  const auto u = static_cast<std::uint32_t>(code < 0 ? code + 65536 : code);
  std::string bytes;
  if (u > 0xFF) bytes += static_cast<char>(u >> 8);
  bytes += static_cast<char>(u & 0xFF);
  return Cp932ToUtf8(bytes);
}

Long Asc(std::string_view s) {
  if (s.empty()) Raise(ErrIllegalCall);
  const std::string b = Utf8ToCp932(s.substr(0, SequenceLength(s, 0)));
  if (b.empty()) Raise(ErrIllegalCall);
  const auto b0 = static_cast<unsigned char>(b[0]);
  if (b.size() == 1) return b0;
  // A double-byte code is a 16-bit Integer, negative for lead bytes of 0x80 and above.
  const auto code = static_cast<std::uint16_t>((b0 << 8) | static_cast<unsigned char>(b[1]));
  return static_cast<std::int16_t>(code);
}

}  // namespace vb
