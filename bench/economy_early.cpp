// The turn's first economy phases on the largest game (1024 tribes, 8100
// fields): the per-turn initialisation with its generators, the early
// orders of every tribe (spells, scrolls, garrotte, anti-magic, temple,
// sphere, food, pigs, pay) and the yearly upkeep with its snake pits,
// written to the in-memory message file. Prints the time of each phase.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/md.h"
#include "game/rout1.h"
#include "phase_timer.h"
#include "turn/economy/abzuege.h"
#include "turn/economy/fruehbef.h"
#include "turn/economy/jahresinit.h"

namespace {

using gub::bench::Clock;
using gub::bench::Since;
using gub::bench::Time;
using gub::feld;
using gub::spi;

constexpr int kTribes = 1024;
constexpr int kFields = 8100;

// Every tribe at home on every seventh field with people, stocks, spells
// and an army; a quarter of the map forest, a tenth mountains, some lakes.
void MakeGame() {
  gub::Kfg.Breit = 90;
  gub::Kfg.Hoch = 90;
  gub::Kfg.FeldOg = kFields;
  gub::Kfg.SpielerOg = kTribes;
  bool ok = false;
  gub::PrepareHeap(kFields, kTribes, ok);
  for (int f = 1; f <= kFields; ++f) {
    feld[f].Terrainart = f % 4 == 0 ? gub::Wald : f % 10 == 0 ? gub::Gebirge
                                                : f % 97 == 0 ? gub::See
                                                              : gub::Ebene;
    feld[f].Landname = "Land " + std::to_string(f);
  }
  gub::Zaubi[1] = gub::ZauberspruchTyp{gub::AntimagieZ, "ANTIMAGIE", 50, 9, 0, gub::Friedlich, false};
  gub::Spellanzahl = 1;
  for (int sp = 1; sp <= kTribes; ++sp) {
    const int home = sp * 7;
    gub::SpielerTyp& t = spi[sp];
    t.Spielernr = static_cast<int16_t>(sp);
    t.Feldnr = static_cast<int16_t>(home);
    t.Spielername = "Stamm " + std::to_string(sp);
    feld[home].Terrainart = gub::Ebene;
    feld[home].Spielernr = t.Spielernr;
    feld[home].Kontrolleur = t.Spielernr;
    feld[home].Soldaten = 500;
    feld[home + 1].Kontrolleur = t.Spielernr;
    feld[home + 1].Soldaten = 200;
    feld[home + 1].Schlangengrube = 1;
    gub::SetzeSpSch(sp, gub::Menschschalter);
    gub::SetzeSpSch(sp, gub::GGSchalter);
    gub::SetzeSpSch(sp, gub::SUSchalter);
    gub::SetzeSpSch(sp, gub::Soldatenboost);
    t.Gold = 20000;
    t.PV[gub::LECode] = 1500;
    t.PV[gub::NatternblutCode] = 200;
    t.PV[gub::DiamantCode] = 60;
    t.PV[gub::SchwefelCode] = 60;
    t.Bauern = 1000;
    t.Sklaven = 30;
    t.Magier = 12;
    t.MN = 60;
    t.Priester = 20;
    t.Glaube = 50;
    t.Wissenschaftler = 40;
    t.WN = 40;
    t.Kaufleute = 30;
    t.Schweine = 100;
    t.Spruch = {{gub::AntimagieZ, 21, 22, 0, 0}};
    t.Spruchrolle[1] = 23;
  }
}

std::vector<std::string> OrdersOf(int sp) {
  const std::string other = std::to_string((sp % kTribes + 1) * 7);
  std::vector<std::string> o = {
      "ZZ " + std::to_string(sp % 8 == 0 ? gub::AntimagieZ : 21) + " 0", "ZZ 22 " + other,
      "SR 23 " + other, "GG " + other};
  if (sp % 5 == 0) o.push_back("PT");
  for (const char* rest : {"SU", "KL 300", "SV 20", "ZU 1"}) o.push_back(rest);
  return o;
}

}  // namespace

int main() {
  gub::ResetGameTables();
  gub::AutoName = true;
  gub::bench::Prepare(MakeGame, OrdersOf);
  const Clock::time_point start = Clock::now();
  Time("3  DataInit", gub::DataInit);
  Time("6  ZZ, SR", [] {
    gub::Proc("ZZ", gub::Zaubimerk);
    gub::Proc("SR", gub::Rollenmerk);
  });
  Time("7  GG", [] { gub::Proc("GG", gub::GGProc); });
  Time("8  AntimagieAussprechen", gub::AntimagieAussprechen);
  Time("9  PT", [] { gub::Proc("PT", gub::PluenTemp); });
  Time("10 SU", [] { gub::Proc("SU", gub::SUProc); });
  Time("11 KL", [] { gub::Proc("KL", gub::KaufLeb); });
  Time("12 SV", [] { gub::Proc("SV", gub::SVProc); });
  Time("13 ZU", [] { gub::Proc("ZU", gub::ZUProc); });
  Time("14 AutomAbb", gub::AutomAbb);
  std::printf("%-44s %8.1f ms\n", "phases 3 and 6..14", Since(start));
  return 0;
}
