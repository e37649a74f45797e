/*
 * Checks the comma-separated data files that the records are stored in: the text form of numbers,
 * quoting, typed reading, line checks, and replacing a file as a whole. A file is opened on a
 * numbered slot, lines or fields pass through that slot, and a close or an abandon ends it.
 * Reading goes field by field and treats a line end like a comma, so line structure matters only
 * where it is asked for. The last part compares the number text with the runtime's own over many
 * values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cmath>
#include <random>

#include "platform/runtime/vb.h"

#include "model/data_file.h"
#include "platform/runtime/text_file.h"

using namespace model;

namespace {

// Each test works in a folder named after it, emptied beforehand in case an earlier run left files
// there.
class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvo_datafile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // Slots outlive a test, and some tests end with one still open. Abandoning comes before the
    // folder is removed, so that no slot still refers to a file in it.
    AbandonAllDataFiles();
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads in binary so that CR LF is compared as it stands. A file that does not exist gives an
  // empty string.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  std::filesystem::path dir_;
};

// No zero stands before the decimal point, exponents have a sign and at least two digits, and
// trailing zeros are dropped. A Single shows up to 7 digits and a Double up to 15, so a third has
// 7 or 15 threes depending on its type.
TEST_F(DataFileTest, NumberForms) {
  struct Case {
    float single;
    const char* text;
  };
  const Case singles[] = {{0.25f, ".25"}, {-0.5f, "-.5"}, {3.0f, "3"}, {6.02f, "6.02"},
                          {0.0f, "0"},    {-12.0f, "-12"}, {1.5e20f, "1.5E+20"}, {2e-5f, "2E-05"}};
  for (const Case& c : singles) EXPECT_EQ(DataNumberText(c.single), c.text) << c.text;
  EXPECT_EQ(DataNumberText(0.1), ".1");
  EXPECT_EQ(DataNumberText(1.0 / 3.0), ".333333333333333");
  EXPECT_EQ(DataNumberText(static_cast<float>(1.0 / 3.0)), ".3333333");
}

// Text is quoted, numbers are bare, and an empty DataValue leaves nothing between its commas. The
// Japanese text is stored in Shift-JIS, two bytes for each of its characters, not in UTF-8.
TEST_F(DataFileTest, LineFormAndRoundTrip) {
  const std::string p = Path("a.dat");
  OpenDataFile(1, p, DataFileMode::Output);
  WriteDataLine(1, {6.02f, "TA-GEN-I", vb::Integer{-12}, vb::Long{40000}, 0.25});
  WriteDataLine(1, {""});
  WriteDataLine(1, {"a,b c", DataValue(), 1.5e20f});
  WriteDataLine(1, {"池の名前"});
  CloseDataFile(1);
  EXPECT_EQ(Bytes(p),
            "6.02,\"TA-GEN-I\",-12,40000,.25\r\n\"\"\r\n\"a,b c\",,1.5E+20\r\n\"\x92\x72\x82\xcc\x96\xbc"
            "\x91\x4f\"\r\n");

  OpenDataFile(1, p, DataFileMode::Input);
  EXPECT_EQ(ReadDataField<vb::Single>(1), 6.02f);
  EXPECT_EQ(ReadDataField<vb::String>(1), "TA-GEN-I");
  EXPECT_EQ(ReadDataField<vb::Integer>(1), -12);
  EXPECT_EQ(ReadDataField<vb::Long>(1), 40000);
  EXPECT_EQ(ReadDataField<vb::Double>(1), 0.25);
  EXPECT_EQ(ReadDataField<vb::String>(1), "");
  // The comma inside the quotes belongs to the text.
  EXPECT_EQ(ReadDataField<vb::String>(1), "a,b c");
  // Read as a variant, because a typed read would turn the empty field into 0 or an empty string
  // and hide the difference.
  EXPECT_EQ(ReadDataVariant(1).kind, DataValue::Kind::Empty);
  EXPECT_EQ(ReadDataField<vb::Single>(1), 1.5e20f);
  EXPECT_FALSE(AtEndOfData(1));
  EXPECT_EQ(ReadDataField<vb::String>(1), "池の名前");
  EXPECT_TRUE(AtEndOfData(1));
  // Reading past the last field is an error, so callers with an open number of fields ask
  // AtEndOfData first.
  EXPECT_THROW(ReadDataField<vb::String>(1), vb::RuntimeError);
  CloseDataFile(1);
}

TEST_F(DataFileTest, FieldConversions) {
  const std::string p = Path("b.dat");
  Put(p, "1,2.5,3.5,abc,40000,-.25,0.5,  7 ,\"12\",,1E+3,1D2,1E-400,1E+400\r\n");
  OpenDataFile(1, p, DataFileMode::Input);
  EXPECT_EQ(ReadDataField<vb::Single>(1), 1.0f);
  EXPECT_EQ(ReadDataField<vb::Integer>(1), 2);  // halves to even
  EXPECT_EQ(ReadDataField<vb::Integer>(1), 4);
  EXPECT_EQ(ReadDataField<vb::Double>(1), 0.0);  // not a number: 0, no error
  // The field is used up although its conversion fails: the next read returns -.25 and not 40000
  // again.
  try {
    ReadDataField<vb::Integer>(1);
    FAIL() << "40000 fits no 16-bit field";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.Number(), vb::ErrOverflow);
  }
  EXPECT_EQ(ReadDataField<vb::Single>(1), -0.25f);
  EXPECT_EQ(ReadDataField<vb::Double>(1), 0.5);
  EXPECT_EQ(ReadDataField<vb::Long>(1), 7);
  EXPECT_EQ(ReadDataField<vb::Integer>(1), 12);
  // Nothing stands between the two commas, which reads as 0 for a number.
  EXPECT_EQ(ReadDataField<vb::Double>(1), 0.0);
  EXPECT_EQ(ReadDataField<vb::Double>(1), 1000.0);
  EXPECT_EQ(ReadDataField<vb::Double>(1), 100.0);  // the D exponent of double-precision numbers
  EXPECT_EQ(ReadDataField<vb::Double>(1), 0.0);    // too small to tell from 0
  // 1E+400 is beyond the range of a Double and raises an error, unlike 1E-400, which quietly
  // becomes 0. This field too is used up, so the end of data follows.
  EXPECT_THROW(ReadDataField<vb::Double>(1), vb::RuntimeError);
  EXPECT_TRUE(AtEndOfData(1));
  CloseDataFile(1);
}

// Plain decimals take a short path; long digit strings, many places and numbers beyond 2^53 must
// read as the full conversion reads them.
TEST_F(DataFileTest, LongDecimalsReadCorrectlyRounded) {
  // 9007199254740993 is 2^53 + 1, midway between two Doubles, and must go to the even one,
  // 9007199254740992. "1.5x" reads as 1.5, since strtod stops at the first character that does not
  // belong to the number.
  const std::vector<std::string> texts = {"9007199254740993",     "9007199254740992.5", "1234567890123456789",
                                          "12345678901234567890", ".00000000000000000000001", "-0",
                                          "0.1000000000000000055511151231257827", "123.456789012345678",
                                          "5.", "-.5", "1.5x"};
  std::string line;
  for (const std::string& t : texts) line += t + ",";
  const std::string p = Path("long.dat");
  Put(p, line + "\r\n");
  OpenDataFile(1, p, DataFileMode::Input);
  for (const std::string& t : texts) {
    const double v = ReadDataField<vb::Double>(1);
    const double expected = std::strtod(t.c_str(), nullptr);
    EXPECT_EQ(v, expected) << t;
    // -0 equals 0 in a comparison, so the sign is checked on its own.
    EXPECT_EQ(std::signbit(v), std::signbit(expected)) << t;
  }
  CloseDataFile(1);
}

// CR LF, a lone LF, a lone CR and a comma all separate fields, and the last field needs no line
// end. A final line end adds no empty field, so the end of data comes straight after the 3.
TEST_F(DataFileTest, LineEndsDelimitLikeCommas) {
  const std::string p = Path("c.dat");
  for (const char* bytes : {"1\r\n2\r\n3\r\n", "1,2,3\r\n", "1\n2\r3", "1,2\n3\n"}) {
    Put(p, bytes);
    OpenDataFile(1, p, DataFileMode::Input);
    EXPECT_EQ(ReadDataField<vb::Integer>(1), 1);
    EXPECT_EQ(ReadDataField<vb::Integer>(1), 2);
    EXPECT_FALSE(AtEndOfData(1));
    EXPECT_EQ(ReadDataField<vb::Integer>(1), 3);
    EXPECT_TRUE(AtEndOfData(1));
    CloseDataFile(1);
  }
  // What stands between a closing quote and the next comma is skipped, so the junk does not turn
  // up as a field.
  Put(p, "\r\n\"x\" junk ,5\r\n");
  OpenDataFile(1, p, DataFileMode::Input);
  EXPECT_EQ(ReadDataField<vb::String>(1), "");  // an empty line is one empty field
  EXPECT_EQ(ReadDataField<vb::String>(1), "x");
  EXPECT_EQ(ReadDataField<vb::Integer>(1), 5);
  CloseDataFile(1);
}

// A reader of lines of 2 and then 1 field, checking each line after its last field: the fields
// read the same whatever the lines, only the checks tell a line too short or too long.
TEST_F(DataFileTest, LineChecksTellWhereTheLinesOfAFileEnd) {
  struct Case {
    const char* bytes;
    bool first, second;
  };
  const std::string p = Path("l.dat");
  // A check holds when the fields read since the previous one make up exactly one whole line. In
  // "1\r\n2\r\n3\r\n" the first fails, because 1 and 2 are on two lines, but the second holds,
  // because 3 has a line to itself. In "1,2,3\r\n" the second fails although the line ends there,
  // because 3 began in the middle of it.
  for (const Case& c : {Case{"1,2\r\n3\r\n", true, true}, Case{"1,2\n3", true, true},
                        Case{"\"a,b\",2\r\n3\r\n", true, true}, Case{"1\r\n2,3\r\n", false, false},
                        Case{"1,2,3\r\n", false, false}, Case{"1\r\n2\r\n3\r\n", false, true},
                        Case{"1,2\r\n3,4\r\n", true, false}}) {
    Put(p, c.bytes);
    OpenDataFile(1, p, DataFileMode::Input);
    EXPECT_TRUE(BeginDataLines(1));
    ReadDataField<vb::String>(1);
    ReadDataField<vb::Integer>(1);
    EXPECT_EQ(DataLineEnds(1), c.first) << c.bytes;
    EXPECT_EQ(ReadDataField<vb::Integer>(1), 3) << c.bytes;
    EXPECT_EQ(DataLineEnds(1), c.second) << c.bytes;
    CloseDataFile(1);
  }
  // Checks start where a line starts.
  Put(p, "1,2\r\n3\r\n");
  OpenDataFile(1, p, DataFileMode::Input);
  ReadDataField<vb::Integer>(1);
  // After the 1 the position is in the middle of a line, so the start is refused. After the 2 a
  // new line begins and it is accepted.
  EXPECT_FALSE(BeginDataLines(1));
  ReadDataField<vb::Integer>(1);
  EXPECT_TRUE(BeginDataLines(1));
  ReadDataField<vb::Integer>(1);
  EXPECT_TRUE(DataLineEnds(1));
  CloseDataFile(1);
}

// Without a closing quote the text runs on over the line end to the end of the file, which is
// reported as input past the end and not as a short text.
TEST_F(DataFileTest, UnclosedQuoteIsInputPastEnd) {
  const std::string p = Path("d.dat");
  Put(p, "\"abc\r\n");
  OpenDataFile(1, p, DataFileMode::Input);
  try {
    ReadDataField<vb::String>(1);
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.Number(), vb::ErrInputPastEnd);
  }
}

TEST_F(DataFileTest, QuoteAndLineBreakCannotCorruptTheFile) {
  const std::string p = Path("e.dat");
  OpenDataFile(1, p, DataFileMode::Output);
  // CR LF becomes one blank, a lone LF also one, and the quotes become full-width. Written as they
  // are, they would end the field early, and the 5 behind it would be read from the wrong place.
  WriteDataLine(1, {"say \"hi\"\r\nnext\nline", vb::Integer{5}});
  CloseDataFile(1);
  OpenDataFile(1, p, DataFileMode::Input);
  EXPECT_EQ(ReadDataField<vb::String>(1), "say ＂hi＂ next line");
  EXPECT_EQ(ReadDataField<vb::Integer>(1), 5);
  EXPECT_TRUE(AtEndOfData(1));
}

// Output goes to a temporary file that takes the final name at the close, so until then the old
// content stays readable under that name, and an abandon leaves it as it was.
TEST_F(DataFileTest, WholeFileWriting) {
  const std::string p = Path("f.dat");
  Put(p, "old\r\n");
  OpenDataFile(1, p, DataFileMode::Output);
  WriteDataLine(1, {vb::Integer{1}});
  EXPECT_EQ(Bytes(p), "old\r\n");  // nothing replaced before the close
  AbandonDataFile(1);
  EXPECT_EQ(Bytes(p), "old\r\n");

  OpenDataFile(1, p, DataFileMode::Output);
  WriteDataLine(1, {vb::Integer{1}});
  // Makes the last step of the close fail as if the disk were full. The old file must survive and
  // the temporary one must be gone.
  vb::InjectFileFault(vb::FileStep::Rename, ENOSPC);
  EXPECT_THROW(CloseDataFile(1), vb::RuntimeError);
  // Faults are cleared before the checks, so that they cannot reach later file work.
  vb::ClearFileFaults();
  EXPECT_EQ(Bytes(p), "old\r\n");
  // The slot is free even after a failed close, so the caller has nothing left to abandon.
  EXPECT_FALSE(DataFileIsOpen(1));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // no temporary left
}

// The lines of a series written at once are the lines one call a line writes: every form of a
// number, lines of one and of three values and a shorter last line, and more text than one chunk
// of the file's buffer.
TEST_F(DataFileTest, SeriesLinesAreTheLinesWrittenOneByOne) {
  std::vector<double> values = {0.0, -0.0, 1.0, -7.0, 999999999999999.0, 1e15, 0.505, -0.026, 4014.1248,
                                142.661999999993, 0.1 + 0.2, 1.0 / 3.0, 0.0001, 0.00012, 9.9999e-5,
                                123456789.125, 999999999.5, 1e9 + 0.25, 1e-300, -1.7976931348623157e308,
                                5e-324, 0.000123456, 12.000001, 100.5, 1234567.000001};
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-6, 12), decimals(0, 9);
  while (values.size() < 20000) {
    double d = mantissa(rng) * std::pow(10.0, exponent(rng));
    if (values.size() % 3 != 0) d = std::round(d * std::pow(10.0, decimals(rng))) / std::pow(10.0, decimals(rng));
    values.push_back(d);
  }
  values.insert(values.end(), {2.5, -2.5});  // 20,002 values: three a line leaves a last line of two
  for (const std::size_t perLine : {std::size_t{1}, std::size_t{3}}) {
    const std::string one = Path("one.dat"), all = Path("all.dat");
    OpenDataFile(1, one, DataFileMode::Output);
    const std::vector<double>& v = values;
    for (std::size_t i = 0; i < v.size(); i += perLine) {
      const std::size_t left = std::min(perLine, v.size() - i);
      // An initializer list has a fixed length, so each possible number of values on a line needs
      // a call of its own.
      if (left == 3)
        WriteDataLine(1, {v[i], v[i + 1], v[i + 2]});
      else if (left == 2)
        WriteDataLine(1, {v[i], v[i + 1]});
      else
        WriteDataLine(1, {v[i]});
    }
    CloseDataFile(1);
    OpenDataFile(1, all, DataFileMode::Output);
    WriteDataDoubleLines(1, values, perLine);
    CloseDataFile(1);
    // Makes sure the text really exceeds 65536 bytes; shorter text would not test passing from one
    // chunk to the next.
    ASSERT_GT(Bytes(all).size(), std::size_t{1} << 16);
    EXPECT_EQ(Bytes(all), Bytes(one)) << perLine;
  }
}

// Refused are a missing input file, an output folder that does not exist, slot 3, a slot already
// in use, and reading from a slot opened for output. The work on slot 2 in between must leave slot
// 1 undisturbed.
TEST_F(DataFileTest, SlotsAndModes) {
  const std::string p = Path("g.dat");
  EXPECT_THROW(OpenDataFile(1, Path("missing.dat"), DataFileMode::Input), vb::RuntimeError);
  EXPECT_THROW(OpenDataFile(1, Path("no/such/folder.dat"), DataFileMode::Output),
               vb::RuntimeError);
  EXPECT_THROW(OpenDataFile(3, p, DataFileMode::Output), vb::RuntimeError);
  OpenDataFile(1, p, DataFileMode::Output);
  EXPECT_THROW(OpenDataFile(1, p, DataFileMode::Output), vb::RuntimeError);
  OpenDataFile(2, Path("h.dat"), DataFileMode::Output);
  WriteDataLine(2, {vb::Integer{2}});
  CloseDataFile(2);
  EXPECT_THROW(ReadDataField<vb::Integer>(1), vb::RuntimeError);  // output slot
  CloseDataFile(1);
  EXPECT_EQ(Bytes(p), "");
  EXPECT_EQ(Bytes(Path("h.dat")), "2\r\n");
}

}  // namespace

namespace {

// The field form takes shortcuts for whole numbers and short Doubles; it must give the runtime's
// own number text everywhere.
TEST(DataNumberForm, SameAsTheRuntimeText) {
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-25, 25);
  std::uniform_int_distribution<int> decimals(0, 17);
  for (int i = 0; i < 200000; ++i) {
    double d = mantissa(rng) * std::pow(10.0, exponent(rng));
    if (i % 2 == 0) {  // values with few digits, as data files mostly hold
      // Scaling up, rounding and scaling down by the same power leaves a value with few decimals:
      // 1.23456 with a scale of 100 becomes 1.23.
      const double scale = std::pow(10.0, decimals(rng));
      d = std::round(d * scale) / scale;
    }
    ASSERT_EQ(DataNumberText(d), vb::NumText(d)) << d;
    // The Single is tested separately because it is cut at 7 digits and not at 15, so it can take
    // another path to its text.
    const float f = static_cast<float>(d);
    if (std::isfinite(f)) {
      ASSERT_EQ(DataNumberText(f), vb::NumText(f)) << f;
    }
  }
  for (double d : {1e15, 1e14, 123456789012345.0, 0.0001, 0.00001, -0.5, 1e-300, 9.5e22}) {
    EXPECT_EQ(DataNumberText(d), vb::NumText(d)) << d;
  }
  // Around the short decimal form's limits: 15 and 16 digits, the smallest plain value, sums
  // whose shortest digits are long.
  for (double d : {99999999999999.9, 12345678901234.5, 123456789012345.6, 0.000123456789012345, 0.00012,
                   -0.0001, std::nextafter(0.0001, 0.0), std::nextafter(0.0001, 1.0), 9.5 + 0.001, 0.1 + 0.2,
                   -1234.5678, 1.0 / 1024}) {
    // The two nextafter values are the direct neighbours of 0.0001, one on each side, so a limit
    // that is off by the smallest step shows up.
    EXPECT_EQ(DataNumberText(d), vb::NumText(d)) << d;
  }
  // Shortest digits longer than 15, rounded to 15: carries through nines into the exponent, a
  // 16th digit of 5 that is the digits' own tie, the largest and the smallest Doubles, subnormal
  // values, whose shortest digits are fewer than the runtime's.
  for (double d : {0.9999999999999999, 999999999999999.9, 9.999999999999999e22, 1.0000000000000002,
                   2.0000000000000004, 1.000000000000005, 0.1234567890123455, -7.000000000000005e-7,
                   1.7976931348623157e308, 5e-324, -1e-310, 2.2250738585072014e-308, 1234.5678901234567}) {
    // 0.9999999999999999 has 16 nines, and rounding to 15 digits carries through all of them to 1.
    // In 9.999999999999999e22 the same carry raises the exponent to 23.
    EXPECT_EQ(DataNumberText(d), vb::NumText(d)) << d;
  }
}

}  // namespace
