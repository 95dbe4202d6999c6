/*
 * Tests voluntary submission through UWProc and the yearly tribute paid by sub-chiefs in Tribut,
 * in a world of five free tribes. The submission cases step through each refusal and the fame
 * limit, then one accepted submission and the shipped syntax check. The tribute cases vary
 * soldiers, gold, Abfallkand and the overlord, and check both tribes' reports and gold.
 */
#include "turn/economy/tribut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, all free.
class TributTest : public EconomyTest {};

TEST_F(TributTest, UWSubmitsOnlyToAFreeAndFamousEnoughLord) {
  struct Case {
    const char* name;
    std::string field;
    int16_t oberherr1, oberherr2;
    int32_t ruhm1, ruhm2;
    Lines lines;
    int16_t oberherrAfter;
  };
  // Field 2 holds no home, field 1 is tribe 1's own, and field 8 is tribe 2's home; every refusal
  // leaves Oberherr as it was.
  const std::vector<Case> table = {
      {"nobody's home", "2", 0, 0, 0, 0,
       {"1 Es gibt keinen Spieler in Land 2 (2), dem Ihr Euch unterwerfen könntet."}, 0},
      {"the own home", "1", 0, 0, 0, 0, {"1 Ihr könnt Euch nicht Euch selbst unterwerfen."}, 0},
      {"already a sub-chief", "8", 3, 0, 0, 0,
       {"1 Ihr könnt Euch niemanden als Unterhäuptling unterwerfen."}, 3},
      {"the lord serves", "8", 0, 3, 0, 0, {"1 Ihr könnt Euch keinem Unterhäuptling unterwerfen."},
       0},
      // 0.75 x 1000 = 750 is not below 751.
      {"too famous", "8", 0, 0, 751, 1000, {"1 Zu wenig Ruhm: Stamm 2"}, 0},
      {"a field off the map", "37", 0, 0, 0, 0,
       {"9998 Spieler 1, Befehl UW: Landstrich 37 ist ungültig."}, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    spi[1].Oberherr = c.oberherr1;
    spi[2].Oberherr = c.oberherr2;
    spi[1].Gollumpunktzahl = c.ruhm1;
    spi[2].Gollumpunktzahl = c.ruhm2;
    UWProc(1, c.field);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Oberherr, c.oberherrAfter);
    // No refusal sets FreiwUHSchalter; only the accepted submission below does.
    EXPECT_FALSE(LiesSpSch(1, FreiwUHSchalter));
  }
  // Up to 750 points a lord of 1000 accepts.
  BuildWorld();
  spi[1].Gollumpunktzahl = 750;
  spi[2].Gollumpunktzahl = 1000;
  UWProc(1, "8");
  const Lines lines = TakeLines();
  // Only the first and last of the three lines are compared; the middle one is not checked.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "1 Freiwillig wählt Ihr die Unfreiheit:");
  EXPECT_EQ(lines[2], "1 Ihr werdet Unterhäuptling von Stamm 2.");
  EXPECT_EQ(spi[1].Oberherr, 2);
  // The lord's sub-chief count rises from 0 to 1 with the new vassal.
  EXPECT_EQ(spi[2].UnterhZahl, 1);
  EXPECT_TRUE(LiesSpSch(1, FreiwUHSchalter));
  // As a player writes it.
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  // Field 8 passes the syntax check, while 37, beyond the map, does not.
  EXPECT_EQ(ShippedSyntax("UW 8"), 0);
  EXPECT_NE(ShippedSyntax("UW 37"), 0);
}

TEST_F(TributTest, SubChiefsPayFiveGoldPerSoldierAtMostTheirGold) {
  // abfallkand enters the owed amount, as the first row's worked figure shows; goldAfter and
  // herrGold are the two tribes' gold after the tribute.
  struct Case {
    const char* name;
    int32_t soldaten, gold;
    int16_t abfallkand, oberherr;
    Lines lines;
    int32_t goldAfter, herrGold;
  };
  // Payment is capped by the gold held: 500 owed-or-more pays 500, and a tribe in debt pays 0 and
  // stays at -40. An overlord of 9 is reported as invalid, and a free tribe pays nothing and is
  // told nothing.
  const std::vector<Case> table = {
      // 5 x 200 x (1 + 1).
      {"owes 2000", 200, 5000, 1, 2,
       {"1 Ihr zahlt an Euren Oberherrn 2000 G Tribut.",
        "2 Ihr empfangt von Eurem Unterhäuptling Stamm 1 2000 G Tribut."},
       3000, 2100},
      {"pays what it has", 200, 500, 1, 2,
       {"1 Ihr zahlt an Euren Oberherrn 500 G Tribut.",
        "2 Ihr empfangt von Eurem Unterhäuptling Stamm 1 500 G Tribut."},
       0, 600},
      {"no soldiers", 0, 500, 0, 2,
       {"1 Ihr zahlt an Euren Oberherrn 0 G Tribut.",
        "2 Ihr empfangt von Eurem Unterhäuptling Stamm 1 0 G Tribut."},
       500, 100},
      {"in debt", 200, -40, 0, 2,
       {"1 Ihr zahlt an Euren Oberherrn 0 G Tribut.",
        "2 Ihr empfangt von Eurem Unterhäuptling Stamm 1 0 G Tribut."},
       -40, 100},
      {"an overlord that does not exist", 200, 5000, 0, 9,
       {"9998 Spieler 1, Befehl Tribut: Spieler 9 ist ungültig."}, 5000, 100},
      {"free", 200, 5000, 0, 0, {}, 5000, 100},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    BuildWorld();
    feld[1].Soldaten = c.soldaten;
    spi[1].Gold = c.gold;
    spi[1].Abfallkand = c.abfallkand;
    spi[1].Oberherr = c.oberherr;
    // Tribe 2 starts every case with 100 gold, so its gain can be read from herrGold: 2100 is 100
    // + 2000.
    spi[2].Gold = 100;
    Tribut();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].Gold, c.goldAfter);
    EXPECT_EQ(spi[2].Gold, c.herrGold);
  }
  // A sub-chief that does not exist pays nothing.
  BuildWorld();
  spi[1].Oberherr = 2;
  spi[1].Gold = 5000;
  feld[1].Soldaten = 200;
  // With Feldnr 0 no report line is written and tribe 1 keeps its 5000 gold, although it still has
  // an overlord and soldiers.
  spi[1].Feldnr = 0;
  Tribut();
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(spi[1].Gold, 5000);
}

}  // namespace
}  // namespace gub
