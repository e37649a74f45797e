/*
 * Reads pond bodies with a lateral-overflow block from fixture files into the global pond arrays,
 * checks chosen cells and writes the body out again. Equal bytes after that round trip show that
 * the fields not checked singly survive as well. The last test damages one field at a time and
 * requires that the body is either refused or can still be saved. Reading and writing share the
 * slot kDataSlot, so it must be released before the next open.
 */
#include "model/lateral_overflow_block.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/data_file.h"
#include "model/pond_body.h"
#include "model/pond_body_globals.h"
#include "model/ui_hooks.h"
#include "record_test_support.h"

namespace model {
namespace {

namespace fs = std::filesystem;

using test::Bytes;
using test::Fixture;

// Lateral-overflow ponds in mode TARVO2, read and written as whole bodies.
class LateralBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lateral_block_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The file slots and the pond globals outlive a test, so each one starts from closed slots and
    // newly dimensioned arrays.
    AbandonAllDataFiles();
    ResetPondGrid();
    StageCount = 1;
    StagePondCount(1) = 1;
    MaxColumns = 1;
    DesignMode = 1;
    RiverLevelConsidered = 2;
    DimensionPondArrays();
    CurrentStage = 1;
    CurrentColumn = 1;
    TimeStepMinutes = 10;
    DataErrorState = 0;
    ReservedDouble = 0;
    RiverDischargeFormula = 0;
    StorageTableOption = 1;
    Ui().message = [this](const vb::String& text, const vb::String&) { messages_.push_back(text); };
  }

  void TearDown() override {
    AbandonAllDataFiles();
    // The message hook captures this fixture, so it must be gone before the fixture is destroyed.
    Ui() = ModelUi{};
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // If ReadPondBody throws, the abandon below it is skipped and the slot stays open. A caller that
  // catches the error has to abandon the slot itself; otherwise TearDown does it.
  PondBodyReadResult Read(const std::string& path) {
    OpenDataFile(kDataSlot, path, DataFileMode::Input);
    const PondBodyReadResult r = ReadPondBody(PondBodyReadFrame{path, "個データ", false});
    AbandonDataFile(kDataSlot);
    return r;
  }

  std::string Write() {
    const std::string path = (dir_ / "out.dat").string();
    OpenDataFile(kDataSlot, path, DataFileMode::Output);
    WritePondBody();
    CloseDataFile(kDataSlot);
    return Bytes(path);
  }

  fs::path dir_;
  std::vector<vb::String> messages_;
};

TEST_F(LateralBlockTest, SectionsByDimensionsReadAndWriteBackByteForByte) {
  // A refusal is reported through the message hook, so the first message is printed as the reason.
  ASSERT_EQ(Read(Fixture("lateral_602.dat")), PondBodyReadResult::Read) << (messages_.empty() ? "" : messages_[0]);
  const int s = 1, c = 1;
  EXPECT_EQ(LateralFloodName(1), "洪水A");
  EXPECT_DOUBLE_EQ(PondEnteredInflowSeries(s, c, 3), 0.25);
  EXPECT_EQ(PondLateralStepCount(s, c), 9);  // 3 values at a 30-minute pitch, 10-minute steps
  EXPECT_EQ(PondStepsPerInflowPitch(s, c), 3);
  EXPECT_EQ(LateralPondSide, 1);
  EXPECT_EQ(PondCalcSectionName(s, c, 1, 2), "越流堰上流端");
  EXPECT_FLOAT_EQ(PondCalcSectionExtra(s, c, 1, 2), 500);
  EXPECT_FLOAT_EQ(PondChannelPointY(s, c, 1, 2, 2), -1);
  EXPECT_FLOAT_EQ(PondChannelPointCount(s, c, 1, 1), 2);
  EXPECT_FLOAT_EQ(PondTiltGateLevel(s, c, 1), 11.5f);
  EXPECT_DOUBLE_EQ(PondSecondHqDischarge(s, c, 1, 2), 5);
  EXPECT_DOUBLE_EQ(PondChannelHwl(s, c), 12.25);
  EXPECT_EQ(Write(), Bytes(Fixture("lateral_602.dat")));
}

TEST_F(LateralBlockTest, SectionTablesReadAndWriteBackByteForByte) {
  ASSERT_EQ(Read(Fixture("lateral_602_table.dat")), PondBodyReadResult::Read);
  EXPECT_FLOAT_EQ(PondSectionCoordRow3(1, 1, 1, 2, 14), 1.414214F);
  EXPECT_EQ(PondCalcSectionName(1, 1, 1, 2), "断面1");
  EXPECT_EQ(Write(), Bytes(Fixture("lateral_602_table.dat")));
}

TEST_F(LateralBlockTest, OutletChoicesOutsideTheirCodesAreMended) {
  ASSERT_EQ(Read(Fixture("lateral_602_fixups.dat")), PondBodyReadResult::Read);
  EXPECT_EQ(PondHasOutlets(1, 1), 2);
  EXPECT_EQ(PondDischargeToChannel(1, 1), 1);
}

// The read is called directly, because it must end in an error and not in a result. The slot left
// open is released by TearDown.
TEST_F(LateralBlockTest, TooManySectionPointsStopTheReading) {
  OpenDataFile(kDataSlot, Fixture("refuse_lateral_points.dat"), DataFileMode::Input);
  EXPECT_THROW(ReadPondBody(PondBodyReadFrame{"x", "個データ", false}), vb::RuntimeError);
}

TEST_F(LateralBlockTest, EveryFieldReplacedByOutsideValuesIsReadOrRefusedSafely) {
  const std::string bytes = Bytes(Fixture("lateral_602.dat"));
  // only the block and what follows it: the fields after the modified-RRL lines
  const std::size_t blockStart = bytes.find("2,3,2,0,0\r\n");
  ASSERT_NE(blockStart, std::string::npos);
  std::vector<std::pair<std::size_t, std::size_t>> fields;
  std::size_t start = blockStart;
  bool quoted = false;
  // Splits the text into offset and length pairs. Commas inside quotes do not separate, and a CR
  // ends a field and skips the LF after it: "2,3,2,0,0" gives five fields of length 1, and the
  // next one starts 11 bytes after the first.
  for (std::size_t i = blockStart; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch == '"') quoted = !quoted;
    if (quoted) continue;
    if (ch == ',' || ch == '\r') {
      fields.emplace_back(start, i - start);
      if (ch == '\r') ++i;
      start = i + 1;
    }
  }
  const std::string path = (dir_ / "damaged.dat").string();
  for (const auto& [from, length] : fields) {
    // The values cover a negative count, a small one that may disagree with the data, the largest
    // 16-bit and 32-bit integers, reals beyond both, an empty field and text in place of a number.
    for (const char* value : {"-1", "3", "32767", "2147483647", "1E+30", "-1E+08", "", "\"x\""}) {
      // Each damage starts from the intact bytes, so the offsets stay valid although the new value
      // may differ in length.
      std::string damaged = bytes;
      damaged.replace(from, length, value);
      // The stream is a temporary and closes at the end of this statement, so the file is complete
      // before Read opens it.
      std::ofstream(path, std::ios::binary) << damaged;
      // Dimensioned anew, so that sizes and values from the previous damaged body do not affect
      // this one.
      DimensionPondArrays();
      bool read = false;
      try {
        read = Read(path) == PondBodyReadResult::Read;
      } catch (const vb::RuntimeError&) {
        AbandonDataFile(kDataSlot);
      }
      // What is read can be saved: no count the block's 16-bit heads cannot carry gets in.
      if (read) {
        EXPECT_NO_THROW(Write()) << "field at byte " << from << " = " << value;
      }
    }
  }
}

}  // namespace
}  // namespace model
