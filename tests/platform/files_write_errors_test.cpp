// Writers against what lies under the name: a pipe whose reader goes is a
// failed write, never the end of the program; a test for a file, a rewrite
// and an append decide on what they opened, never waiting, also where /proc
// is not mounted; a file its user may not write is refused before anything
// changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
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
#include <functional>
#include <string>

#include "platform/files.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

class WriteErrorsTest : public test::TempDirTest {
 protected:
  void ExpectJudgedOnWhatWasOpened(bool hideProc);
  void ExpectEveryKindKeepsItsOutcome(bool hideProc);
};

// The exit status of a child that could not hide /proc.
constexpr int kProcNotHidden = 4;
constexpr const char* kNoNamespace =
    "no user and mount namespace of its own can be made here to hide /proc";

// Writes text to a file of /proc; false when it cannot.
bool WriteProcFile(const char* name, const std::string& text) {
  const int fd = open(name, O_WRONLY | O_CLOEXEC);
  const bool ok =
      fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) close(fd);
  return ok;
}

// Hides /proc from this process under an empty file system, as where none
// is mounted: in a user and mount namespace of its own, where its ids stay
// what they are and the rights the namespace gives are dropped again, so
// that it may do no more than before. False where that cannot be made.
bool HideProc() {
  const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
  return prctl(PR_SET_DUMPABLE, 1) == 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         WriteProcFile("/proc/self/setgroups", "deny") &&
         WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1") &&
         WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1") &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0 &&
         syscall(SYS_capset, &header, none) == 0;
}

// Runs check as AsOrdinaryUser runs it, with /proc hidden when hideProc:
// the child's exit status, kProcNotHidden when /proc could not be hidden.
int AsOrdinaryUserWith(bool hideProc, const std::function<bool()>& check) {
  return test::AsOrdinaryUser([&] {
    if (hideProc && !HideProc()) _exit(kProcNotHidden);
    return check();
  });
}

// Runs what as test::AsOrdinaryUserReporting runs it, with /proc hidden when
// hideProc: the child's exit status, kProcNotHidden when /proc could not be
// hidden.
int ReportingWith(bool hideProc, const std::function<std::string()>& what, std::string& report) {
  return test::AsOrdinaryUserReporting(
      [&] {
        if (hideProc && !HideProc()) _exit(kProcNotHidden);
        return what();
      },
      report);
}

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

// Puts a new entry under path by one rename: a file holding "alt\n", which
// keeps a second name in dir to be looked at afterwards, or a pipe nobody
// reads.
bool PutUnder(const std::string& path, const std::string& dir, bool file) {
  static int made = 0;
  const std::string entry = dir + "/" + std::to_string(++made);
  if (file) {
    const int fd = open((entry + "F").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || write(fd, "alt\n", 4) != 4 || close(fd) != 0 ||
        link((entry + "F").c_str(), entry.c_str()) != 0) {
      return false;
    }
  } else if (mkfifo(entry.c_str(), 0600) != 0) {
    return false;
  }
  return rename(entry.c_str(), path.c_str()) == 0;
}

struct Swap {
  std::string path, dir;
  bool toFile = false;    // a file comes under the name, else a pipe
  int steps = 0;          // the steps until the swap, 0 once it was made
  bool atReopen = false;  // it was made at the reopen
  bool made = true;       // it was made as asked
};
Swap swap;

// Counts one step of a call, and swaps the name at the chosen one.
void CountStep(bool reopen) {
  if (swap.steps == 0 || --swap.steps > 0) return;
  swap.atReopen = reopen;
  swap.made = PutUnder(swap.path, swap.dir, swap.toFile);
}
int SwapAtAStep(const char* what) {
  CountStep(false);
  return std::strcmp(what, "fsync") == 0 ? -1 : 0;
}
void SwapAtTheReopen(const char*) { CountStep(true); }

// The regular files in dir that no longer hold "alt\n" alone: with a line
// appended, or anything else.
struct Changed {
  int appended = 0, other = 0;
};
Changed ChangedFiles(const std::string& dir) {
  Changed c;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    const std::string bytes = test::ScratchDir::Read(e.path().string());
    if (bytes == "alt\nneu\n") {
      ++c.appended;
    } else if (bytes != "alt\n") {
      ++c.other;
    }
  }
  return c;
}

// The name holds a file or a pipe, and is swapped for the other kind at
// each step of the call in turn (each system call the file hook is asked
// for, and the reopen of what the name was opened as), then left as it is:
// no call waits (the child's alarm would end it), each finds a file or
// refuses a pipe, a swap at the reopen is judged on what was opened (found
// through /proc, refused where the name must be opened again), a rewrite
// writes no file in place (the file it meets is replaced by the rename and
// kept as the backup), and an append adds its line to each file it found
// and to no other.
void WriteErrorsTest::ExpectJudgedOnWhatWasOpened(bool hideProc) {
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  for (Op op : {Op::Exists, Op::Rewrite, Op::Append}) {
    const std::string what = op == Op::Exists ? "test" : op == Op::Rewrite ? "rewrite" : "append";
    const int status = AsOrdinaryUserWith(hideProc, [&] {
      swap.path = Path("GUBNAMF." + what);
      swap.dir = Path("swap." + what);
      if (mkdir(swap.dir.c_str(), 0755) != 0) return false;
      SetFileFaultHook(SwapAtAStep);
      SetReopenHook(SwapAtTheReopen);
      int files = 0, wrong = 0, atReopen = 0;
      for (bool file : {true, false}) {
        swap.toFile = !file;
        swap.steps = 0;
        for (int step = 1; swap.steps == 0; ++step) {
          if (!PutUnder(swap.path, swap.dir, file)) return false;
          swap.steps = step;
          swap.atReopen = false;
          swap.made = true;
          const char seen = Try(op, swap.path);
          const char opened = hideProc || !file ? 'p' : 'f';
          files += seen == 'f';
          wrong += !swap.made || (seen != 'f' && seen != 'p') ||
                   (swap.atReopen && seen != opened);
          atReopen += swap.atReopen;
        }
      }
      const Changed changed = ChangedFiles(swap.dir);
      return wrong == 0 && atReopen > 0 && changed.other == 0 &&
             changed.appended == (op == Op::Append ? files : 0);
    });
    if (status == kProcNotHidden) {
      chmod(dir_.c_str(), 0700);
      GTEST_SKIP() << kNoNamespace;
    }
    EXPECT_EQ(status, 0) << what;
  }
  chmod(dir_.c_str(), 0700);
}

TEST_F(WriteErrorsTest, ANameSwappedBetweenAFileAndAPipeIsJudgedOnWhatWasOpened) {
  ExpectJudgedOnWhatWasOpened(false);
}

// Where /proc is not mounted, the name is opened again: an entry swapped
// meanwhile is refused, never written.
TEST_F(WriteErrorsTest, WithoutProcANameSwappedBetweenAFileAndAPipeIsJudgedOnWhatWasOpened) {
  ExpectJudgedOnWhatWasOpened(true);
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
  if (mknod(devicePath.c_str(), S_IFCHR | 0600, makedev(60, 0)) != 0) {  // no driver
    GTEST_SKIP() << "no device can be made here (it needs the super-user): "
                 << std::strerror(errno);
  }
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
// them), with /proc hidden when hideProc: the code after the open, and,
// where it opened, after a line and the close.
void WriteErrorsTest::ExpectEveryKindKeepsItsOutcome(bool hideProc) {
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
  std::string wrong;
  const int status = ReportingWith(hideProc, [&] {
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
    return wrong;
  }, wrong);
  chmod(dir_.c_str(), 0700);
  if (status == kProcNotHidden) {
    close(reader);
    close(socket);
    GTEST_SKIP() << kNoNamespace;
  }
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

TEST_F(WriteErrorsTest, EveryKindOfEntryKeepsItsOutcome) { ExpectEveryKindKeepsItsOutcome(false); }

// Where /proc is not mounted, each entry is opened by its name again, with
// the same outcomes.
TEST_F(WriteErrorsTest, WithoutProcEveryKindOfEntryKeepsItsOutcome) {
  ExpectEveryKindKeepsItsOutcome(true);
}

// ---- The look at the name --------------------------------------------------

// The look at what the name holds (its entry opened as a path only) fails
// as on a full disk.
int FailTheLook(const char* what) {
  return std::strcmp(what, "openpath") == 0 ? ENOSPC : std::strcmp(what, "fsync") == 0 ? -1 : 0;
}

CriticalAnswer Ignore(int, const std::string&, Access) { return CriticalAnswer::Ignore; }

// Only a name that holds no entry is a new file: when the look at the name
// fails, a rewrite (with its backup) and an append fail with the error
// (none is left when it is ignored, but nothing is written), and a missing
// name, a file and a pipe nobody reads stay as they were.
TEST_F(WriteErrorsTest, AFailedLookAtTheNameChangesNothing) {
  Put("DATEI", "alt\n");
  ASSERT_EQ(mkfifo(Path("ROHR").c_str(), 0600), 0);
  struct stat before;
  ASSERT_EQ(stat(Path("DATEI").c_str(), &before), 0);
  SetFileFaultHook(FailTheLook);
  for (bool ignored : {false, true}) {
    SetCriticalErrorHandler(ignored ? Ignore : nullptr);
    for (const char* name : {"FEHLT", "DATEI", "ROHR"}) {
      for (bool append : {false, true}) {
        TextFile f;
        OpenToWrite(f, Path(name), append, true);
        const uint16_t opened = IOResult();
        WriteLn(f, "neu");
        Close(f);
        IOResult();
        EXPECT_EQ(opened, ignored ? 0 : kIoWriteError) << name << (append ? " append" : " rewrite");
      }
    }
    EXPECT_EQ(Listing(), "DATEI ROHR") << (ignored ? "ignored" : "failed");
  }
  SetCriticalErrorHandler(nullptr);
  SetFileFaultHook(test::SkipFlushesToDisk);
  EXPECT_EQ(Get("DATEI"), "alt\n");
  struct stat after;
  ASSERT_EQ(stat(Path("DATEI").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  ASSERT_EQ(stat(Path("ROHR").c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

std::string steps;  // the steps asked, each followed by a blank

int RecordTheStep(const char* what) {
  steps += std::string(what) + " ";
  return std::strcmp(what, "fsync") == 0 ? -1 : 0;
}

// The steps asked by an append of file and a rewrite of pipe (one that is
// read), each of which opens again the entry it looked at, as a user
// without the super-user's rights, with /proc hidden when hideProc; status:
// the child's exit status.
std::string StepsOfTheWrites(const std::string& file, const std::string& pipe, bool hideProc,
                             int& status) {
  std::string report;
  status = ReportingWith(hideProc, [&] {
    SetFileFaultHook(RecordTheStep);
    steps.clear();
    for (bool append : {true, false}) {
      TextFile f;
      OpenToWrite(f, append ? file : pipe, append);
      WriteLn(f, "neu");
      Close(f);
      steps += IOResult() == 0 ? "| " : "failed | ";
    }
    return steps;
  }, report);
  return report;
}

// One reopen is one step, whether the entry is opened again through /proc
// or, where /proc is not mounted, by its name: the steps of a write are the
// same with /proc and without, so that a test stopping a write at each
// step stops it at the same calls.
TEST_F(WriteErrorsTest, WithoutProcAWriteAsksTheSameSteps) {
  Put("DATEI", "alt\n");
  ASSERT_EQ(mkfifo(Path("GELESEN").c_str(), 0666), 0);
  const int reader = open(Path("GELESEN").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const char* name : {"DATEI", "GELESEN"}) ASSERT_EQ(chmod(Path(name).c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  int withStatus = 0, withoutStatus = 0;
  const std::string withProc =
      StepsOfTheWrites(Path("DATEI"), Path("GELESEN"), false, withStatus);
  const std::string withoutProc =
      StepsOfTheWrites(Path("DATEI"), Path("GELESEN"), true, withoutStatus);
  chmod(dir_.c_str(), 0700);
  close(reader);
  ASSERT_EQ(withStatus, 0) << withProc;
  EXPECT_EQ(withProc.find("failed"), std::string::npos) << withProc;
  EXPECT_NE(withProc.find("reopen"), std::string::npos) << withProc;
  if (withoutStatus == kProcNotHidden) GTEST_SKIP() << kNoNamespace;
  ASSERT_EQ(withoutStatus, 0) << withoutProc;
  EXPECT_EQ(withoutProc, withProc);
}

int stepsToGo = 0;

// The chosen step fails as on a full disk.
int FailTheChosenStep(const char* what) {
  if (--stepsToGo == 0) return ENOSPC;
  return std::strcmp(what, "fsync") == 0 ? -1 : 0;
}

// A rewrite with its backup, failing as on a full disk at each of its steps
// in turn: every step until the new file has taken the name stops it with
// the error and leaves the file as it was, and its backup as it was or
// made, except the file's mode; a step after (the flush of the directory)
// harms nothing.
TEST_F(WriteErrorsTest, ARewriteFailingAtAnyStepBeforeItsNameIsStopped) {
  const auto rewrite = [&] {
    for (const char* name : {"DATEI", "DATEI.BAK"}) unlink(Path(name).c_str());  // no links
    Put("DATEI", "alt\n");
    Put("DATEI.BAK", "vorher\n");
    TextFile f;
    OpenToWrite(f, Path("DATEI"), false, true);
    WriteLn(f, "neu");
    Close(f);
    return IOResult();
  };
  steps.clear();
  SetFileFaultHook(RecordTheStep);
  ASSERT_EQ(rewrite(), 0);
  const std::string undisturbed = steps;
  const std::size_t named = undisturbed.rfind("rename ");  // the new file's rename
  ASSERT_NE(named, std::string::npos) << undisturbed;
  std::string wrong;
  std::size_t at = 0;  // where the step's name begins in undisturbed
  for (int step = 1; at < undisturbed.size(); ++step) {
    const std::size_t end = undisturbed.find(' ', at);
    const std::string what = undisturbed.substr(at, end - at);
    stepsToGo = step;
    SetFileFaultHook(FailTheChosenStep);
    const uint16_t code = rewrite();
    SetFileFaultHook(test::SkipFlushesToDisk);
    const std::string seen = std::to_string(code) + " " + Get("DATEI") + Get("DATEI.BAK");
    const bool stopped = what != "fchmod" && at <= named;
    const bool right = stopped ? seen == "101 alt\nvorher\n" || seen == "101 alt\nalt\n"
                               : seen == "0 neu\nalt\n";
    if (!right || Listing() != "DATEI DATEI.BAK") {
      wrong += std::to_string(step) + " " + what + ": " + seen + Listing() + "\n";
    }
    at = end + 1;
  }
  EXPECT_EQ(wrong, "") << undisturbed;
}

}  // namespace
}  // namespace gub::platform
