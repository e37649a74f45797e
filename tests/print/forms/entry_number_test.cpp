#include "print/forms/entry_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/runtime/vb.h"
#include "print/forms/entry_field.h"

namespace {

using print::NumberRoom;

NumberRoom Room(const char* mask, NumberRoom::Holds holds = NumberRoom::Holds::Double, bool negative = true) {
  NumberRoom r;
  r.mask = mask;
  r.holds = holds;
  r.negative = negative;
  return r;
}

// The one reading of a text: one number with blanks only around it, the integer part grouped by
// commas in threes as the masks show it, an exponent; anything else is no number and leaves the
// value as it was.
TEST(NumberRefusal, ReadsOneNumberOrNone) {
  struct Case {
    const char* text;
    bool taken;
    double value;
  } cases[] = {
      {"12.5", true, 12.5},    {"  12.5 ", true, 12.5},  {"-0.25", true, -0.25},  {"+3", true, 3},
      {".5", true, 0.5},       {"5.", true, 5},          {"1e3", true, 1000},     {"1.5E-2", true, 0.015},
      {"2d2", true, 200},      {"1,234.5", true, 1234.5}, {"12,345,678", true, 12345678},
      {"", true, 0},           {"   ", true, 0},
      {"abc", false, 0},       {"12abc", false, 0},      {"1 2", false, 0},       {"1.8\t0.6", false, 0},
      {"1,2", false, 0},       {"1234,567", false, 0},   {",123", false, 0},      {"1e", false, 0},
      {"-", false, 0},         {".", false, 0},          {"1.2.3", false, 0},     {"&H10", false, 0},
  };
  for (const Case& c : cases) {
    double v = -7;
    const vb::String said = print::NumberRefusal(c.text, Room("#########0.000"), v);
    EXPECT_EQ(said.empty(), c.taken) << c.text << ": " << said;
    EXPECT_DOUBLE_EQ(v, c.taken ? c.value : -7) << c.text;
    if (!c.taken) EXPECT_EQ(said, print::kNotNumberMessage) << c.text;
  }
}

// What the field holds and shows: the sign, the mask's width (told with the largest or smallest
// number it shows), a Single's seven digits, an Integer's 16 bits with halves to even; the field's
// own rule is asked first, and the quantity heads every message of the room.
TEST(NumberRefusal, JudgesByTheRoomAndTheRuleFirst) {
  using H = NumberRoom::Holds;
  struct Case {
    const char* what;
    NumberRoom room;
    const char* text;
    std::string message;  // "": taken
    double value;
  } cases[] = {
      {"negative refused", Room("###0.000", H::Double, false), "-1", print::kNegativeNumberMessage, 0},
      {"negative allowed", Room("###0.000"), "-1", "", -1},
      {"widest shown", Room("###0.000"), "9999.999", "", 9999.999},
      {"one digit more", Room("###0.000"), "10000", "9999.999以下の数値を入力のこと", 0},
      {"1e30", Room("###0.000"), "1e30", "9999.999以下の数値を入力のこと", 0},
      {"below the smallest", Room("###0.000"), "-1000", "-999.999以上の数値を入力のこと", 0},
      {"a decimal beyond the mask", Room("###0.000"), "1.23456", "", 1.23456},
      {"Single keeps seven digits", Room("#######0.00", H::Single), "9999999.99", "有効数字７桁までの数値を入力のこと", 0},
      {"Single within seven", Room("#######0.00", H::Single), "99999.99", "", 99999.99},
      {"Integer half to even", Room("####0", H::Integer), "2.5", "", 2},
      {"Integer half to odd up", Room("####0", H::Integer), "3.5", "", 4},
      {"Integer beyond 16 bits", Room("####0", H::Integer), "40000", "32767以下の整数値を入力のこと", 0},
      {"Integer below 16 bits", Room("#####0", H::Integer), "-40000", "-32768以上の整数値を入力のこと", 0},
      {"width from the box", [] {
         NumberRoom r = Room("##0.0");
         r.width = 3;
         return r;
       }(), "12.5", "9.9以下の数値を入力のこと", 0},
  };
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(print::NumberRefusal(c.text, c.room, v), c.message) << c.what;
    EXPECT_DOUBLE_EQ(v, c.value) << c.what;
  }
  // The rule speaks before the room; the quantity heads the room's messages, not the rule's.
  NumberRoom room = Room("##0.0", H::Double, false);
  room.quantity = "流出係数は";
  auto rule = [](vb::Double x) { return x > 1 ? vb::String("流出係数は\r\n0～1の数値を入力のこと") : vb::String(); };
  double v = 0.5;
  EXPECT_EQ(print::NumberRefusal("1e30", room, v, rule), "流出係数は\r\n0～1の数値を入力のこと");
  EXPECT_EQ(print::NumberRefusal("-1", room, v, rule), "流出係数は\r\n０以上の数値を入力のこと");
  EXPECT_EQ(print::NumberRefusal("x", room, v, rule), "流出係数は\r\n数値を入力のこと");
  EXPECT_DOUBLE_EQ(v, 0.5);
  EXPECT_EQ(print::NumberRefusal("0.8", room, v, rule), "");
  EXPECT_DOUBLE_EQ(v, 0.8);
}

// A number typed with more decimals than the mask shows is taken as typed, whatever the field
// holds: half-way values too, which a Single and the typed number round apart at the mask's
// decimals (1.15 is 1.1499999 as a Single). A Single refuses only more than seven significant
// digits; zeros before the first or after the last digit are no digits.
TEST(NumberRefusal, TakesMoreDecimalsThanShownAsTyped) {
  using H = NumberRoom::Holds;
  const char* const typed[] = {"1.15", "2.05", "0.35", "0.45", "0.1235", "0.6665", "0.4245", "2.5", "0.5",
                               "1.005", "3.14159", "12.75", "0.0125", "9.45", "1.4999"};
  for (const char* mask : {"0", "0.0", "0.00", "0.000"})
    for (H holds : {H::Single, H::Double, H::Integer}) {
      NumberRoom room = Room(mask, holds);
      room.width = 10;
      for (const char* text : typed) {
        double v = -7;
        EXPECT_EQ(print::NumberRefusal(text, room, v), "") << mask << " " << static_cast<int>(holds) << " " << text;
        const double number = vb::Val(text);
        EXPECT_DOUBLE_EQ(v, holds == H::Integer ? std::nearbyint(number) : number) << mask << " " << text;
      }
    }
  struct Case {
    const char* text;
    bool taken;
  } single[] = {
      {"1234567", true},    {"0.001234567", true}, {"1.500000000", true}, {"123456700", true},
      {"1.2345e-3", true},  {"12345678", false},   {"0.12345678", false}, {"1234.5678", false},
      {"1.0000001", false}, {"1e39", false},
  };
  NumberRoom room = Room("0.000", H::Single);
  room.width = 50;
  for (const Case& c : single) {
    double v = -7;
    EXPECT_EQ(print::NumberRefusal(c.text, room, v), c.taken ? "" : "有効数字７桁までの数値を入力のこと") << c.text;
    EXPECT_DOUBLE_EQ(v, c.taken ? vb::Val(c.text) : -7) << c.text;
  }
}

// A box shows the number it holds: a Double its own digits, also where it is exactly a Single's
// value (12345.625 is one), a Single its seven; each rounded half away from zero from its decimal as
// typed. The room judges the width by the same text, and shows the stored value by it.
TEST(RoomNumberText, ShowsTheTypeTheBoxHolds) {
  using H = NumberRoom::Holds;
  struct Case {
    const char* mask;
    H holds;
    double value;
    const char* shown;
  } cases[] = {
      {"#######0.000", H::Double, 12345.625, "12345.625"},
      {"0.00", H::Double, 12345.625, "12345.63"},
      {"0.000", H::Double, 1234567.25, "1234567.250"},
      {"#####0.00", H::Double, 999999.75, "999999.75"},
      {"0.0", H::Double, 0.75, "0.8"},
      {"0.0", H::Double, 1.15, "1.2"},
      {"0.0", H::Single, static_cast<float>(1.15), "1.2"},
      {"0.00", H::Single, static_cast<float>(0.125), "0.13"},
      {"#######0.000", H::Single, 12345.625, "12345.620"},
      {"0.000", H::Single, static_cast<float>(1234567.25), "1234567.000"},
      {"###0", H::Integer, 12, "12"},
  };
  for (const Case& c : cases) {
    NumberRoom room = Room(c.mask, c.holds);
    EXPECT_EQ(vb::Trim(print::RoomNumberText(c.value, room)), c.shown) << c.mask << " " << c.value;
    if (c.holds == H::Double) EXPECT_EQ(vb::Trim(print::BoxNumberText(c.value, c.mask)), c.shown) << c.value;
    if (c.holds == H::Single)
      EXPECT_EQ(vb::Trim(print::BoxNumberText(static_cast<vb::Single>(c.value), c.mask)), c.shown) << c.value;
  }
  // The widest a Double box shows is taken, as typed.
  NumberRoom room = Room("#####0.00");
  room.width = 9;
  double v = 0;
  EXPECT_EQ(print::NumberRefusal("999999.75", room, v), "");
  EXPECT_DOUBLE_EQ(v, 999999.75);
  EXPECT_EQ(print::NumberRefusal("12345.625", Room("#######0.000"), v), "");
  EXPECT_DOUBLE_EQ(v, 12345.625);
}

TEST(NumberRefusal, LargestShownFollowsTheMaskAndTheWidth) {
  EXPECT_DOUBLE_EQ(print::LargestShown(Room("###0.000")), 9999.999);
  EXPECT_DOUBLE_EQ(print::LargestShown(Room("###0.000"), true), -999.999);
  EXPECT_DOUBLE_EQ(print::LargestShown(Room("####0")), 99999);
  EXPECT_DOUBLE_EQ(print::LargestShown(Room("#,##0")), 9999);  // "99,999" is wider than the mask
  NumberRoom wide = Room("#0.000");
  wide.width = 9;
  EXPECT_DOUBLE_EQ(print::LargestShown(wide), 99999.999);
}

}  // namespace
