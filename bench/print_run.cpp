// The print run on the largest game (1024 tribes, 8100 fields): every
// tribe's report as a mail report file with its mail job (a dispatch list
// without packers), from a message file of 100 lines per tribe and 2,000
// for all, an orders file of 10 orders per tribe and an accounts file with
// an entry per tribe. Prints the time of the run with the sections of
// preset 2 ("Standardausdruck") and what the sections 6 (GM map), 12
// (overview table), 13 (start map) and 16 (administration file) each add
// per report; once with the files flushed to disk as always, once without
// the flushes (the program's own work).
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

// One print run of all tribes with the sections given; its time in ms.
double Run(const std::string& sections) {
  Kfg.Druckerlaubt = sections;
  gub::platform::ScriptReset();
  gub::platform::ScriptChars("*\r\n");  // tag all, Enter, confirm the form
  const Clock::time_point start = Clock::now();
  gub::Druckdurchfuehrung();
  return Since(start);
}

std::string With(int section) {
  std::string s = kPreset2;
  s[static_cast<std::size_t>(section - 1)] = '+';
  return s;
}

void Measure(const char* title) {
  const int tribes = Kfg.SpielerOg;
  std::printf("%s\n", title);
  const double base = Run(kPreset2);
  std::printf("  %-38s %8.1f ms  (%.3f ms per report)\n", "preset 2, all 1024 reports", base,
              base / tribes);
  for (const auto& [nr, name] : {std::pair{6, "GM map"}, std::pair{12, "overview table"},
                                 std::pair{13, "start map"}, std::pair{16, "administration file"}}) {
    const double t = Run(With(nr));
    std::printf("  + section %2d %-25s %8.1f ms  (adds %.3f ms per report)\n", nr, name, t,
                (t - base) / tribes);
  }
}

int SkipFlush(const char* what) { return std::string(what) == "fsync" ? -1 : 0; }

}  // namespace

int main(int argc, char**) {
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

  gub::platform::ScriptReset();
  const Clock::time_point start = Clock::now();
  bool ok = false;
  gub::AusdruckInit(ok);
  std::printf("reading the turn's files: %.1f ms (%s)\n", Since(start), ok ? "ok" : "FAILED");

  gub::Monitoring = false;
  if (argc > 1) {  // one run of preset 2 without the flushes, for a profiler
    gub::platform::SetFileFaultHook(SkipFlush);
    std::printf("preset 2: %.1f ms\n", Run(kPreset2));
    std::filesystem::remove_all(dir);
    return 0;
  }
  Measure("files flushed to disk, no echo on the screen:");
  gub::platform::SetFileFaultHook(SkipFlush);
  Measure("without the flushes to disk, no echo on the screen:");
  gub::Monitoring = true;
  Measure("without the flushes to disk, every line echoed on the screen:");
  gub::platform::SetFileFaultHook(nullptr);

  gub::AusdruckExit();
  std::uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_regular_file()) bytes += e.file_size();
  }
  std::printf("files of the last run: %.1f MB\n", static_cast<double>(bytes) / 1e6);
  std::filesystem::remove_all(dir);
  return 0;
}
