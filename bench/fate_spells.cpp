// The spell phases on the largest game (1024 tribes, 8100 fields): every
// tribe at magic level 60 with five casts queued (rabbits, gold, armour for
// its home army, swine fever and a ball lightning on its neighbour's home,
// every fourth tribe the hideout curse in place of the gold), a TF, TS and
// SG order each; then phases 90-93, 98, 99 and 115, written to the
// in-memory message file. Runs once with every tribe casting and once with
// half of them, and prints the time of each phase.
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
#include "turn/fate/dedizuza.h"
#include "turn/fate/kugelblitz.h"
#include "turn/fate/spruchrollen.h"
#include "turn/fate/terraform.h"
#include "turn/fate/wandel.h"
#include "turn/fate/zaub.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;

int casting = gub::MaxspielerOg;  // tribes 1..casting queue their casts

int Neighbour(int sp) { return sp % gub::Kfg.SpielerOg + 1; }

void MakeGame() {
  gub::test::MakeLargestGame();
  gub::GubProgrammPfad = gub::platform::ProgramDirectory();
  bool ok = false;
  gub::Spellseinlesen(ok);
  gub::AutoName = true;
  for (int sp = 1; sp <= gub::Kfg.SpielerOg; ++sp) {
    gub::SpielerTyp& t = gub::spi[sp];
    t.MN = 60;
    t.Magier = 10 + sp % 20;
    t.Schweine = 500;
    t.Spruch[1] = gub::KugelblitzZ;
    t.Spruchrolle[1] = gub::GubhortExZ;
    gub::SetzeSpSch(sp, gub::ErdenformerSch);
    gub::SetzeSpSch(sp, gub::TSSchalter);
    gub::feld[t.Feldnr + 1].Gubhortbesitzer = static_cast<int16_t>(sp);
    gub::feld[t.Feldnr + 1].Gubhortstaerke = 100;
    if (sp > casting) continue;
    const int target = gub::spi[Neighbour(sp)].Feldnr;
    const int second = sp % 4 == 0 ? gub::GubhortExZ : gub::GoldeselZ;
    const int casts[5][2] = {{gub::KaninchenZ, 0},
                             {second, second == gub::GubhortExZ ? target : 0},
                             {gub::RuestungZ, t.Feldnr},
                             {gub::ViehpestZ, target},
                             {gub::KugelblitzZ, target}};
    for (int i = 0; i < 5; ++i) {
      t.ActiveSpell[i + 1][gub::ZaubiCode] = static_cast<int16_t>(casts[i][0]);
      t.ActiveSpell[i + 1][gub::ZaubiParam] = static_cast<int16_t>(casts[i][1]);
    }
  }
}

std::vector<std::string> OrdersOf(int sp) {
  if (sp > casting) return {};
  return {"TF " + std::to_string(gub::spi[sp].Feldnr + 2),
          "TS " + std::to_string(gub::spi[Neighbour(sp)].Feldnr), "SG 3 5"};
}

void Run(int tribes) {
  casting = tribes;
  gub::bench::Prepare(MakeGame, OrdersOf);
  std::printf("%d of %d tribes casting:\n", tribes, gub::Kfg.SpielerOg);
  const Clock::time_point start = Clock::now();
  Time("90 Zbspr", gub::Zbspr);
  Time("91 KugelblitzeAusfuehren", gub::KugelblitzeAusfuehren);
  Time("92 TF", [] { gub::Proc("TF", gub::TFProc); });
  Time("93 TS", [] { gub::Proc("TS", gub::TSProc); });
  Time("98 NeuZZ", gub::NeuZZ);
  Time("99 SG", [] { gub::Proc("SG", gub::SGProc); });
  const double spells = Since(start);
  Time("115 AusdemDedizuza", gub::AusdemDedizuza);
  std::printf("%-44s %8.1f ms\n\n", "phases 90-99", spells);
}

}  // namespace

int main() {
  Run(gub::MaxspielerOg);
  Run(gub::MaxspielerOg / 2);
  return 0;
}
