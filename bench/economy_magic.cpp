// The magic and science phases on the largest game (1024 tribes, 8100
// fields): every tribe discards its spells, sets its research level, buys
// magic level, drinks Arkaneum, buys scientists and feeds Glibber, written
// to the in-memory message file; then one tribe with the largest gold
// spends all of it on scientists. Prints the time of each phase.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/magie.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::spi;

void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    t.MN = static_cast<int16_t>(sp % 90);
    t.WN = static_cast<int16_t>(sp % 99);
    t.WNLevel = 99;
    t.Gold = 100000;
    t.PV[gub::ArkaneumCode] = 20;
    t.PV[gub::GlibberCode] = 50;
    for (gub::TribeSwitch s : {gub::ZWSchalter, gub::ZNSchalter, gub::ZW2Sch, gub::VMSch})
      gub::SetzeSpSch(sp, s);
  }
}

std::vector<std::string> OrdersOf(int sp) {
  return {"ZW " + std::to_string(sp % 50), "ZN " + std::to_string(sp % 60),
          "SM " + std::to_string(sp % 3) + " 5000", "BM " + std::to_string(sp % 4), "VW 5000",
          "VM 50"};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("21 ZW", [] { gub::Proc("ZW", gub::ZWProc); });
  Time("22 ZN", [] { gub::Proc("ZN", gub::ZNProc); });
  Time("33 SM", [] { gub::Proc("SM", gub::SMProc); });
  Time("34 VorBM, BM", [] {
    gub::VorBM();
    gub::Proc("BM", gub::BMProc);
  });
  Time("35 VW", [] { gub::Proc("VW", gub::VWProc); });
  Time("36 VM", [] { gub::Proc("VM", gub::VMProc); });
  std::printf("%-44s %8.1f ms\n", "phases 21-22, 33-36", Since(start));

  // Three orders of the most gold a number takes without the "too large"
  // window spend all of the largest gold.
  spi[1].Gold = INT32_MAX;
  Time("VW of the largest gold (3 x 999999999)", [] {
    for (int k = 0; k < 3; ++k) gub::VWProc(1, "999999999");
  });
  std::printf("%-44s %d G, %d scientists\n", "  left", spi[1].Gold, spi[1].Wissenschaftler);
  return 0;
}
