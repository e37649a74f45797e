/*
 * Checks the string functions of the vb runtime on UTF-8 text, where positions and lengths count
 * characters and not bytes. Tables of literal cases pin down the results, including those for
 * malformed byte sequences, and ErrorOf turns a raised runtime error into a number that can be
 * compared. A seeded random run then mixes whole and broken characters to show that calls end in a
 * result or a RuntimeError. The last tests cover the CP932 side, where character codes and byte
 * lengths differ from those of the UTF-8 text held in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/vb.h"
#include "platform/runtime/error_of.h"

namespace {

// A character outside the 16-bit range counts once, so "😀a" is 2 and not the 3 that UTF-16 units
// would give. The literal "a\x80" "b" is split because a hex escape would otherwise take the b as
// another digit.
TEST(VbString, LenCountsCharacters) {
  struct Case {
    const char* s;
    int len;
  } cases[] = {
      {"", 0}, {"abc", 3}, {"池の水位", 4}, {"ﾒｯｾｰｼﾞ", 6}, {"①②", 2}, {"😀a", 2},
      {"\xE6\xB1", 2},       // a cut-off sequence: each byte is one character
      {"a\x80" "b", 3},      // a stray continuation byte
      {"\xC0\xAF", 2},       // an overlong form
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Len(c.s), c.len) << c.s;
}

TEST(VbString, MidLeftRight) {
  // Eight characters: ② is number 4 and the closing bracket number 8, so start 9 is the first
  // position past the end and gives an empty text, not an error.
  const std::string s = "1段目②(池A)";
  struct Case {
    long start, length;  // length -1: to the end
    const char* result;
  } cases[] = {
      {1, 1, "1"},      {2, 2, "段目"},   {4, 1, "②"},      {4, -1, "②(池A)"},
      {8, 1, ")"},      {8, 5, ")"},      {9, 1, ""},       {9, -1, ""},
      {100, 3, ""},     {1, 0, ""},       {3, 100, "目②(池A)"},
  };
  for (const auto& c : cases) {
    // The -1 is only this table's mark for the form without a length; handed to Mid as a length it
    // would raise ErrIllegalCall.
    const std::string r = c.length < 0 ? vb::Mid(s, c.start) : vb::Mid(s, c.start, c.length);
    EXPECT_EQ(r, c.result) << c.start << "," << c.length;
  }
  EXPECT_EQ(vb::Left(s, 3), "1段目");
  EXPECT_EQ(vb::Left(s, 0), "");
  EXPECT_EQ(vb::Left(s, 99), s);
  EXPECT_EQ(vb::Right(s, 3), "池A)");
  EXPECT_EQ(vb::Right(s, 0), "");
  EXPECT_EQ(vb::Right(s, 99), s);
  EXPECT_EQ(vb::Mid("", 1, 3), "");
  // The date label " YYYY.MM.DD HH:MM": characters 12 to 16 are the time.
  EXPECT_EQ(vb::Mid("2004.02.29 00:00", 12, 5), "00:00");
}

// Arguments that are too small raise an error, whereas a start or count beyond the end of the text
// is merely cut to what is there.
TEST(VbString, OutOfRangeArgumentsRaiseIllegalCall) {
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 0); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 0, 1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", -5, 1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Mid("abc", 1, -1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Left("abc", -1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Right("abc", -1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::InStr(0, "abc", "a"); }), vb::ErrIllegalCall);
  // For InStrRev only -1 has a meaning as a negative start, namely the end of the text; 0 and -2
  // are refused.
  EXPECT_EQ(ErrorOf([] { vb::InStrRev("abc", "a", 0); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::InStrRev("abc", "a", -2); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Space(-1); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::StringOf(-1, "a"); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::StringOf(3, ""); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Asc(""); }), vb::ErrIllegalCall);
  // A code may come as a signed or an unsigned 16-bit value; 65536 and -32769 lie just outside the
  // two ranges.
  EXPECT_EQ(ErrorOf([] { vb::Chr(65536); }), vb::ErrIllegalCall);
  EXPECT_EQ(ErrorOf([] { vb::Chr(-32769); }), vb::ErrIllegalCall);
  // A count from a damaged file asks for more than memory holds.
  EXPECT_EQ(ErrorOf([] { vb::Space(2147483647); }), vb::ErrOutOfMemory);
  // 池 takes three bytes in UTF-8, so this asks for 6442450941 bytes, a size that no longer fits in
  // 32 bits.
  EXPECT_EQ(ErrorOf([] { vb::StringOf(2147483647, "池"); }), vb::ErrOutOfMemory);
}

// Random texts and arguments: every call either gives a result or raises a runtime error.
TEST(VbString, RandomArgumentsNeverCrash) {
  // The fixed seed makes each run produce the same texts, so a failure can be repeated.
  unsigned seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after very short
    // cycles.
    return (seed >> 16) & 0x7FFF;
  };
  // \xE6, \xB1 and \xA0 are the three bytes of 池, so joining pieces at random yields whole,
  // cut-off and stray sequences. The modulus 11 below must match the number of pieces.
  const char* pieces[] = {"a", "池", "\xE6", "\xB1", "\xA0", " ", "ﾒ", "😀", "\x80", "\"", ","};
  for (int round = 0; round < 3000; ++round) {
    std::string s, f;
    for (unsigned k = next() % 12; k > 0; --k) s += pieces[next() % 11];
    for (unsigned k = next() % 3; k > 0; --k) f += pieces[next() % 11];
    // The range is -3 to 16 while s has at most 11 characters, so positions fall before, inside
    // and beyond the text.
    const long a = static_cast<long>(next() % 20) - 3;
    const long b = static_cast<long>(next() % 20) - 3;
    // Only RuntimeError is swallowed; another exception type leaves the lambda and fails the test.
    auto guard = [](auto&& fn) {
      try {
        fn();
      } catch (const vb::RuntimeError&) {
      }
    };
    guard([&] { vb::Mid(s, a, b); });
    guard([&] { vb::Mid(s, a); });
    guard([&] { vb::Left(s, a); });
    guard([&] { vb::Right(s, a); });
    guard([&] { vb::InStr(a, s, f); });
    guard([&] { vb::InStrRev(s, f, a); });
    guard([&] { vb::Replace(s, f, "x"); });
    guard([&] { vb::Asc(s); });
    guard([&] { vb::AnsiByteLength(s); });
    guard([&] { vb::Trim(s); });
    guard([&] { vb::StringOf(a, s); });
    // Reaches from -15000 to 80000, so some codes exceed 65535 and must be refused.
    guard([&] { vb::Chr(a * 5000); });
    // Called without the guard, since a search from the start has no bad argument to raise for.
    // What is found must be read back by Mid at the same position, which ties the character counts
    // of InStr, Len and Mid together.
    const long pos = vb::InStr(s, f);
    if (pos > 0) {
      EXPECT_EQ(vb::Mid(s, pos, vb::Len(f)), f);
    }
  }
}

// An empty search text is found at the start position itself, up to one past the last character: 4
// in "abc" gives 4, 5 gives 0. In an empty text it is not found at all.
TEST(VbString, InStrAndInStrRev) {
  struct Case {
    long start;
    const char* s;
    const char* find;
    int pos;
  } instr[] = {
      {1, "abcabc", "bc", 2},  {3, "abcabc", "bc", 5},  {6, "abcabc", "bc", 0},
      {1, "abc", "", 1},       {3, "abc", "", 3},       {4, "abc", "", 4},
      {5, "abc", "", 0},       {1, "", "", 0},          {1, "", "a", 0},
      {9, "abc", "a", 0},      {1, "段目②段目", "段目", 1}, {2, "段目②段目", "段目", 4},
      {1, "C:\\x\\y.dat", "\\", 3}, {1, "abc", "abcd", 0}, {1, "ABC", "b", 0},
  };
  for (const auto& c : instr) {
    EXPECT_EQ(vb::InStr(c.start, c.s, c.find), c.pos) << c.s << " / " << c.find << " @" << c.start;
  }
  EXPECT_EQ(vb::InStr("池の水位", "水位"), 3);

  struct RevCase {
    const char* s;
    const char* find;
    // The whole match must lie at or before this position. In "abcabc" the second "bc" covers 5
    // and 6, so start 6 finds it and start 5 falls back to 2.
    long start;
    int pos;
  } rev[] = {
      {"abcabc", "bc", -1, 5},  {"abcabc", "bc", 5, 2},  {"abcabc", "bc", 6, 5},
      {"abcabc", "bc", 2, 0},   {"abcabc", "", 3, 3},    {"abcabc", "x", -1, 0},
      {"abc", "a", 4, 0},       {"", "a", -1, 0},        {"a/b/c.dat", "/", -1, 4},
      {"段目②段目", "段目", -1, 4}, {"段目②段目", "段目", 4, 1}, {"abc", "abcd", -1, 0},
  };
  for (const auto& c : rev) {
    EXPECT_EQ(vb::InStrRev(c.s, c.find, c.start), c.pos) << c.s << " / " << c.find << " @" << c.start;
  }
}

TEST(VbString, MatchesDoNotStartInsideABrokenSequence) {
  // "\xE6\xB1" is a cut-off sequence (two characters); the "\xB1\xA0" inside "池" must not match
  // in the middle of a character.
  const std::string s = "a\xE6\xB1\xA0";  // a + 池
  EXPECT_EQ(vb::InStr(s, "\xB1\xA0"), 0);
  // A replacement working on bytes would leave "a\xE6x", with half a character in it.
  EXPECT_EQ(vb::Replace(s, "\xB1\xA0", "x"), s);
  EXPECT_EQ(vb::InStrRev(s, "\xB1\xA0"), 0);
}

// Only ASCII letters change case and only the ASCII blank is trimmed; tabs, full-width letters and
// full-width blanks stay. In the last case trimming therefore stops at the full-width blank.
TEST(VbString, CaseAndTrim) {
  EXPECT_EQ(vb::UCase("abc.Dat ｱ池ａ"), "ABC.DAT ｱ池ａ");
  EXPECT_EQ(vb::LCase("ABC.Dat Ａ"), "abc.dat Ａ");
  struct Case {
    const char* s;
    const char* ltrim;
    const char* rtrim;
    const char* trim;
  } cases[] = {
      {"  a b  ", "a b  ", "  a b", "a b"},
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {"　池　", "　池　", "　池　", "　池　"},  // full-width blanks stay
      {" 　x　 ", "　x　 ", " 　x　", "　x　"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::LTrim(c.s), c.ltrim) << "[" << c.s << "]";
    EXPECT_EQ(vb::RTrim(c.s), c.rtrim) << "[" << c.s << "]";
    EXPECT_EQ(vb::Trim(c.s), c.trim) << "[" << c.s << "]";
  }
}

TEST(VbString, SpaceStringOfReplace) {
  EXPECT_EQ(vb::Space(0), "");
  EXPECT_EQ(vb::Space(3), "   ");
  EXPECT_EQ(vb::StringOf(3, "ab"), "aaa");
  EXPECT_EQ(vb::StringOf(2, "＝="), "＝＝");
  EXPECT_EQ(vb::StringOf(0, "x"), "");
  struct Case {
    const char* s;
    const char* find;
    const char* with;
    const char* result;
  } cases[] = {
      {"a\"b\"", "\"", "”", "a”b”"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
      {"", "a", "b", ""},              {"abc", "x", "y", "abc"}, {"a\r\nb", "\r\n", " ", "a b"},
      {"池池", "池", "", ""},           {"abab", "ab", "abab", "abababab"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Replace(c.s, c.find, c.with), c.result) << c.s;
}

// Double-byte codes are negative because Asc returns a signed 16-bit value: 0x82A0 is 33440, less
// 65536 is -32096. Single-byte codes, half-width kana included, stay positive.
TEST(VbString, ChrAndAscInTheJapaneseCodePage) {
  struct Case {
    long code;
    const char* ch;
  } cases[] = {
      {65, "A"},    {32, " "},    {0x5C, "\\"},  {0xB1, "ｱ"},       {0xDF, "ﾟ"},
      {-32096, "あ"}, {0x82A0 - 65536, "あ"}, {-30912, "①"}, {-32416, "～"},
      {-28046, "池"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Chr(c.code), c.ch) << c.code;
    EXPECT_EQ(vb::Asc(c.ch), c.code) << c.ch;
  }
  // A code given as the unsigned 16-bit value is the same character.
  EXPECT_EQ(vb::Chr(0x82A0), "あ");
  // The length is given explicitly because a plain literal would end at the zero character and
  // compare as empty.
  EXPECT_EQ(vb::Chr(0), std::string(1, '\0'));
  EXPECT_EQ(vb::Chr(13) + vb::Chr(10), "\r\n");
  // Only the first character counts; a character CP932 lacks reads as "?".
  EXPECT_EQ(vb::Asc("Abc"), 65);
  EXPECT_EQ(vb::Asc("😀"), 63);
  // A lone lead byte is no character: it comes back as U+FFFD, never as a crash.
  EXPECT_EQ(vb::Chr(0x81), "\xEF\xBF\xBD");
}

// Counts the bytes the text takes in CP932, not in memory: "池の" is six bytes in UTF-8 but 4 here,
// and half-width kana take one byte each instead of three.
TEST(VbString, AnsiByteLength) {
  struct Case {
    const char* s;
    int bytes;
  } cases[] = {
      {"", 0},          {"abc", 3},       {"池の", 4},       {"池のa", 5},
      {"ﾒｯｾｰｼﾞ", 6},   {"①㎡", 4},        {"～〜", 4},        {"(m3/s)", 6},
      {"😀", 1},        // not in CP932: counts as the "?" that is written
      {"　", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::AnsiByteLength(c.s), c.bytes) << c.s;
}

}  // namespace
