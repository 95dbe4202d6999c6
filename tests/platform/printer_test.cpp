#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/process.h"
#include "scoped_env.h"
#include "support/bounded_child.h"
#include "support/temp_dir.h"

namespace gub::platform {
namespace {

class PrinterTest : public test::TempDirTest {
 protected:
  // Prints one job through the text file "LPT1" (or another printer name).
  void Print(const std::string& bytes, const std::string& device = "LPT1") {
    TextFile f;
    Assign(f, device);
    Rewrite(f);
    Write(f, bytes);
    WriteLn(f, "end");
    Close(f);
  }
  test::ScopedEnv env_;
};

TEST(PrinterNameTest, LptOneAndPrnInAnyCase) {
  struct Case {
    const char* name;
    bool printer;
  } cases[] = {
      {"LPT1", true},  {"lpt1", true},      {"Prn", true},       {"PRN", true},
      {"LPT2", false}, {"LPT1.TXT", false}, {"dir/LPT1", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPrinterName(c.name), c.printer) << c.name;
}

TEST_F(PrinterTest, JobsAreAppendedToAFileSinkUnconverted) {
  env_.Set("GUB_PRINTER", Path("OUT.PRN"));
  EXPECT_TRUE(PrinterReady());
  // Printer control codes, an umlaut and a form feed.
  std::string job = std::string("\x1B") + "E" + "\x1C" + "FE" + "Fläche\r\n\f";
  Print(job);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("OUT.PRN"), job + "end\n");
  Print("zwei", "prn");
  EXPECT_EQ(Get("OUT.PRN"), job + "end\nzwei" + "end\n");
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(PrinterTest, ARelativeFileSinkStartsWithAPoint) {
  std::string before = GetDir();
  ChDir(dir_);
  env_.Set("GUB_PRINTER", "./REL.PRN");
  Print("x");
  ChDir(before);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("REL.PRN"), "xend\n");
}

TEST_F(PrinterTest, ACommandSinkGetsTheJobOnItsInput) {
  env_.Set("GUB_PRINTER", "tee  -a " + Path("SPOOL"));
  EXPECT_TRUE(PrinterReady());
  Print("a\x84");
  Print("b");
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("SPOOL"), std::string("a\x84") + "end\nbend\n");
}

TEST_F(PrinterTest, TheDefaultSinkIsTheSpooler) {
  env_.Set("GUB_PRINTER", std::nullopt);
  EXPECT_EQ(PrinterReady(), !FindProgram("lp").empty());
}

TEST_F(PrinterTest, AnUnreachablePrinterIsNotReady) {
  env_.Set("GUB_PRINTER", "no-such-printer-command");
  EXPECT_FALSE(PrinterReady());
  Print("lost");
  EXPECT_EQ(IOResult(), kIoNotReady);
  std::filesystem::create_directory(Path("DIR.PRN"));
  env_.Set("GUB_PRINTER", Path("DIR.PRN"));
  EXPECT_FALSE(PrinterReady());
  Print("lost");
  EXPECT_EQ(IOResult(), kIoNotReady);
}

TEST_F(PrinterTest, ThePrinterCannotBeRead) {
  TextFile f;
  Assign(f, "LPT1");
  Reset(f);
  EXPECT_EQ(IOResult(), kIoAccessDenied);
}

int calls = 0;
CriticalAnswer laterAnswer = CriticalAnswer::Fail;
int lastCode = -1;
std::string lastDevice;

CriticalAnswer RetryTwice(int code, const std::string& device, Access) {
  ++calls;
  lastCode = code;
  lastDevice = device;
  return calls <= 2 ? CriticalAnswer::Retry : laterAnswer;
}

class PrinterErrorTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    calls = 0;
    lastCode = -1;
    laterAnswer = CriticalAnswer::Fail;
    old_ = SetCriticalErrorHandler(RetryTwice);
  }
  void TearDown() override {
    SetCriticalErrorHandler(old_);
    PrinterTest::TearDown();
  }
  CriticalErrorHandler old_ = nullptr;
};

TEST_F(PrinterErrorTest, AFailingPrinterGoesToTheHandlerAndIsRetried) {
  env_.Set("GUB_PRINTER", "false");
  Print("job");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(lastCode, kCritNotReady);
  EXPECT_EQ(lastDevice, "LPT1");
  EXPECT_EQ(IOResult(), kIoNotReady);
}

TEST_F(PrinterErrorTest, RetryDeliversTheWholeJobAgain) {
  // The command fails until its second retry: then the job arrives whole.
  std::string marks = Path("MARKS");
  std::string script = Path("PRINTSH");
  std::string body = "echo x >> '" + marks + "'\n";
  body += "[ \"$(wc -l < '" + marks + "')\" -ge 3 ] || exit 1\n";
  body += "cat > '" + Path("SPOOL") + "'\n";
  Put("PRINTSH", body);
  env_.Set("GUB_PRINTER", "sh " + script);
  Print("job");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("SPOOL"), "jobend\n");
}

TEST_F(PrinterErrorTest, AnIgnoredPrinterErrorDropsTheJob) {
  laterAnswer = CriticalAnswer::Ignore;
  env_.Set("GUB_PRINTER", "false");
  Print("job");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(PrinterErrorTest, OpeningAndClosingWithoutOutputPrintsNothing) {
  env_.Set("GUB_PRINTER", "false");
  TextFile f;
  Assign(f, "LPT1");
  Rewrite(f);
  Close(f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(IOResult(), 0);
}

// A file sink that is a pipe nobody reads is a printer that is not ready,
// at once; a pipe with a reader gets the job.
TEST_F(PrinterErrorTest, APipeWithoutAReaderIsNotReadyAtOnce) {
  const std::string pipe = Path("DRUCKER");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  env_.Set("GUB_PRINTER", pipe);
  EXPECT_TRUE(test::InBoundedChild([&] {
    Print("job");
    return calls == 3 && lastCode == kCritNotReady && IOResult() == kIoNotReady;
  }));
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(test::InBoundedChild([&] {
    Print("job");
    return calls == 0 && IOResult() == 0;
  }));
  char bytes[16] = {};
  EXPECT_EQ(read(reader, bytes, sizeof bytes), 7);
  EXPECT_STREQ(bytes, "jobend\n");
  close(reader);
}

// With SIGCHLD ignored the system reaps the command unasked: its status is
// lost, and a lost status is a failed print, never a done one.
TEST_F(PrinterErrorTest, ALostStatusIsAFailedPrint) {
  env_.Set("GUB_PRINTER", "false");
  EXPECT_TRUE(test::InBoundedChild([&] {
    signal(SIGCHLD, SIG_IGN);
    Print("job");
    return calls == 3 && lastCode == kCritNotReady && IOResult() == kIoNotReady;
  }));
}

TEST_F(PrinterErrorTest, ACommandThatStopsReadingIsAWriteFault) {
  env_.Set("GUB_PRINTER", "true");
  SetCriticalErrorHandler(nullptr);
  Print(std::string(1 << 20, 'x'));  // more than a pipe holds
  EXPECT_EQ(IOResult(), kIoWriteFault);
}

}  // namespace
}  // namespace gub::platform
