// The own files of the single calculations: every version the readers accept, and refusals that
// change nothing.
#include "model/single_calc_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pond_body_state.h"
#include "model/tool_record_data.h"
#include "platform/runtime/text_file.h"
#include "record_test_support.h"

namespace model {
namespace {

class SingleCalcFilesTest : public test::RecordFileTest {
 protected:
  std::string File(const std::string& name, const std::vector<vb::String>& lines) {
    vb::WriteCp932Lines(Path(name), lines);
    return Path(name);
  }
};

TEST_F(SingleCalcFilesTest, SimpleMethodFilesOfEveryVersion) {
  // The oldest layout has no tag: its first field is the title. The results of earlier data go.
  SimpleIntensityStandard = -1;
  SimpleRoot1 = SimpleRoot2 = SimpleRoot = SimpleMaxTi = SimpleWorkCoefficient = SimpleWorkValue = 7;
  SimpleDiscriminant = 7;
  ASSERT_EQ(ReadSingleCalcFile(2, File("s221.dat", {"\"題\",\"所\",10.5,.8,5000,30,.6,60,1.2,0,1,3",
                                                    "\"施設\",1,2,3,4"})),
            RecordRead::Read);
  EXPECT_EQ(SimpleDataTag, "TA-KANBN");
  EXPECT_FLOAT_EQ(SimpleFileVersion, 2.21f);
  EXPECT_EQ(SimpleTitle, "題");
  EXPECT_FLOAT_EQ(SimpleExponentN, 600);
  EXPECT_FLOAT_EQ(SimpleExponentM, 1000);
  EXPECT_EQ(SimpleCalcType, 4);
  EXPECT_EQ(SimpleOnSite, 2);
  EXPECT_EQ(SimpleFacilityNames(1), "施設");
  EXPECT_EQ(SimpleIntensityStandard, 0);
  for (vb::Double r : {SimpleRoot1, SimpleRoot2, SimpleRoot, SimpleMaxTi, SimpleWorkCoefficient, SimpleWorkValue})
    EXPECT_EQ(r, 0);
  EXPECT_EQ(SimpleDiscriminant, 0);

  // 2.61: the kinds are still shifted and there is no site type, but the regional block is there.
  DefaultSimpleCriterion = 1;
  ASSERT_EQ(ReadSingleCalcFile(2, File("s261.dat", {"\"TA-KANBN\",2.61", "\"題\",\"所\",10.5,.8,5000,30,.6,60,1.2,0,0,3",
                                                    ".75,2,3,1", ".7,.4", "0,1,2,3,45,1,2,3,4,5,6,.1,.2,.3,.4,.5,.6,7,8,9,10,2"})),
            RecordRead::Read);
  EXPECT_EQ(SimpleCalcType, 4);
  EXPECT_EQ(SimpleOnSite, 2);
  EXPECT_FLOAT_EQ(SimpleExponentM, .75f);
  EXPECT_FLOAT_EQ(SimpleRunoffCoefAfter, .7f);
  EXPECT_FLOAT_EQ(SimpleDurationMinutes, 45);  // the second value is kept
  EXPECT_FLOAT_EQ(SimpleSpillwayTopWidth, 10);
  EXPECT_EQ(SimpleTiUnit, 2);
  EXPECT_EQ(SimpleCriterion, 1);  // 0 takes the default

  // 2.7 ending after the drainage-time inputs: the intensity standard and Fc formula stay.
  SimpleIntensityStandard = 2;
  SimpleFcFormula = 1;
  ASSERT_EQ(ReadSingleCalcFile(2, File("s27.dat", {"\"TA-KANBN\",2.7", "\"題\",\"所\",10.5,.8,5000,30,.6,60,1.2,0,0,3,1",
                                                   ".75,2,3,1,5", ".7,.4", "1,1,2,3,45,1,2,3,4,5,6,.1,.2,.3,.4,.5,.6,7,8,9,10,2",
                                                   "1,2,3,4,5"})),
            RecordRead::Read);
  EXPECT_EQ(SimpleCalcType, 3);
  EXPECT_EQ(SimpleOnSite, 1);
  EXPECT_FLOAT_EQ(SimpleArrivalPitchMinutes, 5);
  EXPECT_FLOAT_EQ(SimpleDrainHeadH2, 5);
  EXPECT_EQ(SimpleIntensityStandard, 2);
  EXPECT_EQ(SimpleFcFormula, 1);
}

TEST_F(SingleCalcFilesTest, WhatTheSaveScreenWritesReadsBack) {
  SimpleTitle = "往復";
  SimpleCombinedRows = 0;
  SimpleIntensityStandard = 1;
  ASSERT_TRUE(WriteSingleCalcFile(2, Path("round.dat")));
  SimpleTitle.clear();
  SimpleIntensityStandard = 0;
  ASSERT_EQ(ReadSingleCalcFile(2, Path("round.dat")), RecordRead::Read);
  EXPECT_EQ(SimpleTitle, "往復");
  EXPECT_EQ(SimpleIntensityStandard, 1);
  EXPECT_FLOAT_EQ(SimpleFileVersion, 2.7f);
  InfilA15 = 3;
  ASSERT_TRUE(WriteSingleCalcFile(7, Path("inf.dat")));
  InfilA15 = 0;
  ASSERT_EQ(ReadSingleCalcFile(7, Path("inf.dat")), RecordRead::Read);
  EXPECT_FLOAT_EQ(InfilA15, 3);
  EXPECT_FALSE(WriteSingleCalcFile(5, Path("no/such/folder.dat")));
}

TEST_F(SingleCalcFilesTest, SedimentAndInfiltrationVersions) {
  ASSERT_EQ(ReadSingleCalcFile(5, File("t26.dat", {"\"TA-TAISA\",2.6,\"題\",\"所\",1,1,2", "\"宅地\",1.5", "10", "20"})),
            RecordRead::Read);
  EXPECT_EQ(SedimentDevelopmentYears, 2);
  EXPECT_DOUBLE_EQ(SedimentArea(1, 2), 20);
  const std::vector<vb::String> infil27 = {"\"TA-SINTO\",2.7,\"題\",\"所\",1,0,0", "1,2,3,4,5,6,7,8",
                                           "1,2,3,4,5,6", "1,2,3,4,5,6"};
  InfilA15 = 9;
  InfilK2Entered = 8;
  ASSERT_EQ(ReadSingleCalcFile(7, File("i27.dat", infil27)), RecordRead::Read);
  EXPECT_FLOAT_EQ(InfilA15, 9);
  EXPECT_FLOAT_EQ(InfilK2Entered, 8);
  std::vector<vb::String> infil28 = infil27;
  infil28[0] = "\"TA-SINTO\",2.8,\"題\",\"所\",1,0,0";
  infil28.push_back("0,0,0,4.5,2.5,0,0,0,0,0,0,0,0,\"\",\"\",\"\"");
  ASSERT_EQ(ReadSingleCalcFile(7, File("i28.dat", infil28)), RecordRead::Read);
  EXPECT_FLOAT_EQ(InfilA15, 4.5f);
  EXPECT_FLOAT_EQ(InfilK2Entered, 2.5f);
}

TEST_F(SingleCalcFilesTest, RefusedFilesChangeNothing) {
  SedimentTitle = "前";
  InfilTitle = "前";
  SimpleTitle = "前";
  SimpleRoot = 7;
  InfilDataTag = "TA-SINTO";
  const std::string sediment = File("t.dat", {"\"TA-TAISA\",2.7,\"題\",\"所\",1,1,2,2", "\"宅地\",1.5", "10", "20"});
  EXPECT_EQ(ReadSingleCalcFile(7, sediment), RecordRead::NotThisKind);
  EXPECT_EQ(InfilTitle, "前");
  EXPECT_EQ(InfilDataTag, "TA-SINTO");
  // A broken record: more items than the tables hold, or a file that ends too early.
  EXPECT_EQ(ReadSingleCalcFile(5, File("t99.dat", {"\"TA-TAISA\",2.7,\"題\",\"所\",1,99,2,2"})), RecordRead::Failed);
  EXPECT_EQ(SedimentTitle, "前");
  EXPECT_EQ(ReadSingleCalcFile(2, File("short.dat", {"\"TA-KANBN\",2.7", "\"題\",\"所\",10.5"})), RecordRead::Failed);
  EXPECT_EQ(SimpleTitle, "前");
  EXPECT_EQ(ReadSingleCalcFile(2, Path("missing.dat")), RecordRead::Failed);
  // The old layout's exponent n stood for n/1000: 4E37 scaled is no Single.
  EXPECT_EQ(ReadSingleCalcFile(2, Copy("simple_old_exponent_4e37.kan", Path("old.kan"))), RecordRead::Failed);
  EXPECT_EQ(SimpleTitle, "前");
  EXPECT_EQ(SimpleRoot, 7);  // a file not read keeps the results
}

}  // namespace
}  // namespace model
