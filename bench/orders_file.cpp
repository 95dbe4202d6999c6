// The orders file of the largest game: 1024 tribes with 20 orders each,
// tested against the shipped syntax table and read into the order list with
// its meta lines and the shuffle, each with its console echo.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "turn/economy/einlesen.h"

namespace {

using Clock = std::chrono::steady_clock;

// 1024 tribes times 20 orders gives 20,480 order lines. kOrders also becomes Kfg.MaxZuege, so each
// tribe's block fills its order slots exactly.
constexpr int kTribes = 1024;
constexpr int kOrders = 20;
const char* const kOrderLines[] = {"VK 1 100", "ST 20",     "KL 200",    "SV 10",   "PL 20",
                                   "BX 30",    "BS 10",     "KV 5",      "VW 2000", "BM 5",
                                   "VB 350",   "TE 1000",   "TD 10",     "EM 500",  "KS 40 4000",
                                   "AS 20 400", "SM 3 5000", "PH 11 5", "WZ 1234", "VK 2 50"};

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A 90 by 90 map has 8,100 fields. Tribe sp's home is field 7·sp, so tribe 1024 sits on field
// 7168. The home is both owned and controlled by that tribe.
void MakeGame() {
  gub::Kfg.Breit = 90;
  gub::Kfg.Hoch = 90;
  gub::Kfg.FeldOg = 8100;
  gub::Kfg.SpielerOg = kTribes;
  gub::Kfg.MaxZuege = kOrders;
  bool ok = false;
  gub::PrepareHeap(gub::Kfg.FeldOg, kTribes, ok);
  for (int sp = 1; sp <= kTribes; ++sp) {
    gub::spi[sp].Feldnr = static_cast<int16_t>(sp * 7);
    gub::spi[sp].Kaufleute = 1000;
    gub::feld[sp * 7].Spielernr = static_cast<int16_t>(sp);
    gub::feld[sp * 7].Kontrolleur = static_cast<int16_t>(sp);
  }
  // Game 5 at turn 8. The file's name and every #BEF line carry game 5 and turn 9, one past Zugnr.
  gub::all.Spielnr = 5;
  gub::all.Zugnr = 8;
}

}  // namespace

int main() {
  gub::platform::ResetScreen();
  gub::platform::ResetCrt();
  MakeGame();
  gub::GubProgrammPfad = gub::platform::ProgramDirectory();
  // The clock's tick count makes the directory name differ between runs.
  const std::filesystem::path tmp =
      std::filesystem::temp_directory_path() /
      ("gub_bench_" + std::to_string(Clock::now().time_since_epoch().count()));
  std::filesystem::create_directory(tmp);
  const std::string dir = tmp.string();
  // The game directory and the current orders file name both point at the file written below.
  gub::Kfg.PfadSpielD = dir;
  gub::all.Aktuellebefehlsdatei = "S005Z009.BEF";
  // Two meta lines, then for each tribe a #BEF header and its 20 orders: 1024 × 21 + 2 = 21,506
  // lines.
  std::string text = "#ST GROSSES SPIEL\n#LAHM\n";
  for (int sp = 1; sp <= kTribes; ++sp) {
    text += "#BEF 5 9 " + std::to_string(sp) + "\n";
    for (const char* order : kOrderLines) text += std::string(order) + "\n";
  }
  const std::string path = dir + "/S005Z009.BEF";
  gub::platform::WriteAllBytes(path, text);

  int16_t code = 0;
  int32_t line = 0;
  Clock::time_point start = Clock::now();
  gub::FileTesting(path, code, line);
  const double test = Since(start);

  start = Clock::now();
  // The order list is emptied inside the timed span, so the read time includes it.
  gub::InitCmd();
  gub::Einlesen();
  const double read = Since(start);

  std::printf("syntax test of %d lines: %.1f ms (result %d, line %d)\n", line, test, code, line);
  std::printf("reading and shuffling %d orders: %.1f ms\n", gub::Befehlszahl, read);
  std::filesystem::remove_all(tmp);
  return 0;
}
