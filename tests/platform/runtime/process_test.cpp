/*
 * Exercises the run-once lock, the running program's own name, the starting of other programs and
 * the wait, against the real system: lock files, a forked child and small shell scripts in scratch
 * folders. Environment variables steer where the lock goes and which opener is used, and each
 * ScopedEnv puts the old value back when its scope ends. A started script runs on its own, so its
 * result comes back through a file that the test waits for.
 */
#include "platform/runtime/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "hang_guard.h"
#include "platform/runtime/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(SingleInstanceLock, OnlyTheFirstInstanceGetsIt) {
  ScratchFolder dir;
  vb::SingleInstanceLock first, second;
  EXPECT_TRUE(first.Acquire("tarvo", dir.Path()));
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(first.LockPath(), dir / ("tarvo-" + std::to_string(::getuid()) + ".lock"));
  // Two lock objects exclude each other even inside one process, so no second process is needed
  // here. A refused object stays usable for another name.
  EXPECT_FALSE(second.Acquire("tarvo", dir.Path()));
  EXPECT_FALSE(second.Held());
  EXPECT_TRUE(second.Acquire("other", dir.Path()));  // another program name is another lock
  first.Release();
  vb::SingleInstanceLock third;
  EXPECT_TRUE(third.Acquire("tarvo", dir.Path()));
}

TEST(SingleInstanceLock, ACrashedInstanceFreesTheLock) {
  ScratchFolder dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    vb::SingleInstanceLock lock;
    const char ok = lock.Acquire("tarvo", dir.Path()) ? 'y' : 'n';
    (void)::write(ready[1], &ok, 1);
    ::pause();  // held until killed
    ::_exit(0);
  }
  char ok = 0;
  // Blocks until the child has tried for the lock, so the parent's first try cannot come too
  // early.
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  vb::SingleInstanceLock mine;
  EXPECT_FALSE(mine.Acquire("tarvo", dir.Path()));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL lets no destructor run, so only the end of the process can free the lock. The waitpid
  // before this makes sure that end has come.
  EXPECT_TRUE(mine.Acquire("tarvo", dir.Path()));
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(SingleInstanceLock, BadNamesAndFoldersDoNotStopTheProgram) {
  ScratchFolder dir;
  vb::SingleInstanceLock a, b, c;
  EXPECT_TRUE(a.Acquire("../evil", dir.Path()));
  // A name with path parts falls back to "tarvo" and so cannot lead out of the folder.
  EXPECT_EQ(a.LockPath(), dir / ("tarvo-" + std::to_string(::getuid()) + ".lock"));
  EXPECT_FALSE(b.Acquire("", dir.Path()));  // also "tarvo"
  // A true result means "go on", not "locked"; Held tells the two apart.
  EXPECT_TRUE(c.Acquire("tarvo", dir / "missing-folder"));  // cannot lock: run anyway
  EXPECT_FALSE(c.Held());
  // The link points to nothing yet, so a file opened for creation through it would appear as
  // "elsewhere".
  fs::create_symlink(dir / "elsewhere", dir / ("linked-" + std::to_string(::getuid()) + ".lock"));
  vb::SingleInstanceLock d;
  EXPECT_TRUE(d.Acquire("linked", dir.Path()));
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));  // the link was not followed
}

TEST(SingleInstanceLock, DefaultFolderIsTheRuntimeFolder) {
  ScratchFolder dir;
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path());
    vb::SingleInstanceLock lock;
    EXPECT_TRUE(lock.Acquire("tarvo-test"));
    EXPECT_EQ(fs::path(lock.LockPath()).parent_path(), dir.Path());
  }
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  vb::SingleInstanceLock lock;
  // /tmp is shared with other runs, hence the process id in the name and the unlink at the end.
  EXPECT_TRUE(lock.Acquire("tarvo-test-" + std::to_string(::getpid())));
  EXPECT_EQ(fs::path(lock.LockPath()).parent_path(), "/tmp");
  const std::string path = lock.LockPath();
  lock.Release();
  ::unlink(path.c_str());
}

TEST(SingleInstanceLock, TheProgramsOwnLockIsKeptForTheRun) {
  static ScratchFolder dir;  // one folder for the whole run: the lock is taken once per process
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path());
  EXPECT_TRUE(vb::IsFirstInstance());
  // The second call repeats the first answer; a fresh attempt would be refused, as "second" is
  // below.
  EXPECT_TRUE(vb::IsFirstInstance());
  vb::SingleInstanceLock second;
  EXPECT_FALSE(second.Acquire("test_runtime"));  // as a second start of the program would
}

TEST(ProgramFileName, BaseNameWithoutExtension) { EXPECT_EQ(vb::ProgramFileName(), "test_runtime"); }

// A stand-in opener that records its arguments, one per line.
std::string MakeRecorder(const ScratchFolder& dir, const std::string& name = "opener") {
  // Written aside and moved, so that the file appears complete.
  const std::string path =
      dir.Put(name, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
  ::chmod(path.c_str(), 0755);
  // For "opener" the record is opener.args: the argument count first, then the arguments.
  return path;
}

// The record is moved into place in one step, so once it exists it is complete and can be read.
std::string WaitForFile(const std::string& path) {
  hang_guard::WaitUntil([&] { return fs::exists(path); });
  return Slurp(path);
}

TEST(DefaultOpener, OverrideAndPathSearch) {
  ScratchFolder dir;
  {
    ScopedEnv forced("TARVO_OPENER", "/x/opener");
    EXPECT_EQ(vb::DefaultOpenerPath(".pdf"), "/x/opener");
  }
  {
    // An empty override means no opener at all, while an unset one leads to the PATH search below.
    ScopedEnv forced("TARVO_OPENER", "");
    EXPECT_EQ(vb::DefaultOpenerPath(".avi"), "");
  }
  ScopedEnv forced("TARVO_OPENER", std::nullopt);
  const auto fake = MakeRecorder(dir, "bin/xdg-open");
  dir.Put("plain/xdg-open", "not executable");
  {
    // "plain" comes first but its file has no execute bit, so the search must go on to "bin".
    ScopedEnv path("PATH", dir / "plain" + ":" + dir / "bin");
    EXPECT_EQ(vb::DefaultOpenerPath(".pdf"), fake);
  }
  ScopedEnv path("PATH", dir / "plain");
  EXPECT_EQ(vb::DefaultOpenerPath(".pdf"), "");
}

TEST(StartProgram, PassesTheFileAsOneArgumentWithoutAShell) {
  ScratchFolder dir;
  const auto opener = MakeRecorder(dir);
  const std::string file = dir / "(Tarvo1)マニュアル $(touch pwned); 'x' \"y\" *.pdf";
  ScopedEnv forced("TARVO_OPENER", opener);
  std::string why;
  ASSERT_TRUE(vb::OpenWithDefaultProgram(file, &why)) << why;
  EXPECT_EQ(WaitForFile(opener + ".args"), "1\n" + file + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(StartProgram, FailsClearlyWhenNothingCanBeStarted) {
  ScratchFolder dir;
  const auto plain = dir.Put("plain", "#!/bin/sh\n");
  const auto bad_interpreter = dir.Put("bad", "#!/no/such/interpreter\n");
  ::chmod(bad_interpreter.c_str(), 0755);
  // The script with the absent interpreter has its execute bit and fails only at exec, yet that
  // failure must still reach the caller.
  for (const std::string& program : {std::string(), dir / "missing", plain, dir.Path(), bad_interpreter,
                                    std::string("no-such-program-anywhere"), std::string("a\0b", 3)}) {
    std::string why;
    EXPECT_FALSE(vb::StartProgram(program, {"x"}, &why)) << program;
    EXPECT_FALSE(why.empty()) << program;
  }
  std::string why;
  EXPECT_FALSE(vb::StartProgram(MakeRecorder(dir), {std::string("a\0b", 3)}, &why));
  ScopedEnv forced("TARVO_OPENER", "");
  EXPECT_FALSE(vb::OpenWithDefaultProgram(dir / "Movie.avi", &why));
  EXPECT_NE(why.find("Movie.avi"), std::string::npos);
  EXPECT_FALSE(vb::OpenWithDefaultProgram(dir / "Movie.avi"));  // no reason wanted
}

TEST(StartProgram, LeavesNoZombie) {
  ScratchFolder dir;
  const auto opener = MakeRecorder(dir);
  ASSERT_TRUE(vb::StartProgram(opener, {"a", "b c"}));
  EXPECT_EQ(WaitForFile(opener + ".args"), "2\na\nb c\n");
  errno = 0;
  // A return of 0 would mean a child still running and a positive one a zombie just reaped; -1
  // with ECHILD means neither exists.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no child of ours is left to reap
  EXPECT_EQ(errno, ECHILD);
}

// The wait handed to the system: a zero or negative one returns at once instead of becoming a
// huge unsigned wait.
TEST(Sleep, AsksTheSystemForTheGivenWaitOnly) {
  const struct {
    // The smallest value is written as a difference because 2147483648 does not fit a 32-bit int.
    vb::Long asked, waited;
  } cases[] = {{60, 60}, {1, 1}, {0, 0}, {-5, 0}, {-2147483647 - 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(vb::Sleep(c.asked), c.waited) << c.asked;
}

}  // namespace
