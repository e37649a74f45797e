// Format: the runtime's numeric, text and date/time masks.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/format_watch.h"
#include "platform/runtime/kept_plans.h"
#include "platform/runtime/vb.h"
#include "platform/runtime/vb_format_unplanned.h"
#include "platform/runtime/vb_utf8.h"

namespace vb {

namespace {

// ---------------------------------------------------------------- mask scanning helpers

// Calls at(i, c) for each character of the mask outside quoted text and escapes, until it returns true.
template <class At>
bool ScanUnquoted(std::string_view mask, At at) {
  // Quote state lasts until the next '"', so an unclosed quote hides the rest of the mask from the
  // callback.
  bool quoted = false;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '\\') {
      // Leaves i on the last byte of the escaped character and lets the loop's ++i step past it. A
      // backslash that ends the mask escapes nothing.
      if (i + 1 < mask.size()) i += utf8::SequenceLength(mask, i + 1);
    } else if (at(i, c)) {
      return true;
    }
  }
  return false;
}

// Splits a mask into its ";" sections; quoted text and escaped characters do not split.
std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  ScanUnquoted(mask, [&](std::size_t i, char c) {
    if (c == ';') {
      parts.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
    return false;
  });
  // The tail is added even when it is empty, so the result has at least one section: "0;" gives
  // "0" and "", and an empty mask gives one empty section. FormatNumberWith relies on this when it
  // reads section 0.
  parts.push_back(mask.substr(start));
  return parts;
}

// True when the mask holds an unquoted text placeholder or case mark.
bool IsTextMask(std::string_view mask) {
  return ScanUnquoted(mask, [](std::size_t, char c) { return c == '@' || c == '&' || c == '<' || c == '>'; });
}

// ---------------------------------------------------------------- numbers

enum class Tok { Zero, Hash, Point, Comma, Percent, Exp, Literal };

// One element of a number section. Besides literals, an Exp token also uses the text, for the
// letter as typed ("E" or "e").
struct Token {
  Tok kind;
  std::string text;    // literal text
  bool expPlus = false;  // E+ shows the sign of the exponent always
};

// Turns one section into tokens. Marks count only where they have a meaning: a second point, or a
// comma after the point, falls through to the last branch and becomes literal text. For example
// "0.0," ends in a literal ",", not in a scaling comma.
std::vector<Token> ParseNumberSection(std::string_view s) {
  std::vector<Token> t;
  bool point = false;
  bool exp = false;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '"') {
      // A missing closing quote makes the literal run to the end of the section.
      const std::size_t e = s.find('"', i + 1);
      const std::size_t end = e == std::string_view::npos ? s.size() : e;
      t.push_back({Tok::Literal, std::string(s.substr(i + 1, end - i - 1))});
      i = end == s.size() ? end : end + 1;
    } else if (c == '\\') {
      if (i + 1 < s.size()) {
        const std::size_t n = utf8::SequenceLength(s, i + 1);
        t.push_back({Tok::Literal, std::string(s.substr(i + 1, n))});
        i += 1 + n;
      } else {
        ++i;
      }
    } else if (c == '0') {
      t.push_back({Tok::Zero, {}});
      ++i;
    } else if (c == '#') {
      t.push_back({Tok::Hash, {}});
      ++i;
    } else if (c == '.' && !point && !exp) {
      t.push_back({Tok::Point, {}});
      point = true;
      ++i;
    } else if (c == ',' && !point && !exp) {
      t.push_back({Tok::Comma, {}});
      ++i;
    } else if (c == '%') {
      t.push_back({Tok::Percent, {}});
      ++i;
    } else if ((c == 'E' || c == 'e') && !exp && i + 1 < s.size() &&
               (s[i + 1] == '+' || s[i + 1] == '-')) {
      // The letter counts as an exponent only with a sign right after it; "0E0" therefore holds a
      // literal "E" between two digit places. Both characters are consumed here, and the sign
      // survives as expPlus.
      Token e{Tok::Exp, std::string(1, c)};
      e.expPlus = s[i + 1] == '+';
      t.push_back(e);
      exp = true;
      i += 2;
    } else {
      const std::size_t n = utf8::SequenceLength(s, i);
      t.push_back({Tok::Literal, std::string(s.substr(i, n))});
      i += n;
    }
  }
  return t;
}

bool IsDigitTok(const Token& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }

// The magnitude as decimal digits: value = 0.D * 10^exp10, D of `sig` digits (all zero for 0).
struct Decimal {
  // Example: 123.45 with seven digits is "1234500" with exp10 3, that is 0.1234500 * 10^3.
  std::string digits;
  int exp10 = 1;
};

// Writes n as exactly `count` decimal digits ending before `end`.
void WriteDigits(std::uint32_t n, char* end, int count) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // Works from the right, so leading zeros appear by themselves and digits beyond `count` are
  // dropped: 1234 with count 3 writes "34", then the "2" before it.
  for (; count >= 2; count -= 2, n /= 100) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (n % 100), 2);
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
}

// The digits to_chars gives, from one correctly rounded product t = v * 10^(sig - e) inside the
// decade [10^(sig-1), 10^sig). Rounding the product is monotone and every n + 0.5 is a double
// there, so t lies on the exact value's side of the half, or on the half itself: only that case,
// where the exact value may be a tie or either side of it, goes to to_chars (as does any value
// whose product would not be exact enough).
bool QuickDigits(double v, int sig, char* digits, int& exp10) {
  // Powers of ten up to 10^22 are exact doubles, so the one multiplication or division below is
  // the only rounding step. A larger table would break the argument made above.
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Fractions of one half exist only below 2^52, about 4.5 * 10^15, which makes 10^15 the highest
  // usable decade end.
  if (sig < 1 || sig > 15) return false;
  const double low = kPow10[sig - 1], high = kPow10[sig];
  // The decimal exponent from the binary one (78913 / 2^18 is log10 2), within one.
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7ff) - 1023;
  if (binary < -1000) return false;  // zero or subnormal
  // A first guess that the loop corrects. For 123.45 the binary exponent is 6, and 6 * 78913 >> 18
  // is 1, so e starts at 2. With seven digits t is then 12345000, above the decade; e becomes 3
  // and t 1234500, which fits.
  int e = ((binary * 78913) >> 18) + 1;
  for (int tries = 0; tries < 3; ++tries) {
    const int p = sig - e;
    // Outside this range the power is not an exact double, so the value is left to to_chars.
    if (p > 22 || p < -22) return false;
    const double t = p >= 0 ? v * kPow10[p] : v / kPow10[-p];
    if (t < low - 1) {
      --e;
    } else if (t >= high + 1) {
      ++e;
    } else {
      // Within one of either end of the decade, rounding could change the number of digits or the
      // exponent itself. Exact powers of ten land here too: for 100, t equals low.
      if (t < low + 1 || t >= high - 1) return false;
      double n = std::floor(t);
      const double fraction = t - n;
      if (fraction == 0.5) return false;
      if (fraction > 0.5) n += 1;
      const auto whole = static_cast<std::uint64_t>(n);
      // Two halves of at most eight digits, two digits a step.
      WriteDigits(static_cast<std::uint32_t>(whole % 100000000), digits + sig, std::min(sig, 8));
      // Splitting at 10^8 keeps both halves within 32 bits; the upper half has at most seven
      // digits because sig is at most 15.
      if (sig > 8) WriteDigits(static_cast<std::uint32_t>(whole / 100000000), digits + sig - 8, sig - 8);
      exp10 = e;
      return true;
    }
  }
  return false;
}

// Writes the magnitude's `sig` significant digits (all zero for 0) and returns the exponent:
// value = 0.D * 10^exp10. quick: take the shortcut and the last value's digits where they serve.
int DecimalDigits(double v, int sig, char* digits, bool quick) {
  // Zero has no decimal exponent of its own; 1 is the agreed value, the same as the default in
  // Decimal.
  if (v == 0.0) {
    std::fill(digits, digits + sig, '0');
    return 1;
  }
  // A padded number is converted for its width and then for its digits.
  thread_local double lastValue = 0;
  // One remembered conversion per thread, so no locking is needed. lastSig starts at 0, which
  // keeps a first request for 7 or 15 digits from matching the empty entry.
  thread_local int lastSig = 0, lastExp = 0;
  thread_local char lastDigits[24];
  // Compares the bits of the value, and the digit count too, since the same number as Single and
  // Double has different digits.
  if (quick && sig == lastSig && std::memcmp(&v, &lastValue, sizeof v) == 0) {
    std::copy(lastDigits, lastDigits + sig, digits);
    return lastExp;
  }
  int exp10 = 0;
  if (!quick || !QuickDigits(v, sig, digits, exp10)) {
    char buf[64];
    // Scientific form with sig - 1 decimals holds exactly sig digits: 123.45 with seven gives
    // "1.234500e+02".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig - 1);
    const char* c = buf;
    int n = 0;
    for (; *c != 'e'; ++c) {
      if (*c != '.') digits[n++] = *c;
    }
    ++c;
    // from_chars does not accept a leading plus sign, so it has to be skipped by hand.
    if (*c == '+') ++c;
    int x = 0;
    std::from_chars(c, r.ptr, x);
    // to_chars puts one digit before the point while the 0.D form puts none, hence the one added:
    // "e+02" becomes exp10 3.
    exp10 = x + 1;
  }
  if (quick && sig <= static_cast<int>(sizeof lastDigits)) {
    lastValue = v;
    lastSig = sig;
    lastExp = exp10;
    std::copy(digits, digits + sig, lastDigits);
  }
  return exp10;
}

// NumText's integer part from the digits its %G form is made of: fixed notation for decimal
// exponents -5 < e < sig, else "d.dddE+XX" ("dE+XX" when one digit is left).
Long IntegerWidth(double x, int sig) {
  // NaN and the infinities must leave before the digit conversion, which looks for an 'e' that
  // their text lacks.
  if (std::isnan(x)) return 2;  // "-1.#IND"
  const Long sign = x < 0 ? 1 : 0;
  if (std::isinf(x)) return sign + 1;
  if (x == 0.0) return 1;
  char digits[24];
  // DecimalDigits counts from 0.D, the %G form from d.ddd, so the exponent here is one lower.
  const int e = DecimalDigits(std::fabs(x), sig, digits, true) - 1;
  if (e >= -4 && e < sig) return e >= 0 ? sign + e + 1 : 1;
  // Trailing zeros do not show in %G form, so what is left decides whether there is a point at
  // all.
  int kept = sig;
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  if (kept > 1) return sign + 1;
  const int a = e < 0 ? -e : e;
  // Without a point the whole text counts as integer part: 1E+20 is one digit, "E", the sign and
  // two exponent digits, five in all. Exponents from 100 up take a third digit.
  return sign + 3 + (a >= 100 ? 3 : 2);
}

// Takes a magnitude only: the "-" of a negative number would be copied as if it were a digit.
// FormatNumberWith passes the absolute value.
Decimal Decompose(double v, int sig, bool quick) {
  Decimal d;
  d.digits.resize(static_cast<std::size_t>(sig));
  d.exp10 = DecimalDigits(v, sig, d.digits.data(), quick);
  return d;
}

// The digits of the value rounded to `decimals` places (halves away from zero), as one digit
// string without leading zeros that stands for value * 10^decimals.
std::string RoundedDigits(const Decimal& d, int decimals) {
  // `keep` is how many of the digits lie at or before the last decimal place wanted. 123.45 to one
  // place: 3 + 1 = 4, so "1234" stays and the next digit 5 lifts it to "1235". The input is
  // already rounded to sig digits, so a Double written as 1.005 has the digits 1005 and gives 1.01
  // at two places.
  const long keep = static_cast<long>(d.exp10) + decimals;
  std::string n;
  if (keep <= 0) {
    // With keep 0 the first digit sits just behind the last place shown, so it can still round up
    // to one unit: 0.05 to one place gives "1", which stands for 0.1. Below 0 the value is too
    // small to count.
    if (keep == 0 && d.digits[0] >= '5') n = "1";
  } else if (static_cast<std::size_t>(keep) >= d.digits.size()) {
    n = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
  } else {
    n = d.digits.substr(0, static_cast<std::size_t>(keep));
    if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
      // The carry turns nines into zeros from the right. If it runs off the left end a new digit
      // is needed: 9.99 to one place goes from "99" to "00" to "100", which is 10.0.
      std::size_t i = n.size();
      while (i > 0 && n[i - 1] == '9') n[--i] = '0';
      if (i == 0) {
        n.insert(n.begin(), '1');
      } else {
        ++n[i - 1];
      }
    }
  }
  // Zero comes out as an empty string, which Split and the minimum-digit padding expect.
  const std::size_t nz = n.find_first_not_of('0');
  return nz == std::string::npos ? std::string() : n.substr(nz);
}

struct NumberParts {
  std::string intDigits;   // without leading zeros; empty for 0
  std::string fracDigits;  // exactly `decimals` digits
};

// Cuts the scaled digit string at the decimal point. Short strings are padded on the left first:
// "5" with two decimals becomes "05", so the integer part is empty and the decimals are "05".
NumberParts Split(const std::string& n, int decimals) {
  NumberParts p;
  const auto d = static_cast<std::size_t>(decimals);
  std::string padded = n.size() < d ? std::string(d - n.size(), '0') + n : n;
  p.intDigits = padded.substr(0, padded.size() - d);
  p.fracDigits = padded.substr(padded.size() - d);
  return p;
}

// A number section analysed once: report tables format column after column with one mask.
struct SectionPlan {
  std::vector<Token> tokens;
  // Token positions. pointAt and expAt equal the number of tokens when the section has no such
  // mark; intEnd is the lower of the two, the end of the integer part.
  std::size_t pointAt = 0, expAt = 0, intEnd = 0;
  // minInt is the number of integer digits shown at least. scale counts thousands to divide by,
  // percents the "%" signs, each of which multiplies by a hundred.
  int intPlaces = 0, minInt = 0, decPlaces = 0, percents = 0, scale = 0;
  // Token positions of the outermost integer places, not place numbers; -1 when there is none.
  int firstPlace = -1, lastPlace = -1;
  int lastZeroDecimal = -1;  // the last "0" place after the point (-1: none)
  bool grouping = false;
  // Digit places, one point and grouping commas only, at least one place before the point.
  bool plain = false;
};

// Does all work that depends on the mask alone, so that formatting needs only the value. The two
// formatters below trust these counts and do not look at the mask text again.
SectionPlan PlanSection(std::vector<Token> tokens) {
  SectionPlan p;
  p.tokens = std::move(tokens);
  // Refers to the plan's own tokens; the parameter has been moved from and must not be read any
  // more.
  const std::vector<Token>& t = p.tokens;
  // Split the tokens into the integer part, the decimals and the exponent.
  p.pointAt = t.size();
  p.expAt = t.size();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Tok::Point && p.pointAt == t.size()) p.pointAt = i;
    if (t[i].kind == Tok::Exp) {
      p.expAt = i;
      break;
    }
  }
  p.intEnd = std::min(p.pointAt, p.expAt);
  for (std::size_t i = 0; i < p.intEnd; ++i) {
    if (IsDigitTok(t[i])) {
      if (p.firstPlace < 0) p.firstPlace = static_cast<int>(i);
      p.lastPlace = static_cast<int>(i);
      ++p.intPlaces;
    }
  }
  bool seenZero = false;
  // From the first "0" on, "#" places count as well, since a digit to the left of them is certain
  // to show: "#0#" needs two digits.
  for (std::size_t i = 0; i < p.intEnd; ++i) {
    if (t[i].kind == Tok::Zero) seenZero = true;
    if (seenZero && IsDigitTok(t[i])) ++p.minInt;
  }
  for (std::size_t i = 0; i < p.intEnd; ++i) {
    if (t[i].kind != Tok::Comma) continue;
    // A comma's meaning depends on its position. Between two places it asks for grouping, as in
    // "#,##0"; after the last place it scales; before the first place it does nothing. "#,##0,,"
    // has grouping and scale 2, so 12345678 shows as "12".
    if (static_cast<int>(i) < p.lastPlace) {
      if (p.firstPlace >= 0 && static_cast<int>(i) > p.firstPlace) p.grouping = true;
    } else if (p.lastPlace >= 0) {
      ++p.scale;  // a comma after the last digit divides by a thousand
    }
  }
  for (std::size_t i = p.pointAt; i < p.expAt; ++i) {
    if (!IsDigitTok(t[i])) continue;
    // Stored before the count goes up, so it is a place number from 0: "0.0#0#" gives 2 with four
    // places.
    if (t[i].kind == Tok::Zero) p.lastZeroDecimal = p.decPlaces;
    ++p.decPlaces;
  }
  bool onlyPlaces = true;
  for (const auto& k : t) {
    if (k.kind == Tok::Percent) ++p.percents;
    if (k.kind == Tok::Literal || k.kind == Tok::Percent || k.kind == Tok::Exp) onlyPlaces = false;
  }
  // The two limits of 30, along with kMaxDigits, keep the longest result of FormatPlainSection,
  // signs and commas included, within its 128 characters.
  p.plain = onlyPlaces && p.scale == 0 && p.firstPlace >= 0 && p.decPlaces <= 30 && p.minInt <= 30;
  return p;
}

// A plain section: the same digits as the general way below, written straight into the text.
// False (nothing written) for a value too large for the buffers here.
bool FormatPlainSection(const SectionPlan& p, double magnitude, int sig, bool minus, String& out) {
  // Bounds the digits of value * 10^decPlaces. 1E+46 under "0.00" would need 49 and goes the
  // general way, while 1E+45 still fits with 48.
  constexpr long kMaxDigits = 48;
  char digs[24];
  const long keep = DecimalDigits(magnitude, sig, digs, true) + static_cast<long>(p.decPlaces);
  if (keep > kMaxDigits) return false;
  // value * 10^decPlaces rounded half away from zero, leading zeros allowed
  char n[kMaxDigits + 1];
  long len = 0;
  if (keep <= 0) {
    if (keep == 0 && digs[0] >= '5') n[len++] = '1';
  } else if (keep >= sig) {
    // More places than known digits: the rest is filled with zeros, so 1E+20 shows no digits
    // beyond the significant ones.
    std::copy(digs, digs + sig, n);
    std::fill(n + sig, n + keep, '0');
    len = keep;
  } else {
    std::copy(digs, digs + keep, n);
    len = keep;
    if (digs[keep] >= '5') {
      long i = len;
      while (i > 0 && n[i - 1] == '9') n[--i] = '0';
      if (i == 0) {
        // All kept digits were nines, so the string grows by one: 99.96 to one place has "999",
        // becomes "000", then "1000", shown as 100.0.
        std::copy_backward(n, n + len, n + len + 1);
        n[0] = '1';
        ++len;
      } else {
        ++n[i - 1];
      }
    }
  }
  long first = 0;
  while (first < len && n[first] == '0') ++first;
  const char* d = n + first;
  const long count = len - first, dec = p.decPlaces;
  // 0.05 under "0.00" has the single digit "5" for two decimals, so there are no integer digits,
  // and minInt adds one zero in front.
  const long intDigits = count > dec ? count - dec : 0;
  const long zeros = std::max<long>(p.minInt - intDigits, 0);
  const long total = zeros + intDigits;

  char text[128];
  char* o = text;
  if (minus) *o++ = '-';
  for (long i = 0; i < total; ++i) {
    // Counts from the right end, padding zeros included: 5 under "0,000" has four digits, and the
    // comma goes in where three remain, giving "0,005".
    if (p.grouping && i > 0 && (total - i) % 3 == 0) *o++ = ',';
    *o++ = i < zeros ? '0' : d[i - zeros];
  }
  // The point shows whenever the mask has one, even if every decimal is then left out: 5 under
  // "0.#" is "5.".
  if (p.pointAt < p.tokens.size()) {
    *o++ = '.';
    char* frac = o;
    for (long k = 0; k < dec; ++k) {
      // A negative index is a decimal in front of the first known digit. For 0.05 with two
      // decimals, count is 1, so the first index is -1 and gives '0', the second is 0 and gives
      // '5'.
      const long at = count - dec + k;
      *o++ = at >= 0 ? d[at] : '0';
    }
    // Trailing "#" places that would show a zero are left out.
    while (o - frac > p.lastZeroDecimal + 1 && o[-1] == '0') --o;
  }
  out.assign(text, o);
  return true;
}

// The general way, which also handles literals, percent, scaling and exponents. Integer digits are
// laid out from the right, decimals from the left.
String FormatSection(const SectionPlan& plan, double magnitude, int sig, bool minus, bool quick) {
  const std::vector<Token>& tokens = plan.tokens;
  const std::size_t pointAt = plan.pointAt, expAt = plan.expAt, intEnd = plan.intEnd;
  const int intPlaces = plan.intPlaces, minInt = plan.minInt, decPlaces = plan.decPlaces;
  const int percents = plan.percents, scale = plan.scale, firstPlace = plan.firstPlace;
  const bool grouping = plan.grouping;

  Decimal dec = Decompose(magnitude, sig, quick);
  // Percent and scaling move the decimal exponent instead of multiplying, so they add no binary
  // rounding error: 0.125 under "0%" becomes 12.5 and rounds to "13%".
  if (magnitude != 0.0) dec.exp10 += 2 * percents - 3 * scale;

  NumberParts parts;
  std::string expText;
  if (expAt < tokens.size()) {
    // Exponent form: as many integer digits as the mask has places (at least one shown).
    const int lead = intPlaces > 0 ? intPlaces : 0;
    int exponent = 0;
    std::string n;
    if (magnitude != 0.0) {
      // Places the point after `lead` digits. 12345 under "0.00E+00" has exp10 5 and lead 1, so
      // the exponent is 4 and the digits round to "123", shown as 1.23E+04.
      exponent = dec.exp10 - lead;
      Decimal m = dec;
      m.exp10 = lead;
      n = RoundedDigits(m, decPlaces);
      if (n.size() > static_cast<std::size_t>(lead + decPlaces) && !n.empty()) {
        // rounding carried into a new digit (9.99E+00 -> 1.00E+01): the digits are 10...0
        ++exponent;
        // Dropping the last zero divides by ten, which balances the exponent just raised and keeps
        // the length Split expects.
        n.pop_back();
      }
    }
    parts = Split(n, decPlaces);
    int expZeros = 0;
    // Only "0" places after the exponent mark set its least width; a longer exponent is still
    // written in full.
    for (std::size_t i = expAt + 1; i < tokens.size(); ++i) {
      if (tokens[i].kind == Tok::Zero) ++expZeros;
    }
    std::string ed = std::to_string(exponent < 0 ? -exponent : exponent);
    if (ed.size() < static_cast<std::size_t>(expZeros)) {
      ed.insert(0, static_cast<std::size_t>(expZeros) - ed.size(), '0');
    }
    expText = tokens[expAt].text;
    // A negative exponent shows its sign with both "E+" and "E-"; a positive one only with "E+".
    if (exponent < 0) {
      expText += '-';
    } else if (tokens[expAt].expPlus) {
      expText += '+';
    }
    expText += ed;
  } else {
    parts = Split(RoundedDigits(dec, decPlaces), decPlaces);
  }

  // Integer part, built from the right: each place takes one digit, the leftmost place takes
  // all that remain; grouping commas go between every three digits.
  std::string digits = parts.intDigits;
  if (digits.size() < static_cast<std::size_t>(minInt)) {
    digits.insert(0, static_cast<std::size_t>(minInt) - digits.size(), '0');
  }
  // Whole strings rather than characters, because a literal may hold several bytes that must not
  // be reversed.
  std::vector<std::string> rev;  // pieces in reverse order
  std::size_t left = digits.size();
  int emitted = 0;
  auto emitDigit = [&] {
    // Counts digits, not pieces, so literals between places do not shift the commas.
    if (grouping && emitted > 0 && emitted % 3 == 0) rev.emplace_back(",");
    rev.emplace_back(1, digits[--left]);
    ++emitted;
  };
  // Without integer places the digits stand before the point; a section without any place
  // ("正;負;零") shows its literals alone.
  const bool anyPlace = firstPlace >= 0 || pointAt < tokens.size() || expAt < tokens.size();
  // Drops the digits when the section has nothing to show them with.
  if (firstPlace < 0 && !anyPlace) left = 0;
  // For a mask such as ".00" the integer digits have no place to go to, yet they must not be lost:
  // 12.5 gives "12.50".
  if (firstPlace < 0) {
    while (left > 0) emitDigit();
  }
  // Walking backwards keeps literals between the right digits: 5551234 under "000-0000" gives
  // "555-1234".
  for (std::size_t k = intEnd; k-- > 0;) {
    const Token& t = tokens[k];
    if (IsDigitTok(t)) {
      if (static_cast<int>(k) == firstPlace) {
        while (left > 0) emitDigit();
      } else if (left > 0) {
        // A place with no digit left shows nothing; the zeros a "0" place needs were already put
        // into `digits`.
        emitDigit();
      }
    } else if (t.kind == Tok::Literal) {
      rev.push_back(t.text);
    } else if (t.kind == Tok::Percent) {
      rev.emplace_back("%");
    }
  }
  // The sign goes ahead of leading literals too: -5 under "$0" is "-$5".
  std::string out = minus ? "-" : "";
  for (std::size_t k = rev.size(); k-- > 0;) out += rev[k];

  // Decimals: trailing "#" places that would show a zero are left out.
  std::vector<bool> shown(parts.fracDigits.size(), true);
  {
    std::vector<Tok> places;
    for (std::size_t i = pointAt; i < expAt; ++i) {
      if (IsDigitTok(tokens[i])) places.push_back(tokens[i].kind);
    }
    // Stops at the first "0" place or nonzero digit from the right, so zeros inside the decimals
    // stay: 1.101 under "0.###" keeps all three.
    for (std::size_t k = places.size(); k-- > 0;) {
      if (places[k] == Tok::Hash && parts.fracDigits[k] == '0') {
        shown[k] = false;
      } else {
        break;
      }
    }
  }
  // Counted apart from the token position because literals and percent signs may stand among the
  // decimals.
  std::size_t place = 0;
  for (std::size_t i = pointAt; i < expAt && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    switch (t.kind) {
      case Tok::Point: out += '.'; break;
      case Tok::Zero:
      case Tok::Hash:
        if (shown[place]) out += parts.fracDigits[place];
        ++place;
        break;
      case Tok::Percent: out += '%'; break;
      case Tok::Literal: out += t.text; break;
      default: break;
    }
  }
  if (expAt < tokens.size()) {
    out += expText;
    // The exponent digits are written as one block, so literals within or after its places follow
    // that block.
    for (std::size_t i = expAt + 1; i < tokens.size(); ++i) {
      if (tokens[i].kind == Tok::Literal) out += tokens[i].text;
      if (tokens[i].kind == Tok::Percent) out += '%';
    }
  }
  return out;
}

// ---------------------------------------------------------------- text masks

String FormatTextWithMask(std::string_view text, std::string_view mask) {
  struct Piece {
    // True for a placeholder, which uses `kind`; false for fixed text, which uses `literal`.
    bool place;
    char kind;  // '@' or '&'
    std::string literal;
  };
  std::vector<Piece> pieces;
  // A "!" anywhere in the mask changes the filling for the whole text. Without it the text is
  // aligned to the right end of the places.
  bool leftToRight = false;
  // Applies to the entire text wherever the mark stands; the last "<" or ">" wins.
  int caseMode = 0;  // 1 lower, 2 upper
  for (std::size_t i = 0; i < mask.size();) {
    const char c = mask[i];
    if (c == '@' || c == '&') {
      pieces.push_back({true, c, {}});
      ++i;
    } else if (c == '!') {
      leftToRight = true;
      ++i;
    } else if (c == '<') {
      caseMode = 1;
      ++i;
    } else if (c == '>') {
      caseMode = 2;
      ++i;
    } else if (c == '"') {
      const std::size_t e = mask.find('"', i + 1);
      const std::size_t end = e == std::string_view::npos ? mask.size() : e;
      pieces.push_back({false, 0, std::string(mask.substr(i + 1, end - i - 1))});
      i = end == mask.size() ? end : end + 1;
    } else if (c == '\\' && i + 1 < mask.size()) {
      const std::size_t n = utf8::SequenceLength(mask, i + 1);
      pieces.push_back({false, 0, std::string(mask.substr(i + 1, n))});
      i += 1 + n;
    } else {
      const std::size_t n = utf8::SequenceLength(mask, i);
      pieces.push_back({false, 0, std::string(mask.substr(i, n))});
      i += n;
    }
  }
  // The case change comes before the split into characters because the views in `chars` point into
  // `cased`, which must stay alive and unchanged until the end.
  const String cased = caseMode == 1 ? LCase(text) : caseMode == 2 ? UCase(text) : String(text);
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < cased.size();) {
    const std::size_t n = utf8::SequenceLength(cased, i);
    chars.push_back(std::string_view(cased).substr(i, n));
    i += n;
  }
  std::size_t places = 0;
  for (const auto& p : pieces) places += p.place ? 1 : 0;
  const std::size_t count = chars.size();

  std::string out;
  std::size_t j = 0;  // place number from the left
  for (const auto& p : pieces) {
    if (!p.place) {
      out += p.literal;
      continue;
    }
    if (leftToRight) {
      // Filling from the left puts the gaps at the end: "ab" under "!@@@@" gives "ab" and two
      // blanks, while "&" places would add nothing.
      if (j < count) {
        out += chars[j];
      } else if (p.kind == '@') {
        out += ' ';
      }
      if (j + 1 == places) {
        for (std::size_t k = places; k < count; ++k) out += chars[k];  // a longer text stays whole
      }
    } else {
      if (j == 0 && count > places) {
        // Characters in excess go before the first place, so the last ones still line up with the
        // mask: "abcde" under "@@-@@" gives "abc-de".
        for (std::size_t k = 0; k < count - places; ++k) out += chars[k];
      }
      const long c = static_cast<long>(count) - static_cast<long>(places - j);
      // Negative while the text is shorter than the places left to fill. "ab" under "@@@@" starts
      // at -2, so two blanks come first, then "ab".
      if (c >= 0) {
        out += chars[static_cast<std::size_t>(c)];
      } else if (p.kind == '@') {
        out += ' ';
      }
    }
    ++j;
  }
  // A mask with only case marks, such as ">", has no place to hold the text, so it is added whole
  // after any literals: "abc" gives "ABC".
  if (places == 0) out += cased;
  return out;
}

// A text that is wholly a decimal number (blanks around it allowed).
bool ParseNumericText(std::string_view s, double& value) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  const std::string_view t = s.substr(b, e - b);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  // At least one digit is required on either side of the point: ".5" and "5." pass, "." and "+" do
  // not.
  bool digits = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    ++i;
    digits = true;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      ++i;
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expDigits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      ++i;
      expDigits = true;
    }
    // An exponent letter without digits, as in "1E", makes the whole text non-numeric; the part
    // before it is not used.
    if (!expDigits) return false;
  }
  // Nothing may follow the number, so "12a" and "1,234" are ordinary text. `value` is written only
  // after this test.
  if (i != t.size()) return false;
  value = Val(t);
  return true;
}

// A mask split into its sections and each section planned, kept for the next call with it.
struct MaskPlan {
  // An own copy, since the mask arrives as a view. The tokens hold their literals as strings too,
  // so the plan does not depend on the caller's text.
  std::string mask;
  bool text = false;
  std::vector<SectionPlan> sections;
  // Runs parallel to `sections`.
  std::vector<bool> given;  // the section's text is not empty
};

// A text mask needs no sections, so the plan stops there with `sections` empty; FormatNumberWith
// must test `text` before it indexes them.
MaskPlan MakePlan(std::string_view mask) {
  MaskPlan m;
  m.mask = std::string(mask);
  m.text = IsTextMask(mask);
  if (m.text) return m;
  for (std::string_view section : SplitSections(mask)) {
    m.sections.push_back(PlanSection(ParseNumberSection(section)));
    m.given.push_back(!section.empty());
  }
  return m;
}

// `fast` allows both the plain-section writer and the quick digits. When the plain writer
// declines, the general one takes over with the same arguments.
String FormatNumberWith(const MaskPlan& plan, double value, std::string_view mask, int sig, bool fast) {
  if (plan.text) {
    return FormatTextWithMask(sig == 7 ? NumText(static_cast<Single>(value)) : NumText(value), mask);
  }
  std::size_t section = 0;
  bool minus = value < 0;
  // An empty negative section does not count: -5 under "0;(0)" gives "(5)", but under "0;" it uses
  // the first section and keeps its minus sign.
  if (value < 0 && plan.sections.size() > 1 && plan.given[1]) {
    section = 1;
    minus = false;  // the negative section carries its own sign, if any
  } else if (value == 0 && plan.sections.size() > 2 && plan.given[2]) {
    // Chosen by the value before rounding: 0.001 under "0;;none" is not zero, so it uses the first
    // section and shows "0".
    section = 2;
  }
  const SectionPlan& p = plan.sections[section];
  if (fast && p.plain) {
    String out;
    if (FormatPlainSection(p, std::fabs(value), sig, minus, out)) return out;
  }
  return FormatSection(p, std::fabs(value), sig, minus, fast);
}

String FormatNumber(double value, std::string_view mask, int sig) {
  // Infinities and NaN must not reach the digit code, whose scan for the exponent letter would
  // find none in their text.
  if (mask.empty() || !std::isfinite(value)) {
    return sig == 7 ? NumText(static_cast<Single>(value)) : NumText(value);
  }
  return FormatNumberWith(KeptPlan<MaskPlan>(mask, MakePlan), value, mask, sig, true);
}

// ---------------------------------------------------------------- dates and times

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
// Indexed as kDayNames is, by Weekday(t) - 1 with Sunday first.
const char* const kDayNamesJa[] = {"日", "月", "火", "水", "木", "金", "土"};
// The short names are the first three bytes, which works because these names are plain ASCII.
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string Two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// Adds the lengths of the months before this one: 1 March 2024 is 1 + 31 + 29 = 61.
int DayOfYear(const DateTime& t) {
  int n = t.day;
  for (int m = 1; m < t.month && m <= 12; ++m) n += DaysInMonth(t.year, m);
  return n;
}

struct DateToken {
  enum Kind { Literal, Day, Day2, DayName, DayNameLong, ShortDate, LongDate, Weekday, Week,
              Month, Month2, MonthName, MonthNameLong, Minute, Minute2, Quarter, YearDay, Year2,
              Year4, Hour, Hour2, Second, Second2, LongTime, AmPm, AmPmShort, JaDay, JaDayLong,
              General } kind;
  std::string text;  // literal, or the AM/PM mark's case pattern
};

// Reads the mask in runs of one letter, ignoring case, and takes the longest form known for each
// letter. What a run has beyond that starts a new token. A last pass then decides which "m" tokens
// are minutes.
std::vector<DateToken> ParseDateMask(std::string_view m) {
  std::vector<DateToken> t;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto run = [&](std::size_t i) {
    std::size_t n = 0;
    while (i + n < m.size() && lower(m[i + n]) == lower(m[i])) ++n;
    return n;
  };
  auto startsWithNoCase = [&](std::size_t i, std::string_view w) {
    if (i + w.size() > m.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k) {
      if (lower(m[i + k]) != lower(w[k])) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < m.size();) {
    const char c = lower(m[i]);
    if (m[i] == '"') {
      const std::size_t e = m.find('"', i + 1);
      const std::size_t end = e == std::string_view::npos ? m.size() : e;
      t.push_back({DateToken::Literal, std::string(m.substr(i + 1, end - i - 1))});
      i = end == m.size() ? end : end + 1;
    } else if (m[i] == '\\') {
      if (i + 1 < m.size()) {
        const std::size_t n = utf8::SequenceLength(m, i + 1);
        t.push_back({DateToken::Literal, std::string(m.substr(i + 1, n))});
        i += 1 + n;
      } else {
        ++i;
      }
    } else if (startsWithNoCase(i, "am/pm")) {
      // Tested before the single letters, otherwise the "m" in it would be read as a month. The
      // text is kept as typed because its first letter sets the case of the output.
      t.push_back({DateToken::AmPm, std::string(m.substr(i, 5))});
      i += 5;
    } else if (startsWithNoCase(i, "a/p")) {
      t.push_back({DateToken::AmPmShort, std::string(m.substr(i, 3))});
      i += 3;
    } else if (c == 'd') {
      const std::size_t n = run(i);
      static const DateToken::Kind k[] = {DateToken::Day, DateToken::Day2, DateToken::DayName,
                                          DateToken::DayNameLong, DateToken::ShortDate,
                                          DateToken::LongDate};
      // Seven "d" give a LongDate followed by a Day.
      const std::size_t use = n > 6 ? 6 : n;
      t.push_back({k[use - 1], {}});
      i += use;
    } else if (c == 'm') {
      const std::size_t n = run(i);
      const std::size_t use = n > 4 ? 4 : n;
      static const DateToken::Kind k[] = {DateToken::Month, DateToken::Month2, DateToken::MonthName,
                                          DateToken::MonthNameLong};
      t.push_back({k[use - 1], {}});
      i += use;
    } else if (c == 'y') {
      const std::size_t n = run(i);
      // Three "y" split into Year2 and YearDay.
      const std::size_t use = n >= 4 ? 4 : n >= 2 ? 2 : 1;
      t.push_back({use == 4 ? DateToken::Year4 : use == 2 ? DateToken::Year2 : DateToken::YearDay, {}});
      i += use;
    } else if (c == 'h' || c == 'n' || c == 's') {
      const std::size_t use = run(i) >= 2 ? 2 : 1;
      DateToken::Kind k = c == 'h'   ? (use == 2 ? DateToken::Hour2 : DateToken::Hour)
                          : c == 'n' ? (use == 2 ? DateToken::Minute2 : DateToken::Minute)
                                     : (use == 2 ? DateToken::Second2 : DateToken::Second);
      t.push_back({k, {}});
      i += use;
    } else if (c == 't' && run(i) >= 5) {
      // Only a run of five is a time; a shorter run of "t" falls through to literal text.
      t.push_back({DateToken::LongTime, {}});
      i += 5;
    } else if (c == 'w') {
      const std::size_t use = run(i) >= 2 ? 2 : 1;
      t.push_back({use == 2 ? DateToken::Week : DateToken::Weekday, {}});
      i += use;
    } else if (c == 'q') {
      t.push_back({DateToken::Quarter, {}});
      ++i;
    } else if (c == 'a' && run(i) >= 3) {
      // One or two "a" are literal text, so the shortest day form is "aaa".
      const std::size_t use = run(i) >= 4 ? 4 : 3;
      t.push_back({use == 4 ? DateToken::JaDayLong : DateToken::JaDay, {}});
      i += use;
    } else if (c == 'c') {
      t.push_back({DateToken::General, {}});
      ++i;
    } else {
      const std::size_t n = utf8::SequenceLength(m, i);
      t.push_back({DateToken::Literal, std::string(m.substr(i, n))});
      i += n;
    }
  }
  // "m" after an hour or before a second is the minute.
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].kind != DateToken::Month && t[k].kind != DateToken::Month2) continue;
    bool minute = false;
    // Only the nearest token that is not literal counts. In "yyyy/mm/dd hh:mm" the first "mm"
    // follows a year and stays a month, while the second follows an hour and becomes minutes.
    for (std::size_t j = k; j-- > 0;) {
      if (t[j].kind == DateToken::Literal) continue;
      minute = t[j].kind == DateToken::Hour || t[j].kind == DateToken::Hour2;
      break;
    }
    // Looks ahead only if the token before did not settle it, which makes the "mm" in "mm:ss" a
    // minute.
    for (std::size_t j = k + 1; !minute && j < t.size(); ++j) {
      if (t[j].kind == DateToken::Literal) continue;
      minute = t[j].kind == DateToken::Second || t[j].kind == DateToken::Second2;
      break;
    }
    if (minute) t[k].kind = t[k].kind == DateToken::Month ? DateToken::Minute : DateToken::Minute2;
  }
  return t;
}

std::string ShortDate(const DateTime& t) {
  return std::to_string(t.year) + "/" + Two(t.month) + "/" + Two(t.day);
}

// Takes the hour straight from the date, unpadded and in 24-hour form, so an AM/PM mark elsewhere
// in the mask does not change it.
std::string LongTime(const DateTime& t) {
  return std::to_string(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second);
}

}  // namespace

// Plans the mask anew on each call and goes without the plain writer, the quick digits and the
// remembered conversion.
String FormatNumberUnplanned(double value, std::string_view mask, int sig) {
  if (mask.empty() || !std::isfinite(value)) {
    return sig == 7 ? NumText(static_cast<Single>(value)) : NumText(value);
  }
  return FormatNumberWith(MakePlan(mask), value, mask, sig, false);
}

// The digit counts match those Format uses: 7 for Single, 15 for Double.
Long NumTextIntegerWidth(Single x) { return IntegerWidth(static_cast<double>(x), 7); }
Long NumTextIntegerWidth(Double x) { return IntegerWidth(x, 15); }

namespace {
// Borrowed, not owned: the function object must live until another pointer, or null to stop
// watching, is set.
const std::function<void(Double)>* formatWatch = nullptr;
}  // namespace

void WatchFormattedNumbers(const std::function<void(Double)>* watch) { formatWatch = watch; }

String Format(Double value, std::string_view mask) {
  if (formatWatch) (*formatWatch)(value);
  return FormatNumber(value, mask, 15);
}

String Format(Single value, std::string_view mask) {
  if (formatWatch) (*formatWatch)(value);
  return FormatNumber(static_cast<double>(value), mask, 7);
}

String Format(std::string_view text, std::string_view mask) {
  // A text mask wins even if the text looks like a number, so "123" under "@@@@@" is padded as
  // text.
  if (!mask.empty() && IsTextMask(mask)) return FormatTextWithMask(text, mask);
  // A number held in a text takes the numeric mask, and with no mask its default form
  // ("0.1030" gives ".103").
  double v = 0.0;
  // Goes through the Double overload, so the value gets 15 digits and the watch sees it. Other
  // text comes back unchanged, whatever the numeric mask.
  if (ParseNumericText(text, v)) return Format(v, mask);
  return String(text);
}

String FormatDateTime(const DateTime& in, std::string_view mask) {
  const DateTime t = MakeDateTime(in.year, in.month, in.day, in.hour, in.minute, in.second);
  const auto tokens = ParseDateMask(mask.empty() ? std::string_view("c") : mask);
  // Needs its own pass because the mark usually follows the hour it affects, as in "h:nn am/pm".
  bool twelveHour = false;
  for (const auto& k : tokens) {
    if (k.kind == DateToken::AmPm || k.kind == DateToken::AmPmShort) twelveHour = true;
  }
  const int wd = Weekday(t);
  int hour = t.hour;
  if (twelveHour) {
    // Hours 0 and 12 both give remainder 0 and show as 12; 13 shows as 1.
    hour = t.hour % 12;
    if (hour == 0) hour = 12;
  }
  std::string out;
  for (const auto& k : tokens) {
    switch (k.kind) {
      case DateToken::Literal: out += k.text; break;
      case DateToken::Day: out += std::to_string(t.day); break;
      case DateToken::Day2: out += Two(t.day); break;
      case DateToken::DayName: out += std::string(kDayNames[wd - 1]).substr(0, 3); break;
      case DateToken::DayNameLong: out += kDayNames[wd - 1]; break;
      case DateToken::ShortDate: out += ShortDate(t); break;
      case DateToken::LongDate:
        out += std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
        break;
      case DateToken::Weekday: out += std::to_string(wd); break;
      case DateToken::Week: {
        const DateTime jan1 = MakeDateTime(t.year, 1, 1);
        // Weeks begin on Sunday, and the one holding 1 January is week 1. If that day is a
        // Saturday (7), it gives (0 + 6) / 7 + 1 = 1, and 2 January gives (1 + 6) / 7 + 1 = 2.
        out += std::to_string((DayOfYear(t) - 1 + Weekday(jan1) - 1) / 7 + 1);
        break;
      }
      case DateToken::Month: out += std::to_string(t.month); break;
      case DateToken::Month2: out += Two(t.month); break;
      case DateToken::MonthName: out += std::string(kMonthNames[t.month - 1]).substr(0, 3); break;
      case DateToken::MonthNameLong: out += kMonthNames[t.month - 1]; break;
      case DateToken::Minute: out += std::to_string(t.minute); break;
      case DateToken::Minute2: out += Two(t.minute); break;
      case DateToken::Quarter: out += std::to_string((t.month - 1) / 3 + 1); break;
      case DateToken::YearDay: out += std::to_string(DayOfYear(t)); break;
      case DateToken::Year2: out += Two(t.year % 100); break;
      case DateToken::Year4: out += std::to_string(t.year); break;
      case DateToken::Hour: out += std::to_string(hour); break;
      case DateToken::Hour2: out += Two(hour); break;
      case DateToken::Second: out += std::to_string(t.second); break;
      case DateToken::Second2: out += Two(t.second); break;
      case DateToken::LongTime: out += LongTime(t); break;
      case DateToken::AmPm: {
        const bool upper = k.text[0] == 'A' || k.text[0] == 'P';
        out += t.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
        break;
      }
      case DateToken::AmPmShort: {
        const bool upper = k.text[0] == 'A' || k.text[0] == 'P';
        out += t.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
        break;
      }
      case DateToken::JaDay: out += kDayNamesJa[wd - 1]; break;
      case DateToken::JaDayLong: out += std::string(kDayNamesJa[wd - 1]) + "曜日"; break;
      case DateToken::General: {
        // The date alone at midnight, the time alone on the zero date.
        const bool hasDate = !(t.year == 1899 && t.month == 12 && t.day == 30);
        const bool hasTime = t.hour != 0 || t.minute != 0 || t.second != 0;
        if (hasDate) out += ShortDate(t);
        if (hasDate && hasTime) out += ' ';
        // Midnight on the zero date still shows its time, "0:00:00", so the result is not empty.
        if (hasTime || !hasDate) out += LongTime(t);
        break;
      }
    }
  }
  return out;
}

}  // namespace vb
