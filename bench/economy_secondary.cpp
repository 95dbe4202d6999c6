// The secondary products and small trade orders on the largest game (1024
// tribes, 8100 fields): every tribe builds a labyrinth, buys pigs, builds
// bazaars and a sham frog, makes composed products in three PH lines and a
// ring, and gives an ankh and projectiles to its home army, written to the
// in-memory message file. Prints the time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/nebenprod.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

// Every tribe at home with a castle and an army, the switches of every
// order and stocks for all of them.
void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    feld[home].Burgklasse = 2;
    feld[home].Soldaten = 1000;
    for (gub::TribeSwitch s : {gub::KenntLabyrinthSch, gub::BProduktSch, gub::CProduktSch,
                               gub::KarrenSch, gub::MRSch, gub::ErzmagierSch})
      gub::SetzeSpSch(sp, s);
    t.Bauern = 10000;
    t.Sklaven = 3000;
    t.Kaufleute = 1000;
    t.Bazare = static_cast<int16_t>(sp % 40);
    t.Gold = 100000;
    t.MN = 70;
    t.WN = 99;
    for (int p = 1; p <= 20; ++p) t.PV[p] = 5000;
    t.PV[gub::AnkhCode] = 3;
    t.PV[gub::ProjektilCode] = 4;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const std::string home = std::to_string(spi[sp].Feldnr);
  return {"LA",
          "KV " + std::to_string(sp % 50),
          "RB 2",
          "TP " + home,
          "PH 11 20 12 20 13 5",
          "PH 14 50 15 10 16 2",
          "PH 17 1 18 1 20 30",
          "MR",
          "AN " + home,
          "PJ " + home};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("49 LA", [] { gub::Proc("LA", gub::LAProc); });
  Time("50 KV", [] { gub::Proc("KV", gub::KVProc); });
  Time("51 RB", [] { gub::Proc("RB", gub::RBProc); });
  Time("52 TP", [] { gub::Proc("TP", gub::TPProc); });
  Time("53 PHProc", gub::PHProc);
  Time("54 MR", [] { gub::Proc("MR", gub::MRProc); });
  Time("55 AN", [] { gub::Proc("AN", gub::ANProc); });
  Time("56 PJ", [] { gub::Proc("PJ", gub::PJProc); });
  std::printf("%-44s %8.1f ms\n", "phases 49-56", Since(start));
  return 0;
}
