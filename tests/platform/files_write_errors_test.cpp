// Writers against what lies under the name: a pipe whose reader goes is a
// failed write, never the end of the program; an append decides on what it
// opened; a file its user may not write is refused before anything changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

using WriteErrorsTest = test::TempDirTest;

int asked = 0;
int askedCode = -1;

CriticalAnswer FailAndCount(int code, const std::string&, Access) {
  ++asked;
  askedCode = code;
  return CriticalAnswer::Fail;
}

// A pipe whose reader takes 10 bytes and goes, written with 200,000 bytes:
// the writer's device error goes to the handler and the write fails; no
// SIGPIPE ends the writer.
TEST_F(WriteErrorsTest, APipeWhoseReaderGoesIsAFailedWrite) {
  for (bool append : {false, true}) {
    const std::string path = Path(append ? "GUBNAMF" : "BLOCK.TXT");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int holder = open(path.c_str(), O_WRONLY);  // no end before the writer's open
    ASSERT_GE(holder, 0);
    ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      alarm(10);
      close(reader);
      SetCriticalErrorHandler(FailAndCount);
      TextFile f;
      Assign(f, path);
      if (append) {
        Append(f);
      } else {
        Rewrite(f);
      }
      close(holder);
      for (int i = 0; i < 2000; ++i) WriteLn(f, std::string(99, 'n'));
      Close(f);
      _exit(asked >= 1 && askedCode == kCritWriteFault && IOResult() == kIoWriteFault ? 0 : 1);
    }
    close(holder);
    char bytes[10];
    std::size_t got = 0;
    while (got < sizeof bytes) {
      const ssize_t n = read(reader, bytes + got, sizeof bytes - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(got, sizeof bytes);
    close(reader);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_FALSE(WIFSIGNALED(status)) << (append ? "append" : "rewrite") << ": signal "
                                      << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (append ? "append" : "rewrite") << ": no write fault reported";
  }
}

std::string swapPath;

// Puts a pipe nobody reads in place of the file just before it is opened.
int SwapForAPipe(const char* what) {
  if (std::strcmp(what, "open") == 0 && !swapPath.empty()) {
    unlink(swapPath.c_str());
    mkfifo(swapPath.c_str(), 0600);
    swapPath.clear();
  }
  return 0;
}

// The name was a regular file when the append looked, a pipe when it
// opened: the pipe is refused at once, never opened to wait on.
TEST_F(WriteErrorsTest, AnAppendDecidesOnWhatItOpened) {
  Put("GUBNAMF", "Alrik\n");
  const std::string path = Path("GUBNAMF");
  swapPath = path;
  EXPECT_TRUE(test::InBoundedChild([&] {
    SetFileFaultHook(SwapForAPipe);
    TextFile f;
    Assign(f, path);
    Append(f);
    const bool refused = f.mode == TextFile::Mode::Closed && IOResult() == kIoAccessDenied;
    for (int i = 0; i < 2000 && f.mode == TextFile::Mode::Output; ++i) {
      WriteLn(f, std::string(99, 'n'));
    }
    return refused;
  }));
  swapPath.clear();
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the swap did not happen";
}

// As a user without the super-user's rights (a child drops them): a file
// of mode 0444 is not rewritten, with or without its backup; a writable
// file and a link to a read-only one are rewritten as always (the link is
// replaced, what it names stays).
TEST_F(WriteErrorsTest, AFileItsUserMayNotWriteIsRefusedUnchanged) {
  Put("RO.TXT", "alt\n");
  Put("RW.TXT", "alt\n");
  Put("ZIEL.TXT", "alt\n");
  ASSERT_EQ(symlink(Path("ZIEL.TXT").c_str(), Path("LINK.TXT").c_str()), 0);
  for (const char* name : {"RO.TXT", "RW.TXT", "ZIEL.TXT"}) {
    ASSERT_EQ(chmod(Path(name).c_str(), std::strcmp(name, "RW.TXT") == 0 ? 0666 : 0444), 0);
  }
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  struct stat before;
  ASSERT_EQ(stat(Path("RO.TXT").c_str(), &before), 0);
  const int status = test::AsOrdinaryUser([&] {
    int failures = 0;
    struct Case {
      const char* name;
      bool keepBackup;
      uint16_t code;
    } cases[] = {
        {"RO.TXT", false, kIoAccessDenied},
        {"RO.TXT", true, kIoAccessDenied},
        {"RW.TXT", true, 0},
        {"LINK.TXT", false, 0},
    };
    for (const Case& c : cases) {
      TextFile f;
      Assign(f, Path(c.name));
      f.keepBackup = c.keepBackup;
      Rewrite(f);
      const uint16_t opened = IOResult();
      WriteLn(f, "neu");
      Close(f);
      const uint16_t closed = IOResult();
      if ((c.code != 0 ? opened : closed) != c.code) ++failures;
    }
    return failures == 0;
  });
  chmod(dir_.c_str(), 0700);
  ASSERT_NE(status, -1);
  ASSERT_NE(status, test::kRightsNotDropped) << "the rights could not be dropped";
  EXPECT_EQ(status, 0) << "a rewrite's outcome differs";
  struct stat after;
  ASSERT_EQ(stat(Path("RO.TXT").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Get("RO.TXT"), "alt\n");
  EXPECT_FALSE(Exists("RO.BAK"));
  EXPECT_EQ(Get("RW.TXT"), "neu\n");
  EXPECT_EQ(Get("RW.BAK"), "alt\n");
  EXPECT_EQ(Get("LINK.TXT"), "neu\n");
  EXPECT_FALSE(std::filesystem::is_symlink(Path("LINK.TXT")));
  EXPECT_EQ(Get("ZIEL.TXT"), "alt\n");
}

}  // namespace
}  // namespace gub::platform
