#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/runtime/vb.h"

namespace {

std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

TEST(VbCp932, WindowsMapping) {
  struct Case {
    const char* utf8;
    const char* cp932hex;
    const char* back;  // nullptr: the same text comes back
  } cases[] = {
      {"abc,\"x\"\r\n", "6162632C2278220D0A", nullptr},
      {"\\~", "5C7E", nullptr},
      {"池の水位", "927282CC908588CA", nullptr},
      {"ﾒｯｾｰｼﾞ", "D2AFBEB0BCDE", nullptr},
      {"①②⑩", "874087418749", nullptr},
      {"㎡", "8775", nullptr},
      {"～", "8160", nullptr},         // the Windows wave dash (full-width tilde)
      {"〜", "8160", "～"},            // the JIS wave dash lands on the same byte pair
      {"−", "817C", "－"},             // minus sign
      {"－", "817C", nullptr},
      {"‖", "8161", "∥"},
      {"¢£¬", "8191819281CA", "￠￡￢"},
      {"ⅰ", "FA40", nullptr},
      {"　", "8140", nullptr},
      {"ＴＡＲＶＯ-１", "8273826082718275826E2D8250", nullptr},
      {"", "", nullptr},
  };
  for (const auto& c : cases) {
    const std::string bytes = vb::Utf8ToCp932(c.utf8);
    EXPECT_EQ(Hex(bytes), c.cp932hex) << c.utf8;
    EXPECT_EQ(vb::Cp932ToUtf8(bytes), c.back ? c.back : c.utf8) << c.utf8;
  }
}

TEST(VbCp932, UnmappableCharactersBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"😀", "?"},
      {"a😀b", "a?b"},
      {"한글", "??"},
      {"a\xE6\xB1", "a??"},       // a cut-off UTF-8 sequence: each byte replaced, none dropped
      {"\xFF" "x", "?x"},
      {"é池", "?\x92\x72"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
}

TEST(VbCp932, InvalidBytesBecomeReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {"\x81", fffd},                           // a lead byte at the end
      {"a\x81", "a" + fffd},
      {std::string("\x81\x20", 2), fffd + " "},  // a lead byte with a bad trail byte
      {"\x80", fffd},
      {"\xA0", fffd},
      {"\xFF\x92\x72", fffd + "池"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::Cp932ToUtf8(c.cp932), c.utf8) << Hex(c.cp932);
}

TEST(VbCp932, EveryDoubleByteCodeConvertsWithoutCrashing) {
  // Walk the whole code space: every byte pair converts, and what converts to a real character
  // converts back to the same bytes, except the duplicates that Windows folds onto one code.
  int roundTrips = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      std::string b{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string u = vb::Cp932ToUtf8(b);
      ASSERT_FALSE(u.empty());
      if (u.find("\xEF\xBF\xBD") == std::string::npos && vb::Utf8ToCp932(u) == b) ++roundTrips;
    }
  }
  EXPECT_GT(roundTrips, 7000);
}

TEST(VbCp932, RandomBytesConvertWithoutCrashing) {
  unsigned seed = 3;
  for (int round = 0; round < 5000; ++round) {
    std::string b;
    for (int k = 0; k < round % 17; ++k) {
      seed = seed * 1103515245u + 12345u;
      b += static_cast<char>((seed >> 16) & 0xFF);
    }
    const std::string u = vb::Cp932ToUtf8(b);
    const std::string back = vb::Utf8ToCp932(u);
    EXPECT_LE(back.size(), b.size() * 2) << Hex(b);
    EXPECT_NO_THROW(vb::Utf8ToCp932(b));  // the same bytes taken as broken UTF-8
    EXPECT_EQ(vb::AnsiByteLength(b), static_cast<long>(vb::Utf8ToCp932(b).size()));
  }
}

TEST(VbCp932, LongTextsAndThreads) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "水位①ﾒｯｾｰｼﾞ,1.5,\"池\"";
  const std::string bytes = vb::Utf8ToCp932(text);
  EXPECT_EQ(vb::Cp932ToUtf8(bytes), text);
  std::string fromThread;
  std::thread t([&] { fromThread = vb::Cp932ToUtf8(vb::Utf8ToCp932(text)); });
  t.join();
  EXPECT_EQ(fromThread, text);
}

}  // namespace
