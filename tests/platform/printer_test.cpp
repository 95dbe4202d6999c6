/*
 * Tests printing through printer names: writes to a text file named LPT1 or PRN go to the sink
 * that GUB_PRINTER names, which can be a file path, a command that gets the job on its input, or,
 * when the variable is unset, the lp spooler. For lp, a job is turned into UTF-8 text with
 * backspace overstrikes for bold and underline, and lp options are sized to the longest page and
 * the widest line. Every other sink gets the bytes unchanged. PrinterErrorTest installs a
 * critical-error handler that answers Retry twice and then a per-test answer, so the tests count
 * its calls to see how not-ready printers, write faults and ignored errors are reported. Tests
 * that could block on a pipe run in a bounded child.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "scoped_env.h"
#include "support/bounded_child.h"
#include "support/fake_lp.h"
#include "support/temp_dir.h"
#include "support/utf8_bytes.h"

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
    // The closing "end" line marks where each job stopped in the expected output, e.g. Print("x")
    // yields "xend\n".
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
  // Only the exact names LPT1 and PRN count, in any letter case; a suffix, a directory part, LPT2
  // and the empty name do not.
  for (const Case& c : cases) EXPECT_EQ(IsPrinterName(c.name), c.printer) << c.name;
}

TEST_F(PrinterTest, JobsAreAppendedToAFileSinkUnconverted) {
  env_.Set("GUB_PRINTER", Path("OUT.PRN"));
  EXPECT_TRUE(PrinterReady());
  // Printer control codes, an umlaut and a form feed.
  std::string job = std::string("\x1B") + "E" + "\x1C" + "FE" + "Fläche\r\n\f";
  Print(job);
  EXPECT_EQ(IOResult(), 0);
  // A file sink is appended to, not rewritten: the job sent through "prn" lands after the first
  // job, so both names reach the same sink.
  EXPECT_EQ(Get("OUT.PRN"), job + "end\n");
  Print("zwei", "prn");
  EXPECT_EQ(Get("OUT.PRN"), job + "end\nzwei" + "end\n");
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(PrinterTest, ARelativeFileSinkStartsWithAPoint) {
  std::string before = GetDir();
  // The relative sink "./REL.PRN" resolves against the current directory, so the test switches
  // into dir_ and switches back before checking.
  ChDir(dir_);
  env_.Set("GUB_PRINTER", "./REL.PRN");
  Print("x");
  ChDir(before);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("REL.PRN"), "xend\n");
}

TEST_F(PrinterTest, ACommandSinkGetsTheJobOnItsInput) {
  // The command line is split into words even with the double blank. With -a, both jobs accumulate
  // in SPOOL, and byte \x84 passes unconverted.
  env_.Set("GUB_PRINTER", "tee  -a " + Path("SPOOL"));
  EXPECT_TRUE(PrinterReady());
  Print("a\x84");
  Print("b");
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Get("SPOOL"), std::string("a\x84") + "end\nbend\n");
}

TEST_F(PrinterTest, TheDefaultSinkIsTheSpooler) {
  env_.Set("GUB_PRINTER", std::nullopt);
  // Whether the default sink is ready follows only from whether lp can be found as a program.
  EXPECT_EQ(PrinterReady(), !FindProgram("lp").empty());
}

using test::U8;

// The spooler's text of pieces: "+B", "-B", "+U", "-U" switch bold and
// underline; any other piece is code page 437 text.
SpoolerText Spooled(const std::vector<std::string>& pieces) {
  SpoolerText t;
  for (const std::string& p : pieces) {
    // A piece is a style switch only when it is exactly two characters, e.g. "+B" turns bold on
    // and "-U" turns underline off; "+BX" would be printed as text.
    if (p.size() == 2 && (p[0] == '+' || p[0] == '-') && (p[1] == 'B' || p[1] == 'U')) {
      SetSpoolerStyle(t, p[1] == 'B' ? PrintStyle::Bold : PrintStyle::Underline, p[0] == '+');
    } else {
      AppendSpoolerText(t, p);
    }
  }
  return t;
}

TEST(SpoolerTextTest, TextAsTheSpoolersTextFilterPrintsIt) {
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::string utf8;
  } cases[] = {
      {"umlauts", {"N\x84" "chste H\x84uptling, \x94\xE1"}, U8(u8"Nächste Häuptling, öß")},
      {"frame characters", {"\xC9\xCD\xBB\xB3\xC4\xDB"}, U8(u8"╔═╗│─█")},
      {"bold", {"a", "+B", "b\x84", "-B", "c"}, U8(u8"ab\bbä\bäc")},
      {"underline, blanks plain", {"+U", "x y", "-U", "z"}, "_\bx _\byz"},
      {"bold and underlined", {"+B", "+U", "X", "-B", "Y", "-U"}, "_\bX\bX_\bY"},
      {"a style lasts over line ends", {"+B", "a\r\nb", "-B"}, "a\ba\nb\bb"},
      {"CR LF as LF, a lone CR dropped", {"a\r\nb\rc\r\n"}, "a\nbc\n"},
      {"form feeds end the line in hand", {"a\r\n\fb\r\n\r\n\fc\f"}, "a\fb\n\fc\f"},
      {"other control characters dropped, tabs kept",
       {"\x1B" "E\x0F\x12\x07x\x7F\ty\x1C"},
       "Ex\ty"},
  };
  // Bold doubles each character as c\bc and underline prefixes _\b, so bold "b\x84" becomes
  // "b\bbä\bä"; the blank inside underlined "x y" stays plain.
  for (const Case& c : cases) EXPECT_EQ(Spooled(c.pieces).utf8, c.utf8) << c.what;
}

// The geometry: every page of the text fits its sheet at the lines per
// inch, every line at the characters per inch.
TEST(SpoolerTextTest, TheOptionsFitTheLongestPageAndTheWidestLine) {
  // Builds n copies of line, each ended by CR LF as the program writes them.
  const auto lines = [](int n, const std::string& line) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line + "\r\n";
    return s;
  };
  const std::string eighty(80, 'x');
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    const char* cpi;
    const char* lpi;
  } cases[] = {
      {"nothing", {}, "10", "6"},
      {"a short page", {lines(30, "kurz")}, "10", "6"},
      {"84 lines of 80", {lines(84, eighty) + "\f"}, "10.31", "8"},
      {"85 lines", {lines(85, "x")}, "10", "8.1"},
      {"pages counted apart", {lines(60, "a") + "\f" + lines(60, "b") + "\f"}, "10", "6"},
      {"a last page without feed", {"\f" + lines(84, "x") + "y"}, "10", "8.1"},
      {"160 columns of a narrow table", {lines(2, std::string(160, '-'))}, "20.61", "6"},
      {"overstrikes take no columns", {"+B", "+U", lines(1, eighty), "-B", "-U"}, "10.31", "6"},
      {"tabs to the next eighth column", {"\t\t\t\t\t\t\t\t\t\tx"}, "10.44", "6"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> expected = {
        "-o", "document-format=text/plain", "-o", std::string("cpi=") + c.cpi,
        "-o", std::string("lpi=") + c.lpi,  "-o", "page-left=18",
        "-o", "page-right=18",              "-o", "page-top=18",
        "-o", "page-bottom=18"};
    // SpoolerOptions gives lp its words in "-o" pairs; across the cases only cpi and lpi change,
    // while all four margins stay at 18.
    EXPECT_EQ(SpoolerOptions(Spooled(c.pieces)), expected) << c.what;
  }
}

// Without GUB_PRINTER the job goes to lp as text with its geometry;
// every other sink keeps the bytes.
TEST_F(PrinterTest, TheSpoolerGetsTheTextAndACommandTheBytes) {
  PrinterJob job;
  // The same job carries raw bytes with control codes for command and file sinks, and separately
  // built styled text for the spooler, so each sink shows which form it receives.
  job.bytes = "\x1B" "EFl\x84" "che\x1B" "F\r\n\f";
  SetSpoolerStyle(job.text, PrintStyle::Bold, true);
  AppendSpoolerText(job.text, "Fl\x84" "che");
  SetSpoolerStyle(job.text, PrintStyle::Bold, false);
  AppendSpoolerText(job.text, "\r\n\f");
  {
    // FakeLp records what lp receives (its job, arguments and title) only inside this block,
    // before GUB_PRINTER is pointed at tee.
    test::FakeLp lp(*scratch_);
    EXPECT_TRUE(PrinterReady());
    EXPECT_TRUE(PrintJob(job));
    EXPECT_EQ(IOResult(), 0);
    // The CR LF right before the form feed leaves only \f, because a form feed ends the line in
    // hand.
    EXPECT_EQ(lp.Job(), U8(u8"F\bFl\blä\bäc\bch\bhe\be\f"));
    EXPECT_EQ(lp.Arguments(),
              "-o\ndocument-format=text/plain\n-o\ncpi=10\n-o\nlpi=6\n-o\npage-left=18\n"
              "-o\npage-right=18\n-o\npage-top=18\n-o\npage-bottom=18\n");
    // A print file's bytes reach the spooler as text.
    Print("a\x84\r\n");
    // A plain print through LPT1 reaches lp converted: \x84 becomes ä and CR LF becomes LF.
    EXPECT_EQ(lp.Job(), U8(u8"aä\nend\n"));
  }
  env_.Set("GUB_PRINTER", "tee " + Path("SPOOL"));
  // The sink is read again after the environment change, so this job goes to tee, which gets
  // job.bytes unchanged.
  job.sink = CurrentPrinterSink();
  EXPECT_TRUE(PrintJob(job));
  EXPECT_EQ(Get("SPOOL"), job.bytes);
}

// The spooler shows a job under its title, given to lp in UTF-8; a
// command named by GUB_PRINTER gets its own words only.
TEST_F(PrinterTest, TheSpoolerGetsTheJobsTitle) {
  test::FakeLp lp(*scratch_);
  PrinterJob job;
  AppendSpoolerText(job.text, "x");
  job.title = "Spiel 1 Jahr 3 Stamm 2 Gr\x81ne W\x94lfe";
  EXPECT_TRUE(PrintJob(job));
  EXPECT_EQ(lp.Title(), U8(u8"Spiel 1 Jahr 3 Stamm 2 Grüne Wölfe"));
  env_.Set("GUB_PRINTER", "lp -o raw");
  // A command named by GUB_PRINTER gets only its own words: no geometry options and no title.
  job = {CurrentPrinterSink(), "x", {}, job.title};
  EXPECT_TRUE(PrintJob(job));
  EXPECT_EQ(lp.Arguments(), "-o\nraw\n");
  EXPECT_EQ(IOResult(), 0);
}

// An unknown command and a directory used as a file sink both leave the printer not ready, and a
// print then sets kIoNotReady.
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
  // The printer is output only: opening it for reading is refused.
  Reset(f);
  EXPECT_EQ(IOResult(), kIoAccessDenied);
}

// This state is shared by RetryTwice and the tests and is reset in each SetUp, so call counts
// never carry over between tests.
int calls = 0;
CriticalAnswer laterAnswer = CriticalAnswer::Fail;
int lastCode = -1;
std::string lastDevice;

CriticalAnswer RetryTwice(int code, const std::string& device, Access) {
  ++calls;
  lastCode = code;
  lastDevice = device;
  // A failing print therefore calls the handler three times: the first failure plus two retries,
  // with laterAnswer deciding the third.
  return calls <= 2 ? CriticalAnswer::Retry : laterAnswer;
}

class PrinterErrorTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    calls = 0;
    lastCode = -1;
    laterAnswer = CriticalAnswer::Fail;
    // The previous handler is kept and put back in TearDown, so later tests see the handler that
    // was installed before.
    old_ = SetCriticalErrorHandler(RetryTwice);
  }
  void TearDown() override {
    SetCriticalErrorHandler(old_);
    PrinterTest::TearDown();
  }
  CriticalErrorHandler old_ = nullptr;
};

TEST_F(PrinterErrorTest, ARefusingSpoolerIsNotReady) {
  test::FakeLp lp(*scratch_, 1);
  Print("job");
  // The job reached lp, yet its refusal leaves the print not ready after both retries.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(lastCode, kCritNotReady);
  EXPECT_EQ(IOResult(), kIoNotReady);
  EXPECT_EQ(lp.Job(), "jobend\n");
}

TEST_F(PrinterErrorTest, AFailingPrinterGoesToTheHandlerAndIsRetried) {
  env_.Set("GUB_PRINTER", "false");
  Print("job");
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(lastCode, kCritNotReady);
  // The handler is told the printer name as assigned, not the command behind it.
  EXPECT_EQ(lastDevice, "LPT1");
  EXPECT_EQ(IOResult(), kIoNotReady);
}

TEST_F(PrinterErrorTest, RetryDeliversTheWholeJobAgain) {
  // The command fails until its second retry: then the job arrives whole.
  std::string marks = Path("MARKS");
  std::string script = Path("PRINTSH");
  // Each run adds one mark and exits 1 until there are three marks. Runs one and two fail, so the
  // handler answers Retry twice, and run three copies the whole job into SPOOL.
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
  // The third call answers Ignore, so IOResult is 0 even though the command failed every time.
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
  // Without any output no job is sent, so the failing command raises no error at all.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(IOResult(), 0);
}

// A file sink that is a pipe nobody reads is a printer that is not ready,
// at once; a pipe with a reader gets the job.
TEST_F(PrinterErrorTest, APipeWithoutAReaderIsNotReadyAtOnce) {
  const std::string pipe = Path("DRUCKER");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  env_.Set("GUB_PRINTER", pipe);
  // Opening a pipe that has no reader could block, so the check runs in a bounded child; the print
  // must fail as not ready, with three handler calls.
  EXPECT_TRUE(test::InBoundedChild([&] {
    Print("job");
    return calls == 3 && lastCode == kCritNotReady && IOResult() == kIoNotReady;
  }));
  // A non-blocking reader lets the next writer's open succeed; the 7 bytes "jobend\n" then arrive.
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
    // Only the child ignores SIGCHLD, so the test process keeps its own disposition.
    signal(SIGCHLD, SIG_IGN);
    Print("job");
    return calls == 3 && lastCode == kCritNotReady && IOResult() == kIoNotReady;
  }));
}

TEST_F(PrinterErrorTest, ACommandThatStopsReadingIsAWriteFault) {
  env_.Set("GUB_PRINTER", "true");
  SetCriticalErrorHandler(nullptr);
  // 1 << 20 is 1,048,576 bytes; "true" exits without reading, and with no handler installed the
  // failed write shows directly in IOResult.
  Print(std::string(1 << 20, 'x'));  // more than a pipe holds
  EXPECT_EQ(IOResult(), kIoWriteFault);
}

}  // namespace
}  // namespace gub::platform
