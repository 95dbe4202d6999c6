/*
 * Tests the archmage duel step. Each test seeds ED orders as stored command lines, runs
 * ErzmagierDuell, and compares the report lines from TakeLines and the tribe state afterwards. An
 * order reads "tribe ED field attack-blood defence-blood". Targeting a field controlled by another
 * tribe registers a duel against that tribe. The defence blood is the amount that tribe sets aside
 * against all duels it faces. The last test calls DuellAuszahlen directly to check the mission-14
 * reward. BuildWorld runs again for each table case so that state does not leak between cases.
 */
#include "turn/fate/duell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/befliste.h"
#include "game/dekl.h"
#include "game/erklaer.h"
#include "game/rout1.h"
#include "support/economy_world.h"

namespace gub {
namespace {

using test::EconomyTest;
using Lines = std::vector<std::string>;

const std::string kTitel = " \x1c" "FTDuell Eures Erzmagiers:\x1c" "ft";

// Tribes 1..5 at home on fields 1, 8, 15, 22 and 36, each with an
// archmage named after it: attack value 1 (every draw gives 1), defence
// value 1, no experience.
class DuellTest : public EconomyTest {
 protected:
  // Calls the base world first, then gives each of tribes 1..5 the archmage switch and attack and
  // defence of 1. With attack 1, a duel total is 1 plus the blood spent plus the experience.
  void BuildWorld() override {
    EconomyTest::BuildWorld();
    // Indexed by tribe number, so entry 0 is never used.
    const char* names[] = {"", "Eins", "Zwei", "Drei", "Vier", "Fünf"};
    for (int sp = 1; sp <= 5; ++sp) {
      SetzeSpSch(sp, ErzmagierSch);
      ErzmagierTyp& e = spi[sp].Erzmagier;
      e.Angriff = 1;
      e.Verteidigung = 1;
      e.Name = names[sp];
    }
  }
  // The leading number of each order line names the issuing tribe; all lines go under the same
  // command count Befehlszahl.
  static void Orders(const std::vector<std::string>& orders) {
    for (const std::string& o : orders) StoreCmd(Befehlszahl, o);
  }
  static ErzmagierTyp& Magier(int sp) { return spi[sp].Erzmagier; }
};

// Tribe 1 spends 5 blood and attacks field 8, the home of tribe 2. Tribe 2 aims at empty field 2,
// which gives it the "no opponent" line, and sets aside 4 blood for defence.
TEST_F(DuellTest, ADuelFoughtAndItsLines) {
  spi[1].PV[NatternblutCode] = 12;
  spi[2].PV[NatternblutCode] = 10;
  Magier(1).AngrErf = 3;
  Magier(2).VertErf = 1;
  spi[2].Magier = 4;
  spi[2].MN = 10;
  spi[1].MN = 20;
  Orders({"1 ED 8 5 0", "2 ED 2 0 4"});
  ErzmagierDuell();
  // 1 + 5 + 3 = 9 against 1 + 4 + 1 = 6.
  EXPECT_EQ(TakeLines(),
            (Lines{"1 ", "2 ", "2 ED: Der Erzmagier hat in dem von Euch angegebenen Landstrich keinen Gegner gefunden.",
                   "1 ", "1" + kTitel,
                   "1 Euer Erzmagier konzentriert sich und greift den Gegner, Erzmagier Zwei von Stamm 2, magisch "
                   "mit 9 Punkten (1 + 5 Natternblut + 3 Erf.) an.",
                   "1 Der Gegner schlägt mit 6 Punkten zurück.", "2 ", "2" + kTitel,
                   "2 Euer Erzmagier wird mit 9 Punkten von dem Erzmagier Eins von Stamm 1 angegriffen.",
                   "2 Er wehrt sich mit 6 Punkten (1 + 4 Natternblut + 1 Erf.).",
                   "1 Der Sieg Eures Erzmagiers bringt Euch eine Einheit Natternblut, einen Magier und einen "
                   "MN-Punkt.",
                   "2 Ihr verliert eine Einheit Natternblut, einen Magier und einen MN-Punkt an den Sieger."}));
  // 12 blood, minus the 5 spent on attack, plus 1 unit of booty, gives 8.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 12 - 5 + 1);
  // 10 blood, minus the 4 set aside for defence, minus the 1 unit lost to the winner, gives 5.
  EXPECT_EQ(spi[2].PV[NatternblutCode], 10 - 4 - 1);
  EXPECT_EQ(spi[1].Magier, 1);
  EXPECT_EQ(spi[2].Magier, 3);
  EXPECT_EQ(spi[1].MN, 21);
  EXPECT_EQ(spi[2].MN, 9);
  // The attacker's attack experience and the defender's defence experience each rise by one, even
  // though the defender lost.
  EXPECT_EQ(Magier(1).AngrErf, 4);
  EXPECT_EQ(Magier(2).VertErf, 2);
  // Only the attacker records its opponent and has the "fresh" switch set; the defender gets
  // neither.
  EXPECT_EQ(spi[1].LetzterDuellant, 2);
  EXPECT_TRUE(LiesSpSch(1, LetzterDuellantIstFrisch));
  EXPECT_FALSE(LiesSpSch(2, LetzterDuellantIstFrisch));
}

// The 10 blood splits as 10 / 3 = 3 per duel, leaving 1. The attackers go in order of attack
// experience: tribe 2 (2), then tribe 3 (1), then tribe 1 (0). Each attack totals at most 3, so
// tribe 4 wins every time, and its defence experience climbs 5 → 6 → 7 → 8.
TEST_F(DuellTest, TheDefenceBloodIsSharedAmongTheDuelsByExperience) {
  // Tribes 1, 2 and 3 attack tribe 4, which set aside 10 blood: 3 per duel.
  spi[4].PV[NatternblutCode] = 10;
  Magier(1).AngrErf = 0;
  Magier(2).AngrErf = 2;
  Magier(3).AngrErf = 1;
  Magier(4).VertErf = 5;
  Orders({"1 ED 22 0 0", "2 ED 22 0 0", "3 ED 22 0 0", "4 ED 2 0 10"});
  ErzmagierDuell();
  Lines attacks;
  // Keeps only the defender's reply lines; each starts with "4 Er wehrt sich mit ".
  for (const std::string& l : TakeLines())
    if (l.rfind("4 Er wehrt sich mit ", 0) == 0) attacks.push_back(l);
  // The most experienced attacker first; tribe 4 wins and learns each time.
  EXPECT_EQ(attacks, (Lines{"4 Er wehrt sich mit 9 Punkten (1 + 3 Natternblut + 5 Erf.).",
                            "4 Er wehrt sich mit 10 Punkten (1 + 3 Natternblut + 6 Erf.).",
                            "4 Er wehrt sich mit 11 Punkten (1 + 3 Natternblut + 7 Erf.)."}));
  EXPECT_EQ(spi[4].PV[NatternblutCode], 1);
  EXPECT_EQ(Magier(4).VertErf, 8);
  for (int sp : {1, 2, 3}) EXPECT_EQ(spi[sp].LetzterDuellant, 4) << sp;
}

// Both attackers have 0 experience, so one draw decides their order. A draw of 0.3 puts tribe 2
// before tribe 1. A total of 1 prints as "einem Punkt" rather than a number.
TEST_F(DuellTest, EqualExperienceIsOrderedAtRandom) {
  Orders({"1 ED 22 0 0", "2 ED 22 0 0"});
  ScriptRandom({0.3});  // R < 0.5: the later entry moves first
  ErzmagierDuell();
  Lines attackers;
  for (const std::string& l : TakeLines())
    if (l.find("Euer Erzmagier wird mit") != std::string::npos) attackers.push_back(l);
  EXPECT_EQ(attackers, (Lines{"4 Euer Erzmagier wird mit einem Punkt von dem Erzmagier Zwei von Stamm 2 angegriffen.",
                              "4 Euer Erzmagier wird mit einem Punkt von dem Erzmagier Eins von Stamm 1 angegriffen."}));
}

// Each case is an order that is refused or finds no target. Every case rebuilds the world, gives
// tribe 1 10 blood and runs one order. Afterwards the attack blood must be untouched, since no
// duel was registered.
TEST_F(DuellTest, OrdersThatRegisterNoDuel) {
  struct Case {
    const char* what;
    void (*prepare)();
    std::string order;
    Lines lines;
  };
  const std::vector<Case> table = {
      {"nobody controls the field", nullptr, "1 ED 2 3 0",
       {"1 ", "1 ED: Der Erzmagier hat in dem von Euch angegebenen Landstrich keinen Gegner gefunden."}},
      {"an own field", [] { feld[2].Kontrolleur = 1; }, "1 ED 2 3 0",
       {"1 ", "1 ED: Ihr könnt Euch nicht selbst angreifen."}},
      {"a vanished controller", [] { spi[4].Feldnr = 0; }, "1 ED 22 3 0", {"1 "}},
      {"no archmage there", [] { LoescheSpSch(2, ErzmagierSch); }, "1 ED 8 3 0",
       {"1 ", "1 ED: Stamm 2 hat keinen Erzmagier."}},
      {"not twice in a row",
       [] {
         // With NeBisInIdemErzmagier set, a repeat duel is refused whichever of the two tribes
         // holds the other as its last opponent; the next case checks the other direction.
         SetzeSpSch(1, NeBisInIdemErzmagier);
         spi[2].LetzterDuellant = 1;
       },
       "1 ED 8 3 0",
       {"1 ", "1 ED: Ihr habt Euren Erzmagier sich erst letztes Jahr gegen den Erzmagier von Stamm 2 duellieren "
              "lassen."}},
      {"not twice in a row, the other way",
       [] {
         SetzeSpSch(1, NeBisInIdemErzmagier);
         spi[1].LetzterDuellant = 2;
       },
       "1 ED 8 3 0",
       {"1 ", "1 ED: Ihr habt Euren Erzmagier sich erst letztes Jahr gegen den Erzmagier von Stamm 2 duellieren "
              "lassen."}},
      {"without an archmage", [] { LoescheSpSch(1, ErzmagierSch); }, "1 ED 8 3 0", {"1 Kein Befehl ED"}},
      {"off the map", nullptr, "1 ED 37 3 0", {"9998 Spieler 1, Befehl ED: Landstrich 37 ist ungültig."}},
      {"defence blood beyond the stock", nullptr, "1 ED 2 0 20",
       {"1 ", "1 ED: Der Erzmagier hat in dem von Euch angegebenen Landstrich keinen Gegner gefunden.",
        "1 ED: Ihr habt nur 10 e Natternblut zum Verteidigen."}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    spi[1].PV[NatternblutCode] = 10;
    if (c.prepare) c.prepare();
    Orders({c.order});
    ErzmagierDuell();
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(spi[1].PV[NatternblutCode], 10);  // no attack blood taken
  }
  // ShippedSyntax checks an order against the shipped syntax for game 5 with a 50-turn limit. A
  // result of 0 means the order is accepted; field 37 lies off the map and is rejected.
  all.Spielnr = 5;
  Kfg.MaxZuege = 50;
  EXPECT_EQ(ShippedSyntax("ED 8 5 0"), 0);
  EXPECT_EQ(ShippedSyntax("ED 1 0 0"), 0);
  EXPECT_NE(ShippedSyntax("ED 37 5 0"), 0);
}

// Aiming at one's own home field draws a new archmage. Attack is 4W3+6: four draws of 0.0 give
// four 1s, so 4 + 6 = 10. Defence is 4W4+2: four draws of 0.99 give four 4s, so 16 + 2 = 18. The
// old attack experience resets to 0, and all eight scripted draws are used.
TEST_F(DuellTest, ANewArchmageOnTheHomeField) {
  // 4W3+6: four dice of 1; 4W4+2: four dice of 4.
  ScriptRandom({0.0, 0.0, 0.0, 0.0, 0.99, 0.99, 0.99, 0.99});
  Magier(1).AngrErf = 7;
  Orders({"1 ED 1 0 0"});
  ErzmagierDuell();
  EXPECT_EQ(TakeLines(), (Lines{"1 ", "1 Ihr habt einen neuen Erzmagier bekommen: Er heißt  und hat einen "
                                      "Angriffswert von 10 und einen Verteidigungswert von 18."}));
  EXPECT_EQ(Magier(1).Angriff, 10);
  EXPECT_EQ(Magier(1).Verteidigung, 18);
  EXPECT_EQ(Magier(1).AngrErf, 0);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
}

// The second ED line from tribe 1 replaces the first, but the 4 blood of the first stays spent.
// The second line asks for 9 but only 6 are left, so the single duel is against tribe 3 with 1 + 6
// + 0 = 7. Tribe 2 receives no line at all.
TEST_F(DuellTest, ASecondLineReplacesTheDuelTheBloodStaysSpent) {
  spi[1].PV[NatternblutCode] = 10;
  Orders({"1 ED 8 4 0", "1 ED 15 9 0"});
  ErzmagierDuell();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines[2], "1 ED: Ihr habt nur 6 Natternblut zum Angreifen.");
  int duels = 0;
  for (const std::string& l : lines) {
    if (l.find("Euer Erzmagier konzentriert sich") != std::string::npos) {
      ++duels;
      EXPECT_EQ(l, "1 Euer Erzmagier konzentriert sich und greift den Gegner, Erzmagier Drei von Stamm 3, magisch "
                   "mit 7 Punkten (1 + 6 Natternblut + 0 Erf.) an.");
    }
    EXPECT_NE(l.rfind("2 ", 0), 0u) << l;
  }
  EXPECT_EQ(duels, 1);
  EXPECT_EQ(spi[1].PV[NatternblutCode], 0);
}

// Attack and defence are both 0, yet the defender's reply reads one point. The totals are equal,
// so the defender wins. Its booty line says nothing could be taken because tribe 1 holds no blood.
// The loser still gains attack experience.
TEST_F(DuellTest, FixedRangesWithEqualTotalsGoToTheDefender) {
  Magier(1).Angriff = 0;
  Magier(2).Verteidigung = 0;
  Orders({"1 ED 8 0 0"});
  ErzmagierDuell();
  const Lines lines = TakeLines();
  EXPECT_EQ(lines[4], "1 Der Gegner schlägt mit einem Punkt zurück.");
  EXPECT_EQ(lines.back(), "2 Leider hat Euer Erzmagier nichts mitbringen können, weil der Gegner völlig "
                          "ausgeblutet ist.");
  EXPECT_EQ(Magier(1).AngrErf, 1);
  EXPECT_EQ(Magier(2).VertErf, 1);
}

// Tribe 1 (experience 50) attacks first and wins, taking 1 unit: 10 - 5 - 1 leaves 4 for the duel
// with tribe 3. Tribe 2 wins that duel but gains nothing, since tribe 3 has no blood.
TEST_F(DuellTest, TheDefenderPaysAtMostWhatItStillHolds) {
  // Two duels against tribe 2 with 10 set aside: 5 each. It loses the
  // first (and one unit of booty), so only 4 are left for the second.
  spi[2].PV[NatternblutCode] = 10;
  Magier(1).AngrErf = 50;
  Orders({"1 ED 8 0 0", "3 ED 8 0 0", "2 ED 2 0 10"});
  ErzmagierDuell();
  Lines defences;
  for (const std::string& l : TakeLines())
    if (l.rfind("2 Er wehrt sich mit ", 0) == 0) defences.push_back(l);
  EXPECT_EQ(defences, (Lines{"2 Er wehrt sich mit 6 Punkten (1 + 5 Natternblut + 0 Erf.).",
                             "2 Er wehrt sich mit 6 Punkten (1 + 4 Natternblut + 1 Erf.)."}));
  EXPECT_EQ(spi[2].PV[NatternblutCode], 0);
  // Tribe 1 started with no blood, so the 1 it holds is the booty.
  EXPECT_EQ(spi[1].PV[NatternblutCode], 1);
}

// DuellAuszahlen is called with winner 1, loser 2, then the attacker and defender whose experience
// rises. The loser holds no blood, so each case starts with the "nothing to bring" line. The
// reward follows only when the loser is the mission's target. It is a box of scrolls: 0 scrolls
// become 5, and 17 become 19. At 19 or 20 scrolls the reward is a flask of 10 blood instead. A
// paid mission is cleared.
TEST_F(DuellTest, MissionFourteenRewardsTheWinnerOverItsTarget) {
  const Lines kaestchen = {"1 .RC -", "1 \"So ist's recht\", läßt Euch Davova übermitteln.",
                           "1 Ihr erhaltet ein Kästchen mit kryprisch beschriebenem Pergament aus der Schatzkammer "
                           "des Erztempels.",
                           "1 .RC -"};
  const Lines flaeschchen = {"1 .RC -", "1 \"So ist's recht\", läßt Euch Davova übermitteln.",
                             "1 Ihr erhaltet ein Fläschchen mit 10 e Natternblut aus der Schatzkammer des "
                             "Erztempels.",
                             "1 .RC -"};
  const std::string leer =
      "1 Leider hat Euer Erzmagier nichts mitbringen können, weil der Gegner völlig ausgeblutet ist.";
  struct Case {
    const char* what;
    int16_t angreifer, verteidiger, ziel, rollen;
    Lines reward;
    int16_t rollenAfter;
    int32_t blut;
  };
  const std::vector<Case> table = {
      {"as attacker", 1, 2, 2, 0, kaestchen, 5, 0},
      {"as defender", 2, 1, 2, 0, kaestchen, 5, 0},
      {"17 scrolls", 1, 2, 2, 17, kaestchen, 19, 0},
      {"19 scrolls", 1, 2, 2, 19, flaeschchen, 19, 10},
      {"20 scrolls", 1, 2, 2, 20, flaeschchen, 20, 10},
      {"another target", 1, 2, 3, 0, {}, 0, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    for (int i = 1; i <= c.rollen; ++i) spi[1].Spruchrolle[i] = SchirmZ;
    Auftraganfuegen(1, AuftrBesiegeErzMagier, all.Zugnr, c.ziel, 0, 0);
    DuellAuszahlen(1, 2, c.angreifer, c.verteidiger);
    Lines expected = {leer};
    expected.insert(expected.end(), c.reward.begin(), c.reward.end());
    EXPECT_EQ(TakeLines(), expected);
    EXPECT_EQ(Spruchrollenzahl(1), c.rollenAfter);
    EXPECT_EQ(spi[1].PV[NatternblutCode], c.blut);
    EXPECT_EQ(SpielerAuftrag(1), c.reward.empty() ? AuftrBesiegeErzMagier : 0);
    EXPECT_EQ(Magier(c.angreifer).AngrErf, 1);
    EXPECT_EQ(Magier(c.verteidiger).VertErf, 1);
  }
  // The scrolls in their order.
  BuildWorld();
  Auftraganfuegen(1, AuftrBesiegeErzMagier, all.Zugnr, 2, 0, 0);
  DuellAuszahlen(1, 2, 1, 2);
  const int16_t order[] = {ForscherSchreckZ, WirtschaftswunderZ, ZelvornsHammerZ, RuestungZ, HintertuerZ};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(spi[1].Spruchrolle[i], order[i - 1]) << i;
}

}  // namespace
}  // namespace gub
