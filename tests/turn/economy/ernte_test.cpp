#include "turn/economy/ernte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;
using Draws = std::vector<double>;

// Tribe 1 alone, at home on Ebene in field 1, with a price profile of 100,
// no people and no stocks; the other tribes are gone.
class ErnteTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    for (int sp = 2; sp <= 5; ++sp) spi[sp].Feldnr = 0;
    spi[1].PV = {};
    all.Zugnr = 0;
  }
  // The 150 draws of the harvest index: six for each product (upper and
  // lower bound, two for the fall, two for the rise), six more for LE.
  static Draws IndexDraws(const Draws& each, const Draws& le) {
    Draws d;
    for (int i = 1; i <= Prodzahl; ++i) d.insert(d.end(), each.begin(), each.end());
    d.insert(d.end(), le.begin(), le.end());
    return d;
  }
  // Index 100 for every product and 150 for LE (turn 0 or 1).
  static Draws NormalIndex() { return IndexDraws({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}); }
  static void RunErnte(Draws draws, const Draws& more) {
    draws.insert(draws.end(), more.begin(), more.end());
    ScriptRandom(draws);
    Ernte();
  }
  // The tribe's own harvest draws (rot, peasants, slaves) at 0.99, 0, 0, 0, 0:
  // nothing rots, nothing to harvest.
  static Draws QuietTribe() { return {0.99, 0, 0, 0, 0}; }
};

TEST_F(ErnteTest, TheHarvestIndexWidensWithTheYearsWithinItsBounds) {
  struct Case {
    const char* name;
    int32_t zugnr;
    Draws each, le;
    int16_t index, indexLE;
  };
  const std::vector<Case> table = {
      {"turn 0, no spread", 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 100, 150},
      // Z2 = 1: 9 x 9 div 10 = 8 either way.
      {"turn 1, lowest", 1, {0, 0, 0.99, 0.99, 0, 0}, {0, 0, 0.99, 0.99, 0, 0}, 92, 142},
      {"turn 1, highest", 1, {0.99, 0.99, 0, 0, 0.99, 0.99}, {0.99, 0.99, 0, 0, 0.99, 0.99}, 108, 158},
      // Z2 = 11: 100 - 89 falls to the lower bound 30 + 19, LE 150 - 89 to 50.
      {"turn 20, lower bound", 20, {0, 0.99, 0.99, 0.99, 0, 0}, {0, 0, 0.99, 0.99, 0, 0}, 49, 61},
      // Z2 = 31: 100 + 251 is held at 250 - 19.
      {"turn 60, upper bound", 60, {0.99, 0, 0, 0, 0.99, 0.99}, {0, 0, 0, 0, 0.99, 0.99}, 231, 250},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    all.Zugnr = c.zugnr;
    RunErnte(IndexDraws(c.each, c.le), QuietTribe());
    for (int i = 1; i <= Prodzahl; ++i) EXPECT_EQ(all.Ernte[i], i == LECode ? c.indexLE : c.index) << i;
  }
  // A bad harvest cuts the LE index by a quarter, rounded: 150 -> 112.5 -> 113.
  BuildWorld();
  SetzeAllSch(MieseWolkenErnte);
  RunErnte(NormalIndex(), QuietTribe());
  EXPECT_EQ(all.Ernte[LECode], 113);
  EXPECT_FALSE(LiesAllSch(MieseWolkenErnte));
}

TEST_F(ErnteTest, ProductionSitesYieldByTheirFactors) {
  struct Case {
    const char* name;
    int k;
    int16_t burg, wn;
    bool strike, lava;
    int32_t fabriken;
    Draws draws;  // a strike's draw
    Lines lines;
    int32_t yield;
    bool strikeAfter;
  };
  const std::vector<Case> table = {
      {"7 units: Trunc(7 x 0.9)", 1, 0, 0, false, false, 0, {}, {}, 6, false},
      {"with one factory", 1, 0, 0, false, false, 1, {}, {}, 12, false},
      // 7 x 2 x 1.5 = 21.
      {"castle 6 and science 100", 1, 6, 100, false, false, 0, {}, {}, 21, false},
      {"a strike goes on", 1, 0, 0, true, false, 0, {0.021}, {}, 3, true},
      {"a strike ends", 1, 0, 0, true, false, 0, {0.019},
       {"1 Försterei in Land 2 (2): Ihr habt Euren Arbeitern dort wieder Mores lehren können."}, 3,
       false},
      // Stein on Ebene: 7 x 0.9 x 1.1 = 6.9, doubled by the lava.
      {"lava doubles stone", 2, 0, 0, false, true, 0, {}, {}, 12, false},
      {"lava leaves wood", 1, 0, 0, false, true, 0, {}, {}, 6, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    FeldTyp& f = feld[2];
    f.Kontrolleur = 1;
    f.Prodstaette[c.k] = 7;
    f.Burgklasse = c.burg;
    f.HalbeKraft[c.k] = c.strike;
    if (c.lava) SetzeFeldSch(2, LavaSch);
    spi[1].WN = c.wn;
    spi[1].PV[FabrikCode] = c.fabriken;
    Draws more = c.draws;
    more.insert(more.end(), {0.99, 0, 0, 0, 0});
    RunErnte(NormalIndex(), more);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    Lines lines = TakeLines();
    lines.pop_back();  // the peasants' harvest
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(spi[1].PV[c.k], c.yield);
    EXPECT_EQ(spi[1].PZuwachs[c.k], c.yield);
    EXPECT_EQ(f.HalbeKraft[c.k], c.strikeAfter);
  }
  // A field whose controller does not exist yields nothing.
  BuildWorld();
  feld[2].Kontrolleur = 4;
  feld[2].Prodstaette[1] = 7;
  RunErnte(NormalIndex(), QuietTribe());
  EXPECT_EQ(spi[4].PV[1], 0);
}

TEST_F(ErnteTest, SnakePitsAndGoldMinesWithTheirTreasuresInOrder) {
  feld[3].Kontrolleur = 1;
  feld[3].Schlangengrube = 3;
  feld[4].Kontrolleur = 1;
  feld[4].GoldMine = 5;
  const std::string pit = "1 Die Schlangengrube in Land 3 (3) bringt 3 e Natternblut.";
  const std::string gold = "1 Aus der Goldmine in Land 4 (4) fließen 5000 Goldohren in Euren Staatsschatz.";
  const std::string harvest = "1 Eure Bauern ernten 0 LE (0.00 pro Gub).";
  struct Year {
    double draw;  // the treasure's; 15 % for 5 units
    std::string treasure;
    int32_t diamonds, rings, arkaneum;
  };
  const std::vector<Year> years = {
      {0.151, "", 0, 0, 0},  // 15.1 is not below 15
      {0.149, "1 Diamanten 100", 100, 0, 0},
      {0.1, "1 Ring", 100, 1, 0},
      {0.1, "1 Arkaneum", 100, 1, 1},
      {-1, "", 100, 1, 1},  // nothing left to find: no draw
  };
  int32_t year = 0;
  for (const Year& y : years) {
    SCOPED_TRACE(++year);
    Draws more;
    if (y.draw >= 0) more.push_back(y.draw);
    more.insert(more.end(), {0.99, 0, 0, 0, 0});
    RunErnte(NormalIndex(), more);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    Lines expected = {pit, gold};
    if (!y.treasure.empty()) expected.push_back(y.treasure);
    expected.push_back(harvest);
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(spi[1].PV[DiamantCode], y.diamonds);
    EXPECT_EQ(spi[1].PV[RingCode], y.rings);
    EXPECT_EQ(spi[1].PV[ArkaneumCode], y.arkaneum);
  }
  EXPECT_EQ(spi[1].Gold, 5 * 5000);
  EXPECT_EQ(spi[1].PV[NatternblutCode], 5 * 3);
  EXPECT_TRUE(LiesSpSch(1, KenntMinenDiamanten));
  EXPECT_TRUE(LiesSpSch(1, KenntMinenRing));
  EXPECT_TRUE(LiesSpSch(1, KenntMinenArkaneum));
  // A tribe that knows the treasure gets the short text.
  LoescheFeldSch(4, Minendiamantengefunden);
  LoescheFeldSch(4, Minenringgefunden);
  LoescheFeldSch(4, Minenarkaneumgefunden);
  RunErnte(NormalIndex(), {0.0, 0.99, 0, 0, 0, 0});
  ScriptRandom({});
  EXPECT_EQ(TakeLines(), (Lines{pit, gold, "1 Kurz Diamanten 100", harvest}));
}

TEST_F(ErnteTest, FoodRotsMagiciansGiveBloodPeasantsAndSlavesHarvest) {
  struct Case {
    const char* name;
    int32_t le, magier, bauern, sklaven;
    bool goldnatter;
    Draws draws;  // rot, [1W4], peasants r1 r2, slaves r1 r2
    Lines lines;
    int32_t leAfter, blut;
  };
  const std::vector<Case> table = {
      // 1234 x 0.27 = 333.2 rots; 1234 x 1.5 x 1.2 x 1.05 = 2332.3.
      {"peasants", 1234, 0, 1234, 0, false, {0.3, 0, 0, 0, 0},
       {"1 Von Euren alten Lebensmitteln vergammeln 333 Einheiten.",
        "1 Eure Bauern ernten 2332 LE (1.89 pro Gub)."},
       1234 - 333 + 2332, 0},
      // 3 x 0.3 < 2: nothing rots. 1.5 x 0.67 x 1.05 = 1.06.
      {"one slave", 3, 0, 0, 1, false, {0, 0, 0, 0, 0},
       {"1 Eure Bauern ernten 0 LE (0.00 pro Gub).", "1 Euer Sklave erntet 1 LE."}, 4, 0},
      // 100 x 1.5 x 0.67 x 1.05 = 105.5.
      {"slaves", 0, 0, 0, 100, false, {0, 0, 0, 0, 0},
       {"1 Eure Bauern ernten 0 LE (0.00 pro Gub).", "1 Eure Sklaven ernten 105 LE (1.05 pro Gub)."},
       105, 0},
      // The swing: (1 + 0.02 x 0.5) - 0.02 x 0 = 1.01 for the peasants.
      {"peasants' swing", 0, 0, 1000, 0, false, {0, 0, 0.5, 0, 0},
       {"1 Eure Bauern ernten 1908 LE (1.91 pro Gub)."}, 1908, 0},
      {"magicians", 0, 4, 0, 0, false, {0, 0, 0, 0, 0},
       {"1 Eure Bauern ernten 0 LE (0.00 pro Gub)."}, 0, 4},
      {"the golden adder", 0, 4, 0, 0, true, {0, 0.5, 0, 0, 0, 0},
       {"1 Eure Bauern ernten 0 LE (0.00 pro Gub)."}, 0, 7},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    SpielerTyp& t = spi[1];
    t.PV[LECode] = c.le;
    t.Magier = c.magier;
    t.Bauern = c.bauern;
    t.Sklaven = c.sklaven;
    if (c.goldnatter) SetzeSpSch(1, GoldnatterSch);
    RunErnte(NormalIndex(), c.draws);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(t.PV[LECode], c.leAfter);
    EXPECT_EQ(t.PV[NatternblutCode], c.blut);
  }
}

TEST_F(ErnteTest, WearTakesUnitsAtRandom) {
  spi[1].MN = 50;
  spi[1].WN = 39;
  FeldTyp& own = feld[2];
  own.Kontrolleur = 1;
  own.Prodstaette[3] = 3;
  own.Schlangengrube = 2;
  own.GoldMine = 2;
  FeldTyp& none = feld[3];
  none.GoldMine = 3;
  none.Schlangengrube = 1;
  // Scripted draws fall a trifle below their value: 0.041 is not below 4 %.
  ScriptRandom({0.03, 0.041, 0.5,  // sites: 4 %
                0.049, 0.051,      // the pit: (100 - 50) per mille
                0.1, 0.111,        // the mine: (99 + 50 - 39) per mille
                0.5,               // no controller: 10 %
                0.09, 0.101, 0.5});
  MinusPrd();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
  EXPECT_EQ(own.Prodstaette[3], 2);
  EXPECT_EQ(own.Schlangengrube, 1);
  EXPECT_EQ(own.GoldMine, 1);
  EXPECT_EQ(none.Schlangengrube, 1);
  EXPECT_EQ(none.GoldMine, 2);
  EXPECT_TRUE(TakeLines().empty());
}

}  // namespace
}  // namespace gub
