// The feature unlocks (phase 114), the spies (phase 120) and the mission
// dealer on the largest game (1024 tribes, 8100 fields): every tribe at
// levels and stocks that let most rules test and draw, five permanent
// spies and one SP order each, written to the in-memory message file. Each
// is timed on the whole game and on the game with every second tribe gone.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/fate/auftraege.h"
#include "turn/fate/schalter.h"
#include "turn/fate/spione.h"

namespace {

using gub::feld;
using gub::spi;

bool halbeStaemme = false;

void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    if (halbeStaemme && sp % 2 == 1) {
      feld[home].Spielernr = 0;  // gone
      continue;
    }
    feld[home].Soldaten = 300;
    feld[home].Burgklasse = 2;
    t.MN = 40;
    t.WN = 60;
    t.Glaube = 50;
    t.Gunstbeweise = 3;
    t.Magier = 30;
    t.Bauern = 5000;
    t.Wissenschaftler = 50;
    t.Kaufleute = 300;
    t.KWZaehler = 15;
    t.UnterhZahl = 3;
    t.Gold = 100000;
    t.PV[1] = 2000;
    for (int j = 1; j <= 5; ++j) {
      t.Dauerspion[j][1] = static_cast<int16_t>((sp * 13 + j * 7) % gub::Kfg.FeldOg + 1);
      t.Dauerspion[j][2] = static_cast<int16_t>(j);
    }
    gub::SetzeSpSch(sp, gub::DauerspionSch);
  }
  // some fields controlled away from home, with castles and sites
  for (int f = 1; f <= gub::Kfg.FeldOg; ++f) {
    if (feld[f].Spielernr != 0 || feld[f].Kontrolleur != 0) continue;
    const int c = f % gub::Kfg.SpielerOg + 1;
    if (halbeStaemme && c % 2 == 1) continue;
    feld[f].Kontrolleur = static_cast<int16_t>(c);
    feld[f].Burgklasse = static_cast<int16_t>(f % 3);
    feld[f].Prodstaette[f % 9 + 1] = 5;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  return {"SP " + std::to_string((sp * 31) % gub::Kfg.FeldOg + 1) + " " + std::to_string(500 + sp)};
}

void Run(const char* what) {
  std::printf("%s\n", what);
  gub::bench::Prepare(MakeGame, OrdersOf);
  gub::bench::Time("114 Schalter stellen", gub::SchalterProc);
  gub::bench::Time("120 Dauerspione", gub::Dauerspione);
  gub::bench::Time("120 Spionage", gub::Spionage);
  // an empty mission table and every tribe human-led with two favours:
  // the first calls deal the 14 kinds, the later ones find every kind held
  gub::all.Auftrag = gub::AuftragTyp{};
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    spi[sp].Gunstbeweise = 2;
    gub::SetzeSpSch(sp, gub::Menschschalter);
  }
  gub::bench::Time("342 calls of Auftraegeverteilen", [] {
    for (int n = 0; n < 342; ++n) gub::Auftraegeverteilen();
  });
}

}  // namespace

int main() {
  Run("all 1024 tribes:");
  halbeStaemme = true;
  Run("every second tribe gone:");
  return 0;
}
