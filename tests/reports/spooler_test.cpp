// The printer medium through the system's real print spooler: a print
// server of the test's own (configuration, spool, state and log
// directories in the scratch directory, listening on 127.0.0.1 at a free
// port only) with one raw queue whose backend copies each job into a file.
// Skipped where that server cannot run; the system's server is never
// asked.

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
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/dekl.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/scoped_env.h"
#include "demo_year.h"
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

// Each job lands in <file>-<job id>, whole or not at all.
constexpr char kBackend[] =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct gubjob \"Unknown\" \"GUB test file\"'; exit 0; fi\n"
    "out=\"${DEVICE_URI#gubjob:}-$1\"\n"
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
    Put("bin/backend/gubjob", kBackend);
    fs::permissions(dir_ + "/bin/backend/gubjob", fs::perms(0700));
    Put("conf/cupsd.conf",
                            "Listen 127.0.0.1:" + std::to_string(port_) +
                                "\n"
                                "Browsing No\n"
                                "WebInterface No\n"
                                "DefaultAuthType None\n"
                                "LogLevel warn\n"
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

  // The file of job n (without the number for 0).
  std::string Job(int n) const { return dir_ + "/out/job" + (n > 0 ? "-" + std::to_string(n) : ""); }

  // Waits up to 20 s until job n has reached its file; its bytes or empty.
  std::string WaitForJob(int n) const {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!fs::exists(Job(n))) {
      if (Clock::now() > deadline) return "";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return test::ScratchDir::Read(Job(n));
  }

  std::string Log() const { return test::ScratchDir::Read(dir_ + "/log/error_log"); }

 private:
  static std::string Lpadmin() {
    const std::string found = platform::FindProgram("lpadmin");
    return found.empty() ? FirstExisting({"/usr/sbin/lpadmin", "/usr/local/sbin/lpadmin"}) : found;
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

// A private print server that the default sink, lp, sends to while held.
struct SpoolerSession {
  // Empty when the server runs, else why it cannot.
  std::string Start(const test::ScratchDir& scratch) {
    spooler = std::make_unique<PrivateSpooler>(scratch, "cups");
    const std::string why = spooler->Start();
    if (!why.empty()) return why;
    env.emplace();
    env->Set("GUB_PRINTER", std::nullopt);
    env->Set("CUPS_SERVER", spooler->Server());
    env->Set("LPDEST", kQueue);
    env->Set("PRINTER", std::nullopt);
    return "";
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

}  // namespace
}  // namespace gub
