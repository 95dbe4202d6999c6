// The production phases on the largest game (1024 tribes, 8100 fields):
// the harvest stick (ES), production sites (RP) with their summary, snake
// pits (GR), gold mines (GM) and the brownies' equipment (VP), every tribe
// ordering on its home and the field beside it, written to the in-memory
// message file. Prints the time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/produktion.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

// Every tribe controls its home and the field beside it (adders, gold
// veins), knows every order of these phases and has plenty of everything.
void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    feld[home].Terrainart = gub::Ebene;
    feld[home + 1].Kontrolleur = t.Spielernr;
    feld[home + 1].Terrainart = gub::Ebene;
    gub::LoescheFeldSch(home + 1, gub::GuteErnte);
    gub::SetzeFeldSch(home + 1, gub::SchlangengrubenSch);
    gub::SetzeFeldSch(home + 1, gub::GoldminenSch);
    for (gub::TribeSwitch s : {gub::ErnteStecken, gub::RP3Sch, gub::KenntSchlangengruben,
                               gub::KenntWahreGoldminen, gub::HeinzelmannSch})
      gub::SetzeSpSch(sp, s);
    t.Gold = 1000000;
    t.Bauern = 100000;
    t.Sklaven = 5000;
    t.Kaufleute = 1000;
    t.Magier = 20;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const std::string home = std::to_string(spi[sp].Feldnr);
  const std::string next = std::to_string(spi[sp].Feldnr + 1);
  return {"ES " + next,        "RP " + home + " 1 9", "RP " + home + " 4 3",
          "RP " + next + " 5 2", "RP " + next + " 7 1", "GR " + next,
          "GR " + next,        "GM " + next,          "VP " + home};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("57 ES", [] { gub::Proc("ES", gub::ESProc); });
  Time("58 RP", [] { gub::Proc("RP", gub::RPProc); });
  Time("59 RPMeldungen", gub::RPMeldungen);
  Time("60 GR", [] { gub::Proc("GR", gub::GRProc); });
  Time("61 GM", [] { gub::Proc("GM", gub::GMProc); });
  Time("62 VP", [] { gub::Proc("VP", gub::VPProc); });
  std::printf("%-44s %8.1f ms\n", "phases 57-62", Since(start));
  return 0;
}
