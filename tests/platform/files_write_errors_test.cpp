// Writers against what lies under the name: a pipe whose reader goes is a
// failed write, never the end of the program; a test for a file, a rewrite
// and an append decide on what they opened, never waiting; a file its user
// may not write is refused before anything changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

using WriteErrorsTest = test::TempDirTest;

// Opens f on path to append to or to rewrite.
void OpenToWrite(TextFile& f, const std::string& path, bool append, bool keepBackup = false) {
  Assign(f, path);
  f.keepBackup = keepBackup;
  if (append) {
    Append(f);
  } else {
    Rewrite(f);
  }
}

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
      OpenToWrite(f, path, append);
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

// ---- Names swapped under the program -------------------------------------

// Makes n regular files holding "alt\n" and n pipes in dir, and starts a
// process that swaps the name between them, a file and then a pipe, each
// put in by one atomic rename, and ends when it has put in all of them.
// Each file keeps a second name in dir, to be looked at afterwards.
pid_t StartSwapping(const std::string& path, const std::string& dir, int n) {
  std::filesystem::create_directory(dir);
  for (int i = 0; i < n; ++i) {
    const std::string file = dir + "/F" + std::to_string(i);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || write(fd, "alt\n", 4) != 4 || close(fd) != 0 ||
        link(file.c_str(), (dir + "/L" + std::to_string(i)).c_str()) != 0 ||
        mkfifo((dir + "/P" + std::to_string(i)).c_str(), 0600) != 0) {
      return -1;
    }
  }
  const pid_t pid = fork();
  if (pid != 0) return pid;
  alarm(20);
  for (int i = 0; i < n; ++i) {
    const std::string number = std::to_string(i);
    if (rename((dir + "/L" + number).c_str(), path.c_str()) != 0 ||
        rename((dir + "/P" + number).c_str(), path.c_str()) != 0) {
      _exit(1);
    }
  }
  _exit(0);
}

// Whether the swapper still runs; false also when it has failed.
bool Swapping(pid_t swapper, bool& failed) {
  int status = 0;
  if (waitpid(swapper, &status, WNOHANG) == 0) return true;
  failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  return false;
}

// The swapper's files that no longer hold what it wrote.
int ChangedFiles(const std::string& dir) {
  int changed = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_regular_file() && test::ScratchDir::Read(e.path().string()) != "alt\n") ++changed;
  }
  return changed;
}

enum class Op { Exists, Rewrite, Append };

// One test, rewrite with its backup, or append of a line: 'f' when it found
// or wrote a file, 'p' when it refused a pipe (access denied), 'g' when the
// old file was gone as its backup was made (the rewrite refused, nothing
// changed), else '?'.
char Try(Op op, const std::string& path) {
  if (op == Op::Exists) return FileExists(path) ? 'f' : 'p';
  TextFile f;
  OpenToWrite(f, path, op == Op::Append, true);
  if (f.mode == TextFile::Mode::Closed) return IOResult() == kIoAccessDenied ? 'p' : '?';
  WriteLn(f, "neu");
  Close(f);
  const uint16_t closed = IOResult();
  return closed == 0 ? 'f' : op == Op::Rewrite && closed == kIoFileNotFound ? 'g' : '?';
}

// Another process swaps the name between files and pipes as fast as it
// can: no call waits, a rewrite never writes a file in place (the file it
// meets is replaced by the rename and kept as the backup, or the rewrite is
// refused), and each call finds a file or refuses a pipe.
TEST_F(WriteErrorsTest, ANameSwappedBetweenAFileAndAPipeIsJudgedOnWhatWasOpened) {
  for (Op op : {Op::Exists, Op::Rewrite, Op::Append}) {
    const std::string what = op == Op::Exists ? "test" : op == Op::Rewrite ? "rewrite" : "append";
    const std::string path = Path("GUBNAMF." + what), swapped = Path("swap." + what);
    Put("GUBNAMF." + what, "alt\n");
    EXPECT_TRUE(test::InBoundedChild([&] {
      const pid_t swapper = StartSwapping(path, swapped, 1000);
      if (swapper < 0) return false;
      int files = 0, pipes = 0, others = 0;
      bool failed = false;
      while (Swapping(swapper, failed)) {
        const char seen = Try(op, path);
        files += seen == 'f';
        pipes += seen == 'p';
        others += seen == '?';
      }
      return !failed && files > 0 && pipes > 0 && others == 0;
    })) << what;
    EXPECT_EQ(op == Op::Append ? 0 : ChangedFiles(swapped), 0) << what << " wrote in place";
  }
}

std::string devicePath;
int offered = 0;

// The device is not ready: the first time its name comes to hold a regular
// file and the open is retried, the second time the open fails.
CriticalAnswer PutAFileAndRetry(int, const std::string&, Access) {
  if (offered++ > 0) return CriticalAnswer::Fail;
  rename((devicePath + ".NEU").c_str(), devicePath.c_str());
  return CriticalAnswer::Retry;
}

// A rewrite of a device that is not ready retries that device: a regular
// file put under its name meanwhile is never written in place.
TEST_F(WriteErrorsTest, ARetriedDeviceIsTheDeviceItWas) {
  devicePath = Path("GERAET");
  ASSERT_EQ(mknod(devicePath.c_str(), S_IFCHR | 0600, makedev(60, 0)), 0);  // no driver
  Put("GERAET.NEU", "alt\n");
  EXPECT_TRUE(test::InBoundedChild([] {
    SetCriticalErrorHandler(PutAFileAndRetry);
    TextFile f;
    Assign(f, devicePath);
    Rewrite(f);
    const uint16_t opened = IOResult();
    WriteLn(f, "neu");
    Close(f);
    return opened == kIoNotReady && offered == 2;
  }));
  EXPECT_EQ(Get("GERAET"), "alt\n");
}

// Whether the process waits in its open of a pipe (a woken one is running).
bool WaitsInOpen(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  in >> number;
  return number == SYS_openat;
}

// A writer waits in its open of a pipe that nobody reads: a test, a rewrite
// or an append of that name never lets it through, as a reader would.
TEST_F(WriteErrorsTest, AWriterWaitingForAReaderIsNotLetThrough) {
  const std::string path = Path("GUBNAMF");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    alarm(20);
    _exit(open(path.c_str(), O_WRONLY) >= 0 ? 0 : 1);
  }
  for (int i = 0; i < 10000 && !WaitsInOpen(writer); ++i) usleep(1000);
  ASSERT_TRUE(WaitsInOpen(writer));
  for (Op op : {Op::Exists, Op::Rewrite, Op::Append}) {
    EXPECT_TRUE(test::InBoundedChild([&] { return Try(op, path) == 'p'; })) << static_cast<int>(op);
    EXPECT_TRUE(WaitsInOpen(writer)) << static_cast<int>(op) << " let the writer through";
  }
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  int status = 0;
  EXPECT_EQ(waitpid(writer, &status, 0), writer);
  close(reader);
}

// What a test, an append and a rewrite give for each kind of entry under
// the name, as a user without the super-user's rights (a child drops
// them): the code after the open, and, where it opened, after a line and
// the close.
TEST_F(WriteErrorsTest, EveryKindOfEntryKeepsItsOutcome) {
  Put("DATEI", "alt\n");
  Put("NURLESEN", "alt\n");
  Put("ZIEL", "alt\n");
  std::filesystem::create_directory(Path("ORDNER"));
  ASSERT_EQ(symlink(Path("ZIEL").c_str(), Path("VERWEIS").c_str()), 0);
  ASSERT_EQ(mkfifo(Path("ROHR").c_str(), 0666), 0);
  ASSERT_EQ(mkfifo(Path("GELESEN").c_str(), 0666), 0);
  const int reader = open(Path("GELESEN").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(Path("SOCKEL").size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, Path("SOCKEL").c_str());
  ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const char* name : {"DATEI", "ZIEL", "ROHR", "GELESEN", "SOCKEL"}) {
    ASSERT_EQ(chmod(Path(name).c_str(), 0666), 0);
  }
  ASSERT_EQ(chmod(Path("NURLESEN").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  struct Case {
    std::string name;
    bool exists;
    uint16_t append, rewrite;  // at the open
  };
  const Case cases[] = {
      {"FEHLT", false, kIoFileNotFound, 0},
      {"NODIR/FEHLT", false, kIoPathNotFound, kIoPathNotFound},
      {"ORDNER", false, kIoAccessDenied, kIoAccessDenied},
      {"NURLESEN", true, kIoAccessDenied, kIoAccessDenied},
      {"/dev/null", false, 0, 0},
      {"ROHR", false, kIoAccessDenied, kIoAccessDenied},
      {"GELESEN", false, 0, 0},
      {"SOCKEL", false, kIoAccessDenied, kIoAccessDenied},
      {"VERWEIS", true, 0, 0},
      {"DATEI", true, 0, 0},
  };
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const int status = test::AsOrdinaryUser([&] {
    close(report[0]);
    std::string wrong;
    for (const Case& c : cases) {
      const std::string path = c.name[0] == '/' ? c.name : Path(c.name);
      const bool exists = FileExists(path);
      if (exists != c.exists) wrong += c.name + ": exists " + std::to_string(exists) + "\n";
      for (bool append : {true, false}) {
        TextFile f;
        OpenToWrite(f, path, append);
        const uint16_t opened = IOResult();
        WriteLn(f, "neu");
        Close(f);
        const uint16_t closed = IOResult();
        const uint16_t expected = append ? c.append : c.rewrite;
        if (opened != expected || (expected == 0 && closed != 0)) {
          wrong += c.name + (append ? ": append " : ": rewrite ") + std::to_string(opened) +
                   " " + std::to_string(closed) + "\n";
        }
      }
    }
    return write(report[1], wrong.data(), wrong.size()) == static_cast<ssize_t>(wrong.size()) &&
           wrong.empty();
  });
  close(report[1]);
  std::string wrong;
  char bytes[4096];
  for (ssize_t n; (n = read(report[0], bytes, sizeof bytes)) > 0;) {
    wrong.append(bytes, static_cast<std::size_t>(n));
  }
  close(report[0]);
  chmod(dir_.c_str(), 0700);
  EXPECT_EQ(wrong, "");
  EXPECT_EQ(status, 0) << (status == test::kRightsNotDropped ? "the rights could not be dropped"
                                                             : "an outcome differs");
  EXPECT_EQ(Get("DATEI"), "neu\n");
  EXPECT_EQ(Get("FEHLT"), "neu\n");
  EXPECT_EQ(Get("NURLESEN"), "alt\n");
  EXPECT_EQ(Get("ZIEL"), "alt\nneu\n");  // appended through the link
  EXPECT_EQ(Get("VERWEIS"), "neu\n");    // the link replaced
  EXPECT_FALSE(std::filesystem::is_symlink(Path("VERWEIS")));
  char piped[16] = {};
  EXPECT_EQ(read(reader, piped, sizeof piped), 8);
  EXPECT_STREQ(piped, "neu\nneu\n");
  close(reader);
  close(socket);
}

}  // namespace
}  // namespace gub::platform
