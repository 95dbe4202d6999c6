// The random events and the volcano on the largest game (1024 tribes, 8100
// fields): every tribe with 10 favours and faith 50 (good chance 0.105, bad
// chance 0.0075), every eighth poor enough for emergency help, every fourth
// with a granted benefaction, a gold mine and a snake pit on every 50th
// field, a volcano; the order lines of phases 87-89, 100 and 106 for every
// tribe (OH, HV, KR without a crown, CH, EM; every even tribe a vassal of the one before). Runs once with every tribe
// alive and once with only the first half, and prints the time of each
// phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/texttab.h"
#include "phase_timer.h"
#include "platform/system.h"
#include "support/largest_game.h"
#include "turn/fate/empoerung.h"
#include "turn/fate/verstecke.h"
#include "turn/fate/vulkan.h"
#include "turn/fate/zufall.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;

int alive = gub::MaxspielerOg;  // tribes 1..alive exist

int Neighbour(int sp) { return sp % alive + 1; }

void MakeGame() {
  gub::test::MakeLargestGame();
  gub::GubProgrammPfad = gub::platform::ProgramDirectory();
  bool ok = false;
  gub::Spellseinlesen(ok);
  gub::AutoName = true;
  for (int f = 1; f <= gub::Kfg.FeldOg; f += 50) {
    gub::feld[f].GoldMine = 5;
    gub::feld[f].Schlangengrube = 3;
  }
  gub::all.Vulkanort = 4050;
  gub::all.VulkanZaehler = 6;
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = gub::spi[sp];
    if (sp > alive) {
      gub::feld[t.Feldnr].Spielernr = 0;
      t.Feldnr = 0;
      continue;
    }
    t.PV[gub::KroneCode] = 0;
    t.Gunstbeweise = 10;
    t.Glaube = 50;
    t.Oberherr = sp % 2 == 0 ? static_cast<int16_t>(sp - 1) : 0;
    t.UnterhJahre = 2;
    gub::SetzeSpSch(sp, gub::ChSch);
    if (sp % 4 == 0) gub::SetzeSpSch(sp, gub::AusgesprocheneWohltat);
    if (sp % 8 == 0) {
      t.Bauern = 100;
      t.Gold = 100;
      gub::feld[t.Feldnr].Soldaten = 50;
    }
  }
}

std::vector<std::string> OrdersOf(int sp) {
  if (sp > alive) return {};
  const std::string home = std::to_string(gub::spi[sp].Feldnr);
  const std::string next = std::to_string(gub::spi[Neighbour(sp)].Feldnr);
  return {"OH " + std::to_string(gub::spi[sp].Feldnr + 1) + " 20", "HV " + home + " " + home + " 10",
          "KR " + next, "CH " + next, "EM 500"};
}

void Run(int tribes) {
  alive = tribes;
  gub::bench::Prepare(MakeGame, OrdersOf);
  std::printf("%d of %d tribes alive:\n", tribes, gub::Kfg.SpielerOg);
  Time("87 OH", [] { gub::Proc("OH", gub::OHProc); });
  Time("88 HV", [] { gub::Proc("HV", gub::HVProc); });
  Time("89 KR", [] { gub::Proc("KR", gub::KRProc); });
  Time("100 CH", [] { gub::Proc("CH", gub::CHProc); });
  const Clock::time_point start = Clock::now();
  Time("104 Zufallsereignisse", gub::Zufallsereignisse);
  Time("105 Vulkanausbruch", gub::Vulkanausbruch);
  std::printf("%-44s %8.1f ms\n", "phases 104-105", Since(start));
  Time("106 EM", [] { gub::Proc("EM", gub::EMProc); });
  std::printf("\n");
}

}  // namespace

int main() {
  Run(gub::MaxspielerOg);
  Run(gub::MaxspielerOg / 2);
  return 0;
}
