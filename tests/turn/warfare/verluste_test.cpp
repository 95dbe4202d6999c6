/*
 * Checks how battle losses are shared out and what follows from them. Verlustermittlung takes the
 * two armies' fields, the battle field and two further values, and uses scripted draws. It lowers
 * the armies and their supporters, adjusts experience and morale, and adds the dead to each
 * tribe's Blutzoll. Further cases cover the lance, projectiles, the Druufelbatz, graded medals
 * from PruefeOrden and the 32767 cap on the blood toll. The fixture gives fields 3 and 5 to tribe
 * 1 and fields 4 and 6 to tribe 2, so supporters and garrisons have owners.
 */
#include "turn/warfare/verluste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/regeln.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/staerke.h"

namespace gub {
namespace {

// Field 3 (tribe 1) and field 4 (tribe 2) meet at field 20.
class VerlusteTest : public test::WarfareTest {
 protected:
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    feld[3].Kontrolleur = 1;
    feld[4].Kontrolleur = 2;
    feld[5].Kontrolleur = 1;
    feld[6].Kontrolleur = 2;
  }
};

// Two equal armies of 100 meet at field 20. The first draw places the loss between 20 and 30
// percent of the strength (0 gives 20, 0.5 gives 25), and a second draw is queued as well.
TEST_F(VerlusteTest, EqualSidesLoseTheSameStrengthBetweenAFifthAndThreeTenths) {
  struct Case {
    double r1;
    int32_t tote;
  };
  for (const Case c : {Case{0, 20}, Case{0.5, 25}}) {
    SCOPED_TRACE(c.r1);
    BuildWorld();
    TakeLines();
    Heer(3, 100);
    Feldzug(3, 2, 20);
    Heer(4, 100);
    Feldzug(4, 2, 20);
    ScriptRandom({c.r1, 0.99});
    Verlustermittlung(3, 4, 20, 0.1, 2);
    const std::string n = std::to_string(c.tote);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               "1 Ihr habt " + n + " Soldatengubs verloren.",
                               "2 Ihr habt " + n + " Soldatengubs verloren.",
                               "1 Auf dem Schlachtfeld verrotten " + n + " Kadaver gegnerischer Gubs.",
                               "2 Auf dem Schlachtfeld verrotten " + n + " Kadaver gegnerischer Gubs.",
                           }));
    EXPECT_EQ(feld[3].Soldaten, 100 - c.tote);
    EXPECT_EQ(feld[4].Soldaten, 100 - c.tote);
    // A won a field battle: +2 experience, moral + 5; B +1, moral - 5 (not below 0).
    EXPECT_EQ(feld[3].Erfahrung, 2);
    EXPECT_EQ(feld[3].Moral, 5);
    EXPECT_EQ(feld[4].Erfahrung, 1);
    EXPECT_EQ(feld[4].Moral, 0);
    EXPECT_EQ(feld[3].Waffen, 0);
    // In a field battle both sides' dead count.
    EXPECT_EQ(spi[1].Blutzoll, c.tote);
    EXPECT_EQ(spi[2].Blutzoll, c.tote);
  }
}

// With 1000 against 100, the weaker side loses 45 to 54 of its 100, and the stronger side loses
// the same absolute number, not the same share.
TEST_F(VerlusteTest, ASideTenTimesWeakerLosesHalfItsStrengthTheStrongerTheSameAmount) {
  for (const double r2 : {0.0, 0.99}) {
    SCOPED_TRACE(r2);
    BuildWorld();
    TakeLines();
    Heer(3, 1000);
    Feldzug(3, 2, 20);
    Heer(4, 100);
    Feldzug(4, 2, 20);
    ScriptRandom({0.0, r2});
    Verlustermittlung(3, 4, 20, 0.3, 2);
    const int32_t tote = r2 == 0 ? 45 : 54;  // trunc(100 x (0.45 + 0.1 r2))
    EXPECT_EQ(feld[4].Soldaten, 100 - tote);
    EXPECT_EQ(feld[3].Soldaten, 1000 - tote);
  }
}

TEST_F(VerlusteTest, SupportersLoseFourFifthsOfTheirArmysShareAndGainHalf) {
  Heer(3, 100);
  Feldzug(3, 2, 20);
  Heer(5, 50);
  Feldzug(5, 1, 20, 3);
  Heer(4, 150);
  Feldzug(4, 2, 20);
  ScriptRandom({0, 0});
  // ahs 150, vhs 150: d = 30, both quotients 0.2; the supporter 50 x 0.2 x 0.8
  Verlustermittlung(3, 4, 20, 0.3, 2);
  // The supporter's loss is reported separately to its tribe, and each tribe's corpse line counts
  // what the other side lost, supporters included: tribe 2 sees 20 + 8 = 28.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Ihr habt 20 Soldatengubs verloren.",
                             "1 ",
                             "1 Euer Heer aus \x1c" "FTLand 5 (5)\x1c" "ft:",
                             "1 Ihr habt 8 Soldatengubs bei der Unterstützung des Heers aus Land 3 (3) verloren.",
                             "1 Es ging gegen das Heer aus Land 4 (4).",
                             "2 Ihr habt 30 Soldatengubs verloren.",
                             "1 Auf dem Schlachtfeld verrotten 30 Kadaver gegnerischer Gubs.",
                             "2 Auf dem Schlachtfeld verrotten 28 Kadaver gegnerischer Gubs.",
                         }));
  // A won: gain 2, moral + 15; its supporter half of each.
  EXPECT_EQ(feld[3].Erfahrung, 2);
  EXPECT_EQ(feld[3].Moral, 15);
  EXPECT_EQ(feld[5].Erfahrung, 1);
  // Half of the morale gain of 15 truncates to 7.
  EXPECT_EQ(feld[5].Moral, 7);
  EXPECT_EQ(feld[4].Erfahrung, 1);
  // Blutzoll counts the enemies each tribe killed: 30 for tribe 1, and 20 + 8 for tribe 2.
  EXPECT_EQ(spi[1].Blutzoll, 30);
  EXPECT_EQ(spi[2].Blutzoll, 28);
}

// The lance on field 3 turns the defender's loss share of 0.4 into 0.7, so 50 x 0.7 = 35, and both
// tribes get an explaining line before the loss line.
TEST_F(VerlusteTest, TheLanceRaisesALossOfFourTenthsToSevenTenthsAndIsExplained) {
  Heer(3, 100);
  Feldzug(3, 2, 20);
  SetzeFeldSch(3, LanzenSchalter);
  Heer(4, 50);
  Feldzug(4, 2, 20);
  ScriptRandom({0, 0});  // d = min(20, 22): qb = 0.4
  Verlustermittlung(3, 4, 20, 0.2, 2);
  EXPECT_EQ(feld[4].Soldaten, 15);
  const std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(lines[1], "2 Gegnerlanze");
  EXPECT_EQ(lines[2], "1 Lanze aktiv");
  EXPECT_EQ(lines[3], "2 Ihr habt 35 Soldatengubs verloren.");
}

// Tribe 1's beaten army of 10 carries the lance. The third draw decides whether tribe 2 takes it:
// 0.4 takes and 0.5 keeps. With field 4 uncontrolled, nobody takes it even at 0.0.
TEST_F(VerlusteTest, ABeatenLanceCarrierLosesItHalfTheTimeButNeverToNobody) {
  struct Case {
    const char* what;
    int32_t BKontrolleur;
    double draw;
    bool genommen;
  };
  const Case cases[] = {
      {"taken", 2, 0.4, true},
      {"kept on the draw", 2, 0.5, false},
      {"nobody takes nothing", 0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    Heer(3, 10);
    Feldzug(3, 2, 20);
    SetzeFeldSch(3, LanzenSchalter);
    SetzeSpSch(1, UnheiligeLanze);
    Heer(4, 100);
    Feldzug(4, 2, 20);
    feld[4].Kontrolleur = static_cast<int16_t>(c.BKontrolleur);
    ScriptRandom({0, 0, c.draw});
    Verlustermittlung(3, 4, 20, -0.2, 2);
    EXPECT_EQ(ScriptedRandomLeft(), 0u);  // the draw is made in every case
    // Taking moves both the field switch on 3 and the tribe switch away from tribe 1.
    EXPECT_EQ(LiesFeldSch(3, LanzenSchalter), !c.genommen);
    EXPECT_EQ(LiesSpSch(1, UnheiligeLanze), !c.genommen);
    const std::vector<std::string> lines = TakeLines();
    if (c.genommen) {
      EXPECT_TRUE(LiesSpSch(2, UnheiligeLanze));
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[lines.size() - 2],
                "1 Im Verlauf der Kämpfe hat Euer Heer aus Land 3 (3) die Unheilige Lanze verloren.");
      EXPECT_EQ(lines.back(), "2 Lanze genommen Land 4 (4) Land 3 (3)");
    }
  }
}

// One projectile halves both the garrison of 40 on field 8 and field 6's supporter of 30 there.
// That gives 20 + 15 = 35 dead counted for tribe 1, and the projectile stock drops from 1 to 0.
TEST_F(VerlusteTest, OneProjectileKillsHalfTheGarrisonAndItsSupporters) {
  Heer(3, 10);
  SetzeFeldSch(3, ProjektilSchalter);
  spi[1].PV[ProjektilCode] = 1;
  Heer(8, 40, 0, 40);
  Heer(6, 30);
  Feldzug(6, 1, 8, 8);
  Projektilverluste(3, 8, 8);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "2 Gigantische Projektile explodieren in Euren Reihen. Ihr habt 20 "
                             "Soldatengubs verloren.",
                             "2 ",
                             "2 Euer Heer aus \x1c" "FTLand 6 (6)\x1c" "ft:",
                             "2 Ihr verliert 15 Soldatengubs bei der Unterstützung des Heers aus Land 8 "
                             "(8) durch den Beschuß mit gigantischen Projektilen durch das Heer aus Land "
                             "3 (3).",
                             "1 Durch Euren Projektilbeschuß explodieren 35 gegnerische Gubs.",
                         }));
  EXPECT_EQ(spi[1].PV[ProjektilCode], 0);
  EXPECT_EQ(spi[1].Blutzoll, 35);
  EXPECT_EQ(feld[8].Verteidiger, 20);
  Projektilverluste(3, 8, 8);  // none left: nothing
  EXPECT_TRUE(TakeLines().empty());
}

// A carrier of the Druufelbatz with full weapons and experience faces a garrison of 20, and the
// kills are capped at half the garrison.
TEST_F(VerlusteTest, TheDruufelbatzKillsAtMostHalfAndSparesASingleVictim) {
  Heer(3, 100);
  Feldzug(3, 2, 8);
  SetzeFeldSch(3, Druufelbatz);
  feld[3].Waffen = 99;
  feld[3].Erfahrung = 99;
  Heer(8, 20, 0, 20);
  // home dead min(20 div 2, trunc(100 x 0.99 x 149/160 x 0.5)) = 10
  DruufelbatzOpfer(1, 2, 1, 8, 3, 8);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"2 Batz erlitten 10 Soldatengubs", "1 Batz ausgeteilt 10"}));
  EXPECT_EQ(feld[8].Verteidiger, 10);
  // A garrison of 2 halves to a single victim, which is spared, so no line is sent and nothing
  // changes.
  Heer(8, 2, 0, 2);
  DruufelbatzOpfer(1, 2, 1, 8, 3, 8);  // 1 victim: spared
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(feld[8].Soldaten, 2);
}

// Medals follow the strength passed in: 999 gives none, 1000 the first, 4999 nothing new, and
// 25000000 jumps to medal 18 while raising the count of medals by only one. Player 0 is called
// without any expectation.
TEST_F(VerlusteTest, GradedMedalsByStrength) {
  PruefeOrden(1, 999);
  EXPECT_TRUE(TakeLines().empty());
  PruefeOrden(1, 1000);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 .RC .", "1 Orden-Text",
                                                   "1 Orden: die Ehrennadel für brutale Hinterlist",
                                                   "1 .RC ."}));
  PruefeOrden(1, 4999);  // medal 1 held
  EXPECT_TRUE(TakeLines().empty());
  PruefeOrden(2, 25000000);  // straight to the highest
  EXPECT_EQ(HoechsteAuszeichnung(2), 18);
  EXPECT_EQ(Ordenszahl(2), 1);
  PruefeOrden(0, 25000000);  // nobody
}

// In a siege of tribe 2's home, a blood toll of 32760 rises only to 32767, and tribe 2 gets
// nothing for the besieger's dead.
TEST_F(VerlusteTest, InASiegeOnlyTheBesiegersKillsCountAndTheTollStopsAt32767) {
  Heer(3, 100);
  Heer(8, 100, 0, 100);
  spi[1].Blutzoll = 32760;
  ScriptRandom({0, 0});
  Verlustermittlung(3, 8, 8, 0.1, 0);
  EXPECT_EQ(spi[1].Blutzoll, 32767);
  EXPECT_EQ(spi[2].Blutzoll, 0);
  // Raising the toll of player 0 is only called here, with no expectation on the result.
  BlutzollErhoehen(0, 5);  // nobody: nothing
}

}  // namespace
}  // namespace gub
