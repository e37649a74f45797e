/*
 * Checks the file commands of the non-uniform flow tool: the path proposed for opening, the name a
 * save really writes, the extra question before replacing a file, and the clearing of the section
 * table. The fixture gives each test a temporary data folder and points the global
 * model::DataFolder at it, so that has to happen before any command is called.
 */
#include "calc/nonuniform_file_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/nonuniform_flow_file.h"
#include "model/file_names.h"
#include "model/model_state.h"

namespace toolstest {
namespace {

using namespace engine;
using namespace calc;
namespace fs = std::filesystem;

class NonUniformFileCommands : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("nonuniform_cmd_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Data" / "SystemData");
    model::DataFolder = (dir / "Data").string();
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(NonUniformFileCommands, OpenProposesTheRecordedFileOrTheDefaults) {
  EXPECT_EQ(NonUniformOpenProposal(), (dir / "Data" / "Tarvo1Data" / "Dumy").string());
  EXPECT_FALSE(fs::exists(dir / "Data" / "Tarvo1Data"));  // no folder is created
  model::WriteLastFolderRecord(model::kLastFolderNonUniform, (dir / "reach").string() + "/", "case1.fut");
  EXPECT_EQ(NonUniformOpenProposal(), (dir / "reach" / "case1.fut").string());
}

// Surrounding blanks are dropped and the extension becomes lower-case .fut: it is appended to
// Case1, replaces .dat, and in A.B.fut only the last part counts as extension.
TEST_F(NonUniformFileCommands, SaveNamesAndTheReplaceQuestion) {
  struct Case {
    const char* typed;
    const char* written;
  } const cases[] = {
      {"Case1", "Case1.fut"}, {"data.dat", "data.fut"}, {"Reach.FUT ", "Reach.fut"}, {"A.B.fut", "A.B.fut"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(NonUniformSaveTarget(" " + (dir.string() + "/") + c.typed), (dir / c.written).string());
  }
  // The dialog confirmed "Data.dat"; the existing Data.fut it would replace needs its own question.
  const std::string typed = (dir / "Data.dat").string();
  // This step needs a file system that distinguishes case; elsewhere data.fut would already be the
  // target Data.fut.
  std::ofstream(dir / "data.fut") << "x";  // another file here
  EXPECT_FALSE(NonUniformSaveReplacesAnotherFile(typed));
  std::ofstream(dir / "Data.fut") << "x";
  EXPECT_TRUE(NonUniformSaveReplacesAnotherFile(typed));
  // The name the dialog asked about is the one written: no second question.
  EXPECT_FALSE(NonUniformSaveReplacesAnotherFile((dir / "Data.fut").string()));
}

// Four sections are filled but only three are counted, so section 4 shows that clearing stops at
// the count.
TEST_F(NonUniformFileCommands, ClearKeepsNamesDischargesAndConditions) {
  DimensionNonUniformFlowSectionArrays(50);
  NonUniformSectionCount = 3;
  NonUniformSectionShape = 2;
  for (long i = 1; i <= 4; ++i) {
    NonUniformSectionName(i) = "S" + std::to_string(i);
    NonUniformDistance(i) = NonUniformWidthB(i) = NonUniformTopHUR(i) = NonUniformSlopeUR(i) = 5;
    NonUniformDischarge(i) = 12.5;
  }
  ClearNonUniformGeometry();
  EXPECT_FLOAT_EQ(NonUniformDistance(3), 0);
  EXPECT_FLOAT_EQ(NonUniformTopHUR(1), 0);
  EXPECT_FLOAT_EQ(NonUniformSlopeUR(2), 0);
  EXPECT_EQ(NonUniformSectionName(2), "S2");
  EXPECT_DOUBLE_EQ(NonUniformDischarge(3), 12.5);
  EXPECT_FLOAT_EQ(NonUniformWidthB(4), 5);  // beyond n
  EXPECT_EQ(NonUniformSectionShape, 2);
}

}  // namespace
}  // namespace toolstest
