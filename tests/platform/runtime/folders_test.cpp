/*
 * Checks the runtime's folder and file functions against real files in scratch folders: finding
 * the documents and installation folders, testing for existence, creating, copying, matching,
 * listing, renaming and deleting. Many tests run a table of cases through one function. Failing
 * calls go through ErrorOf, which turns a raised RuntimeError into its number and gives 0 when
 * nothing is raised, so a missing error shows up as a wrong number. Tests that depend on
 * environment variables replace them with ScopedEnv objects for the length of a scope.
 */
#include "platform/runtime/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/error_of.h"

namespace {

namespace fs = std::filesystem;
using vb::NameCase;

// Every path under root, relative, hidden ones included, sorted; folders end in "/".
std::vector<std::string> Tree(const std::string& root) {
  std::vector<std::string> out;
  // The iterator does not enter symbolic links to folders and gives entries in no fixed order,
  // hence the sort before returning.
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    // is_directory follows links, so without the second test a link to a folder would be listed
    // like a real folder.
    if (e.is_directory() && !e.is_symlink()) rel += "/";
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DocumentsFolder, FollowsTheUserDirsFile) {
  ScratchFolder home;
  home.MakeFolder("Documents");
  home.MakeFolder("ドキュメント");
  home.MakeFolder("abs folder");
  struct Case {
    std::string file;  // content of user-dirs.dirs; "-" for no file
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"-", home.Path()},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", home / "Documents"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/ドキュメント/\"\n", home / "ドキュメント"},
      {"XDG_DOCUMENTS_DIR=\"" + home.Path() + "/abs\\ folder\"\n", home / "abs folder"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/missing\"\n", home.Path()},  // configured but absent: home
      {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", home.Path()},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\n", home.Path()},  // no closing quote
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", home.Path()},
      {"  XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\r\n", home / "Documents"},
  };
  // This variable and XDG_DOCUMENTS_DIR take precedence over the file, so a value from the
  // developer's own session would hide what is being tested.
  ScopedEnv forced("TARVO_DOCUMENTS_DIR", std::nullopt);
  ScopedEnv env_docs("XDG_DOCUMENTS_DIR", std::nullopt);
  ScopedEnv env_home("HOME", home.Path());
  ScopedEnv env_config("XDG_CONFIG_HOME", home / "config");
  for (const auto& c : cases) {
    // Starts each case without a configuration, so a case marked "-" cannot pick up the file of
    // another one.
    fs::remove_all(home / "config");
    if (c.file != "-") home.Put("config/user-dirs.dirs", c.file);
    EXPECT_EQ(vb::DocumentsFolder(), c.expected) << c.file;
  }
}

TEST(DocumentsFolder, EnvironmentAndOverride) {
  ScratchFolder home;
  home.MakeFolder("Docs");
  // The trailing slash is deliberate: the fallback to the home folder is expected without it.
  ScopedEnv env_home("HOME", home.Path() + "/");
  ScopedEnv env_config("XDG_CONFIG_HOME", home / "no-config");
  ScopedEnv forced("TARVO_DOCUMENTS_DIR", std::nullopt);
  {
    ScopedEnv env_docs("XDG_DOCUMENTS_DIR", home / "Docs");
    EXPECT_EQ(vb::DocumentsFolder(), home / "Docs");
  }
  {
    ScopedEnv env_docs("XDG_DOCUMENTS_DIR", "Docs");  // not absolute: ignored
    EXPECT_EQ(vb::DocumentsFolder(), home.Path());
  }
  // The override wins and is returned with its slash removed. The test never creates this path, so
  // unlike an entry in the user-dirs file it is not required to exist.
  ScopedEnv forced2("TARVO_DOCUMENTS_DIR", "/some/where/");
  EXPECT_EQ(vb::DocumentsFolder(), "/some/where");
}

TEST(InstallationFolder, IsTheFolderOfTheRunningProgram) {
  ScopedEnv forced("TARVO_INSTALL_DIR", std::nullopt);
  const std::string exe = vb::ProgramFilePath();
  ASSERT_FALSE(exe.empty());
  // The expected name is that of the test program itself, so renaming the build target means
  // changing it here and in the FileExists check below.
  EXPECT_EQ(fs::path(exe).filename(), "test_runtime");
  EXPECT_EQ(vb::InstallationFolder(), fs::path(exe).parent_path().string());
  EXPECT_TRUE(vb::FileExists(vb::InstallationFolder() + "/test_runtime"));
  ScopedEnv forced2("TARVO_INSTALL_DIR", "/opt/tarvo/bin/");
  EXPECT_EQ(vb::InstallationFolder(), "/opt/tarvo/bin");
}

// Installed, the program stands in <prefix>/bin and its shared files in <prefix>/share/tarvo; in the
// build tree the seed folders stand beside the program.
TEST(InstallationFolder, FindsTheSharedFilesOfAnInstalledLayout) {
  struct Case {
    std::string name;
    // Builds the layout of one case inside the scratch folder it is given, before the lookup is
    // made.
    std::function<void(const ScratchFolder&)> lay;
    std::string program;   // relative to the scratch folder
    std::string expected;  // relative to the scratch folder
  };
  // The shared folder is looked for at ../share/tarvo from the program's folder and is used only
  // if it is a folder; otherwise the program's own folder is the answer. For usr/local/bin that
  // means usr/local/share/tarvo, so files under usr/share/tarvo belong to another prefix and are
  // ignored.
  const std::vector<Case> cases = {
      {"installed", [](const ScratchFolder& d) { d.MakeFolder("usr/bin"); d.MakeFolder("usr/share/tarvo/DATA"); },
       "usr/bin", "usr/share/tarvo"},
      {"trailing slash", [](const ScratchFolder& d) { d.MakeFolder("usr/bin"); d.MakeFolder("usr/share/tarvo"); },
       "usr/bin/", "usr/share/tarvo"},
      {"build tree", [](const ScratchFolder& d) { d.MakeFolder("build/src/DATA"); d.MakeFolder("build/share"); },
       "build/src", "build/src"},
      {"shared name is a file", [](const ScratchFolder& d) { d.MakeFolder("usr/bin"); d.Put("usr/share/tarvo"); },
       "usr/bin", "usr/bin"},
      {"linked shared folder",
       [](const ScratchFolder& d) {
         // The expected answer is the path of the link, opt/share/tarvo, not the folder it leads
         // to.
         d.MakeFolder("opt/bin"); d.MakeFolder("elsewhere/tarvo"); d.MakeFolder("opt/share");
         fs::create_symlink(d / "elsewhere/tarvo", d / "opt/share/tarvo");
       },
       "opt/bin", "opt/share/tarvo"},
      {"another prefix's files",
       [](const ScratchFolder& d) { d.MakeFolder("usr/local/bin"); d.MakeFolder("usr/share/tarvo"); },
       "usr/local/bin", "usr/local/bin"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case keeps the layouts apart; a usr/share/tarvo left from one would
    // change the result of the next.
    ScratchFolder d;
    c.lay(d);
    EXPECT_EQ(vb::InstallationFolderOf(d / c.program), d / c.expected) << c.name;
  }
}

TEST(Existence, AsADirectoryListingSeesIt) {
  ScratchFolder dir;
  dir.Put("a.dat");
  dir.Put(".hidden");
  dir.MakeFolder("empty");
  dir.MakeFolder("三重県降雨パターン");
  fs::create_symlink(dir / "a.dat", dir / "link.dat");
  fs::create_symlink(dir / "empty", dir / "link-folder");
  struct Case {
    std::string path;
    bool file, folder;
  };
  // Links count as what they lead to, and hidden names count as absent. A trailing slash is
  // accepted for a folder but makes a file's path fail. The last path is built with an explicit
  // length because a plain literal would end at its zero byte and test "a" instead.
  const std::vector<Case> cases = {
      {dir / "a.dat", true, false},
      {dir / "a.dat/", false, false},
      {dir / ".hidden", false, false},
      {dir / "empty", false, true},
      {dir / "empty/", false, true},
      {dir / "三重県降雨パターン", false, true},
      {dir / "link.dat", true, false},
      {dir / "link-folder", false, true},
      {dir / "missing", false, false},
      {"", false, false},
      {std::string("a\0b", 3), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(vb::FolderExists(c.path), c.folder) << c.path;
  }
}

TEST(MkDir, CreatesOrRaises) {
  ScratchFolder dir;
  dir.Put("file");
  vb::MkDir(dir / "Norvan");
  EXPECT_TRUE(fs::is_directory(dir / "Norvan"));
  // The parent was created by the call before. MkDir makes one level at a time, as the
  // "missing/child" case below shows.
  vb::MkDir(dir / "Norvan/TARVO-2/");
  EXPECT_TRUE(fs::is_directory(dir / "Norvan/TARVO-2"));
  // Three groups of failure: the name is already taken, by a folder or a file; the parent is
  // missing or is itself a file; the name cannot be used at all, being empty, holding a zero byte
  // or, at 300 characters, exceeding the 255 bytes usual for a file name.
  const std::vector<std::pair<std::string, int>> cases = {
      {dir / "Norvan", vb::ErrPathFileAccess},
      {dir / "file", vb::ErrPathFileAccess},
      {dir / "missing/child", vb::ErrPathNotFound},
      {dir / "file/child", vb::ErrPathNotFound},
      {"", vb::ErrBadFileNameOrNumber},
      {std::string("x\0y", 3), vb::ErrBadFileNameOrNumber},
      {dir / std::string(300, 'n'), vb::ErrBadFileNameOrNumber},
  };
  for (const auto& [path, number] : cases) {
    EXPECT_EQ(ErrorOf([&] { vb::MkDir(path); }), number) << path;
  }
  // Norvan exists already, so this must pass quietly, whereas plain MkDir raises an error. A file
  // of that name is still an error, as the last check shows.
  vb::MkDirIfMissing(dir / "Norvan");
  vb::MkDirIfMissing(dir / "Work");
  EXPECT_TRUE(fs::is_directory(dir / "Work"));
  EXPECT_EQ(ErrorOf([&] { vb::MkDirIfMissing(dir / "file"); }), vb::ErrPathFileAccess);
}

TEST(MkDir, PermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root creates folders anywhere";
  ScratchFolder dir;
  const auto ro = dir.MakeFolder("ro");
  // Mode 0555 lets the folder be read and entered but not written to. The parent is therefore
  // found, and the error is about permission rather than a missing path.
  ASSERT_EQ(::chmod(ro.c_str(), 0555), 0);
  EXPECT_EQ(ErrorOf([&] { vb::MkDir(ro + "/x"); }), vb::ErrPermissionDenied);
  ::chmod(ro.c_str(), 0755);
}

TEST(CopyFolderTree, CopiesVisibleFilesAtAnyDepth) {
  ScratchFolder src, dst;
  src.Put("DATA/sample.trv", "trv");
  src.Put("DATA/.gitkeep", "");
  src.Put("SystemData/三重県降雨パターン/パターン1.dat", "mie");
  src.Put("SystemData/三重県降雨パターン/.gitkeep", "");
  src.Put("SystemData/a/b/c/d/deep.txt", "deep");
  src.Put("SystemData/.hidden-folder/secret.txt", "no");
  src.MakeFolder("TarvoPicture/empty");
  fs::create_symlink(src / "DATA", src / "SystemData/loop");  // a link to a folder is not walked
  fs::create_symlink(src / "DATA/sample.trv", src / "SystemData/linked.trv");
  // Two files stand in the target beforehand: one with no counterpart in the source, which must
  // survive, and one with the same name as a source file, which must be overwritten.
  dst.Put("SystemData/user.$dt", "mine");
  dst.Put("DATA/sample.trv", "older");

  vb::CopyFolderTree(src.Path(), dst.Path() + "/");

  // The list is compared in full, so it also shows what must be absent: the .gitkeep files, the
  // hidden folder and the linked folder "loop". The empty folder is copied even though it holds no
  // files.
  EXPECT_EQ(Tree(dst.Path()), (std::vector<std::string>{
                                  "DATA/",
                                  "DATA/sample.trv",
                                  "SystemData/",
                                  "SystemData/a/",
                                  "SystemData/a/b/",
                                  "SystemData/a/b/c/",
                                  "SystemData/a/b/c/d/",
                                  "SystemData/a/b/c/d/deep.txt",
                                  "SystemData/linked.trv",
                                  "SystemData/user.$dt",
                                  "SystemData/三重県降雨パターン/",
                                  "SystemData/三重県降雨パターン/パターン1.dat",
                                  "TarvoPicture/",
                                  "TarvoPicture/empty/",
                              }));
  EXPECT_EQ(Slurp(dst / "DATA/sample.trv"), "trv");  // replaced
  EXPECT_EQ(Slurp(dst / "SystemData/user.$dt"), "mine");  // nothing deleted
  EXPECT_EQ(Slurp(dst / "SystemData/linked.trv"), "trv");
  // The link to a file arrives as an ordinary file with the content, so the copy does not depend
  // on the source folder staying where it is.
  EXPECT_FALSE(fs::is_symlink(dst / "SystemData/linked.trv"));
}

TEST(CopyFolderTree, MissingSourceCopiesNothing) {
  ScratchFolder dst;
  vb::CopyFolderTree(dst / "no-such-seed", dst / "DATA");
  vb::CopyFolderTree("", dst / "DATA");
  // Not even the DATA folder may appear: a missing or empty source raises no error and does not
  // create the target.
  EXPECT_TRUE(fs::is_empty(dst.Path()));
}

TEST(CopyFolderTree, MissingDestinationIsCreatedAndAFileInTheWayRaises) {
  ScratchFolder src, dst;
  src.Put("sub/a.dat", "a");
  // The target folder itself is created when its parent exists. "missing/parent" below lacks that
  // parent, so the copy raises an error instead of building the whole path.
  vb::CopyFolderTree(src.Path(), dst / "new");
  EXPECT_EQ(Slurp(dst / "new/sub/a.dat"), "a");
  dst.Put("blocked/sub", "a file where a folder should be");
  EXPECT_EQ(ErrorOf([&] { vb::CopyFolderTree(src.Path(), dst / "blocked"); }), vb::ErrPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { vb::CopyFolderTree(src.Path(), dst / "missing/parent"); }), vb::ErrPathNotFound);
}

TEST(CopyFolderTree, IntoItselfTerminates) {
  ScratchFolder src;
  src.Put("a/x.dat", "x");
  // The target lies inside the tree being copied. The copy must contain a/x.dat but not its own
  // output, otherwise it would go on nesting a/copy without end.
  vb::CopyFolderTree(src.Path(), src / "a/copy");
  EXPECT_EQ(Slurp(src / "a/copy/a/x.dat"), "x");
  EXPECT_FALSE(fs::exists(src / "a/copy/a/copy"));
}

TEST(CopyFolderTree, TheShippedSeedArrivesWithoutItsPlaceholders) {
  ScratchFolder dst;
  vb::CopyFolderTree(std::string(TARVO_SOURCE_DIR) + "/seed", dst.Path());
  for (const char* folder : {"DATA", "TarvoPicture", "SystemData", "SystemData/札幌市建設局パターン",
                             "SystemData/三重県降雨パターン"}) {
    EXPECT_TRUE(vb::FolderExists(dst / folder)) << folder;
  }
  // Tree lists hidden names too, which ListFiles leaves out, so a placeholder that was copied
  // would be seen here.
  for (const auto& rel : Tree(dst.Path())) EXPECT_EQ(rel.find(".gitkeep"), std::string::npos) << rel;
}

TEST(CopyFolderTree, TheBuildPutsTheSeedBesideTheProgram) {
  // The seed folders are copied beside the program binaries when tarvo is built.
  const std::string beside = fs::path(vb::ProgramFilePath()).parent_path().parent_path().string() + "/src";
  // The src folder is taken to stand beside the folder of the test program, so
  // <build>/tests/test_runtime would look in <build>/src. If only the tests were built, there is
  // nothing to check.
  if (!vb::FileExists(beside + "/tarvo")) GTEST_SKIP() << "tarvo not built in " << beside;
  for (const char* folder : {"DATA", "TarvoPicture", "SystemData/札幌市建設局パターン", "SystemData/三重県降雨パターン"}) {
    EXPECT_TRUE(vb::FolderExists(beside + "/" + folder)) << folder;
  }
}

// One name and pattern with the result expected for each way of treating case, so a row is run
// twice.
struct MatchCase {
  std::string name, pattern;
  bool exact, ignoring;
};

TEST(WildcardMatch, Table) {
  // "*.*" matches a name without a period, while "*.$$$" insists on one and takes the dollar signs
  // literally. "?" stands for one UTF-8 character, whatever its length in bytes. Ignoring case
  // folds plain Latin letters but not full-width ones. "*abd" against "abcabd" needs the star to
  // try again after a partial match, and the long row of a's makes the matcher back up many times
  // before it can say no.
  const std::vector<MatchCase> cases = {
      {"printdoc.$$$", "*.$$$", true, true},
      {"1段目①$$$", "*.$$$", false, false},  // the result work files have no period
      {"a.$$$.bak", "*.$$$", false, false},
      {".$$$", "*.$$$", true, true},
      {"Movie00001.BMP", "*.BMP", true, true},
      {"Movie00001.bmp", "*.BMP", false, true},
      {"work.Bmp", "*.bmp", false, true},
      {"x.bmpx", "*.bmp", false, false},
      {"anything", "*.*", true, true},
      {"noext", "*", true, true},
      {"", "*", true, true},
      {"", "?", false, false},
      {"台.dat", "?.dat", true, true},  // one character, three bytes
      {"台形.dat", "?.dat", false, false},
      {"台形堰の流量係数.ini", "*流量*.INI", false, true},
      {"abcabd", "*abd", true, true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false, false},
      {"ABC", "abc", false, true},
      {"Ａ.dat", "ａ.dat", false, false},  // full-width letters keep their case
      {std::string("\xff.dat"), "?.dat", true, true},  // a stray byte is one character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::WildcardMatch(c.name, c.pattern, NameCase::Exact), c.exact) << c.name << " ~ " << c.pattern;
    EXPECT_EQ(vb::WildcardMatch(c.name, c.pattern, NameCase::IgnoreCase), c.ignoring) << c.name << " ~ " << c.pattern;
  }
}

TEST(ListFiles, NormalFilesOnlySorted) {
  ScratchFolder dir;
  dir.Put("printdoc.$$$");
  dir.Put("b.$$$");
  dir.Put("1段目①$$$");
  dir.Put(".hidden.$$$");
  dir.MakeFolder("folder.$$$");
  dir.Put("Movie00002.BMP");
  dir.Put("Movie00001.BMP");
  dir.Put("m.bmp");
  EXPECT_EQ(vb::ListFiles(dir.Path(), "*.$$$"), (std::vector<std::string>{"b.$$$", "printdoc.$$$"}));
  EXPECT_EQ(vb::ListFiles(dir.Path(), "*.BMP"), (std::vector<std::string>{"Movie00001.BMP", "Movie00002.BMP"}));
  // Sorting is by bytes even when case is ignored for matching, so "m.bmp" follows the names with
  // a capital M.
  EXPECT_EQ(vb::ListFiles(dir.Path(), "*.BMP", NameCase::IgnoreCase),
            (std::vector<std::string>{"Movie00001.BMP", "Movie00002.BMP", "m.bmp"}));
  // A missing or empty folder gives an empty list and no error, unlike Kill, which raises one when
  // nothing matches.
  EXPECT_EQ(vb::ListFiles(dir / "missing", "*.*"), std::vector<std::string>{});
  EXPECT_EQ(vb::ListFiles("", "*.*"), std::vector<std::string>{});
  EXPECT_EQ(vb::ListFolders(dir.Path()), std::vector<std::string>{"folder.$$$"});
}

TEST(Kill, DeletesMatchesOnly) {
  ScratchFolder dir;
  dir.Put("SystemData/printdoc.$$$");
  dir.Put("SystemData/x.$$$");
  dir.Put("SystemData/1段目①$$$");
  dir.Put("SystemData/Option.$dt");
  vb::Kill(dir / "SystemData/*.$$$");
  EXPECT_EQ(vb::ListFiles(dir / "SystemData", "*"), (std::vector<std::string>{"1段目①$$$", "Option.$dt"}));
  // The same call succeeded a moment ago. Now no file matches, and that counts as an error.
  EXPECT_EQ(ErrorOf([&] { vb::Kill(dir / "SystemData/*.$$$"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::Kill(dir / "SystemData/none.dat"); }), vb::ErrFileNotFound);
  // A missing folder is reported as a missing file here, whereas DeleteFile tells the two apart
  // and raises ErrPathNotFound.
  EXPECT_EQ(ErrorOf([&] { vb::Kill(dir / "missing/*.bmp"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::Kill(""); }), vb::ErrBadFileNameOrNumber);
  EXPECT_EQ(ErrorOf([&] { vb::Kill(dir / "SystemData/"); }), vb::ErrBadFileNameOrNumber);
  vb::Kill(dir / "SystemData/Option.$dt");
  EXPECT_FALSE(fs::exists(dir / "SystemData/Option.$dt"));

  dir.Put("Work/a.bmp");
  dir.Put("Work/B.BMP");
  // Returns the number of files deleted. The exact pattern takes a.bmp only, the second call takes
  // B.BMP, and the third finds nothing and gives 0 without raising an error.
  EXPECT_EQ(vb::DeleteMatchingFiles(dir / "Work", "*.bmp"), 1);
  EXPECT_EQ(vb::DeleteMatchingFiles(dir / "Work", "*.bmp", NameCase::IgnoreCase), 1);
  EXPECT_EQ(vb::DeleteMatchingFiles(dir / "Work", "*.bmp"), 0);
}

TEST(FileCopy, ReplacesAndRaises) {
  ScratchFolder dir;
  const auto src = dir.Put("src.dat", "new");
  const auto dst = dir.Put("dst.dat", "old");
  dir.MakeFolder("folder");
  vb::FileCopy(src, dst);
  EXPECT_EQ(Slurp(dst), "new");
  vb::FileCopy(src, dir / "fresh.dat");
  EXPECT_EQ(Slurp(dir / "fresh.dat"), "new");
  // The first three rows fail on the source and the next two on the target. A folder on either
  // side is an access error, and a missing parent folder is told apart from a missing file.
  const std::vector<std::tuple<std::string, std::string, int>> cases = {
      {dir / "missing.dat", dst, vb::ErrFileNotFound},
      {dir / "nofolder/x", dst, vb::ErrPathNotFound},
      {dir / "folder", dst, vb::ErrPathFileAccess},
      {src, dir / "nofolder/x", vb::ErrPathNotFound},
      {src, dir / "folder", vb::ErrPathFileAccess},
      {"", dst, vb::ErrBadFileNameOrNumber},
      {src, "", vb::ErrBadFileNameOrNumber},
  };
  for (const auto& [from, to, number] : cases) {
    EXPECT_EQ(ErrorOf([&] { vb::FileCopy(from, to); }), number) << from << " -> " << to;
  }
  // Several of the failing copies named dst as their target, so this shows that it was neither
  // emptied nor removed by them.
  EXPECT_EQ(Slurp(dst), "new");
}

TEST(RenameDeleteLength, SingleFileOperations) {
  ScratchFolder dir;
  const auto a = dir.Put("a.dat", "12345");
  dir.Put("taken.dat", "t");
  dir.MakeFolder("folder");
  EXPECT_EQ(vb::FileLen(a), 5);
  EXPECT_EQ(vb::FileLen(dir.Put("empty.dat", "")), 0);
  EXPECT_EQ(ErrorOf([&] { vb::FileLen(dir / "missing"); }), vb::ErrFileNotFound);
  // A folder is treated as if no such file existed; DeleteFile does the same below and leaves the
  // folder standing.
  EXPECT_EQ(ErrorOf([&] { vb::FileLen(dir / "folder"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::FileLen(""); }), vb::ErrBadFileNameOrNumber);

  // An existing target is refused, while the system's own rename would silently replace it. The
  // three failed attempts leave a.dat in place, which the successful rename below depends on.
  EXPECT_EQ(ErrorOf([&] { vb::RenameFile(a, dir / "taken.dat"); }), vb::ErrFileExists);
  EXPECT_EQ(ErrorOf([&] { vb::RenameFile(dir / "missing", dir / "x"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::RenameFile(a, dir / "nofolder/x"); }), vb::ErrPathNotFound);
  vb::RenameFile(a, dir / "b.dat");
  EXPECT_EQ(Slurp(dir / "b.dat"), "12345");
  EXPECT_FALSE(fs::exists(a));

  vb::DeleteFile(dir / "b.dat");
  EXPECT_FALSE(fs::exists(dir / "b.dat"));
  EXPECT_EQ(ErrorOf([&] { vb::DeleteFile(dir / "b.dat"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::DeleteFile(dir / "folder"); }), vb::ErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { vb::DeleteFile(dir / "nofolder/x"); }), vb::ErrPathNotFound);
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

}  // namespace
