// The temple and year-end phases on the largest game (1024 tribes, 8100
// fields): donations (DS, TE, TD), the standing donations and the temple
// penalty, voluntary submission (UW), growth with extra food (VB), slaves,
// taxes, merchants, pigs, the harvest with its sites, pits and mines, the
// wear, and the tribute, written to the in-memory message file. Prints the
// time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/ernte.h"
#include "turn/economy/jahresende.h"
#include "turn/economy/tempel.h"
#include "turn/economy/tribut.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

// The largest game with every tribe at home on its field, people, merchants,
// bazaars, an army, a snake pit and a gold mine next door.
void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    const int home = t.Feldnr;
    feld[home + 1].Kontrolleur = t.Spielernr;
    feld[home + 1].Schlangengrube = 3;
    feld[home + 1].GoldMine = 2;
    gub::SetzeSpSch(sp, gub::Menschschalter);
    gub::SetzeSpSch(sp, gub::TDSchalter);
    t.Sklaven = 500;
    t.Kaufleute = 300 + sp % 50;
    t.Steuersatz = static_cast<uint8_t>(sp % 60);
    t.Wirtschaftsindex = 50;
    t.Bazare = static_cast<int16_t>(sp % 40);
    t.Schweine = 200;
    t.Magier = 10;
    t.Glaube = static_cast<uint8_t>(sp % 100);
    t.WN = 40;
    t.MN = 40;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  std::vector<std::string> o = {sp % 3 == 0 ? "DS 500" : "TE 1000", "TD 5", "VB 20000"};
  if (sp % 10 == 0) o.push_back("UW " + std::to_string((sp - 1) * 7));
  return o;
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("68 TempelarrayIni", gub::TempelarrayIni);
  Time("69 DS", [] { gub::Proc("DS", gub::DSProc); });
  Time("70 TE", [] { gub::Proc("TE", gub::TEProc); });
  Time("71 Dauerspenden", gub::Dauerspenden);
  Time("72 TD", [] { gub::Proc("TD", gub::TDProc); });
  Time("73 Tempelstrafe", gub::Tempelstrafe);
  Time("78 UW", [] { gub::Proc("UW", gub::UWProc); });
  Time("79 MehrBau (with VB)", gub::MehrBau);
  Time("80 MehrSkl", gub::MehrSkl);
  Time("81 Steuern", gub::Steuern);
  Time("82 MehrKfl", gub::MehrKfl);
  Time("83 MehrSchw", gub::MehrSchw);
  Time("84 Ernte", gub::Ernte);
  Time("85 MinusPrd", gub::MinusPrd);
  Time("86 Tribut", gub::Tribut);
  std::printf("%-44s %8.1f ms\n", "phases 68-73 and 78-86", Since(start));
  return 0;
}
