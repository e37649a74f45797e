#include "model/data_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb.h"

namespace model {

namespace {

struct Slot {
  bool open = false;
  DataFileMode mode = DataFileMode::Input;
  // input
  std::string bytes;
  std::size_t pos = 0;
  // Line checks: fields read from the current line, fields of the line the last field ended (-1
  // when it ended none), fields read since the last check.
  long lineFields = 0;
  long endedLineFields = -1;
  long checkedFields = 0;
  // output
  std::unique_ptr<vb::AtomicFileWriter> writer;
  std::string line;
};

Slot g_slots[2];

Slot& SlotOf(int slot) {
  if (slot < 1 || slot > 2) vb::Raise(vb::ErrBadFileNameOrNumber);
  return g_slots[slot - 1];
}

Slot& OpenSlot(int slot, DataFileMode mode) {
  Slot& s = SlotOf(slot);
  if (!s.open || s.mode != mode) vb::Raise(vb::ErrBadFileMode);
  return s;
}

bool IsAscii(std::string_view t) {
  for (unsigned char ch : t) {
    if (ch >= 0x80) return false;
  }
  return true;
}

bool NeedsReplacing(std::string_view t) {
  for (const char ch : t) {
    if (ch == '"' || ch == '\r' || ch == '\n') return true;
  }
  return false;
}

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  bool plain = true;  // ASCII without a quote or a line break
  for (const char ch : text) {
    if (ch == '"' || ch == '\r' || ch == '\n' || static_cast<unsigned char>(ch) >= 0x80) {
      plain = false;
      break;
    }
  }
  if (plain) {
    out += text;
  } else {
    const vb::String safe = DataSafeText(text);
    out += IsAscii(safe) ? safe : vb::Utf8ToCp932(safe);
  }
  out += '"';
}

void AppendInteger(std::string& out, long long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// The runtime's text of a Double (15 significant digits, %g layout, ".5" for 0.5) built from
// the shortest digits, which are the same digits whenever there are at most 15 of them. False
// when there are more; the caller then asks the runtime.
bool AppendShortDouble(std::string& out, double d) {
  // a subnormal value holds fewer digits than 15, and its shortest ones are not the runtime's
  if (!std::isfinite(d) || d == 0 || std::fabs(d) < std::numeric_limits<double>::min()) return false;
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  if (r.ec != std::errc()) return false;
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = sci.find('e');
  if (e == std::string_view::npos) return false;
  const bool negative = sci[0] == '-';
  char digitBuf[40];
  std::size_t digitCount = 0;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') digitBuf[digitCount++] = sci[i];
  }
  if (digitCount > 15) return false;
  const std::string_view digits(digitBuf, digitCount);
  int x = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), x);
  if (negative) out += '-';
  const int n = static_cast<int>(digits.size());
  if (x < -4 || x >= 15) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits.substr(1));
    }
    out += 'E';
    out += x < 0 ? '-' : '+';
    const int ax = x < 0 ? -x : x;
    if (ax < 10) out += '0';
    AppendInteger(out, ax);
  } else if (x >= 0) {
    if (n <= x + 1) {
      out += digits;
      out.append(static_cast<std::size_t>(x + 1 - n), '0');
    } else {
      out.append(digits.substr(0, static_cast<std::size_t>(x + 1)));
      out += '.';
      out.append(digits.substr(static_cast<std::size_t>(x + 1)));
    }
  } else {
    out += '.';
    out.append(static_cast<std::size_t>(-x - 1), '0');
    out += digits;
  }
  return true;
}

// The common case of the text above: a value of 1E-4 up to 1E15 that some m / 10^k with at most
// 15 digits gives back exactly. The smallest such k gives the shortest digits, and they are unique
// at that length, so this is the text AppendShortDouble writes, without the digit search. Every
// k with m under 10^15 is tried, so where none gives the value back its shortest digits are more
// than 15 (kLong), and AppendShortDouble would find the same.
enum class DecimalText { kWritten, kLong, kOutOfRange };
DecimalText AppendDecimalDouble(std::string& out, double d) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9, 1e10,
                                      1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  const double a = std::fabs(d);
  if (!(a >= 1e-4 && a < 1e15) || static_cast<double>(static_cast<long long>(a)) == a)
    return DecimalText::kOutOfRange;
  for (int k = 1; k <= 19; ++k) {
    const double t = a * kPow10[k];
    if (!(t < 1e15)) return DecimalText::kLong;
    const double m = (t + 0x1p52) - 0x1p52;  // the nearest whole number, halves to even
    // m / 10^k gives a back only where t, a rounding of a * 10^k, lies within two of its ulps of m
    if (std::fabs(t - m) > t * 1e-15) continue;
    if (!(m < 1e15) || m / kPow10[k] != a) continue;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(m));
    const int n = static_cast<int>(r.ptr - buf);
    if (d < 0) out += '-';
    if (n > k) {
      out.append(buf, static_cast<std::size_t>(n - k));
      out += '.';
      out.append(buf + (n - k), static_cast<std::size_t>(k));
    } else {
      out += '.';
      out.append(static_cast<std::size_t>(k - n), '0');
      out.append(buf, static_cast<std::size_t>(n));
    }
    return DecimalText::kWritten;
  }
  return DecimalText::kLong;  // not reached: a of 1E-4 or more passes 10^15 by k = 19
}

enum class ShortText { kWritten, kRuntime, kNone };

// The text of a Double by the two shortcuts most values of a data file take, written at p (room
// for 24 characters), `end` set past it: 0 and whole numbers under 1E15 as integers; and a value
// of 1E-4 up to 1E9 that m / 10^6 gives back, m a whole number, as that m's digits without its
// trailing zeros. Where m / 10^k gives such a value back for a smaller k, this m is that one's
// times 10^(6 - k) (a * 10^6 lies well within a half of it, under 1E15) and the two quotients are
// one rounding of one real number, so the shortest digits are these. kRuntime where no m / 10^6
// gives it back: none with a smaller k does, and the value's text is the runtime's (its shortest
// digits when they are at most 15, the runtime's rounding otherwise). kNone outside both ranges.
ShortText PutShortDouble(char* p, double d, char*& end) {
  // The text is made right-aligned in `text`, ending at its 40th character, and moved to p as a
  // block of 24 characters from its start: no text here is longer, and the block stays within.
  char text[64];
  char* const last = text + 40;
  char* e = last;
  const double a = std::fabs(d);
  if (a < 1e15 && static_cast<double>(static_cast<long long>(d)) == d) {
    if (a == 0) {
      *p = '0';
      end = p + 1;
      return ShortText::kWritten;
    }
    e = vb::PutDigitsBefore(e, static_cast<std::uint64_t>(a));
  } else {
    if (!(a >= 1e-4 && a < 1e9)) return ShortText::kNone;
    const double t = a * 1e6;
    const double m = (t + 0x1p52) - 0x1p52;  // the nearest whole number, halves to even
    if (std::fabs(t - m) > t * 1e-15 || m / 1e6 != a) return ShortText::kRuntime;
    auto q = static_cast<std::uint64_t>(m);
    int k = 6;
    while (q % 10 == 0) {  // not a whole number, so k stays above 0
      q /= 10;
      --k;
    }
    for (int i = 0; i < k; ++i) {
      *--e = static_cast<char>('0' + q % 10);
      q /= 10;
    }
    *--e = '.';
    e = vb::PutDigitsBefore(e, q);  // no digit before the point when there is no whole part
  }
  if (d < 0) *--e = '-';
  std::memcpy(p, e, 24);
  end = p + (last - e);
  return ShortText::kWritten;
}

// The text of a Double that PutShortDouble did not write, for what it said of it.
void AppendOtherDouble(std::string& out, double d, ShortText shortText) {
  if (shortText == ShortText::kRuntime) {
    vb::AppendNumText(out, d);
    return;
  }
  const DecimalText text = AppendDecimalDouble(out, d);
  if (text == DecimalText::kLong || (text == DecimalText::kOutOfRange && !AppendShortDouble(out, d)))
    vb::AppendNumText(out, d);
}

// Whole numbers within the plain range are written as integers; the rest takes the runtime's
// number text (through the short form for Doubles). Each gives the runtime's text.
template <typename F>
void AppendNumber(std::string& out, F v, double plainLimit) {
  const double d = static_cast<double>(v);
  if (std::fabs(d) < plainLimit && static_cast<double>(static_cast<long long>(d)) == d) {
    AppendInteger(out, static_cast<long long>(d));
  } else if constexpr (std::is_same_v<F, double>) {
    char buf[32];
    char* end = buf;
    const ShortText shortText = PutShortDouble(buf, d, end);
    if (shortText == ShortText::kWritten)
      out.append(buf, end);
    else
      AppendOtherDouble(out, d, shortText);
  } else {
    out += vb::NumText(v);
  }
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The raw text of the next field, as a view into the file's bytes. quoted tells whether it was
// in quotes.
std::string_view NextField(Slot& s, bool& quoted) {
  const std::string& b = s.bytes;
  const std::size_t n = b.size();
  if (s.pos >= n) vb::Raise(vb::ErrInputPastEnd);
  while (s.pos < n && IsBlank(b[s.pos])) ++s.pos;
  quoted = false;
  const std::string_view all(b);
  auto consumeDelimiter = [&]() {
    ++s.checkedFields;
    if (s.pos < n && b[s.pos] == ',') {
      ++s.pos;
      ++s.lineFields;
      s.endedLineFields = -1;
      return;
    }
    // a line end, or the end of the file
    if (s.pos < n && b[s.pos] == '\r') {
      ++s.pos;
      if (s.pos < n && b[s.pos] == '\n') ++s.pos;
    } else if (s.pos < n && b[s.pos] == '\n') {
      ++s.pos;
    }
    s.endedLineFields = s.lineFields + 1;
    s.lineFields = 0;
  };
  auto isEnd = [](char ch) { return ch == ',' || ch == '\r' || ch == '\n'; };
  if (s.pos < n && b[s.pos] == '"') {
    quoted = true;
    const std::size_t close = b.find('"', s.pos + 1);
    if (close == std::string::npos) {
      s.pos = n;
      vb::Raise(vb::ErrInputPastEnd);
    }
    const std::string_view field = all.substr(s.pos + 1, close - s.pos - 1);
    s.pos = close + 1;
    while (s.pos < n && !isEnd(b[s.pos])) ++s.pos;
    consumeDelimiter();
    return field;
  }
  const std::size_t start = s.pos;
  while (s.pos < n && !isEnd(b[s.pos])) ++s.pos;
  std::size_t end = s.pos;
  while (end > start && IsBlank(b[end - 1])) --end;
  consumeDelimiter();
  return all.substr(start, end - start);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A number too large for a Double is an overflow; one too small to be told from 0 reads as 0.
double OutOfRange(std::string_view t) {
  const std::size_t e = t.find_first_of("EeDd");
  if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-') return 0.0;
  vb::Raise(vb::ErrOverflow);
}

// The full form of a field that is not a short decimal; t starts with no blank and is not empty.
[[gnu::noinline]] std::optional<double> ParseNumberFull(std::string_view t) {
  const std::size_t signLen = (t[0] == '-') ? 1 : 0;
  // The common form: digits, an optional fraction and an E exponent, read in one step.
  if (t.size() > signLen && (IsDigit(t[signLen]) || t[signLen] == '.')) {
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    const bool plainEnd = r.ptr == t.data() + t.size() || (*r.ptr != 'D' && *r.ptr != 'd' &&
                                                           *r.ptr != 'E' && *r.ptr != 'e');
    if (r.ec == std::errc() && plainEnd) return v;
    if (r.ec == std::errc::result_out_of_range && plainEnd) return OutOfRange(t);
  }
  std::string buf;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') buf += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) {
    buf += t[i++];
    ++digits;
  }
  if (i < t.size() && t[i] == '.') {
    buf += t[i++];
    while (i < t.size() && IsDigit(t[i])) {
      buf += t[i++];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
    std::size_t ed = 0;
    while (j < t.size() && IsDigit(t[j]) && ed < 6) {
      ex += t[j++];
      ++ed;
    }
    if (ed > 0) buf += ex;
  }
  if (buf[0] == '.' || (buf[0] == '-' && buf.size() > 1 && buf[1] == '.')) {
    buf.insert(buf[0] == '-' ? 1 : 0, "0");
  }
  double v = 0;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v);
  if (r.ec == std::errc::result_out_of_range) return OutOfRange(buf);
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

// The leading decimal number of a field, or nothing. Accepts sign, missing leading zero and an
// exponent written with E or D.
std::optional<double> ParseNumber(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && IsBlank(t[i])) ++i;
  t.remove_prefix(i);
  if (t.empty()) return std::nullopt;
  const std::size_t signLen = (t[0] == '-') ? 1 : 0;
  // Most fields are short decimals: m / 10^k with both exact is the correctly rounded value.
  {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t j = signLen;
    std::uint64_t m = 0;
    int digits = 0;
    int decimals = 0;
    while (j < t.size() && IsDigit(t[j]) && digits < 19) {
      m = m * 10 + static_cast<unsigned>(t[j++] - '0');
      ++digits;
    }
    if (j < t.size() && t[j] == '.') {
      ++j;
      while (j < t.size() && IsDigit(t[j]) && digits < 19) {
        m = m * 10 + static_cast<unsigned>(t[j++] - '0');
        ++digits;
        ++decimals;
      }
    }
    const bool plain = j == t.size() || (!IsDigit(t[j]) && t[j] != '.' && t[j] != 'E' && t[j] != 'e' &&
                                         t[j] != 'D' && t[j] != 'd');
    if (digits > 0 && plain && m <= (std::uint64_t{1} << 53) && decimals <= 22) {
      const double v = static_cast<double>(m) / kPow10[decimals];
      return signLen ? -v : v;
    }
  }
  return ParseNumberFull(t);
}

double FieldNumber(Slot& s) {
  bool quoted = false;
  return ParseNumber(NextField(s, quoted)).value_or(0.0);
}

long long RoundHalfEven(double v, double lo, double hi) {
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  if (!(r >= lo && r <= hi)) vb::Raise(vb::ErrOverflow);
  return static_cast<long long>(r);
}

}  // namespace

vb::String DataNumberText(vb::Single v) {
  vb::String out;
  AppendNumber(out, v, 1e7);
  return out;
}
vb::String DataNumberText(vb::Double v) {
  vb::String out;
  AppendNumber(out, v, 1e15);
  return out;
}

vb::Single DataSingleAsWritten(vb::Single v) {
  if (!std::isfinite(v)) return v;
  return static_cast<vb::Single>(ParseNumber(DataNumberText(v)).value_or(0.0));
}

vb::String DataSafeText(std::string_view text) {
  if (!NeedsReplacing(text)) return vb::String(text);
  vb::String out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '"') {
      out += "＂";
    } else if (ch == '\r') {
      out += ' ';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (ch == '\n') {
      out += ' ';
    } else {
      out += ch;
    }
  }
  return out;
}

void OpenDataFile(int slot, std::string_view path, DataFileMode mode, vb::WriteSync sync) {
  Slot& s = SlotOf(slot);
  if (s.open) vb::Raise(vb::ErrFileAlreadyOpen);
  if (mode == DataFileMode::Input) {
    // A name stored where case does not count may name its file in another case.
    s.bytes = vb::ReadFileBytes(vb::FindStoredFile(path));
    s.pos = 0;
    s.lineFields = 0;
    s.endedLineFields = -1;
    s.checkedFields = 0;
  } else {
    s.writer = std::make_unique<vb::AtomicFileWriter>(path, sync);
    s.line.clear();
  }
  s.mode = mode;
  s.open = true;
}

void CloseDataFile(int slot) {
  Slot& s = SlotOf(slot);
  if (!s.open) return;
  s.open = false;
  s.bytes.clear();
  s.bytes.shrink_to_fit();
  if (s.mode == DataFileMode::Output) {
    std::unique_ptr<vb::AtomicFileWriter> w = std::move(s.writer);
    w->Commit();
  }
}

void AbandonDataFile(int slot) {
  Slot& s = SlotOf(slot);
  if (!s.open) return;
  s.open = false;
  s.bytes.clear();
  if (s.writer) {
    s.writer->Abandon();
    s.writer.reset();
  }
}

void AbandonAllDataFiles() {
  AbandonDataFile(1);
  AbandonDataFile(2);
}

bool DataFileIsOpen(int slot) { return SlotOf(slot).open; }

int FreeSettingsSlot() { return DataFileIsOpen(kSecondSlot) ? kDataSlot : kSecondSlot; }

std::optional<int> OpenSettingsForReading(std::string_view path) {
  if (!vb::FileExists(path)) return std::nullopt;
  const int slot = FreeSettingsSlot();
  try {
    OpenDataFile(slot, path, DataFileMode::Input);
  } catch (const vb::RuntimeError&) {
    return std::nullopt;
  }
  return slot;
}

void WriteDataLine(int slot, std::initializer_list<DataValue> values) {
  Slot& s = OpenSlot(slot, DataFileMode::Output);
  std::string& line = s.line;
  line.clear();
  bool first = true;
  for (const DataValue& v : values) {
    if (!first) line += ',';
    first = false;
    switch (v.kind()) {
      case DataValue::Kind::Empty:
        break;
      case DataValue::Kind::Integer:
      case DataValue::Kind::Long:
        AppendInteger(line, v.AsLong());
        break;
      case DataValue::Kind::Single:
        AppendNumber(line, static_cast<vb::Single>(v.AsDouble()), 1e7);
        break;
      case DataValue::Kind::Double:
        AppendNumber(line, v.AsDouble(), 1e15);
        break;
      case DataValue::Kind::String:
        AppendText(line, v.AsText());
        break;
    }
  }
  line += "\r\n";
  s.writer->Write(line);
}

void WriteDataDoubleLines(int slot, std::span<const double> values, std::size_t perLine) {
  Slot& s = OpenSlot(slot, DataFileMode::Output);
  if (perLine == 0) perLine = 1;
  // Values are written straight into a chunk with room for the longest line end after it.
  constexpr std::size_t kChunk = 1 << 16, kRoom = 64;
  std::string& text = s.line;
  text.resize(kChunk + kRoom);
  char* const start = text.data();
  char* p = start;
  std::string slow;
  std::size_t column = 0;
  for (const double v : values) {
    if (column != 0) *p++ = ',';
    char* end = p;
    const ShortText shortText = PutShortDouble(p, v, end);
    if (shortText == ShortText::kWritten) {
      p = end;
    } else {
      slow.clear();
      AppendOtherDouble(slow, v, shortText);
      p = std::copy(slow.begin(), slow.end(), p);
    }
    if (++column == perLine) {
      column = 0;
      *p++ = '\r';
      *p++ = '\n';
    }
    if (static_cast<std::size_t>(p - start) >= kChunk) {
      s.writer->Write(std::string_view(start, static_cast<std::size_t>(p - start)));
      p = start;
    }
  }
  if (column != 0) {
    *p++ = '\r';
    *p++ = '\n';
  }
  s.writer->Write(std::string_view(start, static_cast<std::size_t>(p - start)));
}

void ReadDataField(int slot, vb::Integer& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = static_cast<vb::Integer>(RoundHalfEven(FieldNumber(s), -32768.0, 32767.0));
}

void ReadDataField(int slot, vb::Long& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = static_cast<vb::Long>(RoundHalfEven(FieldNumber(s), -2147483648.0, 2147483647.0));
}

vb::Single DataSingle(double v) {
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) vb::Raise(vb::ErrOverflow);
  return static_cast<vb::Single>(v);
}

void ReadDataField(int slot, vb::Single& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = DataSingle(FieldNumber(s));
}

void ReadDataField(int slot, vb::Double& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  out = FieldNumber(s);
}

void ReadDataField(int slot, vb::String& out) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  bool quoted = false;
  const std::string_view f = NextField(s, quoted);
  if (IsAscii(f)) {
    out.assign(f);
  } else {
    out = vb::Cp932ToUtf8(f);
  }
}

DataVariant ReadDataVariant(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  bool quoted = false;
  const std::string_view f = NextField(s, quoted);
  DataVariant v;
  if (quoted) {
    v.kind = DataValue::Kind::String;
    v.text = IsAscii(f) ? vb::String(f) : vb::Cp932ToUtf8(f);
    return v;
  }
  if (f.empty()) return v;
  if (const auto n = ParseNumber(f)) {
    v.kind = DataValue::Kind::Double;
    v.number = *n;
    return v;
  }
  v.kind = DataValue::Kind::String;
  v.text = IsAscii(f) ? vb::String(f) : vb::Cp932ToUtf8(f);
  return v;
}

DataValue AsDataValue(const DataVariant& v) {
  switch (v.kind) {
    case DataValue::Kind::Empty:
      return DataValue();
    case DataValue::Kind::String:
      return DataValue(std::string_view(v.text));
    default:
      return DataValue(v.number);
  }
}

bool AtEndOfData(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  return s.pos >= s.bytes.size();
}

bool BeginDataLines(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  s.checkedFields = 0;
  return s.lineFields == 0;
}

bool DataLineEnds(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  const bool whole = s.endedLineFields >= 0 && s.endedLineFields == s.checkedFields;
  s.checkedFields = 0;
  return whole;
}

bool OnlyLineEndsRemain(int slot) {
  Slot& s = OpenSlot(slot, DataFileMode::Input);
  const std::string& b = s.bytes;
  for (std::size_t i = s.pos; i < b.size(); ++i) {
    if (!IsBlank(b[i]) && b[i] != '\r' && b[i] != '\n') return false;
  }
  return true;
}

}  // namespace model
