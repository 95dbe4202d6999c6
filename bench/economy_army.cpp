// The economy phases around the army on the largest game (1024 tribes, 8100
// fields): army supplies (AL, PL, VS, AR, UL) by every tribe on its home
// castle, the standing rules (ST, KG, DZ, FU, FA, AC) and the defenders, written to the in-memory message file. Prints the time of each
// phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "phase_timer.h"
#include "support/largest_game.h"
#include "turn/economy/heerversorg.h"
#include "turn/economy/regelbef.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

// Every tribe at home in a castle of its own, with the army's switches.
void MakeGame() {
  gub::test::MakeLargestGame();
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = spi[sp];
    gub::FeldTyp& home = feld[t.Feldnr];
    home.Burgklasse = 2;
    t.Schweine = 500;
    gub::SetzeSpSch(sp, gub::ALSch);
    gub::SetzeSpSch(sp, gub::UnheiligeLanze);
    gub::SetzeSpSch(sp, gub::FASch);
    if (sp > 1) t.Oberherr = static_cast<int16_t>(sp / 2);
    t.Warnungen = 3;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const std::string home = std::to_string(spi[sp].Feldnr);
  const std::string other = std::to_string(spi[sp % gub::Kfg.SpielerOg + 1].Feldnr);
  return {"AL", "PL 50", "VS " + home + " 5000 300 300 100", "AR " + home + " 20 40 5",
          "UL " + home, "ST 20", "KG " + other + " 1000", "DZ " + home + " 3",
          "FU " + other + " 100000", "FA 500000", "AC " + other, "HB " + home + " 300 0 1 " + other};
}

}  // namespace

int main() {
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("19 AL", [] { gub::Proc("AL", gub::ALProc); });
  Time("20 PL", [] { gub::Proc("PL", gub::PLProc); });
  Time("37 VS", [] { gub::Proc("VS", gub::VSProc); });
  Time("38 AR", [] { gub::Proc("AR", gub::ARProc); });
  Time("39 UL", [] { gub::Proc("UL", gub::ULProc); });
  Time("63 ST", [] { gub::Proc("ST", gub::STProc); });
  Time("64 KG", [] { gub::Proc("KG", gub::KGProc); });
  Time("66 DZ", [] { gub::Proc("DZ", gub::DZProc); });
  Time("67 FUProc", gub::FUProc);
  Time("74 AC", [] { gub::Proc("AC", gub::ACProc); });
  Time("75 VTProc", gub::VTProc);
  std::printf("%-44s %8.1f ms\n", "all phases", Since(start));
  return 0;
}
