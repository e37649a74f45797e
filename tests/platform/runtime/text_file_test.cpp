/*
 * Checks the reading and writing of whole files: the split into lines, the error numbers raised
 * for bad paths, and a writer that collects its bytes in a temporary and puts it in the target's
 * place on commit. Failures are provoked both by faults injected at a chosen step and by real
 * limits of the system. ErrorOf turns a raised error into its number, 0 for none. After a failed
 * write the target must hold its old bytes, and where the folder is listed no temporary may
 * remain.
 */
#include "platform/runtime/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/runtime/folders.h"
#include "platform/runtime/scratch_folder.h"
#include "platform/runtime/error_of.h"

namespace {

using vb::RuntimeError;

// Files of the folder, hidden ones included: a failed or finished write leaves no temporary.
std::vector<std::string> AllEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // The directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

struct LinesCase {
  std::string bytes;
  std::vector<std::string> lines;
};

// A line end closes a line and does not open another: "a\r\n" is one line, "\r\n" is one empty
// line and no bytes are no lines. CR LF counts once, so "a\r\n\r\nb\r\n" gives "a", "" and "b",
// while a lone CR or LF ends a line too.
TEST(SplitLines, LineEndsOfEveryKind) {
  const std::vector<LinesCase> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
      {"a\rb", {"a", "b"}},
      {"a\r", {"a"}},
      {"1,\"x\"\r\n2\n3", {"1,\"x\"", "2", "3"}},
      {"\x91\xe4\x8c\x60\r\n\x83\x5c", {"\x91\xe4\x8c\x60", "\x83\x5c"}},  // CP932 bytes pass unchanged
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::SplitLines(c.bytes), c.lines) << "bytes: " << c.bytes;
  }
}

TEST(ReadFile, ReadsBytesUnchanged) {
  ScratchFolder dir;
  // The length is given because the text holds a null byte; without it the string would stop after
  // "a".
  const std::string bytes("a\0b\r\n\x83\x5c\xff", 8);
  const auto path = dir.Put("data.dat", bytes);
  EXPECT_EQ(vb::ReadFileBytes(path), bytes);
  EXPECT_EQ(vb::ReadFileLines(dir.Put("empty.dat", "")), std::vector<std::string>{});
  EXPECT_EQ(vb::ReadFileLines(dir.Put("two.dat", "1\r\n2")), (std::vector<std::string>{"1", "2"}));
}

TEST(ReadFile, ErrorsMatchTheRuntime) {
  ScratchFolder dir;
  dir.Put("file.dat");
  dir.MakeFolder("folder");
  // A missing file in an existing folder differs from a missing folder, and a file used as a
  // folder counts as the latter. The 300-byte name is over the usual limit of 255 for one path
  // element.
  const std::vector<std::pair<std::string, int>> cases = {
      {dir / "missing.dat", vb::ErrFileNotFound},
      {dir / "no-folder/missing.dat", vb::ErrPathNotFound},
      {dir / "file.dat/inside.dat", vb::ErrPathNotFound},
      {dir / "folder", vb::ErrPathFileAccess},
      {"", vb::ErrBadFileNameOrNumber},
      {std::string("a\0b", 3), vb::ErrBadFileNameOrNumber},
      {dir / std::string(300, 'n'), vb::ErrBadFileNameOrNumber},
  };
  for (const auto& [path, number] : cases) {
    EXPECT_EQ(ErrorOf([&] { vb::ReadFileBytes(path); }), number) << path;
  }
}

TEST(AtomicFileWriter, ReplacesTheTargetOnlyOnCommit) {
  ScratchFolder dir;
  const auto target = dir.Put("Option.$dt", "old\r\n");
  {
    vb::AtomicFileWriter w(target);
    w.WriteLine("1,2,3");
    // Write adds no line end, so this and the empty WriteLine after it make one line.
    w.Write("\"台形\"");
    w.WriteLine("");
    EXPECT_EQ(Slurp(target), "old\r\n");  // nothing visible before the commit
    w.Commit();
    EXPECT_FALSE(w.IsOpen());
  }
  EXPECT_EQ(Slurp(target), "1,2,3\r\n\"台形\"\r\n");
  EXPECT_EQ(AllEntries(dir.Path()), std::vector<std::string>{"Option.$dt"});
}

TEST(AtomicFileWriter, WithoutCommitTheOldFileStays) {
  ScratchFolder dir;
  const auto target = dir.Put("Zedu.prn", "old");
  {
    // The writer leaves its scope uncommitted, and its destructor has to remove the temporary.
    vb::AtomicFileWriter w(target);
    w.WriteLine(std::string(200000, 'x'));  // past the buffer: bytes reached the temporary
  }
  EXPECT_EQ(Slurp(target), "old");
  EXPECT_EQ(AllEntries(dir.Path()), std::vector<std::string>{"Zedu.prn"});

  vb::AtomicFileWriter w(target);
  w.Write("new");
  w.Abandon();
  // An abandoned writer behaves like a closed file: both Write and Commit raise, and the target is
  // untouched.
  EXPECT_EQ(ErrorOf([&] { w.Write("more"); }), vb::ErrBadFileNameOrNumber);
  EXPECT_EQ(ErrorOf([&] { w.Commit(); }), vb::ErrBadFileNameOrNumber);
  EXPECT_EQ(Slurp(target), "old");
}

TEST(AtomicFileWriter, CreatesNewFilesAndLargeOnes) {
  ScratchFolder dir;
  const std::string big(300000, 'q');
  vb::WriteFileBytes(dir / "big.hdg", big);
  EXPECT_EQ(Slurp(dir / "big.hdg"), big);
  // Each line gets its CR LF, the last one included, which is why an empty list below gives an
  // empty file and not a blank line.
  vb::WriteFileLines(dir / "lines.dat", {"a", "", "b"});
  EXPECT_EQ(Slurp(dir / "lines.dat"), "a\r\n\r\nb\r\n");
  vb::WriteFileLines(dir / "none.dat", {});
  EXPECT_EQ(Slurp(dir / "none.dat"), "");
}

TEST(Cp932Lines, RoundTripJapaneseText) {
  ScratchFolder dir;
  const std::vector<std::string> lines = {"μ1=0.5 % 台形堰の流量係数", "", "表ソ能"};
  vb::WriteCp932Lines(dir / "台形堰の流量係数.ini", lines);
  const std::string bytes = Slurp(dir / "台形堰の流量係数.ini");
  // The last line is three characters of two bytes plus CR LF, 8 bytes in all. 0x5C is also the
  // backslash, so the bytes must not be handled as single characters.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "\x95\x5c\x83\x5c\x94\x5c\r\n");  // trail bytes 0x5C
  EXPECT_EQ(vb::ReadCp932Lines(dir / "台形堰の流量係数.ini"), lines);
}

TEST(AtomicFileWriter, KeepsTheModeOfTheFileItReplaces) {
  ScratchFolder dir;
  const auto target = dir.Put("keep.dat", "old");
  // The commit puts a new file in the old one's place, so the mode survives only if the writer
  // carries it over.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  vb::WriteFileBytes(target, "new");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFileWriter, BadTargetsRaiseAtOpen) {
  ScratchFolder dir;
  dir.MakeFolder("folder");
  dir.Put("file.dat");
  const std::vector<std::pair<std::string, int>> cases = {
      {dir / "no-folder/a.dat", vb::ErrPathNotFound},
      {dir / "file.dat/a.dat", vb::ErrPathNotFound},
      {dir / "folder", vb::ErrPathFileAccess},
      {dir / "folder/", vb::ErrBadFileNameOrNumber},
      {"", vb::ErrBadFileNameOrNumber},
      {std::string("a\0.dat", 6), vb::ErrBadFileNameOrNumber},
      {dir / std::string(300, 'n'), vb::ErrBadFileNameOrNumber},
  };
  for (const auto& [path, number] : cases) {
    // The writer is only constructed here, so each error must come from the opening and not wait
    // for a write or the commit.
    EXPECT_EQ(ErrorOf([&] { vb::AtomicFileWriter w(path); }), number) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST(AtomicFileWriter, ANameNearTheLimitStillGetsATemporary) {
  ScratchFolder dir;
  // 250 bytes fit the usual limit of 255, but a temporary named by adding more than 5 bytes to
  // this name would not.
  const std::string name(250, 'n');
  vb::WriteFileBytes(dir / name, "ok");
  EXPECT_EQ(Slurp(dir / name), "ok");
}

// The step that is made to fail, the errno it fails with and the runtime error expected from it.
struct FaultCase {
  vb::FileStep step;
  int err;
  int number;
};

TEST(AtomicFileWriter, AFailureAtAnyStepLeavesTheOldFile) {
  const std::vector<FaultCase> cases = {
      {vb::FileStep::Create, EACCES, vb::ErrPermissionDenied},
      {vb::FileStep::Create, EROFS, vb::ErrPermissionDenied},
      {vb::FileStep::Create, ENOSPC, vb::ErrDiskFull},
      {vb::FileStep::Write, ENOSPC, vb::ErrDiskFull},
      {vb::FileStep::Write, EDQUOT, vb::ErrDiskFull},
      {vb::FileStep::Write, EIO, vb::ErrDeviceIO},
      {vb::FileStep::Sync, EIO, vb::ErrDeviceIO},
      {vb::FileStep::Create, EMFILE, vb::ErrTooManyFiles},
      {vb::FileStep::Close, ENOSPC, vb::ErrDiskFull},
      {vb::FileStep::Rename, EACCES, vb::ErrPermissionDenied},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    const auto target = dir.Put("pond.dat", "old\r\n");
    // Injected faults outlive a single writer, so they are cleared before and after each case to
    // keep one from reaching the next.
    vb::ClearFileFaults();
    vb::InjectFileFault(c.step, c.err);
    // The writer lives wholly inside the lambda: a Create fault raises in its constructor, the
    // others later, and its destructor has run before the folder is listed.
    const int number = ErrorOf([&] {
      vb::AtomicFileWriter w(target);
      w.WriteLine("new");
      w.Commit();
    });
    vb::ClearFileFaults();
    EXPECT_EQ(number, c.number) << "step " << static_cast<int>(c.step) << " errno " << c.err;
    EXPECT_EQ(Slurp(target), "old\r\n");
    EXPECT_EQ(AllEntries(dir.Path()), std::vector<std::string>{"pond.dat"});
  }
}

// A work file of the session is written whole like any file but does not wait for the disk: the
// sync a data file fails at is not made for it.
TEST(AtomicFileWriter, AWorkFileOfTheSessionIsNotSynced) {
  for (const vb::WriteSync sync : {vb::WriteSync::ToDisk, vb::WriteSync::None}) {
    const bool toDisk = sync == vb::WriteSync::ToDisk;
    ScratchFolder dir;
    const auto target = dir.Put("1段目①.$$$", "old\r\n");
    vb::ClearFileFaults();
    // Both rounds carry the same fault. With ToDisk the commit meets it and fails; with None the
    // sync step is not reached, so the number is 0 and the new bytes are in place.
    vb::InjectFileFault(vb::FileStep::Sync, EIO);
    const int number = ErrorOf([&] {
      vb::AtomicFileWriter w(target, sync);
      w.WriteLine("new");
      w.Commit();
    });
    vb::ClearFileFaults();
    EXPECT_EQ(number, toDisk ? vb::ErrDeviceIO : 0) << toDisk;
    EXPECT_EQ(Slurp(target), toDisk ? "old\r\n" : "new\r\n") << toDisk;
    EXPECT_EQ(AllEntries(dir.Path()), std::vector<std::string>{"1段目①.$$$"}) << toDisk;
  }
}

TEST(AtomicFileWriter, ARealFileSizeLimitIsADiskFull) {
  ScratchFolder dir;
  const auto target = dir.Put("big.dat", "old");
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // A write past the limit sends SIGXFSZ, which by default ends the process; when it is ignored
  // the write fails with an errno instead.
  auto* previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard one stays, so the old value can be set again without
  // privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 100000 bytes cannot fit under 4096. Limit and signal are put back before the checks, so those
  // run under normal conditions.
  const int number = ErrorOf([&] { vb::WriteFileBytes(target, std::string(100000, 'z')); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, previous);
  EXPECT_EQ(number, vb::ErrDiskFull);
  EXPECT_EQ(Slurp(target), "old");
  EXPECT_EQ(AllEntries(dir.Path()), std::vector<std::string>{"big.dat"});
}

TEST(AtomicFileWriter, ARealReadOnlyFolderIsPermissionDenied) {
  // Permission bits do not hold root back, so the write would succeed and the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the injected fault covers it";
  ScratchFolder dir;
  const auto folder = dir.MakeFolder("ro");
  const auto target = dir.Put("ro/a.dat", "old");
  // The file itself stays writable; what is refused is a new entry in its folder. The mode is set
  // back afterwards because ScratchFolder restores only its top folder's permissions before
  // removing everything.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_EQ(ErrorOf([&] { vb::WriteFileBytes(target, "new"); }), vb::ErrPermissionDenied);
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(Slurp(target), "old");
}

}  // namespace
