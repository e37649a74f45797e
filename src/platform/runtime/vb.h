#pragma once
// The language-runtime functions the system's procedures are written with. Declarations here are
// the contract every layer codes against; see the .cpp files beside this one.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/vb_array.h"
#include "platform/runtime/vb_types.h"

namespace vb {

// ---- numbers (vb_number.cpp) ----
Double Int(Double x);  // floor
Single Int(Single x);
Double Fix(Double x);  // toward zero
Single Fix(Single x);
Integer CInt(Double x);  // halves to even; ErrOverflow outside -32768..32767
Long CLng(Double x);     // halves to even; ErrOverflow outside 32-bit range
Single CSng(Double x);   // nearest Single; ErrOverflow beyond its range (and for NaN)
Double Round(Double x, int digits = 0);  // halves to even; ErrIllegalCall for digits < 0
Long IntDiv(Long a, Long b);  // a \ b: operands rounded like CLng; ErrDivisionByZero
Long Mod(Long a, Long b);
// Operands of other types (Single, Double, wider integers) are rounded like CLng first, so that
// a Double never reaches the Long overloads truncated.
template <typename A, typename B>
  requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
Long IntDiv(A a, B b) {
  return IntDiv(CLng(static_cast<Double>(a)), CLng(static_cast<Double>(b)));
}
template <typename A, typename B>
  requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
Long Mod(A a, B b) {
  return Mod(CLng(static_cast<Double>(a)), CLng(static_cast<Double>(b)));
}
Double Sgn(Double x);

// Default number-to-text form: shortest text, 7 significant digits for Single, 15 for Double,
// "0.5" as ".5", exponent form "1E+20" where the runtime uses it: when the decimal exponent of
// the rounded value is below -4 or at least the digit count, that is from 1E+07 (Single) or
// 1E+15 (Double) upwards and below .0001 ("9.9E-05", "1.5E-07"); at least two exponent digits.
// Infinity and NaN show as "1.#INF", "-1.#INF" and "-1.#IND".
String NumText(Single x);
String NumText(Double x);
// NumText(x) appended to out.
void AppendNumText(String& out, Double x);
// The decimal digits of q, most significant first, written to end just before `end`; returns
// where they start (q = 0 writes none).
inline char* PutDigitsBefore(char* end, unsigned long long q) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (q >= 10) {
    const auto pair = static_cast<unsigned>(q % 100) * 2;
    q /= 100;
    *--end = kPairs[pair + 1];
    *--end = kPairs[pair];
  }
  if (q != 0) *--end = static_cast<char>('0' + q);
  return end;
}
String NumText(Long x);
// The characters of NumText(x) before its point (all of them when it has none; "0" for ".5"),
// without making the text: a padded number is aligned by it.
Long NumTextIntegerWidth(Single x);
Long NumTextIntegerWidth(Double x);
template <std::integral T>
String NumText(T x) {
  return std::to_string(x);
}
// Str: the default form with a leading blank for positive numbers and zero.
String Str(Single x);
String Str(Double x);
String Str(Long x);
template <std::integral T>
String Str(T x) {
  // appended, not prefixed: GCC 12's string-overflow check misreads the prefixing form
  String text;
  if (x >= 0) text += ' ';
  text += std::to_string(x);
  return text;
}
// Val: the leading number of a text (blanks, tabs and line feeds skipped anywhere, exponent E or
// D, &H and &O with &HFFFF = -1); 0 when there is none or it overflows a Double. Never raises.
Double Val(std::string_view text);

// ---- Format (vb_format.cpp) ----
// Numeric masks: 0 # . , % E+ E- literals, "quoted" and \escaped text, sections split by ";".
// Shown digits round halves away from zero on the value's decimal form (15 significant digits
// for a Double, 7 for a Single). An empty mask gives NumText.
String Format(Double value, std::string_view mask);
String Format(Single value, std::string_view mask);
template <std::integral T>
String Format(T value, std::string_view mask) {
  return Format(static_cast<Double>(value), mask);
}
// Text masks @ & < > ! (a text longer than the mask is kept whole); a text that is a number
// with a numeric mask is formatted as the number; any other text comes back unchanged.
String Format(std::string_view text, std::string_view mask);
inline String Format(const char* text, std::string_view mask) {
  return Format(std::string_view(text), mask);
}
inline String Format(const String& text, std::string_view mask) {
  return Format(std::string_view(text), mask);
}
// Date and time masks: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h or before s),
// y yy yyyy, h hh, n nn, s ss, ttttt, AM/PM, aaa aaaa, w, q, / and : separators.
String FormatDateTime(const struct DateTime& t, std::string_view mask);

// ---- strings (vb_string.cpp); positions and lengths count characters, 1-based ----
Long Len(std::string_view s);
String Mid(std::string_view s, Long start);
String Mid(std::string_view s, Long start, Long length);
String Left(std::string_view s, Long length);
String Right(std::string_view s, Long length);
Long InStr(std::string_view s, std::string_view find);
Long InStr(Long start, std::string_view s, std::string_view find);
Long InStrRev(std::string_view s, std::string_view find, Long start = -1);
String UCase(std::string_view s);  // ASCII letters only, as for file names
String LCase(std::string_view s);
String Trim(std::string_view s);
String LTrim(std::string_view s);
String RTrim(std::string_view s);
String Space(Long n);
String StringOf(Long n, std::string_view ch);  // String(n, ch)
String Replace(std::string_view s, std::string_view find, std::string_view with);
// Chr: code in the Japanese code page, -32768 to 65535 (a double-byte code as lead * 256 + trail,
// or that value as a negative Integer); ErrIllegalCall outside; a code that is no character gives
// U+FFFD.
String Chr(Long code);
// Asc: the code of the first character; double-byte codes as the negative Integer the runtime
// gives (Asc("あ") = -32096); "?" (63) for a character CP932 lacks; ErrIllegalCall for "".
Long Asc(std::string_view s);
// Byte length in the Japanese code page: full-width 2, half-width katakana 1.
Long AnsiByteLength(std::string_view s);

// ---- CP932 (vb_cp932.cpp) ----
// UTF-8 <-> CP932 with the Windows mapping; a character CP932 cannot carry becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

// ---- dates and times (vb_datetime.cpp) ----
struct DateTime {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};
DateTime Now();
// Adds minutes (rounded to the nearest second); the result is normalised across days, months and
// leap years. ErrIllegalCall outside the years 100 to 9999.
DateTime AddMinutes(const DateTime& t, Double minutes);
int Weekday(const DateTime& t);  // 1 = Sunday
// Date serial as the runtime keeps dates: days since 1899-12-30, the time as the fraction.
Double DateToSerial(const DateTime& t);
DateTime SerialToDate(Double serial);
// DateSerial/TimeSerial: out-of-range parts carry over (month 13 is January of the next year).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Minutes from a to b (positive when b is later), seconds as a fraction.
Double MinutesBetween(const DateTime& a, const DateTime& b);

}  // namespace vb
