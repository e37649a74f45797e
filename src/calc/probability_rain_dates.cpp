/*
 * Brings a typed rain date to a fixed-width text and steps such a text on by one year. Both entry
 * points decode the UTF-8 text to code points first, so that positions count characters, then cut
 * and test it with one-based helpers and encode the result. NormaliseRainDate cleans the text and
 * goes one of two ways by its points: two mean a full date, one means a month and day that borrow
 * a year. NextYearRainDate reads by position, so it depends on the zero padding done there. No
 * state is kept between calls.
 */
#include "calc/probability_rain_dates.h"

#include <cmath>
#include <cstdlib>

namespace calc {

namespace {

// Characters are counted as code points: the allowed ones are all ASCII, anything else is removed.
std::u32string Decode(const std::string& s) {
  // The lead byte gives the length of the sequence; a byte that cannot lead one counts as a single
  // character. The bound in the inner loop keeps a sequence cut off at the end from being read
  // past it.
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u32string Upper(std::u32string s) {
  for (char32_t& c : s)
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  return s;
}

// Characters from position (1-based) on, at most n (all when n < 0).
std::u32string Mid(const std::u32string& s, size_t from, long n = -1) {
  if (from < 1 || from > s.size()) return {};
  return n < 0 ? s.substr(from - 1) : s.substr(from - 1, static_cast<size_t>(n));
}
std::u32string Left(const std::u32string& s, size_t n) { return s.substr(0, std::min(n, s.size())); }

// 1-based position of c from position start on, 0 when missing.
size_t InStr(size_t start, const std::u32string& s, char32_t c) {
  if (start < 1 || start > s.size()) return 0;
  const size_t p = s.find(c, start - 1);
  return p == std::u32string::npos ? 0 : p + 1;
}

// The leading number of a text, rounded to a whole number (digits and one point).
long Value(const std::u32string& s) {
  // Whatever follows the first other character is ignored, so "5." gives 5 and an empty text gives
  // 0.
  std::string digits;
  bool point = false;
  for (char32_t c : s) {
    if (c >= U'0' && c <= U'9') {
      digits.push_back(static_cast<char>(c));
    } else if (c == U'.' && !point) {
      point = true;
      digits.push_back('.');
    } else {
      break;
    }
  }
  if (digits.empty() || digits == ".") return 0;
  return std::lround(std::nearbyint(std::strtod(digits.c_str(), nullptr)));
}

bool IsEraLetter(char32_t c) { return c == U'M' || c == U'T' || c == U'S' || c == U'H'; }

}  // namespace

std::optional<std::string> NormaliseRainDate(const std::string& typed, int calendar, const std::string& previousDate) {
  const bool era = calendar == 1;
  std::u32string s = Upper(Decode(typed));
  // Up to five blanks are cut out, with at most ten characters kept behind the removed one: "S45.
  // 5. 5" becomes "S45.5.5".
  for (int k = 0; k < 5; ++k) {
    const size_t p = s.find(U' ');
    if (p == std::u32string::npos) break;
    s = s.substr(0, p) + Mid(s, p + 2, 10);
  }
  const size_t examined = era ? 9 : 10;
  for (size_t i = 1; i <= examined; ++i) {
    if (i > s.size()) continue;
    const char32_t c = s[i - 1];
    const bool allowed = c == U'.' || (c >= U'0' && c <= U'9') || (era && IsEraLetter(c));
    if (!allowed) s = Left(s, i - 1) + Mid(s, i + 1, 9);
  }
  const size_t p1 = InStr(1, s, U'.');
  if (p1 == 0) return std::nullopt;
  size_t p2 = InStr(p1 + 1, s, U'.');
  if (p2 != 0) {
    std::u32string monthText = Mid(s, p1 + 1, static_cast<long>(p2 - p1 - 1));
    long month = Value(monthText);
    std::u32string dayText = Mid(s, p2 + 1, 2);
    long day = Value(dayText);
    // The day is padded before the month because this changes only the text behind p2, so both
    // point positions still hold.
    if (day >= 1 && day <= 9 && dayText.size() == 1) s = Left(s, p2) + U"0" + dayText;
    if (day < 1 || day > 31) return std::nullopt;
    dayText = Mid(s, p2 + 1, 2);
    if (month >= 1 && month <= 9 && monthText.size() == 1) s = Left(s, p1) + U"0" + monthText + U"." + dayText;
    if (month < 1 || month > 12) return std::nullopt;
    // Padding the month moves the second point: "1970.5.5" had it at 7, "1970.05.05" has it at 8,
    // so it is looked up again before the parts are re-read.
    p2 = InStr(p1 + 1, s, U'.');
    monthText = Mid(s, p1 + 1, static_cast<long>(p2 - p1 - 1));
    dayText = Mid(s, p2 + 1, 2);
    if (era) {
      const char32_t letter = s[0];
      const std::u32string yearText = Mid(s, 2, 2);
      const long year = Value(yearText);
      if (!IsEraLetter(letter)) return std::nullopt;
      // A one-digit year leaves the point as the second of the two characters read: "S5.3.4" gives
      // "5.", and the date is rebuilt as "S05.03.04".
      if (year >= 1 && year <= 9 && yearText.size() == 2 && yearText[1] == U'.')
        s = std::u32string(1, letter) + U"0" + yearText.substr(0, 1) + U"." + monthText + U"." + dayText;
      if (year < 1 || year > 64) return std::nullopt;
      if ((letter == U'M' && year > 45) || (letter == U'T' && year > 15) || (letter == U'S' && year > 63))
        return std::nullopt;
    } else {
      std::u32string yearText = Left(s, p1 - 1);
      const long year = Value(yearText);
      if (year < 1 || year > 3000) return std::nullopt;
      bool padded = false;
      // The typed digits are taken as the full year, not as a short form of a recent one: "70"
      // becomes "0070".
      if (year <= 99 && yearText.size() == 2) {
        yearText = U"00" + yearText;
        padded = true;
      } else if (year >= 100 && year <= 999 && yearText.size() == 3) {
        yearText = U"0" + yearText;
        padded = true;
      }
      if (padded) s = yearText + U"." + monthText + U"." + dayText;
    }
    return Encode(s);
  }
  // A month and day alone take the year of the cell's earlier date.
  const std::u32string previous = Upper(Decode(previousDate));
  const size_t pp = InStr(1, previous, U'.');
  // Without a year to borrow, the cleaned text goes back before month and day are checked or
  // padded.
  if (previous.empty() || pp == 0) return Encode(s);
  const std::u32string yearPart = Left(previous, pp - 1);
  // An era letter in a text with a single point means a year and month without a day, so it cannot
  // be read as month and day.
  if (!s.empty() && (s[0] == U'T' || s[0] == U'S' || s[0] == U'H' || (era && s[0] == U'M'))) return std::nullopt;
  const std::u32string monthText = Left(s, p1 - 1);
  const long month = Value(monthText);
  std::u32string dayText = Mid(s, p1 + 1, 2);
  const long day = Value(dayText);
  if (day >= 1 && day <= 9 && dayText.size() == 1) s = Left(s, p1) + U"0" + dayText;
  if (day < 1 || day > 31) return std::nullopt;
  dayText = Mid(s, p1 + 1, 2);
  // With "S45.04.01" as the earlier date, "5.3" becomes "5.03", then "05.03", and is returned as
  // "S45.05.03".
  if (month >= 1 && month <= 9 && monthText.size() == 1) s = U"0" + monthText + U"." + dayText;
  if (month < 1 || month > 12) return std::nullopt;
  return Encode(yearPart + U"." + s);
}

std::optional<std::string> NextYearRainDate(const std::string& date, int calendar) {
  const std::u32string t = Decode(date);
  if (calendar == 1) {
    // The padded era form has its points at 4 and 7, as in "S45.05.05"; the fixed positions read
    // below depend on that.
    if (InStr(1, t, U'.') != 4 || InStr(7, t, U'.') != 7) return std::nullopt;
    char32_t letter = t[0];
    long year = Value(Mid(t, 2, 2));
    const std::u32string monthDay = Mid(t, 4, 6);
    // The era changes over in its last year; none follows Heisei.
    if (letter == U'M' && year == 44) letter = U'T', year = 0;
    if (letter == U'T' && year == 14) letter = U'S', year = 0;
    if (letter == U'S' && year == 63) letter = U'H', year = 0;
    // A changed era has year 0 here, so "S63.05.05" becomes "H01.05.05"; the zero also keeps one
    // change of era from setting off the next.
    ++year;
    std::string yearText = std::to_string(year);
    yearText = year < 10 ? "0" + yearText : yearText.substr(0, 2);
    return Encode(std::u32string(1, letter) + Decode(yearText) + monthDay);
  }
  if (InStr(1, t, U'.') != 5 || InStr(8, t, U'.') != 8) return std::nullopt;
  long year = Value(Left(t, 4)) + 1;
  const std::u32string monthDay = Mid(t, 5, 6);
  std::string yearText = std::to_string(year).substr(0, 4);
  if (year >= 1 && year <= 99)
    yearText = "00" + yearText;
  else if (year >= 100 && year <= 999)
    yearText = "0" + yearText;
  return Encode(Decode(yearText) + monthDay);
}

}  // namespace calc
