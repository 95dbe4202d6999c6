// The army phase on the largest game (1024 tribes, 8100 fields) with 2,000
// campaigns set as if the armies had marched: raids for gold and slaves on
// other tribes' homes (two armies meet at each home and skirmish first),
// supports and sieges; every home a castle. 500 of the raids are turned
// into subjugations and expulsions, and the first 100 armies take a moloch
// and their tribes grenades. Prints the time of each step of phase 76. A
// number on the command line scales the campaigns (4000 for twice as many).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "platform/cp437.h"
#include "support/largest_game.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

int campaigns = 2000;

// Campaign k starts from field 7 s + 1 + k div 1024, one of the six
// fields right of tribe s's home (s = k mod 1024 + 1); every fifth one
// supports the campaign before it; raids among the first 1250 become
// subjugations (k even) and expulsions (k odd).
void MakeGame() {
  gub::test::MakeLargestGame();
  const int n = gub::Kfg.SpielerOg;
  for (int sp = 1; sp <= n; ++sp) feld[spi[sp].Feldnr].Burgklasse = 2;
  int vorige = 0;
  for (int k = 0; k < campaigns && k < 6 * n; ++k) {
    const int sp = k % n + 1;
    const int f = spi[sp].Feldnr + 1 + k / n;
    gub::FeldTyp& F = feld[f];
    F.Kontrolleur = static_cast<int16_t>(sp);
    F.Erfahrung = static_cast<uint8_t>(k % 90);
    const int victim = (sp + 1 + k % 3) % n + 1;
    F.Bewegungsziel = spi[victim].Feldnr;
    switch (k % 5) {
      case 2:
        F.Feldzugart = 3;
        break;
      case 3:
        F.Feldzugart = 1;
        F.Bewegungsziel = feld[vorige].Bewegungsziel;
        gub::SetzeUnterstuetzter(f, vorige);
        break;
      case 4:
        F.Feldzugart = 4;
        break;
      default:
        F.Feldzugart = k < 1250 ? static_cast<uint8_t>(4 + k % 2) : 2;
        break;
    }
    if (k < 100) {
      gub::SetzeFeldSch(f, gub::MolochSchalter);
      spi[sp].PV[14] = 1000;
    }
    vorige = f;
  }
}

std::vector<std::string> NoOrders(int) { return {}; }

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) campaigns = std::atoi(argv[1]);
  gub::bench::Prepare(MakeGame, NoOrders);
  std::printf("%d campaigns\n", campaigns);
  const Clock::time_point start = Clock::now();
  int step = 0;
  for (const gub::HBSchritt& s : gub::HBSchritte) {
    ++step;
    const std::string name = std::to_string(step) + " " +
                             (*s.Ueberschrift ? gub::platform::Cp437ToUtf8(s.Ueberschrift) : "(no heading)");
    Time(name.c_str(), s.Routine);
  }
  std::printf("%-44s %8.1f ms\n", "76 HBProc", Since(start));
  return 0;
}
