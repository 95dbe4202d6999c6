// Export, caravan, production and secondary-product orders as a player
// writes them: each line goes through the syntax test with the shipped
// table first, and only a line that passes reaches its phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "turn/economy/export.h"
#include "turn/economy/karawane.h"

namespace gub {
namespace {

using test::EconomyTest;

class HandelSyntaxTest : public EconomyTest {
 protected:
  // Tribe 1 gets the gold, wood, blood and scroll 7 that the cases spend, a class 2 castle with 10
  // soldiers, spell 7 in the spell table, and the XR and boosted-caravan switches.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    CompleteWorld();
    SpielerTyp& t = spi[1];
    t.Gold = 10000;
    t.PV[HolzCode] = 100;
    t.PV[NatternblutCode] = 2;
    t.Spruchrolle[1] = 7;
    feld[1].Burgklasse = 2;
    feld[1].Soldaten = 10;
    Spellanzahl = 1;
    Zaubi[1].Nummer = 7;
    Zaubi[1].Name = "Feuerball";
    SetzeSpSch(1, XRSch);
    SetzeSpSch(1, BoostkarawanenSch);
  }
  struct Case {
    std::string order;
    int16_t syntax;
    // phase runs the handler through Proc against the stored command; done checks its effect
    // afterwards.
    std::function<void()> phase;
    std::function<bool()> done;
  };
  void Run(const std::vector<Case>& table) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.order);
      BuildWorld();
      ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
      if (c.syntax != 0) continue;
      InitCmd();
      StoreCmd(Befehlszahl, "1 " + c.order);
      // Five draws are scripted for the phase, and the script is emptied before done runs, so
      // leftovers never reach the next case.
      ScriptRandom({0.5, 0.99, 0.0, 0.99, 0.99});
      c.phase();
      ScriptRandom({});
      EXPECT_TRUE(c.done());
    }
  }
};

// Per the expected gold, the boosted caravan of 2000 to field 8 brings 4131 back. HI and KA pass
// the syntax test but leave the gold unchanged.
TEST_F(HandelSyntaxTest, ExportsAndCaravans) {
  const auto xp = [] { Proc("XP", XPProc); };
  const auto xr = [] { Proc("XR", XRProc); };
  Run({
      {"XP 8 0 100", 0, xp, [] { return spi[2].Gold == 100; }},
      {"XP 8 1 0", 0, xp, [] { return spi[1].Trampelpfad[1] == 2; }},
      {"XP 8 0 100 3", 0, xp, [] { return spi[2].Gold == 100; }},
      {"XP 37 0 100", Syntaxfehler, nullptr, nullptr},
      {"XP 8 25 100", Syntaxfehler, nullptr, nullptr},
      {"XR 8 7", 0, xr, [] { return spi[2].Spruchrolle[1] == 7; }},
      {"XR 8 5", Syntaxfehler, nullptr, nullptr},
      // A boosted caravan carries more than the plain limit of 1000.
      {"KW 8 2000 0", 0, KWProc, [] { return spi[1].Gold == 10000 - 2000 + 4131; }},
      {"KW 8 100 0 1", ZuvieleParameter, nullptr, nullptr},
      {"KW 37 100 0", Syntaxfehler, nullptr, nullptr},
      {"HI 1 8 5", 0, KWProc, [] { return spi[1].Gold == 10000; }},
      {"HI 1 0 5", Syntaxfehler, nullptr, nullptr},
      {"KA 8 15 0 22", 0, KWProc, [] { return spi[1].Gold == 10000; }},  // needs switch 78
  });
}

}  // namespace
}  // namespace gub
