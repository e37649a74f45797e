#include "platform/runtime/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/scratch_folder.h"

namespace {

struct TextCase {
  std::string in, out;
};

TEST(ToNativePath, SeparatorsAndDrives) {
  const std::vector<TextCase> cases = {
      {"C:\\work\\a.trv", "/work/a.trv"},
      {"c:a.trv", "a.trv"},
      {"\\SystemData\\Option.$dt", "/SystemData/Option.$dt"},
      {"SystemData\\三重県降雨パターン", "SystemData/三重県降雨パターン"},
      {"D:\\データ\\表ソ能.dat", "/データ/表ソ能.dat"},  // CP932 trail byte 0x5C lives only in CP932
      {"/already/native", "/already/native"},
      {"1:\\not-a-drive", "1:/not-a-drive"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::ToNativePath(c.in), c.out) << c.in;
}

TEST(SystemPath, DataFolderAndSubPath) {
  struct Case {
    std::string folder, sub, out;
  };
  const std::vector<Case> cases = {
      {"/home/u/Documents/Norvan/TARVO-2", "\\SystemData\\Option.$dt",
       "/home/u/Documents/Norvan/TARVO-2/SystemData/Option.$dt"},
      {"/d/TARVO-2/", "\\SystemData\\三重県降雨パターン", "/d/TARVO-2/SystemData/三重県降雨パターン"},
      {"/d", "TarvoPicture\\", "/d/TarvoPicture/"},
      {"/d", "\\TarvoPicture\\NOTE14.ICO", "/d/TarvoPicture/NOTE14.ICO"},
      {"/d", "", "/d"},
      {"/d", "\\", "/d"},
      {"/", "\\Norvan", "/Norvan"},
      {"", "\\Movie.avi", "/Movie.avi"},
      {"/home/odd\\name", "\\DATA", "/home/odd\\name/DATA"},  // a native folder is left as it is
      {"/opt/tarvo/bin", "\\台形堰の流量係数.ini", "/opt/tarvo/bin/台形堰の流量係数.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::SystemPath(c.folder, c.sub), c.out) << c.folder << " + " << c.sub;
}

TEST(LastPathElement, EitherSeparatorOrDrive) {
  const std::vector<TextCase> cases = {
      {"C:\\work\\a.trv", "a.trv"},
      {"C:a.trv", "a.trv"},
      {"/home/u/a.trv", "a.trv"},
      {"a.trv", "a.trv"},
      {"C:\\Users\\設計\\DATA\\第1池.dat", "第1池.dat"},
      {"mixed/sep\\name.dat", "name.dat"},
      {"\\\\server\\share\\表.dat", "表.dat"},
      {"C:\\work\\", ""},
      {"", ""},
      {"x:y", "y"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::LastPathElement(c.in), c.out) << c.in;
}

TEST(FolderPart, UpToTheLastSeparator) {
  const std::vector<TextCase> cases = {
      {"/home/u/a.trv", "/home/u"}, {"/a.trv", "/"}, {"a.trv", ""}, {"C:\\w\\a.trv", "C:\\w"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(vb::FolderPart(c.in), c.out) << c.in;
}

TEST(FindShippedFile, IgnoresTheCaseOfShippedNames) {
  ScratchFolder dir;
  dir.Put("台形堰の流量係数.ini");
  dir.Put("(Tarvo1)Manual.PDF");
  dir.Put("SystemData/三重県降雨パターン/Pattern1.DAT");
  dir.Put("Both/readme.txt");
  dir.Put("Both/README.TXT");
  dir.Put("Both/ReadMe.txt");
  struct Case {
    std::string name, found;  // found relative to dir, "" for none
  };
  const std::vector<Case> cases = {
      {"台形堰の流量係数.ini", "台形堰の流量係数.ini"},
      {"(tarvo1)manual.pdf", "(Tarvo1)Manual.PDF"},
      {"systemdata/三重県降雨パターン", "SystemData/三重県降雨パターン"},
      {"SYSTEMDATA\\三重県降雨パターン\\pattern1.dat", "SystemData/三重県降雨パターン/Pattern1.DAT"},
      {"both/ReadMe.txt", "Both/ReadMe.txt"},   // the exact name wins
      {"both/README.txt", "Both/README.TXT"},   // else the first in byte order
      {"missing.ini", ""},
      {"SystemData/札幌市建設局パターン", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::FindShippedFile(dir.Path(), c.name), c.found.empty() ? "" : dir / c.found) << c.name;
  }
  EXPECT_EQ(vb::FindShippedFile(dir.Path() + "/", ""), dir.Path());
  EXPECT_EQ(vb::FindShippedFile(dir / "nope", "a"), "");
  EXPECT_EQ(vb::FindShippedFile("", "a"), "");
  EXPECT_EQ(vb::FindShippedFile(dir.Path(), std::string("a\0b", 3)), "");
}

// A name kept in a data file written where case does not count may differ in case from the file
// on disk; the exact name always wins, and only the file's own folder is searched.
TEST(FindStoredFile, TheNameAsWrittenElseACaseBlindFileOfItsFolder) {
  ScratchFolder dir;
  dir.Put("Net.trv");
  dir.Put("net.trv");
  dir.Put("pond.dat");
  dir.Put("MixedDir/NET.TRV");
  dir.Put("MixedDir/Sub/a.dat");
  dir.Put("MIX.DAT/inside.dat");  // a folder whose name sorts before the file's
  dir.Put("Mix.dat");
  dir.Put("Both.dat/inside.dat");
  dir.Put("both.DAT");
  struct Case {
    std::string stored, found;  // relative to dir
  };
  const std::vector<Case> cases = {
      {"Net.trv", "Net.trv"},                    // as written, though net.trv is there too
      {"net.trv", "net.trv"},
      {"Pond.DAT", "pond.dat"},                  // made where case does not count
      {"MixedDir/Net.trv", "MixedDir/NET.TRV"},
      {"mixeddir/net.trv", "mixeddir/net.trv"},  // the folder is not searched: as written
      {"MixedDir/SUB", "MixedDir/SUB"},          // a folder is no file
      {"mix.dat", "Mix.dat"},                    // only regular files match
      {"Both.dat", "both.DAT"},                  // a folder as written is passed by too
      {"missing.trv", "missing.trv"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::FindStoredFile(dir / c.stored), dir / c.found) << c.stored;
  EXPECT_EQ(vb::FindStoredFile(""), "");
  EXPECT_EQ(vb::FindStoredFile(std::string("a\0b", 3)), std::string("a\0b", 3));

  // A bare name is looked up in the working folder and stays bare.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const std::string bare = vb::FindStoredFile("POND.dat"), missing = vb::FindStoredFile("Other.dat");
  std::filesystem::current_path(before);
  EXPECT_EQ(bare, "pond.dat");
  EXPECT_EQ(missing, "Other.dat");
}

// Two names are the same file when they name one file on disk, whatever their spelling.
TEST(IsSameFile, ComparesTheFilesNotTheNames) {
  ScratchFolder dir;
  dir.Put("Pond.dat");
  dir.Put("other.dat");
  std::filesystem::create_symlink(dir / "Pond.dat", dir / "link.dat");
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {dir / "Pond.dat", dir / "Pond.dat", true},
      {dir / "Pond.dat", dir / "POND.DAT", true},       // found case-blind
      {dir / "Pond.dat", dir.Path() + "/./Pond.dat", true},
      {dir / "Pond.dat", dir / "link.dat", true},
      {dir / "Pond.dat", dir / "other.dat", false},
      {dir / "gone.dat", dir / "gone.dat", true},       // no file: the names as texts
      {dir / "gone.dat", dir / "GONE.DAT", false},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::IsSameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
