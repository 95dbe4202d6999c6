// The early orders as a player writes them: each line goes through the
// syntax test with the shipped table first, and only a line that passes
// reaches its handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/check.h"
#include "game/dekl.h"
#include "support/economy_world.h"
#include "turn/economy/fruehbef.h"

namespace gub {
namespace {

using test::EconomyTest;

class FruehbefSyntaxTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    all.Spielnr = 5;
    Kfg.MaxZuege = 50;
    Zaubi[1] = ZauberspruchTyp{7, "SPRUCH", 0, 0, 1, Friedlich, false};
    Spellanzahl = 1;
    SpielerTyp& t = spi[1];
    t.Spruch[1] = 7;
    t.Spruchrolle[1] = 7;
    SetzeSpSch(1, GGSchalter);
    SetzeSpSch(1, SUSchalter);
    SetzeSpSch(1, Soldatenboost);
    t.PV[NatternblutCode] = 100;
    t.MN = 10;
    t.Magier = 5;
    t.Gold = 100000;
    t.PV[DiamantCode] = 50;
    t.PV[SchwefelCode] = 50;
    t.Glaube = 10;
    t.Schweine = 10;
  }

};

TEST_F(FruehbefSyntaxTest, LinesThatPassTheSyntaxTestReachTheirHandlers) {
  struct Case {
    std::string order;
    int16_t syntax;  // the syntax test's result
    bool (*done)();  // what the handler did, for a line that passed
  };
  const std::vector<Case> table = {
      {"ZZ 7 3", 0, [] { return spi[1].ActiveSpell[1][ZaubiCode] == 7; }},
      {"ZZ 7", 0, [] { return spi[1].ActiveSpell[1][ZaubiParam] == 0; }},
      {"ZZ 7 37", Syntaxfehler, nullptr},  // the parameter is a field: 36 on this map
      {"ZZ 8 3", Syntaxfehler, nullptr},   // not in the spell table
      {"ZZ 7 3 1", ZuvieleParameter, nullptr},
      {"SR 7 3", 0, [] { return spi[1].Spruchrolle[1] == 0; }},
      {"GG 8", 0, [] { return spi[1].Magier == 0; }},
      {"GG 37", Syntaxfehler, nullptr},
      {"GG 0", Syntaxfehler, nullptr},
      {"PT", 0, [] { return spi[1].Glaube == 0; }},
      {"PT 3", ZuvieleParameter, nullptr},
      {"SU", 0, [] { return LiesSpSch(1, Unverletzlich); }},
      {"KL 0", 0, [] { return spi[1].Gold == 100000; }},
      {"KL 50", 0, [] { return spi[1].PV[LECode] == 50; }},
      {"SV 15", 0, [] { return spi[1].Schweine == 0; }},
      {"ZU 1", 0, [] { return spi[1].ZusatzUnterhalt == 1; }},
      {"ZU 100", 0, [] { return spi[1].ZusatzUnterhalt == 6; }},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.order);
    BuildWorld();
    ASSERT_EQ(ShippedSyntax(c.order), c.syntax);
    if (c.syntax != 0) continue;
    InitCmd();
    StoreCmd(Befehlszahl, "1 " + c.order);
    Proc("ZZ", Zaubimerk);
    Proc("SR", Rollenmerk);
    Proc("GG", GGProc);
    Proc("PT", PluenTemp);
    Proc("SU", SUProc);
    Proc("KL", KaufLeb);
    Proc("SV", SVProc);
    Proc("ZU", ZUProc);
    EXPECT_TRUE(c.done());
  }
}

TEST_F(FruehbefSyntaxTest, OneOfEachPerYearButUpToFiveSpells) {
  EXPECT_EQ(ShippedSyntax("GG 8\nGG 15"), ZuvielGleicheBefehle);
  EXPECT_EQ(ShippedSyntax("KL 5\nKL 5"), ZuvielGleicheBefehle);
  EXPECT_EQ(ShippedSyntax("ZZ 7 1\nZZ 7 2"), ZuvielGleicheBefehleMitErstParam);
  EXPECT_EQ(ShippedSyntax("ZZ 7 1\nSR 7 2"), 0);
}

}  // namespace
}  // namespace gub
