/*
 * Checks the path helpers and the small records of the last used folder and file. The split
 * helpers return nothing: they leave their two parts in the globals PathHead and PathTail, so each
 * call must be checked before the next overwrites them. The record tests work on real files below
 * DataFolder, which the fixture points at a temporary directory, and choose the records through
 * the globals DesignMode and CalcContext.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/file_names.h"
#include "model/model_state.h"
#include "model/pond_grid.h"

using namespace model;

namespace {

TEST(FileNames, SplitIntoFolderAndName) {
  struct Case {
    const char* path;
    const char* head;
    const char* tail;
  };
  // With neither a separator nor a drive both parts come out empty, so "a.trv" is not found in
  // PathTail and a caller has to fall back on the path itself. Where a cut is made the separator
  // stays in the head, so head and tail joined give the path again.
  const Case cases[] = {
      {"C:\\work\\a.trv", "C:\\work\\", "a.trv"},
      {"C:a.trv", "C:", "a.trv"},
      {"a.trv", "", ""},
      {"/home/u/DATA/池1.dat", "/home/u/DATA/", "池1.dat"},
      {"/home/u/12:30.dat", "/home/u/", "12:30.dat"},  // a colon inside a name is no drive
      {"/home/u/", "/home/u/", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SplitPathIntoFolderAndName(c.path);
    EXPECT_EQ(PathHead, c.head) << c.path;
    EXPECT_EQ(PathTail, c.tail) << c.path;
  }
}

TEST(FileNames, SplitAtExtensionStaysInTheFileName) {
  struct Case {
    const char* path;
    const char* head;
    const char* tail;
  };
  // The last period of the name makes the cut and stays in the head. That tells "/a/b.", with a
  // full head and an empty tail, from "readme", where both are empty.
  const Case cases[] = {
      {"pond.1.dat", "pond.1.", "dat"},
      {"readme", "", ""},
      {"C:\\old.data\\name", "", ""},  // the period of the folder is no extension
      {"/home/u/old.data/name", "", ""},
      {"/home/u/old.data/pond.trv", "/home/u/old.data/pond.", "trv"},
      {"/a/b.", "/a/b.", ""},
  };
  for (const Case& c : cases) {
    SplitPathAtExtension(c.path);
    EXPECT_EQ(PathHead, c.head) << c.path;
    EXPECT_EQ(PathTail, c.tail) << c.path;
  }
}

TEST(FileNames, ForceFileExtension) {
  struct Case {
    const char* name;
    const char* result;
  };
  // Endings of three and four characters are replaced, but the five of "abcde" count as part of
  // the name, so ".pdf" is appended. An ending that differs only in case is kept as typed.
  const Case cases[] = {
      {"report", "report.pdf"},
      {"report.", "report.pdf"},
      {"Report.PDF", "Report.PDF"},
      {"report.txt", "report.pdf"},
      {"report.data", "report.pdf"},
      {"report.trv.bak", "report.trv.pdf"},
      {"x.abcde", "x.abcde.pdf"},
      {"/home/u/a.b/rep", "/home/u/a.b/rep.pdf"},  // the folder's period is left alone
      {"/home/u/報告書.txt", "/home/u/報告書.pdf"},
      {"/home/u/報告書", "/home/u/報告書.pdf"},
  };
  for (const Case& c : cases) {
    vb::String name = c.name;
    ForceFileExtension(name, "pdf");
    EXPECT_EQ(name, c.result) << c.name;
  }
}

// The cut is at the first period of the file name, unlike ForceFileExtension, which drops just the
// last ending: "pond.1.yok" becomes "pond.dat", not "pond.1.dat".
TEST(FileNames, PathWithDatEnding) {
  EXPECT_EQ(PathWithDatEnding("/d/old.v1/pond.yok"), "/d/old.v1/pond.dat");
  EXPECT_EQ(PathWithDatEnding("/d/pond.1.yok"), "/d/pond.dat");
  EXPECT_EQ(PathWithDatEnding("/d/old.v1/pond"), "/d/old.v1/pond.dat");  // not "/d/old.dat"
  EXPECT_EQ(PathWithDatEnding("pond"), "pond.dat");
}

class LastFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvo_lastfolder_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off may have left records here, and the tests check that certain files
    // do not exist.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "SystemData");
    DataFolder = dir_.string();
    savedMode_ = DesignMode;
    savedContext_ = CalcContext;
  }
  void TearDown() override {
    DesignMode = savedMode_;
    CalcContext = savedContext_;
    std::filesystem::remove_all(dir_);
    DataFolder.clear();
  }
  bool Has(const char* name) const { return std::filesystem::exists(dir_ / "SystemData" / name); }
  std::string Bytes(const char* name) const {
    std::ifstream in(dir_ / "SystemData" / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir_;
  vb::Integer savedMode_ = 0, savedContext_ = 0;
};

TEST_F(LastFolderTest, RecordChoice) {
  struct Case {
    int mode, context;
    bool tarvo1, tarvo2, pond;
  };
  const Case cases[] = {
      {2, 100, true, false, false},
      {2, 14, true, false, true},
      {1, 100, false, true, false},
      {1, 14, true, true, false},
  };
  for (const Case& c : cases) {
    // Emptied for each case, since a record left by the case before would make Has() true for a
    // file this case did not write.
    std::filesystem::remove_all(dir_ / "SystemData");
    std::filesystem::create_directories(dir_ / "SystemData");
    DesignMode = static_cast<vb::Integer>(c.mode);
    CalcContext = static_cast<vb::Integer>(c.context);
    LastFolder = "/home/u/";
    LastFileName = "池.trv";
    SaveLastFolder();
    EXPECT_EQ(Has("Zedu1.Dir"), c.tarvo1) << c.mode << "," << c.context;
    EXPECT_EQ(Has("Zedu1T2.Dir"), c.tarvo2) << c.mode << "," << c.context;
    EXPECT_EQ(Has("Zedu2.Dir"), c.pond) << c.mode << "," << c.context;
  }
  // These bytes come from the last case, mode 1 with context 14. The name is stored in Shift-JIS,
  // where 池 is the two bytes 92 72, and not in the UTF-8 of this source.
  EXPECT_EQ(Bytes("Zedu1.Dir"), "\"/home/u/\",\"\x92\x72.trv\"\r\n");
}

TEST_F(LastFolderTest, ReadBackInAnyCaseAndMissing) {
  vb::String folder = "keep", name = "keep";
  EXPECT_FALSE(ReadLastFolderRecord(kLastFolderPond, folder, name));
  EXPECT_EQ(folder, "keep");
  {
    // Written in lower case on purpose: the reader must find it although SaveLastFolder spells the
    // name "Zedu2.Dir".
    std::ofstream out(dir_ / "SystemData" / "zedu2.dir", std::ios::binary);
    out << "\"/data/\",\"a.dat\"\r\n";
  }
  ASSERT_TRUE(ReadLastFolderRecord(kLastFolderPond, folder, name));
  EXPECT_EQ(folder, "/data/");
  EXPECT_EQ(name, "a.dat");
  RainProbFileFolder = "";
  RainProbFileName = "";
  SaveProbabilityRainFolder();
  EXPECT_EQ(Bytes("Rit.dir"), "\"\",\"\"\r\n");
}

// The save does not create SystemData itself; the error reaches the caller.
TEST_F(LastFolderTest, MissingSystemFolderRaises) {
  std::filesystem::remove_all(dir_ / "SystemData");
  DesignMode = 2;
  CalcContext = 100;
  EXPECT_THROW(SaveLastFolder(), vb::RuntimeError);
}

}  // namespace
