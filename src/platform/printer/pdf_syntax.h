#pragma once
// The pieces of PDF syntax the writer puts together: numbers, strings, deflated streams and the
// file's objects with their cross-reference table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace printer::pdf {

// The largest magnitude a number is written with: within what a 32-bit reader holds.
inline constexpr double kMaxNumber = 2e9;

// Rounded to the nearest whole number, halves away from zero, as std::llround does (the
// difference from the truncation is exact); |v| well within 2^63.
inline long long RoundHalfAway(double v) {
  long long t = static_cast<long long>(v);
  if (std::fabs(v - static_cast<double>(t)) >= 0.5) t += v < 0 ? -1 : 1;
  return t;
}

// A number to a thousandth, without the locale and without trailing zeros. A number that is not
// finite is written as 0, one beyond kMaxNumber as that bound.
void Num(std::string& out, double v);
// Numbers, each followed by a blank.
void Nums(std::string& out, std::initializer_list<double> vs);
// A scale to nine decimals, followed by a blank.
void Scale(std::string& out, double v);
void Int(std::string& out, long long v);
// Four hexadecimal digits.
void Hex4(std::string& out, std::uint32_t v);
// UTF-16 (big-endian) in hexadecimal, without brackets or byte-order mark.
std::string Utf16Hex(const std::u32string& text);
// A text string: <FEFF...>.
std::string PdfTextString(const std::string& utf8);
std::string Deflate(const std::string& data);
std::string Ref(int number);

class PdfFile {
 public:
  // `expected`: about how many bytes the file will have.
  void Begin(std::size_t expected = 0);
  void Object(int number, const std::string& body);
  void Stream(int number, const std::string& dict, const std::string& data);
  std::string Finish(int infoNumber);

 private:
  void Mark(int number);
  std::string out_;
  std::vector<std::size_t> offsets_;
};

}  // namespace printer::pdf
