#include <gtest/gtest.h>

#include <string>

#include "model/print_settings.h"
#include "platform/runtime/vb.h"
#include "record_test_support.h"

using namespace model;

namespace {

class PrintSettingsFileTest : public test::RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    PrinterName = "";
    PrinterFontName = "";
    PrintReservedText1 = "";
    PrintReservedText2 = "";
    PrintOrientation = 1;
    PrintPreview = 1;
    PrintPreviewMaximized = 1;
    PrintFontScale = kDefaultFontScale;
    PrintCoverDate = 1;
    PrintDuplex = 1;
  }
  void Put(const std::string& utf8Line) const {
    std::ofstream(SystemData("Zedu.prn"), std::ios::binary) << vb::Utf8ToCp932(utf8Line);
  }
};

TEST_F(PrintSettingsFileTest, WritesOneCp932LineOfTenFields) {
  PrinterName = "Cups-PDF";
  PrinterFontName = kMinchoFont;
  PrintOrientation = 2;
  PrintPreview = 2;
  PrintPreviewMaximized = 2;
  PrintFontScale = 0.97f;
  PrintCoverDate = 2;
  PrintDuplex = 2;
  ASSERT_TRUE(WritePrintSettingsFile());
  EXPECT_EQ(test::Bytes(SystemData("Zedu.prn")),
            vb::Utf8ToCp932("\"Cups-PDF\",\"ＭＳ 明朝\",\"\",\"\",2,2,2,.97,2,2") + "\r\n");
}

TEST_F(PrintSettingsFileTest, ReadsWhatWasWrittenAndCarriesTheReservedTexts) {
  Put("\"LBP\",\"ＭＳ ゴシック\",\"a\",\"b\",2,2,1,0.88175,2,2\r\n");
  EXPECT_EQ(ReadPrintSettingsFile(), 10);
  EXPECT_EQ(PrinterName, "LBP");
  EXPECT_EQ(PrinterFontName, kGothicFont);
  EXPECT_EQ(PrintReservedText1, "a");
  EXPECT_EQ(PrintReservedText2, "b");
  EXPECT_EQ(PrintOrientation, 2);
  EXPECT_EQ(PrintPreview, 2);
  EXPECT_FLOAT_EQ(PrintFontScale, 0.88175f);
  EXPECT_EQ(PrintCoverDate, 2);
  EXPECT_EQ(PrintDuplex, 2);
  ASSERT_TRUE(WritePrintSettingsFile());
  PrintReservedText1 = PrintReservedText2 = "";
  ReadPrintSettingsFile();
  EXPECT_EQ(PrintReservedText1, "a");
  EXPECT_EQ(PrintReservedText2, "b");
}

TEST_F(PrintSettingsFileTest, ShortLineKeepsTheFieldsItDoesNotReach) {
  PrintFontScale = 0.97f;
  Put("\"P\",\"ＭＳ 明朝\",\"\",\"\",2\r\n");
  EXPECT_EQ(ReadPrintSettingsFile(), 5);
  EXPECT_EQ(PrintOrientation, 2);
  EXPECT_EQ(PrintPreview, 1);
  EXPECT_FLOAT_EQ(PrintFontScale, 0.97f);
}

TEST_F(PrintSettingsFileTest, ValuesOutsideTheirSetAreNotTaken) {
  struct Case {
    const char* line;
    vb::Integer orientation, preview, duplex;
    float scale;
  } cases[] = {
      {"\"P\",\"F\",\"\",\"\",7,0,1,0,1,3", 2, 1, 2, kDefaultFontScale},  // kept: the choices held before
      {"\"P\",\"F\",\"\",\"\",-1,\"x\",1,0.9,1,2", 2, 1, 2, kDefaultFontScale},  // no such size: 10.5 pt
  };
  for (const Case& c : cases) {
    PrintOrientation = 2;
    PrintPreview = 1;
    PrintDuplex = 2;
    PrintFontScale = 0.97f;
    Put(std::string(c.line) + "\r\n");
    ReadPrintSettingsFile();
    EXPECT_EQ(PrintOrientation, c.orientation) << c.line;
    EXPECT_EQ(PrintPreview, c.preview) << c.line;
    EXPECT_EQ(PrintDuplex, c.duplex) << c.line;
    EXPECT_FLOAT_EQ(PrintFontScale, c.scale) << c.line;
  }
  // Nothing valid in memory either: the defaults.
  PrintOrientation = 0;
  PrintFontScale = 0;
  Put("\"P\",\"F\",\"\",\"\",9,1,1,0,1,1\r\n");
  ReadPrintSettingsFile();
  EXPECT_EQ(PrintOrientation, 1);
  EXPECT_FLOAT_EQ(PrintFontScale, kDefaultFontScale);
}

TEST_F(PrintSettingsFileTest, SizesOutsideTheThreeReadAsTenAndAHalfPoints) {
  for (const char* scale : {"0.9", "0", "1.5"}) {
    PrintFontScale = 0.97f;
    Put(std::string("\"P\",\"F\",\"\",\"\",1,1,1,") + scale + ",1,1\r\n");
    ReadPrintSettingsFile();
    EXPECT_FLOAT_EQ(PrintFontScale, 0.926f) << scale;
  }
  Put("\"P\",\"F\",\"\",\"\",1,1,1,.88175,1,1\r\n");  // the form without the leading zero
  ReadPrintSettingsFile();
  EXPECT_FLOAT_EQ(PrintFontScale, 0.88175f);
}

TEST_F(PrintSettingsFileTest, QuoteInAPrinterNameDoesNotBreakTheLine) {
  PrinterName = "HP \"Office\"";
  ASSERT_TRUE(WritePrintSettingsFile());
  EXPECT_EQ(test::Bytes(SystemData("Zedu.prn")),
            vb::Utf8ToCp932("\"HP ＂Office＂\",\"\",\"\",\"\",1,1,1,.926,1,1") + "\r\n");
  EXPECT_EQ(ReadPrintSettingsFile(), 10);
  EXPECT_EQ(PrinterName, "HP ＂Office＂");
  EXPECT_EQ(PrintDuplex, 1);
}

TEST_F(PrintSettingsFileTest, MissingFileReadsNothing) {
  PrinterName = "kept";
  EXPECT_EQ(ReadPrintSettingsFile(), 0);
  EXPECT_EQ(PrinterName, "kept");
}

TEST_F(PrintSettingsFileTest, FailedWriteKeepsTheOldFile) {
  Put("\"old\",\"F\",\"\",\"\",1,1,1,0.926,1,1\r\n");
  const std::string before = test::Bytes(SystemData("Zedu.prn"));
  DataFolder = Path("no/such/folder");
  EXPECT_FALSE(WritePrintSettingsFile());
  ASSERT_EQ(messages_.size(), 1u);  // the failure is said, not passed over
  EXPECT_NE(messages_[0].find("ファイルの登録ができません"), std::string::npos);
  EXPECT_EQ(test::Bytes(SystemData("Zedu.prn")), before);
}

TEST_F(PrintSettingsFileTest, FontSettlesOnOneOfTheTwoChoices) {
  PrinterFontName = "Arial";
  EXPECT_EQ(SettlePrinterFont(), 1);
  EXPECT_EQ(PrinterFontName, kGothicFont);
  PrinterFontName = kMinchoFont;
  EXPECT_EQ(SettlePrinterFont(), 2);
  EXPECT_EQ(PrinterFontNames(2), kMinchoFont);
}

}  // namespace
