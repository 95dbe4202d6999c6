// The marches of the army phase on the largest game (1024 tribes, 8100
// fields): 20 orders per tribe, among them the HB lines of 2,000 marches of
// 5 to 10 fields (diagonally over every terrain, lakes on rafts, castles of
// every passage status on the tribes' homes). Prints the time of the
// marches (Bewegung; its experience order, the same for every number of
// marches, also alone) and of the whole army phase. A number on the command
// line sets the marches (4000 for twice as many).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/warfare/bewegung.h"
#include "turn/warfare/heer.h"
#include "turn/warfare/staerke.h"

namespace {

using gub::feld;
using gub::spi;

int marches = 2000;

// March k starts from field 7 s + k div 1024 of tribe s = k mod 1024 + 1
// (its home first) with half its soldiers.
int Start(int k) { return spi[k % gub::Kfg.SpielerOg + 1].Feldnr + k / gub::Kfg.SpielerOg; }

void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::FeldTyp& H = feld[spi[sp].Feldnr];
    H.Burgklasse = 2;
    H.Durchzugstatus = static_cast<uint8_t>(sp % 5);
  }
  for (int k = 0; k < marches; ++k) {
    gub::FeldTyp& F = feld[Start(k)];
    F.Kontrolleur = static_cast<int16_t>(k % gub::Kfg.SpielerOg + 1);
    F.Verteidiger = F.Soldaten / 2;
    F.Erfahrung = static_cast<uint8_t>(k % 90);
  }
}

// The route of march k: 5 to 10 fields down to the right (down to the left
// near the right edge).
std::string Route(int k) {
  const int f = Start(k);
  const int schritt = (f - 1) % gub::Kfg.Breit + 11 > gub::Kfg.Breit ? gub::Kfg.Breit - 1 : gub::Kfg.Breit + 1;
  std::string r;
  for (int i = 1, n = 5 + k % 6; i <= n && f + i * schritt <= gub::Kfg.FeldOg; ++i)
    r += " " + std::to_string(f + i * schritt);
  return r;
}

std::vector<std::string> OrdersOf(int sp) {
  std::vector<std::string> o;
  for (int k = sp - 1; k < marches; k += gub::Kfg.SpielerOg) {
    const int f = Start(k);
    const int art = k % 5 == 4 ? 0 : 1 + k % 3;
    o.push_back("HB " + std::to_string(f) + " " + std::to_string(feld[f].Verteidiger) + " 0 " + std::to_string(art) +
                (art == 0 ? " " + std::to_string(f + 1) : "") + Route(k));
  }
  for (int p = 1; o.size() < 20; ++p) o.push_back("VK " + std::to_string(p) + " 10");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) marches = std::atoi(argv[1]);
  gub::bench::Prepare(MakeGame, OrdersOf);
  std::printf("%d marches, %d order lines\n", marches, gub::Befehlszahl);
  gub::Feldzugtabellen();
  gub::bench::Time("(its experience order alone)", gub::ErfahrungsOrdnung);
  gub::bench::Time("Bewegung", gub::Bewegung);
  gub::bench::Prepare(MakeGame, OrdersOf);
  const auto start = gub::bench::Clock::now();
  gub::HBProc();
  std::printf("%-44s %8.1f ms\n", "76 HBProc", gub::bench::Since(start));
  return 0;
}
