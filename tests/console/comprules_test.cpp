// Rules of the order generator at their gates, with scripted draws: the
// line written and the accounts after it.
#include <gtest/gtest.h>

#include <string>

#include "console/comp.h"
#include "console/compheer.h"
#include "console/compwirt.h"
#include "console_fixture.h"
#include "game/dekl.h"
#include "game/rout1.h"
#include "support/game_world.h"

namespace gub {

namespace {

class CompRulesTest : public test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    SmallWorld();
    Kfg.MaxZuege = 50;
    all.Zugnr = 4;
    ResetComp();
  }
  void TearDown() override {
    ScriptRandom({});
    ResetComp();
    ConsoleTest::TearDown();
  }
  void Konten(int sp) {
    GenerationsWerteSetzen();
    KontenSetzen(sp);
  }
};

// 5000 gold: the first branch computes 750 and writes nothing; the second
// raises a level-0 magic to 10.
TEST_F(CompRulesTest, MagicLevelBranches) {
  struct Fall {
    double u;
    std::string tail;
    int64_t gold;
  };
  const Fall faelle[] = {{0.1, "", 5000}, {0.9, "SM 10 1200\n", 3800}};
  for (const Fall& f : faelle) {
    ResetComp();
    spi[1].Gold = 5000;
    Konten(1);
    ScriptRandom({f.u});
    Magielevel(1);
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.u;
    EXPECT_EQ(ProdKonto[0], f.gold) << f.u;
  }
}

// A home castle of class 2 costs 9500 gold and 150 stone, with more than
// 11500 gold, more than 150 stone and 3 vassals.
TEST_F(CompRulesTest, HomeCastleAtItsGates) {
  struct Fall {
    int32_t gold, stein;
    int16_t vasallen;
    std::string tail;
  };
  const Fall faelle[] = {{11501, 151, 3, "EB 1\n"},
                         {11500, 151, 3, ""},
                         {11501, 150, 3, ""},
                         {11501, 151, 2, ""}};
  for (const Fall& f : faelle) {
    ResetComp();
    feld[1].Burgklasse = 2;
    spi[1].Gold = f.gold;
    spi[1].PV[SteinCode] = f.stein;
    spi[1].UnterhZahl = f.vasallen;
    Konten(1);
    BurgDaheim(1);
    EXPECT_EQ(Befehlsanhang(), f.tail) << f.gold << " " << f.stein << " " << f.vasallen;
    if (!f.tail.empty()) {
      EXPECT_EQ(ProdKonto[0], 2001);
      EXPECT_EQ(ProdKonto[SteinCode], 1);
    }
  }
}

// A campaign target 4 columns and 2 rows away: two diagonal steps, then two
// along the row; the rest of the budget goes back to the gold.
TEST_F(CompRulesTest, MarchRouteAndBudgetReturned) {
  test::MakeWorld(6, 6, 2);
  test::PlaceTribe(1, 1);
  test::PlaceTribe(2, 17);
  all.Zugnr = 4;
  Kfg.MaxZuege = 50;
  LoescheSpSch(1, Menschschalter);
  feld[1].Soldaten = 100;
  spi[1].Gold = 10000;
  ResetComp();
  Konten(1);
  BuendnisFZ[1][1] = 1;  // it leads
  BuendnisFZ[1][2] = 17;
  Soeldnerbudget = 1000;
  ProdKonto[0] = 10000;
  // distance test, marching soldiers r(100) = 50, mercenary gold 0
  ScriptRandom({0.0, 0.5, 0.0});
  Heerzug(1);
  EXPECT_EQ(Befehlsanhang(), "HB 1 50 0 3 8 15 16 17\n");
  // supply (0 + 50) × 0.4 × 3^5, the power taken as e^(5 ln 3), a hair
  // above 4860, so 4861 rounded up; the budget of 1000 returns
  EXPECT_EQ(ProdKonto[0], 10000 - 4861 + 1000);
}

}  // namespace

}  // namespace gub
