// Secondary-product and small trade orders as a player writes them: each
// block goes through the syntax test with the shipped table first, and only
// a block that passes reaches phases 49 to 56.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/konst.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "turn/economy/nebenprod.h"

namespace gub {
namespace {

using test::EconomyTest;

int RingCount() {
  int n = 0;
  for (int i = 1; i <= 6; ++i) n += LiesSpSch(1, Ringschalter[i]) ? 1 : 0;
  return n;
}

// Tribe 1 has what every order needs: stone and slaves for the labyrinth,
// gold, LE, wood and merchants beside 5 bazaars, a castle with 60 soldiers
// on field 2, the ingredients of Expensium, a ring and an Arkaneum with an
// archmage, ankhs and projectiles; tribe 2's army stands on field 8.
class NebenprodSyntaxTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    for (TribeSwitch s : {KenntLabyrinthSch, BProduktSch, CProduktSch, MRSch, ErzmagierSch})
      SetzeSpSch(1, s);
    SpielerTyp& t = spi[1];
    t.PV = {};
    t.PV[SteinCode] = 2500;
    t.Sklaven = 2500;
    t.Gold = 10000;
    t.PV[LECode] = 100;
    t.PV[HolzCode] = 5000;
    t.Kaufleute = 1000;
    t.Bazare = 5;
    t.PV[EisenCode] = 100;
    t.PV[SchwefelCode] = 50;
    t.PV[DiamantCode] = 50;
    t.PV[RingCode] = 1;
    t.PV[ArkaneumCode] = 1;
    t.MN = 60;
    t.WN = 99;
    t.PV[AnkhCode] = 3;
    t.PV[ProjektilCode] = 4;
    feld[2].Kontrolleur = 1;
    feld[2].Burgklasse = 1;
    feld[2].Soldaten = 60;
    feld[8].Soldaten = 10;
  }

  // The lines of a block as the orders reader stores them, through the
  // phases in their order.
  static void Phases(const std::string& block) {
    InitCmd();
    for (std::string rest = block; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      StoreCmd(Befehlszahl, "1 " + StripColons(rest.substr(0, end)));
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
    }
    Proc("LA", LAProc);
    Proc("KV", KVProc);
    Proc("RB", RBProc);
    Proc("TP", TPProc);
    PHProc();
    Proc("MR", MRProc);
    Proc("AN", ANProc);
    Proc("PJ", PJProc);
  }
};

TEST_F(NebenprodSyntaxTest, BlocksThatPassTheSyntaxTestReachTheirPhases) {
  struct Case {
    std::string block;
    int16_t syntax;
    bool (*done)();
  };
  const std::vector<Case> table = {
      {"LA", 0, [] { return LiesSpSch(1, LabyrinthSch) && spi[1].Sklaven == 0; }},
      {"LA 1", ZuvieleParameter, nullptr},
      {"KV 5", 0, [] { return spi[1].Schweine == 5 && spi[1].Gold == 9950; }},
      {"KV 1\nKV 1", ZuvielGleicheBefehle, nullptr},
      {"RB 3", 0, [] { return spi[1].Bazare == 8 && spi[1].Kaufleute == 952; }},
      {"RB 0", Syntaxfehler, nullptr},
      {"RB 100", Syntaxfehler, nullptr},  // 6000 merchants
      {"TP 2", 0, [] { return LiesFeldSch(2, Scheinfrosch); }},
      {"TP 8", Syntaxfehler, nullptr},  // not the tribe's
      {"TP 2\nTP 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"PH 11 5 12 0 13 5", 0, [] { return spi[1].PV[ExpensiumCode] == 5; }},
      {"PH 11 10 16 1", 0,
       [] { return spi[1].PV[ExpensiumCode] == 10 && spi[1].PV[RingCode] == 1; }},
      // The table knows products up to 24; the handler refuses 21..24.
      {"PH 21 1", 0, [] { return spi[1].PV[KroneCode] == 0 && spi[1].PV[RingCode] == 1; }},
      {"PH 25 1", Syntaxfehler, nullptr},
      {"PH 11 1 12 1 13 1 14", ZuvieleParameter, nullptr},
      {"PH 11 1\nPH 11 2", ZuvielGleicheBefehleMitErstParam, nullptr},
      {"PH 11 1\nPH 12 1\nPH 13 1", 0, [] { return spi[1].PV[ExpensiumCode] == 1; }},
      {"PH 11 1\nPH 12 1\nPH 13 1\nPH 14 1", ZuvielGleicheBefehle, nullptr},
      {"MR", 0, [] { return RingCount() == 1 && spi[1].PV[RingCode] == 0; }},
      {"AN 8\nAN 8", 0, [] { return feld[8].Ankhs == 2 && spi[1].PV[AnkhCode] == 1; }},
      {"AN 37", Syntaxfehler, nullptr},
      {"PJ 8", 0,
       [] { return LiesFeldSch(8, ProjektilSchalter) && spi[1].PV[ProjektilCode] == 4; }},
      {"PJ 0", Syntaxfehler, nullptr},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.block);
    BuildWorld();
    ASSERT_EQ(ShippedSyntax(c.block), c.syntax);
    if (c.syntax != 0) continue;
    Phases(c.block);
    EXPECT_TRUE(c.done());
  }
}

}  // namespace
}  // namespace gub
