/*
 * Tests DataInit, the setup at the start of each year. It places mystic fields, gold exchanges,
 * snake pits, gold mines and the Vodarevu island on fitting fields, and runs one-time conversions
 * that are guarded by game switches. It also resets yearly field and tribe counters, caps MN, and
 * fills unset price profile entries and market factors. Most tests run DataInit twice to show
 * which steps repeat each year and which stay done once a switch or value is set. The fixture's
 * helpers count fields by switch or by IsMystic over fields 1 to Kfg.FeldOg.
 */
#include "turn/economy/jahresinit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/economy_world.h"
#include "ui/bastool.h"

namespace gub {
namespace {

using test::EconomyTest;
using test::kHome;

class DataInitTest : public EconomyTest {
 protected:
  // Field numbers run from 1 to Kfg.FeldOg inclusive.
  static int CountFields(FieldSwitch s) {
    int n = 0;
    for (int f = 1; f <= Kfg.FeldOg; ++f)
      if (LiesFeldSch(f, s)) ++n;
    return n;
  }
  static int CountMystic() {
    int n = 0;
    for (int f = 1; f <= Kfg.FeldOg; ++f)
      if (IsMystic(f)) ++n;
    return n;
  }
};

// ---- World features -------------------------------------------------------------

TEST_F(DataInitTest, ThirtyByThirtyMapGetsTwentyMysticFieldsAndTwentyTwoExchanges) {
  // The five homes lie on fields 150, 300, 450, 600 and 750. The loops below then make fields 1 to
  // 500 unfit through water, volcanoes or castles, so the 20 mystic fields and 22 exchanges must
  // come from the rest.
  test::MakeWorld(30, 30, 5);
  for (int sp = 1; sp <= 5; ++sp) test::PlaceTribe(sp, sp * 150);
  // Fields that never qualify: water, volcanoes, castles.
  for (int f = 1; f <= 300; ++f) feld[f].Terrainart = See;
  for (int f = 301; f <= 400; ++f) feld[f].Terrainart = Vulkan;
  for (int f = 401; f <= 500; ++f) feld[f].Burgklasse = 1;
  DataInit();
  EXPECT_EQ(MystikOg(), 20);
  EXPECT_EQ(CountMystic(), 20);
  EXPECT_EQ(CountFields(GoldboersenSch), 22);
  for (int f = 1; f <= Kfg.FeldOg; ++f) {
    SCOPED_TRACE(f);
    int kinds = 0;
    // The mystic kinds are the consecutive switches MystikfeldWa to MystikfeldSchn, and a field
    // carries at most one of them.
    for (int s = MystikfeldWa; s <= MystikfeldSchn; ++s)
      if (LiesFeldSch(f, static_cast<FieldSwitch>(s))) ++kinds;
    EXPECT_LE(kinds, 1);
    // Mystic fields need a habitable terrain, no castle and no owner. Exchanges need a habitable
    // terrain and no owner.
    if (IsMystic(f)) {
      EXPECT_TRUE(Bewohnbar(feld[f].Terrainart));
      EXPECT_EQ(feld[f].Burgklasse, 0);
      EXPECT_EQ(feld[f].Spielernr, 0);
    }
    if (LiesFeldSch(f, GoldboersenSch)) {
      EXPECT_TRUE(Bewohnbar(feld[f].Terrainart));
      EXPECT_EQ(feld[f].Spielernr, 0);
    }
  }
  EXPECT_TRUE(LiesAllSch(Goldboerseninitialisiert));
}

// A 6 x 6 map allows four mystic fields. DataInit adds only the two that are missing and keeps the
// existing ones with their kinds.
TEST_F(DataInitTest, MysticFieldsAreOnlyTopUpToTheCap) {
  // Two of the four mystic fields of a 6 x 6 map are there already.
  SetzeFeldSch(2, MystikfeldRue);
  SetzeFeldSch(3, MystikfeldSchn);
  DataInit();
  EXPECT_EQ(CountMystic(), 4);
  EXPECT_TRUE(LiesFeldSch(2, MystikfeldRue));
  EXPECT_TRUE(LiesFeldSch(3, MystikfeldSchn));
}

// Even with nothing to place, Goldboerseninitialisiert is set, so exchange creation is not tried
// again in a later year.
TEST_F(DataInitTest, NoQualifyingFieldLeavesTheWorldWithoutMysticFields) {
  for (int f = 1; f <= Kfg.FeldOg; ++f)
    if (feld[f].Spielernr == 0) feld[f].Terrainart = See;
  DataInit();
  EXPECT_EQ(CountMystic(), 0);
  EXPECT_EQ(CountFields(GoldboersenSch), 0);
  EXPECT_TRUE(LiesAllSch(Goldboerseninitialisiert));
}

// Forest gets snake pits and mountains get gold mines, both at three tenths of the fields of that
// terrain. Homes count for the number but never receive one, so with 10 fields and 8 homes the 3
// computed shrink to the 2 free fields.
TEST_F(DataInitTest, SnakePitsAndGoldMinesOnThreeTenthsOfTheirTerrain) {
  struct Case {
    int fields;    // forest (or mountain) fields, nobody's home
    int homes;     // of them, homes of tribes (they count, but get none)
    int expected;  // pits (or mines) made
  };
  const std::vector<Case> table = {
      {9, 0, 2},   // the whole part of 2.7
      {3, 0, 0},   // the whole part of 0.9: none, again next turn
      {10, 0, 3},  //
      {10, 3, 3},  // homes count for the number, never get one
      {10, 8, 2},  // only two fields left to take them
  };
  for (const Case& c : table) {
    for (int terrain : {Wald, Gebirge}) {
      SCOPED_TRACE(std::to_string(c.fields) + " fields, " + std::to_string(c.homes) +
                   " homes, terrain " + std::to_string(terrain));
      test::MakeWorld(6, 6, 5);
      for (int f = 1; f <= Kfg.FeldOg; ++f) feld[f].Terrainart = Ebene;
      // The fitting terrain lies on fields 20 onwards, and every other field is Ebene, so only
      // these fields count.
      for (int i = 0; i < c.fields; ++i) feld[20 + i].Terrainart = static_cast<uint8_t>(terrain);
      for (int i = 0; i < c.homes && i < 5; ++i) test::PlaceTribe(i + 1, 20 + i);
      // Beyond five homes, fields are marked as owned by setting Spielernr to 5.
      for (int i = 5; i < c.homes; ++i) feld[20 + i].Spielernr = 5;  // another home of tribe 5's number
      DataInit();
      const FieldSwitch s = terrain == Wald ? SchlangengrubenSch : GoldminenSch;
      const FieldSwitch other = terrain == Wald ? GoldminenSch : SchlangengrubenSch;
      EXPECT_EQ(CountFields(s), c.expected);
      EXPECT_EQ(CountFields(other), 0);
      for (int f = 1; f <= Kfg.FeldOg; ++f) {
        if (!LiesFeldSch(f, s)) continue;
        EXPECT_EQ(feld[f].Terrainart, terrain) << f;
        EXPECT_EQ(feld[f].Spielernr, 0) << f;
      }
    }
  }
}

// One existing pit stops the generator, although ten forest fields would otherwise give three.
TEST_F(DataInitTest, ExistingPitOrMineStopsTheGenerator) {
  for (int f = 20; f < 30; ++f) feld[f].Terrainart = Wald;
  SetzeFeldSch(20, SchlangengrubenSch);
  DataInit();
  EXPECT_EQ(CountFields(SchlangengrubenSch), 1);
}

TEST_F(DataInitTest, GoldExchangesAreCreatedOncePerGame) {
  DataInit();
  EXPECT_EQ(CountFields(GoldboersenSch), 5);  // TruncUp(sqrt(18))
  for (int f = 1; f <= Kfg.FeldOg; ++f) LoescheFeldSch(f, GoldboersenSch);
  // The switch set by the first run stops a second creation, even after every exchange has been
  // removed.
  DataInit();
  EXPECT_EQ(CountFields(GoldboersenSch), 0);
}

TEST_F(DataInitTest, VodarevuOnTheFirstLakeOfAPermutation) {
  DataInit();  // no See on the map: no island, and the search repeats
  EXPECT_EQ(all.VodarevuOrt, 0);
  feld[29].Terrainart = See;
  DataInit();
  EXPECT_EQ(all.VodarevuOrt, 29);
  EXPECT_EQ(all.VodarevuSch, 31);  // bits 1..5
  EXPECT_EQ(all.VodarevuKontrolleur, 0);
  // An island once made stays where it is.
  feld[30].Terrainart = See;
  // The controller is changed before the second run to show that DataInit keeps an existing island
  // together with its controller.
  all.VodarevuKontrolleur = 3;
  DataInit();
  EXPECT_EQ(all.VodarevuOrt, 29);
  EXPECT_EQ(all.VodarevuKontrolleur, 3);
}

// While bit 5 of VodarevuSch is clear, each run adds one to VodarevuBrennJahre. With the bit set,
// the count stays.
TEST_F(DataInitTest, BurntIslandCountsItsYears) {
  CompleteWorld();
  all.VodarevuSch = 15;  // bit 5 clear: burnt
  all.VodarevuBrennJahre = 2;
  DataInit();
  EXPECT_EQ(all.VodarevuBrennJahre, 3);
  all.VodarevuSch = 31;
  DataInit();
  EXPECT_EQ(all.VodarevuBrennJahre, 3);
}

// ---- One-time conversions ------------------------------------------------------------

TEST_F(DataInitTest, ArmyClassConversionRunsOnce) {
  // Clearing HeeresklassenEingefuehrt makes DataInit run the army conversion. It resets mercenary
  // prices to 20, 40 and 80, clears the mercenary counts, sets armies to Normalheer and gives them
  // points from the quality of their soldiers.
  CompleteWorld();
  LoescheAllSch(HeeresklassenEingefuehrt);
  all.Zugnr = 20;
  all.Soeldnerpreis[2] = 99;
  all.LetzteSoeldner[1] = 7;
  all.AktSoeldner[3] = 5;
  feld[1].Soldaten = 100;
  feld[1].Moral = 50;  // quality 1.5: 30 points, div 3
  feld[1].HeerKlasse = 3;
  feld[8].Soldaten = 100;
  feld[8].HeerKlasse = 2;
  all.Zugnr = 20;
  feld[15].HeerPunkte = 17;  // no soldiers: points stay
  feld[22].Soldaten = 10;
  feld[22].Moral = 99;  // quality 1.99 × 20 = 39.8: 39 div 3 = 13
  DataInit();
  // Soeldnerpreis[2] was 99 before the run, so these values are set by the conversion and not
  // kept.
  EXPECT_EQ(all.Soeldnerpreis[1], 20);
  EXPECT_EQ(all.Soeldnerpreis[2], 40);
  EXPECT_EQ(all.Soeldnerpreis[3], 80);
  EXPECT_EQ(all.LetzteSoeldner[1], 0);
  EXPECT_EQ(all.AktSoeldner[3], 0);
  EXPECT_EQ(feld[1].HeerKlasse, Normalheer);
  EXPECT_EQ(feld[8].HeerKlasse, Normalheer);
  EXPECT_EQ(feld[1].HeerPunkte, 10);
  // Field 8 has no Moral set, and its 20 points divided by 3 give 6.
  EXPECT_EQ(feld[8].HeerPunkte, 6);  // 20 div 3
  EXPECT_EQ(feld[15].HeerPunkte, 17);
  EXPECT_EQ(feld[22].HeerPunkte, 13);
  EXPECT_TRUE(LiesAllSch(HeeresklassenEingefuehrt));
  // Never again.
  feld[1].HeerKlasse = Eliteheer;
  feld[1].HeerPunkte = 77;
  all.Soeldnerpreis[2] = 99;
  DataInit();
  EXPECT_EQ(feld[1].HeerKlasse, Eliteheer);
  EXPECT_EQ(feld[1].HeerPunkte, 77);
  EXPECT_EQ(all.Soeldnerpreis[2], 99);
}

// In a late game the points are held just below Veteranengrenze, so the conversion never lifts an
// army to veteran.
TEST_F(DataInitTest, ArmyPointsOfAnOldGameStopBelowTheVeteranLimit) {
  CompleteWorld();
  LoescheAllSch(HeeresklassenEingefuehrt);
  all.Zugnr = 500;
  feld[1].Soldaten = 100;
  DataInit();
  EXPECT_EQ(feld[1].HeerPunkte, Veteranengrenze - 1);
}

// With NeuesWNLevelFormat cleared, DataInit stores WNLevel from the WNSchalter switches 1 to 5.
// Only the leading run of set switches counts, as 20 per switch on top of 20: none gives 20, one
// gives 40, and four would give 100, which is held at 99.
TEST_F(DataInitTest, ScienceConversionRunsOnce) {
  CompleteWorld();
  LoescheAllSch(NeuesWNLevelFormat);
  const std::vector<std::pair<std::vector<bool>, int>> table = {
      {{false, false, false, false, false}, 20},
      {{true, false, false, false, false}, 40},
      {{true, false, true, true, true}, 40},  // only the leading ones count
      {{true, true, true, true, false}, 99},  // 100 is held at 99
      {{true, true, true, true, true}, 99},
  };
  for (int sp = 1; sp <= 5; ++sp)
    for (int i = 1; i <= 5; ++i) spi[sp].WNSchalter[i] = table[sp - 1].first[i - 1];
  // WNLevel(sp) is checked before the run, so the conversion stores the same value that the
  // function computes.
  for (int sp = 1; sp <= 5; ++sp) EXPECT_EQ(WNLevel(sp), table[sp - 1].second) << sp;
  DataInit();
  for (int sp = 1; sp <= 5; ++sp) EXPECT_EQ(spi[sp].WNLevel, table[sp - 1].second) << sp;
  EXPECT_TRUE(LiesAllSch(NeuesWNLevelFormat));
  // After the conversion, a stored level of 55 stays through a second run.
  spi[1].WNLevel = 55;
  DataInit();
  EXPECT_EQ(spi[1].WNLevel, 55);
}

// ---- Fields and tribes ---------------------------------------------------------------

TEST_F(DataInitTest, FieldCountersOfTheYearAreReset) {
  // Soeldner, Verteidiger and NeuRekrus are yearly counters and go back to 0. A HeerKlasse of 0
  // becomes Normalheer, and a set class such as Veteranenheer stays.
  CompleteWorld();
  feld[3].Soeldner = 5;
  feld[3].Verteidiger = 6;
  feld[3].NeuRekrus = 7;
  feld[3].HeerKlasse = 0;
  feld[4].HeerKlasse = Veteranenheer;
  DataInit();
  EXPECT_EQ(feld[3].Soeldner, 0);
  EXPECT_EQ(feld[3].Verteidiger, 0);
  EXPECT_EQ(feld[3].NeuRekrus, 0);
  EXPECT_EQ(feld[3].HeerKlasse, Normalheer);
  EXPECT_EQ(feld[4].HeerKlasse, Veteranenheer);
}

TEST_F(DataInitTest, TribeCountersOfTheYearAreReset) {
  CompleteWorld();
  SpielerTyp& t = spi[2];
  // Only tribes with RuteZelvorns count Rutenzaehler up (4 to 5). Tribes without it, like tribe 3,
  // drop to 0.
  SetzeSpSch(2, RuteZelvorns);
  t.Rutenzaehler = 4;
  spi[3].Rutenzaehler = 4;
  t.Gekillte = 2;
  t.RPGold = 100;
  t.RPBauern = 3;
  t.RPSklaven = 4;
  t.ZUFaktor = 41;
  t.Zinsgold = 55;
  DataInit();
  EXPECT_EQ(t.Rutenzaehler, 5);
  EXPECT_EQ(spi[3].Rutenzaehler, 0);
  EXPECT_EQ(t.Gekillte, 0);
  EXPECT_EQ(t.RPGold, 0);
  EXPECT_EQ(t.RPBauern, 0);
  EXPECT_EQ(t.RPSklaven, 0);
  EXPECT_EQ(t.ZUFaktor, 0);
  EXPECT_EQ(t.Zinsgold, 0);
}

TEST_F(DataInitTest, MagicLevelAboveTheCapIsCutAndReported) {
  CompleteWorld();
  // MN is cut to 99. The 9998 line goes only to tribes above 99, so tribe 3 with exactly 99 adds
  // nothing.
  spi[2].MN = 120;
  spi[3].MN = 99;
  DataInit();
  EXPECT_EQ(spi[2].MN, 99);
  EXPECT_EQ(spi[3].MN, 99);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"9998 ACHTUNG: Spieler 2 hatte ein MN von über 99!"});
}

TEST_F(DataInitTest, OnlyUnsetPriceProfileEntriesAreDrawn) {
  CompleteWorld();
  spi[1].Preisprofil[3] = 0;
  spi[1].Preisprofil[24] = 0;
  spi[4].Preisprofil[7] = 0;
  spi[4].Preisprofil[8] = 130;  // set entries stay, whatever their value
  // Only the three entries set to 0 take a draw, in tribe and entry order. Random(50) turns 0.0,
  // 0.999 and 0.5 into 0, 49 and 25, and adding 75 gives 75, 124 and 100.
  ScriptRandom({0.0, 0.999, 0.5});
  DataInit();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(spi[1].Preisprofil[3], 75);   // Random(50) 0 + 100 - 25
  EXPECT_EQ(spi[1].Preisprofil[24], 124);  // 49 + 75
  EXPECT_EQ(spi[4].Preisprofil[7], 100);   // 25 + 75
  EXPECT_EQ(spi[4].Preisprofil[8], 130);
  EXPECT_EQ(spi[2].Preisprofil[1], 100);
}

// With a swing of s, entries fall from 100 - s/2 to 100 + s/2 - 1. A swing of 0 gives exactly 100.
TEST_F(DataInitTest, PriceProfilesOfANewGameLieInTheirRange) {
  const std::vector<std::pair<int, std::pair<int, int>>> table = {
      {50, {75, 124}},  // the default
      {0, {100, 100}},
      {10, {95, 104}},
  };
  for (const auto& [swing, range] : table) {
    SCOPED_TRACE(swing);
    Profilschwankung = static_cast<int16_t>(swing);
    for (int sp = 1; sp <= 5; ++sp) spi[sp].Preisprofil = {};
    DataInit();
    for (int sp = 1; sp <= 5; ++sp)
      for (int i = 1; i <= Prodzahl; ++i) {
        EXPECT_GE(spi[sp].Preisprofil[i], range.first);
        EXPECT_LE(spi[sp].Preisprofil[i], range.second);
      }
  }
  // Profilschwankung is a global setup value, and this restores it so later tests see the default.
  ResetSetupValues();
}

TEST_F(DataInitTest, UnsetMarketFactorsBecomeOne) {
  CompleteWorld();
  // A factor of 0.0 counts as unset and becomes 1.0, while a set factor such as 1.7 is kept.
  all.MarktFaktor[5] = 0.0;
  all.MarktFaktor[6] = 1.7;
  DataInit();
  EXPECT_EQ(all.MarktFaktor[5], 1.0);
  EXPECT_EQ(all.MarktFaktor[6], 1.7);
}

TEST_F(DataInitTest, AntiBellSwitchWhenNoTribeKnowsBellOrKohlrabi) {
  struct Case {
    TribeSwitch known;  // 0: none
    bool expected;
  };
  // The switch is set only when no tribe has GlockeExplained or KenntKohlrabi. Each case clears
  // both switches on every tribe first, then gives tribe 3 the one under test.
  for (const Case& c : {Case{TribeSwitch(0), true}, Case{GlockeExplained, false},
                        Case{KenntKohlrabi, false}}) {
    SCOPED_TRACE(c.known);
    CompleteWorld();
    LoescheAllSch(AntiGlockIstMoeglich);
    for (int sp = 1; sp <= 5; ++sp) {
      LoescheSpSch(sp, GlockeExplained);
      LoescheSpSch(sp, KenntKohlrabi);
    }
    if (c.known != 0) SetzeSpSch(3, c.known);
    DataInit();
    EXPECT_EQ(LiesAllSch(AntiGlockIstMoeglich), c.expected);
  }
  // Once set it stays, whoever knows of the bell (tribe 3 knows the kohlrabi).
  SetzeAllSch(AntiGlockIstMoeglich);
  DataInit();
  EXPECT_TRUE(LiesAllSch(AntiGlockIstMoeglich));
}

TEST_F(DataInitTest, SwitchNineteenIsCleared) {
  CompleteWorld();
  // The switch is cleared without any report line.
  SetzeAllSch(GameSwitch19);
  DataInit();
  EXPECT_FALSE(LiesAllSch(GameSwitch19));
  EXPECT_TRUE(TakeLines().empty());
}

}  // namespace
}  // namespace gub
