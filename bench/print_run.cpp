// The print run on the largest game (1024 tribes, 8100 fields): every
// tribe's report as a mail report file with its mail job (a dispatch list
// without packers), from a message file of 100 lines per tribe and 2,000
// for all, an orders file of 10 orders per tribe and an accounts file with
// an entry per tribe. Prints the time of the run with the sections of
// preset 2 ("Standardausdruck") and what the sections 6 (GM map), 12
// (overview table), 13 (start map) and 16 (administration file) each add
// per report, and the run with every section; once with the files flushed
// to disk as always, once without the flushes (the program's own work),
// once with every line echoed on the screen. Beside each run its floor:
// the time of writing the same bytes into the same number of files through
// the same safe rewrite (flushed or not as the run), and the ratio; beside
// the reading of the turn's files the time of a cat of them. Then preset 2
// to the printer: into a file (and into /dev/null), through a command and
// to the spooler (a stand-in lp that reads its input and drops it, named
// as the command and as the spooler), beside the same reports as files
// and the command. Each run and floor is the best of three, the cat the
// best of three.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/check.h"
#include "game/dekl.h"
#include "game/extrt.h"
#include "game/prvar.h"
#include "game/vokabel.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "reports/ausdruck.h"
#include "reports/drucke.h"
#include "reports/print.h"
#include "support/largest_game.h"
#include "ui/windows.h"

namespace {

using Clock = std::chrono::steady_clock;
using gub::feld;
using gub::Kfg;
using gub::spi;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sections 1..18 of preset 2, the rest off.
constexpr char kPreset2[] = "++++--+++++-----++";

// The largest game with every tribe alive at home, human-led and printed.
void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    feld[t.Feldnr + 1].Kontrolleur = t.Spielernr;
    feld[t.Feldnr].Burgklasse = static_cast<int16_t>(sp % 4);
    gub::SetzeSpSch(sp, gub::Menschschalter);
    gub::SetzeSpSch(sp, gub::Druckschalter);
    t.Clan = static_cast<int16_t>(sp % 17);
    t.Kaufleute = 300 + sp % 50;
  }
  gub::all.Spielnr = 17;
  gub::all.Spielname = "Das große Spiel";
  gub::all.Zugnr = 12;
  gub::all.Aktuellebefehlsdatei = "GUBBEFS";
}

void WriteFiles(const std::filesystem::path& dir) {
  const int tribes = Kfg.SpielerOg;
  {
    std::ofstream md(gub::GibMeldNamen(), std::ios::binary);
    md << "9997 " << gub::all.Zugnr << "\n";
    // The turn's messages interleaved as the phases write them.
    for (int round = 0; round < 100; ++round) {
      for (int sp = 1; sp <= tribes; ++sp) {
        md << sp << " In \x1c" "FTLandstrich " << sp * 7 << "\x1c" "ft wurden " << round * 13
           << " Bauern geboren, und die Ernte brachte " << round * 101 << " Einheiten.\n";
      }
      for (int k = 0; k < 20; ++k) {
        md << "9999 Gerüchte aus aller Welt: Ein Drache wurde über Landstrich " << round * k
           << " gesehen.\n";
      }
    }
    for (int k = 0; k < 200; ++k) md << "9998 Spielleiter: Zeile " << k << "\n";
  }
  {
    std::ofstream bef(gub::GibBefehlsdateinamen(), std::ios::binary);
    bef << "#ZAT 1.2.2027\n";
    for (int sp = 1; sp <= tribes; ++sp) {
      bef << gub::GibBefehlseinleitung(sp, gub::all.Zugnr, false) << "\n";
      for (int k = 0; k < 10; ++k) bef << "HB " << sp * 7 << " " << sp * 7 + 1 << " 100 ; Zug\n";
      if (sp % 10 == 0) bef << "#M " << sp - 1 << " " << sp << "\nGrüße vom Nachbarn.\n";
    }
    for (int k = 0; k < 20; ++k) bef << "#A\nEine Botschaft an alle, Nummer " << k << ".\n";
  }
  {
    std::ofstream kv(dir / "GUBKV.LOG", std::ios::binary);
    for (int sp = 1; sp <= tribes; ++sp) {
      kv << "Spieler " << sp << "\nHerr Spieler " << sp << "\nHauptstraße " << sp
         << "\n12345 Stadt\nBEM: Tel. 0711-123456\n#" << 1000 + sp << " Konto; "
         << gub::all.Spielnr << "/" << sp << "\n";
      for (int b = 0; b < 15; ++b) kv << "1.1.95 Zug " << b << " -2.50\n";
      kv << "*\n";
    }
  }
  {
    char name[16];
    std::snprintf(name, sizeof name, "SEND%04d", gub::all.Spielnr % 10000);
    std::ofstream send(dir / name, std::ios::binary);
    send << "## Versandliste ohne Packer\n#FG K\n#SG mail.example\n";
    for (int sp = 1; sp <= tribes; ++sp) send << sp << " spieler" << sp << "@example.org\n";
  }
}

// The files a run writes into the game directory (all but the inputs).
std::set<std::string> Eingaben;

std::vector<std::string> Ausgaben(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && Eingaben.count(name) == 0) names.push_back(name);
  }
  return names;
}

// One buffer for every piece the bench reads, so that its memory is the
// program's, whatever the run wrote.
char Stueck[131072];

// The floor of a run: its files read a piece at a time and written anew
// under their names in a directory of their own, through the safe
// rewrite; the time of the writes in ms.
double Floor(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  const std::filesystem::path boden = dir / "floor";
  std::filesystem::create_directories(boden);
  const gub::platform::ListingCache listings;
  double ms = 0;
  const auto timed = [&ms](auto&& write) {
    const Clock::time_point start = Clock::now();
    write();
    ms += Since(start);
  };
  for (const std::string& name : names) {
    const int fd = open((dir / name).c_str(), O_RDONLY);
    if (fd < 0) continue;
    gub::platform::TextFile f;
    timed([&] {
      gub::platform::Assign(f, (boden / name).string());
      gub::platform::Rewrite(f);
    });
    for (ssize_t n; (n = read(fd, Stueck, sizeof Stueck)) > 0;) {
      timed([&] { gub::platform::Write(f, std::string_view(Stueck, static_cast<std::size_t>(n))); });
    }
    timed([&] { gub::platform::Close(f); });
    close(fd);
  }
  return ms;
}

// What a cat of the files takes: each read through in pieces; in ms.
double Cat(const std::vector<std::string>& names) {
  const Clock::time_point start = Clock::now();
  for (const std::string& n : names) {
    const int fd = open(n.c_str(), O_RDONLY);
    if (fd < 0) continue;
    while (read(fd, Stueck, sizeof Stueck) > 0) {
    }
    close(fd);
  }
  return Since(start);
}

std::uintmax_t Bytes = 0;  // of the last run's files
std::size_t Dateien = 0;

struct Lauf {
  double ms = 0;
  double floor = 0;
};

// The time of one print run of all tribes with the sections given.
double Druckzeit(const std::string& sections) {
  sync();  // what earlier runs left to write back does not slow this one
  Kfg.Druckerlaubt = sections;
  gub::platform::ScriptReset();
  gub::platform::ScriptChars("*\r\n");  // tag all, Enter, confirm the form
  const Clock::time_point start = Clock::now();
  gub::Druckdurchfuehrung();
  return Since(start);
}

// One print run of all tribes with the sections given, and its floor.
Lauf EinLauf(const std::filesystem::path& dir, const std::string& sections) {
  Lauf l;
  l.ms = Druckzeit(sections);
  const std::vector<std::string> names = Ausgaben(dir);
  Bytes = 0;
  for (const std::string& n : names) Bytes += std::filesystem::file_size(dir / n);
  Dateien = names.size();
  l.floor = Floor(dir, names);
  // The next run and its floor write new files again.
  for (const std::string& n : names) std::filesystem::remove(dir / n);
  std::filesystem::remove_all(dir / "floor");
  return l;
}

// The best of three runs and the best of their floors: what the machine's
// other work left of each.
Lauf Run(const std::filesystem::path& dir, const std::string& sections) {
  Lauf best = EinLauf(dir, sections);
  for (int k = 1; k < 3; ++k) {
    const Lauf l = EinLauf(dir, sections);
    best.ms = std::min(best.ms, l.ms);
    best.floor = std::min(best.floor, l.floor);
  }
  return best;
}

std::string With(int section) {
  std::string s = kPreset2;
  s[static_cast<std::size_t>(section - 1)] = '+';
  return s;
}

void Zeile(const std::string& name, const Lauf& l, double goal) {
  std::printf("  %-40s %8.1f ms  floor %7.1f ms  ratio %5.2f (goal %.1f)\n", name.c_str(), l.ms,
              l.floor, l.ms / l.floor, goal);
}

// The runs of one setting; preset 2's time in ms.
double Measure(const std::filesystem::path& dir, const char* title) {
  const int tribes = Kfg.SpielerOg;
  std::printf("%s\n", title);
  const Lauf base = Run(dir, kPreset2);
  Zeile("preset 2, all 1024 reports", base, 2);
  for (const auto& [nr, name] : {std::pair{6, "GM map"}, std::pair{12, "overview table"},
                                 std::pair{13, "start map"}, std::pair{16, "administration file"}}) {
    const Lauf l = Run(dir, With(nr));
    Zeile("+ section " + std::to_string(nr) + " " + name, l, 2);
    std::printf("  %-40s (adds %.3f ms per report)\n", "", (l.ms - base.ms) / tribes);
  }
  const Lauf alle = Run(dir, std::string(18, '+'));
  Zeile("every section", alle, 2);
  std::printf("  %-40s %.1f MB in %zu files\n", "", static_cast<double>(Bytes) / 1e6, Dateien);
  return base.ms;
}

// ---- Preset 2 to the printer ----------------------------------------------------

// A stand-in for the spooler's lp, first in PATH: it reads each job and
// drops it.
void StandInLp(const std::filesystem::path& dir) {
  const std::filesystem::path bin = dir / "lpbin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "lp") << "#!/bin/sh\nexec cat > /dev/null\n";
  std::filesystem::permissions(bin / "lp", std::filesystem::perms(0755));
  const char* path = getenv("PATH");
  setenv("PATH", (bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
}

// Preset 2 to the printer with GUB_PRINTER as given (unset for nullptr),
// the best of three runs; what a file sink got is removed after each.
double Druckerlauf(const char* printer, const std::filesystem::path& datei = {}) {
  if (printer != nullptr) {
    setenv("GUB_PRINTER", printer, 1);
  } else {
    unsetenv("GUB_PRINTER");
  }
  double best = 0;
  for (int k = 0; k < 3; ++k) {
    const double ms = Druckzeit(kPreset2);
    if (!datei.empty()) std::filesystem::remove(datei);
    best = k == 0 ? ms : std::min(best, ms);
  }
  return best;
}

// The printer's routes beside the same reports as files, without the
// flushes to disk (a printer job is not flushed either).
void Druckerwege(const std::filesystem::path& dir) {
  std::printf("preset 2, all 1024 reports to the printer, without the flushes to disk:\n");
  const double dateien = Run(dir, kPreset2).ms;
  StandInLp(dir);
  const std::filesystem::path datei = dir / "DRUCKER.PRN";
  Kfg.Medium = gub::Drucker;
  const double inDatei = Druckerlauf(datei.c_str(), datei);
  const double insLeere = Druckerlauf("/dev/null");
  const double befehl = Druckerlauf("lp");
  const double spooler = Druckerlauf(nullptr);
  Kfg.Medium = gub::Disk;
  std::printf("  %-40s %8.1f ms\n", "as mail report files", dateien);
  std::printf("  %-40s %8.1f ms  ratio %5.2f against the files (goal 1.2)\n",
              "into a file (GUB_PRINTER a path)", inDatei, inDatei / dateien);
  std::printf("  %-40s %8.1f ms  ratio %5.2f against the files\n",
              "into /dev/null, the program's own work", insLeere, insLeere / dateien);
  std::printf("  %-40s %8.1f ms\n", "the bytes to a command (GUB_PRINTER lp)", befehl);
  std::printf("  %-40s %8.1f ms  ratio %5.2f against the command (goal 1.3)\n",
              "the text to the spooler (lp)", spooler, spooler / befehl);
}

int SkipFlush(const char* what) { return std::string(what) == "fsync" ? -1 : 0; }

}  // namespace

// Arguments: "profile" (or "profile-echo", every line echoed) for one run
// of preset 2 without the flushes, for a profiler; "profile-read" for 300
// readings of the turn's files and nothing else; "noflush" to leave out the
// runs flushed to disk; "printer" for the printer's routes alone;
// "profile-printer" for one run of preset 2 to the printer into /dev/null.
int main(int argc, char** argv) {
  const std::string arg = argc > 1 ? argv[1] : "";
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  gub::ResetWindows();
  std::string templ = (std::filesystem::temp_directory_path() / "gub_bench_print.XXXXXX").string();
  if (mkdtemp(templ.data()) == nullptr) return 1;
  const std::filesystem::path dir = templ;
  std::filesystem::copy_file(gub::platform::ProgramDirectory() + "/GUB.MSK", dir / "GUB.MSK");

  MakeGame();  // resets the game tables, the configuration with them
  gub::ResetSetupValues();
  gub::GubProgrammPfad = dir.string();
  Kfg.PfadSpielD = dir.string();
  Kfg.Medium = gub::Disk;
  Kfg.ModemDisk = true;
  Kfg.MaxZuege = 12;
  Kfg.ZeilenProSeite = 84;
  Kfg.LinkerRand = 10;
  Kfg.RechterRand = 70;
  Kfg.LinkerModemRand = 1;
  Kfg.RechterModemRand = 79;
  Kfg.RechterSchmalrand = 150;
  gub::Druckvariableninitialisierung();
  WriteFiles(dir);

  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    Eingaben.insert(e.path().filename().string());
  }
  const std::vector<std::string> gelesen = {gub::GibMeldNamen(), gub::GibBefehlsdateinamen(),
                                      (dir / "GUBKV.LOG").string()};

  // Reading as the print step reads: the orders and message files, then
  // the accounts file by the first report that needs it (an address, into a
  // file of its own); the best of three, as the cat.
  gub::platform::Assign(gub::Ausgabe, (dir / "ADRESSE.TXT").string());
  Eingaben.insert("ADRESSE.TXT");
  bool ok = true;
  double lesen = 0;
  const int readings = arg == "profile-read" ? 300 : 3;
  for (int k = 0; k < readings; ++k) {
    gub::AusdruckExit();
    gub::KontenVergessen();
    gub::platform::Rewrite(gub::Ausgabe);
    gub::platform::ScriptReset();
    bool erfolg = false;
    const Clock::time_point start = Clock::now();
    gub::AusdruckInit(erfolg);
    gub::Adresse(gub::all.Spielnr, 1);
    const double ms = Since(start);
    gub::platform::Close(gub::Ausgabe);
    ok = ok && erfolg;
    lesen = k == 0 ? ms : std::min(lesen, ms);
  }
  const double cat = std::min({Cat(gelesen), Cat(gelesen), Cat(gelesen)});
  std::printf("reading the turn's files: %.1f ms (%s)  cat %.1f ms  ratio %.2f (goal 3.0)\n", lesen,
              ok ? "ok" : "FAILED", cat, lesen / cat);
  if (arg == "profile-read") return ok ? 0 : 1;

  gub::Monitoring = false;
  if (arg == "profile-printer") {
    gub::platform::SetFileFaultHook(SkipFlush);
    setenv("GUB_PRINTER", "/dev/null", 1);
    Kfg.Medium = gub::Drucker;
    std::printf("preset 2 to the printer: %.1f ms\n", Druckzeit(kPreset2));
    std::filesystem::remove_all(dir);
    return 0;
  }
  if (arg == "profile" || arg == "profile-echo") {
    gub::Monitoring = arg == "profile-echo";
    gub::platform::SetFileFaultHook(SkipFlush);
    std::printf("preset 2: %.1f ms\n", EinLauf(dir, kPreset2).ms);
    std::filesystem::remove_all(dir);
    return 0;
  }
  if (arg != "printer") {
    if (arg != "noflush") Measure(dir, "files flushed to disk, no echo on the screen:");
    gub::platform::SetFileFaultHook(SkipFlush);
    const double ohne = Measure(dir, "without the flushes to disk, no echo on the screen:");
    gub::Monitoring = true;
    const double mit = Measure(dir, "without the flushes to disk, every line echoed on the screen:");
    std::printf("echo: preset 2 %.1f ms against %.1f ms without, ratio %.2f (goal 1.5)\n", mit,
                ohne, mit / ohne);
    gub::Monitoring = false;
  }
  gub::platform::SetFileFaultHook(SkipFlush);
  Druckerwege(dir);
  gub::platform::SetFileFaultHook(nullptr);

  gub::AusdruckExit();
  std::filesystem::remove_all(dir);
  return 0;
}
