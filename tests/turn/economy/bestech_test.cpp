/*
 * Tests the bribery order BB and the caravan boost order BK. Through BBProc, tribe 1 works on the
 * advisers of the tribe holding a field. The first call sets a demand in gold or goods and marks
 * it as told; the year-end reset in YearEnd makes it due. The next call pays it and either sets a
 * new demand or makes the advisers willing, and a call after that paralyses the victim. Campaign
 * state lives in the victim's Bestecher, Bestechware and Bestechmenge fields and in its switches,
 * while random draws are scripted so that demands and decisions come out fixed.
 */
#include "turn/economy/bestech.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/konst.h"
#include "game/rout1.h"
#include "game/vokabel.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 bribes the advisers of tribe 2 (home field 8).
class BestechTest : public EconomyTest {
 protected:
  // Tribe 1 starts knowing BB, with 10000 G and an envy score of 5000.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    SetzeSpSch(1, BBSch);
    spi[1].Gold = 10000;
    spi[1].Gollumpunktzahl = 5000;
  }
  // The year-end reset as it moves a campaign on.
  static void YearEnd(int V) {
    // A demand told this year becomes due; one still due at the next reset was not paid, so the
    // campaign is dropped. Paralysis lasts only until the next reset.
    if (LiesSpSch(V, WarenMitgeteilt)) {
      LoescheSpSch(V, WarenMitgeteilt);
      SetzeSpSch(V, WarenMuessenRollen);
    } else if (LiesSpSch(V, WarenMuessenRollen)) {
      LoescheSpSch(V, WarenMuessenRollen);
      spi[V].Bestecher = 0;
      spi[V].Bestechware = 0;
      spi[V].Bestechmenge = 0;
    }
    LoescheSpSch(V, Laehmung);
  }
};

TEST_F(BestechTest, RefusalsBeforeAnyCampaign) {
  struct Case {
    std::string c;
    bool knowsBB;
    int otherBriber;  // tribe 2's Bestecher before
    Lines lines;
  };
  // Refusals: BB not known, an empty field, the briber's own field, another briber already there,
  // and fields out of range; none of them changes the victim, its switches or the briber's gold.
  const std::vector<Case> table = {
      {"8", false, 0, {"1 Kein Befehl BB"}},
      {"3", true, 0, {"1 Niemand in 3 Land 3 (3)"}},
      {"1", true, 0, {"1 Eigen 1"}},
      {"8", true, 3, {"1 Anders 8"}},
      {"37", true, 0, {"9998 Spieler 1, Befehl BB: Landstrich 37 ist ungültig."}},
      {"0", true, 0, {"9998 Spieler 1, Befehl BB: Landstrich 0 ist ungültig."}},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.c);
    BuildWorld();
    if (!k.knowsBB) LoescheSpSch(1, BBSch);
    spi[2].Bestecher = static_cast<int16_t>(k.otherBriber);
    BBProc(1, k.c);
    EXPECT_EQ(TakeLines(), k.lines);
    EXPECT_EQ(spi[2].Bestecher, k.otherBriber);
    EXPECT_FALSE(LiesSpSch(2, WarenMitgeteilt));
    EXPECT_EQ(spi[1].Gold, 10000);
  }
  // A field whose home tribe is gone counts as empty.
  BuildWorld();
  // Field 3 names tribe 4, whose home field no longer names it, so BB sees no one there.
  feld[3].Spielernr = 4;
  feld[test::kHome[4]].Spielernr = 0;
  BBProc(1, "3");
  EXPECT_EQ(TakeLines(), (Lines{"1 Niemand in 3 Land 3 (3)"}));
}

// One campaign over three years: the demand, a payment that brings a new
// demand, a payment that makes the advisers willing, then the paralysis.
TEST_F(BestechTest, CampaignOverThreeYearsEndsInParalysis) {
  // Year 1: 1000 + 0 x 5000 + 10 x 500 = 6000, gold.
  ScriptRandom({0.0, 0.0});
  // Two draws decide the first demand, and both must be used.
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Die Berater von Stamm 2 sind ganz Ohr - ganz Goldohr sozusagen.",
                   "1 Bestechen klingt ihnen gar süß. Gegen eine kleine bescheidene Zuwendung "
                   "sind sie gerne bereit, über Euren Vorschlag nachzudenken. Sie verlangen:",
                   "1 6000 Goldohren."}));
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(spi[2].Bestecher, 1);
  EXPECT_EQ(spi[2].Bestechware, 0);
  EXPECT_EQ(spi[2].Bestechmenge, 6000);
  // The demand is marked as told but not due, so a second BB in the same year does nothing and
  // takes no gold.
  EXPECT_TRUE(LiesSpSch(2, WarenMitgeteilt));
  // Again in the same year: the demand is not due yet.
  BBProc(1, "8");
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(spi[1].Gold, 10000);

  // Year 2: paid; 0.25 x 7000 is not above 5000 - 3000, so a new demand
  // of 400 + 2500 + 5000.
  YearEnd(2);
  ScriptRandom({0.25, 0.5, 0.05});
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Die Berater von Stamm 2 nehmen Eure Goldohren dankend entgegen.",
                   "1 Wenn Ihr nun noch den Beratern folgendes liefern könntet, wären sie mit "
                   "Sicherheit ganz auf Eurer Seite (\"mit Sicherheit\" sagen sie, aber meinen "
                   "sie es auch so?):",
                   "1 7900 Goldohren."}));
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // 6000 of the 10000 G are paid.
  EXPECT_EQ(spi[1].Gold, 4000);
  EXPECT_EQ(spi[2].Bestechmenge, 7900);
  EXPECT_TRUE(LiesSpSch(2, WarenMitgeteilt));
  EXPECT_TRUE(LiesSpSch(2, WurdeSchonBestochen));
  EXPECT_FALSE(LiesSpSch(2, WarenMuessenRollen));

  // Year 3: paid once before, so willing whatever the draw.
  YearEnd(2);
  // Gold is raised to 8000 so that the 7900 demand can be paid, leaving 100.
  spi[1].Gold = 8000;
  ScriptRandom({0.0});
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Die Berater von Stamm 2 nehmen Eure Goldohren dankend entgegen.",
                   "1 Die Verräter sind nun willens, dank Eurer großzügigen Geschenke beim "
                   "nächsten Befehl BB 8 ihren Herrn nach Kräften zu behindern.",
                   "2 Warnung"}));
  EXPECT_EQ(spi[1].Gold, 100);
  // The willing advisers wait for paralysis; the demand amount is cleared while Bestecher still
  // names tribe 1, and tribe 2 gets a warning line.
  EXPECT_TRUE(LiesSpSch(2, WartetAufLaehmung));
  EXPECT_EQ(spi[2].Bestechmenge, 0);
  EXPECT_EQ(spi[2].Bestecher, 1);

  // Willing advisers wait over the year's end; the next BB paralyses.
  YearEnd(2);
  // No draws are scripted, so the paralysis step must take none.
  ScriptRandom({});
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(), (Lines{"2 Fies durch Stamm 1", "1 Vollzug bei Stamm 2", "2 Gelähmt",
                                "2 Entdeckt BB", "2 Befehl BB"}));
  EXPECT_TRUE(LiesSpSch(2, Laehmung));
  EXPECT_FALSE(LiesSpSch(2, WartetAufLaehmung));
  // Tribe 2 did not know BB and learns it by being paralysed; the campaign ends with Bestecher 0.
  EXPECT_TRUE(LiesSpSch(2, BBSch));
  EXPECT_EQ(spi[2].Bestecher, 0);
  // A victim that knew the order is only paralysed.
  SetzeSpSch(2, WartetAufLaehmung);
  spi[2].Bestecher = 1;
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(), (Lines{"2 Fies durch Stamm 1", "1 Vollzug bei Stamm 2", "2 Gelähmt"}));
}

TEST_F(BestechTest, PaymentOfTheDueDemand) {
  struct Case {
    const char* name;
    int16_t ware;
    int32_t menge, gold, eisen, gollum;
    std::vector<double> draws;
    Lines lines;
    int32_t goldAfter, eisenAfter;
    int16_t briberAfter;
    bool willing;
  };
  const std::vector<Case> table = {
      {"gold short", 0, 6000, 5999, 0, 0, {},
       {"1 Ihr habt nicht genügend Gold, um die Berater von Stamm 2 zufriedenzustellen.",
        "1 Die Bestechungskampagne in Land 8 (8) ist damit beendet."},
       5999, 0, 0, false},
      {"goods short", EisenCode, 50, 9000, 49, 0, {},
       {"1 Ihr habt nicht genügend Einheiten Eisen, um die Berater von Stamm 2 "
        "zufriedenzustellen.",
        "1 Die Bestechungskampagne in Land 8 (8) ist damit beendet."},
       9000, 49, 0, false},
      // Below an envy score of 3000 the advisers are always willing.
      {"goods paid, low envy", EisenCode, 50, 9000, 60, 2999, {0.0},
       {"1 Die Berater von Stamm 2 nehmen Eure Geschenke dankend entgegen.",
        "1 Die Verräter sind nun willens, dank Eurer großzügigen Geschenke beim nächsten "
        "Befehl BB 8 ihren Herrn nach Kräften zu behindern.",
        "2 Warnung"},
       9000, 10, 1, true},
      // From 10000 on never: the new demand is gold, 900 + 0 + 5000.
      {"gold paid, high envy", 0, 0, 9000, 0, 10000, {0.9999, 0.0, 0.0},
       {"1 Die Berater von Stamm 2 nehmen Eure Goldohren dankend entgegen.",
        "1 Wenn Ihr nun noch den Beratern folgendes liefern könntet, wären sie mit "
        "Sicherheit ganz auf Eurer Seite (\"mit Sicherheit\" sagen sie, aber meinen sie es "
        "auch so?):",
        "1 5900 Goldohren."},
       9000, 0, 1, false},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    spi[1].Gold = k.gold;
    spi[1].PV[EisenCode] = k.eisen;
    spi[1].Gollumpunktzahl = k.gollum;
    // Every case starts with a due demand from tribe 1 against tribe 2.
    spi[2].Bestecher = 1;
    spi[2].Bestechware = k.ware;
    spi[2].Bestechmenge = k.menge;
    SetzeSpSch(2, WarenMuessenRollen);
    ScriptRandom(k.draws);
    BBProc(1, "8");
    EXPECT_EQ(TakeLines(), k.lines);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);
    ScriptRandom({});
    // A failed payment ends the campaign without taking anything; a payment in goods takes the
    // units but no gold.
    EXPECT_EQ(spi[1].Gold, k.goldAfter);
    EXPECT_EQ(spi[1].PV[EisenCode], k.eisenAfter);
    EXPECT_EQ(spi[2].Bestecher, k.briberAfter);
    EXPECT_EQ(LiesSpSch(2, WartetAufLaehmung), k.willing);
    EXPECT_FALSE(LiesSpSch(2, WarenMuessenRollen));
  }
  // A demand outside its range in the record is not touched.
  BuildWorld();
  spi[2].Bestecher = 1;
  spi[2].Bestechware = 12;
  SetzeSpSch(2, WarenMuessenRollen);
  BBProc(1, "8");
  EXPECT_EQ(TakeLines(), (Lines{"9998 Spieler 1, Befehl BB: Zahl 12 ist ungültig."}));
  EXPECT_EQ(spi[2].Bestecher, 1);
  EXPECT_TRUE(LiesSpSch(2, WarenMuessenRollen));
}

TEST_F(BestechTest, DemandInGoodsTriesUpToNinetyNineTimes) {
  const double unit = RealPreis(1, EisenCode, 1);
  ASSERT_GT(unit, 0);
  // Wert 6000: the units of Eisen at the briber's price, rounded up, plus one.
  const int32_t need = static_cast<int32_t>(std::ceil(6000 / unit)) + 1;
  // Holding exactly the needed units, the second draw, 0.35, picks Eisen and is kept, so only two
  // draws are used.
  spi[1].PV[EisenCode] = need;
  ScriptRandom({0.0, 0.35});
  int32_t Ware = -1, Menge = -1;
  MacheEinAngebot(1, 2, Ware, Menge);
  EXPECT_EQ(Ware, EisenCode);
  EXPECT_EQ(Menge, need);
  EXPECT_EQ(spi[2].Bestechware, EisenCode);
  EXPECT_EQ(spi[2].Bestechmenge, need);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  // Never held: all 99 tries are drawn and the last one stays.
  spi[1].PV[EisenCode] = need - 1;
  std::vector<double> draws(100, 0.35);
  // The first draw plays the same part as in the call above; the 99 after it are the goods tries.
  draws[0] = 0.0;
  draws[99] = 0.45;  // Salz, never held either
  ScriptRandom(draws);
  MacheEinAngebot(1, 2, Ware, Menge);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(Ware, SalzCode);
  EXPECT_EQ(spi[2].Bestechware, SalzCode);
  // Menge follows the same rule as for Eisen: the units at tribe 1's Salz price, rounded up, plus
  // one.
  EXPECT_EQ(Menge, static_cast<int32_t>(std::ceil(6000 / RealPreis(1, SalzCode, 1))) + 1);
  ScriptRandom({});
}

TEST_F(BestechTest, BKPaysGoldAndCarts) {
  struct Case {
    bool knows;
    int32_t gold, karren;
    Lines lines;
    int32_t goldAfter, karrenAfter;
    bool boost;
  };
  // BK needs its switch, 50000 G and 250 carts; a case that falls short changes nothing, while a
  // full one spends exactly those amounts and sets the boost switch.
  const std::vector<Case> table = {
      {false, 60000, 300, {"1 Kein Befehl BK"}, 60000, 300, false},
      {true, 49999, 300, {"1 BK: Ihr habt nicht die erforderlichen 50000 Goldohren."}, 49999, 300,
       false},
      {true, 60000, 249, {"1 BK: Ihr habt nicht die erforderlichen 250 Karren."}, 60000, 249,
       false},
      {true, 50000, 250,
       {"1 Ihr könnt ab sofort die Karawanen mit bis zu 3000 Goldohren beladen. "
        "KA-Karawanen werden automatisch mit dieser Summe verschickt."},
       0, 0, true},
  };
  for (const Case& k : table) {
    BuildWorld();
    if (k.knows) SetzeSpSch(1, KenntBoostKarawanenSch);
    spi[1].Gold = k.gold;
    spi[1].PV[KarrenCode] = k.karren;
    BKProc(1, "");
    EXPECT_EQ(TakeLines(), k.lines);
    EXPECT_EQ(spi[1].Gold, k.goldAfter);
    EXPECT_EQ(spi[1].PV[KarrenCode], k.karrenAfter);
    EXPECT_EQ(LiesSpSch(1, BoostkarawanenSch), k.boost);
  }
}

}  // namespace
}  // namespace gub
