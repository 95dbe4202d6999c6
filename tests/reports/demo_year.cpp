/*
 * Supports running a whole demo year of report printing and comparing its output with golden
 * files. ScreenKeys hands the program queued keys and records the screen, with run-length coded
 * colours, at every wait. DemoYearTest::SetUp copies the golden inputs into a scratch prog/spiel
 * tree under a fixed clock, loads setup, configuration, header and game, and opens the print data.
 * Run then prints every tribe to one medium. MailFiles collects and removes the files a run
 * created, and ExpectGolden compares bytes, keeping the differing output on disk.
 */
#include "demo_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "game/dekl.h"
#include "game/ldsav.h"
#include "game/prvar.h"
#include "game/rout1.h"
#include "game/texttab.h"
#include "platform/files.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/screen.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "ui/bastool.h"

namespace gub::test {

namespace fs = std::filesystem;

namespace {

const std::string kGolden = std::string(GUB_SOURCE_DIR) + "/tests/reports/golden/";

void Replace(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains "from" is not
  // replaced again.
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
    s.replace(p, from.size(), to);
  }
}

}  // namespace

// The object is the platform's key source from construction until destruction, which sets it back
// to null.
ScreenKeys::ScreenKeys() { platform::SetKeySource(this); }
ScreenKeys::~ScreenKeys() { platform::SetKeySource(nullptr); }

// Keys queue up across Push calls and are handed out in order.
void ScreenKeys::Push(const std::vector<platform::DosKey>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

// The screen is recorded under the wait's number, counted from 1, before the key is returned. Once
// the queue is empty, every wait gets a space.
platform::DosKey ScreenKeys::NextKey() {
  screens_ += "=== key " + std::to_string(++waits_) + "\n" + Screen();
  return next_ < keys_.size() ? keys_[next_++] : platform::CharKey(' ');
}

// The rows' text comes first. Then each row lists its colour runs as hex attribute, '*' and
// length; a row all in 0x17, for example, gives "17*80 ".
std::string ScreenKeys::Screen() {
  std::string s;
  for (int y = 1; y <= platform::ScreenRows(); ++y) s += platform::RowText(y) + "\n";
  char run[16];
  for (int y = 1; y <= platform::ScreenRows(); ++y) {
    for (int x = 1; x <= 80;) {
      const unsigned char a = platform::AttrAt(x, y);
      int n = 0;
      while (x <= 80 && platform::AttrAt(x, y) == a) ++x, ++n;
      std::snprintf(run, sizeof run, "%02X*%d ", a, n);
      s += run;
    }
    s += "\n";
  }
  return s;
}

void DemoYearTest::SetUp() {
  ConsoleTest::SetUp();
  keys_ = std::make_unique<ScreenKeys>();
  platform::SetTestTime(platform::DateTime{2027, 1, 20, 18, 0, 0, 0, 3});
  for (const auto& e : fs::directory_iterator(kGolden + "demo_year")) {
    const std::string name = e.path().filename().string();
    // GUBKV.LOG goes to prog/ and all other inputs go to spiel/. Their names are kept so MailFiles
    // can tell created files from inputs.
    Put((name == "GUBKV.LOG" ? "prog/" : "spiel/") + name, platform::ReadAllBytes(e.path().string()));
    inputs_.insert(name);
  }
  bool ok = false;
  SetUpLesen(ok);
  ASSERT_TRUE(ok);
  KonfigurationLesen(Prog("GUBKONF.KFG"), true, ok);
  ASSERT_TRUE(ok);
  Gubkopfeinlesen(ok);
  ASSERT_TRUE(ok);
  LowLevelLoad(Spiel("S001Z001.GUB"), FeldImSpeicher, false);
  ASSERT_TRUE(FeldImSpeicher);
  ASSERT_EQ(all.Zugnr, 1);
  // The paths point into the scratch tree only after the files have been loaded from it.
  GubProgrammPfad = Path("prog");
  Kfg.PfadSpielD = Path("spiel");
  AusdruckInit(ok);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(MeldOffen);
  ASSERT_TRUE(GubbefsDOffen);
  // With the deadline set and marked as asked, no run stops to ask for it.
  ZAT = "1.2.2027";
  ZATGefragt = true;
  Kfg.Druckerlaubt = std::string(18, '+');
  AuchBitgubsDrucken = true;
  Druckreihenfolgeinitialisierung();
}

void DemoYearTest::TearDown() {
  AusdruckExit();
  ResetAusdruck();
  ResetDrucke();
  ResetPrint();
  Monitoring = false;
  keys_.reset();
  platform::SetTestTime(std::nullopt);
  ConsoleTest::TearDown();
}

void DemoYearTest::Run(int medium, bool mail) {
  Kfg.Medium = static_cast<int16_t>(medium);
  Kfg.ModemDisk = mail;
  // Tag all, Enter, confirm the form; the offered disk file name.
  keys_->Push({platform::CharKey('*'), platform::CharKey(Enter), platform::CharKey(10)});
  // Only a disk run without mail waits for the file name to be accepted.
  if (medium == Disk && !mail) keys_->Push({platform::CharKey(Enter)});
  platform::ClrScr();
  // The reports' phrases are drawn at random, so a fixed seed makes every run's text the same.
  RandomSeed = 19950101;  // the reports' phrases are drawn
  Druckdurchfuehrung();
  // Every pushed key must have been used.
  EXPECT_EQ(keys_->Unused(), 0u);
}

std::string DemoYearTest::MailFiles() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Path("spiel"))) {
    const std::string name = e.path().filename().string();
    if (inputs_.count(name) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_GE(names.size(), static_cast<std::size_t>(Kfg.SpielerOg));
  std::string all;
  for (const std::string& n : names) {
    std::string bytes = platform::ReadAllBytes(Spiel(n));
    // The scratch path is replaced by "<spiel>" so the output does not depend on where the tests
    // run.
    Replace(bytes, Path("spiel"), "<spiel>");
    all += "=== " + n + "\n" + bytes;
    // Files are removed once read, so the next run's MailFiles sees only its own.
    fs::remove(Spiel(n));
  }
  return all;
}

void DemoYearTest::ExpectGolden(const std::string& name, const std::string& bytes) {
  const std::string golden = platform::ReadAllBytes(kGolden + name);
  // A missing golden file reads as empty, and IOResult is read so no error stays pending.
  platform::IOResult();
  if (golden == bytes) return;
  const std::string dir = std::string(GUB_BIN_DIR) + "/../golden_actual";
  fs::create_directories(dir);
  platform::WriteAllBytes(dir + "/" + name, bytes);
  std::size_t at = 0;
  while (at < golden.size() && at < bytes.size() && golden[at] == bytes[at]) ++at;
  // Output is shown from 80 bytes before the first difference, 160 bytes long; a difference at
  // byte 500, for example, shows bytes 420 to 579 of both.
  const std::size_t from = at > 80 ? at - 80 : 0;
  ADD_FAILURE() << name << " differs from its golden file at byte " << at << " (sizes "
                << golden.size() << " and " << bytes.size() << "), written into " << dir
                << "\ngolden: ..." << golden.substr(std::min(from, golden.size()), 160)
                << "\nnow:    ..." << bytes.substr(std::min(from, bytes.size()), 160);
}

}  // namespace gub::test
