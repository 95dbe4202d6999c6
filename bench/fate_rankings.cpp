// The dragon, the archmage duels, the envy table and the clan check on the
// largest game (1024 human-led tribes, 8100 fields): every tribe bids for
// the dragon (DR) and the slayer (DT) and sends its archmage against its
// neighbour in number (ED), all of equal experience, so that the duels'
// exchange sort draws at every tie; every tribe has a bounty and a clan.
// Prints the time of phases 97, 102, 122 and 124.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/fate/drache.h"
#include "turn/fate/duell.h"
#include "turn/fate/neid.h"
#include "turn/fate/sippe.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::spi;

void MakeGame() {
  gub::test::MakeLargestGame();
  gub::all.Drachenstatus = static_cast<uint8_t>(gub::Drachengrenze);
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    gub::SetzeSpSch(sp, gub::ErzmagierSch);
    t.Erzmagier.Angriff = 12;
    t.Erzmagier.Verteidigung = 10;
    t.Clan = static_cast<int16_t>(sp % gub::Kfg.SippenOg + 1);
    t.Kopfgeld = 500 + sp * 3;
    t.MN = static_cast<int16_t>(sp % 90);
    t.Glaube = static_cast<uint8_t>(sp % 100);
    t.Magier = 5;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const int next = sp % gub::Kfg.SpielerOg + 1;
  return {"DR " + std::to_string(sp * 7 % gub::Kfg.FeldOg + 1) + " " + std::to_string(1000 + sp % 50),
          "DT " + std::to_string(500 + sp % 30), "ED " + std::to_string(next * 7) + " 20 30"};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("97 Drache", [] { gub::Drache(); });
  Time("102 Erzmagier", [] { gub::ErzmagierDuell(); });
  Time("122 Gollumtabelle", [] { gub::Gollum(); });
  Time("124 Sippenpruefung", [] { gub::Sippenpruefung(); });
  std::printf("%-44s %8.1f ms\n", "phases 97, 102, 122, 124", Since(start));
  return 0;
}
