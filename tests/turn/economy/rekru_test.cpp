/*
 * Checks recruiting and mercenary hiring. ZB orders add recruits per field, Rekrutieren turns them
 * into soldiers within the peasant and gold limits, and sub-chiefs' levies collect in RekruSteuer
 * until RekruAuszahl pays them out. ZSProc hires mercenaries from stored HB and ZS lines, and
 * Enttrommeln ends war drums and dragon banners by random draw. BuildWorld zeroes every tribe's
 * gold and peasants, then calls RekruIni and InitCmd before any order is stored, and the table
 * tests call it again for each row.
 */
#include "turn/economy/rekru.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "platform/runtime.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribe 1 (free) controls the castle of field 2 and the empty field 3;
// tribe 3 is a sub-chief of tribe 1 with a castle in field 20.
class RekruTest : public EconomyTest {
 protected:
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    CompleteWorld();
    // Fields 2 and 20 get castle and army class 1; field 3 stays without a castle for the refusal
    // cases.
    for (int f : {2, 20}) {
      feld[f].Burgklasse = 1;
      feld[f].HeerKlasse = 1;
    }
    feld[2].Kontrolleur = 1;
    feld[3].Kontrolleur = 1;
    feld[20].Kontrolleur = 3;
    spi[3].Oberherr = 1;
    for (int sp = 1; sp <= 5; ++sp) {
      spi[sp].Gold = 0;
      spi[sp].Bauern = 0;
    }
    RekruIni();
    InitCmd();
  }
  // Stores each line in the order list that ZSProc reads.
  static void Orders(const Lines& lines) {
    for (const std::string& l : lines) StoreCmd(Befehlszahl, l);
  }
  // Builds the army line Rekrutieren should print for field f after n new soldiers, from the
  // field's current values and Soldatenqualitaet.
  static std::string Werte(int f, int n) {
    const FeldTyp& x = feld[f];
    return " Soldaten: " + std::to_string(x.Soldaten) + " (+" + std::to_string(n) +
           "), Er: " + std::to_string(x.Erfahrung) + ", Rü: " + std::to_string(x.Ruestung) +
           ", Wa: " + std::to_string(x.Waffen) + ", HSF: " + StrReal(Soldatenqualitaet(f), 4, 2) +
           ".";
  }
};

// The 4 already set plus 5 plus 6 makes 15. Orders for a foreign field, a field without a castle,
// a negative number or a field off the map add nothing.
TEST_F(RekruTest, ZBAddsUpOnControlledCastles) {
  feld[2].NeuRekrus = 4;  // from EB
  ZBProc(1, "2 5");
  ZBProc(1, "2 6");
  ZBProc(1, "8 5");
  ZBProc(1, "3 5");
  ZBProc(1, "2 -5");
  ZBProc(1, "40 5");
  EXPECT_EQ(TakeLines(), (Lines{"1 ZB 8 5: Ihr kontrolliert Land 8 (8) nicht.",
                                "1 ZB: In Land 3 (3) steht keine Burg.",
                                "9998 Spieler 1, Befehl ZB: Zahl -5 ist ungültig.",
                                "9998 Spieler 1, Befehl ZB: Landstrich 40 ist ungültig."}));
  EXPECT_EQ(feld[2].NeuRekrus, 15);
  EXPECT_EQ(feld[3].NeuRekrus, 0);
  // The sum saturates: 2147483000 + 999999999 would overflow int32, so 2147483647 is stored.
  feld[2].NeuRekrus = 2147483000;
  ZBProc(1, "2 999999999");
  EXPECT_EQ(feld[2].NeuRekrus, 2147483647);
}

TEST_F(RekruTest, RecruitingCappedByPeasantsAndGold) {
  struct Case {
    const char* name;
    int32_t bauern, gold, neu;
    Lines before;  // the capping lines
    int32_t recruited;
  };
  // Peasants yield at most a third of themselves, so 10 give 3. Each soldier costs 10 gold, so 25
  // pay for 2, 15 for 1 and 5 for none.
  const std::vector<Case> table = {
      {"a third of the peasants", 10, 100, 5,
       {"1 ZB 2: Eure Preßkommandos fanden nicht mehr als 3 Bauern für den Dienst in Eurem Heer."},
       3},
      {"gold for two", 300, 25, 10, {"1 ZB 2: Ihr habt nur Gold für 2 Soldaten."}, 2},
      {"gold for one", 300, 15, 10, {"1 ZB 2: Ihr habt nur Gold für einen Soldaten."}, 1},
      {"no gold", 300, 5, 10, {"1 ZB 2: Ihr habt kein Gold zum Rekrutieren."}, 0},
      // No peasants: the army values are reported all the same.
      {"no peasants", 0, 100, 10,
       {"1 ZB 2: Eure Preßkommandos fanden nicht mehr als 0 Bauern für den Dienst in Eurem Heer."},
       0},
      {"enough", 300, 100, 10, {}, 10},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    spi[1].Bauern = k.bauern;
    spi[1].Gold = k.gold;
    feld[2].NeuRekrus = k.neu;
    Rekrutieren();
    Lines expected = k.before;
    // Only the no-gold row omits the recruiting report. Zero recruits from zero peasants still
    // print it.
    if (k.name != std::string("no gold")) {
      expected.push_back("1 Ihr rekrutiert in Land 2 (2) für " + std::to_string(10 * k.recruited) +
                         " G und habt danach folgende Heereswerte:");
      expected.push_back("1" + Werte(2, k.recruited));
      // Recruiting sets the field's morale to 50.
      EXPECT_EQ(feld[2].Moral, 50);
    }
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(feld[2].Soldaten, k.recruited);
    EXPECT_EQ(spi[1].Gold, k.gold - 10 * k.recruited);
    EXPECT_EQ(spi[1].Bauern, k.bauern - k.recruited);
  }
  // Every field tests against the tribe's peasants left.
  BuildWorld();
  feld[3].Burgklasse = 1;
  spi[1].Bauern = 30;
  spi[1].Gold = 1000;
  feld[2].NeuRekrus = 10;
  feld[3].NeuRekrus = 10;
  Rekrutieren();
  EXPECT_EQ(feld[2].Soldaten, 10);
  EXPECT_EQ(feld[3].Soldaten, 6);
  EXPECT_EQ(spi[1].Bauern, 14);
}

TEST_F(RekruTest, SubChiefPaysItsOverlordALevy) {
  struct Case {
    bool drum;
    int32_t cost, levy;
  };
  // A sub-chief's 100 recruits cost 2000, or 1000 with the war drum, and the overlord's levy is
  // half of that: 1000 or 500.
  for (const Case& k : std::vector<Case>{{false, 2000, 1000}, {true, 1000, 500}}) {
    SCOPED_TRACE(k.drum);
    BuildWorld();
    if (k.drum) SetzeSpSch(3, Kriegstrommel);
    spi[3].Bauern = 300;
    spi[3].Gold = 2000;
    feld[20].NeuRekrus = 100;
    Rekrutieren();
    // Discards the recruiting lines; only the payout line is compared.
    TakeLines();
    EXPECT_EQ(spi[3].Gold, 2000 - k.cost);
    EXPECT_EQ(RekruSteuer[1], k.levy);
    // RekruAuszahl credits the collected RekruSteuer to the overlord and reports the sum.
    RekruAuszahl();
    EXPECT_EQ(TakeLines(), (Lines{"1 Eure Unterhäuptlinge zahlen an Euch " + std::to_string(k.levy) +
                                  " G für das Rekrutieren von Soldaten und/oder das Anwerben von "
                                  "Söldnern."}));
    EXPECT_EQ(spi[1].Gold, k.levy);
  }
  // An overlord that does not exist gets nothing.
  BuildWorld();
  // An overlord number with no tribe gives a 9998 line while recruiting, and RekruAuszahl then
  // reports nothing.
  spi[3].Oberherr = 9;
  spi[3].Bauern = 300;
  spi[3].Gold = 2000;
  feld[20].NeuRekrus = 1;
  Rekrutieren();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines.back(), "9998 Spieler 3, Befehl ZB: Spieler 9 ist ungültig.");
  RekruAuszahl();
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(RekruTest, MercenariesHeldAtTwiceTheSoldiers) {
  // The rows are written in multiples of the unit price, so they hold whatever SoeldnerKosten
  // returns.
  const int32_t price = SoeldnerKosten(1, 1);
  ASSERT_GT(price, 0);
  struct Case {
    const char* name;
    std::string order;
    int32_t soeldner, gold;
    Lines lines;
    int32_t soeldnerAfter, goldAfter;
  };
  // With 10 soldiers a field holds at most 20 mercenaries. From 15, gold for 10 buys only 5 more
  // but is still spent, and 25 lose 5. Gold buys whole mercenaries, so price + 1 hires one and
  // keeps 1.
  const std::vector<Case> table = {
      {"capped at five more", "1 ZS 2 " + std::to_string(10 * price), 15, 10 * price,
       {"1 In Land 2 (2) haben sich 5 Söldner zum Kriegsdienst gemeldet."}, 20, 0},
      {"army loses the excess", "1 ZS 2 " + std::to_string(price), 25, price,
       {"1 In Land 2 (2) haben 5 Söldner das Heer verlassen."}, 20, 0},
      {"one, with a rest", "1 HB 2 0 " + std::to_string(price + 1) + " 0", 0, price + 1,
       {"1 In Land 2 (2) hat sich ein Söldner anwerben lassen."}, 1, 1},
      {"pay 0 says nothing", "1 HB 2 0 0 0", 5, 100, {}, 5, 100},
      {"purse short", "1 ZS 2 " + std::to_string(3 * price), 0, 2 * price,
       {"1 Ihr habt für Söldner in Land 2 (2) nur " + std::to_string(2 * price) + " G.",
        "1 In Land 2 (2) haben sich 2 Söldner zum Kriegsdienst gemeldet."},
       2, 0},
      {"foreign", "1 ZS 8 100", 0, 100,
       {"1 Ihr könnt in Land 8 (8) keine Söldner anwerben, wenn Ihr nicht die Kontrolle habt."}, 0,
       100},
      {"no castle", "1 ZS 3 100", 0, 100, {"1 Keine Söldner in Land 3 (3) ohne Burg!"}, 0, 100},
      {"bad field", "1 ZS 41 100", 0, 100,
       {"9998 Spieler 1, Befehl ZS: Landstrich 41 ist ungültig."}, 0, 100},
  };
  for (const Case& k : table) {
    SCOPED_TRACE(k.name);
    BuildWorld();
    feld[2].Soldaten = 10;
    feld[2].Soeldner = k.soeldner;
    spi[1].Gold = k.gold;
    // AktSoeldner[1] must move by exactly the mercenaries gained or lost.
    all.AktSoeldner[1] = 100;
    Orders({k.order});
    ZSProc();
    EXPECT_EQ(TakeLines(), k.lines);
    // The foreign row never touches field 2, so 0 is compared in place of its mercenaries.
    const int32_t onField = k.name == std::string("foreign") ? 0 : feld[2].Soeldner;
    EXPECT_EQ(onField, k.soeldnerAfter);
    EXPECT_EQ(spi[1].Gold, k.goldAfter);
    EXPECT_EQ(all.AktSoeldner[1], 100 + k.soeldnerAfter - k.soeldner);
  }
  // HB lines first, then ZS, each in list order.
  BuildWorld();
  feld[2].Soldaten = 1;
  spi[1].Gold = 10 * price;
  // The ZS price stays spent though nobody joined: 10 - 2 - 1 leaves 7 prices.
  Orders({"1 ZS 2 " + std::to_string(price), "1 HB 2 0 " + std::to_string(2 * price)});
  ZSProc();
  EXPECT_EQ(TakeLines(), (Lines{"1 In Land 2 (2) haben sich 2 Söldner zum Kriegsdienst gemeldet.",
                                "1 In Land 2 (2) hat sich kein Söldner anwerben lassen."}));
  // The gold of the hiring before the cap stays spent.
  EXPECT_EQ(spi[1].Gold, 7 * price);
}

TEST_F(RekruTest, DrumMayEndTheBannerAlwaysDoes) {
  // Tribes 1, 3, 4 and 5 beat the drum and tribe 3 also carries the banner. Five draws serve them,
  // and all must be used. Drums fall silent for tribes 1 and 4 with public lines and stay for 3
  // and 5. The banner dissolves.
  for (int sp : {1, 3, 4, 5}) SetzeSpSch(sp, Kriegstrommel);
  SetzeSpSch(3, Drachenbanner);
  ScriptRandom({0.1, 0.1, 0.5, 0.19, 0.21});
  Enttrommeln();
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ScriptRandom({});
  EXPECT_EQ(TakeLines(),
            (Lines{"1 Trommel still", "9999 Der Segen auf der Kriegstrommel von Stamm 1 ist erloschen.",
                   "3 Euer Drachenbanner löst sich auf.", "4 Trommel still",
                   "9999 Der Segen auf der Kriegstrommel von Stamm 4 ist erloschen."}));
  EXPECT_FALSE(LiesSpSch(1, Kriegstrommel));
  EXPECT_TRUE(LiesSpSch(3, Kriegstrommel));
  EXPECT_FALSE(LiesSpSch(4, Kriegstrommel));
  EXPECT_TRUE(LiesSpSch(5, Kriegstrommel));
  EXPECT_FALSE(LiesSpSch(3, Drachenbanner));
}

}  // namespace
}  // namespace gub
