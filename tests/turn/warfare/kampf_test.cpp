/*
 * Tests the battle routine Kampf and the helpers around it: Kontrolluebernahme, MolochUndKoloss,
 * Boersenuebertragen, AusbeuterKontrolle and Vureridkontrolle. All of them run on the small world
 * of test::WarfareTest. Each test places armies with Heer and Feldzug and scripts the random draws
 * with ScriptRandom in the order the battle consumes them. It then calls the routine and compares
 * the message lines gathered since the last TakeLines, plus the changed entries of feld and spi.
 * The sign of Kampf's result decides the battle: above zero the attacker wins, zero or below the
 * defender holds. Tests that run several setups call BuildWorld and TakeLines again so earlier
 * state and lines do not leak in.
 */
#include "turn/warfare/kampf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dekl.h"
#include "game/rout1.h"
#include "support/warfare_world.h"
#include "turn/warfare/staerke.h"

namespace gub {
namespace {

// Field 3 (controlled by tribe 1) attacks tribe 2's home, field 8.
class KampfTest : public test::WarfareTest {
 protected:
  // Adds controllers to the base world: tribe 1 for the attacking field 3, and tribe 2 for field
  // 4, the opponent in the field-battle tests.
  void BuildWorld() override {
    WarfareTest::BuildWorld();
    feld[3].Kontrolleur = 1;
    feld[4].Kontrolleur = 2;
  }

  // The lines since the last call hold these lines one after another.
  void ExpectRun(const std::vector<std::string>& run) { EXPECT_TRUE(HasRun(TakeLines(), run)) << run.front(); }
};

// A tie goes to the defender: 101 attackers meet the garrison's 101, the result is exactly 0.0,
// and both sides lose the same 20 men.
TEST_F(KampfTest, EqualStrengthKeepsTheCastle) {
  Heer(3, 101);
  Heer(8, 50, 0, 50);
  feld[8].Burgklasse = 4;  // 50 x 2 + 1 = 101
  feld[8].Kampfburgklasse = 0;  // set from Burgklasse by the battle
  ScriptRandom({0, 0, 0, 0});  // two blurred counts, the dead strength
  EXPECT_EQ(Kampf(3, 8, 8, 0), 0.0);
  // Exactly the four scripted draws are used; one more or fewer means the battle's draw order
  // changed.
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 In Eurem Heer kämpfen 101 Gubs für Eure Farben.",
                             "1 Ihr werdet nicht unterstützt.",
                             "2 In Eurem Heer kämpfen 50 Gubs für Eure Farben.",
                             "2 Ihr werdet nicht unterstützt.",
                             "1 Das Heer von Stamm 2 wird nicht unterstützt.",
                             "1 Insgesamt kämpfen ungefähr 50 Gubs gegen Euch.",
                             "2 Das Heer von Stamm 1 wird nicht unterstützt.",
                             "2 Insgesamt kämpfen ungefähr 100 Gubs gegen Euch.",
                             "1 Ihr verliert den Kampf um die Burg.",
                             "2 Ihr gewinnt den Kampf um Eure Burg.",
                             "1 Eure Generäle berichten vom Schlachtfeld:",
                             "1 Heeresstärken: Eure Seite 101 - Gegenseite 101.",
                             "2 Eure Generäle berichten vom Schlachtfeld:",
                             "2 Heeresstärken: Eure Seite 101 - Gegenseite 101.",
                             // d = min(trunc(101 x 0.2), trunc(50 x 0.45)) = 20
                             "1 Ihr habt 20 Soldatengubs verloren.",
                             "2 Ihr habt 20 Soldatengubs verloren.",
                             "1 Auf dem Schlachtfeld verrotten 20 Kadaver gegnerischer Gubs.",
                             "2 Auf dem Schlachtfeld verrotten 20 Kadaver gegnerischer Gubs.",
                         }));
  EXPECT_EQ(feld[8].Kampfburgklasse, 4.0);
  // 101 - 20 = 81 attackers remain; the garrison's 50 - 20 = 30 appear below in both Soldaten and
  // Verteidiger.
  EXPECT_EQ(feld[3].Soldaten, 81);
  EXPECT_EQ(feld[3].Erfahrung, 3);  // lost: the lower gain of a siege
  EXPECT_EQ(feld[8].Soldaten, 30);
  EXPECT_EQ(feld[8].Verteidiger, 30);
  EXPECT_EQ(feld[8].Erfahrung, 2);  // a tie is no defender's victory either
  EXPECT_EQ(spi[1].Blutzoll, 20);   // the besieger's tally only
  EXPECT_EQ(spi[2].Blutzoll, 0);
}

// Two attackers against an empty class-3 castle do not win, and three do, so the empty castle
// counts as strength 2.
TEST_F(KampfTest, AnUndefendedCastleHasStrengthTwo) {
  feld[8].Burgklasse = 3;
  Heer(3, 2);
  EXPECT_LE(Kampf(3, 8, 8, 0), 0.0);
  // Resets the world so the second attack starts from the same empty castle.
  BuildWorld();
  feld[8].Burgklasse = 3;
  Heer(3, 3);
  EXPECT_GT(Kampf(3, 8, 8, 0), 0.0);  // 3 / (3 + 2) - 0.5
  ExpectRun({"1 Ihr gewinnt den Kampf um die Burg.", "2 Ihr verliert den Kampf um Eure Burg.",
             "1 Eure Generäle berichten vom Schlachtfeld:",
             "1 Heeresstärken: Eure Seite 3 - Gegenseite 2."});
}

// Ten hits take the battle class from 4 down to 2.39, and the attacker, with experience 99,
// receives the medal switch KenntOrden.
TEST_F(KampfTest, TenCatapultHitsLowerClassFourTo239AndEarnTheMedal) {
  Heer(3, 100);
  feld[3].Katapulte = 10;
  feld[3].Erfahrung = 99;
  Heer(8, 10, 0, 10);
  feld[8].Burgklasse = 4;
  // The first two zeros are the blurred counts, and the next ten are one draw per catapult.
  ScriptRandom({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // two counts, ten catapults
  Kampf(3, 8, 8, 0);
  EXPECT_EQ(feld[8].Kampfburgklasse, 2.39);
  ExpectRun({"1 .RC .", "1 Orden-Text", "1 Orden: der Onager am Bande", "1 .RC .",
             "2 Durch Katapultbeschuß hat Eure Burgmauer arg gelitten.",
             "2 Eure Burgklasse im Kampf: 2.39.",
             "1 Eure Katapulte haben Breschen in die gegnerische Burg geschlagen (gegnerische "
             "Kampfburgklasse: 2.39)."});
  // The medal is kept as a switch on tribe 1.
  EXPECT_TRUE(LiesSpSch(1, KenntOrden));
}

// Draws of 0.5 make both catapults miss, so the battle class stays at the castle's 4.
TEST_F(KampfTest, CatapultsThatMissAndACastleOfClassZero) {
  Heer(3, 100);
  feld[3].Katapulte = 2;
  feld[3].Erfahrung = 10;
  Heer(8, 10, 0, 10);
  feld[8].Burgklasse = 4;
  ScriptRandom({0, 0, 0.5, 0.5});  // both draws 50: no hit
  Kampf(3, 8, 8, 0);
  EXPECT_EQ(feld[8].Kampfburgklasse, 4.0);
  ExpectRun({"1 Eure Katapultmannschaften haben völlig versagt.",
             "2 Die gegnerischen Katapultmannschaften treffen ausschließlich daneben."});
}

// With 30 fire arrows against 10 catapults, 20 arrows are shot and each catapult burns.
TEST_F(KampfTest, TenCatapultsAgainstThirtyArchersWithFireArrows) {
  Heer(3, 100);
  feld[3].Katapulte = 10;
  Heer(8, 30, 0, 30);
  feld[8].Brandpfeile = 30;
  // Two counts; 20 arrows: hits below 20 of 200 while catapults are left.
  std::vector<double> draws = {0, 0};
  for (int i = 0; i < 12; ++i) draws.push_back(0.0);
  for (int i = 0; i < 8; ++i) draws.push_back(0.5);
  ScriptRandom(draws);
  Kampf(3, 8, 8, 0);
  ExpectRun({"2 Eure Soldaten versuchen, 20 Brandpfeile auf die 10 Katapulte abzuschießen, die nur "
             "darauf warten, Eure Burgmauer zu demolieren.",
             "2 10 Katapulte gehen in Flammen auf.", "1 10 Eurer Katapulte gehen in Flammen auf."});
  EXPECT_EQ(feld[3].Katapulte, 0);
  // Twelve arrow draws are hits, but only ten catapults exist, so only ten arrows are spent: 30 -
  // 10 = 20.
  EXPECT_EQ(feld[8].Brandpfeile, 20);  // only the hitting arrows are used up
}

// Without catapults the archers report no target and use no draws; after the reset, 5 arrows
// against one catapult fire 2, and draws of 0.9 all miss.
TEST_F(KampfTest, ArchersWithoutTargetsAndArrowsThatMiss) {
  Heer(3, 100);
  Heer(8, 30, 0, 30);
  feld[8].Brandpfeile = 5;
  Kampf(3, 8, 8, 0);
  ExpectRun({"2 Eure Brandpfeilschützen finden kein lohnendes Ziel."});
  BuildWorld();
  Heer(3, 100);
  feld[3].Katapulte = 1;
  Heer(8, 30, 0, 30);
  feld[8].Brandpfeile = 5;
  ScriptRandom({0, 0, 0.9, 0.9});
  Kampf(3, 8, 8, 0);
  ExpectRun({"2 Eure Soldaten versuchen, 2 Brandpfeile auf das eine Katapult abzuschießen, das nur "
             "darauf wartet, Eure Burgmauer zu demolieren.",
             "2 Aber sie versagen völlig."});
  // A complete miss leaves the catapult in place.
  EXPECT_EQ(feld[3].Katapulte, 1);
}

// The fake frog (Scheinfrosch) lowers the garrison's strength unless tribe 2 already knows the
// trick; drink lowers it further, and the strength line shows the result.
TEST_F(KampfTest, TheFakeFrogAgainstAGarrisonSoberDrunkAndWise) {
  struct Case {
    const char* what;
    int Besoffenheit;
    bool kennt;
    std::string staerke;
  };
  // 99 defenders in a castle of class 4: 199 + 1 with the castle, 100 without.
  const Case cases[] = {
      {"sober", 0, false, "1 Heeresstärken: Eure Seite 10 - Gegenseite 100."},
      {"drunk 100: / 2, x 0.5", 100, false, "1 Heeresstärken: Eure Seite 10 - Gegenseite 25."},
      {"drunk 140: / 2.4, x 0.3", 140, false, "1 Heeresstärken: Eure Seite 10 - Gegenseite 12."},
      {"the trick is known", 0, true, "1 Heeresstärken: Eure Seite 10 - Gegenseite 199."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    // Drains the lines of the previous case before the next attack.
    TakeLines();
    Heer(3, 10);
    SetzeFeldSch(3, Scheinfrosch);
    Heer(8, 99, 0, 99);
    feld[8].Burgklasse = 4;
    feld[8].Besoffenheit = 0;
    if (c.kennt) SetzeSpSch(2, KenntTPTrick);
    // The drink raises the garrison too: 50 x 2 + 1 = 101 and 41 x 2.4 + 1 = 99 before the cuts.
    feld[8].Besoffenheit = static_cast<uint8_t>(c.Besoffenheit);
    // Refills the garrison with 50 or 41 men, so that drink and castle first raise it to about 101
    // or 99 before the frog and drink cuts apply.
    if (c.Besoffenheit > 0) Heer(8, c.Besoffenheit == 100 ? 50 : 41, 0, c.Besoffenheit == 100 ? 50 : 41);
    Kampf(3, 8, 8, 0);
    const std::vector<std::string> lines = TakeLines();
    EXPECT_TRUE(HasLine(lines, c.staerke));
    const bool froh = HasLine(lines, "1 Die Sache mit dem Scheinfrosch war ein voller Erfolg.");
    // The success line and the "already known" line exclude each other, and the known flag decides
    // which one appears.
    EXPECT_EQ(froh, !c.kennt);
    const bool schade =
        HasLine(lines, "1 Schade, das Ding mit dem Holzfrosch kennen die Soldaten von Stamm 2 leider schon.");
    EXPECT_EQ(schade, c.kennt);
    const bool fest = HasLine(lines,
                              "1 Ein Fest! Ein Fest feierten die Soldaten Eures Gegners offenbar, denn "
                              "betrunken liegen sie verstreut über das Gelände der Burg.");
    EXPECT_EQ(fest, c.Besoffenheit > 0);
    // The frog is used up in every case, and from then on tribe 2 knows the trick, even when this
    // was its first time.
    EXPECT_FALSE(LiesFeldSch(3, Scheinfrosch));
    EXPECT_TRUE(LiesSpSch(2, KenntTPTrick));
  }
}

// Against a castle with no controller the frog still works; its message goes to receiver 0, and
// the frog switch is consumed.
TEST_F(KampfTest, TheFrogWorksAgainstAnUncontrolledCastleAndChangesNoTribe) {
  Heer(3, 10);
  SetzeFeldSch(3, Scheinfrosch);
  Heer(20, 99, 0, 99);
  feld[20].Burgklasse = 4;
  feld[20].Kontrolleur = 0;
  Kampf(3, 20, 20, 0);
  ExpectRun({"0 Ihr erkennt, daß in dem hölzernen Frosch Feinde versteckt waren, die dem doch nicht "
             "abgezogenen Heer durch alle scheinbar geheimen Türen und Tore Einlaß gewährten."});
  EXPECT_FALSE(LiesFeldSch(3, Scheinfrosch));
}

// Tribe 2 was warned about tribe 1, and its 49 defenders are reported as strength 100.
TEST_F(KampfTest, AWarnedHomeDoublesItsStrength) {
  Heer(3, 10);
  Heer(8, 49, 0, 49);
  spi[2].Warnungsziel = 1;
  Kampf(3, 8, 8, 0);
  ExpectRun({"1 Heeresstärken: Eure Seite 10 - Gegenseite 100."});
}

// Two empty armies meet on field 20: both strengths are zero, the result is -0.5, and the defender
// wins after the four luck draws.
TEST_F(KampfTest, BothStrengthsZeroTheDefenderWinsAndTheLuckIsDrawn) {
  Feldzug(3, 2, 20);
  Feldzug(4, 2, 20);
  // two counts, four luck draws, the dead strength
  ScriptRandom({0, 0, 0.5, 0.5, 0.5, 0.5, 0, 0});
  // Field 3 attacks field 4's army at target 20; this is a field battle, not a siege.
  EXPECT_EQ(Kampf(3, 4, 20, 2), -0.5);
  EXPECT_EQ(ScriptedRandomLeft(), 0u);
  ExpectRun({"2 Ihr gewinnt den Kampf.", "1 Ihr verliert den Kampf."});
}

// 110 against 100 attackers gives a share of 110 / 210 = 0.524, which stays below the drawn luck
// bound 0.698, so the stronger attacker still loses and both sides are told about the luck.
TEST_F(KampfTest, LuckDecidesAFieldBattleAndIsReported) {
  Heer(3, 110);
  Feldzug(3, 2, 20);
  Heer(4, 100);
  Feldzug(4, 2, 20);
  // kq = 0.5 + 0.2 x 1 x 0.99 - 0 = 0.698: A's 0.524 loses.
  ScriptRandom({0, 0, 0, 0, 0.999999, 0.99, 0, 0});
  EXPECT_LT(Kampf(3, 4, 20, 2), 0.0);
  ExpectRun({"1 Das Schlachtenglück war nicht auf Eurer Seite.", "2 Das Schlachtenglück war auf Eurer Seite."});
}

// Field 5, controlled by tribe 3, marches its 500 men to field 20 to support tribe 1, so the
// attacking side reaches 600.
TEST_F(KampfTest, SupportersAreReportedBlurredAndAStrongOneBecomesAFriend) {
  Heer(3, 100);
  Feldzug(3, 2, 20);
  feld[5].Kontrolleur = 3;
  Heer(5, 500);
  Feldzug(5, 1, 20, 3);
  Heer(4, 100);
  Feldzug(4, 2, 20);
  // 500 blurred to 400, the friendship threshold 20 x 10 + 40 + 0 = 240,
  // then the two counts of the sides.
  ScriptRandom({0, 0, 0, 0});
  Kampf(3, 4, 20, 2);
  const std::vector<std::string> lines = TakeLines();
  EXPECT_TRUE(HasRun(lines, {"1 In Eurem Heer kämpfen 100 Gubs für Eure Farben.",
                             "1 Ihr werdet vom Heer aus Land 5 (5) mit ungefähr 400 Gubs unterstützt.",
                             "2 In Eurem Heer kämpfen 100 Gubs für Eure Farben.",
                             "2 Ihr werdet nicht unterstützt."}));
  EXPECT_TRUE(HasRun(lines, {"2 Das Heer von Stamm 1 wird von einem Heer unterstützt.",
                             "2 Insgesamt kämpfen ungefähr 600 Gubs gegen Euch."}));
  EXPECT_TRUE(HasLine(lines, "1 Heeresstärken: Eure Seite 600 - Gegenseite 100."));
  // The supporter's 500 clears the friendship threshold of 240, so tribe 3 is entered in tribe 1's
  // Liebesliste at slot 10.
  EXPECT_EQ(spi[1].Liebesliste[10], 3);
}

// Tribe 1 takes open land, whether it had no controller or was held by tribe 2. Castles, lakes and
// volcanoes keep their controller 0, and tribe 1's own land changes nothing; neither of these
// cases writes any line.
TEST_F(KampfTest, ControlOfOpenLandPassesOthersStay) {
  struct Case {
    const char* what;
    int32_t f;
    std::function<void()> prepare;
    std::vector<std::string> lines;
    int32_t controller;
  };
  const std::vector<Case> cases = {
      {"from nobody", 2, [] {},
       {"0 ", "0 Ihr verliert die Kontrolle über \x1c" "FTLand 2 (2)\x1c" "ft an Stamm 1.",
        "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 2 (2)\x1c" "ft."},
       1},
      {"from a tribe", 9, [] { feld[9].Kontrolleur = 2; },
       {"2 ", "2 Ihr verliert die Kontrolle über \x1c" "FTLand 9 (9)\x1c" "ft an Stamm 1.",
        "1 Ihr übernehmt die Kontrolle über \x1c" "FTLand 9 (9)\x1c" "ft von Stamm 2."},
       1},
      {"a castle", 9, [] { feld[9].Burgklasse = 1; }, {}, 0},
      {"a lake", 9, [] { feld[9].Terrainart = See; }, {}, 0},
      {"a volcano", 9, [] { feld[9].Terrainart = Vulkan; }, {}, 0},
      {"its own", 2, [] { feld[2].Kontrolleur = 1; }, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWorld();
    TakeLines();
    // Each case changes its field only after BuildWorld, so the earlier cases do not affect it.
    c.prepare();
    Kontrolluebernahme(1, c.f);
    EXPECT_EQ(TakeLines(), c.lines);
    EXPECT_EQ(feld[c.f].Kontrolleur, c.controller);
  }
}

// A positive last argument lets tribe 1's moloch on field 3 burn tribe 2's colossus on field 8,
// while the moloch itself stays.
TEST_F(KampfTest, AMolochBurnsAColossusOrDiesToIt) {
  SetzeFeldSch(3, MolochSchalter);
  SetzeFeldSch(8, KolossSchalter);
  MolochUndKoloss(1, 2, 3, 8, 0.1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "1 Ihr habt den gegnerischen Koloß vernichtet.",
                             "2 Der feindliche Moloch hat Euren Koloß in die Knie gezwungen.",
                             "9999 In Land 8 (8) hat ein Moloch einen Koloß in Flammen aufgehen lassen.",
                         }));
  EXPECT_FALSE(LiesFeldSch(8, KolossSchalter));
  EXPECT_TRUE(LiesFeldSch(3, MolochSchalter));

  // With -0.1 the colossus wins: it destroys the golem on field 3 and also the moloch that field 9
  // (tribe 3) marches to field 8. Tribes 3 and 2 both get a line about that helper monster.
  BuildWorld();
  TakeLines();
  SetzeFeldSch(3, GolemSchalter);
  SetzeFeldSch(8, KolossSchalter);
  SetzeFeldSch(9, MolochSchalter);
  feld[9].Kontrolleur = 3;
  Feldzug(9, 1, 8, 3);
  MolochUndKoloss(1, 2, 3, 8, -0.1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "2 Ihr habt den gegnerischen Golem vernichtet.",
                             "1 Der feindliche Koloß hat Euren Golem in die Knie gezwungen.",
                             "9999 Koloß zerlegt Land 8 (8) Golem",
                             "3 Monster weg Moloch Land 9 (9)",
                             "9999 Koloß zerlegt Land 9 (9) Moloch",
                             "2 Helfermonster weg Moloch Land 9 (9)",
                         }));
  EXPECT_TRUE(LiesFeldSch(8, KolossSchalter));
  EXPECT_FALSE(LiesFeldSch(3, GolemSchalter));
  EXPECT_FALSE(LiesFeldSch(9, MolochSchalter));
}

// Tribe 2's purse of 25 passes 10 to tribe 1, leaving 25 - 10 = 15 and 1 + 10 = 11, and both
// numbers are logged under receiver 9998.
TEST_F(KampfTest, PursesPassAtMostTheirSize) {
  spi[2].Goldboerse = 25;
  spi[1].Goldboerse = 1;
  Boersenuebertragen(2, 1);
  EXPECT_EQ(spi[2].Goldboerse, 15);
  EXPECT_EQ(spi[1].Goldboerse, 11);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "2 Börse an Stamm 1",
                             "1 Börse von Stamm 2",
                             "1 Börse erklärt",
                             "9998 Börsenübertragung von Spieler 2 an Spieler 1.",
                             "9998 Börsen von 2: 15; von 1: 11.",
                         }));
  // A tribe with no purse to give writes nothing.
  Boersenuebertragen(3, 1);  // none to give
  EXPECT_TRUE(TakeLines().empty());
}

// A sub-tribe of overlord 1 with FUSch set is marked as used by tribe 1, and Fiesgub becomes 1.
TEST_F(KampfTest, ExploitedSubChiefsAndTheProtectedTribe) {
  spi[2].Oberherr = 1;
  SetzeSpSch(2, FUSch);
  AusbeuterKontrolle(1, 2);
  EXPECT_EQ(spi[2].FUAusnutzer, 1);
  EXPECT_EQ(spi[2].Fiesgub, 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Ausgenutzt Stamm 2"}));
  // A second exploiter does not change Fiesgub once the overlord has it.
  AusbeuterKontrolle(3, 2);  // the overlord exploited it already
  EXPECT_EQ(spi[2].Fiesgub, 1);

  // With FUAusnutzer cleared and Fiesgub at 3, tribe 3's exploitation is reported to tribe 1, and
  // FUAusnutzer becomes 1 again.
  spi[2].FUAusnutzer = 0;
  spi[2].Fiesgub = 3;
  AusbeuterKontrolle(3, 2);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 ", "1 Fies Stamm 2 Stamm 3"}));
  EXPECT_EQ(spi[2].FUAusnutzer, 1);

  // Vureridkontrolle reacts to a computer-led tribe with this player name, and it reports only on
  // the first call.
  spi[2].Spielername = "Divozu Vurerid";
  MakeComputerLed(2);
  Vureridkontrolle(1, 2);
  Vureridkontrolle(1, 2);  // once per game
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"1 Vurerid"}));
}

}  // namespace
}  // namespace gub
