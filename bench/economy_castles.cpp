// Bribery, castles, monsters and recruiting on the largest game (1024
// tribes, 8100 fields): every tribe bribes its neighbour, buys the caravan
// boost, builds a fortress, raises two castles (the castle report lists
// 2048 builds), stations three monsters, presses recruits and hires
// mercenaries; half of them are sub-chiefs. Prints the time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/bestech.h"
#include "turn/economy/burgen.h"
#include "turn/economy/rekru.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

// Each tribe gets its home and the next field, both at castle and army class 1, and two million
// gold.
void MakeGame() {
  gub::test::MakeLargestGame();
  gub::Kfg.LinkerRand = 0;
  gub::Kfg.RechterRand = 80;
  gub::Kfg.RechterModemRand = 78;
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    // OrdersOf names these fields as sp * 7 and sp * 7 + 1; it does not read Feldnr.
    for (int f : {home, home + 1}) {
      feld[f].Kontrolleur = t.Spielernr;
      feld[f].Burgklasse = 1;
      feld[f].HeerKlasse = 1;
    }
    feld[home + 1].Terrainart = gub::Gebirge;
    for (gub::TribeSwitch s : {gub::Menschschalter, gub::BBSch, gub::FSSch, gub::EB2Sch,
                               gub::KenntBoostKarawanenSch})
      gub::SetzeSpSch(sp, s);
    // Tribes 15, 30, … carry both the war drum and the dragon banner.
    if (sp % 3 == 0) gub::SetzeSpSch(sp, gub::Kriegstrommel);
    if (sp % 5 == 0) gub::SetzeSpSch(sp, gub::Drachenbanner);
    // Tribe 2 gets overlord 1, tribe 4 gets overlord 3, and so on, which makes every even tribe a
    // sub-chief.
    if (sp % 2 == 0) t.Oberherr = static_cast<int16_t>(sp - 1);
    t.Gold = 2000000;
    t.UnterhZahl = 10;
    t.PV[gub::KarrenCode] = 300;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const int n = gub::Kfg.SpielerOg;
  const std::string home = std::to_string(sp * 7), castle = std::to_string(sp * 7 + 1);
  // The neighbour wraps around: tribe 1024 bribes field (1024 % 1024 + 1) * 7 = 7, the home of
  // tribe 1.
  const std::string other = std::to_string((sp % n + 1) * 7);
  // Both EB and ZB are given twice, once on the castle and once on the home with a count.
  return {"BB " + other,         "BK",           "FS " + castle,         "EB " + castle,
          "EB " + home + " 50",  "MO " + castle, "GO " + castle,         "KO " + castle,
          "ZB " + home + " 100", "ZB " + castle + " 20", "HB " + home + " 0 3000 0",
          "ZS " + castle + " 5000"};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("15 BB", [] { gub::Proc("BB", gub::BBProc); });
  Time("16 BK", [] { gub::Proc("BK", gub::BKProc); });
  Time("23 FS", [] { gub::Proc("FS", gub::FSProc); });
  // These three calls are kept in this order and timed as one phase.
  Time("24 EB and the castle report", [] {
    gub::InitBurgliste();
    gub::Proc("EB", gub::EBProc);
    gub::Burgreport();
  });
  Time("25-27 MO, GO, KO", [] {
    gub::Proc("MO", gub::MOProc);
    gub::Proc("GO", gub::GOProc);
    gub::Proc("KO", gub::KOProc);
  });
  // RekruIni is timed on its own before the ZB orders and Rekrutieren that follow.
  Time("28 RekruIni", gub::RekruIni);
  Time("29 ZB, Rekrutieren", [] {
    gub::Proc("ZB", gub::ZBProc);
    gub::Rekrutieren();
  });
  Time("30 ZSProc", gub::ZSProc);
  Time("31 RekruAuszahl", gub::RekruAuszahl);
  Time("32 Enttrommeln", gub::Enttrommeln);
  // The total runs from the first phase to the last, so it includes the time between phases.
  std::printf("%-44s %8.1f ms\n", "phases 15, 16 and 23..32", Since(start));
  return 0;
}
