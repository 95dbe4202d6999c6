// The slavery phases and the island on the largest game (1024 tribes, 8100
// fields): every tribe enslaves peasants, scientists, soldiers of its home
// army and merchants, frees slaves, and the island's controller acts there,
// written to the in-memory message file. Prints the time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/sklaven.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    feld[home].Soldaten = 1000;
    feld[home].Moral = 80;
    t.Bauern = 5000;
    t.Wissenschaftler = 50;
    t.WN = 40;
    t.Kaufleute = 300;
    t.Sklaven = 500;
    t.PV[7] = 200;
    t.Gold = 100000;
    t.Wirtschaftsindex = 50;
  }
  gub::all.VodarevuOrt = 100;
  gub::all.VodarevuKontrolleur = 1;
  gub::all.VodarevuSch = 0x1F;
}

std::vector<std::string> OrdersOf(int sp) {
  return {"BX " + std::to_string(sp % 4000), "WX " + std::to_string(sp % 60),
          "SX " + std::to_string(spi[sp].Feldnr) + " 100", "KX " + std::to_string(sp % 400),
          "BS " + std::to_string(sp % 300), "IN " + std::to_string(sp % 7)};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("40 BX", [] { gub::Proc("BX", gub::BXProc); });
  Time("41 WX", [] { gub::Proc("WX", gub::WXProc); });
  Time("42 SX", [] { gub::Proc("SX", gub::SXProc); });
  Time("43 KX", [] { gub::Proc("KX", gub::KXProc); });
  Time("44 BS", [] { gub::Proc("BS", gub::BSProc); });
  Time("45 IN", [] { gub::Proc("IN", gub::INProc); });
  std::printf("%-44s %8.1f ms\n", "phases 40-45", Since(start));
  return 0;
}
