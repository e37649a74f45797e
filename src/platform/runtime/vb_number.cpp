// Number semantics of the runtime: rounding conversions, integer division, the default text form
// of numbers and Val.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/vb.h"

namespace vb {

namespace {

// Banker's rounding independent of the floating-point environment.
double RoundHalfEven(double x) {
  double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) {
    f += 1.0;
  } else if (d == 0.5 && std::fmod(f, 2.0) != 0.0) {
    f += 1.0;
  }
  return f;
}

// The text of x at 15 significant digits in fixed notation, rounded exactly (halves to even), as
// the general conversion below writes it, for 1E-4 <= |x| < 1E15; false where the rounding carries
// to the next power of ten (that conversion then decides the notation).
bool Fixed15(String& out, double x) {
  static constexpr auto kPow10 = [] {
    std::array<std::uint64_t, 19> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  const double a = std::fabs(x);
  if (!(a >= 1e-4 && a < 1e15)) return false;
  // a normal value here: a = M / 2^shift exactly, M its 53 binary digits, 2^(e2-1) <= a < 2^e2
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int e2 = static_cast<int>(bits >> 52) - 1022;
  const std::uint64_t M = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 53 - e2;  // > 0 here
  // the decimal exponent: floor((e2 - 1) log10 2) is it or one less, and the loop corrects it
  int x10 = std::clamp(((e2 - 1) * 78913) >> 18, -4, 14);
  std::uint64_t q = 0;
  bool rounded = false;
  for (int attempt = 0; attempt < 3 && !rounded; ++attempt) {
    const int p = 14 - x10;
    if (p < 0 || p > 18) return false;
    const unsigned __int128 num = static_cast<unsigned __int128>(M) * kPow10[p];  // below 2^113
    const unsigned __int128 whole = num >> shift;
    if (whole >= kPow10[15]) {
      ++x10;
    } else if (whole < kPow10[14]) {
      --x10;
    } else {
      const unsigned __int128 rem = num - (whole << shift);
      const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
      q = static_cast<std::uint64_t>(whole);
      if (rem > half || (rem == half && (q & 1))) ++q;
      if (q >= kPow10[15]) return false;
      rounded = true;
    }
  }
  if (!rounded) return false;
  char digits[15];
  PutDigitsBefore(digits + 15, q);  // fifteen digits: q is at least 10^14
  const int p = 14 - x10;  // digits after the point
  int last = 14;
  while (last >= 15 - p && digits[last] == '0') --last;  // no trailing zeros in the fraction
  if (x < 0) out += '-';
  if (x10 >= 0) {
    out.append(digits, static_cast<std::size_t>(x10 + 1));
    if (last > x10) {
      out += '.';
      out.append(digits + x10 + 1, static_cast<std::size_t>(last - x10));
    }
  } else {  // no zero before the point
    out += '.';
    out.append(static_cast<std::size_t>(-x10 - 1), '0');
    out.append(digits, static_cast<std::size_t>(last + 1));
  }
  return true;
}

// The runtime's default conversion: the value rounded to `digits` significant digits, fixed
// notation for decimal exponents -5 < e < digits, exponent notation otherwise (as %G does), no
// trailing zeros, no zero before the point, at least two exponent digits.
void AppendGeneralText(String& out, double x, int digits) {
  if (std::isnan(x)) {
    out += "-1.#IND";
    return;
  }
  if (std::isinf(x)) {
    out += x > 0 ? "1.#INF" : "-1.#INF";
    return;
  }
  if (x == 0.0) {  // -0 too
    out += '0';
    return;
  }
  if (digits == 15 && Fixed15(out, x)) return;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  for (char* c = buf; c != r.ptr; ++c) {
    if (*c == 'e') *c = 'E';
  }
  const char* from = buf;
  if (r.ptr - buf >= 2 && buf[0] == '0' && buf[1] == '.') {
    from = buf + 1;
  } else if (r.ptr - buf >= 3 && buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
    buf[1] = '-';
    from = buf + 1;
  }
  out.append(from, static_cast<std::size_t>(r.ptr - from));
}

String GeneralText(double x, int digits) {
  String s;
  AppendGeneralText(s, x, digits);
  return s;
}

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// &H and &O numbers: up to 16 bits they are an Integer (so &HFFFF is -1), up to 32 bits a Long.
Double RadixValue(std::string_view s, std::size_t i, int radix) {
  std::uint64_t v = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    if (IsValBlank(s[i])) continue;
    const int d = HexDigit(s[i]);
    if (d < 0 || d >= radix) break;
    v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    any = true;
    if (v > 0xFFFFFFFFull) return 0.0;  // the runtime overflows here; Val never raises
  }
  if (!any) return 0.0;
  if (v <= 0xFFFFu) return static_cast<Double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  return static_cast<Double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

}  // namespace

Double Int(Double x) { return std::floor(x); }
Single Int(Single x) { return std::floor(x); }
Double Fix(Double x) { return std::trunc(x); }
Single Fix(Single x) { return std::trunc(x); }

Integer CInt(Double x) {
  if (std::isnan(x)) Raise(ErrOverflow);
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) Raise(ErrOverflow);
  return static_cast<Integer>(r);
}

Long CLng(Double x) {
  if (std::isnan(x)) Raise(ErrOverflow);
  const double r = RoundHalfEven(x);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(ErrOverflow);
  return static_cast<Long>(r);
}

Single CSng(Double x) {
  if (std::isnan(x)) Raise(ErrOverflow);
  const auto f = static_cast<float>(x);
  if (std::isinf(f)) Raise(ErrOverflow);
  return f;
}

Double Round(Double x, int digits) {
  if (digits < 0) Raise(ErrIllegalCall);
  if (!std::isfinite(x) || digits > 22) return x;
  const double scale = std::pow(10.0, digits);
  const double scaled = x * scale;
  if (!std::isfinite(scaled)) return x;
  return RoundHalfEven(scaled) / scale;
}

Long IntDiv(Long a, Long b) {
  if (b == 0) Raise(ErrDivisionByZero);
  if (a == std::numeric_limits<Long>::min() && b == -1) Raise(ErrOverflow);
  return a / b;
}

Long Mod(Long a, Long b) {
  if (b == 0) Raise(ErrDivisionByZero);
  if (b == -1) return 0;  // min % -1 is undefined in C++
  return a % b;
}

Double Sgn(Double x) {
  if (x > 0) return 1.0;
  if (x < 0) return -1.0;
  return 0.0;
}

String NumText(Single x) { return GeneralText(static_cast<double>(x), 7); }
String NumText(Double x) { return GeneralText(x, 15); }
void AppendNumText(String& out, Double x) { AppendGeneralText(out, x, 15); }
String NumText(Long x) { return std::to_string(x); }

namespace {
// Appended rather than prefixed: GCC 12's string-overflow check misreads the prefixing forms.
String SignSpace(bool positive, const String& digits) {
  String text;
  text.reserve(digits.size() + 1);
  if (positive) text += ' ';
  text += digits;
  return text;
}
}  // namespace

String Str(Single x) { return SignSpace(x >= 0, NumText(x)); }
String Str(Double x) { return SignSpace(x >= 0, NumText(x)); }
String Str(Long x) { return SignSpace(x >= 0, NumText(x)); }

Double Val(std::string_view s) {
  const std::size_t n = s.size();
  std::size_t i = 0;
  auto skip = [&] {
    while (i < n && IsValBlank(s[i])) ++i;
  };
  skip();
  if (i < n && s[i] == '&') {
    ++i;
    skip();
    if (i < n && (s[i] == 'H' || s[i] == 'h')) return RadixValue(s, i + 1, 16);
    if (i < n && (s[i] == 'O' || s[i] == 'o')) return RadixValue(s, i + 1, 8);
    return 0.0;
  }
  // Collect sign, digits, point and exponent with the blanks removed, then convert the clean text.
  std::string t;
  t.reserve(32);
  if (i < n && (s[i] == '-' || s[i] == '+')) {
    if (s[i] == '-') t += '-';
    ++i;
    skip();
  }
  // Appends the digits from k on to `into`, passing over blanks; true when there was one.
  auto collectDigits = [&](std::size_t& k, std::string& into) {
    bool any = false;
    for (; k < n; ++k) {
      if (s[k] >= '0' && s[k] <= '9') {
        into += s[k];
        any = true;
      } else if (!IsValBlank(s[k])) {
        break;
      }
    }
    return any;
  };
  bool digits = collectDigits(i, t);
  if (i < n && s[i] == '.') {
    t += '.';
    ++i;
    if (collectDigits(i, t)) digits = true;
  }
  if (!digits) return 0.0;
  if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    while (j < n && IsValBlank(s[j])) ++j;
    std::string e = "e";
    if (j < n && (s[j] == '-' || s[j] == '+')) {
      if (s[j] == '-') e += '-';
      ++j;
    }
    if (collectDigits(j, e)) t += e;
  }
  const char* first = t.data();
  if (*first == '-') ++first;
  // from_chars takes no sign of its own and is independent of the C locale.
  double v = 0.0;
  const auto r = std::from_chars(first, t.data() + t.size(), v);
  if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return t[0] == '-' ? -v : v;
}

}  // namespace vb
