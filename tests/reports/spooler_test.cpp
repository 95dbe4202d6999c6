// The printer medium through the system's real print spooler: a print
// server of the test's own (configuration, spool, state and log
// directories in the scratch directory, listening on 127.0.0.1 at a free
// port only) with a raw queue whose backend copies each job into a file,
// and a queue that makes PDF of text (the system's text and PDF filters
// before the same backend). Skipped where that server cannot run; the
// system's server is never asked.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/dekl.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/scoped_env.h"
#include "demo_year.h"
#include "editor/druck.h"
#include "editor/glob.h"
#include "platform/cp437.h"
#include "report_fixture.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "support/key_recorder.h"
#include "support/scratch_dir.h"
#include "ui/listtool.h"
#include "ui/stztool.h"

extern char** environ;

namespace gub {
namespace {

namespace fs = std::filesystem;
using platform::CharKey;
using Clock = std::chrono::steady_clock;

constexpr char kQueue[] = "GUBTEST";
constexpr char kPdfQueue[] = "GUBPDF";

// A printer that takes PDF, its paper as narrow as A4 and as short as
// Letter: a page laid out for both must fit it.
constexpr char kPdfPpd[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"GUBPDF.PPD\"\n"
    "*Manufacturer: \"GUB\"\n"
    "*Product: \"(GUB)\"\n"
    "*ModelName: \"GUB PDF\"\n"
    "*NickName: \"GUB PDF\"\n"
    "*ShortNickName: \"GUB PDF\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n"
    "*DefaultColorSpace: Gray\n"
    "*FileSystem: False\n"
    "*Throughput: \"1\"\n"
    "*TTRasterizer: Type42\n"
    "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageSize\n"
    "*DefaultPageSize: Tight\n"
    "*PageSize Tight/Tight: \"<</PageSize[595 792]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageRegion\n"
    "*DefaultPageRegion: Tight\n"
    "*PageRegion Tight/Tight: \"<</PageSize[595 792]>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: Tight\n"
    "*ImageableArea Tight/Tight: \"0 0 595 792\"\n"
    "*DefaultPaperDimension: Tight\n"
    "*PaperDimension Tight/Tight: \"595 792\"\n";

// Each job lands in <file>-<job id>, whole or not at all, after the
// title the server gives its printer in <file>-<job id>.title.
constexpr char kBackend[] =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct gubjob \"Unknown\" \"GUB test file\"'; exit 0; fi\n"
    "out=\"${DEVICE_URI#gubjob:}-$1\"\n"
    "printf '%s' \"$3\" > \"$out.title\"\n"
    "cat ${6:+\"$6\"} > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

// A port of 127.0.0.1 that was free a moment ago; 0 when none was found.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
    port = ntohs(a.sin_port);
  }
  close(s);
  return port;
}

bool Accepts(int port) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

// The first of the names that exists.
std::string FirstExisting(const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    if (fs::exists(n)) return n;
  }
  return "";
}

// A print server in a directory of its own, stopped at the end.
class PrivateSpooler {
 public:
  // In the directory sub of the scratch directory.
  PrivateSpooler(const test::ScratchDir& scratch, const std::string& sub)
      : scratch_(scratch), sub_(sub), dir_(scratch.Path(sub)) {}
  PrivateSpooler(const PrivateSpooler&) = delete;
  PrivateSpooler& operator=(const PrivateSpooler&) = delete;
  ~PrivateSpooler() { Stop(); }

  // Starts the server; empty when it runs, else why it cannot.
  std::string Start() {
    std::string cupsd = platform::FindProgram("cupsd");
    if (cupsd.empty()) cupsd = FirstExisting({"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"});
    if (cupsd.empty()) return "no cupsd";
    if (platform::FindProgram("lp").empty()) return "no lp";
    if (Lpadmin().empty()) return "no lpadmin";
    // Children start through the system's daemon/cups-exec.
    const std::string daemon = FirstExisting(
        {"/usr/lib/cups/daemon", "/usr/libexec/cups/daemon", "/usr/local/lib/cups/daemon"});
    if (daemon.empty()) return "no cups-exec";
    port_ = FreePort();
    if (port_ == 0) return "no free port on 127.0.0.1";

    // A server run by root accepts only programs in directories that
    // only their owner can write; a backend of mode 0700 runs as root.
    for (const char* d : {"", "/conf", "/bin", "/bin/backend", "/bin/filter", "/spool", "/cache",
                          "/state", "/log", "/ssl", "/out"}) {
      fs::create_directories(dir_ + d);
      fs::permissions(dir_ + d, fs::perms(0755));
    }
    fs::create_directory_symlink(daemon, dir_ + "/bin/daemon");
    // The filters that make PDF of text, where the system has them.
    for (const char* filter : {"texttopdf", "pdftopdf"}) {
      const fs::path found = fs::path(daemon).parent_path() / "filter" / filter;
      if (fs::exists(found)) fs::create_symlink(found, dir_ + "/bin/filter/" + filter);
    }
    // A server run by root runs its filters as another user, who must
    // reach the spool directory.
    fs::permissions(scratch_.dir(), fs::perms(0711));
    Put("bin/backend/gubjob", kBackend);
    fs::permissions(dir_ + "/bin/backend/gubjob", fs::perms(0700));
    Put("conf/cupsd.conf",
                            "Listen 127.0.0.1:" + std::to_string(port_) +
                                "\n"
                                "Browsing No\n"
                                "WebInterface No\n"
                                "DefaultAuthType None\n"
                                "LogLevel warn\n"
                                "PreserveJobFiles Yes\n"
                                "<Location />\n"
                                "  Order allow,deny\n"
                                "  Allow 127.0.0.1\n"
                                "</Location>\n"
                                "<Policy default>\n"
                                "  <Limit All>\n"
                                "    Order deny,allow\n"
                                "  </Limit>\n"
                                "</Policy>\n");
    std::string files;
    for (const auto& [key, sub] : std::vector<std::pair<std::string, std::string>>{
             {"ServerRoot", "/conf"},
             {"ServerBin", "/bin"},
             {"RequestRoot", "/spool"},
             {"TempDir", "/spool"},
             {"CacheDir", "/cache"},
             {"StateDir", "/state"},
             {"ServerKeychain", "/ssl"},
             {"Printcap", "/state/printcap"},
             {"AccessLog", "/log/access_log"},
             {"ErrorLog", "/log/error_log"},
             {"PageLog", "/log/page_log"}}) {
      files += key + " " + dir_ + sub + "\n";
    }
    files += "CreateSelfSignedCerts no\n";
    Put("conf/cups-files.conf", files);

    const std::vector<std::string> words = {cupsd, "-f", "-c", dir_ + "/conf/cupsd.conf", "-s",
                                            dir_ + "/conf/cups-files.conf"};
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const std::string out = dir_ + "/log/cupsd.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int rc = posix_spawn(&pid_, cupsd.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      pid_ = 0;
      return "cupsd does not start";
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!Accepts(port_)) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return "cupsd ended at once: " + test::ScratchDir::Read(out) +
               test::ScratchDir::Read(dir_ + "/log/error_log");
      }
      if (Clock::now() > deadline) return "cupsd does not listen";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
  }

  // "127.0.0.1:<port>", the server for the clients.
  std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }

  // Adds the raw queue; true when lpadmin succeeded.
  bool AddQueue() const {
    return platform::ExecWords(Lpadmin(), {"-p", kQueue, "-E", "-v", "gubjob:" + Job(0)}) ==
               platform::kExecOk &&
           platform::ExitStatus() == 0;
  }

  // Adds the PDF queue; empty when it is there, else why it cannot be.
  std::string AddPdfQueue() const {
    for (const char* filter : {"texttopdf", "pdftopdf"}) {
      if (!fs::exists(dir_ + "/bin/filter/" + filter)) {
        return std::string("no ") + filter + " (cups-filters)";
      }
    }
    Put("GUBPDF.PPD", kPdfPpd);
    const bool added =
        platform::ExecWords(Lpadmin(), {"-p", kPdfQueue, "-E", "-v", "gubjob:" + PdfJob(0), "-P",
                                        dir_ + "/GUBPDF.PPD"}) == platform::kExecOk &&
        platform::ExitStatus() == 0;
    return added ? "" : "lpadmin refuses the PDF queue: " + Log();
  }

  // The file of job n (without the number for 0), of the PDF queue.
  std::string Job(int n) const { return dir_ + "/out/job" + (n > 0 ? "-" + std::to_string(n) : ""); }
  std::string PdfJob(int n) const {
    return dir_ + "/out/pdf" + (n > 0 ? "-" + std::to_string(n) : "");
  }

  // Waits up to 20 s until job n has reached its file; its bytes or empty.
  std::string WaitForJob(int n) const { return WaitFor(Job(n), 20); }
  // The PDF of job n, given a minute (the filters run one job at a time).
  std::string WaitForPdf(int n) const { return WaitFor(PdfJob(n), 60); }
  // The title of job n of the PDF queue, as its printer got it (once
  // WaitForPdf has seen the job).
  std::string PdfTitle(int n) const { return test::ScratchDir::Read(PdfJob(n) + ".title"); }
  // The document of job n as the server got it.
  std::string Document(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "/spool/d%05d-001", n);
    return test::ScratchDir::Read(dir_ + name);
  }

  std::string Log() const { return test::ScratchDir::Read(dir_ + "/log/error_log"); }

 private:
  static std::string Lpadmin() {
    const std::string found = platform::FindProgram("lpadmin");
    return found.empty() ? FirstExisting({"/usr/sbin/lpadmin", "/usr/local/sbin/lpadmin"}) : found;
  }

  static std::string WaitFor(const std::string& file, int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!fs::exists(file)) {
      if (Clock::now() > deadline) return "";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return test::ScratchDir::Read(file);
  }

  void Stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = 0;
  }

  void Put(const std::string& name, const std::string& bytes) const {
    scratch_.Put(sub_ + "/" + name, bytes);
  }

  const test::ScratchDir& scratch_;
  std::string sub_;
  std::string dir_;
  int port_ = 0;
  pid_t pid_ = 0;
};

// Empty when pdfinfo and pdftoppm are there, else why not.
std::string PdfToolsMissing() {
  for (const char* tool : {"pdfinfo", "pdftoppm"}) {
    if (platform::FindProgram(tool).empty()) return std::string("no ") + tool + " (poppler-utils)";
  }
  return "";
}

// A private print server that the printer sends to while held: through
// the default sink, lp, to the queue LPDEST names; raw, through lp
// named as GUB_PRINTER with the queue, as for a printer that knows the
// control codes.
struct SpoolerSession {
  // Empty when the server runs, else why it cannot.
  std::string Start(const test::ScratchDir& scratch, const std::string& queue = kQueue,
                    bool raw = true) {
    spooler = std::make_unique<PrivateSpooler>(scratch, "cups");
    const std::string why = spooler->Start();
    if (!why.empty()) return why;
    env.emplace();
    env->Set("GUB_PRINTER", raw ? std::optional<std::string>("lp -o raw -d " + queue) : std::nullopt);
    env->Set("CUPS_SERVER", spooler->Server());
    env->Set("LPDEST", queue);
    env->Set("PRINTER", std::nullopt);
    return "";
  }
  // The same with the PDF queue, reached through the default sink, and
  // the tools that read its PDF.
  std::string StartPdf(const test::ScratchDir& scratch) {
    std::string why = PdfToolsMissing();
    if (why.empty()) why = Start(scratch, kPdfQueue, false);
    return why.empty() ? spooler->AddPdfQueue() : why;
  }
  // Before a fixture puts its own printer back (the destructor stops
  // them in the same order).
  void Stop() {
    env.reset();
    spooler.reset();
  }

  std::unique_ptr<PrivateSpooler> spooler;
  std::optional<test::ScopedEnv> env;
};

class SpoolerTest : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    const std::string why = session_.Start(*scratch_);
    spooler_ = session_.spooler.get();
    if (!why.empty()) GTEST_SKIP() << "no private print server here: " << why;
  }
  void TearDown() override {
    session_.Stop();
    ReportTest::TearDown();
  }

  SpoolerSession session_;
  PrivateSpooler* spooler_ = nullptr;
};

class DemoSpoolerTest : public test::DemoYearTest {};
class LetterSpoolerTest : public test::ReportTest {};

// The pages of a PDF file as pdfinfo counts them (-1 when it cannot), and
// how many of them pdftoppm draws anything on; work is a fresh directory.
struct PdfPages {
  int pages = -1;
  int inked = 0;
};
PdfPages Pages(const std::string& pdf, const std::string& work) {
  PdfPages p;
  fs::create_directories(work);
  const std::string info = work + "/info";
  if (platform::ExecWords("sh", {"-c", "pdfinfo \"$1\" > \"$2\"", "sh", pdf, info}) !=
          platform::kExecOk ||
      platform::ExitStatus() != 0) {
    return p;
  }
  std::istringstream lines(test::ScratchDir::Read(info));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Pages:", 0) == 0) p.pages = std::stoi(line.substr(6));
  }
  platform::ExecWords("pdftoppm", {"-gray", "-r", "20", pdf, work + "/page"});
  for (const fs::directory_entry& e : fs::directory_iterator(work)) {
    if (e.path().extension() != ".pgm") continue;
    // "P5", width, height, the largest value, one blank, the pixels.
    std::istringstream pgm(test::ScratchDir::Read(e.path().string()));
    std::string magic;
    int width = 0, height = 0, largest = 0;
    pgm >> magic >> width >> height >> largest;
    pgm.get();
    const std::string pixels((std::istreambuf_iterator<char>(pgm)), std::istreambuf_iterator<char>());
    if (pixels.find_first_not_of(static_cast<char>(largest)) != std::string::npos) ++p.inked;
  }
  return p;
}

// Job n of the PDF queue: it arrived as the spooler's text (UTF-8 of code
// page 437 characters, no control codes but line and page feeds and the
// backspaces of overstrikes, bold among them), and its PDF has one page,
// never blank, for each of its pages.
void ExpectPagesOfText(const PrivateSpooler& spooler, const test::ScratchDir& scratch, int n) {
  const std::string pdf = spooler.WaitForPdf(n);
  ASSERT_FALSE(pdf.empty()) << "job " << n << "\n" << spooler.Log();
  const std::string text = spooler.Document(n);
  ASSERT_FALSE(text.empty()) << "job " << n;
  std::string characters;
  std::size_t codes = 0;
  for (const char c : text) {
    if (c == '\n' || c == '\f' || c == '\b') continue;
    if (static_cast<unsigned char>(c) < 32) {
      ++codes;
    } else {
      characters += c;
    }
  }
  EXPECT_EQ(codes, 0u) << "job " << n << ": control codes";
  EXPECT_TRUE(platform::Cp437ToUtf8(platform::Utf8ToCp437(characters)) == characters)
      << "job " << n << ": not UTF-8 of code page 437 characters";
  EXPECT_TRUE(std::regex_search(text, std::regex("([A-Za-z])\b\\1"))) << "job " << n << ": no bold";
  EXPECT_EQ(text.back(), '\f') << "job " << n;
  const int pages = static_cast<int>(std::count(text.begin(), text.end(), '\f'));
  const PdfPages printed = Pages(spooler.PdfJob(n), scratch.Path("pdf" + std::to_string(n)));
  EXPECT_EQ(printed.pages, pages) << "job " << n;
  EXPECT_EQ(printed.inked, pages) << "job " << n << ": a blank page";
}

// Three tagged tribes on the printer: one job each, the printer
// initialisation in the first, control words as their codes, code page
// 437 letters unchanged, a page header after the overflow, the closing
// form feed.
TEST_F(SpoolerTest, EachReportIsOneJobOfTheQueueByteForByte) {
  ASSERT_TRUE(spooler_->AddQueue()) << spooler_->Log();
  for (int sp = 1; sp <= 3; ++sp) SetzeSpSch(sp, Druckschalter);
  for (const char* z : {"/INIT 27 64", "FT 27 69", "ft 27 70"}) AppendLine(Steuerliste, z);
  for (const std::string& z : {std::string("Kopf"), test::FT + "fett" + test::ft, std::string("Größe"),
                               std::string("vier")}) {
    AppendLine(GubkopfListe, z);
  }
  SetzeAusdruckteil(Kpf);
  Put("GUB.MSK", platform::ReadAllBytes(std::string(GUB_BIN_DIR) + "/GUB.MSK"));
  Kfg.Medium = Drucker;
  Kfg.LinkerRand = 3;
  Kfg.ZeilenProSeite = 3;

  test::KeyRecorder keys({CharKey('*'), CharKey(Enter), CharKey(10)});
  Druckdurchfuehrung();
  EXPECT_FALSE(Druckbreak);

  const std::string init = "\x1B@";
  for (int sp = 1; sp <= 3; ++sp) {
    const std::string expected = (sp == 1 ? init : "") +
                                 "  Kopf\r\n"
                                 "  \x1B"
                                 "Efett\x1B"
                                 "F\r\n"
                                 "  Gr\x94\xE1"
                                 "e\r\n"
                                 "\f  GUB 7 * Spieler " +
                                 std::to_string(sp) +
                                 " * Jahr 5 * Seite 2\r\n"
                                 " \r\n"
                                 "  vier\r\n"
                                 "\f";
    EXPECT_EQ(spooler_->WaitForJob(sp), expected) << "job " << sp << "\n" << spooler_->Log();
  }
  EXPECT_FALSE(fs::exists(spooler_->Job(4)));
}

// The demo's year on the printer: one job per report, together the bytes
// of the golden printer file.
TEST_F(DemoSpoolerTest, TheDemoYearsJobsAreTheGoldenPrinterBytes) {
  SpoolerSession session;
  const std::string why = session.Start(*scratch_);
  if (!why.empty()) GTEST_SKIP() << "no private print server here: " << why;
  const PrivateSpooler& spooler = *session.spooler;
  ASSERT_TRUE(spooler.AddQueue()) << spooler.Log();
  Run(Drucker, false);
  EXPECT_FALSE(Druckbreak);
  std::string jobs;
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) jobs += spooler.WaitForJob(sp);
  ExpectGolden("printer.prn", jobs);
  EXPECT_FALSE(fs::exists(spooler.Job(Kfg.SpielerOg + 1)));
}

// The demo's year through the default sink to a PDF printer: every report
// is text whose pages are the printer's pages, under a title that names
// the game, the year and the tribe (the demo's tribes have no names).
TEST_F(DemoSpoolerTest, TheDemoYearsReportsArePagesOfTextOnAPdfPrinter) {
  SpoolerSession session;
  const std::string why = session.StartPdf(*scratch_);
  if (!why.empty()) GTEST_SKIP() << "no private PDF printer here: " << why;
  Run(Drucker, false);
  EXPECT_FALSE(Druckbreak);
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    ExpectPagesOfText(*session.spooler, *scratch_, sp);
    EXPECT_EQ(session.spooler->PdfTitle(sp), "Spiel 1 Jahr 1 Stamm " + std::to_string(sp));
  }
}

// A letter of two pages printed from the editor the same way, under the
// text's name.
TEST_F(LetterSpoolerTest, AnEditorLetterIsPagesOfTextOnAPdfPrinter) {
  SpoolerSession session;
  const std::string why = session.StartPdf(*scratch_);
  if (!why.empty()) GTEST_SKIP() << "no private PDF printer here: " << why;
  ResetEditorGlob();
  ResetDruck();
  EdKfg.Druckziel = ZielDrucker;
  EdKfg.Monitoring = false;
  std::istringstream table(platform::ReadAllBytes(std::string(GUB_BIN_DIR) + "/QX.STZ"));
  for (std::string line; std::getline(table, line);) AppendLine(Steuerliste, line);
  TextListe letter = nullptr;
  AppendLine(letter, "An den " + test::FT + "Häuptling" + test::ft + " der Grünen Wölfe");
  AppendLine(letter, "\xC9\xCD\xCD\xCD\xBB " + test::UN + "nächste Woche" + test::un + " " +
                         test::BR + "breit" + test::br);
  for (int i = 1; i <= 90; ++i) AppendLine(letter, "Zeile " + std::to_string(i) + " für Euch.");
  Editdatei = "/briefe/BR\x9a" "DER.TXT";
  test::KeyRecorder keys({});
  Textdrucken(letter);
  EraseList(letter);
  ResetEditorGlob();
  ResetDruck();
  ExpectPagesOfText(*session.spooler, *scratch_, 1);
  EXPECT_EQ(session.spooler->PdfTitle(1), "BR\xC3\x9C" "DER.TXT");  // U with diaeresis in UTF-8
}

}  // namespace
}  // namespace gub
