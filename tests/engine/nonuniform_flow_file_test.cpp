#include "engine/nonuniform_flow_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/model_state.h"
#include "model/ui_hooks.h"

namespace enginetest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NonUniformFile : public ::testing::Test {
 protected:
  fs::path dir;
  std::vector<std::string> messages;

  void SetUp() override {
    dir = fs::temp_directory_path() / ("nonuniform_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Data" / "SystemData");
    model::DataFolder = (dir / "Data").string();
    model::Ui().message = [this](const vb::String& text, const vb::String&) { messages.push_back(text); };
    DimensionNonUniformFlowSectionArrays(50);
    NonUniformSectionCount = 3;
    NonUniformSectionShape = 2;
    NonUniformFroudeLimit = 1;
    NonUniformTolerance = 0.001f;
    NonUniformVelocityHeadChoice = 2;
    NonUniformStartLevel = 12.5f;
    NonUniformStartKind = 3;
    NonUniformDepthKind = 1;
    const char* names[] = {"No.1", "第２断面", "No.3"};
    for (long i = 1; i <= 3; ++i) {
      NonUniformSectionName(i) = names[i - 1];
      NonUniformDistance(i) = 100.0f * (i - 1);
      NonUniformRoughness(i) = 0.035f;
      NonUniformBedHeight(i) = 10.0f + 0.1f * i;
      NonUniformWidthB(i) = 12.5f;
      NonUniformSlopeDL(i) = 2;
      NonUniformSlopeDR(i) = 1.5f;
      NonUniformHeightHL(i) = 3;
      NonUniformHeightHR(i) = 3.25f;
      NonUniformWidthBL(i) = 5;
      NonUniformWidthBR(i) = 6;
      NonUniformSlopeUL(i) = 2;
      NonUniformSlopeUR(i) = 2;
      NonUniformTopHUL(i) = 1.5f;
      NonUniformTopHUR(i) = 1.5f;
      NonUniformDischarge(i) = 123.456;
      NonUniformVelocity(i) = 9;
    }
  }
  void TearDown() override {
    model::Ui() = model::ModelUi{};
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(NonUniformFile, WritesTheFileByteExactAndReadsItBack) {
  NonUniformFileName = (dir / "Reach.DAT").string();
  ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
  // The name as typed; the extension becomes "fut".
  EXPECT_EQ(NonUniformFileName, (dir / "Reach.fut").string());
  EXPECT_FALSE(fs::exists(dir / "reach.fut"));
  const std::string expected =
      "1,3,2,1,.001,2\r\n"
      "12.5,3,1,0,0,0,0,0,0,0\r\n"
      "\"No.1\",0,.035,10.1,0,12.5,2,1.5,3\r\n3.25,5,6,2,2,1.5,1.5\r\n123.456,0,0,0,0\r\n"
      "\"\x91\xe6\x82\x51\x92\x66\x96\xca\",100,.035,10.2,0,12.5,2,1.5,3\r\n3.25,5,6,2,2,1.5,1.5\r\n123.456,0,0,0,0\r\n"
      "\"No.3\",200,.035,10.3,0,12.5,2,1.5,3\r\n3.25,5,6,2,2,1.5,1.5\r\n123.456,0,0,0,0\r\n";
  EXPECT_EQ(Bytes(dir / "Reach.fut"), expected);
  const std::string record = Bytes(dir / "Data" / "SystemData" / "Futo.dir");
  EXPECT_NE(record.find("\"Reach.fut\""), std::string::npos);

  DimensionNonUniformFlowSectionArrays(50);
  NonUniformSectionCount = 0;
  ASSERT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_FLOAT_EQ(NonUniformSectionCount, 3);
  EXPECT_EQ(NonUniformSectionShape, 2);
  EXPECT_FLOAT_EQ(NonUniformTolerance, 0.001f);
  EXPECT_FLOAT_EQ(NonUniformStartLevel, 12.5f);
  EXPECT_EQ(NonUniformStartKind, 3);
  EXPECT_EQ(NonUniformSectionName(2), "第２断面");
  EXPECT_FLOAT_EQ(NonUniformBedHeight(3), 10.3f);
  EXPECT_FLOAT_EQ(NonUniformTopHUR(1), 1.5f);
  EXPECT_DOUBLE_EQ(NonUniformDischarge(2), 123.456);
  EXPECT_EQ(NonUniformSectionName.UBound(1), 50);
  EXPECT_FLOAT_EQ(NonUniformVelocity(1), 0);  // results are recomputed, not stored
  // Written again unchanged, the file is the same byte for byte.
  ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_EQ(Bytes(dir / "Reach.fut"), expected);
}

TEST_F(NonUniformFile, ShortFileIsRefusedAndLeavesTheData) {
  NonUniformFileName = (dir / "short.fut").string();
  {
    std::ofstream out(NonUniformFileName, std::ios::binary);
    out << "1,5,1,1,1E-03,1\r\n12,1,1,0,0,0,0,0,0,0\r\n\"A\",0,0.03,10,0,5,1,1,2\r\n";
  }
  ASSERT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Refused);
  EXPECT_FLOAT_EQ(NonUniformSectionCount, 3);
  EXPECT_EQ(NonUniformSectionName(1), "No.1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "'short.fut'は不等流計算データではありません");
}

TEST_F(NonUniformFile, ValuesOutsideTheWindowsListsAreRefused) {
  // Velocity-head choice (last of line 1), start kind (second of line 2), section count.
  struct Case {
    const char* head;
    const char* conditions;
  } const cases[] = {
      {"1,1,1,1,.001,3", "12,1,1"}, {"1,1,1,1,.001,0", "12,1,1"}, {"1,1,1,1,.001,1", "12,4,1"},
      {"1,1,1,1,.001,1", "12,0,1"}, {"1,40000,1,1,.001,1", "12,1,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.head) + " / " + c.conditions);
    messages.clear();
    NonUniformFileName = (dir / "odd.fut").string();
    {
      std::ofstream out(NonUniformFileName, std::ios::binary);
      out << c.head << "\r\n" << c.conditions << ",0,0,0,0,0,0,0\r\n"
          << "\"A\",0,.03,10,0,5,1,1,2\r\n2,0,0,0,0,0,0\r\n10,0,0,0,0\r\n";
    }
    EXPECT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Refused);
    EXPECT_FLOAT_EQ(NonUniformSectionCount, 3);
    EXPECT_FLOAT_EQ(NonUniformVelocityHeadChoice, 2);
    EXPECT_EQ(NonUniformStartKind, 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "'odd.fut'は不等流計算データではありません");
  }
  // The same file with values in the lists is read.
  {
    std::ofstream out(NonUniformFileName, std::ios::binary);
    out << "1,1,1,1,.001,1\r\n12,2,1,0,0,0,0,0,0,0\r\n\"A\",0,.03,10,0,5,1,1,2\r\n2,0,0,0,0,0,0\r\n10,0,0,0,0\r\n";
  }
  EXPECT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_EQ(NonUniformStartKind, 2);
}

TEST_F(NonUniformFile, FailedWriteKeepsTheNameAndTheRecord) {
  NonUniformFileName = (dir / "kept.fut").string();
  ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
  const std::string record = Bytes(dir / "Data" / "SystemData" / "Futo.dir");
  messages.clear();
  NonUniformFileName = (dir / "no such folder" / "Lost.fut").string();
  EXPECT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Failed);
  EXPECT_EQ(NonUniformFileName, (dir / "no such folder" / "Lost.fut").string());
  EXPECT_EQ(Bytes(dir / "Data" / "SystemData" / "Futo.dir"), record);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "ファイルの登録ができません");
}

TEST_F(NonUniformFile, FlagsAndMissingFiles) {
  NonUniformFileName = (dir / "none.fut").string();
  EXPECT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Missing);
  EXPECT_EQ(ReadNonUniformFlowFile(1), NonUniformFileResult::Skipped);
  EXPECT_EQ(WriteNonUniformFlowFile(1), NonUniformFileResult::Skipped);
  EXPECT_FALSE(fs::exists(dir / "none.fut"));
  // More than 50 sections size the arrays to the count.
  DimensionNonUniformFlowSectionArrays(60);
  NonUniformSectionCount = 60;
  NonUniformFileName = (dir / "ver.2" / "long").string();
  fs::create_directories(dir / "ver.2");
  ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_EQ(NonUniformFileName, (dir / "ver.2" / "long.fut").string());
  // Only the last extension is replaced: "A.B.fut" does not become "A.fut".
  NonUniformFileName = (dir / "A.B.fut").string();
  ASSERT_EQ(WriteNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_EQ(NonUniformFileName, (dir / "A.B.fut").string());
  EXPECT_FALSE(fs::exists(dir / "A.fut"));
  DimensionNonUniformFlowSectionArrays(50);
  ASSERT_EQ(ReadNonUniformFlowFile(0), NonUniformFileResult::Done);
  EXPECT_EQ(NonUniformDistance.UBound(1), 60);
  ResizeNonUniformFlowSectionArrays(70);
  EXPECT_EQ(NonUniformDischarge.UBound(1), 70);
}

}  // namespace
}  // namespace enginetest
