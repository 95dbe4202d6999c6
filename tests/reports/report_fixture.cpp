/*
 * Gives the report tests a fixed starting point. SetUp clears every report, print and table state,
 * then sets known margins, page length, disk medium and game numbers, with paths in the scratch
 * directory. GUB_PRINTER is pointed at lpt.out there and put back in TearDown. Printed gathers
 * what a call writes into BERICHT.TXT, and Orders and Messages load files written from given
 * lines.
 */
#include "report_fixture.h"

#include <cstdlib>

#include "game/dekl.h"
#include "platform/files.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "reports/endtab.h"
#include "reports/print.h"
#include "game/tally.h"
#include "support/game_world.h"
#include "ui/stztool.h"
#include "ui/windows.h"

namespace gub::test {

void ReportTest::SetUp() {
  TempDirTest::SetUp();
  ResetWindows();
  MakeSmallWorld();
  // The resets come first, so the settings below are not wiped by them.
  ResetSetupValues();
  ResetPrint();
  ResetDrucke();
  ResetAusdruck();
  EndtabellenVergessen();
  ForgetTally();
  StzToolUnitInit();
  GubProgrammPfad = dir_;
  Kfg.PfadSpielD = dir_;
  Kfg.LinkerRand = 10;
  Kfg.RechterRand = 70;
  Kfg.LinkerModemRand = 1;
  Kfg.RechterModemRand = 79;
  Kfg.RechterSchmalrand = 150;
  Kfg.ZeilenProSeite = 84;
  Kfg.Medium = Disk;
  Kfg.ModemDisk = true;
  Kfg.MaxZuege = 12;
  Kfg.SippenOg = 4;
  Kfg.Druckerlaubt = std::string(18, '-');
  Kfg.AusName = "AUSGABE";
  all.Spielnr = 7;
  all.Spielname = "Testspiel";
  all.Zugnr = 5;
  Seitenvorschub[Disk] = "\f";
  Seitenvorschub[Drucker] = "\f";
  Zeilenvorschub[Drucker] = "\r\n";
  Monitoring = false;
  // The old value is kept so that TearDown can restore it; an unset variable comes back as an
  // empty string.
  const char* old = std::getenv("GUB_PRINTER");
  oldPrinter_ = old != nullptr ? old : "";
  setenv("GUB_PRINTER", Path("lpt.out").c_str(), 1);
}

void ReportTest::TearDown() {
  // Only files a test left open are closed, before the print state is reset.
  if (Ausgabe.mode != platform::TextFile::Mode::Closed) platform::Close(Ausgabe);
  if (Rohausgabe.mode != platform::TextFile::Mode::Closed) platform::Close(Rohausgabe);
  platform::IOResult();
  ResetPrint();
  ResetDrucke();
  ResetAusdruck();
  EndtabellenVergessen();
  StzToolUnitInit();
  ResetSetupValues();
  ResetGameTables();
  ResetWindows();
  setenv("GUB_PRINTER", oldPrinter_.c_str(), 1);
  TempDirTest::TearDown();
}

std::string ReportTest::Printed(const std::function<void()>& f) {
  platform::Assign(Ausgabe, Path("BERICHT.TXT"));
  platform::Rewrite(Ausgabe);
  f();
  platform::Close(Ausgabe);
  return Get("BERICHT.TXT");
}

std::string ReportTest::Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

void ReportTest::Welt(int breit, int hoch, int tribes) {
  // MakeWorld rewrites Kfg and all. Only the world's sizes and counts are taken from it, and the
  // fixture's margins, game number and paths are restored.
  KfgTyp k = Kfg;
  const AllTyp a = all;
  MakeWorld(breit, hoch, tribes);
  k.Breit = Kfg.Breit;
  k.Hoch = Kfg.Hoch;
  k.FeldOg = Kfg.FeldOg;
  k.SpielerOg = Kfg.SpielerOg;
  k.AuftragOg = Kfg.AuftragOg;
  Kfg = k;
  all = a;
  GubProgrammPfad = dir_;
}

namespace {
// Writes the bytes to path, then opens that file as the mapped file the loaders read.
platform::MappedFile Mapped(const std::string& path, const std::string& bytes) {
  platform::WriteAllBytes(path, bytes);
  platform::MappedFile f;
  f.Open(path);
  return f;
}
}  // namespace

void ReportTest::Orders(const std::vector<std::string>& lines) {
  GubbefsDLaden(Mapped(Path("ORDERS.TXT"), Lines(lines)));
  GubbefsDOffen = true;
}

void ReportTest::Messages(const std::vector<std::string>& lines) {
  MdLaden(Mapped(Path("MESSAGES.TXT"), Lines(lines)), 0);
  MeldOffen = true;
}

}  // namespace gub::test
